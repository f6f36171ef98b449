// Process log (base layer).
#include "base/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace orvel::base {

namespace {

// Sends a line to the installed sink, or to standard error when the sink is empty; one mutex
// guards both logging and swapping the sink.
std::mutex &LogMutex()
{
	static std::mutex m;
	return m;
}

LogSink &CurrentSink()
{
	static LogSink sink;
	return sink;
}

const char *LevelTag(LogLevel level)
{
	switch (level) {
	case LogLevel::Debug: return "debug";
	case LogLevel::Info: return "info";
	case LogLevel::Warn: return "warn";
	case LogLevel::Error: return "error";
	}
	return "?";
}

} // namespace

void Log(LogLevel level, std::string_view text)
{
	// The sink runs under this lock, so its calls do not overlap, and it must not call Log or
	// SetLogSink itself: the mutex is not recursive.
	std::lock_guard lock(LogMutex());
	if (CurrentSink()) {
		CurrentSink()(level, text);
		return;
	}
	if (level == LogLevel::Debug)
		return;
	std::fprintf(stderr, "[%s] %.*s\n", LevelTag(level), static_cast<int>(text.size()), text.data());
}

LogSink SetLogSink(LogSink sink)
{
	std::lock_guard lock(LogMutex());
	return std::exchange(CurrentSink(), std::move(sink));
}

} // namespace orvel::base
