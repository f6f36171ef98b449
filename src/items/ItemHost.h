// What the item model needs of the rest of the client (item model): the notice boxes, the
// chat box, sounds, the dialogue box, the send builder, a main-loop timer and the clock,
// and the few facts of the player, the bag windows and the map it reads. The shell
// answers them from the landed subsystems; tests answer them with small fakes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "items/Kestu_Thing.h"

namespace orvel {

class ItemHost : public TItemPictures {
public:
	// The program-wide notice box (the first) and the second, mid-screen one.
	virtual void Notice(std::string_view text, int ms) = 0;
	virtual void MidNotice(std::string_view text, int ms) = 0;
	// The first notice box with its first option flag set (held modal while it shows).
	virtual void ModalNotice(std::string_view text, int ms) = 0;
	// A chat line of the main chat box, the local player speaking.
	virtual void ChatLine(std::string_view text, int channel) = 0;
	// A system line of the main chat box: no speaker, channel 0.
	virtual void SystemLine(std::string_view text) = 0;
	// A sound file under the program folder ("sound\\wav0152.wav").
	virtual void PlaySound(std::string_view file) = 0;
	// The dialogue box's question with OK and Cancel, and its timed text without buttons.
	virtual void Ask(std::string_view text, std::function<void()> onOk, std::function<void()> onCancel) = 0;
	virtual void DialogueText(std::string_view text, int ms) = 0;
	// The send builder's entry (kind, sub-code, parameter).
	virtual void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t param) = 0;
	// Runs the action from the main loop after ms milliseconds.
	virtual void After(int ms, std::function<void()> action) = 0;
	// The current date-time of the client (days since 1899-12-30).
	virtual double Now() const = 0;
	// The connection control's in-game flag.
	virtual bool InGame() const = 0;
	// An item the event gave: its icon flies from the event's current NPC to the player.
	virtual void FlyEventItem(std::uint16_t itemId) = 0;
	// 23/203: the battle field, when one exists, counts one more item won.
	virtual void CountWonItem() = 0;
	// The extra store's entry 1..200 (the "Added to Extra" list, 80/21 to 80/24): its item, 0
	// when empty; its item wore out: emptied, or one piece of NewId when that is not 0.
	virtual std::uint16_t ExtraStoreItem(int entry) const = 0;
	virtual void ReplaceExtraStoreItem(int entry, std::uint16_t newId) = 0;
	// The partners kept at the inn, records 0..10: a record's name, and the item of its worn
	// entry 1..6 (0 when empty); a worn-out one becomes NewId, or 0.
	virtual std::string InnRecordName(int record) const = 0;
	virtual std::uint16_t InnWornItem(int record, int entry) const = 0;
	virtual void ReplaceInnWornItem(int record, int entry, std::uint16_t newId) = 0;
	// The utensil stall buying window, when shown, clears its choice and marks the bag's
	// items anew (after drops, moves, swaps and arrivals).
	virtual void RefreshUtensilBuyWindow() = 0;
	// The express window, when it exists, lets go of its send entries naming the bag slot.
	virtual void DropExpressEntries(int slot) = 0;
	// The item information pop-up builds its lines anew on its next showing.
	virtual void RebuildItemPopUp() = 0;
};

// Facts of the local player and its partners the item rules read.
class ItemPlayerState {
public:
	virtual ~ItemPlayerState() = default;
	virtual bool InBattle() const = 0;
	virtual bool IsUsedThisWeek(std::uint16_t itemId) const = 0;
	virtual std::string Name() const = 0;
	// Partner slot 1..10; empty for an empty slot.
	virtual std::string PartnerName(int slot) const = 0;
	// A partner of the ten has this partner number.
	virtual bool HasPartnerNumber(std::uint16_t partnerNo) const = 0;
	// The local player's body type for item icons.
	virtual int BodyType() const = 0;
	virtual std::uint8_t Level() const = 0;
	// The player's map position and the kind of its map.
	virtual std::int32_t MapX() const = 0;
	virtual std::int32_t MapY() const = 0;
	virtual int MapKind() const = 0;
	// The running minigame, 0 none.
	virtual int MinigameNumber() const = 0;
};

// The three item-bag windows (tools 1, materials 2, pledges 3).
class ItemBagWindows {
public:
	virtual ~ItemBagWindows() = default;
	// (rows + 1) x 5 cells, at most 25; 0 while the window does not exist.
	virtual int CellCount(int bag) const = 0;
	virtual std::uint16_t CellItem(int bag, int cell) const = 0;
	virtual int CellCount(int bag, int cell) const = 0;
	virtual bool CanUseSlot(int bag, int cell) const = 0;
	// Takes up to n pieces of the item out of the bag's cells, first cells first; the
	// pieces taken.
	virtual int TakeItem(int bag, std::uint16_t itemId, int n) = 0;
};

// No bag windows: every search of them finds nothing.
class NoBagWindows final : public ItemBagWindows {
public:
	int CellCount(int) const override { return 0; }
	std::uint16_t CellItem(int, int) const override { return 0; }
	int CellCount(int, int) const override { return 0; }
	bool CanUseSlot(int, int) const override { return false; }
	int TakeItem(int, std::uint16_t, int) override { return 0; }
};

} // namespace orvel

namespace orvel {

// The game rules the drops and uses ask (player state and game rules).
class ItemRules {
public:
	virtual ~ItemRules() = default;
	virtual bool IsHouseMap() const = 0;
	virtual int HouseArea() const = 0;
	// The player may not do the action with items now; shows its own text when so.
	virtual bool IsItemActionLocked(int action) = 0;
	// On a hot-spring map and standing in its water.
	virtual bool InHotSpringWater() const = 0;
	virtual std::uint16_t OpenTentItem() const = 0;
	virtual bool HasOnlineTime() const = 0;
	// The points a container item of the bag holds: the HP bottle (34284), the SP bottle
	// (34286), the memory drive (34440) and the puppet box (34453).
	virtual std::int64_t ContainerPoints(std::uint16_t containerId) const = 0;
	// The container's window takes the bag slot dropped on it and sends its request.
	virtual void FillContainer(std::uint16_t containerId, std::uint8_t sourceSlot) = 0;
	// The purse window's request text, which 23/140 carries.
	virtual void SetPurseText(std::string text) = 0;
};

} // namespace orvel
