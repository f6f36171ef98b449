// The parking window: its places, the requests to park and to take out, and the server's
// answers.
#include "features/housing/TParkForm.h"

#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "data/TFItem.h"
#include "features/housing/HousingHost.h"
#include "features/housing/Morla_IceBoxForm.h"
#include "rules/SmallFunctions.h"
#include "ui/UiServices.h"

namespace orvel {

// Shows the parked vehicles and turns drops and right presses into requests. `ParkVehicle` and
// `TakeOut` check what they can locally, store the bytes in `RequestText` and send, but they leave
// the places as they are. The places change when `SetPlaces` or `SetPlace` hands a server record
// to `FillPlace`, or when `ClearPlaces` empties them. `ShowResult` reports the outcome as a notice
// and does not touch the places. A place counts as free when its `ItemId` is 0.
TParkForm *ParkForm = nullptr;

namespace {

constexpr std::string_view kParkSound = "sound\\wav0152.wav";

} // namespace

TParkForm::TParkForm()
{
	ClassText = "TParkForm";
	Setup("Form_CarCase", (ScreenWidth - 380) / 2, (ScreenHeight - 451) / 2, 380, 451);
	PixelHitTest = false;
	Visible = false;
	CloseSmall = HousingButton(this, "Btn_Close_S_1", 330, 26, 18, 18);
	Close = HousingButton(this, "Btn_Close_1", 162, 415, 56, 20);
	for (TJarvo_FixedButton *b : { CloseSmall, Close })
		b->OnMouseUp = [this] { Hide(); };
	for (int i = 0; i <= 4; ++i) {
		auto *place = new THobra_EquipImage(this);
		// Places run down the columns: 1 at (19, 64), 2 at (19, 235), 3 at (190, 64) and 4 at
		// (190, 235). Index 0 works out to y -107 and is hidden below.
		place->Setup("", 19 + (i - 1) / 2 * 171, 64 + (i - 1) % 2 * 171, 167, 167);
		place->FontColor = 0;
		place->Tag = i;
		place->ClassText = "ParkCase";
		place->SetPlace(19, static_cast<std::uint8_t>(i));
		place->OnRightMouseDownTag = [this](std::int32_t tag) { TakeOut(tag); };
		place->Visible = i != 0;
		Places[static_cast<std::size_t>(i)] = place;
	}
}

TParkForm::~TParkForm()
{
	if (ParkForm == this) ParkForm = nullptr;
}

void TParkForm::Draw()
{
	TJarvo_FixedForm::Draw();
	// Looked up at the first draw and kept; a negative result is looked up again on the next
	// frame.
	if (TitlePic < 0) TitlePic = UiPicIndex("Form_Parkinglot");
	if (TitlePic >= 0) UiDrawPicPart(TitlePic, Left + 135, Top + 11, 0, 0, 109, 38);
}

std::uint8_t TParkForm::FindFreePlace() const
{
	for (std::uint8_t i = 1; i <= 4; ++i)
		if (Places[i]->ItemId == 0) return i;
	return 0;
}

void TParkForm::ParkVehicle(int invSlot, int place)
{
	HousingContext &c = HousingWindows();
	// The slot travels as one byte, hence the upper limit of 255.
	if (c.Host == nullptr || invSlot < 1 || invSlot > 255) return;
	// A drop on a taken place, or with a place outside 1..4, falls back to the first free one.
	// With place 1 taken and 2 empty, a drop on 1 asks for 2.
	std::uint8_t target = place >= 1 && place <= 4 && Places[static_cast<std::size_t>(place)]->ItemId == 0
	    ? static_cast<std::uint8_t>(place)
	    : FindFreePlace();
	if (target == 0) {
		c.Host->Notice("It's full, can't add", 2000);
		c.Host->PlaySound(kParkSound);
		return;
	}
	// Four bytes: a zero word, the bag slot and the target place. They must be stored before
	// `Send`, which is given just the codes.
	RequestText = base::ByteWriter().U16(0).U8(static_cast<std::uint8_t>(invSlot)).U8(target).Take();
	c.Host->Send(23, 92, 0);
}

void TParkForm::TakeOut(int place)
{
	HousingContext &c = HousingWindows();
	if (c.Host == nullptr || place < 1 || place > 4) return;
	const auto item = static_cast<std::uint16_t>(Places[static_cast<std::size_t>(place)]->ItemId);
	if (item == 0) return;
	// Room in the bag is tested before asking, so a full bag costs no request.
	if (!BagHasRoomFor(c, item)) return c.Host->Notice("Inv. is full", 2000);
	RequestText = base::ByteWriter().U16(static_cast<std::uint16_t>(place)).Take();
	c.Host->Send(23, 93, 0);
}

void TParkForm::ClearPlaces()
{
	// Starts at 0 because `SetPlace` accepts place 0 as well.
	for (int i = 0; i <= 4; ++i) {
		ShowItemInCell(*Places[static_cast<std::size_t>(i)], 0, 0);
		Values[static_cast<std::size_t>(i)] = {};
	}
}

void TParkForm::FillPlace(int k, std::string_view record)
{
	// The record is a 4-byte item, a byte skipped here, a 4-byte value and a 2-byte value, 11 in
	// total. Everything is read before the place is touched, so a short record changes nothing.
	base::ByteReader r(record);
	const std::int32_t item = r.ReadI32();
	r.ReadU8();
	const std::int32_t value32 = r.ReadI32();
	const std::uint16_t value16 = r.ReadU16();
	if (!r.ok()) return;
	THobra_EquipImage &place = *Places[static_cast<std::size_t>(k)];
	// An empty record still counts one and takes the values.
	ShowItemInCell(place, static_cast<std::uint16_t>(item), 1);
	// `ShowItemInCell` was given the low 16 bits of the item; the place keeps the full number. An
	// item of 0 leaves the place free for `FindFreePlace`, even though its count is 1.
	place.ItemId = item;
	place.Count = 1;
	Values[static_cast<std::size_t>(k)] = { value32, value16 };
}

void TParkForm::SetPlaces(std::string_view payload)
{
	for (int k = 1; k <= 4; ++k) {
		// Byte 0 is the sub-code, so the records start at 1, 12, 23 and 34 and a full payload has
		// 45 bytes. The position decides the place here, and a payload that ends early keeps the
		// places already filled.
		const std::size_t at = 1 + (static_cast<std::size_t>(k) - 1) * kParkRecordSize;
		if (payload.size() < at + kParkRecordSize) return;
		FillPlace(k, payload.substr(at, kParkRecordSize));
	}
}

void TParkForm::SetPlace(std::string_view payload)
{
	if (payload.size() < 1 + kParkRecordSize) return;
	// The place number is the byte after the record's 4-byte item, the one `FillPlace` skips.
	const auto place = static_cast<std::uint8_t>(payload[1 + 4]);
	if (place > 4) return;
	FillPlace(place, payload.substr(1, kParkRecordSize));
}

void TParkForm::ShowResult(std::string_view payload)
{
	HousingContext &c = HousingWindows();
	base::ByteReader r(payload);
	r.ReadU8();
	const std::uint8_t result = r.ReadU8();
	if (!r.ok() || c.Host == nullptr) return;
	// The item is read only when a message needs its name, so the other results may come without
	// one. If it cannot be read, the name is empty and the notice still appears.
	const auto name = [&] {
		const std::int32_t item = r.ReadI32();
		return r.ok() && c.Items != nullptr ? c.Items->GetItemName(static_cast<std::uint16_t>(item)) : std::string();
	};
	switch (result) {
	case 1: return c.Host->Notice(CutBig5Bytes(name() + "Placed in parking", 30), 1000);
	case 2: return c.Host->Notice("Unable to use ", 1000);
	case 3:
		c.Host->Notice(CutBig5Bytes(CutBig5Bytes("Vehicle taken " + name(), 26) + "success", 30), 1000);
		c.Host->PlaySound(kParkSound);
		return;
	case 4: return c.Host->Notice("Parking is full", 1000);
	case 5: return c.Host->Notice("Not available in trasport", 1000);
	case 6: return c.Host->Notice("Not enough point", 1000);
	default: return;
	}
}

} // namespace orvel
