#pragma once

#include <memory>

namespace engine {
class Database;
class Transaction;
} // namespace engine

namespace common {

// The grade file's write lock while a lesson window's print item runs, from the making of the
// print query until its list is read: no other copy can replace the query between the two, and
// so each copy prints the list of its own lesson. Taken when made (a file that cannot be held
// now holds nothing: the query's making meets the same failure and tells it); let go by
// release() or at the end of its scope, keeping what was written and telling a failure to keep
// it. A hold made without a database holds nothing.
class PrintQueryHold
{
public:
    PrintQueryHold();
    explicit PrintQueryHold(engine::Database &gradeDb);
    ~PrintQueryHold();
    PrintQueryHold(const PrintQueryHold &) = delete;
    PrintQueryHold &operator=(const PrintQueryHold &) = delete;

    void release();

private:
    std::unique_ptr<engine::Transaction> m_transaction;
};

} // namespace common
