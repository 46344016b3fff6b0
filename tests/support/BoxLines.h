#pragma once

#include "platform/MessageBox.h"

#include <QString>

#include <ostream>
#include <string>
#include <vector>

// Readable failures for Qt texts.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

// Every box that was asked for, one line each: "title | icon | buttons | text".
std::vector<std::string> boxLines(const platform::MessageBox::Recorder &boxes);
std::string boxLine(const QString &text, const QString &title, platform::MsgIcon icon,
                    platform::MsgButtons buttons = platform::MsgButtons::Ok);
// The plain error box of an engine error or a failure text.
std::string errorLine(const QString &text);

// The boxes of the program, as the lines above give them.
std::string gradeFileMissingLine();
