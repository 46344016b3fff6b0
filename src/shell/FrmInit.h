#pragma once

#include "platform/ControlTable.h"
#include "platform/Form.h"

class QRadioButton;

namespace shell {

// The settings window: where the grade file lives, the program folder or another folder. The
// choice is stored in the settings row and the grade database is opened from the new place. In
// the run without a question database it can only end the program.
class FrmInit : public platform::Form
{
    Q_OBJECT

public:
    FrmInit();

protected:
    void onUnload() override;

private:
    void load();
    void apply();
    void cancel();
    QRadioButton *option(int index) const;

    platform::ControlSet m_controls;
};

} // namespace shell
