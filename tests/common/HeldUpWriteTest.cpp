// A routine whose writes another copy of the program holds up past the bounded wait ends its
// transaction: it reports the failure, keeps nothing of it, locks nobody out, and the next
// save is really stored.
#include "GradeTestSupport.h"

#include "common/AppState.h"
#include "common/GradeClearing.h"
#include "common/GradeSaving.h"
#include "common/GradeRanking.h"
#include "engine/Database.h"
#include "engine/EngineError.h"
#include "platform/MessageBox.h"
#include "support/GradeFileFixture.h"
#include "support/PeerProcess.h"
#include "support/TestClock.h"
#include "support/TestProgramFolder.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class HeldUpWrite : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::setLockWaitForTesting(300);
        folder.openDatabasesAsAtStartUp();
        appendGrades(common::appState().gradeDb(), {{22, 1, 1, 1, QStringLiteral("甲"), 90}, {22, 1, 1, 2, QStringLiteral("乙"), 80}});
    }
    void TearDown() override { engine::setLockWaitForTesting(0); }

    TestProgramFolder folder;
    TestClock clock{QDateTime(QDate(2026, 12, 14), QTime(10, 0, 0))};
    platform::MessageBox::Recorder boxes;
};

TEST_F(HeldUpWrite, TheRoutineEndsItsTransactionAndTheNextSaveIsStored)
{
    const struct
    {
        const char *label;
        std::function<void()> routine;
    } cases[] = {
        {"ranking", [] { common::RankSeiseki(22); }},
        {"clearing", [] { common::ClearSeiseki(22); }},
    };
    const QString path = folder.gradeDbPath();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        boxes.clear();
        {
            // Another copy reads the grade file the whole time the routine runs.
            PeerProcess reader({QStringLiteral("hold-read"), path});
            ASSERT_TRUE(reader.waitReady());
            c.routine();
            reader.go();
            ASSERT_TRUE(reader.finish());
        }
        EXPECT_EQ(boxes.texts(), QStringList{engine::EngineError::of(engine::ErrorNo::Locked, path).text()});
        const auto grades = storedGrades(path, 22);
        ASSERT_EQ(grades.size(), 2) << "nothing cleared";
        EXPECT_TRUE(grades[0].value(QStringLiteral("順位")).isNull()) << "nothing ranked";
        EXPECT_TRUE(anotherProcessCanWrite(path)) << "nobody is locked out";

        boxes.clear();
        common::SaveSeiseki({QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("丙")},
                    70, 23, QStringLiteral("元素の周期表"));
        EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("成績の保存が完了しました。")});
        // Stored for everyone, not left in a transaction that ends with the program.
        EXPECT_EQ(storedGrades(path, 23).size(), &c - cases + 1);
        EXPECT_TRUE(anotherProcessCanWrite(path));
    }
}

} // namespace
