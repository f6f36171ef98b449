// Ground objects (maps and effects subsystem): the pictures standing on a scene map beside
// its big background pictures, described by ".wem" entries of "Data\Wem.MMG". Each
// animates on the frame clock, loads its picture only when the player comes near and is
// drawn in one of three layers around the characters.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "gfx/GfxTypes.h"

namespace orvel {

class TMap;
class WorldPics;

class TGroundObj {
public:
	explicit TGroundObj(std::int32_t id = 0)
	    : Id(id)
	{
	}

	std::string PicName;
	std::int32_t Id = 0;
	std::int32_t ViewOffsetX = 0;
	std::int32_t ViewOffsetY = 0;
	std::uint8_t FrameCount = 0;
	std::uint8_t Frame = 0;
	std::uint32_t LastFrameTime = 0;
	std::int32_t FrameInterval = 0;
	std::uint8_t Blend = 0;
	std::uint8_t StartFrame = 0;
	std::uint8_t Layer = 0;
	std::int32_t Reserved = 0;
	std::int32_t Depth = 0;
	bool AddBlend = false;
	std::int16_t X = 0;
	std::int16_t Y = 0;
	// The element's size and the source rectangle of one frame.
	std::int32_t Width = 0;
	std::int32_t Height = 0;
	std::int32_t SrcWidth = 0;
	std::int32_t SrcHeight = 0;
	std::int32_t PicIndex = -1;

	// Animation and view back to 0; the picture stays.
	void Reset();
	void SetViewOffset(std::int32_t X_, std::int32_t Y_)
	{
		ViewOffsetX = X_;
		ViewOffsetY = Y_;
	}
	// Reads the entry bytes of a ".wem" (the map hands them over, bounded by the entry) and
	// resolves the picture at once unless Defer holds and the player is far away.
	void LoadWem(std::string_view Entry, bool Defer, const TMap &Map);
	// Looks the picture up by name, loading it with the map's key colour when the cache
	// lacks it; sets the additive flag from pixel (0, 0).
	void ResolvePicture(const TMap &Map);
	bool IsNearPlayer() const;
	bool IsNearPlayerOrView(const TMap &Map) const;
	// The scene-map draw: visibility tests, the frame, then the animation step.
	void Draw(const TMap &Map);
	// The battle field's draw: no tests, no perspective.
	void DrawAt(std::int32_t DX, std::int32_t DY, const TMap &Map);
	void DrawFrame(std::int32_t DX, std::int32_t DY, bool NoPerspective, const TMap &Map);
	void StepFrame();
	// The cut-scene variant: camera shift, no on-screen test, no animation step.
	void DrawInMovie(std::int32_t CameraX, std::int32_t CameraY, const TMap &Map);
	// The developer label: frame of the source rectangle and three lines of text.
	void DrawLabel(const TMap &Map) const;

private:
	// The last miss of the picture's name: where and at which names revision it was asked,
	// and whether the cache listed the name then (a released picture, -1 until that moves).
	// Only objects that missed carry one, so the per-frame walks over the objects stay
	// short; copies may share it, as it says nothing of the object that made it.
	struct HeldMiss {
		const WorldPics *pics = nullptr;
		std::string name;
		std::uint64_t revision = 0;
		bool listed = false;
	};

	bool MissStands(WorldPics &pics) const;
	void NoteMiss(WorldPics &pics);

	std::shared_ptr<HeldMiss> miss_;

	TRect SourceRect() const;
	void Blit(std::int32_t x, std::int32_t y, bool sky, std::uint16_t percent) const;
};

} // namespace orvel
