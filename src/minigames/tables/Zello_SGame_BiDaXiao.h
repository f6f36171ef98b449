// The big/small dice table (minigames): the player stakes gold on whether the sum of the
// three dice the server throws is big or small. The table window TZello_BackGround, its
// help window, the shared plain help window TZello_Readme and the game's record.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_FixedButton;
class TJarvo_Memo;

namespace net {
class BodyReader;
}

namespace bidaxiao {

inline constexpr std::int32_t kDiceMinBet = 10, kDiceMaxBet = 1000, kDiceHeldCap = 9999999;
inline constexpr std::uint8_t kBetKind = 58;

struct DiePos {
	std::int32_t X = 0, Y = 0;
};

// Dice lying on top of each other pushed apart, pair by pair.
void PushDiceApart(std::array<DiePos, 4> &dice);

} // namespace bidaxiao

struct TBiDaXiaoState {
	std::uint8_t Side = 0; // 1 big, 2 small
	std::uint8_t Result = 0;
	std::int32_t Cash = 0;
	std::int32_t Bet = 0;
	std::int32_t FirstBox = 0;
	std::int32_t Money = 0;
	std::uint8_t Sum = 0;
	std::uint8_t Phase = 0; // 1 betting, 5 throw shown, 11 leaving
	std::uint8_t Changed = 0;
	std::array<std::uint8_t, 4> Face {}; // 1..3
	std::array<bidaxiao::DiePos, 4> Die {}; // 1..3
};

extern TBiDaXiaoState BiDaXiao;

// The plain help window of the table games: a framed memo with a close button.
class TZello_Readme : public TJarvo_Form {
public:
	TZello_Readme();
	TJarvo_FixedButton *CloseButton = nullptr;
	TJarvo_Memo *Memo = nullptr;
};

class TZello_BiDaXiaoHelp : public TZello_Readme {
public:
	TZello_BiDaXiaoHelp();
	~TZello_BiDaXiaoHelp() override;
};

class TZello_BackGround : public TJarvo_Form {
public:
	TZello_BackGround();
	~TZello_BackGround() override;

	TJarvo_FixedButton *ReadmeButton = nullptr, *QuitButton = nullptr, *StakeBox = nullptr, *BigButton = nullptr,
	                   *SmallButton = nullptr;
	std::int32_t PanelPic = -1;
	std::array<std::int32_t, 5> PricePics { -1, -1, -1, -1, -1 }; // 1..4
	std::array<std::int32_t, 4> BoxX {}, BoxY {}; // 1..3

	// The opener: betting opens with the player's gold at the table.
	void Open();
	void Draw() override;
	// True when the stake may be bet; a refusal shows its notice.
	static bool StakeCheck(std::int32_t amount);
	void ChooseSide(std::uint8_t side);
	void Leave();
	void StakeBoxClick();
	// 58/1.
	static void ShowThrow(net::BodyReader &body);
	std::string Describe() const;
};

extern TZello_BackGround *BackGround;
extern TZello_BiDaXiaoHelp *BiDaXiaoHelp;

} // namespace orvel
