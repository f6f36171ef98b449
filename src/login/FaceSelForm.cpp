// The face selection window.
#include "login/FaceSelForm.h"

#include "login/Jarvo_SelectCharacter.h"
#include "net/Kestu_Connect.h"
#include "net/MessageKinds.h"
#include "sound/Pulvi_sound.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/UiServices.h"

namespace orvel::login {

// Lets the player step through a ring of face numbers and type a name, with the portrait of the
// current number drawn over the form. The constructor builds the child widgets, ties the four
// buttons to the click methods and publishes the window through this pointer, which the destructor
// withdraws. OK copies the number and the name into the Chosen fields and then sends the create
// message; Cancel leaves those fields alone and brings the character selection window back.
TBrelo_FaceSel *FaceSelForm = nullptr;

namespace {

constexpr std::string_view kFaceClickSound = "sound\\wav0151.wav";

struct FaceButtonSpec {
	const char *caption;
	std::int32_t left, top, width, height;
};
// The row order is tied to the actions array in the constructor, which is read with the same
// index, so a new row needs its handler at the same place.
constexpr FaceButtonSpec kFaceButtons[] = { { "OK", 180, 290, 70, 25 }, { "Cancel", 255, 290, 70, 25 },
	{ "<", 30, 125, 30, 30 }, { ">", 228, 125, 30, 30 } };

} // namespace

TBrelo_FaceSel::TBrelo_FaceSel()
{
	ClassText = "TBrelo_FaceSel";
	Setup("form_module", 0, 0, 480, 330);
	NameBox = Make<TJarvo_Editor>(this);
	NameBox->Setup("editorBG", 75, 230, 125, 25);
	NameBox->SetFontColor(0xFFFFFF);
	NameBox->SetText("Newbie");
	for (std::size_t k = 0; k < SpareBoxes.size(); ++k) {
		SpareBoxes[k] = Make<TJarvo_Editor>(this);
		SpareBoxes[k]->Setup("editorBG", 325, 50 + 32 * static_cast<std::int32_t>(k), 125, 25);
	}
	const TNotifyEvent actions[]
	    = { [this] { OkClick(); }, [this] { CancelClick(); }, [this] { PrevFace(); }, [this] { NextFace(); } };
	for (std::size_t i = 0; i < std::size(kFaceButtons); ++i) {
		auto *button = Make<TJarvo_Button>(this);
		const FaceButtonSpec &spec = kFaceButtons[i];
		button->Setup("btn_module_1", spec.left, spec.top, spec.width, spec.height);
		button->SetFontColor(0xFFFFFF);
		button->SetCaption(spec.caption);
		button->OnMouseUp = actions[i];
	}
	Visible = false;
	FaceSelForm = this;
}

TBrelo_FaceSel::~TBrelo_FaceSel()
{
	if (FaceSelForm == this) FaceSelForm = nullptr;
}

void TBrelo_FaceSel::PrevFace()
{
	PlaySoundEffect(kFaceClickSound);
	// The test comes before the subtraction so that the unsigned byte never steps below 1: face 1
	// goes to 7, face 3 to 2.
	FaceNumber = FaceNumber <= 1 ? FaceCount : FaceNumber - 1;
}

void TBrelo_FaceSel::NextFace()
{
	PlaySoundEffect(kFaceClickSound);
	FaceNumber = FaceNumber >= FaceCount ? 1 : FaceNumber + 1;
}

void TBrelo_FaceSel::OkClick()
{
	PlaySoundEffect(kFaceClickSound);
	ChosenName = NameBox->Text;
	ChosenFace = FaceNumber;
	if (net::FConnect != nullptr)
		net::FConnect->SendMessage(static_cast<std::uint8_t>(net::MsgKind::CharacterCreate), 0, 0);
	Hide();
}

void TBrelo_FaceSel::CancelClick()
{
	PlaySoundEffect(kFaceClickSound);
	Hide();
	if (Jarvo_SelectCharacter != nullptr) {
		Jarvo_SelectCharacter->Show();
		// The door can be set only after Show, because SetDoorState returns at once while that
		// window is hidden.
		Jarvo_SelectCharacter->SetDoorState(1);
	}
}

void TBrelo_FaceSel::Draw()
{
	// The base form is painted first so that the portrait lands on top of it. Faces 1 to 7 use the
	// pictures Face_6 to Face_12.
	TJarvo_Form::Draw();
	// The portrait of the face chosen, found by its picture name.
	UiDrawPicPart(UiPicIndex("Face_" + std::to_string(FaceNumber + 5)), Left + 70, Top + 30, 0, 0, 140, 175);
}

} // namespace orvel::login
