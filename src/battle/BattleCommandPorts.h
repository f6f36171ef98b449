// What the battle's command input asks of the windows and the connection around it (battle
// engine): the battle command bar, the windows that close while commands pass, the cursor's
// neighbours and the battle command messages. The shell implements it over the real windows;
// tests record the calls.
#pragma once

#include <cstdint>

namespace orvel {

class BattleCommandPorts {
public:
	virtual ~BattleCommandPorts() = default;

	// ---- The battle command bar.
	// The bar for the fighter in Slot (its commands and the camera on it when it commands).
	virtual void ShowFighterCommands(std::int32_t Slot) = 0;
	virtual void ShowCommandButtons(bool Shown) = 0;
	// The command of a chosen partner frame (an empty cell's click nobody else took).
	virtual void TargetPartnerFrame() = 0;
	// The bar's current head frame is the slot's.
	virtual bool CurrentFrameIs(std::int32_t Slot) const = 0;
	// The bar's command lock byte cleared as command passes on.
	virtual void ClearBarCommandLock() = 0;
	// The end of command input: the bar's skill window and its command buttons hidden.
	virtual void HideBarCommands() = 0;
	// The battle skill window notes the skill of a recorded command.
	virtual void NoteRecordedSkill(std::int32_t Slot, std::uint16_t SkillId) = 0;
	// The battle skill window's bytes of the last recorded command's kind (class 1, classes 2 and 3).
	virtual void NoteRecordedKind(bool Player, std::uint8_t Kind) = 0;

	// ---- Windows that close or follow while commands pass.
	// The partner battle-order window's step of the field's update (its automatic modes,
	// once per command phase).
	virtual void PartnerOrderStep() = 0;
	virtual void HideBattleSkillWindow() = 0;
	// The skill and skill record windows, unless automatic play runs.
	virtual void HideSkillWindowsUnlessAuto() = 0;
	virtual void HideSoldierRetreatButtons() = 0;
	virtual bool SoldierOrderedBack(std::int32_t Slot) const = 0;
	virtual void HideStatusWindow() = 0;
	virtual void HideNpcSkillWindow() = 0;
	virtual void HideFighterMenus() = 0;
	// The soldier retreat buttons opened for the soldier in Slot (OpenSoldierRetreatButtons
	// decides whether they may).
	virtual void ShowSoldierRetreatButtons(std::int32_t Slot) = 0;
	// The chat input bar in use whispers to the player of that id.
	virtual void WhisperTo(std::uint32_t PlayerId) = 0;
	// The equipment and the status window show the player (0) or its partner n.
	virtual void ShowPartnerInWindows(std::uint8_t PartnerNo) = 0;
	// As a fighter enters, the equipment window in a battle shows its chosen partner while
	// that partner number is within the player's partners, else the player; out of a battle
	// or watching one it keeps its choice.
	virtual void FollowPartnerInWindows() = 0;
	// The chat input bar leaves its battle mode.
	virtual void LeaveChatBattleMode() = 0;
	// The win and lose conditions window shown in state 1 when hidden.
	virtual void ShowJudgeWindow() = 0;
	// The main interface in mode 1 when the battle window is hidden.
	virtual void ShowMainInterfaceUnlessBattleWindow() = 0;
	// The battle clock's minutes-left warnings may show again.
	virtual void ClearClockWarnings() = 0;

	// ---- The local player's options.
	virtual bool AutoBattleOption() const = 0;
	// The method window's option in force: fighters step faster while it is set.
	virtual bool FastBattleMoves() const = 0;
	// The bar read the option from the player's method file.
	virtual void SetSavedMethodOption(bool Option) = 0;
	// Automatic play under remote control (both player flags).
	virtual bool RemoteAutoPlay() const = 0;

	// ---- The connection: message 50 of a sub-code, built from the field by the send family.
	virtual void SendFightCommand(std::uint8_t Sub) = 0;
};

// The one set of ports, installed by the shell at start-up (tests install a fake).
// The installed ports; with none (and no fallback, which only tests set) a call throws.
BattleCommandPorts &CommandPorts();
void SetCommandPorts(BattleCommandPorts *Ports);
void SetCommandPortsFallback(BattleCommandPorts *Ports);

} // namespace orvel
