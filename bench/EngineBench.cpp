// The engine beside the same work done directly through the sqlite3 C API:
// reading one question by "[問題No] = n" from a 1,000-row table, and appending one grade
// record with its own commit.
#include "BenchSupport.h"

#include "engine/Database.h"
#include "engine/FieldValue.h"

#include <QVariant>

#include <sqlite3.h>


namespace {

constexpr int kQuestions = 1000;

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

const BenchDatabaseFile &questionFile()
{
    static BenchDatabaseFile file(questionTableSql());
    return file;
}

double g_engineRead = 0;
double g_directRead = 0;
double g_engineAppend = 0;
double g_directAppend = 0;

void EngineReadQuestion(benchmark::State &state)
{
    auto db = engine::Database::open(questionFile().path());
    auto table = db->openRecordset(QStringLiteral("結晶の種類と性質"), engine::RecordsetType::Dynaset);
    int n = 0;
    g_engineRead = timedPerIteration(state, [&] {
        n = n % kQuestions + 1;
        table.setFilter(QStringLiteral("[問題No] = ") + QString::number(n));
        auto question = table.openRecordset();
        question.moveFirst();
        benchmark::DoNotOptimize(engine::toText(question.field(QStringLiteral("問題"))));
        benchmark::DoNotOptimize(engine::toText(question.field(QStringLiteral("選択肢"))));
        benchmark::DoNotOptimize(engine::toInt16(question.field(QStringLiteral("解答"))));
    });
}

void DirectReadQuestion(benchmark::State &state)
{
    g_directRead = timeDirectQuestionReads(
        state, questionFile().path(),
        "SELECT \"問題\", \"選択肢\", \"解答\" FROM \"結晶の種類と性質\" WHERE \"問題No\" = ?", kQuestions);
}

void EngineAppendGrade(benchmark::State &state)
{
    BenchDatabaseFile file(gradeSchemaSql());
    auto db = engine::Database::open(file.path());
    int i = 0;
    g_engineAppend = timedPerIteration(state, [&] {
        auto records = db->openRecordset(QStringLiteral("T_成績記録"));
        records.addNew();
        records.setField(QStringLiteral("ProNo"), 25);
        records.setField(QStringLiteral("年"), QStringLiteral("1"));
        records.setField(QStringLiteral("組"), QStringLiteral("2"));
        records.setField(QStringLiteral("番"), QStringLiteral("3"));
        records.setField(QStringLiteral("氏名"), QStringLiteral("山田　花子"));
        records.setField(QStringLiteral("得点"), QString::number(++i));
        records.setField(QStringLiteral("日付"), QStringLiteral("26/12/14"));
        records.setField(QStringLiteral("時間"), QStringLiteral("10分"));
        records.setField(QStringLiteral("ﾃｰﾌﾞﾙ名"), QStringLiteral("結晶の種類と性質"));
        records.update();
    });
}

void DirectAppendGrade(benchmark::State &state)
{
    g_directAppend = timeDirectGradeInsert(state);
}

void EngineRatios(benchmark::State &state)
{
    for (auto _ : state) {
    }
    reportRatio(state, "read_ratio", "read one question by number", g_engineRead, g_directRead);
    reportRatio(state, "append_ratio", "append one grade record", g_engineAppend, g_directAppend);
}

} // namespace

BENCHMARK(EngineReadQuestion);
BENCHMARK(DirectReadQuestion);
BENCHMARK(EngineAppendGrade)->Iterations(300);
BENCHMARK(DirectAppendGrade)->Iterations(300);
BENCHMARK(EngineRatios)->Iterations(1);
