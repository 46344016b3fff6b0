#pragma once

#include "BenchSupport.h"
#include "OpenLessonWindow.h"

#include <QApplication>
#include <QLabel>
#include <QStringList>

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

// Paints what changed in the window, as the next frame on the screen would.
inline void paintWhatChanged()
{
    QApplication::processEvents();
}

// Making a set in a lesson window beside the same set made plainly, in pairs, each side timed
// before the window is painted and with it:
//
//     ratio make_set_<lesson> median M (min A, max B) goal 3
//     ratio make_set_<lesson>_before_painting median M (min A, max B) goal 3
//
// The program's side is "問題作成" as the learner clicks it (the question before a set answered
// Yes). The plain side is the lesson's raw reads followed by their texts put straight into the
// same labels and the set counter, the same pictures shown; both sides draw their rows at random,
// and end with the window painted where it changed.
template <typename Window, typename PlainSet>
void compareMakeSet(benchmark::State &state, OpenLessonWindow<Window> &open, const std::string &lesson,
                    PlainSet &&plainSet)
{
    open.window().show();
    paintWhatChanged();
    auto *counter = open.window().template findChild<QLabel *>(QStringLiteral("Q_No"));
    int plainSets = 0;
    // Made in this order, they print in the other.
    PairedRatio read(state, "make_set_" + lesson + "_before_painting", 3);
    PairedRatio shown(state, "make_set_" + lesson, 3);
    for (auto _ : state) {
        double program = 0, programPainting = 0, plain = 0, plainPainting = 0;
        const auto programSide = [&] {
            program = secondsOf([&] { open.window().makeSet(); });
            programPainting = secondsOf(paintWhatChanged);
        };
        const auto plainSide = [&] {
            plain = secondsOf([&] {
                plainSet();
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
    }
}

// A question number drawn at random from 1..count, as a plain program would draw it.
int drawAtRandom(int count);
