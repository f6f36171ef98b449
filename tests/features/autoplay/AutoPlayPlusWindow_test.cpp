// The plus auto-play settings window: how a record shows on the tab's keys and buttons,
// the unapplied-edit mark with its Cancel button, and the rows' target choices with
// their popup.
#include <string>
#include <vector>

#include "AutoPlayTestSupport.h"

namespace orvel {
namespace {

using test::AutoPlayTest;

struct Place {
	std::int32_t x, y, w, h;
	bool operator==(const Place &) const = default;
};
Place PlaceOf(const TJarvo_GrBasic *e) { return { e->Left, e->Top, e->Width, e->Height }; }

TEST_F(AutoPlayTest, PlusRelayoutShowsTheTabsRecord)
{
	AutoPlayPlusSet &r = plus->Working[1];
	r.ProcSetSkill[0] = 20001;
	r.ProcSetKind[0] = 2;
	r.ProcSetRole[0] = 1;
	r.ProcSetSkill[1] = 30001;
	r.ProcSetKind[1] = 1;
	r.ProcSetRole[1] = 2;
	r.ProcSetRole[2] = 3; // an empty row keeps its button hidden
	r.EmFaintMethod = 20004;
	r.EmFaintRole = 3;
	r.Options[2] = 1;
	r.HealRole[0] = 3;
	r.HealRole[1] = 4;
	r.CompareMode = 2;
	r.Threshold[0] = 7;
	r.CompareValue = 99;
	plus->Relayout(1);

	const auto shown = [](const TJarvo_GrBasic *b) { return b->Visible ? b->PicName : std::string("hidden"); };
	EXPECT_EQ(shown(plus->SlotRoleButtons[1]), "Btn_Role_1");
	EXPECT_EQ(shown(plus->SlotRoleButtons[2]), "Btn_Role_2");
	EXPECT_EQ(shown(plus->SlotRoleButtons[3]), "hidden");
	EXPECT_EQ(shown(plus->SlotRoleButtons[4]), "Btn_Role_3");
	EXPECT_EQ(shown(plus->OptionButtons[1]), "btn_UnCheck_1");
	EXPECT_EQ(shown(plus->OptionButtons[2]), "btn_Check_1");
	EXPECT_EQ(shown(plus->OptionButtons[4]), "hidden");
	EXPECT_EQ(shown(plus->HealRoleButtons[1]), "Btn_Role_3");
	EXPECT_EQ(shown(plus->HealRoleButtons[2]), "Btn_Role_4");
	EXPECT_EQ(shown(plus->HealRoleButtons[3]), "hidden");
	EXPECT_EQ(shown(plus->CompareButton), "Btn_Surpass");
	EXPECT_EQ(plus->Editors[1]->Text, "7");
	EXPECT_EQ(plus->Editors[3]->Text, "99");
	// A skill's key at the row's place, an item's one pixel up and left and larger, an
	// emptied one further left.
	EXPECT_EQ(PlaceOf(plus->Keys[3]), (Place { 114, 177, 30, 30 }));
	EXPECT_EQ(PlaceOf(plus->Keys[4]), (Place { 113, 209, 32, 32 }));
	EXPECT_EQ(PlaceOf(plus->Keys[5]), (Place { 106, 243, 30, 30 }));
	EXPECT_EQ(plus->Keys[4]->Hint, "item30001 Hp+30");

	// The third tab only shows its picture; back on the first everything returns.
	plus->TabClick(3);
	EXPECT_EQ(plus->PicName, "Form_AutoPlayerPlus_2");
	for (std::size_t tag = 1; tag <= 9; ++tag)
		EXPECT_FALSE(plus->Keys[tag]->Visible) << tag;
	for (const TJarvo_GrBasic *b : { static_cast<TJarvo_GrBasic *>(plus->SlotRoleButtons[1]),
	         static_cast<TJarvo_GrBasic *>(plus->OptionButtons[2]), static_cast<TJarvo_GrBasic *>(plus->Editors[1]),
	         static_cast<TJarvo_GrBasic *>(plus->HealRoleButtons[1]), static_cast<TJarvo_GrBasic *>(plus->CompareButton) })
		EXPECT_FALSE(b->Visible);
	EXPECT_TRUE(plus->TabButtons[3]->Sticky);
	EXPECT_FALSE(plus->TabButtons[1]->Sticky);
	plus->TabClick(1);
	EXPECT_TRUE(plus->Keys[3]->Visible);
	EXPECT_EQ(plus->Keys[3]->ItemId, 20001);
	EXPECT_EQ(shown(plus->SlotRoleButtons[4]), "Btn_Role_3");
	EXPECT_TRUE(plus->TabButtons[1]->Sticky);
}

TEST_F(AutoPlayTest, PlusUnappliedEditsShowCancelUntilRevertedOrDropped)
{
	player->AutoPlay.PlusSets[1].Threshold[0] = 5;
	plus->Show();
	EXPECT_FALSE(plus->Visible); // only beside the tool window
	tool->Visible = true;
	plus->Show();
	ASSERT_TRUE(plus->Visible);
	EXPECT_EQ(plus->Editors[1]->Text, "5");
	plus->Draw();
	EXPECT_FALSE(plus->BtnCancel->Visible);

	// The editors compare as text: "05" is an edit; the Cancel button follows a frame later.
	plus->Editors[1]->SetText("05");
	plus->Draw();
	EXPECT_TRUE(plus->Modified);
	EXPECT_FALSE(plus->BtnCancel->Visible);
	plus->Draw();
	EXPECT_TRUE(plus->BtnCancel->Visible);
	plus->Revert();
	EXPECT_EQ(plus->Editors[1]->Text, "5");
	plus->Draw();
	EXPECT_FALSE(plus->BtnCancel->Visible);

	// A switch flipped, then the tool window hidden: the next frame hides this window and
	// drops the edit.
	plus->OptionClick(1);
	EXPECT_TRUE(plus->Modified);
	EXPECT_EQ(plus->OptionButtons[1]->PicName, "btn_Check_1");
	tool->Visible = false;
	plus->Draw();
	EXPECT_FALSE(plus->Visible);
	EXPECT_EQ(test::Field(plus->Working[1].Options[1]), 0);
	EXPECT_FALSE(plus->Modified);

	// Another character: the first Show loads its records even over a pending edit.
	tool->Visible = true;
	plus->Working[1].DefaultSkill[0] = 20001;
	plus->Modified = true;
	player->Id = 5002;
	player->AutoPlay.PlusSets[1].DefaultSkill[0] = 10001;
	plus->Show();
	EXPECT_EQ(test::Field(plus->Working[1].DefaultSkill[0]), 10001u);
	EXPECT_EQ(plus->PlayerId, 5002u);
}

TEST_F(AutoPlayTest, PlusSwitchesAndCompareMode)
{
	plus->OptionClick(3); // the third switch carries the fourth
	EXPECT_EQ(test::Field(plus->Working[1].Options[4]), 1);
	EXPECT_EQ(plus->OptionButtons[4]->PicName, "btn_Check_1");
	plus->Apply();
	ASSERT_FALSE(plus->Modified);
	// The compare switch changes the record but is no edit of its own.
	plus->CompareMouseDown();
	EXPECT_EQ(test::Field(plus->Working[1].CompareMode), 2);
	EXPECT_EQ(plus->CompareButton->PicName, "Btn_Surpass");
	plus->CompareMouseDown();
	EXPECT_EQ(plus->CompareButton->PicName, "Btn_Smaller");
	EXPECT_FALSE(plus->Modified);
}

TEST_F(AutoPlayTest, PlusRowTargetChoices)
{
	ASSERT_TRUE(player->AddPartnerQuiet(2, 12009));
	struct Case {
		const char *name;
		std::uint8_t tab;
		std::int32_t row; // 1..3 process, 4 faint, 11..13 heal
		std::uint8_t kind; // 1 item, 2 skill
		std::uint32_t id;
		std::int32_t choice;
		bool refused;
	};
	const Case cases[] = {
		{ "an item against an enemy", 1, 1, 1, 30001, 1, true },
		{ "an item on the partner", 1, 1, 1, 30001, 3, false },
		{ "an attack on the player", 1, 2, 2, 20001, 2, true },
		{ "an attack on an enemy", 1, 2, 2, 20001, 1, false },
		{ "a friend's skill on an enemy", 2, 3, 2, 20002, 1, true },
		{ "a friend's skill on the player", 2, 3, 2, 20002, 2, false },
		{ "a self skill on the partner, player tab", 1, 1, 2, 20006, 3, true },
		{ "a self skill on the player, player tab", 1, 1, 2, 20006, 2, false },
		{ "a self skill on the player, partner tab", 2, 1, 2, 20006, 2, true },
		{ "a self skill on the partner, partner tab", 2, 1, 2, 20006, 3, false },
		{ "kind 5 on the player, player tab", 1, 2, 2, 20004, 2, true },
		{ "kind 5 on the partner, partner tab", 2, 2, 2, 20004, 3, true },
		{ "the faint row's self skill on the partner tab", 2, 4, 2, 20006, 3, true },
		{ "the faint row's self skill on the player", 2, 4, 2, 20006, 2, false },
		{ "the faint row's kind 5 by hand on the partner tab", 2, 4, 2, 20004, 3, true },
		{ "a heal item, any choice", 1, 11, 1, 30001, 4, false },
		{ "a kind-5 heal skill on the player, player tab", 1, 12, 2, 20004, 2, true },
		{ "a kind-5 heal skill on the partner, player tab", 1, 12, 2, 20004, 3, false },
		{ "a kind-5 heal skill on the partner, partner tab", 2, 13, 2, 20004, 3, true },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		host.notices.clear();
		plus->Tab = c.tab;
		AutoPlayPlusSet &r = plus->Working[c.tab];
		r = DefaultAutoPlayPlusSet();
		std::uint32_t before = 0;
		if (c.row <= 3) {
			r.ProcSetSkill[c.row - 1] = c.id;
			r.ProcSetKind[c.row - 1] = c.kind;
			before = r.ProcSetRole[c.row - 1];
			plus->SlotRoleClick(c.row);
		} else if (c.row == 4) {
			r.EmFaintMethod = c.id;
			before = r.EmFaintRole;
			plus->SlotRoleClick(4);
		} else {
			r.HealMethod[c.row - 11] = c.id;
			r.HealKind[c.row - 11] = c.kind;
			before = r.HealRole[c.row - 11];
			plus->HealRoleClick(c.row - 10);
		}
		ASSERT_TRUE(plus->PopupOpen);
		plus->RoleChoiceClick(c.choice);
		EXPECT_FALSE(plus->PopupOpen);
		const std::uint32_t after = c.row <= 3 ? r.ProcSetRole[c.row - 1]
		    : c.row == 4                       ? r.EmFaintRole
		                                       : r.HealRole[c.row - 11];
		EXPECT_EQ(after, c.refused ? before : static_cast<std::uint32_t>(c.choice));
		EXPECT_EQ(host.notices,
		    c.refused ? std::vector<std::string> { "Can't use on this target" } : std::vector<std::string> {});
	}
	// A chosen target shows on the row's button.
	plus->Tab = 1;
	plus->Working[1].ProcSetSkill[0] = 30001;
	plus->Working[1].ProcSetKind[0] = 1;
	plus->SlotRoleClick(1);
	plus->RoleChoiceClick(3);
	EXPECT_EQ(plus->SlotRoleButtons[1]->PicName, "Btn_Role_3");
}

TEST_F(AutoPlayTest, PlusKeysBringTheirRowsTargetButton)
{
	ASSERT_TRUE(player->AddPartnerQuiet(2, 12009));
	// The partner's skill (its NPC is the table's last record) goes on the partner tab's
	// faint key, whose target button shows with the preset choice.
	plus->TabClick(2);
	plus->SetKeySkill(9, 20002);
	EXPECT_TRUE(plus->SlotRoleButtons[4]->Visible);
	EXPECT_EQ(plus->SlotRoleButtons[4]->PicName, "Btn_Role_2");
	// A kind-5 skill there takes choice 3 with its picture.
	plus->TabClick(1);
	plus->SetKeySkill(9, 20004);
	EXPECT_EQ(test::Field(plus->Working[1].EmFaintRole), 3);
	EXPECT_EQ(plus->SlotRoleButtons[4]->PicName, "Btn_Role_3");
	// A kind-5 skill in a heal row turns that row's button to the partner.
	plus->SetKeySkill(6, 20004);
	EXPECT_EQ(plus->HealRoleButtons[1]->PicName, "Btn_Role_3");
	// A right click empties the key and hides the row's button; an emptied key has no
	// right-click handler left.
	plus->SetKeySkill(3, 20001);
	EXPECT_TRUE(plus->SlotRoleButtons[1]->Visible);
	ASSERT_TRUE(plus->Keys[3]->OnRightMouseUpTag);
	plus->Keys[3]->OnRightMouseUpTag(3);
	EXPECT_FALSE(plus->SlotRoleButtons[1]->Visible);
	EXPECT_EQ(test::Field(plus->Working[1].ProcSetRole[0]), 0);
	EXPECT_FALSE(plus->Keys[3]->OnRightMouseUpTag);
	plus->Keys[9]->OnRightMouseUpTag(9);
	EXPECT_FALSE(plus->SlotRoleButtons[4]->Visible);
}

TEST_F(AutoPlayTest, PlusRolePopupPlacesItsChoicesAndClosesOffThePointer)
{
	plus->SlotRoleButtons[2]->SetPosition(120, 200);
	plus->SlotRoleClick(2);
	EXPECT_EQ(plus->PopupGroup, 1);
	for (std::size_t i = 1; i <= 3; ++i) {
		EXPECT_TRUE(plus->ChoiceButtons[i]->Visible);
		EXPECT_EQ(plus->ChoiceButtons[i]->Left, 166);
		EXPECT_EQ(plus->ChoiceButtons[i]->Top, 160 + 20 * static_cast<std::int32_t>(i - 1));
	}
	plus->SlotRoleClick(2); // a second click closes it
	EXPECT_FALSE(plus->PopupOpen);
	EXPECT_FALSE(plus->ChoiceButtons[1]->Visible);

	// The second heal row's popup covers the first row's button while it is open.
	plus->HealRoleButtons[2]->SetPosition(150, 300);
	plus->HealRoleClick(2);
	EXPECT_EQ(plus->SelectedSlot, 12);
	EXPECT_FALSE(plus->HealRoleButtons[1]->Visible);
	EXPECT_EQ(plus->ChoiceButtons[4]->Top, 237);
	EXPECT_TRUE(plus->ChoiceButtons[6]->Visible);
	EXPECT_FALSE(plus->ChoiceButtons[1]->Visible);
	const TPoint at = plus->GetScreenPos();
	EXPECT_TRUE(plus->TrackRolePopup(at.X + 150 + 48, at.Y + 300 - 63));
	EXPECT_TRUE(plus->TrackRolePopup(at.X + 150 + 10, at.Y + 300 + 10)); // on the row button
	EXPECT_TRUE(plus->PopupOpen);
	EXPECT_FALSE(plus->TrackRolePopup(at.X + 150 + 49, at.Y + 300 - 63));
	EXPECT_FALSE(plus->PopupOpen);
	EXPECT_TRUE(plus->HealRoleButtons[1]->Visible);
	EXPECT_FALSE(plus->ChoiceButtons[4]->Visible);
}

// What a dropped skill turns into on each tab: the learned and granted checks, the
// special-skill placeholder and the refusals that leave the key empty.
TEST_F(AutoPlayTest, PlusDroppedSkillsAreCheckedAgainstTheTabsOwner)
{
	ASSERT_TRUE(player->AddPartnerQuiet(2, 12009));
	player->BodyType = 3; // look 0: special skill 65506
	struct Case {
		const char *name;
		std::uint8_t tab;
		std::uint32_t id;
		bool placeholderLearned;
		std::uint32_t stored; // in the first default key; 0 refused
		const char *notice;
	};
	const Case cases[] = {
		{ "Run away unlearned", 1, 60041, false, 0, "Select player skill" },
		{ "the basic attack needs no learning", 1, 10001, false, 10001, "" },
		{ "an unlearned skill", 1, 20005, false, 0, "Select player skill" },
		{ "a special skill, placeholder unlearned", 1, 65505, false, 0, "Select player skill" },
		{ "a special skill becomes the player's own", 1, 65505, true, 65506, "" },
		{ "a learned skill no partner has", 2, 20001, false, 0, "Select partner skill" },
		{ "Wait needs no partner", 2, 60021, false, 60021, "" },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		host.notices.clear();
		player->LearnedSkills[17][0] = c.placeholderLearned ? 1 : 0;
		plus->TabClick(c.tab);
		plus->Working[c.tab].DefaultSkill[0] = 0;
		plus->Keys[1]->Empty();
		plus->SetKeySkill(1, c.id);
		EXPECT_EQ(test::Field(plus->Working[c.tab].DefaultSkill[0]), c.stored);
		EXPECT_EQ(plus->Keys[1]->ItemId, static_cast<std::uint16_t>(c.stored));
		EXPECT_EQ(host.notices, c.notice[0] != 0 ? std::vector<std::string> { c.notice } : std::vector<std::string> {});
	}
	// A skill of one of the partners goes in on the partner tab.
	host.notices.clear();
	plus->TabClick(2);
	plus->SetKeySkill(3, 20002);
	EXPECT_EQ(test::Field(plus->Working[2].ProcSetSkill[0]), 20002u);
	EXPECT_TRUE(host.notices.empty());
}

} // namespace
} // namespace orvel
