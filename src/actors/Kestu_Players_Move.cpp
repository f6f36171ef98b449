// Other players on the map (characters subsystem): their per-frame step, which turns a
// player to its last received facing and puts a player whose target lies far outside the
// view there at once (taking the local player along behind its team leader), and the two
// movement messages of kind 6.
#include <algorithm>
#include <cstdlib>
#include <typeinfo>

#include "actors/ActorWorld.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/MovingRoutes.h"

namespace orvel {

namespace {

// The local player's team rules of both movement messages: false when the message is to
// be ignored (a member of the team the local player leads).
bool MovesPassTeamRules(std::uint32_t id)
{
	if (Player == nullptr) return true;
	if (Player->TeamState == 1)
		for (std::size_t m = 0; m < std::min<std::size_t>(Player->TeamMemberCount, Player->TeamMember.size()); ++m)
			if (Player->TeamMember[m].Id == id) return false;
	if (Player->ActionLock != 0 && Player->TeamLeaderId == id) Player->EndAction();
	return true;
}

void MovesWalkOther(TPlayers &other, std::int32_t x, std::int32_t y)
{
	other.SetWalkTarget(x, y);
	other.TargetCellX = x / 20;
	other.TargetCellY = y / 20;
	other.PlanRoute();
	other.FaceTarget();
}

// Puts the local player at a map point with a route index and length; its screen position
// leads its map position, so it moves too.
void MovesPutLocalPlayer(std::int32_t x, std::int32_t y, std::int32_t route)
{
	const ActorWorld &world = ActorsWorld();
	Player->RouteLength = route;
	Player->RouteIndex = route;
	Player->MapX = x;
	Player->MapY = y;
	Player->WalkTargetX = x;
	Player->WalkTargetY = y;
	Player->ScreenX = x - world.ViewLeft();
	Player->ScreenY = y - world.ViewTop();
}

TPlayers *MovesPlayerOf(std::uint32_t id)
{
	if (HumManage == nullptr) return nullptr;
	const std::int32_t slot = HumManage->IndexOfId(id);
	return slot > 0 ? Players.At(slot) : nullptr;
}

} // namespace

void TPlayers::Update()
{
	ActorWorld &world = ActorsWorld();
	// A running one-shot action keeps its motion; the standing pose returns when it ends.
	if (RouteIndex == RouteLength && Standing != 0 && TeamState == 0 && ActionLock == 0) Motion = EndMotion;
	const std::int32_t w = world.ScreenWidth();
	const std::int32_t h = world.ScreenHeight();
	if (std::abs(world.ViewLeft() + w / 2 - WalkTargetX) < w && std::abs(world.ViewTop() + h / 2 - WalkTargetY) < h) {
		TBasePlayer::Update();
		return;
	}
	// Far outside the view: the player jumps to its target with its partners.
	const std::int32_t x = WalkTargetX;
	const std::int32_t y = WalkTargetY;
	PlaceAt(x, y);
	PlaceWithPartners(x, y);
	StepX = 0;
	StepY = 0;
	if (Player != nullptr && Player->TeamState == 2 && Player->TeamLeaderId == Id) {
		// Taken along behind its team leader, with the view centred on it.
		world.CenterView(MapX, MapY);
		MovesPutLocalPlayer(MapX, MapY, 2);
	}
}

bool TPlayers::StandsIdle() const
{
	if (typeid(*this) != typeid(TPlayers)) return false;
	if (RouteIndex == RouteLength && Standing != 0 && TeamState == 0 && ActionLock == 0 && Motion != EndMotion)
		return false;
	const ActorWorld &world = ActorsWorld();
	const std::int32_t w = world.ScreenWidth();
	const std::int32_t h = world.ScreenHeight();
	return std::abs(world.ViewLeft() + w / 2 - WalkTargetX) < w && std::abs(world.ViewTop() + h / 2 - WalkTargetY) < h
	    && UpdateIsIdle();
}

void RevPlayerWalk(std::uint32_t id, std::uint8_t direction, std::uint16_t x, std::uint16_t y)
{
	if (!MovesPassTeamRules(id)) return;
	TPlayers *other = MovesPlayerOf(id);
	if (other == nullptr) return;
	other->EndMotion = static_cast<std::uint8_t>(direction + 8);
	MovesWalkOther(*other, x, y);
}

void RevPlayerPlace(std::uint32_t id, std::uint16_t x, std::uint16_t y)
{
	if (!MovesPassTeamRules(id)) return;
	if (TPlayers *other = MovesPlayerOf(id)) {
		MovesWalkOther(*other, x, y);
		return;
	}
	// An id no slot holds is taken for the local player's own.
	if (Player == nullptr) return;
	MovesPutLocalPlayer(x, y, 0);
}

} // namespace orvel
