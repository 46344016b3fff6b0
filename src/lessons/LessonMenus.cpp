#include "lessons/LessonMenus.h"

#include "common/AppState.h"
#include "common/GradePrinting.h"
#include "common/GradeSaving.h"
#include "common/Ranking.h"
#include "engine/EngineError.h"
#include "lessons/ExerciseWindow.h"
#include "platform/HelpWindow.h"
#include "platform/MessageBox.h"
#include "platform/PrinterSetupDialog.h"
#include "platform/ProgramEnd.h"
#include "gradewindows/FPlayer.h"
#include "gradewindows/FrmVer.h"
#include "shell/MainWindowOpening.h"
#include "gradewindows/Ranking.h"

#include <exception>

namespace {

using platform::MessageBox;
using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

constexpr const char *kFileItems[kFileMenuItemCount] = {
    "プレイヤーの登録(&Q)", "成績の保存(&M)", "ベストランキング(&B)", "戻る(&C)", "-",
    "プリンタの設定(&R)", "成績の印刷(&P)", "-", "終了(&X)",
};
constexpr const char *kHelpItems[kHelpMenuItemCount] = {"目次(&D)", "キーワードで検索(&S)", "-", "バージョン情報"};

enum FileItem { Player = 0, Save = 1, BestRanking = 2, Back = 3, PrinterSetup = 5, Print = 6, End = 8 };
enum HelpItem { Contents = 0, KeywordSearch = 1, Version = 3 };

// Ends the program at once: nothing is asked or saved, and no further window event runs.
void closePlayerAndEnd()
{
    FPlayer::unload();
    platform::endProgram();
}

void saveGrade(ExerciseWindow &window)
{
    if (MessageBox::show(QStringLiteral("今回の成績を保存します。よろしいですか？"), QStringLiteral("確認メッセージ"),
                         MsgIcon::Question, MsgButtons::YesNo)
        == MsgAnswer::Yes)
        SaveSeiseki(&window, window.lesson().lessonNo, QString::fromUtf8(window.lesson().lessonName));
}

// The grade routines report their own failures and return; the next step runs regardless.
void runFileItem(ExerciseWindow &window, int index)
{
    const short lessonNo = window.lesson().lessonNo;
    switch (index) {
    case Player:
        FPlayer::instance(true)->showUntilHidden();
        break;
    case Save:
        saveGrade(window);
        break;
    case BestRanking:
        RankSeiseki(lessonNo);
        MakeRankingQuery(lessonNo);
        Ranking::showRanking();
        break;
    case Back:
        ShowMainWindow();
        window.close();
        break;
    case PrinterSetup:
        platform::PrinterSetupDialog::run(&window);
        break;
    case Print:
        RankSeiseki(lessonNo);
        MakePrintQuery(lessonNo);
        PrintSeisekiPages();
        break;
    case End:
        closePlayerAndEnd();
        break;
    default:
        break;
    }
}

void runHelpItem(ExerciseWindow &, int index)
{
    switch (index) {
    case Contents:
        platform::HelpWindow::showContents(appState().HelpFilePath);
        break;
    case KeywordSearch:
        platform::HelpWindow::showIndex(appState().HelpFilePath, QString());
        break;
    case Version:
        (new FrmVer)->showModal();
        break;
    default:
        break;
    }
}

// A failure in an item's own steps is shown with its own text and ends the item.
template <typename Action>
void reportingFailures(Action action)
{
    try {
        action();
    } catch (const engine::EngineError &error) {
        MessageBox::showError(error);
    } catch (const std::exception &error) {
        MessageBox::showError(QString::fromUtf8(error.what()));
    }
}

} // namespace

QString fileMenuItemText(int index)
{
    return QString::fromUtf8(kFileItems[index]);
}

QString helpMenuItemText(int index)
{
    return QString::fromUtf8(kHelpItems[index]);
}

void runFileMenuItem(ExerciseWindow &window, int index)
{
    reportingFailures([&] { runFileItem(window, index); });
}

void runHelpMenuItem(ExerciseWindow &window, int index)
{
    reportingFailures([&] { runHelpItem(window, index); });
}
