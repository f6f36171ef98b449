// Small tool windows of the main interface.
#include "hud/ToolWindows.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/MethodBtnFile.h"
#include "gfx/FrameJournal.h"
#include "gfx/GfxTypes.h"
#include "hud/IngameWindows.h"
#include "hud/IngameWorld.h"
#include "platform/Files.h"
#include "ui/Jarvo_UI_Notice.h"

namespace orvel {

namespace {

// Kind and sub-code pairs for Send: StoreClick sends 23 with 15, MercClick 28 with 11.
constexpr std::uint8_t kToolItemKind = 23;
constexpr std::uint8_t kToolItemUseSub = 15;
constexpr std::uint8_t kToolPartnerKind = 28;
constexpr std::uint8_t kToolMercSub = 11;
constexpr const char *kToolClickSound = "sound\\wav0151.wav";

// The button is created under its parent and never deleted here, so a caller may drop the returned
// pointer, as THelpForm does. The handler runs on mouse up, not on mouse down.
TJarvo_FixedButton *ToolButton(TJarvo_GrBasic *parent, std::string_view pic, std::int32_t x, std::int32_t y,
    std::int32_t w, std::int32_t h, TNotifyEvent click)
{
	auto *button = new TJarvo_FixedButton(parent);
	button->Setup(pic, x, y, w, h);
	button->OnMouseUp = std::move(click);
	return button;
}

// The first window to enter keeps the slot; a second instance leaves it as it is.
template <class T> void ToolEnter(T *&slot, T *self)
{
	if (slot == nullptr) slot = self;
}
// The slot is cleared only by the window that holds it, so destroying a second instance does not
// unregister the first.
template <class T> void ToolLeave(T *&slot, const T *self)
{
	if (slot == self) slot = nullptr;
}

} // namespace

// ---- Battle method.

std::string MethodFileName(std::int32_t characterId)
{
	// The cast wraps a negative id instead of keeping its sign: -1 becomes 4294967295 in the name.
	return MethodBtnFileName(static_cast<std::uint32_t>(characterId));
}

std::string MethodFileBytes(
    std::uint8_t layout, const std::array<std::pair<std::int32_t, std::int32_t>, 14> &positions, bool option)
{
	MethodBtnLayout file;
	file.Mode = layout;
	for (std::size_t i = 0; i < positions.size(); ++i)
		file.Points[i] = { positions[i].first, positions[i].second };
	file.Option = option ? 1 : 0;
	return EncodeMethodBtn(file);
}

TRuvo_MethodBtn::TRuvo_MethodBtn(TJarvo_GrBasic *AParent)
    : TJarvo_FixedForm(AParent)
{
	ClassText = "TRuvo_MethodBtn";
	Setup("Form_SelectMethodBtn_1", (ScreenWidth - 254) / 2, (ScreenHeight - 345) / 2, 254, 345);
	PixelHitTest = false;
	Visible = false;
	CloseSmallButton = ToolButton(this, "Btn_Close_S_1", 231, 23, 17, 17, [this] { Hide(); });
	CloseButton = ToolButton(this, "Btn_Close_2", 136, 317, 67, 25, [this] { Hide(); });
	OkButton = ToolButton(this, "Btn_OK_2", 55, 317, 67, 25, [this] { Apply(); });
	// The tag is also the index, so ChoiceButtons[0] stays null and must not be used.
	ChoiceButtons[1] = ToolButton(this, "btn_Check_1", 27, 53, 16, 16, [this] { ChoiceClick(1); });
	ChoiceButtons[2] = ToolButton(this, "btn_UnCheck_1", 27, 162, 16, 16, [this] { ChoiceClick(2); });
	// The click only flips the flag; Draw sets the matching picture.
	OptionButton = ToolButton(this, "btn_UnCheck_1", 27, 281, 16, 16, [this] { Option = !Option; });
	ToolEnter(IngameWindows().MethodBtn, this);
}

TRuvo_MethodBtn::~TRuvo_MethodBtn() { ToolLeave(IngameWindows().MethodBtn, this); }

void TRuvo_MethodBtn::Show()
{
	TJarvo_FixedForm::Show();
	// Both settings are reloaded at each show, so changes closed without OK are dropped. A bar
	// layout other than 1 appears as the second choice.
	Choice = Ingame().BattleBarLayout() == 1;
	Option = SavedOption;
	RefreshPictures();
}

void TRuvo_MethodBtn::Draw()
{
	TJarvo_FixedForm::Draw();
	OptionButton->Setup(Option ? "btn_Check_1" : "btn_UnCheck_1", 27, 281, 16, 16);
}

void TRuvo_MethodBtn::Toggle()
{
	if (Visible)
		Hide();
	else
		Show();
}

void TRuvo_MethodBtn::ChoiceClick(std::int32_t Tag)
{
	// A tag other than 1 selects the second choice. Nothing reaches the battle bar until Apply.
	Choice = Tag == 1;
	RefreshPictures();
}

void TRuvo_MethodBtn::RefreshPictures()
{
	ChoiceButtons[1]->Setup(Choice ? "btn_Check_1" : "btn_UnCheck_1", 27, 53, 16, 16);
	ChoiceButtons[2]->Setup(Choice ? "btn_UnCheck_1" : "btn_Check_1", 27, 162, 16, 16);
}

// The file gets the new layout number with the bar positions as they stand before BuildBattleBar
// runs, because the bytes are made first. The failure handler captures nothing, so it does not
// need this form to be alive.
void TRuvo_MethodBtn::Apply()
{
	IngameWorld &game = Ingame();
	const std::uint8_t layout = Choice ? 1 : 2;
	// The layout applies even when its save fails.
	platform::SaveGameFileLater(MethodFileName(game.Player().Id), MethodFileBytes(layout, game.BattleBarPositions(), Option),
	    [] { Ingame().ShowNotice(kSaveFailedText, kSaveFailedMs); });
	game.BuildBattleBar(layout);
	// Kept whatever the save's outcome, so the next Show starts from the option just applied.
	SavedOption = Option;
	Hide();
}

// ---- Module launcher.

TNiska_Menu::TNiska_Menu(TJarvo_GrBasic *AParent)
    : TJarvo_Form(AParent)
{
	ClassText = "TNiska_Menu";
	Setup("form_module_1", 230, 260, 260, 350, true, 0, 0, 223, 223);
	SetBorder(75, 90, 80, 53);
	Visible = false;
	// Width is read here, so the Setup call above has to come first.
	CloseButton = ToolButton(this, "Btn_Close_s_1", Width - 22, 5, 17, 17, [this] { Hide(); });
	// Builds one launcher key; the three share a row and size and differ in x, caption, hint and
	// handler.
	auto module = [this](std::int32_t x, const char *caption, const char *hint, TNotifyEvent click) {
		TJarvo_FixedButton *b = ToolButton(this, "btn_module_1", x, 30, 56, 20, std::move(click));
		b->TextStyle = 0;
		b->SetFontColor(0);
		b->SetCaption(caption);
		b->SetHint(hint);
		return b;
	};
	ScaleButton = module(80, "Scale ", "Bottle Converter", [this] { ScaleClick(); });
	StoreButton = module(10, "Store", "Guild store", [this] { StoreClick(); });
	MercButton = module(150, "Merc", "Summoned", [this] { MercClick(); });
	ToolEnter(IngameWindows().ModuleMenu, this);
}

TNiska_Menu::~TNiska_Menu() { ToolLeave(IngameWindows().ModuleMenu, this); }

void TNiska_Menu::Toggle()
{
	if (Visible)
		Hide();
	else
		Show();
}

void TNiska_Menu::ScaleClick() { Ingame().ToggleWindow("BalanceForm"); }

void TNiska_Menu::StoreClick()
{
	// Send takes only the kind and sub-code, so the item parameters have to be set before it.
	Ingame().SetItemUseParams(2, 1, 5, 0);
	Ingame().Send(kToolItemKind, kToolItemUseSub);
}

void TNiska_Menu::MercClick()
{
	// The builder has no body for this sub-code, so the request goes nowhere.
	if (Ingame().Player().BattleState != 0) Ingame().Send(kToolPartnerKind, kToolMercSub);
}

// ---- Share question and help.

TShareWinMsgForm::TShareWinMsgForm(TJarvo_GrBasic *AParent)
    : TJarvo_TalkMsgFormPlus(AParent)
{
	ClassText = "TShareWinMsgForm";
	HideUIOnShow = false;
	// A virtual call made in the base constructor cannot reach this class's override, so the help
	// picture is put on here, where it can.
	CloseButton->Setup(ClosePictureName(), (Width - 70) / 2, Height - 44, 67, 25);
	// This handler makes the box's Close button report a help press instead of hiding the box.
	CloseButton->OnMouseUp = [this] { HelpClick(); };
	ToolEnter(IngameWindows().ShareWinMsgForm, this);
}

TShareWinMsgForm::~TShareWinMsgForm() { ToolLeave(IngameWindows().ShareWinMsgForm, this); }

void TShareWinMsgForm::HelpClick()
{
	// With no OnClose handler set, the press does nothing.
	if (OnClose) FireCopy(OnClose);
}

THelpForm::THelpForm(TJarvo_GrBasic *AParent)
    : TJarvo_Form(AParent)
{
	ClassText = "THelpForm";
	Setup("Form_ShareInfo", (ScreenWidth - 303) / 2, (ScreenHeight - 217) / 2, 303, 217);
	PixelHitTest = false;
	Visible = false;
	ToolButton(this, "Btn_Close_S_1", 281, 23, 17, 17, [this] { Hide(); });
	ToolButton(this, "Btn_Close_1", 112, 188, 88, 25, [this] { Hide(); });
	ToolEnter(IngameWindows().HelpForm, this);
}

THelpForm::~THelpForm() { ToolLeave(IngameWindows().HelpForm, this); }

// ---- Moral window.

std::vector<PolygonSpan> PolygonSpans(const std::vector<TPoint> &corners)
{
	// Works row by row from the smallest to the largest Y and keeps only the leftmost and
	// rightmost reach of the edges. A row therefore has one span, and a concave outline is filled
	// across its notches.
	std::vector<PolygonSpan> spans;
	// corners[0] is read next, so an empty list has to leave here.
	if (corners.empty()) return spans;
	std::int32_t top = corners[0].Y, bottom = corners[0].Y;
	for (const TPoint &p : corners) {
		top = std::min(top, p.Y);
		bottom = std::max(bottom, p.Y);
	}
	const std::size_t n = corners.size();
	for (std::int32_t y = top; y <= bottom; ++y) {
		// Every edge that reaches the row gives its crossing (or its whole run when flat),
		// so the outline rows and a collapsed figure are filled too.
		std::int32_t lo = INT32_MAX, hi = INT32_MIN;
		std::vector<double> crossings;
		for (std::size_t i = 0; i < n; ++i) {
			// The modulo joins the last corner to the first. A single corner becomes a flat edge
			// to itself: (5, 7) gives the one span y 7, x 5 to 5.
			const TPoint a = corners[i], b = corners[(i + 1) % n];
			// Both ends of an edge count, so a corner shared by two edges is met twice; that does
			// no harm, as only the minimum and maximum are kept.
			if (y < std::min(a.Y, b.Y) || y > std::max(a.Y, b.Y)) continue;
			// A flat edge gives both its ends and skips the division below, whose divisor would be
			// zero.
			if (a.Y == b.Y) {
				lo = std::min({ lo, a.X, b.X });
				hi = std::max({ hi, a.X, b.X });
				continue;
			}
			// The cast keeps the fraction: from (0, 0) to (5, 2), row 1 crosses at 2.5. Rounding
			// outwards below turns that into cells 2 and 3.
			const double x = a.X + static_cast<double>(y - a.Y) * (b.X - a.X) / (b.Y - a.Y);
			crossings.push_back(x);
		}
		for (const double x : crossings) {
			lo = std::min(lo, static_cast<std::int32_t>(std::floor(x)));
			hi = std::max(hi, static_cast<std::int32_t>(std::ceil(x)));
		}
		if (lo <= hi) spans.push_back({ y, lo, hi });
	}
	return spans;
}

void FillPolygon16(const UiSurface &surface, const std::vector<TPoint> &corners, std::uint16_t colour)
{
	if (!surface.Usable()) return;
	JournalBypass(surface.Bits); // plotted here, not through the blit routines
	for (const PolygonSpan &s : PolygonSpans(corners)) {
		if (s.y < 0 || s.y >= surface.Height) continue;
		// A span wholly beside the surface ends up reversed and is skipped: at width 800, 810 to
		// 820 becomes 810 to 799.
		const std::int32_t x0 = std::max(s.x0, 0), x1 = std::min(s.x1, surface.Width - 1);
		if (x0 > x1) continue;
		// Rows are Width 16-bit pixels apart, with no extra padding. The offset is computed in
		// ptrdiff_t so the product is not limited to 32 bits.
		std::uint16_t *row = surface.Bits + static_cast<std::ptrdiff_t>(s.y) * surface.Width;
		// x1 is inclusive but std::fill stops before its end, hence the + 1.
		std::fill(row + x0, row + x1 + 1, colour);
	}
}

TJarvo_MoralForm::TJarvo_MoralForm(TJarvo_GrBasic *AParent)
    : TJarvo_FixedForm(AParent)
{
	ClassText = "TJarvo_MoralForm";
	Setup("form_Moral", 573, 0, 227, 360);
	SetFontColor(0xFFFFFF);
	SetHint("Camp");
	Visible = false;
	IconPicture = UiPicIndex("icon_08");
	ToolButton(this, "Btn_Close_s_1", 205, 5, 17, 17, [this] { Hide(); });
	ToolButton(this, "Btn_Close_1", 79, 316, 70, 25, [this] { Hide(); })->SetHint("[ESC]");
	ToolEnter(IngameWindows().MoralForm, this);
}

TJarvo_MoralForm::~TJarvo_MoralForm() { ToolLeave(IngameWindows().MoralForm, this); }

void TJarvo_MoralForm::Draw()
{
	TJarvo_FixedForm::Draw();
	const TPoint at = GetScreenPos();
	std::vector<TPoint> corners;
	// Corners are offsets from the point (109, 145) inside the window. While the five coincide,
	// the figure shrinks to a single filled cell.
	for (const TPoint &c : Corners)
		corners.push_back({ at.X + 109 + c.X, at.Y + 145 + c.Y });
	// The fill in the brush colour, then the outline's corners in the pen colour.
	FillPolygon16(MainSurface(), corners, ColorToRgb565(0xFFFF00));
	const UiSurface &s = MainSurface();
	// Drawn after the fill so the 2 by 2 marks lie on top of it; each starts one pixel up and left
	// of its corner.
	if (s.Usable())
		for (const TPoint &c : corners)
			UiFillRect(s, c.X - 1, c.Y - 1, 2, 2, 0xFF0000);
	UiDrawPic(IconPicture, at.X + (Width - 151) / 2 - 5, at.Y + 65);
	// The five numbers stand 13 pixels apart, at y 238, 251, 264, 277 and 290 in the window.
	for (int i = 0; i < 5; ++i)
		UiTextBox(at.X + 88, at.Y + 238 + 13 * i, 1, FontColor, FontColor2, 100, 20,
		    std::to_string(Numbers[static_cast<std::size_t>(i)]));
}

void TJarvo_MoralForm::Toggle()
{
	if (Visible)
		Hide();
	else
		Show();
}

// ---- Volume window.

std::int32_t VolumeWindowVolume(std::int32_t level)
{
	// Level 0 leaves the straight line, which would give -2000 here. Level 1 gives -1800, 5 gives
	// -1000, 10 gives 0, and higher levels count as 10.
	if (level <= 0) return -4000;
	return std::min(level, 10) * 200 - 2000;
}

std::string VolumeWindowMusic(bool stateSet, std::uint8_t area)
{
	// A set state wins over the area, whatever the area is.
	if (stateSet) return "Sound\\戰鬥2.wav";
	switch (area) {
	case 0:
		return "Sound\\冒險.wav";
	case 1:
		return "Sound\\城內.wav";
	case 2:
	case 3:
		return "Sound\\山洞.wav";
	case 4:
		return "Sound\\片頭.wav";
	default:
		// ButtonClick takes the empty name as nothing to play.
		return {};
	}
}

TPulvi_sound_vol_Form::TPulvi_sound_vol_Form(TJarvo_GrBasic *AParent)
    : TJarvo_Form(AParent)
{
	ClassText = "TPulvi_sound_vol_Form";
	Setup("form_module", 300, 200, 200, 170);
	Visible = false;
	struct Key {
		const char *caption;
		std::int32_t x, y, w;
	};
	// The order is the tag order that ButtonClick switches on, so moving an entry changes what its
	// key does.
	constexpr Key kKeys[] = { { "<", 20, 32, 30 }, { ">", 150, 32, 30 }, { "<", 20, 64, 30 }, { ">", 150, 64, 30 },
		{ "music", 20, 100, 70 }, { "SFX", 110, 100, 70 }, { "Turn off", 65, 134, 70 } };
	for (std::int32_t tag = 1; tag <= 7; ++tag) {
		const Key &k = kKeys[tag - 1];
		auto *b = new TJarvo_Button(this);
		b->Setup("btn_module_1", k.x, k.y, k.w, 24, true, 0, 0, 56, 20);
		b->SetCaption(k.caption);
		b->Tag = tag;
		b->OnMouseUpTag = [this](std::int32_t t) { ButtonClick(t); };
	}
	// The levels are globals that outlive the window, so a newly built window puts the current
	// ones back on the device. Without ready sound the device is left alone.
	if (Ingame().SoundReady()) {
		Ingame().SetMusicVolume(VolumeWindowVolume(MusicLevel));
		Ingame().SetEffectVolume(VolumeWindowVolume(SoundLevel));
	}
	ToolEnter(IngameWindows().VolumeForm, this);
}

TPulvi_sound_vol_Form::~TPulvi_sound_vol_Form() { ToolLeave(IngameWindows().VolumeForm, this); }

void TPulvi_sound_vol_Form::Draw()
{
	TJarvo_panel::Draw();
	const TPoint at = GetScreenPos();
	// The texts are built from the levels at each draw, so a key press needs no refresh of its
	// own.
	UiTextBox(at.X + 70, at.Y + 35, 0, 0xFF0000, 0, Width - 20, 16, "music:" + std::to_string(MusicLevel));
	UiTextBox(at.X + 70, at.Y + 67, 0, 0xFF0000, 0, Width - 20, 16, "sound:" + std::to_string(SoundLevel));
}

bool TPulvi_sound_vol_Form::SaveLevels()
{
	// Three lines, each ended by CR LF: character id, music level, effect level. Id 7 at full
	// levels gives 7, 10, 10.
	const std::string text = std::to_string(Ingame().Player().Id) + "\r\n" + std::to_string(MusicLevel) + "\r\n"
	    + std::to_string(SoundLevel) + "\r\n";
	return platform::SaveGameFileLater("volsave.dat", text, [] {
		// The window may be gone when the failure arrives, so the slot is checked and the handler
		// captures no pointer to it.
		if (IngameWindows().VolumeForm != nullptr) Ingame().ShowNotice(kSaveFailedText, kSaveFailedMs);
	});
}

void TPulvi_sound_vol_Form::ButtonClick(std::int32_t Tag)
{
	IngameWorld &game = Ingame();
	// Handled before the sound check so the window can be closed even when sound is not ready.
	if (Tag == 7) {
		Hide();
		game.PlayEffect(kToolClickSound);
		return;
	}
	// Without ready sound the other keys do nothing: no level changes and no save.
	if (!game.SoundReady()) return;
	switch (Tag) {
	case 1:
	case 2:
		// The clamp holds the level at the ends: another step up from 10 stays 10, but is still
		// applied and saved.
		MusicLevel = std::clamp(MusicLevel + (Tag == 2 ? 1 : -1), 0, 10);
		game.SetMusicVolume(VolumeWindowVolume(MusicLevel));
		// Set before the save, so the flag, the new level and the volume stand even when the save
		// is refused.
		MusicChanged = 1;
		// A save refused at once ends the press before its click; the writer's thread, which
		// the frame does not wait for, logs a later failure.
		if (!SaveLevels()) return;
		break;
	case 3:
	case 4:
		SoundLevel = std::clamp(SoundLevel + (Tag == 4 ? 1 : -1), 0, 10);
		game.SetEffectVolume(VolumeWindowVolume(SoundLevel));
		SoundChanged = 1;
		if (!SaveLevels()) return;
		break;
	case 5:
		if (game.ToggleMusicMuted()) {
			// The delayed stop reaches the game through Ingame() and does not use this window,
			// which may be closed by then.
			game.After(50, [] { Ingame().StopMusicChannel(); });
		} else {
			const IngamePlayer p = game.Player();
			// The file is chosen from the player's state and area at the moment of the press. With
			// no music for them nothing starts, but the click below still sounds.
			if (const std::string music = VolumeWindowMusic(p.StateSet, p.Area); !music.empty())
				game.PlayMusicFile(music);
		}
		break;
	case 6:
		// Toggled before the click below, so that click is played under the new setting.
		game.ToggleEffectsMuted();
		break;
	default:
		// An unknown tag leaves without a click sound.
		return;
	}
	game.PlayEffect(kToolClickSound);
}

} // namespace orvel
