#pragma once

#include "platform/ControlTable.h"
#include "platform/Form.h"

namespace gradewindows {

// The version window: the program's title words, the course title and subtitle of the settings
// row, the product version and date. Closes with "ＯＫ".
class FrmVer : public platform::Form
{
    Q_OBJECT

public:
    FrmVer();

private:
    void load();

    platform::ControlSet m_controls;
};

} // namespace gradewindows
