// Door lights (maps and effects subsystem).
#include "world/Hobra_Door.h"

#include <algorithm>

#include "platform/Clock.h"
#include "platform/ElapsedTime.h"
#include "world/Kestu_Map.h"
#include "world/MapHost.h"
#include "world/WorldPics.h"

namespace orvel {

namespace {

// Keeps the animated lights of the current scene and draws those whose anchor is in view. Loading
// a scene empties the table, shifts each door's point by the scene map's offset and lets the light
// kind choose picture and frame count. Drawing a light is also what advances it, so a light out of
// view stands still. This pointer is only borrowed: setting it neither frees the old table nor
// takes over the new one.
THobra_Door *gDoorLights = nullptr;

} // namespace

THobra_Door *DoorLights() { return gDoorLights; }
void SetDoorLights(THobra_Door *doors) { gDoorLights = doors; }

void THobra_DoorLight::Setup(std::string_view PicName, std::int32_t X_, std::int32_t Y_, std::uint8_t Level_,
    std::int32_t Interval_, std::uint8_t FrameCount_)
{
	WorldPics &pics = GetWorldPics();
	PicIndex = pics.GetPicIndex(PicName);
	// A frame count of 0 would divide by nothing; it counts as one frame.
	FrameCount = FrameCount_ == 0 ? 1 : FrameCount_;
	FrameWidth = pics.GetPicWidth(PicIndex);
	// The frames lie one below the other: a strip 1300 high with 13 frames gives 100 for each.
	FrameHeight = pics.GetPicHeight(PicIndex) / FrameCount;
	X = X_;
	Y = Y_;
	Level = Level_;
	Interval = Interval_;
}

void THobra_DoorLight::Draw(std::int32_t ViewLeft, std::int32_t ViewTop)
{
	const TRect src { 0, Frame * FrameHeight, FrameWidth, (Frame + 1) * FrameHeight };
	// The anchor is the sprite's middle across and a quarter frame above its bottom edge: a frame
	// 100 high starts 75 above it.
	GetWorldPics().DrawPicPartAdd(
	    PicIndex, X - ViewLeft - FrameWidth / 2, Y - ViewTop - FrameHeight + FrameHeight / 4, src, Level);
	if (IsTimeElapsedMs(Interval, LastStep)) {
		Frame = Frame < FrameCount - 1 ? static_cast<std::uint8_t>(Frame + 1) : 0;
		LastStep = platform::Now();
	}
}

void THobra_Door::Clear()
{
	for (auto &light : lights_)
		light.reset();
	Count = 0;
}

void THobra_Door::AddLight(std::string_view PicName, std::int32_t X, std::int32_t Y, std::uint8_t Level,
    std::int32_t Interval, std::uint8_t FrameCount)
{
	if (Count >= MaxLights) return;
	auto light = std::make_unique<THobra_DoorLight>();
	light->Setup(PicName, X, Y, Level, Interval, FrameCount);
	lights_[Count++] = std::move(light);
}

void THobra_Door::AddDoor(std::uint8_t LightKind, std::int32_t X, std::int32_t Y)
{
	if (X == 0 && Y == 0) return;
	const TMap *map = SceneMap();
	const std::int32_t ox = map != nullptr ? map->OffsetX : 0;
	const std::int32_t oy = map != nullptr ? map->OffsetY : 0;
	if (LightKind == 1) AddLight("DoorLight", X + ox, Y + oy, 24, 300, 13);
	if (LightKind == 2) AddLight("SmallDoorLight", X + ox, Y + oy, 24, 300, 4);
}

void THobra_Door::LoadSceneDoors(std::span<const SceneDoorLight> Doors)
{
	Clear();
	// The limit counts doors read, not lights made, so doors without a light use it up too.
	for (const SceneDoorLight &door : Doors.first(std::min<std::size_t>(Doors.size(), 300)))
		AddDoor(door.LightKind, door.X, door.Y);
}

void THobra_Door::DrawLights()
{
	const MapHost &host = GetMapHost();
	const TMap *map = SceneMap();
	if (host.MinigameNumber() != 0 || host.QuizShown() || map == nullptr) return;
	for (std::uint8_t i = 0; i < Count; ++i) {
		// AddLight fills the slots from 0 without gaps and Clear empties them together with Count,
		// so a slot below Count holds a light.
		THobra_DoorLight &light = *lights_[i];
		// Only the anchor is tested, not the sprite's extent.
		if (map->ViewLeft <= light.X && light.X <= map->ViewLeft + MapScreenW && map->ViewTop <= light.Y
		    && light.Y <= map->ViewTop + MapScreenH)
			light.Draw(map->ViewLeft, map->ViewTop);
	}
}

const THobra_DoorLight *THobra_Door::Light(std::uint8_t Index) const
{
	if (Index < 1 || Index > Count) return nullptr;
	return lights_[Index - 1u].get();
}

} // namespace orvel
