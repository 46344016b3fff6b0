// Reading a lesson's question row: counted, drawn or named by number, its fields by name.
#include "common/QuestionDraw.h"
#include "common/QuestionRows.h"
#include "engine/Database.h"
#include "engine/EngineTestSupport.h"
#include "platform/MessageBox.h"
#include "support/SqlFile.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QTemporaryDir>

#include <memory>

namespace {

using engine::ErrorNo::NoCurrentRecord;

// Three questions stored out of their numbers' order, one with a field that holds nothing, and
// an empty table.
class QuestionRowsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        path = dir.filePath(QStringLiteral("q.db"));
        // Rows are stored as 3, 1, 2, so only a lookup by the 問題No field, not by position, passes
        // the reads below; row 1's 解答 is NULL.
        makeDatabaseFile(path, QStringLiteral(
                                   "CREATE TABLE \"問題\" (\"問題No\" SMALLINT, \"問題文\" TEXT, \"解答\" SMALLINT);"
                                   "INSERT INTO \"問題\" VALUES (3, '三', 30);"
                                   "INSERT INTO \"問題\" VALUES (1, '一', NULL);"
                                   "INSERT INTO \"問題\" VALUES (2, '二', 20);"
                                   "CREATE TABLE \"空\" (\"問題No\" SMALLINT, \"問題文\" TEXT);"));
        db = engine::Database::open(path);
        // draw goes through the shared draw list, which must start empty for the UsedCount checks.
        common::drawState().clear();
    }
    void TearDown() override { common::drawState().clear(); }

    QTemporaryDir dir;
    QString path;
    std::unique_ptr<engine::Database> db;
    platform::MessageBox::Recorder boxes;
};

TEST_F(QuestionRowsTest, ReadsTheRowThatItsNumberNames)
{
    common::QuestionRows questions(*db, QStringLiteral("問題"));
    EXPECT_EQ(questions.countRows(), 3);
    for (short n : {2, 3}) {
        common::QuestionRow row = questions.row(n);
        // number and text read the same field, and a numeric field read as text gives its digits.
        EXPECT_EQ(row.number("解答"), n * 10);
        EXPECT_EQ(row.text("解答"), QString::number(n * 10)) << "a number read as text";
    }
    EXPECT_EQ(questions.row(1).text("問題文"), QStringLiteral("一"));
}

TEST_F(QuestionRowsTest, FailuresAreTheEnginesOwn)
{
    common::QuestionRows questions(*db, QStringLiteral("問題"));
    // Each failure surfaces as the engine's own error number: row(0), the zero a failed draw
    // returns, and a number past the table both give NoCurrentRecord.
    EXPECT_ENGINE_ERROR(questions.row(0), NoCurrentRecord); // what a failed draw gives
    EXPECT_ENGINE_ERROR(questions.row(4), NoCurrentRecord);
    EXPECT_ENGINE_ERROR(questions.row(1).number("解答"), engine::ErrorNo::InvalidUseOfNull);
    EXPECT_ENGINE_ERROR(questions.row(3).number("問題文"), engine::ErrorNo::TypeMismatch);
    EXPECT_ENGINE_ERROR(questions.row(3).text("選択文"), engine::ErrorNo::ItemNotFound);
    common::QuestionRows empty(*db, QStringLiteral("空"));
    // An empty table fails when counted rather than giving zero.
    EXPECT_ENGINE_ERROR(empty.countRows(), NoCurrentRecord);
    EXPECT_TRUE(boxes.requests().isEmpty()) << "nothing is told here: the lesson tells it";
}

TEST_F(QuestionRowsTest, DrawsThroughTheDrawListAndReadsTheDrawnRow)
{
    common::QuestionRows questions(*db, QStringLiteral("問題"));
    const short count = questions.countRows();
    QSet<QString> read;
    for (int i = 1; i <= 3; ++i) {
        // draw(count, 3) picks a number through the draw list, so the i-th draw is kept at
        // UsedNo[i] and UsedCount becomes i + 1.
        common::QuestionRow row = questions.draw(count, 3);
        ASSERT_EQ(common::drawState().UsedCount, i + 1);
        const short drawn = common::drawState().UsedNo[std::size_t(i)];
        // Row n's 問題文 is the n-th text, so the row read must be the one whose number was drawn.
        EXPECT_EQ(row.text("問題文"), (QStringList{QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三")}.at(drawn - 1)));
        read.insert(row.text("問題文"));
    }
    EXPECT_EQ(read.size(), 3);
}

TEST_F(QuestionRowsTest, ReadsThroughRecordsOpenedElsewhere)
{
    engine::Recordset records = db->openRecordset(QStringLiteral("問題"), engine::RecordsetType::Dynaset);
    {
        // Built over a recordset it did not open; leaving this scope must leave that recordset
        // open and usable.
        common::QuestionRows questions(records);
        EXPECT_FALSE(questions.draw(3).text("問題文").isEmpty());
    }
    // Moving and counting after QuestionRows is gone shows the recordset still belongs to its
    // owner.
    records.moveFirst(); // still open for their owner
    EXPECT_EQ(records.recordCount(), 3);
}

} // namespace
