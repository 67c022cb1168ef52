#pragma once

class QAction;
class QPlainTextEdit;

// The pane's checkable items, off at start, each kept until the program ends;
// a run reads them when it starts. Owned by the pane.
struct TPaneMenuItems {
    QAction* showSteps = nullptr;    // "Mostrar as etapas"
    QAction* compareExact = nullptr; // "Comparar com a aritmética exata"
};

// Gives the pane its context menu, on a right click, the context-menu key or
// Shift+F10: Qt's own items for the pane (copy, select all...), then the
// checkable items. Every opening shows a fresh action for each, which a screen
// reader finds as a check box by its name, checked when on: a menu's accessible
// child outlives the menu with the action it was made for, so a reused action
// would show a dead child from the second opening on. Choosing one toggles the
// returned item.
TPaneMenuItems AddPaneMenu(QPlainTextEdit& pane);
