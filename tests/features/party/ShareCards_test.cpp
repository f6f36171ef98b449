// Making EXP share cards from a partner's or the player's skill EXP, and using them.
#include "features/party/PartyTestKit.h"
#include "features/party/Party_Recv.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"
#include "support/ByteString.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel::test {
namespace {

// ---- Making cards.

class CardMakingTest : public PartyTest {
protected:
	ScopedWindow<TExchangeExpForm> form { ExchangeExpForm };
	ScopedWindow<TRedExchangeExpForm> red { RedExchangeExpForm };
	ScopedWindow<TRuvo_ToShareForm> skill { Ruvo_ToShareForm };
	void SetUp() override
	{
		// The base set-up runs first, because the lines below add to the host and item table that
		// it prepares.
		PartyTest::SetUp();
		rItemRec helmet = PartyItem(21001, "Helm");
		helmet.ReqLevel = 40;
		UseItems({ helmet });
		// Slots 7 and 8 hold the items the two partner windows are opened from: the tests pass 7
		// to form and 8 to red.
		host.bag[7] = 34500;
		host.bag[8] = 34558;
		host.freeSlots = 2;
	}
	// A pet with cards of partner EXP above level 30.
	TFollowNpc &Pet(std::int64_t cards, std::int64_t extra = 0)
	{
		// The EXP is built up from the total of level 30, so the number of cards is exact whatever
		// the level table holds. Pet(0, 11999) is one EXP short of the first card and Pet(1) has
		// exactly one.
		const auto exp = static_cast<std::uint32_t>(Total(30) + cards * TExchangeExpForm::ExpPerPartnerCard + extra);
		// The level is worked out from the same EXP, so the two fields agree. The partner has slot
		// 3 and position 1; OpenFor and the request bodies use the slot.
		return AddPartner(3, 1, 12004, static_cast<std::uint8_t>(calculator->LevelOfExp(exp, false, 1)), exp);
	}
	void Frame(TJarvo_FixedForm &w) { w.Draw(); }
};

TEST_F(CardMakingTest, OpeningNeedsTwelveThousandAboveLevelThirty)
{
	Pet(0, 11999);
	form->OpenFor(7, 3);
	EXPECT_EQ(host.LastNotice(), "Low EXP to convert");
	EXPECT_FALSE(form->Visible);
	Pet(1);
	form->OpenFor(7, 3);
	EXPECT_TRUE(form->Visible);
	EXPECT_EQ(form->Cards(), 1);
	EXPECT_EQ(form->Left, 300 - form->Width); // beside the equipment window
	// This partner has EXP enough at level 40, so the refusal comes from its kind, 13001, and not
	// from the amount.
	AddPartner(4, 2, 13001, 40, Total(40));
	form->OpenFor(7, 4);
	EXPECT_EQ(host.LastNotice(), "Char unavailable");
	// Nothing is expected after these two calls: they only run OpenFor with a bag slot of 51 and a
	// partner slot of 11.
	form->OpenFor(51, 3);
	form->OpenFor(7, 11);
}

TEST_F(CardMakingTest, TwoFreeSlotsHoldOneHundredCardsInAllThreeWindows)
{
	// EXP for 200 cards in every window leaves the free slots as the limit. Two slots take 100
	// cards, so one slot takes 50.
	Pet(200);
	host.skillExp = 200 * TRuvo_ToShareForm::ExpPerSkillCard;
	for (TJarvo_FixedForm *w : { static_cast<TJarvo_FixedForm *>(&*form), static_cast<TJarvo_FixedForm *>(&*red),
	         static_cast<TJarvo_FixedForm *>(&*skill) }) {
		SCOPED_TRACE(w->ClassText);
		// The skill window is not a TExchangeExpForm, while the red one is. The static_cast is
		// therefore valid only after the comparison with skill has failed, here and in the two
		// branches below.
		ShareCardCounter &c = w == &*skill ? skill->Counter : static_cast<TExchangeExpForm *>(w)->Counter;
		const auto ok = [&] {
			if (w == &*skill)
				skill->OkClick();
			else
				static_cast<TExchangeExpForm *>(w)->OkClick();
		};
		if (w == &*skill)
			skill->Open();
		else
			static_cast<TExchangeExpForm *>(w)->OpenFor(7, 3);
		Frame(*w);
		// The three windows share one host, so its records are emptied for each; otherwise the
		// count of questions would add up over the passes.
		host.notices.clear();
		host.asked.clear();
		c.SetCount(101);
		ok();
		EXPECT_EQ(host.LastNotice(), "Not enough space");
		c.SetCount(100);
		ok();
		// One question is the sign that the count passed the space check. It is not confirmed
		// here, so no request follows.
		EXPECT_EQ(host.asked.size(), 1u);
	}
}

TEST_F(CardMakingTest, TypedCountAboveTheCardsMovesTheSliderAndRefuses)
{
	Pet(5);
	form->OpenFor(7, 3);
	Frame(*form);
	form->Counter.CountEditor->SetText("9");
	// Drawing takes the typed text over into the slider, which stops at the 5 cards the EXP
	// allows.
	Frame(*form);
	EXPECT_EQ(form->Counter.Count(), 5);
	// The slider now stands at a possible 5, yet OK still refuses, because 9 was typed. Limiting
	// the slider must not turn a wrong entry into a request for fewer cards.
	form->OkClick();
	EXPECT_EQ(host.LastNotice(), "Not enough EXP to convert to cards");

	// 120,000 skill EXP gives two cards, so a typed 3 is one too many. The blank at the end of the
	// notice is part of the expected text.
	host.skillExp = 120000;
	skill->Open();
	skill->Counter.CountEditor->SetText("3");
	Frame(*skill);
	EXPECT_EQ(skill->Counter.Count(), 2);
	skill->OkClick();
	EXPECT_EQ(host.LastNotice(), "Not enough proficiency ");
}

TEST_F(CardMakingTest, AWornItemAboveTheNewLevelMustComeOff)
{
	// All 60 cards together take the partner back to the total of level 30, ten levels below what
	// the helmet needs.
	TFollowNpc &p = Pet(60);
	p.EquipSlotAt(9).ItemId = 21001; // needs level 40
	// The level depends on the EXP table. Below 40 the partner could not wear the helmet in the
	// first place and the test would prove nothing.
	ASSERT_GE(p.Level, 40);
	form->OpenFor(7, 3);
	Frame(*form);
	form->Counter.SetCount(60);
	form->OkClick();
	// The item's name follows the text directly, without a blank.
	EXPECT_EQ(host.LastNotice(), "First removeHelm");
	EXPECT_TRUE(host.asked.empty());
}

TEST_F(CardMakingTest, OneConfirmationPerOpening)
{
	Pet(10);
	form->OpenFor(7, 3);
	Frame(*form);
	form->Counter.SetCount(2);
	form->OkClick();
	ASSERT_EQ(host.asked.size(), 1u);
	// Confirming sends the first request. The second OkClick then sends at once, so two sends
	// stand against a single question.
	host.ok();
	form->Counter.SetCount(3);
	form->OkClick();
	EXPECT_EQ(host.asked.size(), 1u);
	ASSERT_EQ(host.Sends(), (std::vector<std::string> { "100/2", "100/2" }));
	// After the two message bytes come the count in two bytes, low byte first, and the partner's
	// slot: 2, 0, 3.
	EXPECT_EQ(host.sent[0].body, Bytes({ 100, 2, 2, 0, 3 }));
	EXPECT_EQ(host.sent[1].body, Bytes({ 100, 2, 3, 0, 3 }));
	// A sent request puts the count back to 0, so each further request needs a new count.
	EXPECT_EQ(form->Counter.Count(), 0);
	form->CloseClick();
	// Closing and opening again brings the question back.
	form->OpenFor(7, 3);
	form->Counter.SetCount(1);
	form->OkClick();
	EXPECT_EQ(host.asked.size(), 2u);
}

TEST_F(CardMakingTest, RedAndSkillBodies)
{
	Pet(10);
	red->OpenFor(8, 3);
	red->Counter.SetCount(4);
	red->OkClick();
	host.ok();
	host.skillExp = 150000;
	skill->Open();
	skill->Counter.SetCount(3);
	skill->OkClick();
	host.ok();
	ASSERT_EQ(host.Sends(), (std::vector<std::string> { "100/3", "100/1" }));
	EXPECT_EQ(host.askedIn, (std::vector<PartyAsk> { PartyAsk::Plus2, PartyAsk::Plus2 }));
	// The red window writes its count in four bytes (4, 0, 0, 0) before the partner's slot; the
	// skill window writes two and names no partner.
	EXPECT_EQ(host.sent[0].body, Bytes({ 100, 3, 4, 0, 0, 0, 3 }));
	EXPECT_EQ(host.sent[1].body, Bytes({ 100, 1, 3, 0 }));
}

// The states are added one at a time and none is taken back. Each new notice therefore proves that
// its check comes before the earlier ones: battle, then stall, then cage, then the missing item.
TEST_F(CardMakingTest, PartnerRefusals)
{
	TFollowNpc &p = Pet(10);
	form->OpenFor(7, 3);
	form->Counter.SetCount(1);
	host.bag.erase(7);
	form->OkClick();
	EXPECT_EQ(host.LastNotice(), "No EXP item in inventory");
	p.Caged = 1;
	form->OkClick();
	EXPECT_EQ(host.LastNotice(), "Can't use, pet is in cage");
	host.stall = true;
	form->OkClick();
	EXPECT_EQ(host.LastNotice(), "Can't use when selling pet");
	player->FightState = 1;
	form->OkClick();
	EXPECT_EQ(host.LastNotice(), "Not available in battle");
	EXPECT_TRUE(host.sent.empty());
	// A lifeless partner is drawn grey.
	p.AttrValues[65] = 0;
	// The battle state is taken back before the window is drawn; the cage and the stall stay set.
	player->FightState = 0;
	Frame(*form);
	EXPECT_NE(std::find(host.drawn.begin(), host.drawn.end(),
	              "12004 " + std::to_string(form->Left + 54) + "," + std::to_string(form->Top + 51) + " dim"),
	    host.drawn.end());
}

// ---- Using cards.

class CardUseTest : public PartyTest {
protected:
	ScopedWindow<TNpcExpCardForm> card { NpcExpCardForm };
	ScopedWindow<TShareCard_BtnForm> popup { ShareCard_BtnForm };
	void SetUp() override
	{
		PartyTest::SetUp();
		host.bag[5] = 34395;
		host.counts[5] = 3;
		host.bag[6] = 34555;
		// The equipment window shows position 2, where Partner() places the partner of slot 4. The
		// different numbers reveal a mix-up of slot and position.
		host.equip.shownPartnerNo = 2;
		player->Level = 50;
	}
	TFollowNpc &Partner(std::uint8_t level, std::uint32_t exp) { return AddPartner(4, 2, 12004, level, exp); }
};

TEST_F(CardUseTest, TheWindowIsMadeHiddenWithEmptyState)
{
	EXPECT_FALSE(card->Visible);
	EXPECT_EQ(card->Left, 550);
	EXPECT_EQ(card->Top, 70);
	EXPECT_EQ(card->Width, 240);
	EXPECT_EQ(card->Height, 292);
	EXPECT_TRUE(card->PicName.empty());
	EXPECT_FALSE(card->PixelHitTest);
	EXPECT_TRUE(card->Request.empty());
	EXPECT_EQ(card->PartnerIdx, 0);
	EXPECT_EQ(card->RaisedOnce, 0);
}

TEST_F(CardUseTest, ACardGoesToTheShownPartner)
{
	Partner(40, Total(40));
	card->UseCard(5);
	ASSERT_EQ(host.Sends(), std::vector<std::string> { "23/162" });
	// The body names the bag slot 5 and the partner's slot 4, not its position 2.
	EXPECT_EQ(host.sent[0].body, Bytes({ 23, 162, 5, 4 }));
	// After a send the window has let go of the card: no slot is remembered and the bag cell is
	// unlocked.
	EXPECT_EQ(card->CardSlot, 0);
	EXPECT_EQ(host.CellLock(5), 0);
}

TEST_F(CardUseTest, LevelTestsAgainstThePlayersTotalLevel)
{
	struct Case {
		const char *name;
		std::uint8_t level;
		// The card in slot 5 gives 10,000 EXP. With the player at 50, a partner 10,000 below the
		// total of level 51 would reach it and is refused; with 10,001 missing it ends one short
		// and may use the card.
		std::int64_t expAbove; // above the level's total
		std::uint8_t rebirths;
		bool refused;
	};
	for (const Case c : {
	         Case { "above the player", 51, 0, 0, true },
	         Case { "at the player's level, reaching the next", 50, Total(51) - Total(50) - 10000, 0, true },
	         Case { "at the player's level, short of the next", 50, Total(51) - Total(50) - 10001, 0, false },
	         Case { "the card lifts it past the player", 49, Total(51) - Total(49) - 10000, 0, true },
	         Case { "reborn players count 120 levels more", 60, 0, 1, false },
	     }) {
		SCOPED_TRACE(c.name);
		host.notices.clear();
		host.sent.clear();
		player->SecondCareer = c.rebirths;
		// The level field stays as given even where the EXP already belongs to a higher level, as
		// in the case of level 49. The check has to go by EXP there.
		Partner(c.level, static_cast<std::uint32_t>(Total(c.level) + c.expAbove));
		card->UseCard(5);
		EXPECT_EQ(host.sent.empty(), c.refused);
		EXPECT_EQ(host.LastNotice(), c.refused ? "Can't exceed your LV" : "");
	}
}

TEST_F(CardUseTest, TheCapIsLevel195sTotal)
{
	player->Level = 80;
	// 80 + 120 = 200 lies above 195, so the cap decides here and not the player's level.
	player->SecondCareer = 1; // level 200 in total
	Partner(194, Total(195) - 500000 + 1);
	card->UseCard(6);
	EXPECT_EQ(host.LastNotice(), "Reached upper limit");
	EXPECT_TRUE(host.sent.empty());
	// The 500,000 EXP of this card end exactly on the cap, which is allowed; one more was refused
	// above. The test against the player's level differs, since reaching the next level's total is
	// already too much.
	Partner(194, Total(195) - 500000);
	card->UseCard(6);
	EXPECT_EQ(host.Sends(), std::vector<std::string> { "23/162" });
}

TEST_F(CardUseTest, NoPartnerShownAndTheBattleStop)
{
	Partner(40, Total(40));
	host.equip.shownPartnerNo = 0;
	card->UseCard(5);
	EXPECT_EQ(host.LastNotice(), "Can't use this pet");
	host.equip.shownPartnerNo = 2;
	host.battle.running = true;
	// The battle stop needs the partner's own id among the fighters as well as a running battle.
	host.fighting = { 12004 };
	card->UseCard(5);
	EXPECT_TRUE(host.sent.empty());
	EXPECT_EQ(host.notices.size(), 1u); // only the first use's notice
	// The silent stop keeps the card marked in use until the next hide.
	EXPECT_EQ(card->CardSlot, 5);
	EXPECT_EQ(host.CellLock(5), TNpcExpCardForm::CardInUseLockState);
	card->Hide();
	EXPECT_EQ(host.CellLock(5), 0);
}

TEST_F(CardUseTest, AWholeStackFromThePopup)
{
	player->Level = 41;
	// The stack in slot 5 holds three cards. 30,001 missing to level 42 leaves the partner one EXP
	// short after all three.
	Partner(41, Total(42) - 30001);
	popup->OpenAt(5, { 100, 200 });
	EXPECT_TRUE(popup->Visible);
	EXPECT_EQ(popup->AllButton->Left, 110);
	EXPECT_EQ(popup->AllButton->Top, 180);
	EXPECT_EQ(popup->CancelButton->Top, 205);
	popup->UseAllCards();
	ASSERT_EQ(host.Sends(), std::vector<std::string> { "23/173" });
	// The request for a whole stack has its own number and carries no count, only the bag slot and
	// the partner's slot.
	EXPECT_EQ(host.sent[0].body, Bytes({ 23, 173, 5, 4 }));
	EXPECT_FALSE(popup->Visible);

	// Three cards are 30,000 EXP: one more reaches the level after the player's.
	Partner(41, Total(42) - 30000);
	popup->OpenAt(5, { 100, 200 });
	popup->UseAllCards();
	EXPECT_EQ(host.LastNotice(), "Can't exceed your LV");
	EXPECT_EQ(host.sent.size(), 1u);
	host.bag[5] = 0; // the stack went away: nothing is sent
	popup->OpenAt(5, { 100, 200 });
	popup->UseAllCards();
	EXPECT_EQ(host.sent.size(), 1u);
}

TEST_F(CardUseTest, ResultNotices)
{
	AddPartner(4, 2, 12004).Name = "Puppy";
	net::ReceiveRegistry registry;
	RegisterPartyReceive(registry);
	const auto receive = [&](const std::string &body) {
		const net::ReceiveRegistry::Slot *slot = registry.SubSlot(88, 30);
		ASSERT_NE(slot, nullptr);
		// The reader gets the body without its first byte, as the message number is passed
		// separately. It reads from a view, so the body has to outlive the handler's call.
		net::BodyReader reader(88, std::string_view(body).substr(1));
		slot->handler(reader);
	};
	// 12 selects the card results and 1 the card of 10,000 EXP. 0xE4, 0x2E is 12004, low byte
	// first, which finds Puppy; the last byte is the number of levels gained.
	receive(Bytes({ 88, 30, 12, 1, 0xE4, 0x2E, 2 }));
	EXPECT_EQ(host.LastNotice(), "PuppyObtain 10000EXP,Upgrade 2 LV");
	// Kind 2 brings its EXP along in four bytes: 0x000F4240 is 1,000,000. With 0 levels gained the
	// notice ends after the EXP.
	receive(Bytes({ 88, 30, 12, 2, 0xE4, 0x2E, 0, 0x40, 0x42, 0x0F, 0 }));
	EXPECT_EQ(host.LastNotice(), "PuppyObtain 1000000EXP");
	// 0x1111 matches no partner, so the notice starts without a name.
	receive(Bytes({ 88, 30, 12, 3, 0x11, 0x11, 0 }));
	EXPECT_EQ(host.LastNotice(), "Obtain 500000EXP");
	host.notices.clear();
	receive(Bytes({ 88, 30, 12, 4, 0xE4, 0x2E, 0 }));
	receive(Bytes({ 88, 30, 11, 1, 0xE4, 0x2E, 0 })); // another selector's case
	// A body that ends before the selector has to be dropped without a notice.
	receive(Bytes({ 88, 30 }));
	EXPECT_TRUE(host.notices.empty());
}

} // namespace
} // namespace orvel::test
