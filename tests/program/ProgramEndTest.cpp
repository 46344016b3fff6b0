// The built program, started as a process of its own, ends with status 0 on every road a user
// can take to end it, and nothing in it complains of freed or broken memory on the way out.

#include "MemoryComplaints.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

const char *const kRoads[] = {"main-exit", "lesson-exit", "close-main"};

} // namespace

TEST(ProgramEnd, EveryRoadEndsTheProgramWithStatusZero)
{
    for (const char *road : kRoads) {
        SCOPED_TRACE(road);
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("POLDENA_END_ROAD"), QString::fromLatin1(road));
        environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(POLDENA_ENDING_DRIVER));
        // Under the sanitizers the driver comes before their runtime, and the windows that the
        // program leaves to the system at its end are not leaks to report. Put last, as the
        // last of repeated options holds.
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           environment.value(QStringLiteral("ASAN_OPTIONS"))
                               + QStringLiteral(":verify_asan_link_order=0:detect_leaks=0"));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(POLDENA_PROGRAM_DIR "/poldena"), {});
        ASSERT_TRUE(program.waitForStarted());
        const bool ended = program.waitForFinished(60000);
        if (!ended)
            program.kill();
        const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
        ASSERT_TRUE(ended) << errors.toStdString();
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << errors.toStdString();
        EXPECT_EQ(program.exitCode(), 0) << errors.toStdString();
        expectNoMemoryComplaint(errors);
    }
}
