// The points notice, the fee state and the scene title's end.
#include "features/events/Events_Recv.h"

#include <string>

#include "features/events/Gormi_MixItem.h"
#include "features/events/SceneTitle.h"
#include "features/events/Wenki_ActivityForm.h"
#include "features/events/Wenki_ForumForm.h"
#include "features/events/Wenki_MissionReviewForm.h"
#include "features/events/Wenki_StrategyForm.h"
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
	// The event calendar: the activities, their states and its notices. 88/20, the server
	// naming the activity to walk to, is left unregistered while its route is unsettled.
	registry.Register(88, 18, [](net::BodyReader &body) {
		if (Wenki_ActivityForm != nullptr) Wenki_ActivityForm->ReceiveList(body);
	});
	registry.Register(88, 19, [](net::BodyReader &body) {
		if (Wenki_ActivityForm != nullptr) Wenki_ActivityForm->ReceiveStates(body);
	});
	registry.Register(88, 26, [](net::BodyReader &body) {
		const std::uint8_t reason = body.U8(2);
		if (Wenki_ActivityForm != nullptr) Wenki_ActivityForm->ReceiveNotice(reason);
	});
	registry.Register(88, 31, [](net::BodyReader &body) {
		if (Wenki_StrategyForm != nullptr) Wenki_StrategyForm->OpenFromServer(body);
	});
	// The news flag and the experience notice act whether the news window is shown or not.
	registry.Register(88, 25, [](net::BodyReader &body) {
		if (Wenki_ForumForm != nullptr) Wenki_ForumForm->ReceiveNewsFlag(body);
	});
	registry.Register(88, 28, [](net::BodyReader &body) {
		if (Wenki_ForumForm != nullptr) Wenki_ForumForm->ReceiveExpGained(body);
	});
	registry.Register(86, 19, [](net::BodyReader &body) {
		if (Wenki_MissionReviewForm != nullptr) Wenki_MissionReviewForm->HandleReviewReply(body);
	});
	// Kind 101 ends a scene title still playing (its hold stays with the shell's hook).
	registry.AddHook(101, net::HookStage::After, [](net::BodyReader &) { HideLightPic(); });
}

} // namespace orvel
