// grade_appender FILE COUNT WRITER [barrier]: appends COUNT grade records to the grade file FILE
// through the engine, each stored on its own, and prints the number of each record once it is
// stored. The records carry 組 = WRITER and 番 = the record's number, so the tests can tell them
// apart. With "barrier" it prints "ready" once the file is open and starts at the next line on
// stdin, so that several appenders start together, and pauses a moment after each record, as
// separate savings do, so that the others get their turn.
#include "engine/Database.h"
#include "engine/EngineError.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char **argv)
{
    // The engine alone shows nothing: the application without windows is all it needs.
    QCoreApplication app(argc, argv);
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: grade_appender FILE COUNT WRITER [barrier]\n");
        return 2;
    }
    const QString file = QString::fromLocal8Bit(argv[1]);
    const int count = QString::fromLatin1(argv[2]).toInt();
    const int writer = QString::fromLatin1(argv[3]).toInt();
    try {
        auto db = engine::Database::open(file);
        auto records = db->openRecordset(QStringLiteral("T_成績記録"));
        const bool together = argc == 5;
        if (together) {
            std::printf("ready\n");
            std::fflush(stdout);
            std::string line;
            std::getline(std::cin, line);
        }
        for (int i = 1; i <= count; ++i) {
            records.addNew();
            records.setField(QStringLiteral("ProNo"), 25);
            records.setField(QStringLiteral("年"), 1);
            records.setField(QStringLiteral("組"), writer);
            records.setField(QStringLiteral("番"), i);
            records.setField(QStringLiteral("氏名"), QStringLiteral("生徒%1-%2").arg(writer).arg(i));
            records.setField(QStringLiteral("得点"), i);
            records.setField(QStringLiteral("時間"), QStringLiteral("1分"));
            records.setField(QStringLiteral("日付"), QStringLiteral("26/12/14"));
            records.setField(QStringLiteral("ﾃｰﾌﾞﾙ名"), QStringLiteral("結晶の種類と性質"));
            records.update();
            std::printf("%d\n", i);
            std::fflush(stdout);
            if (together)
                QThread::msleep(5);
        }
    } catch (const engine::EngineError &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
