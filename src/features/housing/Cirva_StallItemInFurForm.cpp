// The sale price prompt: the price editor, its arrows and what OK does in each mode.
#include "features/housing/Cirva_StallItemInFurForm.h"

#include "base/ByteWriter.h"
#include "data/TFItem.h"
#include "features/housing/HousingHost.h"
#include "features/housing/Morla_StallCaseForm.h"
#include "items/Kestu_ThingLists.h"
#include "items/Kestu_ThingManage.h"
#include "items/Kestu_UtensilManage.h"
#include "ui/UiServices.h"

namespace orvel {

// The prompt gathers a unit price and, on OK, hands it on according to Mode: as a 62/21 or 62/24
// request built from the public fields, or to Morla_StallCaseForm. Show puts Mode and SubMode back
// to 0, so a caller that wants another mode has to set it after Show. The arrows and the keyboard
// both work on the editor's text, which is the only place the price is kept, and OkClick reads it
// from there. A refused price or stack leaves the prompt open.
TCirva_StallItemInFurForm *Cirva_StallItemInFurForm = nullptr;

namespace {

// The largest number that fits the editor's eight characters; it also fits the 32-bit price cast
// in OkClick.
constexpr std::int64_t kHighestPrice = 99999999;

} // namespace

TCirva_StallItemInFurForm::TCirva_StallItemInFurForm()
{
	ClassText = "TCirva_StallItemInFurForm";
	Setup("Form_setPrice_1", (ScreenWidth - 209) / 2, (ScreenHeight - 87) / 2, 209, 87);
	PixelHitTest = false;
	Visible = false;
	Close = HousingButton(this, "Btn_Close_2", 109, 56, 67, 25);
	Close->OnMouseUp = [this] { Hide(); };
	OK = HousingButton(this, "Btn_OK_2", 34, 56, 67, 25);
	OK->OnMouseUp = [this] { OkClick(); };
	Price = new TJarvo_Editor(this);
	Price->Setup("", 65, 34, 75, 15);
	Price->FontColor = 0xFFFFFF;
	Price->SetAlignment(2);
	Price->CharFilter = 1;
	Price->PixelHitTest = false;
	Price->SetMaxLength(8);
	Price->PasteAllowed = false;
	Price->SetText("0");
	ArrowRight = HousingButton(this, "Btn_ArrowR_1", 156, 28, 17, 27);
	ArrowRight->OnMouseUp = [this] { ArrowRightClick(); };
	ArrowLeft = HousingButton(this, "Btn_ArrowL_1", 38, 28, 17, 27);
	ArrowLeft->OnMouseUp = [this] { ArrowLeftClick(); };
}

TCirva_StallItemInFurForm::~TCirva_StallItemInFurForm()
{
	if (Cirva_StallItemInFurForm == this) Cirva_StallItemInFurForm = nullptr;
}

void TCirva_StallItemInFurForm::Show()
{
	TJarvo_FixedForm::Show();
	Price->SetText("0");
	Mode = 0;
	SubMode = 0;
}

void TCirva_StallItemInFurForm::Draw()
{
	TJarvo_FixedForm::Draw();
	if (!OnOrdinaryHouseFloor(HousingWindows())) {
		// Leaving the ordinary house floor closes the prompt at the next draw, before the price is
		// looked at.
		Visible = false;
		return;
	}
	// The left arrow may go below 0; the editor never shows it.
	if (!Price->Text.empty() && EditorNumber(Price->Text) < 0) Price->SetText("0");
}

void TCirva_StallItemInFurForm::ArrowLeftClick()
{
	if (Price->Text.empty()) return;
	Price->SetText(std::to_string(EditorNumber(Price->Text) - 1));
}

void TCirva_StallItemInFurForm::ArrowRightClick()
{
	if (Price->Text.empty()) return;
	const std::int64_t p = EditorNumber(Price->Text);
	// At 99999999 the arrow does nothing, since one more would need a ninth digit.
	if (p != kHighestPrice) Price->SetText(std::to_string(p + 1));
}

bool TCirva_StallItemInFurForm::StackMayGoOnSale()
{
	HousingContext &c = HousingWindows();
	if (c.Bag == nullptr || c.Things == nullptr || InvSlot < 1 || InvSlot > 50) return false;
	// Items and Host are used here without a test of their own; OkClick calls this only after
	// Ready() has passed.
	const TFItem &items = *c.Items;
	const TThing &t = c.Bag->Bag(InvSlot);
	const std::uint8_t cls = items.GetItemClass(t.ItemId);
	if (cls == 39 || cls == 29 || cls == 30) return false;
	if (c.Things->CheckSlotLock(InvSlot, true, 0) != 0) return false;
	if (!c.Things->CanUseSlot(InvSlot)) return c.Host->Notice("Locked, can't use item", 2000), false;
	// A stack with a ContentItemId is let past the next two refusals: ForgeLevel 3 with
	// ContentItemId 0 is refused, while the same level with a ContentItemId goes on to the model
	// test.
	const bool linked = t.ContentItemId != 0;
	if ((items.GetItemFlags(t.ItemId) & 2) != 0 && !linked) return c.Host->Notice("Can't trade this", 2000), false;
	if ((t.ForgeLevel != 0 || t.SocketItemId != 0) && !linked) return c.Host->Notice("Can't trade this", 2000), false;
	// A model that differs from the item itself bars the sale, except for kTicketItem. This
	// refusal gives no notice.
	return t.ModelItemId == 0 || t.ModelItemId == t.ItemId || t.ItemId == kTicketItem;
}

void TCirva_StallItemInFurForm::OkClick()
{
	HousingContext &c = HousingWindows();
	if (!c.Ready() || Price->Text.empty()) return;
	const std::int64_t wide = EditorNumber(Price->Text);
	if (wide <= 0) return c.Host->Notice("Incorrect price, try again", 1000);
	const auto price = static_cast<std::int32_t>(wide);
	// The fields common to both requests are written in one place so their order can't drift
	// apart; Mode 1 appends MachinePlace at the end.
	const auto body = [&] { return base::ByteWriter().U16(UtensilId).U16(ItemNo).U8(InvSlot).U8(Count).I32(price); };
	if (Mode == 0) {
		if (!StackMayGoOnSale()) return;
		RequestText = body().Take();
		c.Host->Send(62, 21, 0);
		return Hide();
	}
	if (Mode == 1) {
		RequestText = body().U8(MachinePlace).Take();
		c.Host->Send(62, 24, 0);
		return Hide();
	}
	if (Mode != 2 || Morla_StallCaseForm == nullptr) return;
	TMorla_StallCaseForm &stall = *Morla_StallCaseForm;
	if (SubMode == 1) {
		stall.ChangePrice(price);
		return Hide();
	}
	const std::uint8_t cls = c.Items->GetItemClass(ItemNo);
	if (cls != 23 && cls != 32) return c.Host->Notice("Can't store this", 1000);
	const auto &entries = c.Utensils->Player().StallEntries;
	for (int e = 1; e <= 4; ++e) {
		// The first of the four stall entries with ItemNo 0 is enough to go ahead. The entry's
		// index isn't passed on; it only proves that there is room.
		if (entries[static_cast<std::size_t>(e)].ItemNo != 0) continue;
		// The stall window gets its piece and the offer before it is shown, and this prompt hides
		// last.
		stall.UtensilId = UtensilId;
		stall.Offer(InvSlot, true, price);
		stall.Show();
		return Hide();
	}
	c.Host->Notice("Not enough space to sell!", 1000);
}

} // namespace orvel
