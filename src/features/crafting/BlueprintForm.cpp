// The blueprint window.
#include "features/crafting/BlueprintForm.h"

#include "data/DataTables.h"
#include "data/ItemRecord.h"
#include "data/TFCompound2.h"
#include "data/TFItem.h"
#include "features/crafting/CraftingWindows.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/UiServices.h"

namespace orvel {

// Draws a crafting recipe as a diagram of the product, its one to five materials and their
// captions. Each Draw looks the recipe up from BlueprintId, measures the items in bag cells and
// counts the materials. LayoutFor turns that count and those sizes into a window size and places,
// without touching the form. Draw then applies them to the panels and keeps the captions in
// labels_, so Describe reports what the last draw worked out.
TCirva_blueprintForm *Cirva_blueprintForm = nullptr;

namespace {

constexpr TColor kBlueprintText = 0x001594FF;

blueprint::Cells CellsOf(const TFItem *items, std::uint16_t id)
{
	// The lookup guards the record read: no table, id 0 or an unknown id gives default cells. A
	// record with a zero dimension counts as one cell.
	if (items == nullptr || id == 0 || items->IndexOfId(id) == 0) return {};
	const rItemRec &r = items->GetItemRecord(id);
	return { r.BagCellsAcross == 0 ? 1 : r.BagCellsAcross, r.BagCellsDown == 0 ? 1 : r.BagCellsDown };
}

} // namespace

namespace blueprint {

// Centres an item in a box of 5 by 5 cells of 34 pixels, moving it half a cell for each free one.
// An item 2 across moves 51 pixels: 51 + 68 + 51 fills the 170.
Place InBox(Place box, Cells cells) { return { box.X + (5 - cells.Across) * 17, box.Y + (5 - cells.Down) * 17 }; }

Layout LayoutFor(int n, Cells product, const std::array<Cells, 6> &material)
{
	Layout l;
	// Places and labels are numbered from 1, like the material panels. The label's X is the middle
	// of its text, which Draw shifts left.
	const auto at = [&](int i, Place box, std::int32_t labelX, std::int32_t labelY) {
		l.Materials[static_cast<std::size_t>(i)] = InBox(box, material[static_cast<std::size_t>(i)]);
		l.Labels[static_cast<std::size_t>(i)] = { labelX, labelY };
	};
	// Three to five materials share one picture and a lower row of three. With four, the product
	// moves left to make room for the last; with five, the last two stand on either side of it.
	if (n == 5 || n == 3 || n == 4) {
		l.Valid = true;
		l.Picture = "Form_blueprint_1";
		l.Width = 619;
		l.Height = 405;
		l.Close = { 295, 365 };
		l.CloseSmall = { 585, 15 };
		at(1, { 230, 195 }, 315, 335);
		at(2, { 60, 195 }, 145, 335);
		at(3, { 400, 195 }, 485, 335);
		if (n == 4) {
			l.Product = InBox({ 160, 15 }, product);
			l.Finish = { l.Product.X, 180 };
			at(4, { 365, 15 }, 450, 180);
		} else {
			l.Product = InBox({ 230, 15 }, product);
			// Draw does not shift this caption, so it is centred here: 27 is half of six letters
			// at 9 pixels each.
			l.Finish = { 619 / 2 - 27, 180 };
			if (n == 5) {
				at(4, { 400, 15 }, 485, 180);
				at(5, { 60, 15 }, 145, 180);
			}
		}
		return l;
	}
	if (n == 2 || n == 1) {
		const std::int32_t w = n == 2 ? 471 : 316, h = 378;
		l.Valid = true;
		l.Picture = n == 2 ? "Form_blueprint_2" : "Form_blueprint_3";
		l.Width = w;
		l.Height = h;
		// The division comes first and truncates: 378 / 8 is 47, so the button lies at 329.
		// Reordering the arithmetic would move things by a pixel or more.
		l.Close = { w / 2 - 17, (h / 8) * 7 };
		l.CloseSmall = { w - 35, 15 };
		l.Product = InBox({ w / 4, h / 16 }, product);
		if (n == 2) {
			at(1, { w / 6, (h / 16) * 6 }, w / 3, (h / 8) * 6 - 30);
			at(2, { w / 2, (h / 16) * 6 }, (w / 3) * 2, (h / 8) * 6 - 30);
			// Reads the place of material 1, so it must come after the at call that sets it.
			l.Finish = { l.Materials[1].X + 54, l.Materials[1].Y - 17 * product.Down + 10 };
		} else {
			at(1, { w / 4, (h / 16) * 6 }, w / 2, (h / 8) * 6 - 30);
			l.Finish = { w / 2 - 27, l.Product.Y + 34 * product.Down + 10 };
		}
		return l;
	}
	// A count outside 1 to 5 returns the layout untouched, which Draw recognises by Valid.
	return l;
}

} // namespace blueprint

TCirva_blueprintForm::TCirva_blueprintForm()
{
	ClassText = "TCirva_blueprintForm";
	Setup("Form_blueprint_1", 150, 100, 619, 405, true, 0, 0, 619, 405);
	Visible = false;
	PixelHitTest = false;
	CloseButton = CraftButton(this, "Btn_Close_3", 295, 365, 34, 18);
	CloseSmallButton = CraftButton(this, "Btn_Close_s_2", 585, 15, 13, 13);
	for (TJarvo_FixedButton *b : { CloseButton, CloseSmallButton }) b->OnMouseUp = [this] { Hide(); };
	const auto panel = [this] {
		auto *p = new TJarvo_panel(this);
		p->Setup("", 0, 0, 0, 0);
		p->HoverHighlight = false;
		return p;
	};
	TitlePanel = panel();
	TitlePanel->Setup("", 1, 11, 121, 22, true, 0, 0, 121, 22);
	// The panels start with no size; Draw gives one to each it places.
	for (int i = 1; i <= 5; ++i) MaterialPanels[static_cast<std::size_t>(i)] = panel();
	ProductPanel = panel();
	Cirva_blueprintForm = this;
}

TCirva_blueprintForm::~TCirva_blueprintForm()
{
	// A newer window may have taken over the pointer, so only its own is cleared.
	if (Cirva_blueprintForm == this) Cirva_blueprintForm = nullptr;
}

void TCirva_blueprintForm::ToggleVisible()
{
	if (Visible)
		Hide();
	else
		Show();
}

void TCirva_blueprintForm::Draw()
{
	TJarvo_FixedForm::Draw();
	const TFItem *items = CraftItems();
	const TFCompound2 *recipes = FCompound2;
	// Keeps the cast below from wrapping, as 65537 would become 1. Leaving here also keeps the
	// previous labels_, so Describe still lists them.
	if (recipes == nullptr || BlueprintId <= 0 || BlueprintId > 0xFFFF) return;
	const std::uint16_t mainId = recipes->FindBySecondWord(static_cast<std::uint16_t>(BlueprintId));
	// The picture's number is the id less 48000: 48012 gives icon_blueprint12_1.
	TitlePanel->PicIndex = UiPicIndex("icon_blueprint" + std::to_string(static_cast<int>(mainId) - 48000) + "_1");
	// A blueprint no recipe names reads no recipe (record 0 is the table's header).
	const std::uint16_t index = mainId != 0 ? recipes->FindRecipe(mainId, 0) : 0;
	const rCompound2Rec recipe = index != 0 ? recipes->RecordAt(index) : rCompound2Rec {};
	std::array<blueprint::Cells, 6> cells {};
	int n = 0;
	// This pass must finish before the layout is chosen, since LayoutFor needs the full count and
	// all the sizes.
	for (int i = 1; i <= 5; ++i) {
		const TCompoundMaterial &m = recipe.Materials[static_cast<std::size_t>(i - 1)];
		MaterialPanels[static_cast<std::size_t>(i)]->Visible = m.ItemId > 0;
		if (m.ItemId > 0) ++n;
		cells[static_cast<std::size_t>(i)] = CellsOf(items, m.ItemId);
	}
	const blueprint::Cells product = CellsOf(items, recipe.MainId);
	const blueprint::Layout l = blueprint::LayoutFor(n, product, cells);
	if (!l.Valid) {
		// The window keeps the last layout's picture and places, but no texts.
		materials_ = 0;
		labels_ = {};
		return;
	}
	materials_ = n;
	PicIndex = UiPicIndex(l.Picture);
	SetSize(l.Width, l.Height);
	CloseButton->SetPosition(l.Close.X, l.Close.Y);
	CloseSmallButton->SetPosition(l.CloseSmall.X, l.CloseSmall.Y);
	const auto icon = [&](TJarvo_panel &p, blueprint::Place at, blueprint::Cells c, std::uint16_t id) {
		// The panel covers the item's cells at 34 pixels each, so 2 by 3 cells make 68 by 102. An
		// unknown item gets picture -1.
		p.Setup("", at.X, at.Y, 34 * c.Across, 34 * c.Down, true, 0, 0, 34 * c.Across, 34 * c.Down);
		p.PicIndex = items != nullptr && id != 0 && items->IndexOfId(id) != 0 ? items->GetItemPicIndex(id) : -1;
	};
	icon(*ProductPanel, l.Product, product, recipe.MainId);
	labels_[0] = { l.Finish.X, l.Finish.Y, "Finish" };
	for (int i = 1; i <= 5; ++i) {
		const TCompoundMaterial &m = recipe.Materials[static_cast<std::size_t>(i - 1)];
		// Cleared first, so that a slot this recipe leaves empty does not keep an earlier recipe's
		// caption.
		labels_[static_cast<std::size_t>(i)] = {};
		// The layout has places only for 1 to n, so a used slot beyond n is passed over: with
		// slots 1 and 3 filled, n is 2 and slot 3 gets no place.
		if (m.ItemId == 0 || i > n) continue;
		icon(*MaterialPanels[static_cast<std::size_t>(i)], l.Materials[static_cast<std::size_t>(i)],
		    cells[static_cast<std::size_t>(i)], m.ItemId);
		// A material with a count of zero keeps its icon but gets no caption.
		if (m.Count == 0) continue;
		const std::string text = (items != nullptr && items->IndexOfId(m.ItemId) != 0 ? items->GetItemName(m.ItemId) : "")
		    + " x " + std::to_string(m.Count);
		const blueprint::Place c = l.Labels[static_cast<std::size_t>(i)];
		// Centres the text at 9 pixels per byte, halving the length first: 8 and 9 bytes both move
		// it 36 pixels left.
		labels_[static_cast<std::size_t>(i)] = { c.X - static_cast<std::int32_t>(text.size() / 2) * 9, c.Y, text };
	}
	// Captions are stored relative to the window and offset only here, so they follow it when it
	// moves.
	for (const Label &label : labels_)
		if (!label.Text.empty()) UiTextBox(Left + label.X, Top + label.Y, 0, kBlueprintText, 0, 200, 0, label.Text);
}

std::string TCirva_blueprintForm::Describe() const
{
	std::string out = "blueprint " + std::to_string(BlueprintId) + " materials " + std::to_string(materials_) + ":";
	// The product's caption comes first, from slot 0; after a recipe without a valid layout the
	// list is empty and the count 0.
	for (const Label &label : labels_)
		if (!label.Text.empty()) out += " [" + label.Text + "]";
	return out;
}

} // namespace orvel
