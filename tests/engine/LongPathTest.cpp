// Database files under paths longer than SQLite's own file layer takes (512 bytes), up to the
// longest the system takes: opened, written in transactions, shared and compacted.
#include "engine/Database.h"
#include "engine/EngineTestSupport.h"
#include "support/GradeFileFixture.h"
#include "support/LongFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <climits>

namespace {

// Its length sets the folder length in the longest case.
const QString kGradeFile = QStringLiteral("seiseki.dat");

} // namespace

TEST(LongPaths, AFileUnderAnyPathTheSystemTakesIsWrittenSharedAndCompacted)
{
    // PATH_MAX - 1 - 11 leaves room for the file name and the closing NUL; with a PATH_MAX of 4096
    // the folder takes 4084 bytes and the full path 4095, the most allowed.
    const struct
    {
        const char *what;
        int folderBytes;
    } cases[] = {
        {"just over 512 bytes", 520},
        {"nearly 1000 bytes", 990},
        {"the longest path the system takes", PATH_MAX - 1 - int(kGradeFile.size())},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TestProgramFolder program;
        const QString folder = makeFolderOfLength(program.path(), c.folderBytes);
        const QString gradeFile = folder + kGradeFile;
        ASSERT_TRUE(QFile::copy(program.gradeDbPath(), gradeFile));
        {
            auto db = engine::Database::open(gradeFile);
            auto other = engine::Database::open(gradeFile); // a second connection, as a window has
            appendGrades(*db, {{21, 1, 1, 1, QStringLiteral("山田"), 80}, {21, 1, 1, 2, QStringLiteral("佐藤"), 90}});
            EXPECT_EQ(countGrades(*other, 21), 2);
            db->beginTransaction();
            appendGrade(*db, {22, 1, 1, 3, QStringLiteral("鈴木"), 70});
            db->rollback();
            // After the rollback the second connection sees no ProNo 22 record.
            EXPECT_EQ(countGrades(*other, 22), 0);
        }
        const QString copy = folder + QStringLiteral("s_bak.mdb");
        engine::compactDatabase(gradeFile, copy);
        auto compacted = engine::Database::open(copy);
        EXPECT_EQ(countGrades(*compacted, 21), 2);
        // Closed before the folder is listed, so exactly the two files must be there.
        compacted->close();
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), (QStringList{QStringLiteral("s_bak.mdb"), kGradeFile}))
            << "no journal left behind";
    }
}

TEST(LongPaths, APathLongerThanTheSystemTakesNamesNoFile)
{
    TestProgramFolder program;
    const QString tooLong = program.path() + QStringLiteral("成績/").repeated(PATH_MAX / 7 + 1) + kGradeFile;
    ASSERT_GT(QFile::encodeName(tooLong).size(), PATH_MAX);
    // The path is refused as FileNotFound, and no file is created.
    EXPECT_ENGINE_ERROR(engine::Database::open(tooLong), engine::ErrorNo::FileNotFound);
}
