// Reading records: table and dynaset recordsets, filter and sort texts, moving, counting,
// and reading fields as the types the program needs.
#include "engine/Database.h"
#include "engine/EngineTestSupport.h"
#include "engine/FieldValue.h"
#include "support/SqlFile.h"

#include <QTemporaryDir>

#include <functional>
#include <numeric>

namespace {

class RecordsetTest : public ::testing::Test
{
protected:
    void SetUp() override { openFile(QStringLiteral("q.db")); }

    // A new file of 30 questions, open as `db`.
    void openFile(const QString &name)
    {
        QString sql = QStringLiteral(
            "CREATE TABLE \"問題\" (\"問題No\" SMALLINT PRIMARY KEY, \"問題\" TEXT, \"解\" SMALLINT,"
            " \"大きい数\" INTEGER, \"比\" DOUBLE, \"空\" TEXT, \"日付\" DATE);");
        for (int n = 1; n <= 30; ++n)
            sql += QStringLiteral("INSERT INTO \"問題\" VALUES (%1, '問%1', %2, %3, %1.5, NULL, '2007-03-05');")
                       .arg(n)
                       .arg(n % 4)
                       .arg(n * 10000);
        path = dir.filePath(name);
        makeDatabaseFile(path, sql);
        db = engine::Database::open(path);
    }

    // The questions sorted by `sort`, the fields `read` read with the sort.
    engine::Recordset sortedQuestions(const QString &sort, const QStringList &read)
    {
        auto table = db->openRecordset(QStringLiteral("問題"), engine::RecordsetType::Dynaset);
        table.setSort(sort);
        auto sorted = table.openRecordset();
        sorted.setFieldsReadWithSort(read);
        return sorted;
    }

    // The questions sorted by 大きい数 from the greatest, 解 read with the sort, counted to the
    // last; read inside a write begun first when `inWrite`.
    engine::Recordset countedByGreatestNumber(bool inWrite)
    {
        if (inWrite)
            db->beginTransaction();
        auto sorted = sortedQuestions(QStringLiteral("[大きい数] DESC"), {QStringLiteral("解")});
        sorted.moveLast();
        return sorted;
    }

    QTemporaryDir dir;
    QString path;
    std::unique_ptr<engine::Database> db;
};

} // namespace

TEST_F(RecordsetTest, FilterByNumberFindsThatQuestion)
{
    auto table = db->openRecordset(QStringLiteral("問題"), engine::RecordsetType::Dynaset);
    table.moveLast();
    EXPECT_EQ(table.recordCount(), 30);
    for (int n : {1, 17, 30}) {
        table.setFilter(QStringLiteral("[問題No] = ") + QString::number(n));
        auto one = table.openRecordset();
        one.moveFirst();
        EXPECT_EQ(engine::toInt16(one.field(QStringLiteral("問題No"))), n);
        EXPECT_EQ(engine::toText(one.field(QStringLiteral("問題"))), QStringLiteral("問%1").arg(n));
        one.moveNext();
        EXPECT_TRUE(one.eof());
    }
}

TEST_F(RecordsetTest, SortAndFilterTogetherAndCountOnceTheLastIsReached)
{
    auto table = db->openRecordset(QStringLiteral("問題"), engine::RecordsetType::Dynaset);
    table.setSort(QStringLiteral("[解] DESC, [問題No] "));
    table.setFilter(QStringLiteral("[解] >= 2"));
    auto sorted = table.openRecordset();
    EXPECT_EQ(sorted.recordCount(), 1) << "a dynaset counts the records reached so far";
    QVector<int> order;
    for (sorted.moveFirst(); !sorted.eof(); sorted.moveNext())
        order.append(engine::toInt16(sorted.field(QStringLiteral("問題No"))));
    EXPECT_EQ(order.size(), 15);
    EXPECT_EQ(order.mid(0, 3), (QVector<int>{3, 7, 11}));
    EXPECT_EQ(order.last(), 30);
    EXPECT_EQ(sorted.recordCount(), 15);
}

TEST_F(RecordsetTest, EmptySetHasNoCurrentRecord)
{
    auto table = db->openRecordset(QStringLiteral("問題"), engine::RecordsetType::Dynaset);
    table.setFilter(QStringLiteral("[問題No] = 0"));
    auto none = table.openRecordset();
    EXPECT_TRUE(none.eof());
    EXPECT_EQ(none.recordCount(), 0);
    EXPECT_ENGINE_ERROR(none.moveFirst(), engine::ErrorNo::NoCurrentRecord);
    EXPECT_ENGINE_ERROR(none.moveLast(), engine::ErrorNo::NoCurrentRecord);
    EXPECT_ENGINE_ERROR(none.field(QStringLiteral("問題")), engine::ErrorNo::NoCurrentRecord);
    EXPECT_ENGINE_ERROR(none.moveNext(), engine::ErrorNo::NoCurrentRecord);
}

TEST_F(RecordsetTest, UnknownNamesAndBadTextsAreEngineErrors)
{
    EXPECT_ENGINE_ERROR(db->openRecordset(QStringLiteral("無い表")), engine::ErrorNo::TableNotFound);
    auto table = db->openRecordset(QStringLiteral("問題"));
    EXPECT_ENGINE_ERROR(table.field(QStringLiteral("無い欄")), engine::ErrorNo::ItemNotFound);
    auto dynaset = db->openRecordset(QStringLiteral("問題"), engine::RecordsetType::Dynaset);
    dynaset.setFilter(QStringLiteral("[問題No = 3"));
    EXPECT_ENGINE_ERROR(dynaset.openRecordset(), engine::ErrorNo::SyntaxError);
    dynaset.setFilter(QStringLiteral("[無い欄] = 3"));
    EXPECT_ENGINE_ERROR(dynaset.openRecordset().moveFirst(), engine::ErrorNo::ItemNotFound);
}

TEST_F(RecordsetTest, FieldsReadAsTheTypesCallersAskFor)
{
    auto table = db->openRecordset(QStringLiteral("問題"));
    table.moveLast(); // 問題No 30
    EXPECT_EQ(engine::toInt32(table.field(QStringLiteral("大きい数"))), 300000);
    EXPECT_DOUBLE_EQ(engine::toDouble(table.field(QStringLiteral("比"))), 30.5);
    EXPECT_EQ(engine::toDate(table.field(QStringLiteral("日付"))), QDate(2007, 3, 5));
    // A number too large for 16 bits is an overflow, never a wrapped value.
    EXPECT_ENGINE_ERROR(engine::toInt16(table.field(QStringLiteral("大きい数"))), engine::ErrorNo::Overflow);
    // A field without a value fails where a number or a text is needed.
    EXPECT_FALSE(table.field(QStringLiteral("空")).isValid());
    EXPECT_ENGINE_ERROR(engine::toText(table.field(QStringLiteral("空"))), engine::ErrorNo::InvalidUseOfNull);
    EXPECT_ENGINE_ERROR(engine::toInt16(table.field(QStringLiteral("空"))), engine::ErrorNo::InvalidUseOfNull);
    EXPECT_ENGINE_ERROR(engine::toInt16(table.field(QStringLiteral("問題"))), engine::ErrorNo::TypeMismatch);
}

TEST(FieldValue, WholeNumberConversionsRoundHalvesToEvenAndRefuseOverflow)
{
    const struct
    {
        QVariant value;
        int expected; // -99999: overflow
    } cases[] = {
        {QVariant(32767), 32767},   {QVariant(-32768), -32768}, {QVariant(32768), -99999},
        {QVariant(-32769), -99999}, {QVariant(2.5), 2},         {QVariant(3.5), 4},
        {QVariant(QStringLiteral(" 12 ")), 12},
    };
    for (const auto &c : cases) {
        if (c.expected == -99999)
            EXPECT_ENGINE_ERROR(engine::toInt16(c.value), engine::ErrorNo::Overflow);
        else
            EXPECT_EQ(engine::toInt16(c.value), c.expected) << c.value.toString().toStdString();
    }
}

TEST_F(RecordsetTest, CountingByMovingLastThenReadingFindsCurrentValues)
{
    auto table = db->openRecordset(QStringLiteral("問題"), engine::RecordsetType::Dynaset);
    table.moveLast();
    EXPECT_EQ(table.recordCount(), 30);

    // Another copy changes one record and deletes another after the count.
    auto other = engine::Database::open(path);
    auto theirs = other->openRecordset(QStringLiteral("問題"), engine::RecordsetType::Dynaset);
    theirs.setFilter(QStringLiteral("[問題No] = 30"));
    auto last = theirs.openRecordset();
    last.edit();
    last.setField(QStringLiteral("問題"), QStringLiteral("改"));
    last.update();
    makeDatabaseFile(path, QStringLiteral("DELETE FROM \"問題\" WHERE \"問題No\" = 29;"));

    EXPECT_EQ(engine::toText(table.field(QStringLiteral("問題"))), QStringLiteral("改"));
    table.movePrevious();
    EXPECT_ENGINE_ERROR(table.field(QStringLiteral("問題")), engine::ErrorNo::RecordDeleted);
    table.movePrevious();
    EXPECT_EQ(engine::toInt16(table.field(QStringLiteral("問題No"))), 28);
}

// Counting finds the row ids of the records without reading them when they run without a gap;
// with gaps (records deleted, a filter) they are read. Either way the count is right and every
// counted record reads back as itself, from the last to the first.
TEST_F(RecordsetTest, CountingThenReadingBackWithAndWithoutGapsInTheRowIds)
{
    struct Case
    {
        const char *what;
        const char *beforeOpening; // SQL run on the file first, or empty
        const char *filter;        // empty: none
        QVector<int> numbers;      // the 問題No of the records counted, in order
    };
    const auto range = [](int from, int to, int step = 1) {
        QVector<int> numbers;
        for (int n = from; n <= to; n += step)
            numbers.append(n);
        return numbers;
    };
    QVector<int> withoutFifteen = range(1, 30);
    withoutFifteen.removeOne(15);
    const Case cases[] = {
        {"whole table", "", "", range(1, 30)},
        {"first records deleted", "DELETE FROM \"問題\" WHERE \"問題No\" <= 3;", "", range(4, 30)},
        {"a record deleted in between", "DELETE FROM \"問題\" WHERE \"問題No\" = 15;", "", withoutFifteen},
        {"filter over a run", "", "[問題No] >= 20", range(20, 30)},
        {"filter with gaps", "", "[解] = 1", range(1, 30, 4)},
        {"filter matching nothing", "", "[問題No] > 30", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        openFile(QString::fromUtf8(c.what) + QStringLiteral(".db"));
        if (*c.beforeOpening)
            makeDatabaseFile(path, QString::fromUtf8(c.beforeOpening));
        auto table = db->openRecordset(QStringLiteral("問題"), engine::RecordsetType::Dynaset);
        if (*c.filter) {
            table.setFilter(QString::fromUtf8(c.filter));
            table = table.openRecordset();
        }
        if (c.numbers.isEmpty()) {
            EXPECT_ENGINE_ERROR(table.moveLast(), engine::ErrorNo::NoCurrentRecord);
            EXPECT_EQ(table.recordCount(), 0);
            continue;
        }
        table.moveLast();
        EXPECT_EQ(table.recordCount(), c.numbers.size());
        QVector<int> read;
        for (; !table.bof(); table.movePrevious())
            read.prepend(engine::toInt16(table.field(QStringLiteral("問題No"))));
        EXPECT_EQ(read, c.numbers);
    }
}

// Recordsets opened one after another from one dynaset share their statements; each keeps its
// own values, also when it reads its records only after the next one was opened.
TEST_F(RecordsetTest, RecordsetsOpenedWithOtherValuesKeepTheirOwn)
{
    auto numbers = [](engine::Recordset &records) {
        QVector<int> read;
        for (; !records.eof(); records.moveNext())
            read.append(engine::toInt16(records.field(QStringLiteral("問題No"))));
        return read;
    };
    auto table = db->openRecordset(QStringLiteral("問題"), engine::RecordsetType::Dynaset);
    table.setFilter(QStringLiteral("[問題No] = 5"));
    auto five = table.openRecordset();
    table.setFilter(QStringLiteral("[問題No] = 6"));
    auto six = table.openRecordset();
    EXPECT_EQ(numbers(six), QVector<int>{6});
    EXPECT_EQ(numbers(five), QVector<int>{5});

    // Values in the filters of two generations and in their sorts stay in their places.
    db->createQuery(QStringLiteral("Q_偶数"));
    db->setQuerySql(QStringLiteral("Q_偶数"), QStringLiteral("SELECT * FROM 問題 WHERE (解 = 2 OR 解 = 0) ORDER BY 問題No;"));
    auto even = db->openRecordset(QStringLiteral("Q_偶数"), engine::RecordsetType::Dynaset);
    even.setFilter(QStringLiteral("[問題No] > 20"));
    even.setSort(QStringLiteral("[解] * 100 - [問題No] DESC"));
    auto late = even.openRecordset();
    EXPECT_EQ(numbers(late), (QVector<int>{22, 26, 30, 24, 28}));
    late.setFilter(QStringLiteral("[問題No] < 27"));
    auto middle = late.openRecordset();
    EXPECT_EQ(numbers(middle), (QVector<int>{22, 26, 24}));
    late.setSort(QStringLiteral("[問題No] - 3"));
    auto resorted = late.openRecordset();
    EXPECT_EQ(numbers(resorted), (QVector<int>{22, 24, 26}));
}

// A table sorted by its fields is read by those fields first; the other fields of each record
// read as the file holds them, inside a write as outside one, and edits store where they belong.
TEST_F(RecordsetTest, SortedRecordsGiveEveryFieldInsideAndOutsideAWrite)
{
    for (bool inWrite : {false, true}) {
        SCOPED_TRACE(inWrite ? "inside a write" : "outside a write");
        if (inWrite)
            db->beginTransaction();
        auto table = db->openRecordset(QStringLiteral("問題"), engine::RecordsetType::Dynaset);
        table.setSort(QStringLiteral("[解] DESC, [問題No] DESC"));
        auto sorted = table.openRecordset();
        QStringList texts;
        for (sorted.moveFirst(); !sorted.eof(); sorted.moveNext()) {
            texts.append(engine::toText(sorted.field(QStringLiteral("問題"))));
            sorted.edit();
            sorted.setField(QStringLiteral("空"), texts.last() + QStringLiteral("済"));
            sorted.update();
        }
        if (inWrite)
            db->commit();
        EXPECT_EQ(texts.mid(0, 3), (QStringList{QStringLiteral("問27"), QStringLiteral("問23"), QStringLiteral("問19")}));
        EXPECT_EQ(texts.size(), 30);
        auto check = db->openRecordset(QStringLiteral("問題"));
        for (check.moveFirst(); !check.eof(); check.moveNext())
            EXPECT_EQ(engine::toText(check.field(QStringLiteral("空"))), engine::toText(check.field(QStringLiteral("問題"))) + QStringLiteral("済"));
    }
}

// Fields read with the sort come from the sorted read; the others of a record from the file when
// asked for. Both are stored and read back alike, inside a write and outside one.
TEST_F(RecordsetTest, FieldsReadWithTheSortAndTheOthersAreReadAndStoredAlike)
{
    for (bool inWrite : {false, true}) {
        SCOPED_TRACE(inWrite ? "inside a write" : "outside a write");
        if (inWrite)
            db->beginTransaction();
        auto sorted = sortedQuestions(QStringLiteral("[解] DESC, [問題No] DESC"), {QStringLiteral("大きい数")});
        QStringList texts;
        for (sorted.moveFirst(); !sorted.eof(); sorted.moveNext()) {
            const int big = engine::toInt32(sorted.field(QStringLiteral("大きい数")));
            texts.append(engine::toText(sorted.field(QStringLiteral("問題"))));
            EXPECT_EQ(big, texts.last().mid(1).toInt() * 10000 + (inWrite ? 1 : 0));
            sorted.edit();
            sorted.setField(QStringLiteral("大きい数"), big + 1);
            if (texts.size() % 2 == 0) // every other record has a field stored that was not read with the sort
                sorted.setField(QStringLiteral("空"), texts.last());
            sorted.update();
        }
        sorted.moveFirst();
        EXPECT_EQ(engine::toInt32(sorted.field(QStringLiteral("大きい数"))), 270000 + (inWrite ? 2 : 1))
            << "the recordset reads back what it stored";
        if (inWrite)
            db->commit();
        EXPECT_EQ(texts.mid(0, 3), (QStringList{QStringLiteral("問27"), QStringLiteral("問23"), QStringLiteral("問19")}));
        auto check = db->openRecordset(QStringLiteral("問題"));
        int withText = 0;
        for (check.moveFirst(); !check.eof(); check.moveNext()) {
            const int number = engine::toInt32(check.field(QStringLiteral("問題No")));
            EXPECT_EQ(engine::toInt32(check.field(QStringLiteral("大きい数"))), number * 10000 + (inWrite ? 2 : 1));
            withText += check.field(QStringLiteral("空")).isNull() ? 0 : 1;
        }
        EXPECT_EQ(withText, 15);
    }
}

// A table counted over row ids with gaps reads its row ids only when a record is read, stored or
// added; what it stores and adds then lands on the right records.
TEST_F(RecordsetTest, CountedOverGapsThenEditedAndAddedTo)
{
    makeDatabaseFile(path, QStringLiteral("DELETE FROM \"問題\" WHERE \"問題No\" IN (2, 15);"));
    for (bool readFirst : {false, true}) {
        SCOPED_TRACE(readFirst ? "read before storing" : "stored without a read");
        auto table = db->openRecordset(QStringLiteral("問題"), engine::RecordsetType::Dynaset);
        table.moveLast();
        EXPECT_EQ(table.recordCount(), 28);
        if (readFirst)
            EXPECT_EQ(engine::toInt16(table.field(QStringLiteral("問題No"))), 30);
        table.edit();
        table.setField(QStringLiteral("空"), QStringLiteral("最後"));
        table.update();
        table.addNew();
        table.setField(QStringLiteral("問題No"), readFirst ? 32 : 31);
        table.update();
        table.moveLast();
        EXPECT_EQ(table.recordCount(), 29);
        EXPECT_EQ(engine::toInt16(table.field(QStringLiteral("問題No"))), readFirst ? 32 : 31);
        makeDatabaseFile(path, QStringLiteral("DELETE FROM \"問題\" WHERE \"問題No\" > 30;"));
    }
    auto check = db->openRecordset(QStringLiteral("問題"));
    check.moveLast();
    EXPECT_EQ(engine::toText(check.field(QStringLiteral("空"))), QStringLiteral("最後"));
    EXPECT_EQ(engine::toInt16(check.field(QStringLiteral("問題No"))), 30);
}

// Values read with the sort keep what they are (texts, fractions, nothing, a whole number beyond
// 32 bits that the file holds) when they are read, stored, stored again, and when a record is
// stored in a field that was not read with the sort.
TEST_F(RecordsetTest, ValuesOfEveryKindReadWithTheSortReadBackAsStored)
{
    makeDatabaseFile(path, QStringLiteral("UPDATE \"問題\" SET \"大きい数\" = 5000000000 WHERE \"問題No\" = 30;"));
    // The number beyond 32 bits is read and kept, never stored (the field takes 32 bits).
    const auto big = [](int number, int pass) {
        return number == 30 ? Q_INT64_C(5000000000) : (qint64(number) * 10000) << pass;
    };
    db->beginTransaction();
    auto sorted = sortedQuestions(QStringLiteral("[比] DESC"), {QStringLiteral("問題"), QStringLiteral("大きい数"), QStringLiteral("空")});
    for (int pass = 0; pass < 3; ++pass) {
        SCOPED_TRACE(pass);
        int number = 30;
        for (sorted.moveFirst(); !sorted.eof(); sorted.moveNext(), --number) {
            EXPECT_EQ(sorted.field(QStringLiteral("比")).toDouble(), number + 0.5);
            EXPECT_EQ(engine::toText(sorted.field(QStringLiteral("問題"))), QStringLiteral("問%1").arg(number));
            EXPECT_EQ(sorted.field(QStringLiteral("大きい数")).toLongLong(), big(number, pass));
            EXPECT_EQ(sorted.field(QStringLiteral("空")),
                      pass == 0 ? QVariant() : QVariant(QStringLiteral("済").repeated(pass) + QString::number(number)));
            if (pass == 2)
                continue;
            sorted.edit();
            if (number != 30)
                sorted.setField(QStringLiteral("大きい数"), big(number, pass + 1));
            sorted.setField(QStringLiteral("空"), QStringLiteral("済").repeated(pass + 1) + QString::number(number));
            if (number % 3 == 0) // a field not read with the sort
                sorted.setField(QStringLiteral("日付"), QDate(2008, 4, 1));
            sorted.update();
        }
    }
    db->commit();
    auto check = db->openRecordset(QStringLiteral("問題"));
    for (check.moveFirst(); !check.eof(); check.moveNext()) {
        const int number = engine::toInt32(check.field(QStringLiteral("問題No")));
        EXPECT_EQ(check.field(QStringLiteral("大きい数")).toLongLong(), big(number, 2));
        EXPECT_EQ(engine::toText(check.field(QStringLiteral("空"))), QStringLiteral("済済") + QString::number(number));
        EXPECT_EQ(engine::toDate(check.field(QStringLiteral("日付"))),
                  number % 3 == 0 ? QDate(2008, 4, 1) : QDate(2007, 3, 5));
    }
}

// A field asked for by the same text again, by texts made anew each time, and by names that
// differ only in case gives its own value each time.
TEST_F(RecordsetTest, FieldsAskedForByTheirNamesHoweverMade)
{
    auto table = db->openRecordset(QStringLiteral("問題"));
    const QString number = QStringLiteral("問題No");
    int n = 0;
    for (table.moveFirst(); !table.eof(); table.moveNext()) {
        ++n;
        EXPECT_EQ(engine::toInt16(table.field(number)), n);
        EXPECT_EQ(engine::toText(table.field(QString::fromUtf8("問題"))), QStringLiteral("問%1").arg(n));
        EXPECT_EQ(engine::toInt16(table.field(QString::fromUtf8("解"))), n % 4);
        EXPECT_EQ(engine::toInt32(table.field(QStringLiteral("大きい数"))), n * 10000);
        EXPECT_EQ(table.field(QStringLiteral("比")).toDouble(), n + 0.5);
        EXPECT_EQ(engine::toInt16(table.field(QStringLiteral("問題no"))), n);
        EXPECT_THROW(table.field(QString::fromUtf8("問題名")), engine::EngineError);
    }
    EXPECT_EQ(n, 30);
}

// A sorted recordset's records are reached by their places in the sort and put in the order the
// file holds them; a record made current by its place is edited and stored as any other, with the
// check that nobody changed it meanwhile, and a place outside the set has no current record.
TEST_F(RecordsetTest, RecordsReachedByTheirPlacesAndOrderedAsTheFileHoldsThem)
{
    runSql(path, QStringLiteral("DELETE FROM \"問題\" WHERE \"問題No\" % 7 = 0")); // gaps in the row ids
    for (bool inWrite : {false, true}) {
        SCOPED_TRACE(inWrite ? "inside a write" : "outside a write");
        auto sorted = countedByGreatestNumber(inWrite);
        ASSERT_EQ(sorted.recordCount(), 26);
        std::vector<int> places{0, 25, 3, 12};
        sorted.sortInFileOrder(places);
        QVector<int> numbers;
        for (int place : places) {
            sorted.setAbsolutePosition(place);
            numbers.append(engine::toInt16(sorted.field(QStringLiteral("問題No"))));
            sorted.edit();
            sorted.setField(QStringLiteral("空"), QStringLiteral("済"));
            sorted.update();
        }
        if (inWrite)
            db->commit();
        EXPECT_EQ(numbers, (QVector<int>{1, 16, 26, 30})) << "places 25, 12, 3, 0 of the sort, by row id";
        auto done = db->openRecordset(QStringLiteral("問題"), engine::RecordsetType::Dynaset);
        done.setFilter(QStringLiteral("[空] = '済'"));
        auto marked = done.openRecordset();
        marked.moveLast();
        EXPECT_EQ(marked.recordCount(), 4);
        for (int outside : {-1, 26}) {
            EXPECT_THROW(sorted.setAbsolutePosition(outside), engine::EngineError);
            std::vector<int> bad{outside};
            EXPECT_THROW(sorted.sortInFileOrder(bad), engine::EngineError);
        }
        runSql(path, QStringLiteral("UPDATE \"問題\" SET \"空\" = NULL"));
    }
}

// One field of many records stored by their places: every place of a sort put in the file's
// order, each record given its own value, inside a write (no check needed) and outside one (each
// record checked).
TEST_F(RecordsetTest, OneFieldOfManyRecordsStoredByTheirPlacesInTheFilesOrder)
{
    runSql(path, QStringLiteral("DELETE FROM \"問題\" WHERE \"問題No\" % 7 = 0")); // gaps in the row ids
    for (bool inWrite : {false, true}) {
        SCOPED_TRACE(inWrite ? "inside a write" : "outside a write");
        auto sorted = countedByGreatestNumber(inWrite);
        std::vector<int> places(26);
        std::iota(places.begin(), places.end(), 0);
        sorted.sortInFileOrder(places);
        EXPECT_EQ(places.front(), 25);
        EXPECT_EQ(places.back(), 0);
        std::vector<int> told;
        sorted.storeField(
            QStringLiteral("空"), places,
            [&sorted](int place) {
                sorted.setAbsolutePosition(place);
                return QVariant(QStringLiteral("済%1").arg(engine::toInt16(sorted.field(QStringLiteral("問題No")))));
            },
            [&told](int stored) { told.push_back(stored); });
        if (inWrite)
            db->commit();
        EXPECT_EQ(told.size(), 26u);
        EXPECT_EQ(told.back(), 26);
        auto table = db->openRecordset(QStringLiteral("問題"), engine::RecordsetType::Dynaset);
        int checked = 0;
        for (table.moveFirst(); !table.eof(); table.moveNext(), ++checked)
            EXPECT_EQ(table.field(QStringLiteral("空")).toString(),
                      QStringLiteral("済") + table.field(QStringLiteral("問題No")).toString());
        EXPECT_EQ(checked, 26);
        runSql(path, QStringLiteral("UPDATE \"問題\" SET \"空\" = NULL"));
    }

    // A place given twice still comes out in the file's order.
    auto sorted = sortedQuestions(QStringLiteral("[大きい数] DESC"), {QStringLiteral("解")});
    std::vector<int> twice{3, 2, 3};
    sorted.sortInFileOrder(twice);
    EXPECT_EQ(twice, (std::vector<int>{3, 3, 2}));
}

// A record reached by its place that another connection changed since the read is not stored over.
TEST_F(RecordsetTest, RecordReachedByItsPlaceIsCheckedBeforeItIsStored)
{
    auto sorted = sortedQuestions(QStringLiteral("[大きい数] DESC"), {QStringLiteral("解")});
    sorted.moveFirst();
    sorted.setAbsolutePosition(2); // 問題No 28
    runSql(path, QStringLiteral("UPDATE \"問題\" SET \"解\" = 9 WHERE \"問題No\" = 28"));
    sorted.edit();
    sorted.setField(QStringLiteral("空"), QStringLiteral("済"));
    try {
        sorted.update();
        ADD_FAILURE() << "stored over another's change";
    } catch (const engine::EngineError &error) {
        EXPECT_EQ(error.number(), engine::ErrorNo::ChangedByOtherUser);
    }
}

// A table counted again finds the records the file holds now, whoever changed it since the count
// before: another connection, this one, or nobody.
TEST_F(RecordsetTest, CountingAgainFindsEveryChangeSinceTheCountBefore)
{
    auto count = [this] {
        auto table = db->openRecordset(QStringLiteral("問題"), engine::RecordsetType::Dynaset);
        table.moveLast();
        const int counted = table.recordCount();
        table.moveFirst();
        return QStringLiteral("%1 from %2").arg(counted).arg(engine::toInt16(table.field(QStringLiteral("問題No"))));
    };
    const struct
    {
        const char *label;
        std::function<void()> change;
        QString expected;
    } cases[] = {
        {"nothing changed", [] {}, QStringLiteral("30 from 1")},
        {"another connection added one",
         [this] { runSql(path, QStringLiteral("INSERT INTO \"問題\" (\"問題No\") VALUES (31)")); },
         QStringLiteral("31 from 1")},
        {"this connection deleted the first", [this] {
             auto first = db->openRecordset(QStringLiteral("問題"), engine::RecordsetType::Dynaset);
             first.setFilter(QStringLiteral("[問題No] = 1"));
             auto one = first.openRecordset();
             one.moveFirst();
             db->beginTransaction();
             db->createQuery(QStringLiteral("YQ_delete_first"));
             db->setQuerySql(QStringLiteral("YQ_delete_first"), QStringLiteral("DELETE FROM 問題 WHERE 問題No = 1;"));
             db->execute(QStringLiteral("YQ_delete_first"));
             db->commit();
         },
         QStringLiteral("30 from 2")},
        {"another connection emptied and refilled it alike",
         [this] {
             runSql(path, QStringLiteral("CREATE TABLE keep AS SELECT * FROM \"問題\"; DELETE FROM \"問題\";"
                                         "INSERT INTO \"問題\" SELECT * FROM keep; DROP TABLE keep;"));
         },
         QStringLiteral("30 from 2")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        count();
        c.change();
        EXPECT_EQ(count(), c.expected);
    }
}
