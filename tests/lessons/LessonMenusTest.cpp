// The File and Help menus of the lesson windows: the player window, saving, ranking, printer
// set-up, printing, help and ending the program, each with the lesson's own number and name.
#include "LessonWindowFixture.h"
#include "QuestionFileEditing.h"

#include "common/AppState.h"
#include "common/Lessons.h"
#include "engine/Database.h"
#include "engine/EngineError.h"
#include "engine/FieldValue.h"
#include "gradewindows/FPlayer.h"
#include "lessons/ExerciseWindow.h"
#include "platform/LoadedForms.h"
#include "platform/Printer.h"
#include "platform/ProgramEnd.h"
#include "support/GradeFileFixture.h"
#include "support/PeerProcess.h"
#include "support/TestClock.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

// One row of T_成績記録 as storedGrades reads it. 順位 stays a QVariant, so an unranked row shows as
// isNull() instead of reading as 0.
struct StoredGrade
{
    int score;
    QString lessonName;
    QVariant rank;
};

// Adds the menu steps these tests repeat: opening a modal window from a menu item and checking it,
// registering a player, answering the save question, and reading back the saved grades.
class LessonMenus : public LessonWindowFixture
{
protected:
    // Runs once before the suite's first test. The static QTemporaryDir lives until the program
    // exits, so every test in the suite shares one cache folder.
    static void SetUpTestSuite()
    {
        // The help window writes its collection into the cache folder: the run's own.
        static QTemporaryDir cache;
        qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
    }

    // Triggers a menu item that opens a modal window; `whileOpen` sees that window, which is
    // then closed (or hidden, as the player window's buttons do).
    void triggerModal(const QString &item, const std::function<void(QWidget *)> &whileOpen)
    {
        // trigger() on an item that opens a modal window blocks in that window's own event loop.
        // The checks therefore run from a zero-delay timer queued before the trigger, which fires
        // inside the modal loop once the window is open.
        bool seen = false;
        QTimer::singleShot(0, m_window, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            // An ASSERT inside the lambda returns only from the lambda; `seen` then stays false
            // and the check after the trigger names the item.
            ASSERT_NE(modal, nullptr);
            seen = true;
            // Owned by the lesson window: no window manager puts it behind the window it blocks.
            EXPECT_EQ(modal->parentWidget(), m_window);
            QApplication::setActiveWindow(modal);
            whileOpen(modal);
            // Closing ends the modal loop and lets trigger() return. A window that `whileOpen`
            // already hid, as the player window's ＯＫ does, is left alone.
            if (modal->isVisible())
                modal->close();
        });
        menuItem(item)->trigger();
        EXPECT_TRUE(seen) << item.toStdString();
    }

    // Registers a player through File item 0, as the learner does: 年, 組, 番 and 氏名.
    void registerPlayer(const QStringList &entries = {"1", "2", "3", "山田"})
    {
        // Fills Text1 to Text4 from entries[0] to entries[3], so `entries` needs at least four
        // strings. Cmd2 is ＯＫ, which hides the window instead of closing it.
        triggerModal(QStringLiteral("mnuFileNo(0)"), [&entries](QWidget *player) {
            EXPECT_EQ(player->objectName(), "F_Player");
            for (int i = 1; i <= 4; ++i)
                player->findChild<QLineEdit *>(QStringLiteral("Text%1").arg(i))->setText(entries[i - 1]);
            QTest::mouseClick(player->findChild<QPushButton *>("Cmd2"), Qt::LeftButton);
            EXPECT_FALSE(player->isVisible()) << "ＯＫ hides the window";
        });
    }

    void save(MsgAnswer answer)
    {
        // The answer goes to the confirmation box that File item 1 raises first.
        m_boxes.queueAnswer(answer);
        menuItem("mnuFileNo(1)")->trigger();
    }

    static QVector<StoredGrade> storedGrades(short lesson)
    {
        // Reads through common::appState().gradeDb(), the connection the program itself writes
        // with. The rows come back in the recordset's order, which the tests take as the order of
        // saving (0 first, then 8).
        engine::Recordset records = common::appState().gradeDb().openRecordset("T_成績記録", engine::RecordsetType::Dynaset);
        // The filter is set on `records` and takes effect through the recordset opened from it,
        // which is the one iterated.
        records.setFilter(QStringLiteral("[ProNo] = %1").arg(lesson));
        engine::Recordset lessonRecords = records.openRecordset();
        QVector<StoredGrade> grades;
        for (; !lessonRecords.eof(); lessonRecords.moveNext())
            grades.append({engine::toInt32(lessonRecords.field("得点")),
                           engine::toText(lessonRecords.field("ﾃｰﾌﾞﾙ名")), lessonRecords.field("順位")});
        return grades;
    }

    // Makes a crystals set and answers all four right: 8 points.
    void earnEightPoints()
    {
        // Yes answers the question asked before a set. Each right answer is found from the
        // question number shown in label Protext1(k); four right answers giving 8 points means 2
        // points an item in this lesson.
        m_boxes.queueAnswer(MsgAnswer::Yes);
        QTest::mouseClick(control("Cmd1"), Qt::LeftButton);
        for (int k = 1; k <= 4; ++k) {
            const int no = crystalsQuestionNoIn(text(QStringLiteral("Protext1(%1)").arg(k)));
            box(k)->setText(QString::number(crystalsAnswerFor(no)));
        }
        QTest::mouseClick(control("Cmd2"), Qt::LeftButton);
        ASSERT_EQ(text("Scor"), "8");
    }
};

} // namespace

// Index 0 to 4 stands for lesson numbers 21 to 25. Saving before any set stores the 0 shown in
// Scor, and discardWindows closes every window before the next lesson opens.
TEST_F(LessonMenus, SavingStoresTheScoreShownWithTheLessonsNumberAndName)
{
    const struct
    {
        int index;
        short lessonNo;
        const char *lessonName;
    } lessons[] = {
        {0, 21, "原子の構造と電子配置"}, {1, 22, "化学式の練習"}, {2, 23, "元素の周期表"},
        {3, 24, "分子の構造と共有結合"}, {4, 25, "結晶の種類と性質"},
    };
    startUp();
    for (const auto &lesson : lessons) {
        SCOPED_TRACE(lesson.lessonName);
        ASSERT_NE(openLesson(lesson.index), nullptr);
        registerPlayer();
        // Drops the boxes recorded while opening and registering, so requests()[0] is the save
        // question.
        m_boxes.clear();
        save(MsgAnswer::Yes);
        ASSERT_GE(m_boxes.requests().size(), 1);
        EXPECT_EQ(m_boxes.requests()[0].text, "今回の成績を保存します。よろしいですか？");
        EXPECT_EQ(m_boxes.requests()[0].title, "確認メッセージ");
        EXPECT_EQ(m_boxes.requests()[0].icon, MsgIcon::Question);
        EXPECT_EQ(m_boxes.requests()[0].buttons, MsgButtons::YesNo);
        const QVector<StoredGrade> grades = storedGrades(lesson.lessonNo);
        // On failure it prints every box text joined by "|", which shows any error box the save
        // raised.
        ASSERT_EQ(grades.size(), 1) << m_boxes.texts().join("|").toStdString();
        EXPECT_EQ(grades[0].score, 0) << "saved before the first set: the 0 shown";
        EXPECT_EQ(grades[0].lessonName, QString::fromUtf8(lesson.lessonName));
        EXPECT_EQ(text("Scor"), "0");
        discardWindows();
    }
}

// Every field of the record a lesson window saves, read back from the file by a connection of
// its own: each box of the player window in its own field, the lesson's number and name, the
// score, the day and the minutes since the window opened.
TEST_F(LessonMenus, SavingStoresEachPlayerBoxInItsOwnFieldForEveryLesson)
{
    TestClock clock{QDateTime(QDate(2031, 11, 9), QTime(14, 0, 0))};
    startUp();
    for (int index = 0; index < common::kLessonCount; ++index) {
        const common::Lesson &lesson = common::kLessons[std::size_t(index)];
        SCOPED_TRACE(lesson.name);
        // Set back before each opening, because the window counts its minutes from the moment it
        // opened.
        clock.set(QDateTime(QDate(2031, 11, 9), QTime(14, 0, 0)));
        ASSERT_NE(openLesson(index), nullptr);
        // The player boxes differ for each lesson (index 2 gives 3, 13 and 33). The name has a
        // leading full-width space and a trailing space, so a trimmed 氏名 would fail.
        const QStringList player = {QString::number(index + 1), QString::number(index + 11), QString::number(index + 31),
                                    QStringLiteral("　佐藤 一郎%1 ").arg(index)};
        registerPlayer(player);
        // Advances (7 × 60 + 59) × 1000 = 479000 ms, that is 7 minutes 59 seconds; the stored 時間
        // of 7分 shows that whole minutes are kept and the seconds dropped.
        clock.advanceMs((7 * 60 + 59) * 1000);
        save(MsgAnswer::Yes);

        // A second connection to the file, so the record must have reached the file itself, not
        // only the program's connection.
        auto file = engine::Database::open(m_folder.gradeDbPath());
        auto records = file->openRecordset(QStringLiteral("T_成績記録"));
        QVector<QVariantMap> saved;
        // Reads every record and keeps those with this lesson's number, copying every field so
        // that the count of 10 also catches an extra field.
        for (; !records.eof(); records.moveNext()) {
            if (records.field(QStringLiteral("ProNo")).toInt() != lesson.number)
                continue;
            QVariantMap record;
            for (const QString &field : records.fieldNames())
                record.insert(field, records.field(field));
            saved.append(record);
        }
        ASSERT_EQ(saved.size(), 1) << m_boxes.texts().join("|").toStdString();
        const QVariantMap &record = saved[0];
        EXPECT_EQ(record.size(), 10) << QStringList(record.keys()).join(",").toStdString();
        EXPECT_EQ(record.value("年").toString(), player[0]);
        EXPECT_EQ(record.value("組").toString(), player[1]);
        EXPECT_EQ(record.value("番").toString(), player[2]);
        EXPECT_EQ(record.value("氏名").toString(), player[3]) << "as typed, untrimmed";
        EXPECT_EQ(record.value("得点").toString(), "0");
        EXPECT_TRUE(record.value("順位").isNull());
        EXPECT_EQ(record.value("時間").toString(), "7分");
        EXPECT_EQ(record.value("日付").toDate(), QDate(2031, 11, 9));
        EXPECT_EQ(record.value("ﾃｰﾌﾞﾙ名").toString(), QString::fromUtf8(lesson.name));
        discardWindows();
    }
    // After the loop the file holds exactly kLessonCount records. A second record for any one
    // lesson would already have failed the size check inside the loop.
    EXPECT_EQ(engine::Database::open(m_folder.gradeDbPath())->openRecordset(QStringLiteral("T_成績記録")).recordCount(),
              common::kLessonCount)
        << "one record a saving, each under its own lesson";
}

TEST_F(LessonMenus, NoWritesNothingAndEachSavingStoresTheScoreOfItsTime)
{
    // Writes the crystals question table before start-up, so that lesson 4 can make a set and
    // earnEightPoints can answer it.
    writeCrystalsTable(m_folder.questionDbPath(), 20);
    startUp();
    ASSERT_NE(openLesson(4), nullptr);
    registerPlayer();
    // No first: nothing is written. Then Yes before any set stores 0, and Yes after the marking
    // stores 8. Scor and Q_No still show 8 and 1 afterwards.
    save(MsgAnswer::No);
    EXPECT_TRUE(storedGrades(25).isEmpty());

    save(MsgAnswer::Yes);
    earnEightPoints();
    save(MsgAnswer::Yes);
    const QVector<StoredGrade> grades = storedGrades(25);
    ASSERT_EQ(grades.size(), 2);
    EXPECT_EQ(grades[0].score, 0);
    EXPECT_EQ(grades[1].score, 8);
    EXPECT_EQ(text("Scor"), "8") << "saving resets nothing";
    EXPECT_EQ(text("Q_No"), "1");
}

// FPlayer::instance(false) is null until something loads the player window. Saving loads it
// hidden, reads its initial texts (an empty first box, a single space in the fourth) and is then
// refused with the second box.
TEST_F(LessonMenus, SavingBeforeAnyPlayerIsRegisteredReadsTheUnshownPlayerWindowAndIsRefused)
{
    startUp();
    ASSERT_NE(openLesson(1), nullptr);
    ASSERT_EQ(gradewindows::FPlayer::instance(false), nullptr);
    save(MsgAnswer::Yes);
    EXPECT_EQ(m_boxes.texts(), (QStringList{"今回の成績を保存します。よろしいですか？", "プレイヤーを正しく入力して下さい！"}));
    EXPECT_TRUE(storedGrades(22).isEmpty());
    gradewindows::FPlayer *player = gradewindows::FPlayer::instance(false);
    ASSERT_NE(player, nullptr) << "reading the player loads the window";
    EXPECT_FALSE(player->isVisible()) << "loaded hidden";
    EXPECT_EQ(player->boxText(1), QString()) << "the initial texts";
    EXPECT_EQ(player->boxText(4), QStringLiteral(" "));
}

TEST_F(LessonMenus, BestRankingRanksTheLessonsRecordsAndShowsThemModal)
{
    startUp();
    // Two records of lesson 25 ending 50 and 70, and one of lesson 21 ending 90. Ranking lesson 25
    // gives the 70 rank 1 and the 50 rank 2, and the 90 stays unranked, so ranking goes by lesson
    // number.
    appendGrades(common::appState().gradeDb(), {{25, 1, 1, 1, "甲", 50}, {25, 1, 1, 2, "乙", 70}, {21, 1, 1, 3, "丙", 90}});
    ASSERT_NE(openLesson(4), nullptr);
    triggerModal(QStringLiteral("mnuFileNo(2)"), [](QWidget *ranking) {
        EXPECT_EQ(ranking->objectName(), "Ranking");
        // Checked while the ranking window is still open: the ranking query exists by then and is
        // built for lesson 25.
        EXPECT_TRUE(common::appState().gradeDb().hasQuery(common::appState().RankingQueryName));
        EXPECT_TRUE(common::appState().gradeDb().querySql(common::appState().RankingQueryName).contains("25"));
    });
    const QVector<StoredGrade> grades = storedGrades(25);
    ASSERT_EQ(grades.size(), 2);
    EXPECT_EQ(grades[0].rank.toInt(), 2);
    EXPECT_EQ(grades[1].rank.toInt(), 1);
    EXPECT_TRUE(storedGrades(21)[0].rank.isNull()) << "other lessons are not ranked";
    EXPECT_TRUE(platform::IsFormLoaded("FrmPro5"));
}

TEST_F(LessonMenus, PrintingPrintsTheLessonsGradeList)
{
    startUp();
    appendGrades(common::appState().gradeDb(), {{23, 1, 1, 1, "甲", 50}});
    QTemporaryDir output;
    const QString pdf = output.filePath("grades.pdf");
    // Output goes to a PDF file, so a non-empty file shows that a page was printed.
    platform::Printer::instance().printToPdfFile(pdf);
    ASSERT_NE(openLesson(2), nullptr);
    menuItem("mnuFileNo(6)")->trigger();
    // Index 2 is lesson 23, and the print query must be filtered on it.
    EXPECT_TRUE(common::appState().gradeDb().querySql("Q_成績の印刷").contains("ProNo) = 23"));
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    EXPECT_TRUE(storedGrades(23)[0].rank.toInt() == 1) << "ranked before printing";
}

TEST_F(LessonMenus, RankingAndPrintingTellAGradeFileHeldByAnotherCopyOnce)
{
    // The lock wait is set for this test only. LockWaitBack's destructor sets it back to 0 on
    // every way out of the test, early ASSERT returns included.
    engine::setLockWaitForTesting(300);
    struct LockWaitBack
    {
        ~LockWaitBack() { engine::setLockWaitForTesting(0); }
    } lockWaitBack;
    startUp();
    appendGrades(common::appState().gradeDb(), {{23, 1, 1, 1, "甲", 50}});
    QTemporaryDir output;
    const QString pdf = output.filePath("grades.pdf");
    platform::Printer::instance().printToPdfFile(pdf);
    ASSERT_NE(openLesson(2), nullptr);
    // Another copy reads the grade file the whole time: every write waits and fails.
    PeerProcess reader({QStringLiteral("hold-read"), m_folder.gradeDbPath()});
    // Waits until the peer holds the file, so every write below meets the lock.
    ASSERT_TRUE(reader.waitReady());
    QStringList modalsOpened;
    // Every 20 ms, any modal window that has opened is closed and its name recorded. A ranking
    // window opened despite the failure would then neither hang the test nor go unseen.
    QTimer closeModals;
    closeModals.setInterval(20);
    QObject::connect(&closeModals, &QTimer::timeout, [&] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            modalsOpened.append(modal->objectName());
            modal->close();
        }
    });
    closeModals.start();
    for (const char *item : {"mnuFileNo(2)", "mnuFileNo(6)"}) {
        SCOPED_TRACE(item);
        m_boxes.clear();
        menuItem(item)->trigger();
        // Each item must raise exactly one box, the engine's Locked error text for the grade
        // file's path.
        EXPECT_EQ(m_boxes.texts(),
                  QStringList{engine::EngineError::of(engine::ErrorNo::Locked, m_folder.gradeDbPath()).text()});
    }
    closeModals.stop();
    EXPECT_EQ(modalsOpened, QStringList()) << "no ranking window over the failure";
    EXPECT_FALSE(QFileInfo::exists(pdf)) << "nothing printed";
    reader.go();
    // The peer must end with success before the test ends.
    EXPECT_TRUE(reader.finish());
}

TEST_F(LessonMenus, PrinterSetUpOpensTheDialogAndCancellingChangesNothing)
{
    startUp();
    ASSERT_NE(openLesson(4), nullptr);
    // The paper size is read before the dialog and compared after it; rejecting the dialog must
    // leave it unchanged and raise no box.
    const int paper = platform::Printer::instance().paperSizeCode();
    triggerModal(QStringLiteral("mnuFileNo(5)"), [](QWidget *dialog) {
        EXPECT_EQ(dialog->objectName(), "PrinterSetupDialog");
        static_cast<QDialog *>(dialog)->reject();
    });
    EXPECT_EQ(platform::Printer::instance().paperSizeCode(), paper);
    EXPECT_TRUE(m_boxes.requests().isEmpty());
}

TEST_F(LessonMenus, HelpItemsOpenTheHelpFileAtItsContentsAndAtItsKeywordSearch)
{
    startUp();
    ASSERT_NE(openLesson(4), nullptr);
    const struct
    {
        const char *item;
        const char *tab;
    } items[] = {{"mnuHelpNo(0)", "目次"}, {"mnuHelpNo(1)", "キーワード"}};
    // Both items use one help window found by name. Each must leave it visible with its own tab
    // current: the first the contents, the second the keyword search.
    for (const auto &item : items) {
        menuItem(item.item)->trigger();
        QWidget *help = platform::loadedForm("HelpWindow");
        ASSERT_NE(help, nullptr) << item.item;
        EXPECT_TRUE(help->isVisible());
        auto *tabs = help->findChild<QTabWidget *>("HelpTabs");
        EXPECT_EQ(tabs->tabText(tabs->currentIndex()), QString::fromUtf8(item.tab)) << item.item;
    }
    EXPECT_TRUE(m_boxes.requests().isEmpty());
}

TEST_F(LessonMenus, VersionItemShowsTheVersionWindowModal)
{
    startUp();
    ASSERT_NE(openLesson(4), nullptr);
    triggerModal(QStringLiteral("mnuHelpNo(3)"), [](QWidget *version) { EXPECT_EQ(version->objectName(), "FrmVer"); });
    // The version window is unloaded once closed, while lesson window FrmPro5 stays loaded.
    EXPECT_FALSE(platform::IsFormLoaded("FrmVer"));
    EXPECT_TRUE(platform::IsFormLoaded("FrmPro5"));
}

TEST_F(LessonMenus, EndClosesThePlayerWindowAndEndsTheProgramWithoutTheClosingSteps)
{
    startUp();
    openStandIn("FrmHint5");
    ASSERT_NE(openLesson(4), nullptr);
    registerPlayer();
    ASSERT_TRUE(platform::IsFormLoaded("F_Player"));
    // Triggered from a zero-delay timer, so the loop of runUntilEnd is already running when the
    // item ends the program.
    QTimer::singleShot(0, m_window, [this] { menuItem("mnuFileNo(8)")->trigger(); });
    QTimer guard; // should the item not end the run
    guard.setSingleShot(true);
    // If the item does not end the run, the guard ends it after 10 s with 99, so a result of 0
    // shows that the item itself ended it.
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(10000);
    // Cleared after registering, so any box asked while ending is recorded.
    m_boxes.clear();
    EXPECT_EQ(platform::runUntilEnd(), 0);
    EXPECT_FALSE(platform::IsFormLoaded("F_Player"));
    EXPECT_TRUE(platform::IsFormLoaded("FrmPro5")) << "the lesson window's closing steps do not run";
    EXPECT_TRUE(platform::IsFormLoaded("FrmHint5"));
    EXPECT_TRUE(m_boxes.requests().isEmpty()) << "nothing is asked";
}
