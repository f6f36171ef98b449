// The house shape window: the shape lists, the arrows, the request and its answer.
#include "features/housing/TChangeCampForm.h"

#include <array>

#include "actors/Kestu_Human.h"
#include "features/housing/HousingHost.h"
#include "items/Kestu_ThingLists.h"
#include "items/windows/Jarvo_EquipForm2.h"
#include "ui/UiServices.h"

namespace orvel {

// Lets the player step through the shapes of one of two fixed lists and sends the chosen one to
// the server. RequestShapes remembers the bag slot and asks; Open then locks that slot's cell and
// shows the window beside the equipment window. AskConfirm skips the browsing and puts a question
// instead. Both ways end in Confirm or Cancel, which work from the same InvSlot, Kind and Index,
// so these must be set before either runs.
TChangeCampForm *ChangeCampForm = nullptr;

namespace {

// The lock code Open puts on the bag cell; ReleaseCell compares with it to tell this window's lock
// from others.
constexpr std::uint8_t kShapeLock = 14;
constexpr std::array<std::int32_t, 11> kShapesOne { 9001, 9018, 9020, 9022, 9024, 9026, 9028, 9030, 9032, 9034,
	9036 };
constexpr std::array<std::int32_t, 18> kShapesTwo { 9001, 9039, 9041, 9043, 9045, 9047, 9049, 9051, 9057, 9088,
	9090, 9092, 9094, 9096, 9098, 9103, 9107, 9109 };

// These counts must match the array sizes above, because LookOf relies on them to keep its index
// in range.
std::int32_t ShapeCount(std::int32_t kind) { return kind == 1 ? 11 : kind == 2 ? 18 : 0; }

} // namespace

std::int32_t LookOf(std::int32_t index, std::int32_t kind)
{
	// Index counts from 1: index 2 gives 9018 in list 1 and 9039 in list 2. Callers take 0 as "no
	// such shape".
	if (index < 1 || index > ShapeCount(kind)) return 0;
	return kind == 1 ? kShapesOne[static_cast<std::size_t>(index - 1)] : kShapesTwo[static_cast<std::size_t>(index - 1)];
}

TChangeCampForm::TChangeCampForm()
    : Preview(std::make_unique<THuman>(-2))
{
	ClassText = "TChangeCampForm";
	Setup("ChangCamp_Form", (ScreenWidth - 243) / 2, (ScreenHeight - 343) / 2, 243, 343);
	PixelHitTest = false;
	Visible = false;
	CloseSmall = HousingButton(this, "Btn_Close_S_1", 193, 26, 18, 18);
	CloseSmall->OnMouseUp = [this] { Cancel(); };
	OkButton = HousingButton(this, "Btn_ok_1", 54, 301, 56, 20);
	OkButton->OnMouseUp = [this] { Confirm(); };
	Close = HousingButton(this, "Btn_Close_1", 130, 301, 56, 20);
	Close->OnMouseUp = [this] { Cancel(); };
	ArrowLeft = HousingButton(this, "Arrow_L3", 28, 176, 21, 21);
	ArrowLeft->OnMouseUp = [this] { PrevShape(); };
	ArrowRight = HousingButton(this, "Arrow_R3", 191, 176, 21, 21);
	ArrowRight->OnMouseUp = [this] { NextShape(); };
	Preview->LookNo = static_cast<std::uint16_t>(Look);
}

// Defined in this source file because the unique_ptr needs the complete THuman to delete the
// preview; the header only declares it.
TChangeCampForm::~TChangeCampForm()
{
	if (ChangeCampForm == this) ChangeCampForm = nullptr;
}

// Works on the remembered InvSlot, so callers run it before storing a new slot. With onlyPending a
// cell locked under another code keeps its lock; without it whatever code is there is cleared.
void TChangeCampForm::ReleaseCell(bool onlyPending)
{
	HousingContext &c = HousingWindows();
	if (c.Bag == nullptr || InvSlot < 1 || InvSlot > 50) return;
	std::uint8_t &lock = c.Bag->SlotState(InvSlot).LockCode;
	if (!onlyPending || lock == kShapeLock) lock = 0;
}

void TChangeCampForm::RequestShapes(int invSlot, int kind)
{
	HousingContext &c = HousingWindows();
	ReleaseCell(false);
	InvSlot = static_cast<std::uint8_t>(invSlot);
	Kind = static_cast<std::uint8_t>(kind);
	if (c.Host != nullptr) c.Host->Send(23, 94, 0);
}

void TChangeCampForm::AskConfirm(int invSlot, int kind, int index)
{
	HousingContext &c = HousingWindows();
	ReleaseCell(false);
	// The question shows no window, so Index is set here for Confirm to read when the player
	// agrees.
	Index = index;
	InvSlot = static_cast<std::uint8_t>(invSlot);
	Kind = static_cast<std::uint8_t>(kind);
	if (c.Host != nullptr) c.Host->Ask("Shape of House will change. Sure?", [this] { Confirm(); }, [this] { Cancel(); });
}

void TChangeCampForm::Open(int invSlot, int kind)
{
	HousingContext &c = HousingWindows();
	if (invSlot < 1 || invSlot > 50) return;
	InvSlot = static_cast<std::uint8_t>(invSlot);
	Kind = static_cast<std::uint8_t>(kind);
	if (c.Bag != nullptr) c.Bag->SlotState(InvSlot).LockCode = kShapeLock;
	if (const TJarvo_EquipForm2 *equip = Jarvo_EquipForm2) {
		// Placed left of the equipment window if it fits there, else on its right.
		Left = equip->Left - Width >= 0 ? equip->Left - Width : equip->Left + equip->Width;
		if (Left + Width >= 800) {
			// Moves both windows left until this one ends 20 pixels short of 800. With Left at 600
			// the shift is 243 - 200 + 20 = 63, which gives 537 and a right edge at 780.
			const std::int32_t shift = Width - (800 - Left) + 20;
			Left -= shift;
			Jarvo_EquipForm2->Left -= shift;
		}
		Top = equip->Top;
	}
	// 9001 is the first shape of both lists, so this start holds for either kind.
	Index = 1;
	Look = 9001;
	Preview->LookNo = static_cast<std::uint16_t>(Look);
	TJarvo_FixedForm::Show();
}

void TChangeCampForm::Step(int delta)
{
	Index += delta;
	const std::int32_t count = ShapeCount(Kind);
	if (count == 0) return;
	// Wraps at both ends: in list 1 a step on from 11 goes to 1, and a step back from 1 goes to
	// 11.
	if (Index < 1 || Index > count) Index = delta < 0 ? count : 1;
	Look = LookOf(Index, Kind);
	Preview->LookNo = static_cast<std::uint16_t>(Look);
}

void TChangeCampForm::PrevShape() { Step(-1); }

void TChangeCampForm::NextShape() { Step(1); }

void TChangeCampForm::Confirm()
{
	HousingContext &c = HousingWindows();
	if (InvSlot < 1 || InvSlot > 50) return;
	const bool listed = Kind == 1 || Kind == 2;
	if (listed && LookOf(Index, Kind) == 0) return;
	// A list the server named that has no shapes sends nothing; the window still closes.
	if (listed) {
		// The call passes neither slot nor shape, so the form's fields have to stay as they are
		// until it returns; Index is reset only afterwards.
		if (c.Host != nullptr) c.Host->Send(65, 12, 0);
		ReleaseCell(true);
		Index = 1;
	}
	Hide();
}

void TChangeCampForm::Cancel()
{
	Index = 1;
	if (Kind == 1 || Kind == 2) {
		Look = LookOf(1, Kind);
		ReleaseCell(true);
	}
	Preview->LookNo = static_cast<std::uint16_t>(Look);
	Hide();
}

void TChangeCampForm::ShowResult(std::uint8_t result)
{
	static constexpr const char *kTexts[] { "For basic tents", "Can't use, no House", "New shape is the same" };
	HousingContext &c = HousingWindows();
	// Results outside 1 to 3 give no text but still close the window.
	if (result >= 1 && result <= 3 && c.Host != nullptr) c.Host->Notice(kTexts[result - 1], 1000);
	Hide();
}

void TChangeCampForm::Draw()
{
	TJarvo_FixedForm::Draw();
	// Shape 1, the basic tent, shows no figure.
	if (Index != 1 && Preview->LookNo != 0) {
		Preview->ScreenX = Left + 125;
		Preview->ScreenY = Top + 220;
		Preview->DrawFigure(0, 1, 0, 255);
	}
	if (Kind != 2) return;
	// Looked up until found, then kept, so later frames skip the search by name.
	if (PatternPic < 0) PatternPic = UiPicIndex("Form_Pattern");
	if (PatternPic >= 0) UiDrawPicPart(PatternPic, Left + 80, Top + 28, 0, 0, 77, 22);
}

} // namespace orvel
