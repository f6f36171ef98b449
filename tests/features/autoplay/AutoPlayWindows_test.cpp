// The auto-play settings windows' keys and the return messages: which skill or item a
// key takes (with its refusal), the double-click cycle, the plus window's key checks and
// role presets, and the return messages' pacing, limit and timed logout.
#include <array>
#include <string>

#include "AutoPlayTestSupport.h"
#include "features/autoplay/AutoPlayStart.h"
#include "platform/Files.h"
#include "support/FullDiskSave.h"

namespace orvel {
namespace {

using test::AutoPlayTest;

TEST_F(AutoPlayTest, SettingsKeysTakeTheirKind)
{
	struct Case {
		const char *name;
		char list; // a attack, c action, r recovery skill, i recovery item
		int row;
		std::uint16_t id;
		const char *notice; // "" none
		bool stored;
	};
	const Case cases[] = {
		{ "an attack skill", 'a', 1, 20001, "", true },
		{ "a support skill on an attack key", 'a', 1, 20002, "Can't set non-attack skill", false },
		{ "a skill the player has not learned", 'a', 2, 20005, "Select player skill", false },
		{ "a revive as an action", 'c', 1, 20003, "Unable to set this item", false },
		{ "a support skill as an action", 'c', 2, 20002, "", true },
		{ "a revive in the revive row", 'r', 3, 20003, "", true },
		{ "an HP potion in the HP row", 'i', 1, 30001, "", true },
		{ "an HP bottle in the HP row", 'i', 1, 30002, "Can't be used in battle", false },
		{ "a potion without gain", 'i', 2, 30005, "", false },
		{ "a revive item in the revive row", 'i', 3, 30003, "", true },
		{ "a potion in the revive row", 'i', 3, 30001, "Unable to set this item", false },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		settings->ResetData();
		host.notices.clear();
		std::uint32_t stored = 0;
		const auto r = static_cast<std::size_t>(c.row);
		switch (c.list) {
		case 'a':
			settings->SetAttackSkill(c.row, c.id);
			stored = settings->PlayerSet.AttackSkill[r];
			break;
		case 'c':
			settings->SetActionSkill(c.row, c.id);
			stored = settings->PlayerSet.ActionSkill[r];
			break;
		case 'r':
			settings->SetBattleUseSkill(c.row, c.id);
			stored = settings->PlayerSet.RecoverId[r - 1];
			break;
		default:
			settings->SetBattleUseItem(c.row, c.id);
			stored = settings->PlayerSet.RecoverId[r - 1];
			break;
		}
		EXPECT_EQ(stored, c.stored ? c.id : 0u);
		EXPECT_EQ(host.notices, c.notice[0] != 0 ? std::vector<std::string> { c.notice } : std::vector<std::string> {});
	}
	// The potion's key hint, and the role a support action gets.
	settings->SetBattleUseItem(1, 30001);
	EXPECT_EQ(settings->RecoverKeys[1]->Hint, "item30001 Hp+30");
	EXPECT_EQ(test::Field(settings->PlayerSet.RecoverKind[0]), 1);
	settings->SetActionSkill(1, 20002);
	EXPECT_EQ(test::Field(settings->PlayerSet.ActionRole[0]), 2);
	settings->RoleButtonClick(1);
	settings->RoleChoiceClick(1);
	EXPECT_EQ(host.notices.back(), "Can't use on this target");
	settings->RoleChoiceClick(3);
	EXPECT_EQ(test::Field(settings->PlayerSet.ActionRole[0]), 3);
}

TEST_F(AutoPlayTest, BagDropsReachTheirElement)
{
	// A recovery key takes the item; an action key refuses it; the tool's slots by name.
	EXPECT_TRUE(AutoPlayDropItem(*settings->RecoverKeys[1], 4, 30001));
	EXPECT_EQ(test::Field(settings->PlayerSet.RecoverId[0]), 30001u);
	host.notices.clear();
	EXPECT_TRUE(AutoPlayDropItem(*settings->ActionKeys[1], 4, 30001));
	EXPECT_EQ(host.notices, (std::vector<std::string> { "Unable to set this item" }));
	EXPECT_TRUE(AutoPlayDropItem(*tool->DiscardSlots[2], 4, 30005));
	EXPECT_EQ(tool->DiscardItemIds[2], 30005);
	EXPECT_TRUE(AutoPlayDropItem(*tool->ExpSlots[1], 4, 30007));
	EXPECT_EQ(tool->ExpItemIds[1], 30007);
	EXPECT_FALSE(AutoPlayDropItem(*tool->BtnOK, 4, 30001));
	// A key of the plus window takes the item by its own Tag.
	EXPECT_TRUE(AutoPlayDropItem(*plus->Keys[6], 4, 30004));
	EXPECT_EQ(test::Field(plus->Working[1].HealMethod[0]), 30004u);
}

// A dropped skill goes by the key's window and list, never by what the skill could be: an
// attack skill on an action key is an action; a key of no list takes nothing.
TEST_F(AutoPlayTest, SkillDropsFollowTheKeysList)
{
	TMorla_MethodKey noList;
	noList.InBasicWindow = 1;
	noList.Tag = 1;
	struct Case {
		const char *name;
		const TJarvo_GrBasic *key;
		std::uint16_t id;
		std::uint32_t attack1, action1, recover3, plusProc1;
	};
	const Case cases[] = {
		{ "attack key 1", settings->AttackKeys[1], 20001, 20001, 0, 0, 0 },
		{ "an attack skill on action key 1", settings->ActionKeys[1], 20001, 0, 20001, 0, 0 },
		{ "recovery key 3", settings->RecoverKeys[3], 20003, 0, 0, 20003, 0 },
		{ "the plus window's key 4", plus->Keys[4], 20004, 0, 0, 0, 20004 },
		{ "a basic key of no list", &noList, 20001, 0, 0, 0, 0 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		settings->ResetData();
		plus->Working[1].ProcSetSkill[1] = 0;
		EXPECT_TRUE(AutoPlayDropSkill(*c.key, c.id));
		EXPECT_EQ(test::Field(settings->PlayerSet.AttackSkill[1]), c.attack1);
		EXPECT_EQ(test::Field(settings->PlayerSet.ActionSkill[1]), c.action1);
		EXPECT_EQ(test::Field(settings->PlayerSet.RecoverId[2]), c.recover3);
		EXPECT_EQ(test::Field(plus->Working[1].ProcSetSkill[1]), c.plusProc1);
	}
	EXPECT_FALSE(AutoPlayDropSkill(*settings->BtnCancel, 20001));
}

TEST_F(AutoPlayTest, ActivatingTheRemoteCellStopsAutoPlayAndRefillsPickTheBottleKind)
{
	player->AutoPlay.AutoPlayOn = 1;
	player->AutoPlay.RemoteSlot = 3;
	AutoPlayCellActivated(4, 30006); // another cell
	EXPECT_EQ(player->AutoPlay.AutoPlayOn, 1);
	AutoPlayCellActivated(3, 30001); // not the remote control
	EXPECT_EQ(player->AutoPlay.AutoPlayOn, 1);
	AutoPlayCellActivated(3, 30006);
	EXPECT_EQ(player->AutoPlay.AutoPlayOn, 0);
	AutoPlayCellActivated(7, 34286);
	EXPECT_EQ(bottles->BottleKind, 2);
	AutoPlayCellActivated(7, 34284);
	EXPECT_EQ(bottles->BottleKind, 1);
}

TEST_F(AutoPlayTest, DoubleClicksCycleTheBasicActions)
{
	const std::uint16_t expected[] = { 10001, 60021, 60041, 10001 };
	for (const std::uint16_t id : expected) {
		settings->KeyDblClick(1, 1);
		EXPECT_EQ(test::Field(settings->PlayerSet.AttackSkill[1]), id);
	}
	EXPECT_EQ(settings->AttackKeys[1]->Hint, "Basic Attack");
	EXPECT_TRUE(settings->Dirty);
}

// The HP and SP rows read "self", "smaller than", the value box; the revive row has only its
// key, its labels and box hidden.
TEST_F(AutoPlayTest, SettingsThresholdRowsCarryTheirLabels)
{
	for (std::size_t row = 1; row <= 3; ++row) {
		SCOPED_TRACE(row);
		const bool shown = row < 3;
		const std::int32_t top = 371 + 33 * static_cast<std::int32_t>(row - 1);
		const TJarvo_GrBasic *self = settings->RowLabels[row].Self;
		const TJarvo_GrBasic *smaller = settings->RowLabels[row].Smaller;
		const TJarvo_Editor *box = settings->NumberBoxes[row];
		ASSERT_TRUE(self != nullptr && smaller != nullptr && box != nullptr);
		EXPECT_EQ(self->PicName, "Btn_Role_Self");
		using Box = std::array<std::int32_t, 4>;
		const auto bounds = [](const TJarvo_GrBasic *e) { return Box { e->Left, e->Top, e->Width, e->Height }; };
		EXPECT_EQ(bounds(self), (Box { 59, top, 67, 25 }));
		EXPECT_EQ(smaller->PicName, "Btn_Smaller");
		EXPECT_EQ(bounds(smaller), (Box { 144, top, 28, 24 }));
		EXPECT_EQ(bounds(box), (Box { 171, top + 3, 52, 18 }));
		EXPECT_EQ(self->Visible, shown);
		EXPECT_EQ(smaller->Visible, shown);
		EXPECT_EQ(box->Visible, shown);
	}
	settings->RefreshPage(); // shows the two boxes, never the third
	EXPECT_FALSE(settings->NumberBoxes[3]->Visible);
}

// An open role popup stays while the pointer is on its choices' column (from 26 pixels above
// the row button's top, 75 high) or on the row button; anywhere else closes it.
TEST_F(AutoPlayTest, SettingsRolePopupClosesOffThePointer)
{
	settings->PlayerSet.ActionSkill[1] = 20002;
	settings->RoleButtonClick(1); // the row button at 166, 188
	ASSERT_EQ(settings->RolePopupOpen, 1);
	const TPoint at = settings->GetScreenPos();
	const struct {
		const char *where;
		std::int32_t x, y;
		bool stays;
	} cases[] = {
		{ "the column's top left", 233, 162, true },
		{ "the column's bottom right", 299, 236, true },
		{ "the row button", 170, 200, true },
		{ "right of the column", 300, 200, false },
		{ "above the column", 233, 161, false },
		{ "below the row button", 200, 213, false },
	};
	for (const auto &c : cases) {
		SCOPED_TRACE(c.where);
		settings->RoleButtonClick(1);
		if (settings->RolePopupOpen == 0) settings->RoleButtonClick(1);
		ASSERT_EQ(settings->RolePopupOpen, 1);
		EXPECT_EQ(settings->TrackRolePopup(at.X + c.x, at.Y + c.y), c.stays);
		EXPECT_EQ(settings->RolePopupOpen != 0, c.stays);
		EXPECT_EQ(settings->RoleChoices[2]->Visible, c.stays);
	}
}

TEST_F(AutoPlayTest, SettingsSaveWritesTheSummaries)
{
	ASSERT_TRUE(player->AddPartnerQuiet(2, 12009));
	settings->SlotSets[2].Options[4] = 1;
	settings->OkClick();
	EXPECT_EQ(test::Field(player->OwnAutoPlaySet.PlayerOn), 0);
	EXPECT_EQ(test::Field(player->OwnAutoPlaySet.PartnersOn), 1);
	EXPECT_EQ(test::Field(player->PartnerAutoPlaySets[2].Options[0]), 1);
	EXPECT_FALSE(settings->Dirty);
}

TEST_F(AutoPlayTest, PlusKeysTakeTheirKind)
{
	struct Case {
		const char *name;
		std::uint8_t tag, kind;
		std::uint16_t id;
		bool accepted;
		const char *notice;
	};
	const Case cases[] = {
		{ "an item on a default key", 1, 1, 30001, false, "Unable to set this item" },
		{ "a support skill on a default key", 2, 2, 20002, false, "Can't set non-attack skill" },
		{ "Wait on a default key", 1, 2, 60021, true, "" },
		{ "a revive in a process row", 3, 2, 20003, false, "Unable to set this item" },
		{ "a revive in heal key 8", 8, 2, 20003, true, "" },
		{ "sub-kind 118 in heal key 8", 8, 1, 30004, true, "" },
		{ "a potion without gain in a heal row", 6, 1, 30005, false, "Unable to set this item" },
		{ "a potion in a heal row", 7, 1, 30001, true, "" },
		{ "an item on the faint key", 9, 1, 30001, false, "Unable to set this item" },
		{ "tag 10", 10, 2, 20001, false, "" },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		host.notices.clear();
		EXPECT_EQ(plus->CheckKeyEntry(c.tag, c.kind, c.id, 5), c.accepted);
		EXPECT_EQ(host.notices, c.notice[0] != 0 ? std::vector<std::string> { c.notice } : std::vector<std::string> {});
	}
	// 17013 on the player tab is refused even when learned; a kind-5 skill in a process
	// row takes choice 3 on the player tab.
	host.notices.clear();
	plus->SetKeySkill(3, 17013);
	EXPECT_EQ(host.notices, (std::vector<std::string> { "Can't use on this target" }));
	plus->SetKeySkill(4, 20004);
	EXPECT_EQ(test::Field(plus->Working[1].ProcSetSkill[1]), 20004u);
	EXPECT_EQ(test::Field(plus->Working[1].ProcSetRole[1]), 3);
	plus->KeyDblClick(6);
	EXPECT_EQ(test::Field(plus->Working[1].HealMethod[0]), 10001u);
}

TEST_F(AutoPlayTest, PlusApplyWritesTheSummaryAndModifiedIgnoresKindAndCompare)
{
	plus->Working[1].Options[2] = 1;
	plus->Apply();
	EXPECT_EQ(test::Field(player->AutoPlay.PlusSets[1].Options[0]), 1);
	EXPECT_FALSE(plus->Modified);
	plus->Working[1].ProcSetKind[0] = 2;
	plus->Working[2].CompareMode = 2;
	plus->CheckModified();
	EXPECT_FALSE(plus->Modified);
	plus->Working[1].HealRole[2] = 3;
	plus->CheckModified();
	EXPECT_TRUE(plus->Modified);
}

TEST_F(AutoPlayTest, ReturnMessagesArePacedTheTimedLogoutToo)
{
	messages->SetLogOwner(5001);
	messages->AddReturnMessage(1);
	ASSERT_EQ(messages->Messages.size(), 1u);
	EXPECT_NE(messages->Messages[0].find("No supplies, return to Saved"), std::string::npos);
	clock.Advance(3000);
	tool->CheckState[8] = true;
	messages->AddReturnMessage(6); // within 5 seconds: dropped whole, no logout
	EXPECT_EQ(messages->Messages.size(), 1u);
	EXPECT_EQ(host.resets, 0);
	EXPECT_TRUE(tool->CheckState[8]);
	clock.Advance(2001);
	messages->AddReturnMessage(6);
	ASSERT_EQ(messages->Messages.size(), 2u);
	EXPECT_NE(messages->Messages[0].find("Time achieved, logging out"), std::string::npos);
	EXPECT_EQ(host.resets, 1);
	EXPECT_FALSE(tool->CheckState[8]);
	// After the window was shown the next one is always recorded.
	messages->Show();
	messages->AddReturnMessage(0);
	ASSERT_EQ(messages->Messages.size(), 3u);
	EXPECT_EQ(messages->Messages[0], ReturnMessageStamp(clock.Now()));
	for (std::uint8_t reason = 2; reason <= 5; ++reason) {
		clock.Advance(6000);
		messages->AddReturnMessage(reason);
	}
	ASSERT_EQ(messages->Messages.size(), 5u);
	EXPECT_NE(messages->Messages[0].find("Overkilled, returning"), std::string::npos);
	EXPECT_NE(messages->Messages[4].find(ReturnMessageStamp(clock.Now() - 24000 / 86400000.0)), std::string::npos);

	// Saved and read back; an empty list deletes the file.
	messages->SaveMessages();
	messages->SetLogOwner(5001);
	messages->LoadMessages();
	EXPECT_EQ(messages->Messages.size(), 5u);
	messages->ShownIndex = 1;
	messages->PrevMessageClick();
	EXPECT_EQ(messages->ShownIndex, 5);
	messages->NextMessageClick();
	EXPECT_EQ(messages->ShownIndex, 1);
	messages->Messages.clear();
	messages->SaveMessages();
	EXPECT_FALSE(platform::GameFileExists(messages->LogFileName()));
}

TEST_F(AutoPlayTest, AFullDiskKeepsTheOldReturnMessagesAndIsLogged)
{
	messages->SetLogOwner(5001);
	messages->Messages = { "first" };
	messages->SaveMessages();
	messages->Messages.push_back("second");
	test::ExpectFullDiskTold(messages->LogFileName(), [&] { messages->SaveMessages(); });
}

TEST_F(AutoPlayTest, MagicBottles)
{
	host.bag = { { 1, PartnerHpBottleItem }, { 2, 30002 }, { 3, 30002 } };
	host.counts = { { 2, 7 } };
	bottles->BottleKind = 1;
	bottles->Show();
	ASSERT_TRUE(bottles->Visible);
	bottles->PlaceBottle(2, 30002);
	bottles->PlaceBottle(3, 30002);
	EXPECT_EQ(host.locks[2], 21);
	// Each slot shows its bag stack's count.
	EXPECT_EQ(bottles->Slots[1]->Count, 7);
	EXPECT_EQ(bottles->Slots[2]->Count, 1);
	bottles->Replenish();
	EXPECT_EQ(host.Sends(), (std::vector<std::string> { "94/3" }));
	EXPECT_EQ(bottles->ReplenishBody, std::string("\x02\x03\x00\x00\x00", 5));
	EXPECT_EQ(host.locks[2], 0);
	// An SP window refuses an HP supply bottle.
	bottles->BottleKind = 2;
	bottles->PlaceBottle(2, 30002);
	EXPECT_EQ(host.notices.back(), "Can't place");
	// One below the top: one refill, then it stops.
	host.sent.clear();
	bottles->BottleKind = 1;
	player->HpBottle = MagicBottleStoreMax - 1;
	bottles->AutoReplenish();
	EXPECT_EQ(host.Sends(), (std::vector<std::string> { "94/3" }));
}

} // namespace
} // namespace orvel
