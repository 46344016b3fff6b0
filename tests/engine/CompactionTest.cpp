// Compacting a database file into a new one.
#include "engine/ClaimedWorkFile.h"
#include "engine/Database.h"
#include "engine/EngineTestSupport.h"
#include "engine/FileClaim.h"
#include "engine/FieldValue.h"
#include "engine/FullDisk.h"
#include "support/GradeFileFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>

#include <sys/resource.h>

TEST(Compaction, CopyHoldsEveryRecordAndStoredQuery)
{
    TestProgramFolder folder;
    {
        auto db = engine::Database::open(folder.gradeDbPath());
        for (int i = 0; i < 300; ++i)
            appendGrade(*db, {21 + i % 5, 1, 1, i, QStringLiteral("生徒%1").arg(i), i});
        db->createQuery(QStringLiteral("Q_成績の印刷"));
        db->setQuerySql(QStringLiteral("Q_成績の印刷"), QStringLiteral("SELECT T_成績記録.年 From T_成績記録;"));
        // Deleted rows leave free pages that compaction gives back.
        db->createQuery(QStringLiteral("YQ"));
        db->setQuerySql(QStringLiteral("YQ"), QStringLiteral("DELETE T_成績記録.* From T_成績記録 WHERE T_成績記録.ProNo = 21;"));
        db->execute(QStringLiteral("YQ"));
    }
    const QString copy = folder.file(QStringLiteral("s_bak.mdb"));
    engine::compactDatabase(folder.gradeDbPath(), copy);

    auto compacted = engine::Database::open(copy);
    for (int lesson = 22; lesson <= 25; ++lesson)
        EXPECT_EQ(countGrades(*compacted, lesson), 60);
    EXPECT_EQ(countGrades(*compacted, 21), 0);
    EXPECT_EQ(compacted->queryNames(), (QStringList{QStringLiteral("Q_成績の印刷"), QStringLiteral("YQ")}));
    EXPECT_EQ(compacted->querySql(QStringLiteral("Q_成績の印刷")), QStringLiteral("SELECT T_成績記録.年 From T_成績記録;"));
    EXPECT_LE(QFileInfo(copy).size(), QFileInfo(folder.gradeDbPath()).size());
    // The copy keeps the field rules.
    auto records = compacted->openRecordset(QStringLiteral("T_成績記録"));
    records.addNew();
    EXPECT_ENGINE_ERROR(records.setField(QStringLiteral("氏名"), QString()), engine::ErrorNo::ZeroLengthText);
}

TEST(Compaction, RefusesAnExistingDestinationAndAMissingSource)
{
    TestProgramFolder folder;
    const QString copy = folder.file(QStringLiteral("s_bak.mdb"));
    engine::compactDatabase(folder.gradeDbPath(), copy);
    EXPECT_ENGINE_ERROR(engine::compactDatabase(folder.gradeDbPath(), copy), engine::ErrorNo::DestinationExists);
    EXPECT_ENGINE_ERROR(engine::compactDatabase(folder.file(QStringLiteral("none.dat")), folder.file(QStringLiteral("x.mdb"))),
                        engine::ErrorNo::FileNotFound);
    EXPECT_FALSE(QFileInfo::exists(folder.file(QStringLiteral("x.mdb"))));
}

TEST(Compaction, FileThatAnotherCopyHasOpenIsNotCompacted)
{
    TestProgramFolder folder;
    auto other = engine::Database::open(folder.gradeDbPath());
    appendGrade(*other, {25, 1, 1, 1, QStringLiteral("甲"), 50});
    const QString copy = folder.file(QStringLiteral("s_bak.mdb"));
    EXPECT_ENGINE_ERROR(engine::compactDatabase(folder.gradeDbPath(), copy), engine::ErrorNo::InUseByOthers);
    EXPECT_FALSE(QFileInfo::exists(copy));
    other->close();
    engine::compactDatabase(folder.gradeDbPath(), copy);
    EXPECT_EQ(countGrades(*engine::Database::open(copy), 25), 1);
}

TEST(Compaction, OpeningWaitsWhileTheFileIsHeldForCompaction)
{
    TestProgramFolder folder;
    auto claim = engine::FileClaim::take(folder.gradeDbPath(), engine::FileClaim::Kind::Exclusive);
    EXPECT_TRUE(engine::FileClaim::heldExclusively(folder.gradeDbPath()));
    // This process's own opening under its exclusive claim is not held up.
    auto own = engine::Database::open(folder.gradeDbPath());
    own->close();
    claim.reset();
    EXPECT_FALSE(engine::FileClaim::heldExclusively(folder.gradeDbPath()));
    auto later = engine::Database::open(folder.gradeDbPath());
    EXPECT_ENGINE_ERROR(engine::FileClaim::take(folder.gradeDbPath(), engine::FileClaim::Kind::Exclusive),
                        engine::ErrorNo::InUseByOthers);
}

// A copy that cannot be written, on a full disk or in a folder that does not take it, is named in
// the failure, in the engine's Japanese words; the source stays as it was.
TEST(Compaction, AFailureToWriteTheCopyNamesTheCopy)
{
    TestProgramFolder folder;
    const struct
    {
        const char *label;
        QString copy;
        int number;
        bool fullDisk;
    } cases[] = {
        {"a full disk", folder.file(QStringLiteral("s_bak.mdb")), engine::ErrorNo::DiskFull, true},
        {"a folder that is not there", folder.file(QStringLiteral("gone/s_bak.mdb")), engine::ErrorNo::CannotOpenFile,
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        FullDisk disk;
        if (c.fullDisk)
            disk.fill();
        try {
            engine::compactDatabase(folder.gradeDbPath(), c.copy);
            ADD_FAILURE() << "no failure";
        } catch (const engine::EngineError &error) {
            EXPECT_EQ(error.number(), c.number);
            EXPECT_EQ(error.text(), engine::EngineError::of(c.number, c.copy).text());
        }
        EXPECT_FALSE(QFileInfo::exists(c.copy));
    }
    auto db = engine::Database::open(folder.gradeDbPath());
    EXPECT_EQ(countGrades(*db, 21), 0);
}

namespace {

// While one lives, this process may write no file beyond `bytes` (the system then refuses the
// write as too large a file, EFBIG).
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_before);
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_before;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_signal);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_before = {};
    void (*m_signal)(int) = SIG_DFL;
};

void appendManyGrades(const QString &path)
{
    auto db = engine::Database::open(path);
    for (int i = 0; i < 300; ++i)
        appendGrade(*db, {21, 1, 1, i, QStringLiteral("生徒%1").arg(i), i % 101});
}

} // namespace

// A copy made into a work file held open goes through what is held: a link that another user
// put under its name once it was held receives nothing and leads nowhere still, and no name
// beside it (no journal) is made or left; the copy held has every record.
TEST(Compaction, IntoAHeldWorkFileTheCopyGoesThroughWhatIsHeldAlone)
{
    TestProgramFolder folder;
    appendManyGrades(folder.gradeDbPath());
    QTemporaryDir other;
    const QString nowhere = other.filePath(QStringLiteral("nowhere.mdb"));
    const QString copy = folder.file(QStringLiteral("s_bak.mdb"));
    const QStringList before = QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    engine::ClaimedWorkFile own(copy);
    ASSERT_TRUE(QFile::link(nowhere, copy + QStringLiteral(".link")));
    ASSERT_EQ(std::rename(QFile::encodeName(copy + QStringLiteral(".link")).constData(), QFile::encodeName(copy).constData()), 0);

    engine::compactDatabase(folder.gradeDbPath(), own);

    EXPECT_FALSE(QFileInfo::exists(nowhere)) << "nothing made where the link leads";
    EXPECT_EQ(QFileInfo(copy).symLinkTarget(), nowhere) << "the link stays as it was put";
    EXPECT_EQ(QDir(other.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot), QStringList());
    QStringList expected = before;
    expected << QStringLiteral("s_bak.mdb");
    expected.sort();
    QStringList after = QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    after.sort();
    EXPECT_EQ(after, expected) << "no journal or other name made beside the copy";
    const QString written = folder.file(QStringLiteral("written.dat"));
    own.writeWholeAs(written, folder.gradeDbPath());
    EXPECT_EQ(countGrades(*engine::Database::open(written), 21), 300);
}

// A failure of the system in writing the held copy names the copy and gives the system's
// reason, not a disk error of the file being compacted.
TEST(Compaction, AFailureInWritingTheHeldCopyNamesItWithTheSystemsReason)
{
    TestProgramFolder folder;
    appendManyGrades(folder.gradeDbPath());
    const QString copy = folder.file(QStringLiteral("s_bak.mdb"));
    engine::ClaimedWorkFile own(copy);
    try {
        FileSizeLimit limit(8192);
        engine::compactDatabase(folder.gradeDbPath(), own);
        ADD_FAILURE() << "no failure";
    } catch (const engine::EngineError &error) {
        EXPECT_EQ(error.text().toStdString(),
                  (QStringLiteral("ファイル '") + copy + QStringLiteral("' を書き込みできません。（ファイルが大きすぎます）")).toStdString());
    }
    EXPECT_EQ(countGrades(*engine::Database::open(folder.gradeDbPath()), 21), 300) << "the source as it was";
}
