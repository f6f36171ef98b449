// The battle head-up window: entries, team frames, the slide and the per-frame passes.
#include "battle/Zello_BattleMainForm.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleCommandWorld.h"
#include "battle/FieldMoveWay.h"
#include "battle/Wenki_BattleNpcForm.h"
#include "battle/Wenki_FightTeamHead.h"
#include "battle/Zello_BattleSkillForm.h"
#include "ui/Jarvo_UI_Gauge.h"
#include "ui/Jarvo_UI_HintBox.h"

namespace orvel {

// Runs the battle window: it opens and closes the command bar, keeps the automatic-fight entries,
// tracks the team frames and slides the main frame in and out. Nearly all battle facts come
// through CmdWorld, which may be null, so the methods check it before use. Entries has fixed
// places: 1 for the player, 2 for the active partner, 3 to 11 for extra partners, and 0 as the
// answer for none. Each Paint pass first decides whether the window stays up, then rebuilds the
// bar rectangles, tests the pointer against them and draws.
TZello_BattleMainForm *Zello_BattleMainForm = nullptr;

namespace {

BattleCommandWorld *g_cmdWorld = nullptr;


} // namespace

// Only the pointer is stored, so the world must outlive its use here or be replaced with nullptr.
void SetBattleCommandWorld(BattleCommandWorld *World) { g_cmdWorld = World; }
BattleCommandWorld *CmdWorld() { return g_cmdWorld; }

TZello_BattleMainForm::TZello_BattleMainForm()
{
	ClassText = "TZello_BattleMainForm";
	Setup("", 0, 0, ScreenWidth, 130);
	PixelHitTest = true;
	ShowInHideUI = true;
	Movable = false;
	EscapeCloses = false;
	Visible = false;
	// Index 0 is unused. The frames stand 206 pixels apart: frame 1 at X 25, frame 2 at 231, frame
	// 5 at 849.
	for (std::int32_t k = 1; k <= 5; ++k)
		FramePos[static_cast<std::size_t>(k)] = { (k - 1) * 206 + 25, 21 };
	ClassIcon = new TJarvo_panel(this);
	ClassIcon->Setup("", 50, 50, 30, 30, true, 0, 0, 30, 30);
	ClassIcon->HoverHighlight = false;
	ClassIcon->Visible = false;
	for (auto &icon : ElementIcons) {
		icon = new TZello_ElementIconPanel(this);
		icon->Visible = false;
	}
	CreateCommandButtons();
	for (std::size_t n = 0; n < NpcFrames.size(); ++n) {
		NpcFrames[n] = new TWenki_BattleNpcForm(this);
		NpcFrames[n]->Visible = false;
		// Frame 0 gets no number; the others are numbered by their index.
		if (n >= 1) NpcFrames[n]->SetFrameNo(static_cast<std::uint8_t>(n));
	}
	ExtraNpcFrame = new TWenki_BattleNpcForm(this);
	ExtraNpcFrame->Visible = false;
	for (auto &head : TeamHeads) {
		head = new TWenki_FightTeamHead(this);
		head->Visible = false;
	}
	for (std::int32_t n = 1; n <= 3; ++n) {
		auto *b = new TJarvo_FixedButton(this);
		b->Setup("Btn_Battle_5_1", ScreenWidth - 51, 350 + (n - 1) * 48, 62, 48, true, 0, 0, 62, 48);
		b->SetCaption("Cancel");
		b->Tag = n;
		// The tag chooses what is cancelled, so these three buttons and the auto button below,
		// which has tag 1, share one handler.
		b->OnMouseUpTag = [this](std::int32_t Tag) { CancelAutoClick(Tag); };
		b->Visible = false;
		CancelButtons[static_cast<std::size_t>(n)] = b;
	}
	AutoButton = new TJarvo_FixedButton(this);
	AutoButton->Setup("Btn_auto_s", 108, 103, 42, 16);
	AutoButton->Tag = 1;
	AutoButton->OnMouseUpTag = [this](std::int32_t Tag) { CancelAutoClick(Tag); };
	AutoButton->Visible = false;
	CommandSlot = -1;
	TeamFrameCount = 0;
	SetButtonAnimState(0);
	SlideStart = 0;
	ClearEntries();
	FrameSlots = {};
	DragButtonNo = 0;
	BuildFrameHotspots();
	// The first window made becomes the global one; a second would not displace it, and the
	// destructor clears the pointer only for its holder.
	if (Zello_BattleMainForm == nullptr) Zello_BattleMainForm = this;
}

TZello_BattleMainForm::~TZello_BattleMainForm()
{
	if (Zello_BattleMainForm == this) Zello_BattleMainForm = nullptr;
}

// ---- Showing the commands.

void TZello_BattleMainForm::ShowFighterCommands(std::int32_t Slot)
{
	BattleCommandWorld *w = CmdWorld();
	if (w == nullptr || !w->HasField()) return;
	if (Slot < 1) {
		// Storing a value below 1 also makes the next call with a real slot take the full opening
		// path below, because CommandSlot no longer equals it.
		CommandSlot = Slot;
		ShowCommandButtons(false);
		return;
	}
	ShowCommandButtons(true);
	const std::int32_t acting = w->ActingSlot();
	if (acting < 1 || w->FighterClass(acting) == 0 || acting != Slot) return;
	// The bar is already open for this fighter: its pictures are refreshed, but the camera stays
	// and the opening animation does not start again.
	if (CommandSlot == Slot) {
		UpdateButtonPictures(Slot);
		CommandSlot = Slot;
		return;
	}
	const auto f = w->Fighter(Slot);
	const bool partnerKind
	    = f && (f->Kind == kCmdPartner || f->Kind == kCmdExtra || f->Kind == kCmdClone);
	// The camera goes to the new fighter unless NoMove holds, or the fighter is a partner, extra
	// or clone while CameraMode is not 0.
	if (!w->NoMove() && !(partnerKind && w->CameraMode() != 0)) w->FocusCameraOnFighter(Slot);
	SetButtonAnimState(1);
	Buttons[10]->PicName.clear();
	Buttons[10]->PicIndex = -1;
	Buttons[10]->Visible = false;
	RepeatKind = 0;
	// Buttons 1 to 7 return to their normal pictures before UpdateButtonPictures adjusts them for
	// this fighter, so nothing is carried over from the previous one.
	for (std::size_t n = 1; n <= 7; ++n)
		Buttons[n]->Setup(NormalPic[n], Buttons[n]->Left, Buttons[n]->Top, Buttons[n]->Width, Buttons[n]->Height);
	UpdateButtonPictures(Slot);
	CommandSlot = Slot;
}

void TZello_BattleMainForm::ShowCommandButtons(bool Shown)
{
	BattleCommandWorld *w = CmdWorld();
	bool keepEightNine = false;
	if (Shown && w != nullptr && w->HasField()) {
		const auto acting = w->Fighter(w->ActingSlot());
		// While the acting fighter has still to act, buttons 8 and 9 keep whatever visibility they
		// had; otherwise the loop hides them.
		keepEightNine = acting && !acting->Acted;
	}
	for (std::int32_t n = 1; n <= ButtonCount; ++n) {
		TJarvo_FixedButton *b = Buttons[static_cast<std::size_t>(n)];
		if (keepEightNine && (n == 8 || n == 9)) continue;
		if (n != 10) b->Visible = Shown;
		const bool inSet = n == 1 || n == 4 || n == 5 || n == 6 || n == 7 || n == 12 || n == 13;
		// This second step overrides the first: showing the bar reveals just 1, 4 to 7, 12 and 13,
		// and the rest end up hidden.
		if (n == 8 || n == 9 || !inSet) b->Visible = false;
	}
	if (!Shown) HideMoveWayWindows();
}

void TZello_BattleMainForm::CloseCommandBar()
{
	if (Zello_BattleSkillForm != nullptr) Zello_BattleSkillForm->Hide();
	ShowFighterCommands(0);
	ShowCommandButtons(false);
}

void TZello_BattleMainForm::HideMoveWayWindows()
{
	if (FieldPetMoveWay != nullptr && FieldPetMoveWay->Visible) FieldPetMoveWay->Hide();
	if (FieldPlayerMoveWay != nullptr && FieldPlayerMoveWay->Visible) FieldPlayerMoveWay->Hide();
}

// ---- Entries.

std::int32_t TZello_BattleMainForm::FighterEntryIndex(std::int32_t Slot) const
{
	const BattleCommandWorld *w = CmdWorld();
	if (w == nullptr || !w->HasField() || Slot < 1 || Slot > 100) return 0;
	const auto f = w->Fighter(Slot);
	if (!f) return 0;
	return FindFighterEntry(f->Kind, f->PartnerNo);
}

std::uint8_t TZello_BattleMainForm::IsFighterOnAuto(std::int32_t Slot) const
{
	const BattleCommandWorld *w = CmdWorld();
	if (w == nullptr || !w->HasField() || Slot < 1) return 0;
	auto f = w->Fighter(Slot);
	if (!f) return 0;
	if (f->Kind == kCmdClone) {
		// A clone has no entry of its own, so the flag is read from its main fighter. If no main
		// fighter is found, the clone's own kind is looked up and gives 0.
		const std::int32_t main = w->FindMainFighter(Slot);
		if (main != 0) f = w->Fighter(main);
		if (!f) return 0;
	}
	return GetEntryAutoFlag(f->Kind, f->PartnerNo);
}

std::uint32_t TZello_BattleMainForm::GetFighterAutoSetting(std::int32_t Slot, std::int32_t Selector) const
{
	const std::int32_t e = FighterEntryIndex(Slot);
	// Entry 0 means no entry, so 0 can stand for an unknown fighter as well as for a setting that
	// is off.
	if (e == 0) return 0;
	const FighterEntry &entry = Entries[static_cast<std::size_t>(e)];
	switch (Selector) {
	case 1: return entry.AutoMode;
	case 2: return entry.Locked != 0 ? 1 : 0;
	case 3: return entry.LockTarget;
	case 4: return entry.LockKind;
	case 5: return entry.AutoOption;
	default: return 0;
	}
}

std::int32_t TZello_BattleMainForm::FindFighterEntry(std::uint8_t Kind, std::uint8_t PartnerNo) const
{
	// Player and partner have fixed places and ignore PartnerNo; extras are searched by it, and
	// any other kind gets 0.
	if (Kind == kCmdPlayer) return 1;
	if (Kind == kCmdPartner) return 2;
	if (Kind == kCmdExtra)
		for (std::int32_t e = 3; e <= 11; ++e)
			if (Entries[static_cast<std::size_t>(e)].PartnerNo == PartnerNo) return e;
	return 0;
}

std::int32_t TZello_BattleMainForm::FindFreeEntry() const
{
	for (std::int32_t e = 3; e <= 11; ++e)
		if (Entries[static_cast<std::size_t>(e)].PartnerNo == 0) return e;
	return 0;
}

std::uint8_t TZello_BattleMainForm::GetEntryAutoFlag(std::uint8_t Kind, std::uint8_t PartnerNo) const
{
	const std::int32_t e = FindFighterEntry(Kind, PartnerNo);
	return e != 0 ? Entries[static_cast<std::size_t>(e)].AutoMode : 0;
}

namespace {

std::int32_t EntryForWrite(const TZello_BattleMainForm &Bar, std::uint8_t Kind, std::uint8_t PartnerNo)
{
	std::int32_t e = Bar.FindFighterEntry(Kind, PartnerNo);
	// An extra partner without an entry is given the first free one. The result is still 0 when 3
	// to 11 are all taken, and the callers then drop the write.
	if (e == 0 && Kind == kCmdExtra) e = Bar.FindFreeEntry();
	return e;
}

} // namespace

void TZello_BattleMainForm::SetEntryAutoMode(std::uint8_t Kind, std::uint8_t PartnerNo, std::uint8_t Mode)
{
	const std::int32_t e = EntryForWrite(*this, Kind, PartnerNo);
	if (e == 0) return;
	// Writing PartnerNo is what claims a free entry, since both searches go by that field.
	Entries[static_cast<std::size_t>(e)].PartnerNo = PartnerNo;
	Entries[static_cast<std::size_t>(e)].AutoMode = Mode;
}

void TZello_BattleMainForm::SetEntryLock(std::uint8_t Kind, std::uint8_t PartnerNo, std::uint32_t Target, bool IsFighter)
{
	const std::int32_t e = EntryForWrite(*this, Kind, PartnerNo);
	if (e == 0) return;
	FighterEntry &entry = Entries[static_cast<std::size_t>(e)];
	entry.Locked = 1;
	entry.LockTarget = Target;
	entry.LockKind = IsFighter ? 1 : 2;
}

void TZello_BattleMainForm::SetEntryAutoOption(std::uint8_t Kind, std::uint8_t PartnerNo, std::uint8_t Option)
{
	const std::int32_t e = EntryForWrite(*this, Kind, PartnerNo);
	if (e == 0) return;
	Entries[static_cast<std::size_t>(e)].AutoOption = Option;
}

void TZello_BattleMainForm::ApplyAutoMode(std::uint8_t Kind, std::uint8_t PartnerNo)
{
	const BattleCommandWorld *w = CmdWorld();
	if (w == nullptr) return;
	const std::uint8_t mode = w->AutoFightOption() ? 5 : 3;
	if (Kind == kCmdPlayer) {
		SetEntryAutoMode(kCmdPlayer, 0, mode);
	} else if (Kind == kCmdPartner) {
		if (w->ActivePartnerNo() != 0) SetEntryAutoMode(kCmdPartner, 0, mode);
	} else if (PartnerNo >= 1 && PartnerNo <= 10 && w->IndexOfExtraPartner(PartnerNo) != 0) {
		SetEntryAutoMode(kCmdExtra, PartnerNo, mode);
	}
}

void TZello_BattleMainForm::ClearEntries() { Entries = {}; }

void TZello_BattleMainForm::ClearFighterEntry(std::int32_t Slot)
{
	const std::int32_t e = FighterEntryIndex(Slot);
	if (e != 0) Entries[static_cast<std::size_t>(e)] = {};
}

void TZello_BattleMainForm::ClearPartnerEntry(std::uint8_t PartnerNo)
{
	const BattleCommandWorld *w = CmdWorld();
	if (w == nullptr) return;
	std::int32_t e = 0;
	// The active partner's settings live in entry 2, not under its number, so this case has to be
	// tested before the extras.
	if (PartnerNo != 0 && PartnerNo == w->ActivePartnerNo())
		e = FindFighterEntry(kCmdPartner, 0);
	else if (w->IndexOfExtraPartner(PartnerNo) != 0)
		e = FindFighterEntry(kCmdExtra, PartnerNo);
	if (e != 0) Entries[static_cast<std::size_t>(e)] = {};
}

void TZello_BattleMainForm::FillBattleSideBar()
{
	const BattleCommandWorld *w = CmdWorld();
	if (w == nullptr) return;
	for (const CmdSideEntry &s : w->SideList()) {
		// The mode goes first because it claims the entry for a new extra partner; the option set
		// next then finds that same entry by number.
		ApplyAutoMode(s.Kind, s.PartnerNo);
		if (w->AutoPlayOn() && s.PassMoveMode) SetEntryAutoOption(s.Kind, s.PartnerNo, s.MoveMode);
	}
}

// ---- Team frames.

void TZello_BattleMainForm::AddTeamFrame(std::int32_t Slot)
{
	// Frames are numbered from 1. With five in use the count stays at 5 and the new slot replaces
	// the fifth.
	if (TeamFrameCount < 5) ++TeamFrameCount;
	TeamFrames[TeamFrameCount] = static_cast<std::uint8_t>(Slot);
}

void TZello_BattleMainForm::RemoveTeamFrame(std::int32_t Slot)
{
	if (TeamFrameCount == 0) return;
	std::size_t found = 0;
	for (std::size_t k = 1; k <= TeamFrameCount; ++k)
		if (TeamFrames[k] == Slot) {
			found = k;
			break;
		}
	if (found == 0) return;
	// Later frames move up so that no gap remains: removing 7 from 3, 7, 9 leaves 3, 9 and clears
	// place 3.
	for (std::size_t k = found; k < TeamFrameCount; ++k)
		TeamFrames[k] = TeamFrames[k + 1];
	TeamFrames[TeamFrameCount] = 0;
	// The freed place is the last one, whichever frame was removed, so its icon and panel flag are
	// cleared before the count drops.
	ElementIcons[TeamFrameCount]->Visible = false;
	MiniPanelShown[TeamFrameCount] = false;
	--TeamFrameCount;
}

void TZello_BattleMainForm::ClearTeamFrames()
{
	TeamFrameCount = 0;
	TeamFrames = {};
	CloseCommandBar();
}

// ---- States.

void TZello_BattleMainForm::SetState(std::uint8_t State)
{
	if (State >= 4) return;
	SlideState = State;
	const BattleCommandWorld *w = CmdWorld();
	// A tick count of 0 is raised to 1, because a SlideStart of 0 means that no slide is running.
	SlideStart = State != 0 ? std::max<std::uint32_t>(w != nullptr ? w->TickMs() : 1, 1) : 0;
}

void TZello_BattleMainForm::SetButtonAnimState(std::uint8_t State)
{
	if (State >= 4) return;
	AnimState = State;
	const BattleCommandWorld *w = CmdWorld();
	// States 1 and 2 start a timed run, from progress 0 and from 200; state 0 resets the progress,
	// and state 3 leaves both values as they are.
	if (State == 1 || State == 2) AnimStart = w != nullptr ? w->TickMs() : 0;
	if (State == 1 || State == 0) AnimProgress = 0;
	if (State == 2) AnimProgress = 200;
}

void TZello_BattleMainForm::CancelAutoClick(std::int32_t Tag)
{
	BattleCommandWorld *w = CmdWorld();
	switch (Tag) {
	case 1:
		// Only the mode is cleared here; the entry's lock and option stay. Tag 3 wipes those too.
		Entries[1].AutoMode = 0;
		if (w != nullptr) w->SendSkillRecordCode(5);
		return;
	case 2:
		Entries[2].AutoMode = 0;
		return;
	case 3:
		for (std::size_t e = 1; e <= 11; ++e) {
			// The number is saved across the reset so that an extra partner keeps its entry, now
			// with the automatic mode off.
			const std::uint8_t no = Entries[e].PartnerNo;
			Entries[e] = {};
			Entries[e].PartnerNo = no;
		}
		if (w != nullptr) w->SendSkillRecordCode(5);
		return;
	default:
		return;
	}
}

void TZello_BattleMainForm::ForwardDoubleClick()
{
	// The click goes to each visible head, and each one checks for itself whether the pointer is
	// on its portrait.
	for (std::size_t k = 1; k <= 4; ++k)
		if (TeamHeads[k]->Visible) TeamHeads[k]->PortraitClick();
}

void TZello_BattleMainForm::ResetForWorld(std::uint32_t CharacterId)
{
	LoadButtonLayout(CharacterId);
	CloseCommandBar();
}

// ---- Per-frame passes.

void TZello_BattleMainForm::StepSlide()
{
	// Only states 1 (sliding in) and 2 (sliding out) move the frame; state 3 is the rest state
	// that ends both.
	if (SlideStart == 0 || (SlideState != 1 && SlideState != 2)) return;
	BattleCommandWorld *w = CmdWorld();
	if (w == nullptr) return;
	SlideX = 0;
	const std::int32_t h = UiPicHeight(UiPicIndex("main_Status_1")) + 21;
	const double elapsed = static_cast<double>(w->TickMs() - SlideStart);
	// The whole height takes 500 ms. If h is 100, then after 250 ms d is 50 and SlideY is -50 in
	// either direction; sliding in ends at 0, sliding out at -100.
	std::int32_t d = static_cast<std::int32_t>(std::lround(elapsed * h / 500.0));
	if (SlideState == 1) {
		if (d >= h) {
			d = h;
			SlideStart = 0;
			SetState(3);
		}
		SlideY = d - h;
		return;
	}
	if (d >= h) {
		d = h;
		SlideStart = 0;
		// When the main status still belongs in the battle, a finished slide out turns round and
		// slides back in, without hiding the window.
		if (w->HasField() && w->MainStatusInBattle()) {
			SetState(1);
			return;
		}
		w->MainStatusSlideIn();
		Hide();
		SetState(3);
	}
	SlideY = -d;
}

void TZello_BattleMainForm::Draw()
{
	// The slide moves first so that the buttons are placed from this frame's position.
	StepSlide();
	PlaceCommandButtons();
	TJarvo_GrBasic::Draw();
}

void TZello_BattleMainForm::Paint(TJarvo_HInputDevice &Input)
{
	if (!Visible) return;
	BattleCommandWorld *w = CmdWorld();
	// Without a battle field the window takes itself down: the main status is told to slide in, if
	// there is a world to tell, and the state goes to rest.
	if (w == nullptr || !w->HasField()) {
		if (w != nullptr) w->MainStatusSlideIn();
		Hide();
		SetState(3);
		return;
	}
	RunVisibilityRules();
	// The rules just run may have hidden the window, so visibility is tested a second time.
	if (!Visible) return;
	for (std::size_t n = 1; n <= 3; ++n)
		CancelButtons[n]->Visible = false;
	HoverBar = 0;
	if (w->BattleState() == 4) {
		// A watcher sees the battle alone: the frame, its widgets and the heads neither draw
		// nor take the pointer, while the slide and the buttons' places go on stepping.
		HoverHotspot = 0;
		HideFrameWidgets();
		StepSlide();
		PlaceCommandButtons();
		return;
	}
	// The rectangles have to be rebuilt before the hit test, or the pointer would be compared with
	// the previous pass's places.
	BuildFrameBarRects();
	HoverBar = static_cast<std::uint8_t>(HitTestFrameBars(w->PointerX(), w->PointerY()));
	HoverHotspot = static_cast<std::uint8_t>(HitTestFrameHotspots(w->PointerX(), w->PointerY()));
	TJarvo_FixedForm::Paint(Input);
	const std::int32_t m = DrawMainFrame();
	if (HoverBar != 0) {
		// The hint comes after the frame is drawn because it needs the fighter number
		// DrawMainFrame returns, and so that it lies on top.
		const std::string hint = BarHintText(m);
		const BarRect &r = BarRects[HoverBar];
		if (!hint.empty()) DrawTextHintBox(r.X, r.Y + r.H, hint, 0xFF0000, 0xF98B3D, 0xFFFFFF);
	}
	// A negative amount is raised to 0 before the cast, since -1 would otherwise turn into
	// 4294967295.
	if (const auto exp = w->FighterExp(w->PlayerRecord()))
		DrawExpHint(static_cast<std::uint32_t>(std::max<std::int64_t>(exp->first, 0)), exp->second);
	LayoutTeamHeads();
}

void TZello_BattleMainForm::Show()
{
	// Icons and panel flags left from an earlier showing are cleared, so each showing starts
	// without them.
	for (std::size_t k = 1; k <= 5; ++k) {
		if (ElementIcons[k]->Visible) ElementIcons[k]->Visible = false;
		MiniPanelShown[k] = false;
	}
	TJarvo_FixedForm::Show();
}

bool TZello_BattleMainForm::PtIn(std::int32_t, std::int32_t) { return false; }

void TZello_BattleMainForm::Hide()
{
	TJarvo_FixedForm::Hide();
	// The move-way windows are separate from this one and would stay open if they were not closed
	// here.
	HideMoveWayWindows();
}

} // namespace orvel
