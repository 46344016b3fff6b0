// The formulas lesson: making a set (six cations and six anions drawn and read from tables of
// 1,000 rows each, the six names built and shown) and marking it, beside the same twelve rows
// read directly through the sqlite3 C API.
#include "BenchSupport.h"
#include "OpenLessonWindow.h"

#include "lessons/FrmPro2.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>

#include <sqlite3.h>

namespace {

constexpr int kRows = 1000;

// Cation n is Ｘ with charge 1 + n % 3, named 陽n; anion n is Ｙ with charge 1 + n % 2, named 陰n物,
// an atom or a group by turns, so that every kind of formula rule is met.
QString ionFileSql()
{
    QFile schema(QStringLiteral(POLDENA_SOURCE_DIR "/data/question/00_schema.sql"));
    schema.open(QIODevice::ReadOnly);
    QString sql = QString::fromUtf8(schema.readAll()) + QStringLiteral("BEGIN;");
    for (int n = 1; n <= kRows; ++n) {
        sql += QStringLiteral("INSERT INTO \"T_陽イオン\" VALUES (%1, 'Ｘ', '＋', %2, '陽%1', 1, 0);").arg(n).arg(1 + n % 3);
        sql += QStringLiteral("INSERT INTO \"T_陰イオン\" VALUES (%1, 'Ｙ', '－', %2, '陰%1物', %3, 0);")
                   .arg(n)
                   .arg(1 + n % 2)
                   .arg(1 + n % 2);
    }
    return sql + QStringLiteral("COMMIT;");
}

const BenchDatabaseFile &ionFile()
{
    static BenchDatabaseFile file(ionFileSql(), QStringLiteral("qkdmupo.pro"));
    return file;
}

// The formulas window open on the question file.
class OpenFormulasWindow : public OpenLessonWindow<FrmPro2>
{
public:
    OpenFormulasWindow() : OpenLessonWindow(ionFile().path()) {}
    void answerAll(const QString &typed)
    {
        for (int i = 0; i < kIonQuestions; ++i)
            window().findChild<QLineEdit *>(QStringLiteral("ans(%1)").arg(i))->setText(typed);
    }
};

double g_makeSet = 0;
double g_markSet = 0;
double g_direct = 0;

void FormulasMakeSet(benchmark::State &state)
{
    OpenFormulasWindow open;
    g_makeSet = timedPerIteration(state, [&] {
        open.window().makeSet();
        open.boxes().clear();
    });
}

void FormulasMarkSet(benchmark::State &state)
{
    OpenFormulasWindow open;
    open.window().makeSet();
    open.answerAll(QStringLiteral("X2Y3"));
    g_markSet = timedPerIteration(state, [&] { open.window().markAnswers(); });
}

void DirectReadTwelveIons(benchmark::State &state)
{
    sqlite3 *db = openDirect(ionFile().path());
    sqlite3_stmt *statements[2] = {};
    const char *const sql[2] = {
        "SELECT \"ｲｵﾝ式1\", \"ｲｵﾝ式2\", \"ｲｵﾝ価\", \"ｲｵﾝ名\", \"ｲｵﾝﾀｲﾌﾟ1\", \"ｲｵﾝﾀｲﾌﾟ2\" FROM \"T_陽イオン\" WHERE \"問題No\" = ?",
        "SELECT \"ｲｵﾝ式1\", \"ｲｵﾝ式2\", \"ｲｵﾝ価\", \"ｲｵﾝ名\", \"ｲｵﾝﾀｲﾌﾟ1\", \"ｲｵﾝﾀｲﾌﾟ2\" FROM \"T_陰イオン\" WHERE \"問題No\" = ?",
    };
    for (int t = 0; t < 2; ++t)
        sqlite3_prepare_v2(db, sql[t], -1, &statements[t], nullptr);
    int n = 0;
    g_direct = timedPerIteration(state, [&] {
        for (sqlite3_stmt *statement : statements) {
            for (int i = 0; i < kIonQuestions; ++i) {
                n = n % kRows + 1;
                sqlite3_bind_int(statement, 1, n);
                if (sqlite3_step(statement) == SQLITE_ROW) {
                    for (int column : {0, 1, 3})
                        benchmark::DoNotOptimize(
                            QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, column))));
                    for (int column : {2, 4, 5})
                        benchmark::DoNotOptimize(sqlite3_column_int(statement, column));
                }
                sqlite3_reset(statement);
            }
        }
    });
    for (sqlite3_stmt *statement : statements)
        sqlite3_finalize(statement);
    sqlite3_close(db);
}

void FormulasRatios(benchmark::State &state)
{
    for (auto _ : state) {
    }
    reportRatio(state, "make_set_ratio", "formulas: make a set of six", g_makeSet, g_direct);
    reportRatio(state, "mark_set_ratio", "formulas: mark a set of six", g_markSet, g_direct);
}

} // namespace

BENCHMARK(FormulasMakeSet);
BENCHMARK(FormulasMarkSet);
BENCHMARK(DirectReadTwelveIons);
BENCHMARK(FormulasRatios)->Iterations(1);
