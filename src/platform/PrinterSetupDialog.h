#pragma once

#include <QDialog>

class QComboBox;
class QDialogButtonBox;
class QLineEdit;
class QPushButton;

namespace platform {

// The printer set-up: where later documents go (a printer of the system, or a PDF file) and on
// which paper. Accepted with OK, the choices apply to the run-wide printer and hold for every
// later document; cancelled, nothing changes. It only sets up: it prints nothing.
class PrinterSetupDialog : public QDialog
{
    Q_OBJECT
public:
    // Shows the dialog modal; true when the user accepted the choices.
    static bool run(QWidget *parent);

private:
    explicit PrinterSetupDialog(QWidget *parent);

    bool pdfChosen() const;
    void showCurrentChoices();
    void updateOutputFile();
    void browseForFile();
    void applyChoices() const;

    QComboBox *m_printers;
    QLineEdit *m_file;
    QPushButton *m_browse;
    QComboBox *m_papers;
    QDialogButtonBox *m_buttons;
};

} // namespace platform
