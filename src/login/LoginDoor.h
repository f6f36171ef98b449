// The opening of the server and character windows (login): two frame halves slide
// together over 139 pixels; state 1 slides them in, 2 out, 3 when it has ended.
#pragma once

#include <cstdint>

namespace orvel::login {

inline constexpr std::int32_t DoorTravel = 139;
// The full-screen login windows stop 25 pixels above the screen's bottom, where the
// window rules keep every window, so their widgets stay at their screen places.
inline constexpr std::int32_t LoginWindowHeight = 575;

// The halves' offset after Elapsed ms: the step rounded up, times 3 / 2, at most 139.
std::int32_t DoorOffset(std::uint32_t elapsedMs);

struct LoginDoor {
	std::uint8_t State = 0;
	std::uint32_t Start = 0;
	std::int32_t Offset = 0;
	bool Animating = false;
	bool FrameDone = false;
	bool SoundPlayed = false;

	// Starts a state below 4 while no animation runs; the first start of state 1 in a
	// showing plays the door sound.
	void SetState(std::uint8_t state, std::uint32_t now);
	// One frame; true once the halves have closed.
	bool Step(std::uint32_t now);
	void Reset() { *this = {}; }
};

} // namespace orvel::login
