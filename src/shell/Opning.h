#pragma once

#include "platform/ControlTable.h"
#include "platform/Form.h"

#include <QDateTime>

class QLabel;
class QTimer;

namespace shell {

// The start-up splash: its Load fills the run-wide state, opens the question database and forms
// the grade file's name; ten labels then appear one per tick on a blue picture, three of them
// blinking, and a little over three seconds after the start-up steps it hands over to the main
// window (or, without a question database, to the settings window). Closing it opens the grade
// database.
class Opning : public platform::Form
{
    Q_OBJECT

public:
    // Loads the splash (the start-up steps) and shows it.
    static Opning *start();

    // One tick of Timer1 (every 150 ms once the start-up steps have ended).
    void timerTick();

    int splashStart() const { return m_splashStart; }
    short revealCount() const { return m_revealCount; }
    bool blinkOn() const { return m_blinkOn; }

protected:
    void onUnload() override;

private:
    Opning();
    void runStartUpSteps();
    void readGradeFileLocation();
    bool handOverDue() const;
    void handOver();
    QLabel *oname(int index) const;

    platform::ControlSet m_controls;
    QTimer *m_timer;
    int m_splashStart = 0;
    // The moment that SplashStart stands for, on the full clock: the elapsed time is measured
    // from it, so that a start just before midnight still hands over three seconds later.
    QDateTime m_startMoment;
    short m_revealCount = 0;
    bool m_blinkOn = false;
    bool m_loading = true;
    bool m_handedOver = false;
};

} // namespace shell
