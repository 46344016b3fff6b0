// The two hint pictures painted at their size: every text fits its place, and the main elements
// stand where the hints describe them, in their colours, at any device pixel ratio.
#include "hints/AtomStructurePicture.h"
#include "hints/CovalentBondPicture.h"

#include <QImage>
#include <QPainter>
#include <QSet>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Painter = std::function<void(QPainter &, const QSizeF &)>;

// One picture under test: a name for failure messages, its logical size, the function that paints
// it, and a reference to the vector its texts function returns rather than a copy.
struct Picture
{
    const char *name;
    QSize size;
    Painter paint;
    const std::vector<hints::PosterText> &texts;
};

std::vector<Picture> pictures()
{
    return {
        {"atom structure", hints::kAtomStructurePictureSize, hints::paintAtomStructurePicture, hints::atomStructurePictureTexts()},
        {"covalent bond", hints::kCovalentBondPictureSize, hints::paintCovalentBondPicture, hints::covalentBondPictureTexts()},
    };
}

// Magenta is laid down first so that any pixel the painter leaves untouched shows up; the image
// has size × dpr device pixels while the painter works in logical units.
QImage painted(const Picture &picture, double dpr)
{
    QImage image(picture.size * dpr, QImage::Format_RGB32);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    picture.paint(painter, QSizeF(picture.size));
    // The painter is ended before the image is returned so that all its drawing has been applied.
    painter.end();
    return image;
}

// Scales a logical point by the ratio and truncates, e.g. (10.7, 3) at ratio 1.5 reads device
// pixel (16, 4).
QColor at(const QImage &image, const QPointF &logical)
{
    const double dpr = image.devicePixelRatio();
    return image.pixelColor(int(logical.x() * dpr), int(logical.y() * dpr));
}

// How many pixels of the given colour lie in the box (logical pixels).
int pixelsOf(const QImage &image, const QRectF &box, const QColor &colour)
{
    const double dpr = image.devicePixelRatio();
    // The box is scaled to device pixels, widened to whole pixels by toAlignedRect and clipped to
    // the image, so a box reaching outside counts only the pixels that exist.
    const QRect device = QRectF(box.topLeft() * dpr, box.size() * dpr).toAlignedRect() & image.rect();
    int found = 0;
    for (int y = device.top(); y <= device.bottom(); ++y) {
        for (int x = device.left(); x <= device.right(); ++x)
            found += image.pixelColor(x, y) == colour ? 1 : 0;
    }
    return found;
}

// Finds a text by exact string; when none matches it records a failure and returns the first entry
// so the test can go on, which needs a non-empty list.
const hints::PosterText &textOf(const std::vector<hints::PosterText> &texts, const char *text)
{
    for (const hints::PosterText &row : texts) {
        if (qstrcmp(row.text, text) == 0)
            return row;
    }
    ADD_FAILURE() << "no text " << text;
    return texts.front();
}

} // namespace

TEST(HintPictures, EveryTextFitsItsPlaceInsideThePictureAndOverlapsNoOther)
{
    for (const Picture &picture : pictures()) {
        const QRectF whole(QPointF(0, 0), QSizeF(picture.size));
        for (std::size_t i = 0; i < picture.texts.size(); ++i) {
            const hints::PosterText &text = picture.texts[i];
            // posterInk is the area the text's glyphs cover: it must lie inside the text's box,
            // the box inside the picture, and no two inks may meet.
            const QRectF ink = hints::posterInk(text);
            EXPECT_TRUE(text.box.contains(ink)) << picture.name << ": " << text.text << " needs "
                                                << ink.width() << " x " << ink.height();
            EXPECT_TRUE(whole.contains(text.box)) << picture.name << ": " << text.text;
            // Starting at i + 1 checks each pair of texts once.
            for (std::size_t j = i + 1; j < picture.texts.size(); ++j) {
                EXPECT_FALSE(ink.intersects(hints::posterInk(picture.texts[j])))
                    << picture.name << ": " << text.text << " and " << picture.texts[j].text;
            }
        }
    }
}

TEST(HintPictures, PaintTheirWholeSizeOnWhiteSharpAtAnyPixelRatio)
{
    for (const Picture &picture : pictures()) {
        for (double dpr : {1.0, 1.5, 2.0}) {
            const QImage image = painted(picture, dpr);
            // No magenta anywhere means the painting covered the whole size.
            EXPECT_EQ(pixelsOf(image, QRectF(QPointF(0, 0), QSizeF(picture.size)), Qt::magenta), 0) << picture.name;
            // The last logical pixel is size − 1 along each side; its device pixel is found by the
            // same truncating scale as in at.
            const QSizeF last = QSizeF(picture.size) - QSizeF(1, 1);
            for (const QPointF &corner : {QPointF(0, 0), QPointF(last.width(), 0), QPointF(0, last.height()),
                                          QPointF(last.width(), last.height())})
                EXPECT_EQ(at(image, corner), QColor(Qt::white)) << picture.name << " at " << dpr;
            // Texts are drawn at the device's resolution, not enlarged: a heading's strokes
            // have pure pixels of its colour at every ratio.
            const hints::PosterText &heading = picture.texts.front();
            // Ink area grows with the square of the ratio, so the threshold does too: 40 pixels at
            // 1, 90 at 1.5, 160 at 2.
            EXPECT_GT(pixelsOf(image, hints::posterInk(heading), heading.colour), 40 * dpr * dpr) << picture.name << " " << dpr;
        }
    }
}

TEST(HintPictures, AtomStructureShowsTheModelAtomLeftWithItsLabelsRightAndTheRelationsBelow)
{
    // The atom structure picture, painted at ratio 2.
    const QImage image = painted(pictures()[0], 2);
    const QColor green(0, 128, 0);
    EXPECT_GT(pixelsOf(image, hints::posterInk(textOf(hints::atomStructurePictureTexts(), "原子の構造")), green), 100);
    EXPECT_GT(pixelsOf(image, hints::posterInk(textOf(hints::atomStructurePictureTexts(), "粒子数の関係")), green), 100);

    const QPointF atom = hints::atomCentre();
    // Three logical pixels inside the lower edge of the nucleus, where its grey shows.
    EXPECT_EQ(at(image, atom + QPointF(0, hints::atomNucleusRadius() - 3)), QColor(160, 160, 160)); // grey nucleus
    for (int i = 0; i < 2; ++i) {
        // Five pixels right of and five above each proton's centre lies on its red disc, while the
        // centre itself shows the white plus sign.
        EXPECT_EQ(at(image, hints::atomProtonCentre(i) + QPointF(5, -5)), QColor(220, 0, 0)) << "proton " << i;
        EXPECT_EQ(at(image, hints::atomProtonCentre(i)), QColor(Qt::white)) << "the plus of proton " << i;
        EXPECT_EQ(at(image, hints::atomNeutronCentre(i)), QColor(Qt::white)) << "neutron " << i;
        EXPECT_EQ(at(image, hints::atomElectronCentre(i)), QColor(0, 0, 255)) << "electron " << i;
    }
    // The first electron stands straight above the atom's centre and the second below it.
    EXPECT_LT(hints::atomElectronCentre(0).y(), atom.y());
    EXPECT_GT(hints::atomElectronCentre(1).y(), atom.y());
    EXPECT_NEAR(hints::atomElectronCentre(0).x(), atom.x(), 1e-9);

    // The labels stand right of the outer shell, the relations below the whole atom.
    const double outerRight = atom.x() + hints::atomShellRadius(2);
    for (const char *label : {"原子核", "陽子（正の電荷をもつ粒子）", "中性子（電気的に中性な粒子）", "電子殻", "K殻（２個）",
                              "L殻（８個）", "M殻（１８個）", "価電子"})
        EXPECT_GT(textOf(hints::atomStructurePictureTexts(), label).box.left(), outerRight) << label;
    for (const char *relation : {"粒子数の関係", "元素記号", "質量数", "原子番号", "質量数 ＝ 陽子の数 ＋ 中性子の数",
                                 "陽子の数 ＝ 原子番号 ＝ 電子の数"})
        EXPECT_GT(textOf(hints::atomStructurePictureTexts(), relation).box.top(), atom.y() + hints::atomShellRadius(2)) << relation;
    // Mass number at the symbol's upper left, atomic number at its lower left.
    const QRectF symbol = textOf(hints::atomStructurePictureTexts(), "元素記号").box;
    const QRectF mass = textOf(hints::atomStructurePictureTexts(), "質量数").box;
    const QRectF number = textOf(hints::atomStructurePictureTexts(), "原子番号").box;
    EXPECT_LT(mass.center().x(), symbol.left());
    EXPECT_LT(number.center().x(), symbol.left());
    EXPECT_LT(mass.center().y(), symbol.center().y());
    EXPECT_GT(number.center().y(), symbol.center().y());
    // One box height above the mass number's centre lies the light-blue circle.
    EXPECT_EQ(at(image, mass.center() + QPointF(0, -mass.height())), QColor(170, 220, 255)); // light-blue circle
}

TEST(HintPictures, CovalentBondTableAndExampleAgreeWithTheChemistry)
{
    const QImage image = painted(pictures()[1], 2);
    EXPECT_GT(pixelsOf(image, hints::posterInk(textOf(hints::covalentBondPictureTexts(), "共有結合")), QColor(0, 0, 128)), 100);

    // Valence electrons as dots; as many strokes as unpaired electrons, the number in the table.
    const int valence[] = {1, 4, 5, 6, 7};
    const char *unpaired[] = {"1", "4", "3", "2", "1"};
    QSet<QRgb> colours;
    for (int column = 0; column < hints::kBondTableElementCount; ++column) {
        EXPECT_EQ(hints::electronDots(column), valence[column]) << hints::bondTableSymbol(column);
        EXPECT_EQ(QString::number(hints::bondStrokes(column)), QString::fromLatin1(unpaired[column]))
            << hints::bondTableSymbol(column);
        const QPointF symbol = hints::electronDotSymbolCentre(column);
        // A 24-pixel square round each symbol's centre must hold over 30 pixels of that column's
        // colour.
        EXPECT_GT(pixelsOf(image, QRectF(symbol - QPointF(12, 12), QSizeF(24, 24)), hints::bondTableColour(column)), 30)
            << hints::bondTableSymbol(column);
        colours.insert(hints::bondTableColour(column).rgb());
    }
    // The colours are collected as RGB values in a set, so an equal count means no two columns
    // share a colour.
    EXPECT_EQ(colours.size(), hints::kBondTableElementCount); // each element in its own colour
    int row = 0;
    // Single-character texts lying strictly inside the table frame are read as the unpaired
    // counts, in the order of the texts list, which must therefore follow the columns.
    for (const hints::PosterText &text : hints::covalentBondPictureTexts()) {
        if (text.box.top() > hints::bondTableFrame().top() && text.box.bottom() < hints::bondTableFrame().bottom()
            && QString::fromUtf8(text.text).size() == 1)
            EXPECT_STREQ(text.text, unpaired[row++]);
    }
    EXPECT_EQ(row, hints::kBondTableElementCount);

    // HCN: four shared pairs in red frames under their red label, the lone pair of N in green.
    const QColor red(220, 0, 0), green(0, 140, 0);
    const QRectF sharedLabel = textOf(hints::covalentBondPictureTexts(), "共有電子対").box;
    const QRectF loneLabel = textOf(hints::covalentBondPictureTexts(), "非共有電子対").box;
    EXPECT_EQ(textOf(hints::covalentBondPictureTexts(), "共有電子対").colour, red);
    EXPECT_EQ(textOf(hints::covalentBondPictureTexts(), "非共有電子対").colour, green);
    // Each shared-pair frame lies below its label and right of the frame before it, so the four
    // run left to right.
    for (int pair = 0; pair < 4; ++pair) {
        const QRectF frame = hints::sharedPairFrame(pair);
        EXPECT_GT(frame.top(), sharedLabel.bottom()) << pair;
        // Widening the frame by one pixel on each side lets the red outline drawn on its edge be
        // counted.
        EXPECT_GT(pixelsOf(image, frame.adjusted(-1, -1, 1, 1), red), 40) << pair;
        if (pair > 0)
            EXPECT_GT(frame.left(), hints::sharedPairFrame(pair - 1).right()) << pair;
    }
    EXPECT_GT(hints::lonePairFrame().left(), hints::sharedPairFrame(3).right());
    EXPECT_GT(hints::lonePairFrame().top(), loneLabel.bottom());
    EXPECT_GT(pixelsOf(image, hints::lonePairFrame().adjusted(-1, -1, 1, 1), green), 40);
    EXPECT_EQ(textOf(hints::covalentBondPictureTexts(), "例：").colour, red);
    // Every count line must stand right of the lone-pair frame.
    for (const char *count : {"共有電子対の数：4", "非共有電子対の数：1", "価標の数：4", "単結合の数：1", "二重結合の数：0",
                              "三重結合の数：1"})
        EXPECT_GT(textOf(hints::covalentBondPictureTexts(), count).box.left(), hints::lonePairFrame().right()) << count;
}
