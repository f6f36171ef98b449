// The dialogue variants of the story scenes (window and widget subsystem): the story box
// TAvgMsgForm with its automatic advance, hide, restore and photo buttons; the cut-scene
// box TMorla_TalkMsgFormPlus_1; the quiz box TMorla_TalkMsgFormPlus_2 with its number;
// and the full-width choice and talk boxes TWenki_TalkMsgFormPlus and
// TWenki_TalkMsgFormPlus_2, which hide the main interface while shown.
#pragma once

#include <cstdint>
#include <memory>

#include "ui/Jarvo_UI_TalkMsg.h"

namespace orvel {

class TAvgMsgForm : public TJarvo_TalkMsgFormPlus {
public:
	explicit TAvgMsgForm(TJarvo_GrBasic *AParent = nullptr);

	std::unique_ptr<TTalkFigure> ActorFigure; // kind 3
	bool HudHidden = false; // the story box has hidden the main interface

	// Marks which actor speaks with which face (Slot 0: no face).
	void SetSpeakerSlot(std::int32_t Slot, const TTalkSpeaker &Actor);
	static bool IsSpecialStoryNpc(std::int32_t Id) { return Id == 19436; }

	void Setup(std::string_view APicName, std::int32_t ALeft, std::int32_t ATop, std::int32_t AWidth,
	    std::int32_t AHeight, bool AUseSrcRect = false, std::int32_t ASrcX = 0, std::int32_t ASrcY = 0,
	    std::int32_t ASrcW = 0, std::int32_t ASrcH = 0) override;
	void ShowText(std::string_view Text, std::int32_t ADurationMs, bool AModal, bool IndentWrapped) override;
	void Draw() override;
	void Update() override;
	void Show() override;
	void Hide() override;

protected:
	TTalkRole ClassRole() const override { return TTalkRole::Story; }
	TPoint NextIconOffset() const override;
	void AfterBoxClick() override;
};

class TMorla_TalkMsgFormPlus_1 : public TJarvo_TalkMsgFormPlus {
public:
	explicit TMorla_TalkMsgFormPlus_1(TJarvo_GrBasic *AParent = nullptr);

	std::int32_t FramePicture = -1;

	void Draw() override;

protected:
	TTalkRole ClassRole() const override { return TTalkRole::CutScene; }
	void ChooseFrame(std::uint8_t RememberedFace) override;

private:
	void SetWideFrame();
};

class TMorla_TalkMsgFormPlus_2 : public TJarvo_TalkMsgFormPlus {
public:
	using TJarvo_TalkMsgFormPlus::TJarvo_TalkMsgFormPlus;

	std::int32_t QuizNumber = -1; // drawn under the text while 0 or more

	void Draw() override;
	void Show() override;
	// Taking a choice does nothing on this box.
	void TakeChoice(std::int32_t) override { }

protected:
	TTalkRole ClassRole() const override { return TTalkRole::Quiz; }
};

// The two full-width boxes: 700 x 169, centred (choice box) or at the bottom (talk box).
class TWenki_TalkMsgFormPlus : public TJarvo_TalkMsgFormPlus {
public:
	explicit TWenki_TalkMsgFormPlus(TJarvo_GrBasic *AParent = nullptr);

	std::int32_t FramePicture = -1;
	std::int32_t OuterFramePicture = -1;

	void Draw() override;
	void Update() override;
	void Show() override;
	void Hide() override;
	// A press that reaches the main window while the box is shown: outside the choices
	// and the Close button it reminds the player to choose.
	void CheckChoiceClick();

protected:
	TTalkRole ClassRole() const override { return TTalkRole::Choice; }
	std::int32_t LayoutChoices(std::int32_t BW, std::int32_t BH, std::int32_t N, std::int32_t C) override;
	void PlaceCloseButton(std::int32_t BW, std::int32_t BH, std::int32_t N) override;
	void ShowChoicePanel(bool Value) override;
	void DrawStrips();
};

class TWenki_TalkMsgFormPlus_2 : public TJarvo_TalkMsgFormPlus {
public:
	explicit TWenki_TalkMsgFormPlus_2(TJarvo_GrBasic *AParent = nullptr);

	std::int32_t FramePicture = -1;
	std::int32_t OuterFramePicture = -1;
	std::int32_t TextOffsetX = 0; // added to the text's x in the second instance

	void Draw() override;
	void Update() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	void Show() override;
	void Hide() override;
	void CheckChoiceClick();

protected:
	TTalkRole ClassRole() const override { return TTalkRole::Talk; }
	std::int32_t TextShiftX() const override { return TextOffsetX; }
	std::int32_t LayoutChoices(std::int32_t BW, std::int32_t BH, std::int32_t N, std::int32_t C) override;
	void ShowChoicePanel(bool Value) override;
};

// Registers the dialogue and notice box classes with the window registry, so that the
// window creation can make them by name.
void RegisterTalkBoxClasses();

// Creates the singled-out boxes of TalkBoxes() (main dialogue box, the two notice boxes,
// story, cut-scene, quiz, choice and the two talk boxes), hidden, registered with Owner.
void CreateTalkBoxes(TJarvo_UIHandler &Owner);

} // namespace orvel
