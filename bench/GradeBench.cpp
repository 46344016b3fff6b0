// The grade routines beside the same work done plainly, at the sizes a teacher meets (1,000,
// 10,000 and 100,000 records of one lesson):
// - ranking: RankSeiseki beside one UPDATE … FROM (SELECT … RANK() OVER …) statement that
//   writes the same competition ranks in one transaction;
// - printing: PrintSeisekiPages beside one QPainter that reads the same rows through the sqlite3
//   C API and draws the same texts and rules at the same places into a PDF file;
// - saving one grade record beside one INSERT with its own commit.
// Each side works on its own copy of the same grade file, with the same SQLite settings.
#include "BenchSupport.h"

#include "common/AppState.h"
#include "common/GradePrinting.h"
#include "common/GradeSaving.h"
#include "common/GradeRanking.h"
#include "engine/Database.h"
#include "platform/DateText.h"
#include "platform/FontMap.h"
#include "platform/MemoryUse.h"
#include "platform/MessageBox.h"
#include "platform/Printer.h"

#include <QDate>
#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QProcess>

#include <sqlite3.h>

#include <algorithm>

namespace {

constexpr short kLesson = 25;
constexpr int kA4 = 9;
constexpr int kA4Rows = 39;

// The routines report by message boxes; here they are recorded, and any but the expected
// completion message stops the benchmark.
bool requireOnly(benchmark::State &state, const platform::MessageBox::Recorder &boxes, const QString &expected)
{
    for (const QString &text : boxes.texts()) {
        if (text != expected) {
            state.SkipWithError(text.toUtf8().constData());
            return false;
        }
    }
    return true;
}

// The grade file, opened as the program opens it, for as long as the benchmark runs.
class OpenGradeFile
{
public:
    explicit OpenGradeFile(const QString &path) { common::appState().setGradeDb(engine::Database::open(path)); }
    ~OpenGradeFile() { common::appState().setGradeDb(nullptr); }
};

// Iterations: at least the pairs a ratio needs, more where a run is short.
int pairsFor(int records)
{
    return records <= 1000 ? 20 : records <= 10000 ? 10 : PairedRatio::kLeastPairs;
}

// --- ranking ----------------------------------------------------------------------------------

// Fails the benchmark unless both files hold the same ranks.
bool requireSameRanks(benchmark::State &state, sqlite3 *program, sqlite3 *floor)
{
    if (storedRanks(program) == storedRanks(floor))
        return true;
    state.SkipWithError("the two sides stored different ranks");
    return false;
}

// The scores of a ranking's records and what its lines are called after "rank_".
struct RankedScores
{
    ScoreSpread spread;
    const char *lineInfix;
};
constexpr RankedScores kEvenScores{ScoreSpread::Even, ""};
constexpr RankedScores kTiedScores[] = {{ScoreSpread::MostlyTied, "tied_"}, {ScoreSpread::AllTied, "all_equal_"}};

// Ranking range(0) records from scratch (`fromScratch`: the ranks taken away before each pair, as
// the first ranking after many savings finds them), or again with every rank already right.
void compareRanking(benchmark::State &state, bool fromScratch, const RankedScores &scores)
{
    const int records = int(state.range(0));
    const BenchDatabaseFile programFile(gradeRecordsSql(records, kLesson, scores.spread));
    const BenchDatabaseFile directFile(gradeRecordsSql(records, kLesson, scores.spread));
    OpenGradeFile open(programFile.path());
    sqlite3 *direct = openDirect(directFile.path());
    if (!requireSameSettings(state, direct, directFile.path()))
        return;
    // Each side's ranks are taken away through a connection of its own, as other copies saving
    // would change the file: neither side finds its page cache current.
    sqlite3 *programSide = openDirect(programFile.path());
    sqlite3 *directSide = openDirect(directFile.path());
    auto clearRanks = [](sqlite3 *db) {
        sqlite3_exec(db, "UPDATE \"T_成績記録\" SET \"順位\" = NULL", nullptr, nullptr, nullptr);
    };
    platform::MessageBox::Recorder boxes;
    if (!fromScratch) {
        common::RankSeiseki(kLesson);
        rankPlainly(direct, kLesson);
    }
    {
        // A long grade file's ranking from scratch is held to the closer goal.
        const double goal = fromScratch && records >= 100000 ? 1.25 : 1.5;
        PairedRatio ratio(state, (fromScratch ? "rank_" : "rerank_unchanged_") + std::string(scores.lineInfix)
                                     + std::to_string(records), goal);
        for (auto _ : state) {
            if (fromScratch) {
                clearRanks(programSide);
                clearRanks(directSide);
            }
            ratio.timePair([] { common::RankSeiseki(kLesson); }, [direct] { rankPlainly(direct, kLesson); });
            if (!requireSameRanks(state, programSide, direct))
                break;
        }
        requireOnly(state, boxes, QString());
    }
    sqlite3_close(programSide);
    sqlite3_close(directSide);
    sqlite3_close(direct);
}

// Scores 0 to 100 alike: from scratch (range(1) = 1) or again with every rank already right (0).
void RankSeisekiBesideRankStatement(benchmark::State &state)
{
    compareRanking(state, state.range(1) != 0, kEvenScores);
}

// From scratch where most scores (range(1) = 0), or all of them (1), are equal.
void RankSeisekiTiedBesideRankStatement(benchmark::State &state)
{
    compareRanking(state, true, kTiedScores[state.range(1)]);
}

// The tied scores at 100,000 records and at 1,000,000, held to the closer goal.
const bool g_tiedRankingRegistered = [] {
    for (int tied : {0, 1}) {
        for (int records : {100000, 1000000}) {
            benchmark::RegisterBenchmark("RankSeisekiTiedBesideRankStatement", RankSeisekiTiedBesideRankStatement)
                ->Args({records, tied})
                ->UseManualTime()
                ->Iterations(records == 100000 ? 9 : PairedRatio::kLeastPairs)
                ->Unit(benchmark::kMillisecond);
        }
    }
    return true;
}();

// --- printing ---------------------------------------------------------------------------------

// One line of the list as the floor reads it.
struct PlainEntry
{
    int year, klass, number, score, rank;
    QString name, minutes, date;
};

// The floor: the print query's rows read plainly, then drawn page by page with one QPainter
// as the grade list lays them out: a title line, an empty line, the headings, the entries, one
// rule above each entry; texts at print columns of the font's average character width.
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

// A PDF file's text as pdftotext lays it out, each run of white space made one space (a place
// a fraction of a point apart may lay out one space more); empty when it cannot be read.
QString pdfText(const QString &pdf)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    pdftotext.waitForFinished(300000);
    return pdftotext.exitCode() == 0 ? QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified() : QString();
}

void PrintSeisekiPagesBesideOnePainter(benchmark::State &state)
{
    const int records = int(state.range(0));
    const BenchDatabaseFile programFile(gradeRecordsSql(records, kLesson));
    const BenchDatabaseFile directFile(gradeRecordsSql(records, kLesson));
    OpenGradeFile open(programFile.path());
    platform::MessageBox::Recorder boxes;
    common::RankSeiseki(kLesson);
    common::MakePrintQuery(kLesson);
    {
        sqlite3 *direct = openDirect(directFile.path());
        rankPlainly(direct, kLesson);
        const bool same = requireSameSettings(state, direct, directFile.path());
        sqlite3_close(direct);
        if (!same || !requireOnly(state, boxes, QString()))
            return;
    }
    const QString programPdf = programFile.path() + QStringLiteral(".pdf");
    platform::Printer::instance().printToPdfFile(programPdf);
    platform::Printer::instance().setPaperSizeCode(kA4);
    const QString plainPdf = directFile.path() + QStringLiteral(".pdf");
    PlainGradeListPrinter plain(directFile.path(), plainPdf);
    {
        PairedRatio ratio(state, "print_" + std::to_string(records), 1.5);
        for (auto _ : state) {
            boxes.clear();
            ratio.timePair([] { common::PrintSeisekiPages(); },
                           [&] {
                               // The memory rule the program's printing works under.
                               platform::FreedMemoryKept kept;
                               plain.print();
                           });
            if (!requireOnly(state, boxes, QStringLiteral("成績の印刷が終了しました。")))
                break;
        }
        // Both files print the same text, page by page, in the same order.
        const QString programText = pdfText(programPdf);
        if (!state.error_occurred() && (programText.isEmpty() || programText != pdfText(plainPdf)))
            state.SkipWithError("the two PDF files hold different texts");
    }
    state.counters["pdf_kib"] = double(QFile(programPdf).size()) / 1024;
}

// --- saving -----------------------------------------------------------------------------------

// Saving into a grade file of a school after some years: 100,000 records.
void SaveSeisekiBesideInsert(benchmark::State &state)
{
    constexpr int kRecordsBefore = 100000;
    const BenchDatabaseFile programFile(gradeRecordsSql(kRecordsBefore, kLesson));
    const BenchDatabaseFile directFile(gradeRecordsSql(kRecordsBefore, kLesson));
    OpenGradeFile open(programFile.path());
    sqlite3 *direct = openDirect(directFile.path());
    if (!requireSameSettings(state, direct, directFile.path()))
        return;
    sqlite3_stmt *insert = nullptr;
    sqlite3_prepare_v2(direct,
                       "INSERT INTO \"T_成績記録\" (\"ProNo\", \"年\", \"組\", \"番\", \"氏名\", \"得点\", \"日付\", "
                       "\"時間\", \"ﾃｰﾌﾞﾙ名\") VALUES (25, 1, 2, 3, '山田　花子', 80, ?, '10分', "
                       "'結晶の種類と性質')",
                       -1, &insert, nullptr);
    const common::PlayerEntry player{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("山田　花子")};
    platform::MessageBox::Recorder boxes;
    {
        PairedRatio ratio(state, "save_grade", 1.5);
        for (auto _ : state) {
            ratio.timePair([&] { common::SaveSeiseki(player, 80, kLesson, QStringLiteral("結晶の種類と性質")); },
                           [&] {
                               // The day of the saving, as the grade file stores a date.
                               const QByteArray today = QDate::currentDate().toString(Qt::ISODate).toUtf8();
                               sqlite3_bind_text(insert, 1, today.constData(), int(today.size()), SQLITE_TRANSIENT);
                               sqlite3_step(insert);
                               sqlite3_reset(insert);
                           });
        }
        // Both files hold the same records, the saved ones with the day each was saved, but for
        // the minutes, which follow the clock.
        const char *const saved = "\"ProNo\", \"年\", \"組\", \"番\", \"氏名\", \"得点\", \"順位\", \"日付\", \"ﾃｰﾌﾞﾙ名\"";
        if (requireOnly(state, boxes, QStringLiteral("成績の保存が完了しました。"))
            && storedGradeRows(programFile.path(), saved) != storedGradeRows(direct, saved))
            state.SkipWithError("the two sides saved different records");
    }
    sqlite3_finalize(insert);
    sqlite3_close(direct);
}

// Each size on its own, so that each runs the pairs its time allows.
void registerBySize(const char *name, void (*benchmarkFunction)(benchmark::State &))
{
    for (int records : {1000, 10000, 100000}) {
        benchmark::RegisterBenchmark(name, benchmarkFunction)
            ->Arg(records)
            ->UseManualTime()
            ->Iterations(pairsFor(records))
            ->Unit(benchmark::kMillisecond);
    }
}

const bool g_registered = [] {
    // A ranking is short at every size: nine pairs at least, so that the median stands.
    const auto rankPairsFor = [](int records) { return std::max(pairsFor(records), 9); };
    for (int records : {1000, 10000, 100000}) {
        benchmark::RegisterBenchmark("RankSeisekiBesideRankStatement", RankSeisekiBesideRankStatement)
            ->Args({records, 1})
            ->UseManualTime()
            ->Iterations(rankPairsFor(records))
            ->Unit(benchmark::kMillisecond);
    }
    // A grade file that has outgrown the page cache many times over: the fewest pairs a ratio takes.
    benchmark::RegisterBenchmark("RankSeisekiBesideRankStatement", RankSeisekiBesideRankStatement)
        ->Args({1000000, 1})
        ->UseManualTime()
        ->Iterations(PairedRatio::kLeastPairs)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("RankSeisekiAgainBesideRankStatement", RankSeisekiBesideRankStatement)
        ->Args({100000, 0})
        ->UseManualTime()
        ->Iterations(rankPairsFor(100000))
        ->Unit(benchmark::kMillisecond);
    registerBySize("PrintSeisekiPagesBesideOnePainter", PrintSeisekiPagesBesideOnePainter);
    return true;
}();

} // namespace

BENCHMARK(SaveSeisekiBesideInsert)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);
