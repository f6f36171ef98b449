// The car display case: the server's records on its places, the selection requests and
// the window that goes with its case.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HousingHostFake.h"
#include "features/housing/TUseApronForm.h"

namespace orvel {
namespace {

using test::Body;
using test::Hex;

// Feeds vehicle records to a display case window and checks what its four places hold, what
// pressing them sends and when the window closes. The fixture opens the window on utensil 1, and
// Display passes one message first to the utensils and then, as a record, to SetPlace. The other
// tests call SetPlace directly with 50 bytes they build themselves.
constexpr std::uint16_t kCase = 39001, kScooter = 2601;

class DisplayCaseTest : public ::testing::Test, protected test::OwnHouseWorld {
protected:
	DisplayCaseTest()
	    : OwnHouseWorld({ test::FurnitureRecord(kCase, "Display", 5001), test::TestRecord(kScooter, "Scooter", 0) },
	          { kCase })
	{
	}
	TUseApronForm window;

	void SetUp() override
	{
		host.bodyOf = [this](std::uint8_t) { return window.CaseRequest; };
		window.CaseUtensil = 1;
		window.Show();
	}
	// 62/47: place p of case 1 shows entry e's vehicle.
	void Display(std::uint8_t p, std::uint8_t e)
	{
		Body b(62, 47);
		b.U16(1).U8(p).U8(e).U8(0).U16(kScooter).U8(1);
		b.Zeros(46);
		net::BodyReader &r = b.Reader();
		u.RevUtensilMessage(r);
		// The 5 bytes dropped are the sub code, the two of the case number, the place and the
		// entry. The remaining 50 are the record, with the item id at offsets 1 and 2.
		if (p >= 1 && p <= 4) window.SetPlace(p, r.Payload().substr(5));
	}
};

TEST_F(DisplayCaseTest, APressSelectsAStandingVehicleAndARightPressReleasesIt)
{
	ASSERT_TRUE(window.Visible);
	window.SelectPlace(3); // empty: nothing
	EXPECT_TRUE(host.sent.empty());
	Display(3, 2);
	EXPECT_EQ(window.Places[3]->ItemId, kScooter);
	window.SelectPlace(3);
	window.ReleasePlace(2); // not the selected place
	window.ReleasePlace(3);
	// Two requests for four calls: the empty place and the release of place 2 sent nothing.
	ASSERT_EQ(host.sent.size(), 2u);
	EXPECT_EQ(host.sent[0].sub, 49);
	// Both 32-bit numbers are the place, 3; the entry, 2, isn't sent.
	EXPECT_EQ(Hex(host.sent[0].body), "0100" "03000000" "03000000");
	EXPECT_EQ(Hex(host.sent[1].body), "0300" "00000000" "00000000");
	EXPECT_EQ(window.CaseSelected, 0);
}

TEST_F(DisplayCaseTest, APlaceTakesEveryInstanceFieldOfItsRecordAndTheNextRecordReplacesThemAll)
{
	std::string record(50, '\0');
	// Writes the value low byte first: 2601 is 0x0A29, so put(1, kScooter, 2) stores 29 at offset
	// 1 and 0A at offset 2.
	const auto put = [&record](std::size_t at, std::uint32_t value, int width) {
		for (int i = 0; i < width; ++i)
			record[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> (8 * i));
	};
	put(1, kScooter, 2);
	put(3, 1, 1);
	put(4, 7, 1);
	put(26, 0x1234, 2);
	put(28, 0x89abcdef, 4);
	put(32, 0x01020304, 4);
	put(36, 9, 1);
	put(37, 11, 1);
	put(38, 0x4321, 2);
	window.SetPlace(2, record);
	const THobra_EquipImage &icon = *window.Places[2];
	EXPECT_EQ(icon.ItemId, kScooter);
	EXPECT_EQ(icon.Count, 1);
	EXPECT_EQ(icon.AttrA, 7);
	EXPECT_EQ(icon.SocketItemId, 0x1234);
	// The top bit is set, so the signed field holds a negative number; the cast gives the expected
	// value the same type.
	EXPECT_EQ(icon.CarryA, static_cast<std::int32_t>(0x89abcdef));
	EXPECT_EQ(icon.CarryB, 0x01020304);
	EXPECT_EQ(icon.PlusLevel, 9);
	EXPECT_EQ(icon.AttrD, 11);
	EXPECT_EQ(icon.ModelItemId, 0x4321);
	// Another vehicle with plain fields leaves nothing of the first one.
	std::string plain(50, '\0');
	plain[1] = static_cast<char>(kScooter & 0xff);
	plain[2] = static_cast<char>(kScooter >> 8);
	window.SetPlace(2, plain);
	// icon still refers to the image taken before this call, so SetPlace has to refill that object
	// and not put another in its place.
	EXPECT_EQ(icon.CarryA, 0);
	EXPECT_EQ(icon.CarryB, 0);
	EXPECT_EQ(icon.SocketItemId, 0);
	EXPECT_EQ(icon.ModelItemId, 0);
}

TEST_F(DisplayCaseTest, RecordsOutsideThePlacesChangeNothingAndTheWindowGoesWithItsCase)
{
	// Filled with ones, the record has a nonzero item id, so a write to any of the four places
	// would show.
	window.SetPlace(0, std::string(50, '\x01'));
	window.SetPlace(5, std::string(50, '\x01'));
	for (int p = 1; p <= 4; ++p)
		EXPECT_EQ(window.Places[static_cast<std::size_t>(p)]->ItemId, 0);
	Body gone(62, 2);
	gone.U16(1);
	u.RevUtensilMessage(gone.Reader());
	// The message goes to the utensils; Draw then lets the window find its case gone.
	window.Draw();
	EXPECT_FALSE(window.Visible);
}

} // namespace
} // namespace orvel
