// Fixture writer of the skill motion file "SkillData.MBTM": record bodies built from
// their fields in file order, then the index and the record count. Counts follow the
// lists unless a test sets one of its own (to write a count longer than its body).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orvel::test {

struct MotionPointSpec {
	std::int32_t x = 0, y = 0;
};

struct MotionFrameSpec {
	std::uint8_t pose = 0, action = 0;
	double speed = 0;
	std::uint32_t wait = 0;
	// The key point offset of this frame, per facing 0..7 (all facings the same unless set).
	std::array<MotionPointSpec, 8> key {};
};

struct MotionEffectSpec {
	std::int32_t picNo = 0;
	std::vector<MotionPointSpec> path; // the same points for every facing
	double speed = 0;
	std::int32_t frameTime = 0;
	std::uint8_t endFrame = 0, firstFrame = 1, lastFrame = 1, level = 0;
	std::int32_t delay = 0;
	std::uint8_t playMode = 1, modeCode = 0, loops = 0, arcDown = 0, dir = 0;
	float arcScale = 0;
	std::uint16_t scale = 0;
};

struct MotionCueSpec {
	std::uint16_t code = 0;
	std::int32_t trigger = 0;
	std::uint8_t flag = 0;
};

struct MotionCameraSpec {
	MotionPointSpec target;
	double speed = 0;
	std::int32_t wait = 0;
	std::uint8_t flag = 0;
};

struct MotionHitSpec {
	std::uint8_t kind = 0;
	std::int32_t trigger1 = 0, trigger2 = 0;
};

struct MotionBodySpec {
	std::uint16_t motionNo = 0;
	std::uint8_t motionClass = 0, approachKind = 0, leaveKind = 0;
	std::int32_t motionTime = 0;
	float approachArc = 0, leaveArc = 0;
	std::uint8_t param2 = 0;
	std::uint16_t param3 = 0;
	std::uint32_t param4 = 0;
	std::uint8_t damageSplitMode = 0;
	std::vector<std::pair<std::int32_t, std::uint8_t>> damageHits;
	std::vector<MotionFrameSpec> frames;
	std::optional<std::uint8_t> keyCount; // the frame count unless set
	std::vector<MotionEffectSpec> effects;
	std::vector<std::uint8_t> drawOrder; // effects + 1 bytes; 1, 2, ... unless set
	std::vector<MotionCueSpec> cues;
	std::uint8_t cameraMode = 0;
	std::vector<MotionCameraSpec> camera;
	std::uint8_t heightMode = 0;
	std::vector<MotionPointSpec> heightPoints;
	std::vector<std::pair<std::uint8_t, std::uint8_t>> heightSegs;
	std::vector<MotionHitSpec> hits;
	std::array<std::array<std::uint16_t, 6>, 6> classSoundNos {};
	std::array<std::uint32_t, 6> classSoundTriggers {};
	std::array<std::array<std::uint16_t, 6>, 5> voiceNos {};
	std::array<std::uint32_t, 6> voiceTriggers {};
	std::uint8_t mirrorFrom = 0, mirrorTo = 0, effectMirrorFrom = 0, effectMirrorTo = 0, tail5 = 0;
	// A count written instead of the list's own (the list's entries are still written).
	std::optional<std::uint8_t> frameCountOverride, cueCountOverride, effectCountOverride;
};

std::string MotionBodyBytes(const MotionBodySpec &spec);

// One record of the file: its index entry's number, and its body.
struct MotionFileEntry {
	MotionFileEntry(std::uint16_t no, std::string bytes, std::optional<std::int32_t> at = std::nullopt,
	    std::optional<std::uint32_t> size = std::nullopt)
	    : motionNo(no)
	    , body(std::move(bytes))
	    , offset(at)
	    , length(size)
	{
	}
	std::uint16_t motionNo = 0;
	std::string body;
	std::optional<std::int32_t> offset; // the real offset unless set
	std::optional<std::uint32_t> length; // the body's length unless set
};

// Bodies in order, the index, then the count (countOverride written instead when set).
std::string SkillMotionFileBytes(
    const std::vector<MotionFileEntry> &entries, std::optional<std::uint16_t> countOverride = std::nullopt);

// The sample records: 1 one hit, 2 three hits of 33 %, 3 a reaction linked from 2.
std::vector<MotionFileEntry> SampleMotionEntries();

} // namespace orvel::test
