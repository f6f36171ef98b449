// The crane claw TCatcher of the doll-catching games (minigames): steered along the rail,
// lowered on a doll, closed, raised and carried back to the chute, with the small catch
// record the game reads and writes while it moves the caught doll with the claw.
#pragma once

#include <cstdint>

#include "minigames/Yorva_TPic.h"

namespace orvel {

class TCatcher {
public:
	static constexpr std::int32_t kRailLeft = 178, kRailRight = 484, kTop = 108, kStep = 4;

	TCatcher();

	std::int32_t X = kRailLeft;
	std::int32_t Y = kTop;
	// 0 idle, 1 left, 2 right, 3 lowering, grabbing and waiting at the top, 4 carrying to
	// the chute and dropping, 5 rising.
	std::int32_t State = 0;
	std::int32_t WaitCount = 0;
	// 1 once the grab and the wait after it are over (on the way up or back).
	std::int32_t Phase = 0;
	// The catch record.
	bool Holding = false;
	std::int32_t GrabKind = 0; // 0 none, 1 loose, 2 firm
	std::int32_t DollIndex = -1;
	bool Dropping = false;
	bool Closed = false;
	bool Risen = false;
	bool Carrying = false;
	std::int32_t LastRiseFrame = -1;
	std::int32_t LiftAdjust = 0;
	std::int32_t DollRestY = 0;
	bool DollRestYLocked = false;

	TPicNormal PicBasic;
	TPicMoving PicMoving;
	TPicCatching PicCatching;
	TPicDroping PicDropping;

	void Reset();
	void ClearCatch();
	// Ignored while the claw is busy (states 3, 4 and 5).
	void SetDirection(std::int32_t NewState);
	bool IsFree() const { return State < 3 || State > 5; }
	void Move();
	// True on the N-th call since the counter was last cleared.
	bool WaitFrames(std::int32_t N);
	std::int32_t GrabLeft() const { return X + 20; }
	std::int32_t GrabRight() const { return X + 134; }
	std::int32_t CentreLeft() const { return X + 60; }
	std::int32_t CentreRight() const { return X + 75; }
	void SetDollRestY(std::int32_t Value)
	{
		if (!DollRestYLocked) DollRestY = Value;
	}
	// This frame's picture, then the animations' and the state's step.
	void DrawStep();

private:
	void LowerStep();
};

} // namespace orvel
