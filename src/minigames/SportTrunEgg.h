// The prize machine window TTrunEggForm and the egg-turning machine TTrunEggGame
// (minigames; games 6 and 37). The window carries what the player clicks on the egg and
// slot machines: the play button, the star and token toggles and the prize icons; the
// machine draws itself each frame. The egg machine sends the play (71 with its number), and
// once the server names the prize slot it turns the handle, drops the egg and names it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "minigames/Yorva_TPic.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class SportRegistry;
class THobra_EquipImage;
class TJarvo_FixedButton;

// A machine whose clicks come through TTrunEggForm.
class TPrizeMachine : public TBaseSport {
public:
	// The player has pressed Start in the start window.
	std::uint8_t Started = 0;
	// The start window's Start: the machine starts and asks for the point balance.
	void Start();
	// Every frame once started: the explain window and TTrunEggForm come back when hidden.
	void Update();
	virtual void Play() = 0;
	// The handle turns (egg) or the reels spin (slots): the play button is left alone.
	virtual bool HandleBusy() const = 0;
	// The token offer is left alone.
	virtual bool CoinBusy() const = 0;
	// The machine's 71 request: its pay mode.
	virtual std::uint8_t RequestPayMode() const = 0;
};

class TTrunEggForm : public TJarvo_FixedForm {
public:
	TTrunEggForm();

	TJarvo_FixedButton *PlayButton = nullptr, *StarButton = nullptr, *CoinButton = nullptr;
	// Item icons laid over the machine's prize list: the pointer on one describes its prize.
	std::array<THobra_EquipImage *, 17> PrizeIcons {};
	std::uint8_t StarMode = 0, TokenMode = 0;

	// The buttons and icons for the game number of the explain window.
	void ArrangeForGame(std::uint8_t game);
	// The buttons' visibility and hints for the running machine (every frame).
	void Refresh();
	void Draw() override;
	void Hide() override;
	void PlayClick();
	void StarClick();
	void CoinClick();
	bool HasStarItem() const;
	bool HasEnoughTokens() const;
	// Tokens the coin toggle needs in a game.
	static std::int32_t TokenThreshold(std::uint8_t game);
};

extern TTrunEggForm *TrunEggForm;

class TTrunEggGame : public TPrizeMachine {
public:
	explicit TTrunEggGame(std::uint8_t game);
	~TTrunEggGame() override;

	std::uint8_t MusicStarted = 0;
	std::int32_t BackPic = -1, HandlePic = -1, EggPic = -1, SlotFramePic = -1;
	std::int32_t HandleFrame = 3, EggFrame = 0;
	std::uint16_t PrizeItem = 0;
	std::int32_t PrizeCount = 0;
	std::uint8_t PrizePending = 0, Turning = 0, Dropping = 0, Announced = 0;
	double HandleTime = 0, EggTime = 0;
	std::uint8_t DropSoundPlayed = 0;
	std::uint8_t PayMode = 1;
	std::uint8_t RequestSent = 0;
	double RequestTime = 0;
	std::uint8_t Delivering = 0;
	std::uint8_t GameNumber = 6;
	// The machine's pause after the handle or the egg; nothing steps before it.
	double PauseUntil = 0;
	std::int32_t HalfPricePic = -1, CoinBgPic = -1, CoinAskPic = -1, CoinUsePic = -1;
	std::int32_t Points = -1; // stored by 35/4, not read

	void Draw();
	void DrawOver();
	void Play() override;
	bool HandleBusy() const override { return Turning != 0; }
	bool CoinBusy() const override { return Turning != 0 || Dropping != 0; }
	std::uint8_t RequestPayMode() const override { return PayMode; }
	// 71 for the machine: operation 1 with the prize slot, 2 refused.
	void ReceiveResult(std::uint8_t operation, std::uint8_t value);
	void Exit(std::uint8_t result);
	// The prize line as the notice shows it.
	std::string PrizeText() const;

	static std::uint16_t PrizeOf(std::uint8_t game, int slot);

private:
	void Animate();
	void NamePrize();
	SportHost &host_;
};

void RegisterTrunEggGames(SportRegistry &games);

} // namespace orvel
