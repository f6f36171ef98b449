// The memory game TSport_MemoryGame (minigames; game 15, global MemoryGame): numbers flash
// at random spots for a second, then the player clicks their circles in ascending order;
// twelve good turns win, three misses lose. The window TMemoryGameForm (global
// MemoryGameForm) carries the exit button.
#pragma once

#include <array>
#include <cstdint>

#include "minigames/Yorva_TPic.h"
#include "minigames/SportGameForm.h"

namespace orvel {

class SportRegistry;

class TSport_UnitMemoryGame {
public:
	std::uint8_t Value = 0;
	std::int32_t X = 0, Y = 0;
	bool Shown = true;
};

class TSport_MemoryGame : public TBaseSport {
public:
	TSport_MemoryGame();
	~TSport_MemoryGame() override;

	std::array<TSport_UnitMemoryGame, 10> Units {};
	std::int32_t ValueCount = 1;
	std::int32_t NextIndex = 1;
	std::uint8_t Level = 1;
	std::uint8_t PlacedCount = 1;
	std::int32_t BgPic = -1, CirclePic = -1, MissPic = -1, GoodPic = -1, TimePic = -1, ScorePic = -1, HeartPic = -1;
	std::int32_t Countdown = 4;
	std::int32_t State = 2; // 2 countdown, 3 playing, 1 a turn's outcome, 0 game over
	double EndTicks = 0, TurnDoneTicks = 0, MissTicks = 0;
	std::int32_t TimeLeft = 10;
	double SecondTicks = 0;
	double RevealTicks = 0;
	bool Revealing = true, MissShown = false, TurnDone = false, MissSoundDue = false, RevealAllDue = true, Won = false;
	std::int32_t Score = 0;
	std::int32_t Lives = 3;
	SportRect HeartRect;
	std::int32_t HintPic = -1;
	bool MusicDue = false;

	virtual void ClickCircle(std::uint8_t Button, std::uint8_t Shift, std::int32_t X, std::int32_t Y);
	void Update();
	void Paint();
	void Quit();
	void Finish(std::uint8_t Result);
	void NewTurn();
	void RestartTurn();

private:
	SportHost &host_;
};

class TMemoryGameForm : public TSportExitOnlyForm {
public:
	TMemoryGameForm();
	void ExitClick() override;
};

extern TSport_MemoryGame *MemoryGame;
extern TMemoryGameForm *MemoryGameForm;

void RegisterMemoryGame(SportRegistry &games);

} // namespace orvel
