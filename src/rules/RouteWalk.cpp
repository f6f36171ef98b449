// Route walking, automatic travel and following: the per-frame step and its starts and ends.
#include "rules/RouteWalk.h"

#include <algorithm>
#include <cstdlib>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/Kestu_WorldPlayer.h"
#include "rules/MapNumberRules.h"
#include "rules/SmallFunctions.h"

namespace orvel {

namespace {

// Moves the local player along a stored route, to a travel target or after another player, one
// step per frame. WalkStoredRoute and StartAutoTravel set the target and scene legs around a call
// to BeginWalk; StepRoute then picks the stored, travel or follow case from TravelMode and
// FollowMode. Stored points and scene doors go through IssueWalk, usually on to WalkToRoutePoint,
// which sets RouteWalking; while that is set, no further point or door is issued. RouteActive at 0
// stops the stepping.
constexpr std::uint8_t kRouteKind = 88;
constexpr std::uint8_t kRouteOffSub = 13;
constexpr std::uint8_t kRouteItemSub = 12;
constexpr std::uint8_t kRouteStartSub = 101;
constexpr std::uint8_t kRouteEndSub = 102;
constexpr std::uint8_t kRouteRestMotionGroup = 8;
constexpr const char *kRouteCantGo = "Can't go";

// Entry 0 is a filler so that guide numbers 1..9 index the table directly: number 6 gives map
// 10081 and NPC 2.
constexpr std::array<GuideRow, 10> kGuideTable { {
	{},
	{ 10119, 1 },
	{ 10120, 1 },
	{ 10081, 1 },
	{ 10081, 1 },
	{ 10081, 1 },
	{ 10081, 2 },
	{ 10081, 2 },
	{ 10081, 2 },
	{ 10081, 2 },
} };

bool RouteStopsOn(std::uint16_t map) { return IsCityMap(map) || IsCastleEditMap(map); }

} // namespace

// Built on the first call and kept until the program ends. world_ is null until SetWorld, so
// StepRoute and the starts test it first.
TPlayerRoute &PlayerRoute()
{
	static TPlayerRoute route;
	return route;
}

GuideRow GuideTableRow(int row)
{
	return row >= 1 && row <= 9 ? kGuideTable[static_cast<std::size_t>(row)] : GuideRow {};
}

bool TPlayerRoute::StopOnCityMap(const TPlayer &p)
{
	if (!RouteStopsOn(p.MapNo)) return false;
	StopWalking();
	return true;
}

// The borders are excluded: for x = 500 and a Reach of 40, MapX passes from 461 to 539. Both axes
// must pass, so the area is a square.
bool TPlayerRoute::WithinReach(const TPlayer &p, std::int32_t x, std::int32_t y) const
{
	return x - Reach < p.MapX && p.MapX < x + Reach && y - Reach < p.MapY && p.MapY < y + Reach;
}

void TPlayerRoute::Route102() { world_->Send(kRouteKind, kRouteEndSub); }

void TPlayerRoute::TalkToStepNpc(const RouteStepRec &step)
{
	const int n = step.NpcIndex;
	if (n > 0 && n <= world_->EventNpcCount() && world_->MapNpcPresent(n)) world_->TalkToNpc(n, true);
}

// Ends the route on arrival; a null step skips the conversation. RouteWalking is left as it is, so
// a walk under way is still carried on by ContinueAutoTravel.
void TPlayerRoute::ArriveAndEnd(TPlayer &p, const RouteStepRec *step)
{
	if (step != nullptr) TalkToStepNpc(*step);
	RouteActive = 0;
	RouteStep = 0;
	p.RouteTravelFlag = 0;
	Route102();
}

void TPlayerRoute::StepRoute()
{
	TPlayer *p = world_ != nullptr ? world_->Player() : nullptr;
	if (p == nullptr || RouteActive == 0) return;
	if (StopOnCityMap(*p)) return;
	if (TravelMode == 1) {
		if (FollowMode == 0)
			StepTravel();
		else
			StepFollow();
		return;
	}
	if (!world_->SceneReady() || world_->EventRunning()) return;
	if (world_->InBattle()) {
		// A battle does not end the route: the flag stays set and makes IssueWalk issue the walk
		// again once the battlefield is gone.
		RouteInterrupted = 1;
		return;
	}
	WalkStoredStep(*p);
}

// Takes the first case that fits: one retry on the map where the walk was issued, a walk on a new
// map, a walk again after a battle, or an ordinary walk announced with 88/101. BeginWalk zeroes
// RouteLastMap, so a fresh route enters through the new-map case. When no case fits, nothing is
// issued and the result is still true.
bool TPlayerRoute::IssueWalk(TPlayer &p, std::int32_t x, std::int32_t y, bool travel, int leg)
{
	const auto walkOnNewMap = [&] {
		WalkToRoutePoint(x, y);
		RouteLastMap = p.MapNo;
		RouteRetryPending = 1;
		RouteInterrupted = 0;
		if (travel) TravelLeg = static_cast<std::uint8_t>(leg);
	};
	if (RouteRetryPending == 1 && p.MapNo == RouteLastMap && !world_->PlayerInEventArea()) {
		// The retry aims at the route point on the screen, as the walk to a route point does.
		world_->WalkToPointer(x - world_->ViewLeft(), y - world_->ViewTop());
		RouteRetryPending = 0;
		if (travel) TravelLeg = static_cast<std::uint8_t>(leg);
	} else if (p.MapNo != RouteLastMap) {
		walkOnNewMap();
	} else if (RouteInterrupted == 1) {
		if (world_->BattleFieldExists()) return false;
		walkOnNewMap();
	} else if (RouteHeld == 0 && !world_->PlayerInEventArea() && RouteInterrupted == 0
	    && (travel ? p.Standing != 0 : (p.Standing != 0 && p.RouteIndex == p.RouteLength))) {
		p.RouteTravelFlag = 1;
		world_->Send(kRouteKind, kRouteStartSub);
		if (!travel) {
			WalkToRoutePoint(x, y);
			return true;
		}
		// door refers into Legs while x and y are copies, so the door's position survives the
		// rewrite below. With the player at 1000, 1000 and the door at 9000, 3000 the distance is
		// 8000 + 2000 = 10000, above LongLeg, and this leg's end becomes 5000, 2000.
		SceneRouteLeg &door = SceneRoute.Legs[static_cast<std::size_t>(leg)];
		// A long leg ends halfway between player and door; the door stays the next leg.
		if (std::abs(p.MapX - x) + std::abs(p.MapY - y) > LongLeg && SceneRoute.LegCount < SceneRouteList::MaxLegs) {
			// Copies from the end so that no leg is overwritten before it has moved: with 3 legs
			// and leg = 1, entry 3 goes to 4, then 2 to 3. The LegCount test above keeps the
			// highest index within MaxLegs.
			for (int i = SceneRoute.LegCount; i > leg; --i)
				SceneRoute.Legs[static_cast<std::size_t>(i + 1)] = SceneRoute.Legs[static_cast<std::size_t>(i)];
			SceneRoute.Legs[static_cast<std::size_t>(leg + 1)] = door;
			++SceneRoute.LegCount;
			door.SecondMap = door.Map;
			door.DoorX = p.MapX + (x - p.MapX) / 2;
			door.DoorY = p.MapY + (y - p.MapY) / 2;
		}
		WalkToRoutePoint(door.DoorX, door.DoorY);
		TravelLeg = static_cast<std::uint8_t>(leg);
	}
	return true;
}

// found is set even while the player is moving, so a walk under way does not count as having left
// the route. A step with no point on this map, counted from RouteStartPoint, sends 88/13 and ends
// the route.
void TPlayerRoute::WalkStoredStep(TPlayer &p)
{
	const RouteStepRec &step = RouteSteps[RouteStep <= MaxSteps ? RouteStep : 0];
	bool found = false;
	if (step.PointCount >= RouteStartPoint) {
		for (int k = RouteStartPoint; k <= step.PointCount && k <= RouteStepRec::MaxPoints; ++k) {
			const auto at = static_cast<std::size_t>(k);
			if (step.PointMap[at] != p.MapNo) continue;
			// ArriveAndEnd zeroes RouteStep, but step still refers to the entry chosen above, so
			// the loop goes on reading the same points.
			if (p.Standing != 0 && WithinReach(p, step.PointX[at], step.PointY[at])) ArriveAndEnd(p, &step);
			found = true;
			if (p.Standing != 0 && RouteWalking == 0 && !IssueWalk(p, step.PointX[at], step.PointY[at], false, 0))
				return;
		}
	}
	if (!found) {
		world_->Send(kRouteKind, kRouteOffSub);
		RouteActive = 0;
		RouteWalking = 0;
	}
}

void TPlayerRoute::StepTravelLegs(TPlayer &p, bool follow)
{
	if (RouteActive == 0 || !world_->SceneReady()) return;
	if (world_->InBattle()) {
		RouteInterrupted = 1;
		return;
	}
	bool found = false;
	if (SceneRoute.LegCount >= TravelLeg) {
		// The destination is tested once a frame: a second test in the same frame would end
		// the walk twice.
		if (p.MapNo == TravelTargetMap) {
			found = true;
			if (p.Standing != 0) {
				if (WithinReach(p, TravelTargetX, TravelTargetY)) {
					// RouteStep is 0 for a travel begun by StartAutoTravel, so no NPC is
					// addressed; a stored step that travels to its last point passes its record
					// and may start a conversation.
					ArriveAndEnd(p, RouteStep != 0 ? &RouteSteps[RouteStep <= MaxSteps ? RouteStep : 0] : nullptr);
					if (follow) {
						FollowMode = 0;
						p.Standing = 0;
					}
				} else {
					WalkToRoutePoint(TravelTargetX, TravelTargetY);
					RouteLastMap = p.MapNo;
					RouteRetryPending = 1;
					RouteInterrupted = 0;
				}
			}
		}
		// Starting at TravelLeg passes over earlier legs: on a route over maps A, B, A, a player
		// coming from B matches entry 3 and not entry 1.
		for (int i = TravelLeg; i <= SceneRoute.LegCount && i <= SceneRouteList::MaxLegs; ++i) {
			const SceneRouteLeg &leg = SceneRoute.Legs[static_cast<std::size_t>(i)];
			if (leg.Map != p.MapNo) continue;
			found = true;
			if (p.Standing != 0 && RouteWalking == 0 && !IssueWalk(p, leg.DoorX, leg.DoorY, true, i)) return;
		}
	}
	if (found) return;
	world_->Send(kRouteKind, kRouteOffSub);
	RouteActive = 0;
	if (follow) FollowMode = 0;
	RouteWalking = 0;
	p.RouteTravelFlag = 0;
	if (follow) p.Standing = 0;
	Route102();
}

void TPlayerRoute::StepTravel()
{
	TPlayer *p = world_->Player();
	if (p == nullptr || StopOnCityMap(*p)) return;
	StepTravelLegs(*p, false);
}

void TPlayerRoute::StepFollow()
{
	TPlayer *p = world_->Player();
	if (p == nullptr) return;
	const int w = WHumManage != nullptr ? WHumManage->IndexOfId(FollowId) : 0;
	const TWorldPlayer *followed = w != 0 ? WHumManage->At(w) : nullptr;
	if (followed == nullptr || StopOnCityMap(*p)) {
		// StopOnCityMap has already stopped the walk when it returns true; stopping again would
		// send 88/102 twice.
		if (followed == nullptr) StopWalking();
		return;
	}
	const std::uint16_t map = followed->MapNumber;
	if (IsCityMap(map) || IsHouseMap(map) || IsCastleEditMap(map) || (world_->SceneFlags(map) & 0x80) != 0) {
		StopWalking();
		return;
	}
	if (map != p->MapNo) {
		// The point 0, 0 is not walked to while the maps differ, since the legs lead to doors.
		// Once both players are on one map, the branch below supplies a real point.
		StartAutoTravel(map, 0, 0);
	} else {
		const TPlayers *other = nullptr;
		const std::int32_t count = HumManage != nullptr ? HumManage->PlayerCount : 0;
		for (std::int32_t slot = 1; slot <= count && slot <= MaxOtherPlayers && other == nullptr; ++slot) {
			const TPlayers *candidate = Players.At(slot);
			if (candidate != nullptr && static_cast<std::int32_t>(candidate->Id) == FollowId) other = candidate;
		}
		if (other == nullptr) {
			StopWalking();
			return;
		}
		StartAutoTravel(
		    p->MapNo, static_cast<std::uint16_t>(other->WalkTargetX), static_cast<std::uint16_t>(other->WalkTargetY));
	}
	// StartAutoTravel has just cleared RouteWalking through BeginWalk, so the walk is aimed anew
	// in each follow step. If it found no way, RouteActive is 0 and this call returns at once.
	StepTravelLegs(*p, true);
}

// The player stands where it is and the walk starts from the first leg, on no map yet.
void TPlayerRoute::BeginWalk(TPlayer &p)
{
	RouteWalking = 0;
	p.Standing = 1;
	p.WalkTargetX = p.MapX;
	p.WalkTargetY = p.MapY;
	RouteActive = 1;
	RouteHeld = 0;
	RouteInterrupted = 0;
	RouteLastMap = 0;
	TravelLeg = 1;
	// The route's walk takes over from the auto-play walk.
	p.StopAutoWalk();
}

void TPlayerRoute::WalkStoredRoute()
{
	TPlayer *p = world_ != nullptr ? world_->Player() : nullptr;
	if (p == nullptr || RouteStopsOn(p->MapNo) || RouteStepCount == 0 || RouteStep > MaxSteps) return;
	const RouteStepRec &step = RouteSteps[RouteStep];
	if (step.PointCount == 0) return;
	BeginWalk(*p);
	TravelTargetMap = TravelTargetX = TravelTargetY = 0;
	if (step.StepMode == 2) TravelMode = 1;
	if (TravelMode == 0) return;
	SceneRoute = {};
	// A PointCount of 12 is cut to point 10, the last one stored; the zero test above keeps the
	// index at 1 or more.
	const auto last = static_cast<std::size_t>(std::min<int>(step.PointCount, RouteStepRec::MaxPoints));
	TravelTargetMap = step.PointMap[last];
	TravelTargetX = step.PointX[last];
	TravelTargetY = step.PointY[last];
	if (world_->FindSceneRoute(p->MapNo, TravelTargetMap, SceneRoute)) {
		// Without legs the target lies on this map, and TravelMode 0 hands the step to
		// WalkStoredStep.
		if (SceneRoute.LegCount == 0) TravelMode = 0;
		return;
	}
	if (TravelTargetMap == 10081 || TravelTargetMap == 10144 || TravelTargetMap == 10145) {
		world_->Send(kRouteKind, kRouteOffSub);
		ResetWalkState();
		return;
	}
	if (RouteStep != 0 || p->MapNo == TravelTargetMap) world_->Notice(kRouteCantGo, CantGoMs);
	TravelMode = 0;
	RouteActive = 0;
	RouteStep = 0;
	TravelTargetMap = TravelTargetX = TravelTargetY = 0;
}

void TPlayerRoute::StartAutoTravel(std::string_view text)
{
	// Reads the low byte first: 0x61, 0x27 give 0x2761 = 10081. The casts keep a byte above 0x7F
	// from being sign-extended over the high byte. A word the text does not fully hold is 0, so
	// five bytes give map and x, with y = 0.
	const auto word = [text](std::size_t at) {
		return at + 1 < text.size() ? static_cast<std::uint16_t>(
		           static_cast<unsigned char>(text[at]) | static_cast<unsigned char>(text[at + 1]) << 8)
		                            : std::uint16_t { 0 };
	};
	StartAutoTravel(word(1), word(3), word(5));
}

void TPlayerRoute::StartAutoTravel(std::uint16_t map, std::uint16_t x, std::uint16_t y)
{
	TPlayer *p = world_ != nullptr ? world_->Player() : nullptr;
	if (p == nullptr) return;
	if (RouteStopsOn(p->MapNo)) {
		StopWalking();
		return;
	}
	TravelTargetMap = map;
	TravelTargetX = x;
	TravelTargetY = y;
	TravelMode = 1;
	RouteStep = 0;
	BeginWalk(*p);
	// BeginWalk has set TravelLeg to 1 and StepTravelLegs needs LegCount >= TravelLeg, so a count
	// of 0 would cancel a travel within the same map.
	if (!world_->FindSceneRoute(p->MapNo, map, SceneRoute))
		TravelMode = 0;
	else if (SceneRoute.LegCount == 0)
		SceneRoute.LegCount = 1; // one empty leg: the destination test runs
	if (TravelMode != 0) return;
	// BeginWalk has already set RouteActive; left set with TravelMode 0, it would make StepRoute
	// walk the stored step.
	RouteActive = 0;
	RouteStep = 0;
	TravelTargetMap = TravelTargetX = TravelTargetY = 0;
	world_->Notice(kRouteCantGo, CantGoMs);
}

void TPlayerRoute::WalkToRoutePoint(std::int32_t x, std::int32_t y)
{
	if (x == 0 || y == 0) {
		RouteActive = 0;
		return;
	}
	// WalkToPoint does nothing unless this flag is set, so it comes first. The target is kept in
	// map pixels because the view can scroll before ContinueAutoTravel uses it again.
	RouteWalking = 1;
	MapFrameTargetX = x;
	MapFrameTargetY = y;
	WalkToPoint(x - world_->ViewLeft(), y - world_->ViewTop());
}

// Makes the player's own position the walk target and drops any following. TravelMode, RouteStep
// and the travel target keep their values; RouteActive at 0 is what holds StepRoute back.
void TPlayerRoute::StopWalking()
{
	RouteActive = 0;
	RouteWalking = 0;
	if (TPlayer *p = world_ != nullptr ? world_->Player() : nullptr) {
		p->Standing = 1;
		p->WalkTargetX = p->MapX;
		p->WalkTargetY = p->MapY;
		p->RouteTravelFlag = 0;
	}
	FollowId = 0;
	FollowMode = 0;
	if (world_ != nullptr) Route102();
	TravelLeg = 0;
}

// Unlike StopWalking, this clears RouteStep and sets a motion, but leaves the walk target and the
// follow state alone.
void TPlayerRoute::ResetWalkState()
{
	RouteStep = 0;
	RouteActive = 0;
	RouteWalking = 0;
	if (TPlayer *p = world_ != nullptr ? world_->Player() : nullptr) {
		p->Motion = p->FacedMotion(kRouteRestMotionGroup);
		p->RouteTravelFlag = 0;
	}
	if (world_ != nullptr) Route102();
}

void TPlayerRoute::ClearRoute()
{
	std::fill(RouteSteps.begin(), RouteSteps.end(), RouteStepRec {});
	RouteActive = 0;
	RouteStep = 0;
	RouteStepCount = 0;
	TravelTargetMap = TravelTargetX = TravelTargetY = 0;
}

// Duplicate ids resolve to the lowest position. Entry 0 is not searched, which leaves 0 free to
// mean none.
std::uint16_t TPlayerRoute::PositionOfStep(std::uint32_t stepNo) const
{
	for (int s = 1; s <= RouteStepCount && s <= MaxSteps; ++s)
		if (StepAt(s).StepNo == stepNo) return static_cast<std::uint16_t>(s);
	return 0;
}

// A PointCount above MaxPoints gives 0 here, whereas WalkStoredRoute takes the last stored point
// of such a step.
std::uint16_t TPlayerRoute::DestinationMapOf(int position) const
{
	if (position < 1 || position > RouteStepCount || position > MaxSteps) return 0;
	const RouteStepRec &step = StepAt(position);
	if (step.PointCount < 1 || step.PointCount > RouteStepRec::MaxPoints) return 0;
	return step.PointMap[step.PointCount];
}

void TPlayerRoute::TalkToPendingNpc()
{
	// The request is cleared before the tests, so it is spent even when the slot is empty and is
	// not tried again.
	const int n = PendingTalkNpc;
	PendingTalkNpc = 0;
	if (world_ != nullptr && n > 0 && n <= world_->EventNpcCount() && world_->MapNpcFilled(n))
		world_->TalkToNpc(n, false);
}

void TPlayerRoute::TalkToGuideNpc()
{
	const int g = PendingGuideNo;
	PendingGuideNo = 0;
	const TPlayer *p = world_ != nullptr ? world_->Player() : nullptr;
	if (p == nullptr || g < 1 || g > 9) return;
	const GuideRow row = GuideTableRow(g);
	if (p->MapNo == row.Map && row.Npc <= world_->EventNpcCount() && world_->MapNpcFilled(row.Npc))
		world_->TalkToNpc(row.Npc, true);
}

void TPlayerRoute::AskRouteItem(std::uint16_t itemId)
{
	RouteItemId = 0;
	const TPlayer *p = world_ != nullptr ? world_->Player() : nullptr;
	if (p == nullptr) return;
	RouteItemId = 0;
	if (IsCityMap(p->MapNo)) {
		world_->Notice("Unavailable here", 2000);
		return;
	}
	if (IsCastleEditMap(p->MapNo)) {
		world_->Notice("Building Castle!", 2000);
		return;
	}
	if (world_->ItemWord429(itemId) == 0) return;
	RouteItemId = itemId;
	// The question's text grows in steps, each cut to its byte limit.
	std::string text = CutBig5Bytes("Want to become?" + world_->ItemName(itemId), 30);
	// The limits follow the lengths of the parts: the opening words take 15 of the first 30 bytes
	// and leave 15 for the name, the bracket's 2 make 32, and the last word's 7 make 39.
	text = CutBig5Bytes(text + "\xA1\x76", 32); // the closing corner bracket
	text = CutBig5Bytes(text + "leader?", 39);
	world_->Ask(text, [this] { ConfirmRouteItem(); });
	world_->HideStatusWindow();
}

// Tests the map and the team at the answer, because both can change while the question is open.
// RouteItemId is not read here.
void TPlayerRoute::ConfirmRouteItem()
{
	const TPlayer *p = world_ != nullptr ? world_->Player() : nullptr;
	if (p == nullptr || world_->TeleportBlocked() || IsCityMap(p->MapNo)) return;
	if (p->TeamState == 2) {
		world_->Notice("Cant do in team", 1000);
		return;
	}
	world_->Send(kRouteKind, kRouteItemSub);
}

void TPlayerRoute::BuildCoarseGrid(std::int32_t W, std::int32_t H)
{
	if (world_ != nullptr) Planner.BuildCoarseGrid(world_->Cells(), W, H);
}

} // namespace orvel
