#pragma once

#include <QString>

// A small file system of its own mounted on a new folder, for as long as the object lives
// (only where the test runs with the right to mount): full after `size` bytes, or read-only
// once made so. made() is false, with why(), where it cannot be mounted.
class SmallDisk
{
public:
    explicit SmallDisk(const QString &folder, long long size);
    ~SmallDisk();
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool made() const { return m_made; }
    const QString &why() const { return m_why; }
    // Mounted again read-only: whatever was put in it stays, and nothing more can be written.
    bool makeReadOnly();

private:
    QString m_folder;
    bool m_made = false;
    QString m_why;
};
