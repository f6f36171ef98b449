// What auto-play needs of the program around it (auto-play): notices, sends, the chat
// box, the dialogue box, the system window's reconnection flag and options file, the
// return to the login screens, the bag cells' locks and the battle command bar. The
// shell installs the one implementation; a call with none installed is a wiring fault.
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
	virtual void Notice(std::string_view text, int ms) = 0;
	virtual void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t param = 0) = 0;
	// A system line in the chat box.
	virtual void ChatLine(std::string_view text) = 0;
	// The dialogue box with OK and Cancel.
	virtual void Ask(std::string_view question, std::function<void()> ok, std::function<void()> cancel) = 0;
	virtual void HideEquipWindow() = 0;

	// ---- The system window and the login road.
	virtual bool AutoReconnect() const = 0;
	virtual void SetAutoReconnect(bool on) = 0;
	// Writes the reconnection record; may throw, and callers drop the failure.
	virtual void SaveConnectFile() = 0;
	virtual void SaveSystemOptions() = 0;
	// A reconnection is under way (the account window's automatic login).
	virtual bool Reconnecting() const = 0;
	virtual void SetReconnecting(bool on) = 0;
	virtual void ResetGameSession() = 0;

	// ---- The local player's situation.
	virtual bool InVehicle() const = 0;
	virtual bool StallOpen() const = 0;
	// The lock state of a bag cell: 1..50 the bag, 51..75 the extra bag (cell + 50).
	virtual void SetCellLock(std::int32_t slot, std::uint8_t state) = 0;
	virtual std::uint8_t CellLock(std::int32_t slot) const = 0;
	// The inventory's checks of a bag slot (locks without messages, and the use rules).
	virtual bool SlotLocked(std::int32_t slot, bool showMessage) const = 0;
	virtual bool SlotUsable(std::int32_t slot) const = 0;
	// The partner number the status and equipment window shows (0 the player).
	virtual std::uint8_t ShownPartnerNo() const = 0;
	// The bag (slots 1..50): the item id of a slot, its count, and what a magic bottle there
	// has given.
	virtual std::uint16_t BagItemId(std::int32_t slot) const = 0;
	virtual std::uint8_t BagItemCount(std::int32_t slot) const = 0;
	virtual std::int32_t BagBottleDrawn(std::int32_t slot) const = 0;
	// The HP or SP (kind 1 or 2) of the character the status window shows, and its maximum;
	// false when that partner is not present.
	virtual bool ShownVitals(std::uint8_t kind, std::int32_t &value, std::int32_t &max) const = 0;

	// ---- The battle command bar and field.
	virtual void FillBattleSideBar() = 0;
	virtual void ClearBattleAutoEntries() = 0;
	// The battle field's all-automatic flag, when a field exists.
	virtual void ClearBattleAutoFlag() = 0;
};

void SetAutoPlayHost(AutoPlayHost *host);
// The host that answers while none is installed (tests' neutral host only).
void SetAutoPlayHostFallback(AutoPlayHost *host);
// The installed host; throws when there is none.
AutoPlayHost &AutoHost();

} // namespace orvel
