// The paid machines' messages.
#include "minigames/Machine_Recv.h"

#include <cstdint>
#include <span>

#include "minigames/MachineHost.h"
#include "minigames/SportBoxing.h"
#include "minigames/SportCatchDoll.h"
#include "minigames/SportHost.h"
#include "minigames/SportSlotmach.h"
#include "minigames/SportTrunEgg.h"
#include "minigames/SportTurnGame.h"
#include "minigames/TSportManage.h"
#include "minigames/Yorva_MarioGame.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"

namespace orvel {

namespace {

// Turns server messages about the paid machines into calls on the running machine. The kind 71
// handlers look their machine up when the message arrives, check the length before reading and
// branch on the byte at offset 2; nothing is remembered here between messages. The wheel is
// reached through its window instead, and a hook on the balance message copies the player's points
// into the machine that is running.
constexpr std::uint8_t kMachineRecvKind = 71, kMachineSportKind = 57, kMachinePointsKind = 35;

template <class T> T *Machine(std::uint8_t game)
{
	// Null means no manager or no such game, and the callers drop the message then.
	return SportManage != nullptr ? SportManage->GameAs<T>(game) : nullptr;
}

std::uint8_t ByteAt(const net::BodyReader &body, std::size_t offset)
{
	// A missing trailing byte reads as 0, so a shorter message is still taken.
	return offset < body.Length() ? body.U8(offset) : 0;
}

} // namespace

void RegisterMachineReceive(net::ReceiveRegistry &registry)
{
	for (const std::uint8_t game : { std::uint8_t { 6 }, std::uint8_t { 37 } })
		registry.Register(kMachineRecvKind, game, [game](net::BodyReader &body) {
			TTrunEggGame *egg = Machine<TTrunEggGame>(game);
			if (egg == nullptr || body.Length() < 3) return;
			// An operation 1 of just three bytes matches no branch and is dropped, as its result
			// byte at offset 3 is missing.
			const std::uint8_t op = body.U8(2);
			if (op == 3)
				egg->Delivering = 0;
			else if (op == 1 && body.Length() >= 4)
				egg->ReceiveResult(1, body.U8(3));
			else if (op == 2)
				egg->ReceiveResult(2, 0);
		});
	// The slot machines: operation 1 the prize, the three reels' symbols and (8, 10) the count.
	for (const std::uint8_t game : { std::uint8_t { 8 }, std::uint8_t { 10 }, std::uint8_t { 19 } })
		registry.Register(kMachineRecvKind, game, [game](net::BodyReader &body) {
			TSlotmachGame *slot = Machine<TSlotmachGame>(game);
			if (slot == nullptr || body.Length() < 3) return;
			const std::uint8_t op = body.U8(2);
			if (op == 2) return slot->ReceiveResult(2, 0, 0, 0, 0, 0);
			if (op != 1 || body.Length() < 7) return;
			// Offsets 3 to 6 have to be there, hence the 7 bytes; the count at 7 is optional, and
			// game 19 passes 0 for it whatever arrives.
			slot->ReceiveResult(1, body.U8(3), body.U8(4), body.U8(5), body.U8(6), game == 19 ? 0 : ByteAt(body, 7));
		});
	// The reel games: status 1 and 2 the play's answer, 3 and 4 the result, 5 no room for the prize.
	for (const std::uint8_t game : { std::uint8_t { 11 }, std::uint8_t { 12 }, std::uint8_t { 14 } })
		registry.Register(kMachineRecvKind, game, [game](net::BodyReader &body) {
			TSportMario *reels = Machine<TSportMario>(game);
			if (reels == nullptr || body.Length() < 3) return;
			const std::uint8_t status = body.U8(2);
			const std::string_view rest = body.Payload().substr(2);
			// The span begins at offset 2, so its first byte is the status itself. It only views
			// the message, so whatever is to be kept has to be copied.
			const std::span<const std::uint8_t> result(
			    reinterpret_cast<const std::uint8_t *>(rest.data()), rest.size());
			if (status == 1 || status == 2) reels->HandleStatus(status);
			if (status == 3) reels->TakeFullResult(result);
			if (status == 4) reels->TakeResult(result);
			if (status == 5)
				SportHostOf()->Notice("Clear at least 1 inv cell to get reward!", 1300);
		});
	registry.Register(kMachineRecvKind, TSportCatchDoll::kGame, [](net::BodyReader &body) {
		TSportCatchDoll *crane = Machine<TSportCatchDoll>(TSportCatchDoll::kGame);
		if (crane == nullptr || body.Length() < 3) return;
		const std::uint8_t op = body.U8(2);
		if (op == 1 || op == 2) crane->ReceivePlayAnswer(op);
		// The id takes the four bytes from offset 3, so 3 + 4 = 7 is the least length; with one
		// byte less the reward is ignored.
		if (op == 3 && body.Length() >= 7) crane->ReceiveReward(static_cast<std::uint32_t>(body.I32(3)));
	});
	registry.Register(kMachineRecvKind, TSportBoxing::kGame, [](net::BodyReader &body) {
		TSportBoxing *boxing = Machine<TSportBoxing>(TSportBoxing::kGame);
		if (boxing == nullptr || body.Length() < 3) return;
		const std::uint8_t op = body.U8(2);
		if (op == 1 || op == 2) boxing->ReceivePlayAnswer(op);
		if ((op == 3 || op == 4) && body.Length() >= 7)
			boxing->ReceiveReward(op, static_cast<std::uint32_t>(body.I32(3)));
	});
	registry.Register(kMachineRecvKind, 30, [](net::BodyReader &body) {
		TTurnGameForm *wheel = TurnGameForm;
		if (wheel == nullptr || body.Length() < 3) return;
		const std::uint8_t op = body.U8(2);
		if (op == 2) wheel->ReceiveRefusal();
		if (op == 3) wheel->ReceiveSpin(ByteAt(body, 3), ByteAt(body, 4));
	});
	registry.Register(kMachineSportKind, 14, [](net::BodyReader &body) {
		if (TurnGameForm == nullptr || body.Length() < 3) return;
		const std::string_view rest = body.Payload().substr(1);
		TurnGameForm->ReceiveWheel({ reinterpret_cast<const std::uint8_t *>(rest.data()), rest.size() });
	});
	// After the balance's handler has kept it as the player's.
	registry.AddHook(kMachinePointsKind, 4, net::HookStage::After, [](net::BodyReader &) {
		const MachineHost *m = MachineHostOf();
		if (SportManage == nullptr) return;
		// The balance is read from the host and not from the message, which is why this must run
		// after the handler that stores it.
		const std::int32_t points = m->PointBalance();
		if (auto *crane = Machine<TSportCatchDoll>(TSportCatchDoll::kGame);
		    crane != nullptr && SportManage->GameNo == 7)
			crane->Points = points;
		// The egg, slot and reel games each run under several numbers, so the number in play is
		// used; the crane and the boxing machine have one each and are tested against it.
		if (auto *egg = Machine<TTrunEggGame>(SportManage->GameNo)) egg->Points = points;
		if (auto *slot = Machine<TSlotmachGame>(SportManage->GameNo)) slot->Points = points;
		if (auto *reels = Machine<TSportMario>(SportManage->GameNo)) reels->Points = points;
		if (auto *boxing = Machine<TSportBoxing>(TSportBoxing::kGame); boxing != nullptr && SportManage->GameNo == 9)
			boxing->Points = points;
	});
}

} // namespace orvel
