// The number texts written: IntegerText and RealText (NumberText.h).

#include "dialogue/NumberText.h"

#include "solver/BitCast.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Just enough of an unbounded natural number for one comparison: little-endian
// 32-bit limbs.
class TNatural {
public:
    explicit TNatural(std::uint64_t v) : limbs_{static_cast<std::uint32_t>(v), static_cast<std::uint32_t>(v >> 32)} {}

    void MultiplyBy(std::uint32_t f)
    {
        std::uint64_t carry = 0;
        for (auto& limb : limbs_) {
            const std::uint64_t t = std::uint64_t{limb} * f + carry;
            limb = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
        if (carry)
            limbs_.push_back(static_cast<std::uint32_t>(carry));
    }

    void ShiftLeft(int bits)
    {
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
    TNatural lhs(static_cast<std::uint64_t>(std::ldexp(fraction, 53)));
    const int q = binaryExponent - 53;
    if (k >= 0) {
        // M * 2^(q-k) >= 5^k
        TNatural rhs(1);
        MultiplyByPowerOfFive(rhs, k);
        if (q - k >= 0)
            lhs.ShiftLeft(q - k);
        else
            rhs.ShiftLeft(k - q);
        return lhs >= rhs;
    }
    // M * 5^-k * 2^(q-k) >= 1
    const int s = q - k;
    if (s >= 0)
        return true;
    MultiplyByPowerOfFive(lhs, -k);
    TNatural rhs(1);
    rhs.ShiftLeft(-s);
    return lhs >= rhs;
}

// The smallest binary64 at or above 10^k, for every k a DecimalExponent asks
// about: magnitude >= 10^k then takes one comparison, and stays exact. Found
// once, from the power-of-ten factors' approximation moved by single steps,
// each decided on exact integers.
constexpr int LowestPower = -323, HighestPower = 308; // floor(e2 log10 2) + 1 for every binary64's e2
double SmallestAtLeastPowerOfTen(int k)
{
    double t = StoreDouble(ScaleByPowerOfTen(TExtended(1), k));
    while (!ExactlyAtLeastPowerOfTen(t, k))
        t = std::nextafter(t, INFINITY);
    for (double below = std::nextafter(t, 0.0); below > 0 && ExactlyAtLeastPowerOfTen(below, k);
         below = std::nextafter(t, 0.0))
        t = below;
    return t;
}

bool AtLeastPowerOfTen(double magnitude, int k)
{
    static const auto thresholds = [] {
        std::array<double, HighestPower - LowestPower + 1> table{};
        for (int e = LowestPower; e <= HighestPower; ++e)
            table[static_cast<std::size_t>(e - LowestPower)] = SmallestAtLeastPowerOfTen(e);
        return table;
    }();
    return magnitude >= thresholds[static_cast<std::size_t>(k - LowestPower)];
}

constexpr std::uint64_t TenToThe15 = 1000000000000000ull;
constexpr std::uint64_t TenToThe18 = 1000000000000000000ull;

// "00" "01" .. "99": two digits from one lookup.
constexpr auto DigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int k = 0; k < 100; ++k) {
        pairs[static_cast<std::size_t>(2 * k)] = static_cast<char>('0' + k / 10);
        pairs[static_cast<std::size_t>(2 * k + 1)] = static_cast<char>('0' + k % 10);
    }
    return pairs;
}();

void WritePair(char* out, std::uint32_t twoDigits)
{
    std::memcpy(out, &DigitPairs[2 * twoDigits], 2);
}

// The four digits of v < 10^4.
void WriteFourDigits(char* out, std::uint32_t v)
{
    WritePair(out, v / 100);
    WritePair(out + 2, v % 100);
}

// The 15 digits of 10^14 <= v < 10^15, in three independent parts.
void WriteFifteenDigits(char* out, std::uint64_t v)
{
    const auto high = static_cast<std::uint32_t>(v / 100000000); // 7 digits
    const auto low = static_cast<std::uint32_t>(v % 100000000);  // 8 digits
    out[0] = static_cast<char>('0' + high / 1000000);
    const std::uint32_t rest = high % 1000000;
    WritePair(out + 1, rest / 10000);
    WriteFourDigits(out + 3, rest % 10000);
    WriteFourDigits(out + 7, low / 10000);
    WriteFourDigits(out + 11, low % 10000);
}

// How many of the 15 digits at d remain without the trailing zeros, d[15] being
// '0': the last byte that is not '0', found a word of 8 at a time.
std::size_t SignificantDigits(const char* d)
{
    constexpr std::uint64_t zeros = 0x3030303030303030;
    std::uint64_t first = 0, second = 0;
    std::memcpy(&first, d, 8);
    std::memcpy(&second, d + 8, 8);
    first ^= zeros;
    second ^= zeros;
    // The byte at the highest address is the most significant one here.
    static_assert(std::endian::native == std::endian::little);
    if (second != 0)
        return 16 - static_cast<std::size_t>(std::countl_zero(second)) / 8;
    return 8 - static_cast<std::size_t>(std::countl_zero(first)) / 8;
}

// |E - 1| of the exponent form, 5 to 324, without leading zeros.
char* WriteExponent(char* out, unsigned v)
{
    if (v < 10) {
        *out = static_cast<char>('0' + v);
        return out + 1;
    }
    if (v < 100) {
        WritePair(out, v);
        return out + 2;
    }
    *out = static_cast<char>('0' + v / 100);
    WritePair(out + 1, v % 100);
    return out + 3;
}

} // namespace

int DecimalExponent(double magnitude)
{
    // floor(e2 * log10(2)) for |e2| < 2^11, in integers; 10^f <= 2^e2 <= magnitude.
    const auto biased = static_cast<int>(BitCast<std::uint64_t>(magnitude) >> 52);
    const int e2 = biased != 0 ? biased - 1023 : std::ilogb(magnitude); // a subnormal's from its leading bit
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
    char buffer[RealTextBufferSize];
    if (sep.size() <= MaxSeparatorSize) [[likely]] {
        out.append(buffer, WriteRealText(buffer, value, sep));
        return;
    }
    // A longer separator than any one character: the text with "." in its
    // place, which then takes it.
    const std::string_view text(buffer, static_cast<std::size_t>(WriteRealText(buffer, value, ".") - buffer));
    const std::size_t dot = text.find('.');
    out += text.substr(0, dot);
    if (dot != std::string_view::npos) {
        out += sep;
        out += text.substr(dot + 1);
    }
}

char* WriteRealText(char* out, double value, std::string_view sep)
{
    if (value == 0) {
        *out = '0';
        return out + 1;
    }
    const double magnitude = std::fabs(value);
    int E = DecimalExponent(magnitude);

    // 18 digits: the magnitude scaled in extended, rounded to an integer with
    // ties to even (the control word's rounding).
    auto digits = static_cast<std::uint64_t>(RoundToInteger(ScaleByPowerOfTen(magnitude, 18 - E)));
    if (digits >= TenToThe18) [[unlikely]] {
        digits /= 10; // only 10^18 itself gets here, so nothing is lost
        ++E;
    }

    // 15 digits by the 16th digit alone: it is 5 or more exactly when the last
    // three of the 18 make 500 or more. Digits 17 and 18 are not consulted
    // otherwise, so exact halves round away from zero.
    std::uint64_t kept = digits / 1000 + (digits % 1000 >= 500);
    if (kept == TenToThe15) [[unlikely]] {
        kept = TenToThe15 / 10; // a carry out of d1: the single digit 1
        ++E;
    }

    // d1 .. d15 once, by pairs, then D without its trailing zeros: n digits.
    char d[32];
    WriteFifteenDigits(d, kept);
    std::memset(d + 15, '0', sizeof d - 15);
    const std::size_t n = SignificantDigits(d);

    *out = '-';
    out += value < 0;
    const std::size_t s = sep.size();
    // Every copy below moves a fixed 16 bytes, the digits and the zeros after
    // them; the text then ends where its last digit does.
    if (E > 15 || E < -3) {
        // d1[sep d2..dn]E[-]|E-1|
        out[0] = d[0];
        std::memcpy(out + 1, sep.data(), s);
        std::memcpy(out + 1 + s, d + 1, 16);
        out += n > 1 ? n + s : 1;
        *out++ = 'E';
        *out = '-';
        out += E - 1 < 0;
        return WriteExponent(out, static_cast<unsigned>(std::abs(E - 1)));
    }
    if (E <= 0) {
        // 0 sep, -E zeros, D
        out[0] = '0';
        std::memcpy(out + 1, sep.data(), s);
        std::memcpy(out + 1 + s, "000", 3);
        out += 1 + s + static_cast<std::size_t>(-E);
        std::memcpy(out, d, 16);
        return out + n;
    }
    // The first E digits, D's zeros padding it; then sep and the rest.
    const auto whole = static_cast<std::size_t>(E);
    std::memcpy(out, d, 16);
    if (n <= whole)
        return out + whole;
    std::memcpy(out + whole, sep.data(), s);
    std::memcpy(out + whole + s, d + whole, 16);
    return out + n + s;
}
std::string DecimalText(TDecimal value, int t, std::string_view sep)
{
    std::string out;
    AppendDecimalText(out, value, t, sep);
    return out;
}

void AppendDecimalText(std::string& out, TDecimal value, int t, std::string_view sep)
{
    if (value.digits == 0) {
        out += '0';
        return;
    }
    if (value.digits < 0)
        out += '-';
    char d[20];
    const auto written = std::to_chars(d, d + sizeof d, value.digits < 0 ? -value.digits : value.digits);
    const std::string_view D(d, static_cast<std::size_t>(written.ptr - d)); // t digits
    // 0.d1..dt x 10^E.
    const int E = value.exponent + static_cast<int>(D.size());
    if (E > t || E < -3) {
        out += D[0];
        if (D.size() > 1) {
            out += sep;
            out += D.substr(1);
        }
        out += 'E';
        AppendIntegerText(out, E - 1);
    } else if (E <= 0) {
        out += '0';
        out += sep;
        out.append(static_cast<std::size_t>(-E), '0');
        out += D;
    } else {
        const auto whole = static_cast<std::size_t>(E);
        out += D.substr(0, whole);
        if (D.size() > whole) {
            out += sep;
            out += D.substr(whole);
        }
    }
}
