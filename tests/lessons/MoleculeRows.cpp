/*
 * Opens the question database at the given path and reads every record of the table 分子の構造 into a
 * MoleculeRow, in the order the recordset walks them, for the picture tests to check against.
 */
#include "MoleculeRows.h"

#include "engine/Database.h"
#include "engine/FieldValue.h"

std::vector<MoleculeRow> readMoleculeRows(const QString &questionDbPath)
{
    auto db = engine::Database::open(questionDbPath);
    engine::Recordset table = db->openRecordset(QStringLiteral("分子の構造"));
    const auto text = [&](const char *field) { return engine::toText(table.field(QString::fromUtf8(field))); };
    const auto number = [&](const char *field) { return int(engine::toInt16(table.field(QString::fromUtf8(field)))); };
    std::vector<MoleculeRow> rows;
    for (table.moveFirst(); !table.eof(); table.moveNext()) {
        // Values are listed in the struct's member order, so the fields ｲﾒｰｼﾞNo and ｲﾒｰｼﾞNo2 land
        // in dotCell and modelCell; numbers are read as 16-bit integers.
        rows.push_back({text("分子名"), text("分子式"), number("共有電子対"), number("非共有電子対"), number("価標数"),
                        number("単結合"), number("二重結合"), number("三重結合"), text("極性"), text("立体構造"),
                        number("ｲﾒｰｼﾞNo"), number("ｲﾒｰｼﾞNo2")});
    }
    return rows;
}
