// The scene EXP window's pages, rows and the two ways to a bonus scene.
#include "features/travel/TRuvo_SceneExpForm.h"

#include <string_view>

#include "features/travel/Elko_Menu.h"
#include "features/travel/RoomHost.h"
#include "features/travel/Yorva_Menu.h"
#include "gfx/Kilpa_texmgr.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/UiServices.h"

namespace orvel {

// Shows the bonus scenes five to a page and starts a walk or a teleport to one of them. Show and
// the page methods clear the rows and ask for a page; the answer reaches HandleList, which fills
// Rows, and Draw paints what is there. HandleList also looks the scene's name up among GPS2Form's
// names, and that index is what a click puts into Selected. GotoSelected and TeleportSelected work
// from Selected alone, where 0 means no destination.
TRuvo_SceneExpForm *Ruvo_SceneExpForm = nullptr;

namespace {

constexpr std::int32_t kSceneExpWidth = 355, kSceneExpHeight = 500, kRowStep = 73;
constexpr std::uint8_t kSceneExpKind = 97;

// Without a GPSForm the mode is 0, and TeleportSelected then sends nothing. Mode 1 asks before it
// sends, mode 2 sends at once.
std::uint8_t GpsMode() { return GPSForm != nullptr ? GPSForm->OpenMode : 0; }

// A grey icon the cache lacks is loaded from the picture archives and looked up again.
std::int32_t SceneExpIcon(const char *name)
{
	// Gives -1 without a cache and a negative index when the archives lack the picture too. Draw
	// takes both as a reason to look again.
	TJarvo_CachePicDB *cache = GetPicCache();
	if (cache == nullptr) return -1;
	std::int32_t index = cache->GetPicIndex(name);
	if (index < 0) {
		cache->LoadPicFromArchives(name, 0, 0, false);
		index = cache->GetPicIndex(name);
	}
	return index;
}

} // namespace

TRuvo_SceneExpForm::TRuvo_SceneExpForm(TJarvo_GrBasic *AParent)
    : TJarvo_FixedForm(AParent)
{
	ClassText = "TRuvo_SceneExpForm";
	Setup("Form_SceneExp_1", (ScreenWidth - kSceneExpWidth) / 2, (ScreenHeight - kSceneExpHeight) / 2, kSceneExpWidth,
	    kSceneExpHeight);
	CloseSmallButton = TravelButton(this, "Btn_Close_S_1", 333, 23, 17, 17, [this] { Hide(); });
	CloseButton = TravelButton(this, "Btn_Close_1", 134, 471, 88, 25, [this] { Hide(); });
	PrevButton = TravelButton(this, "Btn_ArrowL_11", 127, 442, 17, 17, [this] { PrevPage(); });
	NextButton = TravelButton(this, "Btn_ArrowR_11", 211, 442, 17, 17, [this] { NextPage(); });
	// Rows count from 1, so slot 0 of the button arrays stays null. The third row's go-to button
	// stands at 82 + 73 * 2 = 228 and its teleport button at 260. The lambdas copy r because the
	// loop goes on changing it.
	for (int r = 1; r <= RowsPerPage; ++r) {
		const auto at = static_cast<std::size_t>(r);
		GotoButtons[at] = TravelButton(this, "Btn_GoTo", 264, 82 + kRowStep * (r - 1), 67, 25, [this, r] { GotoClick(r); });
		TeleportButtons[at]
		    = TravelButton(this, "Btn_Teleport_r", 264, 114 + kRowStep * (r - 1), 67, 25, [this, r] { TeleportClick(r); });
		GotoButtons[at]->Tag = TeleportButtons[at]->Tag = r;
	}
	// Must follow the loop: ClearRows writes through the button pointers created there.
	ClearRows();
	GotoIcon = SceneExpIcon("Icon_GoTo_G");
	TeleportIcon = SceneExpIcon("Icon_Teleport_r_G");
	Visible = false;
}

TRuvo_SceneExpForm::~TRuvo_SceneExpForm()
{
	if (Ruvo_SceneExpForm == this) Ruvo_SceneExpForm = nullptr;
}

// Resetting a row also sets its Bonus to 0, which HandleList adds to. TotalCount stays, so the
// page counter remains on screen until the next list comes.
void TRuvo_SceneExpForm::ClearRows()
{
	for (int r = 1; r <= RowsPerPage; ++r) {
		const auto at = static_cast<std::size_t>(r);
		Rows[at] = {};
		GotoButtons[at]->Visible = false;
		TeleportButtons[at]->Visible = false;
	}
}

// The page number goes as the value of the request. Without a host nothing is sent and the page
// stays empty.
void TRuvo_SceneExpForm::RequestPage()
{
	if (TravelRoomHost *h = TravelRooms()) h->Send(kSceneExpKind, 0, Page);
}

void TRuvo_SceneExpForm::Show()
{
	Page = 1;
	ClearRows();
	// Modes 1 and 2 have their own teleport picture; in another mode the buttons keep the one they
	// had. Setup gets the button's present place and size back, so just the picture changes.
	const char *teleport = GpsMode() == 2 ? "Btn_Teleport" : "Btn_Teleport_r";
	for (int r = 1; r <= RowsPerPage; ++r) {
		TJarvo_FixedButton *b = TeleportButtons[static_cast<std::size_t>(r)];
		if (GpsMode() == 1 || GpsMode() == 2) b->Setup(teleport, b->Left, b->Top, b->Width, b->Height);
	}
	RequestPage();
	TJarvo_FixedForm::Show();
}

void TRuvo_SceneExpForm::PrevPage()
{
	// Going back stops at page 1, while NextPage goes round from the last page to the first.
	if (Page < 2) return;
	--Page;
	ClearRows();
	RequestPage();
}

void TRuvo_SceneExpForm::NextPage()
{
	// With 11 scenes there are 3 pages, so page 4 becomes 1. With a total of 0 the result is 1 as
	// well.
	if (++Page > PageCount()) Page = 1;
	ClearRows();
	RequestPage();
}

void TRuvo_SceneExpForm::Draw()
{
	TJarvo_FixedForm::Draw();
	const TPoint at = GetScreenPos();
	const bool paged = TotalCount != 0;
	PrevButton->Visible = NextButton->Visible = paged;
	if (paged) {
		// A newer list can have a smaller total: page 3 of 11 scenes becomes page 2 when 10 are
		// left.
		if (Page > PageCount()) Page = PageCount();
		DrawPageCounter(Page, PageCount(), at.X + 170, at.Y + 444);
	}
	TravelRoomHost *h = TravelRooms();
	for (int r = 1; r <= RowsPerPage; ++r) {
		const SceneExpRd &row = Rows[static_cast<std::size_t>(r)];
		// Scene 0 marks a row the last list did not fill.
		if (row.SceneId == 0) continue;
		const std::int32_t y = at.Y + kRowStep * (r - 1);
		// The constructor may have found no icon, so a negative index is looked up again at the
		// next drawing.
		if (GotoIcon < 0) GotoIcon = UiPicIndex("Icon_GoTo_G");
		if (TeleportIcon < 0) TeleportIcon = UiPicIndex("Icon_Teleport_r_G");
		// The grey pictures have the same offsets as the row's two buttons and are drawn for a
		// filled row even when its buttons stay hidden.
		UiDrawPic(GotoIcon, at.X + 264, y + 82);
		UiDrawPic(TeleportIcon, at.X + 264, y + 114);
		// The scene's name stands out from the row's other lines: outlined.
		if (h != nullptr) UiTextLine(at.X + 28, y + 77, 2, 0xFFFFFF, 0, h->Scene(row.SceneId).name);
		if (!row.GpsText.empty()) UiTextLine(at.X + 30, y + 96, 1, 0xFFFFFF, 0, row.GpsText);
		if (row.Line != 0) UiTextLine(at.X + 30, y + 112, 1, 0xFFFFFF, 0, " branch " + std::to_string(row.Line));
		UiTextLine(at.X + 30, y + 129, 1, 0xFFFFFF, 0, "EXP Bonus " + std::to_string(row.Bonus) + " %");
		for (std::size_t k = 1; k <= 3; ++k)
			UiTextLine(at.X + 150, y + 80 + 21 * static_cast<std::int32_t>(k - 1), 1, 0xFFFFFF, 0, row.Texts[k]);
	}
}

// Reads the total from bytes 1 to 4, the row count from byte 5 and the rows from byte 6. A row is
// a line byte, a two-byte scene and up to three texts with a length byte before them. The rows are
// cleared before the length check, so a body that is too short leaves an empty page.
void TRuvo_SceneExpForm::HandleList(net::BodyReader &Body)
{
	ClearRows();
	TravelRoomHost *h = TravelRooms();
	if (h == nullptr || Body.Length() < 6) return;
	TotalCount = static_cast<std::uint16_t>(Body.I32(1));
	const int count = Body.U8(5);
	std::size_t pos = 6;
	// A count above five is cut to the rows the window has.
	for (int i = 1; i <= count && i <= RowsPerPage; ++i) {
		// A row needs three bytes before its texts; when they are missing, the rows already read
		// stay.
		if (pos + 3 > Body.Length()) break;
		SceneExpRd &row = Rows[static_cast<std::size_t>(i)];
		row.Line = Body.U8(pos);
		row.SceneId = Body.U16(pos + 1);
		pos += 3;
		const std::string name = h->Scene(row.SceneId).name;
		if (GPS2Form != nullptr) {
			for (std::size_t j = 0; j < GPS2Form->Names.size(); ++j) {
				const std::string &entry = GPS2Form->Names[j];
				const std::size_t space = entry.find(' ');
				// The part before the first space must equal the whole scene name: "Alder 120"
				// matches "Alder" and gives the text "120". The loop runs on after a match, so the
				// last matching entry wins.
				if (space != std::string::npos && !name.empty() && entry.compare(0, space, name) == 0) {
					row.GpsIndex = static_cast<std::int32_t>(j);
					row.GpsText = entry.substr(space + 1);
				}
			}
		}
		if (row.GpsIndex != 0 && h->ServerNumber() % 100 == row.Line) {
			TeleportButtons[static_cast<std::size_t>(i)]->Visible = true;
			// In mode 2 the row offers the teleport alone.
			if (GpsMode() != 2) GotoButtons[static_cast<std::size_t>(i)]->Visible = true;
		}
		int filled = 0;
		for (std::size_t k = 1; k <= 3; ++k) {
			if (pos >= Body.Length()) break;
			const std::size_t n = Body.U8(pos);
			// An empty text still takes its length byte and leaves its slot blank, but does not
			// count for the bonus.
			if (n != 0) {
				row.Texts[k] = std::string(Body.Text(pos + 1, n).substr(0, MaxTextChars));
				++filled;
			}
			// Steps over the full length sent, not the 14 characters kept, or the next text would
			// be read from the wrong place.
			pos += 1 + n;
		}
		// One text gives 50, two give 50 + 60 = 110, three give 180.
		for (int k = 1; k <= filled; ++k) row.Bonus += 50 + 10 * (k - 1);
	}
}

void TRuvo_SceneExpForm::GotoClick(std::int32_t Tag)
{
	// Slot 0 of Rows is no row, so the tag must lie in 1 to 5.
	if (Tag < 1 || Tag > RowsPerPage) return;
	Selected = Rows[static_cast<std::size_t>(Tag)].GpsIndex;
	GotoSelected();
}

void TRuvo_SceneExpForm::TeleportClick(std::int32_t Tag)
{
	if (Tag < 1 || Tag > RowsPerPage) return;
	Selected = Rows[static_cast<std::size_t>(Tag)].GpsIndex;
	TeleportSelected();
}

void TRuvo_SceneExpForm::TeleportSelected()
{
	TravelRoomHost *h = TravelRooms();
	if (h == nullptr || Selected == 0 || h->IsTeleportBlocked()) return;
	if (h->Player().teamRole == 2) return h->Notice("Cant do in team", 1000);
	std::string name;
	if (GPS2Form != nullptr && Selected > 0 && static_cast<std::size_t>(Selected) < GPS2Form->Names.size()) {
		const std::string &entry = GPS2Form->Names[static_cast<std::size_t>(Selected)];
		// Keeps the space after the name, so that the question's next word stands apart from it.
		name = entry.substr(0, entry.find(' ') == std::string::npos ? entry.size() : entry.find(' ') + 1);
	}
	// The answer comes later, and another click may have changed Selected by then; the copy holds
	// the destination the question named.
	const std::int32_t chosen = Selected;
	if (GpsMode() == 1) {
		h->Ask("Port to " + name + "Consumes 1 Point. Are you sure?", [this, chosen] {
			// The host is fetched again because it may be gone by the time of the answer.
			TravelRoomHost *host = TravelRooms();
			if (host == nullptr) return;
			if (chosen > 0) host->Send(88, 16, chosen);
			host->StopWalking();
			Hide();
		}, [] {});
	} else if (GpsMode() == 2) {
		if (chosen > 0) h->Send(94, 12, chosen);
		h->StopWalking();
		Hide();
	}
}

void TRuvo_SceneExpForm::GotoSelected()
{
	TravelRoomHost *h = TravelRooms();
	if (h == nullptr || Selected <= 0 || GPS2Form == nullptr || static_cast<std::size_t>(Selected) >= GPS2Form->Ids.size())
		return;
	// Ids and Names share their index, so the match found by name in HandleList picks the scene
	// number here.
	const std::uint16_t scene = GPS2Form->Ids[static_cast<std::size_t>(Selected)];
	if (scene == 0) return;
	if (h->IsCityMap(h->Player().mapNo)) return h->Notice("GPS not available here", 1000);
	if (h->IsTeleportBlocked()) return;
	if (h->Player().teamRole == 2) return h->Notice("Cant do in team", 1000);
	// A follow of another player would take the walk over again.
	if (WalkStoredRouteTo(*h, scene, true)) Hide();
}

void RegisterSceneExpRoutes(net::ReceiveRegistry &registry)
{
	// The form is looked up when a message comes, so the route can be registered before the window
	// exists; without a window the list is dropped.
	registry.RegisterKind(kSceneExpKind, [](net::BodyReader &b) {
		if (Ruvo_SceneExpForm != nullptr) Ruvo_SceneExpForm->HandleList(b);
	});
}

} // namespace orvel
