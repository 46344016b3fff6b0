#pragma once

#include "engine/EngineError.h"

#include <QString>

namespace engine {

// The system's reason for a failed file operation (an errno value) in Japanese words: the texts
// that the system itself gives are English.
QString systemErrorText(int error);

// A file operation that failed: "ファイル '<path>' を<doing>できません。（<reason>）", where `doing`
// names the operation ("作成", "削除" ...) and `error` is the system's errno value.
QString fileFailureText(const QString &doing, const QString &path, int error);

// The same failure as an engine error: the file system's "path or file access" failure.
EngineError fileAccessError(const QString &doing, const QString &path, int error);

} // namespace engine
