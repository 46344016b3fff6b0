#include "BohrPicturePixels.h"

#include "lessons/BohrModelPicture.h"

#include <QColor>

#include <cmath>

std::array<bool, lessons::kElectronSlotCount> electronsPainted(const QImage &image)
{
    std::array<bool, lessons::kElectronSlotCount> painted{};
    for (int slot = 0; slot < lessons::kElectronSlotCount; ++slot) {
        const QPointF c = lessons::bohrElectronDisc(slot).center() * image.devicePixelRatio();
        painted[std::size_t(slot)] = image.pixelColor(int(c.x()), int(c.y())) == QColor(0, 0, 255);
    }
    return painted;
}

bool shellPainted(const QImage &image, lessons::Shell shell)
{
    const QRectF circle = lessons::bohrShellCircle(shell);
    const double dpr = image.devicePixelRatio();
    const lessons::ShellSlots range = lessons::slotsOf(shell);
    int checked = 0;
    int found = 0;
    for (int step = 0; step < 360; ++step) {
        const double a = step * M_PI / 180;
        const QPointF onCircle = circle.center() + QPointF(std::cos(a), std::sin(a)) * circle.width() / 2;
        // The circle's line is looked for away from the places of its electrons.
        bool underElectron = false;
        for (int slot = range.first; slot < range.first + range.count; ++slot) {
            const QRectF disc = lessons::bohrElectronDisc(slot);
            const QPointF d = onCircle - disc.center();
            underElectron = underElectron || std::hypot(d.x(), d.y()) < disc.width() / 2 + 2;
        }
        if (underElectron)
            continue;
        ++checked;
        bool line = false;
        // Across the line's width, from just inside the circle's edge.
        for (double inward = 2.5; inward >= 0 && !line; inward -= 0.25) {
            const QPointF p = (onCircle - QPointF(std::cos(a), std::sin(a)) * inward) * dpr;
            const QColor c = image.pixelColor(int(p.x()), int(p.y()));
            line = c.red() > 60 && c.green() > 60 && c.blue() < 40; // yellow, faint where the line is shared by two pixels
        }
        found += line ? 1 : 0;
    }
    // A line one pixel wide is faint in places where it runs across pixels at a slant.
    return found > checked * 0.9;
}
