// The skill motion records (battle motion layer): every attack and skill is one record of
// "Data\SkillData.MBTM" (bodies, then a 10-byte index entry per record, then a 16-bit
// count), read once at start-up into the one Fivra_TMotionSkill. Records are looked up by
// motion number and stay read-only; every list keeps its 1-based slots with slot 0 empty.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvel {

struct SkillPoint {
	std::int32_t x = 0;
	std::int32_t y = 0;
	constexpr bool operator==(const SkillPoint &) const = default;
};

struct SkillDamageHit {
	std::int32_t DamageHitTrigger = 0;
	std::uint8_t DamageHitPercent = 0;
};

struct SkillMotionFrame {
	std::uint8_t FramePose = 0; // action in the high five bits, relative direction in the low three
	std::uint8_t FrameAction = 0;
	double FrameSpeed = 0; // pixels per millisecond toward the frame's key point
	std::uint32_t FrameWait = 0; // milliseconds at the key point
};

struct SkillEffectEntry {
	std::int32_t EffectPicNo = 0;
	std::uint8_t EffectPointCount = 0;
	std::array<std::vector<SkillPoint>, 8> EffectPaths; // per facing, 1..EffectPointCount
	double EffectSpeed = 0;
	std::int32_t EffectFrameTime = 0;
	std::uint8_t EffectEndFrame = 0, EffectFirstFrame = 0, EffectLastFrame = 0, EffectLevel = 0;
	std::int32_t EffectDelay = 0;
	std::uint8_t EffectPlayMode = 0, EffectModeCode = 0, EffectLoops = 0, EffectArcDown = 0, EffectDir = 0;
	float EffectArcScale = 0;
};

struct SkillSoundCue {
	std::uint16_t SoundCode = 0; // first decimal digit the kind (1 effect sound, 4 voice), mod 10,000 the number
	std::int32_t SoundTrigger = 0;
	std::uint8_t SoundFlag = 0;
};

struct SkillCameraStep {
	SkillPoint CameraTarget;
	double CameraSpeed = 0;
	std::int32_t CameraWait = 0;
	std::uint8_t CameraStepFlag = 0;
};

struct SkillHeightSeg {
	std::uint8_t HeightSegFrom = 0, HeightSegTo = 0;
};

struct SkillHitEntry {
	std::uint8_t HitKind = 0;
	std::int32_t HitTrigger1 = 0, HitTrigger2 = 0;
};

// One record, fields in file order under their own names. Lists sized by a count hold
// count + 1 entries; the readers of these lists bound their indexes by the counts.
struct TSkillMotionRec {
	std::uint16_t MotionNo = 0;
	std::uint8_t MotionClass = 0;
	std::uint8_t ApproachKind = 0, LeaveKind = 0; // 0 walk, 1 jump
	std::int32_t MotionTime = 0;
	float ApproachArc = 0, LeaveArc = 0;
	std::uint8_t Param2 = 0;
	std::uint16_t Param3 = 0; // the linked motion
	std::uint32_t Param4 = 0; // the strike time
	std::uint8_t DamageSplitMode = 0;
	std::uint8_t DamageHitCount = 0;
	std::vector<SkillDamageHit> DamageHits;
	std::uint8_t FrameCount = 0;
	std::vector<SkillMotionFrame> Frames;
	std::uint8_t KeyCount = 0;
	std::array<std::vector<SkillPoint>, 8> KeyOffsets; // max(FrameCount, KeyCount) + 1 each
	std::uint8_t EffectCount = 0;
	std::vector<SkillEffectEntry> Effects;
	std::vector<std::uint8_t> EffectDrawOrder; // positions 1..EffectCount + 1
	std::uint8_t SoundCueCount = 0;
	std::vector<SkillSoundCue> SoundCues;
	std::uint8_t CameraMode = 0;
	std::uint8_t CameraStepCount = 0;
	std::vector<SkillCameraStep> CameraSteps;
	std::uint8_t HeightMode = 0;
	std::uint8_t HeightPointCount = 0;
	std::vector<SkillPoint> HeightPoints;
	std::uint8_t HeightSegCount = 0;
	std::vector<SkillHeightSeg> HeightSegs;
	std::uint8_t HitCount = 0;
	std::vector<SkillHitEntry> Hits;
	std::array<std::array<std::uint16_t, 6>, 6> ClassSoundNos {};
	std::array<std::uint32_t, 6> ClassSoundTriggers {};
	std::array<std::uint8_t, 6> Block3 {}, Block4 {};
	std::array<std::array<std::uint16_t, 6>, 5> VoiceNos {};
	std::array<std::uint32_t, 6> VoiceTriggers {};
	std::array<std::uint8_t, 6> Block7 {};
	std::uint8_t MirrorFrom = 0, MirrorTo = 0;
	std::uint8_t EffectMirrorFrom = 0, EffectMirrorTo = 0;
	std::uint8_t Tail5 = 0;
	std::vector<std::uint16_t> EffectScale; // 1..EffectCount, 0 meaning 100 %
};

// The most entries the players of a record have room for; a record asking for more is
// refused whole.
inline constexpr int kMaxMotionFrames = 100;
inline constexpr int kMaxMotionPoints = 200;
inline constexpr int kMaxHeightSegs = 20;
inline constexpr int kMaxCameraSteps = 20;
inline constexpr int kMaxMotionEffects = 11;
inline constexpr int kMaxSoundCues = 50;

struct SkillMotionIndexEntry {
	std::uint16_t MotionNo = 0;
	std::int32_t BodyOffset = 0;
	std::uint32_t BodyLength = 0;
};

// Reads one body; empty text on success, else why the record is refused.
std::string ReadSkillMotionBody(std::span<const std::uint8_t> body, TSkillMotionRec &out);

class Fivra_TMotionSkill {
public:
	Fivra_TMotionSkill();

	std::vector<TSkillMotionRec> Records; // Count + 1, element 0 never filled
	std::vector<std::uint16_t> Index; // 65,536 entries: 0 none, else the position in Records
	std::uint16_t Count = 0;
	std::vector<SkillMotionIndexEntry> Entries; // only while loading

	// Opens and indexes the file; true when the index was read. A missing file, or an
	// index that does not fit in the file, loads nothing.
	bool LoadSkillMotionData(std::string_view fileName);
	// The same on the bytes of a file.
	bool LoadSkillMotionBytes(std::string bytes);
	// Reads every body into Records and fills Index. An entry outside the file or a body
	// that its counts do not fit is skipped with a log line; the others still load.
	void ParseMotions();
	// The record position of a motion number (taken modulo 65,536); 0 when none.
	std::uint16_t MotionIndex(std::int64_t motionNo) const;
	// The record of a motion number, nullptr when none.
	const TSkillMotionRec *Find(std::int64_t motionNo) const;
	// The records that loaded.
	int LoadedCount() const;

private:
	std::string file_; // only while loading
	int loaded_ = 0; // the Index entries set
};

// The program's one store of skill motion records (nullptr before start-up made it).
extern Fivra_TMotionSkill *Fivra_MotionSkill;

} // namespace orvel
