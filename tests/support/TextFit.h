#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

class QLabel;
class QMessageBox;
class QWidget;

// Whether the texts of a window show whole at the program's fonts: no line broken inside a word
// (where platform::mayBreakBefore allows no break), no line wider than its control, no line below
// its bottom, no title cut. Each function gives one readable line per fault, empty when none.

// The lines Qt itself lays a word-wrapped text out in at that width (a QLabel that draws its own
// text, a message box's text).
QStringList qtWrappedLines(const QString &text, const QFont &font, int width);
// The breaks between `lines` (as laid out from `text`) that fall inside a word.
QStringList breaksInsideWords(const QString &text, const QStringList &lines);
// A label, as it shows its text now.
QStringList labelTextFaults(const QLabel *label);
// Every label, button, tick box, option button and frame caption of a window, as they show now.
QStringList windowTextFaults(const QWidget *window);
// A message box as it is shown: its text and its title.
QStringList messageBoxFaults(const QMessageBox *box);
