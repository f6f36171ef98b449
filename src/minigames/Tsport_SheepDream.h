// The sheep-dream hammer game Tsport_SheepDream (minigames; game 5, global SheepDream): sheep
// drop one after another into a sleeper's dream; the player strikes those of kinds 1 and 3
// and spares the others, 30 seconds with 3 lives. No window of its own: the explain window
// carries the exit button.
#pragma once

#include <array>
#include <cstdint>

#include "minigames/Yorva_TPic.h"

namespace orvel {

class SportRegistry;

class Tsport_SheepDream : public TBaseSport {
public:
	explicit Tsport_SheepDream(std::uint8_t ALevel);
	~Tsport_SheepDream() override;

	bool Running = false;
	std::int32_t BackPic = -1, LowerPic = -1, UpperPic = -1, FramePic = -1, LightPic = -1, LifePic = -1;
	std::int32_t HammerPic = -1, HammerWidth = 0, HammerFrameHeight = 0, HammerFrame = 0;
	std::array<std::int32_t, 10> Pics {}, PicWidths {}, PicHalfHeights {};
	std::int32_t SheepTicks = 0;
	std::int32_t SheepKind = 0;
	std::int32_t HammerTicks = 10;
	bool Hit = false;
	bool LightOn = false;
	std::int32_t Score = 0;
	std::int32_t Lives = 3;
	std::int32_t TimeLeft = 30;
	double SecondStart = 0;
	std::int32_t Drop = 0;
	bool Over = false;
	std::int32_t EndCount = 0;
	std::int32_t Level = 2;
	std::int32_t ScorePic = -1, TimePic = -1, LifeLabelPic = -1, DigitPic = -1;
	double LightStart = 0; // the hit light's start; it plays 12 frames of 70 ms
	bool SleeperPosed = false; // the sleeper's first drawing of a play has put it on frame 1

	void Start();
	void Quit();
	void Update();
	void Draw();
	void MouseDown(std::uint8_t Button, std::uint8_t Shift, std::int32_t X, std::int32_t Y) override;

private:
	void Step();
	bool LightFinished() const;
	SportHost &host_;
};

extern Tsport_SheepDream *SheepDream;

void RegisterSheepDreamGame(SportRegistry &games);

} // namespace orvel
