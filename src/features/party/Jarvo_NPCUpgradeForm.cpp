// The partner upgrade window.
#include "features/party/Jarvo_NPCUpgradeForm.h"

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "data/TFNpc.h"
#include "data/TFSkill.h"
#include "features/party/PartyCommon.h"
#include "features/party/PartyHost.h"
#include "rules/TCalculator.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_HintBox.h"
#include "ui/UiServices.h"

namespace orvel {

// Matches the upgrade items in the bag with the partners that qualify for them and shows each
// match beside the NPC it would become. Show collects the matches into two parallel lists, and the
// arrows step CandidateIndex through them. ShowCandidate has to run before LoadSkillIcons, which
// takes the NPC ids from Shown. The lists are not rebuilt while the window is open, so
// ConfirmUpgrade goes through the bag and the partner slots again before it sends anything.
TJarvo_NPCUpgradeForm *Jarvo_NPCUpgradeForm = nullptr;

namespace {

constexpr std::uint8_t kUpgradeItemClass = 37;
constexpr std::uint16_t kUpgradeEffect = 65;

void UpgradeNotice(std::string_view text, int ms)
{
	Party()->Notice(text, ms);
}

} // namespace

TJarvo_NPCUpgradeForm::TJarvo_NPCUpgradeForm(TJarvo_GrBasic *AParent)
    : TJarvo_FixedForm(AParent)
{
	ClassText = "TJarvo_NPCUpgradeForm";
	Setup("form_NPCUpgrade", 378, 0, 422, 360);
	Visible = false;
	PixelHitTest = false;
	for (auto &f : Figures)
		f = std::make_unique<THuman>(-2);
	PartyButton(this, "Btn_Close_s_1", Width - 23, 5, 17, 17)->OnMouseUp = [this] { Hide(); };
	auto *ok = PartyButton(this, "btn_ok_1", 113, 314, 70, 25);
	ok->FontColor = 0xFFFFFF;
	ok->OnMouseUp = [this] { ConfirmUpgrade(); };
	auto *cancel = PartyButton(this, "btn_cancel", 238, 314, 70, 25);
	cancel->FontColor = 0xFFFFFF;
	cancel->OnMouseUp = [this] { Hide(); };
	PartyButton(this, "Arrow_L2", 42, 132, 27, 19)->OnMouseUp = [this] { PrevCandidate(); };
	PartyButton(this, "Arrow_R2", 155, 132, 27, 19)->OnMouseUp = [this] { NextCandidate(); };
	// Entry 0 holds no picture and serves every type above 5 as well. Type 5 has its own picture
	// number, so it stands outside the loop.
	TypeIcons[0] = -1;
	for (int t = 1; t <= 4; ++t)
		TypeIcons[static_cast<std::size_t>(t)] = UiPicIndex("icon_0" + std::to_string(t));
	TypeIcons[5] = UiPicIndex("icon_09");
	for (auto &row : SkillIcons)
		row.fill(-1);
}

TJarvo_NPCUpgradeForm::~TJarvo_NPCUpgradeForm() = default;

void TJarvo_NPCUpgradeForm::SetFontColor(TColor Color)
{
	TJarvo_FixedForm::SetFontColor(Color);
	TextStyle = Color == 0xFFFFFF ? 2 : 0;
}

// Returns the NPC an item upgrades and the NPC it becomes. The pair { 0, 0 } stands for anything
// else: no item, an unknown id, another class, or an item whose first two effects are not both the
// upgrade effect.
std::pair<std::uint32_t, std::uint32_t> TJarvo_NPCUpgradeForm::UpgradeNpcs(std::uint16_t item)
{
	if (FItem == nullptr || item == 0 || FItem->IndexOfId(item) == 0) return { 0, 0 };
	const rItemRec &r = FItem->GetItemRecord(item);
	if (r.Class != kUpgradeItemClass || r.EffectKind[0] != kUpgradeEffect || r.EffectKind[1] != kUpgradeEffect)
		return { 0, 0 };
	return { static_cast<std::uint32_t>(r.EffectValue[0]), static_cast<std::uint32_t>(r.EffectValue[1]) };
}

bool TJarvo_NPCUpgradeForm::Qualifies(std::uint8_t slot, std::uint16_t item)
{
	const TFollowNpc *p = PartnerInSlot(slot);
	const std::uint32_t from = UpgradeNpcs(item).first;
	// The test of from against 0 keeps an ordinary item from matching a partner slot whose Id is
	// 0. Both limits are inclusive: level 30 with friendship 60 qualifies, level 29 does not.
	return p != nullptr && from != 0 && p->Id == from && p->Level >= 30 && PartnerFriendship(*p) >= 60;
}

void TJarvo_NPCUpgradeForm::BuildCandidates()
{
	// Entry i of one list belongs to entry i of the other, so they are cleared and extended
	// together. An item that two partners qualify for gives two candidates, and the order is by
	// bag place, then by partner slot.
	CandidatePartners.clear();
	CandidateItems.clear();
	const PartyHost *h = Party();
	for (int b = 1; b <= 50; ++b) {
		const std::uint16_t item = h->BagItem(b);
		if (UpgradeNpcs(item).first == 0) continue;
		for (std::uint8_t s = 1; s <= 10; ++s)
			if (Qualifies(s, item)) {
				CandidatePartners.push_back(s);
				CandidateItems.push_back(static_cast<std::uint8_t>(b));
			}
	}
}

void TJarvo_NPCUpgradeForm::ShowCandidate()
{
	if (CandidatePartners.empty()) return;
	const std::size_t i = static_cast<std::size_t>(CandidateIndex);
	const TFollowNpc *p = PartnerInSlot(CandidatePartners[i]);
	const PartyHost *h = Party();
	if (p == nullptr) return;
	// The motion is set on the window's own figure, so the partner's is not changed.
	Figures[0]->CopyFrom(*p);
	Figures[0]->Motion = 17;
	UpgradeFigureValues &now = Shown[0];
	now = {};
	now.npc = PartnerNpc(*p);
	now.type = p->NpcType;
	now.level = p->Level;
	now.hp = p->Hp;
	now.sp = p->Sp;
	now.friendship = PartnerFriendship(*p);
	// The attribute words in the order of the upgraded form's record words below: INT,
	// STR, CON, AGI, WIS, so that the two columns' rows stand for the same attributes.
	static constexpr std::uint8_t kAttrCodes[5] = { 27, 28, 29, 30, 33 };
	for (std::size_t a = 0; a < 5; ++a)
		now.attrs[a + 1] = p->GetAttr(kAttrCodes[a]);
	// The list holds the bag place, not the item, so the item is read from the bag again here.
	const std::uint32_t to = UpgradeNpcs(h->BagItem(CandidateItems[i])).second;
	UpgradeFigureValues &next = Shown[1];
	// Emptied before the check below: if the target NPC is unknown, npc stays 0 and Draw leaves
	// out the second figure.
	next = {};
	if (to == 0 || !NpcKnown(to)) return;
	Figures[1]->SetNpc(to);
	Figures[1]->Motion = 17;
	const rNpcRec &r = FNpc->GetNpcRecord(static_cast<std::uint16_t>(to));
	next.npc = static_cast<std::uint16_t>(to);
	next.type = r.Type;
	next.level = 1;
	// The record's words 50, 46, 48, 54 and 52 are the attributes 1 to 5.
	next.attrs = { 0, r.BaseStats[2], r.BaseStats[0], r.BaseStats[1], r.BaseStats[4], r.BaseStats[3] };
	// The upgraded partner is shown at level 1, with HP worked out from its CON and SP from its
	// WIS. Without the calculator both read 0.
	next.hp = Calculator != nullptr ? Calculator->CalcMaxHP(1, r.BaseStats[1], 0, 0, 0, nullptr) : 0;
	next.sp = Calculator != nullptr ? Calculator->CalcMaxSP(1, r.BaseStats[3], 0, 0) : 0;
	next.friendship = 60;
}

void TJarvo_NPCUpgradeForm::LoadSkillIcons()
{
	if (CandidatePartners.empty()) return;
	for (std::size_t f = 0; f < 2; ++f)
		for (std::size_t e = 0; e < 3; ++e) {
			// The NPC is checked first so that no record is fetched for an unknown one; its three
			// skills then count as 0 and get no icon.
			const std::uint16_t skill = NpcKnown(Shown[f].npc) ? FNpc->GetNpcRecord(Shown[f].npc).Skills[e] : 0;
			SkillIcons[f][e] = skill != 0 ? UiPicIndex("icon_sk" + std::to_string(skill)) : -1;
			SkillHints[f][e] = skill != 0 && FSkill != nullptr ? FSkill->GetSkillName(skill) : std::string {};
		}
}

void TJarvo_NPCUpgradeForm::Show()
{
	TJarvo_FixedForm::Show();
	// The index returns to the start because a new list may be shorter than the one it last
	// pointed into.
	CandidateIndex = 0;
	BuildCandidates();
	ShowCandidate();
	LoadSkillIcons();
}

void TJarvo_NPCUpgradeForm::Hide()
{
	TJarvo_FixedForm::Hide();
	// Placed in Hide so that the close button, Cancel and ConfirmUpgrade all pass through it.
	Party()->HoldEvents();
}

void TJarvo_NPCUpgradeForm::NextCandidate()
{
	const auto n = static_cast<std::int8_t>(CandidatePartners.size());
	if (n == 0) return;
	const std::int8_t was = CandidateIndex;
	// Wraps at the end: with three candidates 2 is followed by 0. With one candidate the index
	// does not change, and nothing is reloaded.
	CandidateIndex = static_cast<std::int8_t>(CandidateIndex + 1 >= n ? 0 : CandidateIndex + 1);
	if (CandidateIndex == was) return;
	ShowCandidate();
	LoadSkillIcons();
}

void TJarvo_NPCUpgradeForm::PrevCandidate()
{
	const auto n = static_cast<std::int8_t>(CandidatePartners.size());
	if (n == 0) return;
	const std::int8_t was = CandidateIndex;
	// Wraps the other way: with three candidates 0 goes to 2.
	CandidateIndex = static_cast<std::int8_t>(CandidateIndex == 0 ? n - 1 : CandidateIndex - 1);
	if (CandidateIndex == was) return;
	ShowCandidate();
	LoadSkillIcons();
}

void TJarvo_NPCUpgradeForm::ConfirmUpgrade()
{
	PartyHost *h = Party();
	const std::size_t i = static_cast<std::size_t>(CandidateIndex);
	if (CandidatePartners.empty() || i >= CandidatePartners.size()) {
		UpgradeNotice("Conditions not met", 1200);
		return Hide();
	}
	// Every upgrade item for the shown candidate's NPC sends its own request, each for the
	// first partner slot that qualifies for it.
	const TFollowNpc *shown = PartnerInSlot(CandidatePartners[i]);
	// If the partner has left its slot since the list was built, npc is 0, the loop does not run
	// and the player gets the notice.
	const std::uint32_t npc = shown != nullptr ? shown->Id : 0;
	bool sent = false;
	for (int b = 1; b <= 50 && npc != 0; ++b) {
		const std::uint16_t item = h->BagItem(b);
		if (UpgradeNpcs(item).first != npc) continue;
		for (std::uint8_t k = 1; k <= 10; ++k)
			if (Qualifies(k, item)) {
				// Set before sending, so it names the slot of the request going out. After several
				// requests it holds the slot of the last.
				UpgradeSlot = k;
				h->Send(44, 1, 0);
				sent = true;
				break;
			}
	}
	if (!sent) UpgradeNotice("Conditions not met", 1200);
	Hide();
}

void TJarvo_NPCUpgradeForm::RevUpgradeResult(std::string_view Payload)
{
	if (Payload.size() < 2) return;
	const char *text = nullptr;
	// The result is the second byte. The cast is needed because a signed char would turn 255 into
	// -1 and miss its case.
	switch (static_cast<std::uint8_t>(Payload[1])) {
	case 0: text = "Reborn!"; break;
	case 1: text = "No tokens required"; break;
	case 2: text = "Player has no reborn partner"; break;
	case 3: text = "Applicant LV is below 30"; break;
	case 4: text = "Can't have duplicate partner in inn"; break;
	case 5: text = "Can't have duplicate partner in team"; break;
	case 6: text = "Partner can't increase"; break;
	case 7: text = "Friendship is below 60"; break;
	case 8: text = "Remove all partner equipment"; break;
	case 255: text = "Exception"; break;
	// An unknown code shows no notice at all.
	default: return;
	}
	UpgradeNotice(text, 2000);
}

void TJarvo_NPCUpgradeForm::Draw()
{
	TJarvo_FixedForm::Draw();
	PartyHost *h = Party();
	if (CandidatePartners.empty()) return;
	const TPoint s = GetScreenPos();
	for (std::size_t f = 0; f < 2; ++f) {
		const UpgradeFigureValues &v = Shown[f];
		if (v.npc == 0) continue;
		const auto fx = static_cast<std::int32_t>(f);
		h->DrawCharacter(*Figures[f], s.X + 107 + 202 * fx, s.Y + 185);
		UiTextBox(s.X + 21 + 200 * fx, s.Y + 90, TextStyle, FontColor, FontColor2, 100, 20, Figures[f]->Name);
		// A type above 5 falls back to entry 0, which keeps the index inside TypeIcons.
		const std::size_t type = v.type <= 5 ? v.type : 0;
		UiDrawPicPart(TypeIcons[type], s.X + 170 + 200 * fx, s.Y + 90, 0, 0, 28, 28);
		for (std::size_t e = 0; e < 3; ++e)
			UiDrawPic(SkillIcons[f][e], s.X + 93 + 201 * fx + 36 * static_cast<std::int32_t>(e), s.Y + 48);
		h->DrawNumber(v.level, s.X + 42 + 202 * fx, s.Y + 66);
		h->DrawNumber(v.hp, s.X + 74 + 202 * fx, s.Y + 204);
		h->DrawNumber(v.sp, s.X + 74 + 202 * fx, s.Y + 220);
		// The fourth row repeats the third attribute, as the window always showed it.
		const std::array<std::int32_t, 7> rows { v.attrs[1], v.attrs[2], v.attrs[3], v.attrs[3], v.attrs[5], v.attrs[4],
			v.friendship };
		for (std::size_t r = 0; r < rows.size(); ++r)
			UiTextBox(s.X + 150 + 202 * fx, s.Y + 203 + 13 * static_cast<std::int32_t>(r), TextStyle, FontColor,
			    FontColor2, 100, 20, std::to_string(rows[r]) + (f == 1 ? "+?" : ""));
	}
}

void TJarvo_NPCUpgradeForm::Paint(TJarvo_HInputDevice &Input)
{
	TJarvo_FixedForm::Paint(Input);
	if (!Visible) return;
	const TPoint s = GetScreenPos();
	const TPoint m = PartyPointer();
	for (std::size_t f = 0; f < 2; ++f)
		for (std::size_t e = 0; e < 3; ++e) {
			if (SkillIcons[f][e] == -1) continue;
			const std::int32_t x = s.X + 93 + 202 * static_cast<std::int32_t>(f) + 36 * static_cast<std::int32_t>(e);
			const std::int32_t y = s.Y + 48;
			// The right and bottom edges are excluded, so an icon covers 32 pixels each way. Icons
			// stand 36 apart, which leaves a gap of 4 without a hint.
			if (m.X < x || m.X >= x + 32 || m.Y < y || m.Y >= y + 32) continue;
			DrawTextHintBox(x, y, SkillHints[f][e], 0xFFFFFF, 0xF98B3D, 0xFF0000);
			break;
		}
}

} // namespace orvel
