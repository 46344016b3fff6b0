// What the lesson frame offers every lesson: a lesson without questions makes no set, the hint
// window by name, a step after the set is counted, and failures of any kind shown in the plain
// error box with the window left usable.
#include "LessonWindowFixture.h"
#include "support/Windows.h"

#include "common/AppState.h"
#include "lessons/ExerciseWindow.h"
#include "lessons/LessonTable.h"
#include "platform/LoadedForms.h"
#include "platform/ProgramInfo.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <stdexcept>

namespace {

// A lesson window of the frame with one answer box, whose steps the tests choose.
class ProbeLesson : public lessons::ExerciseWindow
{
public:
    explicit ProbeLesson(int lessonIndex, bool withAnswer = true) : lessons::ExerciseWindow(lessons::lessonWindowInfo(lessonIndex))
    {
        if (withAnswer)
            controls().build(client(), {{"Kai1", platform::ControlKind::TextBox, 600, 900, 900, 375}});
    }

    std::function<void()> onRead;
    std::function<lessons::MarkResult()> onMark;
    QString qNoAfterSet;

protected:
    std::vector<QWidget *> answerItems() const override
    {
        if (!controls().contains(QStringLiteral("Kai1")))
            return {};
        return {controls().widget(QStringLiteral("Kai1"))};
    }
    void readQuestions() override
    {
        if (onRead)
            onRead();
    }
    lessons::MarkResult markItem(int) override { return onMark ? onMark() : lessons::MarkResult::Right; }
    void afterSetCounted() override { qNoAfterSet = label(QStringLiteral("Q_No"))->text(); }
};

// A stand-in hint window that counts its openings.
class StandInHint : public platform::Form
{
public:
    explicit StandInHint(int *loads)
        : platform::Form(QStringLiteral("FrmHint1"), QStringLiteral("ヒント"), platform::BorderStyle::FixedSingle),
          m_loads(loads)
    {
    }
    void load() override
    {
        ++*m_loads;
        setOuterSizeTwips(3000, 2000);
        placeAt(4);
    }

private:
    int *m_loads;
};

class LessonFrame : public LessonWindowFixture
{
protected:
    ProbeLesson *open(ProbeLesson *lesson)
    {
        m_window = lesson;
        lesson->load();
        lesson->show();
        makeActive(lesson);
        return lesson;
    }
    void clickNewSet()
    {
        m_boxes.queueAnswer(platform::MsgAnswer::Yes);
        QTest::mouseClick(control("Cmd1"), Qt::LeftButton);
    }
};

} // namespace

TEST_F(LessonFrame, AWindowWithoutAnswerItemsMarksNothingRight)
{
    startUp();
    open(new ProbeLesson(1, false));
    EXPECT_EQ(text("Q_No"), "0");
    EXPECT_FALSE(control("Cmd2")->isEnabled());
    m_window->markAnswers(); // marking reached by any road says nothing is right
    EXPECT_EQ(text("KR"), " 問題作成ﾎﾞﾀﾝを押して下さい！");
    EXPECT_EQ(text("Scor"), "0");
    EXPECT_TRUE(m_boxes.requests().isEmpty());
}

TEST_F(LessonFrame, TheStepAfterASetSeesItCountedBeforeTheFocusMoves)
{
    startUp();
    ProbeLesson *lesson = open(new ProbeLesson(4));
    clickNewSet();
    EXPECT_EQ(lesson->qNoAfterSet, "1");
    EXPECT_EQ(focused(), control("Kai1"));
}

TEST_F(LessonFrame, AFailureOfAnyKindIsShownInThePlainErrorBoxAndTheWindowGoesOn)
{
    startUp();
    ProbeLesson *lesson = open(new ProbeLesson(4));
    lesson->onRead = [] { throw std::out_of_range("vector::at"); };
    clickNewSet();
    EXPECT_EQ(lastBox().title, platform::programTitle());
    EXPECT_EQ(lastBox().icon, platform::MsgIcon::None);
    EXPECT_TRUE(lastBox().text.contains(QStringLiteral("vector::at")));
    EXPECT_EQ(text("Q_No"), "0") << "the set is not counted";
    EXPECT_TRUE(platform::IsFormLoaded(QStringLiteral("FrmPro5")));

    lesson->onRead = nullptr;
    clickNewSet();
    ASSERT_EQ(text("Q_No"), "1");
    lesson->onMark = []() -> lessons::MarkResult { throw std::logic_error("no such control: Kai9"); };
    QTest::mouseClick(control("Cmd2"), Qt::LeftButton);
    EXPECT_TRUE(lastBox().text.contains(QStringLiteral("Kai9")));
    EXPECT_EQ(focused(), control("Kai1")) << "the focus goes to the item in hand";
    lesson->onMark = nullptr;
    QTest::mouseClick(control("Cmd2"), Qt::LeftButton);
    EXPECT_EQ(text("Scor"), "2") << "the window still marks";
}

TEST_F(LessonFrame, TheHintItemOpensTheHintWindowOnceAndBringsItBackWhereTheUserLeftIt)
{
    startUp();
    int loads = 0;
    const ScopedFormRegistration standIn(QStringLiteral("FrmHint1"), [&loads] { return new StandInHint(&loads); });
    open(new ProbeLesson(0));
    menuItem("mnuStadyNo(2)")->trigger();
    QWidget *hint = platform::loadedForm(QStringLiteral("FrmHint1"));
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->isVisible());
    EXPECT_FALSE(hint->isModal());
    hint->move(40, 30);
    makeActive(m_window);

    menuItem("mnuStadyNo(2)")->trigger();
    EXPECT_EQ(platform::loadedForm(QStringLiteral("FrmHint1")), hint);
    EXPECT_EQ(loads, 1) << "the opening step runs once";
    EXPECT_EQ(hint->pos(), QPoint(40, 30));

    m_window->close();
    EXPECT_FALSE(platform::IsFormLoaded(QStringLiteral("FrmHint1")));
}

// A new set leaves every answer box empty, as the learner has not changed it, with nothing to
// undo, whatever the box held: an answer, an answer typed and taken away again, or nothing.
TEST_F(LessonFrame, ANewSetLeavesEveryBoxEmptyWithNothingToUndo)
{
    startUp();
    openLesson(4);
    makeSet();
    type(1, QStringLiteral("12"));
    type(2, QStringLiteral("3"));
    QTest::keyClick(box(2), Qt::Key_Backspace);
    ASSERT_TRUE(box(2)->text().isEmpty());
    ASSERT_TRUE(box(2)->isUndoAvailable()) << "typed and taken away";
    makeSet();
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(box(k)->text().isEmpty());
        EXPECT_FALSE(box(k)->isUndoAvailable());
        EXPECT_FALSE(box(k)->isModified());
    }
}
