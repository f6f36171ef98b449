// The fish bowl's air bubbles (housing and furniture): `TBubbleManage` owns three
// `TBubble`s, the fish bowl's own bubble class, at their start places. The fish bowl
// window makes one manager with itself and has it draw and move the bubbles; only the
// second and third bubble ever rise.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

namespace orvel {

class TBubble {
public:
	// Idle, its picture looked up, position, frame and frame timer at 0.
	TBubble();

	std::int32_t PicIndex = -1;
	std::int32_t FrameWidth = 0;
	std::int32_t FrameHeight = 0; // the picture's height in four frames
	std::int32_t RiseStep = 2;
	std::int32_t X = 0, Y = 0;
	std::int32_t TopLimit = 0;
	std::uint8_t Frame = 0;
	std::uint32_t FrameTimer = 0;
	bool Rising = false;
	bool Shown = false;
	std::int32_t StartX = 0, StartY = 0; // from the fish bowl window's top-left corner
};

class TBubbleManage {
public:
	TBubbleManage();

	// The first, second and third bubble; the first takes no part in drawing or moving.
	std::array<std::unique_ptr<TBubble>, 3> Bubbles;

	// A rising bubble climbs to its top and vanishes; an idle one starts again at its
	// place one frame in fifty.
	void StepAll();
	void DrawAll(std::int32_t x, std::int32_t y);
};

// The fish bowl window's manager, made with the window.
std::unique_ptr<TBubbleManage> MakeFishBowlBubbles();

} // namespace orvel
