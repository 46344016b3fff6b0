#pragma once

#include "lessons/ExerciseWindow.h"
#include "platform/PictureStrip.h"

#include <QString>

#include <array>

namespace lessons {

// The molecular-structure lesson (lesson 24): one molecule a set, drawn from the table 分子の構造;
// nine answers about it (its formula, six counts of electron pairs and bonds, its polarity and its
// shape), one point each; "電子式" and "立体構造" show its electron-dot formula and its
// ball-and-stick model.
class FrmPro4 : public ExerciseWindow
{
    Q_OBJECT

public:
    explicit FrmPro4(const LessonWindowInfo &lesson);

protected:
    void prepareLesson() override;
    void resetLesson() override;
    void readQuestions() override;
    void afterSetCounted() override;
    MarkResult markItem(int item) override;
    void answerBoxFocused(int ringIndex) override;

private:
    static constexpr int kCounts = 6; // items 2 to 7

    // Shows cell `cell` of `strip` in Pict1 at the box's inner size, then gives the focus back
    // to the answer field that had it.
    void showPicture(const platform::PictureStrip &strip, short cell);

    // The set shown: the expected answers, in the order they are read.
    QString m_ansFormula;
    std::array<short, kCounts> m_ansCounts{}; // shared pairs, lone pairs, valence strokes, single, double, triple bonds
    QString m_ansPolarity;
    QString m_ansShape;
    short m_denshiCell = 0; // the cell of the electron-dot strip
    short m_rittaiCell = 0; // the cell of the ball-and-stick strip
    // The item (1 to 9) whose answer field last had the focus; 0 until one has.
    short m_currentField = 0;

    platform::PictureStrip m_pictureClip1;
    platform::PictureStrip m_pictureClip2;
};

} // namespace lessons
