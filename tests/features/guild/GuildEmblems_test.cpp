// Guild emblems: the packed pixel order, drawing with clipping, the paced requests for
// missing emblems, the per-server cache file, the emblem messages and the ".ens" files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/guild/FakeGuildHost.h"
#include "features/guild/Hobra_Organ.h"
#include "features/guild/guild_emblem.h"
#include "net/Kestu_Connect_Recv.h"
#include "platform/Clock.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace orvel {
namespace {

using test::GuildBody;

// Lowest byte first, so 258 becomes 02 01 00 00. Both the cache records and the emblem requests
// hold their guild ids in this form.
std::string Le32(std::uint32_t v)
{
	std::string s;
	for (int i = 0; i < 4; ++i)
		s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
	return s;
}

// One 296-byte cache record.
std::string CacheRecord(std::uint32_t id, std::uint8_t fill, std::uint8_t version)
{
	// The id takes bytes 0 to 3, the pixels 4 to 291, the version byte 292, and three zero bytes
	// fill up to 296.
	return Le32(id) + std::string(kEmblemBytes, static_cast<char>(fill)) + std::string(1, static_cast<char>(version))
	    + std::string(3, '\0');
}

TEST(GuildEmblem, PixelsRunDownEachColumnTwoToAByte)
{
	struct Case {
		int x, y;
		std::size_t byte;
		std::uint8_t value;
	};
	// A blank byte is 0xFF, two pixels of colour 15. Writing colour 3 changes one half only: 0x3F
	// for an even index, 0xF3 for an odd one. For (23, 23) the index is 24 * 23 + 23 = 575, the
	// low half of byte 287.
	const Case cases[] = {
		{ 0, 0, 0, 0x3F }, // pixel 0: high half of byte 0
		{ 0, 1, 0, 0xF3 }, // pixel 1: low half of byte 0
		{ 1, 0, 12, 0x3F }, // pixel 24: the second column
		{ 23, 23, 287, 0xF3 }, // pixel 575: the last
	};
	for (const Case &c : cases) {
		TEmblem e = BlankEmblem();
		const int i = kEmblemSide * c.x + c.y;
		SetEmblemPixel(e, i, 3);
		EXPECT_EQ(e[c.byte], c.value) << c.x << "," << c.y;
		EXPECT_EQ(GetEmblemPixel(e, i), 3);
		// i ^ 1 is the other pixel of the same byte, which must keep its blank colour.
		EXPECT_EQ(GetEmblemPixel(e, i ^ 1), 15);
	}
	TEmblem e = BlankEmblem();
	// Indexes just outside 0 to 575 write nothing, and reading one gives the blank colour.
	SetEmblemPixel(e, -1, 0);
	SetEmblemPixel(e, kEmblemPixels, 0);
	EXPECT_EQ(e, BlankEmblem());
	EXPECT_EQ(GetEmblemPixel(e, kEmblemPixels), kEmblemBlankColour);
}

TEST(GuildEmblem, DrawingClipsPixelByPixelAndSkipsTransparentColours)
{
	BuildEmblemPalette();
	TEmblem e = BlankEmblem();
	SetEmblemPixel(e, 0, 1); // (0, 0) red
	SetEmblemPixel(e, kEmblemSide * 23 + 23, 4); // (23, 23) green
	SetEmblemPixel(e, kEmblemSide * 5 + 2, 15); // transparent
	struct Case {
		std::int32_t x, y;
		int red, green;
	};
	// The target is 40 by 30. At (-23, -23) pixel (23, 23) lands on (0, 0). At (16, 16) it lands
	// on row 39, past the 30 rows, while the red corner at (16, 16) still shows. At x = -24 the
	// emblem's last column falls on -1.
	const Case cases[] = {
		{ 0, 0, 1, 1 },
		{ -23, -23, 0, 1 }, // only the last pixel is inside
		{ 16, 16, 1, 0 }, // the last pixel is off the right and bottom
		{ -24, 0, 0, 0 },
		{ 40, 40, 0, 0 },
	};
	for (const Case &c : cases) {
		std::vector<std::uint16_t> bits(40 * 30, 0);
		// The fifth argument is the length of a row in bytes: 40 pixels of two bytes make 80.
		DrawEmblemToBits(40, 30, e, bits.data(), 80, c.x, c.y);
		EXPECT_EQ(std::count(bits.begin(), bits.end(), EmblemColour(1)), c.red) << c.x;
		EXPECT_EQ(std::count(bits.begin(), bits.end(), EmblemColour(4)), c.green) << c.x;
		// The total equals red plus green, so neither the blank pixels nor the explicitly
		// transparent one left a mark.
		EXPECT_EQ(std::count_if(bits.begin(), bits.end(), [](std::uint16_t b) { return b != 0; }), c.red + c.green);
	}
	std::vector<std::uint16_t> bits(40 * 30, 0);
	DrawEmblemToBits(40, 30, e, bits.data(), 80, 3, 2);
	// The buffer runs row by row, unlike the emblem: (3, 2) is entry 2 * 40 + 3 = 83, and the
	// green corner is 25 * 40 + 26 = 1026.
	EXPECT_EQ(bits[2 * 40 + 3], EmblemColour(1));
	EXPECT_EQ(bits[(2 + 23) * 40 + 3 + 23], EmblemColour(4));
}

// Only the transparent colour has a zero value: black (0) and the darkest colour (12) draw.
TEST(GuildEmblem, EveryColourButTransparentIsDrawn)
{
	BuildEmblemPalette();
	struct Case {
		std::uint8_t byte;
		std::uint16_t value;
		std::ptrdiff_t drawn;
	};
	// Each byte holds the same colour in both halves, so one fill paints all 576 pixels. Black is
	// stored as 0x8000, not 0, which keeps it apart from an undrawn pixel.
	const Case cases[] = { { 0x00, 0x8000, 576 }, { 0xCC, 0x0020, 576 }, { 0xFF, 0, 0 } };
	for (const Case &c : cases) {
		TEmblem e;
		e.fill(c.byte);
		std::vector<std::uint16_t> bits(24 * 24, 0);
		DrawEmblemToBits(24, 24, e, bits.data(), 48, 0, 0);
		// The plus turns the byte into an int, so a failure prints a number and not a character.
		EXPECT_EQ(std::count_if(bits.begin(), bits.end(), [](std::uint16_t b) { return b != 0; }), c.drawn) << +c.byte;
		if (c.drawn > 0) EXPECT_EQ(bits[0], c.value) << +c.byte;
	}
	EXPECT_EQ(EmblemColour(15), 0);
	// 16 is one past the last colour and gives zero as well.
	EXPECT_EQ(EmblemColour(16), 0);
}

// Runs the manager behind the real message dispatcher, with a fake host to record what it sends, a
// fake clock to set the pace and a temporary game folder for its files. The folder needs dir and
// the host needs manager, so those two are declared first.
class GuildEmblemListTest : public ::testing::Test {
protected:
	GuildEmblemListTest()
	    : folder(dir.Path())
	    , host(manager)
	{
		platform::SetClock(&clock);
		RegisterGuildRoutes(dispatcher.Registry(), manager);
	}
	// The global clock pointer is cleared here, before the clock member it points to is destroyed.
	~GuildEmblemListTest() override { platform::SetClock(nullptr); }

	void Receive(const GuildBody &b)
	{
		// The dispatcher takes the message kind apart from the body, so the first byte is split
		// off.
		ASSERT_EQ(dispatcher.ReceiveMessage(static_cast<std::uint8_t>(b.Bytes()[0]), b.Rest()),
		    net::DispatchResult::Handled);
	}
	// The index message is a plain run of id and version pairs, with no count in front.
	GuildBody Index(int first, int count, std::uint8_t version = 1) const
	{
		GuildBody b(39, 31);
		for (int id = first; id < first + count; ++id)
			b.I32(id).U8(version);
		return b;
	}
	std::vector<std::size_t> Batches() const
	{
		std::vector<std::size_t> n;
		// A request is a string of four-byte ids, so its length over four is the number of guilds
		// asked for.
		for (const test::GuildSent &s : host.sent)
			if (s.kind == 39 && s.sub == 19) n.push_back(s.emblemRequest.size() / 4);
		return n;
	}

	test::TempDir dir;
	test::ScopedGameFolder folder;
	platform::FakeClock clock { 5000 };
	THobra_OrganManage manager;
	test::FakeGuildHost host;
	net::ReceiveDispatcher dispatcher;
};

TEST_F(GuildEmblemListTest, MissingEmblemsAreAskedTenASecond)
{
	Receive(Index(1, 25));
	EXPECT_EQ(manager.PendingEmblems.size(), 25u);
	EXPECT_TRUE(Batches().empty());
	// Step 0 is at 5000 ms. The batches fall at 6000, 7000 and 8000 ms, which are steps 2, 4 and
	// 6, and the last takes the 5 guilds left of 25.
	const std::vector<std::vector<std::size_t>> expected { {}, {}, { 10 }, { 10 }, { 10, 10 }, { 10, 10 },
		{ 10, 10, 5 }, { 10, 10, 5 } };
	// Half a second a step: the first batch a second after the index, then one a second.
	for (std::size_t step = 0; step < expected.size(); ++step) {
		// Tick comes before the clock moves, so step 0 runs at the very moment the index arrived.
		manager.Tick();
		EXPECT_EQ(Batches(), expected[step]) << step;
		clock.Advance(500);
	}
	ASSERT_FALSE(host.sent.empty());
	EXPECT_EQ(host.sent[0].emblemRequest.substr(0, 8), Le32(1) + Le32(2));
}

TEST_F(GuildEmblemListTest, AGuildNotArrivedIsPendingOnlyOnce)
{
	Receive(Index(7, 1));
	for (std::size_t n = 1; n <= 3; ++n) {
		clock.Advance(1000);
		manager.Tick();
	}
	EXPECT_TRUE(manager.PendingEmblems.empty());
	// HasGuildEmblem takes a place in the list, not a guild id. Asking for a missing emblem queues
	// its guild again, but five calls leave a single entry.
	for (int i = 0; i < 5; ++i)
		EXPECT_FALSE(manager.HasGuildEmblem(0));
	EXPECT_EQ(manager.PendingEmblems.size(), 1u);
	// Places outside the list give false.
	EXPECT_FALSE(manager.HasGuildEmblem(-1));
	EXPECT_FALSE(manager.HasGuildEmblem(9));
}

TEST_F(GuildEmblemListTest, CacheRecordsOfTheSameVersionLoadOthersAreAsked)
{
	// Guild 1 cached at version 1, guild 2 at version 4 (now 1), then a cut record for 3.
	std::string file = CacheRecord(1, 0x12, 1) + CacheRecord(2, 0x34, 4);
	file += CacheRecord(3, 0x56, 1).substr(0, 100);
	dir.Write("user/Server7/AllOrgEnsign.dat", file);
	// The capture starts before the index is received, because that message makes the manager read
	// the cache and log the damage.
	test::LogCapture log;
	Receive(Index(1, 3));
	EXPECT_EQ(log.Take(),
	    std::vector<std::string> { "saved file user\\Server7\\AllOrgEnsign.dat is damaged: took its 2 whole records, ignored "
	                               "the 100 bytes after byte "
	        + std::to_string(2 * kGuildRecBytes) });
	EXPECT_EQ(manager.GuildList[0].Emblem[0], 0x12);
	// The version in the index decides: guild 2 is cached whole, but at version 4 instead of 1, so
	// it stays blank and is queued like guild 3.
	EXPECT_EQ(manager.GuildList[1].Emblem[0], 0xFF);
	EXPECT_EQ(manager.GuildList[2].Emblem[0], 0xFF);
	EXPECT_EQ(std::vector<std::uint32_t>(manager.PendingEmblems.begin(), manager.PendingEmblems.end()),
	    (std::vector<std::uint32_t> { 2, 3 }));
	EXPECT_TRUE(manager.HasGuildEmblem(0));
}

TEST_F(GuildEmblemListTest, ArrivingEmblemsAreStoredAndCached)
{
	// Set before the emblems arrive, so that the host is told the list place of its own guild, 1.
	host.guildId = 2;
	Receive(Index(1, 2));
	GuildBody b(39, 32);
	b.I32(2).U8(3).Raw(std::string(kEmblemBytes, '\x44'));
	b.I32(9).U8(1).Raw(std::string(kEmblemBytes, '\x55'));
	b.I32(10).U8(1).Raw(std::string(20, '\x66')); // cut short: not a record
	Receive(b);
	ASSERT_EQ(manager.GuildList.size(), 3u);
	EXPECT_EQ(manager.GuildList[1].EmblemVersion, 3);
	EXPECT_EQ(manager.GuildList[1].Emblem[287], 0x44);
	// Guild 9 was not in the index, yet its whole record adds it to the list. Guild 10's cut
	// record adds nothing.
	EXPECT_EQ(manager.GuildList[2].GuildId, 9);
	EXPECT_EQ(host.emblemIndex, 1);
	const std::string cache = dir.Read("user/Server7/AllOrgEnsign.dat");
	ASSERT_EQ(cache.size(), 3 * kGuildRecBytes);
	// The cache follows the list order, so guild 2 is the second record, at byte 296, with the new
	// version 3.
	EXPECT_EQ(cache.substr(kGuildRecBytes, kGuildRecBytes), CacheRecord(2, 0x44, 3));
}

TEST_F(GuildEmblemListTest, ShortEnsignFileIsNoEmblem)
{
	dir.Write("user/short.ens", std::string(100, '\x11'));
	// Four bytes too many: the first 288 are used and the rest is only logged.
	dir.Write("user/whole.ens", std::string(kEmblemBytes + 4, '\x22'));
	TEmblem e = BlankEmblem();
	test::LogCapture log;
	EXPECT_FALSE(EnsignLoad("user\\short.ens", e));
	// A failed load leaves the caller's emblem as it was.
	EXPECT_EQ(e, BlankEmblem());
	EXPECT_EQ(log.Take(), std::vector<std::string> { "saved file user\\short.ens is damaged: 100 of 288 bytes, skipped it" });
	EXPECT_FALSE(EnsignLoad("user\\missing.ens", e));
	EXPECT_TRUE(log.Take().empty()); // a missing file is no damage
	EXPECT_TRUE(EnsignLoad("user\\whole.ens", e));
	EXPECT_EQ(e[0], 0x22);
	EXPECT_EQ(log.Take(), std::vector<std::string> { "saved file user\\whole.ens is damaged: ignored the rest after byte 288" });
	EXPECT_TRUE(EnsignSave("user\\copy.ens", e));
	EXPECT_EQ(dir.Read("user/copy.ens"), std::string(kEmblemBytes, '\x22'));
}

TEST_F(GuildEmblemListTest, SampleEmblemReadsTheNumberedFileOnly)
{
	Receive(Index(4, 1));
	dir.Write("user/sample03.ens", std::string(kEmblemBytes, '\x77'));
	// The number is written with two digits, so 3 reads sample03.ens.
	Receive(GuildBody(39, 34).I32(4).U8(3));
	EXPECT_EQ(manager.GuildList[0].Emblem[0], 0x77);
	Receive(GuildBody(39, 34).I32(4).U8(12)); // no such file: unchanged
	EXPECT_EQ(manager.GuildList[0].Emblem[0], 0x77);
	dir.Write("user/sample12.ens", std::string(kEmblemBytes, '\x12'));
	// The file exists by now, but guild 5 is not listed, so nothing changes and no notice appears.
	Receive(GuildBody(39, 34).I32(5).U8(12)); // a guild not in the list
	Receive(GuildBody(39, 34).I32(4).U8(12));
	EXPECT_EQ(manager.GuildList[0].Emblem[0], 0x12);
	// A sample changes the pixels only; the version stays as the index gave it.
	EXPECT_EQ(manager.GuildList[0].EmblemVersion, 1);
	// Four messages, two notices: the missing file and the unlisted guild tell the player nothing.
	EXPECT_EQ(host.notices, (std::vector<std::string> { "Guild icon changed", "Guild icon changed" }));
}

} // namespace
} // namespace orvel
