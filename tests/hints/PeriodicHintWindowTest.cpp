// The periodic-table hint window: its size and place, the element places over their cells, the
// pop-up's three states, the term explanations code point for code point, and a fresh start
// after closing.
#include "hints/HintWindow.h"
#include "hints/HintWindows.h"
#include "hints/PeriodicClassPicture.h"
#include "periodictable/PeriodicElements.h"
#include "hints/PeriodicHintTexts.h"
#include "periodictable/PeriodicTableGrid.h"
#include "platform/ControlStyle.h"
#include "platform/LoadedForms.h"
#include "platform/MessageBox.h"
#include "platform/Screen.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The line break the pop-up texts use, carriage return then line feed.
const QString NL = QStringLiteral("\r\n");

// Decodes the UTF-8 literals, so Japanese expected strings compare equal to the window's QStrings.
QString T(const char *text)
{
    return QString::fromUtf8(text);
}

class PeriodicHintWindow : public ::testing::Test
{
protected:
    // The form is unloaded first and deferred deletions are flushed, so the window is really gone
    // before the next test. Clearing the screen-size override undoes what a test set.
    void TearDown() override
    {
        platform::unloadForm(QStringLiteral("FrmHint2"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::overrideScreenSize({});
    }

    hints::HintWindow *open()
    {
        // The form is shown through the hint-window entry point and then looked up by name. The
        // qobject_cast gives null if the loaded form is not a HintWindow.
        hints::showHintWindow(QStringLiteral("FrmHint2"));
        m_hint = qobject_cast<hints::HintWindow *>(platform::loadedForm(QStringLiteral("FrmHint2")));
        return m_hint;
    }
    QWidget *control(const QString &name) const { return m_hint->controls().widget(name); }
    // The pop-up is the label at index 0 of atm_hint; the element places use indices 1 to 20.
    QLabel *popUp() const { return m_hint->controls().get<QLabel>(QStringLiteral("atm_hint(0)")); }

    // The control a click at a point of the window's inner area reaches: the topmost one there.
    QWidget *controlAt(QPoint point) const { return m_hint->client()->childAt(point); }
    // A failed ASSERT here returns only from this helper, and the calling test goes on.
    void clickAt(QPoint point) const
    {
        QWidget *target = controlAt(point);
        ASSERT_NE(target, nullptr);
        // QTest wants the position in the target's own coordinates, so the inner-area point is
        // mapped into the child.
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(m_hint->client(), point));
    }
    // The middle of a cell of the picture, in the inner area.
    QPoint cellMiddle(int group, int period) const
    {
        // The grid is built the same way as in the picture test, so its cells are in Image1's
        // pixels. Adding Image1's top-left moves them into the inner area.
        const periodictable::PeriodicTableGrid grid{QSizeF(hints::kPeriodicClassPictureSize)};
        return control("Image1")->geometry().topLeft() + grid.cell(group, period).center();
    }
    QPoint cellOf(const char *symbol) const
    {
        // A symbol goes to its group and period, and from there to the middle of its cell.
        const periodictable::PeriodicElement *element = periodictable::findElement(QString::fromLatin1(symbol));
        return cellMiddle(element->group, element->period);
    }

    // Collects the message-box requests the window makes and gives back queued answers; tests read
    // requests() and queue replies with queueAnswer().
    platform::MessageBox::Recorder m_boxes;
    hints::HintWindow *m_hint = nullptr;
};

} // namespace

TEST_F(PeriodicHintWindow, OpensAtItsSizeAtAThirdOfTheFreeScreen)
{
    // The screen size in pixels, with the window's expected left and top in twips.
    struct Screen
    {
        QSize size;
        double left, top;
    };
    // At 15 twips per pixel, 800 pixels make 12000 twips, and (12000 − 9045) / 3 = 985. For the
    // height, (9000 − 6825) / 3 = 725. On 640 by 480 the same steps give 185 and 125.
    for (const Screen &screen : {Screen{{800, 600}, 985, 725}, Screen{{640, 480}, 185, 125}}) {
        platform::overrideScreenSize(screen.size);
        ASSERT_NE(open(), nullptr);
        EXPECT_EQ(m_hint->windowTitle(), "ヒント画面（元素の周期表）");
        EXPECT_EQ(m_hint->outerWidthTwips(), 9045);
        EXPECT_EQ(m_hint->outerHeightTwips(), 6825);
        EXPECT_DOUBLE_EQ(m_hint->leftTwips(), screen.left);
        EXPECT_DOUBLE_EQ(m_hint->topTwips(), screen.top);
        EXPECT_TRUE(m_hint->showsInTaskbar());
        m_hint->close();
    }
}

TEST_F(PeriodicHintWindow, EachElementsPlaceLiesOverItsCellAndThePopUpOverNone)
{
    ASSERT_NE(open(), nullptr);
    const char *symbols[] = {"H",  "He", "Li", "Be", "B",  "C",  "N",  "O",  "F",  "Ne",
                             "Na", "Mg", "Al", "Si", "P",  "S",  "Cl", "Ar", "K",  "Ca"};
    // The picture is grabbed once, in Image1's own pixel coordinates.
    const QImage picture = control("Image1")->grab().toImage();
    for (int index = 1; index <= 20; ++index) {
        const QPoint middle = cellOf(symbols[index - 1]);
        // The topmost widget at a cell's middle must be that element's place, so the places lie
        // above the picture.
        const QWidget *place = controlAt(middle);
        ASSERT_NE(place, nullptr);
        EXPECT_EQ(place->objectName(), QStringLiteral("atm_hint(%1)").arg(index)) << symbols[index - 1];
        // No place may overlap the pop-up, so the pop-up never covers a place.
        EXPECT_FALSE(place->geometry().intersects(popUp()->geometry())) << symbols[index - 1];
    }
    // The picture the places lie on is the one coloured by class: hydrogen's cell is cyan.
    const QPoint hydrogen = cellOf("H") - control("Image1")->pos() - QPoint(10, 10);
    EXPECT_EQ(picture.pixelColor(hydrogen), hints::classColour(periodictable::ElementClass::TypicalNonmetal));
}

TEST_F(PeriodicHintWindow, ThePopUpShowsAnElementIsEmptiedByItsOwnClickAndHiddenByThePicture)
{
    ASSERT_NE(open(), nullptr);
    EXPECT_FALSE(popUp()->isVisible());
    // Group 14 of period 1 is an empty place outside the legend's groups 4 to 8, so a click there
    // reaches the bare picture.
    const QPoint bareTable = cellMiddle(14, 1); // white ground beside the legend

    clickAt(bareTable);
    EXPECT_FALSE(popUp()->isVisible()) << "hidden stays hidden";

    // A place click shows the pop-up with the facts for that place's index, here 1.
    clickAt(cellOf("H"));
    EXPECT_TRUE(popUp()->isVisible());
    EXPECT_EQ(popUp()->text(), hints::elementFactsText(1));
    EXPECT_EQ(platform::backColor(popUp()), QColor(255, 255, 192));
    // A second element replaces the text; the whole text must equal calcium's, not hydrogen's
    // followed by calcium's.
    clickAt(cellOf("Ca"));
    EXPECT_EQ(popUp()->text(), hints::elementFactsText(20)) << "replaced, not appended";

    // The label under the table, the frame and term buttons leave the pop-up as it is.
    clickAt(control("Label1")->geometry().center());
    // This point lies inside the frame, clear of its buttons.
    clickAt(control("Frame1")->geometry().topLeft() + QPoint(8, 30));
    // The term button opens a message box, so its answer is queued before the click.
    m_boxes.queueAnswer(platform::MsgAnswer::Ok);
    QTest::mouseClick(control("Cmdhint(0)"), Qt::LeftButton);
    EXPECT_TRUE(popUp()->isVisible());
    EXPECT_EQ(popUp()->text(), hints::elementFactsText(20));

    // Clicking the pop-up itself leaves it shown but replaces its text with a single line break,
    // the same text elementFactsText(0) gives.
    clickAt(popUp()->geometry().center());
    EXPECT_TRUE(popUp()->isVisible());
    EXPECT_EQ(popUp()->text(), NL) << "shown empty";

    // A click on the bare picture hides the pop-up and empties it.
    clickAt(bareTable);
    EXPECT_FALSE(popUp()->isVisible());
    EXPECT_EQ(popUp()->text(), "");
}

TEST_F(PeriodicHintWindow, TheLongestElementTextFitsThePopUp)
{
    ASSERT_NE(open(), nullptr);
    const QFontMetrics metrics(popUp()->font());
    // contentsRect is the area the text may use, without the label's frame.
    const QRect inside = popUp()->contentsRect();
    for (int index = 1; index <= 20; ++index) {
        QStringList lines = hints::elementFactsText(index).split(NL);
        // Every text ends with a line break, so split leaves a final empty item. For hydrogen, the
        // 10 items become 9 drawn lines, the leading empty line among them.
        lines.removeLast(); // after the final line break
        // The lines stacked at the font's line spacing must fit the height.
        EXPECT_LE(int(lines.size()) * metrics.lineSpacing(), inside.height()) << index;
        for (const QString &line : lines)
            EXPECT_LE(metrics.horizontalAdvance(line), inside.width()) << index;
    }
}

TEST_F(PeriodicHintWindow, EachTermButtonExplainsItsTermCodePointForCodePoint)
{
    ASSERT_NE(open(), nullptr);
    const char *captions[] = {"原子半径", "第1ｲｵﾝ化ｴﾈﾙｷﾞｰ", "電子親和力", "金属と非金属元素", "両性元素", "希ガス",
                              "ハロゲン", "アルカリ金属", "アルカリ土類金属", "典型元素", "遷移元素"};
    for (int index = 0; index < 11; ++index) {
        auto *button = m_hint->controls().get<QPushButton>(QStringLiteral("Cmdhint(%1)").arg(index));
        EXPECT_EQ(button->text(), T(captions[index]));
        EXPECT_EQ(button->parentWidget(), control("Frame1"));
        // The recorder is cleared before each click, so requests()[0] belongs to this button.
        m_boxes.clear();
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_EQ(m_boxes.requests().size(), 1);
        const platform::MessageRequest &box = m_boxes.requests()[0];
        EXPECT_EQ(box.title, index == 1 ? T("第１ｲｵﾝ化ｴﾈﾙｷﾞｰについて") : T(captions[index]) + T("について"));
        EXPECT_EQ(box.icon, platform::MsgIcon::Information);
        EXPECT_EQ(box.buttons, platform::MsgButtons::Ok);
        // Every message begins with an empty line; only 両性元素 has an empty line inside and a
        // line break at its end.
        EXPECT_TRUE(box.text.startsWith(NL)) << index;
        // Only index 4's text ends with a line break and holds an empty line; this is checked for
        // all eleven.
        EXPECT_EQ(box.text.endsWith(NL), index == 4) << index;
        EXPECT_EQ(box.text.contains(NL + NL), index == 4) << index;
        // Full texts are given only for indices 0, 1, 4, 9 and 10. The other buttons are checked
        // only by the title, icon, buttons and line rules above.
        const std::pair<int, QString> full[] = {
            {0, NL + T("同族を下へいくほど大きく、同周期を") + NL + T("右へいくほど小さくなる。")},
            // ｲｵﾝ and ｴﾈﾙｷﾞｰ half-width, １ full-width, one ASCII space before が.
            {1, NL + T("同族を下へいくほど小さく、同周期を右へ") + NL + T("いくほど大きくなる。") + NL
                    + T("第１ｲｵﾝ化ｴﾈﾙｷﾞｰ が小さい元素ほど陽性が") + NL + T("強く、陽イオンになりやすい。")},
            {4, NL + T("単体が酸ともアルカリとも反応するものを両性") + NL + T("元素という。") + NL + NL
                    + T("例：Ａｌ・Ｚｎ・Ｓｎ・Ｐｂなど") + NL},
            // ，the full-width comma and ～ U+FF5E.
            {9, NL + T("１\uFF0C２及び１２\uFF5E１８族の元素群を典型元素という。") + NL
                    + T("価電子の数は族番号とともに変化し、同族元素は") + NL + T("性質が類似している。") + NL
                    + T("単体は密度は小さいものが多く、化合物は無色の") + NL + T("ものが多い。")},
            {10, NL + T("第４周期以降の３\uFF5E１１族の元素群を遷移元素という。") + NL
                     + T("最外殻電子の数は１\uFF5E２で、同一周期で互いの性質が") + NL
                     + T("類似している。１\uFF5E３価の陽イオンになる。") + NL
                     + T("単体は密度は大きいものが多く、化合物は有色の") + NL + T("ものが多い。")},
        };
        // Finds the full text for the current index, if one is listed; otherwise nothing more is
        // compared.
        for (const auto &[fullIndex, expected] : full) {
            if (fullIndex == index)
                EXPECT_EQ(box.text, expected) << index;
        }
    }
}

TEST_F(PeriodicHintWindow, ShowingItAgainKeepsThePopUpAndReopeningStartsHidden)
{
    ASSERT_NE(open(), nullptr);
    // Sodium is place 11, the index the pop-up text is checked against below.
    clickAt(cellOf("Na"));
    hints::HintWindow *first = m_hint;
    // Showing the hint again returns the same window object and keeps its pop-up as it was.
    EXPECT_EQ(open(), first);
    EXPECT_TRUE(popUp()->isVisible());
    EXPECT_EQ(popUp()->text(), hints::elementFactsText(11));

    // QPointer becomes null once the window object is destroyed, which is how the unload is seen.
    QPointer<hints::HintWindow> closing(first);
    QTest::mouseClick(control("Comd1"), Qt::LeftButton);
    // The close defers the deletion, so deferred deletions are flushed before the QPointer is
    // checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closing.isNull()) << "閉じる unloads the window";
    ASSERT_NE(open(), nullptr);
    // The reloaded window starts with the pop-up hidden and empty.
    EXPECT_FALSE(popUp()->isVisible());
    EXPECT_EQ(popUp()->text(), "");
}
