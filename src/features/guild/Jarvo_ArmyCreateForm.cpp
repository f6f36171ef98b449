// The guild creation window.
#include "features/guild/Jarvo_ArmyCreateForm.h"

#include "features/guild/Hobra_Organ.h"

namespace orvel {

// Takes a guild name from an edit field and sends the creation request once the name passes the
// host's checks. Enter in the field and the OK button both end in OkClick. A refused name leaves
// the window open for correction, while a sent request closes it through Hide.
TJarvo_ArmyCreateForm *Jarvo_ArmyCreateForm = nullptr;

TJarvo_ArmyCreateForm::TJarvo_ArmyCreateForm()
{
	ClassText = "TJarvo_ArmyCreateForm";
	Setup("Form_CreatArmyGroup_1", 150, 150, 210, 86, true, 0, 0, 210, 86);
	SetBorder(12, 12, 12, 12);
	PixelHitTest = false;
	HoverHighlight = false;
	Visible = false;
	NameEdit = Make<TJarvo_Editor>(this);
	NameEdit->Setup("", 48, 33, 120, 18);
	NameEdit->PixelHitTest = false;
	NameEdit->FontColor = 0xFFFFFF;
	NameEdit->FontColor2 = 0;
	NameEdit->SetMaxLength(14);
	NameEdit->PasteAllowed = true;
	// OkButton is still null here; the lambda reads it through this when Enter is pressed, by
	// which time it is set.
	NameEdit->OnEnter = [this] { OkButton->ProgramClick(); };
	OkButton = GuildButton(this, "btn_ok_2", 34, 66, 67, 25);
	OkButton->FontColor = 0xFFFFFF;
	OkButton->OnMouseUp = [this] { OkClick(); };
	CancelButton = GuildButton(this, "Btn_Cancel_s", 108, 66, 67, 25);
	CancelButton->FontColor = 0xFFFFFF;
	CancelButton->OnMouseUp = [this] { Hide(); };
}

TJarvo_ArmyCreateForm::~TJarvo_ArmyCreateForm()
{
	if (Jarvo_ArmyCreateForm == this) Jarvo_ArmyCreateForm = nullptr;
}

void TJarvo_ArmyCreateForm::SetFontColor(TColor Color)
{
	TJarvo_Form::SetFontColor(Color);
	TextStyle = GuildTextStyle(Color);
}

void TJarvo_ArmyCreateForm::Hide()
{
	// Cancelling and a successful OK both come through here, so the host's HoldEvents runs in
	// either case, after the form is hidden.
	TJarvo_Form::Hide();
	if (GuildHost *h = GuildWindowHost()) h->HoldEvents();
}

std::string TJarvo_ArmyCreateForm::NameText() const { return NameEdit->Text; }

void TJarvo_ArmyCreateForm::ClearName() { NameEdit->Clear(); }

void TJarvo_ArmyCreateForm::OkClick()
{
	GuildHost *h = GuildWindowHost();
	if (h == nullptr) return;
	const std::string name = NameText();
	if (!h->IsNameAllowed(name)) {
		h->Notice("Don't swear!", 2000);
		return;
	}
	std::uint16_t group = h->ServerGroupNo();
	// Group numbers above 100 are reduced to their hundreds: 305 becomes 3 and meets the extra
	// check below, while 100 itself stays 100.
	if (group > 100) group = static_cast<std::uint16_t>(group / 100);
	if (group == 3 && !h->HasNoSubText(name, "3-in-one")) {
		h->Notice("Don't swear!", 2000);
		return;
	}
	h->Send(kGuildKind, 1);
	Hide();
}

} // namespace orvel
