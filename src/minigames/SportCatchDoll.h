// The prize crane TSportCatchDoll (minigames; game 7): ten dolls lie in the machine; a play
// costs 20 points or 20 tokens; the player steers the claw with the Left, Right and Grab
// buttons of TCatchDollForm and drops it. A doll taken by its middle goes to the chute and
// is won; one merely inside the claw's span is lifted and falls back. The client tells the
// server the payment and the doll kind taken (71/7); the server names the reward.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "minigames/MachinePayment.h"
#include "minigames/Yorva_Catcher.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class SportRegistry;
class TJarvo_FixedButton;

struct TNpcDoll {
	std::int32_t Kind = 1; // 1..7
	std::int32_t X = -100, Y = -100; // screen: the centre and the bottom line
	std::uint8_t Motion = 11; // 11, 13 lying; 30, 31 hanging
	std::int32_t Width = 0, Height = 0; // the current frame's
	bool Pointed = false;
};

// The ten dolls; after every placement a higher slot lies lower on the screen.
class TDollManage {
public:
	static constexpr int kDolls = 10;
	// Kind 1..7 to its NPC; 0 for any other kind.
	static std::uint32_t DollNpc(std::int32_t kind);

	TDollManage(); // new kinds, looks and facings, not placed
	std::array<TNpcDoll, kDolls> Dolls {};

	void Restock();
	void Scatter();
	void SortByDepth();
	void DrawAll();
	void MoveDollX(int index, std::int32_t dx);
	void MoveDollY(int index, std::int32_t dy); // a positive dy lifts
	void FallDoll(int index, std::int32_t limit);
	// The body's edges for the catch test; 0 for no doll.
	std::int32_t DollLeft(int index) const;
	std::int32_t DollRight(int index) const;
	TNpcDoll *At(int index) { return index >= 0 && index < kDolls ? &Dolls[static_cast<std::size_t>(index)] : nullptr; }

private:
	void NewLook(int index);
};

class TSportCatchDoll : public TBaseSport {
public:
	static constexpr std::uint8_t kGame = 7;
	static constexpr std::int32_t kPrice = 20;
	TSportCatchDoll();
	~TSportCatchDoll() override;

	std::int32_t Background = -1, Mask = -1;
	std::string RewardText = "Received reward:";
	bool Sent = false;
	bool Playing = false;
	std::uint8_t PayKind = 0; // 1 points, 2 token 34475, 3 token 34476
	std::int32_t Points = -1;
	TCatcher Catcher;
	TDollManage DollManage;

	void Reset();
	void Update();
	void Draw();
	void DrawDollName();
	void Quit();
	// 71/7 operations 1 and 2; operation 3 with the item id.
	void ReceivePlayAnswer(std::uint8_t operation);
	void ReceiveReward(std::uint32_t itemId);
	// The window's buttons: 1 left, 2 right, 3 grab; the arrows' release stops.
	void ButtonPress(std::int32_t tag);
	void ArrowRelease();
	void ExitClick();
	void CheckCatch();
	void StepRound();
	// The doll kind 71/7 carries: the caught one's when held by its middle, else 0.
	std::uint8_t CaughtKind() const;

	// 1 points, 2 and 3 the token kinds, after their checks.
	void Pay(std::uint8_t kind);
	MachinePayment Payment() const;

private:
	void HangDoll();
	void LiftDoll();
	void EndPlay(bool withDoll);
	void AskPlayAgain();
	SportHost &host_;
};

class TCatchDollForm : public TJarvo_Form {
public:
	TCatchDollForm();
	TJarvo_FixedButton *LeftButton = nullptr, *RightButton = nullptr, *GrabButton = nullptr, *CloseButton = nullptr;
};

extern TCatchDollForm *CatchDollForm;

void RegisterCatchDollGame(SportRegistry &games);

} // namespace orvel
