// The battle skill window: its layout, the two lists' rows and their per-draw states.
#include "battle/Zello_BattleSkillForm.h"

#include <algorithm>
#include <string>

#include "battle/BattleCommandWorld.h"
#include "rules/SkillUseCheck.h"
#include "rules/SmallFunctions.h"
#include "ui/Jarvo_UI_HintBox.h"
#include "ui/UiServices.h"

namespace orvel {

// The first window built registers itself here and its destructor clears it again, so users have
// to test for null before a call.
TZello_BattleSkillForm *Zello_BattleSkillForm = nullptr;

namespace {

constexpr std::int32_t kRowWidthColumns = 21;
// In the player's categories these ids go to category 3 whatever their type says, and are kept out
// of 1 and 2.
constexpr std::array<std::uint16_t, 5> kThirdTabIds { 17019, 15222, 15225, 25067, 15166 };

bool InThirdTabIds(std::uint16_t Id) { return std::find(kThirdTabIds.begin(), kThirdTabIds.end(), Id) != kThirdTabIds.end(); }

std::string IconName(std::uint16_t Icon, bool Grey)
{
	return "Icon_sk" + std::to_string(Icon) + (Grey ? "s_g" : "s");
}

std::int32_t ByteLength(std::string_view Text) { return static_cast<std::int32_t>(Text.size()); }

// The commanding fighter with a clone's kind taken from its main fighter.
struct Commanding {
	std::optional<CmdFighter> F;
	std::int32_t Slot = 0;
	std::uint8_t Kind = 0;
	std::int32_t MainSlot = 0;
};

Commanding CommandingFighter(const BattleCommandWorld &W)
{
	Commanding c;
	c.Slot = W.CommandingSlot();
	c.F = W.Fighter(c.Slot);
	if (!c.F) return c;
	c.Kind = c.F->Kind;
	c.MainSlot = c.Slot;
	// Kind becomes that of the main fighter, while F and Slot stay the clone's. If no main fighter
	// is found, Kind and MainSlot are 0, and FillSkillList stops after the common rows.
	if (c.Kind == kCmdClone) {
		c.MainSlot = W.FindMainFighter(c.Slot);
		const auto main = W.Fighter(c.MainSlot);
		c.Kind = main ? main->Kind : 0;
		if (!main) c.MainSlot = 0;
	}
	return c;
}

} // namespace

std::string PadLeftBytes(std::string_view Text, std::int32_t Width)
{
	// Widths are bytes, not characters, so a two-byte character fills two columns. "45 SP" in a
	// width of 8 gets three leading spaces; text as long as the width or longer comes back uncut,
	// which also covers a negative width.
	const std::int32_t n = ByteLength(Text);
	if (Width <= n) return std::string(Text);
	return std::string(static_cast<std::size_t>(Width - n), ' ') + std::string(Text);
}

std::string SkillRowLabel(std::uint16_t SkillId, const CmdSkill &Rec, const CmdSkill &Special, std::int32_t MaxSp)
{
	// Name and cost share 21 columns: an 8-byte name leaves 13, so "45 SP" gets 8 spaces before
	// it. When the name is too long for that, the cost follows it without a space.
	if (IsBasicCommand(SkillId)) return "Basic Attack" + std::string(13, ' ');
	if (SkillId == 10008) return "Catch" + PadLeftBytes("", kRowWidthColumns - ByteLength(Rec.Name));
	if (SkillId == SpecialSkillPlaceholder)
		return Special.Name
		    + PadLeftBytes(std::to_string(Special.Sp) + " sp", kRowWidthColumns - ByteLength(Special.Name));
	const BattleCommandWorld *w = CmdWorld();
	// A percentage cost depends on the fighter's MaxSp and is worked out by the world; without a
	// world the record's plain Sp is shown.
	const std::uint32_t cost = Rec.Percent != 0 && w != nullptr ? w->SkillSpCost(SkillId, MaxSp) : Rec.Sp;
	return Rec.Name + PadLeftBytes(std::to_string(cost) + " SP", kRowWidthColumns - ByteLength(Rec.Name));
}

std::string SkillHintText(const CmdSkill &Rec, bool SkillList, bool Placeholder)
{
	if (Placeholder) return Rec.Description;
	if (SkillList && Rec.Id == 10001) return "Attack";
	if (Rec.Energy == 0) return Rec.Description;
	// The cut is made before the number is added, so a long description loses its own end and the
	// energy figure stays.
	return CutBig5Bytes(Rec.Description + ", need", 36) + std::to_string(Rec.Energy) + "energy";
}

TZello_BattleSkillForm::TZello_BattleSkillForm()
{
	ClassText = "TZello_BattleSkillForm";
	Setup("Form_BattleSkill_1", (ScreenWidth - 238) / 2, (ScreenHeight - 441) / 2, 238, 441);
	Visible = false;
	// Has to be set before the lists are built, since each takes it as its mark picture.
	ForbidPic = UiPicIndex("Icon_Forbid_2");
	const auto button = [this](const char *pic, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
	                        std::int32_t tag) {
		auto *b = new TJarvo_FixedButton(this);
		b->Setup(pic, x, y, w, h, true, 0, 0, w, h);
		b->Tag = tag;
		return b;
	};
	ArrowUp = button("Btn_ArrowUp_BS", 14, 399, 75, 25, 1);
	ArrowUp->SetHint("Previous");
	ArrowUp->OnMouseUp = [this] { PageList(false); };
	ArrowDown = button("Btn_ArrowDn_BS", 154, 399, 75, 25, 2);
	ArrowDown->SetHint("Next");
	ArrowDown->OnMouseUp = [this] { PageList(true); };
	CloseButton = button("Btn_Close_1", 77, 412, 88, 25, 3);
	CloseSmallButton = button("Btn_Close_s_1", 216, 23, 21, 17, 3);
	for (TJarvo_FixedButton *b : { CloseButton, CloseSmallButton }) {
		b->OnMouseUpTag = [this](std::int32_t) { Hide(); };
		b->ReleaseSound = true;
		b->PressSound = 255;
	}
	// Entry 0 is unused because tabs count from 1; tab 1 takes icon 7 and tabs 2 to 4 take 1 to 3.
	constexpr std::array<int, 5> kTabIcon { 0, 7, 1, 2, 3 };
	for (std::int32_t n = 1; n <= 4; ++n) {
		TJarvo_FixedButton *tab = button(("Btn_SkillIcon_" + std::to_string(kTabIcon[static_cast<std::size_t>(n)])).c_str(),
		    18 + 42 * (n - 1), 182, 42, 22, n);
		tab->ReleaseSound = true;
		tab->PressSound = 255;
		tab->Sticky = false;
		tab->OnMouseUpTag = [this](std::int32_t Tag) {
			SelectTab(Tag);
			// Tab 1 refills both lists for the commanding fighter. The other tabs replace the
			// skill list alone, with category Tag - 1, so tab 4 shows category 3.
			if (Tag == 1) {
				LoadFighterSkillSlots();
				FillSkillList();
				FillRecentForCommanding();
			} else {
				FillCategory(Tag - 1);
			}
		};
		TabButtons[static_cast<std::size_t>(n)] = tab;
	}
	const auto list = [this](std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, std::int32_t gap,
	                      std::int32_t indent) {
		auto *l = new TZello_ImgListItem(this);
		l->SetBounds(x, y, w, h);
		l->SetLineHeight(28);
		l->RowGap = gap;
		l->TextOffsetX = indent;
		l->TextOffsetY = 3;
		l->SetFontColor(0xFFFFFF);
		l->HighlightRow = false;
		l->FrameOnHover = false;
		l->Outline = false;
		l->DragOut = true;
		l->MarkPicture = ForbidPic;
		l->OnMouseDown = [] {
			if (BattleCommandWorld *w = CmdWorld()) w->PrepareSkillDrag();
		};
		return l;
	};
	RecentList = list(18, 67, 206, 115, 1, 24);
	RecentList->OnClick = [this](std::int32_t Row) { RecentListClick(Row); };
	SkillList = list(18, 210, 208, 200, 4, 30);
	SkillList->OnClick = [this](std::int32_t Row) { SkillListClick(Row); };
	if (Zello_BattleSkillForm == nullptr) Zello_BattleSkillForm = this;
}

TZello_BattleSkillForm::~TZello_BattleSkillForm()
{
	if (Zello_BattleSkillForm == this) Zello_BattleSkillForm = nullptr;
}

void TZello_BattleSkillForm::ToggleVisible()
{
	if (Visible)
		Hide();
	else
		Show();
}

void TZello_BattleSkillForm::Reset()
{
	RecentList->Clear();
	SkillList->Clear();
	PlayerSlots = {};
	SecondFrameSlots = {};
	PartnerSlots = {};
}

void TZello_BattleSkillForm::SelectTab(std::int32_t N)
{
	for (std::int32_t n = 1; n <= 4; ++n) {
		TJarvo_FixedButton *tab = TabButtons[static_cast<std::size_t>(n)];
		tab->Sticky = n == N;
		tab->Pressed = n == N;
	}
}

void TZello_BattleSkillForm::Show()
{
	// The window opens on the first tab with both lists refilled, because the commanding fighter
	// may have changed since it was last shown.
	SelectTab(1);
	LoadFighterSkillSlots();
	FillSkillList();
	FillRecentForCommanding();
	TJarvo_FixedForm::Show();
}

void TZello_BattleSkillForm::FillRecentForCommanding()
{
	const BattleCommandWorld *w = CmdWorld();
	if (w == nullptr) return;
	const std::int32_t slot = w->CommandingSlot();
	const auto f = w->Fighter(slot);
	if (!f) return;
	// The fighter's own kind is used and not the main fighter's, so a clone gets its own branch
	// with its slot. A kind not listed leaves the recent list as it is.
	switch (f->Kind) {
	case kCmdPlayer: FillPlayerSkills(); break;
	case kCmdPartner: FillSecondFrameSkills(); break;
	case kCmdExtra: FillPartnerSkills(f->Id); break;
	case kCmdClone: FillForFighter(slot); break;
	default: break;
	}
}

void TZello_BattleSkillForm::PageList(bool Down)
{
	if (Down)
		SkillList->PageDown();
	else
		SkillList->PageUp();
	const BattleCommandWorld *w = CmdWorld();
	const auto f = w != nullptr ? w->Fighter(w->CommandingSlot()) : std::nullopt;
	if (!f) return;
	// FillSkillList puts these positions back after a refill. Partner and extra fighters share
	// one, and paging for a clone is not remembered.
	if (f->Kind == kCmdPlayer) SavedTopPlayer = static_cast<std::uint16_t>(SkillList->TopIndex);
	if (f->Kind == kCmdPartner || f->Kind == kCmdExtra) SavedTopOther = static_cast<std::uint16_t>(SkillList->TopIndex);
}

// ---- Rows.

void TZello_BattleSkillForm::AddSkillRow(std::uint16_t SkillId, std::uint8_t Level, std::int32_t Row, bool ToRecentList)
{
	const BattleCommandWorld *w = CmdWorld();
	if (w == nullptr) return;
	const bool placeholder = SkillId == SpecialSkillPlaceholder;
	const CmdSkill special = placeholder ? w->Skill(w->SpecialSkillId()) : CmdSkill {};
	const std::uint16_t recordId = IsBasicCommand(SkillId) ? 10001 : SkillId;
	const CmdSkill rec = placeholder ? special : w->Skill(recordId);
	if (!rec.Known) return;
	const auto f = w->Fighter(w->CommandingSlot());
	const std::string label = SkillRowLabel(SkillId, rec, special, f ? f->MaxSpAttr : 0);
	const std::string icon = IconName(rec.Icon, false);
	const TTreeNodeRec r = SkillRowRecord(icon, label, 10, 214, 0xFFFFFF, Level, 0xFFFF);
	// The row stores the record's id, so a placeholder row holds the real special skill's number;
	// RowSkill with ReadSpecial turns it back into the placeholder.
	PutSkillRow(ToRecentList ? *RecentList : *SkillList, r, icon, std::to_string(rec.Id), Row);
}

TTreeNodeRec SkillRowRecord(const std::string &Icon, const std::string &Text, std::int32_t TextX, std::int32_t TextWidth,
    std::uint32_t TextColor, std::int32_t Grade, std::uint32_t GradeColor)
{
	TTreeNodeRec r;
	InitTreeNodeRec(r);
	const std::int32_t pic = UiPicIndex(Icon);
	r.Pictures[0].PicIndex = pic;
	r.Pictures[0].PicWidth = r.Pictures[0].BoxWidth = UiPicWidth(pic);
	r.Pictures[0].PicHeight = r.Pictures[0].BoxHeight = UiPicHeight(pic);
	r.Texts[0].Text = Text;
	r.Texts[0].X = TextX;
	r.Texts[0].BoxWidth = TextWidth;
	r.Texts[0].BoxHeight = 30;
	r.Texts[0].Color = TextColor;
	r.Texts[1].Text = std::to_string(Grade);
	r.Texts[1].Y = 13;
	r.Texts[1].BoxWidth = 20;
	r.Texts[1].BoxHeight = 13;
	r.Texts[1].Color = GradeColor;
	return r;
}

void PutSkillRow(TZello_ImgListItem &List, const TTreeNodeRec &Rec, const std::string &Icon, const std::string &Data,
    std::int32_t &Row)
{
	// -1 asks for a new row, and Row is given its index, which SetRecord then needs. With any
	// other value the row must exist already, and no new data is stored for it.
	if (Row == -1) {
		List.AddRecordItem(" ", Icon, Data);
		Row = List.GetCount() - 1;
	}
	List.SetRecord(Rec, Row);
}

std::uint16_t TZello_BattleSkillForm::RowSkill(const TZello_ImgListItem &List, std::int32_t Row, bool ReadSpecial) const
{
	// The result is 0 for a row out of range, empty data, a non-digit or a number over 65535.
	// Testing the limit after each digit also keeps the sum from overflowing: "70000" fails at its
	// fifth digit.
	if (Row < 0 || Row >= List.GetCount()) return 0;
	const std::string data = List.GetData(Row);
	std::uint32_t id = 0;
	for (char c : data) {
		if (c < '0' || c > '9') return 0;
		id = id * 10 + static_cast<std::uint32_t>(c - '0');
		if (id > 65535) return 0;
	}
	if (ReadSpecial && IsSpecialSkillId(id)) return SpecialSkillPlaceholder;
	return static_cast<std::uint16_t>(id);
}

// The caller must have a world, as the pointer is not tested here. A clone of 12007 is refused
// 21041, and npc 12052 gets 21079 and 21080 once the mark flag is set; a flag number of 0 means
// there is no such condition.
bool TZello_BattleSkillForm::PartnerSkillAllowed(
    std::uint32_t NpcId, std::uint16_t Skill, std::uint32_t FighterId, bool Clone) const
{
	const BattleCommandWorld *w = CmdWorld();
	if (Skill == 21041 && FighterId == 12007 && Clone) return false;
	if (NpcId == 12052 && (Skill == 21079 || Skill == 21080)) {
		const std::uint16_t flag = w->MarkFlagNumber(21279);
		return flag == 0 || w->MarkFlag(flag);
	}
	return true;
}

void TZello_BattleSkillForm::AddEquipSkills(std::int32_t FighterSlot)
{
	const BattleCommandWorld *w = CmdWorld();
	if (w == nullptr) return;
	const auto f = w->Fighter(FighterSlot);
	// 0 stands for the player, so it also covers a missing fighter and a player's clone. For
	// another clone the main fighter's partner number decides, with the active partner as the
	// fallback when it is 0.
	std::int32_t owner = 0;
	if (f) {
		std::uint8_t kind = f->Kind, no = f->PartnerNo;
		if (kind == kCmdClone) {
			const auto main = w->Fighter(w->FindMainFighter(FighterSlot));
			kind = main ? main->Kind : 0;
			no = main ? main->PartnerNo : 0;
			if (kind != kCmdPlayer) owner = no != 0 ? w->PartnerSlotByNo(no) : w->ActivePartnerSlot();
		} else if (kind == kCmdPartner) {
			owner = w->ActivePartnerSlot();
		} else if (kind == kCmdExtra) {
			owner = w->PartnerSlotByNo(no);
		}
	}
	std::array<std::uint16_t, 18> items {};
	std::optional<std::array<std::uint16_t, 6>> npcSkills;
	CmdPartner partner;
	if (owner == 0) {
		items = w->PlayerItems();
	} else {
		partner = w->Partner(owner);
		std::copy(partner.LookItems.begin(), partner.LookItems.end(), items.begin());
		std::copy(partner.EquipItems.begin(), partner.EquipItems.end(), items.begin() + 6);
		npcSkills = w->NpcSkills(partner.NpcId);
	}
	for (std::uint16_t item : items) {
		if (item == 0) continue;
		const std::uint16_t skill = w->ItemGrantedSkill(item);
		if (skill == 0) continue;
		const CmdSkill rec = w->Skill(skill);
		if (!rec.Known) continue;
		// Skills the player has learned, or the partner has with a grade, are left out because
		// FillSkillList adds such skills itself; otherwise they could appear twice.
		if (owner == 0 && w->SkillLearned(skill)) continue;
		if (owner != 0 && npcSkills) {
			bool own = false;
			for (std::size_t i = 0; i < 6; ++i)
				own = own || ((*npcSkills)[i] == skill && partner.Grades[i] != 0);
			if (own) continue;
		}
		AddSkillRow(skill, std::max<std::uint8_t>(rec.MaxGrade, 1), -1, false);
	}
}

void TZello_BattleSkillForm::FillSkillList()
{
	BattleCommandWorld *w = CmdWorld();
	if (w == nullptr) return;
	SkillList->Clear();
	// These rows go in before the fighter is looked up, so the basic attack does not depend on
	// there being a commanding fighter.
	AddSkillRow(10001, 1, -1, false);
	AddEquipSkills(w->CommandingSlot());
	Commanding c = CommandingFighter(*w);
	if (!c.F) return;
	if (c.F->Kind == kCmdClone) {
		if (c.MainSlot == 0) return;
		const auto main = w->Fighter(c.MainSlot);
		if (main && main->PartnerNo != 0) {
			// The number goes to the world and to the local copy, because c.F was read earlier and
			// does not follow the change.
			w->CopyPartnerNo(c.Slot, main->PartnerNo);
			c.F->PartnerNo = main->PartnerNo;
		}
	}
	// c.Kind is the main fighter's kind for a clone, so a player's clone lists the player's
	// learned skills.
	if (c.Kind == kCmdPlayer) {
		for (std::uint16_t k = 1; k <= 500; ++k) {
			const std::uint8_t grade = w->LearnedGrade(k);
			if (grade == 0) continue;
			const std::uint16_t id = w->SkillIdOfKey(k);
			if (w->IsPassiveSkill(id) || !w->IsKeyedBattleSkill(id)) continue;
			AddSkillRow(id, grade, -1, false);
		}
		SkillList->SetTopIndex(SavedTopPlayer);
		return;
	}
	if (c.Kind != kCmdPartner && c.Kind != kCmdExtra) return;
	std::uint32_t npc = 0;
	std::int32_t slot = 0;
	if (c.Kind == kCmdPartner) {
		npc = w->ActivePartnerNpcId();
		slot = w->ActivePartnerSlot();
	} else {
		// An extra fighter finds its partner slot through PartnerNo, valid from 1 to 10, and its
		// own id serves as the npc id.
		if (c.F->PartnerNo < 1 || c.F->PartnerNo > 10) return;
		npc = c.F->Id;
		slot = w->PartnerSlotByNo(c.F->PartnerNo);
	}
	const auto skills = w->NpcSkills(npc);
	if (!skills || slot == 0) return;
	const CmdPartner p = w->Partner(slot);
	for (std::size_t i = 0; i < 6; ++i) {
		const std::uint16_t s = (*skills)[i];
		if (p.Grades[i] == 0 || s == 0 || !w->Skill(s).Known || w->IsPassiveSkill(s)) continue;
		if (!PartnerSkillAllowed(c.F->Id, s, c.F->Id, c.F->Kind == kCmdClone)) continue;
		AddSkillRow(s, p.Grades[i], -1, false);
	}
	SkillList->SetTopIndex(SavedTopOther);
}

void TZello_BattleSkillForm::FillCategory(std::int32_t Category)
{
	const BattleCommandWorld *w = CmdWorld();
	if (w == nullptr) return;
	SkillList->Clear();
	const auto f = w->Fighter(w->CommandingSlot());
	const std::uint32_t fid = f ? f->Id : 0;
	std::int32_t partnerSlot = -1; // 0 the player
	// In battle state 0 the list is the player's. Otherwise the fighter's id is looked for among
	// partner numbers 1 to 10, and -1 after the loop means no match, which leaves the list empty.
	if (w->BattleState() == 0 || fid == w->PlayerId()) {
		partnerSlot = 0;
	} else {
		for (std::uint8_t n = 1; n <= 10 && partnerSlot < 0; ++n) {
			const std::uint8_t s = w->PartnerSlotByNo(n);
			if (s != 0 && w->Partner(s).NpcId == fid) partnerSlot = s;
		}
	}
	if (partnerSlot < 0) return;
	if (Category == 3) {
		AddSkillRow(60021, 1, -1, false);
		AddSkillRow(10008, 1, -1, false);
	}
	if (Category == 1) AddEquipSkills(w->CommandingSlot());
	const auto inCategory = [Category](std::uint8_t type, std::uint16_t id) {
		// Type 24 fits both category 1 and 2 and so is listed on two tabs, except for ids in
		// kThirdTabIds, which belong to category 3 alone.
		if (Category == 1) return (type == 1 || type == 24) && !InThirdTabIds(id);
		if (Category == 2) return (type == 2 || type == 24) && !InThirdTabIds(id);
		const bool third = (type >= 3 && type <= 9) || type == 12 || (type >= 14 && type <= 16)
		    || (type >= 18 && type <= 21) || type == 26 || type == 30;
		return third || InThirdTabIds(id);
	};
	if (partnerSlot == 0) {
		for (std::uint16_t k = 1; k <= 500; ++k) {
			const std::uint8_t grade = w->LearnedGrade(k);
			if (grade == 0) continue;
			const std::uint16_t id = w->SkillIdOfKey(k);
			const CmdSkill rec = id == SpecialSkillPlaceholder ? w->Skill(w->SpecialSkillId()) : w->Skill(id);
			if (!rec.Known || w->IsPassiveSkill(id)) continue;
			if (inCategory(rec.Type, id)) AddSkillRow(id, grade, -1, false);
		}
		return;
	}
	const CmdPartner p = w->Partner(partnerSlot);
	const auto skills = w->NpcSkills(p.NpcId);
	if (!skills) return;
	for (std::size_t i = 0; i < 6; ++i) {
		const std::uint16_t s = (*skills)[i];
		const CmdSkill rec = w->Skill(s);
		if (s == 0 || !rec.Known || p.Grades[i] == 0 || !PartnerSkillAllowed(p.NpcId, s, fid, false)) continue;
		const std::uint8_t t = rec.Type;
		// Partners have a narrower rule: categories 1 and 2 want exactly that type, and category 3
		// leaves out 12, 20, 21, 26 and 30.
		const bool ok = Category == 3 ? (t >= 3 && t <= 9) || (t >= 14 && t <= 16) || t == 18 || t == 19
		                              : t == Category;
		if (ok) AddSkillRow(s, p.Grades[i], -1, false);
	}
}

// ---- Per-draw row states.

void TZello_BattleSkillForm::MarkRows(TZello_ImgListItem &List, bool SkillListRows)
{
	BattleCommandWorld *w = CmdWorld();
	const std::int32_t slot = w->CommandingSlot();
	const auto f = w->Fighter(slot);
	// A clone's use check is made for its main fighter, but the target check for the clone's own
	// slot.
	const std::int32_t acting = f && f->Kind == kCmdClone ? w->FindMainFighter(slot) : slot;
	// Only rows in view are updated; this happens again at each draw, so rows just scrolled in are
	// right in the same frame.
	const std::int32_t last = std::min(List.TopIndex + std::max(List.VisibleRows, 0), List.GetCount());
	for (std::int32_t row = std::max(List.TopIndex, 0); row < last; ++row) {
		if (row >= static_cast<std::int32_t>(List.Records.size())) break;
		TTreeNodeRec &rec = List.Records[static_cast<std::size_t>(row)];
		rec.Marked = 0;
		const std::uint16_t id = f && f->Id != 0 ? RowSkill(List, row, SkillListRows) : 0;
		bool usable = false;
		if (SkillListRows) {
			usable = w->SkillUseOk(acting, id, f ? f->Power : 0);
			if (usable) {
				const std::int32_t target = w->CheckPartnerSkillTarget(slot, id);
				// 255 greys the icon, while 256 leaves it usable and sets the mark. The forbid
				// check can set the mark as well.
				if (target == 255) usable = false;
				if (target == 256) rec.Marked = 1;
				if (w->ForbidCheck() < 255 && !w->SkillUsable(slot, id)) rec.Marked = 1;
			}
		} else {
			usable = w->CheckFighterSkill(slot, id) == 0;
		}
		const CmdSkill s = id > 65534 ? w->Skill(w->SpecialSkillId()) : w->Skill(IsBasicCommand(id) ? 10001 : id);
		rec.Pictures[0].PicIndex = UiPicIndex(IconName(s.Icon, !usable));
	}
}

void TZello_BattleSkillForm::UpdateRowStates()
{
	for (TZello_ImgListItem *list : { SkillList, RecentList }) {
		const std::int32_t last = std::min(list->TopIndex + std::max(list->VisibleRows, 0), list->GetCount());
		for (std::int32_t row = std::max(list->TopIndex, 0); row < last; ++row)
			if (row < static_cast<std::int32_t>(list->Flags.size())) list->Flags[static_cast<std::size_t>(row)] = false;
	}
	BattleCommandWorld *w = CmdWorld();
	// Without a commanding fighter the window closes itself. Draw tests Visible right after this
	// call, and its later use of the world pointer without a test depends on that.
	if (w == nullptr || !w->HasField() || w->CommandingSlot() == 0) {
		Hide();
		return;
	}
	MarkRows(*SkillList, true);
	MarkRows(*RecentList, false);
}

void TZello_BattleSkillForm::Draw()
{
	UpdateRowStates();
	if (!Visible) return;
	TJarvo_FixedForm::Draw();
	const BattleCommandWorld *w = CmdWorld();
	// CurrentRow counts from the top of the view, hence the TopIndex added below. The skill list
	// goes first when both have a current row.
	TZello_ImgListItem *list = SkillList->CurrentRow >= 0 ? SkillList : RecentList;
	const std::int32_t row = list->CurrentRow;
	if (row < 0 || row >= list->VisibleRows || list->TopIndex + row >= list->GetCount()) return;
	const std::uint16_t id = RowSkill(*list, list->TopIndex + row, list == SkillList);
	const bool placeholder = id == SpecialSkillPlaceholder;
	const CmdSkill rec = placeholder ? w->Skill(w->SpecialSkillId()) : w->Skill(IsBasicCommand(id) ? 10001 : id);
	if (!rec.Known) return;
	const TPoint at = GetScreenPos();
	std::int32_t x = at.X + list->Left + list->Width + 5;
	if (x + 128 > ScreenWidth) x = at.X + list->Left - 136;
	// Rows in the skill list are 28 + 4 pixels apart, so row 3 starts 96 below the list's top; in
	// the recent list the step is 29.
	const std::int32_t y = at.Y + list->Top + (list->LineHeight + list->RowGap) * row;
	const std::string text = SkillHintText(rec, list == SkillList, placeholder);
	const std::int32_t size = text == "Attack" ? 8 : 16;
	DrawTextHintBoxEx(x, y, text, size, size, 0xFF0000, 0xF98B3D, 0xFFFFFF);
}

} // namespace orvel
