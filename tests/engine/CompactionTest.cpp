// Compacting a database file into a new one.
#include "engine/Database.h"
#include "engine/EngineTestSupport.h"
#include "engine/FileClaim.h"
#include "engine/FieldValue.h"
#include "engine/FullDisk.h"
#include "support/GradeFileFixture.h"

#include <QFileInfo>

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
