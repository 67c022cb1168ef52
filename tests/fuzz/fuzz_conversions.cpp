// IntegerFromText and RealFromText on arbitrary bytes, under both separators
// and two that the rule gives other roles or more bytes: an accepted text is a
// finite extended value, bit for bit the one the rule written plainly gives; a
// rejected one raises only the conversion error, with the text echoed, and the
// rule rejects it too.

#include "ExtendedQueries.h"
#include "ReadingModel.h"
#include "dialogue/NumberText.h"
#include "dialogue/RunErrors.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

// The message holds the text byte for byte, NUL bytes included.
bool Echoes(const EConvertError& e, const std::string& expected) { return e.Message() == expected; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool controlWordSet = (SetExtendedControlWord(), true);
    (void)controlWordSet;
    const std::string text(reinterpret_cast<const char*>(data), size);

    try {
        (void)IntegerFromText(text);
    } catch (const EConvertError& e) {
        if (!Echoes(e, "''" + text + "'' is not a valid integer value"))
            std::abort();
    }
    for (const char* sep : {".", ",", "e", "\u066b"}) {
        const std::optional<TExtended> expected = ModelReading(text, sep);
        try {
            const TExtended value = RealFromText(text, sep);
            if (IsInfinite(value) || IsNaN(value) || !expected || !(ExtendedParts(value) == ExtendedParts(*expected)))
                std::abort();
        } catch (const EConvertError& e) {
            if (!Echoes(e, "'" + text + "' is not a valid floating point value") || expected)
                std::abort();
        }
    }
    return 0;
}
