#pragma once

#include "platform/ControlTable.h"
#include "platform/Form.h"

#include <QColor>
#include <QStringList>

namespace hints {

// What one hint window is: its name and caption, border, background, task-bar presence, its
// outer size set on opening and the divisor of the free screen space that places it.
struct HintWindowInfo
{
    const char *name;
    const char *caption;
    platform::BorderStyle border;
    bool showInTaskbar;
    QColor backColor; // invalid: the desktop's window colour
    int widthTwips;  // outer size, set when the window opens
    int heightTwips;
    double divisor;  // Left = (screen width − width) / divisor, Top likewise
};

// What every hint window shares: a window of fixed size beside its lesson, no minimise or
// maximise box, a close box and a close button, placed once when it opens at a fixed fraction of
// the free screen space; explanations in message boxes with the information icon and one OK.
// A hint window holds no state beyond its controls: the next opening starts afresh.
class HintWindow : public platform::Form
{
    Q_OBJECT

public:
    const HintWindowInfo &info() const { return m_info; }
    const platform::ControlSet &controls() const { return m_controls; }
    platform::ControlSet &controls() { return m_controls; }

    // The opening step: outer size, then the place.
    void load() override;

    enum class LineSpacing { Double, Single };
    enum class Ending { LineBreak, None };
    // An explanation's text: an empty first line, the lines (with an empty line between two lines
    // unless single-spaced), and a line break after the last unless told otherwise.
    static QString explanationText(const QStringList &lines, LineSpacing spacing = LineSpacing::Double,
                                   Ending ending = Ending::LineBreak);
    // The explanation box of a term: its title is the term followed by "について".
    static void explain(const QString &term, const QStringList &lines, LineSpacing spacing = LineSpacing::Double,
                        Ending ending = Ending::LineBreak);

protected:
    HintWindow(const HintWindowInfo &info, const std::vector<platform::ControlRow> &controls);

    // The button of that name closes the window.
    void closeOn(const QString &buttonName);

private:
    const HintWindowInfo &m_info;
    platform::ControlSet m_controls;
};

} // namespace hints
