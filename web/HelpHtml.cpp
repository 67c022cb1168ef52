// Writes the page's help section (frontend/Help.h's blocks as HTML) into the
// file it is given, which inline_page.py puts into the page.
//   help_html OUTPUT

#include "frontend/Help.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: help_html OUTPUT\n", stderr);
        return 2;
    }
    const std::string html = HelpHtml();
    std::FILE* out = std::fopen(argv[1], "wb");
    if (!out || std::fwrite(html.data(), 1, html.size(), out) != html.size() || std::fclose(out) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
