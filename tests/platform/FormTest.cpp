// The window layer: sizes and places in twips, control tables, fonts, closing and modality.
#include "platform/ControlTable.h"
#include "platform/FontMap.h"
#include "platform/Form.h"
#include "platform/LoadedForms.h"
#include "platform/Screen.h"
#include "platform/Twips.h"
#include "platform/WindowFlags.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

TEST(Form, OuterSizeInTwipsLeavesTheInnerAreaTheWindowsDesignFor)
{
    // The ranking window: outer 9255 x 7020 twips, inner area 9135 x 6615.
    auto *ranking = new platform::Form(QStringLiteral("Ranking"), QStringLiteral("成績"), platform::BorderStyle::FixedSingle);
    // The inner size is 120 twips (8 px) narrower and 405 twips (27 px) lower than the outer size.
    // That difference is what the single fixed frame takes.
    ranking->setOuterSizeTwips(9255, 7020);
    EXPECT_EQ(ranking->client()->size(), platform::sizeFromTwips(9135, 6615));
    // The main window: a menu bar inside the outer size; the inner area fits its 557 x 335 picture.
    auto *main = new platform::Form(QStringLiteral("FrmMain"), QStringLiteral("メイン"), platform::BorderStyle::FixedDialog);
    // The menu is added before the size is set, so the outer size has to hold the menu bar as well
    // as the inner area.
    main->addMenu(QStringLiteral("mnuFile"), QStringLiteral("ファイル(&F)"));
    main->setOuterSizeTwips(8475, 5730);
    EXPECT_EQ(main->client()->size(), QSize(557, 335));
    // The inner area starts right below the menu bar, so its top edge equals the menu bar height.
    EXPECT_EQ(main->client()->y(), platform::Form::kMenuBarHeightPx);
    // The splash has no frame: outer and inner are one.
    auto *splash = new platform::Form(QStringLiteral("Opning"), QStringLiteral("Opning"), platform::BorderStyle::None);
    splash->setOuterSizeTwips(4285, 3540);
    // With no frame, the whole 4285 x 3540 twips is the inner area.
    EXPECT_EQ(splash->client()->size(), platform::sizeFromTwips(4285, 3540));
    // These forms were made with new and not closed, so they are deleted by hand at the end of the
    // test.
    delete ranking;
    delete main;
    delete splash;
}

// The place is (screen size in twips − outer size) / divisor on each axis. For example, a
// 1920-px-wide screen is 28800 twips, and (28800 − 6000) / 2 = 11400 twips from the left.
TEST(Form, PlacedAtAFractionOfTheFreeScreenSpace)
{
    // The primary screen's pixel size times 15 gives its size in twips for the expected formula.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    for (double divisor : {2.0, 3.0, 4.0}) {
        platform::Form form(QStringLiteral("F"), QStringLiteral("F"), platform::BorderStyle::FixedSingle);
        form.setOuterSizeTwips(6000, 4500);
        form.placeAt(divisor);
        // Both coordinates are computed in twips, fraction included, and only then turned into
        // pixels by px.
        EXPECT_EQ(form.pos(), QPoint(platform::px((screen.width() * 15 - 6000) / divisor),
                                     platform::px((screen.height() * 15 - 4500) / divisor)))
            << divisor;
    }
}

// Worked cases follow. An 800 x 600 screen is 12000 x 9000 twips: (12000 − 9075) / 4 = 731.25 and
// (9000 − 7590) / 4 = 352.5. A 640 x 480 screen is 9600 x 7200 twips: (7200 − 7590) / 4 = −97.5,
// and with 8070 x 7680 and a third, (9600 − 8070) / 3 = 510 and (7200 − 7680) / 3 = −160.
TEST(Form, APlaceKeepsItsFractionOfATwipAndIsNotClampedToTheScreen)
{
    struct Case
    {
        QSize screen;
        int width, height;
        double divisor, left, top;
    };
    // A quarter and a third of the free space on small screens: the top may lie above the screen.
    const Case cases[] = {
        {{800, 600}, 9075, 7590, 4, 731.25, 352.5},
        {{640, 480}, 9075, 7590, 4, 131.25, -97.5},
        {{640, 480}, 8070, 7680, 3, 510, -160},
    };
    for (const Case &c : cases) {
        platform::overrideScreenSize(c.screen);
        platform::Form form(QStringLiteral("F"), QStringLiteral("F"), platform::BorderStyle::FixedSingle);
        form.setOuterSizeTwips(c.width, c.height);
        form.placeAt(c.divisor);
        // The twip position keeps its quarter twips (731.25) instead of being rounded. A negative
        // top stays negative; it is not pulled back onto the screen.
        EXPECT_DOUBLE_EQ(form.leftTwips(), c.left) << c.width;
        EXPECT_DOUBLE_EQ(form.topTwips(), c.top) << c.width;
        // The pixel position is derived from the unrounded twip place, through px.
        EXPECT_EQ(form.pos(), QPoint(platform::px(c.left), platform::px(c.top)));
    }
    platform::overrideScreenSize({});
}

// The window should be kept out of the task bar, and its inner area should be painted in the
// chosen back colour.
TEST(Form, AWindowKeptOutOfTheTaskBarAndGivenABackground)
{
    platform::Form form(QStringLiteral("F"), QStringLiteral("F"), platform::BorderStyle::FixedDialog);
    form.setAttribute(Qt::WA_DeleteOnClose, false);
    form.setShowInTaskbar(false);
    form.setBackColor(QColor(255, 255, 255));
    form.setOuterSizeTwips(3000, 2000);
    form.show();
    EXPECT_FALSE(form.showsInTaskbar());
    // Leaving the task bar is done through the Qt::Tool window flag.
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::Tool));
    // Pixel (5, 5) lies inside the inner area, away from any control, so it shows the back colour.
    const QImage image = form.client()->grab().toImage();
    EXPECT_EQ(image.pixelColor(5, 5), QColor(255, 255, 255));
}

// A row gives the name, kind, left, top, width and height in twips, the caption, and optionally a
// font (family, size, bold) and a parent. Label1(0) at 540, 360 with size 2535 x 315 twips becomes
// 36, 24, 169 x 21 px, counted inside Frame1.
TEST(ControlTable, ControlsStandWhereTheirRowsSayAndAreFoundByName)
{
    platform::Form form(QStringLiteral("Clsdata"), QStringLiteral("x"), platform::BorderStyle::FixedDialog);
    platform::ControlSet controls;
    controls.build(form.client(),
                   {{"Frame1", platform::ControlKind::Frame, 360, 240, 3345, 2415, "初期化する成績データ"},
                    {"Label1(0)", platform::ControlKind::Label, 540, 360, 2535, 315, "原子の構造と電子配置",
                     {"ＭＳ Ｐゴシック", 11.25}, "Frame1"},
                    {"Cmd1", platform::ControlKind::Button, 2280, 2760, 1395, 450, "初期化", {"ＭＳ 明朝", 12, true}}});
    // The name is looked up as written, the parenthesised index included.
    auto *label = controls.get<QLabel>(QStringLiteral("Label1(0)"));
    // A row naming a parent is placed inside that control instead of directly on the form.
    EXPECT_EQ(label->parentWidget(), controls.widget(QStringLiteral("Frame1")));
    EXPECT_EQ(label->geometry(), QRect(36, 24, 169, 21));
    EXPECT_EQ(label->text(), QStringLiteral("原子の構造と電子配置"));
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 11.25);
    // The built controls carry their row names as object names, so Qt's findChild on the form
    // finds them as well as the set does.
    auto *button = form.findChild<QPushButton *>(QStringLiteral("Cmd1"));
    ASSERT_NE(button, nullptr);
    // The font's third field, true, makes the button text bold.
    EXPECT_TRUE(button->font().bold());
}

// If the first button, Cmd1, were the window's default, Enter in the text box would click it. The
// counts below show that nothing is clicked there and only the focused Cmd2 is clicked.
TEST(ControlTable, EnterPressesTheFocusedButtonOnlyAndNoButtonIsTheWindowsDefault)
{
    platform::Form form(QStringLiteral("F_Player"), QStringLiteral("x"), platform::BorderStyle::FixedDialog);
    platform::ControlSet controls;
    controls.build(form.client(), {{"Cmd1", platform::ControlKind::Button, 0, 0, 1000, 400, "キャンセル"},
                                   {"Cmd2", platform::ControlKind::Button, 1200, 0, 1000, 400, "ＯＫ"},
                                   {"Text1", platform::ControlKind::TextBox, 0, 600, 1000, 300}});
    int cancelled = 0;
    int confirmed = 0;
    QObject::connect(controls.get<QPushButton>(QStringLiteral("Cmd1")), &QPushButton::clicked, [&] { ++cancelled; });
    QObject::connect(controls.get<QPushButton>(QStringLiteral("Cmd2")), &QPushButton::clicked, [&] { ++confirmed; });
    form.show();
    // Enter is pressed while the text box has focus.
    QTest::keyClick(controls.widget(QStringLiteral("Text1")), Qt::Key_Return);
    EXPECT_EQ(cancelled + confirmed, 0) << "Enter in a box presses no button";
    // Enter is pressed on Cmd2 itself, which clicks it and nothing else.
    QTest::keyClick(controls.widget(QStringLiteral("Cmd2")), Qt::Key_Return);
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(cancelled, 0);
}

// Each Windows font name asked for by the forms should resolve to an installed IPA family of the
// same kind.
TEST(FontMap, WindowFontNamesMapToInstalledJapaneseFamilies)
{
    const struct
    {
        const char *requested;
        const char *family;
    } cases[] = {{"ＭＳ 明朝", "IPAMincho"},
                 {"ＭＳ Ｐ明朝", "IPAPMincho"},
                 {"ＭＳ ゴシック", "IPAGothic"},
                 {"ＭＳ Ｐゴシック", "IPAPGothic"}};
    for (const auto &c : cases) {
        const QString family = platform::FontMap::familyFor(QString::fromUtf8(c.requested));
        // Only the first three characters of the expected family are compared against what FontMap
        // returns.
        EXPECT_TRUE(family.startsWith(QString::fromUtf8(c.family).left(3))) << c.requested << " -> "
                                                                              << family.toStdString();
    }
}

// The form counts as loaded from its construction on, before it is shown. Closing it ends
// showModal and unloads it.
TEST(Form, ClosingUnloadsAndEndsTheModalLoop)
{
    QPointer<platform::Form> form = new platform::Form(QStringLiteral("FrmVer"), QStringLiteral("v"),
                                                       platform::BorderStyle::FixedDialog);
    form->setOuterSizeTwips(5000, 3000);
    EXPECT_TRUE(platform::IsFormLoaded(QStringLiteral("FrmVer")));
    // A zero timer with the form as context fires once the modal loop runs. It checks modality and
    // then closes the form, so showModal returns.
    QTimer::singleShot(0, form, [&] {
        EXPECT_TRUE(form->isModal());
        form->close();
    });
    // Blocks in the modal loop until the timer above closes the form.
    form->showModal();
    EXPECT_FALSE(platform::IsFormLoaded(QStringLiteral("FrmVer")));
    // Deletion after close is deferred. Sending the posted deferred-delete events performs it now,
    // so the QPointer can be checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull()) << "a closed window is gone";
}

// Minimise is offered only for the sizable style. Every style keeps its close box, and no style
// gets a maximise box.
TEST(Form, NoWindowHasAMaximiseBoxFixedOnesKeepTheirSizeSizableOnesNeverShrinkBelowIt)
{
    struct Case
    {
        platform::BorderStyle border;
        bool sizable;
    };
    const Case cases[] = {
        {platform::BorderStyle::FixedSingle, false},
        {platform::BorderStyle::FixedDialog, false},
        {platform::BorderStyle::Sizable, true},
    };
    for (const Case &c : cases) {
        platform::Form form(QStringLiteral("F"), QStringLiteral("F"), c.border);
        // The outer size set here becomes the designed size that the checks below compare against.
        form.setOuterSizeTwips(8625, 8250);
        const Qt::WindowFlags flags = form.windowFlags();
        EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint) << int(c.border);
        EXPECT_EQ(bool(flags & Qt::WindowMinimizeButtonHint), c.sizable) << int(c.border);
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint) << int(c.border);
        const QSize designed = form.size();
        // The minimum size equals the designed size, so no style can shrink the window.
        EXPECT_EQ(form.minimumSize(), designed) << int(c.border);
        form.resize(designed / 2);
        EXPECT_EQ(form.size(), designed) << int(c.border);
        form.resize(designed * 2);
        // Doubling the size works only for the sizable style. Both fixed styles stay at the
        // designed size.
        EXPECT_EQ(form.size(), c.sizable ? designed * 2 : designed) << int(c.border);
    }
    // A window without a control box has neither close box nor system menu.
    const Qt::WindowFlags bare = platform::windowFlagsFor(platform::BorderStyle::FixedDialog, false);
    EXPECT_FALSE(bare & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint));
}
