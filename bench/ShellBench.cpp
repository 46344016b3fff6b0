// The course shell: start-up from process start to the splash painted (offscreen), and the
// compaction of a grade file of 100,000 records beside SQLite's VACUUM INTO and a rename (or a
// copy) of the same file, on both roads: the grade file in the program folder, and on another
// file system.
//
// Start-up is measured on a new process each time: this program started again, with
// POLDENA_SPLASH_PROBE naming the program folder, runs only SplashProbe, which starts the splash
// as the program does and writes one line once the splash has been painted.
#include "BenchSupport.h"

#include "common/AppState.h"
#include "common/FileLocations.h"
#include "common/GradeCompaction.h"
#include "engine/Connection.h"
#include "engine/Database.h"
#include "engine/FileSync.h"
#include "platform/MessageBox.h"
#include "platform/Pictures.h"
#include "shell/Opning.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <sys/mount.h>
#include <unistd.h>

namespace {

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
    common::setAppPath(qEnvironmentVariable(kProbeVariable));
    platform::MessageBox::Recorder boxes; // nothing may wait for an answer
    PaintWatch watch;
    qApp->installEventFilter(&watch);
    qApp->setWindowIcon(platform::programIcon());
    shell::Opning::start();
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

constexpr int kCompactedRecords = 100000;

// The grade file before a compaction: kCompactedRecords records of four lessons, and as many
// again a quarter of that of a fifth lesson, cleared before the compaction.
QString gradeFileSql()
{
    return gradeSchemaSql()
           + QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                            "INSERT INTO \"T_成績記録\" (\"ProNo\", \"年\", \"組\", \"番\", \"氏名\", \"得点\", "
                            "\"時間\", \"日付\", \"ﾃｰﾌﾞﾙ名\") "
                            "SELECT 21 + i % 5, 1 + i % 3, 1 + i % 8, 1 + i % 40, '生徒' || i, i % 101, "
                            "(i % 60) || '分', '2026-12-14', 'レッスン' FROM n; "
                            // A lesson cleared, as before a compaction that gains something.
                            "DELETE FROM \"T_成績記録\" WHERE \"ProNo\" = 22;")
                 .arg(kCompactedRecords / 4 * 5);
}

void makeGradeFile(const QString &path)
{
    sqlite3 *db = openDirect(path);
    sqlite3_exec(db, gradeFileSql().toUtf8().constData(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// The same file compacted by SQLite alone, as durably as the compaction makes its files: VACUUM
// INTO a file beside it and a rename over it, or, when the grade file lies on another file
// system than `copyFolder`, VACUUM INTO a file there, a copy of it beside the grade file and a
// rename over it.
bool plainCompaction(benchmark::State &state, const QString &file, const QString &copyFolder)
{
    const QByteArray path = QFile::encodeName(file);
    const QByteArray beside = path + ".new";
    const QByteArray copy = copyFolder.isEmpty() ? beside : QFile::encodeName(copyFolder + QStringLiteral("/copy.db"));
    sqlite3 *db = openDirect(file);
    engine::applyCompactionSettings(db);
    sqlite3_stmt *vacuum = nullptr;
    sqlite3_prepare_v2(db, "VACUUM INTO ?", -1, &vacuum, nullptr);
    sqlite3_bind_text(vacuum, 1, copy.constData(), -1, SQLITE_STATIC);
    const bool vacuumed = sqlite3_step(vacuum) == SQLITE_DONE;
    if (!vacuumed)
        state.SkipWithError(sqlite3_errmsg(db));
    sqlite3_finalize(vacuum);
    sqlite3_close(db);
    if (!vacuumed)
        return false;
    engine::syncToDisk(QFile::decodeName(copy));
    if (copy != beside) {
        QFile::copy(QFile::decodeName(copy), QFile::decodeName(beside));
        engine::syncToDisk(QFile::decodeName(beside));
        ::unlink(copy.constData());
    }
    std::rename(beside.constData(), path.constData());
    engine::syncToDisk(QFileInfo(file).absolutePath());
    return true;
}

// A tmpfs of its own, mounted for the benchmark where this user may mount one.
class TmpfsMount
{
public:
    TmpfsMount()
    {
        if (::mount("poldena-bench", QFile::encodeName(m_dir.path()).constData(), "tmpfs", 0, "size=256m") == 0)
            m_mounted = true;
        else
            m_failure = QString::fromLocal8Bit(std::strerror(errno));
    }
    ~TmpfsMount()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    bool mounted() const { return m_mounted; }
    QString failure() const { return m_failure; }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    QString m_failure;
};

// CompactSeiseki and the plain compaction in pairs, each on its own copy of one grade file.
// The grade file lies in `gradeFolder`; the program folder, where the compacted copy is made,
// is `programFolder` (the same folder: the rename road; another file system: the copy road).
void compareCompactions(benchmark::State &state, const char *name, const QString &programFolder,
                        const QString &gradeFolder, const QString &plainFolder, const QString &plainCopyFolder)
{
    const QString gradeFile = gradeFolder + QStringLiteral("/seiseki.dat");
    const QString plainFile = plainFolder + QStringLiteral("/seiseki.dat");
    makeGradeFile(gradeFile);
    makeGradeFile(plainFile);
    {
        sqlite3 *direct = openDirect(plainFile);
        const bool same = requireSameSettings(state, direct, plainFile);
        sqlite3_close(direct);
        if (!same)
            return;
    }
    common::setAppPath(programFolder);
    common::AppState &app = common::appState();
    app.NewLine = QStringLiteral("\r\n");
    app.GradeFileName = QStringLiteral("seiseki.dat");
    app.GradeDbPath = gradeFile;
    app.setGradeDb(engine::Database::open(gradeFile));
    platform::MessageBox::Recorder boxes; // the question answered Yes
    {
        PairedRatio ratio(state, name, 1.5);
        for (auto _ : state) {
            boxes.clear();
            bool plainDone = true;
            ratio.timePair([] { common::CompactSeiseki(); },
                           [&] { plainDone = plainCompaction(state, plainFile, plainCopyFolder); });
            if (!plainDone)
                break;
            if (boxes.texts().size() != 2 || boxes.texts().last() != QStringLiteral("最適化が完了しました。")) {
                state.SkipWithError(boxes.texts().join(QLatin1Char(' ')).toUtf8().constData());
                break;
            }
            // Both compacted files hold the same records, as many as the comparison is named by.
            const QStringList compacted = storedGradeRows(gradeFile, "*");
            if (compacted.size() != kCompactedRecords || compacted != storedGradeRows(plainFile, "*")) {
                state.SkipWithError("the two compacted files hold different records");
                break;
            }
        }
    }
    app.reset();
    common::setAppPath(QString());
}

// The grade file in the program folder: the compacted copy takes the grade file's name by a rename.
void CompactSeisekiRenameRoad(benchmark::State &state)
{
    QTemporaryDir programFolder;
    QTemporaryDir plainFolder;
    compareCompactions(state, "compact_rename", programFolder.path(), programFolder.path(), plainFolder.path(),
                       QString());
}

// The grade file on another file system (a shared folder): the compacted copy is copied there.
void CompactSeisekiCopyRoad(benchmark::State &state)
{
    TmpfsMount other;
    if (!other.mounted()) {
        const QString why = QStringLiteral("no tmpfs could be mounted for the grade file (%1)").arg(other.failure());
        reportSkipped(state, "compact_copy", why.toStdString());
        return;
    }
    QTemporaryDir programFolder;
    QTemporaryDir plainCopyFolder;
    QDir(other.path()).mkpath(QStringLiteral("program"));
    QDir(other.path()).mkpath(QStringLiteral("plain"));
    compareCompactions(state, "compact_copy", programFolder.path(), other.path() + QStringLiteral("/program"),
                       other.path() + QStringLiteral("/plain"), plainCopyFolder.path());
}

// Registered in the probe process alone.
const bool g_probeRegistered = [] {
    if (std::getenv(kProbeVariable))
        benchmark::RegisterBenchmark("SplashProbe", SplashProbe)->Iterations(1);
    return true;
}();

} // namespace

BENCHMARK(StartUpToSplashPainted)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(CompactSeisekiRenameRoad)->UseManualTime()->Iterations(8)->Unit(benchmark::kMillisecond);
BENCHMARK(CompactSeisekiCopyRoad)->UseManualTime()->Iterations(8)->Unit(benchmark::kMillisecond);
