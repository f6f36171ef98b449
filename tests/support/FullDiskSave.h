// A save made on a full disk the way the running client makes it: handed to the writer's
// thread, which finds no room; the frame then runs the failure's report. The old file stays
// whole and the log names the file.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "platform/Files.h"
#include "support/FaultySaveCalls.h"
#include "support/LogCapture.h"

namespace orvel::test {

// Runs save with the disk full; the file named (as the client names it) keeps the bytes it
// held before. Gives the lines logged, for a test that looks for more.
inline std::vector<std::string> ExpectFullDiskTold(const std::string &file, const std::function<void()> &save)
{
	const std::optional<std::string> before = platform::TryReadGameFile(file);
	LogCapture log;
	{
		FaultySaveCalls calls(SaveFault::DiskFull);
		platform::SaveWriter writer;
		save();
		platform::FlushGameFileSaves();
		platform::ReportFailedSaves();
	}
	EXPECT_EQ(platform::TryReadGameFile(file), before) << file;
	EXPECT_TRUE(log.Contains("could not save " + file)) << file;
	return log.Lines();
}

} // namespace orvel::test
