// What the marriage, wedding, divorce and couple windows ask of the rest of the game
// (friends, mail and social): notices, chat lines and questions, the send builder, the
// event manager's window wait, the main loop's timer, the local player's marriage state,
// the players on the map and in the world, the item table, the bag and the music. The
// wiring answers it; tests fake it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvel {

class THuman;
struct rItemRec;

class MarriageHost {
public:
	virtual ~MarriageHost() = default;

	// ---- Notices, lines, questions and the server.
	virtual void Notice(std::string_view text, std::int32_t ms) = 0;
	// A chat line on channel 10 (speaker 0, display flag 255).
	virtual void ChatLine(std::string_view text) = 0;
	virtual void Ask(std::string_view text, std::function<void()> ok, std::function<void()> cancel) = 0;
	virtual void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t param) = 0;
	// The event manager's window wait: answered, with a result byte.
	virtual void AnswerWindowWait(std::uint8_t result) = 0;
	// The window wait answered, its result left as it is.
	virtual void MarkWindowWaitAnswered() = 0;
	// Work run by the main loop's timer after ms milliseconds.
	virtual void After(std::uint32_t ms, std::function<void()> work) = 0;

	// ---- The local player.
	virtual THuman *Self() = 0;
	virtual std::int32_t SpouseId() const = 0; // TPlayer.MarryToken
	virtual void SetSpouseId(std::int32_t id) = 0;
	virtual void SetWeddingHall(bool on) = 0;
	virtual void SetWeddingInProgress(bool on) = 0;
	virtual void SetGold(std::int32_t gold) = 0;
	virtual std::uint16_t MapNo() const = 0;
	virtual std::uint8_t ActionState() const = 0;
	virtual std::uint8_t SkillLevel(std::uint16_t skill) const = 0;
	virtual std::uint32_t GuildId() const = 0;
	virtual void StartAction(std::uint8_t action) = 0; // facing 255

	// ---- Other players: on the map (null when absent) and in the world list.
	virtual THuman *MapPlayer(std::int32_t id) = 0;
	virtual std::string WorldName(std::int32_t id) const = 0;
	virtual std::optional<std::int32_t> WorldIdOf(std::string_view name) const = 0;

	// ---- Tables, bag and sound.
	virtual const rItemRec &Item(std::uint16_t id) const = 0;
	virtual std::string SceneName(std::uint16_t map) const = 0;
	virtual std::string SceneMusic(std::uint16_t map) const = 0;
	// The bag slot 1..50: its item id and count.
	virtual std::uint16_t BagItem(std::uint8_t slot) const = 0;
	virtual std::uint16_t BagCount(std::uint8_t slot) const = 0;
	virtual void RemoveBagCount(std::uint8_t slot, std::uint16_t count) = 0;
	// A 50-byte item instance block added to the bag.
	virtual void AddBagBlock(std::string_view block) = 0;
	virtual void SetBagLock(std::uint8_t slot, std::uint8_t code) = 0;
	virtual void UseBagItem(std::uint8_t slot) = 0; // 23/176 through the pending item slot
	virtual bool MusicFileExists(std::string_view name) const = 0; // "Sound\" name ".wav"
	virtual void PlayMusic(std::string_view name) = 0;

	// ---- The story dialogue box and the couple's places on the map.
	virtual void Speak(const THuman &speaker, bool officiant, std::string_view text, std::int32_t ms) = 0;
	virtual void SetMapMotion(std::int32_t id, std::uint8_t motion) = 0;
	// A figure standing at a screen point, in its own motion and frame.
	virtual void DrawFigure(THuman &figure, std::int32_t x, std::int32_t y) = 0;
	// The status bar's level digits.
	virtual void DrawLevelAt(std::int32_t level, std::int32_t x, std::int32_t y) = 0;

	// ---- The social window: its marriage page and friend list.
	virtual void SocialShowFriendList() = 0;
	virtual void SocialOpenPage(std::uint8_t page, std::int32_t left, std::int32_t top) = 0;
	virtual bool SocialOnMarriagePage() const = 0;
	virtual void SocialHideMarrySubButton() = 0;
	virtual void OpenSpouseMail(std::int32_t id, std::string_view name) = 0;

	// ---- The wedding invitations: the guild member table and the friend table.
	using IdName = std::pair<std::int32_t, std::string>;
	virtual std::vector<IdName> GuildMembers() const = 0; // the table's entries in order
	virtual std::vector<IdName> Friends() const = 0;
	virtual bool IsGuildMember(std::int32_t id) const = 0;
	virtual bool IsFriend(std::int32_t id) const = 0;
	// A guild mail (39/4) or a friend mail (14/1) through the mail writing window.
	virtual void SendInvitationMail(bool guild, std::int32_t id, std::string_view text) = 0;
};

void SetMarriageHost(MarriageHost *host);
// The installed host, never null: a call with none installed is a wiring fault that shows.
MarriageHost *GetMarriageHost();

} // namespace orvel
