// The one log line for a file the client saved that reads back damaged (base layer).
#pragma once

#include <cstddef>
#include <string_view>

namespace orvel::base {

// A saved file shorter than its layout, with a bad count, length or version, or a value
// out of the range its reader takes: one warning naming the file and what was done
// instead ("kept the defaults", "ignored the rest after byte 140"). A missing file (a
// first start) is no damage and gets no line.
void LogDamagedSave(std::string_view file, std::string_view done);

// For a file of one fixed size: no line when Size is Expected; a shorter one is noted as
// "Size of Expected bytes, " + ShortDone, a longer one as "ignored the rest after byte
// Expected". True when a line was logged.
bool LogWrongSizeSave(std::string_view file, std::size_t size, std::size_t expected, std::string_view shortDone);

// For a file of whole records of one size, taken record by record: no line when Size is
// a whole number of records; else "took its N whole records, ignored the K bytes after
// byte B". True when a line was logged.
bool LogCutRecordsSave(std::string_view file, std::size_t size, std::size_t recordSize);

} // namespace orvel::base
