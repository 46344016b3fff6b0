#pragma once

#include "platform/ControlTable.h"
#include "platform/Form.h"

#include <functional>

namespace shell {

// The main window: five buttons and the lesson menu open the lessons; the File menu reaches the
// settings, the clearing and the compaction of the grade file and ends the program; the Help
// menu opens the help and the version window. Each activation clears the question-draw list.
// A lesson it opens takes its place; `showAgain` brings a main window back when the lesson closes.
class FrmMain : public platform::Form
{
    Q_OBJECT

public:
    explicit FrmMain(std::function<void()> showAgain);

protected:
    void onActivate() override;
    void onUnload() override;

private:
    void buildMenus();
    void openLesson(int index);
    void fileItemChosen(int index);

    platform::ControlSet m_controls;
    std::function<void()> m_showAgain;
};

} // namespace shell
