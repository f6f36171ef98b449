// The home computer's queue: the rows' times and machines each frame, the order numbers,
// the sequence over the manager's replies, and the partner choice that starts it.
#include "features/housing/Cirva_ComputerForm.h"

#include <algorithm>
#include <cmath>

#include "data/DataTables.h"
#include "data/TFCompound2.h"
#include "data/TFItem.h"
#include "features/housing/FNPC_MakeForm.h"
#include "features/housing/HousingHost.h"
#include "items/Kestu_ThingManage.h"
#include "items/Kestu_UtensilManage.h"
#include "items/UtensilHost.h"
#include "rules/PlayerSmallHandlers.h"
#include "ui/Jarvo_UI_HintBox.h"
#include "ui/UiServices.h"

namespace orvel {

// Runs up to five craft orders one after another. Refresh, called by every Draw, works out each
// entry's remaining time and whether its machine stands in the house; ConfirmOrder numbers the
// orders and opens the partner window, and SendNextCraft requests the entry with the lowest
// number. EntryEnded then removes a finished entry and asks for the next with the same partner. An
// entry's number lives both in its editor and in ComputerSlotTimers, and an entry is sent only if
// both are non-zero.
Cirva_ComputerForm *ComputerForm = nullptr;

namespace {

constexpr std::int32_t kComputerRowStep = 34;
constexpr int kComputerRecipeScan = 1000;
constexpr std::int32_t kComputerBar = 47;

const rCompound2Rec &ComputerRecipe(std::uint16_t product, std::uint16_t machine)
{
	// An empty record stands in when no recipe is found, so callers can read the fields without a
	// null test.
	static const rCompound2Rec none {};
	if (FCompound2 == nullptr) return none;
	const std::uint16_t index = FCompound2->FindRecipe(product, machine);
	return index != 0 ? FCompound2->RecordAt(index) : none;
}

// The first placed piece (slot 1..130) of that item whose stored byte is `stored`; 0 none.
int PlacedPieceOf(const TUtensilManage &u, std::uint16_t item, std::uint8_t stored)
{
	// Item 0 means no machine is named, and must not match a record whose item number is 0.
	if (item == 0 || !u.HasFurniture()) return 0;
	for (int s = 1; s <= TUtensilManage::kSlots; ++s) {
		const rPlacedFurnitureRec &r = u.Furniture().Record(s);
		if (r.ItemId() == item && r.Stored() == stored) return s;
	}
	return 0;
}

std::string PaddedTo16(std::string name)
{
	// Names are filled up to 16 bytes so that they stay apart when joined into one hint; longer
	// ones are not cut.
	if (name.size() < 16) name.resize(16, ' ');
	return name;
}

} // namespace

ToolPlace FindTool(const HousingContext &c, std::uint16_t tool)
{
	// The places are tried in a fixed order and the first hit wins: Source 1 is the slot found
	// through Things, 2 the bank, 3 the book case and 4 the book desk. Source 0 means the tool was
	// found nowhere.
	if (c.Things != nullptr)
		if (const std::uint8_t s = c.Things->FindItemSlot(tool, false, 1); s != 0) return { 1, s };
	if (c.Host == nullptr) return {};
	// The slot is kept in one byte, so only 1 to 255 can be passed on.
	if (const int s = c.Host->BankSlotOf(tool); s > 0 && s < 256) return { 2, static_cast<std::uint8_t>(s) };
	const TPlayerSmall &small = PlayerSmall();
	for (std::uint8_t i = 1; i <= 10; ++i)
		if (small.BookCaseItems[i] == tool) return { 3, i };
	for (std::uint8_t i = 1; i <= 10; ++i)
		if (small.BookDeskItems[i] == tool) return { 4, i };
	return {};
}

Cirva_ComputerForm::Cirva_ComputerForm()
{
	ClassText = "Cirva_ComputerForm";
	Setup("Form_Computer_1", (ScreenWidth - 287) / 2, (ScreenHeight - 338) / 2, 287, 338);
	PixelHitTest = false;
	Visible = false;
	CloseSmallButton = HousingButton(this, "Btn_Close_S_1", 254, 23, 17, 17);
	CloseSmallButton->OnMouseUp = [this] { Hide(); };
	CloseButton = HousingButton(this, "Btn_Close_2", 108, 308, 67, 25);
	CloseButton->OnMouseUp = [this] { Hide(); };
	OkButton = HousingButton(this, "Btn_OK_2", 39, 308, 67, 25);
	OkButton->OnMouseUp = [this] { ConfirmOrder(); };
	StopButton = HousingButton(this, "Btn_STOP_1", 177, 308, 67, 25);
	StopButton->OnMouseUp = [this] { ResetSlots(); };
	for (int k = 1; k <= 5; ++k) {
		auto *editor = new TJarvo_Editor(this);
		editor->Setup("", 234, 96 + kComputerRowStep * (k - 1), 56, 20);
		editor->FontColor = 0;
		editor->FontColor2 = 0xFFFFFF;
		editor->CharFilter = 1;
		editor->PixelHitTest = false;
		editor->SetMaxLength(2);
		editor->PasteAllowed = true;
		editor->SetText("0");
		OrderEditors[static_cast<std::size_t>(k)] = editor;
	}
}

Cirva_ComputerForm::~Cirva_ComputerForm()
{
	if (ComputerForm == this) ComputerForm = nullptr;
}

void Cirva_ComputerForm::Refresh()
{
	HousingContext &c = HousingWindows();
	if (!c.Ready() || c.Items == nullptr) return;
	TUtensilManage &u = *c.Utensils;
	const HouseCraftFacts facts = c.Host->CraftFacts();
	const double now = c.Host->Now();
	int count = 0;
	// Counted ahead of the main loop, because the number typed for any row is limited by the count
	// of all orders.
	for (int k = 1; k <= 5; ++k)
		count += u.CraftEntries[static_cast<std::size_t>(k)].ProductId != 0 ? 1 : 0;
	total_ = 0;
	for (int k = 1; k <= 5; ++k) {
		rCraftEntry &e = u.CraftEntries[static_cast<std::size_t>(k)];
		TJarvo_Editor &editor = *OrderEditors[static_cast<std::size_t>(k)];
		ComputerRow &row = Rows[static_cast<std::size_t>(k)];
		// Cleared on each pass; otherwise Hint would grow with every frame.
		row = {};
		if (e.ProductId == 0) {
			editor.SetText("0");
			continue;
		}
		row.Shown = true;
		const rCompound2Rec &r = ComputerRecipe(e.ProductId, e.MachineItemId);
		// A waiting entry shows no progress of the current run.
		const double since
		    = e.Running != 0 ? std::ceil((now - u.Player().CraftStartTime) * 86400000.0 - 1e-6) : 0.0;
		// The start time is in days, hence the factor of 86400000 milliseconds. A start that lies
		// ahead of the clock counts as no time spent.
		const auto sinceMs = static_cast<std::int64_t>(since > 0 ? since : 0);
		// The queue counts whole minutes: the fast bit and the speed skill each round down.
		std::int32_t minutes = r.Minutes * e.CountMode;
		// Bit k - 1 belongs to entry k and cuts the time to a tenth, with 1 as the least: 25
		// minutes become 2, and 9 become 1.
		if ((facts.FastMask >> (k - 1) & 1) != 0) minutes = 10 * minutes < 100 ? 1 : 10 * minutes / 100;
		// Each level takes off 4 percent: at level 5, 25 minutes become 20.
		if (facts.SpeedLevel != 0) minutes = minutes * (100 - 4 * facts.SpeedLevel) / 100;
		// At least one minute also keeps the division for the bar away from zero.
		minutes = std::max<std::int32_t>(1, minutes);
		const std::int64_t spent = static_cast<std::int64_t>(e.ElapsedMs) + sinceMs;
		row.RemainingMinutes = minutes - static_cast<std::int32_t>(spent / 60000);
		const std::int64_t seconds = std::int64_t { minutes } * 60;
		// A 25-minute craft is 1500 seconds, so after 750 the bar is 47 * 750 / 1500 = 23 pixels
		// wide. Past the end it stays at full width.
		row.BarWidth = seconds < spent / 1000 ? kComputerBar
		                                      : static_cast<std::int32_t>(kComputerBar * (spent / 1000) / seconds);
		total_ += row.RemainingMinutes;
		// Only while the queue is off: with three orders, a typed 5 becomes 3. A running queue
		// keeps its numbers, which may be higher than the orders still left.
		if (u.Player().ComputerQueueOn == 0 && !editor.Text.empty() && EditorNumber(editor.Text) > count)
			editor.SetText(std::to_string(count));
		// A number of 0 makes SendNextCraft pass over the entry until its tool can be found.
		if (r.ToolId != 0 && FindTool(c, r.ToolId).Source == 0) editor.SetText("0");
		bool machine = PlacedPieceOf(u, r.SecondId, 0) != 0;
		if (!machine && FCompound2 != nullptr) {
			// Another variant of the product whose machine stands in the house takes over.
			const int last = std::min<int>(kComputerRecipeScan, FCompound2->RecordCount());
			// The scan goes on after a hit, so with several machines in the house the last variant
			// wins. The names gathered on the way show only if none was found.
			for (int i = 1; i <= last; ++i) {
				const rCompound2Rec &variant = FCompound2->RecordAt(i);
				// The test for 0 keeps an empty recipe from matching other empty records.
				if (variant.MainId != r.MainId || r.MainId == 0) continue;
				row.Hint += PaddedTo16(c.Items->GetItemName(variant.SecondId));
				if (PlacedPieceOf(u, variant.SecondId, 0) != 0) {
					e.MachineItemId = variant.SecondId;
					machine = true;
				}
			}
		}
		// Draw uses this for the red name and its hint, and ConfirmOrder leaves blocked entries
		// out of the numbering.
		e.Blocked = machine ? 0 : 1;
		if (!machine) editor.SetText("0");
	}
}

bool Cirva_ComputerForm::NameHovered(const HousingContext &c, int entry, std::int32_t length) const
{
	// The pointer is made relative to the window. A 10-byte name in row 2 covers x 24 to 103 and y
	// 133 to 152.
	const std::int32_t x = c.Host->PointerX() - Left, y = c.Host->PointerY() - Top;
	const std::int32_t top = 99 + kComputerRowStep * (entry - 1);
	return x >= 24 && x < 24 + 8 * length && y >= top && y < top + 20;
}

void Cirva_ComputerForm::Draw()
{
	TJarvo_FixedForm::Draw();
	// Has to run before the rows are drawn, since it fills Rows and the total.
	Refresh();
	const HousingContext &c = HousingWindows();
	if (!c.Ready()) return;
	const std::int32_t frame = UiPicIndex("Panel_makeThingTimeForm_1");
	const std::int32_t bar = UiPicIndex("Panel_makeThingTime_1");
	for (int k = 1; k <= 5; ++k) {
		const ComputerRow &row = Rows[static_cast<std::size_t>(k)];
		const rCraftEntry &e = c.Utensils->CraftEntries[static_cast<std::size_t>(k)];
		if (!row.Shown) continue;
		const std::int32_t dy = kComputerRowStep * (k - 1);
		if (frame >= 0) UiDrawPic(frame, Left + 150, Top + 102 + dy);
		if (bar >= 0) UiDrawPicPart(bar, Left + 151, Top + 103 + dy, 0, 0, row.BarWidth, 3);
		const std::string name = c.Items->GetItemName(e.ProductId);
		UiTextLine(Left + 24, Top + 99 + dy, 0, e.Blocked != 0 ? 0x0000FF : 0xFFFFFF, 0, name);
		if (e.Blocked != 0 && NameHovered(c, k, static_cast<std::int32_t>(name.size())))
			DrawTextHintBoxEx(
			    Left - 132, Top + 99 + dy, "Next tool required" + row.Hint, 16, 16, 0xFF0000, 0xF98B3D, 0xFFFFFF);
	}
	const std::int32_t total = TotalMinutes();
	// Whole days, then the hours and minutes left over: 1565 minutes read as 1Day 2hr 5min.
	UiTextLine(Left + 24, Top + 269, 0, 0xFFFFFF, 0,
	    "  Total:" + std::to_string(total / 60 / 24) + "Day " + std::to_string(total / 60 % 24) + "hr "
	        + std::to_string(total % 60) + "min");
}

void Cirva_ComputerForm::ConfirmOrder()
{
	HousingContext &c = HousingWindows();
	PartnerCalled = 0;
	if (!c.Ready()) return;
	if (c.Host->CraftFacts().InBath) return c.Host->Notice("Can't do in bath", 1000);
	if (!OnOrdinaryHouseFloor(c)) return Hide();
	auto &orders = c.Utensils->Player().ComputerSlotTimers;
	const auto shows = [this](int j, int n) {
		return EditorNumber(OrderEditors[static_cast<std::size_t>(j)]->Text) == n;
	};
	// n is not reset between entries, so numbers are handed out in row order. With the editors at
	// 2, 0 and 0 and no stored orders, the first entry keeps 2, the second gets 1, and the third
	// finds 1 and 2 taken and gets 3.
	int n = 1;
	for (int k = 1; k <= 5; ++k) {
		const rCraftEntry &e = c.Utensils->CraftEntries[static_cast<std::size_t>(k)];
		if (e.ProductId == 0 || e.Blocked != 0) continue;
		TJarvo_Editor &editor = *OrderEditors[static_cast<std::size_t>(k)];
		std::uint8_t &order = orders[static_cast<std::size_t>(k)];
		// An empty or unreadable editor counts as 0.
		const std::int64_t v = EditorNumber(editor.Text);
		if (v != 0) {
			// Typed numbers are taken as they are, even if two are equal; SendNextCraft then
			// prefers the upper row.
			order = static_cast<std::uint8_t>(v);
			continue;
		}
		// The lowest number no other editor shows; one that already holds it stays.
		while (order != n) {
			order = static_cast<std::uint8_t>(n);
			editor.SetText(std::to_string(n));
			bool taken = false;
			for (int j = 1; j <= 5; ++j)
				taken = taken || (j != k && shows(j, n));
			if (!taken) break;
			++n;
			order = 0;
			editor.SetText("0");
		}
	}
	if (FNPC_MakeForm == nullptr) return;
	// Set before Show, so the partner window opens in its computer mode. No craft request is sent
	// from here.
	FNPC_MakeForm->ComputerMode = 1;
	FNPC_MakeForm->Show();
}

void Cirva_ComputerForm::SendNextCraft(std::int32_t partnerSlot, std::int32_t partnerId)
{
	HousingContext &c = HousingWindows();
	if (!c.Ready()) return;
	TUtensilManage &u = *c.Utensils;
	HousePlayerState &p = u.Player();
	// One craft at a time: while an entry is current, the call does nothing.
	if (p.CurrentCraftEntry != 0) return;
	for (int k = 1; k <= 5; ++k) {
		const rCraftEntry &e = u.CraftEntries[static_cast<std::size_t>(k)];
		if (e.ProductId == 0) continue;
		// The product's machine put away: the entry leaves the order.
		if (PlacedPieceOf(u, ComputerRecipe(e.ProductId, 0).SecondId, 1) != 0) {
			// The stored number and the editor are cleared together, because the choice below
			// reads both.
			p.ComputerSlotTimers[static_cast<std::size_t>(k)] = 0;
			OrderEditors[static_cast<std::size_t>(k)]->SetText("0");
		}
	}
	int next = 0;
	for (int k = 1; k <= 5; ++k) {
		const std::uint8_t order = p.ComputerSlotTimers[static_cast<std::size_t>(k)];
		if (order == 0 || EditorNumber(OrderEditors[static_cast<std::size_t>(k)]->Text) == 0) continue;
		// The lowest number wins: with 3, 0 and 1 in the first three rows, row 3 is next.
		if (next == 0 || order < p.ComputerSlotTimers[static_cast<std::size_t>(next)]) next = k;
	}
	// With no entry left to send, the queue switches itself off.
	if (next == 0) {
		if (p.ComputerQueueOn != 0) {
			p.ComputerQueueOn = 0;
			PartnerCalled = 0;
		}
		return;
	}
	const rCraftEntry &e = u.CraftEntries[static_cast<std::size_t>(next)];
	const rCompound2Rec &r = ComputerRecipe(e.ProductId, e.MachineItemId);
	ToolPlace tool;
	if (r.ToolId != 0) {
		tool = FindTool(c, r.ToolId);
		if (tool.Source == 0) return;
	}
	u.CraftToolSource = tool.Source;
	u.CraftToolSlot = tool.Slot;
	if (const int piece = PlacedPieceOf(u, r.SecondId, 0); piece != 0) {
		const std::uint16_t index = u.IndexOfId(static_cast<std::uint16_t>(piece));
		// If the piece's id has no index, the container named in its record is used instead.
		u.MachineIndex = index != 0 ? index : u.Furniture().Record(piece).Container();
	}
	u.RequestNumber = static_cast<std::uint16_t>(next);
	if (p.HouseScan[1] == 0) u.House().ScanHouseThingKinds();
	// The partner is kept so that EntryEnded can start the following entry without asking the
	// player again.
	p.CraftWorkerKind = partnerSlot;
	p.CraftWorkerId = partnerId;
	// Send gets only message numbers, so the entry, tool place, machine and worker are filled in
	// before it.
	c.Host->Send(64, 2, 0);
	// The tool place belongs to this request only.
	u.CraftToolSource = u.CraftToolSlot = 0;
}

// Clears what the window shows but not the stored order numbers; ResetSlots clears those as well.
void Cirva_ComputerForm::ClearSlots()
{
	for (int k = 1; k <= 5; ++k)
		OrderEditors[static_cast<std::size_t>(k)]->SetText("0");
	PartnerCalled = 0;
}

void Cirva_ComputerForm::ResetSlots()
{
	HousingContext &c = HousingWindows();
	ClearSlots();
	if (!c.Ready()) return;
	HousePlayerState &p = c.Utensils->Player();
	p.ComputerSlotTimers = {};
	p.ComputerQueueOn = 0;
	// Without a current craft there is nothing to stop on the server, and clearing the queue is
	// enough.
	if (p.CurrentCraftEntry == 0) return;
	c.Utensils->RequestNumber = c.Utensils->FindCraftEntry(0);
	c.Host->Send(64, 3, 0);
}

void Cirva_ComputerForm::EntryEnded(std::uint8_t entry)
{
	HousingContext &c = HousingWindows();
	// The number indexes both arrays below, so anything outside 1 to 5 is dropped.
	if (!c.Ready() || entry < 1 || entry > 5) return;
	HousePlayerState &p = c.Utensils->Player();
	if (p.ComputerQueueOn == 0) return;
	OrderEditors[entry]->SetText("0");
	// Has to be cleared before the next choice, or the finished entry could be picked again.
	// SendNextCraft sends nothing while CurrentCraftEntry is set, so the caller has to have zeroed
	// it by now.
	p.ComputerSlotTimers[entry] = 0;
	SendNextCraft(p.CraftWorkerKind, p.CraftWorkerId);
}

} // namespace orvel
