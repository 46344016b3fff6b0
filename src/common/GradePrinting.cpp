#include "common/GradePrinting.h"

#include "common/AppState.h"
#include "common/GradeList.h"
#include "common/NewLine.h"
#include "common/GradeRanking.h"
#include "common/PrintQueryHold.h"
#include "engine/EngineError.h"
#include "platform/DateText.h"
#include "platform/MessageBox.h"
#include "platform/Printer.h"
#include "platform/PrinterError.h"
#include "platform/WorkProgress.h"


#include <algorithm>
#include <memory>
#include <optional>
#include <variant>

namespace common {

namespace {

const QString kPrintQuery = QStringLiteral("Q_成績の印刷");

// Rows of entries per page by paper-size code; any other paper takes kOtherPaperRows.
struct PaperRows
{
    int paperSizeCode;
    int rows;
};
constexpr PaperRows kRowsPerPage[] = {{9, 39}, {12, 49}, {13, 24}}; // A4, JIS B4, JIS B5
constexpr int kOtherPaperRows = 19;

constexpr double kFontPoints = 16;
constexpr int kLineDots = 2;

// The print column of each field of a line.
enum Column { Year = 3, Klass = 6, Number = 9, Name = 14, Score = 42, Rank = 50, Minutes = 55, Date = 60 };

// One field of a line: a number (printed with a blank on each side), a text, or nothing.
struct Cell
{
    Column column;
    using Value = std::variant<long long, QString, std::monostate>;
    Value value;
};

int rowsPerPage(int paperSizeCode)
{
    for (const PaperRows &paper : kRowsPerPage) {
        if (paper.paperSizeCode == paperSizeCode)
            return paper.rows;
    }
    return kOtherPaperRows;
}

// A text of a line at its place, in cells from the left edge.
struct PlacedText
{
    double x;
    QString text;
};
using PlacedLine = QVector<PlacedText>;

// Places each field at its print column. A field that the one before it reaches (a rank of four
// digits and more, a time of 100 minutes and more) follows it on the same line, one blank after
// it: moved to a line of its own, it would push its entry off its rules and the page's last
// entries off the page. A number brings its own blanks.
PlacedLine placeLine(const platform::Printer &printer, std::initializer_list<Cell> cells)
{
    PlacedLine line;
    for (const Cell &cell : cells) {
        if (std::holds_alternative<std::monostate>(cell.value))
            continue;
        const auto *number = std::get_if<long long>(&cell.value);
        QString text = number ? platform::Printer::numberText(*number) : std::get<QString>(cell.value);
        double x = printer.columnLeft(cell.column);
        if (!line.isEmpty()) {
            const PlacedText &before = line.last();
            const bool blankBetween = before.text.endsWith(QLatin1Char(' ')) || text.startsWith(QLatin1Char(' '));
            const double earliest = before.x + printer.textWidth(before.text)
                                    + (blankBetween ? 0 : printer.textWidth(QStringLiteral(" ")));
            if (earliest > x + 1e-9)
                x = earliest;
        }
        line.append({x, std::move(text)});
    }
    return line;
}

// Where the line's last text ends, in cells from the left edge.
double lineEnd(const platform::Printer &printer, const PlacedLine &line)
{
    return line.isEmpty() ? 0 : line.last().x + printer.textWidth(line.last().text);
}

void printLine(platform::Printer &printer, const PlacedLine &line)
{
    for (const PlacedText &placed : line) {
        printer.setCurrentX(placed.x);
        printer.print(placed.text);
    }
    printer.endLine();
}

QString titleText(const QString &lessonName)
{
    return QStringLiteral("成績の記録（") + lessonName + QStringLiteral("）   Page -");
}

// Where the title line of the page ends, in cells from the left edge.
double titleEnd(const platform::Printer &printer, const QString &lessonName, int page)
{
    return printer.columnLeft(Name) + printer.textWidth(titleText(lessonName))
           + printer.textWidth(platform::Printer::numberText(page)) + printer.textWidth(QStringLiteral("-"));
}

void printTitleLine(platform::Printer &printer, const QString &lessonName)
{
    printer.tab(Name);
    printer.print(titleText(lessonName));
    printer.printNumber(printer.page());
    printer.print(QStringLiteral("-"));
    printer.endLine();
}

PlacedLine placeHeadings(const platform::Printer &printer)
{
    return placeLine(printer, {{Year, QStringLiteral("年")},
                               {Klass, QStringLiteral("組")},
                               {Number, QStringLiteral("番")},
                               {Name, QStringLiteral("氏名")},
                               {Score, QStringLiteral("得点")},
                               {Rank, QStringLiteral("順位")},
                               {Minutes, QStringLiteral("時間")},
                               {Date, QStringLiteral("実施日")}});
}

// A name longer than its column is cut where the next column begins: printed whole, it would
// push the rest of its entry onto a line of its own, and the entries would no longer stand
// under their rules. The cut is found from the widths of the name's characters one by one, which
// add up to nearly the width of the text, and then made exact on the short text that fits: a long
// name costs no more than its length.
QString nameInItsColumn(const platform::Printer &printer, const QString &name)
{
    const double room = printer.columnLeft(Score) - printer.columnLeft(Name);
    const auto nextEnd = [&name](qsizetype end) {
        return end + (name.at(end).isHighSurrogate() && end + 1 < name.size() ? 2 : 1);
    };
    const auto prefixBefore = [&name](qsizetype end) {
        return end - (end >= 2 && name.at(end - 1).isLowSurrogate() ? 2 : 1);
    };
    qsizetype end = 0;
    for (double width = 0; end < name.size();) {
        const qsizetype next = nextEnd(end);
        width += printer.textWidth(name.mid(end, next - end));
        if (width > room)
            break;
        end = next;
    }
    while (end < name.size() && printer.textWidth(name.left(nextEnd(end))) <= room)
        end = nextEnd(end);
    while (end > 0 && printer.textWidth(name.left(end)) > room)
        end = prefixBefore(end);
    return name.left(end);
}

PlacedLine placeEntry(const platform::Printer &printer, const GradeListEntry &entry)
{
    return placeLine(printer, {{Year, entry.year},
                               {Klass, entry.klass},
                               {Number, entry.number},
                               {Name, nameInItsColumn(printer, entry.name)},
                               {Score, entry.score},
                               {Rank, entry.rank ? Cell::Value(static_cast<long long>(*entry.rank))
                                                 : Cell::Value(std::monostate())},
                               {Minutes, entry.minutes},
                               {Date, platform::shortDateText(entry.date)}});
}

int pageCount(int entries, int rows)
{
    return (entries + rows - 1) / rows;
}

// The scale that brings a list whose widest line ends at `widest` (in cells) within the paper's
// printable width: 1 where every line fits, else smaller, so that the whole page is drawn smaller
// evenly and every column of it printed. Drawn smaller, the list keeps as far from the paper's
// right edge as its first column stands from the left edge, where the printable width allows.
double scaleToFit(const platform::Printer &printer, double widest)
{
    const double room = printer.printableWidth();
    if (widest <= room)
        return 1.0;
    const double margin = printer.printableLeft();
    const double even = (printer.paperWidth() - 2 * margin) / (widest + printer.columnLeft(Year));
    return std::min(even, room / widest);
}

// The list is measured and drawn in its font at 16 points, its rules 2 dots thick.
void useListFontAndRules(platform::Printer &printer)
{
    printer.setFontSize(kFontPoints);
    printer.setLineWidth(kLineDots);
}

// Prints the list page by page, telling `progress` of each page done; false when the user
// stopped it, and then nothing of it is printed. `widestEntry` is where the widest entry's line
// ends, measured as the list was read: each entry's line is placed again as it is printed and
// not kept, so that a long list is held once. The list's font and lines are set before.
bool printPages(platform::Printer &printer, const GradeList &list, double widestEntry, platform::WorkProgress &progress)
{
    const int rows = rowsPerPage(printer.paperSizeCode());
    const double w = printer.textWidth(QStringLiteral("あ"));
    const double h = printer.textHeight(QStringLiteral("あ"));
    const int pages = pageCount(int(list.entries.size()), rows);
    progress.setStage(QStringLiteral("成績を印刷しています。"), QStringLiteral("ページ"), pages);

    const PlacedLine headings = placeHeadings(printer);
    printer.setPageScale(scaleToFit(
        printer, std::max({widestEntry, lineEnd(printer, headings), titleEnd(printer, list.lessonName, pages)})));

    const qsizetype entries = list.entries.size();
    qsizetype next = 0;
    while (next < entries) {
        printer.setCurrentX(0);
        printer.setCurrentY(1);
        printTitleLine(printer, list.lessonName);
        printer.endLine();
        printLine(printer, headings);
        int onPage = 0;
        for (; onPage < rows && next < entries; ++onPage, ++next)
            printLine(printer, placeEntry(printer, list.entries[next]));
        // A rule just above each entry's line: the first under the headings, none below the last.
        for (int k = 1; k <= onPage; ++k) {
            const double y = 0.8 + (k + 2) * h;
            printer.drawLine(1, y, 30 * w, y);
        }
        if (!progress.report(printer.page())) {
            printer.cancelDocument();
            return false;
        }
        if (next < entries)
            printer.newPage();
    }
    printer.endDocument();
    return true;
}

// Reads the print query and prints it, with the wait cursor and, when it takes long, the
// progress window; false when the user stopped it. The print item's hold is let go once the list
// is read, before the long printing.
bool printGradeList(PrintQueryHold &hold)
{
    platform::Printer &printer = platform::Printer::instance();
    useListFontAndRules(printer);
    platform::WorkProgress progress(QStringLiteral("成績を読み込んでいます。"), QStringLiteral("件"), true);
    double widestEntry = 0;
    const std::optional<GradeList> list = readGradeList(
        appState().gradeDb(), kPrintQuery, [&](const GradeListEntry &entry, int read, int count) {
            widestEntry = std::max(widestEntry, lineEnd(printer, placeEntry(printer, entry)));
            progress.setTotal(count);
            return progress.report(read);
        });
    hold.release();
    return list && printPages(printer, *list, widestEntry, progress);
}

// The program's database files, which no PDF file ever replaces, under whatever name.
QStringList databaseFiles()
{
    const AppState &state = appState();
    QStringList databases{state.QuestionDbPath, state.GradeDbPath};
    if (state.GradeDb)
        databases.append(state.GradeDb->path());
    if (state.QuestionDb)
        databases.append(state.QuestionDb->path());
    return databases;
}

// Why the list may not be printed into the PDF file set for the printer, as the first line of
// the message; empty when it may.
QString printTargetRefusal()
{
    platform::Printer &printer = platform::Printer::instance();
    printer.protectFiles(databaseFiles());
    return printer.targetRefusal();
}

// A PDF file name that may not be printed into: what it is, and what the user is to do.
void showTargetRefusal(const QString &refusal)
{
    platform::MessageBox::show(refusal + kNewLine + QStringLiteral("プリンタの設定で別のファイル名を指定して下さい。"),
                               QStringLiteral("エラーメッセージ"), platform::MsgIcon::Exclamation);
}

void makePrintQuery(short lessonNo, PrintQueryHold &hold)
{
    try {
        engine::Database &db = appState().gradeDb();
        for (const QString &name : db.queryNames()) {
            if (name == kPrintQuery)
                db.deleteQuery(name);
        }
        db.createQuery(kPrintQuery);
        db.setQuerySql(kPrintQuery,
                       QStringLiteral("SELECT DISTINCTROW T_成績記録.年, T_成績記録.組, T_成績記録.番, "
                                      "T_成績記録.氏名, T_成績記録.得点, T_成績記録.順位, T_成績記録.時間, "
                                      "T_成績記録.日付, T_成績記録.ﾃｰﾌﾞﾙ名, T_成績記録.ProNo")
                           + QStringLiteral(" From T_成績記録")
                           + QStringLiteral(" Where (((T_成績記録.ProNo) = ") + QString::number(lessonNo)
                           + QStringLiteral("))")
                           + QStringLiteral(" ORDER BY T_成績記録.年, T_成績記録.組, T_成績記録.番;"));
    } catch (const engine::EngineError &error) {
        hold.release(); // what was done before the failure stays done
        platform::MessageBox::showError(error);
    }
}

void printSeisekiPages(PrintQueryHold &hold)
{
    const QString refusal = printTargetRefusal();
    if (!refusal.isEmpty()) {
        hold.release();
        showTargetRefusal(refusal);
        return;
    }
    bool printed = false;
    try {
        printed = printGradeList(hold);
    } catch (const engine::EngineError &error) {
        hold.release();
        platform::MessageBox::showError(error);
        return;
    } catch (const platform::PrinterError &error) {
        hold.release();
        // What took the file's name while the list was read or printed: the list is not printed.
        if (error.refusesTarget())
            showTargetRefusal(error.text() + kNewLine + QStringLiteral("何も印刷されていません。"));
        else
            platform::MessageBox::showError(error.text());
        return;
    }
    if (!printed) {
        platform::MessageBox::show(QStringLiteral("印刷を中止しました。") + kNewLine
                                       + QStringLiteral("何も印刷されていません。"),
                                   QStringLiteral("確認メッセージ"), platform::MsgIcon::Information);
        return;
    }
    platform::MessageBox::show(QStringLiteral("成績の印刷が終了しました。"), QStringLiteral("確認メッセージ"),
                               platform::MsgIcon::Information);
}

} // namespace

void MakePrintQuery(short lessonNo)
{
    PrintQueryHold none;
    makePrintQuery(lessonNo, none);
}

void PrintSeisekiPages()
{
    PrintQueryHold none;
    printSeisekiPages(none);
}

void printLessonGrades(short lessonNo)
{
    // A grade file held by another copy past the wait was told once already.
    if (!RankSeiseki(lessonNo))
        return;
    PrintQueryHold hold(appState().gradeDb());
    makePrintQuery(lessonNo, hold);
    printSeisekiPages(hold);
}

} // namespace common
