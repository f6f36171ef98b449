// The log's lines while alive; the sink before it is put back after.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Log.h"

namespace orvel::test {

class LogCapture {
public:
	LogCapture()
	    : previous_(base::SetLogSink([this](base::LogLevel, std::string_view text) { lines_.emplace_back(text); }))
	{
	}
	~LogCapture() { base::SetLogSink(std::move(previous_)); }
	LogCapture(const LogCapture &) = delete;
	LogCapture &operator=(const LogCapture &) = delete;

	const std::vector<std::string> &Lines() const { return lines_; }
	bool Contains(std::string_view part) const
	{
		for (const std::string &line : lines_)
			if (line.find(part) != std::string::npos) return true;
		return false;
	}
	// The lines logged since the last call.
	std::vector<std::string> Take() { return std::exchange(lines_, {}); }
	// What a table case expects Take to give: no line for an empty text, else that line.
	static std::vector<std::string> NoneOr(const std::string &line)
	{
		return line.empty() ? std::vector<std::string> {} : std::vector<std::string> { line };
	}

private:
	std::vector<std::string> lines_;
	base::LogSink previous_;
};

} // namespace orvel::test
