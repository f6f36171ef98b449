// The quest log's and the fee window's host in the running client: the mark requests
// queued on the main window, their mark number and value written first into the two boxes
// of the mark test window as that window sends them, and 34/2.
#include "wiring/features/events/QuestHost.h"

#include <string>

#include "features/events/QuestHost.h"
#include "features/trade/GoldMissionForms.h"
#include "net/Kestu_Connect.h"
#include "net/Kestu_Connect_Send_Talk.h"
#include "net/MessageKinds.h"
#include "shell/Kestu_Game.h"
#include "shell/WindowGroups.h"
#include "ui/Jarvo_UI_Edit.h"

namespace orvel::wiring::events {

namespace {

class WiredQuestHost final : public QuestHost {
public:
	void SendTask(std::uint8_t Sub, std::uint16_t Mark, std::uint8_t Value) override
	{
		if (MissionForm != nullptr) {
			if (MissionForm->TagEditor != nullptr) MissionForm->TagEditor->SetText(std::to_string(Mark));
			if (MissionForm->ValueEditor != nullptr) MissionForm->ValueEditor->SetText(std::to_string(Value));
		}
		if (Form1 == nullptr || net::MaySend == 0) return;
		Form1->Hobra_AddSedQueue(net::EncodeTask(static_cast<net::TaskSub>(Sub), Mark, Value));
	}
	void SendFeeMode() override
	{
		if (net::FConnect != nullptr) net::FConnect->SendMessage(34, 2, 0);
	}
	void HideTalkWindows() override
	{
		if (TAllFormManager *forms = AllFormManager()) forms->HideTalkWindows();
	}
	void RestoreQuestionBox() override
	{
		if (TAllFormManager *forms = AllFormManager()) forms->RestoreQuestionBox();
	}
};

WiredQuestHost gQuestHost;

} // namespace

void InstallQuestHost() { SetQuestHost(&gQuestHost); }
void UninstallQuestHost() { SetQuestHost(nullptr); }

} // namespace orvel::wiring::events
