#pragma once

#include "platform/MessageBox.h"
#include "support/TestProgramFolder.h"
#include "support/Windows.h"

#include <QColor>
#include <QList>
#include <QString>

#include <gtest/gtest.h>

class QAction;
class QLabel;
class QLineEdit;
class QWidget;

namespace lessons {
class ExerciseWindow;
}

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
    lessons::ExerciseWindow *openLesson(int index, bool byMenuItem = false);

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

    // "問題作成" clicked, the question before the set answered as given.
    void makeSet(platform::MsgAnswer answer = platform::MsgAnswer::Yes);
    // Makes a set (Yes to the question) and lets the window paint what changed, as the screen's
    // next frame does: gives the paint events the control of that name took meanwhile.
    int paintsOfNewSet(const QString &picture);
    // "採　点" clicked.
    void mark();
    // Types into answer box Kai`k` as the learner does, after emptying it; characters beyond
    // ASCII (full-width digits) come as typed text.
    void type(int k, const QString &typed);
    // The widgets that take the focus, one after another, as Tab is pressed `presses` times.
    QList<QWidget *> tabThrough(int presses) const;
    // The last message box was the plain error box: no icon, OK and the program's title.
    void expectPlainErrorBox() const;

    // A top-level window standing in for one that is not built here (hint windows, F_Player).
    QWidget *openStandIn(const QString &name);

    // The last message box asked for.
    const platform::MessageRequest &lastBox() const;

    TestProgramFolder m_folder;
    platform::MessageBox::Recorder m_boxes;
    lessons::ExerciseWindow *m_window = nullptr;
};

// The feedback lines after marking a set of several questions.
extern const QString kAllRight;
extern const QString kFixIt;

extern const QColor kRightGreen;
extern const QColor kWrongRed;
extern const QColor kBlack;
extern const QColor kYellow;
extern const QColor kWhite;
