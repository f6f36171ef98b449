// The housing windows' entry steps and frame work.
#include "features/housing/HousingFrame.h"

#include <array>
#include <memory>
#include <string>

#include "base/ByteReader.h"
#include "features/housing/HousingHost.h"
#include "features/housing/Cirva_ComputerForm.h"
#include "features/housing/Morla_StallCaseForm.h"
#include "features/housing/TParkForm.h"
#include "features/housing/TTransmitFurForm.h"
#include "features/housing/Zello_DrawFurniture.h"
#include "features/housing/Zello_Furniture.h"
#include "items/Kestu_UtensilManage.h"
#include "rules/MapNumberRules.h"
#include "ui/UiServices.h"

namespace orvel {

namespace {

// The longest path in cells; the array in HousePath has one place more because entry 0 is unused.
constexpr int kPathMost = 70;

// Owns the overlay for the rest of the run, while the global Zello_DrawFurniture is a plain
// pointer to the same object.
std::unique_ptr<TZello_DrawFurniture> &OverlayHeld()
{
	static std::unique_ptr<TZello_DrawFurniture> overlay;
	return overlay;
}

} // namespace

// The manager is made first, since the pillar manager, the item table and the furniture pointer
// are read from Utensils afterwards. An overlay made earlier holds its own manager pointer, so it
// is set again here.
void BuildFurnitureManager()
{
	HousingContext &c = HousingWindows();
	if (c.Utensils == nullptr) return;
	c.Utensils->NewFurnitureManager();
	// The pillar manager and the item table are bound after start-up.
	c.Pillars = c.Utensils->Pillars();
	// Without a table in Utensils the context keeps the one it already has.
	if (c.Utensils->ItemTable() != nullptr) c.Items = c.Utensils->ItemTable();
	if (Zello_DrawFurniture != nullptr) Zello_DrawFurniture->Manager = &c.Utensils->Furniture();
}

void BuildFurnitureDrawer()
{
	HousingContext &c = HousingWindows();
	if (Zello_DrawFurniture == nullptr) {
		OverlayHeld() = std::make_unique<TZello_DrawFurniture>(c.Items);
		Zello_DrawFurniture = OverlayHeld().get();
		std::string bytes;
		const bool exists = c.Host != nullptr && c.Host->ReadGameFile("\\Pic\\Grid.bmp", bytes);
		// Called even when the file was not read; exists then tells the overlay so, and the bytes
		// are empty unless the read left something in them.
		Zello_DrawFurniture->LoadGridPicture(base::AsBytes(bytes), exists);
	}
	// Runs on later calls too, so an existing overlay picks up the current item table and manager
	// without being made again.
	Zello_DrawFurniture->SetItemTable(c.Items);
	if (c.Utensils != nullptr) Zello_DrawFurniture->Manager = &c.Utensils->Furniture();
}

void FurnitureHouseDraw(std::int32_t viewX, std::int32_t viewY)
{
	TZello_DrawFurniture *overlay = Zello_DrawFurniture;
	const HousingContext &c = HousingWindows();
	if (overlay == nullptr || c.Host == nullptr) return;
	// The frame mark and floor are set before Show, and the whole grid is drawn after it, over
	// what Show has drawn.
	overlay->HouseFrame = 1;
	overlay->Floor = c.Host->HouseFloor();
	overlay->Show(viewX, viewY, &MainSurface());
	if (overlay->WholeGrid != 0) overlay->DrawWholeGrid();
}

void FurnitureCityDraw(std::int32_t viewX, std::int32_t viewY)
{
	TZello_DrawFurniture *overlay = Zello_DrawFurniture;
	if (overlay == nullptr || overlay->CityGrid == 0) return;
	overlay->SetViewOffset(viewX, viewY);
	overlay->Surface = MainSurface();
	overlay->DrawCityGrid();
}

void MoveFurniturePlacement(std::int32_t mapX, std::int32_t mapY)
{
	const HousingContext &c = HousingWindows();
	if (c.Utensils != nullptr) c.Utensils->Furniture().UpdateHover(mapX, mapY);
}

std::int32_t HouseOwnerId()
{
	// Outside a house there is no house owner.
	const HousingContext &c = HousingWindows();
	return c.Utensils != nullptr && c.Host != nullptr && IsHouseMap(c.Host->MapNo()) ? c.Utensils->OwnerId : 0;
}

void ResetStallCaseWindow()
{
	if (Morla_StallCaseForm != nullptr) Morla_StallCaseForm->Init();
}

void ResetHomeComputer()
{
	if (ComputerForm != nullptr) ComputerForm->ResetSlots();
}

void HousingFrameStep()
{
	if (TransmitFurForm != nullptr) TransmitFurForm->StepEffect();
}

void OpenTeleport(bool offSeat)
{
	if (TransmitFurForm != nullptr) TransmitFurForm->Opening(offSeat);
}

void ClearParkingPlaces()
{
	if (ParkForm != nullptr) ParkForm->ClearPlaces();
}

// Map points become grid pixels by taking off the grid's origin, and the search walks four
// directions within the main surface's view. CellsToPixels then turns the found cells into points
// in the same array.
std::vector<GridPixel> HousePath(std::int32_t fromX, std::int32_t fromY, std::int32_t toX, std::int32_t toY,
    std::int32_t viewLeft, std::int32_t viewTop, std::uint8_t floor)
{
	const HousingContext &c = HousingWindows();
	if (c.Utensils == nullptr || c.Host == nullptr) return {};
	TZello_FurnitureMng &m = c.Utensils->Furniture();
	const TDiamondGrid &g = m.Grid();
	std::array<GridPoint, kPathMost + 1> path {};
	int count = 0;
	const UiSurface &s = MainSurface();
	m.FindPath({ fromX - g.OX, fromY - g.OY }, { toX - g.OX, toY - g.OY }, 1, viewLeft, viewTop, s.Width, s.Height,
	    count, path, floor);
	// Must come before the conversion and the loop, which index the array by count.
	if (count <= 0 || count > kPathMost) return {};
	m.CellsToPixels(path, count);
	std::vector<GridPixel> points;
	// The path starts at entry 1 and the returned list at 0: a count of 3 gives points 0 to 2, the
	// start point first.
	for (int i = 1; i <= count; ++i)
		points.push_back({ path[static_cast<std::size_t>(i)].X, path[static_cast<std::size_t>(i)].Y, 1 });
	return points;
}

} // namespace orvel
