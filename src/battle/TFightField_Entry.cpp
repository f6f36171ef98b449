// What the field takes from the battle entry once (battle engine): its marker pictures and
// the direction between the entry record's two side cells.
#include <algorithm>
#include <string>

#include "battle/TFightField.h"
#include "platform/Clock.h"
#include "world/CellGrid.h"

namespace orvel {

namespace {

// Marker pictures are looked up by name through the host and measured frame by frame, with -1
// standing for a missing one, and their clocks and frame counters start together. Separately, the
// entry record's cells give one screen direction, 2, 4, 6 or 8, or 0 when a side has no usable
// cell. Neither method needs the other's result.
constexpr std::int32_t kAwlFrames = 6;
constexpr std::int32_t kThinkFrames = 4;
constexpr std::int32_t kEffectFrames = 4;

std::uint16_t FrameSize(std::int32_t Pixels, std::int32_t Frames)
{
	// The division drops the remainder and the clamp keeps the result in 16 bits: 100 pixels in 6
	// frames give 16, a negative size gives 0.
	return static_cast<std::uint16_t>(std::clamp(Pixels / Frames, 0, 0xFFFF));
}

} // namespace

void TFightField::LoadMarkerPictures()
{
	// A strip of frames one under the other: its width and one frame's height.
	const auto stripSize = [this](std::int32_t pic, std::int32_t frames, std::uint16_t &width, std::uint16_t &height) {
		// A missing strip leaves its width and height as they were.
		if (pic == -1) return;
		width = FrameSize(host_.PicWidth(pic), 1);
		height = FrameSize(host_.PicHeight(pic), frames);
	};
	PicTriangle = { host_.PicIndex("triangle1"), host_.PicIndex("triangle2") };
	PicAwl = host_.PicIndex("AwlYellow");
	stripSize(PicAwl, kAwlFrames, AwlWidth, AwlFrameHeight);
	PicAutoTarget = host_.PicIndex("Icon_AutoTarget_1");
	if (PicAutoTarget != -1) {
		AutoTargetWidth = host_.PicWidth(PicAutoTarget);
		AutoTargetHeight = host_.PicHeight(PicAutoTarget);
	}
	PicWait = host_.PicIndex("Icon_Wait");
	PicThink = host_.PicIndex("Icon_Think");
	PicRetreat = host_.PicIndex("Icon_Retreat");
	stripSize(PicThink, kThinkFrames, ThinkWidth, ThinkFrameHeight);
	PicEffect = host_.PicIndex("E119");
	stripSize(PicEffect, kEffectFrames, EffectWidth, EffectFrameHeight);
	PicActed = host_.LoadPic("Battle_Acted");
	// A missing critical strip is made from the archive entry two numbers lower.
	for (std::size_t i = 0; i < PicCritical.size(); ++i) {
		// Index 0 asks for Critical_3 and falls back on Critical_1; the second lookup may still
		// answer -1.
		const std::string name = "Critical_" + std::to_string(i + 3);
		PicCritical[i] = host_.PicIndex(name);
		if (PicCritical[i] != -1) continue;
		host_.LoadArchivePic("Critical_" + std::to_string(i + 1));
		PicCritical[i] = host_.PicIndex(name);
	}
	AwlTick = EffectTick = platform::Now();
	AwlFrame = WaitMarkFrame = EffectFrame = 0;
}

void TFightField::ComputeAttackDirection()
{
	// With no entry record the earlier direction stays; from here on, a failed search leaves 0.
	if (EntryRecord == 0) return;
	AttackDirection = 0;
	const rFightEnterInfo *r = host_.EntryRecordAt(EntryRecord);
	if (r == nullptr) return;
	const TEnterCell *a = nullptr, *b = nullptr;
	const std::size_t count = std::min<std::size_t>(r->CellCount, r->Cells.size());
	for (std::size_t i = 0; i < count && (a == nullptr || b == nullptr); ++i) {
		const TEnterCell &c = r->Cells[i];
		// Coordinates 0,0 mark an unused entry, so they cannot stand for a side.
		if (c.X == 0 && c.Y == 0) continue;
		if (a == nullptr && c.Type == 3) a = &c;
		if (b == nullptr && c.Type == 2) b = &c;
	}
	if (a == nullptr || b == nullptr) return;
	const ScreenPoint pa = CellToScreen(a->X, a->Y), pb = CellToScreen(b->X, b->Y);
	// Compared in screen points: a at 300,200 and b at 100,100 is right and below, so 8. On a tie
	// in one axis, left or above gives 4; right, below or the same point gives 8.
	const bool right = pa.X > pb.X, left = pa.X < pb.X, below = pa.Y > pb.Y, above = pa.Y < pb.Y;
	if (right && below) AttackDirection = 8;
	else if (right && above) AttackDirection = 6;
	else if (left && below) AttackDirection = 2;
	else if (left && above) AttackDirection = 4;
	else if (left || above) AttackDirection = 4;
	else AttackDirection = 8;
}

} // namespace orvel
