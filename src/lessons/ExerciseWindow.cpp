/*
 * Runs one numeric exercise window whose layout, texts and focus rules come from a
 * LessonWindowInfo. The constructor builds the menus and the fixed frame controls. load() then
 * sizes the progress record to the answer items, links the answer boxes into a ring and tab order,
 * and runs prepareLesson and prepareAfterStart. makeSet asks for confirmation and prepares a new
 * set. It then clears the answers and marks, reads the questions, counts the set and enables
 * marking. markAnswers checks each item with markItem, colours it and scores it. It then reports
 * the result and moves focus as the lesson's rules choose. onUnload closes the listed hint windows
 * and runs m_closedStep.
 */
#include "lessons/ExerciseWindow.h"

#include "common/AppState.h"
#include "common/NewLine.h"
#include "engine/EngineError.h"
#include "gradewindows/HelpMenu.h"
#include "hints/HintWindows.h"
#include "lessons/AnswerText.h"
#include "lessons/LessonMenus.h"
#include "platform/BoxRing.h"
#include "platform/Clock.h"
#include "platform/ControlStyle.h"
#include "platform/EventGuard.h"
#include "platform/LoadedForms.h"
#include "platform/MessageBox.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace lessons {

namespace {

using platform::ControlKind;
using platform::MessageBox;
using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

const QColor kWindowGrey(192, 192, 192);
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kRight(0, 80, 0);
const QColor kWrong(255, 0, 0);

constexpr const char *kStudyItems[] = {"問題作成(&E)", "採点(&O)", "ヒント(&H)"};

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

ExerciseWindow::ExerciseWindow(const LessonWindowInfo &lesson)
    : platform::Form(text(lesson.windowName), text(lesson.caption), platform::BorderStyle::Sizable),
      m_lesson(lesson)
{
    // The window's own background only: text boxes and buttons keep their own colours.
    QPalette palette = client()->palette();
    // Only the client area's Window role is changed. Controls that set their own colours are not
    // affected.
    palette.setColor(QPalette::Window, kWindowGrey);
    client()->setPalette(palette);
    client()->setAutoFillBackground(true);
    buildMenus();
    buildFrameControls();
}

ExerciseWindow::~ExerciseWindow() = default;

QLabel *ExerciseWindow::label(const QString &name) const
{
    return m_controls.get<QLabel>(name);
}

QString ExerciseWindow::questionTable(int index) const
{
    return text(m_lesson.questionTables.at(std::size_t(index)));
}

void ExerciseWindow::buildMenus()
{
    QMenu *file = addMenu(QStringLiteral("mnuFile"), QStringLiteral("ファイル(&F)"));
    for (int i = 0; i < kFileMenuItemCount; ++i) {
        QAction *item = addMenuItem(file, QStringLiteral("mnuFileNo(%1)").arg(i), fileMenuItemText(i));
        // The lambda calls fileMenuTarget each time the item is triggered, so the score passed
        // along is the one current at that moment.
        connect(item, &QAction::triggered, this, platform::guarded([this, i] { runFileMenuItem(fileMenuTarget(), i); }));
    }
    QMenu *study = addMenu(QStringLiteral("mnuStady"), QStringLiteral("学習スタート(&S)"));
    for (int i = 0; i < 3; ++i)
        m_studyItems.push_back(addMenuItem(study, QStringLiteral("mnuStadyNo(%1)").arg(i), text(kStudyItems[i])));
    // Marking stays disabled until makeSet has counted a set.
    studyItem(1)->setEnabled(false);
    connect(studyItem(0), &QAction::triggered, this, platform::guarded([this] { makeSet(); }));
    connect(studyItem(1), &QAction::triggered, this, platform::guarded([this] { markAnswers(); }));
    connect(studyItem(2), &QAction::triggered, this, platform::guarded([this] { showHint(); }));
    gradewindows::addHelpMenu(*this, gradewindows::VersionItem::Plain);
}

void ExerciseWindow::buildFrameControls()
{
    using platform::Align;
    using platform::Look;
    const FrameLayout &at = m_lesson.frame;
    const platform::FontLook mincho{"ＭＳ 明朝", 12, true};
    const platform::FontLook gothic{"ＭＳ ゴシック", 15.75, true};
    const Look counter{.backColor = kWhite, .align = Align::Center, .border = true};
    Look score = counter;
    score.foreColor = QColor(128, 0, 0);
    // Every control's position comes from the lesson's frame layout, so one form serves many
    // lessons.
    m_controls.build(client(), {
        {"Label2", ControlKind::Label, 0, 0, at.label2Width, 60, "", {}, nullptr, {.border = true}},
        {"Label1", ControlKind::Label, at.label1.left, at.label1.top, 675, 315, "問 題", mincho},
        {"Q_No", ControlKind::Label, at.qNo.left, at.qNo.top, 915, 375, "0", gothic, nullptr, counter},
        {"Label14", ControlKind::Label, at.label14.left, at.label14.top, 915, 315, "得　点", mincho, nullptr,
         {.foreColor = QColor(0, 0, 192)}},
        {"Scor", ControlKind::Label, at.scor.left, at.scor.top, 915, 375, "0", gothic, nullptr, score},
        {"KR", ControlKind::Label, at.kr.left, at.kr.top, at.krWidth, 375, " ＫＲ情報", {"ＭＳ 明朝", 12, true, true},
         nullptr, {.foreColor = QColor(0, 128, 0), .backColor = kWhite, .border = true, .wordWrap = false}},
        {"Cmd1", ControlKind::Button, at.cmd1.left, at.cmd1.top, 1275, 375, "問題作成", mincho, nullptr,
         {.backColor = kWindowGrey}},
        {"Cmd2", ControlKind::Button, at.cmd2.left, at.cmd2.top, 1275, 375, "採　点", mincho},
    });
    // The feedback line is one line, centred in its height.
    label("KR")->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(m_controls.get<QPushButton>(QStringLiteral("Cmd1")), &QPushButton::clicked, this,
            platform::guarded([this] { makeSet(); }));
    connect(m_controls.get<QPushButton>(QStringLiteral("Cmd2")), &QPushButton::clicked, this,
            platform::guarded([this] { markAnswers(); }));
}

void ExerciseWindow::load()
{
    // The progress record is sized by answerItems(), so those items must already exist when load()
    // runs.
    m_progress = LessonProgress(int(answerItems().size()));
    const std::vector<QWidget *> ring = ringBoxes();
    m_ring = new platform::BoxRing(ring, this);
    // Tab goes through the answer boxes in their Enter order, then to the two buttons.
    QWidget *previous = nullptr;
    // Each box is chained to the one before it in ring order, and the last box is chained to Cmd1.
    for (QWidget *box : ring) {
        if (previous)
            setTabOrder(previous, box);
        previous = box;
    }
    if (previous)
        setTabOrder(previous, m_controls.widget(QStringLiteral("Cmd1")));
    setTabOrder(m_controls.widget(QStringLiteral("Cmd1")), m_controls.widget(QStringLiteral("Cmd2")));
    m_ring->setFocusObserver([this](int index) { answerBoxFocused(index); });
    // If any step fails, the failure is shown and every later step is skipped, including setting
    // the window's size and placing it.
    try {
        prepareLesson();
        // Cmd2 stays disabled until the first set is made.
        m_controls.widget(QStringLiteral("Cmd2"))->setEnabled(false);
        label("KR")->setText(QStringLiteral(" 問題作成ﾎﾞﾀﾝを押して下さい！"));
        // The lesson start is saved in the shared app state as whole seconds since midnight.
        common::appState().LessonStart = platform::Clock::wholeSecondsSinceMidnight();
        prepareAfterStart();
        setOuterSizeTwips(m_lesson.widthTwips, m_lesson.heightTwips);
        placeAt(2);
    } catch (...) {
        platform::showCurrentFailure();
    }
}

void ExerciseWindow::resetAnswers()
{
    for (QWidget *item : answerItems()) {
        item->setEnabled(true);
        setAnswerText(item, QString());
        platform::setForeColor(item, kBlack);
    }
}

void ExerciseWindow::makeSet()
{
    const QString question = QStringLiteral("新規に問題を作成します。") + common::kNewLine
                             + QStringLiteral("よろしいですか？");
    // Answering No returns at once and leaves the current set untouched.
    if (MessageBox::show(question, QStringLiteral("確認ウィンドウ"), MsgIcon::Question, MsgButtons::YesNo)
        == MsgAnswer::No)
        return;
    // If prepareSet fails, the method returns before any answer or mark is cleared.
    try {
        prepareSet();
    } catch (...) {
        platform::showCurrentFailure();
        return;
    }

    // Answers and marks are cleared before resetLesson and readQuestions run. If either of those
    // fails, the boxes stay blank, the set is not counted, and this call does not enable marking.
    resetAnswers();
    m_progress.clearMarks();
    showScoredMarks();
    label("KR")->setText(text(m_lesson.krAfterSet));
    try {
        resetLesson();
        readQuestions();
    } catch (...) {
        platform::showCurrentFailure();
        return;
    }

    // countSet comes before showProgress, so Q_No already shows the new set number.
    m_progress.countSet();
    showProgress();
    auto *cmd1 = m_controls.widget(QStringLiteral("Cmd1"));
    m_controls.widget(QStringLiteral("Cmd2"))->setEnabled(true);
    studyItem(1)->setEnabled(true);
    afterSetCounted();
    const std::vector<QWidget *> items = answerItems();
    if (m_lesson.focusAfterSet == FocusAfterSet::FirstAnswer && !items.empty())
        items.front()->setFocus(Qt::OtherFocusReason);
    // Once Cmd1 only takes focus on a click, Tab passes over it.
    if (m_lesson.cmd1LeavesTabOrder)
        cmd1->setFocusPolicy(Qt::ClickFocus);
}

void ExerciseWindow::markAnswers()
{
    const std::vector<QWidget *> items = answerItems();
    if (items.empty())
        return;
    // item is declared outside the try block, so the catch handler knows which item was being
    // marked when the failure occurred.
    int item = 0;
    try {
        for (; item < int(items.size()); ++item) {
            switch (markItem(item)) {
            case MarkResult::Right:
                platform::setForeColor(items[std::size_t(item)], kRight);
                // The counters and marks are redrawn only when scoreRight returns true.
                if (m_progress.scoreRight(item, pointsFor(item))) {
                    showProgress();
                    showScoredMarks();
                }
                break;
            case MarkResult::Wrong:
                platform::setForeColor(items[std::size_t(item)], kWrong);
                break;
            // A non-number stops marking at this item. Later items stay unmarked, and the feedback
            // line is not updated.
            case MarkResult::NotANumber:
                MessageBox::show(QStringLiteral("数値以外が解答欄に入力されています"), text(m_lesson.nonNumberTitle),
                                 MsgIcon::Exclamation, MsgButtons::Ok);
                focusAfterFailure(item);
                return;
            // A NotMarked item keeps its colour and adds no points.
            case MarkResult::NotMarked:
                break;
            }
        }
    } catch (...) {
        platform::showCurrentFailure();
        focusAfterFailure(item);
        return;
    }

    // Once every item is scored, focus moves to Cmd1 so a new set can be started. Otherwise focus
    // goes wherever the lesson's rule sends it.
    if (m_progress.allScored()) {
        label("KR")->setText(text(m_lesson.allRightText));
        m_controls.widget(QStringLiteral("Cmd1"))->setFocus(Qt::OtherFocusReason);
    } else {
        label("KR")->setText(text(m_lesson.fixItText));
        focusWhenNotAllRight();
    }
}

void ExerciseWindow::showProgress()
{
    label("Q_No")->setText(QString::number(m_progress.setNumber()));
    label("Scor")->setText(QString::number(m_progress.score()));
}

void ExerciseWindow::focusAfterFailure(int item)
{
    const std::vector<QWidget *> items = answerItems();
    switch (m_lesson.focusAfterFailure) {
    case FocusAfterFailure::ItemInHand:
        // At this point item is always below the item count, because it only fails inside the
        // marking loop.
        items.at(std::size_t(item))->setFocus(Qt::OtherFocusReason);
        break;
    case FocusAfterFailure::FirstAnswer:
        // markAnswers returns early when there are no answer items, so front() always has an item
        // to return here.
        items.front()->setFocus(Qt::OtherFocusReason);
        break;
    case FocusAfterFailure::Unchanged:
        break;
    }
}

void ExerciseWindow::focusWhenNotAllRight()
{
    const std::vector<QWidget *> items = answerItems();
    QWidget *target = nullptr;
    switch (m_lesson.focusWhenNotAllRight) {
    case FocusWhenNotAllRight::FirstAnswer:
        target = items.front();
        break;
    case FocusWhenNotAllRight::FirstNotScored:
        // The loop stops at the first item, in index order, that has not been scored yet.
        for (int i = 0; i < int(items.size()) && !target; ++i) {
            if (!m_progress.isScored(i))
                target = items[std::size_t(i)];
        }
        break;
    case FocusWhenNotAllRight::ChosenByLesson:
        target = lessonFocusWhenNotAllRight();
        break;
    }
    // A null target, for example when every item is scored, leaves focus where it is.
    if (target)
        target->setFocus(Qt::OtherFocusReason);
}

void ExerciseWindow::showHint()
{
    // A lesson with no hint window ignores the hint menu item.
    if (m_lesson.hintWindow)
        hints::showHintWindow(text(m_lesson.hintWindow));
}

LessonFileMenuTarget ExerciseWindow::fileMenuTarget()
{
    // Holds the score at the moment of the call, not a live link to the progress record.
    return {.window = this, .lesson = m_lesson.lesson, .score = m_progress.score()};
}

void ExerciseWindow::onUnload()
{
    // Null entries in the list are skipped.
    for (const char *hintWindow : m_lesson.hintWindowsClosed) {
        if (hintWindow)
            platform::unloadForm(text(hintWindow));
    }
    // m_closedStep runs last, after the hint windows are closed, and only if one is set.
    if (m_closedStep)
        m_closedStep();
}

} // namespace lessons
