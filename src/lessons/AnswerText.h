#pragma once

#include <QString>

class QWidget;

// The text of an answer control as the learner sees it: a text box's text, or the text shown
// in a combo box.
QString answerText(const QWidget *control);
void setAnswerText(QWidget *control, const QString &text);
