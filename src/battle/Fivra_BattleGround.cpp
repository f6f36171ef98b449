// The battle backdrop and camera.
#include "battle/Fivra_BattleGround.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "base/Log.h"
#include "battle/Fivra_Light.h"
#include "battle/PresentationPorts.h"
#include "gfx/FrameJournal.h"
#include "platform/Clock.h"
#include "world/Kestu_Map.h"

namespace orvel {

// Plain alias of the ground gBattleGround owns: set on battle entry, null outside a battle. Code
// holding it across FreeBattleGround would be left with a dangling pointer.
Fivra_TBattleGround *Fivra_BattleGround = nullptr;

namespace {

std::unique_ptr<Fivra_TBattleGround> gBattleGround;

constexpr std::int32_t kMusicDelayMs = 50;
// How long the first draw waits for the layers being read: far beyond any read, so a
// slow read delays that frame rather than the ground's pictures.
constexpr std::uint32_t kLayerWaitMs = 3000;
constexpr std::int32_t kSkyMap = 60016;

std::uint32_t MapColorKey()
{
	// The key function is optional; without one, pictures load with key 0.
	const auto &key = Presentation().mapColorKey;
	return key ? key() : 0;
}

} // namespace

BattlePictureLists &BattlePictureNames()
{
	static BattlePictureLists lists;
	return lists;
}

// A ground that already exists keeps its own map: the map argument is used when the ground is
// first made and is otherwise dropped on return. The view is reset in both cases.
Fivra_TBattleGround &EnterBattleGround(std::unique_ptr<PresentGroundMap> map)
{
	if (!gBattleGround) {
		gBattleGround = std::make_unique<Fivra_TBattleGround>(std::move(map));
		Fivra_BattleGround = gBattleGround.get();
	}
	gBattleGround->ResetView();
	return *gBattleGround;
}

void FreeBattleGround()
{
	// Pictures still being read go to the cache as their reads end.
	if (gBattleGround) gBattleGround->FinishLayers();
	// The alias is cleared before the object goes, so nothing run by the destructor can reach a
	// half-destroyed ground through it.
	Fivra_BattleGround = nullptr;
	gBattleGround.reset();
	// The battle is over: its effect pictures leave the cache with the ground.
	ReleaseEffectPictures();
}

Fivra_TBattleGround::Fivra_TBattleGround(
    std::unique_ptr<PresentGroundMap> map, std::int32_t viewWidth, std::int32_t viewHeight)
    : ViewWidth(viewWidth)
    , ViewHeight(viewHeight)
    , map_(std::move(map))
{
	// Script steps count from 1. The stamps start at the present tick, because a stamp of 0 would
	// make the first glide step cover all the time since the tick count began.
	ScriptStep = 1;
	ScriptMoving = 1;
	WaitStart = GlideStampX = GlideStampY = platform::TickCount();
}

void Fivra_TBattleGround::SetMapGround(std::unique_ptr<PresentGroundMap> map)
{
	// The load goes first, because its task works through a raw pointer to the map that
	// pendingMap_ owns.
	pendingMapLoad_.reset();
	pendingMap_.reset();
	map_ = std::move(map);
}

// Drops the old map, then starts reading the new one in the background. A null map leaves no map
// ground at all.
void Fivra_TBattleGround::LoadMapGround(std::unique_ptr<PresentPendingMap> map)
{
	SetMapGround(nullptr);
	if (!map) return;
	pendingMap_ = std::move(map);
	mapWaited_ = false;
	if (const auto &startLoad = Presentation().startLoad) {
		try {
			// The task borrows the pending map, so pendingMap_ must stay alive until
			// pendingMapLoad_ has been waited for or reset.
			pendingMapLoad_ = startLoad([pending = pendingMap_.get()] { pending->Read(); });
		} catch (const std::exception &e) {
			base::LogWarn(std::string("the battle ground's map is read at once: ") + e.what());
		}
	}
	// Without a thread to read it the map loads here, as before.
	if (!pendingMapLoad_) MapGround();
}

// A map still being read already gives its size, so callers can lay out the view without waiting.
// Empty when there is neither a pending nor a loaded map.
std::optional<MotionPoint> Fivra_TBattleGround::MapGroundSize() const
{
	if (pendingMap_) return pendingMap_->Size();
	if (!map_) return std::nullopt;
	const TMap &map = map_->Map();
	return MotionPoint { map.Width, map.Height };
}

// Gives the loaded map, first turning a finished pending one into it. Null means that no map is
// set or that its read is still running, so callers must test the result each time.
PresentGroundMap *Fivra_TBattleGround::MapGround()
{
	if (!pendingMap_) return map_.get();
	if (pendingMapLoad_) {
		// The first call after LoadMapGround may block up to kLayerWaitMs; later calls just poll
		// with 0, so a very slow read costs one long frame instead of one per frame.
		const bool read = pendingMapLoad_->Wait(mapWaited_ ? 0 : kLayerWaitMs);
		mapWaited_ = true;
		if (!read) return nullptr;
		pendingMapLoad_.reset();
	}
	// The exchange empties pendingMap_ as it hands the map over, so later calls return map_ at the
	// first test.
	map_ = std::exchange(pendingMap_, nullptr)->Take();
	// What the ground draws from here on is the new map's.
	TheFrameJournal().SourcesChanged();
	return map_.get();
}

// Puts the view, the layer offsets and the rest position back at the ground's origin. Loaded
// pictures and the camera script stay as they are.
void Fivra_TBattleGround::ResetView()
{
	Layer1Y = 0;
	Layer2BaseY = 0;
	DrawMode = 0;
	ResetLayers();
	SetRestPos(kGroundOriginX, kGroundOriginY);
}

// Sets ViewX and ViewY directly instead of through SetViewPos, so the previous view position is
// not updated here.
void Fivra_TBattleGround::ResetLayers()
{
	Layer1Rect = { 0, 0, LayerWidth[1], LayerHeight[1] };
	Layer2Rect = { 0, 0, LayerWidth[2], LayerHeight[2] };
	ViewBounds = { kGroundOriginX, kGroundOriginY, ViewWidth + kGroundOriginX, ViewHeight + kGroundOriginY };
	ViewX = kGroundOriginX;
	ViewY = kGroundOriginY;
	ParallaxX = kGroundOriginX;
}

// Rewinds the script to step 1 in its moving phase. The steps and ScriptCount from FillScript are
// kept, so the same script can run again.
void Fivra_TBattleGround::ResetScript()
{
	ScriptStep = 1;
	ScriptWaiting = 0;
	ScriptMoving = 1;
	WaitStart = GlideStampX = GlideStampY = platform::TickCount();
	Gliding = 0;
	ReturnToRest = 0;
	ScriptOn = 1;
	ScriptFlag2 = 0;
}

void Fivra_TBattleGround::LoadLayer(std::string_view name, int layer)
{
	// Reads in progress are settled first; otherwise a late failed read for this layer could clear
	// the picture loaded here.
	FinishLayers();
	LoadLayer(name, layer, nullptr);
}

// Layers 1 and 2 are bitmaps, layer 3 a JPEG. With pending given, the cache may return an index
// whose pixels are still to be read; the layer then has its index and size at once, and LayerShown
// holds it back until FinishLayers takes the picture.
void Fivra_TBattleGround::LoadLayer(std::string_view name, int layer, std::unique_ptr<PresentPendingPic> *pending)
{
	PresentPics *pics = Presentation().pics;
	if (pics == nullptr || layer < 1 || layer > 3) return;
	const auto at = static_cast<std::size_t>(layer);
	const PresentPics::Kind kind = layer == 3 ? PresentPics::Kind::Jpeg : PresentPics::Kind::Bitmap;
	// The last loaded index of layers 1 and 2 lives in Presentation(), not in the ground, so it
	// outlasts a battle and the next ground can release the old picture. Layer 3 has no such
	// entry.
	std::int32_t *last = layer != 3 ? &Presentation().lastLayerPics[at - 1] : nullptr;
	std::int32_t index = -1;
	if (pending != nullptr && last != nullptr) {
		index = pics->FindLater(name, MapColorKey(), *pending);
		// A picture new to the cache takes the place of the one this layer loaded last.
		if (*pending && index >= 0) {
			// The new picture may have been given the same index as the old one; releasing it then
			// would drop the picture just found.
			if (*last >= 0 && *last != index) pics->Release(*last, kind);
			*last = index;
		}
	} else {
		index = pics->Find(name, kind);
	}
	if (index < 0) {
		if (last != nullptr) {
			if (*last >= 0) pics->Release(*last, kind);
			*last = -1;
		}
		index = pics->Load(name, kind, MapColorKey());
		if (index >= 0 && last != nullptr) *last = index;
	}
	SetLayer(layer, index, kind);
	// The map frame receives the indexes of all three layers, which is why layer 3 has to be
	// loaded after the other two.
	if (layer == 3 && Presentation().layersToMapFrame)
		Presentation().layersToMapFrame(LayerPic[1], LayerPic[2], LayerPic[3], name);
}

void Fivra_TBattleGround::SetLayer(int layer, std::int32_t index, PresentPics::Kind kind)
{
	PresentPics *pics = Presentation().pics;
	const auto at = static_cast<std::size_t>(layer);
	// A missing picture gives index -1 and size 0. The follow tests use layer 1's size, so its
	// loss also changes their scroll limits.
	if (index < 0 || pics == nullptr) {
		LayerPic[at] = -1;
		LayerWidth[at] = LayerHeight[at] = 0;
		LayerLoaded[at] = 0;
	} else {
		LayerPic[at] = index;
		LayerWidth[at] = pics->Width(index, kind);
		LayerHeight[at] = pics->Height(index, kind);
		LayerLoaded[at] = 1;
	}
	if (layer == 1) Layer1Rect = { 0, 0, LayerWidth[1], LayerHeight[1] };
	if (layer == 2) Layer2Rect = { 0, 0, LayerWidth[2], LayerHeight[2] };
}

void Fivra_TBattleGround::LoadLayers(std::string_view layer1, std::string_view layer2, std::string_view layer3)
{
	FinishLayers();
	const auto &startLoad = Presentation().startLoad;
	// Without a loader no pending slot is passed, and the picture is found or loaded within this
	// call.
	LoadLayer(layer1, 1, startLoad ? &pendingPics_[0] : nullptr);
	LoadLayer(layer2, 2, startLoad ? &pendingPics_[1] : nullptr);
	std::vector<PresentPendingPic *> reads;
	for (const auto &pic : pendingPics_)
		if (pic) reads.push_back(pic.get());
	if (!reads.empty()) {
		// The list is captured by copy because the task can outlive this function. The pictures
		// themselves stay owned by pendingPics_, which FinishLayers empties after the load has
		// ended.
		const auto readAll = [reads] {
			for (PresentPendingPic *pic : reads)
				pic->Read();
		};
		try {
			pendingLoad_ = startLoad(readAll);
		} catch (const std::exception &e) {
			base::LogWarn(std::string("the battle ground's pictures are read at once: ") + e.what());
		}
		// Without a thread to read them they are read here, as before.
		if (!pendingLoad_) readAll();
		// Lets the next Draw wait once for these new reads.
		layersWaited_ = false;
	}
	// The tiled third layer only registers its compressed bytes; its tiles decode as they
	// are drawn.
	LoadLayer(layer3, 3, nullptr);
}

// False means the reads outlasted waitMs and nothing changed, so the call can be repeated. With no
// read running it returns true at once.
bool Fivra_TBattleGround::TakeLayers(std::uint32_t waitMs)
{
	if (pendingLoad_ && !pendingLoad_->Wait(waitMs)) return false;
	FinishLayers();
	return true;
}

void Fivra_TBattleGround::FinishLayers()
{
	pendingLoad_.reset(); // waits for the reads to end
	for (int layer = 1; layer <= 2; ++layer) {
		std::unique_ptr<PresentPendingPic> &pic = pendingPics_[static_cast<std::size_t>(layer - 1)];
		if (!pic) continue;
		// The index was set before the read, so a picture that failed to read must have its layer
		// cleared here or it would count as loaded.
		if (!pic->Take()) SetLayer(layer, -1, PresentPics::Kind::Bitmap);
		pic.reset();
	}
}

bool Fivra_TBattleGround::LayerShown(int layer) const
{
	const auto at = static_cast<std::size_t>(layer);
	// Layer 3 is tested first because pendingPics_ has entries for layers 1 and 2 alone.
	return LayerLoaded[at] != 0 && (layer == 3 || !pendingPics_[at - 1]);
}

void Fivra_TBattleGround::SetViewPos(std::int32_t x, std::int32_t y)
{
	PrevViewX = ViewX;
	PrevViewY = ViewY;
	ViewX = x;
	ViewY = y;
}

void Fivra_TBattleGround::SetRestPos(std::int32_t x, std::int32_t y)
{
	RestX = x;
	RestY = y;
}

void Fivra_TBattleGround::StartGlide(std::int32_t fromX, std::int32_t fromY, std::int32_t toX, std::int32_t toY)
{
	// A running glide is left alone, so RunCameraScript can call this each frame while the spans
	// stay those of the glide's start, which keeps its slope constant.
	if (Gliding != 0) return;
	GlideSpanX = std::abs(toX - fromX);
	GlideSpanY = std::abs(toY - fromY);
	GlideFromX = fromX;
	GlideFromY = fromY;
	GlideToX = toX;
	GlideToY = toY;
	GlideLength = MotionDistance({ fromX, fromY }, { toX, toY });
	Gliding = 1;
}

// Moves the view by elapsed time, speed being pixels per millisecond along the longer axis; the
// other axis moves in proportion. At 0.5 after 16 ms with spans 400 and 100, X moves 8, Y 2 and
// the parallax 5.
void Fivra_TBattleGround::GlideStep(double speed)
{
	const std::uint32_t now = platform::TickCount();
	const auto stepSpeed = [&]() {
		// Speed 0 means the current script step's own speed. Only then is a requested return to
		// rest picked up, once, by replacing the target.
		if (speed != 0) return speed;
		if (ReturnToRest != 0) {
			GlideToX = RestX;
			GlideToY = RestY;
			ReturnToRest = 0;
		}
		return ScriptStep <= 20 ? ScriptSpeed[ScriptStep] : 0.0;
	};
	const double v = stepSpeed();
	const std::uint32_t ex = platform::TicksSince(now, GlideStampX);
	GlideStampX = now;
	const std::int64_t dX = std::llround(ex * v);
	const std::int64_t par = std::llround(v / 1.5 * ex);
	const bool xMajor = GlideSpanX >= GlideSpanY;
	const double ratioX = xMajor ? 1.0 : GlideSpanX / (GlideSpanY + 0.0001);
	const std::int64_t moveX = xMajor ? dX : std::llround(ratioX * static_cast<double>(dX));
	const std::int64_t movePar = xMajor ? par : std::llround(ratioX * static_cast<double>(par));
	std::int32_t x = ViewX;
	const std::int32_t direction = GlideToX > x ? 1 : GlideToX < x ? -1 : 0;
	const std::int64_t wantX = x + direction * moveX;
	// Reaching or passing the target lands exactly on it, so a long frame cannot overshoot and
	// swing back.
	if ((direction > 0 && wantX >= GlideToX) || (direction < 0 && wantX <= GlideToX)) {
		x = GlideToX; // the parallax keeps its value from before this step
	} else if (direction != 0) {
		x = static_cast<std::int32_t>(wantX);
		ParallaxX = static_cast<std::int32_t>(ParallaxX + direction * movePar);
	}
	const std::uint32_t ey = platform::TicksSince(now, GlideStampY);
	GlideStampY = now;
	const std::int64_t dY = std::llround(ey * v);
	// The 0.0001 guards the division when both spans are 0, a case that counts as X being the
	// longer axis.
	const std::int64_t moveY = xMajor ? std::llround(GlideSpanY / (GlideSpanX + 0.0001) * static_cast<double>(dY)) : dY;
	const std::int32_t y = GlideToward(ViewY, GlideToY, moveY);
	SetViewPos(x, y);
}

// Only the longer axis decides. Rounding may leave the shorter one a few pixels off, and the next
// glide starts from wherever the view then stands.
bool Fivra_TBattleGround::GlideDone() const { return GlideSpanX >= GlideSpanY ? ViewX == GlideToX : ViewY == GlideToY; }

// Runs one script step per stop: glide to its target, wait for its trigger, then advance. Arrival
// and the end of the wait can fall in the same frame. Past ScriptCount the call does nothing.
void Fivra_TBattleGround::RunCameraScript(std::int32_t frame)
{
	if (ScriptStep < 1 || ScriptStep > ScriptCount || ScriptStep > 20) return;
	if (ScriptMoving != 0) {
		StartGlide(ViewX, ViewY, ScriptTargetX[ScriptStep], ScriptTargetY[ScriptStep]);
		GlideStep(0);
		if (GlideDone()) {
			ScriptWaiting = 1;
			ScriptMoving = 0;
			Gliding = 0;
			WaitStart = platform::TickCount();
		}
	}
	if (ScriptWaiting != 0 && ScriptWaitDone(frame)) {
		++ScriptStep;
		ScriptWaiting = 0;
		ScriptMoving = 1;
		// Without new stamps the wait would count as travel time: after 500 ms at speed 0.5 the
		// next glide would begin with a jump of 250 pixels.
		GlideStampX = GlideStampY = platform::TickCount();
	}
}

bool Fivra_TBattleGround::ScriptWaitDone(std::int32_t frame) const
{
	if (ScriptStep < 1 || ScriptStep > 20) return false;
	return TriggerReached(ScriptWait[ScriptStep], frame, WaitStart);
}

void Fivra_TBattleGround::FillScript(const TSkillMotionRec &rec, bool otherSide)
{
	// Entry 0 of CameraSteps is unused, hence size minus one. An empty list gives -1, which the
	// clamp turns into 0 steps.
	const int count = std::min<int>(rec.CameraStepCount, static_cast<int>(rec.CameraSteps.size()) - 1);
	ScriptCount = static_cast<std::uint8_t>(std::clamp(count, 0, 20));
	for (int k = 1; k <= ScriptCount; ++k) {
		const SkillCameraStep &step = rec.CameraSteps[static_cast<std::size_t>(k)];
		// For the other side the target is mirrored about the present ViewX, so the view must be
		// in place before the script is filled. With ViewX 400 and a target of 318, one side gets
		// 300 and the other 500.
		std::int64_t x = otherSide ? 2LL * ViewX - step.CameraTarget.x + 18 : step.CameraTarget.x - 18LL;
		if (x < 1) x = 0;
		// Keeps the 800 wide view within 0..1664: a left edge of 900 would end at 1700, so it
		// becomes 864.
		if (x + 800 > 1664) x = 864;
		ScriptTargetX[static_cast<std::size_t>(k)] = static_cast<std::int32_t>(x);
		ScriptTargetY[static_cast<std::size_t>(k)] = step.CameraTarget.y + 40;
		ScriptSpeed[static_cast<std::size_t>(k)] = step.CameraSpeed;
		ScriptWait[static_cast<std::size_t>(k)] = step.CameraWait;
		ScriptStepFlag[static_cast<std::size_t>(k)] = step.CameraStepFlag;
	}
}

// Returns the next position on one axis and leaves storing it to the caller; the parallax is the
// one member it changes. Time runs from stamp, which the caller must renew between steps.
std::int32_t Fivra_TBattleGround::FollowStep(
    bool xAxis, std::int32_t pos, std::int32_t target, std::uint32_t stamp, double delay, int kind, int fast)
{
	double e = static_cast<double>(MotionTicksSince(stamp));
	// Time within the delay counts as 0, so the camera holds still until it has passed; kind 2
	// ignores the delay.
	if (kind != 2 && delay > 0) e = std::max(0.0, e - delay);
	std::int64_t step = 0, par = 0;
	if (kind == 1) {
		step = std::llround(e * FollowSpeed);
		par = std::llround(FollowSpeed / 2 * e);
	} else {
		step = std::llround((fast != 0 ? 0.8 : 0.6) * e);
		par = std::llround((fast != 0 ? 0.4 : 0.3) * e);
	}
	const bool xMajor = FollowSpanX >= FollowSpanY;
	const bool major = xAxis == xMajor;
	// The shorter axis moves in proportion. With spans X 100 and Y 200, fast set, a kind other
	// than 1 and 100 ms counted, Y moves 80, while X moves 40 and the parallax 20.
	const double ratio = xMajor ? FollowSpanY / (FollowSpanX + 0.0001) : FollowSpanX / (FollowSpanY + 0.0001);
	const std::int64_t move = major ? step : std::llround(ratio * static_cast<double>(step));
	const std::int64_t moveParallax = major ? par : std::llround(ratio * static_cast<double>(par));
	const std::int32_t direction = target > pos ? 1 : target < pos ? -1 : 0;
	const std::int64_t want = pos + direction * move;
	// As in GlideStep, the step that arrives leaves the parallax unchanged.
	if ((direction > 0 && want >= target) || (direction < 0 && want <= target)) return target;
	if (xAxis) ParallaxX = static_cast<std::int32_t>(ParallaxX + direction * moveParallax);
	return static_cast<std::int32_t>(want);
}

std::int32_t Fivra_TBattleGround::FollowStepX(
    std::int32_t pos, std::int32_t target, std::uint32_t stamp, double delay, int kind, int fast)
{
	return FollowStep(true, pos, target, stamp, delay, kind, fast);
}

std::int32_t Fivra_TBattleGround::FollowStepY(
    std::int32_t pos, std::int32_t target, std::uint32_t stamp, double delay, int kind, int fast)
{
	return FollowStep(false, pos, target, stamp, delay, kind, fast);
}

// Scrolls only once the point has reached the middle of the screen on the side it is heading for,
// and while layer 1 leaves room. With a 800 wide view, a point at screen 450 scrolls when going
// right but not yet when going left.
bool Fivra_TBattleGround::ShouldFollowX(std::int32_t groundX, std::int32_t targetX, bool edgeFlag) const
{
	const std::int32_t screen = groundX - ViewX;
	const std::int32_t half = ViewWidth / 2;
	if (targetX > groundX) return screen >= half && ViewX + ViewWidth < kGroundOriginX + LayerWidth[1];
	// With the edge flag the view may go left as far as 0 instead of one layer width before the
	// origin.
	if (targetX < groundX) return screen <= half && ViewX > (edgeFlag ? 0 : kGroundOriginX - LayerWidth[1]);
	return false;
}

bool Fivra_TBattleGround::ShouldFollowY(std::int32_t groundY, std::int32_t targetY) const
{
	const std::int32_t screen = groundY - ViewY;
	const std::int32_t half = ViewHeight / 2;
	if (targetY > groundY) return screen >= half && ViewY + ViewHeight < kGroundOriginY + LayerHeight[1];
	if (targetY < groundY) return screen <= half && ViewY > kGroundOriginY - LayerHeight[1];
	return false;
}

void Fivra_TBattleGround::GetScrollOffset(std::int32_t divisor, MotionPoint &out) const
{
	const PresentField *field = Presentation().field;
	// With divisor 0 or no field, out keeps the caller's value.
	if (divisor == 0 || field == nullptr) return;
	const MotionPoint offset = field->DrawOffset();
	// Integer division drops the fraction toward zero, so with divisor 2 both 5 and -5 give a size
	// of 2.
	out = { offset.x / divisor, offset.y / divisor };
}

// Draws from back to front, layer 3, then 2, then 1, so the order decides what covers what. Each
// add point shifts its own layer.
void Fivra_TBattleGround::DrawLayers(MotionPoint add1, MotionPoint add2, MotionPoint add3)
{
	PresentPics *pics = Presentation().pics;
	const PresentField *field = Presentation().field;
	if (pics == nullptr || field == nullptr) return;
	const MotionPoint scroll = field->Scroll();
	const std::int32_t baseX = kGroundOriginX - ViewX - scroll.x + LayerOffsetX;
	if (LayerShown(3)) {
		const bool skySkip = field->PlayerMap() == kSkyMap && field->SkyMapFlag() && DrawMode != 3;
		if (!skySkip) {
			MotionPoint at = DrawMode == 3 ? MotionPoint { baseX, kGroundOriginY - ViewY - scroll.y + LayerOffsetY }
			                               : MotionPoint {};
			pics->DrawJpeg(LayerPic[3], at.x + add3.x, at.y + add3.y, MapColorKey());
		}
	}
	// Layer 2 follows ParallaxX instead of ViewX; glides and follow steps move that value by less
	// than the view, which gives the depth effect.
	if (LayerShown(2)) pics->DrawKeyed(LayerPic[2], -ParallaxX + add2.x, Layer2BaseY - ViewY + add2.y);
	if (LayerShown(1)) {
		// In mode 2 layer 1 moves with the ground; in the other modes it stays fixed on the screen
		// at Layer1Y.
		MotionPoint at = DrawMode == 2
		    ? MotionPoint { baseX, kGroundOriginY - ViewY - Layer1Y - scroll.y + LayerOffsetY }
		    : MotionPoint { 0, Layer1Y };
		// A positive left edge would uncover a strip at the left of the screen.
		if (field->EdgeFlag() && at.x > 0) at.x = 0;
		pics->DrawKeyed(LayerPic[1], at.x + add1.x, at.y + add1.y);
	}
}

void Fivra_TBattleGround::Draw()
{
	// The first draw after an entry waits for the layers still being read, so the ground
	// shows at the frame it always showed at; should that wait run out, later draws take
	// them once they are there.
	TakeLayers(layersWaited_ ? 0 : kLayerWaitMs);
	layersWaited_ = true;
	PresentServices &services = Presentation();
	PresentField *field = services.field;
	const bool fieldExists = field != nullptr && field->Exists();
	if (MusicStarted == 0) {
		// The music waits 50 ms on the main loop's timer, never in the frame.
		if (services.sounds != nullptr && services.sounds->Ready() && fieldExists && services.after) {
			// The track name is copied now because the field may be gone when the timer fires; the
			// sound service is looked up again then for the same reason.
			services.after(kMusicDelayMs, [music = field->MusicName()] {
				if (PresentSounds *sounds = Presentation().sounds) sounds->PlayMusic(music);
			});
		}
		// Set whether or not a track could be queued, so later frames do not ask again.
		MusicStarted = 1;
	}
	if (services.stopStory) services.stopStory();
	// Scrolling comes before Scroll() is read below, so this frame is already drawn at the new
	// offset.
	if (fieldExists && services.playerScrollsView && services.playerScrollsView()) field->ScrollStep();
	if (!fieldExists) return;
	const MotionPoint scroll = field->Scroll();
	if (DrawMode == 1) {
		if (PresentGroundMap *map = MapGround()) {
			// SetView takes the view's place on the map, the negative of the offset at which the
			// layers are drawn.
			map->SetView(-(kGroundOriginX - ViewX - scroll.x + LayerOffsetX),
			    -(kGroundOriginY - ViewY - Layer1Y - scroll.y + LayerOffsetY));
			map->Draw();
		}
	} else if (!field->LayerFlag()) {
		DrawLayers({}, {}, {});
	} else {
		MotionPoint whole, half;
		GetScrollOffset(1, whole);
		// Layer 2 gets half of the field's draw offset, so it shifts less than the layers in front
		// of and behind it.
		GetScrollOffset(2, half);
		DrawLayers(whole, half, whole);
	}
	const std::int32_t chip = field->GridChip();
	for (int row = 0; row < 27; ++row)
		for (int column = 0; column < 10; ++column)
			field->DrawChip(chip, 100 * column + (row % 2 != 0 ? 50 : 0), 25 * row);
}

} // namespace orvel
