// The strategic map's attack planning, the player's three armies with their marches, and the
// attacker figures of other villages and of the NPC bases.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "actors/Kestu_Human.h"
#include "features/village/WorldVillageHost.h"
#include "features/village/Yorva_StrategicMap.h"
#include "features/village/Yorva_Village.h"
#include "features/village/Yorva_WorldVillage.h"
#include "rules/NumberDrawing.h"
#include "ui/UiServices.h"

namespace orvel {

namespace {

int Sign(std::int32_t V) { return V > 0 ? 1 : (V < 0 ? -1 : 0); }

void Say(std::string_view Text, std::int32_t Ms)
{
	if (WorldVillageHost *h = TVillageStrategicMap::Host()) h->Notice(Text, Ms);
}

// Without a host the clock stands at 0. Steps are then never due, because the time passed since a
// step also taken at 0 is 0.
std::uint32_t Now()
{
	WorldVillageHost *h = TVillageStrategicMap::Host();
	return h != nullptr ? h->TickMs() : 0;
}

// One step of 5/6 map pixel towards (Tx, Ty); true when within one step (then on it).
bool StepTowards(double &X, double &Y, std::int32_t Tx, std::int32_t Ty)
{
	// The end test looks at each axis by itself, not at the distance. With 0.5 and 0.8 pixels left
	// both are within 5/6, so the step lands on the target although the distance is about 0.94.
	const double dx = Tx - X, dy = Ty - Y;
	// Within a step, allowing for the sum of the steps taken so far.
	constexpr double within = kMarchStep + 1e-9;
	// The small allowance keeps the number of calls equal to MarchSecondsOf on a straight route.
	// For 280 pixels the 336th call finds one step left; a rounding error just above 5/6 would
	// otherwise cost one more second.
	if (std::abs(dx) <= within && std::abs(dy) <= within) {
		// Landing exactly on the target removes the fraction left over, so the final figure
		// position is the route's end and not a point near it.
		X = Tx;
		Y = Ty;
		return true;
	}
	// k is the steepness of the line. The 0.001 keeps a vertical march from dividing by zero: with
	// dx = 0 and dy = 100, k is 100000, so ux is almost 0 and uy almost 5/6.
	const double k = std::abs(dy / (dx + 0.001));
	// The two parts always make up a step 5/6 long, since ux * ux + uy * uy = ux * ux * (1 + k *
	// k). Both are positive here; the signs of dx and dy give the direction below.
	const double ux = kMarchStep / std::sqrt(k * k + 1), uy = k * ux;
	X += dx >= 0 ? ux : -ux;
	Y += dy >= 0 ? uy : -uy;
	return false;
}

} // namespace

// Moves both ends off the cell centres towards each other, 20 pixels across and 16 down, so that
// figures start and stop beside the markers. From corner (80, 64) to (400, 64) sx is -1 and sy is
// 0, which gives the start (140, 96) and the end (420, 96).
MarchRoute EdgeRoute(std::int32_t Ox, std::int32_t Oy, std::int32_t Tx, std::int32_t Ty)
{
	// Equal corners give a route of zeros, whose ends coincide. SetRoute relies on that to refuse
	// such a march.
	if (Ox == Tx && Oy == Ty) return {};
	// An axis on which both corners agree gets sign 0 and stays at the centre line, so a level
	// march does not slope.
	const int sx = Sign(Ox - Tx), sy = Sign(Oy - Ty);
	return { Ox + kCellCenterX - 20 * sx, Oy + kCellCenterY - 16 * sy, Tx + kCellCenterX + 20 * sx,
		Ty + kCellCenterY + 16 * sy };
}

// The length divided by the step, rounded to the nearest whole second: 280 pixels take 336
// seconds. As StepTowards moves once a second, this is also the number of steps, though a slanting
// march may arrive a little sooner through the test on each axis.
std::int32_t MarchSecondsOf(double Dx, double Dy)
{
	return static_cast<std::int32_t>(std::nearbyint(std::sqrt(Dx * Dx + Dy * Dy) / kMarchStep));
}

// ---- Attacker figures.

namespace {

// The figure walks the two-point route in cells of 20 pixels, its action ended, in the
// walking motion turned from its start towards its end.
void ArmyWalkTwoPoints(THuman &f, std::int32_t Sx, std::int32_t Sy, std::int32_t Ex, std::int32_t Ey)
{
	f.MoveMode = 2;
	f.MapX = Sx;
	f.MapY = Sy;
	f.WalkTargetX = Ex;
	f.WalkTargetY = Ey;
	// A route of two points with the index on the first. Only the figure's own walking data is
	// filled here; the place on the map is moved from outside, by Tick or UpdateArmies.
	f.RouteLength = 2;
	f.RouteIndex = 1;
	// The integer division snaps to the 20 pixel cell and the added amounts pick a point inside
	// it. The start (140, 96) becomes (142, 81); an end at (420, 96) becomes (422, 95).
	f.RouteAt(1) = { Sx / 20 * 20 + 2, Sy / 20 * 20 + 1 };
	f.RouteAt(2) = { Ex / 20 * 20 + 2, Ey / 20 * 20 + 15 };
	f.Standing = 0;
	// The old action is ended before the new code and motion are written, so that nothing
	// EndAction does to them can undo the walk.
	f.EndAction();
	f.ActionCode = 8;
	// The walking group is 8 to 15, one value for each direction; direction 3 gives 11.
	// ArmyStrikePose depends on this, because it reaches the attack group by adding 8 and returns
	// by taking 8 away.
	f.Motion = static_cast<std::uint8_t>(8 + f.DirectionBetween(Sx, Sy, Ex, Ey) % 8);
}

// The strike after arrival: up into the attack group for 28 frames, then back; true on the
// frames the strike is heard (0 and 10).
bool ArmyStrikePose(std::uint8_t &Motion, std::int32_t Frames)
{
	// The tests against 16 let this run on every frame without adding twice: motion 11 becomes 19
	// on frame 0, stays 19 up to frame 27 and is 11 again from frame 28. The direction is kept
	// throughout.
	if (Frames < 28) {
		if (Motion < 16) Motion = static_cast<std::uint8_t>(Motion + 8);
	} else if (Motion >= 16) {
		Motion = static_cast<std::uint8_t>(Motion - 8);
	}
	return Frames == 0 || Frames == 10;
}

} // namespace

TVillageAttacker::TVillageAttacker() = default;
TVillageAttacker::~TVillageAttacker() = default;
TVillageAttacker::TVillageAttacker(TVillageAttacker &&) noexcept = default;
TVillageAttacker &TVillageAttacker::operator=(TVillageAttacker &&) noexcept = default;

// The corners are map pixels of the cells, not centres. A march already under way is replaced:
// position, counters and arrival state all start again, while Origin, ToBase and Kind are left to
// the callers.
void TVillageAttacker::SetRoute(std::int32_t Sx, std::int32_t Sy, std::int32_t Tx, std::int32_t Ty,
    std::int32_t TargetIndex, std::uint8_t RouteByte, bool FromCentre, std::uint32_t Time)
{
	// The picture is chosen only here, when the figure is made. A later change of FigureKind does
	// not alter a figure that already exists.
	if (Figure == nullptr) {
		Figure = std::make_unique<THuman>(-1);
		Figure->Id = FigureKind == 1 ? FigurePicture : OtherFigurePicture;
	}
	MarchRoute r = EdgeRoute(Sx, Sy, Tx, Ty);
	// The callers took half a cell off the reported position, so adding it back gives that very
	// point as the start. The test on the corners matters: for equal ones EdgeRoute returned
	// zeros, and a start set here would send the figure marching to the map's corner (0, 0).
	if (FromCentre && (Sx != Tx || Sy != Ty)) {
		r.StartX = Sx + kCellCenterX;
		r.StartY = Sy + kCellCenterY;
	}
	if (r.StartX == r.EndX && r.StartY == r.EndY) return;
	Target = TargetIndex;
	StartX = r.StartX;
	StartY = r.StartY;
	EndX = r.EndX;
	EndY = r.EndY;
	PosX = StartX;
	PosY = StartY;
	// Counted from the real start of this route, so a march picked up half way shows only the
	// seconds for the distance still ahead.
	TotalSteps = MarchSecondsOf(EndX - PosX, EndY - PosY);
	StepsDone = 0;
	LastStep = Time;
	Figure->Motion = 12;
	ArmyWalkTwoPoints(*Figure, StartX, StartY, EndX, EndY);
	Arrived = false;
	ArrivalFrames = 0;
	Ended = false;
	Idle = 0;
	Threat = RouteByte;
	// Listed prevents a second entry when a marching attacker gets a new route; two entries would
	// count its arrival frames twice in each frame. The list holds plain pointers, so the attacker
	// must stay at its address while it is listed.
	if (Marching != nullptr && !Listed) {
		Marching->push_back(this);
		Listed = true;
	}
}

// Ends the march but leaves the attacker on the marching list, since TickAttackers calls this
// while walking that list and drops idle entries afterwards. The figure is kept for the next
// route, and Origin keeps its value.
void TVillageAttacker::Stop()
{
	StartX = StartY = EndX = EndY = 0;
	Target = 0;
	PosX = PosY = 0;
	Idle = 1;
	// Arrived and Ended are set together with Idle, so the march step and the drawing both pass
	// over the attacker until SetRoute clears all three.
	Arrived = true;
	if (Figure != nullptr) {
		Figure->Standing = 1;
		Figure->MapX = Figure->MapY = Figure->WalkTargetX = Figure->WalkTargetY = 0;
	}
	Ended = true;
	TotalSteps = StepsDone = ArrivalFrames = 0;
	Threat = ToBase = Kind = FigureKind = 0;
}

// Takes at most one step a call. After a pause of five seconds the figure still moves one step,
// not five, and the remaining time follows the steps taken rather than the clock.
void TVillageAttacker::Tick(std::uint32_t Time)
{
	if (Idle != 0 || Arrived || Figure == nullptr) return;
	// The unsigned difference stays right when the millisecond counter wraps round to 0. Exactly
	// 1000 is not yet enough.
	if (Time - LastStep <= 1000) return;
	LastStep = Time;
	++StepsDone;
	Arrived = StepTowards(PosX, PosY, EndX, EndY);
	// The exact position stays in PosX and PosY and the figure gets only the rounded pixel.
	// Stepping from the rounded value would turn 5/6 into a whole pixel on a level march and make
	// it too fast.
	Figure->MapX = static_cast<std::int32_t>(std::nearbyint(PosX));
	Figure->MapY = static_cast<std::int32_t>(std::nearbyint(PosY));
	if (Arrived) Figure->Standing = 1;
}

bool TVillageAttacker::StepAttackPose() { return Figure != nullptr && ArmyStrikePose(Figure->Motion, ArrivalFrames); }

// Must run after the march step and before the figure is drawn or tested against the pointer, as
// both use the place stored here.
void TVillageAttacker::UpdateScreenPos(
    std::int32_t WindowX, std::int32_t WindowY, std::int32_t ViewLeftPx, std::int32_t ViewTopPx)
{
	if (Idle != 0 || Figure == nullptr) {
		// An idle attacker is put at (0, 0), so no old screen place is left behind in it or its
		// figure.
		FigureX = FigureY = 0;
		if (Figure != nullptr) Figure->ScreenX = Figure->ScreenY = 0;
		return;
	}
	// Map position minus the view's corner, plus the window and the map area's place in it. With
	// the window at (0, 0), the view at (64, 48) and the figure at (140, 96) the result is (103,
	// 101).
	FigureX = WindowX + TVillageStrategicMap::MapViewX + Figure->MapX - ViewLeftPx;
	FigureY = WindowY + TVillageStrategicMap::MapViewY + Figure->MapY - ViewTopPx;
	Figure->ScreenX = FigureX;
	Figure->ScreenY = FigureY;
}

bool TVillageAttacker::PointerOverFigure(std::int32_t PointerX, std::int32_t PointerY) const
{
	// The area reaches 19 pixels to each side of the figure's point and 31 above and below it. The
	// test on Idle keeps resting attackers, parked at (0, 0), from answering a pointer near the
	// screen's corner.
	return Figure != nullptr && Idle == 0 && std::abs(PointerX - FigureX) < 20 && std::abs(PointerY - FigureY) < 32;
}

void TVillageAttacker::DrawArrived() const
{
	// The counterpart of the test in DrawArmies, which draws only figures that have not arrived.
	// Together they draw a figure in one of the two passes and never in both.
	if (Figure == nullptr || Idle != 0 || Ended || !Arrived) return;
	Figure->DrawBody(1, 1, 255, 255, 0);
}

std::string TVillageAttacker::RemainingText() const { return SecondsText(Remaining()); }

// An arrived attacker strikes twice, heard only while the map is open.
void TVillageStrategicMap::AttackerArrivalSound(bool Strike) const
{
	if (Visible && Strike && Host() != nullptr) Host()->PlaySound("sound\\SEB0036.WAV");
}

void TVillageStrategicMap::TickAttackers()
{
	// On most maps at rest this is the whole cost of a frame; the clock is not even read.
	if (marching_.empty()) return;
	const std::uint32_t now = Now();
	const auto step = [this, now](TVillageAttacker &a) {
		if (a.Idle != 0) return;
		a.Tick(now);
		// Tick may have set Arrived just above, so the strike starts in the same frame in which
		// the figure reaches its target.
		if (!a.Arrived || a.Ended) return;
		// The march ends once the battle at the target has begun, or long after arrival.
		const bool inBattle = a.ToBase != 0 ? (a.Target >= 1 && a.Target <= kNpcBases
		                                          && NpcBaseMarkers[static_cast<std::size_t>(a.Target)].Marked != 0)
		                                    : (TWorldVillageManage::IsValidVillage(a.Target)
		                                          && VillageMarkers[static_cast<std::size_t>(a.Target)].Marked != 0);
		// ArrivalFrames counts calls, not seconds. Frames 0 to 400 are posed, and the next one
		// stops the attacker if no battle mark has done so earlier.
		if (inBattle || a.ArrivalFrames > 400) return a.Stop();
		// The pose has to be read before the counter goes up, as the first sound belongs to frame
		// 0.
		AttackerArrivalSound(a.StepAttackPose());
		++a.ArrivalFrames;
	};
	// All are stepped before any is removed, because taking entries out during the walk would
	// upset the loop.
	for (TVillageAttacker *a : marching_)
		step(*a);
	std::erase_if(marching_, [](TVillageAttacker *a) {
		if (a->Idle == 0) return false;
		// Clearing Listed lets SetRoute enter the attacker again. One that was stopped and routed
		// anew before this point is not idle, so it simply keeps its entry.
		a->Listed = false;
		return true;
	});
}

void TVillageStrategicMap::ListIncomingToChat()
{
	// Goes through all slots and not the marching list, so the lines come in the order of the
	// origin villages. Only routes marked as a threat count; a defender sent with kind 26 gets no
	// such mark from ShowAttacker and is left out.
	TWorldVillageManage *w = Villages();
	if (w == nullptr || Host() == nullptr) return;
	for (const TVillageAttacker &a : villageAttackers_)
		if (a.Idle == 0 && a.Threat == 1 && TWorldVillageManage::IsValidVillage(a.Origin))
			Host()->ChatLine("Will be attacked by:" + w->OwnerNames[static_cast<std::size_t>(a.Origin)] + " cities remain:"
			    + a.RemainingText());
}

void TVillageStrategicMap::ListBaseAttacksToChat()
{
	TWorldVillageManage *w = Villages();
	if (w == nullptr || Host() == nullptr) return;
	for (const TVillageAttacker &a : baseAttackers_) {
		if (a.Idle != 0 || a.Threat != 1) continue;
		const int base = std::clamp(a.Origin, 0, kNpcBases);
		const std::string name = Host()->NpcName(BaseNpcId(w->NpcBases[static_cast<std::size_t>(base)].NpcSlot()));
		// Both cuts are applied before the time is added, so a long name can never shorten the
		// remaining time.
		Host()->ChatLine(CutCityText(CutCityText("Will be attacked: " + name, 28) + " base. Remains:", 43)
		    + a.RemainingText());
	}
}

void TVillageStrategicMap::ResetVillageAttackers(int Village)
{
	// The range is tested here because Attacker works out its index without any check; village 5
	// with slot 2 is entry 13, and village 0 would fall before the start.
	if (!TWorldVillageManage::IsValidVillage(Village)) return;
	for (int s = 1; s <= 3; ++s)
		Attacker(Village, s).Stop();
}

void TVillageStrategicMap::ResetBaseAttackers(int Base)
{
	if (Base < 1 || Base > kNpcBases) return;
	for (int s = 1; s <= 3; ++s)
		BaseAttacker(Base, s).Stop();
}

// Returns the smallest time above zero, or 0 when there is none. Times of 120, 0 and 45 give 45: a
// march with nothing left has arrived and must not hide the next one.
std::int32_t TVillageStrategicMap::AttackSecondsLeft(int Index, bool IsBase) const
{
	std::int32_t best = 0;
	const auto consider = [&best](std::int32_t left) {
		if (left > 0 && (best == 0 || left < best)) best = left;
	};
	// A village and a base can have the same number, so the kind of target is compared together
	// with the index.
	for (const TVillageAttacker &a : villageAttackers_)
		if (a.Idle == 0 && a.Target == Index && (a.ToBase != 0) == IsBase) consider(a.Remaining());
	for (int k = 1; k <= 3; ++k) {
		const ArmySlot &s = Armies[static_cast<std::size_t>(k)];
		if (s.Active != 0 && s.Target == Index && (s.ToBase != 0) == IsBase) consider(s.Seconds - s.Elapsed);
	}
	return best;
}

void TVillageStrategicMap::ShowAttacker(int From, int Target, bool ToBase, int Kind, int Slot)
{
	TWorldVillageManage *w = Villages();
	if (From == 0 || Target == 0 || w == nullptr || !TWorldVillageManage::IsValidVillage(From) || Slot < 1 || Slot > 3)
		return;
	TVillageAttacker &a = Attacker(From, Slot);
	// A threat is a march on a village of the player's own, except with kind 26. Routes towards a
	// base are never threats.
	const bool threat = !ToBase && Host() != nullptr && TWorldVillageManage::IsValidVillage(Target)
	    && w->Villages[static_cast<std::size_t>(Target)].OwnerId == Host()->PlayerId() && Kind != 26;
	// A repeated report of a threat already on its way is ignored; a new route would put the
	// figure back at its origin and start the time again.
	if (threat && a.Threat == 1 && a.Idle == 0) return;
	const TMapVillage &from = VillageMarkers[static_cast<std::size_t>(From)];
	// The upper limit keeps a target number that is too large inside the marker array.
	const TMapVillage &to = ToBase ? NpcBaseMarkers[static_cast<std::size_t>(std::min(Target, kNpcBases))]
	                               : VillageMarkers[static_cast<std::size_t>(std::min(Target, kMaxVillages))];
	a.ToBase = ToBase ? 1 : 0;
	a.Origin = From;
	a.SetRoute(from.PixelX, from.PixelY, to.PixelX, to.PixelY, Target, threat ? 1 : 0, false, Now());
	// Written after SetRoute, which does not touch it. DrawArmies reads it to choose between the
	// defence and the attack captions.
	a.Kind = static_cast<std::uint8_t>(Kind);
}

void TVillageStrategicMap::ShowBaseAttacker(int Base, int Village)
{
	TWorldVillageManage *w = Villages();
	if (Base == 0 || Village == 0 || w == nullptr || Base > kNpcBases || !TWorldVillageManage::IsValidVillage(Village))
		return;
	// Without a slot in the call, slot 1 of the base is used, so a new report replaces that slot's
	// march.
	TVillageAttacker &a = BaseAttacker(Base, 1);
	const rNpcBaseRec &rec = w->NpcBases[static_cast<std::size_t>(Base)];
	const TMapVillage &to = VillageMarkers[static_cast<std::size_t>(Village)];
	a.Origin = Base;
	// The start comes from the base's record and not from its marker. Cells count from 1 and
	// measure 80 by 64 pixels, so cell (3, 3) has its corner at (160, 128).
	a.SetRoute((rec.X() - 1) * 80, (rec.Y() - 1) * 64, to.PixelX, to.PixelY, Village, 1, false, Now());
	a.Threat = 1;
}

// Shows a march already under way from its reported position, in three cases tested in this order:
// the target is the player's village, which is a threat; the origin is the player's, which fills
// one of the own army slots instead; or it concerns others only.
void TVillageStrategicMap::ShowAttackerAt(
    int From, int Target, bool ToBase, int Force, int Slot, std::int32_t X, std::int32_t Y)
{
	TWorldVillageManage *w = Villages();
	if (From == 0 || Target == 0 || w == nullptr || !TWorldVillageManage::IsValidVillage(From) || Slot < 1 || Slot > 3)
		return;
	TVillageAttacker &a = Attacker(From, Slot);
	a.ToBase = ToBase ? 1 : 0;
	const std::int32_t me = Host() != nullptr ? Host()->PlayerId() : 0;
	const TMapVillage &to = ToBase ? NpcBaseMarkers[static_cast<std::size_t>(std::min(Target, kNpcBases))]
	                               : VillageMarkers[static_cast<std::size_t>(std::min(Target, kMaxVillages))];
	if (!ToBase && TWorldVillageManage::IsValidVillage(Target) && w->Villages[static_cast<std::size_t>(Target)].OwnerId == me) {
		Say("Attack incoming", 2000);
		a.Origin = From;
		// Half a cell is taken off because SetRoute adds it again for a centre position: X = 500
		// is passed as 460 and the march starts at 500.
		a.SetRoute(X - kCellCenterX, Y - kCellCenterY, to.PixelX, to.PixelY, Target, 1, true, Now());
		return;
	}
	if (w->Villages[static_cast<std::size_t>(From)].OwnerId == me) {
		ResumeArmy(Slot, From, Force, X, Y, Target, ToBase);
		return;
	}
	a.Origin = From;
	a.SetRoute(X - kCellCenterX, Y - kCellCenterY, to.PixelX, to.PixelY, Target, 0, true, Now());
}

void TVillageStrategicMap::ShowBaseAttackerAt(int Base, int Village, int Slot, std::int32_t X, std::int32_t Y)
{
	if (Base == 0 || Village == 0 || Base > kNpcBases || !TWorldVillageManage::IsValidVillage(Village) || Slot < 1 || Slot > 3)
		return;
	TVillageAttacker &a = BaseAttacker(Base, Slot);
	const TMapVillage &to = VillageMarkers[static_cast<std::size_t>(Village)];
	a.Origin = Base;
	a.SetRoute(X - 40, Y - 32, to.PixelX, to.PixelY, Village, 1, true, Now());
	a.Threat = 1;
}

// ---- The player's armies.

int TVillageStrategicMap::FreeArmySlot() const
{
	// Slots count from 1 and entry 0 of the array is not used, so 0 is free to mean that all three
	// are taken.
	for (int k = 1; k <= 3; ++k)
		if (Armies[static_cast<std::size_t>(k)].Active == 0) return k;
	return 0;
}

bool TVillageStrategicMap::HasPersonalArmy() const
{
	// Modes 9 and 26 are the ones in which the player goes along. ClearArmy sets Mode to 0, so a
	// cancelled or finished army no longer blocks another.
	for (int k = 1; k <= 3; ++k)
		if (Armies[static_cast<std::size_t>(k)].Mode == 9 || Armies[static_cast<std::size_t>(k)].Mode == 26) return true;
	return false;
}

// Frees the slot but keeps the figure, which is used again by the next army. The position and
// walking fields may stay stale, because an inactive slot is skipped when armies are moved, placed
// or drawn.
void TVillageStrategicMap::ClearArmy(int Slot)
{
	if (Slot < 1 || Slot > 3) return;
	ArmySlot &a = Armies[static_cast<std::size_t>(Slot)];
	a.Stopped = 1;
	a.Active = a.Mode = a.EntryMark = a.Forces = a.ToBase = 0;
	a.Timers = 0;
	a.Target = 0;
}

void TVillageStrategicMap::StartArmy(int Origin, int Target, int Force, int Kind, int Slot, bool ToBase)
{
	if (Origin == 0 || Target == 0 || Slot < 1 || Slot > 3) return;
	ArmySlot &a = Armies[static_cast<std::size_t>(Slot)];
	OwnVillage = static_cast<std::uint16_t>(Origin);
	a.Target = static_cast<std::uint16_t>(Target);
	// Active must be set before BeginMarch, which does nothing for an inactive slot.
	a.Active = 1;
	a.Mode = static_cast<std::uint8_t>(Kind);
	a.ToBase = ToBase ? 1 : 0;
	// The player counts as one more in Forces when going along. On a village that is kind 9 or 26,
	// on a base kind 9 only: Force 1 with kind 9 is stored as 2.
	const bool inPerson = ToBase ? Kind == 9 : (Kind == 9 || Kind == 26);
	a.Forces = static_cast<std::uint8_t>(Force + (inPerson ? 1 : 0));
	if (ToBase) a.Figure->Motion = 12;
	BeginMarch(Slot, false);
}

void TVillageStrategicMap::ResumeArmy(int Slot, int Origin, int Force, std::int32_t X, std::int32_t Y, int Target, bool ToBase)
{
	if (Slot < 1 || Slot > 3 || Target == 0) return;
	ArmySlot &a = Armies[static_cast<std::size_t>(Slot)];
	OwnVillage = static_cast<std::uint16_t>(Origin);
	a.Target = static_cast<std::uint16_t>(Target);
	a.Active = 1;
	a.ToBase = ToBase ? 1 : 0;
	// The reported position is a point on the map, not a cell corner, and goes in unchanged. It
	// must be stored before BeginMarch, which uses it as the start when told so.
	a.FigX = X;
	a.FigY = Y;
	a.Forces = static_cast<std::uint8_t>(Force);
	BeginMarch(Slot, true);
}

void TVillageStrategicMap::BeginMarch(int Slot, bool FromReportedPosition)
{
	ArmySlot &a = Armies[static_cast<std::size_t>(Slot)];
	if (a.Active == 0) return;
	// A village never marches on itself, and an unknown origin has no marker; in both cases the
	// start and end already held in the slot are used as they are.
	if (!(a.ToBase == 0 && a.Target == OwnVillage) && TWorldVillageManage::IsValidVillage(OwnVillage)) {
		const TMapVillage &o = VillageMarkers[OwnVillage];
		const TMapVillage &t = a.ToBase != 0 ? NpcBaseMarkers[std::min<std::size_t>(a.Target, kNpcBases)]
		                                     : VillageMarkers[std::min<std::size_t>(a.Target, kMaxVillages)];
		const MarchRoute r = EdgeRoute(o.PixelX, o.PixelY, t.PixelX, t.PixelY);
		// Only an army that leaves now starts at the edge of its village. A reported one keeps its
		// place, while its end is still worked out by the edge rule.
		if (!FromReportedPosition) {
			a.FigX = r.StartX;
			a.FigY = r.StartY;
		}
		a.WalkX = r.EndX;
		a.WalkY = r.EndY;
	}
	a.PosX = a.FigX;
	a.PosY = a.FigY;
	a.Stopped = 0;
	a.Arrived = 0;
	a.Timers = 0;
	// Measured from the actual start, so a resumed army with 100 pixels left shows 120 seconds and
	// Elapsed can begin at 0.
	a.Seconds = MarchSecondsOf(a.WalkX - a.PosX, a.WalkY - a.PosY);
	a.Elapsed = 0;
	// The three armies share this one clock. Starting an army also restarts the current second of
	// the others, which delays their next step by up to a second.
	ArmyStepTime = Now();
	ArmyWalkTwoPoints(*a.Figure, a.FigX, a.FigY, a.WalkX, a.WalkY);
}

// Works in two parts. Stopped armies are posed on every call, as their strike counts frames;
// marching ones move together at most once a second. An army that arrives in the second part
// therefore begins its strike on the next call.
void TVillageStrategicMap::UpdateArmies()
{
	for (int k = 1; k <= 3; ++k) {
		ArmySlot &a = Armies[static_cast<std::size_t>(k)];
		if (a.Active == 0 || a.Stopped == 0) continue;
		a.Arrived = 1;
		const bool marked = a.ToBase != 0 ? NpcBaseMarkers[std::min<std::size_t>(a.Target, kNpcBases)].Marked != 0
		                                  : VillageMarkers[std::min<std::size_t>(a.Target, kMaxVillages)].Marked != 0;
		// The slot is freed once the target is marked or after frames 0 to 400 have been shown. A
		// non-zero EntryMark holds the army in place past both.
		if (a.EntryMark == 0 && (a.Timers >= 401 || marked)) {
			ClearArmy(k);
			continue;
		}
		a.Figure->Standing = 1;
		const bool strike = ArmyStrikePose(a.Figure->Motion, a.Timers);
		if (a.Timers < 28 && strike && Visible && Host() != nullptr) Host()->PlaySound("sound\\SEB0036.WAV");
		++a.Timers;
	}
	if (!TimePassed(1000, ArmyStepTime)) return;
	for (int k = 1; k <= 3; ++k) {
		ArmySlot &a = Armies[static_cast<std::size_t>(k)];
		if (a.Active == 0 || a.Stopped != 0) continue;
		++a.Elapsed;
		// Stopped is what hands the army over: the march skips it from now on and the strike takes
		// it up.
		if (StepTowards(a.PosX, a.PosY, a.WalkX, a.WalkY)) a.Stopped = 1;
		a.FigX = static_cast<std::int32_t>(std::nearbyint(a.PosX));
		a.FigY = static_cast<std::int32_t>(std::nearbyint(a.PosY));
		a.Figure->MapX = a.FigX;
		a.Figure->MapY = a.FigY;
	}
}

// Has to follow UpdateArmies and come before DrawArmies, which uses these screen places for the
// view test and the hover captions. It also has to run when only the view has moved.
void TVillageStrategicMap::PlaceArmyFigures()
{
	const TPoint o = GetScreenPos();
	for (int k = 1; k <= 3; ++k) {
		ArmySlot &a = Armies[static_cast<std::size_t>(k)];
		if (a.Active == 0) continue;
		a.ScreenX = o.X + MapViewX + a.FigX - ViewLeftPx();
		a.ScreenY = o.Y + MapViewY + a.FigY - ViewTopPx();
		a.Figure->ScreenX = a.ScreenX;
		a.Figure->ScreenY = a.ScreenY;
	}
	for (TVillageAttacker &a : villageAttackers_)
		a.UpdateScreenPos(o.X, o.Y, ViewLeftPx(), ViewTopPx());
	for (TVillageAttacker &a : baseAttackers_)
		a.UpdateScreenPos(o.X, o.Y, ViewLeftPx(), ViewTopPx());
}

void TVillageStrategicMap::DrawArrivedAttackers() const
{
	// The player's stopped armies stand over the markers as the arrived attackers do.
	for (int k = 1; k <= 3; ++k)
		if (const ArmySlot &a = Armies[static_cast<std::size_t>(k)]; a.Active != 0 && a.Stopped != 0)
			a.Figure->DrawBody(1, 1, 255, 255, 0);
	for (const TVillageAttacker &a : villageAttackers_)
		a.DrawArrived();
	for (const TVillageAttacker &a : baseAttackers_)
		a.DrawArrived();
}

// Besides drawing, this rebuilds ArmyLines and ThreatLines and sets CityUnderAttack, so those
// values are as old as the last draw. Without the village data it returns early and leaves them
// unchanged.
void TVillageStrategicMap::DrawArmies()
{
	TWorldVillageManage *w = Villages();
	if (w == nullptr) return;
	const TPoint o = GetScreenPos();
	const std::int32_t left = o.X + MapViewX, top = o.Y + MapViewY;
	// Short of the view's right and bottom edges: a figure stands above and beside its point.
	const auto inView = [&](std::int32_t x, std::int32_t y) {
		// With a view of 448 by 464 a figure is drawn from 1 to 387 pixels across and from 1 to
		// 398 down.
		return x > left && x < left + kViewWidth - 60 && y > top && y < top + kViewHeight - 65;
	};
	const auto hover = [this](std::int32_t x, std::int32_t y) { return std::abs(PointerX - x) < 20 && std::abs(PointerY - y) < 32; };
	const auto npcName = [w](int base) {
		const rNpcBaseRec &rec = w->NpcBases[static_cast<std::size_t>(std::clamp(base, 0, kNpcBases))];
		return Host() != nullptr ? Host()->NpcName(BaseNpcId(rec.NpcSlot())) : std::string();
	};
	const auto ownerName = [w](int v) {
		return TWorldVillageManage::IsValidVillage(v) ? w->OwnerNames[static_cast<std::size_t>(v)] : std::string();
	};
	// The two lines, and the guild's emblem above them unless the player hides emblems.
	const auto caption = [this](const std::string &first, const std::string &second, std::uint32_t guild) {
		UiTextLine(PointerX - 40, PointerY - 25, 1, kWhite, kBlue, first);
		UiTextLine(PointerX - 40, PointerY - 13, 1, kWhite, kBlack, second);
		if (guild != 0 && Host() != nullptr && Host()->GuildEmblemsShown())
			Host()->DrawGuildEmblem(guild, PointerX - 40, PointerY - 50);
	};
	const std::uint32_t myGuild = Host() != nullptr ? Host()->PlayerGuildId() : 0;
	ArmyLines.clear();
	// Must be empty before the passes below, since the number of lines already in the list decides
	// where the next one is written.
	ThreatLines.clear();
	const std::string me = Host() != nullptr ? Host()->PlayerName() : std::string();
	for (int k = 1; k <= 3; ++k) {
		const ArmySlot &a = Armies[static_cast<std::size_t>(k)];
		if (a.Active == 0) continue;
		// A stopped army stands over the markers, drawn after them.
		if (a.Stopped == 0 && inView(a.ScreenX, a.ScreenY)) a.Figure->DrawBody(1, 1, 255, 255, 0);
		if (hover(a.ScreenX, a.ScreenY))
			caption(std::string(a.Mode == 26 || a.Mode == 32 ? "Defence:" : "Atacker:") + me,
			    a.ToBase != 0 ? CutCityText("Target: Hades" + npcName(a.Target), 23) : "Target:" + ownerName(a.Target),
			    myGuild);
		// For a march this is the time left. The slot number fixes the row further down, so an
		// army keeps its row when another slot becomes free.
		const std::string time = SecondsText(a.Seconds - a.Elapsed);
		std::string line;
		if (a.ToBase != 0)
			line = a.Target == 0 ? "Distance: Hades base remain: " + time : "Distance: " + npcName(a.Target) + "Base" + time;
		else
			line = std::string(a.Mode == 26 || a.Mode == 32 ? "Def. distance: " : "Distance: ") + ownerName(a.Target)
			    + " cities remain:" + time;
		// The line is set to end near x = 475 by reckoning 6 pixels a character: 40 characters
		// start at 235. Rows go upwards from 503, so slot 3 is written at 479.
		UiTextBox(o.X + 475 - static_cast<std::int32_t>(line.size()) * 6, o.Y + 503 - (k - 1) * 12, 0, kRed, 0, 300, 12, line);
		ArmyLines.push_back(line);
	}
	const std::int32_t myId = Host() != nullptr ? Host()->PlayerId() : 0;
	const auto threatLine = [&](const std::string &line) {
		// The count is read before the line is added, so the first line is at 66 and the third at
		// 90.
		UiTextBox(o.X + 32, o.Y + 66 + static_cast<std::int32_t>(ThreatLines.size()) * 12, 0, kRed, 0, 400, 12, line);
		ThreatLines.push_back(line);
	};
	// Draws a marching figure in view (an arrived one is drawn over the markers later); true
	// when the pointer is over it.
	const auto figure = [&](const TVillageAttacker &a) {
		if (a.Figure == nullptr) return false;
		if (!a.Arrived && inView(a.FigureX, a.FigureY)) a.Figure->DrawBody(1, 1, 255, 255, 0);
		return a.PointerOverFigure(PointerX, PointerY);
	};
	for (int v = 1; v <= kMaxVillages; ++v)
		for (int s = 1; s <= 3; ++s) {
			TVillageAttacker &a = Attacker(v, s);
			if (a.Idle != 0) continue;
			if (figure(a))
				caption(std::string(a.Kind == 26 || a.Kind == 32 ? "Defence:" : "Atacker:") + ownerName(v),
				    a.ToBase != 0 ? CutCityText("Target: Hades" + npcName(a.Target), 23) : "Target:" + ownerName(a.Target),
				    w->Villages[static_cast<std::size_t>(v)].OwnerId == myId && myId != 0 ? myGuild
				                                                                         : w->GuildIds[static_cast<std::size_t>(v)]);
			const std::string time = a.RemainingText();
			const bool mineTarget = a.ToBase == 0 && TWorldVillageManage::IsValidVillage(a.Target)
			    && w->Villages[static_cast<std::size_t>(a.Target)].OwnerId == myId && myId != 0;
			// A march on the player's village without the threat mark is a friendly one and is
			// listed as defenders.
			if (a.Threat == 0 && mineTarget)
				threatLine("Defenders from:" + ownerName(a.Origin) + " cities remain:" + time);
			else if (a.Threat == 1)
				threatLine(std::string(a.Kind == 26 || a.Kind == 32 ? "Defenders from:" : "Will be attacked by:")
				    + ownerName(a.Origin) + " cities remain:" + time);
		}
	std::size_t baseThreats = 0;
	for (int b = 1; b <= kNpcBases; ++b)
		for (int s = 1; s <= 3; ++s) {
			TVillageAttacker &a = BaseAttacker(b, s);
			if (a.Idle != 0) continue;
			if (figure(a)) caption("Hades:" + npcName(a.Origin), "Target:" + ownerName(a.Target), 0);
			if (TWorldVillageManage::IsValidVillage(a.Target) && w->Villages[static_cast<std::size_t>(a.Target)].OwnerId == myId
			    && a.Threat == 1) {
				threatLine("Will be attacked by:" + npcName(a.Origin) + " bases remain:" + a.RemainingText());
				++baseThreats;
			}
		}
	// Counted separately from ThreatLines, because that list also holds defenders, and those must
	// not raise the alarm.
	std::size_t threats = baseThreats;
	for (int v = 1; v <= kMaxVillages; ++v)
		for (int s = 1; s <= 3; ++s)
			if (Attacker(v, s).Idle == 0 && Attacker(v, s).Threat == 1) ++threats;
	CityUnderAttack = threats > 0 ? 1 : 0;
}

// ---- The target menu.

void TVillageStrategicMap::PlaceMenuButton(TJarvo_GrBasic *B, std::int32_t X, std::int32_t Y)
{
	const TPoint o = GetScreenPos();
	B->Left = X - o.X;
	B->Top = Y - o.Y;
	B->Visible = true;
}

void TVillageStrategicMap::HideMenuButtons()
{
	for (TJarvo_GrBasic *b : std::initializer_list<TJarvo_GrBasic *> { RobTownBtn, AttackBtn, BaseAttackBtn, CancelBtn,
	         BaseCancelBtn, DefendBtn, GuestBtn, BaseGuestBtn, WatchBtn, MailBtn, MoveBtn, RetreatBtn, BaseRetreatBtn })
		b->Visible = false;
}

// Hides the old menu first, so calling it with kind 0 only closes the menu and leaves the
// selection alone. The order handlers depend on this: they close the menu and then still read the
// selected village or base.
void TVillageStrategicMap::ShowTargetMenu(int Kind, int Index)
{
	HideMenuButtons();
	TStructManage *city = CityOf();
	const bool robRow = city != nullptr && Kind == 1 && city->IsFlaggedVillage(Index);
	const std::int32_t x = PointerX, y = PointerY;
	TWorldVillageManage *w = Villages();
	if (Kind == 1 && TWorldVillageManage::IsValidVillage(Index) && w != nullptr) {
		const bool marked = VillageMarkers[static_cast<std::size_t>(Index)].Marked != 0;
		const bool mine = Host() != nullptr && w->Villages[static_cast<std::size_t>(Index)].OwnerId == Host()->PlayerId();
		// Near the top of the screen the menu opens downwards from the pointer, elsewhere upwards.
		// Four rows at y = 100 stand at 100, 125, 150 and 175; at y = 300 they stand at 200, 225,
		// 250 and 275 and end at the pointer.
		const bool down = y <= 129;
		std::vector<TJarvo_GrBasic *> rows;
		if (!mine) {
			if (robRow) rows.push_back(RobTownBtn);
			rows.push_back(AttackBtn);
			if (marked) rows.insert(rows.end(), { DefendBtn, GuestBtn });
			rows.insert(rows.end(), { WatchBtn, MailBtn, CancelBtn });
		} else if (marked) {
			PlaceMenuButton(GuestBtn, x, y - 25);
		} else if (city != nullptr && city->CheckFortLevel2(false)) {
			rows = { MoveBtn, CancelBtn };
		}
		const std::int32_t n = static_cast<std::int32_t>(rows.size());
		for (std::int32_t i = 0; i < n; ++i)
			PlaceMenuButton(rows[static_cast<std::size_t>(i)], x, down ? y + i * 25 : y - (n - i) * 25);
		SelectedVillage = static_cast<std::uint16_t>(Index);
		// Choosing one target clears the other two kinds, so a later order cannot take up an
		// earlier reservation or base.
		ReservationX = ReservationY = 0;
		SelectedNpcBase = 0;
		if (Host() != nullptr) Host()->HideTroopMenu();
		return;
	}
	if (Kind == 2 && Index >= 1 && Index <= kNpcBases) {
		if (NpcBaseMarkers[static_cast<std::size_t>(Index)].Marked != 0) {
			const bool down = y <= 129;
			const std::array<TJarvo_GrBasic *, 3> rows { BaseAttackBtn, BaseGuestBtn, BaseCancelBtn };
			for (std::int32_t i = 0; i < 3; ++i)
				PlaceMenuButton(rows[static_cast<std::size_t>(i)], x, down ? y + i * 25 : y - (3 - i) * 25);
		} else {
			PlaceMenuButton(BaseAttackBtn, x, y - 50);
			PlaceMenuButton(BaseCancelBtn, x, y - 25);
		}
		SelectedNpcBase = static_cast<std::uint16_t>(Index);
		ReservationX = ReservationY = 0;
		SelectedVillage = 0;
		if (Host() != nullptr) Host()->HideTroopMenu();
	}
}

bool TVillageStrategicMap::BranchCheck() const
{
	// Only the last two digits count: group 101 or 201 passes and 102 does not. Without a host the
	// check fails.
	if (Host() != nullptr && Host()->ServerGroupNo() % 100 == 1) return true;
	Say("Go to branch 1 for Guild War", 1000);
	return false;
}

bool TVillageStrategicMap::CityCheck() const
{
	if (Host() != nullptr && IsCityMapNo(Host()->PlayerMap())) return true;
	Say("Dont use in City", 1000);
	return false;
}

bool TVillageStrategicMap::FortCheck() const
{
	TStructManage *city = CityOf();
	return city != nullptr && city->CheckFortLevel2(true);
}

bool TVillageStrategicMap::FoodCheck(std::int32_t Troops, bool InPerson) const
{
	TStructManage *city = CityOf();
	const std::int32_t grain = city != nullptr ? city->UsableGrain() : 0;
	// Each soldier needs 200 grain and so does the player when going along: 10 soldiers with the
	// player need 2200. A missing city counts as having no grain.
	if (grain >= 200 * (Troops + (InPerson ? 1 : 0))) return true;
	Say("Low food, decrease soldiers", 2000);
	return false;
}

// Answers true when the rule does not apply: no data, no guild, or a target owned by a member of
// the guild. Otherwise each village of the player must be allied with the target, and the first
// one that is not refuses the order.
bool TVillageStrategicMap::AllyCheck() const
{
	TWorldVillageManage *w = Villages();
	if (w == nullptr || Host() == nullptr || !TWorldVillageManage::IsValidVillage(SelectedVillage)) return true;
	if (!Host()->InGuild() || Host()->GuildMember(w->Villages[SelectedVillage].OwnerId)) return true;
	for (int v = 1; v <= kMaxVillages; ++v)
		if (w->Villages[static_cast<std::size_t>(v)].OwnerId == Host()->PlayerId() && !w->IsAlliedVillage(v, SelectedVillage)) {
			Say("Have to be ally", 2000);
			return false;
		}
	return true;
}

void TVillageStrategicMap::VillageOrderClick(int Tag)
{
	CloseTargetMenu();
	TWorldVillageManage *w = Villages();
	if (w == nullptr) return;
	if (Tag == 1) {
		if (TWorldVillageManage::IsValidVillage(SelectedVillage) && w->Protected[SelectedVillage] != 0)
			return Say("Target City is protected", 2000);
		if (Host() != nullptr) Host()->ShowTroopMenu(1, false);
		return;
	}
	if (Tag == 2) {
		if (!AllyCheck()) return;
		TStructManage *city = CityOf();
		// The troop menu opens only when there are idle defenders to choose from; otherwise the
		// order goes ahead at once without troops from the menu, which makes it a personal one.
		if (city != nullptr && city->CountIdleDefence(0) > 0 && Host() != nullptr) return Host()->ShowTroopMenu(2, false);
		return OrderOnVillage(2, false);
	}
	OrderOnVillage(Tag, false);
}

// Sends the order but leaves the slot inactive; StartArmy or ResumeArmy is what fills it. Without
// an own village nothing is sent.
void TVillageStrategicMap::SendVillageOrder(int Slot, int Kind)
{
	Armies[static_cast<std::size_t>(Slot)].Figure->Motion = 12;
	TWorldVillageManage *w = Villages();
	const int own = w != nullptr ? w->OwnVillage() : 0;
	if (own == 0) return;
	OwnVillage = static_cast<std::uint16_t>(own);
	w->SendTroops(OwnVillage, SelectedVillage, Kind, Slot, false);
	if (Host() != nullptr && Host()->TroopMenuShown()) Host()->HideTroopMenu();
}

// Turns the order into the kind that is sent: an attack is 9 in person or 28 with troops only, a
// defence 26 or 32, a visit 27. Going without the troop menu always means in person. Each check
// that fails ends the order with its message before anything is sent.
void TVillageStrategicMap::OrderOnVillage(int Order, bool FromTroopMenu)
{
	const bool personally = Host() != nullptr && Host()->GoPersonally();
	int slot = 0, kind = 0;
	if (Order == 1) {
		slot = FreeArmySlot();
		if (slot == 0) return Say("Offensive schedule is full", 2000);
		kind = FromTroopMenu && !personally ? 28 : 9;
	} else if (Order == 2) {
		if (Host() != nullptr && !Host()->InGuild()) {
			// The answer arrives later through a call without arguments, so the way the order was
			// given is kept in a field for ConfirmDefend.
			DefendFromTroopMenu = FromTroopMenu ? 1 : 0;
			Host()->HideTroopMenu();
			Host()->Ask("Want to defend city?", [this] { ConfirmDefend(); }, [] {
				if (Host() != nullptr) Host()->ShowTroopMenu(2, false);
			});
			return;
		}
		if (!AllyCheck()) return;
		slot = FreeArmySlot();
		if (slot == 0) return Say("First cancel attack", 2000);
		kind = FromTroopMenu && !personally ? 32 : 26;
	} else if (Order == 3) {
		kind = 27;
	} else {
		return;
	}
	if (!BranchCheck() || !CityCheck()) return;
	// A visit needs no army, so it leaves before the fort, troop and food checks. It is also the
	// one order that keeps slot at 0, which must not reach SendVillageOrder.
	if (Order == 3) {
		if (Villages() != nullptr) Villages()->RequestVisitCity(SelectedVillage);
		RecenterOnShow = 0;
		return;
	}
	if (!FortCheck()) return;
	const std::int32_t total = Host() != nullptr ? Host()->TotalTroops() : 0;
	if (kind == 9 || kind == 26) {
		if (Host() == nullptr || !Host()->HasManifesto()) return Say("No Manifesto to enter personally.", 1000);
		if (HasPersonalArmy()) return Say("Can't attack other targets during attack", 1000);
		// Troops are counted only when they were picked in the menu. A direct order takes the
		// player alone and needs 200 grain; 50 soldiers and the player need 10200.
		if (!FoodCheck(FromTroopMenu ? total : 0, true)) return;
	} else {
		if (total == 0) return Say("Qty not assigned", 1000);
		if (!FoodCheck(total, false)) return;
	}
	SendVillageOrder(slot, kind);
}

void TVillageStrategicMap::ConfirmDefend()
{
	// The slot is looked up again, because the armies may have changed while the question was
	// open.
	const int slot = FreeArmySlot();
	if (slot == 0) return Say("First cancel attack", 2000);
	const bool personally = Host() != nullptr && Host()->GoPersonally();
	// OpenedForAttack decides first and gives 32 whatever else is set. Otherwise the choice is the
	// same as in OrderOnVillage, with the stored field in place of the argument.
	const int kind = OpenedForAttack != 0 ? 32 : (DefendFromTroopMenu != 0 && !personally ? 32 : 26);
	if (!BranchCheck() || !CityCheck()) return;
	const std::int32_t total = Host() != nullptr ? Host()->TotalTroops() : 0;
	if (kind == 26) {
		if (HasPersonalArmy()) return Say("Can't attack other targets during attack", 1000);
		if (!FoodCheck(DefendFromTroopMenu != 0 ? total : 0, true)) return;
	} else {
		if (total == 0) return Say("Qty not assigned", 1000);
		if (!FoodCheck(total, false)) return;
	}
	SendVillageOrder(slot, kind);
}

void TVillageStrategicMap::OrderOnReservation(int Order, bool FromTroopMenu)
{
	const bool personally = Host() != nullptr && Host()->GoPersonally();
	int slot = 0, kind = 0;
	if (Order == 1) {
		slot = FreeArmySlot();
		if (slot == 0) return Say("Offensive schedule is full", 2000);
		kind = FromTroopMenu && !personally ? 35 : 34;
	} else if (Order == 3) {
		kind = 36;
	} else {
		return;
	}
	if (!BranchCheck() || !CityCheck() || Order == 3) return;
	if (!FortCheck()) return;
	const std::int32_t total = Host() != nullptr ? Host()->TotalTroops() : 0;
	if (kind == 34) {
		if (Host() == nullptr || !Host()->HasManifesto()) return Say("No Manifesto to enter personally.", 1000);
		// Reservations have personal modes of their own, 34 and 37, so HasPersonalArmy, which
		// looks for 9 and 26, would not find them.
		for (int k = 1; k <= 3; ++k)
			if (Armies[static_cast<std::size_t>(k)].Mode == 34 || Armies[static_cast<std::size_t>(k)].Mode == 37)
				return Say("Can't attack other targets during attack", 1000);
		if (!FoodCheck(FromTroopMenu ? total : 0, true)) return;
	} else {
		if (total == 0) return Say("Qty not assigned", 1000);
		if (!FoodCheck(total, false)) return;
	}
	Armies[static_cast<std::size_t>(slot)].Figure->Motion = 12;
	TWorldVillageManage *w = Villages();
	const int own = w != nullptr ? w->OwnVillage() : 0;
	if (own == 0) return;
	OwnVillage = static_cast<std::uint16_t>(own);
	// A reservation has no village number, so the target is given by its cell.
	w->SendRobTroops(OwnVillage, ReservationX, ReservationY, kind, slot);
	if (FromTroopMenu && Host() != nullptr && Host()->TroopMenuShown()) Host()->HideTroopMenu();
}

void TVillageStrategicMap::BaseOrderClick(int Tag)
{
	CloseTargetMenu();
	if (Tag == 1 && Host() != nullptr) Host()->ShowTroopMenu(std::nullopt, true);
	if (Tag == 3) VisitNpcBase(SelectedNpcBase);
}

void TVillageStrategicMap::OrderOnNpcBase(bool FromTroopMenu)
{
	TWorldVillageManage *w = Villages();
	if (w == nullptr || !BranchCheck() || !CityCheck() || !FortCheck()) return;
	if (SelectedNpcBase > kNpcBases) return;
	if (w->NpcBases[SelectedNpcBase].Broken() != 0) return Say("Target destroyed", 1000);
	const int slot = FreeArmySlot();
	if (slot == 0) return Say("Offensive schedule is full", 2000);
	const bool personally = Host() != nullptr && Host()->GoPersonally();
	const int kind = FromTroopMenu && !personally ? 28 : 9;
	const std::int32_t total = Host() != nullptr ? Host()->TotalTroops() : 0;
	if (kind == 9) {
		// Only another personal attack stands in the way here; a personal defence, mode 26, does
		// not, unlike in OrderOnVillage.
		for (int k = 1; k <= 3; ++k)
			if (Armies[static_cast<std::size_t>(k)].Mode == 9) return Say("Can't attack other targets during attack", 1000);
		if (!FoodCheck(FromTroopMenu ? total : 0, true)) return;
	} else {
		if (total == 0) return Say("Qty not assigned", 1000);
		if (!FoodCheck(total, false)) return;
	}
	if (Host() != nullptr) Host()->HideTroopMenu();
	// When no own village is found, the one last stored stays in use for the order.
	if (const int own = w->OwnVillage(true); own != 0) OwnVillage = static_cast<std::uint16_t>(own);
	w->SendTroops(OwnVillage, SelectedNpcBase, kind, slot, true);
}

void TVillageStrategicMap::VisitNpcBase(int Base)
{
	TWorldVillageManage *w = Villages();
	if (w == nullptr || !BranchCheck() || !CityCheck() || Base < 1 || Base > kNpcBases) return;
	if (w->NpcBases[static_cast<std::size_t>(Base)].Broken() != 0) return Say("Target destroyed", 1000);
	// Four bytes, the lowest first. The list form keeps the zero bytes, where a plain text literal
	// would end at the first of them. The body must be in place before Send.
	w->OutBody = std::string { static_cast<char>(Base), 0, 0, 0 };
	if (Host() != nullptr) Host()->Send(kVillageKind, 11, 0);
}

void TVillageStrategicMap::WatchClick()
{
	TWorldVillageManage *w = Villages();
	TStructManage *city = CityOf();
	const std::int32_t owner = w != nullptr ? w->GetOwnerId(SelectedVillage) : 0;
	if (owner == 0 || city == nullptr || Host() == nullptr) return;
	// The owner's number goes out as four bytes, the lowest first: 0x01020304 becomes 04 03 02 01.
	// Here the body belongs to the city object, while the retreat and base messages use that of
	// the village data.
	city->RequestBody = std::string { static_cast<char>(owner & 0xFF), static_cast<char>(owner >> 8 & 0xFF),
		static_cast<char>(owner >> 16 & 0xFF), static_cast<char>(owner >> 24 & 0xFF) };
	Host()->Send(92, 35, 0);
	CloseTargetMenu();
	RecenterOnShow = 0;
}

void TVillageStrategicMap::RobTownClick()
{
	TStructManage *city = CityOf();
	TWorldVillageManage *w = Villages();
	if (!BranchCheck() || city == nullptr || w == nullptr) return;
	if (city->HasFort == 0) return Say("No Fort to upgrade", 1000);
	if (city->Established == 1) return;
	// A prosperity of exactly 30 is enough. The checks run from the branch to the resources, and
	// the battle is requested only when an owner is known as well.
	if (city->Prosperity() < 30) return Say("Prosper below 30", 1000);
	if (!city->CheckResources(100, 1, false, 1, true, true)) return;
	const std::int32_t owner = w->GetOwnerId(SelectedVillage);
	if (owner == 0 || Host() == nullptr) return;
	Host()->RequestBattle(9, owner, 1);
	CloseTargetMenu();
}

void TVillageStrategicMap::SendMailClick()
{
	CloseTargetMenu();
	TWorldVillageManage *w = Villages();
	if (w != nullptr && Host() != nullptr && TWorldVillageManage::IsValidVillage(SelectedVillage))
		Host()->WriteMailTo(w->OwnerNames[SelectedVillage]);
}

void TVillageStrategicMap::VillageCancelClick()
{
	bool asked = false;
	// A question is asked only when one of the armies heads for the selected village. It can be
	// due only with a host, so the call to Ask below needs no test of its own.
	if (Host() != nullptr && Host()->ServerGroupNo() % 100 == 1 && SelectedVillage != 0)
		for (int k = 1; k <= 3; ++k)
			if (Armies[static_cast<std::size_t>(k)].Target == SelectedVillage) asked = true;
	if (!asked) return CloseTargetMenu();
	Host()->Ask("Cancel this City attack?", [this] { CancelVillageArmies(); }, [this] { CloseTargetMenu(); });
}

void TVillageStrategicMap::CancelVillageArmies()
{
	CloseTargetMenu();
	TWorldVillageManage *w = Villages();
	for (int k = 1; k <= 3; ++k)
		if (Armies[static_cast<std::size_t>(k)].Target == SelectedVillage) {
			if (w != nullptr) w->SendCancelArmy(k);
			ClearArmy(k);
		}
	// Cleared after the loop, because free slots have target 0 and would all match a selection
	// already set to 0.
	SelectedVillage = 0;
	if (w != nullptr) w->UpdateCanEnterFlag();
}

void TVillageStrategicMap::BaseCancelClick()
{
	if (Host() == nullptr || Host()->ServerGroupNo() % 100 != 1) {
		Say("Go to branch 1 for Guild War", 1000);
		return CloseTargetMenu();
	}
	Host()->Ask("Cancel this City attack?", [this] { CancelBaseArmies(); }, [this] { CloseTargetMenu(); });
}

void TVillageStrategicMap::CancelBaseArmies()
{
	CloseTargetMenu();
	TWorldVillageManage *w = Villages();
	for (int k = 1; k <= 3; ++k) {
		ArmySlot &a = Armies[static_cast<std::size_t>(k)];
		if (a.Target != SelectedNpcBase) continue;
		if (w != nullptr) w->SendCancelArmy(k);
		a.Stopped = 1;
		a.Active = a.Mode = a.ToBase = a.Forces = 0;
		a.Target = 0;
		a.Timers = 0;
	}
	SelectedNpcBase = 0;
}

void TVillageStrategicMap::ArmyFigureClick()
{
	if (Host() == nullptr || Host()->ServerGroupNo() % 100 != 1) return Say("Go to branch 1 for Guild War", 1000);
	if (CurrentArmy == 0) return;
	if (Armies[CurrentArmy].Active != 0)
		Host()->Ask("Cancel current attack?", [this] { CancelCurrentArmy(); }, [this] { CloseTargetMenu(); });
	else
		CloseTargetMenu();
}

void TVillageStrategicMap::CancelCurrentArmy()
{
	// Tested again although ArmyFigureClick has done so, since the answer comes later and the
	// branch may be another by then.
	if (Host() == nullptr || Host()->ServerGroupNo() % 100 != 1) return Say("Go to branch 1 for Guild War", 1000);
	TWorldVillageManage *w = Villages();
	// The message needs the slot number, so it goes out before CurrentArmy is set to 0 below.
	if (w != nullptr) w->SendCancelArmy(CurrentArmy);
	CloseTargetMenu();
	if (CurrentArmy != 0) ClearArmy(CurrentArmy);
	CurrentArmy = 0;
	if (w != nullptr) w->UpdateCanEnterFlag();
}

void TVillageStrategicMap::RetreatFromVillage()
{
	TWorldVillageManage *w = Villages();
	const std::int32_t owner = w != nullptr ? w->GetOwnerId(SelectedVillage) : 0;
	// An owner other than 0 can only come from existing village data, so w needs no further test
	// here.
	if (owner != 0 && Host() != nullptr) {
		w->OutBody = std::string { static_cast<char>(owner & 0xFF), static_cast<char>(owner >> 8 & 0xFF),
			static_cast<char>(owner >> 16 & 0xFF), static_cast<char>(owner >> 24 & 0xFF) };
		Host()->Send(kVillageKind, 101, 0);
	}
	CloseTargetMenu();
}

void TVillageStrategicMap::RetreatFromBase()
{
	TWorldVillageManage *w = Villages();
	if (SelectedNpcBase != 0 && w != nullptr && Host() != nullptr) {
		// A base is named by its own number in two bytes, the lowest first: base 3 is 03 00. The
		// village message sends the owner's number in four bytes instead.
		w->OutBody = std::string { static_cast<char>(SelectedNpcBase & 0xFF), static_cast<char>(SelectedNpcBase >> 8) };
		Host()->Send(kVillageKind, 102, 0);
	}
	CloseTargetMenu();
}

} // namespace orvel
