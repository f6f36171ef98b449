// What the item-service windows share (item services): the bag cells' lock codes each
// window holds, its icons and buttons, and the look-ups of the bag through the item windows'
// context.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvel {

class TFItem;
class THobra_EquipImage;
class TJarvo_FixedButton;
class TJarvo_GrBasic;
class TThing;
class ItemWindowHost;
class TThingManage;

// The lock codes of the bag cells the windows hold.
namespace lock {
inline constexpr std::uint8_t Repair = 11;
inline constexpr std::uint8_t EnhanceRecover = 23;
inline constexpr std::uint8_t PotentialRecover = 24;
inline constexpr std::uint8_t GemRemoval = 13;
inline constexpr std::uint8_t Packing = 22;
inline constexpr std::uint8_t VehicleRepair = 7;
inline constexpr std::uint8_t SewingKit = 15;
inline constexpr std::uint8_t Washer = 18;
inline constexpr std::uint8_t MagicSpar = 26;
inline constexpr std::uint8_t ForgingTransfer = 38;
inline constexpr std::uint8_t EquipRestore = 34;
} // namespace lock

bool IsBagSlot(int slot);
// The bag cell's item; an empty thing for a slot outside 1..50 or without the item model.
const TThing &BagThing(int slot);
std::uint8_t SlotLock(int slot);
void SetSlotLock(int slot, std::uint8_t code);
// A window releases only its own code.
void ReleaseSlotLock(int slot, std::uint8_t code);
// A tool of the bag and the item placed with it, both held under one lock code. Closing
// frees the cells of this code only; a new tool or a replacing item frees the old cells of
// this code only, or whatever they hold when ReplaceFreesAny is set.
struct HeldCells {
	std::uint8_t Code = 0;
	bool ReplaceFreesAny = false;
	std::uint8_t ToolSlot = 0;
	std::uint8_t ItemSlot = 0;
	// The tool's cell taken (the old tool and item given back); false for a slot outside 1..50.
	bool TakeTool(int slot);
	void TakeItem(int slot);
	void ReleaseItem();
	void ReleaseAll();

private:
	void FreeReplaced(int slot) const;
};

// The request of a window that works an item with a tool of the bag, read by the send builder.
struct ToolRequest {
	std::uint16_t ItemId = 0;
	std::uint8_t ItemSlot = 0;
	std::uint8_t ToolSlot = 0;
};

// The first bag slot 1..50 holding the item id; 0 when none.
int FindBagSlot(std::uint16_t itemId);
// The drop checks the item-service windows share: the item in the table, the slot 1..50,
// the cell free of locks and pending marks, class 1..16 and kind 1..6.
bool BagItemPlaceable(int slot, std::uint16_t itemId);
// Items the forging, recovery, repair and washer windows refuse.
constexpr bool IsBarredServiceItem(std::uint16_t id) { return id >= 26500 && id <= 26513; }
// A free bag slot for what the server gives back; the notice when there is none.
bool NeedsFreeBagSlot();
// A window put beside the equipment window: left of it when there is room, else right.
void PlaceBesideEquipWindow(TJarvo_GrBasic &window);

// The item windows' host, table and inventory manager; nullptr before start-up.
ItemWindowHost *CraftWindowHost();
const TFItem *CraftItems();
TThingManage *CraftThings();
void CraftNotice(std::string_view text, int ms);
// The longest start of text of at most n bytes that ends between two characters.
std::string CutBytes(std::string_view text, std::size_t n);
bool CraftPlayerInBattle();
void CraftSend(std::uint8_t kind, std::uint8_t sub, std::int32_t param = 0);
// A sound of the program folder, after delayMs on the main loop's clock.
void CraftSound(std::string_view file, std::uint32_t delayMs = 0);

TJarvo_FixedButton *CraftButton(
    TJarvo_GrBasic *parent, const char *pic, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h);
// The same, taking no keyboard focus and clicking with the release sound.
TJarvo_FixedButton *CraftReleaseButton(
    TJarvo_GrBasic *parent, const char *pic, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h);
// An icon of a held item: shows the item itself in the pop-up, neither dragged nor lit.
THobra_EquipImage *HeldItemIcon(TJarvo_GrBasic *parent, std::int32_t x, std::int32_t y, std::int32_t size);
// The bag cell's item shown on the icon (keeping the icon's size), or the icon emptied.
void ShowBagItem(THobra_EquipImage &icon, int slot);
void ClearItemIcon(THobra_EquipImage &icon);

} // namespace orvel
