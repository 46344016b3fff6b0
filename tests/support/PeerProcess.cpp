#include "support/PeerProcess.h"

QString PeerProcess::peerProgram()
{
    return QStringLiteral(POLDENA_TEST_TOOLS_DIR "/grade_peer");
}

QString PeerProcess::appenderProgram()
{
    return QStringLiteral(POLDENA_TEST_TOOLS_DIR "/grade_appender");
}

PeerProcess::PeerProcess(const QStringList &arguments, const QString &program)
{
    m_process.start(program, arguments);
    m_process.waitForStarted();
}

PeerProcess::~PeerProcess()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

void PeerProcess::readOutput()
{
    m_output += m_process.readAllStandardOutput();
}

bool PeerProcess::waitReady(int ms)
{
    while (!m_ready) {
        readOutput();
        const int end = m_output.indexOf("ready\n");
        if (end >= 0) {
            m_output.remove(0, end + 6);
            m_ready = true;
            break;
        }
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
    return probe.exitCode() == 0 && probe.lines() == QStringList{QStringLiteral("free")};
}
