// The partner inn window.
#include "features/party/Zello_InnForm.h"

#include <string>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/TEquip.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "data/TFNpc.h"
#include "features/party/INNManage.h"
#include "features/party/PartyCommon.h"
#include "features/party/PartyHost.h"
#include "features/party/Zello_MiniPetInfo.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Tree.h"
#include "ui/UiServices.h"

namespace orvel {

// Runs the window where partners are left at the inn and taken back. RefreshLists fills the two
// lists, Paint adds names and state icons, and the player's marks are collected by StoreMarked or
// TakeOutMarked. Either button can carry both directions, since marks in the other list turn the
// request into an exchange. Both begin with BeginRequest, fill StoreSlots and TakeOutSlots, and
// set Busy once the request is sent. RequestDone or ResetInnRequest clears Busy, and until then
// both buttons do nothing.
TZello_InnForm *Zello_InnForm = nullptr;

namespace {

constexpr std::int32_t kInnRowStep = 37;
constexpr int kInnNoticeMs = 2000, kInnSpaceMs = 1500;

void InnNotice(std::string_view text, int ms = kInnNoticeMs)
{
	Party()->Notice(text, ms);
}

// Paint calls this for every shown icon, so the picture is looked up only when its name changes.
void InnIcon(TJarvo_panel &icon, std::string_view picture)
{
	if (icon.PicName != picture) {
		icon.PicName = std::string(picture);
		icon.PicIndex = UiPicIndex(picture);
	}
	icon.Visible = true;
}

bool InnRiding() { return Player != nullptr && Player->RiddenPartnerSlot() != 0; }

} // namespace

TZello_InnForm::TZello_InnForm(TJarvo_GrBasic *AParent)
    : TJarvo_FixedForm(AParent)
{
	ClassText = "TZello_InnForm";
	// Centres the window: on an 800 by 600 screen it starts at 134, 52.
	Setup("Form_Inn_1", (ScreenWidth - 532) / 2, (ScreenHeight - 496) / 2, 532, 496);
	Visible = false;
	PixelHitTest = false;
	PartyButton(this, "Btn_Close_1", 225, 449, 88, 25)->OnMouseUp = [this] { Hide(); };
	PartyButton(this, "Btn_Close_s_1", 510, 23, 17, 17)->OnMouseUp = [this] { Hide(); };
	PartyButton(this, "Btn_ArrowL_9", 263, 281, 15, 25)->OnMouseUp = [this] { StoreMarked(); };
	PartyButton(this, "Btn_ArrowR_9", 263, 170, 15, 25)->OnMouseUp = [this] { TakeOutMarked(); };
	StoredList = PartyList(this, 23, 76, 234, 366, 31, 6);
	PartnerList = PartyList(this, 283, 76, 234, 366, 31, 6);
	for (TZello_ImgListItem *list : { StoredList, PartnerList }) {
		list->SelectColor = 0xFFFF;
		list->SetMode(1);
	}
	PartnerList->OnClick = [this](std::int32_t index) { CheckStorable(index); };
	// Rows count from 1 and entry 0 of the four arrays is not set here. Row 1 has dy 0 and row 10
	// has dy 333, which puts its panels at 406 and its icons at 410.
	for (std::size_t i = 1; i <= 10; ++i) {
		const std::int32_t dy = kInnRowStep * static_cast<std::int32_t>(i - 1);
		const auto panel = [this, dy](std::int32_t x) {
			auto *p = Make<TZello_MiniPetInfo>(this);
			p->Setup("", x, 73 + dy, 0, 0);
			p->Visible = false;
			p->FigureOffset = { 6, 2 };
			p->BarsOrigin = { 188, 2 };
			p->SetLevelDigitColor(0);
			return p;
		};
		const auto icon = [this, dy](std::int32_t x) {
			auto *p = Make<TJarvo_panel>(this);
			p->Setup("Icon_FNpcDead", x, 77 + dy, 56, 25);
			p->HoverHighlight = false;
			p->PixelHitTest = false;
			p->Visible = false;
			return p;
		};
		StoredPanels[i] = panel(26);
		PartnerPanels[i] = panel(286);
		StoredStateIcons[i] = icon(152);
		PartnerStateIcons[i] = icon(409);
	}
}

void TZello_InnForm::Show()
{
	TJarvo_FixedForm::Show();
	Party()->HideEquipWindow();
	RefreshLists();
}

void TZello_InnForm::Hide()
{
	// Every way of closing comes through here, and after the base Hide exactly one of the two host
	// calls follows, depending on whether the maid is serving.
	TJarvo_FixedForm::Hide();
	PartyHost *h = Party();
	if (h->MaidServing())
		h->SendMaidClose();
	else
		h->HoldEvents();
}

// Rebuilds both lists from the current partners and inn records. Lines and panels are packed
// without gaps, and SlotNo keeps the real place: with only records 2 and 5 in use, StoredPanels[1]
// has SlotNo 2 and StoredPanels[2] has SlotNo 5.
void TZello_InnForm::RefreshLists()
{
	std::size_t next = 1;
	for (std::size_t i = 1; i <= 10; ++i)
		PartnerPanels[i]->Visible = false;
	PartnerList->Clear();
	for (int n = 1; n <= 10; ++n) {
		const std::uint8_t s = PartnerSlotOfNo(n);
		if (s == 0) continue;
		PartnerPanels[next]->SourceKind = 0;
		PartnerPanels[next]->SlotNo = s;
		PartnerPanels[next++]->Visible = true;
		PartnerList->AddRecordItem(" ", {}, "0");
	}
	next = 1;
	for (std::size_t i = 1; i <= 10; ++i)
		StoredPanels[i]->Visible = false;
	StoredList->Clear();
	// Without the inn manager the loop does not start, and the stored list stays empty.
	for (std::uint8_t r = 1; r <= 10 && INNManage != nullptr; ++r) {
		if (INNManage->Partner(r).npc == 0) continue;
		StoredPanels[next]->SourceKind = 2;
		StoredPanels[next]->SlotNo = r;
		StoredPanels[next++]->Visible = true;
		StoredList->AddRecordItem(" ", {}, "0");
	}
}

void TZello_InnForm::Paint(TJarvo_HInputDevice &Input)
{
	if (!Visible) return;
	TJarvo_FixedForm::Paint(Input);
	for (std::size_t n = 1; n <= 10; ++n) {
		PartnerStateIcons[n]->Visible = false;
		const std::uint8_t s = PartnerSlotOfNo(static_cast<int>(n));
		const TFollowNpc *p = PartnerInSlot(s);
		if (p == nullptr) continue;
		const TPoint at = PartnerPanels[n]->GetScreenPos();
		UiTextBox(at.X + NameOffset.X, at.Y + NameOffset.Y, 0, p->HireKind != 1 ? 255 : 0xF0CAA6, 0, 100, 16, p->Name);
		// The first match wins, so the active partner keeps Btn_MainPet even with 0 lives.
		const char *icon = "Btn_Await";
		if (Player->ActivePartnerId != 0 && p->Id == Player->ActivePartnerId)
			icon = "Btn_MainPet";
		else if (s == Player->RidePetSlot)
			icon = "Btn_AssignRide_1";
		else if (PartnerLives(*p) == 0)
			icon = "Icon_FNpcDead";
		InnIcon(*PartnerStateIcons[n], icon);
	}
	// r walks the records and c the packed rows. c never runs ahead of r, so an icon shown at c
	// was already hidden earlier in this pass and is not hidden again.
	std::size_t c = 1;
	for (std::size_t r = 1; r <= 10; ++r) {
		StoredStateIcons[r]->Visible = false;
		const InnPartner p = INNManage != nullptr ? INNManage->Partner(r) : InnPartner {};
		if (p.npc == 0 || c > 10) continue;
		const TPoint at = StoredPanels[c]->GetScreenPos();
		UiTextBox(at.X + NameOffset.X, at.Y + NameOffset.Y, 0, 0x1594FF, 0, 100, 16, p.name);
		InnIcon(*StoredStateIcons[c++], p.lives > 0 ? "Btn_Await" : "Icon_FNpcDead");
	}
}

// Runs one numbered rule and returns true after showing its notice. InnNotice returns nothing,
// hence the comma before true. A missing partner is not refused here, so callers have to deal with
// slot 0 themselves.
bool TZello_InnForm::Refuses(std::uint8_t slot, int check)
{
	const TFollowNpc *p = PartnerInSlot(slot);
	if (p == nullptr || Player == nullptr) return false;
	switch (check) {
	case 1:
		if (InnRiding() && slot == Player->RidePetSlot) return InnNotice("Can't store while riding"), true;
		return false;
	case 2:
		if (p->HireKind != 1) return InnNotice("Cant deposit NPC"), true;
		return false;
	case 3:
		if (Player->CraftingPartnerId != 0 && p->Id == Player->CraftingPartnerId)
			return InnNotice("Crafting, can't store!"), true;
		return false;
	case 4:
		if (FNpc != nullptr && FNpc->GetMercenaryCode(PartnerNpc(*p)) != 0) return InnNotice("Can't store"), true;
		return false;
	case 5:
		// Looks through equipment slots 7 to 11; a tactics bag has to come off before the partner
		// can be stored, and the notice names it.
		for (std::size_t e = 7; e <= 11; ++e)
			if (const TEquip *item = p->EquipSlot[e].get(); item != nullptr && TFItem::IsTacticsBag(item->ItemId))
				return InnNotice("First remove" + ItemName(item->ItemId), kInnSpaceMs), true;
		return false;
	default:
		return false;
	}
}

void TZello_InnForm::CheckStorable(std::int32_t Index)
{
	PartnerList->SetMode(1);
	const std::uint8_t s = PartnerSlotOfNo(Index + 1);
	// Stops at the first rule that refuses, so one click brings at most one notice.
	for (const int check : { 1, 2, 3, 4, 5 })
		if (Refuses(s, check)) {
			// The clicked line loses its mark again, so a refused partner is not picked up by the
			// store button.
			if (Index >= 0 && static_cast<std::size_t>(Index) < PartnerList->Flags.size())
				PartnerList->Flags[static_cast<std::size_t>(Index)] = false;
			PartnerList->SetMode(2);
			return;
		}
}

// Undoes the packing of RefreshLists by counting the records in use. With records 2, 5 and 7
// occupied, row 2 gives 5. A row outside the list gives 0.
std::uint8_t TZello_InnForm::StoredRecordOfRow(std::uint8_t Row) const
{
	if (Row < 1 || Row > 10 || StoredList->GetCount() < Row || INNManage == nullptr) return 0;
	std::uint8_t count = 0;
	for (std::uint8_t r = 1; r <= 10; ++r)
		if (INNManage->Partner(r).npc != 0 && ++count == Row) return r;
	return 0;
}

// Turns marks, counted from 0, into row numbers, counted from 1: marks on the second and third
// line give 2, 3 and a count of 2. It stops at ten, the size of a request.
std::array<std::uint8_t, 11> TZello_InnForm::MarkedRows(const TZello_ImgListItem &list, int &count)
{
	std::array<std::uint8_t, 11> rows {};
	count = 0;
	for (std::size_t i = 0; i < list.Flags.size() && count < 10; ++i)
		if (list.Flags[i]) rows[static_cast<std::size_t>(count++)] = static_cast<std::uint8_t>(i + 1);
	return rows;
}

void TZello_InnForm::BeginRequest()
{
	// An attempt that was broken off may have left slots behind; they would otherwise mix with the
	// new choice.
	TakeOutSlots = {};
	StoreSlots = {};
	if (INNManage != nullptr) INNManage->TakeCopy();
}

// In an exchange only the surplus needs room. Storing 3 and taking 2 with nine places in use at
// the inn passes, because one free place covers the difference; an even exchange passes even when
// both sides are full.
bool TZello_InnForm::SpaceFor(int storeCount, int takeCount) const
{
	const int storedFree = 10 - StoredList->GetCount();
	const int partnerFree = 10 - PartnerList->GetCount();
	if (takeCount == 0) return storedFree >= storeCount;
	if (storeCount == 0) return partnerFree >= takeCount;
	if (storeCount > takeCount && storedFree < storeCount - takeCount) return false;
	if (takeCount > storeCount && partnerFree < takeCount - storeCount) return false;
	return true;
}

void TZello_InnForm::StoreMarked()
{
	PartyHost *h = Party();
	if (Busy == 1) return;
	BeginRequest();
	int partners = 0, stored = 0;
	const auto partnerRows = MarkedRows(*PartnerList, partners);
	for (int i = 0; i < partners; ++i) {
		const std::uint8_t s = PartnerSlotOfNo(partnerRows[static_cast<std::size_t>(i)]);
		if (s == 0) return;
		// One refused partner ends the whole request, and nothing is sent for the others.
		for (const int check : { 1, 2, 4, 5 })
			if (Refuses(s, check)) return;
		StoreSlots[static_cast<std::size_t>(i)] = s;
	}
	if (partners == 0) return;
	const auto storedRows = MarkedRows(*StoredList, stored);
	for (int j = 0; j < stored; ++j) {
		const std::uint8_t r = StoredRecordOfRow(storedRows[static_cast<std::size_t>(j)]);
		if (r == 0) return;
		TakeOutSlots[static_cast<std::size_t>(j)] = r;
	}
	if (!SpaceFor(partners, stored)) return InnNotice("Not enough space", kInnSpaceMs);
	// Sub-code 3 only stores; 4 is the exchange, used when stored partners are marked as well.
	h->Send(31, stored == 0 ? 3 : 4, 0);
	// Set only after sending, so every early return above leaves the buttons usable.
	Busy = 1;
}

void TZello_InnForm::TakeOutMarked()
{
	PartyHost *h = Party();
	if (Busy == 1 || Player == nullptr) return;
	BeginRequest();
	const std::uint8_t ride = Player->RidePetSlot;
	if (InnRiding() && ride >= 1 && ride <= 10) {
		// The ridden partner's number leads to its line: number 4 is Flags[3]. The exchange stops
		// only if that line is marked to be stored.
		const std::uint8_t no = PartnerInSlot(ride) != nullptr ? PartnerInSlot(ride)->PartnerNo : 0;
		if (no >= 1 && no <= PartnerList->Flags.size() && PartnerList->Flags[no - 1u])
			return InnNotice("Can't store while riding");
	}
	int partners = 0, stored = 0;
	const auto storedRows = MarkedRows(*StoredList, stored);
	for (int j = 0; j < stored; ++j) {
		const std::uint8_t r = StoredRecordOfRow(storedRows[static_cast<std::size_t>(j)]);
		if (r == 0) return;
		TakeOutSlots[static_cast<std::size_t>(j)] = r;
	}
	if (stored == 0) return;
	const auto partnerRows = MarkedRows(*PartnerList, partners);
	for (int i = 0; i < partners; ++i) {
		const std::uint8_t s = PartnerSlotOfNo(partnerRows[static_cast<std::size_t>(i)]);
		if (s == 0) return;
		for (const int check : { 2, 5 })
			if (Refuses(s, check)) return;
		StoreSlots[static_cast<std::size_t>(i)] = s;
	}
	if (!SpaceFor(partners, stored)) return InnNotice("Not enough space", kInnSpaceMs);
	// Sub-code 2 only takes out; 4 is the same exchange that StoreMarked sends.
	h->Send(31, partners == 0 ? 2 : 4, 0);
	Busy = 1;
}

void TZello_InnForm::RequestDone()
{
	// The manager has a busy mark of its own, which is cleared together with the window's.
	if (INNManage != nullptr) INNManage->Busy = 0;
	Busy = 0;
	RefreshLists();
	Party()->SendPartnerNumbers();
}

// Frees a pending request without an answer to it: both marks are cleared, but the lists are not
// refreshed and nothing is sent.
void ResetInnRequest()
{
	if (Zello_InnForm != nullptr) Zello_InnForm->Busy = 0;
	if (INNManage != nullptr) INNManage->Busy = 0;
}

void TZello_InnForm::Refused(std::uint8_t sub)
{
	// The refusal is only a notice: the request stays pending, the arrows wait for 31/12
	// or the next entry into the world.
	if (sub == 13) InnNotice("Identical pet at partner keeper");
	if (sub == 14) InnNotice("Same pet stored in bed in House");
}

} // namespace orvel
