#include "platform/MemoryUse.h"

#include <cstdlib> // defines __GLIBC__ where the C library is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

namespace {

int g_keepers = 0;

#if defined(__GLIBC__)
constexpr int kKeptWhileWorking = 64 * 1024 * 1024;
constexpr int kUsualTrimThreshold = 128 * 1024; // the C library's own
#endif

} // namespace

FreedMemoryKept::FreedMemoryKept()
{
#if defined(__GLIBC__)
    if (g_keepers++ == 0)
        mallopt(M_TRIM_THRESHOLD, kKeptWhileWorking);
#endif
}

FreedMemoryKept::~FreedMemoryKept()
{
#if defined(__GLIBC__)
    if (--g_keepers == 0)
        mallopt(M_TRIM_THRESHOLD, kUsualTrimThreshold);
#endif
}

} // namespace platform
