// The vehicle repair window.
#include "features/crafting/FixTrafficForm.h"

#include <array>

#include "actors/RiderOffset.h"
#include "data/TFItem.h"
#include "features/crafting/CraftingHost.h"
#include "features/crafting/CraftingWindows.h"
#include "items/Kestu_Thing.h"
#include "items/Kestu_ThingLists.h"
#include "items/Kestu_ThingManage.h"
#include "items/windows/Hobra_EquipImage.h"
#include "items/windows/ItemWindowHost.h"
#include "net/BodyReader.h"
#include "rules/SmallFunctions.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/UiServices.h"

namespace orvel {

// Runs a repair as an exchange with the server in which Busy marks the wait for the reply.
// PlaceVehicle locks a vehicle's cell and shows the price, OkClick asks the player, and SendRepair
// repeats the checks, sends and hides. While Busy is set, Hide and Draw leave VehicleSlot and its
// lock alone, because RevRepairResult needs the slot to store the new wear. The final replies then
// clear Busy, the lock and the window.
TMorla_FixTrafficForm *Morla_FixTrafficForm = nullptr;

namespace {

// Indexed by vehicle kind, where 0 means the kind is not repaired here. Kind 1 costs 4 points and
// kind 13 costs 25.
constexpr std::array<int, 19> kVehicleRepairPoints { 0, 4, 0, 5, 0, 0, 4, 2, 5, 8, 4, 6, 5, 25, 5, 0, 7, 6, 4 };
// Written when the server's reply 1 arrives. ClearAll takes back this value only, so a mark set by
// another operation stays.
constexpr std::uint8_t kInUseMark = 3;

// Gives 0 for an id the table lacks or an item of a class other than 39, which callers treat as
// not a vehicle.
std::uint8_t VehicleKindOf(std::uint16_t id)
{
	const TFItem *items = CraftItems();
	if (items == nullptr || items->IndexOfId(id) == 0 || items->GetItemClass(id) != 39) return 0;
	return RideKindOfVehicleItem(id);
}

// Gives nullptr without item lists or for a slot outside the bag, so callers test the result
// instead of the slot.
TBagSlotState *StateOf(int slot)
{
	TPlayerItems *lists = ItemWindows().Lists;
	return lists != nullptr && IsBagSlot(slot) ? &lists->SlotState(slot) : nullptr;
}

} // namespace

int VehicleRepairPrice(std::uint8_t kind) { return kind < kVehicleRepairPoints.size() ? kVehicleRepairPoints[kind] : 0; }

TMorla_FixTrafficForm::TMorla_FixTrafficForm()
{
	ClassText = "TMorla_FixTrafficForm";
	Setup("Form_FixTraffic", (ScreenWidth - 253) / 2, (ScreenHeight - 313) / 2, 253, 313);
	Visible = false;
	PixelHitTest = false;
	CloseSmallButton = CraftReleaseButton(this, "Btn_Close_s_1", 203, 24, 18, 18);
	CloseButton = CraftReleaseButton(this, "Btn_Close_2", 138, 264, 39, 20);
	for (TJarvo_FixedButton *b : { CloseSmallButton, CloseButton }) {
		b->SetHint("[ESC]");
		b->OnMouseUp = [this] { Hide(); };
	}
	OkButton = CraftReleaseButton(this, "Btn_OK_2", 80, 264, 39, 20);
	OkButton->OnMouseUp = [this] { OkClick(); };
	VehicleIcon = HeldItemIcon(this, 41, 68, 167);
	VehicleIcon->ClassText = "FixTrafficSpace";
	VehicleIcon->SetPlace(21, 0);
	VehicleIcon->OnRightMouseDown = [this] { RemoveVehicle(); };
	Morla_FixTrafficForm = this;
}

TMorla_FixTrafficForm::~TMorla_FixTrafficForm()
{
	if (Morla_FixTrafficForm == this) Morla_FixTrafficForm = nullptr;
}

void TMorla_FixTrafficForm::Show()
{
	TJarvo_FixedForm::Show();
	// Sent at each showing, including the one the server starts through reply 0.
	CraftSend(34, 1);
}

void TMorla_FixTrafficForm::Hide()
{
	TJarvo_FixedForm::Hide();
	// While a request is under way the slot, price and lock must outlast the closing, as the reply
	// still refers to them.
	if (!Busy) ClearAll();
}

void TMorla_FixTrafficForm::Draw()
{
	TJarvo_FixedForm::Draw();
	// Lets go of the vehicle once its slot is empty, for instance after the item has left the bag.
	// During a request the reply does the clearing.
	if ((VehicleSlot == 0 || BagThing(VehicleSlot).ItemId == 0) && !Busy) ClearAll();
	if (PriceText.empty()) return;
	const TPoint at = GetScreenPos();
	UiTextBox(at.X + 44, at.Y + 50, 0, 0, 0xFF0000, 230, 18, "Points required:" + PriceText);
}

void TMorla_FixTrafficForm::PlaceVehicle(int Slot)
{
	if (Busy || !IsBagSlot(Slot)) return;
	const TThing &thing = BagThing(Slot);
	TThingManage *things = CraftThings();
	if (thing.ItemId == 0 || things == nullptr) return;
	const std::uint8_t kind = VehicleKindOf(thing.ItemId);
	if (kind == 0) return CraftNotice("Can't place vehicle", 2000);
	if (things->CheckSlotLock(Slot, true, 0) != 0) return;
	if (!things->CanUseSlot(Slot)) return CraftNotice("Locked, can't use item", 1000);
	const int price = VehicleRepairPrice(kind);
	if (price == 0) return CraftNotice("Can't repair vehicle", 1000);
	// Comes after the refusals, so a rejected drop keeps the former vehicle, and before the new
	// slot is stored, because it unlocks the cell VehicleSlot names.
	ClearAll();
	CraftSound("sound\\wav0154.wav");
	VehicleSlot = static_cast<std::uint8_t>(Slot);
	VehicleIcon->PicIndex = thing.PicIndex;
	VehicleIcon->ItemId = thing.ItemId;
	// AttrB is the wear: the repair check demands a value above 0 and the server's reply
	// overwrites it.
	VehicleIcon->CarryA = thing.AttrB;
	VehicleIcon->SlotWord = thing.AttrC;
	PriceText = std::to_string(price);
	SetSlotLock(Slot, lock::VehicleRepair);
}

void TMorla_FixTrafficForm::RemoveVehicle()
{
	if (Busy) return;
	CraftSound("sound\\wav0154.wav");
	ClearAll();
}

bool TMorla_FixTrafficForm::VehicleStillRepairable(bool requesting)
{
	TThingManage *things = CraftThings();
	const TThing &thing = BagThing(VehicleSlot);
	if (VehicleKindOf(thing.ItemId) == 0) return CraftNotice("Can't place vehicle", 2000), false;
	// The cell carries this window's own lock by now, so its code is passed where PlaceVehicle
	// passes 0.
	if (things == nullptr || things->CheckSlotLock(VehicleSlot, true, lock::VehicleRepair) != 0) return false;
	if (!things->CanUseSlot(VehicleSlot)) return CraftNotice("Locked, can't use item", 1000), false;
	// Wear of 0 or less leaves nothing to repair. The flag changes the wording only, not the
	// outcome.
	if (thing.AttrB <= 0) return CraftNotice(requesting ? "Vehicle dont need repair" : "No need to repair", 1000), false;
	return true;
}

void TMorla_FixTrafficForm::OkClick()
{
	if (!VehicleStillRepairable(false)) return;
	const TFItem *items = CraftItems();
	ItemWindowHost *h = CraftWindowHost();
	if (items == nullptr || h == nullptr) return;
	// The name is shortened in steps of bytes so that the question keeps its size. A full 15 bytes
	// plus "] " make 17, and the next 19 would make 36, which is cut to 34. The price is added
	// after the last cut and stays whole.
	std::string text = CutBig5Bytes("[" + items->GetItemName(BagThing(VehicleSlot).ItemId), 15);
	text = CutBig5Bytes(text + "] ", 17);
	text = CutBig5Bytes(text + "Require to repair: ", 34);
	h->Confirm(text + PriceText + "pts", 10000, [this] { SendRepair(); }, [] {});
}

// Runs when the player confirms, which can be well after OkClick, so slot, vehicle, wear and price
// are checked afresh.
void TMorla_FixTrafficForm::SendRepair()
{
	if (Busy || !IsBagSlot(VehicleSlot) || BagThing(VehicleSlot).ItemId == 0) return;
	if (!VehicleStillRepairable(true)) return;
	const int price = VehicleRepairPrice(VehicleKindOf(BagThing(VehicleSlot).ItemId));
	if (price == 0) return CraftNotice("Can't repair vehicle", 1000);
	const CraftingHost *host = CraftingHostOf();
	// The balance may fall to exactly 0: with 8 points a price of 8 passes, with 7 it is refused.
	if (host->PointBalance() - price < 0) return CraftNotice("Not enough point", 1000);
	CraftSend(23, 95);
	// Set before Hide, which would otherwise clear the slot and release the lock.
	Busy = true;
	Hide();
}

void TMorla_FixTrafficForm::RevRepairResult(net::BodyReader &body)
{
	// Common end of replies 2, 3 and 4. Busy is reset first, so that the window accepts a vehicle
	// again.
	const auto finish = [this](const char *text) {
		Busy = false;
		CraftNotice(text, 2000);
		ClearAll();
		Hide();
	};
	switch (body.U8(2)) {
	case 0:
		Show();
		break;
	case 1:
		// The mark is set only on a cell this window still locks and that carries no other mark.
		if (TBagSlotState *state = StateOf(VehicleSlot); state != nullptr && state->LockCode == lock::VehicleRepair
		    && state->OperationMark == 0)
			state->OperationMark = kInUseMark;
		break;
	case 2:
		// The new wear goes straight into the bag item. This has to happen before finish, which
		// sets VehicleSlot to 0.
		if (TPlayerItems *lists = ItemWindows().Lists; lists != nullptr && IsBagSlot(VehicleSlot))
			lists->Bag(VehicleSlot).AttrB = body.I32(3);
		CraftSound("sound\\wav0152.wav");
		finish("Vehicle repaired");
		break;
	case 3:
		finish("Failed to repair");
		break;
	case 4:
		finish("Not enough point");
		break;
	default:
		break;
	}
}

void TMorla_FixTrafficForm::ClearAll()
{
	// Works on the slot still stored in VehicleSlot, so that field is zeroed further down. Lock
	// and mark are taken back only where they are this window's own.
	if (TBagSlotState *state = StateOf(VehicleSlot)) {
		if (state->LockCode == lock::VehicleRepair) state->LockCode = 0;
		if (state->OperationMark == kInUseMark) state->OperationMark = 0;
	}
	ClearItemIcon(*VehicleIcon);
	VehicleIcon->CarryA = 0;
	VehicleIcon->SlotWord = 0;
	VehicleSlot = 0;
	PriceText.clear();
}

void TMorla_FixTrafficForm::ResetForEntry()
{
	// A reply that never came would leave Busy set, and placing, removing and sending would all
	// stay refused.
	Busy = false;
	ClearAll();
}

std::string TMorla_FixTrafficForm::Describe() const
{
	return "vehicle repair slot " + std::to_string(VehicleSlot) + " price " + PriceText + " busy " + (Busy ? "1" : "0");
}

} // namespace orvel
