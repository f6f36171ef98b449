// What the game-master and monitor tools need of the rest of the client (game-master
// tools): the local player, the world player list, sending, the chat box, the notice
// window, the mail window's chat ban, sounds, the item table, the battle field's
// speaker for a question, and the pointer's armed action on a clicked player.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace orvel {

class ToolsHost {
public:
	virtual ~ToolsHost() = default;

	// ---- The local player and the world player list.
	virtual std::int32_t PlayerId() const = 0;
	virtual std::string PlayerName() const = 0;
	// The name of the world player with that id; nothing when the list has none.
	virtual std::optional<std::string> WorldPlayerName(std::int32_t id) const = 0;
	// The character has entered the world (the connection's in-game flag).
	virtual bool InGame() const = 0;

	// ---- Sending: through the send builder, or a whole body framed and queued as it is.
	virtual void Send(std::uint8_t kind, std::uint8_t sub) = 0;
	virtual void SendBody(std::string body) = 0;

	// ---- The chat box (the channel's own colour), the chat ban of the mail window, the
	// notice window, the notice board, effect sounds and item names.
	virtual void ChatLine(std::int32_t speaker, std::string_view text, std::uint8_t channel) = 0;
	virtual void SetChatBanned(bool banned) = 0;
	virtual void Notice(std::string_view text, std::int32_t ms) = 0;
	virtual void ShowNoticeBoard() = 0;
	virtual void PlaySound(std::string_view file) = 0;
	// The item's name from the item table; empty for an unknown number.
	virtual std::string ItemName(std::uint16_t id) const = 0;

	// ---- A question's dialogue box.
	virtual bool BattleFieldExists() const = 0;
	// The first present side-2 fighter of the battle field's slots 1 to 16 becomes the
	// main dialogue box's speaker and the field's question flag is set; false when there
	// is no such fighter.
	virtual bool TakeBattleQuestionSpeaker() = 0;
	// Shows the text and the choices (one per line) in the dialogue box that leaves the
	// interface drawn.
	virtual void ShowQuestion(std::string_view text, std::string_view choices, std::function<void(std::int32_t)> choose,
	    std::function<void()> close) = 0;
	virtual void EndCommandInput() = 0;

	// ---- The action armed for the next click on another player.
	virtual std::uint8_t PendingPlayerAction() const = 0;
	virtual void SetArrowCursor() = 0;
};

// The installed host, never null: a call with none installed is a wiring fault that shows.
ToolsHost *Tools();
void SetToolsHost(ToolsHost *host);

} // namespace orvel
