// The city's public building and the blueprint window in the running client (composition
// root): the building placed after each city load on the player's building grid, its
// layers, hover, label and press in the city scene, and the blueprint window that the
// village panel toggles.
#include <vector>

#include "actors/SceneHost.h"
#include "data/DataTables.h"
#include "data/TFBuilding.h"
#include "features/guild/TownRecordForm.h"
#include "features/village/Yorva_Architecture.h"
#include "features/village/Yorva_BluePrintForm.h"
#include "features/village/Yorva_PubStruct.h"
#include "features/village/Yorva_Village.h"
#include "shell/WorldScene.h"
#include "ui/WindowRegistry.h"
#include "wiring/features/village/VillageWiring.h"

namespace orvel {

namespace {

// Places, draws and answers for the city's public building, and opens and closes the blueprint
// window. Each entry point fetches the building anew through PublicBuilding and does nothing, or
// answers empty or false, while there is no city. Placement works on the grid from
// WiredArchitecture; drawing and the label both start from the point PublicAnchor works out from
// the host's view corner. The blueprint functions at the end share only the building table with
// the rest.
TPubStruct *PublicBuilding()
{
	// The result points into the city object itself, so it is valid only as long as that city and
	// must not be kept.
	TStructManage *city = WiredCity();
	return city != nullptr ? &city->PublicBuilding : nullptr;
}

ScreenPoint PublicAnchor(const TPubStruct &pub)
{
	const TStructManage *city = WiredCity();
	const CityHost *h = city != nullptr ? city->Host() : nullptr;
	// Without a host the view corner counts as (0, 0).
	return pub.AnchorPoint(*WiredArchitecture(), true, h != nullptr ? h->ViewLeft() : 0, h != nullptr ? h->ViewTop() : 0);
}

} // namespace

void PlacePublicBuilding()
{
	TPubStruct *pub = PublicBuilding();
	TArchitectureMng *grid = WiredArchitecture();
	// The table and the elements are dereferenced below, so both must be there; the grid needs no
	// check, as WiredArchitecture makes one when there is none.
	if (pub == nullptr || FBuilding == nullptr || SceneElements() == nullptr) return;
	pub->PlacePublicBuilding(*grid, *FBuilding, *SceneElements(), grid->CityFloor());
}

std::vector<CityPart> PublicBuildingParts()
{
	const TPubStruct *pub = PublicBuilding();
	std::vector<CityPart> parts;
	if (pub == nullptr) return parts;
	for (const PubLayer &l : pub->Layers(*WiredArchitecture()))
		parts.push_back({ l.Layer, l.Depth });
	return parts;
}

void PaintPublicBuilding(std::int32_t PointerX, std::int32_t PointerY)
{
	if (TPubStruct *pub = PublicBuilding()) pub->Paint(PointerX, PointerY);
}

void DrawPublicBuilding(std::uint8_t Layer)
{
	TPubStruct *pub = PublicBuilding();
	if (pub == nullptr) return;
	const ScreenPoint at = PublicAnchor(*pub);
	pub->DrawLayer(at.X, at.Y, Layer);
}

bool PointerOnPublicBuilding()
{
	const TPubStruct *pub = PublicBuilding();
	// The hover test is the label itself: a name label that is not empty means the pointer is on
	// the building.
	return pub != nullptr && FBuilding != nullptr && !pub->NameLabel(*FBuilding).empty();
}

void DrawPublicBuildingLabel()
{
	const TPubStruct *pub = PublicBuilding();
	const TStructManage *city = WiredCity();
	CityHost *h = city != nullptr ? city->Host() : nullptr;
	// Unlike the layers, the label is drawn through the host, so a city without one shows no
	// label.
	if (pub == nullptr || h == nullptr || FBuilding == nullptr) return;
	const ScreenPoint anchor = PublicAnchor(*pub);
	const ScreenPoint at = pub->NameLabelPoint(*FBuilding, anchor.X, anchor.Y);
	h->DrawTextBox(at.X, at.Y, 200, 0x00FF00, pub->NameLabel(*FBuilding));
}

bool PressPublicBuilding(bool Right)
{
	const TPubStruct *pub = PublicBuilding();
	const PubPress press = pub != nullptr ? pub->MouseDown(Right) : PubPress::None;
	if (press == PubPress::OpenTownLog && TownRecordForm != nullptr) TownRecordForm->ShowWithoutEnter();
	// A press other than None counts as taken even when no town log window exists to open.
	return press != PubPress::None;
}

void ToggleBluePrintWindow()
{
	if (BluePrintForm == nullptr) return;
	if (BluePrintForm->Visible) {
		BluePrintForm->Hide();
		return;
	}
	// The table is handed over before each Show, so the window opens with the one now loaded.
	BluePrintForm->Buildings = FBuilding;
	BluePrintForm->Show();
}

void RegisterBluePrintWindow() { RegisterWindowClassFor("TBluePrintForm", BluePrintForm); }

} // namespace orvel
