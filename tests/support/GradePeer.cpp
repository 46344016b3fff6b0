// grade_peer: another copy of the program beside a test, on the same grade file.
//
//   grade_peer hold-read FILE        reads the grade file in an open transaction (SQLite's shared
//                                    lock) until a line comes on stdin
//   grade_peer hold-open FILE        has the grade file open as a copy of the program does, until
//                                    a line comes on stdin
//   grade_peer hold-exclusive FILE   holds the grade file for itself as a compacting copy does,
//                                    until a line comes on stdin
//   grade_peer try-write FILE MS     tries for MS milliseconds to begin writing; prints "free" or
//                                    "locked" (exit code 3)
//   grade_peer compact FOLDER N [G]  a copy of the program run from the program folder FOLDER:
//   grade_peer clear FOLDER N [G]    compacts the grade file N times (0: until killed), or N times
//                                    adds three records of lesson 21 and clears that lesson; then
//                                    stores one record through its grade database. Its grade file
//                                    lies in the program folder, or in the folder G when given
//   grade_peer print-held PDF        a copy printing into the PDF file PDF: begins its document,
//                                    prints "ready" and ends it at the next line on stdin
//   grade_peer swap-in NAME KEEP     puts, again and again every millisecond, a new text file, a
//                                    pipe or a link to a text under NAME, or takes it away, each
//                                    kept in the folder KEEP as well (texts "user file <i>"),
//                                    until KEEP/stop exists;
//                                    prints "ready" after the first and "swaps <count>" at the end
//
// The holders print "ready" once they hold; the copies print "ready" once their grade database
// is open and start at the next line on stdin, so that several of them start together. The
// copies print every message box as "box: <text>" (a line break in it as \r\n), then "done" or
// "failed: <text>".
#include "common/AppState.h"
#include "common/FileLocations.h"
#include "common/GradeClearing.h"
#include "common/GradeCompaction.h"
#include "engine/Database.h"
#include "engine/EngineError.h"
#include "engine/FileClaim.h"
#include "engine/Transaction.h"
#include "platform/Application.h"
#include "platform/MessageBox.h"
#include "platform/Printer.h"
#include "platform/PrinterError.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <cstdio>
#include <cstring>
#include <functional>
#include <iostream>
#include <memory>
#include <string>

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void say(const QString &line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

void waitForLine()
{
    std::string line;
    std::getline(std::cin, line);
}

int holdRead(const QString &file)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        return 1;
    sqlite3_busy_timeout(db, 10000);
    if (sqlite3_exec(db, "BEGIN; SELECT count(*) FROM T_成績記録;", nullptr, nullptr, nullptr) != SQLITE_OK)
        return 1;
    say(QStringLiteral("ready"));
    waitForLine();
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return 0;
}

int holdOpen(const QString &file)
{
    auto db = engine::Database::open(file);
    say(QStringLiteral("ready"));
    waitForLine();
    return 0;
}

int holdExclusive(const QString &file)
{
    const auto claim = engine::FileClaim::take(file, engine::FileClaim::Kind::Exclusive);
    say(QStringLiteral("ready"));
    waitForLine();
    return 0;
}

int tryWrite(const QString &file, int ms)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        return 1;
    sqlite3_busy_timeout(db, ms);
    const int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    say(rc == SQLITE_OK ? QStringLiteral("free") : QStringLiteral("locked"));
    return rc == SQLITE_OK ? 0 : 3;
}

int printHeld(const QString &pdf)
{
    platform::Printer &printer = platform::Printer::instance();
    printer.printToPdfFile(pdf);
    try {
        printer.setFontSize(16);
        printer.print(QStringLiteral("成績の記録"));
        say(QStringLiteral("ready"));
        waitForLine();
        printer.endDocument();
    } catch (const platform::PrinterError &error) {
        say(QStringLiteral("failed: ") + error.text());
        return 1;
    }
    say(QStringLiteral("done"));
    return 0;
}

// The user's files that a racer puts under the PDF file's name, each kept under a name of its own
// too, so that whatever takes the name after them, their bytes can be compared.
int swapIn(const QString &name, const QString &keep)
{
    const QByteArray target = QFile::encodeName(name);
    const QByteArray stop = QFile::encodeName(keep + QStringLiteral("/stop"));
    const QByteArray fresh = QFile::encodeName(keep + QStringLiteral("/fresh"));
    long swaps = 0;
    for (; ::access(stop.constData(), F_OK) != 0; ++swaps) {
        const QByteArray kept = QFile::encodeName(keep + QStringLiteral("/kept-%1").arg(swaps));
        ::unlink(fresh.constData());
        switch (swaps % 4) {
        case 0: { // a text of the user
            const QByteArray text = "user file " + QByteArray::number(swaps) + "\n";
            const int fd = ::open(kept.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
            if (fd < 0 || ::write(fd, text.constData(), size_t(text.size())) != text.size())
                return 1;
            ::close(fd);
            if (::link(kept.constData(), fresh.constData()) != 0)
                return 1;
            break;
        }
        case 1: // a pipe nobody reads
            if (::mkfifo(kept.constData(), 0644) != 0 || ::link(kept.constData(), fresh.constData()) != 0)
                return 1;
            break;
        case 2: // a link to a text of the user
            if (::symlink(QFile::encodeName(keep + QStringLiteral("/kept-0")).constData(), fresh.constData()) != 0)
                return 1;
            break;
        default: // nothing: the name is free for a moment, long enough for a print to begin
            ::unlink(target.constData());
            ::usleep(10000);
            continue;
        }
        if (::rename(fresh.constData(), target.constData()) != 0)
            return 1;
        if (swaps == 0)
            say(QStringLiteral("ready"));
        ::usleep(1000);
    }
    say(QStringLiteral("swaps %1").arg(swaps));
    return 0;
}

void appendGrades(engine::Database &db, int lesson, int count)
{
    engine::Transaction transaction(db);
    auto records = db.openRecordset(QStringLiteral("T_成績記録"));
    for (int i = 1; i <= count; ++i) {
        records.addNew();
        records.setField(QStringLiteral("ProNo"), lesson);
        records.setField(QStringLiteral("年"), 1);
        records.setField(QStringLiteral("組"), 9);
        records.setField(QStringLiteral("番"), i);
        records.setField(QStringLiteral("氏名"), QStringLiteral("別の生徒%1").arg(i));
        records.setField(QStringLiteral("得点"), i);
        records.update();
    }
    transaction.commit();
}

// A copy of the program started from `folder`, its grade database open (in `gradeFolder`, or in
// the program folder when that is empty), running `routine` `times` times (0: until killed).
int runCopy(const QString &folder, const QString &gradeFolder, int times, const std::function<void()> &routine)
{
    common::setAppPath(folder);
    common::AppState &state = common::appState();
    state.NewLine = QStringLiteral("\r\n");
    state.GradeFileName = QStringLiteral("seiseki.dat");
    platform::MessageBox::Recorder boxes;
    try {
        common::formGradeDbPath(gradeFolder, gradeFolder.isEmpty() ? 0 : 1);
        common::openGradeDb();
    } catch (const engine::EngineError &error) {
        say(QStringLiteral("failed: ") + error.text());
        return 1;
    }
    say(QStringLiteral("ready"));
    waitForLine();
    for (int run = 0; times == 0 || run < times; ++run) {
        routine();
        for (QString text : boxes.texts())
            say(QStringLiteral("box: ") + text.replace(QLatin1String("\r\n"), QLatin1String("\\r\\n")));
        boxes.clear();
    }
    try {
        appendGrades(state.gradeDb(), 25, 1);
    } catch (const engine::EngineError &error) {
        say(QStringLiteral("failed: ") + error.text());
        return 1;
    }
    say(QStringLiteral("done"));
    return 0;
}

// The copies run the program's own routines, which show the wait cursor and the progress window
// as the program does: they get the program's application, on the offscreen platform unless
// another is asked for. The holders use the engine alone.
std::unique_ptr<QCoreApplication> makeApplication(int &argc, char **argv)
{
    const bool copy = argc > 1
                      && (std::strcmp(argv[1], "compact") == 0 || std::strcmp(argv[1], "clear") == 0
                          || std::strcmp(argv[1], "print-held") == 0);
    if (!copy)
        return std::make_unique<QCoreApplication>(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<platform::Application>(argc, argv);
}

} // namespace

int main(int argc, char **argv)
{
    const std::unique_ptr<QCoreApplication> app = makeApplication(argc, argv);
    const QStringList args = app->arguments().mid(1);
    const QString command = args.value(0);
    const QString file = args.value(1);
    const int number = args.value(2).toInt();
    try {
        if (command == QLatin1String("hold-read"))
            return holdRead(file);
        if (command == QLatin1String("hold-open"))
            return holdOpen(file);
        if (command == QLatin1String("hold-exclusive"))
            return holdExclusive(file);
        if (command == QLatin1String("try-write"))
            return tryWrite(file, number);
        if (command == QLatin1String("swap-in"))
            return swapIn(file, args.value(2));
        if (command == QLatin1String("print-held"))
            return printHeld(file);
        if (command == QLatin1String("compact"))
            return runCopy(file, args.value(3), number, [] { common::CompactSeiseki(); });
        if (command == QLatin1String("clear")) {
            return runCopy(file, args.value(3), number, [] {
                try {
                    appendGrades(common::appState().gradeDb(), 21, 3);
                } catch (const engine::EngineError &error) {
                    say(QStringLiteral("failed: ") + error.text());
                }
                common::ClearSeiseki(21);
            });
        }
    } catch (const engine::EngineError &error) {
        say(QStringLiteral("failed: ") + error.text());
        return 1;
    }
    std::fprintf(stderr, "usage: grade_peer hold-read|hold-open|hold-exclusive|try-write|compact|clear|print-held|swap-in ...\n");
    return 2;
}
