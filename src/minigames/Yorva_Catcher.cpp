// The crane claw.
#include "minigames/Yorva_Catcher.h"

namespace orvel {

namespace {

// Takes the claw through one grab, a drawn frame at a time: DrawStep and LowerStep carry State
// from 3 to 5, back to 3 and on to 4, while Move shifts X. Phase tells the way down (0) from the
// way back (1), since both pass through state 3. Within the class only Reset leaves state 4.
constexpr std::int32_t kClawWait = 20;

} // namespace

TCatcher::TCatcher() = default;

void TCatcher::Reset()
{
	// The holds stay as the last run left them.
	PicBasic.Reset();
	PicMoving.Reset();
	PicCatching.Reset();
	PicDropping.Reset();
	X = kRailLeft;
	Y = kTop;
	State = WaitCount = Phase = 0;
	Holding = Risen = false;
	GrabKind = 0;
	LastRiseFrame = -1;
}

void TCatcher::ClearCatch()
{
	Closed = Dropping = Holding = Carrying = DollRestYLocked = false;
	LiftAdjust = GrabKind = DollRestY = 0;
	DollIndex = -1;
}

void TCatcher::SetDirection(std::int32_t NewState)
{
	if (IsFree()) State = NewState;
}

void TCatcher::Move()
{
	// The rail holds whole steps from 178, so the last stop on the right is 178 + 76 * 4 = 482,
	// and the way back ends exactly on kRailLeft. DrawStep waits for that value before it drops,
	// so a step or start off this grid would leave the claw short of the chute.
	if ((State == 1 || State == 4) && X - kStep >= kRailLeft)
		X -= kStep;
	else if (State == 2 && X + kStep <= kRailRight)
		X += kStep;
}

bool TCatcher::WaitFrames(std::int32_t N)
{
	if (++WaitCount >= N) {
		WaitCount = 0;
		return true;
	}
	return false;
}

void TCatcher::LowerStep()
{
	if (!PicMoving.IsFinished() && !PicCatching.IsFinished()) PicMoving.Play(X, Y, true);
	if (PicMoving.IsFinished() && !PicCatching.IsFinished()) {
		if (PicCatching.Frame + 1 == PicCatching.LastFrame) Closed = true;
		PicCatching.Play(X, Y, true);
	}
	if (Phase != 1 && PicMoving.IsFinished() && PicCatching.IsFinished()) {
		PicCatching.Play(X, Y, true);
		// WaitCount is shared with the wait at the top; WaitFrames clears it on success, so the
		// second wait starts from 0.
		if (WaitFrames(kClawWait)) {
			Phase = 1;
			State = 5;
		}
	}
	if (Phase == 1 && PicCatching.IsFinished()) {
		PicMoving.PlayBackward(X, Y);
		if (PicMoving.IsAtFirstFrame()) {
			if (WaitFrames(kClawWait))
				State = 4;
			else
				PicMoving.PlayBackward(X, Y);
		}
	}
}

void TCatcher::DrawStep()
{
	switch (State) {
	case 0:
	case 1:
	case 2:
		PicBasic.Draw(X, Y);
		break;
	case 3:
		LowerStep();
		break;
	case 5:
		if (Phase == 1 && PicCatching.IsFinished()) {
			PicMoving.PlayBackward(X, Y);
			if (PicMoving.IsAtFirstFrame()) {
				State = 3;
				Risen = true;
			}
		}
		break;
	case 4:
		if (X > kRailLeft)
			PicBasic.Draw(X, Y);
		else
			PicDropping.Play(X, Y, true);
		break;
	default:
		break;
	}
}

} // namespace orvel
