// The item bank window.
#include "items/windows/Cirva_BankItemForm.h"

#include <string>

#include "data/TFItem.h"
#include "items/Kestu_ThingLists.h"
#include "items/Kestu_ThingManage.h"
#include "items/windows/ItemWindowHost.h"
#include "items/windows/StoreWindowHost.h"
#include "items/windows/StoreWindows.h"
#include "ui/UiServices.h"

namespace orvel {

// Lets the player mark inventory and bank items and asks the server to move them. A click sets a
// lock code and a matching entry in a marks array; an arrow button turns the marks into
// RequestList, raises a pending flag and sends the request; the Done methods lower the flag and
// release the marks. Deposit locks live in the player's shared slot states, while withdrawal locks
// live on this window's own bank cells, so the two are cleared and refreshed differently.
TCirva_BankItemForm *Cirva_BankItemForm = nullptr;

namespace {

} // namespace

TCirva_BankItemForm::TCirva_BankItemForm()
    : BankGrid(nullptr, 50, 50)
{
	ClassText = "TCirva_BankItemForm";
	Setup("Form_itemBank_1", (ScreenWidth - 414) / 2, (ScreenHeight - 467) / 2, 414, 467);
	Visible = false;
	// The grid is built without a table, and AddItem places nothing until it has one.
	BankGrid.SetItemTable(ItemWindows().Items);
	LayoutCells(227, 79);
	for (int i = 1; i <= 50; ++i) {
		THobra_EquipImage &cell = *Cells[static_cast<std::size_t>(i)];
		cell.OnMouseDownTag = [this](std::int32_t tag) { ToggleDeposit(tag); };
		cell.OnRightMouseDownTag = [this](std::int32_t tag) { UnselectDeposit(tag); };
	}
	// Cell 0 exists only as a hidden filler, so that slot numbers 1 to 50 index the array
	// directly.
	for (int i = 0; i <= 50; ++i) {
		auto *cell = new THobra_EquipImage(this);
		cell->ClassText = "ItemImage";
		cell->SetPlace(0, 255);
		cell->Tag = i;
		cell->DragEnabled = 0;
		if (i == 0) {
			cell->Visible = false;
		} else {
			const TPoint at = GridCellCorner(i, 23, 78);
			cell->Setup("", at.X, at.Y, 32, 32, true, 0, 0, 32, 32);
			cell->OnMouseDownTag = [this](std::int32_t tag) { ToggleWithdraw(tag); };
			cell->OnRightMouseDownTag = [this](std::int32_t tag) { UnselectWithdraw(tag); };
		}
		BankCells[static_cast<std::size_t>(i)] = cell;
	}
	DepositButton = StoreButton(this, "Btn_ArrowL_1", 199, 256, 17, 27);
	DepositButton->OnMouseUp = [this] { DepositClick(); };
	WithdrawButton = StoreButton(this, "Btn_ArrowR_1", 202, 211, 17, 27);
	WithdrawButton->OnMouseUp = [this] { WithdrawClick(); };
	CloseSmallButton = StoreButton(this, "Btn_Close_s_1", 392, 23, 17, 17);
	CloseSmallButton->OnMouseUp = [this] { Hide(); };
	CloseButton = StoreButton(this, "Btn_Close_1", 166, 438, 88, 25);
	CloseButton->OnMouseUp = [this] { Hide(); };
	FramePanel = new TJarvo_panel(this);
	FramePanel->Visible = false;
}

TCirva_BankItemForm::~TCirva_BankItemForm()
{
	// The global is cleared only while it points at this window, so destroying one instance does
	// not drop the pointer to another.
	if (Cirva_BankItemForm == this) Cirva_BankItemForm = nullptr;
}

// Refusals come first and change nothing; after them a click marks an unlocked slot or unmarks one
// that carries kMarkLock.
void TCirva_BankItemForm::ToggleDeposit(int slot)
{
	const ItemWindowContext &c = ItemWindows();
	if (c.Host == nullptr || c.Lists == nullptr || c.Things == nullptr || c.Items == nullptr || slot < 1 || slot > 50)
		return;
	ItemWindowHost &h = *c.Host;
	const TThing &thing = c.Lists->Bag(slot);
	if ((c.Items->GetItemFlags(thing.ItemId) & kNoStoreFlag) != 0) return h.Notice("Can't store this", 2000);
	if (thing.ContentItemId != 0) return h.Notice("Put things away before deposit!", 2000);
	if (thing.ItemId == 39111) return h.Notice("Can't store this", 2000);
	// For a second click to reach the unmark branch below, this check has to return 0 on a slot
	// that carries kMarkLock, the code passed here.
	if (c.Things->CheckSlotLock(slot, true, kMarkLock) != 0) return;
	if (!c.Things->CanUseSlot(slot)) return h.Notice("Locked, can't use item", 2000);
	if (TFItem::IsTacticsBag(thing.ItemId) && thing.AttrH != 0) {
		StoreHost()->DialogueText("Clear and close " + thing.GetName(c.Items), 1500);
		return;
	}
	std::uint8_t &lock = c.Lists->SlotState(slot).LockCode;
	std::uint8_t &mark = DepositMarks[static_cast<std::size_t>(slot)];
	// Lock and mark change together: the lock shows the slot as taken, the mark feeds RequestList.
	// A slot with some other lock code is left as it is.
	if (lock == kMarkLock) {
		lock = 0;
		mark = 0;
	} else if (lock == 0) {
		lock = kMarkLock;
		mark = 1;
	}
}

// Works without the item checks of ToggleDeposit, since it can only take back a mark. The lock
// test keeps it from releasing a slot that is locked for another reason.
void TCirva_BankItemForm::UnselectDeposit(int slot)
{
	TPlayerItems *lists = ItemWindows().Lists;
	if (lists == nullptr || slot < 1 || slot > 50) return;
	std::uint8_t &lock = lists->SlotState(slot).LockCode;
	if (lock != kMarkLock) return;
	lock = 0;
	DepositMarks[static_cast<std::size_t>(slot)] = 0;
}

void TCirva_BankItemForm::ToggleWithdraw(int slot)
{
	if (slot < 1 || slot > 50) return;
	// The lock belongs to the bank cell image, not to the player's slot state, so RefreshBankCells
	// has to carry it over a redraw.
	THobra_EquipImage &cell = *BankCells[static_cast<std::size_t>(slot)];
	std::uint8_t &mark = WithdrawMarks[static_cast<std::size_t>(slot)];
	if (cell.LockCode == kMarkLock) {
		cell.LockCode = 0;
		mark = 0;
	} else if (cell.LockCode == 0) {
		cell.LockCode = kMarkLock;
		mark = 1;
	}
}

void TCirva_BankItemForm::UnselectWithdraw(int slot)
{
	if (slot < 1 || slot > 50) return;
	THobra_EquipImage &cell = *BankCells[static_cast<std::size_t>(slot)];
	if (cell.LockCode != kMarkLock) return;
	cell.LockCode = 0;
	WithdrawMarks[static_cast<std::size_t>(slot)] = 0;
}

void TCirva_BankItemForm::DepositClick()
{
	ItemWindowHost *h = ItemWindows().Host;
	// Only the withdrawal waits for the unanswered requests.
	if (h == nullptr) return;
	// Both directions share RequestList, and each click replaces its content. Send is given just
	// three numbers, so the slots have to be in the list before the call.
	RequestList = MarkedSlots(DepositMarks);
	if (RequestList.empty()) return h->Notice("Select items to store", 2000);
	DepositPending = 1;
	h->Send(30, 2, 0);
}

void TCirva_BankItemForm::WithdrawClick()
{
	ItemWindowHost *h = ItemWindows().Host;
	// One unanswered request in either direction blocks a withdrawal until WithdrawDone or
	// DepositDone resets its flag.
	if (h == nullptr || WithdrawPending != 0 || DepositPending != 0) return;
	RequestList = MarkedSlots(WithdrawMarks);
	if (RequestList.empty()) {
		h->Notice("Select items to store", 2000);
		StoreHost()->LogLine("Item not selected");
		return;
	}
	WithdrawPending = 1;
	h->Send(30, 1, 0);
}

void TCirva_BankItemForm::ClearDepositMarks() { ReleaseMarkedSlots(DepositMarks, kMarkLock); }

void TCirva_BankItemForm::ClearWithdrawMarks()
{
	for (int slot = 1; slot <= 50; ++slot) {
		THobra_EquipImage &cell = *BankCells[static_cast<std::size_t>(slot)];
		// Only the mark lock is lifted, so a cell locked with another code keeps it.
		if (cell.LockCode == kMarkLock) cell.LockCode = 0;
		WithdrawMarks[static_cast<std::size_t>(slot)] = 0;
	}
}

void TCirva_BankItemForm::WithdrawDone()
{
	WithdrawPending = 0;
	ClearWithdrawMarks();
}

// Besides releasing the bag slots, this ends the wait that keeps WithdrawClick from sending.
void TCirva_BankItemForm::DepositDone()
{
	DepositPending = 0;
	ClearDepositMarks();
}

void TCirva_BankItemForm::Show()
{
	TZello_ItemGridForm::Show();
	if (StoreWindowHost *s = StoreHost(); s->ItemActionLocked(7)) {
		// The base Hide is called on purpose: this class's Hide would also send 76/250 or hold
		// events for a window that never properly opened.
		TZello_ItemGridForm::Hide();
		return;
	}
	ClearDepositMarks();
	ClearWithdrawMarks();
}

void TCirva_BankItemForm::Hide()
{
	TZello_ItemGridForm::Hide();
	// Deposit locks sit in slot states outside this window and must not outlive it on screen.
	// Withdrawal marks stay on the window's own cells until the next Show clears them.
	ClearDepositMarks();
	StoreWindowHost *s = StoreHost();
	if (s->MaidService()) {
		if (ItemWindowHost *h = ItemWindows().Host) h->Send(76, 250, 0);
	} else {
		s->HoldEvents();
	}
}

void TCirva_BankItemForm::RefreshCells()
{
	TZello_ItemGridForm::RefreshCells();
	RefreshBankCells();
}

void TCirva_BankItemForm::RefreshBankCells()
{
	const ItemWindowContext &c = ItemWindows();
	if (c.Lists == nullptr) return;
	// The grid is rebuilt from nothing on each refresh, so items that left the bank do not keep
	// their cells.
	BankGrid.Clear();
	for (int slot = 1; slot <= 50; ++slot) {
		const TBankThing &bank = c.Lists->BankCell(slot);
		// The bank record is a different type, so its fields are copied into a TThing that
		// ShowThingInCell can take.
		TThing thing;
		thing.ItemId = bank.ItemId;
		thing.Count = bank.Count;
		thing.PicIndex = bank.PicIndex;
		thing.Damage = bank.Damage;
		thing.AttrA = bank.AttrA;
		thing.ForgeLevel = bank.ForgeLevel;
		thing.SocketItemId = bank.SocketItemId;
		thing.ExpireTime = bank.ExpireTime;
		thing.PlusLevel = bank.PlusLevel;
		thing.AttrD = bank.AttrD;
		thing.ModelItemId = bank.ModelItemId;
		thing.ContentItemId = bank.ContentItemId;
		thing.AttrG = bank.AttrG;
		thing.AttrB = bank.AttrB;
		thing.AttrC = bank.AttrC;
		THobra_EquipImage &cell = *BankCells[static_cast<std::size_t>(slot)];
		// Saved and put back around the redraw, so a withdrawal mark survives whatever
		// ShowThingInCell writes to the cell.
		const std::uint8_t lock = cell.LockCode;
		ShowThingInCell(cell, thing, slot, c.Items, CellFields::Full);
		// An id or count of 0 means an empty slot and gets picture -1.
		cell.PicIndex = thing.ItemId == 0 || thing.Count == 0 ? -1 : bank.PicIndex;
		cell.LockCode = lock;
		if (thing.ItemId != 0 && thing.Count != 0) {
			// AddItem takes the cell by reference, hence the copy of the loop variable. Since it
			// is never 0, the item goes to its own slot and no search is made.
			int at = slot;
			BankGrid.AddItem(thing.ItemId, thing.Count, at);
		}
	}
}

} // namespace orvel
