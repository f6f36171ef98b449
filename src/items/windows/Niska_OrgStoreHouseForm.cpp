// The guild storehouse window.
#include "items/windows/Niska_OrgStoreHouseForm.h"

#include <string>

#include "data/TFItem.h"
#include "items/Kestu_ThingLists.h"
#include "items/Kestu_ThingManage.h"
#include "items/windows/ItemWindowHost.h"
#include "items/windows/StoreWindowHost.h"
#include "items/windows/StoreWindows.h"
#include "net/BodyReader.h"

namespace orvel {

// Inventory slots are marked for donation here, their worth is summed into three resource groups,
// and the marked slots are sent as one request. A mark lives in two places, the slot's lock code
// and DepositMarks, and the two must change together. Each draw recomputes the sums from the
// marks, and the deposit click relies on the total from the latest draw. Marks are released when
// the window is shown, when it is hidden and when the server reports the end of a request.
TNiska_OrgStoreHouseForm *Niska_OrgStoreHouseForm = nullptr;

namespace {

TJarvo_Editor *NumberField(TJarvo_GrBasic *parent, std::int32_t x, std::int32_t y)
{
	auto *e = new TJarvo_Editor(parent);
	e->Setup("", x, y, 80, 20);
	e->FontColor = 0xFFFFFF;
	e->CharFilter = 1;
	e->ReadOnly = true;
	e->Text = "0";
	return e;
}

void GuildNotice(std::string_view text, int ms)
{
	if (ItemWindowHost *h = ItemWindows().Host) h->Notice(text, ms);
}

bool DonatableClass(int cls) { return (cls >= 1 && cls <= 9) || (cls >= 11 && cls <= 15) || (cls >= 33 && cls <= 37); }

} // namespace

// The result counts from 1 and 0 means refused, so a caller must test for 0 before subtracting 1
// to index the arrays. Material 11 gives group 2, which is index 1.
int MaterialGroup(int material)
{
	switch (material) {
	case 7:
		return 1;
	case 1:
	case 2:
	case 3:
	case 4:
	case 11:
		return 2;
	case 5:
	case 6:
		return 3;
	default:
		return 0;
	}
}

TNiska_OrgStoreHouseForm::TNiska_OrgStoreHouseForm()
{
	ClassText = "TNiska_OrgStoreHouseForm";
	Setup("Form_OrgStoreHouse", (ScreenWidth - 414) / 2, (ScreenHeight - 467) / 2, 414, 467);
	Visible = false;
	LayoutCells(227, 79);
	// Cells, bag slots and DepositMarks are all indexed from 1 to 50, so the tag of a cell is used
	// directly as the slot number.
	for (int i = 1; i <= 50; ++i) {
		THobra_EquipImage &cell = *Cells[static_cast<std::size_t>(i)];
		cell.FontColor = 0;
		cell.OnMouseDownTag = [this](std::int32_t tag) { ToggleDeposit(tag); };
		cell.OnRightMouseDownTag = [this](std::int32_t tag) { UnselectDeposit(tag); };
	}
	DepositButton = StoreButton(this, "Btn_ArrowL_1", 199, 235, 17, 27);
	DepositButton->OnMouseUp = [this] { DepositClick(); };
	CloseSmallButton = StoreButton(this, "Btn_Close_s_1", 392, 23, 17, 17);
	CloseSmallButton->OnMouseUp = [this] { Hide(); };
	CloseButton = StoreButton(this, "Btn_Close_1", 166, 438, 88, 25);
	CloseButton->OnMouseUp = [this] { Hide(); };
	// One row for each resource group, with the selected units 20 below the guild's amount: group
	// 1 has its fields at 133 and 153.
	constexpr std::int32_t tops[] { 133, 249, 365 };
	for (std::size_t g = 0; g < 3; ++g) {
		AmountFields[g] = NumberField(this, 65, tops[g]);
		SelectedFields[g] = NumberField(this, 65, tops[g] + 20);
	}
}

TNiska_OrgStoreHouseForm::~TNiska_OrgStoreHouseForm()
{
	if (Niska_OrgStoreHouseForm == this) Niska_OrgStoreHouseForm = nullptr;
}

// Marks a slot after a chain of refusals, some with a notice and some silent. Nothing is changed
// until every test has passed, so a refused item keeps its lock code and mark. A slot that is
// already marked stays marked; UnselectDeposit is the way back.
void TNiska_OrgStoreHouseForm::ToggleDeposit(int slot)
{
	const ItemWindowContext &c = ItemWindows();
	if (c.Lists == nullptr || c.Things == nullptr || c.Items == nullptr || slot < 1 || slot > 50) return;
	// This is a reference, so the assignment at the end writes into the slot's state itself.
	std::uint8_t &lock = c.Lists->SlotState(slot).LockCode;
	if (lock == kGuildLock) return;
	const TThing &thing = c.Lists->Bag(slot);
	if (thing.ItemId == 0 || thing.Count == 0) return;
	const rItemRec &rec = c.Items->GetItemRecord(thing.ItemId);
	if (thing.ForgeLevel != 0) return GuildNotice("Can't store forged", 2000);
	if (thing.SocketItemId != 0) return GuildNotice("Cant store item with gem", 2000);
	// An item with material group 0 must not be marked, because it would be sent without adding
	// any units to the sums.
	if ((rec.Flags & kNoSendFlag) != 0 || rec.SubKind != 0 || !DonatableClass(rec.Class)
	    || MaterialGroup(rec.MaterialWord) == 0)
		return GuildNotice("Can't store this", 2000);
	if (thing.ContentItemId != 0) return GuildNotice("Put things away before deposit!", 2000);
	if (c.Things->CheckSlotLock(slot, true, kGuildLock) != 0) return;
	if (!c.Things->CanUseSlot(slot)) return GuildNotice("Locked, can't use item", 2000);
	// The guild's own code has already returned above, so a code still set here is a different one
	// and must not be overwritten.
	if (lock != 0) return;
	lock = kGuildLock;
	DepositMarks[static_cast<std::size_t>(slot)] = 1;
}

void TNiska_OrgStoreHouseForm::UnselectDeposit(int slot)
{
	TPlayerItems *lists = ItemWindows().Lists;
	if (lists == nullptr || slot < 1 || slot > 50) return;
	std::uint8_t &lock = lists->SlotState(slot).LockCode;
	// Only a slot that carries the guild code is released. A lock set under another code stays in
	// place.
	if (lock != kGuildLock) return;
	lock = 0;
	DepositMarks[static_cast<std::size_t>(slot)] = 0;
}

void TNiska_OrgStoreHouseForm::UpdateSummary()
{
	const ItemWindowContext &c = ItemWindows();
	// The sums start from zero on each call, otherwise every draw would add the same marks again.
	// Without item lists the loop does not run and the fields show 0.
	Selected = {};
	for (int slot = 1; slot <= 50 && c.Lists != nullptr && c.Items != nullptr; ++slot) {
		if (DepositMarks[static_cast<std::size_t>(slot)] != 1) continue;
		const TThing &thing = c.Lists->Bag(slot);
		const rItemRec &rec = c.Items->GetItemRecord(thing.ItemId);
		// An item is worth its grade for each piece, so a stack of 20 at grade 3 adds 60 units to
		// its group.
		if (const int group = MaterialGroup(rec.MaterialWord); group != 0)
			Selected[static_cast<std::size_t>(group - 1)] += static_cast<std::uint32_t>(rec.Grade) * thing.Count;
	}
	Total = Selected[0] + Selected[1] + Selected[2];
	for (std::size_t g = 0; g < 3; ++g) {
		AmountFields[g]->Text = std::to_string(Amounts[g]);
		SelectedFields[g]->Text = std::to_string(Selected[g]);
	}
}

void TNiska_OrgStoreHouseForm::DepositClick()
{
	ItemWindowHost *h = ItemWindows().Host;
	if (h == nullptr) return;
	// The list is taken from the marks at the moment of the click and must be filled before the
	// send.
	RequestList = MarkedSlots(DepositMarks);
	if (RequestList.empty()) return h->Notice("Select items to store", 2000);
	// Total dates from the last UpdateSummary. A total of 9 brings the notice, 10 is enough to
	// send.
	if (Total >= kMinUnits) return h->Send(39, 63, 0);
	h->Notice("Min exchange is 10 units", 2000);
}

void TNiska_OrgStoreHouseForm::ToggleVisible()
{
	if (Visible)
		Hide();
	else
		Show();
}

void TNiska_OrgStoreHouseForm::ClearMarks() { ReleaseMarkedSlots(DepositMarks, kGuildLock); }

void TNiska_OrgStoreHouseForm::ClearSelection()
{
	ClearMarks();
	Selected = {};
}

void TNiska_OrgStoreHouseForm::Show()
{
	TZello_ItemGridForm::Show();
	ClearSelection();
}

void TNiska_OrgStoreHouseForm::Hide()
{
	TZello_ItemGridForm::Hide();
	ClearMarks();
}

void TNiska_OrgStoreHouseForm::Draw()
{
	TZello_ItemGridForm::Draw();
	// Summing on each draw means that marking, unmarking or a changed stack needs no update call
	// of its own.
	UpdateSummary();
}

void TNiska_OrgStoreHouseForm::RevAmounts(net::BodyReader &body)
{
	for (std::size_t g = 0; g < 3; ++g) {
		// The three amounts are 32-bit values at offsets 2, 6 and 10.
		const std::int32_t amount = body.I32(2 + 4 * g);
		// A negative amount is not stored, and the ones after it keep their values.
		if (amount < 0) return;
		Amounts[g] = static_cast<std::uint32_t>(amount);
	}
}

void TNiska_OrgStoreHouseForm::RevDepositDone() { ClearMarks(); }

void TNiska_OrgStoreHouseForm::RevNotice(net::BodyReader &body)
{
	// Byte 2 picks the notice, and the fields after it differ by case. Unlisted values are
	// ignored.
	switch (body.U8(2)) {
	case 1:
		return GuildNotice("Guild Resources System suspended", 1500);
	case 11: {
		const std::int32_t member = body.I32(3);
		const std::uint16_t amount = body.U16(7);
		StoreWindowHost *s = StoreHost();
		std::string name;
		// Without a member id or a name that can be found, the line is dropped rather than shown
		// with an empty name.
		if (member == 0 || !s->GuildMemberName(member, name)) return;
		s->ChatLine(
		    "(Guild) Member " + name + " donate " + std::to_string(amount) + "mats to Guild Storage", member, 10);
		return;
	}
	case 12:
		return GuildNotice(" donate " + std::to_string(body.U16(3)) + "Guild mats, obtained"
		        + std::to_string(body.U16(5)) + "Guild Deposit",
		    1500);
	default:
		return;
	}
}

} // namespace orvel
