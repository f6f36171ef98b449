// The formula tree window and the making rules both windows share.
#include "features/crafting/MakeThingForm.h"

#include "base/Installed.h"
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "data/DataTables.h"
#include "data/TFCompound2.h"
#include "data/TFItem.h"
#include "features/crafting/CompoundHost.h"
#include "features/crafting/CraftingWindows.h"
#include "features/crafting/MakingHost.h"
#include "items/windows/ItemWindowHost.h"
#include "rules/NumberDrawing.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Scroll.h"
#include "ui/Jarvo_UI_Tree.h"
#include "ui/UiServices.h"

namespace orvel {

// Shows the formulas that the used pieces can make as a two-level tree, and holds the lookup, time
// and bonus rules for making. OpenFor or BuildTree fills the tree with one header per piece and
// its formulas below. A click on a line reaches SelectFormula, which resumes a waiting job, asks
// about a bound product or opens the info window. Formula indexes start at 1, and 0 means none
// throughout. The tables may be absent, so the entry points test them before the line-building
// code relies on them.
TZello_MakeThingForm *Zello_MakeThingForm = nullptr;

namespace {

base::Installed<MakingHost> gMakingHost { "MakingHost" };

constexpr std::uint16_t kMakingSkill = 15901;
// The two Big5 characters a formula shows when it makes the work item itself.
constexpr char kSelfCaption[] = "\xA4\xC9\xAF\xC5";

// An id that is not in the item table gives an empty name.
std::string MakingItemName(std::uint16_t id)
{
	const TFItem *items = CraftItems();
	return items != nullptr && items->IndexOfId(id) != 0 ? items->GetItemName(id) : std::string {};
}

// The whole text must be a number up to 65535, so "12" gives 12 while "", "12a" and "70000" give
// 0. Zero is never a formula, so it can stand for failure.
std::uint16_t ParseFormulaIndex(std::string_view text)
{
	unsigned value = 0;
	const auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), value);
	if (err != std::errc {} || end != text.data() + text.size() || value > 0xFFFF) return 0;
	return static_cast<std::uint16_t>(value);
}

} // namespace

// Without the item table or a known item the picture is left untouched, so the caller should pass
// an initialised one. A single-cell item keeps its full picture size; a multi-cell item is cut to
// its footprint and may be reduced.
void FillItemIcon(TNodePicture &pic, std::uint16_t itemId, std::int32_t cell)
{
	const TFItem *items = CraftItems();
	if (items == nullptr) return;
	const std::uint16_t index = items->IndexOfId(itemId);
	if (index == 0) return;
	pic.PicIndex = UiPicIndex(std::to_string(items->IconNumber(index, 0)));
	pic.PicWidth = UiPicWidth(pic.PicIndex);
	pic.PicHeight = UiPicHeight(pic.PicIndex);
	TRect foot;
	if (!items->IsMultiCell(itemId) || !ItemFootprintRect(itemId, foot, pic.PicIndex)) return;
	const std::int32_t w = foot.Right - foot.Left, h = foot.Bottom - foot.Top;
	pic.SrcRect = foot;
	pic.PicWidth = w;
	pic.PicHeight = h;
	if (w > cell || h > cell) {
		// The side whose length differs more from the cell sets the ratio. A footprint of 64 by 32
		// in a cell of 32 gives 0.5 and is drawn 32 by 16. The cap at 1.0 keeps the picture from
		// being enlarged.
		double r = std::abs(w - cell) > std::abs(h - cell) ? double(cell) / w : double(cell) / h;
		r = std::min(r, 1.0);
		pic.PicWidth = static_cast<std::int32_t>(std::lround(w * r));
		pic.PicHeight = static_cast<std::int32_t>(std::lround(h * r));
	}
	// The footprint is stretched into this rectangle at the aligned place.
	pic.DestRect = { 0, 0, pic.PicWidth, pic.PicHeight };
}

void SetMakingHost(MakingHost *host) { gMakingHost.Set(host); }
MakingHost *MakingHostOf() { return &gMakingHost.Get(); }

const TFCompound2 *MakingRecipes() { return FCompound2; }

// Returns null when the table is absent or the index is outside 1 to RecordCount. The record stays
// in the table, so the caller must not free it.
const rCompound2Rec *MakingFormula(int index)
{
	const TFCompound2 *r = MakingRecipes();
	if (r == nullptr || index < 1 || index > r->RecordCount()) return nullptr;
	return &r->RecordAt(index);
}

void SetLineText(TNodeText &cell, std::string text, std::int32_t x, std::int32_t width, std::int32_t height, TColor colour)
{
	cell.Text = std::move(text);
	cell.X = x;
	cell.BoxWidth = width;
	cell.BoxHeight = height;
	cell.HAlign = 1;
	cell.VAlign = 3;
	cell.Color = colour;
}

// More than a test: outside a workable house it also hides both making windows. A caller that gets
// false should stop there, as its own window may just have been closed.
bool MakingAllowed()
{
	const MakingHost *h = MakingHostOf();
	if (h->InWorkableHouse()) return true;
	if (Zello_MakeThingForm != nullptr && Zello_MakeThingForm->Visible) Zello_MakeThingForm->Hide();
	if (Zello_MakeThingInfoForm != nullptr && Zello_MakeThingInfoForm->Visible) Zello_MakeThingInfoForm->Hide();
	return false;
}

// Bits 0 to 4 of the mask belong to craft entries 1 to 5, so entry 3 is tested by the bit of value
// 4. The entry must also be shown as speeded up and be making this product.
bool IsProductSpeededUp(std::uint16_t productId)
{
	const MakingHost *h = MakingHostOf();
	for (int n = 1; n <= 5; ++n)
		if ((h->SpeedUpMask() >> (n - 1) & 1) != 0 && h->SpeedUpShown(n) && h->CraftEntry(n).ProductId == productId)
			return true;
	return false;
}

// Applies the speed-up first and the skill grade second. With grade 5, a speeded formula of 5
// minutes becomes 1 minute and then 48 seconds. A formula of zero minutes stays at zero.
ShownMakingTime MakingTime(std::int32_t minutes, std::uint16_t productId)
{
	ShownMakingTime shown { minutes, false };
	const bool hasTime = minutes != 0;
	const MakingHost *h = MakingHostOf();
	// Speeding up leaves a tenth, rounded up: 20 minutes become 2, 25 become 3, and 5 become 1
	// rather than 0. The bit of value 32 speeds up every product, whatever the entries hold.
	if (IsProductSpeededUp(productId) || ((h->SpeedUpMask() & 32) != 0))
		shown.Value = shown.Value * 10 / 100 + (shown.Value * 10 % 100 != 0 ? 1 : 0);
	const CompoundHost *skills = CompoundHostOf();
	const auto skill = skills->PlayerSkill(kMakingSkill);
	const std::int32_t grade = skill ? skill->Grade : 0;
	if (skill && grade > 0 && hasTime) {
		const std::int32_t t = shown.Value;
		// Each grade takes off 4 percent, so 30 minutes at grade 5 become 24. Whole-number
		// division would turn 1 minute into 0, so that case is worked out in seconds: 60 less 2.4
		// per grade, which is 48 at grade 5.
		if ((100 - 4 * grade) * t / 100 == 0 && t != 0) {
			shown.Value = (t * 60000 - grade * 2400) / 1000;
			shown.InSeconds = true;
		} else {
			shown.Value = (100 - 4 * grade) * t / 100;
		}
	}
	return shown;
}

// Adds 10 for each companion piece near the working piece. The key is the item itself or, without
// useItemAsKey, the SecondId of its recipe. The result is 0 when the piece is not found or its key
// has no companion set.
std::int32_t OutputBonus(std::uint16_t itemId, bool useItemAsKey)
{
	const MakingHost *h = MakingHostOf();
	const TFCompound2 *recipes = MakingRecipes();
	std::uint16_t key = itemId;
	if (!useItemAsKey) key = recipes != nullptr ? recipes->GetRecipe(itemId).SecondId : 0;
	const int piece = h->FindPiece(key, false, false);
	if (piece == 0) return 0;
	static constexpr std::uint16_t kStoveSet[] = { 39082, 39077, 39098 };
	static constexpr std::uint16_t kTableSet[] = { 39075, 39077, 39098 };
	std::span<const std::uint16_t> set;
	// Only these two keys have a set, and each set names the other key. Piece 39075 with 39077 and
	// 39098 near it gets 20; the full set gives 30.
	if (key == 39075) set = kStoveSet;
	if (key == 39082) set = kTableSet;
	std::int32_t bonus = 0;
	for (const std::uint16_t id : set)
		if (h->PieceNear(piece, id, 6)) bonus += 10;
	return bonus;
}

TZello_MakeThingForm::TZello_MakeThingForm()
{
	ClassText = "TZello_MakeThingForm";
	Setup("Form_MakeThing_1", (ScreenWidth - 287) / 2, (ScreenHeight - 456) / 2, 287, 456);
	Visible = false;
	CloseButton = CraftButton(this, "Btn_Close_1", (287 - 88) / 2 + 4, 428, 88, 25);
	CloseButton->OnMouseUp = [this] { Hide(); };
	CloseSmallButton = CraftButton(this, "Btn_Close_S_1", 265, 24, 17, 17);
	CloseSmallButton->OnMouseUp = [this] { Hide(); };
	UpButton = CraftButton(this, "Btn_ArrowUp_3", 255, 73, 17, 17);
	DownButton = CraftButton(this, "Btn_ArrowDn_3", 255, 400, 17, 17);
	ScrollBar = new TJarvo_ScrollButton(this);
	ScrollBar->Setup("Rail_H5", 255, 90, 17, 310, true, 0, 0, 17, 182);
	ScrollBar->SetThumbPicture("bar_H4", 0, 0, 11, 17);
	ScrollBar->SetCapSizes(7, 13);
	ScrollBar->FocusCandidate = false;
	Tree = new TZello_TreeList(this);
	Tree->ClassText = "TreeList";
	Tree->SetBounds(21, 77, 225, 338, 32, 2);
	Tree->SetScrollBar(ScrollBar);
	UpButton->OnMouseUp = [this] { Tree->ScrollUp(); };
	DownButton->OnMouseUp = [this] { Tree->ScrollDown(); };
	MinutePic = UiPicIndex("Icon_Minute_1");
	SecondPic = UiPicIndex("icon_Secend");
	// The first form built keeps the global pointer; a later one does not replace it.
	if (Zello_MakeThingForm == nullptr) Zello_MakeThingForm = this;
}

TZello_MakeThingForm::~TZello_MakeThingForm()
{
	if (Zello_MakeThingForm == this) Zello_MakeThingForm = nullptr;
}

// Opening always empties the tree, so it must be filled after Show, as OpenFor does.
void TZello_MakeThingForm::Show()
{
	TJarvo_Form::Show();
	ClearTree();
}

void TZello_MakeThingForm::ClearTree() { Tree->Clear(); }

void TZello_MakeThingForm::Draw() { TJarvo_Form::Draw(); }

void TZello_MakeThingForm::Paint(TJarvo_HInputDevice &Input)
{
	if (!Visible) return;
	// Asked at each paint, so the window closes once the player is no longer in a workable house.
	if (!MakingAllowed()) return;
	TJarvo_Form::Paint(Input);
}

bool TZello_MakeThingForm::IsBoundProduct(int formula)
{
	const rCompound2Rec *f = MakingFormula(formula);
	return f != nullptr && f->MainId == kBoundProduct;
}

// The formula must exist and the item table must be loaded, as both are dereferenced without a
// test; BuildTree makes sure of this. Returns false when the tree takes no more nodes, and the
// caller then clears it.
bool TZello_MakeThingForm::AddFormulaLine(std::uint16_t key, int formula, int levelOne, int lineCount)
{
	const rCompound2Rec &f = *MakingFormula(formula);
	const TFItem &items = *CraftItems();
	const std::string product = items.GetItemName(f.MainId);
	std::string caption = product;
	// Names are compared, not ids, so a product with the same name as the used piece gets the
	// short caption even if its id differs.
	if (product == items.GetItemName(key))
		caption = kSelfCaption;
	else if (key == f.UpgradeId)
		caption = "Update " + product;
	// The bonus is added to the yield, not taken as a percentage: a yield of 1 with a bonus of 20
	// shows "x21". A single product shows no count.
	const std::int32_t made = f.Yield + OutputBonus(key, true);
	if (made > 1) caption += "x" + std::to_string(made);
	TTreeNodeRec rec;
	InitTreeNodeRec(rec);
	SetLineText(rec.Texts[0], caption, 39, 115, 32, 0xFFFFFF);
	const ShownMakingTime time = MakingTime(f.Minutes, f.MainId);
	char number[16];
	std::snprintf(number, sizeof number, "%3d", time.Value);
	SetLineText(rec.Texts[1], number, 154, 35, 32, 0xFFFFFF);
	// A hidden cell carries the formula index, and LineClick reads it back. Moving it to another
	// text position would break the selection.
	SetLineText(rec.Texts[2], std::to_string(formula), 0, 0, 0, 0);
	rec.Texts[2].Visible = false;
	TNodePicture &unit = rec.Pictures[1];
	unit.PicIndex = time.InSeconds ? SecondPic : MinutePic;
	unit.X = 179;
	unit.BoxWidth = 20;
	unit.BoxHeight = 32;
	unit.PicWidth = unit.PicHeight = 17;
	unit.HAlign = unit.VAlign = 3;
	unit.Number = time.InSeconds ? 1 : 0; // the dump's unit; never drawn
	TNodePicture &icon = rec.Pictures[2];
	icon.BoxWidth = icon.BoxHeight = 32;
	icon.HAlign = icon.VAlign = 3;
	FillItemIcon(icon, f.MainId, 32);
	const std::int32_t at = Tree->AddNode(rec, 2, levelOne);
	if (at == 0) return false;
	// The node was added under header number levelOne, so the line is fetched by that number and
	// then by the position AddNode returned.
	TZello_TreeLine *header = Tree->Root->Child(levelOne);
	TZello_TreeLine *line = header != nullptr ? header->Child(at) : nullptr;
	if (line != nullptr) {
		line->PosX = 20;
		line->LineName = std::to_string(lineCount);
		line->OnLineClick = [this](TZello_TreeLine &l) { LineClick(l); };
	}
	return true;
}

// Builds one header for each different key, with its formulas below it. If the tree refuses a
// node, it is emptied rather than left half filled.
void TZello_MakeThingForm::BuildTree(std::span<const std::uint16_t> keys)
{
	ClearTree();
	const TFCompound2 *recipes = MakingRecipes();
	const TFItem *items = CraftItems();
	if (recipes == nullptr || items == nullptr) return;
	// When no key has a formula, or the list is empty, the window closes instead of standing
	// empty.
	if (std::none_of(keys.begin(), keys.end(), [&](std::uint16_t k) { return recipes->FindFrom(k, 0) != 0; })) {
		Hide();
		return;
	}
	int levelOne = 0, formulas = 0;
	for (std::size_t i = 0; i < keys.size(); ++i) {
		const std::uint16_t key = keys[i];
		// A key seen earlier in the list is skipped, so A, B, A gives two headers.
		if (std::find(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(i), key)
		    != keys.begin() + static_cast<std::ptrdiff_t>(i))
			continue;
		// An id unknown to the item table ends the list, and the keys after it are not shown.
		if (items->IndexOfId(key) == 0) break;
		TTreeNodeRec head;
		InitTreeNodeRec(head);
		head.Pictures[0].BoxWidth = 20;
		head.Pictures[0].BoxHeight = 32;
		head.Pictures[0].HAlign = head.Pictures[0].VAlign = 3;
		SetLineText(head.Texts[0], items->GetItemName(key), 20, 115, 32, 0x00FFFF);
		if (Tree->AddNode(head, 1) == 0) {
			ClearTree();
			return;
		}
		// Counted only after the header is in the tree, so that it equals the header's position
		// under the root.
		++levelOne;
		// FindFrom returns the next match at or after the given index, and 0 ends the walk.
		for (int index = recipes->FindFrom(key, 0); index != 0; index = recipes->FindFrom(key, index + 1)) {
			const rCompound2Rec &f = recipes->RecordAt(index);
			// Products that are missing from the item table or locked get no line and do not count
			// towards the cap.
			if (items->IndexOfId(f.MainId) == 0 || items->GetItemRecord(f.MainId).Lock == 1) continue;
			// The count runs on across all headers and stops one short of the cap, so the tree
			// holds at most kFormulaLineCap - 1 formula lines.
			if (++formulas >= kFormulaLineCap) break;
			if (!AddFormulaLine(key, index, levelOne, formulas)) {
				ClearTree();
				return;
			}
		}
	}
	// A lone header is opened at once, which saves the player a click.
	if (levelOne == 1)
		if (TZello_TreeLine *only = Tree->Root->Child(1)) only->Expand();
}

void TZello_MakeThingForm::OpenFor(std::uint16_t key)
{
	// Every used piece asks; one that makes nothing leaves the window (and the focus) alone.
	const TFCompound2 *recipes = MakingRecipes();
	if (recipes == nullptr || recipes->FindFrom(key, 0) == 0) {
		if (Visible) Hide();
		return;
	}
	// Show comes first because it empties the tree; in the other order the new lines would be
	// lost.
	Show();
	const std::uint16_t keys[] = { key };
	BuildTree(keys);
}

void TZello_MakeThingForm::LineClick(TZello_TreeLine &line) { SelectFormula(line.Record.Texts[2].Text); }

void TZello_MakeThingForm::SelectFormula(std::string_view indexText)
{
	MakingHost *h = MakingHostOf();
	// The old tool place is cleared before any check, so a choice that fails below cannot leave
	// the tool of an earlier formula behind.
	h->SetToolPlace({});
	if (!MakingAllowed() || indexText.empty()) return;
	const std::uint16_t index = ParseFormulaIndex(indexText);
	// The partner is told even when the text gave index 0; the null test below then ends the
	// selection.
	h->PartnerFormulaChosen(index);
	const rCompound2Rec *f = MakingFormula(index);
	if (f == nullptr) return;
	const std::string product = MakingItemName(f->MainId);
	if (f->ToolId != 0) {
		const MakingTool tool = h->FindTool(f->ToolId);
		// Kind 0 means the needed tool was not found. The player is told its name and the
		// selection ends.
		if (tool.Kind == 0) {
			CraftNotice(CutBytes("Craft " + product, 18) + "need\" " + MakingItemName(f->ToolId) + "\" ", 2500);
			return;
		}
		h->SetToolPlace(tool);
	}
	for (int k = 1; k <= 5; ++k) {
		const MakingEntry e = h->CraftEntry(k);
		// A waiting entry for the same product is resumed instead of starting a new job. Empty,
		// running and other entries are passed over.
		if (e.ProductId == 0 || e.Running || e.ProductId != f->MainId) continue;
		if (h->CraftDialogueBusy()) return;
		h->ChooseCraftEntry(k);
		if (h->WorkItem() == f->Materials[0].ItemId && h->PieceStacked(h->WorkPiece()))
			CraftNotice("Remove stacked items ", 2000);
		else
			h->AskResume(CutBytes(CutBytes("Resume " + product, 24) + "? ", 26));
		return;
	}
	if (f->MainId == kBoundProduct) {
		// The answer comes later through a callback without arguments, so the index is kept in the
		// form until then.
		RememberedFormula = index;
		if (ItemWindowHost *w = CraftWindowHost())
			w->Ask(CutBytes(product + "This item will be #Rnon-tradeable/#R. Sure?", 54),
			    [this] { OpenRememberedFormula(); }, [] {});
		return;
	}
	if (Zello_MakeThingInfoForm == nullptr) return;
	Zello_MakeThingInfoForm->SetFormula(index);
	Zello_MakeThingInfoForm->Show();
}

void TZello_MakeThingForm::OpenRememberedFormula()
{
	// Tested again because the info window may have gone while the question was open.
	if (Zello_MakeThingInfoForm == nullptr) return;
	Zello_MakeThingInfoForm->SetFormula(RememberedFormula);
	Zello_MakeThingInfoForm->Show();
}

// Lists only the visible lines, so the formulas under a closed header are missing. Headers have no
// time text and appear by name alone.
std::string TZello_MakeThingForm::Describe() const
{
	std::string out = "TZello_MakeThingForm";
	for (std::uint32_t n = 1; n <= Tree->VisibleLineCount(); ++n) {
		const TZello_TreeLine *line = Tree->GetLineByVisibleIndex(static_cast<std::int32_t>(n));
		if (line == nullptr) continue;
		const auto &t = line->Record.Texts;
		out += " [" + t[0].Text;
		if (!t[1].Text.empty()) out += " " + t[1].Text + (line->Record.Pictures[1].Number != 0 ? "s" : "m");
		out += "]";
	}
	return out;
}

} // namespace orvel
