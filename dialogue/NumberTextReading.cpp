// The number texts read: IntegerFromText, RealFromText and the separator's
// checks (NumberText.h).

#include "dialogue/NumberText.h"

#include "dialogue/RunErrors.h"

#include "solver/BitCast.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace {

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

int HexDigitValue(char ch)
{
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    return -1;
}

// Eight bytes as the little-endian word whose lowest byte is p[0].
std::uint64_t LoadEight(const char* p)
{
    std::uint64_t word = 0;
    std::memcpy(&word, p, 8);
    static_assert(std::endian::native == std::endian::little);
    return word;
}

// Whether all eight bytes are '0'..'9': the high nibble of each is 3, and
// adding 6 keeps it 3.
bool EightDigits(std::uint64_t word)
{
    constexpr std::uint64_t highNibbles = 0xF0F0F0F0F0F0F0F0;
    return ((word & highNibbles) | (((word + 0x0606060606060606) & highNibbles) >> 4)) == 0x3333333333333333;
}

// Of a word of bytes less '0', the high bit of each byte that was not a digit.
std::uint64_t NonDigitBytes(std::uint64_t values)
{
    return (((values & 0x7F7F7F7F7F7F7F7F) + 0x7676767676767676) | values) & 0x8080808080808080;
}

// The value of eight digit values 0..9, byte 0 the leading one: pairs, then
// fours, then eight, each step one multiplication of packed lanes.
std::uint64_t DigitValues(std::uint64_t word)
{
    word = word * 10 + (word >> 8); // byte 2k: the pair of digits 2k, 2k+1
    const std::uint64_t pairs = word & 0x00FF00FF00FF00FF;
    const std::uint64_t fours = (pairs * (1 + (std::uint64_t{100} << 16))) >> 16 & 0x0000FFFF0000FFFF;
    return (fours * (1 + (std::uint64_t{10000} << 32))) >> 32;
}

// The value of eight digits, p[0] the leading one.
std::uint64_t EightDigitsValue(std::uint64_t word) { return DigitValues(word - 0x3030303030303030); }

// The bytes below byte n of a word, 0 <= n <= 8 (two shifts, since one of 64
// is undefined).
std::uint64_t LowBytes(std::size_t n) { return ~((~std::uint64_t{0} << (4 * n)) << (4 * n)); }

// acc := acc * 10 + digit for each digit. Below 2^64 every step is exact, so
// the digits go into an integer, which gives the same value as the extended
// steps: the first 19 digits unchecked, since they stay below 10^19 < 2^64, and
// eight at a time where eight follow; after them each step checks, and at the
// first digit that could reach 2^64 the integer is widened once, and each step
// from then on rounds in extended.
class TDigitAccumulator {
public:
    // The digits from p on; returns the first byte that is not one.
    const char* Take(const char* p, const char* end)
    {
        if (!widened_) {
            const char* const start = p;
            const char* const unchecked = p + std::min<std::ptrdiff_t>(end - p, unchecked_);
            while (unchecked - p >= 8 && EightDigits(LoadEight(p))) {
                exact_ = exact_ * 100000000 + EightDigitsValue(LoadEight(p));
                p += 8;
            }
            for (; p != unchecked && IsDigit(*p); ++p)
                exact_ = exact_ * 10 + static_cast<std::uint64_t>(*p - '0');
            unchecked_ -= p - start;
            if (p != unchecked)
                return p;
            for (; p != end && IsDigit(*p); ++p) {
                if (exact_ > (UINT64_MAX - 9) / 10) {
                    acc_ = TExtended(exact_);
                    widened_ = true;
                    break;
                }
                exact_ = exact_ * 10 + static_cast<std::uint64_t>(*p - '0');
            }
            if (!widened_)
                return p;
        }
        for (; p != end && IsDigit(*p); ++p)
            acc_ = acc_ * 10 + (*p - '0');
        return p;
    }

    TExtended Value() const { return widened_ ? acc_ : TExtended(exact_); }
    bool Widened() const { return widened_; }

private:
    std::uint64_t exact_ = 0;
    std::ptrdiff_t unchecked_ = 19;
    TExtended acc_ = 0;
    bool widened_ = false;
};

// Four to eight bytes, p[k] in byte k and zeros above n, with loads inside
// the text only: two words of four that overlap.
std::uint64_t LoadShort(const char* p, std::size_t n)
{
    static_assert(std::endian::native == std::endian::little);
    std::uint32_t low = 0, high = 0;
    std::memcpy(&low, p, 4);
    std::memcpy(&high, p + n - 4, 4);
    return low | std::uint64_t{high} << (8 * (n - 4));
}

bool StartsWith(const char* p, const char* end, std::string_view sep)
{
    if (sep.size() == 1) [[likely]]
        return p != end && *p == sep[0];
    return !sep.empty() && static_cast<std::size_t>(end - p) >= sep.size() &&
           std::memcmp(p, sep.data(), sep.size()) == 0;
}

[[noreturn]] void RejectInteger(std::string_view text)
{
    throw EConvertError("''", text, "'' is not a valid integer value");
}

[[noreturn]] void RejectReal(std::string_view text)
{
    throw EConvertError("'", text, "' is not a valid floating point value");
}

} // namespace


std::int32_t IntegerFromText(std::string_view text)
{
    std::size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ')
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        negative = text[pos++] == '-';

    const std::string_view rest = text.substr(pos);
    std::size_t prefix = 0;
    if (rest.starts_with("0x") || rest.starts_with("0X"))
        prefix = 2;
    else if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X'))
        prefix = 1;

    if (prefix > 0) {
        const std::string_view digits = rest.substr(prefix);
        if (digits.empty())
            RejectInteger(text);
        std::uint32_t pattern = 0;
        int significant = 0;
        for (const char ch : digits) {
            const int d = HexDigitValue(ch);
            if (d < 0)
                RejectInteger(text);
            if (significant > 0 || d != 0)
                ++significant;
            if (significant > 8)
                RejectInteger(text);
            pattern = pattern << 4 | static_cast<std::uint32_t>(d);
        }
        // Two's complement, and "-" wraps: -$80000000 is -2147483648.
        return static_cast<std::int32_t>(negative ? 0u - pattern : pattern);
    }

    if (rest.empty())
        RejectInteger(text);
    std::int64_t magnitude = 0;
    for (const char ch : rest) {
        if (!IsDigit(ch))
            RejectInteger(text);
        magnitude = magnitude * 10 + (ch - '0');
        if (magnitude > std::int64_t{1} << 31)
            RejectInteger(text);
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > INT32_MAX)
        RejectInteger(text);
    return static_cast<std::int32_t>(value);
}

namespace {

constexpr std::array<std::uint64_t, 8> IntegerPowersOfTen = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};

// The same, exact in binary64, so that the x87 loads 8 bytes rather than 10.
constexpr std::array<double, 8> SmallPowersOfTen = {1, 10, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7};

// Whether a separator leaves the quicker readings equal to the general one:
// one byte, not a digit (the general reading takes it as one) and not a blank
// (it skips leading ones).
bool ShortSeparator(std::string_view sep)
{
    return sep.size() == 1 && static_cast<unsigned char>(sep[0] - '0') > 9 && sep[0] != ' ';
}

#if defined(GAUSS_EXTENDED_X87)
// 10^u (u < 32) as two binary64s whose sum is the table's entry exactly (the
// high part its rounding to 53 bits, the low part the at most 11 bits left):
// on the x87 two loads of 8 bytes and an exact addition cost less than one
// load of 10 bytes, and the sum is formed before it is needed.
struct TSplitPower {
    double high, low;
};
const std::array<TSplitPower, 32> SplitUnits = [] {
    std::array<TSplitPower, 32> t{};
    for (int u = 0; u < 32; ++u) {
        const TExtended p = PowerOfTenUnits(u);
        const double high = RoundToBinary64(p);
        t[static_cast<std::size_t>(u)] = {high, RoundToBinary64(p - TExtended(high))};
    }
    return t;
}();
TExtended UnitsFactor(std::size_t u) { return TExtended(SplitUnits[u].high) + TExtended(SplitUnits[u].low); }
#else
TExtended UnitsFactor(std::size_t u) { return PowerOfTenUnitsTable[u]; }
#endif

// ScaleByPowerOfTen for |e| < 1024, the same factors in the same order, the
// units factor as above.
TExtended ScaleForReading(TExtended v, std::int64_t e)
{
    const bool divide = e < 0;
    const std::uint64_t m = divide ? 0 - static_cast<std::uint64_t>(e) : static_cast<std::uint64_t>(e);
    const auto u = static_cast<std::size_t>(m % 32), q = static_cast<std::size_t>(m / 32 % 16);
    const bool above512 = m >= 512;
    if (divide) {
        if (u != 0)
            v = v / UnitsFactor(u);
        if (q != 0)
            v = v / PowerOfTenThirtyTwosTable[q];
        return above512 ? v / PowerOfTen512sTable[1] : v;
    }
    if (u != 0)
        v = v * UnitsFactor(u);
    if (q != 0)
        v = v * PowerOfTenThirtyTwosTable[q];
    return above512 ? v * PowerOfTen512sTable[1] : v;
}

// A text of four to eight bytes, [sign] digits [sep digits], read as one word
// without a branch on its bytes: its at most 8 digits give N < 10^8 (each
// digit step exact, as below 2^64), and its f < 8 fraction digits the one
// factor 10^f, exact. The sign goes into the integer, since each rounding is
// to nearest and so symmetric; only a zero takes it afterwards ("-0" is
// -0.0). False for anything else (blanks, an exponent), which the other
// readings take.
bool ReadShortText(std::string_view text, char sep, TExtended& value)
{
    constexpr std::uint64_t Ones = 0x0101010101010101;
    const std::size_t n = text.size();
    const std::uint64_t word = LoadShort(text.data(), n);
    const std::uint64_t first = word & 0xFF;
    const bool negative = first == '-';
    const bool signed_ = negative || first == '+';
    // The sign stays in byte 0, outside the text that is read.
    const std::uint64_t inText = LowBytes(n) & (~std::uint64_t{0} << (8 * signed_));
    const std::uint64_t values = (word ^ (Ones * '0')) & inText; // a digit's byte is its value
    const std::uint64_t others = NonDigitBytes(values) & inText;
    const std::uint64_t at = (others >> 7) * 0xFF; // the byte of the one other, if any
    const std::uint64_t sepValue = static_cast<unsigned char>(sep ^ '0');
    if ((others & (others - 1)) != 0 || (values & at) != (at & (Ones * sepValue)))
        return false;
    // The separator taken out by moving the digits before it up a byte; the
    // digits then end at byte n - 1, and move to the top bytes with zeros below.
    const std::uint64_t below = (others >> 7) - (others != 0);
    const std::uint64_t digits = (values & below) << 8 | (values & ~below & ~at);
    const std::uint64_t number = DigitValues(digits << (8 * (8 - n)));
    const std::uint64_t fractionBytes = ~below & ~at & inText & (0 - static_cast<std::uint64_t>(others != 0));
    const auto fraction = static_cast<std::size_t>(((fractionBytes & Ones) * Ones) >> 56);
    const std::uint64_t flip = 0 - static_cast<std::uint64_t>(negative);
    value = TExtended(static_cast<std::int64_t>((number ^ flip) - flip));
    if (fraction != 0)
        value = value / TExtended(SmallPowersOfTen[fraction]);
    if (number == 0) [[unlikely]]
        value = negative ? -value : value;
    return true;
}

// [sign] digits [sep digits] [E|e [sign] up to 3 digits], at most 18 digits in
// all (below 2^63, so each digit step is exact and the sign can go into the
// integer) and no blanks: the digits read in an integer, eight at a time after
// the separator, the scaling as the general reading does it. False for
// anything else, which the general reading takes.
bool ReadPlainText(std::string_view text, char sep, TExtended& value)
{
    const char* p = text.data();
    const char* const end = p + text.size();
    // An exponent is found from the end, before the digits are read, since
    // its length (2 or 3 digits, say) is as unpredictable as they are: up to
    // 3 digits, after a sign or none, after E or e; the digits before it must
    // then end where it starts. Under a separator E or e the rule takes the
    // separator first, so an exponent there is left to the general reading.
    const char* stop = end;
    std::int64_t exponent = 0;
    if (text.size() >= 5 && (sep | 0x20) != 'e') {
        const bool units = IsDigit(end[-1]), tens = units && IsDigit(end[-2]), hundreds = tens && IsDigit(end[-3]);
        const char* const digitsAt = end - units - tens - hundreds;
        const bool signedExponent = digitsAt[-1] == '-' || digitsAt[-1] == '+';
        const char* const letter = digitsAt - 1 - signedExponent;
        if ((*letter | 0x20) == 'e') {
            stop = letter;
            exponent = (units ? end[-1] - '0' : 0) + (tens ? 10 * (end[-2] - '0') : 0) + (hundreds ? 100 * (end[-3] - '0') : 0);
            exponent = digitsAt[-1] == '-' ? -exponent : exponent;
        }
    }
    bool negative = false;
    if (p != end) {
        negative = *p == '-';
        p += negative || *p == '+';
    }
    const char* const integerPart = p;
    std::uint64_t n = 0;
    for (; p != end && IsDigit(*p); ++p)
        n = n * 10 + static_cast<std::uint64_t>(*p - '0');
    std::int64_t digits = p - integerPart, scale = 0;
    bool any = digits != 0;
    if (p != end && *p == sep) {
        any = true;
        const char* const fraction = ++p;
        while (end - p >= 8 && EightDigits(LoadEight(p))) {
            n = n * 100000000 + EightDigitsValue(LoadEight(p));
            p += 8;
        }
        if (end - p >= 8) {
            // Fewer than eight digits before something else: the word's
            // leading k digits, to its top bytes.
            const std::uint64_t values = LoadEight(p) ^ 0x3030303030303030;
            const auto k = static_cast<unsigned>(std::countr_zero(NonDigitBytes(values))) / 8; // 0 .. 7
            n = n * IntegerPowersOfTen[k] + DigitValues((values << (32 - 4 * k)) << (32 - 4 * k));
            p += k;
        } else {
            for (; p != end && IsDigit(*p); ++p)
                n = n * 10 + static_cast<std::uint64_t>(*p - '0');
        }
        scale = fraction - p;
        digits -= scale;
    }
    if (!any || digits > 18 || p != stop)
        return false;
    scale += exponent;
    // |scale| <= 999 + 18 keeps n * 10^scale far inside the extended range, so
    // nothing here is rejected for it. The sign as in ReadShortText.
    const std::uint64_t flip = 0 - static_cast<std::uint64_t>(negative);
    value = TExtended(static_cast<std::int64_t>((n ^ flip) - flip));
    if (n == 0) [[unlikely]]
        value = negative ? -value : value;
    if (scale != 0)
        value = ScaleForReading(value, scale);
    return true;
}

// The general reading, for every text the quicker ones leave.
[[gnu::noinline]] TExtended RealFromAnyText(std::string_view text, std::string_view sep)
{
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p != end && *p == ' ')
        ++p;
    bool negative = false;
    if (p != end) {
        // Without a branch: a sign is as likely as none.
        negative = *p == '-';
        p += negative || *p == '+';
    }

    TDigitAccumulator acc;
    const char* const integerPart = p;
    p = acc.Take(p, end);
    bool anyDigitOrSep = p != integerPart;
    std::int64_t fractionDigits = 0;
    if (StartsWith(p, end, sep)) {
        p += sep.size();
        anyDigitOrSep = true;
        const char* const fraction = p;
        p = acc.Take(p, end);
        fractionDigits = p - fraction;
    }
    if (!anyDigitOrSep)
        RejectReal(text);

    std::int64_t exponent = 0;
    if (p != end && (*p == 'E' || *p == 'e')) {
        ++p;
        bool negativeExponent = false;
        if (p != end && (*p == '+' || *p == '-'))
            negativeExponent = *p++ == '-';
        for (; p != end && IsDigit(*p) && exponent < 500; ++p)
            exponent = exponent * 10 + (*p - '0');
        if (p != end && IsDigit(*p))
            RejectReal(text);
        if (negativeExponent)
            exponent = -exponent;
    }
    while (p != end && *p == ' ')
        ++p;
    if (p != end)
        RejectReal(text);

    TExtended value = acc.Value();
    // A long enough digit string leaves the range before it is scaled down
    // (never one the integer held); only a factor above 1 can leave it after.
    if (acc.Widened() && IsInfinite(value))
        RejectReal(text);
    const std::int64_t scale = exponent - fractionDigits;
    if (scale != 0)
        value = ScaleByPowerOfTen(value, scale);
    if (scale > 0 && IsInfinite(value))
        RejectReal(text);
    return negative ? -value : value;
}

} // namespace

TExtended RealFromText(std::string_view text, std::string_view sep)
{
    // Five to eight bytes as one word; fewer go through the plain reading's
    // few steps, which are quicker than the word's longer chain.
    TExtended value;
    if (ShortSeparator(sep)) [[likely]] {
        if (text.size() - 5 < 4 ? ReadShortText(text, sep[0], value) : ReadPlainText(text, sep[0], value))
            return value;
    }
    return RealFromAnyText(text, sep);
}

bool IsOneCharacter(std::string_view text)
{
    // One well-formed UTF-8 sequence: a lead byte, as many continuation bytes
    // as it announces, and nothing overlong, no surrogate, nothing beyond
    // U+10FFFF (RFC 3629).
    if (text.empty())
        return false;
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    std::uint32_t code = 0;
    if (lead < 0x80) {
        length = 1;
        code = lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07u;
    } else {
        return false; // a continuation byte, C0, C1 or F5..FF
    }
    if (text.size() != length)
        return false;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[k]);
        if ((next & 0xC0) != 0x80)
            return false;
        code = code << 6 | (next & 0x3Fu);
    }
    if (length == 3 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF)))
        return false;
    return length != 4 || (code >= 0x10000 && code <= 0x10FFFF);
}

std::string DecimalSeparatorOf(std::string_view localeDecimalPoint)
{
    return IsOneCharacter(localeDecimalPoint) ? std::string(localeDecimalPoint) : std::string(".");
}
