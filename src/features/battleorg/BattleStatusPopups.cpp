// The partner and ally status pop-ups.
#include "features/battleorg/BattleStatusPopups.h"

#include <utility>

#include "features/battleorg/BattleOrgHost.h"
#include "features/battleorg/TBattleOrganForm.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/UiServices.h"

namespace orvel {

// Runs the two small menus that open beside a row of the organisation window and change what that
// partner or ally does. A menu needs Bind and a Row from 1 to kOrgRows before a choice can take
// effect. Each button passes its tag to Choose, which checks the state, updates the organisation
// window and, for partners, the host. Draw places the menu again from the organisation window's
// position, so it follows when that window moves. Hide sets Row back to 0, so a later choice
// cannot act on the old row.
TBattlePetStatusForm *BattlePetStatusForm = nullptr;
TBattleHelpStatusForm *BattleHelpStatusForm = nullptr;

namespace {

// A pop-up sized to its picture, and its choice buttons sized to a third of theirs.
void PopupSetup(TJarvo_Form &form)
{
	const std::int32_t pic = UiPicIndex("Form_PetStatus");
	// Fixed sizes stand in when the picture is not found, so the menu still has an area to click.
	const std::int32_t w = pic >= 0 ? UiPicWidth(pic) : 73, h = pic >= 0 ? UiPicHeight(pic) : 78;
	form.Setup("Form_PetStatus", 0, 0, w, h);
	form.Visible = false;
	form.Movable = false;
}

void PopupButton(TJarvo_Form &form, const char *pic, std::int32_t y, std::int32_t tag, TTagEvent click)
{
	const std::int32_t index = UiPicIndex(pic);
	// The picture stacks three button states, so one state is a third of its height: 75 pixels
	// give 25.
	const std::int32_t w = index >= 0 ? UiPicWidth(index) : 67, h = index >= 0 ? UiPicHeight(index) / 3 : 25;
	auto *b = Make<TJarvo_FixedButton>(&form);
	b->Setup(pic, 3, y, w, h, true, 0, 0, w, h);
	b->Tag = tag;
	b->OnMouseUpTag = std::move(click);
}

} // namespace

TBattlePetStatusForm::TBattlePetStatusForm()
{
	ClassText = "TBattlePetStatusForm";
	PopupSetup(*this);
	PopupButton(*this, "Btn_Await", 3, 1, [this](std::int32_t c) { Choose(c); });
	PopupButton(*this, "Btn_MainPet", 27, 2, [this](std::int32_t c) { Choose(c); });
	PopupButton(*this, "Btn_AssignFight_1", 51, 3, [this](std::int32_t c) { Choose(c); });
}

TBattlePetStatusForm::~TBattlePetStatusForm()
{
	// The global is cleared only if it still points here, so destroying an old instance leaves a
	// newer one reachable.
	if (BattlePetStatusForm == this) BattlePetStatusForm = nullptr;
}

void TBattlePetStatusForm::Draw()
{
	if (organ_ != nullptr) {
		Left = organ_->Left + 374;
		// The menu's bottom edge sits 6 pixels below the window's top for row 1 and 38 lower per
		// row. With row 3 and a height of 78, Top is the window's top + 4.
		Top = organ_->Top + 6 + 38 * (Row - 1) - Height;
	}
	TJarvo_Form::Draw();
}

void TBattlePetStatusForm::Hide()
{
	TJarvo_Form::Hide();
	Row = 0;
}

void TBattlePetStatusForm::Choose(std::int32_t choice)
{
	if (organ_ == nullptr || host_ == nullptr || !host_->TeamWindowExists()) return;
	if (choice < 1 || choice > 3) return;
	// Tested before any role is written, so a choice made during training changes nothing.
	if (host_->TrainingUtensilInUse()) {
		Hide();
		host_->Notice("Training now, can't replace", 1000);
		return;
	}
	const auto n = static_cast<std::uint8_t>(Row);
	if (n < 1 || n > kOrgRows) return;
	host_->SetTeamRole(n, choice == 1 ? 0 : choice == 2 ? 1 : 4);
	const std::uint8_t slot = host_->PartnerSlotByNo(n);
	// An empty or out-of-range slot gives NPC 0, which skips the lock test and never counts as the
	// main pet.
	const std::uint16_t npc = slot != 0 && slot <= kOrgRows ? host_->Partner(slot).npc : 0;
	if (npc != 0 && organ_->IsLockedAlly(npc)) return;
	const std::uint16_t mainPet = host_->MainPetNpc();
	const bool isMain = slot != 0 && npc != 0 && npc == mainPet;
	const int state = host_->BattleState();
	// During a battle, resting the main pet or naming a new one is refused; resting another
	// partner or choosing fight goes on. States 0 and 4 do not count as a battle.
	if (state != 0 && state != 4 && ((choice == 1 && isMain) || choice == 2)) {
		host_->Notice("Set from team menu", 2000);
		return;
	}
	if (choice == 1) {
		organ_->ToggleChosen(n, true, false);
		host_->PartnerAction(n);
	} else if (choice == 2) {
		organ_->ToggleChosen(n, true, false);
		if (mainPet != 0) {
			// The host names the main pet by NPC number, so the rows are searched for the one
			// holding it, and the search ends at the first match.
			for (std::uint8_t j = 1; j <= kOrgRows; ++j) {
				const std::uint8_t s = host_->PartnerSlotByNo(j);
				if (s != 0 && s <= kOrgRows && host_->Partner(s).npc == mainPet) {
					organ_->ToggleChosen(j, false, true);
					break;
				}
			}
		}
		// If row n already holds the main pet, the loop above reaches n too; this call makes n's
		// own arguments the last ones applied.
		organ_->ToggleChosen(n, true, false);
		host_->PartnerAction(n);
	} else {
		organ_->ToggleChosen(n, false, isMain);
	}
	Hide();
}

TBattleHelpStatusForm::TBattleHelpStatusForm()
{
	ClassText = "TBattleHelpStatusForm";
	PopupSetup(*this);
	PopupButton(*this, "Btn_Await", 3, 1, [this](std::int32_t c) { Choose(c); });
	PopupButton(*this, "Btn_AssignFight_1", 27, 2, [this](std::int32_t c) { Choose(c); });
}

TBattleHelpStatusForm::~TBattleHelpStatusForm()
{
	if (BattleHelpStatusForm == this) BattleHelpStatusForm = nullptr;
}

void TBattleHelpStatusForm::Draw()
{
	// Row is 0 after Hide, and without this test the position would be worked out for a row that
	// does not exist.
	if (Row < 1 || Row > kOrgRows) return;
	// The ally rows' state buttons stand in the row pattern beyond the window's right edge.
	if (organ_ != nullptr) {
		Left = organ_->Left + 373;
		Top = organ_->Top + 80 + 38 * (Row - 1) - 51;
	}
	TJarvo_Form::Draw();
}

void TBattleHelpStatusForm::Hide()
{
	TJarvo_Form::Hide();
	Row = 0;
}

void TBattleHelpStatusForm::Choose(std::int32_t choice)
{
	if (organ_ == nullptr || Row < 1 || Row > kOrgRows) return;
	OrgAlly &a = organ_->Allies[Row];
	// A locked ally cannot be taken out and a forbidden one cannot be put in. A forbidden ally
	// that is already selected can still be set to rest, unless it is locked.
	if ((a.selected != 0 && a.locked != 0) || (a.selected == 0 && organ_->IsForbidden(a.npc))) {
		Hide();
		return;
	}
	if (choice == 1) a.selected = 0;
	if (choice == 2) a.selected = 1;
	Hide();
}

} // namespace orvel
