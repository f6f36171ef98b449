// The building change window and its task progress variant.
#include <algorithm>
#include <cmath>
#include <string>

#include "base/Installed.h"
#include "data/TFBuilding.h"
#include "features/village/Yorva_CityWindows.h"
#include "features/village/Yorva_Village.h"
#include "rules/NumberDrawing.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/UiServices.h"

namespace orvel {

// Shows what an upgrade, repair or search of one city building costs and sends the request, or
// shows the progress of the task already running on it. Building selects the structure and Action
// the job: 5 repairs, 6 upgrades, 10 searches. Each frame Draw looks up the task again and
// switches between the cost view and the progress view. The Start methods check the state, the
// battle, the resources and a free task slot before they send. TStructChgInfo reuses this drawing
// for progress and adds cancelling and paid completion, both asked for first and sent from a
// confirm handler.
TStructChgForm *StructChgForm = nullptr;
TStructChgInfo *StructChgInfo = nullptr;

namespace {

// Holds the host installed by SetCityWindowHost. City lookup, notices, questions and requests
// below all go through it, so it has to be installed before these windows are used.
base::Installed<CityWindowHost> gCityWindowHost { "CityWindowHost" };
CityWindowHost &ChangeFormHost() { return gCityWindowHost.Get(); }

// May be null, so callers test the city itself or a record that can exist only with a city.
TStructManage *WindowCity() { return ChangeFormHost().City(); }

void ChangeNotice(std::string_view Text, std::int32_t Ms = 1000)
{
	ChangeFormHost().Notice(Text, Ms);
}

TJarvo_FixedButton *ChangeButton(TJarvo_GrBasic *Parent, std::string_view Pic, std::int32_t X, std::int32_t Y,
    std::int32_t W, std::int32_t H)
{
	auto *b = Make<TJarvo_FixedButton>(Parent);
	b->Setup(Pic, X, Y, W, H, true, 0, 0, W, H);
	return b;
}

// Packs the three-byte request body: low byte of the id, high byte, then the position. Id 300 at
// position 7 gives the bytes 44, 1, 7, since 300 = 1 * 256 + 44.
std::string WordBody(std::uint16_t Id, int Position)
{
	std::string b;
	b.push_back(static_cast<char>(Id & 0xFF));
	b.push_back(static_cast<char>(Id >> 8));
	b.push_back(static_cast<char>(Position));
	return b;
}

} // namespace

CityWindowHost *CityWindows() { return &gCityWindowHost.Get(); }
void SetCityWindowHost(CityWindowHost *Host) { gCityWindowHost.Set(Host); }

// NaN and infinity become 0, and the clamp to two billion either way keeps the cast inside the
// 32-bit range. Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and
// 3.5 gives 4.
std::int32_t RoundCost(double V)
{
	if (!std::isfinite(V)) return 0;
	return static_cast<std::int32_t>(std::nearbyint(std::clamp(V, -2.0e9, 2.0e9)));
}

// One point pays for two minutes, and an odd minute costs a whole point: 6 minutes cost 3, 7
// minutes cost 3 + 1 = 4.
std::int32_t CompletionPrice(std::int32_t RemainingMinutes)
{
	return RemainingMinutes / 2 + (RemainingMinutes % 2 != 0 ? 1 : 0);
}

TStructChgForm::TStructChgForm() : TStructChgForm(false) { }

// Builds the controls shared by both windows. Info changes just the class text here; the
// TStructChgInfo constructor then resizes the window and rebinds the buttons. The window starts
// hidden until Show.
TStructChgForm::TStructChgForm(bool Info)
{
	ClassText = Info ? "TStructChgInfo" : "TStructChgForm";
	Movable = false;
	Setup("Form_StructBottom", (ScreenWidth - 161) / 2, (ScreenHeight - 166) / 2, 161, 166, true, 0, 0, 161, 166);
	PixelHitTest = false;
	Visible = false;
	LoadPictures();
	ActionIcon = Make<TJarvo_panel>(this);
	ActionIcon->Setup("Btn_StructUp", 12, 14, 35, 34, true, 0, 0, 35, 34);
	OkButton = ChangeButton(this, "Btn_Ok_s", 10, 137, 67, 25);
	OkButton->OnMouseUp = [this] { OkClick(); };
	CancelButton = ChangeButton(this, "Btn_Cancel_s", 83, 137, 67, 25);
	CancelButton->OnMouseUp = [this] { CancelClick(); };
	BuyButton = ChangeButton(this, "Icon_Acquire", 83, 54, 74, 21);
	BuyButton->OnMouseUp = [this] { BuyClick(); };
}

void TStructChgForm::LoadPictures()
{
	// -1 marks a picture not found yet. Draw calls this again each frame, so a name that did not
	// resolve is retried while one already found is not looked up again.
	const auto load = [](std::int32_t &Pic, std::string_view Name) {
		if (Pic == -1) Pic = UiPicIndex(Name);
	};
	load(TimePic, "Icon_Time");
	load(MetalPic, "Icon_Metal");
	load(OrePic, "Icon_Mine");
	load(FoodPic, "Icon_Food");
	load(PeoplePic, "Icon_People");
	load(FramePic, "Icon_StructFrame");
	load(RepairPic, "Btn_StructRepair");
	load(UpPic, "Btn_StructUp");
	load(MakingPic, "Icon_Making");
	load(SearchPic, "Btn_Search");
	load(SandPic, "Icon_Sand");
}

TStructChgForm::~TStructChgForm()
{
	// Clears the global pointer just when it refers to this object. A TStructChgInfo also runs
	// this destructor and must leave the other window's pointer alone.
	if (StructChgForm == this) StructChgForm = nullptr;
}

// Turns Building into a position that has a record, or 0 when the city, the structure or the
// record is absent. A nonzero result therefore proves that the city exists, which is why callers
// use city without a test of its own once they hold a record.
int TStructChgForm::Position() const
{
	const TStructManage *city = WindowCity();
	const TGdStruct *s = city != nullptr ? city->StructAt(Building) : nullptr;
	return s != nullptr && s->BuildingId != 0 && city->RecordAt(s->Position) != nullptr ? s->Position : 0;
}

// Costs of the next level, not the current one. An unknown building or a missing city gives
// default costs.
ChangeCosts TStructChgForm::UpgradeCosts() const
{
	const TStructManage *city = WindowCity();
	const int pos = Position();
	const rPlacedBuildingRec *r = pos != 0 ? city->RecordAt(pos) : nullptr;
	const TFBuilding *b = city != nullptr ? city->Buildings() : nullptr;
	if (r == nullptr || b == nullptr || b->IndexOfId(r->Id) == 0) return {};
	const int level = r->Level + 1;
	// A structure 127 in the city takes 30 percent off the materials; the minutes below are not
	// reduced.
	const double factor = city->FindStructPos(127) != 0 ? 0.7 : 1.0;
	// Id 120 is upgraded as a group, so its costs are multiplied by the number of such structures;
	// other ids count as one. With three of them, a gold stat of 500 and the 0.7 factor, gold is
	// 500 * 3 * 0.7 = 1050, and 10 minutes become 30.
	const int count = std::max(1, r->Id == 120 ? city->CountStructs(120) : 0);
	ChangeCosts c;
	c.Count = count;
	c.Minutes = b->GetStat4(r->Id, level) * count;
	c.Gold = RoundCost(static_cast<double>(b->GetStat1(r->Id, level)) * count * factor);
	c.Ore = RoundCost(static_cast<double>(b->GetStat2(r->Id, level)) * count * factor);
	c.Grain = RoundCost(static_cast<double>(b->GetStat3(r->Id, level)) * count * factor);
	return c;
}

// Charges 30 percent of the current level's stats, scaled by the share of durability lost.
ChangeCosts TStructChgForm::RepairCosts() const
{
	const TStructManage *city = WindowCity();
	const int pos = Position();
	const rPlacedBuildingRec *r = pos != 0 ? city->RecordAt(pos) : nullptr;
	const TFBuilding *b = city != nullptr ? city->Buildings() : nullptr;
	if (r == nullptr || b == nullptr || b->IndexOfId(r->Id) == 0) return {};
	// GetBuildingCost serves as the full durability here, as it does in Draw and StartRepair. Zero
	// has to leave early because it is the divisor below.
	const std::int32_t full = b->GetBuildingCost(r->Id, r->Level);
	if (full == 0) return {};
	// With 600 of 1000 durability left, f is 0.4 * 0.3 = 0.12, so a stat of 500 costs 60. At full
	// durability f is 0.
	const double f = (1.0 - static_cast<double>(r->Durability) / full) * 0.3;
	ChangeCosts c;
	c.Minutes = RoundCost(b->GetStat4(r->Id, r->Level) * f);
	c.Gold = RoundCost(b->GetBuildingStat(r->Id, 1, r->Level) * f);
	c.Ore = RoundCost(b->GetBuildingStat(r->Id, 2, r->Level) * f);
	c.Grain = RoundCost(b->GetBuildingStat(r->Id, 3, r->Level) * f);
	return c;
}

// X and Y are relative to the window; Left and Top turn them into screen coordinates.
void TStructChgForm::DrawLabel(std::string_view Text, std::int32_t X, std::int32_t Y)
{
	UiTextLine(Left + X, Top + Y, 0, 0xFFFFFF, 0, Text);
}

// Kind is the record's State while a task runs and the window's Action otherwise; both use the
// same codes for repair, upgrade and search. An unlisted code hides the icon and draws an empty
// word.
void TStructChgForm::DrawTitle(int Kind)
{
	std::int32_t pic = -1;
	const char *word = "";
	switch (Kind) {
	case 2:
		pic = MakingPic, word = "building";
		break;
	case 5:
		pic = RepairPic, word = "Repair";
		break;
	case 6:
		pic = UpPic, word = "Upgrade";
		break;
	case 10:
		pic = SearchPic, word = "Search";
		break;
	default:
		break;
	}
	ActionIcon->PicIndex = pic;
	ActionIcon->Visible = pic != -1;
	if (FramePic != -1) UiDrawPic(FramePic, Left + 12, Top + 14);
	DrawLabel(word, 52, 32);
}

void TStructChgForm::DrawProgress(int Task)
{
	TStructManage *city = WindowCity();
	if (city == nullptr) return;
	// The timers are divided by 60 to get minutes, and a negative elapsed time counts as 0.
	const std::int32_t elapsed = std::max(0, city->TaskTimer(Task, 1) / 60);
	std::int32_t total = city->TaskTimer(Task, 2) / 60;
	// A task shorter than a minute would otherwise have a total of 0.
	if (total == 0) total = 1;
	std::int32_t percent = city->TaskPercent(Task);
	// A task still listed never shows 100 percent; the display stops at 99 until the task is gone.
	if (percent >= 100) percent = 99;
	constexpr std::int32_t x = 13, y = 62;
	DrawLabel("Prog:", x, y);
	city->DrawTaskProgress(Task, Left + x + 60, Top + y - 15);
	DrawLabel(std::to_string(percent) + "%", x + 90, y);
	if (SandPic != -1) UiDrawPic(SandPic, Left + x, Top + y + 40);
	DrawLabel("Remains: ", x + 5 + (SandPic != -1 ? UiPicWidth(SandPic) : 0), y + 40);
	// The remaining time is left out once elapsed exceeds total, so no negative time is drawn.
	if (total >= elapsed) DrawLabel(MinutesText(total - elapsed), x + 5, y + 58);
	// Kept for AskInstantCompletion, which prices the minutes last drawn. Timers of 1500 and 3600
	// give 25 and 60, so 35 minutes remain and the price is 18.
	TaskElapsed = elapsed;
	TaskTotal = total;
}

void TStructChgForm::DrawCosts(const ChangeCosts &C)
{
	// Rows stand at 73, 91 and 109. Numbers start at 16 - 2 + 22 = 36 in the first column and at
	// 101 in the second.
	constexpr std::int32_t x = 16, y = 73, pitch = 18;
	// The second column's numbers stand 65 pixels right of the first column's.
	constexpr std::int32_t firstNumber = x - 2 + 22, secondNumber = firstNumber + 65;
	const auto entry = [this](std::int32_t pic, std::int32_t px, std::int32_t numberX, std::int32_t py, std::int32_t value) {
		if (pic != -1) UiDrawPic(pic, Left + px, Top + py);
		DrawLabel(std::to_string(value), numberX, py + 4);
	};
	if (TimePic != -1) UiDrawPic(TimePic, Left + x, Top + y);
	DrawLabel(MinutesText(C.Minutes), x + 22, y + 2);
	entry(MetalPic, x - 2, firstNumber, y + pitch, C.Gold);
	entry(FoodPic, x + 60, secondNumber, y + pitch, C.Grain);
	entry(OrePic, x - 2, firstNumber, y + 2 * pitch, C.Ore);
	entry(PeoplePic, x + 60, secondNumber, y + 2 * pitch, C.People);
}

// Places the progress view 5 pixels below the visible production window, or else below the soldier
// info window, whose bounds count as present when their width is above 0. With neither, Top
// becomes 190 and Left stays as it was.
void TStructChgForm::PlaceForTask()
{
	const CityWindowHost *h = &ChangeFormHost();
	const TRect soldier = h->SoldierInfoBounds();
	if (StructProduceForm != nullptr && StructProduceForm->Visible) {
		Left = StructProduceForm->Left;
		Top = StructProduceForm->Top + StructProduceForm->Height + 5;
	} else if (soldier.Width() > 0) {
		if (StructProduceForm != nullptr) Left = StructProduceForm->Left;
		Top = soldier.Bottom + 5;
	} else {
		Top = 190;
	}
	Movable = false;
}

void TStructChgForm::Draw()
{
	TJarvo_GrBasic::Draw();
	LoadPictures();
	TStructManage *city = WindowCity();
	const int pos = Position();
	const rPlacedBuildingRec *r = pos != 0 ? city->RecordAt(pos) : nullptr;
	if (r == nullptr) return;
	// Looked up every frame, so the window changes from costs to progress, and back, without being
	// told. 0 means no task runs on this building.
	RunningTask = city->FindTask(r->Id, pos);
	if (RunningTask != 0) {
		PlaceForTask();
		OkButton->Visible = false;
		DrawTitle(r->State);
		DrawProgress(RunningTask);
		return;
	}
	// Undoes the hiding done while a task was running.
	OkButton->Visible = true;
	DrawTitle(Action);
	const TFBuilding *b = city->Buildings();
	switch (Action) {
	case 5:
		// Nothing is left to repair at full durability, so the window closes itself, for example
		// after a repair has finished.
		if (b == nullptr || r->Durability >= b->GetBuildingCost(r->Id, r->Level)) {
			Hide();
			return;
		}
		DrawCosts(RepairCosts());
		break;
	case 6: {
		const ChangeCosts c = UpgradeCosts();
		DrawLabel("Upgrades: " + std::to_string(c.Count), 16, 73 - 16);
		DrawCosts(c);
		break;
	}
	case 10:
		DrawCosts(SearchCosts());
		break;
	default:
		Hide();
		break;
	}
}

void TStructChgForm::Paint(TJarvo_HInputDevice &Input)
{
	const CityWindowHost *h = &ChangeFormHost();
	// Leaving the city map, entering a battle or starting a minigame closes the window at the next
	// paint, before anything of it is drawn.
	if (Visible && (!h->OnCityMap() || h->PlayerInBattle() || h->MinigameRunning())) {
		Hide();
		return;
	}
	TJarvo_FixedForm::Paint(Input);
}

void TStructChgForm::Show()
{
	TJarvo_FixedForm::Show();
	if (StructBottomForm != nullptr && StructBottomForm->Visible) StructBottomForm->Hide();
	TStructManage *city = WindowCity();
	const int pos = Position();
	const rPlacedBuildingRec *r = pos != 0 ? city->RecordAt(pos) : nullptr;
	// An upgrade of building 100 requires both 105 and 106. If either is missing, the notice names
	// both and the window closes again before anything is sent.
	if (Action == 6 && r != nullptr && TFBuilding::IsBuilding100(r->Id)
	    && (!city->HasStruct(105) || !city->HasStruct(106))) {
		// The limits are running totals for the whole text: 22 for the opening, 14 more for each
		// building name and 1 for the comma.
		std::string text = CutCityText(city->BuildingName(100) + " requires ", 22);
		text = CutCityText(text + city->BuildingName(105), 36);
		text = CutCityText(text + ",", 37);
		text = CutCityText(text + city->BuildingName(106), 51);
		ChangeNotice(text);
		Hide();
		return;
	}
	ChangeFormHost().Send(kCityKind, 11);
	ChangeFormHost().BringStrategicMapToFront();
	// Comes last because it depends on the Action and Building that the caller set before Show.
	RefreshBuyButton();
}

void TStructChgForm::Hide()
{
	// The open question goes with the window, so its handlers cannot be answered for a window that
	// is no longer shown.
	TJarvo_FixedForm::Hide();
	ChangeFormHost().HideQuestion();
}

void TStructChgForm::OkClick()
{
	switch (Action) {
	case 5:
		StartRepair();
		break;
	case 6:
		StartUpgrade();
		break;
	case 10:
		StartSearch();
		break;
	default:
		break;
	}
}

void TStructChgForm::CancelClick()
{
	Hide();
	if (TStructManage *city = WindowCity()) city->CancelPlacement();
}

// Finds the record to act on and hands back the building table through Table. A non-null result
// guarantees a city, a table and an id known to that table; on null, Table may still have been
// set.
rPlacedBuildingRec *TStructChgForm::Target(const TFBuilding *&Table) const
{
	TStructManage *city = WindowCity();
	const int pos = Position();
	rPlacedBuildingRec *r = pos != 0 ? city->RecordAt(pos) : nullptr;
	Table = city != nullptr ? city->Buildings() : nullptr;
	return r != nullptr && Table != nullptr && Table->IndexOfId(r->Id) != 0 ? r : nullptr;
}

void TStructChgForm::StartUpgrade()
{
	TStructManage *city = WindowCity();
	const int pos = Position();
	const TFBuilding *b = nullptr;
	rPlacedBuildingRec *r = Target(b);
	if (r == nullptr || city->IsCityInBattle()) return;
	// Work can start just from State 1; other states mean the building is already occupied.
	if (r->State != 1) return ChangeNotice("Working...");
	if (b->IsKind3Building(r->Id) && city->FindStructPos(139) == 0)
		return ChangeNotice(CutCityText("Upgrade military" + city->BuildingName(139), 30));
	if (r->Level + 1 > b->GetBuildingRecord(r->Id).MaxLevel) return ChangeNotice("Building at max LV");
	if (ChangeFormHost().CityAttacked()) return ChangeNotice("Can't upgrade on attack");
	// Uses the same count as the displayed costs, so a group of id 120 is checked for the whole
	// group.
	const int count = UpgradeCosts().Count;
	if (!city->CheckResources(r->Id, r->Level + 1, false, count, true, true)) return;
	if (city->FreeTaskSlot() == 0) return ChangeNotice("Task schedule is full");
	// Before the city is established, building 100 is not upgraded by a request: with a prosperity
	// of at least 30 the player goes on to choose a place for the city, and this window stays
	// open.
	if (TFBuilding::IsBuilding100(r->Id) && !city->IsEstablished()) {
		if (city->Prosperity() < 30) return ChangeNotice("Prosperity is below 30!");
		ChangeFormHost().StartCityPlacement(100, pos);
		return;
	}
	// The body must be in place before Send, as the call itself passes just the two request codes.
	city->RequestBody = WordBody(r->Id, pos);
	ChangeFormHost().Send(kCityKind, 5);
	Hide();
}

void TStructChgForm::StartRepair()
{
	TStructManage *city = WindowCity();
	const int pos = Position();
	const TFBuilding *b = nullptr;
	rPlacedBuildingRec *r = Target(b);
	if (r == nullptr) return;
	if (r->State != 1) return ChangeNotice("Crafting now");
	if (city->IsCityInBattle()) return;
	// Tested again at the click, since Draw closes a fully repaired window only when it next runs.
	if (r->Durability >= b->GetBuildingCost(r->Id, r->Level)) return ChangeNotice("Can't repair, HP is full");
	if (ChangeFormHost().CityAttacked()) return ChangeNotice("Can't repair on attack");
	if (!city->CheckRepairResources(r->Id, r->Level, true, r->Durability)) return;
	if (city->FreeTaskSlot() == 0) return ChangeNotice("Task schedule is full");
	city->RequestBody = WordBody(r->Id, pos);
	ChangeFormHost().Send(kCityKind, 6);
	Hide();
	// Hands over to the progress window. Building and Action are set before Show, which reads
	// both.
	if (StructChgInfo != nullptr && StructChgInfo != this) {
		StructChgInfo->Building = Building;
		StructChgInfo->Action = 5;
		StructChgInfo->Show();
	}
}

void TStructChgForm::StartSearch()
{
	TStructManage *city = WindowCity();
	const int pos = Position();
	const TFBuilding *b = nullptr;
	rPlacedBuildingRec *r = Target(b);
	if (r == nullptr) return;
	if (r->State != 1) return ChangeNotice("Crafting now");
	if (city->IsCityInBattle()) return;
	if (ChangeFormHost().CityAttacked()) return ChangeNotice("Can't upgrade on attack");
	if (!city->CheckSearchCost(r->Id, r->Level, true)) return;
	if (city->FreeTaskSlot() == 0) return ChangeNotice("Task schedule is full");
	// A search is sent just for a building at its maximum level; below that the click ends without
	// a notice.
	if (r->Level != b->GetBuildingRecord(r->Id).MaxLevel) return;
	city->RequestBody = WordBody(r->Id, pos);
	ChangeFormHost().Send(kCityKind, 16);
	Hide();
}

void TStructChgForm::BuyClick()
{
	TStructManage *city = WindowCity();
	if (city == nullptr) return;
	if (city->IsCityInBattle()) return ChangeNotice("Can't use in battle", 1200);
	const int pos = Position();
	const rPlacedBuildingRec *r = pos != 0 ? city->RecordAt(pos) : nullptr;
	if (r == nullptr) return;
	// Purchases exist for repair and upgrade; a search has none. The upgrade buys for the next
	// level and the whole count, matching the check in StartUpgrade.
	if (Action == 5) city->BuyRepairResources(r->Id, r->Level, r->Durability);
	if (Action == 6) city->BuyBuildResources(r->Id, r->Level + 1, false, UpgradeCosts().Count, true, true);
}

// Checks battle, position and action afresh, then sends the bytes 1, Action and position.
void TStructChgForm::ConfirmBuy()
{
	const int pos = Position();
	if ((ChangeFormHost().PlayerInBattle()) || pos == 0 || (Action != 5 && Action != 6))
		return;
	BuyBody = std::string { '\x01', static_cast<char>(Action), static_cast<char>(pos) };
	ChangeFormHost().Send(23, 151);
}

void TStructChgForm::RefreshBuyButton()
{
	// Hidden first, so that a check that passes leaves no button from an earlier building or
	// action. The results of the checks below are not used.
	BuyButton->Visible = false;
	TStructManage *city = WindowCity();
	const int pos = Position();
	const rPlacedBuildingRec *r = pos != 0 ? city->RecordAt(pos) : nullptr;
	if (r == nullptr) return;
	// A refusal of the checks shows the buy button when the missing part may be bought.
	if (Action == 5) city->CheckRepairResources(r->Id, r->Level, true, r->Durability);
	if (Action == 6) city->CheckResources(r->Id, r->Level + 1, false, UpgradeCosts().Count, false, true);
}

// ---- The task progress window.

TStructChgInfo::TStructChgInfo() : TStructChgForm(true)
{
	// Runs after the shared constructor, so this Setup replaces the size and picture given there
	// and the Cancel button now asks to stop the task instead of closing the window.
	Movable = true;
	Setup("Form_StructBottom_1", (ScreenWidth - 140) / 2, (ScreenHeight - 163) / 2, 140, 163, true, 0, 0, 140, 163);
	CancelButton->Setup("Btn_Cancel_s", 42, 135, 67, 25, true, 0, 0, 67, 25);
	CancelButton->OnMouseUp = [this] { AskCancelTask(); };
	OkButton->Visible = false;
	CompleteButton = ChangeButton(this, "Icon_Complete", 27, 75, 90, 21);
	CompleteButton->OnMouseUp = [this] { AskInstantCompletion(); };
	BuyButton->Visible = false;
}

TStructChgInfo::~TStructChgInfo()
{
	if (StructChgInfo == this) StructChgInfo = nullptr;
}

void TStructChgInfo::Show()
{
	TStructChgForm::Show();
	if (StructProduceForm != nullptr && StructProduceForm->Visible) StructProduceForm->Hide();
	if (StructChgForm != nullptr && StructChgForm != this && StructChgForm->Visible) StructChgForm->Hide();
	ChangeFormHost().BringStrategicMapToFront();
	// The inherited Show refreshes the buy button and may have turned it on; this window does not
	// offer it.
	BuyButton->Visible = false;
}

// Follows the windows that are open, in a fixed priority: production window, then soldier info
// with soldier making, then either alone. The 3 pixels taken off make the frames overlap.
void TStructChgInfo::PlaceWindow()
{
	const CityWindowHost *h = &ChangeFormHost();
	const TRect soldier = h->SoldierInfoBounds();
	const TRect making = h->SoldierMakingBounds();
	const std::int32_t produceLeft = StructProduceForm != nullptr ? StructProduceForm->Left : Left;
	if (StructProduceForm != nullptr && StructProduceForm->Visible) {
		Left = produceLeft;
		Top = StructProduceForm->Top + StructProduceForm->Height - 3;
	} else if (soldier.Width() > 0 && making.Width() > 0) {
		Left = produceLeft;
		// Leaves room for the soldier making window as well: a soldier bottom of 300 and a making
		// height of 120 give 300 - 3 + 120 = 417.
		Top = soldier.Bottom - 3 + making.Height();
	} else if (soldier.Width() > 0) {
		Left = produceLeft;
		Top = soldier.Bottom - 3;
	} else if (making.Width() > 0) {
		Left = produceLeft;
		Top = making.Bottom - 3;
	} else if (SelectedStructForm != nullptr) {
		Left = SelectedStructForm->Left;
		Top = SelectedStructForm->Height - 3;
	}
}

void TStructChgInfo::Draw()
{
	PlaceWindow();
	TStructChgForm::Draw();
	BuyButton->Visible = false;
	// The inherited Draw turns OkButton on whenever no task is running, so it has to be hidden
	// after that call, not before.
	OkButton->Visible = false;
}

void TStructChgInfo::AskCancelTask()
{
	TStructManage *city = WindowCity();
	// The range of Building is tested before Position uses it for the lookup.
	const int pos = Building >= 1 && Building <= TStructManage::MaxPos ? Position() : 0;
	const rPlacedBuildingRec *r = pos != 0 ? city->RecordAt(pos) : nullptr;
	if (r == nullptr || city->IsCityInBattle()) return;
	// Names the running work by the record's state. Any other state has nothing to cancel, so no
	// question is asked.
	const char *word = r->State == 6 ? "Upgrade" : r->State == 5 ? "Repair" : r->State == 2 ? "building" : r->State == 10 ? "Search" : nullptr;
	if (word == nullptr) return;
	// The box shows a button only for a given handler: the player must be able to decline.
	ChangeFormHost().Ask("Cancel" + city->BuildingName(r->Id) + " of " + word + "is", [this] { ConfirmCancelTask(); },
	    [] { });
}

// Repeats the checks of AskCancelTask, because the task may have ended or a battle begun while the
// question was open.
void TStructChgInfo::ConfirmCancelTask()
{
	TStructManage *city = WindowCity();
	const int pos = Building >= 1 && Building <= TStructManage::MaxPos ? Position() : 0;
	const rPlacedBuildingRec *r = pos != 0 ? city->RecordAt(pos) : nullptr;
	if (r == nullptr || city->IsCityInBattle()) return;
	if (r->State != 6 && r->State != 5 && r->State != 2 && r->State != 10) return;
	OutText = WordBody(r->Id, pos);
	ChangeFormHost().Send(kCityKind, 7);
}

void TStructChgInfo::AskInstantCompletion()
{
	TStructManage *city = WindowCity();
	const int pos = Position();
	const rPlacedBuildingRec *r = pos != 0 ? city->RecordAt(pos) : nullptr;
	if (r == nullptr) return;
	if (city->IsCityInBattle()) return ChangeNotice("Can't use in battle", 1200);
	// Remembers the task for the confirm handler; declining resets it to 0.
	RunningTask = city->FindTask(r->Id, pos);
	const std::int32_t price = CompletionPrice(TaskTotal - TaskElapsed);
	ChangeFormHost().Ask("Instant completion require " + std::to_string(price) + "Points. Sure?",
	    [this] { ConfirmInstantCompletion(); }, [this] { RunningTask = 0; });
}

void TStructChgInfo::ConfirmInstantCompletion()
{
	// Draw also refreshes RunningTask, so if it finds that the task ended while the question was
	// open, this is 0 and no points are spent on it.
	if (RunningTask == 0) return;
	OutText = std::string { '\x01', static_cast<char>(RunningTask) };
	ChangeFormHost().Send(23, 147);
	// Cleared after sending so that a second confirmation does not send the same task again.
	RunningTask = 0;
}

} // namespace orvel
