#pragma once
// An answer read into a run's arithmetic, and the texts of its values.
//
// Every arithmetic refuses exactly the texts RealFromText refuses, with its
// messages. An accepted text is then, in x87, RealFromText's extended value
// rounded to binary64 when stored, as always; in binary64 and in decimal, the
// exact decimal it spells rounded once: "2,675" at t = 3 is 2,68, not the
// binary64 2,67499.. rounded. A rounded result beyond the largest binary64
// raises EOverflow.

#include "solver/Arithmetic.h"

#include <string>
#include <string_view>

double ReadValue(const TX87Arithmetic& arith, std::string_view text, std::string_view sep);
double ReadValue(const TBinary64Arithmetic& arith, std::string_view text, std::string_view sep);
TDecimal ReadValue(const TDecimalArithmetic& arith, std::string_view text, std::string_view sep);

// A stored value: RealText of a binary64, DecimalText at t digits.
void AppendValueText(const TX87Arithmetic& arith, std::string& out, double value, std::string_view sep);
void AppendValueText(const TBinary64Arithmetic& arith, std::string& out, double value, std::string_view sep);
void AppendValueText(const TDecimalArithmetic& arith, std::string& out, TDecimal value, std::string_view sep);

// A quotient as the arithmetic holds it. In x87 it is extended: its text is
// that of the binary64 nearest it, or, beyond that range (a tiny pivot and no
// interchange), "> " or "< " and the largest binary64, as the exact texts say.
void AppendQuotientText(const TX87Arithmetic& arith, std::string& out, TExtended m, std::string_view sep);
void AppendQuotientText(const TBinary64Arithmetic& arith, std::string& out, double m, std::string_view sep);
void AppendQuotientText(const TDecimalArithmetic& arith, std::string& out, TDecimal m, std::string_view sep);

// A value held in one arithmetic taken into another as a reading would take
// it: its exact value rounded once. Raises EOverflow beyond the range.
double Rounded(const TX87Arithmetic& arith, TDecimal value);
double Rounded(const TBinary64Arithmetic& arith, TDecimal value);
TDecimal Rounded(const TDecimalArithmetic& arith, double value);
TDecimal Rounded(const TDecimalArithmetic& arith, TDecimal value);
