// The castle layout editor (village and castle strategy): `TCastleEdit`, which knows the
// battle-grid cells of the chosen castle map with their heights and its base area, what
// stands on each base slot, turns the mouse on the map into layout requests (70/8, 70/11),
// draws the cell marks and the barricades, and applies the server's 70/8 answers. The
// server owns the layout; nothing here changes a slot by itself.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "world/CellGrid.h"

namespace orvel {

namespace net {
class BodyReader;
}
class TFightEnterInfo;
class TFightSceInfo;
class TSetSceElement;
class TSwmData;

// What the editor asks of the running client.
class CastleEditHost {
public:
	virtual ~CastleEditHost() = default;
	// The start refusals: the guild, the guild page's list and build right, the war, the team.
	virtual std::uint32_t OwnGuildId() const = 0;
	virtual bool GuildOnGuildPage() const = 0;
	virtual bool HasBuildRight() const = 0;
	virtual std::uint8_t GuildWarState() const = 0;
	virtual bool InTeam() const = 0;
	virtual std::uint16_t PlayerMap() const = 0;
	virtual bool SceneReady() const = 0;
	// The teleport gate; it shows its own reason when it refuses.
	virtual bool TeleportBlocked() = 0;
	virtual void Notice(std::string_view Text, std::int32_t Ms) = 0;
	virtual void Ask(std::string_view Text, std::function<void()> OnOk) = 0;
	virtual void ChatLine(std::string_view Text) = 0;
	// 70/8 (the start request), 70/11 (the layout request); the bodies come from the editor.
	virtual void Send(std::uint8_t Kind, std::uint8_t Sub) = 0;
	virtual std::uint32_t TickCount() const = 0;
	virtual void SetCursor(int Kind) = 0;
	virtual void PlaySound(std::string_view File) = 0;
	virtual void SetWalkOnEditMap(bool On) = 0;
	// The editor window and, in building mode, the resource window shown; the social window hidden.
	virtual void ShowEditorWindows(std::uint8_t Mode) = 0;
	// The editor window hidden with its choices cleared.
	virtual void HideEditorWindow() = 0;
	// The editor window drops the held building, with its sound or silently.
	virtual void DropHeld(bool Sound) = 0;
	virtual ScreenPoint ViewOrigin() const = 0;
	virtual void DrawPicture(std::string_view Name, std::int32_t X, std::int32_t Y) = 0;
};

// One castle map's fixed facts.
struct CastleMapInfo {
	std::int32_t EntryKey = 0;
	GridCell FirstBase {};
	int Columns = 0, Rows = 0;
};
// Castle maps 1..3; entry 0 for any other number.
const CastleMapInfo &CastleMap(int Map);

// The barricade: the only building kind; its picture element, name and costs.
constexpr std::int32_t kBarricadeElement = 21441;
constexpr std::array<std::int32_t, 3> kBarricadeCosts { 100, 20, 30 };
std::string_view CastleBuildingName(int Kind);
std::int32_t CastleBuildingElement(int Kind);

class TCastleEdit {
public:
	static constexpr int kGridW = 51, kGridH = 101;
	static constexpr int kNone = 256;

	TCastleEdit();
	~TCastleEdit();
	TCastleEdit(const TCastleEdit &) = delete;
	TCastleEdit &operator=(const TCastleEdit &) = delete;

	void SetLinks(CastleEditHost *Host, const TFightEnterInfo *Entries, const TFightSceInfo *Chips,
	    TSwmData *Elements);

	void Reset();
	void AskBuildFort(std::uint8_t Mode, bool Ask);
	bool CanStartEdit();
	void LoadMapGrid(int Map);
	bool IsBaseCell(GridCell Cell) const;
	GridCell SlotToCell(int Map, int Column, int Row) const;
	// The slot's column and row; column kNone when no slot lies on the cell.
	std::pair<int, int> CellToSlot(int Map, GridCell Cell) const;
	int BuildingAt(GridCell Cell) const;
	GridCell PickRaisedCell(GridCell Cell) const;
	ScreenPoint GetCellScreenPos(GridCell Cell) const;
	void MouseDown(std::uint8_t Button, std::int32_t X, std::int32_t Y);
	void MouseUp(std::uint8_t Button, std::int32_t X, std::int32_t Y);
	void MouseMove(std::int32_t X, std::int32_t Y);
	void SetSelection(bool On);
	void DrawCellMarks();
	void DrawLayout();
	void DrawHeldBuilding();
	void RevCastleEditMessage(net::BodyReader &Body);
	// The editor window takes a building up (kind 1..) or drops it (0).
	void Hold(int Kind);
	// The map view's pan of this frame while dragging: the previous drag point minus the
	// current one, after which the previous point follows; none without a drag.
	std::optional<ScreenPoint> TakePanStep();

	// The send builder's answers: 70/8's two bytes and 70/11's request bytes.
	std::uint8_t RequestedMode() const { return requestedMode_; }
	const std::string &Request() const { return request_; }

	// State read by the windows and the map view.
	std::uint8_t Mode() const { return mode_; }
	std::uint8_t Map() const { return map_; }
	std::uint8_t HeldKind() const { return heldKind_; }
	bool Selected() const { return selected_ != 0; }
	GridCell SelectedCell() const { return { selectedX_, selectedY_ }; }
	bool Dragging() const { return dragging_ != 0; }
	ScreenPoint DragPoint() const { return drag_; }
	ScreenPoint PreviousDragPoint() const { return prevDrag_; }
	std::uint8_t Slot(int Map, int Column, int Row) const;
	bool Usable(GridCell Cell) const;
	std::int8_t Height(GridCell Cell) const;

private:
	struct Cell {
		std::uint8_t Usable = 0;
		std::int8_t Height = 0;
		std::uint8_t Base = 0;
	};
	Cell &At(int X, int Y) { return grid_[static_cast<std::size_t>(X) * kGridH + static_cast<std::size_t>(Y)]; }
	const Cell &At(int X, int Y) const { return grid_[static_cast<std::size_t>(X) * kGridH + static_cast<std::size_t>(Y)]; }
	std::uint8_t *SlotPtr(int Map, int Column, int Row);
	void SendRequest(std::string Bytes);
	void TryPlace();
	void TryMove();
	void Delete();
	void LoadHeldElement(int Kind);
	void ShowDeleteHint();
	GridCell PointerCell(std::int32_t X, std::int32_t Y) const;

	CastleEditHost *host_ = nullptr;
	const TFightEnterInfo *entries_ = nullptr;
	const TFightSceInfo *chips_ = nullptr;
	TSwmData *elements_ = nullptr;
	ScreenPoint drag_ {}, prevDrag_ {};
	std::uint8_t dragging_ = 0;
	double pressTime_ = 0;
	std::uint8_t requestedMode_ = 0;
	std::uint8_t hintShown_ = 0;
	std::uint8_t mode_ = 0, map_ = 0;
	std::vector<Cell> grid_ = std::vector<Cell>(static_cast<std::size_t>(kGridW) * kGridH);
	std::int8_t highest_ = 0;
	std::array<std::uint8_t, 13 * 4> layout1_ {};
	std::array<std::uint8_t, 26 * 4> layout2_ {};
	std::array<std::uint8_t, 13 * 5> layout3_ {};
	ScreenPoint pointer_ {};
	std::uint8_t targetX_ = 0, targetY_ = 0, clickedX_ = 0, clickedY_ = 0;
	std::unique_ptr<TSetSceElement> held_;
	std::int32_t heldIndex_ = 0;
	std::uint8_t heldKind_ = 0, selected_ = 0, selectedX_ = 0, selectedY_ = 0;
	std::uint8_t deleteHint_ = 0;
	std::string request_;
};

} // namespace orvel
