/*
 * Turns each message box the program asked for into one string, so a test can compare the boxes it
 * expects with the boxes that were recorded. Icon and button choices are written as fixed words,
 * and any value the switches do not list falls through to "no icon" or "OK". errorLine and
 * gradeFileMissingLine build the expected lines in the same form as boxLines.
 */
#include "support/BoxLines.h"

#include "platform/ProgramInfo.h"

namespace {

const char *iconName(platform::MsgIcon icon)
{
    switch (icon) {
    case platform::MsgIcon::Information:
        return "information";
    case platform::MsgIcon::Exclamation:
        return "exclamation";
    case platform::MsgIcon::Question:
        return "question";
    case platform::MsgIcon::Critical:
        return "critical";
    case platform::MsgIcon::None:
        break;
    }
    // Both None and any value the switch does not list end up here.
    return "no icon";
}

const char *buttonsName(platform::MsgButtons buttons)
{
    switch (buttons) {
    case platform::MsgButtons::OkCancel:
        return "OK/Cancel";
    case platform::MsgButtons::YesNo:
        return "Yes/No";
    case platform::MsgButtons::YesNoCancel:
        return "Yes/No/Cancel";
    case platform::MsgButtons::Ok:
        break;
    }
    return "OK";
}

} // namespace

std::string boxLine(const QString &text, const QString &title, platform::MsgIcon icon, platform::MsgButtons buttons)
{
    // Passing all four strings to one arg call fills every marker in a single pass, so a "%1"
    // inside the title is kept as written rather than filled in again.
    return QStringLiteral("%1 | %2 | %3 | %4")
        .arg(title, QString::fromLatin1(iconName(icon)), QString::fromLatin1(buttonsName(buttons)), text)
        .toStdString();
}

std::vector<std::string> boxLines(const platform::MessageBox::Recorder &boxes)
{
    std::vector<std::string> lines;
    for (const platform::MessageRequest &request : boxes.requests())
        lines.push_back(boxLine(request.text, request.title, request.icon, request.buttons));
    return lines;
}

std::string errorLine(const QString &text)
{
    // An error box has the program's title, no icon, and the default OK button.
    return boxLine(text, platform::programTitle(), platform::MsgIcon::None);
}

std::string gradeFileMissingLine()
{
    return boxLine(QStringLiteral("成績ファイルが見つかりません。\r\n初期設定をして下さい！"), QStringLiteral("エラーメッセージ"),
                   platform::MsgIcon::Exclamation);
}
