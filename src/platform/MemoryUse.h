#pragma once

namespace platform {

// While one lives, the memory the program frees stays with it for reuse. Printing a long list
// frees and takes again large buffers for every page; left to itself the C library would give
// them back to the system and take them again each time. When the last one ends, freed memory
// is given back as usual again.
class FreedMemoryKept
{
public:
    FreedMemoryKept();
    ~FreedMemoryKept();
    FreedMemoryKept(const FreedMemoryKept &) = delete;
    FreedMemoryKept &operator=(const FreedMemoryKept &) = delete;
};

} // namespace platform
