// The follower partners: the full records of 15/8, the new partner of 15/1, the partner
// messages, and the inn's moves between its records and the partner slots.
#include "TeamTestKit.h"

#include "actors/Kestu_WorldPlayer.h"
#include "features/party/INNManage.h"
#include "rules/TCalculator.h"

namespace orvel::test {
namespace {

void Put16(std::string &s, std::uint32_t v)
{
	s.push_back(static_cast<char>(v & 0xFF));
	s.push_back(static_cast<char>((v >> 8) & 0xFF));
}

void Put32(std::string &s, std::uint32_t v)
{
	Put16(s, v & 0xFFFF);
	Put16(s, v >> 16);
}

// One 15/8 record; equip(i) gives equipment record i's item id (1..12).
std::string InitRecord(std::uint8_t slot, std::uint16_t npc, std::string_view name, std::int32_t exp = 100,
    std::function<std::uint16_t(int)> equip = {})
{
	std::string r;
	r.push_back(static_cast<char>(slot));
	Put16(r, npc);
	Put32(r, static_cast<std::uint32_t>(exp));
	r.push_back(12); // level
	Put16(r, 90); // HP
	Put16(r, 40); // SP
	for (int i = 0; i < 5; ++i) Put16(r, static_cast<std::uint32_t>(10 + i)); // INT STR CON AGI WIS
	r.push_back(7); // first partner byte
	r.push_back(66); // friendliness
	r.push_back(1); // own
	Put16(r, 37);
	r.push_back(67);
	Put16(r, 66);
	r.push_back(3); // lives
	Put32(r, 69);
	r.push_back(static_cast<char>(name.size()));
	r += name;
	for (int i = 0; i < 6; ++i) {
		r.push_back(static_cast<char>(i + 1));
		Put32(r, static_cast<std::uint32_t>(1000 * (i + 1)));
	}
	r.append(6 * 21, '\0');
	r.push_back(2); // model changes
	r.push_back(55); // fatigue
	for (int i = 1; i <= 12; ++i) {
		std::string e(23, '\0');
		const std::uint16_t id = equip ? equip(i) : 0;
		e[0] = static_cast<char>(id & 0xFF);
		e[1] = static_cast<char>(id >> 8);
		e[19] = static_cast<char>(0x19);
		r += e;
	}
	r.push_back(4); // potential
	r.push_back(1); // in cage
	r.push_back(5); // daily trainings
	r.push_back(1); // EXP converted
	Put16(r, 0);
	r += std::string("\x01\x02\x03\x04\x05", 5);
	return r;
}

class FNpcManageTest : public TeamTest {
protected:
	void SetUp() override
	{
		TeamTest::SetUp();
		UseItems({ Weapon(19500, 11), Weapon(19600, 17), Weapon(19700, 18) });
	}
	static rItemRec Weapon(std::uint16_t id, std::uint8_t kind)
	{
		rItemRec r = PartyItem(id, "item");
		r.Kind = kind;
		return r;
	}
	void Init(const std::string &records) { partners.RevInitFNpc(Body({ 8 }) + records); }
};

TEST_F(FNpcManageTest, ABodyOfTwoBytesStillShowsTheActivePartnerAndLoadsTheProfile)
{
	Init("");
	EXPECT_EQ(teamHost.profiles, 1);
	EXPECT_EQ(player->PartnerCount, 0);
}

TEST_F(FNpcManageTest, RecordsFillThePartnerSlots)
{
	Init(InitRecord(1, 12004, "Puppy") + InitRecord(3, 13001, std::string(18, 'G')));
	const TFollowNpc &pup = player->PartnerAt(1);
	EXPECT_EQ(pup.Id, 12004u);
	EXPECT_EQ(pup.Name, "Puppy");
	EXPECT_EQ(pup.Level, 12);
	EXPECT_EQ(pup.AttrValues[36], 100);
	EXPECT_EQ(pup.AttrValues[27], 10); // INT
	EXPECT_EQ(pup.AttrValues[33], 14); // WIS
	EXPECT_EQ(pup.FollowerAttr64, 66);
	EXPECT_EQ(pup.AttrValues[65], 3);
	EXPECT_EQ(pup.SkillLearned[6], 6);
	EXPECT_EQ(pup.SkillExp[2], 2000u);
	EXPECT_EQ(pup.ModelChanges, 2);
	EXPECT_EQ(pup.Fatigue, 55);
	EXPECT_EQ(pup.Potential, 4);
	EXPECT_EQ(pup.Caged, 1);
	EXPECT_EQ(pup.DailyTrainings, 5);
	EXPECT_EQ(pup.MaidCounters[4], 5);
	// A name of 18 characters keeps its first 17; an empty one is a record of 481 bytes.
	EXPECT_EQ(player->PartnerAt(3).Name, std::string(17, 'G'));
	EXPECT_EQ(InitRecord(1, 1, "").size(), 481u);
	EXPECT_EQ(teamHost.profiles, 1);
}

// Equipment records 7 to 11 go into the slot their byte 19 names, bytes 20, 21 and 22 being
// the second, fourth and third extra fields; the other records go by their item's kind and
// their bytes 19 to 22 are not read. A look record's bytes 19 and 20 are its second and third
// extras, the first staying 0.
TEST_F(FNpcManageTest, RecordExtrasAndTheSlotByteOfRecordsSevenToEleven)
{
	UseItems({ Weapon(19500, 11), Weapon(19600, 17), Weapon(19700, 18), Weapon(19800, 1) });
	std::string rec = InitRecord(1, 12004, "Puppy", 100, [](int i) -> std::uint16_t {
		if (i == 1) return 19500; // kind 11 by its kind
		if (i == 8) return 19600; // kind 17 into the slot byte 19 names
		if (i == 12) return 19700; // kind 18 by its kind (place 12)
		return 0;
	});
	constexpr std::size_t kSkills = 36 + 5; // after the name "Puppy"
	const auto putAt = [&rec](std::size_t at, std::initializer_list<int> bytes) {
		for (const int b : bytes) rec[at++] = static_cast<char>(b);
	};
	const std::size_t look1 = kSkills + 30, equip1 = kSkills + 158;
	putAt(look1, { 0x58, 0x4D }); // item 19800, kind 1
	putAt(look1 + 19, { 0x61, 0x62 });
	putAt(equip1 + 19, { 0x11, 0x12, 0x13, 0x14 });
	putAt(equip1 + 23 * 7 + 19, { 9, 0x20, 0x21, 0x22 }); // record 8 names slot 9
	Init(rec);
	const TFollowNpc &p = player->PartnerAt(1);
	const TEquip &look = p.LookSlotAt(1), &bag = p.EquipSlotAt(9), &first = p.EquipSlotAt(1);
	EXPECT_EQ(look.ItemId, 19800);
	EXPECT_EQ((std::array { look.AttrE, look.AttrF, look.AttrG }), (std::array<std::uint8_t, 3> { 0, 0x61, 0x62 }));
	EXPECT_EQ(p.EquipSlotAt(8).ItemId, 0);
	EXPECT_EQ(bag.ItemId, 19600);
	EXPECT_EQ((std::array { bag.AttrE, bag.AttrF, bag.AttrG, bag.AttrH }),
	    (std::array<std::uint8_t, 4> { 0, 0x20, 0x22, 0x21 }));
	EXPECT_EQ(first.ItemId, 19500);
	EXPECT_EQ((std::array { first.AttrE, first.AttrF, first.AttrG, first.AttrH }), (std::array<std::uint8_t, 4> {}));
	EXPECT_EQ(p.EquipSlotAt(12).ItemId, 19700);
}

TEST_F(FNpcManageTest, ASlotAboveTenEndsTheRecordsWithADebugLine)
{
	Init(InitRecord(1, 12004, "Puppy") + InitRecord(11, 12002, "Kitty"));
	EXPECT_EQ(player->PartnerAt(1).Id, 12004u);
	ASSERT_EQ(teamHost.debug.size(), 1u);
	EXPECT_NE(teamHost.debug[0].find("In <procedure TFNpcManage.RevInitFNpc>"), std::string::npos);
	EXPECT_EQ(teamHost.profiles, 0);
}

TEST_F(FNpcManageTest, ANegativeExpOrARecordCutShortEndsTheRecords)
{
	Init(InitRecord(2, 12004, "Puppy", -5));
	EXPECT_EQ(teamHost.debug.size(), 1u);
	const std::string cut = InitRecord(2, 12004, "Puppy");
	Init(cut.substr(0, cut.size() - 1));
	EXPECT_EQ(teamHost.debug.size(), 2u);
	EXPECT_EQ(player->PartnerAt(2).Id, 0u);
}

std::string NewPartner(std::uint32_t owner, std::uint32_t npc)
{
	std::string b { 1 };
	Put32(b, owner);
	Put32(b, npc);
	b.push_back(1);
	for (int i = 0; i < 5; ++i) Put16(b, 20);
	b.push_back(30); // level
	Put32(b, 5000);
	b.append(30, '\0');
	b.push_back(70); // friendliness
	b.push_back(4); // lives
	b.push_back(0);
	Put32(b, 0);
	Put16(b, 0);
	b.append(4, '\0');
	Put16(b, 0);
	return b;
}

TEST_F(FNpcManageTest, ANewPartnerAlreadyOwnedLeavesTheRealOneAlone)
{
	partners.RevNewPartner(NewPartner(1, 12004));
	const std::uint8_t slot = player->PartnerSlotById(12004);
	ASSERT_NE(slot, 0);
	EXPECT_EQ(player->PartnerAt(slot).Level, 30);
	player->PartnerAt(slot).Level = 31;
	partners.RevNewPartner(NewPartner(1, 12004));
	EXPECT_EQ(player->PartnerAt(slot).Level, 31);
	EXPECT_EQ(player->PartnerAt(0).Level, 30);
	EXPECT_EQ(player->PartnerCount, 1);
}

// The maximum SP takes the partner's code-49 value whole (a negative one lowers it) and its
// further SP bonus as a 16-bit addition.
TEST_F(FNpcManageTest, MaximumSpTakesCode49Whole)
{
	rFormulaRec formula;
	formula.SpBase = 500;
	TCalculator calculator(formula);
	Calculator = &calculator;
	AddPartner(1, 1, 12004);
	TFollowNpc &p = player->PartnerAt(1);
	p.AttrValues[49] = -10;
	p.AttrValues[208] = 65536 + 7;
	TFNpcManage::RefreshPartnerStats(1);
	Calculator = nullptr;
	EXPECT_EQ(p.MaxSp, 500 - 10 + 7);
}

TEST_F(FNpcManageTest, ResetToLevelOneStartsFriendly)
{
	AddPartner(1, 1, 12004, 40);
	TFNpcManage::ResetPartnerToLevel1(1);
	EXPECT_EQ(player->PartnerAt(1).Level, 1);
	EXPECT_EQ(player->PartnerAt(1).FollowerAttr64, 60);
}

TEST_F(FNpcManageTest, ExtraBattlePartners)
{
	AddPartner(1, 1, 12004);
	AddPartner(2, 2, 12002);
	// 19/9 lists an id twice: both entries take the slot.
	partners.RevExtraPartnerOn(Body({ 8, 0xE2, 0x2E }));
	EXPECT_EQ(player->ExtraPartners[1], 2);
	partners.RevExtraPartnerOn(Body({ 8, 0xE2, 0x2E }));
	EXPECT_EQ(player->ExtraPartners[2], 0);
	team.RevExtraPartners(Body({ 9, 2, 0xE4, 0x2E, 0xE4, 0x2E }));
	EXPECT_EQ(player->ExtraPartners[2], 1);
	EXPECT_EQ(player->ExtraPartners[3], 1);
	partners.RevExtraPartnerOff(Body({ 10, 0xE2, 0x2E }));
	EXPECT_EQ(player->ExtraPartners[1], 0);
}

TEST_F(FNpcManageTest, AnActivePartnerThatCannotFightIsSentBack)
{
	AddPartner(1, 1, 12004);
	player->ActivePartner = 0;
	teamHost.cannotFight = true;
	team.RevActivePartner(Body({ 4, 0xE4, 0x2E, 0, 0 }));
	EXPECT_EQ(teamHost.Sends(), std::vector<std::string> { "19/2" });
	EXPECT_EQ(player->ActivePartner, 0);
	teamHost.cannotFight = false;
	team.RevActivePartner(Body({ 4, 0xE4, 0x2E, 0, 0 }));
	EXPECT_EQ(player->ActivePartner, 1);
}

// A pet's colour code fills its pet digits: the three groups of 123456789 go into digits
// 39..41, 3..5 and 6..8; the first group does not go into digits 0..2.
TEST_F(FNpcManageTest, APetsColourCodeFillsItsPetDigits)
{
	const auto expectPetDigits = [](const TFollowNpc &pet) {
		const LookDigits &d = pet.PartColour2;
		EXPECT_EQ((std::array { d[39], d[40], d[41], d[3], d[4], d[5], d[6], d[7], d[8] }),
		    (std::array<std::uint8_t, 9> { 1, 2, 3, 4, 5, 6, 7, 8, 9 }));
		EXPECT_NE((std::array { d[0], d[1], d[2] }), (std::array<std::uint8_t, 3> { 1, 2, 3 }));
	};
	{
		SCOPED_TRACE("19/1: the local player brings out its pet");
		AddPartner(1, 1, 12004); // pet kind 2
		player->PetCodes[2] = 123456789;
		partners.RevBringOutPartner(Body({ 1, 0xE4, 0x2E, 0, 0 }));
		expectPetDigits(player->PartnerAt(1));
	}
	{
		SCOPED_TRACE("15/4: another player's pet shown, coloured by its world record");
		TWHumManage registry;
		WHumManage = &registry;
		TWorldPlayer rec;
		rec.Id = 21;
		registry.Store(rec);
		TPlayers &owner = Other(6, 21, "Bard");
		std::string b = Body({ 4 });
		PutId(b, 21);
		PutId(b, 12004);
		b += std::string { 0, 1, 0 }; // not ridden, own flag, no name
		PutId(b, 123456789);
		b += std::string(2, '\0');
		partners.RevShownPartners(b);
		WHumManage = nullptr;
		expectPetDigits(owner.PartnerAt(1));
	}
}

class InnMovesTest : public FNpcManageTest {
protected:
	void SetUp() override
	{
		FNpcManageTest::SetUp();
		INNManage = &inn;
	}
	void TearDown() override
	{
		INNManage = nullptr;
		FNpcManageTest::TearDown();
	}
	TFollowNpc &Stocked(std::size_t slot, std::uint32_t npc)
	{
		TFollowNpc &p = AddPartner(slot, static_cast<std::uint8_t>(slot), npc, 20);
		p.Name = "AVeryLongPupName";
		p.Hp = 80;
		p.AttrValues[65] = 4;
		p.AttrValues[66] = 600;
		p.Fatigue = 9;
		p.DailyTrainings = 2;
		p.ConversionUsed = 1;
		p.AlteredLookId = 0;
		p.MaidCounters = { 1, 2, 3, 4, 5 };
		p.Potential = 7;
		return p;
	}
	TINNManage inn;
};

// Which fields each move copies: store and take everything, restore all but fatigue,
// the swap keeps the partner's own lives, values 66..69, fatigue, trainings and look.
TEST_F(InnMovesTest, EachMoveCopiesItsFields)
{
	struct Case {
		const char *name;
		bool lives, fatigue, daily, tail;
	};
	TFollowNpc &src = Stocked(1, 12004);
	inn.StorePartner(1, 1);
	EXPECT_EQ(inn.Partner(1).npc, 12004);
	EXPECT_EQ(inn.Partner(1).name, "AVeryLongP");
	for (const Case &c : { Case { "take", true, true, true, true }, Case { "restore", true, false, true, true },
	         Case { "swap", false, false, false, true } }) {
		SCOPED_TRACE(c.name);
		TFollowNpc &dst = Stocked(2, 12002);
		dst.AttrValues[65] = 1;
		dst.AttrValues[66] = 1;
		dst.Fatigue = 1;
		dst.DailyTrainings = 0;
		dst.ConversionUsed = 0;
		dst.MaidCounters = {};
		inn.TakeCopy();
		const std::string which = c.name;
		if (which == "take") inn.TakePartner(1, 2);
		if (which == "restore") inn.RestorePartner(1, 2);
		if (which == "swap") {
			inn.Records[1] = inn.Copy[1];
			inn.SwapPartner(2, 1);
		}
		EXPECT_EQ(dst.Id, 12004u);
		EXPECT_EQ(dst.Name, "AVeryLongP");
		EXPECT_EQ(dst.Potential, 7);
		EXPECT_EQ(dst.AttrValues[65] == 4, c.lives);
		EXPECT_EQ(dst.AttrValues[66] == 600, c.lives);
		EXPECT_EQ(dst.Fatigue == 9, c.fatigue);
		EXPECT_EQ(dst.DailyTrainings == 2, c.daily);
		EXPECT_EQ(dst.ConversionUsed == 1, c.daily);
		EXPECT_EQ(dst.MaidCounters[0] == 1, c.tail);
	}
	(void)src;
}

TEST_F(InnMovesTest, APartnerWithTooMuchHpChangesNoRecord)
{
	TFollowNpc &p = Stocked(1, 12004);
	p.Hp = 70000;
	inn.StorePartner(1, 1);
	EXPECT_EQ(inn.Partner(1).npc, 0);
	EXPECT_EQ(inn.Partner(1).name, "");
}

TEST_F(InnMovesTest, AnUnknownNpcOrASlotAboveTenMovesNothing)
{
	Stocked(1, 19999);
	inn.StorePartner(1, 1);
	EXPECT_EQ(inn.Partner(1).npc, 0);
	EXPECT_THROW(inn.StorePartner(11, 1), std::out_of_range);
	EXPECT_THROW(inn.TakePartner(1, 11), std::out_of_range);
}

std::string InnRecord(std::uint8_t slot, std::uint16_t npc, std::uint8_t cage, std::uint16_t wornSecond = 0)
{
	std::string r;
	r.push_back(static_cast<char>(slot));
	Put16(r, npc);
	Put32(r, 10);
	r.push_back(3);
	r.append(27, '\0');
	r.push_back(5);
	r += "Kitty";
	r.append(32, '\0'); // skills, the first worn item
	Put16(r, wornSecond);
	r.append(33, '\0'); // the other worn items, equipment, potential
	r.push_back(static_cast<char>(cage));
	r.append(7, '\0');
	return r;
}

TEST_F(InnMovesTest, InitialRecordsKeepTheCageFlagForOtherValues)
{
	EXPECT_EQ(InnRecord(1, 1, 0).size(), 116u);
	inn.RevInitINNFNpc(Body({ 6 }) + InnRecord(1, 12002, 1) + InnRecord(2, 12004, 2));
	EXPECT_EQ(inn.Partner(1).caged, 1);
	EXPECT_EQ(inn.Partner(2).npc, 12004);
	EXPECT_EQ(inn.Partner(2).caged, 0);
	inn.RevInitINNFNpc(Body({ 6 }) + InnRecord(1, 12002, 2) + InnRecord(12, 12004, 0));
	EXPECT_EQ(inn.Partner(1).caged, 1);
	ASSERT_EQ(teamHost.debug.size(), 1u);
	EXPECT_NE(teamHost.debug[0].find("In <procedure TINNManage.RevInitINNFNpc>"), std::string::npos);
}

// The worn items of a kept partner, as the wear notices read and replace them: entries 1..6
// of a record that holds a partner, nothing outside.
TEST_F(InnMovesTest, AKeptPartnersWornItemsAreReadAndReplaced)
{
	inn.RevInitINNFNpc(Body({ 6 }) + InnRecord(1, 12002, 0, 1010));
	EXPECT_EQ(inn.WornItem(1, 2), 1010);
	EXPECT_EQ(inn.WornItem(1, 1), 0);
	inn.SetWornItem(1, 2, 1001);
	EXPECT_EQ(inn.WornItem(1, 2), 1001);
	inn.SetWornItem(1, 7, 1001);
	inn.SetWornItem(11, 2, 1001);
	EXPECT_EQ(inn.WornItem(1, 7), 0);
	EXPECT_EQ(inn.WornItem(11, 2), 0);
	inn.ClearPlayerRecords();
	inn.SetWornItem(3, 2, 1001);
	EXPECT_EQ(inn.WornItem(3, 2), 0); // an empty record holds nothing
}

} // namespace
} // namespace orvel::test
