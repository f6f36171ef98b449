// The local player's extra figures (characters subsystem): the ten soldiers of a
// recruiting formation and the two visitors that walk to or away from the player.
#include <cmath>
#include <memory>

#include "actors/ActorWorld.h"
#include "actors/Kestu_Player.h"
#include "platform/Clock.h"

namespace orvel {

namespace {

constexpr double kVisitorSpeed = 0.36;
constexpr std::int32_t kVisitorStartOffset = 400;
constexpr double kUnitMs = 1200000.0; // ten soldiers over the recruit duration, by units
// Visitor B's two display bytes: the composer draws NPC 38021 under scale state 172 at its
// own width, which these keep at half whatever the movement mode.
constexpr std::uint8_t kVisitorBScaleX = 5;
constexpr std::uint8_t kVisitorBScaleState = 172;
// One NPC number per troop type of the recruit window's list; all four are 0 here.
constexpr std::uint32_t kTroopNpcs[4] = { 0, 0, 0, 0 };

THuman &MakeVisitor(std::unique_ptr<THuman> &visitor, std::uint32_t npcNo)
{
	if (!visitor) visitor = std::make_unique<THuman>(0);
	visitor->SetNpc(npcNo);
	visitor->SetSpeed(kVisitorSpeed);
	return *visitor;
}

// Puts the visitor down at a map point and sends it walking to another.
void WalkVisitor(THuman &v, std::int32_t fromX, std::int32_t fromY, std::int32_t toX, std::int32_t toY)
{
	const ActorWorld &world = ActorsWorld();
	v.MapX = fromX;
	v.MapY = fromY;
	v.ScreenX = fromX - world.ViewLeft();
	v.ScreenY = fromY - world.ViewTop();
	v.WalkTargetX = toX;
	v.WalkTargetY = toY;
	v.Standing = 0;
	v.LastMoveTick = platform::TickCount();
	v.FaceTarget();
}

std::int32_t MapRightEdge() { return ActorsWorld().MapWidth(); }

void WalkAway(THuman &v, const TPlayer &p) { WalkVisitor(v, p.MapX, p.MapY, MapRightEdge(), p.MapY); }
void WalkIn(THuman &v, const TPlayer &p)
{
	WalkVisitor(v, p.MapX + kVisitorStartOffset, p.MapY, p.MapX, p.MapY);
}

// One frame: a step and the figure; true once it stands.
bool StepVisitor(THuman &v)
{
	v.UpdateAndMove();
	v.DrawFigure(1, 1, 0, 255);
	return v.Standing != 0;
}

} // namespace

void TPlayer::MakeFormationNpcs()
{
	const std::uint32_t npc = kTroopNpcs[RecruitTroopLine & 3];
	const ActorWorld &world = ActorsWorld();
	for (std::size_t i = 0; i < FormationSize; ++i) {
		auto soldier = std::make_unique<THuman>(0);
		soldier->SetNpc(npc);
		const auto row = static_cast<std::int32_t>(i % 5);
		soldier->MapX = (i < 5 ? 442 : 522) - 60 * row;
		soldier->MapY = (i < 5 ? 1375 : 1405) + 40 * row;
		soldier->WalkTargetX = soldier->MapX;
		soldier->WalkTargetY = soldier->MapY;
		soldier->ScreenX = soldier->MapX - world.ViewLeft();
		soldier->ScreenY = soldier->MapY - world.ViewTop();
		soldier->Motion = 9;
		Formation[i] = std::move(soldier);
	}
	const double shown = TimerLength == 0 ? FormationSize : std::nearbyint(TimerValue * kUnitMs / TimerLength);
	FormationShown = static_cast<std::uint8_t>(std::min<double>(shown, FormationSize));
	FormationStart = platform::TickCount();
}

void TPlayer::FreeFormationNpcs()
{
	for (auto &soldier : Formation)
		soldier.reset();
	FormationShown = 0;
}

void TPlayer::RevVisitorA(std::uint32_t NpcNo, std::uint8_t Mode)
{
	THuman &v = MakeVisitor(VisitorA, NpcNo);
	VisitorAMode = Mode;
	if (Mode == 1) {
		for (std::size_t slot = 1; slot < PartnerSlotCount; ++slot)
			if (PartnerSlot[slot] && PartnerSlot[slot]->Id == NpcNo) PartnerSlot[slot]->Shown = 0;
		WalkAway(v, *this);
	} else if (Mode >= 2 && Mode <= 4) {
		WalkIn(v, *this);
	}
}

void TPlayer::StepVisitorA()
{
	if (!VisitorA || !StepVisitor(*VisitorA)) return;
	if (VisitorAMode == 2 || VisitorAMode == 4) {
		VisitorAMode = 0;
		WalkAway(*VisitorA, *this);
		return;
	}
	VisitorA.reset();
}

void TPlayer::RevVisitorB(std::uint32_t NpcNo, std::uint8_t Mode)
{
	THuman &v = MakeVisitor(VisitorB, NpcNo);
	v.DrawScaleX = kVisitorBScaleX;
	v.ScaleStateByte = kVisitorBScaleState;
	VisitorBMode = Mode;
	if (Mode == 1)
		WalkAway(v, *this);
	else if (Mode == 2)
		WalkIn(v, *this);
}

void TPlayer::StepVisitorB()
{
	if (!VisitorB || !StepVisitor(*VisitorB)) return;
	if (VisitorBMode == 0) {
		VisitorB.reset();
		return;
	}
	if (VisitorBMode == 1)
		WalkIn(*VisitorB, *this);
	else
		WalkAway(*VisitorB, *this);
	VisitorBMode = 0;
}

} // namespace orvel
