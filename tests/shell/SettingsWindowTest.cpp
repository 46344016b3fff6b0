// The settings window: what it shows, and "設　定" storing the folder, forming the grade file's
// name and opening the grade database from there.

#include "common/AppState.h"
#include "common/FileLocations.h"
#include "common/SettingsRow.h"
#include "engine/FieldValue.h"
#include "shell/FrmInit.h"
#include "support/BoxLines.h"
#include "support/TestProgramFolder.h"
#include "support/Windows.h"

#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Drives the settings window through its buttons and checks what a click on Cmd1 leaves behind:
// the boxes asked for, the settings row read back through storedRow, the grade-file path and
// database in the shared app state, and whether the window is still loaded. Each case builds its
// own program folder and message-box recorder and queues the answer for the question box. It then
// sets a radio button and the folder text before clicking. The helpers find controls by object
// name, and TearDown discards any windows that a failed assertion left open.
struct StoredRow
{
    short pathflag;
    QString pathname;
};

// Opens the settings row anew on each call, so it reads what Cmd1 wrote rather than an earlier
// copy.
StoredRow storedRow()
{
    engine::Recordset row = common::openSettingsRow();
    return {engine::toInt16(row.field(QStringLiteral("pathflag"))), engine::toText(row.field(QStringLiteral("pathname")))};
}

// The box asked before anything is stored has a question icon with Yes and No, so the answer
// queued on the recorder decides whether the store goes ahead.
std::string questionLine()
{
    return boxLine(QStringLiteral("データファイルのパスを更新します。よろしいですか？"), QStringLiteral("確認メッセージ"),
                   platform::MsgIcon::Question, platform::MsgButtons::YesNo);
}

std::string doneLine()
{
    return boxLine(QStringLiteral("設定の更新が完了しました！"), QStringLiteral("確認メッセージ"),
                   platform::MsgIcon::Information);
}

// Finds the radio button Option1(index). The tests treat index 0 as the program folder and index 1
// as the typed folder, and that index is also the pathflag value expected in the row.
QRadioButton *option(QWidget *window, int index)
{
    return control<QRadioButton>(window, QStringLiteral("Option1(%1)").arg(index));
}

QLineEdit *folderBox(QWidget *window)
{
    return control<QLineEdit>(window, QStringLiteral("Text1"));
}

class SettingsWindowTest : public ::testing::Test
{
protected:
    void TearDown() override { discardWindows(); }
};

} // namespace

TEST_F(SettingsWindowTest, SetStoresTheFolderAndOpensTheGradeFileFromThere)
{
    // Place picks the expected folder: the program folder whatever is typed, the typed folder with
    // a closing separator, or "/" when the text is empty.
    enum class Place { ProgramFolder, Other, Empty, Root };
    const struct
    {
        const char *name;
        int option;
        const char *typed; // %1: the folder of the case
        Place place;
        platform::MsgAnswer answer;
        bool gradeFileThere;
        bool stored;
    } cases[] = {
        {"program folder, whatever is typed", 0, "  /somewhere/else  ", Place::ProgramFolder, platform::MsgAnswer::Yes,
         true, true},
        {"typed folder with blanks", 1, "  %1  ", Place::Other, platform::MsgAnswer::Yes, true, true},
        {"empty text", 1, "", Place::Root, platform::MsgAnswer::Yes, false, true},
        {"folder without grade file", 1, "%1", Place::Empty, platform::MsgAnswer::Yes, false, true},
        {"No at the question", 1, "%1", Place::Other, platform::MsgAnswer::No, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TestProgramFolder folder;
        folder.openDatabasesAsAtStartUp();
        QTemporaryDir other;
        QTemporaryDir empty;
        // Only other gets a copy of the grade file, so Other cases find seiseki.dat and Empty
        // cases do not. The Root case ends in "/", which the table also counts as having no grade
        // file.
        QFile::copy(folder.gradeDbPath(), other.filePath(QStringLiteral("seiseki.dat")));
        const QString caseFolder = c.place == Place::Empty ? empty.path() : other.path();
        // Example: with option 1, typed "  /tmp/abc  " is expected as "/tmp/abc/" and the grade
        // path as "/tmp/abc/seiseki.dat". The program folder path is joined straight to the file
        // name, so it already carries its separator.
        const QString expectedFolder = c.place == Place::ProgramFolder ? folder.path()
                                       : c.place == Place::Root        ? QStringLiteral("/")
                                                                       : caseFolder + QLatin1Char('/');
        // Kept so a database reopened by the click can be told apart from the one opened at
        // start-up.
        engine::Database *gradeDbBefore = common::appState().GradeDb.get();
        platform::MessageBox::Recorder boxes;
        boxes.queueAnswer(c.answer);

        auto *settings = new shell::FrmInit;
        settings->show();
        // A fresh folder stores option 0 with an empty pathname, as the not-stored expectations
        // below show, yet the box shows the program folder.
        EXPECT_TRUE(option(settings, 0)->isChecked()) << "as stored: the program folder";
        EXPECT_EQ(folderBox(settings)->text(), folder.path());
        option(settings, c.option)->setChecked(true);
        // %1 becomes the case folder. The first case's text has no %1 and is ignored because
        // option 0 is chosen.
        folderBox(settings)->setText(QString::fromUtf8(c.typed).replace(QLatin1String("%1"), caseFolder));
        clickButton(settings, QStringLiteral("Cmd1"));

        // The boxes come in this order: the question, then the missing-grade-file box when the new
        // folder has no file, then the completion box. After No, only the question appears.
        std::vector<std::string> expected = {questionLine()};
        if (c.stored && !c.gradeFileThere)
            expected.push_back(gradeFileMissingLine());
        if (c.stored)
            expected.push_back(doneLine());
        EXPECT_EQ(boxLines(boxes), expected);
        const StoredRow row = storedRow();
        EXPECT_EQ(row.pathflag, c.stored ? c.option : 0);
        EXPECT_EQ(row.pathname, c.stored ? expectedFolder : QString());
        // The grade path follows the stored folder even when no file is there; only No keeps the
        // start-up path.
        EXPECT_EQ(common::appState().GradeDbPath,
                  c.stored ? expectedFolder + QStringLiteral("seiseki.dat") : folder.gradeDbPath());
        // Only a stored folder that holds the file replaces the database object. A missing file or
        // a No keeps the old object.
        if (c.stored && c.gradeFileThere) {
            ASSERT_NE(common::appState().GradeDb, nullptr);
            EXPECT_NE(common::appState().GradeDb.get(), gradeDbBefore);
            EXPECT_EQ(common::appState().GradeDb->path(), expectedFolder + QStringLiteral("seiseki.dat"));
        } else {
            EXPECT_EQ(common::appState().GradeDb.get(), gradeDbBefore) << "the grade database opened before stays";
        }
        EXPECT_EQ(loadedWindow(QStringLiteral("FrmInit")) != nullptr, !c.stored);

        if (c.stored && c.option == 1) {
            // Opened again, the window shows the stored folder with its closing separator.
            auto *again = new shell::FrmInit;
            EXPECT_TRUE(option(again, 1)->isChecked());
            EXPECT_EQ(folderBox(again)->text(), expectedFolder);
        }
        // Discarded per case so that the next case's loadedWindow checks see only its own windows.
        discardWindows();
    }
}

TEST_F(SettingsWindowTest, UnreadableSettingsRowIsToldAndSetStaysOpenAfterItsError)
{
    TestProgramFolder folder;
    folder.openDatabasesAsAtStartUp();
    // With the question database dropped, the settings row cannot be read. The window reports this
    // once as it loads, and once more when Cmd1 tries to store after the question.
    common::appState().QuestionDb.reset();
    const QString gradeDbPathBefore = common::appState().GradeDbPath;
    platform::MessageBox::Recorder boxes;

    auto *settings = new shell::FrmInit;
    settings->show();
    EXPECT_TRUE(option(settings, 0)->isChecked());
    clickButton(settings, QStringLiteral("Cmd1"));

    const std::string notOpen = errorLine(QStringLiteral("データベースが開かれていません。"));
    EXPECT_EQ(boxLines(boxes), (std::vector<std::string>{notOpen, questionLine(), notOpen}));
    EXPECT_NE(loadedWindow(QStringLiteral("FrmInit")), nullptr) << "the window stays open";
    EXPECT_EQ(common::appState().GradeDbPath, gradeDbPathBefore);

    clickButton(settings, QStringLiteral("Command2"));
    EXPECT_EQ(loadedWindow(QStringLiteral("FrmInit")), nullptr) << "ｷｬﾝｾﾙ closes it";
    // Command2 closes the window without another box, so the count stays at three.
    EXPECT_EQ(boxes.requests().size(), 3);
}

TEST_F(SettingsWindowTest, AGradeFileThatIsNoDatabaseIsToldAndWhatWasStoredStays)
{
    TestProgramFolder folder;
    folder.openDatabasesAsAtStartUp();
    QTemporaryDir other;
    // A file with the grade file's name that is not a database: 4096 bytes of 'x'.
    QFile notADatabase(other.filePath(QStringLiteral("seiseki.dat")));
    ASSERT_TRUE(notADatabase.open(QIODevice::WriteOnly));
    notADatabase.write(QByteArray(4096, 'x'));
    notADatabase.close();
    engine::Database *gradeDbBefore = common::appState().GradeDb.get();
    platform::MessageBox::Recorder boxes;

    auto *settings = new shell::FrmInit;
    settings->show();
    option(settings, 1)->setChecked(true);
    folderBox(settings)->setText(other.path());
    clickButton(settings, QStringLiteral("Cmd1"));

    ASSERT_EQ(boxes.requests().size(), 2);
    EXPECT_EQ(boxLines(boxes)[0], questionLine());
    EXPECT_EQ(boxes.requests()[1].icon, platform::MsgIcon::None) << "the engine's own text, no completion";
    EXPECT_NE(loadedWindow(QStringLiteral("FrmInit")), nullptr) << "the window stays open";
    // The row and the grade path were written before the open failed, so they hold the new folder
    // while the old database object stays.
    const StoredRow row = storedRow();
    EXPECT_EQ(row.pathflag, 1);
    EXPECT_EQ(row.pathname, other.path() + QLatin1Char('/'));
    EXPECT_EQ(common::appState().GradeDbPath, other.filePath(QStringLiteral("seiseki.dat")));
    EXPECT_EQ(common::appState().GradeDb.get(), gradeDbBefore);
}
