// The maid in the running client: her box takes her figure's place and indent and her lists'
// sizes, a broken answer or the player's marks (24/6) end her talk.
#include <string>

#include "features/housing/TMorla_MaidManager.h"
#include "features/housing/Zello_Furniture.h"
#include "items/Kestu_UtensilManage.h"
#include "net/Kestu_Connect.h"
#include "shell/StartupLoader.h"
#include "shell/UtensilShell.h"
#include "shell/WorldTestSupport.h"
#include "ui/Jarvo_UI_SelectText.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "ui/Jarvo_UI_TalkVariants.h"

namespace orvel {
namespace {

class MaidWiringTest : public test::WorldWindowTest {
protected:
	void SetUp() override
	{
		Create(&loader); // the whole start-up: the dialogue boxes too
		ASSERT_NE(MaidManager, nullptr);
		ASSERT_NE(net::FConnect, nullptr);
		ASSERT_TRUE(Utensils().HasFurniture());
		box = dynamic_cast<TWenki_TalkMsgFormPlus_2 *>(TalkBoxes().Talk2);
		ASSERT_NE(box, nullptr);
	}
	// Her talk about a piece of that item in slot 5, on the player's floor.
	void Talk(std::uint16_t item)
	{
		rPlacedFurnitureRec &r = Utensils().Furniture().Record(kSlot);
		r.SetItemId(item);
		r.SetFloor(0);
		MaidManager->ClearState();
		MaidManager->Open(kSlot);
	}
	static constexpr std::uint16_t kSlot = 5;
	TStartupLoader loader;
	TWenki_TalkMsgFormPlus_2 *box = nullptr;
};

TEST_F(MaidWiringTest, HerBoxTakesHerPlaceAndHerListsSizes)
{
	struct Case {
		std::uint16_t item;
		std::int32_t x, indent;
	};
	for (const Case &k : { Case { 39096, 180, 0 }, Case { 39439, 180, 20 }, Case { 39440, 140, 85 } }) {
		Talk(k.item);
		ASSERT_TRUE(box->Visible) << k.item;
		EXPECT_EQ(box->TextOffsetX, k.indent) << k.item;
		ASSERT_NE(box->SpeakerFigure, nullptr);
		EXPECT_EQ(box->SpeakerFigure->DrawX, k.x) << k.item;
		EXPECT_EQ(box->SpeakerFigure->Id, k.item);
	}
	// Her menu and her costume list, each at (200, 20) in her box.
	MaidManager->ShowDialog(2);
	ASSERT_NE(box->ChoiceList, nullptr);
	EXPECT_TRUE(box->HideUIOnShow);
	EXPECT_EQ(box->ChoiceList->Width, 200);
	MaidManager->ShowDialog(4);
	EXPECT_EQ(box->ChoiceList->Width, 350);
	EXPECT_TRUE(MaidManager->Busy());
	MaidManager->ClearState();
}

TEST_F(MaidWiringTest, ABrokenAnswerOrThePlayersMarksEndHerTalk)
{
	Talk(39096);
	ASSERT_TRUE(MaidManager->Busy());
	net::FConnect->ReceiveMessage(76, std::string());
	EXPECT_FALSE(MaidManager->Busy());
	Talk(39096);
	net::FConnect->ReceiveMessage(76, std::string("\x01", 1)); // the props keeper: her talk goes on
	EXPECT_TRUE(MaidManager->Busy());
	net::FConnect->ReceiveMessage(24, std::string("\x06", 1));
	EXPECT_FALSE(MaidManager->Busy());
	EXPECT_EQ(MaidManager->PieceSlot, 0);
}

} // namespace
} // namespace orvel
