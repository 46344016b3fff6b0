// Control tables: a row carries the whole look of its control, indexed groups share one click
// handler, editable lists keep their items, and a name the window lacks fails at once.
#include "platform/ClickRegion.h"
#include "platform/ControlStyle.h"
#include "platform/ControlTable.h"
#include "platform/Form.h"
#include "platform/LineWidget.h"
#include "platform/MessageBox.h"
#include "platform/PaintedPicture.h"
#include "platform/PictureStrip.h"
#include "platform/ProgramInfo.h"
#include "platform/ShapeWidget.h"
#include "platform/Twips.h"

#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using platform::Align;
using platform::ControlKind;
using platform::ControlRow;
using platform::Look;

namespace {

// A shown window built from control rows, so each test can look its controls up by name through
// controls.
struct TableWindow
{
    platform::Form form{QStringLiteral("T"), QStringLiteral("T"), platform::BorderStyle::FixedSingle};
    platform::ControlSet controls;

    explicit TableWindow(const std::vector<ControlRow> &rows)
    {
        // The form is a member of this struct, so closing it must not delete it.
        form.setAttribute(Qt::WA_DeleteOnClose, false);
        // Room for every row the tests place; rows give position and size in twips, relative to
        // the client area.
        form.setClientSizeTwips(6000, 4500);
        controls.build(form.client(), rows);
        // Shown so that grabs, focus, activation and mouse clicks act on a visible window.
        form.show();
    }
};

} // namespace

TEST(ControlTable, ARowCarriesTheWholeLookOfItsControl)
{
    TableWindow window({
        {"Label1", ControlKind::Label, 150, 300, 1500, 375, "問 題", {"ＭＳ 明朝", 12, true}, nullptr,
         {.foreColor = QColor(0, 0, 128), .backColor = QColor(255, 255, 255), .align = Align::Center,
          .border = true, .wordWrap = false}},
        {"Label2", ControlKind::Label, 150, 900, 1500, 375, "透明", {}, nullptr, {.transparent = true}},
        {"Label3", ControlKind::Label, 150, 1500, 1500, 375, "枠", {}, nullptr,
         {.align = Align::CenterTop, .lineBorder = true}},
        {"Kai1", ControlKind::TextBox, 1800, 300, 900, 375, "0", {}, nullptr,
         {.align = Align::Right, .enabled = false, .maxLength = 3}},
        {"Hidden", ControlKind::Label, 1800, 900, 900, 375, "x", {}, nullptr, {.visible = false}},
        {"Shape1", ControlKind::Shape, 3000, 300, 1500, 900, "", {}, nullptr,
         {.shape = platform::ShapeWidget::Kind::RoundedRectangle, .fill = QColor(0, 128, 0),
          .outline = QColor(255, 0, 0), .outlineWidth = 2}},
        {"kai8", ControlKind::ComboBox, 3000, 1500, 1500, 375, "", {}, nullptr,
         {.editable = true, .items = {"極性分子", "無極性分子"}}},
    });
    auto *caption = window.controls.get<QLabel>(QStringLiteral("Label1"));
    // The row's twips go through the same conversion as rectFromTwips, so the geometry must match
    // it exactly.
    EXPECT_EQ(caption->geometry(), platform::rectFromTwips(150, 300, 1500, 375));
    EXPECT_EQ(platform::foreColor(caption), QColor(0, 0, 128));
    EXPECT_EQ(platform::backColor(caption), QColor(255, 255, 255));
    // A back colour on an opaque label turns on background filling; the transparent Label2 below
    // must leave it off and be translucent instead.
    EXPECT_TRUE(caption->autoFillBackground());
    EXPECT_EQ(caption->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
    // border gives a Panel frame, while lineBorder on Label3 gives a plain Box one pixel wide.
    EXPECT_EQ(caption->frameShape(), QFrame::Panel);
    EXPECT_FALSE(caption->wordWrap());
    EXPECT_TRUE(caption->font().bold());

    EXPECT_FALSE(window.controls.widget(QStringLiteral("Label2"))->autoFillBackground());
    EXPECT_TRUE(window.controls.widget(QStringLiteral("Label2"))->testAttribute(Qt::WA_TranslucentBackground));

    auto *boxed = window.controls.get<QLabel>(QStringLiteral("Label3"));
    EXPECT_EQ(boxed->frameShape(), QFrame::Box);
    EXPECT_EQ(boxed->frameShadow(), QFrame::Plain);
    EXPECT_EQ(boxed->lineWidth(), 1);
    EXPECT_EQ(boxed->alignment(), Qt::AlignHCenter | Qt::AlignTop);

    auto *box = window.controls.get<QLineEdit>(QStringLiteral("Kai1"));
    EXPECT_FALSE(box->isEnabled());
    EXPECT_EQ(box->maxLength(), 3);
    // Only the horizontal part is checked, so whatever vertical alignment the box has does not
    // matter here.
    EXPECT_EQ(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_FALSE(window.controls.widget(QStringLiteral("Hidden"))->isVisible());

    auto *shape = window.controls.get<platform::ShapeWidget>(QStringLiteral("Shape1"));
    EXPECT_EQ(shape->kind(), platform::ShapeWidget::Kind::RoundedRectangle);
    EXPECT_EQ(shape->fill(), QColor(0, 128, 0));
    EXPECT_EQ(shape->borderColor(), QColor(255, 0, 0));
    EXPECT_EQ(shape->borderWidth(), 2);
    const QImage shapeImage = shape->grab().toImage();
    // The centre pixel shows the fill is painted, not only stored.
    EXPECT_EQ(shapeImage.pixelColor(shapeImage.rect().center()), QColor(0, 128, 0));

    auto *combo = window.controls.get<QComboBox>(QStringLiteral("kai8"));
    EXPECT_TRUE(combo->isEditable());
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(1), QStringLiteral("無極性分子"));
    EXPECT_EQ(combo->currentText(), QString()) << "an editable list opens empty";
}

TEST(ControlTable, EnterInAnEditableListKeepsItsItemsAsLoaded)
{
    TableWindow window({{"kai9", ControlKind::ComboBox, 0, 0, 2000, 375, "", {}, nullptr,
                         {.editable = true, .items = {"直線形", "折れ線形"}}}});
    auto *combo = window.controls.get<QComboBox>(QStringLiteral("kai9"));
    combo->setFocus();
    // Text set directly, as an input method hands it over, instead of typed key by key.
    combo->lineEdit()->setText(QStringLiteral("正四面体形")); // as an input method gives it
    QTest::keyClick(combo, Qt::Key_Return);
    // Still two items: Return must not add the typed text as a new item.
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->currentText(), QStringLiteral("正四面体形")) << "the typed text stays in the box";
}

// An editable list completes nothing: the first letters of an item, typed by keys or handed over
// by an input method, stay as they were typed.
TEST(ControlTable, AnEditableListKeepsWhatIsTypedWithoutCompletingAnItem)
{
    TableWindow window({{"kai_Combo(0)", ControlKind::ComboBox, 0, 0, 2000, 375, "", {}, nullptr,
                         {.editable = true, .items = {"Si", "サ・シ", "Ｂｅ", "Ｂ"}}}});
    auto *combo = window.controls.get<QComboBox>(QStringLiteral("kai_Combo(0)"));
    window.form.activateWindow();
    // The window must be active, or the key events below would not reach the focused line edit.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window.form));
    combo->setFocus(); // the learner types into the box
    ASSERT_TRUE(combo->lineEdit()->hasFocus());
    for (const char *typed : {"S", "サ", "Ｂ"}) {
        SCOPED_TRACE(typed);
        const QString text = QString::fromUtf8(typed);
        combo->lineEdit()->clear();
        // ASCII text is typed as key clicks; other text can't come from keys here, so it arrives
        // as an input-method commit.
        if (text.at(0).unicode() < 128) {
            QTest::keyClicks(combo->lineEdit(), text);
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(text);
            QCoreApplication::sendEvent(combo->lineEdit(), &commit);
        }
        EXPECT_EQ(combo->currentText(), text);
        // Completion would select the rest of a matching item after the cursor, so an empty
        // selection shows none was added.
        EXPECT_EQ(combo->lineEdit()->selectedText(), QString()) << "nothing completed after the cursor";
    }
}

TEST(ControlTable, AGroupSharesOneClickHandlerThatReceivesTheIndex)
{
    // Indices need not be contiguous or start at 0: the hintbtan group holds 2 and 7.
    TableWindow window({
        {"Recther(0)", ControlKind::Button, 0, 0, 1500, 375, "電子対"},
        {"Recther(1)", ControlKind::Button, 1500, 0, 1500, 375, "結合の種類"},
        {"hintbtan(2)", ControlKind::ClickRegion, 0, 600, 900, 600},
        {"hintbtan(7)", ControlKind::ClickRegion, 900, 600, 900, 600},
        {"Image1(3)", ControlKind::Image, 0, 1500, 900, 600},
    });
    std::vector<int> clicked;
    window.controls.onGroupClick(QStringLiteral("Recther"), &window.form, [&](int i) { clicked.push_back(i); });
    window.controls.onGroupClick(QStringLiteral("hintbtan"), &window.form, [&](int i) { clicked.push_back(i); });
    window.controls.onGroupClick(QStringLiteral("Image1"), &window.form, [&](int i) { clicked.push_back(i); });
    for (const char *name : {"Recther(1)", "Recther(0)", "hintbtan(7)", "hintbtan(2)", "Image1(3)"})
        QTest::mouseClick(window.controls.widget(QString::fromUtf8(name)), Qt::LeftButton);
    // Each handler got the index from the clicked control's name, in click order, not in build
    // order.
    EXPECT_EQ(clicked, (std::vector<int>{1, 0, 7, 2, 3}));

    int first = -1;
    // The group comes back ordered by index, and first receives the lowest one, 2.
    const std::vector<QWidget *> regions = window.controls.group(QStringLiteral("hintbtan"), &first);
    EXPECT_EQ(first, 2);
    ASSERT_EQ(regions.size(), 2u);
    EXPECT_EQ(regions[1]->objectName(), QStringLiteral("hintbtan(7)"));
}

TEST(ControlTable, RowsMadeFromDataKeepTheNamesTheyWereGiven)
{
    // Each name is a temporary text; the row holds its own copy.
    std::vector<ControlRow> rows;
    // indexedName gives atm_hint(1) to atm_hint(3), placed side by side 300 twips apart.
    for (int index = 1; index <= 3; ++index)
        rows.push_back({platform::indexedName(QStringLiteral("atm_hint"), index), ControlKind::ClickRegion,
                        index * 300, 0, 300, 300});
    TableWindow window(rows);
    int first = -1;
    const std::vector<QWidget *> places = window.controls.group(QStringLiteral("atm_hint"), &first);
    EXPECT_EQ(first, 1);
    ASSERT_EQ(places.size(), 3u);
    EXPECT_EQ(places[2]->objectName(), QStringLiteral("atm_hint(3)"));
}

TEST(ControlTable, AClickRegionWithABackColourKeepsItsOwnBackground)
{
    TableWindow window({
        {"Back", ControlKind::Shape, 0, 0, 3000, 1500, "", {}, nullptr, {.fill = QColor(0, 0, 255)}},
        {"atm_hint(0)", ControlKind::ClickRegion, 300, 300, 1500, 600, "", {}, nullptr,
         {.backColor = QColor(255, 255, 192)}},
        {"Region", ControlKind::ClickRegion, 1800, 300, 900, 600},
    });
    const QImage image = window.form.client()->grab().toImage();
    // px turns twips into pixels; (900, 600) lies inside atm_hint(0), which spans 300 to 1800
    // across and 300 to 900 down.
    EXPECT_EQ(image.pixelColor(platform::px(900), platform::px(600)), QColor(255, 255, 192)) << "the pop-up";
    // (2200, 600) lies in Region, which has no back colour, so the blue shape behind shows
    // through.
    EXPECT_EQ(image.pixelColor(platform::px(2200), platform::px(600)), QColor(0, 0, 255)) << "a plain region";
}

TEST(ControlTable, APictureInTheRowIsPaintedAtItsBoxsSize)
{
    // Green ground, a red pixel in the bottom right corner of the size the painter is given.
    const auto paint = [](QPainter &painter, const QSizeF &size) {
        painter.fillRect(QRectF(QPointF(0, 0), size), QColor(0, 128, 0));
        painter.fillRect(QRectF(size.width() - 1, size.height() - 1, 1, 1), QColor(255, 0, 0));
    };
    TableWindow window({
        {"Image1(0)", ControlKind::Image, 150, 150, 8565, 3615, "", {}, nullptr, {.picture = paint}},
        {"Picture1", ControlKind::PictureBox, 150, 3900, 1500, 600, "", {}, nullptr, {.picture = paint}},
    });
    const QImage image = window.controls.widget(QStringLiteral("Image1(0)"))->grab().toImage();
    // 8565 x 3615 twips become 571 x 241 pixels, at 15 twips per pixel.
    EXPECT_EQ(image.size(), QSize(571, 241));
    // The red corner at the last pixel shows the painter was given the box's full size.
    EXPECT_EQ(image.pixelColor(570, 240), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(569, 239), QColor(0, 128, 0));
    auto *box = window.controls.get<platform::PaintedPicture>(QStringLiteral("Picture1"));
    const QImage boxed = box->grab().toImage();
    // The corner of the area inside the border, so the picture is painted within the border, not
    // under it.
    const QPoint corner = box->contentsArea().bottomRight();
    EXPECT_EQ(boxed.pixelColor(corner), QColor(255, 0, 0)) << "inside the border";
}

TEST(ControlTable, ANameTheWindowLacksOrAControlOfAnotherKindFailsAtOnceNamingIt)
{
    TableWindow window({{"Kai1", ControlKind::TextBox, 0, 0, 900, 375}});
    try {
        // Kia1 differs by one letter from the built Kai1; the failure must be thrown at once and
        // name what was asked.
        window.controls.widget(QStringLiteral("Kia1"));
        FAIL() << "no failure";
    } catch (const platform::MissingControl &failure) {
        EXPECT_NE(std::string(failure.what()).find("Kia1"), std::string::npos);
    }
    // A control that exists but is not of the asked type fails the same way.
    EXPECT_THROW(window.controls.get<QPushButton>(QStringLiteral("Kai1")), platform::MissingControl);
    // A group with no member by that name fails too, rather than coming back empty.
    EXPECT_THROW(window.controls.group(QStringLiteral("ans")), platform::MissingControl);
}

TEST(PictureStrip, HandsOutEachCellAtTheSizeItsBoxAsks)
{
    // Cell n of a 3 x 2 strip is painted in a grey of its own.
    const platform::PictureStrip strip(3, 2, [](QPainter &painter, int cell) {
        painter.fillRect(QRectF(0, 0, 100, 100), QColor(cell * 40, cell * 40, cell * 40));
        painter.fillRect(QRectF(0, 0, 10, 10), Qt::red); // a mark in each cell's top left corner
    });
    EXPECT_EQ(strip.cellCount(), 6);
    for (int cell = 0; cell < 6; ++cell) {
        // A 50 x 40 cell at device pixel ratio 2 is drawn as 100 x 80 pixels.
        const QImage image = strip.cell(cell, QSize(50, 40), 2.0).toImage();
        EXPECT_EQ(image.size(), QSize(100, 80)) << "drawn for the device pixel ratio";
        EXPECT_EQ(image.pixelColor(60, 50), QColor(cell * 40, cell * 40, cell * 40)) << cell;
        // The 10-pixel mark of a 100-pixel cell scales to 10 x 8 here, so (2, 2) falls inside it
        // and (12, 12) outside.
        EXPECT_EQ(image.pixelColor(2, 2), QColor(Qt::red)) << "stretched from the cell's own corner";
        EXPECT_EQ(image.pixelColor(12, 12), QColor(cell * 40, cell * 40, cell * 40)) << "the mark scales with it";
    }
    // An index outside 0 to 5 gives a null pixmap rather than a cell.
    EXPECT_TRUE(strip.cell(6, QSize(50, 50)).isNull());
    EXPECT_TRUE(strip.cell(-1, QSize(50, 50)).isNull());
    const QImage whole = strip.whole();
    EXPECT_EQ(whole.size(), QSize(300, 200));
    // Cells run 3 across in 100-pixel squares, so (250, 150) is column 2, row 1, which is cell 1 *
    // 3 + 2 = 5, grey 5 * 40 = 200.
    EXPECT_EQ(whole.pixelColor(250, 150), QColor(200, 200, 200)) << "cell 5 at column 2, row 1";
}

TEST(LineWidget, AOnePixelLineStaysOnePixelWide)
{
    TableWindow window({{"Line1", ControlKind::Line, 150, 300, 3000, 300}});
    const QImage image = window.form.client()->grab().toImage();
    int dark = 0;
    // Scans one pixel column from row 0 to 39 across the line, which lies 300 twips, or 20 pixels,
    // down.
    for (int y = 0; y < 40; ++y)
        dark += qGray(image.pixel(100, y)) < 128 ? 1 : 0;
    EXPECT_EQ(dark, 1);
    // Pixel row 20 is 300 / 15; a blurred line would leave two grey rows instead of one black one.
    EXPECT_EQ(qGray(image.pixel(100, 20)), 0) << "the line lies on its pixel row, not blurred over two";
}

TEST(ControlTable, AGroupHandlerThatFailsIsReportedInThePlainErrorBox)
{
    // Records the message boxes the program asks for instead of showing them.
    platform::MessageBox::Recorder boxes;
    TableWindow window({{"ans(0)", ControlKind::Button, 0, 0, 900, 375, "x"}});
    int clicks = 0;
    window.controls.onGroupClick(QStringLiteral("ans"), &window.form, [&](int index) {
        ++clicks;
        std::vector<int> none;
        // at() on an empty vector throws std::out_of_range, so every click makes the handler fail.
        none.at(std::size_t(index) + 3); // an index outside a vector
    });
    QTest::mouseClick(window.controls.widget(QStringLiteral("ans(0)")), Qt::LeftButton);
    QTest::mouseClick(window.controls.widget(QStringLiteral("ans(0)")), Qt::LeftButton);
    EXPECT_EQ(clicks, 2) << "the window goes on taking clicks";
    // One box for each failed click, each with the program's title, no icon and the standard
    // opening text.
    ASSERT_EQ(boxes.requests().size(), 2);
    EXPECT_EQ(boxes.requests()[0].title, platform::programTitle());
    EXPECT_EQ(boxes.requests()[0].icon, platform::MsgIcon::None);
    EXPECT_TRUE(boxes.requests()[0].text.startsWith(QStringLiteral("処理を続けられませんでした。")));
}
