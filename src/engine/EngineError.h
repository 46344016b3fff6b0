#pragma once

#include <QString>
#include <QStringList>

#include <exception>
#include <string>
#include <utility>

namespace engine {

// The error numbers that callers tell apart, and the others the engine raises.
namespace ErrorNo {
constexpr int Overflow = 6;                 // a number does not fit the type asked for
constexpr int IndexOutOfRange = 9;          // a list position beyond its end
constexpr int TypeMismatch = 13;            // a value cannot be read as the type asked for
constexpr int FileAccess = 75;              // the system refuses making, writing, renaming or deleting a file
constexpr int ObjectNotSet = 91;            // a database that is not open
constexpr int InvalidUseOfNull = 94;        // a field holds no value where one is needed
constexpr int ObjectExists = 3012;          // a stored query of that name already exists
constexpr int DuplicateKey = 3022;          // a unique index or key of the table refuses a value it already holds
constexpr int NoCurrentRecord = 3021;       // moving or reading with no current record
constexpr int FileNotFound = 3024;          // the database file to open does not exist
constexpr int DiskFull = 3026;              // no room left on the disk for the file's writes
constexpr int ReadOnly = 3027;              // the recordset, or the database file, cannot be updated
constexpr int DiskError = 3043;             // the disk or the network failed reading or writing the file
constexpr int Corrupt = 3049;               // the database file is damaged
constexpr int InExclusiveUse = 3045;        // another copy holds the file for itself (compaction)
constexpr int CannotOpenFile = 3051;        // the file exists but cannot be opened
constexpr int NotActionQuery = 3065;        // asked to run a select query as an action
constexpr int TableNotFound = 3078;         // no table or stored query of that name
constexpr int UpdateWithoutEdit = 3020;     // update without edit or add-new
constexpr int DestinationExists = 3204;     // compaction target already exists
constexpr int Locked = 3218;                // another user holds the file locked too long
constexpr int ItemNotFound = 3265;          // no field or stored query of that name
constexpr int RecordDeleted = 3167;         // the record was deleted by someone since it was read
constexpr int ChangedByOtherUser = 3197;    // optimistic locking: the record changed meanwhile
constexpr int SyntaxError = 3075;           // a filter, sort or query text the engine cannot read
constexpr int FieldRequired = 3314;         // a field that needs a value was left without one
constexpr int ZeroLengthText = 3315;        // a text field refuses the empty text
constexpr int RefusedByRule = 3317;         // a rule the file itself holds (a check, a trigger) refuses a write
constexpr int InUseByOthers = 3356;         // compaction of a file that another copy has open
constexpr int NotADatabase = 3343;          // the file is not a database of this engine
constexpr int FieldOverflow = 3349;         // a whole number too large for its field
constexpr int ObjectInvalid = 3420;         // a closed recordset or database
constexpr int ConversionError = 3421;       // a value of the wrong type for its field
constexpr int EngineFailure = 3000;         // anything else the storage reports
} // namespace ErrorNo

// Every failure of the engine: a number the callers can tell apart and a text to show.
class EngineError : public std::exception
{
public:
    EngineError(int number, QString text);
    // The error with the engine's own text for that number; `detail` (a name) is woven in where
    // the text has a place for it, or picks the text that names it where the number has one.
    static EngineError of(int number, const QString &detail = QString());

    int number() const { return m_number; }
    const QString &text() const { return m_text; }
    const char *what() const noexcept override { return m_utf8.c_str(); }

    // The fields whose values a refusing rule of the file reads, where the engine can tell (a
    // check of the table that refused an added record); empty otherwise.
    const QStringList &refusedFields() const { return m_refusedFields; }
    void setRefusedFields(QStringList fields) { m_refusedFields = std::move(fields); }

private:
    int m_number;
    QString m_text;
    std::string m_utf8;
    QStringList m_refusedFields;
};

} // namespace engine
