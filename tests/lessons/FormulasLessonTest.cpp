// The formulas lesson driven as a learner would: six compound names a set, typed formulas in
// either width, marking, the score, the feedback line, the focus, and the ion hint in the window.
#include "LessonWindowFixture.h"
#include "QuestionFileEditing.h"
#include "TypedWidths.h"
#include "support/SqlFile.h"

#include "engine/Database.h"
#include "engine/FieldValue.h"
#include "lessons/ExerciseWindow.h"
#include "lessons/IonCompound.h"
#include "platform/ProgramInfo.h"

#include <QAction>
#include <QFont>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <array>

namespace {

using platform::MsgAnswer;
using platform::MsgIcon;

// Both ion tables are opened by these names: writeIonTable replaces their rows, runSql edits them,
// and the lesson draws each set's cations and anions from them.
const QString kCations = QStringLiteral("T_陽イオン");
const QString kAnions = QStringLiteral("T_陰イオン");
// These are the seven controls of the hint panel. hintShows needs every one of them visible.
// Before the first hint only hintLabel(0) is hidden, and after a new set all seven are hidden.
const char *const kHintLabels[] = {"ionname(0)", "ionini1(0)",  "ionini1(1)",  "ionini2(0)",
                                   "ionini2(1)", "hintLabel(0)", "hintLabel(1)"};

// Six copies of one row make every question of a set pair the same cation with the same anion, so
// each name and formula is known in advance. Six is also the fewest rows a table can have and
// still make a set, as the test on short tables shows.
std::vector<IonRow> sixOf(const IonRow &row)
{
    return std::vector<IonRow>(6, row);
}

// These rows serve several tests. kHydrogen paired with kOxide names 水, and its hint is then given
// with the hydroxide ion, not the oxide.
const IonRow kCalcium{QStringLiteral("Ｃａ"), QStringLiteral("2＋"), 2, QStringLiteral("カルシウム"), 1, 0};
const IonRow kHydrogen{QStringLiteral("Ｈ"), QStringLiteral("＋"), 1, QStringLiteral("水素"), 1, 2};
const IonRow kChloride{QStringLiteral("Ｃｌ"), QStringLiteral("－"), 1, QStringLiteral("塩化物"), 1, 0};
const IonRow kOxide{QStringLiteral("Ｏ"), QStringLiteral("2－"), 2, QStringLiteral("酸化物"), 1, 0};
const IonRow kHydroxide{QStringLiteral("ＯＨ"), QStringLiteral("－"), 1, QStringLiteral("水酸化物"), 2, 2};

// Ion tables whose rows tell themselves apart in the compound names: cation k is named 陽k and
// anion k 陰k物, so question i names 陰a陽c.
std::vector<IonRow> numberedIons(const char *formula, const char *mark, const char *name, const char *suffix, int rows)
{
    // Every row has charge 1, so any cation pairs one to one with any anion. With rows = 8, for
    // example, k runs 1 to 8, giving Ｘ1 to Ｘ8 named 陽1 to 陽8, the numbers the set test expects to
    // see.
    std::vector<IonRow> ions;
    for (int k = 1; k <= rows; ++k)
        ions.push_back({QString::fromUtf8(formula) + QString::number(k), QString::fromUtf8(mark), 1,
                        QString::fromUtf8(name) + QString::number(k) + QString::fromUtf8(suffix), 1, 0});
    return ions;
}

// The helpers find the exercise window's controls by object name. Cmd1 makes a new set, Cmd2 marks
// it, and mnuStadyNo(2) shows the hint.
class FormulasLesson : public LessonWindowFixture
{
protected:
    // Opens the lesson on the program's question file, its ion tables first replaced where given.
    void openFormulas(const std::vector<IonRow> &cations = {}, const std::vector<IonRow> &anions = {})
    {
        // An empty vector keeps the table as it is. The tables are written before startUp, so the
        // lesson reads the new rows when it opens.
        if (!cations.empty())
            writeIonTable(m_folder.questionDbPath(), kCations, cations);
        if (!anions.empty())
            writeIonTable(m_folder.questionDbPath(), kAnions, anions);
        startUp();
        ASSERT_NE(openLesson(1), nullptr);
    }

    void makeSet(MsgAnswer answer = MsgAnswer::Yes)
    {
        // Making a set first asks a question in a message box, and the queued answer replies to
        // it. The answer must be queued before the click; each set adds one box request.
        m_boxes.queueAnswer(answer);
        QTest::mouseClick(control("Cmd1"), Qt::LeftButton);
    }

    void mark() { QTest::mouseClick(control("Cmd2"), Qt::LeftButton); }

    // This is the same menu item the other lessons use to open their hint windows.
    void showHint() { menuItem("mnuStadyNo(2)")->trigger(); }

    QLineEdit *ans(int i) const { return m_window->findChild<QLineEdit *>(QStringLiteral("ans(%1)").arg(i)); }
    QString name(int i) const { return text(QStringLiteral("shikiname(%1)").arg(i)); }

    // Types the text key by key, full-width characters as the input method hands them over.
    void type(int i, const QString &typed)
    {
        // Clearing first makes a retyped answer replace the old one rather than extend it.
        ans(i)->clear();
        // Each character goes as event text with no key code, so full-width characters reach the
        // box as they would from an input method.
        for (const QChar c : typed)
            QTest::sendKeyEvent(QTest::Click, ans(i), Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

    // The colours are taken in box order, so a whole set's marking is checked in one comparison.
    std::array<QColor, 6> colours() const
    {
        std::array<QColor, 6> found;
        for (int i = 0; i < 6; ++i)
            found[std::size_t(i)] = textColour(ans(i));
        return found;
    }

    // Returns false as soon as any one of the seven labels is hidden.
    bool hintShows() const
    {
        for (const char *label : kHintLabels) {
            if (control(QString::fromUtf8(label))->isHidden())
                return false;
        }
        return true;
    }
};

// The formula of every compound the shipped ion tables can make, by its name.
QHash<QString, QString> shippedFormulasByName()
{
    // The built question file is read here, not the fixture's copy, so the answers come from the
    // shipped tables even after a test has rewritten its own copy.
    auto db = engine::Database::open(TestProgramFolder::builtFile(QStringLiteral("qkdmupo.pro")));
    auto read = [&](const QString &table) {
        std::vector<lessons::Ion> ions;
        engine::Recordset rows = db->openRecordset(table, engine::RecordsetType::Table);
        for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
            ions.push_back({engine::toText(rows.field(QStringLiteral("ｲｵﾝ式1"))),
                            engine::toText(rows.field(QStringLiteral("ｲｵﾝ式2"))),
                            engine::toInt16(rows.field(QStringLiteral("ｲｵﾝ価"))),
                            engine::toText(rows.field(QStringLiteral("ｲｵﾝ名"))),
                            engine::toInt16(rows.field(QStringLiteral("ｲｵﾝﾀｲﾌﾟ1"))),
                            engine::toInt16(rows.field(QStringLiteral("ｲｵﾝﾀｲﾌﾟ2")))});
        }
        return ions;
    };
    QHash<QString, QString> formulas;
    // Every cation is crossed with every anion. The map goes from compound name to formula,
    // because a question shows only its name.
    for (const lessons::Ion &cation : read(kCations)) {
        for (const lessons::Ion &anion : read(kAnions)) {
            const QString name = lessons::compoundName(cation, anion);
            const QString formula = lessons::compoundFormula(cation, anion);
            // Two pairs that give the same name must give the same formula; otherwise an answer
            // could not be known from the name alone. For example, 水 comes from both Ｈ with Ｏ and
            // Ｈ with ＯＨ, and both give Ｈ2Ｏ.
            EXPECT_TRUE(!formulas.contains(name) || formulas.value(name) == formula) << name.toStdString();
            // Repeated names collapse into one entry, so the map's size counts distinct compounds,
            // the figure the full-width test compares against.
            formulas.insert(name, formula);
        }
    }
    return formulas;
}

// geometry() is relative to the parent widget, so this check holds only for widgets that share a
// parent.
bool inside(const QWidget *inner, const QWidget *outer)
{
    return outer->geometry().contains(inner->geometry());
}

} // namespace

TEST_F(FormulasLesson, OpensWithSixFramedQuestionsAndTheHintPanelBelowThem)
{
    openFormulas();
    EXPECT_EQ(text("Label3"), "次の各物質の化学式を示せ。但し、元素記号は大文字・小文字を明確に入力すること！");
    const char *const numbers[] = {"問１", "問２", "問３", "問４", "問５", "問６"};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(name(i), QString::fromUtf8(numbers[i]));
        EXPECT_EQ(ans(i)->text(), "");
        // Every answer box uses the same 15.75-point font.
        EXPECT_DOUBLE_EQ(ans(i)->font().pointSizeF(), 15.75);
        const QWidget *frame = control(QStringLiteral("Shape1(%1)").arg(i));
        EXPECT_TRUE(inside(label(QStringLiteral("shikiname(%1)").arg(i)), frame));
        EXPECT_TRUE(inside(ans(i), frame));
        // Each question frame ends above the top of the hint panel.
        EXPECT_LT(frame->geometry().bottom(), control("hint_back")->geometry().top());
    }
    // Two columns of three: 1 top left, 2 top right, ... 6 bottom right.
    EXPECT_EQ(ans(0)->y(), ans(1)->y());
    EXPECT_LT(ans(0)->x(), ans(1)->x());
    // ans(0) and ans(4) share a column and ans(0) and ans(1) a row, so even boxes fill the left
    // column and odd boxes the right.
    EXPECT_EQ(ans(0)->x(), ans(4)->x());
    EXPECT_LT(ans(2)->y(), ans(4)->y());

    for (const char *hint : kHintLabels)
        EXPECT_TRUE(inside(control(QString::fromUtf8(hint)), control("hint_back"))) << hint;
    // Before the hint is asked for, hintLabel(0) already holds its text but stays hidden, while
    // the other six are shown empty.
    EXPECT_TRUE(control("hintLabel(0)")->isHidden());
    EXPECT_EQ(text("hintLabel(0)"), "と");
    for (const char *shown : {"ionname(0)", "ionini1(0)", "ionini1(1)", "ionini2(0)", "ionini2(1)", "hintLabel(1)"}) {
        EXPECT_FALSE(control(QString::fromUtf8(shown))->isHidden()) << shown;
        EXPECT_EQ(text(QString::fromUtf8(shown)), "") << shown;
    }
}

TEST_F(FormulasLesson, ASetOfShippedPairsAnsweredRightEarnsSixPointsOnce)
{
    const QHash<QString, QString> formulas = shippedFormulasByName();
    openFormulas();
    makeSet();
    EXPECT_EQ(text("KR"), "TABｷｰでｶｰｿﾙ移動");
    EXPECT_EQ(text("Q_No"), "1");
    EXPECT_TRUE(control("Cmd2")->isEnabled());
    EXPECT_TRUE(menuItem("mnuStadyNo(1)")->isEnabled());
    EXPECT_EQ(focused(), ans(0));
    EXPECT_EQ(backColour(ans(0)), kYellow);
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(formulas.contains(name(i))) << "question " << i + 1 << " names " << name(i).toStdString();
        // Each formula is typed in half width. After marking, the box shows the stored form, so
        // the expectation at 195 compares against the map's value.
        type(i, halfWidthTyped(formulas.value(name(i))));
    }
    mark();
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(ans(i)->text(), formulas.value(name(i))) << "the box shows the normalised form";
    EXPECT_EQ(colours(), (std::array<QColor, 6>{kRightGreen, kRightGreen, kRightGreen, kRightGreen, kRightGreen,
                                                 kRightGreen}));
    EXPECT_EQ(text("Scor"), "6");
    EXPECT_EQ(text("KR"), kAllRight);
    EXPECT_EQ(focused(), control("Cmd1"));

    // Points are counted once per set, so marking an all-right set again leaves the score at 6.
    mark();
    EXPECT_EQ(text("Scor"), "6") << "marking again adds nothing";
    EXPECT_EQ(text("KR"), kAllRight);
    EXPECT_EQ(focused(), control("Cmd1"));
}

// Every compound the shipped ion tables make, its formula typed wholly in full width, is right.
// Each set pairs one shipped cation with six shipped anions, so that a few sets meet every pair.
TEST_F(FormulasLesson, EveryShippedFormulaTypedInFullWidthIsRight)
{
    const QHash<QString, QString> formulas = shippedFormulasByName();
    const QString shipped = TestProgramFolder::builtFile(QStringLiteral("qkdmupo.pro"));
    const std::vector<IonRow> cations = readIonTable(shipped, kCations);
    const std::vector<IonRow> anions = readIonTable(shipped, kAnions);
    // Without at least six anions the window arithmetic below, anions.size() - 6, would wrap
    // around.
    ASSERT_GE(anions.size(), 6u);
    openFormulas();
    QSet<QString> marked;
    for (const IonRow &cation : cations) {
        // The table is rewritten under the open window. Each makeSet reads it again, so this
        // cation meets the six anions of each window in turn.
        writeIonTable(m_folder.questionDbPath(), kCations, sixOf(cation));
        for (std::size_t first = 0; first < anions.size(); first += 6) {
            // The last window is pulled back to end at the table's last row. With 14 anions, first
            // runs 0, 6, 12, giving from = 0, 6, 8. Rows 8 to 11 are asked twice, and none are
            // skipped.
            const std::size_t from = std::min(first, anions.size() - 6);
            writeIonTable(m_folder.questionDbPath(), kAnions, {anions.begin() + from, anions.begin() + from + 6});
            makeSet();
            for (int i = 0; i < 6; ++i) {
                ASSERT_TRUE(formulas.contains(name(i))) << name(i).toStdString();
                type(i, fullWidthTyped(formulas.value(name(i))));
            }
            mark();
            for (int i = 0; i < 6; ++i) {
                EXPECT_EQ(textColour(ans(i)), kRightGreen) << ans(i)->text().toStdString();
                marked.insert(name(i));
            }
        }
    }
    // marked counts distinct names, so it equals the map's size only if every shipped compound was
    // asked at least once.
    EXPECT_EQ(marked.size(), formulas.size()) << "every compound was asked";
}

TEST_F(FormulasLesson, TypedFormsAreNormalisedAndComparedExactlyAndPointsStayOncePerSet)
{
    openFormulas(sixOf(kCalcium), sixOf(kHydroxide)); // every question: 水酸化カルシウム, Ｃａ(ＯＨ)2
    makeSet();
    for (int i = 0; i < 6; ++i)
        ASSERT_EQ(name(i), "水酸化カルシウム");
    type(0, "Ca(OH)2");
    type(1, "Ｃａ（ＯＨ）２");
    type(2, "ca(oh)2");           // letter case counts
    type(3, "  Ca(OH)2　");       // blanks around go
    type(4, "CA(OH)2");
    type(5, "Ca(OH)２");
    mark();
    // In the stored form the letters are full width, while the brackets and digits are half width.
    const QString right = QStringLiteral("Ｃａ(ＯＨ)2");
    EXPECT_EQ(ans(0)->text(), right);
    EXPECT_EQ(ans(1)->text(), right);
    // A wrong answer is still written back in the normalised form; only the letters change width,
    // not their case.
    EXPECT_EQ(ans(2)->text(), "ｃａ(ｏｈ)2");
    EXPECT_EQ(ans(3)->text(), right);
    EXPECT_EQ(ans(4)->text(), "ＣＡ(ＯＨ)2");
    EXPECT_EQ(ans(5)->text(), right);
    EXPECT_EQ(colours(), (std::array<QColor, 6>{kRightGreen, kRightGreen, kWrongRed, kRightGreen, kWrongRed,
                                                 kRightGreen}));
    // Boxes 0, 1, 3 and 5 are right, so the score is 4 of 6.
    EXPECT_EQ(text("Scor"), "4");
    EXPECT_EQ(text("KR"), kFixIt);
    EXPECT_EQ(focused(), ans(2)) << "questions 1 and 2 right, 3 not: the focus goes to question 3";

    type(2, "Ca(OH)2");
    mark();
    EXPECT_EQ(text("Scor"), "5");
    // Boxes 0 to 3 are now right, so the focus goes to box 4, the first box still wrong.
    EXPECT_EQ(focused(), ans(4));

    type(4, "Ca(OH)2");
    type(0, "CaOH2"); // a right answer changed: red, its point kept, the set still all right
    mark();
    EXPECT_EQ(textColour(ans(0)), kWrongRed);
    // The score is 6: the earlier 5, plus box 4 now right. Box 0 keeps the point it earned before
    // it was changed.
    EXPECT_EQ(text("Scor"), "6");
    EXPECT_EQ(text("KR"), kAllRight);
    EXPECT_EQ(focused(), control("Cmd1"));

    makeSet(); // a new set clears answers, colours and marks; score and counter run on
    EXPECT_EQ(text("Q_No"), "2");
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(ans(i)->text(), "");
        EXPECT_EQ(textColour(ans(i)), kBlack);
        type(i, right);
    }
    mark();
    // The second set adds its own six points to the first set's six, giving 12.
    EXPECT_EQ(text("Scor"), "12");
}

// A cation with charge 2 and type 2 paired with chloride matches no formula rule, so the expected
// answer is empty. An untouched box is right, and anything typed is wrong.
TEST_F(FormulasLesson, APairNoFormulaRuleCoversExpectsTheEmptyAnswer)
{
    IonRow group{QStringLiteral("ＸＹ"), QStringLiteral("2＋"), 2, QStringLiteral("某"), 2, 0};
    openFormulas(sixOf(group), sixOf(kChloride));
    makeSet();
    type(1, "XYCl2");
    mark();
    EXPECT_EQ(colours(), (std::array<QColor, 6>{kRightGreen, kWrongRed, kRightGreen, kRightGreen, kRightGreen,
                                                 kRightGreen}));
    EXPECT_EQ(text("Scor"), "5");
}

TEST_F(FormulasLesson, EachSetDrawsSixDifferentCationsAndSixDifferentAnionsFromTheWholeTables)
{
    // Eight cations and nine anions leave each set a choice. The forty sets must between them show
    // every row of both tables.
    openFormulas(numberedIons("Ｘ", "＋", "陽", "", 8), numberedIons("Ｙ", "－", "陰", "物", 9));
    // The first capture is the anion's number and the second the cation's, following the name's
    // order 陰a陽c.
    static const QRegularExpression pair(QStringLiteral("^陰(\\d+)陽(\\d+)$"));
    QSet<int> cationsSeen;
    QSet<int> anionsSeen;
    for (int set = 1; set <= 40; ++set) {
        makeSet();
        QSet<int> cations;
        QSet<int> anions;
        for (int i = 0; i < 6; ++i) {
            const QRegularExpressionMatch match = pair.match(name(i));
            ASSERT_TRUE(match.hasMatch()) << name(i).toStdString();
            anions.insert(match.captured(1).toInt());
            cations.insert(match.captured(2).toInt());
        }
        // No cation or anion may appear twice within one set.
        ASSERT_EQ(cations.size(), 6) << "set " << set;
        ASSERT_EQ(anions.size(), 6) << "set " << set;
        cationsSeen += cations;
        anionsSeen += anions;
    }
    EXPECT_EQ(cationsSeen, (QSet<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(anionsSeen, (QSet<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(text("Q_No"), "40");
    // Each makeSet adds exactly one request, its queued question. Forty requests therefore means
    // no error box appeared along the way.
    EXPECT_EQ(m_boxes.requests().size(), 40) << "no failure along the way";
}

TEST_F(FormulasLesson, EnterGoesRoundTheSixBoxesAndTheHintIsThatOfTheBoxLastInHand)
{
    // With exactly six rows each, every set uses every row, and all the names match the pattern.
    openFormulas(numberedIons("Ｘ", "＋", "陽", "", 6), numberedIons("Ｙ", "－", "陰", "物", 6));
    makeSet();
    // Return moves the focus to the next box and wraps from box 5 back to box 0. Only the focused
    // box is yellow.
    for (int next : {1, 2, 3, 4, 5, 0, 1}) {
        QTest::keyClick(focused(), Qt::Key_Return);
        ASSERT_EQ(focused(), ans(next));
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(backColour(ans(i)), i == next ? kYellow : kWhite) << "box " << i << ", focus in " << next;
    }
    QTest::mouseClick(ans(3), Qt::LeftButton);
    control("Cmd1")->setFocus(); // the focus leaves the boxes; question 4 stays in hand
    showHint();
    EXPECT_TRUE(hintShows());
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("^陰(\\d+)陽(\\d+)$")).match(name(3));
    ASSERT_TRUE(match.hasMatch());
    // The hint is that of question 4. In its name, capture 2 is the cation's number and capture 1
    // the anion's.
    EXPECT_EQ(text("ionname(0)"), QStringLiteral("陽%1イオンと陰%2物イオンに電離する").arg(match.captured(2), match.captured(1)));
    EXPECT_EQ(text("ionini1(0)"), "Ｘ" + match.captured(2));
    EXPECT_EQ(text("ionini1(1)"), "Ｙ" + match.captured(1));

    makeSet(); // a new set hides the hint
    for (const char *hint : kHintLabels)
        EXPECT_TRUE(control(QString::fromUtf8(hint))->isHidden()) << hint;
}

// With no set made, both ions are empty with charge 0, which gives the bare sentence and the
// padded 1 ： 1.
TEST_F(FormulasLesson, TheHintBeforeAnySetNamesNoIonsInOneToOne)
{
    openFormulas();
    showHint();
    EXPECT_TRUE(hintShows());
    EXPECT_EQ(text("ionname(0)"), "イオンとイオンに電離する");
    for (const char *empty : {"ionini1(0)", "ionini1(1)", "ionini2(0)", "ionini2(1)"})
        EXPECT_EQ(text(QString::fromUtf8(empty)), "") << empty;
    EXPECT_EQ(text("hintLabel(0)"), "と");
    EXPECT_EQ(text("hintLabel(1)"), " ＝  1 ： 1");
}

TEST_F(FormulasLesson, TheHintShowsTheIonsOfTheQuestionAndLeavesItsAnswerAsItWas)
{
    const struct
    {
        const char *what;
        IonRow cation;
        IonRow anion;
        const char *name;
        QStringList hint; // ionname(0), ionini1(0), ionini2(0), ionini1(1), ionini2(1), hintLabel(1)
        const char *typed;
    } cases[] = {
        {"the anion's charge first", kCalcium, kChloride, "塩化カルシウム",
         {"カルシウムイオンと塩化物イオンに電離する", "Ｃａ", "2＋", "Ｃｌ", "－", "＝ 1 ： 2"}, "CaCl2"},
        {"water, explained by the hydroxide ion", kHydrogen, kOxide, "水",
         {"水素イオンと水酸化物イオンに電離する", "Ｈ", "＋", "ＯＨ", "－", " ＝  1 ： 1"}, "H2O"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case builds its own program folder, so one case's tables never reach the next.
        TestProgramFolder folder;
        writeIonTable(folder.questionDbPath(), kCations, sixOf(c.cation));
        writeIonTable(folder.questionDbPath(), kAnions, sixOf(c.anion));
        folder.openDatabasesAsAtStartUp();
        ASSERT_NE(openLesson(1), nullptr);
        makeSet();
        EXPECT_EQ(name(0), QString::fromUtf8(c.name));
        showHint();
        EXPECT_TRUE(hintShows());
        EXPECT_EQ(QStringList({text("ionname(0)"), text("ionini1(0)"), text("ionini2(0)"), text("ionini1(1)"),
                               text("ionini2(1)"), text("hintLabel(1)")}),
                  c.hint);
        EXPECT_EQ(text("hintLabel(0)"), "と");
        for (int i = 0; i < 6; ++i)
            type(i, QString::fromUtf8(c.typed));
        mark();
        EXPECT_EQ(text("Scor"), "6");
        EXPECT_EQ(text("KR"), kAllRight);
        // The box record is cleared and the windows closed, so the next case opens the lesson
        // fresh.
        m_boxes.clear();
        discardWindows();
    }
}

TEST_F(FormulasLesson, AnIonTableOfFewerThanSixRowsIsReportedAndMakesNoSet)
{
    const struct
    {
        QString table;
        int rows;
    } cases[] = {{kCations, 5}, {kAnions, 5}, {kAnions, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.table.toStdString() + " " + std::to_string(c.rows));
        TestProgramFolder folder;
        // Only rows with 問題No up to c.rows are kept, which leaves c.rows rows here.
        runSql(folder.questionDbPath(),
               QStringLiteral("DELETE FROM \"%1\" WHERE \"問題No\" > %2;").arg(c.table).arg(c.rows));
        folder.openDatabasesAsAtStartUp();
        ASSERT_NE(openLesson(1), nullptr);
        makeSet();
        // The two requests are the queued question and the report of the short table.
        ASSERT_EQ(m_boxes.requests().size(), 2);
        EXPECT_EQ(lastBox().text, QStringLiteral("イオンの表「%1」には%2行しかないため、6問の問題を作れません。")
                                      .arg(c.table)
                                      .arg(c.rows));
        EXPECT_EQ(lastBox().title, platform::programTitle());
        EXPECT_EQ(lastBox().icon, MsgIcon::None);
        // No set is made: the counter stays 0, marking stays disabled, and the names are still the
        // placeholders.
        EXPECT_EQ(text("Q_No"), "0");
        EXPECT_FALSE(control("Cmd2")->isEnabled());
        EXPECT_EQ(name(0), "問１");
        m_boxes.clear();
        discardWindows();
    }
}

TEST_F(FormulasLesson, AFailedSetLeavesTheSetOnShowMarkedAgainstItsOwnPairs)
{
    openFormulas(sixOf(kCalcium), sixOf(kChloride));
    makeSet();
    // The tables change under the open window: six cations of another kind, too few anions.
    writeIonTable(m_folder.questionDbPath(), kCations, sixOf(kHydrogen));
    // Five anions are too few, so the second makeSet fails.
    writeIonTable(m_folder.questionDbPath(), kAnions, std::vector<IonRow>(5, kOxide));
    makeSet();
    // The three requests are the first set's question, the second set's question and the failure
    // report.
    ASSERT_EQ(m_boxes.requests().size(), 3);
    EXPECT_EQ(text("Q_No"), "1");
    // The first set stays on show, and marking goes by its own calcium and chloride pairs.
    EXPECT_EQ(name(5), "塩化カルシウム");
    for (int i = 0; i < 6; ++i)
        type(i, "CaCl2");
    mark();
    EXPECT_EQ(text("Scor"), "6");
}

// A set marked all right, then a new set that cannot be made: the set on show stays as marked,
// and marking it again earns nothing more.
TEST_F(FormulasLesson, ANewSetThatCannotBeMadeChangesNothingAndTheSetOnShowIsNotScoredTwice)
{
    const struct
    {
        const char *what;
        QString sql;
    } cases[] = {
        {"too few anions", QStringLiteral("DELETE FROM \"T_陰イオン\" WHERE \"問題No\" > 5;")},
        {"cations without their names", QStringLiteral("ALTER TABLE \"T_陽イオン\" DROP COLUMN \"ｲｵﾝ名\";")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TestProgramFolder folder;
        writeIonTable(folder.questionDbPath(), kCations, sixOf(kCalcium));
        writeIonTable(folder.questionDbPath(), kAnions, sixOf(kChloride));
        folder.openDatabasesAsAtStartUp();
        ASSERT_NE(openLesson(1), nullptr);
        makeSet();
        for (int i = 0; i < 6; ++i)
            type(i, "CaCl2");
        mark();
        ASSERT_EQ(text("Scor"), "6");
        showHint();
        // Each case breaks the tables only after the first set has been marked and the hint shown.
        runSql(folder.questionDbPath(), c.sql);
        m_boxes.clear();
        makeSet();
        // The two requests are the new set's question and the error box.
        ASSERT_EQ(m_boxes.requests().size(), 2);
        expectPlainErrorBox();
        EXPECT_EQ(text("Q_No"), "1");
        EXPECT_EQ(text("KR"), kAllRight);
        EXPECT_TRUE(hintShows());
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(name(i), "塩化カルシウム") << i;
            EXPECT_EQ(ans(i)->text(), "ＣａＣｌ2") << i;
            EXPECT_EQ(textColour(ans(i)), kRightGreen) << i;
        }
        mark();
        EXPECT_EQ(text("Scor"), "6") << "the set on show earns its points once";
        EXPECT_EQ(text("KR"), kAllRight);
        m_boxes.clear();
        discardWindows();
    }
}

// A typed answer written back wider than its box shows its beginning, where the learner starts reading.
TEST_F(FormulasLesson, AnAnswerWrittenBackLongerThanItsBoxShowsItsBeginning)
{
    openFormulas(sixOf(kCalcium), sixOf(kChloride));
    makeSet();
    type(0, "NaClNaClNaCl");
    mark();
    ASSERT_EQ(ans(0)->text(), "ＮａＣｌＮａＣｌＮａＣｌ");
    // This checks that the text really is wider than its box, which the check at 508 depends on.
    ASSERT_GT(ans(0)->fontMetrics().horizontalAdvance(ans(0)->text()), ans(0)->width()) << "the text overflows";
    ans(0)->grab(); // painted, as the window shows it after marking
    // A point 6 pixels from the left edge maps to cursor position 0 only if the text is scrolled
    // to its start.
    EXPECT_EQ(ans(0)->cursorPositionAt(QPoint(6, ans(0)->height() / 2)), 0) << "its first letter shows at the left";
}

TEST_F(FormulasLesson, AnAnionNameThatCannotBeCutIsReportedAfterTheSetIsCounted)
{
    // 塩素 lacks the 物 that the name rule cuts at.
    IonRow chlorine = kChloride;
    chlorine.name = QStringLiteral("塩素");
    openFormulas(sixOf(kCalcium), sixOf(chlorine));
    makeSet();
    ASSERT_EQ(m_boxes.requests().size(), 2);
    EXPECT_EQ(lastBox().text, "陰イオンの名前「塩素」に「物」がないため、化合物の名前を作れません。");
    EXPECT_EQ(lastBox().icon, MsgIcon::None);
    // The counter has already moved to 1 and marking is enabled, even though the name could not be
    // made.
    EXPECT_EQ(text("Q_No"), "1");
    EXPECT_TRUE(control("Cmd2")->isEnabled());
}
