// The printer set-up: it chooses where later documents go and on which paper, is accepted with
// OK, and changes nothing when cancelled.
#include "platform/Printer.h"
#include "platform/PrinterSetupDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPageSize>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

using platform::Printer;

// Paper-size codes as the PaperSize combo stores them in its item data; the tests pass them to the
// printer and compare them unchanged.
constexpr int kA4 = 9;
constexpr int kJisB5 = 13;

// Printer is one object for the whole process, so SetUp resets it before each test to write
// before.pdf in a fresh temporary folder on A4 paper, and every check compares against that
// starting state.
class PrinterSetup : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Every file() path lies in this folder, so a test cannot go on without it.
        ASSERT_TRUE(m_folder.isValid());
        Printer::instance().printToPdfFile(file("before.pdf"));
        Printer::instance().setPaperSizeCode(kA4);
    }

    QString file(const char *name) const { return m_folder.filePath(QString::fromLatin1(name)); }

    // Opens the set-up as the File menu does; `whileOpen` fills it in and presses a button.
    bool runSetup(const std::function<void(QWidget *)> &whileOpen)
    {
        // run() blocks in the dialog's own modal loop; a zero-delay timer fires inside that loop,
        // where the dialog is the active modal widget. Closing it afterwards if it is still
        // visible makes run() return even when whileOpen pressed no button or stopped early on a
        // failed assertion.
        QTimer::singleShot(0, [&] {
            QWidget *dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->objectName(), "PrinterSetupDialog");
            whileOpen(dialog);
            if (dialog->isVisible())
                dialog->close();
        });
        // Its result is true only for a set-up accepted with OK, as the tests below expect.
        return platform::PrinterSetupDialog::run(nullptr);
    }

    // Matches on the button's visible text and returns the first match; when none matches, the
    // failure is recorded and null returned.
    static QPushButton *button(QWidget *dialog, const QString &text)
    {
        for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
            if (button->text() == text)
                return button;
        }
        ADD_FAILURE() << "no button " << text.toStdString();
        return nullptr;
    }

    // Fills the dialog as a user would: the PDF file entry among the printers, the output path,
    // and the paper chosen by its item data rather than its text.
    static void choosePdfFile(QWidget *dialog, const QString &path, int paperCode)
    {
        auto *printers = dialog->findChild<QComboBox *>("PrinterName");
        printers->setCurrentIndex(printers->findText(QStringLiteral("PDF ファイル")));
        dialog->findChild<QLineEdit *>("OutputFile")->setText(path);
        auto *papers = dialog->findChild<QComboBox *>("PaperSize");
        papers->setCurrentIndex(papers->findData(paperCode));
    }

    // The first page's size in points, as a PDF reader reads it.
    static QSizeF pdfPageSize(const QString &path)
    {
        // Asks the external pdfinfo tool; when nothing matches its output an empty size comes
        // back, so the later size checks fail instead of passing.
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {path});
        info.waitForFinished();
        const QRegularExpressionMatch size = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)"))
                                                 .match(QString::fromUtf8(info.readAllStandardOutput()));
        return size.hasMatch() ? QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble()) : QSizeF();
    }

    QTemporaryDir m_folder;
};

} // namespace

TEST_F(PrinterSetup, AcceptedWithOkLaterDocumentsGoToTheChosenFileOnTheChosenPaper)
{
    const bool accepted = runSetup([this](QWidget *dialog) {
        // It opens at the current choices, and says nothing of printing: it only sets up.
        EXPECT_EQ(dialog->findChild<QComboBox *>("PrinterName")->currentText(), QStringLiteral("PDF ファイル"));
        EXPECT_EQ(dialog->findChild<QLineEdit *>("OutputFile")->text(), file("before.pdf"));
        EXPECT_EQ(dialog->findChild<QComboBox *>("PaperSize")->currentData().toInt(), kA4);
        QStringList texts = {dialog->windowTitle()};
        for (QLabel *label : dialog->findChildren<QLabel *>())
            texts.append(label->text());
        for (QPushButton *button : dialog->findChildren<QPushButton *>())
            texts.append(button->text());
        EXPECT_TRUE(texts.contains(QStringLiteral("OK")) && texts.contains(QStringLiteral("キャンセル")));
        for (const QString &text : texts)
            EXPECT_FALSE(text.contains(QStringLiteral("印刷")) || text.contains(QStringLiteral("print"), Qt::CaseInsensitive))
                << text.toStdString();

        // An empty file name is tried first, so that OK is seen disabled before a valid name makes
        // it usable.
        choosePdfFile(dialog, QString(), kJisB5);
        EXPECT_FALSE(button(dialog, QStringLiteral("OK"))->isEnabled()) << "a PDF file needs its name";
        choosePdfFile(dialog, file("after.pdf"), kJisB5);
        button(dialog, QStringLiteral("OK"))->click();
    });
    EXPECT_TRUE(accepted);
    EXPECT_EQ(Printer::instance().pdfFile(), file("after.pdf"));
    EXPECT_EQ(Printer::instance().paperSizeCode(), kJisB5);

    // endDocument completes the file before pdfinfo reads it; before.pdf must not exist
    // afterwards, showing that the new target replaced the old one.
    Printer::instance().print(QStringLiteral("成績の記録"));
    Printer::instance().endDocument();
    EXPECT_FALSE(QFileInfo::exists(file("before.pdf")));
    // A tolerance of one point allows for rounding of the page size in the written PDF.
    const QSizeF b5 = QPageSize(QPageSize::JisB5).sizePoints();
    const QSizeF printed = pdfPageSize(file("after.pdf"));
    EXPECT_NEAR(printed.width(), b5.width(), 1.0);
    EXPECT_NEAR(printed.height(), b5.height(), 1.0);
}

TEST_F(PrinterSetup, CancelledChangesNothing)
{
    const bool accepted = runSetup([this](QWidget *dialog) {
        choosePdfFile(dialog, file("after.pdf"), kJisB5);
        button(dialog, QStringLiteral("キャンセル"))->click();
    });
    EXPECT_FALSE(accepted);
    EXPECT_EQ(Printer::instance().pdfFile(), file("before.pdf"));
    EXPECT_EQ(Printer::instance().paperSizeCode(), kA4);
}

// A PDF file named without a suffix gets ".pdf"; a name with a suffix of its own keeps it.
TEST_F(PrinterSetup, AFileNamedWithoutSuffixGetsPdf)
{
    const struct
    {
        const char *typed;
        const char *chosen;
    } cases[] = {
        {"grades", "grades.pdf"}, {"grades.", "grades.pdf"}, {"grades.pdf", "grades.pdf"},
        {"grades.PDF", "grades.PDF"}, {"grades.txt", "grades.txt"}, {"list.v2/grades", "list.v2/grades.pdf"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        // Each case reads the printer's stored file directly, so the returned acceptance is not
        // needed here.
        runSetup([&](QWidget *dialog) {
            choosePdfFile(dialog, file(c.typed), kA4);
            button(dialog, QStringLiteral("OK"))->click();
        });
        EXPECT_EQ(Printer::instance().pdfFile(), file(c.chosen));
    }
}
