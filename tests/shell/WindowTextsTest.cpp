// Every window's texts at the program's fonts: no label, button or box text broken inside a word,
// wider than its control or cut at its bottom, and no title cut in its title bar.
#include "common/AppState.h"
#include "engine/Database.h"
#include "engine/EngineError.h"
#include "engine/FieldValue.h"
#include "gradewindows/FPlayer.h"
#include "gradewindows/FrmVer.h"
#include "gradewindows/Ranking.h"
#include "hints/HintWindows.h"
#include "lessons/ExerciseWindow.h"
#include "lessons/LessonOpening.h"
#include "lessons/LessonTable.h"
#include "platform/MessageBox.h"
#include "platform/ProgramInfo.h"
#include "shell/Clsdata.h"
#include "shell/FrmInit.h"
#include "shell/FrmMain.h"
#include "common/GradeRanking.h"
#include "support/BoxLines.h"
#include "support/GradeFileFixture.h"
#include "support/TestProgramFolder.h"
#include "support/TextFit.h"
#include "support/Windows.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

// Opens the program's windows, lesson windows and message boxes and passes each to the TextFit
// checks, expecting an empty fault list. The fixture gives each test a program folder with both
// databases opened as at start-up. It also gives a recorder, so boxes asked for along the way are
// recorded, not shown. The last test drops the recorder to get real QMessageBox windows. Faults
// are joined into one string, so a failed comparison with "" prints every fault.
class WindowTexts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QApplication::setQuitOnLastWindowClosed(false);
        folder.openDatabasesAsAtStartUp();
        boxes.emplace();
    }
    void TearDown() override { discardWindows(); }

    TestProgramFolder folder;
    // Held in an optional so that a test can reset it and stop recording.
    std::optional<platform::MessageBox::Recorder> boxes; // boxes recorded, not shown, while it lives
};

// The window of lesson index 0 .. 4, opened as the main window opens it.
QWidget *openLessonWindow(int index)
{
    // The second argument is passed empty. The window is then found by the name that
    // lessonWindowInfo gives for the index.
    lessons::openLesson(index, {});
    return loadedWindow(QString::fromUtf8(lessons::lessonWindowInfo(index).windowName));
}

std::string faultLines(const QStringList &faults)
{
    // One line per fault, so an empty list gives an empty string.
    return faults.join(QLatin1Char('\n')).toStdString();
}

TEST_F(WindowTexts, EveryWindowShowsItsTextsWholeAndUnbrokenInsideWords)
{
    // Adds a grade row for 25 so that the grade windows have a player's row to show.
    appendGrade(common::appState().gradeDb(), {25, 1, 2, 3, QStringLiteral("長谷川花子"), 8});
    const struct
    {
        const char *name;
        std::function<QWidget *()> open;
    } windows[] = {
        {"FrmMain", [] { return new shell::FrmMain([] {}); }},
        {"FrmInit", [] { return new shell::FrmInit; }},
        {"Clsdata", [] { return new shell::Clsdata; }},
        {"FrmVer", [] { return new gradewindows::FrmVer; }},
        {"F_Player", [] { return static_cast<QWidget *>(gradewindows::FPlayer::instance(true)); }},
        {"Ranking", [] {
             // Both ranking steps for 25 run before Ranking is constructed, so the window opens
             // with the ranking already built.
             common::RankSeiseki(25);
             common::MakeRankingQuery(25);
             return new gradewindows::Ranking;
         }},
        {"FrmHint1", [] { hints::showHintWindow(QStringLiteral("FrmHint1")); return loadedWindow(QStringLiteral("FrmHint1")); }},
        {"FrmHint2", [] { hints::showHintWindow(QStringLiteral("FrmHint2")); return loadedWindow(QStringLiteral("FrmHint2")); }},
        {"FrmHint4", [] { hints::showHintWindow(QStringLiteral("FrmHint4")); return loadedWindow(QStringLiteral("FrmHint4")); }},
        {"FrmHint5", [] { hints::showHintWindow(QStringLiteral("FrmHint5")); return loadedWindow(QStringLiteral("FrmHint5")); }},
        {"FrmHint52", [] { hints::showHintWindow(QStringLiteral("FrmHint52")); return loadedWindow(QStringLiteral("FrmHint52")); }},
    };
    for (const auto &w : windows) {
        SCOPED_TRACE(w.name);
        // A null window, as when a hint window's name lookup finds nothing, stops the test here.
        QWidget *window = w.open();
        ASSERT_NE(window, nullptr);
        window->show();
        EXPECT_EQ(faultLines(windowTextFaults(window)), "");
        discardWindows();
    }
}

// Every lesson window as it opens, and its questions as its sets show them: five sets of each
// lesson, each looked at.
TEST_F(WindowTexts, EveryLessonShowsItsTextsAndTheQuestionsOfItsSetsWhole)
{
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(lessons::lessonWindowInfo(i).windowName);
        QWidget *window = openLessonWindow(i);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(faultLines(windowTextFaults(window)), "") << "as it opens";
        for (int set = 0; set < 5; ++set) {
            // Cmd1 asks one box before each set, and the queued Yes lets the set show.
            boxes->queueAnswer(platform::MsgAnswer::Yes);
            clickButton(window, QStringLiteral("Cmd1"));
            EXPECT_EQ(faultLines(windowTextFaults(window)), "") << "set " << set + 1;
        }
        discardWindows();
    }
    // 5 lessons × 5 sets = 25, so any other box would raise the count.
    EXPECT_EQ(boxes->requests().size(), 25) << "only the questions before each set";
}

// The crystals lesson shows every question and choice line of its table whole, each choice
// unbroken (a line breaks between choices).
TEST_F(WindowTexts, TheCrystalsLessonShowsEveryQuestionAndChoiceUnbroken)
{
    QWidget *window = openLessonWindow(4);
    ASSERT_NE(window, nullptr);
    // The index-1 labels are refilled from each table row, so every row is checked in the controls
    // the lesson uses.
    auto *question = window->findChild<QLabel *>(QStringLiteral("Protext1(1)"));
    auto *choices = window->findChild<QLabel *>(QStringLiteral("Protext2(1)"));
    ASSERT_NE(question, nullptr);
    ASSERT_NE(choices, nullptr);
    auto rows = common::appState().questionDb().openRecordset(QStringLiteral("結晶の種類と性質"), engine::RecordsetType::Table);
    int count = 0;
    while (!rows.eof()) {
        question->setText(engine::toText(rows.field(QStringLiteral("問題文"))));
        choices->setText(engine::toText(rows.field(QStringLiteral("選択文"))));
        EXPECT_EQ(faultLines(labelTextFaults(question) + labelTextFaults(choices)), "") << count + 1;
        ++count;
        rows.moveNext();
    }
    // At least 20 rows, so an empty or short table fails instead of passing with nothing checked.
    EXPECT_GE(count, 20);
}

// Every message the program shows, as a real box on an 800 × 600 screen: each text unbroken
// inside a word and the title whole beside the title bar's buttons, the narrowest box among them.
TEST_F(WindowTexts, EveryMessageBoxShowsItsTextUnbrokenAndItsTitleWhole)
{
    // A long path with Japanese folder names stretches the messages that embed it over several
    // lines.
    const QString longPath = QStringLiteral("/home/学習者/授業の記録/二〇二六年度/化学基礎/結晶の種類と性質/seiseki.dat");
    struct Message
    {
        QString text;
        QString title;
    };
    const QString nl = QStringLiteral("\r\n");
    const QString program = platform::programTitle();
    std::vector<Message> messages = {
        {QStringLiteral("終了しました。"), QStringLiteral("確認ウィンド")},
        {QStringLiteral("全成績データを消去します。") + nl + QStringLiteral("よろしいですか？"), QStringLiteral("確認ウィンドウ")},
        {QStringLiteral("成績データファイルを最適化します。") + nl + QStringLiteral("よろしいですか？"), QStringLiteral("確認ウィンドウ")},
        {QStringLiteral("新規に問題を作成します。") + nl + QStringLiteral("よろしいですか？"), QStringLiteral("確認ウィンドウ")},
        {QStringLiteral("最適化が完了しました。"), QStringLiteral("確認メッセージ")},
        {QStringLiteral("今回の成績を保存します。よろしいですか？"), QStringLiteral("確認メッセージ")},
        {QStringLiteral("成績の保存が完了しました。"), QStringLiteral("確認メッセージ")},
        {QStringLiteral("成績の印刷が終了しました。"), QStringLiteral("確認メッセージ")},
        {QStringLiteral("印刷を中止しました。") + nl + QStringLiteral("何も印刷されていません。"), QStringLiteral("確認メッセージ")},
        {QStringLiteral("データファイルのパスを更新します。よろしいですか？"), QStringLiteral("確認メッセージ")},
        {QStringLiteral("設定の更新が完了しました！"), QStringLiteral("確認メッセージ")},
        {QStringLiteral("プレイヤーの登録完了！"), QStringLiteral("確認メッセージ")},
        {QStringLiteral("強制終了します！"), QStringLiteral("強制終了")},
        {QStringLiteral("プレイヤーを正しく入力して下さい！"), QStringLiteral("エラーメッセージ")},
        {QStringLiteral("成績ファイルが見つかりません。") + nl + QStringLiteral("初期設定をして下さい！"), QStringLiteral("エラーメッセージ")},
        {QStringLiteral("プログラムデータファイルが見つかりません。") + nl + QStringLiteral("初期設定をして下さい！"), QStringLiteral("エラーメッセージ")},
        {QStringLiteral("数値以外が解答欄に入力されています"), QStringLiteral("入力エラー")},
        {QStringLiteral("更新中にデータが変更されました。"), program},
        {QStringLiteral("出題できる問題が残っていません。"), program},
        {QStringLiteral("この学習の問題はまだ用意されていません。"), program},
        {QStringLiteral("印刷先の PDF ファイル「%1」は、PDF ファイルではありません。").arg(longPath) + nl
             + QStringLiteral("プリンタの設定で別のファイル名を指定して下さい。"),
         QStringLiteral("エラーメッセージ")},
        {QStringLiteral("PDF ファイル '%1' を書き込みできません。（ディスクに空き領域がありません）").arg(longPath), program},
        {QStringLiteral("面心立方格子の単位格子中には、頂点に1/8個の粒子が８個、面の中心に1/2個の粒子が６個あり、合計で４個分の粒子が含まれます。"),
         QStringLiteral("面心立方格子について")},
    };
    // Engine errors by number, each given the long path and titled with the program's title.
    for (int number : {6, 9, 13, 91, 94, 3012, 3021, 3024, 3026, 3027, 3043, 3045, 3049, 3051, 3065, 3078, 3197, 3204,
                       3218, 3265, 3167, 3075, 3314, 3315, 3317, 3356, 3343, 3349, 3420, 3421, 3000})
        messages.push_back({engine::EngineError::of(number, longPath).text(), program});

    // From here on, MessageBox::show opens a real modal box.
    boxes.reset(); // real boxes from here on
    for (const Message &message : messages) {
        SCOPED_TRACE(message.text.toStdString());
        QStringList faults;
        bool seen = false;
        // Queued before show, so it runs inside the box's modal loop. It finds the active modal
        // QMessageBox, collects its faults and closes it with Ok, which lets show return.
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            seen = true;
            faults = messageBoxFaults(box);
            box->done(QMessageBox::Ok);
        });
        platform::MessageBox::show(message.text, message.title, platform::MsgIcon::Information);
        // seen stays false when no QMessageBox was modal at that moment, so a box that never
        // opened fails here instead of passing with no faults.
        EXPECT_TRUE(seen);
        EXPECT_EQ(faultLines(faults), "");
    }
}

} // namespace
