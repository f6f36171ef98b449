// The instance window: its widgets, the player's room record, the page layout that follows
// the room state every frame, paging, joining, starting, entering, leaving and kicking.
#include "features/travel/Yorva_Menu.h"

#include <algorithm>
#include <utility>

#include "base/ByteWriter.h"
#include "features/sceneevents/Yorva_DupMis.h"
#include "features/travel/Faspo_StageForm.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/UiServices.h"

namespace orvel {

// The receive handlers test this pointer for each message, and the destructor resets it, so
// messages that arrive after the window is gone are ignored.
TDupMisForm *DupMisForm = nullptr;

std::string FormatMinutes(std::int32_t minutes)
{
	// 125 minutes give 2 and 5, shown as "2hr5 min"; 45 gives "45 min" with no hour part.
	const std::int32_t h = minutes / 60, m = minutes % 60;
	if (h != 0) return std::to_string(h) + "hr" + std::to_string(m) + " min";
	return std::to_string(m) + " min";
}

std::string NumberOrNone(std::int32_t value) { return value == 0 ? std::string("None") : std::to_string(value); }

// Without a host the texts keep their old values. A limit of 0 is shown as "None".
void FillRoomTexts(rDupRoomRec &room, std::uint16_t map)
{
	TravelRoomHost *h = TravelRooms();
	if (h == nullptr) return;
	const RoomScene s = h->Scene(map);
	room.MaxPlayersText = NumberOrNone(s.maxPlayers);
	room.LevelText = NumberOrNone(s.levelLimit);
	room.TimeText = s.timeLimit == 0 ? std::string("None") : FormatMinutes(s.timeLimit);
	// markWord is the mark's index plus one, with 0 for no mark: 5 looks up mark 4. Without an
	// existing mark, title and description both fall back to the scene's name.
	const RoomMark m = s.markWord != 0 ? h->Mark(static_cast<std::uint16_t>(s.markWord - 1)) : RoomMark {};
	room.Title = m.exists ? m.name : s.name;
	room.Description = m.exists ? m.text : s.name;
}

std::string RemainText(const rDupRoomRec &room)
{
	const std::string minutes = FormatMinutes(room.RemainMinutes);
	// The prefix is set by RevResult once the room is about to be cleared; until then just the
	// time is shown.
	return room.RemainPrefix.empty() ? minutes : room.RemainPrefix + minutes + "Clear";
}

TDupMisForm::TDupMisForm(TJarvo_GrBasic *AParent)
    : TJarvo_Form(AParent)
{
	ClassText = "TDupMisForm";
	const std::int32_t sw = TravelRooms() != nullptr ? TravelRooms()->ScreenWidth() : ScreenWidth;
	const std::int32_t sh = TravelRooms() != nullptr ? TravelRooms()->ScreenHeight() : ScreenHeight;
	// Centres the 395 by 486 window: on a 1024 by 768 screen it lands at 314, 141.
	Setup("Form_StageDup_3", (sw - 395) / 2, (sh - 486) / 2, 395, 486);
	TravelButton(this, "Btn_Close_2", 207, 457, 67, 25, [this] { Hide(); })->SetHint("[ESC]");
	TravelButton(this, "Btn_Close_s_1", 373, 23, 17, 17, [this] { Hide(); });
	TravelButton(this, "btn_ok_s", 126, 457, 67, 25, [this] { Hide(); });
	TravelButton(this, "Btn_Infomation_Tab", 141, 13, 86, 31, [this] { InformationTabClick(); })->Visible = false;
	TravelButton(this, "Btn_Mission_Tab", 141, 13, 86, 31, [this] { MissionTabClick(); });
	TravelButton(this, "Btn_Duplicate_Tab", 206, 13, 86, 31, {})->Sticky = true; // this window's tab, held down
	InfoTab = TravelButton(this, "btn_DupInfo", 21, 51, 66, 22, [this] { SelectTab(1); });
	MemberTab = TravelButton(this, "btn_DupMember", 87, 51, 66, 22, [this] { SelectTab(2); });
	ListTab = TravelButton(this, "btn_ChoseDup", 153, 51, 66, 22, [this] { SelectTab(3); });
	InfoTab->Tag = 1;
	MemberTab->Tag = 2;
	ListTab->Tag = 3;
	CreateButton = TravelButton(this, "Btn_CreateDup", 87, 51, 66, 22, [this] { CreateDupClick(); });
	PrevRooms = TravelButton(this, "Btn_ArrowL_1", 156, 420, 17, 27, [this] { PrevRoomPageClick(); });
	NextRooms = TravelButton(this, "Btn_ArrowR_1", 229, 420, 17, 27, [this] { NextRoomPageClick(); });
	RoomList = new TDupOrderList(this);
	RoomList->Setup("", 29, 83, 343, 345);
	InfoPanel = Make<TJarvo_panel>(this);
	InfoPanel->Setup("panel4", 0, 0, 196, 40, true, 0, 0, 50, 50);
	InfoPanel->SetBorder(15, 15, 15, 15);
	InfoPanel->HoverHighlight = false;
	InfoPanel->Visible = false;
	// Rows are counted from 1 to match Tag and the click handlers, so index 0 of these arrays is
	// not filled here. Each lambda captures i by value, since the loop variable is gone when the
	// click comes.
	for (std::int32_t i = 1; i <= 5; ++i) {
		JoinButtons[static_cast<std::size_t>(i)]
		    = TravelButton(RoomList, "Btn_Join", 275, 33 + 69 * (i - 1), 67, 25, [this, i] { JoinRowClick(i); });
		JoinButtons[static_cast<std::size_t>(i)]->Tag = i;
		KickButtons[static_cast<std::size_t>(i)]
		    = TravelButton(this, "Btn_AssignLeave_1", 310, 131 + 65 * (i - 1), 56, 25, [this, i] { KickClick(i); });
		KickButtons[static_cast<std::size_t>(i)]->Tag = i;
		KickButtons[static_cast<std::size_t>(i)]->Visible = false;
		const auto icon = [this](std::int32_t x, std::int32_t y, std::int32_t size) {
			auto *panel = Make<TJarvo_panel>(this);
			panel->Setup("", x, y, size, size);
			panel->HoverHighlight = false;
			panel->Visible = false;
			return panel;
		};
		ElementIcons[static_cast<std::size_t>(i)] = icon(290, 105 + 65 * (i - 1), 30);
		JobIcons[static_cast<std::size_t>(i)] = icon(206, 100 + 65 * (i - 1), 22);
	}

	StartButton = TravelButton(this, "Btn_StartQueue", 40, 420, 88, 25, [this] { StartQueueClick(); });
	EnterButton = TravelButton(this, "Btn_EnterDup", 148, 425, 88, 25, [this] { EnterDupClick(); });
	LeaveButton = TravelButton(this, "Btn_LeaveDup", 290, 420, 88, 25, [this] { LeaveDupClick(); });
	PrevMembers = TravelButton(this, "Btn_ArrowL_1", 150, 422, 17, 27, [this] { PrevMemberPageClick(); });
	NextMembers = TravelButton(this, "Btn_ArrowR_1", 223, 422, 17, 27, [this] { NextMemberPageClick(); });
	LastMinuteTick = TravelRooms() != nullptr ? TravelRooms()->NowMs() : 0;
	Visible = false;
}

TDupMisForm::~TDupMisForm()
{
	// The pointer is cleared only if it still refers to this object, so destroying an old window
	// does not cut off a newer one.
	if (DupMisForm == this) DupMisForm = nullptr;
}

void TDupMisForm::Reset()
{
	Room = rDupRoomRec {};
	DupState = 0;
	DupMap = 0;
	LastMinuteTick = TravelRooms() != nullptr ? TravelRooms()->NowMs() : 0;
	// Makes the next Show ask for the room list again.
	FirstShow = true;
	RoomPage = RoomPageCount = 0;
	Tab = 3;
	StartedCount = 0;
	RoomList->Clear();
	MemberPage = MemberPageCount = 0;
	KickTargetId = 0;
}

void TDupMisForm::Show()
{
	// The stage window shares this place on the screen.
	if (Faspo_StageForm != nullptr) SetPosition(Faspo_StageForm->Left, Faspo_StageForm->Top);
	TJarvo_Form::Show();
	// The request goes out on the first showing only; later ones reuse the list that the incoming
	// messages keep up to date.
	if (FirstShow) {
		FirstShow = false;
		if (TravelRooms() != nullptr) TravelRooms()->Send(85, 1, 0);
	}
}

void TDupMisForm::Draw()
{
	TJarvo_Form::Draw();
	// The layout is applied on every frame, so message handlers need only change DupState or Tab.
	// It must run before the picture is chosen, because it may change Tab.
	ApplyRoomLayout(DupState != 0);
	const char *pics[] = { "Form_StageDup_1", "Form_StageDup_2", "Form_StageDup_3" };
	if (Tab >= 1 && Tab <= 3) {
		const TPoint s = GetScreenPos();
		UiDrawPic(UiPicIndex(pics[Tab - 1]), s.X, s.Y);
	}
}

void TDupMisForm::ApplyRoomLayout(bool InRoom)
{
	if (InRoom) {
		InfoTab->Visible = true;
		MemberTab->Visible = true;
		ListTab->Visible = true;
		InfoTab->Left = 21;
		// With tabs 66 wide the row becomes 21, 87, 153, and the create button follows at 219.
		// Without a room the list tab takes 21 and the create button 87.
		MemberTab->Left = InfoTab->Left + InfoTab->Width;
		ListTab->Left = MemberTab->Left + MemberTab->Width;
		CreateButton->Left = 219;
		SelectTab(Tab);
		return;
	}
	ListTab->Visible = true;
	ListTab->Left = 21;
	InfoTab->Visible = false;
	MemberTab->Visible = false;
	CreateButton->Left = 87;
	// Forces the list page, overwriting a Tab of 1 or 2 left from an earlier room.
	SelectTab(3);
}

void TDupMisForm::SelectTab(std::int32_t n)
{
	if (n < 1 || n > 3) return;
	// The chosen page's tab stays held down.
	InfoTab->Sticky = n == 1;
	MemberTab->Sticky = n == 2;
	ListTab->Sticky = n == 3;
	const bool list = n == 3, members = n == 2, info = n == 1;
	PrevRooms->Visible = list;
	NextRooms->Visible = list;
	RoomList->Visible = list;
	if (!list) {
		InfoPanel->Visible = false;
		for (std::size_t i = 1; i <= 5; ++i) JoinButtons[i]->Visible = false;
	}
	LeaveButton->Visible = info;
	// Entering needs a started room (state 2) and a player who is not already on an instance map.
	// In the other states the start button takes its place.
	EnterButton->Visible = info && DupState == 2 && !OnInstanceMap();
	StartButton->Visible = info && DupState != 2;
	PrevMembers->Visible = members;
	NextMembers->Visible = members;
	// The member rows' icons are shown by the member page's painting; the other pages hide them.
	if (!members)
		for (std::size_t i = 1; i <= 5; ++i) {
			KickButtons[i]->Visible = false;
			ElementIcons[i]->Visible = false;
			JobIcons[i]->Visible = false;
		}
	// SelectTab runs each frame, so the old Tab is compared to send this once, on the change to
	// the member page. Tab must be assigned after the test: assigned before it, the request would
	// never go out.
	if (members && Tab != 2 && TravelRooms() != nullptr) TravelRooms()->Send(85, 10, 0);
	Tab = n;
}

// Answers false while the host or the map table does not exist yet.
bool TDupMisForm::OnInstanceMap() const
{
	return TravelRooms() != nullptr && DupMisManage != nullptr && DupMisManage->IsInstanceMap(TravelRooms()->Player().mapNo);
}

void TDupMisForm::OpenCreateIfNoRooms()
{
	// The create window opens by itself only if this window is visible, no started rooms were
	// reported and the list is empty. CreateDupClick then hides this window.
	if (Visible && StartedCount == 0 && RoomList->Count() == 0) CreateDupClick();
}

void TDupMisForm::SetRoom(std::uint16_t RoomMap, std::uint8_t MemberCount, std::string_view CreatorName, std::int32_t CreatorId)
{
	// Rejects other maps before touching anything, so the current room and page stay as they were.
	if (DupMisManage == nullptr || !DupMisManage->IsInstanceMap(RoomMap)) return;
	Tab = 1;
	Room.RoomMap = RoomMap;
	Room.MemberCount = MemberCount;
	Room.CreatorId = CreatorId;
	FillRoomTexts(Room, RoomMap);
	Room.CreatorName = std::string(CreatorName);
}

void TDupMisForm::MinuteTick()
{
	TravelRoomHost *h = TravelRooms();
	if (h == nullptr) return;
	// The frame clock is a 32-bit tick count: the difference survives its wrap.
	const std::uint64_t now = h->NowMs();
	// The cast keeps the low 32 bits: from 0xFFFFFF00 to 0x00000100 the difference is 0x200, or
	// 512 ms, not a huge number.
	if (static_cast<std::uint32_t>(now - LastMinuteTick) <= 60000) return;
	LastMinuteTick = now;
	// The tick restarts in every state, but only a started room loses a minute, and the count
	// stops at 0.
	if (DupState == 2 && Room.RemainMinutes >= 1) --Room.RemainMinutes;
}

bool TDupMisForm::HasMember(std::int32_t Id) const
{
	const std::string id = std::to_string(Id);
	// Ids are compared as decimal text, the form the list holds. Only the loaded ids are searched,
	// so a member on another page is not found.
	return std::find(MemberIds.begin(), MemberIds.end(), id) != MemberIds.end();
}

bool TDupMisForm::IsMarkedMap(std::uint16_t Map) const
{
	// Map 0 is never marked. The search starts at index 1 to pass the filler that RevMarkedMaps
	// puts at the front.
	return Map != 0 && std::find(MarkedMaps.begin() + 1, MarkedMaps.end(), Map) != MarkedMaps.end();
}

void TDupMisForm::InformationTabClick()
{
	// The stage window is placed at this window's position, just as Show takes over the stage
	// window's, so the two seem to be one window with tabs.
	Hide();
	if (TravelRoomHost *h = TravelRooms()) {
		h->PlaceWindow("Faspo_StageForm", Left, Top);
		h->ShowWindow("Faspo_StageForm");
		h->SwitchStagePage(false);
	}
}

void TDupMisForm::MissionTabClick()
{
	Hide();
	if (TravelRoomHost *h = TravelRooms()) {
		h->PlaceWindow("Faspo_StageForm", Left, Top);
		h->ShowWindow("Faspo_StageForm");
		h->SwitchStagePage(true);
	}
}

void TDupMisForm::CreateDupClick()
{
	// This window closes even if there is no create window to open in its place.
	Hide();
	if (CreateDupMisForm == nullptr) return;
	CreateDupMisForm->SetPosition(Left, Top);
	CreateDupMisForm->Show();
}

void TDupMisForm::PrevRoomPageClick()
{
	// Pages count from 1: page 2 goes back to 1, and page 1 stays. RoomPage changes before the
	// send because the call itself carries no page number.
	if (RoomPage - 1 < 1) return;
	--RoomPage;
	if (TravelRooms() != nullptr) TravelRooms()->Send(85, 2, 0);
}

void TDupMisForm::NextRoomPageClick()
{
	// On page 3 of 3 the test is 4 > 3, so nothing is sent.
	if (RoomPage + 1 > RoomPageCount) return;
	++RoomPage;
	if (TravelRooms() != nullptr) TravelRooms()->Send(85, 2, 0);
}

void TDupMisForm::PrevMemberPageClick()
{
	if (MemberPage - 1 < 1) return;
	--MemberPage;
	if (TravelRooms() != nullptr) TravelRooms()->Send(85, 11, 0);
}

void TDupMisForm::NextMemberPageClick()
{
	// Uses the page count last received, which RevMemberPage and RevMemberJoined both update.
	if (MemberPage + 1 > MemberPageCount) return;
	++MemberPage;
	if (TravelRooms() != nullptr) TravelRooms()->Send(85, 11, 0);
}

void TDupMisForm::JoinRowClick(std::int32_t i)
{
	if (i < 1 || i > RoomList->Count()) return;
	// Maps holds text that AddRoom made from 16-bit numbers, so the conversion back fits. The map
	// goes into RequestBody before the send, since the call does not pass it.
	const std::uint16_t map = static_cast<std::uint16_t>(std::stoul(RoomList->Maps[static_cast<std::size_t>(i - 1)]));
	RoomList->RequestBody = base::ByteWriter().U16(map).Take();
	if (TravelRooms() != nullptr) TravelRooms()->Send(85, 4, 0);
}

void TDupMisForm::StartQueueClick()
{
	if (TravelRooms() != nullptr) TravelRooms()->Send(85, 7, 0);
}

void TDupMisForm::EnterDupClick()
{
	TravelRoomHost *h = TravelRooms();
	if (h == nullptr) return;
	// The answer comes through a callback, so it fetches the host again and tests the map at that
	// moment, not at the click. A blocked teleport ends silently, while a map that forbids it, or
	// map 11094, gives a notice.
	h->Ask("Enter to instance room?", [] {
		TravelRoomHost *host = TravelRooms();
		if (host == nullptr || host->IsTeleportBlocked()) return;
		const std::uint16_t map = host->Player().mapNo;
		if (!host->IsNoTeleportMap(map) && map != 11094)
			host->Send(85, 9, 0);
		else
			host->Notice("Can't teleport", 1500);
	}, [] {});
}

void TDupMisForm::LeaveDupClick()
{
	TravelRoomHost *h = TravelRooms();
	if (h == nullptr) return;
	h->Ask("Want to leave instance?", [] {
		TravelRoomHost *host = TravelRooms();
		if (host == nullptr) return;
		// Battle is tested when the player confirms, as it may have begun while the question was
		// open.
		if (host->Player().inBattle)
			host->Notice("Can't use here", 1500);
		else
			host->Send(85, 6, 0);
	}, [] {});
}

void TDupMisForm::KickClick(std::int32_t i)
{
	TravelRoomHost *h = TravelRooms();
	if (h == nullptr || i < 1 || i > 5) return;
	// Only the room's creator may remove members, and only in state 1, before the start.
	if (h->Player().id != Room.CreatorId || DupState != 1) return;
	// The member shown in row i: the i-th id of the member page.
	if (static_cast<std::size_t>(i) > MemberIds.size()) return;
	const std::int32_t id = std::stoi(MemberIds[static_cast<std::size_t>(i - 1)]);
	// The creator's own row is left out, so the creator cannot remove himself this way.
	if (id == Room.CreatorId) return;
	// Stored before the question because the callback captures nothing and the send carries no id.
	KickTargetId = id;
	std::string name;
	if (id == h->Player().id)
		name = h->Player().name;
	else
		h->WorldPlayerName(id, name);
	h->Ask("Want " + name + " to leave team?", [] {
		if (TravelRooms() != nullptr) TravelRooms()->Send(85, 13, 0);
	}, [] {});
}

TDupOrderList::TDupOrderList(TJarvo_GrBasic *AParent)
    : TJarvo_Component(AParent)
{
	ClassText = "TDupOrderList";
	PixelHitTest = false; // no picture: the rows draw themselves
	FocusCandidate = false;
	EscapeCloses = false;
}

std::int32_t TDupOrderList::RowAt(std::int32_t X, std::int32_t Y) const
{
	const TPoint s = GetScreenPos();
	const std::int32_t px = X - s.X, py = Y - s.Y;
	// Negative py must be refused before the division: -5 / 69 is 0 in C++ and would count as the
	// first row.
	if (px < 0 || px >= Width || py < 0) return -1;
	const std::int32_t row = py / 69;
	// Each 69-pixel step has 59 pixels of row and a gap of 10. At py = 127 the offset is 58 and
	// row 1 is hit; at 130 it is 61, in the gap, so the result is -1. At most five rows can be
	// hit, however many are listed.
	if (row >= std::min(Count(), 5) || py - 69 * row >= 59) return -1;
	return row;
}

void TDupOrderList::MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	TJarvo_Component::MouseDown(Shift, X, Y);
	const std::int32_t row = RowAt(X, Y);
	if (row < 0 || TravelRooms() == nullptr) return;
	// A click on the row sends the same request as its join button in JoinRowClick.
	const std::uint16_t map = static_cast<std::uint16_t>(std::stoul(Maps[static_cast<std::size_t>(row)]));
	RequestBody = base::ByteWriter().U16(map).Take();
	TravelRooms()->Send(85, 4, 0);
}

void TDupOrderList::DrawHint()
{
	TJarvo_Component::DrawHint();
	Hovered = 1;
}

void TDupOrderList::AddRoom(std::uint16_t Map, std::string_view CreatorName, std::uint8_t PlayersIn, std::string_view Extra)
{
	// A map that is not an instance map gets no row, so the caller must not assume that each call
	// adds one.
	if (DupMisManage == nullptr || !DupMisManage->IsInstanceMap(Map)) return;
	const RoomScene s = TravelRooms() != nullptr ? TravelRooms()->Scene(Map) : RoomScene {};
	const RoomMark m = s.markWord != 0 && TravelRooms() != nullptr
	    ? TravelRooms()->Mark(static_cast<std::uint16_t>(s.markWord - 1))
	    : RoomMark {};
	// The six lists run in parallel, with one entry per room at the same index. An entry added to
	// or removed from one must be matched in the others, or RowOf would point at another room's
	// data.
	Creators.emplace_back(CreatorName);
	Extras.emplace_back(Extra);
	Maps.push_back(std::to_string(Map));
	Levels.push_back(std::to_string(s.levelLimit));
	Titles.push_back(m.exists ? m.name : s.name);
	Players.push_back(std::to_string(PlayersIn) + "/" + std::to_string(s.maxPlayers));
}

void TDupOrderList::Clear()
{
	Titles.clear();
	Creators.clear();
	Levels.clear();
	Maps.clear();
	Extras.clear();
	Players.clear();
	// The pending request is dropped too, as it names a room from the list just emptied.
	RequestBody.clear();
}

std::int32_t TDupOrderList::RowOf(std::uint16_t map) const
{
	const std::string key = std::to_string(map);
	for (std::size_t i = 0; i < Maps.size(); ++i)
		if (Maps[i] == key) return static_cast<std::int32_t>(i);
	// The caller must test for -1 before using the result as an index, as UpdateRoomRow does.
	return -1;
}

} // namespace orvel
