// Process log with a replaceable sink, so tests can read what was noted (base layer).
#pragma once

#include <functional>
#include <string_view>

namespace orvel::base {

enum class LogLevel { Debug, Info, Warn, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

void Log(LogLevel level, std::string_view text);
inline void LogInfo(std::string_view text) { Log(LogLevel::Info, text); }
inline void LogWarn(std::string_view text) { Log(LogLevel::Warn, text); }
inline void LogError(std::string_view text) { Log(LogLevel::Error, text); }

// Replaces the sink; an empty sink restores the default (standard error). Returns the old one.
LogSink SetLogSink(LogSink sink);

} // namespace orvel::base
