#include "lessons/LessonMenus.h"

#include "common/GradePrinting.h"
#include "common/GradeSaving.h"
#include "common/GradeRanking.h"
#include "gradewindows/FPlayer.h"
#include "gradewindows/Ranking.h"
#include "platform/MessageBox.h"
#include "platform/PrinterSetupDialog.h"
#include "platform/ProgramEnd.h"

#include <QWidget>

namespace lessons {

namespace {

using platform::MessageBox;
using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

constexpr const char *kFileItems[kFileMenuItemCount] = {
    "プレイヤーの登録(&Q)", "成績の保存(&M)", "ベストランキング(&B)", "戻る(&C)", "-",
    "プリンタの設定(&R)", "成績の印刷(&P)", "-", "終了(&X)",
};

enum FileItem { Player = 0, Save = 1, BestRanking = 2, Back = 3, PrinterSetup = 5, Print = 6, End = 8 };

// Ends the program at once: nothing is asked or saved, and no further window event runs.
void closePlayerAndEnd()
{
    gradewindows::FPlayer::unload();
    platform::endProgram();
}

// The player as the player window holds it (loaded hidden when it is not) and the score of the stay.
void saveGrade(const LessonFileMenuTarget &target)
{
    if (MessageBox::show(QStringLiteral("今回の成績を保存します。よろしいですか？"), QStringLiteral("確認メッセージ"),
                         MsgIcon::Question, MsgButtons::YesNo)
        == MsgAnswer::Yes)
        common::SaveSeiseki(gradewindows::FPlayer::instance(true)->entry(), target.score, target.lesson.number,
                    QString::fromUtf8(target.lesson.name));
}

// The grade routines report their own failures and return; the next step runs regardless, but
// for a grade file that another copy held past the wait: that failure is told once.
void runFileItem(const LessonFileMenuTarget &target, int index)
{
    const short lessonNo = target.lesson.number;
    switch (index) {
    case Player:
        gradewindows::FPlayer::instance(true)->showUntilHidden(target.window);
        break;
    case Save:
        saveGrade(target);
        break;
    case BestRanking:
        if (!common::RankSeiseki(lessonNo))
            break;
        common::MakeRankingQuery(lessonNo);
        gradewindows::Ranking::showRanking(target.window);
        break;
    case Back:
        // Closing, the lesson window hands back to the window that opened it.
        target.window->close();
        break;
    case PrinterSetup:
        platform::PrinterSetupDialog::run(target.window);
        break;
    case Print:
        common::printLessonGrades(lessonNo);
        break;
    case End:
        closePlayerAndEnd();
        break;
    default:
        break;
    }
}

} // namespace

QString fileMenuItemText(int index)
{
    return QString::fromUtf8(kFileItems[index]);
}

void runFileMenuItem(const LessonFileMenuTarget &target, int index)
{
    runFileItem(target, index);
}

} // namespace lessons
