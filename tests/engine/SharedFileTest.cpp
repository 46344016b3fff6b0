// Several copies of the program writing one grade file: nothing is lost, and a copy that dies
// in the middle leaves a sound file with every record it stored.
#include "engine/Database.h"
#include "engine/EngineTestSupport.h"
#include "engine/FieldValue.h"
#include "support/GradeFileFixture.h"
#include "support/PeerProcess.h"

#include <QFile>
#include <QProcess>
#include <QSet>

#include <sqlite3.h>

#include <functional>

namespace {

QString appender()
{
    return QStringLiteral(POLDENA_TEST_TOOLS_DIR "/grade_appender");
}

QSet<int> numbersOfWriter(engine::Database &db, int writer)
{
    QSet<int> numbers;
    auto table = db.openRecordset(QStringLiteral("T_成績記録"), engine::RecordsetType::Dynaset);
    table.setFilter(QStringLiteral("[組] = %1").arg(writer));
    auto records = table.openRecordset();
    for (; !records.eof(); records.moveNext())
        numbers.insert(engine::toInt16(records.field(QStringLiteral("番"))));
    return numbers;
}

QString integrityOf(const QString &path)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr);
    QString result;
    if (sqlite3_step(statement) == SQLITE_ROW)
        result = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return result;
}

} // namespace

TEST(SharedFile, TwoCopiesAppendingAtOnceLoseNothing)
{
    TestProgramFolder folder;
    const QString count = QStringLiteral("500");
    PeerProcess first({folder.gradeDbPath(), count, QStringLiteral("1"), QStringLiteral("barrier")},
                      PeerProcess::appenderProgram());
    PeerProcess second({folder.gradeDbPath(), count, QStringLiteral("2"), QStringLiteral("barrier")},
                       PeerProcess::appenderProgram());
    ASSERT_TRUE(first.waitReady()) << first.errors().toStdString();
    ASSERT_TRUE(second.waitReady()) << second.errors().toStdString();
    first.go();
    second.go();
    ASSERT_TRUE(first.finish(300000));
    ASSERT_TRUE(second.finish(300000));
    EXPECT_EQ(first.exitCode(), 0) << first.errors().toStdString();
    EXPECT_EQ(second.exitCode(), 0) << second.errors().toStdString();

    auto db = engine::Database::open(folder.gradeDbPath());
    EXPECT_EQ(countGrades(*db, 25), 1000);
    EXPECT_EQ(numbersOfWriter(*db, 1).size(), 500);
    EXPECT_EQ(numbersOfWriter(*db, 2).size(), 500);
    // The two really wrote at the same time: in the order stored, the writer changes again and
    // again, not once.
    int changes = 0;
    int previous = 0;
    auto stored = db->openRecordset(QStringLiteral("T_成績記録"));
    for (; !stored.eof(); stored.moveNext()) {
        const int writer = engine::toInt16(stored.field(QStringLiteral("組")));
        changes += previous != 0 && writer != previous;
        previous = writer;
    }
    EXPECT_GE(changes, 10);
}

// While one connection of this process is writing, what else this process does with the same
// file (as the ranking window opens and closes a connection of its own beside the grade
// database) leaves its lock in force: another copy cannot write in between.
TEST(SharedFile, WhatThisProcessDoesBesideAWriteLeavesItsLockInForce)
{
    TestProgramFolder folder;
    const QString path = folder.gradeDbPath();
    const struct
    {
        const char *label;
        std::function<void()> beside;
    } cases[] = {
        {"a second connection opened and closed", [&] { engine::Database::open(path)->close(); }},
        {"a compaction refused", [&] {
             EXPECT_ENGINE_ERROR(engine::compactDatabase(path, folder.file(QStringLiteral("s_bak.mdb"))),
                                 engine::ErrorNo::InUseByOthers);
         }},
        {"the same file opened and closed under another name, a link", [&] {
             const QString link = folder.file(QStringLiteral("link.dat"));
             QFile::link(path, link);
             engine::Database::open(link)->close();
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        auto writer = engine::Database::open(path);
        writer->beginTransaction();
        appendGrade(*writer, {25, 1, 1, 1, QStringLiteral("甲"), 50});
        ASSERT_FALSE(anotherProcessCanWrite(path));

        c.beside();

        EXPECT_FALSE(anotherProcessCanWrite(path)) << "the writer's lock was dropped";
        writer->commit();
        EXPECT_TRUE(anotherProcessCanWrite(path));
    }
}

TEST(SharedFile, CopyKilledWhileAppendingLeavesSoundFileWithEveryStoredRecord)
{
    TestProgramFolder folder;
    QProcess writer;
    writer.start(appender(), {folder.gradeDbPath(), QStringLiteral("100000"), QStringLiteral("3")});
    ASSERT_TRUE(writer.waitForStarted());
    QByteArray reported;
    while (reported.count('\n') < 40 && writer.waitForReadyRead(30000))
        reported += writer.readAllStandardOutput();
    writer.kill();
    writer.waitForFinished();
    reported += writer.readAllStandardOutput();

    QSet<int> stored;
    for (const QByteArray &line : reported.split('\n')) {
        if (!line.isEmpty())
            stored.insert(line.toInt());
    }
    ASSERT_GE(stored.size(), 40);

    // The next opening finds the file whole: the interrupted write is rolled back.
    auto db = engine::Database::open(folder.gradeDbPath());
    const QSet<int> found = numbersOfWriter(*db, 3);
    EXPECT_TRUE(found.contains(stored)) << "records reported as stored must be in the file";
    db->close();
    EXPECT_EQ(integrityOf(folder.gradeDbPath()), QStringLiteral("ok"));
}
