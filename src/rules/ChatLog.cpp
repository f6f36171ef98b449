// The chat log: collection, the write triggers and the day's file.
#include "rules/ChatLog.h"

#include <cstdio>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "base/Log.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/TextCodec.h"
#include "rules/NumberDrawing.h"
#include "rules/SmallFunctions.h"
#include "ui/Jarvo_UI_Notice.h"

namespace orvel {

namespace {

constexpr const char *kChatLogFolder = "user\\chat";
constexpr std::size_t kChatLogHeaderName = 21;

std::string ChatLogDateTimeText()
{
	const platform::DateParts d = platform::DecodeDateTime(platform::Now());
	char text[32];
	std::snprintf(
	    text, sizeof text, "%04d/%02d/%02d %02d:%02d:%02d", d.year, d.month, d.day, d.hour, d.minute, d.second);
	return text;
}

} // namespace

TChatLog &PlayerChatLog()
{
	static TChatLog log;
	return log;
}

void TChatLog::ResetChatLog(std::uint32_t tick)
{
	ChatLines.clear();
	ChatLogMark = 0;
	ChatLogChars = 0;
	ChatLogSavedAt = tick;
}

void TChatLog::AddLine(std::string_view text)
{
	ChatLines.emplace_back(text);
	CountChatChars(static_cast<std::int32_t>(text.size()));
}

void TChatLog::CountChatChars(std::int32_t n)
{
	if (n == 0) return;
	ChatLogChars += n;
	if (ChatLogChars - ChatLogMark > WriteAfterChars) SaveChatLog();
}

void TChatLog::SaveChatLogTimed(std::uint32_t tick)
{
	if (platform::TicksSince(tick, ChatLogSavedAt) < WriteEveryMs) return;
	SaveChatLog();
	ChatLogSavedAt = tick;
}

// The name comes from the server: it goes to UTF-8 first (a Big5 trail byte can be a
// backslash), then every separator, ".." and control byte is replaced, so the file stays
// in the chat folder.
std::string TChatLog::ChatLogFileName(std::string_view big5Name, std::string_view dateStamp)
{
	std::string name = platform::Big5ToUtf8(big5Name);
	for (char &c : name) {
		const auto b = static_cast<unsigned char>(c);
		if (c == '/' || c == '\\' || c == ':' || b < 0x20 || b == 0x7F) c = '_';
	}
	for (std::size_t at = name.find(".."); at != std::string::npos; at = name.find("..", at))
		name.replace(at, 2, "__");
	return std::string(kChatLogFolder) + "\\" + name + "_" + std::string(dateStamp) + ".txt";
}

// Every collected line is written, and the day's file is appended to rather than rewritten.
void TChatLog::SaveChatLog()
{
	if (ChatLogOn == 0 || Player == nullptr || Player->Name.empty() || Player->Id == 0) return;
	platform::MakeGameFolder(kChatLogFolder);
	const std::string file = ChatLogFileName(Player->Name, DateStampText());
	std::string text;
	if (platform::GameFileExists(file)) text += "     \r\n";
	text += CutBig5Bytes(Player->Name + "    ", kChatLogHeaderName) + ChatLogDateTimeText() + "\r\n";
	for (const std::string &line : ChatLines)
		text += line + "\r\n";
	if (!platform::AppendGameFile(file, text)) {
		// The lines stay collected and go with the next write. Every later line tries again
		// while the count stays over, so the player hears of it once until a write goes through.
		if (!AppendRefused) {
			base::LogWarn("could not save " + file);
			ShowNoticeText(kSaveFailedText, kSaveFailedMs);
		}
		AppendRefused = true;
		return;
	}
	AppendRefused = false;
	ChatLogMark = ChatLogChars;
	ChatLines.clear();
}

} // namespace orvel
