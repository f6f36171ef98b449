// The mall's quantity window.
#include "features/mall/Wenki_ShoppingCountForm.h"

#include <string>

#include "data/DataTables.h"
#include "data/TFItem.h"
#include "features/mall/MallHost.h"
#include "features/mall/MallWindows.h"
#include "features/mall/Morla_ShoppingCarForm.h"
#include "features/mall/Morla_ShoppingForm.h"
#include "features/mall/Wenki_ShoppingIndexItemForm.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel {

// Holds a copy of one offer while the player picks how many units to buy. Each draw reads the
// editor, pulls the number back within the offer's limits and computes price and bonus from the
// result. OK adds the offer to the cart, has the cart pay its last entry and closes this window
// and the item window. Every way of closing runs through Hide, which also ends the mall's busy
// state.
TWenki_ShoppingCountForm *Wenki_ShoppingCountForm = nullptr;

TWenki_ShoppingCountForm::TWenki_ShoppingCountForm()
{
	ClassText = "TWenki_ShoppingCountForm";
	Setup("Form_ShopCount", (ScreenWidth - 270) / 2, (ScreenHeight - 223) / 2, 270, 223, true, 0, 0, 270, 223);
	Visible = false;
	PixelHitTest = false;
	Dockable = false;
	CloseButton = MallButton(this, "Btn_Close_2", 145, 194, 67, 25);
	CloseButton->OnMouseUp = [this] { Hide(); };
	SmallCloseButton = MallButton(this, "Btn_Close_s_1", 248, 23, 17, 17);
	SmallCloseButton->OnMouseUp = [this] { Hide(); };
	OkButton = MallButton(this, "Btn_Ok_2", 63, 194, 67, 25);
	OkButton->OnMouseUp = [this] { OkClick(); };
	MaxButton = MallButton(this, "Btn_Max", 135, 82, 33, 23);
	MaxButton->OnMouseUp = [this] { MaxClick(); };
	// Stays hidden until Draw finds an offer of category 8.
	MaxButton->Visible = false;
	CountEditor = MallNumberEditor(this, 92, 83, 42, 20, 3);
	CountEditor->SetText("1");
}

TWenki_ShoppingCountForm::~TWenki_ShoppingCountForm()
{
	// Clears the global pointer only if it names this window, so destroying another instance
	// leaves it alone.
	if (Wenki_ShoppingCountForm == this) Wenki_ShoppingCountForm = nullptr;
}

void TWenki_ShoppingCountForm::Open(const MallOffer &Offer)
{
	CountOffer = Offer;
	// Without this the quantity typed for the previous offer would carry over.
	CountEditor->SetText("1");
	Show();
}

void TWenki_ShoppingCountForm::Hide()
{
	TJarvo_Form::Hide();
	MallSetBusy(false);
}

// Has side effects although Draw calls it: a changed number is written back to the editor, so the
// next draw starts from the allowed quantity, and notices are shown. Without the item window the
// limit is 10.
std::int32_t TWenki_ShoppingCountForm::ClampedQuantity()
{
	const std::int32_t limit = Wenki_ShoppingIndexItemForm != nullptr ? Wenki_ShoppingIndexItemForm->MaxQuantity : 10;
	const MallClamp c = ClampMallQuantity(MallEditorNumber(*CountEditor), CountOffer.Badge, CountOffer.Stock,
	    CountOffer.Pieces, CountOffer.Category, limit);
	if (c.changed) CountEditor->SetText(std::to_string(c.quantity));
	if (MallHost *h = Mall(); !c.notice.empty()) {
		std::size_t from = 0;
		while (from <= c.notice.size()) {
			const std::size_t end = c.notice.find('\n', from);
			// Each line becomes its own notice: "ab\ncd" gives "ab" from 0 with length 2, then the
			// rest from 3. On the last line npos serves as the length and takes all that remains.
			h->Notice(std::string_view(c.notice).substr(from, end == std::string::npos ? end : end - from), 2000);
			if (end == std::string::npos) break;
			from = end + 1;
		}
	}
	return c.quantity;
}

void TWenki_ShoppingCountForm::Draw()
{
	if (!Visible) return;
	TJarvo_Form::Draw();
	if (CountOffer.ItemId == 0 || FItem == nullptr) return;
	const std::uint16_t item = CountOffer.ItemId;
	const std::int32_t uses = FItem->HasUseCount(item) ? FItem->GetItemRecord(item).UseCount : 0;
	MaxButton->Visible = CountOffer.Category == 8;
	std::string name = FItem->GetItemName(item);
	const std::string usesText = "(" + std::to_string(uses) + "use)";
	const std::string pcs = "(" + std::to_string(CountOffer.Pieces) + "pcs)";
	const std::uint8_t c = CountOffer.Category;
	// These categories can show both additions, as in "(5use)(10pcs)"; the others show only the
	// uses.
	if (c == 2 || c == 3 || c == 4) {
		if (uses != 0) name += usesText;
		if (FItem->IsStackable(item)) name += pcs;
	} else if (uses != 0) {
		name += usesText;
	}
	UiTextBox(Left + 20, Top + 59, 0, 0xFFFFFF, 0, 144, 15, name);
	MallDrawOfferPicture(CountOffer, Left + 171, Top + 78, 60);
	// Clamped before the figures below, so the total and the bonus belong to the quantity left in
	// the editor.
	const std::int32_t q = ClampedQuantity();
	const std::int32_t unit = MallUnitPrice(CountOffer.PointPrice, CountOffer.PricePercent);
	UiTextBox(Left + 97, Top + 115, 0, 0xFFFFFF, 0, 144, 15, std::to_string(unit * q));
	const MallReward r = MallRewardFigures(unit, q, CountOffer.Pieces);
	UiTextBox(Left + 97, Top + 141, 0, 0xFFFFFF, 0, 144, 15, std::to_string(r.bonus));
	UiTextBox(Left + 74, Top + 166, 0, 0x0000FF, 0, 144, 15, r.missing ? std::to_string(*r.missing) : "---");
	UiTextBox(Left + 200, Top + 166, 0, 0x0000FF, 0, 144, 15, "3");
}

// An empty editor leaves the window open. The number is read from the editor and capped by pieces,
// and Quantity is stored before the cart calls, neither of which is handed it. Adding must come
// before paying, as PayLastEntry is told no entry.
void TWenki_ShoppingCountForm::OkClick()
{
	if (CountEditor->Text.empty()) return;
	Quantity = MallPieceCap(CountOffer.Pieces, MallEditorNumber(*CountEditor));
	if (Morla_ShoppingForm != nullptr) Morla_ShoppingForm->AddToCart(CountOffer);
	if (Morla_ShoppingCarForm != nullptr) Morla_ShoppingCarForm->PayLastEntry();
	MallSetBusy(false);
	if (Wenki_ShoppingIndexItemForm != nullptr) Wenki_ShoppingIndexItemForm->Hide();
	Hide();
}

void TWenki_ShoppingCountForm::MaxClick()
{
	const std::int32_t most = Wenki_ShoppingIndexItemForm != nullptr ? Wenki_ShoppingIndexItemForm->MaxQuantity : 10;
	// The next draw still puts this number through ClampedQuantity.
	CountEditor->SetText(std::to_string(most));
}

} // namespace orvel
