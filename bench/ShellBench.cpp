// The course shell: start-up from process start to the splash painted (offscreen), and the
// compaction of a grade file of 100,000 records beside a plain SQLite VACUUM INTO and rename of
// the same file.
//
// Start-up is measured on a new process each time: this program started again, with
// POLDENA_SPLASH_PROBE naming the program folder, runs only SplashProbe, which starts the splash
// as the program does and writes one line once the splash has been painted.
#include "BenchSupport.h"

#include "common/AppState.h"
#include "common/FileLocations.h"
#include "common/GradeCompaction.h"
#include "engine/Database.h"
#include "engine/FileSync.h"
#include "platform/MessageBox.h"
#include "platform/Pictures.h"
#include "shell/Opning.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kGradeRecords = 100000;
const char *const kProbeVariable = "POLDENA_SPLASH_PROBE";

// --- start-up -----------------------------------------------------------------------------

// Notes the first paint of any part of the splash.
class PaintWatch : public QObject
{
public:
    bool painted = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->window()->objectName() == QLatin1String("Opning"))
            painted = true;
        return false;
    }
};

void SplashProbe(benchmark::State &state)
{
    for (auto _ : state) {
    }
    SetAppPath(qEnvironmentVariable(kProbeVariable));
    platform::MessageBox::Recorder boxes; // nothing may wait for an answer
    PaintWatch watch;
    qApp->installEventFilter(&watch);
    qApp->setWindowIcon(platform::programIcon());
    Opning::start();
    while (!watch.painted)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    std::puts("painted");
    std::fflush(stdout);
    std::_Exit(0);
}

// The built program folder, beside the benchmarks' own folder.
QString builtProgramFolder()
{
    return QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../program")).absolutePath();
}

void StartUpToSplashPainted(benchmark::State &state)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kProbeVariable), builtProgramFolder());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (auto _ : state) {
        QProcess probe;
        probe.setProcessEnvironment(environment);
        probe.setProcessChannelMode(QProcess::SeparateChannels);
        QElapsedTimer clock;
        clock.start();
        probe.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--benchmark_filter=^SplashProbe/")});
        bool painted = false;
        while (!painted && probe.waitForReadyRead(10000))
            painted = probe.readAll().contains("painted");
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        probe.waitForFinished(10000);
        if (!painted) {
            state.SkipWithError("the splash was not painted");
            break;
        }
    }
}

// --- compaction ---------------------------------------------------------------------------

QString gradeFileSql()
{
    return gradeSchemaSql()
           + QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                            "INSERT INTO \"T_成績記録\" (\"ProNo\", \"年\", \"組\", \"番\", \"氏名\", \"得点\", "
                            "\"時間\", \"日付\", \"ﾃｰﾌﾞﾙ名\") "
                            "SELECT 21 + i % 5, 1 + i % 3, 1 + i % 8, 1 + i % 40, '生徒' || i, i % 101, "
                            "(i % 60) || '分', '2026-12-14', 'レッスン' FROM n;")
                 .arg(kGradeRecords);
}

// The same file compacted by SQLite alone: VACUUM INTO a file beside it, made durable as the
// compaction makes its files, and renamed over it.
void plainVacuumIntoAndRename(benchmark::State &state, const QString &file)
{
    const QByteArray path = QFile::encodeName(file);
    const QByteArray beside = path + ".new";
    sqlite3 *db = openDirect(file);
    sqlite3_stmt *vacuum = nullptr;
    sqlite3_prepare_v2(db, "VACUUM INTO ?", -1, &vacuum, nullptr);
    sqlite3_bind_text(vacuum, 1, beside.constData(), -1, SQLITE_STATIC);
    if (sqlite3_step(vacuum) != SQLITE_DONE)
        state.SkipWithError(sqlite3_errmsg(db));
    sqlite3_finalize(vacuum);
    sqlite3_close(db);
    engine::syncToDisk(QFile::decodeName(beside));
    std::rename(beside.constData(), path.constData());
}

// Both ways in turn on two copies of one grade file, so that a busy machine weighs on both
// alike; the time shown is CompactSeiseki's.
void CompactSeisekiBesideVacuumInto(benchmark::State &state)
{
    QTemporaryDir programFolder;
    BenchDatabaseFile grade(gradeFileSql(), QStringLiteral("seiseki.dat"));
    BenchDatabaseFile plain(gradeFileSql(), QStringLiteral("seiseki.dat"));
    SetAppPath(programFolder.path());
    AppState &app = appState();
    app.NewLine = QStringLiteral("\r\n");
    app.GradeFileName = QStringLiteral("seiseki.dat");
    app.GradeDbPath = grade.path();
    app.setGradeDb(engine::Database::open(grade.path()));
    platform::MessageBox::Recorder boxes; // the question answered Yes
    double compaction = 0;
    double plainCopy = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        boxes.clear();
        CompactSeiseki();
        const double compactionSeconds = clock.nsecsElapsed() / 1e9;
        state.SetIterationTime(compactionSeconds);
        compaction += compactionSeconds;
        if (boxes.texts().size() != 2 || boxes.texts().last() != QStringLiteral("最適化が完了しました。"))
            state.SkipWithError(boxes.texts().join(QLatin1Char(' ')).toUtf8().constData());
        clock.restart();
        plainVacuumIntoAndRename(state, plain.path());
        plainCopy += clock.nsecsElapsed() / 1e9;
    }
    app.reset();
    SetAppPath(QString());
    const double runs = double(state.iterations());
    state.counters["plain_ms"] = plainCopy / runs * 1000;
    reportRatio(state, "ratio", "compact 100,000 grade records (CompactSeiseki / VACUUM INTO and rename)", compaction,
                plainCopy);
}

// Registered in the probe process alone.
const bool g_probeRegistered = [] {
    if (std::getenv(kProbeVariable))
        benchmark::RegisterBenchmark("SplashProbe", SplashProbe)->Iterations(1);
    return true;
}();

} // namespace

BENCHMARK(StartUpToSplashPainted)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(CompactSeisekiBesideVacuumInto)->UseManualTime()->Iterations(8)->Unit(benchmark::kMillisecond);
