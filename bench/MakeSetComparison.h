#pragma once

#include "BenchSupport.h"
#include "OpenLessonWindow.h"

#include <QApplication>
#include <QLabel>
#include <QStringList>

#include <functional>
#include <iterator>
#include <memory>
#include <vector>

#include <string>

struct sqlite3;
struct sqlite3_stmt;

// The reads of a set made plainly: through the sqlite3 C API, on a connection with the program's
// settings, a table's rows counted by count(*) and a row read by its 問題No with one statement
// prepared once.
class RawQuestionReads
{
public:
    // `fields` is the SELECT list, as the lesson reads it.
    RawQuestionReads(benchmark::State &state, const QString &path, const char *table, const char *fields);
    ~RawQuestionReads();
    RawQuestionReads(const RawQuestionReads &) = delete;
    RawQuestionReads &operator=(const RawQuestionReads &) = delete;

    bool ready() const { return m_count != nullptr && m_row != nullptr; }
    int count();
    // The fields of row `number` as texts, numbers as their digits; empty when there is no such row.
    QStringList row(int number);

private:
    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_count = nullptr;
    sqlite3_stmt *m_row = nullptr;
};

// A question number drawn at random from 1..count, as a plain program would draw it.
int drawAtRandom(int count);

// Paints what changed in the window, as the next frame on the screen would.
inline void paintWhatChanged()
{
    QApplication::processEvents();
}

// The question tables a set is made from: 1,000 rows whose row ids run with their question
// numbers, or 10,000 rows with gaps in their row ids, as a question file edited by hand has (rows
// deleted here and there, 問題No renumbered to run from 1 to the row count).
struct QuestionTableSize
{
    int rows;
    bool rowIdGaps;
    const char *lineSuffix; // after make_set_<lesson>
};
inline constexpr QuestionTableSize kQuestionTableSizes[] = {{1000, false, ""}, {10000, true, "_gaps_10000"}};

// The SQL that opens gaps in a question table's row ids, one after every 50 rows, the question
// numbers left as they are.
QString rowIdGapsSql(const char *table);

// A lesson's question file at each size (the benchmark's argument: its place in
// kQuestionTableSizes), made the first time it is asked for.
class QuestionFiles
{
public:
    explicit QuestionFiles(std::function<QString(const QuestionTableSize &)> sqlOf) : m_sqlOf(std::move(sqlOf)) {}
    const BenchDatabaseFile &at(const benchmark::State &state);

private:
    std::function<QString(const QuestionTableSize &)> m_sqlOf;
    std::unique_ptr<BenchDatabaseFile> m_files[std::size(kQuestionTableSizes)];
};

// Registers a lesson's set-making comparison at each size.
void registerMakeSet(const char *name, void (*benchmarkFunction)(benchmark::State &));

// The question numbers the plain side reads: drawn at random from 1..count, or the numbers it is
// given, in order (to read the set the program drew).
class PlainDraw
{
public:
    PlainDraw() = default;
    explicit PlainDraw(std::vector<int> given) : m_given(std::move(given)) {}
    int operator()(int count) { return m_next < m_given.size() ? m_given[m_next++] : drawAtRandom(count); }

private:
    std::vector<int> m_given;
    size_t m_next = 0;
};

// The last `count` numbers drawn through the lessons' shared list of drawn numbers, in order.
std::vector<int> lastDrawn(int count);

// The texts of the labels a set fills.
QStringList textsOf(const std::vector<QLabel *> &labels);

// Making a set in a lesson window beside the same set made plainly, in pairs, each side timed
// before the window is painted and with it:
//
//     ratio make_set_<lesson> median M (min A, max B) goal 1.5
//     ratio make_set_<lesson>_before_painting median M (min A, max B) goal 3
//
// The program's side is "問題作成" as the learner clicks it (the question before a set answered
// Yes). The plain side is the lesson's raw reads followed by their texts put straight into the
// same labels and the set counter, the same pictures shown; both sides draw their rows at random,
// and end with the window painted where it changed. After each pair the plain side reads the
// numbers the program drew (`programDrawn`), untimed, and must show the same texts in `setLabels`
// as the program did; a comparison whose sides differ prints no line.
template <typename Window, typename ProgramDrawn, typename PlainSet>
void compareMakeSet(benchmark::State &state, OpenLessonWindow<Window> &open, const std::string &lesson,
                    const std::vector<QLabel *> &setLabels, ProgramDrawn &&programDrawn, PlainSet &&plainSet)
{
    open.window().show();
    paintWhatChanged();
    auto *counter = open.window().template findChild<QLabel *>(QStringLiteral("Q_No"));
    int plainSets = 0;
    const std::string name = "make_set_" + lesson + kQuestionTableSizes[state.range(0)].lineSuffix;
    // Made in this order, they print in the other.
    PairedRatio read(state, name + "_before_painting", 3);
    PairedRatio shown(state, name, 1.5);
    for (auto _ : state) {
        double program = 0, programPainting = 0, plain = 0, plainPainting = 0;
        QStringList programTexts;
        std::vector<int> drawn;
        const auto programSide = [&] {
            program = secondsOf([&] { open.window().makeSet(); });
            programPainting = secondsOf(paintWhatChanged);
            programTexts = textsOf(setLabels);
            drawn = programDrawn();
        };
        const auto plainSide = [&] {
            plain = secondsOf([&] {
                PlainDraw atRandom;
                plainSet(atRandom);
                counter->setText(QString::number(++plainSets));
            });
            plainPainting = secondsOf(paintWhatChanged);
        };
        if (shown.pairs() % 2 == 0) {
            programSide();
            plainSide();
        } else {
            plainSide();
            programSide();
        }
        shown.addPair(program + programPainting, plain + plainPainting);
        read.addPair(program, plain);
        open.boxes().clear();
        PlainDraw programsNumbers(drawn);
        plainSet(programsNumbers);
        if (programTexts != textsOf(setLabels) || drawn.empty()) {
            state.SkipWithError("the two sides showed different sets");
            break;
        }
    }
}
