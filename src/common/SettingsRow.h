#pragma once

#include "engine/Recordset.h"

namespace common {

// The settings row: table ValTeble of the question database, opened as a table recordset and
// moved to its first row. An engine error when the question database is not open, or the table
// or its row is missing.
engine::Recordset openSettingsRow();

} // namespace common
