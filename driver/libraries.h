// The sentence libraries: the 把/被 library, the subjectless library and the knowledge file,
// plain GBK text files in the working directory to which dialogue sentences are appended as
// records of 55 lines, each library with a counter file that holds the number of records
// stored so far. Questions are answered by reading a library back line by line.
//
// A record: an empty line, the 48 slot tokens (predicate, subject, object, attribute,
// adverbial and complement slots 0-7), the passage up to the end of the sentence, an empty
// note line and the numbers 0, 0, 0 and the record number, each on a line of its own.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/settings.h"
#include "driver/sentence_loop.h"

namespace kesu {

enum class LibraryKind { kBaBei = 0, kSubjectless = 1, kKnowledge = 2 };

// One library: its file and its counter file (members of the path settings).
struct SentenceLibrary {
  LibraryKind kind;
  std::string PathTable::*file;
  std::string PathTable::*counter;
};

// The three libraries, indexed by LibraryKind.
const SentenceLibrary& libraryOf(LibraryKind kind);

// What the libraries keep for the run.
struct LibraryRunState {
  // [LibraryKind]: the number of the record the run stored last in the library (0 before the
  // first store of the run). From 1000 on the run stores nothing more in that library.
  std::array<int, 3> count{};
  // [LibraryKind]: the number of records the library held at the last store, then the number
  // written to the counter file.
  std::array<int, 3> counterValue{};
  void reset() { *this = LibraryRunState{}; }
};

extern LibraryRunState g_libraries;

// The text of one record as it is appended: the 48 slot tokens of the current sentence, the
// sentence text and the record number. A CR or LF inside a token or the passage is written as
// a blank, so that every record keeps its 55 lines.
std::string formatLibraryRecord(int recordNumber);

// Appends the current sentence to the library as its next record and rewrites the counter
// file; prints the new count. The counter file must be there; the record is numbered after the
// library's whole records (its line ends by 55), so a counter left behind by a run that ended
// between the two writes is mended at the next store. A library that ends in a torn record is
// first cut back to the first line end of that record (the text before it stays, as does the
// knowledge file's "hello world"), and stderr names the file and the bytes cut. Stores nothing
// once the run's count has reached 1000. The knowledge file is emptied to "hello world" after its record 1001. Returns
// false when a file cannot be opened or written (a record that could not be written whole is
// cut off again): a console line names the file, and the run is to end with status 1.
bool storeLibraryRecord(LibraryKind kind);

// The lines of a library for the question answering: entry k is the first word of a line (its
// first run of characters that are not white space, whole), `rn` the number of '\n' in the file.
struct LibraryLineTable {
  int rn = 0;
  int first = 0;  // the first entry filled: 0 in the copy of sentence 0, 1 in the other
  std::vector<std::string> entries;
  // Entry i, or nullptr past the table.
  const std::string* at(long long i) const {
    return (i >= 0 && i < static_cast<long long>(entries.size())) ? &entries[static_cast<std::size_t>(i)] : nullptr;
  }
};

// Reads the library file and prints "r_n=" and the count and a line end. The copy of sentence 0
// fills entries 0 to r_n (entry r_n repeats the word of the line before when the file ends with
// a line end), the other copy entries 1 to r_n (entry k holding line k - 1). Returns nothing
// when the file cannot be read: a console line names it, and the run is to end with status 1.
std::optional<LibraryLineTable> loadLibraryLines(LibraryKind kind, bool firstSentence);

// Ends the run because a library file failed (status 1).
StageOutcome endRunForLibraryFailure();

// The library stage behind the two dialogue solutions: in a dialogue mood the sentence is
// stored, the mood reaction follows and a question is answered; then the sentence ends.
StageOutcome libraryStage();

}  // namespace kesu
