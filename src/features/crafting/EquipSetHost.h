// What the equipment set window needs of the rest of the game (item services): the items
// of the bag, the pack and the worn places it marks, the wearability checks, the locks and
// marks of the cells, the send queue and the dressed preview. The shell answers from the
// owning subsystems; tests use a fake.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "actors/TEquip.h"

namespace orvel {

class TFItem;
class TThing;

// What the stat panel shows of the preview wearing a set.
struct EquipSetStats {
	// The character's five base attribute words, in the order the rows show them.
	std::array<std::int32_t, 5> Base {};
	// The preview's derived attributes 41..45.
	std::array<std::int32_t, 5> Derived {};
	std::int32_t MaxHp = 0, CurHp = 0;
	std::int32_t MaxSp = 0, CurSp = 0;
};

// The preview's worn places 1..11 (0 unused), each holding the item the set gives it.
using EquipSetDress = std::array<TEquip, 12>;

class EquipSetHost {
public:
	virtual ~EquipSetHost() = default;
	// Bag slot 1..50 and pack slot 1..25; nullptr outside.
	virtual TThing *BagItem(int slot) = 0;
	virtual TThing *PackItem(int slot) = 0;
	// Worn place 1..11 of the player (holder 0) or of partner slot 1..10; nullptr for none.
	virtual TEquip *WornItem(int holder, int position) = 0;
	// The active partner slot 1..10, 0 for none.
	virtual int ActivePartner() const = 0;
	virtual std::uint8_t BattleState() const = 0;
	virtual const TFItem *Items() const = 0;
	// Holder 0 the player, else the partner slot; with messages the refusal is shown.
	virtual bool CanWear(int holder, std::uint16_t itemId, bool messages) = 0;
	// Entry 1..30 of the player's tactics-bag contents; 0 where empty.
	virtual std::uint16_t TacticsBagEntry(int entry) const = 0;
	// A job suit the local player's class cannot wear.
	virtual bool ClassRefuses(std::uint16_t itemId) const = 0;
	// A bag or pack item locked, or its cell held by an operation (lock state, selection mark).
	virtual bool BagSlotHeld(int slot) = 0;
	virtual bool PackSlotHeld(int slot) = 0;
	virtual int FreeBagSlots() = 0;
	virtual std::uint32_t Now() const = 0;
	// A body queued as it stands, without the send builder.
	virtual void Queue(std::string body) = 0;
	virtual void Notice(std::string_view text, int ms) = 0;
	virtual void Ask(std::string_view text, std::function<void()> onOk, std::function<void()> onCancel) = 0;
	// The preview copied from the player (holder 0) or the partner slot, wearing the set's
	// items: its totals, and its figure drawn with the feet at x, y.
	virtual EquipSetStats DressPreview(int holder, const EquipSetDress &dress, std::int32_t x, std::int32_t y) = 0;
};

void SetEquipSetHost(EquipSetHost *host);
// The installed host, never null: a call with none installed is a wiring fault that shows.
EquipSetHost *EquipSetHostOf();

} // namespace orvel
