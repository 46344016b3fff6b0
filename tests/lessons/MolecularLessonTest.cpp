// The molecular-structure lesson driven as a learner would, with the program's question file: one
// molecule a set, nine answers, marking, the score, the feedback line, the focus, and the two
// pictures of the molecule.
#include "LessonWindowFixture.h"
#include "MoleculeRows.h"
#include "TypedWidths.h"
#include "support/SqlFile.h"

#include "lessons/BallAndStickStrip.h"
#include "lessons/ElectronDotStrip.h"
#include "lessons/ExerciseWindow.h"
#include "platform/PaintedPicture.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <array>
#include <cmath>

namespace {

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

// Before any set, the question label shows this tail alone. kQuestionTail ends with kAskTail, so a
// test that a name is shown needs both checks, as the failed-read test does.
const QString kQuestionTail = QStringLiteral("分子について、次の各問いに答えよ。");
const QString kAskTail = QStringLiteral("について、次の各問いに答えよ。");

// The question sentence that names a row: a molecule is asked about as one, an ion by its name alone.
QString questionFor(const MoleculeRow &row)
{
    // For example, "二酸化炭素" becomes "二酸化炭素分子について、次の各問いに答えよ。", while "オキソニウムイオン" takes kAskTail with
    // no 分子.
    return row.name + (row.name.endsWith(QStringLiteral("イオン")) ? kAskTail : kQuestionTail);
}

class MolecularLesson : public LessonWindowFixture
{
protected:
    // Opens the lesson on the program's question file, after the SQL given (if any) has changed it.
    void openMolecules(const QString &sql = QString())
    {
        // The SQL runs before the rows are read, so the expected answers come from the changed
        // file.
        if (!sql.isEmpty())
            runSql(m_folder.questionDbPath(), sql);
        m_rows = readMoleculeRows(m_folder.questionDbPath());
        startUp();
        // Index 3 is the molecular-structure lesson, FrmPro4.
        ASSERT_NE(openLesson(3), nullptr);
    }

    // The answer field of item k (1 to 9).
    QWidget *field(int k) const { return control(k <= 7 ? QStringLiteral("Kai%1").arg(k) : QStringLiteral("kai%1").arg(k)); }
    // This returns null for items 1 to 7, which are line edits.
    QComboBox *combo(int k) const { return qobject_cast<QComboBox *>(field(k)); }
    QString shown(int k) const { return k <= 7 ? box(k)->text() : combo(k)->currentText(); }

    void type(int k, const QString &typed)
    {
        // A list item is typed into through its own line edit, so both kinds of field get the same
        // key events.
        QLineEdit *edit = k <= 7 ? box(k) : combo(k)->lineEdit();
        edit->clear();
        // Key by key, each with its character, as an input method hands them over.
        for (const QChar c : typed)
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

    // The question row whose molecule the question sentence names.
    const MoleculeRow &shownRow() const
    {
        // The row is matched by the whole sentence on the label. If no row matches, a failure is
        // recorded and the first row is returned so the test can go on; m_rows must not be empty.
        const QString sentence = text("Aname");
        for (const MoleculeRow &row : m_rows) {
            if (sentence == questionFor(row))
                return row;
        }
        ADD_FAILURE() << "no row for " << sentence.toStdString();
        return m_rows.front();
    }

    // The nine right answers to the set shown, as the table writes them.
    std::array<QString, 9> rightAnswers() const
    {
        const MoleculeRow &row = shownRow();
        // The answers are in item order: formula, shared pairs, lone pairs, valence, single,
        // double and triple bonds, polarity, shape.
        return {row.formula, QString::number(row.shared), QString::number(row.lone), QString::number(row.valence),
                QString::number(row.single), QString::number(row.doubleBonds), QString::number(row.triple),
                row.polarity, row.shape};
    }

    void typeAllRight()
    {
        const auto answers = rightAnswers();
        for (int k = 1; k <= 9; ++k)
            type(k, answers[std::size_t(k - 1)]);
    }

    std::array<QColor, 9> colours() const
    {
        std::array<QColor, 9> found;
        for (int k = 1; k <= 9; ++k)
            found[std::size_t(k - 1)] = textColour(field(k));
        return found;
    }

    static std::array<QColor, 9> all(const QColor &colour)
    {
        std::array<QColor, 9> same;
        same.fill(colour);
        return same;
    }

    platform::PaintedPicture *picture() const { return m_window->findChild<platform::PaintedPicture *>("Pict1"); }

    // The cell of a strip as the picture box asks for it.
    QImage cellFor(const platform::PictureStrip &strip, int cell) const
    {
        // The cell is rendered at the picture's contents size and device pixel ratio, so it can be
        // compared pixel for pixel with what the box shows.
        return strip.cell(cell, picture()->contentsArea().size(), picture()->devicePixelRatioF()).toImage();
    }

    std::vector<MoleculeRow> m_rows;
};

} // namespace

TEST_F(MolecularLesson, OpensWithItsFieldsListsAndPictureButtonsAndASetShowsOneMolecule)
{
    openMolecules();
    for (int k = 1; k <= 7; ++k) {
        EXPECT_FALSE(box(k)->isEnabled());
        EXPECT_EQ(box(k)->text(), "0");
        // The formula field takes up to 20 characters; each count field takes up to 3.
        EXPECT_EQ(box(k)->maxLength(), k == 1 ? 20 : 3);
    }
    const QStringList lists[] = {{"ある", "なし"}, {"直線形", "Ｖ字形", "三角錐形", "正四面体形", "平面構造", "その他"}};
    for (int k : {8, 9}) {
        EXPECT_TRUE(combo(k)->isEnabled());
        EXPECT_TRUE(combo(k)->isEditable());
        EXPECT_EQ(combo(k)->currentText(), "");
        QStringList items;
        for (int i = 0; i < combo(k)->count(); ++i)
            items << combo(k)->itemText(i);
        EXPECT_EQ(items, lists[k - 8]);
    }
    for (const char *button : {"Cmd2", "Cmd3", "Cmd4"})
        EXPECT_FALSE(control(button)->isEnabled()) << button;
    EXPECT_EQ(static_cast<QPushButton *>(control("Cmd3"))->text(), "電子式");
    EXPECT_EQ(static_cast<QPushButton *>(control("Cmd4"))->text(), "立体構造");
    EXPECT_TRUE(picture()->isEmpty());
    EXPECT_EQ(text("Aname"), kQuestionTail);

    makeSet();
    ASSERT_EQ(m_boxes.requests().size(), 1);
    // Making a set asks for confirmation first. The fixture's makeSet answers this box.
    EXPECT_EQ(lastBox().text, "新規に問題を作成します。\r\nよろしいですか？");
    EXPECT_EQ(lastBox().title, "確認ウィンドウ");
    EXPECT_EQ(text("Q_No"), "1");
    EXPECT_EQ(text("KR"), "");
    EXPECT_EQ(text("Aname"), questionFor(shownRow()));
    for (int k = 1; k <= 9; ++k) {
        EXPECT_TRUE(field(k)->isEnabled()) << k;
        EXPECT_EQ(shown(k), "") << k;
        EXPECT_EQ(textColour(field(k)), kBlack) << k;
    }
    // Starting a set blanks the lists' text but keeps their items.
    EXPECT_EQ(combo(9)->count(), 6) << "the lists stay";
    for (const char *button : {"Cmd2", "Cmd3", "Cmd4"})
        EXPECT_TRUE(control(button)->isEnabled()) << button;
    EXPECT_TRUE(menuItem("mnuStadyNo(1)")->isEnabled());
    EXPECT_EQ(focused(), box(1));
    EXPECT_EQ(backColour(box(1)), kYellow);
}

// The sentence names the molecule as a molecule, and an ion as an ion.
TEST_F(MolecularLesson, TheQuestionCallsAMoleculeAMoleculeAndAnIonAnIon)
{
    // Each case uses a fresh program folder, and every row is renamed, so whichever molecule is
    // drawn carries the case's name.
    const struct
    {
        const char *name;
        const char *sentence;
    } cases[] = {
        {"アンモニウムイオン", "アンモニウムイオンについて、次の各問いに答えよ。"},
        {"オキソニウムイオン", "オキソニウムイオンについて、次の各問いに答えよ。"},
        {"二酸化炭素", "二酸化炭素分子について、次の各問いに答えよ。"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TestProgramFolder folder;
        runSql(folder.questionDbPath(), QStringLiteral("UPDATE \"分子の構造\" SET \"分子名\" = '%1';").arg(c.name));
        folder.openDatabasesAsAtStartUp();
        ASSERT_NE(openLesson(3), nullptr);
        makeSet();
        EXPECT_EQ(text("Aname"), QString::fromUtf8(c.sentence));
        m_boxes.clear();
        discardWindows();
    }
}

// A right formula written back in full-width letters, wider than its box, shows its beginning.
TEST_F(MolecularLesson, ARightFormulaWrittenBackLongerThanItsBoxShowsItsBeginning)
{
    // The stored formula has full-width letters and half-width digits, and it is typed back all in
    // half width.
    openMolecules(QStringLiteral("UPDATE \"分子の構造\" SET \"分子式\" = 'ＣＨ3ＣＨ2ＣＨ2ＣＨ2ＯＨ';"));
    makeSet();
    type(1, "CH3CH2CH2CH2OH");
    mark();
    QLineEdit *formula = box(1);
    ASSERT_EQ(textColour(formula), kRightGreen);
    ASSERT_EQ(formula->text(), "ＣＨ3ＣＨ2ＣＨ2ＣＨ2ＯＨ");
    ASSERT_GT(formula->fontMetrics().horizontalAdvance(formula->text()), formula->width()) << "the text overflows";
    // Grabbing paints the field, so the scroll position checked next is the one shown on screen.
    formula->grab(); // painted, as the window shows it after marking
    // Six pixels in from the left, the character position must be 0, meaning the text is scrolled
    // to its start and not its end.
    EXPECT_EQ(formula->cursorPositionAt(QPoint(6, formula->height() / 2)), 0) << "its first letter shows at the left";
}

TEST_F(MolecularLesson, ASetAnsweredRightFromItsRowEarnsNinePointsOnceAndKeepsItsAllRightLine)
{
    openMolecules();
    makeSet();
    typeAllRight();
    mark();
    EXPECT_EQ(colours(), all(kRightGreen));
    EXPECT_EQ(text("Scor"), "9");
    EXPECT_EQ(text("KR"), kAllRight);
    EXPECT_EQ(focused(), control("Cmd1"));

    // Marking again adds nothing: each item scores once a set.
    mark();
    EXPECT_EQ(text("Scor"), "9") << "each item earns its point once a set";

    // A field changed to a wrong answer turns red, but the set stays all right.
    type(5, QString::number(shownRow().single + 1));
    // The wrong item turns red, but the score and the all-right line stay from the earlier
    // marking.
    mark();
    EXPECT_EQ(textColour(box(5)), kWrongRed);
    EXPECT_EQ(text("Scor"), "9");
    EXPECT_EQ(text("KR"), kAllRight);
    EXPECT_EQ(focused(), control("Cmd1"));

    // The next set earns its points again; the counter and the score run on.
    makeSet();
    EXPECT_EQ(text("Q_No"), "2");
    EXPECT_EQ(colours(), all(kBlack));
    typeAllRight();
    mark();
    // The score runs on across sets: 9 + 9 = 18.
    EXPECT_EQ(text("Scor"), "18");
}

TEST_F(MolecularLesson, NotAllRightSendsTheFocusToTheFormulaWhateverFieldIsWrong)
{
    openMolecules();
    makeSet();
    typeAllRight();
    // Picks a shape that cannot be the right one: 直線形 when the answer is その他, otherwise その他.
    type(9, QStringLiteral("その他") == shownRow().shape ? QStringLiteral("直線形") : QStringLiteral("その他"));
    mark();
    auto expected = all(kRightGreen);
    expected[8] = kWrongRed;
    EXPECT_EQ(colours(), expected);
    EXPECT_EQ(text("Scor"), "8");
    EXPECT_EQ(text("KR"), kFixIt);
    EXPECT_EQ(focused(), box(1));
}

TEST_F(MolecularLesson, MarkingEveryFieldEmptyStopsAtTheFirstCountWithTheInputErrorBox)
{
    openMolecules();
    makeSet();
    m_boxes.clear();
    // With every field empty, the formula is marked red as wrong, and then the first count, item
    // 2, fails as not a number. This raises the input error box and stops marking.
    mark();
    ASSERT_EQ(m_boxes.requests().size(), 1);
    EXPECT_EQ(lastBox().text, "数値以外が解答欄に入力されています");
    EXPECT_EQ(lastBox().title, "入力エラー");
    EXPECT_EQ(lastBox().icon, MsgIcon::Exclamation);
    EXPECT_EQ(lastBox().buttons, MsgButtons::Ok);
    auto expected = all(kBlack);
    expected[0] = kWrongRed;
    EXPECT_EQ(colours(), expected) << "item 1 marked, items 2 to 9 not";
    // The focus goes to the field that failed to read, box 2, and the feedback line and score stay
    // unchanged.
    EXPECT_EQ(focused(), box(2));
    EXPECT_EQ(text("KR"), "");
    EXPECT_EQ(text("Scor"), "0");
}

TEST_F(MolecularLesson, FormulasAreReadNormalisedCountsAsNumbersAndListTextsExactly)
{
    // Every molecule is V-shaped here, so that the shape typed with a half-width V meets its match.
    openMolecules(QStringLiteral("UPDATE \"分子の構造\" SET \"立体構造\" = 'Ｖ字形';"));
    makeSet();
    const MoleculeRow &row = shownRow();
    // NFKC folds full-width letters and digits to half width.
    const QString halfWidth = row.formula.normalized(QString::NormalizationForm_KC);
    QString fullWidthDigits = row.formula;
    for (QChar &c : fullWidthDigits) {
        if (c.isDigit())
            c = QChar(c.unicode() - u'0' + 0xFF10);
    }
    const struct
    {
        const char *what;
        int item;
        QString typed;
        bool right;
    } cases[] = {
        {"formula in half width", 1, halfWidth, true},
        {"formula with full-width digits", 1, fullWidthDigits, true},
        {"formula in the wrong case", 1, halfWidth.toLower(), false},
        {"count with a zero fraction", 2, QString::number(row.shared) + ".0", true},
        {"count with a blank in front", 3, " " + QString::number(row.lone), true},
        {"count with a half", 4, QString::number(row.valence) + ".5", false},
        {"polarity typed", 8, row.polarity, true},
        {"shape typed with a half-width V", 9, QStringLiteral("V字形"), false},
        {"shape typed exactly", 9, QStringLiteral("Ｖ字形"), true},
    };
    const auto answers = rightAnswers();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        for (int k = 1; k <= 9; ++k)
            type(k, k == c.item ? c.typed : answers[std::size_t(k - 1)]);
        mark();
        EXPECT_EQ(textColour(field(c.item)), c.right ? kRightGreen : kWrongRed);
        if (c.item == 1)
            EXPECT_EQ(box(1)->text(), c.right ? row.formula : c.typed) << "a right formula is shown normalised";
    }

    // A shape chosen from the list counts as the same text typed.
    combo(9)->setCurrentIndex(combo(9)->findText(QStringLiteral("Ｖ字形")));
    mark();
    EXPECT_EQ(textColour(field(9)), kRightGreen);
}

// Every formula of the program's question file, typed wholly in full width (an ion's charge as
// ＋) or wholly in half width, is right and shown as the question file writes it.
TEST_F(MolecularLesson, EveryStoredFormulaTypedInEitherWidthIsRight)
{
    // The rows come from the built question file itself, not the test folder's copy, so every
    // stored formula is checked.
    const std::vector<MoleculeRow> stored = readMoleculeRows(TestProgramFolder::builtFile(QStringLiteral("qkdmupo.pro")));
    ASSERT_GE(stored.size(), 27u);
    openMolecules();
    for (const MoleculeRow &row : stored) {
        // Whatever molecule the set draws, its formula is this row's.
        runSql(m_folder.questionDbPath(), QStringLiteral("UPDATE \"分子の構造\" SET \"分子式\" = '%1';").arg(row.formula));
        for (const QString &typed : {fullWidthTyped(row.formula), halfWidthTyped(row.formula)}) {
            SCOPED_TRACE(typed.toStdString());
            makeSet();
            type(1, typed);
            mark();
            EXPECT_EQ(textColour(box(1)), kRightGreen);
            EXPECT_EQ(box(1)->text(), row.formula);
        }
    }
}

TEST_F(MolecularLesson, EnterGoesRoundTheNineFieldsAndKeepsTheListsAsLoaded)
{
    openMolecules();
    // Before the first set the formula cannot take the focus: Enter in the shape list fails nothing.
    combo(9)->setFocus();
    QTest::keyClick(combo(9), Qt::Key_Return);
    EXPECT_TRUE(m_boxes.requests().isEmpty());

    makeSet();
    for (int step = 1; step <= 9; ++step) {
        QTest::keyClick(focused(), Qt::Key_Return);
        // Enter moves from item 9 back to item 1: 9 % 9 + 1 = 1. Only the focused field is yellow.
        const int next = step % 9 + 1;
        ASSERT_EQ(focused(), field(next)) << "after Enter number " << step;
        for (int k = 1; k <= 9; ++k)
            EXPECT_EQ(backColour(field(k)), k == next ? kYellow : kWhite) << k << " with the focus in " << next;
    }
    type(8, QStringLiteral("あるかも"));
    QTest::keyClick(combo(8), Qt::Key_Return);
    EXPECT_EQ(focused(), field(9));
    EXPECT_EQ(combo(8)->currentText(), "あるかも");
    // Enter moves on from a list without adding the typed text to its items.
    EXPECT_EQ(combo(8)->count(), 2) << "the typed text is not added to the list";
}

TEST_F(MolecularLesson, AfterTheFirstSetTabGoesThroughTheFieldsAndButtonsButNotTheMakeSetButton)
{
    openMolecules();
    EXPECT_TRUE(control("Cmd1")->focusPolicy() & Qt::TabFocus);
    makeSet();
    // The walk starts at the formula field, which has the focus after a set. Thirteen steps cover
    // items 2 to 9, three buttons, and then items 1 and 2, showing that Cmd1 is skipped even
    // though it takes tab focus before the first set.
    const QList<QWidget *> visited = tabThrough(13);
    QList<QWidget *> expected;
    for (int k = 2; k <= 9; ++k)
        expected << field(k);
    expected << control("Cmd4") << control("Cmd3") << control("Cmd2") << field(1) << field(2);
    EXPECT_EQ(visited, expected);
}

TEST_F(MolecularLesson, NoAtTheQuestionLeavesAnswersColoursFeedbackAndPictureAsTheyWere)
{
    openMolecules();
    makeSet();
    typeAllRight();
    type(2, QStringLiteral("99"));
    mark();
    QTest::mouseClick(control("Cmd3"), Qt::LeftButton);
    // The state is captured after marking, with item 2 wrong and the electron-dot picture shown,
    // so a No answer has something to preserve.
    const QImage pictureBefore = picture()->pixmap().toImage();
    std::array<QString, 9> before;
    for (int k = 1; k <= 9; ++k)
        before[std::size_t(k - 1)] = shown(k);
    const auto coloursBefore = colours();
    const QStringList labelsBefore = {text("Aname"), text("KR"), text("Q_No"), text("Scor")};

    makeSet(MsgAnswer::No);
    for (int k = 1; k <= 9; ++k)
        EXPECT_EQ(shown(k), before[std::size_t(k - 1)]) << k;
    EXPECT_EQ(colours(), coloursBefore);
    EXPECT_EQ(QStringList({text("Aname"), text("KR"), text("Q_No"), text("Scor")}), labelsBefore);
    EXPECT_EQ(picture()->pixmap().toImage(), pictureBefore);
}

TEST_F(MolecularLesson, TheTwoButtonsShowTheMoleculesCellsAndGiveTheFocusBackToTheField)
{
    openMolecules();
    makeSet();
    const MoleculeRow &row = shownRow();
    box(5)->setFocus();
    QTest::mouseClick(control("Cmd3"), Qt::LeftButton);
    // Cmd3 shows the electron-dot cell named by the row, and Cmd4 then shows the row's model cell
    // in its place.
    EXPECT_EQ(picture()->pixmap().toImage(), cellFor(lessons::electronDotStrip(), row.dotCell));
    EXPECT_EQ(picture()->pixmap().size(), picture()->contentsArea().size()) << "the cell fills the box";
    // The focus goes back to the field that had it, which stays yellow.
    EXPECT_EQ(focused(), box(5));

    QTest::mouseClick(control("Cmd4"), Qt::LeftButton);
    EXPECT_EQ(picture()->pixmap().toImage(), cellFor(lessons::ballAndStickStrip(), row.modelCell)) << "the model replaces the formula";
    EXPECT_EQ(focused(), box(5));
    EXPECT_EQ(backColour(box(5)), kYellow);
    EXPECT_TRUE(m_boxes.requests().size() == 1) << "only the question before the set";

    makeSet();
    EXPECT_TRUE(picture()->isEmpty()) << "a new set starts without a picture";
    EXPECT_TRUE(control("Cmd3")->isEnabled());
    EXPECT_TRUE(control("Cmd4")->isEnabled());
}

// A new set paints the picture box again only when a picture was shown in it.
TEST_F(MolecularLesson, ANewSetRepaintsThePictureBoxOnlyWhenItShowedAPicture)
{
    openMolecules();
    makeSet();
    // Counts the paints of Pict1 during a new set: none when the box was empty, and some when a
    // picture had to be taken away.
    EXPECT_EQ(paintsOfNewSet(QStringLiteral("Pict1")), 0) << "nothing shown, nothing to take away";
    QTest::mouseClick(control("Cmd4"), Qt::LeftButton);
    ASSERT_FALSE(picture()->isEmpty());
    EXPECT_GT(paintsOfNewSet(QStringLiteral("Pict1")), 0) << "the model taken away";
    EXPECT_TRUE(picture()->isEmpty());
}

TEST_F(MolecularLesson, TheEmptyCellIsWhiteWithItsDividingLinesAndACellOutsideTheStripShowsNothing)
{
    // Every row points at the empty last cell of the electron-dot strip and outside the model strip.
    openMolecules(QStringLiteral("UPDATE \"分子の構造\" SET \"ｲﾒｰｼﾞNo\" = 27, \"ｲﾒｰｼﾞNo2\" = 14;"));
    makeSet();
    QTest::mouseClick(control("Cmd3"), Qt::LeftButton);
    const QImage cell = picture()->pixmap().toImage();
    ASSERT_FALSE(cell.isNull());
    // One cell pixel stretched to the box: its first column and row are black, the rest white.
    const int lineWidth = int(std::ceil(cell.width() / 100.0));
    int black = 0;
    int other = 0;
    for (int y = 0; y < cell.height(); ++y) {
        for (int x = 0; x < cell.width(); ++x) {
            const QColor colour = cell.pixelColor(x, y);
            if (x < lineWidth - 1 || y < lineWidth - 1)
                black += colour == kBlack;
            else if (x > lineWidth && y > lineWidth)
                other += colour != kWhite;
        }
    }
    // The black area is an L of n = lineWidth - 1 columns and rows: n*w + n*h - n*n = n*(w + h -
    // lineWidth + 1). For example, w = h = 250 and lineWidth 3 give 2*(500 - 2) = 996.
    EXPECT_EQ(black, (lineWidth - 1) * (cell.width() + cell.height() - lineWidth + 1));
    EXPECT_EQ(other, 0);

    QTest::mouseClick(control("Cmd4"), Qt::LeftButton);
    // A model cell outside its strip leaves the box empty with no error box, and the focus goes
    // back to the formula field.
    EXPECT_TRUE(picture()->isEmpty());
    EXPECT_EQ(m_boxes.requests().size(), 1) << "no failure shown";
    EXPECT_EQ(focused(), box(1));
}

TEST_F(MolecularLesson, AFailedReadIsShownKeepsWhatWasReadAndCountsNoSet)
{
    const struct
    {
        const char *what;
        const char *sql;
        bool nameShown;
    } cases[] = {
        {"table empty", "DELETE FROM \"分子の構造\";", false},
        {"polarity missing",
         "CREATE TABLE t AS SELECT * FROM \"分子の構造\"; DROP TABLE \"分子の構造\"; "
         "CREATE TABLE \"分子の構造\" AS SELECT * FROM t; DROP TABLE t; UPDATE \"分子の構造\" SET \"極性\" = NULL;",
         true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TestProgramFolder folder;
        runSql(folder.questionDbPath(), QString::fromUtf8(c.sql));
        folder.openDatabasesAsAtStartUp();
        ASSERT_NE(openLesson(3), nullptr);
        makeSet();
        // Two boxes are expected: the confirmation, then the error.
        ASSERT_EQ(m_boxes.requests().size(), 2);
        expectPlainErrorBox();
        // The name counts as shown when the label ends with kAskTail but is more than the bare
        // kQuestionTail.
        EXPECT_EQ(text("Aname").endsWith(kAskTail) && text("Aname") != kQuestionTail, c.nameShown);
        EXPECT_EQ(text("Q_No"), "0");
        for (const char *button : {"Cmd2", "Cmd3", "Cmd4"})
            EXPECT_FALSE(control(button)->isEnabled()) << button;
        // The fields were enabled before the read failed, and the failure does not turn them off
        // again.
        EXPECT_TRUE(box(1)->isEnabled()) << "what was reset stays reset";
        m_boxes.clear();
        discardWindows();
    }
}
