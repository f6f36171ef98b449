// The chat log in a temporary game folder: the write after more than 20,000 characters,
// the timed write, a new day's file, appended writes, logging off, and names that would
// leave the chat folder.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "rules/ChatLog.h"
#include "support/FaultySaveCalls.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace orvel {
namespace {

class ChatLogTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		folder = dir.Path();
		saved = platform::GameFolder();
		platform::SetGameFolder(folder);
		platform::SetClock(&clock);
		clock.SetNow(platform::EncodeDateTime({ 2026, 12, 17, 10, 30, 0, 0 }));
		player = std::make_unique<TPlayer>();
		player->Id = 5;
		player->Name = "Tester";
		Player = player.get();
		log.ChatLogOn = 1;
		log.ResetChatLog(clock.TickCount());
	}
	void TearDown() override
	{
		Player = nullptr;
		platform::SetClock(nullptr);
		platform::SetGameFolder(saved);
	}
	std::string Day(const std::string &stamp) const
	{
		return platform::TryReadGameFile("user\\chat\\Tester_" + stamp + ".txt").value_or("");
	}

	test::TempDir dir;
	std::filesystem::path folder, saved;
	platform::FakeClock clock;
	std::unique_ptr<TPlayer> player;
	TChatLog log;
};

TEST_F(ChatLogTest, MoreThanTwentyThousandCharactersWriteEveryCollectedLine)
{
	log.AddLine("first line");
	log.AddLine(std::string(20000 - 10, 'a'));
	EXPECT_EQ(Day("20261217"), "");
	log.AddLine("x");
	const std::string text = Day("20261217");
	EXPECT_EQ(text.rfind("Tester    2026/12/17 10:30:00\r\n", 0), 0u) << text.substr(0, 60);
	EXPECT_NE(text.find("\r\nfirst line\r\n"), std::string::npos);
	EXPECT_NE(text.find("\r\nx\r\n"), std::string::npos);
	EXPECT_TRUE(log.ChatLines.empty());
	EXPECT_EQ(log.ChatLogMark, 20001);
	// The next write appends after a line of five spaces.
	log.AddLine("later");
	log.SaveChatLog();
	const std::string more = Day("20261217");
	EXPECT_EQ(more.rfind(text, 0), 0u);
	EXPECT_EQ(more.substr(text.size(), 7), "     \r\n");
	EXPECT_NE(more.find("\r\nlater\r\n"), std::string::npos);
}

TEST_F(ChatLogTest, TheTimedWriteComesEveryFifteenMinutesIntoTheDaysFile)
{
	log.AddLine("morning");
	clock.Advance(TChatLog::WriteEveryMs - 1);
	log.SaveChatLogTimed(clock.TickCount());
	EXPECT_EQ(Day("20261217"), "");
	clock.Advance(1);
	log.SaveChatLogTimed(clock.TickCount());
	EXPECT_NE(Day("20261217").find("morning"), std::string::npos);
	// A new day starts its own file, without the five spaces.
	clock.SetNow(platform::EncodeDateTime({ 2026, 12, 18, 0, 5, 0, 0 }));
	log.AddLine("night");
	log.SaveChatLog();
	const std::string next = Day("20261218");
	EXPECT_EQ(next.rfind("Tester", 0), 0u);
	EXPECT_EQ(next.find("     \r\n"), std::string::npos);
	EXPECT_EQ(Day("20261217").find("night"), std::string::npos);
}

// An append cannot go through a temporary file: a refused one keeps the lines collected for
// the next write, and is logged once until a write goes through again.
TEST_F(ChatLogTest, ARefusedAppendKeepsTheLinesForTheNextWrite)
{
	const std::string file = "user\\chat\\Tester_20261217.txt";
	log.AddLine("before");
	log.SaveChatLog();
	const std::string kept = Day("20261217");
	const auto refusals = [](const test::LogCapture &lines, const std::string &name) {
		const std::vector<std::string> all = lines.Lines();
		return std::count_if(all.begin(), all.end(),
		    [&](const std::string &l) { return l.find("could not save " + name) != std::string::npos; });
	};
	{
		test::LogCapture captured;
		test::FaultySaveCalls full(test::SaveFault::DiskFull);
		log.AddLine("during");
		log.SaveChatLog();
		log.SaveChatLog();
		EXPECT_EQ(refusals(captured, file), 1);
	}
	EXPECT_EQ(Day("20261217"), kept);
	EXPECT_EQ(log.ChatLines, std::vector<std::string> { "during" });
	log.SaveChatLog();
	EXPECT_NE(Day("20261217").find("\r\nduring\r\n", kept.size()), std::string::npos);
	EXPECT_TRUE(log.ChatLines.empty());
	// A later refusal is logged again.
	test::LogCapture captured;
	test::FaultySaveCalls full(test::SaveFault::DiskFull);
	log.AddLine("after");
	log.SaveChatLog();
	EXPECT_EQ(refusals(captured, file), 1);
}

TEST_F(ChatLogTest, WithLoggingOffOrWithoutACharacterNothingIsWritten)
{
	log.ChatLogOn = 0;
	log.AddLine("kept");
	log.SaveChatLog();
	EXPECT_FALSE(platform::GameFolderExists("user\\chat"));
	EXPECT_EQ(log.ChatLines.size(), 1u);
	log.ChatLogOn = 1;
	player->Id = 0;
	log.SaveChatLog();
	EXPECT_FALSE(platform::GameFolderExists("user\\chat"));
}

TEST_F(ChatLogTest, ANameNeverLeavesTheChatFolder)
{
	struct Case {
		std::string name;
		std::string file;
	};
	const Case cases[] = {
		{ "..\\..\\evil", "user\\chat\\______evil_20261217.txt" },
		{ "../up", "user\\chat\\___up_20261217.txt" },
		{ "a\x01"
		  "b",
		    "user\\chat\\a_b_20261217.txt" },
		// A Big5 pair whose trail byte is a backslash stays one character.
		{ "\xA5\x5C", "user\\chat\\\xE5\x8A\x9F_20261217.txt" },
	};
	for (const Case &c : cases)
		EXPECT_EQ(TChatLog::ChatLogFileName(c.name, "20261217"), c.file) << c.name;
	player->Name = "..\\..\\evil";
	log.AddLine("hello");
	log.SaveChatLog();
	EXPECT_TRUE(platform::GameFileExists("user\\chat\\______evil_20261217.txt"));
	EXPECT_FALSE(std::filesystem::exists(folder.parent_path() / "evil_20261217.txt"));
}

} // namespace
} // namespace orvel
