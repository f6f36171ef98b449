// The lotto (minigames): the player buys tickets of five different numbers from 1 to 42;
// the server draws the balls and reports the winners. The ticket window TLottoMain, the
// ball machine TLottoMachineMain and their two records.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_FixedButton;

namespace net {
class BodyReader;
}

namespace lotto {

inline constexpr int kLottoTickets = 20;
inline constexpr int kLottoNumbers = 5;
inline constexpr int kLottoBalls = 6;
inline constexpr std::uint8_t kLottoHighest = 42;
inline constexpr std::uint8_t kLottoKind = 61;

using LottoTicket = std::array<std::uint8_t, kLottoNumbers + 1>; // numbers 1..5

// Ticket received (61/1 on the tickets bought, 61/7 on the machine's): the count stops
// one past the last stored ticket.
void ReceiveTicket(net::BodyReader &body, std::array<LottoTicket, kLottoTickets + 1> &tickets, std::uint8_t &count,
    std::uint8_t &state);

} // namespace lotto

struct TLottoState {
	std::array<lotto::LottoTicket, lotto::kLottoTickets + 1> Ticket {}; // 1..20
	std::uint8_t TicketCount = 0;
	std::uint8_t TicketState = 0;
	lotto::LottoTicket Pick {};
	std::uint8_t PickCount = 0;
	std::int32_t Pool = 0;
	std::uint8_t Over = 0;
};

struct TLottoPrizeClass {
	std::int32_t Winners = 0, Prize = 0;
};

struct TLottoMachineState {
	std::array<lotto::LottoTicket, lotto::kLottoTickets + 1> Ticket {};
	std::int32_t Total = 0;
	std::array<TLottoPrizeClass, 6> Class {}; // 1..5
	std::array<std::int32_t, 6> PerWinner {};
	std::array<std::uint8_t, lotto::kLottoBalls + 1> Ball {}; // 1..6
	std::uint8_t TicketCount = 0;
	std::uint8_t TicketState = 0;
	std::int32_t DrawMark = 0;
	double BallStart = -1; // the rolling ball's start, -1 before the first draw
	std::uint8_t DrawFlag1 = 0, DrawFlag2 = 0;
};

extern TLottoState Lotto;
extern TLottoMachineState LottoMachine;

class TLottoMain : public TJarvo_Form {
public:
	TLottoMain();
	~TLottoMain() override;

	TJarvo_FixedButton *BuyButton = nullptr, *QuickButton = nullptr, *ClearButton = nullptr, *HelpButton = nullptr,
	                   *ExitButton = nullptr;

	void Draw() override;
	void Hide() override;
	void BuyTicket();
	void QuickPick();
	void ClearPick();
	std::string Describe() const;

	// 61/1 to 61/5, 61/7 to 61/10.
	static void Receive(net::BodyReader &body);
};

class TLottoMachineMain : public TJarvo_Form {
public:
	TLottoMachineMain();
	~TLottoMachineMain() override;

	TJarvo_FixedButton *ExitButton = nullptr;

	void Draw() override;
	void Hide() override;
	std::string Describe() const;
};

extern TLottoMain *LottoMain;
extern TLottoMachineMain *LottoMachineMain;

} // namespace orvel
