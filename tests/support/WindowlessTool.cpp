// windowless_tool: a tool without windows (a QCoreApplication) that links the program's library,
// as a converter or a checker of grade files would.
//
//   windowless_tool open-grade FOLDER    opens the grade file of the program folder FOLDER as the
//                                        program does (waiting while another copy compacts it),
//                                        closes it and prints "done"
//   windowless_tool keep-open FILE       opens the grade file FILE into a database object of the
//                                        tool's own that lives until the tool's end, waits once
//                                        for a lock on it, and returns from main with it open
//   windowless_tool keep-state FOLDER    the same with the run-wide state's grade database of the
//                                        program folder FOLDER
//
// The keepers print "done" just before main returns; what follows is the end of the process.
#include "common/AppState.h"
#include "common/FileLocations.h"
#include "engine/Database.h"
#include "engine/EngineError.h"
#include "engine/Transaction.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <memory>

namespace {

// Destroyed after main returns, after every object that was first made while main ran.
std::unique_ptr<engine::Database> keptDatabase;

void say(const char *line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

void addGrade(engine::Database &db)
{
    auto records = db.openRecordset(QStringLiteral("T_成績記録"));
    records.addNew();
    records.setField(QStringLiteral("ProNo"), 25);
    records.setField(QStringLiteral("氏名"), QStringLiteral("道具"));
    records.update();
}

// `db` tries to write while another connection of this process is writing: it waits for the lock
// until its bound, and fails.
void waitOnceForLock(engine::Database &db)
{
    auto writer = engine::Database::open(db.path());
    const engine::Transaction writing(*writer); // holds the write lock from its start
    try {
        addGrade(db);
    } catch (const engine::EngineError &) {
        // Refused after the wait, as expected: the other connection still writes.
    }
}

void openProgramFolder(const QString &folder)
{
    common::setAppPath(folder);
    common::appState().GradeFileName = QStringLiteral("seiseki.dat");
    common::formGradeDbPath(QString(), 0);
    common::openGradeDb();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const QString command = args.value(0);
    const QString place = args.value(1);
    try {
        if (command == QLatin1String("open-grade")) {
            openProgramFolder(place);
            common::appState().setGradeDb(nullptr);
            say("done");
            return 0;
        }
        engine::setLockWaitForTesting(50);
        if (command == QLatin1String("keep-open")) {
            keptDatabase = engine::Database::open(place);
            waitOnceForLock(*keptDatabase);
            say("done");
            return 0;
        }
        if (command == QLatin1String("keep-state")) {
            openProgramFolder(place);
            waitOnceForLock(common::appState().gradeDb());
            say("done");
            return 0;
        }
    } catch (const engine::EngineError &error) {
        std::printf("failed: %s\n", error.text().toUtf8().constData());
        return 1;
    }
    std::fprintf(stderr, "usage: windowless_tool open-grade|keep-open|keep-state FOLDER-OR-FILE\n");
    return 2;
}
