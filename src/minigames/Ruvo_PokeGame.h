// The card pairs game TPoke (minigames; game 16) with its window TPokeForm: eight cards lie
// face down; for each paid hand the player turns two cards twice and the server names each
// card's face. Two equal faces are a match; what is won the server decides and hands out.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "minigames/Yorva_TPic.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class SportRegistry;
class TJarvo_FixedButton;

namespace net {
class BodyReader;
}

namespace poke {

inline constexpr int kCards = 8;
inline constexpr std::uint16_t kTokenItemA = 34475, kTokenItemB = 34476;

// The screen place of card i (1..8): two rows of four.
struct CardPlace {
	std::int32_t X = 0, Y = 0;
};
CardPlace CardAt(int i);

} // namespace poke

class TPoke : public TBaseSport {
public:
	TPoke();
	~TPoke() override;

	std::int32_t CardBackPic = -1, BackgroundPic = -1;
	std::array<std::int32_t, 14> FacePics {}; // 1..13
	std::int32_t MatchPic = -1, MissPic = -1, PromptPic = -1, PointsPic = -1;
	double ResultTime = 0;
	std::uint8_t Running = 0;
	std::uint8_t PayMode = 0; // 1 points, 2 tokens
	std::int32_t Points = -1;
	std::uint8_t LeaveWithPrize = 0, Waiting = 0, PromptMoved = 0;
	std::int32_t FrameCount = 0;
	std::uint8_t Dealing = 0, FlipOffset = 0, ChosenCard = 0, ShowingResult = 0;
	std::array<std::uint8_t, 5> PickedValues {};
	std::uint8_t PairMatched = 0, PlayResultSound = 0;

	void Reset();
	void Update();
	void Draw();
	void MouseDown(std::uint8_t Button, std::uint8_t Shift, std::int32_t X, std::int32_t Y) override;
	void AskHowToPlay();
	void ChoosePayment(std::int32_t Index);
	// The points or token question of the chosen payment.
	void ConfirmPayment(std::int32_t Index);
	void PayWithPoints();
	void PayWithTokens();
	// 57/9, 71/16 with 1 or 2, 71/16 with 3 or 4.
	void HandleGameMessage(net::BodyReader &body);
	void HandlePayAnswer(net::BodyReader &body);
	void HandlePrize(net::BodyReader &body);
	void Leave();
	void LeaveAfterPair();
	// The price of a hand in points: 5 at half price, else 10.
	std::int32_t Price() const;
	std::int32_t Tokens() const;
	bool HasTwoFreeCells() const;
	// The consolation prize's text for an item name: the fixed prefix, the name cut so
	// that the two hold at most 43 bytes, then " ]".
	static std::string PrizeText(std::string_view itemName);
	std::string Describe() const;

private:
	void DealStep();
	void FlipStep();
	void ResultStep();
	void JudgePair(std::uint8_t stage);
	SportHost &host_;
	bool leaving_ = false;
};

class TPokeForm : public TJarvo_Form {
public:
	TPokeForm();

	TJarvo_FixedButton *ExitButton = nullptr;
	std::array<TJarvo_FixedButton *, poke::kCards + 1> CardButtons {};
	std::array<std::uint8_t, poke::kCards + 1> CardValues {}; // 0 unknown, else 1..13
	std::uint8_t Stage = 0;
	std::uint8_t Flipping = 0, FlipClosing = 0;
	std::int32_t ExitPic = -1;

	void Paint(TJarvo_HInputDevice &Input) override;
	// The window covers the screen but takes no press itself: the game below it does.
	bool PtIn(std::int32_t, std::int32_t) override { return false; }
	void SetCardsVisible(bool visible);
	void CardMouseDown(std::int32_t Tag);
	void ExitMouseDown();
};

extern TPokeForm *PokeForm;
// The card-pairs hand's dealt card backs (0..8).
extern std::uint8_t PokeDealtCount;

TPoke *RunningPoke();
void RegisterPokeGame(SportRegistry &games);

} // namespace orvel
