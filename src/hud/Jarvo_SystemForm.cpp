// The system menu window: widgets, switches, levels, drawing, menu buttons and answers.
#include "hud/Jarvo_SystemForm.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "hud/Cirva_SettingForms.h"
#include "hud/IngameWindows.h"
#include "hud/IngameWorld.h"
#include "hud/SystemSwitches.h"
#include "hud/TalkMsgForm.h"
#include "hud/ToolWindows.h"
#include "login/LoginState.h"
#include "net/TBasicConnect.h"

namespace orvel {

// Builds the system menu and turns its clicks into switch values, levels, server messages and
// window toggles. Switch clicks and server answers meet in SetSwitch, which checks, stores,
// refreshes the pictures and applies the value; arrow clicks end in SetLevel. Both write to
// Settings, which Show loads and Hide saves, and Paint brings the volumes in line with it while
// the window is visible. The free functions at the end read Settings through the registered window
// and fall back to defaults when there is none.
std::uint8_t BattleSwitch = 1;

namespace {

constexpr std::uint8_t kSystemSettingKind = 33;
constexpr std::uint8_t kSystemPointsKind = 34;
constexpr std::uint8_t kSystemPasswordKind = 35;
constexpr std::uint8_t kSystemBuyPointsSub = 9;
// The volume for a switched-off sound, far below the -3000 that level 0 gives, so level 0 and off
// are not the same.
constexpr std::int32_t kSystemSilent = -10000;

// The official site and the top-up page (settings, with these defaults).
std::string SystemWebSetting(const char *variable, const char *fallback)
{
	const char *value = std::getenv(variable);
	// A variable that is set but empty counts as unset and yields the default.
	return value != nullptr && *value != '\0' ? value : fallback;
}

// The click handler receives the button's tag, so one handler can serve a whole row of buttons. An
// empty picture name skips Setup and leaves the button without a place or size.
TJarvo_FixedButton *SystemButton(TJarvo_GrBasic *parent, std::string_view pic, std::int32_t x, std::int32_t y,
    std::int32_t w, std::int32_t h, std::int32_t tag, TTagEvent click)
{
	auto *button = new TJarvo_FixedButton(parent);
	if (!pic.empty()) button->Setup(pic, x, y, w, h);
	button->Tag = tag;
	button->OnMouseUpTag = std::move(click);
	return button;
}

// Groups 1 and 2 are the music and effect volumes, whose levels stop at their ends; the groups
// above are chat colours, which wrap round.
bool ArrowLevelGroupIsSound(std::int32_t group) { return group == 1 || group == 2; }

} // namespace

// Each level is worth 300: level 0 gives -3000, level 5 gives -1500 and level 10 gives 0.
std::int32_t SystemLevelVolume(std::uint8_t level)
{
	// A level above 10 from an edited file plays at full volume, never above it.
	return level >= 10 ? 0 : static_cast<std::int32_t>(level) * 300 - 3000;
}

TJarvo_SystemForm *SystemWindow() { return IngameWindows().SystemForm; }

TJarvo_SystemForm::TJarvo_SystemForm(TJarvo_GrBasic *AParent)
    : TJarvo_Form(AParent)
{
	ClassText = "TJarvo_SystemForm";
	// Centred on the screen: at 800 by 600 the window starts at 200, 60.
	Setup("Form_System_2", (ScreenWidth - 400) / 2, (ScreenHeight - 480) / 2, 400, 480);
	SetHint("System");
	TitleIcon = UiPicIndex("icon_System");
	Visible = false;
	// Both close buttons go through Hide, because that is where the settings are saved.
	SmallCloseButton = SystemButton(this, "Btn_Close_s_1", 372, 23, 17, 17, 0, [this](std::int32_t) { Hide(); });
	CloseButton = SystemButton(this, "Btn_Close_1", 155, 431, 88, 25, 0, [this](std::int32_t) { Hide(); });
	CloseButton->SetHint("[ESC]");
	ChannelWindowButton = SystemButton(this, "Btn_setup_1", 132, 139, 67, 25, 0, [](std::int32_t) {
		if (TCirva_channelForm *channels = IngameWindows().ChannelForm) channels->Toggle();
	});
	InfoWindowButton = SystemButton(this, "Btn_setup_1", 132, 168, 67, 25, 0, [](std::int32_t) {
		if (TCirva_HuminfoForm *info = IngameWindows().HuminfoForm) info->OpenFromSystemMenu();
	});
	// Tag 20 lies outside the switches 1 to 9, so SwitchClick can tell this button apart; its
	// value is the global BattleSwitch and not part of Settings.
	BattleSwitchButton
	    = SystemButton(this, "Btn_Off_1", 132, 197, 67, 25, 20, [this](std::int32_t tag) { SwitchClick(tag); });
	BlacklistButton = SystemButton(this, "Btn_setup_1", 132, 400, 67, 25, 0,
	    [](std::int32_t) { Ingame().ToggleWindow("Morla_BlackNameListForm"); });
	ExchangeLockButton = SystemButton(this, "Btn_ExchangeLockSet", 205, 317, 135, 25, 0,
	    [](std::int32_t) { Ingame().ToggleWindow("ExchangeLockForm"); });
	// It lies over the log-out button; only the trade-lock state answer shows it.
	ExchangeLockButton->Visible = false;
	struct MenuPlace {
		std::int32_t tag;
		const char *pic;
		std::int32_t x, y;
	};
	// Button 3 is made without picture or size: it can never be clicked.
	constexpr MenuPlace kMenu[] = { { 1, "Btn_OfficialWeb_1", 205, 227 }, { 2, "Btn_Readme_1", 205, 257 },
		{ 3, "", 0, 0 }, { 4, "Btn_ReTurn_1", 294, 257 }, { 5, "Btn_ChangePassword_1", 294, 227 },
		{ 6, "Btn_BuyCardOnLine_1", 205, 347 }, { 7, "Btn_CheckNumber_1", 294, 287 }, { 8, "Btn_Logout_1", 294, 317 },
		{ 9, "Btn_Exit_2", 294, 347 }, { 11, "btn_SetMethod_1", 205, 287 }, { 12, "Btn_NewebPay_1", 294, 377 } };
	// The tag is also the index into MenuButtons. No entry has tag 10, so that slot gets no button
	// here.
	for (const MenuPlace &m : kMenu)
		MenuButtons[static_cast<std::size_t>(m.tag)]
		    = SystemButton(this, m.pic, m.x, m.y, 88, 25, m.tag, [this](std::int32_t tag) { ButtonClick(tag); });
	for (std::int32_t tag = 1; tag <= 16; ++tag) {
		// Odd tags are left arrows and even tags right ones, two to a group: tags 5 and 6 give
		// group 3 at y 229, tags 15 and 16 give group 8 at y 374.
		const std::int32_t group = (tag + 1) / 2;
		const bool left = tag % 2 == 1;
		std::int32_t x = 0, y = 0;
		std::string pic;
		if (group <= 2) {
			x = left ? 237 : 336;
			y = (left ? 113 : 112) + 69 * (group - 1);
			pic = left ? "Btn_ArrowL_12" : "Btn_ArrowR_12";
		} else {
			x = left ? 127 : 186;
			y = 229 + 29 * (group - 3);
			pic = left ? "Btn_ArrowL_11" : "Btn_ArrowR_11";
		}
		ArrowButtons[static_cast<std::size_t>(tag)]
		    = SystemButton(this, pic, x, y, 17, 17, tag, [this](std::int32_t t) { ArrowClick(t); });
	}
	struct SwitchPlace {
		std::int32_t x, y, w, h;
		bool shown;
	};
	// The empty first entry lets the tag serve as index. Switches 3 and 6 share one place, and
	// only 6 is shown; showing both would stack them.
	constexpr SwitchPlace kSwitches[] = { {}, { 131, 51, 67, 25, true }, { 132, 81, 67, 25, true },
		{ 132, 110, 67, 25, false }, { 132, 141, 39, 20, false }, { 132, 171, 39, 20, false },
		{ 132, 110, 67, 25, true }, { 284, 80, 43, 21, true }, { 253, 150, 43, 21, true }, { 332, 150, 43, 21, true } };
	for (std::int32_t tag = 1; tag <= 9; ++tag) {
		const SwitchPlace &p = kSwitches[tag];
		TJarvo_FixedButton *b
		    = SystemButton(this, tag >= 7 ? "MiniBtn_On_1" : (tag == 4 || tag == 5 ? "Btn_1_1" : "Btn_On_1"), p.x, p.y,
		        p.w, p.h, tag, [this](std::int32_t t) { SwitchClick(t); });
		b->Visible = p.shown;
		SwitchButtons[static_cast<std::size_t>(tag)] = b;
	}
	BarBackPicture = UiPicIndex("Panel29");
	BarFillPicture = UiPicIndex("Panel30");
	// Gives all eight groups a level; SetDefaultColours then replaces groups 3 to 8, so only the
	// two volumes keep 5.
	for (std::int32_t group = 1; group <= 8; ++group)
		Settings.Levels[static_cast<std::size_t>(group)] = 5;
	SetDefaultColours();
	for (std::int32_t i = 1; i <= 9; ++i)
		Settings.Switches[static_cast<std::size_t>(i)] = 1;
	// Needs both the buttons and their values, so it comes after the loops that make them.
	RefreshSwitchPictures();
	// Only the first window registers itself, and the destructor clears the entry only if it still
	// names this window.
	if (IngameWindows().SystemForm == nullptr) IngameWindows().SystemForm = this;
}

TJarvo_SystemForm::~TJarvo_SystemForm()
{
	if (IngameWindows().SystemForm == this) IngameWindows().SystemForm = nullptr;
}

void TJarvo_SystemForm::Show()
{
	TJarvo_Form::Show();
	LoadSettings();
}

// Closing is what saves, so code that clears Visible directly instead of calling Hide would skip
// the save.
void TJarvo_SystemForm::Hide()
{
	TJarvo_Form::Hide();
	SaveSettings();
}

void TJarvo_SystemForm::ToggleVisible()
{
	if (Visible)
		Hide();
	else
		Show();
}

void TJarvo_SystemForm::Draw()
{
	// Calls the panel's drawing directly, passing over any Draw of TJarvo_Form.
	TJarvo_panel::Draw();
	const TPoint at = GetScreenPos();
	const std::int32_t fillWidth = UiPicWidth(BarFillPicture);
	const std::int32_t fillHeight = UiPicHeight(BarFillPicture);
	for (std::int32_t group = 1; group <= 2; ++group) {
		const std::int32_t dy = group == 1 ? 0 : 69;
		UiDrawPic(BarBackPicture, at.X + 256, at.Y + 116 + dy);
		const double share = Settings.Levels[static_cast<std::size_t>(group)] * 0.1;
		// The bar never reaches past its frame, whatever level an edited file gave.
		const auto w = static_cast<std::int32_t>(std::trunc(fillWidth * std::min(share, 1.0)));
		UiDrawPicPart(BarFillPicture, at.X + 257, at.Y + 117 + dy, 0, 0, w, fillHeight);
	}
}

void TJarvo_SystemForm::Paint(TJarvo_HInputDevice &Input)
{
	TJarvo_Form::Paint(Input);
	if (!Visible) return;
	// Repeated on each visible pass, so values that reached Settings without SetSwitch or SetLevel
	// are heard as well.
	ApplyVolumes();
	constexpr const char *kNames[] = { "Local", "Whisper", "Team", "Guild", "World", "Alliance" };
	const TPoint at = GetScreenPos();
	// Chats count from 1, hence n + 1. A chat whose colour number lies outside the table gets no
	// name drawn.
	for (int n = 0; n < 6; ++n)
		if (const std::optional<TColor> colour = SystemChatColour(static_cast<SystemChat>(n + 1)))
			UiTextBox(at.X + 149, at.Y + 231 + 29 * n, 1, *colour, 0, 100, 16, kNames[n]);
}

void TJarvo_SystemForm::ApplyVolumes()
{
	IngameWorld &game = Ingame();
	if (!game.SoundReady()) return;
	// Only the value 1 means on; 2, or a 0 from a file, is silent.
	game.SetMusicVolume(Settings.Switches[7] == 1 ? SystemLevelVolume(Settings.Levels[1]) : kSystemSilent);
	game.SetEffectVolume(Settings.Switches[8] == 1 ? SystemLevelVolume(Settings.Levels[2]) : kSystemSilent);
	game.UseMusicChannel();
}

// ---- Switches.

void TJarvo_SystemForm::SwitchClick(std::int32_t Tag)
{
	if (Tag == 20) {
		// A value of 0 goes with the On picture and 1 with the Off picture, here and in
		// RefreshSwitchPictures; change both together.
		BattleSwitch = BattleSwitch == 0 ? 1 : 0;
		BattleSwitchButton->Setup(BattleSwitch == 0 ? "Btn_On_1" : "Btn_Off_1", 132, 197, 67, 25);
		return;
	}
	if (Tag < 1 || Tag > 9) return;
	const std::uint8_t value = Settings.Switches[static_cast<std::size_t>(Tag)];
	if (Tag == 4 || Tag == 5) {
		// These two step through 1 to 5 and start over: 4 becomes 5, and 5 becomes 1.
		SetSwitch(Tag, value >= 5 ? 1 : value + 1);
		return;
	}
	if (value == 0) return; // a switch of 0 from a file stays
	const std::uint8_t flipped = value == 1 ? 2 : 1;
	SetSwitch(Tag, flipped);
	// Only a click is reported to the server. The second number is not always the tag: switch 6 is
	// sent as 4.
	if (Tag == 1) Ingame().Send(kSystemSettingKind, 1);
	if (Tag == 2) Ingame().Send(kSystemSettingKind, 2);
	if (Tag == 6) Ingame().Send(kSystemSettingKind, 4);
}

// Switches 4 and 5 take 1 to 5, the others 1 or 2. Anything else is dropped and the old value
// stays, so 0 can never be set through here.
void TJarvo_SystemForm::SetSwitch(std::int32_t Index, std::int32_t Value)
{
	if (Index < 1 || Index > 9) return;
	if (Index == 4 || Index == 5) {
		if (Value < 1 || Value > 5) return;
	} else if (Value != 1 && Value != 2) {
		return;
	}
	// Stored first, because the picture refresh and ApplySwitch both read the value back from
	// Settings.
	Settings.Switches[static_cast<std::size_t>(Index)] = static_cast<std::uint8_t>(Value);
	RefreshSwitchPictures();
	ApplySwitch(Index);
}

// Carries out the immediate effect of switches 7, 8 and 9; the others have none here and are
// merely stored.
void TJarvo_SystemForm::ApplySwitch(std::int32_t Index)
{
	IngameWorld &game = Ingame();
	const bool on = Settings.Switches[static_cast<std::size_t>(Index)] == 1;
	switch (Index) {
	case 7:
		if (!on) {
			game.SetMusicVolume(kSystemSilent);
			game.PauseMusic();
		} else {
			if (game.SoundReady()) game.SetMusicVolume(SystemLevelVolume(Settings.Levels[1]));
			// Switching on restores the volume in any case, but the music resumes only while this
			// window is visible.
			if (Visible) game.ResumeMusic();
		}
		break;
	case 8:
		if (!game.SoundReady()) break;
		if (!on) {
			game.SetEffectVolume(kSystemSilent);
			game.StopAmbientSounds();
		} else {
			game.SetEffectVolume(SystemLevelVolume(Settings.Levels[2]));
		}
		break;
	case 9:
		VoiceOn = Settings.Switches[9] == 1;
		break;
	default:
		break;
	}
}

// Picks each picture from the stored value: switch 4 at 3 shows "Btn_3_1", switch 7 at 2 shows
// "MiniBtn_Off_1". Place, size and visibility are handed back unchanged, so hidden switches stay
// hidden.
void TJarvo_SystemForm::RefreshSwitchPictures()
{
	for (std::int32_t i = 1; i <= 9; ++i) {
		TJarvo_FixedButton *b = SwitchButtons[static_cast<std::size_t>(i)];
		if (b == nullptr) continue;
		const std::uint8_t v = Settings.Switches[static_cast<std::size_t>(i)];
		std::string pic;
		if (i == 4 || i == 5)
			pic = "Btn_" + std::to_string(v) + "_1";
		else if (i >= 7)
			pic = v == 1 ? "MiniBtn_On_1" : "MiniBtn_Off_1";
		else
			pic = v == 1 ? "Btn_On_1" : "Btn_Off_1";
		const bool shown = b->Visible;
		b->Setup(pic, b->Left, b->Top, b->Width, b->Height);
		b->Visible = shown;
	}
	if (BattleSwitchButton != nullptr)
		BattleSwitchButton->Setup(BattleSwitch == 0 ? "Btn_On_1" : "Btn_Off_1", 132, 197, 67, 25);
}

// ---- Levels.

void TJarvo_SystemForm::ArrowClick(std::int32_t Tag)
{
	if (Tag < 1 || Tag > 16) return;
	const std::int32_t group = (Tag + 1) / 2;
	const std::int32_t level = Settings.Levels[static_cast<std::size_t>(group)];
	const bool sound = ArrowLevelGroupIsSound(group);
	std::int32_t next = level;
	// A right arrow at 10 stays at 10 for a volume but goes to 1 for a colour. A left arrow stops
	// at 0 for a volume, while a colour goes from 1 to 10.
	if (Tag % 2 == 0) {
		if (level >= 10)
			next = sound ? 10 : 1;
		else
			next = level + 1;
	} else {
		const std::int32_t floor = sound ? 0 : 1;
		if (level <= floor)
			next = sound ? level : 10;
		else
			next = level - 1;
	}
	SetLevel(Tag, next);
}

// Takes the arrow's tag, not the group, and drops values outside the range instead of clamping
// them.
void TJarvo_SystemForm::SetLevel(std::int32_t Tag, std::int32_t Value)
{
	IngameWorld &game = Ingame();
	if (!game.SoundReady()) return;
	if (Tag < 1 || Tag > 16) return;
	// Only the left arrows of the two volumes may reach 0; a right arrow steps up, so its lowest
	// result is 1.
	const std::int32_t low = Tag == 1 || Tag == 3 ? 0 : 1;
	if (Value < low || Value > 10) return;
	const std::int32_t group = (Tag + 1) / 2;
	Settings.Levels[static_cast<std::size_t>(group)] = static_cast<std::uint8_t>(Value);
	if (group == 1) game.SetMusicVolume(SystemLevelVolume(static_cast<std::uint8_t>(Value)));
	if (group == 2) game.SetEffectVolume(SystemLevelVolume(static_cast<std::uint8_t>(Value)));
}

void TJarvo_SystemForm::SetDefaultColours()
{
	// In the order of the names in Paint: Local 9, Whisper 10, Team 6, Guild 5, World 1, Alliance
	// 3, stored in groups 3 to 8.
	constexpr std::uint8_t kColours[] = { 9, 10, 6, 5, 1, 3 };
	for (int i = 0; i < 6; ++i)
		Settings.Levels[static_cast<std::size_t>(3 + i)] = kColours[i];
}

// ---- Menu buttons.

void TJarvo_SystemForm::ButtonClick(std::int32_t Tag)
{
	IngameWorld &game = Ingame();
	switch (Tag) {
	case 1:
		game.OpenWebPage(SystemWebSetting("ORVEL_OFFICIAL_SITE", "http://www.orvel.com.tw/"));
		break;
	case 2:
		game.ToggleWindow("Gormi_OnLineTip");
		break;
	case 3:
		if (TCirva_MsgSkinsForm *skins = IngameWindows().MsgSkinsForm) skins->Toggle();
		break;
	case 4:
		AskReturnPoint();
		break;
	case 5:
		game.ShowWindow("Jarvo_ChangePassWordForm");
		break;
	case 6:
		game.OpenWebPage(SystemWebSetting("ORVEL_TOPUP_PAGE", "http://www.orvel.com.tw/left_5.asp"));
		break;
	case 7:
		game.Send(kSystemPointsKind, 1);
		break;
	case 8:
		AskLeave(false);
		break;
	case 9:
		AskLeave(true);
		break;
	case 11:
		if (TRuvo_MethodBtn *method = IngameWindows().MethodBtn) method->Toggle();
		break;
	case 12:
		// Refused on the client, so no request is sent while the player is on an interserver.
		if (OnInterserver())
			game.ShowNotice(kInterserverRefusal, 3000);
		else
			game.Send(kSystemPasswordKind, kSystemBuyPointsSub);
		break;
	default:
		break;
	}
}

// ---- Answers.

void TJarvo_SystemForm::ReceiveSwitches(std::uint8_t s1, std::uint8_t s2, std::uint8_t s6, std::uint8_t mask)
{
	// Uses SetSwitch and not SwitchClick, so the server's own values are not sent back to it. A
	// value other than 1 or 2 leaves that switch as it was.
	SetSwitch(1, s1);
	SetSwitch(2, s2);
	SetSwitch(6, s6);
	if (TCirva_channelForm *channels = IngameWindows().ChannelForm) channels->SetFromServer(mask);
}

void TJarvo_SystemForm::OpenServerPage(std::string_view Payload)
{
	// The body after the kind byte counted from 1: lengths at 3 and 7, the texts from 11.
	auto length = [&](std::size_t at) -> std::optional<std::uint32_t> {
		// Positions count from 1, so at = 7 needs at least 10 bytes.
		if (Payload.size() < at - 1 + 4) return std::nullopt;
		return static_cast<std::uint32_t>(net::TBasicConnect::CodeToInt(Payload.substr(at - 1, 4)));
	};
	const std::optional<std::uint32_t> l1 = length(3);
	const std::optional<std::uint32_t> l2 = length(7);
	if (!l1 || !l2) return;
	const std::size_t first = 10;
	// The second length check has already proved at least 10 bytes, and the first comparison here
	// proves l1 fits, so neither subtraction can wrap. With 30 bytes and l1 = 5, l2 may be at most
	// 15.
	if (*l1 > Payload.size() - first || *l2 > Payload.size() - first - *l1) return;
	const std::string_view text = Payload.substr(first, *l1);
	const std::string_view address = Payload.substr(first + *l1, *l2);
	// The text is not used for opening the page, yet an empty one still cancels it.
	if (text.empty() || address.empty()) return;
	// Only web addresses go to the browser; the comparison is case-sensitive, so a prefix in
	// capitals is refused.
	if (!address.starts_with("http://") && !address.starts_with("https://")) return;
	Ingame().OpenBrowser(address);
}

std::uint8_t SystemChatColourNumber(SystemChat chat)
{
	// Chats 1 to 6 map to levels 3 to 8, after the two volumes.
	const auto index = static_cast<std::size_t>(2 + static_cast<int>(chat));
	if (const TJarvo_SystemForm *form = SystemWindow()) return form->Settings.Levels[index];
	return SystemSettings {}.Levels[index];
}

std::optional<TColor> SystemChatColour(SystemChat chat)
{
	const std::uint8_t number = SystemChatColourNumber(chat);
	// The number can come from a file, so it is checked against the table before it is used as an
	// index.
	if (number >= ChatColorTable.size()) return std::nullopt;
	return ChatColorTable[number];
}

bool SystemSoundSwitchOn()
{
	const TJarvo_SystemForm *form = SystemWindow();
	// Without a window the sound counts as on.
	return form == nullptr || form->Settings.Switches[8] == 1;
}

// Returns the stored number and not a yes or no: 1 is on and 2 is off, so a caller must compare it
// with 1. Without a window it is 1.
std::uint8_t SystemTradeSwitch()
{
	const TJarvo_SystemForm *form = SystemWindow();
	return form == nullptr ? 1 : form->Settings.Switches[6];
}

bool OnInterserver() { return login::SystemForm().InterserverFlag != 0; }

} // namespace orvel
