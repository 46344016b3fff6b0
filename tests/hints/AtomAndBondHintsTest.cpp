// The atomic-structure and covalent-bond hint windows opened by name: their size and place on
// small screens, their look, the covalent-bond explanations and their close buttons.
#include "hints/AtomStructurePicture.h"
#include "hints/CovalentBondPicture.h"
#include "hints/HintWindows.h"
#include "platform/Form.h"
#include "platform/LoadedForms.h"
#include "platform/MessageBox.h"
#include "platform/PaintedPicture.h"
#include "platform/Screen.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class AtomAndBondHints : public ::testing::Test
{
protected:
    // Puts the screen size back, unloads both hint windows and flushes deferred deletes, so each
    // test starts with neither window loaded.
    void TearDown() override
    {
        platform::overrideScreenSize({});
        for (const char *name : {"FrmHint1", "FrmHint4"})
            platform::unloadForm(QString::fromLatin1(name));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Opens the window through the by-name entry, then looks it up among the loaded forms. The
    // result is null if nothing is loaded under that name or it is not a platform::Form.
    static platform::Form *show(const char *name)
    {
        hints::showHintWindow(QString::fromLatin1(name));
        return qobject_cast<platform::Form *>(platform::loadedForm(QString::fromLatin1(name)));
    }

    platform::MessageBox::Recorder m_boxes;
};

} // namespace

TEST_F(AtomAndBondHints, OpenAtTheirFractionOfTheFreeScreenKeptExactAndNotClamped)
{
    // Each window sits at a fixed fraction of the screen left over by its outer size: FrmHint1 a
    // quarter, FrmHint4 a third. On 800×600 (12000×9000 twips) FrmHint1 gives (12000 − 9075) / 4 =
    // 731.25 and (9000 − 7590) / 4 = 352.5. On 640×480 the free height is 7200 − 7590 = −390, so
    // the top is −97.5 and stays negative.
    const struct
    {
        const char *name;
        QSize screen;
        double left, top; // twips
    } cases[] = {
        {"FrmHint1", {800, 600}, 731.25, 352.5},
        {"FrmHint1", {640, 480}, 131.25, -97.5},
        {"FrmHint4", {800, 600}, 1310, 440},
        {"FrmHint4", {640, 480}, 510, -160},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.name) + " on " + std::to_string(c.screen.width()));
        platform::overrideScreenSize(c.screen);
        platform::Form *hint = show(c.name);
        ASSERT_NE(hint, nullptr);
        // Exact comparison: the fractional twips are kept on the form, not rounded.
        EXPECT_DOUBLE_EQ(hint->leftTwips(), c.left);
        EXPECT_DOUBLE_EQ(hint->topTwips(), c.top);
        // Only the on-screen position is rounded, to the nearest pixel at 15 twips each. For
        // example 731.25 / 15 = 48.75 gives 49, and −97.5 / 15 = −6.5 gives −7, because
        // std::lround rounds halves away from zero.
        EXPECT_EQ(hint->pos(), QPoint(int(std::lround(c.left / 15)), int(std::lround(c.top / 15))))
            << "whole pixels only on the screen";
        // Unloaded so the next case places a freshly loaded window under its own screen size.
        platform::unloadForm(QString::fromLatin1(c.name));
    }
}

TEST_F(AtomAndBondHints, EachHasItsCaptionBorderTaskBarPresenceAndPictureAtItsSize)
{
    // The two windows differ in caption, taskbar presence, outer size, picture control and close
    // button, so each row names them all.
    const struct
    {
        const char *name, *caption;
        bool inTaskbar;
        int width, height; // outer, twips
        const char *picture;
        QSize pictureSize;
        const char *closeButton, *closeCaption;
    } cases[] = {
        {"FrmHint1", "ヒント画面（原子の構造）", false, 9075, 7590, "Picture", hints::kAtomStructurePictureSize, "Command1",
         "ＯＫ"},
        {"FrmHint4", "ヒント画面（共有結合の仕組み）", true, 8070, 7680, "Image1", hints::kCovalentBondPictureSize, "Comd1",
         "閉じる"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        platform::Form *hint = show(c.name);
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(hint->windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(hint->showsInTaskbar(), c.inTaskbar);
        EXPECT_EQ(hint->outerWidthTwips(), c.width);
        EXPECT_EQ(hint->outerHeightTwips(), c.height);
        // Neither a minimise nor a maximise button, and the window does not block the others.
        EXPECT_FALSE(hint->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_FALSE(hint->isModal());
        auto *picture = hint->findChild<platform::PaintedPicture *>(QString::fromLatin1(c.picture));
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->geometry(), QRect(QPoint(0, 0), c.pictureSize));
        const QImage shown = picture->grab().toImage();
        // A pixel near the picture's corner is white, like the client background checked next.
        EXPECT_EQ(shown.pixelColor(1, 1), QColor(Qt::white));
        EXPECT_EQ(hint->client()->palette().color(QPalette::Window), QColor(Qt::white));

        auto *close = hint->findChild<QPushButton *>(QString::fromLatin1(c.closeButton));
        ASSERT_NE(close, nullptr);
        EXPECT_EQ(close->text(), QString::fromUtf8(c.closeCaption));
        // Watches the form so that its deletion shows as a null pointer.
        QPointer<platform::Form> alive(hint);
        QTest::mouseClick(close, Qt::LeftButton);
        // The unload deletes the form later, so posted deletions are run before the check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(alive.isNull()) << "the close button unloads the window";
    }
    // The close box closes it as well; the next opening starts afresh.
    platform::Form *hint = show("FrmHint4");
    // Moved first, so that reopening at 1310 twips shows the old place is not remembered.
    hint->move(5, 5);
    hint->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(platform::loadedForm(QStringLiteral("FrmHint4")), nullptr);
    platform::overrideScreenSize({800, 600});
    // On 800×600 the fresh window is again at (12000 − 8070) / 3 = 1310 twips.
    EXPECT_DOUBLE_EQ(show("FrmHint4")->leftTwips(), 1310);
}

// The four explanations, written here code point by code point: "…" is U+2026, "　" U+3000.
TEST_F(AtomAndBondHints, EachTermButtonExplainsItsTermInAnInformationBox)
{
    // Each explanation begins and ends with a CRLF, and its lines are separated by a blank line of
    // two CRLFs.
    const QString nl = QStringLiteral("\r\n");
    const struct
    {
        const char *caption;
        QString title, text;
    } cases[] = {
        {"電子対", QStringLiteral("電子対について"),
         nl + QStringLiteral("共有電子対 \u2026 ２個の原子によって共有されている電子対") + nl + nl
             + QStringLiteral("非共有電子対 \u2026 共有されていない電子対") + nl},
        {"結合の種類", QStringLiteral("結合の種類について"),
         nl + QStringLiteral("単結合\u3000\u2026\u3000１組の共有電子対による結合") + nl + nl
             + QStringLiteral("二重結合 \u2026 ２組の共有電子対による結合") + nl + nl
             + QStringLiteral("三重結合 \u2026 ３組の共有電子対による結合") + nl},
        {"電気陰性度", QStringLiteral("電気陰性度について"),
         nl + QStringLiteral("原子が共有電子対を引きつける能力を示す数値") + nl + nl
             + QStringLiteral("\uFF28\u20262.1\u3000\uFF23\u20262.5\u3000\uFF2E\u20263.0\u3000\uFF2F\u20263.5") + nl + nl
             + QStringLiteral("\uFF26\u20264.0\u3000\uFF33\u20262.5\u3000\uFF23\uFF4C\u20263.0\u3000") + nl + nl
             + QStringLiteral("\uFF22\uFF52\u20262.8\u3000\uFF29\u20262.5") + nl},
        {"分子の極性", QStringLiteral("分子の極性について"),
         nl + QStringLiteral("結合している原子間の、電気陰性度の違いにより分子が") + nl + nl
             + QStringLiteral("部分的に\uFF0Bと\uFF0Dの電気を帯びること。") + nl + nl
             + QStringLiteral("無極性分子 \u2026 結合の極性が打ち消し合っている分子") + nl + nl
             + QStringLiteral("極性分子  \u2026  結合の極性が打ち消し合わず、全体で") + nl + nl
             + QStringLiteral("\u3000\u3000\u3000\u3000\u3000\u3000   \u3000極性を帯びている分子") + nl},
    };
    platform::Form *hint = show("FrmHint4");
    ASSERT_NE(hint, nullptr);
    // The term buttons are the control array Recther(0) to Recther(3), in the order of the cases.
    for (int index = 0; index < 4; ++index) {
        const auto &c = cases[index];
        auto *button = hint->findChild<QPushButton *>(QStringLiteral("Recther(%1)").arg(index));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QString::fromUtf8(c.caption));
        // Cleared for each click, so the count below covers only this click's boxes.
        m_boxes.clear();
        QTest::mouseClick(button, Qt::LeftButton);
        // Exactly one box per click; ASSERT stops the test before indexing an empty list.
        ASSERT_EQ(m_boxes.requests().size(), 1);
        EXPECT_EQ(m_boxes.requests()[0].text, c.text) << index;
        EXPECT_EQ(m_boxes.requests()[0].title, c.title);
        EXPECT_EQ(m_boxes.requests()[0].icon, platform::MsgIcon::Information);
        EXPECT_EQ(m_boxes.requests()[0].buttons, platform::MsgButtons::Ok);
    }
    EXPECT_EQ(platform::loadedForm(QStringLiteral("FrmHint4")), hint) << "the window stays open";
}
