// The soldier window of the player's city.
#include "features/village/SoldierInfoForm.h"

#include <string>

#include "data/TFBuilding.h"
#include "data/TFNpc.h"
#include "data/TFormula.h"
#include "features/village/Yorva_CityWindows.h"
#include "features/village/Yorva_Village.h"
#include "rules/TCalculator.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/UiServices.h"

namespace orvel {

// Shows the city's troop type by joining a building record to the NPC record of its guard.
// SetSoldierType copies the ids, base values and level into the window; Show refuses to open
// unless that worked. Each Draw docks the window to its neighbour, then computes attack and
// defence from the copied values, while the soldier count is read live from the city. Paint closes
// the window as soon as the player is no longer free on the city map.
TSoldierInfoForm *SoldierInfoForm = nullptr;

namespace {

constexpr std::int32_t kSoldierCellW = 8, kSoldierCellH = 10, kSoldierSignRow = 100;

TStructManage *SoldierCity() { return CityWindows() != nullptr ? CityWindows()->City() : nullptr; }

void SoldierLabel(std::string_view Text, std::int32_t X, std::int32_t Y)
{
	UiTextLine(X, Y, 2, 0xFFFFFF, 0xFF0000, Text);
}

} // namespace

// Each digit picks a row of the strip, 10 pixels per digit, and takes 8 pixels of width. "105" at
// X 70, Y 125 gives rows 10, 0 and 50 at X 70, 78 and 86, all at Y 126; the sign cell uses row 100
// at X 97, because it is placed 9 pixels per character along.
std::vector<SoldierDigitCell> SoldierDigitCells(std::string_view Digits, std::int32_t X, std::int32_t Y, bool WithSign)
{
	std::vector<SoldierDigitCell> cells;
	for (std::size_t i = 0; i < Digits.size(); ++i) {
		const char c = Digits[i];
		// A character that is no digit draws nothing but still takes up its column, since X
		// follows the index in the text.
		if (c < '0' || c > '9') continue;
		cells.push_back({ kSoldierCellH * (c - '0'), X + kSoldierCellW * static_cast<std::int32_t>(i), Y + 1 });
	}
	if (WithSign) cells.push_back({ kSoldierSignRow, X + 9 * static_cast<std::int32_t>(Digits.size()), Y + 1 });
	return cells;
}

TSoldierInfoForm::TSoldierInfoForm()
{
	ClassText = "TSoldierInfoForm";
	Movable = false;
	EscapeCloses = false;
	ShowInHideUI = true;
	Setup("Form_Soldier", ScreenWidth - 140, 190, 140, 205, true, 0, 0, 140, 205);
	PixelHitTest = false;
	Visible = false;
	auto *repair = Make<TJarvo_panel>(this);
	repair->Setup("Btn_StructRepair", 60, 160, 35, 34, true, 0, 0, 35, 34);
	repair->SetHint("Repair");
	DigitPicture = UiPicIndex("Num_MainInfo_2");
	// The result is ignored here: a failure only leaves the window hidden, and Show tries again.
	SetSoldierType(TroopType);
}

TSoldierInfoForm::~TSoldierInfoForm()
{
	if (SoldierInfoForm == this) SoldierInfoForm = nullptr;
}

bool TSoldierInfoForm::SetSoldierType(std::uint16_t BuildingId)
{
	const TStructManage *city = SoldierCity();
	const TFBuilding *buildings = city != nullptr ? city->Buildings() : nullptr;
	const TFNpc *npcs = city != nullptr ? city->Npcs() : nullptr;
	// IndexOfId answers 0 for an unknown id, so the record is fetched only after this test. A
	// missing city or table counts as a missing building.
	if (buildings == nullptr || buildings->IndexOfId(BuildingId) == 0) {
		Hide();
		return false;
	}
	const rBuildingRec &b = buildings->GetBuildingRecord(BuildingId);
	TroopBuildingId = b.Id;
	SoldierNpcId = b.GuardNpc;
	const std::uint16_t index = npcs != nullptr && SoldierNpcId != 0 ? npcs->IndexOfId(SoldierNpcId) : 0;
	// A guard of 0, an unknown guard and an index above 5000 all end here, before the NPC record
	// is read.
	if (index == 0 || index > 5000) {
		Hide();
		return false;
	}
	const rNpcRec &n = npcs->GetNpcRecord(SoldierNpcId);
	AttackBase = n.BaseStats[0];
	DefenceBase = n.BaseStats[1];
	SoldierLevel = n.Level;
	return true;
}

void TSoldierInfoForm::Show()
{
	if (SetSoldierType(TroopType)) TJarvo_FixedForm::Show();
}

namespace {

// The value is Base * k[0] + Level * k[1], rounded to a whole number. With coefficients of 1.5 and
// 2, a base of 20 at level 3 gives 30 + 6 = 36. Without the formula table it is 0.
std::int32_t SoldierValue(std::uint16_t Base, std::uint8_t Level)
{
	const TFormula *f = CityWindows() != nullptr ? CityWindows()->Formulas() : nullptr;
	if (f == nullptr) return 0;
	const auto &k = f->Record().AttrCoef[0];
	// The coefficients come from a data file: a value out of range shows 0.
	try {
		return calc::ToI32(calc::RoundHalfUp(static_cast<long double>(Base) * k[0] + Level * k[1]));
	} catch (const CalcRangeError &) {
		return 0;
	}
}

} // namespace

std::int32_t TSoldierInfoForm::Attack() const { return SoldierValue(AttackBase, SoldierLevel); }
std::int32_t TSoldierInfoForm::Defence() const { return SoldierValue(DefenceBase, SoldierLevel); }

// Places the window below its neighbour with an overlap of 3 pixels: a production window at Top
// 100 with Height 200 puts this one at 297. When neither window is available the last position
// stays.
void TSoldierInfoForm::Dock()
{
	if (StructProduceForm != nullptr && StructProduceForm->Visible) {
		Left = StructProduceForm->Left;
		Top = StructProduceForm->Top + StructProduceForm->Height - 3;
	} else if (SelectedStructForm != nullptr) {
		Left = SelectedStructForm->Left;
		Top = SelectedStructForm->Height - 3;
	}
}

void TSoldierInfoForm::DrawDigits(std::string_view Digits, std::int32_t X, std::int32_t Y, bool WithSign) const
{
	for (const SoldierDigitCell &c : SoldierDigitCells(Digits, X, Y, WithSign))
		UiDrawPicPart(DigitPicture, c.X, c.Y, 0, c.SourceY, kSoldierCellW, kSoldierCellH);
}

void TSoldierInfoForm::Draw()
{
	TJarvo_FixedForm::Draw();
	if (!Visible) return;
	// Docking changes Left and Top, so it has to come before the screen position is read for the
	// picture and labels.
	Dock();
	const TPoint at = GetScreenPos();
	const std::int32_t x = at.X, y = at.Y;
	if (const TStructManage *city = SoldierCity()) {
		std::int32_t pic = -1;
		TRect src {}, dst {};
		city->GetFittedPicture(TroopBuildingId, TroopLevel, 0, 60, 60, pic, src, dst);
		if (pic != -1) {
			// Centres the fitted picture in a 60 by 60 field at (48, 13): one 40 wide and 60 high
			// is moved 10 to the right and not down.
			const std::int32_t left = x + 48 + (60 - dst.Width()) / 2, top = y + 13 + (60 - dst.Height()) / 2;
			UiStretchPic(pic, { left, top, left + dst.Width(), top + dst.Height() }, src);
		}
	}
	const TStructManage *city = SoldierCity();
	const TFBuilding *buildings = city != nullptr ? city->Buildings() : nullptr;
	SoldierLabel("Forces list", x + 5, y + 5);
	SoldierLabel("Arms", x + 40, y + 80);
	// The name is looked up again at each drawing and left out if the building is not in the
	// table.
	if (buildings != nullptr && buildings->IndexOfId(TroopBuildingId) != 0)
		SoldierLabel(buildings->GetBuildingRecord(TroopBuildingId).Name, x + 70, y + 80);
	SoldierLabel("Attack", x + 40, y + 95);
	DrawDigits(std::to_string(Attack()), x + 70, y + 95, false);
	SoldierLabel("Defense", x + 40, y + 110);
	DrawDigits(std::to_string(Defence()), x + 70, y + 110, false);
	SoldierLabel("Qty", x + 40, y + 125);
	DrawDigits(std::to_string(city != nullptr ? city->ArmyCount : 0), x + 70, y + 125, false);
	SoldierLabel("Total dmg", x + 17, y + 140);
	DrawDigits("0", x + 70, y + 140, true);
}

void TSoldierInfoForm::Paint(TJarvo_HInputDevice &Input)
{
	const CityWindowHost *h = CityWindows();
	// The window hides itself and skips the base Paint, so it takes no input in the frame in which
	// it closes.
	if (Visible && (h == nullptr || !h->OnCityMap() || h->PlayerInBattle() || h->MinigameRunning())) {
		Hide();
		return;
	}
	TJarvo_FixedForm::Paint(Input);
}

} // namespace orvel
