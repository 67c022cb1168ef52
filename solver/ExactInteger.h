#pragma once
// The one big-integer type of the exact arithmetic: GMP's integers where the
// build has GMP (natively), Boost's own cpp_int elsewhere (aarch64, WebAssembly,
// Windows). Both are Boost.Multiprecision numbers, so the code is written once.

#if defined(GAUSS_EXACT_GMP)
#include <boost/multiprecision/gmp.hpp>
using TExactInteger = boost::multiprecision::mpz_int;
#else
#include <boost/multiprecision/cpp_int.hpp>
using TExactInteger = boost::multiprecision::cpp_int;
#endif

#include <cstdint>

// 10^k, k >= 0, as an integer (not an expression template, which would keep
// a reference to its temporary base).
inline TExactInteger ExactPowerOfTen(std::int64_t k)
{
    return boost::multiprecision::pow(TExactInteger(10), static_cast<unsigned>(k));
}

// v mod p in [0, p), for v of either sign.
inline std::uint32_t ResidueOf(const TExactInteger& v, std::uint32_t p)
{
#if defined(GAUSS_EXACT_GMP)
    return static_cast<std::uint32_t>(mpz_fdiv_ui(v.backend().data(), p));
#else
    const auto r = static_cast<std::uint32_t>(boost::multiprecision::integer_modulus(v, p));
    return v.sign() < 0 && r != 0 ? p - r : r;
#endif
}

// q := a / d where d divides a exactly (GMP has a quicker division for that).
inline void DivideExactly(TExactInteger& q, const TExactInteger& a, const TExactInteger& d)
{
#if defined(GAUSS_EXACT_GMP)
    mpz_divexact(q.backend().data(), a.backend().data(), d.backend().data());
#else
    q = a / d;
#endif
}
