// The crystal-lattice hint: its grid at rest, and the five step buttons stepping through their
// texts and pictures, sharing the label and the picture boxes.
#include "HintWindowFixture.h"

#include "hints/HintWindow.h"
#include "hints/LatticeStrip.h"
#include "platform/PaintedPicture.h"
#include "platform/PictureStrip.h"
#include "platform/RunningText.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <vector>

namespace {

// One step of a button: the explanation it puts in H_label and the lattice strip cell its picture
// box then shows.
struct Step
{
    const char *text;
    int cell;
};

// pictureBox is the n of Pict1(n) the button draws in, caption is its text at rest, and
// restingCell is the cell that box shows at rest. Buttons with the same pictureBox share that box.
struct StepButton
{
    const char *name;
    int pictureBox;
    const char *caption;
    int restingCell;
    std::vector<Step> steps;
};

// Steps 2 and 3 of Cmd3(1) share this text and differ only in the picture; kHexagonalLayers does
// the same for Cmd3(2).
const char *const kFaceCentredLayers =
    "面心立方格子は、５個の粒子の層と４個の粒子の層からできており、それらが繰り返し重なっている。";
const char *const kHexagonalLayers =
    "六方最密構造は、７個の粒子の層と３個の粒子の層からできており、それらが繰り返し重なっている。";

// \u3000: the ideographic space.
const std::vector<StepButton> kStepButtons = {
    {"Cmd2(0)", 0, "２個", 0, {
        {"単位格子中の粒子数は、1/8個×４", 14},
        {"単位格子中の粒子数は、1/8個×４＋\u3000１個", 15},
        {"単位格子中の粒子数は、1/8個×４＋\u3000１個＋1/8個×４で合計２個分となる。理解できましたか。", 16},
    }},
    {"Cmd2(1)", 1, "４個", 4, {
        {"単位格子中の粒子数は、1/8個×４＋\u30001/2個", 18},
        {"単位格子中の粒子数は、1/8個×４＋\u30001/2個×３", 19},
        {"単位格子中の粒子数は、1/8個×４＋\u30001/2個×５", 20},
        {"単位格子中の粒子数は、1/8個×６＋\u30001/2個×６", 21},
        {"単位格子中の粒子数は、1/8個×８＋\u30001/2個×６で合計４個分となる。\u3000\u3000\u3000理解できましたか？", 22},
    }},
    {"Cmd3(0)", 0, "８個", 0, {
        {"結晶中の、ある粒子が囲まれる粒子数は、紫色の粒子に注目すると", 1},
        {"結晶中の、ある粒子が囲まれる粒子数は、紫色の粒子に注目すると下から４個", 2},
        {"結晶中の、ある粒子が囲まれる粒子数は、紫色の粒子に注目すると下から４個、上から４個で合計８個に囲まれていることになる。", 3},
    }},
    {"Cmd3(1)", 1, "１２個", 4, {
        {"面心立方格子は、５個の粒子の層と４個の粒子の層からできており、", 5},
        {kFaceCentredLayers, 6},
        {kFaceCentredLayers, 7},
        {"結晶中の、ある粒子が囲まれる粒子数は、紫色の粒子に注目すると同一層で周りから４個、上から４個さらに下から４個の粒子に囲まれ合計で１２個となる。", 8},
    }},
    {"Cmd3(2)", 2, "１２個", 9, {
        {"六方最密構造は、７個の粒子の層と３個の粒子の層からできており、", 10},
        {kHexagonalLayers, 11},
        {kHexagonalLayers, 12},
        {"結晶中の、ある粒子が囲まれる粒子数は、紫色の粒子に注目すると同一層で周りから６個、上から３個さらに下から３個の粒子に囲まれ合計で１２個となる。", 13},
    }},
};

class CrystalLatticeHint : public HintWindowFixture
{
protected:
    void SetUp() override
    {
        HintWindowFixture::SetUp();
        // Every test starts with FrmHint52 open and at rest; the ASSERT in SetUp ends the test if
        // it did not open.
        m_hint = open(QStringLiteral("FrmHint52"));
        ASSERT_NE(m_hint, nullptr);
    }

    void press(const char *button) { click(m_hint, QString::fromUtf8(button)); }
    QString caption(const char *button) const
    {
        return m_hint->controls().get<QPushButton>(QString::fromUtf8(button))->text();
    }
    QString explanation() const { return m_hint->controls().get<QLabel>(QStringLiteral("H_label"))->text(); }

    // The strip cell that picture box Pict1(box) shows; -1 for none.
    int shownCell(int box) const
    {
        auto *picture = m_hint->controls().get<platform::PaintedPicture>(QStringLiteral("Pict1(%1)").arg(box));
        const QImage shown = picture->pixmap().toImage();
        for (int cell = 0; cell < hints::kLatticeCellCount; ++cell) {
            if (shown == hints::latticeStrip().cell(cell, picture->contentsArea().size(), picture->devicePixelRatioF()).toImage())
                return cell;
        }
        return -1;
    }

    // At rest the label shows its placeholder text and boxes 0, 1 and 2 show cells 0, 4 and 9,
    // matching each box's restingCell. Every button also shows its own caption.
    void expectAtRest() const
    {
        EXPECT_EQ(explanation(), "説明文");
        EXPECT_EQ(shownCell(0), 0);
        EXPECT_EQ(shownCell(1), 4);
        EXPECT_EQ(shownCell(2), 9);
        for (const StepButton &button : kStepButtons)
            EXPECT_EQ(caption(button.name), QString::fromUtf8(button.caption)) << button.name;
    }

    hints::HintWindow *m_hint = nullptr;
};

} // namespace

TEST_F(CrystalLatticeHint, OpensAtAThirdOfTheFreeSpaceAtRest)
{
    EXPECT_EQ(m_hint->windowTitle(), "ヒント画面（結晶格子について）");
    EXPECT_EQ(m_hint->outerWidthTwips(), 6420);
    EXPECT_EQ(m_hint->outerHeightTwips(), 6390);
    // A third of the free space on a 12000-by-9000-twip screen: (12000 − 6420) / 3 = 1860 and
    // (9000 − 6390) / 3 = 870.
    EXPECT_DOUBLE_EQ(m_hint->leftTwips(), (12000 - 6420) / 3.0);
    EXPECT_DOUBLE_EQ(m_hint->topTwips(), (9000 - 6390) / 3.0);
    EXPECT_FALSE(m_hint->showsInTaskbar());
    EXPECT_FALSE(m_hint->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    expectAtRest();
    EXPECT_TRUE(m_hint->controls().get<QLabel>(QStringLiteral("H_label"))->wordWrap());
    // Label9 shows a count like the buttons do, but it is not a step button.
    EXPECT_EQ(m_hint->controls().get<QLabel>(QStringLiteral("Label9"))->text(), "６個") << "a plain label, no button";
}

TEST_F(CrystalLatticeHint, EachStepButtonShowsItsStepsThenRestsAndStartsAgain)
{
    for (const StepButton &button : kStepButtons) {
        SCOPED_TRACE(button.name);
        // Each press advances one step, and while any step shows, the button's caption is 次へ.
        for (std::size_t k = 0; k < button.steps.size(); ++k) {
            press(button.name);
            EXPECT_EQ(explanation(), QString::fromUtf8(button.steps[k].text)) << "step " << k + 1;
            EXPECT_EQ(shownCell(button.pictureBox), button.steps[k].cell) << "step " << k + 1;
            EXPECT_EQ(caption(button.name), "次へ");
        }
        // One press past the last step returns to rest, and the next press starts again at step 1.
        press(button.name);
        expectAtRest();
        press(button.name);
        EXPECT_EQ(explanation(), QString::fromUtf8(button.steps[0].text)) << "step 1 again";
        EXPECT_EQ(shownCell(button.pictureBox), button.steps[0].cell);
        // From step 1, steps.size() − 1 presses reach the last step and one more returns to rest,
        // so the next button starts with everything at rest.
        for (std::size_t k = 1; k <= button.steps.size(); ++k)
            press(button.name); // back to rest
    }
}

TEST_F(CrystalLatticeHint, ButtonsOfOneColumnShareItsPictureAndTheLabelAndKeepTheirOwnSteps)
{
    // Cmd3(0) then overwrites box 0 and the label with its step 1 (cell 1), but Cmd2(0) keeps its
    // caption and its own place.
    press("Cmd2(0)");
    press("Cmd3(0)");
    EXPECT_EQ(shownCell(0), 1);
    EXPECT_EQ(explanation(), "結晶中の、ある粒子が囲まれる粒子数は、紫色の粒子に注目すると");
    EXPECT_EQ(caption("Cmd2(0)"), "次へ");
    // Cmd2(0) resumes at its step 2, cell 15, rather than restarting.
    press("Cmd2(0)");
    EXPECT_EQ(shownCell(0), 15);
    EXPECT_EQ(explanation(), "単位格子中の粒子数は、1/8個×４＋\u3000１個");

    // The resting click of Cmd3(1) while Cmd2(1) is part-way.
    press("Cmd2(1)");
    press("Cmd2(1)");
    // Four steps, then the resting click. The rest resets the shared label and box 1 to cell 4,
    // but leaves Cmd2(1) at its step 2.
    for (int k = 0; k < 5; ++k)
        press("Cmd3(1)");
    EXPECT_EQ(explanation(), "説明文");
    EXPECT_EQ(shownCell(1), 4);
    EXPECT_EQ(caption("Cmd3(1)"), "１２個");
    EXPECT_EQ(caption("Cmd2(1)"), "次へ");
    press("Cmd2(1)");
    EXPECT_EQ(shownCell(1), 20) << "Cmd2(1) goes on with its step 3";
    EXPECT_EQ(shownCell(2), 9) << "Pict1(2) belongs to Cmd3(2) alone";
}

TEST_F(CrystalLatticeHint, OpenedAgainAfterClosingItStartsAtRest)
{
    press("Cmd2(0)");
    press("Cmd3(2)");
    press("Cmd3(2)");
    QPointer<hints::HintWindow> first(m_hint);
    // Comd1 closes the window. Deletion is deferred, so posted deletes are flushed before
    // checking.
    click(m_hint, QStringLiteral("Comd1"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull()) << "closing unloads the window";
    // A new window, so everything is at rest despite the earlier steps.
    m_hint = open(QStringLiteral("FrmHint52"));
    ASSERT_NE(m_hint, nullptr);
    expectAtRest();
}

TEST_F(CrystalLatticeHint, TheExplanationBreaksAtItsPaddingAndSentencesAndShowsWhole)
{
    const QLabel *label = m_hint->controls().get<QLabel>(QStringLiteral("H_label"));
    // The label lies wholly inside the client area.
    EXPECT_TRUE(m_hint->client()->rect().contains(label->geometry())) << "the box's border shows all round";
    const QFontMetrics metrics = label->fontMetrics();
    QStringList lastLines;
    for (const StepButton &button : kStepButtons) {
        // steps.size() + 1 presses per button cover every step and the resting text.
        for (std::size_t k = 0; k <= button.steps.size(); ++k) {
            press(button.name);
            const QStringList lines = platform::shownLines(label);
            const std::string shown = lines.join(QLatin1Char('|')).toStdString();
            // Every line shows, none over another.
            EXPECT_LE(platform::shownTextHeight(label), label->contentsRect().height()) << shown;
            EXPECT_GE(platform::shownTextHeight(label), int(lines.size()) * QFontInfo(label->font()).pixelSize()) << shown;
            for (int i = 0; i < lines.size(); ++i) {
                EXPECT_LE(metrics.horizontalAdvance(lines[i]), label->contentsRect().width()) << shown;
                // No line opens with 解, 個 or 、. A break never splits 理解, never parts a number from
                // 個 and never puts a comma at the start of a line.
                EXPECT_FALSE(lines[i].startsWith(QStringLiteral("解")) || lines[i].startsWith(QStringLiteral("個"))
                             || lines[i].startsWith(QStringLiteral("、")))
                    << shown;
            }
            // The last line of every state is collected, so it can be checked that each question
            // sentence ends up on a line of its own.
            lastLines.append(lines.last());
        }
    }
    EXPECT_TRUE(lastLines.contains(QStringLiteral("理解できましたか。")));
    EXPECT_TRUE(lastLines.contains(QStringLiteral("理解できましたか？")));
    press("Cmd2(0)");
    press("Cmd2(0)");
    // From rest, two presses show step 2. The line breaks at the ideographic space, and the space
    // itself appears on neither line.
    EXPECT_EQ(platform::shownLines(label), QStringList({QStringLiteral("単位格子中の粒子数は、1/8個×４＋"), QStringLiteral("１個")}));
    EXPECT_EQ(label->text(), "単位格子中の粒子数は、1/8個×４＋\u3000１個") << "the text itself stays as it is";
}
