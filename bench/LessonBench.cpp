// The crystals lesson: making a set (four questions drawn and read from a 1,000-row table,
// and shown in the window) and marking it, beside the same four rows read directly through
// the sqlite3 C API.
#include "BenchSupport.h"

#include "common/AppState.h"
#include "common/QuestionDraw.h"
#include "engine/Database.h"
#include "lessons/FrmPro5.h"
#include "platform/MessageBox.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>

#include <sqlite3.h>

#include <array>
#include <chrono>

namespace {

constexpr int kQuestions = 1000;

QString crystalsFileSql()
{
    QFile schema(QStringLiteral(POLDENA_SOURCE_DIR "/data/question/00_schema.sql"));
    schema.open(QIODevice::ReadOnly);
    QString sql = QString::fromUtf8(schema.readAll()) + QStringLiteral("BEGIN;");
    for (int n = 1; n <= kQuestions; ++n)
        sql += QStringLiteral("INSERT INTO \"結晶の種類と性質\" VALUES (%1, '問%1：この物質の結晶はどれか。', "
                              "'1.イオン結晶　2.共有結晶　3.分子結晶　4.金属結晶', %2);")
                   .arg(n)
                   .arg(1 + n % 4);
    return sql + QStringLiteral("COMMIT;");
}

const BenchDatabaseFile &crystalsFile()
{
    static BenchDatabaseFile file(crystalsFileSql(), QStringLiteral("qkdmupo.pro"));
    return file;
}

// The crystals window open on the question file.
class OpenCrystalsWindow : public OpenLessonWindow<FrmPro5>
{
public:
    OpenCrystalsWindow() : OpenLessonWindow(crystalsFile().path()) {}
    // Answers every question of the set shown as its 解答 (1 + n % 4 for question n).
    void answerAll()
    {
        for (int k = 1; k <= 4; ++k) {
            const QString question = window().findChild<QLabel *>(QStringLiteral("Protext1(%1)").arg(k))->text();
            const int n = question.mid(1, question.indexOf(QStringLiteral("：")) - 1).toInt();
            window().findChild<QLineEdit *>(QStringLiteral("Kai%1").arg(k))->setText(QString::number(1 + n % 4));
        }
    }
};

double g_makeSet = 0;
double g_markSet = 0;
double g_direct = 0;

void CrystalsMakeSet(benchmark::State &state)
{
    OpenCrystalsWindow open;
    g_makeSet = timedPerIteration(state, [&] {
        open.window().makeSet();
        open.boxes().clear();
    });
}

void CrystalsMarkSet(benchmark::State &state)
{
    OpenCrystalsWindow open;
    open.window().makeSet();
    open.answerAll();
    g_markSet = timedPerIteration(state, [&] { open.window().markAnswers(); });
}

void DirectReadFourQuestions(benchmark::State &state)
{
    sqlite3 *db = openDirect(crystalsFile().path());
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT \"問題文\", \"選択文\", \"解答\" FROM \"結晶の種類と性質\" WHERE \"問題No\" = ?", -1,
                       &statement, nullptr);
    int n = 0;
    g_direct = timedPerIteration(state, [&] {
        for (int i = 0; i < 4; ++i) {
            n = n % kQuestions + 1;
            sqlite3_bind_int(statement, 1, n);
            if (sqlite3_step(statement) == SQLITE_ROW) {
                benchmark::DoNotOptimize(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0))));
                benchmark::DoNotOptimize(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 1))));
                benchmark::DoNotOptimize(sqlite3_column_int(statement, 2));
            }
            sqlite3_reset(statement);
        }
    });
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

void CrystalsRatios(benchmark::State &state)
{
    for (auto _ : state) {
    }
    reportRatio(state, "make_set_ratio", "crystals: make a set of four", g_makeSet, g_direct);
    reportRatio(state, "mark_set_ratio", "crystals: mark a set of four", g_markSet, g_direct);
}

} // namespace

BENCHMARK(CrystalsMakeSet);
BENCHMARK(CrystalsMarkSet);
BENCHMARK(DirectReadFourQuestions);
BENCHMARK(CrystalsRatios)->Iterations(1);
