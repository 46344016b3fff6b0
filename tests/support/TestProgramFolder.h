#pragma once

#include <QString>
#include <QTemporaryDir>

// A program folder of the test's own, in a temporary directory, holding fresh copies of the
// built database files (and the help file, when built). While it lives the program looks
// there; the run-wide state and the draw list start empty and are emptied again afterwards.
class TestProgramFolder
{
public:
    enum class Files { All, WithoutGradeFile, WithoutQuestionDb, None };
    explicit TestProgramFolder(Files files = Files::All);
    ~TestProgramFolder();
    TestProgramFolder(const TestProgramFolder &) = delete;
    TestProgramFolder &operator=(const TestProgramFolder &) = delete;

    // The folder, ending in "/".
    QString path() const;
    QString file(const QString &name) const { return path() + name; }
    QString questionDbPath() const { return file(QStringLiteral("qkdmupo.pro")); }
    QString gradeDbPath() const { return file(QStringLiteral("seiseki.dat")); }

    // Fills the run-wide state as start-up does when all goes well: file names, paths and both
    // databases open (when their files exist).
    void openDatabasesAsAtStartUp();

    // The built file of the program folder of the build (not a copy).
    static QString builtFile(const QString &name);

private:
    QTemporaryDir m_dir;
};
