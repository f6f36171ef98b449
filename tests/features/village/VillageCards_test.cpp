// The village card manager: holding a card and its refusals, the target checks and the
// confirmation, the turning card's frames and the server's answers.
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CityFixture.h"
#include "features/village/Drobi_VillageCardManage.h"
#include "net/BodyReader.h"

namespace orvel::test {
namespace {

// Drives a TDrobi_VillageCardManage against a fake host whose public fields are the world the
// manager sees and whose counters and vectors record what it asks for. The fixture joins the two;
// a test sets fields, calls the manager or feeds it a message through Receive, then compares the
// records with exact text. Questions are stored rather than answered, so a test plays the player
// by calling ok or cancel after TargetChosen. Time stands still unless a test moves tick, which
// makes the card's animation repeatable.
class FakeCardHost final : public VillageCardManageHost {
public:
	bool MapExists() const override { return map; }
	void ShowMap() override { ++mapShown; }
	std::int32_t MapLeft() const override { return 18; }
	std::int32_t MapTop() const override { return 21; }
	bool OnCityMap() const override { return cityMap; }
	bool PlayerBusy() const override { return busy; }
	bool OwnCity() const override { return own; }
	bool FortLevel2() const override { return fort2; }
	std::int32_t PlayerId() const override { return 7; }
	// Slot indexes the array directly, so tests must stay within 0 to 50; a slot no test filled
	// reads as item 0.
	std::uint16_t BagItem(int Slot) const override { return bag[static_cast<std::size_t>(Slot)]; }
	bool ItemKnown(std::uint16_t Id) const override { return names.count(Id) != 0; }
	// An unknown id gives an empty name. Erasing an entry from names therefore makes an item
	// vanish from the table in the middle of a test.
	std::string ItemName(std::uint16_t Id) const override { return ItemKnown(Id) ? names.at(Id) : std::string(); }
	void MarkCard(int Slot, bool Marked) override { marks[static_cast<std::size_t>(Slot)] = Marked; }
	void HideEquipWindow() override { ++equipHidden; }
	std::string OwnerName(std::int32_t Id) const override { return owners.count(Id) != 0 ? owners.at(Id) : std::string(); }
	// Text and duration are joined by a bar, so one string comparison checks both.
	void Notice(std::string_view Text, std::int32_t Ms) override { notices.push_back(std::string(Text) + "|" + std::to_string(Ms)); }
	// Neither callback runs here. A later question replaces the stored pair, while asked keeps the
	// text of each one.
	void Ask(std::string_view Text, std::function<void()> OnOk, std::function<void()> OnCancel) override
	{
		asked.emplace_back(Text);
		ok = std::move(OnOk);
		cancel = std::move(OnCancel);
	}
	void ChatSystemLine(std::string_view Text) override { chat.emplace_back(Text); }
	// Records the target as it stands at the moment of sending. If the manager cleared its request
	// first, the entry would be 0 instead of the owner's id.
	void SendCard() override { sent.push_back(cards != nullptr ? cards->TargetOwnerId : 0); }
	// Gives each picture its own handle from the last character of its name: "SmallCityCard_2"
	// becomes 40 + 2 = 42, and the back is 40. Each lookup is logged, so loading a picture twice
	// would show.
	std::int32_t Picture(std::string_view Name) override
	{
		looked.emplace_back(Name);
		return Name == "SmallCardBack" ? 40 : 40 + Name.back() - '0';
	}
	std::int32_t PictureWidth(std::int32_t) const override { return 62; }
	std::int32_t PictureHeight(std::int32_t) const override { return 80; }
	void DrawPictureFrom(std::int32_t Pic, std::int32_t X, std::int32_t Y, std::int32_t SrcX, std::uint8_t Alpha) override
	{
		drawn.push_back({ Pic, X, Y, SrcX, Alpha });
	}
	std::uint32_t TickMs() const override { return tick; }

	struct Draw {
		std::int32_t pic, x, y, srcX;
		std::uint8_t alpha;
	};
	// SendCard reads the request through this pointer, which the fixture sets.
	TDrobi_VillageCardManage *cards = nullptr;
	bool map = true, cityMap = true, busy = false, own = true, fort2 = true;
	std::array<std::uint16_t, 51> bag {};
	std::array<bool, 51> marks {};
	// The first three ids are the cards of kind 1, 2 and 3 in that order; 1001 is a known item
	// that is not a village card.
	std::map<std::uint16_t, std::string> names { { 34465, "Fire Card" }, { 34466, "War Card" }, { 34467, "Thief Card" },
		{ 1001, "Wood Sword" } };
	// Id 7 matches PlayerId, so its messages concern the player; 99 is left out to stand for a
	// user without a village.
	std::map<std::int32_t, std::string> owners { { 7, "Me" }, { 9, "Wolf" }, { 11, "Fox" } };
	int mapShown = 0, equipHidden = 0;
	std::uint32_t tick = 5000;
	std::vector<std::string> notices, asked, chat, looked;
	std::vector<std::int32_t> sent;
	std::vector<Draw> drawn;
	std::function<void()> ok, cancel;
};

class VillageCardManageTest : public ::testing::Test {
protected:
	VillageCardManageTest()
	{
		cards.SetHost(&host);
		host.cards = &cards;
		host.bag[3] = 34465;
		host.bag[4] = 34466;
		host.bag[5] = 34467;
		host.bag[6] = 1001;
		// This id is missing from names, which makes slot 7 the unknown item.
		host.bag[7] = 34999;
	}
	// The first byte goes to the reader on its own and the rest as a view into the body's string,
	// so the body must outlive the call; B does.
	void Receive(const Body &B)
	{
		const std::string &s = B.Str();
		net::BodyReader r(static_cast<std::uint8_t>(s[0]), std::string_view(s).substr(1), 2);
		cards.ReceiveMessage(r);
	}

	// Declared before cards so that it is destroyed after it, keeping the manager's host pointer
	// valid for the manager's whole life.
	FakeCardHost host;
	TDrobi_VillageCardManage cards;
};

TEST_F(VillageCardManageTest, ACardIsHeldOnlyInTheOwnCityWithAFortOfLevelTwo)
{
	struct Case {
		const char *name;
		std::function<void()> set;
		std::string notice;
	};
	const std::vector<Case> cases {
		{ "off the city map", [this] { host.cityMap = false; }, "Use only in City System|2000" },
		{ "busy", [this] { host.busy = true; }, "Can't use here|2000" },
		{ "another's city", [this] { host.own = false; }, "Use in your own City|2000" },
		{ "a fort below level 2", [this] { host.fort2 = false; }, "Upgrade Fort to LV2|2000" },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		// Restores every condition first, so each case breaks exactly one and its notice can come
		// from no other check.
		host.cityMap = host.own = host.fort2 = true;
		host.busy = false;
		host.notices.clear();
		c.set();
		cards.UseCard(3);
		EXPECT_EQ(host.notices, std::vector<std::string> { c.notice });
		EXPECT_EQ(cards.CardSlot, 0);
		EXPECT_FALSE(host.marks[3]);
		EXPECT_EQ(host.mapShown, 0);
	}
	// The fort flag is still false from the last case and the city map is now off too, yet neither
	// notice may appear: the missing map is checked ahead of both.
	host.map = false;
	host.cityMap = false;
	host.notices.clear();
	cards.UseCard(3);
	EXPECT_TRUE(host.notices.empty()) << "without the strategic map nothing at all";
}

TEST_F(VillageCardManageTest, UsingACardMarksItShowsTheMapAndAsksForATarget)
{
	cards.UseCard(3);
	EXPECT_EQ(cards.CardSlot, 3);
	EXPECT_EQ(cards.CardItem, 34465);
	EXPECT_TRUE(host.marks[3]);
	EXPECT_TRUE(cards.Waiting());
	EXPECT_EQ(host.mapShown, 1);
	EXPECT_EQ(host.equipHidden, 1);
	EXPECT_EQ(host.notices, std::vector<std::string> { "Select target|2000" });
	// The order matters as well as the names: the back first, then the faces by kind.
	EXPECT_EQ(host.looked, (std::vector<std::string> { "SmallCardBack", "SmallCityCard_1", "SmallCityCard_2", "SmallCityCard_3" }));
	EXPECT_EQ(cards.PicWidth, 62);
	EXPECT_EQ(cards.PicHeight, 80);

	// A second card takes the mark over; the pictures are loaded once.
	cards.UseCard(5);
	EXPECT_FALSE(host.marks[3]);
	EXPECT_TRUE(host.marks[5]);
	EXPECT_EQ(cards.Kind(), 3);
	EXPECT_EQ(host.looked.size(), 4u);

	// Another item is held without a target; an unknown one is not held at all.
	cards.Reset();
	cards.UseCard(6);
	EXPECT_EQ(cards.CardItem, 1001);
	EXPECT_TRUE(host.marks[6]);
	EXPECT_FALSE(cards.Waiting());
	// The two cards account for both openings of the map; the ordinary item adds none.
	EXPECT_EQ(host.mapShown, 2);
	cards.Reset();
	cards.UseCard(7);
	EXPECT_EQ(cards.CardSlot, 0);
	EXPECT_FALSE(host.marks[7]);
}

TEST_F(VillageCardManageTest, TargetsTheCardMayNotBeUsedOnAreRefusedAndTheCardStaysHeld)
{
	struct Case {
		const char *name;
		int slot;
		CardTarget target;
		std::string notice;
	};
	// The last target field says whether the village is in battle. Kind 1 needs it false and kind
	// 2 needs it true, so the same village of Wolf is refused for opposite reasons.
	const std::vector<Case> cases {
		{ "kind 1 on the own village", 3, { 7, "Me", 10, 10, false }, "Fire CardCan't use|1000" },
		{ "kind 3 on the own village", 5, { 7, "Me", 10, 10, false }, "Thief CardCan't use|1000" },
		{ "kind 1 on a village in battle", 3, { 9, "Wolf", 12, 10, true }, "Can't use, City is in battleFire Card|1000" },
		{ "kind 2 on a village not in battle", 4, { 9, "Wolf", 12, 10, false }, "Not battle in City|1000" },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		cards.Reset();
		cards.UseCard(c.slot);
		// UseCard has just put out "Select target", which would otherwise stand ahead of the
		// refusal.
		host.notices.clear();
		cards.TargetChosen(c.target);
		EXPECT_EQ(host.notices, std::vector<std::string> { c.notice });
		EXPECT_TRUE(host.asked.empty());
		EXPECT_TRUE(cards.Waiting());
		// A refused target must leave the request empty, or a later send could carry it.
		EXPECT_EQ(cards.TargetOwnerId, 0);
	}
	// A card the item table no longer knows is forgotten.
	cards.Reset();
	cards.UseCard(3);
	// The name goes only after the card is held, so it is the lookup in TargetChosen that fails
	// and not the one in UseCard.
	host.names.erase(34465);
	cards.TargetChosen({ 9, "Wolf", 12, 10, false });
	EXPECT_EQ(cards.CardSlot, 0);
	EXPECT_FALSE(cards.Waiting());
}

TEST_F(VillageCardManageTest, OkSendsTheRequestAndForgetsTheCardCancelKeepsIt)
{
	cards.UseCard(4);
	cards.TargetChosen({ 9, "Wolf", 12, 10, true });
	ASSERT_EQ(host.asked, std::vector<std::string> { "will beWolf uses War Card, you sure?" });
	// The request is filled before the player answers, so the Cancel callback has to empty it
	// again.
	EXPECT_EQ(cards.TargetOwnerId, 9);
	EXPECT_EQ(cards.TargetX, 12);
	EXPECT_EQ(cards.TargetY, 10);
	host.cancel();
	EXPECT_EQ(cards.TargetOwnerId, 0);
	EXPECT_TRUE(cards.Waiting()) << "Cancel leaves the card held";
	EXPECT_TRUE(host.marks[4]);

	// No second UseCard is needed after the question was cancelled, because the held card still
	// accepts a target.
	cards.TargetChosen({ 11, "Fox", 7, 11, true });
	host.ok();
	EXPECT_EQ(host.sent, std::vector<std::int32_t> { 11 }) << "sent while the request is still filled";
	EXPECT_FALSE(host.marks[4]);
	EXPECT_EQ(cards.CardSlot, 0);
	EXPECT_EQ(cards.CardItem, 0);
	EXPECT_FALSE(cards.Waiting());
}

TEST_F(VillageCardManageTest, TheMapClosedWhileATargetIsChosenUnmarksTheCard)
{
	cards.UseCard(3);
	// This is the manager's own Cancel, which drops the card, unlike the question's cancel
	// callback, which keeps it.
	cards.Cancel();
	EXPECT_FALSE(host.marks[3]);
	EXPECT_EQ(cards.CardSlot, 0);
	EXPECT_FALSE(cards.Waiting());
}

TEST_F(VillageCardManageTest, TheCardTurnsOnceEveryTwelveHundredMilliseconds)
{
	cards.UseCard(4);
	// Starts the animation clock at the present tick, so that the first step of 200 ms turns
	// exactly one frame.
	cards.AnimTime = host.tick;
	// Frame, picture (40 the back, 42 the face of kind 2), where it is drawn and how strong.
	struct Step {
		int frame;
		std::int32_t pic, x, srcX;
		std::uint8_t alpha;
	};
	// 62 * 15 / 31 is 30. A turned frame starts 30 pixels into the picture and is drawn 30 further
	// right, at 81 instead of 51, so the visible part keeps its place.
	const std::int32_t part = 62 * 15 / 31;
	// Begins at frame 2 because the card starts on frame 1, and ends with the wrap from 6 to 1.
	// Frames 3 to 5 show the back, the others the face; only 1 and 4 are drawn whole and at alpha
	// 210.
	const std::vector<Step> steps { { 2, 42, 51 + part, part, 150 }, { 3, 40, 51 + part, part, 150 },
		{ 4, 40, 51, 0, 210 }, { 5, 40, 51 + part, part, 150 }, { 6, 42, 51 + part, part, 150 },
		{ 1, 42, 51, 0, 210 } };
	for (const Step &s : steps) {
		SCOPED_TRACE(s.frame);
		host.tick += 200;
		host.drawn.clear();
		cards.DrawChoosing();
		EXPECT_EQ(cards.Frame, s.frame);
		ASSERT_EQ(host.drawn.size(), 1u);
		EXPECT_EQ(host.drawn[0].pic, s.pic);
		EXPECT_EQ(host.drawn[0].x, s.x);
		EXPECT_EQ(host.drawn[0].y, 21 + 65);
		EXPECT_EQ(host.drawn[0].srcX, s.srcX);
		EXPECT_EQ(host.drawn[0].alpha, s.alpha);
	}
	host.tick += 199;
	cards.DrawChoosing();
	EXPECT_EQ(cards.Frame, 1) << "not yet 200 ms";
	// Without its face picture nothing is drawn.
	cards.FacePics[2] = -1;
	host.drawn.clear();
	cards.DrawChoosing();
	EXPECT_TRUE(host.drawn.empty());
}

TEST_F(VillageCardManageTest, TheServersAnswersBecomeNotices)
{
	struct Case {
		const char *name;
		Body body;
		std::vector<std::string> notices;
		std::vector<std::string> chat;
	};
	// Message 56 carries the kind and the user, 57 a form byte, the user and what that form needs,
	// 58 the reason and then the kind. Loot comes as gold, ore, food: 100, 0, 25 lists "0Ore" too,
	// but three zeros drop the loot notice altogether.
	const std::vector<Case> cases {
		{ "own result", Body(92, 56).U8(1).I32(7), { " uses Fire CardSuccess!|2000" }, {} },
		{ "another's result", Body(92, 56).U8(2).I32(9), { "gotWolf uses War CardSuccess!|2000" }, {} },
		{ "kind 3 with loot", Body(92, 56).U8(3).I32(7).U16(100).U16(0).U16(25),
		    { " uses Thief CardSuccess!|2000", "Now MeResources stolen:\r100Gold\r0Ore\r25Food|2500" }, {} },
		{ "kind 3 with nothing stolen", Body(92, 56).U8(3).I32(7).U16(0).U16(0).U16(0), { " uses Thief CardSuccess!|2000" }, {} },
		{ "an unknown kind", Body(92, 56).U8(4).I32(7), {}, {} },
		{ "used on the player", Body(92, 57).U8(1).I32(9).U8(1), { "WolfUsed on you #R Fire Card/#R |3500" }, {} },
		{ "stolen from the player", Body(92, 57).U8(1).I32(9).U8(3).U16(5).U16(6).U16(7),
		    { "WolfUsed on you #R Thief Card/#R \rTotal loss: \r5Gold\r6Ore\r7Food|3500" }, {} },
		{ "by a player without a village", Body(92, 57).U8(1).I32(99).U8(1), {}, {} },
		{ "stolen by one without a village", Body(92, 57).U8(1).I32(99).U8(3).U16(1).U16(2).U16(3),
		    { "\rTotal loss: \r1Gold\r2Ore\r3Food|3500" }, {} },
		{ "war card on the player", Body(92, 57).U8(2).I32(9).I32(7), { "WolfgotYouUsedWar Card|2000" }, { "WolfgotYouUsedWar Card" } },
		{ "war card on another", Body(92, 57).U8(2).I32(9).I32(11), { "WolfgotFoxUsedWar Card|2000" }, { "WolfgotFoxUsedWar Card" } },
		{ "refused: protection", Body(92, 58).U8(1).U8(1), { "Fire CardCan't use during protection|2000" }, {} },
		{ "refused: below level 2", Body(92, 58).U8(2).U8(3), { "Thief CardCan't use in City below LV2|2000" }, {} },
		{ "refused: in battle", Body(92, 58).U8(3).U8(1), { "Fire CardCan't use on City in battle|2000" }, {} },
		{ "refused: no battle", Body(92, 58).U8(4).U8(2), { "Not battle in City|2000" }, {} },
		{ "refused: another reason", Body(92, 58).U8(5).U8(2), {}, {} },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		// One manager and host serve all the cases, so both records are emptied before each
		// message.
		host.notices.clear();
		host.chat.clear();
		Receive(c.body);
		EXPECT_EQ(host.notices, c.notices);
		EXPECT_EQ(host.chat, c.chat);
	}
}

TEST_F(VillageCardManageTest, ShortAnswersReadMissingAmountsAsZeroAndStopAtAMissingByte)
{
	// A kind-3 result cut after the user: the amounts read 0, so only the first notice.
	Receive(Body(92, 56).U8(3).I32(7));
	EXPECT_EQ(host.notices, std::vector<std::string> { " uses Thief CardSuccess!|2000" });
	host.notices.clear();
	// The reason is there but the kind is cut off. A missing byte throws where a missing amount
	// reads 0, and it must do so before any notice goes out.
	EXPECT_ANY_THROW(Receive(Body(92, 58).U8(1)));
	EXPECT_TRUE(host.notices.empty());
}

} // namespace
} // namespace orvel::test
