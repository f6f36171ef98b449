// The transport window: a driven special vehicle's fixed destinations, the fuel test and
// the sea rule before the casting effect sends 69. The car case: puts, takes and the
// extension that lets the two right cells only give items back.
#include "features/travel/Elko_Vehicles.h"

#include <cmath>
#include <utility>

#include "actors/TEquip.h"
#include "base/ByteWriter.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "items/windows/Hobra_EquipImage.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/UiServices.h"

namespace orvel {

// Handles a vehicle's choice of destination and the cells of a car placed in the house. The
// transport window needs Kind set before Show, which fills the list from it; a click is then
// checked against the vehicle really driven and starts the casting effect. The car case works on
// the car named by UtensilNo and asks the host what each cell holds. Putting and taking only store
// the request's tail and send it, while the icons change when SetCellItem is called with a record.
TElko_TransmiForm *Elko_TransmiForm = nullptr;
TUseCarCaseForm *UseCarCaseForm = nullptr;

namespace {

constexpr std::uint16_t kCarItem = 39069;
constexpr std::uint8_t kUnderTheSea = 14;
constexpr double kFuelReserve = 500;

// Without a host the caller's default size is used, so a window can be built before the travel
// host exists.
std::int32_t SurfaceOr(std::int32_t fallback, bool width)
{
	if (TravelRooms() == nullptr) return fallback;
	return width ? TravelRooms()->ScreenWidth() : TravelRooms()->ScreenHeight();
}

} // namespace

// The position in the list is what identifies a destination, since "Central Park" stands at both 1
// and 10. SelectDestination also relies on "Emerge" being first for kind 2, so the order must not
// change.
std::vector<std::string> TElko_TransmiForm::Destinations(std::int32_t kind)
{
	switch (kind) {
	case 1:
		return { "Central Park", "Urban", "Uphill Road", "Peak (fence)", "Peak (no fence)", "Street",
			"\xB4\xCB\xAA\x4C(10123)", "\xB4\xCB\xAA\x4C(10126)", "\xB4\xCB\xAA\x4C(10127)", "Central Park",
			"Residential Area", "Novice City" }; // "森林" in Big5
	case 2: return { "Emerge", "Seabed" };
	case 3: return { "Earth", "Moon", "Mars" };
	default: return {};
	}
}

// The power is rounded up before it is multiplied: grade 2 gives 2.46, so 3 x 1,800 = 5,400, and
// with 1,000 used and 200 extra 4,600 is left. The sum is done in double, so it can fall below
// zero without wrapping.
double TElko_TransmiForm::FuelLeft(const RoomVehicle &v)
{
	const double capacity = std::ceil(std::pow(static_cast<double>(v.grade), 1.3)) * 1800;
	return capacity - v.used + v.extra;
}

TElko_TransmiForm::TElko_TransmiForm(TJarvo_GrBasic *AParent)
    : TJarvo_FixedForm(AParent)
{
	ClassText = "TElko_TransmiForm";
	Setup("From_Transmi", 500, 30, 290, 459);
	TravelButton(this, "Btn_Close_s_1", 215, 24, 18, 18, [this] { Hide(); });
	TravelButton(this, "btn_Close_1", 105, 380, 56, 20, [this] { Hide(); })->SetHint("[ESC]");
	List = new TJarvo_SelectText(this);
	List->LineHeight = 26; // before the bounds, which count the rows shown
	List->SetFontColor(0xFFFFFF);
	List->SetBounds(28, 74, 180, 300);
	List->OnClick = [this](std::int32_t index) { SelectDestination(index); };
	// A height of 300 holds 11 full rows of 26 and kind 1 has 12 destinations, so its last one
	// needs scrolling.
	Bar = TravelListBar(List, "Rail_H5", 217, 78, 17, 270);
	TravelButton(this, "Btn_ArrowUp_1", 217, 61, 17, 17, [this] { List->ScrollUp(); });
	TravelButton(this, "Btn_ArrowDn_1", 217, 349, 17, 17, [this] { List->ScrollDown(); });
	Visible = false;
}

TElko_TransmiForm::~TElko_TransmiForm()
{
	if (Elko_TransmiForm == this) Elko_TransmiForm = nullptr;
}

void TElko_TransmiForm::Show()
{
	List->Clear();
	if (Kind < 1 || Kind > 3) return;
	for (const std::string &d : Destinations(Kind)) List->AddItem(d, {}, "0");
	TJarvo_FixedForm::Show();
}

void TElko_TransmiForm::Draw()
{
	TJarvo_FixedForm::Draw();
	const TPoint s = GetScreenPos();
	if (Kind == 2) UiDrawPic(UiPicIndex("Icon_Submarine"), s.X + 57, s.Y + 11);
	if (Kind == 3) UiDrawPic(UiPicIndex("Icon_LandingCraft"), s.X + 57, s.Y + 11);
}

void TElko_TransmiForm::SelectDestination(std::int32_t Index)
{
	TravelRoomHost *h = TravelRooms();
	if (h == nullptr) return;
	const RoomVehicle v = h->Vehicle();
	// The player may have changed vehicles since the list was filled, and an index from one kind
	// would mean another place in the next.
	if (v.kind != Kind) return;
	Chosen = Index + 1;
	Sent = 0;
	// Exactly 500 left is still refused. This path gives its notice and then closes the window
	// like a successful choice.
	if (FuelLeft(v) <= kFuelReserve) {
		h->Notice("Not enough fuel", 2000);
	} else {
		// The submarine emerges only under the sea, and goes under only from above it.
		if (Kind == 2) {
			const bool underSea = h->Scene(h->Player().mapNo).sceneClass == kUnderTheSea;
			// Under the sea "Seabed" (2) compares true with false and returns, leaving the window
			// open and without a notice; "Emerge" (1) goes on. Above the sea it is the other way
			// round.
			if (underSea != (Chosen == 1)) return;
		}
		h->StartTransmitEffect();
	}
	h->HideJumpPanel();
	Hide();
}

TUseCarCaseForm::TUseCarCaseForm(TJarvo_GrBasic *AParent)
    : TJarvo_FixedForm(AParent)
{
	ClassText = "TUseCarCaseForm";
	// Centred once, when built: on an 800 x 600 screen the window starts at 210, 74.
	Setup("Form_CarCase", (SurfaceOr(ScreenWidth, true) - 380) / 2, (SurfaceOr(ScreenHeight, false) - 451) / 2, 380, 451);
	TravelButton(this, "Btn_Close_S_1", 330, 26, 18, 18, [this] { Hide(); });
	TravelButton(this, "Btn_Close_1", 162, 415, 56, 20, [this] { Hide(); });
	// Index 0 gets a hidden placeholder so that Cells can be indexed directly with the cell
	// numbers 1 to 4.
	for (std::int32_t k = 0; k <= 4; ++k) {
		auto *cell = new THobra_EquipImage(this);
		Cells[static_cast<std::size_t>(k)] = cell;
		if (k == 0) {
			cell->Visible = false; // made, never set up
			continue;
		}
		// Cells run down the columns: 1 and 2 at x 19, 3 and 4 at x 190, with tops 64 and 235.
		// That makes 3 and 4 the right pair, which PutItem and the panel drawn at 190, 64 depend
		// on.
		cell->Setup("", 19 + 171 * ((k - 1) / 2), 64 + 171 * ((k - 1) % 2), 167, 167);
		cell->Tag = k;
		cell->SetPlace(16, static_cast<std::uint8_t>(k));
		cell->OnRightMouseDownTag = [this](std::int32_t tag) { TakeOutClick(tag); };
	}
	Visible = false;
}

TUseCarCaseForm::~TUseCarCaseForm()
{
	if (UseCarCaseForm == this) UseCarCaseForm = nullptr;
}

bool TUseCarCaseForm::OpenCar() const
{
	return UtensilNo != 0 && TravelRooms() != nullptr && TravelRooms()->UtensilItem(UtensilNo) == kCarItem;
}

void TUseCarCaseForm::Show()
{
	if (OpenCar()) TJarvo_FixedForm::Show();
}

void TUseCarCaseForm::Hide()
{
	TJarvo_FixedForm::Hide();
	// What is known of the extension belongs to one opening, so the next car starts as not told.
	Extension = 0;
}

void TUseCarCaseForm::Draw()
{
	if (!OpenCar()) return Hide();
	TJarvo_FixedForm::Draw();
	const TPoint s = GetScreenPos();
	if (Extension == 1) UiDrawPic(UiPicIndex("panel_restrainCarCase_1"), s.X + 190, s.Y + 64);
}

// The lowest number wins, so the left cells fill before the extension's. Zero means that all four
// are taken.
std::uint8_t TUseCarCaseForm::FirstFreeCell() const
{
	TravelRoomHost *h = TravelRooms();
	for (std::uint8_t k = 1; k <= 4; ++k)
		if (h == nullptr || h->CarCaseItem(UtensilNo, k) == 0) return k;
	return 0;
}

// A filled target is redirected to the first free cell, which must then pass the extension test
// again. With cells 1 and 2 filled and the extension run out, a drop on 1 leads to 3 and sends
// nothing. Only a run-out extension blocks; the not-told state lets the item through.
void TUseCarCaseForm::PutItem(std::uint8_t InvSlot, std::uint8_t Cell)
{
	TravelRoomHost *h = TravelRooms();
	if (h == nullptr || Cell < 1 || Cell > 4) return;
	const bool spare = Cell == 3 || Cell == 4;
	if (h->CarCaseItem(UtensilNo, Cell) != 0) {
		Cell = FirstFreeCell();
		if (Cell == 0) return h->Notice("It's full, can't add", 2000);
		if ((Cell == 3 || Cell == 4) && Extension == 1) return;
	} else if (spare && Extension == 1) {
		return h->Notice("Space only to withdraw", 2000);
	}
	// Send receives only the message numbers, so the four-byte tail must be stored before the
	// call.
	Request = base::ByteWriter().U16(UtensilNo).U8(InvSlot).U8(Cell).Take();
	h->Send(62, 47, 0);
}

// The extension is not tested here, so items can still be taken from the right cells after it has
// run out.
void TUseCarCaseForm::TakeOutClick(std::int32_t Tag)
{
	TravelRoomHost *h = TravelRooms();
	if (h == nullptr || Tag < 1 || Tag > 4) return;
	const std::uint16_t item = h->CarCaseItem(UtensilNo, static_cast<std::uint8_t>(Tag));
	if (item == 0) return;
	if (!h->BagHasRoomFor(item)) return h->Notice("Inv. is full", 2000);
	h->ReleaseDisplayCell(static_cast<std::uint8_t>(Tag));
	Request = base::ByteWriter().U16(UtensilNo).U8(static_cast<std::uint8_t>(Tag)).Take();
	h->Send(62, 48, 0);
}

void TUseCarCaseForm::SetCellItem(std::uint8_t Cell, std::string_view Record)
{
	if (!OpenCar() || Cell < 1 || Cell > 4) return;
	THobra_EquipImage &icon = *Cells[Cell];
	// Reading past the end gives 0, which is how an empty record clears every field without a
	// separate branch.
	const auto byte = [&Record](std::size_t at) { return at < Record.size() ? static_cast<std::uint8_t>(Record[at]) : 0; };
	// Low byte first: 0x9D at offset 1 and 0x98 at offset 2 give item 39069.
	const auto word = [&byte](std::size_t at) { return static_cast<std::uint16_t>(byte(at) | byte(at + 1) << 8); };
	// The high word is made unsigned before the shift, because a promoted int could be shifted
	// into its sign bit.
	const auto dword = [&word](std::size_t at) { return static_cast<std::int32_t>(word(at) | static_cast<std::uint32_t>(word(at + 2)) << 16); };
	TEquip e;
	e.ItemId = word(1);
	e.AttrA = byte(4);
	e.SocketItemId = word(26);
	e.PlusLevel = byte(36);
	e.AttrD = byte(37);
	e.ModelItemId = word(38);
	icon.AssignEquip(e, FItem);
	icon.Count = byte(3);
	icon.CarryA = dword(28);
	icon.CarryB = dword(32);
}

void TUseCarCaseForm::RevSpaceState(std::uint8_t code)
{
	if (code == 10) {
		if (TravelRooms() != nullptr) TravelRooms()->ChatLine("Space contract expired");
		return;
	}
	// Hide resets the state, so news for a closed window is dropped. The expiry line above is
	// shown either way.
	if (!Visible) return;
	if (code == 8) Extension = 2;
	if (code == 9) Extension = 1;
}

} // namespace orvel
