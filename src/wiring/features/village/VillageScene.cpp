// The city scene's view of the player's city (composition root): the buildings' parts in
// the depth list, their drawing with guard bars and fires, their labels, the task bars and
// the typhoon over them, the roads with their townspeople, the farmers, flyers and students,
// the public building, and the city's frame pass.
#include <vector>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/SceneHost.h"
#include "actors/SceneRules.h"
#include "features/village/CityGrid.h"
#include "features/village/Yorva_CityWindows.h"
#include "features/village/Yorva_Inhabitants.h"
#include "features/village/Yorva_Road.h"
#include "features/village/Yorva_Village.h"
#include "world/Hobra_Door.h"
#include "world/Hobra_SetSceElement.h"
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

// The building's screen point: its picture centred on its cell, standing on the cell's foot.
ScreenPoint DrawPoint(const TStructManage &city, const TGdStruct &s)
{
	const CityHost *h = city.Host();
	const std::int32_t vx = h != nullptr ? h->ViewLeft() : 0, vy = h != nullptr ? h->ViewTop() : 0;
	return { s.CellPixelX - vx - s.Width / 2 + 50, s.CellPixelY - vy - s.Height + 50 };
}

int GuideStepOf(const TStructManage &city)
{
	const TRoadManage *roads = WiredRoads();
	return city.GuideStep(StructProduceForm != nullptr && StructProduceForm->Visible, roads != nullptr ? roads->Count() : 0);
}

// A building's parts are its look's columns with a depth offset; a look without any is one
// part standing on its cell's foot. Roads and farm fields (122, 140) lie flat under all.
std::vector<CityPart> PartsOf(const TGdStruct &s)
{
	const std::int32_t base = s.CellPixelY - (s.BuildingId == 122 || s.BuildingId == 140 ? 99999 : 0);
	std::vector<CityPart> parts;
	for (std::uint8_t k = 1; k <= s.Element.ColumnCount && k < s.Element.ColumnDepths.size(); ++k)
		if (s.Element.ColumnDepths[k] != 0) parts.push_back({ k, base + s.Element.ColumnDepths[k] });
	if (parts.empty()) parts.push_back({ 0, base + 50 });
	return parts;
}

// PartsOf(s).front().Part without making the list: each entry of the depth list asks it.
std::uint8_t FirstPartOf(const TGdStruct &s)
{
	for (std::uint8_t k = 1; k <= s.Element.ColumnCount && k < s.Element.ColumnDepths.size(); ++k)
		if (s.Element.ColumnDepths[k] != 0) return k;
	return 0;
}

class VillageSceneCity final : public SceneCity {
public:
	std::vector<CityPart> BuildingParts(std::int32_t position) const override
	{
		const TStructManage *city = WiredCityBuildings();
		const TGdStruct *s = city != nullptr ? city->StructOfPos(position) : nullptr;
		return s != nullptr ? PartsOf(*s) : std::vector<CityPart> {};
	}
	std::uint8_t StateByte() const override
	{
		TStructManage *city = WiredCity();
		return city != nullptr ? city->PlaceMode : 0;
	}
	// The building being placed or moved stands at the cell under the pointer.
	std::vector<CityPart> PlacingParts() const override
	{
		TStructManage *city = WiredCity();
		if (city == nullptr || city->Grid() == nullptr || city->LookElement(city->PreviewLook) == nullptr) return {};
		const TPoint p = PointerPos();
		const GridCell cell = city->CellUnderPointer(p.X, p.Y);
		return { { 0, city->Grid()->CellPixel(cell.X, cell.Y).Y + 50 } };
	}
	void StepAirUnits() override
	{
		if (TAirManage *air = WiredAirUnits()) air->UpdateAll();
	}
	std::int32_t AirUnitCount() const override
	{
		const TAirManage *air = WiredAirUnits();
		return air != nullptr ? air->ActiveCount() : 0;
	}
	std::int32_t AirUnitKey(std::int32_t n) const override
	{
		const TAirManage *air = WiredAirUnits();
		return air != nullptr ? air->DepthKey(n) : 0;
	}
	// The inhabitants of the depth list are the townspeople on the roads.
	void StepInhabitants() override { StepRoads(); }
	std::int32_t InhabitantCount() const override
	{
		const TRoadManage *roads = WiredRoads();
		return roads != nullptr && roads->WalkersShown ? roads->WalkerCount() : 0;
	}
	std::uint32_t InhabitantId(std::int32_t n) const override
	{
		const TRoadManage *roads = WiredRoads();
		return roads != nullptr && roads->WalkersShown && roads->WalkerShown(n) ? roads->Walker(n).Npc : 0;
	}
	std::int32_t InhabitantMapY(std::int32_t n) const override
	{
		const TRoadManage *roads = WiredRoads();
		return roads != nullptr ? static_cast<std::int32_t>(roads->Walker(n).Y) : 0;
	}
	void StepFarmers() override
	{
		if (TFarmerManage *farmers = WiredFarmers()) farmers->UpdateAll();
	}
	bool FarmerActive(std::int32_t n) const override
	{
		const TFarmerManage *farmers = WiredFarmers();
		return farmers != nullptr && farmers->Farmer(n).FarmSlot != 0;
	}
	std::int32_t FarmerMapY(std::int32_t n) const override
	{
		const TFarmerManage *farmers = WiredFarmers();
		return farmers != nullptr ? static_cast<std::int32_t>(farmers->Farmer(n).Y) : 0;
	}
	std::vector<CityPart> PublicParts() const override { return PublicBuildingParts(); }
	// Before the depth list: the building under the pointer, the ruins, and the buildings
	// made see-through in front of the placing spot and of the player.
	void DrawGroundLayers() override
	{
		TStructManage *city = WiredCity();
		if (city == nullptr) return;
		// The road pieces lie flat on the ground under everything of the depth list.
		if (const CityHost *h = city->Host()) DrawRoads(h->ViewLeft(), h->ViewTop());
		const TPoint p = PointerPos();
		city->UpdateHover(p.X, p.Y);
		PaintPublicBuilding(p.X, p.Y);
		city->DrawMarks();
		city->ClearSeeThrough();
		city->UpdateSeeThrough(p.X, p.Y);
		if (Player != nullptr && city->Grid() != nullptr) city->MarkSeeThrough(city->Grid()->CellAt(Player->MapX, Player->MapY), 10);
	}
	// A building is drawn whole at its first part, with its guard bar and fires.
	void DrawThing(std::uint8_t kind, std::int32_t index, std::uint8_t part) override
	{
		TStructManage *city = WiredCity();
		if (kind == KindCityPlacing) {
			if (city != nullptr) DrawPreview(*city);
			return;
		}
		const CityHost *h = city != nullptr ? city->Host() : nullptr;
		const std::int32_t vx = h != nullptr ? h->ViewLeft() : 0, vy = h != nullptr ? h->ViewTop() : 0;
		if (kind == KindCityInhabitant) return DrawRoadWalker(index, vx, vy);
		if (kind == KindCityFarmer) return DrawFarmer(index, vx, vy);
		if (kind == KindCityAirUnit) return DrawAirUnit(index, vx, vy);
		if (kind == KindCityPublic) return DrawPublicBuilding(part);
		TGdStruct *s = city != nullptr && kind == KindCityBuilding ? city->StructOfPos(index) : nullptr;
		if (s == nullptr || FirstPartOf(*s) != part) return;
		const ScreenPoint at = DrawPoint(*city, *s);
		s->DrawBuilding(*city, at.X, at.Y);
		if (s->BuildingId == 124) DrawStudentsOf(index, vx, vy);
		// The bar stands over the building: at the top of its drawn picture (the bar
		// itself adds the look's height back), not under its foot.
		s->DrawGuardBar(*city, s->DrawX, s->DrawY);
		s->DrawFires();
	}
	// The player's cell is marked see-through with the ground layers above; no city Part gives
	// the per-entry report of the player or a partner another use: searched "reported",
	// "MarkSeeThrough", the city's drawing hooks.
	void ReportCell(const THuman &) override { }
	// After the list: the bar of each building task over its building, then the typhoon.
	void FinishScene() override
	{
		TStructManage *city = WiredCity();
		if (city == nullptr) return;
		for (int task = 1; task <= TStructManage::MaxTasks; ++task) {
			const rStructTaskRec &t = city->Tasks[static_cast<std::size_t>(task)];
			const TGdStruct *s = t.Id != 0 ? city->StructOfPos(t.Position) : nullptr;
			if (s != nullptr && s->BuildingId == t.Id) city->DrawTaskProgress(task, s->DrawX + s->Width / 2, s->DrawY);
		}
		const TPoint p = PointerPos();
		city->DrawTargetCell(p.X, p.Y);
		city->DrawGuideArrow(GuideStepOf(*city), city->CartScreenPos(), p.X, p.Y);
		city->DrawMarkLights();
		city->DrawTyphoon();
		DrawRoadModePrompt(city->PlaceMode);
	}
	bool PointerOn(std::uint8_t kind, std::int32_t index) const override
	{
		if (kind == KindCityPublic) return PointerOnPublicBuilding();
		TStructManage *city = WiredCity();
		const TGdStruct *s = city != nullptr && kind == KindCityBuilding ? city->StructOfPos(index) : nullptr;
		return s != nullptr && s->MouseIn != 0;
	}
	void DrawLabel(std::uint8_t kind, std::int32_t index) override
	{
		if (kind == KindCityPublic) return DrawPublicBuildingLabel();
		TStructManage *city = WiredCity();
		TGdStruct *s = city != nullptr && kind == KindCityBuilding ? city->StructOfPos(index) : nullptr;
		if (s != nullptr) s->DrawLevelText(*city, s->DrawX, s->DrawY - 16);
	}
	// Over the interface: the guide's text and the placing modes' hints at the pointer.
	void DrawOverlays() override
	{
		TStructManage *city = WiredCity();
		CityHost *h = city != nullptr ? city->Host() : nullptr;
		if (h == nullptr) return;
		const TPoint p = PointerPos();
		for (const auto &[text, at] : city->PlacementHints(p.X, p.Y, GuideStepOf(*city)))
			h->DrawHintLine(at.X, at.Y, text);
	}

private:
	// The preview is the look itself, half see-through, its picture standing on the cell.
	void DrawPreview(TStructManage &city)
	{
		const TSceElement *look = city.LookElement(city.PreviewLook);
		const CityHost *h = city.Host();
		if (look == nullptr || h == nullptr || city.Grid() == nullptr) return;
		if (previewLook_ != city.PreviewLook) {
			preview_.Assign(*look);
			previewLook_ = city.PreviewLook;
		}
		if (preview_.PicIndex == -1) preview_.ReloadPicture();
		const TPoint p = PointerPos();
		const GridCell cell = city.CellUnderPointer(p.X, p.Y);
		const TStructManage::PlacingPreview at = city.PreviewAt(cell, preview_.Width, preview_.Height);
		std::int32_t y = at.MapY - h->ViewTop();
		// Over a training ground the small door light is lit, and the preview bobs with its frames.
		if (at.OverTrainingGround) {
			if (doorLight_.PicIndex == -1) doorLight_.Setup("SmallDoorLight", 0, 0, 24, 300, 4);
			doorLight_.X = at.LightX;
			doorLight_.Y = at.LightY;
			doorLight_.Draw(h->ViewLeft(), h->ViewTop());
			y += doorLight_.Frame * 5;
		}
		preview_.DrawWholeAlpha(at.MapX - h->ViewLeft(), y, 160);
	}
	TSetSceElement preview_;
	std::uint16_t previewLook_ = 0;
	THobra_DoorLight doorLight_;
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
		city->FrameStep();
}

} // namespace orvel
