#pragma once

#include "platform/ControlTable.h"
#include "platform/Form.h"

// The main window: five buttons and the lesson menu open the lessons; the File menu reaches the
// settings, the clearing and the compaction of the grade file and ends the program; the Help
// menu opens the help and the version window. Each activation clears the question-draw list.
class FrmMain : public platform::Form
{
    Q_OBJECT

public:
    FrmMain();

protected:
    void onActivate() override;
    void onUnload() override;

private:
    void buildMenus();
    void fileItemChosen(int index);

    platform::ControlSet m_controls;
};
