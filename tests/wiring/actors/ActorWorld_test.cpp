// The characters' world as the running client answers it: an attribute change reaches the
// windows that show it; the paged character window hides the figures.
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "actors/ActorWorld.h"
#include "actors/Kestu_Player.h"
#include "battle/TFightField.h"
#include "battle/TFightHum.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "features/guild/Hobra_Organ.h"
#include "features/social/FriendTable.h"
#include "features/trade/ServiceWindows.h"
#include "items/Gd_Utensil.h"
#include "items/Kestu_UtensilManage.h"
#include "items/windows/Jarvo_EquipForm2.h"
#include "net/Kestu_Connect.h"
#include "platform/Clock.h"
#include "shell/BattleFieldTestSupport.h"
#include "shell/CharacterStart.h"
#include "shell/ShellBattleField.h"
#include "shell/ShellHelpers.h"
#include "shell/UtensilShell.h"
#include "shell/WorldTestSupport.h"
#include "support/FixtureTables.h"
#include "ui/Gormi_Cursor.h"
#include "wiring/actors/FigurePointer.h"

namespace orvel {
namespace {

class ActorWorldTest : public test::WorldWindowTest {
protected:
	void SetUp() override { CreateBare(); }
	void TearDown() override { Doska_AttrRegressForm = nullptr; }
	// A look code message after its kind: the sub-code, the player id and the code.
	static std::string LookCodeBody(std::uint8_t sub, std::int32_t id, std::int32_t code)
	{
		std::string body(1, static_cast<char>(sub));
		for (const std::int32_t v : { id, code })
			for (int b = 0; b < 4; ++b)
				body += static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * b)) & 0xFF);
		return body;
	}
};

// A figure drawn on the chat window is tested against the pointer inside that window; the
// main window's pointer is back once it is drawn, also after a nested drawing.
TEST_F(ActorWorldTest, AChatWindowFigureMeetsThatWindowsPointer)
{
	ASSERT_NE(fMouse, nullptr);
	fMouse->X = 300;
	fMouse->Y = 200;
	ActorWorld &world = ActorsWorld();
	{
		const ScopedFigurePointer chat(12, 34);
		EXPECT_EQ(world.PointerX(), 12);
		EXPECT_EQ(world.PointerY(), 34);
		{
			const ScopedFigurePointer inner(5, 6);
			EXPECT_EQ(world.PointerX(), 5);
		}
		EXPECT_EQ(world.PointerY(), 34);
	}
	EXPECT_EQ(world.PointerX(), 300);
	EXPECT_EQ(world.PointerY(), 200);
}

// Statistics 27 to 30 reset the shown attribute-reset window; other codes, or the window
// hidden, leave its choice.
TEST_F(ActorWorldTest, TheFourStatisticsResetTheShownAttributeResetWindow)
{
	TDoska_AttrRegressForm window;
	EXPECT_FALSE(window.PixelHitTest); // the frame is hit by its rectangle
	Doska_AttrRegressForm = &window;
	struct Case {
		std::uint8_t code;
		bool shown;
		std::uint16_t chosenAfter;
	} cases[] = { { 27, true, 0 }, { 30, true, 0 }, { 31, true, 12 }, { 26, true, 12 }, { 28, false, 12 } };
	for (const Case &c : cases) {
		window.Visible = c.shown;
		window.ChosenSkill = 12;
		LocalPlayer().SetAttr(c.code, 5, 0);
		EXPECT_EQ(window.ChosenSkill, c.chosenAfter) << int(c.code) << " " << c.shown;
	}
}

// A level change of the own character drops the status window's unsent attribute points;
// another attribute, or another character's level, keeps them.
TEST_F(ActorWorldTest, TheOwnNewLevelDropsTheUnsentAttributePoints)
{
	auto form = std::make_unique<TJarvo_EquipForm2>();
	TJarvo_EquipForm2 *was = std::exchange(Jarvo_EquipForm2, form.get());
	const std::array<std::uint16_t, 6> pending { 0, 2, 0, 1, 0, 3 };
	form->PendingPoints = pending;
	TFollowNpc partner(0, 0);
	partner.SetAttr(35, 20, 0);
	LocalPlayer().SetAttr(24, 2, 0);
	EXPECT_EQ(form->PendingPoints, pending);
	LocalPlayer().SetAttr(35, 12, 0);
	EXPECT_EQ(form->PendingPoints, (std::array<std::uint16_t, 6> {}));
	Jarvo_EquipForm2 = was;
}

// A compact look code of a player (23/53 the first, 23/103 the second) reaches his guild
// member row and his friend list entry; other rows keep theirs.
TEST_F(ActorWorldTest, ACompactLookCodeReachesTheGuildRowAndTheFriendEntry)
{
	ASSERT_NE(Hobra_OrganManage, nullptr);
	ASSERT_NE(net::FConnect, nullptr);
	struct Case {
		std::uint8_t sub;
		bool first;
	} cases[] = { { 53, true }, { 103, false } };
	for (const Case &c : cases) {
		ClearFriends();
		FriendCount = 2;
		FriendTable[1].PlayerId = 700;
		FriendTable[2].PlayerId = 777;
		GuildMemberCount = 2;
		GuildMembers[1] = {};
		GuildMembers[1].Id = 777;
		GuildMembers[2] = {};
		GuildMembers[2].Id = 700;
		net::FConnect->ReceiveMessage(23, LookCodeBody(c.sub, 777, 111222333));
		const auto code = [&](std::int32_t one, std::int32_t two) { return c.first ? one : two; };
		EXPECT_EQ(code(FriendTable[2].LookCode1, FriendTable[2].LookCode2), 111222333) << int(c.sub);
		EXPECT_EQ(code(FriendTable[2].LookCode2, FriendTable[2].LookCode1), 0) << int(c.sub);
		EXPECT_EQ(code(GuildMembers[1].LookCode1, GuildMembers[1].LookCode2), 111222333) << int(c.sub);
		EXPECT_EQ(FriendTable[1].LookCode1 + FriendTable[1].LookCode2, 0) << int(c.sub);
		EXPECT_EQ(GuildMembers[2].LookCode1 + GuildMembers[2].LookCode2, 0) << int(c.sub);
	}
	ClearFriends();
	GuildMemberCount = 0;
	GuildMembers[1] = {};
	GuildMembers[2] = {};
}

// A negative look code stops at its first negative digit and notes it in the main window's
// hidden debug memo.
TEST_F(ActorWorldTest, ANegativeLookCodeIsNotedInTheDebugMemo)
{
	ASSERT_NE(net::FConnect, nullptr);
	LocalPlayer().Id = 42;
	net::FConnect->ReceiveMessage(23, LookCodeBody(53, 42, -5));
	const std::vector<std::string> memo = form->Memo1();
	ASSERT_FALSE(memo.empty());
	EXPECT_EQ(memo.back(), "Range check error: negative look digit In THumManage.SeparatePatt Procedure ");
	EXPECT_EQ(LocalPlayer().PartColour2[7], 0);
	EXPECT_EQ(LocalPlayer().PartColour2[8], 4);
}

// In a battle the player takes part in, what he or his partner puts on reaches his fighter
// at once: the slot's item and icon and his look digits; watching a battle reaches nothing.
TEST_F(ActorWorldTest, AWornChangeInABattleReachesTheFighter)
{
	rItemRec arm;
	arm.Id = 511;
	arm.Kind = 14; // equipment slot 4
	rItemRec hat;
	hat.Id = 501;
	hat.Kind = 1;
	for (auto &g : hat.LookCodes)
		g.fill(911444444);
	test::WriteTable(dir, TFItem::Spec, std::vector<rItemRec> { arm, hat });
	TFItem items;
	ASSERT_TRUE(items.ReadFile());
	TFItem *savedItems = std::exchange(FItem, &items);
	TFightField field(ShellFightFieldHost(), 0, false, false, 0);
	FightField = &field;
	TPlayer &me = LocalPlayer();
	me.Id = 42;
	me.BodyType = 3;
	me.PartColour2.fill(4);
	const std::int32_t slot = test::AddLocalFighter(field, me);
	ASSERT_GE(slot, 1);
	TFightHum &fighter = field.Fighter(slot);
	struct Case {
		std::uint8_t fightState;
		bool reaches;
	} cases[] = { { 1, true }, { 4, false } };
	for (const Case &c : cases) {
		fighter.EquipSlotAt(4) = TEquip(4);
		fighter.LookSlotAt(1) = TEquip(1);
		fighter.PartColour2.fill(4);
		me.FightState = c.fightState;
		TEquip item(0);
		item.ItemId = 511;
		me.SetEquipItem(item, false);
		item.ItemId = 501;
		me.SetLookItem(item, false);
		EXPECT_EQ(fighter.EquipSlotAt(4).ItemId, c.reaches ? 511 : 0) << int(c.fightState);
		EXPECT_EQ(fighter.LookSlotAt(1).ItemId, c.reaches ? 501 : 0) << int(c.fightState);
		EXPECT_EQ(fighter.LookSlotAt(1).PicIndex, c.reaches ? me.LookSlotAt(1).PicIndex : -1) << int(c.fightState);
		EXPECT_EQ(fighter.PartColour2[0], c.reaches ? 9 : 4) << int(c.fightState);
	}
	me.FightState = 0;
	FightField = nullptr;
	FItem = savedItems;
}

// The capture warnings ask the running battle for the acting fighter's mount-slot item and
// for the id of the fighter on a cell; an empty or unknown fighter place answers -1.
TEST_F(ActorWorldTest, TheCaptureCheckReadsTheActingFighterAndTheTargetsId)
{
	TFightField field(ShellFightFieldHost(), 0, false, false, 0);
	FightField = &field;
	TPlayer &me = LocalPlayer();
	me.Id = 42;
	const std::int32_t slot = test::AddLocalFighter(field, me);
	ASSERT_GE(slot, 1);
	field.Fighter(slot).LookSlotAt(6).ItemId = 30500;
	EXPECT_EQ(ActorsWorld().ActingFighterCaptureItem(), 0); // nobody acts yet
	field.ActingSlot = slot;
	EXPECT_EQ(ActorsWorld().ActingFighterCaptureItem(), 30500);
	EXPECT_EQ(ActorsWorld().FighterIdAt(static_cast<std::uint8_t>(slot)), 42);
	EXPECT_EQ(ActorsWorld().FighterIdAt(static_cast<std::uint8_t>(slot + 1)), -1);
	EXPECT_EQ(ActorsWorld().FighterIdAt(255), -1);
	FightField = nullptr;
}

// Every figure asks each frame whether the paged character window covers the scene: a
// window made after the first question is found, and its flag is read as it stands.
TEST_F(ActorWorldTest, ThePagedCharacterWindowIsFoundOnceMadeAndReadLive)
{
	const ActorWorld &w = ActorsWorld();
	EXPECT_FALSE(w.HumInfoPagesShown());
	TJarvo_Form &pages = AddWindow("Cirva_SHowHumInfoForm", true, "TCirva_SHowHumInfoForm");
	EXPECT_TRUE(w.HumInfoPagesShown());
	pages.Visible = false;
	EXPECT_FALSE(w.HumInfoPagesShown());
}

// On furniture the own character turns towards a click only on the piece 39116, found by
// its placed number among the house's pieces.
TEST_F(ActorWorldTest, OnFurnitureOnlyThePieceThatTurnsLetsTheCharacterTurn)
{
	TGdUtensil &piece = Utensils().Utensil(5);
	const std::int32_t itemWas = piece.ItemId;
	const std::uint16_t numberWas = piece.FurnitureNo;
	piece.FurnitureNo = 12;
	TPlayer &me = LocalPlayer();
	me.ScreenX = 400;
	me.ScreenY = 300;
	me.ActionCode = 28;
	const struct {
		std::int32_t item;
		std::uint8_t motion;
	} cases[] = { { 39101, 28 }, { 39116, 29 } };
	for (const auto &c : cases) {
		piece.ItemId = c.item;
		me.RidingFlag = 12;
		me.Motion = 28;
		me.TurnToScreenPoint(500, 400);
		EXPECT_EQ(me.Motion, c.motion) << c.item;
	}
	me.RidingFlag = 0;
	piece.ItemId = itemWas;
	piece.FurnitureNo = numberWas;
}

// The crafting work is the utensil manager's: the panel reads its running entry and start
// and keeps the times where the instant finish reads them; the working partner faces the
// machine's point once it stands at its target.
TEST_F(ActorWorldTest, TheCraftingPanelAndItsPartnerReadTheUtensilManagersWork)
{
	TUtensilManage &u = Utensils();
	TPlayer &p = LocalPlayer();
	u.CraftEntries[2] = { 1, 0, 2001, 0, 4000, 1, 0, 0 };
	u.Player().CurrentCraftEntry = 2;
	u.Player().CraftStartTime = platform::Now() - 2000.0 / 86400000.0;
	u.Player().CraftWorkArea = p.HouseArea;
	u.Player().CraftWorkX = p.MapX + 100;
	u.Player().CraftWorkY = p.MapY;
	u.Player().CraftRemainSeconds = 99;
	p.DrawCraftingPanel();
	// No recipe: one second, six worked.
	EXPECT_LE(u.Player().CraftRemainSeconds, -5);
	EXPECT_EQ(u.Player().CraftTimeShown, 0);

	TFollowNpc &partner = *p.PartnerSlot[1];
	partner.Id = 12001;
	partner.MasterId = p.Id;
	p.CraftingPartnerId = 12001;
	u.OwnerId = static_cast<std::int32_t>(p.Id);
	const std::uint16_t keptMap = p.MapNo;
	p.MapNo = 63501; // in the own house
	const CraftingWork work = ActorsWorld().Crafting();
	EXPECT_EQ(work.Slot, 2);
	EXPECT_GE(work.SinceStartMs, 2000);
	EXPECT_EQ(work.FaceX, p.MapX + 100);
	partner.MapX = partner.WalkTargetX = p.MapX;
	partner.MapY = partner.WalkTargetY = p.MapY;
	partner.Update();
	EXPECT_EQ(partner.ActionCode, 46);
	EXPECT_EQ(THuman::MotionDir(partner.Motion), 6); // towards the machine on the right
	// Drawn in the own house's crafting area, the working partner carries the panel, which
	// keeps the times on the player.
	u.Player().CraftRemainSeconds = 99;
	partner.DrawPartner();
	EXPECT_LE(u.Player().CraftRemainSeconds, -5);

	// Walked out of the house, the partner still works there and is not shown.
	p.MapNo = keptMap;
	partner.Shown = 1;
	partner.Update();
	EXPECT_EQ(partner.Shown, 0);

	p.CraftingPartnerId = 0;
	partner.Id = 0;
	u.OwnerId = 0;
	u.Player().CurrentCraftEntry = 0;
	u.Player().CraftStartTime = 0;
	u.CraftEntries[2] = {};
}

// A joining partner stands at its own point of the player's trail (its partner number),
// facing the player, until it is made the active partner.
TEST_F(ActorWorldTest, AJoiningPartnerStandsAtItsTrailPoint)
{
	TPlayer &p = LocalPlayer();
	p.MapX = 500;
	p.MapY = 300;
	p.TrailAt(1) = { 460, 300 };
	p.TrailAt(2) = { 420, 300 };
	const std::uint8_t slot = p.AddPartner(12001);
	ASSERT_NE(slot, 0);
	const TFollowNpc &partner = p.PartnerAt(slot);
	EXPECT_EQ(partner.PartnerNo, 1);
	EXPECT_EQ(partner.MapX, 460);
	EXPECT_EQ(partner.MapY, 300);
	EXPECT_EQ(partner.WalkTargetX, 460);
	EXPECT_EQ(partner.WalkTargetY, 300);
	EXPECT_EQ(THuman::MotionDir(partner.Motion), 6); // the player stands to its right
	EXPECT_EQ(partner.Shown, 0);
	p.RemovePartner(slot);
}

// A partner leaving: the shown status window keeps showing it when it was the one shown and
// goes back to the player from any other partner; a hidden window keeps what it showed.
TEST_F(ActorWorldTest, ALeavingPartnerLetsTheStatusWindowGoBackToThePlayer)
{
	auto form = std::make_unique<TJarvo_EquipForm2>();
	TJarvo_EquipForm2 *was = std::exchange(Jarvo_EquipForm2, form.get());
	TPlayer &p = LocalPlayer();
	struct Case {
		const char *what;
		bool visible;
		std::uint8_t shown, leaving; // partner numbers
		std::uint8_t after;
	} cases[] = {
		{ "another partner leaves", true, 2, 1, 0 },
		{ "the shown partner leaves", true, 1, 1, 1 },
		{ "the player shown", true, 0, 1, 0 },
		{ "a hidden window", false, 2, 1, 2 },
	};
	for (const Case &c : cases) {
		const std::uint8_t first = p.AddPartner(12001), second = p.AddPartner(12002);
		ASSERT_NE(first, 0);
		ASSERT_NE(second, 0);
		form->Visible = c.visible;
		form->PartnerNo = c.shown;
		p.RemovePartner(c.leaving == 1 ? first : second);
		EXPECT_EQ(form->PartnerNo, c.after) << c.what;
		p.RemovePartner(c.leaving == 1 ? second : first);
	}
	Jarvo_EquipForm2 = was;
}

} // namespace
} // namespace orvel
