#pragma once

namespace engine {

// Copies every byte of the open file `from`, from its start, into the open file `to` at its
// current position. 0 when all of it went, else the system's reason (an errno value);
// `failedReading`, when given, tells whether reading `from` failed rather than writing `to`.
int copyAllBytes(int from, int to, bool *failedReading = nullptr);

} // namespace engine
