// The house scene (characters subsystem): in a house the depth comes from the furniture
// grid, not from screen rows. The characters are put on their grid cells, then each pass
// walks the cells from the back row to the front, within a cell from the floor layer up:
// the furniture standing there (a multi-cell piece in slices along its back edges), the
// posed furniture users, the walls, the pillar and the piece being placed, and the
// characters of the cell right after its floor layer. The overlay pass walks the same way.
#include <array>
#include <cstdint>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/SceneHost.h"
#include "actors/SceneRules.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "platform/Clock.h"
#include "platform/ElapsedTime.h"

namespace orvel {

namespace {

// Draws a house room cell by cell, then goes over the same cells for the overlay. A HousePass
// lives for one call of DrawHouseScene: it refills the cell list and occupancy counts in
// manager.House, draws the grid of the current area, and may change between areas 5 and 6 to draw
// a second one. HouseOverlayPass reuses that list and takes the entries marked 2, so it has to run
// after DrawHouseScene has filled and marked them.
constexpr std::int32_t kFirstRow = 15, kLastRow = 50, kFirstColumn = 27, kLastColumn = 44;
constexpr std::uint8_t kWallPiece = 201;
constexpr std::uint16_t kFrontOverlayItem = 39025;
constexpr std::int32_t kRoomPicture = 10003;

bool InRect(const TRect &r, std::int32_t x, std::int32_t y)
{
	return x >= r.Left && x <= r.Right && y >= r.Top && y <= r.Bottom;
}
// The furniture rectangles are inclusive; a pass draws them widened by one cell.
TRect Widened(TRect r)
{
	r.Right += 1;
	r.Bottom += 1;
	return r;
}
// Right and Bottom are exclusive here, which suits a rectangle that went through Widened: Right 42
// becomes 43, so column 42 still passes and 43 does not. A rectangle straight from the layout
// needs InRect instead.
bool InView(const TRect &r, std::int32_t x, std::int32_t y)
{
	return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
}
// An item added here also gets a place in DrawUsers: without an entry of its own there, as with
// 39005 and 39022, it takes the default offsets.
bool IsBathItem(std::uint16_t item)
{
	switch (item) {
	case 39005:
	case 39022:
	case 39024:
	case 39031:
	case 39177:
	case 39433:
	case 39470:
	case 39564:
		return true;
	default:
		return false;
	}
}

struct Cell {
	std::int32_t Column = 0, Row = 0;
};

// Draws a seated character in its own saved look while it wears an NPC's figure.
template <class Draw> void InAltLook(THuman &c, Draw &&draw)
{
	if (c.UtensilMark == 0 || c.TransformNpcId == 0) {
		draw();
		return;
	}
	// All four values are saved before the first is overwritten, because the saved look replaces
	// the same fields the drawing reads.
	const std::uint16_t shape = c.TransformNpcId;
	const std::uint8_t body = c.BodyType;
	const std::uint16_t figure = c.FigureNo;
	const auto colours = c.PartColour2;
	c.TransformNpcId = 0;
	c.BodyType = c.TransformBodyType;
	c.FigureNo = c.TransformFigureNo;
	c.PartColour2 = c.TransformLook;
	// Put back also when the drawing has ended the seat.
	struct Restore {
		THuman &c;
		std::uint16_t shape;
		std::uint8_t body;
		std::uint16_t figure;
		std::array<std::uint8_t, THuman::ColourDigitCount> colours;
		// Runs on the way out even if draw throws. A change that draw itself makes to one of these
		// four fields is lost.
		~Restore()
		{
			c.TransformNpcId = shape;
			c.BodyType = body;
			c.FigureNo = figure;
			c.PartColour2 = colours;
		}
	} restore { c, shape, body, figure, colours };
	draw();
}

// The later fields are initialised from manager and from the global Player, in the order they are
// declared, so manager has to stay ahead of state.
struct HousePass {
	THumManage &manager;
	SceneHouse &house;
	SceneHost &host = Scene();
	TPlayer &local = *Player;
	HouseSceneState &state = manager.House;
	// The area whose grid is being drawn. SecondPass changes it between 5 and 6, while
	// local.HouseArea stays where the player is.
	std::uint8_t drawArea = Player->HouseArea;
	Cell playerCell {};
	// The area number before Run corrects it for a blocked passage. CellShown and the door flag at
	// the end of Run work from this uncorrected value.
	std::uint8_t rawSubArea = 0;
	// Set when row 39 is reached and not cleared again in this object. The rows run upwards in
	// number, so rows 15 to 38 of the first pass still see false, while a second pass sees the
	// final answer from its first row.
	bool doorSeen = false;
	// Sized 131 so that piece numbers 1 to 130 index it directly. Both passes share it, so a piece
	// finished in the first is not drawn again in the second.
	std::array<bool, 131> pieceDrawn {};
	bool dragDrawn = false;
	// Keeps its last value between cells: a wall cell that matches no rule in DrawWallPiece takes
	// the style of the wall drawn before it, or 0 at the start.
	std::int32_t wallStyle = 0;
	TRect view {};
	int pass = 1;

	Cell CellOf(std::int32_t x, std::int32_t y) const
	{
		Cell c;
		house.PixelToCell(x, y, c.Column, c.Row);
		return c;
	}

	// A sitting character's cell is its piece's far corner; a user's is its map point, 20
	// pixels lower at a piece with a sub-kind grade.
	Cell CharacterCell(const THuman &c, bool frontException) const
	{
		// The seat comes before the piece in use. If the seat's piece is not placed, the test
		// falls through to the piece in use and then to the plain map point.
		if (c.UtensilMark >= 1 && c.UtensilMark <= 130) {
			const HousePiece piece = house.Utensil(c.UtensilMark);
			if (piece.Placed) {
				if (frontException && piece.Item == kFrontOverlayItem) return { piece.Column, piece.Row };
				// Columns and Rows count the corner cell itself: a piece at column 30, row 20 that
				// is 2 wide and 3 deep gives cell 31, 22, the last of its cells the walk reaches.
				return { piece.Column + piece.Columns - 1, piece.Row + piece.Rows - 1 };
			}
		}
		if (c.UtensilInUse >= 1 && c.UtensilInUse <= 130) {
			const HousePiece piece = house.Utensil(c.UtensilInUse);
			const bool graded = piece.Placed && FItem != nullptr && FItem->GetSubKindLGrade(piece.Item) != 0;
			return CellOf(c.MapX, c.MapY + (graded ? 20 : 0));
		}
		return CellOf(c.MapX, c.MapY);
	}

	void AddCell(std::int32_t index, std::uint8_t kind, Cell cell)
	{
		if (state.Cells.size() >= HouseSceneState::CellCapacity) throw std::out_of_range("house cell list full");
		state.Cells.push_back(
		    { index, kind, static_cast<std::uint8_t>(cell.Column), static_cast<std::uint8_t>(cell.Row), 0 });
		// The occupancy table covers columns 26 to 44 and rows 14 to 50. The test comes first
		// because OccupancyAt throws outside its table; an entry beyond it stays in the list but
		// is not counted.
		if (cell.Column - 26 >= 0 && cell.Column - 26 <= 18 && cell.Row - 14 >= 0 && cell.Row - 14 <= 36)
			++state.OccupancyAt(cell.Column, cell.Row);
	}

	// Being in area 5 or 6 is enough by itself, whatever the local player's area. PassSkips
	// filters further when the character is about to be drawn.
	bool AreaShared(const TBasePlayer &p) const
	{
		return p.HouseArea == local.HouseArea || p.HouseArea == 5 || p.HouseArea == 6;
	}

	void CollectCells()
	{
		// The counts and the list are emptied together, since DrawGrid uses a cell's count to know
		// when to stop searching the list.
		for (auto &column : state.Occupancy)
			column.fill(0);
		state.Cells.clear();
		const bool sits = local.UtensilMark >= 1 && local.UtensilMark <= 130;
		const bool uses = local.UtensilInUse >= 1 && local.UtensilInUse <= 130;
		// Entries sharing a cell are drawn in list order: the local player, the local partners,
		// the other players, then their partners.
		AddCell(1, KindLocalPlayer, CharacterCell(local, true));
		// The timer is asked last, so it matters only for a player who poses without sitting or
		// using a piece. Storing the time after the sound keeps 2500 ms between two sounds.
		if (!sits && !uses && local.HousePoseFlag != 0 && IsTimeElapsedMs(2500, state.PoseSoundTime)) {
			house.PlayPoseSound();
			state.PoseSoundTime = platform::Now();
		}
		for (std::size_t slot = 1; slot <= 10; ++slot)
			if (const TFollowNpc &p = local.PartnerAt(slot); p.Shown != 0 && p.Id != 0)
				AddCell(static_cast<std::int32_t>(slot), KindFollower, CellOf(p.MapX, p.MapY));
		const std::int32_t players = std::min(manager.PlayerCount, MaxOtherPlayers);
		for (std::int32_t slot = 1; slot <= players; ++slot) {
			const TPlayers *other = Players.At(slot);
			if (other == nullptr) {
				// An empty slot inside the counted range means the count is out of step. The
				// recount does not shorten this loop, because its bound was copied beforehand.
				manager.RecountPlayers();
				continue;
			}
			if (other->Id != 0 && AreaShared(*other)) AddCell(slot, KindOtherPlayer, CharacterCell(*other, false));
		}
		// A second loop over the same slots, so that the other players all enter the list before
		// the first of their partners.
		for (std::int32_t slot = 1; slot <= players; ++slot) {
			const TPlayers *other = Players.At(slot);
			if (other == nullptr) {
				manager.RecountPlayers();
				continue;
			}
			if (other->Id == 0 || other->ActivePartnerId == 0 || !AreaShared(*other)) continue;
			const TFollowNpc &p = other->PartnerAt(other->ActivePartner);
			// Follower numbers 1 to 10 are the local player's partner slots, so the others start
			// at 11: the partner of the player in slot 3 is entry 13. DrawCharacter and the
			// overlay subtract 10 again.
			AddCell(slot + 10, KindFollower, CellOf(p.MapX, p.MapY));
		}
	}

	void DrawCarpets(bool visibleOnes)
	{
		const std::int32_t count = house.FloorUtensilCount();
		std::int32_t seen = 0;
		// The slots may have gaps, so the loop counts filled ones and stops once it has met as
		// many as the house reports.
		for (std::int32_t slot = 1; slot <= 130 && seen < count; ++slot) {
			const std::int32_t g = house.FloorUtensil(slot);
			if (g == 0) continue;
			++seen;
			// With visibleOnes the house decides what shows, and Run makes that call after
			// SetPlayerArea. Without it the piece's own area has to match the player's.
			if (visibleOnes ? house.UtensilVisible(g) : house.Utensil(g).Area == local.HouseArea)
				house.DrawPiece(g, 0, 0);
		}
	}

	// ---- The owner of the house and its furniture users.
	const TBasePlayer *Owner() const
	{
		// The owner may be neither the local player nor among the other players here. The result
		// is then null, and callers have to test it.
		const std::uint32_t owner = house.OwnerId();
		if (owner == local.Id) return &local;
		const std::int32_t slot = manager.IndexOfId(owner);
		return slot != 0 ? Players.At(slot) : nullptr;
	}
	// The two kinds of player are read from different fields: SittingUtensil for the local owner,
	// UtensilMark for an owner among the others.
	bool OccupiedFront(std::int32_t g) const
	{
		const TBasePlayer *owner = Owner();
		if (owner == &local) return local.SittingUtensil == g;
		return owner != nullptr && owner->UtensilMark == g;
	}
	// Cuts an upright strip out of a 300 pixel wide picture whose middle, 150, lies on DrawX. With
	// left 120 and width 60 it takes pixels 120 to 180 and draws them from DrawX - 30.
	void FrontPart(std::int32_t g, const HousePiece &piece, std::int32_t left, std::int32_t width)
	{
		house.DrawPieceFront(g, TRect { left, 0, left + width, 300 }, piece.DrawX - 150 + left, piece.DrawY - 150 + 15);
	}

	void PoseUser(THuman &figure, const HousePiece &piece, std::int32_t dx, std::int32_t dy, std::uint8_t pose)
	{
		figure.PlaceAt(piece.MapX + dx, piece.MapY + dy);
		figure.Motion = pose;
	}

	// DrawFurniture calls this for the cells of a multi-cell piece until its far corner is done,
	// so the figure is drawn over again after the later slices. Whatever is added here has to bear
	// being repeated within one frame.
	void DrawUsers(std::int32_t g, const HousePiece &piece)
	{
		const TBasePlayer *ownerConst = Owner();
		if (ownerConst == nullptr) return;
		auto &owner = const_cast<TBasePlayer &>(*ownerConst);
		if (!owner.AuxFigure) return;
		THuman &figure = *owner.AuxFigure;
		const bool own = &owner == &local;
		const bool even = piece.Even;
		const std::uint16_t item = piece.Item;
		TFollowNpc &partner = owner.PartnerAt(owner.ActivePartner);
		// Takes over the partner's look and starts the action only when the figure has another
		// motion or belongs to another partner, so a matching figure is not restarted.
		const auto seatPartner = [&](std::uint8_t action) {
			if (figure.Motion != action || figure.Id != owner.ActivePartnerId) {
				figure.CopyFrom(partner);
				figure.StartAction(action, 255);
			}
		};
		if (item == 39105 && owner.UtensilInUse == g) {
			// The local owner's figure on item 39105 is left to HouseOverlayPass.
			if (own) return;
			PoseUser(figure, piece, even ? -13 : 16, 8, even ? 7 : 1);
			figure.StartAction(0, 255);
			house.DrawFigure(figure);
		} else if ((item == 39132 || item == 39493) && owner.UtensilInUse == g) {
			if (!own) {
				seatPartner(even ? 27 : 26);
				PoseUser(figure, piece, even ? 10 : -6, even ? 20 : 30, even ? 27 : 26);
			}
			house.DrawFigure(figure);
		} else if (IsBathItem(item) && owner.UtensilMark == g) {
			if (own) {
				if (owner.ActivePartner == 0 || owner.TeamState != 0) return;
				figure.Bathing = 1;
				// The flag is set even when the NPC byte keeps the figure from being drawn.
				if (host.NpcByte89(figure.Id) == 0) house.DrawFigure(figure);
				return;
			}
			if (owner.TeamState != 0) return;
			seatPartner(66);
			struct Offset {
				std::int32_t ex, ey, ox, oy;
			};
			// The first pair serves an even piece, the second an odd one, and the item tests below
			// replace the default. Item 39031 on an odd piece ends with -10, 20 and pose 73.
			Offset o { 15, 2, -10, 2 };
			if (item == 39024 || item == 39470) o = { 35, 30, -35, 30 };
			if (item == 39177 || item == 39564) o = { 20, 12, -20, 10 };
			if (item == 39433) o = { 19, -6, -15, -5 };
			if (item == 39031) o = { 15, 2, -10, 20 };
			PoseUser(figure, piece, even ? o.ex : o.ox, even ? o.ey : o.oy, even ? 67 : 73);
			figure.Bathing = 1;
			house.DrawFigure(figure);
		}
	}

	void DrawFurniture(std::int32_t x, std::int32_t y, std::int32_t l, std::int32_t g)
	{
		const HousePiece piece = house.Utensil(g);
		if (!piece.Placed) return;
		// Stands before the drawn test, so the door is noted even when the piece itself is already
		// finished.
		if (y == 39 && TFItem::IsUtensilGroupA(piece.Item)) doorSeen = true;
		bool &drawn = pieceDrawn.at(static_cast<std::size_t>(g));
		if (drawn) return;
		if (piece.Columns <= 1 && piece.Rows <= 1) {
			house.DrawPiece(g, 0, 0);
			if (piece.Area == drawArea && TFItem::IsUtensilGroupE(piece.Item)) {
				// Owner returns either the local player or an entry of Players, so once the local
				// player is ruled out the cast to TPlayers below holds.
				const TBasePlayer *owner = Owner();
				if (owner == &local && local.UtensilInUse == g && local.AuxFigure)
					host.DrawLocalPlayer(local);
				else if (owner != nullptr && owner != &local && owner->UtensilInUse == g && owner->AuxFigure)
					host.DrawOtherPlayer(*const_cast<TPlayers *>(static_cast<const TPlayers *>(owner)));
			}
			drawn = true;
			return;
		}
		// Both count from 1 at the piece's own corner, which leaves 0, 0 to mean the whole piece
		// in the single-cell call above.
		const std::int32_t dx = x - piece.Column + 1, dy = y - piece.Row + 1;
		// A piece may be met on several layers of the grid; drawing on its own layer alone keeps
		// the slices from being repeated.
		if (l != piece.Layer || dx < 1 || dy < 1) return;
		const bool firstColumn = x == piece.Column && y >= piece.Row && y <= piece.Row + piece.Rows - 1;
		const bool firstRow = y == piece.Row && x >= piece.Column && x <= piece.Column + piece.Columns - 1;
		// Slices lie along the first row and first column. A piece 2 wide and 3 deep has six cells
		// but is drawn in four slices.
		if (firstColumn || firstRow) house.DrawPiece(g, dx, dy);
		// Each step off the diagonal is a 30 pixel strip: dx 3, dy 1 starts at 210, and dx 1, dy 2
		// starts at 90. The diagonal itself, pixels 120 to 180, is left to DrawFrontMiddle so that
		// it lands over the sitter.
		if (piece.Item == kFrontOverlayItem && OccupiedFront(g) && dx != dy)
			FrontPart(g, piece, dx > dy ? 150 + (dx - dy) * 30 : 150 - (dy - dx) * 30 - 30, 30);
		if (piece.Area == drawArea) DrawUsers(g, piece);
		// The far corner is the last cell the walk reaches, so marking the piece any earlier would
		// cut off its remaining slices.
		if (x == piece.Column + piece.Columns - 1 && y == piece.Row + piece.Rows - 1) drawn = true;
	}

	void DrawWallPiece(std::int32_t x, std::int32_t y)
	{
		const std::uint8_t area = local.HouseArea;
		if (area == 0 || area == 1) {
			wallStyle = house.WallStyle(1);
		} else if (area == 5) {
			// These tests overlap and the last match wins: cell 35, 30 first gets style 3, then
			// style 5 if the door was seen. Rows 23 to 34 come before row 39, so style 5 can only
			// appear in a second pass.
			if (InRect({ 31, 38, 42, 50 }, x, y)) wallStyle = house.WallStyle(2);
			if (InRect({ 31, 26, 42, 37 }, x, y)) wallStyle = house.WallStyle(3);
			if (InRect({ 31, 15, 42, 25 }, x, y)) wallStyle = house.WallStyle(4);
			if (doorSeen && InRect({ 27, 23, 38, 34 }, x, y)) wallStyle = house.WallStyle(5);
		} else if (area == 6) {
			wallStyle = house.WallStyle(doorSeen ? 2 : 5);
		}
		// The last argument tells whether the wall goes on in the next column, which for column 44
		// reads column 45, one beyond the walk.
		house.DrawWall(drawArea, x, y, wallStyle, house.GridCell(drawArea, x + 1, y, 1) == kWallPiece);
	}

	// Pass 1 leaves out players of area 6 seen from area 5, and others of the upper room
	// seen from it unless they stand in its layout rectangle 4; pass 2 draws only those.
	bool PassSkips(const TBasePlayer &p, const Cell &cell) const
	{
		const bool inRect4 = InRect(house.LayoutRect(4), cell.Column, cell.Row);
		if (pass == 1)
			return (local.HouseArea == 5 && p.HouseArea == 6) || (local.HouseArea == 6 && p.HouseArea != 6 && !inRect4);
		return p.HouseArea != 6 && !inRect4;
	}

	// Called right after a character is drawn, so the middle strip of the piece covers the sitter.
	// It works on the piece's diagonal cells only.
	void DrawFrontMiddle(const TBasePlayer &p, std::int32_t x, std::int32_t y, std::int32_t l)
	{
		const std::int32_t g = house.GridCell(drawArea, x, y, l);
		if (g < 1 || g > 130) return;
		const HousePiece piece = house.Utensil(g);
		if (!piece.Placed || piece.Item != kFrontOverlayItem || x - piece.Column != y - piece.Row) return;
		const std::uint32_t owner = house.OwnerId();
		bool seated = false;
		if (&p == &local)
			seated = OccupiedFront(g);
		else
			seated = p.UtensilMark == g && (p.Id == owner || p.TeamLeaderId == owner || p.TeamLeaderId == local.Id);
		if (seated) FrontPart(g, piece, 120, 60);
	}

	void DrawCharacter(const HouseCellEntry &e, std::int32_t x, std::int32_t y, std::int32_t l)
	{
		if (e.Kind == KindLocalPlayer) {
			InAltLook(local, [&] {
				host.StepPlayerEffects(0);
				host.DrawLocalPlayer(local);
			});
			DrawFrontMiddle(local, x, y, l);
			host.DrawEmote(local);
		} else if (e.Kind == KindOtherPlayer) {
			TPlayers *other = Players.At(e.Index);
			if (other == nullptr || PassSkips(*other, { e.Column, e.Row })) return;
			InAltLook(*other, [&] {
				host.StepPlayerEffects(e.Index);
				host.DrawOtherPlayer(*other);
			});
			DrawFrontMiddle(*other, x, y, l);
			host.DrawEmote(*other);
		} else if (e.Kind == KindFollower) {
			if (e.Index <= 10) {
				host.DrawPartner(local.PartnerAt(static_cast<std::size_t>(e.Index)));
				return;
			}
			TPlayers *owner = Players.At(e.Index - 10);
			if (owner == nullptr || PassSkips(*owner, { e.Column, e.Row })) return;
			host.DrawPartner(owner->PartnerAt(owner->ActivePartner));
		}
	}

	// The view cuts cells off only in sub-areas 4 to 7. There 4 still shows row 39 and 5 still
	// shows row 26 outside the view; in other sub-areas the whole grid is drawn.
	bool CellShown(std::int32_t x, std::int32_t y) const
	{
		if (InView(view, x, y)) return true;
		switch (rawSubArea) {
		case 4:
			return y == 39;
		case 5:
			return y == 26;
		case 6:
		case 7:
			return false;
		default:
			return true;
		}
	}

	void DrawGrid()
	{
		const HouseDrag drag = house.Drag();
		for (std::int32_t y = kFirstRow; y <= kLastRow; ++y)
			for (std::int32_t x = kFirstColumn; x <= kLastColumn; ++x)
				for (std::int32_t l = 1; l <= 5; ++l) {
					if (!CellShown(x, y)) continue;
					const std::int32_t g = house.GridCell(drawArea, x, y, l);
					if (g >= 1 && g <= 130)
						DrawFurniture(x, y, l, g);
					else if (g == kWallPiece && l == 1)
						DrawWallPiece(x, y);
					if (house.PillarPlacingAt(x, y, l)) house.DrawPlacingPillar();
					// The piece being placed is finished at its far corner on its top layer. One
					// that is 2 wide, 1 deep and 2 high from layer 1 ends at its second column on
					// layer 2.
					if (drag.Shown && !dragDrawn && x >= drag.Column && x <= drag.Column + drag.Columns - 1
					    && y >= drag.Row && y <= drag.Row + drag.Rows - 1 && l >= drag.Layer) {
						house.DrawDragSlice(x - drag.Column + 1, y - drag.Row + 1);
						if (x == drag.Column + drag.Columns - 1 && y == drag.Row + drag.Rows - 1
						    && l == drag.Layer + drag.Height - 1)
							dragDrawn = true;
					}
					const std::uint16_t count = state.OccupancyAt(x, y);
					std::uint16_t counted = 0;
					for (HouseCellEntry &e : state.Cells) {
						// The count ends the search early, and cells without characters skip the
						// list altogether.
						if (counted >= count) break;
						if (e.Drawn != 0 || e.Column != x || e.Row != y) continue;
						// The mark keeps the entry from being taken again on the higher layers.
						// HouseOverlayPass looks for this value 2.
						e.Drawn = 2;
						++counted;
						DrawCharacter(e, x, y, l);
					}
				}
	}

	// The upper rooms and the passage of area 5 choose the room picture and whether the
	// second pass draws; false when the room picture cannot be loaded.
	bool SecondPass(bool &draw)
	{
		// Set first, so that the early returns below mean a single pass.
		draw = false;
		const bool blocked = house.PassageBlocked(0);
		if (local.HouseArea == 5) {
			const std::uint8_t a = house.AreaAt(playerCell.Column, playerCell.Row, 5);
			const std::int32_t r = playerCell.Row;
			if (a == 4 && r != 39) {
				house.SetGridEdge(5, house.LayoutRect(4));
			} else if (r == 27 || (a != 5 && r != 39)) {
				if (blocked || local.UpperRoomPending != 0) {
					house.SetGridEdge(5, house.LayoutRect(6));
					// Has to be read before the switch, which may change the picture. The pending
					// flag is cleared only if the picture was a different one.
					const bool changed = house.RoomPicture() != 10196;
					if (!house.SwitchRoomPicture(10196)) return false;
					if (changed) local.UpperRoomPending = 0;
				}
				return true;
			} else if (blocked || r != 39) {
				house.SetGridEdge(5, house.LayoutRect(5));
				return house.SwitchRoomPicture(10193);
			}
		}
		std::int32_t wanted = 0;
		if (drawArea == 5) {
			drawArea = 6;
			view = house.LayoutRect(7);
			wanted = doorSeen ? kRoomPicture : 10191;
		} else if (drawArea == 6) {
			drawArea = 5;
			view = house.LayoutRect(4);
			wanted = kRoomPicture;
		} else {
			return true;
		}
		if (!house.SwitchRoomPicture(wanted)) return false;
		view = Widened(view);
		// From area 5 the wanted picture is 10003 only if the door was seen, so without a door the
		// switch to 10191 happens but no second pass follows.
		draw = house.RoomPicture() == kRoomPicture;
		return true;
	}

	void DrawPass()
	{
		if (local.UpperRoomPending != 0 && local.HouseArea == 6) {
			house.MoveViewIntoUpperRoom();
			local.UpperRoomPending = 0;
		}
		house.SeeThroughWalls(drawArea, playerCell.Column, playerCell.Row);
		DrawGrid();
	}

	void Run()
	{
		CollectCells();
		// Comes before the passes because DrawGrid reads the drag state once, at its start.
		house.PrepareDrag();
		if (!house.CarpetOption()) DrawCarpets(false);
		const TBasePlayer *leader = nullptr;
		if (local.TeamLeaderId != 0 && local.TeamLeaderId != local.Id)
			if (const std::int32_t slot = manager.IndexOfId(local.TeamLeaderId); slot != 0) leader = Players.At(slot);
		// In a team led by someone else the leader's position decides which sub-area and view are
		// used, provided the leader is found among the other players.
		playerCell = leader != nullptr ? CellOf(leader->MapX, leader->MapY) : CellOf(local.MapX, local.MapY);
		rawSubArea = house.AreaAt(playerCell.Column, playerCell.Row, local.HouseArea);
		std::uint8_t sub = rawSubArea;
		// The two corrections ask for different rows, 39 and 27, so one frame can apply just one
		// of them.
		if (sub == 4 && playerCell.Row == 39 && house.PassageBlocked(0)) sub = 5;
		if (sub == 5 && playerCell.Row == 27 && house.PassageBlocked(0)) sub = 6;
		house.SetPlayerArea(sub);
		if (house.CarpetOption()) DrawCarpets(true);
		view = Widened(house.AreaRect(drawArea));
		pass = 1;
		DrawPass();
		bool second = false;
		// When the room picture cannot be loaded, the door flag and the crafting panel are skipped
		// for this frame.
		if (!SecondPass(second)) return;
		if (second) {
			pass = 2;
			DrawPass();
		}
		std::uint8_t doorInPassage = doorSeen ? 1 : 0;
		// The flag stays 1 only with a door seen in sub-area 4 or 7, and in 4 not while passage 4
		// is blocked on row 39.
		if ((rawSubArea == 4 && house.PassageBlocked(4) && playerCell.Row == 39)
		    || (rawSubArea != 4 && rawSubArea != 7))
			doorInPassage = 0;
		house.SetDoorInPassage(doorInPassage);
		Player->DrawCraftingPanel();
	}
};

} // namespace

void DrawHouseScene(THumManage &manager)
{
	SceneHouse *house = Scene().House();
	// Tested before HousePass is built, since its fields bind to *Player and *house at once.
	if (Player == nullptr || house == nullptr) return;
	HousePass { manager, *house }.Run();
}

void HouseOverlayPass(THumManage &manager)
{
	SceneHouse *house = Scene().House();
	if (Player == nullptr || house == nullptr) return;
	TPlayer &local = *Player;
	// One label at most is shown per call. Floor pieces are asked first and so win over the
	// furniture in the grid.
	bool label = false;
	if (house->FloorUtensilCount() != 0)
		for (std::int32_t slot = 1; slot <= 130 && !label; ++slot)
			if (const std::int32_t g = house->FloorUtensil(slot); g != 0 && house->PointerOnPiece(g)) {
				house->DrawPieceLabel(g);
				label = true;
			}
	const std::uint8_t a = local.HouseArea;
	const std::int32_t background = house->RoomPicture();
	// Repeats the condition under which the scene drew twice: room picture 10003 and an area of 5
	// or 6.
	const int passes = background == kRoomPicture && (a == 5 || a == 6) ? 2 : 1;
	const std::uint32_t owner = house->OwnerId();
	HouseSceneState &state = manager.House;
	for (int pass = 1; pass <= passes; ++pass) {
		const std::uint8_t area = pass == 1 ? a : (a == 5 ? 6 : 5);
		const TRect rect = Widened(pass == 1 ? house->AreaRect(a) : house->LayoutRect(a == 5 ? 7 : 4));
		const TRect rect4 = house->LayoutRect(4);
		for (std::int32_t y = kFirstRow; y <= kLastRow; ++y)
			for (std::int32_t x = kFirstColumn; x <= kLastColumn; ++x)
				for (std::int32_t l = 1; l <= 5; ++l) {
					if (!InView(rect, x, y)) continue;
					if (!house->PillarEditing() && !label) {
						const std::int32_t g = house->GridCell(area, x, y, l);
						const HousePiece piece = g >= 1 && g <= 130 ? house->Utensil(g) : HousePiece {};
						if (piece.Placed) {
							if (piece.Item == 39105) {
								if (owner == local.Id && local.UtensilInUse == g && local.AuxFigure) {
									local.AuxFigure->Draw();
								} else if (const std::int32_t slot = manager.IndexOfId(owner); slot != 0) {
									TPlayers *o = Players.At(slot);
									if (o != nullptr && o->UtensilInUse == g && o->AuxFigure) {
										// The overlay places another owner's figure again before
										// drawing it, with the same offset whether the piece is
										// even or odd.
										o->AuxFigure->PlaceAt(piece.MapX - 13, piece.MapY + 8);
										o->AuxFigure->Draw();
									}
								}
							}
							if (house->PointerOnPiece(g)) {
								house->DrawPieceLabel(g);
								label = true;
							} else if (house->DrawGoodsLabel(g)) {
								label = true;
							}
						}
					}
					if (house->PillarEditing() && house->PillarPlacingAt(x, y, l)) house->DrawPlacingPillar();
					const std::uint16_t count = state.OccupancyAt(x, y);
					std::uint16_t counted = 0;
					for (HouseCellEntry &e : state.Cells) {
						if (counted >= count) break;
						// Takes only what the scene pass has marked; the change to 3 then keeps an
						// entry from coming up twice here.
						if (e.Drawn != 2 || e.Column != x || e.Row != y) continue;
						e.Drawn = 3;
						++counted;
						if (e.Kind == KindLocalPlayer) {
							local.Draw();
							local.DrawStallTitle();
							local.DrawGuildEmblem();
							local.DrawBubble();
							continue;
						}
						if (e.Kind == KindFollower && e.Index <= 10) {
							local.PartnerAt(static_cast<std::size_t>(e.Index)).Draw();
							continue;
						}
						TPlayers *p = Players.At(e.Kind == KindOtherPlayer ? e.Index : e.Index - 10);
						if (p == nullptr) continue;
						const THuman &at = e.Kind == KindOtherPlayer ? static_cast<const THuman &>(*p)
						                                             : p->PartnerAt(p->ActivePartner);
						// Uses the present map point, because the entry's own cell may be the far
						// corner of the piece a player sits on.
						std::int32_t column = 0, row = 0;
						house->PixelToCell(at.MapX, at.MapY, column, row);
						const bool inRect4 = InRect(rect4, column, row);
						// The same conditions as in HousePass::PassSkips; a change to one has to
						// be made to both.
						const bool skip = pass == 1
						    ? (a == 5 && p->HouseArea == 6) || (a == 6 && p->HouseArea != 6 && !inRect4)
						    : p->HouseArea != 6 && !inRect4;
						if (skip) continue;
						if (e.Kind == KindOtherPlayer) {
							p->Draw();
							p->DrawStallTitle();
							p->DrawGuildEmblem();
							p->DrawBubble();
						} else {
							p->PartnerAt(p->ActivePartner).Draw();
						}
					}
				}
	}
}

std::uint16_t &HouseSceneState::OccupancyAt(std::int32_t column, std::int32_t row)
{
	// Column 26, row 14 is element 0, 0. A smaller value turns into a huge index in the cast, and
	// at() throws instead of reading outside the table.
	return Occupancy.at(static_cast<std::size_t>(column - 26)).at(static_cast<std::size_t>(row - 14));
}

} // namespace orvel
