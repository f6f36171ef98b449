// The auto-play profile files: round trips of the options profile (with and without the
// logout mode), the version and range checks, and the battle profile's records.
#include <string>

#include <gtest/gtest.h>

#include "features/autoplay/AutoPlayProfiles.h"

namespace orvel {
namespace {

OptionsProfile SampleOptionsProfile()
{
	OptionsProfile p;
	for (std::size_t i : { 1u, 3u, 4u, 7u, 11u })
		p.Checks[i] = true;
	for (std::size_t i = 1; i <= 7; ++i)
		p.Values[i] = static_cast<std::int32_t>(10 * i);
	p.SlotRange = { 0, 3, 40 };
	p.DiscardIds = { 0, 30001, 0, 30002, 0, 30003 };
	p.Plus[1] = DefaultAutoPlayPlusSet();
	p.Plus[1].Options[2] = 1;
	p.Plus[1].DefaultSkill[1] = 10001;
	p.Plus[1].Threshold[2] = 77;
	p.Plus[1].CompareValue = 99999;
	p.Plus[2] = DefaultAutoPlayPlusSet();
	p.Plus[2].HealMethod[0] = 30005;
	p.Plus[2].EmFaintRole = 3;
	p.ExpIds = { 0, 30011, 30012 };
	p.LogoutMode = 0;
	return p;
}

// The entries of an encoded profile, cut after Count of them.
std::string FirstEntries(const std::string &file, int count)
{
	std::size_t pos = 0;
	for (int i = 0; i < count; ++i)
		pos += 1 + static_cast<std::uint8_t>(file[pos]);
	return file.substr(0, pos);
}

TEST(AutoPlayProfileTest, NamesHideTheIdAndKeepItsSign)
{
	EXPECT_EQ(ProfileNumber(0), std::to_string(static_cast<std::int32_t>(ProfileNumberMask)));
	EXPECT_EQ(ProfileNumber(0xF0000000u), std::to_string(static_cast<std::int32_t>(0xF0000000u ^ ProfileNumberMask)));
	EXPECT_EQ(OptionsProfileName(7), "User\\sd" + ProfileNumber(7) + ".asd");
	EXPECT_EQ(BattleProfileName(7), "User\\adv" + ProfileNumber(7) + ".asd");
}

TEST(AutoPlayProfileTest, OptionsProfileRoundTrips)
{
	const OptionsProfile sample = SampleOptionsProfile();
	const std::string file = EncodeOptionsProfile(sample);
	// 75 entries; every content byte is keyed (the version 3007 = BF 0B).
	EXPECT_EQ(static_cast<std::uint8_t>(file[0]), 2);
	EXPECT_EQ(static_cast<std::uint8_t>(file[1]), 0xBF ^ OptionsProfileKey);
	EXPECT_EQ(static_cast<std::uint8_t>(file[2]), 0x0B ^ OptionsProfileKey);

	struct Case {
		const char *name;
		int entries; // -1 the whole file
		ProfileRead status;
		std::uint8_t logoutMode;
		bool expIds;
	};
	const Case cases[] = {
		{ "75 entries", -1, ProfileRead::Ok, 0, true },
		{ "74 entries: no logout mode", 74, ProfileRead::Ok, 1, true },
		{ "72 entries: no experience items", 72, ProfileRead::Ok, 1, false },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		OptionsProfile read;
		const OptionsProfileResult r = DecodeOptionsProfile(c.entries < 0 ? file : FirstEntries(file, c.entries), read);
		EXPECT_EQ(r.Status, c.status);
		EXPECT_EQ(read.Checks, sample.Checks);
		EXPECT_EQ(read.Values, sample.Values);
		EXPECT_EQ(read.SlotRange, sample.SlotRange);
		EXPECT_EQ(read.DiscardIds, sample.DiscardIds);
		EXPECT_EQ(read.Plus[1], sample.Plus[1]);
		EXPECT_EQ(read.Plus[2], sample.Plus[2]);
		EXPECT_EQ(read.LogoutMode, c.logoutMode);
		EXPECT_EQ(read.ExpIds == sample.ExpIds, c.expIds);
	}
}

TEST(AutoPlayProfileTest, OptionsProfileRefusals)
{
	const std::string file = EncodeOptionsProfile(SampleOptionsProfile());
	OptionsProfile read;

	// Version 3006: nothing but the version is read.
	std::string old = file;
	old[1] = static_cast<char>(0xBE ^ OptionsProfileKey); // 3006 = BE 0B
	OptionsProfileResult r = DecodeOptionsProfile(old, read);
	EXPECT_EQ(r.Status, ProfileRead::VersionMismatch);
	EXPECT_EQ(r.Version, 3006);
	EXPECT_EQ(read, OptionsProfile {});

	// A byte field (the first ProcSetKind, entry 23) above 255 ends the read; what came
	// before stays.
	const std::string head = FirstEntries(file, 23);
	std::string bad = head;
	for (const std::uint8_t b : { 4, 0x00, 0x01, 0x00, 0x00 })
		bad.push_back(static_cast<char>(b == 4 ? 4 : b ^ OptionsProfileKey));
	bad += file.substr(FirstEntries(file, 24).size());
	read = {};
	r = DecodeOptionsProfile(bad, read);
	EXPECT_EQ(r.Status, ProfileRead::Broken);
	EXPECT_EQ(read.DiscardIds, SampleOptionsProfile().DiscardIds);
	EXPECT_EQ(read.ExpIds, (std::array<std::int32_t, 3> {}));

	// An entry that runs past the end, and an empty file.
	read = {};
	EXPECT_EQ(DecodeOptionsProfile(file.substr(0, 20), read).Status, ProfileRead::Broken);
	EXPECT_EQ(DecodeOptionsProfile("", read).Status, ProfileRead::Broken);
	// A zero length byte is no entry the writer makes.
	EXPECT_EQ(DecodeOptionsProfile(std::string(1, '\0'), read).Status, ProfileRead::Broken);
}

TEST(AutoPlayProfileTest, BattleProfileRoundTripsWithoutTheSummaries)
{
	std::array<AutoPlaySet, BattleProfileRecords> records;
	for (auto &r : records)
		r = DefaultAutoPlaySet();
	records[0].PlayerOn = 1;
	records[0].Options[0] = 1;
	records[0].Options[4] = 1;
	records[0].AttackSkill[1] = 10001;
	records[0].ActionSkill[3] = 60021;
	records[0].ActionRole[2] = 3;
	records[0].Threshold[0] = 350;
	records[0].RecoverKind[0] = 1;
	records[0].RecoverId[0] = 30001;
	records[0].RecoverRole[2] = 3;
	records[0].MoveMode = 2;
	records[0].TargetMode = 3;
	records[2].OwnerId = 900002;
	records[2].Options[7] = 1;

	const std::string file = EncodeBattleProfile(records);
	ASSERT_EQ(file.size(), BattleProfileSize);
	EXPECT_EQ(file.substr(0, 2), std::string("\x08\x00", 2));

	std::array<AutoPlaySet, BattleProfileRecords> read {};
	const BattleProfileResult r = DecodeBattleProfile(file, read);
	EXPECT_EQ(r.Status, ProfileRead::Ok);
	EXPECT_EQ(r.RecordsRead, BattleProfileRecords);
	AutoPlaySet expected = records[0];
	expected.PlayerOn = 0;
	expected.Options[0] = 0;
	EXPECT_EQ(read[0], expected);
	EXPECT_EQ(read[2], records[2]);

	// A short file keeps the whole records before the cut.
	read = {};
	const BattleProfileResult cut = DecodeBattleProfile(file.substr(0, 2 + 68 * 3 + 10), read);
	EXPECT_EQ(cut.Status, ProfileRead::Broken);
	EXPECT_EQ(cut.RecordsRead, 3u);
	EXPECT_EQ(read[2], records[2]);

	std::string seven = file;
	seven[0] = 7;
	EXPECT_EQ(DecodeBattleProfile(seven, read).Status, ProfileRead::VersionMismatch);
}

} // namespace
} // namespace orvel
