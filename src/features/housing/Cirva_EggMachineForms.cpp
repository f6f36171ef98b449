// The egg machine windows: the prize icons, the owner's loading, price and start, and the
// visitor's game.
#include "features/housing/Cirva_EggMachineForms.h"

#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "data/TFItem.h"
#include "features/housing/HousingHost.h"
#include "items/Gd_Utensil.h"
#include "items/Kestu_ThingLists.h"
#include "items/Kestu_ThingManage.h"
#include "items/Kestu_UtensilManage.h"
#include "ui/UiServices.h"

namespace orvel {

// Both windows remember their machine by UtensilId and look it up with PieceById when they draw or
// act, so a piece that is gone shows up as nullptr and not as a stale pointer. Drawing copies the
// machine's prizes into the icons. Clicks and drops run local checks, put the body in RequestText
// where the request has one, and then call Host->Send, which is handed only the codes. Starting
// the machine and playing a game both pass through a timed question first, and
// EggMachinePriceChanged brings a new price back into whichever window is open on that machine.
TCirva_SellEggMachineForm *Cirva_SellEggMachineForm = nullptr;
TCirva_BuyEggMachineForm *Cirva_BuyEggMachineForm = nullptr;

namespace {

// The least count each of the ten prizes needs before the machine can be started: 9 is refused, 10
// passes.
constexpr int kLeastEggs = 10;
constexpr int kQuestionMs = 5000;

// The prize of a machine's place (1..10), or nullptr when the place is empty.
const rMachineEntry *PrizeIn(const HousingContext &c, const TGdUtensil &m, int place)
{
	// Goods holds record numbers, not item ids: with Goods[3] = 17 the prize of place 3 is
	// MachineEntries[17]. 0 means an empty place, and the upper bound of 60 keeps the byte from
	// indexing past the records used here. The result points into the manager's own table, so use
	// it at once and don't store it.
	const std::uint8_t n = m.Goods[static_cast<std::size_t>(place)];
	return n >= 1 && n <= 60 ? &c.Utensils->MachineEntries[n] : nullptr;
}

void MakeEggWindow(TJarvo_FixedForm &w, const char *className)
{
	// The window comes in as its base type because TCirva_SellEggMachineForm has a button member
	// named Setup, which hides the base method of that name inside that class.
	w.ClassText = className;
	w.Setup("Form_EggMachine_1", (ScreenWidth - 223) / 2, (ScreenHeight - 277) / 2, 223, 277);
	w.PixelHitTest = false;
	w.Visible = false;
}

void MakeIcons(TJarvo_FixedForm &w, std::array<TCirva_EMItemImage *, 11> &icons, bool visitor)
{
	for (int i = 1; i <= 10; ++i) {
		auto *icon = new TCirva_EMItemImage(&w);
		// Two rows of five, 34 pixels apart: place 7 has column 1 and row 1, so it lies at 25 + 34
		// = 59, 135 + 34 = 169. Index 0 of the array stays nullptr because places count from 1.
		icon->Setup("", 25 + 34 * ((i - 1) % 5), 135 + 34 * ((i - 1) / 5), 32, 32);
		icon->Tag = i;
		icon->SetPlace(12, static_cast<std::uint8_t>(i));
		icon->FontColor = 0;
		if (visitor) icon->ClassText = "EggItem";
		icons[static_cast<std::size_t>(i)] = icon;
	}
}

TJarvo_Editor *PriceEditor(TJarvo_FixedForm &w, const char *pic, TColor colour)
{
	auto *e = new TJarvo_Editor(&w);
	e->Setup(pic, 86, 84, 85, 25);
	e->FontColor = colour;
	e->FontColor2 = 0;
	e->SetAlignment(2);
	e->CharFilter = 1;
	e->PixelHitTest = false;
	// Seven characters allow 9999999 at most, so a typed price fits the 32-bit field of the 62/32
	// request.
	e->SetMaxLength(7);
	e->PasteAllowed = false;
	e->SetText("0");
	return e;
}

// The window's picture, the house rule, the counter and the prize icons.
bool DrawEggWindow(TJarvo_FixedForm &w, std::uint16_t utensilId, std::array<TCirva_EMItemImage *, 11> &icons)
{
	const HousingContext &c = HousingWindows();
	// Both egg windows close themselves from here: once the player is no longer on an ordinary
	// house floor, the next draw turns the window invisible.
	if (!OnOrdinaryHouseFloor(c)) {
		w.Visible = false;
		return false;
	}
	const TGdUtensil *m = PieceById(c, utensilId);
	// Without the piece there is nothing to copy, so the icons keep what the last draw gave them
	// and the window stays open.
	if (m == nullptr) return true;
	const TPoint at = w.GetScreenPos();
	UiTextBox(at.X + 126, at.Y + 215, 0, 0, 0, 200, 18, m->MachinePrice != 0 ? std::to_string(m->MachineCount) : "0");
	for (int p = 1; p <= 10; ++p) {
		TCirva_EMItemImage &icon = *icons[static_cast<std::size_t>(p)];
		const rMachineEntry *prize = PrizeIn(c, *m, p);
		// A place can name a record whose item is 0; it is drawn like an empty place, with the
		// icon's item, count and picture all reset so that a retrieved prize doesn't linger.
		const bool shown = prize != nullptr && prize->ItemId != 0;
		icon.ItemId = shown ? prize->ItemId : 0;
		icon.Count = shown ? prize->Count : 0;
		icon.PicIndex = shown ? ItemIcon(*c.Items, prize->ItemId) : -1;
	}
	return true;
}

} // namespace

TCirva_SellEggMachineForm::TCirva_SellEggMachineForm()
{
	MakeEggWindow(*this, "TCirva_SellEggMachineForm");
	PrizePanel = new TJarvo_panel(this);
	PrizePanel->Setup("Panel_itemGr_10_1", 23, 133, 174, 72);
	PrizePanel->HoverHighlight = false;
	MakeIcons(*this, Icons, false);
	// The tag handed to the handler is the place number MakeIcons stored, 1 to 10. Only the
	// owner's icons get this handler.
	for (int i = 1; i <= 10; ++i)
		Icons[static_cast<std::size_t>(i)]->OnRightMouseDownTag = [this](std::int32_t tag) { PrizeRightPress(tag); };
	CloseSmall = HousingButton(this, "Btn_Close_S_1", 173, 26, 18, 18);
	Close = HousingButton(this, "Btn_Close_2", 117, 239, 39, 20);
	CloseSmall->OnMouseUp = Close->OnMouseUp = [this] { Hide(); };
	Setup = HousingButton(this, "Btn_setup_1", 158, 110, 39, 20);
	Setup->OnMouseUp = [this] { SetupClick(); };
	Stop = HousingButton(this, "Btn_Stop_2", 68, 239, 39, 20);
	Stop->OnMouseUp = [this] { StopClick(); };
	Price = PriceEditor(*this, "Panel27", 0x00FFFF);
}

TCirva_SellEggMachineForm::~TCirva_SellEggMachineForm()
{
	// The global is cleared only if it still names this window, so destroying an old window can't
	// wipe the pointer to a newer one.
	if (Cirva_SellEggMachineForm == this) Cirva_SellEggMachineForm = nullptr;
}

void TCirva_SellEggMachineForm::Show()
{
	TJarvo_FixedForm::Show();
	const TGdUtensil *m = PieceById(HousingWindows(), UtensilId);
	// Each opening starts from the machine's own price and drops whatever was typed before; 0
	// stands for a stopped machine or a missing piece.
	Price->SetText(std::to_string(m != nullptr ? m->MachinePrice : 0));
}

void TCirva_SellEggMachineForm::Draw()
{
	TJarvo_FixedForm::Draw();
	DrawEggWindow(*this, UtensilId, Icons);
}

int TCirva_SellEggMachineForm::FirstFreePlace() const
{
	// 0 serves as "none" because places start at 1; a missing machine gives the same answer as a
	// full one.
	const TGdUtensil *m = PieceById(HousingWindows(), UtensilId);
	if (m == nullptr) return 0;
	for (int p = 1; p <= 10; ++p)
		if (m->Goods[static_cast<std::size_t>(p)] == 0) return p;
	return 0;
}

void TCirva_SellEggMachineForm::AddPrize(int invSlot, int place)
{
	InvSlot = static_cast<std::uint8_t>(invSlot);
	Place = static_cast<std::uint8_t>(place);
	SendAddPrize();
}

void TCirva_SellEggMachineForm::SendAddPrize()
{
	// InvSlot and Place must be set before this call, as AddPrize does, since the body is built
	// from the members.
	RequestText = base::ByteWriter().U16(UtensilId).U8(InvSlot).U8(Place).Take();
	HousingWindows().Host->Send(62, 31, 0);
}

void TCirva_SellEggMachineForm::DropFromBag(int invSlot, int place)
{
	HousingContext &c = HousingWindows();
	if (!c.Ready() || c.Bag == nullptr || c.Things == nullptr || invSlot < 1 || invSlot > 50) return;
	HousingHost &h = *c.Host;
	const TGdUtensil *m = PieceById(c, UtensilId);
	if (m == nullptr) return;
	const int free = FirstFreePlace();
	if (free == 0) return h.Notice("It's full, can't add", 2000);
	// The item-grid drop handler made the stack's own checks.
	if (c.Items->IsMultiCell(c.Bag->Bag(invSlot).ItemId)) return h.Notice("Item is too big to sell", 1000);
	if (m->MachinePrice != 0) return h.Notice("Close trade", 2000);
	// The place under the pointer wins when it is empty, otherwise the first free one is taken:
	// with places 1, 2 and 4 filled, a drop on 4 goes to 3, and a drop on 8 stays at 8.
	const bool placeEmpty = place >= 1 && place <= 10 && m->Goods[static_cast<std::size_t>(place)] == 0;
	AddPrize(invSlot, placeEmpty ? place : free);
}

void TCirva_SellEggMachineForm::PrizeRightPress(int place)
{
	HousingContext &c = HousingWindows();
	const TGdUtensil *m = c.Ready() ? PieceById(c, UtensilId) : nullptr;
	if (m == nullptr || place < 1 || place > 10) return;
	const rMachineEntry *prize = PrizeIn(c, *m, place);
	if (prize == nullptr || prize->ItemId == 0) return;
	// Room is checked for the prize's item before anything is sent, so a full bag leaves the prize
	// in the machine.
	if (!BagHasRoomFor(c, prize->ItemId)) return c.Host->Notice("Inv. is full", 2000);
	if (EditorNumber(Price->Text) >= 1) return c.Host->Notice("Close trade before retrieve", 1000);
	Place = static_cast<std::uint8_t>(place);
	SendRetrieve();
}

void TCirva_SellEggMachineForm::SendRetrieve()
{
	RequestText = base::ByteWriter().U16(UtensilId).U8(Place).Take();
	HousingWindows().Host->Send(62, 35, 0);
}

void TCirva_SellEggMachineForm::SetupClick()
{
	HousingContext &c = HousingWindows();
	const TGdUtensil *m = c.Ready() ? PieceById(c, UtensilId) : nullptr;
	if (m == nullptr) return;
	HousingHost &h = *c.Host;
	// The tests run from the machine's state to the typed price and then to each prize, and the
	// first failure ends the click with the question unasked.
	if (FirstFreePlace() != 0) return h.Notice("Rewards are below 10", 1000);
	if (m->MachinePrice != 0) return h.Notice("Close trade to change price", 1000);
	const std::int64_t price = EditorNumber(Price->Text);
	if (price <= 0) return h.Notice("Incorrect price, try again", 1000);
	for (int p = 1; p <= 10; ++p) {
		const rMachineEntry *prize = PrizeIn(c, *m, p);
		if (prize == nullptr) return h.Notice("Rewards are below 10", 1000);
		if (prize->Count < kLeastEggs) return h.Notice("Number of eggs should be at least 10", 2000);
		if ((c.Items->GetItemFlags(prize->ItemId) & 2) != 0) return;
	}
	h.AskTimed(
	    "For one try next amount will be used " + std::to_string(price), kQuestionMs, [this] { SetupConfirmed(); },
	    [this] { SetupCancelled(); });
}

void TCirva_SellEggMachineForm::SetupConfirmed()
{
	HousingContext &c = HousingWindows();
	// Time passes between the question and this answer, so the machine is looked up again and its
	// prizes are tested again; the pointers SetupClick used must not be carried over.
	const TGdUtensil *m = c.Ready() ? PieceById(c, UtensilId) : nullptr;
	if (m == nullptr) return;
	for (int p = 1; p <= 10; ++p) {
		const rMachineEntry *prize = PrizeIn(c, *m, p);
		// Entry 0 stands in for a missing prize so that the loop has a record to read; an empty
		// place is also caught by the FirstFreePlace test below.
		const rMachineEntry &counted = prize != nullptr ? *prize : c.Utensils->MachineEntries[0];
		if (counted.Count < kLeastEggs) return c.Host->Notice("Number of eggs should be at least 10", 2000);
	}
	if (FirstFreePlace() != 0) return c.Host->Notice("Rewards are below 10", 1000);
	Hide();
	RequestText = base::ByteWriter().U16(UtensilId).I32(static_cast<std::int32_t>(EditorNumber(Price->Text))).Take();
	c.Host->Send(62, 32, 0);
	c.Host->Notice("Machine not set", 1200);
}

void TCirva_SellEggMachineForm::SetupCancelled() { HousingWindows().Host->Notice("Cancel", 1000); }

void TCirva_SellEggMachineForm::StopClick()
{
	// Stopping is the same 62/32 request as starting, with a price of 0. The other methods read
	// MachinePrice 0 as "not trading", which is what unlocks loading and repricing.
	RequestText = base::ByteWriter().U16(UtensilId).I32(0).Take();
	HousingWindows().Host->Send(62, 32, 0);
}

TCirva_BuyEggMachineForm::TCirva_BuyEggMachineForm()
{
	MakeEggWindow(*this, "TCirva_BuyEggMachineForm");
	MakeIcons(*this, Icons, true);
	Price = PriceEditor(*this, "", 0);
	Price->ReadOnly = true;
	CloseSmall = HousingButton(this, "Btn_Close_S_1", 173, 26, 18, 18);
	Close = HousingButton(this, "Btn_Close_2", 117, 239, 39, 20);
	CloseSmall->OnMouseUp = Close->OnMouseUp = [this] { Hide(); };
	OK = HousingButton(this, "Btn_OK_2", 68, 239, 39, 20);
	OK->OnMouseUp = [this] { OkClick(); };
}

TCirva_BuyEggMachineForm::~TCirva_BuyEggMachineForm()
{
	if (Cirva_BuyEggMachineForm == this) Cirva_BuyEggMachineForm = nullptr;
}

void TCirva_BuyEggMachineForm::Show()
{
	TJarvo_FixedForm::Show();
	HousingContext &c = HousingWindows();
	const TGdUtensil *m = PieceById(c, UtensilId);
	if (m == nullptr || c.Host == nullptr) return;
	const TPoint at = GetScreenPos();
	UiTextBox(at.X + 130, at.Y + 127, 0, 0, 0, 200, 18, std::to_string(m->MachineCount));
	Price->SetText(std::to_string(m->MachinePrice));
	// The visitor's request names the house owner as well as the machine. It is sent on every
	// opening that finds the piece and the host.
	RequestText = base::ByteWriter().U16(UtensilId).I32(c.Utensils->OwnerId).Take();
	c.Host->Send(62, 36, 0);
}

void TCirva_BuyEggMachineForm::Draw()
{
	TJarvo_FixedForm::Draw();
	DrawEggWindow(*this, UtensilId, Icons);
}

void TCirva_BuyEggMachineForm::OkClick()
{
	HousingContext &c = HousingWindows();
	const TGdUtensil *m = c.Ready() ? PieceById(c, UtensilId) : nullptr;
	if (m == nullptr) return;
	const rMachineEntry *first = PrizeIn(c, *m, 1);
	if (first != nullptr && !BagHasRoomFor(c, first->ItemId)) return c.Host->Notice("Inv. is full", 2000);
	if (m->MachinePrice <= 0) return c.Host->Notice("Machine temporarily off", 2000);
	if (m->MachinePrice > c.Host->Gold()) return c.Host->Notice("Not enough gold", 0);
	// The price is kept before the question is asked, so the amount shown in the text and
	// GamePrice are the same even if the machine's price changes meanwhile.
	GamePrice = m->MachinePrice;
	c.Host->AskTimed(
	    "Price per 1 game " + std::to_string(GamePrice), kQuestionMs, [this] { PlayConfirmed(); }, [] {});
}

void TCirva_BuyEggMachineForm::PlayConfirmed() { HousingWindows().Host->Send(62, 33, 0); }

void EggMachinePriceChanged(std::string_view payload)
{
	base::ByteReader r(payload);
	r.ReadU8();
	const std::uint16_t n = r.ReadU16();
	const std::int32_t price = r.ReadI32();
	// One test after the three reads covers a payload that is too short; no window is touched
	// before it passes.
	if (!r.ok()) return;
	if (TCirva_SellEggMachineForm *w = Cirva_SellEggMachineForm; w != nullptr && w->Visible && w->UtensilId == n)
		w->Price->SetText(std::to_string(price));
	if (TCirva_BuyEggMachineForm *w = Cirva_BuyEggMachineForm; w != nullptr && w->Visible && w->UtensilId == n) {
		w->Price->SetText(std::to_string(price));
		HousingWindows().Host->Notice("Machine suspended", 2000);
		w->Hide();
	}
}

} // namespace orvel
