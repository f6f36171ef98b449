// Using EXP share cards.
#include "features/party/NpcExpCardForm.h"

#include <algorithm>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "base/ByteReader.h"
#include "data/DataTables.h"
#include "features/party/PartyCommon.h"
#include "features/party/PartyHost.h"
#include "rules/ItemSetRules.h"
#include "rules/TCalculator.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/UiServices.h"

namespace orvel {

// Turns the use of EXP cards into server requests along two paths: UseCard for one card and the
// popup's UseAllCards for a stack. Both find the partner shown in the equipment window, work out
// the EXP to add, and refuse it first against the player's total level and then against level
// 195's total EXP. A use that passes fills Request with two bytes, sends, and clears it again. The
// single-card path also locks the bag cell, and its Hide is what releases that lock.
TNpcExpCardForm *NpcExpCardForm = nullptr;
TShareCard_BtnForm *ShareCard_BtnForm = nullptr;

namespace {

constexpr int kShareNoticeMs = 2000;
constexpr int kShareRebirthAttr = 39;
constexpr std::uint8_t kShareCapLevel = 195;

void ShareNotice(std::string_view text)
{
	Party()->Notice(text, kShareNoticeMs);
}

std::uint8_t ShownPartnerSlot()
{
	const PartyHost *h = Party();
	return PartnerSlotOfNo(h->EquipWindow().shownPartnerNo);
}

// The comparison is strict, so a sum that lands exactly on level 195's total EXP is still
// accepted. Without a partner or the calculator the test reports false and does not stop the use.
bool CardPassesCap(std::uint8_t partnerSlot, std::int64_t amount)
{
	const TFollowNpc *p = PartnerInSlot(partnerSlot);
	if (p == nullptr || Calculator == nullptr) return false;
	return static_cast<std::int64_t>(PartnerExp(*p)) + amount > Calculator->TotalExpOfLevel(kShareCapLevel, false);
}

} // namespace

std::int64_t ShareCardExp(std::uint16_t item)
{
	switch (item) {
	case 34395: return 10000;
	case 34555: return 500000;
	default: return 0;
	}
}

// At equal levels the sum may not reach the next level's total EXP: with both at 50, reaching the
// total for 51 refuses the card. A partner below the player is tested by the level the sum
// converts to. At level 255 next is 0, so equal levels refuse whatever non-negative amount is
// added.
bool CardWouldPassPlayerLevel(std::uint8_t partnerSlot, std::int64_t amount)
{
	const TFollowNpc *p = PartnerInSlot(partnerSlot);
	if (p == nullptr || Player == nullptr || Calculator == nullptr) return false;
	const int total = TotalLevel(Player->Level, Player->GetAttr(kShareRebirthAttr));
	const std::int64_t after = static_cast<std::int64_t>(PartnerExp(*p)) + amount;
	const std::int64_t next = p->Level < 255 ? Calculator->TotalExpOfLevel(static_cast<std::uint8_t>(p->Level + 1), false) : 0;
	// The clamp comes before the narrowing cast because a larger sum would wrap to a low level:
	// 4294960000 + 10000 would become 2704.
	const bool passes = p->Level > total || (p->Level == total && after >= next)
	    || Calculator->LevelOfExp(static_cast<std::uint32_t>(std::clamp<std::int64_t>(after, 0, 0xFFFFFFFF)), false, 1)
	        > total;
	if (passes) ShareNotice("Can't exceed your LV");
	return passes;
}

// ---- One card.

TNpcExpCardForm::TNpcExpCardForm(TJarvo_GrBasic *AParent)
    : TJarvo_FixedForm(AParent)
{
	ClassText = "TNpcExpCardForm";
	// No picture: the bounds only give the press pass a window to raise.
	Setup("", 550, 70, 240, 292);
	Visible = false;
	PixelHitTest = false;
}

void TNpcExpCardForm::Paint(TJarvo_HInputDevice &Input)
{
	if (Visible) TJarvo_FixedForm::Paint(Input);
}

// Scans the 50 bag cells by lock state instead of using CardSlot, so it works after UseCard has
// zeroed the slot, and locks of other kinds stay.
void TNpcExpCardForm::Hide()
{
	TJarvo_FixedForm::Hide();
	PartyHost *h = Party();
	for (int s = 1; s <= 50; ++s)
		if (h->CellLock(s) == CardInUseLockState) h->SetCellLock(s, 0);
}

void TNpcExpCardForm::UseCard(std::uint8_t Slot)
{
	PartyHost *h = Party();
	RaisedOnce = 0;
	// An earlier use may have stopped with its cell still locked; release it before CardSlot is
	// overwritten.
	if (CardSlot >= 1 && CardSlot <= 50) h->SetCellLock(CardSlot, 0);
	const std::uint8_t partner = ShownPartnerSlot();
	if (partner == 0) return ShareNotice("Can't use this pet");
	CardSlot = Slot;
	if (Slot >= 1 && Slot <= 50) h->SetCellLock(Slot, CardInUseLockState);
	PartnerIdx = partner;
	// The slot must hold one of the two cards, since anything other than 34395 is counted as
	// 500000 here.
	const std::int64_t amount = h->BagItem(Slot) == 34395 ? 10000 : 500000;
	if (CardWouldPassPlayerLevel(PartnerIdx, amount)) return Hide();
	if (CardPassesCap(PartnerIdx, amount)) {
		ShareNotice("Reached upper limit");
		return Hide();
	}
	const TFollowNpc *p = PartnerInSlot(PartnerIdx);
	// Not while the partner fights: a silent stop that keeps the card marked in use until
	// the next hide or card use releases it.
	if (h->Battle().running && p != nullptr && h->PartnerFights(p->Id)) return;
	// Request has to be filled before Send and is emptied straight after, so the bytes do not
	// linger for a later message.
	Request = ByteText({ CardSlot, PartnerIdx });
	h->Send(23, 162, 0);
	Request.clear();
	CardSlot = 0;
	PartnerIdx = 0;
	Hide();
}

// Layout: bytes 0-1 skipped, 2 the kind, 3-4 the NPC id, 5 the levels gained, and for kind 2 a
// 32-bit amount in 6-9, hence the sizes 6 and 10. An unknown kind or a short payload shows
// nothing.
void TNpcExpCardForm::ShowCardResult(std::string_view Payload)
{
	base::ByteReader r(Payload);
	if (Payload.size() < 6) return;
	r.Skip(2);
	const std::uint8_t kind = r.ReadU8();
	const std::uint16_t npc = r.ReadU16();
	const std::uint8_t levels = r.ReadU8();
	std::int64_t amount = 0;
	if (kind == 1)
		amount = 10000;
	else if (kind == 3)
		amount = 500000;
	else if (kind == 2 && Payload.size() >= 10)
		amount = r.ReadI32();
	else
		return;
	// With no partner of that id the name stays empty; kind 1 with 2 levels then reads "Obtain
	// 10000EXP,Upgrade 2 LV".
	const std::uint8_t slot = LastSlotWithNpc(npc);
	std::string text = slot != 0 ? PartnerInSlot(slot)->Name : std::string {};
	text += "Obtain " + std::to_string(amount) + "EXP";
	if (levels != 0) text += ",Upgrade " + std::to_string(levels) + " LV";
	ShareNotice(text);
}

// ---- A whole stack.

TShareCard_BtnForm::TShareCard_BtnForm(TJarvo_GrBasic *AParent)
    : TJarvo_FixedForm(AParent)
{
	ClassText = "TShareCard_BtnForm";
	Setup("", 0, 0, 0, 0);
	Visible = false;
	PixelHitTest = false;
	AllButton = PartyButton(this, "Btn_AllShareCard", 0, 0, 88, 25);
	AllButton->OnMouseUp = [this] { UseAllCards(); };
	CancelButton = PartyButton(this, "Btn_Cancel_1", 0, 25, 88, 25);
	CancelButton->OnMouseUp = [this] { CancelClick(); };
}

void TShareCard_BtnForm::Show()
{
	if (ItemMode == 1) AllButton->PicIndex = UiPicIndex("Btn_AllShareCard");
	TJarvo_FixedForm::Show();
}

void TShareCard_BtnForm::OpenAt(std::uint8_t Slot, TPoint Pointer)
{
	PartyHost *h = Party();
	if (h->CheckSlotLock(Slot, true, 0) != 0) return;
	if (!h->CanUseSlot(Slot)) return h->Notice("Can't use locked", 1500);
	CardSlot = Slot;
	// Only the buttons move, not the form. The tops differ by 25, the button height, so a pointer
	// at (300, 200) puts them at (310, 180) and (310, 205) with no gap.
	AllButton->Left = Pointer.X + 10;
	AllButton->Top = Pointer.Y - 20;
	CancelButton->Left = Pointer.X + 10;
	CancelButton->Top = Pointer.Y + 5;
	// Set before Show, which reads it to choose the picture.
	ItemMode = 1;
	Show();
}

// UseAllCards runs on mouse up, so the popup has to survive the press that begins the click.
void TShareCard_BtnForm::HideUnlessPressed()
{
	if (Visible && !AllButton->Pressed) Hide();
}

void TShareCard_BtnForm::UseAllCards()
{
	PartyHost *h = Party();
	Request.clear();
	const std::uint8_t partner = ShownPartnerSlot();
	// A slot no longer holding a card gives nothing and sends nothing.
	const std::int64_t amount = ShareCardExp(h->BagItem(CardSlot)) * h->BagCount(CardSlot);
	// This refusal leaves the popup open, while the ones below close it.
	if (partner == 0) return ShareNotice("Can't use this pet");
	if (amount == 0) return Hide();
	if (CardWouldPassPlayerLevel(partner, amount)) return Hide();
	if (CardPassesCap(partner, amount)) {
		ShareNotice("Reached upper limit");
		return Hide();
	}
	Request = ByteText({ CardSlot, partner });
	h->Send(23, 173, 0);
	Request.clear();
	CardSlot = 0;
	Hide();
}

} // namespace orvel
