// The mall's cart window.
#include "features/mall/Morla_ShoppingCarForm.h"

#include <string>

#include "data/DataTables.h"
#include "data/TFItem.h"
#include "features/mall/MallHost.h"
#include "features/mall/MallWindows.h"
#include "features/mall/Morla_Shop.h"
#include "features/mall/Morla_ShoppingForm.h"
#include "gfx/Kilpa_texmgr.h"
#include "text/Big5Cut.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_HintBox.h"

namespace orvel {

TMorla_ShoppingCarForm *Morla_ShoppingCarForm = nullptr;

namespace {

// Rows count from 1 and are 43 pixels apart: row 1 starts at 77 and row 10 at 464, relative to the
// window.
std::int32_t CartRowTop(std::int32_t row) { return 77 + 43 * (row - 1); }
// A row's origin stands at its icon: the editor's background, the line price and the texts
// are placed from there.
constexpr std::int32_t kCartRowLeft = 30;

// The name, count and level texts of a cart line at its origin.
void DrawCartLineTexts(const MallOffer &e, std::int32_t ox, std::int32_t oy, const TRect &rect)
{
	if (FItem == nullptr) return;
	const MallHost *h = Mall();
	const std::string name = FItem->GetItemName(e.ItemId);
	// Names of up to 12 bytes go into a fixed box above the line's origin. Only longer ones use
	// lineY, which each branch below picks to leave room for its second text.
	const auto drawName = [&](std::int32_t lineY) {
		if (name.size() <= 12)
			UiTextBox(ox + 51, oy - 4, 0, 0x00FF00, 0, 144, 15, name);
		else
			UiTextLine(ox + 51, oy + lineY, 1, 0x00FF00, 0, name);
	};
	// For an item that contains another one, the level and use count shown are those of the
	// contained item, while the name stays that of the item sold.
	const std::uint16_t contained = FItem->GetContainedItemId(e.ItemId);
	const std::uint16_t shown = contained != 0 ? contained : e.ItemId;
	const std::int32_t level = FItem->GetItemReqLevel(shown);
	const bool above = level > h->PlayerLevel();
	if (e.Category == 4) {
		drawName(5);
		UiTextBox(ox + 56, oy + 10, 0, 0xFFFFFF, 0, 144, 15, "(" + std::to_string(e.Pieces) + "pcs)");
	} else if (FItem->HasUseCount(shown)) {
		const std::string uses = std::to_string(FItem->GetItemRecord(shown).UseCount);
		drawName(5);
		UiTextBox(ox + 56, oy + 10, 0, 0xFFFFFF, 0, 144, 15, "(" + uses + "use)");
		const TPoint p = h->Pointer();
		// The level requirement has no room beside the use count, so it appears as a hint while
		// the pointer is over the row. The length of the first part is passed along so that the
		// hint can tell the two parts apart.
		if (above && p.X >= rect.Left && p.X < rect.Right && p.Y >= rect.Top && p.Y < rect.Bottom) {
			const std::string first = "Uses: " + uses + "use";
			DrawTextHintBoxEx(p.X - 15, p.Y - 10, first + "Req. LV:" + std::to_string(level),
			    static_cast<std::int32_t>(first.size()), 16, 0xFF0000, 0xF98B3D, 0xFFFFFF);
		}
	} else if (above) {
		UiTextBox(ox + 51, oy + 12, 0, 0x0000FF, 0, 176, 15, "Req. LV:" + std::to_string(level));
		drawName(5);
	} else {
		drawName(8);
	}
	const std::string text = BuildMallItemText(*FItem, e.ItemId, MallTextUse::Cart);
	// When the text built is just the item's plain description, it is placed 15 pixels further
	// left and 5 higher.
	const bool noEffect = text == FItem->GetItemRecord(shown).Description;
	UiTextBox(ox + (noEffect ? 155 : 170), oy + (noEffect ? -5 : 0), 0, 0xFFFFFF, 0, 225, 15, CutBig5(text, 66));
}

} // namespace

TMorla_ShoppingCarForm::TMorla_ShoppingCarForm()
{
	ClassText = "TMorla_ShoppingCarForm";
	if (TJarvo_CachePicDB *cache = GetPicCache()) cache->LoadPicFile("Menu\\Skins\\white\\", "Form_ShoppingCar_1", 0, true);
	Setup("Form_Shopping_2", (ScreenWidth - 587) / 2, 21, 587, 549, true, 0, 0, 587, 549);
	Visible = false;
	PixelHitTest = false;
	Movable = false;
	Dockable = false;
	SetHint("Mall");
	CloseButton = MallButton(this, "Btn_Close_s_1", 565, 23, 17, 17);
	CloseButton->OnMouseUp = [this] { Hide(); };
	// The arrays use indices 1 to 10 so that an index equals the row number, and the button's Tag
	// carries that number into RemoveRow. Both are rows of the window, not cart positions;
	// FirstCartRow turns one into the other.
	for (std::int32_t r = 1; r <= 10; ++r) {
		auto *remove = MallButton(this, "Btn_DelItem", 516, 76 + 43 * (r - 1), 56, 25);
		remove->Tag = r;
		remove->OnMouseUpTag = [this](std::int32_t tag) { RemoveRow(tag); };
		RemoveButtons[static_cast<std::size_t>(r)] = remove;
		auto *editor = MallNumberEditor(this, 429, 82 + 43 * (r - 1), 28, 14, 2);
		QuantityEditors[static_cast<std::size_t>(r)] = editor;
	}
	for (std::int32_t r = 1; r <= 8; ++r) {
		const std::int32_t top = Top + 69 + 43 * (r - 1);
		RowRects[static_cast<std::size_t>(r)] = { Left + 78, top, Left + 78 + 103, top + 40 };
	}
	ReturnButton = MallButton(this, "Btn_Return", 153, 520, 88, 25);
	ReturnButton->OnMouseUp = [this] { ReturnToMall(); };
	PayButton = MallButton(this, "Btn_PayOff", 252, 520, 88, 25);
	PayButton->OnMouseUp = [this] { PayLastEntry(); };
	ExitButton = MallButton(this, "Btn_Exit", 350, 520, 88, 25);
	ExitButton->OnMouseUp = [this] { CloseCart(); };
	InputEditorPic = UiPicIndex("Icon_InputEditor");
}

TMorla_ShoppingCarForm::~TMorla_ShoppingCarForm()
{
	// The global is cleared only if it still points at this window, so destroying an old instance
	// does not detach a newer one.
	if (Morla_ShoppingCarForm == this) Morla_ShoppingCarForm = nullptr;
}

void TMorla_ShoppingCarForm::Show()
{
	const MallHost *h = Mall();
	if ((h->RunningMinigame() != 0 || h->StarSkyActive() || h->QuizShown())) return;
	TJarvo_Form::Show();
	// The cart and the mall replace each other on screen: this hides the mall, and the mall's Show
	// hides the cart.
	if (Morla_ShoppingForm != nullptr && Morla_ShoppingForm->Visible) Morla_ShoppingForm->Hide();
	if (h->OnInterserver()) {
		Mall()->Notice("Doesn't work on Interserver", 2000);
		Hide();
	}
}

void TMorla_ShoppingCarForm::RemoveRow(std::int32_t Row)
{
	TMorla_ShoppingManager *m = Morla_ShoppingManager;
	if (m == nullptr) return;
	// Row 2 with FirstCartRow 3 is cart entry 4. The check below rejects rows that show no entry.
	const std::int32_t index = m->FirstCartRow + Row - 1;
	if (index < 1 || index > m->CartCount) return;
	// The name is read before the removal, because afterwards this index no longer stands for the
	// removed entry.
	const std::string name = MallItemNameOf(m->Cart[static_cast<std::size_t>(index)].ItemId);
	m->RemoveCartEntry(index);
	Mall()->Notice("in [" + name + "] removed", 1500);
	// This scrolls back one entry when the ten rows would reach past the end. With 12 entries and
	// first row 3, a removal leaves 11; 3 + 9 is 12, so the view moves to 2 and shows 2 to 11.
	if (m->FirstCartRow != 1 && m->FirstCartRow + 9 > m->CartCount && m->FirstCartRow > 0) --m->FirstCartRow;
	RefreshRows();
}

void TMorla_ShoppingCarForm::RefreshRows()
{
	TMorla_ShoppingManager *m = Morla_ShoppingManager;
	if (m == nullptr) return;
	for (std::int32_t row = 1; row <= 10; ++row) {
		TJarvo_Editor &editor = *QuantityEditors[static_cast<std::size_t>(row)];
		const std::int32_t e = m->FirstCartRow + row - 1;
		if (e > m->CartCount || e < 1) {
			// Draw adds up quantities 1 to 8 without looking at CartCount, so a quantity left
			// behind past the end of the cart is zeroed here to keep it out of the total.
			if (e >= 1 && e <= 8) m->CartQuantity[static_cast<std::size_t>(e)] = 0;
			editor.SetText("");
			continue;
		}
		editor.SetText(std::to_string(m->CartQuantity[static_cast<std::size_t>(e)]));
		const std::uint8_t c = m->Cart[static_cast<std::size_t>(e)].Category;
		editor.ReadOnly = c == 1 || c == 2 || c == 4;
	}
}

void TMorla_ShoppingCarForm::ReturnToMall()
{
	Hide();
	if (Morla_ShoppingForm != nullptr) Morla_ShoppingForm->Show();
}

void TMorla_ShoppingCarForm::PayLastEntry()
{
	if (Morla_ShoppingManager == nullptr) return;
	// The window closes only if the manager reports success; otherwise the cart stays open as it
	// was.
	if (Morla_ShoppingManager->PayLastEntry(MallMode())) Hide();
}

void TMorla_ShoppingCarForm::Draw()
{
	TMorla_ShoppingManager *m = Morla_ShoppingManager;
	if (!Visible || m == nullptr) return;
	TJarvo_Form::Draw();
	// Changes to the cart made elsewhere reach the editors through this flag. The refresh must
	// come before the loop below, which reads the editors back into the quantities and would
	// otherwise store old text.
	if (m->CartChanged != 0) {
		RefreshRows();
		m->CartChanged = 0;
	}
	// The total is built from the stored quantities before the loop reads the editors, so a number
	// just typed enters the total on the next draw.
	std::int32_t total = 0;
	for (std::size_t i = 1; i <= 8; ++i)
		total += m->CartQuantity[i] * MallUnitPrice(m->Cart[i].PointPrice, m->Cart[i].PricePercent);
	m->CartTotal = total;
	MallDrawNumberEndingAt(total, Left + 485 - 8, Top + 500, 0xFFFFFF);
	if (m->CartCount > 0 && m->FirstCartRow == 0) m->FirstCartRow = 1;
	for (std::int32_t row = 1; row <= 10; ++row) {
		const std::int32_t e = m->FirstCartRow + row - 1;
		TJarvo_Editor &editor = *QuantityEditors[static_cast<std::size_t>(row)];
		TJarvo_FixedButton &remove = *RemoveButtons[static_cast<std::size_t>(row)];
		const bool shown = m->CartCount > 0 && e >= 1 && e <= m->CartCount;
		remove.Visible = shown;
		editor.Visible = shown;
		if (!shown) {
			editor.SetText("");
			continue;
		}
		const MallOffer &entry = m->Cart[static_cast<std::size_t>(e)];
		std::uint8_t &quantity = m->CartQuantity[static_cast<std::size_t>(e)];
		const std::int32_t x = Left + kCartRowLeft, y = Top + CartRowTop(row);
		const bool stackable = FItem != nullptr && FItem->IsStackable(entry.ItemId);
		if (entry.Category == 1 || entry.Category == 2 || !stackable) {
			editor.SetText("1");
			editor.ReadOnly = true;
		} else if (entry.Category == 4 || entry.Category == 5) {
			// The editor shows pieces while the quantity counts packs: 2 packs of 10 show 20. The
			// text is never read back here, and the price below is still charged for 2 packs.
			editor.SetText(std::to_string(quantity * entry.Pieces));
			editor.ReadOnly = true;
		} else {
			editor.ReadOnly = false;
			if (editor.Text.empty()) editor.SetText("0");
			// The number is capped at 50 before it is stored, which also keeps it within the
			// one-byte quantity. An emptied editor has already become 0.
			if (MallEditorNumber(editor) > 50) editor.SetText("50");
			UiDrawPic(InputEditorPic, x + 398, y + 4);
			quantity = static_cast<std::uint8_t>(MallEditorNumber(editor));
		}
		MallDrawOfferPicture(entry, x, y, 32);
		const std::int32_t price = quantity * MallUnitPrice(entry.PointPrice, entry.PricePercent);
		const std::string digits = std::to_string(price);
		// The price is centred on x + 457 at 8 pixels a digit: 1250 has four digits, so it starts
		// 16 pixels to the left and is 32 wide.
		UiTextBox(x + 457 - 4 * static_cast<std::int32_t>(digits.size()), y + 5, 0, 0xFFFFFF, 0,
		    8 * static_cast<std::int32_t>(digits.size()), 12, digits);
		// Only rows 1 to 8 have a hover rectangle. Rows 9 and 10 pass an empty one, which no
		// pointer position can fall inside, so they show no level hint.
		DrawCartLineTexts(entry, x, y, row <= 8 ? RowRects[static_cast<std::size_t>(row)] : TRect {});
	}
}

} // namespace orvel
