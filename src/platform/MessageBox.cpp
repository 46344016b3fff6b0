#include "platform/MessageBox.h"

#include "engine/EngineError.h"
#include "platform/FocusKeeper.h"
#include "platform/ProgramInfo.h"
#include "platform/LineBreaking.h"
#include "platform/Translations.h"
#include "platform/WindowFlags.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>

#include <algorithm>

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

// The widest line of a text.
int widestLine(const QString &text, const QFontMetrics &metrics)
{
    int widest = 0;
    for (const QString &line : wrapIntoLines(text, metrics, QWIDGETSIZE_MAX))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// The widest a message's lines may be: a box would otherwise wrap them at half the screen's width,
// inside any word. Three quarters of the screen, less the icon's column and the box's margins.
int messageRoom(const QMessageBox &box)
{
    const QScreen *screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->availableGeometry().width() : 800;
    // The box itself is never wider than this.
    const int boxLimit = screenWidth <= 1024 ? screenWidth : std::min(screenWidth - 480, 1000);
    return std::min(screenWidth * 3 / 4, boxLimit) - 120;
}

// Makes the box wide enough to show each line of its text whole and its title whole in the window
// manager's title bar. A text with lines wider than the screen allows is broken between phrases,
// never inside a word.
void fitToText(QMessageBox &box, const QString &text, const QString &title)
{
    auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!label || !grid || grid->indexOf(label) < 0)
        return;
    const QFontMetrics metrics(label->font());
    const int room = messageRoom(box);
    if (widestLine(text, metrics) > room)
        box.setText(wrapIntoLines(text, metrics, room).join(QLatin1Char('\n')));
    int row, column, rows, columns;
    grid->getItemPosition(grid->indexOf(label), &row, &column, &rows, &columns);
    // A little over the widest line: the label lays its text out at fractional widths.
    const int textWidth = widestLine(box.text(), metrics) + 2 * label->margin() + 4;
    grid->addItem(new QSpacerItem(textWidth, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), column, 1,
                  columns);
    const QMargins margins = grid->contentsMargins();
    grid->addItem(new QSpacerItem(titleBarWidth(title) - margins.left() - margins.right(), 0, QSizePolicy::Fixed,
                                  QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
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
    fitToText(box, text, title);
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
