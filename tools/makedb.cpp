// makedb: makes a database file anew from SQL text files, run in the order given.
// Usage: makedb OUTPUT.db FILE.sql...
// The file is written beside its final name and renamed into place, so a failed
// build never leaves a half-made database under the program's file name.
#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

bool readFile(const std::string &path, std::string &text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

bool exec(sqlite3 *db, const std::string &sql, const std::string &where)
{
    char *message = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    std::cerr << "makedb: " << where << ": " << (message ? message : "error") << '\n';
    sqlite3_free(message);
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::cerr << "usage: makedb OUTPUT.db FILE.sql...\n";
        return 2;
    }
    const std::string output = argv[1];
    const std::string partial = output + ".partial";
    std::remove(partial.c_str());

    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(partial.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
        != SQLITE_OK) {
        std::cerr << "makedb: cannot create " << partial << '\n';
        return 1;
    }
    bool ok = exec(db, "BEGIN", output);
    for (int i = 2; ok && i < argc; ++i) {
        std::string sql;
        if (!readFile(argv[i], sql)) {
            std::cerr << "makedb: cannot read " << argv[i] << '\n';
            ok = false;
        } else {
            ok = exec(db, sql, argv[i]);
        }
    }
    ok = ok && exec(db, "COMMIT", output);
    sqlite3_close(db);
    if (!ok || std::rename(partial.c_str(), output.c_str()) != 0) {
        std::remove(partial.c_str());
        return 1;
    }
    return 0;
}
