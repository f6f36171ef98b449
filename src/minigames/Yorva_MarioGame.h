// The reel games TSportMario (game 11), TSportMarioSec (12) and TSportMarioThird (14)
// (minigames): three horizontal reels and ten prizes. The player pays on the client
// (points, or for 12 and 14 tokens too) and presses Start; the server answers with the
// prize and the stop position of each reel, and the reels stop one after the other, top
// to bottom, exactly there, with a win overlay when the server says so. Each game has its
// window (TMarioForm, TMarioSecForm, TMarioThirdForm) with the Start and exit buttons.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "minigames/Yorva_TPic.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class SportRegistry;
class TJarvo_FixedButton;

// The rest frame of reel 1..3 at stop position 1..8 (position 0: frame 0).
std::int32_t MarioReelStop(int reel, int position);

class TSportMario : public TBaseSport {
public:
	explicit TSportMario(std::uint8_t game = 11);
	~TSportMario() override;

	std::uint8_t GameNumber = 11;
	std::int32_t BackPic = -1;
	std::array<std::int32_t, 11> PrizePics {};
	std::array<std::string, 11> PrizeNames {};
	TPic ReelUp, ReelMid, ReelLow, BingoPic;
	std::int32_t BingoIndex = -1; // "Mario_Bingo", of which the line-win overlay shows parts
	std::array<std::int32_t, 4> Targets {};
	bool Paid = false, PlayDone = false, Requested = false, ResultPending = false, Spinning = false;
	// Set while a leave's result waits out its pause: a second press sends no second result.
	std::shared_ptr<bool> LeaveWaiting = std::make_shared<bool>(false);
	bool FullWin = false, LineWin = false, SpinSound = true, LinePhase = false;
	std::string ResultText;
	std::int32_t Points = -1;
	std::int32_t RunIn = 0, Stage = 0, LineTicks = 0, FrameChanges = 0;
	double SpinSoundTime = 1000;
	std::uint8_t PayMode = 1; // games 12 and 14: 1 points, 2 token 34475, 3 token 34476

	std::int32_t Price() const;
	std::int32_t TokenPrice() const;
	std::uint16_t PrizeOf(int index) const;
	void ResetReels();
	void ResetRound();
	void LoadPrizes();
	void Draw();
	void DrawReels();
	void DrawPrizeNames();
	void KeepWindowShown();
	void Quit();
	// The window's buttons.
	void StartClick();
	void ExitClick();
	void PayWithPoints();
	void PayWithToken(std::uint16_t item, std::uint8_t mode);
	void AskPayMethod();
	void PayMethodChosen(int index);
	void OfferPlayAgain();
	// 71 for the game from its status byte on: 1 accepted, 2 refused; 3 a full result and 4
	// a result, each with the prize index and the three stop positions (and 4 the kind).
	void HandleStatus(std::uint8_t status);
	void TakeFullResult(std::span<const std::uint8_t> result);
	void TakeResult(std::span<const std::uint8_t> result);

private:
	// Empty when the result is ignored; else whether all three stops were read.
	std::optional<bool> TakeReels(std::span<const std::uint8_t> result);
	void DrawLineWin(std::int32_t x, std::int32_t y);
	void PointsQuestion(std::string_view box, std::string_view again);
	SportHost &host_;
};

class TSportMarioSec : public TSportMario {
public:
	TSportMarioSec();
};

class TSportMarioThird : public TSportMario {
public:
	TSportMarioThird();
};

class TMarioForm : public TJarvo_Form {
public:
	explicit TMarioForm(std::uint8_t game = 11);
	std::uint8_t GameNumber = 11;
	TJarvo_FixedButton *ExitButton = nullptr, *StartButton = nullptr;
	std::array<TJarvo_FixedButton *, 11> PrizeButtons {};
};

class TMarioSecForm : public TMarioForm {
public:
	TMarioSecForm();
};

class TMarioThirdForm : public TMarioForm {
public:
	TMarioThirdForm();
};

extern TMarioForm *MarioForm;
extern TMarioSecForm *MarioSecForm;
extern TMarioThirdForm *MarioThirdForm;

void RegisterMarioGames(SportRegistry &games);

} // namespace orvel
