#pragma once

#include <QString>

namespace platform {

// The help engine reads a help file through a collection file. This keeps one collection per
// help file in the cache folder (a temporary folder when the cache cannot be written) and
// makes sure it has the help file registered as it is now: a help file that was replaced or
// rebuilt since is registered anew, so the contents and the index never come from an old copy.
class HelpCollection
{
public:
    explicit HelpCollection(const QString &helpFilePath);

    // False when the help file is missing, unreadable or no help file, or when no collection
    // could be written; the help window then shows nothing.
    bool isUsable() const { return !m_collectionFile.isEmpty(); }
    QString collectionFile() const { return m_collectionFile; }
    // The help file's full name, size and time of change when the collection was prepared.
    QString helpFileStamp() const { return m_stamp; }

private:
    QString m_collectionFile;
    QString m_stamp;
};

} // namespace platform
