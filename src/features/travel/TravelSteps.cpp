// The travel windows' steps as the main window, the battle and the state dump call them.
#include "features/travel/TravelSteps.h"

#include "features/travel/Faspo_StageForm.h"
#include "features/travel/Fivra_MiniMapForm.h"
#include "features/travel/Jarvo_MapFrame.h"
#include "features/travel/Wenki_LookForGroupForm.h"
#include "features/travel/Elko_Menu.h"
#include "features/travel/RoomHost.h"
#include "features/travel/Fivra_StarSystem.h"
#include "features/travel/TMagicMap.h"
#include "features/travel/TNewGpsForm.h"
#include "features/travel/TfirstBookForm.h"
#include "features/travel/Yorva_Menu.h"
#include "ui/Jarvo_UI_Button.h"

namespace orvel {

namespace {

// False when no host is installed as well as when the host has no current scene. Callers then skip
// SetMap, so a half-filled scene never reaches a frame.
bool CurrentScene(SmallMapScene &scene) { return Travel() != nullptr && Travel()->CurrentScene(scene); }

} // namespace

// Wanted decides only whether the main frame is shown: false does not hide a frame that is already
// visible. The battle frame and the world map are put away whatever Wanted says.
void TravelEnterWorld(bool Wanted)
{
	if (MainMapFrame != nullptr) {
		// Runs before the scene is read, so the old map is dismissed even when CurrentScene fails
		// and no SetMap follows.
		MainMapFrame->HideMap();
		// The map goes in either way: the scene pass shows the frame on a map with the layout
		// block, and an empty frame helps nobody.
		SmallMapScene scene;
		if (CurrentScene(scene)) MainMapFrame->SetMap(scene);
		if (Wanted) MainMapFrame->Show();
	}
	if (BattleMapFrame != nullptr) {
		BattleMapFrame->HideMap();
		BattleMapFrame->Hide();
	}
	if (MiniMapForm_World != nullptr) MiniMapForm_World->Visible = false;
}

void TravelReturnToLogin()
{
	if (MainMapFrame != nullptr) MainMapFrame->HideMap();
}

// Unlike TravelEnterWorld, this neither shows nor hides the main frame; it closes the stage
// windows and swaps the map inside it.
void TravelMapChanged()
{
	HideStageWindows();
	TravelRefreshSmallMap();
}

void TravelRefreshSmallMap()
{
	SmallMapScene scene;
	// The frame is tested first, so the scene is not copied out of the host when nothing could
	// take it. Without a current scene the frame keeps the map it has, since no HideMap runs here.
	if (MainMapFrame != nullptr && CurrentScene(scene)) MainMapFrame->SetMap(scene);
}

bool TravelMapOptionalBlock() { return Travel() != nullptr && Travel()->MapOptionalBlock(); }

// Hide false may bring the frame up but never takes it down; Hide true takes it down only with
// SceneClassOne. With Hide true and SceneClassOne false the frame stays as it is, shown or not.
void TravelMainFrameRule(bool Hide, bool SceneClassOne, bool BattleField)
{
	TJarvo_MapFrame *frame = MainMapFrame;
	if (frame == nullptr) return;
	if (!Hide) {
		// Visible is tested first, so a call repeated while the frame is up neither asks the host
		// nor runs Show again.
		if (!frame->Visible && TravelMapOptionalBlock() && !BattleField) frame->Show();
	} else if (SceneClassOne) {
		frame->Hide();
	}
}

void TravelShowBattleFrame()
{
	if (BattleMapFrame != nullptr && !BattleMapFrame->Visible) BattleMapFrame->Show();
}

// Polls for the end of a battle instead of waiting for a call. The clean-up comes before
// RefreshAll, so the refresh already finds the battle frame emptied and hidden.
void TravelFrameStep()
{
	const bool field = Travel() != nullptr && Travel()->BattleExists();
	// NoBattleMap at 0 marks a battle map still to be cleared. TravelBattleEnded sets it to -1, so
	// the clean-up runs once and not on every later frame without a battle.
	if (!field && BattleMapFrame != nullptr && BattleMapFrame->NoBattleMap == 0) TravelBattleEnded();
	TJarvo_MapFrame::RefreshAll();
}

void TravelBattleMapLoaded(const SmallMapScene &scene)
{
	if (BattleMapFrame != nullptr) BattleMapFrame->MapView->SetBattleMap(scene);
}

void TravelBattleGroundPicture(std::string_view Name, std::int32_t PicIndex)
{
	if (BattleMapFrame != nullptr) BattleMapFrame->MapView->SetBattleGroundPicture(Name, PicIndex);
}

void TravelBattleEnded()
{
	TJarvo_MapFrame *frame = BattleMapFrame;
	if (frame == nullptr) return;
	frame->NoBattleMap = -1;
	frame->MapView->EndBattleMap();
	frame->HideMap();
	frame->Hide();
}

void TravelOpenStageMissionPage()
{
	if (Faspo_StageForm == nullptr) return;
	// Set before Toggle, so the window already has page 3 chosen when it reacts.
	Faspo_StageForm->PageMode = 3;
	Faspo_StageForm->Toggle();
}

// Appends to out and never clears it, so the caller may have text there already. Most windows add
// lines only while visible; the map cache, GPS points, instance state and star sky are written
// without that condition.
void DescribeTravel(std::string &out)
{
	const auto frame = [&out](const char *name, const TJarvo_MapFrame *f) {
		if (f == nullptr || !f->Visible) return;
		const TJarvo_SmallMap &m = *f->MapView;
		int done = 0, total = 0;
		std::int32_t tiles = 0;
		for (const TSmallMapPiece &p : m.Pieces) {
			// A piece without a picture counts in neither number: of 20 pieces with 3 pictured and
			// 2 of those complete, the line reads "pieces 2/3".
			if (p.PicIndex == -1) continue;
			++total;
			done += p.Complete != 0 ? 1 : 0;
			// Adds up the values of Built, which gives the number of finished tiles as long as
			// each entry is 0 or 1.
			for (const std::uint8_t b : p.Built)
				tiles += b;
		}
		out += std::string("map-frame ") + name + " " + std::to_string(f->Left) + "," + std::to_string(f->Top) + " "
		    + std::to_string(f->Width) + "x" + std::to_string(f->Height) + " pieces " + std::to_string(done) + "/"
		    + std::to_string(total) + " tiles " + std::to_string(tiles)
		    + (f->IsBattle() ? " battle " + std::to_string(m.BattleLoaded ? 1 : 0) : std::string {}) + "\n";
	};
	frame("Jarvo_MapFrame1", MainMapFrame);
	// The scene map's cache file, once written.
	if (const TJarvo_MapFrame *f = MainMapFrame; f != nullptr && f->MapView->HasMap && Travel() != nullptr) {
		const std::string name = f->MapView->SceneCacheName();
		std::string bytes;
		// The bytes are thrown away; a successful read is only the proof that the cache file
		// exists.
		if (Travel()->ReadUserMapFile(name, bytes)) out += "map-cache user\\Map\\" + name + "\n";
	}
	frame("Jarvo_MapFrame2", BattleMapFrame);
	frame("Jarvo_MapFrame3", VillageMapFrame);
	if (Faspo_StageForm != nullptr && Faspo_StageForm->Visible)
		out += "stage-window page " + std::to_string(Faspo_StageForm->PageMode) + "\n";
	if (const TFaspo_Stage_MissionSubForm *page = Faspo_Stage_MissionSubForm; page != nullptr && page->Visible) {
		// ListKind 1 picks the main list and any other value the normal one; the page numbers
		// below follow the same test, so rows and page belong together.
		const TFaspo_SelectText &list = page->ListKind == 1 ? *page->MainList : *page->NormalList;
		for (std::int32_t i = 0; i < list.GetCount(); ++i)
			out += "mission-row " + std::to_string(i) + " " + list.GetItem(i) + "\n";
		const bool main = page->ListKind == 1;
		out += "mission-page " + std::to_string(main ? page->MainPage : page->NormalPage) + " / "
		    + std::to_string(main ? page->MainPageCount : page->NormalPageCount) + "\n";
	}
	if (Faspo_LoadingForm != nullptr && Faspo_LoadingForm->Visible)
		out += "loading-window frame " + std::to_string(Faspo_LoadingForm->Frame) + "\n";
	DescribePartyFinder(out);
	DescribeInstanceWindows(out);
	DescribeTravelItemWindows(out);
}

void TravelClearInstanceChoice()
{
	if (CreateDupMisForm != nullptr) CreateDupMisForm->ClearChoice();
}

void TravelResetInstanceWindow()
{
	if (DupMisForm != nullptr) DupMisForm->Reset();
}

void TravelInstanceFrameStep()
{
	if (DupMisForm != nullptr) DupMisForm->MinuteTick();
}

void TravelDrawInstanceStatus()
{
	if (DupMisForm != nullptr) DupMisForm->DrawMissionStatus(600, 50);
}

void DescribeInstanceWindows(std::string &out)
{
	// GPSForm serves only as the condition here; the two points come from TravelRooms. A point
	// with Map 0 is empty and gets no line.
	for (std::uint8_t k = 1; GPSForm != nullptr && k <= 2; ++k) {
		const rGpsPointRec p = TravelRooms()->GpsPoint(k);
		if (p.Map != 0)
			out += "gps-point " + std::to_string(k) + " map " + std::to_string(p.Map) + " at " + std::to_string(p.X) + ","
			    + std::to_string(p.Y) + "\n";
	}
	// Written even while the window is hidden, since the instance state outlives the view; "
	// shown" at the end of the line tells the two apart.
	if (const TDupMisForm *w = DupMisForm) {
		out += "instance state " + std::to_string(w->DupState) + " map " + std::to_string(w->DupMap) + " tab "
		    + std::to_string(w->Tab) + " rooms " + std::to_string(w->RoomList->Count()) + " remain "
		    + std::to_string(w->Room.RemainMinutes) + (w->Visible ? " shown" : "") + "\n";
		// Maps, Titles and Players are read with one index, so each must hold at least Count()
		// entries.
		for (std::int32_t r = 0; r < w->RoomList->Count(); ++r)
			out += "instance room " + w->RoomList->Maps[static_cast<std::size_t>(r)] + " "
			    + w->RoomList->Titles[static_cast<std::size_t>(r)] + " " + w->RoomList->Players[static_cast<std::size_t>(r)] + "\n";
		// Goal slots are numbered from 1 to 11, and NpcId 0 marks an empty one. The printed number
		// is the slot, so gaps stay visible: slots 1 and 3 filled give goals 1 and 3.
		for (std::size_t k = 1; k <= 11; ++k)
			if (const rDupGoalSlot &g = w->Room.Goals[k]; g.NpcId != 0)
				out += "instance goal " + std::to_string(k) + " npc " + std::to_string(g.NpcId) + " " + std::to_string(g.Done)
				    + "/" + std::to_string(g.Target) + "\n";
		// Members are listed only with the window open on tab 2, and only for slots whose model is
		// shown. A hidden job icon is written as "-" so its old picture name is not mistaken for a
		// current one.
		for (std::size_t i = 1; w->Visible && w->Tab == 2 && i <= 5; ++i) {
			if (!w->ModelShown[i]) continue;
			const TravelMember &m = w->MemberModels[i];
			out += "instance member " + std::to_string(i) + " id " + std::to_string(m.id) + " " + m.name + " level "
			    + std::to_string(m.level) + " job " + std::to_string(m.job) + " element-icon "
			    + w->ElementIcons[i]->PicName + " job-icon " + (w->JobIcons[i]->Visible ? w->JobIcons[i]->PicName : "-")
			    + "\n";
		}
	}
	if (const TDupDetailForm *d = DupDetailForm; d != nullptr && d->Visible)
		out += "instance detail " + std::to_string(d->Detail.RoomMap) + " members " + std::to_string(d->Members.size()) + "\n";
	if (CreateDupMisForm != nullptr && CreateDupMisForm->Visible)
		out += "instance create rows " + std::to_string(CreateDupMisForm->InstanceList.size()) + "\n";
}

// The travel items' windows (the bag's lock codes are the status window's lines) and the
// star sky.
void DescribeTravelItemWindows(std::string &out)
{
	if (const Fivra_StarSystem *sky = StarSystem) {
		out += "star-sky phase " + std::to_string(sky->Phase) + " fade " + std::to_string(sky->FadeState) + " current "
		    + std::to_string(sky->CurrentStar) + " owned";
		// Star numbers start at 1 and index Owned directly. Owning stars 3 and 7 ends the line
		// with "owned 3 7"; owning none leaves the bare word.
		for (int n = 1; n <= Fivra_StarSystem::MaxStars; ++n)
			if (sky->Owned[static_cast<std::size_t>(n)] != 0) out += " " + std::to_string(n);
		out += "\n";
	}
	if (const TMagicMap *m = MagicMap; m != nullptr && m->Visible)
		out += "magic-map slot " + std::to_string(m->ItemSlot) + " kind " + std::to_string(m->ItemKind) + " selected "
		    + std::to_string(m->Selected) + "\n";
	if (const TNewGpsForm *g = NewGpsForm; g != nullptr && g->Visible) out += g->Describe() + "\n";
	if (const TfirstBookForm *b = firstBookForm; b != nullptr && b->Visible) out += b->Describe() + "\n";
}

} // namespace orvel
