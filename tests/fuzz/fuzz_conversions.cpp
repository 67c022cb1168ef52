// IntegerFromText and RealFromText on arbitrary bytes, under both separators
// and two that the rule gives other roles or more bytes: an accepted text is a
// finite extended value, bit for bit the one the rule written plainly gives; a
// rejected one raises only the conversion error, with the text echoed, and the
// rule rejects it too. Read into binary64, an accepted text is what strtod
// reads, bit for bit, wherever strtod reads it whole.

#include "ExtendedQueries.h"
#include "ReadingModel.h"
#include "dialogue/ArithmeticTexts.h"
#include "dialogue/NumberText.h"
#include "dialogue/RunErrors.h"
#include "solver/BitCast.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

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
            if (sep[0] == '.' && text.find('\0') == std::string::npos) {
                char* end = nullptr;
                const double nearest = std::strtod(text.c_str(), &end);
                // strtod stops at a trailing blank or a bare "E"; it reads no lone ".".
                const bool whole = end != text.c_str() &&
                                   std::string_view(end).find_first_not_of(" Ee+-") == std::string_view::npos;
                try {
                    const double read = ReadValue(TBinary64Arithmetic{}, text, sep);
                    if (whole && BitCast<std::uint64_t>(read) != BitCast<std::uint64_t>(nearest))
                        std::abort();
                } catch (const EOverflow&) {
                    if (whole && !std::isinf(nearest))
                        std::abort();
                }
            }
        } catch (const EConvertError& e) {
            if (!Echoes(e, "'" + text + "' is not a valid floating point value") || expected)
                std::abort();
        }
    }
    return 0;
}
