// Failures of the storage under a database file reach the user as texts of the engine's own, in
// Japanese and naming the file, never as the storage's English.
#include "engine/Database.h"
#include "engine/EngineTestSupport.h"
#include "engine/FullDisk.h"
#include "support/BoxLines.h"
#include "support/GradeFileFixture.h"
#include "support/PeerProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <csignal>
#include <functional>

#include <sys/resource.h>

namespace {

// Overwrites the second page of the file (the grade table's first page) with noise, as another
// program would, counting the change in the file's header so that open connections read anew.
void damageSecondPage(const QString &path, int pageSize = 4096)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.seek(pageSize);
    file.write(QByteArray(pageSize, '\x5a'));
    file.seek(24);
    QByteArray counter = file.read(4);
    counter[3] = char(counter[3] + 1);
    file.seek(24);
    file.write(counter);
}

// While it lives, a limit of the system on this process stands at `value`.
class SystemLimit
{
public:
    SystemLimit(int resource, rlim_t value) : m_resource(resource)
    {
        getrlimit(m_resource, &m_before);
        rlimit limit = m_before;
        limit.rlim_cur = value;
        setrlimit(m_resource, &limit);
    }
    ~SystemLimit() { setrlimit(m_resource, &m_before); }

private:
    int m_resource;
    rlimit m_before = {};
};

// The lowest descriptor number not in use by this process: the next file opened would get it.
rlim_t nextFreeDescriptor()
{
    QSet<int> used;
    for (const QString &name : QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System))
        used.insert(name.toInt());
    rlim_t fd = 0;
    while (used.contains(int(fd)))
        ++fd;
    return fd;
}

} // namespace

TEST(StorageFailure, EachFailureAUserCanMeetIsToldInTheEnginesOwnWords)
{
    const struct
    {
        const char *label;
        // Sets the failure up on the open database; what it returns ends it again.
        std::function<std::function<void()>(const QString &path, FullDisk &disk)> arrange;
        int number;
    } cases[] = {
        {"another copy reading the file longer than a write waits", [](const QString &path, FullDisk &) {
             auto reader = std::make_shared<PeerProcess>(QStringList{QStringLiteral("hold-read"), path});
             EXPECT_TRUE(reader->waitReady());
             return std::function<void()>([reader] { reader->go(); });
         },
         engine::ErrorNo::Locked},
        {"the file moved away while open", [](const QString &path, FullDisk &) {
             QFile::rename(path, path + QStringLiteral(".moved"));
             return std::function<void()>();
         },
         engine::ErrorNo::ReadOnly},
        {"a full disk", [](const QString &, FullDisk &disk) {
             disk.fill();
             return std::function<void()>();
         },
         engine::ErrorNo::DiskFull},
        {"a disk that refuses to grow the file", [](const QString &path, FullDisk &) {
             std::signal(SIGXFSZ, SIG_IGN);
             auto limit = std::make_shared<SystemLimit>(RLIMIT_FSIZE, QFileInfo(path).size());
             return std::function<void()>([limit] {});
         },
         engine::ErrorNo::DiskError},
        {"a damaged file", [](const QString &path, FullDisk &) {
             damageSecondPage(path);
             return std::function<void()>();
         },
         engine::ErrorNo::Corrupt},
        {"no more files may be opened", [](const QString &, FullDisk &) {
             auto limit = std::make_shared<SystemLimit>(RLIMIT_NOFILE, nextFreeDescriptor());
             return std::function<void()>([limit] {});
         },
         engine::ErrorNo::CannotOpenFile},
    };
    engine::setLockWaitForTesting(200);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        TestProgramFolder folder;
        const QString path = folder.gradeDbPath();
        FullDisk disk; // not full until filled
        auto db = engine::Database::open(path);
        appendGrade(*db, {25, 1, 1, 1, QStringLiteral("甲"), 50});
        const auto end = c.arrange(path, disk);
        try {
            // A lesson's worth of records, in one write, then all of them read back.
            db->beginTransaction();
            for (int i = 0; i < 40; ++i)
                appendGrade(*db, {25, 1, 1, i, QString(200, QChar(0x3042 + i % 40)), i});
            db->commit();
            countGrades(*db, 25);
            ADD_FAILURE() << "no failure";
        } catch (const engine::EngineError &error) {
            EXPECT_EQ(error.number(), c.number) << error.what();
            EXPECT_EQ(error.text(), engine::EngineError::of(c.number, path).text());
            EXPECT_TRUE(error.text().contains(path)) << "the file is named";
        }
        if (end)
            end();
        db.reset();
    }
    engine::setLockWaitForTesting(0);
}
