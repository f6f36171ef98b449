// The developer test panels' host: the connection, the notice window, the local player and
// the long-lived city, village, guild, route and battle objects the panels act on.
#include "tools/TestPanelsHost.h"

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "battle/Drobi_FieldWeather.h"
#include "battle/TFightField.h"
#include "features/events/Wenki_MissionReviewForm.h"
#include "features/guild/OrgHireMercenaryForm.h"
#include "features/guild/SummonMercenaryForm.h"
#include "features/guild/TownRecordForm.h"
#include "features/travel/TRelateTblMng.h"
#include "features/village/Drobi_CastleEdit.h"
#include "features/village/Yorva_StrategicMap.h"
#include "features/village/Yorva_Village.h"
#include "features/village/Yorva_VillageInfo.h"
#include "features/village/Yorva_WorldVillage.h"
#include "hud/HudWindows.h"
#include "hud/Zello_MainBtnForm.h"
#include "items/windows/Niska_OrgStoreHouseForm.h"
#include "net/Kestu_Connect.h"
#include "platform/Clock.h"
#include "rules/RouteWalk.h"
#include "ui/Jarvo_UI_Notice.h"
#include "ui/UiServices.h"
#include "wiring/features/village/VillageWiring.h"
#include "wiring/tools/ToolsWiring.h"

namespace orvel {

namespace {

// Gives the test panels one place to reach the connection, the city, guild and village objects,
// the route tables and the battle weather. Calls look up their target afresh, and those whose
// target may be missing do nothing or return a neutral value such as 0, false or an empty
// optional. This helper applies the same rule to windows, whatever their class, as long as they
// have ToggleVisible.
template <class W> void TestPanelToggle(W *window)
{
	if (window != nullptr) window->ToggleVisible();
}

class ShellTestPanelsHost final : public TestPanelsHost {
public:
	void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t param) override
	{
		if (net::FConnect != nullptr) net::FConnect->SendMessage(kind, sub, param);
	}
	void Notice(std::string_view text, std::int32_t ms) override { ShowNoticeText(text, ms); }
	std::uint16_t PlayerMap() const override { return Player != nullptr ? Player->MapNo : 0; }
	bool PlayerInBattle() const override { return LocalFightState() != 0; }
	// The local player is added to the member count: a count of 3 gives 4, and a player without a
	// team, or no player yet, gives 1.
	int TeamSize() const override { return Player != nullptr ? Player->TeamMemberCount + 1 : 1; }
	void ResumeStoredRoute(std::uint16_t step) override
	{
		TPlayerRoute &r = PlayerRoute();
		// The step must be stored before the walk is started, because WalkStoredRoute is given no
		// step of its own.
		r.RouteStep = step;
		r.WalkStoredRoute();
	}

	void EnterCityNow() override
	{
		if (TStructManage *city = WiredCity()) city->AskEnterCity(false);
	}
	int QueuedCityTasks() const override
	{
		const TStructManage *city = WiredCity();
		if (city == nullptr) return 0;
		int n = 0;
		// Task slots count from 1 through MaxTasks, and an Id of 0 marks a free one. With Ids 7, 0
		// and 9 in the first three slots and the rest free, the result is 2.
		for (int slot = 1; slot <= TStructManage::MaxTasks; ++slot)
			if (city->Tasks[static_cast<std::size_t>(slot)].Id != 0) ++n;
		return n;
	}
	void EndCityPlacement(std::uint8_t pointerMode) override
	{
		TStructManage *city = WiredCity();
		if (city == nullptr) return;
		city->CancelPlacement();
		// Written after CancelPlacement, so the caller's mode is the one that remains whatever the
		// cancel does to it.
		city->PlaceMode = pointerMode;
	}
	bool FortAtLevel2() override
	{
		const TStructManage *city = WiredCity();
		return city != nullptr && city->CheckFortLevel2(true);
	}
	void ApplyGuildWar() override
	{
		if (VillageInfoForm != nullptr) VillageInfoForm->JoinGuildWar();
	}
	void SendCityTest() override
	{
		if (VillageInfoForm != nullptr) VillageInfoForm->SendCityTest();
	}
	bool FlipShowCharacters() override
	{
		if (HumManage == nullptr) return false;
		HumManage->ShowCharacters = HumManage->ShowCharacters != 0 ? 0 : 1;
		// Returns the new setting, not the old one. False can therefore mean that characters are
		// now hidden or that there is no manager.
		return HumManage->ShowCharacters != 0;
	}
	void FlipStrategicManagement() override
	{
		if (VillageStrategicMap != nullptr) VillageStrategicMap->ToggleManagement();
	}
	void AddTownMessage(std::string_view text) override
	{
		if (TownRecordForm != nullptr) TownRecordForm->AddTownMessage(text, platform::Now());
	}
	void StartCityTornado(std::int32_t fromX, std::int32_t fromY, std::int32_t toX, std::int32_t toY) override
	{
		if (TStructManage *city = WiredCity()) city->TyphoonLight.Start(fromX, fromY, toX, toY);
	}
	void PromptBuildCity(std::int32_t x, std::int32_t y) override
	{
		if (TWorldVillageManage *villages = WiredWorldVillages()) villages->AskBuildCity(x, y);
	}

	std::uint8_t MainButtonLayout() const override
	{
		const TZello_MainBtnForm *bar = HudWindows().MainBtnForm;
		return bar != nullptr ? bar->Mode : 0;
	}
	void ArrangeMainButtons(std::uint8_t mode) override
	{
		if (TZello_MainBtnForm *bar = HudWindows().MainBtnForm) bar->ArrangeButtons(mode);
	}

	void ShowWindow(TestPanelWindow window) override
	{
		// Showing is wired for the mission review window alone; other values are ignored here,
		// though ToggleWindow accepts them.
		if (window == TestPanelWindow::MissionReview && Wenki_MissionReviewForm != nullptr) Wenki_MissionReviewForm->Show();
	}
	void ToggleWindow(TestPanelWindow window) override
	{
		switch (window) {
		case TestPanelWindow::MissionReview: return TestPanelToggle(Wenki_MissionReviewForm);
		case TestPanelWindow::HireMercenary: return TestPanelToggle(OrgHireMercenaryForm);
		case TestPanelWindow::SummonMercenary: return TestPanelToggle(SummonMercenaryForm);
		case TestPanelWindow::MakeWeapon: return TestPanelToggle(OrgMakeWpnForm);
		case TestPanelWindow::GuildStorage: return TestPanelToggle(Niska_OrgStoreHouseForm);
		}
	}

	// An empty optional means that the tables' manager is missing or no route was found, so
	// callers should test it before reading steps.
	std::optional<std::vector<TestRouteStep>> FindSceneRoute(std::uint16_t from, std::uint16_t to) override
	{
		if (RelateTblMng == nullptr) return std::nullopt;
		// The tables are loaded before the search, since the panel may ask before anything else
		// has needed them.
		RelateTblMng->LoadTables();
		if (!RelateTblMng->FindSceneRoute(from, to)) return std::nullopt;
		std::vector<TestRouteStep> steps;
		// Route entries count from 1, so a RouteLen of 3 copies entries 1, 2 and 3 in walking
		// order. The MaxRoute limit keeps the index inside the route array if the length is
		// larger.
		for (int k = 1; k <= RelateTblMng->RouteLen && k <= TRelateTblMng::MaxRoute; ++k) {
			const TSceneLink &link = RelateTblMng->Route[static_cast<std::size_t>(k)];
			steps.push_back({ link.FromScene, link.DoorX, link.DoorY });
		}
		return steps;
	}

	void CastleWatchMode() override
	{
		// The call goes through the castle editor's own request method, and without an editor
		// nothing is asked.
		if (TCastleEdit *editor = WiredCastleEdit()) editor->AskBuildFort(1, false);
	}

	std::optional<TunedWeather> BattleWeather() override
	{
		if (FightField == nullptr || FightField->Weather == nullptr) return std::nullopt;
		TDrobi_FieldWeather &w = *FightField->Weather;
		// OverlayLight is handed out by address, so a panel can change the running weather through
		// it. That pointer is good only while this Weather object lives; ask again after a battle
		// ends instead of keeping the result.
		return TunedWeather { w.WaveHalfPeriod, w.WaveAmplitude, w.OverlayX, w.OverlayY, w.OverlayLevel, w.WaveStep,
			w.WaveStrength, w.TintAlpha, &w.OverlayLight };
	}
	std::int32_t PicIndex(std::string_view name) override { return UiPicIndex(name); }
};

ShellTestPanelsHost gShellTestPanelsHost;

} // namespace

TestPanelsHost &ShellTestPanelsHostInstance() { return gShellTestPanelsHost; }

} // namespace orvel
