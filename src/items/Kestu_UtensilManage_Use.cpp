// The placed utensils under the mouse: a click uses the piece (seats, lying pieces, doors and
// wall extensions, the timed machines and the windows of the house), a press starts the
// drag of the owner's piece, its release recycles it, uses it in place or asks to move it
// (62/3), and a right click offers to take it back. Also the house's investment question.
#include <cstdlib>
#include <string>

#include "base/ByteWriter.h"
#include "data/TFItem.h"
#include "items/ItemHost.h"
#include "items/Kestu_ThingLists.h"
#include "items/Kestu_PillarManage.h"
#include "items/Kestu_UtensilManage.h"
#include "items/UtensilHost.h"
#include "items/UtensilPerson.h"
#include "text/Big5Cut.h"
#include "ui/Jarvo_UI_Input.h"

namespace orvel {

namespace {

// Map pixels, counted on each axis by itself and with the limit included: a player at MapX 330
// reaches a piece at PosX 500, one at 329 does not.
constexpr std::int32_t kReach = 170;
// A video player (39071) and a game machine (39094) work with a television (39051, else
// the wide one, 39113) within two cells of them.
constexpr std::uint16_t kVideoPlayer = 39071, kGameMachine = 39094, kTelevision = 39051, kWideTelevision = 39113;
constexpr int kTvReach = 2;
constexpr std::uint16_t kTelescope = 39072, kSkyChart = 39055;

// This is a square test, not a distance, so a piece 170 off on both axes still counts as
// reachable. Click, the right click and UseInPlace share it.
bool WithinReach(const TGdUtensil &u, const UtensilPerson &p)
{
	return std::abs(u.PosX - p.MapX()) <= kReach && std::abs(u.PosY - p.MapY()) <= kReach;
}

// Two-seat pieces are tracked per seat, 1 and 2. Other seat pieces are treated as full as soon as
// somebody else sits on them.
bool IsTwoSeat(std::int32_t id) { return id == 39480 || id == 39133 || id == 39568; }

bool IsSeatPiece(const TFItem &items, std::uint16_t id)
{
	return TFItem::IsItem39046(id) || TFItem::IsItem39060(id) || id == 39190 || id == 39427
	    || TFItem::IsUtensilGroupF(id) || items.GetSubKindLGrade(id) != 0 || TFItem::IsUtensilGroupE(id) || id == 39477
	    || id == 39480 || id == 39133 || id == 39487;
}

// The machines that DropItem accepts as a target for recycling. A piece dropped on a piece outside
// this list is handled as a normal drop.
bool IsRecyclingMachine(std::int32_t id)
{
	return id == 38055 || id == 38061 || id == 38065 || id == 38066 || id == 38067;
}

// Pieces a visitor may still click.
bool VisitorMayClick(const TFItem &items, std::uint16_t id)
{
	return TFItem::IsItem39057(id) || items.GetSubKindOGrade(id) != 0 || id == 39046 || id == 39060 || id == 39190
	    || id == 39427 || TFItem::IsUtensilGroupA(id) || TFItem::IsUtensilGroupB(id) || items.GetItem39073Grade(id) != 0
	    || TFItem::IsItem39099(id) || TFItem::GetUtensilGroupCId(id) != 0 || id == 39110 || id == 39114
	    || TFItem::IsUtensilGroupF(id) || id == 39487;
}

// Bag slots count from 1 up to and including kBagSlots.
bool BagHolds(const TPlayerItems &bag, std::uint16_t itemId)
{
	for (int slot = 1; slot <= TPlayerItems::kBagSlots; ++slot)
		if (bag.Bag(slot).ItemId == itemId) return true;
	return false;
}

// A slot whose ItemId is 0 counts as empty.
int FreeBagSlots(const TPlayerItems &bag)
{
	int free = 0;
	for (int slot = 1; slot <= TPlayerItems::kBagSlots; ++slot)
		if (bag.Bag(slot).ItemId == 0) ++free;
	return free;
}

// Compares the placed piece's number, not its item id, so two chairs of the same kind are told
// apart. The player's own seat is held apart in SeatPiece.
bool SeatTakenByOthers(const UtensilPerson &p, std::uint16_t fur)
{
	for (const auto &[piece, seat] : p.OthersSeated())
		if (piece == fur) return true;
	return false;
}

} // namespace

// Runs from the general refusals to the special ones, then through the piece kinds. Seats, the
// piano state and the vending window do not end the click by themselves, so one piece may take
// part in several of these steps. From the doors on, a branch that applies mostly returns.
void TGdUtensil::Click()
{
	// The range 1 to 65535 makes the cast to 16 bits below lossless.
	if (Owner == nullptr || Owner->Person() == nullptr || Owner->ItemTable() == nullptr || ItemId <= 0
	    || ItemId > 65535)
		return;
	TUtensilManage &m = *Owner;
	UtensilPerson &p = *m.Person();
	const TFItem &items = *m.ItemTable();
	ItemHost &host = m.Host();
	const auto id = static_cast<std::uint16_t>(ItemId);
	const bool own = m.InOwnHouse();
	// While a craft is being set up without an assigned partner, the click ends before the base
	// class hears of it.
	if (p.CraftSettingUp() && !p.CraftPartnerAssigned()) return;
	if (!own && !VisitorMayClick(items, id)) return;
	// The bath the owner is sitting in does not react to clicks. The test against 0 keeps a player
	// outside any bath from matching a piece numbered 0.
	if (own && p.BathPiece() != 0 && p.BathPiece() == FurnitureNo) return;
	// The base click runs before the reach test, so it also happens for a piece that is too far
	// away to use.
	TJarvo_GrBasic::Click();
	if (!WithinReach(*this, p)) return;
	if (id == 39477 && own) {
		m.RecycleSlot = FurnitureNo;
		p.UseUtensil(FurnitureNo, 1);
	}
	if (IsSeatPiece(items, id)) {
		std::uint8_t seat = 1;
		if (IsTwoSeat(id)) {
			// Indexed by seat number, so entry 0 stays unused. Only other people are marked here,
			// never the player.
			bool taken[3] = { false, false, false };
			for (const auto &[piece, s] : p.OthersSeated())
				if (piece == FurnitureNo && (s == 1 || s == 2)) taken[s] = true;
			if (taken[1] && taken[2]) return;
			// Seat 1 is preferred and 2 is the fallback. The next two lines let a seated player
			// change sides: sitting on 1 with 2 free gives 2, and sitting on 2 with 1 free gives
			// 1. If the other side is taken, the player's own seat is chosen again.
			seat = taken[1] ? 2 : 1;
			if (p.SeatPiece() == FurnitureNo && p.Seat() == 1 && !taken[2]) seat = 2;
			if (p.SeatPiece() == FurnitureNo && p.Seat() == 2 && !taken[1]) seat = 1;
		} else if (SeatTakenByOthers(p, FurnitureNo)) {
			return;
		}
		// 23/71 goes out only when UseUtensil accepts the seat. The click then goes on, because
		// the piece may have a further use below.
		if (p.UseUtensil(FurnitureNo, seat)) host.Send(23, 71, 0);
	}
	// Clicking the piano again brings its window back, while clicking another piece ends the
	// playing. A click on an occupied seat has already returned above and leaves the playing state
	// alone.
	if (p.PianoPlaying()) {
		if (id == 39110) {
			p.StopMusic();
			p.ShowHouseWindow("TPianoForm", FurnitureNo);
		} else {
			p.SetPianoPlaying(false);
			p.HideHouseWindow("TPianoForm");
		}
	}
	// Visitors start the piano here because MouseDown does not let them press it. The owner starts
	// it through the Piano row of a use in place.
	if (id == 39110 && !own) {
		if (p.Riding()) {
			host.Notice("Can't use piano mounted", 1500);
			return;
		}
		if (!m.Furniture().HasFreeSeats(id, FurnitureNo, 3, 2)) {
			host.Notice("Not enough seats", 1500);
			return;
		}
		// Being in a team, walking or a taken seat ends this without a notice. UseUtensil stands
		// last in the chain, so it is tried only when all other conditions hold.
		if (p.TeamState() == 0 && !p.Walking() && !SeatTakenByOthers(p, FurnitureNo) && p.UseUtensil(FurnitureNo, 1)) {
			p.SetPianoPlaying(true);
			p.StopMusic();
			host.Send(23, 99, FurnitureNo);
			p.ShowHouseWindow("TPianoForm", FurnitureNo);
		}
		return;
	}
	// 23/71 depends on UseUtensil accepting the piece, but 23/100 with the item id follows in
	// either case.
	if (TFItem::IsItem39105(id) || TFItem::IsItem39100(id)) {
		if (SeatTakenByOthers(p, FurnitureNo)) return;
		if (p.UseUtensil(FurnitureNo, 1)) host.Send(23, 71, 0);
		host.Send(23, 100, id);
		return;
	}
	if (items.GetSubKindOGrade(id) != 0) p.ShowHouseWindow("TCirva_VendingmachineForm", FurnitureNo);
	if (id == 39349 && own) host.Notice("Replenish is on. Open stall to see options", 1500);
	// The piece number travels in RecycleSlot, as the send itself carries only 0. It must
	// therefore be set before the send.
	const auto sendUse = [&](std::uint8_t sub) {
		m.RecycleSlot = FurnitureNo;
		host.Send(62, sub, 0);
	};
	const std::uint8_t area = m.House().HouseArea();
	TZello_FurnitureMng &furniture = m.Furniture();
	if (TFItem::IsUtensilGroupA(id)) {
		p.EndMaidTalk();
		// Areas 0 and 1 have no row or access test, so a visitor's click on a door is sent there
		// like the owner's.
		if (area == 0 || area == 1) return sendUse(14);
		// On the big house's floors only the doors of row 39 open, from area 5 only from
		// inside the area-4 rectangle.
		if (furniture.HouseCellOfPixel(PosX, PosY).Y != 39) return;
		// The player's map position is turned into a house cell so that it can be compared with
		// the rectangle of area 4, whose edges count as inside. Area 6 has no such condition, and
		// areas other than 0, 1, 5 and 6 end here without a message.
		const HousePoint me = furniture.HouseCellOfPixel(p.MapX(), p.MapY());
		const HouseRect r = GetHouseAreaRect(4);
		if (area == 5 && (me.X < r.Left || me.X > r.Right || me.Y < r.Top || me.Y > r.Bottom)) return;
		if (area != 5 && area != 6) return;
		// The owner skips the access test. For a visitor a blocked piece gives the notice instead
		// of the request.
		if (own || !furniture.IsAccessBlocked(FurnitureNo)) return sendUse(14);
		host.Notice("House access forbidden", 1500);
		return;
	}
	if (TFItem::IsUtensilGroupB(id)) {
		// An extension works only in area 5 and only when its facing is not 1. Otherwise the owner
		// gets a hint and a visitor gets nothing.
		if (area != 5 || furniture.Record(FurnitureNo).Facing() == 1) {
			if (own) host.Notice("\xB1\x4E" + m.ItemNameOf(id) + "Place on House wall to open more space.", 1500);
			return;
		}
		// Row 15 is the end of the extending: an extension standing there sends no request.
		if (furniture.HouseCellOfPixel(PosX, PosY).Y == 15) {
			if (own) host.Notice("Max house space opened", 1500);
			return;
		}
		if (!own && furniture.IsAccessBlocked(FurnitureNo)) {
			host.Notice("House access forbidden", 1500);
			return;
		}
		p.PlaySound("Sound\\SEB0048.Wav");
		sendUse(14);
		return;
	}
	if (TFItem::GetUtensilGroupCId(id) != 0 || id == 38070) return sendUse(14);
	if (id == 39084) {
		p.ShowHouseWindow("TFurMailBoxForm", FurnitureNo);
		return;
	}
	if (TFItem::IsItem39099(id)) {
		p.ShowHouseWindow("TFishBoxForm", FurnitureNo);
		return;
	}
	if (TFItem::IsItem39114(id)) {
		// A visitor's click sends 62/60 directly, while the owner first picks one of three lines,
		// which goes to ChooseAtmService.
		if (!own) return host.Send(62, 60, 0);
		m.House().AskPlayerChoice(
		    "What to use?", "Keep\nTransfer\nExchange", [&m](int line) { m.ChooseAtmService(line); });
		return;
	}
	// All five ids end in the return at the bottom of this block, even when the machine is in the
	// wrong state and nothing was sent.
	const bool timed = id == 39176 || id == 39449 || id == 39486 || id == 39509 || id == 39503;
	if (timed) {
		// The checks run only for a machine in the state its use starts from.
		const auto mayUse = [&](bool busyCheck) {
			// A player in a bath is refused silently, the other refusals show a notice. The comma
			// expressions show the notice and then yield false. With busyCheck false, sitting and
			// crafting are no obstacle.
			if (p.BathPiece() != 0) return false;
			if (p.TeamState() == 2) return host.Notice("Cant do in team", 2000), false;
			if (busyCheck && (p.SeatPiece() != 0 || p.CraftRunning()))
				return host.Notice("Busy, can't use", 2000), false;
			return true;
		};
		if (id == 39176 && AnimState == 0) {
			if (!mayUse(true)) return;
			p.PlaySound("sound\\wav1510.wav");
			// The state changes at once, before any answer, so a second click finds 1 instead of 0
			// and does not send 62/63 again.
			AnimState = 1;
			sendUse(63);
		} else if ((id == 39449 && AnimState == 3) || (id == 39503 && AnimState == 0)) {
			if (!mayUse(true)) return;
			p.PlaySound("sound\\SEB0017.wav");
			// 39449 starts from state 3 and 39503 from state 0. Both go to 4, which is a starting
			// state for neither, so a repeated click sends nothing.
			AnimState = 4;
			sendUse(64);
		} else if (id == 39486 && mayUse(true)) {
			sendUse(66);
		} else if (id == 39509 && furniture.Record(FurnitureNo).MachineStage() != 1 && mayUse(false)) {
			// The stage is tested before mayUse, so a machine at stage 1 shows no refusal notice.
			// This is the one machine that may be used while sitting or crafting.
			sendUse(66);
		}
		return;
	}
	// The delayed call holds a reference to the player and nothing of this piece, so the piece may
	// be gone after 50 ms but the player object must still exist.
	if (id == 39484) host.After(50, [&p] { p.PlaySound("sound\\wav1512.wav"); });
}

// Fills the shared drag item from this piece and hides the piece itself, so that the drag item
// stands in for it. DropItem ends the drag and shows the piece again on each of its ways out.
// Reach is not tested here, only later in UseInPlace.
void TGdUtensil::MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	if (Owner == nullptr || Owner->Person() == nullptr || Owner->Drag == nullptr || ItemId <= 0 || ItemId > 65535)
		return;
	TUtensilManage &m = *Owner;
	UtensilPerson &p = *m.Person();
	const auto id = static_cast<std::uint16_t>(ItemId);
	const TFItem *items = m.ItemTable();
	// A visitor may press only the two kinds that have a use in place for him. The owner may press
	// all pieces except his current bath or seat and pieces others sit on.
	if (!m.InOwnHouse()) {
		if (!TFItem::IsItem39057(id) && (items == nullptr || items->GetItem39073Grade(id) == 0)) return;
	} else if ((p.BathPiece() != 0 && p.BathPiece() == FurnitureNo)
	    || (p.SeatPiece() == FurnitureNo && FurnitureNo != 0) || SeatTakenByOthers(p, FurnitureNo)) {
		return;
	}
	TJarvo_GrBasic::MouseDown(Shift, X, Y);
	// The press point is kept in map coordinates: X 300 with ViewLeft 1000 gives 1300. DropItem
	// compares it with the release point to tell a click from a drag, so a view that scrolled in
	// between also counts as movement.
	PressMapX = X + p.ViewLeft();
	PressMapY = Y + p.ViewTop();
	GrabX = X - DrawX;
	GrabY = Y - DrawY;
	TJarvo_DragItem &drag = *m.Drag;
	const rPlacedFurnitureRec &record = m.Furniture().Record(FurnitureNo);
	drag.Source = this;
	// The piece's own picture of its direction; a wall piece carries its first one, its
	// other wall's picture following the wall it snaps to.
	drag.PicIndex = PicIndex;
	if (items != nullptr && items->IndexOfId(id) != 0) {
		const rItemRec &rec = items->GetItemRecord(id);
		// Flag 4 marks a wall piece, which takes its first picture here whatever its facing. Other
		// pieces take the turned picture when their facing is 1.
		const bool first = (rec.FurnitureFlags & 4) != 0 || record.Facing() != 1;
		const std::int32_t pic = m.House().FindPicture(std::to_string(first ? rec.FurniturePic : rec.TurnedPic));
		// A negative result means the picture was not found, and the piece's current PicIndex
		// stays in use.
		if (pic >= 0) drag.PicIndex = pic;
	}
	drag.ItemId = ItemId;
	drag.Hint = Hint;
	drag.Tag = SlotIndex;
	const TPoint s = GetScreenPos();
	drag.Left = s.X;
	drag.Top = s.Y;
	drag.Width = Width;
	drag.Height = Height;
	drag.SrcX = SrcX;
	drag.SrcY = SrcY;
	drag.SrcW = SrcW;
	drag.SrcH = SrcH;
	// The pointer's offset inside the picture, so that the picture can follow the pointer without
	// jumping to its corner.
	drag.GrabX = X - s.X;
	drag.GrabY = Y - s.Y;
	drag.Dragging = true;
	drag.Visible = true;
	// Cell 0,0 on layer 0 means that no target was chosen, and DropItem then takes the piece's own
	// cell. Without this reset the target of an earlier drag would still be in force.
	drag.TargetCell = {};
	// Starting from the recorded facing lets a wall piece released without moving compare as
	// unchanged.
	drag.WallSide = record.Facing();
	drag.UtensilFlag = 0;
	// The callback refers to the manager and not to this piece, so the manager must outlive the
	// drag.
	drag.OnDrop = [&m](TJarvo_DragItem &d, TJarvo_GrBasic *target) { m.DropItem(d, target); };
	// The router hands the next release to the drag item at once: a click whose press and
	// release come in one frame is then dropped where it was pressed (used in place) instead
	// of the piece staying on the pointer until some later release moves it.
	if (drag.Input != nullptr) drag.Input->DragObject = &drag;
	Hide();
}

// Forwards the release under the same visitor rule as MouseDown. For the owner only the bath he
// sits in is left out.
void TGdUtensil::MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	if (Owner == nullptr) return;
	const auto id = static_cast<std::uint16_t>(ItemId);
	const UtensilPerson *p = Owner->Person();
	if (!Owner->InOwnHouse()) {
		const TFItem *items = Owner->ItemTable();
		if (TFItem::IsItem39057(id) || (items != nullptr && items->GetItem39073Grade(id) != 0))
			TJarvo_GrBasic::MouseUp(Shift, X, Y);
		return;
	}
	if (p == nullptr || p->BathPiece() == 0 || p->BathPiece() != FurnitureNo) TJarvo_GrBasic::MouseUp(Shift, X, Y);
}

void TGdUtensil::RightMouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	TJarvo_GrBasic::RightMouseUp(Shift, X, Y);
	if (Owner == nullptr || Owner->Person() == nullptr || Owner->ItemTable() == nullptr) return;
	TUtensilManage &m = *Owner;
	UtensilPerson &p = *m.Person();
	const TFItem &items = *m.ItemTable();
	const auto id = static_cast<std::uint16_t>(ItemId);
	// Both ends of the range are included, and entries count from 1.
	const auto anyGoods = [this](int from, int to) {
		for (int i = from; i <= to; ++i)
			if (Goods[static_cast<std::size_t>(i)] != 0) return true;
		return false;
	};
	const char *refusal = nullptr;
	if (items.GetSubKindNGrade(id) != 0 && anyGoods(1, 2))
		refusal = "Take items from sale then recycle";
	else if (items.GetSubKindLGrade(id) != 0 && anyGoods(1, 2))
		refusal = "Clear inv before recycling";
	// Only a mode-2 value of the cabinet table would let a cupboard go back with its items;
	// the table's values are the item model's to choose and it gives none, so any item in a
	// cupboard stops the take-back.
	else if (items.GetSubKindMGrade(id) != 0 && anyGoods(1, 10))
		refusal = "Clear inv before recycling";
	else if (items.GetSubKindOGrade(id) != 0 && anyGoods(1, 5))
		refusal = "Take items from sale then recycle";
	else if (TFItem::IsItem39057(id) && anyGoods(1, 10))
		refusal = "Take items from sale then recycle";
	// Goods inside the piece stop the take-back before distance or house ownership are looked at,
	// so this notice can appear for a piece far away.
	if (refusal != nullptr) {
		m.Host().Notice(refusal, 1500);
		return;
	}
	// The display case with a vehicle on it hands the vehicle back instead (62/49).
	if (TFItem::IsItem39001(id) && m.DisplayItem.ItemId != 0) {
		m.House().SetApronStopRequest(m.DisplayItem.FurnitureNo);
		m.Host().Send(62, 49, 0);
		return;
	}
	// A visitor gets the menu only for pieces accepted by IsItem39057. These refusals and the map
	// kinds 105 to 107 below are silent.
	if (p.MaidBusy() || (!m.InOwnHouse() && !TFItem::IsItem39057(id)) || p.PerformingAction()) return;
	if (const int kind = p.MapKind(); kind >= 105 && kind <= 107) return;
	if (m.InOwnHouse()
	    && (p.BathPiece() == FurnitureNo || p.SeatPiece() == FurnitureNo || SeatTakenByOthers(p, FurnitureNo)))
		return;
	// A piece that is being dragged gets no menu. DropItem clears Source at its end, which makes
	// the menu available again.
	if (m.Drag != nullptr && m.Drag->Source == this) return;
	if (!WithinReach(*this, p)) {
		m.Host().Notice("Too far away", 1500);
		return;
	}
	// The menu callbacks take no piece, so the selection must be stored before the menu opens.
	m.SelectedSlot = static_cast<std::uint16_t>(SlotIndex);
	std::string name = m.ItemNameOf(id);
	if (name.size() > 32 - 13) name.resize(32 - 13);
	const std::string text = "Selected #R#B" + name + "/#R/#B" + ", " + " to..";
	// The piece menu: take back, and turn for a piece with a turned picture that does not
	// hang on a wall.
	const rItemRec &record = items.GetItemRecord(id);
	const bool turns = record.TurnedPic != 0 && (record.FurnitureFlags & 4) == 0;
	// The handler is tested when the line is chosen, not when the menu opens, so an unset one does
	// nothing.
	const auto gather = [&m] {
		if (m.GatherSelected) m.GatherSelected();
	};
	if (!turns) {
		m.House().AskPieceMenu(text, nullptr, gather);
		return;
	}
	m.House().AskPieceMenu(
	    text,
	    [&m] {
		    if (m.RotateSelected) m.RotateSelected();
	    },
	    gather);
}

// Gold is tested here and again in ConfirmInvest, since it may change while the question is open.
// Exactly 50 is enough.
void TUtensilManage::RevInvestPrompt()
{
	if (person_ == nullptr || person_->Gold() < 50) {
		host_.Notice("Not enough gold", 2000);
		return;
	}
	house_.AskTimed("Invest 50g", 5000, [this] { ConfirmInvest(); });
}

void TUtensilManage::ConfirmInvest()
{
	if (person_ == nullptr || person_->Gold() < 50) {
		host_.Notice("Not enough gold", 2000);
		return;
	}
	// The owner's number and then the investment word, in this order, are placed in RequestText
	// before the send, which itself carries only 0.
	RequestText = base::ByteWriter().I32(OwnerId).U16(InvestWord).Take();
	host_.Send(23, 69, 0);
}

// Decides what a release means, in this order: general refusals, recycling on a machine, use in
// place when nothing changed, and last a move. Each way out must call finish, or the piece stays
// hidden and the drag item keeps its source.
void TUtensilManage::DropItem(TJarvo_DragItem &drag, TJarvo_GrBasic *target)
{
	// Null when the dragged thing is not a placed piece, for example goods of a stall. The drop
	// then ends at once, and finish shows the goods again.
	auto *u = dynamic_cast<TGdUtensil *>(drag.Source);
	const auto finish = [&] {
		const bool wall = u != nullptr && items_ != nullptr && u->ItemId > 0 && u->ItemId <= 65535
		    && (items_->GetItemRecord(static_cast<std::uint16_t>(u->ItemId)).FurnitureFlags & 4) != 0;
		if (u != nullptr) u->Show();
		// Dragged goods only come back to their piece.
		if (auto *goods = dynamic_cast<TStallInFurItem *>(drag.Source)) goods->Show();
		drag.Source = nullptr;
		// Dragging a wall piece may leave corners marked as hovered. All corners of the current
		// area are cleared, with both loop ends included and missing pillars skipped.
		if (wall && pillars_ != nullptr) {
			const int floor = house_.HouseArea();
			for (int x = 0; x <= kPillarCornersX; ++x)
				for (int y = 0; y <= kPillarCornersY; ++y)
					if (THomePillar *p = pillars_->Pillar(floor, x, y)) p->Hover = 0;
		}
	};
	if (person_ == nullptr || u == nullptr || person_->PerformingAction() || person_->MaidBusy()) {
		finish();
		return;
	}
	UtensilPerson &p = *person_;
	const auto id = static_cast<std::uint16_t>(u->ItemId);
	if (p.BathPiece() != 0) {
		host_.Notice("Can't do in bath", 1000);
		finish();
		return;
	}
	if (p.CraftSettingUp() && p.CraftRunning() && !p.CraftPartnerAssigned() && !TFItem::IsItem39008(id)) {
		host_.Notice("Can't do while using PC", 1000);
		finish();
		return;
	}
	// Pieces with others standing on them stay where they are, whatever the drop.
	const auto stacked = [&] {
		if (!furniture_->HasStackedItems(u->FurnitureNo)) return false;
		host_.Notice("Remove stacked items ", 2000);
		return true;
	};
	auto *machine = dynamic_cast<TGdUtensil *>(target);
	// A piece dropped on itself is not a target and goes on to the use in place or the move.
	if (machine != nullptr && machine != u && machine->FurnitureNo != u->FurnitureNo) {
		if (stacked()) return finish();
		// finish runs after the question has been put, so the piece is visible again while the
		// player decides.
		if (IsRecyclingMachine(machine->ItemId)) return DropOnRecycler(*u, *machine), finish();
	}
	// A reference to the live record, not a copy. The cell and facing tried further down are
	// therefore set on a separate copy.
	rPlacedFurnitureRec &record = furniture_->Record(u->FurnitureNo);
	const bool wall = items_ != nullptr && (items_->GetItemRecord(id).FurnitureFlags & 4) != 0;
	const bool noCell = drag.TargetCell.X == 0 && drag.TargetCell.Y == 0 && drag.TargetCell.Layer == 0;
	const std::int32_t cx = noCell ? record.X() : drag.TargetCell.X;
	const std::int32_t cy = noCell ? record.Y() : drag.TargetCell.Y;
	const std::int32_t cl = noCell ? record.Layer() : drag.TargetCell.Layer;
	// Only a wall piece takes its direction from the drag, since it turns with the wall it snaps
	// to. Other pieces keep their facing in a move.
	const std::uint8_t dir = wall ? drag.WallSide : record.Facing();
	if (cx == record.X() && cy == record.Y() && cl == record.Layer() && dir == record.Facing()) {
		const std::int32_t mapX = p.PointerX() + p.ViewLeft(), mapY = p.PointerY() + p.ViewTop();
		// An unchanged cell alone is not a click. With a press at map point 1300,820 a release at
		// the same point uses the piece, while one at 1301,820 only puts it back.
		if (mapX == u->PressMapX && mapY == u->PressMapY) {
			SelectedSlot = static_cast<std::uint16_t>(u->SlotIndex);
			UseInPlace(*u);
		}
		finish();
		return;
	}
	// A record with Stored 1 takes the player's current area, so the candidate copied below is
	// checked for that area.
	if (record.Stored() == 1) record.SetFloor(house_.HouseArea());
	if (stacked()) return finish();
	if (TFItem::IsItem39001(id) && DisplayItem.ItemId != 0) {
		host_.Notice("Can't move, items on display", 2000);
		finish();
		return;
	}
	rPlacedFurnitureRec moved = record;
	moved.SetCell(cx, cy, cl);
	moved.SetFacing(dir);
	// Any result other than 0 refuses the move, without a notice from here.
	if (furniture_->CheckMove(u->FurnitureNo, moved) != 0) return finish();
	// The candidate must stand inside the furnishable rectangle of the player's area.
	const HouseRect edge = furniture_->FloorRect(house_.HouseArea());
	// A rectangle whose Right and Bottom are both 0 counts as unknown and skips the edge test.
	// Otherwise the edges themselves are allowed cells.
	const bool edgeKnown = edge.Right != 0 || edge.Bottom != 0;
	if (edgeKnown && (cx < edge.Left || cx > edge.Right || cy < edge.Top || cy > edge.Bottom)) {
		finish();
		return;
	}
	if (ClosesLastPassage(record, cy)) {
		host_.Notice("Keep passage clear", 1000);
		finish();
		return;
	}
	// The send carries no position, so these five fields must be filled first. The record keeps
	// its old cell here; only the request goes out.
	RecycleSlot = u->FurnitureNo;
	MoveX = cx;
	MoveY = cy;
	MoveLayer = cl;
	MoveDir = dir;
	host_.Send(62, 3, 0);
	finish();
}

// A piece dropped on a recycling machine: after the refusals the question, whose OK sends
// 62/6 for the piece and the machine.
void TUtensilManage::DropOnRecycler(const TGdUtensil &piece, const TGdUtensil &machine)
{
	const auto id = static_cast<std::uint16_t>(piece.ItemId);
	// A piece in use or a locked item action ends the drop without a notice.
	if (InUseBy(piece.FurnitureNo) || person_->ItemActionLocked(5)) return;
	if (id == 37985 || id == 38002 || id == 38057 || id == 38058 || id == 39111 || id == 39127)
		return host_.Notice(CutBig5(ItemName(id) + "not allowed", 24), 1500);
	if (person_->CraftRunning()) return host_.Notice("Crafting, can't recycle", 1500);
	// RecyclePlacedUtensil takes no arguments, so the piece and the machine are stored here before
	// the question is asked.
	RecycleSlot = piece.FurnitureNo;
	RequestNumber = machine.FurnitureNo;
	RecycleCount = 0;
	const rItemRec &rec = items_->GetItemRecord(id);
	std::string question;
	// Grade 2 or more together with a material word gives material back and so needs a free bag
	// cell; a missing bag counts as full. Other pieces are destroyed and need no space.
	if (rec.Grade >= 2 && rec.MaterialWord != 0) {
		if (bag_ == nullptr || bag_->Grid().FindFreeCell(11031) == 0)
			return host_.Notice("Not enough inv space to recycle", 1500);
		question = "Item will be #R#Brecycled/#R/#B. Sure?";
	} else {
		question = TFItem::GetUtensilGroupCId(id) != 0 ? "Item will be #R#Bdestoryed/#R/#B and released. Sure?"
		                                               : "Item will be #R#Bdestoryed/#R/#B. Are you sure?";
	}
	host_.Ask(
	    question, [this] { RecyclePlacedUtensil(); }, nullptr);
}

// On the big house's floors the last wall extension of an area's passage row stays in its
// row while the player stands on the other side of it.
bool TUtensilManage::ClosesLastPassage(const rPlacedFurnitureRec &record, std::int32_t toRow) const
{
	// True means that the move must be refused. With one extension in row 27 dragged to row 30, an
	// unblocked passage and the player in another area, the result is true. With two extensions in
	// that area, or a drag along row 27, it is false.
	const int floor = house_.HouseArea();
	if ((floor != 5 && floor != 6) || !TFItem::IsUtensilGroupB(record.ItemId()) || pillars_ == nullptr) return false;
	// The area comes from the cell where the piece stands now, since that is the passage it would
	// leave.
	const int area = GetHouseAreaAt(record.X(), record.Y(), record.Floor());
	if (pillars_->CountWallExtensions(area) >= 2 || (record.Y() != 27 && record.Y() != 39) || toRow == record.Y()
	    || pillars_->IsPassageBlocked(area))
		return false;
	const GridPoint me = furniture_->GetPlayerCell();
	return GetHouseAreaAt(me.X, me.Y, floor) != area;
}

void TUtensilManage::OfferTvGames(const TGdUtensil &machine, int tv)
{
	// The choice returns only a line number, so the machine and the television are stored before
	// the question opens.
	MachineIndex = static_cast<std::uint16_t>(machine.SlotIndex);
	TvIndex = static_cast<std::uint16_t>(tv);
	house_.AskPlayerChoice("Choose to play mini-game", "Box\nSlots\nEgg machine\nPoke Poke\nFlip game\nClaw\nGem Slots",
	    [this](int line) { ChooseMinigame(line); });
}

// The rows of a use in place, tested in order: a row that applies acts, and a row with its
// stop flag ends the use there; the others go on to the next row. A refusal inside a row
// (its notice shown) ends the use as well.
struct UseInPlaceRows {
	// Lives on the stack of UseInPlace. A callback that runs later, such as the answer to a
	// question, must capture the manager and not this struct.
	struct Use {
		TUtensilManage &m;
		UtensilPerson &p;
		TGdUtensil &u;
		std::uint16_t id;
		std::uint16_t fur;
		bool own;
	};
	enum class Go { On, Stop };
	struct Row {
		// Plain function pointers, so the lambdas in the table cannot capture anything and get all
		// they need from Use.
		bool (*applies)(const Use &);
		bool stops;
		// Stop: a refusal ended the use.
		Go (*act)(Use &);
	};

	using GradeOf = std::uint8_t (TFItem::*)(std::uint16_t) const;
	static std::uint8_t Grade(const Use &s, GradeOf grade)
	{
		// Without an item table each grade is 0, so the rows asking for a grade do not apply,
		// while the last row, which asks for 0, does.
		return s.m.items_ != nullptr ? (s.m.items_->*grade)(s.id) : 0;
	}
	static Go Show(Use &s, const char *window)
	{
		// Showing a window never ends the use by itself. Whether later rows run is decided by the
		// row's stop flag.
		s.p.ShowHouseWindow(window, s.fur);
		return Go::On;
	}
	static Go Refuse(Use &s, const char *text, int ms)
	{
		s.m.host_.Notice(text, ms);
		return Go::Stop;
	}

	static Go VisitSign(Use &s)
	{
		TUtensilManage &m = s.m;
		// Only the two known access states ask; any other the server sends asks nothing.
		if (m.player_.HouseAccess == 0)
			m.host_.Ask("House is #Ropen to visit/#R. Want to #Rforbid it/#R?", [&m] { m.ForbidVisits(); }, [] {});
		else if (m.player_.HouseAccess == 1)
			m.host_.Ask("House is #Rforbidden to visit/#R. Want to #Rallow it/#R?", [&m] { m.AllowVisits(); }, [] {});
		return Go::On;
	}
	static Go Garage(Use &s)
	{
		// The number is stored before the window is opened, so that it is already there when the
		// window shows.
		s.m.ItemFinderNumber = s.fur;
		return Show(s, "TZello_GarageForm");
	}
	// A visitor in a team that another leads leaves the machine alone.
	static Go EggMachine(Use &s)
	{
		if (s.own) return Show(s, "TCirva_SellEggMachineForm");
		if (s.p.TeamState() == 2) return Go::On;
		return Show(s, "TCirva_BuyEggMachineForm");
	}
	static Go ShowAndSend(Use &s, const char *window, std::uint8_t kind, std::uint8_t sub)
	{
		s.p.ShowHouseWindow(window, s.fur);
		s.m.host_.Send(kind, sub, 0);
		return Go::On;
	}
	static Go Balance(Use &s)
	{
		const TPlayerItems *bag = s.m.bag_;
		// Both items must be in the bag, and a missing bag is refused like an empty one.
		if (bag == nullptr || !BagHolds(*bag, 34284) || !BagHolds(*bag, 34286))
			return Refuse(s, "To transfuse HP and SP Empty Bottles needed", 1500);
		return Show(s, "TBalanceForm");
	}
	static Go Bath(Use &s)
	{
		UtensilPerson &p = s.p;
		if (p.StallOpen()) return Refuse(s, "Can't shower now", 2000);
		if (p.Riding()) return Refuse(s, "Can't bath using vehicle", 1500);
		if (p.CraftRunning() && !p.CraftPartnerAssigned()) return Refuse(s, "Crafting, can't bath!", 1500);
		if (p.CraftSettingUp()) return Refuse(s, "Can't do while using PC", 1500);
		// A pet being ridden is sent to rest before the bath is asked for. Its slot is kept in
		// BathRidePet, and 0 means there was none.
		s.m.BathRidePet = p.RidingPetSlot();
		if (s.m.BathRidePet != 0) p.OrderPetRest(s.m.BathRidePet);
		// A bath is refused "Can't use" (1500) while the player has a transport number, but no
		// message ever gives the player one, so that refusal has nothing to test here.
		s.m.host_.Send(23, 55, s.fur);
		return Go::On;
	}
	static Go Piano(Use &s)
	{
		UtensilPerson &p = s.p;
		// The free seats are tested first and give a notice. Riding, walking, a team or a taken
		// seat end the attempt silently, and later rows still run.
		if (!s.m.furniture_->HasFreeSeats(s.id, s.fur, 3, 2)) return Refuse(s, "Not enough seats", 1500);
		if (p.TeamState() == 0 && !p.Riding() && !p.Walking() && !SeatTakenByOthers(p, s.fur)
		    && p.UseUtensil(s.fur, 1)) {
			p.SetPianoPlaying(true);
			p.StopMusic();
			s.m.host_.Send(23, 99, s.fur);
			p.ShowHouseWindow("TPianoForm", s.fur);
		}
		return Go::On;
	}
	// The video player and the game machine need a television standing by them.
	static Go TvPiece(Use &s)
	{
		TZello_FurnitureMng &f = *s.m.furniture_;
		// The normal television is looked for first and the wide one only when that gives 0, so a
		// normal one wins when both are near.
		int tv = f.FindMatchingFurniture(s.fur, kTelevision, 0, kTvReach, 0);
		if (tv == 0) tv = f.FindMatchingFurniture(s.fur, kWideTelevision, 0, kTvReach, 0);
		// The notice does not stop the use, because On is returned and the rows below are still
		// tested.
		if (tv == 0) return s.m.host_.Notice("No TV around", 1000), Go::On;
		if (s.id == kVideoPlayer) {
			s.m.TvIndex = static_cast<std::uint16_t>(tv);
			s.m.host_.Send(23, 80, 1);
		} else {
			s.m.OfferTvGames(s.u, tv);
		}
		return Go::On;
	}
	static Go Hourglass(Use &s)
	{
		// The making windows are hidden before the question about the time comes up.
		for (const char *window : { "TZello_MakeThingInfoForm", "TZello_MakeThingForm", "TFNPC_MakeForm" })
			s.p.HideHouseWindow(window);
		TUtensilManage &m = s.m;
		m.HourglassMachine = static_cast<std::uint8_t>(s.fur);
		m.host_.Ask("Use Hourglass to reduce time?", [&m] { m.UseHourglass(); }, [] {});
		return Go::On;
	}
	// The telescope shows the star sky when a sky chart (39055) hangs two layers above the
	// cell in front of it.
	static Go Telescope(Use &s)
	{
		if (s.p.Unattended()) return Refuse(s, "Can't display. Hanged", 1000);
		const TZello_FurnitureMng &f = *s.m.furniture_;
		const rPlacedFurnitureRec &self = f.Record(s.fur);
		// The cell in front is one step in X for facing 1 and one step in Y otherwise. A telescope
		// at 10,20 on layer 0 looks for the chart at 11,20 on layer 2 with facing 1, else at 10,21
		// on layer 2.
		const std::int32_t x = self.X() + (self.Facing() == 1 ? 1 : 0);
		const std::int32_t y = self.Y() + (self.Facing() == 1 ? 0 : 1);
		for (int n = 1; n <= TZello_FurnitureMng::kPieces; ++n) {
			const rPlacedFurnitureRec &r = f.Record(n);
			if (r.ItemId() == kSkyChart && r.X() == x && r.Y() == y && r.Layer() == self.Layer() + 2) {
				s.p.ShowHouseWindow("Fivra_StarSystem", s.fur);
				// The first matching chart is enough, so the window is asked for once.
				break;
			}
		}
		return Go::On;
	}
	static Go GiftBox(Use &s)
	{
		if (s.m.bag_ == nullptr || FreeBagSlots(*s.m.bag_) == 0)
			return Refuse(s, "No space1 slot, unavailable", 1000);
		s.m.host_.Send(62, 62, s.fur);
		return Go::On;
	}

	// The order matters. A row without the stop flag lets the use run on to the last row, which
	// applies to each piece whose P grade is 0: 39179 asks for TwasherForm and then for
	// TZello_MakeThingForm. A new row must stand before the last one, and needs the stop flag if
	// that window must not follow.
	static constexpr Row kRows[] = {
		{ [](const Use &s) { return s.id == 39052; }, true, VisitSign },
		{ [](const Use &s) { return s.id == 39023 || s.id == 39219; }, true,
		    [](Use &s) { return Show(s, "TMorla_IceBoxForm"); } },
		{ [](const Use &s) { return s.id == 39030; }, true, Garage },
		{ [](const Use &s) { return s.id == 39065; }, true, [](Use &s) { return Show(s, "TZello_HomeAdornForm"); } },
		// A maid piece opens her talk, unless the player follows a team leader.
		{ [](const Use &s) { return TFItem::GetUtensilSlotNo(s.id) != 0 && s.p.TeamState() != 2; }, true,
		    [](Use &s) { return Show(s, "TMorla_MaidManager"); } },
		{ [](const Use &s) { return TFItem::IsItem39057(s.id); }, true, EggMachine },
		{ [](const Use &s) { return Grade(s, &TFItem::GetItem39073Grade) != 0; }, false,
		    [](Use &s) { return ShowAndSend(s, "Cirva_BlackBoardForm", 72, 1); } },
		{ [](const Use &s) { return Grade(s, &TFItem::GetSubKindOGrade) != 0; }, false,
		    [](Use &s) { return Show(s, "TCirva_VendingmachineForm"); } },
		{ [](const Use &s) { return TFItem::IsItem39069(s.id); }, false,
		    [](Use &s) { return ShowAndSend(s, "TUseCarCaseForm", 62, 51); } },
		{ [](const Use &s) { return TFItem::IsItem39001(s.id); }, false,
		    [](Use &s) { return ShowAndSend(s, "TUseApronForm", 62, 55); } },
		{ [](const Use &s) { return TFItem::IsItem39099(s.id); }, false,
		    [](Use &s) { return s.m.host_.Send(62, 56, 0), Go::On; } },
		{ [](const Use &s) { return Grade(s, &TFItem::GetSubKindMGrade) != 0; }, false,
		    [](Use &s) { return Show(s, "TCirva_UseCupboardForm"); } },
		{ [](const Use &s) { return s.id == 39179; }, false, [](Use &s) { return Show(s, "TwasherForm"); } },
		{ [](const Use &s) { return s.id == 39002; }, false, [](Use &s) { return Show(s, "TBeerForm"); } },
		{ [](const Use &s) { return s.id == 39408; }, true, [](Use &s) { return Show(s, "TPotoBookForm"); } },
		{ [](const Use &s) { return s.id == 39125; }, false, [](Use &s) { return Show(s, "TOvenForm"); } },
		{ [](const Use &s) { return s.id == 39121 || s.id == 39448; }, false,
		    [](Use &s) { return Show(s, "TPiggyForm"); } },
		{ [](const Use &s) { return s.id == 39348; }, false, Balance },
		{ [](const Use &s) { return s.own && Grade(s, &TFItem::GetSubKindPGrade) != 0; }, false, Bath },
		{ [](const Use &s) { return s.id == 39110; }, false, Piano },
		// The owner's bed keeps partners.
		{ [](const Use &s) { return s.own && Grade(s, &TFItem::GetSubKindLGrade) != 0; }, false,
		    [](Use &s) { return Show(s, "TCirva_UseBedForm"); } },
		{ [](const Use &s) { return s.own && s.id == 39008; }, false,
		    [](Use &s) { return Show(s, "Cirva_ComputerForm"); } },
		{ [](const Use &s) { return s.own && s.id == kTelevision; }, false, [](Use &s) { return Show(s, "TForm2"); } },
		{ [](const Use &s) { return s.own && s.id == kWideTelevision; }, false,
		    [](Use &s) { return Show(s, "TJarvo_SelectServer"); } },
		{ [](const Use &s) { return s.own && s.id == 39115; }, false, [](Use &s) { return Show(s, "TMusicCenter"); } },
		{ [](const Use &s) { return s.own && s.id == 39054; }, false,
		    [](Use &s) { return Show(s, "TCirva_UseBookCaseForm"); } },
		{ [](const Use &s) { return s.own && s.id == 39020; }, false,
		    [](Use &s) { return Show(s, "TCirva_UseBookDeskForm"); } },
		{ [](const Use &s) { return s.own && (s.id == 39056 || s.id == 39488); }, false,
		    [](Use &s) { return Show(s, "Cirva_doorplateInPutForm"); } },
		{ [](const Use &s) { return s.own && (s.id == kVideoPlayer || s.id == kGameMachine); }, false, TvPiece },
		{ [](const Use &s) { return s.own && TFItem::IsItem39074Or39097(s.id); }, false, Hourglass },
		{ [](const Use &s) { return s.id == 39092; }, false, [](Use &s) { return Show(s, "TGlobaForm"); } },
		{ [](const Use &s) { return s.id == kTelescope; }, false, Telescope },
		{ [](const Use &s) { return s.own && TFItem::IsItem39229(s.id); }, false, GiftBox },
		// Every piece reaching the end, the bath excepted (the egg machine stopped before).
		{ [](const Use &s) { return Grade(s, &TFItem::GetSubKindPGrade) == 0; }, false,
		    [](Use &s) { return Show(s, "TZello_MakeThingForm"); } },
	};
};

void TUtensilManage::UseInPlace(TGdUtensil &u)
{
	if (person_ == nullptr) return;
	// MouseDown does not test the distance, so this is where a far piece is refused for use,
	// although it may still be dragged.
	if (!WithinReach(u, *person_)) {
		host_.Notice("Too far away", 1500);
		return;
	}
	UseInPlaceRows::Use use { *this, *person_, u, static_cast<std::uint16_t>(u.ItemId), u.FurnitureNo, OwnHouse() };
	for (const UseInPlaceRows::Row &row : UseInPlaceRows::kRows) {
		if (!row.applies(use)) continue;
		// The action runs before the stop flag is read. Either a refusal from the action or the
		// flag of the row ends the loop.
		if (row.act(use) == UseInPlaceRows::Go::Stop || row.stops) return;
	}
}

} // namespace orvel
