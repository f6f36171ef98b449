// Shared helpers of the data table tests: a game folder for one test and a log capture.
#pragma once

#include <string>
#include <vector>

#include "base/Log.h"
#include "support/FixtureTables.h"
#include "support/TempDir.h"

namespace orvel::test {

// Collects log lines while alive.
class LogCapture {
public:
	LogCapture()
	{
		previous_ = base::SetLogSink([this](base::LogLevel, std::string_view text) { lines_.emplace_back(text); });
	}
	~LogCapture() { base::SetLogSink(previous_); }
	LogCapture(const LogCapture &) = delete;
	LogCapture &operator=(const LogCapture &) = delete;

	const std::vector<std::string> &Lines() const { return lines_; }
	bool Contains(std::string_view part) const
	{
		for (const std::string &line : lines_) {
			if (line.find(part) != std::string::npos) return true;
		}
		return false;
	}

private:
	std::vector<std::string> lines_;
	base::LogSink previous_;
};

// A temporary game folder made current for one test.
class TableFolder {
public:
	TableFolder()
	    : scope_(dir_.Path())
	{
	}
	const TempDir &Dir() const { return dir_; }

private:
	TempDir dir_;
	ScopedGameFolder scope_;
};

} // namespace orvel::test
