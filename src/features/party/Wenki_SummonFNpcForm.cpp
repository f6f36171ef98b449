// Summoning partners into a battle and the pet cage.
#include "features/party/Wenki_SummonFNpcForm.h"

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "data/TFNpc.h"
#include "features/party/CageCheck.h"
#include "features/party/FNpcManage.h"
#include "features/party/PartyCommon.h"
#include "features/party/PartyHost.h"
#include "features/party/Zello_MiniPetInfo.h"
#include "rules/ItemSetRules.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Scroll.h"
#include "ui/Jarvo_UI_Tree.h"
#include "ui/UiServices.h"

namespace orvel {

// Lists the player's partners and turns a click on a line into a request to summon or cage that
// partner. ListedPartnerSlots picks the slots, FillList adds one line for each, and Paint draws
// the visible rows and notes in RowNpcIds which id stands on which line. A click is resolved
// through SlotOfLine, so it relies on the ids of the last paint. SummonSelected then checks and
// sends, or branches to CagePartner for the cage window, whose outcome arrives in RevCageResult.
// ItemSlot must be set beforehand, since clicks do nothing while it is 0.
TWenki_SummonFNpcForm *Wenki_SummonFNpcForm = nullptr;
TWenki_NPCCageForm *Wenki_NPCCageForm = nullptr;

namespace {

constexpr std::int32_t kSummonRowStep = 34;
constexpr int kSummonNoticeMs = 2000;
// "已放入寵物籠" and "已從籠子中放出" in Big5.
constexpr const char *kCagedText = "\xA4\x77\xA9\xF1\xA4\x4A\xC3\x64\xAA\xAB\xC5\xA2";
constexpr const char *kReleasedText = "\xA4\x77\xB1\x71\xC5\xA2\xA4\x6C\xA4\xA4\xA9\xF1\xA5\x58";
constexpr int kPetHateField = 6;

void SummonNotice(std::string_view text)
{
	Party()->Notice(text, kSummonNoticeMs);
}

} // namespace

// The result is packed from index 0 and count tells how many entries are valid; the rest stay 0.
// If numbers 1, 2 and 4 have slots 5, 2 and 7, the array starts 5, 2, 7 and count is 3.
std::array<std::uint8_t, 11> ListedPartnerSlots(bool petsOnly, int &count, bool stopAtUnknown)
{
	std::array<std::uint8_t, 11> slots {};
	count = 0;
	for (int n = 1; n <= 10; ++n) {
		const std::uint8_t s = PartnerSlotOfNo(n);
		const TFollowNpc *p = s != 0 ? PartnerInSlot(s) : nullptr;
		if (p == nullptr) continue;
		// With known ids at numbers 1 and 3 and an unknown one at 2, stopping yields one slot and
		// skipping yields two.
		if (!NpcKnown(p->Id)) {
			if (stopAtUnknown) break;
			continue;
		}
		if (petsOnly && PetKindOfNpcId(p->Id) == 0) continue;
		slots[static_cast<std::size_t>(count++)] = s;
	}
	return slots;
}

TPartnerPickForm::TPartnerPickForm(TJarvo_GrBasic *AParent, std::string_view picture)
    : TJarvo_FixedForm(AParent)
{
	Setup(picture, 550, 70, 240, 292);
	Visible = false;
	PixelHitTest = false;
	if (picture == "Form_NPCMake") {
		PartyButton(this, "Btn_Close_S_1", 217, 22, 17, 17)->OnMouseUp = [this] { Hide(); };
		PartyButton(this, "Btn_Close_1", 80, 263, 88, 25)->OnMouseUp = [this] { Hide(); };
	}
	auto *up = PartyButton(this, "Btn_ArrowUp_3", 213, 50, 17, 17);
	auto *down = PartyButton(this, "Btn_ArrowDn_3", 213, 238, 17, 17);
	ScrollBar = Make<TJarvo_ScrollButton>(this);
	ScrollBar->Setup("Rail_H5", 213, 67, 17, 171, true, 0, 0, 17, 182);
	ScrollBar->SetThumbPicture("bar_H4", 0, 0, 11, 17);
	ScrollBar->SetCapSizes(7, 13);
	ScrollBar->FocusCandidate = false;
	// Kept as a lambda because the panels are made either before or after the list, depending on
	// the picture.
	const auto makePanels = [this] {
		for (std::size_t i = 0; i < Panels.size(); ++i) {
			auto *panel = Make<TZello_MiniPetInfo>(this);
			// The tops run 53, 87, 121 and so on. The sixth panel is at 223, still within the list
			// area that ends at 254; the seventh, at 257, would fall below it.
			panel->Setup("", 21, 53 + kSummonRowStep * static_cast<std::int32_t>(i), 0, 0);
			panel->Visible = false;
			panel->FigureOffset = { 10, 0 };
			panel->BarsOrigin = { 0, 0 };
			panel->SetLevelDigitColor(1);
			Panels[i] = panel;
		}
	};
	// The training choosers lay their list over the figures, so that its row highlight
	// covers them; the summon windows draw the figures over the list.
	const bool listOverPanels = picture != "Form_NPCMake";
	if (listOverPanels) makePanels();
	PartnerList = PartyList(this, 21, 53, 187, 201, 31, 3);
	PartnerList->SetScrollBar(ScrollBar);
	PartnerList->SetMode(0);
	up->OnMouseUp = [this] { PartnerList->ScrollUp(); };
	down->OnMouseUp = [this] { PartnerList->ScrollDown(); };
	if (!listOverPanels) makePanels();
	// Rows counts from 1 and borrows the first six panels: Rows[1] is Panels[0] and Rows[6] is
	// Panels[5]. Rows[0] stays null, so loops over it must start at 1.
	for (std::size_t r = 1; r <= 6; ++r)
		Rows[r] = Panels[r - 1];
}

void TPartnerPickForm::Draw() { TJarvo_FixedForm::Draw(); }

bool TPartnerPickForm::FillList(bool petsOnly)
{
	for (TZello_MiniPetInfo *p : Panels)
		p->Visible = false;
	PartnerList->Clear();
	int count = 0;
	// Only the count is used. The lines are blank because PaintRows works out the slots again and
	// draws the names itself.
	ListedPartnerSlots(petsOnly, count, true);
	for (int i = 0; i < count; ++i)
		PartnerList->AddRecordItem(" ", {}, "0");
	return count != 0;
}

bool TPartnerPickForm::FillListOf(const std::function<bool(const TFollowNpc &)> &listed, int &count)
{
	for (TZello_MiniPetInfo *p : Panels)
		p->Visible = false;
	PartnerList->Clear();
	count = 0;
	for (int n = 1; n <= 10; ++n) {
		const std::uint8_t s = PartnerSlotOfNo(n);
		const TFollowNpc *p = s != 0 ? PartnerInSlot(s) : nullptr;
		if (p == nullptr) continue;
		// Lines and panels filled so far are kept, and count still says how many there are.
		if (!NpcKnown(p->Id)) return false;
		if (!listed(*p)) continue;
		// count moves on in the next statement, so both assignments reach the same panel. The
		// panels get their slots here but stay hidden.
		Panels[static_cast<std::size_t>(count)]->SourceKind = 0;
		Panels[static_cast<std::size_t>(count++)]->SlotNo = s;
		PartnerList->AddRecordItem(" ", {}, "0");
	}
	return true;
}

std::uint8_t TPartnerPickForm::SlotOfLine(std::int32_t index) const
{
	// Lines count from 0, and 10 is the last index of RowNpcIds, so the test also guards the array
	// access.
	if (index < 0 || index > 10 || index >= PartnerList->GetCount()) return 0;
	return LastSlotWithNpc(RowNpcIds[static_cast<std::size_t>(index)]);
}

TWenki_SummonFNpcForm::TWenki_SummonFNpcForm(TJarvo_GrBasic *AParent)
    : TPartnerPickForm(AParent)
{
	ClassText = "TWenki_SummonFNpcForm";
	PartnerList->OnClick = [this](std::int32_t index) { SummonSelected(index); };
}

void TWenki_SummonFNpcForm::Show()
{
	PartyHost *h = Party();
	// Both refusals come before the base Show, so a refused window never opens.
	if (ExtraPlacesTaken() == 4) return SummonNotice("Reached max partners");
	const PartyBattleFacts b = h->Battle();
	if (b.running && b.kind == 9) return SummonNotice("Cant use in GroupPVP");
	TJarvo_FixedForm::Show();
	// Must follow the base Show: RefreshList hides the window when no partner is listed, and the
	// opposite order would open it empty.
	RefreshList();
}

void TWenki_SummonFNpcForm::RefreshList()
{
	// An empty list only closes the window: no line was listed, so there is nothing to pick.
	if (!FillList(false)) Hide();
}

void TPartnerPickForm::PaintRows(bool petsOnly)
{
	for (std::size_t r = 1; r <= 6; ++r)
		Rows[r]->Visible = false;
	int count = 0;
	const auto slots = ListedPartnerSlots(petsOnly, count, false);
	std::size_t r = 1;
	RowNpcIds = {};
	for (int c = 0; c < count; ++c) {
		const TFollowNpc *p = PartnerInSlot(slots[static_cast<std::size_t>(c)]);
		if (p == nullptr) continue;
		if (c >= PartnerList->TopIndex && r <= 6) {
			const TPoint at = Rows[r]->GetScreenPos();
			UiTextBox(at.X + NameOffset.X, at.Y + NameOffset.Y, 0, p->HireKind != 1 ? 255 : 0xFFFFFF, 0, 100, 16,
			    p->Name);
			Rows[r]->SourceKind = 0;
			Rows[r]->SlotNo = slots[static_cast<std::size_t>(c)];
			Rows[r]->Visible = true;
			++r;
		}
		RowNpcIds[static_cast<std::size_t>(c)] = p->Id;
	}
}

void TWenki_SummonFNpcForm::Paint(TJarvo_HInputDevice &Input)
{
	if (!Visible) return;
	// The summon window closes itself on the next paint once the battle has ended or the player is
	// no longer the one acting. The cage window is used outside battle and skips the test.
	if (!IsCage()) {
		const PartyHost *h = Party();
		const PartyBattleFacts b = h->Battle();
		if (!b.running || !b.actingIsPlayer) {
			Hide();
			return;
		}
	}
	TJarvo_FixedForm::Paint(Input);
	PaintRows(false);
}

void TWenki_SummonFNpcForm::SummonSelected(std::int32_t Index)
{
	if (ItemSlot == 0) return;
	// The base constructor binds the list's click to this non-virtual method, so the cage is told
	// apart here. The cast relies on IsCage being true only in TWenki_NPCCageForm.
	if (IsCage()) return static_cast<TWenki_NPCCageForm *>(this)->CagePartner(Index);
	PartyHost *h = Party();
	if (Player == nullptr) return;
	const PartyBattleFacts b = h->Battle();
	if (!b.actingIsPlayer) return Hide();
	// Show tests this too, but the battle may have changed between opening the window and the
	// click.
	if (b.running && b.kind == 9) {
		SummonNotice("Cant use in GroupPVP");
		return Hide();
	}
	const std::uint8_t k = SlotOfLine(Index);
	TFollowNpc *p = PartnerInSlot(k);
	if (p == nullptr) return;
	// An ActivePartnerId of 0 means no partner is out, so it must not be compared with an id.
	if (Player->ActivePartnerId != 0 && p->Id == Player->ActivePartnerId) return SummonNotice("Already out");
	if (PartnerLives(*p) == 0) return SummonNotice("Cant fight with 0 lives!");
	if (p->Caged != 0) return SummonNotice("Pet is in cage");
	// The limit itself is refused: 80 stops the summon, 79 passes.
	if (h->PetStat(PartnerNpc(*p), kPetHateField) >= 80) return SummonNotice("Partner hate is over 80");
	// Tested before the full count, so a partner who already holds one of four taken places gets
	// this notice and not the one about the maximum.
	if (ExtraPlaceHolds(k)) return SummonNotice("Already out");
	if (ExtraPlacesTaken() == 4) return SummonNotice("Reached max partners");
	if (Player->CraftingPartnerId != 0 && p->Id == Player->CraftingPartnerId)
		return SummonNotice("Partner busy with craft");
	// Partner slot first, then bag slot: slot 3 with bag slot 12 gives the bytes 3 and 12.
	RequestText = ByteText({ k, ItemSlot });
	h->Send(86, 16, 0);
	// Cleared only after the request text was built from it. Further clicks then return at the top
	// until the slot is set again.
	ItemSlot = 0;
	Hide();
	h->CommandSummon();
}

void TWenki_SummonFNpcForm::BringToFront()
{
	if (Visible) SetActive(true);
}

void TWenki_SummonFNpcForm::RevSummonResult(std::string_view Payload)
{
	// Byte 0 is the sub-code and byte 1 the result, so two bytes are needed.
	if (Payload.size() >= 2 && static_cast<std::uint8_t>(Payload[1]) == 1) SummonNotice("Reached max players");
}

TWenki_NPCCageForm::TWenki_NPCCageForm(TJarvo_GrBasic *AParent)
    : TWenki_SummonFNpcForm(AParent)
{
	ClassText = "TWenki_NPCCageForm";
	CageIcon = UiPicIndex("Icon_CageForm");
}

void TWenki_NPCCageForm::Draw()
{
	TPartnerPickForm::Draw();
	// An index of -1 means the picture was not found, so the lookup is repeated on each draw until
	// it succeeds.
	if (CageIcon == -1) CageIcon = UiPicIndex("Icon_CageForm");
	const TPoint s = GetScreenPos();
	UiDrawPic(CageIcon, s.X + 27, s.Y + 5);
}

namespace {

CageItemFacts CageItem(const TEquip &slot)
{
	CageItemFacts f;
	f.itemId = slot.ItemId;
	// An empty slot keeps the default facts; the item table is not asked about item 0.
	if (slot.ItemId == 0) return f;
	f.name = ItemName(slot.ItemId);
	// Tests the bit with value 2: flags of 6 give true, flags of 5 give false. Without the item
	// table the answer is false.
	f.untradeable = FItem != nullptr && (FItem->GetItemFlags(slot.ItemId) & 2) != 0;
	f.bound = slot.AttrA;
	f.secondItemId = slot.ModelItemId;
	f.tacticsBag = TFItem::IsTacticsBag(slot.ItemId);
	f.tacticsBagByte = slot.AttrH;
	return f;
}

} // namespace

// Collects everything the cage rules need into one set of facts and lets CageRefusal decide. A
// refusal text is shown and ends the call; otherwise the request goes out.
void TWenki_NPCCageForm::CagePartner(std::int32_t Index)
{
	PartyHost *h = Party();
	if (Player == nullptr) return;
	const std::uint8_t k = SlotOfLine(Index);
	const TFollowNpc *p = PartnerInSlot(k);
	if (p == nullptr) return;
	const std::uint16_t npc = PartnerNpc(*p);
	CagePartnerFacts f;
	f.isActivePartner = Player->ActivePartnerId != 0 && p->Id == Player->ActivePartnerId;
	f.isRidden = Player->RiddenPartnerSlot() == k;
	// Without the NPC table both bytes keep their defaults.
	if (FNpc != nullptr) {
		f.npcByte89 = FNpc->GetNpcRecord(npc).Byte89;
		f.npcByte105 = FNpc->GetNpcByte105(npc);
	}
	f.blockState = p->EffectsBlocked;
	f.id = npc;
	f.potential = p->Potential;
	f.potentialValue = p->PotentialValue;
	f.caged = p->Caged != 0;
	f.lives = PartnerLives(*p);
	// Both arrays are indexed by the real slot number, so slot 7 lands in equipped[7] and not in
	// equipped[0].
	for (std::size_t s = 1; s <= 6; ++s) f.worn[s] = CageItem(p->LookSlotAt(s));
	for (std::size_t s = 7; s <= 11; ++s) f.equipped[s] = CageItem(p->EquipSlotAt(s));
	if (const std::string refusal = CageRefusal(f); !refusal.empty()) return SummonNotice(refusal);
	RequestText = ByteText({ k, ItemSlot });
	// ItemSlot is kept, unlike after a summon, so the next click still has a bag slot to name.
	h->Send(19, 7, 0);
}

void TWenki_NPCCageForm::RevCageResult(std::string_view Body)
{
	// Body from the sub-code on: the result, then the partner slot 0..10.
	if (Body.size() < 3 || Player == nullptr) return;
	const std::uint8_t result = static_cast<std::uint8_t>(Body[1]);
	const std::uint8_t slot = static_cast<std::uint8_t>(Body[2]);
	// Slot 0 and results other than 1 and 2 are dropped before any partner is looked up.
	if (slot < 1 || slot > 10 || (result != 1 && result != 2)) return;
	const TFollowNpc *p = PartnerInSlot(slot);
	if (p == nullptr || FNpcManage == nullptr) return;
	const std::uint32_t id = p->Id;
	// The name is copied before the manager changes the partner, so the notice does not depend on
	// the record afterwards.
	const std::string name = p->Name;
	if (result == 1) {
		FNpcManage->SetInCage(id);
		SummonNotice(name + kCagedText);
		Hide();
	} else {
		FNpcManage->ClearInCage(id);
		SummonNotice(name + kReleasedText);
	}
}

} // namespace orvel
