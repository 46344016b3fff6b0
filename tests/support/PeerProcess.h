#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>

// Another process beside the test: the grade_peer program (another copy of the program on the
// same grade file, or a plain reader of it), the grade_appender program or the windowless_tool.
class PeerProcess
{
public:
    static QString peerProgram();
    static QString appenderProgram();
    static QString windowlessToolProgram();

    // Starts the peer program with these arguments.
    explicit PeerProcess(const QStringList &arguments, const QString &program = peerProgram());
    // Ends the process if it still runs.
    ~PeerProcess();
    PeerProcess(const PeerProcess &) = delete;
    PeerProcess &operator=(const PeerProcess &) = delete;

    // Waits until the process has printed "ready"; false when it ended or took too long.
    bool waitReady(int ms = 30000);
    // Sends a line on its stdin: the holders let go, the copies start.
    void go();
    // Waits until the process has printed the line `line` (after "ready"); false when it ended
    // or took longer.
    bool waitForLine(const QString &line, int ms = 30000);
    // Waits for the process to end; false when it took longer.
    bool finish(int ms = 60000);
    // Kills it at once, as kill -9 does.
    void kill();

    int exitCode() const { return m_process.exitCode(); }
    bool crashed() const { return m_process.exitStatus() == QProcess::CrashExit; }
    // The lines printed so far (after "ready").
    QStringList lines();
    QString errors() { return QString::fromUtf8(m_process.readAllStandardError()); }

private:
    void readOutput();

    QProcess m_process;
    QByteArray m_output;
    bool m_ready = false;
};

// Runs `grade_peer try-write FILE ms` and tells whether another process could begin writing.
bool anotherProcessCanWrite(const QString &file, int ms = 300);

// Starts another copy of the program (grade_peer with these arguments) `times` times; each time
// it lets the copy run from its start for a random moment of up to `withinMs`, kills it as
// kill -9 does and calls `check` with what the copy printed. Failures name the moments' seed.
void killAtRandomMoments(const QStringList &arguments, int times, int withinMs,
                         const std::function<void(const QStringList &printed)> &check);
