// The skill motion records: the file's index, then each body read field by field.
#include "battle/Fivra_MotionSkill.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "base/ByteReader.h"
#include "base/Log.h"
#include "platform/Files.h"

namespace orvel {

// Turns the bytes of the motion file into records that can be looked up by motion number. Loading
// has two stages: LoadSkillMotionData hands the file's bytes to LoadSkillMotionBytes, which
// decodes the index at their end into Entries, then ParseMotions cuts out each body, has
// ReadSkillMotionBody decode it and notes its position in Index. Both stages share file_ and
// Entries, which ParseMotions empties when done, so it is to run once after each successful load.
// MotionIndex and Find work from Index and Records afterwards.
Fivra_TMotionSkill *Fivra_MotionSkill = nullptr;

namespace {

// Two bytes of motion number, four of body offset and four of length; it must match the reads in
// LoadSkillMotionBytes.
constexpr std::size_t kMotionIndexEntrySize = 10;

SkillPoint ReadMotionPoint(base::ByteReader &r)
{
	SkillPoint p;
	p.x = r.ReadI32();
	p.y = r.ReadI32();
	return p;
}

// A count that sizes a list, refused when the players have no room for it.
bool MotionCountFits(int count, int cap, const char *what, std::string &why)
{
	// A count equal to the cap passes. The text is written only on refusal: 120 frames give
	// "frames 120 above 100".
	if (count <= cap) return true;
	why = std::string(what) + " " + std::to_string(count) + " above " + std::to_string(cap);
	return false;
}

} // namespace

// Fields follow one another without stored offsets, so the order and width of the reads are the
// format itself: one changed read shifts everything after it. Counts are checked as they are read,
// a short body only at the end. On refusal m keeps what was read so far, and the caller has to
// discard it.
std::string ReadSkillMotionBody(std::span<const std::uint8_t> body, TSkillMotionRec &m)
{
	base::ByteReader r(body);
	std::string why;
	m = TSkillMotionRec {};
	m.MotionNo = r.ReadU16();
	m.MotionClass = r.ReadU8();
	m.ApproachKind = r.ReadU8();
	m.LeaveKind = r.ReadU8();
	m.MotionTime = r.ReadI32();
	m.ApproachArc = r.ReadF32();
	m.LeaveArc = r.ReadF32();
	m.Param2 = r.ReadU8();
	m.Param3 = r.ReadU16();
	m.Param4 = r.ReadU32();
	m.DamageSplitMode = r.ReadU8();
	m.DamageHitCount = r.ReadU8();
	// Three hits make four entries, used from 1 to 3. This list and Hits further down have no cap
	// of their own; the one-byte count limits them to 255.
	m.DamageHits.resize(m.DamageHitCount + 1u);
	for (int k = 1; k <= m.DamageHitCount; ++k) {
		m.DamageHits[k].DamageHitTrigger = r.ReadI32();
		m.DamageHits[k].DamageHitPercent = r.ReadU8();
	}
	m.FrameCount = r.ReadU8();
	if (!MotionCountFits(m.FrameCount, kMaxMotionFrames, "frames", why)) return why;
	m.Frames.resize(m.FrameCount + 1u);
	for (int k = 1; k <= m.FrameCount; ++k) {
		SkillMotionFrame &f = m.Frames[k];
		f.FramePose = r.ReadU8();
		f.FrameAction = r.ReadU8();
		f.FrameSpeed = r.ReadF64();
		f.FrameWait = r.ReadU32();
	}
	m.KeyCount = r.ReadU8();
	if (!MotionCountFits(m.KeyCount, kMaxMotionPoints, "key points", why)) return why;
	// Only FrameCount offsets are stored per facing; extra key points stay (0, 0).
	const std::size_t keySlots = std::max(m.FrameCount, m.KeyCount) + 1u;
	// With FrameCount 3 and KeyCount 5 each of the eight facings gets slots 0 to 5; the body fills
	// 1 to 3, and 4 and 5 stay zero.
	for (auto &facing : m.KeyOffsets) {
		facing.assign(keySlots, SkillPoint {});
		for (int k = 1; k <= m.FrameCount; ++k)
			facing[k] = ReadMotionPoint(r);
	}
	m.EffectCount = r.ReadU8();
	if (!MotionCountFits(m.EffectCount, kMaxMotionEffects, "effects", why)) return why;
	m.Effects.resize(m.EffectCount + 1u);
	for (int k = 1; k <= m.EffectCount; ++k) {
		SkillEffectEntry &e = m.Effects[k];
		e.EffectPicNo = r.ReadI32();
		e.EffectPointCount = r.ReadU8();
		// Tested before the paths are sized, because this one count applies to all eight facings:
		// 10 points mean 80 stored points for the effect.
		if (!MotionCountFits(e.EffectPointCount, kMaxMotionPoints, "effect path points", why)) return why;
		for (auto &path : e.EffectPaths) {
			path.assign(e.EffectPointCount + 1u, SkillPoint {});
			for (int q = 1; q <= e.EffectPointCount; ++q)
				path[q] = ReadMotionPoint(r);
		}
		e.EffectSpeed = r.ReadF64();
		e.EffectFrameTime = r.ReadI32();
		e.EffectEndFrame = r.ReadU8();
		e.EffectFirstFrame = r.ReadU8();
		e.EffectLastFrame = r.ReadU8();
		e.EffectLevel = r.ReadU8();
		e.EffectDelay = r.ReadI32();
		e.EffectPlayMode = r.ReadU8();
		e.EffectModeCode = r.ReadU8();
		e.EffectLoops = r.ReadU8();
		e.EffectArcDown = r.ReadU8();
		e.EffectDir = r.ReadU8();
		e.EffectArcScale = r.ReadF32();
	}
	// One position more than effects, so a record without effects still has one.
	m.EffectDrawOrder.assign(m.EffectCount + 2u, 0);
	// Two effects mean three order bytes. The extra byte is always in the body, so leaving it out
	// would misplace the sound cue count.
	for (int k = 1; k <= m.EffectCount + 1; ++k)
		m.EffectDrawOrder[k] = r.ReadU8();
	m.SoundCueCount = r.ReadU8();
	if (!MotionCountFits(m.SoundCueCount, kMaxSoundCues, "sound cues", why)) return why;
	m.SoundCues.resize(m.SoundCueCount + 1u);
	for (int k = 1; k <= m.SoundCueCount; ++k) {
		m.SoundCues[k].SoundCode = r.ReadU16();
		m.SoundCues[k].SoundTrigger = r.ReadI32();
		m.SoundCues[k].SoundFlag = r.ReadU8();
	}
	m.CameraMode = r.ReadU8();
	m.CameraStepCount = r.ReadU8();
	if (!MotionCountFits(m.CameraStepCount, kMaxCameraSteps, "camera steps", why)) return why;
	m.CameraSteps.resize(m.CameraStepCount + 1u);
	for (int k = 1; k <= m.CameraStepCount; ++k) {
		SkillCameraStep &c = m.CameraSteps[k];
		c.CameraTarget = ReadMotionPoint(r);
		c.CameraSpeed = r.ReadF64();
		c.CameraWait = r.ReadI32();
		c.CameraStepFlag = r.ReadU8();
	}
	m.HeightMode = r.ReadU8();
	m.HeightPointCount = r.ReadU8();
	if (!MotionCountFits(m.HeightPointCount, kMaxMotionPoints, "height points", why)) return why;
	m.HeightPoints.resize(m.HeightPointCount + 1u);
	for (int k = 1; k <= m.HeightPointCount; ++k)
		m.HeightPoints[k] = ReadMotionPoint(r);
	m.HeightSegCount = r.ReadU8();
	if (!MotionCountFits(m.HeightSegCount, kMaxHeightSegs, "height segments", why)) return why;
	m.HeightSegs.resize(m.HeightSegCount + 1u);
	for (int k = 1; k <= m.HeightSegCount; ++k) {
		m.HeightSegs[k].HeightSegFrom = r.ReadU8();
		m.HeightSegs[k].HeightSegTo = r.ReadU8();
	}
	m.HitCount = r.ReadU8();
	m.Hits.resize(m.HitCount + 1u);
	for (int k = 1; k <= m.HitCount; ++k) {
		m.Hits[k].HitKind = r.ReadU8();
		m.Hits[k].HitTrigger1 = r.ReadI32();
		m.Hits[k].HitTrigger2 = r.ReadI32();
	}
	// From here to Tail5 no counts are stored: the array sizes in TSkillMotionRec decide how many
	// bytes are read. The 6 by 6 sound numbers take 72 bytes, so resizing such an array changes
	// the file layout.
	for (auto &row : m.ClassSoundNos)
		for (auto &n : row)
			n = r.ReadU16();
	for (auto &t : m.ClassSoundTriggers)
		t = r.ReadU32();
	for (auto &b : m.Block3)
		b = r.ReadU8();
	for (auto &b : m.Block4)
		b = r.ReadU8();
	for (auto &row : m.VoiceNos)
		for (auto &n : row)
			n = r.ReadU16();
	for (auto &t : m.VoiceTriggers)
		t = r.ReadU32();
	for (auto &b : m.Block7)
		b = r.ReadU8();
	m.MirrorFrom = r.ReadU8();
	m.MirrorTo = r.ReadU8();
	m.EffectMirrorFrom = r.ReadU8();
	m.EffectMirrorTo = r.ReadU8();
	m.Tail5 = r.ReadU8();
	// Scales are stored at the end of the body, apart from their effects, but share their
	// numbering from 1 to EffectCount.
	m.EffectScale.assign(m.EffectCount + 1u, 0);
	for (int k = 1; k <= m.EffectCount; ++k)
		m.EffectScale[k] = r.ReadU16();
	// The only test for a body that is too short. Bytes left over after the last field are not
	// reported.
	if (!r.ok()) return "the body ends at byte " + std::to_string(body.size()) + " before its fields";
	return {};
}

// Records starts with its unused element 0, and Index has one slot for every 16-bit number, so a
// masked motion number always has a slot.
Fivra_TMotionSkill::Fivra_TMotionSkill()
    : Records(1)
    , Index(65536, 0)
{
}

// When the file is missing it returns before touching anything the store already holds.
bool Fivra_TMotionSkill::LoadSkillMotionData(std::string_view fileName)
{
	std::optional<std::string> bytes = platform::TryReadGameFile(fileName);
	if (!bytes) {
		base::LogWarn("SkillData.MBTM missing");
		return false;
	}
	return LoadSkillMotionBytes(std::move(*bytes));
}

// Works from the end of the file backwards: the last two bytes are the count, and the index lies
// just before them. Entries and Count are emptied before the checks, so a failed load leaves
// neither behind. Records and Index are not touched until ParseMotions.
bool Fivra_TMotionSkill::LoadSkillMotionBytes(std::string bytes)
{
	file_ = std::move(bytes);
	Entries.clear();
	Count = 0;
	if (file_.size() < 2) {
		base::LogWarn("SkillData.MBTM: no record count");
		file_.clear();
		return false;
	}
	const auto *data = reinterpret_cast<const std::uint8_t *>(file_.data());
	const std::uint16_t count = base::LoadU16(data + file_.size() - 2);
	const std::size_t indexSize = count * kMotionIndexEntrySize;
	// Must come before the subtraction below, which would wrap for a file too small. A 1000-byte
	// file with 3 entries has a 30-byte index starting at byte 968.
	if (indexSize + 2 > file_.size()) {
		base::LogWarn("SkillData.MBTM: " + std::to_string(count) + " index entries do not fit in the file");
		file_.clear();
		return false;
	}
	Count = count;
	base::ByteReader r(std::span<const std::uint8_t>(data + file_.size() - 2 - indexSize, indexSize));
	Entries.resize(count);
	for (SkillMotionIndexEntry &e : Entries) {
		e.MotionNo = r.ReadU16();
		e.BodyOffset = r.ReadI32();
		e.BodyLength = r.ReadU32();
	}
	return true;
}

// Entry i goes to Records[i + 1], and a skipped entry leaves a blank record there, so positions
// keep matching the file's order.
void Fivra_TMotionSkill::ParseMotions()
{
	Records.assign(Count + 1u, TSkillMotionRec {});
	const auto *data = reinterpret_cast<const std::uint8_t *>(file_.data());
	// Bodies lie before the index; an entry pointing into it or past it is a bad entry.
	const std::size_t bodyEnd
	    = file_.size() >= Count * kMotionIndexEntrySize + 2 ? file_.size() - Count * kMotionIndexEntrySize - 2 : 0;
	for (std::size_t i = 0; i < Entries.size(); ++i) {
		const SkillMotionIndexEntry &e = Entries[i];
		const std::string where = "SkillData.MBTM: record " + std::to_string(i + 1) + " (motion "
		    + std::to_string(e.MotionNo) + ") skipped: ";
		// The sign is tested before the cast, which would turn a negative offset into a huge one,
		// and the sum is 64-bit so it cannot wrap. With bodies ending at 968, offset 900 and
		// length 68 fits while length 69 is refused.
		if (e.BodyOffset < 0 || static_cast<std::uint64_t>(e.BodyOffset) + e.BodyLength > bodyEnd) {
			base::LogWarn(where + "its body lies outside the file");
			continue;
		}
		const std::string why
		    = ReadSkillMotionBody(std::span<const std::uint8_t>(data + e.BodyOffset, e.BodyLength), Records[i + 1]);
		if (!why.empty()) {
			// Drops the fields read before the refusal, so no half-filled record stays in the
			// list.
			Records[i + 1] = TSkillMotionRec {};
			base::LogWarn(where + why);
			continue;
		}
		// A repeated motion number points to the later record.
		if (Index[e.MotionNo] == 0) ++loaded_;
		// Motion 7 in records 3 and 9 ends with Index[7] at 9 and counts once in loaded_. The cast
		// loses nothing, since Count is itself 16-bit.
		Index[e.MotionNo] = static_cast<std::uint16_t>(i + 1);
	}
	// The records hold their own copies of the values, so the raw bytes and the index can be
	// freed.
	Entries.clear();
	Entries.shrink_to_fit();
	file_.clear();
	file_.shrink_to_fit();
}

std::uint16_t Fivra_TMotionSkill::MotionIndex(std::int64_t motionNo) const
{
	// Going through the unsigned type makes negative numbers wrap as well: 65537 looks up 1, and
	// -1 looks up 65535.
	return Index[static_cast<std::size_t>(static_cast<std::uint64_t>(motionNo) & 0xFFFF)];
}

const TSkillMotionRec *Fivra_TMotionSkill::Find(std::int64_t motionNo) const
{
	// Position 0 means no record. The pointer leads into Records and is good until ParseMotions
	// next refills that list.
	const std::uint16_t k = MotionIndex(motionNo);
	return k != 0 && k < Records.size() ? &Records[k] : nullptr;
}

// Counted as the index fills: the state dump asks every frame, and a scan of the 65,536
// entries cost the sanitizer build a millisecond a call.
int Fivra_TMotionSkill::LoadedCount() const { return loaded_; }

} // namespace orvel
