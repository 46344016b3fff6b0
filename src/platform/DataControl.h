#pragma once

#include "engine/EngineError.h"
#include "engine/Recordset.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

namespace engine {
class Database;
}

namespace platform {

// A window's data-source control. Given a database file and a record source (a table or a
// stored query), it opens the records as a dynaset on a database connection of its own and
// keeps them open while it lives. It draws nothing; windows keep it invisible.
class DataControl : public QWidget
{
    Q_OBJECT

public:
    explicit DataControl(QWidget *parent = nullptr);
    ~DataControl() override;

    void setDatabaseName(const QString &path) { m_databaseName = path; }
    void setRecordSource(const QString &name) { m_recordSource = name; }
    const QString &databaseName() const { return m_databaseName; }
    const QString &recordSource() const { return m_recordSource; }

    // Opens the database and the record source anew; what was open before is closed first. A
    // failure is thrown and leaves the control with no records.
    void refresh();
    // The open records. While none are open, the failure of the last refresh (a missing table
    // named as such), or the engine's error 91 when none was tried.
    engine::Recordset &recordset();

private:
    void closeAll();

    QString m_databaseName;
    QString m_recordSource;
    std::unique_ptr<engine::Database> m_database;
    std::optional<engine::Recordset> m_recordset;
    std::optional<engine::EngineError> m_openFailure;
};

} // namespace platform
