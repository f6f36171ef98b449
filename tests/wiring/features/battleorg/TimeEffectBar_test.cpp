// The timed-effect bar of the running client told of an EXP potion by the server (5/17): a
// potion renewed as another while its icon shows gives that icon the new potion's picture,
// and the icon goes when the potion expires. Its context buttons through the client's own
// hosts: "Join" while watching, refused to a team member, and the cancel of every auto mode.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "actors/Kestu_Player.h"
#include "battle/TFightManage.h"
#include "battle/Zello_BattleMainForm.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "features/battleorg/TTimeEffectStatusForm.h"
#include "gfx/Kilpa_texmgr.h"
#include "net/Kestu_Connect.h"
#include "rules/TimedEffects.h"
#include "shell/StartupLoader.h"
#include "shell/WorldTestSupport.h"
#include "support/FixtureBmp.h"
#include "support/FixtureTables.h"
#include "ui/Jarvo_UI_Notice.h"
#include "ui/Jarvo_UI_TalkMsg.h"

namespace orvel {
namespace {

// The 10% and 20% potions (values 11 and 12) with icons of their own.
constexpr std::uint16_t kTenPercent = 34107, kTwentyPercent = 34108;

class TimeEffectBarTest : public test::WorldWindowTest {
protected:
	void SetUp() override
	{
		std::vector<rItemRec> items;
		for (const auto &[id, icon] : { std::pair { kTenPercent, 2001 }, std::pair { kTwentyPercent, 2002 } }) {
			rItemRec r;
			r.Id = id;
			r.Name = "Potion" + std::to_string(icon);
			r.BodyPic = { static_cast<std::uint16_t>(icon), static_cast<std::uint16_t>(icon),
				static_cast<std::uint16_t>(icon), static_cast<std::uint16_t>(icon) };
			items.push_back(r);
		}
		test::WriteTable<rItemRec>(dir, TFItem::Spec, items);
		for (const char *name : { "2001", "2002", "1000" })
			dir.Write(std::string("menu/skins/default/") + name + ".bmp",
			    test::BmpFile24(4, 4, test::SolidPixels(4, 4, { 200, 40, 40 })));
		Create(&loader);
		ASSERT_NE(TimeEffectStatusForm, nullptr);
		ASSERT_NE(net::FConnect, nullptr);
	}
	// A 5/17 body after the kind, and the bar's pass of the next frame.
	void Receive(std::string body)
	{
		net::FConnect->ReceiveMessage(5, std::string { 17 } + body);
		TimeEffectStatusForm->UpdateEffects();
	}
	std::string PotionIconPicture() const
	{
		const TEffectIcon *icon = TimeEffectStatusForm->IconOf(2);
		if (icon == nullptr) return "none";
		return icon->PicIndex < 0 ? "no picture" : GetPicCache()->GetPicName(icon->PicIndex);
	}
	TStartupLoader loader;
};

TEST_F(TimeEffectBarTest, ARenewedPotionGivesItsShownIconTheNewPicture)
{
	EXPECT_EQ(PotionIconPicture(), "none");
	// Renewed before its icon shows: the icon comes with the next pass, with its picture.
	Receive({ 3, 1, 30, 0, 0, 0, 11 });
	EXPECT_EQ(PotionIconPicture(), "2001");
	Receive({ 3, 1, 90, 0, 0, 0, 12 });
	EXPECT_EQ(PotionIconPicture(), "2002");
	EXPECT_EQ(PlayerEffects().ExpPotionValue, 12);
	// Expired, the icon goes.
	Receive({ 4, 0 });
	EXPECT_EQ(PotionIconPicture(), "none");
}

TEST_F(TimeEffectBarTest, JoinIsRefusedToATeamMemberAndCancelAutoClearsEveryEntry)
{
	ASSERT_NE(Player, nullptr);
	ASSERT_NE(FightManage, nullptr);
	ASSERT_NE(Zello_BattleMainForm, nullptr);
	const auto noticed = [] {
		std::vector<std::string> texts;
		if (const auto *box = dynamic_cast<const TZello_TalkMsgFormPlus_1 *>(TalkBoxes().Notice))
			for (std::uint8_t i = 1; i <= box->QueueCount; ++i)
				texts.push_back(box->Queue[i].Text);
		return texts;
	};
	Player->FightState = 4;
	Player->TeamState = 2;
	Player->TeamLeaderId = Player->Id + 1;
	FightManage->ApplyKind = 0;
	TimeEffectStatusForm->BtnJoinFight->OnMouseUp();
	ASSERT_FALSE(noticed().empty());
	EXPECT_EQ(noticed().back(), "Can't attack");
	EXPECT_EQ(FightManage->ApplyKind, 0);
	// Leading the team, the player applies to join (kind 5).
	Player->TeamState = 1;
	Player->TeamLeaderId = Player->Id;
	TimeEffectStatusForm->BtnJoinFight->OnMouseUp();
	EXPECT_EQ(FightManage->ApplyKind, 5);

	Zello_BattleMainForm->Entries[1].AutoMode = 3;
	Zello_BattleMainForm->Entries[11] = { 1, 77, 1, 5, 9, 1 };
	TimeEffectStatusForm->BtnBattle15->Visible = true;
	TimeEffectStatusForm->BtnBattle15->OnMouseUp();
	for (std::size_t e = 1; e <= 11; ++e) {
		const FighterEntry &entry = Zello_BattleMainForm->Entries[e];
		EXPECT_EQ(entry.AutoMode, 0) << e;
		EXPECT_EQ(entry.PartnerNo, 0) << e;
		EXPECT_EQ(entry.LockTarget, 0u) << e;
	}
	EXPECT_FALSE(TimeEffectStatusForm->BtnBattle15->Visible);
	Player->FightState = 0;
	Player->TeamState = 0;
	Player->TeamLeaderId = 0;
	FightManage->ApplyKind = 0;
}

} // namespace
} // namespace orvel
