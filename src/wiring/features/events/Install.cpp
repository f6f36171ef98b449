// Installs the glue of events, quests and story scenes at the main window's start-up steps.
#include "wiring/features/events/Install.h"

#include <string>
#include <string_view>
#include <vector>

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

namespace {

// One failed read gives several messages in a row (the section's fault, the step, the
// closing text, the caller's own); shown one over the other only the last would stay, so
// while the box still shows the earlier ones a message joins them on a line of its own.
void ShowReaderFailure(std::string_view text)
{
	static std::string joined;
	static std::vector<std::string> shownLines;
	TJarvo_TalkMsgFormPlus *box = TalkBoxes().MainDialogue;
	if (box == nullptr) return;
	const bool stillShown = box->Visible && !joined.empty() && box->Lines == shownLines;
	joined = stillShown ? joined + "\r" + std::string(text) : std::string(text);
	box->ShowMessage(joined, false, {}, {});
	shownLines = box->Lines;
}

} // namespace

void Install(StartupWiring &wiring)
{
	wiring.attach.push_back([](TForm1 &, ManagerSet &) {
		InstallAvgManage();
		InstallQuestHost();
		InstallQuestWindowHost();
		SetEventPictureSource(EventPicture);
		// The readers' failures show in the main dialogue box, so the frame goes on.
		SetReaderMessageBox(ShowReaderFailure);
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
