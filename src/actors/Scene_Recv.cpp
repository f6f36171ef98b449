// The received messages of the character scene (characters subsystem).
#include "actors/Scene_Recv.h"

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/SceneHost.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"

namespace orvel {

namespace {

constexpr std::uint8_t kChat = 2;
constexpr std::uint8_t kLocalChat = 2;
constexpr std::uint8_t kItems = 23;
constexpr std::uint8_t kUseUtensil = 75;
constexpr std::uint8_t kSpecialFloor = 160;
constexpr std::uint8_t kSpecialFloorThing = 13;
constexpr std::uint16_t kPiano = 39110;

// The sender (byte 2) of a chat line (from byte 6) gets it as a balloon when it stands in
// the other-players table.
void SenderSays(net::BodyReader &body)
{
	if (HumManage == nullptr) return;
	const auto sender = static_cast<std::uint32_t>(body.I32(2));
	const std::string_view text = body.TextToEnd(6);
	if (const std::int32_t slot = HumManage->IndexOfId(sender); slot != 0)
		if (TPlayers *other = Players.At(slot)) other->Say(text, 0);
}

void ReceiveUseUtensil(net::BodyReader &body)
{
	if (Player == nullptr || HumManage == nullptr) return;
	const auto user = static_cast<std::uint32_t>(body.I32(2));
	const std::uint16_t utensil = body.U16(6);
	std::uint8_t seat = body.U8(8);
	if (user == Player->Id) {
		SceneHouse *house = Scene().House();
		const bool piano = house != nullptr && house->Utensil(utensil).Placed && house->Utensil(utensil).Item == kPiano;
		if (piano) seat = 1;
		Player->UseUtensil(utensil, seat);
		if (piano) Player->PlayingPiano = 1;
		return;
	}
	if (const std::int32_t slot = HumManage->IndexOfId(user); slot != 0)
		if (TPlayers *other = Players.At(slot)) other->UseUtensil(utensil, seat);
}

// Code 13 of 23/160; codes 1 to 12 are the fish bowl's answers, which its own window
// registers.
void ReceiveSpecialFloor(net::BodyReader &body)
{
	if (Player != nullptr) Player->RevSpecialFloorThing(body);
}

} // namespace

void RegisterSceneRoutes(net::ReceiveRegistry &registry)
{
	registry.RegisterKind(kChat, SenderSays);
	registry.AddHook(kChat, kLocalChat, net::HookStage::After, SenderSays);
	registry.Register(kItems, kUseUtensil, ReceiveUseUtensil);
	registry.RegisterByteCase(kItems, kSpecialFloor, 2, kSpecialFloorThing, ReceiveSpecialFloor);
}

std::uint16_t SeatUtensilItem()
{
	if (Player == nullptr || Player->UtensilMark == 0) return 0;
	SceneHouse *house = Scene().House();
	if (house == nullptr) return 0;
	const HousePiece piece = house->Utensil(Player->UtensilMark);
	return piece.Placed ? piece.Item : 0;
}

} // namespace orvel
