// Sprite files and sets: reading the ".jma" archive and ".jxa" index, action indexes,
// frame counts, frame reads and the frame-block slot cache (characters subsystem).
#include "actors/Trole_show.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "actors/ActorWorld.h"
#include "actors/FigureReplay.h"
#include "gfx/FrameJournal.h"
#include "platform/Clock.h"

namespace orvel {

namespace {

// Assembles the value lowest byte first, whatever the machine's own byte order or alignment: 10 27
// 00 00 (hex) reads as 10000. It checks no bounds, so callers first make sure that at + 3 lies
// inside the bytes.
std::uint32_t SpriteU32(std::span<const std::uint8_t> bytes, std::size_t at)
{
	return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8
	    | static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

std::uint16_t SpriteU16(std::span<const std::uint8_t> bytes, std::size_t at)
{
	return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

// The part [offset, offset + size) of bytes, or nothing when it is not all inside.
std::optional<std::span<const std::uint8_t>> SpritePart(
    std::span<const std::uint8_t> bytes, std::uint64_t offset, std::uint64_t size)
{
	// The size is held against what remains after the offset, because offset + size could wrap.
	// With 100 bytes, offset 90 and size 20 fail as 20 > 10; offset 100 with size 0 passes and
	// gives an empty span.
	if (offset > bytes.size() || size > bytes.size() - offset) return std::nullopt;
	return bytes.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(size));
}

std::vector<std::uint8_t> SpriteBytes(const std::string &text) { return { text.begin(), text.end() }; }

} // namespace

std::optional<JmaActionEntry> ParseJmaActionEntry(std::span<const std::uint8_t> bytes)
{
	if (bytes.size() < JmaActionEntrySize) return std::nullopt;
	JmaActionEntry entry;
	// Byte 0 holds the name's length. It is cut to 19 so that a larger number cannot pull the
	// block size, which starts at byte 20, into the name.
	const std::size_t length = std::min<std::size_t>(bytes[0], 19);
	entry.Name.assign(reinterpret_cast<const char *>(bytes.data() + 1), length);
	entry.BlockSize = SpriteU32(bytes, 20);
	entry.BlockOffset = SpriteU32(bytes, 24);
	return entry;
}

std::optional<JxaActionEntry> ParseJxaActionEntry(std::span<const std::uint8_t> bytes)
{
	if (bytes.size() < JxaActionEntrySize) return std::nullopt;
	JxaActionEntry entry;
	std::copy_n(bytes.begin(), MotionCodeCount, entry.FrameCounts.begin());
	entry.StepCount = bytes[88];
	return entry;
}

std::optional<JmaFrameEntry> ParseJmaFrameEntry(std::span<const std::uint8_t> bytes)
{
	if (bytes.size() < JmaFrameEntrySize) return std::nullopt;
	JmaFrameEntry entry;
	entry.HasPicture = bytes[0];
	entry.CanvasWidth = SpriteU16(bytes, 12);
	entry.CanvasHeight = SpriteU16(bytes, 14);
	entry.Left = SpriteU16(bytes, 16);
	entry.Top = SpriteU16(bytes, 18);
	entry.DataSize = SpriteU32(bytes, 20);
	entry.DataOffset = SpriteU32(bytes, 24);
	entry.Width = SpriteU32(bytes, 28);
	entry.Height = SpriteU32(bytes, 32);
	return entry;
}

bool IsCappedAction(std::int32_t id)
{
	// The ranges include both ends and leave gaps: 4599 is capped, 4600 to 4720 are not, and 4721
	// is again.
	return (id >= 1000 && id <= 1999) || (id >= 3400 && id <= 4599) || (id >= 4721 && id <= 5599)
	    || (id >= 5721 && id <= 5999) || id == 9082 || (id >= 14000 && id <= 14499) || (id >= 15000 && id <= 15499);
}

std::uint8_t StepFrameCap(std::uint8_t m)
{
	// Codes 74 to 87 match no case and get 0, so StepFrameCount answers no frames for them in a
	// capped action. It rejects codes from 88 up before asking, so the 99 case serves other
	// callers only.
	if (m <= 25 || (m >= 32 && m <= 43) || m == 64 || m == 65) return 4;
	if (m == 26 || m == 27 || m == 44 || m == 45 || (m >= 54 && m <= 63) || (m >= 66 && m <= 73)) return 2;
	if ((m >= 28 && m <= 31) || (m >= 46 && m <= 53) || m == 99) return 1;
	return 0;
}

std::uint8_t SkillFrameLimit(std::uint8_t m, std::uint8_t motionDataNo)
{
	// For codes 26 to 29 a motionDataNo of 0 means none is given, and 5 stands in. Codes not
	// listed here answer 0, where SkillFrameRestart hands back the frame count instead.
	if (m >= 26 && m <= 29) return motionDataNo != 0 ? motionDataNo : 5;
	if ((m >= 34 && m <= 37) || (m >= 62 && m <= 65)) return 6;
	if (m >= 40 && m <= 43) return 8;
	if (m <= 7) return 5;
	if (m == 9 || m == 11 || m == 13 || m == 15) return 8;
	return 0;
}

std::uint8_t SkillFrameRestart(std::uint8_t m, std::uint8_t frameCount, std::uint8_t motionDataNo)
{
	if (m >= 26 && m <= 29) return motionDataNo != 0 ? motionDataNo : 5;
	if ((m >= 34 && m <= 37) || (m >= 40 && m <= 43) || (m >= 62 && m <= 65)) return 5;
	if (m <= 7 || m == 9 || m == 11 || m == 13 || m == 15) return 5;
	return frameCount;
}

std::size_t SpriteSlotCount(std::string_view name, SpriteMemoryMode mode)
{
	// No result may exceed MaxSlots (40), the fixed length of slots_. Half mode gets the same
	// counts as Full.
	if (name == "001w" || name == "003w" || name == "004w" || name == "005w" || name == "005w_01") return 25;
	if (name == "006") return mode == SpriteMemoryMode::Short ? 2 : 3;
	return mode == SpriteMemoryMode::Short ? 10 : 40;
}

Trole_show::Trole_show(std::string_view setName, bool multiArchive, SpriteMemoryMode mode)
    : MultiArchive(multiArchive)
    , name_(setName)
    , traits_(SpriteSetTraitsOf(setName))
{
	const std::string base = "jma\\" + name_;
	// A single archive is kept whole in index_ and its blocks are read from there. A multi-archive
	// set keeps only the header and action table, and its blocks go through the slots.
	if (!multiArchive) {
		if (auto whole = platform::TryReadGameFile(base + ".jma")) {
			index_ = SpriteBytes(*whole);
			hasArchive_ = true;
		}
	} else if (archive_.Open(base + ".jma")) {
		hasArchive_ = true;
		if (auto header = archive_.ReadAt(0, JmaHeaderSize)) {
			const std::uint32_t count = SpriteU32(SpriteBytes(*header), 10);
			// An action table longer than the file keeps the actions that fit.
			const std::uint64_t room = static_cast<std::uint64_t>(archive_.Size()) - JmaHeaderSize;
			// For example, a 1000-byte file has room for (1000 - 14) / 28 = 35 entries, so a
			// header that claims 50 actions gets 35.
			const std::uint64_t fits = std::min<std::uint64_t>(count, room / JmaActionEntrySize);
			if (auto table = archive_.ReadAt(0, static_cast<std::size_t>(JmaHeaderSize + fits * JmaActionEntrySize)))
				index_ = SpriteBytes(*table);
		}
		// Set only once the archive is open. Without it the count stays 0, no slot can be found or
		// chosen, and frame reads of the set fail.
		slotCount_ = SpriteSlotCount(name_, mode);
		const std::uint32_t now = platform::TickCount();
		for (std::size_t i = 0; i < slotCount_; ++i)
			slots_[i].LastAged = now;
	}
	// The size test also keeps the subtraction below from wrapping. actionCount_ ends up as the
	// number of whole entries really held, which is the bound ReadFrameUnchecked tests an index
	// against.
	if (index_.size() >= JmaHeaderSize) {
		const std::uint32_t count = SpriteU32(index_, 10);
		const std::uint64_t fits = (index_.size() - JmaHeaderSize) / JmaActionEntrySize;
		actionCount_ = static_cast<std::uint32_t>(std::min<std::uint64_t>(count, fits));
	}
	if (auto index = platform::TryReadGameFile(base + ".jxa")) jxa_ = SpriteBytes(*index);
}

// The frame rows a held figure draw reads are freed.
Trole_show::~Trole_show()
{
	TheFrameJournal().SourcesChanged();
	// A set destroyed while lit must take itself out of the count, or LitSpriteSets would stay
	// above zero with no lit set left.
	if (PointerHit != 0 || Highlight != 0) NoteSpriteSetLit(false);
}

namespace {
std::int32_t LitSets = 0;
} // namespace

std::int32_t LitSpriteSets() { return LitSets; }

// Calls must come in pairs, one true when a set becomes lit and one false when it stops; a
// repeated call would shift the count for good.
void NoteSpriteSetLit(bool lit) { LitSets += lit ? 1 : -1; }

std::int32_t Trole_show::ActionIndex(std::int32_t actionId) const
{
	// With FirstPicNo 0, action 4725 is row 725; with FirstPicNo 4700 it is row 25. An id below
	// FirstPicNo gives a negative index, which callers must reject before using it as a row.
	return FirstPicNo >= 1 ? actionId - FirstPicNo : actionId % 1000;
}

std::uint8_t Trole_show::StepCount(std::int32_t actionId) const
{
	if (actionId < 1000 || jxa_.empty()) return 0;
	const std::int32_t index = ActionIndex(actionId);
	if (index < 0) return 0;
	// A set's layers mostly ask for the action it read last, whose row is parsed already.
	if (parsedIndex_ == index) return CurrentSteps.StepCount;
	// Rows follow a 14-byte header, so index 2 starts at 14 + 2 * 89 = 192. The product is taken
	// in 64 bits so that a large index cannot wrap back into the data.
	auto part = SpritePart(jxa_, 14 + static_cast<std::uint64_t>(index) * JxaActionEntrySize, JxaActionEntrySize);
	return part ? (*part)[88] : 0;
}

std::uint8_t Trole_show::StepFrameCount(std::int32_t actionId, std::uint8_t motion, bool noCap, std::uint8_t kind) const
{
	if (actionId < 1000 || jxa_.empty() || motion >= MotionCodeCount) return 0;
	const std::int32_t index = ActionIndex(actionId);
	if (index < 0) return 0;
	std::uint8_t raw = 0;
	if (parsedIndex_ == index) {
		raw = CurrentSteps.FrameCounts[motion];
	} else {
		auto part = SpritePart(jxa_, 14 + static_cast<std::uint64_t>(index) * JxaActionEntrySize, JxaActionEntrySize);
		if (!part) return 0;
		raw = (*part)[motion];
	}
	// This exemption comes before the cap: while actions are locked, kinds above 4 get the file's
	// own count even for a capped action.
	if (kind > 4 && ActorsWorld().IsActionLocked()) return raw;
	if (!IsCappedAction(actionId) || noCap) return raw;
	// The cap can only lower a count: for motion 3, a raw 6 becomes 4 and a raw 2 stays 2.
	return std::min(raw, StepFrameCap(motion));
}

bool Trole_show::ReadFrame(std::int32_t actionId, std::uint8_t frame, std::uint8_t motion)
{
	// The motion bound matters further down: ReadFrameEntry indexes FrameCounts by motion without
	// a check of its own.
	if (actionId < 1000 || ActorsWorld().NoDrawJma() || motion >= MotionCodeCount) return false;
	return ReadFrameUnchecked(actionId, frame, motion);
}

bool Trole_show::ReadFrameUnchecked(std::int32_t actionId, std::uint8_t frame, std::uint8_t motion)
{
	const std::int32_t index = ActionIndex(actionId);
	if (lastRead_ && lastRead_->index == index && lastRead_->frame == frame && lastRead_->motion == motion) {
		// A whole archive never changes: the frame read last, read again, leaves all as it is.
		if (!MultiArchive) return true;
		// A slot still ages and counts the use; the frame's fields stand while its block
		// stayed in its slot.
		const std::uint64_t blocks = lastRead_->blocks;
		// Forgotten before TakeSlot, which may free or load blocks, so a failure on the way leaves
		// no record of a frame that is no longer held.
		lastRead_.reset();
		const std::int32_t slot = TakeSlot(actionId);
		if (slot == 0) return false;
		// Must be worked out before CurrentSlot is overwritten. Any block loaded or freed in any
		// slot changes blockChanges_, and the entry is then read again.
		const bool stood = slot == CurrentSlot && blocks == blockChanges_;
		CurrentSlot = slot;
		if (stood) {
			lastRead_ = LastRead { index, frame, motion, blockChanges_ };
			return true;
		}
		// CurrentAction and CurrentSteps still belong to this index here, since an action change
		// resets lastRead_ before it parses the new rows.
		return ReadFrameEntry(index, frame, motion);
	}
	lastRead_.reset();
	// Figures sharing a set read other frames of the same action in turn: the action's
	// entries, parsed from tables that never change, stand while the index does.
	if (parsedIndex_ != index) {
		// Rejecting negative indexes here also keeps them from FindSlot, where -1 would match the
		// mark of an unused slot.
		if (jxa_.empty() || index < 0 || static_cast<std::uint32_t>(index) >= actionCount_) return false;
		auto stepsBytes
		    = SpritePart(jxa_, 14 + static_cast<std::uint64_t>(index) * JxaActionEntrySize, JxaActionEntrySize);
		if (!stepsBytes) return false;
		auto actionBytes
		    = SpritePart(index_, 14 + static_cast<std::uint64_t>(index) * JmaActionEntrySize, JmaActionEntrySize);
		if (!actionBytes) return false;
		// Both rows were found before either field is written, and parsedIndex_ follows last, so
		// it never names an action whose rows were only half replaced.
		CurrentSteps = *ParseJxaActionEntry(*stepsBytes);
		CurrentAction = *ParseJmaActionEntry(*actionBytes);
		parsedIndex_ = index;
	}
	if (MultiArchive) {
		// CurrentAction must be parsed by now, because a load takes the block's offset and size
		// from it and not from actionId.
		const std::int32_t slot = TakeSlot(actionId);
		if (slot == 0) return false;
		CurrentSlot = slot;
	} else {
		blockOffsetInIndex_ = CurrentAction.BlockOffset;
	}
	return ReadFrameEntry(index, frame, motion);
}

std::int32_t Trole_show::TakeSlot(std::int32_t actionId)
{
	// Ageing comes first, as it may free the very slot wanted; FindSlot then misses it and the
	// block is loaded again.
	AgeSlots();
	std::int32_t slot = FindSlot(actionId);
	if (slot == 0) slot = ChooseSlot(actionId);
	if (slot == 0) return 0;
	SpriteSlot &held = slots_[static_cast<std::size_t>(slot - 1)];
	// The limit of 250 stays under the 255 ChooseSlot starts from, so a set with slots always has
	// one to choose.
	held.UseCount = std::min(held.UseCount + 1, 250);
	return slot;
}

bool Trole_show::ReadFrameEntry(std::int32_t index, std::uint8_t frame, std::uint8_t motion)
{
	std::uint32_t frameNo = frame;
	// Frames of all motions lie in one run, ordered by motion code. With counts 4, 4, 6, frame 1
	// of motion 2 is number 4 + 4 + 1 = 9.
	for (std::size_t m = 0; m < motion; ++m)
		frameNo += CurrentSteps.FrameCounts[m];
	const std::span<const std::uint8_t> block = CurrentBlock();
	if (block.size() < JmaHeaderSize) return false;
	const std::uint32_t blockFrames = SpriteU32(block, 10);
	if (frameNo >= blockFrames) return false;
	auto entryBytes
	    = SpritePart(block, JmaHeaderSize + static_cast<std::uint64_t>(frameNo) * JmaFrameEntrySize, JmaFrameEntrySize);
	if (!entryBytes) return false;
	// No step from here on can fail, so a rejected frame leaves the previous frame's entry and
	// measures in place.
	CurrentBlockFrameCount = blockFrames;
	CurrentFrame = *ParseJmaFrameEntry(*entryBytes);
	CurrentFrameNo = static_cast<std::int32_t>(frameNo);
	FrameWidth = CurrentFrame.Width > 65535 ? 0 : static_cast<std::int32_t>(CurrentFrame.Width);
	FrameHeight = CurrentFrame.Height > 65000 ? 0 : static_cast<std::int32_t>(CurrentFrame.Height);
	FrameLeft = CurrentFrame.Left;
	FrameTop = CurrentFrame.Top;
	lastRead_ = LastRead { index, frame, motion, blockChanges_ };
	return true;
}

std::span<const std::uint8_t> Trole_show::CurrentBlock() const
{
	if (MultiArchive) {
		if (CurrentSlot < 1 || static_cast<std::size_t>(CurrentSlot) > slotCount_) return {};
		return slots_[static_cast<std::size_t>(CurrentSlot - 1)].Block;
	}
	auto part = SpritePart(index_, blockOffsetInIndex_, CurrentAction.BlockSize);
	return part ? *part : std::span<const std::uint8_t> {};
}

std::span<const std::uint8_t> Trole_show::CurrentPaletteBytes() const
{
	// The palette follows the frame entries: in a block of 10 frames it starts at 14 + 10 * 40 =
	// 414. The frame count comes from the last successful read, so one must have come before.
	auto part = SpritePart(CurrentBlock(),
	    JmaHeaderSize + static_cast<std::uint64_t>(CurrentBlockFrameCount) * JmaFrameEntrySize, JmaPaletteSize);
	return part ? *part : std::span<const std::uint8_t> {};
}

std::span<const std::uint8_t> Trole_show::CurrentPixelBytes() const
{
	// The rows the drawer reads must all lie inside the frame's data and the block.
	const std::uint64_t rows = JmaRowStride(CurrentFrame.Width) * CurrentFrame.Height;
	if (rows > CurrentFrame.DataSize) return {};
	auto part = SpritePart(CurrentBlock(), CurrentFrame.DataOffset, CurrentFrame.DataSize);
	return part ? part->first(static_cast<std::size_t>(rows)) : std::span<const std::uint8_t> {};
}

std::int32_t Trole_show::FindSlot(std::int32_t actionId) const
{
	const std::int32_t index = ActionIndex(actionId);
	for (std::size_t i = 0; i < slotCount_; ++i)
		if (slots_[i].HeldIndex == index) return static_cast<std::int32_t>(i + 1);
	return 0;
}

std::int32_t Trole_show::ChooseSlot(std::int32_t actionId)
{
	std::int32_t best = 0;
	std::int32_t lowest = 255;
	for (std::size_t i = 0; i < slotCount_; ++i) {
		// The strict comparison gives ties to the lowest slot. Ageing can bring a held slot to -1
		// or -2, and it is then taken ahead of an unused one at 0.
		if (slots_[i].UseCount < lowest) {
			lowest = slots_[i].UseCount;
			best = static_cast<std::int32_t>(i + 1);
		}
	}
	if (best != 0) LoadSlot(actionId, best);
	return best;
}

void Trole_show::LoadSlot(std::int32_t actionId, std::int32_t slot)
{
	// CurrentAction must already describe actionId. A slot number of 0 throws here, since at()
	// checks the index.
	SpriteSlot &target = slots_.at(static_cast<std::size_t>(slot - 1));
	TheFrameJournal().SourcesChanged(); // the slot's rows are replaced
	RecentPalettes.SourcesMoved(); // and its palettes
	++blockChanges_;
	// A block outside the file leaves the slot empty, so the frame read fails. The block is
	// read into the slot's own storage: a crowd's first frame loads many, and a copy of
	// each from a string cost as much as the read.
	if (archive_.IsOpen()
	    && static_cast<std::uint64_t>(CurrentAction.BlockOffset) + CurrentAction.BlockSize
	        <= static_cast<std::uint64_t>(archive_.Size())) {
		target.Block.resize(CurrentAction.BlockSize);
		if (!archive_.ReadAt(CurrentAction.BlockOffset, target.Block)) target.Block.clear();
	} else {
		target.Block.clear();
	}
	// Set even when the block came out empty: later asks find this slot and fail on the missing
	// header instead of going back to the file, until the slot is aged out or replaced.
	target.HeldIndex = ActionIndex(actionId);
	target.UseCount = 0;
	target.LastAged = platform::TickCount();
}

void Trole_show::AgeSlots()
{
	const std::uint32_t now = [] {
		const ExpectedFigureClockRead expected;
		return platform::TickCount();
	}();
	// Every layer of every figure reads a frame: after a pass no held slot is due again
	// until the one aged longest ago passes its second (a slot loaded since is younger).
	if (agedOnce_ && platform::TicksSince(now, agedAt_) <= agingQuiet_) return;
	std::uint32_t oldest = 0;
	for (std::size_t i = 0; i < slotCount_; ++i) {
		SpriteSlot &slot = slots_[i];
		if (slot.HeldIndex == -1) continue;
		if (platform::TicksSince(now, slot.LastAged) <= 1000) {
			oldest = std::max(oldest, platform::TicksSince(now, slot.LastAged));
			continue;
		}
		// One pass takes off one use, however long the slot has waited. A block used once and then
		// left goes 0, -1, -2 and is freed on the fourth due pass, at -3.
		--slot.UseCount;
		if (slot.UseCount < -2) {
			TheFrameJournal().SourcesChanged();
			RecentPalettes.SourcesMoved();
			++blockChanges_;
			slot.Block.clear();
			// clear() alone keeps the vector's storage; this asks for the memory back.
			slot.Block.shrink_to_fit();
			slot.HeldIndex = -1;
			slot.UseCount = 0;
			slot.LastAged = 0;
		} else {
			slot.LastAged = now;
		}
	}
	agedOnce_ = true;
	agedAt_ = now;
	// If the oldest slot not yet due has waited 700 ticks, passes are skipped for the next 300. A
	// slot aged just now counts as 0, and oldest is at most 1000, so the result cannot wrap.
	agingQuiet_ = 1000 - oldest;
}

const SpriteSlot &Trole_show::SlotAt(std::int32_t slot) const
{
	// Throws on a bad number, where CurrentBlock answers the same case with an empty span.
	if (slot < 1 || static_cast<std::size_t>(slot) > slotCount_)
		throw std::out_of_range("sprite slot " + std::to_string(slot));
	return slots_[static_cast<std::size_t>(slot - 1)];
}

} // namespace orvel
