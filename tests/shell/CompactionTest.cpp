// CompactSeiseki: the grade file compacted in place, every record kept, the grade database open
// again at once; and at no moment, whichever step fails, a grade file missing under its name.

#include "common/AppState.h"
#include "common/FileLocations.h"
#include "common/GradeCompaction.h"
#include "engine/Database.h"
#include "engine/EngineError.h"
#include "support/BoxLines.h"
#include "support/GradeFileFixture.h"
#include "support/PeerProcess.h"
#include "support/ProgressWatch.h"
#include "support/SqlFile.h"
#include "support/SmallDisk.h"
#include "support/TestProgramFolder.h"
#include "support/UnwritableFile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <memory>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

constexpr int kRecords = 40;

std::string questionLine()
{
    return boxLine(QStringLiteral("成績データファイルを最適化します。\r\nよろしいですか？"), QStringLiteral("確認ウィンドウ"),
                   platform::MsgIcon::Question, platform::MsgButtons::YesNo);
}

std::string doneLine()
{
    return boxLine(QStringLiteral("最適化が完了しました。"), QStringLiteral("確認メッセージ"), platform::MsgIcon::Information);
}

// Records in the grade file under its name, read through a connection of its own; -1 when no
// grade file stands there.
int recordsInFile(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return -1;
    auto db = engine::Database::open(path);
    auto records = db->openRecordset(QStringLiteral("T_成績記録"));
    return records.recordCount();
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// What a compaction made for itself in the grade file's folder and left there.
QStringList leftBeside(const QString &gradeFile)
{
    const QFileInfo file(gradeFile);
    return QDir(file.absolutePath())
        .entryList({QLatin1Char('.') + file.fileName() + QStringLiteral(".new-*"), file.fileName() + QStringLiteral(".new")},
                   QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

class CompactionTest : public ::testing::Test
{
protected:
    void SetUp() override { startAfresh(); }
    void TearDown() override { common::setCompactionStepHookForTesting(nullptr); }

    // The grade file holds kRecords records and the free pages of as many deleted ones; the
    // grade database is open on it; no step hook.
    void startAfresh()
    {
        common::setCompactionStepHookForTesting(nullptr);
        common::appState().setGradeDb(nullptr);
        QString sql = QStringLiteral("DELETE FROM T_成績記録;");
        for (int i = 0; i < kRecords * 2; ++i)
            sql += QStringLiteral("INSERT INTO T_成績記録 (ProNo, 年, 組, 番, 氏名, 得点) VALUES (%1, 1, 2, %2, '%3', 70);")
                       .arg(21 + i % 5)
                       .arg(i)
                       .arg(QString(200, QChar(0x3042 + i % 40)));
        // Half of them deleted again: free pages that compaction gives back.
        sql += QStringLiteral("DELETE FROM T_成績記録 WHERE 番 >= %1;").arg(kRecords);
        runSql(folder.gradeDbPath(), sql);
        folder.openDatabasesAsAtStartUp();
        boxes.clear();
    }

    QString copyPath() const { return folder.file(QStringLiteral("s_bak.mdb")); }

    TestProgramFolder folder;
    platform::MessageBox::Recorder boxes;
};

} // namespace

TEST_F(CompactionTest, KeepsEveryRecordAndTheGradeDatabaseCanBeWrittenAtOnce)
{
    QFile::setPermissions(folder.gradeDbPath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
    // A copy left by an earlier run that broke off.
    QFile stale(copyPath());
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("left over");
    stale.close();
    const qint64 sizeBefore = QFileInfo(folder.gradeDbPath()).size();

    common::CompactSeiseki();

    EXPECT_EQ(boxLines(boxes), (std::vector<std::string>{questionLine(), doneLine()}));
    EXPECT_EQ(recordsInFile(folder.gradeDbPath()), kRecords);
    EXPECT_LT(QFileInfo(folder.gradeDbPath()).size(), sizeBefore) << "the free pages are gone";
    EXPECT_EQ(QFileInfo(folder.gradeDbPath()).permissions() & (QFile::ReadGroup | QFile::WriteGroup),
              QFile::ReadGroup | QFile::WriteGroup)
        << "a shared grade file keeps its rights";
    EXPECT_FALSE(QFileInfo::exists(copyPath()));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), 3)
        << "nothing left beside the three files of the program folder";
    EXPECT_EQ(leftBeside(folder.gradeDbPath()), QStringList());
    ASSERT_NE(common::appState().GradeDb, nullptr);
    appendGrade(common::appState().gradeDb(), {23, 2, 1, 5, QStringLiteral("佐藤"), 90});
    EXPECT_EQ(countGrades(common::appState().gradeDb(), 23), kRecords / 5 + 1);
}

// The wait cursor shows from the first step on, and a compaction that takes long says so in a
// window; both are gone at its end.
TEST_F(CompactionTest, ShowsTheWaitCursorAtOnceAndItsWindowWhileItWorks)
{
    runSql(folder.gradeDbPath(),
           QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                          "INSERT INTO T_成績記録 (ProNo, 年, 組, 番, 氏名, 得点) SELECT 21, 1, 1, i, '生徒' || i, i % 101 FROM n;"));
    QList<Qt::CursorShape> cursors;
    common::setCompactionStepHookForTesting([&cursors](common::CompactionStep) {
        const QCursor *cursor = QApplication::overrideCursor();
        cursors.append(cursor ? cursor->shape() : Qt::ArrowCursor);
    });
    ProgressWatch watch;

    common::CompactSeiseki();

    EXPECT_EQ(boxLines(boxes), (std::vector<std::string>{questionLine(), doneLine()}));
    ASSERT_FALSE(cursors.isEmpty());
    EXPECT_EQ(cursors, QList<Qt::CursorShape>(cursors.size(), Qt::WaitCursor)) << "at every step, from the first";
    EXPECT_EQ(watch.texts().mid(0, 1), QStringList{QStringLiteral("成績データを最適化しています。")});
    EXPECT_FALSE(ProgressWatch::windowShown());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(recordsInFile(folder.gradeDbPath()), kRecords + 2000);
}

TEST_F(CompactionTest, AGradeFileInAnotherFolderIsCompactedThroughTheProgramFolder)
{
    QTemporaryDir other;
    const QString gradeFile = other.filePath(QStringLiteral("seiseki.dat"));
    ASSERT_TRUE(QFile::copy(folder.gradeDbPath(), gradeFile));
    common::formGradeDbPath(other.path(), 1);
    common::openGradeDb();
    QFile::remove(folder.gradeDbPath());
    bool copyInProgramFolder = false;
    common::setCompactionStepHookForTesting([&](common::CompactionStep step) {
        if (step == common::CompactionStep::WriteBeside)
            copyInProgramFolder = QFileInfo::exists(copyPath());
    });

    common::CompactSeiseki();

    EXPECT_EQ(boxLines(boxes), (std::vector<std::string>{questionLine(), doneLine()}));
    EXPECT_TRUE(copyInProgramFolder);
    EXPECT_EQ(recordsInFile(gradeFile), kRecords);
    EXPECT_EQ(common::appState().GradeDb->path(), gradeFile);
    EXPECT_FALSE(QFileInfo::exists(folder.gradeDbPath()));
    EXPECT_EQ(QDir(other.path()).entryList(QDir::Files).size(), 1);
}

// A grade file on another file system than "s_bak.mdb": the compacted copy is copied back onto
// the grade file's disk, takes its place there, and nothing is left beside it.
TEST_F(CompactionTest, AGradeFileOnAnotherDiskIsCompactedByACopyBackOntoIt)
{
    QTemporaryDir mountPoint;
    SmallDisk disk(mountPoint.filePath(QStringLiteral("disk")), 16 << 20);
    if (!disk.made())
        GTEST_SKIP() << disk.why().toStdString();
    const QString gradeFile = mountPoint.filePath(QStringLiteral("disk/seiseki.dat"));
    ASSERT_TRUE(QFile::copy(folder.gradeDbPath(), gradeFile));
    common::formGradeDbPath(mountPoint.filePath(QStringLiteral("disk")), 1);
    common::openGradeDb();
    const qint64 sizeBefore = QFileInfo(gradeFile).size();

    common::CompactSeiseki();

    EXPECT_EQ(boxLines(boxes), (std::vector<std::string>{questionLine(), doneLine()}));
    EXPECT_EQ(recordsInFile(gradeFile), kRecords);
    EXPECT_LT(QFileInfo(gradeFile).size(), sizeBefore);
    EXPECT_EQ(leftBeside(gradeFile), QStringList());
    EXPECT_FALSE(QFileInfo::exists(copyPath()));
    common::appState().setGradeDb(nullptr);
}

TEST_F(CompactionTest, NoChangesNothingAndWithoutGradeDatabaseNoFileIsTouched)
{
    const QByteArray before = contentOf(folder.gradeDbPath());
    boxes.queueAnswer(platform::MsgAnswer::No);
    common::CompactSeiseki();
    EXPECT_EQ(boxLines(boxes), std::vector<std::string>{questionLine()});
    EXPECT_TRUE(common::appState().GradeDb->isOpen());
    EXPECT_EQ(contentOf(folder.gradeDbPath()), before);

    boxes.clear();
    common::appState().setGradeDb(nullptr);
    common::CompactSeiseki();
    EXPECT_EQ(boxLines(boxes),
              (std::vector<std::string>{questionLine(), errorLine(QStringLiteral("データベースが開かれていません。"))}));
    EXPECT_EQ(contentOf(folder.gradeDbPath()), before);
    EXPECT_FALSE(QFileInfo::exists(copyPath()));
}

TEST_F(CompactionTest, TheGradeFileStandsWithEveryRecordBeforeEachStep)
{
    std::vector<common::CompactionStep> seen;
    common::setCompactionStepHookForTesting([&](common::CompactionStep step) {
        seen.push_back(step);
        EXPECT_EQ(recordsInFile(folder.gradeDbPath()), kRecords) << int(step);
    });
    common::CompactSeiseki();
    EXPECT_EQ(seen.size(), 7u);
    EXPECT_EQ(recordsInFile(folder.gradeDbPath()), kRecords);
}

TEST_F(CompactionTest, AFailureAtAnyStepLeavesTheGradeFileWithEveryRecord)
{
    const common::CompactionStep steps[] = {
        common::CompactionStep::CloseGradeDb,     common::CompactionStep::DeleteOldCopy, common::CompactionStep::CompactIntoCopy,
        common::CompactionStep::WriteBeside,      common::CompactionStep::ReplaceGradeFile, common::CompactionStep::DeleteCopy,
        common::CompactionStep::ReopenGradeDb,
    };
    const engine::EngineError failure(3000, QStringLiteral("ディスクに書き込めません。"));
    for (common::CompactionStep failing : steps) {
        SCOPED_TRACE(int(failing));
        startAfresh();
        common::setCompactionStepHookForTesting([&](common::CompactionStep step) {
            if (step == failing)
                throw failure;
        });
        common::CompactSeiseki();
        EXPECT_EQ(boxLines(boxes), (std::vector<std::string>{questionLine(), errorLine(failure.text())}));
        EXPECT_EQ(recordsInFile(folder.gradeDbPath()), kRecords);
        EXPECT_EQ(leftBeside(folder.gradeDbPath()), QStringList());
        EXPECT_EQ(common::appState().GradeDb != nullptr, failing == common::CompactionStep::CloseGradeDb)
            << "closed for the rest of the run once the compaction has begun";
    }
}

TEST_F(CompactionTest, RealFileFailuresAreReportedAndTheGradeFileStays)
{
    const QString copy = copyPath();
    auto blockWithFolder = [](const QString &path) { QDir().mkpath(path + QStringLiteral("/inside")); };
    const struct
    {
        const char *name;
        std::function<void()> before;
        std::function<void(common::CompactionStep)> during;
        QString named; // the file the failure text names
    } cases[] = {
        {"a folder named s_bak.mdb", [&] { blockWithFolder(copy); }, nullptr, copy},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        startAfresh();
        if (c.before)
            c.before();
        common::setCompactionStepHookForTesting(c.during);
        common::CompactSeiseki();
        ASSERT_EQ(boxes.requests().size(), 2);
        EXPECT_EQ(boxes.requests()[1].icon, platform::MsgIcon::None);
        EXPECT_TRUE(boxes.requests()[1].text.contains(c.named)) << boxes.requests()[1].text.toStdString();
        EXPECT_EQ(recordsInFile(folder.gradeDbPath()), kRecords);
        QDir(copy).removeRecursively();
    }
}

// Folders of other users, or of this user, named as a new grade file or as this program's own
// folders for it are no obstacle and are left as they are; such a folder of this user holding
// nothing but a file under the grade file's name (left by a copy killed while compacting) is
// cleared away.
TEST_F(CompactionTest, FoldersNamedAsTheNewGradeFileAreLeftAloneOrClearedWhenLeftOver)
{
    const QString beside = folder.gradeDbPath() + QStringLiteral(".new");
    const QString holding = folder.file(QStringLiteral(".seiseki.dat.new-user01"));
    const QString leftOver = folder.file(QStringLiteral(".seiseki.dat.new-Ab12Cd"));
    for (const QString &path : {beside, holding, leftOver})
        ASSERT_TRUE(QDir().mkpath(path));
    for (const QString &path : {beside + QStringLiteral("/inside"), holding + QStringLiteral("/seiseki.dat"),
                                holding + QStringLiteral("/notes.txt"), leftOver + QStringLiteral("/seiseki.dat")}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the user's own\n");
    }
    for (const QString &path : {holding, leftOver})
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0700), 0);

    common::CompactSeiseki();

    EXPECT_EQ(boxLines(boxes), (std::vector<std::string>{questionLine(), doneLine()}));
    EXPECT_EQ(recordsInFile(folder.gradeDbPath()), kRecords);
    EXPECT_EQ(leftBeside(folder.gradeDbPath()), (QStringList{QStringLiteral(".seiseki.dat.new-user01"), QStringLiteral("seiseki.dat.new")}));
    for (const QString &path : {beside + QStringLiteral("/inside"), holding + QStringLiteral("/seiseki.dat"),
                                holding + QStringLiteral("/notes.txt")})
        EXPECT_EQ(contentOf(path), QByteArray("the user's own\n")) << path.toStdString();
}

// The refusal names the grade file under its own name, also when the file open here is the one a
// compaction of this copy put in its place.
TEST_F(CompactionTest, AGradeFileAnotherCopyHasOpenIsLeftAsItWasAndStaysOpenHere)
{
    const struct
    {
        const char *label;
        bool anotherProcess;
        bool compactedBefore; // the grade file is a compacted one, open here since
    } cases[] = {{"another copy in another process", true, false},
                 {"another database of this process", false, false},
                 {"another copy in another process, after a compaction here", true, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        startAfresh();
        if (c.compactedBefore) {
            common::CompactSeiseki();
            ASSERT_EQ(boxLines(boxes), (std::vector<std::string>{questionLine(), doneLine()}));
            boxes.clear();
        }
        std::unique_ptr<PeerProcess> peer;
        std::unique_ptr<engine::Database> inThisProcess;
        if (c.anotherProcess) {
            peer = std::make_unique<PeerProcess>(QStringList{QStringLiteral("hold-open"), folder.gradeDbPath()});
            ASSERT_TRUE(peer->waitReady());
        } else {
            inThisProcess = engine::Database::open(folder.gradeDbPath());
        }
        const QByteArray before = contentOf(folder.gradeDbPath());

        common::CompactSeiseki();

        ASSERT_EQ(boxes.requests().size(), 2);
        EXPECT_EQ(boxes.requests()[1].text,
                  engine::EngineError::of(engine::ErrorNo::InUseByOthers, folder.gradeDbPath()).text());
        EXPECT_EQ(boxes.requests()[1].icon, platform::MsgIcon::None);
        EXPECT_EQ(contentOf(folder.gradeDbPath()), before);
        EXPECT_FALSE(QFileInfo::exists(copyPath()));
        // This copy's grade database stays open, and it goes on saving beside the other copy.
        ASSERT_NE(common::appState().GradeDb, nullptr);
        appendGrade(common::appState().gradeDb(), {23, 2, 1, 5, QStringLiteral("佐藤"), 90});
        if (inThisProcess)
            appendGrade(*inThisProcess, {23, 2, 1, 6, QStringLiteral("鈴木"), 80});
        EXPECT_EQ(recordsInFile(folder.gradeDbPath()), kRecords + (c.anotherProcess ? 1 : 2));
    }
}

// Whether the grade file lies in the program folder, in a folder a group shares, or behind a
// symbolic link, the compacted file takes its place: the link stays a link to the shared file,
// and the file keeps its owner, group and rights, so that everyone who could save before still
// can. (The owner and group are another user's where the test runs as root, else the test
// user's own.)
TEST_F(CompactionTest, TheGradeFileKeepsItsPlaceOwnerGroupAndRights)
{
    const bool root = ::geteuid() == 0;
    const uid_t owner = root ? 4321 : ::getuid();
    const gid_t group = root ? 4322 : ::getgid();
    const mode_t rights = 0660;
    QTemporaryDir shared;
    ::chmod(QFile::encodeName(shared.path()).constData(), 02775); // new files take the folder's group
    const QString sharedFile = shared.filePath(QStringLiteral("seiseki.dat"));
    const struct
    {
        const char *label;
        std::function<QString()> arrange; // gives the file that holds the records
    } cases[] = {
        {"in the program folder", [&] { return folder.gradeDbPath(); }},
        {"in a folder a group shares",
         [&] {
             QFile::remove(sharedFile);
             QFile::copy(folder.gradeDbPath(), sharedFile);
             common::formGradeDbPath(shared.path(), 1);
             common::openGradeDb();
             return sharedFile;
         }},
        {"behind a symbolic link in the program folder",
         [&] {
             common::appState().setGradeDb(nullptr);
             QFile::remove(sharedFile);
             QFile::rename(folder.gradeDbPath(), sharedFile);
             QFile::link(sharedFile, folder.gradeDbPath());
             common::openGradeDb();
             return sharedFile;
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        startAfresh();
        const QString file = c.arrange();
        const QByteArray name = QFile::encodeName(file);
        ASSERT_EQ(::chown(name.constData(), owner, group), 0);
        ASSERT_EQ(::chmod(name.constData(), rights), 0);
        const bool link = QFileInfo(common::appState().GradeDbPath).isSymLink();
        boxes.clear();

        common::CompactSeiseki();

        EXPECT_EQ(boxLines(boxes), (std::vector<std::string>{questionLine(), doneLine()}));
        EXPECT_EQ(QFileInfo(common::appState().GradeDbPath).isSymLink(), link);
        struct stat after = {};
        ASSERT_EQ(::stat(name.constData(), &after), 0);
        EXPECT_EQ(after.st_uid, owner);
        EXPECT_EQ(after.st_gid, group);
        EXPECT_EQ(after.st_mode & 07777, rights);
        EXPECT_EQ(recordsInFile(file), kRecords);
        // Saving after the compaction goes into the one grade file that everyone shares.
        appendGrade(common::appState().gradeDb(), {23, 2, 1, 5, QStringLiteral("佐藤"), 90});
        EXPECT_EQ(recordsInFile(file), kRecords + 1);
        EXPECT_EQ(QDir(shared.path()).entryList(QDir::Files).size(), file == sharedFile ? 1 : 0);
        common::appState().setGradeDb(nullptr);
        QFile::remove(folder.gradeDbPath());
        QFile::copy(TestProgramFolder::builtFile(QStringLiteral("seiseki.dat")), folder.gradeDbPath());
        QFile::setPermissions(folder.gradeDbPath(), QFile::ReadOwner | QFile::WriteOwner);
    }
}

// Two copies of the program, run from one program folder and started together, compact the
// grade file they both have open: each is refused and keeps its grade database open, and
// neither takes the other's "s_bak.mdb" away.
TEST_F(CompactionTest, TwoCopiesCompactingAtOnceAreRefusedAndGoOnSaving)
{
    common::appState().setGradeDb(nullptr);
    const QStringList arguments{QStringLiteral("compact"), folder.path(), QStringLiteral("3")};
    PeerProcess first(arguments);
    PeerProcess second(arguments);
    ASSERT_TRUE(first.waitReady()) << first.errors().toStdString();
    ASSERT_TRUE(second.waitReady()) << second.errors().toStdString();
    first.go();
    second.go();
    const QString question = QStringLiteral("box: 成績データファイルを最適化します。\\r\\nよろしいですか？");
    const QString refused = QStringLiteral("box: ")
                            + engine::EngineError::of(engine::ErrorNo::InUseByOthers, folder.gradeDbPath()).text();
    for (PeerProcess *copy : {&first, &second}) {
        ASSERT_TRUE(copy->finish());
        QStringList expected;
        for (int run = 0; run < 3; ++run)
            expected << question << refused;
        expected << QStringLiteral("done");
        EXPECT_EQ(copy->lines().join(QLatin1Char('\n')), expected.join(QLatin1Char('\n')));
    }
    EXPECT_EQ(recordsInFile(folder.gradeDbPath()), kRecords + 2);
    EXPECT_FALSE(QFileInfo::exists(copyPath()));
}

// Two copies run from one program folder, each on a grade file of its own (one copy's settings
// changed while the other ran), both compact through "s_bak.mdb": while one compacts, the
// other's compaction is refused, says so and changes nothing, and its grade database stays open.
TEST_F(CompactionTest, ACompactionOfAnotherGradeFileIsRefusedWhileOneUsesTheCopy)
{
    QTemporaryDir otherFolder;
    const QString otherFile = otherFolder.filePath(QStringLiteral("seiseki.dat"));
    const QString refused = QStringLiteral("box: ")
                            + engine::EngineError::of(engine::ErrorNo::InExclusiveUse, copyPath()).text();
    const QString question = QStringLiteral("box: 成績データファイルを最適化します。\\r\\nよろしいですか？");
    const common::CompactionStep whileTheCopyIsHeld[] = {common::CompactionStep::DeleteOldCopy, common::CompactionStep::CompactIntoCopy,
                                                 common::CompactionStep::WriteBeside, common::CompactionStep::ReplaceGradeFile,
                                                 common::CompactionStep::DeleteCopy};
    for (common::CompactionStep step : whileTheCopyIsHeld) {
        SCOPED_TRACE(int(step));
        startAfresh();
        QFile::remove(otherFile);
        ASSERT_TRUE(QFile::copy(folder.gradeDbPath(), otherFile));
        QByteArray copyDuring;
        QStringList otherSaid;
        common::setCompactionStepHookForTesting([&](common::CompactionStep now) {
            if (now != step)
                return;
            copyDuring = contentOf(copyPath());
            PeerProcess other({QStringLiteral("compact"), folder.path(), QStringLiteral("1"), otherFolder.path()});
            ASSERT_TRUE(other.waitReady()) << other.errors().toStdString();
            other.go();
            ASSERT_TRUE(other.finish());
            otherSaid = other.lines();
            EXPECT_EQ(contentOf(copyPath()), copyDuring) << "this copy's s_bak.mdb is left alone";
        });

        common::CompactSeiseki();

        EXPECT_EQ(otherSaid, (QStringList{question, refused, QStringLiteral("done")}))
            << "refused, and the other copy goes on saving";
        EXPECT_EQ(boxLines(boxes), (std::vector<std::string>{questionLine(), doneLine()}));
        EXPECT_EQ(recordsInFile(folder.gradeDbPath()), kRecords);
        EXPECT_EQ(recordsInFile(otherFile), kRecords + 1);
        EXPECT_FALSE(QFileInfo::exists(copyPath()));
    }
}

// A copy killed at any moment of its compaction leaves the grade file under its name with every
// record, and the next compaction clears away what the killed one left.
TEST_F(CompactionTest, ACopyKilledWhileCompactingLeavesTheGradeFileWhole)
{
    common::appState().setGradeDb(nullptr);
    const QString question = QStringLiteral("box: 成績データファイルを最適化します。\\r\\nよろしいですか？");
    killAtRandomMoments({QStringLiteral("compact"), folder.path(), QStringLiteral("0")}, 6, 150,
                        [&](const QStringList &printed) {
                            for (const QString &line : printed)
                                EXPECT_TRUE(line == question || line == QStringLiteral("box: 最適化が完了しました。"))
                                    << line.toStdString();
                            EXPECT_EQ(recordsInFile(folder.gradeDbPath()), kRecords);
                        });
    common::openGradeDb();
    common::CompactSeiseki();
    EXPECT_EQ(boxLines(boxes), (std::vector<std::string>{questionLine(), doneLine()}));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), 3)
        << "nothing left of the killed compactions";
    EXPECT_EQ(leftBeside(folder.gradeDbPath()), QStringList()) << "nor of the folders they wrote the new grade file into";
    EXPECT_EQ(recordsInFile(folder.gradeDbPath()), kRecords);
}

// Whatever stands under the name "s_bak.mdb" in the program folder, the compaction never writes
// through it: a link (to the grade file, here or in another folder, to another file of the user,
// or to nothing), a second name of the grade file, a pipe or a device loses the name and the
// compaction works on a new ordinary file of its own; a folder is refused with a message that
// names it. The grade file keeps every record, every other file stays byte for byte, and
// nothing is made where a link led.
TEST_F(CompactionTest, WhateverStandsUnderTheCopysNameNoFileIsWrittenThroughIt)
{
    QTemporaryDir other;
    const QString otherGradeFile = other.filePath(QStringLiteral("seiseki.dat"));
    const QString notes = other.filePath(QStringLiteral("notes.txt"));
    const QString nowhere = other.filePath(QStringLiteral("nowhere.mdb"));
    const QByteArray copyName = QFile::encodeName(copyPath());
    const struct
    {
        const char *label;
        std::function<bool()> arrange; // false where the system does not allow it
        bool refused;
    } cases[] = {
        {"a link to the grade file", [&] { return QFile::link(folder.gradeDbPath(), copyPath()); }, false},
        {"a link to the grade file in another folder",
         [&] {
             QFile::remove(otherGradeFile);
             QFile::copy(folder.gradeDbPath(), otherGradeFile);
             common::formGradeDbPath(other.path(), 1);
             common::openGradeDb();
             return QFile::link(otherGradeFile, copyPath());
         },
         false},
        {"a link to another file", [&] { return QFile::link(notes, copyPath()); }, false},
        {"a link that leads nowhere", [&] { return QFile::link(nowhere, copyPath()); }, false},
        {"a hard link to the grade file",
         [&] { return ::link(QFile::encodeName(folder.gradeDbPath()).constData(), copyName.constData()) == 0; }, false},
        {"a pipe", [&] { return ::mkfifo(copyName.constData(), 0666) == 0; }, false},
        {"a device", [&] { return ::mknod(copyName.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0; }, false},
        {"a folder", [&] { return QDir().mkdir(copyPath()); }, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        startAfresh();
        QFile::remove(otherGradeFile);
        QFile::remove(nowhere);
        {
            QFile file(notes);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("notes of the user\n");
        }
        if (!c.arrange()) {
            std::cout << "  (" << c.label << ": not allowed on this system)\n";
            continue;
        }
        const QString gradeFile = common::appState().GradeDbPath;
        const QByteArray gradeBefore = contentOf(gradeFile);
        boxes.clear();

        common::CompactSeiseki();

        EXPECT_EQ(contentOf(notes), QByteArray("notes of the user\n"));
        EXPECT_FALSE(QFileInfo::exists(nowhere)) << "nothing made where the link led";
        EXPECT_FALSE(QFileInfo(gradeFile).isSymLink());
        EXPECT_EQ(recordsInFile(gradeFile), kRecords);
        if (c.refused) {
            ASSERT_EQ(boxes.requests().size(), 2);
            EXPECT_EQ(boxes.requests()[1].text, QStringLiteral("ファイル '") + copyPath()
                                                    + QStringLiteral("' を作成できません。（同じ名前のフォルダーがあります）"));
            EXPECT_EQ(contentOf(gradeFile), gradeBefore) << "refused before the grade file was touched";
            EXPECT_TRUE(QFileInfo(copyPath()).isDir()) << "the folder stays";
        } else {
            EXPECT_EQ(boxLines(boxes), (std::vector<std::string>{questionLine(), doneLine()}));
            EXPECT_FALSE(QFileInfo(copyPath()).exists() || QFileInfo(copyPath()).isSymLink());
            if (QString(c.label) != QLatin1String("a link to the grade file in another folder"))
                EXPECT_EQ(QFileInfo(otherGradeFile).exists(), false);
        }
        common::appState().setGradeDb(nullptr);
        QDir(copyPath()).removeRecursively();
        QFile::remove(copyPath());
    }
}

// A grade file that this user cannot write (read-only for this user, marked unchangeable, or
// on a read-only disk) is not compacted, and the message says that it cannot be written, not
// that another user has it open; the grade file is as it was and stays open for reading.
TEST_F(CompactionTest, AGradeFileThatCannotBeWrittenIsSaidToBeReadOnly)
{
    QTemporaryDir mountPoint;
    const struct
    {
        const char *label;
        bool onAReadOnlyDisk;
    } cases[] = {{"a file this user cannot write", false}, {"a file on a read-only disk", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        startAfresh();
        std::unique_ptr<UnwritableFile> unwritable;
        std::unique_ptr<SmallDisk> disk;
        QString gradeFile = folder.gradeDbPath();
        if (c.onAReadOnlyDisk) {
            disk = std::make_unique<SmallDisk>(mountPoint.filePath(QStringLiteral("disk")), 16 << 20);
            if (!disk->made()) {
                std::cout << "  (" << c.label << ": " << disk->why().toStdString() << ")\n";
                continue;
            }
            common::appState().setGradeDb(nullptr);
            gradeFile = mountPoint.filePath(QStringLiteral("disk/seiseki.dat"));
            ASSERT_TRUE(QFile::copy(folder.gradeDbPath(), gradeFile));
            ASSERT_TRUE(disk->makeReadOnly());
            common::formGradeDbPath(mountPoint.filePath(QStringLiteral("disk")), 1);
        } else {
            common::appState().setGradeDb(nullptr);
            unwritable = std::make_unique<UnwritableFile>(gradeFile);
            if (!unwritable->made()) {
                std::cout << "  (" << c.label << ": " << unwritable->why().toStdString() << ")\n";
                continue;
            }
        }
        common::openGradeDb();
        ASSERT_NE(common::appState().GradeDb, nullptr);
        const QByteArray before = contentOf(gradeFile);
        boxes.clear();

        common::CompactSeiseki();

        EXPECT_EQ(boxLines(boxes),
                  (std::vector<std::string>{questionLine(), errorLine(QStringLiteral("ファイル '") + gradeFile
                                                                      + QStringLiteral("' は読み取り専用なので、更新できません。"))}));
        EXPECT_EQ(contentOf(gradeFile), before);
        EXPECT_FALSE(QFileInfo::exists(copyPath()));
        ASSERT_NE(common::appState().GradeDb, nullptr) << "still open";
        EXPECT_EQ(countGrades(common::appState().gradeDb(), 21), kRecords / 5);
        common::appState().setGradeDb(nullptr);
    }
}

namespace {

// What another user of the program folder puts in the place of "s_bak.mdb" while a compaction
// works.
struct Swap
{
    const char *kind; // as grade_peer swap-in takes it
    QString target;   // where a link leads
};

class RaceTest : public CompactionTest
{
protected:
    void SetUp() override
    {
        CompactionTest::SetUp();
        QFile file(notes());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kNotes);
    }

    QString notes() const { return other.filePath(QStringLiteral("notes.txt")); }
    QString nowhere() const { return other.filePath(QStringLiteral("nowhere.mdb")); }
    std::vector<Swap> swaps() const
    {
        return {{"link", nowhere()}, {"link", notes()}, {"pipe", {}}, {"file", {}}, {"remove", {}}};
    }

    // A grade file of kRecords records that this process does not hold, and nothing under
    // "s_bak.mdb".
    void startRace()
    {
        startAfresh();
        common::appState().setGradeDb(nullptr);
        ::unlink(QFile::encodeName(copyPath()).constData());
    }

    // The compacting copy `copy` raced by `swap`: it ends, whatever the moment of the swap, and
    // says what it says after a compaction, or that the copy was taken from it before it held
    // it; the grade file keeps every record and no other file holds any of them; nothing is made
    // where a link leads, the user's file stays byte for byte, and whatever was put under the
    // name keeps it (after the compaction has begun; before, a link or pipe loses the name).
    void checkAfterRace(PeerProcess &copy, const Swap &swap, bool swappedWhileHeld, bool swapped = true)
    {
        endOrKill(copy);
        QStringList said = copy.lines();
        said.removeAll(QStringLiteral("paused"));
        const QString question = QStringLiteral("box: 成績データファイルを最適化します。\\r\\nよろしいですか？");
        const QStringList done{question, QStringLiteral("box: 最適化が完了しました。"), QStringLiteral("done")};
        const QStringList refused{question,
                                  QStringLiteral("box: ファイル '") + copyPath()
                                      + QStringLiteral("' を作成できません。（ファイルが使用中です）"),
                                  QStringLiteral("done")};
        if (swappedWhileHeld)
            EXPECT_EQ(said, done);
        else
            EXPECT_TRUE(said == done || said == refused) << said.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(recordsInFile(folder.gradeDbPath()), kRecords + 1) << "and the copy saved one afterwards";
        EXPECT_FALSE(QFileInfo::exists(nowhere())) << "nothing made where the link leads";
        EXPECT_EQ(contentOf(notes()), kNotes);
        for (const QString &folderPath : {folder.path(), other.path()}) {
            for (const QFileInfo &entry :
                 QDir(folderPath).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
                if (entry.isSymLink() || !entry.isFile() || entry.absoluteFilePath() == folder.gradeDbPath())
                    continue;
                EXPECT_FALSE(contentOf(entry.absoluteFilePath()).contains(gradeData()))
                    << entry.absoluteFilePath().toStdString() << " holds the grade file's records";
            }
        }
        const QByteArray name = QFile::encodeName(copyPath());
        struct stat left = {};
        const bool standing = ::lstat(name.constData(), &left) == 0;
        const QString kind = QString::fromLatin1(swap.kind);
        if (!swapped || kind == QLatin1String("remove"))
            EXPECT_FALSE(standing) << "nothing of the compaction's own is left";
        else if (kind == QLatin1String("file"))
            EXPECT_EQ(contentOf(copyPath()), QByteArray("the other user's file\n")) << "the other user's file keeps its name";
        else if (standing || swappedWhileHeld)
            EXPECT_TRUE(kind == QLatin1String("pipe") ? S_ISFIFO(left.st_mode)
                                                      : QFileInfo(copyPath()).symLinkTarget() == swap.target)
                << "what the other user put there keeps the name";
        ::unlink(name.constData());
    }

    // Waits a bounded time for the compacting copy to end; one that does not has frozen.
    static void endOrKill(PeerProcess &copy)
    {
        if (!copy.finish(30000)) {
            copy.kill();
            ADD_FAILURE() << "the compacting copy froze";
        }
    }

    // Bytes that every copy of the grade file's records holds: the first record's name.
    static QByteArray gradeData() { return QString(200, QChar(0x3042)).toUtf8(); }

    static constexpr const char *kNotes = "notes of the user\n";
    QTemporaryDir other;
};

} // namespace

// Another user renames something of theirs over "s_bak.mdb" at each step of a compaction that
// holds it: the compaction works on the copy it holds, never through the name.
TEST_F(RaceTest, WhateverIsPutUnderTheCopysNameAtAnyStepReceivesNothingAndHoldsNothingUp)
{
    const common::CompactionStep whileHeld[] = {common::CompactionStep::DeleteOldCopy, common::CompactionStep::CompactIntoCopy,
                                                common::CompactionStep::WriteBeside, common::CompactionStep::ReplaceGradeFile,
                                                common::CompactionStep::DeleteCopy};
    for (common::CompactionStep step : whileHeld) {
        for (const Swap &swap : swaps()) {
            SCOPED_TRACE(testing::Message() << "step " << int(step) << ", " << swap.kind << " " << swap.target.toStdString());
            startRace();
            PeerProcess copy({QStringLiteral("compact-pausing"), folder.path(), QString::number(int(step))});
            ASSERT_TRUE(copy.waitReady()) << copy.errors().toStdString();
            copy.go();
            ASSERT_TRUE(copy.waitForLine(QStringLiteral("paused"))) << copy.errors().toStdString();
            PeerProcess otherUser({QStringLiteral("swap-in"), copyPath(), QString::fromLatin1(swap.kind), swap.target});
            ASSERT_TRUE(otherUser.waitReady());
            ASSERT_TRUE(otherUser.finish());
            ASSERT_EQ(otherUser.lines(), (QStringList{QStringLiteral("swapped")}));
            copy.go();
            checkAfterRace(copy, swap, true);
        }
    }
}

// The same by a second user's polling loop, at moments spread over the compaction.
TEST_F(RaceTest, APollingSecondUserNeverGetsTheGradeFilesRecords)
{
    const int delaysUs[] = {0, 200, 1000, 4000};
    for (const int delay : delaysUs) {
        for (const Swap &swap : swaps()) {
            SCOPED_TRACE(testing::Message() << delay << " us, " << swap.kind << " " << swap.target.toStdString());
            startRace();
            PeerProcess otherUser(
                {QStringLiteral("swap-in"), copyPath(), QString::fromLatin1(swap.kind), swap.target, QString::number(delay)});
            ASSERT_TRUE(otherUser.waitReady());
            PeerProcess copy({QStringLiteral("compact"), folder.path(), QStringLiteral("1")});
            ASSERT_TRUE(copy.waitReady()) << copy.errors().toStdString();
            copy.go();
            endOrKill(copy);
            // On a busy machine the other user may not have looked while the copy stood.
            otherUser.go();
            ASSERT_TRUE(otherUser.finish());
            const QStringList raced = otherUser.lines();
            EXPECT_TRUE(raced == QStringList{QStringLiteral("swapped")} || raced == QStringList{QStringLiteral("missed")})
                << raced.join(QLatin1Char(' ')).toStdString();
            checkAfterRace(copy, swap, false, raced == QStringList{QStringLiteral("swapped")});
        }
    }
}

// Another user who may write the grade file's folder renames a file of theirs over a name there
// (the new grade file's old temporary name, or any file standing there) just before the new grade
// file takes the grade file's name: the grade file is the compacted one with every record, and
// their file keeps its bytes under the name they gave it.
TEST_F(RaceTest, AFileSwappedInBesideTheGradeFileNeverTakesItsPlace)
{
    const QString theirs = folder.file(QStringLiteral("theirs.tmp"));
    const QByteArray theirBytes("the other user's file\n");
    QStringList names{QStringLiteral("seiseki.dat.new"), QStringLiteral("s_bak.mdb")};
    for (const QString &name : QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot))
        if (folder.file(name) != folder.gradeDbPath())
            names << name;
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        startRace();
        const qint64 sizeBefore = QFileInfo(folder.gradeDbPath()).size();
        PeerProcess copy({QStringLiteral("compact-pausing"), folder.path(), QString::number(int(common::CompactionStep::ReplaceGradeFile))});
        ASSERT_TRUE(copy.waitReady()) << copy.errors().toStdString();
        copy.go();
        ASSERT_TRUE(copy.waitForLine(QStringLiteral("paused"))) << copy.errors().toStdString();
        // Over every ordinary file of the grade file's folder bearing the name, or under it anew.
        {
            QFile file(theirs);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(theirBytes);
        }
        ASSERT_EQ(std::rename(QFile::encodeName(theirs).constData(), QFile::encodeName(folder.file(name)).constData()), 0);
        copy.go();
        endOrKill(copy);
        QStringList said = copy.lines();
        said.removeAll(QStringLiteral("paused"));
        EXPECT_EQ(said, (QStringList{QStringLiteral("box: 成績データファイルを最適化します。\\r\\nよろしいですか？"),
                                     QStringLiteral("box: 最適化が完了しました。"), QStringLiteral("done")}));
        EXPECT_EQ(recordsInFile(folder.gradeDbPath()), kRecords + 1) << "and the copy saved one afterwards";
        EXPECT_LT(QFileInfo(folder.gradeDbPath()).size(), sizeBefore) << "the compacted file";
        EXPECT_EQ(contentOf(folder.file(name)), theirBytes);
        EXPECT_EQ(leftBeside(folder.gradeDbPath()), name == QLatin1String("seiseki.dat.new") ? QStringList{name} : QStringList());
        // The program's own files as they were built, for the next case.
        QFile::remove(folder.file(name));
        QFile::copy(TestProgramFolder::builtFile(name), folder.file(name));
    }
}
