// The HP and SP magic bottles window.
#include "features/autoplay/MagicBottleForm.h"

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "features/autoplay/AutoPlayHost.h"
#include "features/autoplay/AutoPlayKeys.h"
#include "ui/UiServices.h"

namespace orvel {

// Lets bag bottles be placed in five slots, sends their bag positions to refill a store, and asks
// for the store to be poured into the shown character. A placed bottle is kept twice: Slots holds
// what is drawn, SlotBagIndex the bag slot that was locked for it. ClearSlots empties the first
// and UnlockPlaced releases the second, so closing and refilling call both. BottleKind chooses
// between HP and SP and has to be set before Show, which looks in the bag for that kind's item.
TMagicBottleForm *MagicBottleForm = nullptr;

namespace {

// The lock value this window puts on bag cells. UnlockPlaced releases a cell only while it still
// carries this value, so a different lock stays.
constexpr std::uint8_t kBottleLock = 21;

void BottleEmptySlot(THobra_EquipImage *slot)
{
	slot->PicIndex = -1;
	slot->Count = 0;
	slot->SetHint("");
	slot->ItemId = 0;
	slot->CarryA = 0;
}

bool BagHolds(std::uint16_t id)
{
	for (std::int32_t slot = 1; slot <= 50; ++slot)
		if (AutoHost().BagItemId(slot) == id) return true;
	return false;
}

} // namespace

TMagicBottleForm::TMagicBottleForm()
{
	ClassText = "TMagicBottleForm";
	Setup("Form_MagicBottleHP", (ScreenWidth - 223) / 2, (ScreenHeight - 300) / 2, 223, 300);
	Visible = false;
	BtnCloseSmall = AutoPlayButton(this, "Btn_Close_s_1", 201, 23, 17, 17);
	BtnCloseSmall->OnMouseUp = [this] { Hide(); };
	BtnClose = AutoPlayButton(this, "Btn_Close_1", 70, 245, 88, 25);
	BtnClose->SetHint("[ESC]");
	BtnClose->OnMouseUp = [this] { Hide(); };
	BtnUse = AutoPlayButton(this, "Btn_Use", 35, 200, 67, 25);
	BtnUse->OnMouseUp = [this] { UseBottle(); };
	BtnReplenish = AutoPlayButton(this, "Btn_replenish", 130, 200, 67, 25);
	BtnReplenish->OnMouseUp = [this] { Replenish(); };
	for (std::size_t i = 1; i <= 5; ++i) {
		auto *slot = new THobra_EquipImage(this);
		slot->Setup("", 30 + 34 * static_cast<std::int32_t>(i - 1), 61, 32, 32);
		slot->ClassText = "MagicBottleItem";
		slot->HolderKind = 39;
		slot->Tag = static_cast<std::int32_t>(i);
		slot->FontColor = 0;
		slot->OnRightMouseDownTag = [this](std::int32_t t) { RemoveBottle(t); };
		Slots[i] = slot;
	}
}

std::int32_t TMagicBottleForm::Store() const
{
	if (Player == nullptr) return 0;
	// A kind other than 1 reads the SP store.
	return BottleKind == 1 ? Player->HpBottle : Player->SpBottle;
}

void TMagicBottleForm::Show()
{
	RaisedOnce = 0;
	if (BottleKind == 1 && BagHolds(PartnerHpBottleItem)) {
		// Left and Top go back in unchanged, so changing the picture keeps the window where it
		// was.
		Setup("Form_MagicBottleHP", Left, Top, 223, 300);
	} else if (BottleKind == 2 && BagHolds(PartnerSpBottleItem)) {
		Setup("Form_MagicBottleSP", Left, Top, 223, 300);
	} else {
		return;
	}
	ClearSlots();
	TJarvo_FixedForm::Show();
}

void TMagicBottleForm::UnlockPlaced()
{
	for (std::size_t i = 1; i <= 5; ++i) {
		const std::uint8_t bag = SlotBagIndex[i];
		if (bag != 0 && AutoHost().CellLock(bag) == kBottleLock) AutoHost().SetCellLock(bag, 0);
		SlotBagIndex[i] = 0;
	}
}

void TMagicBottleForm::Hide()
{
	TJarvo_FixedForm::Hide();
	ClearSlots();
	UnlockPlaced();
}

void TMagicBottleForm::Draw()
{
	TJarvo_FixedForm::Draw();
	// Sum of what the placed bottles still hold: one worth 1000 with 300 already drawn adds 700.
	std::int64_t left = 0;
	for (std::size_t i = 1; i <= 5; ++i) {
		const std::uint16_t id = static_cast<std::uint16_t>(Slots[i]->ItemId);
		if (id != 0 && FItem != nullptr && FItem->GetMagicBottleKind(id) == BottleKind)
			left += FItem->GetMagicBottleValue(id) - Slots[i]->CarryA;
	}
	const TPoint at = GetScreenPos();
	UiTextBox(at.X + 140, at.Y + 112, 0, 0x00FFFF, 0, 150, 16, std::to_string(left));
	UiTextBox(at.X + 85, at.Y + 158, 0, 0x00FFFF, 0, 150, 16,
	    std::to_string(Store()) + "/" + std::to_string(MagicBottleStoreMax));
}

void TMagicBottleForm::PlaceBottle(std::uint8_t BagSlot, std::uint16_t ItemId)
{
	AutoPlayHost &host = AutoHost();
	if (BagSlot == 0 || BagSlot > 50 || ItemId == 0 || host.BagItemId(BagSlot) != ItemId) return;
	if (host.SlotLocked(BagSlot, true)) return;
	if (!host.SlotUsable(BagSlot)) return host.Notice("Can't place", 1000);
	if (FItem == nullptr || FItem->GetMagicBottleKind(ItemId) != BottleKind) return host.Notice("Can't place", 1200);
	for (std::size_t i = 1; i <= 5; ++i) {
		// The first free slot takes the bottle; with all five taken the loop ends and nothing is
		// locked or said.
		if (SlotBagIndex[i] != 0) continue;
		THobra_EquipImage *slot = Slots[i];
		slot->ItemId = ItemId;
		slot->PicIndex = FItem->GetItemPicIndex(ItemId);
		slot->Count = host.BagItemCount(BagSlot);
		slot->CarryA = host.BagBottleDrawn(BagSlot);
		slot->SetHint(FItem->GetItemName(ItemId));
		SlotBagIndex[i] = BagSlot;
		host.SetCellLock(BagSlot, kBottleLock);
		return;
	}
}

void TMagicBottleForm::RemoveBottle(std::int32_t Slot)
{
	if (Slot < 1 || Slot > 5) return;
	const auto i = static_cast<std::size_t>(Slot);
	BottleEmptySlot(Slots[i]);
	if (SlotBagIndex[i] != 0) AutoHost().SetCellLock(SlotBagIndex[i], 0);
	SlotBagIndex[i] = 0;
}

void TMagicBottleForm::ClearSlots()
{
	for (std::size_t i = 1; i <= 5; ++i)
		BottleEmptySlot(Slots[i]);
}

void TMagicBottleForm::Replenish()
{
	// Send is given no body, so this one has to be complete before the call. It holds five bytes,
	// 0 for an empty slot: bag slots 7 and 12 in the first two give 7, 12, 0, 0, 0.
	ReplenishBody.clear();
	bool any = false;
	for (std::size_t i = 1; i <= 5; ++i) {
		ReplenishBody.push_back(static_cast<char>(SlotBagIndex[i]));
		any = any || SlotBagIndex[i] != 0;
	}
	if (!any) return;
	AutoHost().Send(94, 3);
	ClearSlots();
	UnlockPlaced();
}

void TMagicBottleForm::AutoReplenish()
{
	AutoPlayHost &host = AutoHost();
	// Read once, then counted up locally as bottles are sent. With 49,999,000 stored, a bottle
	// with 2,000 left brings the count to 50,001,000 and ends the loop.
	std::int64_t store = Store();
	if (store >= MagicBottleStoreMax) return host.Notice("Bottle is full", 1500);
	bool found = false;
	for (std::int32_t bag = 1; bag <= 50 && store < MagicBottleStoreMax; ++bag) {
		const std::uint16_t id = host.BagItemId(bag);
		if (id == 0 || FItem == nullptr || FItem->GetMagicBottleKind(id) != BottleKind) continue;
		if (host.SlotLocked(bag, false) || !host.SlotUsable(bag)) continue;
		found = true;
		// Slot 1 serves as the carrier: each bottle found goes out in its own message, and
		// Replenish sets the index back to 0 before the next round.
		SlotBagIndex[1] = static_cast<std::uint8_t>(bag);
		Replenish();
		store += FItem->GetMagicBottleValue(id) - host.BagBottleDrawn(bag);
	}
	if (!found) host.Notice("No supply bottles", 1500);
}

void TMagicBottleForm::UseBottle()
{
	AutoPlayHost &host = AutoHost();
	const std::uint8_t fight = LocalFightState();
	if (fight != 0) return host.Notice("Can't use here", 1500);
	const std::uint8_t partnerNo = host.ShownPartnerNo();
	TargetPartnerSlot = partnerNo == 0 || Player == nullptr ? 0 : Player->PartnerSlotByNo(partnerNo);
	// A shown partner without a slot ends here; going on with 0 would aim at the player.
	if (partnerNo != 0 && TargetPartnerSlot == 0) return;
	std::int32_t value = 0, max = 0;
	if (!host.ShownVitals(BottleKind, value, max)) return;
	if (value < max && Store() > 0) host.Send(94, 2);
}

} // namespace orvel
