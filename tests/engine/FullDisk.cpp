#include "engine/FullDisk.h"

#include "engine/LongPathFiles.h"

#include <sqlite3.h>

#include <map>
#include <memory>

namespace {

sqlite3_vfs *g_system = nullptr;
sqlite3_vfs *g_default = nullptr;
sqlite3_vfs g_layer;
bool g_full = false;

// Each kind of file's own methods (the system's, a lent file's), and the same with the writes
// refused while the disk is full.
struct LayeredMethods
{
    sqlite3_io_methods methods; // first: a file's methods pointer leads to the whole
    const sqlite3_io_methods *own;
};
std::map<const sqlite3_io_methods *, std::unique_ptr<LayeredMethods>> g_layered;

int write(sqlite3_file *file, const void *data, int amount, sqlite3_int64 offset)
{
    if (g_full)
        return SQLITE_FULL;
    return reinterpret_cast<const LayeredMethods *>(file->pMethods)->own->xWrite(file, data, amount, offset);
}

int open(sqlite3_vfs *, sqlite3_filename name, sqlite3_file *file, int flags, int *outFlags)
{
    const int rc = g_system->xOpen(g_system, name, file, flags, outFlags);
    if (rc == SQLITE_OK && file->pMethods) {
        std::unique_ptr<LayeredMethods> &layered = g_layered[file->pMethods];
        if (!layered) {
            layered = std::make_unique<LayeredMethods>(LayeredMethods{*file->pMethods, file->pMethods});
            layered->methods.xWrite = write;
        }
        file->pMethods = &layered->methods;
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
