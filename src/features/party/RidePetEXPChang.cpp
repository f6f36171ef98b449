// The riding-pet EXP transfer.
#include "features/party/RidePetEXPChang.h"

#include <algorithm>
#include <cmath>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "base/ByteWriter.h"
#include "data/DataTables.h"
#include "data/TFNpc.h"
#include "features/party/PartyCommon.h"
#include "features/party/PartyHost.h"
#include "rules/TCalculator.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Scroll.h"
#include "ui/UiServices.h"

namespace orvel {

// Lets the player choose a donor pet and an amount, previews the resulting levels, and sends the
// request after a confirmation. Show picks the first eligible donor, and the arrows step through
// the others; each choice passes through TakeDonor, which returns the slider to 0. Draw recomputes
// the slider's limit before it reads the position, so the preview follows the partners' current
// EXP. Nothing is deducted locally: SendConvert sends the two slots and the position, and
// RevConvertResult closes the window on success. ReceiverSlot must be set before Show, because the
// donor search skips that slot.
TRidePetEXPChang *RidePetEXPChang = nullptr;

namespace {

constexpr int kRideNoticeMs = 2000;
constexpr const char *kRideUnderThirty = "Pets under LV30 can't apply";

void RideNotice(std::string_view text)
{
	Party()->Notice(text, kRideNoticeMs);
}

// Without a calculator this is 0, so no EXP is held back for the donor.
std::int64_t RideLevel30Total()
{
	return Calculator != nullptr ? Calculator->TotalExpOfLevel(30, false) : 0;
}

// An empty slot counts as 0 EXP. The signed 64-bit result lets callers subtract and get a negative
// value instead of wrapping around.
std::int64_t RideExpOf(int slot)
{
	const TFollowNpc *p = PartnerInSlot(slot);
	return p != nullptr ? static_cast<std::int64_t>(PartnerExp(*p)) : 0;
}

// The clamp comes before the cast to 32 bits unsigned; a negative remainder would otherwise turn
// into a huge EXP value and a false level.
std::int32_t RideLevelOfExp(std::int64_t exp)
{
	if (Calculator == nullptr) return 0;
	return Calculator->LevelOfExp(static_cast<std::uint32_t>(std::clamp<std::int64_t>(exp, 0, 0xFFFFFFFF)), false, 1);
}

} // namespace

TRidePetEXPChang::TRidePetEXPChang(TJarvo_GrBasic *AParent)
    : TJarvo_FixedForm(AParent)
    , Preview(std::make_unique<THuman>(-2))
{
	ClassText = "TRidePetEXPChang";
	Setup("Form_RidePetEXPChang", (ScreenWidth - 211) / 2, (ScreenHeight - 369) / 2, 211, 369);
	Visible = false;
	PixelHitTest = false;
	Preview->Motion = 11;
	FontColor2 = 0;
	auto *closeSmall = PartyButton(this, "Btn_Close_s_1", 193, 23, 17, 17);
	auto *close = PartyButton(this, "Btn_Close_2", 112, 430, 67, 25);
	for (TJarvo_FixedButton *b : { closeSmall, close }) {
		b->SetHint("[ESC]");
		b->OnMouseUp = [this] { Hide(); };
	}
	close->ReleaseSound = true;
	auto *ok = PartyButton(this, "Btn_OK_2", 41, 430, 67, 25);
	ok->ReleaseSound = true;
	ok->OnMouseUp = [this] { CheckAndConvert(); };
	PartyButton(this, "Btn_EmotionrL", 51, 221, 12, 21)->OnMouseUp = [this] { PrevDonor(); };
	PartyButton(this, "Btn_EmotionrR", 160, 221, 12, 21)->OnMouseUp = [this] { NextDonor(); };
	PartyButton(this, "btn_Dec_1", 31, 313, 13, 23, false)->OnMouseUp = [this] { DecClick(); };
	PartyButton(this, "btn_Add_1", 138, 313, 13, 23, false)->OnMouseUp = [this] { AddClick(); };
	PartyButton(this, "Max", 160, 315, 34, 19, false)->OnMouseUp = [this] { MaxClick(); };
	Slider = PartySlider(this, 46, 322);
}

TRidePetEXPChang::~TRidePetEXPChang() = default;

// The NPC must be known before its record is read, so an empty slot or an unknown Id ends the test
// early.
bool TRidePetEXPChang::IsDonor(int slot) const
{
	const TFollowNpc *p = slot != ReceiverSlot ? PartnerInSlot(slot) : nullptr;
	if (p == nullptr || !NpcKnown(p->Id)) return false;
	const std::uint8_t kind = FNpc->GetNpcRecord(PartnerNpc(*p)).Byte89;
	return kind == 1 || kind == 8;
}

// Slot 0 means that no donor was found. When the slot holds no partner the figure is copied from
// PartnerSlot[0], and if that is empty too, Preview keeps its earlier contents.
void TRidePetEXPChang::TakeDonor(std::uint8_t slot)
{
	DonorSlot = slot;
	if (const TFollowNpc *p = PartnerInSlot(slot))
		Preview->CopyFrom(*p);
	else if (Player != nullptr && Player->PartnerSlot[0])
		Preview->CopyFrom(*Player->PartnerSlot[0]);
	Slider->SetPosition(0);
}

void TRidePetEXPChang::Show()
{
	TJarvo_FixedForm::Show();
	PickDefaultDonor();
}

void TRidePetEXPChang::PickDefaultDonor()
{
	std::uint8_t first = 0;
	for (std::uint8_t s = 1; s <= 10 && first == 0; ++s)
		if (IsDonor(s)) first = s;
	TakeDonor(first);
	Body.clear();
}

// Searches downwards and wraps round, trying the current slot last: from 5 it tries 4 to 1, then
// 10 to 5. From 0 or 1 the start becomes 11, so the first loop covers 10 to 1 and the second is
// skipped. A sole donor is thus found again, with its slider reset.
void TRidePetEXPChang::PrevDonor()
{
	int s = DonorSlot;
	if (s - 1 < 1) s = 11;
	std::uint8_t hit = 0;
	for (int t = s - 1; t >= 1 && hit == 0; --t)
		if (IsDonor(t)) hit = static_cast<std::uint8_t>(t);
	for (int t = 10; hit == 0 && s <= 10 && t >= s; --t)
		if (IsDonor(t)) hit = static_cast<std::uint8_t>(t);
	TakeDonor(hit);
}

// The mirror of PrevDonor: from 5 it tries 6 to 10, then 1 to 5. From 10 the start becomes 0 and
// the first loop alone covers every slot.
void TRidePetEXPChang::NextDonor()
{
	int s = DonorSlot;
	if (s >= 10) s = 0;
	std::uint8_t hit = 0;
	for (int t = s + 1; t <= 10 && hit == 0; ++t)
		if (IsDonor(t)) hit = static_cast<std::uint8_t>(t);
	for (int t = 1; hit == 0 && s >= 1 && t <= s; ++t)
		if (IsDonor(t)) hit = static_cast<std::uint8_t>(t);
	TakeDonor(hit);
}

std::int32_t TRidePetEXPChang::SliderMaximum() const
{
	const std::int64_t d = RideExpOf(DonorSlot), r = RideExpOf(ReceiverSlot);
	// Dividing by 0.9 turns what the receiver can still gain into what the donor may give: room
	// for 900,000 EXP allows 1,000,000 to be given.
	const auto room = static_cast<long double>(ExpCap - r) / 0.9L;
	const auto l = static_cast<std::int64_t>(std::nearbyint(room));
	// Below the receiver's room the donor's EXP above level 30 bounds the amount; once the
	// donor's whole EXP reaches the room, the room alone does.
	const std::int64_t give = d < l ? d - RideLevel30Total() : l;
	// The maximum is one more than the last usable position. If 1,050,000 EXP can be given, it is
	// 106 and the slider runs from 0 to 105. A donor below the level 30 total gives a negative
	// amount, which the clamp raises to 1, leaving position 0 alone.
	const std::int64_t maximum = give / ExpStep + 1;
	return static_cast<std::int32_t>(std::clamp<std::int64_t>(maximum, 1, 1000000));
}

// Runs each frame because either partner's EXP may change while the window is open; a position
// beyond the new end is pulled back.
void TRidePetEXPChang::ApplySliderMaximum()
{
	Slider->SetMax(SliderMaximum());
	if (Slider->Position > Slider->Max - 1) Slider->SetPosition(Slider->Max - 1);
}

void TRidePetEXPChang::AddClick()
{
	if (Slider->Position < SliderMaximum() - 1) Slider->SetPosition(Slider->Position + 1);
	const TFollowNpc *d = PartnerInSlot(DonorSlot);
	if (d == nullptr || d->Level < 30) RideNotice(kRideUnderThirty);
}

void TRidePetEXPChang::DecClick()
{
	if (Slider->Position > 0) Slider->SetPosition(Slider->Position - 1);
}

void TRidePetEXPChang::MaxClick()
{
	Slider->ThumbDragging = false;
	const TFollowNpc *d = PartnerInSlot(DonorSlot);
	if (d == nullptr || d->Level < 30) return RideNotice(kRideUnderThirty);
	const std::int64_t dExp = RideExpOf(DonorSlot), room = ExpCap - RideExpOf(ReceiverSlot);
	// The + 1 can land one past the last position, as with 106 in a slider that ends at 105;
	// ApplySliderMaximum in the next Draw brings it back.
	const std::int64_t pos = room <= dExp ? room / ExpStep + 1 : (dExp - RideLevel30Total()) / ExpStep + 1;
	Slider->SetPosition(static_cast<std::int32_t>(std::clamp<std::int64_t>(pos, 0, 1000000)));
}

void TRidePetEXPChang::CheckAndConvert()
{
	PartyHost *h = Party();
	if (Player == nullptr) return;
	if (Player->FightState != 0 && Player->FightState != 4) return RideNotice("Not available in battle");
	if (h->PetStallOpen()) return RideNotice("Can't use when selling pet");
	const TFollowNpc *d = PartnerInSlot(DonorSlot);
	const TFollowNpc *r = PartnerInSlot(ReceiverSlot);
	// The cage test accepts null partners, and the next test rejects them. That one must stay
	// ahead of the level check, which dereferences the donor.
	if ((d != nullptr && d->Caged != 0) || (r != nullptr && r->Caged != 0)) return RideNotice("Can't use, pet is in cage");
	if (d == nullptr || PartnerLives(*d) == 0 || r == nullptr || PartnerLives(*r) == 0)
		return RideNotice("Partner life is less than 0!");
	if (d->Level < 30) return RideNotice(kRideUnderThirty);
	if (Slider->Position < 1) return RideNotice("No EXP set");
	h->Ask("Converting will decrease LV and stats. Are you sure?", [this] { SendConvert(); }, [this] { CancelConvert(); },
	    PartyAsk::SecondModal);
}

void TRidePetEXPChang::SendConvert()
{
	PartyHost *h = Party();
	// The position travels as a count of steps, not as EXP: 105 stands for 1,050,000. Send is not
	// handed the body, so Body has to be filled before the call and cleared after it.
	Body = base::ByteWriter().U8(DonorSlot).U8(ReceiverSlot).I32(Slider->Position).Take();
	h->Send(94, 20, 0);
	Body.clear();
}

void TRidePetEXPChang::RevConvertResult(std::string_view Payload)
{
	// The result is the second byte. A shorter payload or another result leaves the window open
	// and the receiver unmarked.
	if (Payload.size() < 2 || static_cast<std::uint8_t>(Payload[1]) != 1) return;
	if (TFollowNpc *r = PartnerInSlot(ReceiverSlot)) r->ConversionUsed = 1;
	Hide();
}

void TRidePetEXPChang::Draw()
{
	TJarvo_FixedForm::Draw();
	PartyHost *h = Party();
	const TPoint s = GetScreenPos();
	h->DrawCharacter(*Preview, Left + 114, Top + 185);
	if (!Preview->Name.empty()) {
		const auto n = static_cast<std::int32_t>(Preview->Name.size());
		// Centres the name in a 168-pixel field at 8 pixels per byte: ten bytes start 44 pixels
		// in.
		UiTextBox(s.X + 28 + (168 - 8 * n) / 2, s.Y + 224, 0, 0xFFFFFF, FontColor2, 200, 20, Preview->Name);
	}
	ApplySliderMaximum();
	const std::int64_t d = RideExpOf(DonorSlot), r = RideExpOf(ReceiverSlot);
	// Widened before multiplying, since a receiver with no EXP allows position 230,339, and
	// 2,303,390,000 does not fit a signed 32-bit integer.
	const std::int64_t given = static_cast<std::int64_t>(Slider->Position) * ExpStep;
	// Each level stands on its frame picture.
	if (d - given != 0) {
		if (const TFollowNpc *p = PartnerInSlot(DonorSlot)) h->DrawLevelAt(p->Level, s.X + 38, s.Y + 298, true);
		h->DrawLevelAt(RideLevelOfExp(d - given), s.X + 140, s.Y + 298, true);
		UiTextBox(s.X + 125, s.Y + 273, 0, 0xFFFFFF, 0, 150, 16, std::to_string(given));
	}
	// Position 105 gives 1,050,000 and the receiver gains 945,000. Both rows show the present
	// level on the left and the level after the transfer on the right.
	const auto gained = static_cast<std::int64_t>(std::nearbyint(static_cast<double>(given) * 0.9));
	if (r + gained != 0) {
		if (const TFollowNpc *p = PartnerInSlot(ReceiverSlot)) h->DrawLevelAt(p->Level, s.X + 38, s.Y + 368, true);
		h->DrawLevelAt(RideLevelOfExp(r + gained), s.X + 140, s.Y + 368, true);
		UiTextBox(s.X + 125, s.Y + 346, 0, 0xFFFFFF, 0, 150, 16, std::to_string(gained));
	}
	for (const auto &[slot, y] : { std::pair { DonorSlot, 261 }, std::pair { ReceiverSlot, 333 } })
		if (const TFollowNpc *p = PartnerInSlot(slot); p != nullptr && NpcKnown(p->Id))
			h->DrawStandingNpc(PartnerNpc(*p), Left + 55, Top + y, PartnerLives(*p) == 0);
}

} // namespace orvel
