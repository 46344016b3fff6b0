#include "common/GradeRanking.h"

#include "common/AppState.h"
#include "engine/EngineError.h"
#include "engine/FieldValue.h"
#include "engine/Transaction.h"
#include "platform/MessageBox.h"
#include "platform/Random.h"
#include "platform/WorkProgress.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace common {

namespace {

const QString kGradeTable = QStringLiteral("T_成績記録");
const QString kRankingQueryPrefix = QStringLiteral("Q_成績ﾗﾝｷﾝｸﾞ");

std::function<void()> &readObserver()
{
    static std::function<void()> observer;
    return observer;
}

void showRankingError(const engine::EngineError &error)
{
    if (error.number() == engine::ErrorNo::ChangedByOtherUser)
        platform::MessageBox::showError(QStringLiteral("更新中にデータが変更されました。"));
    else
        platform::MessageBox::showError(error);
}

const QString kScoreField = QStringLiteral("得点");
const QString kRankField = QStringLiteral("順位");

// Whatever else the field holds (nothing, a text, a fraction) is replaced by the rank.
bool holdsRank(const QVariant &stored, int rank)
{
    return stored.typeId() == QMetaType::LongLong && stored.toLongLong() == rank;
}

// The ranks of the sorted records, worked out before any is stored.
struct WorkedOutRanks
{
    // Where each run of records that share a rank begins (from 1): that place is their rank.
    std::vector<int> runStarts;
    // The places in the sort (from 0) of the records that do not hold their rank already.
    std::vector<int> changed;

    int rankAt(int place) const
    {
        return *(std::upper_bound(runStarts.begin(), runStarts.end(), place + 1) - 1);
    }
};

// Works out the ranks of the sorted records from the first one on. A record that already holds
// its rank is left out of the changed ones: a ranking that finds every rank right writes nothing.
// A failure on the way (a score that is no number) is given back, the ranks of the records
// before it worked out.
std::optional<engine::EngineError> workOutRanks(engine::Recordset &ranked, WorkedOutRanks &ranks)
{
    int position = 1;
    int tied = 0;
    bool hasPrevious = false;
    int previousScore = 0;
    try {
        while (!ranked.eof()) {
            const int score = engine::toInt32(ranked.field(kScoreField));
            tied = hasPrevious && score == previousScore ? tied + 1 : 0;
            const int rank = position - tied;
            if (tied == 0)
                ranks.runStarts.push_back(position);
            if (!holdsRank(ranked.field(kRankField), rank))
                ranks.changed.push_back(position - 1);
            previousScore = score;
            hasPrevious = true;
            ranked.moveNext();
            ++position;
        }
    } catch (const engine::EngineError &error) {
        return error;
    }
    return std::nullopt;
}

// Stores the worked-out ranks in the order the file holds the records, not in score order: a
// lesson's records then fill each page of the file once, however large the file has grown
// beyond the page cache. `progress` counts the records whose rank is right, those right already
// first.
void storeRanks(engine::Recordset &ranked, WorkedOutRanks &ranks, platform::WorkProgress &progress)
{
    int done = ranked.recordCount() - int(ranks.changed.size());
    if (ranks.changed.empty() && done > 0)
        progress.report(done);
    ranked.sortInFileOrder(ranks.changed);
    const int total = ranked.recordCount();
    ranked.storeField(
        kRankField, ranks.changed, [&ranks](int place) { return QVariant(ranks.rankAt(place)); },
        [&progress, &done, total](int) {
            // The window shows the count a few times a second: told every 64 records, it misses nothing.
            constexpr int kToldEvery = 64;
            if (++done % kToldEvery == 0 || done == total || done == 1)
                progress.report(done);
        });
}

// Commits what a transaction stored before a failure stopped the work, as each write would have
// been stored on its own.
void keepWhatWasStored(std::optional<engine::Transaction> &transaction)
{
    if (!transaction || !transaction->isOpen())
        return;
    try {
        transaction->commit();
    } catch (const engine::EngineError &) {
        // Rolled back: the failure that stopped the work is the one to tell.
    }
}

} // namespace

void setRankingReadObserver(std::function<void()> observer)
{
    readObserver() = std::move(observer);
}

bool RankSeiseki(short lessonNo)
{
    std::optional<engine::EngineError> failure;
    {
        platform::WorkProgress progress(QStringLiteral("順位をつけています。"), QStringLiteral("件"), false);
        std::optional<engine::Transaction> transaction;
        try {
            engine::Database &db = appState().gradeDb();
            // The grade file's write lock is taken before the records are read: no other copy can
            // change a record between the read and the write (a copy saving meanwhile waits, and
            // its record is ranked by the next ranking), and the ranks are written together.
            transaction.emplace(db);
            // A grade file made while 順位 was 16-bit takes the ranks of a lesson of 32,768 records
            // and more once it is widened.
            db.widenToLong(kGradeTable, QStringLiteral("順位"));
            auto all = db.openRecordset(kGradeTable, engine::RecordsetType::Dynaset);
            all.setSort(QStringLiteral("[得点] DESC "));
            all.setFilter(QStringLiteral("[ProNo] = ") + QString::number(lessonNo));
            auto ranked = all.openRecordset();
            ranked.setFieldsReadWithSort({kRankField}); // the score and the rank alone are read of each
            ranked.moveFirst(); // reads the records
            ranked.moveLast();
            progress.setTotal(ranked.recordCount());
            ranked.moveFirst();
            if (readObserver())
                readObserver()();
            WorkedOutRanks ranks;
            ranks.changed.reserve(size_t(ranked.recordCount())); // taken only as far as it is filled
            const std::optional<engine::EngineError> unranked = workOutRanks(ranked, ranks);
            storeRanks(ranked, ranks, progress);
            if (unranked)
                throw *unranked; // the ranks worked out before it are stored
            transaction->commit();
            ranked.close();
            all.close();
        } catch (const engine::EngineError &error) {
            keepWhatWasStored(transaction); // the ranks stored before the failure stay
            failure = error;
        }
    }
    if (!failure)
        return true;
    showRankingError(*failure);
    return failure->number() != engine::ErrorNo::Locked;
}

void MakeRankingQuery(short lessonNo)
{
    AppState &state = appState();
    // Another copy writing the grade file holds the query up: the wait shows.
    std::optional<platform::WorkProgress> progress;
    progress.emplace(QStringLiteral("ランキングを作成しています。"), QString(), false);
    std::optional<engine::Transaction> transaction;
    try {
        engine::Database &db = state.gradeDb();
        transaction.emplace(db); // the old query's deletion and the new one stored in one write
        for (const QString &name : db.queryNames()) {
            if (name == state.RankingQueryName)
                db.deleteQuery(name);
        }
        platform::Random::reseedFromClock();
        const int number = static_cast<int>(10000 * platform::Random::next() + 1);
        state.RankingQueryName = kRankingQueryPrefix + QString::number(number);
        db.createQuery(state.RankingQueryName);
        db.setQuerySql(state.RankingQueryName,
                       QStringLiteral("SELECT DISTINCTROW T_成績記録.順位, T_成績記録.年, T_成績記録.組, "
                                      "T_成績記録.番, T_成績記録.氏名, T_成績記録.得点, "
                                      "T_成績記録.時間 AS [学習時間], T_成績記録.日付 AS [実 施 日], "
                                      "T_成績記録.ﾃｰﾌﾞﾙ名")
                           + QStringLiteral(" From T_成績記録")
                           + QStringLiteral(" Where (((T_成績記録.順位) <= 20) And ((T_成績記録.ProNo) = ")
                           + QString::number(lessonNo) + QStringLiteral("))")
                           + QStringLiteral(" ORDER BY T_成績記録.順位;"));
        transaction->commit();
    } catch (const engine::EngineError &error) {
        keepWhatWasStored(transaction);
        progress.reset();
        platform::MessageBox::showError(error);
    }
}

} // namespace common
