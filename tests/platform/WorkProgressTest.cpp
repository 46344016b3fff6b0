// The progress window opens at the size it keeps: whatever it comes to say (how far the work is,
// that it waits for a file, a new stage), it neither grows nor shrinks while it is up, and its
// text shows whole.
#include "engine/LockWait.h"
#include "platform/WorkProgress.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Notes the progress window's size at the moment it is shown.
class SizeAtShow : public QObject
{
public:
    QWidget *window = nullptr;
    QSize size;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (event->type() == QEvent::Show && widget && widget->objectName() == QLatin1String("WorkProgress")) {
            window = widget;
            size = widget->size();
        }
        return false;
    }
};

TEST(WorkProgressWindow, OpensAtTheSizeItKeepsWhateverItSays)
{
    platform::WorkProgress::setDelayForTesting(0);
    const struct
    {
        const char *what;
        QString unit;
        bool cancellable;
    } cases[] = {
        {"counted, with キャンセル", QStringLiteral("件"), true},
        {"counted", QStringLiteral("件"), false},
        {"not counted", QString(), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        SizeAtShow shown;
        qApp->installEventFilter(&shown);
        {
            platform::WorkProgress progress(QStringLiteral("成績を読み込んでいます。"), c.unit, c.cancellable);
            progress.setTotal(40000);
            progress.report(1);
            ASSERT_NE(shown.window, nullptr);
            ASSERT_TRUE(shown.size.isValid());
            auto *text = shown.window->findChild<QLabel *>(QStringLiteral("WorkText"));
            // Each step is repeated until the window says it: the window is brought up to date
            // only every so often.
            using Shows = std::function<bool(const QString &)>;
            const auto says = [](const QString &part) -> Shows { return [part](const QString &shown) { return shown.contains(part); }; };
            // Work without a count says no more than what is done, once any wait is over.
            const auto counted = [&](const QString &part) -> Shows {
                if (!c.unit.isEmpty())
                    return says(part);
                return [](const QString &shown) { return !shown.contains(QStringLiteral("待っています")); };
            };
            const struct
            {
                std::function<void()> step;
                Shows shows;
            } steps[] = {
                {[&] { progress.report(39999); }, counted(QStringLiteral("39999 / 40000"))},
                {[&] { engine::waitForLockStep(1500, 30000); }, says(QStringLiteral("待っています"))},
                {[&] { progress.report(40000); }, counted(QStringLiteral("40000 / 40000"))},
                {[&] { progress.setStage(QStringLiteral("成績を印刷しています。"), QStringLiteral("ページ"), 1334); },
                 says(QStringLiteral("成績を印刷しています。"))},
                {[&] { progress.report(1334); }, says(QStringLiteral("1334 / 1334 ページ"))},
            };
            for (const auto &s : steps) {
                ASSERT_TRUE(QTest::qWaitFor([&] {
                    s.step();
                    return s.shows(text->text());
                })) << text->text().toStdString();
                QCoreApplication::sendPostedEvents();
                QCoreApplication::processEvents();
                EXPECT_EQ(shown.window->size(), shown.size) << text->text().toStdString();
                EXPECT_GE(text->height(), text->sizeHint().height()) << text->text().toStdString();
                EXPECT_GE(text->width(), text->sizeHint().width()) << text->text().toStdString();
            }
        }
        qApp->removeEventFilter(&shown);
    }
    platform::WorkProgress::setDelayForTesting(-1);
}

} // namespace
