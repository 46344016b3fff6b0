#include "lessons/AnswerText.h"

#include <QComboBox>
#include <QLineEdit>

namespace lessons {

QString answerText(const QWidget *control)
{
    if (auto *box = qobject_cast<const QLineEdit *>(control))
        return box->text();
    if (auto *combo = qobject_cast<const QComboBox *>(control))
        return combo->currentText();
    return QString();
}

void setAnswerText(QWidget *control, const QString &text)
{
    if (auto *box = qobject_cast<QLineEdit *>(control)) {
        // A box that holds the text already, with nothing to undo, selected or typed, is left as
        // it is: setting it again would change nothing.
        const bool asSetAlready = box->text() == text && !box->isModified() && !box->isUndoAvailable()
                                  && !box->isRedoAvailable() && !box->hasSelectedText();
        if (!asSetAlready)
            box->setText(text);
        // A text longer than its box shows its beginning, as the learner reads it.
        box->setCursorPosition(0);
    } else if (auto *combo = qobject_cast<QComboBox *>(control)) {
        if (combo->isEditable())
            combo->setEditText(text);
        else
            combo->setCurrentIndex(combo->findText(text));
    }
}

} // namespace lessons
