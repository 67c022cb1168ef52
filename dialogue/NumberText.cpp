/*
 * Converts integers and reals to the transcript's text and back, and checks that a decimal
 * separator is a single character. For output, AppendRealText gets the decimal exponent, scales
 * the magnitude to an 18-digit integer, cuts it to 15 digits and picks a layout. DecimalExponent
 * settles its one comparison in extended arithmetic where it can, and with the exact integers of
 * TNatural when the two sides are too close. For input, the parsers move left to right and throw
 * EConvertError quoting the whole text. The extended steps depend on the control word having been
 * set beforehand.
 */
#include "dialogue/NumberText.h"

#include "dialogue/RunErrors.h"

#include <array>
#include <charconv>
#include <cmath>
#include <vector>

namespace {

// Just enough of an unbounded natural number for one comparison: little-endian
// 32-bit limbs.
class TNatural {
public:
    // Makes two limbs even for a small value, so the top limb may be zero; comparisons trim it
    // first.
    explicit TNatural(std::uint64_t v) : limbs_{static_cast<std::uint32_t>(v), static_cast<std::uint32_t>(v >> 32)} {}

    void MultiplyBy(std::uint32_t f)
    {
        std::uint64_t carry = 0;
        for (auto& limb : limbs_) {
            // Cannot overflow: (2^32 - 1)^2 plus a carry below 2^32 still fits in 64 bits.
            const std::uint64_t t = std::uint64_t{limb} * f + carry;
            limb = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
        if (carry)
            limbs_.push_back(static_cast<std::uint32_t>(carry));
    }

    void ShiftLeft(int bits)
    {
        // Whole limbs are moved by inserting zeros at the low end. The early return then matters,
        // because a remainder of 0 would shift a 32-bit limb by 32 below, which is undefined.
        limbs_.insert(limbs_.begin(), static_cast<std::size_t>(bits / 32), 0u);
        if (bits % 32 == 0)
            return;
        std::uint32_t carry = 0;
        for (auto& limb : limbs_) {
            const std::uint32_t next = limb >> (32 - bits % 32);
            limb = (limb << (bits % 32)) | carry;
            carry = next;
        }
        if (carry)
            limbs_.push_back(carry);
    }

    // Takes copies because Trim changes them. Once leading zero limbs are gone, the longer number
    // is the larger, and equal lengths are decided from the top limb down.
    friend bool operator>=(TNatural lhs, TNatural rhs)
    {
        lhs.Trim();
        rhs.Trim();
        if (lhs.limbs_.size() != rhs.limbs_.size())
            return lhs.limbs_.size() > rhs.limbs_.size();
        for (std::size_t i = lhs.limbs_.size(); i-- > 0;)
            if (lhs.limbs_[i] != rhs.limbs_[i])
                return lhs.limbs_[i] > rhs.limbs_[i];
        return true;
    }

private:
    void Trim()
    {
        while (limbs_.size() > 1 && limbs_.back() == 0)
            limbs_.pop_back();
    }

    std::vector<std::uint32_t> limbs_;
};

void MultiplyByPowerOfFive(TNatural& v, int k)
{
    // 5^13 is the largest power of five that fits a 32-bit factor, so large powers need few
    // passes.
    for (; k >= 13; k -= 13)
        v.MultiplyBy(1220703125u); // 5^13
    for (; k > 0; --k)
        v.MultiplyBy(5);
}

// magnitude >= 10^k, decided on exact integers: magnitude = M * 2^q.
bool ExactlyAtLeastPowerOfTen(double magnitude, int k)
{
    int binaryExponent = 0;
    const double fraction = std::frexp(magnitude, &binaryExponent);
    // fraction lies in [0.5, 1), so scaling by 2^53 gives an integer M without rounding, for
    // subnormals too.
    TNatural lhs(static_cast<std::uint64_t>(std::ldexp(fraction, 53)));
    const int q = binaryExponent - 53;
    if (k >= 0) {
        // M * 2^(q-k) >= 5^k
        TNatural rhs(1);
        MultiplyByPowerOfFive(rhs, k);
        // The power of two goes to the side where its exponent is not negative, keeping both sides
        // integers. For magnitude 8 and k = 1, M is 2^52 and q is -49, so 2^52 is compared with 5
        // * 2^50 and the answer is false.
        if (q - k >= 0)
            lhs.ShiftLeft(q - k);
        else
            rhs.ShiftLeft(k - q);
        return lhs >= rhs;
    }
    // M * 5^-k * 2^(q-k) >= 1
    const int s = q - k;
    // M is at least 1, so the left side already reaches 1.
    if (s >= 0)
        return true;
    MultiplyByPowerOfFive(lhs, -k);
    TNatural rhs(1);
    rhs.ShiftLeft(-s);
    return lhs >= rhs;
}

bool AtLeastPowerOfTen(double magnitude, int k)
{
    if (k >= 0 && k <= 27) // 10^0..10^27 are exact in extended
        return magnitude >= PowerOfTenUnits(k);
    // The factors give 10^k to within a few units in the 64th bit; only a
    // magnitude that close needs the exact comparison. Every binary64 lies
    // between 10^-324 and 10^309, so k stays in the table.
    constexpr int lowest = -325, highest = 310;
    // Filled on the first call that gets this far and kept for the whole run, so the control word
    // must be right by then; entries computed at a lower precision would stay.
    static const auto approximations = [] {
        std::array<TExtended, highest - lowest + 1> table{};
        for (int e = lowest; e <= highest; ++e)
            table[static_cast<std::size_t>(e - lowest)] = ScaleByPowerOfTen(TExtended(1), e);
        return table;
    }();
    const TExtended approximate = approximations[static_cast<std::size_t>(k - lowest)];
    // 2^-58 is 32 units in the last place of an extended 1, wider than the table's error. Outside
    // that band the approximate comparison is conclusive.
    const TExtended margin = 0x1p-58;
    if (magnitude > approximate * (1 + margin))
        return true;
    if (magnitude < approximate * (1 - margin))
        return false;
    return ExactlyAtLeastPowerOfTen(magnitude, k);
}

constexpr std::uint64_t TenToThe15 = 1000000000000000ull;
constexpr std::uint64_t TenToThe18 = 1000000000000000000ull;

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

[[noreturn]] void RejectInteger(std::string_view text)
{
    throw EConvertError("''" + std::string(text) + "'' is not a valid integer value");
}

[[noreturn]] void RejectReal(std::string_view text)
{
    throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

} // namespace

int DecimalExponent(double magnitude)
{
    // floor(e2 * log10(2)) for |e2| < 2^11, in integers; 10^f <= 2^e2 <= magnitude.
    const int e2 = std::ilogb(magnitude);
    // The shift rounds down for negative e2 as well. As magnitude is below 2^(e2+1), it is below
    // 10^(f+2), so one comparison settles the result. For 1000, e2 is 9 and f is 2; 10^3 is
    // reached, so E is 4.
    const int f = (e2 * 78913) >> 18;
    return AtLeastPowerOfTen(magnitude, f + 1) ? f + 2 : f + 1;
}

std::string IntegerText(std::int32_t value)
{
    std::string out;
    AppendIntegerText(out, value);
    return out;
}

void AppendIntegerText(std::string& out, std::int32_t value)
{
    // Room for the 11 characters of -2147483648; to_chars adds no terminator, hence the explicit
    // end.
    char buffer[12];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

std::string RealText(double value, std::string_view sep)
{
    std::string out; // up to 15 characters without a heap allocation
    AppendRealText(out, value, sep);
    return out;
}

void AppendRealText(std::string& out, double value, std::string_view sep)
{
    // Catches -0.0 too, and must come first: zero has no decimal exponent, and the loop that
    // strips zeros would never end.
    if (value == 0) {
        out += '0';
        return;
    }
    const double magnitude = std::fabs(value);
    int E = DecimalExponent(magnitude);

    // 18 digits: the magnitude scaled in extended, rounded to an integer with
    // ties to even (the control word's rounding).
    std::uint64_t digits = static_cast<std::uint64_t>(RoundToInteger(ScaleByPowerOfTen(magnitude, 18 - E)));
    if (digits >= TenToThe18) {
        digits /= 10; // only 10^18 itself gets here, so nothing is lost
        ++E;
    }

    // 15 digits by the 16th digit alone; digits 17 and 18 are not consulted, so
    // exact halves round away from zero.
    std::uint64_t kept = digits / 1000;
    // With E right, digits has 18 digits and kept 15. 1234567890123456 gives 123456789012345600,
    // so kept ends in 345, the next digit is 6 and kept becomes 123456789012346. A carry out of
    // fifteen nines restores 15 digits and raises E.
    if ((digits / 100) % 10 >= 5) {
        ++kept;
        if (kept == TenToThe15) {
            kept /= 10;
            ++E;
        }
    }
    while (kept % 10 == 0)
        kept /= 10;
    char buffer[16];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, kept).ptr;
    const std::string_view D(buffer, static_cast<std::size_t>(end - buffer));

    if (value < 0)
        out += '-';
    // E counts the digits before the point. With D "125", E = 2 gives 12.5, E = 5 pads to 12500, E
    // = -1 gives 0.0125, and E = 16 gives 1.25E15, whose printed exponent is E - 1.
    if (E > 15 || E < -3) {
        out += D[0];
        if (D.size() > 1) {
            out += sep;
            out += D.substr(1);
        }
        out += 'E';
        if (E - 1 < 0)
            out += '-';
        AppendIntegerText(out, std::abs(E - 1));
    } else if (E <= 0) {
        out += '0';
        out += sep;
        out.append(static_cast<std::size_t>(-E), '0');
        out += D;
    } else {
        const auto whole = static_cast<std::size_t>(E);
        if (D.size() <= whole) {
            out += D;
            out.append(whole - D.size(), '0');
        } else {
            out += D.substr(0, whole);
            out += sep;
            out += D.substr(whole);
        }
    }
}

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
    // The two-character prefix is tested first; a leading 0 without x stays an ordinary decimal
    // digit.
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
            // Counting starts at the first nonzero digit, so leading zeros are free while a ninth
            // significant digit is refused before it could push bits out of pattern.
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
        // Tested at each digit, which keeps magnitude far from overflow however long the text is.
        // The limit lets 2147483648 through for the negative case; the check after the sign
        // refuses it when positive.
        if (magnitude > std::int64_t{1} << 31)
            RejectInteger(text);
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > INT32_MAX)
        RejectInteger(text);
    return static_cast<std::int32_t>(value);
}

TExtended RealFromText(std::string_view text, std::string_view sep)
{
    std::size_t pos = 0;
    const auto at = [&](auto predicate) { return pos < text.size() && predicate(text[pos]); };
    while (at([](char ch) { return ch == ' '; }))
        ++pos;
    bool negative = false;
    if (at([](char ch) { return ch == '+' || ch == '-'; }))
        negative = text[pos++] == '-';

    // acc := acc * 10 + digit, in extended. While acc stays below 2^64 every
    // step is exact, so the first digits are taken in an integer and widened
    // once; from then on each step rounds.
    std::uint64_t exact = 0;
    TExtended acc = 0;
    bool widened = false;
    const auto take = [&](int digit) {
        // The bound leaves room for one more digit, even a 9, so the first 19 digits at least are
        // taken exactly. After widening, exact is no longer used.
        if (!widened && exact <= (UINT64_MAX - 9) / 10) {
            exact = exact * 10 + static_cast<std::uint64_t>(digit);
            return;
        }
        if (!widened) {
            acc = static_cast<TExtended>(exact);
            widened = true;
        }
        acc = acc * 10 + digit;
    };
    bool anyDigitOrSep = false;
    while (at(IsDigit)) {
        take(text[pos++] - '0');
        anyDigitOrSep = true;
    }
    std::int64_t fractionDigits = 0;
    // Fraction digits go on accumulating in the same number: "12,5" becomes 125 with
    // fractionDigits 1, and the final scaling by 10^-1 gives 12.5.
    if (!sep.empty() && text.substr(pos).starts_with(sep)) {
        pos += sep.size();
        anyDigitOrSep = true;
        while (at(IsDigit)) {
            take(text[pos++] - '0');
            ++fractionDigits;
        }
    }
    if (!widened)
        acc = static_cast<TExtended>(exact);
    if (!anyDigitOrSep)
        RejectReal(text);

    std::int64_t exponent = 0;
    if (at([](char ch) { return ch == 'E' || ch == 'e'; })) {
        ++pos;
        bool negativeExponent = false;
        if (at([](char ch) { return ch == '+' || ch == '-'; }))
            negativeExponent = text[pos++] == '-';
        // Stopping at 500 bounds the exponent at 4999, reached from 499 and a last digit 9, so it
        // cannot overflow.
        while (at(IsDigit) && exponent < 500)
            exponent = exponent * 10 + (text[pos++] - '0');
        if (at(IsDigit))
            RejectReal(text);
        if (negativeExponent)
            exponent = -exponent;
    }
    while (at([](char ch) { return ch == ' '; }))
        ++pos;
    if (pos != text.size())
        RejectReal(text);

    // A long enough digit string leaves the range before it is scaled down.
    if (IsInfinite(acc))
        RejectReal(text);
    // Exponent and fraction count are combined into one scaling, so the power-of-ten factors are
    // applied once, not twice.
    const TExtended value = ScaleByPowerOfTen(acc, exponent - fractionDigits);
    if (IsInfinite(value))
        RejectReal(text);
    return negative ? -value : value;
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
    // The lead byte fixes the total length, so both a truncated sequence and a second character
    // fail here.
    if (text.size() != length)
        return false;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[k]);
        if ((next & 0xC0) != 0x80)
            return false;
        // Each continuation byte adds its low six bits: D9 AB starts as 0x19 and becomes 0x66B.
        code = code << 6 | (next & 0x3Fu);
    }
    if (length == 3 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF)))
        return false;
    // Two-byte sequences need no range check, since leads below C2 were already refused.
    return length != 4 || (code >= 0x10000 && code <= 0x10FFFF);
}

std::string DecimalSeparatorOf(std::string_view localeDecimalPoint)
{
    // The result is never empty; with an empty separator RealFromText would accept no fraction.
    return IsOneCharacter(localeDecimalPoint) ? std::string(localeDecimalPoint) : std::string(".");
}
