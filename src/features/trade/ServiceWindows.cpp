// The small service windows nothing opens yet.
#include "features/trade/ServiceWindows.h"

#include <algorithm>
#include <string>
#include <vector>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "data/TFItem.h"
#include "features/sceneevents/Doska_EventManage.h"
#include "features/trade/MoneyCommon.h"
#include "features/trade/MoneyHost.h"
#include "items/Kestu_ThingLists.h"
#include "items/windows/ItemWindowHost.h"
#include "items/windows/StoreWindows.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Scroll.h"
#include "ui/UiServices.h"

namespace orvel {

// Builds and runs a set of hidden popup windows that turn clicks and typed quantities into request
// fields on the window objects. Typed text goes through QuantityOf, which yields 0 for anything
// unusable, and the step buttons write their result back into the same text box. The windows reach
// each other through these global pointers: the sale quantity window takes its limit and slot from
// ThingSaleForm, and the recipient window reads and sets the quantity in InterForm. A pointer may
// be null, so users test it before following it. Each constructor registers its window last, when
// the child controls already exist.
TInterForm *InterForm = nullptr;
TThingSaleForm *ThingSaleForm = nullptr;
TThingSaleQForm *ThingSaleQForm = nullptr;
TThingBuyQForm *ThingBuyQForm = nullptr;
TDoska_SendLoverForm *Doska_SendLoverForm = nullptr;
TDoska_AttrRegressForm *Doska_AttrRegressForm = nullptr;

namespace {

// The fill packs three bytes, lowest first: 1, 1 and 193, which gives 0xC10101.
constexpr TColor kServiceWhite = 0xFFFFFF, kChosenFill = 1 + 256 * 1 + 65536 * 193;

void ServiceNotice(std::string_view text, int ms)
{
	Money()->Notice(text, ms);
}

// Centres by halving the space left over: on a 1024 by 768 screen a 452 by 250 window lands at
// 286, 259. Visible is cleared after Setup, so the window starts hidden whatever Setup leaves
// there.
void CentreService(TJarvo_FixedForm &w, std::string_view pic, std::int32_t width, std::int32_t height)
{
	w.Setup(pic, (ScreenWidth - width) / 2, (ScreenHeight - height) / 2, width, height);
	w.Visible = false;
}

// The box starts at "1", the same text the windows put back when they hide, so a fresh and a
// reopened window look alike.
TJarvo_Editor *QuantityField(TJarvo_GrBasic *parent, std::int32_t x, std::int32_t y, std::int32_t length)
{
	TJarvo_Editor *e = MoneyEditor(parent, x, y, 68, 16, true, length, "1");
	e->SetAlignment(2);
	return e;
}

// Up: from 0 (or an unreadable text) the box first shows "0"; the result is capped.
void StepUp(TJarvo_Editor &e, std::int32_t q, std::int32_t limit)
{
	if (q == 0) e.SetText("0");
	// At the cap the value stays put: 1250 with a limit of 1250 gives min(1251, 1250) = 1250. With
	// a limit of 0 the box stays at "0". A text above the limit was already read as 0, so stepping
	// up from it gives 1.
	e.SetText(std::to_string(std::min(q + 1, limit)));
}

// Stops at 0 and never goes negative: 1 becomes 0, and 0 or an unreadable text becomes "0".
void StepDown(TJarvo_Editor &e, std::int32_t q)
{
	if (q == 0) return e.SetText("0");
	e.SetText(std::to_string(std::max(0, q - 1)));
}

TJarvo_ScrollButton *ServiceBar(TJarvo_GrBasic *parent, std::int32_t left, std::int32_t top, std::int32_t height)
{
	auto *bar = new TJarvo_ScrollButton(parent);
	bar->Setup("rail_H3", left, top, 20, height, true, 0, 0, 20, height);
	bar->SetThumbPicture("bar_H3", 0, 0, 20, 16);
	bar->SetCapSizes(16, 20);
	return bar;
}

} // namespace

// The current event's step number and the current NPC's accepted item kinds: the scene's
// event files as the event manager converts them carry neither, so no step matches and
// every kind sells.
int CurrentEventStep() { return 0; }
std::vector<std::uint8_t> NpcAcceptedKinds() { return {}; }

// The result is never clamped: with a limit of 1250, "1250" gives 1250 but "1251" gives 0. Signs,
// spaces and letters also give 0, while leading zeros pass, so "007" is 7. Callers therefore treat
// 0 as "no valid quantity", and a limit of 0 rejects every text.
std::int32_t QuantityOf(std::string_view text, std::int32_t limit)
{
	// Nine digits reach at most 999,999,999, so the value can't overflow and the final cast to 32
	// bits is exact.
	if (text.empty() || text.size() > 9) return 0;
	std::int64_t value = 0;
	for (char ch : text) {
		if (ch < '0' || ch > '9') return 0;
		value = value * 10 + (ch - '0');
	}
	return value >= 1 && value <= limit ? static_cast<std::int32_t>(value) : 0;
}

// ---- The NPC interaction window.

TInterForm::TInterForm()
{
	ClassText = "TInterForm";
	CentreService(*this, "form_BuyQ_Npc", 452, 250);
	for (int n = 0; n <= 9; ++n) {
		auto *b = new TJarvo_Button(this);
		// Two rows of five: button 7 goes to x = 10 + 70 * 2 = 150 in the lower row, y = 170.
		b->Setup("btn_module_1", 10 + 70 * (n % 5), n < 5 ? 130 : 170, 70, 25, true, 0, 0, 70, 25);
		b->SetCaption("B" + std::to_string(n));
		b->SetFontColor(kServiceWhite);
		b->Visible = false;
		// The number is captured by value, because the loop variable is gone by the time the
		// button is clicked.
		b->OnMouseUp = [this, n] { AnswerClick(n); };
		AnswerButtons[static_cast<std::size_t>(n)] = b;
	}
	// Height is read back from the window, so CentreService has to run first; 250 - 44 puts the
	// button at y = 206, level with the buy button.
	CloseButton = MoneyButton(this, "Btn_Close_1", 353, Height - 44, 70, 25);
	CloseButton->SetHint("[ESC]");
	CloseButton->Visible = false;
	CloseButton->OnMouseUp = [this] { CloseClick(); };
	CloseSmallButton = MoneyButton(this, "Btn_Close_s_1", 429, 5, 17, 17);
	CloseSmallButton->OnMouseUp = [this] { CloseClick(); };
	ItemList = new TDoska_BiImgList(this);
	ItemList->SetBounds(20, 20, 400, 180);
	ItemList->FontColor = kServiceWhite;
	ItemList->Outline = true;
	ItemList->SetCellOptions(0, 0, 50);
	ItemList->SecondOffset = 118;
	ItemList->SecondWidthAdjust = -70;
	// The row colours stay the list's own: yellow chosen, RGB(255, 50, 46) under the pointer.
	ItemList->OnSelect = [this](std::int32_t row) { ListClick(row); };
	ScrollBar = ServiceBar(this, 420, 20, 210);
	ItemList->SetScrollBar(ScrollBar);
	QuantityEditor = QuantityField(this, 72, 210, 4);
	BuyButton = MoneyButton(this, "btn_Buy", 151, 206, 34, 25);
	BuyButton->SetHint("Buy");
	BuyButton->OnMouseUp = [this] { BuyClick(); };
	QuantityUp = MoneyButton(this, "arrow_up1", 55, 207, 9, 10);
	QuantityUp->OnMouseUp = [this] { QuantityUpClick(); };
	QuantityDown = MoneyButton(this, "arrow_dw1", 55, 220, 9, 10);
	QuantityDown->OnMouseUp = [this] { QuantityDownClick(); };
	TitleIcon = UiPicIndex("icon_System");
	// The first window made keeps the pointer; a second one works but isn't reachable through it.
	if (InterForm == nullptr) InterForm = this;
}

TInterForm::~TInterForm()
{
	// Destroying a window that never held the pointer leaves the registered one in place.
	if (InterForm == this) InterForm = nullptr;
}

void TInterForm::AnswerClick(int n)
{
	// Buttons 0 to 9 answer with codes 20 to 29. The window hides even when there is no event
	// manager to take the answer.
	if (EventManage != nullptr) EventManage->AnswerWith(static_cast<std::uint8_t>(20 + n));
	Hide();
}

// Ends the whole conversation, not just this window: the event is answered as closed, and the
// recipient and buy quantity windows go with it. The buy request is zeroed here because that
// window's own Hide resets only its text.
void TInterForm::CloseClick()
{
	if (EventManage != nullptr) EventManage->AnswerClose();
	Hide();
	if (Doska_SendLoverForm != nullptr) Doska_SendLoverForm->Hide();
	if (ThingBuyQForm != nullptr && ThingBuyQForm->Visible) {
		ThingBuyQForm->Hide();
		ThingBuyQForm->RequestSlot = 0;
		ThingBuyQForm->RequestQuantity = 0;
	}
	BuyQuantity = 0;
	ItemList->ClearSelection();
	// Mode 0 disarms the window: BuyClick, ListClick and the recipient window's OkClick all return
	// at once while it is 0.
	ListMode = 0;
}

// Every way of closing ends here, so the NPCs are restored and the quantity is back at "1" after
// an answer as well as after a close.
void TInterForm::Hide()
{
	TJarvo_FixedForm::Hide();
	if (EventManage != nullptr) EventManage->RestoreTurnedNpcs();
	ResetQuantity();
}

// The purchase would go out as the NPC store's last cart: only the quantity is noted.
void TInterForm::BuyClick()
{
	if (ListMode == 0) return;
	// On this map and step the purchase is a gift: the recipient window opens and BuyQuantity is
	// left for its OkClick to fill in.
	if (Player != nullptr && Player->MapNo == 12911 && CurrentEventStep() == 6) {
		if (Doska_SendLoverForm != nullptr) Doska_SendLoverForm->Show();
		return;
	}
	// An unreadable or too large text stores 0. The limit of 1250 fits the 16-bit field.
	BuyQuantity = static_cast<std::uint16_t>(ReadQuantity());
}

void TInterForm::ListClick(std::int32_t)
{
	// Choosing a row presets one piece, whichever row it is; the two map and step pairs below
	// leave BuyQuantity as it was.
	if (ListMode == 0 || Player == nullptr) return;
	const int step = CurrentEventStep();
	if ((Player->MapNo == 12001 && step == 22) || (Player->MapNo == 12061 && step == 5)) return;
	BuyQuantity = 1;
}

std::int32_t TInterForm::ReadQuantity() const { return QuantityOf(QuantityEditor->Text, kMaxQuantity); }
void TInterForm::ResetQuantity() { QuantityEditor->SetText("1"); }
void TInterForm::QuantityUpClick() { StepUp(*QuantityEditor, ReadQuantity(), kMaxQuantity); }
void TInterForm::QuantityDownClick() { StepDown(*QuantityEditor, ReadQuantity()); }

void TInterForm::SetFontColor(TColor Color)
{
	// The base call comes first because the list is then given the window's own FontColor. Colour
	// 0 also switches the outline off.
	TJarvo_FixedForm::SetFontColor(Color);
	ItemList->SetFontColor(FontColor);
	ItemList->Outline = FontColor != 0;
}

// ---- The item sale window.

void TLorvi_ItemImage::DblClick()
{
	THobra_EquipImage::DblClick();
	TThingSaleForm *sale = ThingSaleForm;
	const TPlayerItems *lists = ItemWindows().Lists;
	if (sale == nullptr || lists == nullptr || sale->SelectedSlot == 0 || sale->SelectedSlot > 50) return;
	if (lists->Bag(sale->SelectedSlot).ItemId == 0) return;
	// One piece noted; the sale itself would carry the sell-to-NPC window's old slots.
	sale->RequestQuantity = 1;
	sale->RequestSlot = sale->SelectedSlot;
}

TThingSaleForm::TThingSaleForm()
{
	ClassText = "TThingSaleForm";
	CentreService(*this, "Form_SaleQ_Item", 300, 300);
	// Icon 0 is a hidden filler, so that an icon's index equals its bag slot number. Slots 1 to 25
	// form a 5 by 5 grid: slot 7 sits in the second column and second row, at 61 + 36 = 97 and 67
	// + 36 = 103.
	for (int n = 0; n <= 25; ++n) {
		auto *icon = new TLorvi_ItemImage(this);
		icon->ClassText = "ItemImage";
		icon->Tag = n;
		icon->DragEnabled = 0;
		if (n == 0) icon->Visible = false;
		else icon->Setup("1100", 61 + ((n - 1) % 5) * 36, 67 + ((n - 1) / 5) * 36, 32, 32, true, 0, 0, 32, 32);
		// The tag passed back is the slot number set above, so one handler serves all the icons.
		icon->OnMouseDownTag = [this](std::int32_t tag) { SelectIcon(tag); };
		SaleIcons[static_cast<std::size_t>(n)] = icon;
	}
	QuantityEditor = QuantityField(this, 75, 262, 2);
	SaleButton = MoneyButton(this, "btn_Sale", 154, 258, 34, 25);
	SaleButton->OnMouseUp = [this] { SaleClick(); };
	QuantityUp = MoneyButton(this, "arrow_up1", 58, 259, 9, 10);
	QuantityUp->OnMouseUp = [this] { QuantityUpClick(); };
	QuantityDown = MoneyButton(this, "arrow_dw1", 58, 272, 9, 10);
	QuantityDown->OnMouseUp = [this] { QuantityDownClick(); };
	CloseButton = MoneyButton(this, "Btn_Close_1", 206, Height - 42, 70, 25);
	CloseButton->SetHint("[ESC]");
	CloseButton->OnMouseUp = [this] { CloseClick(); };
	CloseSmallButton = MoneyButton(this, "Btn_Close_s_1", 277, 5, 17, 17);
	CloseSmallButton->OnMouseUp = [this] { CloseClick(); };
	if (ThingSaleForm == nullptr) ThingSaleForm = this;
}

TThingSaleForm::~TThingSaleForm()
{
	if (ThingSaleForm == this) ThingSaleForm = nullptr;
}

// Read from the bag at each call, so the limit follows the stack as it shrinks or grows. A limit
// of 0 makes ReadQuantity return 0 for any text.
std::int32_t TThingSaleForm::Limit() const
{
	const TPlayerItems *lists = ItemWindows().Lists;
	if (lists == nullptr || SelectedSlot == 0 || SelectedSlot > 25) return 0;
	return lists->Bag(SelectedSlot).Count;
}

std::int32_t TThingSaleForm::ReadQuantity() const { return QuantityOf(QuantityEditor->Text, Limit()); }

void TThingSaleForm::SelectIcon(int n)
{
	const TPlayerItems *lists = ItemWindows().Lists;
	if (lists == nullptr || n < 1 || n > 25 || lists->Bag(n).ItemId == 0) return;
	SelectedSlot = static_cast<std::uint8_t>(n);
	// Offers the whole stack by default; a click on an empty slot returns earlier and keeps the
	// previous choice and text.
	QuantityEditor->SetText(std::to_string(lists->Bag(n).Count));
}

// Rebuilds the icons from the bag. An item must be known to the item table to be shown, and if the
// NPC lists accepted kinds, its class must be among them and flag bit 16 must be clear.
void TThingSaleForm::RefreshIcons()
{
	const ItemWindowContext &c = ItemWindows();
	if (c.Lists == nullptr || c.Items == nullptr) return;
	const std::vector<std::uint8_t> kinds = NpcAcceptedKinds();
	for (int n = 1; n <= 25; ++n) {
		const TThing &t = c.Lists->Bag(n);
		TLorvi_ItemImage &icon = *SaleIcons[static_cast<std::size_t>(n)];
		bool sellable = t.ItemId != 0 && c.Items->IndexOfId(t.ItemId) != 0;
		if (sellable && !kinds.empty()) {
			const rItemRec &rec = c.Items->GetItemRecord(t.ItemId);
			sellable = std::find(kinds.begin(), kinds.end(), rec.Class) != kinds.end()
			    && (static_cast<std::uint8_t>(rec.Flags) & 16) == 0;
		}
		icon.PicIndex = sellable ? t.PicIndex : -1;
		icon.SlotNo = sellable ? static_cast<std::uint8_t>(n) : 0;
		icon.Count = sellable ? t.Count : 0;
		icon.ItemId = sellable ? t.ItemId : 0;
		// A hidden icon also loses its hint and its selection, so an item that leaves the bag
		// can't stay chosen. Unknown items end up here too, with picture -1, which keeps them away
		// from the record lookup in the other branch.
		if (t.ItemId == 0 || icon.PicIndex < 0) {
			icon.Hint.clear();
			icon.HasHint = false;
			if (SelectedSlot == n) SelectedSlot = 0;
		} else {
			icon.Hint = t.GetName(c.Items) + " " + std::to_string(c.Items->GetItemRecord(t.ItemId).SalePrice) + "Gold";
			icon.HasHint = true;
		}
	}
}

// The sale would go out with the sell-to-NPC window's old slots: only the request is noted.
void TThingSaleForm::SaleClick()
{
	const TPlayerItems *lists = ItemWindows().Lists;
	if (SelectedSlot == 0 || lists == nullptr || lists->Bag(SelectedSlot).ItemId == 0) return;
	// With a stack of 7, "7" is noted as 7 but "8" reads as 0. In that case RequestQuantity
	// becomes 0 and RequestSlot keeps its earlier value.
	RequestQuantity = static_cast<std::uint16_t>(ReadQuantity());
	if (RequestQuantity > 0) RequestSlot = SelectedSlot;
}

// Hide clears only the selection and the text, so the noted request is dropped here, and the event
// hold is released here as well. A bare Hide does neither.
void TThingSaleForm::CloseClick()
{
	Hide();
	RequestSlot = 0;
	RequestQuantity = 0;
	Money()->ReleaseEventHold();
}

// The floor of 0 matters if a count is ever negative: without it the cap would put a negative
// number in the box.
void TThingSaleForm::QuantityUpClick() { StepUp(*QuantityEditor, ReadQuantity(), std::max(Limit(), 0)); }
void TThingSaleForm::QuantityDownClick() { StepDown(*QuantityEditor, ReadQuantity()); }

void TThingSaleForm::Hide()
{
	TJarvo_FixedForm::Hide();
	QuantityEditor->SetText("1");
	// With no slot chosen, Limit is 0 and SaleClick does nothing until an icon is picked again.
	SelectedSlot = 0;
}

void TThingSaleForm::Paint(TJarvo_HInputDevice &Input)
{
	// The icons are refreshed before the base class paints, so bag changes show in the same pass.
	// A hidden window skips the work.
	if (Visible) RefreshIcons();
	TJarvo_FixedForm::Paint(Input);
}

void TThingSaleForm::Draw()
{
	// The base draws first so that the translucent fill lies over the chosen icon. The range check
	// comes before the array access, and slot 0 means nothing is chosen.
	TJarvo_FixedForm::Draw();
	if (SelectedSlot < 1 || SelectedSlot > 25) return;
	const TPoint at = SaleIcons[SelectedSlot]->GetScreenPos();
	UiFillRectAlpha(MainSurface(), at.X, at.Y, 32, 32, kChosenFill, 60);
}

void TThingSaleForm::SetFontColor(TColor Color)
{
	TJarvo_FixedForm::SetFontColor(Color);
	for (int n = 1; n <= 25; ++n)
		SaleIcons[static_cast<std::size_t>(n)]->SetFontColor(Color);
}

// ---- The quantity windows.

TThingQuantityForm::TThingQuantityForm(bool buy)
    : Buy(buy)
{
	CentreService(*this, "form_BuyQuant_Npc", 200, 75);
	// Four digits are needed for the buying limit of 1250; a sale takes two.
	QuantityEditor = QuantityField(this, 70, 30, buy ? 4 : 2);
	ActionButton = MoneyButton(this, buy ? "btn_Buy" : "btn_Sale", 149, 26, 34, 25);
	ActionButton->OnMouseUp = [this] { ActionClick(); };
	QuantityUp = MoneyButton(this, "arrow_up1", 53, 27, 9, 10);
	QuantityUp->OnMouseUp = [this] { QuantityUpClick(); };
	QuantityDown = MoneyButton(this, "arrow_dw1", 53, 40, 9, 10);
	QuantityDown->OnMouseUp = [this] { QuantityDownClick(); };
}

// Clears either pointer on behalf of both derived classes, which is why they declare no
// destructors of their own.
TThingQuantityForm::~TThingQuantityForm()
{
	if (ThingSaleQForm == this) ThingSaleQForm = nullptr;
	if (ThingBuyQForm == this) ThingBuyQForm = nullptr;
}

std::string TThingQuantityForm::QuantityEditorText() const { return QuantityEditor->Text; }

// Selling borrows the limit of the sale window's chosen slot, so without that window, or with no
// slot chosen there, every quantity reads as 0.
std::int32_t TThingQuantityForm::Limit() const
{
	if (Buy) return TInterForm::kMaxQuantity;
	return ThingSaleForm != nullptr ? ThingSaleForm->Limit() : 0;
}

// The request is noted; the body it would go with is another window's last one.
void TThingQuantityForm::ActionClick()
{
	RequestQuantity = static_cast<std::uint16_t>(ReadQuantity());
	// Only a sale has a slot to copy; when buying, RequestSlot is left alone.
	if (RequestQuantity > 0 && !Buy && ThingSaleForm != nullptr) RequestSlot = ThingSaleForm->SelectedSlot;
}

void TThingQuantityForm::QuantityUpClick() { StepUp(*QuantityEditor, ReadQuantity(), std::max(Limit(), 0)); }
void TThingQuantityForm::QuantityDownClick() { StepDown(*QuantityEditor, ReadQuantity()); }

// Resets the text only. The noted request survives, so that it can still be read after the window
// closes.
void TThingQuantityForm::Hide()
{
	TJarvo_FixedForm::Hide();
	QuantityEditor->SetText("1");
}

TThingSaleQForm::TThingSaleQForm()
    : TThingQuantityForm(false)
{
	ClassText = "TThingSaleQForm";
	if (ThingSaleQForm == nullptr) ThingSaleQForm = this;
}

TThingBuyQForm::TThingBuyQForm()
    : TThingQuantityForm(true)
{
	ClassText = "TThingBuyQForm";
	if (ThingBuyQForm == nullptr) ThingBuyQForm = this;
}

// ---- The gift recipient window.

TDoska_SendLoverForm::TDoska_SendLoverForm()
{
	ClassText = "TDoska_SendLoverForm";
	Setup("form_module", (ScreenWidth - 240) / 2, (ScreenHeight - 130) / 2, 240, 130, true, 0, 0, 200, 180);
	SetBorder(64, 38, 44, 14);
	PixelHitTest = false; // hit by the frame's rectangle
	Visible = false;
	NameIcon = UiPicIndex("icon_LoverName");
	NameEdit = MoneyEditor(this, 60, 60, 120, 22, false, 14, "");
	NameEdit->Setup("editorBG", 60, 60, 120, 22);
	NameEdit->FontColor = kServiceWhite;
	CloseSmallButton = MoneyButton(this, "Btn_Close_s_1", 216, 5, 17, 17);
	CloseSmallButton->OnMouseUp = [this] { CloseClick(); };
	// The two buttons sit 45 to either side of the centred position 85, at x = 40 and x = 130,
	// which leaves a gap of 20 between them.
	OkButton = MoneyButton(this, "btn_ok_1", (240 - 70) / 2 - 45, 130 - 25 - 12, 70, 25);
	OkButton->OnMouseUp = [this] { OkClick(); };
	CancelButton = MoneyButton(this, "btn_cancel", (240 - 70) / 2 + 45, 130 - 25 - 12, 70, 25);
	CancelButton->SetHint("[ESC]");
	CancelButton->OnMouseUp = [this] { CloseClick(); };
	if (Doska_SendLoverForm == nullptr) Doska_SendLoverForm = this;
}

TDoska_SendLoverForm::~TDoska_SendLoverForm()
{
	if (Doska_SendLoverForm == this) Doska_SendLoverForm = nullptr;
}

// The recipient is found and noted; 25/31 and the purchase after it would name another
// window's old cart, so neither goes out.
void TDoska_SendLoverForm::OkClick()
{
	if (InterForm == nullptr || InterForm->ListMode == 0) return;
	// Cleared before any lookup, so a failed one can't leave the previous recipient in place.
	TargetId = 0;
	const BoardHost *h = Board();
	if (h == nullptr) return;
	// The player's own name skips the lookup and takes the own id directly.
	if (NameEdit->Text != h->OwnName()) {
		std::int32_t id = 0;
		if (!h->WorldId(NameEdit->Text, id)) return ServiceNotice("Player is off", 2000);
		TargetId = id;
	} else {
		TargetId = h->OwnId();
	}
	InterForm->BuyQuantity = static_cast<std::uint16_t>(InterForm->ReadQuantity());
	// A quantity of 0 keeps this window open, with the recipient already noted, so the player can
	// correct the number in the NPC window and confirm again.
	if (InterForm->BuyQuantity != 0) Hide();
}

void TDoska_SendLoverForm::Draw()
{
	TJarvo_Form::Draw();
	// A negative index means there is no picture to draw.
	if (NameIcon >= 0) UiDrawPic(NameIcon, Left + 30, Top + 40);
}

// ---- The attribute regress window.

TDoska_AttrRegressForm::TDoska_AttrRegressForm()
{
	ClassText = "TDoska_AttrRegressForm";
	Setup("form_module", (ScreenWidth - 209) / 2, (ScreenHeight - 310) / 2, 209, 310, true, 0, 0, 200, 180);
	SetBorder(64, 38, 44, 14);
	PixelHitTest = false; // hit by the frame's rectangle
	Visible = false;
	TitleIcon = UiPicIndex("icon_Ability");
	SkillList = new TDoska_BiImgList(this);
	SkillList->SetBounds(18, 91, 180, 162);
	SkillList->FontColor = 0xC0C0C0;
	SkillList->Outline = true;
	SkillList->SetCellOptions(0, 0, 50);
	SkillList->RowHeight = 36;
	// Rows are 36 high in a list of 162, so four full rows and half of a fifth fit.
	SkillList->SetLineHeight(36);
	SkillList->TextIndent = 25;
	SkillList->TextAlign = 3;
	SkillList->SecondOffset = 25;
	SkillList->SecondAlign = 3;
	SkillList->OnDblClick = [this](std::int32_t i) { SkillDblClick(i); };
	SkillScrollBar = ServiceBar(this, 18 + 180, 91, 162);
	SkillList->SetScrollBar(SkillScrollBar);
	CloseSmallButton = MoneyButton(this, "Btn_Close_s_1", 186, 5, 17, 17);
	CloseSmallButton->OnMouseUp = [this] { CloseClick(); };
	CloseButton = MoneyButton(this, "Btn_Close_1", (209 - 70) / 2, 310 - 25 - 12, 70, 25);
	CloseButton->SetHint("[ESC]");
	CloseButton->OnMouseUp = [this] { CloseClick(); };
	if (Doska_AttrRegressForm == nullptr) Doska_AttrRegressForm = this;
}

TDoska_AttrRegressForm::~TDoska_AttrRegressForm()
{
	if (Doska_AttrRegressForm == this) Doska_AttrRegressForm = nullptr;
}

// Each opening starts from an empty list with no skill chosen; anything that fills the list has to
// run after Show.
void TDoska_AttrRegressForm::Show()
{
	TJarvo_Form::Show();
	ResetList();
}

void TDoska_AttrRegressForm::Hide()
{
	TJarvo_Form::Hide();
	// Only the pending mark is dropped on hiding; the chosen skill and info text last until the
	// next Show resets them.
	Pending = 0;
}

void TDoska_AttrRegressForm::ResetList()
{
	ChosenSkill = 0;
	InfoText.clear();
	SkillScrollBar->SetPosition(0);
	SkillList->Clear();
	SkillList->SecondTexts.clear();
}

void TDoska_AttrRegressForm::SetFontColor(TColor Color)
{
	TJarvo_Form::SetFontColor(Color);
	SkillList->Outline = FontColor != 0;
	// Colour 0 serves as the dimmed state: the list turns to the darker grey and loses its
	// outline.
	SkillList->FontColor = FontColor != 0 ? 0xC0C0C0 : 0x808080;
}

void TDoska_AttrRegressForm::Draw()
{
	TJarvo_Form::Draw();
	if (TitleIcon >= 0) UiDrawPic(TitleIcon, Left + 10, Top + 7);
	// The text style follows the same test as the list's outline, so colour 0 changes both
	// together.
	const std::int32_t style = FontColor != 0 ? 2 : 0;
	UiTextBox(Left + 14, Top + 130, style, FontColor, 0, 210, 16, InfoText);
	UiTextBox(Left + 13, Top + 40, style, FontColor, 0, 185, 16, "Select skill and double-click to recover");
}

} // namespace orvel
