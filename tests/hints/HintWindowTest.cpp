// What every hint window shares: the explanation box, and a window of fixed size placed at its
// fraction of the free screen space when it opens.
#include "common/AppState.h"
#include "hints/HintWindow.h"
#include "platform/MessageBox.h"
#include "platform/Screen.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const hints::HintWindowInfo kProbeInfo{"FrmHintProbe", "ヒント画面", platform::BorderStyle::FixedDialog, false,
                                QColor(255, 255, 255), 9075, 7590, 4};

class ProbeHint : public hints::HintWindow
{
public:
    // One OK button, placed in twips, which closeOn makes close the window when clicked.
    ProbeHint()
        : hints::HintWindow(kProbeInfo, {{"Command1", platform::ControlKind::Button, 7500, 6570, 1050, 390, "ＯＫ"}})
    {
        closeOn(QStringLiteral("Command1"));
    }
};

} // namespace

TEST(HintWindow, AnExplanationStartsWithAnEmptyLineKeepsEmptyLinesBetweenAndEndsWithALineBreak)
{
    common::appState().reset(); // no start-up has run: the line breaks are the program's own
    platform::MessageBox::Recorder boxes;
    // explain puts an empty line first, a blank line between parts and a line break at the end,
    // and opens an Information box with OK titled by the term plus について.
    hints::HintWindow::explain(QStringLiteral("電子対"), {QStringLiteral("一"), QStringLiteral("二")});
    ASSERT_EQ(boxes.requests().size(), 1);
    EXPECT_EQ(boxes.requests()[0].text, QStringLiteral("\r\n一\r\n\r\n二\r\n"));
    EXPECT_EQ(boxes.requests()[0].title, QStringLiteral("電子対について"));
    EXPECT_EQ(boxes.requests()[0].icon, platform::MsgIcon::Information);
    EXPECT_EQ(boxes.requests()[0].buttons, platform::MsgButtons::Ok);
    // Single spacing leaves out the blank line between parts, and Ending::None also leaves out the
    // final break.
    EXPECT_EQ(hints::HintWindow::explanationText({QStringLiteral("一"), QStringLiteral("二")}, hints::HintWindow::LineSpacing::Single),
              QStringLiteral("\r\n一\r\n二\r\n"));
    EXPECT_EQ(hints::HintWindow::explanationText({QStringLiteral("一"), QStringLiteral("二")}, hints::HintWindow::LineSpacing::Single,
                                          hints::HintWindow::Ending::None),
              QStringLiteral("\r\n一\r\n二"));
}

TEST(HintWindow, OpensAtItsSizeAndPlaceAndItsCloseButtonClosesIt)
{
    platform::overrideScreenSize(QSize(800, 600));
    auto *hint = new ProbeHint;
    hint->load();
    hint->show();
    // On 800 × 600 pixels, that is 12000 × 9000 twips, 731.25 = (12000 − 9075) / 4 and 352.5 =
    // (9000 − 7590) / 4: the probe stands a quarter of the way into the free space.
    EXPECT_DOUBLE_EQ(hint->leftTwips(), 731.25);
    EXPECT_DOUBLE_EQ(hint->topTwips(), 352.5);
    EXPECT_FALSE(hint->showsInTaskbar());
    EXPECT_FALSE(hint->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    QPointer<ProbeHint> alive(hint);
    QTest::mouseClick(hint->controls().get<QPushButton>(QStringLiteral("Command1")), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Closing deletes the window once deferred deletions run, which sets the QPointer to null.
    EXPECT_TRUE(alive.isNull()) << "closing unloads the window";
    // This test does not use the fixture, so it must undo the screen override itself.
    platform::overrideScreenSize({});
}

TEST(HintWindow, WithoutABackColourOfItsOwnShowsTheDesktopsWindowColour)
{
    // QColor() is an invalid colour, so this window has no back colour of its own.
    static const hints::HintWindowInfo plain{"FrmHintPlain", "ヒント画面", platform::BorderStyle::FixedSingle, true, QColor(),
                                      3000, 2000, 3};
    struct PlainHint : hints::HintWindow
    {
        PlainHint() : hints::HintWindow(plain, {}) {}
    } hint;
    // Without a colour of its own, the client area takes the window colour of the application's
    // palette.
    EXPECT_EQ(hint.client()->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Window));
}
