/*
 * Opens the question database's settings table and moves it to its first row for the caller.
 */
#include "common/SettingsRow.h"

#include "common/AppState.h"
#include "engine/Database.h"

namespace common {

engine::Recordset openSettingsRow()
{
    engine::Recordset row = appState().questionDb().openRecordset(QStringLiteral("ValTeble"));
    row.moveFirst();
    return row;
}

} // namespace common
