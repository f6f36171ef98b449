// The mini panel reads its partner afresh from the player, the inn records or a bed.
#include "features/party/Zello_MiniPetInfo.h"

#include "features/party/INNManage.h"
#include "features/party/PartyTestKit.h"
#include "actors/LookDigits.h"
#include "items/Gd_Utensil.h"
#include "rules/ItemSetRules.h"

namespace orvel::test {
namespace {

// Checks the values and the figure a panel takes from its partner. The helpers lay out a stored
// partner byte by byte, and the same layout is read back through the inn's records and through
// ReadBedPanelValues, while player partners come from AddPartner. Values are compared directly,
// and drawing is judged by what the host recorded. Words go in low byte first, so the buffer must
// already reach one byte past the given offset.
void PutWord(std::string &b, std::size_t at, std::uint16_t v)
{
	b[at] = static_cast<char>(v & 0xFF);
	b[at + 1] = static_cast<char>(v >> 8);
}

// A stored partner's leading fields as the inn record and the bed block share them.
std::string StoredPartnerBytes(std::size_t size, std::uint16_t npc, std::uint8_t level, std::uint16_t hp,
    std::uint16_t sp)
{
	// Zero filling makes every field not set below read as 0; the size must be at least 28 because
	// byte 27 is written.
	std::string b(size, '\0');
	PutWord(b, 0, npc);
	// The name's length comes before its text. Five bytes replace five, so the string keeps its
	// size and the later offsets stay true.
	b[2] = 5;
	b.replace(3, 5, "Kitty");
	PutWord(b, 13, hp);
	PutWord(b, 15, sp);
	PutWord(b, 19, 30); // HP attribute
	PutWord(b, 23, 20); // SP attribute
	b[27] = static_cast<char>(level);
	return b;
}

using MiniPetInfoTest = InnPartyTest;

TEST_F(MiniPetInfoTest, SourcesGiveTheirPartnersValues)
{
	TFollowNpc &p = AddPartner(3, 1, 12004, 35);
	p.Hp = 25;
	p.MaxHp = 205;
	p.Sp = 26;
	p.MaxSp = 206;
	p.Caged = 1;
	TZello_MiniPetInfo panel;
	// SourceKind keeps its initial value here, which reads the player's partner slot.
	panel.SlotNo = 3;
	MiniPetValues v = panel.Values();
	EXPECT_EQ(v.npc, 12004);
	EXPECT_EQ(v.level, 35);
	EXPECT_EQ(v.hp, 25);
	EXPECT_EQ(v.maxHp, 205);
	EXPECT_EQ(v.sp, 26);
	EXPECT_EQ(v.maxSp, 206);
	EXPECT_EQ(v.lives, 5);
	EXPECT_TRUE(v.caged);

	std::string record = StoredPartnerBytes(TINNManage::RecordSize, 12002, 12, 40, 30);
	record[36] = 2; // lives
	record[122] = 1; // caged
	// The look differs from the NPC number 12002, so mixing up the two fields would show.
	PutWord(record, 125, 12003);
	inn.SetRecord(4, record);
	panel.SourceKind = 2;
	panel.SlotNo = 4;
	v = panel.Values();
	EXPECT_EQ(v.npc, 12002);
	EXPECT_EQ(v.level, 12);
	EXPECT_EQ(v.hp, 40);
	EXPECT_EQ(v.sp, 30);
	// The expected maximum is worked out from level 12 and the HP attribute 30 in the record.
	EXPECT_EQ(v.maxHp, calculator->CalcMaxHP(12, 30, 0, 0, 0, nullptr));
	EXPECT_EQ(v.maxSp, calculator->CalcMaxSP(12, 20, 0, 0));
	EXPECT_EQ(v.lives, 2);
	EXPECT_EQ(v.look, 12003);
	EXPECT_TRUE(v.caged);

	// A bed's block: lives and look far on, never caged.
	std::string bed = StoredPartnerBytes(rBedRec::kPartnerSize, 12004, 20, 50, 60);
	bed[759] = 0;
	// This is the byte that means caged in an inn record; set here, it must not make the bed's
	// partner caged.
	bed[122] = 1;
	PutWord(bed, 770, 12002);
	v = ReadBedPanelValues(bed);
	EXPECT_EQ(v.npc, 12004);
	EXPECT_EQ(v.level, 20);
	EXPECT_EQ(v.hp, 50);
	EXPECT_EQ(v.sp, 60);
	EXPECT_EQ(v.maxHp, calculator->CalcMaxHP(20, 30, 0, 0, 0, nullptr));
	EXPECT_EQ(v.lives, 0);
	EXPECT_EQ(v.look, 12002);
	EXPECT_FALSE(v.caged);
}

TEST_F(MiniPetInfoTest, ShortOrMissingRecordsReadEmpty)
{
	// Two bytes hold just the NPC number: 01 2F reads as 0x2F01, and the level at byte 27 lies
	// past the end, so it reads 0.
	inn.SetRecord(2, std::string("\x01\x2F", 2));
	EXPECT_EQ(inn.Partner(2).npc, 0x2F01);
	EXPECT_EQ(inn.Partner(2).level, 0);
	EXPECT_EQ(inn.Partner(11).npc, 0);
	EXPECT_EQ(ReadBedPanelValues("").npc, 0);
	TZello_MiniPetInfo panel;
	panel.SlotNo = 11;
	EXPECT_EQ(panel.Values().npc, 0);
}

TEST_F(MiniPetInfoTest, FillIsTheCeilingPercentage)
{
	struct Case {
		std::int32_t value, maximum, percent;
	};
	// 1 of 1000 is 0.1 percent and rounds up to 1, 999 rounds up to 100. Values outside the range
	// are held to 0 and 100, and a maximum of 0 gives -1.
	for (const Case c : { Case { 1, 1000, 1 }, Case { 0, 1000, 0 }, Case { 500, 1000, 50 }, Case { 999, 1000, 100 },
	         Case { 1200, 1000, 100 }, Case { -5, 100, 0 }, Case { 5, 0, -1 } })
		EXPECT_EQ(TZello_MiniPetInfo::FillPercent(c.value, c.maximum), c.percent) << c.value << "/" << c.maximum;
}

TEST_F(MiniPetInfoTest, FigureIsDimmedWithoutLivesAndCagedShowsNoFigure)
{
	AddPartner(1, 1, 12004, 10, 0, 0);
	TZello_MiniPetInfo panel;
	panel.Setup("", 100, 50, 60, 30);
	panel.SlotNo = 1;
	panel.DrawPanel();
	ASSERT_EQ(host.drawn.size(), 1u);
	// The figure lands 11 right of and 6 above the 100, 50 given to Setup.
	EXPECT_EQ(host.drawn[0], "12004 111,44 dim");
	player->PartnerSlot[1]->Caged = 1;
	host.drawn.clear();
	panel.DrawPanel();
	EXPECT_TRUE(host.drawn.empty());
	EXPECT_EQ(panel.GetHpFramePos(), (TPoint { 38, 11 }));
	EXPECT_EQ(panel.GetSpFramePos(), (TPoint { 38, 19 }));
}

// The figure takes its NPC record's look codes; a pet then takes the player's own colours
// of its kind over them, a human partner keeps the record's.
TEST_F(MiniPetInfoTest, APetShowsThePlayersColoursOfItsKind)
{
	rNpcRec pet = PartyNpc(12004, "Puppy"), human = PartyNpc(13001, "Guard");
	// Equal codes for both NPCs leave the kind of partner as the reason for any difference in
	// colours.
	pet.LookCodes = human.LookCodes = { 111111111, 222222222, 333333333, 444444444 };
	UseNpcs({ pet, human });
	player->PetCodes[static_cast<std::size_t>(PetKindOfNpcId(12004))] = 123456789;
	struct Case {
		std::uint32_t npc;
		std::array<std::uint8_t, 3> at39, at3;
	};
	// This panel is never drawn; it only holds the record's codes split into digits, for
	// comparison.
	TZello_MiniPetInfo reference;
	for (std::uint32_t part = 1; part <= 4; ++part)
		SeparatePatt(reference.Figure->PartColour2, pet.LookCodes[part - 1], part, -1);
	const auto &r = reference.Figure->PartColour2;
	for (const Case c : { Case { 12004, { 1, 2, 3 }, { 4, 5, 6 } }, Case { 13001, { r[39], r[40], r[41] }, { r[3], r[4], r[5] } } }) {
		SCOPED_TRACE(c.npc);
		AddPartner(1, 1, c.npc);
		TZello_MiniPetInfo panel;
		panel.SlotNo = 1;
		// The host's list grows with each draw, so it is emptied for the count of one below to
		// hold in the second case.
		host.drawn.clear();
		panel.DrawPanel();
		ASSERT_EQ(host.drawn.size(), 1u);
		const auto &looks = host.figureLooks;
		EXPECT_EQ((std::array<std::uint8_t, 3> { looks[39], looks[40], looks[41] }), c.at39);
		EXPECT_EQ((std::array<std::uint8_t, 3> { looks[3], looks[4], looks[5] }), c.at3);
		EXPECT_EQ(looks[0], r[0]); // the record's digits outside the pet's groups
	}
}

} // namespace
} // namespace orvel::test
