// The city's roads in the running client (composition root): the one road manager made at
// the village creation step, its host (the pointer's cell, the fire flag and the townspeople's
// clock and draws), the road messages, and the townspeople's figures in the city scene.
#include <array>
#include <memory>

#include "actors/Kestu_Human.h"
#include "data/DataTables.h"
#include "data/TFBuilding.h"
#include "data/TFNpc.h"
#include "features/village/CityHost.h"
#include "features/village/Yorva_Architecture.h"
#include "features/village/Yorva_GdStruct.h"
#include "features/village/Yorva_Road.h"
#include "features/village/Yorva_Village.h"
#include "gfx/Kilpa_Chinese.h"
#include "net/BodyReader.h"
#include "shell/Managers.h"
#include "shell/WindowDirectory.h"
#include "shell/WorldScene.h"
#include "ui/Jarvo_UI_Handler.h"
#include "ui/Jarvo_UI_Input.h"
#include "wiring/features/village/VillageWiring.h"

namespace orvel {

namespace {

// Runs the city's road manager: its messages, its steps, and the drawing of roads, walkers and
// mode prompts. The factory's object is handed gRoads, and the functions below reach the manager
// only through LinkedRoads, which renews its host, city, grid, table and elements first. While
// there is no manager they do nothing. The host answers the manager's questions from the city, the
// pointer and the shared town clock.
TRoadManage *gRoads = nullptr;

TPoint RoadPointer()
{
	TJarvo_UIHandler *ui = MainUIHandler();
	// A missing handler or input device gives the point (0, 0), which callers cannot tell from a
	// real pointer there.
	return ui != nullptr && ui->InputDevice != nullptr ? ui->InputDevice->GetMousePos() : TPoint {};
}

class WiredRoadHost final : public RoadHost {
public:
	GridPoint PointerCell() const override
	{
		const TStructManage *city = WiredCity();
		const CityHost *h = city != nullptr ? city->Host() : nullptr;
		const TPoint p = RoadPointer();
		const std::int32_t vx = h != nullptr ? h->ViewLeft() : 0, vy = h != nullptr ? h->ViewTop() : 0;
		// The pointer is in screen pixels and the grid in map pixels, so the view corner is added:
		// pointer (300, 200) with the view at (500, 400) asks for the cell at (800, 600).
		return WiredArchitecture()->PixelToCell(p.X + vx, p.Y + vy);
	}
	bool CityUnderAttack() const override
	{
		const TStructManage *city = WiredCity();
		return city != nullptr && city->UnderAttack != 0;
	}
	bool FireFlag() const override
	{
		const TStructManage *city = WiredCity();
		// The flag is kept in the city's host, so the roads and the city read the same one.
		return city != nullptr && city->Host() != nullptr && city->Host()->FireBrigadeOut();
	}
	void SetFireFlag(bool On) override
	{
		const TStructManage *city = WiredCity();
		if (city != nullptr && city->Host() != nullptr) city->Host()->SetFireBrigadeOut(On);
	}
	int Random(int N) override { return CityTownClock().Random(N); }
	double FrameClock() const override { return CityTownClock().FrameClock(); }
	std::uint32_t TickCount() const override { return CityTownClock().TickCount(); }
	bool NpcIn9500s(std::uint32_t Npc) const override
	{
		// The range check comes before the narrowing: 65546 would otherwise become 10 and be
		// answered for another figure.
		return FNpc != nullptr && Npc <= 0xFFFF && FNpc->IsNpcWord14In9500s(static_cast<std::uint16_t>(Npc));
	}
};

WiredRoadHost gRoadHost;

// The figures the townspeople are drawn with, made on first use.
std::array<std::unique_ptr<THuman>, TRoadManage::kWalkers + 1> gWalkerFigures;

TRoadManage *LinkedRoads()
{
	if (gRoads == nullptr) return nullptr;
	// Renewed on each access because RenewArchitecture replaces the grid at world entry; a link
	// kept from before would point to a destroyed one.
	gRoads->SetLinks(&gRoadHost, WiredCity(), WiredArchitecture(), FBuilding, SceneElements());
	return gRoads;
}

} // namespace

TRoadManage *WiredRoads() { return LinkedRoads(); }

void InstallRoadManagerFactory(bool On)
{
	if (!On) {
		SetManagerFactory("TRoadManage", nullptr);
		return;
	}
	SetManagerFactory("TRoadManage", [] { return std::make_unique<GlobalObject<TRoadManage>>(gRoads); });
}

void ReceiveRoadMessage(net::BodyReader &Body)
{
	// Byte 1 of the body tells the manager which road message it is.
	if (TRoadManage *roads = LinkedRoads()) roads->ReceiveMessage(Body.U8(1), Body);
}

void StepRoads()
{
	if (TRoadManage *roads = LinkedRoads()) {
		// The refresh runs before the walkers move, so they act on the state it leaves.
		roads->RefreshTick();
		roads->UpdateWalkers();
	}
}

void DrawRoads(std::int32_t ViewLeft, std::int32_t ViewTop)
{
	TRoadManage *roads = LinkedRoads();
	if (roads == nullptr || FBuilding == nullptr) return;
	// The cost of building 122 at level 1 serves as the full durability of each road piece, looked
	// up once for the loop.
	const std::int32_t full = FBuilding->GetBuildingCost(122, 1);
	for (int slot = 1; slot <= TRoadManage::kSlots; ++slot) {
		// A slot whose cell equals the default GridPoint is skipped as empty; slots count from 1.
		if (roads->RoadCell(slot) == GridPoint {}) continue;
		const GridPoint at = roads->RoadDrawPoint(slot);
		roads->RoadObject(slot)->DrawDamage(at.X - ViewLeft, at.Y - ViewTop, full, roads->Durability(slot));
	}
}

void DrawTownFigure(std::unique_ptr<THuman> &Figure, const TownFigure &F, std::int32_t ViewLeft, std::int32_t ViewTop, bool RoadWorker)
{
	if (F.Npc == 0) return;
	if (!Figure) Figure = std::make_unique<THuman>(-2);
	// The figure is kept between frames and set up again only when its character changes.
	if (Figure->Id != F.Npc) Figure->SetNpc(F.Npc);
	Figure->MapX = static_cast<std::int32_t>(F.X);
	Figure->MapY = static_cast<std::int32_t>(F.Y);
	Figure->ScreenX = Figure->MapX - ViewLeft;
	Figure->ScreenY = Figure->MapY - ViewTop;
	std::uint8_t motion = F.Motion;
	// Motion 0 means none is given, so the figure faces from its place towards its target.
	if (motion == 0) motion = Figure->DirectionBetween(Figure->MapX, Figure->MapY, F.TargetX, F.TargetY);
	if (Figure->Motion != motion) Figure->SetMotion(motion);
	// Comes after SetMotion, as the offset depends on the motion in force. ScreenY was set afresh
	// above, so the offset does not add up over frames.
	if (RoadWorker)
		Figure->ScreenY += TRoadManage::WorkOffsetY(F.Npc, THuman::MotionGroup(Figure->Motion), THuman::MotionDir(Figure->Motion));
	Figure->DrawFigure(1, 1, 0, 255);
}

void DrawRoadWalker(int N, std::int32_t ViewLeft, std::int32_t ViewTop)
{
	TRoadManage *roads = LinkedRoads();
	// N is checked before it indexes the figures; the array has kWalkers + 1 entries and entry 0
	// stays unused.
	if (roads == nullptr || !roads->WalkersShown || N < 1 || N > TRoadManage::kWalkers || !roads->WalkerShown(N)) return;
	const TRoadHum &w = roads->Walker(N);
	if (w.CurrentRoad == 0 || !w.Started) return;
	DrawTownFigure(gWalkerFigures[static_cast<std::size_t>(N)], w, ViewLeft, ViewTop, true);
}

void DrawRoadModePrompt(std::uint8_t EditMode)
{
	TRoadManage *roads = LinkedRoads();
	// Only edit modes 2 and 4 have a prompt, which is placed by the pointer.
	if (roads == nullptr || (EditMode != 2 && EditMode != 4)) return;
	const TPoint p = RoadPointer();
	for (const TRoadManage::PromptLine &line : roads->ModePrompt(EditMode, p.X, p.Y))
		TKilpa_Chinese::DrawTextLine(line.X, line.Y, 0, 0xFFFFFF, 0, 0, 0, line.Text);
}

} // namespace orvel
