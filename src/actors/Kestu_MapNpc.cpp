// Map NPCs (characters subsystem): the per-frame walk by walk mode and event route with
// its pauses and holds, the presence countdown and its fixed rules by NPC number, the
// occupied marks of the NPC's ground cells, the sign over the NPC, the flat NPCs' own pass
// and the one-shot action of 22/9.
#include <algorithm>
#include <cmath>
#include <string>

#include "actors/ActorWorld.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/MovingHost.h"
#include "actors/RouteFinding.h"
#include "actors/SpriteCatalogue.h"
#include "actors/Trole_show.h"
#include "data/DataTables.h"
#include "data/TFNpc.h"
#include "gfx/Kilpa_texmgr.h"
#include "platform/Clock.h"
#include "platform/ElapsedTime.h"
#include "rules/SmallFunctions.h"
#include "world/Kestu_Light.h"

namespace orvel {

// DrawFlatNpcs reads slot numbers from index 1 up to the first 0 or until MaxMapNpcs entries are
// taken; it does not read index 0.
std::array<std::uint8_t, MaxMapNpcs + 2> FlatNpcList {};

namespace {

// Compared for equality only: this exact value means a state without a time limit, and every other
// value is an ordinary length in milliseconds.
constexpr std::uint32_t kNoCountdown = 65535000;

// Codes 1501 to 1600 stand for slots 1 to 100, so test this before using NpcSlotOf; code 1500
// would give slot 0.
bool NpcIsMapNpc(const THuman &h) { return h.MapObjectCode >= 1501 && h.MapObjectCode <= 1600; }

std::int32_t NpcSlotOf(const THuman &h) { return h.MapObjectCode - 1500; }

// Gives 0 without the table or for an id over 65535; the bound keeps the cast from wrapping, as
// 65537 would read the type of NPC 1.
std::uint8_t NpcTypeOf(const THuman &h)
{
	return FNpc != nullptr && h.Id <= 65535 ? FNpc->GetNpcType(static_cast<std::uint16_t>(h.Id)) : 0;
}

// The tag check is what makes the downcast valid; a character made as anything else gives nullptr,
// which NpcWalkMode turns into mode 0.
const TMapNpc *NpcAsMapNpc(const THuman &h)
{
	return h.IsMadeAs(THuman::MadeMapNpc) ? static_cast<const TMapNpc *>(&h) : nullptr;
}

std::uint8_t NpcWalkMode(const THuman &h)
{
	const TMapNpc *npc = NpcAsMapNpc(h);
	return npc != nullptr ? npc->WalkMode : 0;
}

constexpr std::uint32_t kWideNpc = 15166;

// The grid entries of a position: the cell under it and the one above, counted as
// rounded-up cells from the grid origin; NPC 15166 also marks the 3 by 3 block around
// its cell and the cell two rows below it, which a release leaves marked.
void NpcChangeCells(const THuman &h, bool mark)
{
	ActorWorld &world = ActorsWorld();
	// Rounds up on both sides of zero: 1 and 20 give 1, 21 gives 2, -19 gives 0 and -25 gives -1.
	// Plain division would round positive offsets down.
	const auto ceilCell = [](std::int32_t p) { return p > 0 ? (p + 19) / 20 : -(-p / 20); };
	const std::int32_t x = ceilCell(h.MapX - world.GridOriginX());
	const std::int32_t y = ceilCell(h.MapY - world.GridOriginY());
	const auto change = [&](std::int32_t column, std::int32_t row) {
		const std::int32_t entry = world.WalkEntry(column, row);
		if (entry < 0) return;
		// Touches only the bit of value 4, so the cell's other flags survive: 3 becomes 7 and goes
		// back to 3. The bit is no counter: marking twice is harmless, and one release clears it.
		const auto value = static_cast<std::uint8_t>(mark ? (entry | 4) : (entry & ~4));
		world.SetWalkEntry(column, row, value);
	};
	change(x, y - 1);
	change(x, y);
	if (!mark || h.Id != kWideNpc) return;
	for (std::int32_t column = x - 1; column <= x + 1; ++column)
		for (std::int32_t row = y - 1; row <= y + 1; ++row)
			change(column, row);
	change(x, y + 2);
}

// States 2 (no limit) and 4 (until the countdown ends) are absent; 1 (no limit) and 3 (until the
// countdown ends) are present.
bool NpcPresent(const THuman &h) { return h.CountdownState != 2 && h.CountdownState != 4; }

} // namespace

// Checks neither walk mode nor presence, which is left to the callers. NPCs of type 9 or 10 and
// those with a stay flag get no marks.
void THuman::MarkNpcCells()
{
	if (!NpcIsMapNpc(*this) || MovingHosts().NpcStays(NpcSlotOf(*this))) return;
	const std::uint8_t type = NpcTypeOf(*this);
	if (type == 9 || type == 10) return;
	NpcChangeCells(*this, true);
}

// Works from the current MapX and MapY, so it has to run before the position changes, or the old
// cells stay marked.
void THuman::UnmarkNpcCells()
{
	if (!NpcIsMapNpc(*this) || MovingHosts().NpcStays(NpcSlotOf(*this))) return;
	const std::uint8_t type = NpcTypeOf(*this);
	if (type == 9 || type == 10) return;
	NpcChangeCells(*this, false);
}

// Makes the character absent, for Ms milliseconds or without limit, and frees its cells whatever
// its walk mode. StepCountdown ends the timed form.
void THuman::SetCountdown(std::uint32_t Ms)
{
	if (Ms != kNoCountdown) {
		CountdownState = 4;
		CountdownStart = platform::Now();
		CountdownMs = Ms;
	} else {
		CountdownState = 2;
		CountdownStart = 0;
		CountdownMs = 0;
	}
	UnmarkNpcCells();
}

// The counterpart of SetCountdown: present for Ms milliseconds, or without limit for kNoCountdown,
// with the cells marked again.
void THuman::SetCountdownB(std::uint32_t Ms)
{
	if (Ms != kNoCountdown) {
		CountdownState = 3;
		CountdownStart = platform::Now();
		CountdownMs = Ms;
	} else {
		CountdownState = 1;
		CountdownStart = 0;
		CountdownMs = 0;
	}
	MarkNpcCells();
}

// Moves at once: the target is set to the same point, so no walk is left over. Only a present NPC
// of walk mode 1 carries its marks along, released at the old cells before the move and set at the
// new ones after it.
void THuman::SetPositionAndTarget(std::int32_t x, std::int32_t y)
{
	if (NpcWalkMode(*this) == 1 && NpcPresent(*this)) {
		UnmarkNpcCells();
		MapX = x;
		MapY = y;
		MarkNpcCells();
	}
	MapX = x;
	MapY = y;
	WalkTargetX = x;
	WalkTargetY = y;
}

// Also runs on every pass in which ForcedPresence holds, so marking the cells has to stand being
// repeated.
void THuman::EndAbsence()
{
	CountdownState = 1;
	const std::uint8_t mode = NpcWalkMode(*this);
	if (mode == 5 || mode == 6) Motion = MovingHosts().RandomBelow(2) == 0 ? 11 : 13;
	if (mode == 1) MarkNpcCells();
}

void THuman::EndPresence()
{
	CountdownState = 2;
	// Only the stay flags keep the cells here; the NPC-type exception of the release is not
	// applied.
	if (NpcWalkMode(*this) == 1 && NpcIsMapNpc(*this) && !MovingHosts().NpcStays(NpcSlotOf(*this)))
		NpcChangeCells(*this, false);
}

// Asked on each StepCountdown that gets past a running absence. When a rule stops holding, nothing
// here brings the NPC back: state 2 stays until another call changes it, as ForcedPresence does
// for 14229.
bool THuman::ForcedAbsence() const
{
	const std::int32_t map = ActorsWorld().MapNumber();
	switch (Id) {
	case 14157:
		return map == 12000;
	case 13043:
		return map == 12064;
	case 13059:
		return !MovingHosts().OwnGuildHoldsNpc13059();
	case 14229:
		return map == 10072 && MovingHosts().BattleRoyaleState() == 1;
	case 19182:
		return map == 60016 && ((MapX == 3402 && MapY == 7718) || (MapX == 3876 && MapY == 9783));
	default:
		return false;
	}
}

// Cannot hold together with ForcedAbsence, which needs state 1 for the same NPC and map; any other
// state value leaves its presence alone.
bool THuman::ForcedPresence() const
{
	return Id == 14229 && ActorsWorld().MapNumber() == 10072 && MovingHosts().BattleRoyaleState() == 0;
}

// Advances the countdown and draws in one call, so a character that is not stepped is not drawn
// either. A running absence returns before the fixed rules are asked; one that has just run out
// falls through and is drawn in the same pass.
void THuman::StepCountdown()
{
	if (CountdownState == 4) {
		if (!IsTimeElapsedMs(CountdownMs, CountdownStart)) return;
		EndAbsence();
	}
	if (CountdownState == 3 && IsTimeElapsedMs(CountdownMs, CountdownStart)) EndPresence();
	if (ForcedAbsence()) SetCountdown(kNoCountdown);
	if (ForcedPresence()) EndAbsence();
	if (CountdownState == 4 || CountdownState == 2) return;
	const TMapNpc *npc = NpcAsMapNpc(*this);
	if (npc != nullptr && npc->GroundPictureMode != 0 && npc->GroundItem)
		npc->GroundItem->Paint();
	else
		DrawFigure(1, 1, 0, 255);
	DrawNpcSign();
}

void THuman::DrawNpcSign()
{
	if (SignHidden != 0) return;
	const TMapNpc *npc = NpcAsMapNpc(*this);
	const std::uint8_t sign = npc != nullptr ? npc->SceneFlag : 0;
	// Number 0 would give code 1500, which lies outside the map NPC codes. The talk sign takes the
	// place of the NPC's own sign and shows even when that is 0.
	const bool talkNpc = MapObjectCode == 1500 + MovingHosts().TalkNpcNumber();
	if (sign == 0 && !talkNpc) return;
	if (ActorsWorld().InBattle()) return;
	const std::int32_t x = ScreenX - 12;
	// With ScreenY 400 and FigureHeight 100 this gives 280, or 330 while the player's MoveMode is
	// 0; the usual oy of 13 then puts the picture at 293 or 343.
	std::int32_t y = ScreenY - FigureHeight - 20;
	if (Player != nullptr && Player->MoveMode == 0) y = ScreenY - FigureHeight / 2 - 20;
	if (Id == 17713) y -= 80;
	if (Id == 17765 || Id == 20405 || Id == 20421) y += 40;
	if (Id == 20520) y += 20;
	std::int32_t ox = 22;
	std::int32_t oy = 13;
	if (!talkNpc && (sign == 6 || sign == 7)) {
		ox = 0;
		oy = -32;
	}
	const std::string name = talkNpc ? std::string("NpcSign_Talk") : "NpcSign_" + std::to_string(sign);
	if (TJarvo_CachePicDB *cache = GetPicCache())
		cache->DrawPicToBuffer(cache->GetPicIndex(name), x + ox, y + oy, nullptr);
}

// Only lays out a one-point route and leaves the NPC standing; Update sets off towards it once the
// pause is over, in the walk modes that follow points. For mode 1 the cells are freed here and
// marked again by Update when the route is used up.
void TMapNpc::MoveTo(std::int32_t x, std::int32_t y, std::uint8_t speed)
{
	RouteLength = 1;
	RouteIndex = 0;
	RouteAt(1) = { x, y };
	Standing = 1;
	// Speed 0 keeps the present pace. The division is in floating point: 8 gives 0.16 and 12 gives
	// 0.24.
	if (speed != 0) Speed = speed / 8.0 * 0.16;
	if (WalkMode == 1 && NpcPresent(*this) && !MovingHosts().NpcStays(Slot())) NpcChangeCells(*this, false);
}

// Refills points 2 to 30 whatever RouteLength is and leaves point 1, where Update starts the next
// round.
void TMapNpc::ScatterWanderPoints()
{
	MovingHost &host = MovingHosts();
	for (std::size_t i = 2; i <= 30; ++i)
		RouteAt(i) = { WanderOriginX + host.RandomBelow(WanderRangeX), WanderOriginY + host.RandomBelow(WanderRangeY) };
}

// Pauses move with their points, so each stop keeps its own. With length 5, 1 swaps with 5 and 2
// with 4, while 3 stays; entry 0 is not touched.
void TMapNpc::ReverseRoute()
{
	const std::int32_t length = std::clamp(RouteLength, 0, 70);
	const std::int32_t n = length / 2;
	for (std::int32_t i = 1; i <= n; ++i) {
		std::swap(RouteAt(static_cast<std::size_t>(i)), RouteAt(static_cast<std::size_t>(length - i + 1)));
		std::swap(RoutePause.at(static_cast<std::size_t>(i)), RoutePause.at(static_cast<std::size_t>(length - i + 1)));
	}
}

void TMapNpc::Update()
{
	MovingHost &host = MovingHosts();
	// A held NPC stands with its pause restarted, so it leaves only a full pause after its
	// release.
	const auto standHeld = [this] {
		StepX = 0;
		StepY = 0;
		PauseStart = 0;
		LastMoveTick = platform::TickCount();
		Standing = 1;
	};
	// Held is tested before the event route and stops that too; WanderHeld comes after it and
	// stops only the NPC's own walk.
	if (Held != 0) return standHeld();
	if (host.NpcRouteMode() != 0) {
		NpcEventRoute route = host.EventRouteOf(Slot());
		if (route.Entry >= 1 && route.Entry <= 10) {
			// The step is the route point reached last: 0 at the point the result sent it to.
			const std::int32_t step = std::clamp(route.Step, 0, 10);
			// Moves on only when the last target is reached. With three points, steps 0, 1 and 2
			// each send the NPC to the next one, and at step 3 it stays. The new step goes back to
			// the host because route is a local copy.
			if (MapX == WalkTargetX && MapY == WalkTargetY && static_cast<std::int32_t>(route.Points.size()) > step
			    && step < 10) {
				host.SetEventRouteStep(route.Entry, step + 1);
				const RoutePoint &next = route.Points[static_cast<std::size_t>(step)]; // point step + 1
				WalkTargetX = next.X;
				WalkTargetY = next.Y;
				Motion = DirectionBetween(MapX, MapY, WalkTargetX, WalkTargetY);
				Standing = 0;
			}
			THuman::Update();
			return;
		}
	}
	if (WanderHeld != 0) return standHeld();
	if (Standing == 0) {
		THuman::Update();
		return;
	}
	// 0 means no pause is running, so the first standing pass after a leg or a hold stamps the
	// start.
	if (PauseStart == 0) PauseStart = platform::Now();
	// Mode 4 waits as long as the point it stands at says; the other modes share one PauseMs.
	std::int64_t pause
	    = WalkMode == 4 ? RoutePause.at(static_cast<std::size_t>(std::clamp(RouteIndex, 0, 70))) : PauseMs;
	if (NpcParamA > 0 && NpcParamB > 0) pause = 0;
	if (IsTimeElapsedMs(pause, PauseStart)) {
		RouteLength = std::clamp(RouteLength, 0, 70);
		bool setOff = false;
		// While points remain, the listed modes take the next one. At the end mode 1 stays and
		// marks its cells, 3 scatters new points, 4 turns the route round (sub-mode 2) or starts
		// it over (3), and 5 and 6 stay.
		if (RouteIndex < RouteLength) {
			if (WalkMode == 1 || WalkMode == 3 || WalkMode == 5 || WalkMode == 6
			    || (WalkMode == 4 && (WalkSubMode == 2 || WalkSubMode == 3))) {
				++RouteIndex;
				setOff = true;
			}
		} else if (WalkMode == 1) {
			if (NpcPresent(*this)) MarkNpcCells();
		} else if (WalkMode == 3) {
			ScatterWanderPoints();
			RouteIndex = 1;
			setOff = true;
		} else if (WalkMode == 4 && WalkSubMode == 2) {
			ReverseRoute();
			RouteIndex = 0;
			setOff = true;
		} else if (WalkMode == 4 && WalkSubMode == 3) {
			RouteIndex = 0;
			setOff = true;
		}
		if (setOff) {
			const RoutePoint &target = RouteAt(static_cast<std::size_t>(std::clamp(RouteIndex, 0, 70)));
			WalkTargetX = target.X;
			WalkTargetY = target.Y;
			Motion = DirectionBetween(MapX, MapY, WalkTargetX, WalkTargetY);
			Standing = 0;
			// Cleared on setting off so that the next stop gets a full pause of its own.
			PauseStart = 0;
			LastMoveTick = platform::TickCount();
		}
	}
	THuman::Update();
}

void THumManage::StartMapMark(std::int32_t X, std::int32_t Y)
{
	MapMarkOn = 1;
	MapMarkTick = platform::TickCount();
	MapMarkX = X;
	MapMarkY = Y;
	// The light is created at the first mark and restarted for later ones. It takes view
	// coordinates: map X 1500 with the view's left edge at 1000 starts it at 500.
	if (!MapMarkLight) MapMarkLight = std::make_unique<TLight>();
	const ActorWorld &world = ActorsWorld();
	MapMarkLight->StartNumbered(
	    10016, 30, 1, 15, 15, 2, X - world.ViewLeft(), Y - world.ViewTop(), 30, false, 25, 0, 0, 0.36);
}

void THumManage::DrawFlatNpcs()
{
	// Sorting works on a copy, which leaves FlatNpcList in its own order. Smaller map Y is drawn
	// first, so NPCs lower on the map cover those above them.
	std::array<std::uint8_t, MaxMapNpcs> order {};
	std::size_t count = 0;
	while (count < MaxMapNpcs && FlatNpcList[count + 1] != 0) {
		order[count] = FlatNpcList[count + 1];
		++count;
	}
	if (count == 0) return;
	auto yOf = [](std::uint8_t slot) {
		const TMapNpc *npc = MapNpc.At(slot);
		return npc != nullptr ? npc->MapY : 0;
	};
	// A stable sort: equal map Y keeps the list's order.
	std::stable_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(count),
	    [&](std::uint8_t a, std::uint8_t b) { return yOf(a) < yOf(b); });
	const ActorWorld &world = ActorsWorld();
	const bool tilted = world.IsSkyMap(true, false) && Player != nullptr && RouteRobotOrFlying(*Player);
	std::int32_t lift = 0;
	for (std::size_t i = 0; i < count; ++i) {
		TMapNpc *npc = MapNpc.At(order[i]);
		if (npc == nullptr) continue;
		if (!tilted) {
			npc->StepCountdown();
			npc->DrawEmote(nullptr);
			continue;
		}
		const std::uint8_t tall
		    = FNpc != nullptr && npc->Id <= 65535 ? FNpc->GetNpcRecord(static_cast<std::uint16_t>(npc->Id)).Byte93 : 0;
		if (tall == 0) {
			lift = 0;
		} else if (tall == 1) {
			npc->SizeMode = 2;
			lift = -36;
		}
		// The projected position is lent to the NPC only while StepCountdown draws its figure and
		// sign; the restore below keeps the next projection from starting at an already projected
		// point.
		const std::int32_t savedX = npc->ScreenX;
		const std::int32_t savedY = npc->ScreenY;
		RulePoint projected;
		PerspectivePoint({ savedX, savedY }, projected);
		npc->ScreenX = projected.X;
		npc->ScreenY = projected.Y;
		const std::int32_t s = savedY;
		if (s >= -300 && s <= 1000) {
			const double half = world.ScreenHeight() / 2.0;
			// Scale grows down the screen, from the Y before projection. At screen height 600, Y 0
			// gives 299 and scale 36, and Y 300 gives 599 and scale 71. The clamp comes before the
			// cast because a value outside the byte's range must not be converted.
			const double a1 = std::nearbyint(s / half * 300 + 299);
			npc->DrawScaleX = static_cast<std::uint8_t>(std::clamp(std::nearbyint(a1 / 29 * 100 / 29), 0.0, 255.0));
			npc->ScreenY += lift;
			// ScreenY already includes lift, so the test amounts to a projected Y above 120 for
			// lifted and unlifted NPCs alike. An NPC that fails it gets no countdown step in this
			// pass.
			if (npc->ScreenY > lift + 120) npc->StepCountdown();
		}
		npc->ScreenX = savedX;
		npc->ScreenY = savedY;
	}
}

void THumManage::RevNpcAction(std::int32_t Slot, std::uint8_t Action, std::uint8_t Facing)
{
	if (Slot < 1 || Slot > MaxMapNpcs) return;
	TMapNpc *npc = MapNpc.At(Slot);
	if (npc == nullptr) return;
	const Trole_show *base = FindSpriteSet("001");
	// An action without frames for this look in set "001" is not started, and the pending action
	// of the slot is then kept; it is dropped only after StartAction.
	if (base == nullptr || base->StepFrameCount(npc->LookNo + 1000, Action, 0, 0) == 0) return;
	npc->StartAction(Action, Facing);
	MovingHosts().DropPendingNpcAction(Slot);
}

} // namespace orvel
