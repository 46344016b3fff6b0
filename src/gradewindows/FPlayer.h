#pragma once

#include "common/GradeSaving.h"
#include "platform/ControlTable.h"
#include "platform/Form.h"

class QLineEdit;

namespace gradewindows {

// The player window F_Player, "プレイヤーの登録": school year, class, number and name of the
// learner, kept in its four boxes for as long as the window stays loaded. One window per run;
// the main window closes it, and the next opening starts from the initial texts.
class FPlayer : public platform::Form
{
    Q_OBJECT

public:
    // The loaded window; when none is loaded, a new one loaded hidden (loadIfNeeded) or null.
    static FPlayer *instance(bool loadIfNeeded);
    // Closes the loaded window, if there is one.
    static void unload();

    // Shows the window modal, owned by the window of `owner` while it shows, and returns once a
    // button (or the window manager) has hidden it.
    void showUntilHidden(QWidget *owner);
    // The text of box Text1 to Text4, as it stands.
    QString boxText(int box) const;
    // The four boxes as the grade record takes them.
    common::PlayerEntry entry() const;

signals:
    void hidden();

protected:
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    FPlayer();
    QLineEdit *box(int box) const;
    void confirm();

    platform::ControlSet m_controls;
    bool m_unloading = false;
};

} // namespace gradewindows
