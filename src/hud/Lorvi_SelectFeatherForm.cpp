// The top-up window's reward choice.
#include "hud/Lorvi_SelectFeatherForm.h"

#include <optional>
#include <string>

#include "hud/HudWindows.h"
#include "hud/HudWorld.h"

namespace orvel {

namespace {

// Runs two windows that work as a pair: the refill window holds the card number, the password and
// RewardChoice, and the selection window writes that choice and sends the request. They meet
// through one static pointer, which is null while no refill window is registered, so each use
// tests it. A RewardChoice of 0 means nothing is chosen; it returns to 0 whenever the selection
// window hides.
constexpr std::uint8_t kPasswordKind = 35, kRefillSub = 3;

// Returns a reference to the pointer itself, so the constructor and destructor can assign through
// the call.
TJarvo_ReFillForm *&RefillWindow()
{
	static TJarvo_ReFillForm *window = nullptr;
	return window;
}

} // namespace

TJarvo_ReFillForm *RefillForm() { return RefillWindow(); }

TJarvo_ReFillForm::TJarvo_ReFillForm(TJarvo_GrBasic *AParent)
    : TJarvo_Form(AParent)
{
	ClassText = "TJarvo_ReFillForm";
	Setup("form_module", 275, 135, 250, 200, true, 0, 0, 200, 180);
	SetBorder(64, 38, 44, 14);
	Visible = false;
	NumberEditor = new TJarvo_Editor(this);
	NumberEditor->Setup("editorBG", 40, 60, 170, 22, true, 0, 0, 50, 20);
	PasswordEditor = new TJarvo_Editor(this);
	PasswordEditor->Setup("editorBG", 40, 100, 170, 22, true, 0, 0, 50, 20);
	// The card password is a secret: it shows as stars, as a log-in password does.
	PasswordEditor->PasswordMode = true;
	// The first window built stays the registered one; a later one does not displace it.
	if (RefillWindow() == nullptr) RefillWindow() = this;
}

TJarvo_ReFillForm::~TJarvo_ReFillForm()
{
	// Destroying a second, unregistered window must not drop the pointer to the first.
	if (RefillWindow() == this) RefillWindow() = nullptr;
}

void TJarvo_ReFillForm::Reset()
{
	NumberEditor->Clear();
	PasswordEditor->Clear();
	RewardChoice = 0;
}

TLorvi_SelectFeatherForm::TLorvi_SelectFeatherForm(TJarvo_GrBasic *AParent)
    : TJarvo_Form(AParent)
{
	ClassText = "TLorvi_SelectFeatherForm";
	Setup("form_module", 275, 135, 250, 230, true, 0, 0, 200, 180);
	SetBorder(64, 38, 44, 14);
	Visible = false;
	FeatherTitlePic = UiPicIndex("icon_SelectFeather");
	TreasureTitlePic = UiPicIndex("icon_SelectTreasure");
	for (int i = 0; i < 4; ++i) {
		FeatherPics[static_cast<std::size_t>(i)] = UiPicIndex("icon_Feather" + std::to_string(i + 1));
		auto *b = new TJarvo_FixedButton(this);
		b->Setup("btn_Element_" + std::to_string(i + 1), 45 * (i + 1), 110, 28, 28);
		// Tags start at 1 because they become the RewardChoice, where 0 means none. The buttons
		// stand at 45, 90, 135 and 180.
		b->Tag = i + 1;
		b->OnMouseUpTag = [this](std::int32_t tag) { ElementClick(tag); };
		b->Visible = false;
		ElementButtons[static_cast<std::size_t>(i)] = b;
	}
	for (int i = 0; i < 2; ++i) {
		// When the item is not found the picture entry keeps its initial value, and the widget
		// below is still made with it.
		if (const std::optional<HotKeyItemInfo> item = Hud().ItemInfo(kRewardItems[i]))
			RewardPics[static_cast<std::size_t>(i)] = item->IconPicture;
		auto *w = new TJarvo_Component(this);
		w->Setup("", i == 0 ? 85 : 135, 110, 28, 28);
		w->PicIndex = RewardPics[static_cast<std::size_t>(i)];
		w->Tag = i + 1;
		w->OnMouseUpTag = [this](std::int32_t tag) { RewardClick(tag); };
		RewardWidgets[static_cast<std::size_t>(i)] = w;
	}
	OkButton = new TJarvo_FixedButton(this);
	OkButton->Setup("btn_ok_1", 45, 180, 70, 25);
	OkButton->OnMouseUp = [this] { OkClick(); };
	CancelButton = new TJarvo_FixedButton(this);
	CancelButton->Setup("btn_cancel", 135, 180, 70, 25);
	CancelButton->OnMouseUp = [this] { CancelClick(); };
	CloseButton = new TJarvo_FixedButton(this);
	CloseButton->Setup("Btn_Close_s_1", Width - 22, 6, 17, 17);
	CloseButton->OnMouseUp = [this] { Hide(); };
}

void TLorvi_SelectFeatherForm::Hide()
{
	// Closing by the cross or by cancelling discards the choice. Because of this, OkClick has to
	// send before it hides the window.
	if (TJarvo_ReFillForm *refill = RefillWindow()) refill->RewardChoice = 0;
	TJarvo_Form::Hide();
}

void TLorvi_SelectFeatherForm::ElementClick(std::int32_t Tag)
{
	if (Tag >= 1 && Tag <= 4)
		if (TJarvo_ReFillForm *refill = RefillWindow()) refill->RewardChoice = static_cast<std::uint8_t>(Tag);
}

// Writes the same field as ElementClick, so a 2 means the second element or the second reward
// depending on Mode.
void TLorvi_SelectFeatherForm::RewardClick(std::int32_t Tag)
{
	if (Tag >= 1 && Tag <= 2)
		if (TJarvo_ReFillForm *refill = RefillWindow()) refill->RewardChoice = static_cast<std::uint8_t>(Tag);
}

void TLorvi_SelectFeatherForm::OkClick()
{
	TJarvo_ReFillForm *refill = RefillWindow();
	// With nothing chosen the window stays open after the notice, so the player can still pick.
	if (refill == nullptr || refill->RewardChoice == 0) return Hud().ShowNotice("Select one reward: ", 2000);
	// Without both card texts nothing is sent, yet the choice is spent and both windows close.
	if (!refill->NumberEditor->Text.empty() && !refill->PasswordEditor->Text.empty())
		Hud().Send(kPasswordKind, kRefillSub);
	// Cleared after the Send above, so the choice and both card texts are still in place while the
	// request goes out.
	refill->RewardChoice = 0;
	if (refill->Visible) refill->Hide();
	Hide();
}

void TLorvi_SelectFeatherForm::Draw()
{
	TJarvo_panel::Draw();
	const TPoint at = GetScreenPos();
	const TJarvo_ReFillForm *refill = RefillWindow();
	// A missing refill window counts as no choice; the title is still drawn, without a picture
	// beside it.
	const std::uint8_t choice = refill != nullptr ? refill->RewardChoice : 0;
	const std::int32_t middle = at.X + Width / 2;
	if (Mode == 1) {
		UiDrawPic(FeatherTitlePic, at.X + 40, at.Y + 60);
		// Choices count from 1 and the pictures from 0. The range test keeps 0 from wrapping to a
		// huge unsigned index.
		if (choice >= 1 && choice <= 4) UiDrawPic(FeatherPics[choice - 1u], at.X + 180, at.Y + 55);
	} else if (Mode == 2) {
		UiDrawPic(TreasureTitlePic, at.X + 60, at.Y + 60);
		// The two captions lie 10 pixels either side of the middle: in a window 250 wide they span
		// 83 to 115 and 135 to 167.
		UiTextBox(middle - 10 - 32, at.Y + 140, 2, 0xFFFFFF, 0, 32, 12, "Feather");
		UiTextBox(middle + 10, at.Y + 140, 2, 0xFFFFFF, 0, 32, 12, "Stamp");
		if (choice == 1 || choice == 2) UiDrawPic(RewardPics[choice - 1u], middle + 48, at.Y + 50);
	}
}

} // namespace orvel
