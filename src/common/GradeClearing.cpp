#include "common/GradeClearing.h"

#include "common/AppState.h"
#include "engine/EngineError.h"
#include "engine/Transaction.h"
#include "platform/MessageBox.h"

namespace common {

namespace {

const QString kQueryName = QStringLiteral("YQ成績記録初期化");

QString deleteSql(short lesson)
{
    return QStringLiteral("DELETE DISTINCTROW T_成績記録.*, T_成績記録.ProNo From T_成績記録 WHERE "
                          "(((T_成績記録.ProNo)=%1));")
        .arg(lesson);
}

} // namespace

void ClearSeiseki(short lesson)
{
    try {
        engine::Database &db = appState().gradeDb();
        // The query's making, its run and its deletion are stored together or not at all: a
        // clearing broken off at any moment leaves no query behind that would make every later
        // clearing fail. A query of this name made by another copy of the program is not ours to
        // remove: creating it fails, and the failure is reported below.
        engine::Transaction transaction(db);
        db.createQuery(kQueryName);
        db.setQuerySql(kQueryName, deleteSql(lesson));
        db.execute(kQueryName);
        db.deleteQuery(kQueryName);
        transaction.commit();
    } catch (const engine::EngineError &error) {
        platform::MessageBox::showError(error);
    }
}

} // namespace common
