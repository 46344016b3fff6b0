// Several copies of the program writing one grade file: nothing is lost, and a copy that dies
// in the middle leaves a sound file with every record it stored.
#include "engine/Database.h"
#include "engine/EngineTestSupport.h"
#include "engine/FieldValue.h"
#include "support/GradeFileFixture.h"

#include <QProcess>
#include <QSet>

#include <sqlite3.h>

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
    QProcess first;
    QProcess second;
    first.start(appender(), {folder.gradeDbPath(), QStringLiteral("500"), QStringLiteral("1")});
    second.start(appender(), {folder.gradeDbPath(), QStringLiteral("500"), QStringLiteral("2")});
    ASSERT_TRUE(first.waitForFinished(300000));
    ASSERT_TRUE(second.waitForFinished(300000));
    EXPECT_EQ(first.exitCode(), 0) << first.readAllStandardError().toStdString();
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();

    auto db = engine::Database::open(folder.gradeDbPath());
    EXPECT_EQ(countGrades(*db, 25), 1000);
    EXPECT_EQ(numbersOfWriter(*db, 1).size(), 500);
    EXPECT_EQ(numbersOfWriter(*db, 2).size(), 500);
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
