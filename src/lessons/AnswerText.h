#pragma once

#include <QString>

class QWidget;

namespace lessons {

// The text of an answer control as the learner sees it: a text box's text, or the text shown
// in a combo box.
QString answerText(const QWidget *control);
// Writes an answer back; a text box then shows the beginning of a text too long for it.
void setAnswerText(QWidget *control, const QString &text);

} // namespace lessons
