// What the city's townspeople share (village strategy): the clocks and the one seeded
// source of draws they pace and choose by, and the walking figure each kind is made of.
#pragma once

#include <cstdint>

namespace orvel {

class CityClock {
public:
	virtual ~CityClock() = default;
	// 0..N-1 from the client's one seeded source.
	virtual int Random(int N) = 0;
	// The frame clock (ms) and the system tick count (ms).
	virtual double FrameClock() const = 0;
	virtual std::uint32_t TickCount() const = 0;
};

// A townsperson's figure: its look, where it stands and walks to, and how fast.
struct TownFigure {
	std::uint32_t Npc = 0; // the look; 0 for none
	double Speed = 0; // px per ms
	std::uint8_t DrawForm = 6;
	double X = -2000, Y = -2000;
	std::int32_t TargetX = -2000, TargetY = -2000;
	std::uint8_t Motion = 8; // 0 walking (towards the target), 8 standing
	bool Arrived = true;
	double LastStep = -1; // frame clock of the last walk step

	void PlaceAt(std::int32_t PX, std::int32_t PY)
	{
		X = TargetX = PX;
		Y = TargetY = PY;
	}
	// Walks towards the target at the figure's speed since its last step; true on arrival
	// (a target of (0, 0) counts as reached).
	bool WalkStep(double Now);
};

} // namespace orvel
