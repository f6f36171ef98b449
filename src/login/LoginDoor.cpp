// The frame halves' opening.
#include "login/LoginDoor.h"

#include "platform/Clock.h"
#include "sound/Pulvi_sound.h"

namespace orvel::login {

// Times the sliding halves: SetState stores the start, and Step turns the elapsed time into an
// offset until the travel is complete. After 100 ms the step is 35 and the offset 52; the full 139
// is reached at 265 ms.
std::int32_t DoorOffset(std::uint32_t elapsedMs)
{
	const std::uint64_t scaled = static_cast<std::uint64_t>(elapsedMs) * DoorTravel;
	const std::uint64_t step = (scaled + 399) / 400;
	const std::uint64_t offset = step * 3 / 2;
	return offset >= DoorTravel ? DoorTravel : static_cast<std::int32_t>(offset);
}

void LoginDoor::SetState(std::uint8_t state, std::uint32_t now)
{
	if (state >= 4 || Animating) return;
	State = state;
	Start = state == 0 ? 0 : now;
	Animating = state == 1 || state == 2;
	if (state == 1 && !SoundPlayed) {
		SoundPlayed = true;
		PlaySoundEffect("sound\\closedoor2.wav");
	}
}

bool LoginDoor::Step(std::uint32_t now)
{
	if (!FrameDone && (State == 1 || State == 2)) {
		Offset = DoorOffset(platform::TicksSince(now, Start));
		if (Offset >= DoorTravel) {
			// Only closing sets this; it then stays set until Reset.
			if (State == 1) FrameDone = true;
			State = 3;
			Animating = false;
		}
	}
	return FrameDone;
}

} // namespace orvel::login
