// The city scene's view of the player's city (composition root): the buildings' parts in
// the depth list, their drawing with guard bars and fires, their labels, and the city's
// share of the manager passes. The inhabitants, farmers, air units, the public building and
// the placement preview belong to managers not built yet and add nothing.
#include <vector>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/SceneHost.h"
#include "actors/SceneRules.h"
#include "features/village/Yorva_Village.h"
#include "rules/MapNumberRules.h"
#include "shell/WindowDirectory.h"
#include "ui/Jarvo_UI_Handler.h"
#include "ui/Jarvo_UI_Input.h"
#include "wiring/features/village/VillageWiring.h"

namespace orvel {

namespace {

TPoint PointerPos()
{
	TJarvo_UIHandler *ui = MainUIHandler();
	return ui != nullptr && ui->InputDevice != nullptr ? ui->InputDevice->GetMousePos() : TPoint {};
}

class VillageSceneCity final : public SceneCity {
public:
	// The building's screen point: its picture centred on its cell, standing on the cell's foot.
	static ScreenPoint DrawPoint(const TStructManage &city, const TGdStruct &s)
	{
		const CityHost *h = city.Host();
		const std::int32_t vx = h != nullptr ? h->ViewLeft() : 0, vy = h != nullptr ? h->ViewTop() : 0;
		return { s.CellPixelX - vx - s.Width / 2 + 50, s.CellPixelY - vy - s.Height + 50 };
	}

	std::vector<CityPart> BuildingParts(std::int32_t slot) const override
	{
		TStructManage *city = WiredCity();
		const TGdStruct *s = city != nullptr ? city->StructAt(slot) : nullptr;
		if (s == nullptr || s->BuildingId == 0) return {};
		return { CityPart { 0, s->CellPixelY + 50 } };
	}
	std::uint8_t StateByte() const override
	{
		TStructManage *city = WiredCity();
		return city != nullptr ? city->PlaceMode : 0;
	}
	std::vector<CityPart> PlacingParts() const override { return {}; } // awaits: TArchitectureMng
	void StepAirUnits() override { } // awaits: TAirManage
	std::int32_t AirUnitCount() const override { return 0; }
	std::int32_t AirUnitKey(std::int32_t) const override { return 0; }
	void StepInhabitants() override { } // awaits: TTownPeopleManage
	std::int32_t InhabitantCount() const override { return 0; }
	std::uint32_t InhabitantId(std::int32_t) const override { return 0; }
	std::int32_t InhabitantMapY(std::int32_t) const override { return 0; }
	void StepFarmers() override { } // awaits: TFarmerManage
	bool FarmerActive(std::int32_t) const override { return false; }
	std::int32_t FarmerMapY(std::int32_t) const override { return 0; }
	std::vector<CityPart> PublicParts() const override { return {}; } // awaits: TPubStruct
	// Before the depth list: each building's hit test against the pointer.
	void DrawGroundLayers() override
	{
		TStructManage *city = WiredCity();
		if (city == nullptr) return;
		const TPoint p = PointerPos();
		city->HoverSlot = 0;
		for (int slot = 1; slot <= 100; ++slot) {
			TGdStruct *s = city->StructAt(slot);
			if (s == nullptr || s->BuildingId == 0) continue;
			s->Paint(*city, p.X, p.Y);
			if (s->MouseIn != 0) city->HoverSlot = slot;
		}
	}
	void DrawThing(std::uint8_t kind, std::int32_t index, std::uint8_t) override
	{
		TStructManage *city = WiredCity();
		TGdStruct *s = city != nullptr && kind == KindCityBuilding ? city->StructAt(index) : nullptr;
		if (s == nullptr || s->BuildingId == 0) return;
		const ScreenPoint at = DrawPoint(*city, *s);
		s->DrawBuilding(*city, at.X, at.Y);
		s->DrawGuardBar(*city, s->DrawX, s->DrawY + s->Height);
		s->DrawFires();
		if (const int task = city->FindTask(static_cast<std::uint16_t>(s->BuildingId), s->Position))
			city->DrawTaskProgress(task, s->DrawX + s->Width / 2, s->DrawY);
	}
	void ReportCell(const THuman &) override { } // awaits: TArchitectureMng
	void FinishScene() override { } // awaits: TArchitectureMng
	bool PointerOn(std::uint8_t kind, std::int32_t index) const override
	{
		TStructManage *city = WiredCity();
		const TGdStruct *s = city != nullptr && kind == KindCityBuilding ? city->StructAt(index) : nullptr;
		return s != nullptr && s->BuildingId != 0 && s->MouseIn != 0;
	}
	void DrawLabel(std::uint8_t kind, std::int32_t index) override
	{
		TStructManage *city = WiredCity();
		TGdStruct *s = city != nullptr && kind == KindCityBuilding ? city->StructAt(index) : nullptr;
		if (s != nullptr) s->DrawLevelText(*city, s->DrawX, s->DrawY - 16);
	}
	void DrawOverlays() override { } // awaits: TArchitectureMng
};

VillageSceneCity gSceneCity;

} // namespace

SceneCity *WiredSceneCity()
{
	if (WiredCity() == nullptr || Player == nullptr || !IsCityMap(Player->MapNo)) return nullptr;
	return &gSceneCity;
}

void CityManagerPasses()
{
	if (TStructManage *city = WiredCity(); city != nullptr && Player != nullptr && IsCityMap(Player->MapNo))
		city->StepScene();
}

} // namespace orvel
