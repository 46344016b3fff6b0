#pragma once

#include <QString>

#include <memory>

namespace engine {

class FileClaim;
class PrivateFolder;

// A file that one piece of work of this process writes for itself alone, under a fixed name in a
// folder that other copies of the program share: an ordinary file with no other name, opened
// without following a link. Whatever else stands under the name (a link, a second name of any
// other file, a pipe, a device) loses the name and a new file is made; the file it led to is never
// opened. A folder is refused. The file is claimed exclusively, so that another copy's work under
// the same name is refused (3045) instead of writing into the file or deleting it; a file left by
// a run that broke off is claimed like any other; but an ordinary file that takes the name
// between the making of the file and its claim is another user's: it is left as it is, and the
// work file is refused as in use. Once claimed, the file is written, read and
// made sure on the disk through what was claimed (its open descriptor) alone, never through its
// name: whatever another user puts under the name meanwhile is never opened, written or waited
// on, and keeps the name. Failures of the file system are engine errors naming the file and the
// system's reason.
class ClaimedWorkFile
{
public:
    explicit ClaimedWorkFile(const QString &path);
    ~ClaimedWorkFile();
    ClaimedWorkFile(const ClaimedWorkFile &) = delete;
    ClaimedWorkFile &operator=(const ClaimedWorkFile &) = delete;

    const QString &path() const { return m_path; }
    // The claimed file, open for reading and writing.
    int descriptor() const { return m_fd; }

    // Nothing left of what it held.
    void empty();

    // Its name removed, while it still leads to this file.
    void remove() const;

    // Its bytes, already sure on the disk, made whole as the new file `destination`: a second name
    // for the same bytes when both lie in one folder (and the file still has its own name), else
    // a copy made sure on the disk there, so that the destination folder's own rules for new
    // files hold. The new file takes the owner, group and rights of `rightsOf` as far as the
    // system allows.
    void writeWholeAs(const QString &destination, const QString &rightsOf) const;
    // The same as the new file of `folder`, which is to replace a file and takes its owner, group
    // and rights; a second name when the work file lies in that file's folder. Failures name the
    // file to replace.
    void writeWholeInto(const PrivateFolder &folder) const;

private:
    bool liesIn(const QString &folder) const;
    // `sameRules`: the destination follows the rules for new files of the work file's folder.
    void writeWhole(const QString &destination, const QString &rightsOf, const QString &shownAs, bool sameRules) const;
    bool claim();
    void copyInto(int to, const QString &shownAs) const;

    QString m_path;
    int m_fd = -1;
    std::unique_ptr<FileClaim> m_claim;
};

} // namespace engine
