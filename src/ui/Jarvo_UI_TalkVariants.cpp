// The dialogue variants of the story scenes (window and widget subsystem): story box,
// cut-scene box, quiz box and the two full-width boxes, the main interface they hide,
// their registration with the window registry and the creation of the singled-out boxes.
#include "ui/Jarvo_UI_TalkVariants.h"

#include <algorithm>

#include "gfx/DigitFonts.h"
#include "gfx/Kilpa_texmgr.h"
#include "ui/Gormi_Cursor.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Handler.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/Jarvo_UI_Notice.h"
#include "ui/Jarvo_UI_Scroll.h"
#include "ui/Jarvo_UI_SelectText.h"
#include "ui/WindowRegistry.h"

namespace orvel {

namespace {

// Adapts the shared dialogue box to the story scenes: each class overrides steps of
// TJarvo_TalkMsgFormPlus such as showing, drawing, frame choice and choice layout, often running
// the base step first and then adjusting its result. The boxes act on the game through TalkHost()
// and find one another through TalkBoxes(), which CreateTalkBoxes fills. What they share is the
// visibility of the main interface: the story box notes its claim in HudHidden, and the full-width
// boxes consult that flag before they bring the interface back.
constexpr std::int32_t WideBoxWidth = 700;
constexpr std::int32_t WideBoxHeight = 169;

// States 0, 2 and everything from 5 up count as unlocked. The cut-scene box also uses this test,
// to decide on its small frame.
bool VariantLockedState(std::uint8_t state) { return state == 1 || state == 3 || state == 4; }

// The story and choice boxes touch the main interface only in the game, outside the
// story-scene player's own scenes and outside the locked states.
bool VariantMayTouchHud(const TalkUiHost &host)
{
	return host.InGame() && !host.StoryPlayerBusy() && !VariantLockedState(host.ControlState());
}

// An empty Story slot, or one holding another class, makes the cast yield null and counts as not
// hidden.
bool VariantStoryHidHud()
{
	const auto *story = dynamic_cast<const TAvgMsgForm *>(TalkBoxes().Story);
	return story != nullptr && story->HudHidden;
}

// With mapFrame false the map frame keeps whatever visibility it has.
void VariantSetHud(TalkUiHost &host, bool visible, bool mapFrame)
{
	host.SetMainBarsVisible(visible);
	host.SetTimedEffectBarVisible(visible);
	if (mapFrame) host.SetMapFrameVisible(visible);
}

// The full-width boxes hide the main interface while shown and bring it back when hidden,
// unless a minigame runs or the story box still covers it.
void VariantWideBoxShown(bool shown)
{
	TalkUiHost &host = TalkHost();
	if (!VariantMayTouchHud(host)) return;
	// Hiding also happens during a minigame; the minigame and the story box hold back only the
	// return of the interface.
	if (shown)
		VariantSetHud(host, false, true);
	else if (!host.MinigameRunning() && !VariantStoryHidHud())
		VariantSetHud(host, true, true);
}

// The full-width boxes' choice list: as wide as the longest choice in 24-pixel glyphs,
// within 357 and 576 pixels, centred in the 700-pixel box.
std::int32_t VariantChoiceWidth(const TJarvo_SelectText &list)
{
	// Text.size() counts bytes, so a two-byte character gives 2 * 12 = 24 pixels. A longest choice
	// of 40 bytes gives 480, one of 20 bytes gives 240 and is raised to 357, one of 50 bytes gives
	// 600 and is cut to 576. An empty list gives 357.
	std::int32_t longest = 0;
	for (const TListLine &line : list.GetLines())
		longest = std::max(longest, static_cast<std::int32_t>(line.Text.size()));
	return std::clamp(longest * 12, 357, 576);
}

// Moves the panel 17 pixels right for every choice longer than 42 characters.
std::int32_t VariantLongChoiceShift(const TJarvo_SelectText &list)
{
	// The length is in bytes, so the limit is 21 two-byte characters. Choices of 43, 50 and 10
	// bytes give 34 pixels.
	std::int32_t shift = 0;
	for (const TListLine &line : list.GetLines())
		if (line.Text.size() > 42) shift += 17;
	return shift;
}

void VariantPlaceWidePanel(TJarvo_panel &panel, std::int32_t width, std::int32_t top, std::int32_t height)
{
	// The panel sits 20 pixels right of the exact centre: width 500 gives (700 - 500) / 2 + 20 =
	// 120.
	panel.Left = (WideBoxWidth - width) / 2 + 20;
	panel.Top = top;
	panel.Width = width;
	panel.Height = height;
}

} // namespace

// ---- Story box

TAvgMsgForm::TAvgMsgForm(TJarvo_GrBasic *AParent)
    : TJarvo_TalkMsgFormPlus(AParent)
{
	ActorFigure = NewTalkFigure();
	ActorFigure->Kind = 3;
	HomeTop = ScreenHeight - 195;
}

void TAvgMsgForm::Setup(std::string_view APicName, std::int32_t ALeft, std::int32_t ATop, std::int32_t AWidth,
    std::int32_t AHeight, bool AUseSrcRect, std::int32_t ASrcX, std::int32_t ASrcY, std::int32_t ASrcW,
    std::int32_t ASrcH)
{
	TJarvo_TalkMsgFormPlus::Setup(APicName, ALeft, ATop, AWidth, AHeight, AUseSrcRect, ASrcX, ASrcY, ASrcW, ASrcH);
	// Set again after the base Setup, so that the home position stays 195 pixels above the bottom
	// edge whatever ATop was passed.
	HomeTop = ScreenHeight - 195;
}

void TAvgMsgForm::SetSpeakerSlot(std::int32_t Slot, const TTalkSpeaker &Actor)
{
	// Slots 0 and 1 both give face 0; slot 4 gives face 3.
	FaceNumber = static_cast<std::uint8_t>(Slot == 0 ? 0 : Slot - 1);
	TalkHost().SetStorySpeakingActor(Actor.Id, Actor.Kind, FaceNumber);
}

void TAvgMsgForm::ShowText(std::string_view Text, std::int32_t ADurationMs, bool AModal, bool IndentWrapped)
{
	// Tag records whether a button should be seen in the current layout, and Draw turns it into
	// Visible. Each new text therefore brings back the normal layout, with the restore button off.
	AutoButton->Tag = HideButton->Tag = PhotoButton->Tag = 1;
	RestoreButton->Tag = 0;
	// With the automatic advance a line stays 30 ms a byte and a second more.
	if (AutoDialog) ADurationMs = static_cast<std::int32_t>(Text.size()) * 30 + 1000;
	// With AutoDialog on, a 40-byte line arrives here with 40 * 30 + 1000 = 2200 ms whatever the
	// caller asked for; otherwise the caller's duration passes through.
	TJarvo_TalkMsgFormPlus::ShowText(Text, ADurationMs, AModal, IndentWrapped);
}

TPoint TAvgMsgForm::NextIconOffset() const
{
	const TPoint p = TalkHost().StorySpeakerOffset();
	return { p.X + 287, p.Y + 30 };
}

void TAvgMsgForm::Draw()
{
	if (!Visible) return;
	TalkUiHost &host = TalkHost();
	// Repeated on each draw, so main bars switched on elsewhere while the box is up go off again.
	if (host.InGame()) host.SetMainBarsVisible(false);
	TJarvo_FixedButton *storyButtons[] = { AutoButton, HideButton, RestoreButton, PhotoButton };
	// Only Visible is cleared here. The tags stay, so the same buttons return once the box is open
	// and no photo is requested.
	if (!Opened || PhotoRequested) {
		for (TJarvo_FixedButton *b : storyButtons)
			b->Visible = false;
	} else {
		const std::string_view autoPic = AutoDialog ? "Btn_AvgAuto_2" : "Btn_AvgAuto_1";
		// Setup runs only when the picture has to change, not on each draw.
		if (AutoButton->PicName != autoPic) AutoButton->Setup(autoPic, 594, -10, 44, 15);
		for (TJarvo_FixedButton *b : storyButtons)
			b->Visible = b->Tag == 1;
	}
	TJarvo_TalkMsgFormPlus::Draw();
}

void TAvgMsgForm::Update()
{
	// Calls the panel's Update directly, passing over any Update of TJarvo_TalkMsgFormPlus.
	TJarvo_ShortMsgPanel::Update();
	if (Visible && Opened) TalkHost().SetStorySpeakerPoint(0, 0, true);
}

void TAvgMsgForm::Show()
{
	TJarvo_TalkMsgFormPlus::Show();
	TalkUiHost &host = TalkHost();
	if (VariantMayTouchHud(host) && !host.MinigameRunning()) {
		host.SetMainBarsVisible(false);
		host.SetTimedEffectBarVisible(false);
	}
	// Set even when the guard above left the bars alone, so a full-width box closing meanwhile
	// does not bring the interface back over the story box.
	HudHidden = true;
}

void TAvgMsgForm::Hide()
{
	TJarvo_TalkMsgFormPlus::Hide();
	TalkUiHost &host = TalkHost();
	if (VariantMayTouchHud(host) && !host.MinigameRunning()) VariantSetHud(host, true, true);
	HudHidden = false;
	TJarvo_TalkMsgFormPlus *main = TalkBoxes().MainDialogue;
	// A voice still attached to the main dialogue box ends with the story box. Clearing the file
	// name keeps a second Hide from stopping voices again.
	if (main != nullptr && !main->VoiceFile.empty()) {
		host.StopAllVoices();
		main->VoiceFile.clear();
	}
}

void TAvgMsgForm::AfterBoxClick()
{
	// Tag 0 means the box is not in the layout that ShowText sets, so a click on it first brings
	// the layout back; with Tag 1 the click changes nothing here.
	if (HideButton->Tag == 0) ResetStoryLayout();
}

// ---- Cut-scene box

TMorla_TalkMsgFormPlus_1::TMorla_TalkMsgFormPlus_1(TJarvo_GrBasic *AParent)
    : TJarvo_TalkMsgFormPlus(AParent)
{
}

void TMorla_TalkMsgFormPlus_1::SetWideFrame()
{
	Setup("Form_AvgOutFrame", 35, 405, 768, 169, true, 0, 0, 768, 169);
	// The margins follow the body type, so SpeakerFigure must already describe the current speaker
	// when this runs.
	if (SpeakerFigure->BodyType == 0)
		SetTextMargins(10, 45, 100, 45);
	else
		SetTextMargins(200, 45, 10, 45);
	MaxLineChars = 45;
}

// Picks the frame in passes, where a later pass overrides an earlier one: first by speaker, then
// the small frame for a locked state with its actor present, last the full-width or player case. A
// player with a portrait ends with the wide frame at 52, one without a portrait with the small
// frame, even if the locked pass chose otherwise.
void TMorla_TalkMsgFormPlus_1::ChooseFrame(std::uint8_t)
{
	TalkUiHost &host = TalkHost();
	const bool fullWidth = host.FullWidthTalk();
	const TTalkFigure &f = *SpeakerFigure;
	// Body type 250 is special even in full-width talk; the other route needs a figure of kind 1
	// with a portrait, outside full-width talk.
	SpecialSpeaker = (!fullWidth && f.Kind == 1 && HasPortrait && host.ShowsSpecialForm(f)) || f.BodyType == 250;
	if (!SpeakerIsPlayer && !fullWidth && !SpecialSpeaker)
		SetSmallFrame(25);
	else
		SetWideFrame();
	if (VariantLockedState(host.ControlState()) && host.SmallFrameActorPresent()) {
		CutSceneActor = true;
		SetSmallFrame(425);
	}
	if (fullWidth || SpeakerIsPlayer) {
		if (fullWidth) CutSceneMode = true;
		if (HasPortrait) {
			// Needed again because the locked pass may have set the small frame: this restores the
			// margins and line length, and the Setup after it only moves the frame from 35 to 52.
			SetWideFrame();
			Setup("Form_AvgOutFrame", 52, 405, 768, 169, true, 0, 0, 768, 169);
		} else {
			SetSmallFrame(25);
		}
	}
	// Copied last, so that the copies hold the flags as this call leaves them.
	SpecialFrame = SpecialSpeaker;
	CutSceneActorCopy = CutSceneActor;
	CutSceneModeCopy = CutSceneMode;
}

void TMorla_TalkMsgFormPlus_1::Draw()
{
	if (!Visible) return;
	// -1 means not looked up yet; the index is kept for later draws. The frame is drawn before the
	// base Draw, so it lies beneath the box's content.
	if (FramePicture == -1) FramePicture = UiPicIndex("Form_AvgFrame");
	if (TJarvo_CachePicDB *cache = GetPicCache(); cache != nullptr && FramePicture >= 0)
		cache->DrawPicAlpha(FramePicture, Left, Top, TalkHost().StoryFadeLevel());
	TJarvo_TalkMsgFormPlus::Draw();
	// Must follow the base Draw, so that nothing done there leaves the button visible.
	CloseButton->Visible = false;
}

// ---- Quiz box

void TMorla_TalkMsgFormPlus_2::Draw()
{
	TJarvo_TalkMsgFormPlus::Draw();
	// The number's place does not add Top: the box stands at the top of the screen.
	if (Visible && QuizNumber >= 0)
		DrawNumberText(Left + Width / 2, BoxHeight - 33, QuizNumber, "Num_White5_1", 11, true, false);
	CloseButton->Visible = false;
}

void TMorla_TalkMsgFormPlus_2::Show()
{
	TJarvo_TalkMsgFormPlus::Show();
	// Showing the box clears the number, so QuizNumber has to be assigned after Show, or Draw
	// leaves it out.
	QuizNumber = -1;
	HomeTop = 10;
	BoxHeight -= 11;
}

// ---- Full-width choice box

TWenki_TalkMsgFormPlus::TWenki_TalkMsgFormPlus(TJarvo_GrBasic *AParent)
    : TJarvo_TalkMsgFormPlus(AParent)
{
	BoxWidth = WideBoxWidth;
	BoxHeight = WideBoxHeight;
	ChoiceList->SetFontColor(0xFFFFFF);
	ChoiceList->ListKind = TSelectTextKind::DialogueChoice;
}

void TWenki_TalkMsgFormPlus::Draw()
{
	if (!Visible) return;
	// Setup gets 0 for the left edge, so Left must be set after it. Doing this on each draw keeps
	// the box centred if the screen size changes: 800 x 600 gives Left 50 and Top 215.
	Setup("", 0, (ScreenHeight - WideBoxHeight) / 2, WideBoxWidth, WideBoxHeight);
	Left = (ScreenWidth - WideBoxWidth) / 2;
	Top = (ScreenHeight - WideBoxHeight) / 2;
	TJarvo_TalkMsgFormPlus::Draw();
}

// Builds a backdrop that grows with the text from horizontal slices of two pictures. Rows 100 and
// on fill the middle, rows 0 to 39 form the head and rows 152 to 205 the foot. The middle starts
// at the fixed height 245, which the head, running from Top - 10, meets exactly when Top is 215,
// as on a 600-pixel-high screen.
void TWenki_TalkMsgFormPlus::DrawStrips()
{
	TJarvo_CachePicDB *cache = GetPicCache();
	if (cache == nullptr) return;
	if (FramePicture == -1) FramePicture = UiPicIndex("Form_AvgFrame");
	if (OuterFramePicture == -1) OuterFramePicture = UiPicIndex("Form_AvgOutFrame");
	// The blended picture goes down first and the outer frame over it. blendShift moves only the
	// blended one; the foot uses 4.
	auto strip = [&](std::int32_t y, std::int32_t fromRow, std::int32_t rows, std::int32_t blendShift) {
		if (FramePicture >= 0)
			cache->DrawPicRectAlpha(
			    FramePicture, Left + blendShift, y, 100, TRect { 0, fromRow, WideBoxWidth, fromRow + rows });
		UiDrawPicPart(OuterFramePicture, Left, y, 0, fromRow, WideBoxWidth, rows);
	};
	for (std::int32_t y : { 245, 270, 295, 320 })
		strip(y, 100, 25, 0);
	strip(345, 100, 9, 0);
	const auto lines = static_cast<std::int32_t>(Lines.size());
	// One 17-pixel slice for each text line: three lines fill 354 to 404, and the foot then starts
	// at 405.
	for (std::int32_t i = 0; i < lines; ++i)
		strip(354 + 17 * i, 100, 17, 0);
	strip(Top - 10, 0, 40, 0);
	strip(354 + 17 * lines, 152, 54, 4);
}

void TWenki_TalkMsgFormPlus::Update()
{
	TJarvo_ShortMsgPanel::Update();
	if (Visible && Opened) DrawStrips();
}

void TWenki_TalkMsgFormPlus::Show()
{
	TJarvo_TalkMsgFormPlus::Show();
	VariantWideBoxShown(true);
}

void TWenki_TalkMsgFormPlus::Hide()
{
	TJarvo_TalkMsgFormPlus::Hide();
	VariantWideBoxShown(false);
}

// Places the panel and returns the list's height. Up to four choices get 24 pixels each; more
// share a fixed 100 pixels and scroll. The division truncates, so one or two choices start a row
// lower than three or four. With Top 215, N 2 and C 2 the panel's top is 24 + 35 + 24 = 83 and its
// height 60.
std::int32_t TWenki_TalkMsgFormPlus::LayoutChoices(std::int32_t, std::int32_t, std::int32_t N, std::int32_t C)
{
	const std::int32_t width = VariantChoiceWidth(*ChoiceList);
	std::int32_t listHeight = 100;
	if (C <= 4) {
		listHeight = C * 24;
		VariantPlaceWidePanel(*ChoicePanel, width, (4 - C) / 2 * 24 + (Top - 180) + (N - 1) * 24, C * 24 + 12);
	} else {
		VariantPlaceWidePanel(*ChoicePanel, width, (N - 1) * 24 + Top - 180, 100);
	}
	PlaceChoiceList(width, listHeight);
	// The shift and the scroll bar's nudge come after PlaceChoiceList, so that it cannot overwrite
	// them.
	if (PortraitShown) ChoicePanel->Left += VariantLongChoiceShift(*ChoiceList);
	ChoiceScrollBar->Left += 2;
	ChoiceList->ScrollToTop();
	return listHeight;
}

void TWenki_TalkMsgFormPlus::PlaceCloseButton(std::int32_t, std::int32_t, std::int32_t N)
{
	CloseButton->Left = (WideBoxWidth - CloseButton->Width) / 2;
	// The step of 17 matches the slice DrawStrips adds for each line, so the button moves down
	// with the foot.
	CloseButton->Top = (N - 1) * 17 + Top - 60;
}

void TWenki_TalkMsgFormPlus::ShowChoicePanel(bool Value)
{
	// This box shows its choice panel and list whether or not it is a choice box.
	ChoicePanel->Visible = Value;
	ChoiceList->Visible = Value;
	// The limit of 4 must match LayoutChoices, where a fifth choice makes the list scroll.
	if (ChoiceCount() > 4) ChoiceScrollBar->Visible = Value;
}

namespace {

// The pointer lies neither on a choice nor on the Close button of a shown box.
bool VariantPressMissesChoices(const TJarvo_TalkMsgFormPlus &box)
{
	// The press's own point, as the main window stored it in the pointer state; the router
	// holds that of the last move.
	const TJarvo_UIHandler *handler = box.Handler;
	const TMouseInfo *mouse = handler != nullptr ? handler->MouseInfo : nullptr;
	const TJarvo_HInputDevice *router = handler != nullptr ? handler->InputDevice : nullptr;
	// Without a source for the pointer's position the press does not count as a miss, so no
	// reminder appears.
	if (mouse == nullptr && router == nullptr) return false;
	const std::int32_t x = mouse != nullptr ? mouse->X : router->X, y = mouse != nullptr ? mouse->Y : router->Y;
	// The panel and the button are placed relative to the box, so its corner is added before
	// comparing with the pointer.
	const std::int32_t lx = box.ChoicePanel->Left + box.Left, ly = box.ChoicePanel->Top + box.Top;
	// Two scroll bar widths are added, so that a press on the scroll bar counts as on the list.
	const std::int32_t lw = box.ChoiceList->Width + 2 * box.ChoiceScrollBar->Width, lh = box.ChoiceList->Height;
	const bool onList = x >= lx && x < lx + lw && y >= ly && y < ly + lh;
	const std::int32_t cx = box.CloseButton->Left + box.Left, cy = box.CloseButton->Top + box.Top;
	// The far edges are excluded: a button at x 100 takes 100 to 166.
	const bool onClose = x >= cx && x < cx + 67 && y >= cy && y < cy + 25;
	return !onList && !onClose;
}

} // namespace

void TWenki_TalkMsgFormPlus::CheckChoiceClick()
{
	if (VariantPressMissesChoices(*this)) ShowNoticeText("Choose ", 2000);
}

// ---- Full-width talk box

TWenki_TalkMsgFormPlus_2::TWenki_TalkMsgFormPlus_2(TJarvo_GrBasic *AParent)
    : TJarvo_TalkMsgFormPlus(AParent)
{
	BoxWidth = WideBoxWidth;
	BoxHeight = WideBoxHeight;
	ChoiceList->SetFontColor(0xFFFFFF);
	ChoiceList->ListKind = TSelectTextKind::DialogueChoice;
}

void TWenki_TalkMsgFormPlus_2::Draw()
{
	if (!Visible) return;
	Setup("", 0, ScreenHeight - 190, WideBoxWidth, WideBoxHeight);
	Left = (ScreenWidth - WideBoxWidth) / 2;
	// On a 600-pixel-high screen this is 410, which leaves 21 pixels free below the 169-pixel box.
	Top = ScreenHeight - 190;
	TJarvo_TalkMsgFormPlus::Draw();
}

void TWenki_TalkMsgFormPlus_2::Update()
{
	TJarvo_ShortMsgPanel::Update();
	// Reports the box's real corner with false, where the story box reports 0, 0 with true.
	if (Visible && Opened) TalkHost().SetStorySpeakerPoint(Left, Top, false);
}

void TWenki_TalkMsgFormPlus_2::Paint(TJarvo_HInputDevice &Input)
{
	// Cleared before each paint, so a button made visible elsewhere is hidden again before the
	// panel paints.
	OkButton->Visible = false;
	CancelButton->Visible = false;
	CloseButton->Visible = false;
	TJarvo_ShortMsgPanel::Paint(Input);
}

void TWenki_TalkMsgFormPlus_2::Show()
{
	TJarvo_TalkMsgFormPlus::Show();
	VariantWideBoxShown(true);
}

void TWenki_TalkMsgFormPlus_2::Hide()
{
	TJarvo_TalkMsgFormPlus::Hide();
	VariantWideBoxShown(false);
}

std::int32_t TWenki_TalkMsgFormPlus_2::LayoutChoices(std::int32_t BW, std::int32_t BH, std::int32_t N, std::int32_t C)
{
	// In any role but Talk the box uses the ordinary layout with all four arguments; the Talk
	// layout ignores BW, BH and N.
	if (Role() != TTalkRole::Talk) return TJarvo_TalkMsgFormPlus::LayoutChoices(BW, BH, N, C);
	const std::int32_t width = VariantChoiceWidth(*ChoiceList);
	std::int32_t listHeight = 72;
	if (C <= 3) {
		listHeight = C * 24;
		// The lower edge stays at 161 for one to three choices: one gives top 125 and height 36,
		// three give top 77 and height 84.
		VariantPlaceWidePanel(*ChoicePanel, width, (3 - C) * 24 + 77, C * 24 + 12);
	} else {
		VariantPlaceWidePanel(*ChoicePanel, width, 79, 72);
	}
	PlaceChoiceList(width, listHeight);
	if (PortraitShown) ChoicePanel->Left += VariantLongChoiceShift(*ChoiceList);
	ChoiceScrollBar->Left += 2;
	ChoiceList->ScrollToTop();
	return listHeight;
}

void TWenki_TalkMsgFormPlus_2::ShowChoicePanel(bool Value)
{
	if (Role() != TTalkRole::Talk || !IsChoiceBox) {
		TJarvo_TalkMsgFormPlus::ShowChoicePanel(Value);
		return;
	}
	ChoicePanel->Visible = Value;
	ChoiceList->Visible = Value;
	// The same limit of 3 as in LayoutChoices, beyond which the list keeps 72 pixels and scrolls.
	if (ChoiceCount() > 3) ChoiceScrollBar->Visible = Value;
}

void TWenki_TalkMsgFormPlus_2::CheckChoiceClick()
{
	if (VariantPressMissesChoices(*this)) ShowNoticeText("Choose ", 2000);
}

// ---- Registration and creation

void RegisterTalkBoxClasses()
{
	// make is captured by copy, so the stored factory stays valid after add returns. Each call
	// builds a new box without a parent and hands it over in a unique_ptr.
	auto add = [](std::string_view name, auto make) {
		RegisterWindowClass(name, [make] { return std::unique_ptr<TJarvo_Component>(make()); });
	};
	add("TJarvo_TalkMsgFormPlus", [] { return new TJarvo_TalkMsgFormPlus(nullptr); });
	add("TZello_TalkMsgFormPlus_1", [] { return new TZello_TalkMsgFormPlus_1(nullptr); });
	add("TZello_TalkMsgFormPlus_2", [] { return new TZello_TalkMsgFormPlus_2(nullptr); });
	add("TAvgMsgForm", [] { return new TAvgMsgForm(nullptr); });
	add("TMorla_TalkMsgFormPlus_1", [] { return new TMorla_TalkMsgFormPlus_1(nullptr); });
	add("TMorla_TalkMsgFormPlus_2", [] { return new TMorla_TalkMsgFormPlus_2(nullptr); });
	add("TWenki_TalkMsgFormPlus", [] { return new TWenki_TalkMsgFormPlus(nullptr); });
	add("TWenki_TalkMsgFormPlus_2", [] { return new TWenki_TalkMsgFormPlus_2(nullptr); });
}

// Meant to run once: a second call would add nine more windows to Owner and point the set at the
// new ones.
void CreateTalkBoxes(TJarvo_UIHandler &Owner)
{
	TTalkBoxSet &set = TalkBoxes();
	auto add = [&Owner](TJarvo_TalkMsgFormPlus *box) {
		Owner.AddWindow(box);
		return box;
	};
	set.MainDialogue = add(new TJarvo_TalkMsgFormPlus(nullptr));
	set.Notice = add(new TZello_TalkMsgFormPlus_1(nullptr));
	set.MidNotice = add(new TZello_TalkMsgFormPlus_2(nullptr));
	// The Story slot must hold a TAvgMsgForm, since VariantStoryHidHud casts to that class to read
	// HudHidden.
	set.Story = add(new TAvgMsgForm(nullptr));
	set.CutScene = add(new TMorla_TalkMsgFormPlus_1(nullptr));
	set.Quiz = add(new TMorla_TalkMsgFormPlus_2(nullptr));
	set.Choice = add(new TWenki_TalkMsgFormPlus(nullptr));
	set.Talk = add(new TWenki_TalkMsgFormPlus_2(nullptr));
	// A separate object of the same class as Talk, with its own TextOffsetX.
	set.Talk2 = add(new TWenki_TalkMsgFormPlus_2(nullptr));
}

} // namespace orvel
