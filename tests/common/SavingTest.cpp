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

// Stored as the ﾃｰﾌﾞﾙ名 of each grade record.
const QString kLessonName = QStringLiteral("化学式の練習");

class Saving : public ::testing::Test
{
protected:
    // Opens the folder's databases the way startup does, so appState holds the grade database
    // SaveSeiseki writes to.
    void SetUp() override { folder.openDatabasesAsAtStartUp(); }

    // Builds the player entry from four texts: year, class, number and name, in that order.
    static common::PlayerEntry player(const QStringList &texts) { return {texts.at(0), texts.at(1), texts.at(2), texts.at(3)}; }

    TestProgramFolder folder;
    // A fixed clock at 10:10:00; SaveSeiseki reads it for the save time, the minutes and the
    // stored day.
    TestClock clock{QDateTime(QDate(2007, 3, 5), QTime(10, 10, 0))};
    // Captures every message box, so each test checks the text, title, icon and buttons shown.
    platform::MessageBox::Recorder boxes;
};

TEST_F(Saving, StoresTheRecordAsTheLessonAndThePlayerGiveIt)
{
    // LessonStart counts seconds since midnight: 36000 is 10:00:00, and saving at 10:10:00 gives
    // SaveTime 36600 and 時間 "10分".
    common::appState().LessonStart = 10 * 3600; // opened at 10:00:00, saved at 10:10:00
    common::SaveSeiseki(player({QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("15"), QStringLiteral("　山田花子 ")}),
                85, 22, kLessonName);

    // SaveTime is the clock's time in seconds since midnight.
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
    // Each row sets the lesson's opening time and the clock, then gives the score and the minutes
    // expected.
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
        // Seconds since midnight, as LessonStart holds them. Traced: 23:53:20 to 00:06:40 is 400
        // seconds before midnight plus 400 after, 800 seconds, 13 minutes with 20 seconds dropped;
        // 23:59:59 to 00:00:00 is one second, so "0分"; 10:00:00 to 10:10:59 is 659 seconds, so
        // "10分".
        common::appState().LessonStart = save.lessonStart.msecsSinceStartOfDay() / 1000;
        // The clock moves for each save while LessonStart is reset, so every record's minutes come
        // from its own pair of times.
        clock.set(save.saved);
        common::SaveSeiseki(player({QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral(" ")}),
                    save.score, 22, kLessonName);
    }
    const auto grades = storedGrades(folder.gradeDbPath(), 22);
    // No save replaces another: six saves give six records, read back in the order saved.
    ASSERT_EQ(grades.size(), int(std::size(saves)));
    for (int i = 0; i < grades.size(); ++i) {
        EXPECT_EQ(grades[i].value(QStringLiteral("時間")).toString(), QString::fromUtf8(saves[i].minutes)) << i;
        EXPECT_EQ(grades[i].value(QStringLiteral("得点")).toString(), QString::number(saves[i].score)) << i;
        EXPECT_EQ(grades[i].value(QStringLiteral("日付")).toDate(), saves[i].saved.date()) << i;
        EXPECT_EQ(grades[i].value(QStringLiteral("氏名")).toString(), QStringLiteral(" "))
            << "the name box's initial blank is a name";
    }
    // Every save is confirmed on its own.
    EXPECT_EQ(boxes.texts(), QStringList(int(std::size(saves)), QStringLiteral("成績の保存が完了しました。")));
}

TEST_F(Saving, RefusedPlayerIsToldAndNothingIsStored)
{
    const QString refused = QStringLiteral("プレイヤーを正しく入力して下さい！");
    // Refused player entries are empty fields, text that is not a whole number, and numbers out of
    // the field's range; a grade file that is not open is told with another text, the program
    // title and no icon.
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
        // Only the last case closes the grade file, so every earlier case runs with it open.
        if (!c.gradeFileOpen)
            common::appState().setGradeDb(nullptr);

        common::SaveSeiseki(player(c.player), 70, 22, kLessonName);

        ASSERT_EQ(boxes.requests().size(), 1);
        EXPECT_EQ(boxes.requests()[0].text, c.text);
        EXPECT_EQ(boxes.requests()[0].title, c.title);
        EXPECT_EQ(boxes.requests()[0].icon, c.icon);
        EXPECT_EQ(boxes.requests()[0].buttons, platform::MsgButtons::Ok);
        // Nothing reaches the grade file in any refused case.
        EXPECT_EQ(storedGradeCount(folder.gradeDbPath()), 0);
        // SaveTime is set even when the save is refused; the clock stays at 10:10:00, so it is
        // 36600 in every case.
        EXPECT_EQ(common::appState().SaveTime, 10 * 3600 + 600) << "the save time is taken first";
    }
    // Reopens the grade file that the last case closed.
    common::appState().setGradeDb(engine::Database::open(folder.gradeDbPath()));
}

// A grade file whose own rules refuse the new record (a trigger that raises, in English words of
// its maker, or a check on a field): the engine's own Japanese text names the table, in the
// plain error box; it is not taken for a wrong player entry, and nothing is stored.
TEST_F(Saving, ARuleOfTheGradeFileThatRefusesTheRecordIsNamedInJapanese)
{
    // Replaces the supplied grade table with one that keeps its name rule and takes a rule on 得点
    // at %1.
    const QString schema = QStringLiteral(
        "DROP TABLE T_成績記録; CREATE TABLE \"T_成績記録\" (\"ProNo\" SMALLINT, \"年\" SMALLINT, \"組\" SMALLINT, "
        "\"番\" SMALLINT, \"氏名\" TEXT NOT NULL CHECK (\"氏名\" <> ''), \"得点\" INTEGER %1, \"順位\" INTEGER, "
        "\"時間\" TEXT, \"日付\" DATE, \"ﾃｰﾌﾞﾙ名\" TEXT);");
    // Refusals a grade file can make: RAISE with ABORT, FAIL or ROLLBACK from a trigger before or
    // after the insert, and a CHECK on the score, plain or named, which a score of 70 fails.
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
        // A fresh folder per case, so each altered grade file starts from the supplied one.
        TestProgramFolder hostile;
        // The file is altered before the databases are opened, so the program meets the rule as if
        // the file had come that way.
        runSql(hostile.gradeDbPath(), c.sql);
        hostile.openDatabasesAsAtStartUp();
        boxes.clear();

        common::SaveSeiseki(player({QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("15"), QStringLiteral("山田")}),
                            70, 22, kLessonName);

        ASSERT_EQ(boxes.requests().size(), 1);
        // The text names the table alone: neither the trigger's English message nor the
        // constraint's name reaches the player.
        EXPECT_EQ(boxes.requests()[0].text, QStringLiteral("テーブル 'T_成績記録' に設定されている規則により、変更できませんでした。"));
        // Title and icon match the box for an unopened grade file, not the Exclamation box that
        // asks for the player again.
        EXPECT_EQ(boxes.requests()[0].title, platform::programTitle());
        EXPECT_EQ(boxes.requests()[0].icon, MsgIcon::None);
        EXPECT_EQ(storedGradeCount(hostile.gradeDbPath()), 0);
    }
}

// The grade table as supplied, with room for a rule on the name and for rules on the whole table.
QString gradeTableWith(const QString &nameRule, const QString &tableRules = QString())
{
    // %1 follows the 氏名 column's type; %2 comes after the last column inside the parentheses, so
    // table rules passed there begin with a comma.
    return QStringLiteral("DROP TABLE T_成績記録; CREATE TABLE \"T_成績記録\" (\"ProNo\" SMALLINT, \"年\" SMALLINT, "
                          "\"組\" SMALLINT, \"番\" SMALLINT, \"氏名\" TEXT %1, \"得点\" INTEGER, \"順位\" INTEGER, "
                          "\"時間\" TEXT, \"日付\" DATE, \"ﾃｰﾌﾞﾙ名\" TEXT %2);")
        .arg(nameRule, tableRules);
}

// The name rule of the supplied table: the name must be present and not empty.
const QString kSuppliedName = QStringLiteral("NOT NULL CHECK (\"氏名\" <> '')");
// An earlier grade of the same player (3, 2, 15, 山田) in lesson 22, so the new save with score 70
// collides with keys on the player and meets triggers that match by name.
const QString kEarlierGrade = QStringLiteral(
    "INSERT INTO T_成績記録 (ProNo, 年, 組, 番, 氏名, 得点, 時間, 日付, ﾃｰﾌﾞﾙ名) "
    "VALUES (22, 3, 2, 15, '山田', 40, '5分', '2007-03-01', '化学式の練習');");
// Each stored grade as name:score in insertion order, for example 山田:40.
const QString kStoredGrades = QStringLiteral("SELECT 氏名 || ':' || 得点 FROM T_成績記録 ORDER BY rowid");

// Grade files whose own rules take the new record without keeping it, or would keep it only by
// destroying an earlier grade of the same player: the save is told as failed, with what stopped
// it, and the file holds what it held before. A rule that only writes elsewhere saves as usual.
TEST_F(Saving, AGradeFileThatDropsOrReplacesRecordsIsToldAsAFailure)
{
    const QString byRule = QStringLiteral("テーブル 'T_成績記録' に設定されている規則により、変更できませんでした。");
    const QString duplicate = QStringLiteral("テーブル 'T_成績記録' のインデックスまたは主キーで値が重複するため、変更できませんでした。");
    const QString saved = QStringLiteral("成績の保存が完了しました。");
    const QStringList earlierOnly = {QStringLiteral("山田:40")};
    // RAISE(IGNORE), and AFTER triggers that remove or change rows, are told by rule; a UNIQUE or
    // PRIMARY KEY that replaces or ignores is told as a duplicate; a view under the table's name
    // is told as not found.
    const struct
    {
        const char *label;
        // schema runs before kEarlierGrade is stored and rules after it, so a trigger never fires
        // on the earlier grade while a rebuilt table still receives it.
        QString schema; // made before the earlier grade is stored
        QString rules;  // made after it
        QString message;
        QStringList stored;
        // Where stored grades are read back; the view case reads the table behind the view.
        QString readBack = kStoredGrades;
    } cases[] = {
        {"a trigger that drops the record", {},
         QStringLiteral("CREATE TRIGGER t BEFORE INSERT ON T_成績記録 BEGIN SELECT RAISE(IGNORE); END;"), byRule, earlierOnly},
        {"a trigger that removes the player's grades, then drops the record", {},
         QStringLiteral("CREATE TRIGGER t BEFORE INSERT ON T_成績記録 BEGIN "
                        "DELETE FROM T_成績記録 WHERE 氏名 = NEW.氏名; SELECT RAISE(IGNORE); END;"),
         byRule, earlierOnly},
        {"a trigger that stores a record of its own in place of the one saved", {},
         QStringLiteral("CREATE TRIGGER t BEFORE INSERT ON T_成績記録 BEGIN "
                        "INSERT INTO T_成績記録 (ProNo, 氏名, 得点) VALUES (NEW.ProNo, '偽', 100); SELECT RAISE(IGNORE); END;"),
         byRule, earlierOnly},
        {"a trigger that removes the record once it stands", {},
         QStringLiteral("CREATE TRIGGER t AFTER INSERT ON T_成績記録 BEGIN DELETE FROM T_成績記録 WHERE rowid = NEW.rowid; END;"),
         byRule, earlierOnly},
        {"a trigger that empties the table once the record stands", {},
         QStringLiteral("CREATE TRIGGER t AFTER INSERT ON T_成績記録 BEGIN DELETE FROM T_成績記録; END;"), byRule, earlierOnly},
        {"a trigger that removes the player's earlier grades", {},
         QStringLiteral("CREATE TRIGGER t AFTER INSERT ON T_成績記録 BEGIN "
                        "DELETE FROM T_成績記録 WHERE 氏名 = NEW.氏名 AND rowid <> NEW.rowid; END;"),
         byRule, earlierOnly},
        {"a trigger that changes the record once it stands", {},
         QStringLiteral("CREATE TRIGGER t AFTER INSERT ON T_成績記録 BEGIN "
                        "UPDATE T_成績記録 SET 得点 = 0 WHERE rowid = NEW.rowid; END;"),
         byRule, earlierOnly},
        {"a key that replaces the player's earlier grade",
         gradeTableWith(kSuppliedName, QStringLiteral(", UNIQUE (ProNo, 年, 組, 番) ON CONFLICT REPLACE")), {}, duplicate,
         earlierOnly},
        {"a key that drops the record it matches",
         gradeTableWith(kSuppliedName, QStringLiteral(", UNIQUE (ProNo, 氏名) ON CONFLICT IGNORE")), {}, duplicate, earlierOnly},
        {"a primary key on the name that replaces", gradeTableWith(QStringLiteral("PRIMARY KEY ON CONFLICT REPLACE")), {},
         duplicate, earlierOnly},
        {"a unique index on the player", {},
         QStringLiteral("CREATE UNIQUE INDEX 一人一件 ON T_成績記録 (ProNo, 年, 組, 番);"), duplicate, earlierOnly},
        {"a view named as the table, storing through INSTEAD OF",
         QStringLiteral("ALTER TABLE T_成績記録 RENAME TO 成績の実体; CREATE VIEW T_成績記録 AS SELECT * FROM 成績の実体; "
                        "CREATE TRIGGER t INSTEAD OF INSERT ON T_成績記録 BEGIN INSERT INTO 成績の実体 "
                        "(ProNo, 年, 組, 番, 氏名, 得点) VALUES (NEW.ProNo, NEW.年, NEW.組, NEW.番, NEW.氏名, NEW.得点); END;"),
         {}, QStringLiteral("入力テーブルまたはクエリ 'T_成績記録' が見つかりません。"), earlierOnly,
         QStringLiteral("SELECT 氏名 || ':' || 得点 FROM 成績の実体 ORDER BY rowid")},
        {"a trigger that keeps a log in a table of its own", {},
         QStringLiteral("CREATE TABLE 記録 (氏名 TEXT); "
                        "CREATE TRIGGER t AFTER INSERT ON T_成績記録 BEGIN INSERT INTO 記録 VALUES (NEW.氏名); END;"),
         saved, {QStringLiteral("山田:40"), QStringLiteral("山田:70")}},
    };
    // Each case: a fresh grade file, the schema, the earlier grade, the rules, then startup
    // opening and one save of 山田 with 70.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        TestProgramFolder hostile;
        if (!c.schema.isEmpty())
            runSql(hostile.gradeDbPath(), c.schema);
        runSql(hostile.gradeDbPath(), kEarlierGrade);
        if (!c.rules.isEmpty())
            runSql(hostile.gradeDbPath(), c.rules);
        hostile.openDatabasesAsAtStartUp();
        boxes.clear();

        common::SaveSeiseki(player({QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("15"), QStringLiteral("山田")}),
                            70, 22, kLessonName);

        // Messages are joined with '|' so a missing or extra box changes the compared text, and
        // compared as std::string, which gtest prints as text.
        EXPECT_EQ(boxes.texts().join(u'|').toStdString(), c.message.toStdString());
        // Expected rows: the earlier grade alone where the save fails, and both grades where the
        // trigger only writes its own log.
        EXPECT_EQ(sqlTexts(hostile.gradeDbPath(), c.readBack).join(u'|').toStdString(), c.stored.join(u'|').toStdString());
    }
}

// A check of the grade file that reads the player's entries alone refuses an entry as the
// supplied file's own rules do: the player is asked for again. A check that reads more than the
// player's entries stays the file's rule. Nothing is stored either way.
TEST_F(Saving, AnEntryThatTheGradeFilesChecksRefuseIsAskedForAgain)
{
    const QString askAgain = QStringLiteral("プレイヤーを正しく入力して下さい！");
    const QString byRule = QStringLiteral("テーブル 'T_成績記録' に設定されている規則により、変更できませんでした。");
    // Checks on the name, on a named table rule with brackets in its name, on brackets inside a
    // rule's texts and comments, and on class and number together ask again; checks that also read
    // the score or ProNo keep the rule's message.
    const struct
    {
        const char *label;
        QString schema;
        QStringList player;
        QString message;
    } cases[] = {
        {"a name checked without NOT NULL, emptied", gradeTableWith(QStringLiteral("CHECK (\"氏名\" <> '')")),
         {"3", "2", "15", ""}, askAgain},
        {"a name of blanks against its trimmed length",
         gradeTableWith(QStringLiteral("CHECK (length(trim(氏名, ' 　')) > 0)")), {"3", "2", "15", "　 "}, askAgain},
        {"a name of brackets against a rule with brackets in its texts and comments",
         gradeTableWith(QStringLiteral("CHECK (氏名 NOT IN ('(', ')') /* ) */ -- )\n)")), {"3", "2", "15", ")"}, askAgain},
        {"a year outside a named rule of the table",
         gradeTableWith(kSuppliedName, QStringLiteral(", CONSTRAINT \"学年 (1-6)\" CHECK ([年] BETWEEN 1 AND 6)")),
         {"7", "2", "15", "山田"}, askAgain},
        {"class and number in one rule", gradeTableWith(kSuppliedName, QStringLiteral(", CHECK (組 * 100 + 番 < 1000)")),
         {"3", "10", "15", "山田"}, askAgain},
        {"a rule on the name and the score together",
         gradeTableWith(QStringLiteral("CHECK (得点 < 50 OR 氏名 = '先生')")), {"3", "2", "15", "山田"}, byRule},
        {"a rule on the lesson, the name passing its own",
         gradeTableWith(QStringLiteral("CHECK (氏名 <> '')"), QStringLiteral(", CHECK (ProNo <> 22)")),
         {"3", "2", "15", "山田"}, byRule},
    };
    // Each case rebuilds the grade table with its checks before startup opens the file.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        TestProgramFolder hostile;
        runSql(hostile.gradeDbPath(), c.schema);
        hostile.openDatabasesAsAtStartUp();
        boxes.clear();

        // Score 70 and lesson 22 are fixed, so only the player entries differ between cases.
        common::SaveSeiseki(player(c.player), 70, 22, kLessonName);

        EXPECT_EQ(boxes.texts().join(u'|').toStdString(), c.message.toStdString());
        // Whichever message is shown, the grade table stays empty: the rebuilt table starts with
        // no rows.
        EXPECT_EQ(sqlTexts(hostile.gradeDbPath(), kStoredGrades).join(u'|').toStdString(), "");
    }
}

} // namespace
