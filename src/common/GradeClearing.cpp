#include "common/GradeClearing.h"

#include "common/AppState.h"
#include "common/Lessons.h"
#include "common/NewLine.h"
#include "engine/EngineError.h"
#include "engine/Transaction.h"
#include "platform/MessageBox.h"
#include "platform/WorkProgress.h"

#include <QStringList>

#include <optional>

namespace common {

namespace {

const QString kQueryName = QStringLiteral("YQ成績記録初期化");

QString deleteSql(short lesson)
{
    return QStringLiteral("DELETE DISTINCTROW T_成績記録.*, T_成績記録.ProNo From T_成績記録 WHERE "
                          "(((T_成績記録.ProNo)=%1));")
        .arg(lesson);
}

// Deletes the lesson's records, or throws and leaves them all.
void clearLesson(short lesson)
{
    engine::Database &db = appState().gradeDb();
    // The query's making, its run and its deletion are stored together or not at all: a
    // clearing broken off at any moment leaves no query behind that would make every later
    // clearing fail. A query of this name made by another copy of the program is not ours to
    // remove: creating it fails, and the failure is reported.
    engine::Transaction transaction(db);
    db.createQuery(kQueryName);
    db.setQuerySql(kQueryName, deleteSql(lesson));
    db.execute(kQueryName);
    db.deleteQuery(kQueryName);
    transaction.commit();
}

// The lesson's name in corner brackets, as the messages quote it.
QString quotedName(short lesson)
{
    for (const Lesson &known : kLessons) {
        if (known.number == lesson)
            return QStringLiteral("「") + QString::fromUtf8(known.name) + QStringLiteral("」");
    }
    return QStringLiteral("「%1」").arg(lesson);
}

// One message for a clearing that stopped at `failed`: that lesson, the reason, and the lessons
// after it, which were not touched either.
QString stoppedText(short failed, const engine::EngineError &reason, const std::vector<short> &notTried)
{
    QString text = quotedName(failed) + QStringLiteral("の成績データを消去できませんでした。") + kNewLine + reason.text();
    if (!notTried.empty()) {
        QStringList names;
        for (short lesson : notTried)
            names.append(quotedName(lesson));
        text += kNewLine + names.join(QStringLiteral("、"))
                + QStringLiteral("の成績データも、消去せずにそのまま残してあります。");
    }
    return text;
}

} // namespace

void ClearSeiseki(short lesson)
{
    try {
        clearLesson(lesson);
    } catch (const engine::EngineError &error) {
        platform::MessageBox::showError(error);
    }
}

bool clearLessons(const std::vector<short> &lessons)
{
    std::optional<engine::EngineError> failure;
    auto failed = lessons.begin();
    {
        // Another copy writing the grade file holds each lesson up to a few seconds: the wait shows.
        platform::WorkProgress progress(QStringLiteral("成績データを消去しています。"), QString(), false);
        for (; failed != lessons.end(); ++failed) {
            try {
                clearLesson(*failed);
            } catch (const engine::EngineError &error) {
                failure = error;
                break;
            }
        }
    }
    if (!failure)
        return true;
    platform::MessageBox::showError(stoppedText(*failed, *failure, std::vector<short>(failed + 1, lessons.end())));
    return false;
}

} // namespace common
