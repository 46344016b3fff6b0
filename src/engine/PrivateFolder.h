#pragma once

#include <QString>

namespace engine {

// A folder for this process's user alone (rights 0700), made in the folder of a file that a new
// file is to replace: on the same file system, so that the new file takes the old one's name in
// one rename, and yet no other user who may write the shared folder can put anything under the
// new file's name before that rename. The folder is held open and used through what is held
// alone, never by its name. It goes, with the one entry it was made for, when it is destroyed,
// whether the replacing was done or not.
//
// Its name begins with ".<file name>.new-"; such folders of this user left by a run that broke
// off, holding nothing or only a file under the one entry name, are removed as a new one is made.
// Failures of the file system are engine errors naming the file to replace.
class PrivateFolder
{
public:
    explicit PrivateFolder(const QString &fileToReplace);
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder &) = delete;
    PrivateFolder &operator=(const PrivateFolder &) = delete;

    // A name that leads to the new file's entry in this folder through the held folder, whatever
    // became of the folder's own name.
    QString entryPath() const;
    const QString &fileToReplace() const { return m_fileToReplace; }

    // Puts the new file in place of the file to replace in one step (a rename between the held
    // folders) and makes the shared folder's new entry sure on the disk.
    void replaceWithEntry();

private:
    QString m_fileToReplace;
    QByteArray m_entryName; // the file to replace's own name, also the new file's in here
    QByteArray m_folderName;
    int m_sharedFd = -1; // the folder of the file to replace
    int m_fd = -1;
};

} // namespace engine
