// What the field takes from the battle entry once (battle engine): its marker pictures and
// the direction between the entry record's two side cells.
#include <algorithm>
#include <string>

#include "battle/TFightField.h"
#include "platform/Clock.h"
#include "world/CellGrid.h"

namespace orvel {

namespace {

constexpr std::int32_t kAwlFrames = 6;
constexpr std::int32_t kThinkFrames = 4;
constexpr std::int32_t kEffectFrames = 4;

std::uint16_t FrameSize(std::int32_t Pixels, std::int32_t Frames)
{
	return static_cast<std::uint16_t>(std::clamp(Pixels / Frames, 0, 0xFFFF));
}

} // namespace

void TFightField::LoadMarkerPictures()
{
	PicTriangle = { host_.PicIndex("triangle1"), host_.PicIndex("triangle2") };
	PicAwl = host_.PicIndex("AwlYellow");
	if (PicAwl != -1) {
		AwlWidth = FrameSize(host_.PicWidth(PicAwl), 1);
		AwlFrameHeight = FrameSize(host_.PicHeight(PicAwl), kAwlFrames);
	}
	PicAutoTarget = host_.PicIndex("Icon_AutoTarget_1");
	if (PicAutoTarget != -1) {
		AutoTargetWidth = host_.PicWidth(PicAutoTarget);
		AutoTargetHeight = host_.PicHeight(PicAutoTarget);
	}
	PicWait = host_.PicIndex("Icon_Wait");
	PicThink = host_.PicIndex("Icon_Think");
	PicRetreat = host_.PicIndex("Icon_Retreat");
	if (PicThink != -1) {
		ThinkWidth = FrameSize(host_.PicWidth(PicThink), 1);
		ThinkFrameHeight = FrameSize(host_.PicHeight(PicThink), kThinkFrames);
	}
	PicEffect = host_.PicIndex("E119");
	if (PicEffect != -1) {
		EffectWidth = FrameSize(host_.PicWidth(PicEffect), 1);
		EffectFrameHeight = FrameSize(host_.PicHeight(PicEffect), kEffectFrames);
	}
	PicActed = host_.LoadPic("Battle_Acted");
	// A missing critical strip is made from the archive entry two numbers lower.
	for (std::size_t i = 0; i < PicCritical.size(); ++i) {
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
	if (EntryRecord == 0) return;
	AttackDirection = 0;
	const rFightEnterInfo *r = host_.EntryRecordAt(EntryRecord);
	if (r == nullptr) return;
	const TEnterCell *a = nullptr, *b = nullptr;
	const std::size_t count = std::min<std::size_t>(r->CellCount, r->Cells.size());
	for (std::size_t i = 0; i < count && (a == nullptr || b == nullptr); ++i) {
		const TEnterCell &c = r->Cells[i];
		if (c.X == 0 && c.Y == 0) continue;
		if (a == nullptr && c.Type == 3) a = &c;
		if (b == nullptr && c.Type == 2) b = &c;
	}
	if (a == nullptr || b == nullptr) return;
	const ScreenPoint pa = CellToScreen(a->X, a->Y), pb = CellToScreen(b->X, b->Y);
	const bool right = pa.X > pb.X, left = pa.X < pb.X, below = pa.Y > pb.Y, above = pa.Y < pb.Y;
	if (right && below) AttackDirection = 8;
	else if (right && above) AttackDirection = 6;
	else if (left && below) AttackDirection = 2;
	else if (left && above) AttackDirection = 4;
	else if (left || above) AttackDirection = 4;
	else AttackDirection = 8;
}

} // namespace orvel
