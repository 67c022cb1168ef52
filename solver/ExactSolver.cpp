#include "solver/ExactSolver.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>

namespace {

using TRow = std::vector<TExactInteger>;

// 10^k, each power made once per system: a row of 15-digit decimals asks for
// the same few again and again.
class TPowersOfTen {
public:
    const TExactInteger& operator()(std::int64_t k)
    {
        auto [at, added] = powers_.try_emplace(k);
        if (added)
            at->second = boost::multiprecision::pow(TExactInteger(10), static_cast<unsigned>(k));
        return at->second;
    }

private:
    std::map<std::int64_t, TExactInteger> powers_;
};

// An entry of [A|b] with its row scaled by 10^-m, m the row's least exponent
// among its non-zero entries, so that every entry is an integer and the
// smallest has no factor 10 to spare: digits · 10^shift, shift >= 0.
struct TScaled {
    const TExactInteger* digits;
    std::int64_t shift;
};

// The n + 1 scaled entries of each row, row by row.
std::vector<TScaled> ScaledSystem(int n, const std::vector<TExactDecimal>& a, const std::vector<TExactDecimal>& b)
{
    std::vector<TScaled> scaled;
    scaled.reserve(static_cast<std::size_t>(n) * static_cast<std::size_t>(n + 1));
    for (int i = 0; i < n; ++i) {
        const auto entry = [&](int j) -> const TExactDecimal& {
            return j < n ? a[static_cast<std::size_t>(i * n + j)] : b[static_cast<std::size_t>(i)];
        };
        bool any = false;
        std::int64_t least = 0;
        for (int j = 0; j <= n; ++j)
            if (!entry(j).digits.is_zero()) {
                least = any ? std::min(least, entry(j).exponent) : entry(j).exponent;
                any = true;
            }
        for (int j = 0; j <= n; ++j)
            scaled.push_back({&entry(j).digits, entry(j).digits.is_zero() ? 0 : entry(j).exponent - least});
    }
    return scaled;
}

// The scaled rows as big integers, for the elimination.
std::vector<TRow> ScaledRows(int n, const std::vector<TScaled>& scaled)
{
    TPowersOfTen powerOfTen;
    std::vector<TRow> m(static_cast<std::size_t>(n), TRow(static_cast<std::size_t>(n + 1)));
    for (std::size_t k = 0; k < scaled.size(); ++k)
        if (!scaled[k].digits->is_zero())
            m[k / static_cast<std::size_t>(n + 1)][k % static_cast<std::size_t>(n + 1)] =
                *scaled[k].digits * powerOfTen(scaled[k].shift);
    return m;
}

std::uint64_t PowerMod(std::uint64_t base, std::uint64_t e, std::uint64_t p)
{
    std::uint64_t result = 1;
    for (base %= p; e > 0; e >>= 1, base = base * base % p)
        if (e & 1)
            result = result * base % p;
    return result;
}

// The primes below 2^31, from the largest down: residues and their products
// fit in 64 bits on every target, WebAssembly's included.
class TPrimes {
public:
    std::uint32_t Next()
    {
        while (!IsPrime(--candidate_))
            ;
        return candidate_;
    }

private:
    // Miller-Rabin with the bases 2, 7 and 61, which decide every n < 2^32.
    static bool IsPrime(std::uint32_t n)
    {
        if (n % 2 == 0)
            return false;
        std::uint32_t d = n - 1;
        int twos = 0;
        for (; d % 2 == 0; d /= 2)
            ++twos;
        for (const std::uint64_t a : {2u, 7u, 61u}) {
            std::uint64_t x = PowerMod(a, d, n);
            if (x == 1 || x == n - 1)
                continue;
            bool composite = true;
            for (int k = 1; k < twos && composite; ++k) {
                x = x * x % n;
                composite = x != n - 1;
            }
            if (composite)
                return false;
        }
        return true;
    }

    std::uint32_t candidate_ = 0x80000000u;
};

std::uint64_t InverseMod(std::uint64_t a, std::uint64_t p)
{
    // Extended Euclid; a is not a multiple of p.
    std::int64_t r0 = static_cast<std::int64_t>(p), r1 = static_cast<std::int64_t>(a % p), s0 = 0, s1 = 1;
    while (r1 != 0) {
        const std::int64_t q = r0 / r1;
        r0 = std::exchange(r1, r0 - q * r1);
        s0 = std::exchange(s1, s0 - q * s1);
    }
    return static_cast<std::uint64_t>(s0 < 0 ? s0 + static_cast<std::int64_t>(p) : s0);
}


// An entry of the scaled [A|b], as a machine word where it fits in one (most
// entries of most systems), otherwise as its digits and power of ten: its
// residue is then the digits' times that of the power, with no big integer
// made at all (an entry of a row spanning 10^-300 to 10^300 has 2,000 bits).
struct TEntry {
    bool word;
    bool negative;
    std::uint64_t magnitude;
    const TExactInteger* digits;
    std::size_t power; // into the distinct shifts

    std::uint64_t Residue(std::uint32_t p, const std::vector<std::uint64_t>& powers) const
    {
        if (!word)
            return ResidueOf(*digits, p) * powers[power] % p;
        const std::uint64_t r = magnitude % p;
        return negative && r != 0 ? p - r : r;
    }
};

struct TEntries {
    std::vector<TEntry> entries;
    std::vector<std::int64_t> shifts; // distinct, ascending

    // 10^shift mod p for every distinct shift.
    std::vector<std::uint64_t> Powers(std::uint32_t p) const
    {
        std::vector<std::uint64_t> powers(shifts.size());
        std::uint64_t power = 1;
        std::int64_t at = 0;
        for (std::size_t k = 0; k < shifts.size(); ++k) {
            power = power * PowerMod(10, static_cast<std::uint64_t>(shifts[k] - at), p) % p;
            at = shifts[k];
            powers[k] = power;
        }
        return powers;
    }
};

TEntries EntriesOf(const std::vector<TScaled>& scaled)
{
    TEntries result;
    for (const TScaled& e : scaled)
        result.shifts.push_back(e.shift);
    std::sort(result.shifts.begin(), result.shifts.end());
    result.shifts.erase(std::unique(result.shifts.begin(), result.shifts.end()), result.shifts.end());
    for (const TScaled& e : scaled) {
        const std::size_t power = static_cast<std::size_t>(
            std::lower_bound(result.shifts.begin(), result.shifts.end(), e.shift) - result.shifts.begin());
        TEntry entry{false, e.digits->sign() < 0, 0, e.digits, power};
        // 10^19 < 2^64: digits below 2^63 times 10^shift, when the product fits.
        if (e.digits->is_zero()) {
            entry.word = true;
        } else if (e.shift <= 19 && msb(abs(*e.digits)) < 63) {
            const TExactInteger value = abs(*e.digits) * boost::multiprecision::pow(TExactInteger(10),
                                                                                  static_cast<unsigned>(e.shift));
            if (msb(value) < 64) {
                entry.word = true;
                entry.magnitude = value.convert_to<std::uint64_t>();
            }
        }
        result.entries.push_back(entry);
    }
    return result;
}

// det and X = det·x of the scaled system modulo p, by elimination in the
// field of p's residues; nothing when p divides det.
std::optional<std::vector<std::uint64_t>> SolveModulo(const TEntries& entries, int n, std::uint32_t p)
{
    const auto u = [](int k) { return static_cast<std::size_t>(k); };
    const std::size_t width = u(n + 1);
    std::vector<std::uint64_t> r(u(n) * width);
    const std::vector<std::uint64_t> powers = entries.Powers(p);
    for (std::size_t k = 0; k < r.size(); ++k)
        r[k] = entries.entries[k].Residue(p, powers);
    std::uint64_t det = 1;
    for (int k = 0; k < n; ++k) {
        int q = k;
        while (q < n && r[u(q) * width + u(k)] == 0)
            ++q;
        if (q == n)
            return std::nullopt;
        if (q != k) {
            std::swap_ranges(r.begin() + static_cast<std::ptrdiff_t>(u(q) * width),
                             r.begin() + static_cast<std::ptrdiff_t>(u(q + 1) * width),
                             r.begin() + static_cast<std::ptrdiff_t>(u(k) * width));
            det = p - det;
        }
        const std::uint64_t pivot = r[u(k) * width + u(k)];
        det = det * pivot % p;
        const std::uint64_t inverse = InverseMod(pivot, p);
        for (int j = k; j <= n; ++j)
            r[u(k) * width + u(j)] = r[u(k) * width + u(j)] * inverse % p;
        for (int i = k + 1; i < n; ++i) {
            const std::uint64_t f = r[u(i) * width + u(k)];
            if (f == 0)
                continue;
            for (int j = k; j <= n; ++j)
                r[u(i) * width + u(j)] = (r[u(i) * width + u(j)] + (p - f) * r[u(k) * width + u(j)]) % p;
        }
    }
    // X[0..n-1], then det.
    std::vector<std::uint64_t> X(u(n) + 1);
    for (int i = n - 1; i >= 0; --i) {
        std::uint64_t v = r[u(i) * width + u(n)];
        for (int j = i + 1; j < n; ++j)
            v = (v + (p - r[u(i) * width + u(j)]) * X[u(j)]) % p;
        X[u(i)] = v;
    }
    for (int i = 0; i < n; ++i)
        X[u(i)] = X[u(i)] * det % p;
    X[u(n)] = det;
    return X;
}

// Bits enough for four times Hadamard's bound of the scaled [A|b]: every
// n × n minor, det and each X[i] (Cramer) among them, is at most the product
// of its rows' lengths, and a row's length at most sqrt(n + 1) < 8 times its
// largest entry, which has at most msb(digits) + 1 + shift·log2(10) bits.
// In 64 bits on every target: a shift of 5,000 times log2(10)'s digits leaves
// wasm32's size_t.
std::uint64_t MinorBits(int n, const std::vector<TScaled>& scaled)
{
    std::uint64_t bits = 2;
    for (std::size_t i = 0; i < scaled.size(); i += static_cast<std::size_t>(n + 1)) {
        std::uint64_t largest = 0;
        for (std::size_t j = i; j < i + static_cast<std::size_t>(n + 1); ++j)
            if (!scaled[j].digits->is_zero())
                largest = std::max(largest, static_cast<std::uint64_t>(msb(abs(*scaled[j].digits))) + 2 +
                                                static_cast<std::uint64_t>(scaled[j].shift) * 33219281 / 10000000);
        bits += largest + 3;
    }
    return bits;
}

// What the residues tell: the solution, or det = 0 (no solution), unless
// keepGoing stopped them first.
struct TByResidues {
    bool stopped = false;
    std::optional<TExactOutcome> solution;
};

// The solution of a non-singular scaled system by its residues modulo enough
// primes, put together by the Chinese remainder theorem; none when det is 0
// (the residues of every prime say so, as many as would have been needed).
// Word arithmetic throughout: many times quicker than elimination in big
// integers, where a big integer's division is its dearest step.
TByResidues SolveByResidues(const std::vector<TScaled>& scaled, int n, const std::function<bool()>& keepGoing)
{
    const std::uint64_t needed = MinorBits(n, scaled);
    const TEntries entries = EntriesOf(scaled);
    TPrimes primes;
    // Mixed-radix accumulation: value = value + modulus · t, t chosen so that
    // value ≡ residue (mod p), for det and every X[i] alike.
    std::vector<TExactInteger> values(static_cast<std::size_t>(n) + 1);
    TExactInteger modulus = 1;
    std::uint64_t goodBits = 0, badBits = 0;
    bool any = false;
    while (goodBits < needed) {
        if (!keepGoing())
            return {.stopped = true, .solution = std::nullopt};
        const std::uint32_t p = primes.Next();
        const std::optional<std::vector<std::uint64_t>> residues = SolveModulo(entries, n, p);
        if (!residues) {
            // det ≡ 0 (mod p): a product of such primes beyond the bound means det = 0.
            badBits += 30;
            if (badBits >= needed && !any)
                return {};
            continue;
        }
        any = true;
        const std::uint64_t inverse = InverseMod(ResidueOf(modulus, p), p);
        for (std::size_t k = 0; k < values.size(); ++k) {
            const std::uint64_t now = ResidueOf(values[k], p);
            const std::uint64_t t = ((*residues)[k] + p - now) % p * inverse % p;
            if (t != 0)
                values[k] += modulus * static_cast<std::uint32_t>(t);
        }
        modulus *= p;
        goodBits += 30; // every prime here is above 2^30
    }
    // From [0, modulus) to the symmetric range, where the true values lie.
    const TExactInteger half = modulus >> 1;
    for (TExactInteger& v : values)
        if (v > half)
            v -= modulus;
    TExactOutcome outcome;
    outcome.denominator = values.back();
    values.pop_back();
    outcome.numerators = std::move(values);
    if (outcome.denominator < 0) {
        outcome.denominator = -outcome.denominator;
        for (TExactInteger& v : outcome.numerators)
            v = -v;
    }
    return {.stopped = false, .solution = std::move(outcome)};
}

} // namespace

TExactOutcome ExactOutcome(int n, const std::vector<TExactDecimal>& a, const std::vector<TExactDecimal>& b)
{
    return *ExactOutcome(n, a, b, [] { return true; });
}

std::optional<TExactOutcome> ExactOutcome(int n, const std::vector<TExactDecimal>& a,
                                          const std::vector<TExactDecimal>& b,
                                          const std::function<bool()>& keepGoing)
{
    const auto u = [](int k) { return static_cast<std::size_t>(k); };
    const std::vector<TScaled> scaled = ScaledSystem(n, a, b);

    // A non-singular A, the common case, by residues; a singular one by
    // elimination, whose ranks give the verdict.
    TByResidues byResidues = SolveByResidues(scaled, n, keepGoing);
    if (byResidues.stopped)
        return std::nullopt;
    if (byResidues.solution)
        return std::move(byResidues.solution);
    std::vector<TRow> m = ScaledRows(n, scaled);

    // det = 0, so only the verdict is left: the ranks of A and [A|b] by
    // fraction-free (Bareiss) elimination to row echelon form over A's
    // columns, b's column carried along. After a pivot at (r, k) every entry of
    // the rows below is a minor of the scaled [A|b], so the division by the
    // previous pivot is exact; a column with no non-zero entry left is passed
    // over.
    TExactInteger previous = 1, product;
    int rank = 0;
    for (int k = 0; k < n && rank < n; ++k) {
        int p = rank;
        while (p < n && m[u(p)][u(k)].is_zero())
            ++p;
        if (p == n)
            continue;
        std::swap(m[u(p)], m[u(rank)]);
        const TRow& pivotRow = m[u(rank)];
        const TExactInteger& pivot = pivotRow[u(k)];
        for (int i = rank + 1; i < n; ++i) {
            TRow& row = m[u(i)];
            for (int j = k + 1; j <= n; ++j) {
                if (!keepGoing())
                    return std::nullopt;
                product = pivot * row[u(j)];
                product -= row[u(k)] * pivotRow[u(j)];
                DivideExactly(row[u(j)], product, previous);
            }
            row[u(k)] = 0;
        }
        previous = pivot;
        ++rank;
    }

    // Rows rank..n-1 are zero in A (rank < n, det being 0); a non-zero b there
    // is an equation 0 = c.
    bool incompatible = false;
    for (int i = rank; i < n; ++i)
        incompatible = incompatible || !m[u(i)][u(n)].is_zero();
    TExactOutcome outcome;
    outcome.kind = incompatible ? TExactKind::Incompatible : TExactKind::Indeterminate;
    return outcome;
}
