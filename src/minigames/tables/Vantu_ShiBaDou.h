// ShiBaDou (minigames): the player throws three dice against the house for a stake; the
// server throws for both sides and names the outcome. The table TShiBaDoMain, the stake
// prompt TStakesMoeny (which the big/small table's stake box opens too), the rules window
// and the game's record.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "items/windows/Hobra_MoneyMenu.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_FixedButton;
class TJarvo_Memo;

namespace net {
class BodyReader;
}

namespace shibadou {

inline constexpr std::int32_t kShiBaDouMinBet = 100, kShiBaDouMaxBet = 10000, kShiBaDouMinGold = 100, kShiBaDouHeldCap = 9999999;
inline constexpr std::uint8_t kShiBaDouKind = 59;

struct TThrow {
	std::array<std::int32_t, 4> Face {}; // 1..3
	std::int32_t Score = 0;
};

} // namespace shibadou

struct TShiBaDouState {
	std::uint8_t Outcome = 0;
	std::int32_t Win = 0;
	std::int32_t Bet = 0;
	std::int32_t Third = 0;
	std::uint8_t Rolled = 0;
	std::array<std::uint8_t, 4> DieMark {}; // 1..3
	std::array<shibadou::TThrow, 3> Throw {}; // 1 the house, 2 the player
	std::uint8_t Turn = 0;
	std::uint8_t Side = 0;
	std::array<std::int32_t, 4> BaseX {}, BaseY {}; // 1..3
	std::uint8_t PlayerDone = 0;
	std::uint8_t Seven = 0;
	std::int32_t Spare1 = 0, Spare2 = 0;
	std::uint8_t Jitter = 0;
	// Where each die was last thrown to (1..3).
	std::array<std::int32_t, 4> DieX {}, DieY {};
};

extern TShiBaDouState ShiBaDou;

class TStakesMoeny : public THobra_ThrowMoenyMenu {
public:
	enum class For : std::uint8_t { ShiBaDou, BigSmall };

	TStakesMoeny();
	~TStakesMoeny() override;
	For Owner = For::ShiBaDou;

	void Show() override;
	void Hide() override;
	// Shows the prompt for the table, or hides it when it is shown.
	void ToggleFor(For owner);
	void StakeOk();
};

class TVantu_ShiBaDouHelp : public TJarvo_Form {
public:
	TVantu_ShiBaDouHelp();
	~TVantu_ShiBaDouHelp() override;
	TJarvo_Memo *Memo = nullptr;
	TJarvo_FixedButton *OkButton = nullptr, *CloseButton = nullptr;
	std::int32_t HelpIcon = -1;
	void Draw() override;
};

class TShiBaDoMain : public TJarvo_Form {
public:
	TShiBaDoMain();
	~TShiBaDoMain() override;

	TJarvo_FixedButton *ReadmeButton = nullptr, *QuitButton = nullptr, *DiceButton = nullptr, *StakeBox = nullptr;
	std::array<std::int32_t, 5> PricePics { -1, -1, -1, -1, -1 }; // 1..4
	std::int32_t PanelPic = -1;

	void Show() override;
	void Draw() override;
	void Throw();
	void Leave();
	void StakeBoxClick();
	// 59/1 to 59/3.
	static void ReceiveTurn(net::BodyReader &body);
	static void ShowThrow(net::BodyReader &body);
	static void ReceiveOutcome(net::BodyReader &body);
	std::string Describe() const;
};

extern TShiBaDoMain *ShiBaDoMain;
extern TStakesMoeny *StakesMoeny;
extern TVantu_ShiBaDouHelp *ShiBaDouHelp;

} // namespace orvel
