#include "shell/FrmMain.h"

#include "common/GradeCompaction.h"
#include "common/Lessons.h"
#include "common/QuestionDraw.h"
#include "gradewindows/FPlayer.h"
#include "gradewindows/HelpMenu.h"
#include "lessons/LessonOpening.h"
#include "platform/LoadedForms.h"
#include "platform/PaintedPicture.h"
#include "platform/Pictures.h"
#include "platform/ProgramEnd.h"
#include "shell/Clsdata.h"
#include "shell/FrmInit.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>

#include <iterator>

namespace shell {

namespace {

using platform::ControlKind;

constexpr platform::FontLook kButtonFont{"ＭＳ 明朝", 11.25, true};

// The window's design holds five lessons: a button for each, 600 twips apart, on a panel that
// reaches 300 twips below the last. Each lesson beyond five makes the panel, the window and its
// picture taller by one step (600 twips, 40 pixels); the buttons of five stand where they stood.
constexpr int kButtonStep = 600;
constexpr int kExtraHeight = (common::kLessonCount - 5) * kButtonStep;
constexpr int kPictureWidth = 557;
constexpr int kPictureHeight = 335 + kExtraHeight / 15;

// The lesson button i: "MainCmd(i)", showing the catalogue's name of lesson i.
int lessonButtonTop(int index)
{
    return 1080 + index * kButtonStep;
}

QString lessonButtonName(int index)
{
    return QStringLiteral("MainCmd(%1)").arg(index);
}

// Later rows stand above earlier ones: the panel behind the buttons comes first. The panels are
// labels with a single line around their colour.
std::vector<platform::ControlRow> controlRows()
{
    std::vector<platform::ControlRow> rows = {
        {"Label1", ControlKind::Label, 4920, 780, 3015, 3495 + kExtraHeight, "", {}, nullptr,
         {.backColor = QColor(0, 64, 0), .lineBorder = true}},
        {"Label2", ControlKind::Label, 0, 0, 8355, 60, "", {}, nullptr,
         {.backColor = QColor(192, 192, 192), .lineBorder = true}},
        {"Label6", ControlKind::Label, 1020, 2160, 3195, 285, "Poldena", {"Nimrod", 11.25, true}, nullptr,
         {.foreColor = QColor(128, 0, 0), .transparent = true}},
    };
    for (int i = 0; i < common::kLessonCount; ++i)
        rows.push_back({lessonButtonName(i), ControlKind::Button, 5100, lessonButtonTop(i), 2655, 495,
                        common::kLessons[std::size_t(i)].name, kButtonFont});
    return rows;
}

const char *const kFileItems[] = {"初期設定", "成績データの消去", "成績データの最適化", "-", "終了(&X)"};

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

FrmMain::FrmMain(std::function<void()> showAgain)
    : Form(QStringLiteral("FrmMain"), QStringLiteral("torvi ポルデナ（メイン画面）"), platform::BorderStyle::FixedDialog),
      m_showAgain(std::move(showAgain))
{
    buildMenus();

    // The window's own picture lies under every control.
    auto *picture = new platform::PaintedPicture(client());
    picture->setObjectName(QStringLiteral("FrmMain_picture"));
    picture->setGeometry(0, 0, kPictureWidth, kPictureHeight);
    picture->setPainter(platform::picturePainter(QStringLiteral("main"), platform::PictureFit::OwnSizeGroundBelow));

    m_controls.build(client(), controlRows());
    for (int i = 0; i < common::kLessonCount; ++i) {
        auto *button = m_controls.get<QPushButton>(lessonButtonName(i));
        connect(button, &QPushButton::clicked, this, [this, i] { openLesson(i); });
    }

    setShowInTaskbar(false);
    setOuterSizeTwips(8475, 5730 + kExtraHeight);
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
    for (int i = 0; i < common::kLessonCount; ++i) {
        QAction *item = addMenuItem(lessons, QStringLiteral("mnuProNo(%1)").arg(i), QString::fromUtf8(common::kLessons[std::size_t(i)].name));
        connect(item, &QAction::triggered, this, [this, i] { openLesson(i); });
    }
    gradewindows::addHelpMenu(*this, gradewindows::VersionItem::WithAccessKey);
}

void FrmMain::openLesson(int index)
{
    // The main window closes once the lesson is on the screen, and comes back when it closes.
    lessons::openLesson(index, {.opened = [this] { platform::unloadForm(objectName()); }, .closed = m_showAgain});
}

void FrmMain::fileItemChosen(int index)
{
    switch (index) {
    case 0:
        (new FrmInit)->showModal(this);
        break;
    case 1:
        (new Clsdata)->showModal(this);
        break;
    case 2:
        common::CompactSeiseki();
        break;
    case 4:
        gradewindows::FPlayer::unload();
        platform::endProgram();
        break;
    default:
        break;
    }
}

void FrmMain::onActivate()
{
    common::drawState().clear();
}

void FrmMain::onUnload()
{
    gradewindows::FPlayer::unload();
    // Closed by a lesson opening, the lesson window is already on the screen. Closed by its
    // close box, no other window is open, and the program ends as "終了(&X)" ends it.
    if (!anotherFormShown(this) && !platform::isProgramEnding())
        platform::endProgram();
}

} // namespace shell
