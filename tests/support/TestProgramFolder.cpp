/*
 * Builds a temporary program folder. The constructor clears the run-wide state, copies the chosen
 * built files into a QTemporaryDir, lets the owner write them and points the app path there. The
 * destructor clears the state and the app path again. openDatabasesAsAtStartUp reads files through
 * that app path, so it only works after construction.
 */
#include "support/TestProgramFolder.h"

#include "common/AppState.h"
#include "common/FileLocations.h"
#include "common/QuestionDraw.h"
#include "engine/Database.h"

#include <QFile>
#include <QFileInfo>

namespace {

void resetRunWideState()
{
    common::appState().reset();
    common::drawState().clear();
}

} // namespace

TestProgramFolder::TestProgramFolder(Files files)
{
    resetRunWideState();
    // For example, WithoutGradeFile copies only the question database, and None copies nothing,
    // not even the help file.
    const bool question = files == Files::All || files == Files::WithoutGradeFile;
    const bool grade = files == Files::All || files == Files::WithoutQuestionDb;
    if (question)
        QFile::copy(builtFile(QStringLiteral("qkdmupo.pro")), questionDbPath());
    if (grade)
        QFile::copy(builtFile(QStringLiteral("seiseki.dat")), gradeDbPath());
    if (files != Files::None && QFileInfo::exists(builtFile(QStringLiteral("qkdmupo.hlp"))))
        QFile::copy(builtFile(QStringLiteral("qkdmupo.hlp")), file(QStringLiteral("qkdmupo.hlp")));
    // Copies keep the built files' permissions, so owner read/write is set explicitly. For a file
    // that was not copied, the call just fails.
    for (const QString &name : {QStringLiteral("qkdmupo.pro"), QStringLiteral("seiseki.dat")})
        QFile::setPermissions(file(name), QFile::ReadOwner | QFile::WriteOwner);
    // The app path is set last, once the files are in place.
    common::setAppPath(path());
}

TestProgramFolder::~TestProgramFolder()
{
    resetRunWideState();
    common::setAppPath(QString());
}

QString TestProgramFolder::path() const
{
    return m_dir.path() + QLatin1Char('/');
}

QString TestProgramFolder::builtFile(const QString &name)
{
    // The macro is a string literal, so it joins with "/" at compile time.
    return QStringLiteral(POLDENA_PROGRAM_DIR "/") + name;
}

void TestProgramFolder::openDatabasesAsAtStartUp()
{
    common::AppState &state = common::appState();
    state.NewLine = QStringLiteral("\r\n");
    state.QuestionFileName = QStringLiteral("qkdmupo.pro");
    state.GradeFileName = QStringLiteral("seiseki.dat");
    state.QuestionDbPath = common::GetAppPath() + state.QuestionFileName;
    state.HelpFilePath = common::GetAppPath() + QStringLiteral("qkdmupo.hlp");
    // When a file is missing, its handle in the state is left untouched.
    if (QFileInfo::exists(state.QuestionDbPath))
        state.QuestionDb = engine::Database::open(state.QuestionDbPath);
    // GradeDbPath is read from the state straight after this call, so the call has to come first.
    common::formGradeDbPath(QString(), 0);
    if (QFileInfo::exists(state.GradeDbPath))
        state.setGradeDb(engine::Database::open(state.GradeDbPath));
}
