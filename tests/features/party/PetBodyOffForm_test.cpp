// The pet model change: choosing each side, the checks of each action in their order, the
// shape refusal, the request with the design pet's own id and the answer.
#include "features/party/PetTrainTestKit.h"
#include "support/ByteString.h"
#include "ui/Jarvo_UI_Gauge.h"

namespace orvel::test {
namespace {

rNpcRec Pet(std::uint16_t id, std::string name, std::uint8_t shape = 0)
{
	rNpcRec r = PartyNpc(id, std::move(name));
	r.Type = 11;
	r.Byte56 = shape;
	r.LookCodes = { 111111111, 222222222, 333333333, 444444444 };
	return r;
}

class BodyOffTest : public PetTrainTest {
protected:
	ScopedWindow<TRuvo_BodyOffForm> form { Ruvo_BodyOffForm };
	void SetUp() override
	{
		PetTrainTest::SetUp();
		UseNpcs({ Pet(14001, "Lion"), Pet(14002, "Swan"), Pet(14003, "Crab", 1), PartyNpc(13001, "Guard", 0) });
		AddPartner(2, 1, 14001);
		AddPartner(5, 2, 14002);
		AddPartner(7, 3, 13001); // no pet: never chosen
		form->ItemSlot = 9;
		form->Show();
	}
	void ChooseBoth()
	{
		form->NextTargetClick();
		form->NextDesignClick();
	}
};

TEST_F(BodyOffTest, SidesSkipEachOtherAndNonPets)
{
	form->NextTargetClick();
	EXPECT_EQ(form->TargetSlot, 2);
	EXPECT_TRUE(form->TargetOk->Visible);
	form->NextDesignClick();
	EXPECT_EQ(form->DesignSlot, 5);
	form->NextDesignClick(); // the only other pet is the target
	EXPECT_EQ(form->DesignSlot, 0);
	EXPECT_FALSE(form->DesignOk->Visible);
	form->PrevTargetClick();
	EXPECT_EQ(form->TargetSlot, 5);
}

// Each shown pet carries its level with the label, HP over its maximum, its lives and its
// element in the icon of its side; a side without a pet hides its icon.
TEST_F(BodyOffTest, EachSideShowsItsPetsValuesAndElement)
{
	TFollowNpc &lion = *player->PartnerSlot[2];
	lion.Level = 33;
	lion.Hp = 120;
	lion.MaxHp = 300;
	lion.AttrValues[65] = 4;
	lion.Element = 3;
	form->NextTargetClick();
	form->Draw();
	const TPoint w = form->GetScreenPos();
	const auto at = [](std::int32_t x, std::int32_t y) { return " " + std::to_string(x) + "," + std::to_string(y); };
	const std::int32_t fx = w.X + 335, fy = w.Y + 225;
	for (const std::string &drawn : { "Lv33" + at(fx - 43, fy - 148) + " label", "120/300" + at(fx - 64, fy + 100),
	         "lives 4" + at(fx + 7, fy + 82) })
		EXPECT_NE(std::find(pets.drawn.begin(), pets.drawn.end(), drawn), pets.drawn.end()) << drawn;
	EXPECT_TRUE(form->TargetElement->Visible);
	EXPECT_EQ(form->TargetElement->PicName, "Icon_Element_3_1");
	EXPECT_FALSE(form->DesignElement->Visible);
}

// A pet is drawn in motion 11 by its own look word + 2000, or, carrying another model, by
// that model NPC's figure action word.
TEST_F(BodyOffTest, APetIsDrawnByItsOwnOrItsModelsFigure)
{
	rNpcRec crab = Pet(14003, "Crab");
	crab.PicWord = 2345;
	UseNpcs({ Pet(14001, "Lion"), Pet(14002, "Swan"), crab });
	TFollowNpc &lion = *player->PartnerSlot[2];
	lion.LookNo = 12;
	form->NextTargetClick();
	const TPoint w = form->GetScreenPos();
	const std::string at = " " + std::to_string(w.X + 335) + "," + std::to_string(w.Y + 225) + " motion 11";
	for (const auto &[model, drawn] : { std::pair { 0, "model 2012" + at }, std::pair { 14003, "model 2345" + at } }) {
		SCOPED_TRACE(model);
		form->TargetFigure->AlteredLookId = static_cast<std::uint16_t>(model);
		pets.drawn.clear();
		form->Draw();
		EXPECT_NE(std::find(pets.drawn.begin(), pets.drawn.end(), drawn), pets.drawn.end());
	}
}

TEST_F(BodyOffTest, ConfirmingBothShowsTheBottomOk)
{
	ChooseBoth();
	form->ConfirmTargetClick();
	EXPECT_FALSE(form->TargetOk->Visible);
	EXPECT_FALSE(form->OkButton->Visible);
	form->ConfirmDesignClick();
	ASSERT_EQ(pets.asked, std::vector<std::string> { "Pet LV and stats will disappear. Sure to use as design?" });
	pets.ok();
	EXPECT_TRUE(form->OkButton->Visible);
	// The design pet carries a model: the request still names its own id.
	player->PartnerSlot[5]->AlteredLookId = 14001;
	form->OkClick();
	ASSERT_EQ(pets.asked.back(), "Changing pet model makes it #Runtradeable/#R. Sure?");
	pets.ok();
	ASSERT_EQ(pets.Sends(), std::vector<std::string> { "23/179" });
	EXPECT_EQ(pets.sent[0].body, Bytes({ 23, 179, 9, 0xB1, 0x36, 0xB2, 0x36 }));
	EXPECT_EQ(pets.askedIn, (std::vector<PartyAsk> { PartyAsk::Second, PartyAsk::Second }));
}

TEST_F(BodyOffTest, ShapesMustMatch)
{
	player->PartnerSlot[5]->AlteredLookId = 14003; // the design's model decides the shape
	ChooseBoth();
	form->SendModelChange();
	EXPECT_EQ(pets.LastNotice(), "Unsuitable shape function");
	EXPECT_TRUE(pets.sent.empty());
}

struct SideCheck {
	const char *what;
	std::function<void(TFollowNpc &)> make;
	const char *notice;
};

TEST_F(BodyOffTest, DesignChecksInOrder)
{
	const std::vector<SideCheck> cases {
		{ "wrong", [](TFollowNpc &p) { p.Id = 14003; }, "Wrong object" },
		{ "equipped", [](TFollowNpc &p) { Slot(p.EquipSlot[9]).ItemId = 7; }, "Remove pet equipment first" },
		{ "riding", [](TFollowNpc &p) { p.Ridden = 1; }, "Can't use while riding" },
		{ "following", [this](TFollowNpc &) { player->ActivePartnerId = 14002; }, "Can't use in this state" },
		{ "trade", [this](TFollowNpc &) { train.traded = 14002; }, "Can't use during trade" },
		{ "stall", [this](TFollowNpc &) { train.stall = { 5, 0, 0 }; }, "Can't use when trading" },
		{ "cage", [](TFollowNpc &p) { p.Caged = 1; }, "Can't use, pet is in cage" },
	};
	for (const SideCheck &c : cases) {
		SCOPED_TRACE(c.what);
		AddPartner(5, 2, 14002);
		TFollowNpc &p = *player->PartnerSlot[5];
		p.Ridden = p.Caged = 0;
		if (p.EquipSlot[9]) p.EquipSlot[9]->ItemId = 0;
		player->ActivePartnerId = 0;
		train.traded = 0;
		train.stall = {};
		pets.asked.clear();
		form->Show();
		ChooseBoth();
		c.make(p);
		form->ConfirmDesignClick();
		EXPECT_EQ(pets.LastNotice(), c.notice);
		EXPECT_TRUE(pets.asked.empty());
	}
}

TEST_F(BodyOffTest, TargetSkipsTheEquipmentAndTheBottomOkTheCage)
{
	ChooseBoth();
	Slot(player->PartnerSlot[2]->EquipSlot[8]).ItemId = 7;
	form->ConfirmTargetClick(); // the target may wear things
	EXPECT_FALSE(form->TargetOk->Visible);
	form->DesignConfirmed();
	player->PartnerSlot[2]->Caged = 1;
	form->OkClick();
	EXPECT_EQ(pets.asked.back(), "Changing pet model makes it #Runtradeable/#R. Sure?");
}

TEST_F(BodyOffTest, DismissedTargetIsDroppedNextFrame)
{
	ChooseBoth();
	player->PartnerSlot[2]->Id = 0;
	form->Draw();
	EXPECT_EQ(form->TargetSlot, 0);
	EXPECT_FALSE(form->TargetOk->Visible);
	EXPECT_EQ(form->DesignSlot, 5);
}

TEST_F(BodyOffTest, AnswerDressesTheFirstPetOfThatId)
{
	AddPartner(8, 4, 14001);
	form->HandleModelResult(Bytes({ 1, 0xB1, 0x36, 0xB2, 0x36 }));
	EXPECT_EQ(player->PartnerSlot[2]->AlteredLookId, 14002);
	EXPECT_EQ(player->PartnerSlot[8]->AlteredLookId, 0);
	EXPECT_EQ(pets.LastNotice(), "Lion\xb3\x79\xa7\xce\xa6\xa8\xa5\x5c");
	EXPECT_FALSE(form->Visible);
	player->PartnerSlot[2]->PartColour2.fill(9);
	form->HandleModelResult(Bytes({ 1, 0xB1, 0x36, 0, 0 }));
	EXPECT_EQ(player->PartnerSlot[2]->AlteredLookId, 0);
	LookDigits nines;
	nines.fill(9);
	EXPECT_NE(player->PartnerSlot[2]->PartColour2, nines); // its own look codes again
	EXPECT_EQ(pets.LastNotice(), "Lion\xa6\xa8\xa5\x5c\xc1\xd9\xad\xec\xc3\x7e\xc3\x64\xb3\x79\xab\xac");
	pets.notices.clear();
	form->HandleModelResult(Bytes({ 1, 0x11, 0x11, 0, 0 })); // nobody has it
	EXPECT_TRUE(pets.notices.empty());
}

} // namespace
} // namespace orvel::test
