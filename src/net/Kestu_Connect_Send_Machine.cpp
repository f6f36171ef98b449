// Machine minigame and lobby game messages (server protocol).
#include "net/Kestu_Connect_Send_Machine.h"

#include "net/Kestu_Connect.h"
#include "net/SendFields.h"

namespace orvel::net {

namespace {

// Turns a sub-code, and for lobby games a command, into a message body and queues it. The Encode
// functions work from their arguments alone, while the two TFConnect methods choose one by
// sub-code, fetch the values from the client state and hand the result to Queue. Both methods read
// the same sources_.machineGame and differ in the kind they pass to Source. A sub-code without a
// case, or a null state where one is needed, queues nothing.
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

// The leading 3 is the seat command that SendLobbyGame matched, so seat 4 with value 2 gives 3, 4,
// 2 after the sub-code.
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
	// Called inside the cases that need it, so PicturesFirst goes out without asking for the
	// state.
	const auto state = [this] { return Source(sources_.machineGame, MsgKind::MachineGame); };
	switch (s) {
	case S::PicturesFirst:
		Queue(EncodeMachineHeader(s));
		return;
	case S::EggTurn:
	case S::EggTurnSecond:
		if (auto *st = state()) Queue(EncodeMachineByte(s, st->EggSecondPayment() ? 2 : 1));
		return;
	case S::Crane:
		if (auto *st = state()) {
			const CraneFields crane = st->Crane();
			// Both bounds are tested before DollValue is called, so it receives 0 to 9 only. State
			// 2 with index 9 sends that doll's value; state 2 with index 10 or -1 still sends the
			// message, with 0 as the second byte.
			const bool holds = crane.catcherState == kMachineCraneHolds && crane.dollIndex >= 0
			    && crane.dollIndex <= kMachineLastDoll;
			Queue(EncodeMachinePair(
			    s, { crane.value, holds ? Low8(st->DollValue(crane.dollIndex)) : std::uint8_t { 0 } }));
		}
		return;
	case S::SlotFirst:
	case S::SlotSecond:
	case S::SlotThird:
		if (auto *st = state()) Queue(EncodeSlotPlay(s, st->GameByte(s), st->EggFormFlag()));
		return;
	case S::Boxing:
	case S::Dig:
		if (auto *st = state()) Queue(EncodeMachinePair(s, st->GameBytes(s)));
		return;
	case S::PicturesSecond:
	case S::PicturesThird:
	case S::CardGame:
	case S::Wheel:
		if (auto *st = state()) Queue(EncodeMachineByte(s, st->GameByte(s)));
		return;
	}
}

// Param is the lobby game's command: 3 takes a seat, 5 sends the game's values,
// the others up to the game's last command go alone.
void TFConnect::SendLobbyGame(std::uint8_t sub, std::int32_t param)
{
	using S = LobbyGameSub;
	const auto s = static_cast<S>(sub);
	const auto state = [this] { return Source(sources_.machineGame, MsgKind::LobbyGame); };
	// The limit is inclusive and differs by game: command 8 goes alone for Touch (limit 8) but is
	// dropped for Water (limit 7). The game's own encoder is passed in and runs for command 5
	// only, once the state is known to exist.
	const auto command = [&](std::int32_t lastCommand, auto valuesBody) {
		if (param < 0 || param > lastCommand) return;
		if (param != 3 && param != 5) {
			Queue(EncodeLobbyAction(s, Low8(param)));
		} else if (auto *st = state()) {
			if (param == 5) {
				Queue(valuesBody(*st));
				return;
			}
			const std::int32_t seat = st->LobbySeat(s);
			// The check covers 0 to 16 inclusive and comes before the seat is used for the lookup
			// and narrowed to a byte.
			CheckRange(seat, 0, kLobbyLastSeat, "lobby seat");
			Queue(EncodeLobbySeat(s, Low8(seat), Low8(st->LobbySeatValue(s, seat))));
		}
	};
	switch (s) {
	case S::Reset:
		if (param == 1)
			if (auto *st = state()) Queue(EncodeItemReset(st->ResetText()));
		return;
	case S::Touch:
		command(8, [](MachineGameSendState &st) { return EncodeTouchGameText(st.TouchGameText()); });
		return;
	case S::Water:
		command(7, [](MachineGameSendState &st) { return EncodeWaterValues(st.WaterGameValues()); });
		return;
	}
}

} // namespace orvel::net
