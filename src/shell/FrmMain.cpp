#include "shell/FrmMain.h"

#include "common/AppState.h"
#include "common/GradeCompaction.h"
#include "common/QuestionDraw.h"
#include "lessons/LessonOpening.h"
#include "platform/ControlStyle.h"
#include "platform/HelpWindow.h"
#include "platform/PaintedPicture.h"
#include "platform/Pictures.h"
#include "platform/ProgramEnd.h"
#include "shell/Clsdata.h"
#include "shell/FrmInit.h"
#include "shell/FPlayer.h"
#include "shell/FrmVer.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include <iterator>

namespace {

using platform::ControlKind;

constexpr platform::FontLook kButtonFont{"ＭＳ 明朝", 11.25, true};

// The five lessons, in the order of the buttons and of the lesson menu.
const char *const kLessonNames[] = {"原子の構造と電子配置", "化学式の練習", "元素の周期表", "分子の構造と共有結合",
                                    "結晶の種類と性質"};
constexpr int kLessonCount = 5;

// Later rows stand above earlier ones: the panel behind the buttons comes first.
const std::vector<platform::ControlRow> kControls = {
    {"Label1", ControlKind::Label, 4920, 780, 3015, 3495},
    {"Label2", ControlKind::Label, 0, 0, 8355, 60},
    {"Label6", ControlKind::Label, 1020, 2160, 3195, 285, "Poldena", {"Nimrod", 11.25, true}},
    {"MainCmd(0)", ControlKind::Button, 5100, 1080, 2655, 495, kLessonNames[0], kButtonFont},
    {"MainCmd(1)", ControlKind::Button, 5100, 1680, 2655, 495, kLessonNames[1], kButtonFont},
    {"MainCmd(2)", ControlKind::Button, 5100, 2280, 2655, 495, kLessonNames[2], kButtonFont},
    {"MainCmd(3)", ControlKind::Button, 5100, 2880, 2655, 495, kLessonNames[3], kButtonFont},
    {"MainCmd(4)", ControlKind::Button, 5100, 3480, 2655, 495, kLessonNames[4], kButtonFont},
};

const char *const kFileItems[] = {"初期設定", "成績データの消去", "成績データの最適化", "-", "終了(&X)"};
const char *const kHelpItems[] = {"目次(&D)", "キーワードで検索(&S)", "-", "バージョン情報(&A)"};

// A label with a single border around its colour.
void makePanel(QLabel *label, const QColor &color)
{
    platform::setBackColor(label, color);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setLineWidth(1);
}

// True when a window of the program other than `except` is on the screen. The help window
// runs beside the program and does not count.
bool anotherFormShown(const QWidget *except)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget *window : windows) {
        const auto *form = qobject_cast<const platform::Form *>(window);
        if (form && form != except && form->isVisible() && !form->isUnloaded())
            return true;
    }
    return false;
}

} // namespace

FrmMain::FrmMain()
    : Form(QStringLiteral("FrmMain"), QStringLiteral("torvi ポルデナ（メイン画面）"), platform::BorderStyle::FixedDialog)
{
    buildMenus();

    // The window's own picture lies under every control.
    auto *picture = new platform::PaintedPicture(client());
    picture->setObjectName(QStringLiteral("FrmMain_picture"));
    picture->setGeometry(0, 0, 557, 335);
    picture->setPainter(platform::picturePainter(QStringLiteral("main")));

    m_controls.build(client(), kControls);
    makePanel(m_controls.get<QLabel>(QStringLiteral("Label1")), QColor(0, 64, 0));
    makePanel(m_controls.get<QLabel>(QStringLiteral("Label2")), QColor(192, 192, 192));
    auto *title = m_controls.get<QLabel>(QStringLiteral("Label6"));
    platform::setTransparent(title);
    platform::setForeColor(title, QColor(128, 0, 0));
    for (int i = 0; i < kLessonCount; ++i) {
        auto *button = m_controls.get<QPushButton>(QStringLiteral("MainCmd(%1)").arg(i));
        connect(button, &QPushButton::clicked, this, [i] { OpenLesson(i); });
    }

    setShowInTaskbar(false);
    setOuterSizeTwips(8475, 5730);
    placeAt(2);
}

void FrmMain::buildMenus()
{
    QMenu *file = addMenu(QStringLiteral("mnuFile"), QStringLiteral("ファイル(&F)"));
    for (int i = 0; i < int(std::size(kFileItems)); ++i) {
        QAction *item = addMenuItem(file, QStringLiteral("mnuFileNo(%1)").arg(i), QString::fromUtf8(kFileItems[i]));
        connect(item, &QAction::triggered, this, [this, i] { fileItemChosen(i); });
    }
    QMenu *lessons = addMenu(QStringLiteral("mnuPro"), QStringLiteral("教材選択(&S)"));
    for (int i = 0; i < kLessonCount; ++i) {
        QAction *item = addMenuItem(lessons, QStringLiteral("mnuProNo(%1)").arg(i), QString::fromUtf8(kLessonNames[i]));
        connect(item, &QAction::triggered, this, [i] { OpenLesson(i); });
    }
    QMenu *help = addMenu(QStringLiteral("mnuHelp"), QStringLiteral("ヘルプ(&L)"));
    for (int i = 0; i < int(std::size(kHelpItems)); ++i) {
        QAction *item = addMenuItem(help, QStringLiteral("mnuHelpNo(%1)").arg(i), QString::fromUtf8(kHelpItems[i]));
        connect(item, &QAction::triggered, this, [this, i] { helpItemChosen(i); });
    }
}

void FrmMain::fileItemChosen(int index)
{
    switch (index) {
    case 0:
        showOwned(new FrmInit);
        break;
    case 1:
        showOwned(new Clsdata);
        break;
    case 2:
        CompactSeiseki();
        break;
    case 4:
        FPlayer::unload();
        platform::endProgram();
        break;
    default:
        break;
    }
}

void FrmMain::helpItemChosen(int index)
{
    switch (index) {
    case 0:
        platform::HelpWindow::showContents(appState().HelpFilePath);
        break;
    case 1:
        platform::HelpWindow::showIndex(appState().HelpFilePath, QString());
        break;
    case 3:
        showOwned(new FrmVer);
        break;
    default:
        break;
    }
}

void FrmMain::showOwned(platform::Form *window)
{
    // Owned by the main window, so that no window manager puts it behind the window it blocks.
    window->setOwner(this);
    window->showModal();
}

void FrmMain::onActivate()
{
    drawState().clear();
}

void FrmMain::onUnload()
{
    FPlayer::unload();
    // Closed by a lesson opening, the lesson window is already on the screen. Closed by its
    // close box, no other window is open, and the program ends as "終了(&X)" ends it.
    if (!anotherFormShown(this) && !platform::isProgramEnding())
        platform::endProgram();
}
