// The slot machines TSlotmachGame (game 8), TSlotmach2Game (10) and TSlotmach3Game (19)
// (minigames): three reels of sixteen symbols and ten prizes. A play (points or tokens,
// with a star item on request) asks the server; its answer names the prize and the
// symbol each reel stops on, and the reels run until each shows its symbol after its
// earliest stop time. Clicks come through the prize machine window TTrunEggForm.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "minigames/SportTrunEgg.h"

namespace orvel {

class SportRegistry;

class TSlotmachGame : public TPrizeMachine {
public:
	static constexpr std::array<double, 3> kStopTimes { 1800, 3000, 4200 };
	explicit TSlotmachGame(std::uint8_t game = 8);
	~TSlotmachGame() override;

	std::uint8_t GameNumber = 8;
	std::uint8_t MusicStarted = 0;
	std::int32_t BackPic = -1, ButtonPic = -1, ReelPic = -1, HighlightPic = -1;
	std::int32_t StarBgPic = -1, StarAskPic = -1, StarUsePic = -1, CoinBgPic = -1, CoinAskPic = -1, CoinUsePic = -1;
	std::int32_t HighlightFrame = 1;
	std::array<std::int32_t, 3> ReelSymbol { 1, 1, 1 }, ReelTarget { 1, 1, 1 }, ReelInterval { 50, 50, 50 };
	std::array<std::uint8_t, 3> ReelStopped {};
	std::uint16_t PrizeItem = 0;
	std::int32_t PrizeIndex = 0;
	std::uint8_t Flashing = 0, PrizeWon = 0, Spinning = 0, SpinSoundDue = 0, Announced = 0;
	double SpinStart = 0, StepTime = 0, FlashStart = 0, FlashTime = 0;
	std::uint8_t PayMode = 1;
	std::int32_t TextStripPic = -1;
	double StripStart = 0;
	std::int32_t PricePic = -1, HalfPricePic = -1;
	std::uint8_t PrizeCount = 0;
	std::int32_t Points = -1; // the balance of 35/4; game 19 reads it

	void Draw();
	void Play() override;
	bool HandleBusy() const override { return Spinning != 0; }
	bool CoinBusy() const override { return Spinning != 0; }
	std::uint8_t RequestPayMode() const override { return PayMode; }
	// 71 for the machine: operation 1 with the prize and the three reels' symbols (and the
	// count, games 8 and 10), 2 refused.
	void ReceiveResult(std::uint8_t operation, std::uint8_t prize, std::uint8_t reel1, std::uint8_t reel2,
	    std::uint8_t reel3, std::uint8_t count);
	void Exit(std::uint8_t result);
	std::uint16_t PrizeOf(int entry) const;
	// The notice naming the prize (won) or the consolation item.
	std::string PrizeText(bool won) const;

protected:
	void RequestPlay();
	SportHost &host_;

private:
	void RunReels();
	void DrawTextStrip();
	void DrawReel(std::size_t reel);
	void Announce(bool highlight);
};

class TSlotmach2Game : public TSlotmachGame {
public:
	TSlotmach2Game();
};

class TSlotmach3Game : public TSlotmachGame {
public:
	TSlotmach3Game();
	std::uint8_t AskHowToPay = 1;
	std::uint8_t Confirmed = 0;

	void Play() override;
	void AskPayment();
	void ConfirmPayment(int row);
	// The question's OK: the balance or the tokens checked for the mode chosen.
	bool CheckPayment();
	void PaymentOk();
	void PaymentCancel();

private:
	void AskPoints(std::string_view box, bool keepMode = false);
	void AskTokens();
};

void RegisterSlotmachGames(SportRegistry &games);

} // namespace orvel
