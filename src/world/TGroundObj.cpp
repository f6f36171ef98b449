// Ground objects: their ".wem" entries, lazy pictures, animation and drawing (maps and
// effects subsystem).
#include "world/TGroundObj.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "base/ByteReader.h"
#include "world/FrameClock.h"
#include "world/Kestu_Map.h"
#include "world/MapHost.h"
#include "world/WorldPics.h"

namespace orvel {

namespace {

// Loads, animates and draws the objects standing on a scene map. LoadWem fills the fields from an
// entry's bytes, then either resolves the picture or leaves PicIndex at -1. Draw and DrawInMovie
// skip an object while it is at -1, so a deferred one stays unseen until ResolvePicture has run.
// Before drawing, the stored index is checked against PicName, as the cache may have changed
// since. Draw and DrawAt end with StepFrame, which moves the animation on by the shared
// FrameClock.
bool InSpan(std::int32_t v, std::int32_t lo, std::int32_t hi) { return v >= lo && v <= hi; }

// Pictures of these numbers are always plain and sorted among the characters.
bool ForcedPlainLayer3(std::string_view name)
{
	const std::string_view head = name.substr(0, 5);
	for (std::string_view prefix : { "11011", "11012", "11013", "11014", "11015", "11031" })
		if (head == prefix && name.size() >= 5) return true;
	return false;
}

// A map without a scene class counts as no. LoadWem takes a yes as a reason to resolve the picture
// at once.
bool SceneClassRecolours(const MapHost &host)
{
	const auto sceneClass = host.SceneClass(host.PlayerMapNumber());
	return sceneClass && (*sceneClass == 4 || *sceneClass == 6);
}

// Objects of these pictures stay out of the sky view.
bool HiddenInSky(std::string_view name)
{
	// The name is copied because strtoll needs a terminated string. Leading digits are enough, so
	// "60016005a" counts as 60016005; a name without them is never hidden.
	char *end = nullptr;
	const std::string text(name);
	const long long number = std::strtoll(text.c_str(), &end, 10);
	if (end == text.c_str()) return false;
	return (number >= 60016005 && number <= 60016040) || (number >= 58002001 && number <= 58002002);
}

} // namespace

// Depth and FrameCount go to 0 too, while position, sizes, Layer and PicIndex stay. With a count
// of 0, SourceRect gives the first SrcHeight rows and StepFrame keeps Frame at 0.
void TGroundObj::Reset()
{
	FrameCount = 0;
	Frame = 0;
	LastFrameTime = 0;
	FrameInterval = 0;
	ViewOffsetX = 0;
	ViewOffsetY = 0;
	Reserved = 0;
	Depth = 0;
}

// X and Y are not part of the entry and must be set before the call, since the distance test at
// the end reads them. A full entry takes 21 bytes, or 22 with a start frame; a shorter one returns
// early and leaves PicIndex as it was.
void TGroundObj::LoadWem(std::string_view Entry, bool Defer, const TMap &Map)
{
	base::ByteReader r(Entry);
	// Each field is taken only while the entry still holds it: a cut entry keeps what came
	// before the cut.
	const auto has = [&r](std::size_t n) { return r.Remaining() >= n; };
	if (!has(4)) return;
	PicName = std::to_string(r.ReadI32());
	if (!has(4)) return;
	Reserved = r.ReadI32();
	if (!has(4)) return;
	const std::int32_t depthUnits = r.ReadI32();
	Frame = 1;
	if (!has(1)) return;
	FrameCount = r.ReadU8();
	// A count of 0 would divide the picture by nothing: it loads as one frame.
	if (FrameCount == 0) FrameCount = 1;
	if (!has(2)) return;
	FrameInterval = r.ReadU16();
	if (!has(4)) return;
	// Held in locals until blend and layer are read, so an entry cut there keeps the former sizes.
	const std::int32_t width = r.ReadU16();
	const std::int32_t height = r.ReadU16();
	if (!has(2)) return;
	Blend = r.ReadU8();
	Layer = r.ReadU8();
	if (ForcedPlainLayer3(PicName)) {
		Blend = 255;
		Layer = 3;
	}
	const bool startGiven = has(1);
	StartFrame = startGiven ? r.ReadU8() : 0;
	Width = width;
	Height = height;
	Depth = depthUnits * 20;
	SrcWidth = width;
	// Frames are stacked top to bottom: a height of 240 with 6 frames gives 40 rows each.
	SrcHeight = height / FrameCount;
	if (FrameCount > 1) {
		// A start frame of 0, whether stored or absent, asks for a random one.
		if (StartFrame == 0)
			Frame = static_cast<std::uint8_t>(1 + WorldRandom(FrameCount > 2 ? 3 : 2));
		else
			Frame = StartFrame;
	}
	const MapHost &host = GetMapHost();
	// The picture waits only if Defer holds, the player is far, the scene class is neither 4 nor 6
	// and no start frame is set for an animated object.
	if (SceneClassRecolours(host) || (FrameCount > 1 && StartFrame != 0) || !Defer || IsNearPlayer())
		ResolvePicture(Map);
	else
		PicIndex = -1;
}

// Asks the cache by name, then loads from the archives and asks again. A name still missing is
// noted, so that later calls can leave out look-ups bound to fail.
void TGroundObj::ResolvePicture(const TMap &Map)
{
	WorldPics &pics = GetWorldPics();
	// A near object without a picture asks every frame. A released picture's name answers
	// -1 while the cache's names stand, so those look-ups are left out; the archives are
	// still asked, as one added may hold it.
	const bool released = MissStands(pics);
	PicIndex = released ? -1 : pics.GetPicIndex(PicName);
	if (PicIndex == -1) {
		pics.LoadPicFromArchives(PicName, 0, Map.KeyColor.AsColor());
		// The held miss is tested again because the load may have moved the names revision; if so,
		// the name is worth another look-up.
		PicIndex = released && MissStands(pics) ? -1 : pics.GetPicIndex(PicName);
		if (PicIndex == -1) NoteMiss(pics);
	}
	AddBlend = PicIndex != -1 && pics.GetPixel(PicIndex, 0, 0) == 1;
}

// The note counts only for the same picture set, revision and name. A revision of 0 never holds,
// as it means the set cannot tell.
bool TGroundObj::MissStands(WorldPics &pics) const
{
	return miss_ != nullptr && miss_->listed && miss_->pics == &pics && miss_->revision != 0
	    && miss_->revision == pics.NamesRevision() && miss_->name == PicName;
}

void TGroundObj::NoteMiss(WorldPics &pics)
{
	const std::uint64_t revision = pics.NamesRevision();
	if (miss_ == nullptr) miss_ = std::make_shared<HeldMiss>();
	HeldMiss &miss = *miss_;
	// ListsMissedName may only be asked right after a failed GetPicIndex, so an unchanged note is
	// kept and not asked about again.
	if (miss.pics != &pics || miss.revision != revision || miss.name != PicName)
		miss = { &pics, PicName, revision, revision != 0 && pics.ListsMissedName(PicName) };
}

// One vertical and one horizontal edge must both be in range. With the player at X 1000 the span
// is 200 to 1800, so an object at X 100 and 150 wide passes across by its right edge at 250.
bool TGroundObj::IsNearPlayer() const
{
	const MapPoint p = GetMapHost().PlayerMapPos();
	const bool across = InSpan(X, p.X - 800, p.X + 800) || InSpan(X + Width, p.X - 800, p.X + 800);
	const bool down = InSpan(Y, p.Y - 600, p.Y + 600) || InSpan(Y + Height, p.Y - 600, p.Y + 600);
	return across && down;
}

// Looser than IsNearPlayer: a single match on either axis is enough, so an object far below the
// player still passes when it shares the player's X range.
bool TGroundObj::IsNearPlayerOrView(const TMap &Map) const
{
	const MapPoint p = GetMapHost().PlayerMapPos();
	return InSpan(X, p.X - 800, p.X + 800) || InSpan(X + Width, p.X - 800, p.X + 800) || InSpan(Y, p.Y - 600, p.Y + 600)
	    || InSpan(Y + Height, p.Y - 600, p.Y + 600) || InSpan(Map.ViewLeft, X, X + Width)
	    || InSpan(Map.ViewLeft + 800, X, X + Width) || InSpan(Map.ViewTop, Y, Y + Height)
	    || InSpan(Map.ViewTop + 600, Y, Y + Height);
}

void TGroundObj::Draw(const TMap &Map)
{
	if (PicIndex == -1) return;
	const std::int32_t sx = X - ViewOffsetX;
	const std::int32_t sy = Y - ViewOffsetY;
	// The margin is the object's own size plus 1: a width of 100 passes from -101 to 901. An
	// object that fails here but is near still steps its animation.
	const bool onScreen = !(sx < -(Width + 1) || sx > 800 + Width + 1 || sy < -(Height + 1) || sy > 600 + Height + 1);
	if (!IsNearPlayerOrView(Map)) return;
	if (onScreen) DrawFrame(Map.OffsetX, Map.OffsetY, false, Map);
	StepFrame();
}

void TGroundObj::DrawAt(std::int32_t DX, std::int32_t DY, const TMap &Map)
{
	if (PicIndex == -1) PicIndex = GetWorldPics().GetPicIndex(PicName);
	DrawFrame(DX, DY, true, Map);
	StepFrame();
}

// Frame counts from 0 here: with 40 rows each, frame 2 covers rows 80 up to, not including, 120.
TRect TGroundObj::SourceRect() const
{
	if (FrameCount <= 1) return { 0, 0, SrcWidth, SrcHeight };
	const std::int32_t top = Frame * SrcHeight;
	return { 0, top, SrcWidth, std::min(top + SrcHeight, Height) };
}

// AddBlend wins over Blend. Otherwise 255 draws plainly and a lower value is turned round into a
// level, so 200 gives 55. The percent matters only for a plain picture in the sky view.
void TGroundObj::Blit(std::int32_t x, std::int32_t y, bool sky, std::uint16_t percent) const
{
	WorldPics &pics = GetWorldPics();
	const TRect src = SourceRect();
	if (AddBlend)
		pics.DrawPicPartAdd(PicIndex, x, y, src, 30);
	else if (Blend == 255) {
		if (sky)
			pics.DrawPicScaled(PicIndex, x, y, src, percent);
		else
			pics.DrawPicRectKeyed(PicIndex, x, y, src);
	} else
		pics.DrawPicPartAdd(PicIndex, x, y, src, static_cast<std::uint8_t>(255 - Blend));
}

void TGroundObj::DrawFrame(std::int32_t DX, std::int32_t DY, bool NoPerspective, const TMap &Map)
{
	const bool sky = GetMapHost().PlayerSkyView(true) && !NoPerspective;
	if (sky && HiddenInSky(PicName)) return;
	WorldPics &pics = GetWorldPics();
	// The cache may have released the picture or given its index to another, so the name decides
	// whether the index still holds.
	if (!pics.PicNameIs(PicIndex, PicName)) {
		ResolvePicture(Map);
		if (PicIndex == -1) return;
	}
	std::int32_t x = X - ViewOffsetX + DX;
	std::int32_t y = Y - ViewOffsetY + DY;
	std::uint16_t percent = 100;
	if (sky) {
		// The sky view moves the frame's centre, then goes back to its top left corner. A centre
		// at v 300 gives t 599, percent 71 + 20 = 91, and lift 104 + 13 + 231 = 348.
		const std::int32_t u = x + SrcWidth / 2;
		const std::int32_t v = y + SrcHeight / 2;
		const std::int32_t t = v + 299;
		percent = static_cast<std::uint16_t>(std::nearbyint(t / 29.0 * 100.0 / 29.0) + 20);
		std::int32_t lift = 104 + static_cast<std::int32_t>(std::nearbyint((t % 29) * (t / 29) / 29.0));
		for (std::int32_t i = 1; i <= t / 29 + 1; ++i)
			lift += i + (i > 24 ? 2 : 0);
		// The width w of the visible strip shrinks towards the bottom: 925 at v 0, 687.5 at v 300,
		// 450 at v 600. Stretching it to 800 keeps u 400 in place and moves u 500 at v 300 to 516.
		const double w = 450.0 + (600 - v) * 19.0 / 24.0;
		const auto xs = static_cast<std::int32_t>(std::nearbyint((u - (800 - w) / 2) * 800 / w));
		x = xs - SrcWidth / 2;
		y = lift - SrcHeight / 2;
	}
	Blit(x, y, sky, percent);
}

void TGroundObj::StepFrame()
{
	if (FrameCount == 1) return;
	// More than FrameInterval must have passed. The time is then set to now, so a long pause costs
	// one step and no catching up.
	if (LastFrameTime + static_cast<std::uint32_t>(FrameInterval) < FrameClock) {
		// Keeps the 8-bit counter from wrapping: 255 goes on to 1. Four frames run 0, 1, 2, 3 and
		// back to 0.
		if (Frame == 255) Frame = 0;
		++Frame;
		LastFrameTime = FrameClock;
		if (Frame > FrameCount - 1) Frame = 0;
	}
}

void TGroundObj::DrawInMovie(std::int32_t CameraX, std::int32_t CameraY, const TMap &Map)
{
	if (PicIndex == -1 || !IsNearPlayerOrView(Map)) return;
	WorldPics &pics = GetWorldPics();
	if (!pics.PicNameIs(PicIndex, PicName)) {
		ResolvePicture(Map);
		if (PicIndex == -1) return;
	}
	Blit(X - ViewOffsetX + Map.OffsetX - CameraX, Y - ViewOffsetY + Map.OffsetY - CameraY, false, 100);
}

void TGroundObj::DrawLabel(const TMap &Map) const
{
	WorldPics &pics = GetWorldPics();
	const std::int32_t x = X - ViewOffsetX + Map.OffsetX;
	const std::int32_t y = Y - ViewOffsetY + Map.OffsetY;
	pics.FrameRect({ x, y, x + SrcWidth, y + SrcHeight }, 0xFF0000, 2);
	// The text is placed by the map's view and the frame by the object's own offset, so they part
	// when the two differ.
	const std::int32_t tx = X - Map.ViewLeft + Map.OffsetX;
	const std::int32_t ty = Y - Map.ViewTop + Map.OffsetY;
	pics.DrawText(tx, ty, PicName, 0xFFFFFF);
	pics.DrawText(tx, ty + 15, "Lv:" + std::to_string(Layer), 0xFFFFFF);
	// Undoes the factor of 20 from LoadWem, showing the depth as the entry holds it.
	pics.DrawText(tx, ty + 30, "Idx:" + std::to_string(Depth / 20), 0xFFFFFF);
}

} // namespace orvel
