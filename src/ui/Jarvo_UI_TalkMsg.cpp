// The dialogue box (window and widget subsystem): creation of its buttons and choice
// list, the Show family, answers, input, the frame choice for a new text and the sizing.
#include "ui/Jarvo_UI_TalkMsg.h"

#include <algorithm>
#include <random>
#include <string>
#include <utility>

#include "gfx/Kilpa_texmgr.h"
#include "platform/Clock.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Handler.h"
#include "ui/Jarvo_UI_Scroll.h"
#include "ui/Jarvo_UI_SelectText.h"
#include "ui/Jarvo_UI_TextBytes.h"

namespace orvel {

namespace {

// Runs a dialogue box from question to answer. The question methods clear the last showing through
// PrepareShow, store the caller's handlers, fill in choices if there are any and hand the text to
// the base panel. Relayout and SetButtonsVisible read the stored handlers to size the box and
// decide which buttons appear. The answer buttons, Escape and the choice list end in Answer, which
// runs the handler and clears the box. ChooseFrame picks the frame by the box's role, which
// depends on the shared talkBoxes as well as on the class.
constexpr std::string_view TalkOkPic = "btn_ok_2";
constexpr std::string_view TalkCancelPic = "btn_cancel_s";
constexpr std::string_view TalkClosePic = "Btn_Close_2";
constexpr std::string_view TalkCompletePic = "Icon_Complete1";
// The choice list's place in its panel.
constexpr std::int32_t kChoiceInsetX = 6, kChoiceInsetY = 8;

TTalkBoxSet talkBoxes;

void TalkSetPicture(TJarvo_FixedButton *button, std::string_view name)
{
	// The index goes back to -1 with the name, so the button does not keep the index of its former
	// picture.
	button->PicName = name;
	button->PicIndex = -1;
}

constexpr std::int32_t kTalkButtonWidth = 67, kTalkCompleteWidth = 88;

// The button as the box made it: its picture whole, the standard width.
void TalkSetButton(TJarvo_FixedButton *button, std::string_view name, std::int32_t width)
{
	button->Setup(name, button->Left, button->Top, width, button->Height);
}

TJarvo_FixedButton *TalkMakeButton(TJarvo_GrBasic *box, std::string_view pic, std::int32_t x, std::int32_t y,
    std::int32_t w, std::int32_t h, std::string_view hint)
{
	auto *b = Make<TJarvo_FixedButton>(box);
	b->Setup(pic, x, y, w, h);
	b->SetHint(hint);
	b->Visible = false;
	return b;
}

bool TalkLockedState(std::uint8_t state) { return state == 1 || state == 3 || state == 4; }

} // namespace

TTalkBoxSet &TalkBoxes() { return talkBoxes; }

// Gives 6000 to 7999 milliseconds. The generator is shared and has a fixed seed, so successive
// boxes draw successive values from a sequence that is the same in each run.
std::int32_t TalkEyeBlinkInterval()
{
	static std::minstd_rand talkRandom(20240101u);
	return 6000 + static_cast<std::int32_t>(talkRandom() % 2000u);
}

TJarvo_TalkMsgFormPlus::TJarvo_TalkMsgFormPlus(TJarvo_GrBasic *AParent)
    : TJarvo_ShortMsgPanel(AParent)
{
	// Escape reaches dialogue boxes as a key, never through the window handler's closing.
	EscapeCloses = false;
	EyeBlinkIntervalMs = TalkEyeBlinkInterval();
	EyeBlinkStart = platform::Now();
	HomeY = 250;
	// Comes before MakeButtons, which places the Close and Complete buttons from the box's Width
	// and Height.
	Setup("panel22", 250, 25, 170, 68, true, 0, 0, 314, 152);
	SetBorder(50, 32, 60, 32);
	SetTextMargins(50, 31, 50, 31);
	AnimMode = 1;
	SpeakerFigure = NewTalkFigure();
	SecondFigure = NewTalkFigure();
	MakeButtons();
	MakeChoices();
	// ClearButtons dereferences the buttons, the choice panel, its list and its bar, so it can run
	// only after both Make methods.
	ClearButtons();
	NextIcon = UiPicIndex("Icon_Nextone_1");
	// The icon may not be in the cache yet; it is then loaded from its file and looked up once
	// more. Without a cache the index stays -1.
	if (NextIcon == -1) {
		if (TJarvo_CachePicDB *cache = GetPicCache()) cache->LoadPicFile("pic\\", "Icon_Nextone_1", 0, true);
		NextIcon = UiPicIndex("Icon_Nextone_1");
	}
	NextIconWidth = UiPicWidth(NextIcon);
	NextIconHalfHeight = UiPicHeight(NextIcon) / 2;
	NextIconTime = platform::TickCount();
}

TJarvo_TalkMsgFormPlus::~TJarvo_TalkMsgFormPlus()
{
	// A destroyed box leaves no stale entry among the singled-out ones.
	TTalkBoxSet &set = TalkBoxes();
	// Role compares boxes with these pointers and ChooseFrame writes through MainDialogue, so a
	// slot left pointing here would be used after the box is gone. A box may fill several slots,
	// hence no early exit.
	for (TJarvo_TalkMsgFormPlus **slot : { &set.MainDialogue, &set.Notice, &set.MidNotice, &set.Story, &set.CutScene,
	         &set.Quiz, &set.Choice, &set.Talk, &set.Talk2 })
		if (*slot == this) *slot = nullptr;
}

void TJarvo_TalkMsgFormPlus::MakeButtons()
{
	OkButton = TalkMakeButton(this, TalkOkPic, 153, 256, kTalkButtonWidth, 25, {});
	CancelButton = TalkMakeButton(this, TalkCancelPic, 229, 256, kTalkButtonWidth, 25, {});
	CloseButton = TalkMakeButton(this, TalkClosePic, (Width - 70) / 2, Height - 44, kTalkButtonWidth, 25, {});
	CompleteButton = TalkMakeButton(this, TalkCompletePic, (Width - 70) / 2, Height - 44, kTalkCompleteWidth, 25, {});
	AutoButton = TalkMakeButton(this, "Btn_AvgAuto_1", 594, -10, 44, 15, "Auto dialog");
	HideButton = TalkMakeButton(this, "btn_AvgHide", 682, -10, 18, 15, "Hide dialog");
	RestoreButton = TalkMakeButton(this, "btn_AvgMax", 682, -10, 18, 15, {});
	PhotoButton = TalkMakeButton(this, "btn_AvgPhoto", 638, -10, 44, 15, "Photo");
	CancelButton->ReleaseSound = true;
	CloseButton->ReleaseSound = true;
	CompleteButton->ReleaseSound = true;
	// The home positions are taken here, before Relayout moves the buttons for the first text.
	OkHome = { OkButton->Left, OkButton->Top };
	CancelHome = { CancelButton->Left, CancelButton->Top };
	CloseHome = { CloseButton->Left, CloseButton->Top };
	CompleteHome = { CompleteButton->Left, CompleteButton->Top };
	OkPicture = UiPicIndex(TalkOkPic);
	CancelPicture = UiPicIndex(TalkCancelPic);
	ClosePicture = UiPicIndex(TalkClosePic);
	CompletePicture = UiPicIndex(TalkCompletePic);
	OkButton->OnMouseUp = [this] { ClickOk(); };
	CancelButton->OnMouseUp = [this] { ClickCancel(); };
	CloseButton->OnMouseUp = [this] { Close(); };
	CompleteButton->OnMouseUp = [this] { ClickComplete(); };
	AutoButton->OnMouseUp = [this] {
		// Switching automatic mode on ends the opening phase; switching it off clears Timed, so
		// the two flags are not both touched by one click.
		AutoDialog = !AutoDialog;
		if (AutoDialog)
			Opening = false;
		else
			Timed = false;
	};
	HideButton->OnMouseUp = [this] {
		// The box is not made invisible but moved to 100, 593. The tags of Auto, Hide and Restore
		// take the opposite of what ResetStoryLayout gives them, while Photo keeps 1 in both
		// layouts.
		HomeLeft = Left = 100;
		HomeTop = Top = 593;
		AutoButton->Tag = HideButton->Tag = 0;
		RestoreButton->Tag = PhotoButton->Tag = 1;
	};
	RestoreButton->OnMouseUp = [this] { ResetStoryLayout(); };
	PhotoButton->OnMouseUp = [this] {
		// The handler takes no picture itself; it only leaves the request in this flag and plays
		// the sound.
		PhotoRequested = true;
		PlayUiSound("sound\\SEB0013.WAV");
	};
}

void TJarvo_TalkMsgFormPlus::MakeChoices()
{
	ChoicePanel = Make<TJarvo_panel>(this);
	ChoicePanel->SetBorder(50, 55, 60, 60);
	ChoicePanel->HoverHighlight = false;
	ChoiceList = Make<TJarvo_SelectText>(ChoicePanel);
	ChoiceList->SetBounds(kChoiceInsetX, kChoiceInsetY, 200, 135);
	ChoiceList->SetFontColor(0x00FFFF);
	ChoiceList->OnSelect = [this](std::int32_t index) { TakeChoice(index); };
	ChoiceScrollBar = Make<TJarvo_ScrollButton>(ChoicePanel);
	ChoiceScrollBar->Setup("rail_H4", 0, 0, 13, 170, true, 0, 0, 13, 152);
	ChoiceScrollBar->SetThumbPicture("bar_H4", 0, 0, 11, 17);
	ChoiceScrollBar->SetCapSizes(7, 16);
	ChoiceScrollBar->FocusCandidate = false;
	ChoiceList->SetScrollBar(ChoiceScrollBar);
}

TTalkRole TJarvo_TalkMsgFormPlus::Role() const
{
	const TTalkBoxSet &set = TalkBoxes();
	// The main slot wins over the class, so a box of another class registered there acts as the
	// main dialogue. Nothing is cached, and a change in the set counts from the next call.
	if (this == set.MainDialogue) return TTalkRole::Main;
	const TTalkRole role = ClassRole();
	if (role == TTalkRole::Talk && this == set.Talk2) return TTalkRole::Talk2;
	return role;
}

// ---- Buttons and handlers

void TJarvo_TalkMsgFormPlus::ClearButtons()
{
	// PlacedChoices is left alone here, so a place given before a Show call survives PrepareShow;
	// Answer and Hide are what drop it.
	IsChoiceBox = false;
	for (TJarvo_GrBasic *e : { static_cast<TJarvo_GrBasic *>(OkButton), static_cast<TJarvo_GrBasic *>(CancelButton),
	         static_cast<TJarvo_GrBasic *>(CloseButton), static_cast<TJarvo_GrBasic *>(CompleteButton),
	         static_cast<TJarvo_GrBasic *>(ChoiceList), static_cast<TJarvo_GrBasic *>(ChoicePanel),
	         static_cast<TJarvo_GrBasic *>(ChoiceScrollBar), static_cast<TJarvo_GrBasic *>(AutoButton),
	         static_cast<TJarvo_GrBasic *>(HideButton), static_cast<TJarvo_GrBasic *>(RestoreButton),
	         static_cast<TJarvo_GrBasic *>(PhotoButton) })
		e->Visible = false;
	OnOk = nullptr;
	OnCancel = nullptr;
	OnClose = nullptr;
	OnChoose = nullptr;
	OnHide = nullptr;
	OnComplete = nullptr;
	ChoiceList->Clear();
}

std::string_view TJarvo_TalkMsgFormPlus::ClosePictureName() const { return TalkClosePic; }

// A caller that dressed a button anew (a wider button with its own picture) did so for its
// own question: the next question gets the standard button back.
void TJarvo_TalkMsgFormPlus::PrepareShow(bool UseOk, bool UseCancel, bool UseClose, bool UseComplete)
{
	// This drops all handlers, so callers must store theirs after PrepareShow, not before.
	ClearButtons();
	if (UseOk) TalkSetButton(OkButton, TalkOkPic, kTalkButtonWidth);
	if (UseCancel) TalkSetButton(CancelButton, TalkCancelPic, kTalkButtonWidth);
	if (UseClose) TalkSetButton(CloseButton, ClosePictureName(), kTalkButtonWidth);
	if (UseComplete) TalkSetButton(CompleteButton, TalkCompletePic, kTalkCompleteWidth);
}

// Cuts the choices at CR, LF or CR LF. For "Yes\r\nNo" the first cut is at 3, the LF moves it to 4
// and the next piece starts at 5. AddItem ignores empty pieces, so blank lines take no index and
// the index given to OnChoose counts the lines actually listed.
void TJarvo_TalkMsgFormPlus::FillChoices(std::string_view Choices)
{
	std::size_t start = 0;
	while (start <= Choices.size()) {
		std::size_t end = Choices.find_first_of("\r\n", start);
		if (end == std::string_view::npos) end = Choices.size();
		ChoiceList->AddItem(Choices.substr(start, end - start));
		if (end + 1 < Choices.size() && Choices[end] == '\r' && Choices[end + 1] == '\n') ++end;
		start = end + 1;
	}
	// Set after PrepareShow has cleared it and before ShowText, because Relayout and
	// ShowChoicePanel leave the choices out while it is false.
	IsChoiceBox = true;
}

void TJarvo_TalkMsgFormPlus::ShowMessage(
    std::string_view Text, bool AModal, TNotifyEvent AOnOk, TNotifyEvent AOnCancel, bool IndentWrapped)
{
	// Dressing a button does not show it: SetButtonsVisible shows those whose handler is set, so
	// an empty AOnCancel gives a box with OK alone.
	PrepareShow(true, true, false, false);
	OnOk = std::move(AOnOk);
	OnCancel = std::move(AOnCancel);
	ShowText(Text, 0, AModal, IndentWrapped);
}

void TJarvo_TalkMsgFormPlus::ShowMessage3(std::string_view Text, bool AModal, TNotifyEvent AOnOk,
    TNotifyEvent AOnCancel, TNotifyEvent AOnClose, bool IndentWrapped)
{
	PrepareShow(true, true, true, false);
	OnOk = std::move(AOnOk);
	OnCancel = std::move(AOnCancel);
	OnClose = std::move(AOnClose);
	ShowText(Text, 0, AModal, IndentWrapped);
}

void TJarvo_TalkMsgFormPlus::DressOkAndClose(
    std::string_view OkPicture, std::string_view ClosePicture, std::int32_t Width)
{
	// Works on the showing in progress, since the next PrepareShow restores the buttons it uses.
	// An empty picture or a width of 0 keeps the present one.
	for (const auto &[button, picture] : { std::pair { OkButton, OkPicture }, std::pair { CloseButton, ClosePicture } }) {
		// A copy, so that Setup is not handed a view of the very PicName it may replace.
		const std::string name = picture.empty() ? button->PicName : std::string(picture);
		const std::int32_t w = Width > 0 ? Width : button->Width;
		button->Setup(name, button->Left, button->Top, w, button->Height, true, 0, 0, w, button->Height);
	}
	// The button positions depend on the button widths, so they are worked out again.
	Relayout();
}

void TJarvo_TalkMsgFormPlus::ShowMessage4(std::string_view Text, bool AModal, TNotifyEvent AOnOk,
    TNotifyEvent AOnCancel, TNotifyEvent AOnComplete, TNotifyEvent AOnClose, bool IndentWrapped)
{
	PrepareShow(true, true, true, true);
	OnOk = std::move(AOnOk);
	OnCancel = std::move(AOnCancel);
	OnComplete = std::move(AOnComplete);
	OnClose = std::move(AOnClose);
	ShowText(Text, 0, AModal, IndentWrapped);
}

void TJarvo_TalkMsgFormPlus::ShowMessageEx(std::string_view Text, std::int32_t ADurationMs, TNotifyEvent AOnOk,
    TNotifyEvent AOnCancel, TNotifyEvent AOnHide, bool AModal, bool IndentWrapped)
{
	PrepareShow(true, true, false, false);
	OnOk = std::move(AOnOk);
	OnCancel = std::move(AOnCancel);
	// OnHide runs from Hide. Once an answer's handler has returned, ClearButtons has dropped it,
	// so it fires for an answer only if that handler hides the box itself.
	OnHide = std::move(AOnHide);
	ShowText(Text, ADurationMs, AModal, IndentWrapped);
}

void TJarvo_TalkMsgFormPlus::ShowMessageOwnButton(
    std::string_view Text, bool AModal, TNotifyEvent AOnOk, TNotifyEvent AOnCancel, bool IndentWrapped)
{
	PrepareShow(true, false, false, false);
	// The Cancel button wears the close picture but still runs OnCancel. OnClose stays empty, so
	// the real Close button is not shown and Escape gives no answer. The next PrepareShow that
	// uses Cancel puts its own picture back.
	TalkSetPicture(CancelButton, TalkClosePic);
	OnOk = std::move(AOnOk);
	OnCancel = std::move(AOnCancel);
	ShowText(Text, 0, AModal, IndentWrapped);
}

void TJarvo_TalkMsgFormPlus::ShowChoices(std::string_view Text, std::string_view Choices, TIndexEvent AOnChoose,
    TNotifyEvent AOnClose, bool AModal, bool IndentWrapped)
{
	PrepareShow(false, false, true, false);
	OnChoose = std::move(AOnChoose);
	OnClose = std::move(AOnClose);
	FillChoices(Choices);
	ShowText(Text, 0, AModal, IndentWrapped);
}

void TJarvo_TalkMsgFormPlus::ShowChoiceList(
    std::string_view Text, std::string_view Choices, TIndexEvent AOnChoose, bool AModal, bool IndentWrapped)
{
	// No OnClose is stored, so the box offers no Close button and Escape does not dismiss it.
	PrepareShow(false, false, false, false);
	OnChoose = std::move(AOnChoose);
	FillChoices(Choices);
	ShowText(Text, 0, AModal, IndentWrapped);
}

void TJarvo_TalkMsgFormPlus::ShowTextWithClick(
    std::string_view Text, std::int32_t ADurationMs, TNotifyEvent AOnFinish, bool AModal, bool IndentWrapped)
{
	// With the handlers gone and IsChoiceBox false, MouseUp lets a click on the box itself
	// through.
	ClearButtons();
	TJarvo_ShortMsgPanel::ShowTextWithClick(Text, ADurationMs, std::move(AOnFinish), AModal, IndentWrapped);
}

// ---- Answers

void TJarvo_TalkMsgFormPlus::Answer(TNotifyEvent Handler)
{
	// An answer also ends the opening phase; with a speaker id of 0 Relayout no longer reserves
	// room for the figure.
	if (Opening) {
		Opening = false;
		SpeakerFigure->Id = 0;
	}
	// A caller's place of the list was for the showing just answered.
	PlacedChoices.reset();
	if (Handler) Handler();
	// After the handler, so the answer ends the exchange: a box the handler showed again
	// keeps its text but loses its handlers and buttons, and the fold fires no OnHide.
	ClearButtons();
}

// Answer takes the handler by value, so the handler may show the box again and thereby replace or
// clear OnOk while its own copy is still running.
void TJarvo_TalkMsgFormPlus::ClickOk() { Answer(OnOk); }
void TJarvo_TalkMsgFormPlus::ClickCancel() { Answer(OnCancel); }
void TJarvo_TalkMsgFormPlus::ClickComplete() { Answer(OnComplete); }
void TJarvo_TalkMsgFormPlus::Close() { Answer(OnClose); }

// Wraps the index and a copy of OnChoose into a plain handler, so a choice ends the showing by the
// same path as a button. Without OnChoose an empty handler is passed, and Answer still clears the
// box.
void TJarvo_TalkMsgFormPlus::TakeChoice(std::int32_t Index)
{
	TIndexEvent chosen = OnChoose;
	Answer(chosen ? TNotifyEvent([chosen, Index] { chosen(Index); }) : TNotifyEvent());
}

// ---- Showing, hiding, input

void TJarvo_TalkMsgFormPlus::Show()
{
	TalkUiHost &host = TalkHost();
	// A voice still noted from the previous showing is stopped before the box appears again.
	if (!VoiceFile.empty()) {
		host.StopAllVoices();
		VoiceFile.clear();
	}
	TJarvo_ShortMsgPanel::Show();
	// An interface that is already hidden is left so, even if this box does not ask for it; Hide,
	// by contrast, switches the hiding off whatever switched it on.
	if (Handler != nullptr && !Handler->HideUI) Handler->SetHideUI(HideUIOnShow);
}

void TJarvo_TalkMsgFormPlus::Hide()
{
	// The base hides the box before OnHide runs, so a handler that shows it again is not undone by
	// this call.
	TJarvo_ShortMsgPanel::Hide();
	PlacedChoices.reset();
	// Before the clearing: OnHide sees the box's speaker and hide-UI state as they were,
	// and a box it shows again is cleared with this one.
	if (TNotifyEvent hidden = OnHide) hidden();
	ClearButtons();
	SpeakerFigure->Id = 0;
	PortraitShown = false;
	HasPortrait = false;
	SpecialFrame = CutSceneActorCopy = CutSceneModeCopy = false;
	if (!VoiceFile.empty()) {
		TalkHost().StopAllVoices();
		VoiceFile.clear();
	}
	if (Handler != nullptr) Handler->SetHideUI(false);
}

void TJarvo_TalkMsgFormPlus::MouseUp(ShiftState, std::int32_t, std::int32_t)
{
	// A box that waits for one of these answers ignores clicks beside its buttons, so it cannot be
	// dismissed without choosing.
	if (IsChoiceBox || OnOk || OnCancel || OnClose) return;
	FireEvent(OnClick);
	AfterBoxClick();
}

void TJarvo_TalkMsgFormPlus::MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	TJarvo_ShortMsgPanel::MouseDown(Shift, X, Y);
	// Pressing on a plain text box cuts its opening phase short and drops the speaker, as Answer
	// does for a question.
	if (!OnOk && !OnCancel && !OnClose && Opening) {
		Opening = false;
		SpeakerFigure->Id = 0;
	}
}

void TJarvo_TalkMsgFormPlus::KeyDown(std::uint16_t &Key, ShiftState)
{
	// The button's visibility is the test, so Escape does nothing in a box without OnClose or
	// while its buttons are still held back.
	if (Key == platform::VK_ESCAPE && CloseButton->Visible) Close();
}

void TJarvo_TalkMsgFormPlus::ResetStoryLayout()
{
	// Home and current position are set together, as in the Hide button's handler, which this
	// reverses.
	HomeLeft = Left = 50;
	HomeTop = Top = 405;
	AutoButton->Tag = HideButton->Tag = PhotoButton->Tag = 1;
	RestoreButton->Tag = 0;
}

// ---- Frame choice and sizing

void TJarvo_TalkMsgFormPlus::SetSmallFrame(std::int32_t FrameTop)
{
	// The skin decides both the picture and its source size, which must change together. The 170
	// by 68 given to Setup is just a starting size; Relayout then works out the size the text
	// needs.
	const bool skin1 = ColourSkin() == 1;
	Setup(skin1 ? "panel22" : "Form_Talk_3", 250, FrameTop, 170, 68, true, 0, 0, skin1 ? 314 : 332, skin1 ? 152 : 168);
	SetTextMargins(50, 31, 50, 31);
	MaxLineChars = 40;
	Relayout();
	AnimMode = 1;
}

void TJarvo_TalkMsgFormPlus::SetFullFrame(std::int32_t FrameLeft, std::int32_t FrameWidth)
{
	Setup("Form_AvgOutFrame", FrameLeft, 405, FrameWidth, 169, true, 0, 0, FrameWidth, 169);
	AnimMode = 1;
	SetTextMargins(10, 45, 100, 45);
	MaxLineChars = 45;
}

void TJarvo_TalkMsgFormPlus::ChooseFrame(std::uint8_t RememberedFace)
{
	TalkUiHost &host = TalkHost();
	const TTalkRole role = Role();
	TJarvo_TalkMsgFormPlus *main = TalkBoxes().MainDialogue;
	// Only these four roles choose a frame. Talk2 is not among them, although it shares its class
	// role with Talk.
	if (role != TTalkRole::Main && role != TTalkRole::Story && role != TTalkRole::Choice && role != TTalkRole::Talk) {
		// Other boxes keep their frame; their cleared flags clear the main box's copies.
		if (main != nullptr && main != this) {
			main->CutSceneActorCopy = CutSceneActor;
			main->CutSceneModeCopy = CutSceneMode;
		}
		return;
	}
	if (role == TTalkRole::Story) {
		if (main != nullptr) Skin = main->Skin;
		FaceNumber = RememberedFace;
	}
	const bool fullWidth = host.FullWidthTalk();
	// A story box counts as special whatever its speaker. For the other roles it takes a kind-1
	// speaker with a portrait in its special form, and a full-width cut-scene rules it out.
	SpecialSpeaker = role == TTalkRole::Story
	    || (!fullWidth && SpeakerFigure->Kind == 1 && HasPortrait && host.ShowsSpecialForm(*SpeakerFigure));
	SpecialFrame = SpecialSpeaker;
	if (!SpeakerIsPlayer && !fullWidth && !SpecialSpeaker)
		SetSmallFrame(25);
	else
		SetFullFrame(50, 700);
	// Comes after the frame choice on purpose of the result: clearing SpecialSpeaker here no
	// longer changes the frame set above, only the flags copied below.
	if (TalkLockedState(host.ControlState()) && !CutSceneActor && host.SmallFrameActorPresent()) {
		CutSceneActor = true;
		SpecialSpeaker = false;
	}
	if (fullWidth) CutSceneMode = true;
	CutSceneActorCopy = CutSceneActor;
	CutSceneModeCopy = CutSceneMode;
	// Copied a second time because the cut-scene branch may have cleared SpecialSpeaker since the
	// first copy.
	SpecialFrame = SpecialSpeaker;
}

std::int32_t TJarvo_TalkMsgFormPlus::ChoiceCount() const { return ChoiceList->GetCount(); }

bool TJarvo_TalkMsgFormPlus::LongChoice() const
{
	// The limit counts bytes, so 42 is 21 double-byte characters; a line of 43 bytes is the first
	// that counts as long.
	for (const TListLine &line : ChoiceList->GetLines())
		if (line.Text.size() > 42) return true;
	return false;
}

std::int32_t TJarvo_TalkMsgFormPlus::LayoutChoices(std::int32_t BW, std::int32_t BH, std::int32_t, std::int32_t C)
{
	ChoicePanel->Left = 10;
	ChoicePanel->Top = BH - 18;
	ChoicePanel->Width = BW - 33;
	std::int32_t listH = 0, listW = 0;
	// Up to five choices set the height: 3 give a list of 60 in a panel of 72. From six on the
	// list stays at 100, five rows of 20, and is 28 pixels narrower to leave room for the scroll
	// bar.
	if (C <= 5) {
		ChoicePanel->Height = C * 20 + 12;
		listH = C * 20;
		listW = ChoicePanel->Width - 12;
	} else {
		ChoicePanel->Height = 110;
		listH = 100;
		listW = ChoicePanel->Width - 40;
	}
	PlaceChoiceList(listW, listH);
	ChoiceList->ScrollToTop();
	return listH;
}

// Only stores the rectangle; it takes effect in the next Relayout of a choice box and lasts until
// Answer or Hide.
void TJarvo_TalkMsgFormPlus::PlaceChoiceListAt(std::int32_t X, std::int32_t Y, std::int32_t Width, std::int32_t Height)
{
	PlacedChoices = TRect { X, Y, X + Width, Y + Height };
}

void TJarvo_TalkMsgFormPlus::LayoutPlacedChoices()
{
	// The panel frames the list as the box's own layout does: the list at its inset, the
	// panel 12 pixels larger each way, with room for the bar when it shows.
	const TRect &r = *PlacedChoices;
	ChoiceList->Left = kChoiceInsetX;
	ChoiceList->Top = kChoiceInsetY;
	// The rectangle describes the list, and the panel is built round it: a list at 40, 200 of 200
	// by 100 gives a panel at 34, 192 of 212 by 112, and with six choices and a bar 13 wide the
	// width becomes 227.
	ChoicePanel->Left = r.Left - kChoiceInsetX;
	ChoicePanel->Top = r.Top - kChoiceInsetY;
	ChoicePanel->Width = r.Width() + 12 + (ChoiceCount() > 5 ? ChoiceScrollBar->Width + 2 : 0);
	ChoicePanel->Height = r.Height() + 12;
	PlaceChoiceList(r.Width(), r.Height());
	ChoiceList->ScrollToTop();
}

void TJarvo_TalkMsgFormPlus::PlaceChoiceList(std::int32_t Width, std::int32_t Height)
{
	ChoiceList->Width = Width;
	// The list's height sets its rows (24 pixels in the full-width boxes) and the bar's
	// range for the choices it now holds.
	ChoiceList->SetHeight(Height);
	// The bar follows the list's right edge, so it has to be placed again whenever the list's
	// width changes.
	ChoiceScrollBar->Left = ChoiceList->Left + Width + 2;
	ChoiceScrollBar->Top = ChoiceList->Top;
	ChoiceScrollBar->SetLength(Height);
}

void TJarvo_TalkMsgFormPlus::PlaceCloseButton(std::int32_t BW, std::int32_t BH, std::int32_t)
{
	CloseButton->Left = (BW - CloseButton->Width) / 2;
	// With a Complete button the row moves up by 10, level with OK and Complete, because Cancel
	// then takes a row of its own below.
	CloseButton->Top = OnComplete ? BH - 55 : BH - 45;
}

void TJarvo_TalkMsgFormPlus::Relayout()
{
	const TalkUiHost &host = TalkHost();
	const TTalkRole role = Role();
	// This early return also leaves the buttons and the choices where they are.
	if (HasPortrait && (role == TTalkRole::Story || SpecialSpeaker || SpeakerIsPlayer || host.FullWidthTalk()))
		return; // the full-width frame keeps its size
	LongestLine = 0;
	for (const std::string &line : Lines)
		LongestLine = std::max(LongestLine, uitext::Length(line));
	const std::int32_t L = LongestLine, N = static_cast<std::int32_t>(Lines.size());
	// Text is 8 pixels a byte: a longest line of 40 with side margins of 50 gives 320 + 100 + 10 =
	// 430. A portrait adds another 120.
	std::int32_t BW = L * 8 + TextMarginLeft + TextMarginRight + 10;
	std::int32_t BH = N * LineHeight + TextMarginTop + TextMarginBottom + 4;
	const TTalkFigure &f = *SpeakerFigure;
	if (f.Id != 0) {
		if (PortraitShown) {
			if (BH < 130) BH = 156;
			BW += 120;
		} else {
			BH = std::max(BH, f.FrameHeight() + 70);
			BW += f.FrameWidth() + 30;
		}
	}
	if (f.Kind != 1 && f.Kind != 2 && f.BodyType == 0 && host.NpcInfo(f.Id).TallFigure) BH += 68;
	// Room for the button row is added before the buttons are placed, since their tops are
	// measured from BH.
	if (OnOk || OnCancel) {
		BH += 40;
		BW = std::max(BW, 170);
	}
	const std::int32_t CW = CloseButton->Width;
	const bool close = static_cast<bool>(OnClose), complete = static_cast<bool>(OnComplete);
	// With Close in the middle the others stand 20 pixels from it: for a BW of 300 and buttons of
	// 67, OK starts at 30, Close at 116 and Cancel at 203.
	OkButton->Left = (close ? BW / 2 - CW / 2 - 20 : BW / 2 - 20) - OkButton->Width;
	OkButton->Top = close && complete ? BH - 55 : BH - 45;
	// Four buttons do not share one row: Complete takes the place on the right and Cancel goes
	// centred 30 pixels below it.
	if (close && complete) {
		CancelButton->Left = BW / 2 - CancelButton->Width / 2;
		CancelButton->Top = BH - 25;
	} else {
		CancelButton->Left = close ? BW / 2 + CW / 2 + 20 : BW / 2 + 20;
		CancelButton->Top = BH - 45;
	}
	CompleteButton->Left = close ? BW / 2 + CW / 2 + 20 : BW / 2 + 20;
	CompleteButton->Top = BH - 55;
	// A list placed by the caller adds nothing to the height; the box's own layout adds the list's
	// height and 8 more.
	if (IsChoiceBox && PlacedChoices)
		LayoutPlacedChoices();
	else if (IsChoiceBox)
		BH += LayoutChoices(BW, BH, N, ChoiceCount()) + 8;
	// Must follow the choice layout, because the Close button is measured from the height that
	// already includes the list.
	if (close) {
		if (IsChoiceBox) BH += 32;
		PlaceCloseButton(BW, BH, N);
	}
	// The size is shared among one column fewer than Cols: 320 pixels over 5 columns gives steps
	// of 80. The test also keeps a single column from dividing by zero.
	ColWidth = Cols > 1 ? L * 8 / (Cols - 1) : L * 8;
	RowHeight = Rows > 1 ? N * LineHeight / (Rows - 1) : N * LineHeight;
	BH += 5;
	if (!Fixed) HomeLeft = (ScreenWidth - BW) / 2;
	// Width and Height are not touched here; the result is left in BoxWidth and BoxHeight.
	BoxWidth = BW;
	BoxHeight = BH;
}

void TJarvo_TalkMsgFormPlus::ShowChoicePanel(bool Value)
{
	if (!IsChoiceBox) return;
	ChoicePanel->Visible = Value;
	ChoiceList->Visible = Value;
	// The same limit of five as in LayoutChoices and LayoutPlacedChoices, which make room for the
	// bar; the three have to change together.
	if (ChoiceCount() > 5) ChoiceScrollBar->Visible = Value;
}

void TJarvo_TalkMsgFormPlus::SetButtonsVisible(bool Value)
{
	TJarvo_ShortMsgPanel::SetButtonsVisible(Value);
	// A button without a handler is not touched, so it stays hidden as ClearButtons left it.
	if (OnOk) OkButton->Visible = Value;
	if (OnCancel) CancelButton->Visible = Value;
	if (OnClose) CloseButton->Visible = Value;
	if (OnComplete) CompleteButton->Visible = Value;
	ShowChoicePanel(Value);
}

} // namespace orvel
