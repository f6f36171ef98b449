// The title banner TEffectLight (maps and effects subsystem): one picture in the middle of
// the screen that fades in, holds for half a second and fades out, the scene's title when
// the player enters a scene.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvel {

class TEffectLight {
public:
	TEffectLight() { Reset(); }

	std::string PicName;
	std::uint8_t Level = 0;
	std::int32_t PicIndex = -1;
	double PulseTime = 0; // tick count of the last level change
	std::int32_t X = 0, Y = 0;
	std::int32_t Width = 0, Height = 0;
	bool Holding = false;
	bool FadingOut = false;
	std::int32_t Count = 0;

	void Reset();
	void Start(std::string_view PicName_, std::int32_t X_, std::int32_t Y_);
	// One frame of the pulse: the level steps once a drawn frame, the hold lasts 500 ms.
	void Draw();
};

} // namespace orvel
