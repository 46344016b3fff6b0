// The periodic-table lesson driven as a learner would, on the real question database: one
// question a press, its picture and list, answers chosen or typed, marking once per question,
// the feedback line and where the focus goes; and its hint window.
#include "LessonWindowFixture.h"
#include "QuestionFileEditing.h"

#include "common/AppState.h"
#include "common/QuestionDraw.h"
#include "engine/Database.h"
#include "engine/FieldValue.h"
#include "lessons/ExerciseWindow.h"
#include "support/SqlFile.h"
#include "platform/FrameBox.h"
#include "platform/LoadedForms.h"
#include "platform/Twips.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTest>

#include <functional>

namespace {

const QString kRight = QStringLiteral(" 正解です！次にチャレンジしよう。");
const QString kWrong = QStringLiteral(" 間違っています。もう一度考えて！");

struct Question
{
    short no;
    QString text;
    QString answer;
    short kind;
};

class PeriodicLesson : public LessonWindowFixture
{
protected:
    void openPeriodic()
    {
        startUp();
        engine::Recordset table = common::appState().questionDb().openRecordset(QStringLiteral("元素の周期表"));
        for (table.moveFirst(); !table.eof(); table.moveNext()) {
            const Question question{engine::toInt16(table.field(QStringLiteral("問題No"))),
                                    engine::toText(table.field(QStringLiteral("問題文"))),
                                    engine::toText(table.field(QStringLiteral("解"))),
                                    engine::toInt16(table.field(QStringLiteral("Image")))};
            ASSERT_FALSE(m_byText.contains(question.text)) << "a question is known by its text";
            m_byText.insert(question.text, question);
        }
        ASSERT_NE(openLesson(2), nullptr);
    }

    // Makes new questions, as "問題作成" does, until one that `wanted` accepts is shown. Each
    // draw is steered away from questions that are not wanted, as far as the draw list holds.
    Question newQuestionWhere(const std::function<bool(const Question &)> &wanted)
    {
        for (int attempt = 0; attempt < 300; ++attempt) {
            common::DrawState &draw = common::drawState();
            draw.clear();
            for (const Question &question : m_byText) {
                if (!wanted(question) && draw.UsedCount < common::DrawState::kPositions)
                    draw.UsedNo[std::size_t(draw.UsedCount++)] = question.no;
            }
            newQuestion();
            const Question shown = m_byText.value(text("protext"));
            if (wanted(shown))
                return shown;
        }
        ADD_FAILURE() << "no wanted question drawn";
        return {};
    }

    void newQuestion()
    {
        m_boxes.queueAnswer(platform::MsgAnswer::Yes);
        menuItem("mnuStadyNo(0)")->trigger();
    }
    void mark() { QTest::mouseClick(control("Cmd2"), Qt::LeftButton); }
    // Marking by the Study menu, which takes no focus itself.
    void markByMenu() { menuItem("mnuStadyNo(1)")->trigger(); }

    QComboBox *list(int k) const { return m_window->findChild<QComboBox *>(QStringLiteral("kai_Combo(%1)").arg(k)); }
    // Types into list k's box: keys for Latin letters, Japanese as an input method hands it over,
    // committed in one piece once converted.
    void type(int k, const QString &typed)
    {
        QLineEdit *box = list(k)->lineEdit();
        box->clear();
        bool latin = true;
        for (QChar c : typed)
            latin = latin && c.unicode() < 128;
        if (latin) {
            QTest::keyClicks(box, typed);
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(typed);
            QCoreApplication::sendEvent(box, &commit);
        }
    }
    static QStringList items(const QComboBox *box)
    {
        QStringList shown;
        for (int i = 0; i < box->count(); ++i)
            shown << box->itemText(i);
        return shown;
    }
    // Which of the two pictures and lists show, and the label over the lists.
    struct Kind
    {
        bool regionPicture, symbolPicture, regionList, symbolList;
        QString label;
        bool operator==(const Kind &) const = default;
    };
    Kind kindShown() const
    {
        return {control("Image1(0)")->isVisible(), control("Image1(1)")->isVisible(), list(0)->isVisible(),
                list(1)->isVisible(), text("K_Label")};
    }

    QHash<QString, Question> m_byText;
};

const auto isRegion = [](const Question &q) { return q.kind == 1; };

} // namespace

TEST_F(PeriodicLesson, OpensWithPicturesAndListsHiddenAndListsHoldingEveryStoredAnswer)
{
    openPeriodic();
    EXPECT_EQ(kindShown(), (Kind{false, false, false, false, QStringLiteral("解答選択")}));
    EXPECT_EQ(text("protext"), "");
    EXPECT_EQ(text("Label3"), "下の周期表の中で、問題文に該当する元素記号または記号を答えなさい。");
    EXPECT_EQ(static_cast<QGroupBox *>(control("Frame1"))->title(), "問 題 文");
    // The region picture is the one with bounds drawn in red; the symbol picture has none.
    const QImage regions = control("Image1(0)")->grab().toImage();
    const QImage symbols = control("Image1(1)")->grab().toImage();
    EXPECT_EQ(regions.size(), QSize(571, 241));
    EXPECT_EQ(regions.pixelColor(31, 45), QColor(255, 0, 0));
    EXPECT_EQ(symbols.pixelColor(31, 45), QColor(255, 255, 255));

    // The lists hold, each in its order, the answers of their kind of question: every stored
    // answer is an item, and every item some question's answer.
    EXPECT_TRUE(list(0)->isEditable() && list(1)->isEditable());
    ASSERT_EQ(list(0)->count(), 13);
    ASSERT_EQ(list(1)->count(), 35);
    QSet<QString> stored[2];
    for (const Question &question : m_byText)
        stored[question.kind - 1].insert(question.answer);
    for (int k : {0, 1}) {
        const QStringList listed = items(list(k));
        EXPECT_EQ(QSet<QString>(listed.begin(), listed.end()), stored[k]) << k;
        EXPECT_EQ(list(k)->currentText(), "");
    }
    EXPECT_EQ(list(0)->itemText(0), "サ・シ");
    EXPECT_EQ(list(0)->itemText(10), "ｱ･ｲ･ｳ･ｴ･ｵ･ｷ･ｸ･ｹ･ｺ･ｻ･ｼ");
    EXPECT_EQ(list(1)->itemText(34), "Ｐｂ");
}

TEST_F(PeriodicLesson, TheQuestionFrameHasItsCaptionOnItsTopLineAndItsLabelsClearOfTheBorder)
{
    openPeriodic();
    auto *frame = qobject_cast<platform::FrameBox *>(control("Frame1"));
    ASSERT_NE(frame, nullptr);
    const QRect border = frame->borderRect();
    EXPECT_NEAR(frame->captionRect().center().y(), border.top(), 1) << "the caption stands on the top line";
    struct Placed
    {
        const char *name;
        QRect twips;
    };
    // Placed from the frame's own top left, inside the border, below its top line.
    for (const Placed &placed : {Placed{"protext", {195, 240, 4710, 645}}, Placed{"K_Label", {5100, 180, 2235, 255}}}) {
        const QRect shown = control(placed.name)->geometry();
        EXPECT_EQ(shown, platform::rectFromTwips(placed.twips.x(), placed.twips.y(), placed.twips.width(), placed.twips.height()))
            << placed.name;
        EXPECT_GT(shown.top(), border.top() + 1) << placed.name;
        EXPECT_TRUE(border.adjusted(2, 0, -2, -2).contains(shown)) << placed.name;
    }
    // Down a column right of the labels, the etched border crosses twice: its top and bottom lines.
    const QImage drawn = frame->grab().toImage();
    const int x = border.right() - 20;
    const QColor background = drawn.pixelColor(x, border.center().y());
    QList<int> lineRows;
    for (int y = 0; y < drawn.height(); ++y) {
        if (drawn.pixelColor(x, y) != background)
            lineRows.append(y);
    }
    EXPECT_EQ(lineRows, QList<int>({border.top(), border.top() + 1, border.bottom() - 1, border.bottom()}));
}

TEST_F(PeriodicLesson, ARegionAnswerChosenFromTheListIsRightAndEarnsTwoPointsOnce)
{
    openPeriodic();
    const Question question = newQuestionWhere(isRegion);
    EXPECT_EQ(kindShown(), (Kind{true, false, true, false, QStringLiteral("記号の入力")}));
    EXPECT_EQ(text("Q_No"), "1");
    EXPECT_EQ(text("KR"), "");
    EXPECT_TRUE(control("Cmd2")->isEnabled());

    list(0)->setCurrentIndex(list(0)->findText(question.answer));
    mark();
    EXPECT_EQ(textColour(list(0)), kRightGreen);
    EXPECT_EQ(text("Scor"), "2");
    EXPECT_EQ(text("KR"), kRight);
    EXPECT_EQ(focused(), control("Cmd1"));
    mark();
    EXPECT_EQ(text("Scor"), "2") << "a question earns its points once";

    // Changed to a wrong answer after it was right: red, but the right line and focus stay.
    type(0, question.answer + QStringLiteral("・オ"));
    mark();
    EXPECT_EQ(textColour(list(0)), kWrongRed);
    EXPECT_EQ(text("Scor"), "2");
    EXPECT_EQ(text("KR"), kRight);
    EXPECT_EQ(focused(), control("Cmd1"));
}

TEST_F(PeriodicLesson, ARegionAnswerIsComparedAsTypedAndEnterLeavesTheListAsLoaded)
{
    openPeriodic();
    const Question question =
        newQuestionWhere([](const Question &q) { return q.kind == 1 && q.answer.contains(QStringLiteral("・")); });
    QString halfWidthDots = question.answer;
    halfWidthDots.replace(QStringLiteral("・"), QStringLiteral("･"));
    const QStringList loaded = items(list(0));
    type(0, halfWidthDots);
    QTest::keyClick(list(0)->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(items(list(0)), loaded) << "the typed answer is not added to the list";
    EXPECT_EQ(list(0)->currentText(), halfWidthDots);

    control("Cmd3")->setFocus();
    mark();
    EXPECT_EQ(textColour(list(0)), kWrongRed);
    EXPECT_EQ(text("Scor"), "0");
    EXPECT_EQ(text("KR"), kWrong);
    EXPECT_EQ(focused(), list(0));
}

// What is typed is what is marked: no list item that begins with it is put in its place, so a
// whole answer typed is right and the first letter of a longer answer is wrong.
TEST_F(PeriodicLesson, ATypedAnswerIsMarkedAsTypedAndNoListItemCompletesIt)
{
    const struct
    {
        const char *question;
        const char *typed;
        bool right;
    } cases[] = {
        {"ヘリウムが属する領域を答えよ。", "サ", true},       // サ・シ is listed first
        {"フッ素が属する領域を答えよ。", "ケ", true},         // ケ・コ
        {"硫黄の元素記号を答えよ。", "Ｓ", true},             // Ｓｉ
        {"ホウ素の元素記号を答えよ。", "Ｂ", true},           // Ｂｅ stands before Ｂ
        {"1族元素の領域をすべて答えよ。", "ア", false},       // ア・イ・ウ
        {"ハロゲン（17族元素）の領域をすべて答えよ。", "ケ", false}, // ケ・コ
    };
    openPeriodic();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.question);
        const Question question =
            newQuestionWhere([&](const Question &q) { return q.text == QString::fromUtf8(c.question); });
        const int k = question.kind - 1;
        const QString score = text("Scor");
        list(k)->setFocus(); // the learner types into the box
        type(k, QString::fromUtf8(c.typed));
        EXPECT_EQ(list(k)->currentText(), QString::fromUtf8(c.typed));
        mark();
        EXPECT_EQ(list(k)->currentText(), QString::fromUtf8(c.typed));
        EXPECT_EQ(textColour(list(k)), c.right ? kRightGreen : kWrongRed);
        EXPECT_EQ(text("Scor").toInt() - score.toInt(), c.right ? question.kind == 1 ? 2 : 1 : 0);
    }
}

TEST_F(PeriodicLesson, ASymbolTypedInHalfWidthLettersIsRightAndStaysAsTyped)
{
    openPeriodic();
    newQuestionWhere([](const Question &q) { return q.kind == 2 && q.answer == QStringLiteral("Ｎａ"); });
    EXPECT_EQ(kindShown(), (Kind{false, true, false, true, QStringLiteral("元素記号の入力")}));

    control("Cmd3")->setFocus();
    type(1, "N");
    mark();
    EXPECT_EQ(textColour(list(1)), kWrongRed);
    EXPECT_EQ(text("KR"), kWrong);
    EXPECT_EQ(focused(), list(1));

    const QStringList loaded = items(list(1));
    type(1, " Na");
    QTest::keyClick(list(1)->lineEdit(), Qt::Key_Return);
    mark();
    EXPECT_EQ(textColour(list(1)), kRightGreen);
    EXPECT_EQ(text("Scor"), "1");
    EXPECT_EQ(text("KR"), kRight);
    EXPECT_EQ(focused(), control("Cmd1"));
    EXPECT_EQ(list(1)->currentText(), " Na");
    EXPECT_EQ(items(list(1)), loaded);
}

TEST_F(PeriodicLesson, ANewQuestionKeepsThePreviousAnswerBlackAndMovesNoFocus)
{
    openPeriodic();
    const Question first = newQuestionWhere(isRegion);
    list(0)->setCurrentIndex(list(0)->findText(first.answer));
    mark();
    ASSERT_EQ(text("Scor"), "2");

    control("Cmd3")->setFocus();
    newQuestionWhere([&](const Question &q) { return q.kind == 1 && q.no != first.no && q.answer == first.answer; });
    EXPECT_EQ(list(0)->currentText(), first.answer);
    EXPECT_EQ(textColour(list(0)), kBlack);
    EXPECT_EQ(text("KR"), "");
    EXPECT_EQ(focused(), control("Cmd3")) << "the focus does not move";
    mark();
    EXPECT_EQ(text("Scor"), "4") << "the answer kept happens to be the new one's";
    EXPECT_EQ(text("KR"), kRight);
}

TEST_F(PeriodicLesson, AQuestionOfAnotherKindChangesNothingShownAndIsNeverRight)
{
    runSql(m_folder.questionDbPath(), QStringLiteral("UPDATE \"元素の周期表\" SET \"Image\" = 3 WHERE \"問題No\" % 2 = 0"));
    openPeriodic();
    const auto isOther = [](const Question &q) { return q.kind == 3; };

    newQuestionWhere(isOther);
    EXPECT_EQ(kindShown(), (Kind{false, false, false, false, QStringLiteral("解答選択")})) << "before any other question";

    const Question region = newQuestionWhere(isRegion);
    const Question other = newQuestionWhere(isOther);
    EXPECT_EQ(kindShown(), (Kind{true, false, true, false, QStringLiteral("記号の入力")})) << "as the last question left them";
    list(0)->setCurrentIndex(list(0)->findText(region.answer));
    type(1, other.answer);
    control("Cmd3")->setFocus();
    markByMenu();
    EXPECT_EQ(text("KR"), kWrong);
    EXPECT_EQ(focused(), control("Cmd3"));
    EXPECT_EQ(textColour(list(0)), kBlack);
    EXPECT_EQ(textColour(list(1)), kBlack);
    EXPECT_EQ(text("Scor"), "0");
}

TEST_F(PeriodicLesson, TheHintButtonAndStudyItemShowOneHintWindowThatClosesWithTheLesson)
{
    openPeriodic();
    QTest::mouseClick(control("Cmd3"), Qt::LeftButton);
    QWidget *hint = platform::loadedForm(QStringLiteral("FrmHint2"));
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->isVisible());
    EXPECT_TRUE(m_window->isVisible()) << "modeless: the lesson goes on";
    hint->move(hint->pos() + QPoint(40, 30));
    const QPoint moved = hint->pos();

    menuItem("mnuStadyNo(2)")->trigger();
    EXPECT_EQ(platform::loadedForm(QStringLiteral("FrmHint2")), hint) << "the open window comes to the front";
    EXPECT_EQ(hint->pos(), moved);

    m_window->close();
    EXPECT_EQ(platform::loadedForm(QStringLiteral("FrmHint2")), nullptr);
}
