// Saving a grade record: the record's fields, the minutes spent, the refusals and their messages.
#include "GradeTestSupport.h"

#include "common/AppState.h"
#include "common/GradeSaving.h"
#include "platform/MessageBox.h"
#include "platform/ProgramInfo.h"
#include "support/SqlFile.h"
#include "support/TestClock.h"
#include "support/TestProgramFolder.h"

#include <gtest/gtest.h>

namespace {

using platform::MsgIcon;

const QString kLessonName = QStringLiteral("化学式の練習");

class Saving : public ::testing::Test
{
protected:
    void SetUp() override { folder.openDatabasesAsAtStartUp(); }

    static common::PlayerEntry player(const QStringList &texts) { return {texts.at(0), texts.at(1), texts.at(2), texts.at(3)}; }

    TestProgramFolder folder;
    TestClock clock{QDateTime(QDate(2007, 3, 5), QTime(10, 10, 0))};
    platform::MessageBox::Recorder boxes;
};

TEST_F(Saving, StoresTheRecordAsTheLessonAndThePlayerGiveIt)
{
    common::appState().LessonStart = 10 * 3600; // opened at 10:00:00, saved at 10:10:00
    common::SaveSeiseki(player({QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("15"), QStringLiteral("　山田花子 ")}),
                85, 22, kLessonName);

    EXPECT_EQ(common::appState().SaveTime, 10 * 3600 + 600);
    const auto grades = storedGrades(folder.gradeDbPath(), 22);
    ASSERT_EQ(grades.size(), 1);
    const QVariantMap &grade = grades.first();
    EXPECT_EQ(grade.value(QStringLiteral("ProNo")).toInt(), 22);
    EXPECT_EQ(grade.value(QStringLiteral("年")).toInt(), 3);
    EXPECT_EQ(grade.value(QStringLiteral("組")).toInt(), 2);
    EXPECT_EQ(grade.value(QStringLiteral("番")).toInt(), 15);
    EXPECT_EQ(grade.value(QStringLiteral("氏名")).toString(), QStringLiteral("　山田花子 ")) << "kept untrimmed";
    EXPECT_EQ(grade.value(QStringLiteral("得点")).toInt(), 85);
    EXPECT_TRUE(grade.value(QStringLiteral("順位")).isNull()) << "no rank before the next ranking";
    EXPECT_EQ(grade.value(QStringLiteral("時間")).toString(), QStringLiteral("10分"));
    EXPECT_EQ(grade.value(QStringLiteral("日付")).toDate(), QDate(2007, 3, 5));
    EXPECT_EQ(grade.value(QStringLiteral("ﾃｰﾌﾞﾙ名")).toString(), kLessonName);

    ASSERT_EQ(boxes.requests().size(), 1);
    EXPECT_EQ(boxes.requests()[0].text, QStringLiteral("成績の保存が完了しました。"));
    EXPECT_EQ(boxes.requests()[0].title, QStringLiteral("確認メッセージ"));
    EXPECT_EQ(boxes.requests()[0].icon, MsgIcon::Information);
}

// Several saves from one lesson window: each appends its own record, with the minutes since
// the window opened (seconds dropped, counted across midnight), the score shown at the time and
// the day of the saving, whatever its century.
TEST_F(Saving, EachSaveAppendsWithTheMinutesSinceTheLessonOpened)
{
    const struct
    {
        QTime lessonStart;
        QDateTime saved;
        int score;
        const char *minutes;
    } saves[] = {
        {QTime(10, 0, 0), QDateTime(QDate(2007, 3, 5), QTime(10, 0, 0)), 0, "0分"},
        {QTime(10, 0, 0), QDateTime(QDate(2007, 3, 5), QTime(10, 10, 59)), 40, "10分"},
        {QTime(23, 53, 20), QDateTime(QDate(2007, 3, 6), QTime(0, 6, 40)), 60, "13分"},
        {QTime(23, 59, 59), QDateTime(QDate(2007, 3, 6), QTime(0, 0, 0)), 60, "0分"},
        {QTime(9, 0, 0), QDateTime(QDate(2030, 1, 1), QTime(9, 1, 0)), 70, "1分"},
        {QTime(9, 0, 0), QDateTime(QDate(2099, 12, 31), QTime(9, 0, 0)), 80, "0分"},
    };
    for (const auto &save : saves) {
        common::appState().LessonStart = save.lessonStart.msecsSinceStartOfDay() / 1000;
        clock.set(save.saved);
        common::SaveSeiseki(player({QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral(" ")}),
                    save.score, 22, kLessonName);
    }
    const auto grades = storedGrades(folder.gradeDbPath(), 22);
    ASSERT_EQ(grades.size(), int(std::size(saves)));
    for (int i = 0; i < grades.size(); ++i) {
        EXPECT_EQ(grades[i].value(QStringLiteral("時間")).toString(), QString::fromUtf8(saves[i].minutes)) << i;
        EXPECT_EQ(grades[i].value(QStringLiteral("得点")).toString(), QString::number(saves[i].score)) << i;
        EXPECT_EQ(grades[i].value(QStringLiteral("日付")).toDate(), saves[i].saved.date()) << i;
        EXPECT_EQ(grades[i].value(QStringLiteral("氏名")).toString(), QStringLiteral(" "))
            << "the name box's initial blank is a name";
    }
    EXPECT_EQ(boxes.texts(), QStringList(int(std::size(saves)), QStringLiteral("成績の保存が完了しました。")));
}

TEST_F(Saving, RefusedPlayerIsToldAndNothingIsStored)
{
    const QString refused = QStringLiteral("プレイヤーを正しく入力して下さい！");
    const struct
    {
        const char *label;
        QStringList player;
        bool gradeFileOpen;
        QString text;
        QString title;
        MsgIcon icon;
    } cases[] = {
        {"the player window's initial texts", {"", "", "", " "}, true, refused, QStringLiteral("エラーメッセージ"), MsgIcon::Exclamation},
        {"name emptied", {"3", "2", "15", ""}, true, refused, QStringLiteral("エラーメッセージ"), MsgIcon::Exclamation},
        {"year not a number", {"三", "2", "15", "山田"}, true, refused, QStringLiteral("エラーメッセージ"),
         MsgIcon::Exclamation},
        {"number with a letter", {"3", "2", "1a", "山田"}, true, refused, QStringLiteral("エラーメッセージ"),
         MsgIcon::Exclamation},
        {"year beyond the whole numbers the field holds", {"40000", "2", "15", "山田"}, true, refused,
         QStringLiteral("エラーメッセージ"), MsgIcon::Exclamation},
        {"class far below them", {"3", "-99999999999", "15", "山田"}, true, refused,
         QStringLiteral("エラーメッセージ"), MsgIcon::Exclamation},
        {"no grade file open", {"3", "2", "15", "山田"}, false, QStringLiteral("データベースが開かれていません。"),
         platform::programTitle(), MsgIcon::None},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        boxes.clear();
        if (!c.gradeFileOpen)
            common::appState().setGradeDb(nullptr);

        common::SaveSeiseki(player(c.player), 70, 22, kLessonName);

        ASSERT_EQ(boxes.requests().size(), 1);
        EXPECT_EQ(boxes.requests()[0].text, c.text);
        EXPECT_EQ(boxes.requests()[0].title, c.title);
        EXPECT_EQ(boxes.requests()[0].icon, c.icon);
        EXPECT_EQ(boxes.requests()[0].buttons, platform::MsgButtons::Ok);
        EXPECT_EQ(storedGradeCount(folder.gradeDbPath()), 0);
        EXPECT_EQ(common::appState().SaveTime, 10 * 3600 + 600) << "the save time is taken first";
    }
    common::appState().setGradeDb(engine::Database::open(folder.gradeDbPath()));
}

// A grade file whose own rules refuse the new record (a trigger that raises, in English words of
// its maker, or a check on a field): the engine's own Japanese text names the table, in the
// plain error box; it is not taken for a wrong player entry, and nothing is stored.
TEST_F(Saving, ARuleOfTheGradeFileThatRefusesTheRecordIsNamedInJapanese)
{
    const QString schema = QStringLiteral(
        "DROP TABLE T_成績記録; CREATE TABLE \"T_成績記録\" (\"ProNo\" SMALLINT, \"年\" SMALLINT, \"組\" SMALLINT, "
        "\"番\" SMALLINT, \"氏名\" TEXT NOT NULL CHECK (\"氏名\" <> ''), \"得点\" INTEGER %1, \"順位\" INTEGER, "
        "\"時間\" TEXT, \"日付\" DATE, \"ﾃｰﾌﾞﾙ名\" TEXT);");
    const struct
    {
        const char *label;
        QString sql;
    } cases[] = {
        {"trigger that aborts", QStringLiteral("CREATE TRIGGER no_saving BEFORE INSERT ON T_成績記録 "
                                               "BEGIN SELECT RAISE(ABORT, 'some English'); END;")},
        {"trigger that fails", QStringLiteral("CREATE TRIGGER no_saving BEFORE INSERT ON T_成績記録 "
                                              "BEGIN SELECT RAISE(FAIL, 'some English'); END;")},
        {"trigger that rolls back", QStringLiteral("CREATE TRIGGER no_saving BEFORE INSERT ON T_成績記録 "
                                                   "BEGIN SELECT RAISE(ROLLBACK, 'some English'); END;")},
        {"trigger that fails once the record stands", QStringLiteral("CREATE TRIGGER no_saving AFTER INSERT ON T_成績記録 "
                                                                     "BEGIN SELECT RAISE(FAIL, 'some English'); END;")},
        {"trigger that rolls back once the record stands", QStringLiteral("CREATE TRIGGER no_saving AFTER INSERT ON T_成績記録 "
                                                                          "BEGIN SELECT RAISE(ROLLBACK, 'some English'); END;")},
        {"check on the score", schema.arg(QStringLiteral("CHECK (\"得点\" < 50)"))},
        {"named check", schema.arg(QStringLiteral("CONSTRAINT \"score rule\" CHECK (\"得点\" < 50)"))},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        TestProgramFolder hostile;
        runSql(hostile.gradeDbPath(), c.sql);
        hostile.openDatabasesAsAtStartUp();
        boxes.clear();

        common::SaveSeiseki(player({QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("15"), QStringLiteral("山田")}),
                            70, 22, kLessonName);

        ASSERT_EQ(boxes.requests().size(), 1);
        EXPECT_EQ(boxes.requests()[0].text, QStringLiteral("テーブル 'T_成績記録' に設定されている規則により、変更できませんでした。"));
        EXPECT_EQ(boxes.requests()[0].title, platform::programTitle());
        EXPECT_EQ(boxes.requests()[0].icon, MsgIcon::None);
        EXPECT_EQ(storedGradeCount(hostile.gradeDbPath()), 0);
    }
}

} // namespace
