#pragma once
// The integer and real texts of the transcript and the two conversions from
// text. sep is the decimal separator, one character (UTF-8), chosen by the front
// end; no digit grouping is ever read or written.

#include "solver/Decimal.h"
#include "solver/Extended.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Plain decimal: 10 -> "10", -7 -> "-7". No blanks, no "+", no grouping.
std::string IntegerText(std::int32_t value);
// The same text appended to out, which a caller reuses from line to line.
void AppendIntegerText(std::string& out, std::int32_t value);

// General form with 15 significant digits, for a binary64 widened to extended:
//   0.1 -> "0.1"        1/3 -> "0.333333333333333"   -0.5 -> "-0.5"
//   0.0001 -> "0.0001"  0.00001 -> "1E-5"            1e-20 -> "1E-20"
//   1e15 -> "1E15"      123456789012345 -> "123456789012345"
//   1234567890123456 -> "1.23456789012346E15"        2^-67 -> "6.7762635780344E-21"
//   100000000000000.5 -> "100000000000001" (the 16th digit alone decides)
//   -0.0 -> "0"
// The longest text is 22 characters plus the separator's extra bytes
// ("-1.23456789012345E-308"). Finite values only.
std::string RealText(double value, std::string_view sep);
// The same text appended to out.
void AppendRealText(std::string& out, double value, std::string_view sep);

// The text of a t-digit decimal value (solver/Decimal.h): RealText's layout
// for its t digits with their trailing zeros kept, the exponent form from
// E > t (not 15) or E < -3; zero is "0". At t = 4 with sep ",":
//   12.5 -> "12,50"   0.9994 -> "0,9994"   10 -> "10,00"   1 -> "1,000"
//   1688 -> "1688"    0.004 -> "0,004000"  -0.0002 -> "-0,0002000"
//   5e-5 -> "5,000E-5"; and 12345678 at t = 3 -> "1,23E7".
void AppendDecimalText(std::string& out, TDecimal value, int t, std::string_view sep);
std::string DecimalText(TDecimal value, int t, std::string_view sep);

// The same text written at buffer, which holds RealTextBufferSize bytes, for a
// sep of at most MaxSeparatorSize bytes (one UTF-8 character); returns the end
// of the text. The bytes after it are scratch: the digits move in blocks of 16.
inline constexpr std::size_t MaxSeparatorSize = 4;
inline constexpr std::size_t RealTextBufferSize = 40;
char* WriteRealText(char* buffer, double value, std::string_view sep);

// Blanks (U+0020), at most one sign, then decimal digits (-2147483648 ..
// 2147483647, leading zeros allowed) or "$", "x", "X", "0x", "0X" and at most 8
// significant hex digits read as a 32-bit two's-complement pattern ("$FFFFFFFF"
// -> -1; "-" negates with wrap-around); then the end. "03", "   3", "$A" -> 10
// are accepted; "3 ", "", "+", "- 3", "0x" are rejected with
// EConvertError "''<text>'' is not a valid integer value".
std::int32_t IntegerFromText(std::string_view text);

// Blanks, at most one sign, digits, optionally sep and digits, at least one digit
// or sep so far, optionally "E"/"e" with an optional sign and digits (reading
// stops once the exponent reaches 500; a digit left over rejects), blanks, end.
// "1E" -> 1, "." -> 0, "-0" -> -0.0. Each digit is taken as acc := acc*10 + d
// in extended; acc is then scaled by 10^(exponent - fraction digits) with the
// power-of-ten factors, and the sign applied last. This is not correctly
// rounded, on purpose. A value beyond the extended range is rejected; one that
// underflows gives 0. Rejections raise EConvertError
// "'<text>' is not a valid floating point value".
TExtended RealFromText(std::string_view text, std::string_view sep);

// The separator a front end uses, given its locale's decimal point: that text
// when it is exactly one character (UTF-8), else ".".
std::string DecimalSeparatorOf(std::string_view localeDecimalPoint);

// True when text is exactly one well-formed UTF-8 character: ",", "\u066b";
// not "", ",,", a lone lead byte "\xd9", a stray "\x80", an overlong "\xc0\xae".
bool IsOneCharacter(std::string_view text);

// The decimal exponent RealText lays out from: the E with
// 10^(E-1) <= magnitude < 10^E, decided exactly (a logarithm, or an estimate
// corrected after scaling, can be off by one and round a second time).
int DecimalExponent(double magnitude);
