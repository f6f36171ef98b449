// The player's city's host in the running client (composition root): the local player,
// the notice windows, the chat box, the send queue and the tables; the city manager's
// factory and the stand-in city grid it works on.
#include "wiring/features/village/VillageWiring.h"

#include <memory>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "data/TFNpc.h"
#include "features/village/CityHost.h"
#include "features/village/Yorva_Village.h"
#include "gfx/Kilpa_Chinese.h"
#include "hud/HudShell.h"
#include "hud/HudWindows.h"
#include "hud/Zello_MainBtnForm.h"
#include "items/windows/Jarvo_EquipForm2.h"
#include "net/BodyReader.h"
#include "net/Kestu_Connect.h"
#include "platform/Clock.h"
#include "rules/PlayerSmallHandlers.h"
#include "shell/Managers.h"
#include "shell/WorldScene.h"
#include "sound/Pulvi_sound.h"
#include "ui/Jarvo_UI_Notice.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "wiring/features/village/StandInCityGrid.h"
#include "world/FrameClock.h"
#include "world/Kestu_Map.h"

namespace orvel {

namespace {

TStructManage *gCity = nullptr;

class WiredCityHost final : public CityHost {
public:
	std::int32_t PlayerId() const override { return Player != nullptr ? static_cast<std::int32_t>(Player->Id) : 0; }
	std::uint16_t PlayerMap() const override { return Player != nullptr ? Player->MapNo : 0; }
	std::int32_t PlayerX() const override { return Player != nullptr ? Player->MapX : 0; }
	std::int32_t PlayerY() const override { return Player != nullptr ? Player->MapY : 0; }
	void PutPlayer(std::int32_t X, std::int32_t Y) override
	{
		if (Player == nullptr) return;
		Player->StopWalking(0);
		if (TMap *map = SceneMap()) map->CenterView(X, Y);
		Player->PlaceWithPartners(X, Y);
	}
	bool FireBrigadeOut() const override { return fireBrigade_; } // awaits: TRoadManage
	void SetFireBrigadeOut(bool Out) override { fireBrigade_ = Out; }
	bool CityLoading() const override { return false; } // awaits: TWorldVillageManage
	void SetProtection(bool Active, bool Second) override
	{
		protection_ = Active;
		protectionSecond_ = Second;
	}
	void SetProtectionSecond(bool Second) override { protectionSecond_ = Second; }
	std::uint8_t PlayerMode() const override { return 0; }
	std::int32_t GrownGuardLevel(std::uint16_t, std::int32_t Level) override { return Level; }
	std::uint8_t CityStage() const override { return stage_; } // awaits: TEventManage
	void SetCityStage(std::uint8_t Stage) override { stage_ = Stage; } // awaits: TEventManage
	void LoadGround(std::string_view) override { } // awaits: TJarvo_MapFrame
	std::int32_t ActiveArmyUnits(int) const override { return 0; } // awaits: TVillageStrategicMap
	bool VillageFlagged(std::int32_t) const override { return false; } // awaits: TWorldVillageManage
	std::string OwnerName(std::int32_t) const override { return {}; } // awaits: TWorldVillageManage
	void Notice(std::string_view Text, std::int32_t DurationMs) override { ShowNoticeText(Text, DurationMs); }
	void Notice2(std::string_view Text, std::int32_t DurationMs) override
	{
		if (TJarvo_TalkMsgFormPlus *box = TalkBoxes().MidNotice) box->ShowText(Text, DurationMs, false, false);
	}
	void ChatLine(std::string_view Text) override { HudAddSystemLine(Text, 0); }
	void TownLog(std::string_view, double) override { } // awaits: TTownRecordForm
	void AddTownTax(std::int32_t) override { } // awaits: TTownRecordForm
	void AddTownPopulation(std::int32_t) override { } // awaits: TTownRecordForm
	void PlaySound(std::string_view File) override { PlaySoundEffect(File); }
	void Send(std::uint8_t Kind, std::uint8_t Sub) override
	{
		if (net::FConnect != nullptr) net::FConnect->SendMessage(Kind, Sub, 0);
	}
	void Event(CityEvent E, std::int32_t) override
	{
		switch (E) {
		case CityEvent::ArrangeWithCity:
		case CityEvent::ArrangeWithoutCity:
			if (TZello_MainBtnForm *bar = HudWindows().MainBtnForm) bar->ArrangeButtons(E == CityEvent::ArrangeWithCity ? 1 : 0);
			break;
		case CityEvent::HideEquipWindow:
			if (Jarvo_EquipForm2 != nullptr) Jarvo_EquipForm2->Hide();
			break;
		default:
			// The road, farmer, student and air managers, the strategic map, the town log
			// and the building windows are not built yet.
			break; // awaits: TRoadManage
		}
	}
	void Forward(CityRoute Route, net::BodyReader &Body) override
	{
		if (Route == CityRoute::CityAttack) PlayerSmall().RevCityAttack(Body);
		// The road and card managers and the shop, sale and selected-building windows.
	} // awaits: TRoadManage
	bool ActionWindowShown() const override { return false; } // awaits: TStructChgForm
	void DrawTextBox(std::int32_t X, std::int32_t Y, std::int32_t Width, std::uint32_t Colour, std::string_view Text) override
	{
		TKilpa_Chinese::DrawTextBox(X, Y, 0, Colour, 0, Width, 12, Text);
	}
	std::int32_t ViewLeft() const override { return SceneMap() != nullptr ? SceneMap()->ViewLeft : 0; }
	std::int32_t ViewTop() const override { return SceneMap() != nullptr ? SceneMap()->ViewTop : 0; }
	std::int32_t TaskWindowSlot() const override { return 0; } // awaits: TStructChgInfo
	std::string ItemName(std::uint16_t Id) const override { return FItem != nullptr ? FItem->GetItemName(Id) : std::string(); }
	std::string NpcName(std::uint16_t Id) const override { return FNpc != nullptr ? FNpc->GetNpcName(Id) : std::string(); }
	std::uint16_t CityCardItem(std::uint16_t) const override { return 0; } // awaits: TDrobi_VillageCardManage
	std::string ResourceText(std::int32_t Id) const override
	{
		if (Id == 65171) return "\xBC\x57\xA5\x5B";
		if (Id == 65172) return "\xB4\xEE\xA4\xD6";
		return {};
	}
	double Now() const override { return platform::Now(); }
	std::uint32_t FrameTick() const override { return FrameClock; }

private:
	bool fireBrigade_ = false;
	bool protection_ = false, protectionSecond_ = false;
	std::uint8_t stage_ = 1;
};

WiredCityHost gCityHost;
StandInCityGrid gCityGrid;

class CityManagerObject final : public ManagerObject {
public:
	CityManagerObject()
	{
		city.SetHost(&gCityHost);
		city.SetGrid(&gCityGrid);
		gCity = &city;
	}
	~CityManagerObject() override
	{
		if (gCity == &city) gCity = nullptr;
	}
	TStructManage city;
};

} // namespace

TStructManage *WiredCity()
{
	if (gCity != nullptr) {
		gCity->SetTables(FBuilding, FNpc);
		gCity->SetMutableBuildings(FBuilding);
		gCity->SetElements(SceneElements());
	}
	return gCity;
}

std::string CityRequestBody() { return gCity != nullptr ? gCity->RequestBody : std::string(); }

void ResetCityForEntry()
{
	if (TStructManage *city = WiredCity()) {
		city->ResetCity();
		gCityGrid.Clear();
	}
}

void InstallCityManagerFactory()
{
	SetManagerFactory("TStructManage", [] { return std::make_unique<CityManagerObject>(); });
}

} // namespace orvel
