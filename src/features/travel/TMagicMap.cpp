// The magic map's destinations, refusals and the item use it sends.
#include "features/travel/TMagicMap.h"

#include <cmath>
#include <string_view>

#include "features/travel/RoomHost.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel {

// Turns a click on the world map into a confirmed item use. OpenForItem tests the player's state,
// remembers the item's slot, locks its bag cell and shows the window. A button's Tag then goes to
// DestClick, which tests the state again and asks the player; MoveConfirmed sends the request and
// hides the window. The cell is released in Hide, so the close button and a confirmed move both
// end there. Server messages come in through the registered routes, which look up the global
// window for each message.
TMagicMap *MagicMap = nullptr;

namespace {

constexpr std::uint8_t kMagicMapItemKind = 23, kMagicMapUseSub = 89;
constexpr std::int32_t kMagicMapNoticeMs = 2000;

// Halves round up. With ScaleX at 24, WorldX 6900 gives 287.5, which becomes 288, and the
// constructor's offset of 5 puts the button's left edge at 293.
std::int32_t MagicMapRound(double v) { return static_cast<std::int32_t>(std::floor(v + 0.5)); }

} // namespace

// Row 0 is a hidden placeholder, so a button's Tag from 1 to 32 is the row index itself. WorldX
// and WorldY place the button, while Map is what DestClick compares with the player's map. A
// further row needs a larger DestinationCount.
const std::array<TMagicMap::Destination, TMagicMap::DestinationCount + 1> TMagicMap::Destinations { {
	{ "", 0, 0, 0, 0, 0, true },
	{ "Fish Village", 6900, 3050, 12100, 1800, 1300, false },
	{ "Jerkada", 4842, 4000, 12300, 2062, 1735, false },
	{ "Australia", 6782, 8555, 60006, 5180, 4675, false },
	{ "Mayan Jungle", 11722, 5955, 60005, 1002, 1295, false },
	{ "USA", 4950, 6650, 60007, 1040, 1335, false },
	{ "Easter", 10662, 9700, 60004, 5750, 1955, false },
	{ "Hawaii", 9000, 4000, 60008, 1750, 3900, false },
	{ "Antarct", 6460, 11195, 12355, 690, 1090, false },
	{ "Korea", 6960, 2255, 60013, 3045, 5235, false },
	{ "Iceberg", 11482, 10675, 12356, 1580, 1255, false },
	{ "Kansai", 7692, 2235, 60011, 5145, 355, false },
	{ "Taiwan", 7200, 3600, 60012, 2845, 780, false },
	{ "South", 7500, 9700, 60002, 2862, 4575, false },
	{ "North", 7450, 8460, 60000, 2900, 3055, false },
	{ "Stuart isle", 7100, 10200, 60003, 2142, 5175, false },
	{ "Egypt", 1300, 3135, 12500, 3122, 1755, false },
	{ "Madagascar", 2002, 6765, 11127, 3040, 340, false },
	{ "Borneo", 6012, 5675, 10069, 1840, 2075, false },
	{ "Dr. Isle", 6682, 6675, 10070, 3460, 1775, false },
	{ "SnowIsle", 2202, 10975, 12367, 674, 1352, false },
	{ "Inca", 11462, 7895, 60015, 4040, 355, false },
	{ "Ghost", 9162, 1335, 12286, 3180, 875, false },
	{ "Ezo", 8422, 1635, 12281, 340, 415, false },
	{ "Yazhou", 6350, 3900, 12105, 2000, 1555, false },
	{ "Bangkok", 5882, 4435, 12601, 342, 415, false },
	{ "LionIsle", 4382, 4875, 11145, 3362, 1795, false },
	{ "Orc Island", 3902, 6215, 11135, 1900, 1495, false },
	{ "Sky Castle", 4402, 10275, 11152, 620, 470, false },
	{ "African Vill", 1422, 5415, 12700, 2500, 2110, false },
	{ "Yamatai", 7750, 2570, 12850, 2240, 1695, false },
	{ "Athens", 1000, 2235, 12800, 1182, 2575, false },
	{ "\xAE\x4C\xAB\xC2\xA6\x69\xA4\x70\xAE\x71", 8800, 3600, 60009, 1442, 1315, false }, // Big5
} };

std::string TMagicMap::HintOf(int destination)
{
	// The placeholder row gets an empty hint, like an index outside the table.
	if (destination < 1 || destination > DestinationCount) return {};
	const Destination &d = Destinations[static_cast<std::size_t>(destination)];
	return std::string(d.Name) + " " + "(" + std::to_string(d.Map) + "," + std::to_string(d.X) + ")";
}

TMagicMap::TMagicMap(TJarvo_GrBasic *AParent)
    : TJarvo_FixedForm(AParent)
{
	ClassText = "TMagicMap";
	Setup("GlobaMap", 30, 30, 526, 526);
	CloseButton = TravelButton(this, "Btn_Close_s_3", Width - 20, 3, 18, 18, [this] { Hide(); });
	for (int k = 1; k <= DestinationCount; ++k) {
		const Destination &d = Destinations[static_cast<std::size_t>(k)];
		// The click handler captures k by value, so each button keeps its own number after the
		// loop moves on.
		TJarvo_FixedButton *b = TravelButton(this, "GlobaBtn", MagicMapRound(d.WorldX / ScaleX) + 5,
		    MagicMapRound(d.WorldY / ScaleY) + 5, 18, 17, [this, k] { DestClick(k); });
		b->Tag = k;
		b->SetHint(HintOf(k));
		b->Visible = !d.Hidden;
		DestButtons[static_cast<std::size_t>(k)] = b;
	}
	Visible = false;
}

TMagicMap::~TMagicMap()
{
	// Only the instance the global points to clears it; after that the routes drop their messages.
	if (MagicMap == this) MagicMap = nullptr;
}

// True means the caller must stop. The order decides which text the player reads when several
// states apply, as only the first is shown. A missing host and a locked slot refuse without a
// notice. DestClick leaves the slot checks out, because by then the item's cell carries this
// window's own lock.
bool TMagicMap::RefusedHere(bool slotChecks, std::uint8_t slot)
{
	TravelRoomHost *h = TravelRooms();
	if (h == nullptr) return true;
	const RoomPlayer p = h->Player();
	const auto refuse = [h](std::string_view text) {
		h->Notice(text, kMagicMapNoticeMs);
		return true;
	};
	if (p.teamRole != 0) return refuse("Can't do in team");
	if (slotChecks) {
		if (h->SlotLocked(slot)) return true;
		if (!h->SlotUsable(slot)) return refuse("Locked, can't use item");
	}
	if (p.itemStall || p.secondStall || p.thirdStall) return refuse("Using stall now");
	if (p.inEvent) return refuse("Cant do in event");
	if (p.crafting) return refuse("Can't craft");
	if (p.inBattle) return refuse("Can't use here");
	if (p.minigame) return refuse("Unavailable now");
	if (p.houseMapOrFloor) return refuse("Not available");
	return false;
}

void TMagicMap::OpenForItem(std::uint8_t Slot, std::uint8_t Kind)
{
	TravelRoomHost *h = TravelRooms();
	if (h == nullptr || RefusedHere(true, Slot)) return;
	if (h->IsNoTeleportMap(h->Player().mapNo)) return h->Notice("Not available", kMagicMapNoticeMs);
	ItemSlot = Slot;
	ItemKind = Kind;
	// Locking comes after the refusals, so a refused opening leaves the cell as it was. A slot
	// outside 1 to 50 still opens the map, but without a cell lock.
	if (Slot >= 1 && Slot <= 50) h->SetCellLock(Slot, kMagicMapLock);
	h->HideWindow("Jarvo_EquipForm2");
	Show();
}

void TMagicMap::DestClick(std::int32_t Tag)
{
	Selected = Tag;
	if (Tag == 0) return;
	TravelRoomHost *h = TravelRooms();
	if (h == nullptr || Tag < 1 || Tag > DestinationCount || RefusedHere(false, 0)) return;
	const Destination &d = Destinations[static_cast<std::size_t>(Tag)];
	if (d.Map == h->Player().mapNo) return h->Notice("Same map", kMagicMapNoticeMs);
	// Declining runs an empty handler: the map stays open, the cell stays locked and another
	// destination can be chosen.
	h->Ask(std::string("Move to #R#B") + d.Name + "/#R/#B" + ", you sure?", [this] { MoveConfirmed(); }, [] {});
}

void TMagicMap::MoveConfirmed()
{
	if (TravelRoomHost *h = TravelRooms()) h->Send(kMagicMapItemKind, kMagicMapUseSub, 0);
	Selected = 0;
	// Hiding releases the cell at once, without waiting for the server's answer.
	Hide();
}

void TMagicMap::ReleaseCell()
{
	TravelRoomHost *h = TravelRooms();
	if (h != nullptr && ItemSlot >= 1 && ItemSlot <= 50) h->SetCellLock(ItemSlot, 0);
	// With the slot at 0, a second Hide touches no cell, even if the old one has been locked again
	// since.
	ItemSlot = 0;
}

void TMagicMap::Hide()
{
	TJarvo_FixedForm::Hide();
	ReleaseCell();
}

void TMagicMap::HandleDurability(net::BodyReader &Body)
{
	if (TravelRoomHost *h = TravelRooms()) h->RevDurability(Body);
}

void TMagicMap::HandleUnlock(net::BodyReader &Body)
{
	TravelRoomHost *h = TravelRooms();
	if (h == nullptr || Body.Length() < 3) return;
	const std::uint8_t slot = Body.U8(2);
	// Only a cell with this map's code is unlocked, so a lock set under another code survives. The
	// slot is read at offset 2, which is why bodies under 3 bytes are dropped.
	if (slot >= 1 && slot <= 50 && h->CellLock(slot) == kMagicMapLock) h->SetCellLock(slot, 0);
}

void RegisterMagicMapRoutes(net::ReceiveRegistry &registry)
{
	registry.Register(23, 168, [](net::BodyReader &b) {
		if (MagicMap != nullptr) MagicMap->HandleDurability(b);
	});
	registry.Register(23, 169, [](net::BodyReader &b) {
		if (MagicMap != nullptr) MagicMap->HandleUnlock(b);
	});
}

} // namespace orvel
