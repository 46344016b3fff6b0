// A tool without windows that links the program's library (windowless_tool, a QCoreApplication)
// runs the program's routines and ends cleanly: a wait that the program shows in its wait window
// shows nothing there, and a database the tool leaves open when main returns is closed at the
// very end without touching anything that has gone before it.

#include "MemoryComplaints.h"
#include "support/PeerProcess.h"
#include "support/TestProgramFolder.h"

#include <QThread>

#include <gtest/gtest.h>

namespace {

void expectCleanEnd(PeerProcess &tool)
{
    ASSERT_TRUE(tool.finish());
    const QString errors = tool.errors();
    expectNoMemoryComplaint(errors);
    EXPECT_FALSE(tool.crashed()) << errors.toStdString();
    EXPECT_EQ(tool.exitCode(), 0);
    EXPECT_EQ(tool.lines(), QStringList{QStringLiteral("done")});
}

} // namespace

TEST(WindowlessTool, WaitsForACompactingCopyWithoutShowingAnything)
{
    const TestProgramFolder folder;
    PeerProcess compacting({QStringLiteral("hold-exclusive"), folder.gradeDbPath()});
    ASSERT_TRUE(compacting.waitReady());
    PeerProcess tool({QStringLiteral("open-grade"), folder.path()}, PeerProcess::windowlessToolProgram());
    // Well past the moment the program would show its wait window, then the compaction ends.
    QThread::msleep(1500);
    compacting.go();
    expectCleanEnd(tool);
}

TEST(WindowlessTool, DatabasesLeftOpenAtTheEndCloseCleanly)
{
    const TestProgramFolder folder;
    const struct {
        const char *command;
        QString place;
    } cases[] = {
        {"keep-open", folder.gradeDbPath()}, // an object of the tool's own, made before main
        {"keep-state", folder.path()},       // the run-wide state's grade database
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.command);
        PeerProcess tool({QString::fromLatin1(c.command), c.place}, PeerProcess::windowlessToolProgram());
        expectCleanEnd(tool);
    }
}
