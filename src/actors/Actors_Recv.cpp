// Handlers of the received messages of the characters (characters subsystem). Each reads
// its fields first and only then changes the model.
#include "actors/Actors_Recv.h"

#include "actors/ActionEventFlags.h"
#include "actors/ActorWorld.h"
#include "actors/Fivra_RidePet.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Scene_Recv.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"

namespace orvel {

void RegisterActorRoutes(net::ReceiveRegistry &registry)
{
	RegisterSceneRoutes(registry);
	registry.Register(1, 32, [](net::BodyReader &) {
		if (RidePetTable != nullptr) RidePetTable->ReloadAdjustFile();
	});
	registry.Register(6, 2, [](net::BodyReader &body) {
		const std::uint8_t code = body.ReadU8();
		if (Player != nullptr) Player->StopWalking(code);
	});
	registry.Register(88, 73, [](net::BodyReader &body) {
		const std::uint8_t state = body.ReadU8();
		if (SpecActionSet == nullptr || (state != 1 && state != 2)) return;
		if (state == 1) {
			TSpecActionSet::SetFlag(SpecActionSet->Flags[2]);
			ActorsWorld().AddChatLine(HalfPriceGamesOnText);
		} else {
			TSpecActionSet::ClearFlag(SpecActionSet->Flags[2]);
			ActorsWorld().AddChatLine(HalfPriceGamesOffText);
		}
	});
	// The scene is ready once kind 5 came; the rest of kind 5 is its owners'.
	registry.AddHook(5, net::HookStage::After, [](net::BodyReader &) {
		if (HumManage != nullptr) HumManage->SceneReady = 1;
	});
}

} // namespace orvel
