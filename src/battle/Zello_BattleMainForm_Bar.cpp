// The command bar: the buttons' commands and per-frame visibility, their two layouts, the
// opening curves, dragging in the bottom-row layout and the layout file.
#include <cmath>
#include <string>

#include "base/DamagedSave.h"
#include "battle/BattleCommandPorts.h"
#include "battle/BattleCommandWorld.h"
#include "battle/FieldMoveWay.h"
#include "battle/Zello_BattleMainForm.h"
#include "battle/Zello_BattleSkillForm.h"
#include "platform/Files.h"
#include "rules/SmallFunctions.h"

namespace orvel {

namespace {

// Home is where a button rests once the bar is open; Control bends its curve from the hub to Home.
// Mode-one points are offsets from the fighter's anchor. Mode-two points are plain positions,
// except those of 8 and 9, which stay relative to the fighter (see PlaceButton).
struct BarPoints {
	TPoint Home, Control;
};

// Indexed by button 1..14; 11 and 14 take no place.
constexpr std::array<BarPoints, 15> kModeOne { {
    {},
    { { 78, 16 }, { 78, 16 } },
    { { 38, -89 }, { -6, -86 } },
    { { 49, -34 }, { 22, -65 } },
    { { 2, 16 }, { 78, 16 } },
    { { 40, 16 }, { 78, 16 } },
    { { -74, 16 }, { 78, 16 } },
    { { -36, 16 }, { 78, 16 } },
    { { -21, -126 }, { -56, -94 } },
    { { -81, -89 }, { -80, -46 } },
    { { 78, 16 }, { 0, 0 } },
    {},
    { { -112, 16 }, { 78, 16 } },
    { { -150, 16 }, { 78, 16 } },
    {},
} };

constexpr std::array<BarPoints, 15> kModeTwo { {
    {},
    { { 549, 500 }, { 663, 500 } },
    { { 587, 500 }, { 663, 500 } },
    { { 625, 500 }, { 663, 500 } },
    { { 511, 500 }, { 663, 500 } },
    { { 587, 500 }, { 663, 500 } },
    { { 435, 500 }, { 663, 500 } },
    { { 473, 500 }, { 663, 500 } },
    { { 5, -126 }, { 25, -25 } },
    { { -46, -126 }, { -13, 0 } },
    { { -23, -56 }, { 0, 0 } }, // its control point stays as it was
    {},
    { { 397, 500 }, { 663, 500 } },
    { { 359, 500 }, { 663, 500 } },
    {},
} };

constexpr std::uint8_t kKindCatchable = 7;
constexpr const char *kSafeAreaNotice = "Can't atk, safe area";

bool PlacedButton(std::int32_t N) { return N >= 1 && N <= 14 && N != 11 && N != 14; }

// Buttons 8 and 9 borrow the pictures of 1 and 7: ButtonPicture(9, 2) gives "Btn_Battle_7_2".
std::string ButtonPicture(std::int32_t N, int Variant)
{
	const std::int32_t from = N == 8 ? 1 : N == 9 ? 7 : N;
	return "Btn_Battle_" + std::to_string(from) + "_" + std::to_string(Variant);
}

} // namespace

TPoint CommandButtonSize(std::int32_t N)
{
	if (N == 1 || (N >= 4 && N <= 7) || N == 12) return { 38, 26 };
	if (N == 13) return { 38, 28 };
	return { 62, 48 };
}

TPoint DefaultHomePoint(std::uint8_t Mode, std::int32_t N)
{
	if (N < 1 || N > 14) return {};
	return (Mode == 2 ? kModeTwo : kModeOne)[static_cast<std::size_t>(N)].Home;
}

TPoint DefaultControlPoint(std::uint8_t Mode, std::int32_t N)
{
	if (N < 1 || N > 14) return {};
	return (Mode == 2 ? kModeTwo : kModeOne)[static_cast<std::size_t>(N)].Control;
}

// ---- Creation and layout.

void TZello_BattleMainForm::CreateCommandButtons()
{
	for (std::int32_t n = 0; n <= ButtonCount; ++n) {
		auto *b = new TJarvo_FixedButton(this);
		b->Visible = false;
		Buttons[static_cast<std::size_t>(n)] = b;
		if (n == 0) continue;
		b->Tag = n;
		b->OnMouseUpTag = [this](std::int32_t Tag) { CommandButtonClick(Tag); };
		b->OnMouseDownTag = [this](std::int32_t) { ButtonMouseDown(); };
		b->OnRightMouseDownTag = [this](std::int32_t Tag) { ButtonRightMouseDown(Tag); };
		b->OnRightMouseUp = [this] { ButtonRightMouseUp(); };
		if (n != 10) {
			NormalPic[static_cast<std::size_t>(n)] = ButtonPicture(n, 1);
			AltPic[static_cast<std::size_t>(n)] = ButtonPicture(n, 2);
		}
		if (!PlacedButton(n)) continue;
		const TPoint size = CommandButtonSize(n);
		const BarPoints &p = kModeOne[static_cast<std::size_t>(n)];
		b->Setup(NormalPic[static_cast<std::size_t>(n)], p.Home.X, p.Home.Y, size.X, size.Y);
		ControlPos[static_cast<std::size_t>(n)] = p.Control;
		HomePos[static_cast<std::size_t>(n)] = { b->Left, b->Top };
	}
}

void TZello_BattleMainForm::BuildCommandBar(std::uint8_t Mode, std::int32_t) { LayoutCommandBar(Mode); }

// Needs the buttons from CreateCommandButtons, since each one is dereferenced. It resets the home
// of every placed button, so a dragged or loaded layout does not survive a call.
void TZello_BattleMainForm::LayoutCommandBar(std::uint8_t Mode)
{
	BarMode = Mode;
	const auto &table = Mode == 2 ? kModeTwo : kModeOne;
	for (std::int32_t n = 1; n <= ButtonCount; ++n) {
		TJarvo_FixedButton *b = Buttons[static_cast<std::size_t>(n)];
		const TPoint size = CommandButtonSize(n);
		b->SetSize(size.X, size.Y);
		b->SetHint(Mode == 1 ? "" : "RMB to drag");
		if (!PlacedButton(n)) continue;
		const BarPoints &p = table[static_cast<std::size_t>(n)];
		b->Left = p.Home.X;
		b->Top = p.Home.Y;
		if (!(Mode == 2 && n == 10)) ControlPos[static_cast<std::size_t>(n)] = p.Control;
		if (n == 8 || n == 9) {
			NormalPic[static_cast<std::size_t>(n)] = ButtonPicture(n, 1);
			AltPic[static_cast<std::size_t>(n)] = ButtonPicture(n, 2);
		}
	}
	for (std::int32_t n = 1; n <= ButtonCount; ++n)
		HomePos[static_cast<std::size_t>(n)] = { Buttons[static_cast<std::size_t>(n)]->Left,
			Buttons[static_cast<std::size_t>(n)]->Top };
}

void TZello_BattleMainForm::LoadButtonLayout(std::uint32_t CharacterId)
{
	// The mode-one defaults go in first, so the early returns below, for no file or an unreadable
	// one, still leave a complete bar.
	BarMode = 1;
	BuildCommandBar(1);
	const std::string name = MethodBtnFileName(CharacterId);
	if (!platform::GameFileExists(name)) return;
	const std::optional<std::string> bytes = platform::TryReadGameFile(name);
	if (!bytes) return;
	const MethodBtnRead read = DecodeMethodBtn(*bytes);
	base::LogWrongSizeSave(name, bytes->size(), MethodBtnFileSize,
	    read.HasMode ? "kept the mode and " + std::to_string(read.PointCount) + " of 14 points, the defaults after"
	                 : std::string("kept the defaults"));
	// Only the mode changes here and the table is not laid out again, so the loop below compares
	// the file's points with the mode-one homes.
	if (read.HasMode) BarMode = read.Mode;
	for (std::size_t i = 0; i < read.PointCount; ++i) {
		const TPoint p { read.Points[i].X, read.Points[i].Y };
		// Points[i] belongs to button i + 1. A single moved point clears the control points of all
		// buttons, because the default curves fit the default homes; PlaceCommandButtons then
		// leaves the buttons out of the opening curve and sets them down in state 3.
		if (p == HomePos[i + 1]) continue;
		HomePos[i + 1] = p;
		ControlPos.fill({});
	}
	if (read.HasOption) CommandPorts().SetSavedMethodOption(read.Option == 1);
}

// ---- Placement every frame.

TPoint TZello_BattleMainForm::Hub() const { return BarMode == 2 ? HomePos[3] : HomePos[10]; }

// Step runs from 0 at the hub to 200 at the button's home; values beyond are clamped, since a slow
// frame can overshoot. In mode one button 2 starts at button 10's home (78, 16), ends at (38, -89)
// and has (-6, -86) as its control point.
TPoint TZello_BattleMainForm::CurvePoint(std::int32_t N, std::int32_t Step) const
{
	const TPoint hub = Hub();
	const TPoint home = HomePos[static_cast<std::size_t>(N)];
	if (Step <= 0) return hub;
	if (Step >= 200) return home;
	const TPoint c = ControlPos[static_cast<std::size_t>(N)];
	RulePoint out;
	QuadBezierPoint({ hub.X, hub.Y }, { home.X, home.Y }, { c.X, c.Y }, 200, Step, out);
	return { out.X, out.Y };
}

// In mode two the bottom row takes P as it is. Otherwise P is added to the anchor of the fighter
// in CommandSlot: with an anchor of (400, 300), button 3's mode-one home (49, -34) puts it at
// (449, 266). Without a fighter the anchor counts as (0, 0).
void TZello_BattleMainForm::PlaceButton(std::int32_t N, TPoint P)
{
	TJarvo_FixedButton *b = Buttons[static_cast<std::size_t>(N)];
	if (BarMode == 2 && N != 8 && N != 9) {
		b->Left = P.X;
		b->Top = P.Y;
		return;
	}
	const BattleCommandWorld *w = CmdWorld();
	const auto f = w != nullptr ? w->Fighter(CommandSlot) : std::nullopt;
	const TPoint anchor = f ? TPoint { f->AnchorX, f->AnchorY } : TPoint {};
	b->Left = anchor.X + P.X;
	b->Top = anchor.Y + P.Y;
}

void TZello_BattleMainForm::PlaceCommandButtons()
{
	// Both are hidden on every call and come back through PlaceFormButtons, which runs in state 3,
	// so they stay out of sight while the bar opens or closes.
	Buttons[12]->Visible = false;
	Buttons[13]->Visible = false;
	const BattleCommandWorld *w = CmdWorld();
	const double now = w != nullptr ? w->TickMs() : 0;
	bool changed = false;
	// State 1 opens, 2 closes and 3 holds the bar still; in any other state nothing is placed.
	// Progress follows the clock, not the frame count: 50 ticks after AnimStart it is 50 while
	// opening and 150 while closing.
	switch (AnimState) {
	case 1:
		if (AnimProgress < 200) {
			AnimProgress = now - AnimStart;
			changed = true;
		}
		break;
	case 2:
		if (AnimProgress > 0) {
			AnimProgress = 200 - (now - AnimStart);
			changed = true;
		}
		break;
	case 3:
		break;
	default:
		return;
	}
	const auto step = static_cast<std::int32_t>(std::lround(AnimProgress));
	if (AnimState == 1 || AnimState == 2) {
		for (std::int32_t n = 1; n <= 13; ++n) {
			// A zero control point means the button has no curve and is not moved during the
			// animation.
			if (ControlPos[static_cast<std::size_t>(n)] == TPoint {}) continue;
			TPoint p = changed ? CurvePoint(n, step) : AnimState == 1 ? HomePos[static_cast<std::size_t>(n)] : Hub();
			if (CommandSlot > 0) PlaceButton(n, p);
		}
		// In mode two the curves start at button 3's home in the bottom row, which is no use as an
		// offset from a fighter, so 8 and 9 are put straight at their own homes.
		if (BarMode == 2 && CommandSlot > 0) {
			PlaceButton(8, HomePos[8]);
			PlaceButton(9, HomePos[9]);
		}
		// The state moves on one call after progress has passed its end, when this call has put
		// the curved buttons exactly on their home or hub.
		if (!changed) SetButtonAnimState(3);
		return;
	}
	// Positions are worked out again even at rest, because the fighter's anchor may move and a
	// drag changes HomePos. Progress keeps its last value, so an opened bar stays at the homes and
	// a closed one at the hub.
	for (std::int32_t n = 1; n <= 13; ++n)
		if (CommandSlot > 0) PlaceButton(n, CurvePoint(n, step));
	if (BarMode == 2 && CommandSlot > 0) {
		PlaceButton(8, HomePos[8]);
		PlaceButton(9, HomePos[9]);
	}
	PlaceFormButtons();
}

void TZello_BattleMainForm::PlaceFormButtons()
{
	const BattleCommandWorld *w = CmdWorld();
	if (w == nullptr || CommandSlot < 1 || CommandSlot > 100) return;
	const auto f = w->Fighter(CommandSlot);
	if (!f || !f->Active) return;
	// Button 12 depends on button 7 being shown, and button 13 on button 12, so the order of these
	// checks matters. Nothing is hidden here because PlaceCommandButtons has just done that.
	if (f->Power >= 100 && Buttons[7]->Visible && w->FighterSpecialSkill(CommandSlot) != 0) Buttons[12]->Visible = true;
	if (!Buttons[12]->Visible || w->BattleMap() == 40000) return;
	TJarvo_FixedButton *b = Buttons[13];
	if (f->FormFlag == 0) {
		if (f->CanDrawForm && f->FormNumber != 0 && f->Power >= 100 && !f->Acted) {
			b->Setup("Btn_Battle_13_1", b->Left, b->Top, b->Width, b->Height);
			b->Visible = true;
		}
	} else if (!f->Acted) {
		b->Setup("Btn_Battle_13_3", b->Left, b->Top, b->Width, b->Height);
		b->Visible = true;
	}
}

// ---- Dragging.

void TZello_BattleMainForm::ButtonRightMouseDown(std::int32_t N)
{
	HideMoveWayWindows();
	if (BarMode != 1 && N != 8 && N != 9) DragButtonNo = static_cast<std::uint8_t>(N);
}

void TZello_BattleMainForm::DragButton(std::int32_t X, std::int32_t Y)
{
	if (DragButtonNo == 0 || BarMode == 1) return;
	// Half of the 38 by 26 size is taken off, so the pointer holds a small button by its middle: a
	// pointer at (500, 400) gives a home of (481, 387).
	HomePos[DragButtonNo] = { X - 19, Y - 13 };
	ControlPos.fill({});
}

void TZello_BattleMainForm::ButtonRightMouseUp()
{
	HideMoveWayWindows();
	if (BarMode != 1) DragButtonNo = 0;
}

void TZello_BattleMainForm::ButtonMouseDown() { DragButtonNo = 0; }

// ---- Commands.

void TZello_BattleMainForm::CommandButtonClick(std::int32_t N)
{
	BattleCommandWorld *w = CmdWorld();
	if (w == nullptr || !w->HasField()) return;
	const std::int32_t a = w->ActingSlot();
	// Here the bar belongs to a fighter other than the acting one. On side 1 that leaves the
	// commands 7, 9, 12 and 13, and on side 2 also 2, 4 and 6.
	if (a != CommandSlot) {
		if (const auto c = w->Fighter(CommandSlot)) {
			if (c->Side == 1 && ((N >= 1 && N <= 6) || N == 8)) return;
			if (c->Side == 2 && (N == 1 || N == 3 || N == 5 || N == 8)) return;
		}
	}
	HideMoveWayWindows();
	const auto f = w->Fighter(a);
	const bool acted = f && f->Acted;
	// f was read before the skill was chosen, so the result of ChooseSkill has to be fetched anew;
	// 0 means that no skill was taken.
	const auto chosen = [w, a] {
		const auto now = w->Fighter(a);
		return now ? now->ChosenSkill : std::uint16_t { 0 };
	};
	switch (N) {
	case 1:
	case 8:
		if (a >= 1 && CommandSlot == a) {
			w->ChooseSkill(60021);
			if (chosen() != 0) w->DoCommand(a);
		}
		return;
	case 2:
		w->CheckCapture();
		w->ChooseSkill(10008);
		if (chosen() != 0)
			if (const auto c = w->Fighter(CommandSlot); c && c->Kind == kKindCatchable) w->DoCommand(CommandSlot);
		return;
	case 3:
		if (acted) return;
		// One button has three uses, tested in this order: leaving a watched battle, the hold
		// tick, and skill 60041 for the acting fighter.
		if (w->BattleState() == 4) {
			w->SendLeaveWatching();
		} else if (w->HoldFlag()) {
			w->EscapeHoldTick();
		} else if (a >= 1) {
			w->ChooseSkill(60041);
			if (chosen() != 0) w->DoCommand(a);
		}
		return;
	case 4:
		// The picture doubles as the enabled state: with any other picture the click does nothing.
		if (Buttons[4]->PicName == NormalPic[4]) w->ToggleEquipWindow();
		return;
	case 5:
		if (w->FighterClass(a) == 0 || acted) return;
		// With auto play and the auto-fight option on, the click fills the side bar instead of
		// opening a move-way window. RunVisibilityRules relies on this when it clicks button 5
		// itself.
		if (w->AutoPlayOn() && w->AutoFightOption()) {
			FillBattleSideBar();
			return;
		}
		if (f && f->Kind == kCmdPlayer) {
			if (FieldPlayerMoveWay != nullptr) {
				FieldPlayerMoveWay->FighterSlot = a;
				FieldPlayerMoveWay->Show();
			}
		} else if (FieldPetMoveWay != nullptr) {
			FieldPetMoveWay->FighterSlot = a;
			FieldPetMoveWay->Show();
		}
		return;
	case 6:
		if (a >= 1 && !w->NoMove() && !acted) {
			w->BuildMoveRange(a);
			w->SetCursorKind(7);
			ShowCommandButtons(false);
		}
		return;
	case 7:
	case 9:
		if (a < 1 || !f) return;
		if (w->IsInProtectionArea(f->CellX, f->CellY)) {
			w->Notice(kSafeAreaNotice, 2000);
			return;
		}
		if (Zello_BattleSkillForm != nullptr) Zello_BattleSkillForm->ToggleVisible();
		return;
	case 12: {
		if (a < 1 || !f) return;
		if (w->IsInProtectionArea(f->CellX, f->CellY)) {
			w->Notice(kSafeAreaNotice, 2000);
			return;
		}
		SkillRecordSlots *memory = SkillRecord();
		const std::uint16_t r = memory != nullptr ? memory->RememberedSkill(a) : 0;
		const std::uint16_t s = w->FighterSpecialSkill(a);
		if (r != 0)
			w->ChooseSkill(r);
		else if (s != 0)
			w->ChooseSkill(s);
		return;
	}
	case 13:
		if (a >= 1) w->ChangeForm(a);
		return;
	default:
		// 10 repeats a command kind that nothing sets; 11 and 14 have none.
		return;
	}
}

void TZello_BattleMainForm::RunVisibilityRules()
{
	BattleCommandWorld *w = CmdWorld();
	if (w == nullptr || !w->HasField()) return;
	const auto setShown = [this](bool shown) {
		// Button 1 stands for the whole bar. ShowCommandButtons runs on a change and not on each
		// call.
		if (Buttons[1]->Visible != shown) ShowCommandButtons(shown);
	};
	const std::int32_t a = w->ActingSlot();
	if (w->CommandingByte() == -1) {
		if (a >= 1) w->SetActingSlot(0);
		setShown(false);
		return;
	}
	const auto f = a >= 1 ? w->Fighter(a) : std::nullopt;
	if (!f) {
		setShown(false);
		return;
	}
	if (f->Waiting) {
		setShown(false);
		return;
	}
	if (f->Side != w->OwnSide() && !w->IsCityWarBattle()) {
		w->EndCommandInput();
		setShown(false);
		return;
	}
	if (f->ChosenSkill != 0) {
		setShown(false);
		return;
	}
	// Button 6 hides the bar and sets cursor kind 7; without this return the next run would show
	// the bar again.
	if (w->CursorKind() != 0) return;
	setShown(true);
	if (w->AutoPlayOn() && !w->HoldFlag() && w->AutoFightOption()) CommandButtonClick(5);
}

void TZello_BattleMainForm::UpdateButtonPictures(std::int32_t Slot)
{
	BattleCommandWorld *w = CmdWorld();
	if (w == nullptr || !w->HasField()) return;
	const auto f = w->Fighter(Slot);
	const auto set = [this](std::size_t n, const std::string &pic) {
		TJarvo_FixedButton *b = Buttons[n];
		b->Setup(pic, b->Left, b->Top, b->Width, b->Height);
	};
	if (f && f->Acted) {
		set(3, AltPic[3]);
		w->SetRunAwayButtonAlt(true);
		set(5, AltPic[5]);
		set(6, AltPic[6]);
	} else {
		w->SetRunAwayButtonAlt(false);
		for (std::size_t n : { 2u, 3u, 4u, 5u, 6u })
			set(n, NormalPic[n]);
	}
	// Comes last, since the branch above may just have given button 6 its normal picture.
	if (w->NoMove()) set(6, AltPic[6]);
}

} // namespace orvel
