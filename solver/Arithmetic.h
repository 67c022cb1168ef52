#pragma once
// The arithmetics a run can compute in, as types with the same few operations,
// so that the elimination, the back substitution and the residual are written
// once (solver/Solver.cpp). An update v := v - (RowLead / Pivot) × y is
//   q := Quotient(RowLead, Pivot), formed once per row, then Update(v, q, y);
// a back-substitution term x[k] := x[k] - x[i] × a[k,i] is
//   Update(x[k], Widen(x[i]), a[k,i]), and the last step Divide(x[k], a[k,k]).
// Each operation ends in its arithmetic's one rounding, and a rounded result
// beyond the largest binary64 raises EOverflow.
//
// TX87Arithmetic is the program's own: the quotient stays extended and each
// update is one extended expression rounded to binary64 once, when stored.
// TBinary64Arithmetic rounds the quotient, the product and the difference each
// to binary64, as a C program with SSE2, Python or MATLAB computes. Both store
// binary64 values. TDecimalArithmetic holds t-digit decimals (solver/Decimal.h).

#include "solver/Decimal.h"
#include "solver/ExactSolver.h"
#include "solver/Extended.h"

#include <cfloat>
#include <cmath>

// Plain double expressions must be plain binary64: no x87 intermediates (32-bit
// x86 needs -msse2 -mfpmath=sse) and no contraction (-ffp-contract=off).
#if !defined(FLT_EVAL_METHOD) || FLT_EVAL_METHOD != 0
#error "binary64 arithmetic needs double expressions evaluated in double (FLT_EVAL_METHOD 0)"
#endif

struct TX87Arithmetic {
    using TValue = double;
    using TQuotient = TExtended;

    TQuotient Quotient(double lead, double pivot) const { return TExtended(lead) / pivot; }
    TQuotient Widen(double v) const { return TExtended(v); }
    double Update(double v, TQuotient q, double y) const { return StoreDouble(v - q * y); }
    double Divide(double v, double d) const { return StoreDouble(TExtended(v) / d); }
};

struct TBinary64Arithmetic {
    using TValue = double;
    using TQuotient = double;

    TQuotient Quotient(double lead, double pivot) const { return Checked(lead / pivot); }
    TQuotient Widen(double v) const { return v; }
    double Update(double v, double q, double y) const
    {
        const double product = Checked(q * y);
        return Checked(v - product);
    }
    double Divide(double v, double d) const { return Checked(v / d); }

private:
    // Rounded to nearest, ties to even, by the hardware; beyond the range is infinite.
    static double Checked(double v)
    {
        if (std::isinf(v)) [[unlikely]]
            RaiseOverflow();
        return v;
    }
};

struct TDecimalArithmetic {
    using TValue = TDecimal;
    using TQuotient = TDecimal;

    TDecimalFormat format;

    TQuotient Quotient(TDecimal lead, TDecimal pivot) const { return format.Divide(lead, pivot); }
    TQuotient Widen(TDecimal v) const { return v; }
    TDecimal Update(TDecimal v, TDecimal q, TDecimal y) const { return format.Subtract(v, format.Multiply(q, y)); }
    TDecimal Divide(TDecimal v, TDecimal d) const { return format.Divide(v, d); }
};

// What the elimination and back substitution ask of a stored value, for
// either kind: zero tests exact (-0.0 counts as zero), magnitudes compared
// exactly, the value as an exact decimal.
inline bool IsZero(double v) { return v == 0; }
inline bool IsZero(TDecimal v) { return v.digits == 0; }
inline bool MagnitudeGreater(double x, double y) { return std::fabs(x) > std::fabs(y); }
inline double Magnitude(double v) { return std::fabs(v); }
inline TDecimal Magnitude(TDecimal v) { return {v.digits < 0 ? -v.digits : v.digits, v.exponent}; }
