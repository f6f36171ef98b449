// Registration of the rules' received messages (player state and game rules).
#include "rules/Rules_Recv.h"

#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"
#include "rules/InterfaceHooks.h"
#include "rules/PetBonds.h"

namespace orvel {

namespace {

constexpr std::uint8_t Byte(RulesRecvKind k) { return static_cast<std::uint8_t>(k); }
constexpr std::uint8_t Byte(PetBondSub s) { return static_cast<std::uint8_t>(s); }

} // namespace

void RegisterRulesReceive(net::ReceiveRegistry &registry)
{
	registry.Register(Byte(RulesRecvKind::NpcTalk), kEndStoryMovieSub, [](net::BodyReader &) { EndStoryMovie(); });
	registry.Register(Byte(RulesRecvKind::SceneNpc), kEventObjectStateSub, SetEventObjectState);
	registry.Register(Byte(RulesRecvKind::PetBond), Byte(PetBondSub::Table), RevPetBondTable);
	registry.Register(Byte(RulesRecvKind::PetBond), Byte(PetBondSub::Value), RevPetBondValue);
	registry.Register(Byte(RulesRecvKind::PetBond), Byte(PetBondSub::PartnerFatigue), RevPartnerFatigue);
	registry.Register(Byte(RulesRecvKind::PetBond), Byte(PetBondSub::PartnerExTrain), RevPartnerExTrain);
}

} // namespace orvel
