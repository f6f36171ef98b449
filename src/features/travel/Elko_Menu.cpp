// The recorded-point window: recording a point, walking to one, the paid GPS teleport with
// its refusals, the upgrade of the one-point item, and the kind-74 answers.
#include "features/travel/Elko_Menu.h"

#include <utility>

#include "base/ByteWriter.h"
#include "features/travel/Elko_Vehicles.h"
#include "gfx/Kilpa_texmgr.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"
#include "ui/UiServices.h"

namespace orvel {

// Handles up to two recorded map points: it asks before recording or teleporting, starts a walk to
// a point, and stores the points the server reports. Clicks first note the chosen slot, then check
// the player's state, and act only once a question is answered. The item id it was opened with
// decides whether the second point is usable or drawn grey. It shares position and open mode with
// the destination list, which is the window that opening by item brings up. The server routes at
// the end reach the window through its global pointer and do nothing while that is null.
TGPSForm *GPSForm = nullptr;

namespace {

constexpr const char *kPointColon = "\xA1\x47"; // the full-width colon in Big5
constexpr std::uint16_t kOnePointGps = 34006, kTwoPointGps = 34195, kGpsUpgrade = 34300;

} // namespace

TGPSForm::TGPSForm(TJarvo_GrBasic *AParent)
    : TJarvo_Form(AParent)
{
	ClassText = "TGPSForm";
	Setup("GPS_Form", 400, 200, 340, 300);
	SetBorder(75, 90, 80, 53);
	EscapeCloses = false;
	TravelButton(this, "Btn_GPS_Tab", 180, 13, 86, 31, {})->Sticky = true; // this page's tab, held down
	TravelButton(this, "Btn_Teleport_Tab", 140, 13, 86, 31, [this] { TeleportTabClick(); });
	TravelButton(this, "Btn_Goto_Tab", 220, 13, 86, 31, [this] { GotoTabClick(); });
	TravelButton(this, "Btn_Close_s_1", Width - 29, 24, 17, 17, [this] { Hide(); });
	// Index 0 of the button arrays is unused, so k is the point's slot. The sets start at 57 and
	// 165 with steps of 25; Draw puts the grey pictures at the second set's 165, 190 and 215.
	for (std::uint8_t k = 1; k <= 2; ++k) {
		const std::int32_t top = k == 1 ? 57 : 165;
		RecordButtons[k] = TravelButton(this, "Btn_Order", 250, top, 67, 25, [this, k] { RecordPointClick(k); });
		TeleportButtons[k] = TravelButton(this, "Btn_Teleport_r", 250, top + 25, 67, 25, [this, k] { TeleportPointClick(k); });
		GotoButtons[k] = TravelButton(this, "Btn_Goto", 250, top + 50, 67, 25, [this, k] { GotoPointClick(k); });
	}
	TravelButton(this, "Btn_Close_2", 136, 266, 67, 25, [this] { Hide(); });
	Visible = false;
}

TGPSForm::~TGPSForm()
{
	if (GPSForm == this) GPSForm = nullptr;
}

// Shows the destination list, not this window. OpenMode must be set before the call, because the
// list reads it while showing. On an interserver the call ends before ItemId changes.
void TGPSForm::OpenWithItem(std::uint16_t AItemId)
{
	TravelRoomHost *h = TravelRooms();
	if (h == nullptr) return;
	if (h->InterServer()) {
		h->Notice("Doesn't work on Interserver", 2000);
		Hide();
		return;
	}
	ItemId = AItemId;
	if (GPS2Form != nullptr) {
		GPS2Form->ActivatedByte = 0;
		GPS2Form->CurrentPage = 1;
		GPS2Form->ShowFirstPage();
		GPS2Form->Show();
	}
	// Any other id, including the 0 passed by the 104/5 route, hides the second set of buttons.
	const bool two = AItemId == kTwoPointGps;
	RecordButtons[2]->Visible = two;
	TeleportButtons[2]->Visible = two;
	GotoButtons[2]->Visible = two;
}

void TGPSForm::RecordPointClick(std::uint8_t Slot)
{
	TravelRoomHost *h = TravelRooms();
	if (h == nullptr) return;
	PointSlot = Slot;
	const RoomPlayer p = h->Player();
	if (Slot == 2 && p.inBattle) {
		h->Notice("Can't use here", 1500);
		Hide();
		return;
	}
	if (h->IsNoTeleportMap(p.mapNo)) return h->Notice("Unable to locate", 1500);
	if (p.inVehicle) return h->Notice("In vehicle, unable to locate", 1500);
	// The answer may come much later, so the callback fetches the host again instead of keeping h.
	h->AskKeepingWindows("Want to record point here?", [] {
		if (TravelRooms() != nullptr) TravelRooms()->Send(74, 1, 0);
	}, [] {});
}

// Refuses in battle first, then by the table below, and asks only when nothing applies. The slot
// stays in PointSlot; the callback itself sends no message.
void TGPSForm::TeleportPointClick(std::uint8_t Slot)
{
	TravelRoomHost *h = TravelRooms();
	if (h == nullptr) return;
	PointSlot = Slot;
	const RoomPlayer p = h->Player();
	if (p.inBattle) {
		h->Notice("Can't use here", 1500);
		Hide();
		return;
	}
	struct Refusal {
		bool applies;
		const char *text;
		std::int32_t ms;
	};
	// All conditions are evaluated here, but only the first that applies is reported, so the order
	// decides the text: on a no-teleport map during an event, the map's notice wins.
	const Refusal refusals[] = {
		{ h->IsNoTeleportMap(p.mapNo) || h->IsCityMap(p.mapNo) || h->IsCastleEditMap(p.mapNo), "Can't teleport", 1500 },
		{ p.inEvent, "Can't teleport in quest", 1500 },
		{ p.thirdStall, "Can't teleport", 1500 },
		{ p.itemStall, "Can't teleport", 1500 },
		{ p.secondStall, "Can't teleport", 1500 },
		{ p.inVehicle, "Can't teleport", 1500 },
		{ p.fishing, "Can't teleport", 2000 },
		{ p.collecting, "Can't teleport", 2000 },
		{ p.mining, "Can't teleport now", 2000 },
		{ h->WindowVisible("Hobra_TradeFNpcMenu"), "Can't teleport", 2000 },
		{ h->WindowVisible("Zello_TradeItemForm"), "Can't teleport", 2000 },
		{ h->WindowVisible("Zello_TradeUtensilForm"), "Can't teleport", 2000 },
	};
	for (const Refusal &r : refusals)
		if (r.applies) return h->Notice(r.text, r.ms);
	h->StopWalking();
	h->Ask("GPS teleport consumes 1 Point. Are you sure?", [this] {
		TravelRoomHost *host = TravelRooms();
		if (host == nullptr) return;
		host->StartGpsEffect();
		// Stopped a second time because the player can start walking again while the question is
		// open.
		host->StopWalking();
		host->HideWindow("Jarvo_EquipForm2");
		Hide();
	}, [] {});
}

void TGPSForm::GotoPointClick(std::uint8_t Slot)
{
	TravelRoomHost *h = TravelRooms();
	if (h == nullptr) return;
	PointSlot = Slot;
	h->StopWalking();
	const rGpsPointRec pt = h->GpsPoint(Slot);
	// Seven bytes: the leading 22, then map, X and Y with two bytes each.
	h->StartAutoTravel(base::ByteWriter().U8(22).U16(pt.Map).U16(pt.X).U16(pt.Y).Take());
}

void TGPSForm::TeleportTabClick()
{
	Hide();
	if (GPS2Form == nullptr) return;
	GPS2Form->CurrentPage = 1;
	GPS2Form->Show();
	GPS2Form->ShowFirstPage();
}

void TGPSForm::GotoTabClick()
{
	Hide();
	if (TravelRooms() == nullptr) return;
	TravelRooms()->PlaceWindow("NewGpsForm", Left, Top);
	TravelRooms()->ShowWindow("NewGpsForm");
}

void TGPSForm::RevPointRecorded(std::string_view Body)
{
	net::BodyReader b(0, Body);
	// Positions count from 1: the sub-code is byte 1, map 2 to 3, X 4 to 5, Y 6 to 7 and the slot
	// byte 8, so a shorter body is ignored.
	if (b.PayloadLength() < 8 || TravelRooms() == nullptr) return;
	const rGpsPointRec pt { b.U16(2), b.U16(4), b.U16(6) };
	const std::uint8_t slot = b.U8(8);
	// Points exist only for slots 1 and 2; any other slot number is dropped.
	if (slot == 1 || slot == 2) TravelRooms()->SetGpsPoint(slot, pt);
}

void TGPSForm::RevClearOnMapFlag(std::string_view Body)
{
	net::BodyReader b(0, Body);
	// One sub-code byte and a four-byte id make 5. The player's own id is skipped, so only others
	// lose the flag.
	if (b.PayloadLength() < 5 || TravelRooms() == nullptr) return;
	const std::int32_t id = b.I32(2);
	if (id != TravelRooms()->Player().id) TravelRooms()->ClearOnMapFlag(id);
}

void TGPSForm::RevSomePlayersCant(std::string_view Body)
{
	// The byte after the 11.
	if (Body.size() >= 3 && static_cast<std::uint8_t>(Body[2]) == 1 && TravelRooms() != nullptr)
		TravelRooms()->Notice("Some players can't do", 2000);
}

// Needs the upgrade item in the given slot, a usable one-point item elsewhere in the bag and room
// for the two-point item. The checks before the first notice return silently.
void TGPSForm::UpgradeItem(std::uint8_t Slot)
{
	TravelRoomHost *h = TravelRooms();
	if (h == nullptr || h->Player().inBattle || Slot == 0 || Slot > 50 || h->SlotLocked(Slot)) return;
	if (!h->SlotUsable(Slot)) return h->Notice("Locked, can't use item", 2000);
	if (h->BagItem(Slot) != kGpsUpgrade) return;
	int found = 0;
	// The search ends at the first match in slots 1 to 50; locked or unusable pieces are passed
	// over.
	for (int s = 1; s <= 50 && found == 0; ++s)
		if (h->BagItem(s) == kOnePointGps && !h->SlotLocked(s) && h->SlotUsable(s)) found = s;
	if (found == 0) return h->Notice("Upgrade unavailable" + h->ItemName(kOnePointGps), 2000);
	if (!h->BagHasRoomFor(kTwoPointGps)) return h->Notice("No inventory space", 2000);
	// Holds the upgrade item's slot, then the one-point item's: slots 7 and 12 give the bytes 7
	// and 12.
	UpgradeRequest = base::ByteWriter().U8(Slot).U8(static_cast<std::uint8_t>(found)).Take();
	const std::string question
	    = "will" + h->ItemName(kGpsUpgrade) + "load" + h->ItemName(kOnePointGps) + "\r,Are you sure?";
	h->AskFor(question, 10000, [this] {
		if (UpgradeRequest.empty() || TravelRooms() == nullptr) return;
		TravelRooms()->Send(74, 5, 0);
	});
}

// Without a picture cache the flag stays false and Draw tries again next time. Once the cache
// exists the search runs a single time, even if a picture is not found.
void TGPSForm::FindGreyPics()
{
	TJarvo_CachePicDB *cache = GetPicCache();
	if (cache == nullptr) return;
	GreyPicsFound = true;
	// The pictures the packs may lack come from the loose picture folder; the grey go-to
	// icon has no such file.
	const auto find = [cache](const char *name, bool loose) {
		std::int32_t index = cache->GetPicIndex(name);
		if (index < 0 && loose) {
			cache->LoadPicFile("Pic\\", name, 0, true);
			index = cache->GetPicIndex(name);
		}
		return index;
	};
	// The order matters: Draw uses entries 0 to 2 in place of the three buttons and entry 3 beside
	// them.
	GreyPics = { find("Btn_Order2", true), find("Btn_Teleport2", true), find("Icon_Goto_Gray", false),
		find("paymoney", true) };
}

void TGPSForm::Draw()
{
	TJarvo_Form::Draw();
	TravelRoomHost *h = TravelRooms();
	if (h == nullptr) return;
	const TPoint s = GetScreenPos();
	// Returns false when the point's map has no scene record: nothing more is drawn.
	const auto drawPoint = [&](const rGpsPointRec &pt, std::int32_t nameY, std::int32_t xyY) {
		if (pt.Map == 0) {
			UiTextBox(s.X + 29 + (214 - 75) / 2, s.Y + nameY, 0, 0, 0, 80, 20, "Not Set");
			return true;
		}
		const RoomScene scene = h->Scene(pt.Map);
		if (!scene.exists) return false;
		// Big5 characters take two bytes and are counted as 15 pixels wide: an 8-byte name is 60
		// wide and starts at 29 + (214 - 60) / 2 = 106.
		const std::int32_t w = static_cast<std::int32_t>(scene.name.size() / 2) * 15;
		UiTextBox(s.X + 29 + (214 - w) / 2, s.Y + nameY, 0, 0, 0, 128, 20, scene.name);
		UiTextBox(s.X + 75, s.Y + xyY, 0, 0, 0, 80, 20, std::string("X") + kPointColon + std::to_string(pt.X));
		UiTextBox(s.X + 155, s.Y + xyY, 0, 0, 0, 80, 20, std::string("Y") + kPointColon + std::to_string(pt.Y));
		return true;
	};
	if (!drawPoint(h->GpsPoint(1), 90, 110)) return;
	// The second set's real buttons are hidden for this item, so the grey pictures take their
	// places.
	if (ItemId != kTwoPointGps) {
		if (!GreyPicsFound) FindGreyPics();
		UiDrawPic(GreyPics[0], s.X + 250, s.Y + 165);
		UiDrawPic(GreyPics[1], s.X + 250, s.Y + 190);
		UiDrawPic(GreyPics[2], s.X + 250, s.Y + 215);
		UiDrawPic(GreyPics[3], s.X + 100, s.Y + 172);
	} else if (!drawPoint(h->GpsPoint(2), 200, 220)) {
		return;
	}
	// Keeps the destination list at the same position for a tab change. The early returns above
	// skip this step.
	if (GPS2Form != nullptr) GPS2Form->SetPosition(Left, Top);
}

void RegisterGpsRoutes(net::ReceiveRegistry &registry)
{
	// The pointer is tested when a message arrives, so routes can be registered before the window
	// exists. Here and below, the payload still starts with the sub-code.
	registry.Register(74, 1, [](net::BodyReader &b) {
		if (GPSForm != nullptr) GPSForm->RevPointRecorded(b.Payload());
	});
	registry.Register(74, 2, [](net::BodyReader &b) {
		if (GPSForm != nullptr) GPSForm->RevClearOnMapFlag(b.Payload());
	});
	// 23/136's bytes 8 to 10 are the car case's; the pack's window handles the rest.
	registry.AddHook(23, 136, net::HookStage::After, [](net::BodyReader &b) {
		// A payload without a second byte gives 0, which lies outside 8 to 10 and is ignored.
		const std::uint8_t code = b.PayloadLength() >= 2 ? b.U8(2) : 0;
		if (code >= 8 && code <= 10 && UseCarCaseForm != nullptr) UseCarCaseForm->RevSpaceState(code);
	});
	// 88/30 shares its sub-code: the byte after it names the case, 11 the GPS refusal.
	registry.RegisterByteCase(88, 30, 2, 11, [](net::BodyReader &b) {
		if (GPSForm != nullptr) GPSForm->RevSomePlayersCant(b.Payload());
	});
	registry.Register(104, 5, [](net::BodyReader &) {
		if (GPSForm == nullptr) return;
		// The mode comes first, because OpenWithItem shows the destination list, which picks its
		// tabs and background by it.
		GPSForm->OpenMode = 2;
		GPSForm->OpenWithItem(0);
	});
}

} // namespace orvel
