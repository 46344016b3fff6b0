/*
 * Turns typed texts into the Bohr model's state: slotsOf gives each shell's run of electron slots,
 * shellLookFor turns a shell's text into a circle and an electron count, and BohrModel stores the
 * nucleus label and the flags of what is shown.
 */
#include "lessons/BohrModel.h"

namespace lessons {

namespace {

// K and N hold 2 electrons, L and M 8; the slots are numbered shell after shell.
constexpr ShellSlots kSlots[kShellCount] = {{0, 2}, {2, 8}, {10, 8}, {18, 2}};

} // namespace

ShellSlots slotsOf(Shell shell)
{
    return kSlots[int(shell)];
}

ShellLook shellLookFor(const QString &typed, int slotCount)
{
    if (typed == QLatin1String("0"))
        return {false, 0};
    for (int k = 1; k <= slotCount; ++k) {
        // The texts are compared exactly, so "03" or " 3" fall through to the empty circle.
        if (typed == QString::number(k))
            return {true, k};
    }
    return {true, 0};
}

QString nucleusLabelFor(const QString &typedProtons)
{
    return typedProtons + QLatin1Char('+');
}

void BohrModel::clear()
{
    m_nucleusLabel = QStringLiteral("＋");
    m_shellShown.fill(false);
    m_electronShown.fill(false);
}

void BohrModel::showProtons(const QString &typed)
{
    m_nucleusLabel = nucleusLabelFor(typed);
}

void BohrModel::showShell(Shell shell, const QString &typed)
{
    const ShellSlots range = slotsOf(shell);
    const ShellLook look = shellLookFor(typed, range.count);
    m_shellShown[std::size_t(shell)] = look.circleShown;
    // showShell(L, "3") shows slots 2 to 4 and clears slots 5 to 9.
    for (int i = 0; i < range.count; ++i)
        m_electronShown[std::size_t(range.first + i)] = i < look.electrons;
}

} // namespace lessons
