// The status bar.
#include "hud/Jarvo_MainStatus.h"

#include <cmath>
#include <random>
#include <string>
#include <string_view>

#include "hud/HudWindows.h"
#include "hud/IngameWindows.h"
#include "hud/IngameWorld.h"
#include "hud/StatusValues.h"
#include "hud/Zello_FuncBtnForm.h"
#include "ui/Jarvo_UI_Gauge.h"
#include "ui/Jarvo_UI_HintBox.h"
#include "ui/Jarvo_UI_Input.h"

namespace orvel {

namespace {

// Draws the player's values around a movable anchor and runs the slide that trades this bar for
// the battle bar. SetFightMode and SetSlideState start a slide, Draw advances it through
// UpdateSlide, and the end of a slide-out is what brings the battle bar up. Paint replays the
// parts around the portrait while AddPaintInputs reports unchanged inputs, and draws the portrait
// anew between them. The shared hud::StatusValues carries the lock icon's place and state between
// the drawing and UpdateLockIcon.
constexpr std::uint32_t kStatusSlideMs = 500;
constexpr TColor kStatusHintFill = 0xF98B3D;

// Gives a pause of 6000 to 7999 ms between two blinks, so that the rhythm varies.
std::uint32_t StatusBlinkInterval()
{
	// Static, so the generator is seeded once and goes on from there; a fresh one per call would
	// ask random_device each time.
	static std::minstd_rand random { std::random_device {}() };
	return 6000 + std::uniform_int_distribution<std::uint32_t>(0, 1999)(random);
}

// Pixels covered so far, rounded to the nearest: with d = 202, 250 ms give 101 and 500 ms give
// 202. The product is taken in double because elapsedMs is unsigned and would turn d unsigned too,
// wrapping for long times. The result is not capped; the callers do that.
std::int32_t StatusSlideDistance(std::uint32_t elapsedMs, std::int32_t d)
{
	return static_cast<std::int32_t>(std::lround(static_cast<double>(elapsedMs) * d / kStatusSlideMs));
}

// Right and bottom edges are outside, so touching boxes never both hold a point. A box without
// width holds nothing, which is how the unused entries of HintRects drop out.
bool StatusRectHolds(const TRect &r, TPoint p)
{
	return r.Right > r.Left && p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom;
}

} // namespace

// The offset runs from -(width + restX) up towards 0. With width 200 and restX 2, d is 202: 0 ms
// gives -202, 250 ms gives -101, and from 500 ms on m becomes 204 and the offset 2.
SlideStep SlideInStep(std::uint32_t elapsedMs, std::int32_t width, std::int32_t restX)
{
	const std::int32_t d = width + restX;
	std::int32_t m = StatusSlideDistance(elapsedMs, d);
	const bool ended = m >= d;
	// The slide-in ends at the resting place, not at 0.
	if (ended) m = d + restX;
	return { m - d, ended };
}

// The mirror of SlideInStep, but it starts from 0 and stays at -d once ended: with width 200 and
// restX 2 it gives -101 at 250 ms and -202 from 500 ms on, however late the frame comes.
SlideStep SlideOutStep(std::uint32_t elapsedMs, std::int32_t width, std::int32_t restX)
{
	const std::int32_t d = width + restX;
	std::int32_t m = StatusSlideDistance(elapsedMs, d);
	const bool ended = m >= d;
	if (ended) m = d;
	return { -m, ended };
}

// The views point at string literals, so a caller may keep them. An empty picture name is the sign
// for DrawStatus to hide the career panel.
std::pair<std::string_view, std::string_view> CareerIcon(std::uint8_t career)
{
	switch (career) {
	case 7:
		return { "Icon_Berserker_1", "Berserk" };
	case 8:
		return { "Icon_Defender_1", "Warrior" };
	case 9:
		return { "Icon_Enchanter_1", "Wizard" };
	case 10:
		return { "Icon_Speeder_1", "Envoy" };
	default:
		return {};
	}
}

TJarvo_MainStatus::TJarvo_MainStatus(TJarvo_GrBasic *AParent)
    : TJarvo_FixedForm(AParent)
{
	ClassText = "TJarvo_MainStatus";
	Setup("", 0, 0, 0, 0);
	Movable = false;
	// Always on screen: Escape passes over it and it stays drawn while the interface hides.
	EscapeCloses = false;
	ShowInHideUI = true;
	Visible = false;
	// UpdateSlide takes this picture's width as the slide's length, so another background also
	// changes how far the bar travels.
	BackPic = UiPicIndex("Main_Status_1");
	ElementPanel = new TZello_ElementIconPanel(this);
	ElementPanel->Setup(std::uint8_t { 0 }, 0, 0, 25, 25, "", 0, false);
	CareerPanel = new TJarvo_panel(this);
	CareerPanel->Setup("", 0, 0, 30, 30);
	CareerPanel->Visible = false;
	BottleButton = new TJarvo_FixedButton(this);
	BottleButton->Setup("Btn_AutoMagicBottle", 0, 0, 21, 21, true, 0, 0, 21, 21);
	BottleButton->SetHint("Heal team from HP/SP bottles");
	BottleButton->OnMouseUp = [this] { HealTeamWithBottles(); };
	LockIcon = new TJarvo_panel(this);
	LockIcon->Setup("Icon_SaveLock", 5, 93, 14, 16);
	LockIcon->Visible = false;
	LockIcon->OnMouseUp = [this] { LockIconClick(); };
	BlinkIntervalMs = StatusBlinkInterval();
	BlinkStart = Ingame().Now();
	SetSlideState(0);
	// SetShown writes to ElementPanel, so this has to come after that panel is made.
	SetShown(true);
	SetGuildPostFlag(false);
	// The first bar made is the registered one; a second leaves the entry alone, and the
	// destructor clears it only for the bar it names.
	if (IngameWindows().MainStatus == nullptr) IngameWindows().MainStatus = this;
}

TJarvo_MainStatus::~TJarvo_MainStatus()
{
	if (IngameWindows().MainStatus == this) IngameWindows().MainStatus = nullptr;
}

void TJarvo_MainStatus::SetShown(bool Value)
{
	Shown = Value;
	ElementPanel->Visible = Value;
}

// Starts the timing of a state; UpdateSlide does the moving. States of 4 and above are ignored and
// leave the running slide as it was.
void TJarvo_MainStatus::SetSlideState(std::uint8_t State)
{
	if (State >= 4) return;
	SlideState = State;
	// A SlideStart of 0 means that no slide runs, so a clock reading of 0 is raised to 1;
	// otherwise a slide begun at that tick would never move.
	const std::uint32_t now = std::max<std::uint32_t>(Ingame().Now(), 1);
	switch (State) {
	case 0:
		SlideStart = 0;
		break;
	case 1:
		// UpdateSlide returns early while Shown is false, so a slide-in has to show the bar before
		// it can advance.
		SetShown(true);
		SlideStart = now;
		break;
	default:
		SlideStart = now;
		break;
	}
}

// Repeated calls with the same mode do nothing, so a slide under way is not restarted. Entering
// battle only starts the slide-out here; the battle bar gets its state 1 later, when UpdateSlide
// finds the slide ended.
void TJarvo_MainStatus::SetFightMode(std::uint8_t Mode)
{
	if (Mode == FightMode) return;
	FightMode = Mode;
	TZello_FuncBtnForm *funcBar = HudWindows().FuncBtnForm;
	if (Mode == 0) {
		Ingame().SetBattleBarState(2);
		if (funcBar != nullptr) funcBar->Show();
	} else {
		SetSlideState(2);
		if (funcBar != nullptr) funcBar->Hide();
	}
}

void TJarvo_MainStatus::ReleaseBattleBar() { Ingame().SetBattleBarState(2); }

void TJarvo_MainStatus::BeginGuildInvitePick()
{
	Ingame().SetPendingAction(18);
	Ingame().SetCursorKind(2);
}

void TJarvo_MainStatus::UpdateSlide()
{
	if (!Shown || SlideStart == 0) return;
	// Unsigned subtraction keeps the elapsed time right even when the tick count wraps past its
	// maximum.
	const std::uint32_t elapsed = Ingame().Now() - SlideStart;
	const std::int32_t width = UiPicWidth(BackPic);
	if (SlideState == 1) {
		const SlideStep step = SlideInStep(elapsed, width, RestPos.X);
		if (step.ended) SlideStart = 0;
		SetShown(true);
		Offset.X = step.offset;
	} else if (SlideState == 2) {
		const SlideStep step = SlideOutStep(elapsed, width, RestPos.X);
		if (step.ended) {
			SlideStart = 0;
			SetShown(false);
			Ingame().SetBattleBarState(1);
			SetSlideState(3);
		}
		// Written after the end handling too, so the hidden bar rests at the full negative
		// distance and not at the last position a frame happened to catch.
		Offset.X = step.offset;
	}
}

void TJarvo_MainStatus::Draw()
{
	// The slide moves first, so that what is drawn afterwards uses this frame's offset.
	UpdateSlide();
	TJarvo_FixedForm::Draw();
	UpdateLockIcon();
}

void TJarvo_MainStatus::Paint(TJarvo_HInputDevice &Input)
{
	if (!Visible) return;
	try {
		IngameWorld &game = Ingame();
		// Neither bar on screen and nothing sliding in: back at rest at once.
		if (!Shown && !game.BattleBarVisible() && SlideState != 1 && Offset.X != UiPicWidth(BackPic) + RestPos.X) {
			Offset.X = RestPos.X;
			SetShown(true);
		}
		const std::uint32_t now = game.Now();
		// A blink starts once the random pause is over and lasts until the first frame at least 50
		// ms later. BlinkStart is reset at the start of the blink, so it times both the 50 ms and
		// the next pause.
		if (now - BlinkStart >= BlinkIntervalMs) {
			BlinkIntervalMs = StatusBlinkInterval();
			BlinkStart = now;
			Blinking = true;
		} else if (Blinking && now - BlinkStart >= 50) {
			Blinking = false;
		}
		// The callbacks are, in order, the inputs, the drawing before the portrait, the portrait,
		// and the drawing after it. Keep the order: the first drawing stores Pointer, which the
		// last one needs for its hover texts, and UpdateBarRects must fill the boxes before
		// DrawBarHint tests them.
		PaintReplayed(replay_, Input,
		    { [this](PaintInputs &in) { AddPaintInputs(in); },
		        [this, &Input] {
			        TJarvo_FixedForm::Paint(Input);
			        Pointer = Input.GetMousePos();
			        if (Shown) DrawStatus();
		        },
		        [this] {
			        if (Shown) DrawPortrait();
		        },
		        [this] {
			        if (Shown) DrawStatusAfterPortrait();
			        UpdateBarRects();
			        DrawBarHint();
		        } });
	} catch (...) {
		// a failing drawing ends this frame's pass; the next frame starts over
	}
}

void TJarvo_MainStatus::UpdateLockIcon()
{
	// The place follows the gold number drawn last.
	hud::StatusValues &values = hud::MainStatusValues();
	const IngameTradeLock lock = Ingame().TradeLock();
	const bool unlocked = lock.State != 0;
	// Set up again only when the lock state or the place has changed, or the first time, when
	// LockState alone could match by chance.
	if (!LockIconSetUp || unlocked != values.LockState || LockIcon->Left != values.LockIconPos.X
	    || LockIcon->Top != values.LockIconPos.Y) {
		// Visible is carried across Setup, so a new picture or place cannot change whether the
		// icon shows.
		const bool visible = LockIcon->Visible;
		LockIcon->Setup(unlocked ? "Icon_UnSavelock" : "Icon_Savelock", values.LockIconPos.X, values.LockIconPos.Y,
		    unlocked ? 18 : 16, 14);
		LockIcon->SetHint(unlocked ? "Security lock: unlocked" : "Security lock: locked");
		LockIcon->Visible = visible;
		values.LockState = unlocked;
		LockIconSetUp = true;
	}
	// Without a lock window the icon keeps its last visibility, which is hidden from the
	// constructor on.
	if (lock.WindowExists) LockIcon->Visible = lock.WindowEnabled && lock.PlayerEnabled;
}

void TJarvo_MainStatus::HealTeamWithBottles()
{
	IngameWorld &game = Ingame();
	// Battle state is read at the click, so a button still on screen when a battle begins gives
	// the notice instead of the heal.
	if (game.Player().BattleState != 0)
		game.ShowNotice("Can't use bottle in battle", 1200);
	else
		game.RunAction(MenuAction::TeamHealFromBottles);
}

void TJarvo_MainStatus::LockIconClick()
{
	IngameWorld &game = Ingame();
	if (game.TradeLock().State == 1)
		game.ShowNotice("Unlocked! But will be locked upon next login", 1500);
	else
		game.ToggleWindow("Drobi_SaveTradeUnLockForm");
}

// Entry 3 is the HP box and entry 4 the SP box; the others are emptied and match no pointer. With
// Left and Top 0 and the offset at 2, 10, Anchor gives 2, 15, so the HP box starts at 128, 40.
void TJarvo_MainStatus::UpdateBarRects()
{
	HintRects = {};
	const TPoint a = Anchor();
	const std::int32_t hp = hpFill_.Get(), sp = spFill_.Get();
	HintRects[3] = { a.X + 126, a.Y + 25, a.X + 126 + UiPicWidth(hp), a.Y + 25 + UiPicHeight(hp) };
	HintRects[4] = { a.X + 122, a.Y + 35, a.X + 122 + UiPicWidth(sp), a.Y + 35 + UiPicHeight(sp) };
}

void TJarvo_MainStatus::DrawBarHint()
{
	const TPoint pointer = Pointer;
	// BarHint and the loop below test the boxes in the same order, so the text and the box it
	// hangs under belong to the same bar.
	if (const std::string hint = BarHint(pointer); !hint.empty())
		for (int i = 1; i <= 4; ++i)
			if (StatusRectHolds(HintRects[static_cast<std::size_t>(i)], pointer)) {
				const TRect &r = HintRects[static_cast<std::size_t>(i)];
				DrawTextHintBox(r.Left, r.Bottom, hint, 0, kStatusHintFill, 0);
				break;
			}
}

// The first box holding the pointer decides; 350 of 500 HP reads "Hp:350/500".
std::string TJarvo_MainStatus::BarHint(TPoint pointer) const
{
	for (int i = 1; i <= 4; ++i) {
		if (!StatusRectHolds(HintRects[static_cast<std::size_t>(i)], pointer)) continue;
		if (i != 3 && i != 4) return {};
		// The player's values are read only for a hint shown: the pointer is mostly elsewhere.
		const IngamePlayer p = Ingame().Player();
		if (i == 3) return "Hp:" + std::to_string(p.Hp) + "/" + std::to_string(p.MaxHp);
		return "Sp:" + std::to_string(p.Sp) + "/" + std::to_string(p.MaxSp);
	}
	return {};
}

void TJarvo_MainStatus::DrawStatus()
{
	const IngamePlayer p = Ingame().Player();
	hud::StatusValues &values = hud::MainStatusValues();
	const TPoint a = Anchor();
	auto at = [&](std::int32_t x, std::int32_t y) { return TPoint { a.X + x, a.Y + y }; };
	// Drawn first, because the bars, the name and the numbers lie on top of it.
	UiDrawPic(BackPic, a.X - 2, a.Y - 10);
	// A bound of -1 keeps the element panel's own.
	if (elementPicOf_ != p.Element) {
		elementPic_ = "Icon_Element_" + std::to_string(p.Element) + "_1";
		elementPicOf_ = p.Element;
	}
	// These repeat how Setup reads -1. With Offset.X at 0 the argument is -1 and the panel keeps
	// its Left; comparing with -1 itself would never match, and Setup would run on every drawing.
	const std::int32_t elementX = Offset.X - 1 == -1 ? ElementPanel->Left : Offset.X - 1;
	const std::int32_t elementY = Offset.Y == -1 ? ElementPanel->Top : Offset.Y;
	if (!ElementPanel->PlacedAs(elementPic_, elementX, elementY, ElementPanel->Width, ElementPanel->Height)
	    || ElementPanel->CursorKind != 0 || ElementPanel->HoverHighlight || ElementPanel->Hint != ElementName(p.Element))
		ElementPanel->Setup(p.Element, Offset.X - 1, Offset.Y, -1, -1, "", 0, false);
	ElementPanel->Visible = Shown;
	// Child widgets are placed by Offset plus 5 without Left and Top, while direct drawing goes
	// through Anchor, which adds them. The PlacedAs test spares a Setup when nothing moved.
	if (!BottleButton->PlacedAs("Btn_AutoMagicBottle", Offset.X + 88, Offset.Y + 5 + 74, 21, 21, true, 0, 0, 21, 21))
		BottleButton->Setup("Btn_AutoMagicBottle", Offset.X + 88, Offset.Y + 5 + 74, 21, 21, true, 0, 0, 21, 21);
	// The bar calls take the maximum first; the number pairs in DrawStatusAfterPortrait take the
	// current value first.
	values.DrawBar(p.MaxHp, p.Hp, at(116, 25));
	values.DrawSpBar(p.MaxSp, p.Sp, at(112, 35));
	UiTextBox(a.X + 116, a.Y - 7, 1, 0xFFFFFF, 0, 100, 16, p.Name);
	const auto [careerPic, careerHint] = CareerIcon(p.Career);
	// The hint is compared as well as the place, since Setup does not receive it and SetHint has
	// to follow.
	if (!CareerPanel->PlacedAs(careerPic, Offset.X + 176, Offset.Y + 5 + 63, 30, 30)
	    || CareerPanel->Hint != careerHint) {
		CareerPanel->Setup(careerPic, Offset.X + 176, Offset.Y + 5 + 63, 30, 30);
		CareerPanel->SetHint(careerHint);
	}
	CareerPanel->Visible = !careerPic.empty();
}

// The portrait copies the player's figure, which animates: it is drawn every frame.
void TJarvo_MainStatus::DrawPortrait()
{
	const TPoint a = Anchor();
	Ingame().DrawPortrait({ a.X + 53, a.Y + 55 }, Blinking);
}

// Draws what lies over the portrait or answers the pointer. The number rows are 13 pixels apart:
// gold at 104, HP 117, SP 130, power 143 and experience 156.
void TJarvo_MainStatus::DrawStatusAfterPortrait()
{
	const IngamePlayer p = Ingame().Player();
	hud::StatusValues &values = hud::MainStatusValues();
	const TPoint a = Anchor();
	auto at = [&](std::int32_t x, std::int32_t y) { return TPoint { a.X + x, a.Y + y }; };
	values.DrawLevelAt(p.Level, at(105, 62), true);
	values.DrawRankIcon(p.MilitaryRank, at(93, -10), p.Exploit, 0, 0, Pointer);
	values.DrawValuePairAt(p.Hp, p.MaxHp, at(5, 117), true);
	values.DrawSpPairAt(p.Sp, p.MaxSp, at(5, 130), true);
	values.DrawPowerPair(p.Power, at(5, 143), true);
	values.DrawExpPair(p.Level, p.Exp, p.ExpFlag, at(5, 156), true, Pointer);
	values.DrawNumberBox(p.Gold, at(5, 104), true);
	values.DrawPowerGauge(200, p.Power, at(-1, 20), p.Element, Pointer);
}

// Lists what the replayed drawing depends on. A value newly drawn in DrawStatus or
// DrawStatusAfterPortrait has to be added here too, or the bar may go on showing the old one.
// Refuse is for frames that must be drawn afresh.
void TJarvo_MainStatus::AddPaintInputs(PaintInputs &in) const
{
	// A slide moves it every frame.
	if (SlideStart != 0) return in.Refuse();
	in.Element(*this, &replay_, sizeof replay_);
	in.Text(elementPic_);
	in.Widgets(*this);
	// The player's values are fetched only when the inputs so far still allow a replay.
	if (!in.Going()) return;
	IngameWorld &game = Ingame();
	const IngamePlayer p = game.Player();
	// A glowing gauge animates.
	if (hud::PowerGaugeLayers(p.Power, p.Element).glow) return in.Refuse();
	in.Text(p.Name);
	in.Value(p.Hp);
	in.Value(p.MaxHp);
	in.Value(p.Sp);
	in.Value(p.MaxSp);
	in.Value(p.Level);
	in.Value(p.ExpFlag);
	in.Value(p.Exp);
	in.Value(p.Element);
	in.Value(p.Career);
	in.Value(p.MilitaryRank);
	in.Value(p.Exploit);
	in.Value(p.Gold);
	in.Value(p.Power);
	in.Value(game.BattleBarVisible());
	const IngameTradeLock lock = game.TradeLock();
	in.Value(lock.State);
	in.Value(lock.PlayerEnabled);
	in.Value(lock.WindowExists);
	in.Value(lock.WindowEnabled);
	// These live outside this object and can change without any of its own fields changing, so
	// they are listed on their own.
	const hud::StatusValues &values = hud::MainStatusValues();
	in.Value(values.LockIconPos);
	in.Value(values.LockState);
	in.Value(values.Rules);
	in.Value(values.GlowsStarted);
}

} // namespace orvel
