// The townspeople's walking step.
#include "features/village/Yorva_Townsfolk.h"

#include <algorithm>
#include <cmath>

namespace orvel {

// Moves the figure straight towards its target by speed times elapsed time, so the first call
// covers no distance, and snaps onto the target instead of overshooting it.
bool TownFigure::WalkStep(double Now)
{
	const double dt = LastStep >= 0 ? std::max(0.0, Now - LastStep) : 0;
	LastStep = Now;
	if (TargetX == 0 && TargetY == 0) return Arrived = true;
	const double dx = TargetX - X, dy = TargetY - Y;
	const double dist = std::hypot(dx, dy), step = Speed * dt;
	if (dist <= step || dist < 0.5) {
		X = TargetX;
		Y = TargetY;
		return Arrived = true;
	}
	X += dx / dist * step;
	Y += dy / dist * step;
	Motion = 0;
	return Arrived = false;
}

} // namespace orvel
