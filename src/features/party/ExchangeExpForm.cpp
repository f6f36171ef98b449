// The EXP share card conversion windows.
#include "features/party/ExchangeExpForm.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/TEquip.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "data/TFNpc.h"
#include "features/party/PartyCommon.h"
#include "features/party/PartyHost.h"
#include "rules/TCalculator.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Scroll.h"
#include "ui/UiServices.h"

namespace orvel {

// Turns a partner's EXP or the player's skill EXP into share cards through windows built on the
// same frame and counter. In each frame Draw works out how many cards the EXP allows, lets
// Counter.Sync fit the slider and the editor to that number, and shows what would remain. OkClick
// checks the request and asks for a yes; ConfirmConvert notes it in Confirmed and sends, and a
// later OK in the same opening sends without asking. The red window differs from the plain one
// only in its item and request number.
TExchangeExpForm *ExchangeExpForm = nullptr;
TRedExchangeExpForm *RedExchangeExpForm = nullptr;
TRuvo_ToShareForm *Ruvo_ToShareForm = nullptr;

namespace {

constexpr int kCardNoticeMs = 2000;
constexpr int kCardWidth = 215, kCardHeight = 207;

void CardNotice(std::string_view text, int ms = kCardNoticeMs)
{
	Party()->Notice(text, ms);
}

std::int64_t CardLevel30Total() { return Calculator != nullptr ? Calculator->TotalExpOfLevel(30, false) : 0; }

// The EXP is clamped before the cast, because a negative number would otherwise wrap to a huge
// one: -1 would become 4,294,967,295 and give a far too high level.
std::int32_t CardLevelOfExp(std::int64_t exp)
{
	if (Calculator == nullptr) return 0;
	return Calculator->LevelOfExp(static_cast<std::uint32_t>(std::clamp<std::int64_t>(exp, 0, 0xFFFFFFFF)), false, 1);
}

// Both windows share their frame: picture, centred, close and OK buttons.
void BuildCardFrame(TJarvo_FixedForm &form, std::string_view picture, std::function<void()> close,
    std::function<void()> ok)
{
	form.Setup(picture, (ScreenWidth - kCardWidth) / 2, (ScreenHeight - kCardHeight) / 2, kCardWidth, kCardHeight);
	form.Visible = false;
	// Both close buttons need their own copy of the handler, so it is not moved as the OK handler
	// is.
	for (TJarvo_FixedButton *b : { PartyButton(&form, "Btn_Close_S_1", 193, 23, 17, 17),
	         PartyButton(&form, "Btn_Close_2", 112, 178, 67, 25) })
		b->OnMouseUp = close;
	PartyButton(&form, "Btn_OK_2", 40, 178, 67, 25)->OnMouseUp = std::move(ok);
}

// A free slot is counted as room for 50 cards: 120 cards need three slots, since two hold only
// 100. Room left on card stacks already in the bag is not counted.
bool CardSpaceFor(std::int32_t count)
{
	const PartyHost *h = Party();
	return static_cast<std::int64_t>(h->CountFreeSlots()) * 50 >= count;
}

} // namespace

// ---- The count controls.

void ShareCardCounter::Build(TJarvo_FixedForm *form, std::function<std::int32_t()> cards)
{
	cards_ = std::move(cards);
	Slider = PartySlider(form, 46, 148);
	PartyButton(form, "btn_Dec_1", 31, 139, 13, 23, false)->OnMouseUp = [this] {
		if (Count() > 0) SetCount(Count() - 1);
	};
	PartyButton(form, "btn_Add_1", 138, 139, 13, 23, false)->OnMouseUp = [this] {
		// Sync sets Max to the cards plus one, so with 4 cards Max is 5 and the button stops at 4.
		if (Count() < Slider->Max - 1) SetCount(Count() + 1);
	};
	PartyButton(form, "Max", 160, 141, 34, 19, false)->OnMouseUp = [this] {
		Slider->ThumbDragging = false;
		// The card number is asked for at the click, so it follows the EXP of that moment.
		SetCount(cards_ ? cards_() : 0);
	};
	CountEditor = Make<TJarvo_Editor>(form);
	CountEditor->Setup("", 117, 111, 60, 20, true, 0, 0, 68, 20);
	CountEditor->CharFilter = 1;
	CountEditor->SetAlignment(2);
	CountEditor->SetMaxLength(6);
	CountEditor->FontColor = 0xFFFFFF;
	CountEditor->PixelHitTest = false;
	CountEditor->SetText("0");
}

std::int32_t ShareCardCounter::Count() const { return Slider != nullptr ? Slider->Position : 0; }

// An empty or unreadable text gives 0, as from_chars then leaves n untouched. The number is not
// capped by the cards, which lets OkClick notice a request that is too large.
std::int64_t ShareCardCounter::Typed() const
{
	std::int64_t n = 0;
	if (CountEditor == nullptr) return 0;
	const std::string &t = CountEditor->Text;
	std::from_chars(t.data(), t.data() + t.size(), n);
	return n;
}

void ShareCardCounter::Reset()
{
	if (Slider != nullptr) Slider->SetPosition(0);
	if (CountEditor != nullptr) CountEditor->SetText("0");
}

// Both controls must be written: if only the slider moved, the next Sync would set it back to the
// number in the editor.
void ShareCardCounter::SetCount(std::int32_t count)
{
	Slider->SetPosition(count);
	CountEditor->SetText(std::to_string(count));
}

// While the thumb is dragged the slider leads and the editor copies it; otherwise the typed number
// leads. Typing 9 with 4 cards puts the slider at 4 but leaves the 9 in the editor.
void ShareCardCounter::Sync(std::int32_t cards)
{
	Slider->SetMax(cards + 1);
	if (CountEditor->Text.empty()) CountEditor->SetText("0");
	if (Slider->ThumbDragging)
		CountEditor->SetText(std::to_string(Slider->Position));
	else
		Slider->SetPosition(static_cast<std::int32_t>(std::min<std::int64_t>(Typed(), cards)));
}

// ---- The partner windows.

TExchangeExpForm::TExchangeExpForm(TJarvo_GrBasic *AParent)
    : TJarvo_FixedForm(AParent)
{
	ClassText = "TExchangeExpForm";
	BuildCardFrame(*this, "Form_ExchangeExp", [this] { CloseClick(); }, [this] { OkClick(); });
	Counter.Build(this, [this] { return Cards(); });
}

// The base constructor builds the whole window. Its handlers reach ExpItem and RequestSub through
// virtual calls at click time, so the red values are used without another setup.
TRedExchangeExpForm::TRedExchangeExpForm(TJarvo_GrBasic *AParent)
    : TExchangeExpForm(AParent)
{
	ClassText = "TRedExchangeExpForm";
}

// Only whole cards count: 30,000 EXP above the level 30 total gives 2 cards, and the other 6,000
// stay with the partner. A missing partner or one at or below that total gives 0.
std::int32_t TExchangeExpForm::Cards() const
{
	const TFollowNpc *p = PartnerInSlot(PartnerNo);
	if (p == nullptr) return 0;
	const std::int64_t above = static_cast<std::int64_t>(PartnerExp(*p)) - CardLevel30Total();
	return above > 0 ? static_cast<std::int32_t>(above / ExpPerPartnerCard) : 0;
}

// Clearing Confirmed here makes a new opening ask again, even if the last one was answered with
// yes.
void TExchangeExpForm::Show()
{
	ResetCount();
	Confirmed = 0;
	TJarvo_FixedForm::Show();
}

void TExchangeExpForm::CloseClick()
{
	ResetCount();
	Hide();
}

// Opens the window beside the equipment window once the partner has passed the tests. ItemSlot is
// only checked for its range and not kept, since OkClick looks through the bag for the item
// itself.
void TExchangeExpForm::OpenFor(std::uint8_t ItemSlot, std::uint8_t PartnerIndex)
{
	PartyHost *h = Party();
	if (ItemSlot < 1 || ItemSlot > 50 || PartnerIndex > 10) return;
	const TFollowNpc *p = PartnerInSlot(PartnerIndex);
	// A missing or unknown partner gets kind 0 and is refused on the next line, which is why p can
	// be used without a null test after it.
	const std::uint8_t kind = p != nullptr && NpcKnown(p->Id) ? FNpc->GetNpcRecord(PartnerNpc(*p)).Byte89 : 0;
	if (kind != 1 && kind != 8) return CardNotice("Char unavailable", 1200);
	if (PartnerLives(*p) == 0) return CardNotice("Partner life is less than 0!");
	if (p->Level < 30) return CardNotice("LV is not enough");
	if (static_cast<std::int64_t>(PartnerExp(*p)) - CardLevel30Total() < ExpPerPartnerCard)
		return CardNotice("Low EXP to convert");
	const PartyEquipWindow eq = h->EquipWindow();
	// The window goes to the left of the equipment window, or to its right when it would cross the
	// screen's edge. At a width of 215, an equipment window at 300 puts it at 85, while one at 100
	// sends it to the right side.
	const std::int32_t left = eq.left - Width >= 0 ? eq.left - Width : eq.left + eq.width;
	Left = left;
	Top = eq.top;
	PartnerNo = PartnerIndex;
	Show();
}

bool TExchangeExpForm::HasExpItem() const
{
	const PartyHost *h = Party();
	// A locked cell does not count, even if it holds the right item.
	for (int s = 1; s <= 50; ++s)
		if (h->BagItem(s) == ExpItem() && h->CellLock(s) == 0) return true;
	return false;
}

void TExchangeExpForm::OkClick()
{
	PartyHost *h = Party();
	const TFollowNpc *p = PartnerInSlot(PartnerNo);
	if (Player == nullptr || p == nullptr) return;
	if (Player->FightState != 0 && Player->FightState != 4) return CardNotice("Not available in battle");
	if (h->PetStallOpen()) return CardNotice("Can't use when selling pet");
	if (p->Caged != 0) return CardNotice("Can't use, pet is in cage");
	if (PartnerLives(*p) == 0) return CardNotice("Partner life is less than 0!");
	// The typed number is compared and not the slider's, because Sync has already capped the
	// slider: with 9 typed and 4 cards, Count would pass as 4 and convert an amount the player did
	// not enter.
	if (Counter.Typed() > Cards()) return CardNotice("Not enough EXP to convert to cards");
	const std::int32_t count = Counter.Count();
	if (count < 1) return;
	if (!CardSpaceFor(count)) return CardNotice("Not enough space");
	if (!HasExpItem()) return CardNotice("No EXP item in inventory");
	// The level is worked out as it would be after the conversion, so that equipment the partner
	// could no longer wear is found beforehand. An item needing level 40 stops a conversion that
	// would leave the partner at 38.
	const std::int32_t newLevel = CardLevelOfExp(static_cast<std::int64_t>(PartnerExp(*p))
	    - static_cast<std::int64_t>(count) * ExpPerPartnerCard);
	const auto needsRemoving = [&](const TEquip &e) {
		return e.ItemId != 0 && FItem != nullptr && FItem->GetItemReqLevel(e.ItemId) > newLevel;
	};
	for (std::size_t i = 0; i < 6; ++i)
		if (needsRemoving(p->LookSlotAt(i))) return CardNotice("First remove" + ItemName(p->LookSlotAt(i).ItemId));
	for (std::size_t i = 7; i <= 11; ++i)
		if (needsRemoving(p->EquipSlotAt(i))) return CardNotice("First remove" + ItemName(p->EquipSlotAt(i).ItemId));
	// Ask takes the answer through its callbacks, so nothing is sent on this path. A no leaves
	// Confirmed at 0, and the next OK asks again.
	if (Confirmed == 0) {
		h->Ask("Making EXP Share Card will reduce LV and EXP. Are you sure?", [this] { ConfirmConvert(); },
		    [this] { IgnoreAnswer(); }, PartyAsk::Plus2);
		return;
	}
	SendRequest();
}

void TExchangeExpForm::ConfirmConvert()
{
	// The bag is searched again, as the item may have been moved, locked or used up while the
	// question was open.
	if (!HasExpItem()) return CardNotice("No EXP item in inventory");
	Confirmed = 1;
	SendRequest();
}

void TExchangeExpForm::SendRequest()
{
	Party()->Send(100, RequestSub(), 0);
	ResetCount();
}

// The size is tested before the second byte is read; a shorter body or another value shows
// nothing.
void TExchangeExpForm::TradeRefusal(std::string_view Payload)
{
	if (Payload.size() >= 2 && static_cast<std::uint8_t>(Payload[1]) == 1)
		Party()->ModalNotice("Can't use during trade", kCardNoticeMs);
}

void TExchangeExpForm::Draw()
{
	const TFollowNpc *p = PartnerNo >= 1 && PartnerNo <= 10 && Player != nullptr
	    ? Player->PartnerSlot[PartnerNo].get()
	    : nullptr;
	if (PartnerNo < 1 || PartnerNo > 10) return;
	// The window closes itself when the partner is gone or has fallen below level 30.
	if (p == nullptr || p->Id == 0 || p->Level < 30) return Hide();
	const std::int32_t cards = Cards();
	// Sync has to come before Count is read and before the base class draws, so that the figures
	// and the controls show the same number in this frame.
	Counter.Sync(cards);
	const std::int64_t given = static_cast<std::int64_t>(Counter.Count()) * ExpPerPartnerCard;
	const std::int32_t newLevel = CardLevelOfExp(static_cast<std::int64_t>(PartnerExp(*p)) - given);
	TJarvo_FixedForm::Draw();
	PartyHost *h = Party();
	const TPoint s = GetScreenPos();
	h->DrawLevelAt(p->Level, s.X + 38, s.Y + 87, false);
	h->DrawLevelAt(newLevel, s.X + 140, s.Y + 87, false);
	UiTextBox(s.X + 125, s.Y + 63, 0, 0xFFFFFF, 0, 150, 16, std::to_string(given));
	// A transformed partner is shown in its changed form, provided that form has an id.
	const std::uint16_t npc = p->TransformState != 0 && p->TransformNpcId != 0 ? p->TransformNpcId : PartnerNpc(*p);
	if (NpcKnown(npc)) h->DrawStandingNpc(npc, s.X + 54, s.Y + 51, PartnerLives(*p) == 0);
}

// ---- The skill EXP window.

TRuvo_ToShareForm::TRuvo_ToShareForm(TJarvo_GrBasic *AParent)
    : TJarvo_FixedForm(AParent)
{
	ClassText = "TRuvo_ToShareForm";
	BuildCardFrame(*this, "Form_ToShare", [this] { Hide(); }, [this] { OkClick(); });
	Counter.Build(this, [this] { return Cards(); });
}

// Parts of a card are dropped: 130,000 skill EXP gives 2 cards.
std::int32_t TRuvo_ToShareForm::Cards() const
{
	const PartyHost *h = Party();
	const std::int32_t exp = h->SkillExp();
	return exp > 0 ? exp / ExpPerSkillCard : 0;
}

// Resets the count and the earlier yes itself, because this class has no Show of its own to do it;
// calling Show directly would keep both.
void TRuvo_ToShareForm::Open()
{
	Confirmed = 0;
	Counter.Reset();
	TJarvo_FixedForm::Show();
}

void TRuvo_ToShareForm::Draw()
{
	const PartyHost *h = Party();
	const std::int32_t exp = h->SkillExp();
	Counter.Sync(Cards());
	const std::int64_t remaining = static_cast<std::int64_t>(exp) - static_cast<std::int64_t>(Counter.Count()) * ExpPerSkillCard;
	TJarvo_FixedForm::Draw();
	const TPoint s = GetScreenPos();
	char text[24];
	std::snprintf(text, sizeof text, "%8lld", static_cast<long long>(remaining));
	// The colour changes as soon as at least one card is chosen, as the remaining EXP then differs
	// from the full amount.
	UiTextBox(s.X + 105, s.Y + 62, 0, remaining == exp ? 0xFFFFFF : 0x00FFFF, 0, 150, 16, text);
}

void TRuvo_ToShareForm::OkClick()
{
	PartyHost *h = Party();
	if (Counter.Typed() > Cards()) return CardNotice("Not enough proficiency ");
	// Too little skill EXP for one card closes the window without a notice. The test above comes
	// first, so a typed number of 1 or more gets the notice instead.
	if (h->SkillExp() < ExpPerSkillCard) return Hide();
	const std::int32_t count = Counter.Count();
	if (count < 1) return;
	if (!CardSpaceFor(count)) return CardNotice("Not enough space");
	// The yes was already given in this opening, so the request goes out at once.
	if (Confirmed == 1) {
		h->Send(100, 1, 0);
		Counter.Reset();
		return;
	}
	h->Ask("Converting Skill EXP to EXP Share Cards can't be undone. Are you sure?", [this] { ConfirmConvert(); },
	    [this] { IgnoreAnswer(); }, PartyAsk::Plus2);
}

void TRuvo_ToShareForm::ConfirmConvert()
{
	Confirmed = 1;
	Party()->Send(100, 1, 0);
	Counter.Reset();
}

} // namespace orvel
