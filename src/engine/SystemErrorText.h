#pragma once

#include <QString>

namespace engine {

// The system's reason for a failed file operation (an errno value) in Japanese words: the texts
// that the system itself gives are English.
QString systemErrorText(int error);

} // namespace engine
