#pragma once

#include <QColor>
#include <QWidget>

class QMenu;
class QMenuBar;
class QAction;

namespace platform {

enum class BorderStyle {
    None,        // no border and no title bar (the splash)
    FixedSingle, // fixed size, title bar with close box
    FixedDialog, // fixed size, dialog frame
    Sizable,     // resizable down to its design size; minimise box, no maximise box
};

// A top-level window of the program. Its controls stand on client(), placed in twips from the
// top left of the inner area (below the menu bar). Closing a window unloads it: it is deleted,
// and the next opening starts from its design state. A window that opens modal runs its own
// event loop in showModal().
class Form : public QWidget
{
    Q_OBJECT

public:
    Form(const QString &name, const QString &caption, BorderStyle border, QWidget *parent = nullptr);
    ~Form() override;

    // The window's opening step, run once by whoever opens it, before it is first shown.
    virtual void load() {}

    QWidget *client() const { return m_client; }
    // The inner area's background colour.
    void setBackColor(const QColor &color);
    // Whether the window has a button of its own in the task bar.
    void setShowInTaskbar(bool shown);
    bool showsInTaskbar() const { return m_inTaskbar; }
    // The window that owns this one: it stays in front of its owner (modal windows above all).
    void setOwner(QWidget *owner);
    QMenuBar *menuBar();
    // A menu of the menu bar, and its items; an item text "-" is a separator. Each item is a
    // QAction whose objectName is the given name.
    QMenu *addMenu(const QString &name, const QString &text);
    QAction *addMenuItem(QMenu *menu, const QString &name, const QString &text);

    // The outer size (title bar, borders and menu bar included), as the windows give it.
    void setOuterSizeTwips(int width, int height);
    int outerWidthTwips() const { return m_outerWidth; }
    int outerHeightTwips() const { return m_outerHeight; }
    // The inner area's size at the design size, for windows that keep it.
    void setClientSizeTwips(int width, int height);
    // Left = (screen width − width) / divisor, Top likewise, in twips: 2 centres the window. The
    // place keeps its fraction and is not clamped to the screen; pixels are whole only on screen.
    void placeAt(double divisor);
    void placeAtTwips(double left, double top);
    double leftTwips() const { return m_leftTwips; }
    double topTwips() const { return m_topTwips; }

    // Shows the window modal and returns when it has closed.
    void showModal();
    // The same, owned by the window of `owner`, so that no window manager puts it behind the
    // window it blocks.
    void showModal(QWidget *owner);
    bool isUnloaded() const { return m_unloaded; }

    // What the title bar and borders take of the outer size, and the menu bar's height.
    static constexpr int kFrameWidthPx = 8;
    static constexpr int kFrameHeightPx = 27;
    static constexpr int kMenuBarHeightPx = 20;

signals:
    void unloaded();

protected:
    // Runs whenever the window becomes the program's active window.
    virtual void onActivate() {}
    // Runs when the window closes (by code, its close box or a menu); the window is then gone.
    virtual void onUnload() {}
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void applySize();

    BorderStyle m_border;
    QWidget *m_client;
    QMenuBar *m_menuBar = nullptr;
    int m_outerWidth = 0;
    int m_outerHeight = 0;
    double m_leftTwips = 0;
    double m_topTwips = 0;
    bool m_inTaskbar = true;
    bool m_unloaded = false;
};

} // namespace platform
