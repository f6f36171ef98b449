// What the two crane machines share (minigames): the dolls scattered over the machine's
// floor and kept in depth order, and the claw's catch test. A doll has a screen X (its
// centre), Y (its bottom line), Width and Height.
#pragma once

#include <cstdint>
#include <span>
#include <utility>

#include "minigames/SportHost.h"
#include "minigames/Yorva_Catcher.h"

namespace orvel {

// The dolls' places in ascending order of Y (the dolls keep their slots, kinds and looks),
// so drawing in slot order paints back to front.
template <class Doll> void SortDollsByDepth(std::span<Doll> dolls)
{
	for (Doll &a : dolls)
		for (Doll &b : dolls)
			if (a.Y < b.Y) {
				std::swap(a.X, b.X);
				std::swap(a.Y, b.Y);
			}
}

// A new random spot on the floor for every doll, then the depth order.
template <class Doll> void ScatterDolls(std::span<Doll> dolls, SportHost &host)
{
	for (Doll &doll : dolls) {
		doll.X = host.Random(243 - doll.Width / 2) + 336;
		doll.Y = host.Random(90) / 4 + 290 + doll.Height - 5;
	}
	SortDollsByDepth(dolls);
}

// The catch test of a lowered claw, front dolls first: a doll across the claw's centre
// strip is held firmly (and ends the search); one wholly inside its span is held loosely
// unless one is already. Dolls at chuteY or lower are never taken.
template <class Doll, class Left, class Right>
void CraneCatchTest(TCatcher &c, std::span<const Doll> dolls, std::int32_t chuteY, Left left, Right right)
{
	if (c.State != 3 || c.Holding) return;
	for (int i = static_cast<int>(dolls.size()) - 1; i >= 0 && c.GrabKind != 2; --i) {
		const std::int32_t L = left(i), R = right(i);
		const std::int32_t Y = dolls[static_cast<std::size_t>(i)].Y;
		if (L > c.GrabLeft() && R < c.GrabRight() && Y < chuteY && c.GrabKind != 1) {
			c.Holding = c.Closed = true;
			c.GrabKind = 1;
			c.DollIndex = i;
			c.SetDollRestY(Y);
		}
		if (L <= c.CentreLeft() && R >= c.CentreRight() && Y < chuteY) {
			c.Closed = c.Holding = true;
			c.GrabKind = 2;
			c.DollIndex = i;
		}
	}
}

// While the claw rises with a held doll: the doll follows the cable, no higher than the
// claw's lower edge allows.
template <class Doll> void CraneFollowCable(const TCatcher &c, Doll &doll, std::int32_t clawBottom)
{
	const std::int32_t steps = c.PicMoving.Frame + 1;
	if (steps <= 0) return;
	const std::int32_t top = doll.Y - doll.Height / 2 - steps * 21;
	if (top < clawBottom) doll.Y -= 21 - (clawBottom - top) / steps;
}

} // namespace orvel
