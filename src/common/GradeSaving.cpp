#include "common/GradeSaving.h"

#include "common/AppState.h"
#include "common/LessonMinutes.h"
#include "engine/EngineError.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "shell/FPlayer.h"

#include <QLabel>
#include <QWidget>

namespace {

const QString kGradeTable = QStringLiteral("T_成績記録");

QString scoreCaption(QWidget *window)
{
    auto *score = window ? window->findChild<QLabel *>(QStringLiteral("Scor")) : nullptr;
    if (!score)
        throw engine::EngineError::of(engine::ErrorNo::ItemNotFound, QStringLiteral("Scor"));
    return score->text();
}

// The store's refusals of a player entry: not a number (an empty box among them), a number
// beyond what the field holds, an empty name.
bool isPlayerRefused(int number)
{
    return number == engine::ErrorNo::ConversionError || number == engine::ErrorNo::FieldOverflow
           || number == engine::ErrorNo::ZeroLengthText;
}

} // namespace

void SaveSeiseki(QWidget *window, short lessonNo, const QString &lessonName)
{
    AppState &state = appState();
    state.SaveTime = platform::Clock::wholeSecondsSinceMidnight();
    try {
        auto records = state.gradeDb().openRecordset(kGradeTable);
        records.addNew();
        records.setField(QStringLiteral("ProNo"), lessonNo);
        FPlayer *player = FPlayer::instance(true);
        const char *const playerFields[] = {"年", "組", "番", "氏名"};
        for (int box = 1; box <= 4; ++box)
            records.setField(QString::fromUtf8(playerFields[box - 1]), player->boxText(box));
        records.setField(QStringLiteral("得点"), scoreCaption(window));
        // The date itself, not a two-digit year that the store would read back in the wrong
        // century from 2030 on.
        records.setField(QStringLiteral("日付"), platform::Clock::today());
        records.setField(QStringLiteral("時間"), LessonMinutesText(state.LessonStart, state.SaveTime));
        records.setField(QStringLiteral("ﾃｰﾌﾞﾙ名"), lessonName);
        records.update();
        records.close();
    } catch (const engine::EngineError &error) {
        if (isPlayerRefused(error.number()))
            platform::MessageBox::show(QStringLiteral("プレイヤーを正しく入力して下さい！"),
                                       QStringLiteral("エラーメッセージ"), platform::MsgIcon::Exclamation);
        else
            platform::MessageBox::showError(error);
        return;
    }
    platform::MessageBox::show(QStringLiteral("成績の保存が完了しました。"), QStringLiteral("確認メッセージ"),
                               platform::MsgIcon::Information);
}
