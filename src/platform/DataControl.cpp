/*
 * Holds one database connection, one dynaset opened from it, and the error of the last failed
 * open, which recordset() reports.
 */
#include "platform/DataControl.h"

#include "engine/Database.h"
#include "engine/EngineError.h"

namespace platform {

DataControl::DataControl(QWidget *parent) : QWidget(parent)
{
}

DataControl::~DataControl()
{
    closeAll();
}

void DataControl::closeAll()
{
    // The recordset is released before the database it came from.
    m_recordset.reset();
    m_database.reset();
    m_openFailure.reset();
}

void DataControl::refresh()
{
    closeAll();
    try {
        std::unique_ptr<engine::Database> database = engine::Database::open(m_databaseName);
        engine::Recordset records = database->openRecordset(m_recordSource, engine::RecordsetType::Dynaset);
        // The members are set only after both opens succeed, so a failure leaves nothing half
        // open.
        m_database = std::move(database);
        m_recordset.emplace(std::move(records));
    } catch (const engine::EngineError &error) {
        // Kept for recordset(), then rethrown unchanged.
        m_openFailure = error;
        throw;
    }
}

engine::Recordset &DataControl::recordset()
{
    if (!m_recordset)
        throw m_openFailure.value_or(engine::EngineError::of(engine::ErrorNo::ObjectNotSet));
    return *m_recordset;
}

} // namespace platform
