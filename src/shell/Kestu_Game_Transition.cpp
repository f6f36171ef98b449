// The screen transitions, the zoom rectangle, the click and battle arrows, the mouse mode
// and the switch between the two screen sizes.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "actors/Kestu_HumManage.h"
#include "battle/TFightField.h"
#include "gfx/Blit16.h"
#include "gfx/DrawFont.h"
#include "gfx/FrameJournal.h"
#include "gfx/Kilpa_texmgr.h"
#include "hud/HudShell.h"
#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/Platform.h"
#include "rules/InterfaceHooks.h"
#include "shell/CharacterStart.h"
#include "shell/FrameEffects.h"
#include "shell/Kestu_Game.h"
#include "shell/ShellHelpers.h"
#include "shell/ShellRules.h"
#include "shell/WindowDirectory.h"
#include "shell/WorldLinks.h"
#include "shell/WorldScene.h"
#include "ui/Jarvo_UI_Base.h"
#include "world/CellGrid.h"

namespace orvel {

// Runs the full-screen transitions one step per call, keeps the zoom rectangle, plays the click
// and battle arrows and refits the view to another screen size. SetTransition chooses a kind and
// its first step; Transition then paints the back buffer and moves the step until it reaches its
// end, when the waiting callback runs once. The squeezing and tile effects draw from a copy of the
// frame in StillBuffer or GridBuffer, taken on their first step. Both arrows share ClickArrow,
// which holds map pixels for a click and a cell in battle.
std::uint8_t MouseMode = 0;
ClickArrowState ClickArrow;
std::uint8_t BattleArrowActive = 0;

// A full turn is 256 units, so 64 is a quarter turn and gives 1.
double Sin256(std::int32_t I) { return std::sin(2.0 * std::numbers::pi * static_cast<double>(I) / 256.0); }

namespace {

constexpr int kTransGridCols = 20;
constexpr int kTransGridRows = 15;
constexpr int kTransTile = 40;
constexpr std::size_t kTransTilePixels = kTransTile * kTransTile;
constexpr std::uint32_t kArrowFrameMs = 120;
constexpr std::int32_t kBattleArrowMarker = 1; // the "move" cell marker
constexpr std::int32_t kZoomMaxWheelStep = 9;
constexpr std::int32_t kZoomMaxStep = 99;

bool TransInGame() { return FCtrl != nullptr && FCtrl->InGame != 0; }

// Runs a callback once; whatever it raises is dropped. The callback is taken out first,
// so one that starts a new transition does not run itself again.
void TransRunCallback(std::function<void()> &callback)
{
	std::function<void()> run = std::move(callback);
	callback = nullptr;
	if (!run) return;
	try {
		run();
	} catch (...) {
		// a failing callback is ignored
	}
}

std::minstd_rand &TransRandom()
{
	static std::minstd_rand random(1);
	return random;
}

// Rounds half to even, as the screen size switch scales positions.
std::int32_t TransScaled(std::int32_t value, std::int32_t to, std::int32_t from)
{
	return static_cast<std::int32_t>(std::nearbyint(static_cast<double>(value) * to / from));
}

} // namespace

void TForm1::SetTransition(std::uint8_t Kind)
{
	// A transition cut short still gets its callback, before its state is overwritten. A callback
	// meant for the new transition must be set after this call, or it runs here at once.
	TransRunCallback(TransCallback);
	TransKind = Kind;
	TransCovered = 0;
	TransStep = 1;
	TransDone = 0;
	TransStart = platform::TickCount();
	switch (Kind) {
	// These kinds count down to 1, from 15 for the fades and from 20 for the others; the remaining
	// kinds count up from 1.
	case 2:
	case 16:
		TransStep = 15;
		break;
	case 4:
	case 6:
	case 8:
	case 10:
	case 12:
	case 14:
		TransStep = 20;
		break;
	default:
		break;
	}
}

void TForm1::CopyBufToStillBuf(bool)
{
	JournalBypass(StillBuffer.data(), BackBuffer.data()); // reads the picture drawn so far
	std::copy(BackBuffer.begin(), BackBuffer.end(), StillBuffer.begin());
}

// Stores the tiles column by column, each as 1,600 pixels in a row: column 2, row 3 is tile 2 * 15
// + 3 = 33 and starts at pixel 52,800. The tile helper in Transition uses the same sum, so the two
// must change together.
void TForm1::CopyBufToGridBuf()
{
	GridBuffer.assign(kTransGridCols * kTransGridRows * kTransTilePixels, 0);
	const std::int32_t pitch = ScreenWidth * 2;
	for (int c = 0; c < kTransGridCols; ++c)
		for (int r = 0; r < kTransGridRows; ++r)
			CopyBlt16(kTransTile, kTransTile,
			    &GridBuffer[static_cast<std::size_t>(c * kTransGridRows + r) * kTransTilePixels], BackBuffer.data(),
			    kTransTile * 2, pitch, 0, 0,
			    { c * kTransTile, r * kTransTile, (c + 1) * kTransTile, (r + 1) * kTransTile }, ScreenHeight);
}

void TForm1::freeGridBuf() { GridBuffer = {}; }

// Ends kind 16 and leaves other kinds running; Transition also comes here after its last step. The
// state is cleared before the callback so that a transition started by it is kept.
void TForm1::ClearRemainFieldTrans()
{
	if (TransKind != 16) return;
	TransCovered = 0;
	TransKind = 0;
	TransStep = 0;
	TransRunCallback(TransCallback);
}

void TForm1::Transition()
{
	// It reads and writes the buffer itself.
	JournalBypass(BackBuffer.data());
	const std::int32_t w = ScreenWidth;
	const std::int32_t h = ScreenHeight;
	const std::int32_t pitch = w * 2;
	const std::int32_t s = TransStep;
	const bool draw = TransInGame();
	// The kind and step are cleared first, because the callback may call SetTransition and its new
	// state must not be wiped.
	auto end = [this](std::uint8_t covered) {
		TransKind = 0;
		TransStep = 0;
		TransCovered = covered;
		TransRunCallback(TransCallback);
	};
	auto clearBack = [&] { ZeroPixels16(BackBuffer.data(), std::min(BackBuffer.size(), static_cast<std::size_t>(w) * h)); };
	auto blendBlack = [&](std::int32_t alpha) {
		FillRectAlpha16(
		    w, h, BackBuffer.data(), pitch, 0, 0, w, h, MakeARGB(static_cast<std::uint8_t>(alpha), 0, 0, 0), false);
	};
	auto tile = [&](int c, int r) {
		return &GridBuffer[static_cast<std::size_t>(c * kTransGridRows + r) * kTransTilePixels];
	};
	auto drawTile = [&](int c, int r, const TRect &part, std::int32_t x, std::int32_t y) {
		if (!GridBuffer.empty())
			CopyBlt16(w, h, BackBuffer.data(), tile(c, r), pitch, kTransTile * 2, x, y, part, kTransTile);
	};
	const TRect wholeTile { 0, 0, kTransTile, kTransTile };

	switch (TransKind) {
	// Darkens from alpha 12 at step 1 to 180 at step 15. Here the callback runs before the reset,
	// so a transition it starts is not kept, and the still picture is taken after it.
	case 1:
		if (s > 15) return;
		if (draw) blendBlack(12 * s);
		if (s == 15) {
			TransRunCallback(TransCallback);
			CopyBufToStillBuf();
			TransCovered = 1;
			TransKind = 0;
			TransStep = 0;
			return;
		}
		++TransStep;
		return;
	case 2:
		if (s > 15) return;
		if (draw && s > 0) blendBlack(12 * s);
		if (s <= 1) {
			end(0);
			return;
		}
		--TransStep;
		return;
	case 3:
	case 4:
	case 5:
	case 6: {
		const bool up = TransKind == 3 || TransKind == 5;
		if ((up && s == 1) || (!up && s == 20)) {
			CopyBufToStillBuf();
			clearBack();
			TransCovered = 1;
		}
		if (draw) {
			// The sine makes the movement start slowly. At step 10 the angle is 32 and f about
			// 7.07, so kinds 3 and 4 move the top edge down 106 lines; at step 20 f is 20 and they
			// move it 300.
			const double f = Sin256(64 * s / 20) * s;
			TRect dest;
			if (TransKind <= 4) {
				const std::int32_t t = static_cast<std::int32_t>(f * 15);
				dest = { 0, t, w, h - t + 1 };
			} else {
				dest = { static_cast<std::int32_t>(f * 20), 0, w - static_cast<std::int32_t>(f * 20 + 1), h };
			}
			// The rectangle can turn inside out: on a screen 800 pixels wide, kinds 5 and 6 get
			// Left 400 and Right 399 at step 20, and there is nothing to draw.
			if (dest.Right > dest.Left && dest.Bottom > dest.Top)
				ScaleCopy16(BackBuffer.data(), StillBuffer.data(), pitch, pitch, dest, { 0, 0, w, h }, h, h);
		}
		if ((up && s >= 20) || (!up && s <= 1)) {
			end(0);
			return;
		}
		TransStep = static_cast<std::uint8_t>(up ? s + 1 : s - 1);
		return;
	}
	case 7:
	case 8:
	case 9:
	case 10:
	case 11:
	case 12:
	case 13:
	case 14: {
		const bool up = TransKind % 2 == 1;
		if ((up && s == 1) || (!up && s == 20)) {
			CopyBufToGridBuf();
			// Speeds run from 30 to 60 pixels a step in the top row and 2 less for each row down,
			// so the bottom row gets 2 to 32 and no tile stands still.
			if (TransKind >= 13)
				for (int c = 0; c < kTransGridCols; ++c)
					for (int r = 0; r < kTransGridRows; ++r)
						FallSpeeds[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)]
						    = static_cast<std::int32_t>(TransRandom()() % 4) * 10 + 30 - 2 * r;
			clearBack();
			TransCovered = 1;
		}
		if (draw) {
			for (int c = 0; c < kTransGridCols; ++c)
				for (int r = 0; r < kTransGridRows; ++r) {
					const std::int32_t x = c * kTransTile;
					const std::int32_t y = r * kTransTile;
					switch (TransKind) {
					case 7:
					case 8:
						// The cut-out loses a pixel on each side per step and closes on the tile's
						// middle: 39 pixels wide at step 1, a single pixel at step 20.
						drawTile(c, r, { s, s, 41 - s, 41 - s }, x + s, y + s);
						break;
					case 9:
					case 10: {
						const std::int32_t d = static_cast<std::int32_t>(Sin256(64 * s / 20) * s * 40);
						drawTile(c, r, wholeTile, r % 2 == 0 ? x + d : x - d, y);
						break;
					}
					case 11:
					case 12: {
						const std::int32_t d = static_cast<std::int32_t>(Sin256(64 * s / 20) * s * 30);
						drawTile(c, r, wholeTile, x, c % 2 == 0 ? y + d : y - d);
						break;
					}
					default:
						drawTile(c, r, wholeTile, x,
						    y + FallSpeeds[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] * (s - 1));
						break;
					}
				}
		}
		if ((up && s >= 20) || (!up && s <= 1)) {
			freeGridBuf();
			end(0);
			return;
		}
		TransStep = static_cast<std::uint8_t>(up ? s + 1 : s - 1);
		return;
	}
	case 16:
		// The frame is held from step 15 on and shown again on each step, under black that deepens
		// from alpha 0 to 70 at step 1.
		if (s == 15) CopyBufToStillBuf();
		TransCovered = 1;
		if (draw) {
			std::copy_n(StillBuffer.begin(), static_cast<std::size_t>(w) * h, BackBuffer.begin());
			blendBlack(5 * (15 - s));
		}
		if (s <= 1) {
			ClearRemainFieldTrans();
			return;
		}
		--TransStep;
		return;
	case 17: {
		if (s > 15) return;
		ShowMainInterface(2, false);
		// Each step takes 40 by 30 pixels off the rectangle, so a full 800 by 600 one is 200 by
		// 150 after the fifteenth step.
		if (ZoomStep < kZoomMaxStep) {
			++ZoomStep;
			ZoomRect = { ZoomRect.Left + 20, ZoomRect.Top + 15, ZoomRect.Right - 20, ZoomRect.Bottom - 15 };
		}
		if (s < 15) {
			++TransStep;
			return;
		}
		TransRunCallback(TransCallback);
		if (draw) blendBlack(255);
		ZoomStep = 0;
		ZoomRect = { 0, 0, w, h };
		TransCovered = 1;
		TransKind = 0;
		TransStep = 0;
		const bool sky = LocalPlayerOnSkyMap() || LocalPlayer().MapNo == 11099;
		// This has to follow the reset above, which would otherwise wipe the fade it starts.
		// Clearing HoldFlag keeps the fade from starting again until the flag is set anew.
		if (sky && FCtrl != nullptr && FCtrl->HoldFlag == 1) {
			FCtrl->HoldFlag = 0;
			SetTransition(2);
		}
		ShowMainInterface(1, false);
		return;
	}
	default:
		return; // 0 and 15 do nothing
	}
}

void TForm1::ShrinkZoomRect()
{
	if (ZoomStep >= kZoomMaxWheelStep) return;
	++ZoomStep;
	ZoomRect = { ZoomRect.Left + 20, ZoomRect.Top + 15, ZoomRect.Right - 20, ZoomRect.Bottom - 15 };
}

void TForm1::GrowZoomRect()
{
	if (ZoomStep <= 0) return;
	--ZoomStep;
	ZoomRect = { ZoomRect.Left - 20, ZoomRect.Top - 15, ZoomRect.Right + 20, ZoomRect.Bottom + 15 };
	auto shift = [this](std::int32_t dx, std::int32_t dy) {
		ZoomRect = { ZoomRect.Left + dx, ZoomRect.Top + dy, ZoomRect.Right + dx, ZoomRect.Bottom + dy };
	};
	// A rectangle near an edge can grow over it; moving it back keeps its size. A Left of 10
	// becomes -10 and is shifted by 10 to 0.
	if (ZoomRect.Left < 0) shift(-ZoomRect.Left, 0);
	if (ZoomRect.Right > ScreenWidth) shift(ScreenWidth - ZoomRect.Right, 0);
	if (ZoomRect.Top < 0) shift(0, -ZoomRect.Top);
	if (ZoomRect.Bottom > ScreenHeight) shift(0, ScreenHeight - ZoomRect.Bottom);
}

void TForm1::DrawBitsKeyed(
    const std::uint16_t *SrcBits, std::int32_t SrcPitchBytes, std::int32_t X, std::int32_t Y, const TRect &SrcRect)
{
	KeyBlt16(ScreenWidth, ScreenHeight, BackBuffer.data(), SrcBits, ScreenWidth * 2, SrcPitchBytes, X, Y, SrcRect);
}

void TForm1::StartClickArrow(std::int32_t MapX, std::int32_t MapY)
{
	ClickArrow.Active = 1;
	ClickArrow.Frame = 1;
	ClickArrow.X = MapX;
	ClickArrow.Y = MapY;
}

void TForm1::MouseArrowPlay()
{
	if (ClickArrow.Active == 0 || !PicCache) return;
	const std::uint32_t now = platform::TickCount();
	if (platform::TicksSince(now, ClickArrow.Time) > kArrowFrameMs) {
		// The arrow plays once: when the fourth frame's time is over it switches itself off and
		// draws nothing.
		if (ClickArrow.Frame >= 4) {
			ClickArrow.Frame = 1;
			ClickArrow.Active = 0;
			return;
		}
		++ClickArrow.Frame;
		ClickArrow.Pic = PicCache->GetPicIndex("Arrow" + std::to_string(ClickArrow.Frame));
		ClickArrow.Time = now;
	}
	const std::int32_t x = ClickArrow.X - MapView().X - 32;
	const std::int32_t y = ClickArrow.Y - MapView().Y - 32;
	PicCache->DrawPicRectToBuffer(ClickArrow.Pic, x, y, { 0, 0, 64, 64 }, nullptr);
}

// Unlike the click arrow, this one repeats its four frames for as long as BattleArrowActive stays
// set; fight state 4 clears it. DrawMovePath is called even when the arrow is off and is given
// that flag.
void TForm1::BattleArrowPlay()
{
	if (LocalFightState() == 4) BattleArrowActive = 0;
	if (FightField != nullptr) {
		// The planned move's path from the commanding fighter to the arrow's cell.
		if (BattleArrowActive != 0) FightField->PreviewMovePath(FightField->ActingSlot, ClickArrow.X, ClickArrow.Y);
		// The command bar never holds the path back: its state that would is named nowhere
		// (searched the battle windows' services and the command bar's own state).
		FightField->DrawMovePath(BattleArrowActive, ClickArrow.X, ClickArrow.Y, true);
	}
	if (BattleArrowActive == 0 || !PicCache) return;
	const ScreenPoint at = CellToScreen(ClickArrow.X, ClickArrow.Y);
	const std::int32_t lift = FightField != nullptr ? FightField->GetCellLift(ClickArrow.X, ClickArrow.Y) : 0;
	// The move marker under the arrow on the cell the commanding fighter goes to.
	if (FightField != nullptr) FightField->Chips.DrawChip(at.X, at.Y + lift, kBattleArrowMarker);
	const std::uint32_t now = platform::TickCount();
	if (platform::TicksSince(now, ClickArrow.Time) > kArrowFrameMs) {
		ClickArrow.Frame = ClickArrow.Frame >= 4 ? 1 : static_cast<std::uint8_t>(ClickArrow.Frame + 1);
		ClickArrow.Pic = PicCache->GetPicIndex("Arrow" + std::to_string(ClickArrow.Frame));
		ClickArrow.Time = now;
	}
	// DrawChip above gets the unscrolled position, while this picture goes straight to the buffer
	// and needs the battle scroll subtracted here.
	const std::int32_t scrollX = FightField != nullptr ? FightField->ScrollX : 0;
	const std::int32_t scrollY = FightField != nullptr ? FightField->ScrollY : 0;
	PicCache->DrawPicRectToBuffer(
	    ClickArrow.Pic, at.X - scrollX + 19, at.Y - scrollY - 8 + lift, { 0, 0, 64, 64 }, nullptr);
}

void TForm1::SetupMouse(std::uint8_t Kind)
{
	// Kind is used directly as an index, so it must lie within CursorTable. KeyboardWalk moves the
	// player only while the mode is 0.
	MouseMode = Kind;
	SystemCursor = CursorTable[Kind];
}

void TForm1::ChangeScreenSize(std::int32_t Mode)
{
	const bool large = Mode == 1;
	const platform::Size newSize = large ? platform::kScreenLarge : platform::kScreenNormal;
	// The old size is taken to be the other one, not read from the display, so calling this for
	// the size already in use would scale the windows a second time.
	const platform::Size oldSize = large ? platform::kScreenNormal : platform::kScreenLarge;
	platform_.GetDisplay().SetScreenSize(newSize);
	TilesAcross = large ? 17 : 13;
	TilesDown = large ? 13 : 10;
	ScreenWidth = static_cast<std::uint16_t>(newSize.width);
	ScreenHeight = static_cast<std::uint16_t>(newSize.height);
	ScreenHalfWidth = ScreenWidth / 2;
	ScreenHalfHeight = ScreenHeight / 2;
	if (Font) Font->SetTarget(ScreenWidth, ScreenHeight, BackBuffer.data());
	CenterMapOnPlayer();
	LocalPlayer().PlaceAt(LocalPlayer().MapX, LocalPlayer().MapY);
	HudArrangeFuncButtons(false);
	HudArrangeMainButtons(false);
	if (TJarvo_GrBasic *bar = Windows().Find("Jarvo_InputBar"))
		bar->Setup("main_input_1", 0, newSize.height - 21, 471, 26);
	if (TJarvo_GrBasic *chat = Windows().Find("TalkMsgForm")) chat->Top = newSize.height - 50;
	for (const char *global : { "Jarvo_MapFrame1", "Jarvo_MapFrame2" }) {
		TJarvo_GrBasic *frame = Windows().Find(global);
		if (frame == nullptr) continue;
		// A frame short of the right edge is scaled with the screen; one within 3 pixels of it is
		// pinned there again and keeps its Top.
		if (frame->Left + frame->Width + 3 < oldSize.width) {
			frame->Left = TransScaled(frame->Left, newSize.width, oldSize.width);
			frame->Top = TransScaled(frame->Top, newSize.height, oldSize.height);
		} else {
			frame->Left = newSize.width - frame->Width - 3;
		}
	}
	if (TJarvo_GrBasic *hotKeys = Windows().Find("Jarvo_HotKeyForm")) {
		hotKeys->Left = hotKeys->Left + hotKeys->Width < oldSize.width
		    ? TransScaled(hotKeys->Left, newSize.width, oldSize.width)
		    : newSize.width - hotKeys->Width;
		// A form low on the screen is first put 50 pixels above the bottom, and the last check
		// below then lifts it by its height, so the two limits must stay after this.
		hotKeys->Top = hotKeys->Top + hotKeys->Height + 50 < oldSize.height
		    ? TransScaled(hotKeys->Top, newSize.height, oldSize.height)
		    : newSize.height - 50;
		if (hotKeys->Left + hotKeys->Width > newSize.width) hotKeys->Left = newSize.width - hotKeys->Width;
		if (hotKeys->Top + hotKeys->Height > newSize.height - 50) hotKeys->Top = newSize.height - 50 - hotKeys->Height;
	}
}

} // namespace orvel
