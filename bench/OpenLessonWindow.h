#pragma once

#include "common/AppState.h"
#include "common/QuestionDraw.h"
#include "engine/Database.h"
#include "lessons/LessonTable.h"
#include "platform/LoadedForms.h"
#include "platform/MessageBox.h"

#include <QCoreApplication>
#include <QString>

// A lesson window open on a question file, as the main window opens it, its message boxes
// answered by a recorder; discarded afterwards, with its hint window, without bringing the main
// window back.
template <typename Window>
class OpenLessonWindow
{
public:
    OpenLessonWindow(const QString &questionFile, const QString &hintWindow = QString())
        : m_hintWindow(hintWindow)
    {
        common::appState().reset();
        common::appState().NewLine = QStringLiteral("\r\n");
        common::appState().QuestionDbPath = questionFile; // for the windows that read through a data control
        common::appState().QuestionDb = engine::Database::open(questionFile);
        common::drawState().clear();
        m_window = new Window(lessonRow());
        m_window->load();
        m_window->show();
    }
    ~OpenLessonWindow()
    {
        if (!m_hintWindow.isEmpty())
            platform::unloadForm(m_hintWindow);
        delete m_window; // not closed: its closing steps are not measured
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        common::appState().reset();
    }
    OpenLessonWindow(const OpenLessonWindow &) = delete;
    OpenLessonWindow &operator=(const OpenLessonWindow &) = delete;

    Window &window() { return *m_window; }
    platform::MessageBox::Recorder &boxes() { return m_boxes; }

private:
    // The row of the lesson table whose window is a Window.
    static const lessons::LessonWindowInfo &lessonRow()
    {
        for (int index = 0;; ++index) {
            const lessons::LessonWindowInfo &lesson = lessons::lessonWindowInfo(index);
            if (lesson.makeWindow == &lessons::makeLessonWindow<Window>)
                return lesson;
        }
    }

    platform::MessageBox::Recorder m_boxes;
    QString m_hintWindow;
    Window *m_window;
};
