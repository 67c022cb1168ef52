#pragma once
// What a run computes with and how it picks its pivots, chosen per run. The
// defaults are the program's own: x87 extended intermediates stored in binary64,
// and the pairwise row interchange.

enum class TArithmeticKind {
    X87,      // every update formed with a 64-bit significand, rounded to binary64 when stored
    Binary64, // every quotient, product and difference rounded to binary64, as C with SSE2 does
    Decimal,  // every operation rounded (or chopped) to t significant decimal digits
};

inline constexpr int MinDecimalDigits = 2;
inline constexpr int MaxDecimalDigits = 15;

struct TArithmeticChoice {
    TArithmeticKind kind = TArithmeticKind::X87;
    // t, MinDecimalDigits..MaxDecimalDigits: read only for Decimal.
    int digits = 4;
    // Decimal only: toward zero instead of to nearest with ties away from zero.
    bool chop = false;

    friend bool operator==(const TArithmeticChoice&, const TArithmeticChoice&) = default;
};

enum class TPivoting {
    Pairs,    // each row below compared with the current pivot row alone
    Partial,  // the largest |a[p,k]| of the column, the first among equals
    Scaled,   // the largest |a[p,k]| / s[p], s[p] the largest |a[p,j]| as read
    Complete, // the largest |a[p,q]| of the remaining block; columns exchanged too
    None,     // no exchange ever
};
