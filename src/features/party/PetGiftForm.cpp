// The gift window for pets.
#include "features/party/PetGiftForm.h"

#include <string>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "data/TFItem.h"
#include "features/party/PartyCommon.h"
#include "features/party/PartyHost.h"
#include "ui/Jarvo_UI_Tree.h"

namespace orvel {

// Gives a bag item to one of the player's pets. GiftItemSlot names the item's cell; painting keeps
// checking that cell, a click on a line picks the pet, and the host's question leads to
// ConfirmGift, which sends the item use. A cell lock of value 20 marks the gift in the bag and is
// taken off when the window hides.
TPetGiftForm *PetGiftForm = nullptr;

namespace {

constexpr std::uint8_t kGiftMark = 20;
constexpr int kGiftHateField = 6;
// "to" and the question particle, in Big5.
constexpr std::string_view kGiftTo = "\xB5\xB9", kGiftAsk = "\xB6\xDC";

bool GiftInBattle() { return Player != nullptr && Player->FightState != 0; }

} // namespace

TPetGiftForm::TPetGiftForm(TJarvo_GrBasic *AParent)
    : TPartnerPickForm(AParent)
{
	ClassText = "TPetGiftForm";
	PartnerList->OnClick = [this](std::int32_t index) { GiftSelected(index); };
}

void TPetGiftForm::Show()
{
	Raised = 0;
	TJarvo_FixedForm::Show();
	RefreshList();
}

void TPetGiftForm::Hide()
{
	TJarvo_FixedForm::Hide();
	PartyHost *h = Party();
	// Locks with other values stay untouched.
	for (int s = 1; s <= 50; ++s)
		if (h->CellLock(s) == kGiftMark) h->SetCellLock(s, 0);
}

void TPetGiftForm::RefreshList()
{
	// No pet listed: the window closes and nothing is picked.
	if (!FillList(true)) Hide();
}

void TPetGiftForm::MarkGiftItem(std::int32_t Slot)
{
	PartyHost *h = Party();
	// The old mark goes first, so calling this for a new slot moves the mark instead of leaving
	// two.
	for (int s = 1; s <= 50; ++s)
		if (h->CellLock(s) == kGiftMark) h->SetCellLock(s, 0);
	if (Slot >= 1 && Slot <= 50) h->SetCellLock(Slot, kGiftMark);
}

void TPetGiftForm::Paint(TJarvo_HInputDevice &Input)
{
	if (!Visible) return;
	const PartyHost *h = Party();
	// The item can leave its cell while the window is open, and the window then closes before it
	// paints.
	const bool gone = GiftItemSlot < 1 || GiftItemSlot > 50
	    || !TFItem::IsItem34278Group(h->BagItem(GiftItemSlot));
	if (gone) {
		MarkGiftItem(0);
		Hide();
		return;
	}
	TJarvo_FixedForm::Paint(Input);
	PaintRows(true);
}

void TPetGiftForm::GiftSelected(std::int32_t Index)
{
	PartyHost *h = Party();
	if (GiftInBattle()) return h->SecondNotice("Can't use here", 1500);
	const std::uint8_t k = SlotOfLine(Index);
	const TFollowNpc *p = PartnerInSlot(k);
	if (p == nullptr || GiftItemSlot < 1 || GiftItemSlot > 50) return;
	// A hate value of 0 ends here with a notice, since the gift is for a pet that dislikes the
	// player.
	if (h->PetStat(PartnerNpc(*p), kGiftHateField) == 0) return h->Notice(p->Name + "I dont dislike you", 2000);
	// The answer arrives later through a callback, so the chosen slot is kept in a member.
	GiftPartnerSlot = k;
	const std::string text = "Send " + ItemName(h->BagItem(GiftItemSlot)) + std::string(kGiftTo) + p->Name
	    + std::string(kGiftAsk);
	h->Ask(text, [this] { ConfirmGift(); }, [] {}, PartyAsk::MainPlayerSpeaks);
}

void TPetGiftForm::ConfirmGift()
{
	PartyHost *h = Party();
	// A fight may have begun while the question was open, so the test is repeated.
	if (GiftInBattle()) return h->Notice("Can't use here", 1500);
	h->SendItemUse(static_cast<std::uint8_t>(GiftItemSlot), 1, static_cast<std::uint8_t>(GiftPartnerSlot), 0);
}

} // namespace orvel
