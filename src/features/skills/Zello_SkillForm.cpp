// The skill window: its layout, the pages of skills for the player and the partners, the
// hovered skill's details and the drag of a skill onto a key.
#include "features/skills/Zello_SkillForm.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "battle/BattleCommandWorld.h"
#include "battle/Zello_BattleSkillForm.h"
#include "data/DataTables.h"
#include "features/autoplay/AutoPlayStart.h"
#include "features/skills/SkillsHost.h"
#include "features/skills/Zello_SkillRecordForm.h"
#include "gfx/Kilpa_Chinese.h"
#include "hud/HudWindows.h"
#include "hud/Jarvo_HotKeyForm.h"
#include "items/Jarvo_ItemImage.h"
#include "items/Jarvo_item.h"
#include "rules/NumberDrawing.h"
#include "rules/SkillUseCheck.h"
#include "rules/RulesLinks.h"
#include "rules/TCalculator.h"
#include "ui/UiServices.h"

namespace orvel {

// Builds and draws the skill window. RefreshList empties the list and refills it from the player's
// learned skills or a partner's NPC record, and both go through AddSkillLine, which keeps Entries
// and the list control in step. Owner, Page and SavedTop decide what a refill shows, so code that
// changes Owner or Page calls RefreshList afterwards. Each list line carries its skill id as text,
// and LineSkill reads it back for hovering and dragging. Draw works out the hovered skill's grade
// and progress every frame, and a drop ends in DropSkillOnKey.
TZello_SkillForm *Zello_SkillForm = nullptr;

namespace {

// Must agree with the list's geometry set in the constructor: seven lines of 28 pixels with gaps
// of 3 take at most 217 of its 220 pixels.
constexpr std::int32_t kLinesPerPage = 7;
// For the player these ids are listed on page 3 instead of page 1 or 2, whatever their category
// says; partners ignore the table.
constexpr std::array<std::uint16_t, 5> kSkillThirdPageIds { 17019, 15222, 15225, 25067, 15166 };

bool SkillOnThirdPageById(std::uint16_t Id)
{
	return std::find(kSkillThirdPageIds.begin(), kSkillThirdPageIds.end(), Id) != kSkillThirdPageIds.end();
}

// Category 24 belongs to both page 1 and page 2; otherwise each of these takes the category equal
// to its own number. On page 3 a partner gets a shorter set than the player: 12, 20, 21, 26 and 30
// are left out, so a change to one list does not carry over to the other.
bool SkillFormCategoryOnPage(std::int32_t Page, std::uint8_t Category, std::uint16_t Id, bool Partner)
{
	switch (Page) {
	case 1:
	case 2: return (Category == Page || Category == 24) && (Partner || !SkillOnThirdPageById(Id));
	case 3:
		if (Partner) return (Category >= 3 && Category <= 9) || (Category >= 14 && Category <= 16) || Category == 18 || Category == 19;
		return (Category >= 3 && Category <= 9) || Category == 12 || (Category >= 14 && Category <= 16)
		    || (Category >= 18 && Category <= 21) || Category == 26 || Category == 30 || SkillOnThirdPageById(Id);
	case 4: return Category == 13;
	default: return false;
	}
}

// Index 0 means the table has no such id. Callers rely on the null result to skip a skill, so keep
// this check ahead of GetSkillRecord.
const rSkillRec *SkillRecordOf(std::uint16_t Id)
{
	if (FSkill == nullptr || FSkill->IndexOfId(Id) == 0) return nullptr;
	return &FSkill->GetSkillRecord(Id);
}

// The id comes from the battle command world and is 0 while there is none, so the placeholder's
// line can change its name, cost and page between two refreshes.
std::uint16_t SkillFormSpecialSkill()
{
	const BattleCommandWorld *w = CmdWorld();
	return w != nullptr ? w->SpecialSkillId() : 0;
}

std::string SkillFormIconName(std::uint16_t Icon) { return "Icon_sk" + std::to_string(Icon) + "s"; }

// The skill of a partner slot's NPC record slot s (1..6), 0 none.
std::uint16_t NpcSkillAt(std::uint32_t NpcId, std::size_t S)
{
	// NpcId has 32 bits but the table is keyed by 16, so the range is checked before the cast;
	// 65537 would otherwise be looked up as NPC 1. S counts from 1 while the record's Skills array
	// counts from 0.
	if (FNpc == nullptr || NpcId > 65535 || FNpc->IndexOfId(static_cast<std::uint16_t>(NpcId)) == 0) return 0;
	return FNpc->GetNpcRecord(static_cast<std::uint16_t>(NpcId)).Skills[S - 1];
}

} // namespace

std::string SkillProgressText(double Progress, bool Maxed)
{
	// Being maxed wins over the number, so the caller may pass any progress with it. Otherwise 5
	// becomes "5.00", then "5.00%", and is padded on the left to seven characters.
	if (Maxed) return "Maxed";
	// A skill not at its last grade never reads 100: exactly 100 shows 99.
	if (Progress >= 100) Progress = 99;
	char number[32];
	std::snprintf(number, sizeof number, "%*.*f", 3, 2, Progress);
	char field[40];
	std::snprintf(field, sizeof field, "%7s", (std::string(number) + "%").c_str());
	return field;
}

// The padding shrinks by the name's length in bytes so that the costs end in one column: with
// Width 25 a 10-byte name leaves a field of 15 for the cost.
std::string SkillCostLine(std::string_view Name, std::string_view Cost, std::int32_t Width)
{
	return std::string(Name) + PadLeftBytes(Cost, Width - static_cast<std::int32_t>(Name.size()));
}

// Both numbers are rounded up, so a partly scrolled list counts as being on the next page. With 16
// lines the total is 22 / 7 = 3; Top 0 gives 13 / 7 = 1 and Top 1 gives 14 / 7 = 2. An empty list
// has total 0, and the minimum then brings current down from 1 to 0.
std::pair<std::int32_t, std::int32_t> SkillListPages(std::int32_t Count, std::int32_t Top)
{
	const std::int32_t total = (Count + kLinesPerPage - 1) / kLinesPerPage;
	const std::int32_t current = (Top + kLinesPerPage + kLinesPerPage - 1) / kLinesPerPage;
	return { std::min(current, total), total };
}

std::optional<SkillLine> BuildSkillLine(std::uint16_t SkillId, std::uint8_t Grade, const SkillLineLayout &Layout)
{
	const rSkillRec *rec = SkillRecordOf(SkillId);
	if (rec == nullptr) return std::nullopt;
	// The record that supplies the name, cost and icon. It differs from rec only for the
	// placeholder, whose own record must still exist for the line to be built at all.
	const rSkillRec *shown = rec;
	SkillLine line;
	line.Data = std::to_string(SkillId);
	std::string text;
	if (SkillId == kSkillPlaceholder) {
		const std::uint16_t special = SkillFormSpecialSkill();
		if (const rSkillRec *own = SkillRecordOf(special)) shown = own;
		// The line stores the special skill's id, not 65535, so hovering or dragging it later
		// works with the real skill. If that id has no record, the placeholder's name, cost and
		// icon remain.
		line.Data = std::to_string(special);
		text = SkillCostLine(shown->Name, std::to_string(shown->SpCost) + " sp", Layout.Field);
	} else if (SkillId == kBasicAttackSkill) {
		text = "Basic Attack" + std::string(static_cast<std::size_t>(Layout.BasicBlanks), ' ');
	} else if (SkillId == kWaitSkill || SkillId == kCatchSkill) {
		text = rec->Name + std::string(static_cast<std::size_t>(Layout.NameBlanks), ' ');
	} else {
		// A percentage cost takes precedence over the fixed SpCost when the record has both.
		const std::string cost = rec->SpPercent != 0 ? std::to_string(rec->SpPercent) + "% MaxSP"
		                                             : std::to_string(rec->SpCost) + " SP";
		text = SkillCostLine(rec->Name, cost, Layout.Field);
	}
	line.Icon = SkillFormIconName(shown->IconNo);
	line.Rec = SkillRowRecord(line.Icon, text, 35, Layout.Box, 0xFFFFFF, Grade, 0x00FFFF);
	line.Rec.Pictures[0].HAlign = line.Rec.Pictures[0].VAlign = 3;
	line.Rec.Texts[0].Y = 8;
	// The grade: left in its box, centred up and down.
	line.Rec.Texts[1].HAlign = 1;
	line.Rec.Texts[1].VAlign = 3;
	return line;
}

// Turns a partner number into the slot that PartnerAt expects. 0 stands both for the player and
// for a number no partner holds now; Draw tells the two apart by testing Owner as well. A result
// other than 0 also guarantees that Player is set.
std::uint8_t SkillOwnerSlot(std::uint8_t Owner)
{
	if (Owner == 0 || Player == nullptr) return 0;
	return Player->PartnerSlotByNo(Owner);
}

bool PartnerSkillListed(std::uint32_t NpcId, std::uint16_t SkillId)
{
	if (NpcId != 12052 || (SkillId != 21079 && SkillId != 21080)) return true;
	// A missing mark record, or one with flag number 0, imposes no condition, so the two skills
	// are listed. With a flag number they appear only once the player's flag is set.
	const std::uint16_t flag = FMark != nullptr && FMark->IndexOfId(21279) != 0 ? FMark->GetMarkRecord(21279).FlagNo : 0;
	return flag == 0 || (Player != nullptr && Player->GetMarkFlag(flag) != 0);
}

// A result other than 0 always has a skill record, which AddItemSkill relies on when it reads
// MaxGrade without a check.
std::uint16_t ItemGrantedSkill(std::uint16_t ItemId)
{
	if (FItem == nullptr || ItemId == 0 || FItem->IndexOfId(ItemId) == 0) return 0;
	const std::uint16_t skill = FItem->GetItemSkillId(ItemId);
	return SkillRecordOf(skill) != nullptr ? skill : 0;
}

TZello_SkillForm::TZello_SkillForm()
{
	ClassText = "TZello_SkillForm";
	SetHint("Skills [Ctrl+S]");
	Setup("Form_Skill_2", (ScreenWidth - 287) / 2, (ScreenHeight - 483) / 2, 287, 483);
	PixelHitTest = false;
	Visible = false;
	const auto button = [this](const std::string &pic, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
	                        bool quiet) {
		auto *b = new TJarvo_FixedButton(this);
		b->Setup(pic, x, y, w, h, true, 0, 0, w, h);
		if (quiet) b->FocusCandidate = false;
		return b;
	};
	button("Btn_Close_s_1", 265, 23, 17, 17, true)->OnMouseUp = [this] { Hide(); };
	TJarvo_FixedButton *close = button("btn_Close_1", 103, 454, 88, 25, true);
	close->SetHint("[ESC]");
	close->OnMouseUp = [this] { Hide(); };
	TJarvo_FixedButton *previous = button("Btn_ArrowL_1", 73, 44, 17, 27, true);
	previous->SetHint("Previous");
	previous->Tag = 1;
	TJarvo_FixedButton *next = button("Btn_ArrowR_1", 191, 44, 17, 27, true);
	next->SetHint("Next");
	next->Tag = 2;
	for (TJarvo_FixedButton *b : { previous, next })
		b->OnMouseUpTag = [this](std::int32_t Tag) { CycleOwner(Tag); };
	// The tabs stand 42 pixels apart, from 18 to 186. Tags 1 to 4 are page numbers and go to
	// SelectPage; 5 is not a page and opens the memory window, and its picture is number 6.
	for (std::int32_t n = 1; n <= 5; ++n) {
		const std::int32_t x = n <= 4 ? 18 + 42 * (n - 1) : 186;
		TJarvo_FixedButton *tab = button("Btn_SkillIcon_" + std::to_string(n <= 4 ? n : 6), x, 73, 42, 22, true);
		tab->Tag = n;
		tab->OnMouseUpTag = [this](std::int32_t Tag) {
			if (Tag <= 4)
				SelectPage(Tag);
			else
				OpenMemory();
		};
		Tabs[static_cast<std::size_t>(n)] = tab;
	}
	// Matches the starting value of Page; later SelectPage keeps the pressed tab and Page
	// together.
	Tabs[1]->Sticky = Tabs[1]->Pressed = true;
	PageUpButton = button("Btn_ArrowUp_BS", 52, 321, 75, 25, false);
	PageDownButton = button("Btn_ArrowDn_BS", 165, 321, 75, 25, false);
	TJarvo_FixedButton *tree = button("Btn_MissionFlow", 210, 45, 67, 25, false);
	tree->UseSrcRect = false;
	tree->SetHint("Tree");
	tree->OnMouseUp = [] {
		SkillsHostOf()->ShowSkillTreeView();
	};
	for (std::int32_t w = 1; w <= 5; ++w)
		WeaponIcons[static_cast<std::size_t>(w)] = UiPicIndex("Icon_Weapon" + std::to_string(w) + "_1");
	SkillList = new TZello_ImgListItem(this);
	SkillList->ClassText = "SkillList";
	SkillList->SetBounds(25, 100, 240, 220);
	SkillList->SelectColor = 0xF0CAA6;
	SkillList->SetLineHeight(28);
	SkillList->RowGap = 3;
	SkillList->PictureOffsetY = 1;
	SkillList->TextOffsetX = 35;
	SkillList->SetFontColor(0xFFFFFF);
	SkillList->DragOut = true;
	SkillList->HighlightRow = false;
	SkillList->FrameOnHover = false;
	SkillList->Outline = false;
	// The drop handler is set again on every press because the drag item is a shared one, and this
	// window must be the one that receives the coming drop.
	SkillList->OnMouseDown = [this] {
		if (TJarvo_DragItem *drag = TJarvo_ItemImage::SharedDrag())
			drag->OnDrop = [this](TJarvo_DragItem &d, TJarvo_GrBasic *target) { DropSkill(d, target); };
	};
	SkillList->OnClick = [this](std::int32_t Index) { UseSkill(Index); };
	PageUpButton->OnMouseUp = [this] { SkillList->PageUp(); };
	PageDownButton->OnMouseUp = [this] { SkillList->PageDown(); };
	// The first window built becomes the global one, and the destructor clears the pointer only if
	// it still refers to the window being destroyed.
	if (Zello_SkillForm == nullptr) Zello_SkillForm = this;
}

TZello_SkillForm::~TZello_SkillForm()
{
	if (Zello_SkillForm == this) Zello_SkillForm = nullptr;
}

void TZello_SkillForm::Show()
{
	const BattleCommandWorld *w = CmdWorld();
	// In battle the window opens on the fighter whose turn it is. Owner holds a partner number
	// rather than a slot, so the numbers 1 to 10 are tried until one leads to the partner with the
	// acting id. If none matches, Owner stays as it was.
	if (Player != nullptr && Player->FightState != 0 && w != nullptr && w->HasField()) {
		if (const auto acting = w->Fighter(w->ActingSlot())) {
			if (acting->Id == Player->Id && acting->Kind == kCmdPlayer) {
				Owner = 0;
			} else {
				for (std::uint8_t no = 1; no <= 10; ++no) {
					const std::uint8_t slot = Player->PartnerSlotByNo(no);
					if (slot != 0 && Player->PartnerAt(slot).Id == acting->Id) {
						Owner = no;
						break;
					}
				}
			}
		}
	}
	// The list is rebuilt on every opening, since skills, worn items or the owner may have changed
	// while the window was hidden; this also brings back the line saved by Hide.
	RefreshList(Page);
	TJarvo_FixedForm::Show();
}

void TZello_SkillForm::Hide()
{
	// Clamped before the cast, because a top index of -1 would become 65535 in the unsigned field.
	SavedTop = static_cast<std::uint16_t>(std::max(SkillList->TopIndex, 0));
	TJarvo_FixedForm::Hide();
}

void TZello_SkillForm::ResetOwner()
{
	Owner = 0;
	SavedTop = 0;
}

void TZello_SkillForm::SelectPage(std::int32_t N)
{
	Page = N;
	for (std::int32_t n = 1; n <= 4; ++n)
		Tabs[static_cast<std::size_t>(n)]->Sticky = Tabs[static_cast<std::size_t>(n)]->Pressed = n == N;
	RefreshList(N);
	PageUpButton->Visible = true;
	PageDownButton->Visible = true;
}

void TZello_SkillForm::OpenMemory()
{
	TZello_SkillRecordForm *memory = Zello_SkillRecordForm;
	if (memory == nullptr) return;
	// Position and owner are handed over before the memory window is shown, so it appears in the
	// same place and for the same character. Without a memory window this one simply stays open.
	memory->Left = Left;
	memory->Top = Top;
	memory->Owner = Owner;
	memory->OpenMemoryPage();
	memory->Show();
	Hide();
}

void TZello_SkillForm::CycleOwner(std::int32_t Direction)
{
	const std::uint8_t count = Player != nullptr ? Player->PartnerCount : 0;
	const std::uint8_t before = Owner;
	// The ring is 0, 1 up to count, then 0 again. With two partners, going back from the player
	// gives 2 and going on from 2 gives 0. The >= also returns an Owner above the present count to
	// the player, and with no partners Owner stays 0.
	if (Direction == 1)
		Owner = Owner == 0 ? count : static_cast<std::uint8_t>(Owner - 1);
	else if (Direction == 2)
		Owner = Owner >= count ? 0 : static_cast<std::uint8_t>(Owner + 1);
	// The saved line belongs to the previous owner's list, so a new owner starts at the top.
	if (Owner != before) SavedTop = 0;
	RefreshList(Page);
}

void TZello_SkillForm::RefreshList(std::int32_t APage)
{
	// The list, EntryCount and Entries have to be emptied together: AddSkillLine looks for
	// duplicates in Entries and uses the position found there as the row in the list.
	SkillList->Clear();
	EntryCount = 0;
	Entries = {};
	const std::uint8_t slot = SkillOwnerSlot(Owner);
	PicName = "form_skill_2";
	PicIndex = -1;
	if (slot == 0)
		BuildPlayerLines(APage);
	else
		BuildPartnerLines(APage, slot);
	SkillList->SetTopIndex(SavedTop);
}

// Basic Attack, Wait and Catch are put in first, as fixed lines at grade 1 that do not depend on
// the learned table. The learned skills follow in the order of their keys, not of their ids.
void TZello_SkillForm::BuildPlayerLines(std::int32_t APage)
{
	if (APage == 1) {
		AddSkillLine(kBasicAttackSkill, 1);
		AddEquipmentSkills(0);
	} else if (APage == 3) {
		AddSkillLine(kWaitSkill, 1);
		AddSkillLine(kCatchSkill, 1);
	}
	if (Player == nullptr || FSkill == nullptr) return;
	for (std::uint16_t k = 1; k <= 500; ++k) {
		const std::uint8_t grade = Player->LearnedSkills[k][0];
		if (grade == 0) continue;
		const std::uint16_t id = FSkill->SkillIdOfKey(k);
		if (SkillRecordOf(id) == nullptr) continue;
		// Passive skills are kept off pages 1 to 3; on page 4 they still have to pass the category
		// test.
		if (FSkill->IsPassiveSkill(id) && APage != 4) continue;
		// The placeholder is sorted by the category of the special skill it stands for. While that
		// skill has no record, the placeholder gets no line.
		const rSkillRec *category = id == kSkillPlaceholder ? SkillRecordOf(SkillFormSpecialSkill()) : SkillRecordOf(id);
		if (category == nullptr || !SkillFormCategoryOnPage(APage, category->Byte29, id, false)) continue;
		AddSkillLine(id, grade);
	}
}

// Slot must not be 0: RefreshList calls this only with a slot found by SkillOwnerSlot, which is
// why Player is used here without a check. Unlike the player's list, this one does not filter
// passive skills.
void TZello_SkillForm::BuildPartnerLines(std::int32_t APage, std::uint8_t Slot)
{
	if (APage == 1) {
		AddSkillLine(kBasicAttackSkill, 1);
		AddEquipmentSkills(Slot);
	} else if (APage == 3) {
		AddSkillLine(kWaitSkill, 1);
		AddSkillLine(kCatchSkill, 1);
	}
	const TFollowNpc &partner = Player->PartnerAt(Slot);
	for (std::size_t s = 1; s <= 6; ++s) {
		const std::uint8_t grade = partner.SkillLearned[s];
		if (grade == 0) continue;
		const std::uint16_t id = NpcSkillAt(partner.Id, s);
		const rSkillRec *rec = SkillRecordOf(id);
		if (rec == nullptr || !PartnerSkillListed(partner.Id, id)) continue;
		if (!SkillFormCategoryOnPage(APage, rec->Byte29, id, true)) continue;
		AddSkillLine(id, grade);
	}
}

void TZello_SkillForm::AddSkillLine(std::uint16_t SkillId, std::uint8_t Grade)
{
	const rSkillRec *rec = SkillRecordOf(SkillId);
	if (rec == nullptr) return;
	// Entries counts from 1 and the list's Records from 0, hence the i - 1. A skill added twice
	// keeps its first place and takes the later grade, so two worn items granting the same skill
	// give one line.
	for (std::uint8_t i = 1; i <= EntryCount; ++i) {
		if (Entries[i].SkillId != SkillId) continue;
		Entries[i].Grade = Grade;
		if (i - 1 < static_cast<std::int32_t>(SkillList->Records.size()))
			SkillList->Records[static_cast<std::size_t>(i - 1)].Texts[1].Text = std::to_string(Grade);
		return;
	}
	// The line count is a byte: a page stops at 255 lines.
	if (EntryCount == 255) return;
	// The optional can be read directly because BuildSkillLine fails only for a missing record,
	// which was ruled out above.
	const SkillLine line = *BuildSkillLine(SkillId, Grade, kSkillWindowLine);
	std::int32_t row = -1;
	PutSkillRow(*SkillList, line.Rec, line.Icon, line.Data, row);
	++EntryCount;
	Entries[EntryCount] = { SkillId, Grade };
}

// Reads two separate sets of worn items, six look slots and twelve equipment slots; item id 0
// marks an empty one.
void TZello_SkillForm::AddEquipmentSkills(std::uint8_t Slot)
{
	if (Player == nullptr) return;
	const THuman &who = Slot == 0 ? static_cast<const THuman &>(*Player) : Player->PartnerAt(Slot);
	for (std::size_t i = 1; i <= 6; ++i)
		if (const std::uint16_t item = who.LookSlotAt(i).ItemId; item != 0) AddItemSkill(Slot, item);
	for (std::size_t i = 1; i <= 12; ++i)
		if (const std::uint16_t item = who.EquipSlotAt(i).ItemId; item != 0) AddItemSkill(Slot, item);
}

void TZello_SkillForm::AddItemSkill(std::uint8_t Slot, std::uint16_t ItemId)
{
	const std::uint16_t skill = ItemGrantedSkill(ItemId);
	if (skill == 0 || Player == nullptr) return;
	// A skill the owner has already learned is not added from the item. It is listed by its own
	// category and grade, so a learned skill of page 2 does not also turn up on page 1 because of
	// a worn item.
	if (Slot == 0) {
		if (Player->SkillNoIfLearned(skill) != 0) return;
	} else {
		const TFollowNpc &partner = Player->PartnerAt(Slot);
		for (std::size_t s = 1; s <= 6; ++s)
			if (NpcSkillAt(partner.Id, s) == skill && partner.SkillLearned[s] > 0) return;
	}
	// Item skills are listed at their highest grade, and at 1 if the record gives 0.
	AddSkillLine(skill, std::max<std::uint8_t>(SkillRecordOf(skill)->MaxGrade, 1));
}

// Returns 0 for an index outside the list, a character that is not a digit, or a number above
// 65535. The limit is tested after each digit, so the sum cannot overflow: "70000" reaches 7000,
// then 70000, and is rejected.
std::uint16_t TZello_SkillForm::LineSkill(std::int32_t Index) const
{
	if (Index < 0 || Index >= SkillList->GetCount()) return 0;
	std::uint32_t id = 0;
	for (const char c : SkillList->GetData(Index)) {
		if (c < '0' || c > '9') return 0;
		id = id * 10 + static_cast<std::uint32_t>(c - '0');
		if (id > 65535) return 0;
	}
	return static_cast<std::uint16_t>(id);
}

void TZello_SkillForm::Paint(TJarvo_HInputDevice &Input)
{
	if (!Visible) return;
	TJarvo_FixedForm::Paint(Input);
	const bool lines = SkillList->GetCount() > 0;
	// Set on every paint, so the page buttons disappear with an empty list even though SelectPage
	// has just made them visible.
	PageUpButton->Visible = lines;
	PageDownButton->Visible = lines;
	if (!lines) return;
	const auto [current, total] = SkillListPages(SkillList->GetCount(), SkillList->TopIndex);
	const TPoint at = GetScreenPos();
	DrawMainInfoFraction(at.X + 131, at.Y + 328, current, total);
}

void TZello_SkillForm::Draw()
{
	TJarvo_FixedForm::Draw();
	// The chosen partner is no longer there, since the number has no slot. The window falls back
	// to the player and rebuilds the list before the name and the hovered skill are drawn from it.
	if (Owner != 0 && SkillOwnerSlot(Owner) == 0) {
		Owner = 0;
		SavedTop = 0;
		RefreshList(Page);
	}
	if (Player == nullptr) return;
	const std::uint8_t slot = SkillOwnerSlot(Owner);
	const std::string &name = slot == 0 ? Player->Name : Player->PartnerAt(slot).Name;
	const TPoint at = GetScreenPos();
	// Centres the name by counting 8 pixels per byte: in the 287 pixel window a 10-byte name
	// starts at 143 - 40 - 4 = 99.
	TKilpa_Chinese::DrawTextBox(at.X + Width / 2 - (8 * static_cast<std::int32_t>(name.size())) / 2 - 4, at.Y + 49, 0,
	    0x00FFFF, 0, 230, 18, name);
	const std::int32_t hovered = SkillList->GetSelectedIndex();
	if (hovered >= 0) DrawHoveredSkill(LineSkill(hovered));
}

void TZello_SkillForm::DrawHoveredSkill(std::uint16_t SkillId)
{
	const TPoint at = GetScreenPos();
	const auto text = [&at](std::int32_t x, std::int32_t y, std::int32_t box, std::string_view t) {
		TKilpa_Chinese::DrawTextBox(at.X + x, at.Y + y, 0, 0xFFFFFF, 0, box, 18, t);
	};
	if (SkillId == kBasicAttackSkill || SkillId == kCatchSkill || SkillId == kWaitSkill) {
		text(25, 356, 250, SkillId == kBasicAttackSkill ? "Basic Attack" : SkillId == kCatchSkill ? "Catch" : "Wait");
		return;
	}
	const bool special = IsSpecialSkillId(SkillId);
	const rSkillRec *rec = SkillRecordOf(SkillId);
	if (rec == nullptr) return;
	text(25, 356, 250, rec->Description);
	const std::uint8_t slot = SkillOwnerSlot(Owner);
	// When the worn equipment gives this skill a level, only the description is shown; the grade,
	// progress, kind and weapon lines below are left out.
	if (Player->EquipSkillLevel(slot, SkillId) != 0) return;
	// The grade and the experience: by the key in the player's table (a special skill
	// under the placeholder's key), by the NPC record's slot for a partner.
	std::uint8_t grade = 0;
	std::uint32_t exp = 0;
	// Points into the player's live table, so writing through it changes the stored experience. It
	// stays null for a partner and for a skill without a key from 1 to 500; in the player's case
	// grade can be other than 0 only when it is set.
	std::array<std::uint8_t, 5> *entry = nullptr;
	if (slot == 0) {
		const rSkillRec *keyed = special ? SkillRecordOf(kSkillPlaceholder) : rec;
		if (keyed != nullptr && keyed->Key >= 1 && keyed->Key <= 500) {
			entry = &Player->LearnedSkills[keyed->Key];
			grade = (*entry)[0];
			// The experience is stored in bytes 1 to 4 after the grade, lowest byte first: 16, 39,
			// 0, 0 reads as 16 + 39 * 256 = 10000.
			for (int i = 0; i < 4; ++i)
				exp |= static_cast<std::uint32_t>((*entry)[static_cast<std::size_t>(1 + i)]) << (8 * i);
		}
	} else if (FNpc != nullptr) {
		const TFollowNpc &partner = Player->PartnerAt(slot);
		const std::uint8_t s = partner.Id <= 65535 ? FNpc->SkillSlotOf(static_cast<std::uint16_t>(partner.Id), SkillId) : 0;
		if (s != 0) {
			grade = partner.SkillLearned[s];
			exp = partner.SkillExp[s];
		}
	}
	double progress = 0;
	if (grade != 0) {
		std::uint32_t low = 0, high = 0;
		// True when the steps come from the skill table rather than the calculator; only then is
		// the player's experience raised to the floor of the grade.
		const bool tableSteps = rec->GrowthMode != 0 || rec->SePerGrade != 0;
		if (rec->GrowthMode != 0) {
			low = FSkill->TotalSeForGrade(SkillId, grade);
			high = FSkill->TotalSeForGrade(SkillId, grade + 1);
		} else if (rec->SePerGrade != 0) {
			low = FSkill->SeForGrade(SkillId, grade);
			high = FSkill->SeForGrade(SkillId, grade + 1);
		} else {
			// The player's grade 1 starts from 0 experience, while a partner's starts from the
			// calculator's total for grade 1.
			low = slot == 0 && grade == 1 ? 0 : (Calculator != nullptr ? static_cast<std::uint32_t>(Calculator->SkillGradeExpTotal(grade)) : 0u);
			high = (Calculator != nullptr ? static_cast<std::uint32_t>(Calculator->SkillGradeExpTotal(static_cast<std::uint8_t>(grade + 1))) : 0u);
		}
		// Drawing has a lasting effect here: experience below the present grade's floor is raised
		// and written back to the player's table in the same byte order. With low 300 and high
		// 500, a stored 250 becomes 300 and shows 0 percent, while 400 shows 50. A partner's
		// experience is never changed.
		if (slot == 0 && tableSteps && exp < low) {
			exp = low;
			for (int i = 0; i < 4; ++i)
				(*entry)[static_cast<std::size_t>(1 + i)] = static_cast<std::uint8_t>(exp >> (8 * i));
		}
		// Two equal totals give no progress (there is no step to divide by).
		if (high > low) progress = std::min(100.0, (static_cast<double>(exp) - low) / (high - low) * 100.0);
	}
	const bool maxed = grade == rec->MaxGrade;
	text(183, 379, 60, SkillProgressText(progress, maxed));
	char gradeText[16];
	std::snprintf(gradeText, sizeof gradeText, "%2d", grade);
	text(60, 379, 150, gradeText);
	const std::uint8_t category = rec->Byte29;
	// Word27 separates near from distant only for categories 1 and 2; 13 is the category that page
	// 4 lists.
	text(93, 404, 150, category == 1 || category == 2 ? (rec->Word27 == 3 ? "Distant" : "Nearby")
	                                                  : category == 13 ? "Crafting" : "Special");
	const SkillMotionData *motions = Links().motions;
	const int motion = motions != nullptr ? motions->MotionIndexOf(rec->MotionNo) : 0;
	// Motion 0 means none was found, so no weapon icon is drawn. w counts from 1 for the icons,
	// while the permission table counts from 0.
	for (std::int32_t w = 1; w <= 5 && motion != 0; ++w) {
		if (motions->WeaponPermission(motion, w - 1) != 1) continue;
		const std::int32_t pic = WeaponIcons[static_cast<std::size_t>(w)];
		// Each weapon has a fixed place, so one that is not allowed leaves a gap: with icons 20
		// pixels wide the third stands at 63 + 22 * 2 = 107.
		UiDrawPic(pic, at.X + 63 + (UiPicWidth(pic) + 2) * (w - 1), at.Y + 427);
	}
	// Values other than 0 and 1 draw nothing; note that 0 is the "Yes".
	if (rec->FlagByte == 0 || rec->FlagByte == 1) text(214, 404, 150, rec->FlagByte == 0 ? "Yes" : "No");
}

void TZello_SkillForm::DropSkill(TJarvo_DragItem &Item, TJarvo_GrBasic *Target)
{
	// Only a drag that began in this window's own list counts, because DragRow would mean nothing
	// for another source.
	const auto *source = dynamic_cast<const TZello_ImgListItem *>(Item.Source);
	const std::uint16_t skill = source != nullptr && source == SkillList ? LineSkill(SkillList->DragRow) : 0;
	// Cleared whether or not a skill was found, and only after the source has been checked, so the
	// drag is over before the target handles the skill.
	Item.Source = nullptr;
	if (skill != 0) DropSkillOnKey(skill, Target);
}

void DropSkillOnKey(std::uint16_t SkillId, TJarvo_GrBasic *Target)
{
	const std::uint16_t skill = SkillId;
	if (skill == 0 || Target == nullptr) return;
	// A hot key image ends the matter even when the bar is missing; only other targets are passed
	// on to the auto-play keys. The image's Tag tells the bar which key to fill.
	if (auto *key = dynamic_cast<THotKeyImage *>(Target)) {
		if (TJarvo_HotKeyForm *bar = HudWindows().HotKeyForm) bar->AssignSkill(key->Tag, skill, true);
		return;
	}
	AutoPlayDropSkill(*Target, skill);
}

} // namespace orvel
