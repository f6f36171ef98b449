// The sightseeing window's places, its affection column and the choice it sends back.
#include "features/travel/TSightSeeForm.h"

#include <string>

#include "features/travel/RoomHost.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/UiServices.h"

namespace orvel {

// Covers the screen with six places to choose from while the scene's event waits. The server's
// message stores the pet number and shows the window, and Paint reads that pet's affection values
// at each drawing. A press on a place sets Choice and then hides the window. Choosing and plain
// closing both end in Hide, which answers the server and releases the wait.
TSightSeeForm *SightSeeForm = nullptr;

namespace {

constexpr std::uint8_t kSightseeKind = 87, kSightseeSub = 1;
constexpr std::int32_t kPlaceWidth = 72, kPlaceHeight = 75;

} // namespace

TSightSeeForm::TSightSeeForm(TJarvo_GrBasic *AParent)
    : TJarvo_FixedForm(AParent)
{
	ClassText = "TSightSeeForm";
	// No picture of its own: the whole screen, so no click reaches what lies under it.
	Setup("", 0, 0, 800, 600);
	Movable = false;
	// Two rows of three: place 5 stands at 544 + 72 = 616 across and 189 down, right below the
	// first row.
	for (int k = 1; k <= 6; ++k) {
		auto *place = new TJarvo_panel(this);
		place->Setup("Btn_SightSee" + std::to_string(k), 544 + 72 * ((k - 1) % 3), k <= 3 ? 114 : 189, kPlaceWidth, kPlaceHeight,
		    true, 0, 0, kPlaceWidth, kPlaceHeight);
		place->Tag = k;
		place->OnMouseUpTag = [this](std::int32_t tag) { PlaceClick(tag); };
		Places[static_cast<std::size_t>(k)] = place;
	}
	Visible = false;
}

TSightSeeForm::~TSightSeeForm()
{
	if (SightSeeForm == this) SightSeeForm = nullptr;
}

void TSightSeeForm::Show()
{
	// A second message for a window already open changes the pet but keeps Choice.
	if (Visible) return;
	TJarvo_FixedForm::Show();
	Choice = 0;
}

// Only a shown window closes: a hide of the hidden window sends no choice.
void TSightSeeForm::Hide()
{
	if (!Visible) return;
	// Without a host the window still closes, but no answer goes out and no wait is released.
	if (TravelRoomHost *h = TravelRooms()) {
		h->Send(kSightseeKind, kSightseeSub, 0);
		if (h->WindowVisible("Hobra_ThrowThingNumMenu")) h->HideWindow("Hobra_ThrowThingNumMenu");
		h->ReleaseEventWait();
	}
	TJarvo_FixedForm::Hide();
}

void TSightSeeForm::PlaceClick(std::int32_t Tag)
{
	// Choice is one byte, so a tag outside 0 to 255 becomes 255 and does not wrap round to a valid
	// place. It is set before Hide, which sends the answer.
	Choice = static_cast<std::uint8_t>(Tag >= 0 && Tag <= 255 ? Tag : 255);
	Hide();
}

void TSightSeeForm::Paint(TJarvo_HInputDevice &Input)
{
	TJarvo_FixedForm::Paint(Input);
	if (!Visible) return;
	UiDrawPic(UiPicIndex("Icon_ChoosePlace"), 550, 90);
	UiDrawPic(UiPicIndex("Form_LoveDetail"), 550, 350);
	UiDrawPic(UiPicIndex("Form_LoveDetail_2"), 550, 450);
	TravelRoomHost *h = TravelRooms();
	if (h == nullptr) return;
	// ValueTop leaves a gap of 30 after the fourth value, which stands at 411; the fifth stands at
	// 459, on the second picture, whose top is 450.
	for (int i = 1; i <= 6; ++i) {
		const std::int32_t v = h->PetAffection(PetNo, i), y = ValueTop(i);
		h->DrawStatusBar(100, v, 617, y);
		UiTextLine(717, y - 2, 2, 0x000000, 0xFFFFFF, std::to_string(v));
	}
}

void TSightSeeForm::OnServerMessage(net::BodyReader &Body)
{
	// The payload leaves out the kind byte: its four bytes are the sub-code, a byte that must be 1
	// and the pet number. Another value in that byte shows nothing.
	if (Body.PayloadLength() < 4 || Body.U8(2) != 1) return;
	PetNo = Body.U16(3);
	Show();
}

void RegisterSightseeingRoutes(net::ReceiveRegistry &registry)
{
	registry.Register(kSightseeKind, kSightseeSub, [](net::BodyReader &b) {
		if (SightSeeForm != nullptr) SightSeeForm->OnServerMessage(b);
	});
}

} // namespace orvel
