#pragma once

#include "dialogue/RunOptions.h"

#include <windows.h>

// Gives the pane its context menu, on a right click, the context-menu key or
// Shift+F10 (each a WM_CONTEXTMENU, from the keyboard at the caret): "Copiar",
// "Selecionar tudo"; "Abrir um sistema..." and "Salvar a transcrição...", with
// their keys Ctrl+O and Ctrl+S beside them, which send the pane's parent
// WM_COMMAND with IDM_OPEN_SYSTEM and IDM_SAVE_TRANSCRIPT; then "Mostrar as
// etapas" and "Comparar com a aritmética exata", each checked (MF_CHECKED)
// while its view in options is on; choosing one flips it; then "Opções da
// eliminação...", which opens ChooseEliminationOptions over the pane's parent
// for options' arithmetic and pivoting; last "Ajuda", with F1 beside it, which
// sends WM_COMMAND with IDM_HELP. options must outlive the pane.
void AddPaneMenu(HWND pane, TRunOptions& options);
