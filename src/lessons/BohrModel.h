#pragma once

#include <QString>

#include <array>

namespace lessons {

// What the Bohr model beside the atomic-structure answers shows: the label on the nucleus, the
// four shell circles and the twenty electron slots. The model follows what the learner types,
// not the expected answers.
enum class Shell { K, L, M, N };
constexpr int kShellCount = 4;
constexpr int kElectronSlotCount = 20;

// The electron slots of one shell: slots first .. first + count - 1, filled in that order.
struct ShellSlots
{
    int first;
    int count;
};
ShellSlots slotsOf(Shell shell);

// What a shell shows for the text typed into its box.
struct ShellLook
{
    bool circleShown;
    int electrons;

    bool operator==(const ShellLook &other) const
    {
        return circleShown == other.circleShown && electrons == other.electrons;
    }
};

// The text "0" hides the shell; the text "1" .. up to slotCount shows the circle with that many
// electrons; any other text (empty, blanks, leading zeros, full-width digits, too many, letters)
// shows the empty circle. The text is compared as it is, nothing trimmed or converted.
ShellLook shellLookFor(const QString &typed, int slotCount);

// The nucleus label for the typed number of protons: the text followed by a half-width "+".
QString nucleusLabelFor(const QString &typedProtons);

class BohrModel
{
public:
    // The bare nucleus: the full-width "＋", no shell, no electron.
    void clear();
    void showProtons(const QString &typed);
    // Sets the circle and every slot of the shell, so nothing of an earlier text is left over.
    void showShell(Shell shell, const QString &typed);

    const QString &nucleusLabel() const { return m_nucleusLabel; }
    bool isShellShown(Shell shell) const { return m_shellShown[std::size_t(shell)]; }
    bool isElectronShown(int slot) const { return m_electronShown.at(std::size_t(slot)); }

    bool operator==(const BohrModel &other) const = default;

private:
    QString m_nucleusLabel = QStringLiteral("＋");
    std::array<bool, kShellCount> m_shellShown{};
    std::array<bool, kElectronSlotCount> m_electronShown{};
};

} // namespace lessons
