// The data-source control: the records of a table on a connection of its own, kept open while
// the control lives; a failed opening leaves it with no records, and asking for them then gives
// that failure's reason again.
#include "engine/Database.h"
#include "engine/EngineError.h"
#include "engine/FieldValue.h"
#include "platform/ControlTable.h"
#include "platform/DataControl.h"
#include "support/TestProgramFolder.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

int errorOf(const std::function<void()> &step)
{
    try {
        step();
    } catch (const engine::EngineError &error) {
        return error.number();
    }
    return 0;
}

} // namespace

TEST(DataControl, OpensItsTableAsADynasetOnItsOwnConnectionAndKeepsItOpen)
{
    TestProgramFolder folder;
    QWidget window;
    platform::ControlSet controls;
    controls.build(&window, {{"Data1", platform::ControlKind::DataControl, 1980, 180, 1695, 375, "", {}, nullptr,
                              {.visible = false}}});
    auto *data = controls.get<platform::DataControl>(QStringLiteral("Data1"));
    EXPECT_FALSE(data->isVisibleTo(&window));
    EXPECT_EQ(errorOf([&] { data->recordset(); }), engine::ErrorNo::ObjectNotSet) << "no records before opening";

    data->setDatabaseName(folder.questionDbPath());
    data->setRecordSource(QStringLiteral("原子の構造"));
    data->refresh();
    {
        // Another connection that comes and goes leaves the control's records open.
        auto other = engine::Database::open(folder.questionDbPath());
        other->close();
    }
    engine::Recordset &records = data->recordset();
    records.moveLast();
    EXPECT_EQ(records.recordCount(), 49);
    // A filtered recordset made from it leaves the control's own records unfiltered.
    records.setFilter(QStringLiteral("[問題No] = 7"));
    engine::Recordset seventh = records.openRecordset();
    seventh.moveFirst();
    EXPECT_EQ(engine::toInt16(seventh.field(QStringLiteral("問題No"))), 7);
    records.moveFirst();
    EXPECT_EQ(engine::toInt16(records.field(QStringLiteral("問題No"))), 1);
}

TEST(DataControl, AFailedOpeningIsThrownAndLeavesNoRecords)
{
    TestProgramFolder folder;
    const struct
    {
        QString database, source;
        int errorNo;
    } cases[] = {
        {folder.file(QStringLiteral("missing.pro")), QStringLiteral("原子の構造"), engine::ErrorNo::FileNotFound},
        {folder.questionDbPath(), QStringLiteral("ない表"), engine::ErrorNo::TableNotFound},
    };
    for (const auto &c : cases) {
        platform::DataControl data;
        data.setDatabaseName(folder.questionDbPath());
        data.setRecordSource(QStringLiteral("原子の構造"));
        data.refresh();
        data.setDatabaseName(c.database);
        data.setRecordSource(c.source);
        EXPECT_EQ(errorOf([&] { data.refresh(); }), c.errorNo);
        // The earlier records are closed; asking for records tells why there are none.
        EXPECT_EQ(errorOf([&] { data.recordset(); }), c.errorNo);
        try {
            data.recordset();
        } catch (const engine::EngineError &error) {
            EXPECT_TRUE(error.text().contains(c.source == QStringLiteral("ない表") ? c.source : c.database))
                << error.text().toStdString();
        }
        // Opened again, the records are there and the failure is forgotten.
        data.setDatabaseName(folder.questionDbPath());
        data.setRecordSource(QStringLiteral("原子の構造"));
        data.refresh();
        EXPECT_EQ(errorOf([&] { data.recordset(); }), 0);
    }
}
