// The maid's talk: the menu by costume, the costume list by figure, the costume item and the
// implant taken from the bag, the bodies of 76/1 to 76/3 and 23/154, and the answers that
// end the talk.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HousingHostFake.h"
#include "features/housing/TMorla_MaidManager.h"
#include "net/Kestu_Connect_Send_Home.h"
#include "net/Kestu_Connect_Send_House.h"

namespace orvel {
namespace {

constexpr std::uint16_t kFirstPlain = 39096, kFirstSummer = 39117, kSecondPlain = 39301, kSecondCat = 39440;
constexpr std::uint16_t kRabbitSuit = 34529, kImplant = 37090;

class FakeMaidHost final : public MaidHost {
public:
	std::vector<std::string> said;
	std::vector<std::string> choices;
	std::int32_t width = 0;
	std::function<void()> click;
	std::function<void(std::int32_t)> choose;
	int hidden = 0, props = 0, inn = 0;
	std::int32_t x = 0, indent = 0;

	void SayText(std::string_view text, std::function<void()> c) override
	{
		said.emplace_back(text);
		click = std::move(c);
	}
	void OfferChoices(const std::vector<std::string> &list, std::int32_t w, std::int32_t,
	    std::function<void(std::int32_t)> c) override
	{
		choices = list;
		width = w;
		choose = std::move(c);
	}
	void HideBox() override { ++hidden; }
	void PlaceSpeaker(std::uint16_t, std::int32_t ax, std::int32_t ai) override
	{
		x = ax;
		indent = ai;
	}
	void ShowPropsKeeper() override { ++props; }
	void ShowPartnerInn() override { ++inn; }
};

class MaidTest : public ::testing::Test, protected test::OwnHouseWorld {
protected:
	MaidTest()
	    : OwnHouseWorld({ test::FurnitureRecord(kFirstPlain, "Maid", 7001), test::FurnitureRecord(kFirstSummer, "Maid", 7003),
	                        test::FurnitureRecord(kSecondPlain, "Maid", 7101), test::FurnitureRecord(kSecondCat, "Maid", 7105),
	                        test::TestRecord(kRabbitSuit, "Rabbit suit", 0), test::TestRecord(kImplant, "Chip", 0) },
	          { kFirstPlain, kFirstSummer, kSecondPlain, kSecondCat })
	{
		HousingWindows().Maid = &box;
		// The pieces stand on the player's floor (the host's 0).
		for (int slot = 1; slot <= 4; ++slot)
			u.Furniture().Record(slot).SetFloor(0);
		// What the send builder would read at the moment of each send.
		host.bodyOf = [this](std::uint8_t sub) {
			return test::Hex(sub == 154 ? net::EncodeMaid(static_cast<std::uint8_t>(maid.PieceSlot), maid.Pending)
			                            : net::EncodeMaidRequest(sub, static_cast<std::uint8_t>(maid.PieceSlot), maid.Pending));
		};
	}
	// The menu of the piece in that slot.
	void Menu(std::uint16_t slot)
	{
		maid.Open(slot);
		ASSERT_TRUE(box.click);
		box.click();
	}
	FakeMaidHost box;
	TMorla_MaidManager maid;
};

TEST_F(MaidTest, TheMenuFollowsTheCostume)
{
	Menu(1);
	EXPECT_EQ(box.said, std::vector<std::string> { "Master~ What I can do for you?" });
	EXPECT_EQ(box.choices,
	    (std::vector<std::string> { "Props keeper", "Partners keeper", "Other~", "Nevermind ", "Implant" }));
	maid.ClearState();
	Menu(2);
	EXPECT_EQ(box.choices,
	    (std::vector<std::string> { "Props keeper", "Partners keeper", "Change costume", "Other~", "Nevermind " }));
	box.choose(0);
	box.choose(1);
	ASSERT_EQ(host.sent.size(), 2u);
	EXPECT_EQ(host.sent[0].body, "4c0102"); // 76/1, the piece of slot 2
	EXPECT_EQ(host.sent[1].body, "4c0202");
	EXPECT_TRUE(maid.Busy()); // the keepers' answers are still awaited
	maid.HandleMessage(std::string("\x01", 1));
	maid.HandleMessage(std::string("\x02", 1));
	EXPECT_EQ(box.props, 1);
	EXPECT_EQ(box.inn, 1);
	box.choose(3);
	EXPECT_EQ(box.said.back(), "Master, you're so funny~ (blush)");
	EXPECT_FALSE(maid.Busy());
	// A piece on another floor: the choice still goes out, but its answer is not taken.
	u.Furniture().Record(2).SetFloor(1);
	Menu(2);
	box.choose(0);
	EXPECT_EQ(host.sent.size(), 3u);
	maid.HandleMessage(std::string("\x01", 1));
	EXPECT_EQ(box.props, 1);
}

TEST_F(MaidTest, TheCostumeListSkipsTheCurrentOneAndNamesTheFigure)
{
	Menu(2);
	box.choose(2);
	ASSERT_TRUE(box.click);
	box.click();
	EXPECT_EQ(box.choices, (std::vector<std::string> { "winter suit", "Rabbit suit", "Cat Ears suit", "X-mas suit",
	                          "Better to keep original suit." }));
	EXPECT_EQ(box.width, 350);
	box.choose(1); // costume 4: the rabbit suit, not in the bag
	EXPECT_EQ(box.said.back(), "Master, this costume is absent.");
	EXPECT_TRUE(host.sent.empty());
	Hold(7, kRabbitSuit, 1);
	Menu(2);
	box.choose(2);
	box.click();
	box.choose(1);
	EXPECT_EQ(box.said.back(), "This one.. Ok.. Wait a moment..");
	box.click();
	ASSERT_EQ(host.sent.size(), 1u);
	EXPECT_EQ(host.sent[0].body, "4c0302" "0407"); // slot 2, costume 4, bag slot 7
	// The second figure's list and its place in the box.
	maid.ClearState();
	Menu(4);
	EXPECT_EQ(box.x, 140);
	EXPECT_EQ(box.indent, 85);
	box.choose(2);
	box.click();
	EXPECT_EQ(box.choices, (std::vector<std::string> { "winterKeeper", "SummerKeeper", "RabbitKeeper", "X-masKeeper",
	                          "Better to keep original suit." }));
	box.choose(4);
	EXPECT_EQ(box.said.back(), "Master, wait while I change my costume~");
	EXPECT_EQ(host.sent.size(), 1u);
}

TEST_F(MaidTest, TheImplantTakesItsItem)
{
	Menu(3);
	box.choose(4);
	EXPECT_EQ(box.said.back(), "No bodyChipCan be used");
	EXPECT_FALSE(maid.Busy());
	Hold(4, kImplant, 1);
	Menu(3);
	box.choose(4);
	ASSERT_EQ(host.sent.size(), 1u);
	EXPECT_EQ(host.sent[0].kind, 23);
	EXPECT_EQ(host.sent[0].body, "179a" "0304"); // the piece of slot 3, bag slot 4
	EXPECT_FALSE(maid.Busy());
}

TEST_F(MaidTest, AnAnswerForAnotherPieceOnlyEndsTheTalk)
{
	Menu(2);
	maid.HandleMessage(std::string("\x03\x01\x75\x99", 4)); // slot 1, not the piece talked to
	EXPECT_EQ(u.Furniture().Record(1).ItemId(), kFirstPlain);
	EXPECT_FALSE(maid.Busy());
	Menu(1);
	maid.HandleMessage(std::string("\x03\x01\x75\x99", 4)); // 39285
	EXPECT_EQ(u.Furniture().Record(1).ItemId(), 0x9975);
	EXPECT_EQ(host.sounds.back(), "Sound\\Wav0152.wav");
	// Her own piece in costume 3 becomes the second figure's cat costume: the piece, its
	// utensil and her figure take the new item, and she says that costume's line from the
	// new figure's place.
	Menu(2);
	maid.HandleMessage(std::string("\x03\x02\x10\x9A", 4)); // 39440
	EXPECT_EQ(u.Furniture().Record(2).ItemId(), kSecondCat);
	int utensils = 0;
	for (int i = 1; i <= TUtensilManage::kSlots; ++i)
		if (u.Utensil(i).FurnitureNo == 2) {
			++utensils;
			EXPECT_EQ(u.Utensil(i).ItemId, kSecondCat);
		}
	EXPECT_EQ(utensils, 1);
	EXPECT_EQ(box.said.back(), "Master.. Is it good? Meow..");
	EXPECT_EQ(box.x, 140);
	EXPECT_EQ(box.indent, 85);
	EXPECT_FALSE(maid.Busy());
	Menu(2);
	maid.HandleMessage(std::string("\xFA", 1));
	EXPECT_EQ(box.hidden, 1);
	EXPECT_FALSE(maid.Busy());
	maid.HandleMessage(std::string("\x01", 1)); // no talk: nothing opens
	EXPECT_EQ(box.props, 0);
}

} // namespace
} // namespace orvel
