// The team window: its widgets, the per-frame rebuild of member lines and partner rows,
// the value hints and the pages.
#include "features/party/TeamWindow.h"

#include <algorithm>
#include <string>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/Kestu_WorldPlayer.h"
#include "features/party/PartyCommon.h"
#include "features/party/PartyHost.h"
#include "features/party/TeamHost.h"
#include "features/party/INNManage.h"
#include "features/party/TeamManage.h"
#include "features/party/Zello_InnForm.h"
#include "features/party/Zello_MiniPetInfo.h"
#include "gfx/Kilpa_Chinese.h"
#include "rules/ItemSetRules.h"
#include "rules/NumberDrawing.h"
#include "rules/SmallFunctions.h"
#include "rules/TCalculator.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Gauge.h"
#include "ui/Jarvo_UI_HintBox.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/UiServices.h"

namespace orvel {

// Shows the team window: up to ten partners on two pages of five rows, and the other team members
// below them. Draw rebuilds the visible state from the local player each time: RefreshRows sets
// buttons and fills MemberIds, DrawMembers turns those ids into lines, and RefreshPartnerPanels
// places the partner panels. The last two also record HoverAreas, which Paint uses for the value
// hints. RefreshRows must come first, because the member lines depend on its ids and the page
// number on its page.
TWenki_TeamForm *Wenki_TeamForm = nullptr;

namespace {

constexpr std::int32_t kRowTop = 58, kRowStep = 37;
constexpr std::int32_t kLineStep = 74, kDrawLineStep = 75;

// Rows 1 to 10 fall on five lines, so both pages share the same places: row 3 lies at 58 + 74 =
// 132, and row 6 at 58 like row 1.
std::int32_t LineY(std::int32_t row) { return kRowTop + kRowStep * ((row - 1) % 5); }

// Called on every rebuild, so an unchanged picture returns early and saves the lookup of its
// index.
void SetPicture(TJarvo_GrBasic &w, std::string_view picture)
{
	if (w.PicName == picture) return;
	w.PicName = std::string(picture);
	w.PicIndex = UiPicIndex(picture);
}

TJarvo_FixedButton *FixedButton(
    TJarvo_GrBasic *parent, std::string_view picture, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h)
{
	auto *b = new TJarvo_FixedButton(parent);
	b->Setup(picture, x, y, w, h);
	b->FocusCandidate = false;
	return b;
}

TJarvo_Component *Grey(
    TJarvo_GrBasic *parent, std::string_view picture, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h)
{
	auto *c = new TJarvo_Component(parent);
	c->Setup(picture, x, y, w, h);
	c->Visible = false;
	return c;
}

// A row is the partner's number, not its slot. The slot comes back through the reference and is 0
// when the row is empty or outside 1 to 10; callers use it for the tables indexed by slot.
TFollowNpc *RowPartner(std::int32_t row, std::uint8_t &slot)
{
	slot = 0;
	if (Player == nullptr || row < 1 || row > 10) return nullptr;
	slot = Player->PartnerSlotByNo(static_cast<std::uint8_t>(row));
	return slot != 0 ? Player->PartnerSlot[slot].get() : nullptr;
}

// The partner's byte the team window reads: 1 renamable with a state button, 2 state button only.
std::uint8_t OwnFlag(const TFollowNpc &p) { return p.HireKind; }

// Finds the world record by id, independently of the characters on the map. Lookup results of 0 or
// below give null.
TWorldPlayer *MemberRecord(std::uint32_t id)
{
	if (WHumManage == nullptr) return nullptr;
	const int slot = WHumManage->IndexOfId(static_cast<std::int32_t>(id));
	return slot > 0 ? WHumManage->At(slot) : nullptr;
}

// Turns a size into right and bottom edges. They lie just outside the area, which fits the test in
// DrawValueHint.
TRect Area(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) { return { x, y, x + w, y + h }; }

} // namespace

// The maximum is calculated from level and attributes of the record. Without a calculator it is 0.
std::int32_t TeamMemberMaxHp(const TWorldPlayer &r)
{
	if (Calculator == nullptr) return 0;
	return Calculator->CalcMaxHP(TotalLevel(r.Level, r.SecondCareer), r.Attr29, r.Attr55, r.Attr48, r.Attr207, nullptr);
}

std::int32_t TeamMemberMaxSp(const TWorldPlayer &r)
{
	if (Calculator == nullptr) return 0;
	return Calculator->CalcMaxSP(TotalLevel(r.Level, r.SecondCareer), r.Attr33, r.Attr208, r.Attr49);
}

// The first cut allows 27 bytes for the opening and the name, which leaves 22 for the name. The
// ending adds 15, making 42 at most, so a long name is shortened and the question keeps its end.
std::string KickQuestion(std::string_view name)
{
	return CutBig5Bytes(CutBig5Bytes("Want " + std::string(name), 27) + " to leave team?", 43);
}

TWenki_TeamForm::TWenki_TeamForm(TJarvo_GrBasic *AParent)
    : TJarvo_FixedForm(AParent)
{
	ClassText = "TWenki_TeamForm";
	Setup("Form_Team_2", (ScreenWidth - 334) / 2, (ScreenHeight - 551) / 2, 334, 551);
	Visible = false;
	PixelHitTest = false;
	FixedButton(this, "Btn_Close_1", 127, 522, 88, 25)->OnMouseUp = [this] { Hide(); };
	FixedButton(this, "Btn_Close_s_1", 312, 23, 17, 17)->OnMouseUp = [this] { Hide(); };
	// Has no picture yet: RefreshRows gives it the one for ending the team or for leaving it,
	// depending on who leads.
	LeaveButton = FixedButton(this, "", 100, 265, 88, 25);
	LeaveButton->OnMouseUp = [this] { LeaveClick(); };
	LeaveButton->Visible = false;
	OrganButton = FixedButton(this, "btn_battleorgan", 236, 240, 88, 25);
	OrganButton->OnMouseUp = [this] { BattleOrganClick(); };
	OrganButton->Visible = false;
	OrganGrey = Grey(this, "btn_battleorgan_gray", 236, 240, 88, 25);
	PrevButton = FixedButton(this, "Btn_ArrowL_1", 113, 240, 17, 27);
	PrevButton->OnMouseUp = [this] { PrevPageClick(); };
	NextButton = FixedButton(this, "Btn_ArrowR_1", 210, 240, 17, 27);
	NextButton->OnMouseUp = [this] { NextPageClick(); };
	PrevButton->Visible = NextButton->Visible = false;
	// The arrays of widgets are used from index 1, so that the index equals the line number
	// carried in Tag.
	for (std::size_t m = 1; m <= MemberLines; ++m) {
		// The second line lies 74 lower, which puts its leader button at 315 + 74 = 389.
		const std::int32_t dy = kLineStep * static_cast<std::int32_t>(m - 1);
		LeaderButtons[m] = FixedButton(this, "Btn_ChangeLeader", 245, 315 + dy, 72, 21);
		LeaderButtons[m]->Tag = static_cast<std::int32_t>(m);
		LeaderButtons[m]->OnMouseUpTag = [this](std::int32_t tag) { ChangeLeaderClick(tag); };
		LeaderGrey[m] = Grey(this, "Btn_ChangeLeader_g", 245, 315 + dy, 72, 21);
		KickButtons[m] = FixedButton(this, "Btn_AssignLeave_3", 245, 339 + dy, 72, 21);
		KickButtons[m]->Tag = static_cast<std::int32_t>(m);
		KickButtons[m]->OnMouseUpTag = [this](std::int32_t tag) { KickClick(tag); };
		KickGrey[m] = Grey(this, "Btn_AssignLeave_3_g", 245, 339 + dy, 72, 21);
		LeaderButtons[m]->Visible = KickButtons[m]->Visible = false;
		const std::int32_t ly = kDrawLineStep * static_cast<std::int32_t>(m - 1);
		MemberElements[m] = new TZello_ElementIconPanel(this);
		MemberElements[m]->Setup(std::uint8_t { 0 }, 218, 324 + ly, 25, 25, std::string_view {}, std::int8_t { 0 }, false);
		MemberElements[m]->Visible = false;
		JobIcons[m] = new TJarvo_panel(this);
		JobIcons[m]->Setup("", 193, 300 + ly, 16, 16);
		JobIcons[m]->HoverHighlight = false;
		JobIcons[m]->Visible = false;
	}
	// All ten rows get their own widgets, and rows 6 to 10 lie exactly over 1 to 5. RefreshRows
	// must therefore show only those of the current page.
	for (std::size_t r = 1; r <= Rows; ++r) {
		const auto row = static_cast<std::int32_t>(r);
		const std::int32_t y = LineY(row);
		StateButtons[r] = FixedButton(this, "Btn_AssignFight_1", 208, y, 56, 25);
		StateButtons[r]->Tag = row;
		StateButtons[r]->OnMouseUpTag = [this](std::int32_t tag) { StateButtonClick(tag); };
		StateButtons[r]->OnRightMouseDown = [] {
			if (TeamHost *h = Team(); h->PetStatusShown()) h->HidePetStatus();
		};
		// Shares its place with the state button, and SetRowState swaps one for the other.
		DeadIcons[r] = Grey(this, "Icon_FNpcDead", 208, y, 56, 25);
		DeadIcons[r]->Tag = row;
		DeadIcons[r]->OnMouseUpTag = [this](std::int32_t tag) { DeadIconClick(tag); };
		ReleaseButtons[r] = FixedButton(this, "Btn_release", 208, y, 56, 25);
		ReleaseButtons[r]->Tag = row;
		ReleaseButtons[r]->OnMouseUpTag = [this](std::int32_t tag) { ReleaseClick(tag); };
		DismissButtons[r] = FixedButton(this, "Btn_AssignLeave_1", 264, y, 56, 25);
		DismissButtons[r]->Tag = row;
		DismissButtons[r]->OnMouseUpTag = [this](std::int32_t tag) { DismissClick(tag); };
		NameEditors[r] = new TJarvo_Editor(this);
		NameEditors[r]->Setup("", 53, y + 1, 86, 22);
		HitByRectWithoutPicture(*NameEditors[r]); // a click on the name starts the rename
		NameEditors[r]->Tag = row;
		// Read-only is also the sign that no rename is going on: RefreshRows overwrites the text
		// only in that state.
		NameEditors[r]->ReadOnly = true;
		NameEditors[r]->SetFontColor(0xFFFFFF);
		NameEditors[r]->MaxLength = 14;
		NameEditors[r]->MaxLengthOn = true;
		NameEditors[r]->SetCharFilter(3);
		NameEditors[r]->OnMouseUpTag = [this](std::int32_t tag) { BeginRename(tag); };
		NameEditors[r]->OnEnter = [this] { EndRename(); };
		PartnerElements[r] = new TZello_ElementIconPanel(this);
		PartnerElements[r]->Setup(std::uint8_t { 0 }, 182, y + 1, 25, 25, std::string_view {}, std::int8_t { 0 }, false);
		MiniPanels[r] = new TZello_MiniPetInfo(this);
		MiniPanels[r]->Setup("", 24, y, 0, 0);
		MiniPanels[r]->SetLevelDigitColor(0);
		MiniPanels[r]->BarsOrigin = { 115, 0 };
		for (TJarvo_GrBasic *w : std::initializer_list<TJarvo_GrBasic *> { StateButtons[r], ReleaseButtons[r],
		         DismissButtons[r], NameEditors[r], PartnerElements[r], MiniPanels[r] })
			w->Visible = false;
	}
	HpWordPic = UiPicIndex("Word_Hp_2");
	SpWordPic = UiPicIndex("Word_Sp_2");
	DeadIconPic = UiPicIndex("Icon_FNpcDead");
	ForbidIconPic = UiPicIndex("Icon_ForbitFight");
}

TWenki_TeamForm::~TWenki_TeamForm() = default;

// The page goes back to 1 on closing as well as on opening.
void TWenki_TeamForm::Toggle()
{
	if (Visible)
		Hide();
	else
		Show();
	Page = 1;
}

std::int32_t TWenki_TeamForm::PageCount() const
{
	const std::int32_t count = Player != nullptr ? Player->PartnerCount : 0;
	// Counts in fives: 5 partners give 4 / 5 + 1 = 1 page, 6 give 2. With none, -1 / 5 truncates
	// to 0, so there is still one page.
	return (count - 1) / 5 + 1;
}

void TWenki_TeamForm::Draw()
{
	TJarvo_FixedForm::Draw();
	RefreshRows();
	DrawMembers();
	RefreshPartnerPanels();
	DrawPageNumber();
}

void TWenki_TeamForm::Paint(TJarvo_HInputDevice &Input)
{
	TJarvo_FixedForm::Paint(Input);
	// The base Paint may have handled a click on a close button, and a hidden window needs no
	// hint.
	if (!Visible) return;
	DrawValueHint();
	// Moving the focus away from the editor ends the rename, without a need for the enter key.
	if (RenameRow != 0 && Input.FFocusedObject != NameEditors[RenameRow]) EndRename();
}

// States 0 to 4 only change the picture of the state button and leave its visibility alone. States
// 5 and 9 swap widgets, so they must be set just for rows on the current page. An unknown state
// changes nothing.
void TWenki_TeamForm::SetRowState(std::int32_t Row, std::uint8_t State)
{
	if (Row < 1 || Row > static_cast<std::int32_t>(Rows)) return;
	const auto r = static_cast<std::size_t>(Row);
	const char *picture = nullptr;
	switch (State) {
	case 0: picture = "Btn_Await"; break;
	case 1: picture = "btn_MainPet"; break;
	case 2: picture = "Btn_AssignRide_1"; break;
	case 3: picture = "Btn_Make_1"; break;
	case 4: picture = "btn_AssignFight_1"; break;
	case 5:
		RowState[r] = State;
		DeadIcons[r]->Visible = true;
		StateButtons[r]->Visible = false;
		return;
	case 9:
		RowState[r] = State;
		ReleaseButtons[r]->Visible = true;
		StateButtons[r]->Visible = DismissButtons[r]->Visible = false;
		// The dismiss button is hidden, and a picture is drawn in its place, which cannot be
		// clicked. The button's position is relative to the window, so the window's own corner is
		// added.
		UiDrawPic(UiPicIndex("Btn_AssignLeave_2"), Left + DismissButtons[r]->Left, Top + DismissButtons[r]->Top);
		return;
	default: return;
	}
	RowState[r] = State;
	SetPicture(*StateButtons[r], picture);
}

// Hides and resets everything, then applies the states in passes. A later pass overrides an
// earlier one, so the order is the priority: active, ridden, extra, crafting, unable to fight,
// caged.
void TWenki_TeamForm::RefreshRows()
{
	for (std::size_t m = 1; m <= MemberLines; ++m)
		LeaderButtons[m]->Visible = KickButtons[m]->Visible = LeaderGrey[m]->Visible = KickGrey[m]->Visible = false;
	PrevButton->Visible = NextButton->Visible = false;
	// With a single page the page is forced back to 1, so losing a sixth partner while on page 2
	// does not leave an empty page.
	if (PageCount() > 1)
		PrevButton->Visible = NextButton->Visible = true;
	else
		Page = 1;
	for (std::size_t r = 1; r <= Rows; ++r) {
		NameEditors[r]->Visible = false;
		NameEditors[r]->SetHint("");
		StateButtons[r]->Visible = DismissButtons[r]->Visible = DeadIcons[r]->Visible = ReleaseButtons[r]->Visible = false;
		// State 0 also resets RowState, so a condition that has ended does not linger from the
		// last rebuild.
		SetRowState(static_cast<std::int32_t>(r), 0);
	}
	LeaveButton->Visible = false;
	if (Player == nullptr) return;
	TPlayer &me = *Player;
	// The guard remembers row and partner id of a rename. If the row now holds another partner,
	// for example because the list moved up, the editor is locked again and its text put back, so
	// that the name is not applied to the wrong one.
	if (RenameGuardRow != 0 && RenameGuardId != 0) {
		std::uint8_t slot = 0;
		const TFollowNpc *p = RowPartner(RenameGuardRow, slot);
		if (p != nullptr && p->Id != RenameGuardId) {
			TJarvo_Editor &e = *NameEditors[RenameGuardRow];
			e.ReadOnly = true;
			e.PicName.clear();
			e.PicIndex = -1;
			e.SetText(RenameText);
			RenameGuardRow = 0;
			RenameGuardId = 0;
		}
	}
	const std::int32_t count = std::min<std::int32_t>(me.PartnerCount, 10);
	for (std::int32_t r = 1; r <= count; ++r) {
		std::uint8_t slot = 0;
		const TFollowNpc *p = RowPartner(r, slot);
		if (p == nullptr || !IsRowOnPage(r)) continue;
		const auto i = static_cast<std::size_t>(r);
		DismissButtons[i]->Visible = true;
		NameEditors[i]->Visible = true;
		// Skipped during a rename, since this runs on every rebuild and would wipe out what is
		// being typed.
		if (NameEditors[i]->ReadOnly) NameEditors[i]->SetText(p->Name);
		NameEditors[i]->SetHint(OwnFlag(*p) == 1 ? "Change name" : "");
		const bool dead = slot < me.PartnerDead.size() && me.PartnerDead[slot] != 0;
		// With an active partner every filled row on the page gets a state button. Without one
		// only partners whose flag is 1 or 2 do.
		if (me.ActivePartnerId != 0) {
			StateButtons[i]->Visible = true;
			if (p->Id == me.ActivePartnerId) SetRowState(r, 1);
			else if (dead)
				SetPicture(*StateButtons[i], "btn_Dead");
		} else if (OwnFlag(*p) == 1 || OwnFlag(*p) == 2) {
			StateButtons[i]->Visible = true;
			// Changes the picture alone; RowState stays 0.
			if (dead) SetPicture(*StateButtons[i], "btn_Dead");
		}
	}
	// This pass and the next two need no page test, because states 2, 4 and 3 do not make a widget
	// visible.
	if (const std::uint8_t ridden = me.RiddenPartnerSlot(); ridden != 0)
		for (std::int32_t r = 1; r <= count; ++r) {
			std::uint8_t slot = 0;
			if (RowPartner(r, slot) != nullptr && slot == ridden) SetRowState(r, 2);
		}
	for (std::int32_t r = 1; r <= count; ++r) {
		std::uint8_t slot = 0;
		if (RowPartner(r, slot) != nullptr && me.IndexOfExtraPartner(slot) != 0) SetRowState(r, 4);
	}
	if (me.CraftingPartnerId != 0)
		for (std::int32_t r = 1; r <= count; ++r) {
			std::uint8_t slot = 0;
			const TFollowNpc *p = RowPartner(r, slot);
			if (p != nullptr && p->Id == me.CraftingPartnerId) SetRowState(r, 3);
		}
	TeamHost *h = Team();
	for (std::int32_t r = 1; r <= count; ++r) {
		std::uint8_t slot = 0;
		const TFollowNpc *p = RowPartner(r, slot);
		// The page test matters here, since states 5 and 9 show widgets, and those of a hidden
		// page would lie over the visible rows.
		if (p == nullptr || !IsRowOnPage(r)) continue;
		const auto i = static_cast<std::size_t>(r);
		if (h->PartnerCannotFight(slot, false)) {
			SetRowState(r, 5);
			// One widget serves two cases: a living partner barred from fighting gets the forbid
			// icon, one without lives the dead icon.
			SetPicture(*DeadIcons[i], PartnerLives(*p) != 0 ? "Icon_ForbitFight" : "Icon_FNpcDead");
		}
		if (p->Caged == 1) SetRowState(r, 9);
	}
	// Emptied before the return for a player without a team, so DrawMembers finds no ids and draws
	// no lines.
	MemberIds = {};
	RefreshOrganButtons();
	if (me.TeamLeaderId == 0) return;
	LeaveButton->Visible = true;
	const std::size_t members = std::min<std::size_t>(me.TeamMemberCount, MemberLines);
	// The leader's window leaves MemberIds[0] at 0 and puts member j at index j, in line with the
	// buttons' Tag. DrawValueHint relies on that zero to tell the two layouts apart.
	if (me.TeamLeaderId == me.Id) {
		SetPicture(*LeaveButton, "btn_DismissTeam_1");
		for (std::size_t j = 1; j <= members; ++j) {
			if (me.TeamMember[j - 1].Id == 0) continue;
			MemberIds[j] = me.TeamMember[j - 1].Id;
			LeaderButtons[j]->Visible = KickButtons[j]->Visible = true;
		}
	} else {
		SetPicture(*LeaveButton, "btn_LeaveTeam_1");
		MemberIds[0] = me.TeamLeaderId;
		LeaderGrey[1]->Visible = KickGrey[1]->Visible = true;
		std::size_t n = 1;
		for (std::size_t j = 1; j <= members; ++j) {
			const std::uint32_t id = me.TeamMember[j - 1].Id;
			if (id == me.Id || n > MemberLines) continue;
			MemberIds[n] = id;
			++n;
			if (n <= MemberLines) LeaderGrey[n]->Visible = KickGrey[n]->Visible = true;
		}
	}
}

void TWenki_TeamForm::RefreshOrganButtons()
{
	OrganButton->Visible = false;
	OrganGrey->Visible = false;
	const TeamHost *h = Team();
	// Outside battle, and in battle state 4, neither button is shown.
	if (h->BattleState() == 0 || h->BattleState() == 4) return;
	// Past this test exactly one of the two appears: the live one when the local player commands,
	// the grey one otherwise. The cast gives both sides of the choice a common type.
	if (!h->OrgActive() && h->FieldBattleKind() != 8) return;
	(h->PlayerCommands() ? static_cast<TJarvo_GrBasic *>(OrganButton) : OrganGrey)->Visible = true;
}

void TWenki_TeamForm::DrawMembers()
{
	for (std::size_t m = 1; m <= MemberLines; ++m) JobIcons[m]->Visible = false;
	std::size_t n = 0;
	// The index runs over the ids while n counts lines drawn. They differ by one for a member,
	// whose first line comes from index 0, and skipping zero ids keeps the lines free of gaps.
	for (std::size_t i = 0; i < MemberIds.size() && n < MemberLines; ++i) {
		const std::uint32_t id = MemberIds[i];
		if (id == 0 || (Player != nullptr && id == Player->Id)) continue;
		++n;
		const std::int32_t x0 = Left + 30, y0 = Top + 290 + kDrawLineStep * static_cast<std::int32_t>(n - 1);
		TWorldPlayer *rec = MemberRecord(id);
		const TBasePlayer *onMap = ResolveTeamId(id);
		// The world record is preferred, the character on the map is second. Without a record the
		// line shows only the name.
		const std::string name = rec != nullptr ? rec->Name : onMap != nullptr ? onMap->Name : std::string {};
		TKilpa_Chinese::DrawTextBox(x0 + 75, y0 + 10, 0, 0xFFFFFF, FontColor2, 138, 20, name);
		if (rec == nullptr) continue;
		std::unique_ptr<THuman> &figure = Figures[i];
		// The figure is built once per index and kept; only its look is loaded anew.
		if (!figure) figure = std::make_unique<THuman>(-2);
		figure->LoadWorldPlayerLook(*rec); // every frame: a change of clothes shows at once
		PartyHost *party = Party();
		party->DrawCharacter(*figure, x0 + 25, y0 + 36);
		party->DrawLevelAt(rec->Level, x0 + 185, y0 + 10, true); // with its label
		TJarvo_panel &job = *JobIcons[n];
		// A widget's place is relative to the window, so this uses plain offsets, whereas the
		// drawing calls around it use x0 and y0 with the window's corner included.
		job.Setup("", 191, 296 + kDrawLineStep * static_cast<std::int32_t>(n - 1), 22, 22);
		static constexpr std::pair<const char *, const char *> kJobs[] = { { "Icon_Berserker_2", "Berserk" },
			{ "Icon_Defender_2", "Warrior" }, { "Icon_Enchanter_2", "Wizard" }, { "Icon_Speeder_2", "Envoy" } };
		// The range test guards the table index: job 9 reads entry 2, the Wizard. Other jobs leave
		// the icon hidden.
		if (rec->Job >= 7 && rec->Job <= 10) {
			SetPicture(job, kJobs[rec->Job - 7].first);
			job.SetHint(kJobs[rec->Job - 7].second);
			job.Visible = true;
		}
		UiDrawPic(HpWordPic, x0 + 77, y0 + 30);
		DrawHpGauge(rec->Attr25, TeamMemberMaxHp(*rec), { x0 + 100, y0 + 32 }, { x0 + 101, y0 + 33 });
		UiDrawPic(SpWordPic, x0 + 77, y0 + 44);
		DrawSpGauge(rec->Attr26, TeamMemberMaxSp(*rec), { x0 + 100, y0 + 46 }, { x0 + 101, y0 + 47 });
		MemberElements[n]->Setup(rec->ProfileByte, -1, -1, -1, -1, std::string_view {}, std::int8_t { 0 }, false);
		MemberElements[n]->Visible = true;
	}
	// Lines beyond the last one drawn lose the element icon of an earlier, larger team.
	for (std::size_t m = n + 1; m <= MemberLines; ++m) MemberElements[m]->Visible = false;
	for (std::int32_t m = 1; m <= static_cast<std::int32_t>(MemberLines); ++m) {
		HoverAreas[static_cast<std::size_t>(9 + 2 * m)] = Area(Left + 130, Top + 321 + kLineStep * (m - 1), 80, 10);
		HoverAreas[static_cast<std::size_t>(10 + 2 * m)] = Area(Left + 130, Top + 335 + kLineStep * (m - 1), 80, 10);
	}
}

void TWenki_TeamForm::RefreshPartnerPanels()
{
	for (std::size_t r = 1; r <= Rows; ++r)
		PartnerElements[r]->Visible = MiniPanels[r]->Visible = NameEditors[r]->Visible = false;
	for (std::int32_t r = 1; r <= static_cast<std::int32_t>(Rows); ++r) {
		std::uint8_t slot = 0;
		const TFollowNpc *p = RowPartner(r, slot);
		// Stops at the first empty row; the rows after it stay hidden.
		if (p == nullptr) break;
		if (!IsRowOnPage(r)) continue;
		const auto i = static_cast<std::size_t>(r);
		PartnerElements[i]->Setup(std::min<std::uint8_t>(p->Element, 8), -1, -1, -1, -1, std::string_view {}, std::int8_t { 0 }, false);
		PartnerElements[i]->Visible = true;
		MiniPanels[i]->SourceKind = 0;
		MiniPanels[i]->SlotNo = slot;
		MiniPanels[i]->Visible = true;
		NameEditors[i]->Visible = true;
	}
	// Five pairs of areas serve both pages, because the panels of rows 6 to 10 lie in the same
	// places. Odd indices are HP and even ones SP, so panel 4 fills 7 and 8.
	for (std::int32_t k = 1; k <= 5; ++k) {
		const TZello_MiniPetInfo &panel = *MiniPanels[static_cast<std::size_t>(k)];
		const TPoint hp = panel.GetHpFramePos(), sp = panel.GetSpFramePos();
		// Adds up three offsets: the window, the panel in the window and the gauge frame in the
		// panel.
		HoverAreas[static_cast<std::size_t>(2 * k - 1)] = Area(Left + panel.Left + hp.X, Top + panel.Top + hp.Y, 27, 5);
		HoverAreas[static_cast<std::size_t>(2 * k)] = Area(Left + panel.Left + sp.X, Top + panel.Top + sp.Y, 27, 5);
	}
}

void TWenki_TeamForm::DrawPageNumber() { DrawMainInfoFraction(Left + 158, Top + 249, Page, PageCount()); }

void TWenki_TeamForm::DrawValueHint()
{
	const TPoint at = PartyPointer();
	for (std::size_t i = 1; i <= 16; ++i) {
		const TRect &a = HoverAreas[i];
		// The right and bottom edges do not count as inside.
		if (at.X < a.Left || at.Y < a.Top || at.X >= a.Right || at.Y >= a.Bottom) continue;
		std::string text;
		if (i <= 10) {
			// Each row owns two areas: 7 and 8 both give row 4 by integer division, and on page 2
			// this becomes row 9.
			const std::int32_t row = static_cast<std::int32_t>((i + 1) / 2) + (Page == 2 ? 5 : 0);
			std::uint8_t slot = 0;
			const TFollowNpc *p = RowPartner(row, slot);
			// Areas are recorded for empty rows too, so a hint also needs a partner and a visible
			// panel.
			if (p == nullptr || !MiniPanels[static_cast<std::size_t>(row)]->Visible) continue;
			text = i % 2 == 1 ? "Hp:" + std::to_string(p->Hp) + "/" + std::to_string(p->MaxHp)
			                  : "Sp:" + std::to_string(p->Sp) + "/" + std::to_string(p->MaxSp);
		} else {
			const std::size_t m = i % 2 == 1 ? (i + 1) / 2 - 5 : i / 2 - 5;
			const std::uint32_t id = MemberIds[0] != 0 ? MemberIds[m - 1] : MemberIds[m];
			TWorldPlayer *rec = id != 0 ? MemberRecord(id) : nullptr;
			if (rec == nullptr) continue;
			// A record without its first HP addition gets 350 there, kept for the gauges too.
			if (i % 2 == 1 && rec->Attr55 == 0) rec->Attr55 = 350;
			text = i % 2 == 1 ? "Hp:" + std::to_string(rec->Attr25) + "/" + std::to_string(TeamMemberMaxHp(*rec))
			                  : "Sp:" + std::to_string(rec->Attr26) + "/" + std::to_string(TeamMemberMaxSp(*rec));
		}
		DrawTextHintBox(a.Left + 5, a.Top, text, 0xFF0000, 0xF98B3D, 0xFFFFFF);
	}
}

void TWenki_TeamForm::HideMemberRows()
{
	// Acts only once the leader id is cleared, so a call while the team still exists leaves the
	// buttons alone.
	if (Player == nullptr || Player->TeamLeaderId != 0) return;
	LeaveButton->Hide();
	for (std::size_t m = 1; m <= MemberLines; ++m)
		KickButtons[m]->Visible = KickGrey[m]->Visible = LeaderGrey[m]->Visible = false;
}

void TWenki_TeamForm::PrevPageClick()
{
	if (Page != 1) --Page;
	// Rebuilt at once, so the row widgets match the new page before further input.
	Draw();
}

void TWenki_TeamForm::NextPageClick()
{
	if (PageCount() > Page) ++Page;
	Draw();
}

void TWenki_TeamForm::BattleOrganClick()
{
	Team()->OpenBattleOrg();
	Hide();
}

// Builds a plain text summary, one item per line. Each part appears only when it applies: team
// data with a team, inn records with the inn window open, and the rest while the team window is
// visible.
std::string DescribeTeam()
{
	std::string out;
	if (Player != nullptr && Player->TeamState != 0) {
		out += "team role " + std::to_string(Player->TeamState) + " leader " + std::to_string(Player->TeamLeaderId)
		    + " members";
		for (std::size_t i = 0; i < std::min<std::size_t>(Player->TeamMemberCount, 3); ++i)
			out += " " + std::to_string(Player->TeamMember[i].Id);
		out += "\n";
	}
	if (Zello_InnForm != nullptr && Zello_InnForm->Visible && INNManage != nullptr)
		for (std::size_t r = 1; r <= 10; ++r)
			if (const InnPartner p = INNManage->Partner(r); p.npc != 0)
				out += "inn-record " + std::to_string(r) + " npc " + std::to_string(p.npc) + " " + p.name + "\n";
	const TWenki_TeamForm *f = Wenki_TeamForm;
	if (f == nullptr || !f->Visible) return out;
	out += "team-window page " + std::to_string(f->Page) + "/" + std::to_string(f->PageCount()) + " lines";
	// Written as stored, zeros included, so a leading 0 shows that the local player is not a plain
	// member.
	for (const std::uint32_t id : f->MemberIds) out += " " + std::to_string(id);
	out += "\n";
	// Covers both pages, whichever one is on screen.
	for (std::int32_t r = 1; r <= 10; ++r) {
		std::uint8_t slot = 0;
		const TFollowNpc *p = RowPartner(r, slot);
		if (p == nullptr) continue;
		out += "team-partner " + std::to_string(r) + " slot " + std::to_string(slot) + " state "
		    + std::to_string(f->RowState[static_cast<std::size_t>(r)]) + " " + p->Name + "\n";
	}
	return out;
}

} // namespace orvel
