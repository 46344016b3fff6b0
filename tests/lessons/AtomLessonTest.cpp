// The atomic-structure lesson driven as a learner would, on the program's own question file:
// one atom a set, ten typed numbers, marking, and the Bohr model that follows the typing.
#include "BohrPicturePixels.h"
#include "LessonWindowFixture.h"
#include "QuestionFileEditing.h"
#include "support/SqlFile.h"

#include "engine/Database.h"
#include "engine/EngineError.h"
#include "engine/FieldValue.h"
#include "lessons/BohrModelPicture.h"
#include "lessons/FrmPro1.h"
#include "platform/LoadedForms.h"
#include "platform/PaintedPicture.h"
#include "platform/ProgramInfo.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <array>
#include <map>
#include <set>
#include <cmath>

namespace {

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

// The sentence shown before any set, with no element name; after a set the element's name sits
// between its first part and 原子について.
const QString kSentence = QStringLiteral("で表される原子について、次の各数を求めよ。");

// The ten answer boxes; box(k) counts them from 1.
constexpr int kItems = 10;
using Answers = std::array<QString, kItems>;

class AtomLesson : public LessonWindowFixture
{
protected:
    // Lesson 0 is the atom window. A failed ASSERT returns only from this helper.
    void openAtoms()
    {
        startUp();
        ASSERT_NE(openLesson(0), nullptr);
    }

    // Gives null if the open window is not an FrmPro1.
    lessons::FrmPro1 *atomWindow() const { return qobject_cast<lessons::FrmPro1 *>(m_window); }

    // The k-th answer goes into box k, for k from 1 to 10.
    void typeAll(const Answers &answers)
    {
        for (int k = 1; k <= kItems; ++k)
            type(k, answers[std::size_t(k - 1)]);
    }

    // The ten right answers of the atom shown, read from its row of the question file.
    Answers rightAnswers() const
    {
        // The question file is opened afresh on each call. The row is found by the symbol in Atom
        // and the mass number in Atom1: for example "C" and "12" give [元素記号] = 'C' AND [質量数] = 12.
        auto db = engine::Database::open(m_folder.questionDbPath());
        engine::Recordset rows = db->openRecordset(QStringLiteral("原子の構造"), engine::RecordsetType::Dynaset);
        rows.setFilter(QStringLiteral("[元素記号] = '%1' AND [質量数] = %2").arg(text("Atom"), text("Atom1")));
        engine::Recordset row = rows.openRecordset();
        // Only the first row that matches is used.
        row.moveFirst();
        // Each field is read as a 16-bit whole number.
        const auto number = [&row](const char *field) { return engine::toInt16(row.field(QString::fromUtf8(field))); };
        const int z = number("原子番号"), a = number("質量数");
        // These checks also confirm that the window shows the row's atomic number and element
        // name.
        EXPECT_EQ(text("Atom2"), QString::number(z));
        EXPECT_EQ(text("Aname"), QStringLiteral("で表される") + engine::toText(row.field(QStringLiteral("元素")))
                                     + QStringLiteral("原子について、次の各数を求めよ。"));
        // The first five answers come from z and a: with z = 6 and a = 13 they are 6, 6, 7, 13, 6.
        // The shell counts and the valence follow from their fields.
        const int values[kItems] = {z, z, a - z, a, z, number("Ｋ殻"), number("Ｌ殻"), number("Ｍ殻"),
                                    number("Ｎ殻"), number("価電子")};
        Answers answers;
        for (int i = 0; i < kItems; ++i)
            answers[std::size_t(i)] = QString::number(values[i]);
        return answers;
    }

    // The text colour of every box, in box order, for comparing in one go.
    std::array<QColor, kItems> colours() const
    {
        std::array<QColor, kItems> colours;
        for (int k = 1; k <= kItems; ++k)
            colours[std::size_t(k - 1)] = textColour(box(k));
        return colours;
    }

    // Ten copies of one colour, to compare against colours().
    static std::array<QColor, kItems> all(const QColor &colour)
    {
        std::array<QColor, kItems> colours;
        colours.fill(colour);
        return colours;
    }

    // The Bohr model as painted in the window.
    QImage picture() const
    {
        auto *picture = m_window->findChild<platform::PaintedPicture *>(QStringLiteral("Picture1"));
        // The grab is cut to the picture's contents area, so pixel coordinates match the model's
        // own drawing coordinates, such as bohrNucleusCircle().
        return picture->grab().toImage().copy(picture->contentsArea());
    }
};

} // namespace

TEST_F(AtomLesson, OpensWithDisabledBoxesTheDesignSymbolAndTheBareNucleus)
{
    openAtoms();
    for (int k = 1; k <= kItems; ++k) {
        // Before the first set every box is disabled and holds "0".
        EXPECT_FALSE(box(k)->isEnabled()) << k;
        EXPECT_EQ(box(k)->text(), "0") << k;
        // Only the horizontal-centre bits of the alignment are compared.
        EXPECT_EQ(box(k)->alignment() & Qt::AlignHCenter, Qt::AlignHCenter) << k;
        // Check1 to Check10 stay hidden until marking.
        EXPECT_FALSE(control(QStringLiteral("Check%1").arg(k))->isVisible()) << k;
    }
    EXPECT_EQ(text("Atom"), "A");
    EXPECT_EQ(text("Atom1"), "0");
    EXPECT_EQ(text("Atom2"), "0");
    EXPECT_EQ(text("Aname"), kSentence);
    EXPECT_EQ(text("Label3"), "ボーアの原子模型");
    EXPECT_FALSE(control("Data1")->isVisible());
    EXPECT_FALSE(control("Cmd2")->isEnabled());
    EXPECT_FALSE(menuItem("mnuStadyNo(1)")->isEnabled());
    EXPECT_EQ(atomWindow()->bohrModel().nucleusLabel(), QStringLiteral("＋"));
    const QImage image = picture();
    EXPECT_EQ(image.pixelColor(3, 3), QColor(0, 0, 0));
    // A point 15 pixels left of the nucleus circle's centre must hold (192, 0, 0).
    EXPECT_EQ(image.pixelColor((lessons::bohrNucleusCircle().center() - QPointF(15, 0)).toPoint()), QColor(192, 0, 0));
    for (int shell = 0; shell < lessons::kShellCount; ++shell)
        EXPECT_FALSE(shellPainted(image, lessons::Shell(shell))) << shell;
    // A value-initialised array is all false: not one electron slot painted.
    EXPECT_EQ(electronsPainted(image), (std::array<bool, lessons::kElectronSlotCount>{}));
    // Opening the window must raise no message box.
    EXPECT_EQ(m_boxes.requests().size(), 0) << "the question file opened without a word";
}

// Two-letter symbols and the longest element names of the question file: the symbol shows whole
// and the sentence reads on after it on one line, inside the question panel.
TEST_F(AtomLesson, EveryAtomOfTheQuestionFileFitsTheQuestionPanel)
{
    openAtoms();
    const QLabel *symbol = label("Atom");
    const QLabel *sentence = label("Aname");
    // The panel is taken 3 pixels in from each side of Shape2.
    const QRect panel = control("Shape2")->geometry().adjusted(3, 3, -3, -3);
    EXPECT_TRUE(panel.contains(symbol->geometry()));
    EXPECT_TRUE(panel.contains(sentence->geometry()));
    auto db = engine::Database::open(m_folder.questionDbPath());
    engine::Recordset rows = db->openRecordset(QStringLiteral("原子の構造"), engine::RecordsetType::Dynaset);
    int count = 0;
    // Every row of the atom table is checked, whichever atoms a set might draw.
    for (rows.moveFirst(); !rows.eof(); rows.moveNext(), ++count) {
        const QString atom = engine::toText(rows.field(QStringLiteral("元素記号")));
        const QString text = QStringLiteral("で表される") + engine::toText(rows.field(QStringLiteral("元素")))
                             + QStringLiteral("原子について、次の各数を求めよ。");
        // Where the symbol's text ends when drawn from the label's left edge.
        const int symbolEnd = symbol->x() + symbol->fontMetrics().horizontalAdvance(atom);
        // right() + 1 is the first pixel past the label, so the symbol fits the label exactly or
        // with room to spare.
        EXPECT_LE(symbolEnd, symbol->geometry().right() + 1) << atom.toStdString();
        // The symbol must also end before the sentence label begins.
        EXPECT_LE(symbolEnd, sentence->x()) << atom.toStdString();
        // The sentence is built the same way rightAnswers expects Aname to read, and it must fit
        // the label's width.
        EXPECT_LE(sentence->fontMetrics().boundingRect(text).width(), sentence->width()) << text.toStdString();
    }
    // The question file's table holds 49 atoms.
    EXPECT_EQ(count, 49);
}

TEST_F(AtomLesson, ASetShowsOneAtomAndItsTenRightAnswersEarnTenPointsOnce)
{
    openAtoms();
    // makeSet() accepts the confirmation the window asks first, which lastBox() shows.
    makeSet();
    EXPECT_EQ(lastBox().title, "確認ウィンドウ"); // the frame's question first
    // Q_No counts the sets made.
    EXPECT_EQ(text("Q_No"), "1");
    EXPECT_EQ(text("KR"), "");
    for (int k = 1; k <= kItems; ++k) {
        EXPECT_TRUE(box(k)->isEnabled()) << k;
        EXPECT_EQ(box(k)->text(), "") << k;
    }
    EXPECT_EQ(focused(), box(1));
    EXPECT_TRUE(control("Cmd2")->isEnabled());
    EXPECT_TRUE(menuItem("mnuStadyNo(1)")->isEnabled());

    const Answers right = rightAnswers();
    typeAll(right);
    mark();
    // Ten right boxes turn green and earn one point each.
    EXPECT_EQ(colours(), all(kRightGreen));
    EXPECT_EQ(text("Scor"), "10");
    EXPECT_EQ(text("KR"), kAllRight);
    EXPECT_EQ(focused(), control("Cmd1"));

    // Marked again, the same right answers earn nothing more; a box changed to a wrong number
    // turns red but the set stays all right.
    mark();
    EXPECT_EQ(text("Scor"), "10");
    // Appending "1" to a right number makes it wrong, for example 13 becomes 131.
    type(4, right[3] + "1");
    mark();
    EXPECT_EQ(textColour(box(4)), kWrongRed);
    EXPECT_EQ(text("Scor"), "10");
    EXPECT_EQ(text("KR"), kAllRight);

    // A new set clears the marks and colours: its answers earn their points again.
    makeSet();
    // A new set makes every box black and empties the feedback line.
    EXPECT_EQ(colours(), all(kBlack));
    EXPECT_EQ(text("KR"), "");
    typeAll(rightAnswers());
    mark();
    // The second set's ten right answers add ten more to the first set's ten.
    EXPECT_EQ(text("Scor"), "20");
    EXPECT_EQ(text("Q_No"), "2");
}

TEST_F(AtomLesson, EachBoxIsReadAsANumberAndMarkingStopsAtOneThatHoldsNone)
{
    const struct
    {
        const char *what;
        // These lambdas capture nothing, so they convert to this plain function pointer.
        QString (*typed)(const QString &right); // what goes into Kai6 (1 or 2), from its right answer
        bool isNumber;
        QColor colour;
    } cases[] = {
        {"a fraction", [](const QString &r) { return r + ".5"; }, true, kWrongRed},
        {"a leading zero", [](const QString &r) { return "0" + r; }, true, kRightGreen},
        {"a blank in front", [](const QString &r) { return " " + r; }, true, kRightGreen},
        {"empty", [](const QString &) { return QString(); }, false, kBlack},
        {"blanks", [](const QString &) { return QStringLiteral("   "); }, false, kBlack},
        {"letters", [](const QString &) { return QStringLiteral("abc"); }, false, kBlack},
    };
    openAtoms();
    int score = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case is a new set, so points earned there add to the running score.
        makeSet();
        Answers answers = rightAnswers();
        answers[5] = c.typed(answers[5]);
        answers[8] += "9"; // Kai9 wrong: N holds at most 2
        typeAll(answers);
        m_boxes.clear();
        mark();
        if (c.isNumber) {
            // When box 6 holds a number, box 9 is always wrong: 9 points if box 6 is right, 8 if
            // not. When it holds no number, only boxes 1 to 5 are marked, all right, for 5. Over
            // the six cases the score runs 8, 17, 26, 31, 36, 41.
            score += c.colour == kRightGreen ? 9 : 8;
            EXPECT_EQ(m_boxes.requests().size(), 0);
            EXPECT_EQ(textColour(box(6)), c.colour);
            EXPECT_EQ(textColour(box(9)), kWrongRed);
            EXPECT_EQ(text("KR"), kFixIt);
            // When any box is wrong, focus goes back to box 1.
            EXPECT_EQ(focused(), box(1)) << "the first box, not the first wrong one";
        } else {
            score += 5;
            ASSERT_EQ(m_boxes.requests().size(), 1);
            EXPECT_EQ(lastBox().text, "数値以外が解答欄に入力されています");
            EXPECT_EQ(lastBox().title, "エラーメッセージ");
            EXPECT_EQ(lastBox().icon, MsgIcon::Exclamation);
            EXPECT_EQ(lastBox().buttons, MsgButtons::Ok);
            EXPECT_EQ(colours(), (std::array<QColor, kItems>{kRightGreen, kRightGreen, kRightGreen, kRightGreen,
                                                             kRightGreen, kBlack, kBlack, kBlack, kBlack, kBlack}))
                << "the boxes after it are not marked";
            EXPECT_EQ(text("KR"), "") << "the feedback line keeps its text";
            // Focus moves to box 6, the box that holds no number.
            EXPECT_EQ(focused(), box(6));
        }
        EXPECT_EQ(text("Scor"), QString::number(score));
    }
}

TEST_F(AtomLesson, NoAtTheQuestionLeavesAnswersColoursFeedbackAndPictureAsTheyWere)
{
    openAtoms();
    makeSet();
    const Answers right = rightAnswers();
    typeAll(right);
    // Box 1 holding "abc" stops the marking with a message. Retyping it afterwards, without
    // marking again, leaves the window in a state no fresh set would have.
    type(1, "abc");
    mark();
    type(1, right[0]);
    const QString atom = text("Atom"), qNo = text("Q_No"), kr = text("KR");
    const std::array<QColor, kItems> before = colours();
    const QImage image = picture();
    // Answering No to the confirmation must leave everything as it was, picture included.
    makeSet(MsgAnswer::No);
    for (int k = 1; k <= kItems; ++k)
        EXPECT_EQ(box(k)->text(), right[std::size_t(k - 1)]) << k;
    EXPECT_EQ(colours(), before);
    EXPECT_EQ(text("Atom"), atom);
    EXPECT_EQ(text("Q_No"), qNo);
    EXPECT_EQ(text("KR"), kr);
    // The picture is compared pixel for pixel.
    EXPECT_EQ(picture(), image);
}

TEST_F(AtomLesson, EnterGoesRoundTheTenBoxesAndABoxTakesAtMostThreeCharacters)
{
    openAtoms();
    makeSet();
    // Return in box k − 1 moves to box k, and from box 10 it wraps round to box 1. The focused box
    // turns yellow.
    for (int k = 2; k <= kItems + 1; ++k) {
        QTest::keyClick(focused(), Qt::Key_Return);
        QLineEdit *expected = box(k > kItems ? 1 : k);
        EXPECT_EQ(focused(), expected) << k;
        EXPECT_EQ(backColour(expected), kYellow) << k;
    }
    // Box 10 goes back to white once focus leaves it.
    EXPECT_EQ(backColour(box(kItems)), kWhite);
    type(5, "1234");
    // The fourth character is refused.
    EXPECT_EQ(box(5)->text(), "123");
}

TEST_F(AtomLesson, EverySetIsCountedMarkedOrNot)
{
    openAtoms();
    makeSet();
    makeSet();
    m_boxes.queueAnswer(MsgAnswer::Yes);
    // The menu item is triggered directly rather than through makeSet(), so its Yes answer is
    // queued by hand.
    menuItem("mnuStadyNo(0)")->trigger(); // the Study menu's item makes a set as the button does
    // Three sets, none of them marked: Q_No is 3 and the score stays 0.
    EXPECT_EQ(text("Q_No"), "3");
    EXPECT_EQ(text("Scor"), "0");
}

// What each typed text makes of the nucleus label and of its shell: only the exact texts "0" up to
// the shell's slot count give electrons; a new set puts back the bare nucleus.
TEST_F(AtomLesson, TheBohrModelFollowsWhatIsTypedAndANewSetBringsBackTheBareNucleus)
{
    const struct
    {
        // Boxes 6 to 9 are shells K to N, through Shell(box − 6).
        int box; // Kai6 .. Kai9
        const char *typed;
        bool circle;
        int electrons;
    } cases[] = {
        {6, "3", true, 0}, {7, "9", true, 0}, {7, "10", true, 0}, {6, "02", true, 0}, {6, "２", true, 0},
        {6, "0", false, 0}, {6, "", true, 0},   {8, "8", true, 8},  {8, "89", true, 0}, {6, "2", true, 2},
        {7, "5", true, 5},  {9, "1", true, 1},
    };
    openAtoms();
    makeSet();
    for (const auto &c : cases) {
        const lessons::Shell shell = lessons::Shell(c.box - 6);
        SCOPED_TRACE(std::string("Kai") + std::to_string(c.box) + " \"" + c.typed + '"');
        // Each case changes only its own box; the other shells keep what earlier cases typed.
        type(c.box, "1"); // something else first, so that the case's text is a change
        type(c.box, QString::fromUtf8(c.typed));
        const QImage image = picture();
        EXPECT_EQ(shellPainted(image, shell), c.circle);
        const std::array<bool, lessons::kElectronSlotCount> painted = electronsPainted(image);
        // Where this shell's electrons begin in the flat array of slots, and how many slots it
        // has.
        const lessons::ShellSlots range = lessons::slotsOf(shell);
        // Exactly the first `electrons` slots of the shell are painted. For "5" in box 7, the
        // first five of its slots are painted and the rest stay empty.
        for (int i = 0; i < range.count; ++i)
            EXPECT_EQ(painted[std::size_t(range.first + i)], i < c.electrons) << "slot " << range.first + i;
    }
    type(1, "abc");
    // The nucleus label is the typed text followed by an ASCII "+". The full-width ＋ appears only
    // on the bare model.
    EXPECT_EQ(atomWindow()->bohrModel().nucleusLabel(), "abc+");
    type(1, "");
    EXPECT_EQ(atomWindow()->bohrModel().nucleusLabel(), "+");
    type(1, "6");
    EXPECT_EQ(atomWindow()->bohrModel().nucleusLabel(), "6+");
    mark(); // marking leaves the picture as typed
    // Box 9 still holds "1" from the cases, so the N shell stays drawn after marking.
    EXPECT_TRUE(shellPainted(picture(), lessons::Shell::N));

    makeSet();
    // A new set clears every shell and electron and brings back the full-width label.
    EXPECT_EQ(atomWindow()->bohrModel().nucleusLabel(), QStringLiteral("＋"));
    const QImage image = picture();
    for (int shell = 0; shell < lessons::kShellCount; ++shell)
        EXPECT_FALSE(shellPainted(image, lessons::Shell(shell))) << shell;
    EXPECT_EQ(electronsPainted(image), (std::array<bool, lessons::kElectronSlotCount>{}));
}

// A new set paints the Bohr model again only when it had something to take away: a picture
// already bare stays as it was painted.
TEST_F(AtomLesson, ANewSetRepaintsTheBohrModelOnlyWhenItWasNotBare)
{
    const struct
    {
        const char *what;
        // The index of the box typed into; 0 means nothing is typed in this case.
        int box; // 0: nothing typed
        const char *typed;
        bool repainted;
    } cases[] = {
        {"nothing typed", 0, "", false},
        {"a number the picture does not draw", 2, "5", false},
        {"the protons", 1, "6", true},
        {"a shell's electrons", 7, "3", true},
    };
    openAtoms();
    makeSet();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.box != 0)
            type(c.box, QString::fromUtf8(c.typed));
        // Counts the paint events Picture1 receives while a new set is made.
        const int paints = paintsOfNewSet(QStringLiteral("Picture1"));
        EXPECT_EQ(paints > 0, c.repainted) << paints << " paint events";
        // After every set the model equals a default-constructed one.
        EXPECT_EQ(atomWindow()->bohrModel(), lessons::BohrModel()) << "bare";
    }
    const QImage image = picture();
    for (int shell = 0; shell < lessons::kShellCount; ++shell)
        EXPECT_FALSE(shellPainted(image, lessons::Shell(shell))) << shell;
    EXPECT_EQ(electronsPainted(image), (std::array<bool, lessons::kElectronSlotCount>{}));
}

TEST_F(AtomLesson, AFailedReadIsShownAndLeavesTheWindowUsable)
{
    const struct
    {
        const char *what;
        const char *sql;
        int errorNo;
        // Only the missing-table case raises a message while the window opens.
        int boxesAtOpening; // messages while the window opens
    } cases[] = {
        {"empty table", "DELETE FROM \"原子の構造\";", engine::ErrorNo::NoCurrentRecord, 0},
        {"no row of the drawn number", "UPDATE \"原子の構造\" SET \"問題No\" = \"問題No\" + 1000;",
         engine::ErrorNo::NoCurrentRecord, 0},
        // The missing table is named again when a set is asked for, not an unopened database.
        {"no table", "DROP TABLE \"原子の構造\";", engine::ErrorNo::TableNotFound, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own program folder, with its question file changed before the
        // databases are opened.
        TestProgramFolder folder;
        runSql(folder.questionDbPath(), QString::fromUtf8(c.sql));
        folder.openDatabasesAsAtStartUp();
        ASSERT_NE(openLesson(0), nullptr);
        ASSERT_EQ(m_boxes.requests().size(), c.boxesAtOpening);
        if (c.boxesAtOpening)
            EXPECT_EQ(lastBox().text, engine::EngineError::of(engine::ErrorNo::TableNotFound, "原子の構造").text());
        // Box 6 gets text and the picture a shell before the set, so the checks below can see both
        // reset even though the read fails.
        box(6)->setText("2");
        makeSet();
        // The read error appears under the program's title, with no icon and an OK button.
        EXPECT_EQ(lastBox().title, platform::programTitle());
        EXPECT_EQ(lastBox().icon, MsgIcon::None);
        EXPECT_EQ(lastBox().buttons, MsgButtons::Ok);
        // A missing table's message names the table; the no-current-record message does not.
        EXPECT_EQ(lastBox().text, c.errorNo == engine::ErrorNo::TableNotFound
                                      ? engine::EngineError::of(c.errorNo, "原子の構造").text()
                                      : engine::EngineError::of(c.errorNo).text());
        // A failed set is not counted, and Cmd2 stays disabled.
        EXPECT_EQ(text("Q_No"), "0");
        EXPECT_FALSE(control("Cmd2")->isEnabled());
        EXPECT_EQ(text("Atom"), "A");
        EXPECT_EQ(atomWindow()->bohrModel().nucleusLabel(), QStringLiteral("＋"));
        EXPECT_FALSE(atomWindow()->bohrModel().isShellShown(lessons::Shell::K));
        for (int k = 1; k <= kItems; ++k) {
            EXPECT_TRUE(box(k)->isEnabled()) << "what was reset stays reset";
            EXPECT_EQ(box(k)->text(), "");
        }
        // Typing after the failure still drives the model.
        type(6, "2"); // the window goes on
        EXPECT_TRUE(atomWindow()->bohrModel().isElectronShown(1));
        m_boxes.clear();
        // The window is discarded before the next case opens its own folder.
        discardWindows();
    }
}

// Symbols of one letter and of two: the sentence begins the same short way after the symbol as
// drawn, measured on the question panel's pixels.
TEST_F(AtomLesson, TheSentenceFollowsTheSymbolAsDrawnOneLetterOrTwo)
{
    openAtoms();
    // The panel is taken 4 pixels in from each side of Shape2.
    const QRect panel = control("Shape2")->geometry().adjusted(4, 4, -4, -4);
    const QLabel *sentence = label("Aname");
    std::map<QString, int> gapBySymbol; // in pixels, from the symbol's ink to the sentence's
    std::set<int> letters;
    for (int set = 0; set < 40; ++set) {
        makeSet();
        // The panel area is grabbed from Shape2's parent, so image coordinates are offset by the
        // panel's top-left.
        const QImage image = control("Shape2")->parentWidget()->grab(panel).toImage();
        int symbolRight = -1, sentenceLeft = image.width();
        for (int y = 0; y < image.height(); ++y) {
            // Only rows within the sentence label's height can count as sentence ink.
            const bool sentenceRow = y + panel.top() >= sentence->y() && y + panel.top() <= sentence->geometry().bottom();
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.red() > c.green() + 60 && c.red() < 220 && c.blue() < 100)
                    symbolRight = std::max(symbolRight, x); // the dark red symbol
                else if (sentenceRow && qGray(c.rgb()) < 100 && c.blue() < 100)
                    sentenceLeft = std::min(sentenceLeft, x); // the black sentence
            }
        }
        // At least one pixel of the symbol must have been found.
        ASSERT_GE(symbolRight, 0);
        EXPECT_TRUE(control("Shape2")->geometry().contains(sentence->geometry()));
        EXPECT_LE(sentence->fontMetrics().boundingRect(sentence->text()).width(), sentence->width());
        // Keyed by symbol, so an atom drawn twice keeps only its latest gap.
        gapBySymbol[text("Atom")] = sentenceLeft - symbolRight;
        // The symbol's length, 1 or 2, is recorded to prove both kinds were shown.
        letters.insert(int(text("Atom").size()));
    }
    ASSERT_EQ(letters, (std::set<int>{1, 2})) << "both kinds of symbol were shown";
    int least = 1000, most = 0;
    for (const auto &[symbol, gap] : gapBySymbol) {
        least = std::min(least, gap);
        most = std::max(most, gap);
        EXPECT_GE(gap, 3) << symbol.toStdString();
        EXPECT_LE(gap, 14) << symbol.toStdString();
    }
    // Every gap lies between 3 and 14 pixels, and all gaps are within 4 pixels of one another.
    EXPECT_LE(most - least, 4);
}
