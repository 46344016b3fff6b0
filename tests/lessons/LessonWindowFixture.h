#pragma once

#include "platform/MessageBox.h"
#include "support/TestProgramFolder.h"
#include "support/Windows.h"

#include <QColor>
#include <QString>

#include <gtest/gtest.h>

class QAction;
class QLabel;
class QLineEdit;
class QWidget;
class ExerciseWindow;

// A program folder of its own with both databases open as at start-up, message boxes recorded
// and answered, and the lesson windows opened as the main window opens them.
class LessonWindowFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the databases as start-up does (after the test has changed the files, if at all).
    void startUp();
    // Shows the main window, as a closing lesson window does, and makes it active.
    QWidget *showMainWindow();
    // Opens lesson window index 0..4 by the main window's button (or its lesson menu item),
    // and makes it active.
    ExerciseWindow *openLesson(int index, bool byMenuItem = false);

    static void makeActive(QWidget *window);
    // Controls of the lesson window open, by name.
    QWidget *control(const QString &name) const;
    QLabel *label(const QString &name) const;
    QLineEdit *box(int k) const; // Kai1 .. Kai4
    QAction *menuItem(const QString &name) const;
    QString text(const QString &labelName) const;
    QWidget *focused() const;
    static QColor textColour(const QWidget *control);
    static QColor backColour(const QWidget *control);

    // A top-level window standing in for one that is not built here (hint windows, F_Player).
    QWidget *openStandIn(const QString &name);

    // The last message box asked for.
    const platform::MessageRequest &lastBox() const;

    TestProgramFolder m_folder;
    platform::MessageBox::Recorder m_boxes;
    ExerciseWindow *m_window = nullptr;
};

extern const QColor kRightGreen;
extern const QColor kWrongRed;
extern const QColor kBlack;
extern const QColor kYellow;
extern const QColor kWhite;
