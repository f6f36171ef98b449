// The utensil stall window and its position image.
#include "features/trade/Cirva_UtensilStallForm.h"

#include <algorithm>
#include <optional>
#include <string>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "data/TFItem.h"
#include "features/trade/MoneyCommon.h"
#include "features/trade/StallHost.h"
#include "features/trade/Zello_ItemStallForm.h"
#include "items/Kestu_Thing.h"
#include "items/Kestu_ThingLists.h"
#include "items/Kestu_ThingManage.h"
#include "items/windows/ItemWindowHost.h"
#include "items/windows/Jarvo_EquipForm2.h"
#include "items/windows/StoreWindowHost.h"
#include "items/windows/StoreWindows.h"
#include "net/BodyReader.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Memo.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/UiServices.h"

namespace orvel {

// Runs the seller's stall window from choosing a bag utensil to counting the takings. CurrentSlot
// is the bag slot on offer, and PutOnStallClick moves it into the first free position, where
// PositionSlots, image, price editor and stall mark change together. Images are copies taken by
// CopyBagItem, so a changed bag slot shows only after ShowPosition or ShowCurrentUtensil runs
// again. OpenStallClick checks everything through Refused, fills StallRecords and sends 23/65;
// from then on the editing handlers refuse while StallOpen is set. ResetStall is the shared way
// back to an empty window.
TCirva_UtensilStallForm *Cirva_UtensilStallForm = nullptr;

namespace {

constexpr std::string_view kUtensilStallIsOpen = " Can't do. Stall is open";
// An item with this id keeps the picture of its own id in TStallUtensil::Draw, even when it
// carries a model item.
constexpr std::uint16_t kUtensilModelExempt = 34194;

// With no window host the text is dropped silently, so a caller must not rely on the notice to
// stop the action.
void UtensilNotice(std::string_view text, int ms)
{
	if (ItemWindowHost *h = ItemWindows().Host) h->Notice(text, ms);
}

bool UtensilNameAllowed(std::string_view text)
{
	const StallHost *h = StallHosts();
	return h->IsNameAllowed(text);
}

// Id 0 stands for no player; the stored stall titles and the sale chat line are keyed by this
// value.
std::int32_t UtensilOwnerId() { return Player != nullptr ? static_cast<std::int32_t>(Player->Id) : 0; }

// The position prices are read-only copies in their own colour. Only the current price editor
// takes typing, and PutOnStallClick copies its text across.
TJarvo_Editor *UtensilPrice(TJarvo_GrBasic *parent, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
    bool readOnly)
{
	TJarvo_Editor *e = MoneyEditor(parent, x, y, w, h, true, 8, "0");
	e->FontColor = readOnly ? 0xFFFF : 0xFFFFFF;
	e->SetAlignment(2);
	e->ReadOnly = readOnly;
	return e;
}

// The memo is a child of the panel, so its bounds are relative to the panel. The panel goes back
// through the reference, the memo as the result.
TJarvo_Memo *FramedMemo(TJarvo_GrBasic *parent, std::int32_t x, std::int32_t y, TJarvo_panel *&panel)
{
	panel = MoneyPicture(parent, "", x, y, 170, 100);
	auto *memo = new TJarvo_Memo(panel);
	memo->StyleText = "UtensilStallMemo";
	memo->SetBounds(5, 5, 170, 100);
	memo->FontColor = 0xFFFFFF;
	memo->ReadOnly = true;
	return memo;
}

// The image becomes a copy of what the bag shows in a slot; an empty slot empties it.
void CopyBagItem(TStallUtensil &image, int slot)
{
	const ItemWindowContext &c = ItemWindows();
	// Slot 0 is the normal way to ask for an empty image: ShowPosition(0, i) ends here. The same
	// branch covers a slot outside 1..50 and lists not yet set.
	if (slot < 1 || slot > 50 || c.Lists == nullptr || c.Items == nullptr || c.Lists->Bag(slot).ItemId == 0)
		return image.Empty();
	const TThing &thing = c.Lists->Bag(slot);
	const rItemRec &rec = c.Items->GetItemRecord(thing.ItemId);
	image.ItemId = thing.ItemId;
	image.Count = thing.Count;
	image.Hint = thing.GetName(c.Items);
	image.Damage = thing.Damage;
	image.AttrA = thing.AttrA;
	image.ForgeLevel = thing.ForgeLevel;
	image.ModelItemId = thing.ModelItemId;
	image.ContentItemId = thing.ContentItemId;
	// AttrB and AttrC are each stored twice, once in the stall's own fields and once in the
	// carried pair, so both copies have to be changed together.
	image.UseValue = static_cast<std::uint32_t>(thing.AttrB);
	image.ExtraWord = thing.AttrC;
	image.CarryA = thing.AttrB;
	image.CarryB = thing.AttrC;
	image.PicIndex = ItemIconOf(thing.ItemId);
	// The size follows the item's bag footprint, at least one cell each way, so a record with 0
	// cells still gives an image that can be clicked. Callers centre the image afterwards because
	// its size has just changed.
	image.Width = FootprintPixels(std::max<int>(1, rec.BagCellsAcross));
	image.Height = FootprintPixels(std::max<int>(1, rec.BagCellsDown));
}

// Clearing comes first, so an emptied image also wipes the text of the utensil that stood there
// before.
void ShowInMemo(TJarvo_Memo &memo, const TStallUtensil &image)
{
	memo.Clear(false);
	const TFItem *items = ItemWindows().Items;
	if (image.ItemId == 0 || items == nullptr) return;
	memo.AddLine(image.Hint);
	memo.AddLine(items->GetItemRecord(static_cast<std::uint16_t>(image.ItemId)).Description);
}

} // namespace

// Entry 1 of the slot's BusyMarks belongs to this stall. A slot out of range, or missing lists,
// reads as unmarked.
bool UtensilStallMark(int bagSlot)
{
	const TPlayerItems *lists = ItemWindows().Lists;
	return lists != nullptr && bagSlot >= 1 && bagSlot <= 50 && lists->SlotState(bagSlot).BusyMarks[1] != 0;
}

// Slots outside 1..50 are ignored, which lets ResetStall pass the 0 of an empty position without a
// check.
void SetUtensilStallMark(int bagSlot, bool on)
{
	TPlayerItems *lists = ItemWindows().Lists;
	if (lists != nullptr && bagSlot >= 1 && bagSlot <= 50) lists->SlotState(bagSlot).BusyMarks[1] = on ? 1 : 0;
}

TStallUtensil::TStallUtensil(TJarvo_GrBasic *AParent)
    : THobra_EquipImage(AParent)
{
	DragEnabled = 0;
}

// Selected is not touched here, so the code that frees a position clears the selection itself
// before showing slot 0.
void TStallUtensil::Empty()
{
	ItemId = 0;
	Count = 0;
	PicIndex = -1;
	Hint.clear();
	Damage = AttrA = ForgeLevel = 0;
	ModelItemId = ContentItemId = 0;
	UseValue = 0;
	ExtraWord = 0;
	CarryA = CarryB = 0;
	Width = Height = 0;
}

// Works from the current Width and Height, so it has to follow CopyBagItem. An image 64 wide
// centred on x = 109 gets Left 109 - 32 = 77.
void TStallUtensil::CentreOn(std::int32_t x, std::int32_t y)
{
	Left = x - Width / 2;
	Top = y - Height / 2;
}

void TStallUtensil::Draw()
{
	// The picture is chosen again on every draw: an item carrying a model item shows the model's
	// icon in place of the one CopyBagItem set.
	if (ItemId != 0 && ModelItemId != 0 && ItemId != kUtensilModelExempt) PicIndex = ItemIconOf(ModelItemId);
	// The highlight is filled before the base class draws, so the item's picture lies on top of
	// the tint.
	if (Selected && ItemId != 0) {
		const TPoint at = GetScreenPos();
		UiFillRectAlpha(MainSurface(), at.X, at.Y, Width, Height, 0x01C8FF, 80);
	}
	THobra_EquipImage::Draw();
}

TCirva_UtensilStallForm::TCirva_UtensilStallForm()
{
	ClassText = "TCirva_UtensilStallForm";
	Setup("Form_KeepUtensilStall", 15, 75, 781, 461);
	Visible = false;
	// The first child wins the hit test: each button before the grey face under it.
	OpenButton = MoneyButton(this, "btn_ok_2", 323, 388, 67, 25);
	OpenButton->OnMouseUp = [this] { OpenStallClick(); };
	StopButton = MoneyButton(this, "btn_stop_2", 404, 388, 67, 25);
	StopButton->OnMouseUp = [this] { StopStallClick(); };
	OpenGreyFace = MoneyPicture(this, "Btn_ok_gray", 323, 388, 67, 25);
	StopGreyFace = MoneyPicture(this, "btn_stop_gray", 404, 388, 67, 25);
	CloseButton = MoneyButton(this, "Btn_close_2", 485, 388, 67, 25);
	CloseButton->OnMouseUp = [this] { CloseClick(); };
	SmallCloseButton = MoneyButton(this, "btn_close_s_1", 758, 22, 17, 17);
	SmallCloseButton->OnMouseUp = [this] { CloseClick(); };
	NameEditor = MoneyEditor(this, 262, 12, 140, 20, false, 28, "Private Shop");
	NameEditor->FontColor = 0xFFFFFF;
	PutButton = MoneyButton(this, "btn_ConfirmSell", 109, 349, 88, 25);
	PutButton->OnMouseUp = [this] { PutOnStallClick(); };
	TakeOffButton = MoneyButton(this, "btn_CancelSell", 226, 358, 88, 25);
	TakeOffButton->OnMouseUp = [this] { TakeOffStallClick(); };
	PutGreyFace = MoneyPicture(this, "btn_ConfirmSell_Gray", 109, 349, 88, 25);
	TakeOffGreyFace = MoneyPicture(this, "btn_CancelSell_Gray", 226, 358, 88, 25);
	PrevButton = MoneyButton(this, "Btn_PrevThing", 39, 388, 67, 25);
	PrevButton->OnMouseUp = [this] { PrevUtensilClick(); };
	NextButton = MoneyButton(this, "Btn_NextThing", 111, 389, 67, 25);
	NextButton->OnMouseUp = [this] { NextUtensilClick(); };
	CurrentImage = new TStallUtensil(this);
	CurrentImage->ClassText = "SelectUitem";
	CurrentImage->Setup("", 35, 100, 32, 32);
	// Positions count from 1 and entry 0 of each array stays null, so loops over them must start
	// at 1. The tag carries the position number to PositionClick. The image bounds set here last
	// only until ShowPosition resizes and centres the image.
	for (int i = 1; i <= 3; ++i) {
		const auto p = static_cast<std::size_t>(i);
		auto *image = new TStallUtensil(this);
		image->ClassText = "StallUtenSil";
		image->Setup("", 235 + 182 * (i - 1), 117, 32, 32);
		image->Tag = i;
		image->OnMouseUpTag = [this](std::int32_t tag) { PositionClick(tag); };
		PositionImages[p] = image;
		PriceEditors[p] = UtensilPrice(this, 260 + 181 * (i - 1), 337, 70, 20, true);
		PositionMemos[p] = FramedMemo(this, 230 + 181 * (i - 1), 229, PositionPanels[p]);
	}
	CurrentPriceEditor = UtensilPrice(this, 30, 364, 66, 11, false);
	CurrentMemo = FramedMemo(this, 24, 229, CurrentPanel);
	// The first window built becomes the global one; the destructor clears the pointer only if it
	// still names this window.
	if (Cirva_UtensilStallForm == nullptr) Cirva_UtensilStallForm = this;
}

TCirva_UtensilStallForm::~TCirva_UtensilStallForm()
{
	if (Cirva_UtensilStallForm == this) Cirva_UtensilStallForm = nullptr;
}

// Positions are copied afresh from the bag at each showing, so an open stall comes back with its
// current contents, while the utensil on offer is dropped. A slot meant for OfferUtensil must
// therefore be passed after Show.
void TCirva_UtensilStallForm::Show()
{
	TJarvo_FixedForm::Show();
	CurrentSlot = 0;
	ShowCurrentUtensil();
	for (int i = 1; i <= 3; ++i)
		ShowPosition(PositionSlots[static_cast<std::size_t>(i)], i);
	// The default name stays when the player has no title and LoadStallName finds none that is
	// allowed.
	NameEditor->SetText("Private Shop");
	if (Player != nullptr && !Player->StallTitle.empty())
		NameEditor->SetText(Player->StallTitle);
	else
		LoadStallName();
	const StoreWindowHost *s = StoreHost();
	if (s->Player().InterServer) {
		UtensilNotice("Doesn't work on Interserver", 2000);
		Hide();
	}
}

void TCirva_UtensilStallForm::Hide() { TJarvo_FixedForm::Hide(); }

void TCirva_UtensilStallForm::OfferUtensil(int bagSlot)
{
	CurrentSlot = bagSlot;
	ShowCurrentUtensil();
}

void TCirva_UtensilStallForm::ShowCurrentUtensil()
{
	// The cast holds because the constructor creates CurrentImage as a TStallUtensil, though the
	// field has the base type.
	auto &image = static_cast<TStallUtensil &>(*CurrentImage);
	CopyBagItem(image, CurrentSlot);
	image.CentreOn(109, 135);
	ShowInMemo(*CurrentMemo, image);
}

void TCirva_UtensilStallForm::ShowPosition(int bagSlot, int position)
{
	if (position < 1 || position > 3) return;
	const auto p = static_cast<std::size_t>(position);
	CopyBagItem(*PositionImages[p], bagSlot);
	// Centres lie 181 apart: position 1 at x = 315, position 3 at 315 + 362 = 677.
	PositionImages[p]->CentreOn(315 + 181 * (position - 1), 136);
	ShowInMemo(*PositionMemos[p], *PositionImages[p]);
}

// Returns 0 when all three positions hold a slot, so 0 must be tested before it is used as an
// index.
int TCirva_UtensilStallForm::FirstFreePosition() const
{
	for (int i = 1; i <= 3; ++i)
		if (PositionSlots[static_cast<std::size_t>(i)] == 0) return i;
	return 0;
}

void TCirva_UtensilStallForm::NextUtensilClick()
{
	if (StallOpen) return UtensilNotice(kUtensilStallIsOpen, 2000);
	// Without the bag window the slot stays as it is and the utensil is only copied again from the
	// bag.
	if (Jarvo_EquipForm2 != nullptr) CurrentSlot = Jarvo_EquipForm2->NextLargeUsableSlot(CurrentSlot);
	ShowCurrentUtensil();
}

void TCirva_UtensilStallForm::PrevUtensilClick()
{
	if (StallOpen) return UtensilNotice(kUtensilStallIsOpen, 2000);
	if (Jarvo_EquipForm2 != nullptr) CurrentSlot = Jarvo_EquipForm2->PrevLargeUsableSlot(CurrentSlot);
	ShowCurrentUtensil();
}

void TCirva_UtensilStallForm::PutOnStallClick()
{
	const ItemWindowContext &c = ItemWindows();
	if (c.Lists == nullptr || c.Things == nullptr || CurrentSlot < 1 || CurrentSlot > 50
	    || c.Lists->Bag(CurrentSlot).ItemId == 0)
		return;
	if (StallOpen) return UtensilNotice(kUtensilStallIsOpen, 2000);
	if (StallCount >= 3) return UtensilNotice("Can't drop this much", 2000);
	// Text that does not parse is refused like a price of 0. The text itself is copied to the
	// position, and parsed again when the stall opens.
	const std::optional<std::int64_t> price = DecimalOf(CurrentPriceEditor->Text);
	if (!price || *price == 0) return UtensilNotice("Can't be 0", 2000);
	// A slot already on the stall is refused here, so one utensil cannot take two positions.
	if (UtensilStallMark(CurrentSlot)) return;
	if (c.Things->CheckSlotLock(CurrentSlot, true, 0) != 0) return;
	if (!c.Things->CanUseSlot(CurrentSlot)) return UtensilNotice("Locked, can't use item", 2000);
	const int p = FirstFreePosition();
	if (p == 0) return;
	++StallCount;
	// The slot is kept aside because CurrentSlot moves on below, while the position and the mark
	// need the slot just placed.
	const int put = CurrentSlot;
	PositionSlots[static_cast<std::size_t>(p)] = put;
	PriceEditors[static_cast<std::size_t>(p)]->SetText(CurrentPriceEditor->Text);
	SetUtensilStallMark(put, true);
	ShowPosition(put, p);
	// The current utensil moves on: the next one, else the previous one, else none.
	if (Jarvo_EquipForm2 != nullptr) {
		CurrentSlot = Jarvo_EquipForm2->NextLargeUsableSlot(put);
		if (CurrentSlot == put) CurrentSlot = Jarvo_EquipForm2->PrevLargeUsableSlot(put);
	}
	// Still equal to the placed slot means that neither search gave another one, or that there is
	// no bag window; 0 then empties the offer.
	if (CurrentSlot == put) CurrentSlot = 0;
	ShowCurrentUtensil();
}

// Clicking another position moves the selection, clicking the same one again drops it. From
// nothing selected, a click on 1 gives SelectedPosition 1 and LastToggled 1; a click on 2 selects
// 2, flips 1 back off and leaves both at 2; a second click on 2 returns both to 0.
void TCirva_UtensilStallForm::PositionClick(int tag)
{
	if (StallOpen) return UtensilNotice(kUtensilStallIsOpen, 2000);
	if (tag < 1 || tag > 3) return;
	TStallUtensil &image = *PositionImages[static_cast<std::size_t>(tag)];
	image.Selected = !image.Selected;
	SelectedPosition = image.Selected ? tag : 0;
	if (LastToggled == 0) {
		LastToggled = tag;
	} else if (LastToggled == tag) {
		LastToggled = 0;
	} else {
		TStallUtensil &last = *PositionImages[static_cast<std::size_t>(LastToggled)];
		last.Selected = !last.Selected;
		LastToggled = tag;
	}
}

void TCirva_UtensilStallForm::TakeOffStallClick()
{
	if (StallOpen) return UtensilNotice(kUtensilStallIsOpen, 2000);
	const int s = SelectedPosition;
	if (s < 1 || s > 3) return;
	const auto p = static_cast<std::size_t>(s);
	// The mark is released and the slot handed back to CurrentSlot before PositionSlots is zeroed,
	// since that entry is the only record of which bag slot stood here.
	SetUtensilStallMark(PositionSlots[p], false);
	PositionImages[p]->Selected = false;
	--StallCount;
	CurrentSlot = PositionSlots[p];
	PositionSlots[p] = 0;
	ShowCurrentUtensil();
	ShowPosition(0, s);
	SelectedPosition = 0;
}

// Returns true when the stall may not open. Checks run in order and the first that fails decides
// the notice, so place and player state come before name, prices and item count. A false result
// also guarantees that Player is set, which OpenStallClick relies on.
bool TCirva_UtensilStallForm::Refused()
{
	const StoreWindowHost *s = StoreHost();
	if (Player == nullptr) return true;
	const StorePlayer p = s->Player();
	const std::uint16_t map = Player->MapNo;
	if ((s->SceneFlags(map) & 2) != 0) return UtensilNotice("Can't use stall", 2000), true;
	if (map == 12064 || map == 100) return UtensilNotice("Can't sell here", 2000), true;
	if (StoreHost()->CastleRefusesStall()) return true;
	if (p.NoStall) return UtensilNotice("Can?t set stall here", 2000), true;
	const StallBlockers b = StallHosts()->Blockers();
	if (b.RemoteControl) return UtensilNotice("Can't perform during remote control", 2000), true;
	if (b.Fishing) return UtensilNotice("Fishing. Can't use", 2000), true;
	if (b.Busy) return UtensilNotice("Can't set stall now", 2000), true;
	if (b.Blocked) return UtensilNotice("Can't set a stall ", 2000), true;
	if (b.Refused) return UtensilNotice("Can't use stall", 2000), true;
	if (b.Riding) return UtensilNotice("Cant do while riding", 2000), true;
	if (b.VehicleOut) return UtensilNotice("Collect vehicle before set stall", 2000), true;
	if (Player->ItemStallOpen != 0 || Player->PetStallOpen != 0 || Player->UtensilStallOpen != 0)
		return UtensilNotice("Can't set two stalls at once", 2000), true;
	if (NameEditor->Text.empty()) return UtensilNotice("Enter a name", 1200), true;
	if (!UtensilNameAllowed(NameEditor->Text)) return UtensilNotice("Don't swear!", 2000), true;
	for (std::size_t i = 1; i <= 3; ++i) {
		// An empty or unreadable price counts as 0. TakeOffStallClick leaves the price text
		// standing, which is how an empty position can still have one.
		const std::int64_t price = DecimalOf(PriceEditors[i]->Text).value_or(0);
		if (PositionImages[i]->ItemId != 0 && price == 0) return UtensilNotice("Can't be 0", 2000), true;
		// A price left by a utensil taken off: cleared, and nothing opens this time.
		if (PositionImages[i]->ItemId == 0 && price != 0) return PriceEditors[i]->SetText("0"), true;
	}
	if (StallCount <= 0) return UtensilNotice("Sell at least 1 item", 2000), true;
	return false;
}

void TCirva_UtensilStallForm::OpenStallClick()
{
	if (Refused()) return;
	const ItemWindowContext &c = ItemWindows();
	// A deployed oversized utensil is handed to the vehicle board first, and 15/10 goes out only
	// if that is accepted. This has to come before 23/65.
	for (std::size_t i = 1; i <= 3; ++i) {
		const int slot = PositionSlots[i];
		const std::uint16_t id = static_cast<std::uint16_t>(PositionImages[i]->ItemId);
		if (id == 0 || c.Items == nullptr || c.Lists == nullptr || c.Host == nullptr || slot < 1 || slot > 50) continue;
		if (c.Items->IsOversized(id) && c.Lists->Bag(slot).Deployed == 1
		    && c.Host->HandTo(ItemHandOff::VehicleBoard, slot, id))
			c.Host->Send(15, 10, 0);
	}
	// Records are rebuilt from scratch at each opening and must be complete before 23/65 is sent.
	// Empty positions are left out, so with only positions 1 and 3 filled there are two records.
	// The price is narrowed to 32 bits, so the editor must keep it below 2,147,483,648.
	StallRecords.clear();
	for (std::size_t i = 1; i <= 3; ++i)
		if (PositionImages[i]->ItemId != 0)
			StallRecords.push_back({ static_cast<std::uint8_t>(PositionSlots[i]),
			    static_cast<std::int32_t>(DecimalOf(PriceEditors[i]->Text).value_or(0)) });
	if (c.Host != nullptr) c.Host->Send(23, 65, 0);
	// Set without waiting for the server; the confirmed state is Player->UtensilStallOpen, which
	// StopStallClick tests.
	StallOpen = true;
	Hide();
	CurrentPriceEditor->Visible = false;
	Player->StallTitle = NameEditor->Text;
	SaveStallName();
}

void TCirva_UtensilStallForm::StopStallClick()
{
	// Only a stall the server opened is stopped: an unconfirmed one stays until world entry.
	if (Player == nullptr || Player->UtensilStallOpen == 0) return;
	if (ItemWindowHost *h = ItemWindows().Host) h->Send(23, 66, 0);
	Hide();
	StallOpen = false;
	ResetStall();
	if (Player != nullptr) Player->StallTitle = NameEditor->Text;
}

void TCirva_UtensilStallForm::CloseClick()
{
	// Closing before the stall opens gives up the whole selection and frees the bag slots. With
	// the stall open the window is only hidden and the positions stay.
	if (!StallOpen) ResetStall();
	Hide();
}

void TCirva_UtensilStallForm::ResetStall()
{
	CurrentSlot = 0;
	StallCount = 0;
	ShowCurrentUtensil();
	SelectedPosition = 0;
	LastToggled = 0;
	Takings = 0;
	for (int i = 1; i <= 3; ++i) {
		const auto p = static_cast<std::size_t>(i);
		PositionImages[p]->Selected = false;
		// The mark goes first: once PositionSlots is 0 the bag slot can no longer be found and
		// would stay marked.
		SetUtensilStallMark(PositionSlots[p], false);
		PositionSlots[p] = 0;
		ShowPosition(0, i);
		PriceEditors[p]->SetText("0");
	}
	StallOpen = false;
	CurrentPriceEditor->SetText("0");
	CurrentPriceEditor->Visible = true;
}

// Reads the result at offset 2, item at 3, count at 5, gold at 6 and bag slot at 10. Results other
// than 1 and 2 leave the chat text empty.
void TCirva_UtensilStallForm::RevSold(net::BodyReader &body)
{
	const std::uint8_t result = body.U8(2);
	const std::uint16_t item = body.U16(3);
	const std::uint8_t count = body.U8(5);
	const std::int32_t gold = body.I32(6);
	const std::uint8_t slot = body.U8(10);
	const TFItem *items = ItemWindows().Items;
	std::string text;
	if (result == 1)
		text = "Sold" + (items != nullptr ? items->GetItemName(item) : std::string {}) + std::to_string(count) + "pcs ";
	else if (result == 2)
		text = "Sell Tembra Dorrin";
	StoreHost()->ChatLine(text, UtensilOwnerId(), 10);
	Takings += gold;
	for (int i = 1; i <= 3; ++i) {
		const auto p = static_cast<std::size_t>(i);
		// Both item and slot have to match, so two positions with the same kind of utensil are
		// told apart by their bag slot.
		if (PositionImages[p]->ItemId != item || PositionSlots[p] != slot) continue;
		PositionImages[p]->Selected = false;
		SetUtensilStallMark(PositionSlots[p], false);
		PositionSlots[p] = 0;
		ShowPosition(0, i);
		PriceEditors[p]->SetText("0");
	}
}

void TCirva_UtensilStallForm::LoadStallName()
{
	const std::string title = LoadStallTitle(UtensilOwnerId(), 3);
	if (!title.empty() && UtensilNameAllowed(title)) NameEditor->SetText(title);
}

// A name that is not allowed is never written; the stored file is mended instead. The 3 must match
// the one in LoadStallName, or the title is not found again.
void TCirva_UtensilStallForm::SaveStallName()
{
	if (UtensilNameAllowed(NameEditor->Text))
		SaveStallTitle(UtensilOwnerId(), 3, NameEditor->Text);
	else
		MendStallNameFile(UtensilOwnerId());
}

void TCirva_UtensilStallForm::Draw()
{
	if (!Visible) return;
	// Set before the children are drawn, so the take-off button and its grey face swap in the same
	// frame as the selection.
	TakeOffButton->Visible = SelectedPosition != 0;
	TakeOffGreyFace->Visible = SelectedPosition == 0;
	TJarvo_GrBasic::Draw();
	OpenButton->Visible = !StallOpen;
	StopButton->Visible = StallOpen;
	PutGreyFace->Visible = StallOpen;
	PutButton->Visible = !StallOpen;
	const TPoint at = GetScreenPos();
	UiTextBox(at.X + 656, at.Y + 365, 0, 0xFFFFFF, 0, 110, 15, std::to_string(Takings));
}

} // namespace orvel
