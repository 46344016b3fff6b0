/*
 * Builds a hint window from its info and control table, sizes and places it when it opens, and
 * shows explanation boxes.
 */
#include "hints/HintWindow.h"

#include "common/NewLine.h"
#include "platform/EventGuard.h"
#include "platform/MessageBox.h"

#include <QAbstractButton>

namespace hints {

HintWindow::HintWindow(const HintWindowInfo &info, const std::vector<platform::ControlRow> &controls)
    : platform::Form(QString::fromUtf8(info.name), QString::fromUtf8(info.caption), info.border), m_info(info)
{
    // An invalid colour leaves the form's default background in place.
    if (info.backColor.isValid())
        setBackColor(info.backColor);
    setShowInTaskbar(info.showInTaskbar);
    m_controls.build(client(), controls);
}

void HintWindow::load()
{
    // Size comes before place because the placement divides the screen space left over by the
    // window's width and height.
    setOuterSizeTwips(m_info.widthTwips, m_info.heightTwips);
    placeAt(m_info.divisor);
}

void HintWindow::closeOn(const QString &buttonName)
{
    connect(m_controls.get<QAbstractButton>(buttonName), &QAbstractButton::clicked, this,
            platform::guarded([this] { close(); }));
}

QString HintWindow::explanationText(const QStringList &lines, LineSpacing spacing, Ending ending)
{
    const QString newLine = common::kNewLine;
    const QString between = spacing == LineSpacing::Double ? newLine + newLine : newLine;
    // Example: double-spaced with an ending, lines a and b give newLine, a, newLine twice, b,
    // newLine.
    return newLine + lines.join(between) + (ending == Ending::LineBreak ? newLine : QString());
}

void HintWindow::explain(const QString &term, const QStringList &lines, LineSpacing spacing, Ending ending)
{
    platform::MessageBox::show(explanationText(lines, spacing, ending), term + QStringLiteral("について"),
                               platform::MsgIcon::Information, platform::MsgButtons::Ok);
}

} // namespace hints
