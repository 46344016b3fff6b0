// Printing harms nothing: not the grade file, not an earlier printout, not the next print, and
// not the list of another copy printing at the same time.
#include "GradeTestSupport.h"
#include "PrintedPdf.h"
#include "PrintingFixture.h"
#include "support/ProgressWatch.h"

#include "common/AppState.h"
#include "common/GradePrinting.h"
#include "common/GradeRanking.h"
#include "platform/MessageBox.h"
#include "platform/Printer.h"
#include "support/GradeFileFixture.h"
#include "support/PeerProcess.h"
#include "support/SmallDisk.h"
#include "support/TestProgramFolder.h"
#include "support/UnwritableFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTimer>

#include <csignal>
#include <cstring>
#include <functional>
#include <iostream>
#include <optional>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

using platform::Printer;

const QString kPrinted = QStringLiteral("成績の印刷が終了しました。");
const QString kPrinterError = QStringLiteral("プリンタ エラーです。");

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The work files that printing leaves in a folder (none once a print has ended).
QStringList workFilesIn(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*poldena-print-*")}, QDir::Files | QDir::Hidden);
}

class PrintSafety : public PrintingFixture
{
public:
    // Whatever a test set it to, the printer is left printing into this folder's file.
    void TearDown() override { Printer::instance().printToPdfFile(pdfPath); }
};

// A print that fails or is stopped leaves the PDF file printed before as it was, no work file,
// and the printer ready: the next print, into a file chosen after it, prints whole.
TEST_F(PrintSafety, AFailedOrStoppedPrintLeavesTheEarlierFileAndThePrinterReady)
{
    appendNumberedGrades(db(), 22, 120);
    printLesson(22);
    ASSERT_EQ(boxes.texts(), QStringList{kPrinted});
    const QByteArray earlier = contentsOf(pdfPath);
    ASSERT_FALSE(earlier.isEmpty());
    appendNumberedGrades(db(), 22, 3); // the next list differs from the one printed

    const struct
    {
        const char *label;
        std::function<void()> arrange;
        std::function<void()> print;
        QString told;
    } cases[] = {
        {"no printer of the system", [] { Printer::instance().printToPrinter(QString()); },
         [] { printLesson(22); }, kPrinterError},
        {"a folder that is gone",
         [this] { Printer::instance().printToPdfFile(folder.file(QStringLiteral("gone/grades.pdf"))); },
         [] { printLesson(22); },
         QStringLiteral("PDF ファイル '") + folder.file(QStringLiteral("gone/grades.pdf"))
             + QStringLiteral("' を作成できません。（ファイルまたはフォルダーが見つかりません）")},
        {"stopped while printing", [] {},
         [] {
             common::RankSeiseki(22);
             common::MakePrintQuery(22);
             ProgressWatch watch;
             watch.cancelAt(QStringLiteral("成績を印刷しています。\n0 / 4 ページ"));
             common::PrintSeisekiPages();
         },
         QStringLiteral("印刷を中止しました。\r\n何も印刷されていません。")},
        {"a disk that fills up", [] {}, [] { printOnADiskThatFills(22); },
         QStringLiteral("PDF ファイル '") + pdfPath + QStringLiteral("' を書き込みできません。（ファイルが大きすぎます）")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        if (QString(c.label) == QLatin1String("no printer of the system") && !QPrinterInfo::availablePrinterNames().isEmpty())
            continue; // it would reach a real printer
        Printer::instance().printToPdfFile(pdfPath);
        boxes.clear();
        c.arrange();

        c.print();

        EXPECT_EQ(boxes.texts(), QStringList{c.told}) << boxes.texts().join(QLatin1String(" | ")).toStdString();
        EXPECT_EQ(contentsOf(pdfPath), earlier) << "the earlier printout is as it was";
        EXPECT_EQ(workFilesIn(folder.path()), QStringList());
        EXPECT_EQ(workFilesIn(QDir::tempPath()).filter(QString::number(QCoreApplication::applicationPid())), QStringList());

        const QString next = folder.file(QStringLiteral("next.pdf"));
        QFile::remove(next);
        Printer::instance().printToPdfFile(next);
        boxes.clear();
        printLesson(22);
        EXPECT_EQ(boxes.texts(), QStringList{kPrinted}) << "the printer is ready again";
        EXPECT_EQ(PrintedPdf(next).pageCount(), 4);
    }
}

// The PDF file named in the printer set-up is never one of the program's database files, under
// any of its names: printing is refused with a message, and the file keeps every record.
TEST_F(PrintSafety, APrintOntoADatabaseFileIsRefused)
{
    appendNumberedGrades(db(), 22, 5);
    const QString grade = folder.gradeDbPath();
    const QString question = folder.questionDbPath();
    QDir(folder.path()).mkdir(QStringLiteral("sub"));
    ASSERT_TRUE(QFile::link(grade, folder.file(QStringLiteral("link.pdf"))));
    ASSERT_EQ(::link(QFile::encodeName(grade).constData(), QFile::encodeName(folder.file(QStringLiteral("hard.pdf"))).constData()), 0);
    const struct
    {
        const char *label;
        QString target;
        QString fileName;
    } cases[] = {
        {"the grade file", grade, QStringLiteral("seiseki.dat")},
        {"the question file", question, QStringLiteral("qkdmupo.pro")},
        {"the grade file by another spelling", folder.file(QStringLiteral("sub/../seiseki.dat")),
         QStringLiteral("seiseki.dat")},
        {"a link to the grade file", folder.file(QStringLiteral("link.pdf")), QStringLiteral("link.pdf")},
        {"a hard link to the grade file", folder.file(QStringLiteral("hard.pdf")), QStringLiteral("hard.pdf")},
    };
    const QByteArray gradeBefore = contentsOf(grade);
    const QByteArray questionBefore = contentsOf(question);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        Printer::instance().printToPdfFile(c.target);
        boxes.clear();

        printLesson(22);

        ASSERT_EQ(boxes.requests().size(), 1);
        EXPECT_EQ(boxes.requests()[0].text, QStringLiteral("印刷先の PDF ファイル「") + c.fileName
                                                  + QStringLiteral("」は、このプログラムのデータベース ファイルです。\r\n"
                                                                   "プリンタの設定で別のファイル名を指定して下さい。"));
        EXPECT_EQ(boxes.requests()[0].title, QStringLiteral("エラーメッセージ"));
        EXPECT_EQ(boxes.requests()[0].icon, platform::MsgIcon::Exclamation);
        EXPECT_EQ(storedGradeCount(grade), 5);
        EXPECT_EQ(contentsOf(question), questionBefore);
        EXPECT_EQ(workFilesIn(folder.path()), QStringList());
    }
    EXPECT_EQ(contentsOf(grade).size(), gradeBefore.size());
}

// Work files that copies on this machine left when they were killed go with the next print: those
// that nobody holds, whatever process number their names carry. A work file that another copy
// is writing stays, also when its name carries a number that this machine does not see (a copy
// in another process namespace, as in a container sharing the folder), and that copy's print
// ends whole. Work files of other machines, names that do not say their machine and a work file's
// name holding anything but a document stay.
TEST_F(PrintSafety, OnlyWorkFilesThatNobodyHoldsAreRemovedByTheNextPrint)
{
    QProcess ended;
    ended.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("echo $$")});
    ASSERT_TRUE(ended.waitForFinished());
    const QString endedPid = QString::fromLatin1(ended.readAllStandardOutput()).trimmed();
    QProcess running;
    running.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    ASSERT_TRUE(running.waitForStarted());
    const QString runningPid = QString::number(running.processId());

    const QString tempDir = QDir::tempPath();
    const auto place = [](const QString &path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4\n" + QByteArray(700 * 1024, 'x'));
        return path;
    };
    const QString host = QSysInfo::machineHostName();
    const auto workName = [](const QString &host, const QString &pid) {
        return QStringLiteral("poldena-print-") + host + QLatin1Char('-') + pid;
    };
    const QString abandoned[] = {
        place(pdfPath + QLatin1Char('.') + workName(host, endedPid) + QStringLiteral("-aB3dE9.part")),
        place(tempDir + QLatin1Char('/') + workName(host, endedPid) + QStringLiteral("-Xy7Qz1.job")),
        // A number that runs here, but no copy of the program holds the file.
        place(pdfPath + QLatin1Char('.') + workName(host, runningPid) + QStringLiteral("-cD4eF0.part")),
    };
    const QString kept[] = {
        place(folder.file(QStringLiteral("grades.pdf.part"))),
        // A copy on another machine that shares the folder.
        place(pdfPath + QLatin1Char('.') + workName(QStringLiteral("other-") + host, endedPid) + QStringLiteral("-aB3dE9.part")),
        place(pdfPath + QLatin1Char('.') + workName(QStringLiteral("pc17.school.example"), endedPid) + QStringLiteral("-k2Lm8P.part")),
        // A name that does not say its machine.
        place(pdfPath + QStringLiteral(".poldena-print-") + endedPid + QStringLiteral("-Zq4Rt6.part")),
        // A file of the user given back under a work file's name, when something else took its own
        // name while it was judged: not a document.
        pdfPath + QLatin1Char('.') + workName(host, endedPid) + QStringLiteral("-uS3rF1.part"),
    };
    {
        QFile notes(kept[4]);
        ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
        notes.write("notes of the user\n");
    }
    appendNumberedGrades(db(), 22, 3);

    // The other copy: a second process here, and one in a process namespace of its own whose
    // number is one that has ended here.
    const QString peer = PeerProcess::peerProgram();
    const struct
    {
        const char *label;
        QString program;
        QStringList arguments;
    } copies[] = {
        {"a second copy", peer, {}},
        {"a copy in another process namespace", QStringLiteral("unshare"),
         // With its own /proc, as a container has: the process sees itself by its own number.
         {QStringLiteral("--pid"), QStringLiteral("--fork"), QStringLiteral("--mount-proc"), QStringLiteral("sh"), QStringLiteral("-c"),
          QStringLiteral("echo %1 > /proc/sys/kernel/ns_last_pid && \"$0\" \"$@\"").arg(endedPid.toInt() - 1), peer}},
    };
    for (const auto &copy : copies) {
        SCOPED_TRACE(copy.label);
        const QString otherPdf = folder.file(QStringLiteral("other.pdf"));
        QFile::remove(otherPdf);
        PeerProcess other(copy.arguments + QStringList{QStringLiteral("print-held"), otherPdf}, copy.program);
        if (!other.waitReady()) {
            std::cout << "  (" << copy.label << ": " << other.errors().toStdString() << ")\n";
            continue;
        }
        const QStringList live = workFilesIn(folder.path()).filter(QStringLiteral("other.pdf."));
        ASSERT_EQ(live.size(), 1);
        if (QString(copy.label) != QLatin1String("a second copy"))
            EXPECT_TRUE(live[0].contains(QLatin1Char('-') + endedPid + QLatin1Char('-'))) << live[0].toStdString();

        printLesson(22);

        EXPECT_EQ(boxes.texts(), QStringList{kPrinted});
        EXPECT_TRUE(QFileInfo::exists(folder.file(live[0]))) << "its copy still prints";
        other.go();
        ASSERT_TRUE(other.finish());
        EXPECT_EQ(other.lines(), QStringList{QStringLiteral("done")});
        EXPECT_EQ(PrintedPdf(otherPdf).pageCount(), 1);
        for (const QString &file : abandoned)
            EXPECT_FALSE(QFileInfo::exists(file)) << file.toStdString();
        for (const QString &file : kept)
            EXPECT_TRUE(QFileInfo::exists(file)) << file.toStdString();
        boxes.clear();
    }
    running.kill();
    running.waitForFinished();
}

// The lesson window's print item holds the grade file's write lock while its list is read: no
// other copy can replace the print query before it is read and make this copy print another
// lesson's list. The lock goes once the list is read, and the query stays stored.
TEST_F(PrintSafety, ThePrintItemHoldsTheWriteLockUntilTheListIsRead)
{
    appendNumberedGrades(db(), 25, 300);
    appendGrades(db(), {{22, 1, 1, 1, QStringLiteral("化学式の生徒"), 80}});
    const QString grade = folder.gradeDbPath();
    ProgressWatch watch; // the progress window shows at once and lets events through
    std::optional<bool> othersCouldWrite;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (!othersCouldWrite && !watch.texts().isEmpty()
            && watch.texts().last().startsWith(QStringLiteral("成績を読み込んでいます。")))
            othersCouldWrite = anotherProcessCanWrite(grade);
    });
    probe.start(0);

    common::printLessonGrades(25);

    probe.stop();
    ASSERT_TRUE(othersCouldWrite.has_value()) << "looked while the list was read";
    EXPECT_FALSE(*othersCouldWrite) << "no other copy writes while the list is read";
    EXPECT_TRUE(anotherProcessCanWrite(grade)) << "let go once printed";
    EXPECT_EQ(boxes.texts(), QStringList{kPrinted});
    EXPECT_EQ(PrintedPdf(pdfPath).pageLines(1).value(2).section(QLatin1Char(' '), 3, 3), QStringLiteral("生徒001"));
    EXPECT_EQ(db().querySql(QStringLiteral("Q_成績の印刷")).contains(QStringLiteral("= 25))")), true)
        << "the query stays stored";
}

// Cutting a name to its column takes time in step with the name's length: a name of 200,000
// characters prints at once, cut as a short one is.
TEST_F(PrintSafety, AVeryLongNameIsCutQuickly)
{
    const QString longName = QString(200000, QChar(0x9577));
    appendGrades(db(), {{22, 1, 1, 1, longName, 90}, {22, 1, 1, 2, QString(60, QChar(0x9577)), 80}});
    QElapsedTimer timer;
    timer.start();
    printLesson(22);
    EXPECT_LT(timer.elapsed(), 10000);
    EXPECT_EQ(boxes.texts(), QStringList{kPrinted}) << boxes.texts().join(QLatin1String(" | ")).toStdString();
    const QStringList lines = PrintedPdf(pdfPath).pageLines(1);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[2].section(QLatin1Char(' '), 3, 3), lines[3].section(QLatin1Char(' '), 3, 3));
}

} // namespace

namespace {

const QString kChooseAnother = QStringLiteral("\r\nプリンタの設定で別のファイル名を指定して下さい。");

// The first line of the refusal that names the file.
QString refusal(const QString &fileName, const QString &why)
{
    return QStringLiteral("印刷先の PDF ファイル「") + fileName + QStringLiteral("」は、") + why + kChooseAnother;
}

QString pdfFileFailure(const QString &path, const QString &what)
{
    return QStringLiteral("PDF ファイル '") + path + QStringLiteral("' を") + what;
}

// Printing into the PDF file set for the printer, as the lesson window's item does: the boxes it showed.
QStringList printInto(const QString &target, platform::MessageBox::Recorder &boxes)
{
    Printer::instance().printToPdfFile(target);
    boxes.clear();
    common::printLessonGrades(22);
    return boxes.texts();
}

} // namespace

// A PDF file named by mistake as a file of the user that is not a PDF file (the help file, a
// text, through a link), a device (also through a link), a pipe that nobody reads, a socket or a
// folder is refused before anything is written, with a message that names it and says what it
// is; the file stays byte for byte and the program goes on. An empty file and an earlier
// printout take the list.
TEST_F(PrintSafety, ATargetThatIsNoPdfFileIsRefusedBeforeAnythingIsWritten)
{
    appendNumberedGrades(db(), 22, 5);
    const QString help = folder.file(QStringLiteral("qkdmupo.hlp"));
    if (!QFileInfo::exists(help)) {
        QFile file(help);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("help pages");
    }
    const QString notes = folder.file(QStringLiteral("notes.txt"));
    {
        QFile file(notes);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("PDF- is not enough: notes of the user\n");
    }
    ASSERT_TRUE(QFile::link(notes, folder.file(QStringLiteral("link.pdf"))));
    const QString pipe = folder.file(QStringLiteral("pipe.pdf"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0666), 0);
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder.pdf")));
    const QString empty = folder.file(QStringLiteral("empty.pdf"));
    QFile(empty).open(QIODevice::WriteOnly);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), folder.file(QStringLiteral("null.pdf"))));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const QByteArray socketName = QFile::encodeName(folder.file(QStringLiteral("socket.pdf")));
    ASSERT_LT(size_t(socketName.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, socketName.constData(), size_t(socketName.size()));
    ASSERT_EQ(::bind(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
    const auto notAFile = [](const char *kind) {
        return QStringLiteral("通常のファイルではありません（") + QString::fromUtf8(kind) + QStringLiteral("です）。");
    };
    const QString notAPdf = QStringLiteral("PDF ファイルではありません。");
    const struct
    {
        const char *label;
        QString target;
        QString told;
    } cases[] = {
        {"the help file", help, refusal(QStringLiteral("qkdmupo.hlp"), notAPdf)},
        {"a text of the user", notes, refusal(QStringLiteral("notes.txt"), notAPdf)},
        {"a link to a text of the user", folder.file(QStringLiteral("link.pdf")), refusal(QStringLiteral("link.pdf"), notAPdf)},
        {"a pipe that nobody reads", pipe, refusal(QStringLiteral("pipe.pdf"), notAFile("名前付きパイプ"))},
        {"a folder", folder.file(QStringLiteral("folder.pdf")), refusal(QStringLiteral("folder.pdf"), notAFile("フォルダー"))},
        {"a device", QStringLiteral("/dev/null"), refusal(QStringLiteral("null"), notAFile("キャラクター デバイス"))},
        {"a device that is always full", QStringLiteral("/dev/full"), refusal(QStringLiteral("full"), notAFile("キャラクター デバイス"))},
        {"a link to a device", folder.file(QStringLiteral("null.pdf")), refusal(QStringLiteral("null.pdf"), notAFile("キャラクター デバイス"))},
        {"a socket", folder.file(QStringLiteral("socket.pdf")), refusal(QStringLiteral("socket.pdf"), notAFile("ソケット"))},
        {"an empty file", empty, kPrinted},
        {"an earlier printout", pdfPath, kPrinted},
    };
    printInto(pdfPath, boxes);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        const QByteArray before = QFileInfo(c.target).isFile() ? contentsOf(c.target) : QByteArray();

        EXPECT_EQ(printInto(c.target, boxes), QStringList{c.told});

        if (c.told != kPrinted) {
            EXPECT_EQ(boxes.requests()[0].title, QStringLiteral("エラーメッセージ"));
            EXPECT_EQ(boxes.requests()[0].icon, platform::MsgIcon::Exclamation);
            EXPECT_EQ(QFileInfo(c.target).isFile() ? contentsOf(c.target) : QByteArray(), before);
        } else if (QFileInfo(c.target).isFile()) {
            EXPECT_EQ(PrintedPdf(c.target).pageCount(), 1);
        }
        EXPECT_EQ(workFilesIn(folder.path()), QStringList());
    }
    EXPECT_TRUE(QFileInfo(folder.file(QStringLiteral("link.pdf"))).isSymLink());
    EXPECT_EQ(QFileInfo(pipe).isFile(), false);
    EXPECT_EQ(printInto(pdfPath, boxes), QStringList{kPrinted}) << "the printer is ready again";
    ::close(socket);
}

// A new PDF file is for whom any new file of the user is (the umask says); one printed over an
// earlier printout keeps that file's rights and group, so that a list shared with a group stays
// readable by it.
TEST_F(PrintSafety, APdfFileHasTheRightsOfANewFileOrOfTheFileItReplaces)
{
    appendNumberedGrades(db(), 22, 3);
    const bool root = ::geteuid() == 0;
    const gid_t group = root ? 4322 : ::getgid();
    const QString fresh = folder.file(QStringLiteral("fresh.pdf"));
    const mode_t umaskBefore = ::umask(022);
    for (const mode_t mask : {mode_t(022), mode_t(027), mode_t(002), mode_t(077)}) {
        SCOPED_TRACE(mask);
        ::umask(mask);
        QFile::remove(fresh);
        EXPECT_EQ(printInto(fresh, boxes), QStringList{kPrinted});
        struct stat info = {};
        ASSERT_EQ(::stat(QFile::encodeName(fresh).constData(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask);
    }
    ::umask(077);
    for (const mode_t rights : {mode_t(0664), mode_t(0640), mode_t(0604)}) {
        SCOPED_TRACE(rights);
        const QByteArray name = QFile::encodeName(fresh);
        ASSERT_EQ(::chmod(name.constData(), rights), 0);
        ASSERT_EQ(::chown(name.constData(), uid_t(-1), group), 0);
        EXPECT_EQ(printInto(fresh, boxes), QStringList{kPrinted});
        struct stat info = {};
        ASSERT_EQ(::stat(name.constData(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, rights);
        EXPECT_EQ(info.st_gid, group);
    }
    ::umask(umaskBefore);
}

// A PDF file that cannot be made or written says why, in Japanese, naming the file: a name too
// long (one just short enough prints), a folder that cannot be written, a full disk, a read-only
// disk. "プリンタ エラーです。" stays for the printer of the system.
TEST_F(PrintSafety, APdfFileThatCannotBeWrittenSaysWhyAndNamesTheFile)
{
    appendNumberedGrades(db(), 22, 120);
    const QString tooLong = folder.file(QString(300, QLatin1Char('a')) + QStringLiteral(".pdf"));
    const QString longest = folder.file(QString(251, QLatin1Char('b')) + QStringLiteral(".pdf"));
    EXPECT_EQ(printInto(tooLong, boxes), QStringList{pdfFileFailure(tooLong, QStringLiteral("作成できません。（ファイル名が長すぎます）"))});
    EXPECT_EQ(printInto(longest, boxes), QStringList{kPrinted}) << "the work file's name is cut to fit";
    EXPECT_EQ(PrintedPdf(longest).pageCount(), 4);

    const QString closed = folder.file(QStringLiteral("closed"));
    QDir().mkdir(closed);
    const QString kept = closed + QStringLiteral("/kept.pdf");
    EXPECT_EQ(printInto(kept, boxes), QStringList{kPrinted});
    const QByteArray keptBefore = contentsOf(kept);
    {
        UnwritableFile unwritable(closed);
        if (unwritable.made()) {
            const QString reason = ::geteuid() == 0 ? QStringLiteral("この操作は許可されていません") : QStringLiteral("アクセスが拒否されました");
            const QString target = closed + QStringLiteral("/grades.pdf");
            EXPECT_EQ(printInto(target, boxes), QStringList{pdfFileFailure(target, QStringLiteral("作成できません。（") + reason + QStringLiteral("）"))});
            // An earlier printout there, which could be written, cannot be replaced: the folder is
            // named with its reason.
            EXPECT_EQ(printInto(kept, boxes),
                      QStringList{pdfFileFailure(kept, QStringLiteral("置き換えできません。フォルダー '") + closed
                                                           + QStringLiteral("' にファイルを作成できません。（") + reason + QStringLiteral("）"))});
            EXPECT_EQ(contentsOf(kept), keptBefore);
        } else {
            std::cout << "  (a folder that cannot be written: " << unwritable.why().toStdString() << ")\n";
        }
    }

    SmallDisk full(folder.file(QStringLiteral("full")), 8192);
    if (!full.made()) {
        std::cout << "  (a full disk and a read-only disk: " << full.why().toStdString() << ")\n";
    } else {
        const QString target = folder.file(QStringLiteral("full/grades.pdf"));
        EXPECT_EQ(printInto(target, boxes),
                  QStringList{pdfFileFailure(target, QStringLiteral("書き込みできません。（ディスクに空き領域がありません）"))});
        EXPECT_EQ(QDir(folder.file(QStringLiteral("full"))).entryList(QDir::Files | QDir::Hidden), QStringList())
            << "nothing left of it";
        ASSERT_TRUE(full.makeReadOnly());
        EXPECT_EQ(printInto(target, boxes),
                  QStringList{pdfFileFailure(target, QStringLiteral("作成できません。（読み取り専用のドライブです）"))});
    }
    EXPECT_EQ(printInto(pdfPath, boxes), QStringList{kPrinted});
}

// A list that fills the disk says so, naming the file, whatever its length: a short list fails as
// its file is ended, a long one as a new page is begun; nothing of it is left on the disk.
TEST_F(PrintSafety, AListThatFillsTheDiskSaysSoWhateverItsLength)
{
    SmallDisk full(folder.file(QStringLiteral("full")), 8192);
    if (!full.made())
        GTEST_SKIP() << full.why().toStdString();
    const QString target = folder.file(QStringLiteral("full/grades.pdf"));
    short lesson = 30;
    for (const int records : {25, 200, 400, 2000}) {
        SCOPED_TRACE(records);
        appendNumberedGrades(db(), ++lesson, records);
        Printer::instance().printToPdfFile(target);
        boxes.clear();

        common::printLessonGrades(lesson);

        EXPECT_EQ(boxes.texts(), QStringList{pdfFileFailure(target, QStringLiteral("書き込みできません。（ディスクに空き領域がありません）"))});
        EXPECT_EQ(QDir(folder.file(QStringLiteral("full"))).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
}
