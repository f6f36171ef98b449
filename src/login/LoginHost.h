// What the login road needs of the main window (login): the game and status sockets,
// the send queue, the notice and dialogue boxes, main-loop timer events, the pending
// delayed action and the plain-name login flag. The shell implements it and installs
// it at start-up; tests install their own.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace orvel {
class PaintInputs;
}

namespace orvel::login {

struct RoleRecord;
struct RolePreview;

class LoginHost {
public:
	virtual ~LoginHost() = default;

	// The dialogue box's choice list (Jarvo_TalkMsgFormPlus18): a title and one choice a line;
	// the chosen line's 0-based row.
	virtual void Choose(std::string_view title, std::string_view lines, std::function<void(int)> chosen) = 0;
	// Draws the character window's two figures of an occupied slot (1 or 2): the dressed
	// character at its first place and its head model at the second, through the sprite
	// engine (a host without one draws nothing). The preview gives the first figure's look
	// code and its dressed parts (none for a game-master account).
	virtual void DrawRoleFigures(std::uint8_t slot, const RoleRecord &record, const RolePreview &preview) = 0;
	// Adds the values the next DrawRoleFigures of the slots (the occupied ones) read beyond
	// their records (the figures' own, whether their animation steps now, the world's answers
	// they ask for) and whether the last ones read anything else; refuses what it cannot
	// name. The character window's paint is taken from the last frame while they stay.
	virtual void AddRoleFigureValues(std::span<const std::uint8_t> slots, PaintInputs &values) const = 0;

	// The game socket, opened on the main window's port.
	virtual void OpenGameSocket(std::string_view address) = 0;
	virtual void CloseGameSocket() = 0;
	virtual bool GameSocketOpen() const = 0;
	// Drops every queued frame (a new connection starts with nothing of the last one).
	virtual void ClearSendQueue() = 0;
	// The status connection (port 6416).
	virtual void OpenStatusSocket(std::string_view address) = 0;
	virtual void CloseStatusSocket() = 0;
	virtual bool StatusSocketOpen() const = 0;
	// The notice window, and the main dialogue box's timed text.
	virtual void Notice(std::string_view text, int ms) = 0;
	virtual void DialogueText(std::string_view text, int ms) = 0;
	// The question box with OK and Cancel; OK runs Yes.
	virtual void Ask(std::string_view text, std::function<void()> yes) = 0;
	// Runs Step once Ms have passed, from the main loop; never waits in the tick.
	virtual void After(std::uint32_t ms, std::function<void()> step) = 0;
	// The main window's pending delayed action (3 or 4: enter slot 1 or 2 later).
	virtual void SetDelayedAction(std::uint8_t action) = 0;
	// The name filters of FCtrl: the name words and the account word.
	virtual bool NameAllowed(std::string_view name) const = 0;
	// The name words alone (FCtrl's IsNameAllowed): the account word may stand in the name.
	virtual bool NameWordsAllowed(std::string_view name) const = 0;
	// FCtrl's plain-name login flag.
	virtual bool PlainNameLogin() const = 0;
	// The rename request's fields (10/3): the rename card's bag slot and the new name as
	// the rename window holds them.
	virtual std::int32_t RenameItemSlot() const = 0;
	virtual std::string RenameText() const = 0;
	// Closes the main window, which ends the program.
	virtual void CloseProgram() = 0;
	// The installed content level (0: the base game only).
	virtual std::uint8_t ContentLevel() const = 0;
	// Stops the title music's media player and clears the main window's music flag.
	virtual void StopTitleMusic() = 0;
	// Empties the house-utensil manager's tables (every login starts without a house).
	virtual void ClearHouseUtensils() = 0;
	// The notice box's choice list (Zello_TalkMsgFormPlus_1): a text and one choice a line;
	// the chosen line's 0-based row.
	virtual void NoticeChoices(std::string_view text, std::string_view lines, std::function<void(int)> chosen) = 0;
	// Shows the main window's web window on the game's website.
	virtual void OpenWebWindow() = 0;
	// The login background's next picture.
	virtual void AdvanceLoginBackground() = 0;
};

void SetLoginHost(LoginHost *host);
// What answers while none is installed (tests set a neutral one).
void SetLoginHostFallback(LoginHost *fallback);
// Never nullptr: without an installed host a do-nothing one answers.
LoginHost &Host();

} // namespace orvel::login
