#pragma once

class QAction;
class QPlainTextEdit;

// Gives the pane its context menu, on a right click, the context-menu key or
// Shift+F10: Qt's own items for the pane (copy, select all...), then the
// checkable "Mostrar as etapas", off at start. Returns that item, owned by
// the pane; a run reads it when it starts.
QAction* AddPaneMenu(QPlainTextEdit& pane);
