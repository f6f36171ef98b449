// What the social windows ask of the rest of the game (friends, mail and social): the
// notice and dialogue boxes, the send builder, the world players, the local player, the
// chat bars and the mail readers. The wiring answers it; tests fake it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "features/social/SocialFiles.h"

namespace orvel {

// A player of the world player table, found by name.
struct SocialWorldPlayer {
	std::int32_t id = 0;
	std::string name;
};

// What is handed to a mail reader when the box opens a message.
struct SocialOpenedMail {
	std::int32_t index = 0; // display index, from 1
	std::uint8_t kind = 0;
	std::int32_t senderId = 0;
	std::string senderName;
	std::string text;
	double date = 0;
};

// The friend table and the guild member list as the social windows read them.
class SocialFriendSource {
public:
	virtual ~SocialFriendSource() = default;
	// The friend's name, empty when the id is not a friend.
	virtual std::string FriendName(std::int32_t id) const = 0;
	virtual std::string GuildMemberName(std::int32_t id) const = 0;
	// The friend table index 1..50 of a friend, 0 when the id is not a friend.
	virtual std::int32_t FriendIndex(std::int32_t id) const = 0;
};

// The guild war of the event calendar: its weekday 1..7, start (hours x 100 + minutes) and
// length in minutes.
struct SocialGuildWarTimes {
	std::uint8_t weekday = 0;
	std::uint16_t start = 0, length = 0;
};

// The player as the private-settings page shows him.
struct SocialPlayerCard {
	std::int32_t level = 0;
	// The level as the game's rules count it: a reborn job's 120 more.
	std::int32_t levelAttr = 0;
	std::uint8_t element = 255;
	std::uint8_t job = 0;
	std::string shortText; // the second short text the player's figure carries
	std::string guildName; // empty without a guild
	std::string guildPosition; // "Leader", "Vice" or empty
	std::int32_t rank = 0; // the rank byte, 1..11 named
	std::int32_t rankValue = 0;
};

class SocialHost {
public:
	virtual ~SocialHost() = default;

	// ---- Notices, questions and the server.
	virtual void Notice(std::string_view text, std::int32_t ms) = 0;
	// A question with OK and Cancel; Cancel does nothing.
	virtual void Ask(std::string_view text, std::function<void()> ok) = 0;
	// As Ask, the question lapsing unanswered after ms; the lapse does nothing either.
	virtual void AskTimed(std::string_view text, std::int32_t ms, std::function<void()> ok) = 0;
	// As Ask, with the player as the box's speaker.
	virtual void AskAsPlayer(std::string_view text, std::function<void()> ok) = 0;
	virtual void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t param) = 0;
	virtual void PlaySound(std::string_view file) = 0;
	virtual std::int32_t PointerX() const = 0;
	virtual std::int32_t PointerY() const = 0;
	// A system line of the chat box (speaker 0, channel 0).
	virtual void ChatSystemLine(std::string_view text) = 0;

	// ---- The world players and the local player.
	virtual std::optional<SocialWorldPlayer> FindWorldPlayer(std::string_view name) const = 0;
	virtual std::string WorldPlayerName(std::int32_t id) const = 0;
	virtual std::int32_t PlayerId() const = 0;
	virtual std::string PlayerName() const = 0;
	// The game server's number and its group flag (set by 1/9).
	virtual std::int32_t ServerNumber() const = 0;
	virtual bool ServerGroupFlag() const = 0;

	virtual bool InGuild() const = 0;
	virtual bool PlayerMarried() const = 0;
	// The marriage page: the couple card moved to the window's place, 45/4, the card toggled.
	virtual void OpenMarriagePage(std::int32_t left, std::int32_t top) = 0;
	// The friend list and the guild page close the business menu over them.
	virtual void HideBusinessMenu() = 0;
	// Hides the pet status window.
	virtual void HidePetStatus() = 0;

	// ---- The chat bars and the mail readers.
	virtual void SetMailNoticeBlink(bool on) = 0;
	virtual bool MailNoticeBlinking() const = 0;
	virtual void OpenMailReader(const SocialOpenedMail &mail) = 0;
	virtual void HideMailReaders() = 0;
	virtual void ToggleLetterWindow() = 0;
	// The letter writer addressed to the name and shown; nothing while it is already shown.
	virtual void WriteLetterTo(std::string_view name) = 0;
	// Both mail windows moved to a shared edge.
	virtual void SetMailWindowsLeft(std::int32_t x) = 0;
	virtual void SetMailWindowsTop(std::int32_t y) = 0;

	// ---- Emotes, actions and the chat line.
	// The expression over the player, or over its fighter in a battle.
	virtual void ShowEmote(std::uint8_t code) = 0;
	// None of the blocking states, events, story scenes, locks or a flight on a sky map.
	virtual bool PlayerFreeToAct() const = 0;
	virtual bool InBattle() const = 0;
	virtual std::uint16_t UtensilInUse() const = 0;
	virtual bool WeddingInProgress() const = 0;
	virtual void StartAction(std::uint8_t motion) = 0;
	virtual bool ChatBanned() const = 0;
	// The chat input line of the bar in use.
	virtual void SetChatLine(std::string_view text) = 0;
	// key=value pairs written into the player's options file, the other keys kept.
	virtual void SetOptionValues(const std::vector<std::pair<std::string, std::string>> &values) = 0;

	// ---- The profile.
	// The name filter, which the profile text must pass.
	virtual bool IsNameAllowed(std::string_view text) const = 0;
	// The |dx| + |dy| distance of the nearest player on the map of the other sex whose heart
	// number adds up to 9 with heart; none without such a player.
	virtual std::optional<std::int32_t> NearestHeartMatch(std::uint8_t heart) const = 0;
	virtual bool MinigameRunning() const = 0;
	virtual SocialPlayerCard PlayerCard() const = 0;
	// The private-settings page's two figures of the player: the portrait at (x + 77, y + 200)
	// and the dressed full figure standing at (x + 100, y + 400).
	virtual void DrawProfileFigures(std::int32_t x, std::int32_t y) = 0;
	// A level in the status bar's level digits, after its label, at a screen point.
	virtual void DrawLevelAt(std::int32_t level, std::int32_t x, std::int32_t y) = 0;
	// The rank picture with its hover text.
	virtual void DrawRankIcon(std::int32_t rank, std::int32_t value, std::int32_t x, std::int32_t y) = 0;
	// Both mail readers and the furniture mail reader hold no messages.
	virtual bool MailReadersEmpty() const = 0;
	virtual bool InTeam() const = 0;
	// The server marked the player as online long enough (25/44).
	virtual bool OnlineTimeMet() const = 0;

	// ---- The guild battle page.
	virtual std::uint16_t PlayerMap() const = 0;
	// The teleport gate: true, after it showed its reason, while the player may not leave.
	virtual bool TeleportBlocked() = 0;
	// The first guild-war activity of the event calendar, none without one.
	virtual std::optional<SocialGuildWarTimes> GuildWarActivity() const = 0;
	// The event calendar's trip to the first ongoing guild-war activity.
	virtual void GoToGuildWarActivity() = 0;
	virtual void ToggleMercenaryWindow() = 0;
	// The fort builder's question for fort site 2.
	virtual void AskBuildFort() = 0;
};

void SetSocialHost(SocialHost *host);
// The installed host, never null: a call with none installed is a wiring fault that shows.
SocialHost *GetSocialHost();
void SetSocialFriendSource(SocialFriendSource *source);
// The installed host, never null: a call with none installed is a wiring fault that shows.
SocialFriendSource *GetSocialFriendSource();

// The (32-bit id, length byte, name) entries of a server list; one cut short ends it.
std::vector<SocialWorldPlayer> ReadSocialIdNames(std::string_view data);

// Reserved ids: staff characters and the developer range (ids 1..80, 100..500).
bool IsReservedSocialId(std::int32_t id);

} // namespace orvel
