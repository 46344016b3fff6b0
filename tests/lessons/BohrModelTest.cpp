// The Bohr model beside the atomic-structure answers: what each typed text shows, and the
// picture painted from it.
#include "BohrPicturePixels.h"

#include "lessons/BohrModel.h"
#include "lessons/BohrModelPicture.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// One row of the table below: the shell typed into, the text typed, whether that shell's circle
// should then show, and how many of its first slots should then hold an electron.
struct ShellCase
{
    lessons::Shell shell;
    const char *typed;
    bool circleShown;
    int electrons;
};

// Only the exact texts "0" to the shell's slot count count; everything else is an empty circle.
const ShellCase kShellCases[] = {
    {lessons::Shell::K, "0", false, 0},
    {lessons::Shell::K, "1", true, 1},
    {lessons::Shell::K, "2", true, 2},
    {lessons::Shell::K, "3", true, 0},
    {lessons::Shell::K, "02", true, 0},
    {lessons::Shell::K, "２", true, 0},   // full-width digit
    {lessons::Shell::K, " 2", true, 0},
    {lessons::Shell::K, "2 ", true, 0},
    {lessons::Shell::K, "+2", true, 0},
    {lessons::Shell::K, "", true, 0},
    {lessons::Shell::K, "00", true, 0},
    {lessons::Shell::L, "5", true, 5},
    {lessons::Shell::L, "8", true, 8},
    {lessons::Shell::L, "9", true, 0},
    {lessons::Shell::L, "10", true, 0},
    {lessons::Shell::L, "-1", true, 0},
    {lessons::Shell::M, "8", true, 8},
    {lessons::Shell::M, "89", true, 0},
    {lessons::Shell::M, "abc", true, 0},
    {lessons::Shell::N, "2", true, 2},
    {lessons::Shell::N, "3", true, 0},
    {lessons::Shell::N, "0", false, 0},
};

// Gives the shell's name for failure messages by indexing with the enum's value, so it relies on
// K, L, M and N being 0 to 3 in that order.
const char *shellName(lessons::Shell shell)
{
    static const char *names[] = {"K", "L", "M", "N"};
    return names[int(shell)];
}

// Electrons shown on all four shells.
int electronsShown(const lessons::BohrModel &model)
{
    // Counts over the whole slot table, so an electron left behind on any shell shows up, not only
    // one on the shell just changed.
    int shown = 0;
    for (int slot = 0; slot < lessons::kElectronSlotCount; ++slot)
        shown += model.isElectronShown(slot) ? 1 : 0;
    return shown;
}

} // namespace

TEST(BohrModel, EachShellShowsItsTypedCountInSlotOrderAndNothingElse)
{
    for (const ShellCase &c : kShellCases) {
        lessons::BohrModel model;
        // Each case starts from a fresh, cleared model, so no earlier case's circle or electrons
        // can leak into its expectations.
        model.clear();
        model.showShell(c.shell, QString::fromUtf8(c.typed));
        const std::string what = std::string(shellName(c.shell)) + " \"" + c.typed + '"';
        // Only the typed shell may show its circle, and only when the case says so: the K "0" and
        // N "0" rows expect it hidden, and every other text, even an invalid one, shows it.
        for (int shell = 0; shell < lessons::kShellCount; ++shell)
            EXPECT_EQ(model.isShellShown(lessons::Shell(shell)), lessons::Shell(shell) == c.shell && c.circleShown) << what;
        // The first k slots of the shell, in slot order, and no other slot of any shell.
        const lessons::ShellSlots range = lessons::slotsOf(c.shell);
        // For L "5", the slots range.first to range.first + 4 must show, and no other slot of any
        // of the four shells may.
        for (int slot = 0; slot < lessons::kElectronSlotCount; ++slot)
            EXPECT_EQ(model.isElectronShown(slot), slot >= range.first && slot < range.first + c.electrons)
                << what << " slot " << slot;
    }
}

TEST(BohrModel, EveryChangeRedrawsTheWholeShellAndLeavesTheOthers)
{
    lessons::BohrModel model;
    model.showShell(lessons::Shell::K, "2");
    model.showShell(lessons::Shell::M, "8");
    EXPECT_EQ(electronsShown(model), 10);
    model.showShell(lessons::Shell::M, "89"); // typed on: all eight go, the circle stays
    EXPECT_TRUE(model.isShellShown(lessons::Shell::M));
    // K's two electrons are left: 2 + 8 = 10 before, and the invalid "89" takes all eight of M's.
    EXPECT_EQ(electronsShown(model), 2);
    model.showShell(lessons::Shell::M, "3");
    // "0" hides M's circle, while K's circle and both K electrons stay as they were.
    model.showShell(lessons::Shell::M, "0");
    EXPECT_FALSE(model.isShellShown(lessons::Shell::M));
    EXPECT_TRUE(model.isShellShown(lessons::Shell::K));
    EXPECT_TRUE(model.isElectronShown(0) && model.isElectronShown(1));
    EXPECT_EQ(electronsShown(model), 2);
}

TEST(BohrModel, NucleusShowsTheTypedProtonsWithAHalfWidthPlusUntilCleared)
{
    lessons::BohrModel model;
    // A new model shows the full-width plus on its own.
    EXPECT_EQ(model.nucleusLabel(), QStringLiteral("＋"));
    // The typed text is put unchanged before a half-width "+", whether it is empty, holds no
    // digits or starts with a blank.
    const struct
    {
        const char *typed, *label;
    } cases[] = {{"6", "6+"}, {"", "+"}, {"abc", "abc+"}, {" 12", " 12+"}};
    for (const auto &c : cases) {
        model.showProtons(QString::fromUtf8(c.typed));
        EXPECT_EQ(model.nucleusLabel(), QString::fromUtf8(c.label)) << c.typed;
    }
    model.showShell(lessons::Shell::L, "4");
    // Clearing brings back the full-width plus, the same character as in the new model, and hides
    // the L shell shown just before along with its four electrons.
    model.clear();
    EXPECT_EQ(model.nucleusLabel(), QString(QChar(0xFF0B)));
    for (int shell = 0; shell < lessons::kShellCount; ++shell)
        EXPECT_FALSE(model.isShellShown(lessons::Shell(shell)));
    EXPECT_EQ(electronsShown(model), 0);
}

// The slot table puts each disc on its own shell's circle, at the places named in filling order.
TEST(BohrModelPicture, EachElectronSitsOnItsShellAtItsPlace)
{
    // The places in the order a shell's slots are filled; each one indexes `expected`, so Top
    // picks 90 degrees and LowerRight picks -45.
    enum Place { Top, Bottom, Left, Right, UpperLeft, LowerLeft, LowerRight, UpperRight };
    const Place order[] = {Top, Bottom, Left, Right, UpperLeft, LowerLeft, LowerRight, UpperRight};
    for (int shell = 0; shell < lessons::kShellCount; ++shell) {
        const QRectF circle = lessons::bohrShellCircle(lessons::Shell(shell));
        const lessons::ShellSlots range = lessons::slotsOf(lessons::Shell(shell));
        for (int i = 0; i < range.count; ++i) {
            const int slot = range.first + i;
            const QRectF disc = lessons::bohrElectronDisc(slot);
            const QPointF d = disc.center() - circle.center();
            // The disc's centre must lie on the shell's circle, to within half a disc width.
            EXPECT_NEAR(std::hypot(d.x(), d.y()), circle.width() / 2, disc.width() / 2) << "slot " << slot;
            const double angle = std::atan2(-d.y(), d.x()) * 180 / M_PI; // 0 right, 90 top
            const double expected[] = {90, -90, 180, 0, 135, -135, -45, 45};
            // The difference is folded into 0 to 180: a measured -179 against an expected 180
            // gives fmod(359, 360) = 359, then min(359, 1) = 1.
            double off = std::fmod(std::abs(angle - expected[order[i]]), 360.0);
            off = std::min(off, 360 - off);
            EXPECT_LT(off, 15) << "slot " << slot << " at " << angle << " degrees";
        }
    }
}

TEST(BohrModelPicture, CirclesAreTheLargestThatFitCentredInTheirBoxes)
{
    const struct
    {
        QRectF drawn;
        double left, top, width, height; // the box, in twips
    } cases[] = {
        {lessons::bohrNucleusCircle(), 1815, 2130, 855, 675},
        {lessons::bohrShellCircle(lessons::Shell::K), 1590, 1785, 1335, 1395},
        {lessons::bohrShellCircle(lessons::Shell::L), 1110, 1365, 2295, 2175},
        {lessons::bohrShellCircle(lessons::Shell::M), 720, 780, 3075, 3315},
        {lessons::bohrShellCircle(lessons::Shell::N), 330, 240, 3945, 4395},
    };
    for (const auto &c : cases) {
        // The expected centre is the box's centre in twips divided by 15: the nucleus box gives
        // (1815 + 427.5) / 15 = 149.5 and (2130 + 337.5) / 15 = 164.5.
        const QPointF centre((c.left + c.width / 2) / 15, (c.top + c.height / 2) / 15);
        EXPECT_NEAR(c.drawn.center().x(), centre.x(), 1e-9);
        EXPECT_NEAR(c.drawn.center().y(), centre.y(), 1e-9);
        // The diameter is the box's shorter side: for the nucleus, min(855, 675) / 15 = 45.
        EXPECT_DOUBLE_EQ(c.drawn.width(), std::min(c.width, c.height) / 15);
        EXPECT_DOUBLE_EQ(c.drawn.height(), c.drawn.width());
    }
}

namespace {

QImage painted(const lessons::BohrModel &model, double dpr)
{
    // The picture's logical size is its twips divided by 15; the image is allocated at dpr times
    // that size, so at dpr 2 each logical pixel covers four device pixels.
    const QSizeF size(lessons::kBohrPictureWidthTwips / 15.0, lessons::kBohrPictureHeightTwips / 15.0);
    QImage image((size * dpr).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(dpr);
    QPainter painter(&image);
    lessons::paintBohrModel(painter, size, model);
    painter.end();
    return image;
}

QColor at(const QImage &image, const QPointF &logical)
{
    const double dpr = image.devicePixelRatio();
    // A logical point is scaled by the image's ratio and truncated to a device pixel, matching how
    // the painter was scaled.
    return image.pixelColor(int(logical.x() * dpr), int(logical.y() * dpr));
}

} // namespace

TEST(BohrModelPicture, PaintsTheShownShellsAndElectronsOnBlackAtAnyPixelRatio)
{
    lessons::BohrModel model;
    model.showProtons("11");
    model.showShell(lessons::Shell::K, "2");
    model.showShell(lessons::Shell::L, "8");
    model.showShell(lessons::Shell::M, "1");
    for (double dpr : {1.0, 2.0}) {
        const QImage image = painted(model, dpr);
        // At dpr 2 the image must be exactly twice the 316 by 329 size in each direction.
        EXPECT_EQ(image.size(), QSize(int(316 * dpr), int(329 * dpr)));
        // A corner pixel away from every circle shows the black ground.
        EXPECT_EQ(at(image, {2, 2}), QColor(0, 0, 0)) << dpr;
        const QRectF nucleus = lessons::bohrNucleusCircle();
        // A point two thirds of the radius left of the nucleus's centre must show the nucleus's
        // red fill.
        EXPECT_EQ(at(image, nucleus.center() - QPointF(nucleus.width() / 3, 0)), QColor(192, 0, 0)) << dpr;
        // K 2, L 8 and the first M slot; a hidden disc leaves its shell's line or the ground.
        const std::array<bool, lessons::kElectronSlotCount> painted = electronsPainted(image);
        for (int slot = 0; slot < lessons::kElectronSlotCount; ++slot)
            EXPECT_EQ(painted[std::size_t(slot)], slot <= 10) << "slot " << slot << " at " << dpr;
        for (int shell = 0; shell < lessons::kShellCount; ++shell)
            EXPECT_EQ(shellPainted(image, lessons::Shell(shell)), shell != int(lessons::Shell::N)) << shell << " at " << dpr;
    }
}

// The typed protons with their "+" stand whole on the nucleus, in full-width digits too: no
// writing reaches the nucleus's rim, and the "+" shows right of the centre.
TEST(BohrModelPicture, TheNucleusLabelStandsWholeOnTheNucleus)
{
    const QRectF nucleus = lessons::bohrNucleusCircle();
    const double r = nucleus.width() / 2;
    // The cases are half-width digits, full-width digits (two and three of them), letters, and an
    // empty text that leaves only the "+".
    for (const char *typed : {"16", "１６", "１２０", "abc", ""}) {
        lessons::BohrModel model;
        model.showProtons(QString::fromUtf8(typed));
        for (double dpr : {1.0, 2.0}) {
            SCOPED_TRACE(std::string(typed) + " at " + std::to_string(dpr));
            const QImage image = painted(model, dpr);
            int rimWriting = 0;
            bool plusShown = false;
            // The nucleus's bounding square is swept in steps of half a logical pixel, so at dpr 2
            // every device pixel is looked at.
            for (double y = nucleus.top(); y < nucleus.bottom(); y += 0.5) {
                for (double x = nucleus.left(); x < nucleus.right(); x += 0.5) {
                    const QPointF p(x, y);
                    const double d = std::hypot(x - nucleus.center().x(), y - nucleus.center().y());
                    const bool dark = qGray(at(image, p).rgb()) < 40;
                    // A dark pixel between 1.5 and 3.5 logical pixels inside the rim counts as
                    // writing that reaches the rim.
                    if (dark && d > r - 3.5 && d < r - 1.5)
                        ++rimWriting;
                    // The "+" is taken as seen when a dark pixel lies inside that band and more
                    // than 2 logical pixels right of the centre.
                    plusShown = plusShown || (dark && d < r - 3.5 && x > nucleus.center().x() + 2);
                }
            }
            EXPECT_EQ(rimWriting, 0);
            EXPECT_TRUE(plusShown);
        }
    }
}
