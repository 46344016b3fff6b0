/*
 * Gives the program's fixed title.
 */
#include "platform/ProgramInfo.h"

namespace platform {

QString programTitle()
{
    return QStringLiteral("化学ドリル");
}

} // namespace platform
