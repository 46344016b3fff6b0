/*
 * Opens hint windows through the same call the program uses and finds them again among the loaded
 * forms by name. SetUp fixes the screen at 800 × 600 pixels, and TearDown discards every window
 * before restoring the real screen size. Clicks go through QTest, so they reach the control under
 * the point as real mouse events would.
 */
#include "HintWindowFixture.h"

#include "hints/HintWindow.h"
#include "hints/HintWindows.h"
#include "platform/LoadedForms.h"
#include "platform/Screen.h"
#include "platform/Twips.h"
#include "support/Windows.h"

#include <QAbstractButton>
#include <QTest>

void HintWindowFixture::SetUp()
{
    platform::overrideScreenSize(QSize(800, 600));
}

void HintWindowFixture::TearDown()
{
    discardWindows();
    platform::overrideScreenSize({});
}

hints::HintWindow *HintWindowFixture::open(const QString &name)
{
    hints::showHintWindow(name);
    return loaded(name);
}

hints::HintWindow *HintWindowFixture::loaded(const QString &name)
{
    return qobject_cast<hints::HintWindow *>(platform::loadedForm(name));
}

void HintWindowFixture::close(hints::HintWindow *window)
{
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QWidget *HintWindowFixture::clickAt(hints::HintWindow *window, int xTwips, int yTwips)
{
    // Twips are divided into pixels of the client area and truncated, e.g. 6007 twips at 15 twips
    // per pixel becomes pixel 400.
    const QPoint point(int(xTwips / platform::kTwipsPerPixel), int(yTwips / platform::kTwipsPerPixel));
    QWidget *target = window->client()->childAt(point);
    if (target)
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window->client(), point));
    return target;
}

void HintWindowFixture::click(hints::HintWindow *window, const QString &buttonName)
{
    QTest::mouseClick(window->controls().get<QAbstractButton>(buttonName), Qt::LeftButton);
}
