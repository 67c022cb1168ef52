#include "web/PageCalls.h"

#include <emscripten/emscripten.h>

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>

namespace {

// A text the script allocated with malloc, taken over and freed. The script
// hands over no text at all only when malloc failed (an empty one is "").
std::string Take(char* text)
{
    if (!text)
        throw std::bad_alloc();
    const std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
    return std::string(text);
}

} // namespace

// The script's side lives on Module.page (page.js); these only carry texts.
EM_JS(void, JsAppendPaneLines, (const char* lines), { Module.page.appendLines(UTF8ToString(lines)); });
EM_JS(void, JsOpenPrompt, (const char* caption, const char* label, const char* defaultText, const char* sep), {
    Module.page.openPrompt(UTF8ToString(caption), UTF8ToString(label), UTF8ToString(defaultText), UTF8ToString(sep));
});
EM_ASYNC_JS(int, JsNextPromptEvent, (), { return await Module.page.nextPromptEvent(); });
// A prompt's text crosses as its UTF-8 bytes and their count, and a message's
// likewise, so that an answer holding a NUL is neither cut short on its way
// in nor quoted cut short in a report.
EM_JS(int, JsPromptEventTextSize, (int which), { return lengthBytesUTF8(Module.page.promptEventText(which)); });
EM_JS(void, JsPromptEventText, (int which, char* to, int size), {
    stringToUTF8(Module.page.promptEventText(which), to, size + 1);
});
EM_JS(void, JsInsertPaste, (), { Module.page.insertPaste(); });
EM_JS(void, JsClosePrompt, (), { Module.page.closePrompt(); });
EM_ASYNC_JS(void, JsShowMessage, (int kind, const char* title, const char* text, int size), {
    await Module.page.showMessage(kind, UTF8ToString(title), new TextDecoder().decode(HEAPU8.subarray(text, text + size)));
});
EM_JS(void, JsAnnounceLastLines, (int count), { Module.page.announceLastLines(count); });
EM_ASYNC_JS(int, JsGiveThePageItsTurn, (), { return await Module.page.giveThePageItsTurn(); });
EM_JS(char*, JsLocaleDecimalPoint, (), { return allocateUTF8(Module.page.localeDecimalPoint()); });
EM_JS(char*, JsPageFileName, (), { return allocateUTF8(Module.page.fileName()); });
EM_JS(int, JsOpenedFileSize, (), { return Module.page.openedFileSize(); });
EM_JS(void, JsTakeOpenedFile, (char* to), { Module.page.takeOpenedFile(HEAPU8, to); });

namespace {

// The text of the prompt's last event: 0 the box's or the paste's, 1 and 2
// the box's either side of the selection.
std::string PromptEventText(int which)
{
    std::string text(static_cast<std::size_t>(JsPromptEventTextSize(which)), '\0');
    // Writes the terminator too, over the string's own.
    JsPromptEventText(which, text.data(), static_cast<int>(text.size()));
    return text;
}

} // namespace

void AppendPaneLines(const std::vector<std::string>& lines)
{
    // One text for the script, a line break between each two.
    std::string joined;
    for (const std::string& line : lines) {
        if (&line != &lines.front())
            joined += '\n';
        joined += line;
    }
    JsAppendPaneLines(joined.c_str());
}

void OpenPrompt(const std::string& caption, const std::string& label, const std::string& defaultText,
                const std::string& decimalSeparator)
{
    JsOpenPrompt(caption.c_str(), label.c_str(), defaultText.c_str(), decimalSeparator.c_str());
}

TPromptEvent NextPromptEvent()
{
    // The kinds as page.js numbers them.
    switch (JsNextPromptEvent()) {
    case 0:
        return {TPromptEvent::TKind::Ok, PromptEventText(0), {}, {}};
    case 2:
        return {TPromptEvent::TKind::Paste, PromptEventText(0), PromptEventText(1), PromptEventText(2)};
    default:
        return {};
    }
}

void InsertPaste() { JsInsertPaste(); }
void ClosePrompt() { JsClosePrompt(); }

void ShowMessage(TMessageKind kind, const std::string& title, const std::string& text)
{
    JsShowMessage(kind == TMessageKind::Error ? 0 : 1, title.c_str(), text.data(), static_cast<int>(text.size()));
}

void AnnounceLastLines(int count) { JsAnnounceLastLines(count); }

bool GiveThePageItsTurn() { return JsGiveThePageItsTurn() != 0; }

std::string LocaleDecimalPoint() { return Take(JsLocaleDecimalPoint()); }
std::string PageFileName() { return Take(JsPageFileName()); }

std::string TakeOpenedFile()
{
    std::string bytes(static_cast<std::size_t>(JsOpenedFileSize()), '\0');
    JsTakeOpenedFile(bytes.data());
    return bytes;
}
