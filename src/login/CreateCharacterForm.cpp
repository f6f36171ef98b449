// The character creation window.
#include "login/CreateCharacterForm.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/DataTables.h"
#include "data/TFItem.h"
#include "login/Jarvo_SelectCharacter.h"
#include "login/LoginDoor.h"
#include "login/LoginHost.h"
#include "login/LoginRoad.h"
#include "login/LoginState.h"
#include "login/RoleImage.h"
#include "login/RolePasswordForm.h"
#include "login/TestAccountForm.h"
#include "net/Kestu_Connect.h"
#include "net/MessageKinds.h"
#include "platform/Clock.h"
#include "sound/Pulvi_sound.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Gauge.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/Jarvo_UI_SelectText.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "ui/UiServices.h"

namespace orvel::login {

// Leads the player page by page through making a character and sends the result. OpenCreation
// starts page 1 under a door animation; GoPage hides the old widgets, moves Page and lets
// EnterPage lay out the new page, while Draw paints the backdrop and runs the door and intro
// timing. The choices gather in Figure, Stats and the name box, and SecondFigure keeps a dressed
// copy with the same colours. Finish packs the colours, sends and then hides; Hide resets the
// choices, so they must be read before it. Page 6 hands over to a separate password window whose
// buttons call back here.
TZello_CreateCharacter *Zello_CreateCharacter = nullptr;

namespace {

// kCreateTestSub and kLeaveCreationSub share the value 3 without clashing: the first goes out
// under CharacterCreate, the second through SendLogin.
constexpr std::uint8_t kCreateSub = 1, kCreateTestSub = 3, kAskNameSub = 2, kLeaveCreationSub = 3;
constexpr std::int32_t kCreateDoorTravel = 140;
constexpr std::uint32_t kIntroStepMs = 80;
// Serves both as the name box's limit and in CheckCreationName, so the two cannot drift apart;
// CheckCreationName counts it in bytes.
constexpr std::size_t kNameMax = 10;
constexpr std::uint16_t kDefaultOutfit2 = 21000, kDefaultOutfit5 = 24000;

struct CreateButtonSpec {
	const char *picture;
	std::int32_t width, height;
};
// Entry tag - 1 belongs to the page button with that tag, so the order here must match the cases
// of PageButtonClick.
constexpr CreateButtonSpec kPageButtonSpecs[] = { { "btn_ok_1", 88, 25 }, { "Btn_Next_2", 88, 25 },
	{ "Btn_Prev_L_2", 88, 25 }, { "Btn_Default", 75, 25 }, { "Btn_ArrowL_1", 17, 27 }, { "Btn_ArrowR_1", 17, 27 } };

// The male and female portraits' places (left, top, width, height), looks 1..5.
constexpr std::int32_t kMalePortraits[5][4] = { { 214, 176, 142, 333 }, { 213, 176, 142, 333 }, { 213, 177, 142, 332 },
	{ 214, 175, 139, 334 }, { 214, 175, 139, 334 } };
constexpr std::int32_t kFemalePortraits[5][4] = { { 435, 175, 156, 342 }, { 435, 184, 156, 325 },
	{ 460, 182, 132, 327 }, { 435, 175, 156, 334 }, { 435, 175, 156, 334 } };

constexpr std::string_view kStatNames[] = { "Strength", "Constitution", "Intelligence", "Wisdom", "Agility" };
constexpr std::string_view kStatTexts[] = { "Physical power. Affects close range melee attacks (ATK)",
	"Toughness of body. Affects health (MaxHP) and defense (DEF)",
	"Spellcasting. Affects efficiency of magic attacks (MATK)",
	"Resistance to magic attacks (MDEF) and max mana (MaxSP)", "Affects actions priority in battle (SPD)" };

std::int32_t CreateDoorOffset(std::uint32_t elapsedMs)
{
	// The travel is rounded up to a whole pixel over 400 ms, then sped up by half and capped at
	// 140. At 100 ms the step is 35 and the offset 52; the cap is reached at 266 ms, where step 94
	// gives 141. The product is 64-bit because elapsedMs * 140 would overflow 32 bits after about
	// eight and a half hours.
	const std::uint64_t step = (static_cast<std::uint64_t>(elapsedMs) * kCreateDoorTravel + 399) / 400;
	return static_cast<std::int32_t>(std::min<std::uint64_t>(step * 3 / 2, kCreateDoorTravel));
}

void SetButton(TJarvo_FixedButton *button, std::int32_t left, std::int32_t top, bool visible = true)
{
	button->SetPosition(left, top);
	button->Visible = visible;
}

} // namespace

std::array<std::int32_t, 2> ColourNumbers(const std::array<std::uint8_t, ColourDigitCount> &digits)
{
	// Nine digits are read left to right into one number, so the largest, 999999999, still fits in
	// 32 bits. Capping a digit at 9 keeps it from carrying into its neighbour. With the default 4s
	// both numbers are 444444444; raising digit 3 to 7 makes the first 444744444.
	const auto number = [&](std::initializer_list<std::size_t> at) {
		std::int32_t value = 0;
		for (const std::size_t i : at)
			value = value * 10 + std::min<std::uint8_t>(digits[i], 9);
		return value;
	};
	return { number({ 0, 1, 2, 3, 4, 5, 6, 7, 8 }), number({ 9, 10, 11, 39, 40, 41, 42, 43, 44 }) };
}

int ColourTriple(std::uint8_t target)
{
	// A triple is three digits in a row starting at triple * 3, so targets 1 to 4 own digits 3-5,
	// 39-41, 6-8 and 9-11. Entry 0 pads the table so the target can index it directly; a target
	// out of range falls back to triple 1.
	constexpr int kTriples[] = { 1, 1, 13, 2, 3 };
	return target >= 1 && target <= 4 ? kTriples[target] : 1;
}

std::string_view CheckCreationName(std::string_view name)
{
	// An empty result means the name passes here; PageButtonClick then runs the host's word test
	// and asks the server.
	if (name.empty()) return "No name";
	if (name.size() > kNameMax) return "Name is too long";
	return {};
}

TZello_CreateCharacter::TZello_CreateCharacter()
{
	ClassText = "TZello_CreateCharacter";
	Movable = false;
	PixelHitTest = false;
	SetPosition(0, 0);
	SetSize(800, LoginWindowHeight);
	MaleMarker = Make<TJarvo_panel>(this);
	MaleMarker->Setup("SelectMale", 318, 479, 88, 21);
	MaleMarker->SetHint("Male");
	MaleMarker->OnMouseUp = [this] { ChooseMale(); };
	FemaleMarker = Make<TJarvo_panel>(this);
	FemaleMarker->Setup("NotSelectFeMale", 518, 479, 120, 21);
	FemaleMarker->SetHint("female");
	FemaleMarker->OnMouseUp = [this] { ChooseFemale(); };
	// Portraits, buttons, arrows and colour targets are numbered from 1 to match their looks and
	// tags. Element 0 of those arrays is never filled, so loops over them must start at 1.
	for (std::size_t n = 1; n <= 5; ++n) {
		const auto &m = kMalePortraits[n - 1];
		const auto &f = kFemalePortraits[n - 1];
		MalePortraits[n] = Make<TJarvo_Component>(this);
		MalePortraits[n]->Setup("Char_Male_" + std::to_string(n), m[0], m[1], m[2], m[3]);
		MalePortraits[n]->OnMouseUp = [this] { ChooseMale(); };
		FemalePortraits[n] = Make<TJarvo_Component>(this);
		FemalePortraits[n]->Setup("Char_female_" + std::to_string(n), f[0], f[1], f[2], f[3]);
		FemalePortraits[n]->OnMouseUp = [this] { ChooseFemale(); };
		MalePortraits[n]->Visible = FemalePortraits[n]->Visible = false;
	}
	for (std::int32_t tag = 1; tag <= 6; ++tag) {
		const CreateButtonSpec &spec = kPageButtonSpecs[tag - 1];
		auto *button = Make<TJarvo_FixedButton>(this);
		button->Setup(spec.picture, 475, 482, spec.width, spec.height);
		button->Tag = tag;
		button->OnMouseUpTag = [this](std::int32_t t) { PageButtonClick(t); };
		PageButtons[static_cast<std::size_t>(tag)] = button;
	}
	PageButtons[5]->SetHint("Prev style");
	PageButtons[6]->SetHint("Next style");
	NameEditor = Make<TJarvo_Editor>(this);
	NameEditor->Setup("Panel27", 397, 360, 110, 22);
	NameEditor->SetBorder(2, 2, 2, 2);
	NameEditor->SetFontColor(0xFFFFFF);
	NameEditor->SetMaxLength(static_cast<std::int32_t>(kNameMax));
	NameEditor->ClassText = "CreateRoleName";
	for (std::int32_t tag = 1; tag <= 10; ++tag) {
		auto *arrow = Make<TJarvo_FixedButton>(this);
		// Two arrows share a row: odd tags sit left and lower the stat, even tags sit right and
		// raise it. Tag 7 gives row 3 at height 448 and, in StatArrowClick, Stats[4].
		const std::int32_t row = (tag - 1) / 2;
		arrow->Setup(tag % 2 == 1 ? "Btn_ArrowL_4" : "Btn_ArrowR_4", tag % 2 == 1 ? 326 : 392, 361 + 29 * row, 17, 27);
		arrow->Tag = tag;
		arrow->OnMouseUpTag = [this](std::int32_t t) { StatArrowClick(t); };
		StatArrows[static_cast<std::size_t>(tag)] = arrow;
	}
	constexpr std::int32_t kColourRows[] = { 387, 422, 456 };
	for (std::int32_t tag = 1; tag <= 6; ++tag) {
		auto *arrow = Make<TJarvo_FixedButton>(this);
		// Here the odd tag is the right-hand arrow and raises the level, the reverse of the stat
		// arrows. Tag 3 lands on row 1 at height 422 and moves slider 1.
		arrow->Setup(tag % 2 == 1 ? "Btn_ArrowR_4" : "Btn_ArrowL_4", tag % 2 == 1 ? 576 : 425,
		    kColourRows[(tag - 1) / 2], 17, 27);
		arrow->Tag = tag;
		arrow->OnMouseUpTag = [this](std::int32_t t) { ColourArrowClick(t); };
		ColourArrows[static_cast<std::size_t>(tag)] = arrow;
	}
	for (std::uint8_t i = 1; i <= 4; ++i) {
		auto *target = Make<TJarvo_Component>(this);
		target->Setup("", 402 + 45 * (i - 1), 348, 44, 28);
		target->OnMouseUp = [this, i] { ColourTargetClick(i); };
		ColourTargets[i] = target;
	}
	for (std::size_t p = 0; p < Patrons.size(); ++p) {
		auto *patron = Make<TJarvo_panel>(this);
		// The tag is the element number itself, so a click can pass it straight to ChooseElement.
		patron->Tag = p == 0 ? 3 : 2;
		patron->OnMouseUpTag = [this](std::int32_t tag) { ChooseElement(tag); };
		Patrons[p] = patron;
	}
	TextA = Make<TJarvo_SelectText>(this);
	TextA->SetFontColor(0xFFFFFF);
	TextB = Make<TJarvo_SelectText>(this);
	TextB->SetFontColor(0x00FFFF);
	Preview = Make<TPulvi_RoleImage>(this);
	SecondPreview = Make<TPulvi_RoleImage>(this);
	for (TPulvi_RoleImage *preview : { Preview, SecondPreview }) {
		preview->SetPosition(505, 200);
		preview->Width = 40;
		preview->Height = 90;
	}
	ElementIcon = Make<TZello_ElementIconPanel>(this);
	ElementIcon->Setup(Figure.element, 443, 167, 25, 25, "", 0, false);
	// These two calls need the widgets made above: ResetChoices clears the name box and
	// HidePageWidgets goes through the widget arrays, so neither may move up.
	ResetChoices();
	HidePageWidgets();
	Visible = false;
	Zello_CreateCharacter = this;
}

TZello_CreateCharacter::~TZello_CreateCharacter()
{
	// The pointer is cleared only while it still names this form, so a form created later keeps
	// its own registration.
	if (Zello_CreateCharacter == this) Zello_CreateCharacter = nullptr;
}

std::string TZello_CreateCharacter::Name() const { return NameEditor->Text; }

void TZello_CreateCharacter::SetTextLines(TJarvo_SelectText &list, std::initializer_list<std::string_view> lines)
{
	list.Clear();
	for (const std::string_view line : lines)
		list.AddItem(line);
}

void TZello_CreateCharacter::RefreshPortraits(bool shown)
{
	for (std::size_t n = 1; n <= 5; ++n) {
		const auto &m = kMalePortraits[n - 1];
		const auto &f = kFemalePortraits[n - 1];
		const std::string number = std::to_string(n);
		// The sex that is not chosen gets the "_n" picture. MaleLook runs from 1 to 5 and
		// FemaleLook from 6 to 10, hence the n + 5 below: FemaleLook 8 shows female portrait 3.
		MalePortraits[n]->Setup("Char_Male_" + number + (Sex == 1 ? "" : "_n"), m[0], m[1], m[2], m[3]);
		FemalePortraits[n]->Setup("Char_Female_" + number + (Sex == 2 ? "" : "_n"), f[0], f[1], f[2], f[3]);
		MalePortraits[n]->Visible = shown && n == MaleLook;
		FemalePortraits[n]->Visible = shown && n + 5 == FemaleLook;
	}
}

void TZello_CreateCharacter::UpdateFrame()
{
	const std::uint32_t now = platform::TickCount();
	// A two-state timer: state 0 lasts BlinkInterval, state 1 at least 50 ms, and then a fresh
	// interval is fetched for the next round. Draw copies the state into the preview's companion
	// figure.
	if (BlinkState == 0 && platform::TicksSince(now, BlinkTime) >= BlinkInterval) {
		BlinkTime = now;
		BlinkState = 1;
	} else if (BlinkState == 1 && platform::TicksSince(now, BlinkTime) >= 50) {
		BlinkTime = now;
		BlinkInterval = static_cast<std::uint32_t>(TalkEyeBlinkInterval());
		BlinkState = 0;
	}
}

RoleFigure CreationPreviewFigure(const CreationFigure &figure)
{
	RoleFigure role;
	role.bodyType = figure.bodyType;
	role.bodyModel = figure.lookWord;
	role.headModel = figure.lookStyle;
	role.digits = figure.digits;
	const TFItem *items = FItem;
	for (std::size_t slot = 1; slot < role.slotPictures.size(); ++slot) {
		const std::uint16_t id = figure.equipment[slot];
		// A slot keeps its default picture when it is empty, the item table is not loaded or the
		// id is not found. The body type must be 1 to 4, because it picks the BodyPic entry one
		// below it.
		if (id == 0 || items == nullptr || items->IndexOfId(id) == 0 || figure.bodyType < 1 || figure.bodyType > 4)
			continue;
		role.slotPictures[slot] = items->GetItemRecord(id).BodyPic[figure.bodyType - 1u];
	}
	if (items != nullptr && figure.equipment[2] != 0) role.weaponClass = items->GetItemClass(figure.equipment[2]);
	return role;
}

void TZello_CreateCharacter::ShowPreview(std::int32_t x, std::int32_t y)
{
	Preview->SetPosition(x, y);
	Preview->Visible = true;
}

void TZello_CreateCharacter::HidePageWidgets()
{
	// Switches off the widgets of all pages, so EnterPage need only turn on its own. The texts are
	// emptied as well, because page 3 leaves the last hovered stat in them.
	for (std::size_t i = 1; i < PageButtons.size(); ++i)
		PageButtons[i]->Visible = false;
	for (std::size_t i = 1; i < StatArrows.size(); ++i)
		StatArrows[i]->Visible = false;
	for (std::size_t i = 1; i < ColourArrows.size(); ++i)
		ColourArrows[i]->Visible = false;
	for (std::size_t i = 1; i < ColourTargets.size(); ++i)
		ColourTargets[i]->Visible = false;
	for (TJarvo_panel *patron : Patrons)
		patron->Visible = false;
	NameEditor->Visible = false;
	RefreshPortraits(false);
	MaleMarker->Visible = false;
	FemaleMarker->Visible = false;
	Preview->Visible = SecondPreview->Visible = ElementIcon->Visible = false;
	SecondFigureShown = false;
	TextA->Clear();
	TextB->Clear();
	TextA->Visible = false;
	TextB->Visible = false;
}

void TZello_CreateCharacter::ShowPageWidgets(bool visible)
{
	// Pages 1 and 2 are the ones an animation covers, the doors and the intro, so they alone are
	// handled; on other pages this call changes nothing.
	if (Page == 1) {
		MaleMarker->Visible = visible;
		FemaleMarker->Visible = visible;
		RefreshPortraits(visible);
		PageButtons[2]->Visible = visible;
		PageButtons[3]->Visible = visible;
		PageButtons[5]->Visible = visible;
		PageButtons[6]->Visible = visible;
	} else if (Page == 2) {
		PageButtons[2]->Visible = visible;
		PageButtons[3]->Visible = visible;
		Preview->Visible = visible;
		NameEditor->Visible = visible;
		TextA->Visible = visible;
	}
}

void TZello_CreateCharacter::DressFigure()
{
	// GoPage runs this at each page change, which gives the figure back the clothes that page 5
	// takes off.
	Figure.equipment = {};
	Figure.equipment[2] = kDefaultOutfit2;
	Figure.equipment[5] = kDefaultOutfit5;
	Figure.facing = 11;
}

void TZello_CreateCharacter::ResetChoices()
{
	// Page 0 is the state before the first page. OpenCreation counts on it, since its GoPage(true)
	// must land on page 1. Sex and the looks are not reset, so the last ones chosen come up again
	// at the next opening.
	Page = 0;
	NameAccepted = 0;
	Figure.element = 3;
	NameEditor->Clear();
	Stats = {};
	StatPool = 5;
	ColourTarget = 1;
	ResetColours();
	Personality = 0;
}

void TZello_CreateCharacter::ResetColours()
{
	Figure.sliders = { 4, 4, 4 };
	Figure.digits.fill(4);
	SecondFigure.digits.fill(4);
}

void TZello_CreateCharacter::OpenCreation(std::string_view payload)
{
	Player().Id = Player().AccountNo;
	LoginBusy = 1;
	if (Jarvo_SelectCharacter != nullptr) Jarvo_SelectCharacter->Hide();
	// Byte 1 says whether the password page is skipped, and byte 2 which password window page 6
	// uses. Byte 2 is read only when page 6 can be reached; missing bytes count as 0.
	SkipPasswords = payload.size() > 1 ? static_cast<std::uint8_t>(payload[1]) : 0;
	if (SkipPasswords == 0) ZabriAccount = payload.size() > 2 ? static_cast<std::uint8_t>(payload[2]) : 0;
	GoPage(true);
	Show();
	// The doors close over the first page.
	DoorsDone = false;
	DoorStart = platform::TickCount();
	// A DoorStart of 0 means that no animation runs, so a tick count of exactly 0 is moved to 1.
	if (DoorStart == 0) DoorStart = 1;
	ShowPageWidgets(false);
	if (!DoorSoundPlayed) {
		DoorSoundPlayed = true;
		PlaySoundEffect("sound\\closedoor2.wav");
	}
	Host().AdvanceLoginBackground();
}

void TZello_CreateCharacter::GoPage(bool Forward)
{
	HidePageWidgets();
	std::uint8_t page = Page;
	// Page is held within 0 to 7. The old page number is handed to EnterPage because page 4 acts
	// differently when it is entered from page 5.
	if (Forward && Page < 7) ++page;
	if (!Forward && Page > 0) --page;
	DressFigure();
	if (page == 6 && SkipPasswords != 0) return;
	const std::uint8_t from = Page;
	Page = page;
	EnterPage(page, from);
}

void TZello_CreateCharacter::EnterPage(std::uint8_t page, std::uint8_t from)
{
	switch (page) {
	case 0:
		// Going back from page 1 ends here: the server is told, the form resets itself through
		// Hide, and the character selection takes over again.
		SendLogin(kLeaveCreationSub);
		Hide();
		if (Jarvo_SelectCharacter != nullptr) {
			Jarvo_SelectCharacter->Show();
			Jarvo_SelectCharacter->SetDoorState(1);
		}
		LoginBusy = 0;
		return;
	case 1:
		SetButton(PageButtons[3], 307, 515);
		SetButton(PageButtons[2], 414, 515);
		// The markers must be visible before ChooseMale or ChooseFemale runs: both pass
		// MaleMarker->Visible to RefreshPortraits, and the portraits would stay hidden otherwise.
		MaleMarker->Visible = FemaleMarker->Visible = true;
		PageButtons[5]->Visible = PageButtons[6]->Visible = true;
		if (Sex == 1)
			ChooseMale();
		else
			ChooseFemale();
		return;
	case 2:
		// Looks 1 to 5 are male and become body type 3, looks 6 to 10 female and type 4; the style
		// counts from 0 within the sex. Look 8 gives type 4, style 2.
		Figure.bodyType = Look <= 5 ? 3 : 4;
		Figure.lookStyle = static_cast<std::uint8_t>((Look - 1) % 5);
		Figure.lookWord = 0;
		NameEditor->Visible = true;
		NameEditor->TakeFocus();
		ShowPreview(505, 200);
		SetButton(PageButtons[3], 327, 515);
		SetButton(PageButtons[2], 434, 515);
		TextA->SetBounds(295, 430, 275, 80);
		TextA->SetLineHeight(22);
		TextA->Visible = true;
		SetTextLines(*TextA,
		    { "Don't use indecent names", "Don't use already existing name", "Don't use similar looking names" });
		return;
	case 3:
		SetButton(PageButtons[3], 327, 515);
		SetButton(PageButtons[2], 434, 515);
		for (std::size_t i = 1; i < StatArrows.size(); ++i)
			StatArrows[i]->Visible = true;
		ShowPreview(505, 200);
		TextA->SetBounds(457, 397, 126, 120);
		TextA->SetLineHeight(20);
		TextB->SetBounds(460, 377, 140, 140);
		TextA->Visible = TextB->Visible = true;
		return;
	case 4:
		SetButton(PageButtons[3], 327, 515);
		SetButton(PageButtons[2], 434, 515);
		for (TJarvo_panel *patron : Patrons)
			patron->Visible = true;
		ShowPreview(505, 200);
		// HidePageWidgets has emptied TextA, so the current element is chosen again to refill it
		// and to set both patron pictures.
		ChooseElement(Figure.element);
		if (from == 5) ResetColours(); // back from the colours drops them
		TextA->SetBounds(275, 420, 320, 80);
		TextA->Visible = true;
		return;
	case 5:
		SetButton(PageButtons[3], 327, 515);
		// With the password page skipped, button 1 takes the place of Next and finishes the
		// creation from this page.
		SetButton(SkipPasswords != 0 ? PageButtons[1] : PageButtons[2], 434, 515);
		SetButton(PageButtons[4], 475, 482);
		// The copy is taken while Figure is still dressed, because its equipment is cleared a few
		// lines below. The colour digits need no copy, since ResetColours and StoreSliders write
		// them to both figures.
		SecondFigure.bodyType = Figure.bodyType;
		SecondFigure.lookStyle = Figure.lookStyle;
		SecondFigure.lookWord = Figure.lookWord;
		SecondFigure.equipment = Figure.equipment;
		SecondFigureShown = true;
		SecondPreview->SetPosition(505, 200);
		SecondPreview->Visible = true;
		Figure.equipment = {}; // the undressed figure shows the colours
		ShowPreview(305, 380); // below the name
		ElementIcon->Setup(Figure.element, 443, 167, 25, 25, "", 0, false);
		ElementIcon->Visible = true;
		for (std::size_t i = 1; i < ColourArrows.size(); ++i)
			ColourArrows[i]->Visible = true;
		for (std::size_t i = 1; i < ColourTargets.size(); ++i)
			ColourTargets[i]->Visible = true;
		return;
	case 6:
		if (ZabriAccount == 0) {
			if (Zello_InputPwAndDarkPw == nullptr) return;
			Zello_InputPwAndDarkPw->SetMode(1);
			// The handlers are set at each entry and capture this form, so the window's OK and
			// Back buttons continue or undo the creation.
			Zello_InputPwAndDarkPw->OkButton->OnMouseUp = [this] { PasswordsConfirmed(); };
			Zello_InputPwAndDarkPw->BackButton->OnMouseUp = [this] { PasswordsBack(); };
			Zello_InputPwAndDarkPw->Show();
		} else if (Wenki_ZabriAccChangePass != nullptr) {
			Wenki_ZabriAccChangePass->SetSecondPasswordMode();
			Wenki_ZabriAccChangePass->OkButton->OnMouseUp = [this] { ZabriPasswordConfirmed(); };
			Wenki_ZabriAccChangePass->CancelButton->OnMouseUp = [this] { ZabriPasswordBack(); };
			Wenki_ZabriAccChangePass->Show();
		}
		return;
	default:
		return;
	}
}

void TZello_CreateCharacter::PageButtonClick(std::int32_t Tag)
{
	// While the server checks the name the page buttons do nothing. This keeps the form on page 2
	// until NameCheckAnswer, which simply moves one page on from wherever Page stands.
	if (WaitingForName != 0) return;
	switch (Tag) {
	case 1:
		if (Page == 5) Finish(kCreateSub);
		return;
	case 2:
		if (Page == 1 || Page == 4 || Page == 5) {
			GoPage(true);
		} else if (Page == 2) {
			// The local tests come first, so a name they refuse is never sent. A name that passes
			// does not turn the page here; that waits for the server's answer.
			const std::string name = NameEditor->Text;
			std::string_view refusal = CheckCreationName(name);
			if (refusal.empty() && !Host().NameAllowed(name)) refusal = "Don't swear!";
			if (!refusal.empty()) {
				Host().Notice(refusal, 2000);
				return;
			}
			if (net::FConnect != nullptr)
				net::FConnect->SendMessage(static_cast<std::uint8_t>(net::MsgKind::CharacterCreate), kAskNameSub, 0);
			WaitingForName = 1;
		} else if (Page == 3) {
			// Next is refused until the pool is empty, so the five points are fully spread over
			// the stats when page 4 opens.
			if (StatPool != 0)
				Host().Notice("Stats pts not spent", 2000);
			else
				GoPage(true);
		}
		return;
	case 3:
		if (Page >= 1 && Page <= 6) GoPage(false);
		return;
	case 4:
		if (Page == 5) ResetColours();
		return;
	case 5:
		PrevLook();
		return;
	case 6:
		NextLook();
		return;
	default:
		return;
	}
}

void TZello_CreateCharacter::ChooseMale()
{
	Sex = 1;
	Look = MaleLook;
	MaleMarker->Setup("SelectMale", 318, 479, 88, 21);
	FemaleMarker->Setup("NotSelectFeMale", 518, 479, 120, 21);
	// SetButton shows a button by default, so the present visibility is passed back in: the arrows
	// move beside the male portrait without appearing on a page that hides them.
	SetButton(PageButtons[5], 178, 240, PageButtons[5]->Visible);
	SetButton(PageButtons[6], 386, 240, PageButtons[6]->Visible);
	RefreshPortraits(MaleMarker->Visible);
}

void TZello_CreateCharacter::ChooseFemale()
{
	Sex = 2;
	Look = FemaleLook;
	MaleMarker->Setup("NotSelectMale", 318, 479, 88, 21);
	FemaleMarker->Setup("SelectFeMale", 518, 479, 120, 21);
	SetButton(PageButtons[5], 412, 240, PageButtons[5]->Visible);
	SetButton(PageButtons[6], 618, 240, PageButtons[6]->Visible);
	RefreshPortraits(MaleMarker->Visible);
}

void TZello_CreateCharacter::PrevLook()
{
	if (Sex == 1) {
		// The look wraps within its own sex, 1 to 5 here and 6 to 10 below, so going back from 6
		// gives 10. The choice is also kept per sex, and switching sex and back restores it.
		Look = MaleLook <= 1 ? 5 : MaleLook - 1;
		MaleLook = Look;
	} else {
		Look = FemaleLook <= 6 ? 10 : FemaleLook - 1;
		FemaleLook = Look;
	}
	RefreshPortraits(MaleMarker->Visible);
}

void TZello_CreateCharacter::NextLook()
{
	if (Sex == 1) {
		Look = MaleLook >= 5 ? 1 : MaleLook + 1;
		MaleLook = Look;
	} else {
		Look = FemaleLook >= 10 ? 6 : FemaleLook + 1;
		FemaleLook = Look;
	}
	RefreshPortraits(MaleMarker->Visible);
}

void TZello_CreateCharacter::StatArrowClick(std::int32_t Tag)
{
	if (Tag < 1 || Tag > 10) return;
	// Tags 1 and 2 map to Stats[1], tags 9 and 10 to Stats[5]. A point only moves between the stat
	// and the pool, so their sum stays 5 and neither drops below 0.
	std::uint8_t &stat = Stats[static_cast<std::size_t>((Tag + 1) / 2)];
	if (Tag % 2 == 1) {
		if (stat > 0) {
			--stat;
			++StatPool;
		}
	} else if (StatPool > 0) {
		--StatPool;
		++stat;
	}
}

void TZello_CreateCharacter::ChooseElement(std::int32_t Element)
{
	// Other values are pulled to the nearer of 2 and 3. The chosen patron has the wider picture,
	// which is why the positions and sizes change along with the names.
	Figure.element = static_cast<std::uint8_t>(std::clamp(Element, 2, 3));
	if (Figure.element == 2) {
		Patrons[0]->Setup("Icon_EleGoddess_2_1", 33, 57, 162, 240);
		Patrons[1]->Setup("Icon_EleGoddess_1", 196, 57, 172, 240);
		SetTextLines(*TextA,
		    { "                Clotho   ", "Kind goddess born from morning dew.", "Grants mortals kindness.",
		        "Good at support skills and debuffs." });
	} else {
		Patrons[0]->Setup("Icon_EleGoddess_2", 33, 57, 171, 240);
		Patrons[1]->Setup("Icon_EleGoddess_1_1", 206, 58, 162, 240);
		SetTextLines(*TextA,
		    { "               Lachesis ", "Severe goddess born from dark fire.", "Grants mortals courage.",
		        "Good at area of attack skills." });
	}
}

void TZello_CreateCharacter::StoreSliders()
{
	// Writes the three sliders into the digits the current target owns, in both figures, so the
	// undressed and the dressed preview show the same colours. Target 2 is triple 13 and fills
	// digits 39 to 41.
	const std::size_t triple = static_cast<std::size_t>(ColourTriple(ColourTarget)) * 3;
	for (std::size_t i = 0; i < 3; ++i) {
		Figure.digits[triple + i] = static_cast<std::uint8_t>(Figure.sliders[i]);
		SecondFigure.digits[triple + i] = static_cast<std::uint8_t>(Figure.sliders[i]);
	}
}

void TZello_CreateCharacter::ColourTargetClick(std::uint8_t Target)
{
	if (Target < 1 || Target > 4) return;
	ColourTarget = Target;
	const std::size_t triple = static_cast<std::size_t>(ColourTriple(Target)) * 3;
	// The sliders are loaded from the new target's digits; otherwise the next arrow click would
	// store the previous target's levels over them.
	for (std::size_t i = 0; i < 3; ++i)
		Figure.sliders[i] = Figure.digits[triple + i];
}

void TZello_CreateCharacter::ColourArrowClick(std::int32_t Tag)
{
	if (Tag < 1 || Tag > 6) return;
	std::int32_t &level = Figure.sliders[static_cast<std::size_t>((Tag - 1) / 2)];
	// A level stays within 0 to 9 because ColourNumbers packs it as one decimal digit.
	if (Tag % 2 == 1 && level < 9) ++level;
	if (Tag % 2 == 0 && level > 0) --level;
	StoreSliders();
}

void TZello_CreateCharacter::NameCheckAnswer(std::uint8_t Result)
{
	if (Result > 2) return;
	// The wait ends before the page turns, so the buttons work again on page 3, or on page 2 when
	// the name was refused and must be changed.
	WaitingForName = 0;
	NameAccepted = Result == 0 ? 1 : 0;
	if (Result == 0)
		GoPage(true);
	else
		Host().Notice(Result == 1 ? "Name in use, enter another!" : "Illegal name, enter another!", 2000);
}

void TZello_CreateCharacter::Finish(std::uint8_t sub)
{
	// The order matters: Creation() takes ColourNumber, Figure and Stats, so the colours are
	// packed before the message goes out, and Hide comes after it because it resets Figure and
	// Stats.
	ColourNumber = ColourNumbers(Figure.digits);
	if (net::FConnect != nullptr)
		net::FConnect->SendMessage(static_cast<std::uint8_t>(net::MsgKind::CharacterCreate), sub, 0);
	Hide();
	StopEffectChannel(0);
}

void TZello_CreateCharacter::PasswordsConfirmed()
{
	// Any result of Validate other than 0 stops here and leaves both windows open for a
	// correction.
	if (Zello_InputPwAndDarkPw == nullptr || Zello_InputPwAndDarkPw->Validate(true) != 0) return;
	Finish(kCreateSub);
	Zello_InputPwAndDarkPw->Hide();
}

void TZello_CreateCharacter::PasswordsBack()
{
	GoPage(false);
	if (Zello_InputPwAndDarkPw != nullptr) Zello_InputPwAndDarkPw->Hide();
}

void TZello_CreateCharacter::ZabriPasswordConfirmed()
{
	if (Wenki_ZabriAccChangePass == nullptr || !Wenki_ZabriAccChangePass->CheckSecondPassword()) return;
	// The test-account window's box is read by the request, so it hides after it.
	Finish(kCreateTestSub);
	Wenki_ZabriAccChangePass->Hide();
}

void TZello_CreateCharacter::ZabriPasswordBack()
{
	GoPage(false);
	if (Wenki_ZabriAccChangePass != nullptr) Wenki_ZabriAccChangePass->Hide();
}

net::CreationRecord TZello_CreateCharacter::Creation() const
{
	net::CreationRecord record;
	record.figureSet = Figure.bodyType;
	record.figureNo = Figure.lookStyle;
	record.figureWord = Figure.lookWord;
	record.lookCode1 = ColourNumber[0];
	record.lookCode2 = ColourNumber[1];
	record.patronNo = Figure.element;
	// Stats is numbered from 1 and statBytes from 0, so Stats[1] goes to statBytes[0].
	for (std::size_t i = 0; i < CreationStatCount; ++i)
		record.statBytes[i] = Stats[i + 1];
	record.personality = Personality;
	return record;
}

void TZello_CreateCharacter::Show()
{
	TJarvo_FixedForm::Show();
	WaitingForName = 0;
	BlinkState = 0;
	BlinkTime = platform::TickCount();
	BlinkInterval = static_cast<std::uint32_t>(TalkEyeBlinkInterval());
}

void TZello_CreateCharacter::Hide()
{
	TJarvo_FixedForm::Hide();
	// Brings the form back to its starting state, so the next OpenCreation begins at page 1 and
	// plays the doors, their sound and the intro again.
	ResetChoices();
	DoorsDone = false;
	DoorSoundPlayed = false;
	DoorStart = 0;
	IntroFrame = 0;
	IntroDone = false;
}

void TZello_CreateCharacter::Paint(TJarvo_HInputDevice &Input)
{
	// Draw gets no input argument, so the pointer is kept here for the hover test on page 3.
	Pointer = Input.GetMousePos();
	TJarvo_FixedForm::Paint(Input);
}

void TZello_CreateCharacter::Draw()
{
	UpdateFrame();
	const std::uint32_t now = platform::TickCount();
	// Until the offset reaches 140 the doors are all that is drawn. Then DoorStart drops to 0 and
	// the page's widgets, hidden by OpenCreation, come back.
	if (!DoorsDone && DoorStart != 0) {
		DoorOffset = CreateDoorOffset(platform::TicksSince(now, DoorStart));
		if (DoorOffset >= kCreateDoorTravel) {
			DoorStart = 0;
			DoorsDone = true;
			ShowPageWidgets(true);
		}
	}
	if (!DoorsDone) {
		UiDrawPic(pics_.doorLeft.Get(), DoorOffset, 110);
		UiDrawPic(pics_.doorRight.Get(), 541 - DoorOffset, 110);
		return;
	}
	// The first draw on page 2 sets IntroFrame to 1 and hides the widgets that EnterPage turned
	// on. The intro picture stays for at least 80 ms, then the widgets return; IntroDone holds
	// until Hide, so coming back to this page skips it.
	if (Page == 2 && !IntroDone) {
		if (IntroFrame == 0 || platform::TicksSince(now, IntroTime) >= kIntroStepMs) {
			++IntroFrame;
			IntroTime = now;
		}
		if (IntroFrame == 1) {
			ShowPageWidgets(false);
			UiDrawPic(pics_.intro.Get(), 289, 164);
			return;
		}
		IntroDone = true;
		IntroFrame = 0;
		ShowPageWidgets(true);
	}
	if (Page == 1)
		UiDrawPic(pics_.pages[0].Get(), 140, 110);
	else if (Page == 2 || Page == 3 || Page == 5)
		UiDrawPic(pics_.pages[Page - 1u].Get(), 228, 110);
	else if (Page == 4)
		UiDrawPic(pics_.pages[3].Get(), 229, 111);
	const std::int32_t logo = pics_.logo.Get();
	UiDrawPic(logo, 800 - UiPicWidth(logo), 0);
	if (Host().ContentLevel() != 0) UiDrawPic(pics_.contentIcon.Get(), 271, 40);
	// The preview figures are rebuilt from the choices at each draw, so a colour or look change
	// needs no refresh call of its own.
	Preview->Figure = CreationPreviewFigure(Figure);
	Preview->Companion = CreationPreviewFigure(SecondFigure);
	Preview->Companion.blink = BlinkState;
	SecondPreview->Figure = CreationPreviewFigure(SecondFigure);
	if (Page == 3) {
		const std::int32_t yellow = pics_.poolDigits.Get(), white = pics_.statDigits.Get();
		// The digits are stacked 12 pixels apart in one picture, so a pool of 3 is cut from height
		// 36. The cap at 9 keeps the cut within ten digits.
		UiDrawPicPart(yellow, 376, 346, 0, 12 * std::min<std::int32_t>(StatPool, 9), 11, 12);
		for (std::size_t i = 1; i <= CreationStatCount; ++i)
			UiDrawPicPart(white, 362, 367 + 29 * static_cast<std::int32_t>(i - 1), 0, 12 * Stats[i], 11, 12);
		const std::int32_t pointerX = Pointer.X, pointerY = Pointer.Y;
		for (std::size_t i = 0; i < CreationStatCount; ++i) {
			const std::int32_t top = 361 + 29 * static_cast<std::int32_t>(i);
			// Rows are 29 apart and 27 high: the second covers 390 to 416, and the two pixels
			// between rows match none. Off the rows nothing is cleared, so the last stat's text
			// stays.
			if (pointerX >= 270 && pointerX < 410 && pointerY >= top && pointerY < top + 27) {
				SetTextLines(*TextB, { kStatNames[i] });
				SetTextLines(*TextA, { kStatTexts[i] });
			}
		}
	}
	if (Page == 5) {
		constexpr std::int32_t kTargetX[] = { 399, 447, 491, 539 };
		UiDrawPic(pics_.colourTarget.Get(), kTargetX[ColourTarget - 1], 346);
		constexpr std::int32_t kBarY[] = { 394, 429, 464 };
		for (std::size_t i = 0; i < 3; ++i)
			UiDrawPicPart(pics_.colourBars[i].Get(), 446, kBarY[i], 0, 0, 15 * Figure.sliders[i], 15);
	}
	if (Page == 3 || Page == 5) {
		const std::string name = NameEditor->Text;
		// Centres the name on x 555, taking 8 pixels per byte: a name of four starts at 539.
		UiTextLine(555 - static_cast<std::int32_t>(name.size() * 8) / 2, 170, 0, 0xFFFFFF, 0, name);
	}
}

} // namespace orvel::login
