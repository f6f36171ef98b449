// The forging window's frame: the rows of the shown page, the item in the forging slot read
// again, the material tray and the current material, the effect rows and the level ring.
#include <algorithm>

#include "data/ItemRecord.h"
#include "data/TFItem.h"
#include "features/crafting/CraftingHost.h"
#include "features/crafting/CraftingWindows.h"
#include "features/crafting/EnhanceEquipForm.h"
#include "features/crafting/ForgeRules.h"
#include "features/party/Zello_MiniPetInfo.h"
#include "items/Kestu_Thing.h"
#include "items/Kestu_ThingManage.h"
#include "items/windows/ItemWindowHost.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Tree.h"

namespace orvel {

namespace {

// Rebuilds the window's state from live data on each paint, then draws over it. Paint first has
// RefreshPage reload the target and the worn items, then CountMaterials sum the bag, then
// ChooseMaterial pick a mode from those sums, so the order of the three calls matters. After the
// base class has painted, the overlay methods draw frames, names, effect values and flames from
// the same Target and MaterialCounts. WalkPage serves both the rows and the names, which keeps a
// partner's number tied to the same row in each.
constexpr std::array<TPoint, 11> kRingPoints { { { 0, 0 }, { 245, 292 }, { 273, 318 }, { 286, 353 }, { 273, 388 },
	{ 245, 414 }, { 203, 414 }, { 174, 389 }, { 162, 353 }, { 174, 318 }, { 203, 292 } } };
// Six columns 34 pixels apart. Columns are numbered from 1, so readers index with c - 1.
constexpr std::array<std::int32_t, 6> kColumnLefts { 148, 182, 216, 250, 284, 318 };
// The tray's order by mode, and the order the current material is chosen in.
constexpr std::array<std::uint8_t, 8> kTrayOrder { 3, 1, 2, 6, 5, 8, 4, 7 };
// Holds the same modes as the tray order, but 8 comes last. With modes 8 and 4 both in stock, the
// tray shows 8 before 4 while 4 is the one chosen.
constexpr std::array<std::uint8_t, 8> kChoiceOrder { 3, 1, 2, 6, 5, 4, 7, 8 };
// Indexed by mode, with entry 0 as filler. Modes 4 and 7 share button 3, and modes 5 and 8 share
// button 4.
constexpr std::array<std::size_t, 9> kButtonOfMode { 0, 0, 1, 2, 3, 4, 5, 3, 4 };
// The effect kinds of the seven rows: ATK, DEF, MATK, MDEF, SPD, MaxHp, MaxSp.
constexpr std::array<std::uint16_t, 7> kRowKinds { 210, 211, 215, 216, 214, 207, 208 };

// The partner numbers of a page: 1..4 on the first, 5(p - 1) .. 5p - 1 after. The rows go
// on past a number without a partner; the names stop there.
template <class F> void WalkPage(std::int32_t page, bool stopAtGap, F visit)
{
	const CraftingHost *h = CraftingHostOf();
	const int first = page == 1 ? 1 : 5 * (page - 1);
	// Page 2 visits 5 to 9. Page 3 would run from 10 to 14, and the second bound stops it at 10.
	for (int n = first; n <= 5 * page - 1 && n <= 10; ++n) {
		const int s = h->PartnerSlotByNo(n);
		if (s == 0 && stopAtGap) return;
		if (s == 0) continue;
		const CraftPartner partner = h->Partner(s);
		// A partner the NPC table lacks ends the walk; a mercenary is left out.
		if (!partner.Known) return;
		if (partner.Mercenary) continue;
		visit(n, s, partner);
	}
}

} // namespace

void TEnhanceEquipForm::Paint(TJarvo_HInputDevice &Input)
{
	if (!Visible) return;
	RefreshPage();
	CountMaterials();
	ChooseMaterial();
	TJarvo_Form::Paint(Input);
	const TPoint at = GetScreenPos();
	// The frames take Left from the icons, so CountMaterials must have placed them already in this
	// paint. A picture of -1 means there is no frame to draw.
	for (std::uint8_t m = 1; m <= 8; ++m)
		if (FramePictures[m] != -1) UiDrawPic(FramePictures[m], at.X + MaterialIcons[m]->Left - 3, at.Y + 450);
	DrawPageAndNames();
	DrawEffectRows();
	DrawLevelRing();
}

// Hides and empties all rows first, then fills and shows those of the current page, so nothing is
// left over after a page turn or when a partner leaves.
void TEnhanceEquipForm::RefreshPage()
{
	for (TZello_MiniPetInfo *panel : RowPanels)
		panel->Visible = false;
	// Comes before the grid loop because the service mark below compares cells with the target's
	// owner and position.
	RefreshTarget();
	for (const auto &row : Grid)
		for (std::size_t c = 1; c <= 6; ++c) {
			TEnhanceImage *icon = row[c];
			icon->AssignEquip(EmptyEquip, CraftItems());
			icon->Count = 0;
			icon->Visible = false;
			// Marks the worn cell whose item lies in the forging slot. A target from the bag is
			// left out, since its Position is a bag slot and could equal a worn place by number.
			icon->ServiceMark = !TargetInBag && icon->Owner == Target->Owner && icon->Position == Target->Position ? 5 : 0;
		}
	RowList->Clear();
	LayoutRows();
	// Fills six cells from what the owner wears. A place with nothing worn keeps the EmptyEquip
	// assigned above but is still shown, and Count carries the forge level.
	const auto fillRow = [this](std::size_t row, std::uint8_t owner) {
		for (std::uint8_t c = 1; c <= 6; ++c) {
			TEnhanceImage *icon = Grid[row][c];
			if (const TEquip *worn = WornOf(owner, c)) icon->AssignEquip(*worn, CraftItems());
			icon->Count = icon->ForgeLevel;
			icon->Visible = true;
		}
		RowList->AddRecordItem(" ", "0");
	};
	if (Page == 1) {
		RowPanels[0]->Visible = true;
		fillRow(0, 0);
	}
	// The row follows the partner's number n while the worn items are looked up by the partner's
	// slot s. The two can differ, so they must not be swapped.
	WalkPage(Page, false, [&](int n, int s, const CraftPartner &) {
		fillRow(static_cast<std::size_t>(n), static_cast<std::uint8_t>(s));
		TZello_MiniPetInfo *panel = RowPanels[static_cast<std::size_t>(n)];
		panel->Visible = true;
		panel->SourceKind = 0;
		panel->SlotNo = static_cast<std::uint8_t>(s);
	});
}

// Places the rows of all pages, not just the shown one. Rows of different pages share the same
// heights, and the visibility set in RefreshPage keeps them apart.
void TEnhanceEquipForm::LayoutRows()
{
	const auto place = [this](std::size_t row, std::int32_t top, std::uint8_t owner) {
		for (std::uint8_t c = 1; c <= 6; ++c) {
			Grid[row][c]->SetPosition(kColumnLefts[c - 1], top);
			Grid[row][c]->SetOwner(owner, c);
		}
	};
	place(0, 85, 0);
	const CraftingHost *h = CraftingHostOf();
	for (int n = 1; n <= 10; ++n) {
		const int s = h->PartnerSlotByNo(n);
		if (s == 0) continue;
		const CraftPartner partner = h->Partner(s);
		if (!partner.Known) return;
		if (partner.Mercenary) continue;
		// The remainder gives the line on the page: partner 4 lands at 85 + 136 = 221, while
		// partners 5 and 10 land at 85, the line the player has on page 1.
		place(static_cast<std::size_t>(n), 85 + 34 * (n % 5), static_cast<std::uint8_t>(s));
	}
}

// Reads the item in the forging slot again from its source, so a change to the worn or bag item
// shows in the next paint.
void TEnhanceEquipForm::RefreshTarget()
{
	if (!TargetInBag) {
		// Worn places above 6 are not looked up, and like an empty place they leave the target
		// with EmptyEquip.
		const TEquip *worn = Target->Position <= 6 ? WornOf(Target->Owner, Target->Position) : nullptr;
		Target->AssignEquip(worn != nullptr ? *worn : EmptyEquip, CraftItems());
	} else {
		// The bag slot is kept aside and written back after ShowBagItem, because the next paint
		// finds the item by this Position.
		const std::uint8_t place = Target->Position;
		ShowBagItem(*Target, place);
		Target->Position = place;
		Target->Visible = true;
	}
	Target->Count = Target->ForgeLevel;
	if (Target->ItemId == 0) Target->ClearOwner();
}

// Sums the usable pieces of each mode's material over the 50 bag slots and lays out the tray.
// Without an item manager the sums are 0.
void TEnhanceEquipForm::CountMaterials()
{
	TThingManage *things = CraftThings();
	std::int32_t k = 0;
	const std::int32_t frame = UiPicIndex("Icon_ImageFrame");
	for (const std::uint8_t m : kTrayOrder) {
		// Button 1 belongs to mode 2. ChooseMaterial runs afterwards and shows it again when that
		// mode is picked.
		if (m == 4) ForgeButtons[1]->Visible = false;
		int sum = 0;
		for (int s = 1; s <= 50 && things != nullptr; ++s) {
			const TThing &thing = BagThing(s);
			if (thing.ItemId != kForgeMaterialOfMode[m] || thing.Count == 0) continue;
			// With its text: a locked material keeps telling why it is not counted.
			if (things->CheckSlotLock(s, true, 0) != 0 || !things->CanUseSlot(s)) continue;
			sum += thing.Count;
			// Keeps the shown count to three digits: 990 + 20 = 1010 becomes 999, and the
			// remaining slots are not visited.
			if (sum >= 1000) {
				sum = 999;
				break;
			}
		}
		MaterialCounts[m] = sum;
		THobra_EquipImage *icon = MaterialIcons[m];
		icon->Count = sum;
		// Mode 1 keeps its place in the tray even with a count of 0. Other modes without stock
		// lose icon and frame.
		if (sum == 0 && m != 1) {
			icon->Visible = false;
			FramePictures[m] = -1;
			continue;
		}
		// k advances for shown icons only, so the tray has no gaps. With modes 3 and 2 in stock, 3
		// stands at 32, 1 at 72 and 2 at 112.
		icon->SetPosition(32 + 40 * k++, 450);
		icon->Visible = true;
		FramePictures[m] = frame;
	}
}

void TEnhanceEquipForm::ChooseMaterial()
{
	const auto showButton = [this](std::uint8_t mode) {
		for (std::size_t b = 0; b < ForgeButtons.size(); ++b)
			ForgeButtons[b]->Visible = b == kButtonOfMode[mode];
	};
	// A material picked by use is never replaced by the automatic choice. Its button is shown
	// while there is stock and a target; otherwise the buttons stay as they are.
	if (MaterialChosenByUse) {
		if (MaterialMode >= 1 && MaterialMode <= 8 && MaterialCounts[MaterialMode] > 0 && HasTarget())
			showButton(MaterialMode);
		return;
	}
	if (!HasTarget()) return;
	// The first mode in stock wins. With none in stock, MaterialMode and the buttons keep their
	// former state.
	for (const std::uint8_t m : kChoiceOrder)
		if (MaterialCounts[m] >= 1) {
			MaterialMode = m;
			showButton(m);
			return;
		}
}

void TEnhanceEquipForm::DrawPageAndNames()
{
	CraftingHost *h = CraftingHostOf();
	// Page 1 has room for four partners beside the player, hence the plus one: 4 partners give 1
	// page, 5 give 2 and 10 give 3.
	PageCount = h->PartnerCount() / 5 + 1;
	const TPoint at = GetScreenPos();
	const std::string page = std::to_string(Page) + " / " + std::to_string(PageCount);
	// The box is 8 pixels wide per character, so "1 / 3" gets 40.
	UiTextBox(at.X + 164, at.Y + 261, 0, 0xFFFFFF, 0, 8 * static_cast<std::int32_t>(page.size()), 16, page);
	const auto name = [this](std::size_t row, std::string_view text) {
		const TPoint p = RowPanels[row]->GetScreenPos();
		UiTextBox(p.X + NameOffset.X, p.Y + NameOffset.Y, 0, 0xFFFFFF, 0, 100, 16, text);
	};
	const ItemWindowHost *items = CraftWindowHost();
	ShownCharacter player;
	if (Page == 1 && items != nullptr && items->Character(0, player)) {
		name(0, player.Name);
		const TPoint p = RowPanels[0]->GetScreenPos();
		h->DrawPlayerFigure(p.X + 16, p.Y - 3);
	}
	WalkPage(Page, true, [&](int n, int, const CraftPartner &partner) { name(static_cast<std::size_t>(n), partner.Name); });
}

void TEnhanceEquipForm::DrawEffectRows()
{
	// The index is tested before GetItemRecord is called, so an id the table lacks draws no rows.
	const TFItem *items = CraftItems();
	if (Target->ItemId == 0 || items == nullptr || items->IndexOfId(static_cast<std::uint16_t>(Target->ItemId)) == 0)
		return;
	const rItemRec &rec = items->GetItemRecord(static_cast<std::uint16_t>(Target->ItemId));
	const int bonus = ForgeBonus(rec, Target->ForgeLevel);
	std::array<std::string, 7> texts;
	// "0" also marks a row without an effect. A row whose effect comes to zero gets an empty text
	// instead, which lets it still show the forge bonus below.
	texts.fill("0");
	for (int k = 0; k < 2; ++k) {
		const auto row = std::find(kRowKinds.begin(), kRowKinds.end(), rec.EffectKind[static_cast<std::size_t>(k)]);
		if (row == kRowKinds.end()) continue;
		// The record stores values raised by 100. A stored 112 with a step of 3 gives 12 + 3,
		// shown as "+15".
		const int value = rec.EffectValue[static_cast<std::size_t>(k)] - 100 + GetEffectStep(Target->AttrD, k + 1);
		texts[static_cast<std::size_t>(row - kRowKinds.begin())] = value == 0 ? "" : "+" + std::to_string(value);
	}
	const TPoint at = GetScreenPos();
	for (std::size_t r = 0; r < texts.size(); ++r) {
		const std::int32_t x = at.X + 93, y = at.Y + 294 + 14 * static_cast<std::int32_t>(r);
		UiTextBox(x, y, 0, 0xFFFFFF, 0, 100, 16, texts[r]);
		if (texts[r] != "0") UiTextBox(x + 50, y, 0, 65535, 0, 100, 16, "+" + std::to_string(bonus));
	}
}

void TEnhanceEquipForm::DrawLevelRing()
{
	if (Target->ItemId == 0) return;
	// The level is capped before it is used as an index into the ring points.
	ShownLevel = std::min<std::uint8_t>(Target->ForgeLevel, kMaxForgeLevel);
	const TPoint at = GetScreenPos();
	// Returns the flame picture for a point and then advances its counter. The counter runs from 0
	// to 11 and each picture lasts three paints: 0 to 2 give picture 0, 9 to 11 give picture 3.
	const auto step = [this](std::size_t i) {
		const std::uint8_t f = FlameCounters[i];
		FlameCounters[i] = static_cast<std::uint8_t>(f + 1 >= 12 ? 0 : f + 1);
		return static_cast<std::int32_t>(f / 3);
	};
	for (std::size_t i = 1; i <= ShownLevel; ++i) {
		const std::int32_t x = at.X + kRingPoints[i].X, y = at.Y + kRingPoints[i].Y;
		if (markPicture_ != -1) UiDrawPic(markPicture_, x, y);
		// The pictures are stacked in one strip, 26 pixels high each, so picture 2 is cut from 52
		// down.
		if (firePicture_ != -1) UiDrawPicPart(firePicture_, x + 2, y - 11, 0, 26 * step(i), 16, 26);
	}
	// The next level to reach gets the small flame: at level 4, points 1 to 4 burn large and point
	// 5 small. At the highest level there is no next point.
	if (ShownLevel + 1 <= kMaxForgeLevel && smallFirePicture_ != -1) {
		const std::size_t i = ShownLevel + 1u;
		const std::int32_t x = at.X + kRingPoints[i].X, y = at.Y + kRingPoints[i].Y;
		if (markPicture_ != -1) UiDrawPic(markPicture_, x, y);
		UiDrawPicPart(smallFirePicture_, x + 7, y + 1, 0, 14 * step(i), 8, 14);
	}
}

} // namespace orvel
