/*
 * A top-level window measured in twips, with an optional menu bar above a client area where the
 * controls stand. The outer size is stored in twips and turned into pixels by applySize, which
 * subtracts the frame, places the menu bar and client area, and fixes the size unless the border
 * is sizable. showModal runs a local event loop that ends when closeEvent marks the form unloaded
 * and emits unloaded. The onActivate and onUnload hooks are called from event and closeEvent.
 */
#include "platform/Form.h"

#include "platform/FocusKeeper.h"
#include "platform/FontMap.h"
#include "platform/Screen.h"
#include "platform/Twips.h"
#include "platform/WindowFlags.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QMenuBar>
#include <QPointer>
#include <QResizeEvent>

namespace platform {

Form::Form(const QString &name, const QString &caption, BorderStyle border, QWidget *parent)
    : QWidget(parent, Qt::Window), m_border(border), m_client(new QWidget(this))
{
    setObjectName(name);
    setWindowTitle(caption);
    // Closing deletes the form, which is why showModal watches it through a QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(FontMap::defaultFont());
    m_client->setObjectName(name + QStringLiteral("_client"));
    setWindowFlags(windowFlagsFor(border));
}


Form::~Form() = default;

QMenuBar *Form::menuBar()
{
    // Made on first use; applySize then runs again, so the client area moves down by the menu
    // height.
    if (!m_menuBar) {
        m_menuBar = new QMenuBar(this);
        m_menuBar->setObjectName(objectName() + QStringLiteral("_menuBar"));
        m_menuBar->setNativeMenuBar(false);
        m_menuBar->setFont(FontMap::defaultFont());
        m_menuBar->setFixedHeight(kMenuBarHeightPx);
        m_menuBar->show();
        applySize();
    }
    return m_menuBar;
}

QMenu *Form::addMenu(const QString &name, const QString &text)
{
    QMenu *menu = menuBar()->addMenu(text);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    menu->setFont(FontMap::defaultFont());
    return menu;
}

QAction *Form::addMenuItem(QMenu *menu, const QString &name, const QString &text)
{
    // A text of a single dash makes a separator, which still gets the name.
    QAction *action = text == QLatin1String("-") ? menu->addSeparator() : menu->addAction(text);
    action->setObjectName(name);
    return action;
}

void Form::setOuterSizeTwips(int width, int height)
{
    m_outerWidth = width;
    m_outerHeight = height;
    applySize();
}

void Form::setClientSizeTwips(int width, int height)
{
    const bool framed = m_border != BorderStyle::None;
    // Example: a framed client 4800 twips wide gets the frame width in twips added. The menu
    // height counts only if the menu bar already exists, so a menu must be added before this call
    // for its height to be included.
    m_outerWidth = width + int(twips(framed ? kFrameWidthPx : 0));
    m_outerHeight = height + int(twips((framed ? kFrameHeightPx : 0) + (m_menuBar ? kMenuBarHeightPx : 0)));
    applySize();
}

void Form::applySize()
{
    // Nothing is laid out until a size has been given.
    if (m_outerWidth <= 0 || m_outerHeight <= 0)
        return;
    const bool framed = m_border != BorderStyle::None;
    const int menu = m_menuBar ? kMenuBarHeightPx : 0;
    // The stored outer size includes the frame that the window system adds, so the widget itself
    // gets the outer size minus the frame.
    const int width = px(m_outerWidth) - (framed ? kFrameWidthPx : 0);
    const int height = px(m_outerHeight) - (framed ? kFrameHeightPx : 0);
    if (m_menuBar)
        m_menuBar->setGeometry(0, 0, width, menu);
    m_client->setGeometry(0, menu, width, std::max(0, height - menu));
    if (m_border == BorderStyle::Sizable) {
        // Larger, never smaller than its design size: every control stays in view.
        setMinimumSize(width, height);
        resize(width, height);
    } else
        setFixedSize(width, height);
}

void Form::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The user may resize a sizable window: its inner area and menu bar follow, so that its
    // background reaches the borders; the controls keep their places.
    if (m_border != BorderStyle::Sizable)
        return;
    const int menu = m_menuBar ? kMenuBarHeightPx : 0;
    if (m_menuBar)
        m_menuBar->setGeometry(0, 0, width(), menu);
    // Only the menu bar and client area follow the new size; the controls inside keep their
    // places.
    m_client->setGeometry(0, menu, width(), std::max(0, height() - menu));
}

void Form::placeAt(double divisor)
{
    const QRect area = screenArea();
    // Divisor 2 leaves equal margins on both sides. The stored place is relative to the screen
    // area, and the move is then done again with the area's offset added.
    placeAtTwips((twips(area.width()) - m_outerWidth) / divisor, (twips(area.height()) - m_outerHeight) / divisor);
    move(area.left() + px(m_leftTwips), area.top() + px(m_topTwips));
}

void Form::placeAtTwips(double left, double top)
{
    m_leftTwips = left;
    m_topTwips = top;
    move(px(left), px(top));
}

void Form::setBackColor(const QColor &color)
{
    QPalette palette = m_client->palette();
    palette.setColor(QPalette::Window, color);
    m_client->setPalette(palette);
    m_client->setAutoFillBackground(true);
}

void Form::setShowInTaskbar(bool shown)
{
    m_inTaskbar = shown;
    // A tool window has no task-bar button of its own on the desktops the program runs on.
    setWindowFlag(Qt::Tool, !shown);
}

void Form::setOwner(QWidget *owner)
{
    const Qt::WindowFlags flags = windowFlags();
    // setParent without flags would reset them, so the current flags are passed back in.
    setParent(owner ? owner->window() : nullptr, flags);
}

void Form::showModal()
{
    QPointer<Form> self(this);
    // Made before showing, so it records the owner's focus; its destructor on return gives the
    // owner back its activation and focus.
    const FocusKeeper owner(parentWidget() ? parentWidget() : QApplication::activeWindow());
    setWindowModality(Qt::ApplicationModal);
    show();
    // If the form was closed or deleted during show(), unloaded has already fired, so entering the
    // loop would never end.
    if (!self || m_unloaded)
        return;
    QEventLoop loop;
    connect(this, &Form::unloaded, &loop, &QEventLoop::quit);
    // Blocks here until unloaded is emitted.
    loop.exec();
}

void Form::showModal(QWidget *owner)
{
    setOwner(owner);
    showModal();
}

bool Form::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        onActivate();
    return QWidget::event(event);
}

void Form::closeEvent(QCloseEvent *event)
{
    // A second close after unloading is accepted without running onUnload or emitting again.
    if (m_unloaded) {
        event->accept();
        return;
    }
    m_unloaded = true;
    setProperty("unloaded", true);
    onUnload();
    event->accept();
    // Emitted last, after onUnload, and ends any modal loop waiting on this form.
    emit unloaded();
}

} // namespace platform
