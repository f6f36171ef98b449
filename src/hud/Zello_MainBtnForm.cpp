// The main button bar.
#include "hud/Zello_MainBtnForm.h"

#include <string>

#include "hud/HudWindows.h"
#include "hud/HudWorld.h"
#include "hud/TalkMsgForm.h"
#include "rules/MapNumberRules.h"
#include "world/IdKinds.h"

namespace orvel {

namespace {

// Builds the row of menu buttons, lays it out by mode, turns clicks into opening or closing
// windows, and draws the strip with the mastery bar. A button's index in Buttons is also its Tag,
// its hint's place in this table and its case in ButtonClick, so the four must stay in step.
// ArrangeButtons stores Mode, which Draw reads each frame to pick the strip pictures and show
// button 8. World facts and requests go through Hud().
constexpr const char *kMainHints[] = { "", "Status", "Skill", "Team", "Social", "Stage", "Mall", "Settings", "City" };

} // namespace

TZello_MainBtnForm::TZello_MainBtnForm(TJarvo_GrBasic *AParent)
    : TJarvo_FixedForm(AParent)
{
	ClassText = "TZello_MainBtnForm";
	Setup("", 0, 0, 0, 0);
	Visible = false;
	StripPicture = UiPicIndex("MainBtnBackGround");
	BackgroundPicture = UiPicIndex("Btn_BackGround_2");
	const std::int32_t x0 = ScreenWidth - 301, y0 = ScreenHeight - 58;
	for (int i = 0; i <= 8; ++i) {
		auto *b = new TJarvo_FixedButton(this);
		Buttons[static_cast<std::size_t>(i)] = b;
		// Entry 0 is a hidden placeholder, so that Tags 1..8 index the array directly.
		if (i == 0) {
			b->Visible = false;
			continue;
		}
		b->Tag = i;
		b->OnMouseUpTag = [this](std::int32_t tag) { ButtonClick(tag); };
		b->Setup("Btn_1" + std::to_string(i), x0 + (i - 1) * Spacing, y0, 42, 43);
		b->SetHint(kMainHints[i]);
	}
	Buttons[8]->Visible = false;
	Buttons[8]->Left -= 40;
	PickupButton = new TJarvo_FixedButton(this);
	PickupButton->Setup("Btn_BringUpFur_1", ScreenWidth - 37, ScreenHeight - 93, 28, 28, true, 0, 0, 28, 28);
	PickupButton->OnMouseUp = [this] { PickupFurniture(); };
	PickupButton->SetHint("Pickup Furn");
	// Only the stored-furniture list shows it, in the player's own house when it holds entries.
	PickupButton->Visible = false;
	HudEnter(HudWindows().MainBtnForm, this);
}

TZello_MainBtnForm::~TZello_MainBtnForm() { HudLeave(HudWindows().MainBtnForm, this); }

void TZello_MainBtnForm::ArrangeButtons(std::uint8_t M)
{
	// Hidden in both modes here; in mode 1 the next Draw shows it again.
	Buttons[8]->Visible = false;
	for (int i = 1; i <= 8; ++i)
		Positions[static_cast<std::size_t>(i)] = i;
	const int count = M == 1 ? 8 : 7;
	// In mode 1 button 8 takes place 4 and buttons 4..7 move to places 5..8, so "City" stands
	// between "Team" and "Social".
	if (M == 1) {
		Positions[8] = 4;
		for (int i = 4; i <= 7; ++i)
			Positions[static_cast<std::size_t>(i)] = i + 1;
	} else {
		// OpenCity reads this button's blinking as unread messages, so the blink ends when the
		// button leaves the row.
		Buttons[8]->StopBlink();
	}
	// Mode 1 starts one spacing further left, which keeps the right end fixed. At a screen width
	// of 1024 the row runs from 722 to 980 with seven buttons, and from 679 to 980 with eight.
	const std::int32_t x = ScreenWidth - 301 - M * Spacing - 1, y = ScreenHeight - 58;
	for (int i = 1; i <= count; ++i) {
		TJarvo_FixedButton *b = Buttons[static_cast<std::size_t>(i)];
		b->SetPosition(x + (Positions[static_cast<std::size_t>(i)] - 1) * Spacing, y);
		b->SetHint(kMainHints[i]);
	}
	Mode = M;
	// The chat bar is laid out again for the chat box's own mode, not always for mode 0.
	const TTalkMsgForm *chat = HudWindows().TalkMsgForm;
	Hud().UpdateSwitchButton(chat != nullptr ? chat->FormMode : 0, false);
}

void TZello_MainBtnForm::BlinkStatusButton(std::uint8_t Stop)
{
	TJarvo_FixedButton *status = Buttons[1];
	// Stop 0 starts the blink and any other value ends it. A running blink is ended before its
	// settings are replaced.
	if (Stop == 0 && status->Blinking) status->StopBlink();
	if (Stop == 0) {
		status->SetBlink("Btn_11_1", 0, 0, 43, 42, 100, 0, 0);
		status->StartBlink();
	} else {
		status->StopBlink();
	}
}

void TZello_MainBtnForm::ButtonClick(std::int32_t Tag)
{
	HudWorld &hud = Hud();
	if (Tag >= 2 && Tag <= 5 && IsGameMasterId(hud.PlayerId())) return hud.ShowNotice("Unable to use", 1200);
	// During a city war only the settings button (7) still works.
	if (Tag != 7 && hud.InCityWar()) return hud.ShowNotice("Can't use in spectator mode", 1200);
	switch (Tag) {
	case 1:
		hud.ToggleStatusWindow();
		break;
	case 2:
		hud.ToggleWindow("Zello_SkillForm");
		break;
	case 3:
		hud.ToggleTeamWindow();
		break;
	case 4:
		ToggleSocial();
		break;
	case 5:
		ToggleStage();
		break;
	case 6:
		OpenMall();
		break;
	case 7:
		ToggleSettings();
		break;
	case 8:
		OpenCity();
		break;
	default:
		break;
	}
}

void TZello_MainBtnForm::ToggleSocial() { Hud().ToggleSocialWindow(); }

void TZello_MainBtnForm::ToggleStage()
{
	HudWorld &hud = Hud();
	if (!hud.IntroQuestDone()) return hud.ShowMidNotice("Finish intro quest!", 1500);
	constexpr const char *kStageWindows[]
	    = { "Faspo_StageForm", "DupMisForm", "CreateDupMisForm", "Wenki_LookForGroupForm" };
	bool any = false;
	// The four windows toggle as one group: a single visible one makes the click hide them all.
	for (const char *w : kStageWindows)
		any = any || hud.WindowVisible(w);
	if (!any) {
		hud.OpenStageMissionPage();
		return;
	}
	for (const char *w : kStageWindows)
		hud.HideWindow(w);
}

// The original waited 100 ms after this; nothing follows the wait, so there is none.
void TZello_MainBtnForm::OpenMall()
{
	HudWorld &hud = Hud();
	if (hud.RunningMinigame() != 0 || hud.StarSkyBusy()) return;
	// Without the list the click only requests it with 75/2; the mall can open on a later click.
	if (!hud.MallListReceived()) {
		hud.ShowNotice("List not taken", 1000);
		hud.Send(75, 2);
		return;
	}
	if (hud.ToggleMall()) hud.Send(34, 1);
}

void TZello_MainBtnForm::ToggleSettings() { Hud().ToggleWindow("Jarvo_SystemForm"); }

void TZello_MainBtnForm::OpenCity()
{
	HudWorld &hud = Hud();
	// A pending city entry goes before the unread messages.
	if (hud.CityEntryPending()) return hud.AskEnterOrDefendCity();
	// A blinking button means the town log holds unread messages.
	if (Buttons[8]->Blinking) return hud.ShowWindow("TownRecordForm");
	hud.AskEnterCity();
}

void TZello_MainBtnForm::PickupFurniture()
{
	HudWorld &hud = Hud();
	if (hud.WindowVisible("Zello_RetainFurForm")) return hud.HideWindow("Zello_RetainFurForm");
	const std::uint8_t area = hud.PlayerHouseArea();
	if (IsOrdinaryHouseArea(area)) return hud.ShowWindow("Zello_RetainFurForm");
	if (SpecialFloorMapOfHouseArea(area) != 0) hud.ShowNotice("Can't claim it here", 1200);
}

std::int32_t TZello_MainBtnForm::MasteryWidth(std::int32_t Points, std::int32_t Maximum, std::int32_t BarWidth)
{
	if (Maximum <= 0) return 0;
	// The division is done in double, as whole numbers would give 0 for points below the maximum.
	// 2500 of 10000 on a bar of 200 gives 50.
	return static_cast<std::int32_t>(static_cast<double>(Points) / Maximum * BarWidth);
}

void TZello_MainBtnForm::Draw()
{
	std::int32_t x = ScreenWidth - 305;
	const std::int32_t y = ScreenHeight - 59;
	const bool city = Mode == 1;
	if (city) {
		// Room for the eighth button: the strip moves left by one button spacing.
		x -= 43;
		Buttons[8]->Visible = true;
	}
	StripPictures &pics = strips_[city ? 1 : 0];
	UiDrawPic(pics.background.Get(), x, y);
	const std::int32_t bar = pics.bar.Get();
	UiDrawPic(pics.barBack.Get(), x + 7, y + 46);
	UiDrawPic(pics.barEmpty.Get(), x + 47, y + 48);
	// Each skill level adds 1000 to the base, so level 3 gives 13000.
	const std::int32_t maximum = 10000 + 1000 * Hud().MasterySkillLevel();
	const std::int32_t points = Hud().MasteryPoints();
	const std::int32_t w = UiPicWidth(bar), h = UiPicHeight(bar);
	// The filled bar goes over the empty one, cut from its left edge to the share reached.
	UiDrawPicPart(bar, x + 47, y + 48, 0, 0, MasteryWidth(points, maximum, w), h);
	const std::string &text = masteryText_.Of(points, maximum);
	// Half the text's width, counting 12 pixels a character: "2500/10000" has 10 characters and
	// gives 60.
	const std::int32_t t = static_cast<std::int32_t>(text.size()) * 12 / 2;
	DrawMasteryText(text, x + 47 + w / 2 - t + 25, y + 46);
	// Comes after the strip, so that what the base draws is not covered by it.
	TJarvo_GrBasic::Draw();
}

void TZello_MainBtnForm::DrawMasteryText(const std::string &Text, std::int32_t X, std::int32_t Y)
{
	UiTextLine(X, Y, 2, 0xFFFFFF, 0, Text);
}

} // namespace orvel
