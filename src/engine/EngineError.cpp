/*
 * Turns an error number and an optional detail, usually a file or object name, into an EngineError
 * with a Japanese message. The message comes from a fixed table holding one entry per number. An
 * entry can have a second text that is used when a detail is given. A number missing from the
 * table gets a generic text that shows the number itself.
 */
#include "engine/EngineError.h"

#include <utility>

namespace engine {

namespace {

struct ErrorText
{
    int number;
    const char *text;              // %1 stands for the detail, where there is one
    // This text is chosen only when the detail is not empty; otherwise the plain text is used.
    const char *named = nullptr;   // the text when a file's name is given, where it differs
};

// The engine's own texts, one per number.
constexpr ErrorText kTexts[] = {
    {ErrorNo::Overflow, "オーバーフローしました。"},
    {ErrorNo::IndexOutOfRange, "インデックスが有効範囲にありません。"},
    {ErrorNo::TypeMismatch, "型が一致しません。"},
    {ErrorNo::ObjectNotSet, "データベースが開かれていません。"},
    {ErrorNo::InvalidUseOfNull, "値のないフィールドは使えません（Null の使い方が不正です）。"},
    {ErrorNo::ObjectExists, "オブジェクト '%1' は既に存在します。"},
    {ErrorNo::DuplicateKey, "インデックスまたは主キーで値が重複するため、変更できませんでした。",
     "テーブル '%1' のインデックスまたは主キーで値が重複するため、変更できませんでした。"},
    {ErrorNo::NoCurrentRecord, "カレント レコードがありません。"},
    {ErrorNo::FileNotFound, "ファイル '%1' が見つかりません。"},
    {ErrorNo::DiskFull, "ディスクに空き領域がありません。", "ディスクに空き領域がないため、ファイル '%1' に書き込めません。"},
    {ErrorNo::ReadOnly, "データベースまたはオブジェクトが読み取り専用なので、更新できません。",
     "ファイル '%1' は読み取り専用なので、更新できません。"},
    {ErrorNo::DiskError, "ディスクまたはネットワークのエラーです。",
     "ファイル '%1' の読み書き中に、ディスクまたはネットワークのエラーが発生しました。"},
    {ErrorNo::Corrupt, "データベースが壊れています。", "データベース '%1' は壊れているため、使用できません。"},
    {ErrorNo::InExclusiveUse, "ファイル '%1' はほかのユーザーが排他的に使用中のため、使用できません。"},
    {ErrorNo::CannotOpenFile, "ファイル '%1' を開けません。"},
    {ErrorNo::NotActionQuery, "選択クエリは実行できません。"},
    {ErrorNo::TableNotFound, "入力テーブルまたはクエリ '%1' が見つかりません。"},
    {ErrorNo::UpdateWithoutEdit, "Edit または AddNew を行わずに Update しようとしました。"},
    {ErrorNo::DestinationExists, "データベース '%1' は既に存在します。"},
    {ErrorNo::Locked, "ほかのユーザーがファイルをロックしているため、処理できません。",
     "ほかのユーザーがファイル '%1' をロックしているため、処理できません。"},
    {ErrorNo::ItemNotFound, "'%1' はこのコレクションにありません。"},
    {ErrorNo::RecordDeleted, "レコードは削除されています。"},
    {ErrorNo::ChangedByOtherUser, "データは、ほかのユーザーによって変更されました。"},
    {ErrorNo::SyntaxError, "式 '%1' の構文が正しくありません。"},
    {ErrorNo::FieldRequired, "フィールド '%1' に値を入力してください。"},
    {ErrorNo::ZeroLengthText, "フィールド '%1' には長さ 0 の文字列を入力できません。"},
    {ErrorNo::RefusedByRule, "データベースに設定されている規則により、変更できませんでした。",
     "テーブル '%1' に設定されている規則により、変更できませんでした。"},
    {ErrorNo::InUseByOthers, "データベース '%1' はほかのユーザーが開いているため、最適化できません。"},
    {ErrorNo::NotADatabase, "'%1' はデータベース ファイルではありません。"},
    {ErrorNo::FieldOverflow, "フィールド '%1' の数値が大きすぎます。"},
    {ErrorNo::ObjectInvalid, "オブジェクトは無効です（閉じられています）。"},
    {ErrorNo::ConversionError, "フィールド '%1' のデータ型に変換できません。"},
    {ErrorNo::EngineFailure, "データベース エンジンのエラーです: %1"},
};

} // namespace

EngineError::EngineError(int number, QString text)
    : m_number(number), m_text(std::move(text)), m_utf8(m_text.toStdString())
{
}

EngineError EngineError::of(int number, const QString &detail)
{
    // The search is linear through a few dozen entries, and the first entry with the number wins.
    for (const ErrorText &entry : kTexts) {
        if (entry.number == number) {
            // For example, DiskFull with detail "a.db" takes the named text, which contains the
            // file name. With an empty detail it takes the plain text, which has no %1, so nothing
            // is inserted.
            QString text = QString::fromUtf8(entry.named && !detail.isEmpty() ? entry.named : entry.text);
            // Only texts with a placeholder take the detail. ObjectExists with an empty detail
            // still uses its only text, which then shows empty quotes.
            if (text.contains(QLatin1String("%1")))
                text = text.arg(detail);
            return EngineError(number, text);
        }
    }
    // An unknown number still yields an error that carries that number, with it shown in the
    // generic text.
    return EngineError(number, QString::fromUtf8("データベース エンジンのエラー %1 です。").arg(number));
}

} // namespace engine
