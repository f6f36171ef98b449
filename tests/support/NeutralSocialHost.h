// Neutral answers of SocialHost for test fakes: an empty game that records what the
// social windows send, show and put into the chat. A fake derives from it and overrides
// what its test asks.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "features/social/SocialHost.h"

namespace orvel::test {

// Simulates the game around the social windows and keeps a record of what they do. Some fields are
// inputs that a test sets and the queries return; others are lists and counters that the actions
// add to. Questions aren't answered here: the last confirm callback is kept in pendingOk, and the
// test runs it to play a player who agrees. No fallback is registered, so a test installs its own
// instance.
class NeutralSocialHost : public SocialHost {
public:
	struct Sent {
		std::uint8_t kind, sub;
		std::int32_t param;
		// The defaulted comparison covers all three members, so a test can compare an entry or the
		// whole list with expected values.
		bool operator==(const Sent &) const = default;
	};
	std::vector<std::string> notices, chatLines, questions;
	std::vector<Sent> sent;
	std::vector<std::uint8_t> emotes, motions;
	std::vector<SocialOpenedMail> opened;
	std::map<std::string, std::int32_t> worldPlayers; // name to id
	// Holds one callback, that of the latest question. It is empty until something is asked, and
	// calling it then would throw std::bad_function_call.
	std::function<void()> pendingOk;
	std::vector<std::int32_t> questionMs; // the timed questions' times
	int playerQuestions = 0; // questions with the player as the speaker
	int petStatusHides = 0;
	std::string chatLine;
	std::int32_t playerId = 0, server = 0, pointerX = 0, pointerY = 0;
	bool grouped = false, blinking = false, freeToAct = true, banned = false;

	void Notice(std::string_view text, std::int32_t) override { notices.emplace_back(text); }
	void Ask(std::string_view text, std::function<void()> ok) override
	{
		questions.emplace_back(text);
		// Replaces the callback of an earlier question, while the text of that question stays in
		// the list. After two questions there are two texts, but only the second can be confirmed.
		pendingOk = std::move(ok);
	}
	void AskTimed(std::string_view text, std::int32_t ms, std::function<void()> ok) override
	{
		// Only the time is noted and no clock runs, so the question doesn't expire by itself.
		questionMs.push_back(ms);
		// Passing on to Ask puts timed questions into the common list as well. Ask is virtual, so
		// a fake that overrides it receives these too.
		Ask(text, std::move(ok));
	}
	void AskAsPlayer(std::string_view text, std::function<void()> ok) override
	{
		// Counted in addition to the text that Ask records, so one call here adds to both.
		++playerQuestions;
		Ask(text, std::move(ok));
	}
	void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t param) override { sent.push_back({ kind, sub, param }); }
	void PlaySound(std::string_view) override { }
	std::int32_t PointerX() const override { return pointerX; }
	std::int32_t PointerY() const override { return pointerY; }
	void ChatSystemLine(std::string_view text) override { chatLines.emplace_back(text); }
	std::optional<SocialWorldPlayer> FindWorldPlayer(std::string_view name) const override
	{
		// This map has the default comparison, so the view must become a string before the lookup.
		// Names match exactly, including case.
		const auto it = worldPlayers.find(std::string(name));
		if (it == worldPlayers.end()) return std::nullopt;
		// The id comes first and then the name as the map stores it.
		return SocialWorldPlayer { it->second, it->first };
	}
	std::string WorldPlayerName(std::int32_t id) const override
	{
		// The map is ordered by name, so the search by id goes through the entries one by one. If
		// two names share an id, the alphabetically first one is returned; an unknown id gives an
		// empty name.
		for (const auto &[name, playerIdOf] : worldPlayers)
			if (playerIdOf == id) return name;
		return {};
	}
	std::int32_t PlayerId() const override { return playerId; }
	// Taken from worldPlayers, so the player's own name is empty until a test adds an entry with
	// playerId.
	std::string PlayerName() const override { return WorldPlayerName(playerId); }
	std::int32_t ServerNumber() const override { return server; }
	bool ServerGroupFlag() const override { return grouped; }
	bool InGuild() const override { return false; }
	bool PlayerMarried() const override { return false; }
	void OpenMarriagePage(std::int32_t, std::int32_t) override { }
	void HideBusinessMenu() override { }
	void HidePetStatus() override { ++petStatusHides; }
	void SetMailNoticeBlink(bool on) override { blinking = on; }
	bool MailNoticeBlinking() const override { return blinking; }
	void OpenMailReader(const SocialOpenedMail &mail) override { opened.push_back(mail); }
	void HideMailReaders() override { }
	void ToggleLetterWindow() override { }
	std::vector<std::string> lettersTo;
	void WriteLetterTo(std::string_view name) override { lettersTo.emplace_back(name); }
	void SetMailWindowsLeft(std::int32_t) override { }
	void SetMailWindowsTop(std::int32_t) override { }
	void ShowEmote(std::uint8_t code) override { emotes.push_back(code); }
	bool PlayerFreeToAct() const override { return freeToAct; }
	// Reads a field declared further down, which is allowed because member function bodies see the
	// complete class.
	bool InBattle() const override { return inBattle; }
	std::uint16_t UtensilInUse() const override { return 0; }
	bool WeddingInProgress() const override { return false; }
	void StartAction(std::uint8_t motion) override { motions.push_back(motion); }
	bool ChatBanned() const override { return banned; }
	void SetChatLine(std::string_view text) override { chatLine = std::string(text); }
	void SetOptionValues(const std::vector<std::pair<std::string, std::string>> &values) override
	{
		// Values are merged into what is already there: keys not named keep their old value, and a
		// key given twice ends with its last value.
		for (const auto &[key, value] : values)
			options[key] = value;
	}
	std::map<std::string, std::string> options;
	// Refuses a text that contains "bad" in lower case, which gives tests a simple way to trigger
	// a refusal. "badge" is refused, while "Bad" and the empty text are allowed.
	bool IsNameAllowed(std::string_view text) const override { return text.find("bad") == std::string_view::npos; }
	std::optional<std::int32_t> heartMatch;
	// The same match is given whatever the argument; leave the field empty to play a search that
	// finds nobody.
	std::optional<std::int32_t> NearestHeartMatch(std::uint8_t) const override { return heartMatch; }
	bool MinigameRunning() const override { return false; }
	SocialPlayerCard card;
	SocialPlayerCard PlayerCard() const override { return card; }
	void DrawProfileFigures(std::int32_t, std::int32_t) override { ++profileFigureDraws; }
	struct LevelDraw {
		std::int32_t level, x, y;
		bool operator==(const LevelDraw &) const = default;
	};
	std::vector<LevelDraw> levelDraws;
	// Kept in drawing order with the position, so a test can check layout without a picture.
	void DrawLevelAt(std::int32_t level, std::int32_t x, std::int32_t y) override { levelDraws.push_back({ level, x, y }); }
	std::vector<LevelDraw> rankDraws; // the rank value in `level`
	void DrawRankIcon(std::int32_t, std::int32_t value, std::int32_t x, std::int32_t y) override
	{
		// The first argument isn't recorded. A call with 4, 7, 10, 20 stores level 7 at 10, 20.
		rankDraws.push_back({ value, x, y });
	}
	int profileFigureDraws = 0;
	bool MailReadersEmpty() const override { return readersEmpty; }
	bool readersEmpty = true;
	bool inTeam = false, inBattle = false, onlineTime = true;
	bool InTeam() const override { return inTeam; }
	bool OnlineTimeMet() const override { return onlineTime; }
	std::uint16_t map = 0;
	bool teleportBlocked = false;
	std::optional<SocialGuildWarTimes> guildWar;
	int wentToGuildWar = 0, mercToggles = 0, fortAsks = 0;
	std::uint16_t PlayerMap() const override { return map; }
	bool TeleportBlocked() override { return teleportBlocked; }
	// Empty by default, which plays a game with no guild war times to show.
	std::optional<SocialGuildWarTimes> GuildWarActivity() const override { return guildWar; }
	void GoToGuildWarActivity() override { ++wentToGuildWar; }
	void ToggleMercenaryWindow() override { ++mercToggles; }
	void AskBuildFort() override { ++fortAsks; }
};

// No friends and no guild members.
class NeutralSocialFriendSource : public SocialFriendSource {
public:
	// Friend and guild member names are empty for every number asked, so list code sees no one
	// unless a test derives its own source.
	std::string FriendName(std::int32_t) const override { return {}; }
	std::string GuildMemberName(std::int32_t) const override { return {}; }
	std::int32_t FriendIndex(std::int32_t) const override { return 0; }
};

} // namespace orvel::test
