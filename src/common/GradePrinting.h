#pragma once

namespace common {

// Stores the lesson's grade records, ordered by 年, 組 and 番, as the query "Q_成績の印刷"
// (replacing the one before). Reports its own failures.
void MakePrintQuery(short lessonNo);

// Prints what "Q_成績の印刷" selects on the run-wide printer, page by page: a title line with
// the lesson name and page number, the headings, one line per record and a rule above each.
// Every record is read before anything is printed. The wait cursor shows at once, and a list that
// takes longer than about half a second shows its progress in a window whose "キャンセル" stops it:
// nothing is printed then, and the user is told so. Reports success and failure itself.
void PrintSeisekiPages();

// What a lesson window's print item runs: RankSeiseki, MakePrintQuery and PrintSeisekiPages, one
// after the other, each reporting its own failures. The grade file's write lock is held from the
// making of the query until its list is read, so that no other copy replaces the query between
// the two and prints its lesson's list in place of this one's.
void printLessonGrades(short lessonNo);

} // namespace common
