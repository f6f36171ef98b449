// The skill memory window: layout, the two lists, the partners' memory file and the
// player's slots kept by the server.
#include "features/skills/Zello_SkillRecordForm.h"

#include <algorithm>
#include <optional>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "base/ByteWriter.h"
#include "battle/BattleCommandWorld.h"
#include "battle/Zello_BattleSkillForm.h"
#include "data/DataTables.h"
#include "features/skills/SkillMemoryFile.h"
#include "features/skills/SkillsHost.h"
#include "features/skills/Zello_SkillForm.h"
#include "gfx/Kilpa_Chinese.h"
#include "items/Jarvo_ItemImage.h"
#include "items/Jarvo_item.h"
#include "platform/Files.h"
#include "rules/SmallFunctions.h"
#include "ui/Jarvo_UI_HintBox.h"
#include "ui/Jarvo_UI_Scroll.h"
#include "ui/UiServices.h"
#include "ui/Jarvo_UI_Notice.h"

namespace orvel {

TZello_SkillRecordForm *Zello_SkillRecordForm = nullptr;

namespace {

// Set, clear and swap requests all share this pair; the first value of the body (1, 2 or 3) tells
// them apart.
constexpr std::uint8_t kMemoryKind = 5, kMemorySub = 18;
constexpr std::int32_t kMemoryLineWidth = 21;
// Stored in the shared drag's Tag on mouse down and read back in DropOnMemory to tell which list
// the drag came from.
constexpr std::uint8_t kDragFromMemory = 2, kDragFromSkills = 3;

// Null when the table is not loaded or the id has no record, so callers have to test the result
// before using it.
const rSkillRec *MemorySkillRecord(std::uint16_t Id)
{
	if (FSkill == nullptr || FSkill->IndexOfId(Id) == 0) return nullptr;
	return &FSkill->GetSkillRecord(Id);
}

bool MemoryHiddenSkill(std::uint16_t Id) { return TFSkill::IsSkill12512Group(Id); }

bool MemoryKeepsAlways(std::uint16_t Id) { return Id == 10001 || Id == 60021 || Id == 60043 || Id == 10008; }

// The skill of a line: its data string read as a decimal number (0 past 65535).
std::uint16_t MemoryLineSkill(const TZello_ImgListItem &List, std::int32_t Row)
{
	std::uint32_t id = 0;
	// Digits stop being added once the value reaches 65536, which keeps the 32-bit sum from
	// overflowing on a long string: "655360" stops at 65536 and yields 0. Other characters are
	// skipped.
	for (const char c : List.GetData(Row))
		if (c >= '0' && c <= '9' && id < 65536) id = id * 10 + static_cast<std::uint32_t>(c - '0');
	return id <= 65535 ? static_cast<std::uint16_t>(id) : 0;
}

void MemoryNotice(std::string_view Text)
{
	SkillsHostOf()->Notice(Text, 2000);
}

// S counts from 1 to 6, as in SkillLearned; 0 is not allowed because the record's array is read at
// S - 1.
std::uint16_t MemoryNpcSkill(std::uint32_t NpcId, std::size_t S)
{
	if (FNpc == nullptr || NpcId == 0 || NpcId > 65535 || FNpc->IndexOfId(static_cast<std::uint16_t>(NpcId)) == 0)
		return 0;
	return FNpc->GetNpcRecord(static_cast<std::uint16_t>(NpcId)).Skills[S - 1];
}

// The test for 0 keeps an empty skill slot of the NPC from matching an empty id.
bool MemoryNpcHasSkill(std::uint32_t NpcId, std::uint16_t Skill)
{
	for (std::size_t s = 1; s <= 6; ++s)
		if (MemoryNpcSkill(NpcId, s) == Skill && Skill != 0) return true;
	return false;
}

// One of the partner's own six skills at a grade above 0: a worn item adds no line for it.
bool MemoryPartnerUsesOwnSkill(const TFollowNpc &Partner, std::uint16_t Skill)
{
	for (std::size_t s = 1; s <= 6; ++s)
		if (Skill != 0 && MemoryNpcSkill(Partner.Id, s) == Skill && Partner.SkillLearned[s] > 0) return true;
	return false;
}

} // namespace

// Slot counts from 1 in all three bodies, so callers add 1 to the list row.
std::string SkillMemorySetBody(std::uint8_t Slot, std::uint32_t SkillId)
{
	return base::ByteWriter().U8(1).U8(Slot).U32(SkillId).Take();
}

std::string SkillMemoryClearBody(std::uint8_t Slot, std::uint32_t SkillId)
{
	return base::ByteWriter().U8(2).U8(Slot).U32(SkillId).Take();
}

std::string SkillMemorySwapBody(std::uint8_t From, std::uint32_t FromSkill, std::uint8_t To, std::uint32_t ToSkill)
{
	return base::ByteWriter().U8(3).U8(From).U32(FromSkill).U8(To).U32(ToSkill).Take();
}

TZello_SkillRecordForm::TZello_SkillRecordForm()
{
	ClassText = "TZello_SkillRecordForm";
	SetHint("Skills [Ctrl+S]");
	Setup("Form_Skill_2", (ScreenWidth - 287) / 2, (ScreenHeight - 483) / 2, 287, 483);
	PixelHitTest = false;
	Visible = false;
	const auto button = [this](const std::string &pic, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
		auto *b = new TJarvo_FixedButton(this);
		b->Setup(pic, x, y, w, h, true, 0, 0, w, h);
		b->FocusCandidate = false;
		return b;
	};
	button("Btn_Close_s_1", 265, 23, 17, 17)->OnMouseUp = [this] { Hide(); };
	TJarvo_FixedButton *close = button("btn_Close_1", 103, 454, 88, 25);
	close->SetHint("[ESC]");
	close->OnMouseUp = [this] { Hide(); };
	TJarvo_FixedButton *previous = button("Btn_ArrowL_1", 73, 44, 17, 27);
	previous->SetHint("Previous");
	previous->Tag = 1;
	TJarvo_FixedButton *next = button("Btn_ArrowR_1", 191, 44, 17, 27);
	next->SetHint("Next");
	next->Tag = 2;
	for (TJarvo_FixedButton *b : { previous, next })
		b->OnMouseUpTag = [this](std::int32_t Tag) { CycleOwner(Tag); };
	for (std::int32_t n = 1; n <= 5; ++n) {
		// The fifth tab continues the same 42-pixel step (18, 60, 102, 144, 186) but takes picture
		// number 6.
		const std::int32_t x = n <= 4 ? 18 + 42 * (n - 1) : 186;
		TJarvo_FixedButton *tab = button("Btn_SkillIcon_" + std::to_string(n <= 4 ? n : 6), x, 73, 42, 22);
		tab->Tag = n;
		// Tabs 1 to 4 belong to the skill window and hand over to it; the fifth is this window's
		// own page.
		tab->OnMouseUpTag = [this](std::int32_t Tag) {
			if (Tag <= 4)
				BackToSkillWindow(Tag);
			else
				OpenMemoryPage();
		};
		Tabs[static_cast<std::size_t>(n)] = tab;
	}
	TJarvo_FixedButton *tree = button("Btn_MissionFlow", 210, 45, 67, 25);
	tree->UseSrcRect = false;
	tree->SetHint("Tree");
	tree->OnMouseUp = [] {
		SkillsHostOf()->ShowSkillTreeView();
	};
	const auto list = [](TZello_ImgListItem *l, std::int32_t y, std::int32_t h, std::int32_t gap) {
		// The rows shown follow from the line height and gap, so those come first.
		l->SetLineHeight(28);
		l->RowGap = gap;
		l->SetBounds(24, y, 208, h);
		l->TextOffsetX = 30;
		l->SetFontColor(0xFFFFFF);
		l->SelectColor = 0xF0CAA6;
		l->DragOut = true;
		l->HighlightRow = false;
		l->FrameOnHover = false;
		l->Outline = false;
	};
	MemoryList = new TMemSkillList(this);
	MemoryList->ClassText = "TMemSkillList";
	list(MemoryList, 130, 120, 1);
	SkillList = new TZello_ImgListItem(this);
	list(SkillList, 285, 180, 4);
	SkillBar = new TJarvo_ScrollButton(this);
	SkillBar->Setup("Rail_H5", 246, 285, 17, 150, true, 0, 0, 17, 182);
	SkillBar->SetThumbPicture("bar_H4", 0, 0, 11, 17);
	SkillBar->SetCapSizes(7, 16);
	SkillBar->FocusCandidate = false;
	SkillList->SetScrollBar(SkillBar);
	// The drag object is shared, so its tag and drop handler are set again on every mouse down;
	// otherwise a drop could be handled with the values of an earlier drag.
	const auto startDrag = [this](std::uint8_t kind) {
		if (TJarvo_DragItem *drag = TJarvo_ItemImage::SharedDrag()) {
			drag->Tag = kind;
			drag->OnDrop = [this](TJarvo_DragItem &d, TJarvo_GrBasic *target) { DropOnMemory(d, target); };
		}
	};
	MemoryList->OnMouseDown = [startDrag] { startDrag(kDragFromMemory); };
	SkillList->OnMouseDown = [startDrag] { startDrag(kDragFromSkills); };
	MemoryList->OnRightMouseDown = [this] { ClearSlot(); };
	// The first form built becomes the global one. A later instance leaves the pointer alone, and
	// the destructor clears it only for the form that is registered.
	if (Zello_SkillRecordForm == nullptr) {
		Zello_SkillRecordForm = this;
		SetSkillRecord(this);
	}
}

TZello_SkillRecordForm::~TZello_SkillRecordForm()
{
	if (Zello_SkillRecordForm == this) {
		Zello_SkillRecordForm = nullptr;
		SetSkillRecord(nullptr);
	}
}

std::uint8_t TZello_SkillRecordForm::OwnerSlot() const { return SkillOwnerSlot(Owner); }

// Send takes no body, so the text is stored in PendingText first; a later call replaces it.
void TZello_SkillRecordForm::SendMemory(std::string Body)
{
	PendingText = std::move(Body);
	SkillsHostOf()->Send(kMemoryKind, kMemorySub);
}

void TZello_SkillRecordForm::OpenMemoryPage()
{
	Page = 6;
	// Leaves the fifth tab pressed and releases the other four.
	for (std::int32_t n = 1; n <= 5; ++n)
		Tabs[static_cast<std::size_t>(n)]->Sticky = Tabs[static_cast<std::size_t>(n)]->Pressed = n == 5;
	PicName = "form_Skill_rec";
	PicIndex = -1;
	// The table has to be loaded before the refresh, because RefreshSkillList also fills the
	// memory list, and for a partner that list is read from Partners.
	LoadMemory();
	RefreshSkillList();
}

// Position, owner and page are handed over before the other window is shown, so it opens in the
// same place for the same character. Without a skill window nothing happens and this one stays
// open. Hide also saves the memory on the way.
void TZello_SkillRecordForm::BackToSkillWindow(std::int32_t Tab)
{
	TZello_SkillForm *skills = Zello_SkillForm;
	if (skills == nullptr) return;
	skills->Left = Left;
	skills->Top = Top;
	skills->Owner = Owner;
	skills->SelectPage(Tab);
	Hide();
	skills->Show();
}

// Steps through 0 (the player) to PartnerCount and wraps at both ends: with 3 partners, Previous
// from 0 gives 3 and Next from 3 gives 0. The >= test also brings back an owner number left too
// high after the count dropped.
void TZello_SkillRecordForm::CycleOwner(std::int32_t Direction)
{
	const std::uint8_t count = Player != nullptr ? Player->PartnerCount : 0;
	if (Direction == 1)
		Owner = Owner == 0 ? count : static_cast<std::uint8_t>(Owner - 1);
	else if (Direction == 2)
		Owner = Owner >= count ? 0 : static_cast<std::uint8_t>(Owner + 1);
	RefreshSkillList();
}

void TZello_SkillRecordForm::Show()
{
	if (Page == 6) {
		PicName = "form_Skill_rec";
		PicIndex = -1;
	}
	LoadMemory();
	TJarvo_FixedForm::Show();
}

// The close buttons and the change to the skill window all pass through here, so leaving the
// window by any of them writes the partners' memory.
void TZello_SkillRecordForm::Hide()
{
	TJarvo_FixedForm::Hide();
	SaveMemory();
}

// ---- The partners' memory file.

void TZello_SkillRecordForm::ReadMemoryFile()
{
	// Without a player there is no file name to build. If the file gives no table, Partners keeps
	// what it had.
	if (Player == nullptr) return;
	// Only the file of the character playing is ever read.
	if (const std::optional<SkillMemoryTable> table = ReadSkillMemory(SkillMemoryFileName(Player->Id)))
		Partners = *table;
}

// Partners is the source; SecondFrameSlots (the active partner) and OwnerPartnerSlots (the owner
// shown) are copies made from it here. Code that changes Partners calls this afterwards, or the
// copies would keep the old skills.
void TZello_SkillRecordForm::LoadMemory()
{
	ReadMemoryFile();
	// Emptied first, so that an active partner without a record does not inherit the skills of the
	// previous one.
	SecondFrameSlots = {};
	if (Player == nullptr) return;
	const std::uint8_t active = Player->ActivePartner;
	const std::uint8_t ownerSlot = OwnerSlot();
	for (std::size_t e = 0; e < Partners.size(); ++e) {
		SkillRecordPartner &entry = Partners[e];
		if (entry.PartnerId == 0) continue;
		// The removal happens in memory; the file still holds the record until the next
		// SaveMemory.
		if (Player->PartnerSlotById(entry.PartnerId) == 0) {
			// The partner left the party: its record goes.
			entry = {};
			continue;
		}
		if (active >= 1 && active <= 10 && Player->PartnerAt(active).Id == entry.PartnerId)
			std::copy(entry.Skills.begin(), entry.Skills.end(), SecondFrameSlots.begin());
	}
	if (ownerSlot != 0) {
		// Party slots count from 1 and the table from 0, so slot 3 is Partners[2]. Slot 0, the
		// player, has no entry and must be excluded first.
		const SkillRecordPartner &own = Partners[ownerSlot - 1u];
		std::copy(own.Skills.begin(), own.Skills.end(), OwnerPartnerSlots[ownerSlot].Skills.begin());
	}
}

void TZello_SkillRecordForm::SaveMemory()
{
	if (Player == nullptr) return;
	// The encoder works on a copy, which is then stored back, so Partners matches the table that
	// was written.
	SkillMemoryTable table = Partners;
	const std::string bytes = EncodeSkillMemory(table);
	Partners = table;
	platform::MakeGameFolder("user");
	// The callback captures nothing and looks the host up again, so it does not depend on this
	// form still existing when it runs.
	platform::SaveGameFileLater(SkillMemoryFileName(Player->Id), bytes, [] {
		if (SkillsHost *host = SkillsHostOf()) host->Notice(kSaveFailedText, kSaveFailedMs);
	});
}

// ---- The lists.

void TZello_SkillRecordForm::AddMemLine(std::uint16_t SkillId, std::uint8_t Grade, bool ToMemoryList, std::int32_t Row)
{
	// Ids 10001 to 10007 share the record, and so the icon, of 10001, while the line's data keeps
	// the id it was called with.
	const bool basic = SkillId >= 10001 && SkillId <= 10007;
	const rSkillRec *rec = MemorySkillRecord(basic ? 10001 : SkillId);
	// A skill without a record, a passive one or a hidden one is left out silently, so callers
	// cannot assume that a line was written.
	if (rec == nullptr || (FSkill != nullptr && FSkill->IsPassiveSkill(SkillId)) || MemoryHiddenSkill(SkillId)) return;
	const rSkillRec *shown = rec;
	std::string data = std::to_string(SkillId);
	std::string text;
	if (basic) {
		text = "Basic Attack" + std::string(13, ' ');
	} else if (SkillId == 10008) {
		// The padding is the line width less the length of the record's name: a name of 6 bytes
		// gives 15 spaces. A name of 25 bytes would give -4, which max turns into 0 before the
		// cast to an unsigned size.
		text = "Catch" + std::string(static_cast<std::size_t>(std::max(0, kMemoryLineWidth - static_cast<std::int32_t>(rec->Name.size()))), ' ');
	} else if (SkillId == kSkillPlaceholder) {
		// The placeholder line shows the name, icon and cost of the current special skill and
		// stores that skill's id as its data. With no battle world the id is 0, and unless 0 has a
		// record the placeholder's own is shown.
		const BattleCommandWorld *w = CmdWorld();
		const std::uint16_t special = w != nullptr ? w->SpecialSkillId() : 0;
		if (const rSkillRec *own = MemorySkillRecord(special)) shown = own;
		data = std::to_string(special);
		text = SkillCostLine(shown->Name, std::to_string(shown->SpCost) + " sp", kMemoryLineWidth);
	} else {
		const std::uint8_t slot = OwnerSlot();
		// A percentage cost depends on the maximum SP of the character being shown, so the same
		// skill can show different costs for the player and a partner.
		const std::int32_t maxSp = Player == nullptr ? 0
		    : slot == 0                              ? Player->GetAttr(206)
		                                             : Player->PartnerAt(slot).GetAttr(206);
		const std::uint16_t cost = rec->SpPercent != 0 ? FSkill->GetSkillSpCost(SkillId, maxSp) : rec->SpCost;
		text = SkillCostLine(rec->Name, std::to_string(cost) + " SP", kMemoryLineWidth);
	}
	const std::string icon = "Icon_sk" + std::to_string(shown->IconNo) + "s";
	TTreeNodeRec r = SkillRowRecord(icon, text, 10, 214, 0, Grade, 0x00FFFF);
	r.Pictures[0].HAlign = r.Pictures[0].VAlign = 3;
	r.Texts[0].HAlign = r.Texts[0].VAlign = 3;
	// The grade: left in its box, centred up and down.
	r.Texts[1].HAlign = 1;
	r.Texts[1].VAlign = 3;
	PutSkillRow(ToMemoryList ? static_cast<TZello_ImgListItem &>(*MemoryList) : *SkillList, r, icon, data, Row);
}

// Builds the list in order: the two lines everyone has, the owner's learned skills, then skills
// granted by worn items. The memory list is refilled on the way, so a change of owner needs just
// this call.
void TZello_SkillRecordForm::RefreshSkillList()
{
	SkillList->Clear();
	AddMemLine(10001, 1, false, -1);
	AddMemLine(10008, 1, false, -1);
	// Without a player or a skill table the list stops at the two common lines, and the memory
	// list is not touched.
	if (Player == nullptr || FSkill == nullptr) return;
	const std::uint8_t slot = OwnerSlot();
	if (slot == 0) {
		// The player's grades are stored by skill key, not by skill id, so each learned key is
		// turned into an id before its record is read.
		for (std::uint16_t k = 1; k <= 500; ++k) {
			const std::uint8_t grade = Player->LearnedSkills[k][0];
			const std::uint16_t id = grade != 0 ? FSkill->SkillIdOfKey(k) : 0;
			const rSkillRec *rec = MemorySkillRecord(id);
			if (rec == nullptr || rec->Class < 1 || rec->Class > 7 || !FSkill->IsKeyedBattleSkill(id)) continue;
			AddMemLine(id, grade, false, -1);
		}
		SkillList->ScrollToTop();
		ShowPlayerMemory();
	} else {
		const TFollowNpc &partner = Player->PartnerAt(slot);
		for (std::size_t s = 1; s <= 6; ++s) {
			const std::uint16_t id = MemoryNpcSkill(partner.Id, s);
			if (partner.SkillLearned[s] == 0 || MemorySkillRecord(id) == nullptr) continue;
			if (!PartnerSkillListed(partner.Id, id)) continue;
			AddMemLine(id, partner.SkillLearned[s], false, -1);
		}
		SkillList->ScrollToTop();
		ShowPartnerMemory();
	}
	const THuman &who = slot == 0 ? static_cast<const THuman &>(*Player) : Player->PartnerAt(slot);
	// Look slots 1 to 6 fill places 0 to 5 and equipment slots 1 to 12 fill places 6 to 17, which
	// is why the second loop writes at 5 + i.
	std::array<std::uint16_t, 18> items {};
	for (std::size_t i = 1; i <= 6; ++i)
		items[i - 1] = who.LookSlotAt(i).ItemId;
	for (std::size_t i = 1; i <= 12; ++i)
		items[5 + i] = who.EquipSlotAt(i).ItemId;
	for (const std::uint16_t item : items) {
		const std::uint16_t skill = ItemGrantedSkill(item);
		if (skill == 0 || MemorySkillRecord(skill) == nullptr) continue;
		// A skill the owner has learned already has its own line and grade, so the item must not
		// replace that grade.
		if (slot == 0 ? Player->SkillNoIfLearned(skill) != 0 : MemoryPartnerUsesOwnSkill(Player->PartnerAt(slot), skill))
			continue;
		AddWornSkillLine(skill, std::max<std::uint8_t>(MemorySkillRecord(skill)->MaxGrade, 1));
	}
}

// Two worn items with the same skill give one line: when the skill is already listed, just its
// grade text is replaced, and the last item handled decides it.
void TZello_SkillRecordForm::AddWornSkillLine(std::uint16_t SkillId, std::uint8_t Grade)
{
	for (std::int32_t row = 0; row < SkillList->GetCount(); ++row) {
		if (MemoryLineSkill(*SkillList, row) != SkillId) continue;
		// The row count and the records are separate, so the index is checked against Records
		// before it is used.
		if (static_cast<std::size_t>(row) < SkillList->Records.size())
			SkillList->Records[static_cast<std::size_t>(row)].Texts[1].Text = std::to_string(Grade);
		return;
	}
	const std::optional<SkillLine> line = BuildSkillLine(SkillId, Grade, kSkillMemoryLine);
	if (!line) return;
	std::int32_t row = -1;
	PutSkillRow(*SkillList, line->Rec, line->Icon, line->Data, row);
}

void TZello_SkillRecordForm::ShowPlayerMemory()
{
	// The server's slots can arrive while a partner is shown; returning here keeps them from
	// overwriting that partner's list.
	if (Owner != 0) return;
	MemoryList->Clear();
	std::array<std::uint16_t, 5> slots {};
	for (std::size_t i = 0; i < 5; ++i) {
		const std::uint32_t s = PlayerSlots[i];
		// The slots are 32-bit, so the range is tested before the cast. An oversized or hidden
		// skill becomes an empty slot.
		slots[i] = s <= 65535 && !MemoryHiddenSkill(static_cast<std::uint16_t>(s)) ? static_cast<std::uint16_t>(s) : 0;
	}
	// The loop below ends at the first 0, so a gap left between two skills would hide those after
	// it.
	CloseSkillGaps(slots);
	// Stored back so that row and slot number agree: the clear and swap requests use the row as an
	// index into PlayerSlots.
	std::copy(slots.begin(), slots.end(), PlayerSlots.begin());
	for (std::int32_t row = 0; row < 5 && slots[static_cast<std::size_t>(row)] != 0; ++row) {
		std::uint16_t skill = slots[static_cast<std::size_t>(row)];
		std::uint8_t grade = 1;
		if (skill >= 10001 && skill <= 10007) {
			skill = 10001;
		} else if (skill != 10008) {
			const rSkillRec *rec = MemorySkillRecord(skill);
			const std::uint8_t worn = Player != nullptr ? Player->EquipSkillLevel(0, skill) : 0;
			// A grade from worn equipment wins over the learned one. The key range is tested
			// before it is used as an index into LearnedSkills.
			grade = worn != 0 ? worn
			    : rec != nullptr && rec->Key >= 1 && rec->Key <= 500 && Player != nullptr ? Player->LearnedSkills[rec->Key][0]
			                                                                              : 0;
		}
		// The row is inserted blank and AddMemLine then fills it. If AddMemLine leaves the skill
		// out, the blank row stays and the rows below still match their slots.
		MemoryList->Insert(" ", row, "Icon_sk" + std::to_string(MemorySkillRecord(skill) != nullptr ? MemorySkillRecord(skill)->IconNo : 0) + "s", std::to_string(skill));
		AddMemLine(skill, grade, true, row);
	}
}

void TZello_SkillRecordForm::ShowPartnerMemory()
{
	MemoryList->Clear();
	const std::uint8_t slot = OwnerSlot();
	if (slot == 0 || Player == nullptr) return;
	const TFollowNpc &partner = Player->PartnerAt(slot);
	const SkillRecordPartner &entry = Partners[slot - 1u];
	std::int32_t row = 0;
	// Row advances only for a skill that is shown, so rows match slot numbers as long as the entry
	// has no gaps. That is why gaps are closed after a clear.
	for (const std::uint16_t skill : entry.Skills) {
		const rSkillRec *rec = MemorySkillRecord(skill >= 10001 && skill <= 10007 ? 10001 : skill);
		if (skill == 0 || rec == nullptr) continue;
		// The grade comes from worn equipment first, then from the partner's own learned grade,
		// and is 1 if neither knows the skill.
		std::uint8_t grade = Player->EquipSkillLevel(slot, skill);
		if (grade == 0) {
			const std::uint8_t s = FNpc != nullptr && partner.Id <= 65535
			    ? FNpc->SkillSlotOf(static_cast<std::uint16_t>(partner.Id), skill)
			    : 0;
			grade = s != 0 ? partner.SkillLearned[s] : 1;
		}
		MemoryList->Insert(" ", row, "Icon_sk" + std::to_string(rec->IconNo) + "s", std::to_string(skill));
		AddMemLine(skill, grade, true, row);
		++row;
	}
}

// ---- Changes.

std::int32_t TZello_SkillRecordForm::DropRow() const
{
	const std::int32_t hovered = MemoryList->CurrentRow >= 0 ? MemoryList->TopIndex + MemoryList->CurrentRow : -1;
	if (hovered >= 0 && hovered < 5) return hovered;
	const std::int32_t count = MemoryList->GetCount();
	return count < 5 ? count : -1;
}

void TZello_SkillRecordForm::DropKeyOnMemory(std::uint32_t SkillId)
{
	if (const std::int32_t row = DropRow(); row >= 0) SetMemorySlot(row, SkillId);
}

// Reads everything it needs from the source list, then clears Item.Source before any early return,
// so a refused drop leaves no source behind either.
void TZello_SkillRecordForm::DropOnMemory(TJarvo_DragItem &Item, TJarvo_GrBasic *Target)
{
	const auto *source = dynamic_cast<const TZello_ImgListItem *>(Item.Source);
	const std::uint8_t kind = static_cast<std::uint8_t>(Item.Tag);
	const std::int32_t sourceRow = source != nullptr ? source->DragRow : -1;
	const std::string data = source != nullptr ? source->GetData(sourceRow) : std::string();
	Item.Source = nullptr;
	if (source == nullptr || Target == nullptr || data.empty()) return;
	std::uint32_t skill = 0;
	for (const char c : data) {
		// One character that is not a digit abandons the whole drop. The limit is tested before
		// multiplying, so the largest result is 65535009, which fits in 32 bits.
		if (c < '0' || c > '9' || skill > 6553500) return;
		skill = skill * 10 + static_cast<std::uint32_t>(c - '0');
	}
	if (dynamic_cast<TMemSkillList *>(Target) != MemoryList) {
		// A hot key or an auto-play key takes it as from the skill window.
		if (skill <= 65535) DropSkillOnKey(static_cast<std::uint16_t>(skill), Target);
		return;
	}
	if (kind == kDragFromMemory) {
		// A move inside the memory list needs a row under the pointer; it does not fall back to
		// the first free row as DropRow does.
		const std::int32_t target = MemoryList->CurrentRow >= 0 ? MemoryList->TopIndex + MemoryList->CurrentRow : -1;
		if (target < 0 || target >= 5 || target == sourceRow || sourceRow < 0 || sourceRow >= 5) return;
		const auto from = static_cast<std::size_t>(sourceRow), to = static_cast<std::size_t>(target);
		if (Owner == 0) {
			// For the player only the request goes out. PlayerSlots keeps the old order until
			// ReceivePlayerSlots brings the new one.
			SendMemory(SkillMemorySwapBody(static_cast<std::uint8_t>(from + 1), PlayerSlots[from],
			    static_cast<std::uint8_t>(to + 1), PlayerSlots[to]));
			return;
		}
		const std::uint8_t slot = OwnerSlot();
		if (slot == 0) return;
		// A partner's memory is kept by the client, so the swap is made here at once, then saved,
		// copied to the derived slots and shown.
		std::swap(Partners[slot - 1u].Skills[from], Partners[slot - 1u].Skills[to]);
		SaveMemory();
		LoadMemory();
		ShowPartnerMemory();
		RefillBattleSkillWindow();
		return;
	}
	if (kind == kDragFromSkills) {
		const std::int32_t row = DropRow();
		if (row >= 0) SetMemorySlot(row, skill);
	}
}

// The player's slot is written at once and also sent, while a swap or a clear waits for the
// server; the next five words received replace it in any case. A partner's slot is changed locally
// through SetPartnerSlot.
void TZello_SkillRecordForm::SetMemorySlot(std::int32_t Row, std::uint32_t SkillId)
{
	if (Row < 0) return;
	if (Owner == 0) {
		if (Row + 1 > 5) return;
		PlayerSlots[static_cast<std::size_t>(Row)] = SkillId;
		SendMemory(SkillMemorySetBody(static_cast<std::uint8_t>(Row + 1), SkillId));
		return;
	}
	const std::uint8_t slot = OwnerSlot();
	if (slot == 0 || Player == nullptr) return;
	SetPartnerSlot(Player->PartnerAt(slot).Id, SkillId, Row);
	ShowPartnerMemory();
	RefillBattleSkillWindow();
}

// True while a worn item gives the partner this skill, which is why such a skill may be remembered
// although the NPC does not have it.
bool TZello_SkillRecordForm::PartnerKeepsSkill(std::uint8_t Slot, std::uint16_t Skill) const
{
	return Player != nullptr && Player->EquipSkillLevel(Slot, Skill) != 0;
}

void TZello_SkillRecordForm::SetPartnerSlot(std::uint32_t NpcId, std::uint32_t SkillId, std::int32_t Row)
{
	if (Row < 0 || Row >= 5 || Player == nullptr || SkillId > 65535) return;
	auto skill = static_cast<std::uint16_t>(SkillId);
	// The basic commands are remembered as the one basic attack.
	if ((skill >= 10002 && skill <= 10007) || (skill >= 10018 && skill <= 10020) || skill == 10026 || skill == 10027
	    || skill == 10056)
		skill = 10001;
	const std::uint8_t slot = NpcId <= 65535 ? Player->PartnerSlotById(NpcId) : 0;
	if (slot == 0 || FNpc == nullptr || FNpc->IndexOfId(static_cast<std::uint16_t>(NpcId)) == 0) return;
	SkillRecordPartner &entry = Partners[slot - 1u];
	// Runs after the basic commands were mapped to 10001, so dropping 10003 on a partner that
	// already remembers 10001 is refused as a duplicate.
	if (std::find(entry.Skills.begin(), entry.Skills.end(), skill) != entry.Skills.end()) {
		MemoryNotice("Skill is set");
		return;
	}
	if (MemoryNpcHasSkill(NpcId, skill) || PartnerKeepsSkill(slot, skill) || skill == 10001 || skill == 10008) {
		// The id is written with every set because the entry may still be empty, and LoadMemory
		// passes over entries whose PartnerId is 0.
		entry.PartnerId = static_cast<std::uint16_t>(NpcId);
		entry.Skills[static_cast<std::size_t>(Row)] = skill;
	} else {
		MemoryNotice("Select partner skill");
	}
	SaveMemory();
	LoadMemory();
}

void TZello_SkillRecordForm::ClearSlot()
{
	const std::int32_t r = MemoryList->CurrentRow >= 0 ? MemoryList->TopIndex + MemoryList->CurrentRow : -1;
	if (r < 0 || r >= 5) return;
	const auto row = static_cast<std::size_t>(r);
	if (Owner == 0) {
		// The slot changes when the server answers.
		SendMemory(SkillMemoryClearBody(static_cast<std::uint8_t>(row + 1), PlayerSlots[row]));
		return;
	}
	const std::uint8_t slot = OwnerSlot();
	if (slot == 0) return;
	Partners[slot - 1u].Skills[row] = 0;
	// Moves the later skills up, since the list shows them without gaps and its rows are used as
	// slot indexes.
	CloseSkillGaps(Partners[slot - 1u].Skills);
	SaveMemory();
	LoadMemory();
	ShowPartnerMemory();
	RefillBattleSkillWindow();
}

// Does nothing outside a fight. In one, the battle window reloads its slots before its lists are
// filled, and the kind of the acting fighter then selects which further list is refilled. The
// player's kind needs none.
void TZello_SkillRecordForm::RefillBattleSkillWindow()
{
	if (Player == nullptr || Player->FightState == 0) return;
	TZello_BattleSkillForm *battle = Zello_BattleSkillForm;
	const BattleCommandWorld *w = CmdWorld();
	if (battle == nullptr || w == nullptr) return;
	battle->LoadFighterSkillSlots();
	battle->FillSkillList();
	const auto f = w->Fighter(w->ActingSlot());
	if (!f) return;
	if (f->Kind == kCmdPartner)
		battle->FillSecondFrameSkills();
	else if (f->Kind == kCmdExtra)
		battle->FillPartnerSkills(f->Id);
	else if (f->Kind == kCmdClone)
		battle->FillForFighter(f->Slot);
}

void TZello_SkillRecordForm::ReceivePlayerSlots(std::string_view Payload)
{
	// The sub-code, the variant, then five words; a body cut short leaves the rest empty.
	for (std::size_t k = 1; k <= 5; ++k) {
		// Word k starts at byte 2 * k, so the five words take bytes 2 to 11 and a full body has 12
		// bytes. The low byte comes first: 0x11 0x27 is 0x2711, or 10001. A body of 7 bytes fills
		// two slots, because the third word lacks its second byte.
		const std::size_t at = 2 * k;
		PlayerSlots[k - 1] = at + 1 < Payload.size()
		    ? static_cast<std::uint32_t>(static_cast<std::uint8_t>(Payload[at]) | (static_cast<std::uint8_t>(Payload[at + 1]) << 8))
		    : 0;
	}
	// A new set of slots allows one removal request per slot again; see UpdateRows.
	RemovalSent = {};
	ShowPlayerMemory();
}

// ---- Every frame.

void TZello_SkillRecordForm::Reconcile()
{
	// Reset first, because UpdateRows would otherwise start this again on the next frame.
	ReconcilePending = 0;
	if (Player == nullptr) return;
	// The table is rebuilt by current party slot: the record of a partner now in slot 2 lands in
	// table[1] wherever it was before. Records of partners no longer in the party are not carried
	// over.
	SkillMemoryTable table {};
	for (std::uint8_t s = 1; s <= 10; ++s) {
		const TFollowNpc &partner = Player->PartnerAt(s);
		if (partner.Id == 0) continue;
		for (const SkillRecordPartner &entry : Partners) {
			if (entry.PartnerId != partner.Id) continue;
			SkillRecordPartner kept = entry;
			// A skill stays if a worn item gives it, if it is one of the ids always kept, or if
			// the NPC has it. Anything else is emptied.
			for (std::uint16_t &skill : kept.Skills)
				if (skill != 0 && !PartnerKeepsSkill(s, skill) && !MemoryKeepsAlways(skill)
				    && !MemoryNpcHasSkill(partner.Id, skill))
					skill = 0;
			CloseSkillGaps(kept.Skills);
			table[s - 1u] = kept;
		}
	}
	Partners = table;
	SaveMemory();
	// Refreshes the copies that depend on the partner's position in the table.
	LoadMemory();
	ShowPartnerMemory();
}

// Runs from both Paint and Draw, so each step must bear being repeated within one frame.
void TZello_SkillRecordForm::UpdateRows()
{
	// The request waits until a partner with a valid slot is shown, because Reconcile ends by
	// filling that partner's memory list.
	if (ReconcilePending == 1 && Owner != 0 && OwnerSlot() != 0) Reconcile();
	for (TZello_ImgListItem *list : { static_cast<TZello_ImgListItem *>(MemoryList), SkillList }) {
		for (TTreeNodeRec &r : list->Records) {
			r.Pictures[1].Visible = false;
			r.Marked = 0;
		}
		// The visible lines' icons are looked up again: the picture cache may have moved them.
		const std::int32_t end = std::min<std::int32_t>(
		    static_cast<std::int32_t>(list->Records.size()), list->TopIndex + list->VisibleRows);
		for (std::int32_t row = std::max(0, list->TopIndex); row < end; ++row) {
			const std::uint16_t id = MemoryLineSkill(*list, row);
			const rSkillRec *rec = MemorySkillRecord(id >= 10001 && id <= 10007 ? std::uint16_t { 10001 } : id);
			if (rec != nullptr)
				list->Records[static_cast<std::size_t>(row)].Pictures[0].PicIndex
				    = UiPicIndex("Icon_sk" + std::to_string(rec->IconNo) + "s");
		}
	}
	// The rest checks the player's own remembered skills; partners are handled by Reconcile.
	if (Owner != 0 || Player == nullptr || FSkill == nullptr) return;
	// The lines' skills, not the slots': a slot of 10002..10007 is shown as the kept 10001.
	const std::int32_t end = std::min({ MemoryList->GetCount(), MemoryList->TopIndex + MemoryList->VisibleRows, 5 });
	for (std::int32_t row = std::max(0, MemoryList->TopIndex); row < end; ++row) {
		const std::uint16_t id = MemoryLineSkill(*MemoryList, row);
		if (id == 0 || MemoryKeepsAlways(id)) continue;
		// A skill granted by worn equipment may stay in memory although the player never learned
		// it.
		if (Player->EquipSkillLevel(0, id) != 0) continue;
		const rSkillRec *rec = MemorySkillRecord(id);
		const std::uint8_t grade = rec != nullptr && rec->Key >= 1 && rec->Key <= 500 ? Player->LearnedSkills[rec->Key][0] : 0;
		// An unlearned skill's removal goes once per slot until the server's next 5/11.
		if (grade != 0 || RemovalSent[static_cast<std::size_t>(row + 1)]) continue;
		// Without this mark the same request would go out on every frame until the server answers.
		RemovalSent[static_cast<std::size_t>(row + 1)] = true;
		SendMemory(SkillMemoryClearBody(static_cast<std::uint8_t>(row + 1), id));
	}
}

// A hidden window skips the row update too, so a waiting reconcile does not start from here.
void TZello_SkillRecordForm::Paint(TJarvo_HInputDevice &Input)
{
	if (!Visible) return;
	TJarvo_FixedForm::Paint(Input);
	UpdateRows();
}

void TZello_SkillRecordForm::Draw()
{
	UpdateRows();
	TJarvo_FixedForm::Draw();
	// When the shown partner has left, the window falls back to the player before the slot is used
	// to pick a name.
	if (Owner != 0 && OwnerSlot() == 0) Owner = 0;
	if (Player == nullptr) return;
	const std::uint8_t slot = OwnerSlot();
	const std::string &name = slot == 0 ? Player->Name : Player->PartnerAt(slot).Name;
	const TPoint at = GetScreenPos();
	// Centres the name by counting 8 pixels per byte: 10 bytes are 80 wide, so the text starts 40
	// left of the middle, less 4 more.
	TKilpa_Chinese::DrawTextBox(at.X + Width / 2 - (8 * static_cast<std::int32_t>(name.size())) / 2 - 4, at.Y + 49, 0,
	    0x00FFFF, 0, 230, 18, name);
	DrawLineHint();
}

// At most one hint is drawn: the skill list is tried first, and the method returns after the first
// line that has a record.
void TZello_SkillRecordForm::DrawLineHint()
{
	for (TZello_ImgListItem *list : { SkillList, static_cast<TZello_ImgListItem *>(MemoryList) }) {
		if (list->CurrentRow < 0) continue;
		const std::int32_t row = list->TopIndex + list->CurrentRow;
		if (row >= list->GetCount()) continue;
		const std::uint16_t id = MemoryLineSkill(*list, row);
		const rSkillRec *rec = MemorySkillRecord(id);
		if (rec == nullptr) continue;
		std::string text = rec->Description;
		// For a skill that needs energy, the description is cut before the number is added, so the
		// number itself stays whole.
		if (id == 10001)
			text = "Attack";
		else if (rec->Energy != 0) text = CutBig5Bytes(rec->Description + ", need", 36) + std::to_string(rec->Energy) + "energy";
		const TPoint at = GetScreenPos();
		std::int32_t x = at.X + list->Left + list->Width + 40;
		// If 128 pixels do not fit on the right, the hint goes to the left of the list; 136 is
		// that width plus a gap of 8.
		if (x + 128 > ScreenWidth) x = at.X + list->Left - 136;
		DrawTextHintBoxEx(x, at.Y + list->Top + list->CurrentRow * (list->LineHeight + list->RowGap), text, 16, 16,
		    0xFFFFFF, 0xF98B3D, 0xFF0000);
		return;
	}
}

// Returns 0 when the fighter or the skill table is missing, or when no remembered skill suits.
// Loading first brings the partner slots used below up to date.
std::uint16_t TZello_SkillRecordForm::GetAutoSkill(std::int32_t FighterSlot)
{
	LoadMemory();
	const BattleCommandWorld *w = CmdWorld();
	const auto f = w != nullptr ? w->Fighter(FighterSlot) : std::nullopt;
	if (!f || FSkill == nullptr) return 0;
	// A skill qualifies only if its record has an energy value, so basic entries without one are
	// passed over.
	const auto energySkill = [](std::uint32_t s) {
		return s != 0 && s <= 65535 && FSkill->GetSkillRecord(static_cast<std::uint16_t>(s)).Energy != 0;
	};
	switch (f->Kind) {
	case kCmdPlayer:
		// The player's slots are tried from the fifth back to the first, while the partners' are
		// tried from the first. Testing before the decrement lets the unsigned index reach 0
		// without wrapping.
		for (std::size_t i = 5; i-- > 0;) {
			const std::uint32_t s = PlayerSlots[i];
			if (energySkill(s) && !CmdWorld()->CheckSkillConsumable(static_cast<std::uint16_t>(s)))
				return static_cast<std::uint16_t>(s);
		}
		return 0;
	case kCmdPartner:
		if (FNpc == nullptr || f->Id > 65535 || FNpc->IndexOfId(static_cast<std::uint16_t>(f->Id)) == 0) return 0;
		// These slots hold just the active partner's skills, as copied by the LoadMemory call
		// above.
		for (const std::uint32_t s : SecondFrameSlots)
			if (energySkill(s)) return static_cast<std::uint16_t>(s);
		return 0;
	case kCmdExtra:
	case kCmdClone:
		// The record of the partner whose NPC id is the fighter's.
		for (const SkillRecordPartner &entry : Partners)
			if (entry.PartnerId != 0 && entry.PartnerId == f->Id)
				for (const std::uint16_t s : entry.Skills)
					if (energySkill(s)) return s;
		return 0;
	default: return 0;
	}
}

} // namespace orvel
