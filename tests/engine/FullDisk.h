#pragma once

// A disk that can be made full under the database files: while one lives, SQLite reaches files
// through a file-system layer of its own that refuses every write (as a full disk does) once
// fill() was called. Only databases opened while it lives go through it.
class FullDisk
{
public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    void fill();
};
