// The washer window.
#include "features/crafting/WasherForm.h"

#include "data/TFItem.h"
#include "features/crafting/CraftingHost.h"
#include "features/crafting/CraftingWindows.h"
#include "items/Kestu_Thing.h"
#include "items/Kestu_ThingManage.h"
#include "items/windows/Hobra_EquipImage.h"
#include "net/BodyReader.h"
#include "rules/SmallFunctions.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel {

// Collects up to three damaged items, locks their slots and sends them to be washed, then shows
// the result the server reports. Mode must be set before Show, which accepts 1 for a machine and 2
// without one, and Hide sets it back to 0. Icons and Slots run in parallel from 1 to 3, and the
// icon's item id tells whether a place is filled. UsedToday is kept when the window closes and
// follows the result messages.
TwasherForm *washerForm = nullptr;

namespace {

constexpr std::int32_t kWasherWidth = 171, kWasherHeight = 170;
constexpr char kUsedToday[] = "Washing machine being used today";

} // namespace

TwasherForm::TwasherForm()
{
	ClassText = "TwasherForm";
	Setup("washerForm", (ScreenWidth - kWasherWidth) / 2, (ScreenHeight - kWasherHeight) / 2, kWasherWidth,
	    kWasherHeight);
	Visible = false;
	PixelHitTest = false;
	CloseSmallButton = CraftButton(this, "Btn_Close_S_1", kWasherWidth - 17, 22, 17, 17);
	CloseSmallButton->OnMouseUp = [this] { Hide(); };
	OkButton = CraftButton(this, "Btn_OK_2", 21, 142, 67, 25);
	OkButton->OnMouseUp = [this] { SendWash(); };
	CloseButton = CraftButton(this, "Btn_Close_2", 90, 142, 67, 25);
	CloseButton->OnMouseUp = [this] { Hide(); };
	for (int i = 1; i <= 3; ++i) {
		THobra_EquipImage *icon = HeldItemIcon(this, 35 + 40 * (i - 1), 51, 32);
		icon->ClassText = "washerItem";
		icon->SetPlace(43, static_cast<std::uint8_t>(i));
		icon->Tag = i;
		icon->OnRightMouseDown = [this, i] { EmptyIcon(i); };
		Icons[static_cast<std::size_t>(i)] = icon;
	}
	washerForm = this;
}

TwasherForm::~TwasherForm()
{
	if (washerForm == this) washerForm = nullptr;
}

void TwasherForm::OpenAtMachine(int utensilNo)
{
	// A number that does not fit a byte becomes 0, which Show refuses; a bare cast would turn 300
	// into 44, a different machine.
	UtensilId = static_cast<std::uint8_t>(utensilNo >= 0 && utensilNo <= 255 ? utensilNo : 0);
	Mode = 1;
	Show();
}

void TwasherForm::Show()
{
	EmptyIcons();
	const CraftingHost *host = CraftingHostOf();
	if (Mode == 1) {
		if (UtensilId == 0) return;
		if (UsedToday) return CraftNotice(kUsedToday, 1000);
		if (!host->UtensilIsWasher(UtensilId)) return;
		Setup("washerForm", Left, Top, kWasherWidth, kWasherHeight);
	} else if (Mode == 2) {
		Setup("washerForm2", Left, Top, kWasherWidth, kWasherHeight);
	} else {
		return;
	}
	TJarvo_FixedForm::Show();
}

void TwasherForm::Hide()
{
	TJarvo_FixedForm::Hide();
	EmptyIcons();
	for (int i = 1; i <= 3; ++i) {
		ReleaseSlotLock(Slots[static_cast<std::size_t>(i)], lock::Washer);
		Slots[static_cast<std::size_t>(i)] = 0;
	}
	UtensilId = 0;
	Mode = 0;
}

void TwasherForm::PlaceItem(int Slot, std::uint16_t)
{
	TThingManage *things = CraftThings();
	const TFItem *items = CraftItems();
	if (things == nullptr || items == nullptr || things->CheckSlotLock(Slot, true, 0) != 0) return;
	if (Mode == 1 && UsedToday) return CraftNotice(kUsedToday, 1000);
	if (!things->CanUseSlot(Slot)) return CraftNotice("Can't place", 1000);
	const TThing &thing = BagThing(Slot);
	if (items->GetItemClass(thing.ItemId) == 11) return CraftNotice("Guns are not allowed", 2000);
	if (const std::uint8_t kind = items->GetItemKind(thing.ItemId); kind < 1 || kind > 6)
		return CraftNotice("Can't place", 1000);
	if (thing.Damage == 0) return CraftNotice("Only for damaged eq ", 1000);
	// Damage is measured against 250 and the division cuts off: 50 leaves 200 * 100 / 250 = 80 and
	// is accepted, 51 leaves 79 and is refused.
	if ((250 - thing.Damage) * 100 / 250 < 80) return CraftNotice("Can't repair, state below 80", 1000);
	if (IsBarredServiceItem(thing.ItemId)) return CraftNotice("Cant place this item", 1000);
	// The first empty place takes the item. With all three filled the drop ends without a notice
	// and locks nothing.
	for (int i = 1; i <= 3; ++i) {
		if (Icons[static_cast<std::size_t>(i)]->ItemId != 0) continue;
		ShowBagItem(*Icons[static_cast<std::size_t>(i)], Slot);
		Slots[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(Slot);
		SetSlotLock(Slot, lock::Washer);
		return;
	}
}

void TwasherForm::EmptyIcon(int Index)
{
	if (Index < 1 || Index > 3) return;
	const auto i = static_cast<std::size_t>(Index);
	ClearItemIcon(*Icons[i]);
	// The place's cell is given back whatever holds it (closing frees only code 18).
	if (IsBagSlot(Slots[i])) SetSlotLock(Slots[i], 0);
	Slots[i] = 0;
}

// Clears the pictures only; slots and locks stay for Hide to release, which SendWash counts on.
void TwasherForm::EmptyIcons()
{
	for (int i = 1; i <= 3; ++i)
		ClearItemIcon(*Icons[static_cast<std::size_t>(i)]);
}

void TwasherForm::SendWash()
{
	Request = { static_cast<char>(UtensilId) };
	bool any = false;
	for (int i = 1; i <= 3; ++i) {
		const THobra_EquipImage &icon = *Icons[static_cast<std::size_t>(i)];
		if (icon.ItemId == 0) continue;
		any = true;
		// Each item takes four bytes: id with the low byte first, count, slot. Id 1000, one piece,
		// slot 7 gives 232, 3, 1, 7. Empty places are skipped, so with the leading machine byte a
		// request is 5, 9 or 13 bytes long.
		const auto id = static_cast<std::uint16_t>(icon.ItemId);
		Request += static_cast<char>(id & 0xFF);
		Request += static_cast<char>(id >> 8);
		Request += static_cast<char>(icon.Count);
		Request += static_cast<char>(Slots[static_cast<std::size_t>(i)]);
	}
	if (!any) return CraftNotice("No items placed", 1000);
	// Mode has to be read before Hide sets it to 0.
	if (Mode == 1) CraftSend(23, 165);
	if (Mode == 2) CraftSend(94, 11);
	EmptyIcons();
	UtensilId = 0;
	Hide();
}

void TwasherForm::RevWasherResult(net::BodyReader &body)
{
	const TFItem *items = CraftItems();
	// An unknown id gives an empty name, so the notice then holds only its fixed text.
	const auto name = [items](std::uint16_t id) {
		return items != nullptr && items->IndexOfId(id) != 0 ? items->GetItemName(id) : std::string {};
	};
	switch (body.U8(2)) {
	case 1:
		// The literal is split before the 3 because a hex escape takes in all hex digits that
		// follow; joined, the 3 would become part of the last escape.
		CraftNotice(CutBig5Bytes(name(body.U16(3)) + "\xB7\x6C\xC3\x61\xAB\xD7\xA4\x77\xA6\x5E\xB4\x5F" "3", 27), 1000);
		if (body.U8(5) == 1) UsedToday = true;
		break;
	case 2:
		UsedToday = false;
		break;
	case 3:
		CraftNotice(CutBig5Bytes(name(body.U16(3)) + "\xA4\x77\xAD\xD7\xB4\x5F", 20), 1000);
		if (body.U8(5) == 1) UsedToday = true;
		break;
	default:
		break;
	}
}

std::string TwasherForm::Describe() const
{
	return "washer mode " + std::to_string(Mode) + " slots " + std::to_string(Slots[1]) + " " + std::to_string(Slots[2])
	    + " " + std::to_string(Slots[3]);
}

} // namespace orvel
