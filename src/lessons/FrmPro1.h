#pragma once

#include "lessons/BohrModel.h"
#include "lessons/ExerciseWindow.h"

#include <array>
#include <functional>
#include <vector>

class QCheckBox;

namespace platform {
class DataControl;
}

namespace lessons {

// The atomic-structure lesson (lesson 21): one atom a set, shown as a nuclide symbol and named
// in a sentence, drawn from the table 原子の構造 through the window's data-source control Data1.
// The learner types ten numbers: protons, atomic number, neutrons, mass number, electrons, the
// electrons of the K, L, M and N shells and the valence electrons; one point each. Beside them a
// Bohr model draws what is typed while it is typed.
class FrmPro1 : public ExerciseWindow
{
    Q_OBJECT

public:
    explicit FrmPro1(const LessonWindowInfo &lesson);

    void load() override;
    // What the Bohr model shows now.
    const BohrModel &bohrModel() const { return m_bohr; }

protected:
    void prepareLesson() override;
    void resetLesson() override;
    void readQuestions() override;
    MarkResult markItem(int item) override;
    // The invisible check boxes Check1 .. Check10 show the marks.
    void showScoredMarks() override;

private:
    static constexpr int kItems = 10;
    platform::DataControl *data1() const;
    // Changes what the Bohr model shows; the picture is painted again only when that differs.
    void changeBohrModel(const std::function<void(BohrModel &)> &change);
    // Shows the element symbol of the set and lets the question sentence follow it.
    void showSymbol(const QString &symbol);

    // The expected answers of items 1 to 10 of the set shown.
    std::array<short, kItems> m_ansNumber{};
    BohrModel m_bohr;
    std::vector<QCheckBox *> m_marks; // Check1 .. Check10
};

} // namespace lessons
