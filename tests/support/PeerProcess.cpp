/*
 * Starts a helper program as a child process and reads its stdout as lines. waitReady throws away
 * everything up to and including "ready", so lines() and waitForLine only see what came after it.
 * go() releases a peer that is waiting for a line on stdin. The destructor kills any child that is
 * still running. killAtRandomMoments repeats this start, go, sleep, kill and check cycle, and logs
 * the random seed it used.
 */
#include "support/PeerProcess.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <random>

QString PeerProcess::peerProgram()
{
    // The tools folder is joined to the program name when the code is compiled.
    return QStringLiteral(POLDENA_TEST_TOOLS_DIR "/grade_peer");
}

QString PeerProcess::appenderProgram()
{
    return QStringLiteral(POLDENA_TEST_TOOLS_DIR "/grade_appender");
}

QString PeerProcess::windowlessToolProgram()
{
    return QStringLiteral(POLDENA_TEST_TOOLS_DIR "/windowless_tool");
}

PeerProcess::PeerProcess(const QStringList &arguments, const QString &program)
{
    m_process.start(program, arguments);
    m_process.waitForStarted();
}

PeerProcess::~PeerProcess()
{
    // Only a process that is still running is killed, and the wait lets it be reaped before the
    // QProcess is destroyed.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

void PeerProcess::readOutput()
{
    // Output is added to the buffer, never replaced, so lines() can re-split the whole of it.
    m_output += m_process.readAllStandardOutput();
}

bool PeerProcess::waitReady(int ms)
{
    while (!m_ready) {
        readOutput();
        const int end = m_output.indexOf("ready\n");
        if (end >= 0) {
            // Six bytes is the length of "ready\n", so the buffer now starts just after it.
            m_output.remove(0, end + 6);
            m_ready = true;
            break;
        }
        // Here ms limits each wait for new bytes, not the total time spent.
        if (m_process.state() == QProcess::NotRunning || !m_process.waitForReadyRead(ms))
            return false;
    }
    return true;
}

void PeerProcess::go()
{
    m_process.write("go\n");
    m_process.waitForBytesWritten();
}

bool PeerProcess::waitForLine(const QString &line, int ms)
{
    QElapsedTimer waited;
    waited.start();
    while (!lines().contains(line)) {
        // For example, with ms 30000 and 12000 already gone, the next wait is at most 18000.
        const int left = ms - int(waited.elapsed());
        if (left <= 0 || m_process.state() == QProcess::NotRunning || !m_process.waitForReadyRead(left))
            return lines().contains(line);
    }
    return true;
}

bool PeerProcess::finish(int ms)
{
    const bool ended = m_process.state() == QProcess::NotRunning || m_process.waitForFinished(ms);
    readOutput();
    return ended;
}

void PeerProcess::kill()
{
    m_process.kill();
    m_process.waitForFinished();
    readOutput();
}

QStringList PeerProcess::lines()
{
    readOutput();
    QStringList out;
    // Empty pieces are dropped, so the newline at the end of the output adds no empty line.
    for (const QByteArray &line : m_output.split('\n')) {
        if (!line.isEmpty())
            out.append(QString::fromUtf8(line));
    }
    return out;
}

bool anotherProcessCanWrite(const QString &file, int ms)
{
    PeerProcess probe({QStringLiteral("try-write"), file, QString::number(ms)});
    probe.finish();
    // The answer is true only when the exit code is 0 and "free" is the only line printed.
    return probe.exitCode() == 0 && probe.lines() == QStringList{QStringLiteral("free")};
}

void killAtRandomMoments(const QStringList &arguments, int times, int withinMs,
                         const std::function<void(const QStringList &printed)> &check)
{
    const auto seed = unsigned(QDateTime::currentMSecsSinceEpoch());
    SCOPED_TRACE(testing::Message() << "moments drawn from seed " << seed);
    std::mt19937 random(seed);
    for (int time = 0; time < times; ++time) {
        // The moment can be anywhere from 0 to withinMs inclusive.
        const int moment = std::uniform_int_distribution<int>(0, withinMs)(random);
        SCOPED_TRACE(testing::Message() << "killed " << moment << " ms after its start");
        PeerProcess copy(arguments);
        // A failed ASSERT returns from this function, so the remaining rounds are skipped.
        ASSERT_TRUE(copy.waitReady()) << copy.errors().toStdString();
        copy.go();
        QThread::msleep(moment);
        copy.kill();
        check(copy.lines());
    }
}
