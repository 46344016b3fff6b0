// The engine beside the same work done directly through the sqlite3 C API, on one connection
// each with the same settings: reading one question by "[問題No] = n" from a 1,000-row table,
// counting that table's rows as a lesson does before it draws (moving to the last record), and
// appending one grade record with its own commit. Each checks that both sides gave the same: the
// same texts and answers read, the same count, the same records stored.
#include "BenchSupport.h"

#include "engine/Database.h"
#include "engine/FieldValue.h"

#include <QDate>
#include <QVariant>

#include <sqlite3.h>


namespace {

// The questions are numbered 1 to kQuestions, and both sides' reads cycle through exactly that
// range.
constexpr int kQuestions = 1000;
const QString kTable = QStringLiteral("結晶の種類と性質");

// The answer 1 + n % 4 cycles through 2, 3, 4, 1: question 1 has answer 2 and question 4 has
// answer 1.
QString questionTableSql()
{
    QString sql = QStringLiteral("CREATE TABLE \"結晶の種類と性質\" (\"問題No\" SMALLINT PRIMARY KEY, \"問題\" TEXT,"
                                 " \"選択肢\" TEXT, \"解答\" SMALLINT); BEGIN;");
    for (int n = 1; n <= kQuestions; ++n)
        sql += QStringLiteral("INSERT INTO \"結晶の種類と性質\" VALUES (%1, '問題文%1 の結晶はどれか', "
                              "'1.イオン結晶　2.分子結晶　3.金属結晶　4.共有結晶', %2);")
                   .arg(n)
                   .arg(1 + n % 4);
    return sql + QStringLiteral("COMMIT;");
}

// Built once on the first call and shared by ReadQuestionByFilter and CountQuestions.
const BenchDatabaseFile &questionFile()
{
    static BenchDatabaseFile file(questionTableSql());
    return file;
}

// The texts one side read in a pair, to check that both sides read the same.
using ReadTexts = QStringList;

// One side's statement, prepared once, as the engine keeps its own.
class DirectStatement
{
public:
    // Prepared once and finalized in the destructor. The conversion operator lets the object be
    // passed straight to sqlite3_* calls.
    DirectStatement(sqlite3 *db, const char *sql) { sqlite3_prepare_v2(db, sql, -1, &m_statement, nullptr); }
    ~DirectStatement() { sqlite3_finalize(m_statement); }
    operator sqlite3_stmt *() const { return m_statement; }

private:
    sqlite3_stmt *m_statement = nullptr;
};

// The length comes from sqlite3_column_bytes, read after sqlite3_column_text, rather than from a
// search for a terminator.
QString columnText(sqlite3_stmt *statement, int column)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, column)),
                             sqlite3_column_bytes(statement, column));
}

void ReadQuestionByFilter(benchmark::State &state)
{
    auto db = engine::Database::open(questionFile().path());
    sqlite3 *direct = openDirect(questionFile().path());
    // If the settings differ, the benchmark fails and returns before any iteration runs.
    if (!requireSameSettings(state, direct, questionFile().path()))
        return;
    // The dynaset is opened once. Each read only changes its filter and opens the filtered rows.
    auto table = db->openRecordset(kTable, engine::RecordsetType::Dynaset);
    DirectStatement select(direct, "SELECT \"問題\", \"選択肢\", \"解答\" FROM \"結晶の種類と性質\" WHERE \"問題No\" = ?");
    constexpr int kReadsPerRun = 100;
    // Each side keeps its own counter, so both read 1, 2, …, 1000, 1, … whichever side goes first.
    // From 1000, 1000 % 1000 + 1 gives 1.
    int programNext = 0;
    int directNext = 0;
    // Each side keeps what it read: the two texts and the answer of each question.
    ReadTexts programRead, directRead;
    programRead.reserve(3 * kReadsPerRun);
    directRead.reserve(3 * kReadsPerRun);
    PairedRatio ratio(state, "read_question", 1.5);
    for (auto _ : state) {
        // Cleared each iteration, so the check covers only this pair.
        programRead.clear();
        directRead.clear();
        ratio.timePair(
            [&] {
                for (int i = 0; i < kReadsPerRun; ++i) {
                    programNext = programNext % kQuestions + 1;
                    table.setFilter(QStringLiteral("[問題No] = ") + QString::number(programNext));
                    auto question = table.openRecordset();
                    question.moveFirst();
                    programRead.append(engine::toText(question.field(QStringLiteral("問題"))));
                    programRead.append(engine::toText(question.field(QStringLiteral("選択肢"))));
                    programRead.append(QString::number(engine::toInt16(question.field(QStringLiteral("解答")))));
                }
            },
            [&] {
                for (int i = 0; i < kReadsPerRun; ++i) {
                    directNext = directNext % kQuestions + 1;
                    // Binding replaces the previous value. The reset after each step lets the
                    // statement run again.
                    sqlite3_bind_int(select, 1, directNext);
                    if (sqlite3_step(select) == SQLITE_ROW) {
                        directRead.append(columnText(select, 0));
                        directRead.append(columnText(select, 1));
                        directRead.append(QString::number(sqlite3_column_int(select, 2)));
                    }
                    sqlite3_reset(select);
                }
            });
        // The size check stops two empty lists from passing as equal.
        if (programRead != directRead || programRead.size() != 3 * kReadsPerRun) {
            state.SkipWithError("the two sides read different questions");
            // After SkipWithError, the PairedRatio destructor adds no ratio line.
            break;
        }
    }
    sqlite3_close(direct);
}

void CountQuestions(benchmark::State &state)
{
    auto db = engine::Database::open(questionFile().path());
    sqlite3 *direct = openDirect(questionFile().path());
    if (!requireSameSettings(state, direct, questionFile().path()))
        return;
    // A plain program counts the rows with count(*).
    DirectStatement count(direct, "SELECT count(*) FROM \"結晶の種類と性質\"");
    PairedRatio ratio(state, "count_questions", 1.5);
    for (auto _ : state) {
        // The two sides start with different values, so a side that counted nothing cannot match
        // the other.
        int programCount = -1, directCount = -2;
        ratio.timePair(
            [&] {
                // A fresh recordset is opened and moved to its last record, as a lesson does
                // before it draws, so recordCount covers every row.
                auto table = db->openRecordset(kTable, engine::RecordsetType::Dynaset);
                table.moveLast();
                programCount = table.recordCount();
            },
            [&] {
                if (sqlite3_step(count) == SQLITE_ROW)
                    directCount = sqlite3_column_int(count, 0);
                sqlite3_reset(count);
            });
        // Both counts must also equal kQuestions, so two equal but wrong counts still fail.
        if (programCount != directCount || programCount != kQuestions) {
            state.SkipWithError("the two sides counted differently");
            break;
        }
    }
    sqlite3_close(direct);
}

void AppendGrade(benchmark::State &state)
{
    // Each side appends to its own file, so the two sets of records can be compared after the
    // loop.
    BenchDatabaseFile programFile(gradeSchemaSql());
    BenchDatabaseFile directFile(gradeSchemaSql());
    auto db = engine::Database::open(programFile.path());
    sqlite3 *direct = openDirect(directFile.path());
    if (!requireSameSettings(state, direct, directFile.path()))
        return;
    DirectStatement insert(direct, "INSERT INTO \"T_成績記録\" (\"ProNo\", \"年\", \"組\", \"番\", \"氏名\", \"得点\", "
                                   "\"日付\", \"時間\", \"ﾃｰﾌﾞﾙ名\") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // i is both each record's score, which makes the records differ, and the number of records
    // each file should hold at the end.
    int i = 0;
    PairedRatio ratio(state, "append_grade", 1.5);
    for (auto _ : state) {
        ++i;
        ratio.timePair(
            [&] {
                auto records = db->openRecordset(QStringLiteral("T_成績記録"));
                records.addNew();
                records.setField(QStringLiteral("ProNo"), 25);
                records.setField(QStringLiteral("年"), QStringLiteral("1"));
                records.setField(QStringLiteral("組"), QStringLiteral("2"));
                records.setField(QStringLiteral("番"), QStringLiteral("3"));
                records.setField(QStringLiteral("氏名"), QStringLiteral("山田　花子"));
                records.setField(QStringLiteral("得点"), QString::number(i));
                records.setField(QStringLiteral("日付"), QDate(2026, 12, 14));
                records.setField(QStringLiteral("時間"), QStringLiteral("10分"));
                records.setField(QStringLiteral("ﾃｰﾌﾞﾙ名"), QStringLiteral("結晶の種類と性質"));
                records.update();
            },
            [&] {
                sqlite3_bind_int(insert, 1, 25);
                sqlite3_bind_int(insert, 2, 1);
                sqlite3_bind_int(insert, 3, 2);
                sqlite3_bind_int(insert, 4, 3);
                sqlite3_bind_text(insert, 5, "山田　花子", -1, SQLITE_STATIC);
                sqlite3_bind_int(insert, 6, i);
                sqlite3_bind_text(insert, 7, "2026-12-14", -1, SQLITE_STATIC);
                sqlite3_bind_text(insert, 8, "10分", -1, SQLITE_STATIC);
                sqlite3_bind_text(insert, 9, "結晶の種類と性質", -1, SQLITE_STATIC);
                sqlite3_step(insert);
                // The reset lets the next iteration step again. The bindings stay until they are
                // rebound.
                sqlite3_reset(insert);
            });
    }
    // Both files hold the same records, field for field.
    const char *const fields = "\"ProNo\", \"年\", \"組\", \"番\", \"氏名\", \"得点\", \"順位\", \"日付\", \"時間\", "
                               "\"ﾃｰﾌﾞﾙ名\"";
    // The program's file is read through a fresh connection and the direct file through its open
    // handle. The sorted rows must match, and their count must equal i.
    const QStringList programRows = storedGradeRows(programFile.path(), fields);
    if (programRows != storedGradeRows(direct, fields) || programRows.size() != i)
        state.SkipWithError("the two sides stored different records");
    sqlite3_close(direct);
}

} // namespace

// Fixed iteration counts of 200 and 30, each above kLeastPairs, so a run that passes its checks
// prints its ratio line.
BENCHMARK(ReadQuestionByFilter)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(CountQuestions)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(AppendGrade)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);
