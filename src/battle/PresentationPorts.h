// What the battle presentation needs of the program around it (battle motion layer): the
// picture cache, the sound player and the running battle field with its fighters. Each is
// a narrow interface the shell fills with the real objects; tests record through fakes.
// Without a battle field the shell's field answers that no battle runs.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/MotionGeometry.h"
#include "gfx/GfxTypes.h"

namespace orvel {

class THuman;

// The fighter whose character a close-up shows: its side, and the character that gives the
// looks (the local player or the other player the fighter is).
struct CloseUpFighter {
	std::uint8_t side = 0;
	std::uint32_t characterId = 0;
	// The picture number of the fighter's NPC record (fighters that are NPC characters).
	std::int32_t npcPicture = 0;
	const THuman *looks = nullptr;
};

// A bitmap the picture cache registered with its size and is still reading.
class PresentPendingPic {
public:
	virtual ~PresentPendingPic() = default;
	// Reads and decodes the picture: on the loading thread.
	virtual void Read() = 0;
	// Hands the pixels to the cache: on the main thread once Read has returned. False when
	// the picture could not be read (the cache then holds it no more).
	virtual bool Take() = 0;
};

// Work on the loading thread, waited for on the main thread.
class PresentLoad {
public:
	// Waits for the work to end.
	virtual ~PresentLoad() = default;
	// Waits at most ms; true once the work has ended.
	virtual bool Wait(std::uint32_t ms) = 0;
};

// Picture look-ups and draws on the main surface.
class PresentPics {
public:
	virtual ~PresentPics() = default;
	enum class Kind : std::uint8_t { Bitmap = 0, Jpeg = 1, Tga = 2 };
	// The cache index of a picture, -1 when not cached.
	virtual std::int32_t Find(std::string_view name, Kind kind) = 0;
	// As Find for a bitmap, except that a picture the cache must read is registered at
	// once with its size and the colour key, and pending gets the job that reads its
	// pixels; with a key, a new picture whose size cannot be read first is left to Load.
	virtual std::int32_t FindLater(
	    std::string_view name, std::uint32_t key, std::unique_ptr<PresentPendingPic> &pending) = 0;
	// Loads a picture from the archives with a colour key (0 none); its index, -1 when it
	// cannot be found.
	virtual std::int32_t Load(std::string_view name, Kind kind, std::uint32_t key) = 0;
	virtual void Release(std::int32_t index, Kind kind) = 0;
	virtual std::int32_t Width(std::int32_t index, Kind kind) = 0;
	virtual std::int32_t Height(std::int32_t index, Kind kind) = 0;
	// The top-left pixel of a bitmap (0 black).
	virtual std::uint16_t TopLeftPixel(std::int32_t index) = 0;
	// A bitmap at x, y with its colour key.
	virtual void DrawKeyed(std::int32_t index, std::int32_t x, std::int32_t y) = 0;
	// A tiled JPEG picture at x, y with a colour key (0 none).
	virtual void DrawJpeg(std::int32_t index, std::int32_t x, std::int32_t y, std::uint32_t key) = 0;
	// The effect draws: the source part (left, top, right, bottom) at x, y, scaled in percent.
	virtual void DrawAdditiveScaled(
	    std::int32_t index, std::int32_t x, std::int32_t y, const TRect &src, std::uint16_t percent, std::uint8_t level)
	    = 0;
	virtual void DrawKeyedScaled(
	    std::int32_t index, std::int32_t x, std::int32_t y, const TRect &src, std::uint16_t percent)
	    = 0;
	virtual void DrawJpegScaled(
	    std::int32_t index, std::int32_t x, std::int32_t y, const TRect &src, std::uint16_t percent)
	    = 0;
	virtual void DrawTga(std::int32_t index, std::int32_t x, std::int32_t y, const TRect &src) = 0;
};

// The sound player of the battle cues.
class PresentSounds {
public:
	virtual ~PresentSounds() = default;
	virtual bool Ready() const = 0;
	// Plays a sound file by game name; names it cannot find are skipped.
	virtual void PlaySoundEffect(std::string_view name) = 0;
	// Starts the battle music of the given name.
	virtual void PlayMusic(std::string_view name) = 0;
};

// The running battle field as the presentation reads it.
class PresentField {
public:
	virtual ~PresentField() = default;
	virtual bool Exists() const = 0;
	// The field scroll the fighters subtract, and the offset pair effects add.
	virtual MotionPoint Scroll() const = 0;
	virtual MotionPoint DrawOffset() const = 0;
	virtual bool LayerFlag() const = 0;
	virtual bool EdgeFlag() const = 0;
	virtual bool SkyMapFlag() const = 0;
	virtual std::string MusicName() const = 0;
	// Whether the camera follows a fighter (slot 1..100).
	virtual bool CameraFollows(int slot) const = 0;
	virtual void SetBigEffect(bool on) = 0;
	virtual std::int32_t GridChip() const = 0;
	virtual void DrawChip(std::int32_t chip, std::int32_t x, std::int32_t y) = 0;
	// The view-scrolling step by pointer or keys.
	virtual void ScrollStep() = 0;
	// A fighter's motion ground position, its final position (where it stands) and its
	// kind byte, false when the slot holds none. A fighter whose motion is not under way
	// gives its final position for both.
	virtual bool FighterPos(int slot, MotionPoint &ground, MotionPoint &final, std::uint8_t &kind) const = 0;
	// The local player's map and battle-state byte.
	virtual std::int32_t PlayerMap() const = 0;
	virtual std::uint8_t PlayerBattleState() const = 0;
	virtual std::int32_t BattleMap() const = 0;
	// The win and lose lines of the goals, rebuilt on request.
	virtual void BuildGoalTexts() = 0;
	virtual bool GoalDisplay() const = 0;
	virtual const std::vector<std::string> &WinTexts() const = 0;
	virtual const std::vector<std::string> &LoseTexts() const = 0;
	// The close-up of a fighter's character: the field's close-up layout, its backdrop
	// picture for a side and whether the fighter is the featured one (-1 none), and the
	// fighter itself (false when the slot holds none).
	virtual std::uint8_t CloseUpLayout() const = 0;
	virtual std::int32_t CloseUpBackdrop(std::uint8_t side, bool featured) const = 0;
	virtual bool IsFeaturedFighter(int slot) const = 0;
	virtual bool CloseUpFighterAt(int slot, CloseUpFighter &out) const = 0;
};

// The fighter a motion moves, as the motion writes it.
class PresentFighter {
public:
	virtual ~PresentFighter() = default;
	virtual void SetDrawnPos(std::int32_t x, std::int32_t y) = 0;
	virtual std::uint8_t BaseFacing() const = 0;
	virtual void SetFacing(std::uint8_t facing) = 0;
	virtual std::uint8_t Facing() const = 0;
	virtual void SetAction(std::uint8_t action) = 0;
	virtual std::uint8_t Action() const = 0;
	virtual void SetAnimSpeed(double speed) = 0;
	virtual void SetLift(std::int32_t height, bool inAir) = 0;
	// The pose checks that let a jump keep its pose.
	virtual bool AcceptsJumpPose() const = 0;
	virtual void Arrived() = 0;
};

// The services in use (nullptr until the shell installs them; tests install fakes).
struct PresentServices {
	PresentPics *pics = nullptr;
	PresentSounds *sounds = nullptr;
	PresentField *field = nullptr;
	// Runs work after ms on the main loop's timer.
	std::function<void(std::uint32_t ms, std::function<void()> work)> after;
	// Stops a running story scene.
	std::function<void()> stopStory;
	// Hands the backdrop's three layer pictures and layer 3's name to the minimap frame.
	std::function<void(std::int32_t layer1, std::int32_t layer2, std::int32_t layer3, std::string_view name)>
	    layersToMapFrame;
	// The current scene map's colour key, which the backdrop's pictures load and draw with.
	std::function<std::uint32_t()> mapColorKey;
	// The local player's battle-view scrolling flag.
	std::function<bool()> playerScrollsView;
	// Starts work on the loading thread; without it pictures load at once.
	std::function<std::unique_ptr<PresentLoad>(std::function<void()> work)> startLoad;
	// The bitmap layers 1 and 2 of the backdrop loaded last (-1 none), released before the
	// layer loads another; they are indexes of pics, so they go with it.
	std::array<std::int32_t, 2> lastLayerPics { -1, -1 };
};
PresentServices &Presentation();

} // namespace orvel
