// The battle backdrop and camera (battle motion layer): up to three background layers,
// the camera position over the battle ground, its straight glides, the scripted camera
// moves of skills and the follow of moving fighters and effects, and the per-frame draw
// of the backdrop and the cell grid before the fighters.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/MotionGeometry.h"
#include "battle/PresentationPorts.h"
#include "gfx/GfxTypes.h"

namespace orvel {

// The battle ground's reference point; the camera rests there.
inline constexpr std::int32_t kGroundOriginX = 1664;
inline constexpr std::int32_t kGroundOriginY = 832;

class TMap;

// The battle ground map of draw mode 1: a scene map lying under the field.
class PresentGroundMap {
public:
	virtual ~PresentGroundMap() = default;
	virtual void SetView(std::int32_t x, std::int32_t y) = 0;
	virtual void Draw() = 0;
	// The scene map itself, whose ground objects stand among the fighters.
	virtual TMap &Map() = 0;
};

// A ground map of mode 1 being read on the loading thread.
class PresentPendingMap {
public:
	virtual ~PresentPendingMap() = default;
	// The map's size in pixels, known before it is read.
	virtual MotionPoint Size() const = 0;
	// Reads and parses the map's entry: on the loading thread, touching nothing but the map.
	virtual void Read() = 0;
	// Ends the load on the main thread once Read has returned (or without it: the whole load
	// then runs here), giving the map the ground draws.
	virtual std::unique_ptr<PresentGroundMap> Take() = 0;
};

// The two program-wide picture name lists of the battle: background layers and effects.
struct BattlePictureLists {
	std::vector<std::string> Backgrounds;
	std::vector<std::string> Effects;
};
BattlePictureLists &BattlePictureNames();

class Fivra_TBattleGround {
public:
	explicit Fivra_TBattleGround(
	    std::unique_ptr<PresentGroundMap> map = nullptr, std::int32_t viewWidth = 800, std::int32_t viewHeight = 600);

	TRect Layer1Rect, Layer2Rect;
	TRect ViewBounds;
	std::array<std::int32_t, 4> LayerWidth {}, LayerHeight {}; // 1..3
	std::int32_t ViewX = 0, ViewY = 0;
	std::int32_t GlideSpanX = 0, GlideSpanY = 0;
	std::array<std::uint8_t, 4> LayerLoaded {}; // 1..3
	std::array<std::int32_t, 4> LayerPic { -1, -1, -1, -1 }; // 1..3
	std::int32_t RestX = 0, RestY = 0;
	std::int32_t ParallaxX = 0;
	// The camera script, steps 1..20.
	std::array<std::int32_t, 21> ScriptTargetX {}, ScriptTargetY {};
	std::array<double, 21> ScriptSpeed {};
	std::array<std::int32_t, 21> ScriptWait {};
	std::array<std::uint8_t, 21> ScriptStepFlag {};
	std::uint8_t ScriptOn = 0; // the script's on-off byte, set by the skill that plays it
	std::uint8_t ScriptFlag2 = 0;
	std::uint8_t ScriptStep = 1, ScriptCount = 0;
	std::uint8_t ScriptMoving = 0, ScriptWaiting = 0;
	std::uint32_t WaitStart = 0, GlideStampX = 0, GlideStampY = 0;
	std::uint8_t Gliding = 0;
	std::int32_t GlideFromX = 0, GlideFromY = 0, GlideToX = 0, GlideToY = 0, GlideLength = 0;
	std::int32_t Layer1Y = 0, Layer2BaseY = 0;
	std::int32_t PrevViewX = 0, PrevViewY = 0;
	std::uint8_t DrawMode = 0; // 1 the ground map, 2 and 3 picture layers
	std::uint8_t MusicStarted = 0;
	std::int32_t LayerOffsetX = 0, LayerOffsetY = 0;
	std::uint8_t ReturnToRest = 0;
	std::uint8_t Shown = 0; // the battle ground's shown flag
	// The close-up zoom's fixed point and lower band.
	MotionPoint CloseUpPoint;
	std::int32_t CloseUpBand = 0;
	// What a following mover hands over: its speed and glide spans.
	double FollowSpeed = 0;
	std::int32_t FollowSpanX = 0, FollowSpanY = 0;

	const std::int32_t ViewWidth, ViewHeight;

	void ResetView();
	void ResetLayers();
	void ResetScript();
	// Loads a picture as layer 1, 2 (bitmaps) or 3 (a tiled JPEG).
	void LoadLayer(std::string_view name, int layer);
	// Loads the three layers of a battle's entry. A bitmap the cache has to read is read on
	// the loading thread: its index and size are set at once, its pixels are taken by
	// TakeLayers (the first draw after the entry waits for them). Without a loading
	// thread every layer loads at once.
	void LoadLayers(std::string_view layer1, std::string_view layer2, std::string_view layer3);
	// Takes the pixels of the layers still being read, waiting at most waitMs for them;
	// true once none is being read. A layer whose picture could not be read is left empty.
	bool TakeLayers(std::uint32_t waitMs);
	// Waits for the layers still being read, however long it takes, and takes them.
	void FinishLayers();
	void SetViewPos(std::int32_t x, std::int32_t y);
	void SetRestPos(std::int32_t x, std::int32_t y);
	void StartGlide(std::int32_t fromX, std::int32_t fromY, std::int32_t toX, std::int32_t toY);
	// One frame of the view's glide; speed 0 takes the script step's speed.
	void GlideStep(double speed);
	bool GlideDone() const;
	// One frame of the camera script with the caster motion's frame number.
	void RunCameraScript(std::int32_t frame);
	bool ScriptWaitDone(std::int32_t frame) const;
	// Fills the script from a record's camera steps; otherSide mirrors x around the view.
	void FillScript(const TSkillMotionRec &rec, bool otherSide);
	// One frame of a camera following a mover: the mover's new coordinate.
	std::int32_t FollowStepX(
	    std::int32_t pos, std::int32_t target, std::uint32_t stamp, double delay, int kind, int fast);
	std::int32_t FollowStepY(
	    std::int32_t pos, std::int32_t target, std::uint32_t stamp, double delay, int kind, int fast);
	// Whether the camera takes a mover along on one axis: it lies beyond the view's centre
	// the way it moves and the view can still scroll that way.
	bool ShouldFollowX(std::int32_t groundX, std::int32_t targetX, bool edgeFlag) const;
	bool ShouldFollowY(std::int32_t groundY, std::int32_t targetY) const;
	// The field's offset pair divided by divisor; nothing for 0.
	void GetScrollOffset(std::int32_t divisor, MotionPoint &out) const;
	// The backdrop and the grid, once a frame while a battle runs.
	void Draw();

	// The ground map of mode 1. The first use after LoadMapGround waits for the map being
	// read (at most 3 s) and takes it; while a read outlasts that, nullptr.
	PresentGroundMap *MapGround();
	void SetMapGround(std::unique_ptr<PresentGroundMap> map);
	// The ground map's size in pixels, known from LoadMapGround on (the camera's limits
	// read it at the entry, before the map is needed); nothing without a map.
	std::optional<MotionPoint> MapGroundSize() const;
	// The battle map load of a ground of mode 1: the map is read on the loading thread while
	// the entry goes on and taken at its first use; without a loading thread, at once.
	void LoadMapGround(std::unique_ptr<PresentPendingMap> map);

private:
	void LoadLayer(std::string_view name, int layer, std::unique_ptr<PresentPendingPic> *pending);
	void SetLayer(int layer, std::int32_t index, PresentPics::Kind kind);
	bool LayerShown(int layer) const;
	std::int32_t FollowStep(
	    bool xAxis, std::int32_t pos, std::int32_t target, std::uint32_t stamp, double delay, int kind, int fast);
	void DrawLayers(MotionPoint add1, MotionPoint add2, MotionPoint add3);

	std::unique_ptr<PresentGroundMap> map_;
	// The bitmap layers being read (layers 1 and 2), and the read on the loading thread,
	// which goes first so that it ends before the jobs it reads.
	std::array<std::unique_ptr<PresentPendingPic>, 2> pendingPics_;
	std::unique_ptr<PresentLoad> pendingLoad_;
	bool layersWaited_ = false; // a draw has waited for the layers being read
	// The ground map being read, and its read (going first, as the layers' does).
	std::unique_ptr<PresentPendingMap> pendingMap_;
	std::unique_ptr<PresentLoad> pendingMapLoad_;
	bool mapWaited_ = false; // a use has waited for the map being read
};

// The program's one battle ground while a battle has one (nullptr otherwise).
extern Fivra_TBattleGround *Fivra_BattleGround;
// Makes the battle ground at a battle entry when none exists (the view reset at every
// entry), and frees it when the battle is finished.
Fivra_TBattleGround &EnterBattleGround(std::unique_ptr<PresentGroundMap> map = nullptr);
void FreeBattleGround();

} // namespace orvel
