// The crystal-table hint: its window, the explanation behind every heading and cell of the
// table, and the crystal-lattice window it opens.
#include "CrystalExplanations.h"
#include "HintWindowFixture.h"

#include "hints/CrystalTablePicture.h"
#include "hints/HintWindow.h"
#include "platform/ControlTable.h"
#include "platform/PaintedPicture.h"
#include "platform/Twips.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

namespace {

using platform::MsgButtons;
using platform::MsgIcon;

// Where each click region lies on the window (twips: left, top, width, height).
const QRect kRegions[36] = {
    {0, 0, 1515, 375}, {1500, 0, 1515, 375}, {3000, 0, 1515, 375}, {4500, 0, 3015, 375},
    {7500, 0, 1515, 375}, {0, 360, 1515, 735}, {0, 1080, 1515, 735}, {0, 1800, 1515, 375},
    {0, 2160, 1515, 1875}, {0, 4080, 375, 1755}, {360, 4080, 1155, 375}, {360, 4440, 1155, 375},
    {360, 4800, 1155, 375}, {360, 5160, 1155, 375}, {360, 5520, 1155, 375}, {1500, 360, 1515, 735},
    {3000, 360, 1515, 735}, {4500, 360, 3015, 735}, {7500, 360, 1515, 735}, {1500, 1080, 1515, 735},
    {3000, 1080, 1515, 735}, {4500, 1080, 1515, 735}, {6000, 1080, 1515, 735}, {7500, 1080, 1515, 735},
    {1500, 1800, 1515, 375}, {3000, 1800, 1515, 375}, {4500, 1800, 1515, 375}, {6000, 1800, 1515, 375},
    {7500, 1800, 1515, 375}, {1500, 2160, 1515, 1935}, {3000, 2160, 1515, 1935}, {4500, 2160, 1515, 1875},
    {6000, 2160, 1515, 1875}, {7500, 2160, 1515, 1935}, {1500, 5160, 1515, 375}, {7500, 5160, 1515, 375},
};

// Adds nothing to HintWindowFixture; it only gives the tests below their own suite name.
class CrystalTableHint : public HintWindowFixture
{
};

} // namespace

TEST_F(CrystalTableHint, OpensAtAThirdOfTheFreeSpaceWithTheTablePictureItsLineAndButtons)
{
    hints::HintWindow *hint = open(QStringLiteral("FrmHint5"));
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->windowTitle(), "ヒント画面（結晶の種類と性質）");
    EXPECT_EQ(hint->outerWidthTwips(), 9150);
    EXPECT_EQ(hint->outerHeightTwips(), 6885);
    // The fixture's 800 × 600 pixel screen is 12000 × 9000 twips, and the window stands a third of
    // the way into the free space: (12000 − 9150) / 3 = 950 twips from the left, (9000 − 6885) / 3
    // = 705 from the top.
    EXPECT_DOUBLE_EQ(hint->leftTwips(), (12000 - 9150) / 3.0);
    EXPECT_DOUBLE_EQ(hint->topTwips(), (9000 - 6885) / 3.0);
    EXPECT_TRUE(hint->showsInTaskbar());
    EXPECT_FALSE(hint->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    auto *image = hint->controls().get<platform::PaintedPicture>(QStringLiteral("Image1"));
    ASSERT_EQ(image->size(), QSize(601, 391));
    // The reference image is the table painted straight into an image of the control's 601 × 391
    // size, with antialiasing on, and it must match the control's grab pixel for pixel.
    QImage painted(image->size(), QImage::Format_RGB32);
    {
        // The painter lives in its own block so that it has finished painting before the image is
        // compared.
        QPainter painter(&painted);
        painter.setRenderHint(QPainter::Antialiasing);
        hints::paintCrystalTable(painter, QSizeF(image->size()));
    }
    // The grab is converted to RGB32 so that only the pixels are compared, not the image formats.
    EXPECT_EQ(image->grab().toImage().convertToFormat(QImage::Format_RGB32), painted);

    EXPECT_EQ(hint->controls().get<QLabel>(QStringLiteral("Label1"))->text(), "画面上をクリックすれば、簡単な説明を表示します。");
    EXPECT_EQ(hint->controls().get<QPushButton>(QStringLiteral("Command1"))->text(), "結晶格子");
    EXPECT_EQ(hint->controls().get<QPushButton>(QStringLiteral("Comd1"))->text(), "閉じる");
}

TEST_F(CrystalTableHint, EachRegionClickedAtItsCentreExplainsItsHeadingOrCell)
{
    hints::HintWindow *hint = open(QStringLiteral("FrmHint5"));
    ASSERT_NE(hint, nullptr);
    int clicked = 0;
    for (const ExpectedExplanation &expected : crystalExplanations()) {
        for (int region : expected.regions) {
            SCOPED_TRACE(region);
            const QRect place = kRegions[region];
            // The click lands at the middle of the region with halves truncated, e.g. region 3 at
            // {4500, 0, 3015, 375} is clicked at (6007, 187) twips.
            QWidget *target = clickAt(hint, place.left() + place.width() / 2, place.top() + place.height() / 2);
            ASSERT_NE(target, nullptr);
            // The control under the click must be the one named hintbtan with the region's index,
            // lying exactly over the region's rectangle in pixels.
            EXPECT_EQ(target->objectName(), platform::indexedName(QStringLiteral("hintbtan"), region));
            EXPECT_EQ(target->geometry(), platform::rectFromTwips(place.left(), place.top(), place.width(), place.height()));
            // Each click must add exactly one message box request, so after the nth click there
            // are n requests.
            ASSERT_EQ(m_boxes.requests().size(), ++clicked);
            const platform::MessageRequest &box = m_boxes.requests().constLast();
            EXPECT_EQ(box.title, QString::fromUtf8(expected.title));
            EXPECT_EQ(box.text, QString::fromUtf8(expected.text));
            EXPECT_EQ(box.icon, MsgIcon::Information);
            EXPECT_EQ(box.buttons, MsgButtons::Ok);
        }
    }
    // One click for each region listed by the explanations, 36 in all.
    EXPECT_EQ(clicked, 36);
}

TEST_F(CrystalTableHint, AClickOnAPropertyValueThatNoRegionCoversShowsNothing)
{
    hints::HintWindow *hint = open(QStringLiteral("FrmHint5"));
    ASSERT_NE(hint, nullptr);
    // 融点 of イオン結晶, 電気伝導性 of 共有結晶, 水溶性 of 金属結晶
    for (const QPoint twips : {QPoint(2250, 4260), QPoint(3750, 5340), QPoint(8250, 5700)}) {
        // These points lie on value cells between regions, e.g. (2250, 4260) falls below region
        // 29, which ends at 4095, and above region 34, which starts at 5160, so the click reaches
        // the picture and opens no box.
        QWidget *target = clickAt(hint, twips.x(), twips.y());
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(target->objectName(), "Image1");
    }
    EXPECT_TRUE(m_boxes.requests().isEmpty());
}

TEST_F(CrystalTableHint, TheLatticeButtonBringsTheOpenLatticeWindowBackWithItsStepsAndClosingLeavesItOpen)
{
    hints::HintWindow *hint = open(QStringLiteral("FrmHint5"));
    ASSERT_NE(hint, nullptr);
    click(hint, QStringLiteral("Command1"));
    // loaded gives back the form registered under that name, so the lattice window can be reached
    // without holding it from the opener.
    QPointer<hints::HintWindow> lattice = loaded(QStringLiteral("FrmHint52"));
    ASSERT_FALSE(lattice.isNull());
    EXPECT_TRUE(lattice->isVisible());
    EXPECT_FALSE(lattice->isModal());
    // Advancing a step and moving the window give it state that a fresh window would not have, so
    // the checks after the second click can tell reuse from reloading.
    click(lattice, QStringLiteral("Cmd2(0)"));
    lattice->move(40, 30);

    click(hint, QStringLiteral("Command1"));
    // The second click must bring back the same object, still at its moved place and still on the
    // step it reached.
    EXPECT_EQ(loaded(QStringLiteral("FrmHint52")), lattice.data());
    EXPECT_EQ(lattice->pos(), QPoint(40, 30));
    EXPECT_EQ(lattice->controls().get<QPushButton>(QStringLiteral("Cmd2(0)"))->text(), "次へ");
    EXPECT_EQ(lattice->controls().get<QLabel>(QStringLiteral("H_label"))->text(), "単位格子中の粒子数は、1/8個×４");

    click(hint, QStringLiteral("Comd1"));
    // Deferred deletions are run before asking whether FrmHint5 is still loaded.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(loaded(QStringLiteral("FrmHint5")), nullptr);
    // Closing the table hint must neither delete nor hide the lattice window it opened.
    EXPECT_FALSE(lattice.isNull());
    EXPECT_TRUE(lattice->isVisible());
}
