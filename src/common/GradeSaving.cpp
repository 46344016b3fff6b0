#include "common/GradeSaving.h"

#include "common/AppState.h"
#include "common/LessonMinutes.h"
#include "engine/EngineError.h"
#include "engine/Transaction.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/WorkProgress.h"

#include <optional>

namespace common {

namespace {

const QString kGradeTable = QStringLiteral("T_成績記録");

// The fields that take the player window's four entries.
const QStringList kPlayerFields = {QStringLiteral("年"), QStringLiteral("組"), QStringLiteral("番"),
                                   QStringLiteral("氏名")};

// The store's refusals of a player entry: not a number (an empty box among them), a number
// beyond what the field holds, an empty name; and a check of the grade file that reads the
// player's entries alone (a name that the file's own rule refuses, a year out of its range).
bool isPlayerRefused(const engine::EngineError &error)
{
    const int number = error.number();
    if (number == engine::ErrorNo::ConversionError || number == engine::ErrorNo::FieldOverflow
        || number == engine::ErrorNo::ZeroLengthText)
        return true;
    if (number != engine::ErrorNo::RefusedByRule || error.refusedFields().isEmpty())
        return false;
    for (const QString &field : error.refusedFields()) {
        if (!kPlayerFields.contains(field, Qt::CaseInsensitive))
            return false;
    }
    return true;
}

} // namespace

void SaveSeiseki(const PlayerEntry &player, int score, short lessonNo, const QString &lessonName)
{
    AppState &state = appState();
    state.SaveTime = platform::Clock::wholeSecondsSinceMidnight();
    std::optional<engine::EngineError> failure;
    try {
        // Another copy writing the grade file holds the save up to a few seconds: the wait shows.
        platform::WorkProgress progress(QStringLiteral("成績を保存しています。"), QStringLiteral("件"), false);
        // A record that the file's own rules refuse after it was written (a trigger that fails
        // once the row stands) is taken back whole: a save that is told as failed stores nothing.
        engine::Transaction saving(state.gradeDb());
        auto records = state.gradeDb().openRecordset(kGradeTable);
        records.addNew();
        records.setField(QStringLiteral("ProNo"), lessonNo);
        records.setField(QStringLiteral("年"), player.year);
        records.setField(QStringLiteral("組"), player.klass);
        records.setField(QStringLiteral("番"), player.number);
        records.setField(QStringLiteral("氏名"), player.name);
        records.setField(QStringLiteral("得点"), score);
        // The date itself, not a two-digit year that the store would read back in the wrong
        // century from 2030 on.
        records.setField(QStringLiteral("日付"), platform::Clock::today());
        records.setField(QStringLiteral("時間"), lessonMinutesText(state.LessonStart, state.SaveTime));
        records.setField(QStringLiteral("ﾃｰﾌﾞﾙ名"), lessonName);
        records.update();
        records.close();
        saving.commit();
    } catch (const engine::EngineError &error) {
        failure = error;
    }
    if (failure) {
        if (isPlayerRefused(*failure))
            platform::MessageBox::show(QStringLiteral("プレイヤーを正しく入力して下さい！"),
                                       QStringLiteral("エラーメッセージ"), platform::MsgIcon::Exclamation);
        else
            platform::MessageBox::showError(*failure);
        return;
    }
    platform::MessageBox::show(QStringLiteral("成績の保存が完了しました。"), QStringLiteral("確認メッセージ"),
                               platform::MsgIcon::Information);
}

} // namespace common
