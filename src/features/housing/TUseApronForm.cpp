// The car display case: its places, the selection requests and the server's records.
#include "features/housing/TUseApronForm.h"

#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "data/TFItem.h"
#include "features/housing/HousingHost.h"
#include "features/housing/Morla_IceBoxForm.h"
#include "items/Kestu_UtensilManage.h"
#include "ui/UiServices.h"

namespace orvel {

// Keeps a window of four vehicle places in step with one placed display case and turns presses on
// them into server requests. CaseUtensil names the case, and showing, filling and drawing all
// check that it still stands. SetPlace fills the places from server records. SelectPlace and
// ReleasePlace change CaseSelected, write CaseRequest and then send; the send call itself takes
// only numbers, so the request has to be written first.
TUseApronForm *UseApronForm = nullptr;

TUseApronForm::TUseApronForm()
{
	ClassText = "TUseApronForm";
	Setup("Form_CarCase", (ScreenWidth - 380) / 2, (ScreenHeight - 451) / 2, 380, 451);
	PixelHitTest = false;
	Visible = false;
	CloseSmall = HousingButton(this, "Btn_Close_S_1", 330, 26, 18, 18);
	CloseSmall->OnMouseUp = [this] { Hide(); };
	Close = HousingButton(this, "Btn_Close_1", 162, 415, 56, 20);
	Close->OnMouseUp = [this] { Hide(); };
	for (int p = 1; p <= 4; ++p) {
		auto *icon = new THobra_EquipImage(this);
		// Places run down first and then across: 1 at (19, 64), 2 at (19, 235), 3 at (190, 64) and
		// 4 at (190, 235).
		icon->Setup("", 19 + 171 * ((p - 1) / 2), 64 + 171 * ((p - 1) % 2), 167, 167);
		icon->FontColor = 0;
		icon->Tag = p;
		icon->ClassText = "CarCase";
		icon->SetPlace(16, static_cast<std::uint8_t>(p));
		icon->OnMouseDownTag = [this](std::int32_t tag) { SelectPlace(tag); };
		icon->OnRightMouseDownTag = [this](std::int32_t tag) { ReleasePlace(tag); };
		Places[static_cast<std::size_t>(p)] = icon;
	}
}

TUseApronForm::~TUseApronForm()
{
	if (UseApronForm == this) UseApronForm = nullptr;
}

bool TUseApronForm::CaseStands() const
{
	const TGdUtensil *piece = PieceById(HousingWindows(), CaseUtensil);
	return piece != nullptr && piece->ItemId == kDisplayCaseItem;
}

void TUseApronForm::Show()
{
	if (CaseStands()) TJarvo_FixedForm::Show();
}

// The cover is dropped with the window, but CaseSelected is kept, so a selection outlives closing.
void TUseApronForm::Hide()
{
	TJarvo_FixedForm::Hide();
	CaseCovered = 0;
}

void TUseApronForm::SetPlace(int place, std::string_view record)
{
	const HousingContext &c = HousingWindows();
	if (!CaseStands() || place < 1 || place > 4 || c.Items == nullptr) return;
	base::ByteReader r(record);
	r.ReadU8();
	const std::uint16_t item = r.ReadU16();
	const std::uint8_t count = r.ReadU8();
	const std::uint8_t attrA = r.ReadU8();
	THobra_EquipImage &icon = *Places[static_cast<std::size_t>(place)];
	ShowItemInCell(icon, item, count);
	icon.AttrA = attrA;
	// These fields are taken by offset, low byte first: bytes 34 12 (hex) give 0x1234. A field
	// beyond the end of a short record reads as 0.
	const auto word = [record](std::size_t at) {
		return at + 1 < record.size()
		    ? static_cast<std::uint16_t>(static_cast<unsigned char>(record[at]) | static_cast<unsigned char>(record[at + 1]) << 8)
		    : std::uint16_t { 0 };
	};
	const auto byte = [record](std::size_t at) { return at < record.size() ? static_cast<std::uint8_t>(record[at]) : 0; };
	const auto dword = [&word](std::size_t at) {
		return static_cast<std::int32_t>(word(at) | static_cast<std::uint32_t>(word(at + 2)) << 16);
	};
	icon.SocketItemId = word(26);
	// Every field is written, so no value of the vehicle shown before stays on the place.
	icon.CarryA = dword(28);
	icon.CarryB = dword(32);
	icon.PlusLevel = byte(36);
	icon.AttrD = byte(37);
	icon.ModelItemId = word(38);
}

void TUseApronForm::SelectPlace(int place)
{
	HousingContext &c = HousingWindows();
	const TGdUtensil *piece = PieceById(c, CaseUtensil);
	if (c.Host == nullptr || piece == nullptr || place < 1 || place > 4) return;
	// Goods leads from the place to a garage slot 1..4, which need not have the same number; an
	// entry of 0 or a slot without an item sends nothing.
	const std::uint8_t entry = piece->Goods[static_cast<std::size_t>(place)];
	if (entry == 0 || entry > 4 || c.Utensils->GarageSlots[entry].Item.ItemId() == 0) return;
	CaseSelected = place;
	CaseRequest = base::ByteWriter().U16(CaseUtensil).I32(CaseSelected).I32(CaseSelected).Take();
	c.Host->Send(62, 49, 0);
}

void TUseApronForm::ReleasePlace(int place)
{
	HousingContext &c = HousingWindows();
	// Place 0 is refused because CaseSelected uses 0 for no selection and would match it.
	if (c.Host == nullptr || place == 0 || CaseSelected != place) return;
	CaseSelected = 0;
	CaseRequest = base::ByteWriter().U16(static_cast<std::uint16_t>(place)).I32(0).I32(0).Take();
	c.Host->Send(62, 49, 0);
}

void TUseApronForm::Draw()
{
	// The case taken away closes its window.
	if (!CaseStands()) return Hide();
	TJarvo_FixedForm::Draw();
	// A negative index means not found yet, so the lookup is repeated on the next draw until it
	// succeeds.
	if (TitlePic < 0) TitlePic = UiPicIndex("Form_Display");
	if (TitlePic >= 0) UiDrawPicPart(TitlePic, Left + 151, Top + 11, 0, 0, 71, 40);
	// The cover is drawn after the form and starts at the corner of place 3.
	if (CaseCovered != 1) return;
	if (CoverPic < 0) CoverPic = UiPicIndex("panel_restrainCarCase_1");
	if (CoverPic >= 0) UiDrawPic(CoverPic, Left + 190, Top + 64);
}

} // namespace orvel
