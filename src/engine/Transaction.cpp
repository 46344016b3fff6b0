#include "engine/Transaction.h"

#include "engine/Database.h"
#include "engine/EngineError.h"

namespace engine {

Transaction::Transaction(Database &db) : m_db(db)
{
    m_db.beginTransaction();
    m_open = true;
}

Transaction::~Transaction()
{
    if (!m_open)
        return;
    try {
        m_db.rollback();
    } catch (const EngineError &) {
        // Closed meanwhile: closing rolled it back.
    }
}

void Transaction::commit()
{
    m_open = false; // committed, or rolled back by the failed commit
    m_db.commit();
}

} // namespace engine
