// The crystals lesson driven as a learner would: sets of four questions, typed numbers,
// marking, the score, the feedback line and where the focus goes; its hint windows.
#include "LessonWindowFixture.h"
#include "QuestionFileEditing.h"

#include "engine/EngineError.h"
#include "hints/HintWindow.h"
#include "lessons/ExerciseWindow.h"
#include "platform/LoadedForms.h"
#include "platform/ProgramInfo.h"
#include "support/SqlFile.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include <array>

namespace {

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

// Drives lesson 4 through the fixture's helpers, such as box, text, type, mark, makeSet and
// m_boxes. Question numbers and their answers are read back through crystalsQuestionNoIn and
// crystalsAnswerFor against the table that was written.
class CrystalsLesson : public LessonWindowFixture
{
protected:
    // The program's question file with a crystals table of `rows` questions whose answers the
    // test knows; 0 keeps the built table.
    void openCrystals(int rows = 20)
    {
        // A positive count rewrites the table before startUp, so the program opens the file that
        // was just rewritten.
        if (rows > 0)
            writeCrystalsTable(m_folder.questionDbPath(), rows);
        startUp();
        // ASSERT ends the test at once if lesson 4's window does not open.
        ASSERT_NE(openLesson(4), nullptr);
    }

    // The question number shown as question k (1..4) of the set.
    int questionNo(int k) const { return crystalsQuestionNoIn(text(QStringLiteral("Protext1(%1)").arg(k))); }
    // Looks up the answer for the question number shown in row k of the set.
    QString rightAnswer(int k) const { return QString::number(crystalsAnswerFor(questionNo(k))); }
    // a % 4 + 1 never equals a: answer 4 gives 1 and answer 2 gives 3, so the text always marks
    // wrong.
    QString wrongAnswer(int k) const { return QString::number(crystalsAnswerFor(questionNo(k)) % 4 + 1); }

    // The text colours of boxes 1 to 4, in box order, so whole marking results can be compared at
    // once.
    std::array<QColor, 4> colours() const
    {
        return {textColour(box(1)), textColour(box(2)), textColour(box(3)), textColour(box(4))};
    }
};


} // namespace

TEST_F(CrystalsLesson, ASetAsksFirstThenShowsFourDifferentQuestionsWithEmptyBoxes)
{
    openCrystals(0); // the built question database: 58 crystals questions
    for (int k = 1; k <= 4; ++k) {
        EXPECT_FALSE(box(k)->isEnabled());
        // Before the first set, each box is disabled, shows "0" and takes at most three
        // characters.
        EXPECT_EQ(box(k)->text(), "0");
        EXPECT_EQ(box(k)->maxLength(), 3);
    }
    makeSet();
    // Making a set asks first, with exactly one message: a question with Yes and No buttons.
    ASSERT_EQ(m_boxes.requests().size(), 1);
    EXPECT_EQ(lastBox().text, "新規に問題を作成します。\r\nよろしいですか？");
    EXPECT_EQ(lastBox().title, "確認ウィンドウ");
    EXPECT_EQ(lastBox().icon, MsgIcon::Question);
    EXPECT_EQ(lastBox().buttons, MsgButtons::YesNo);

    // After the set, the set counter is 1, the score is 0 and the feedback line is empty.
    EXPECT_EQ(text("Q_No"), "1");
    EXPECT_EQ(text("Scor"), "0");
    EXPECT_EQ(text("KR"), "");
    QSet<QString> questions;
    for (int k = 1; k <= 4; ++k) {
        EXPECT_TRUE(box(k)->isEnabled());
        EXPECT_EQ(box(k)->text(), "");
        EXPECT_EQ(textColour(box(k)), kBlack);
        EXPECT_FALSE(text(QStringLiteral("Protext1(%1)").arg(k)).isEmpty());
        EXPECT_TRUE(text(QStringLiteral("Protext2(%1)").arg(k)).startsWith("1.")) << k;
        questions.insert(text(QStringLiteral("Protext1(%1)").arg(k)));
    }
    EXPECT_EQ(questions.size(), 4) << "the four questions of a set differ";
    // The set enables both marking routes: the Cmd2 button and study menu item 1.
    EXPECT_TRUE(control("Cmd2")->isEnabled());
    EXPECT_TRUE(menuItem("mnuStadyNo(1)")->isEnabled());
    // Box 1 takes the focus and its yellow background.
    EXPECT_EQ(focused(), box(1));
    EXPECT_EQ(backColour(box(1)), kYellow);
}

TEST_F(CrystalsLesson, EachQuestionShowsItsOwnRowAndIsMarkedAgainstItsAnswer)
{
    openCrystals();
    makeSet();
    for (int k = 1; k <= 4; ++k) {
        const int no = questionNo(k);
        ASSERT_GE(no, 1);
        ASSERT_LE(no, 20);
        // Each choice text begins with the number of the question in the same row.
        EXPECT_TRUE(text(QStringLiteral("Protext2(%1)").arg(k)).startsWith(QStringLiteral("選択%1　").arg(no)));
    }
    // Numbers are read as numbers: a leading zero, a blank in front and a fraction of zero are right.
    type(1, "0" + rightAnswer(1));
    type(2, " " + rightAnswer(2));
    type(3, rightAnswer(3) + ".0");
    // The fraction .5 makes a number that is not whole, so box 4 is wrong.
    type(4, rightAnswer(4) + ".5");
    mark();
    EXPECT_EQ(colours(), (std::array<QColor, 4>{kRightGreen, kRightGreen, kRightGreen, kWrongRed}));
    // Each right question earns 2 points: three right give 6.
    EXPECT_EQ(text("Scor"), "6");
}

// As the learner sees the window: under the number "(k)." stand a question and, before the next
// number, the box for its answer. Each box so found takes the answer of the question above it.
TEST_F(CrystalsLesson, TheBoxUnderEachNumberedQuestionIsMarkedAgainstThatQuestion)
{
    openCrystals();
    makeSet();
    // Maps a widget to window coordinates, so labels and boxes on different parents can be
    // compared by place.
    const auto placeOf = [this](const QWidget *widget) { return QRect(widget->mapTo(m_window, QPoint(0, 0)), widget->size()); };
    // Finds the visible "(k)." label by its text alone, whatever its object name.
    const auto numberLabel = [&](int k) -> QLabel * {
        for (QLabel *label : m_window->findChildren<QLabel *>()) {
            if (label->isVisible() && label->text() == QStringLiteral("(%1).").arg(k))
                return label;
        }
        return nullptr;
    };
    QList<QLineEdit *> typedInto;
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        QLabel *number = numberLabel(k);
        ASSERT_NE(number, nullptr);
        const QRect numberPlace = placeOf(number);
        // The band of question k runs from its number's top to the top of the next number; the
        // last band runs to the window's bottom.
        const int bandEnd = k < 4 ? placeOf(numberLabel(k + 1)).top() : m_window->height();
        // The question: the text on the number's line, right of it.
        int questionNo = 0;
        for (QLabel *label : m_window->findChildren<QLabel *>()) {
            const QRect place = placeOf(label);
            // The question is the visible label on the number's own top line, right of the number.
            if (label->isVisible() && place.top() == numberPlace.top() && place.left() > numberPlace.right())
                questionNo = crystalsQuestionNoIn(label->text());
        }
        ASSERT_GE(questionNo, 1);
        // The answer box: the one box within the band of this question.
        QLineEdit *answerBox = nullptr;
        for (QLineEdit *edit : m_window->findChildren<QLineEdit *>()) {
            const int middle = placeOf(edit).center().y();
            // A box belongs to the band whose span holds its vertical middle; a second box in the
            // same band fails the test.
            if (edit->isVisible() && middle > numberPlace.top() && middle < bandEnd) {
                EXPECT_EQ(answerBox, nullptr) << "one box a question";
                answerBox = edit;
            }
        }
        ASSERT_NE(answerBox, nullptr);
        answerBox->setFocus();
        answerBox->selectAll();
        // keyClicks types as a learner would, replacing the selected text.
        QTest::keyClicks(answerBox, QString::number(crystalsAnswerFor(questionNo)));
        typedInto.append(answerBox);
    }
    mark();
    for (QLineEdit *answerBox : typedInto)
        EXPECT_EQ(textColour(answerBox), kRightGreen) << answerBox->objectName().toStdString();
    // Four right answers give 4 × 2 = 8, so each box found by place was marked against the
    // question above it.
    EXPECT_EQ(text("Scor"), "8");
}

TEST_F(CrystalsLesson, AllRightAtTheFirstMarkingEarnsEightPointsOnceAndKeepsCountingAsRight)
{
    openCrystals();
    makeSet();
    for (int k = 1; k <= 4; ++k)
        type(k, rightAnswer(k));
    mark();
    EXPECT_EQ(colours(), (std::array<QColor, 4>{kRightGreen, kRightGreen, kRightGreen, kRightGreen}));
    EXPECT_EQ(text("Scor"), "8");
    EXPECT_EQ(text("KR"), kAllRight);
    // When all are right, the focus goes to the make-set button Cmd1.
    EXPECT_EQ(focused(), control("Cmd1"));

    mark();
    mark();
    EXPECT_EQ(text("Scor"), "8") << "marking again adds nothing";

    // A question once right keeps its points and still counts as right after a wrong change.
    type(3, wrongAnswer(3));
    mark();
    // The changed box turns red, but the score keeps its 8 and the feedback line stays all right.
    EXPECT_EQ(textColour(box(3)), kWrongRed);
    EXPECT_EQ(text("Scor"), "8");
    EXPECT_EQ(text("KR"), kAllRight);
    EXPECT_EQ(focused(), control("Cmd1"));
    EXPECT_TRUE(m_boxes.requests().size() == 1) << "only the question before the set";

    // Enter on the focused make-set button asks for the next set, as a click does.
    m_boxes.queueAnswer(MsgAnswer::No);
    // A queued No answers the set question that Enter raises, so the set stays as it was.
    QTest::keyClick(control("Cmd1"), Qt::Key_Return);
    EXPECT_EQ(m_boxes.requests().size(), 2);

    // The next set can earn its points again; the score and the counter run on.
    makeSet();
    // The counter runs on to 2, and the feedback line and colours are reset.
    EXPECT_EQ(text("Q_No"), "2");
    EXPECT_EQ(text("KR"), "");
    EXPECT_EQ(colours(), (std::array<QColor, 4>{kBlack, kBlack, kBlack, kBlack}));
    for (int k = 1; k <= 4; ++k)
        type(k, rightAnswer(k));
    mark();
    // The second set's 8 points are added to the first set's 8.
    EXPECT_EQ(text("Scor"), "16");
}

TEST_F(CrystalsLesson, WrongAnswersTurnRedAndTheFocusGoesToTheFirstQuestionNotYetRight)
{
    openCrystals();
    makeSet();
    type(1, rightAnswer(1));
    type(2, wrongAnswer(2));
    type(3, rightAnswer(3));
    type(4, wrongAnswer(4));
    mark();
    EXPECT_EQ(colours(), (std::array<QColor, 4>{kRightGreen, kWrongRed, kRightGreen, kWrongRed}));
    // Two right answers give 2 × 2 = 4.
    EXPECT_EQ(text("Scor"), "4");
    EXPECT_EQ(text("KR"), kFixIt);
    // The focus goes to the first box that is not yet right.
    EXPECT_EQ(focused(), box(2));

    type(2, rightAnswer(2));
    mark();
    // Box 2's first right marking adds 2, giving 6.
    EXPECT_EQ(text("Scor"), "6");
    EXPECT_EQ(textColour(box(2)), kRightGreen);
    // Box 3 is right already, so the focus skips it to box 4.
    EXPECT_EQ(focused(), box(4));
}

TEST_F(CrystalsLesson, ABoxThatHoldsNoNumberStopsTheMarkingThere)
{
    openCrystals();
    makeSet();
    for (int k = 1; k <= 4; ++k)
        type(k, wrongAnswer(k));
    // Marking all wrong first makes every box red, so unchanged colours can be told apart later.
    mark();
    ASSERT_EQ(text("KR"), kFixIt);

    type(1, rightAnswer(1));
    box(2)->clear();
    type(3, rightAnswer(3));
    type(4, rightAnswer(4));
    // Clearing the requests lets the next count see the error message alone.
    m_boxes.clear();
    mark();
    ASSERT_EQ(m_boxes.requests().size(), 1);
    EXPECT_EQ(lastBox().text, "数値以外が解答欄に入力されています");
    EXPECT_EQ(lastBox().title, "入力エラー");
    EXPECT_EQ(lastBox().icon, MsgIcon::Exclamation);
    EXPECT_EQ(lastBox().buttons, MsgButtons::Ok);
    EXPECT_EQ(colours(), (std::array<QColor, 4>{kRightGreen, kWrongRed, kWrongRed, kWrongRed}))
        << "the boxes from the failing one on keep their colours";
    EXPECT_EQ(text("Scor"), "2") << "the box before it earned its points";
    EXPECT_EQ(text("KR"), kFixIt);
    // The focus goes to the box whose text is not a number.
    EXPECT_EQ(focused(), box(2));

    // Letters, exponent notation and blanks are each rejected again; the score stays at 2.
    for (const char *typed : {"a", "1e1", "   "}) {
        type(2, QString::fromUtf8(typed));
        m_boxes.clear();
        mark();
        ASSERT_EQ(m_boxes.requests().size(), 1) << typed;
        EXPECT_EQ(lastBox().title, "入力エラー") << typed;
        EXPECT_EQ(text("Scor"), "2") << typed;
    }
}

TEST_F(CrystalsLesson, NoAtTheQuestionLeavesEverythingAsItWas)
{
    openCrystals();
    makeSet();
    type(1, rightAnswer(1));
    type(2, wrongAnswer(2));
    mark(); // stops at the empty third box
    type(3, rightAnswer(3));
    // A snapshot of the questions, the box texts, the feedback line, the counter and the score,
    // taken before answering No.
    const QStringList before = {text("Protext1(1)"), text("Protext1(4)"), box(1)->text(), box(2)->text(),
                                box(3)->text(), text("KR"), text("Q_No"), text("Scor")};
    const auto coloursBefore = colours();
    // Answering No keeps every part of the snapshot.
    makeSet(MsgAnswer::No);
    EXPECT_EQ(QStringList({text("Protext1(1)"), text("Protext1(4)"), box(1)->text(), box(2)->text(),
                           box(3)->text(), text("KR"), text("Q_No"), text("Scor")}),
              before);
    EXPECT_EQ(colours(), coloursBefore);
    // The marks are as they were too: question 1 does not earn its points again.
    type(4, rightAnswer(4));
    type(2, rightAnswer(2));
    mark();
    // Score 2 from question 1, plus 2 each for questions 2, 3 and 4, gives 8.
    EXPECT_EQ(text("Scor"), "8");
}

TEST_F(CrystalsLesson, EverySetCountsOnceWhetherMarkedOrNot)
{
    openCrystals();
    makeSet();
    makeSet();
    EXPECT_EQ(text("Q_No"), "2");
    // The counter counts both sets, though neither was marked.
    EXPECT_EQ(text("Scor"), "0");
}

TEST_F(CrystalsLesson, TheStudyMenuRunsTheStepsOfTheTwoButtons)
{
    openCrystals();
    // Menu item 0 raises the same set question, so a Yes is queued for it.
    m_boxes.queueAnswer(MsgAnswer::Yes);
    menuItem("mnuStadyNo(0)")->trigger();
    EXPECT_EQ(text("Q_No"), "1");
    for (int k = 1; k <= 4; ++k)
        type(k, rightAnswer(k));
    menuItem("mnuStadyNo(1)")->trigger();
    EXPECT_EQ(text("Scor"), "8");
    EXPECT_EQ(text("KR"), kAllRight);
}

TEST_F(CrystalsLesson, EnterMovesRoundTheBoxesAndTheBoxWithTheFocusIsYellow)
{
    openCrystals();
    makeSet();
    const int expected[] = {2, 3, 4, 1, 2};
    for (int next : expected) {
        // Enter moves the focus 1→2→3→4 and then wraps to 1; only the focused box is yellow.
        QTest::keyClick(focused(), Qt::Key_Return);
        ASSERT_EQ(focused(), box(next));
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(backColour(box(k)), k == next ? kYellow : kWhite) << "box " << k << ", focus in " << next;
    }
    type(2, "3");
    // The keypad's Enter moves on just as Return does.
    QTest::keyClick(box(2), Qt::Key_Enter); // the keypad's Enter too
    EXPECT_EQ(focused(), box(3));
    EXPECT_EQ(box(2)->text(), "3") << "Enter changes no text";
}

TEST_F(CrystalsLesson, AfterTheFirstSetTabNoLongerStopsOnTheMakeSetButton)
{
    openCrystals();
    // Before the first set, the make-set button takes Tab focus.
    EXPECT_TRUE(control("Cmd1")->focusPolicy() & Qt::TabFocus);
    makeSet();
    QList<QWidget *> visited;
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(focused(), Qt::Key_Tab);
        visited.append(focused());
    }
    // After the set, Tab cycles through boxes 2 to 4, then Cmd2, then back to box 1, skipping
    // Cmd1.
    EXPECT_EQ(visited, (QList<QWidget *>{box(2), box(3), box(4), control("Cmd2"), box(1), box(2)}));
    // The button still takes the focus when all is right.
    for (int k = 1; k <= 4; ++k)
        type(k, rightAnswer(k));
    mark();
    EXPECT_EQ(focused(), control("Cmd1"));
}

TEST_F(CrystalsLesson, FiveSetsFromATwentyQuestionTableShowEveryQuestionOnce)
{
    openCrystals(20);
    QSet<int> shown;
    for (int set = 1; set <= 5; ++set) {
        makeSet();
        for (int k = 1; k <= 4; ++k)
            shown.insert(questionNo(k));
    }
    // Five sets of four cover all 20 rows, each exactly once.
    EXPECT_EQ(shown.size(), 20);
    EXPECT_FALSE(shown.contains(0));
    EXPECT_EQ(text("Q_No"), "5");

    // With all 20 rows shown, the sixth set draws from the whole table again and still shows four
    // different questions.
    makeSet(); // the list starts afresh
    QSet<int> sixth;
    for (int k = 1; k <= 4; ++k)
        sixth.insert(questionNo(k));
    EXPECT_EQ(sixth.size(), 4);
    EXPECT_EQ(text("Q_No"), "6");
    // Six requests mean six set questions and no error message.
    EXPECT_EQ(m_boxes.requests().size(), 6) << "no failure along the way";
}

TEST_F(CrystalsLesson, AFailedReadIsShownAndTheSetIsNotCounted)
{
    // Recreates the table with loosely typed columns, so that an update can store text or NULL
    // where the program expects a number or text.
    const QString looseTable = QStringLiteral(
        "DROP TABLE \"結晶の種類と性質\"; CREATE TABLE \"結晶の種類と性質\" (\"問題No\" SMALLINT PRIMARY KEY, "
        "\"問題文\" TEXT, \"選択文\" TEXT, \"解答\" SMALLINT);");
    const struct
    {
        const char *what;
        QString sql;
        int errorNo; // 0: any engine error
    } cases[] = {
        {"table missing", QStringLiteral("DROP TABLE \"結晶の種類と性質\";"), 0},
        {"table empty", QStringLiteral("DELETE FROM \"結晶の種類と性質\";"), engine::ErrorNo::NoCurrentRecord},
        {"answer not a number", looseTable + "UPDATE \"結晶の種類と性質\" SET \"解答\" = 'x';",
         engine::ErrorNo::TypeMismatch},
        {"answer missing", looseTable + "UPDATE \"結晶の種類と性質\" SET \"解答\" = NULL;",
         engine::ErrorNo::InvalidUseOfNull},
        {"question text missing", looseTable + "UPDATE \"結晶の種類と性質\" SET \"問題文\" = NULL;",
         engine::ErrorNo::InvalidUseOfNull},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TestProgramFolder folder;
        writeCrystalsTable(folder.questionDbPath(), 20);
        // A case that recreates the table is split into two parts.
        const bool loose = c.sql.startsWith(QStringLiteral("DROP TABLE \"結晶の種類と性質\"; CREATE"));
        if (loose) {
            // Its DROP and CREATE run first, then writeCrystalsTable is run again, then the
            // remaining statements.
            runSql(folder.questionDbPath(), c.sql.section(';', 0, 1) + ';');
            writeCrystalsTable(folder.questionDbPath(), 20);
            runSql(folder.questionDbPath(), c.sql.section(';', 2));
        } else {
            runSql(folder.questionDbPath(), c.sql);
        }
        // The databases are opened as at start-up, straight from this case's own folder.
        folder.openDatabasesAsAtStartUp();
        ASSERT_NE(openLesson(4), nullptr);
        makeSet();
        // There are two requests: the set question, then the error message.
        ASSERT_EQ(m_boxes.requests().size(), 2);
        EXPECT_EQ(lastBox().title, platform::programTitle());
        EXPECT_EQ(lastBox().icon, MsgIcon::None);
        EXPECT_EQ(lastBox().buttons, MsgButtons::Ok);
        // Where a case names an error number, the message must be that engine error's text;
        // otherwise any non-empty text is accepted.
        if (c.errorNo)
            EXPECT_EQ(lastBox().text, engine::EngineError::of(c.errorNo).text());
        else
            EXPECT_FALSE(lastBox().text.isEmpty());
        // A failed read leaves the set counter at 0 and leaves marking disabled.
        EXPECT_EQ(text("Q_No"), "0");
        EXPECT_FALSE(control("Cmd2")->isEnabled());
        EXPECT_FALSE(menuItem("mnuStadyNo(1)")->isEnabled());
        for (int k = 1; k <= 4; ++k) {
            EXPECT_TRUE(box(k)->isEnabled()) << "what was reset stays reset";
            EXPECT_EQ(box(k)->text(), "");
        }
        m_boxes.clear();
        // Discarding the windows lets the next case open the lesson afresh.
        discardWindows();
    }
}

TEST_F(CrystalsLesson, TheHintItemOpensTheCrystalTableWhoseLatticeWindowClosesWithTheLessonEvenAfterTheTable)
{
    openCrystals(0);
    // Study menu item 2 opens the crystal table hint, FrmHint5.
    menuItem("mnuStadyNo(2)")->trigger();
    auto *table = qobject_cast<hints::HintWindow *>(platform::loadedForm(QStringLiteral("FrmHint5")));
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->isVisible());
    // The table's Command1 opens the lattice window, FrmHint52.
    QTest::mouseClick(table->controls().get<QPushButton>(QStringLiteral("Command1")), Qt::LeftButton);
    QPointer<QWidget> lattice = platform::loadedForm(QStringLiteral("FrmHint52"));
    ASSERT_FALSE(lattice.isNull());

    // Comd1 closes only the table.
    QTest::mouseClick(table->controls().get<QPushButton>(QStringLiteral("Comd1")), Qt::LeftButton);
    EXPECT_FALSE(platform::IsFormLoaded("FrmHint5"));
    EXPECT_TRUE(platform::IsFormLoaded("FrmHint52")) << "closing the table leaves the lattice window open";

    menuItem("mnuStadyNo(2)")->trigger();
    EXPECT_TRUE(platform::IsFormLoaded("FrmHint5"));
    // Closing the lesson closes both the reopened table and the lattice window that was left open.
    m_window->close();
    EXPECT_FALSE(platform::IsFormLoaded("FrmHint5"));
    EXPECT_FALSE(platform::IsFormLoaded("FrmHint52"));

    ASSERT_NE(openLesson(4), nullptr);
    menuItem("mnuStadyNo(2)")->trigger();
    m_window->close();
    // Closing the lesson also closes the table when it is the only hint window open.
    EXPECT_FALSE(platform::IsFormLoaded("FrmHint5")) << "with the table alone open";
}
