#pragma once

namespace platform {

// How the program uses the memory it frees. Printing a long list frees and takes again large
// blocks for every page; keeping freed memory for reuse while the work goes on spares the system
// calls that would give each block back and take it again, and the work is given back at its end.
void keepFreedMemoryForReuse();
// Gives the memory freed so far back to the system: after a long piece of work, and when a window
// that held much closes.
void giveBackFreedMemory();

} // namespace platform
