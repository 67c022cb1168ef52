#pragma once

class QAction;
class QPlainTextEdit;

// The pane's items, owned by the pane. The checkable ones are off at start,
// each kept until the program ends; a run reads them when it starts. The file
// items' shortcuts (Ctrl+O, Ctrl+S) work anywhere in the pane's window.
struct TPaneMenuItems {
    QAction* showSteps = nullptr;      // "Mostrar as etapas"
    QAction* compareExact = nullptr;   // "Comparar com a aritmética exata"
    QAction* openSystem = nullptr;     // "Abrir um sistema..."
    QAction* saveTranscript = nullptr; // "Salvar a transcrição..."
    QAction* eliminationOptions = nullptr; // "Opções da eliminação...", after the checkable items
};

// Gives the pane its context menu, on a right click, the context-menu key or
// Shift+F10: Qt's own items for the pane (copy, select all...), then the file
// items, then the checkable items and the elimination's options. Every
// opening shows a fresh action for each, which a screen reader finds by its
// name, a checkable item as a check box, checked when on: a menu's accessible
// child outlives the menu with the action it was made for, so a reused action
// would show a dead child from the second opening on. Choosing one toggles or
// triggers the returned item.
TPaneMenuItems AddPaneMenu(QPlainTextEdit& pane);
