#pragma once

#include <QObject>
#include <QString>

#include <functional>

// Takes a file dropped on the widgets it watches: open(path) once the drop is
// over, as a copy (never a move, which would have the file manager delete the
// file). A drop of text or of web addresses goes on to the widget, the pane's
// insertion as before; several files at once, or any while a modal window is
// open (a run asking), are refused.
class TFileDrop : public QObject {
public:
    TFileDrop(QObject* parent, std::function<void(const QString&)> open) : QObject(parent), open_(std::move(open)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(const QString&)> open_;
};
