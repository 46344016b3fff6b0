#pragma once

#include "common/AppState.h"
#include "common/GradePrinting.h"
#include "common/GradeRanking.h"
#include "platform/MessageBox.h"
#include "platform/Printer.h"
#include "support/TestProgramFolder.h"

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

    TestProgramFolder folder;
    QString pdfPath;
    platform::MessageBox::Recorder boxes;
};
