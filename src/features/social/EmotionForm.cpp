// The pet emotion window: the arrows' slot search and the feeling rows.
#include "features/social/EmotionForm.h"

#include <string>

#include "base/Installed.h"
#include "data/TFNpc.h"
#include "features/social/SocialWidgets.h"
#include "hud/StatusValues.h"
#include "rules/ItemSetRules.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/UiServices.h"

namespace orvel {

// Shows one pet's name and feeling bars, and lets two arrows walk round the ten partner slots.
// Open or an arrow settles PetId and PetSlot; Draw then asks the installed source for the name and
// row values on each call, so no row value is cached in the window. Draw and Describe both take
// their numbers from EmotionRowValues, which keeps the text in step with the bars.
TEmotionForm *EmotionForm = nullptr;

namespace {

constexpr std::int32_t kEmotionSlots = 10;
// One top per possible row; Draw indexes this table by row, so EmotionRowValues must not return
// more than six values.
constexpr std::int32_t kEmotionRowTops[] { 77, 95, 113, 131, 161, 179 };
constexpr TColor kEmotionWhite = 0xFFFFFF;
base::Installed<PetEmotionSource> gPetEmotionSource { "PetEmotionSource" };

} // namespace

void SetPetEmotionSource(PetEmotionSource *source) { gPetEmotionSource.Set(source); }
PetEmotionSource *GetPetEmotionSource() { return &gPetEmotionSource.Get(); }

bool IsEmotionPet(std::int32_t npcId)
{
	// The range check must come before the cast to 16 bits, or 65537 would be tested as NPC 1.
	if (npcId <= 0 || npcId > 0xFFFF) return false;
	return PetKindOfNpcId(static_cast<std::uint32_t>(npcId)) != 0 || TFNpc::IsNpcFixedListA(static_cast<std::uint16_t>(npcId));
}

std::vector<std::int32_t> EmotionRowValues(const PetEmotionSource &source, std::int32_t npcId, std::int32_t slot)
{
	const auto id = static_cast<std::uint16_t>(npcId > 0 && npcId <= 0xFFFF ? npcId : 0);
	const bool listA = TFNpc::IsNpcFixedListA(id);
	std::vector<std::int32_t> rows;
	std::size_t shown = 6;
	for (std::int32_t i = 1; i <= 6; ++i) {
		if (!listA)
			rows.push_back(source.PetStat(npcId, i));
		else if (TFNpc::IsNpc14272Group(id))
			rows.push_back(100);
		else
			rows.push_back(4 * source.FixedListSkillLevel());
	}
	// All six values are built first so that rows[4] exists for the replacement below; the resize
	// then cuts the tail. List A pets keep five rows and others six, but a zero byte 105 cuts
	// either to four.
	if (listA) shown = 5;
	const bool byte105 = source.NpcByte105(npcId) != 0;
	if (!byte105) shown = 4;
	if (byte105 && TFNpc::IsNpcFixedListB(id)) rows[4] = source.PartnerValueByte(slot);
	rows.resize(shown);
	return rows;
}

TEmotionForm::TEmotionForm()
{
	ClassText = "TEmotionForm";
	// Centres the window on an 800 by 600 screen, which puts its corner at 289, 184.
	Setup("Form_Emotion", (800 - 222) / 2, (600 - 231) / 2, 222, 231);
	Visible = false;
	auto close = [this] { Hide(); };
	social_widgets::ReleaseButton(this, "Btn_Close_s_1", 200, 23, 17, 17)->OnMouseUp = close;
	TJarvo_FixedButton *closeBig = social_widgets::ReleaseButton(this, "Btn_Close_1", 69, 203, 88, 25);
	closeBig->SetHint("[ESC]");
	closeBig->OnMouseUp = close;
	PrevButton = social_widgets::ReleaseButton(this, "Btn_EmotionrL", 55, 51, 12, 21);
	PrevButton->ReleaseSound = false;
	PrevButton->OnMouseUp = [this] { PrevPet(); };
	NextButton = social_widgets::ReleaseButton(this, "Btn_EmotionrR", 164, 51, 12, 21);
	NextButton->ReleaseSound = false;
	NextButton->OnMouseUp = [this] { NextPet(); };
	// None of the window's buttons holds the keyboard.
	for (TJarvo_GrBasic *child : Children)
		if (auto *b = dynamic_cast<TJarvo_FixedButton *>(child)) b->FocusCandidate = false;
}

TEmotionForm::~TEmotionForm()
{
	// Only the registered window clears the global, so destroying another instance leaves it
	// intact.
	if (EmotionForm == this) EmotionForm = nullptr;
}

void TEmotionForm::Open(std::int32_t petId)
{
	// The id is kept even when no slot holds it; PetSlot is then 0 and the arrows search from an
	// end of the range. Id 0 skips the search, as it would match the first empty slot.
	PetId = petId;
	PetSlot = 0;
	if (const PetEmotionSource *source = GetPetEmotionSource())
		for (std::int32_t s = 1; s <= kEmotionSlots && petId != 0; ++s)
			if (source->PartnerNpcId(s) == petId) {
				PetSlot = s;
				break;
			}
	Show();
}

std::int32_t TEmotionForm::FindPet(std::int32_t from, std::int32_t to) const
{
	const PetEmotionSource *source = GetPetEmotionSource();
	if (source == nullptr) return 0;
	// The direction follows from the order of the two ends, both of which are searched; equal ends
	// test a single slot.
	const std::int32_t step = from <= to ? 1 : -1;
	for (std::int32_t s = from; s >= 1 && s <= kEmotionSlots; s += step) {
		if (IsEmotionPet(source->PartnerNpcId(s))) return s;
		if (s == to) break;
	}
	return 0;
}

void TEmotionForm::TakeSlot(std::int32_t slot)
{
	const PetEmotionSource *source = GetPetEmotionSource();
	// A failed search leaves PetSlot as it was, while PetId stays at the 0 the arrows set
	// beforehand.
	if (slot == 0 || source == nullptr) return;
	PetSlot = slot;
	PetId = source->PartnerNpcId(slot);
}

void TEmotionForm::PrevPet()
{
	std::int32_t s = PetSlot;
	// From slot 3 the search runs 2 to 1, then 10 down to 3. From slot 0 or 1 it starts at 11, so
	// the first pass covers 10 to 1 and no second pass is needed.
	if (s < 2) s = kEmotionSlots + 1;
	PetId = 0;
	std::int32_t found = s - 1 >= 1 ? FindPet(s - 1, 1) : 0;
	// The current slot is searched last, so a single pet stays shown.
	if (found == 0 && s <= kEmotionSlots) found = FindPet(kEmotionSlots, s);
	TakeSlot(found);
}

void TEmotionForm::NextPet()
{
	std::int32_t s = PetSlot;
	// From slot 4 the search runs 5 to 10, then 1 to 4. From slot 10 it restarts at 0, so one pass
	// over 1 to 10 covers everything and ends on the current slot.
	if (s + 1 > kEmotionSlots) s = 0;
	PetId = 0;
	std::int32_t found = FindPet(s + 1, kEmotionSlots);
	if (found == 0 && s > 0) found = FindPet(1, s);
	TakeSlot(found);
}

void TEmotionForm::Draw()
{
	if (!Visible) return;
	TJarvo_FixedForm::Draw();
	const PetEmotionSource *source = GetPetEmotionSource();
	if (source == nullptr) return;
	const TPoint at = GetScreenPos();
	PetName = source->NpcName(PetId);
	const auto length = static_cast<std::int32_t>(PetName.size());
	// Centres the name in an 87 pixel field, counting 8 pixels per byte: a five-letter name is 40
	// wide and starts 23 pixels in.
	UiTextLine(at.X + 74 + (87 - 8 * length) / 2, at.Y + 52, 2, kEmotionWhite, 0, PetName);
	const std::vector<std::int32_t> rows = EmotionRowValues(*source, PetId, PetSlot);
	for (std::size_t i = 0; i < rows.size(); ++i) {
		const std::int32_t y = at.Y + kEmotionRowTops[i];
		hud::StatusValues {}.DrawBar(100, rows[i], { at.X + 85, y });
		UiTextLine(at.X + 185, y - 2, 2, kEmotionWhite, 0, std::to_string(rows[i]));
	}
}

std::string TEmotionForm::Describe() const
{
	std::string out = "pet-emotion slot " + std::to_string(PetSlot) + " id " + std::to_string(PetId);
	if (const PetEmotionSource *source = GetPetEmotionSource()) {
		// The name is asked for afresh because PetName is refreshed only by Draw and may still
		// belong to the previous pet.
		out += " \"" + source->NpcName(PetId) + "\"";
		for (const std::int32_t v : EmotionRowValues(*source, PetId, PetSlot))
			out += " " + std::to_string(v);
	}
	return out;
}

} // namespace orvel
