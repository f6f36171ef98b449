// The castle editor's two windows.
#include "features/village/Drobi_CastleEditForms.h"

#include <string>

#include "features/village/Drobi_CastleEdit.h"
#include "rules/NumberDrawing.h"
#include "ui/UiServices.h"

namespace orvel {

// Builds and runs the two windows shown while a castle map is edited: one picks up a building and
// switches the map, the other lists the guild's stock next to what the held building costs. The
// windows do not call each other; they meet through the shared editor object, whose mode, map
// number and held kind both read. Clicks change that editor or go out through the host, and each
// paint pass reads the state afresh. Both links may be null, so they are tested before use.
// Leaving the castle map makes either window hide itself the next time it is drawn or painted.
TDrobi_CastleEditForm *Drobi_CastleEditForm = nullptr;
TDrobi_CastleResourceForm *Drobi_CastleResourceForm = nullptr;

namespace {

constexpr std::uint8_t kCastleKind = 70, kSwitchSub = 10;
constexpr std::uint8_t kGuildKind = 39, kStockSub = 20;

TJarvo_FixedButton *CastleButton(TJarvo_GrBasic *Parent, std::string_view Pic, std::int32_t X, std::int32_t Y,
    std::int32_t W, std::int32_t H, int Tag)
{
	auto *b = Make<TJarvo_FixedButton>(Parent);
	b->Setup(Pic, X, Y, W, H, true, 0, 0, W, H);
	b->Tag = Tag;
	return b;
}

TJarvo_panel *CastlePanel(TJarvo_GrBasic *Parent, std::string_view Pic, std::int32_t X, std::int32_t Y, std::int32_t W,
    std::int32_t H)
{
	auto *p = Make<TJarvo_panel>(Parent);
	p->Setup(Pic, X, Y, W, H, true, 0, 0, W, H);
	p->HoverHighlight = false;
	return p;
}

// The picture is placed at the top edge of the screen at its own size, and the window starts
// hidden, so it appears only after a Show.
void FixedWindow(TJarvo_FixedForm &w, std::string_view Pic, std::int32_t X, std::int32_t W, std::int32_t H)
{
	w.Movable = false;
	w.EscapeCloses = false;
	w.ShowInHideUI = true; // the editing stays on screen while a dialogue box asks
	w.Setup(Pic, X, 0, W, H, true, 0, 0, W, H);
	w.PixelHitTest = false;
	w.Visible = false;
}

} // namespace

TDrobi_CastleEditForm::TDrobi_CastleEditForm()
{
	ClassText = "TDrobi_CastleEditForm";
	// The window is 140 wide and ends at the right screen edge; the resource window subtracts the
	// same 140 to sit directly to its left.
	FixedWindow(*this, "Form_CastleEdit_1", ScreenWidth - 140, 140, 228);
	KindLeft = CastleButton(this, "Btn_ArrowL_1", 19, 23, 17, 27, 1);
	KindRight = CastleButton(this, "Btn_ArrowR_1", 112, 23, 17, 27, 2);
	MapLeft = CastleButton(this, "Btn_ArrowL_11", 72, 198, 17, 17, 1);
	MapRight = CastleButton(this, "Btn_ArrowR_11", 116, 198, 17, 17, 2);
	BuildingButton = CastleButton(this, "Btn_OBB_1", 55, 17, 36, 36, 1);
	// The two arrow pairs share the tags 1 (left) and 2 (right), so each pair needs its own
	// handler to tell a building step from a map step.
	for (TJarvo_FixedButton *b : { KindLeft, KindRight })
		b->OnMouseUpTag = [this](std::int32_t tag) { KindArrowClick(tag); };
	for (TJarvo_FixedButton *b : { MapLeft, MapRight })
		b->OnMouseUpTag = [this](std::int32_t tag) { MapArrowClick(tag); };
	BuildingButton->OnMouseUpTag = [this](std::int32_t tag) { BuildingClick(tag); };
	LargeFrame = CastlePanel(this, "FM21180", 21, 75, 100, 100);
	LargeFrame->Visible = false;
	// The large frame carries the kind of the held building in its tag, so a click on it takes up
	// that same building again.
	LargeFrame->OnMouseUpTag = [this](std::int32_t tag) { BuildingClick(tag); };
	SmallFrame = CastlePanel(this, "FM21180", 10, 9, 22, 22);
	SmallFrame->Visible = false;
	for (int i = 0; i < 3; ++i) {
		Icons[static_cast<std::size_t>(i)] = CastlePanel(this, "Icon_OrgSrc_" + std::to_string(i + 1), 6 + 47 * i, 165, 18, 16);
		Icons[static_cast<std::size_t>(i)]->Visible = false;
	}
	leftDisabled_ = UiPicIndex("Btn_ArrowL_b");
	rightDisabled_ = UiPicIndex("Btn_ArrowR_b");
	ClearChoices();
}

TDrobi_CastleEditForm::~TDrobi_CastleEditForm()
{
	// The global is cleared only if it still points at this window; destroying another instance
	// must leave the current one registered.
	if (Drobi_CastleEditForm == this) Drobi_CastleEditForm = nullptr;
}

void TDrobi_CastleEditForm::ClearChoices()
{
	ChosenKind = TargetMap = 0;
	Costs = {};
}

// Show calls this first and then turns on only what the mode needs, so nothing is left over from
// the previous mode. It dereferences every part, so it may run only once the constructor has made
// them all.
void TDrobi_CastleEditForm::HideModeParts()
{
	for (TJarvo_GrBasic *p : std::initializer_list<TJarvo_GrBasic *> { BuildingButton, KindLeft, KindRight, LargeFrame,
	         SmallFrame, Icons[0], Icons[1], Icons[2] })
		p->Visible = false;
}

void TDrobi_CastleEditForm::Show()
{
	TJarvo_FixedForm::Show();
	HideModeParts();
	// Without an editor the mode counts as 0, and the window then shows neither the frames of mode
	// 1 nor the building button and icons of mode 2.
	const std::uint8_t mode = editor_ != nullptr ? editor_->Mode() : 0;
	if (mode == 1) {
		LargeFrame->Visible = SmallFrame->Visible = true;
	} else if (mode == 2) {
		BuildingButton->Visible = true;
		for (std::size_t i = 0; i < 3; ++i) {
			Icons[i]->Visible = true;
			Icons[i]->SetHint(kCastleResources[i]);
		}
	}
}

void TDrobi_CastleEditForm::Hide()
{
	TJarvo_FixedForm::Hide();
	HideModeParts();
}

void TDrobi_CastleEditForm::Draw()
{
	if (host_ == nullptr || !host_->OnCastleEditMap()) {
		Hide();
		return;
	}
	// The held building is drawn before the window, so the window covers it where the two overlap.
	if (editor_ != nullptr) editor_->DrawHeldBuilding();
	TJarvo_FixedForm::Draw();
	const TPoint at = GetScreenPos();
	UiTextBox(at.X + 8, at.Y + 200, 0, 0xFFFFFF, 0, 90, 14, "Change map");
	UiTextBox(at.X + 100, at.Y + 200, 0, 0xFFFFFF, 0, 16, 14, std::to_string(editor_ != nullptr ? editor_->Map() : 0));
}

// Off the castle map the paint pass never reaches the draw that hides the window, so it
// hides here; a window left shown would still stand in the way of the pointer.
void TDrobi_CastleEditForm::Paint(TJarvo_HInputDevice &Input)
{
	if (host_ == nullptr || !host_->OnCastleEditMap()) {
		if (Visible) Hide();
		return;
	}
	TJarvo_FixedForm::Paint(Input);
	const std::uint8_t mode = editor_ != nullptr ? editor_->Mode() : 0;
	const TPoint at = GetScreenPos();
	if (mode == 1) {
		LargeFrame->Draw();
		SmallFrame->Draw();
	} else if (mode == 2 && Visible) {
		// Show leaves the kind arrows hidden, so the disabled pictures are painted at their
		// positions instead.
		UiDrawPic(leftDisabled_, at.X + KindLeft->Left, at.Y + KindLeft->Top);
		UiDrawPic(rightDisabled_, at.X + KindRight->Left, at.Y + KindRight->Top);
		// A zero cost is left out. The numbers start 18 pixels right of each icon's left edge,
		// which is the icon's width: icons at 6, 53 and 100 give numbers at 24, 71 and 118.
		for (int i = 0; i < 3; ++i)
			if (Costs[static_cast<std::size_t>(i)] != 0)
				DrawMainInfoNumber(at.X + 24 + 47 * i, at.Y + 170, Costs[static_cast<std::size_t>(i)], false);
	}
}

// Kind 1 is the only building: both arrows land on it.
void TDrobi_CastleEditForm::KindArrowClick(int Tag)
{
	// From 0 or 1 the left arrow gives 1. The right arrow gives 1 from 0, and from 1 as well,
	// because 1 + 1 is past the last kind.
	if (Tag == 1) ChosenKind = ChosenKind >= 2 ? static_cast<std::uint8_t>(ChosenKind - 1) : 1;
	if (Tag == 2) ChosenKind = ChosenKind + 1 <= 1 ? static_cast<std::uint8_t>(ChosenKind + 1) : 1;
	BuildingButton->Tag = ChosenKind;
	BuildingButton->Setup("Btn_OBB_" + std::to_string(ChosenKind), 55, 10, 36, 36, true, 0, 0, 36, 36);
}

// Takes up a building of the given kind. The old one is dropped first, without its sound, because
// DropHeld also clears the costs and hides the frame that are set again below.
void TDrobi_CastleEditForm::BuildingClick(int Kind)
{
	DropHeld(false);
	if (editor_ != nullptr) editor_->SetSelection(false);
	LargeFrame->Visible = true;
	LargeFrame->Tag = Kind;
	LargeFrame->SetHint(CastleBuildingName(Kind));
	// Other kinds keep the zero costs left by DropHeld, and Paint then shows no numbers for them.
	if (Kind == 1)
		for (std::size_t i = 0; i < 3; ++i)
			Costs[i] = static_cast<std::uint16_t>(kBarricadeCosts[i]);
	if (editor_ != nullptr) editor_->Hold(Kind);
}

void TDrobi_CastleEditForm::DropHeld(bool PlaySound)
{
	LargeFrame->Visible = false;
	Costs = {};
	// Read before Hold(0), which releases the building; afterwards there would be no telling
	// whether anything had been held and the sound was due.
	const bool held = editor_ != nullptr && editor_->HeldKind() != 0;
	if (editor_ != nullptr) editor_->Hold(0);
	if (PlaySound && held && host_ != nullptr) host_->PlaySound("sound\\wav0154.wav");
}

// Steps through maps 1 to 3 in a ring: left from 1 gives 3, right from 3 gives 1. Any other tag
// leaves the target at 0 and asks nothing.
void TDrobi_CastleEditForm::MapArrowClick(int Tag)
{
	TargetMap = 0;
	const int map = editor_ != nullptr ? editor_->Map() : 0;
	if (Tag == 1) TargetMap = static_cast<std::uint8_t>(map - 1 < 1 ? 3 : map - 1);
	else if (Tag == 2) TargetMap = static_cast<std::uint8_t>(map + 1 > 3 ? 1 : map + 1);
	else return;
	// Nothing is sent until the player agrees. The chosen map is not passed along; it stays in
	// TargetMap, so that field must keep its value until the request has gone out.
	if (host_ != nullptr)
		host_->Ask("OK to switch" + std::to_string(TargetMap) + "map?", [this] { SendSwitchMap(); });
}

void TDrobi_CastleEditForm::SendSwitchMap()
{
	if (host_ != nullptr) host_->Send(kCastleKind, kSwitchSub);
}

TDrobi_CastleResourceForm::TDrobi_CastleResourceForm()
{
	ClassText = "TDrobi_CastleResourceForm";
	FixedWindow(*this, "Form_CastleEdit_2", ScreenWidth - 140 - 134, 134, 79);
	for (int i = 0; i < 3; ++i)
		Icons[static_cast<std::size_t>(i)] = CastlePanel(this, "Icon_OrgSrc_" + std::to_string(i + 1), 8, 5 + 24 * i, 18, 16);
}

TDrobi_CastleResourceForm::~TDrobi_CastleResourceForm()
{
	if (Drobi_CastleResourceForm == this) Drobi_CastleResourceForm = nullptr;
}

// Refuses to open off the castle map. Each successful Show also requests the stock again, so the
// amounts do not depend on an earlier visit.
void TDrobi_CastleResourceForm::Show()
{
	if (host_ == nullptr || !host_->OnCastleEditMap()) {
		if (Visible) Hide();
		return;
	}
	for (std::size_t i = 0; i < 3; ++i) {
		Icons[i]->Visible = true;
		Icons[i]->SetHint(kCastleResources[i]);
	}
	TJarvo_FixedForm::Show();
	RequestResources();
}

void TDrobi_CastleResourceForm::Draw()
{
	if (host_ == nullptr || !host_->OnCastleEditMap()) {
		if (Visible) Hide();
		return;
	}
	TJarvo_FixedForm::Draw();
}

void TDrobi_CastleResourceForm::Paint(TJarvo_HInputDevice &Input)
{
	if (host_ == nullptr || !host_->OnCastleEditMap()) {
		if (Visible) Hide();
		return;
	}
	TJarvo_FixedForm::Paint(Input);
	DrawAmounts();
}

// Runs after the window's own paint so that the numbers lie on top of it. The check of Visible
// matters because this is called directly and not as a child of the window.
void TDrobi_CastleResourceForm::DrawAmounts()
{
	if (host_ == nullptr || editor_ == nullptr || editor_->Mode() != 2 || !Visible) return;
	const TPoint at = GetScreenPos();
	for (int i = 0; i < 3; ++i) {
		const std::int32_t top = at.Y + Icons[static_cast<std::size_t>(i)]->Top;
		// The host counts resources from 1 while the icons count from 0, so icon 0 shows stock 1.
		DrawMainInfoNumber(at.X + 30, top + 3, host_->GuildStock(i + 1), false);
		// The price appears beside the stock only while building 1 is in hand and the editor
		// reports no selection.
		if (editor_->HeldKind() == 1 && !editor_->Selected()) {
			UiTextBox(at.X + 89, top, 2, 65535, 0, 8, 14, "-");
			DrawMainInfoNumberStyled(2, at.X + 96, top + 3, false, kBarricadeCosts[static_cast<std::size_t>(i)]);
		}
	}
}

void TDrobi_CastleResourceForm::RequestResources()
{
	if (host_ != nullptr) host_->Send(kGuildKind, kStockSub);
}

} // namespace orvel
