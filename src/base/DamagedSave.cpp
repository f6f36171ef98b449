// The one log line for a damaged saved file (base layer).
#include "base/DamagedSave.h"

#include <string>

#include "base/Log.h"

namespace orvel::base {

// Words a damaged saved file as a single warning and sends it through LogWarn. The two size checks
// build the text for their own case, pass it to LogDamagedSave and return true only when they
// logged.
void LogDamagedSave(std::string_view file, std::string_view done)
{
	std::string text = "saved file ";
	text.append(file).append(" is damaged: ").append(done);
	LogWarn(text);
}

bool LogWrongSizeSave(std::string_view file, std::size_t size, std::size_t expected, std::string_view shortDone)
{
	if (size == expected) return false;
	if (size > expected) {
		LogDamagedSave(file, "ignored the rest after byte " + std::to_string(expected));
		return true;
	}
	std::string done = std::to_string(size) + " of " + std::to_string(expected) + " bytes, ";
	done.append(shortDone);
	LogDamagedSave(file, done);
	return true;
}

bool LogCutRecordsSave(std::string_view file, std::size_t size, std::size_t recordSize)
{
	// recordSize must not be zero, as it divides here. With size 25 and records of 10, whole is
	// 20: two records taken, the 5 bytes after byte 20 ignored.
	const std::size_t whole = size - size % recordSize;
	if (whole == size) return false;
	LogDamagedSave(file,
	    "took its " + std::to_string(whole / recordSize) + " whole records, ignored the " + std::to_string(size - whole)
	        + " bytes after byte " + std::to_string(whole));
	return true;
}

} // namespace orvel::base
