// Fishing of the local player.
#include "rules/Fishing.h"

#include <array>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "rules/MapNumberRules.h"
#include "rules/RouteWalk.h"
#include "rules/RulesLinks.h"
#include "rules/ScenePathPlanner.h"

namespace orvel {

namespace {

// Decides whether the local player may fish, looks for water near by and reports starts, cancels
// and spot changes to the server. The work item's slot and the fishing flag live in the player,
// while the spot flags live in the one TPlayerFishing object. Messages go out under code 23 and
// are dropped when there is no route world. Map entry must classify the map before the frame check
// can report spots, since that check does nothing on other maps.
constexpr std::array<std::uint16_t, 8> kFishingMaps { 11034, 10193, 11183, 11185, 11568, 13008, 12965, 11911 };
constexpr std::uint8_t kOpenGround = 0;
constexpr std::uint8_t kWater = 2;
constexpr std::uint8_t kFishingSpot = 8;
constexpr std::uint8_t kHeldForWork = 9;
constexpr int kRefusalMs = 2000;
constexpr std::uint8_t kOnPartner = 1; // the rider of a partner or of its robot

RouteWorld *World() { return PlayerRoute().World(); }

void Send(std::uint8_t sub)
{
	if (RouteWorld *w = World()) w->Send(23, sub);
}

// The attribute byte of fine cell (x, y): entry [x + 1][y + 1]; none outside the grid.
std::uint8_t CellAttr(const RouteWorld &w, std::int32_t x, std::int32_t y) { return w.Cells().FineEntry(x + 1, y + 1); }

void SetWorkIcon(int slot, std::uint8_t state)
{
	if (Links().setWorkIcon) Links().setWorkIcon(slot, state);
}

// Frees the icon only if it is still in the held state, so a state set by something else is kept.
void ReleaseWorkIcon(int slot)
{
	const auto &state = Links().workIconState;
	if (state && state(slot) == kHeldForWork) SetWorkIcon(slot, 0);
}

void ClearWorkItem(TPlayer &p)
{
	// The icon goes first, because its slot number is cleared just below.
	ReleaseWorkIcon(p.FishingSlot);
	p.FishingSlotB = 0;
	p.FishingSlot = 0;
	p.Fishing = 0;
}

void BeginFishing(TPlayer &p)
{
	p.Fishing = 1;
	SetWorkIcon(p.FishingSlot, kHeldForWork);
	Send(53);
}

// A rider fishes on: the pet status window is shown the ridden partner first.
void ShowRiddenPetStatus(const TPlayer &p)
{
	const std::uint8_t slot = p.RidePetSlot;
	const TFollowNpc *ridden = slot < p.PartnerSlot.size() ? p.PartnerSlot[slot].get() : nullptr;
	if (Links().showRiddenPetStatus) Links().showRiddenPetStatus(slot, ridden != nullptr ? ridden->PartnerNo : 0);
}

} // namespace

bool IsFishingMapNumber(std::uint16_t map)
{
	for (std::uint16_t m : kFishingMaps)
		if (m == map) return true;
	return false;
}

TPlayerFishing &PlayerFishing()
{
	static TPlayerFishing fishing;
	return fishing;
}

void TPlayerFishing::StartFishing()
{
	RouteWorld *w = World();
	TPlayer *p = Player;
	if (w == nullptr || p == nullptr) return;
	if (w->InBattle()) return RuleNotice("Can't fish in battle", kRefusalMs);
	if (p->TeamState != 0) return RuleNotice("Leave team before fishing", kRefusalMs);
	if (p->Standing == 0) return RuleNotice("Stop before fishing", kRefusalMs);
	if (p->ItemStallOpen != 0 || p->UtensilStallOpen != 0 || p->PetStallOpen != 0)
		return RuleNotice("Close stall before fishing", kRefusalMs);
	if (p->PoseLock != 0) return;
	// A vehicle passes only as a boat on a water cell; any other vehicle, or a boat elsewhere, is
	// refused.
	const bool boat = p->VehicleState != 0 && w->VehicleMoveClass() == 2;
	const bool onWater = CellAttr(*w, p->CellX, p->CellY) == kWater;
	if (p->VehicleState != 0 && (!boat || !onWater)) return RuleNotice("Exit vehicle before fishing", kRefusalMs);
	if (p->OnRidePet == kOnPartner) ShowRiddenPetStatus(*p);
	if (p->Fishing != 0) return RuleNotice("You're fishing", kRefusalMs);
	// Map units to fine cells of 20: MapX 1250 with an origin of 1000 gives 250 / 20 = 12.
	const std::int32_t fx = (p->MapX - w->OriginX()) / 20;
	const std::int32_t fy = (p->MapY - w->OriginY()) / 20;
	if (CellAttr(*w, fx, fy) == kOpenGround) {
		bool found = false;
		// Entries sit one above their cells, so fx = 12 searches entries 6 to 19, which are cells
		// 5 to 18. The first water by column, then by row, wins; it need not be the nearest.
		for (std::int32_t i = fx - 6; i <= fx + 7 && !found; ++i)
			for (std::int32_t j = fy - 6; j <= fy + 7 && !found; ++j) {
				if (w->Cells().FineEntry(i, j) != kWater) continue;
				found = true;
				p->StartAction(46, 255);
				// Turns the entry back into a cell, then a map point, then a screen point: entry
				// 13 is cell 12, 240 units from the origin.
				p->TurnToScreenPoint((i - 1) * 20 + w->OriginX() - w->ViewLeft(), (j - 1) * 20 + w->OriginY() - w->ViewTop());
				BeginFishing(*p);
			}
		// The rod was laid in before the start, so a failed search has to let it go again.
		if (!found) {
			RuleNotice("No fish around, can't fish here", kRefusalMs);
			ClearWorkItem(*p);
		}
	}
	if (boat && onWater) BeginFishing(*p);
}

void TPlayerFishing::CancelWorkItem()
{
	Send(54);
	if (Player != nullptr) ClearWorkItem(*Player);
}

void TPlayerFishing::UpdateFishingMap()
{
	const TPlayer *p = Player;
	if (p == nullptr) return;
	FishingMap = IsFishingMapNumber(p->MapNo) || (IsHouseMap(p->MapNo) && SpecialFloorMapOfHouseArea(p->HouseArea) != 0)
	    ? 1
	    : 0;
}

void TPlayerFishing::CheckFishingSpot()
{
	RouteWorld *w = World();
	const TPlayer *p = Player;
	// Without a world or player the last reported state stays, ready for a later frame.
	if (FishingMap != 1 || w == nullptr || p == nullptr) return;
	const bool onSpot = CellAttr(*w, (p->MapX - w->OriginX()) / 20, (p->MapY - w->OriginY()) / 20) == kFishingSpot;
	// AtFishingSpot remembers the last report, so a message goes out only when the player crosses
	// the edge of a spot, not on each frame.
	if (!onSpot && AtFishingSpot == 1) {
		AtFishingSpot = 0;
		Send(52);
	} else if (onSpot && AtFishingSpot == 0) {
		AtFishingSpot = 1;
		Send(51);
	}
}

void TPlayerFishing::RevLeaveFishingSpot(net::BodyReader &)
{
	AtFishingSpot = 0;
	Send(52);
}

void TPlayerFishing::RevMapEntry(net::BodyReader &)
{
	UpdateFishingMap();
	CancelWorkItem();
}

} // namespace orvel
