#pragma once
// The items of the pane's context menu where a front end builds the menu
// itself; the Qt window keeps Qt's own copy and select-all and adds the last.
// "Mostrar as etapas" is checkable, off when the program starts and kept until
// it ends (never stored); a run reads it when it starts.

#include <string_view>

inline constexpr std::string_view CopyItemText = "Copiar";
inline constexpr std::string_view SelectAllItemText = "Selecionar tudo";
inline constexpr std::string_view ShowStepsItemText = "Mostrar as etapas";
inline constexpr std::string_view CompareExactItemText = "Comparar com a aritm\u00e9tica exata";
// A system from a file (Ctrl+O) and the transcript into one (Ctrl+S); the
// file dialogs' own texts are the platform's.
inline constexpr std::string_view OpenItemText = "Abrir um sistema...";
inline constexpr std::string_view SaveItemText = "Salvar a transcri\u00e7\u00e3o...";
