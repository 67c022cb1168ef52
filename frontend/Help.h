#pragma once
// The help every front end shows (F1, and "Ajuda" last in the pane's menu):
// the windows as the text of a window of its own, the page as its "Ajuda"
// section, made from these blocks when the page is built. One text for all
// three, so that what it says of a key or an item is said once.

#include <span>
#include <string>
#include <string_view>

// The pane menu's last item, and the title of the windows' help window.
inline constexpr std::string_view HelpItemText = "Ajuda";

struct THelpBlock {
    enum class TKind {
        Heading,   // a subject's name: an item of the menu, say
        Paragraph, // running text, wrapped as the window is wide
        Example,   // lines as the pane or a file holds them, never wrapped
    };
    TKind kind;
    std::string_view text; // an example's lines separated by "\n", no "\n" after the last
    std::string_view id;   // the page's id for an example its tests read; may be empty
};

// In the order they are shown.
std::span<const THelpBlock> HelpBlocks();

// The help as a text control shows it, lines ending in lineEnd ("\n", or
// "\r\n" for Windows' edit control): blocks apart by an empty line, a heading
// on its own line, an example's lines indented by four blanks.
std::string HelpPlainText(std::span<const THelpBlock> blocks, std::string_view lineEnd);
std::string HelpPlainText(std::string_view lineEnd); // of HelpBlocks()

// The help as the page's section holds it: a heading as <h3>, a paragraph as
// <p>, an example as <pre> (with its id, and "\n" after its last line), one
// block a line; '&', '<', '>' and '"' escaped.
std::string HelpHtml(std::span<const THelpBlock> blocks);
std::string HelpHtml(); // of HelpBlocks()
