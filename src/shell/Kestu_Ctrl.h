// The connection and game-state control object TFCtrl (client shell): the flags that
// tell every subsystem whether the player is logged in, in the world, watching a story
// movie or has lost the connection; the receive buffer and pacing clock of the wire;
// the name and text filters every window calls before sending a typed text.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "net/Kestu_Connect_RecvStream.h"
#include "shell/WordLists.h"

namespace orvel {

// What the control object needs of the main window and the game around it.
class CtrlHost {
public:
	virtual ~CtrlHost() = default;
	// Clears the main window's pending delayed action and its start time.
	virtual void CancelDelayedAction() = 0;
	// The local player is staff: its id is a game-master id (kind 105 to 107).
	virtual bool LocalPlayerIsStaff() const = 0;
};

// Display modes: 0 the map has the screen; 1, 3, 4 a story movie; 2 an ended movie
// waits for the server to return it to 0.
inline constexpr std::uint8_t DisplayMap = 0;
inline constexpr std::uint8_t DisplayWaitsForServer = 2;

// The music list read on entering the world: entries 1 to 1,000.
inline constexpr int MusicTableSize = 1000;
extern std::array<std::string, MusicTableSize + 1> MusicTable;
extern int MusicTableCount; // lines stored plus one

class TFCtrl {
public:
	// Sets the fields to their starting values and reads "AmbrelLoginSet.txt".
	TFCtrl(CtrlHost *host, WordLists words);
	~TFCtrl();
	TFCtrl(const TFCtrl &) = delete;
	TFCtrl &operator=(const TFCtrl &) = delete;

	std::uint8_t LoggedIn = 0;
	std::uint8_t InGame = 0;
	std::uint8_t ConnectionLost = 0;
	// Unscrambled received bytes not yet cut into frames (with their cutter).
	net::ReceiveStream RecvBuffer;
	std::uint8_t HoldFlag = 0;
	std::uint32_t LastSendTick = 0;
	std::uint8_t DevSwitch1 = 1;
	std::uint8_t DevSwitch2 = 1;
	std::uint8_t DevSwitch3 = 1;
	std::uint8_t DevSwitch4 = 1;
	std::string DisconnectReason;
	std::uint8_t BattleSceneFlag = 0;
	std::uint8_t DisplayMode = DisplayMap;
	std::uint8_t InterserverFlag = 0;
	// Set: the character manager's frame update does nothing.
	std::uint8_t Paused = 0;
	// Set by some battle entries: the scene draws only map NPCs on sky maps, and no labels.
	std::uint8_t SceneFiguresHidden = 0;
	std::uint32_t WalkTick = 0;
	std::string ServerAddress;
	std::string LocalAddress;
	std::uint8_t AltLogin = 0;

	// Sets AltLogin when the first line of the optional "AmbrelLoginSet.txt" is a number
	// other than 0.
	void ReadLoginSet();
	// Every byte exclusive-or key; 0 selects the built-in stream key (send side).
	static std::string EncodeText(std::string_view Text, std::uint8_t Key);
	// Reads "\sound\soundtabel.txt" into MusicTable (its first line skipped);
	// "Music file not found" when it is missing.
	void LoadMusicTable();
	void CancelDelayedAction();

	// Switches from the login screens to the game (the dispatcher's kind-3 handler calls
	// it); InGame is set only when every step has run. A step that fails is noted, the
	// player goes back to the server choice and the answer is false.
	bool EnterWorld();
	void ResetWorldWindows();

	// True while a story movie has the screen (display modes 1, 3, 4).
	bool IsActionLocked() const;

	// The filters. Words are Big5 bytes; searches are case-sensitive and keep double-byte
	// characters whole (a byte above 0x80 leads a two-byte character).
	bool IsNameAllowed(std::string_view Text) const;
	// False when the account word occurs in Text.
	bool HasNoAccountWord(std::string_view Text) const;
	// True unless a banned word occurs and no harmless word does.
	bool IsTextClean(std::string_view Text) const;
	// The chat masking: Text trimmed, each banned word (outside harmless words) replaced
	// byte for byte by '*'; a staff player's text comes back trimmed and unmasked.
	void MaskBannedWords(std::string_view Text, std::string &Result) const;
	static bool ContainsWord(std::string_view Text, std::string_view Word);
	static bool NotContainsWord(std::string_view Text, std::string_view Word);

	const WordLists &Words() const { return words_; }
	void SetWords(WordLists words) { words_ = std::move(words); }

private:
	bool IsStaff() const;
	void EnterWorldFailed(std::string_view Reason);

	CtrlHost *host_;
	WordLists words_;
};

// The one control object, made by the main window's creation.
extern TFCtrl *FCtrl;

} // namespace orvel
