// The dye window.
#include "features/crafting/ChangeColorForm.h"

#include "base/Installed.h"
#include "actors/Kestu_Human.h"
#include "features/crafting/CraftingWindows.h"
#include "gfx/Kilpa_texmgr.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/UiServices.h"

namespace orvel {

// Lets the player try levels for three look digits on two preview figures and sends a dye request
// on OK. Show copies the player or the first pet into both previews, then LoadLevels reads the
// digits of the current Mode into Initial and Value. The arrows and the restore button go through
// SetDigit, which writes both figures and Value together so that figures and bars agree. Mode and
// PetMode must be set before Show, because it picks the figure, the icon and the digits from them.
// The character itself is not changed here, as the host hands it out const.
TCirva_ChangeColorForm *Cirva_ChangeColorForm = nullptr;

namespace {

base::Installed<DyeHost> gDyeHost { "DyeHost" };

constexpr const char *kPartIcons[4] { "", "Icon_hair", "Icon_Skin", "icon_eye" };

} // namespace

void SetDyeHost(DyeHost *host) { gDyeHost.Set(host); }

namespace dye {

// The three levels of a part lie next to each other, so mode 2 covers digits 6, 7 and 8, and mode
// 3 covers 39 to 41.
int FirstDigit(int mode) { return mode == 1 ? 3 : mode == 2 ? 6 : mode == 3 ? 39 : -1; }

int NextPet(const DyeHost &host, int from, bool forward)
{
	for (int step = 1; step <= 10; ++step) {
		// Forward from 10 the first step gives (10 + 0) % 10 + 1 = 1; backward from 1 it gives (1
		// - 1 + 19) % 10 + 1 = 10. The 19 keeps the left side of the remainder from going
		// negative.
		const int slot = forward ? (from + step - 1) % 10 + 1 : (from - step + 19) % 10 + 1;
		if (host.IsPet(slot)) return slot;
	}
	return 0;
}

} // namespace dye

TCirva_ChangeColorForm::TCirva_ChangeColorForm()
    : PreviewLeft(std::make_unique<THuman>(-2))
    , PreviewRight(std::make_unique<THuman>(-2))
{
	ClassText = "TCirva_ChangeColorForm";
	Setup("Form_ChangeColor_1", 150, 100, 259, 323, true, 0, 0, 259, 323);
	Visible = false;
	PixelHitTest = false;
	constexpr const char *bars[4] { "", "Color_R", "Color_G", "Color_B" };
	for (int i = 1; i <= 3; ++i) BarPics[static_cast<std::size_t>(i)] = UiPicIndex(bars[i]);
	// The part icons are the skin's own pictures, read under the game folder like every file.
	if (TJarvo_CachePicDB *cache = GetPicCache())
		for (int i = 1; i <= 3; ++i) cache->LoadPicFile("Menu\\Skins\\default\\", kPartIcons[i], 0, true);
	PrevPetButton = CraftButton(this, "Btn_ArrowL_1", 130, 97, 17, 27);
	PrevPetButton->OnMouseUp = [this] { PrevPet(); };
	NextPetButton = CraftButton(this, "Btn_ArrowR_1", 216, 97, 17, 27);
	NextPetButton->OnMouseUp = [this] { NextPet(); };
	for (int i = 1; i <= 3; ++i) {
		TJarvo_FixedButton *down = CraftButton(this, "Btn_ArrowL_4", 60, 177 + 35 * (i - 1), 17, 27);
		// The Tag is the level's number, so the three rows, 35 pixels apart, share one pair of
		// handlers.
		down->Tag = i;
		down->OnMouseUpTag = [this](int tag) { LevelDown(tag); };
		DownButtons[static_cast<std::size_t>(i)] = down;
		TJarvo_FixedButton *up = CraftButton(this, "Btn_ArrowR_4", 212, 177 + 35 * (i - 1), 17, 27);
		up->Tag = i;
		up->OnMouseUpTag = [this](int tag) { LevelUp(tag); };
		UpButtons[static_cast<std::size_t>(i)] = up;
	}
	RestoreButton = CraftButton(this, "Btn_primal_1", 33, 148, 75, 25);
	RestoreButton->OnMouseUp = [this] { RestoreLevels(); };
	OkButton = CraftButton(this, "btn_ok_2", 60, 294, 67, 25);
	OkButton->OnMouseUp = [this] { ConfirmDye(); };
	CloseButton = CraftButton(this, "btn_close_2", 135, 294, 67, 25);
	CloseSmallButton = CraftButton(this, "Btn_Close_s_1", 237, 23, 17, 17);
	for (TJarvo_FixedButton *b : { CloseButton, CloseSmallButton }) b->OnMouseUp = [this] { Hide(); };
	Cirva_ChangeColorForm = this;
}

TCirva_ChangeColorForm::~TCirva_ChangeColorForm()
{
	// Cleared just when it still points here, so a window created later keeps its registration.
	if (Cirva_ChangeColorForm == this) Cirva_ChangeColorForm = nullptr;
}

void TCirva_ChangeColorForm::ToggleVisible()
{
	if (Visible)
		Hide();
	else
		Show();
}

void TCirva_ChangeColorForm::CopyInto(const THuman &who)
{
	PreviewLeft->CopyFrom(who);
	PreviewRight->CopyFrom(who);
}

void TCirva_ChangeColorForm::Show()
{
	if (PetMode) {
		// Starting from 0 makes the forward search begin at slot 1, so the lowest pet slot is
		// shown first. Without a pet the notice appears and the window stays as it was.
		PetIndex = dye::NextPet(gDyeHost.Get(), 0, true);
		const THuman *pet = PetIndex != 0 ? gDyeHost.Get().Character(PetIndex) : nullptr;
		if (pet == nullptr) return CraftNotice("Unable to change color", 1500);
		PrevPetButton->Visible = NextPetButton->Visible = true;
		CopyInto(*pet);
	} else {
		PrevPetButton->Visible = NextPetButton->Visible = false;
		const THuman *player = gDyeHost.Get().Character(0);
		if (player == nullptr) return;
		CopyInto(*player);
	}
	// The range test also guards the index into kPartIcons; -1 tells Draw to leave the icon out.
	ModeIconPic = Mode >= 1 && Mode <= 3 ? UiPicIndex(kPartIcons[Mode]) : -1;
	// Has to follow CopyInto, since the levels are read from the left preview.
	LoadLevels();
	Raised = false;
	TJarvo_FixedForm::Show();
}

void TCirva_ChangeColorForm::LoadLevels()
{
	// With a Mode outside 1..3 the levels keep their former values.
	const int first = dye::FirstDigit(Mode);
	if (first < 0) return;
	for (int i = 1; i <= 3; ++i)
		Initial[static_cast<std::size_t>(i)] = Value[static_cast<std::size_t>(i)]
		    = PreviewLeft->PartColour2[static_cast<std::size_t>(first + i - 1)];
}

void TCirva_ChangeColorForm::SetDigit(int i, std::int32_t value)
{
	const int first = dye::FirstDigit(Mode);
	if (first < 0 || i < 1 || i > 3) return;
	const auto digit = static_cast<std::size_t>(first + i - 1);
	// The value is not clamped here; LevelDown and LevelUp keep it within 0..9 before they call.
	PreviewLeft->PartColour2[digit] = PreviewRight->PartColour2[digit] = static_cast<std::uint8_t>(value);
	Value[static_cast<std::size_t>(i)] = value;
}

void TCirva_ChangeColorForm::LevelDown(int Tag)
{
	// Tag is tested before it indexes Value, so an unknown tag does nothing.
	if (Tag < 1 || Tag > 3 || Value[static_cast<std::size_t>(Tag)] == 0) return;
	SetDigit(Tag, Value[static_cast<std::size_t>(Tag)] - 1);
}

void TCirva_ChangeColorForm::LevelUp(int Tag)
{
	if (Tag < 1 || Tag > 3 || Value[static_cast<std::size_t>(Tag)] >= 9) return;
	SetDigit(Tag, Value[static_cast<std::size_t>(Tag)] + 1);
}

void TCirva_ChangeColorForm::RestoreLevels()
{
	for (int i = 1; i <= 3; ++i) SetDigit(i, Initial[static_cast<std::size_t>(i)]);
}

void TCirva_ChangeColorForm::ConfirmDye()
{
	Sending = 1;
	CraftSend(23, PetMode ? 150 : 38, 0);
	Sending = 0;
	Hide();
}

void TCirva_ChangeColorForm::ChangePet(bool forward)
{
	if (!PetMode) return;
	// When the current pet is the sole one, the search comes back to its own slot. The pet is then
	// copied afresh and the levels tried so far are dropped.
	const int slot = dye::NextPet(gDyeHost.Get(), PetIndex, forward);
	const THuman *pet = slot != 0 ? gDyeHost.Get().Character(slot) : nullptr;
	if (pet == nullptr) return;
	PetIndex = slot;
	PrevPetButton->Visible = NextPetButton->Visible = true;
	CopyInto(*pet);
	LoadLevels();
}

void TCirva_ChangeColorForm::FollowBodyType()
{
	PreviewLeft->BodyType = PreviewRight->BodyType = gDyeHost.Get().PlayerBodyType();
}

void TCirva_ChangeColorForm::Draw()
{
	TJarvo_FixedForm::Draw();
	PreviewLeft->SetMotion(PetMode ? 2 : 1);
	// Both figures are placed from Left and Top on each draw, so they follow the window when it
	// moves.
	PreviewLeft->ScreenX = Left + 69;
	PreviewLeft->ScreenY = Top + (PetMode ? 120 : 100);
	gDyeHost.Get().DrawWindowFigure(*PreviewLeft, PreviewLeft->ScreenX, PreviewLeft->ScreenY);
	// Outside a battle a figure with no map position draws nothing: a pet's copy has none.
	PreviewRight->SetMotion(11);
	PreviewRight->ScreenX = PreviewRight->MapX = Left + 185;
	PreviewRight->ScreenY = PreviewRight->MapY = Top + 140;
	PreviewRight->DrawFigure(0, 1, 0, 255);
	if (ModeIconPic != -1) UiDrawPic(ModeIconPic, Left + 49, Top + 45);
	for (int i = 1; i <= 3; ++i) {
		// One level is 14 pixels of bar: level 9 shows 126 pixels, and level 0 draws nothing.
		const std::int32_t w = Value[static_cast<std::size_t>(i)] * 14;
		if (BarPics[static_cast<std::size_t>(i)] != -1 && w > 0)
			UiDrawPicPart(BarPics[static_cast<std::size_t>(i)], Left + 82, Top + 184 + 35 * (i - 1), 0, 0, w, 15);
	}
}

std::string TCirva_ChangeColorForm::Describe() const
{
	return "dye mode " + std::to_string(Mode) + (PetMode ? " pet " + std::to_string(PetIndex) : std::string(" player"))
	    + " levels " + std::to_string(Value[1]) + std::to_string(Value[2]) + std::to_string(Value[3]);
}

} // namespace orvel
