/*
 * Lets the user pick where later print output goes and on which paper, reading from and writing to
 * the Printer instance. run() builds the modal dialog, which fills its lists from the system's
 * printers and the paper table, then shows the printer's current settings; only after OK does
 * applyChoices write them back. updateOutputFile keeps the file field, the browse button and OK in
 * step with the chosen entry and the typed name. The PDF entry is told apart from the printers by
 * carrying no item data.
 */
#include "platform/PrinterSetupDialog.h"

#include "platform/FocusKeeper.h"
#include "platform/Printer.h"
#include "platform/PrinterPaperSize.h"
#include "platform/Translations.h"
#include "platform/WindowFlags.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>

namespace platform {

namespace {

// The label of the last printer entry; it carries no data, which is how pdfChosen tells it from a
// printer.
const char *const kPdfEntry = "PDF ファイル";

// A file named without a suffix is given ".pdf", as a reader of the printed list looks for it.
QString withPdfSuffix(const QString &path)
{
    if (!QFileInfo(path).suffix().isEmpty())
        return path;
    // "report" becomes "report.pdf", "report." becomes "report.pdf" too, and "notes.txt" or
    // "a.pdf" stay as they are.
    return path + (path.endsWith(QLatin1Char('.')) ? QStringLiteral("pdf") : QStringLiteral(".pdf"));
}

} // namespace

bool PrinterSetupDialog::run(QWidget *parent)
{
    const FocusKeeper owner(parent);
    PrinterSetupDialog dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Applied only after OK; a cancelled dialog is destroyed without touching the printer.
    dialog.applyChoices();
    return true;
}

PrinterSetupDialog::PrinterSetupDialog(QWidget *parent)
    : QDialog(parent),
      m_printers(new QComboBox(this)),
      m_file(new QLineEdit(this)),
      m_browse(new QPushButton(QStringLiteral("参照(&B)..."), this)),
      m_papers(new QComboBox(this)),
      m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    setObjectName(QStringLiteral("PrinterSetupDialog"));
    setWindowTitle(QStringLiteral("プリンタの設定"));
    m_printers->setObjectName(QStringLiteral("PrinterName"));
    m_file->setObjectName(QStringLiteral("OutputFile"));
    m_browse->setObjectName(QStringLiteral("Browse"));
    m_papers->setObjectName(QStringLiteral("PaperSize"));
    m_buttons->setObjectName(QStringLiteral("Buttons"));
    setButtonTexts(*m_buttons);

    // A printer entry holds the printer's name; the PDF entry holds none.
    for (const QString &name : QPrinterInfo::availablePrinterNames())
        m_printers->addItem(name, name);
    m_printers->addItem(QString::fromUtf8(kPdfEntry));
    for (int code : PrinterPaperSize::codes()) {
        QPageSize::PageSizeId id;
        // Every code comes from the same table, so the lookup succeeds and id is always set.
        PrinterPaperSize::pageSizeOf(code, id);
        m_papers->addItem(QPageSize(id).name(), code);
    }

    auto *fileRow = new QHBoxLayout;
    fileRow->addWidget(m_file, 1);
    fileRow->addWidget(m_browse);
    auto *form = new QFormLayout(this);
    form->addRow(QStringLiteral("プリンタ名(&N):"), m_printers);
    auto *fileLabel = new QLabel(QStringLiteral("出力ファイル(&F):"), this);
    fileLabel->setBuddy(m_file);
    form->addRow(fileLabel, fileRow);
    form->addRow(QStringLiteral("用紙サイズ(&Z):"), m_papers);
    form->addRow(m_buttons);
    m_file->setMinimumWidth(fontMetrics().averageCharWidth() * 40);
    // Needs the layout already in place, which QFormLayout(this) set above, so that the dialog's
    // size is fixed to it.
    makeFixedDialog(this);

    // Current choices are shown before the signals are connected, so the setup does not fire
    // updateOutputFile; it is then called once by hand for the starting state.
    showCurrentChoices();
    updateOutputFile();
    connect(m_printers, &QComboBox::currentIndexChanged, this, &PrinterSetupDialog::updateOutputFile);
    connect(m_file, &QLineEdit::textChanged, this, &PrinterSetupDialog::updateOutputFile);
    connect(m_browse, &QPushButton::clicked, this, &PrinterSetupDialog::browseForFile);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

bool PrinterSetupDialog::pdfChosen() const
{
    return m_printers->currentData().isNull();
}

// Opens at what the printer is set to now: its PDF file, else its printer (the last entry, the
// PDF file, when the system has no printer), and its paper.
void PrinterSetupDialog::showCurrentChoices()
{
    const Printer &printer = Printer::instance();
    const QString file = printer.pdfFile();
    // With printers "A" and "B", the PDF entry is 2; with no file and printer name "B", entry is
    // 1; with an unknown name it is 0. With no printers, pdfEntry is 0 and the PDF entry is chosen
    // even without a file.
    const int pdfEntry = m_printers->count() - 1;
    int entry = pdfEntry;
    if (file.isEmpty() && pdfEntry > 0) {
        const int named = m_printers->findData(printer.printerName());
        entry = named >= 0 ? named : 0;
    }
    m_printers->setCurrentIndex(entry);
    m_file->setText(file);

    const int code = printer.paperSizeCode();
    // A paper the list lacks, e.g. code 256, is added at the top under the printer's own paper
    // name so that it can be shown as chosen.
    if (m_papers->findData(code) < 0)
        m_papers->insertItem(0, printer.paperName(), code);
    m_papers->setCurrentIndex(m_papers->findData(code));
}

// The file belongs to the PDF entry; OK waits for its name.
void PrinterSetupDialog::updateOutputFile()
{
    const bool pdf = pdfChosen();
    m_file->setEnabled(pdf);
    m_browse->setEnabled(pdf);
    // OK is on for a printer, or for the PDF entry once the name is not blank.
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(!pdf || !m_file->text().trimmed().isEmpty());
}

void PrinterSetupDialog::browseForFile()
{
    const QString file = QFileDialog::getSaveFileName(this, QStringLiteral("PDF ファイルの指定"), m_file->text(),
                                                      QStringLiteral("PDF ファイル (*.pdf)"));
    if (!file.isEmpty())
        m_file->setText(file);
}

void PrinterSetupDialog::applyChoices() const
{
    Printer &printer = Printer::instance();
    // The name is trimmed, made absolute against the current directory, then given its suffix.
    if (pdfChosen())
        printer.printToPdfFile(withPdfSuffix(QFileInfo(m_file->text().trimmed()).absoluteFilePath()));
    else
        printer.printToPrinter(m_printers->currentData().toString());
    // A paper the table has no code for is the printer's own: it stays as it is.
    const int code = m_papers->currentData().toInt();
    // The entry inserted for code 256 keeps the printer's own paper instead of setting a code.
    if (code != PrinterPaperSize::UserDefined)
        printer.setPaperSizeCode(code);
}

} // namespace platform
