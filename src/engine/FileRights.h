#pragma once

#include <sys/stat.h>

namespace engine {

// Gives the open file `fd` the owner, group and access rights of `original`, as far as the
// system lets this user: a file written anew in place of another is for the same people as the
// one it replaces. A user who may not give the file away still gives it the group if allowed.
void keepOwnerAndRights(int fd, const struct stat &original);

} // namespace engine
