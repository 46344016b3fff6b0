#pragma once

#include <QString>

// Makes a file or folder one that this test process cannot write while the object lives: as root
// (who may write whatever its mode says) through the file system's immutable mark, as any other
// user by taking away its write rights. made() is false where the system allows neither, and
// why() says what it refused.
class UnwritableFile
{
public:
    explicit UnwritableFile(const QString &path);
    ~UnwritableFile();
    UnwritableFile(const UnwritableFile &) = delete;
    UnwritableFile &operator=(const UnwritableFile &) = delete;

    bool made() const { return m_made; }
    const QString &why() const { return m_why; }

private:
    QString m_path;
    bool m_made = false;
    bool m_immutable = false;
    unsigned m_mode = 0;
    QString m_why;
};
