// Sprite files and sets (characters subsystem): a ".jma" picture archive with its ".jxa"
// action index, read from "jma\" of the game folder, and Trole_show, one animation set in
// memory with the state of the frame it read last and, for the large archives, a cache of
// frame blocks loaded on demand into slots. Every number read from the files is checked
// before use: an action, frame or offset outside the data leaves the frame unread, and
// nothing is drawn for it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "actors/SpriteSetTraits.h"
#include "actors/Sprite_Palette.h"
#include "platform/Files.h"

namespace orvel {

class THuman;

inline constexpr std::size_t JmaHeaderSize = 14;
inline constexpr std::size_t JmaActionEntrySize = 28;
inline constexpr std::size_t JmaFrameEntrySize = 40;
inline constexpr std::size_t JmaPaletteSize = 1024;
inline constexpr std::size_t JxaActionEntrySize = 89;
inline constexpr std::size_t MotionCodeCount = 88; // 0..87 have strips

struct JmaActionEntry {
	std::string Name;
	std::uint32_t BlockSize = 0;
	std::uint32_t BlockOffset = 0;
};

struct JxaActionEntry {
	std::array<std::uint8_t, MotionCodeCount> FrameCounts {};
	std::uint8_t StepCount = 0;
};

struct JmaFrameEntry {
	std::uint8_t HasPicture = 0;
	std::uint16_t CanvasWidth = 0;
	std::uint16_t CanvasHeight = 0;
	std::uint16_t Left = 0;
	std::uint16_t Top = 0;
	std::uint32_t DataSize = 0;
	std::uint32_t DataOffset = 0;
	std::uint32_t Width = 0;
	std::uint32_t Height = 0;
};

// The stride of one pixel row: the width rounded up to a multiple of 4.
constexpr std::uint64_t JmaRowStride(std::uint64_t width) { return (width + 3) / 4 * 4; }

// Parsing of the file parts; each answers nothing when the bytes are not all there.
std::optional<JmaActionEntry> ParseJmaActionEntry(std::span<const std::uint8_t> bytes);
std::optional<JxaActionEntry> ParseJxaActionEntry(std::span<const std::uint8_t> bytes);
std::optional<JmaFrameEntry> ParseJmaFrameEntry(std::span<const std::uint8_t> bytes);

// The memory modes of the start-up setting.
enum class SpriteMemoryMode : std::uint8_t { Full, Half, Short };

bool IsCappedAction(std::int32_t actionId);
std::uint8_t StepFrameCap(std::uint8_t motion);
std::uint8_t SkillFrameLimit(std::uint8_t motion, std::uint8_t motionDataNo);
std::uint8_t SkillFrameRestart(std::uint8_t motion, std::uint8_t frameCount, std::uint8_t motionDataNo);
// The frame slots a set of this name gets.
std::size_t SpriteSlotCount(std::string_view setName, SpriteMemoryMode mode);

// Storage whose new bytes are left unset: a slot's block is read over whole as it grows,
// or emptied when the read fails, so no unset byte is ever read. A crowd's first frame
// loads many blocks, and setting each to zero first was a pass over all of them.
template <typename T> struct UnsetOnGrowth : std::allocator<T> {
	template <typename U> struct rebind {
		using other = UnsetOnGrowth<U>;
	};
	template <typename U> void construct(U *at) noexcept { ::new (static_cast<void *>(at)) U; }
	template <typename U, typename... Args> void construct(U *at, Args &&...args)
	{
		::new (static_cast<void *>(at)) U(std::forward<Args>(args)...);
	}
};
using SpriteBlock = std::vector<std::uint8_t, UnsetOnGrowth<std::uint8_t>>;

// One frame-block slot of a multi-archive set.
struct SpriteSlot {
	SpriteBlock Block;
	std::int32_t HeldIndex = -1;
	std::int32_t UseCount = 0;
	std::uint32_t LastAged = 0;
};

class Trole_show {
public:
	static constexpr std::size_t MaxSlots = 40;

	// Opens "jma\" + name + ".jma" and ".jxa"; missing files leave the set empty.
	Trole_show(std::string_view setName, bool multiArchive, SpriteMemoryMode mode = SpriteMemoryMode::Full);
	~Trole_show();
	Trole_show(const Trole_show &) = delete;
	Trole_show &operator=(const Trole_show &) = delete;

	std::int32_t ActionIndex(std::int32_t actionId) const;
	std::uint8_t StepCount(std::int32_t actionId) const;
	// Frames of one motion code, capped for the capped actions unless noCap.
	std::uint8_t StepFrameCount(std::int32_t actionId, std::uint8_t motion, bool noCap, std::uint8_t kind) const;
	// Reads frame `frame` of motion code `motion` into the current-frame fields; true when
	// a frame was read (a bad one leaves the previous out values and answers false).
	bool ReadFrame(std::int32_t actionId, std::uint8_t frame, std::uint8_t motion);

	// Draws one layer of a character from this set: the motion picked, the shadow, the
	// frame advanced and read, the layer composed; true when the pointer lies on it.
	bool Draw(std::int32_t actionId, std::uint8_t motion, std::uint8_t &frameCountOut, std::uint8_t &frameOut,
	    THuman &character, std::uint8_t scaleReset, std::uint8_t forcedFrame, std::uint8_t mode, std::uint8_t alpha,
	    std::uint32_t overlayColour, bool warmRange, std::int32_t dx, std::int32_t dy);
	// Draws the frame ReadFrame just read as one layer of the character; true when the
	// pointer lies on an opaque pixel of it (or near a point marker).
	bool ComposeLayers(std::int32_t actionId, THuman *character, std::uint8_t scaleReset, std::uint8_t mode,
	    std::uint8_t alpha, std::uint32_t overlayColour, bool warmRange, std::int32_t dx, std::int32_t dy);

	// The current frame's palette and pixel rows, read after ReadFrame; empty when they
	// are not inside the data.
	std::span<const std::uint8_t> CurrentPaletteBytes() const;
	std::span<const std::uint8_t> CurrentPixelBytes() const;

	// Slot operations of a multi-archive set.
	std::int32_t FindSlot(std::int32_t actionId) const; // 1..N, 0 none
	std::int32_t ChooseSlot(std::int32_t actionId);
	void LoadSlot(std::int32_t actionId, std::int32_t slot);
	void AgeSlots();
	const SpriteSlot &SlotAt(std::int32_t slot) const; // 1..N, checked

	bool HasArchive() const { return hasArchive_; }
	bool HasIndex() const { return !jxa_.empty(); }
	std::uint32_t ActionCount() const { return actionCount_; }
	std::size_t SlotCount() const { return slotCount_; }
	const std::string &Name() const { return name_; }
	const SpriteSetTraits &Traits() const { return traits_; }

	std::int32_t FirstPicNo = 0;
	bool MultiArchive = false;
	// The set's flag byte, which the body drawing copies into BodySetFlag. Nothing in the
	// sprite files fills it yet, so it stays 0 unless a caller sets it.
	std::uint8_t FlagByte = 0;

	// The current frame, as ReadFrame left it.
	JmaActionEntry CurrentAction;
	JxaActionEntry CurrentSteps;
	std::uint32_t CurrentBlockFrameCount = 0;
	JmaFrameEntry CurrentFrame;
	// Scratch for a recoloured palette: RecolourPalette's, and the outlined one a layer
	// draws with (other layers draw from RecentPalettes' entry itself).
	std::array<std::uint8_t, JmaPaletteSize> Palette {};
	std::int32_t FrameWidth = 0;
	std::int32_t FrameHeight = 0;
	std::int32_t FrameLeft = 0;
	std::int32_t FrameTop = 0;
	std::int32_t CurrentSlot = 0;
	std::int32_t CurrentFrameNo = 0;
	// Written only by the layer composition, which counts the sets with either set
	// (LitSpriteSets).
	std::uint8_t PointerHit = 0;
	std::uint8_t Highlight = 0;
	std::int32_t DrawnLeft = 0;
	std::int32_t DrawnTop = 0;
	// Scratch rows of the frame drawer: a mirrored frame's rows, kept to spare an
	// allocation per frame.
	std::vector<std::uint8_t> MirroredRows;
	// The colours the set drew figures in lately.
	RecolouredPalettes RecentPalettes;

private:
	// The frame block of the current action: the slot's copy or the whole archive's part.
	std::span<const std::uint8_t> CurrentBlock() const;
	// ReadFrame once the switch, the action and the motion were checked (the layer's
	// drawing has checked them).
	bool ReadFrameUnchecked(std::int32_t actionId, std::uint8_t frame, std::uint8_t motion);
	// The slot of the current action, aged, found or loaded, its use counted; 0 none.
	std::int32_t TakeSlot(std::int32_t actionId);
	// The frame's entry from the current block into the current-frame fields.
	bool ReadFrameEntry(std::int32_t index, std::uint8_t frame, std::uint8_t motion);

	std::string name_;
	SpriteSetTraits traits_;
	bool hasArchive_ = false;
	std::uint32_t actionCount_ = 0;
	std::vector<std::uint8_t> index_; // the whole archive, or its header and action table
	std::vector<std::uint8_t> jxa_;
	platform::GameFileReader archive_;
	std::array<SpriteSlot, MaxSlots> slots_ {};
	std::size_t slotCount_ = 0;
	std::uint32_t blockOffsetInIndex_ = 0; // single-archive: the current block's offset
	struct LastRead {
		std::int32_t index = 0;
		std::uint8_t frame = 0, motion = 0;
		std::uint64_t blocks = 0; // blockChanges_ when read
	};
	std::optional<LastRead> lastRead_; // the frame the current fields hold
	// The action CurrentAction and CurrentSteps were parsed for; the step counts answer from
	// them while it stands.
	std::optional<std::int32_t> parsedIndex_;
	std::uint64_t blockChanges_ = 0; // counts the slot blocks loaded and freed
	// The slots' last ageing pass and how long after it none can be due.
	bool agedOnce_ = false;
	std::uint32_t agedAt_ = 0;
	std::uint32_t agingQuiet_ = 0;
};

// The sets whose pointer hit or highlight is set now: while none is, a figure's layers
// find no highlight to follow.
std::int32_t LitSpriteSets();
void NoteSpriteSetLit(bool lit);

} // namespace orvel
