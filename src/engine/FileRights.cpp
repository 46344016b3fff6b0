/*
 * Applies a stat's owner, group and mode to an open descriptor. When changing the owner is
 * refused, it sets the group alone.
 */
#include "engine/FileRights.h"

#include <unistd.h>

namespace engine {

void keepOwnerAndRights(int fd, const struct stat &original)
{
    if (::fchown(fd, original.st_uid, original.st_gid) != 0) {
        [[maybe_unused]] const int groupOnly = ::fchown(fd, uid_t(-1), original.st_gid);
    }
    ::fchmod(fd, original.st_mode & 07777);
}

} // namespace engine
