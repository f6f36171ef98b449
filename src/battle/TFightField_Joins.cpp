// The joining of road and wall pieces (battle engine): after the structures are placed each
// road and wall piece takes the template that fits its diagonal neighbours.
#include <array>

#include "battle/TFightField.h"

namespace orvel {

namespace {

// Road and wall pieces are given the template that matches which of their four diagonal neighbours
// belong to the same building. Roads take two passes: the first shapes every piece, the second
// gives straight and end pieces beside a single crossing a cap. The second recognises crossings by
// their picture, so it can run only after the first has finished. Walls need one pass, in which a
// gate next to the piece goes before its wall neighbours.
constexpr std::int32_t kWall = 120;
constexpr std::int32_t kGate = 117;
constexpr std::int32_t kCrossing = 20300;

// The values serve as indexes into the four-element arrays below, such as the end pieces, so their
// order matters.
enum Dir { LT, LB, RT, RB };
constexpr std::array<Dir, 4> kDirs { LT, LB, RT, RB };

GridCell Step(GridCell C, Dir D, std::int32_t N)
{
	switch (D) {
	case LT: return CellStepLT(C, N);
	case LB: return CellStepLB(C, N);
	case RT: return CellStepRT(C, N);
	case RB: return CellStepRB(C, N);
	}
	return C;
}

} // namespace

namespace {

// The neighbour slot of the given building in each direction (0 none).
std::array<std::int32_t, 4> Neighbours(TFightField &F, std::int32_t Slot, std::int32_t Building)
{
	// Looks one step out from the first footprint cell only. A piece without a footprint counts as
	// having no neighbours.
	std::array<std::int32_t, 4> out {};
	const FieldElement &e = F.Elements[static_cast<std::size_t>(Slot)];
	if (e.Footprint.empty()) return out;
	for (const Dir d : kDirs) {
		const GridCell c = Step(e.Footprint.front(), d, 1);
		const std::int32_t n = F.GetTargetElementAt(c.X, c.Y, false);
		if (n != 0 && F.Elements[static_cast<std::size_t>(n)].BuildingId == Building) out[d] = n;
	}
	return out;
}

std::int32_t CountOf(const std::array<std::int32_t, 4> &N)
{
	std::int32_t n = 0;
	for (const std::int32_t s : N)
		n += s != 0 ? 1 : 0;
	return n;
}

} // namespace

// Compares pictures and not template ids, so templates that share a picture count as the same. An
// unknown template or a slot out of range gives false.
bool TFightField::HasTemplatePicture(std::int32_t Slot, std::int32_t TemplateId) const
{
	FieldElementTemplate t;
	if (Slot < 1 || Slot >= FieldElements || !host_.ElementTemplate(TemplateId, t)) return false;
	return t.Picture == Elements[static_cast<std::size_t>(Slot)].Picture;
}

void TFightField::JoinRoads()
{
	for (std::int32_t i = 1; i <= ElementCount && i < FieldElements; ++i)
		if (Elements[static_cast<std::size_t>(i)].BuildingId == kRoadBuilding) JoinRoadPiece(i);
	// A separate loop, since CapRoadPiece needs the final pictures of neighbours with higher slots
	// as well.
	for (std::int32_t i = 1; i <= ElementCount && i < FieldElements; ++i)
		if (Elements[static_cast<std::size_t>(i)].BuildingId == kRoadBuilding) CapRoadPiece(i);
}

void TFightField::JoinWalls()
{
	for (std::int32_t i = 1; i <= ElementCount && i < FieldElements; ++i)
		if (Elements[static_cast<std::size_t>(i)].BuildingId == kWall) JoinWallPiece(i);
}

void TFightField::JoinRoadPiece(std::int32_t Slot)
{
	const auto n = Neighbours(*this, Slot, kRoadBuilding);
	// End pieces by the only neighbour's direction, and corners by the pair.
	static constexpr std::array<std::int32_t, 4> ends { 20281, 20271, 20280, 20270 };
	// Also the result for a piece with no neighbour: it looks like a straight LB to RT piece.
	std::int32_t id = 20241;
	switch (CountOf(n)) {
	case 0: break;
	case 1:
		// Exactly one direction is filled here; a lone neighbour at LB (index 1) gives 20271.
		for (const Dir d : kDirs)
			if (n[d] != 0) id = ends[d];
		break;
	case 2:
		// The two straight pairs come first, then the corners; the pair left for the last branch
		// is LT with RT.
		if (n[LT] != 0 && n[RB] != 0) id = 20240;
		else if (n[LB] != 0 && n[RT] != 0) id = 20241;
		else if (n[RB] != 0 && n[RT] != 0) id = 20290;
		else if (n[RB] != 0 && n[LB] != 0) id = 20292;
		else if (n[LB] != 0 && n[LT] != 0) id = 20291;
		else id = 20293;
		break;
	default: id = kCrossing;
	}
	ChangeElementTemplate(Slot, id);
}

void TFightField::CapRoadPiece(std::int32_t Slot)
{
	// The crossing and the four corners keep their shape, which leaves straight and end pieces to
	// be capped.
	for (const std::int32_t id : { 20300, 20290, 20291, 20293, 20292 })
		if (HasTemplatePicture(Slot, id)) return;
	FieldElementTemplate crossing;
	if (!host_.ElementTemplate(kCrossing, crossing) || crossing.Picture == -1) return;
	const auto n = Neighbours(*this, Slot, kRoadBuilding);
	std::int32_t m = 0;
	std::array<bool, 4> isCrossing {};
	for (const Dir d : kDirs)
		if (n[d] != 0 && Elements[static_cast<std::size_t>(n[d])].Picture == crossing.Picture) {
			isCrossing[d] = true;
			++m;
		}
	const std::int32_t count = CountOf(n);
	// Only a piece with one crossing beside it is capped; a straight piece between two crossings
	// stays as it is.
	if (m != 1 || count < 1 || count > 2) return;
	static constexpr std::array<std::pair<Dir, std::int32_t>, 4> caps { { { RB, 20261 }, { LB, 20260 },
		{ RT, 20251 }, { LT, 20250 } } };
	// The cap follows the side of the crossing: one at LB gives 20260.
	for (const auto &[d, id] : caps)
		if (isCrossing[d]) {
			ChangeElementTemplate(Slot, id);
			return;
		}
}

void TFightField::JoinWallPiece(std::int32_t Slot)
{
	// Must come first, because a piece joined to a gate would otherwise be given a plain wall
	// template below.
	if (JoinWallToGate(Slot)) return;
	const auto n = Neighbours(*this, Slot, kWall);
	std::int32_t id = 20201;
	switch (CountOf(n)) {
	case 0: break;
	// A single neighbour sets the line of the wall: LT or RB gives 20200, LB or RT gives 20201.
	case 1: id = n[LT] != 0 || n[RB] != 0 ? 20200 : 20201; break;
	case 2:
		if (n[LT] != 0 && n[RB] != 0) id = 20200;
		else if (n[LB] != 0 && n[RT] != 0) id = 20201;
		else id = 20210;
		break;
	default: id = 20210;
	}
	ChangeElementTemplate(Slot, id);
}

bool TFightField::JoinWallToGate(std::int32_t Slot)
{
	const FieldElement &e = Elements[static_cast<std::size_t>(Slot)];
	if (e.Footprint.empty()) return false;
	const auto gateIn = [&](Dir d) {
		// All three cells in a row must belong to a gate; one or two are not enough to join.
		for (std::int32_t k = 1; k <= 3; ++k) {
			const GridCell c = Step(e.Footprint.front(), d, k);
			const std::int32_t s = GetTargetElementAt(c.X, c.Y, false);
			if (s == 0 || Elements[static_cast<std::size_t>(s)].BuildingId != kGate) return false;
		}
		return true;
	};
	static constexpr std::array<std::pair<Dir, std::int32_t>, 4> joints { { { RT, 20191 }, { LB, 20180 },
		{ RB, 20181 }, { LT, 20190 } } };
	// The order decides when gates lie in more than one direction: RT is tried first, LT last.
	for (const auto &[d, id] : joints)
		if (gateIn(d)) {
			ChangeElementTemplate(Slot, id);
			return true;
		}
	return false;
}

} // namespace orvel
