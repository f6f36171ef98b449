// The stall name plate.
#include "items/Kestu_VenderItem.h"

#include "ui/Jarvo_UI_Input.h"
#include "ui/UiServices.h"

namespace orvel {

TVenderItem::TVenderItem(StallPlateHost &host)
    : host_(host)
{
	ClassText = "TVenderItem";
	// With -1 the plate is neither drawn nor hit by the pointer until Setup finds its picture.
	PicIndex = -1;
}

TVenderItem::~TVenderItem()
{
	// The router keeps plain pointers to the plate, so they are cleared before it goes; one that
	// already names another object stays.
	if (TJarvo_HInputDevice *input = host_.Input()) {
		if (input->FFocusedObject == this) input->FFocusedObject = nullptr;
		if (input->FStopObject == this) input->FStopObject = nullptr;
	}
}

void TVenderItem::Setup(std::uint32_t OwnerId)
{
	PicIndex = UiPicIndex("panel_VenderName_1");
	if (PicIndex != -1) {
		Width = UiPicWidth(PicIndex);
		Height = UiPicHeight(PicIndex);
	}
	PlateOwnerId = OwnerId;
}

void TVenderItem::Draw()
{
	if (host_.InfoWindowShown() || PicIndex < 0) return;
	UiDrawPic(PicIndex, Left, Top);
}

void TVenderItem::Paint(TJarvo_HInputDevice &Input)
{
	if (host_.InfoWindowShown()) return;
	// A plate without its picture has no size and cannot be hit.
	if (PicIndex >= 0 && PtIn(Input.X, Input.Y)) {
		// A plate painted later under the same pointer overwrites this, so the last one painted
		// takes the pointer.
		Input.FStopObject = this;
		MouseInside = true;
	} else {
		MouseInside = false;
	}
	Focused = Input.FFocusedObject == this;
	Draw();
}

void TVenderItem::DblClick()
{
	TJarvo_GrBasic::DblClick();
	const std::array<bool, 3> flags = host_.StallFlags(PlateOwnerId);
	if (PlateOwnerId == host_.LocalPlayerId()) {
		for (int kind = 0; kind < 3; ++kind) {
			if (flags[static_cast<std::size_t>(kind)]) host_.ShowStallWindow(kind);
		}
		return;
	}
	if (host_.TradeLocked()) return;
	// Set before the sends below, because the requests carry this id.
	host_.SetStallOwnerId(PlateOwnerId);
	// Indexed by stall kind: flags { true, false, true } send 23/32 and 23/67, and no open stall
	// sends nothing.
	constexpr std::uint8_t kStallRequests[3] = { 32, 62, 67 };
	for (int kind = 0; kind < 3; ++kind) {
		if (flags[static_cast<std::size_t>(kind)]) host_.Send(23, kStallRequests[kind]);
	}
}

} // namespace orvel
