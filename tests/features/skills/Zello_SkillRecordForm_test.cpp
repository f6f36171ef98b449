// The skill memory: the partners' memory file, the 5/18 bodies of the player's slots, the
// partner slots' rules, 5/11 and the command bar's energy skill.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "SkillsTestSupport.h"
#include "features/skills/SkillMemoryFile.h"
#include "features/skills/SkillsStart.h"
#include "features/skills/Zello_SkillForm.h"
#include "features/skills/Zello_SkillRecordForm.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"
#include "platform/Files.h"
#include "support/FixtureTables.h"
#include "support/FullDiskSave.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace orvel {
namespace {

// Each byte becomes two digits, the high half first, so 0x2f gives "2f". The cast to an unsigned
// type matters where char is signed: a byte such as 0xe9 would be negative and index outside the
// digits.
std::string Hex(std::string_view bytes)
{
	static const char *digits = "0123456789abcdef";
	std::string out;
	for (const char c : bytes) {
		out += digits[static_cast<std::uint8_t>(c) >> 4];
		out += digits[static_cast<std::uint8_t>(c) & 15];
	}
	return out;
}

// The player's slots and the partners' slots take different ways here. Changes to the player's are
// sent as 5/18 and come back with 5/11, so those tests read bodies and host.sends; changes to a
// partner's are kept in a file under the player's id, so those tests read Partners and the file.
class SkillMemoryTest : public test::SkillsTest {
protected:
	SkillMemoryTest()
	{
		handler.AddWindow(memory = new TZello_SkillRecordForm());
		// The form has one PendingText, so it is copied at every send; bodies[i] then belongs to
		// host.sends[i].
		host.onSend = [this](int, int) { bodies.push_back(memory->PendingText); };
	}
	std::vector<std::uint16_t> MemoryLines() const
	{
		std::vector<std::uint16_t> ids;
		// The list keeps each skill id as decimal text, so this gives what the lines stand for and
		// not what the slot arrays hold.
		for (std::int32_t i = 0; i < memory->MemoryList->GetCount(); ++i)
			ids.push_back(static_cast<std::uint16_t>(std::stoi(memory->MemoryList->GetData(i))));
		return ids;
	}
	TZello_SkillRecordForm *memory = nullptr;
	std::vector<std::string> bodies;
};

TEST(SkillMemoryFile, RoundTripKeepsFourSkillsAndClosesOneGap)
{
	SkillMemoryTable table {};
	// A record is a 4-byte partner id and five 2-byte skills, 14 bytes, and ten records make the
	// 140 bytes of the file.
	table[0] = { 12009, { 21001, 21002, 10001, 10008, 12104 } };
	table[3] = { 12011, { 0, 21001, 0, 0, 10008 } };
	const std::string bytes = EncodeSkillMemory(table);
	ASSERT_EQ(bytes.size(), kSkillMemoryFileSize);
	EXPECT_EQ(table[0].Skills[4], 0); // cleared in memory too
	// Numbers are stored low byte first: 12009 is 0x2ee9 and reads e9 2e 00 00.
	EXPECT_EQ(Hex(bytes.substr(0, 14)), "e92e0000" "0952" "0a52" "1127" "1827" "0000"); // 12009, 21001, 21002, 10001, 10008, 0
	// Bytes 14 to 41 are the unused records 1 and 2; record 3 starts at 3 * 14 = 42.
	EXPECT_EQ(bytes.substr(14, 28), std::string(28, '\0'));
	const SkillMemoryTable back = ParseSkillMemory(bytes);
	EXPECT_EQ(back[0].PartnerId, 12009);
	EXPECT_EQ(back[0].Skills, (std::array<std::uint16_t, 5> { 21001, 21002, 10001, 10008, 0 }));
	// One pass: the empty first position takes the second; the next gap stays.
	EXPECT_EQ(back[3].Skills, (std::array<std::uint16_t, 5> { 21001, 0, 0, 0, 0 }));
}

TEST(SkillMemoryFile, AShortFileGivesItsWholeRecordsAndEmptyOnesAfter)
{
	SkillMemoryTable table {};
	table[0] = { 12009, { 21001, 0, 0, 0, 0 } };
	table[1] = { 12011, { 21002, 0, 0, 0, 0 } };
	const std::string bytes = EncodeSkillMemory(table);
	// 13 and 27 are one byte short of the first and the second record, 14 is exactly one record. A
	// partly present record must come out empty and not half filled.
	for (const std::size_t cut : { std::size_t { 0 }, std::size_t { 13 }, std::size_t { 14 }, std::size_t { 27 } }) {
		const SkillMemoryTable back = ParseSkillMemory(std::string_view(bytes).substr(0, cut));
		EXPECT_EQ(back[0].PartnerId, cut >= 14 ? 12009 : 0) << cut;
		EXPECT_EQ(back[1].PartnerId, 0) << cut;
	}
}

// A file of another size than 140 bytes is read as far as it holds whole records and
// noted once; a whole file is not.
TEST(SkillMemoryFile, ADamagedFileIsLoggedOnceWithWhatItGot)
{
	test::TempDir dir;
	// Declared after dir, so the game folder is given back before the directory goes.
	test::ScopedGameFolder scope(dir.Path());
	SkillMemoryTable table {};
	table[0] = { 12009, { 21001, 0, 0, 0, 0 } };
	table[1] = { 12011, { 21002, 0, 0, 0, 0 } };
	const std::string whole = EncodeSkillMemory(table);
	const std::string name = SkillMemoryFileName(7);
	const std::string prefix = "saved file " + name + " is damaged: ";
	struct Case {
		std::string bytes;
		std::uint16_t second; // the second record's partner as read
		std::string line;
	};
	// 28 bytes are two complete records, yet the file is still noted because its size is not 140.
	// 20 bytes are one record and 6 bytes of the next, which are dropped. With 142 bytes all ten
	// records are read and the last two bytes ignored.
	const Case cases[] = {
		{ whole, 12011, "" },
		{ whole.substr(0, 28), 12011, prefix + "28 of 140 bytes, took its 2 whole records, the rest empty" },
		{ whole.substr(0, 20), 0, prefix + "20 of 140 bytes, took its 1 whole records, the rest empty" },
		{ whole + "xy", 12011, prefix + "ignored the rest after byte 140" },
	};
	for (const Case &c : cases) {
		EXPECT_TRUE(platform::WriteGameFile(name, c.bytes));
		// Made anew in each case and after the write, so it holds only what this one read logs.
		test::LogCapture log;
		const std::optional<SkillMemoryTable> read = ReadSkillMemory(name);
		ASSERT_TRUE(read) << c.bytes.size();
		EXPECT_EQ((*read)[0].PartnerId, 12009) << c.bytes.size();
		EXPECT_EQ((*read)[1].PartnerId, c.second) << c.bytes.size();
		EXPECT_EQ(log.Take(), test::LogCapture::NoneOr(c.line)) << c.bytes.size();
	}
	platform::DeleteGameFile(name);
	test::LogCapture log;
	EXPECT_FALSE(ReadSkillMemory(name));
	EXPECT_TRUE(log.Take().empty()); // a first start is no damage
}

TEST_F(SkillMemoryTest, ThePlayersSlotsGoToTheServerAsSetClearAndSwap)
{
	// Slots count from 0 in the window and from 1 in the body, so slot 4 goes out as 05.
	memory->SetMemorySlot(0, 12101);
	memory->SetMemorySlot(4, 12105);
	// Written directly, in place of a server answer, so that row 1 holds 12102 when it is cleared.
	memory->PlayerSlots = { 12101, 12102, 0, 0, 0 };
	memory->ShowPlayerMemory();
	memory->MemoryList->CurrentRow = 1;
	memory->ClearSlot();
	ASSERT_EQ(bodies.size(), 3u);
	// One byte for the action, one for the slot and four for the skill, low byte first: 12101 is
	// 0x2f45 and reads 45 2f 00 00.
	EXPECT_EQ(Hex(bodies[0]), "0101452f0000"); // set slot 1 to 12101
	EXPECT_EQ(Hex(bodies[1]), "0105492f0000");
	EXPECT_EQ(Hex(bodies[2]), "0202462f0000"); // clear slot 2, holding 12102
	// The 2 stands for the kind and sub bytes, which the body does not hold.
	EXPECT_EQ(bodies[0].size() + 2, 8u);
	// A swap names both slots with their skills: 1 + (1 + 4) + (1 + 4) = 11 bytes, and 13 with the
	// kind and sub bytes.
	EXPECT_EQ(Hex(SkillMemorySwapBody(1, 12101, 3, 12103)), "0301452f000003472f0000");
	EXPECT_EQ(SkillMemorySwapBody(1, 12101, 3, 12103).size() + 2, 13u);
	EXPECT_EQ(host.sends, (std::vector<std::pair<int, int>> { { 5, 18 }, { 5, 18 }, { 5, 18 } }));
}

TEST_F(SkillMemoryTest, FiveElevenFillsThePlayersSlotsOrSaysItsResult)
{
	net::ReceiveRegistry registry;
	RegisterSkillsRoutes(registry);
	const auto receive = [&registry](std::string body) {
		// The reader is told the kind as a number, so the first byte is cut off and the text
		// begins at the sub number.
		net::BodyReader reader(5, std::string_view(body).substr(1));
		registry.SubSlot(5, 11)->handler(reader);
	};
	// The length is given because the empty slots are zero bytes, at which a plain literal would
	// end: 3 leading bytes and five 2-byte slots make 13.
	receive(std::string("\x05\x0B\x01\x45\x2f\x49\x2f\x00\x00\x00\x00\x00\x00", 13));
	EXPECT_EQ(memory->PlayerSlots, (std::array<std::uint32_t, 5> { 12101, 12105, 0, 0, 0 }));
	EXPECT_EQ(MemoryLines(), (std::vector<std::uint16_t> { 12101, 12105 }));
	receive(std::string("\x05\x0B\x01\x46\x2f", 5)); // cut short: the missing slots are empty
	EXPECT_EQ(memory->PlayerSlots, (std::array<std::uint32_t, 5> { 12102, 0, 0, 0, 0 }));
	// A third byte of 2 brings a result code in place of slots; the two codes give the two notices
	// below and leave the slots alone.
	receive(std::string("\x05\x0B\x02\x01", 4));
	receive(std::string("\x05\x0B\x02\x02", 4));
	EXPECT_EQ(host.notices, (std::vector<std::string> { "Skill is set", "Select player skill" }));
}

TEST_F(SkillMemoryTest, AnUnlearnedSkillsRemovalGoesOncePerSlotUntilTheNextAnswer)
{
	// 10001 is not in LearnedSkills either, but as a basic command it must not be removed.
	memory->PlayerSlots = { 12101, 12107, 10001, 0, 0 }; // 12107 is not learned
	memory->ShowPlayerMemory();
	memory->UpdateRows();
	// The second call stands for the next frame. The slot still holds 12107, as no answer has
	// come, and the removal must not be sent again.
	memory->UpdateRows();
	ASSERT_EQ(bodies.size(), 1u);
	EXPECT_EQ(Hex(bodies[0]), "02024b2f0000");
	// The payload starts at the sub number here, without the kind. The answer still holds 12107,
	// and as each answer makes the removal possible again, the next update sends a second one.
	memory->ReceivePlayerSlots(std::string("\x0B\x01\x45\x2f\x4B\x2f", 6));
	memory->UpdateRows();
	EXPECT_EQ(bodies.size(), 2u);
}

// The removal tests what a line shows: a basic command of any weapon is shown as 10001 and
// kept, and the fifth slot lies below the four visible rows.
TEST_F(SkillMemoryTest, TheRemovalTestsTheVisibleLinesSkills)
{
	struct Case {
		const char *what;
		std::array<std::uint16_t, 5> slots;
		std::vector<std::string> bodies;
	};
	const Case cases[] = {
		{ "a basic command of another weapon", { 10003, 10007, 0, 0, 0 }, {} },
		{ "an unlearned skill after one", { 10003, 12107, 0, 0, 0 }, { "02024b2f0000" } },
		{ "an unlearned skill in the hidden fifth slot", { 12101, 12102, 12103, 12105, 12107 }, {} },
	};
	for (const Case &c : cases) {
		std::string payload("\x0B\x01", 2);
		// Each slot is two bytes, low byte first, as in a real 5/11 answer.
		for (const std::uint16_t s : c.slots)
			payload += { static_cast<char>(s & 0xFF), static_cast<char>(s >> 8) };
		memory->ReceivePlayerSlots(payload);
		// The fifth slot does get a line when it is filled, so in the last case 12107 is kept
		// because it is out of view and not because it has no line.
		ASSERT_EQ(memory->MemoryList->GetCount(), static_cast<std::int32_t>(std::count_if(c.slots.begin(), c.slots.end(),
		    [](std::uint16_t s) { return s != 0; }))) << c.what;
		// Cleared after the answer was taken in, so only what UpdateRows sends is compared.
		bodies.clear();
		memory->UpdateRows();
		std::vector<std::string> sent;
		for (const std::string &b : bodies) sent.push_back(Hex(b));
		EXPECT_EQ(sent, c.bodies) << c.what;
	}
}

TEST_F(SkillMemoryTest, TheVisibleLinesLookTheirIconsUpAgainEachFrame)
{
	memory->PlayerSlots = { 12101, 10001, 0, 0, 0 };
	memory->ShowPlayerMemory();
	memory->RefreshSkillList();
	ASSERT_GE(memory->MemoryList->GetCount(), 2);
	// Only visible rows are looked up again, so row 1 has to be one of them for the check below to
	// mean anything.
	ASSERT_GT(memory->MemoryList->VisibleRows, 1);
	// Registered only now, in another order than the lines were made in.
	const std::int32_t basic = SolidPic("Icon_sk1s", 4, 4, 0xFFFF);
	// 10001's picture is registered first although 12101 is the first memory line, so an index
	// taken from the row's position would show the wrong icon.
	const std::int32_t fire = SolidPic("Icon_sk101s", 4, 4, 0xFFFF);
	memory->UpdateRows();
	EXPECT_EQ(memory->MemoryList->Records[0].Pictures[0].PicIndex, fire);
	EXPECT_EQ(memory->MemoryList->Records[1].Pictures[0].PicIndex, basic);
	EXPECT_EQ(memory->SkillList->Records[0].Pictures[0].PicIndex, basic); // 10001 leads the skill list
}

TEST_F(SkillMemoryTest, TheHintOfABasicAttackLineReadsAttackOnEitherList)
{
	test::RecordedTexts texts(back.data());
	memory->PlayerSlots = { 12101, 10001, 0, 0, 0 };
	memory->ShowPlayerMemory();
	memory->RefreshSkillList();
	struct Case {
		const char *what;
		bool memoryList;
		std::int32_t row;
		const char *hint;
	};
	// The fixture gives a skill the description of its name and " text", so an ordinary line reads
	// "Fireball text". 10001's would be "Attack text", but the basic attack has the plain hint
	// "Attack".
	const Case cases[] = {
		{ "a memory line", true, 0, "Fireball text" },
		{ "the memory's basic attack", true, 1, "Attack" },
		{ "the skill list's basic attack", false, 0, "Attack" },
	};
	for (const Case &c : cases) {
		// -1 means no current row, so only the list under test can give a hint.
		memory->SkillList->CurrentRow = c.memoryList ? -1 : c.row;
		memory->MemoryList->CurrentRow = c.memoryList ? c.row : -1;
		(void)TakeDrawnTexts();
		// Earlier texts were taken away just before, since two cases in a row expect "Attack" and
		// the second could pass on the first one's text.
		memory->Draw();
		EXPECT_TRUE(test::RecordedTexts::Drew(c.hint)) << c.what;
	}
}

TEST_F(SkillMemoryTest, AGradeStandsLeftInItsBoxAndCentredUpAndDown)
{
	memory->PlayerSlots = { 12101, 0, 0, 0, 0 };
	memory->ShowPlayerMemory();
	memory->RefreshSkillList();
	TZello_SkillForm skills;
	skills.SelectPage(1);
	// The skill window's list is included to keep the grade at the same place in all three lists.
	const TZello_ImgListItem *lists[] = { memory->MemoryList, memory->SkillList, skills.SkillList };
	for (const TZello_ImgListItem *list : lists) {
		ASSERT_FALSE(list->Records.empty());
		// Texts[1] is the grade; Texts[0] holds the name with the cost.
		const TNodeText &grade = list->Records[0].Texts[1];
		EXPECT_EQ(grade.HAlign, 1);
		EXPECT_EQ(grade.VAlign, 3);
		EXPECT_EQ(grade.Y, 13);
		EXPECT_EQ(grade.BoxWidth, 20);
		EXPECT_EQ(grade.BoxHeight, 13);
	}
}

// Worn items' skills join the skill list once each, drawn as the skill window's lines in the
// list's narrower field; a partner's own skill is left to its line only at a grade above 0.
TEST_F(SkillMemoryTest, WornItemSkillsAreListedOnceAsTheSkillWindowDrawsThem)
{
	// Replaces the fixture's two items with four, so that items can also grant the partner's
	// skills 21001 and 21002.
	std::vector<rItemRec> items(4);
	const std::pair<std::uint16_t, std::uint16_t> grants[] = { { 777, 12103 }, { 778, 12107 }, { 779, 21002 },
		{ 780, 21001 } };
	for (std::size_t i = 0; i < items.size(); ++i) {
		items[i].Id = grants[i].first;
		items[i].SkillWord = grants[i].second;
	}
	test::WriteTable(folder.Dir(), TFItem::Spec, items);
	ASSERT_TRUE(itemTable.ReadFile());
	const auto listed = [this] {
		std::vector<std::uint16_t> ids;
		for (std::int32_t i = 0; i < memory->SkillList->GetCount(); ++i)
			ids.push_back(static_cast<std::uint16_t>(std::stoi(memory->SkillList->GetData(i))));
		return ids;
	};
	const auto lineOf = [this](std::uint16_t id) -> const TTreeNodeRec & {
		for (std::int32_t i = 0; i < memory->SkillList->GetCount(); ++i)
			if (memory->SkillList->GetData(i) == std::to_string(id))
				return memory->SkillList->Records[static_cast<std::size_t>(i)];
		// ADD_FAILURE and not ASSERT, because the lambda returns a reference and an ASSERT can
		// only leave a function that returns nothing.
		ADD_FAILURE() << "no line of " << id;
		return memory->SkillList->Records.front();
	};

	// The player: the learned 12103 stays its own line, 12107 worn twice shows once.
	player->LookSlotAt(2).ItemId = 777;
	player->EquipSlotAt(3).ItemId = 778;
	player->EquipSlotAt(4).ItemId = 778;
	memory->RefreshSkillList();
	const std::vector<std::uint16_t> own = listed();
	EXPECT_EQ(std::count(own.begin(), own.end(), 12107), 1);
	EXPECT_EQ(std::count(own.begin(), own.end(), 12103), 1);
	// The reference points into the list's records, so it is read to the end before the next
	// RefreshSkillList builds them anew.
	const TTreeNodeRec &worn = lineOf(12107);
	// The list is 21 columns wide where the skill window has 25: 8 + 7 + 6 = 21.
	EXPECT_EQ(worn.Texts[0].Text, "Blessing" + std::string(21 - 8 - 6, ' ') + "500 SP");
	EXPECT_EQ(worn.Texts[0].Color, 0xFFFFFFu);
	EXPECT_EQ(worn.Texts[0].X, 35);
	EXPECT_EQ(worn.Texts[0].Y, 8);
	EXPECT_EQ(worn.Texts[0].BoxWidth, 214);
	// 12107 is not learned, so the grade shown is the top one, the MaxGrade of 10 that the fixture
	// gives.
	EXPECT_EQ(worn.Texts[1].Text, "10");

	// Buddy knows Claw (21001) at grade 3 and Lick (21002) at grade 0: items granting both
	// leave Claw's line at its grade and add Lick at its top grade.
	TFollowNpc &buddy = player->PartnerAt(1);
	// Grade 0 counts as not known, so Lick loses its own line and can come back only through the
	// worn item.
	buddy.SkillLearned[2] = 0;
	buddy.EquipSlotAt(1).ItemId = 779;
	buddy.EquipSlotAt(2).ItemId = 780;
	memory->Owner = 1;
	memory->RefreshSkillList();
	const std::vector<std::uint16_t> partner = listed();
	EXPECT_EQ(std::count(partner.begin(), partner.end(), 21001), 1);
	EXPECT_EQ(lineOf(21001).Texts[1].Text, "3");
	// ASSERT, because the lines below look for Lick's line.
	ASSERT_EQ(std::count(partner.begin(), partner.end(), 21002), 1);
	EXPECT_EQ(lineOf(21002).Texts[1].Text, "10");
	EXPECT_EQ(lineOf(21002).Texts[0].Text, "Lick" + std::string(21 - 4 - 4, ' ') + "2 SP");
}

TEST_F(SkillMemoryTest, APartnersSlotsFollowItsSkillsAndTheFile)
{
	memory->Owner = 1;
	memory->OpenMemoryPage();
	memory->SetMemorySlot(0, 21001);
	memory->SetMemorySlot(1, 10005); // a basic command is remembered as 10001
	memory->SetMemorySlot(2, 12101); // not the partner's
	EXPECT_EQ(host.LastNotice(), "Select partner skill");
	// 21001 is already in slot 0, so it is refused, and slot 2 stays free for 21002.
	memory->SetMemorySlot(2, 21001);
	EXPECT_EQ(host.LastNotice(), "Skill is set");
	memory->SetMemorySlot(2, 21002);
	memory->SetMemorySlot(4, 10008); // the fifth is lost at the save
	EXPECT_EQ(MemoryLines(), (std::vector<std::uint16_t> { 21001, 10001, 21002 }));
	// A partner's slots are not the server's concern: none of the changes above is sent.
	EXPECT_TRUE(host.sends.empty());
	// The file is named after the player's id, 5001, and exists already because setting a slot
	// saves it.
	const auto file = platform::TryReadGameFile(SkillMemoryFileName(5001));
	ASSERT_TRUE(file);
	EXPECT_EQ(file->size(), kSkillMemoryFileSize);
	// Removing row 1 moves the later rows up.
	memory->MemoryList->CurrentRow = 0;
	memory->ClearSlot();
	EXPECT_EQ(MemoryLines(), (std::vector<std::uint16_t> { 10001, 21002 }));
	EXPECT_EQ(memory->Partners[0].Skills, (std::array<std::uint16_t, 5> { 10001, 21002, 0, 0, 0 }));
	// The active partner's slots come from the file.
	player->ActivePartner = 1;
	// No save is called in this test, so the loaded values also show that ClearSlot wrote its
	// change to the file.
	memory->LoadMemory();
	EXPECT_EQ(memory->SecondFrameSlots, (std::array<std::uint32_t, 5> { 10001, 21002, 0, 0, 0 }));
}

TEST_F(SkillMemoryTest, OnlyThePlayersOwnFileIsReadAndADepartedPartnersRecordGoes)
{
	SkillMemoryTable other {};
	other[0] = { 12009, { 21002, 0, 0, 0, 0 } };
	const std::string otherBytes = EncodeSkillMemory(other);
	// The folder has to exist before the test writes there itself.
	platform::MakeGameFolder("user");
	ASSERT_TRUE(platform::WriteGameFile(SkillMemoryFileName(6001), otherBytes));
	memory->LoadMemory();
	// The player has no file yet, so the record stays empty even though another id's file names
	// the same partner.
	EXPECT_EQ(memory->Partners[0].PartnerId, 0);
	SkillMemoryTable own {};
	own[0] = { 12009, { 21001, 0, 0, 0, 0 } };
	own[5] = { 14000, { 21001, 0, 0, 0, 0 } }; // no partner of the player
	ASSERT_TRUE(platform::WriteGameFile(SkillMemoryFileName(5001), EncodeSkillMemory(own)));
	memory->LoadMemory();
	EXPECT_EQ(memory->Partners[0].PartnerId, 12009);
	// 14000 is dropped at loading, while the record of 12009, who is still a partner, is kept.
	EXPECT_EQ(memory->Partners[5].PartnerId, 0);
	memory->SaveMemory();
	// Compared byte for byte: saving for 5001 must leave the file of 6001 as it was.
	EXPECT_EQ(platform::TryReadGameFile(SkillMemoryFileName(6001)), otherBytes);
}

TEST_F(SkillMemoryTest, AFullDiskKeepsTheOldMemoryAndTellsThePlayer)
{
	platform::MakeGameFolder("user");
	SkillMemoryTable old {};
	ASSERT_TRUE(platform::WriteGameFile(SkillMemoryFileName(5001), EncodeSkillMemory(old)));
	// Differs from the empty table on the disk, so the save has something new to write and an
	// overwritten file would not look like the old one.
	memory->Partners[0] = { 12009, { 21001, 0, 0, 0, 0 } };
	host.notices.clear();
	test::ExpectFullDiskTold(SkillMemoryFileName(5001), [&] { memory->SaveMemory(); });
	// The whole list is compared, so the player must be told exactly once.
	EXPECT_EQ(host.notices, std::vector<std::string> { "Can't save file" });
}

TEST_F(SkillMemoryTest, TheCommandBarsEnergySkillByFighterKind)
{
	world.field = true;
	// Only 12105 needs energy. It is found although 12101 stands in the slot after it, so skills
	// without an energy need are passed over.
	memory->PlayerSlots = { 12105, 12101, 0, 0, 0 };
	EXPECT_EQ(memory->RememberedSkill(1), 12105); // the player: the last energy skill
	memory->PlayerSlots = { 12101, 0, 0, 0, 0 };
	// No remembered skill needs energy, and 0 says so.
	EXPECT_EQ(memory->RememberedSkill(1), 0);
	EXPECT_EQ(memory->RememberedSkill(6), 0); // an enemy
}

} // namespace
} // namespace orvel
