// The punching machine TSportBoxing (minigames; game 9): a play costs 30 points or 30
// tokens and gives three punches at a monster holding 800. A strength meter runs up and
// down; a click on the boxer lands a punch scored by the meter's place. The scores come off
// the 800, and 0 is a knock-out. The client sends the outcome (71/9: lost, knock-out or
// given up); the server names the prize.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "minigames/MachinePayment.h"
#include "minigames/SportBoxing2.h"
#include "minigames/Yorva_TPic.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class SportRegistry;
class TJarvo_FixedButton;

class TSportBoxing : public TBaseSport {
public:
	static constexpr std::uint8_t kGame = 9;
	static constexpr std::int32_t kPrice = 30;
	TSportBoxing();
	~TSportBoxing() override;

	std::int32_t Background = -1;
	TPic BarFrame, Bar, Monster, Boxer, BoxerGlow, LosePic, KoPic;
	// The score board the punching test shares: three scores and what is left of 800.
	boxing2::TBoxingGrade Grade;
	bool Rising = true;
	std::int32_t Strength = 0, Punches = 0, Steps = 0, Score = 0, ResultPhase = 0, ResultY = 30;
	bool Hit = false, Scored = false, HoverPunch = false;
	std::string RewardText;
	bool Finished = false, Playing = false;
	std::uint8_t PayKind = 0;
	std::int32_t Points = -1;
	std::uint8_t PlayResult = 0; // 0 lost, 1 knock-out, 2 given up
	bool Forfeit = false;
	std::int32_t ShakeCount = 0;

	void Reset();
	void Quit();
	void Update();
	void Draw();
	void StepMeter();
	void HandleMouseDown(std::int32_t x, std::int32_t y);
	void HandleMouseMove(std::int32_t x, std::int32_t y);
	void ExitClick();
	void ConfirmForfeit();
	// 71/9 operations 1 and 2; 3 and 4 with the prize.
	void ReceivePlayAnswer(std::uint8_t operation);
	void ReceiveReward(std::uint8_t operation, std::uint32_t itemId);
	void Pay(std::uint8_t kind);
	MachinePayment Payment() const;

private:
	void DrawMonster(std::int32_t n);
	void DrawGlow();
	void DrawFight();
	void DrawResult();
	SportHost &host_;
};

class TBoxingForm : public TJarvo_Form {
public:
	TBoxingForm();
	TJarvo_FixedButton *CloseButton = nullptr, *PunchArea = nullptr;
};

extern TBoxingForm *BoxingForm;

void RegisterBoxingGame(SportRegistry &games);

} // namespace orvel
