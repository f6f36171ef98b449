// The new-character wizard.
#include "login/NewCharacterWizard.h"

#include <algorithm>

#include "data/DataTables.h"
#include "gfx/DigitFonts.h"
#include "login/Jarvo_SelectCharacter.h"
#include "login/LoginHost.h"
#include "login/LoginRoad.h"
#include "login/RoleImage.h"
#include "net/Kestu_Connect.h"
#include "net/MessageKinds.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/UiServices.h"

namespace orvel::login {

// Leads the player through four pages, 0 to 3: name and model, colours, style and stat points,
// passwords. All widgets are built once in the constructor; ShowPage and Draw then pick by Page
// what is visible. NextClick checks the current page and ForwardStep moves on; after page 3 it
// builds the colour codes and sends the creation. The chosen look lives in Preview->Figure, and
// Sliders is only a working copy of the current colour part's three digits, so both must be kept
// in step.
TPulvi_mansel *Pulvi_mansel = nullptr;

namespace {

// The first two go out under the character creation kind, the third through SendLogin under the
// login kind.
constexpr std::uint8_t kCreateSub = 1, kAskNameSub = 2, kLeaveCreationSub = 3;
constexpr int kNoticeMs = 2000;
// Both password limits are inclusive: 6 and 10 characters are accepted.
constexpr std::int32_t kNameMax = 14, kPasswordMin = 6, kPasswordMax = 10;
constexpr std::uint16_t kLastNpcRecord = 5000;
// The first of the three digits each colour part sets.
constexpr std::array<std::size_t, TPulvi_mansel::PartCount> kPartDigits { 3, 6, 9, 12, 24 };
constexpr std::string_view kModelCaptions[] = { "Boy", "Girl", "Mid Man", "Girl", "" };
constexpr std::string_view kStyleHints[]
    = { "Melee attacks with some support", "Recovery and assist", "Powerful attack", "All kind of attack skills" };
constexpr std::int32_t kColourRows[] = { 123, 165, 206 };

TJarvo_FixedButton *MakeButton(TJarvo_GrBasic *parent, std::string_view picture, std::int32_t left, std::int32_t top,
    std::int32_t width, std::int32_t height, TNotifyEvent click)
{
	auto *button = Make<TJarvo_FixedButton>(parent);
	button->Setup(picture, left, top, width, height);
	// The handler runs when the mouse button is released over the widget's own event, not when it
	// is pressed.
	button->OnMouseUp = std::move(click);
	return button;
}

// Held down: drawn in the pressed frame until released.
void Hold(TJarvo_FixedButton &button, bool held)
{
	button.Sticky = held;
	button.State = held ? 2 : 0;
}

// Makes a row of buttons act as one choice: button k is held and all others are released.
template <std::size_t N> void HoldOnly(const std::array<TJarvo_FixedButton *, N> &buttons, std::size_t k)
{
	for (std::size_t i = 0; i < N; ++i)
		Hold(*buttons[i], i == k);
}

template <class Array> void SetShown(const Array &widgets, bool shown)
{
	for (TJarvo_GrBasic *widget : widgets)
		widget->Visible = shown;
}

// Nine digits read as a decimal number, the first the most significant.
std::int32_t ColourCode(const RoleColourDigits &digits, std::initializer_list<std::size_t> at)
{
	// Each digit is capped at 9, so none can carry into its neighbour. Nine digits give at most
	// 999999999, which fits 32 signed bits; a tenth could overflow.
	std::int32_t code = 0;
	for (const std::size_t i : at)
		code = code * 10 + std::min<std::uint8_t>(digits[i], 9);
	return code;
}

// One step of a model number over the actions of a sprite set, wrapping at both ends (a set
// without actions keeps 0).
template <class T> void StepModel(T &model, std::string_view set, int step)
{
	// The sum is made in 64 bits so that a step below 0 stays negative even for an unsigned model.
	// With 8 actions, 7 + 1 gives 0 and 0 - 1 gives 7.
	const std::int64_t count = RoleSpriteActionCount(set);
	std::int64_t next = static_cast<std::int64_t>(model) + step;
	if (next > count - 1) next = 0;
	if (next < 0) next = std::max<std::int64_t>(count - 1, 0);
	model = static_cast<T>(next);
}

} // namespace

// Has three outcomes: no value accepts the passwords, a text refuses them with that notice, and an
// empty text refuses them quietly. Boxes 0 and 1 are the password and its repeat, boxes 2 and 3
// the deletion password and its repeat.
std::optional<std::string_view> WizardPasswordRefusal(const std::array<std::string_view, 4> &boxes)
{
	// The empty view is written out because a bare empty brace would return no value, which means
	// acceptance.
	if (std::all_of(boxes.begin(), boxes.end(), [](std::string_view box) { return box.empty(); }))
		return std::string_view {};
	// Comes before the other checks, so that afterwards one box of each pair stands for both. With
	// "abcdef" twice and two empty boxes the pairs match, and the answer is the missing deletion
	// password.
	if (boxes[0] != boxes[1] || boxes[2] != boxes[3]) return "Pass not match";
	if (boxes[0].empty()) return "Set pass field empty";
	if (boxes[2].empty()) return "Set del pass empty";
	for (const std::string_view box : boxes)
		if (box.size() < static_cast<std::size_t>(kPasswordMin)) return "Passwords must be 6+ chars";
	for (const std::string_view box : boxes)
		if (box.size() > static_cast<std::size_t>(kPasswordMax)) return "Passwords can't exceed 10 ch";
	return std::nullopt;
}

TPulvi_mansel::TPulvi_mansel()
{
	ClassText = "TPulvi_mansel";
	Setup("form_NewRole_1", 175, 150, 449, 299);
	Movable = false;
	EscapeCloses = false;
	NextButton = MakeButton(this, "btn_Next", 145, 255, 70, 25, [this] { NextClick(); });
	CancelButton = MakeButton(this, "btn_cancel", 233, 255, 70, 25, [this] { BackClick(); });
	Preview = Make<TPulvi_RoleImage>(this);
	Preview->SetPosition(323, 136);
	Preview->Width = 40;
	Preview->Height = 90;
	Preview->PixelHitTest = false;
	// The buttons stand edge to edge, each 70 wide: 77, 147, 217, 287 and 357.
	for (std::size_t k = 0; k < ModelCount; ++k) {
		const auto left = static_cast<std::int32_t>(77 + 70 * k);
		ModelButtons[k] = MakeButton(this, "btn_module_1", left, 40, 70, 25, [this, k] { ModelButtonClick(k); });
		ModelButtons[k]->SetCaption(kModelCaptions[k]);
		ModelButtons[k]->PixelHitTest = false;
	}
	LeftArrow = MakeButton(this, "Arrow_L2", 284, 100, 27, 19, [this] { LeftArrowClick(); });
	RightArrow = MakeButton(this, "Arrow_R2", 369, 100, 27, 19, [this] { RightArrowClick(); });
	NameBox = Make<TJarvo_Editor>(this);
	NameBox->Setup("editorBG", 76, 79, 133, 24, true, 0, 0, 50, 20);
	NameBox->SetFontColor(0xFFFFFF);
	NameBox->SetMaxLength(kNameMax);
	NameBox->SetCharFilter(3);
	NameBox->PixelHitTest = false;
	NameBox->OnEnter = [this] { KeepRoleName(); };
	NameBox->OnTab = [this] { KeepRoleName(); };
	for (std::size_t k = 0; k < PartCount; ++k) {
		const auto left = static_cast<std::int32_t>(28 + 45 * k);
		PartButtons[k] = MakeButton(this, "btn_056", left, 36, 38, 24, [this, k] { ColourPartClick(k); });
		PartButtons[k]->PixelHitTest = false;
	}
	ZoomButton = MakeButton(this, "btn_ZoomIn", 306, 79, 70, 25, [this] { ZoomClick(); });
	DefaultButton = MakeButton(this, "btn_Default", 102, 79, 70, 25, [this] { ResetColours(); });
	for (std::size_t row = 0; row < 3; ++row) {
		// The even index lowers a colour and the odd one raises it; row 1 owns arrows 2 and 3.
		ColourArrows[2 * row]
		    = MakeButton(this, "btn_050", 53, kColourRows[row], 20, 21, [this, row] { MoveSlider(row, -1); });
		ColourArrows[2 * row + 1]
		    = MakeButton(this, "btn_051", 202, kColourRows[row], 20, 21, [this, row] { MoveSlider(row, 1); });
	}
	for (std::size_t k = 0; k < StyleCount; ++k) {
		const auto left = static_cast<std::int32_t>(86 + 41 * k);
		StyleButtons[k] = MakeButton(this, "btn_057", left, 37, 34, 34, [this, k] { StyleClick(k); });
		StyleButtons[k]->SetHint(kStyleHints[k]);
		StyleButtons[k]->PixelHitTest = false;
	}
	for (std::size_t k = 0; k < StatCount; ++k) {
		// The step of 23 must match the rows at which Draw writes the stat numbers.
		const auto top = static_cast<std::int32_t>(95 + 23 * k);
		StatTakeButtons[k] = MakeButton(this, "btn_050", 71, top, 20, 21, [this, k] { StatTakeClick(k); });
		StatGiveButtons[k] = MakeButton(this, "btn_051", 236, top, 20, 21, [this, k] { StatGiveClick(k); });
	}
	for (std::size_t k = 0; k < BoxCount; ++k) {
		auto *box = Make<TJarvo_Editor>(this);
		box->Setup("", 123, static_cast<std::int32_t>(74 + 39 * k), 131, 19);
		box->SetCharFilter(2);
		box->SetMaxLength(kPasswordMax);
		box->PasswordMode = true;
		box->PasteAllowed = true;
		box->PixelHitTest = false;
		// Remembers the clicked box, so that Enter or Tab goes on from there and not from the box
		// used before.
		box->OnMouseDown = [this, k] { BoxClick(k); };
		box->OnEnter = [this] { NextBox(); };
		box->OnTab = [this] { NextBox(); };
		PasswordBoxes[k] = box;
	}
	// Must come before ResetColours, which asks whether model button 0 is held.
	Hold(*ModelButtons[0], true);
	Hold(*PartButtons[0], true);
	Hold(*StyleButtons[0], true);
	ModelButtons[4]->Visible = false;
	HidePageWidgets();
	ResetColours();
	Visible = false;
	// Set last, so that others find the window only once all its widgets exist.
	Pulvi_mansel = this;
}

TPulvi_mansel::~TPulvi_mansel()
{
	// If a newer wizard has already taken the pointer over, it is left pointing there.
	if (Pulvi_mansel == this) Pulvi_mansel = nullptr;
}

void TPulvi_mansel::SetPicture(std::string_view name)
{
	PicName = name;
	PicIndex = -1;
}

// The widgets of pages 1 to 3.
void TPulvi_mansel::HidePageWidgets()
{
	SetShown(PartButtons, false);
	SetShown(ColourArrows, false);
	ZoomButton->Visible = DefaultButton->Visible = false;
	SetShown(StyleButtons, false);
	SetShown(StatTakeButtons, false);
	SetShown(StatGiveButtons, false);
	SetShown(PasswordBoxes, false);
}

void TPulvi_mansel::Show()
{
	TJarvo_FixedForm::Show();
	// Every opening starts at the first page with cleared choices, so nothing of an earlier
	// character is carried over.
	Page = 0;
	ResetChoices();
	NameBox->TakeFocus();
	ShowPage();
}

void TPulvi_mansel::ShowPage()
{
	const auto showPage0 = [this](bool shown) {
		Preview->Visible = LeftArrow->Visible = RightArrow->Visible = NameBox->Visible = shown;
		SetShown(ModelButtons, false);
		// Buttons 3 and 4 are left to the drawing pass, which shows models 1 to 4 on page 0.
		ModelButtons[0]->Visible = ModelButtons[1]->Visible = shown;
	};
	switch (Page) {
	case 0:
		SetPicture("form_NewRole_1");
		showPage0(true);
		NameBox->TakeFocus();
		// The name can be edited on this page, so an earlier acceptance no longer counts and the
		// server is asked again.
		NameAccepted = 0;
		// Going back to page 0 drops the colours chosen on page 1; going back from page 2 to page
		// 1 keeps them.
		ResetColours();
		HidePageWidgets();
		return;
	case 1:
		RoleName = NameBox->Text;
		if (RoleName.empty()) return;
		SetPicture(Zoomed != 0 ? "form_NewRole_3" : "form_NewRole_2");
		showPage0(false);
		HidePageWidgets();
		// The zoom survives a visit to another page, so picture and preview are both chosen by it
		// here.
		Preview->Visible = Zoomed == 0;
		SetShown(PartButtons, true);
		SetShown(ColourArrows, true);
		DefaultButton->Visible = ZoomButton->Visible = true;
		return;
	case 2:
		SetPicture("form_NewRole_4");
		showPage0(false);
		HidePageWidgets();
		Preview->Visible = true;
		SetShown(StatTakeButtons, true);
		SetShown(StatGiveButtons, true);
		SetShown(StyleButtons, true);
		return;
	case 3:
		SetPicture("form_NewRole_5");
		showPage0(false);
		HidePageWidgets();
		SetShown(PasswordBoxes, true);
		PasswordBoxes[0]->TakeFocus();
		// Has to name the box that has just taken the focus, since NextBox counts on from it.
		CurrentBox = 0;
		return;
	default:
		return;
	}
}

bool TPulvi_mansel::CheckRoleName(std::string_view Name) const
{
	// Without the NPC table only the host's word filter decides.
	if (const TFNpc *npcs = FNpc) {
		const int last = std::min<int>(npcs->RecordCount(), kLastNpcRecord);
		for (int i = 0; i <= last; ++i)
			if (npcs->RecordAt(i).Name == Name) return false;
	}
	return Host().NameWordsAllowed(Name);
}

void TPulvi_mansel::NextClick()
{
	switch (Page) {
	case 0:
		if (NameBox->Text.empty()) {
			NameBox->TakeFocus();
			Host().Notice("Enter a name", kNoticeMs);
		} else if (NameAccepted != 0) {
			ForwardStep();
		} else {
			NameBox->TakeFocus();
			if (!CheckRoleName(NameBox->Text))
				Host().Notice("Name contains illegal words", kNoticeMs);
			else if (net::FConnect != nullptr)
				net::FConnect->SendMessage(static_cast<std::uint8_t>(net::MsgKind::CharacterCreate), kAskNameSub, 0);
		}
		return;
	case 1:
		ForwardStep();
		return;
	case 2:
		// All points must be given out before the page can be left.
		if (FreePoints != 0)
			Host().Notice("Stats pts not spent", kNoticeMs);
		else
			ForwardStep();
		return;
	case 3: {
		// These views refer to the editors' own text and hold only while the boxes are unchanged.
		std::array<std::string_view, BoxCount> boxes;
		for (std::size_t k = 0; k < BoxCount; ++k)
			boxes[k] = PasswordBoxes[k]->Text;
		if (const auto refusal = WizardPasswordRefusal(boxes)) {
			// An empty text means that all boxes are empty: the page stays without a notice.
			if (!refusal->empty()) Host().Notice(*refusal, kNoticeMs);
			return;
		}
		ForwardStep();
		return;
	}
	default:
		return;
	}
}

void TPulvi_mansel::ForwardStep()
{
	Host().AdvanceLoginBackground();
	++Page;
	if (Page < 4) {
		ShowPage();
		return;
	}
	// Page 4 means finished; NextClick and Draw do nothing of their own for it.
	Page = 4;
	RoleName = NameBox->Text;
	const RoleColourDigits &digits = Preview->Figure.digits;
	// The two codes take in the digits of all five colour parts: 3 to 8 in the first, 9 to 14 and
	// 24 to 26 in the second. Digits 15 to 23 go into neither.
	ColourCode1 = ColourCode(digits, { 0, 1, 2, 3, 4, 5, 6, 7, 8 });
	ColourCode2 = ColourCode(digits, { 9, 10, 11, 12, 13, 14, 24, 25, 26 });
	// The body is the creation window's: the send path builds it from that window's fields.
	if (net::FConnect != nullptr)
		net::FConnect->SendMessage(static_cast<std::uint8_t>(net::MsgKind::CharacterCreate), kCreateSub, 0);
	Hide();
}

void TPulvi_mansel::BackClick()
{
	// Page has to be signed: going back from page 0 gives -1, which means leaving the wizard.
	--Page;
	if (Page >= 0) {
		ShowPage();
		return;
	}
	// Put back from -1 before the window hides; the server is then told, and the character window
	// opens again.
	Page = 0;
	Hide();
	SendLogin(kLeaveCreationSub);
	if (Jarvo_SelectCharacter != nullptr) {
		Jarvo_SelectCharacter->Show();
		Jarvo_SelectCharacter->SetDoorState(1);
	}
}

void TPulvi_mansel::ModelButtonClick(std::size_t k)
{
	if (k >= ModelCount) return;
	// Comes before ResetColours, whose result depends on the held button.
	HoldOnly(ModelButtons, k);
	RoleFigure &figure = Preview->Figure;
	figure.bodyModel = 0;
	figure.headModel = 0;
	// Buttons 0 to 3 give body types 1 to 4, and button 4 gives type 0.
	figure.bodyType = k < 4 ? static_cast<std::uint8_t>(k + 1) : 0;
	ResetColours();
}

void TPulvi_mansel::LeftArrowClick()
{
	RoleFigure &figure = Preview->Figure;
	// The left arrow steps up through the set and the right one down. Types 1 and 2 match none of
	// the three cases, so the arrows change nothing for them.
	if (figure.bodyType == 0) StepModel(figure.bodyModel, "001", 1);
	if (figure.bodyType == 3) StepModel(figure.headModel, "004h", 1);
	if (figure.bodyType == 4) StepModel(figure.headModel, "005h", 1);
}

void TPulvi_mansel::RightArrowClick()
{
	RoleFigure &figure = Preview->Figure;
	if (figure.bodyType == 0) StepModel(figure.bodyModel, "001", -1);
	if (figure.bodyType == 3) StepModel(figure.headModel, "004h", -1);
	if (figure.bodyType == 4) StepModel(figure.headModel, "005h", -1);
}

void TPulvi_mansel::ColourPartClick(std::size_t k)
{
	if (k >= PartCount) return;
	// The part and the sliders must change together: StorePartSliders writes to the current part
	// and would otherwise give it the values of the former one.
	CurrentPart = k;
	HoldOnly(PartButtons, k);
	LoadPartSliders(k);
}

void TPulvi_mansel::LoadPartSliders(std::size_t Part)
{
	if (Part >= PartCount) return;
	// Part 4 starts at digit 24, so its sliders show digits 24, 25 and 26.
	for (std::size_t i = 0; i < 3; ++i)
		Sliders[i] = Preview->Figure.digits[kPartDigits[Part] + i];
}

void TPulvi_mansel::StorePartSliders()
{
	for (std::size_t i = 0; i < 3; ++i)
		Preview->Figure.digits[kPartDigits[CurrentPart] + i] = static_cast<std::uint8_t>(Sliders[i]);
}

void TPulvi_mansel::MoveSlider(std::size_t slider, int step)
{
	// Stays within 0 to 9, one decimal digit of the colour code: a step up from 9 leaves 9.
	Sliders[slider] = std::clamp(Sliders[slider] + step, 0, 9);
	StorePartSliders();
}

void TPulvi_mansel::ResetColours()
{
	Sliders = { 4, 4, 4 };
	RoleColourDigits &digits = Preview->Figure.digits;
	// Untouched colours give the code 444444444 twice; with the first model the second code ends
	// in 222 instead.
	digits.fill(4);
	if (ModelButtons[0]->Sticky) digits[24] = digits[25] = digits[26] = 2;
}

void TPulvi_mansel::ZoomClick()
{
	Zoomed = Zoomed != 0 ? 0 : 1;
	SetPicture(Zoomed != 0 ? "form_NewRole_3" : "form_NewRole_2");
	// Only the picture changes; the button's own place and size are passed back in.
	ZoomButton->Setup(Zoomed != 0 ? "btn_ZoomOut" : "btn_ZoomIn", ZoomButton->Left, ZoomButton->Top, ZoomButton->Width,
	    ZoomButton->Height);
	Preview->Visible = Zoomed == 0;
}

void TPulvi_mansel::StatGiveClick(std::size_t k)
{
	// Giving and taking move one point at a time, so the free points and the given ones always add
	// up to the 6 of ResetChoices.
	if (k >= StatCount || FreePoints < 1) return;
	++StatPoints[k];
	--FreePoints;
}

void TPulvi_mansel::StatTakeClick(std::size_t k)
{
	if (k >= StatCount || StatPoints[k] < 1) return;
	--StatPoints[k];
	++FreePoints;
}

void TPulvi_mansel::StyleClick(std::size_t k)
{
	if (k >= StyleCount) return;
	HoldOnly(StyleButtons, k);
	// Stored counted from 1, while the buttons count from 0.
	Style = static_cast<std::uint8_t>(k + 1);
}

void TPulvi_mansel::KeepRoleName() { RoleName = NameBox->Text; }

void TPulvi_mansel::BoxClick(std::size_t k)
{
	if (k < BoxCount) CurrentBox = k;
}

void TPulvi_mansel::NextBox()
{
	// Enter or Tab in the fourth box acts as Next. If the passwords are refused, the focus returns
	// to the first box.
	++CurrentBox;
	if (CurrentBox > BoxCount - 1) {
		NextClick();
		CurrentBox = 0;
	}
	PasswordBoxes[CurrentBox]->TakeFocus();
}

void TPulvi_mansel::ResetChoices()
{
	NameBox->Clear();
	// Resets the colour digits too, so the part chosen next loads fresh values into the sliders.
	ModelButtonClick(0);
	ColourPartClick(0);
	StyleClick(0);
	FreePoints = 6;
	StatPoints = {};
	for (TJarvo_Editor *box : PasswordBoxes)
		box->Clear();
	ResetColours();
}

void TPulvi_mansel::DrawPortrait(std::int32_t x, std::int32_t y)
{
	// Follows the figure at every call from Draw; the body model is not copied.
	RoleFigure &portrait = Preview->Companion;
	portrait.bodyType = Preview->Figure.bodyType;
	portrait.headModel = Preview->Figure.headModel;
	portrait.digits = Preview->Figure.digits;
	// Body types 1 and 2 would draw 4000 or 5000 + the head model from a portrait set of
	// their own, and the others nothing; the sprite catalogue (SpriteCatalogue.cpp) holds no
	// portrait set for body types 1 and 2, so nothing is drawn at (x, y).
	static_cast<void>(x);
	static_cast<void>(y);
}

void TPulvi_mansel::Draw()
{
	TJarvo_FixedForm::Draw();
	const TPoint at = GetScreenPos();
	switch (Page) {
	case 0:
		for (std::size_t k = 0; k < 4; ++k)
			ModelButtons[k]->Visible = true;
		DrawPortrait(at.X + 143, at.Y + 207);
		UiDrawPic(sexPatch_.Get(), at.X + 24, at.Y + 41);
		return;
	case 1: {
		for (std::size_t k = 0; k < 4; ++k)
			ModelButtons[k]->Visible = false;
		if (Zoomed != 0) DrawPortrait(at.X + 342, at.Y + 198);
		constexpr std::int32_t kBarY[] = { 125, 167, 208 };
		// A bar is 12 pixels a step plus 1: value 0 shows 1 pixel, 4 shows 49 and 9 shows 109.
		for (std::size_t i = 0; i < 3; ++i)
			UiDrawPicPart(bars_[i].Get(), at.X + 83, at.Y + kBarY[i], 0, 0, 12 * Sliders[i] + 1, 16);
		return;
	}
	case 2:
		DrawNumber(at.X + 364, at.Y + 96, FreePoints, 3, 3, false, false);
		for (std::size_t k = 0; k < StatCount; ++k)
			DrawNumber(at.X + 190, at.Y + 97 + 23 * static_cast<std::int32_t>(k), StatPoints[k], 3, 3, false, false);
		return;
	default:
		return;
	}
}

} // namespace orvel::login
