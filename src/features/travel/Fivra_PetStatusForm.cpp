// The pet status pop-up's orders and its place beside the party window.
#include "features/travel/Fivra_PetStatusForm.h"

#include "features/travel/RoomHost.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/UiServices.h"

namespace orvel {

// Passes a partner order chosen on the pop-up to the party window and then runs that window's
// action for the slot. The order buttons call SetPetOrder, which reads Slot, and Draw uses the
// same Slot to stand the pop-up beside the matching row, so Slot has to be set before the pop-up
// is used. Without a host neither of them does anything.
Fivra_PetStatusForm *PetStatusForm = nullptr;
Fivra_TTrafficMenu *TrafficMenu = nullptr;

namespace {

constexpr std::string_view kPetTeamWindow = "Wenki_TeamForm";

TJarvo_FixedButton *PetOrderButton(TJarvo_GrBasic *owner, const char *pic, std::int32_t top, const char *hint,
    std::int32_t tag, std::function<void()> onUp)
{
	TJarvo_FixedButton *b = TravelPictureButton(owner, pic, 3, top, 26, 26, std::move(onUp));
	b->SetHint(hint);
	b->Tag = tag;
	return b;
}

} // namespace

Fivra_PetStatusForm::Fivra_PetStatusForm(TJarvo_GrBasic *AParent)
    : TJarvo_Form(AParent)
{
	ClassText = "Fivra_PetStatusForm";
	const std::int32_t pic = UiPicIndex("Form_PetStatus_1");
	Setup("Form_PetStatus_1", 0, 0, pic >= 0 ? UiPicWidth(pic) : 32, pic >= 0 ? UiPicHeight(pic) : 92);
	OrderButtons[0] = new TJarvo_FixedButton(this); // made first and never used
	OrderButtons[0]->Visible = false;
	OrderButtons[1] = PetOrderButton(this, "Btn_Await", 2, "Rest", 1, [this] { SetPetOrder(1); });
	OrderButtons[2] = PetOrderButton(this, "Btn_MainPet", 32, "Follow", 2, [this] { SetPetOrder(2); });
	OrderButtons[3] = PetOrderButton(this, "Btn_AssignRide_1", 62, "Ride", 3, [this] { SetPetOrder(3); });
	Visible = false;
}

Fivra_PetStatusForm::~Fivra_PetStatusForm()
{
	if (PetStatusForm == this) PetStatusForm = nullptr;
}

// An order is stored one lower than its button number, 1 to 3 becoming 0 to 2, while 4 stays 4. A
// slot above 10 or an unknown order writes nothing, yet the partner action still runs and the
// pop-up closes.
void Fivra_PetStatusForm::SetPetOrder(std::int32_t Order)
{
	TravelRoomHost *h = TravelRooms();
	if (h == nullptr || !h->SocialWindowExists()) return;
	if (h->TrainingUtensilInUse()) {
		Hide();
		return h->Notice("Training now, can't replace", 1000);
	}
	if (Slot <= 10) {
		switch (Order) {
		case 1: h->SetPartnerOrder(Slot, 0); break;
		case 2: h->SetPartnerOrder(Slot, 1); break;
		case 3: h->SetPartnerOrder(Slot, 2); break;
		case 4: h->SetPartnerOrder(Slot, 4); break;
		default: break;
		}
	}
	h->RunPartnerAction(Slot);
	Hide();
}

// Rows repeat in groups of five, and a remainder of 0 means the fifth row. Slot 7 is row 2, giving
// teamTop + 58 + 37 - 90 = teamTop + 5; slot 10 is row 5, giving teamTop + 116.
std::int32_t Fivra_PetStatusForm::TopBeside(std::int32_t teamTop, std::uint8_t slot)
{
	const std::int32_t row = slot % 5 == 0 ? 5 : slot % 5;
	return teamTop + 58 + (row - 1) * 37 - 90;
}

void Fivra_PetStatusForm::Draw()
{
	TravelRoomHost *h = TravelRooms();
	if (h == nullptr) return;
	const RoomWindowRect team = h->WindowRect(kPetTeamWindow);
	// An empty rectangle skips this draw without hiding the pop-up, while a hidden party window
	// closes it.
	if (team.width == 0 && team.height == 0) return;
	if (!h->WindowVisible(kPetTeamWindow)) return Hide();
	Left = team.left + team.width - 130;
	Top = TopBeside(team.top, Slot);
	TJarvo_Form::Draw();
}

Fivra_TTrafficMenu::Fivra_TTrafficMenu(TJarvo_GrBasic *AParent)
    : TJarvo_TalkMsgFormPlus(AParent)
{
	ClassText = "Fivra_TTrafficMenu";
	if (OkButton != nullptr) OkButton->SetHint("Ride");
	if (CancelButton != nullptr) CancelButton->SetHint("Recycle");
	if (CloseButton != nullptr) CloseButton->SetHint("Turn off");
}

Fivra_TTrafficMenu::~Fivra_TTrafficMenu()
{
	if (TrafficMenu == this) TrafficMenu = nullptr;
}

} // namespace orvel
