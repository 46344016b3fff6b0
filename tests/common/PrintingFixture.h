#pragma once

#include "common/AppState.h"
#include "common/GradePrinting.h"
#include "common/GradeRanking.h"
#include "platform/MessageBox.h"
#include "platform/Printer.h"
#include "support/TestProgramFolder.h"

#include <QCoreApplication>

#include <csignal>

#include <sys/resource.h>

#include <gtest/gtest.h>

// A program folder opened as at start-up, its printer set to print A4 pages into "grades.pdf".
class PrintingFixture : public ::testing::Test
{
public:
    static constexpr int kA4 = 9;

    void SetUp() override
    {
        folder.openDatabasesAsAtStartUp();
        pdfPath = folder.file(QStringLiteral("grades.pdf"));
        platform::Printer::instance().printToPdfFile(pdfPath);
        platform::Printer::instance().setPaperSizeCode(kA4);
    }

    engine::Database &db() { return common::appState().gradeDb(); }

    // What the lesson window's print item ran before it held the write lock around the list.
    static void printLesson(short lesson)
    {
        common::RankSeiseki(lesson);
        common::MakePrintQuery(lesson);
        common::PrintSeisekiPages();
    }

    // Prints a lesson's list onto a disk that takes the first few kilobytes of the file, then no more.
    static void printOnADiskThatFills(short lesson)
    {
        common::RankSeiseki(lesson);
        common::MakePrintQuery(lesson);
        QCoreApplication::processEvents(); // the query is stored before the disk fills
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit before = {};
        getrlimit(RLIMIT_FSIZE, &before);
        rlimit limit = before;
        limit.rlim_cur = 4096;
        setrlimit(RLIMIT_FSIZE, &limit);
        common::PrintSeisekiPages();
        setrlimit(RLIMIT_FSIZE, &before);
    }

    TestProgramFolder folder;
    QString pdfPath;
    platform::MessageBox::Recorder boxes;
};
