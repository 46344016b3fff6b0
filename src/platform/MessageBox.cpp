#include "platform/MessageBox.h"

#include "engine/EngineError.h"
#include "platform/FocusKeeper.h"
#include "platform/ProgramInfo.h"
#include "platform/Translations.h"

#include <QApplication>
#include <QMessageBox>

namespace platform {

MessageBox::Recorder *MessageBox::s_recorder = nullptr;

namespace {

MsgAnswer firstButtonOf(MsgButtons buttons)
{
    return buttons == MsgButtons::Ok || buttons == MsgButtons::OkCancel ? MsgAnswer::Ok : MsgAnswer::Yes;
}

QMessageBox::Icon qtIcon(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Information:
        return QMessageBox::Information;
    case MsgIcon::Exclamation:
        return QMessageBox::Warning;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::Critical:
        return QMessageBox::Critical;
    case MsgIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons qtButtons(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MsgButtons::Ok:
        break;
    }
    return QMessageBox::Ok;
}

MsgAnswer answerOf(int button)
{
    switch (button) {
    case QMessageBox::Yes:
        return MsgAnswer::Yes;
    case QMessageBox::No:
        return MsgAnswer::No;
    case QMessageBox::Cancel:
        return MsgAnswer::Cancel;
    default:
        return MsgAnswer::Ok;
    }
}

} // namespace

MsgAnswer MessageBox::show(const QString &text, const QString &title, MsgIcon icon, MsgButtons buttons)
{
    if (s_recorder) {
        s_recorder->m_requests.append({text, title, icon, buttons});
        if (s_recorder->m_answers.isEmpty())
            return firstButtonOf(buttons);
        return s_recorder->m_answers.takeFirst();
    }
    const FocusKeeper owner;
    QMessageBox box(qtIcon(icon), title, text, qtButtons(buttons), QApplication::activeWindow());
    box.setObjectName(QStringLiteral("MessageBox"));
    setButtonTexts(box);
    return answerOf(box.exec());
}

void MessageBox::showError(const QString &text)
{
    show(text, programTitle(), MsgIcon::None, MsgButtons::Ok);
}

void MessageBox::showError(const engine::EngineError &error)
{
    showError(error.text());
}

MessageBox::Recorder::Recorder()
{
    s_recorder = this;
}

MessageBox::Recorder::~Recorder()
{
    if (s_recorder == this)
        s_recorder = nullptr;
}

void MessageBox::Recorder::queueAnswer(MsgAnswer answer)
{
    m_answers.append(answer);
}

QStringList MessageBox::Recorder::texts() const
{
    QStringList texts;
    for (const MessageRequest &request : m_requests)
        texts.append(request.text);
    return texts;
}

} // namespace platform
