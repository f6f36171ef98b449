// The exhibit on display furniture: the car display case's item with its display offset and
// highlights, and the sports piece's two bars swinging while its user sits in it.
#include <algorithm>
#include <array>
#include <string>

#include "data/TFItem.h"
#include "gfx/Kilpa_texmgr.h"
#include "items/Kestu_UtensilManage.h"
#include "items/UtensilHost.h"
#include "items/UtensilPerson.h"
#include "platform/Clock.h"
#include "platform/ElapsedTime.h"
#include "ui/Jarvo_UI_Input.h"

namespace orvel {

// Draws what stands on display furniture, on top of the piece's own picture. DrawOnTop hands the
// screen anchor, host slot and kind to the manager's one DisplayItem and draws it at once, so
// those fields hold just for the piece being drawn. Kind 1 is a single picture shifted by the
// offset table, where an unlisted id gets no shift; kind 2 is a pair of bars moved by SwingPos,
// which StepSwing advances from within Draw.
std::pair<std::int32_t, std::int32_t> ExhibitOffset(std::int32_t itemId)
{
	struct Offset {
		std::int32_t item, dx, dy;
	};
	static constexpr std::array<Offset, 17> kOffsets { {
	    { 48001, 14, 5 }, { 48002, 9, 0 }, { 48003, 6, 1 }, { 48004, 7, 0 }, { 48005, 0, 15 }, { 48006, -1, 13 },
	    { 48007, 7, 0 }, { 48008, 1, 5 }, { 48009, 0, 15 }, { 48010, -3, 20 }, { 48011, 2, 10 }, { 48012, 7, 0 },
	    { 48013, 7, 0 }, { 48014, -3, 2 }, { 48015, 7, 0 }, { 48017, 20, 20 }, { 48018, -2, 5 },
	} };
	for (const Offset &o : kOffsets)
		if (o.item == itemId) return { o.dx, o.dy };
	return { 0, 0 };
}

void TGdUtensil::DrawOnTop()
{
	DrawGoods();
	if ((ItemId != 39001 && ItemId != 39100) || Owner == nullptr) return;
	TExhibitFurItem &exhibit = Owner->DisplayItem;
	exhibit.AnchorX = DrawX;
	exhibit.AnchorY = DrawY;
	exhibit.HostSlot = SlotIndex;
	exhibit.Kind = ItemId == 39001 ? 1 : 2;
	exhibit.Draw(*Owner, *this);
}

// SwingPos moves one step at a time between 0 and 19: the step from 18 to 19 turns it downwards,
// and reaching 0 turns it up again. With neither flag set the position stays, and Draw then uses
// its resting values.
void TExhibitFurItem::StepSwing(bool seatedHere, bool seatedElsewhere, std::uint32_t now)
{
	if (seatedHere) {
		if (IsTickElapsed(5, SwingTime)) {
			SwingTime = now;
			SwingPos += SwingDown == 0 ? 1 : -1;
		}
		if (SwingPos > 18) SwingDown = 1;
		if (SwingPos < 1) SwingDown = 0;
	} else if (seatedElsewhere) {
		SwingPos = 0;
	}
}

void TExhibitFurItem::Draw(TUtensilManage &m, const TGdUtensil &host)
{
	TJarvo_CachePicDB *cache = GetPicCache();
	if (Kind == 1) {
		if (ItemId == 0 || VisibleByte == 0 || PicIndex < 0 || cache == nullptr) return;
		const auto [dx, dy] = ExhibitOffset(ItemId);
		const std::int32_t w = PicWidth, h = PicHeight;
		// The extra term keeps the bottom edge at about AnchorY + 68 whatever the height: for h
		// 105 the top is -52 + 15 = -37, for h 125 it is -62 + 15 - 10 = -57, before dy.
		const std::int32_t left = AnchorX - w / 2 + dx, top = AnchorY - h / 2 + 15 - (h - 105) / 2 + dy;
		const TJarvo_DragItem *drag = m.Drag;
		const auto *dragged = drag != nullptr && drag->Visible ? dynamic_cast<const TGdUtensil *>(drag->Source) : nullptr;
		if (dragged != nullptr && dragged->FurnitureNo == host.FurnitureNo) {
			cache->DrawPicAdd(PicIndex, left, top, 20);
			return;
		}
		cache->DrawPic(PicIndex, left, top, true, true);
		if (Hover != 0) cache->DrawPicAdd(PicIndex, left, top, 15);
		return;
	}
	const UtensilPerson *person = m.Person();
	if (person == nullptr) return;
	const std::uint16_t seat = m.InOwnHouse() ? person->SeatPiece() : person->SeatPieceOf(m.OwnerId);
	// Seat 0 means not sitting and must not match a piece.
	const bool seated = seat != 0 && seat == host.FurnitureNo;
	StepSwing(seated && host.ItemId == 39100, seated && host.ItemId != 39100, platform::TickCount());
	// The flag is set before the lookup, so a missing picture isn't searched for on each draw;
	// draw skips its negative index.
	if (!SportPicsLooked) {
		SportPicsLooked = true;
		const char *names[] = { "Sport_bar_1", "Sport_bar_2", "Sport_poise_1", "Sport_poise_2" };
		for (std::size_t i = 0; i < SportPics.size(); ++i)
			SportPics[i] = m.House().FindPicture(names[i]);
	}
	if (cache == nullptr) return;
	const rItemRec *rec = m.ItemTable() != nullptr && host.ItemId > 0 && host.ItemId <= 65535
	    ? &m.ItemTable()->GetItemRecord(static_cast<std::uint16_t>(host.ItemId))
	    : nullptr;
	const std::uint8_t facing = m.Furniture().Record(host.FurnitureNo).Facing();
	const std::uint16_t named = rec == nullptr ? 0 : facing == 0 ? rec->FurniturePic : rec->TurnedPic;
	const bool odd = named % 2 != 0;
	const auto draw = [&](std::int32_t pic, std::int32_t dx, std::int32_t dy, std::int32_t srcTop) {
		if (pic < 0) return;
		const auto [w, h] = m.House().PictureSize(pic);
		cache->DrawPicRect(pic, AnchorX - w / 2 + dx, AnchorY - h / 2 + dy, TRect { 0, srcTop, w, h }, true, true);
	};
	// The bars move by cutting source rows from the top while their place stays fixed. At SwingPos
	// 5 the first starts at row 15 and the second at row 5, so one shortens as the other grows.
	draw(SportPics[odd ? 1 : 0], odd ? 24 : -24, -53, seated ? 20 - SwingPos : 20);
	draw(SportPics[odd ? 3 : 2], odd ? -16 : 15, -4, seated ? SwingPos : 0);
}

} // namespace orvel
