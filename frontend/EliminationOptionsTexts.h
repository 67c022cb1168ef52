#pragma once
// The texts of the dialog that chooses a run's arithmetic and pivoting, the
// same in every window. Its choice holds from the next run until the program
// ends (never stored); a run reads it when it starts. OK takes the controls'
// state, Cancelar and Esc leave the choice as it was.

#include <string_view>

// The pane menu's item that opens the dialog, and the dialog's title.
inline constexpr std::string_view EliminationOptionsItemText = "Op\u00e7\u00f5es da elimina\u00e7\u00e3o...";
inline constexpr std::string_view EliminationOptionsTitle = "Op\u00e7\u00f5es da elimina\u00e7\u00e3o";

// The arithmetic: a group of three radio buttons; under the third, a spin box
// for t (MinDecimalDigits..MaxDecimalDigits) and two radio buttons for the
// rounding, enabled only while the third is chosen.
inline constexpr std::string_view ArithmeticGroupText = "Aritm\u00e9tica";
inline constexpr std::string_view X87ArithmeticText = "Estendida x87, guardada em binary64 (padr\u00e3o)";
inline constexpr std::string_view Binary64ArithmeticText = "binary64 em cada opera\u00e7\u00e3o";
inline constexpr std::string_view DecimalArithmeticText = "Decimal, com t algarismos significativos";
inline constexpr std::string_view DigitsText = "Algarismos significativos (t):";
inline constexpr std::string_view RoundingText = "Arredondamento";
inline constexpr std::string_view ChoppingText = "Truncamento";

// The pivoting: a group of five radio buttons, in this order.
inline constexpr std::string_view PivotingGroupText = "Pivoteamento";
inline constexpr std::string_view PairsPivotingText = "Por pares (padr\u00e3o)";
inline constexpr std::string_view PartialPivotingText = "Parcial";
inline constexpr std::string_view ScaledPivotingText = "Parcial com escala";
inline constexpr std::string_view CompletePivotingText = "Total";
inline constexpr std::string_view NoPivotingText = "Nenhum";

inline constexpr std::string_view OkButtonText = "OK";
inline constexpr std::string_view CancelButtonText = "Cancelar";
