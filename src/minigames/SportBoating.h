// The boating game TSport_BoatingGame (minigames; game 45), on the racing game's engine: the
// player's boat near the top follows the pointer while the river scrolls up; boatmen, rocks
// and whirlpools come up from below. A rock, a boatman or the bank is a crash; a whirlpool
// makes the boat drift. Covering the distance within 30 seconds and three lives wins.
#pragma once

#include <array>
#include <cstdint>

#include "minigames/SportRacingCar.h"

namespace orvel {

class TSport_Boating_MoveItem : public TSport_RacingCar_MoveItem {
public:
	// figureSlot: the host's figure slot of a boat's rider.
	TSport_Boating_MoveItem(int effectSlot, int figureSlot);

	// Kinds: 1 the player's boat, 2 a boatman, 3 a whirlpool, 4 a rock.
	std::uint32_t Npc = 0; // a boatman's NPC
	std::uint8_t Motion = 0;
	std::int32_t FigureX = 0, FigureY = 0;
	std::int32_t PrevCenterX = 0;
	double FrameTime = 0;
	std::uint8_t Spinning = 0;
	std::int32_t KnockStrength = 0;
	double KnockTime = 0;
	std::int32_t PushX = 0, PushY = 0;
	double SpinTime = 0;
	int FigureSlot = 0;
	bool OnBoat = true;

	void Setup(std::uint8_t AKind, std::int32_t X, std::int32_t Y);
	void SetBounds(std::int32_t X, std::int32_t Y, std::int32_t W, std::int32_t H);
	void SetFacing(std::uint8_t Dir);
	void NextFrame();
	void Draw();
	void Knock(std::int32_t Strength, const SportRect &ItemRect, const SportRect &BoatRect);
	void SpinStep();
	void DrawEffect();
};

class TSport_BoatingGame : public TBaseSport, public RacingRun {
public:
	static constexpr std::int32_t kStartX = 338, kStartY = 45;

	TSport_BoatingGame();
	~TSport_BoatingGame() override;

	SportRect RiverRect { 170, 0, 590, 600 };
	std::int32_t BackgroundPic = -1, StartPic = -1, GoalPic = -1, LifePic = -1, DigitsPic = -1, RiverPic = -1;
	std::int32_t BoatX = kStartX, BoatY = kStartY;
	std::int32_t RiverPicHeight = 0;
	std::int32_t RiverScroll = 0;
	std::int32_t GoalY = 0;
	std::int32_t GoalShowLimit = 536;
	TSport_Boating_MoveItem Boat;
	std::array<TSport_Boating_MoveItem, 4> Items;
	double SpeedUpTime = 0;
	std::int32_t RiverWrap = 600;
	std::int32_t LastPointerX = kStartX;
	double DriftTime = 0;
	std::uint8_t DriftDir = 0; // 1 left, 3 right, 2 (or 0) not chosen

	void SetSpeed(std::int32_t V);
	void Update();
	void Draw();
	void Quit(std::uint8_t Won);
	void Leave() { Quit(0); }
	void Steer();
	void SpawnItem();
	void MoveItems();
	void CheckCrash();
	bool GoalReached() const { return Distance >= GoalShowLimit && GoalY <= 350; }

private:
	void CountdownStep();
	void PlaceBoat() { Boat.SetBounds(BoatX, BoatY, 0, 0); }
	SportHost &host_;
};

class TSport_Boating_Form : public TJarvo_FixedForm {
public:
	TSport_Boating_Form();
	TJarvo_FixedButton *ExitButton = nullptr;
};

extern TSport_Boating_Form *Sport_Boating_Form;
// The running boating game (for its items' facing); nullptr while none runs.
TSport_BoatingGame *RunningBoatingGame();

void RegisterBoatingGame(SportRegistry &games);

} // namespace orvel
