#include "lessons/LessonMenus.h"

#include "common/AppState.h"
#include "engine/EngineError.h"
#include "lessons/ExerciseWindow.h"
#include "platform/LoadedForms.h"
#include "platform/MessageBox.h"
#include "shell/MainWindowOpening.h"

#include <QCoreApplication>

#include <exception>

namespace {

using platform::MessageBox;

constexpr const char *kFileItems[kFileMenuItemCount] = {
    "プレイヤーの登録(&Q)", "成績の保存(&M)", "ベストランキング(&B)", "戻る(&C)", "-",
    "プリンタの設定(&R)", "成績の印刷(&P)", "-", "終了(&X)",
};
constexpr const char *kHelpItems[kHelpMenuItemCount] = {"目次(&D)", "キーワードで検索(&S)", "-", "バージョン情報"};

enum FileItem { Player = 0, Save = 1, BestRanking = 2, Back = 3, PrinterSetup = 5, Print = 6, End = 8 };
enum HelpItem { Contents = 0, KeywordSearch = 1, Version = 3 };

// Ends the program at once: nothing is asked or saved, and no further window event runs.
void endProgram()
{
    platform::unloadForm(QStringLiteral("F_Player"));
    QCoreApplication::exit(0);
}

void runFileItem(ExerciseWindow &window, int index)
{
    switch (index) {
    case Back:
        ShowMainWindow();
        window.close();
        break;
    case End:
        endProgram();
        break;
    default:
        break;
    }
}

void runHelpItem(ExerciseWindow &, int)
{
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
