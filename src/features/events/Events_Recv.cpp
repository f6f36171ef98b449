// The points notice, the fee state and the scene title's end.
#include "features/events/Events_Recv.h"

#include <string>

#include "features/events/Gormi_MixItem.h"
#include "features/events/SceneTitle.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"
#include "ui/Jarvo_UI_Notice.h"

namespace orvel {

void RegisterEventsRoutes(net::ReceiveRegistry &registry)
{
	registry.Register(34, 1, [](net::BodyReader &body) {
		ShowNoticeText("Your Tembra Points: " + std::to_string(body.U16(2)) + "pts", 2000);
	});
	registry.Register(34, 2, [](net::BodyReader &body) {
		if (Gormi_Charge != nullptr) Gormi_Charge->ReceiveFeeState(body.TextToEnd(2));
	});
	// Kind 101 ends a scene title still playing (its hold stays with the shell's hook).
	registry.AddHook(101, net::HookStage::After, [](net::BodyReader &) { HideLightPic(); });
}

} // namespace orvel
