/*
 * Finds the program folder and the grade file's path, and opens the grade database. GetAppPath
 * prefers a folder set by setAppPath, else the executable's folder, always ending in '/'.
 * formGradeDbPath stores the path in AppState, and openGradeDb reads it from there, so the path
 * must be formed first.
 */
#include "common/FileLocations.h"

#include "common/AppState.h"
#include "common/NewLine.h"
#include "engine/Database.h"
#include "engine/TypedText.h"
#include "platform/MessageBox.h"
#include "platform/WorkProgress.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace common {

namespace {

const QChar kSeparator = QLatin1Char('/');

QString &appPathOverride()
{
    static QString folder;
    return folder;
}

QString withSeparator(QString folder)
{
    if (!folder.endsWith(kSeparator))
        folder += kSeparator;
    return folder;
}

} // namespace

QString GetAppPath()
{
    if (!appPathOverride().isEmpty())
        return appPathOverride();
    return withSeparator(QDir::fromNativeSeparators(QCoreApplication::applicationDirPath()));
}

void setAppPath(const QString &folder)
{
    // An empty folder clears the override rather than becoming "/", so GetAppPath falls back to
    // the executable's folder.
    appPathOverride() = folder.isEmpty() ? QString() : withSeparator(QDir::fromNativeSeparators(folder));
}

QString normalizedFolder(const QString &folderText)
{
    return withSeparator(engine::trimBlanks(folderText));
}

void formGradeDbPath(const QString &folderText, short pathflag)
{
    AppState &state = appState();
    // Only pathflag 1 uses the folder text; any other value takes the program folder. Example: "
    // D:/data " with pathflag 1 and GradeFileName "seiseki.dat" gives "D:/data/seiseki.dat".
    const QString folder = pathflag == 1 ? normalizedFolder(folderText) : GetAppPath();
    state.GradeDbPath = folder + state.GradeFileName;
}

void openGradeDb()
{
    AppState &state = appState();
    const QFileInfo file(state.GradeDbPath);
    // A folder under the grade file's name counts as missing.
    if (state.GradeDbPath.isEmpty() || !file.exists() || !file.isFile()) {
        platform::MessageBox::show(QStringLiteral("成績ファイルが見つかりません。") + kNewLine
                                       + QStringLiteral("初期設定をして下さい！"),
                                   QStringLiteral("エラーメッセージ"), platform::MsgIcon::Exclamation);
        return;
    }
    // A copy compacting the grade file holds the opening up until it ends: the wait shows.
    platform::WorkProgress progress(QStringLiteral("成績ファイルを開いています。"), QString(), false);
    state.setGradeDb(engine::Database::open(state.GradeDbPath));
}

} // namespace common
