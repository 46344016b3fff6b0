#pragma once

#include <QDateTime>

// While it lives, the program's clock stands at a moment of the test's choosing, moved on or
// set again by hand.
class TestClock
{
public:
    explicit TestClock(const QDateTime &start);
    ~TestClock();
    TestClock(const TestClock &) = delete;
    TestClock &operator=(const TestClock &) = delete;

    void set(const QDateTime &moment) { m_now = moment; }
    void advanceMs(qint64 ms) { m_now = m_now.addMSecs(ms); }
    const QDateTime &now() const { return m_now; }

private:
    QDateTime m_now;
};
