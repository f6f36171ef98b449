// The sheep-penning game TSport_Clutchsheep (minigames; game 21, global ClutchSheep): the
// player drags sheep of three colours into the pen of their colour, 4L sheep in 30 seconds
// for level L up to 5; from level 4 the pens slide. The sheep are widgets of the window
// TClutchsheepForm (global ClutchsheepForm), which takes their presses and releases.
#pragma once

#include <array>
#include <cstdint>

#include "minigames/Yorva_TPic.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class SportRegistry;
class TJarvo_FixedButton;

// A sheep on the meadow; its widget shows the part of "sheep" for its colour.
class Tmaterial : public TJarvo_Component {
public:
	explicit Tmaterial(TJarvo_GrBasic *AParent);
	std::int32_t Kind = 0;
	std::int32_t X = 0, Y = 0, TargetX = 0, TargetY = 0;
	bool Grabbed = false, Free = true, Escaping = false, Penned = false, Catchable = true;
	std::int32_t SrcX = 0, SrcY = 0, SrcW = 85, SrcH = 57;
	double StepAcc = 0;
	// The widget set up at the screen point (X, Y) with its picture part.
	void PlaceAt(std::int32_t AX, std::int32_t AY);
};

// A sheep in its pen.
struct Tsheepbmp {
	std::int32_t X = 0, Y = 0, TargetX = 0, TargetY = 0;
	std::int32_t Index = 0, Kind = 0;
	double StepAcc = 0;
};

struct Tboom {
	std::int32_t Left = 0, Right = 0, Kind = 0, Index = 0;
};

class TClutchsheepForm : public TJarvo_Form {
public:
	TClutchsheepForm();
	double EscapeSteps = 0;
	std::int32_t EscapeDir = 1;
	TJarvo_FixedButton *ExitButton = nullptr;
	std::array<Tmaterial *, 21> Sheep {};
	std::array<Tsheepbmp, 21> PenSheep {};
	std::array<Tboom, 4> Pens {};

	void SheepMouseDown(std::int32_t Tag);
	void SheepMouseUp(std::int32_t Tag);
	void MoveSheep(std::int32_t count);
	void RunAway(Tmaterial &sheep);
	void PenSheepAt(Tmaterial &sheep, std::int32_t dropX, std::int32_t dropY);
	void MovePen(Tboom &pen, std::int32_t mode);
	void ResetPens();
	// Sheep 1..count shown, free, not penned, catchable, at random places and targets.
	void RenewSheep(std::int32_t count);
	// A new game's sheep 1..4: shown, free, not escaping or penned, at random places on the
	// upper meadow; their targets, catchable and grabbed flags stay as they were.
	void PlaceFirstSheep();
	void ExitClick();
};

class TSport_Clutchsheep : public TBaseSport {
public:
	TSport_Clutchsheep();
	~TSport_Clutchsheep() override;

	std::int32_t AnimFrame = 0;
	std::int32_t PennedCount = 0;
	std::int32_t Level = 1;
	std::int32_t ScrollPos = 0;
	std::int32_t ScrollMode = 1;
	std::array<std::int32_t, 12> Pics {}; // the names of kClutchPictures
	std::int32_t Target = 4;
	std::int32_t Countdown = 4;
	std::int32_t State = 2; // 2 countdown, 3 play, 1 level done, 0 game over
	std::int32_t TimeLeft = 30;
	double SecondTime = 0, LevelDoneTime = 0, AnimTime = 0;
	bool AllDone = false, LevelDone = false;

	void Update();
	void Draw();
	void Leave();
	void NextLevel();
	void LoadPictures();

private:
	void DrawPens();
	SportHost &host_;
};

extern TSport_Clutchsheep *ClutchSheep;
extern TClutchsheepForm *ClutchsheepForm;

void RegisterClutchsheepGame(SportRegistry &games);

} // namespace orvel
