// What auto-play needs of the program around it (auto-play): notices, sends, the chat
// box, the dialogue box, the system window's reconnection flag and options file, the
// return to the login screens, the bag cells' locks and the battle command bar. The
// shell installs the one implementation; without it nothing is shown or sent.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace orvel {

class AutoPlayHost {
public:
	virtual ~AutoPlayHost() = default;

	// ---- Windows and messages.
	virtual void Notice(std::string_view text, int ms) { (void)text, (void)ms; }
	virtual void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t param = 0)
	{
		(void)kind, (void)sub, (void)param;
	}
	// A system line in the chat box.
	virtual void ChatLine(std::string_view text) { (void)text; }
	// The dialogue box with OK and Cancel.
	virtual void Ask(std::string_view question, std::function<void()> ok, std::function<void()> cancel)
	{
		(void)question, (void)ok, (void)cancel;
	}
	virtual void HideEquipWindow() { }

	// ---- The system window and the login road.
	virtual bool AutoReconnect() const { return false; }
	virtual void SetAutoReconnect(bool on) { (void)on; }
	// Writes the reconnection record; may throw, and callers drop the failure.
	virtual void SaveConnectFile() { }
	virtual void SaveSystemOptions() { }
	// A reconnection is under way (the account window's automatic login).
	virtual bool Reconnecting() const { return false; }
	virtual void SetReconnecting(bool on) { (void)on; }
	virtual void ResetGameSession() { }

	// ---- The local player's situation.
	virtual bool InVehicle() const { return false; }
	virtual bool StallOpen() const { return false; }
	// The lock state of a bag cell: 1..50 the bag, 51..75 the extra bag (cell + 50).
	virtual void SetCellLock(std::int32_t slot, std::uint8_t state) { (void)slot, (void)state; }
	virtual std::uint8_t CellLock(std::int32_t slot) const { return (void)slot, 0; }
	// The inventory's checks of a bag slot (locks without messages, and the use rules).
	virtual bool SlotLocked(std::int32_t slot, bool showMessage) const { return (void)slot, (void)showMessage, false; }
	virtual bool SlotUsable(std::int32_t slot) const { return (void)slot, true; }
	// The partner number the status and equipment window shows (0 the player).
	virtual std::uint8_t ShownPartnerNo() const { return 0; }
	// The bag (slots 1..50): the item id of a slot, and what a magic bottle there has given.
	virtual std::uint16_t BagItemId(std::int32_t slot) const { return (void)slot, 0; }
	virtual std::int32_t BagBottleDrawn(std::int32_t slot) const { return (void)slot, 0; }
	// The HP or SP (kind 1 or 2) of the character the status window shows, and its maximum;
	// false when that partner is not present.
	virtual bool ShownVitals(std::uint8_t kind, std::int32_t &value, std::int32_t &max) const
	{
		(void)kind, (void)value, (void)max;
		return false;
	}

	// ---- The battle command bar and field.
	virtual void FillBattleSideBar() { }
	virtual void ClearBattleAutoEntries() { }
	// The battle field's all-automatic flag, when a field exists.
	virtual void ClearBattleAutoFlag() { }
};

void SetAutoPlayHost(AutoPlayHost *host);
// Never null: a do-nothing host stands in until the shell installs its own.
AutoPlayHost &AutoHost();

} // namespace orvel
