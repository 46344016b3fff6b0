/*
 * Wraps the grade file's write lock in a transaction that is committed once, on release or on
 * destruction.
 */
#include "common/PrintQueryHold.h"

#include "engine/EngineError.h"
#include "engine/Transaction.h"
#include "platform/MessageBox.h"

namespace common {

PrintQueryHold::PrintQueryHold() = default;

PrintQueryHold::PrintQueryHold(engine::Database &gradeDb)
{
    try {
        m_transaction = std::make_unique<engine::Transaction>(gradeDb);
    } catch (const engine::EngineError &) {
    }
}

PrintQueryHold::~PrintQueryHold()
{
    release();
}

void PrintQueryHold::release()
{
    // Moving it out first means the destructor after release() finds nothing, so commit never runs
    // twice.
    const std::unique_ptr<engine::Transaction> transaction = std::move(m_transaction);
    if (!transaction || !transaction->isOpen())
        return;
    try {
        transaction->commit();
    } catch (const engine::EngineError &error) {
        platform::MessageBox::showError(error);
    }
}

} // namespace common
