// Unit Yorva_Menu (instances, travel and navigation): the instance window with its three
// pages and the client's copy of the player's room, the room detail window, the creation
// confirmation window, the instance-creation window and their two lists, the objective
// list and the instance status overlay, and the kind-85 room messages.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "features/travel/RoomHost.h"
#include "features/travel/TravelHost.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"
#include "ui/Jarvo_UI_Memo.h"
#include "ui/Jarvo_UI_Scroll.h"
#include "ui/Jarvo_UI_SelectText.h"

namespace orvel::net {
class ReceiveRegistry;
}

namespace orvel {

struct rDupGoalSlot {
	std::uint16_t Unused = 0;
	std::uint16_t NpcId = 0; // 0 an empty slot
	std::uint16_t Target = 0;
	std::uint16_t Done = 0;
};

struct rDupRoomRec {
	std::int32_t CreatorId = 0;
	std::uint16_t RoomMap = 0;
	std::uint8_t MemberCount = 0;
	std::array<rDupGoalSlot, 12> Goals {}; // 1..11 shown
	std::string Title, Description, LevelText, MaxPlayersText, TimeText, CreatorName;
	std::uint16_t Boss = 0;
	std::uint16_t BossState = 0;
	std::int32_t RemainMinutes = 0;
	std::string RemainPrefix;
};

// Minutes as "1hr30 min", or "59 min" under an hour.
std::string FormatMinutes(std::int32_t minutes);
// A number as text, "None" for 0.
std::string NumberOrNone(std::int32_t value);
// The room texts of a room map from the scene and mark tables (title, description,
// level, players and time texts); false for a map without a scene record.
void FillRoomTexts(rDupRoomRec &room, std::uint16_t map);
// "and also" + "3 min" + "Clear", or the minutes alone.
std::string RemainText(const rDupRoomRec &room);

// Where the objective list draws.
class ObjectiveCanvas {
public:
	virtual ~ObjectiveCanvas() = default;
	virtual void Text(std::string_view text, std::int32_t x, std::int32_t y, std::int32_t style, std::uint32_t colour) = 0;
	virtual void Picture(std::string_view name, std::int32_t x, std::int32_t y) = 0;
};

// A page counter in the cells of the digit strip "Num_MainInfo" (eleven cells stacked, the
// eleventh the separator): from (x, y), one cell left when the page has two digits.
void DrawPageCounter(std::int32_t page, std::int32_t count, std::int32_t x, std::int32_t y);

// The room list's pop-up: its lines and where it opens (window coordinates), to the right
// of the list or, when that passes the screen's 800 pixels, to its left.
struct RoomInfoPanel {
	std::vector<std::string> lines;
	std::int32_t left = 0, top = 0, width = 196, height = 0;
};
RoomInfoPanel ShowInfoPanel(std::string_view creatorName, std::int32_t windowX, std::int32_t aLeft, std::int32_t aTop,
    std::int32_t aWidth);

// The objective list of a room: slots 1..11 and the boss; done counts above a target are
// lowered to it in the record.
void DrawObjectives(ObjectiveCanvas &canvas, rDupRoomRec &room, std::uint8_t dupState, std::int32_t X, std::int32_t Y,
    std::int32_t Step, std::int32_t Style, std::uint32_t Colour, bool Progress, bool Icons);

// The room list of the instance window.
// The instance window's room list: it takes presses, and a press on a listed row asks the
// server for that room's details (85/4), as the row's join button does.
class TDupOrderList : public TJarvo_Component {
public:
	explicit TDupOrderList(TJarvo_GrBasic *AParent = nullptr);
	std::vector<std::string> Titles, Creators, Levels, Maps, Extras, Players;
	std::string RequestBody;
	void AddRoom(std::uint16_t Map, std::string_view CreatorName, std::uint8_t PlayersIn, std::string_view Extra);
	void Clear();
	std::int32_t Count() const { return static_cast<std::int32_t>(Maps.size()); }
	std::int32_t RowOf(std::uint16_t map) const; // -1 none
	// The listed row under the screen point (rows 59 high, 69 apart), -1 none.
	std::int32_t RowAt(std::int32_t X, std::int32_t Y) const;
	void MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	// The window handler asks the element under the pointer for its hint: the list is then
	// hovered until a frame finds another element there (ClearHover).
	void DrawHint() override;
	void ClearHover() { Hovered = 0; }
	std::uint8_t Hovered = 0;
};

class TJarvo_panel;

class TDupMisForm : public TJarvo_Form {
public:
	explicit TDupMisForm(TJarvo_GrBasic *AParent = nullptr);
	~TDupMisForm() override;

	// The player's room state (0 none, 1 in a room, 2 started) and its map.
	std::uint8_t DupState = 0;
	std::uint16_t DupMap = 0;

	TJarvo_FixedButton *InfoTab = nullptr, *MemberTab = nullptr, *ListTab = nullptr, *CreateButton = nullptr;
	TJarvo_FixedButton *PrevRooms = nullptr, *NextRooms = nullptr;
	TJarvo_FixedButton *StartButton = nullptr, *EnterButton = nullptr, *LeaveButton = nullptr;
	TJarvo_FixedButton *PrevMembers = nullptr, *NextMembers = nullptr;
	std::array<TJarvo_FixedButton *, 6> JoinButtons {};
	std::array<TJarvo_FixedButton *, 6> KickButtons {};
	// The member page's rows 1..5: the models as painted (the travel host keeps their
	// characters), whether each was painted, element and job icons.
	std::array<TravelMember, 6> MemberModels {};
	std::array<bool, 6> ModelShown {};
	std::array<TJarvo_panel *, 6> ElementIcons {}, JobIcons {};
	TDupOrderList *RoomList = nullptr;
	// The room-list pop-up's frame; its box and lines are painted over it.
	TJarvo_panel *InfoPanel = nullptr;

	std::uint8_t RoomPage = 0, RoomPageCount = 0, MemberPage = 0, MemberPageCount = 0;
	std::int32_t KickTargetId = 0;
	bool FirstShow = true;
	std::uint64_t LastMinuteTick = 0;
	std::int32_t Tab = 3;
	std::int32_t StartedCount = 0;
	rDupRoomRec Room;
	std::vector<std::string> MemberIds;
	std::vector<std::uint16_t> MarkedMaps { 0 };

	void Reset();
	void Show() override;
	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	// Tab 2: a member's model double-clicked becomes the chat bar's whisper target.
	void DblClick() override;
	// The member row 1..5 whose model area (screen coordinates) holds the point, 0 none.
	std::int32_t MemberAt(std::int32_t X, std::int32_t Y) const;
	void ApplyRoomLayout(bool InRoom);
	void SelectTab(std::int32_t n);
	void OpenCreateIfNoRooms();
	void SetRoom(std::uint16_t RoomMap, std::uint8_t MemberCount, std::string_view CreatorName, std::int32_t CreatorId);
	void MinuteTick();
	bool IsRoomListed(std::uint16_t Map) const { return RoomList->RowOf(Map) >= 0; }
	bool HasMember(std::int32_t Id) const;
	bool IsMarkedMap(std::uint16_t Map) const;
	void DrawMissionStatus(std::int32_t X, std::int32_t Y);

	void InformationTabClick();
	void MissionTabClick();
	void CreateDupClick();
	void PrevRoomPageClick();
	void NextRoomPageClick();
	void JoinRowClick(std::int32_t i);
	void StartQueueClick();
	void EnterDupClick();
	void LeaveDupClick();
	void PrevMemberPageClick();
	void NextMemberPageClick();
	void KickClick(std::int32_t i);

	// The room messages (body from the sub-code on).
	void RevRoomList(std::string_view Body);
	void RevResult(std::string_view Body);
	void RevRoomState(std::string_view Body);
	void RevMemberPage(std::string_view Body);
	void RevMemberJoined(std::string_view Body);
	void RevRoomAdded(std::string_view Body);
	void RevRemainTime(std::string_view Body);
	void RevGoalProgress(std::string_view Body);
	void RevRoomClosed(std::string_view Body);
	void RevMemberLeft(std::string_view Body);
	void RevStartCount(std::string_view Body);
	void RevMarkedMaps(std::string_view Body);
	void UpdateRoomRow(std::uint16_t RoomMap, std::uint8_t Count, std::uint8_t Flag);

private:
	bool OnInstanceMap() const;
	void PaintRoomInfo();
	void PaintRoomList(const TJarvo_HInputDevice &Input);
	void PaintMembers();
};

class TDupDetailForm : public TJarvo_Form {
public:
	explicit TDupDetailForm(TJarvo_GrBasic *AParent = nullptr);
	~TDupDetailForm() override;
	rDupRoomRec Detail;
	struct MemberLine {
		std::string Name;
		std::int32_t Id = 0;
	};
	std::vector<MemberLine> Members;
	TJarvo_FixedButton *JoinButton = nullptr;
	// The members as shown: one line each (the name, the id as its data), scrolled by the
	// arrows and the bar.
	TJarvo_SelectText *MemberList = nullptr;
	TJarvo_ScrollButton *MemberBar = nullptr;

	void RevRoomDetail(std::string_view Body);
	void RevJoinResult(std::string_view Body);
	void SetDetail(std::uint16_t RoomMap, std::uint8_t Count);
	void JoinClick();
	void AddMember(std::int32_t Id, std::uint8_t Count, std::uint16_t RoomMap);
	void RemoveMember(std::int32_t Id, std::uint8_t Count, std::uint16_t RoomMap);
	void Paint(TJarvo_HInputDevice &Input) override;
};

class TEnterDupMsgForm : public TJarvo_Form {
public:
	explicit TEnterDupMsgForm(TJarvo_GrBasic *AParent = nullptr);
	~TEnterDupMsgForm() override;
	TJarvo_Memo *TextBox = nullptr;
	void Show() override;
	void OkClick();
	void CloseClick();
};

// One instance the creation window offers.
struct DupInstanceRow {
	std::string Title, Description, Level, MaxPlayers, TimeLimit;
	std::uint16_t Map = 0;
	std::uint8_t ResetFlag = 0;
	std::uint8_t EventMark = 0; // one of the forty event marks
};

class TCreateDupMisForm : public TJarvo_Form {
public:
	explicit TCreateDupMisForm(TJarvo_GrBasic *AParent = nullptr);
	~TCreateDupMisForm() override;
	std::vector<DupInstanceRow> InstanceList, AllInstances;
	std::uint8_t Filled = 0;
	std::int32_t Chosen = -1;
	std::string RequestBody;
	std::int32_t Page = 1, PageCount = 1;
	std::vector<std::uint8_t> OwnedMarks;
	std::int32_t Hovered = -1; // the row under the pointer
	std::array<TJarvo_FixedButton *, 3> PageTabs {}; // the room, member and room-list pages
	TJarvo_FixedButton *CreateTab = nullptr;

	void Show() override;
	void Hide() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	void MouseMove(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	void MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	// A double click on a row asks for the room as OK does.
	void DblClick() override;
	void LayOutTabs(bool InRoom);
	// The listed row under the screen point, -1 none.
	std::int32_t RowAt(std::int32_t X, std::int32_t Y) const;
	void ClearChoice();
	void CloseClick();
	void OkClick();
	void CreateRoom();
	void ChooseRow(std::int32_t Index);
	void PrevPageClick();
	void NextPageClick();
	void ShowPage(std::int32_t APage);
	void PageTabClick(std::int32_t Tag);
	void PlaceConfirmWindow();
	void FillLists();
	void BuildOwnedMarks();
	// The instance groups 1..n in order of ascending level limit (group numbers).
	static std::vector<int> InstanceOrder();

private:
	bool AddInstance(std::vector<DupInstanceRow> &list, std::uint16_t Map);
	bool ConfirmShown() const;
};

extern TDupMisForm *DupMisForm;
extern TDupDetailForm *DupDetailForm;
extern TEnterDupMsgForm *EnterDupMsgForm;
extern TCreateDupMisForm *CreateDupMisForm;

// Kind 85 by sub-code to the instance windows.
void RegisterInstanceRoutes(net::ReceiveRegistry &registry);

} // namespace orvel
