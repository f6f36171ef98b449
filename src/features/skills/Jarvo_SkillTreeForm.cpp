// The element skill tree with its node buttons, and the partner skill tree and list.
#include "features/skills/Jarvo_SkillTreeForm.h"

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <utility>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "battle/TFightField.h"
#include "data/DataTables.h"
#include "data/TFNpc.h"
#include "data/TFSkill.h"
#include "features/events/Gormi_MixItem.h"
#include "features/events/GormiWidgets.h"
#include "features/skills/SkillsHost.h"
#include "gfx/DigitFonts.h"
#include "gfx/Kilpa_Chinese.h"
#include "hud/Jarvo_SkillButton.h"
#include "text/Big5Cut.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/UiServices.h"
#include "world/FrameClock.h"

namespace orvel {

// Builds and runs three skill windows: a five-page tree for the player, a three-slot tree for a
// partner, and a three-button list that picks a partner's skill in battle. A tree node carries a
// learned level and pending picks; a click reaches the owning form through the node's tag, and the
// form checks the rules, takes points and updates the node. While painting, a node marks itself as
// the object under the pointer, and the form then turns that mark into hover text. Opening the
// player's tree discards earlier picks and reads the points again, while the partner tree has to
// be shown first and filled by ShowPartner afterwards.
TJarvo_SkillTreeForm *Jarvo_SkillTreeForm = nullptr;
TJarvo_NPCSkillTreeForm *Jarvo_NPCSkillTreeForm = nullptr;
TJarvo_NPCSkillForm *Jarvo_NPCSkillForm = nullptr;

namespace {

// Indexed by a skill record's Byte29, so the order of the entries matters. Entry 0 is blank and
// adds no word to the description.
constexpr std::array<std::string_view, 19> kSkillEffectNames { "", "Attack", "Attack", "Attack", "Assistance",
	"Recovery", "Recover", "Cure", "Revive", "clone", "Wait", "Catch", "Run away", "Use item", "Recover HP/SP",
	"Weaken", "Kill enemies", "Special", "Cure+Restore" };

// The zeros are filler and not skills, which is why IsSpecialPartnerSkill rejects id 0 before it
// searches.
constexpr std::array<std::uint16_t, 12> kSpecialPartnerSkills { 10016, 0, 0, 11016, 0, 0, 12016, 0, 0, 13015, 0, 0 };
constexpr std::array<std::uint16_t, 4> kSkillUnlockItems { 23086, 23087, 23088, 23089 };
constexpr std::uint8_t kMaxNodeGrade = 10;
constexpr std::int32_t kNodeTreeNoticeMs = 2000;
// The wind skill that either of two parents opens; MakeNodeLearnable words its prerequisite by
// hand because the general text names Prereq1 alone.
constexpr std::uint16_t kWindSplitSkill = 13014;

struct TreeNodePlace {
	std::uint16_t Skill;
	std::int16_t X, Y;
	// An index into the same tree's table, not a skill id. Inserting or moving a row shifts the
	// indices after it, so the Parent values must be corrected along with it.
	std::int8_t Parent; // -1 none
};

// The four element trees: earth, water, fire, wind; the last node of each is decorative.
constexpr TreeNodePlace kEarthTree[] = { { 10001, 296, 80, -1 }, { 10003, 241, 131, 0 }, { 10005, 182, 162, 1 },
	{ 10008, 158, 220, 2 }, { 10013, 135, 276, 3 }, { 10012, 183, 277, 3 }, { 10007, 206, 220, 2 },
	{ 10011, 260, 249, 6 }, { 10002, 351, 131, 0 }, { 10004, 419, 162, 8 }, { 10006, 482, 194, 9 },
	{ 10010, 401, 241, 10 }, { 10015, 320, 287, 11 }, { 10014, 367, 287, 11 }, { 10009, 447, 241, 10 },
	{ 14026, 300, 160, -1 } };
constexpr TreeNodePlace kWaterTree[] = { { 11001, 296, 80, -1 }, { 11003, 241, 131, 0 }, { 11005, 187, 163, 1 },
	{ 11008, 139, 197, 2 }, { 11011, 187, 234, 3 }, { 11015, 221, 285, 4 }, { 11014, 270, 285, 4 },
	{ 11002, 351, 131, 0 }, { 11004, 419, 163, 7 }, { 11007, 397, 224, 8 }, { 11010, 345, 254, 9 },
	{ 11013, 398, 286, 10 }, { 11006, 445, 224, 8 }, { 11009, 498, 254, 12 }, { 11012, 445, 286, 13 },
	{ 14026, 300, 160, -1 } };
constexpr TreeNodePlace kFireTree[] = { { 12001, 296, 80, -1 }, { 12003, 241, 131, 0 }, { 12006, 176, 163, 1 },
	{ 12009, 126, 191, 2 }, { 12012, 176, 248, 3 }, { 12015, 241, 284, 4 }, { 12002, 351, 131, 0 },
	{ 12005, 389, 175, 6 }, { 12008, 341, 206, 7 }, { 12011, 341, 252, 8 }, { 12014, 389, 284, 9 },
	{ 12004, 450, 175, 6 }, { 12007, 499, 206, 11 }, { 12010, 499, 252, 12 }, { 12013, 450, 284, 13 },
	{ 14026, 300, 160, -1 } };
// Wind node 6 also has node 5 as a parent (either suffices).
constexpr TreeNodePlace kWindTree[] = { { 13001, 296, 80, -1 }, { 13003, 241, 131, 0 }, { 13005, 176, 163, 1 },
	{ 13008, 125, 195, 2 }, { 13012, 177, 227, 3 }, { 13011, 223, 227, 3 }, { 13014, 199, 285, 4 },
	{ 13002, 351, 131, 0 }, { 13004, 419, 166, 7 }, { 13007, 356, 221, 8 }, { 13010, 306, 250, 9 },
	{ 13013, 356, 285, 10 }, { 13006, 405, 221, 8 }, { 13009, 474, 250, 12 }, { 14026, 300, 160, -1 } };
// The position here is the page number and equals the player's element minus one: element 3 owns
// page 2, the fire tree. The cost rule and the opening page both rely on this.
constexpr std::span<const TreeNodePlace> kElementTrees[] = { kEarthTree, kWaterTree, kFireTree, kWindTree };
// Skills of the first 16 nodes on the general page, in node order; 0 marks a node without a skill.
constexpr std::uint16_t kGeneralSkills[16] = { 14001, 14005, 14011, 14019, 14002, 0, 14004, 14010, 14019, 14006, 0,
	14003, 20006, 20007, 14012, 0 };
// 1 + 15 + 6 + 40 nodes, the four groups laid out by NodeGeneralPlace. It must stay below 100,
// because a node's tag keeps the index in its last two decimal digits.
constexpr std::size_t kGeneralNodes = 62;

// The general page: node 0 alone, 1..15 in three columns of five, 16..21 along the top,
// 22..61 in five rows of eight.
TPoint NodeGeneralPlace(std::size_t i)
{
	// The column group and the grid share these row heights. Node 7 gives column 6 / 5 = 1 and row
	// 6 % 5 = 1, so (139, 171); node 61 gives column 39 % 8 = 7 and row 39 / 8 = 4, so (544, 294).
	constexpr std::int32_t rows[5] = { 130, 171, 212, 253, 294 };
	if (i == 0) return { 139, 84 };
	if (i <= 15) return { 94 + 45 * static_cast<std::int32_t>((i - 1) / 5), rows[(i - 1) % 5] };
	if (i <= 21) return { 229 + 45 * static_cast<std::int32_t>(i - 16), 84 };
	return { 229 + 45 * static_cast<std::int32_t>((i - 22) % 8), rows[(i - 22) / 8] };
}

void NodeTreeNotice(std::string_view text, std::int32_t ms = kNodeTreeNoticeMs)
{
	SkillsHostOf()->Notice(text, ms);
}

// Returns null when the table is not loaded, when the id does not fit the 16-bit key, or when the
// record found has id 0. The range test comes before the cast, which would otherwise wrap a large
// id onto another skill.
const rSkillRec *NodeTreeSkill(std::int32_t id)
{
	if (FSkill == nullptr || id <= 0 || id > 0xFFFF) return nullptr;
	const rSkillRec &rec = FSkill->GetSkillRecord(static_cast<std::uint16_t>(id));
	return rec.Id != 0 ? &rec : nullptr;
}

// The limit of 26 covers the name and the label only. The number is appended after the cut, so a
// long name cannot push the grade out of the hint.
std::string NodeGradeHint(std::int32_t skillId, std::uint8_t grade)
{
	return CutBig5(SkillNameOf(static_cast<std::uint16_t>(skillId)) + " Grade:", 26) + std::to_string(grade);
}

std::string NodeCanText(const rSkillRec &rec)
{
	return ", can" + std::string(SkillEffectName(rec.Byte29)) + std::string(SkillTargetName(rec.TargetCount))
	    + ", consume SP" + std::to_string(rec.SpCost) + "pts";
}

// The multiplier affects the first grade only: a LearnCost of 3 on a foreign element's page reads
// 6. The fixed 1 per level matches what LearnNode takes for later grades.
std::string NodeLearnText(const rSkillRec &rec, int multiplier)
{
	return "Learn first" + std::to_string(rec.LearnCost * multiplier) + "pts" + ", needed per LV" + "1" + "pts";
}

// Without a player this is 0, which matches no page: no page is refused, and the double price
// applies on all of them.
std::uint8_t NodeTreeElement() { return Player != nullptr ? Player->Element : 0; }

// The page the element refuses: earth and fire oppose, water and wind.
int NodeRefusedPage(std::uint8_t element)
{
	switch (element) {
	case 1: return 2;
	case 2: return 3;
	case 3: return 0;
	case 4: return 1;
	default: return -1;
	}
}

// Works as a toggle, so a second press on the readme button closes the help again. The topic is
// selected before the window is shown.
void NodeTreeHelp()
{
	TGormi_OnLineTip *help = Gormi_OnLineTip;
	if (help == nullptr) return;
	if (help->Visible) {
		help->Hide();
		return;
	}
	help->SelectTopic(4);
	help->Show();
}

// Coordinates are relative to the form. With no text the box is skipped altogether.
void NodeHoverText(const TJarvo_FixedForm &form, std::int32_t x, std::int32_t y, std::uint8_t style,
    const std::string &text)
{
	if (!text.empty())
		TKilpa_Chinese::DrawTextBox(form.Left + x, form.Top + y, style, form.FontColor, form.FontColor2, 265, 18, text);
}

// The tree node under the pointer after the children's paint pass.
const TJarvo_TreeNodeBtn *NodeUnderPointer(const TJarvo_HInputDevice &Input)
{
	// The stop object can be any control; the cast yields null for those that are not tree nodes,
	// and callers then show no text.
	return dynamic_cast<const TJarvo_TreeNodeBtn *>(Input.FStopObject);
}

std::uint16_t NodePartnerWorn(const TFollowNpc &partner)
{
	return partner.LookSlotAt(6).ItemId;
}

// A special skill stays hidden behind the decorative one until the partner wears an unlock item.
// Skill 10016 is shown as 14026 with slot 6 empty, and as 10016 with item 23086 worn there.
std::uint16_t NodeShownSkill(std::uint16_t skill, const TFollowNpc &partner)
{
	return IsSpecialPartnerSkill(skill) && !IsSkillUnlockItem(NodePartnerWorn(partner))
	    ? TJarvo_SkillTreeForm::kDecorSkill
	    : skill;
}

// The handlers passed in by the forms capture the form's raw pointer, so a button made here must
// not fire after its form is gone.
TJarvo_FixedButton *NodeTreeButton(TJarvo_GrBasic *parent, std::string_view pic, std::int32_t x, std::int32_t y,
    std::int32_t w, std::int32_t h, std::function<void()> onUp)
{
	TJarvo_FixedButton *b = gormi::FixedButton(parent, pic, x, y, w, h);
	b->OnMouseUp = std::move(onUp);
	return b;
}

} // namespace

std::string_view SkillEffectName(std::uint8_t effect)
{
	// The bound check makes an effect number of 19 or more yield an empty word instead of reading
	// past the table.
	return effect < kSkillEffectNames.size() ? kSkillEffectNames[effect] : std::string_view {};
}

// A count of 0 or above 8 has no word and yields an empty view.
std::string_view SkillTargetName(std::uint8_t targets)
{
	if (targets == 1) return "1 Player";
	if (targets >= 2 && targets <= 7) return "Few Play";
	if (targets == 8) return "All";
	return {};
}

bool IsSpecialPartnerSkill(std::uint16_t SkillId)
{
	return SkillId != 0 && std::find(kSpecialPartnerSkills.begin(), kSpecialPartnerSkills.end(), SkillId)
	    != kSpecialPartnerSkills.end();
}

bool IsSkillUnlockItem(std::uint16_t itemId)
{
	return std::find(kSkillUnlockItems.begin(), kSkillUnlockItems.end(), itemId) != kSkillUnlockItems.end();
}

std::string SkillNameOf(std::uint16_t SkillId)
{
	if (SkillId == 0 || FSkill == nullptr) return {};
	return FSkill->GetSkillRecord(SkillId).Name;
}

// ---- The node button

TJarvo_TreeNodeBtn::TJarvo_TreeNodeBtn(TJarvo_GrBasic *AParent)
    : TJarvo_FixedButton(AParent)
{
}

// The base handler runs first and may set the pressed look, so an unavailable node overwrites it
// afterwards. In the opposite order the node could stay pressed.
void TJarvo_TreeNodeBtn::MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	TJarvo_FixedButton::MouseDown(Shift, X, Y);
	if (!Unavailable) return;
	State = 3;
	Pressed = false;
}

// Hidden nodes leave before the pointer test; otherwise nodes of the closed pages, which share
// screen positions with the open one, would claim the pointer. When visible siblings overlap, the
// one painted last wins.
void TJarvo_TreeNodeBtn::Paint(TJarvo_HInputDevice &Input)
{
	if (!Visible) return;
	if (PtIn(Input.X, Input.Y)) Input.FStopObject = this;
	const bool over = Input.FStopObject == this && !IsBlockedByModal();
	// The order sets the precedence: sticky beats unavailable, and both beat the pointer. A
	// pressed node keeps state 2 while the pointer stays on it and falls back to 0 once it leaves.
	if (Sticky) {
		State = 2;
	} else if (Unavailable) {
		State = 3;
	} else if (!over) {
		State = 0;
		Pressed = false;
	} else if (State != 2) {
		State = 1;
	}
	Draw();
}

void TJarvo_TreeNodeBtn::Draw()
{
	if (!Visible) return;
	const TPoint at = GetScreenPos();
	if (IconIndex >= 0) UiDrawPic(IconIndex, at.X, at.Y);
	// An index of -1 means not looked up yet. Code that changes PicName therefore resets PicIndex
	// to -1, or the old picture would remain.
	if (PicIndex == -1) PicIndex = UiPicIndex(PicName);
	// The picture holds one row per state, stacked vertically: with a height of 32, state 3 is cut
	// from y = 96.
	UiDrawPicPart(PicIndex, at.X, at.Y, 0, State * Height, Width, Height);
	Caption = std::to_string(Grade());
	if (Sticky || Unavailable) return;
	const auto length = static_cast<std::int32_t>(Caption.size());
	// Right-aligned at 8 pixels a digit, 3 pixels from the edge. On a 32-pixel node, grade 7
	// starts at x + 21 and grade 10 at x + 13.
	TKilpa_Chinese::DrawTextBox(at.X + Width - 8 * length - 3, at.Y + Height - CellHeight - 3, 2, FontColor,
	    FontColor2, Width, CellHeight, Caption);
}

// ---- The level-up icon

void SkillTreeBlink::Draw(std::int32_t x, std::int32_t y)
{
	// Paced on the frame's clock, so one frame sees one time.
	const double now = FrameClock;
	// Advances at most one frame per call, however long the pause was, and wraps from 4 to 0. The
	// five frames are 11 pixels high, so frame 4 is cut from y = 44.
	if (now > Last + Interval) {
		Frame = static_cast<std::uint8_t>(Frame >= 4 ? 0 : Frame + 1);
		Last = now;
	}
	UiDrawPicPart(Icon, x, y, 0, 11 * Frame, 30, 11);
}

// ---- The player's tree

TJarvo_SkillTreeForm::TJarvo_SkillTreeForm()
{
	ClassText = "TJarvo_SkillTreeForm";
	Setup("Form_SkillTree1", 90, 70, 620, 460);
	PixelHitTest = false;
	Visible = false;
	Blink.Icon = UiPicIndex("icon_levelUp");
	WaterIcon1 = UiPicIndex("icon_sk11003");
	WaterIcon2 = UiPicIndex("icon_sk11002");
	SkillInfoIcon = UiPicIndex("icon_SKILLINFO");
	const auto close = [this] { CloseClick(); };
	CloseButton = NodeTreeButton(this, "Btn_Close_s_1", Width - 23, 5, 17, 17, close);
	OkButton = NodeTreeButton(this, "btn_ok_1", 214, 416, 70, 25, [this] { OkClick(); });
	CancelButton = NodeTreeButton(this, "btn_cancel", 339, 416, 70, 25, close);
	CloseButton->ReleaseSound = CancelButton->ReleaseSound = true;
	for (std::size_t i = 0; i < kPages; ++i) {
		TJarvo_FixedButton *b = gormi::FixedButton(
		    this, "btn_Element" + std::to_string(i + 1), 38, 166 + 40 * static_cast<std::int32_t>(i), 28, 28);
		b->Tag = static_cast<std::int32_t>(i);
		// Pages switch on the press, whereas the nodes act on release.
		b->OnMouseDownTag = [this](std::int32_t tag) { SelectElementPage(tag); };
		ElementButtons[i] = b;
	}
	ElementButtons[0]->Sticky = true;
	for (std::size_t page = 0; page < kPages; ++page) {
		const std::size_t count = page < 4 ? kElementTrees[page].size() : kGeneralNodes;
		for (std::size_t i = 0; i < count; ++i) {
			auto *node = new TJarvo_TreeNodeBtn(this);
			const TPoint at = page < 4 ? TPoint { kElementTrees[page][i].X, kElementTrees[page][i].Y } : NodeGeneralPlace(i);
			node->Setup("btn_blank", at.X, at.Y, 32, 32);
			// Packs page and index into one number that NodeOfTag takes apart: tag 307 is page 3,
			// node 7.
			node->Tag = static_cast<std::int32_t>(page * 100 + i);
			node->Sticky = true;
			node->PixelHitTest = false;
			node->SkillId = page < 4 ? kElementTrees[page][i].Skill : (i < 16 ? kGeneralSkills[i] : 0);
			if (page < 4) node->SetHint(SkillNameOf(static_cast<std::uint16_t>(node->SkillId)));
			node->Visible = page == 0;
			Nodes[page].push_back(node);
		}
	}
	ReadmeButton = NodeTreeButton(this, "btn_Readme", 514, 80, 70, 25, NodeTreeHelp);
	// Linked in a second pass, when every node exists, so the tables may list parents in any
	// order. Roots and decorative nodes, with parent -1, keep Parent1 null and are never gated by
	// one.
	for (std::size_t page = 0; page < 4; ++page)
		for (std::size_t i = 0; i < kElementTrees[page].size(); ++i)
			if (const int p = kElementTrees[page][i].Parent; p >= 0) Nodes[page][i]->Parent1 = Nodes[page][static_cast<std::size_t>(p)];
	// Uses fixed positions in kWindTree: node 6 is skill 13014 and node 5 is 13011. Reordering
	// that table means changing this line too.
	Nodes[3][6]->Parent2 = Nodes[3][5];
	Jarvo_SkillTreeForm = this;
}

TJarvo_SkillTreeForm::~TJarvo_SkillTreeForm()
{
	// Clears the global only while it still points here, so destroying an older form does not
	// blank out a newer one.
	if (Jarvo_SkillTreeForm == this) Jarvo_SkillTreeForm = nullptr;
}

// Returns null for any tag that names no node. Negative tags are refused before the casts to
// unsigned, and the index is checked against the page's own length, since the pages differ in
// size.
TJarvo_TreeNodeBtn *TJarvo_SkillTreeForm::NodeOfTag(std::int32_t ATag) const
{
	if (ATag < 0) return nullptr;
	const auto page = static_cast<std::size_t>(ATag / 100), index = static_cast<std::size_t>(ATag % 100);
	return page < kPages && index < Nodes[page].size() ? Nodes[page][index] : nullptr;
}

void TJarvo_SkillTreeForm::Show()
{
	TJarvo_FixedForm::Show();
	Refresh();
}

void TJarvo_SkillTreeForm::Refresh()
{
	// Must come before the points are read, because ResetNodes sets SkillPoints to 0.
	ResetNodes();
	// The character's unspent points are the ones this opening can spend.
	SkillPoints = Player != nullptr ? Player->GetAttr(38) : 0;
	const std::uint8_t element = NodeTreeElement();
	// An element outside 1..4 names no page: the first opens.
	SelectElementPage(element >= 1 && element <= 4 ? element - 1 : 0);
}

void TJarvo_SkillTreeForm::ResetNodes()
{
	for (std::size_t page = 0; page < kPages; ++page) {
		for (std::size_t i = 0; i < Nodes[page].size(); ++i) {
			TJarvo_TreeNodeBtn &node = *Nodes[page][i];
			// Level starts at 0 here, so Grade in this tree counts only what was picked since the
			// window opened.
			node.Level = node.PendingLevels = node.PendingCost = 0;
			if (page < 4 && node.SkillId == kDecorSkill) node.IconIndex = UiPicIndex("icon_sk" + std::to_string(kDecorSkill));
			// On the general page the first 16 nodes keep their fixed skills; the rest are
			// emptied.
			if (page == 4 && i >= 16) {
				node.SkillId = 0;
				node.IconIndex = -1;
			}
			if (page < 4) node.SetHint(SkillNameOf(static_cast<std::uint16_t>(node.SkillId)));
			node.Sticky = true;
			node.PixelHitTest = false;
			// Makes page 0 visible only for the moment; Refresh then calls SelectElementPage,
			// which sets the visibility for the page it opens.
			node.Visible = page == 0;
			// Only the element pages get a click handler and a description; nodes of the general
			// page get neither here.
			if (page < 4) MakeNodeLearnable(node.Tag);
		}
	}
	SkillPoints = 0;
}

void TJarvo_SkillTreeForm::MakeNodeLearnable(std::int32_t ATag)
{
	TJarvo_TreeNodeBtn *node = NodeOfTag(ATag);
	if (node == nullptr) return;
	node->PicName = "btn_blank1";
	// Forces Draw to look the new picture up by name.
	node->PicIndex = -1;
	node->Sticky = true;
	node->HasHint = true;
	node->OnMouseUpTag = [this](std::int32_t tag) { LearnNode(tag); };
	// The player's own element costs the listed price and other pages twice that. LearnNode works
	// out the price by the same test, so the two must change together or the text will disagree
	// with the charge.
	const int multiplier = ATag / 100 == NodeTreeElement() - 1 ? 1 : 2;
	// Cleared before the early return, so a node without a record, or the decorative one, shows no
	// old text.
	node->Description.clear();
	const rSkillRec *rec = NodeTreeSkill(node->SkillId);
	if (rec == nullptr || node->SkillId == kDecorSkill) return;
	std::string text = NodeLearnText(*rec, multiplier) + NodeCanText(*rec);
	if (rec->Prereq1 != 0) {
		text += ".First learn";
		text += node->SkillId == kWindSplitSkill ? SkillNameOf(13012) + " or " + SkillNameOf(13011) : SkillNameOf(rec->Prereq1);
	}
	node->Description = text + ", press to upgrade.";
}

void TJarvo_SkillTreeForm::SelectElementPage(std::int32_t APage)
{
	if (APage < 0 || APage >= static_cast<std::int32_t>(kPages)) return;
	// Tested before anything is changed, so a refused click leaves the current page, its button
	// and its picture as they were. NodeRefusedPage gives only 0 to 3 or -1, which keeps the index
	// within the four messages.
	if (APage == NodeRefusedPage(NodeTreeElement())) {
		constexpr std::string_view refusals[] = { "Can't learn Earth skill", "Can't learn this skill",
			"Can't learn fire skill", "Can't learn wind skill" };
		NodeTreeNotice(refusals[APage]);
		return;
	}
	for (TJarvo_FixedButton *b : ElementButtons)
		b->Sticky = false;
	ElementButtons[static_cast<std::size_t>(APage)]->Sticky = true;
	// Besides driving the visibility below, Page selects what Draw adds and which nodes
	// RefundPending walks.
	Page = static_cast<std::uint8_t>(APage);
	PicName = "Form_SkillTree" + std::to_string(APage + 1);
	PicIndex = UiPicIndex(PicName);
	for (std::size_t page = 0; page < kPages; ++page)
		for (TJarvo_TreeNodeBtn *node : Nodes[page])
			node->Visible = page == Page;
}

// Checks run in a fixed order: parent, grade limit, then points. Each failure shows its own notice
// and returns before any point is taken.
void TJarvo_SkillTreeForm::LearnNode(std::int32_t ATag)
{
	TJarvo_TreeNodeBtn *node = NodeOfTag(ATag);
	if (node == nullptr || node->SkillId == kDecorSkill) return;
	const auto parentName = [](const TJarvo_TreeNodeBtn &p) { return SkillNameOf(static_cast<std::uint16_t>(p.SkillId)); };
	// Grade includes pending picks, so a parent chosen a moment ago in the same window already
	// opens its children.
	if (node->Parent1 != nullptr && node->Parent2 == nullptr && node->Parent1->Grade() == 0)
		return NodeTreeNotice(CutBig5("Learn " + parentName(*node->Parent1), 26));
	// With two parents the node is refused only while both are at grade 0; one of them is enough.
	if (node->Parent1 != nullptr && node->Parent2 != nullptr && node->Parent1->Grade() == 0
	    && node->Parent2->Grade() == 0)
		return NodeTreeNotice(CutBig5(CutBig5(CutBig5("Learn " + parentName(*node->Parent1), 26) + ", or ", 32) + parentName(*node->Parent2), 52));
	if (node->Grade() >= kMaxNodeGrade) return NodeTreeNotice("Reached max LV");
	const rSkillRec *rec = NodeTreeSkill(node->SkillId);
	const std::int32_t learnCost = rec != nullptr ? rec->LearnCost : 0;
	const std::int32_t cost = ATag / 100 == NodeTreeElement() - 1 ? learnCost : 2 * learnCost;
	// The first grade costs the full price, each later one a single point. With a LearnCost of 3
	// on a foreign page, three grades take 6 + 1 + 1 = 8 points, and PendingCost holds that 8 for
	// a refund.
	if (node->Grade() > 0) {
		if (SkillPoints < 1) return NodeTreeNotice("Not enough points");
		--SkillPoints;
		++node->PendingCost;
	} else {
		// Having exactly the price is enough.
		if (cost > SkillPoints) return NodeTreeNotice("Need to learn " + std::to_string(cost) + "Skill Point");
		SkillPoints -= cost;
		node->PendingCost = static_cast<std::uint8_t>(std::clamp(cost, 0, 255));
	}
	++node->PendingLevels;
	node->SetHint(NodeGradeHint(node->SkillId, node->Grade()));
	// A sticky node is drawn without its number and ignores the pointer's look; releasing it makes
	// the grade appear.
	node->Sticky = false;
}

// Gives back PendingCost rather than a recomputed price, so the first grade's higher cost is
// returned correctly. It walks the open page only, from the last node to the first; nodes without
// picks are skipped.
void TJarvo_SkillTreeForm::RefundPending()
{
	std::vector<TJarvo_TreeNodeBtn *> &page = Nodes[Page];
	for (auto it = page.rbegin(); it != page.rend(); ++it) {
		TJarvo_TreeNodeBtn &node = **it;
		if (node.PendingLevels == 0) continue;
		SkillPoints += node.PendingCost;
		node.PendingCost = node.PendingLevels = 0;
	}
}

void TJarvo_SkillTreeForm::CloseClick()
{
	RefundPending();
	Hide();
}

void TJarvo_SkillTreeForm::OkClick()
{
	// On this map the window stays open with its picks and a shorter notice of 1200 ms appears.
	if (Player != nullptr && Player->MapNo == 10701) return NodeTreeNotice("Temporarily unavailable here", 1200);
	Hide();
}

void TJarvo_SkillTreeForm::Paint(TJarvo_HInputDevice &Input)
{
	// The base paint has to run first: the nodes record the pointer during it, and the lookup
	// below reads that record.
	TJarvo_FixedForm::Paint(Input);
	if (!Visible) return;
	const TJarvo_TreeNodeBtn *node = NodeUnderPointer(Input);
	HoverText = node != nullptr && node->SkillId != 0 ? node->Description : std::string {};
}

void TJarvo_SkillTreeForm::Draw()
{
	if (!Visible) return;
	TJarvo_FixedForm::Draw();
	// Page 1 is water. The two positions repeat those of skills 11003 and 11002 in kWaterTree, so
	// moving these nodes means moving the icons as well.
	if (Page == 1) {
		UiDrawPic(WaterIcon1, Left + 241, Top + 131);
		UiDrawPic(WaterIcon2, Left + 351, Top + 131);
	}
	if (SkillPoints > 0) Blink.Draw(Left + 38, Top + 145);
	const TPoint at = GetScreenPos();
	DrawNumber(at.X + 78, at.Y + 87, SkillPoints, 6, 9, false, false);
	NodeHoverText(*this, 182, 340, TextStyle, HoverText);
	UiDrawPic(SkillInfoIcon, Left, Top);
}

void TJarvo_SkillTreeForm::SetFontColor(TColor Color)
{
	TJarvo_FixedForm::SetFontColor(Color);
	// The hover text's style follows the colour: 2 for white, 0 for anything else.
	TextStyle = Color == 0xFFFFFF ? 2 : 0;
}

// ---- The partner's tree

TJarvo_NPCSkillTreeForm::TJarvo_NPCSkillTreeForm()
{
	ClassText = "TJarvo_NPCSkillTreeForm";
	Setup("form_npcSkillTree", 90, 70, 272, 380);
	PixelHitTest = false;
	Visible = false;
	Blink.Icon = UiPicIndex("icon_levelUp");
	const auto close = [this] { CloseClick(); };
	CloseButton = NodeTreeButton(this, "Btn_Close_s_1", Width - 23, 5, 17, 17, close);
	OkButton = NodeTreeButton(this, "btn_ok_1", 105, 226, 70, 25, [this] { OkClick(); });
	CancelButton = NodeTreeButton(this, "btn_cancel", 205, 226, 70, 25, close);
	CloseButton->ReleaseSound = CancelButton->ReleaseSound = true;
	ReadmeButton = NodeTreeButton(this, "btn_Readme", 277, 74, 70, 25, NodeTreeHelp);
	// Slots count from 1, so entry 0 of Nodes and Icons is unused and a node's tag equals its
	// index. The nodes stand at x = 127, 174 and 221.
	for (std::size_t i = 1; i <= kSlots; ++i) {
		auto *node = new TJarvo_TreeNodeBtn(this);
		node->Setup("btn_blank", 127 + 47 * static_cast<std::int32_t>(i - 1), 92, 32, 32);
		node->Tag = static_cast<std::int32_t>(i);
		node->Sticky = true;
		node->PixelHitTest = false;
		Nodes[i] = node;
	}
	Jarvo_NPCSkillTreeForm = this;
}

TJarvo_NPCSkillTreeForm::~TJarvo_NPCSkillTreeForm()
{
	if (Jarvo_NPCSkillTreeForm == this) Jarvo_NPCSkillTreeForm = nullptr;
}

void TJarvo_NPCSkillTreeForm::Show()
{
	TJarvo_FixedForm::Show();
	// Blanks the icons and makes the nodes sticky, so ShowPartner has to be called after Show;
	// called before, its nodes and icons would be reset here.
	ResetNodes();
}

void TJarvo_NPCSkillTreeForm::ResetNodes()
{
	for (std::size_t i = 1; i <= kSlots; ++i) {
		Nodes[i]->Sticky = true;
		Nodes[i]->Unavailable = false;
		Nodes[i]->PixelHitTest = false;
		Icons[i] = -1;
	}
}

// Rebuilds all three nodes from the partner's record and drops pending picks. The slot and id are
// stored instead of a pointer, so RefreshPartner can check that the same partner is still there.
void TJarvo_NPCSkillTreeForm::ShowPartner(const TFollowNpc &Partner)
{
	PartnerSlot = 0;
	PartnerId = Partner.Id;
	if (Player != nullptr)
		for (std::size_t s = 0; s < Player->PartnerSlot.size(); ++s)
			if (Player->PartnerSlot[s].get() == &Partner) PartnerSlot = s;
	SkillPoints = Partner.GetAttr(38);
	const rNpcRec *rec = FNpc != nullptr && Partner.Id != 0 && Partner.Id <= 0xFFFF ? &FNpc->GetNpcRecord(static_cast<std::uint16_t>(Partner.Id)) : nullptr;
	for (std::size_t i = 1; i <= kSlots; ++i) {
		TJarvo_TreeNodeBtn &node = *Nodes[i];
		// The record counts skills from 0 while the nodes count from 1. Without a record all slots
		// become 0 and take the empty branch below.
		const std::uint16_t s = rec != nullptr ? rec->Skills[i - 1] : 0;
		node.PendingLevels = node.PendingCost = 0;
		node.PicName = "btn_blank1";
		node.PicIndex = -1;
		node.Sticky = false;
		node.Description.clear();
		// An empty slot also loses its click handler, because the node may still hold one from the
		// partner shown before.
		if (s == 0) {
			node.SkillId = 0;
			Icons[i] = -1;
			node.Level = 0;
			node.Unavailable = true;
			node.SetHint("");
			node.HasHint = false;
			node.OnMouseUpTag = nullptr;
			continue;
		}
		node.SkillId = NodeShownSkill(s, Partner);
		Icons[i] = UiPicIndex("icon_sk" + std::to_string(node.SkillId));
		// Unlike the player's tree, this starts from the grade already learned: 3 learned plus one
		// pick shows 4.
		node.Level = Partner.SkillLearned[i];
		node.Unavailable = false;
		node.HasHint = true;
		node.OnMouseUpTag = [this](std::int32_t tag) { RaiseNode(tag); };
		const rSkillRec *skill = NodeTreeSkill(node.SkillId);
		if (node.SkillId == TJarvo_SkillTreeForm::kDecorSkill || skill == nullptr) {
			node.SetHint("");
			continue;
		}
		// Special skills get no learning cost in their text, since RaiseNode does not raise them.
		node.Description = (IsSpecialPartnerSkill(static_cast<std::uint16_t>(node.SkillId)) ? std::string {} : NodeLearnText(*skill, 1))
		    + NodeCanText(*skill) + ", press to upgrade.";
		node.SetHint(NodeGradeHint(node.SkillId, node.Grade()));
	}
}

void TJarvo_NPCSkillTreeForm::RefreshPartner()
{
	if (PartnerId == 0 || Player == nullptr || PartnerSlot >= Player->PartnerSlot.size()) return;
	const TFollowNpc *partner = Player->PartnerSlot[PartnerSlot].get();
	// A partner that left since is not read again.
	if (partner == nullptr || partner->Id != PartnerId) return;
	ShowPartner(*partner);
}

// Takes one point per grade and has no parent rule. The new grade stays pending in the node until
// ShowPartner fills it again.
void TJarvo_NPCSkillTreeForm::RaiseNode(std::int32_t ATag)
{
	if (ATag < 1 || ATag > static_cast<std::int32_t>(kSlots)) return;
	TJarvo_TreeNodeBtn &node = *Nodes[static_cast<std::size_t>(ATag)];
	if (node.Grade() >= kMaxNodeGrade) return NodeTreeNotice("Reached max LV");
	if (SkillPoints < 1) return NodeTreeNotice("Not enough points");
	// The decorative and special skills are passed over without a notice, but only after the two
	// tests above, which may already have shown theirs.
	if (node.SkillId == TJarvo_SkillTreeForm::kDecorSkill || IsSpecialPartnerSkill(static_cast<std::uint16_t>(node.SkillId)))
		return;
	--SkillPoints;
	++node.PendingCost;
	++node.PendingLevels;
	node.SetHint(NodeGradeHint(node.SkillId, node.Grade()));
}

// No refund is needed here: ShowPartner clears the pending picks and reads the points again.
void TJarvo_NPCSkillTreeForm::CloseClick() { Hide(); }

// Closes only when at least one node has a pending pick; with none, the press does nothing and the
// window stays open.
void TJarvo_NPCSkillTreeForm::OkClick()
{
	for (std::size_t i = 1; i <= kSlots; ++i)
		if (Nodes[i]->PendingLevels != 0) return Hide();
}

void TJarvo_NPCSkillTreeForm::Paint(TJarvo_HInputDevice &Input)
{
	TJarvo_FixedForm::Paint(Input);
	if (!Visible) return;
	const TJarvo_TreeNodeBtn *node = NodeUnderPointer(Input);
	HoverText = node != nullptr && node->SkillId != 0 ? node->Description : std::string {};
}

void TJarvo_NPCSkillTreeForm::Draw()
{
	if (!Visible) return;
	TJarvo_FixedForm::Draw();
	if (SkillPoints > 0) Blink.Draw(Left + 38, Top + 108);
	for (std::size_t i = 1; i <= kSlots; ++i)
		UiDrawPic(Icons[i], Left + 127 + 47 * static_cast<std::int32_t>(i - 1), Top + 91);
	const TPoint at = GetScreenPos();
	DrawNumber(at.X + 78, at.Y + 78, SkillPoints, 6, 9, false, false);
	NodeHoverText(*this, 60, 148, TextStyle, HoverText);
}

void TJarvo_NPCSkillTreeForm::SetFontColor(TColor Color)
{
	TJarvo_FixedForm::SetFontColor(Color);
	TextStyle = Color == 0xFFFFFF ? 2 : 0;
}

// ---- The partner's skill list

TJarvo_NPCSkillForm::TJarvo_NPCSkillForm()
{
	ClassText = "TJarvo_NPCSkillForm";
	Setup("form_npcSkill", 770, 391, 30, 84);
	Visible = false;
	for (std::size_t i = 0; i < kButtons; ++i) {
		auto *b = new TJarvo_SkillButton(this);
		b->Setup("", 3, 3 + 27 * static_cast<std::int32_t>(i), 27, 27, true, 0, 0, 24, 24);
		b->FramePic = UiPicIndex("btn_blank2");
		b->Tag = static_cast<std::int32_t>(i);
		b->OnMouseUpTag = [this](std::int32_t tag) { ChooseSkill(tag); };
		SkillButtons[i] = b;
	}
	Jarvo_NPCSkillForm = this;
}

TJarvo_NPCSkillForm::~TJarvo_NPCSkillForm()
{
	if (Jarvo_NPCSkillForm == this) Jarvo_NPCSkillForm = nullptr;
}

void TJarvo_NPCSkillForm::Show()
{
	// An ActivePartner of 0 means no partner is active, so slot 0 is never listed. These checks
	// come before the base Show, so a closed window stays closed when there is nobody to list.
	if (Player == nullptr || Player->ActivePartner == 0 || Player->ActivePartner >= Player->PartnerSlot.size()) return;
	const TFollowNpc *partner = Player->PartnerSlot[Player->ActivePartner].get();
	if (partner == nullptr || partner->Id == 0) return;
	TJarvo_FixedForm::Show();
	Fill(partner);
}

void TJarvo_NPCSkillForm::Fill(const TFollowNpc *Partner)
{
	if (Partner == nullptr) return;
	// Needed before filling, because AddSkill searches for free buttons and would otherwise append
	// to the previous partner's skills. An id outside the table's range then leaves the list
	// empty.
	Clear();
	if (FNpc == nullptr || Partner->Id == 0 || Partner->Id > 0xFFFF) return;
	const rNpcRec &rec = FNpc->GetNpcRecord(static_cast<std::uint16_t>(Partner->Id));
	for (std::size_t i = 0; i < kButtons; ++i)
		AddSkill(rec.Skills[i] != 0 ? NodeShownSkill(rec.Skills[i], *Partner) : 0, *Partner);
}

void TJarvo_NPCSkillForm::Clear()
{
	for (std::size_t i = 0; i < kButtons; ++i) {
		SkillIds[i] = 0;
		SkillButtons[i]->PicName.clear();
		SkillButtons[i]->PicIndex = -1;
		SkillButtons[i]->SetHint("");
	}
}

void TJarvo_NPCSkillForm::AddSkill(std::uint16_t SkillId, const TFollowNpc &Partner)
{
	if (SkillId == 0) return;
	// An id of 0 marks a free button, so skills fill from the top in the order they are added.
	// When all are taken, the skill is dropped silently.
	const auto free = std::find(SkillIds.begin(), SkillIds.end(), std::uint16_t { 0 });
	if (free == SkillIds.end()) return;
	const auto i = static_cast<std::size_t>(free - SkillIds.begin());
	SkillIds[i] = SkillId;
	TJarvo_SkillButton &b = *SkillButtons[i];
	b.PicName = "icon_sk" + std::to_string(SkillId) + "s";
	b.PicIndex = UiPicIndex(b.PicName);
	const rSkillRec *rec = NodeTreeSkill(SkillId);
	const std::uint16_t spCost = rec != nullptr ? rec->SpCost : 0;
	b.SetHint(SkillId == TJarvo_SkillTreeForm::kDecorSkill ? std::string {}
	                                                        : SkillNameOf(SkillId) + " SP:" + std::to_string(spCost));
	// Exactly enough SP still allows the skill: with 20 SP a cost of 20 stays enabled and 21 is
	// disabled. The state is set when the list is filled, not on later SP changes.
	b.Disabled = spCost > Partner.Sp;
}

void TJarvo_NPCSkillForm::ChooseSkill(std::int32_t ATag)
{
	if (ATag < 0 || ATag >= static_cast<std::int32_t>(kButtons)) return;
	const auto i = static_cast<std::size_t>(ATag);
	// A disabled button sends nothing to the battle, yet the window closes all the same.
	if (FightField != nullptr && !SkillButtons[i]->Disabled) FightField->ChooseSkill(SkillIds[i], true, 0);
	Hide();
}

} // namespace orvel
