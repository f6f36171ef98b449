// The bed window: its two halves, the checks of a ticked line and the store and take-out
// requests.
#include "features/housing/TCirva_UseBedForm.h"

#include <algorithm>
#include <string>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "base/ByteWriter.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "data/TFNpc.h"
#include "features/housing/HousingHost.h"
#include "features/party/PartyCommon.h"
#include "features/party/Zello_MiniPetInfo.h"
#include "items/Kestu_UtensilManage.h"
#include "ui/Jarvo_UI_Tree.h"
#include "ui/UiServices.h"

namespace orvel {

// Moves partners between the player's party and a bed, with the party on the right and the bed's
// stored partners on the left. ShowLists fills both halves with blank list rows for ticking, while
// the info panels and Paint supply what is seen. A tick is checked at once and taken back if
// refused; the two arrow buttons then send one request per ticked line. BedId must name the bed
// before the window shows, since the bed side and the requests all depend on it. Panels, partner
// numbers and bed slots count from 1, list lines from 0.
TCirva_UseBedForm *Cirva_UseBedForm = nullptr;

namespace {

constexpr int kBedNoticeMs = 2000;

// Leaves out the line just clicked, so the result is the same whether or not its tick is already
// set; callers add 1 for it.
int MarkedCount(const TZello_ImgListItem &list, std::int32_t except)
{
	int n = 0;
	for (std::size_t i = 0; i < list.Flags.size(); ++i)
		n += list.Flags[i] && static_cast<std::int32_t>(i) != except ? 1 : 0;
	return n;
}

void RefuseLine(TZello_ImgListItem &list, std::int32_t index)
{
	if (index >= 0 && static_cast<std::size_t>(index) < list.Flags.size())
		list.Flags[static_cast<std::size_t>(index)] = false;
	list.SetMode(2);
}

// The id is stored low byte first: bytes 0x34, 0x12 read as 0x1234. Callers treat 0 as an empty
// record.
std::uint16_t BedRecordNpc(const rBedRec &r) { return static_cast<std::uint16_t>(r.Partner[0] | r.Partner[1] << 8); }

// The stored partner's name: a short string right after its NPC id.
std::string BedRecordName(const rBedRec &r)
{
	// The length byte comes from the record, so it is capped at the bytes left after the id and
	// the length itself.
	const std::size_t length = std::min<std::size_t>(r.Partner[2], r.Partner.size() - 3);
	return { reinterpret_cast<const char *>(r.Partner.data() + 3), length };
}

void DrawElementIcon(std::uint8_t element, std::int32_t x, std::int32_t y)
{
	// 9 and above mean no icon; Paint passes 9 when there is no NPC table.
	if (element >= 9) return;
	if (const std::int32_t pic = UiPicIndex("Icon_Element_" + std::to_string(element) + "_1"); pic >= 0)
		UiDrawPic(pic, x, y);
}

} // namespace

TCirva_UseBedForm::TCirva_UseBedForm()
{
	ClassText = "TCirva_UseBedForm";
	Setup("Form_Bed_1", (ScreenWidth - 472) / 2, (ScreenHeight - 254) / 2, 472, 254);
	PixelHitTest = false;
	Visible = false;
	CloseSmallButton = HousingButton(this, "Btn_Close_S_1", 422, 24, 18, 18);
	CloseSmallButton->OnMouseUp = [this] { Hide(); };
	CloseButton = HousingButton(this, "Btn_Close_1", 202, 216, 56, 20);
	CloseButton->OnMouseUp = [this] { Hide(); };
	StoreButton = HousingButton(this, "Btn_ArrowL_8", 221, 144, 21, 21);
	StoreButton->OnMouseUp = [this] { Store(); };
	TakeOutButton = HousingButton(this, "Btn_ArrowR_8", 220, 106, 21, 21);
	TakeOutButton->OnMouseUp = [this] { TakeOut(); };
	const auto panel = [this](std::int32_t x, int k, TPoint bars) {
		auto *p = new TZello_MiniPetInfo(this);
		// Panels sit 37 pixels apart, the step Paint uses for the element icons, so the two must
		// change together.
		p->Setup("", x, 63 + 37 * (k - 1), 0, 0);
		p->Visible = false;
		// The x position tells the halves apart: 243 is the party side, whose figures sit 4 pixels
		// further right.
		p->FigureOffset = { x == 243 ? 10 : 6, 2 };
		p->BarsOrigin = bars;
		p->SetLevelDigitColor(1);
		return p;
	};
	for (int k = 1; k <= 10; ++k)
		PartnerPanels[static_cast<std::size_t>(k)] = panel(243, k, { 150, 2 });
	for (int k = 1; k <= 2; ++k)
		BedPanels[static_cast<std::size_t>(k)] = panel(21, k, { 150, 2 });
	PartnerList = PartyList(this, 244, 65, 201, 144, 33, 4);
	BedList = PartyList(this, 17, 65, 201, 144, 33, 4);
	for (TZello_ImgListItem *list : { PartnerList, BedList }) {
		list->SelectColor = 0xF0CAA6;
		list->FontColor = 0;
		list->SetMode(1);
	}
	PartnerList->OnClick = [this](std::int32_t index) { PartnerLineClicked(index); };
	BedList->OnClick = [this](std::int32_t index) { BedLineClicked(index); };
}

TCirva_UseBedForm::~TCirva_UseBedForm()
{
	if (Cirva_UseBedForm == this) Cirva_UseBedForm = nullptr;
}

std::uint8_t TCirva_UseBedForm::Capacity() const
{
	const HousingContext &c = HousingWindows();
	const TGdUtensil *bed = PieceById(c, BedId);
	if (bed == nullptr || c.Items == nullptr) return 0;
	// The item's grade gives the number of places, capped at 10. An unknown bed or a missing item
	// table gives 0, which makes every tick check for space fail.
	return std::min<std::uint8_t>(c.Items->GetSubKindLGrade(static_cast<std::uint16_t>(bed->ItemId)), 10);
}

int TCirva_UseBedForm::FreeBedSlots() const
{
	const TGdUtensil *bed = PieceById(HousingWindows(), BedId);
	int free = 0;
	// A zero in Goods is a free place: with capacity 2 and Goods 5, 0 one place is left.
	for (int i = 1; bed != nullptr && i <= Capacity(); ++i)
		free += bed->Goods[static_cast<std::size_t>(i)] == 0 ? 1 : 0;
	return free;
}

void TCirva_UseBedForm::Show()
{
	TJarvo_FixedForm::Show();
	ShowLists();
}

void TCirva_UseBedForm::ShowLists()
{
	const HousingContext &c = HousingWindows();
	std::size_t n = 0;
	for (int k = 1; k <= 10; ++k)
		PartnerPanels[static_cast<std::size_t>(k)]->Visible = false;
	PartnerList->Clear();
	for (int no = 1; no <= 10; ++no) {
		const std::uint8_t s = PartnerSlotOfNo(no);
		if (s == 0) continue;
		// n grows only for numbers that have a partner, so panels and rows are packed from the top
		// and stay in step.
		TZello_MiniPetInfo &p = *PartnerPanels[++n];
		p.SourceKind = 0;
		p.SlotNo = s;
		p.Visible = true;
		PartnerList->AddRecordItem(" ", {}, "0");
	}
	for (int k = 1; k <= 2; ++k)
		BedPanels[static_cast<std::size_t>(k)]->Visible = false;
	BedList->Clear();
	const TGdUtensil *bed = PieceById(c, BedId);
	std::size_t m = 0;
	for (std::uint8_t i = 1; bed != nullptr && c.Utensils != nullptr && i <= 2; ++i) {
		const std::uint8_t r = bed->Goods[i];
		// Goods holds a record number from 1 to 6. Paint repeats this same test to find its
		// panels, so both must skip the same places or names land on the wrong rows.
		if (r < 1 || r > 6 || BedRecordNpc(c.Utensils->Beds[r]) == 0) continue;
		TZello_MiniPetInfo &p = *BedPanels[++m];
		p.SourceKind = 3;
		p.SlotNo = i;
		p.Visible = true;
		BedList->AddRecordItem(" ", {}, "0");
	}
}

std::uint8_t TCirva_UseBedForm::StoredRecordOfLine(int line) const
{
	const HousingContext &c = HousingWindows();
	const TGdUtensil *bed = PieceById(c, BedId);
	const std::uint8_t cap = Capacity();
	if (bed == nullptr || c.Utensils == nullptr || line < 1 || line > cap || BedList->GetCount() < line) return 0;
	int count = 0;
	for (int i = 1; i <= cap; ++i) {
		const std::uint8_t r = bed->Goods[static_cast<std::size_t>(i)];
		if (r == 0 || ++count != line) continue;
		if (r > 6) return 0;
		const rBedRec &rec = c.Utensils->Beds[r];
		// The record must hold a partner and name this very bed; otherwise the line counts as
		// having none.
		return BedRecordNpc(rec) != 0 && rec.FurnitureNo == BedId ? r : 0;
	}
	return 0;
}

// True means that a notice was shown and the partner must stay. With lineCheck, as on a tick,
// crafting and space are tested too; Store calls without it. False is also returned when the
// partner, the player or the host is absent, so it does not prove that the partner exists.
bool TCirva_UseBedForm::StoreRefused(std::uint8_t slot, bool lineCheck, int othersMarked)
{
	HousingContext &c = HousingWindows();
	const TFollowNpc *p = PartnerInSlot(slot);
	if (p == nullptr || Player == nullptr || c.Host == nullptr) return false;
	const auto refuse = [&c](const char *text) {
		c.Host->Notice(text, kBedNoticeMs);
		return true;
	};
	if (Player->RiddenPartnerSlot() != 0 && slot == Player->RidePetSlot) return refuse("Can't store while riding");
	if (p->HireKind != 1) return refuse("Cant deposit NPC");
	if (lineCheck && Player->CraftingPartnerId != 0 && p->Id == Player->CraftingPartnerId)
		return refuse("Crafting, can't store!");
	if (FNpc != nullptr && FNpc->GetMercenaryCode(PartnerNpc(*p)) != 0) return refuse("Can't store");
	if (!lineCheck) return false;
	// The 1 is the line being ticked. With one other ticked and a single free place, 2 > 1 refuses
	// even if the capacity is 2.
	if (othersMarked + 1 > Capacity() || othersMarked + 1 > FreeBedSlots()) return refuse("Not enough space");
	return false;
}

void TCirva_UseBedForm::PartnerLineClicked(std::int32_t index)
{
	PartnerList->SetMode(1);
	if (StoreRefused(PartnerSlotOfNo(index + 1), true, MarkedCount(*PartnerList, index))) RefuseLine(*PartnerList, index);
}

void TCirva_UseBedForm::BedLineClicked(std::int32_t index)
{
	HousingContext &c = HousingWindows();
	BedList->SetMode(1);
	// The party holds at most 10: with 8 partners and one other bed line ticked, 8 + 1 + 1 = 10
	// passes, while 9 partners would make 11 and be refused.
	if (PartnerList->GetCount() + MarkedCount(*BedList, index) + 1 <= 10) return;
	if (c.Host != nullptr) c.Host->Notice("Not enough space", kBedNoticeMs);
	RefuseLine(*BedList, index);
}

// Collects every ticked partner before sending anything, so one missing or refused partner stops
// the whole batch instead of leaving it half stored.
void TCirva_UseBedForm::Store()
{
	HousingContext &c = HousingWindows();
	TakeOutSlots = {};
	StorePartners = {};
	std::size_t n = 0;
	for (std::size_t line = 0; line < PartnerList->Flags.size() && n < 10; ++line) {
		if (!PartnerList->Flags[line]) continue;
		const std::uint8_t s = PartnerSlotOfNo(static_cast<int>(line) + 1);
		if (s == 0) return;
		// Tested again because the player may have started riding the partner since the tick.
		if (StoreRefused(s, false, 0)) return;
		StorePartners[++n] = s;
	}
	for (std::size_t j = 1; j <= n && c.Host != nullptr; ++j) {
		// Send is given only operation numbers, so the body waits in Param and has to be rebuilt
		// before each call.
		Param = base::ByteWriter().U16(BedId).U8(StorePartners[j]).Take();
		c.Host->Send(62, 43, 0);
	}
}

void TCirva_UseBedForm::TakeOut()
{
	HousingContext &c = HousingWindows();
	TakeOutSlots = {};
	StorePartners = {};
	std::size_t n = 0;
	for (std::size_t line = 0; line < BedList->Flags.size() && n < 2; ++line) {
		if (!BedList->Flags[line]) continue;
		const std::uint8_t r = StoredRecordOfLine(static_cast<int>(line) + 1);
		// This also covers a missing furniture manager, for which the look-up answers 0, so the
		// next line can use c.Utensils without its own test.
		if (r == 0) return;
		// The request names the place kept in the record, not the list line, as lines close up
		// over empty places.
		TakeOutSlots[++n] = c.Utensils->Beds[r].Place;
	}
	for (std::size_t j = 1; j <= n && c.Host != nullptr; ++j) {
		Param = base::ByteWriter().U16(BedId).U8(TakeOutSlots[j]).Take();
		c.Host->Send(62, 44, 0);
	}
}

void TCirva_UseBedForm::Paint(TJarvo_HInputDevice &Input)
{
	TJarvo_FixedForm::Paint(Input);
	if (!Visible) return;
	const TPoint at = GetScreenPos();
	constexpr TPoint kName { 35, 10 };
	for (int n = 1; n <= 10; ++n) {
		const TFollowNpc *p = PartnerInSlot(PartnerSlotOfNo(n));
		// Stops at the first number without a partner; n picks the partner and the panel alike,
		// which relies on partner numbers having no gaps.
		if (PartnerSlotOfNo(n) == 0 || p == nullptr) break;
		const TPoint panel = PartnerPanels[static_cast<std::size_t>(n)]->GetScreenPos();
		// The colour sets HireKind 1 apart, the only kind StoreRefused lets into a bed.
		UiTextBox(panel.X + kName.X, panel.Y + kName.Y, 0, p->HireKind == 1 ? 0xFF0000 : 0x0000FF, 0, 100, 16, p->Name);
		DrawElementIcon(p->Element, at.X + 361, at.Y + 67 + 37 * (n - 1));
	}
	const HousingContext &c = HousingWindows();
	const TGdUtensil *bed = PieceById(c, BedId);
	if (bed == nullptr || c.Utensils == nullptr) return;
	int m = 0;
	for (std::size_t i = 1; i <= 2; ++i) {
		const std::uint8_t r = bed->Goods[i];
		if (r < 1 || r > 6 || BedRecordNpc(c.Utensils->Beds[r]) == 0) continue;
		const rBedRec &rec = c.Utensils->Beds[r];
		// m counts the filled places only, so a partner in place 2 with place 1 empty is drawn on
		// panel 1.
		const TPoint panel = BedPanels[static_cast<std::size_t>(++m)]->GetScreenPos();
		UiTextBox(panel.X + kName.X, panel.Y + kName.Y, 0, 0x1594FF, 0, 100, 16, BedRecordName(rec));
		const std::uint8_t element = FNpc != nullptr ? FNpc->GetNpcByte57(BedRecordNpc(rec)) : 9;
		DrawElementIcon(element, at.X + 134, at.Y + 67 + 37 * (m - 1));
	}
}

void TCirva_UseBedForm::Draw()
{
	TJarvo_FixedForm::Draw();
	if (PanelMode != 2) return;
	if (const std::int32_t pic = UiPicIndex("Pan_addBed_1"); pic >= 0) UiDrawPic(pic, Left + 16, Top + 99);
}

} // namespace orvel
