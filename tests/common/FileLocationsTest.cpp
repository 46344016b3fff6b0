/*
 * Tests where the program looks for its files and how it opens the grade file. Each test builds a
 * TestProgramFolder first, which supplies the program folder and the default grade file path. The
 * path cases run formGradeDbPath and read the result back from GradeDbPath. The opening test
 * records message boxes instead of showing them.
 */
#include "common/AppState.h"
#include "common/FileLocations.h"
#include "platform/MessageBox.h"
#include "support/TestProgramFolder.h"

#include <gtest/gtest.h>

TEST(FileLocations, ProgramFolderEndsInOneSeparator)
{
    TestProgramFolder folder;
    EXPECT_TRUE(common::GetAppPath().endsWith(QLatin1Char('/')));
    // The folder ends in exactly one separator, never a doubled one.
    EXPECT_FALSE(common::GetAppPath().endsWith(QLatin1String("//")));
    // The root is a special case, because a separator added to it would make "//".
    common::setAppPath(QStringLiteral("/"));
    EXPECT_EQ(common::GetAppPath(), QStringLiteral("/")) << "the root already ends in the separator";
}

TEST(FileLocations, FolderRuleFormsTheGradeFilePath)
{
    TestProgramFolder folder;
    // A fixed file name makes every expected path below predictable.
    common::appState().GradeFileName = QStringLiteral("seiseki.dat");
    const struct
    {
        const char *folderText;
        short pathflag;
        QString expected;
    } cases[] = {
        {"/srv/data", 1, QStringLiteral("/srv/data/seiseki.dat")},
        {"  /srv/data/  ", 1, QStringLiteral("/srv/data/seiseki.dat")},
        {"\xe3\x80\x80/srv/data/", 1, QStringLiteral("/srv/data/seiseki.dat")},
        {"", 1, QStringLiteral("/seiseki.dat")}, // an empty folder text is the root
        {"/srv/data", 0, folder.gradeDbPath()},
        {"/srv/data", 2, folder.gradeDbPath()},
        {"/srv/data", -1, folder.gradeDbPath()},
    };
    // Only pathflag 1 uses the folder text. Flags 0, 2 and -1 all fall back to the fixture's
    // default grade path.
    for (const auto &c : cases) {
        common::formGradeDbPath(QString::fromUtf8(c.folderText), c.pathflag);
        EXPECT_EQ(common::appState().GradeDbPath, c.expected) << c.folderText << " " << c.pathflag;
    }
}

TEST(FileLocations, MissingGradeFileIsToldAndTheOpenDatabaseStays)
{
    TestProgramFolder folder;
    folder.openDatabasesAsAtStartUp();
    engine::Database *before = common::appState().GradeDb.get();
    ASSERT_NE(before, nullptr);

    platform::MessageBox::Recorder boxes;
    // A folder that does not exist and an empty path each fail with one box.
    for (const QString &path : {folder.file(QStringLiteral("none/seiseki.dat")), QString()}) {
        common::appState().GradeDbPath = path;
        common::openGradeDb();
    }
    // Neither failure replaces or closes the database that was already open.
    EXPECT_EQ(common::appState().GradeDb.get(), before);
    ASSERT_EQ(boxes.requests().size(), 2);
    EXPECT_EQ(boxes.requests()[0].text, QStringLiteral("成績ファイルが見つかりません。\r\n初期設定をして下さい！"));
    EXPECT_EQ(boxes.requests()[0].title, QStringLiteral("エラーメッセージ"));
    EXPECT_EQ(boxes.requests()[0].icon, platform::MsgIcon::Exclamation);
    EXPECT_EQ(boxes.requests()[0].buttons, platform::MsgButtons::Ok);

    common::appState().GradeDbPath = folder.gradeDbPath();
    common::openGradeDb();
    EXPECT_NE(common::appState().GradeDb.get(), nullptr);
    EXPECT_TRUE(common::appState().GradeDb->isOpen());
    // A real path opens the file without adding a third box.
    EXPECT_EQ(boxes.requests().size(), 2);
}
