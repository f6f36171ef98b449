// The city scene of the character manager (characters subsystem): on the player's
// strategy city the characters stand among the city's buildings, inhabitants, farmers and
// air units in one list of its own, sorted by depth, drawn and then walked for overlays.
// A failure while handling one entry skips only that entry.
#include <algorithm>
#include <cstdint>
#include <exception>
#include <string>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/SceneHost.h"
#include "actors/SceneRules.h"
#include "base/Log.h"
#include "rules/MapNumberRules.h"

namespace orvel {

namespace {

// Builds the city's own draw list, paints it from back to front and walks it again for overlays
// and guild emblems. The list holds only a kind, an index, a part and a depth; each walk looks the
// object up again and skips a player slot that gives null. BuildCityDrawList therefore has to run
// before the other three, and the meaning of an index must match in all of them. The city object
// may be absent, in which case only the characters are handled.
constexpr std::size_t kCharacterLimit = 4021; // characters while count + 1 < 4021
// Things stop at 4019 entries and characters at 4020, since the test is made before the push.
// Entries beyond that are dropped silently.
constexpr std::size_t kThingLimit = 4020; // everything else while count + 1 < 4020

// Only exceptions derived from std::exception are caught; others pass through. Entries a building
// added before it threw stay in the list.
template <class F> void CityGuarded(F &&f)
{
	try {
		f();
	} catch (const std::exception &e) {
		base::LogWarn(std::string("city scene entry skipped: ") + e.what());
	}
}

} // namespace

void THumManage::BuildCityDrawList()
{
	CityDrawList.clear();
	if (Player == nullptr || !IsCityMap(Player->MapNo)) return;
	CityDrawList.reserve(CityDrawCapacity);
	const auto addCharacter = [this](CityDrawEntry e) {
		if (CityDrawList.size() + 1 < kCharacterLimit) CityDrawList.push_back(e);
	};
	const auto addThing = [this](CityDrawEntry e) {
		if (CityDrawList.size() + 1 < kThingLimit) CityDrawList.push_back(e);
	};
	if (ShowCityCharacters != 0) {
		// The loop runs over four ranges. With p = 3: n 1 is the local player, 2 to 11 its
		// partners 1 to 10, 12 to 14 the other players 1 to 3, and 15 to 17 the first partners of
		// those players. p is fixed here, so a recount inside the loop does not move the ranges.
		const std::int32_t p = std::min(PlayerCount, MaxOtherPlayers);
		// Skipped positions still take an empty entry, sorted with key 0.
		for (std::int32_t n = 1; n <= 2 * p + 11; ++n) {
			CityDrawEntry e;
			if (n == 1) {
				// Characters, townspeople and farmers all add the same 25, so it does not change
				// their order among themselves, only against buildings and other parts.
				e = { 1, 0, KindLocalPlayer, Player->MapY + 25 };
			} else if (n <= 11) {
				const TFollowNpc &partner = Player->PartnerAt(static_cast<std::size_t>(n - 1));
				if (partner.Shown != 0 && partner.Id != 0) e = { n - 1, 0, KindFollower, partner.MapY + 25 };
			} else if (n <= p + 11) {
				if (const TPlayers *other = Players.At(n - 11)) {
					if (other->Id != 0) e = { n - 11, 0, KindOtherPlayer, other->MapY + 25 };
				} else {
					RecountPlayers();
				}
			} else {
				// The partner of player s is stored as s + 10, because 1 to 10 mean the local
				// player's own partners. The drawing walks take the 10 off again.
				const std::int32_t s = n - p - 11;
				if (const TPlayers *other = Players.At(s)) {
					if (other->Id != 0 && other->ActivePartnerId != 0)
						e = { s + 10, 0, KindFollower, other->PartnerAt(1).MapY + 25 };
				} else {
					RecountPlayers();
				}
			}
			addCharacter(e);
		}
	}
	SceneCity *city = Scene().City();
	if (city != nullptr) {
		for (std::int32_t b = 1; b <= 100; ++b)
			CityGuarded([&] {
				for (const CityPart &part : city->BuildingParts(b))
					addThing({ b, part.Part, KindCityBuilding, part.Depth });
			});
		const std::uint8_t state = city->StateByte();
		if (state == 1 || state == 3 || state == 5 || state == 7)
			for (const CityPart &part : city->PlacingParts())
				addThing({ 0, part.Part, KindCityPlacing, part.Depth });
		// Stepped before the count and the keys are read, so the list is sorted by the positions
		// of this frame. The inhabitants and farmers follow the same order.
		city->StepAirUnits();
		for (std::int32_t i = 1; i <= city->AirUnitCount(); ++i)
			addThing({ i, 0, KindCityAirUnit, city->AirUnitKey(i) });
		city->StepInhabitants();
		const std::int32_t people = city->InhabitantCount();
		for (std::int32_t i = 1; i <= people; ++i)
			addThing({ i, 0, KindCityInhabitant, city->InhabitantMapY(i) + 25 });
		// Townspeople 20 to 25 with a look are listed once more, whatever the count (so twice
		// when the count reaches them).
		for (std::int32_t i = 20; i <= 25; ++i)
			if (city->InhabitantId(i) != 0) addThing({ i, 0, KindCityInhabitant, city->InhabitantMapY(i) + 25 });
		city->StepFarmers();
		for (std::int32_t i = 1; i <= 16; ++i)
			if (city->FarmerActive(i)) addThing({ i, 0, KindCityFarmer, city->FarmerMapY(i) + 25 });
		for (const CityPart &part : city->PublicParts())
			addThing({ 0, part.Part, KindCityPublic, part.Depth });
	}
	// Stability settles ties: at equal depth the entry added first is drawn first, so a building
	// covers a character with the same key.
	std::stable_sort(CityDrawList.begin(), CityDrawList.end(),
	    [](const CityDrawEntry &a, const CityDrawEntry &b) { return a.Depth < b.Depth; });
}

bool THumManage::DrawCityScene()
{
	if (Player == nullptr || !IsCityMap(Player->MapNo)) return false;
	SceneHost &host = Scene();
	SceneCity *city = host.City();
	// The ground goes down before any entry, or it would cover them.
	if (city != nullptr) city->DrawGroundLayers();
	for (const CityDrawEntry &e : CityDrawList)
		CityGuarded([&] {
			switch (e.Kind) {
			case KindLocalPlayer:
				host.DrawLocalPlayer(*Player);
				host.DrawEmote(*Player);
				if (city != nullptr) city->ReportCell(*Player);
				break;
			case KindOtherPlayer:
				if (TPlayers *other = Players.At(e.Index)) {
					host.DrawOtherPlayer(*other);
					host.DrawEmote(*other);
				}
				break;
			case KindFollower:
				// Index 3 is the local player's partner 3; index 13 is the first partner of player
				// 3. Only the local player's partners report their cell.
				if (e.Index >= 1 && e.Index <= 10) {
					TFollowNpc &partner = Player->PartnerAt(static_cast<std::size_t>(e.Index));
					host.DrawPartner(partner);
					if (city != nullptr) city->ReportCell(partner);
				} else if (TPlayers *owner = Players.At(e.Index - 10)) {
					host.DrawPartner(owner->PartnerAt(1));
				}
				break;
			default:
				if (city != nullptr && e.Kind >= KindCityPlacing && e.Kind <= KindCityPublic)
					city->DrawThing(e.Kind, e.Index, e.Part);
				break;
			}
		});
	if (city != nullptr) city->FinishScene();
	return false;
}

bool THumManage::CityOverlayPass()
{
	if (Player == nullptr) return false;
	SceneCity *city = Scene().City();
	// At most one label is drawn per pass. The list runs by rising depth, so where several
	// buildings lie under the pointer the one with the smallest depth gets it, and the pointer is
	// not tested again afterwards.
	bool labelShown = false;
	for (const CityDrawEntry &e : CityDrawList)
		CityGuarded([&] {
			switch (e.Kind) {
			case KindLocalPlayer:
				// The order sets what lies on top: the balloon comes last and covers the stall
				// title.
				Player->Draw();
				Player->DrawStallTitle();
				Player->DrawBubble();
				break;
			case KindOtherPlayer:
				if (TPlayers *other = Players.At(e.Index)) {
					other->Draw();
					other->DrawStallTitle();
					other->DrawBubble();
				}
				break;
			case KindFollower:
				if (e.Index >= 1 && e.Index <= 10)
					Player->PartnerAt(static_cast<std::size_t>(e.Index)).Draw();
				else if (TPlayers *owner = Players.At(e.Index - 10))
					owner->PartnerAt(1).Draw();
				break;
			case KindCityBuilding:
			case KindCityPublic:
				if (city != nullptr && !labelShown && city->PointerOn(e.Kind, e.Index)) {
					city->DrawLabel(e.Kind, e.Index);
					labelShown = true;
				}
				break;
			default:
				break;
			}
		});
	if (city != nullptr) city->DrawOverlays();
	return false;
}

// Emblems have a walk of their own, so they are painted apart from the figures and balloons. The
// return value is false on every path.
bool THumManage::CityGuildEmblems()
{
	if (Player == nullptr || !IsCityMap(Player->MapNo) || ShowCharacters == 0) return false;
	for (const CityDrawEntry &e : CityDrawList)
		CityGuarded([&] {
			if (e.Kind == KindLocalPlayer)
				Player->DrawGuildEmblem();
			else if (e.Kind == KindOtherPlayer)
				if (TPlayers *other = Players.At(e.Index)) other->DrawGuildEmblem();
		});
	return false;
}

} // namespace orvel
