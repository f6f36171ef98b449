// The local player's chat log (player state and game rules): while logging is on, the chat
// box's lines are collected and appended to one text file per character and day under
// "user\chat", when the collection passes 20,000 characters, every 15 minutes, when the game
// session is reset and when the player goes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvel {

class TChatLog {
public:
	static constexpr std::int32_t WriteAfterChars = 20000;
	static constexpr std::uint32_t WriteEveryMs = 900000;

	// Entering the world: nothing collected, the timer from now.
	void ResetChatLog(std::uint32_t tick);
	// The chat box's line: collected and counted.
	void AddLine(std::string_view text);
	void CountChatChars(std::int32_t n);
	// Per frame: the timed write.
	void SaveChatLogTimed(std::uint32_t tick);
	// Appends the day's file of the local player; nothing while off or without a character.
	void SaveChatLog();

	// The day's file of a character, inside "user\chat" whatever the name holds.
	static std::string ChatLogFileName(std::string_view big5Name, std::string_view dateStamp);

	std::uint8_t ChatLogOn = 0;
	std::vector<std::string> ChatLines;
	std::int32_t ChatLogChars = 0;
	std::int32_t ChatLogMark = 0;
	std::uint32_t ChatLogSavedAt = 0;
	bool AppendRefused = false; // the last append found no room; the player was told
};

// The local player's one chat log.
TChatLog &PlayerChatLog();

} // namespace orvel
