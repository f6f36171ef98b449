// The battle move-way menus.
#include "battle/FieldMoveWay.h"

#include <cstdio>
#include <string>

#include "battle/BattleCommandWorld.h"
#include "battle/Zello_BattleMainForm.h"
#include "ui/UiServices.h"

namespace orvel {

// Two pop-up menus turn a clicked choice into calls on the command world and the battle main form.
// The base class builds the frame and the buttons, and a released button passes its Tag to the
// derived MenuClick, which looks up FighterSlot, acts and hides the menu. FighterSlot must be set
// before a click, since with 0 the click only closes the menu. Each global points to the first
// menu made and is cleared by that menu's destructor.
TFieldPlayerMoveWay *FieldPlayerMoveWay = nullptr;
TFieldPetMoveWay *FieldPetMoveWay = nullptr;

namespace {

constexpr std::uint8_t kMoveWayRecordCode = 4;
constexpr std::uint16_t kAdvancedSettingItem = 34058;

void ShowBarButtons(bool Shown)
{
	if (Zello_BattleMainForm != nullptr) Zello_BattleMainForm->ShowCommandButtons(Shown);
}

} // namespace

TFieldMoveWayBase::TFieldMoveWayBase(TJarvo_GrBasic *AParent)
    : TJarvo_Form(AParent)
{
	const std::int32_t pic = UiPicIndex("Form_PetStatus");
	// The lower bound of 1 keeps the form from having an empty size when the picture reports 0.
	Setup("Form_PetStatus", 0, 0, std::max(UiPicWidth(pic), 1), std::max(UiPicHeight(pic), 1));
	Visible = false;
}

void TFieldMoveWayBase::AddChoice(std::int32_t Tag, const char *Picture, std::int32_t Top)
{
	auto *b = new TJarvo_FixedButton(this);
	const std::int32_t pic = UiPicIndex(Picture);
	// The button takes a third of the picture's height: a picture 72 high gives a button 24 high,
	// which is the row spacing the constructors use.
	b->Setup(Picture, 3, Top, UiPicWidth(pic), UiPicHeight(pic) / 3);
	b->Tag = Tag;
	b->OnMouseUpTag = [this](std::int32_t T) { MenuClick(T); };
}

void TFieldMoveWayBase::Show()
{
	ShowBarButtons(false);
	TJarvo_Form::Show();
	if (BattleCommandWorld *w = CmdWorld()) w->SetCursorKind(7);
}

void TFieldMoveWayBase::PlaceBesideBar(std::int32_t Above)
{
	// Without the main form the menu keeps its last position.
	if (Zello_BattleMainForm == nullptr) return;
	const TJarvo_FixedButton *five = Zello_BattleMainForm->Buttons[5];
	Left = five->Left - 16;
	Top = five->Top - Above - Height;
}

TFieldPlayerMoveWay::TFieldPlayerMoveWay(TJarvo_GrBasic *AParent)
    : TFieldMoveWayBase(AParent)
{
	ClassText = "TFieldPlayerMoveWay";
	// The Tags are the case numbers of MenuClick, not the order on screen: Tag 4 sits on top at 0.
	AddChoice(1, "Btn_AutoNormal", 24);
	AddChoice(2, "Btn_StandOrigin", 48);
	AddChoice(3, "Btn_LockTarget", 72);
	AddChoice(4, "Btn_AllAuto", 0);
	AddChoice(5, "Btn_AdvSet", 96);
	AddChoice(6, "Btn_Cancel_5", 120);
	if (FieldPlayerMoveWay == nullptr) FieldPlayerMoveWay = this;
}

TFieldPlayerMoveWay::~TFieldPlayerMoveWay()
{
	if (FieldPlayerMoveWay == this) FieldPlayerMoveWay = nullptr;
}

void TFieldPlayerMoveWay::Draw()
{
	// Placed again on each draw, so the menu follows the bar when that moves.
	PlaceBesideBar(75);
	TJarvo_Form::Draw();
}

void TFieldPlayerMoveWay::MenuClick(std::int32_t Tag)
{
	BattleCommandWorld *w = CmdWorld();
	TZello_BattleMainForm *bar = Zello_BattleMainForm;
	// Empty without a world, a field or a slot; the click then skips the choice and only reaches
	// Hide.
	const auto f = w != nullptr && w->HasField() && FighterSlot != 0 ? w->Fighter(FighterSlot) : std::nullopt;
	if (f && f->Kind == 1 && bar != nullptr) {
		switch (Tag) {
		case 1:
			bar->ApplyAutoMode(1, 0);
			w->SendSkillRecordCode(kMoveWayRecordCode);
			break;
		case 2:
			w->SetMoveWay(FighterSlot, 2);
			bar->ApplyAutoMode(1, 0);
			w->SendSkillRecordCode(kMoveWayRecordCode);
			break;
		case 3:
			w->SetCursorKind(7);
			bar->ShowCommandButtons(false);
			w->SetTargetLockFlag();
			w->SendSkillRecordCode(kMoveWayRecordCode);
			break;
		case 4:
			bar->FillBattleSideBar();
			w->SendSkillRecordCode(kMoveWayRecordCode);
			w->SetAllAutomatic();
			break;
		case 5:
			// Slot 0 means the item was not found, and the tool window opens instead.
			if (const std::int32_t slot = w->FindItemSlot(kAdvancedSettingItem); slot != 0)
				w->UseBagItem(slot);
			else
				w->ShowAutoPlayTool();
			bar->ShowCommandButtons(true);
			break;
		case 6:
			bar->ShowCommandButtons(true);
			break;
		default:
			break;
		}
		// Cancel stays silent. The number is padded to two digits, so voice 3 gives
		// "1003_bt21.ogg", played only when the packs hold it.
		if (Tag >= 1 && Tag <= 5) {
			char voice[32];
			std::snprintf(voice, sizeof voice, "10%.2d_bt21.ogg", static_cast<int>(w->PlayerVoiceNo()));
			if (w->VoiceInPacks(voice)) w->PlayVoice(voice);
		}
	}
	Hide();
}

TFieldPetMoveWay::TFieldPetMoveWay(TJarvo_GrBasic *AParent)
    : TFieldMoveWayBase(AParent)
{
	ClassText = "TFieldPetMoveWay";
	// Tags 1 to 4 are also the values MenuClick hands to SetMoveWay, so renumbering a button
	// changes the order sent for the partner.
	AddChoice(1, "Btn_FollowPlayer", 3);
	AddChoice(2, "Btn_AutoNormal", 27);
	AddChoice(3, "Btn_StandOrigin", 51);
	AddChoice(4, "Btn_LockTarget", 75);
	AddChoice(5, "Btn_Cancel_5", 99);
	if (FieldPetMoveWay == nullptr) FieldPetMoveWay = this;
}

TFieldPetMoveWay::~TFieldPetMoveWay()
{
	if (FieldPetMoveWay == this) FieldPetMoveWay = nullptr;
}

void TFieldPetMoveWay::Draw()
{
	// With Placement 2 the menu stays at the Left and Top it already has.
	if (Placement != 2) PlaceBesideBar(35);
	TJarvo_Form::Draw();
}

void TFieldPetMoveWay::Hide()
{
	// Slot and placement last for one opening only and must be set again before the next.
	// MenuClick therefore calls Hide last, after its final use of FighterSlot.
	TJarvo_Form::Hide();
	FighterSlot = 0;
	Placement = 1;
}

void TFieldPetMoveWay::MenuClick(std::int32_t Tag)
{
	BattleCommandWorld *w = CmdWorld();
	TZello_BattleMainForm *bar = Zello_BattleMainForm;
	const auto f = w != nullptr && w->HasField() && FighterSlot != 0 ? w->Fighter(FighterSlot) : std::nullopt;
	if (f && bar != nullptr) {
		if (Tag >= 1 && Tag <= 3) {
			w->SetMoveWay(FighterSlot, static_cast<std::uint8_t>(Tag));
			bar->ApplyAutoMode(f->Kind, f->PartnerNo);
		} else if (Tag == 4) {
			w->SetMoveWay(FighterSlot, 4);
			w->SetCursorKind(0);
			bar->ShowCommandButtons(false);
			w->SetTargetLockFlag();
		} else if (Tag == 5) {
			bar->ShowCommandButtons(true);
		}
	}
	Hide();
}

} // namespace orvel
