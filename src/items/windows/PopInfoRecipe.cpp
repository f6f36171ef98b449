// The recipe pop-up: the product of a recipe tree's line, its class, size, effects, level,
// rank, trade lock and description, placed beside the list's highlighted row; and the
// building pop-up of the village windows: a city building's name and description.
#include <charconv>
#include <string>

#include "data/DataTables.h"
#include "data/TFCompound2.h"
#include "data/TFItem.h"
#include "items/windows/ItemWindowHost.h"
#include "items/windows/Jarvo_PopInfoForm.h"
#include "rules/ItemEffectText.h"
#include "ui/Jarvo_UI_Tree.h"

namespace orvel {

namespace {

// Fills the shared pop-up box for a selected recipe line or a building, reading names and figures
// from the data tables. Both methods remember what they last showed and return early for the same
// target, and both hide the box and forget the target when there is nothing to show. ClassLine
// gives null for a class without a caption, and the caller then adds no line.
const char *ClassLine(std::uint8_t cls)
{
	switch (cls) {
	case 28:
		return "<Parts>";
	case 29:
		return "<Tool>";
	case 30:
		return "<Furniture>";
	case 40:
		return "<Transport>";
	default:
		return nullptr;
	}
}

} // namespace

std::string RecipeEffectLine(std::uint16_t kind, std::int32_t value, std::uint8_t subKind)
{
	// The bonuses are left at their defaults, as a recipe's product has no plus, forge or gem of
	// its own yet.
	const ShownEffect e { .Code = kind, .Stored = value, .SubKind = subKind };
	return ItemEffectsText({ &e, 1 }, kRecipeEffectStyle);
}

void TJarvo_PopInfoForm::ShowRecipeInfo(const TZello_TreeList &list, const TFCompound2 *recipes)
{
	const TZello_TreeLine *line = list.GetSelectedLine();
	const std::string data = line != nullptr ? line->Record.Texts[2].Text : std::string();
	// Covers both no selection and a line without a recipe number. Forgetting the line lets the
	// same one open the box again later.
	if (data.empty()) {
		if (Visible) Hide();
		CurrentRecipeLine = nullptr;
		return;
	}
	if (line == CurrentRecipeLine) return;
	CurrentRecipeLine = line;
	int n = -1;
	const auto [end, error] = std::from_chars(data.data(), data.data() + data.size(), n);
	const TFItem *items = ItemWindows().Items;
	// The whole text must be a number from 0 to 1000, so "12a" is refused because parsing stops at
	// the letter. The line is already remembered by then, so a refused one is not parsed again on
	// the next call.
	if (error != std::errc() || end != data.data() + data.size() || n < 0 || n > 1000 || recipes == nullptr
	    || items == nullptr)
		return;
	const std::uint16_t product = recipes->RecordAt(n).MainId;
	const rItemRec &rec = items->GetItemRecord(product);
	Lines.clear();
	Lines.push_back("[ " + rec.Name.substr(0, 14) + " ]");
	if (const char *cls = ClassLine(rec.Class)) Lines.emplace_back(cls);
	if (items->IsMultiCell(product))
		Lines.push_back(
		    "Inv dimentions: " + std::to_string(rec.BagCellsAcross) + "x" + std::to_string(rec.BagCellsDown));
	if (items->GetMagicBottleKind(product) == 0)
		for (std::size_t i = 0; i < 2; ++i)
			if (std::string effect = RecipeEffectLine(rec.EffectKind[i], rec.EffectValue[i], rec.SubKind);
			    !effect.empty())
				Lines.push_back(std::move(effect));
	if (rec.ReqLevel != 0) Lines.push_back("Req. LV:" + std::to_string(rec.ReqLevel));
	Lines.push_back("Rank: " + std::to_string(rec.Grade));
	if ((rec.Flags & 2) != 0 || rec.TradeLock > 0) Lines.emplace_back("Can't be traded");
	Lines.push_back(rec.Description);
	Width = 196;
	FinishHeight(rec.Description.size(), 176, 0);
	const TPoint at = line->GetOwnerPos();
	Left = at.X + list.RowWidth + 2;
	if (Left + Width > 800) Left = at.X - list.RowWidth - 2;
	const std::int32_t row = static_cast<std::int32_t>(list.HoverRow) - 1;
	// The first row counts as 0. With rows 18 high and a gap of 2, hover row 3 lies 2 * 18 + 2 * 2
	// = 40 pixels below the list's position.
	Top = at.Y + row * list.RowHeight + row * list.RowGap;
	if (Top + Height > 600) Top = 600 - Height;
	Show();
}

void TJarvo_PopInfoForm::ShowBuildingInfo(const BuildingAt &at)
{
	if (!at.InPicture || at.Id == 0) {
		if (Visible) Hide();
		CurrentBuildingId = 0;
		return;
	}
	// Without the building table the id is not remembered, so the box can still open once the
	// table is there.
	if (at.Id == CurrentBuildingId || FBuilding == nullptr) return;
	CurrentBuildingId = at.Id;
	const rBuildingRec &rec = FBuilding->GetBuildingRecord(at.Id);
	Lines.clear();
	Lines.push_back("[ " + rec.Name.substr(0, 14) + " ]");
	Lines.push_back(rec.Description);
	Width = 164;
	FinishHeight(rec.Description.size(), 144, 0);
	Left = at.X - at.W - 20;
	if (Left + Width > 800) Left = at.X - at.W - 2;
	Top = at.Y;
	if (Top + Height > 600) Top = 600 - Height;
	Show();
}

} // namespace orvel
