// Opening and closing database files.
#include "engine/Database.h"
#include "engine/EngineTestSupport.h"
#include "support/SqlFile.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// Opens read-only without checking the result, so a file that cannot be opened reads back as empty
// bytes.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

} // namespace

TEST(Opening, MissingFileIsErrorAndNoFileIsMade)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("seiseki.dat"));
    // Three inputs that name no file: a missing file in an existing folder, an empty path, and a
    // folder itself; each must report FileNotFound.
    EXPECT_ENGINE_ERROR(engine::Database::open(path), engine::ErrorNo::FileNotFound);
    EXPECT_ENGINE_ERROR(engine::Database::open(QString()), engine::ErrorNo::FileNotFound);
    EXPECT_ENGINE_ERROR(engine::Database::open(dir.path()), engine::ErrorNo::FileNotFound);
    // The failed open must not have created the file as a side effect.
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST(Opening, FileThatIsNoDatabaseIsRefusedAndLeftAsItWas)
{
    QTemporaryDir dir;
    const struct
    {
        const char *name;
        QByteArray content;
    } cases[] = {
        {"text.dat", QByteArray("年,組,番\n1,2,3\n")},
        {"empty.dat", QByteArray()},
        {"short.dat", QByteArray("SQLite")},
        {"garbage.dat", QByteArray("SQLite format 3") + QByteArray(1, '\0') + QByteArray(4000, 'x')},
    };
    for (const auto &c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        QFile file(path);
        // Each case writes its own file fresh, so the cases do not affect one another.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.content);
        file.close();
        EXPECT_ENGINE_ERROR(engine::Database::open(path), engine::ErrorNo::NotADatabase);
        // Refusing the file must leave its bytes exactly as written, including the empty case.
        EXPECT_EQ(readAll(path), c.content) << c.name;
        // Opening must not leave a journal file next to the refused file.
        EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral("-journal"))) << c.name;
    }
}

TEST(Opening, ClosedDatabaseAndItsRecordsetsRefuseWork)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("q.db"));
    makeDatabaseFile(path, QStringLiteral("CREATE TABLE t (\"問題No\" SMALLINT); INSERT INTO t VALUES (1);"));
    auto db = engine::Database::open(path);
    auto records = db->openRecordset(QStringLiteral("t"));
    // The recordset was opened before the close, so it must also stop working once its database is
    // closed.
    db->close();
    EXPECT_FALSE(db->isOpen());
    EXPECT_ENGINE_ERROR(records.moveFirst(), engine::ErrorNo::ObjectInvalid);
    EXPECT_ENGINE_ERROR(db->openRecordset(QStringLiteral("t")), engine::ErrorNo::ObjectInvalid);
    EXPECT_ENGINE_ERROR(db->queryNames(), engine::ErrorNo::ObjectInvalid);
}
