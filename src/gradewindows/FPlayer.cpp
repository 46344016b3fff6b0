#include "gradewindows/FPlayer.h"

#include "platform/BoxRing.h"
#include "platform/FocusKeeper.h"
#include "platform/WindowFlags.h"
#include "platform/MessageBox.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace gradewindows {

namespace {

constexpr platform::FontLook kFont{"ＭＳ Ｐゴシック", 12, true};
constexpr platform::FontLook kTitleFont{"ＭＳ Ｐゴシック", 12, true, true};
const platform::Look kClear{.transparent = true};
const platform::Look kNumberBox{.backColor = platform::BoxRing::plainColour(), .align = platform::Align::Center};
const platform::Look kNameBox{.backColor = platform::BoxRing::plainColour(), .align = platform::Align::Left};

// The controls in tab order of the boxes and buttons; the labels take no focus.
const std::vector<platform::ControlRow> kControls = {
    {"Label1", platform::ControlKind::Label, 420, 300, 3885, 315, "プレイヤー名を入力して下さい！", kTitleFont, nullptr, kClear},
    {"Label2", platform::ControlKind::Label, 1020, 780, 375, 375, "年", kFont, nullptr, kClear},
    {"Label3", platform::ControlKind::Label, 1860, 780, 375, 375, "組", kFont, nullptr, kClear},
    {"Label4", platform::ControlKind::Label, 2700, 780, 375, 375, "番", kFont, nullptr, kClear},
    {"Text1", platform::ControlKind::TextBox, 480, 720, 495, 375, "", kFont, nullptr, kNumberBox},
    {"Text2", platform::ControlKind::TextBox, 1320, 720, 495, 375, "", kFont, nullptr, kNumberBox},
    {"Text3", platform::ControlKind::TextBox, 2160, 720, 495, 375, "", kFont, nullptr, kNumberBox},
    {"Text4", platform::ControlKind::TextBox, 3120, 720, 2835, 375, " ", kFont, nullptr, kNameBox},
    {"Cmd1", platform::ControlKind::Button, 2880, 1440, 1455, 495, "キャンセル", kFont},
    {"Cmd2", platform::ControlKind::Button, 4500, 1440, 1455, 495, "ＯＫ", kFont},
};

QPointer<FPlayer> &loadedWindow()
{
    static QPointer<FPlayer> window;
    return window;
}

} // namespace

FPlayer *FPlayer::instance(bool loadIfNeeded)
{
    QPointer<FPlayer> &window = loadedWindow();
    if (window && !window->isUnloaded())
        return window;
    window = loadIfNeeded ? new FPlayer : nullptr;
    return window;
}

void FPlayer::unload()
{
    if (FPlayer *window = instance(false)) {
        window->m_unloading = true;
        window->close();
    }
}

FPlayer::FPlayer()
    : Form(QStringLiteral("F_Player"), QStringLiteral("プレイヤーの登録"), platform::BorderStyle::FixedDialog)
{
    // A dialog frame with a title only: no close box, no system menu, no task-bar button.
    setWindowFlags(platform::windowFlagsFor(platform::BorderStyle::FixedDialog, false));
    setShowInTaskbar(false);
    m_controls.build(client(), kControls);
    for (int i = 1; i <= 4; ++i) {
        QLineEdit *text = box(i);
        const bool name = i == 4;
        // The number boxes take plain digits; the name box is typed through the input method.
        text->setAttribute(Qt::WA_InputMethodEnabled, name);
        text->setInputMethodHints(name ? Qt::ImhNone : Qt::ImhPreferNumbers | Qt::ImhLatinOnly);
    }
    auto *cancel = m_controls.get<QPushButton>(QStringLiteral("Cmd1"));
    auto *ok = m_controls.get<QPushButton>(QStringLiteral("Cmd2"));
    // Enter goes on from the name straight to "ＯＫ", passing over "キャンセル".
    new platform::BoxRing({box(1), box(2), box(3), box(4)}, this, ok);
    setTabOrder(box(1), box(2));
    setTabOrder(box(2), box(3));
    setTabOrder(box(3), box(4));
    setTabOrder(box(4), cancel);
    setTabOrder(cancel, ok);
    connect(cancel, &QPushButton::clicked, this, &QWidget::hide);
    connect(ok, &QPushButton::clicked, this, &FPlayer::confirm);

    setOuterSizeTwips(6480, 2685);
    placeAt(2);
    box(1)->setFocus();
}

QLineEdit *FPlayer::box(int box) const
{
    return m_controls.get<QLineEdit>(QStringLiteral("Text%1").arg(box));
}

QString FPlayer::boxText(int box) const
{
    return this->box(box)->text();
}

common::PlayerEntry FPlayer::entry() const
{
    return {boxText(1), boxText(2), boxText(3), boxText(4)};
}

void FPlayer::showUntilHidden(QWidget *owner)
{
    QPointer<FPlayer> self(this);
    const platform::FocusKeeper ownerFocus(owner);
    // Owned while it shows, so that no window manager puts it behind the window it blocks; not
    // for good, as its entries outlive the lesson window that showed it.
    setOwner(owner);
    setWindowModality(Qt::ApplicationModal);
    show();
    if (self && !isHidden()) {
        QEventLoop loop;
        connect(this, &FPlayer::hidden, &loop, &QEventLoop::quit);
        connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
        loop.exec();
    }
    if (self)
        setOwner(nullptr);
}

void FPlayer::confirm()
{
    platform::MessageBox::show(QStringLiteral("プレイヤーの登録完了！"), QStringLiteral("確認メッセージ"),
                               platform::MsgIcon::Information);
    hide();
}

void FPlayer::closeEvent(QCloseEvent *event)
{
    // The window has no close box on purpose. Closed from the window manager all the same
    // (Alt+F4), it hides as its buttons do and keeps the entries; only unload() unloads it.
    if (!m_unloading) {
        event->ignore();
        hide();
        return;
    }
    Form::closeEvent(event);
}

void FPlayer::hideEvent(QHideEvent *event)
{
    Form::hideEvent(event);
    emit hidden();
}

} // namespace gradewindows
