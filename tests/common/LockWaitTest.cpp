// While another copy of the program holds the grade file, a routine that waits for it shows the
// wait cursor and, past half a second, the progress window, which stays painted (events go on);
// once the other copy lets go, the routine ends as it would have without the wait.
#include "GradeTestSupport.h"

#include "common/AppState.h"
#include "common/FileLocations.h"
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

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QRegularExpression>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

const QString kWaitText = QStringLiteral("ファイルが使用中です。空くのを待っています。");

// What a look during the wait saw: the progress window's text, the cursor and when it showed.
struct SeenDuringWait
{
    QString text;
    bool waitCursor = false;
    qint64 shownAfterMs = -1;
};

class LockWait : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Long enough that a routine that stands still fails before the other copy lets go.
        engine::setLockWaitForTesting(4000);
        folder.openDatabasesAsAtStartUp();
        appendGrades(common::appState().gradeDb(), {{22, 1, 1, 1, QStringLiteral("甲"), 90}, {22, 1, 1, 2, QStringLiteral("乙"), 80}});
    }
    void TearDown() override { engine::setLockWaitForTesting(0); }

    // Another copy holding the grade file as `how` says (grade_peer's command), once `before` has
    // run and the message boxes are forgotten; null when it did not come to hold it.
    std::unique_ptr<PeerProcess> holdGradeFile(const char *how, const std::function<void()> &before)
    {
        boxes.clear();
        if (before)
            before();
        auto holder = std::make_unique<PeerProcess>(QStringList{QString::fromLatin1(how), folder.gradeDbPath()});
        if (!holder->waitReady())
            return nullptr;
        return holder;
    }

    // Runs `routine` while `holder` holds the grade file; a look every few milliseconds lets the
    // holder go once the progress window shows the wait.
    SeenDuringWait runHeldUp(PeerProcess &holder, const std::function<void()> &routine)
    {
        SeenDuringWait seen;
        QElapsedTimer started;
        QTimer look;
        look.setInterval(10);
        QObject::connect(&look, &QTimer::timeout, [&] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                if (widget->objectName() != QLatin1String("WorkProgress") || !widget->isVisible()
                    || seen.shownAfterMs >= 0)
                    continue;
                seen.text = widget->findChild<QLabel *>(QStringLiteral("WorkText"))->text();
                const QCursor *cursor = QApplication::overrideCursor();
                seen.waitCursor = cursor && cursor->shape() == Qt::WaitCursor;
                seen.shownAfterMs = started.elapsed();
                holder.go();
            }
        });
        look.start();
        started.start();
        routine();
        look.stop();
        holder.go();
        EXPECT_TRUE(holder.finish());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the cursor is back";
        return seen;
    }

    TestProgramFolder folder;
    TestClock clock{QDateTime(QDate(2026, 12, 14), QTime(10, 0, 0))};
    platform::MessageBox::Recorder boxes;
};

TEST_F(LockWait, TheWaitShowsAndTheRoutineEndsOnceTheOtherCopyLetsGo)
{
    const QString path = folder.gradeDbPath();
    const struct
    {
        const char *label;
        const char *holder; // how the other copy holds the file
        std::function<void()> before;
        QString doing;      // the progress window's first line
        std::function<void()> routine;
        QStringList boxes;
        std::function<void()> check;
    } cases[] = {
        {"saving", "hold-read", {}, QStringLiteral("成績を保存しています。"),
         [] {
             common::SaveSeiseki({QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("丙")},
                         70, 22, QStringLiteral("化合物の化学式"));
         },
         {QStringLiteral("成績の保存が完了しました。")},
         [&] { EXPECT_EQ(storedGrades(path, 22).size(), 3); }},
        {"ranking", "hold-read", {}, QStringLiteral("順位をつけています。"), [] { EXPECT_TRUE(common::RankSeiseki(22)); }, {},
         [&] {
             const auto grades = storedGrades(path, 22);
             EXPECT_EQ(grades[0].value(QStringLiteral("順位")).toInt(), 1);
             EXPECT_EQ(grades[1].value(QStringLiteral("順位")).toInt(), 2);
         }},
        {"ranking query", "hold-read", {}, QStringLiteral("ランキングを作成しています。"), [] { common::MakeRankingQuery(22); }, {},
         [] { EXPECT_TRUE(common::appState().gradeDb().hasQuery(common::appState().RankingQueryName)); }},
        {"clearing", "hold-read", {}, QStringLiteral("成績データを消去しています。"),
         [] { EXPECT_TRUE(common::clearLessons({22, 23})); }, {},
         [&] { EXPECT_TRUE(storedGrades(path, 22).isEmpty()); }},
        // A copy starting while another compacts the grade file (which it can only while no
        // other copy has the file open).
        {"opening the grade file", "hold-exclusive", [] { common::appState().setGradeDb(nullptr); },
         QStringLiteral("成績ファイルを開いています。"), [] { common::openGradeDb(); }, {},
         [] { EXPECT_TRUE(common::appState().gradeDb().isOpen()); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        const std::unique_ptr<PeerProcess> holding = holdGradeFile(c.holder, c.before);
        ASSERT_NE(holding, nullptr);
        PeerProcess &holder = *holding;
        const SeenDuringWait seen = runHeldUp(holder, c.routine);
        EXPECT_TRUE(seen.text.startsWith(c.doing + QLatin1Char('\n') + kWaitText)) << seen.text.toStdString();
        EXPECT_TRUE(seen.waitCursor);
        EXPECT_GE(seen.shownAfterMs, 450) << "not for a moment's wait";
        EXPECT_LT(seen.shownAfterMs, 1500);
        EXPECT_EQ(boxes.texts(), c.boxes);
        c.check();
    }
}

// The waits the program itself uses, not a test's: a save or an opening held up by another copy
// for nine seconds still ends well once the other copy lets go, and the progress window tells
// the user the wait's bound of ten seconds.
TEST_F(LockWait, TheProgramsOwnWaitsOutlastAHoldOfNineSeconds)
{
    engine::setLockWaitForTesting(0);
    const QString path = folder.gradeDbPath();
    const struct
    {
        const char *label;
        const char *holder;
        std::function<void()> before;
        std::function<void()> routine;
        std::function<void()> check;
    } cases[] = {
        {"saving", "hold-read", {},
         [] {
             common::SaveSeiseki({QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("丙")},
                                 70, 22, QStringLiteral("化学式の練習"));
         },
         [&] {
             EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("成績の保存が完了しました。")});
             EXPECT_EQ(storedGrades(path, 22).size(), 3);
         }},
        {"opening the grade file", "hold-exclusive", [] { common::appState().setGradeDb(nullptr); },
         [] {
             try {
                 common::openGradeDb();
             } catch (const engine::EngineError &error) {
                 ADD_FAILURE() << error.text().toStdString();
             }
         },
         [&] {
             EXPECT_TRUE(boxes.texts().isEmpty());
             EXPECT_TRUE(common::appState().gradeDb().isOpen());
         }},
    };
    // "成績を保存しています。\nファイルが使用中です。…\n9 / 10 秒": seconds waited and the bound.
    const QRegularExpression waitLine(QStringLiteral("\\n(\\d+) / (\\d+) 秒$"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        const std::unique_ptr<PeerProcess> holding = holdGradeFile(c.holder, c.before);
        ASSERT_NE(holding, nullptr);
        PeerProcess &holder = *holding;
        int boundSeen = 0;
        QTimer look;
        look.setInterval(20);
        QObject::connect(&look, &QTimer::timeout, [&] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                if (widget->objectName() != QLatin1String("WorkProgress") || !widget->isVisible())
                    continue;
                const QRegularExpressionMatch wait =
                    waitLine.match(widget->findChild<QLabel *>(QStringLiteral("WorkText"))->text());
                if (!wait.hasMatch() || boundSeen > 0)
                    continue;
                if (wait.captured(1).toInt() >= 9) {
                    boundSeen = wait.captured(2).toInt();
                    holder.go();
                }
            }
        });
        look.start();
        c.routine();
        look.stop();
        holder.go();
        EXPECT_TRUE(holder.finish());
        EXPECT_EQ(boundSeen, 10) << "the wait went on to nine seconds, of ten";
        c.check();
    }
}

} // namespace
