// Installs the glue of events, quests and story scenes at the main window's start-up steps.
#include "wiring/features/events/Install.h"

#include "features/events/Events_Recv.h"
#include "features/events/Gormi_MixItem.h"
#include "features/events/Gormi_TaskView.h"
#include "features/events/SceneTitle.h"
#include "features/events/TLeaveCGForm.h"
#include "features/events/Wenki_ActivityForm.h"
#include "features/events/Wenki_ForumForm.h"
#include "features/events/Wenki_MissionList.h"
#include "features/events/Wenki_MissionReviewForm.h"
#include "features/events/Wenki_StrategyForm.h"
#include "features/events/Zello_EveStruct.h"
#include "net/Kestu_Connect_Recv.h"
#include "shell/Managers.h"
#include "shell/StartupWiring.h"
#include "shell/WorldScene.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "ui/WindowRegistry.h"
#include "wiring/features/events/AvgHost.h"
#include "wiring/features/events/QuestHost.h"
#include "wiring/features/events/QuestWindowHost.h"

namespace orvel::wiring::events {

void Install(StartupWiring &wiring)
{
	wiring.attach.push_back([](TForm1 &, ManagerSet &) {
		InstallAvgManage();
		InstallQuestHost();
		InstallQuestWindowHost();
		SetEventPictureSource(EventPicture);
		// The readers' failures show in the main dialogue box, so the frame goes on.
		SetReaderMessageBox([](std::string_view text) {
			if (TJarvo_TalkMsgFormPlus *box = TalkBoxes().MainDialogue) box->ShowMessage(text, false, {}, {});
		});
	});
	wiring.detach.push_back([](TForm1 &) {
		UninstallQuestHost();
		UninstallQuestWindowHost();
		SetEventPictureSource({});
		SetReaderMessageBox({});
		FreeSceneTitle();
	});
	wiring.routes.push_back([](net::ReceiveDispatcher &receiver) { RegisterEventsRoutes(receiver.Registry()); });
	wiring.windowClasses.push_back([] {
		RegisterWindowClassFor("TLeaveCGForm", LeaveCGForm);
		RegisterWindowClassFor("TGormi_TaskView", Gormi_TaskView);
		RegisterWindowClassFor("TGormi_GetTask", Gormi_GetTask);
		RegisterWindowClassFor("TGormi_MixItem", Gormi_MixItem);
		RegisterWindowClassFor("TGormi_OnLineTip", Gormi_OnLineTip);
		RegisterWindowClassFor("TGormi_Charge", Gormi_Charge);
		RegisterWindowClassFor("TWenki_ActivityForm", Wenki_ActivityForm);
		RegisterWindowClassFor("TWenki_ActivitySubInfo", Wenki_ActivitySubInfo);
		RegisterWindowClassFor("TWenki_StrategyForm", Wenki_StrategyForm);
		RegisterWindowClassFor("TWenki_MissionList", Wenki_MissionList);
		RegisterWindowClassFor("TWenki_MissonSubInfo", Wenki_MissonSubInfo);
		RegisterWindowClassFor("TWenki_MissionReviewForm", Wenki_MissionReviewForm);
		RegisterWindowClassFor("TWenki_ForumForm", Wenki_ForumForm);
		RegisterWindowClassFor("TTuskel_ForumForm", Tuskel_ForumForm);
	});
}

} // namespace orvel::wiring::events
