// The riding-pet EXP transfer, the adoption ticket and foraging.
#include "features/party/ForageFile.h"
#include "features/party/PartyTestKit.h"
#include "rules/RulesLinks.h"
#include "rules/RulesTestKit.h"
#include "platform/Files.h"
#include "support/ByteString.h"
#include "support/FullDiskSave.h"
#include "ui/Jarvo_UI_Scroll.h"

namespace orvel::test {
namespace {

// ---- The riding-pet transfer.

class RideTest : public PartyTest {
protected:
	// The window is built with the fixture, before SetUp installs the player and the tables, and
	// destroyed after TearDown has cleared them. Its constructor and destructor therefore run
	// while Player and FNpc are null.
	ScopedWindow<TRidePetEXPChang> form { RidePetEXPChang };
	void SetUp() override
	{
		PartyTest::SetUp();
		AddPartner(1, 1, 12002, 50); // the receiver
		form->ReceiverSlot = 1;
	}
};

// The expected maxima fit whole steps of 10,000 EXP plus one. For the donor, 25,000 above level 30
// is 2 steps, giving 3. For the receiver, 9,000 below the cap at 90 % leaves 10,000 to give, 1
// step, giving 2. In the last case 90,000 of room is 100,000 to give, 10 steps, giving 11.
TEST_F(RideTest, SliderStopsAtTheDonorsFloorAndTheReceiversCap)
{
	struct Case {
		const char *name;
		std::int64_t donorAbove30, receiver;
		std::int32_t maximum;
	};
	const std::int64_t cap = TRidePetEXPChang::ExpCap;
	for (const Case c : {
	         Case { "floor: 25,000 above level 30", 25000, 0, 3 },
	         Case { "floor: nothing above level 30", 0, 0, 1 },
	         Case { "cap: room for 10,000 at 90 %", 500000, cap - 9000, 2 },
	         Case { "cap below the donor's EXP, floor still holds", 15000, cap - 900000, 2 },
	         Case { "room not above the donor's whole EXP: the room alone", 5000, cap - 90000, 11 },
	     }) {
		SCOPED_TRACE(c.name);
		// AddPartner keeps the partner already in slot 4 and overwrites its EXP, so the cases do
		// not add up from round to round.
		AddPartner(4, 2, 12003, 60, static_cast<std::uint32_t>(Total(30) + c.donorAbove30));
		// Index 36 is where AddPartner stores EXP. Writing it directly leaves the rest of the
		// receiver as SetUp made it.
		player->PartnerSlot[1]->AttrValues[36] = static_cast<std::int32_t>(c.receiver);
		form->Show();
		// The test never sets the donor: Show has to pick slot 4 itself.
		ASSERT_EQ(form->DonorSlot, 4);
		EXPECT_EQ(form->SliderMaximum(), c.maximum);
	}
}

TEST_F(RideTest, ConversionAsksThenSendsTheSlotsAndSteps)
{
	AddPartner(4, 2, 12003, 60, Total(30) + 50000);
	form->Show();
	form->ApplySliderMaximum();
	form->AddClick();
	form->AddClick();
	form->CheckAndConvert();
	ASSERT_EQ(host.asked.size(), 1u);
	EXPECT_EQ(host.askedIn, std::vector<PartyAsk> { PartyAsk::SecondModal });
	// The fake only stores the answer's callback, so the request must not appear before this call.
	host.ok();
	ASSERT_EQ(host.Sends(), std::vector<std::string> { "94/20" });
	// After kind and sub come donor slot 4, receiver slot 1 and the 2 steps from the two clicks,
	// as four bytes with the low byte first. The donor's partner number is 2, so the 4 can only be
	// its slot.
	EXPECT_EQ(host.sent[0].body, Bytes({ 94, 20, 4, 1, 2, 0, 0, 0 }));
	form->RevConvertResult(Bytes({ 17, 1 }));
	EXPECT_EQ(player->PartnerSlot[1]->ConversionUsed, 1);
	EXPECT_FALSE(form->Visible);
}

// Both rows show the level now and after on the level frame.
TEST_F(RideTest, TheLevelsStandOnTheirFrames)
{
	AddPartner(4, 2, 12003, 40, Total(40));
	player->PartnerSlot[1]->AttrValues[36] = static_cast<std::int32_t>(Total(50));
	form->Show();
	form->Draw();
	std::vector<std::string> levels;
	// DrawLevelAt is the only drawing of the fake that starts with a capital "Lv", so this filter
	// keeps the levels and drops the figures and number pairs.
	for (const std::string &d : host.drawn)
		if (d.starts_with("Lv")) levels.push_back(d);
	ASSERT_EQ(levels.size(), 4u);
	for (const std::string &d : levels) EXPECT_TRUE(d.ends_with(" label")) << d;
}

TEST_F(RideTest, ADonorUnderThirtyCannotGive)
{
	AddPartner(4, 2, 12003, 29, Total(29));
	form->Show();
	// The level is tested on both paths: the button explains the refusal, and the conversion after
	// it must not even ask.
	form->MaxClick();
	EXPECT_EQ(host.LastNotice(), "Pets under LV30 can't apply");
	form->CheckAndConvert();
	EXPECT_TRUE(host.asked.empty());
}

// ---- The adoption ticket.

TEST_F(PartyTest, TicketOffersItsPetsAndSendsTheChoice)
{
	ScopedWindow<TPetTicket> ticket { PetTicket };
	// A refused item must open no choice; if it did, the size check below would find two.
	EXPECT_FALSE(ticket->UseTicket(30001, 4));
	ASSERT_TRUE(ticket->UseTicket(30795, 4));
	ASSERT_EQ(host.chosen.size(), 1u);
	// Two carriage returns separate three lines, one for each pet on offer.
	EXPECT_EQ(std::count(host.chosen[0].begin(), host.chosen[0].end(), '\r'), 2);
	EXPECT_EQ(host.chosen[0].substr(0, 4), "\xBD\xD0\xBF\xEF");
	host.choose(2);
	ASSERT_EQ(host.Sends(), std::vector<std::string> { "94/19" });
	// The choice counts from 0 and the wire from 1, so choose(2) goes out as 3. The 4 before it is
	// the second argument of UseTicket.
	EXPECT_EQ(host.sent[0].body, Bytes({ 94, 19, 4, 3 }));
	ticket->RevAdoptResult(Bytes({ 16, 2 }));
	EXPECT_EQ(host.LastNotice(), "Team is full");
}

// ---- The forage file.

TEST(ForageFile, RoundTripsAndScramblesItsTexts)
{
	// Slots count from 1. Index 0 is a filler that still takes a record in the file, and 65535 is
	// the largest number a record may hold.
	const ForageItems items { 0, 30101, 0, 65535 };
	const std::string bytes = EncodeForageFile(items);
	EXPECT_EQ(DecodeForageFile(bytes), items);
	EXPECT_EQ(bytes.find("30101"), std::string::npos);
	EXPECT_EQ(ForageFileName(12), "User\\12Forage");
}

TEST(ForageFile, BadRecordsGiveEmptySlots)
{
	// Builds one record by hand: a plain length byte, then the text with each character XORed with
	// the key.
	const auto record = [](std::string_view text) {
		std::string r(1, static_cast<char>(text.size()));
		for (const char c : text)
			r.push_back(static_cast<char>(c ^ ForageFileKey));
		return r;
	};
	// The lengths matter to the cases below: 2 + 2 + 2 + 3 = 9 bytes. The first 6 bytes are three
	// whole records, and anything added starts after byte 9.
	const std::string whole = record("0") + record("7") + record("8") + record("42");
	const std::string emptied = " of 3 slots empty (records missing, not decimal or above 65535)";
	// A bad number costs only its own slot, because its length byte still leads to the next
	// record: 42 survives after "70000" and "12a". A length that runs past the end, such as 9 with
	// 2 bytes left, loses that slot and those after it.
	const struct {
		const char *what;
		std::string bytes;
		ForageItems items;
		std::string damage;
	} cases[] = {
		{ "whole", whole, { 0, 7, 8, 42 }, "" },
		{ "empty", "", {}, "left 3" + emptied },
		{ "bad numbers", record("0") + record("70000") + record("12a") + record("42"), { 0, 0, 0, 42 }, "left 2" + emptied },
		{ "a record longer than the file", record("0") + record("7") + std::string(1, '\x09') + "ab", { 0, 7, 0, 0 },
		    "left 2" + emptied },
		{ "cut at a record's end", whole.substr(0, 6), { 0, 7, 8, 0 }, "left 1" + emptied },
		{ "cut inside a number", whole.substr(0, whole.size() - 1), { 0, 7, 8, 0 }, "left 1" + emptied },
		{ "more after the fourth", whole + "zz", { 0, 7, 8, 42 }, "ignored the rest after byte 9" },
	};
	for (const auto &c : cases) {
		std::string damage;
		EXPECT_EQ(DecodeForageFile(c.bytes, &damage), c.items) << c.what;
		EXPECT_EQ(damage, c.damage) << c.what;
	}
}

// ---- A forage run.

class ForageTest : public PartyTest {
protected:
	ScopedWindow<TForageForm> form { ForageForm };
	void SetUp() override
	{
		PartyTest::SetUp();
		std::vector<rItemRec> records;
		for (const std::uint16_t id : { 34017, 30101, 30102, 30103 })
			records.push_back(PartyItem(id, "item" + std::to_string(id)));
		UseItems(records);
		// Bag slot 1 holds the item that opens the window; slots 2 to 4 hold the items to search
		// for, so search slot s is filled from bag slot s + 1.
		host.bag = { { 1, 34017 }, { 2, 30101 }, { 3, 30102 }, { 4, 30103 } };
		host.counts = { { 2, 5 }, { 3, 5 }, { 4, 5 } };
		AddPartner(2, 1, 12004).NpcType = 1;
		player->PartnerSlot[2]->Name = "Puppy";
	}
	// DropItem is given no slot number, so the pointer has to stand over the target first. For
	// slot 1 that is Left + 41 + 5 = Left + 46; the 0 at index 0 is a filler.
	void DropOnSlot(std::size_t slot, std::uint8_t bag)
	{
		constexpr std::int32_t left[4] = { 0, 41, 81, 121 };
		host.pointer = { form->Left + left[slot] + 5, form->Top + 130 };
		form->DropItem(bag, host.bag[bag]);
	}
};

// The searcher stands in the window as its base set's action 1000 + look byte, in motion 11.
TEST_F(ForageTest, TheSearcherIsDrawnByItsBaseAction)
{
	form->ShowForItem(1);
	ASSERT_TRUE(form->Visible);
	form->Draw();
	const TPoint at = form->GetScreenPos();
	const std::string searcher
	    = "action1000 " + std::to_string(at.X + 100) + "," + std::to_string(at.Y + 100) + " motion 11";
	EXPECT_NE(std::find(host.drawn.begin(), host.drawn.end(), searcher), host.drawn.end()) << searcher;
}

TEST_F(ForageTest, ThreeItemsAreSearchedOneAfterTheOther)
{
	form->ShowForItem(1);
	ASSERT_TRUE(form->Visible);
	EXPECT_EQ(host.CellLock(1), 12);
	for (std::size_t s = 1; s <= 3; ++s)
		DropOnSlot(s, static_cast<std::uint8_t>(s + 1));
	EXPECT_EQ(form->Items, (ForageItems { 0, 30101, 30102, 30103 }));
	// OK sends only the first search. Each found reply then triggers the next one, so two replies
	// make three requests.
	form->OkClick();
	form->RevFound(Bytes({ 146, 0x95, 0x75, 2 }));
	form->RevFound(Bytes({ 146, 0x96, 0x75, 1 }));
	ASSERT_EQ(host.Sends(), (std::vector<std::string> { "23/88", "23/88", "23/88" }));
	// Item 30101 is 0x7595, low byte first. The last two bytes are the queue, which falls 3, 2, 1,
	// and the send count, which rises 1, 2, 3.
	EXPECT_EQ(host.sent[0].body, Bytes({ 23, 88, 1, 2, 0x95, 0x75, 3, 1 }));
	EXPECT_EQ(host.sent[1].body, Bytes({ 23, 88, 1, 2, 0x96, 0x75, 2, 2 }));
	EXPECT_EQ(host.sent[2].body, Bytes({ 23, 88, 1, 2, 0x97, 0x75, 1, 3 }));
	EXPECT_EQ(form->Foraging, 1);
	EXPECT_EQ(player->PartnerSlot[2]->Foraging, 1);
	// The reply for the last item ends the run: it clears both Foraging marks and unlocks the bag
	// cell.
	form->RevFound(Bytes({ 146, 0x97, 0x75, 1 }));
	EXPECT_EQ(form->Foraging, 0);
	EXPECT_EQ(player->PartnerSlot[2]->Foraging, 0);
	EXPECT_EQ(host.CellLock(1), 0);
	EXPECT_EQ(host.LastNotice(), "Puppy found 1pcs item30103");

	// The named items come back the next time.
	const auto saved = platform::TryReadGameFile(ForageFileName(1));
	ASSERT_TRUE(saved);
	EXPECT_EQ(DecodeForageFile(*saved), (ForageItems { 0, 30101, 30102, 30103 }));
	form->ShowForItem(1);
	EXPECT_EQ(form->Items, (ForageItems { 0, 30101, 30102, 30103 }));
}

// A named item shows its icon number for the player's body type: its second icon for body
// types 2 and 4, its first for the others.
TEST_F(ForageTest, SlotsShowTheIconOfThePlayersBodyType)
{
	rItemRec herb = PartyItem(30101, "Herb");
	herb.BodyPic[0] = 2001;
	herb.SecondIcon = 3001;
	// This replaces the whole table from SetUp, so the opening item has to be listed again beside
	// the herb.
	UseItems({ PartyItem(34017, "Dogbone"), herb });
	PartyPictures pictures { dir };
	const std::int32_t first = pictures.Add("2001", testkit::PatternBmp(4, 4));
	const std::int32_t second = pictures.Add("3001", testkit::PatternBmp(4, 4, 1));
	FakePlayer body;
	Links().player = &body;
	for (const auto &[type, icon] : { std::pair { 2, second }, std::pair { 4, second }, std::pair { 3, first } }) {
		SCOPED_TRACE(type);
		body.self.bodyType = static_cast<std::uint8_t>(type);
		form->SavedItems = { 0, 30101, 0, 0 }; // no forage file yet: the opening offers these
		form->ShowForItem(1);
		EXPECT_EQ(form->Slots[1]->PicIndex, icon);
		form->CloseClick();
	}
	// The link points at a local object and must be cleared before that object goes out of scope.
	Links().player = nullptr;
}

TEST_F(ForageTest, AFullDiskKeepsTheOldRecordAndTellsThePlayer)
{
	form->Items = { 0, 30101, 0, 0 };
	// The first save leaves a record on disk for the failing second save to preserve; the added
	// 30102 tells the two apart.
	form->SaveForageFile();
	form->Items = { 0, 30101, 30102, 0 };
	test::ExpectFullDiskTold(ForageFileName(1), [&] { form->SaveForageFile(); });
	EXPECT_EQ(host.LastNotice(), "Can't save file");
}

TEST_F(ForageTest, NoPartnerToSend)
{
	// The only partner that could go is being ridden, so the window stays shut and the bag cell
	// must not be left locked.
	player->PartnerSlot[2]->Ridden = 1;
	form->ShowForItem(1);
	EXPECT_FALSE(form->Visible);
	EXPECT_EQ(host.LastNotice(), "No partner to send");
	EXPECT_EQ(host.CellLock(1), 0);
}

TEST_F(ForageTest, ServerEndsTheRunAndCancelTellsTheServer)
{
	// A cell or partner byte out of range skips that step only: the run still ends.
	struct Stop {
		const char *name;
		std::uint8_t bag, partner, reason;
		const char *notice;
	};
	const Stop stops[] {
		{ "no partner", 1, 2, 1, "No partner" },
		{ "bag slot 0", 0, 2, 1, "No partner" },
		{ "bag slot 51", 51, 2, 2, "Canceled" },
		{ "partner 11", 1, 11, 0, "Canceled" },
	};
	// Each round starts a full run from bag slot 1 with partner 2, so the checks show that both
	// are released even when the reply names another cell or partner.
	for (const Stop &stop : stops) {
		SCOPED_TRACE(stop.name);
		form->ShowForItem(1);
		DropOnSlot(1, 2);
		form->OkClick();
		ASSERT_EQ(form->Foraging, 1);
		ASSERT_EQ(host.CellLock(1), 12);
		form->RevStopped(Bytes({ 147, stop.bag, stop.partner, stop.reason }));
		EXPECT_EQ(form->Foraging, 0);
		EXPECT_EQ(host.CellLock(1), 0);
		EXPECT_EQ(player->PartnerSlot[2]->Foraging, 0);
		EXPECT_FALSE(form->Visible);
		EXPECT_EQ(host.LastNotice(), stop.notice);
	}
	// The four rounds above each recorded a search; without this the list below would hold them
	// too.
	host.sent.clear();

	form->ShowForItem(1);
	DropOnSlot(1, 2);
	form->OkClick();
	form->CancelClick();
	EXPECT_EQ(host.Sends(), (std::vector<std::string> { "23/88", "23/91" }));
	// Slot 51 is out of range and must leave no entry, which the comparison of the whole map
	// proves.
	form->RevDogboneBusy(Bytes({ 152, 51 }));
	form->RevDogboneBusy(Bytes({ 152, 1 }));
	EXPECT_EQ(host.busy, (std::map<int, bool> { { 1, true } }));
}

} // namespace
} // namespace orvel::test
