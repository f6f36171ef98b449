// Fixture writer of the skill motion file.
#include "support/FixtureSkillMotion.h"

#include "base/ByteWriter.h"

namespace orvel::test {

namespace {

// Serialises motion specs into record bodies through a byte writer, then joins the bodies with an
// index and a count. Fields go out strictly in file order with nothing to mark them, so moving one
// write shifts all that follows. The sample entries are built by the same two steps a test would
// use, body first and then the entry.
void WriteMotionPoint(base::ByteWriter &w, const MotionPointSpec &p) { w.I32(p.x).I32(p.y); }

} // namespace

std::string MotionBodyBytes(const MotionBodySpec &s)
{
	base::ByteWriter w;
	w.U16(s.motionNo).U8(s.motionClass).U8(s.approachKind).U8(s.leaveKind).I32(s.motionTime);
	w.F32(s.approachArc).F32(s.leaveArc).U8(s.param2).U16(s.param3).U32(s.param4).U8(s.damageSplitMode);
	w.U8(static_cast<std::uint8_t>(s.damageHits.size()));
	for (const auto &[trigger, percent] : s.damageHits)
		w.I32(trigger).U8(percent);
	// An override changes this byte alone. The loop below still follows the real list, which is
	// how a test gets a count that disagrees with its data.
	w.U8(s.frameCountOverride.value_or(static_cast<std::uint8_t>(s.frames.size())));
	for (const MotionFrameSpec &f : s.frames)
		w.U8(f.pose).U8(f.action).F64(f.speed).U32(f.wait);
	w.U8(s.keyCount.value_or(static_cast<std::uint8_t>(s.frames.size())));
	// Facing is the outer loop: all frames' points for facing 0, then all for facing 1. Two frames
	// give 16 points, whatever keyCount says.
	for (int facing = 0; facing < 8; ++facing)
		for (const MotionFrameSpec &f : s.frames)
			WriteMotionPoint(w, f.key[static_cast<std::size_t>(facing)]);
	w.U8(s.effectCountOverride.value_or(static_cast<std::uint8_t>(s.effects.size())));
	for (const MotionEffectSpec &e : s.effects) {
		w.I32(e.picNo).U8(static_cast<std::uint8_t>(e.path.size()));
		// The count byte above holds the points of one facing, while the path itself is written
		// eight times.
		for (int facing = 0; facing < 8; ++facing)
			for (const MotionPointSpec &p : e.path)
				WriteMotionPoint(w, p);
		w.F64(e.speed).I32(e.frameTime).U8(e.endFrame).U8(e.firstFrame).U8(e.lastFrame).U8(e.level).I32(e.delay);
		w.U8(e.playMode).U8(e.modeCode).U8(e.loops).U8(e.arcDown).U8(e.dir).F32(e.arcScale);
	}
	// One byte more than there are effects, so a body without effects still gets one. A short
	// drawOrder is filled up by position: one effect and an empty list give 1, 2. Surplus entries
	// are dropped.
	for (std::size_t k = 0; k <= s.effects.size(); ++k)
		w.U8(k < s.drawOrder.size() ? s.drawOrder[k] : static_cast<std::uint8_t>(k + 1));
	w.U8(s.cueCountOverride.value_or(static_cast<std::uint8_t>(s.cues.size())));
	for (const MotionCueSpec &c : s.cues)
		w.U16(c.code).I32(c.trigger).U8(c.flag);
	w.U8(s.cameraMode).U8(static_cast<std::uint8_t>(s.camera.size()));
	for (const MotionCameraSpec &c : s.camera) {
		WriteMotionPoint(w, c.target);
		w.F64(c.speed).I32(c.wait).U8(c.flag);
	}
	w.U8(s.heightMode).U8(static_cast<std::uint8_t>(s.heightPoints.size()));
	for (const MotionPointSpec &p : s.heightPoints)
		WriteMotionPoint(w, p);
	w.U8(static_cast<std::uint8_t>(s.heightSegs.size()));
	for (const auto &[from, to] : s.heightSegs)
		w.U8(from).U8(to);
	w.U8(static_cast<std::uint8_t>(s.hits.size()));
	for (const MotionHitSpec &h : s.hits)
		w.U8(h.kind).I32(h.trigger1).I32(h.trigger2);
	for (const auto &row : s.classSoundNos)
		for (std::uint16_t n : row)
			w.U16(n);
	for (std::uint32_t t : s.classSoundTriggers)
		w.U32(t);
	w.Zeros(12);
	for (const auto &row : s.voiceNos)
		for (std::uint16_t n : row)
			w.U16(n);
	for (std::uint32_t t : s.voiceTriggers)
		w.U32(t);
	w.Zeros(6);
	w.U8(s.mirrorFrom).U8(s.mirrorTo).U8(s.effectMirrorFrom).U8(s.effectMirrorTo).U8(s.tail5);
	// The scales stand apart from the effects they belong to, in the same order and one for each
	// effect in the list, even when the effect count is overridden.
	for (const MotionEffectSpec &e : s.effects)
		w.U16(e.scale);
	return w.Take();
}

std::string SkillMotionFileBytes(
    const std::vector<MotionFileEntry> &entries, std::optional<std::uint16_t> countOverride)
{
	base::ByteWriter bodies, index;
	for (const MotionFileEntry &e : entries) {
		// Taken before the body is appended, so it is the body's start. Bodies open the file, so
		// it is also the offset from the file's start.
		const auto at = static_cast<std::int32_t>(bodies.Size());
		bodies.Bytes(e.body);
		index.U16(e.motionNo)
		    .I32(e.offset.value_or(at))
		    .U32(e.length.value_or(static_cast<std::uint32_t>(e.body.size())));
	}
	base::ByteWriter out;
	out.Bytes(bodies.Take()).Bytes(index.Take());
	out.U16(countOverride.value_or(static_cast<std::uint16_t>(entries.size())));
	return out.Take();
}

std::vector<MotionFileEntry> SampleMotionEntries()
{
	// A strike: a step forward of 40 pixels, back, one effect on the target, one sound.
	MotionBodySpec strike;
	strike.motionNo = 1;
	strike.param4 = 300;
	strike.damageHits = { { 2, 100 } };
	for (int k = 0; k < 2; ++k) {
		MotionFrameSpec f;
		f.pose = static_cast<std::uint8_t>(8 << 3);
		f.speed = 0.3;
		f.wait = 120;
		for (auto &p : f.key)
			p = { k == 0 ? 0 : -40, 0 };
		strike.frames.push_back(f);
	}
	MotionEffectSpec burst;
	burst.picNo = 9001;
	burst.path = { { 0, -50 } };
	burst.frameTime = 60;
	burst.endFrame = 4;
	burst.firstFrame = 1;
	burst.lastFrame = 4;
	burst.delay = 2;
	burst.playMode = 3;
	strike.effects = { burst };
	strike.cues = { { 10001, 2, 0 } };
	strike.hits = { { 1, 2, 0 } };

	// Keeps the strike's frames and effect. The triggers 1, 150 and 300 are repeated in damage
	// hits, cues and hits and have to be changed together; the percentages add up to 100.
	MotionBodySpec triple = strike;
	triple.motionNo = 2;
	triple.param3 = 3;
	triple.damageSplitMode = 2;
	triple.damageHits = { { 1, 33 }, { 150, 33 }, { 300, 34 } };
	triple.cues = { { 10001, 1, 0 }, { 10001, 150, 0 }, { 10001, 300, 0 } };
	triple.hits = { { 1, 1, 0 }, { 1, 150, 0 }, { 1, 300, 0 } };

	MotionBodySpec reaction;
	reaction.motionNo = 3;
	MotionFrameSpec still;
	still.pose = static_cast<std::uint8_t>(3 << 3);
	still.wait = 200;
	reaction.frames = { still };

	// Each number is given twice, in the index entry and inside the body, and nothing checks that
	// they match.
	return { { 1, MotionBodyBytes(strike) }, { 2, MotionBodyBytes(triple) }, { 3, MotionBodyBytes(reaction) } };
}

} // namespace orvel::test
