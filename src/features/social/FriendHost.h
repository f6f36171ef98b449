// What the friend list, the mail windows and the ranking windows ask of the rest of the
// game (friends, mail, rankings and social): the notice and question boxes, the send
// builder, sounds, the world-player records, the local player, the chat bars, the saved
// mail box and the per-character folders. The wiring answers it; tests fake it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace orvel {

class SavedMailBox;

// What a world-player record tells the friend windows; Listed false when there is none.
struct FriendPlayerView {
	bool Listed = false;
	std::string Name;
	std::uint8_t Level = 0;
	std::uint8_t StateByte = 0;
	std::uint8_t FigureByte = 0;
	std::uint8_t BodyType = 0;
	std::uint8_t LookStyle = 0;
	std::uint8_t ExtraAttr = 0;
	std::uint8_t SecondCareer = 0;
	std::uint8_t Element = 0;
	std::int32_t LookCode1 = 0;
	std::int32_t LookCode2 = 0;
	std::string TextA, TextB;
};

// A figure to draw: from the player's world-player record when there is one, else from the
// packed look codes (kinds 1 and 5), the body type and the second look byte.
struct FriendFigure {
	std::int32_t Id = 0;
	std::uint8_t BodyType = 0;
	std::uint8_t LookStyle = 0;
	std::int32_t LookCode1 = 0;
	std::int32_t LookCode2 = 0;
};

// The player the add-friend command aims at.
struct FriendMenuTarget {
	std::int32_t Id = 0;
	bool FromMap = false; // the player chosen on the map, not a context menu's
	bool Busy = false;
};

class FriendHost {
public:
	virtual ~FriendHost() = default;

	virtual void Notice(std::string_view text, std::int32_t ms) = 0;
	virtual void Send(std::uint8_t kind, std::uint8_t sub) = 0;
	// The connection control's ready flag.
	virtual bool ConnectionReady() const = 0;
	virtual void PlaySound(std::string_view file) = 0;
	virtual std::uint32_t TickMs() const = 0;
	// A question with OK and Cancel spoken by the player of SpeakerId on the map; after ms
	// (0: never) the box closes itself and TimedOut runs.
	virtual void Ask(std::string_view text, std::int32_t speakerId, std::int32_t ms, std::function<void()> ok,
	    std::function<void()> cancel, std::function<void()> timedOut)
	    = 0;
	virtual FriendPlayerView WorldPlayer(std::int32_t id) const = 0;
	// Draws a standing figure with its feet at X, Y; body types other than 3 and 4 draw none.
	virtual void DrawFigure(const FriendFigure &figure, std::int32_t x, std::int32_t y) = 0;
	// The GM centre's figure with its feet at X, Y.
	virtual void DrawGmFigure(std::int32_t x, std::int32_t y) = 0;
	// A player's second short text changed (14/7): his world-player record and, when he is
	// on the map, his figure take it.
	virtual void SetSecondShortText(std::int32_t id, std::string_view text) = 0;
	// The name of a listed player, with the server tag when cross-server chat is on.
	virtual std::string TaggedName(std::int32_t id) const = 0;

	// ---- The local player.
	virtual std::int32_t PlayerId() const = 0;
	virtual std::string PlayerName() const = 0;
	virtual std::uint8_t PlayerState() const = 0;
	virtual void SetPlayerState(std::uint8_t state) = 0;
	virtual std::int32_t SpouseId() const = 0;
	// The wedding anniversary grade the couple reached, 0 none.
	virtual std::uint8_t WeddingGrade() const = 0;
	virtual bool Fishing() const = 0;
	virtual bool InGuild() const = 0;
	virtual bool MinigameRunning() const = 0;
	virtual FriendMenuTarget MenuTarget() const = 0;

	// ---- The chat bars.
	virtual void StopNoticeBlink() = 0;
	virtual void SetWhisperTarget(std::int32_t id) = 0;
	// Both chat bars' emoji target: 1 the mail window's text while it is shown, 2 the chat line.
	virtual void SetEmojiTarget(std::int32_t target) = 0;

	virtual SavedMailBox &MailBox() = 0;

	// ---- The per-character folders.
	virtual std::filesystem::path ProgramFolder() const = 0;
	virtual std::uint16_t ServerNumber() const = 0;
	virtual bool ServerGroupMode() const = 0;
	virtual std::int32_t AccountNumber() const = 0;
	// The game server the player is on, as the server choice window keeps it.
	virtual std::uint32_t CurrentServer() const = 0;
};

void SetFriendHost(FriendHost *host);
// The installed host, never null: a call with none installed is a wiring fault that shows.
FriendHost *Friends();

} // namespace orvel
