/*
 * Window helpers for tests: they find loaded forms, click named buttons, delete leftover windows,
 * and keep a form factory registered for the life of a scope.
 */
#include "support/Windows.h"

#include "platform/LoadedForms.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QVector>

#include <gtest/gtest.h>

QWidget *loadedWindow(const QString &name)
{
    return platform::loadedForm(name);
}

void clickButton(QWidget *window, const QString &name)
{
    auto *button = control<QPushButton>(window, name);
    // On failure the assertion returns before the click, and the test is marked failed.
    ASSERT_NE(button, nullptr) << name.toStdString();
    button->click();
}

void discardWindows()
{
    // QPointer lets a window deleted by an earlier window's destructor read as null, so it is not
    // deleted twice.
    QVector<QPointer<QWidget>> windows;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->parentWidget())
            windows.append(window);
    }
    for (const QPointer<QWidget> &window : windows)
        delete window.data();
    // Runs pending deleteLater requests, so the next test starts with no windows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

ScopedFormRegistration::ScopedFormRegistration(const QString &name, platform::FormFactory factory) : m_name(name)
{
    platform::registerForm(m_name, std::move(factory));
}

ScopedFormRegistration::~ScopedFormRegistration()
{
    // Registering nullptr under the same name is how the factory is removed when the scope ends.
    platform::registerForm(m_name, nullptr);
}
