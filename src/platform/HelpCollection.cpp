/*
 * Prepares the collection file the help engine reads. It finds a writable folder, names the
 * collection after a hash of the help file's full path and opens it with a writable engine. The
 * registration is kept only when it holds exactly this help file's namespace and path, and a stamp
 * of path, size and change time. Otherwise every registered file is dropped and this one is
 * registered with a fresh stamp. Success fills both the collection name and the stamp; any failure
 * leaves them empty.
 */
#include "platform/HelpCollection.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHelpEngineCore>
#include <QStandardPaths>

namespace platform {

namespace {

const QString stampKey = QStringLiteral("poldenaHelpFileStamp");

QString collectionFolder()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (!cache.isEmpty() && QDir().mkpath(cache + QStringLiteral("/help")))
        return cache + QStringLiteral("/help");
    const QString temporary =
        QDir::tempPath() + QLatin1Char('/') + QCoreApplication::applicationName() + QStringLiteral("-help");
    return QDir().mkpath(temporary) ? temporary : QString();
}

// One collection per help file, named after its full name, so that copies of the help file in
// several folders never push each other out of one collection.
QString collectionFileFor(const QString &absoluteHelpFile)
{
    const QString folder = collectionFolder();
    if (folder.isEmpty())
        return {};
    // The first 16 hex digits of the SHA-1 of the UTF-8 path, so one path always gives the same
    // collection name.
    const QByteArray hash =
        QCryptographicHash::hash(absoluteHelpFile.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return folder + QStringLiteral("/help-") + QString::fromLatin1(hash) + QStringLiteral(".qhc");
}

QString stampOf(const QFileInfo &file)
{
    return file.absoluteFilePath() + QLatin1Char('|') + QString::number(file.size()) + QLatin1Char('|')
        + QString::number(file.lastModified().toMSecsSinceEpoch());
}

bool isRegisteredAsNow(QHelpEngineCore &core, const QString &helpNamespace, const QFileInfo &file)
{
    // An extra or different registration, a moved file, or a changed size or change time each
    // fails this check.
    return core.registeredDocumentations() == QStringList{helpNamespace}
        && core.documentationFileName(helpNamespace) == file.absoluteFilePath()
        && core.customValue(stampKey).toString() == stampOf(file);
}

bool registerAnew(QHelpEngineCore &core, const QFileInfo &file)
{
    for (const QString &registered : core.registeredDocumentations())
        core.unregisterDocumentation(registered);
    // The stamp goes first, so a failed registration leaves no stamp that a later check could
    // pass.
    core.removeCustomValue(stampKey);
    if (!core.registerDocumentation(file.absoluteFilePath()))
        return false;
    return core.setCustomValue(stampKey, stampOf(file));
}

} // namespace

HelpCollection::HelpCollection(const QString &helpFilePath)
{
    const QFileInfo file(helpFilePath);
    if (helpFilePath.isEmpty() || !file.isFile() || !file.isReadable())
        return;
    const QString helpNamespace = QHelpEngineCore::namespaceName(file.absoluteFilePath());
    if (helpNamespace.isEmpty())
        return;
    const QString collection = collectionFileFor(file.absoluteFilePath());
    if (collection.isEmpty())
        return;

    QHelpEngineCore core(collection);
    // Registering and writing the stamp need write access to the collection.
    core.setReadOnly(false);
    if (!core.setupData())
        return;
    if (!isRegisteredAsNow(core, helpNamespace, file) && !registerAnew(core, file))
        return;
    m_collectionFile = collection;
    m_stamp = stampOf(file);
}

} // namespace platform
