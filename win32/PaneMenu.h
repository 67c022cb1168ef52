#pragma once

#include <windows.h>

// Gives the pane its context menu, on a right click, the context-menu key or
// Shift+F10 (each a WM_CONTEXTMENU, from the keyboard at the caret): "Copiar", "Selecionar tudo", then "Mostrar as etapas", checked
// (MF_CHECKED) while showSteps is true; choosing it flips showSteps, which
// must outlive the pane.
void AddPaneMenu(HWND pane, bool& showSteps);
