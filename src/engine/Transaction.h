#pragma once

namespace engine {

class Database;

// Writes to a database stored together or not at all. Begun when made; commit() stores them,
// and a transaction that was not committed is rolled back when it goes out of scope. A commit
// that fails is rolled back and its failure thrown: the transaction ends on every road.
class Transaction
{
public:
    explicit Transaction(Database &db);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    void commit();
    bool isOpen() const { return m_open; }

private:
    Database &m_db;
    bool m_open = false;
};

} // namespace engine
