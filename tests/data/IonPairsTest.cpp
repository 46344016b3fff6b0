// Every cation of the question database paired with every anion: the formulas lesson can draw any
// such pair, so each must give a compound name and a formula to expect.
#include "QuestionTable.h"

#include "engine/Database.h"
#include "lessons/IonCompound.h"
#include "support/SqlFile.h"
#include "support/TestProgramFolder.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QVector<lessons::Ion> ionsOf(QuestionTable &table)
{
    QVector<lessons::Ion> ions;
    for (const QuestionTable::Row &row : table.rows()) {
        lessons::Ion ion;
        ion.formula = table.text(row, QStringLiteral("ｲｵﾝ式1"));
        ion.mark = table.text(row, QStringLiteral("ｲｵﾝ式2"));
        ion.charge = short(table.number(row, QStringLiteral("ｲｵﾝ価")));
        ion.name = table.text(row, QStringLiteral("ｲｵﾝ名"));
        ion.type1 = short(table.number(row, QStringLiteral("ｲｵﾝﾀｲﾌﾟ1")));
        ion.type2 = short(table.number(row, QStringLiteral("ｲｵﾝﾀｲﾌﾟ2")));
        ions.append(ion);
    }
    return ions;
}

// One line per pair that gives no name or no formula, naming both rows.
QStringList pairFaults(engine::Database &db)
{
    QuestionTable cationTable(db, QStringLiteral("T_陽イオン"));
    QuestionTable anionTable(db, QStringLiteral("T_陰イオン"));
    const QVector<lessons::Ion> cations = ionsOf(cationTable);
    const QVector<lessons::Ion> anions = ionsOf(anionTable);
    QStringList faults = cationTable.faults() + anionTable.faults();
    for (int c = 0; c < cations.size(); ++c) {
        for (int a = 0; a < anions.size(); ++a) {
            const QString pair = QStringLiteral("T_陽イオン 問題No %1 (%2) with T_陰イオン 問題No %3 (%4)")
                                     .arg(cationTable.rows()[c].number)
                                     .arg(cations[c].formula)
                                     .arg(anionTable.rows()[a].number)
                                     .arg(anions[a].formula);
            try {
                if (lessons::compoundName(cations[c], anions[a]).isEmpty())
                    faults << pair + QStringLiteral(": empty name");
            } catch (const lessons::CompoundNameError &error) {
                faults << pair + QStringLiteral(": no name: ") + error.text();
            }
            if (lessons::compoundFormula(cations[c], anions[a]).isEmpty())
                faults << pair + QStringLiteral(": empty formula");
        }
    }
    return faults;
}

} // namespace

TEST(IonPairs, EveryShippedPairHasANameAndAFormula)
{
    auto db = engine::Database::open(TestProgramFolder::builtFile(QStringLiteral("qkdmupo.pro")));
    const QStringList faults = pairFaults(*db);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

TEST(IonPairs, APairWithoutNameOrFormulaIsNamed)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("qkdmupo.pro"));
    ASSERT_TRUE(QFile::copy(TestProgramFolder::builtFile(QStringLiteral("qkdmupo.pro")), path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    // A group cation of charge 2 meets no formula rule with an anion of charge 1 or 3, and an
    // atom anion needs "物" in its name.
    runSql(path, QStringLiteral(R"(UPDATE "T_陽イオン" SET "ｲｵﾝﾀｲﾌﾟ1" = 2 WHERE "問題No" = 6;
                                   UPDATE "T_陰イオン" SET "ｲｵﾝ名" = '塩素' WHERE "問題No" = 1;)"));

    auto db = engine::Database::open(path);
    const QString faults = pairFaults(*db).join(QLatin1Char('\n'));
    EXPECT_TRUE(faults.contains(QStringLiteral("T_陽イオン 問題No 6 (Ｃａ) with T_陰イオン 問題No 2 (Ｆ): empty formula")))
        << faults.toStdString();
    EXPECT_TRUE(faults.contains(QStringLiteral("T_陽イオン 問題No 2 (Ｎａ) with T_陰イオン 問題No 1 (Ｃｌ): no name")))
        << faults.toStdString();
    EXPECT_FALSE(faults.contains(QStringLiteral("問題No 6 (Ｃａ) with T_陰イオン 問題No 3 (Ｏ)"))) << faults.toStdString();
}
