#pragma once

#include <string>

class QWidget;

// The notice that values pasted or opened for a run were left over when it
// ended: an information box over owner with text (UnusedValuesNoticeText's)
// and one "OK", titled with the application title.
void ShowUnusedValuesNotice(QWidget* owner, const std::string& text);
