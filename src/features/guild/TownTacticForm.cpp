// The town battle tactics window.
#include "features/guild/TownTacticForm.h"

#include <vector>

#include "base/Installed.h"
#include "features/guild/GuildWindowParts.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/UiServices.h"

namespace orvel {

// Lists the city units, each with a building picture, a tactic button and a target button, and
// passes the player's choice to the host. A slot click stores SelectedSlot and opens a popup of
// four tactics; TacticClick then acts on that stored unit. SendTactic fills Body before it calls
// the host's Send, which is given only the message kind. Page layout is worked out again at each
// Draw. The unit arrays are used from 1, with place 0 left idle.
TTownTacticForm *TownTacticForm = nullptr;

namespace {

base::Installed<TownTacticHost> gTacticHost { "TownTacticHost" };
TownTacticHost &TacticWindowHost() { return gTacticHost.Get(); }
constexpr std::uint8_t kTownTacticKind = 90, kTownTacticSub = 33;
constexpr std::uint8_t kRetreat = 4;
// The index is the tactic code, so place 0 stays empty.
constexpr std::array<const char *, 5> kTacticPicNames { "", "Btn_TacForward", "Btn_TacStand", "Btn_TacBack",
	"Btn_TacRetreat" };

} // namespace

TownTacticHost *TownTacticWindowHost() { return &gTacticHost.Get(); }
void SetTownTacticHost(TownTacticHost *Host) { gTacticHost.Set(Host); }

TTownTacticForm::TTownTacticForm()
{
	ClassText = "TTownTacticForm";
	const UiSurface &s = MainSurface();
	const std::int32_t sw = s.Width > 0 ? s.Width : 800, sh = s.Height > 0 ? s.Height : 600;
	Setup("Form_TownTactic", (sw - 234) / 2, (sh - 405) / 2, 234, 405);
	Visible = false;
	CloseButton = GuildButton(this, "Btn_Close_s_1", 212, 23, 17, 17);
	CloseButton->OnMouseUp = [this] { CancelClick(); };
	BottomCloseButton = GuildButton(this, "Btn_Close_2", 86, 376, 67, 25);
	BottomCloseButton->OnMouseUp = [this] { CancelClick(); };
	for (int k = 1; k <= 4; ++k) {
		auto *b = GuildButton(this, kTacticPicNames[static_cast<std::size_t>(k)], 0, 0, 88, 25, k);
		// Popup buttons start hidden at 0, 0; ShowPopup places them.
		b->Visible = false;
		b->OnMouseUp = [this, k] { TacticClick(k); };
		PopupButtons[static_cast<std::size_t>(k)] = b;
		// The picture numbers are looked up once here, so Draw can switch a slot's picture by its
		// tactic code.
		TacticPics[static_cast<std::size_t>(k)] = UiPicIndex(kTacticPicNames[static_cast<std::size_t>(k)]);
	}
	for (int i = 1; i <= kTownUnits; ++i) {
		auto *slot = GuildButton(this, kTacticPicNames[1], 125, 0, 88, 25, i);
		slot->OnMouseUp = [this, i] { SlotClick(i); };
		SlotButtons[static_cast<std::size_t>(i)] = slot;
		auto *target = GuildButton(this, "Btn_SetTownTarget", 125, 0, 88, 25, i);
		target->OnMouseUp = [this, i] { TargetClick(i); };
		TargetButtons[static_cast<std::size_t>(i)] = target;
	}
	NextPageButton = GuildButton(this, "Btn_ArrowR_1", 172, 397, 27, 17);
	NextPageButton->OnMouseUp = [this] { NextPageClick(); };
	PrevPageButton = GuildButton(this, "Btn_ArrowL_1", 111, 397, 27, 17);
	PrevPageButton->OnMouseUp = [this] { PrevPageClick(); };
	Reset();
}

TTownTacticForm::~TTownTacticForm()
{
	// A different instance in the global is left alone.
	if (TownTacticForm == this) TownTacticForm = nullptr;
}

void TTownTacticForm::Reset()
{
	Body.clear();
	Target = {};
	SelectedSlot = 0;
	PopupX = PopupY = 0;
	PopupShown = 0;
	Tactics.fill(1);
	SavedTactics.fill(1);
	InBattle.fill(0);
	UnitBuildingIds = kTownUnitBuildings;
	// Shifts per unit, added to the row's building position: unit 3 is drawn 55 pixels further
	// left and 45 higher, units 1, 2, 4 and 5 only 21 higher.
	PicOffsets = { { { 0, 0 }, { 0, -21 }, { 0, -21 }, { -55, -45 }, { 0, -21 }, { 0, -21 } } };
	PerPage = 4;
	Page = 1;
	PageCount = 1;
}

void TTownTacticForm::Show()
{
	TJarvo_Form::Show();
	// The flags are taken at opening; the window does not refresh them again while it stays shown.
	RefreshInBattle();
}

void TTownTacticForm::CancelClick()
{
	Tactics = SavedTactics;
	Hide();
}

void TTownTacticForm::RefreshInBattle()
{
	// Cleared first, so a unit whose fighters are gone drops out of the list.
	InBattle.fill(0);
	// A fighter counts for the first unit whose building's soldiers it belongs to only.
	const TownTacticHost &host = TacticWindowHost();
	for (const std::int32_t slot : host.OwnActiveFighters())
		for (int i = 1; i <= kTownUnits; ++i) {
			const std::uint16_t id = UnitBuildingIds[static_cast<std::size_t>(i)];
			// A building id of 0 matches no fighter.
			if (id == 0 || !host.IsSoldierOfBuilding(slot, id)) continue;
			InBattle[static_cast<std::size_t>(i)] = 1;
			break;
		}
}

std::vector<int> TTownTacticForm::ListedUnits() const
{
	// Battle state 0 lists all five units, any other state only those flagged in InBattle.
	const bool outside = TacticWindowHost().PlayerBattleState() == 0;
	std::vector<int> units;
	for (int i = 1; i <= kTownUnits; ++i)
		if (outside || InBattle[static_cast<std::size_t>(i)] == 1) units.push_back(i);
	return units;
}

void TTownTacticForm::UpdatePageCount()
{
	const auto n = static_cast<std::int32_t>(ListedUnits().size());
	// Rounds up: 5 units at 4 a page make 2 pages, 4 make 1 and none make 0.
	PageCount = n / PerPage + (n % PerPage != 0 ? 1 : 0);
	// A list that got shorter pulls the page back to the last one. With no units both numbers
	// become 0, and the next two lines lift them to 1, so the counter reads 1 of 1.
	if (Page > PageCount) Page = PageCount;
	if (PageCount == 0) PageCount = 1;
	if (Page == 0) Page = 1;
	NextPageButton->Visible = PageCount != 1;
	PrevPageButton->Visible = PageCount != 1;
}

void TTownTacticForm::LayoutPage()
{
	// Everything is hidden first, because the loop below turns on only the units of the current
	// page.
	for (int i = 1; i <= kTownUnits; ++i) {
		SlotButtons[static_cast<std::size_t>(i)]->Visible = false;
		TargetButtons[static_cast<std::size_t>(i)]->Visible = false;
	}
	UpdatePageCount();
	const std::vector<int> units = ListedUnits();
	for (std::size_t c = 0; c < units.size(); ++c) {
		// The fifth listed unit has c = 4, so it falls on page 4 / 4 + 1 = 2, in row 0.
		if (static_cast<std::int32_t>(c) / PerPage + 1 != Page) continue;
		const auto r = static_cast<std::int32_t>(c % PerPage);
		TJarvo_FixedButton *slot = SlotButtons[static_cast<std::size_t>(units[c])];
		TJarvo_FixedButton *target = TargetButtons[static_cast<std::size_t>(units[c])];
		// Rows are 83 pixels apart: row 0 has its slot at 88 and its target at 53, row 3 at 337
		// and 302.
		slot->Top = 88 + 83 * r;
		target->Top = 53 + 83 * r;
		slot->Visible = target->Visible = true;
	}
}

void TTownTacticForm::Draw()
{
	TJarvo_panel::Draw();
	const std::vector<int> units = ListedUnits();
	for (std::size_t c = 0; c < units.size(); ++c) {
		if (static_cast<std::int32_t>(c) / PerPage + 1 != Page) continue;
		const auto r = static_cast<std::int32_t>(c % PerPage);
		const TPoint off = PicOffsets[static_cast<std::size_t>(units[c])];
		TacticWindowHost().DrawBuilding(
		    UnitBuildingIds[static_cast<std::size_t>(units[c])], Left + 20 + off.X, Top + 48 + 83 * r + off.Y);
	}
	TacticWindowHost().DrawFraction(Left + 136, Top + 406, Page, PageCount);
	// Because this runs with each draw, the page clicks need only change Page.
	LayoutPage();
	for (int i = 1; i <= kTownUnits; ++i) {
		const std::uint8_t t = Tactics[static_cast<std::size_t>(i)];
		// A code outside 1 to 4 gives no picture number and keeps the index inside TacticPics.
		SlotButtons[static_cast<std::size_t>(i)]->PicIndex = t >= 1 && t <= 4 ? TacticPics[t] : -1;
	}
}

void TTownTacticForm::Paint(TJarvo_HInputDevice &Input)
{
	TJarvo_Form::Paint(Input);
	if (!Visible || PopupShown == 0) return;
	// The popup closes when the pointer leaves both the column and the slot under it. With a slot
	// at y = 171 and buttons 25 high, the column covers 71 to 170 and the slot 171 to 195, so
	// there is no gap between them.
	const std::int32_t w = PopupButtons[1]->Width, h = PopupButtons[1]->Height;
	const TPoint pointer = Input.GetMousePos();
	const std::int32_t px = pointer.X, py = pointer.Y;
	const std::int32_t x = Left + PopupX, y = Top + PopupY;
	const bool inColumn = px >= x && px < x + w && py >= y - 4 * h && py < y;
	const bool onSlot = px >= x && px < x + w && py >= y && py < y + h;
	if (!inColumn && !onSlot) HidePopup();
}

void TTownTacticForm::ShowPopup()
{
	PopupShown = 1;
	for (int k = 1; k <= 4; ++k) {
		TJarvo_FixedButton *b = PopupButtons[static_cast<std::size_t>(k)];
		// Stacks the buttons upwards from the slot: for PopupY 171 and height 25 they stand at 71,
		// 96, 121 and 146, with retreat nearest the slot.
		b->SetPosition(PopupX, PopupY - (5 - k) * b->Height);
		b->Visible = true;
	}
}

void TTownTacticForm::HidePopup()
{
	PopupShown = 0;
	for (int k = 1; k <= 4; ++k)
		PopupButtons[static_cast<std::size_t>(k)]->Visible = false;
}

void TTownTacticForm::SlotClick(int Unit)
{
	if (Unit < 1 || Unit > kTownUnits) return;
	const TJarvo_FixedButton *slot = SlotButtons[static_cast<std::size_t>(Unit)];
	PopupX = slot->Left;
	PopupY = slot->Top;
	// A click on a slot while the popup is open closes it, whichever unit it belonged to, and
	// still selects the clicked unit.
	if (PopupShown == 1)
		HidePopup();
	else
		ShowPopup();
	SelectedSlot = static_cast<std::uint8_t>(Unit);
}

void TTownTacticForm::SendTactic(std::uint8_t Tactic)
{
	const std::uint16_t id = UnitBuildingIds[SelectedSlot];
	// The building id goes low byte first: tactic 2 for building 137 gives the bytes 1, 137, 0, 2.
	Body = { '\x01', static_cast<char>(id & 0xFF), static_cast<char>(id >> 8), static_cast<char>(Tactic) };
	TacticWindowHost().Send(kTownTacticKind, kTownTacticSub);
}

void TTownTacticForm::TacticClick(int Tactic)
{
	if (SelectedSlot < 1 || SelectedSlot > kTownUnits || Tactic < 1 || Tactic > 4) return;
	Tactics[SelectedSlot] = static_cast<std::uint8_t>(Tactic);
	// Retreat waits for the player's answer; the other tactics go out at once.
	if (Tactic != kRetreat)
		SendTactic(static_cast<std::uint8_t>(Tactic));
	else
		TacticWindowHost().Ask("Want to retreat?", [this] { RetreatConfirmed(); }, [] { });
	HidePopup();
}

void TTownTacticForm::RetreatConfirmed()
{
	// Tested again because the answer comes through a callback, and a Reset before it would have
	// set SelectedSlot to 0.
	if (SelectedSlot >= 1 && SelectedSlot <= kTownUnits) SendTactic(kRetreat);
}

void TTownTacticForm::TargetClick(int Unit)
{
	// The unit number and the cleared text must be in place before the pick starts, as the battle
	// field reads them from Target.
	Target.TacticMode = static_cast<std::uint8_t>(Unit);
	Target.TacticText.clear();
	TacticWindowHost().StartTargetPick();
}

void TTownTacticForm::NextPageClick()
{
	// The pages do not wrap round: on the last page this does nothing.
	if (Page + 1 <= PageCount) ++Page;
}

void TTownTacticForm::PrevPageClick()
{
	if (Page - 1 >= 1) --Page;
}

} // namespace orvel
