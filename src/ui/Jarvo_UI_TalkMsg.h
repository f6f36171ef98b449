// The program-wide dialogue box TJarvo_TalkMsgFormPlus (window and widget subsystem): a
// message panel with a speaker (a figure or a portrait beside the text, with its name),
// up to four answer buttons each tied to a handler, a choice list, a blinking "next"
// indicator, the story box's four buttons, a voice clip and a per-player skin.
//
// How a subsystem asks something: call one member of the Show family on the box, for
// example ShowMessage(text, false, onOk, onCancel); the buttons appear once the box has
// unfolded, only for the handlers given, and an answer fires exactly one handler.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ui/Jarvo_UI_MsgPanel.h"
#include "ui/Jarvo_UI_TalkHost.h"

namespace orvel {

class TJarvo_TalkMsgFormPlus;

// The instances that the rules single out; the window creation sets them.
struct TTalkBoxSet {
	TJarvo_TalkMsgFormPlus *MainDialogue = nullptr; // NPC talk and most questions
	TJarvo_TalkMsgFormPlus *Notice = nullptr; // the program-wide notice box (a TZello_TalkMsgFormPlus_1)
	TJarvo_TalkMsgFormPlus *MidNotice = nullptr; // the mid-screen notice box (TZello_TalkMsgFormPlus_2)
	TJarvo_TalkMsgFormPlus *Story = nullptr; // TAvgMsgForm
	TJarvo_TalkMsgFormPlus *CutScene = nullptr; // TMorla_TalkMsgFormPlus_1
	TJarvo_TalkMsgFormPlus *Quiz = nullptr; // TMorla_TalkMsgFormPlus_2
	TJarvo_TalkMsgFormPlus *Choice = nullptr; // TWenki_TalkMsgFormPlus
	TJarvo_TalkMsgFormPlus *Talk = nullptr; // the first TWenki_TalkMsgFormPlus_2
	TJarvo_TalkMsgFormPlus *Talk2 = nullptr; // the second one
};
TTalkBoxSet &TalkBoxes();

// Milliseconds until a portrait's eyes close again: 6,000 and a random part below 2,000.
std::int32_t TalkEyeBlinkInterval();

// The player's message skin file: "user\" + id + "MsgSkin.txt", one line of the skin number.
std::string MsgSkinFileName(std::int32_t playerId);

// Which of the singled-out boxes a box is.
enum class TTalkRole : std::uint8_t { Other, Main, Story, CutScene, Quiz, Choice, Talk, Talk2 };

class TJarvo_TalkMsgFormPlus : public TJarvo_ShortMsgPanel {
public:
	using TIndexEvent = std::function<void(std::int32_t)>;

	explicit TJarvo_TalkMsgFormPlus(TJarvo_GrBasic *AParent = nullptr);
	~TJarvo_TalkMsgFormPlus() override;

	// ---- Fields.
	bool IsChoiceBox = false;
	TNotifyEvent OnOk, OnCancel, OnClose;
	TIndexEvent OnChoose; // with the 0-based choice
	TNotifyEvent OnHide; // the box was hidden without an answer
	TNotifyEvent OnComplete;
	TJarvo_ScrollButton *ChoiceScrollBar = nullptr;
	TJarvo_panel *ChoicePanel = nullptr;
	bool HideUIOnShow = true;
	TJarvo_FixedButton *OkButton = nullptr, *CancelButton = nullptr, *CloseButton = nullptr;
	TJarvo_FixedButton *AutoButton = nullptr, *CompleteButton = nullptr;
	TJarvo_FixedButton *HideButton = nullptr, *RestoreButton = nullptr, *PhotoButton = nullptr;
	std::unique_ptr<TTalkFigure> SpeakerFigure;
	std::unique_ptr<TTalkFigure> SecondFigure;
	TJarvo_SelectText *ChoiceList = nullptr;
	bool PortraitShown = false;
	bool HasPortrait = false;
	bool SpecialFrame = false, CutSceneActorCopy = false, CutSceneModeCopy = false;
	std::int32_t EyeBlinkIntervalMs = 6000;
	double EyeBlinkStart = 0; // date-time
	bool EyesClosed = false;
	bool SpeakerIsPlayer = false;
	std::int32_t NextIcon = -1;
	std::int32_t NextIconWidth = 0, NextIconHalfHeight = 0;
	std::int32_t NextIconFrame = 0;
	std::uint32_t NextIconTime = 0; // tick count of the last frame change
	TPoint OkHome, CancelHome, CloseHome, CompleteHome;
	std::int32_t OkPicture = -1, CancelPicture = -1, ClosePicture = -1, CompletePicture = -1;
	std::uint8_t Skin = 1;
	std::string VoiceFile;
	bool AutoDialog = false;
	bool PhotoRequested = false;

	// ---- The Show family: each clears the buttons, stores its handlers and shows the text.
	void ShowMessage(
	    std::string_view Text, bool AModal, TNotifyEvent AOnOk, TNotifyEvent AOnCancel, bool IndentWrapped = false);
	void ShowMessage3(std::string_view Text, bool AModal, TNotifyEvent AOnOk, TNotifyEvent AOnCancel,
	    TNotifyEvent AOnClose, bool IndentWrapped = false);
	// After a show: OK and the third (Close) button with a caller's own pictures (empty: the
	// one shown) and width (0: as they are), placed again for it; the next show makes them
	// standard again.
	void DressOkAndClose(std::string_view OkPicture, std::string_view ClosePicture, std::int32_t Width);
	void ShowMessage4(std::string_view Text, bool AModal, TNotifyEvent AOnOk, TNotifyEvent AOnCancel,
	    TNotifyEvent AOnComplete, TNotifyEvent AOnClose, bool IndentWrapped = false);
	// The only member with a duration; OnHide fires when it runs out unanswered.
	void ShowMessageEx(std::string_view Text, std::int32_t ADurationMs, TNotifyEvent AOnOk, TNotifyEvent AOnCancel,
	    TNotifyEvent AOnHide, bool AModal, bool IndentWrapped = false);
	// As ShowMessage with the Cancel button showing the close picture.
	void ShowMessageOwnButton(
	    std::string_view Text, bool AModal, TNotifyEvent AOnOk, TNotifyEvent AOnCancel, bool IndentWrapped = false);
	// Choices: one per line of Choices.
	void ShowChoices(std::string_view Text, std::string_view Choices, TIndexEvent AOnChoose, TNotifyEvent AOnClose,
	    bool AModal, bool IndentWrapped = false);
	void ShowChoiceList(std::string_view Text, std::string_view Choices, TIndexEvent AOnChoose, bool AModal,
	    bool IndentWrapped = false);
	void ShowTextWithClick(std::string_view Text, std::int32_t ADurationMs, TNotifyEvent AOnFinish, bool AModal,
	    bool IndentWrapped) override;

	// ---- Answers (the buttons' clicks and the choice list's selection call these).
	void ClickOk();
	void ClickCancel();
	void ClickComplete();
	// The Close button and Escape.
	void Close();
	virtual void TakeChoice(std::int32_t Index);

	// ---- Other operations.
	// Hides the answer, choice and story buttons, clears the six handlers and the choices.
	void ClearButtons();
	// The speaking character (nullptr: none); the main dialogue box never shows portraits.
	void SetSpeaker(const TTalkSpeaker *Speaker, bool WantPortrait, bool ShowSpeaker);
	void SetChoiceMode(bool Value) { IsChoiceBox = Value; }
	void SetHideUI(bool Value) { HideUIOnShow = Value; }
	void SetBoxLeft(std::int32_t Value) { HomeLeft = Value; }
	// A caller's own place for the choice list, in the box: the next choices stand there,
	// framed by the choice panel, instead of under the text, and the box keeps its size.
	// Kept through the Show calls until an answer or until the box is hidden.
	void PlaceChoiceListAt(std::int32_t X, std::int32_t Y, std::int32_t Width, std::int32_t Height);
	// The story box back at its place with its buttons.
	void ResetStoryLayout();
	// Reads the skin number from the player's skin file, writing "1" when it is missing.
	void LoadMsgSkin();
	// Plays the voice clip of a dialogue line ("<Id>.ogg") when a voice pack holds it.
	void PlayVoice(std::int32_t Id, std::int32_t Ignored = 0);
	TTalkRole Role() const;

	// ---- Virtual operations.
	void Draw() override;
	void Show() override;
	void Hide() override;
	void MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	void MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	void KeyDown(std::uint16_t &Key, ShiftState Shift) override;
	void Relayout() override;
	void SetButtonsVisible(bool Value) override;

protected:
	// The class's own role (variants); instances of this class are the main box or others.
	virtual TTalkRole ClassRole() const { return TTalkRole::Other; }
	void ChooseFrame(std::uint8_t RememberedFace) override;
	TMsgLineLook LineLook(std::int32_t I, std::int32_t Len) const override;
	bool CountdownBlack() const override;
	bool DrawsWash() const override;
	bool DrawsFrame() const override;
	// Sets the small frame, or the full-width frame of a speaker in the story frame.
	void SetSmallFrame(std::int32_t Top);
	void SetFullFrame(std::int32_t Left, std::int32_t Width);
	// The choice panel's layout; returns the list's height.
	virtual std::int32_t LayoutChoices(std::int32_t BW, std::int32_t BH, std::int32_t N, std::int32_t C);
	// The choice list's size, with its rows and the scroll bar's range and length to match,
	// and the bar right beside it.
	void PlaceChoiceList(std::int32_t Width, std::int32_t Height);
	// The list at the caller's place (PlaceChoiceListAt).
	void LayoutPlacedChoices();
	// The Close button's place for a box of the given size.
	virtual void PlaceCloseButton(std::int32_t BW, std::int32_t BH, std::int32_t N);
	// The Wenki choice box shows its choice panel whether or not it is a choice box.
	virtual void ShowChoicePanel(bool Value);
	// Added to the text's x (the second full-width talk box).
	virtual std::int32_t TextShiftX() const { return 0; }
	// Where the "next" indicator moves with the story player's speaker.
	virtual TPoint NextIconOffset() const { return {}; }
	// After a click on a box without answers (the story box comes back from hiding).
	virtual void AfterBoxClick() { }
	// The Close button's picture that every show with a Close button puts on it.
	virtual std::string_view ClosePictureName() const;
	// Speakers and the indicator (Jarvo_UI_TalkMsg_Speaker.cpp).
	void DrawSpeakerFigure();
	void DrawSpeakerPortrait();
	void DrawNextIcon(TPoint StoryOffset);
	void StepEyeBlink();
	// The skin that decides the text and name colours of this box.
	std::uint8_t ColourSkin() const;
	bool LongChoice() const;
	std::int32_t ChoiceCount() const;

private:
	std::optional<TRect> PlacedChoices; // PlaceChoiceListAt, until the box hides
	void Answer(TNotifyEvent Handler);
	void PrepareShow(bool UseOk, bool UseCancel, bool UseClose, bool UseComplete);
	void FillChoices(std::string_view Choices);
	void MakeButtons();
	void MakeChoices();
};

} // namespace orvel
