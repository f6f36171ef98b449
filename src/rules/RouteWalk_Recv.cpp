// The route messages of kind 88: the stored route, the step to walk, the queued
// conversations, automatic travel and the route-travel flags of players.
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/Kestu_WorldPlayer.h"
#include "net/BodyReader.h"
#include "rules/MapNumberRules.h"
#include "rules/RouteWalk.h"

namespace orvel {

namespace {

// Reads the bodies of the route messages, checks that the needed bytes are present before reading
// them, and keeps the result in the route object or in the character records. RevRoute has to have
// stored a route before either step message can take effect, because a step index is accepted only
// from 1 to RouteStepCount. Fields start at offset 2, and a refused body leaves the earlier state
// as it was.
TPlayers *RouteOtherPlayer(std::int32_t slot)
{
	return slot >= 1 && slot <= MaxOtherPlayers ? Players.At(slot) : nullptr;
}

} // namespace

// All or nothing: a count over 1,000, a step over 10 points or a short body stores nothing.
void TPlayerRoute::RevRoute(net::BodyReader &body)
{
	if (!body.Has(2, 2)) return;
	const std::uint16_t count = body.U16(2);
	if (count > MaxSteps) return;
	// Steps are gathered here first, so a body that breaks off halfway leaves the previous route
	// whole.
	std::vector<RouteStepRec> steps;
	steps.reserve(count);
	std::size_t at = 4;
	for (int n = 0; n < count; ++n) {
		RouteStepRec step;
		if (!body.Has(at, 3)) return;
		step.StepNo = body.U16(at);
		step.PointCount = body.U8(at + 2);
		at += 3;
		// Six bytes per point plus three for NPC and mode: 2 points need 15 bytes here. The count
		// test also keeps the point arrays within their bounds.
		if (step.PointCount > RouteStepRec::MaxPoints || !body.Has(at, step.PointCount * 6u + 3)) return;
		for (std::size_t k = 1; k <= step.PointCount; ++k, at += 6) {
			step.PointMap[k] = body.U16(at);
			step.PointX[k] = body.U16(at + 2);
			step.PointY[k] = body.U16(at + 4);
		}
		step.NpcIndex = body.U16(at);
		step.StepMode = body.U8(at + 2);
		at += 3;
		steps.push_back(step);
	}
	// Steps are stored from index 1. Entries above the new count keep old data, and only
	// RouteStepCount marks them as out of use.
	RouteStepCount = count;
	for (std::size_t n = 0; n < steps.size(); ++n)
		RouteSteps[n + 1] = steps[n];
}

// Walks the body as RevRoute does but stores nothing, and is stricter: the walk must end exactly
// at the body's length. One step with 2 points fits only a length of 4 + 3 + 15 = 22.
bool TPlayerRoute::FitsRouteLayout(const net::BodyReader &body)
{
	if (!body.Has(2, 2)) return false;
	const std::uint16_t count = body.U16(2);
	if (count > MaxSteps) return false;
	std::size_t at = 4;
	for (int n = 0; n < count; ++n) {
		if (!body.Has(at, 3)) return false;
		const std::size_t points = body.U8(at + 2);
		at += 3;
		if (points > RouteStepRec::MaxPoints || !body.Has(at, points * 6 + 3)) return false;
		at += points * 6 + 3;
	}
	return at == body.Length();
}

void TPlayerRoute::RevRouteStep(net::BodyReader &body)
{
	if (!body.Has(2, 3)) return;
	const std::uint16_t index = body.U16(2);
	const std::uint8_t start = body.U8(4);
	const TPlayer *p = world_ != nullptr ? world_->Player() : nullptr;
	if (p == nullptr || IsCityMap(p->MapNo) || IsCastleEditMap(p->MapNo)) return;
	if (index < 1 || index > RouteStepCount) return;
	RouteStep = index;
	RouteStartPoint = start;
	WalkStoredRoute();
}

void TPlayerRoute::RevGuideNo(net::BodyReader &body)
{
	if (body.Has(2, 1)) PendingGuideNo = body.U8(2);
}

// Unlike RevRouteStep, this tests no map and keeps the earlier RouteStartPoint. RouteHeld is set
// last, so it is 1 whatever the walk call did to it.
void TPlayerRoute::RevRouteStepHeld(net::BodyReader &body)
{
	if (!body.Has(2, 2)) return;
	const std::uint16_t index = body.U16(2);
	if (index < 1 || index > RouteStepCount) return;
	RouteStep = index;
	WalkStoredRoute();
	RouteHeld = 1;
}

void TPlayerRoute::RevPendingTalkNpc(net::BodyReader &body)
{
	if (!body.Has(2, 1) || world_ == nullptr) return;
	const int n = body.U8(2);
	if (n >= 1 && n <= world_->EventNpcCount() && world_->MapNpcFilled(n)) PendingTalkNpc = n;
}

void TPlayerRoute::RevAutoTravel(net::BodyReader &body)
{
	if (!body.Has(2, 6)) return;
	StartAutoTravel(body.U16(2), body.U16(4), body.U16(6));
}

void TPlayerRoute::SetRouteTravelFlag(std::int32_t id, std::uint8_t value)
{
	TPlayer *p = world_ != nullptr ? world_->Player() : nullptr;
	if (id == 0 || p == nullptr) return;
	if (id == static_cast<std::int32_t>(p->Id)) {
		p->RouteTravelFlag = value;
		if (p->TeamState != 1) return;
		for (std::size_t m = 1; m <= p->TeamMemberCount && m <= p->TeamMember.size(); ++m)
			if (TPlayers *member = RouteOtherPlayer(p->TeamMemberAt(m).Slot)) member->RouteTravelFlag = value;
		return;
	}
	TPlayers *other
	    = HumManage != nullptr ? RouteOtherPlayer(HumManage->IndexOfId(static_cast<std::uint32_t>(id))) : nullptr;
	if (other == nullptr) return;
	other->RouteTravelFlag = value;
	if (other->TeamState != 1) return;
	// Empty places are skipped by id rather than ending the loop. The local player is matched by
	// id because its record is Player, not a Players slot.
	for (std::size_t m = 1; m <= other->TeamMember.size(); ++m) {
		const TeamMemberRef &ref = other->TeamMemberAt(m);
		if (ref.Id == 0) continue;
		if (ref.Id == p->Id)
			p->RouteTravelFlag = value;
		else if (TPlayers *member = RouteOtherPlayer(ref.Slot))
			member->RouteTravelFlag = value;
	}
}

void TPlayerRoute::RevRouteTravelOn(net::BodyReader &body)
{
	if (body.Has(2, 4)) SetRouteTravelFlag(body.I32(2), 1);
}

void TPlayerRoute::RevRouteTravelOff(net::BodyReader &body)
{
	if (body.Has(2, 4)) SetRouteTravelFlag(body.I32(2), 0);
}

void TPlayerRoute::RevWorldPlayerMap(net::BodyReader &body)
{
	if (!body.Has(2, 6) || WHumManage == nullptr) return;
	const int w = WHumManage->IndexOfId(body.I32(2));
	// Index 0 means the id is not in the list.
	if (w == 0) return;
	if (TWorldPlayer *record = WHumManage->At(w)) record->MapNumber = body.U16(6);
}

void TPlayerRoute::HandleFollowPosition(net::BodyReader &body) { RevWorldPlayerMap(body); }

} // namespace orvel
