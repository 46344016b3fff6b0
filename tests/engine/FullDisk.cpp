#include "engine/FullDisk.h"

#include "engine/LongPathFiles.h"

#include <sqlite3.h>

namespace {

sqlite3_vfs *g_system = nullptr;
sqlite3_vfs *g_default = nullptr;
sqlite3_vfs g_layer;
bool g_full = false;
// The system's own file methods, and the same with the writes refused while the disk is full.
const sqlite3_io_methods *g_systemMethods = nullptr;
sqlite3_io_methods g_layerMethods;

int write(sqlite3_file *file, const void *data, int amount, sqlite3_int64 offset)
{
    if (g_full)
        return SQLITE_FULL;
    return g_systemMethods->xWrite(file, data, amount, offset);
}

int open(sqlite3_vfs *, sqlite3_filename name, sqlite3_file *file, int flags, int *outFlags)
{
    const int rc = g_system->xOpen(g_system, name, file, flags, outFlags);
    if (rc == SQLITE_OK && file->pMethods) {
        if (!g_systemMethods) {
            g_systemMethods = file->pMethods;
            g_layerMethods = *file->pMethods;
            g_layerMethods.xWrite = write;
        }
        if (file->pMethods == g_systemMethods)
            file->pMethods = &g_layerMethods;
    }
    return rc;
}

} // namespace

FullDisk::FullDisk()
{
    // Layered over the file layer the engine opens its files with, under the same name: put
    // first, it is the one that the name finds.
    g_default = sqlite3_vfs_find(nullptr);
    g_system = sqlite3_vfs_find(engine::longPathFilesName());
    g_layer = *g_system;
    g_layer.xOpen = open;
    g_full = false;
    sqlite3_vfs_register(&g_layer, 1);
}

FullDisk::~FullDisk()
{
    g_full = false;
    sqlite3_vfs_unregister(&g_layer);
    sqlite3_vfs_register(g_default, 1);
}

void FullDisk::fill()
{
    g_full = true;
}
