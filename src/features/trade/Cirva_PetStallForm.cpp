// The pet stall's seller window and the partner figure of both pet stall windows.
#include "features/trade/Cirva_PetStallForm.h"

#include <optional>
#include <string>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/Kestu_WorldPlayer.h"
#include "actors/TEquip.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "data/TFNpc.h"
#include "features/party/FNpcManage.h"
#include "features/party/ForageForm.h"
#include "features/party/PartyCommon.h"
#include "features/party/PetBodyOffForm.h"
#include "features/trade/Hobra_TradeFNpcMenu.h"
#include "features/trade/MoneyCommon.h"
#include "features/trade/PartnerFigure.h"
#include "features/trade/StallHost.h"
#include "features/trade/Zello_ItemStallForm.h"
#include "items/windows/Cirva_ExpressForm.h"
#include "items/windows/Hobra_EquipImage.h"
#include "items/windows/ItemWindowHost.h"
#include "items/windows/StoreWindowHost.h"
#include "items/windows/StoreWindows.h"
#include "net/BodyReader.h"
#include "rules/NumberDrawing.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Gauge.h"
#include "ui/UiServices.h"

namespace orvel {

// Runs the seller's side of a pet stall: browsing one's own partners, putting up to three on sale,
// opening and stopping the stall, and drawing it all. Browse turns a running number into a partner
// slot, kept in ChosenSlot, and fills PreviewPet. PutOnStallClick copies that partner into a free
// entry of StallPets, sets its StallMark and raises StallCount; those three must change together.
// OpenStallClick turns the filled positions into StallRecords and sends 23/60, StopStallClick
// sends 23/61, and RevSold empties the position of a sold partner. Positions keep a slot number,
// so the live partner is looked up again for each refresh.
TCirva_PetStallForm *Cirva_PetStallForm = nullptr;

namespace {

// Attribute number passed to GetAttr for a partner's remaining lives; a value of 0 keeps the
// partner off the stall.
constexpr int kPetStallLivesAttr = 65;
// The one item id whose ModelItemId may differ from its own id without the item being refused.
constexpr std::uint16_t kPetStallModelExempt = 34194;
constexpr TColor kPetNameCyan = 0xFFFF00, kPetNameOrange = 0x1595FF, kPetPriceYellow = 0x00FFFF;
// Left and right cell columns of the four panels: index 0 is the browsed partner, 1..3 are the
// stall positions.
constexpr std::int32_t kPetPanelX0[4] { 27, 232, 415, 598 };
constexpr std::int32_t kPetPanelX1[4] { 158, 363, 546, 728 };

void PetStallNotice(std::string_view text, int ms)
{
	if (ItemWindowHost *h = ItemWindows().Host) h->Notice(text, ms);
}

bool PetStallNameAllowed(std::string_view text)
{
	const StallHost *h = StallHosts();
	return h->IsNameAllowed(text);
}

std::int32_t PetStallOwnerId() { return Player != nullptr ? static_cast<std::int32_t>(Player->Id) : 0; }

TFollowNpc *OwnPartner(std::size_t slot)
{
	// Slot 0 stands for no partner, so valid slots run from 1 to PartnerSlotCount - 1. An empty
	// slot also gives nullptr, and callers test for that alone.
	if (Player == nullptr || slot == 0 || slot >= TBasePlayer::PartnerSlotCount) return nullptr;
	return Player->PartnerSlot[slot].get();
}

bool NotForSale(std::uint32_t npc)
{
	// Ids above 65535 would be cut to another npc's id by the cast, so they are answered with
	// false before the table is asked. False is also the answer while the npc table is absent.
	return FNpc != nullptr && npc <= 65535 && FNpc->GetNpcByte105(static_cast<std::uint16_t>(npc)) != 0;
}

bool Mercenary(std::uint32_t npc)
{
	return FNpc != nullptr && npc <= 65535 && FNpc->GetMercenaryCode(static_cast<std::uint16_t>(npc)) != 0;
}

// The notice of a worn item that may not go on the stall: the look items test the gem,
// the equipment the tactics bag's contents.
std::string PetItemRefusal(const TEquip &e, bool equipment)
{
	// An empty result means the item may be sold, which is also the answer for an empty cell or a
	// missing item table.
	const TFItem *items = ItemWindows().Items;
	if (e.ItemId == 0 || items == nullptr) return {};
	// One hit is enough: flag bit 2, any forge level, or a model taken from another item. An item
	// 500 with ModelItemId 0 or 500 passes the model test, with 501 it is refused. The last test
	// depends on the cell: equipment is refused for a tactics bag with AttrH set, a look item for
	// a SocketItemId.
	const bool refused = (items->GetItemFlags(e.ItemId) & 2) != 0 || e.ForgeLevel != 0
	    || (e.ModelItemId != 0 && e.ModelItemId != e.ItemId && e.ItemId != kPetStallModelExempt)
	    || (equipment ? TFItem::IsTacticsBag(e.ItemId) && e.AttrH != 0 : e.SocketItemId != 0);
	return refused ? NonTradeableItemText(items->GetItemName(e.ItemId)) : std::string {};
}

THobra_EquipImage *PetCell(TJarvo_GrBasic *parent, std::uint8_t kind, int index, std::int32_t x, std::int32_t y,
    std::int32_t size)
{
	return PartnerItemCell(parent, kind, index, x, y, size, false);
}

void EmptyPetCell(THobra_EquipImage &cell) { EmptyPartnerItemCell(cell); }

void FillPetCell(THobra_EquipImage &cell, const TEquip &e)
{
	// An item id of 0 empties the cell, so a cell reused for another partner does not keep the
	// previous item.
	if (e.ItemId == 0) return EmptyPetCell(cell);
	cell.AssignEquip(e, ItemWindows().Items);
}

TJarvo_Editor *PetNameField(TJarvo_GrBasic *parent, std::int32_t x, std::int32_t y)
{
	TJarvo_Editor *e = MoneyEditor(parent, x, y, 225, 17, false, 0, "");
	e->FontColor = kPetNameCyan;
	e->ReadOnly = true;
	return e;
}

TJarvo_Editor *PetPriceField(TJarvo_GrBasic *parent, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
    bool readOnly)
{
	// A read-only field gets the yellow price colour and an editable one white, so the seller can
	// tell the price being typed from those already set.
	TJarvo_Editor *e = MoneyEditor(parent, x, y, w, h, true, 8, "0");
	e->FontColor = readOnly ? kPetPriceYellow : 0xFFFFFF;
	e->SetAlignment(2);
	e->ReadOnly = readOnly;
	return e;
}

TJarvo_panel *ExpMark(TJarvo_GrBasic *parent, std::int32_t x, std::int32_t y) { return PartnerExpMark(parent, x, y); }

// Look cells 1..6 and equipment cells 1..11 of a panel at columns x0 and x1.
constexpr std::int32_t kLookCellAt[7][2] { {}, { 0, 98 }, { 1, 202 }, { 0, 150 }, { 1, 150 }, { 0, 202 }, { 1, 98 } };
// Each row holds a column number, 0 or 1, and a y; row 0 is a filler because cells count from 1.
// PetCellX turns the column into the panel's own x. Equipment cells 7..11 are not listed here, the
// constructor lays them out in a row.
constexpr std::int32_t kEquipCellAt[7][2] { {}, { 0, 150 }, { 0, 98 }, { 1, 98 }, { 1, 150 }, { 0, 202 }, { 1, 202 } };

std::int32_t PetCellX(int column, std::int32_t x0, std::int32_t x1) { return column == 0 ? x0 : x1; }

} // namespace

TstallPet::TstallPet()
    : TFollowNpc(-2, 0)
{
}

void TstallPet::TakeNpc(std::uint16_t npc, std::uint16_t alteredLook)
{
	// The base npc is set first and the altered look unpacked after it, so the altered look has
	// the last word. AlteredLookId is zeroed in between, or a figure reused for an unaltered
	// partner would keep the former one's look.
	SetNpc(npc);
	Id = npc;
	AlteredLookId = 0;
	if (alteredLook != 0) {
		AlteredLookId = alteredLook;
		UnpackNpcLook(*this, alteredLook);
	}
}

void TstallPet::Empty()
{
	// Name, Caged, Potential and the hp and sp values are left as they are; Browse and
	// PutOnStallClick write them anew when the figure is next filled.
	Id = 0;
	PartnerSlot = 0;
	Price = 0;
	Selected = false;
	AlteredLookId = 0;
	Lives = 0;
}

PetStallRefusal PetStallPartnerRefusal(const TFollowNpc &p, std::int32_t lives)
{
	// The first reason found is returned, and an empty text means the partner may be sold. A cage
	// lifts the potential and altered look tests: a partner with Potential 3 is refused uncaged
	// but passes caged. Being unsellable or having no lives refuses a caged one too.
	if (NotForSale(p.Id)) return { "Can't be sold", 1200 };
	if (p.Caged == 0 && p.Potential != 0) return { "Can't sell  w/Potential", 1200 };
	if (p.Caged == 0 && p.AlteredLookId != 0) return { "Use Pet Cage for altered pet", 1200 };
	if (lives == 0) return { "Partner's life is 0!", 2000 };
	return {};
}

TCirva_PetStallForm::TCirva_PetStallForm()
{
	ClassText = "TCirva_PetStallForm";
	Setup("Form_KeepPETStall_1", 9, 100, 782, 403);
	Visible = false;
	CurrentNameEditor = PetNameField(this, 73, 74);
	for (int i = 1; i <= 3; ++i)
		NameEditors[static_cast<std::size_t>(i)] = PetNameField(this, 278 + 184 * (i - 1), 74);
	// The seller types in this one price field. The three position fields below are read-only and
	// take its text when a partner is put on the stall.
	CurrentPriceEditor = PetPriceField(this, 29, 349, 68, 13, false);
	for (int i = 1; i <= 3; ++i)
		PriceEditors[static_cast<std::size_t>(i)] = PetPriceField(this, 260 + 187 * (i - 1), 328, 76, 14, true);
	NameEditor = MoneyEditor(this, 264, 13, 140, 15, false, 28, "Private Shop");
	NameEditor->FontColor = 0xFFFFFF;
	// Each button before the grey face under it: the first child wins the hit test.
	OpenButton = MoneyButton(this, "Btn_ok_2", 323, 374, 67, 25);
	OpenButton->OnMouseUp = [this] { OpenStallClick(); };
	StopButton = MoneyButton(this, "Btn_stop_2", 404, 374, 67, 25);
	StopButton->OnMouseUp = [this] { StopStallClick(); };
	OpenGreyFace = MoneyPicture(this, "btn_ok_gray", 323, 374, 67, 25);
	StopGreyFace = MoneyPicture(this, "btn_stop_gray", 404, 374, 67, 25);
	CloseButton = MoneyButton(this, "Btn_close_2", 485, 374, 67, 25);
	CloseButton->OnMouseUp = [this] { CloseClick(); };
	SmallCloseButton = MoneyButton(this, "btn_close_s_1", 760, 23, 17, 17);
	SmallCloseButton->OnMouseUp = [this] { CloseClick(); };
	// The put and take-off buttons and their grey faces share one place; Draw decides which of
	// them are visible.
	PutButton = MoneyButton(this, "btn_ConfirmSell", 110, 336, 88, 25);
	PutButton->OnMouseUp = [this] { PutOnStallClick(); };
	TakeOffButton = MoneyButton(this, "btn_CancelSell", 110, 336, 88, 25);
	TakeOffButton->OnMouseUp = [this] { TakeOffStallClick(); };
	PutGreyFace = MoneyPicture(this, "btn_ConfirmSell_gray", 110, 336, 88, 25);
	TakeOffGreyFace = MoneyPicture(this, "btn_CancelSell_Gray", 110, 336, 88, 25);
	NextButton = MoneyButton(this, "Btn_NextOne", 111, 374, 67, 25);
	NextButton->OnMouseUp = [this] { NextPartnerClick(); };
	PrevButton = MoneyButton(this, "Btn_PrevOne", 40, 374, 67, 25);
	PrevButton->OnMouseUp = [this] { PrevPartnerClick(); };
	for (int j = 1; j <= 6; ++j) {
		THobra_EquipImage *cell = PetCell(this, 2, j, PetCellX(kLookCellAt[j][0], 27, 158), kLookCellAt[j][1], 33);
		cell->OnMouseUp = [this] { ShowChosenItems(); };
		CurrentLookCells[static_cast<std::size_t>(j)] = cell;
	}
	for (int i = 1; i <= 3; ++i)
		for (int j = 1; j <= 6; ++j) {
			// Look cells of all positions are numbered in one run, 1..18: position 2, cell 3 is 6
			// * 1 + 3 = 9. The number comes back as the click's tag, and ShowPositionItems divides
			// it down to the position again.
			const int c = 6 * (i - 1) + j;
			THobra_EquipImage *cell = PetCell(this, 2, c,
			    PetCellX(kLookCellAt[j][0], kPetPanelX0[i], kPetPanelX1[i]), kLookCellAt[j][1], 33);
			cell->OnMouseUpTag = [this](std::int32_t tag) { ShowPositionItems(tag); };
			cell->Visible = false;
			StallLookCells[static_cast<std::size_t>(c)] = cell;
		}
	for (int i = 0; i <= 3; ++i)
		for (int j = 1; j <= 12; ++j) {
			const std::uint8_t kind = j <= 6 ? 31 : 32;
			std::int32_t x = 0, y = 0;
			// Cells 1..6 use the two-column table. Cells 7..11 form a row in steps of 33, from x
			// 232 to 364 for position 1. Cell 12 keeps 0, 0 and is left out by the visibility
			// tests, which stop at 11.
			if (j <= 6) {
				x = PetCellX(kEquipCellAt[j][0], kPetPanelX0[i], kPetPanelX1[i]);
				y = kEquipCellAt[j][1];
			} else if (j <= 11) {
				x = kPetPanelX0[i] + 33 * (j - 7);
				y = 251;
			}
			THobra_EquipImage *cell = PetCell(this, kind, j, x, y, 32);
			cell->Visible = false;
			if (i == 0)
				CurrentEquipCells[static_cast<std::size_t>(j)] = cell;
			else
				StallEquipCells[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = cell;
		}
	for (int i = 1; i <= 3; ++i)
		ExpMarks[static_cast<std::size_t>(i)] = ExpMark(this, 375 + 183 * (i - 1), 305);
	// Index 4 is the browsed partner's mark, since 1..3 belong to the stall positions.
	ExpMarks[4] = ExpMark(this, 172, 305);
	CurrentElementIcon = PartnerElementPanel(this, 30, 58);
	for (int i = 1; i <= 3; ++i)
		ElementIcons[static_cast<std::size_t>(i)] = PartnerElementPanel(this, 235 + 183 * (i - 1), 58);
	CagePicture = UiPicIndex("Icon_PetInCage");
	// The first form built becomes the global one. The destructor clears the pointer only if it
	// still names this form, so destroying a second form leaves the first reachable.
	if (Cirva_PetStallForm == nullptr) Cirva_PetStallForm = this;
}

TCirva_PetStallForm::~TCirva_PetStallForm()
{
	if (Cirva_PetStallForm == this) Cirva_PetStallForm = nullptr;
}

void TCirva_PetStallForm::Show()
{
	TJarvo_FixedForm::Show();
	// An open stall keeps its title and may be shown without partners. Otherwise the title falls
	// back in steps: the player's current StallTitle, then the stored one, then the default set
	// first.
	if (!StallOpen) {
		if (Player == nullptr || Player->PartnerCount == 0) {
			PetStallNotice("Can't set stall, no pets", 2000);
			return Hide();
		}
		NameEditor->SetText("Private Shop");
		if (!Player->StallTitle.empty())
			NameEditor->SetText(Player->StallTitle);
		else
			LoadStallName();
	}
	if (Player != nullptr && Player->PartnerCount != 0) {
		// Starting from 0, the single step forward lands on number 1, so the window opens on the
		// first partner that can be found.
		BrowsePos = 0;
		NextPartnerClick();
	}
	const StoreWindowHost *s = StoreHost();
	if (s->Player().InterServer) {
		PetStallNotice("Doesn't work on Interserver", 2000);
		Hide();
	}
}

void TCirva_PetStallForm::Hide() { TJarvo_FixedForm::Hide(); }

void TCirva_PetStallForm::ToggleShown()
{
	if (Visible)
		Hide();
	else
		Show();
}

// One step of the arrows in the direction of travel; numbers without an active partner are
// skipped, and a full cycle without one ends with none chosen.
void TCirva_PetStallForm::Browse(int step)
{
	// BrowsePos is a running number from 1 to PartnerCount, while ChosenSlot is the index into the
	// player's partner slots; PartnerSlotByNo maps one to the other.
	if (Player == nullptr || Player->PartnerCount == 0) return;
	const int count = Player->PartnerCount;
	ChosenSlot = 0;
	// At most count + 1 steps, enough to pass every number and come back to the start. With 3
	// partners, a step forward from 3 gives 4 and wraps to 1, a step back from 1 gives 0 and wraps
	// to 3.
	for (int tries = 0; tries <= count; ++tries) {
		int pos = BrowsePos + step;
		if (pos > count) pos = 1;
		if (pos < 1) pos = count;
		BrowsePos = static_cast<std::uint8_t>(pos);
		ChosenSlot = Player->PartnerSlotByNo(BrowsePos);
		if (ChosenSlot != 0 && OwnPartner(ChosenSlot) != nullptr) break;
		ChosenSlot = 0;
	}
	// BrowsePos 0 together with ChosenSlot 0 is the state of nothing chosen: Draw then hides the
	// preview and PutOnStallClick asks for a partner.
	if (ChosenSlot == 0) {
		BrowsePos = 0;
		CurrentNameEditor->SetText("");
		PreviewPet.Empty();
		return ShowChosenItems();
	}
	// The dereference relies on the loop above, which leaves ChosenSlot non-zero only when
	// OwnPartner found a partner there.
	const TFollowNpc &p = *OwnPartner(ChosenSlot);
	PreviewPet.TakeNpc(static_cast<std::uint16_t>(p.Id), p.AlteredLookId);
	PreviewPet.Name = p.Name.substr(0, 17);
	PreviewPet.Caged = p.Caged;
	PreviewPet.Potential = p.Potential;
	CurrentNameEditor->FontColor = NotForSale(p.Id) ? kPetNameOrange : kPetNameCyan;
	CurrentNameEditor->SetText(PreviewPet.Name);
	ShowChosenItems();
}

void TCirva_PetStallForm::NextPartnerClick() { Browse(1); }

void TCirva_PetStallForm::PrevPartnerClick() { Browse(-1); }

void TCirva_PetStallForm::ShowChosenItems()
{
	// Cells are filled from the live partner, not from PreviewPet. The look items are also copied
	// into PreviewPet, because the drawn figure is that copy.
	const TFollowNpc *p = OwnPartner(ChosenSlot);
	for (std::size_t j = 1; j <= 6; ++j) {
		if (p == nullptr) {
			EmptyPetCell(*CurrentLookCells[j]);
			continue;
		}
		FillPetCell(*CurrentLookCells[j], p->LookSlotAt(j));
		CurrentLookCells[j]->Visible = true;
		PreviewPet.LookSlotAt(j) = p->LookSlotAt(j);
	}
	for (std::size_t j = 1; j <= 12; ++j) {
		if (p == nullptr) {
			EmptyPetCell(*CurrentEquipCells[j]);
			continue;
		}
		FillPetCell(*CurrentEquipCells[j], p->EquipSlotAt(j));
		// Equipment cells 1..6 are filled but stay hidden. Draw narrows this further and hides
		// cells without an item.
		CurrentEquipCells[j]->Visible = j >= 7 && j <= 11;
	}
	if (p == nullptr) return;
	PreviewPet.Level = p->Level;
	PreviewPet.MaxHp = p->MaxHp;
	PreviewPet.Hp = p->Hp;
	PreviewPet.MaxSp = p->MaxSp;
	PreviewPet.Sp = p->Sp;
	PreviewPet.Lives = p->GetAttr(kPetStallLivesAttr);
}

void TCirva_PetStallForm::ShowPositionItems(int tag)
{
	// Any look cell tag of a position selects it: 1..6 give 1, 7..12 give 2, 13..18 give 3. A tag
	// of 19 or more gives 4 and is dropped.
	const int pos = (tag - 1) / 6 + 1;
	if (pos < 1 || pos > 3) return;
	const auto i = static_cast<std::size_t>(pos);
	TstallPet &f = StallPets[i];
	// A position whose partner has left its slot counts as having no goods to show: its cells are
	// emptied and hidden, while the values copied earlier stay.
	const TFollowNpc *q = f.Filled() ? OwnPartner(static_cast<std::size_t>(f.PartnerSlot)) : nullptr;
	for (std::size_t j = 1; j <= 6; ++j) {
		THobra_EquipImage &cell = *StallLookCells[6 * (i - 1) + j];
		EmptyPetCell(cell);
		if (q != nullptr) FillPetCell(cell, q->LookSlotAt(j));
		cell.Visible = q != nullptr;
	}
	for (std::size_t j = 1; j <= 12; ++j) {
		THobra_EquipImage &cell = *StallEquipCells[i][j];
		EmptyPetCell(cell);
		if (q != nullptr) FillPetCell(cell, q->EquipSlotAt(j));
		cell.Visible = cell.ItemId != 0 && j >= 7 && j <= 11;
	}
	if (q == nullptr) return;
	f.Level = q->Level;
	f.MaxHp = q->MaxHp;
	f.Hp = q->Hp;
	f.MaxSp = q->MaxSp;
	f.Sp = q->Sp;
}

void TCirva_PetStallForm::PutOnStallClick()
{
	if (Player == nullptr) return;
	TFollowNpc *p = OwnPartner(ChosenSlot);
	if (p == nullptr) {
		if (StallOpen) return PetStallNotice("Cancel stall first", 2000);
		return PetStallNotice("Select partner to sell", 2000);
	}
	// The checks run from the partner to its price, its present duties, the stall and its items.
	// The first failure shows its notice and returns, and nothing has been changed up to then.
	const PetStallRefusal r = PetStallPartnerRefusal(*p, p->GetAttr(kPetStallLivesAttr));
	if (!r.text.empty()) return PetStallNotice(r.text, r.ms);
	const std::optional<std::int64_t> price = DecimalOf(CurrentPriceEditor->Text);
	// Text that yields no number is treated like a price of 0.
	if (!price || *price == 0) return PetStallNotice("Can't be 0", 2000);
	const StoreWindowHost *s = StoreHost();
	// Being named as courier is not enough; the partner is held back only while the player's
	// delivery is under way.
	const TCirva_ExpressForm *express = Cirva_ExpressForm;
	if (express != nullptr && express->Courier.Id != 0 && static_cast<std::uint32_t>(express->Courier.Id) == p->Id
	    && s->Player().Delivering)
		return PetStallNotice("Delivering, can't sell", 2000);
	if (ForageForm != nullptr && ForageForm->Searcher && ForageForm->Searcher->Id != 0 && ForageForm->Searcher->Id == p->Id)
		return PetStallNotice("This partner can't be sold", 2000);
	if (Player->CraftingPartnerId != 0 && Player->CraftingPartnerId == p->Id)
		return PetStallNotice("Can't trade crafting partner", 2000);
	if (p->Ridden != 0 && Player->RidePetSlot == ChosenSlot) return PetStallNotice("Can't sell while riding", 2000);
	// ActivePartner is a slot, so the browsed number is mapped to its slot before the two are
	// compared.
	if (Player->ActivePartner != 0 && Player->PartnerSlotByNo(BrowsePos) == Player->ActivePartner)
		return PetStallNotice("Partner in battle mode", 2000);
	if (StallOpen) return PetStallNotice("Cancel stall first", 2000);
	if (BrowsePos == 0) return PetStallNotice("Select partner to sell", 2000);
	if (StallCount >= 3) return PetStallNotice("Not enough space to sell!", 2000);
	if (Mercenary(p->Id)) return PetStallNotice("\xB6\xC4\xA7\x4C\xB5\x4C\xAA\x6B\xB6\x69\xA6\xE6\xA5\xE6\xA9\xF6\xC2\xE0\xB2\xBE", 2000);
	// The first refused item ends the check, and its name appears in the notice. Look items are
	// tested for a gem, equipment cells 7..11 for a filled tactics bag.
	for (std::size_t j = 1; j <= 6; ++j)
		if (std::string t = PetItemRefusal(p->LookSlotAt(j), false); !t.empty()) return PetStallNotice(t, 2000);
	for (std::size_t j = 7; j <= 11; ++j)
		if (std::string t = PetItemRefusal(p->EquipSlotAt(j), true); !t.empty()) return PetStallNotice(t, 2000);
	// The mark means the partner already stands in a position, so a second click cannot list it
	// twice.
	if (p->StallMark != 0) return;
	for (std::size_t i = 1; i <= 3; ++i) {
		TstallPet &f = StallPets[i];
		if (f.Filled()) continue;
		++StallCount;
		p->StallMark = 1;
		f.TakeNpc(static_cast<std::uint16_t>(p->Id), p->AlteredLookId);
		f.Name = p->Name.substr(0, 17);
		f.PartnerSlot = ChosenSlot;
		// 6 * i is the last look cell of position i: 6, 12 and 18 lead to 1, 2 and 3. The id and
		// PartnerSlot must be set before this call, because it finds the partner through them.
		ShowPositionItems(static_cast<int>(6 * i));
		// The price is copied as text, so later typing in the current price field does not alter a
		// partner already listed.
		SetFieldText(*PriceEditors[i], CurrentPriceEditor->Text);
		f.Lives = p->GetAttr(kPetStallLivesAttr);
		f.Caged = p->Caged;
		f.Potential = p->Potential;
		return;
	}
}

void TCirva_PetStallForm::EmptyPosition(std::size_t i)
{
	TstallPet &f = StallPets[i];
	// The partner's mark has to be cleared before Empty, which zeroes the PartnerSlot needed to
	// find the partner. StallCount is not touched here: callers lower it or reset it themselves.
	if (TFollowNpc *q = f.Filled() ? OwnPartner(static_cast<std::size_t>(f.PartnerSlot)) : nullptr) q->StallMark = 0;
	f.Empty();
	NameEditors[i]->SetText("");
	PriceEditors[i]->SetText("0");
	ShowPositionItems(static_cast<int>(6 * i));
}

void TCirva_PetStallForm::TakeOffStallClick()
{
	// The goods of an open stall are fixed, since StallRecords was built from them; the seller has
	// to stop the stall first.
	if (StallOpen) return PetStallNotice("Cancel stall first", 2000);
	TFollowNpc *p = OwnPartner(ChosenSlot);
	if (p == nullptr || p->StallMark == 0) return;
	p->StallMark = 0;
	for (std::size_t i = 1; i <= 3; ++i)
		if (StallPets[i].Filled() && StallPets[i].Id == p->Id) {
			EmptyPosition(i);
			--StallCount;
		}
}

bool TCirva_PetStallForm::OpenRefused()
{
	// Returns true when the stall may not open. Most branches use the comma operator to show the
	// notice and then yield true. The call is more than a test: it clears StallRecords and may
	// reset a leftover price.
	const StoreWindowHost *s = StoreHost();
	if (Player == nullptr) return true;
	const StorePlayer sp = s->Player();
	const std::uint16_t map = Player->MapNo;
	if (map == 12064 || map == 100) return PetStallNotice("Can't sell here", 2000), true;
	if (StoreHost()->CastleRefusesStall()) return true;
	if ((s->SceneFlags(map) & 2) != 0) return PetStallNotice("Can't use stall", 2000), true;
	if (sp.NoStall) return PetStallNotice("Can?t set stall here", 2000), true;
	const StallBlockers b = StallHosts()->Blockers();
	if (b.RemoteControl) return PetStallNotice("Can't perform during remote control", 2000), true;
	if (b.Refused) return PetStallNotice("Can't use stall", 2000), true;
	if (b.Riding) return PetStallNotice("Cant do while riding", 2000), true;
	if (b.VehicleOut) return PetStallNotice("Collect vehicle before set stall", 2000), true;
	// A player can hold one stall of the three kinds at a time. This also catches a pet stall
	// already open, before the line below would clear its records.
	if (Player->ItemStallOpen != 0 || Player->PetStallOpen != 0 || Player->UtensilStallOpen != 0)
		return PetStallNotice("Can't set two stalls at once", 2000), true;
	// OpenStallClick appends to this list, so it has to start empty or positions from an earlier
	// stall would be listed again.
	StallRecords.clear();
	if (NameEditor->Text.empty()) return PetStallNotice("Enter a name", 1200), true;
	if (!PetStallNameAllowed(NameEditor->Text)) return PetStallNotice("Don't swear!", 2000), true;
	if (StallCount <= 0) return PetStallNotice("Use at least 1 partner", 2000), true;
	if (b.Fishing) return PetStallNotice("Fishing. Can't use", 2000), true;
	if (b.Busy) return PetStallNotice("Can't set stall now", 2000), true;
	if (b.Blocked) return PetStallNotice("Can't set a stall ", 2000), true;
	for (std::size_t i = 1; i <= 3; ++i) {
		// A price that cannot be read counts as 0, which refuses a filled position and is fine for
		// an empty one.
		const std::int64_t price = DecimalOf(PriceEditors[i]->Text).value_or(0);
		const TstallPet &f = StallPets[i];
		if (f.Filled() && price == 0) return PetStallNotice("Can't be 0", 2000), true;
		if (f.Filled() && Mercenary(f.Id)) return PetStallNotice("Can't trade mercenary", 2000), true;
		// A price left under an emptied position: cleared, and nothing opens this time.
		if (!f.Filled() && price != 0) return PriceEditors[i]->SetText("0"), true;
	}
	return false;
}

void TCirva_PetStallForm::OpenStallClick()
{
	if (OpenRefused()) return;
	// Empty positions are skipped, so the list can be shorter than three: with positions 1 and 3
	// filled it holds two records. It is complete before 23/60 is sent.
	for (std::size_t i = 1; i <= 3; ++i)
		if (StallPets[i].Filled())
			StallRecords.push_back({ static_cast<std::uint8_t>(StallPets[i].PartnerSlot),
			    static_cast<std::int32_t>(DecimalOf(PriceEditors[i]->Text).value_or(0)) });
	if (ItemWindowHost *h = ItemWindows().Host) h->Send(23, 60, 0);
	StallOpen = true;
	StallConfirmed = false;
	// Set at once, without waiting for ConfirmStall, so OpenRefused blocks another stall in the
	// meantime.
	Player->PetStallOpen = 1;
	Hide();
	Player->StallTitle = NameEditor->Text;
	SaveStallName();
}

// A confirmation counts only while the stall is open here; one that arrives after the stop leaves
// the flag false.
void TCirva_PetStallForm::ConfirmStall() { StallConfirmed = StallOpen; }

void TCirva_PetStallForm::StopStallClick()
{
	// A stall the server never confirmed is stopped too, so it does not stick.
	if (!StallOpen && (Player == nullptr || Player->PetStallOpen == 0)) return;
	if (ItemWindowHost *h = ItemWindows().Host) h->Send(23, 61, 0);
	Hide();
	// Has to be worked out before StallOpen is cleared and ResetStall wipes StallConfirmed. It is
	// true for a stall opened here but never confirmed, and in that case PetStallOpen is cleared
	// locally. For a confirmed stall this method leaves PetStallOpen as it is.
	const bool onlyHere = StallOpen && !StallConfirmed;
	StallOpen = false;
	ShowChosenItems();
	ResetStall();
	if (Player == nullptr) return;
	if (onlyHere) Player->PetStallOpen = 0;
	Player->StallTitle = NameEditor->Text;
}

void TCirva_PetStallForm::CloseClick()
{
	// Closing the window of an open stall just hides it and the goods stay on sale. Without an
	// open stall the positions are emptied and the partners' marks released.
	if (!StallOpen) ResetStall();
	Hide();
}

void TCirva_PetStallForm::ResetStall()
{
	for (std::size_t i = 1; i <= 3; ++i)
		EmptyPosition(i);
	// EmptyPosition does not count, so the total is set to zero here once all three positions are
	// empty.
	StallCount = 0;
	StallOpen = false;
	StallConfirmed = false;
}

bool TCirva_PetStallForm::Holds(int slot) const
{
	// Slot 0 means no partner, so it is never held, whatever an entry contains.
	if (slot == 0) return false;
	for (std::size_t i = 1; i <= 3; ++i)
		if (StallPets[i].Filled() && StallPets[i].PartnerSlot == slot) return true;
	return false;
}

void TCirva_PetStallForm::RevSold(net::BodyReader &body)
{
	// The result is read at offset 2, the npc id at 3 and the gold at 6; offset 5 is not read.
	const std::uint8_t result = body.U8(2);
	const std::uint16_t npc = body.U16(3);
	const std::int32_t gold = body.I32(6);
	for (std::size_t i = 1; i <= 3; ++i)
		if (StallPets[i].Filled() && StallPets[i].Id == npc) {
			// Releases the partner's mark and lowers the count, so the freed position can be
			// filled again once the stall is stopped.
			EmptyPosition(i);
			--StallCount;
		}
	std::string text;
	if (result == 1)
		text = "Sell " + (FNpc != nullptr ? CutBig5(FNpc->GetNpcName(npc), 10) : std::string {});
	else if (result == 2)
		text = "Sell Tembra Dorrin";
	StoreHost()->ChatLine(text, PetStallOwnerId(), 10);
	// A running total over sales, drawn at the bottom of the window. ResetStall does not clear it,
	// so it carries on from one stall to the next.
	Takings += gold;
	// Tags 5, 11 and 17 fall in positions 1, 2 and 3, so these calls refresh all three from the
	// live partners.
	ShowPositionItems(5);
	ShowPositionItems(11);
	ShowPositionItems(17);
	ShowChosenItems();
}

void TCirva_PetStallForm::LoadStallName()
{
	const std::string title = LoadStallTitle(PetStallOwnerId(), 2);
	// A stored title that fails the name test is ignored and the text already in the field stays.
	if (!title.empty() && PetStallNameAllowed(title)) NameEditor->SetText(title);
}

void TCirva_PetStallForm::SaveStallName()
{
	// A refused name is not written; the stored file is passed to MendStallNameFile instead.
	if (PetStallNameAllowed(NameEditor->Text))
		SaveStallTitle(PetStallOwnerId(), 2, NameEditor->Text);
	else
		MendStallNameFile(PetStallOwnerId());
}

void DrawStallPetFigure(TstallPet &figure, std::int32_t x, std::int32_t y, std::uint8_t motion)
{
	if (figure.Filled()) DrawPartnerFigure(figure, figure.AlteredLookId, x, y, motion);
}

void DrawPetValues(const TstallPet &f, std::int32_t levelX, std::int32_t levelY, std::int32_t hpX, std::int32_t hpY)
{
	StallHost *digits = StallHosts();
	digits->DrawLevelAt(f.Level, levelX, levelY);
	digits->DrawValuePairAt(f.Hp, f.MaxHp, hpX, hpY);
}

void DrawChangedMark(std::int32_t x, std::int32_t y)
{
	if (Ruvo_BodyOffForm != nullptr) Ruvo_BodyOffForm->DrawModelMark(x, y);
}

void TCirva_PetStallForm::Draw()
{
	if (!Visible) return;
	// A fight closes the window through CloseClick, so goods chosen for a stall not yet open are
	// released, while an open stall stays.
	if (Player != nullptr && Player->FightState != 0) return CloseClick();
	TJarvo_GrBasic::Draw();
	OpenButton->Visible = !StallOpen;
	StopButton->Visible = StallOpen;
	const TPoint at = GetScreenPos();
	const TFollowNpc *p = OwnPartner(ChosenSlot);
	// The preview needs a closed stall, a browsed number and a live partner. The code inside the
	// branch below may use p without a test because of this.
	const bool browsing = !StallOpen && BrowsePos != 0 && p != nullptr;
	NextButton->Visible = PrevButton->Visible = CurrentNameEditor->Visible = !StallOpen;
	for (std::size_t j = 1; j <= 6; ++j)
		CurrentLookCells[j]->Visible = browsing;
	for (std::size_t j = 7; j <= 11; ++j)
		CurrentEquipCells[j]->Visible = browsing && CurrentEquipCells[j]->ItemId != 0;
	ExpMarks[4]->Visible = false;
	CurrentElementIcon->Visible = false;
	// Only a browsed partner sets the put and take-off buttons: an open stall keeps the last
	// one shown, which then answers "Cancel stall first".
	if (browsing) {
		TakeOffButton->Visible = false;
		PutButton->Visible = !NotForSale(p->Id);
		// An unsellable partner gets a tint over its panel and no put button.
		if (!PutButton->Visible) UiFillRectAlpha(MainSurface(), at.X + 21, at.Y + 48, 176, 273, 0x0101FA, 80);
		// A partner already listed gets a tint of its own, and the take-off button replaces the
		// put button.
		if (p->StallMark != 0) {
			UiFillRectAlpha(MainSurface(), at.X + 21, at.Y + 48, 176, 273, 0x016C6C, 80);
			TakeOffButton->Visible = true;
			PutButton->Visible = false;
		}
		if (PreviewPet.Caged != 0) {
			UiDrawPic(CagePicture, at.X + 160, at.Y + 58);
			UiTextBox(at.X + 130, at.Y + 58, 0, kPetPriceYellow, 0, 48, 12, "+" + std::to_string(PreviewPet.Potential));
		}
		DrawStallPetFigure(PreviewPet, at.X + 110, at.Y + 205, 13);
		DrawPetValues(PreviewPet, at.X + 63, at.Y + 57, at.X + 39, at.Y + 305);
		// The browsed partner's lives are read afresh at each draw, while the positions below show
		// the number copied when the partner was listed.
		DrawLifeIcons(p->GetAttr(kPetStallLivesAttr), at.X + 115, at.Y + 290);
		DrawMainInfoDigits(PartnerFriendship(*p), at.X + 61, at.Y + 288);
		ShowPartnerElement(*CurrentElementIcon, p->Element);
		if (PreviewPet.AlteredLookId != 0) DrawChangedMark(at.X + 135, at.Y + 305);
		ExpMarks[4]->Visible = FNpc != nullptr && FNpc->IsNpcTradeable(static_cast<std::uint16_t>(p->Id))
		    && p->ConversionUsed == 0;
	}
	// Each grey face is the exact opposite of its button, so it has to be set after the branch
	// above has settled the buttons.
	PutGreyFace->Visible = !PutButton->Visible;
	TakeOffGreyFace->Visible = !TakeOffButton->Visible;
	for (std::size_t i = 1; i <= 3; ++i) {
		TstallPet &f = StallPets[i];
		// Panels are 183 pixels apart, so dx is 0, 183 and 366. The cage picture counts from i
		// itself: 180 + 183 gives 363 for position 1, the same spacing.
		const std::int32_t dx = 183 * static_cast<std::int32_t>(i - 1);
		ExpMarks[i]->Visible = false;
		ElementIcons[i]->Visible = false;
		if (!f.Filled()) {
			NameEditors[i]->SetText("");
			continue;
		}
		// The partner may be gone from its slot. The figure, name and values come from the
		// position's copy and are drawn anyway, the element falls back to the copy, and friendship
		// and the tradeable mark, which need the live partner, are left out.
		const TFollowNpc *q = OwnPartner(static_cast<std::size_t>(f.PartnerSlot));
		if (f.Caged != 0) {
			UiDrawPic(CagePicture, at.X + 180 + 183 * static_cast<std::int32_t>(i), at.Y + 58);
			UiTextBox(at.X + 150 + 183 * static_cast<std::int32_t>(i), at.Y + 58, 0, kPetPriceYellow, 0, 48, 12,
			    "+" + std::to_string(f.Potential));
		}
		DrawStallPetFigure(f, at.X + 308 + dx, at.Y + 205, 11);
		NameEditors[i]->SetText(f.Name);
		DrawPetValues(f, at.X + 272 + dx, at.Y + 57, at.X + 249 + dx, at.Y + 305);
		DrawLifeIcons(f.Lives, at.X + 321 + dx, at.Y + 290);
		if (q != nullptr) DrawMainInfoDigits(PartnerFriendship(*q), at.X + 264 + dx, at.Y + 288);
		ShowPartnerElement(*ElementIcons[i], q != nullptr ? q->Element : f.Element);
		if (f.AlteredLookId != 0) DrawChangedMark(at.X + 340 + dx, at.Y + 305);
		ExpMarks[i]->Visible = FNpc != nullptr && FNpc->IsNpcTradeable(static_cast<std::uint16_t>(f.Id)) && q != nullptr
		    && q->ConversionUsed == 0;
	}
	UiTextBox(at.X + 656, at.Y + 350, 0, 0xFFFFFF, 0, 120, 12, std::to_string(Takings));
}

} // namespace orvel
