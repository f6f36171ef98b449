// Machine minigame plays and the lobby betting games with the item reset (kinds
// 71 and 106; server protocol): body encoders and the client state their
// builder reads.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/MessageKinds.h"

namespace orvel::net {

enum class MachineGameSub : std::uint8_t {
	EggTurn = 6,
	Crane = 7,
	SlotFirst = 8,
	Boxing = 9,
	SlotSecond = 10,
	PicturesFirst = 11,
	PicturesSecond = 12,
	PicturesThird = 14,
	CardGame = 16,
	SlotThird = 19,
	Dig = 20,
	Wheel = 30,
	EggTurnSecond = 37,
};
enum class LobbyGameSub : std::uint8_t { Reset = 2, Touch = 10, Water = 11 };

inline constexpr std::int32_t kLobbyLastSeat = 16;

// The crane's catcher: it holds a doll in state 2 with a doll index of 9 or less.
struct CraneFields {
	std::uint8_t value = 0;
	std::uint8_t catcherState = 0;
	std::int32_t dollIndex = 0;
};

struct MachineBytePair {
	std::uint8_t first = 0;
	std::uint8_t second = 0;
};

struct WaterValues {
	std::int32_t first = 0;
	std::int32_t second = 0;
};

std::string EncodeMachineHeader(MachineGameSub sub);
std::string EncodeMachineByte(MachineGameSub sub, std::uint8_t value);
std::string EncodeMachinePair(MachineGameSub sub, const MachineBytePair &pair);
// The slot machines: the stake and the egg window's flag as one byte.
std::string EncodeSlotPlay(MachineGameSub sub, std::uint8_t stake, bool flag);
std::string EncodeItemReset(std::string_view resetText);
std::string EncodeLobbyAction(LobbyGameSub sub, std::uint8_t action);
std::string EncodeLobbySeat(LobbyGameSub sub, std::uint8_t seat, std::uint8_t seatValue);
std::string EncodeTouchGameText(std::string_view gameText);
std::string EncodeWaterValues(const WaterValues &values);

class MachineGameSendState {
public:
	virtual ~MachineGameSendState() = default;
	virtual bool EggSecondPayment() = 0; // the egg-turning window's second payment flag
	virtual CraneFields Crane() = 0; // TSportCatchDoll and its TCatcher
	virtual std::int32_t DollValue(std::int32_t dollIndex) = 0; // TDollManage
	// The one byte of a game: the slot machines' stakes (8, 10, 19), the second
	// and third rows-of-pictures games (12, 14), the card game (16), the wheel (30).
	virtual std::uint8_t GameByte(MachineGameSub sub) = 0;
	virtual bool EggFormFlag() = 0; // TTrunEggForm's flag
	// The two bytes of the boxing machine (9) and the digging game (20).
	virtual MachineBytePair GameBytes(MachineGameSub sub) = 0;
	virtual std::string ResetText() = 0; // TReSetForm
	virtual std::int32_t LobbySeat(LobbyGameSub sub) = 0; // TTouchForm or TWaterForm's chosen seat
	virtual std::int32_t LobbySeatValue(LobbyGameSub sub, std::int32_t seat) = 0; // that seat's first value
	virtual std::string TouchGameText() = 0; // TTouchMain's prepared text
	virtual WaterValues WaterGameValues() = 0; // TWaterMain
};

} // namespace orvel::net
