// Loaded into the built program by the program-end tests (LD_PRELOAD), it ends the program as
// a user would, by the road that POLDENA_END_ROAD names, once the main window shows:
//
//   main-exit     "終了(&X)" of the main window's File menu
//   lesson-exit   the first lesson button, then "終了(&X)" of the lesson window's File menu
//   close-main    the main window's close box
//
// Without that variable it does nothing; the program itself is not changed by it.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace {

QWidget *shownWindow(const char *name)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String(name) && window->isVisible())
            return window;
    }
    return nullptr;
}

void chooseExit(QWidget *window)
{
    for (QAction *item : window->findChildren<QAction *>()) {
        if (item->text() == QStringLiteral("終了(&X)")) {
            item->trigger();
            return;
        }
    }
}

// One look at the screen; true once the road's last step is done.
bool takeNextStep(const QByteArray &road)
{
    if (road == "lesson-exit") {
        if (QWidget *lesson = shownWindow("FrmPro1")) {
            chooseExit(lesson);
            return true;
        }
        if (QWidget *main = shownWindow("FrmMain"))
            main->findChild<QAbstractButton *>(QStringLiteral("MainCmd(0)"))->click();
        return false;
    }
    QWidget *main = shownWindow("FrmMain");
    if (!main)
        return false;
    if (road == "main-exit")
        chooseExit(main);
    else
        main->close();
    return true;
}

void startDriving()
{
    const QByteArray road = qgetenv("POLDENA_END_ROAD");
    if (road.isEmpty())
        return;
    // The application has no event loop yet: the timer starts from the first event it handles.
    QMetaObject::invokeMethod(
        qApp,
        [road] {
            auto *timer = new QTimer(qApp);
            QObject::connect(timer, &QTimer::timeout, timer, [road, timer] {
                if (takeNextStep(road))
                    timer->stop();
            });
            timer->start(100);
        },
        Qt::QueuedConnection);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startDriving)
