#include "common/GradeClearing.h"

#include "common/AppState.h"
#include "engine/EngineError.h"
#include "platform/MessageBox.h"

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
    engine::Database *created = nullptr;
    try {
        engine::Database &db = appState().gradeDb();
        // A query of this name made by another copy of the program is not ours to remove:
        // creating it fails, and the failure is reported below.
        db.createQuery(kQueryName);
        created = &db;
        db.setQuerySql(kQueryName, deleteSql(lesson));
        db.execute(kQueryName);
        created = nullptr;
        db.deleteQuery(kQueryName);
    } catch (const engine::EngineError &error) {
        // The query we made must not outlive a failed run: it would make every later
        // clearing fail.
        if (created) {
            try {
                created->deleteQuery(kQueryName);
            } catch (const engine::EngineError &) {
            }
        }
        platform::MessageBox::showError(error);
    }
}
