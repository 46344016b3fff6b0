/*
 * Turns a system errno value into a Japanese reason and builds file failure messages from it.
 * systemErrorText looks the value up in one fixed table. fileFailureText puts the path, the
 * operation and that reason into one sentence, and fileAccessError wraps the sentence in an
 * EngineError of kind FileAccess.
 */
#include "engine/SystemErrorText.h"

#include <cerrno>

namespace engine {

namespace {

struct Reason
{
    int error;
    const char *text;
};

// The reasons a user can meet when a file is made, written, renamed or deleted.
constexpr Reason kReasons[] = {
    {ENOSPC, "ディスクに空き領域がありません"},
    {EDQUOT, "ディスクの使用量の上限を超えています"},
    {EFBIG, "ファイルが大きすぎます"},
    {EACCES, "アクセスが拒否されました"},
    {EPERM, "この操作は許可されていません"},
    {EROFS, "読み取り専用のドライブです"},
    {ENOENT, "ファイルまたはフォルダーが見つかりません"},
    {ENOTDIR, "パスの途中にフォルダーでないものがあります"},
    {EISDIR, "同じ名前のフォルダーがあります"},
    {EEXIST, "同じ名前のファイルが既にあります"},
    {ENOTEMPTY, "フォルダーが空ではありません"},
    {ENAMETOOLONG, "ファイル名が長すぎます"},
    {EBUSY, "ファイルが使用中です"},
    {ETXTBSY, "ファイルが使用中です"},
    {EXDEV, "別のドライブへは移動できません"},
    {EMFILE, "開いているファイルが多すぎます"},
    {ENFILE, "開いているファイルが多すぎます"},
    {EIO, "ディスクまたはネットワークのエラーが発生しました"},
};

} // namespace

QString systemErrorText(int error)
{
    // A linear scan where the first match wins; EBUSY and ETXTBSY share one text.
    for (const Reason &reason : kReasons) {
        if (reason.error == error)
            return QString::fromUtf8(reason.text);
    }
    // A value missing from the table still gives a message: 999 gives "システム エラー 999".
    return QStringLiteral("システム エラー %1").arg(error);
}

QString fileFailureText(const QString &doing, const QString &path, int error)
{
    // The multi-argument arg fills %1 to %3 in one pass, so a "%2" inside a path stays as typed.
    return QStringLiteral("ファイル '%1' を%2できません。（%3）").arg(path, doing, systemErrorText(error));
}

EngineError fileAccessError(const QString &doing, const QString &path, int error)
{
    return EngineError(ErrorNo::FileAccess, fileFailureText(doing, path, error));
}

} // namespace engine
