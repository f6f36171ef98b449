// The mall window's points forging: an equipment item of the bag forged for mall points or
// raised to its family's next item with forge pills; the server decides (75/3, 75/6).
#include <string>

#include "data/DataTables.h"
#include "data/TFItem.h"
#include "features/mall/MallHost.h"
#include "features/mall/MallRules.h"
#include "features/mall/Morla_ShoppingForm.h"
#include "items/windows/Hobra_EquipImage.h"
#include "text/Big5Cut.h"

namespace orvel {

namespace {

// Takes one bag item at a time from selection to the server's answer. Selecting checks the item,
// puts lock 8 on its cell and keeps the number in ForgeSlot; OK asks the player, and the
// confirmation repeats most checks, raises ForgeBusy and sends 75/3. A final answer lowers
// ForgeBusy and drops the lock. ForgeByPill parts the pill way, which costs no points, from the
// points way at 3 a try. While ForgeBusy is 1, clicks cannot change the selection.
constexpr std::uint8_t kForgeLock = 8, kForgePending = 4;

void ForgeNotice(std::string_view text, std::int32_t ms)
{
	Mall()->Notice(text, ms);
}

bool ForgeSlotValid(std::int32_t slot) { return slot >= 1 && slot <= 50; }

// Appends piece to text, cut where the running length would pass limit.
void ForgeAppend(std::string &text, std::string_view piece, std::size_t limit)
{
	// The test comes first because the subtraction below is unsigned and would wrap once text is
	// longer than limit.
	if (text.size() >= limit) return;
	text += CutBig5(piece, limit - text.size());
}

} // namespace

void TMorla_ShoppingForm::RefreshForgeGrid()
{
	const MallHost *h = Mall();
	if (Mode != 5) return;
	for (std::int32_t slot = 1; slot <= 50; ++slot) {
		// The grid is indexed by the slot number itself, so entry 0 is not touched here.
		THobra_EquipImage &cell = *ForgeGrid[static_cast<std::size_t>(slot)];
		const MallBagCell b = h->BagCell(slot);
		cell.PicIndex = b.PicIndex;
		cell.SlotNo = slot;
		cell.Count = b.Count;
		cell.ItemId = b.ItemId;
		cell.ForgeLevel = b.ForgeLevel;
		cell.LockCode = b.LockCode;
		cell.SetHint(b.ItemId != 0 && FItem != nullptr ? FItem->GetItemName(b.ItemId) : "");
	}
}

// Runs on selection and again on confirming. The first run also sets ForgeByPill for a flagged
// look item, so the caller has to reset it before the call and after a failure. An empty cell, an
// unknown item or a count other than 1 fails without a notice.
bool TMorla_ShoppingForm::ForgeChecks(std::int32_t Slot, bool confirming)
{
	MallHost *h = Mall();
	const MallBagCell cell = h->BagCell(Slot);
	if (cell.ItemId == 0 || cell.Count != 1 || FItem == nullptr || FItem->IndexOfId(cell.ItemId) == 0) return false;
	const rItemRec &r = FItem->GetItemRecord(cell.ItemId);
	if (!FItem->IsFlaggedLookEquip(cell.ItemId)) {
		const char *refusal = nullptr;
		// The first refusal that fits wins. Points are compared only when confirming, since
		// SelectForgeItem sets ForgeCost after the first run; a balance of 2 against a cost of 3
		// is refused.
		if (r.Kind < 1 || r.Kind > 5)
			refusal = "Can't forge item";
		else if (r.NpcWord != 0)
			refusal = "Can't forge this";
		else if ((r.Flags & 0x200) != 0)
			refusal = "Can't forge item";
		else if (cell.ForgeLevel >= 100)
			refusal = "Forging at max";
		else if (confirming && Morla_ShoppingManager != nullptr && Morla_ShoppingManager->PointsBalance < ForgeCost)
			refusal = "Not enough point";
		if (refusal != nullptr) {
			ForgeNotice(refusal, 1000);
			return false;
		}
	} else if (!confirming) {
		ForgeByPill = 1;
	}
	if (!confirming && FItem->GetTimeLimit(cell.ItemId) != 0) {
		ForgeNotice("Can't forge timed", 1000);
		return false;
	}
	// By the time of confirming, the cell already bears the lock that the selection put there, so
	// that code is handed along; a first selection hands over 0.
	if (h->CheckSlotLock(Slot, true, confirming ? kForgeLock : 0) != 0) return false;
	if (!h->CanUseSlot(Slot)) {
		ForgeNotice("Locked, can't use item", 1000);
		return false;
	}
	return true;
}

void TMorla_ShoppingForm::SelectForgeItem(std::int32_t Slot)
{
	MallHost *h = Mall();
	if (ForgeBusy == 1 || !ForgeSlotValid(Slot)) return;
	if (h->MallBuyLocked(true)) return;
	if (Slot == ForgeSlot && h->BagCell(Slot).LockCode == kForgeLock) return ForgeNotice("Locked", 1000);
	ForgeByPill = 0;
	ForgeLevelText.clear();
	// The old cell is released before the new one is checked, so a refused item leaves nothing
	// selected.
	if (ForgeSlot != 0) ClearForgeSelection();
	if (!ForgeChecks(Slot, false)) {
		ForgeByPill = 0;
		return;
	}
	ForgeSlot = static_cast<std::uint8_t>(Slot);
	h->SetBagCellLock(Slot, kForgeLock);
	const MallBagCell cell = h->BagCell(Slot);
	ForgeTargetIcon->PicIndex = cell.PicIndex;
	ForgeTargetIcon->SlotNo = Slot;
	ForgeTargetIcon->Count = cell.Count;
	ForgeTargetIcon->ItemId = cell.ItemId;
	ForgeTargetIcon->ForgeLevel = cell.ForgeLevel;
	ForgeTargetIcon->SetHint(FItem->GetItemName(cell.ItemId));
	if (ForgeByPill != 0) {
		const UpgradeFamilyPlace place = FindUpgradeFamily(FItem->GetItemRecord(cell.ItemId).LookWord, cell.ItemId);
		// The column counts from 1 and the shown level from 0: column 3 reads "+2". Without a
		// family the text stays empty and the cell's own forge level is drawn.
		if (place.found()) ForgeLevelText = "+" + std::to_string(place.column - 1);
		ForgeCost = 0;
	} else {
		ForgeCost = 3;
	}
}

void TMorla_ShoppingForm::ForgeGridRightClick(std::int32_t Slot)
{
	const MallHost *h = Mall();
	if (ForgeBusy == 0 && ForgeSlotValid(Slot) && Slot == ForgeSlot
	    && h->BagCell(Slot).LockCode == kForgeLock)
		ClearForgeSelection();
}

void TMorla_ShoppingForm::CancelForgeClick()
{
	if (ForgeBusy == 0) ClearForgeSelection();
}

void TMorla_ShoppingForm::ClearForgeSelection()
{
	ForgeTargetIcon->PicIndex = -1;
	ForgeTargetIcon->SlotNo = 0;
	ForgeTargetIcon->Count = 0;
	ForgeTargetIcon->ItemId = 0;
	ForgeTargetIcon->ForgeLevel = 0;
	ForgeTargetIcon->SetHint("");
	// The cell has to be released while ForgeSlot still names it. Only this window's own codes, 8
	// and 4, are lifted; another lock stays.
	if (MallHost *h = Mall(); ForgeSlotValid(ForgeSlot)) {
		const MallBagCell cell = h->BagCell(ForgeSlot);
		if (cell.LockCode == kForgeLock) h->SetBagCellLock(ForgeSlot, 0);
		if (cell.PendingCode == kForgePending) h->SetBagCellPending(ForgeSlot, 0);
	}
	ForgeSlot = 0;
	ForgeCost = 0;
	ForgeByPill = 0;
	ForgeLevelText.clear();
}

void TMorla_ShoppingForm::ForgeOkClick()
{
	MallHost *h = Mall();
	if ((ForgeCost == 0 && ForgeByPill == 0) || FItem == nullptr) return;
	std::string text;
	if (ForgeByPill == 0) {
		const std::int32_t balance = Morla_ShoppingManager != nullptr ? Morla_ShoppingManager->PointsBalance : 0;
		text = "Points:" + std::to_string(balance) + "\r" + "pts for 1 forge" + std::to_string(ForgeCost) + "pts" + "\r"
		    + "You sure?";
	} else {
		const std::uint16_t item = h->BagCell(ForgeSlot).ItemId;
		const UpgradeFamilyPlace place = FindUpgradeFamily(FItem->GetItemRecord(item).LookWord, item);
		if (!place.found()) return;
		if (NextUpgradeLevel(place) == 0) return ForgeNotice("Forging at max", 1000);
		if (h->FindFreeGridCell(11101) == 0) return ForgeNotice("Inv is full", 1000);
		// Each limit is for the whole text so far, not for the piece: "[ " uses 2 of the 16 bytes,
		// which leaves the name 14.
		ForgeAppend(text, "[ ", 16);
		ForgeAppend(text, FItem->GetItemName(item), 16);
		ForgeAppend(text, " ] ", 19);
		ForgeAppend(text, "Enhance", 23);
		ForgeAppend(text, "\r", 24);
		ForgeAppend(text, "Pill required", 38);
		ForgeAppend(text, " #R ", 42);
		text += std::to_string(place.column) + " /#R " + " " + "\r" + "You sure?";
	}
	h->Ask(text, [this] { ConfirmForge(); }, [this] { ForgeQuestionCancel(); });
}

void TMorla_ShoppingForm::ConfirmForge()
{
	MallHost *h = Mall();
	// The selection may have been cleared while the question stood open, which leaves ForgeSlot at
	// 0 and ends here.
	if (ForgeBusy == 1 || !ForgeSlotValid(ForgeSlot) || h->MallBuyLocked(true)) return;
	if (!ForgeChecks(ForgeSlot, true)) return;
	// Blocks a second request until an answer lowers it; answer 3 leaves it up.
	ForgeBusy = 1;
	h->Send(75, 3, 0);
}

void TMorla_ShoppingForm::ReceiveForgeResult(std::string_view Payload)
{
	MallHost *h = Mall();
	if (Payload.size() < 2) return;
	const auto at = [&Payload](std::size_t i) { return static_cast<std::uint8_t>(Payload[i]); };
	const std::uint8_t code = at(1);
	const auto nameAndLevel = [h](std::int32_t slot) {
		const MallBagCell cell = ForgeSlotValid(slot) ? h->BagCell(slot) : MallBagCell {};
		const std::string name = FItem != nullptr ? FItem->GetItemName(cell.ItemId) : std::string();
		return cell.ForgeLevel != 0 ? "[ " + name + "+" + std::to_string(cell.ForgeLevel) + " ] " : "[ " + name + " ] ";
	};
	// Kept because ClearForgeSelection zeroes ForgeSlot before the item is selected again.
	const std::uint8_t former = ForgeSlot;
	switch (code) {
	case 1: {
		if (Payload.size() < 4) return;
		const std::uint8_t slot = at(2), level = at(3);
		// A slot the bag does not have ends the handler.
		if (!ForgeSlotValid(slot)) return;
		// The text is built before the new level is stored, so an item going from 4 to 5 is named
		// with "+4".
		h->Notice(nameAndLevel(slot) + "Forge succes", 3000);
		h->SetForgeLevel(slot, level);
		h->PlaySound("sound\\SEB0300.wav");
		// Has to be 0 before SelectForgeItem, which returns at once while it is 1. Selecting again
		// restores the lock and the cost, ready for another try.
		ForgeBusy = 0;
		ClearForgeSelection();
		return SelectForgeItem(slot);
	}
	case 2:
		h->Notice(nameAndLevel(former) + "Forge failed", 3000);
		ForgeBusy = 0;
		ClearForgeSelection();
		return SelectForgeItem(former);
	case 3: {
		if (Payload.size() < 3 || !ForgeSlotValid(ForgeSlot)) return;
		const MallBagCell cell = h->BagCell(ForgeSlot);
		if (cell.LockCode == kForgeLock && cell.PendingCode == 0) h->SetBagCellPending(ForgeSlot, kForgePending);
		return;
	}
	case 4:
	case 5:
		h->Notice(code == 4 ? "Insufficient points!" : "Insufficient forge pills", 3000);
		ForgeBusy = 0;
		ClearForgeSelection();
		return SelectForgeItem(former);
	case 6:
	case 7:
		h->Notice(code == 6 ? "Upgraded!" : "Upgrade fail", 3000);
		ForgeBusy = 0;
		if (code == 6) h->PlaySound("sound\\SEB0300.wav");
		ClearForgeSelection();
		return;
	default: return;
	}
}

void TMorla_ShoppingForm::DrawForgeFigures()
{
	const MallHost *h = Mall();
	const auto endingAt = [this](const std::string &text, std::int32_t x, std::int32_t y) {
		// At 8 pixels a byte the last character starts at x: "100" at 499 starts at 483 and is 24
		// wide.
		const auto length = static_cast<std::int32_t>(text.size());
		UiTextBox(Left + x - 8 * (length - 1), Top + y, 0, 0xFFFFFF, 0, 8 * length, 12, text);
	};
	endingAt(std::to_string(ForgeCost), 499, 130);
	if (ForgeSlot == 0) return endingAt("0", 472, 151);
	endingAt(ForgeLevelText.empty() ? "+" + std::to_string(h->BagCell(ForgeSlot).ForgeLevel) : ForgeLevelText, 472, 151);
}

} // namespace orvel
