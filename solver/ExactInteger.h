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

// q := a / d where d divides a exactly (GMP has a quicker division for that).
inline void DivideExactly(TExactInteger& q, const TExactInteger& a, const TExactInteger& d)
{
#if defined(GAUSS_EXACT_GMP)
    mpz_divexact(q.backend().data(), a.backend().data(), d.backend().data());
#else
    q = a / d;
#endif
}
