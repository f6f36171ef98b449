// The troop sending menu of the strategic map's orders.
#include <algorithm>
#include <charconv>
#include <string>

#include "features/village/WorldVillageHost.h"
#include "features/village/Yorva_CityWindows.h"
#include "features/village/Yorva_StrategicMap.h"
#include "features/village/Yorva_Village.h"
#include "features/village/Yorva_WorldVillage.h"
#include "rules/NumberDrawing.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/UiServices.h"

namespace orvel {

// Two windows for the city's soldiers share the helpers below. The sending menu lists troop
// buildings row by row: Show counts the buildings and presets ticks and numbers, the buttons
// change them, Paint prices the ticked rows in food, and Sally checks that price against the
// city's grain, commits the numbers and hands the order to the strategic map. The training window
// docks next to another city window and draws the progress of the soldiers being made. Both fetch
// the city anew at each use, and both hide when the player leaves the city map or enters a battle
// or minigame.
TSendSoldierMenu *SendSoldierMenu = nullptr;

namespace {

// Grain charged per soldier sent; FoodCost charges the same amount once more when the player goes
// along.
constexpr std::int32_t kTroopFoodEach = 200;

// Null both without a window host and without a city, so callers test the one result. The soldier
// making window further down uses it too.
TStructManage *TroopCity() { return CityWindows() != nullptr ? CityWindows()->City() : nullptr; }

TJarvo_FixedButton *TroopButton(TJarvo_GrBasic *Parent, std::string_view Pic, std::int32_t X, std::int32_t Y,
    std::int32_t W, std::int32_t H)
{
	auto *b = Make<TJarvo_FixedButton>(Parent);
	b->Setup(Pic, X, Y, W, H, true, 0, 0, W, H);
	return b;
}

// A panel rather than a button: its tick is shown by swapping PicIndex between UntickedPic and
// TickedPic, while the real state lives in RowSelected or GoPersonally.
TJarvo_panel *CheckBox(TJarvo_GrBasic *Parent, std::int32_t X, std::int32_t Y)
{
	auto *p = Make<TJarvo_panel>(Parent);
	p->Setup("btn_UnCheck_2", X, Y, 16, 16, true, 0, 0, 16, 16);
	return p;
}

void TroopText(std::string_view Text, std::int32_t X, std::int32_t Y, TColor Colour)
{
	UiTextLine(X, Y, 0, 0, Colour, Text);
}

} // namespace

TSendSoldierMenu::TSendSoldierMenu()
{
	ClassText = "TSendSoldierMenu";
	Setup("Form_SendSoldier", (ScreenWidth - 370) / 2, (ScreenHeight - 476) / 2, 370, 476, true, 0, 0, 370, 476);
	PixelHitTest = false;
	Visible = false;
	TroopButton(this, "Btn_Close_s_1", 348, 23, 17, 17)->OnMouseUp = [this] { Hide(); };
	TroopButton(this, "Btn_Sally", 113, 447, 67, 25)->OnMouseUp = [this] { Sally(); };
	TroopButton(this, "btn_Cancel_s", 194, 447, 67, 25)->OnMouseUp = [this] { Hide(); };
	NextPageButton = TroopButton(this, "Btn_ArrowR_1", 343, 63, 17, 27);
	NextPageButton->OnMouseUp = [this] { NextPage(); };
	PrevPageButton = TroopButton(this, "Btn_ArrowL_1", 273, 63, 17, 27);
	PrevPageButton->OnMouseUp = [this] { PrevPage(); };
	PersonToggle = CheckBox(this, 33, 422);
	PersonToggle->OnMouseUp = [this] { TogglePersonally(); };
	// Rows count from 1, so element 0 of the row arrays stays unused. The tops given here are
	// placeholders; PlaceRow sets the real ones once Show knows which rows have buildings.
	for (int k = 1; k <= Rows; ++k) {
		const auto row = static_cast<std::size_t>(k);
		RowChecks[row] = CheckBox(this, 33, 120);
		// The row number is captured by value because k is gone when the click comes.
		RowChecks[row]->OnMouseUp = [this, k] { ToggleRow(k); };
		auto *e = Make<TJarvo_Editor>(this);
		e->Setup("Panel42", 209, 115, 50, 23);
		// Two digits limit typed input to 99, the same ceiling Sally applies before storing a
		// count in a byte.
		e->SetMaxLength(2);
		e->Alignment = 2;
		e->CharFilter = 1;
		RowCounts[row] = e;
		RowMinus[row] = TroopButton(this, "Btn_ArrowL_2", 190, 118, 18, 17);
		RowMinus[row]->OnMouseUp = [this, k] { DecreaseRow(k); };
		RowPlus[row] = TroopButton(this, "Btn_ArrowR_2", 260, 118, 18, 17);
		RowPlus[row]->OnMouseUp = [this, k] { IncreaseRow(k); };
		RowMinus[row]->Tag = RowPlus[row]->Tag = k;
	}
	HideRows();
}

TSendSoldierMenu::~TSendSoldierMenu()
{
	// The global is cleared only if it still points here, so destroying an old menu leaves a newer
	// one reachable.
	if (SendSoldierMenu == this) SendSoldierMenu = nullptr;
}

// Row must lie in 1 to Rows, since it indexes TroopIds unchecked. Without a city nothing is idle,
// which makes the callers treat the row as empty.
int TSendSoldierMenu::IdleCount(int Row) const
{
	const TStructManage *city = TroopCity();
	return city != nullptr ? city->CountIdleDefence(TroopIds[static_cast<std::size_t>(Row)]) : 0;
}

// An empty field counts as 1. Text that does not start with a number leaves v at 0, because
// from_chars does not touch it on failure; "12" gives 12.
int TSendSoldierMenu::RowCount(int Row) const
{
	const std::string &t = RowCounts[static_cast<std::size_t>(Row)]->Text;
	if (t.empty()) return 1;
	int v = 0;
	std::from_chars(t.data(), t.data() + t.size(), v);
	return v;
}

void TSendSoldierMenu::SetRowCount(int Row, int Count)
{
	RowCounts[static_cast<std::size_t>(Row)]->Text = std::to_string(Count);
}

bool TSendSoldierMenu::HasManifesto() const { return CityWindows() != nullptr && CityWindows()->HasManifesto(); }

void TSendSoldierMenu::HideRows()
{
	for (int k = 1; k <= Rows; ++k) {
		const auto row = static_cast<std::size_t>(k);
		RowChecks[row]->Visible = RowCounts[row]->Visible = RowMinus[row]->Visible = RowPlus[row]->Visible = false;
	}
}

// Place is the position on the page from 0, Row the troop kind. At place 2 the check box goes to
// 120 + 166 = 286, the count field to 115 + 168 = 283 and both arrows to 118 + 168 = 286.
void TSendSoldierMenu::PlaceRow(int Row, int Place)
{
	const auto row = static_cast<std::size_t>(Row);
	RowChecks[row]->Top = 120 + 83 * Place;
	RowCounts[row]->Top = 115 + 84 * Place;
	RowMinus[row]->Top = RowPlus[row]->Top = 118 + 84 * Place;
	RowChecks[row]->Visible = RowCounts[row]->Visible = RowMinus[row]->Visible = RowPlus[row]->Visible = true;
}

// The rows with buildings from `FirstRow` on, up to a page of them.
void TSendSoldierMenu::PlaceRows()
{
	// The place advances only for rows with buildings, so the page has no gaps: with buildings in
	// rows 2 and 5, those take places 0 and 1. Rows not placed are left as they were, so HideRows
	// must come first.
	int place = 0;
	for (int k = FirstRow; k <= Rows && place < RowsPerPage; ++k)
		if (BuildingCounts[static_cast<std::size_t>(k)] > 0) PlaceRow(k, place++);
}

void TSendSoldierMenu::Show()
{
	TotalTroops = 0;
	FoodNeeded = 0;
	GoPersonally = 0;
	RowsWithBuildings = 0;
	BuildingCounts = {};
	Committed = {};
	RowSelected = {};
	PageNo = PageCount = 1;
	HideRows();
	// The picture indices are looked up at the first show and kept; -1 means not looked up yet.
	if (UntickedPic == -1) UntickedPic = UiPicIndex("Btn_Uncheck_2");
	if (TickedPic == -1) TickedPic = UiPicIndex("Btn_Check_1");
	// Every row starts unticked with a count of 1, including the rows the preset loop below passes
	// over.
	for (int k = 1; k <= Rows; ++k) {
		SetRowCount(k, 1);
		RowChecks[static_cast<std::size_t>(k)]->PicIndex = UntickedPic;
	}
	const TStructManage *city = TroopCity();
	// Each building slot adds to the row whose troop id it matches. An id of 0 is left out so that
	// it can never match an entry of 0 in TroopIds.
	if (city != nullptr)
		for (int slot = 1; slot <= TStructManage::MaxPos; ++slot)
			if (const TGdStruct *s = city->StructAt(slot))
				for (int k = 1; k <= Rows; ++k)
					if (s->BuildingId != 0 && s->BuildingId == TroopIds[static_cast<std::size_t>(k)])
						++BuildingCounts[static_cast<std::size_t>(k)];
	for (int k = 1; k <= Rows; ++k)
		if (BuildingCounts[static_cast<std::size_t>(k)] > 0) ++RowsWithBuildings;
	// Rounds up: if a page held 4 rows, 5 rows would make 2 pages and 4 rows 1. No rows at all
	// make 0 pages, which the paging methods test for.
	PageCount = static_cast<std::uint8_t>(RowsWithBuildings / RowsPerPage + (RowsWithBuildings % RowsPerPage != 0 ? 1 : 0));
	const bool forAttack = VillageStrategicMap != nullptr && VillageStrategicMap->OpenedForAttack != 0;
	const std::uint16_t selected = SelectedStructForm != nullptr ? SelectedStructForm->SelectedBuildingId() : 0;
	for (int k = 1; k <= Rows; ++k) {
		const auto row = static_cast<std::size_t>(k);
		// When the map was opened for an attack from a selected building, only that building's row
		// is preset; the other rows stay unticked but can still be ticked by hand.
		if (BuildingCounts[row] == 0 || (forAttack && TroopIds[row] != selected)) continue;
		const int idle = IdleCount(k);
		// The preset sends everyone: with 7 idle soldiers the row shows 7 and is ticked, with none
		// it shows 0 and is not.
		SetRowCount(k, idle);
		RowSelected[row] = idle > 0 ? 1 : 0;
		RowChecks[row]->PicIndex = idle > 0 ? TickedPic : UntickedPic;
	}
	FirstRow = 1;
	PlaceRows();
	NextPageButton->Visible = PrevPageButton->Visible = PageCount != 1;
	PersonToggle->Visible = true;
	PersonToggle->PicIndex = UntickedPic;
	if (PageCount == 0) PageNo = 0;
	TJarvo_FixedForm::Show();
}

void TSendSoldierMenu::IncreaseRow(int Row)
{
	if (Row < 1 || Row > Rows) return;
	// Stops at the idle number: with 3 idle, 2 becomes 3 and 3 stays 3.
	SetRowCount(Row, std::min(RowCount(Row) + 1, IdleCount(Row)));
}

void TSendSoldierMenu::DecreaseRow(int Row)
{
	if (Row < 1 || Row > Rows) return;
	SetRowCount(Row, std::max(RowCount(Row) - 1, 1));
}

void TSendSoldierMenu::ToggleRow(int Row)
{
	if (Row < 1 || Row > Rows) return;
	const auto row = static_cast<std::size_t>(Row);
	// A row with nobody idle cannot be ticked. It is forced off, and the notice names the building
	// if there is a city to ask.
	if (IdleCount(Row) == 0) {
		RowChecks[row]->PicIndex = UntickedPic;
		RowSelected[row] = 0;
		const TStructManage *city = TroopCity();
		if (CityWindows() != nullptr)
			CityWindows()->Notice(std::string("\xB5\x4C\xA6\x68\xBE\x6C")
			        + (city != nullptr ? city->BuildingName(TroopIds[row]) : std::string()) + "\xA5\x69\xA8\xD1\xA5\x58\xC0\xBB",
			    2000);
		return;
	}
	RowSelected[row] = RowSelected[row] != 0 ? 0 : 1;
	RowChecks[row]->PicIndex = RowSelected[row] != 0 ? TickedPic : UntickedPic;
}

void TSendSoldierMenu::TogglePersonally()
{
	// With a personal army already out the player cannot join a second one, so the flag is dropped
	// and a notice given.
	if (VillageStrategicMap != nullptr && VillageStrategicMap->HasPersonalArmy()) {
		if (CityWindows() != nullptr) CityWindows()->Notice("Can't attack other targets during attack", 2000);
		GoPersonally = 0;
		return;
	}
	GoPersonally = GoPersonally != 0 ? 0 : 1;
	PersonToggle->PicIndex = GoPersonally != 0 ? TickedPic : UntickedPic;
}

// Sums the ticked rows and the player. Rows of 5 and 3 with the player along cost 1000 + 600 + 200
// = 1800. A ticked row with an empty field costs nothing here, although RowCount would read it as
// 1.
std::uint16_t TSendSoldierMenu::FoodCost() const
{
	std::int32_t food = 0;
	for (int k = 1; k <= Rows; ++k) {
		const std::string &t = RowCounts[static_cast<std::size_t>(k)]->Text;
		if (RowSelected[static_cast<std::size_t>(k)] != 0 && !t.empty()) food += kTroopFoodEach * RowCount(k);
	}
	if (GoPersonally != 0) food += kTroopFoodEach;
	// The sum is held to 65535 before narrowing; 328 soldiers would be 65600 and would otherwise
	// wrap to a tiny price.
	return static_cast<std::uint16_t>(std::clamp(food, 0, 65535));
}

void TSendSoldierMenu::NextPage()
{
	if (PageCount == 0) {
		PageNo = 0;
		return;
	}
	// On the last page the press changes nothing, so the rows stay where they are.
	if (PageNo + 1 > PageCount) {
		PageNo = PageCount;
		return;
	}
	++PageNo;
	HideRows();
	// The second page starts past a page of rows with buildings.
	int skipped = 0;
	FirstRow = 1;
	// Walks past one page of rows with buildings and the empty rows around them. If a page held 2
	// rows and rows 1, 2, 4 and 5 had buildings, the walk would stop at row 4. The bound is tested
	// first, so BuildingCounts is not read past Rows.
	while (FirstRow <= Rows && (BuildingCounts[FirstRow] == 0 || skipped < RowsPerPage)) {
		if (BuildingCounts[FirstRow] > 0) ++skipped;
		++FirstRow;
	}
	PlaceRows();
}

void TSendSoldierMenu::PrevPage()
{
	if (PageCount == 0) {
		PageNo = 0;
		return;
	}
	PageNo = static_cast<std::uint8_t>(std::max(1, PageNo - 1));
	HideRows();
	FirstRow = 1;
	// Goes back to the first row with buildings, stopping at the last row at the latest.
	while (FirstRow < Rows && BuildingCounts[FirstRow] == 0)
		++FirstRow;
	PlaceRows();
}

// Lists building id and count for the rows Sally has committed. It does not look at ticks or
// fields, so before a sally it is empty.
std::vector<std::pair<std::uint16_t, std::uint8_t>> TSendSoldierMenu::ChosenTroops() const
{
	std::vector<std::pair<std::uint16_t, std::uint8_t>> rows;
	for (int k = 1; k <= Rows; ++k)
		if (Committed[static_cast<std::size_t>(k)] != 0)
			rows.push_back({ TroopIds[static_cast<std::size_t>(k)], Committed[static_cast<std::size_t>(k)] });
	return rows;
}

void TSendSoldierMenu::Sally()
{
	const TStructManage *city = TroopCity();
	if (city == nullptr || CityWindows() == nullptr || !CityWindows()->OnCityMap()) return;
	// FoodNeeded is the price of the latest Paint, the same number the player sees on the menu.
	if (city->UsableGrain() < FoodNeeded) {
		CityWindows()->Notice("Low food, decrease soldiers", 2000);
		return;
	}
	// The counts add up until the menu is shown again, which clears them.
	for (int k = 1; k <= Rows; ++k) {
		const auto row = static_cast<std::size_t>(k);
		if (RowSelected[row] == 0) continue;
		// The clamp keeps the count within the byte that Committed holds.
		Committed[row] = static_cast<std::uint8_t>(std::clamp(RowCount(k), 0, 99));
		TotalTroops += Committed[row];
	}
	TVillageStrategicMap *map = VillageStrategicMap;
	if (map == nullptr) return;
	// The order of the tests decides the target: an NPC base first, then a reserved cell when no
	// village is selected, else the selected village. ReservationPopup clears SelectedVillage for
	// the middle case.
	if (NpcBaseTarget != 0)
		map->OrderOnNpcBase(true);
	else if (map->SelectedVillage == 0)
		map->OrderOnReservation(OrderKind, true);
	else
		map->OrderOnVillage(OrderKind, true);
}

void TSendSoldierMenu::Draw()
{
	TJarvo_GrBasic::Draw();
	const TStructManage *city = TroopCity();
	int place = 0;
	// Walks the rows exactly as PlaceRows does, so each picture lands beside its row's controls. A
	// change to one loop must be made in both.
	for (int k = FirstRow; k <= Rows && place < RowsPerPage && city != nullptr; ++k) {
		const auto row = static_cast<std::size_t>(k);
		if (BuildingCounts[row] == 0) continue;
		std::int32_t pic = -1;
		TRect src {}, dst {};
		city->GetFittedPicture(TroopIds[row], 1, 0, 120, 120, pic, src, dst);
		if (pic != -1)
			UiStretchPic(pic, { Left + 88, Top + 80 + 85 * place, Left + 88 + 80, Top + 160 + 85 * place }, src);
		// An emptied field is left alone so the player can type a new number. Otherwise the count
		// is pulled into range: with 5 idle, 9 becomes 5 and 0 becomes 1; with none idle it
		// becomes 0.
		if (!RowCounts[row]->Text.empty()) {
			const int idle = IdleCount(k), v = RowCount(k);
			if (v >= idle)
				SetRowCount(k, idle);
			else if (v < 2)
				SetRowCount(k, 1);
		}
		++place;
	}
	TroopText(std::to_string(PageNo) + "/" + std::to_string(PageCount), Left + 307, Top + 70, 0xFFFFFF);
	UiTextBox(Left + 237, Top + 423, 0, 0, 0xFFFF, 100, 12, std::to_string(FoodNeeded));
	std::string target;
	const TVillageStrategicMap *map = VillageStrategicMap;
	const TWorldVillageManage *world = WorldVillageManage;
	if (map != nullptr && world != nullptr) {
		if (NpcBaseTarget != 0) {
			const int base = map->SelectedNpcBase;
			// The base number is checked before it indexes NpcBases; outside the range the target
			// reads just "Base".
			const std::uint16_t npc
			    = base >= 1 && base <= kNpcBases ? BaseNpcId(world->NpcBases[static_cast<std::size_t>(base)].NpcSlot()) : 0;
			target = CutCityText((npc != 0 ? TVillageStrategicMap::Host()->NpcName(npc) : std::string()) + "Base", 16);
		} else if (TWorldVillageManage::IsValidVillage(map->SelectedVillage)) {
			target = world->OwnerNames[map->SelectedVillage] + " City ";
		} else if (map->ReservationX >= 1 && map->ReservationX <= kWorldCells && map->ReservationY >= 1
		    && map->ReservationY <= kWorldCells) {
			target = CutCityText(world->LandReservations[map->ReservationX][map->ReservationY].ReserverName + " Colony ", 25);
		}
	}
	UiTextBox(Left + 112, Top + 49, 0, 0, 0xFFFF, 200, 12, target);
}

void TSendSoldierMenu::Paint(TJarvo_HInputDevice &Input)
{
	const CityWindowHost *h = CityWindows();
	if (Visible && (h == nullptr || !h->OnCityMap() || h->PlayerInBattle() || h->MinigameRunning())) {
		Hide();
		return;
	}
	// Priced before the base class paints, so Draw and a later Sally work with the current ticks
	// and counts.
	if (Visible) FoodNeeded = FoodCost();
	TJarvo_FixedForm::Paint(Input);
}

} // namespace orvel

// ---- The soldier making window.

namespace orvel {

TMakeSoldierForm *MakeSoldierForm = nullptr;

TMakeSoldierForm::TMakeSoldierForm()
{
	ClassText = "TMakeSoldierForm";
	Movable = false;
	EscapeCloses = false;
	Setup("Form_StructBottom", ScreenWidth - 140, 392, 140, 163, true, 0, 0, 140, 163);
	PixelHitTest = false;
	Visible = false;
	Icon = Make<TJarvo_panel>(this);
	Icon->Setup("btn_1", 9, 14, 41, 35);
}

TMakeSoldierForm::~TMakeSoldierForm()
{
	if (MakeSoldierForm == this) MakeSoldierForm = nullptr;
}

// Picks a neighbour in order: the production window if visible, then the soldier information if
// its bounds have a width, then the selected building. The 3 pixels make the frames overlap: a
// production window at top 100 and height 200 puts this one at 297.
void TMakeSoldierForm::Dock()
{
	const TRect soldier = CityWindows() != nullptr ? CityWindows()->SoldierInfoBounds() : TRect {};
	if (StructProduceForm != nullptr && StructProduceForm->Visible) {
		Left = StructProduceForm->Left;
		Top = StructProduceForm->Top + StructProduceForm->Height - 3;
	} else if (soldier.Width() > 0) {
		if (StructProduceForm != nullptr) Left = StructProduceForm->Left;
		Top = soldier.Bottom - 3;
	} else if (SelectedStructForm != nullptr) {
		Left = SelectedStructForm->Left;
		Top = SelectedStructForm->Height - 3;
	}
}

// Turns the two training timers into what Draw prints. With 90 of 300 seconds elapsed the result
// is 30 percent and 5 - 1 = 4 minutes left. Without a city all fields keep their defaults.
TMakeSoldierForm::Progress TMakeSoldierForm::TrainingProgress() const
{
	const TStructManage *city = TroopCity();
	if (city == nullptr) return {};
	const std::int32_t elapsed = std::max(0, city->TrainingTimer(1));
	std::int32_t total = city->TrainingTimer(2);
	// Guards the division below when no duration is set.
	if (total == 0) total = 1;
	Progress p;
	// The product is taken in 64 bits because elapsed times 100 could overflow 32. The cap at 99
	// means the window does not show 100 percent before the training itself is reported done.
	p.Percent = std::min(99, static_cast<std::int32_t>(static_cast<std::int64_t>(elapsed) * 100 / total));
	// Past the end, before the next training message, nothing remains.
	p.RemainMinutes = std::max(0, total / 60 - elapsed / 60);
	// The queue count includes the soldier in training, so a count of 4 leaves 3 waiting.
	p.Waiting = std::max(0, city->Training[0] - 1);
	return p;
}

void TMakeSoldierForm::Draw()
{
	TJarvo_GrBasic::Draw();
	// Docking again at each draw lets the window follow its neighbour when that moves, opens or
	// closes.
	Dock();
	TStructManage *city = TroopCity();
	if (city == nullptr || city->Training[0] == 0) return;
	if (FramePic == -1) FramePic = UiPicIndex("Icon_StructFrame");
	if (FramePic != -1) UiDrawPic(FramePic, Left + 12, Top + 14);
	const auto label = [this](std::string_view Text, std::int32_t X, std::int32_t Y) {
		UiTextLine(Left + X, Top + Y, 0, 0xFFFFFF, 0, Text);
	};
	label("Make soldier", 52, 32);
	const Progress p = TrainingProgress();
	constexpr std::int32_t x = 13, y = 62, pitch = 18;
	label("Prog:" + std::to_string(p.Percent) + "%", x, y);
	city->DrawTrainingProgress(Left + x + 50, Top + y + pitch - 15);
	label("Remains: " + MinutesText(p.RemainMinutes), x, y + 2 * pitch);
	label("Making soldiers:" + std::to_string(p.Waiting), x, y + 3 * pitch);
}

void TMakeSoldierForm::Paint(TJarvo_HInputDevice &Input)
{
	if (!Visible) return;
	const CityWindowHost *h = CityWindows();
	const TStructManage *city = TroopCity();
	// An empty training queue closes the window as well, so it vanishes by itself after the last
	// soldier.
	if (h == nullptr || !h->OnCityMap() || h->PlayerInBattle() || h->MinigameRunning() || city == nullptr
	    || city->Training[0] == 0) {
		Hide();
		return;
	}
	TJarvo_FixedForm::Paint(Input);
}

void TMakeSoldierForm::Show()
{
	TJarvo_FixedForm::Show();
	Dock();
	// Comes after the window is shown, so that showing it does not undo the strategic map's place
	// in front.
	if (CityWindows() != nullptr) CityWindows()->BringStrategicMapToFront();
}

} // namespace orvel
