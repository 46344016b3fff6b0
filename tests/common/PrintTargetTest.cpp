// What stands under the PDF file's name is never harmed: a disk, a file the user keeps read-only
// or cannot read, and whatever takes the name while the list is read or printed, by the user or
// by a second process swapping things in as fast as it can.
#include "GradeTestSupport.h"
#include "PrintedPdf.h"
#include "PrintingFixture.h"
#include "support/PeerProcess.h"
#include "support/ProgressWatch.h"
#include "support/SmallDisk.h"
#include "support/UnwritableFile.h"

#include "common/GradePrinting.h"
#include "platform/MessageBox.h"
#include "platform/Printer.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>
#include <iostream>
#include <memory>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

using platform::Printer;

const QString kPrinted = QStringLiteral("成績の印刷が終了しました。");
const QString kChooseAnother = QStringLiteral("\r\nプリンタの設定で別のファイル名を指定して下さい。");
const QString kNothingPrinted = QStringLiteral("\r\n何も印刷されていません。");

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

QString refusal(const QString &fileName, const QString &why)
{
    return QStringLiteral("印刷先の PDF ファイル「") + fileName + QStringLiteral("」は、") + why;
}

QStringList workFilesIn(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*poldena-print-*")}, QDir::Files | QDir::Hidden | QDir::System);
}

mode_t modeOf(const QString &path)
{
    struct stat info = {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode : 0;
}

// While it lives, this thread is held to files' rights as any user is, also when it runs as
// root: without the capabilities that let root read and write whatever it likes.
class HeldToFileRights
{
public:
    HeldToFileRights()
    {
        m_header.version = _LINUX_CAPABILITY_VERSION_3;
        if (::syscall(SYS_capget, &m_header, m_before) != 0)
            return;
        __user_cap_data_struct without[2] = {m_before[0], m_before[1]};
        without[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        m_dropped = ::syscall(SYS_capset, &m_header, without) == 0;
    }
    ~HeldToFileRights()
    {
        if (m_dropped)
            ::syscall(SYS_capset, &m_header, m_before);
    }

private:
    __user_cap_header_struct m_header = {};
    __user_cap_data_struct m_before[2] = {};
    bool m_dropped = false;
};

class PrintTarget : public PrintingFixture
{
public:
    void TearDown() override { Printer::instance().printToPdfFile(pdfPath); }

    // Prints lesson 22 into `target` as the lesson window's print item does: the boxes shown.
    QStringList printInto(const QString &target)
    {
        Printer::instance().printToPdfFile(target);
        boxes.clear();
        common::printLessonGrades(22);
        return boxes.texts();
    }
};

// A disk named as the PDF file (a slip in a disk's name, by a user who runs the program as root)
// is refused before anything is opened for writing, by its own name and through a link: it keeps
// every byte.
TEST_F(PrintTarget, ADiskNamedAsThePdfFileKeepsEveryByte)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "a loop device is made by root only";
    QByteArray data = "IMPORTANT-DATA";
    while (data.size() < 1 << 20)
        data += "the user's data " + QByteArray::number(data.size()) + '\n';
    data.resize(1 << 20);
    const QString backing = folder.file(QStringLiteral("disk.img"));
    write(backing, data);
    QProcess losetup;
    losetup.start(QStringLiteral("losetup"), {QStringLiteral("--find"), QStringLiteral("--show"), backing});
    if (!losetup.waitForFinished() || losetup.exitCode() != 0)
        GTEST_SKIP() << "no loop device: " << losetup.readAllStandardError().toStdString();
    const QString device = QString::fromLocal8Bit(losetup.readAllStandardOutput()).trimmed();
    const std::unique_ptr<void, std::function<void(void *)>> detach(
        reinterpret_cast<void *>(1), [device](void *) { QProcess::execute(QStringLiteral("losetup"), {QStringLiteral("-d"), device}); });
    const QString link = folder.file(QStringLiteral("disk.pdf"));
    ASSERT_TRUE(QFile::link(device, link));
    appendNumberedGrades(db(), 22, 30);
    const QString notAFile = QStringLiteral("通常のファイルではありません（ブロック デバイスです）。");

    for (const QString &target : {device, link}) {
        SCOPED_TRACE(target.toStdString());
        EXPECT_EQ(printInto(target), QStringList{refusal(QFileInfo(target).fileName(), notAFile) + kChooseAnother});
        ASSERT_EQ(boxes.requests().size(), 1);
        EXPECT_EQ(boxes.requests()[0].icon, platform::MsgIcon::Exclamation);
        QFile disk(device);
        ASSERT_TRUE(disk.open(QIODevice::ReadOnly));
        EXPECT_EQ(disk.read(data.size()), data) << "the disk keeps every byte";
        EXPECT_EQ(contentsOf(backing), data);
    }
    EXPECT_EQ(printInto(pdfPath), QStringList{kPrinted});
}

// An earlier printout that the user keeps read-only, or that cannot be read or written, is refused
// with the reason, as a read-only grade file is; it keeps its bytes and rights.
TEST_F(PrintTarget, APdfFileThatIsReadOnlyOrUnreadableIsRefusedWithItsReason)
{
    appendNumberedGrades(db(), 22, 30);
    const bool root = ::geteuid() == 0;
    SmallDisk disk(folder.file(QStringLiteral("disk")), 4 << 20);
    const struct
    {
        const char *label;
        QString target;
        std::function<std::shared_ptr<void>(const QString &)> arrange; // what it holds while printing
        QString told;
    } cases[] = {
        {"read-only rights", pdfPath,
         [](const QString &path) {
             ::chmod(QFile::encodeName(path).constData(), 0444);
             return std::shared_ptr<void>();
         },
         refusal(QStringLiteral("grades.pdf"), QStringLiteral("読み取り専用なので、更新できません。"))},
        {"a file the system keeps from being changed", pdfPath,
         [](const QString &path) { return std::make_shared<UnwritableFile>(path); },
         root ? refusal(QStringLiteral("grades.pdf"), QStringLiteral("更新できません（この操作は許可されていません）。"))
              : refusal(QStringLiteral("grades.pdf"), QStringLiteral("読み取り専用なので、更新できません。"))},
        {"on a read-only disk", folder.file(QStringLiteral("disk/grades.pdf")),
         [&disk](const QString &) {
             EXPECT_TRUE(disk.makeReadOnly());
             return std::shared_ptr<void>();
         },
         refusal(QStringLiteral("grades.pdf"), QStringLiteral("更新できません（読み取り専用のドライブです）。"))},
        {"a file that cannot be read", pdfPath,
         [](const QString &path) {
             ::chmod(QFile::encodeName(path).constData(), 0200);
             return std::make_shared<HeldToFileRights>();
         },
         refusal(QStringLiteral("grades.pdf"),
                 QStringLiteral("読み取りできないため、PDF ファイルかどうか確かめられません（アクセスが拒否されました）。"))},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        if (c.target.contains(QLatin1String("/disk/")) && !disk.made()) {
            std::cout << "  (" << c.label << ": " << disk.why().toStdString() << ")\n";
            continue;
        }
        QFile::remove(c.target);
        ASSERT_EQ(printInto(c.target), QStringList{kPrinted});
        const QByteArray before = contentsOf(c.target);
        ASSERT_FALSE(before.isEmpty());
        std::shared_ptr<void> held = c.arrange(c.target);
        const mode_t mode = modeOf(c.target);

        EXPECT_EQ(printInto(c.target), QStringList{c.told + kChooseAnother});

        EXPECT_EQ(modeOf(c.target), mode);
        EXPECT_EQ(workFilesIn(QFileInfo(c.target).absolutePath()), QStringList());
        held.reset();
        ::chmod(QFile::encodeName(c.target).constData(), 0644);
        EXPECT_EQ(contentsOf(c.target), before) << "kept byte for byte";
    }
}

// Whatever takes the PDF file's name while the list is read, or while it is printed, gets the
// checks the name got at the start, when the finished list would take its place: it is refused,
// it stays byte for byte, the list is not printed and the user is told so, naming the file.
TEST_F(PrintTarget, WhatTakesTheNameWhileTheListIsPrintedIsCheckedAndKept)
{
    appendNumberedGrades(db(), 22, 1200);
    const QString notes = folder.file(QStringLiteral("notes.txt"));
    const QByteArray noteText = "notes of the user\n";
    const auto other = [this](const char *name) { return folder.file(QString::fromUtf8(name)); };
    const QString grade = folder.gradeDbPath();
    const struct
    {
        const char *label;
        std::function<void()> swapIn;
        std::function<void()> check; // that it stands as it was put there
    } kinds[] = {
        {"a text written into the printout", [this, noteText] { write(pdfPath, noteText); },
         [this, noteText] { EXPECT_EQ(contentsOf(pdfPath), noteText); }},
        {"a text put in its place",
         [&] {
             write(other("new.txt"), noteText);
             ASSERT_EQ(::rename(QFile::encodeName(other("new.txt")).constData(), QFile::encodeName(pdfPath).constData()), 0);
         },
         [this, noteText] { EXPECT_EQ(contentsOf(pdfPath), noteText); }},
        {"a link to a text of the user",
         [&] {
             write(notes, noteText);
             QFile::remove(pdfPath);
             ASSERT_TRUE(QFile::link(notes, pdfPath));
         },
         [&] {
             EXPECT_EQ(QFileInfo(pdfPath).symLinkTarget(), notes);
             EXPECT_EQ(contentsOf(notes), noteText);
         }},
        {"a pipe",
         [this] {
             QFile::remove(pdfPath);
             ASSERT_EQ(::mkfifo(QFile::encodeName(pdfPath).constData(), 0644), 0);
         },
         [this] { EXPECT_TRUE(S_ISFIFO(modeOf(pdfPath))); }},
        {"a folder",
         [this] {
             QFile::remove(pdfPath);
             ASSERT_TRUE(QDir().mkdir(pdfPath));
             write(pdfPath + QStringLiteral("/inside.txt"), "inside");
         },
         [this] { EXPECT_EQ(contentsOf(pdfPath + QStringLiteral("/inside.txt")), QByteArray("inside")); }},
        {"the printout made read-only",
         [this] { ::chmod(QFile::encodeName(pdfPath).constData(), 0444); },
         [this] {
             EXPECT_EQ(modeOf(pdfPath) & 0777, 0444u);
             EXPECT_TRUE(contentsOf(pdfPath).startsWith("%PDF-"));
         }},
        {"a hard link to the grade file",
         [&] {
             QFile::remove(pdfPath);
             ASSERT_EQ(::link(QFile::encodeName(grade).constData(), QFile::encodeName(pdfPath).constData()), 0);
         },
         [&] {
             EXPECT_TRUE(contentsOf(grade).startsWith("SQLite format 3"));
             EXPECT_EQ(storedGradeCount(grade), 1200);
         }},
    };
    const struct
    {
        const char *label;
        std::function<bool(const QString &)> when;
    } steps[] = {
        {"while the list is read", [](const QString &text) { return text.startsWith(QStringLiteral("成績を読み込んでいます。")); }},
        // The stage's first text shows at once; later counts only as often as the window repaints,
        // which a short list may never reach.
        {"while its pages are printed", [](const QString &text) { return text.startsWith(QStringLiteral("成績を印刷しています。")); }},
    };
    for (const auto &step : steps) {
        for (const auto &kind : kinds) {
            SCOPED_TRACE(std::string(kind.label) + ", " + step.label);
            ::chmod(QFile::encodeName(pdfPath).constData(), 0644);
            QDir(pdfPath).removeRecursively();
            QFile::remove(pdfPath);
            ASSERT_EQ(printInto(pdfPath), QStringList{kPrinted});
            ProgressWatch watch;
            bool swapped = false;
            watch.actWhen(step.when, [&] {
                kind.swapIn();
                swapped = true;
            });

            const QStringList told = printInto(pdfPath);

            ASSERT_TRUE(swapped);
            ASSERT_EQ(told.size(), 1);
            EXPECT_TRUE(told[0].startsWith(refusal(QStringLiteral("grades.pdf"), QString()))) << told[0].toStdString();
            EXPECT_TRUE(told[0].endsWith(kNothingPrinted + kChooseAnother)) << told[0].toStdString();
            EXPECT_EQ(boxes.requests()[0].icon, platform::MsgIcon::Exclamation);
            kind.check();
            EXPECT_EQ(workFilesIn(folder.path()), QStringList());
        }
    }
    QFile::remove(pdfPath);
    EXPECT_EQ(printInto(pdfPath), QStringList{kPrinted}) << "the printer is ready again";
}

// A second process that puts a text, a pipe or a link under the PDF file's name again and again,
// or takes it away for a moment, at every step of several prints: every print ends (none waits on a pipe), each is printed or
// refused with a message naming the file, and every file of the user keeps its bytes.
TEST_F(PrintTarget, ARacerSwappingFilesInAtEveryStepHarmsNothing)
{
    appendNumberedGrades(db(), 22, 300);
    QTemporaryDir keep(folder.file(QStringLiteral("keep-XXXXXX")));
    PeerProcess racer({QStringLiteral("swap-loop"), pdfPath, keep.path()});
    ASSERT_TRUE(racer.waitReady());
    int printed = 0;
    for (int run = 0; run < 20; ++run) {
        const QStringList told = printInto(pdfPath);
        ASSERT_EQ(told.size(), 1);
        if (told[0] == kPrinted)
            ++printed;
        else
            EXPECT_TRUE(told[0].startsWith(refusal(QStringLiteral("grades.pdf"), QString()))) << told[0].toStdString();
    }
    write(keep.filePath(QStringLiteral("stop")), "stop");
    ASSERT_TRUE(racer.finish());
    const QStringList said = racer.lines();
    ASSERT_FALSE(said.isEmpty());
    std::cout << "  (" << said.last().toStdString() << ", " << printed << " of 20 printed)\n";

    int texts = 0;
    for (const QString &name : QDir(keep.path()).entryList({QStringLiteral("kept-*")}, QDir::System | QDir::Files)) {
        const QString path = keep.filePath(name);
        const long number = name.mid(5).toLong();
        if (number % 4 == 1) {
            EXPECT_TRUE(S_ISFIFO(modeOf(path))) << name.toStdString();
            continue;
        }
        ++texts;
        EXPECT_EQ(contentsOf(path), "user file " + QByteArray::number(qlonglong(number)) + '\n') << name.toStdString();
    }
    EXPECT_GT(texts, 0);
    // No document is left behind. A file of the user that was put back under a work file's name,
    // when the racer took its own name while it was judged, is kept as it is.
    QFile::remove(pdfPath);
    EXPECT_EQ(printInto(pdfPath), QStringList{kPrinted});
    for (const QString &left : workFilesIn(folder.path())) {
        const QString path = folder.file(left);
        const mode_t mode = modeOf(path);
        EXPECT_TRUE(S_ISFIFO(mode) || S_ISLNK(mode) || contentsOf(path).startsWith("user file ")) << left.toStdString();
    }
}

} // namespace
