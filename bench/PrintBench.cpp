// Printing a lesson's grade list beside a plain program that prints the same list: the print
// query's rows read by one SELECT, then the same texts and rules drawn at the same places by one
// QPainter into a PDF file. Each side prints in a process of its own, as the program prints in
// its own process: this program started again with POLDENA_PRINT_PROBE naming the side, the
// grade file and the PDF file. It runs only PrintProbe, which prints once with the C library's
// own memory handling and writes how long the printing took and its peak resident memory:
//
//     seconds 9.81 peak_kib 123456 start_kib 45678
//
// Both processes are alike up to the printing (the same program, application and libraries), so
// the lines compare the printing alone: its time, and at 1,000,000 records its peak memory and
// what it took beyond what the process held when it began.
#include "BenchSupport.h"

#include "common/AppState.h"
#include "common/GradePrinting.h"
#include "common/GradeRanking.h"
#include "engine/Database.h"
#include "platform/DateText.h"
#include "platform/FontMap.h"
#include "platform/MessageBox.h"
#include "platform/Printer.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

const char *const kProbeVariable = "POLDENA_PRINT_PROBE";
constexpr short kLesson = 25;
constexpr int kA4 = 9;
constexpr int kA4Rows = 39;
constexpr int kMemoryRecords = 1000000;
const QString kPrinted = QStringLiteral("成績の印刷が終了しました。");

// One line of the list as the floor reads it.
struct PlainEntry
{
    int year, klass, number, score, rank;
    QString name, minutes, date;
};

// The floor: the print query's rows read plainly, then drawn page by page with one QPainter as
// the grade list lays them out: a title line, an empty line, the headings, the entries, one rule
// above each entry; texts at print columns of the font's average character width.
class PlainGradeListPrinter
{
public:
    PlainGradeListPrinter(const QString &gradeFile, const QString &pdfFile) : m_db(openDirect(gradeFile))
    {
        m_printer.setOutputFormat(QPrinter::PdfFormat);
        m_printer.setOutputFileName(pdfFile);
        m_printer.setPageSize(QPageSize(QPageSize::A4));
        m_font = platform::FontMap::font(QStringLiteral("ＭＳ 明朝"), 16);
    }
    ~PlainGradeListPrinter() { sqlite3_close(m_db); }

    void print()
    {
        const QVector<PlainEntry> entries = read();
        QPainter painter(&m_printer);
        painter.setFont(m_font);
        const QFontMetricsF metrics(m_font, &m_printer);
        const double cellDown = m_printer.logicalDpiY() / 6.0; // 240 twips
        const double cellAcross = m_printer.logicalDpiX() / 12.0; // 120 twips
        const double column = metrics.averageCharWidth();
        const double line = metrics.lineSpacing();
        const double ascent = metrics.ascent();
        const double wide = metrics.horizontalAdvance(QStringLiteral("あ"));
        const double blank = metrics.horizontalAdvance(QLatin1Char(' '));
        painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::FlatCap));
        auto at = [&](int printColumn) { return (printColumn - 1) * column; };
        auto number = [](int n) { return QLatin1Char(' ') + QString::number(n) + QLatin1Char(' '); };

        int next = 0;
        for (int page = 1; next < entries.size(); ++page) {
            if (page > 1)
                m_printer.newPage();
            double y = cellDown + ascent;
            const QString title = QStringLiteral("成績の記録（") + m_lessonName + QStringLiteral("）   Page -");
            double x = at(14);
            painter.drawText(QPointF(x, y), title);
            x += metrics.horizontalAdvance(title);
            painter.drawText(QPointF(x, y), number(page));
            x += metrics.horizontalAdvance(number(page));
            painter.drawText(QPointF(x, y), QStringLiteral("-"));
            y += 2 * line;
            const char *const headings[] = {"年", "組", "番", "氏名", "得点", "順位", "時間", "実施日"};
            const int columns[] = {3, 6, 9, 14, 42, 50, 55, 60};
            for (int c = 0; c < 8; ++c)
                painter.drawText(QPointF(at(columns[c]), y), QString::fromUtf8(headings[c]));
            int onPage = 0;
            for (; onPage < kA4Rows && next < entries.size(); ++onPage, ++next) {
                y += line;
                const PlainEntry &e = entries[next];
                const QString texts[] = {number(e.year), number(e.klass), number(e.number), e.name,
                                         number(e.score), number(e.rank), e.minutes, e.date};
                // A text that reaches the next column pushes that one along, one blank after it
                // (a number brings its own blanks), as the program's list does.
                double end = 0;
                for (int c = 0; c < 8; ++c) {
                    const bool blankBetween = c == 0 || texts[c - 1].endsWith(QLatin1Char(' '))
                                              || texts[c].startsWith(QLatin1Char(' '));
                    const double x = std::max(at(columns[c]), end + (blankBetween ? 0 : blank));
                    painter.drawText(QPointF(x, y), texts[c]);
                    end = x + metrics.horizontalAdvance(texts[c]);
                }
            }
            for (int k = 1; k <= onPage; ++k) {
                const double ruleY = 0.8 * cellDown + (k + 2) * line;
                painter.drawLine(QPointF(cellAcross, ruleY), QPointF(30 * wide, ruleY));
            }
        }
    }

private:
    QVector<PlainEntry> read()
    {
        sqlite3_stmt *select = nullptr;
        sqlite3_prepare_v2(m_db,
                           "SELECT \"年\", \"組\", \"番\", \"氏名\", \"得点\", \"順位\", \"時間\", \"日付\", "
                           "\"ﾃｰﾌﾞﾙ名\" FROM \"T_成績記録\" WHERE \"ProNo\" = 25 ORDER BY \"年\", \"組\", \"番\"",
                           -1, &select, nullptr);
        QVector<PlainEntry> entries;
        auto text = [select](int column) {
            return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(select, column)),
                                     sqlite3_column_bytes(select, column));
        };
        while (sqlite3_step(select) == SQLITE_ROW) {
            if (entries.isEmpty())
                m_lessonName = text(8);
            entries.append({sqlite3_column_int(select, 0), sqlite3_column_int(select, 1),
                            sqlite3_column_int(select, 2), sqlite3_column_int(select, 4),
                            sqlite3_column_int(select, 5), text(3), text(6),
                            platform::shortDateText(QDate::fromString(text(7), Qt::ISODate))});
        }
        sqlite3_finalize(select);
        return entries;
    }

    sqlite3 *m_db;
    QPrinter m_printer{QPrinter::HighResolution};
    QFont m_font;
    QString m_lessonName;
};

// In the probe process: "program|floor" "\n" grade file "\n" PDF file. The program's side prints
// through PrintSeisekiPages on the run-wide printer, as the print item does after making the query.
void PrintProbe(benchmark::State &state)
{
    for (auto _ : state) {
    }
    const QStringList probe = qEnvironmentVariable(kProbeVariable).split(QLatin1Char('\n'));
    if (probe.size() != 3)
        std::_Exit(1);
    const QString &side = probe[0], &gradeFile = probe[1], &pdfFile = probe[2];
    bool printed = true;
    double seconds = 0, start = 0;
    if (side == QLatin1String("program")) {
        platform::MessageBox::Recorder boxes; // nothing may wait for an answer
        common::appState().setGradeDb(engine::Database::open(gradeFile));
        platform::Printer &printer = platform::Printer::instance();
        printer.printToPdfFile(pdfFile);
        printer.setPaperSizeCode(kA4);
        start = peakResidentKib();
        seconds = secondsOf([] { common::PrintSeisekiPages(); });
        printed = boxes.texts() == QStringList{kPrinted};
    } else {
        PlainGradeListPrinter plain(gradeFile, pdfFile);
        start = peakResidentKib();
        seconds = secondsOf([&plain] { plain.print(); });
    }
    if (printed)
        std::printf("seconds %.6f peak_kib %.0f start_kib %.0f\n", seconds, peakResidentKib(), start);
    std::fflush(stdout);
    std::_Exit(0);
}

struct PrintRun
{
    double seconds = 0;
    double peakKib = 0;
    double startKib = 0;
};

// Prints `gradeFile`'s list into `pdfFile` in a process of its own; nothing when it failed.
std::optional<PrintRun> printInOwnProcess(const char *side, const QString &gradeFile, const QString &pdfFile)
{
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kProbeVariable),
                       QStringList{QString::fromLatin1(side), gradeFile, pdfFile}.join(QLatin1Char('\n')));
    probe.setProcessEnvironment(environment);
    probe.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--benchmark_filter=^PrintProbe/")});
    if (!probe.waitForFinished(-1))
        return std::nullopt;
    const QRegularExpressionMatch line =
        QRegularExpression(QStringLiteral("seconds ([0-9.]+) peak_kib (\\d+) start_kib (\\d+)"))
            .match(QString::fromLatin1(probe.readAllStandardOutput()));
    if (!line.hasMatch())
        return std::nullopt;
    return PrintRun{line.captured(1).toDouble(), line.captured(2).toDouble(), line.captured(3).toDouble()};
}

// A PDF file's text as pdftotext lays it out, each run of white space made one space (a place
// a fraction of a point apart may lay out one space more); empty when it cannot be read.
QString pdfText(const QString &pdf)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    pdftotext.waitForFinished(-1);
    return pdftotext.exitCode() == 0 ? QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified() : QString();
}

void PrintSeisekiPagesBesideFloor(benchmark::State &state)
{
    const int records = int(state.range(0));
    const BenchDatabaseFile programFile(gradeRecordsSql(records, kLesson));
    const BenchDatabaseFile floorFile(gradeRecordsSql(records, kLesson));
    {
        // Ranked and the print query made, as the print item does before printing.
        platform::MessageBox::Recorder boxes;
        common::appState().setGradeDb(engine::Database::open(programFile.path()));
        common::RankSeiseki(kLesson);
        common::MakePrintQuery(kLesson);
        common::appState().setGradeDb(nullptr);
        sqlite3 *direct = openDirect(floorFile.path());
        rankPlainly(direct, kLesson);
        const bool same = requireSameSettings(state, direct, floorFile.path());
        sqlite3_close(direct);
        if (!same)
            return;
        if (!boxes.texts().isEmpty()) {
            state.SkipWithError(boxes.texts().join(QLatin1Char('|')).toUtf8().constData());
            return;
        }
    }
    const QString programPdf = programFile.path() + QStringLiteral(".pdf");
    const QString floorPdf = floorFile.path() + QStringLiteral(".pdf");
    const std::string size = std::to_string(records);
    double programGrowth = 0, floorGrowth = 0;
    {
        PairedRatio time(state, "print_" + size, records >= 100000 ? 1.25 : 1.5);
        std::optional<PairedRatio> memory, growth;
        if (records == kMemoryRecords) {
            memory.emplace(state, "print_memory_" + size, 1.5);
            // What each process took beyond what it held when the printing began: the start-up
            // both share left out.
            growth.emplace(state, "print_memory_growth_" + size, 1.5);
        }
        for (auto _ : state) {
            std::optional<PrintRun> program, floor;
            if (time.pairs() % 2 == 0) {
                program = printInOwnProcess("program", programFile.path(), programPdf);
                floor = printInOwnProcess("floor", floorFile.path(), floorPdf);
            } else {
                floor = printInOwnProcess("floor", floorFile.path(), floorPdf);
                program = printInOwnProcess("program", programFile.path(), programPdf);
            }
            if (!program || !floor) {
                state.SkipWithError("a printing process failed");
                break;
            }
            time.addPair(program->seconds, floor->seconds);
            if (memory) {
                memory->addAmounts(program->peakKib, floor->peakKib);
                growth->addAmounts(program->peakKib - program->startKib, floor->peakKib - floor->startKib);
            }
            programGrowth = std::max(programGrowth, program->peakKib - program->startKib);
            floorGrowth = std::max(floorGrowth, floor->peakKib - floor->startKib);
        }
        // Both files print the same text, page by page, in the same order.
        const QString programText = pdfText(programPdf);
        if (!state.error_occurred() && (programText.isEmpty() || programText != pdfText(floorPdf)))
            state.SkipWithError("the two PDF files hold different texts");
    }
    state.counters["pdf_kib"] = double(QFile(programPdf).size()) / 1024;
    state.counters["program_growth_kib"] = programGrowth;
    state.counters["floor_growth_kib"] = floorGrowth;
}

const bool g_registered = [] {
    if (std::getenv(kProbeVariable)) {
        benchmark::RegisterBenchmark("PrintProbe", PrintProbe)->Iterations(1);
        return true;
    }
    // At least the pairs a ratio needs, more where a print is short.
    for (int records : {1000, 10000, 100000, kMemoryRecords}) {
        benchmark::RegisterBenchmark("PrintSeisekiPagesBesideFloor", PrintSeisekiPagesBesideFloor)
            ->Arg(records)
            ->UseManualTime()
            ->Iterations(records <= 1000 ? 20 : records <= 10000 ? 10 : PairedRatio::kLeastPairs)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace
