// The event calendar's and the quest windows' host in the running client: the notice and
// dialogue boxes, the connection, the login's restore flag, the travel rules, the guild,
// the lucky-star window, the minimap frame and the scene's NPCs.
#include "wiring/features/events/QuestWindowHost.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "base/Log.h"
#include "data/DataTables.h"
#include "features/events/QuestWindowHost.h"
#include "features/sceneevents/Doska_EventManage.h"
#include "features/social/Jarvo_EmotiomForm.h"
#include "features/travel/Jarvo_MapFrame.h"
#include "features/travel/Wenki_LookForGroupForm.h"
#include "login/LoginRoad.h"
#include "net/Kestu_Connect.h"
#include "rules/EquipChecks.h"
#include "rules/MapNumberRules.h"
#include "platform/System.h"
#include "rules/RouteWalk.h"
#include "shell/GetUrl_1.h"
#include "shell/Kestu_Game.h"
#include "shell/WindowDirectory.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Notice.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "wiring/features/events/AvgHost.h"

namespace orvel::wiring::events {

namespace {

// Passes what the event calendar and the quest windows ask for to the notice and dialogue boxes,
// the connection, the player's route, the map frame and the window directory. It keeps no state of
// its own: answers are read from the client's globals at each call, and most of these are tested
// for null first. Work that finishes later, such as a confirmed question or a fetched feed, comes
// back through the callback the window hands in. One static instance serves the windows between
// install and uninstall.
class WiredQuestWindowHost final : public QuestWindowHost {
public:
	void Notice(std::string_view text, std::int32_t ms) override { ShowNoticeText(text, ms); }
	void Ask(std::string_view text, std::function<void()> ok) override
	{
		// The second callback is empty, so declining does nothing. Without a main dialogue box the
		// question is dropped and ok never runs, so a caller must not count on an answer.
		if (TJarvo_TalkMsgFormPlus *box = TalkBoxes().MainDialogue) box->ShowMessage(text, false, std::move(ok), [] { });
	}
	void AskInSecondBox(std::string_view text, std::function<void()> ok) override
	{
		// The cast gives null both when the directory finds no such window and when it finds one
		// of another type. Either case throws here, unlike Ask, which drops the question quietly.
		auto *box = dynamic_cast<TJarvo_TalkMsgFormPlus *>(Windows().Find("Jarvo_TalkMsgFormPlus18"));
		if (box == nullptr) throw std::logic_error("the dialogue box Jarvo_TalkMsgFormPlus18 was never made");
		box->ShowMessage(text, false, std::move(ok), [] { });
	}
	void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t param) override
	{
		if (net::FConnect != nullptr) net::FConnect->SendMessage(kind, sub, param);
	}
	// The automatic login restores the game state after a reconnection.
	bool Restoring() const override { return login::AutoLoginFlag(); }
	// The orvel:: prefix picks the free function; the bare name would call this method again
	// without end.
	bool IsTeleportBlocked() override { return orvel::IsTeleportBlocked(); }
	bool IsCityOrCastleEditMap(std::uint16_t map) const override { return IsCityMap(map) || IsCastleEditMap(map); }
	void StopWalking() override { PlayerRoute().StopWalking(); }
	bool InGuild() const override { return Player != nullptr && Player->GuildId != 0; }
	void GuildBaseTrip() override
	{
		if (Jarvo_EmotiomForm != nullptr) Jarvo_EmotiomForm->GoToStronghold();
	}
	void ShowLuckyStar() override { Windows().Show("OrvelLuckyStarInfo"); }
	bool ActivityButtonBlinking() const override
	{
		return MainMapFrame != nullptr && MainMapFrame->ActivityButton != nullptr && MainMapFrame->ActivityButton->Blinking;
	}
	void BlinkActivityButton() override
	{
		if (MainMapFrame != nullptr) MainMapFrame->StartButtonBlink(MainMapFrame->ActivityButton);
	}
	std::string SceneName(std::uint16_t map) const override
	{
		return FSceneData != nullptr ? FSceneData->GetSceneRecord(map).Name : std::string {};
	}
	bool SceneReady() const override { return HumManage != nullptr && HumManage->SceneReady != 0; }
	bool TalkToSceneNpc(std::uint16_t slot) override
	{
		// The upper bound is the scene's own NPC count, which can be smaller than the range
		// InteractWithMapNpc accepts. Slot 0 passes this test but is turned down there, so it also
		// gives false.
		if (EventManage == nullptr || slot > EventManage->Scene.NpcCount) return false;
		return InteractWithMapNpc(slot);
	}
	std::uint16_t RouteSlot(std::uint16_t routeId) const override { return PlayerRoute().PositionOfStep(routeId); }
	std::uint16_t RouteDestination(std::uint16_t slot) const override { return PlayerRoute().DestinationMapOf(slot); }
	void OpenRecruitPosting(std::uint16_t questNumber) override
	{
		if (Wenki_LFGMsgForm == nullptr) return;
		Wenki_LFGMsgForm->Show();
		// The number is written after Show, so it is the value that stands whatever Show does to
		// the window's fields.
		Wenki_LFGMsgForm->QuestNumber = questNumber;
	}
	void FetchForumFeed(std::function<void(std::string)> done) override
	{
		// Without the main window nothing is fetched and done is not called.
		if (Form1 != nullptr) Form1->ForumClient().GetForumUrl(std::move(done));
	}
	void OpenWebPage(std::string_view address) override
	{
		if (!platform::OpenUrl(address)) base::LogWarn("web address refused: " + std::string(address));
	}
	std::string ForumBoardAddress(int board) const override
	{
		// Board 1 reads the first variable and any other number the second. An unset variable
		// gives a null pointer, from which a std::string must not be built, so it becomes empty
		// text.
		const char *value = std::getenv(board == 1 ? "ORVEL_FORUM_BOARD_1" : "ORVEL_FORUM_BOARD_2");
		return value != nullptr ? value : "";
	}
	void BlinkForumButton() override
	{
		if (MainMapFrame != nullptr) MainMapFrame->StartButtonBlink(MainMapFrame->ForumButton);
	}
	void ShowWindow(std::string_view name) override { Windows().Show(name); }
	void HideWindow(std::string_view name) override { Windows().Hide(name); }
};

// The instance has static lifetime, so the pointer given to SetQuestWindowHost stays valid until
// it is uninstalled.
WiredQuestWindowHost gQuestWindowHost;

} // namespace

void InstallQuestWindowHost() { SetQuestWindowHost(&gQuestWindowHost); }
void UninstallQuestWindowHost() { SetQuestWindowHost(nullptr); }

} // namespace orvel::wiring::events
