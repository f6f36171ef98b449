// The game-master results and shared records (game-master tools). TGmManage keeps the
// reply letters a game master has written until the server takes each, and turns the
// server's answers of kinds 16 and 199 into lines and rows of the game-master window or
// lines of the chat box. No handler asks whether the local player is a game master: the
// server decides who gets these messages. TBrelo_GMForm holds the player ids the next
// game-master requests name.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvel::net {
class BodyReader;
}

namespace orvel {

// One queued reply letter; free while Id is 0, else its own index.
struct MailRd {
	std::uint16_t Id = 0;
	std::int32_t PlayerId = 0;
	std::string Text; // Big5, as sent
	double Time = 0; // when it was queued
};

inline constexpr std::uint16_t kGmLastMail = 1500;

class TGmManage {
public:
	// Entries 1 to 1500 carry replies; entry 0 is never in use.
	std::array<MailRd, kGmLastMail + 1> Mails {};
	// The mail the next 199/3 carries.
	std::uint16_t CurrentMail = 0;

	// The lowest free entry 1..1500; 0 when all are in use.
	std::uint16_t FindFreeMail() const;
	// Queues a reply in the entry FindFreeMail gives (0, never sent, when full).
	std::uint16_t StoreMail(std::int32_t playerId, std::string text, double time);

	// ---- Kind 199.
	void SendMailsTo(net::BodyReader &body); // 199/1
	void ShowGmChannelChat(net::BodyReader &body); // 199/2
	void AddPlayerLetter(net::BodyReader &body); // 199/3
	void ShowGmWhisper(net::BodyReader &body); // 199/4
	void ShowGmWorldChat(net::BodyReader &body); // 199/6
	void ReleaseMail(net::BodyReader &body); // 199/7
	void ShowOnlineList(net::BodyReader &body); // 199/10
	void AddOnlinePlayer(net::BodyReader &body); // 199/11
	void AddChannelLine(net::BodyReader &body); // 199/12
	void RemoveOnlinePlayer(net::BodyReader &body); // 199/13
	void AddAnnouncementLine(net::BodyReader &body); // 199/14

	// ---- Kind 16.
	void NoticeChatBan(net::BodyReader &body); // 16/3
	void ShowPlayerPosition(net::BodyReader &body); // 16/4
	void ShowNameQuery(net::BodyReader &body); // 16/6
	void ShowCommandResult(net::BodyReader &body); // 16/9
	void ShowJailList(net::BodyReader &body); // 16/10
	void ShowCharacterLocks(net::BodyReader &body); // 16/11
	void ShowChatBanList(net::BodyReader &body); // 16/12
	void ShowPlayerMatches(net::BodyReader &body); // 16/14
	void ShowPlayerMatchesOrAlert(net::BodyReader &body); // 16/15
	void ShowSystemChatLine(net::BodyReader &body); // 16/18
	void ShowLockedAccounts(net::BodyReader &body); // 16/21
	void ShowPlayerServerLine(net::BodyReader &body); // 16/22
	void ShowPunishmentResult(net::BodyReader &body); // 16/23
	void ShowPlayerIp(net::BodyReader &body); // 16/24
	void ShowGuildRenameResult(net::BodyReader &body); // 16/25
	void ShowIpChatBanList(net::BodyReader &body); // 16/26
	void ShowSameIpCheck(net::BodyReader &body); // 16/27
	void ShowGameId(net::BodyReader &body); // 16/28
	void ShowLockedIps(net::BodyReader &body); // 16/29

private:
	void ShowMatches(net::BodyReader &body, bool alert);
};

// The player ids the next game-master requests name.
class TBrelo_GMForm {
public:
	std::int32_t QuestionTarget = 0; // the last ask-question action's player
	std::int32_t MuteTarget = 0; // 16/3
	std::int32_t UnmuteTarget = 0; // 16/4
	std::int32_t TargetId = 0; // 199/1
};

extern TGmManage *GmManage;
extern TBrelo_GMForm *GMTargets;

// The state dump's line: the replies waiting, the mail the last 199/3 carried and the
// open question's mode; empty before the records exist.
std::string DescribeGmTools();

// Seconds left as d "Day " h "hr " m "min", and as minutes "min".
std::string GmDaysHoursMinutes(std::int32_t seconds);
std::string GmMinutes(std::int32_t seconds);

// The server name of group Stream / 100, line Stream % 100 in the lines of SERVER.INI;
// empty when no line matches (the caller then shows the number).
std::string GmServerLineName(std::string_view serverIni, std::uint16_t stream);

} // namespace orvel
