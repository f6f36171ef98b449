// Door lights (maps and effects subsystem): THobra_DoorLight, one animated additive strip
// anchored at a map point, and THobra_Door, the table of the current scene's lights that
// the scene's events fill and the main loop draws every frame.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace orvel {

class THobra_DoorLight {
public:
	std::int32_t X = 0, Y = 0;
	double LastStep = 0; // date-time of the last frame change
	std::int32_t PicIndex = -1;
	std::uint8_t Level = 0;
	std::int32_t Interval = 0;
	std::uint8_t FrameCount = 1;
	std::uint8_t Frame = 0;
	std::int32_t FrameWidth = 0, FrameHeight = 0;

	void Setup(std::string_view PicName, std::int32_t X_, std::int32_t Y_, std::uint8_t Level_, std::int32_t Interval_,
	    std::uint8_t FrameCount_);
	// Draws the current frame against the view, then advances once its interval passed.
	void Draw(std::int32_t ViewLeft, std::int32_t ViewTop);
};

// A door of the scene's event data with its light: kind 1 or 2 and its map point.
struct SceneDoorLight {
	std::uint8_t LightKind = 0;
	std::int32_t X = 0, Y = 0;
};

class THobra_Door {
public:
	static constexpr std::uint8_t MaxLights = 30;

	void Clear();
	// Appends a light (a 31st is dropped).
	void AddLight(std::string_view PicName, std::int32_t X, std::int32_t Y, std::uint8_t Level, std::int32_t Interval,
	    std::uint8_t FrameCount);
	// A scene door's light by its kind (1 "DoorLight", 2 "SmallDoorLight"); doors at (0, 0)
	// and other kinds get none.
	void AddDoor(std::uint8_t LightKind, std::int32_t X, std::int32_t Y);
	// A scene's events loaded: the table cleared, then a light for each of its doors (at
	// most 300) that asks for one.
	void LoadSceneDoors(std::span<const SceneDoorLight> Doors);
	// Draws the lights whose anchor lies in the scene map's view.
	void DrawLights();

	std::uint8_t Count = 0;
	const THobra_DoorLight *Light(std::uint8_t Index) const; // 1..Count

private:
	std::array<std::unique_ptr<THobra_DoorLight>, MaxLights> lights_;
};

// The program's one door-light table (nullptr until the main window makes it).
THobra_Door *DoorLights();
void SetDoorLights(THobra_Door *doors);

} // namespace orvel
