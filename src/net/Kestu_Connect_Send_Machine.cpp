// Machine minigame and lobby game messages (server protocol).
#include "net/Kestu_Connect_Send_Machine.h"

#include "net/Kestu_Connect.h"
#include "net/SendFields.h"

namespace orvel::net {

namespace {

constexpr std::uint8_t kMachineCraneHolds = 2;
constexpr std::int32_t kMachineLastDoll = 9;

} // namespace

std::string EncodeMachineHeader(MachineGameSub sub) { return HeaderOnly(MsgKind::MachineGame, sub); }

std::string EncodeMachineByte(MachineGameSub sub, std::uint8_t value)
{
	return HeaderAndBytes(MsgKind::MachineGame, sub, value);
}

std::string EncodeMachinePair(MachineGameSub sub, const MachineBytePair &pair)
{
	return HeaderAndBytes(MsgKind::MachineGame, sub, pair.first, pair.second);
}

std::string EncodeSlotPlay(MachineGameSub sub, std::uint8_t stake, bool flag)
{
	return HeaderAndBytes(MsgKind::MachineGame, sub, stake, flag ? 1 : 0);
}

std::string EncodeItemReset(std::string_view resetText)
{
	return StartBody(MsgKind::LobbyGame, LobbyGameSub::Reset).U8(1).Bytes(resetText).Take();
}

std::string EncodeLobbyAction(LobbyGameSub sub, std::uint8_t action)
{
	return HeaderAndBytes(MsgKind::LobbyGame, sub, action);
}

std::string EncodeLobbySeat(LobbyGameSub sub, std::uint8_t seat, std::uint8_t seatValue)
{
	return HeaderAndBytes(MsgKind::LobbyGame, sub, 3, seat, seatValue);
}

std::string EncodeTouchGameText(std::string_view gameText)
{
	return StartBody(MsgKind::LobbyGame, LobbyGameSub::Touch).U8(5).Bytes(gameText).Take();
}

std::string EncodeWaterValues(const WaterValues &values)
{
	return StartBody(MsgKind::LobbyGame, LobbyGameSub::Water).U8(5).I32(values.first).I32(values.second).Take();
}

void TFConnect::SendMachineGame(std::uint8_t sub)
{
	using S = MachineGameSub;
	const auto s = static_cast<S>(sub);
	switch (s) {
	case S::PicturesFirst:
		Queue(EncodeMachineHeader(s));
		return;
	case S::EggTurn:
	case S::EggTurnSecond:
	case S::Crane:
	case S::SlotFirst:
	case S::SlotSecond:
	case S::SlotThird:
	case S::Boxing:
	case S::Dig:
	case S::PicturesSecond:
	case S::PicturesThird:
	case S::CardGame:
	case S::Wheel:
		break;
	default:
		return;
	}
	auto *state = Source(sources_.machineGame, MsgKind::MachineGame);
	if (state == nullptr) return;
	switch (s) {
	case S::EggTurn:
	case S::EggTurnSecond:
		Queue(EncodeMachineByte(s, state->EggSecondPayment() ? 2 : 1));
		break;
	case S::Crane: {
		const CraneFields crane = state->Crane();
		const bool holds
		    = crane.catcherState == kMachineCraneHolds && crane.dollIndex >= 0 && crane.dollIndex <= kMachineLastDoll;
		Queue(EncodeMachinePair(
		    s, { crane.value, holds ? Low8(state->DollValue(crane.dollIndex)) : std::uint8_t { 0 } }));
		break;
	}
	case S::SlotFirst:
	case S::SlotSecond:
	case S::SlotThird:
		Queue(EncodeSlotPlay(s, state->GameByte(s), state->EggFormFlag()));
		break;
	case S::Boxing:
	case S::Dig:
		Queue(EncodeMachinePair(s, state->GameBytes(s)));
		break;
	default:
		Queue(EncodeMachineByte(s, state->GameByte(s)));
		break;
	}
}

void TFConnect::SendLobbyGame(std::uint8_t sub, std::int32_t param)
{
	using S = LobbyGameSub;
	const auto s = static_cast<S>(sub);
	const bool accepted = (s == S::Reset && param == 1) || (s == S::Touch && param >= 0 && param <= 8)
	    || (s == S::Water && param >= 0 && param <= 7);
	if (!accepted) return;
	if (s != S::Reset && param != 3 && param != 5) {
		Queue(EncodeLobbyAction(s, Low8(param)));
		return;
	}
	auto *state = Source(sources_.machineGame, MsgKind::LobbyGame);
	if (state == nullptr) return;
	if (s == S::Reset) {
		Queue(EncodeItemReset(state->ResetText()));
	} else if (param == 3) {
		const std::int32_t seat = state->LobbySeat(s);
		CheckRange(seat, 0, kLobbyLastSeat, "lobby seat");
		Queue(EncodeLobbySeat(s, Low8(seat), Low8(state->LobbySeatValue(s, seat))));
	} else if (s == S::Touch) {
		Queue(EncodeTouchGameText(state->TouchGameText()));
	} else {
		Queue(EncodeWaterValues(state->WaterGameValues()));
	}
}

} // namespace orvel::net
