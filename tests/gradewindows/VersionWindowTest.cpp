// The version window: the settings row's title and subtitle, the fixed texts, its failure road.
#include "platform/PaintedPicture.h"

#include "gradewindows/FrmVer.h"
#include "platform/Twips.h"
#include "support/BoxLines.h"
#include "support/SqlFile.h"
#include "support/TestProgramFolder.h"
#include "support/Windows.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

// Returns the label's text, or a marker string when no QLabel has that object name, so a missing
// control fails the comparison with a readable value instead of a null dereference.
QString labelText(QWidget *window, const char *name)
{
    auto *label = control<QLabel>(window, QString::fromUtf8(name));
    return label ? label->text() : QStringLiteral("(no label)");
}

} // namespace

TEST(VersionWindow, ShowsTheCourseTitleAndSubtitleOfTheSettingsRow)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The centred place puts a 5715-by-4815-twip frame in the middle of the screen, at 15 twips
    // per screen pixel. On an 800-by-600 screen the left edge is (12000 − 5715) / 2 = 3142.5 twips
    // before platform::px turns it into pixels.
    const QPoint centred(platform::px((screen.width() * 15 - 5715) / 2.0), platform::px((screen.height() * 15 - 4815) / 2.0));
    // The design position, where the window stays in the two cases where reading the settings row
    // fails.
    const QPoint designPlace(platform::px(4200), platform::px(2970));
    // Each case edits the settings table before start-up and names the message boxes, label texts
    // and position it expects. The two failing cases keep the design title, an empty subtitle and
    // designPlace.
    const struct
    {
        const char *name;
        const char *update; // SQL on the question database
        const char *title;
        const char *subtitle;
        std::vector<std::string> boxes;
        QPoint place;
    } cases[] = {
        {"title and subtitle", "UPDATE ValTeble SET ValName = '化学編', ValSname = 'Vol２'", "化学編", "（Vol２）", {}, centred},
        {"no subtitle", "UPDATE ValTeble SET ValName = '化学編', ValSname = NULL", "化学編", "（）", {}, centred},
        {"no title", "UPDATE ValTeble SET ValName = NULL", "－　化学編 Vol２　－", "",
         {errorLine(QStringLiteral("値のないフィールドは使えません（Null の使い方が不正です）。"))}, designPlace},
        {"no settings row", "DELETE FROM ValTeble", "－　化学編 Vol２　－", "",
         {errorLine(QStringLiteral("カレント レコードがありません。"))}, designPlace},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh program folder per case, so one case's edit of ValTeble never reaches the next.
        TestProgramFolder folder;
        // The table is changed before the databases are opened as at start-up, so the window reads
        // the edited row.
        runSql(folder.questionDbPath(), QString::fromUtf8(c.update));
        folder.openDatabasesAsAtStartUp();
        platform::MessageBox::Recorder boxes;

        auto *version = new gradewindows::FrmVer;
        version->show();
        // The boxes are compared right after show(), because the settings row is read while the
        // window comes up.
        EXPECT_EQ(boxLines(boxes), c.boxes);
        EXPECT_EQ(labelText(version, "ValName"), QString::fromUtf8(c.title));
        EXPECT_EQ(labelText(version, "ValSname"), QString::fromUtf8(c.subtitle));
        EXPECT_TRUE(control<QLabel>(version, QStringLiteral("ValName"))->alignment() & Qt::AlignHCenter);
        EXPECT_TRUE(control<QLabel>(version, QStringLiteral("ValSname"))->alignment() & Qt::AlignHCenter);
        EXPECT_EQ(version->pos(), c.place);
        // In every case the size is the 5715-by-4815-twip frame less 120 and 405 twips.
        EXPECT_EQ(version->size(), platform::sizeFromTwips(5715 - 120, 4815 - 405));
        clickButton(version, QStringLiteral("Command1"));
        EXPECT_EQ(loadedWindow(QStringLiteral("FrmVer")), nullptr) << "ＯＫ closes it";
        // Clears any windows left over, so the next case starts with none loaded.
        discardWindows();
    }
}

TEST(VersionWindow, ShowsTheProgramsFixedTexts)
{
    TestProgramFolder folder;
    folder.openDatabasesAsAtStartUp();
    platform::MessageBox::Recorder boxes;
    auto *version = new gradewindows::FrmVer;
    // Checked before show(), so the caption is set when the window is constructed.
    EXPECT_EQ(version->windowTitle(), QStringLiteral("torvi ﾎﾟﾙﾃﾞﾅのﾊﾞｰｼﾞｮﾝ情報"));
    const struct
    {
        const char *name;
        const char *text;
    } labels[] = {
        {"Label1(0)", "torvi"},
        {"Label1(1)", "torvi"},
        {"Label2(0)", "ポルデナ"},
        {"Label2(1)", "ポルデナ"},
        {"Label3", "Poldena"},
        {"Label8", "Product Version  Ver1.0"},
        {"Label9", "Product Data      96.11.2"},
    };
    for (const auto &label : labels)
        EXPECT_EQ(labelText(version, label.name), QString::fromUtf8(label.text)) << label.name;
    EXPECT_EQ(control<QPushButton>(version, QStringLiteral("Command1"))->text(), QStringLiteral("ＯＫ"));
    EXPECT_FALSE(control<platform::PaintedPicture>(version, QStringLiteral("Image2"))->isEmpty()) << "the program icon";
    // The window is never shown or closed here, so the test deletes it itself.
    delete version;
}
