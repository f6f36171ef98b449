// Layer order tables and the pose layers of player figures (characters subsystem).
#include "actors/LayerOrder.h"

#include <array>
#include <initializer_list>
#include <stdexcept>
#include <string>

#include "actors/FigureReplay.h"
#include "actors/Kestu_Human.h"
#include "actors/SpriteCatalogue.h"
#include "actors/Trole_show.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "data/TFNpc.h"

namespace orvel {

namespace {

using OrderRow = std::array<std::uint8_t, 8>; // positions 0..7

constexpr std::array<OrderRow, 30> OrderTables { {
	{}, { 0, 3, 1, 0, 2, 4, 5, 6 }, // O1
	{ 0, 3, 1, 0, 4, 2, 5, 6 }, { 0, 3, 1, 0, 5, 2, 4, 6 }, { 0, 3, 1, 0, 4, 5, 2, 6 },
	{ 0, 3, 6, 1, 0, 2, 4, 5 }, // O5
	{ 0, 3, 6, 1, 0, 4, 2, 5 }, { 0, 3, 6, 1, 0, 5, 2, 4 }, { 0, 3, 6, 1, 0, 4, 5, 2 },
	{ 0, 3, 1, 0, 6, 2, 4, 5 }, // O9
	{ 0, 3, 1, 0, 6, 4, 2, 5 }, { 0, 3, 1, 0, 6, 5, 2, 4 }, { 0, 3, 1, 0, 6, 4, 5, 2 },
	{ 0, 3, 1, 0, 6, 2, 5, 4 }, // O13
	{ 0, 3, 1, 2, 6, 0, 4, 5 }, { 0, 3, 1, 4, 2, 6, 0, 5 }, { 0, 3, 1, 5, 2, 6, 0, 4 },
	{ 0, 3, 1, 4, 5, 2, 6, 0 }, // O17
	{ 0, 3, 1, 0, 6, 2, 4, 5 }, { 0, 3, 1, 0, 6, 4, 2, 5 }, { 0, 3, 1, 0, 6, 5, 2, 4 },
	{ 0, 3, 1, 0, 6, 4, 5, 2 }, // O21
	{ 0, 6, 3, 1, 0, 2, 4, 5 }, { 0, 6, 3, 1, 0, 4, 2, 5 }, { 0, 6, 3, 1, 0, 5, 2, 4 },
	{ 0, 6, 3, 1, 0, 4, 5, 2 }, // O25
	{ 0, 3, 1, 0, 2, 4, 5, 6 }, { 0, 3, 1, 0, 4, 2, 5, 6 }, { 0, 3, 1, 0, 5, 2, 4, 6 },
	{ 0, 3, 1, 0, 4, 5, 2, 6 }, // O29
} };

// Laid out like OrderTables, with a filler row and column. Rows 1..9 each hold layers 11..16 and
// 18 once; 17 occurs in none.
constexpr std::array<OrderRow, 10> RobotTables { {
	{}, { 0, 16, 15, 13, 11, 12, 18, 14 }, // R1
	{ 0, 13, 11, 12, 14, 18, 16, 15 }, { 0, 14, 11, 12, 13, 18, 16, 15 }, { 0, 16, 15, 11, 12, 18, 13, 14 },
	{ 0, 15, 13, 11, 12, 18, 16, 14 }, // R5
	{ 0, 13, 11, 12, 14, 16, 18, 15 }, { 0, 14, 11, 12, 13, 16, 18, 15 }, { 0, 15, 11, 12, 18, 13, 16, 14 },
	{ 0, 16, 13, 11, 12, 14, 18, 15 }, // R9
} };

bool OrderIn(std::uint8_t m, std::initializer_list<std::uint8_t> set)
{
	for (std::uint8_t v : set)
		if (v == m) return true;
	return false;
}

// The base set of motions that pick the "away" tables. The B and C variants only take motions out
// of it, so a change here reaches all three.
bool InAway(std::uint8_t m) { return OrderIn(m, { 0, 1, 7, 8, 9, 15, 18, 19, 25, 46, 47, 53, 54, 55, 61 }); }
bool InAwayB(std::uint8_t m) { return m != 0 && m != 8 && InAway(m); }
bool InAwayC(std::uint8_t m) { return m != 9 && m != 15 && InAway(m); }
bool InPoseSide(std::uint8_t m) { return OrderIn(m, { 2, 6, 10, 14, 26, 27, 38, 39, 48, 52, 64, 65 }); }
bool InPoseSideB(std::uint8_t m) { return InPoseSide(m) || m == 56 || m == 60; }

// Only the position is checked; the callers must keep the table within 0..29. Position 0 passes
// and reads the filler 0, which looks the same as the hair layer.
std::uint8_t OrderAt(std::size_t table, std::uint8_t position)
{
	if (position > 7) throw std::out_of_range("layer position " + std::to_string(position));
	return OrderTables[table][position];
}

// Players carry their own body type, other figures take their NPC's model. An id above 65535 would
// be cut by the cast to another NPC's number, so it answers 0, as a missing NPC table does; with 0
// only styles 13..15 are usable.
std::uint8_t OrderBodyType(const THuman &h)
{
	if (h.Kind == KindLocalPlayer || h.Kind == KindOtherPlayer) return h.BodyType;
	return FNpc != nullptr && h.Id <= 65535 ? FNpc->GetNpcModel(static_cast<std::uint16_t>(h.Id)) : 0;
}

// The sub-style 1..3 of a style usable for the body type, 0 for none (also for a style of
// a group the body type cannot wear), -1 for a style outside every group.
int OrderSubStyle(std::uint8_t style, std::uint8_t bodyType, bool &usable)
{
	usable = false;
	if (style == 0) return 0;
	// Style 6 on body type 3 gives sub-style 2; on body type 2 it gives 0 and stays unusable.
	if (style >= 5 && style <= 7) {
		usable = bodyType == 1 || bodyType == 3;
		return usable ? style - 4 : 0;
	}
	if (style >= 9 && style <= 11) {
		usable = bodyType == 2 || bodyType == 4;
		return usable ? style - 8 : 0;
	}
	if (style >= 13 && style <= 15) {
		usable = true;
		return style - 12;
	}
	return -1;
}

// The table is 5 + sub, or 9 + sub for an away motion. The two blocks differ in layer 6: position
// 2 in rows 5..8, position 4, just under the hair, in rows 9..12.
std::uint8_t OrderRuleR(std::uint8_t m, int sub, std::uint8_t position)
{
	const bool away = InAway(m);
	switch (sub) {
	case 1:
		return OrderAt(away ? 10 : 6, position);
	case 2:
		return OrderAt(away ? 11 : 7, position);
	case 3:
		return OrderAt(away ? 12 : 8, position);
	default:
		return OrderAt(away ? 9 : 5, position);
	}
}

bool OrderDyedSlot6(const THuman &h)
{
	if (FItem == nullptr) return false;
	const TEquip &slot = h.LookSlotAt(6);
	// Either the item or its model item is enough. Id 0 and ids without a record (index 0) are
	// skipped before the look style is compared.
	for (std::uint16_t id : { slot.ItemId, slot.ModelItemId })
		if (id != 0 && FItem->IndexOfId(id) != 0 && FItem->GetItemRecord(id).LookStyle == 28) return true;
	return false;
}

} // namespace

std::uint8_t LayerOrderOf(const THuman &h, std::uint8_t style, std::uint8_t position, std::int32_t actionId)
{
	const std::uint8_t m = h.Motion;
	bool usable = false;
	const int sub = OrderSubStyle(style, OrderBodyType(h), usable);
	// A style outside the groups, such as 8, answers layer 0 for every position, before the
	// position is checked, so nothing is thrown.
	if (sub < 0) return 0;
	switch (actionId) {
	case 2232:
	case 2331:
	case 3232:
	case 3331:
	case 4232:
	case 4331:
	case 5232:
	case 5331:
		return OrderAt(5, position);
	case 2347:
	case 3347:
	case 4347:
	case 5347:
		// Pose actions are passed on, so a caller can ask this function for them too.
		return LayerOrderOfPose(h, style, position, actionId);
	default:
		break;
	}
	// Matches 2332..2335 and the same endings up to 5335; the outer range keeps 1332 or 6332 out.
	const std::int32_t ranged = actionId % 1000;
	if ((actionId >= 2000 && actionId < 6000 && ranged >= 332 && ranged <= 335) || actionId == 4256)
		return OrderRuleR(m, sub, position);
	const bool away = InAway(m);
	switch (actionId) {
	case 2760:
	case 3760:
	case 4760:
	case 5760:
	case 4807:
	case 4844:
	case 4860:
	case 5807:
	case 5844:
	case 5860:
		if (style != 0) {
			if (!usable) return OrderAt(away ? 22 : 26, position);
			// Sub-style 2 gives table 24 for an away motion and 28 otherwise.
			return OrderAt(static_cast<std::size_t>(away ? 22 + sub : 26 + sub), position);
		}
		if (m == 40 || m == 41) NoteFrameIndexUse();
		// Without a style, motions 40 and 41 are the only ones here whose order hangs on the
		// frame: frame 1 gives table 26, any other frame 22 as for an away motion.
		if (!away && ((m != 40 && m != 41) || h.FrameNo == 1)) return OrderAt(26, position);
		return OrderAt(22, position);
	default:
		break;
	}
	if (OrderDyedSlot6(h)) {
		// For style 10 (sub-style 2) this differs from OrderRuleR only at motions 0 and 8, which
		// take table 13 instead of 11.
		if (style == 10 && usable) return OrderAt(InAwayB(m) ? 11 : ((m == 0 || m == 8) ? 13 : 7), position);
		return OrderRuleR(m, sub, position);
	}
	// Table 3 is what sub-style 2 gets below as well; the special case is table 1 for the away
	// motions other than 9 and 15.
	if (style == 10 && usable) return OrderAt(InAwayC(m) ? 1 : 3, position);
	switch (sub) {
	case 1:
		return OrderAt(2, position);
	case 2:
		return OrderAt(3, position);
	case 3:
		return OrderAt(4, position);
	default:
		return OrderAt(1, position);
	}
}

std::uint8_t LayerOrderOfPose(const THuman &h, std::uint8_t style, std::uint8_t position, std::int32_t actionId)
{
	(void)actionId;
	const std::uint8_t m = h.Motion;
	const std::uint8_t f = h.FrameNo;
	// The frame chooses the order of the held poses only.
	if (m >= 32 && m <= 41) NoteFrameIndexUse();
	bool usable = false;
	const int sub = OrderSubStyle(style, OrderBodyType(h), usable);
	if (sub < 0) return 0;
	const bool held = ((m == 32 || m == 33) && f == 3) || ((m == 34 || m == 35) && f != 0)
	    || ((m == 36 || m == 37) && f == 2) || ((m == 40 || m == 41) && f != 0);
	if (usable && sub > 0) {
		// Three blocks by motion: with sub-style 2, motion 1 gives table 11, motion 2 gives 20 and
		// motion 3 gives 16. Away is tested first and wins.
		if (InAway(m)) return OrderAt(static_cast<std::size_t>(9 + sub), position);
		if (InPoseSide(m) || held) return OrderAt(static_cast<std::size_t>(18 + sub), position);
		return OrderAt(static_cast<std::size_t>(14 + sub), position);
	}
	if (InAway(m)) return OrderAt(9, position);
	// With no usable sub-style the base rows 9, 18 and 14 serve. Style 0 has wider sets than a
	// style the body type cannot wear: motions 56 and 60 here, and below also frame 2 of motions
	// 32 and 33 and frame 3 of 36 and 37.
	if (style == 0 ? InPoseSideB(m) : InPoseSide(m)) return OrderAt(18, position);
	const bool heldB = ((m == 32 || m == 33) && (style == 0 ? (f == 2 || f == 3) : f == 3))
	    || ((m == 34 || m == 35) && f != 0) || ((m == 36 || m == 37) && (style == 0 ? (f == 2 || f == 3) : f == 2));
	if (heldB || ((m == 40 || m == 41) && f != 0)) return OrderAt(18, position);
	return OrderAt(14, position);
}

std::uint8_t RobotLayerOrderOf(const THuman &h, std::uint8_t position, std::int32_t actionId)
{
	if (position > 7) throw std::out_of_range("robot layer position " + std::to_string(position));
	const std::uint8_t m = h.Motion;
	// The fallback for motions that no list of the action's branch names, such as 18.
	std::size_t table = 2;
	if (actionId >= 3100 && actionId <= 3199) {
		if (m == 20) NoteFrameIndexUse();
		if (OrderIn(m, { 0, 24, 40 }))
			table = 3;
		else if (OrderIn(m,
		             { 1, 2, 6, 7, 9, 10, 14, 15, 17, 31, 34, 38, 39, 41, 47, 49, 50, 54, 55, 57, 62, 63, 65, 71, 73,
		                 74, 78, 79, 82, 86, 87 }))
			table = 6;
		else if (OrderIn(m,
		             { 3, 4, 5, 11, 12, 13, 19, 20, 21, 26, 27, 29, 30, 35, 36, 37, 42, 43, 45, 46, 51, 52, 53, 59, 60,
		                 61, 67, 68, 69, 75, 76, 77, 83, 84, 85 }))
			table = m == 20 && h.FrameNo == 4 ? 5 : 1;
		else if (OrderIn(m, { 8, 16, 32, 48, 56, 64, 72, 80, 81 }))
			table = 7;
		else if (m == 28 || m == 44)
			table = 8;
		else if (m == 58 || m == 66 || m == 70)
			table = 9;
	} else if (actionId == 4000) {
		return 0;
	} else {
		// These lists are not those of the 3100..3199 actions: motion 8 gives table 3 here but 7
		// there, and motion 37 falls back to 2 here but gives 1 there.
		if (OrderIn(m, { 0, 8, 16, 24, 32, 40, 48, 56, 64, 72, 80 }))
			table = 3;
		else if (OrderIn(m,
		             { 3, 4, 5, 11, 12, 13, 19, 20, 21, 26, 27, 29, 30, 35, 36, 42, 43, 45, 46, 51, 52, 53, 59, 60, 61,
		                 67, 68, 69, 75, 76, 77, 83, 84, 85 }))
			table = 1;
		else if (m == 28 || m == 44)
			table = 4;
	}
	return RobotTables[table][position];
}

namespace {

// The result tells whether the action is a pose of a player with a body type, not whether
// something was drawn: body types 1 and 2 have no family and still return true, as does a missing
// picture set.
bool PoseLayerFor(THuman &h, std::int32_t actionId, std::int32_t job, std::uint8_t scaleReset, std::uint8_t forcedFrame,
    std::uint8_t mode, std::uint8_t alpha, std::uint32_t overlayColour)
{
	const bool player = h.Kind == KindLocalPlayer || h.Kind == KindOtherPlayer;
	if (!player || (actionId != 2347 && actionId != 3347 && actionId != 4347 && actionId != 5347) || h.BodyType == 0)
		return false;
	std::int32_t layer = 0;
	const char *family = nullptr;
	if (h.BodyType == 3) {
		// Job 2 draws picture 4350 here and 5350 for body type 4; job 0 draws the base picture
		// 4348.
		layer = 4348 + job;
		family = "004e";
	} else if (h.BodyType == 4) {
		layer = 5348 + job;
		family = "005e";
	}
	if (family != nullptr) {
		if (Trole_show *set = RoleShowForPicNo(layer, family))
			set->Draw(layer, h.Motion, h.FrameCount, h.FrameNo, h, scaleReset, forcedFrame, mode, alpha, overlayColour,
			    false, 0, 0);
	}
	return true;
}

} // namespace

bool DrawJobPoseLayer(THuman &h, std::int32_t actionId, std::uint8_t scaleReset, std::uint8_t forcedFrame,
    std::uint8_t mode, std::uint8_t alpha, std::uint32_t overlayColour)
{
	// Job 0 has to be turned away, since it would pick the base picture that DrawPoseLayer draws.
	if (h.Job < 1 || h.Job > 6) return false;
	return PoseLayerFor(h, actionId, h.Job, scaleReset, forcedFrame, mode, alpha, overlayColour);
}

bool DrawPoseLayer(THuman &h, std::int32_t actionId, std::uint8_t scaleReset, std::uint8_t forcedFrame,
    std::uint8_t mode, std::uint8_t alpha, std::uint32_t overlayColour)
{
	return PoseLayerFor(h, actionId, 0, scaleReset, forcedFrame, mode, alpha, overlayColour);
}

} // namespace orvel
