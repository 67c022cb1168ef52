#pragma once

#include "dialogue/RunOptions.h"

#include <windows.h>

// Gives the pane its context menu, on a right click, the context-menu key or
// Shift+F10 (each a WM_CONTEXTMENU, from the keyboard at the caret): "Copiar",
// "Selecionar tudo", then "Mostrar as etapas" and "Comparar com a aritmética
// exata", each checked (MF_CHECKED) while its view in options is on; choosing
// one flips it. options must outlive the pane.
void AddPaneMenu(HWND pane, TRunOptions& options);
