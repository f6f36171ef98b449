// The auto-play tool window: the 23/78 body over the clamping rules, 5/18's mode, the
// remote control's lock, the stops, the timed logout against reconnection, the item slots
// and the profiles through the window.
#include <string>

#include "AutoPlayTestSupport.h"
#include "platform/Files.h"
#include "support/FullDiskSave.h"
#include "support/LogCapture.h"

namespace orvel {
namespace {

using test::AutoPlayTest;

std::string Hex(std::string_view bytes)
{
	static constexpr char kDigits[] = "0123456789abcdef";
	std::string out;
	for (const char c : bytes) {
		out += kDigits[static_cast<std::uint8_t>(c) >> 4];
		out += kDigits[static_cast<std::uint8_t>(c) & 15];
	}
	return out;
}

TEST_F(AutoPlayTest, StartSendsTheClampedSettings)
{
	struct Case {
		const char *name;
		std::vector<std::size_t> checks;
		std::array<std::int32_t, 5> bars; // [1..4]
		std::array<const char *, 8> values; // [5..7] used
		const char *first, *last;
		bool reconnect;
		std::uint8_t logoutMode;
		std::uint8_t mode; // 5/18
		const char *body;
	};
	const Case cases[] = {
		{ "zero thresholds, values above 40,000, slots 0 to 0", { 1, 3, 4 }, { 0, 0, 0, 0, 0 },
		    { "", "", "", "", "", "50000", "70000", "0" }, "0", "0", false, 1, 6,
		    "0d00"
		    "e4969800"
		    "00000000"
		    "409c"
		    "409c"
		    "0000"
		    "01"
		    "32"
		    "00"
		    "0000"
		    "00"
		    "00"
		    "01" },
		{ "slots 30 to 10, timed logout, reconnection", { 2, 8, 9 }, { 0, 30, 40, 20, 10 },
		    { "", "", "", "", "", "3", "4", "90" }, "30", "10", true, 0, 7,
		    "8201"
		    "d4c62d00"
		    "0a093d00"
		    "0300"
		    "0400"
		    "5a00"
		    "1e"
		    "1e"
		    "01"
		    "5a00"
		    "01"
		    "01"
		    "00" },
		{ "slots 60 to 70", {}, { 0, 50, 50, 50, 50 }, { "", "", "", "", "", "3", "3", "120" }, "60", "70", false, 1, 7,
		    "0000"
		    "724b4c00"
		    "724b4c00"
		    "0300"
		    "0300"
		    "7800"
		    "32"
		    "32"
		    "00"
		    "7800"
		    "00"
		    "00"
		    "01" },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		host.sent.clear();
		tool->CheckState = {};
		for (const std::size_t i : c.checks)
			tool->CheckState[i] = true;
		for (std::size_t i = 1; i <= 4; ++i)
			tool->PercentBars[i]->SetPosition(c.bars[i]);
		for (std::size_t i = 5; i <= 7; ++i)
			tool->ValueEditors[i]->SetText(c.values[i]);
		tool->SlotRangeEditors[1]->SetText(c.first);
		tool->SlotRangeEditors[2]->SetText(c.last);
		host.reconnect = c.reconnect;
		tool->LogoutMode = c.logoutMode;
		player->AutoPlay.RemoteSlot = 4;
		tool->Start();
		ASSERT_EQ(host.Sends(), (std::vector<std::string> { "5/18", "23/78" }));
		EXPECT_EQ(host.sent[0].mode, c.mode);
		EXPECT_EQ(Hex(host.sent[1].body), c.body);
		EXPECT_EQ(host.sent[1].body.size(), 24u);
		EXPECT_EQ(player->AutoPlay.AutoPlayOn, 1);
		EXPECT_EQ(host.locks[4], 10);
	}
	// The zero minutes of the first case cleared the timed logout everywhere; a player HP
	// of 0 was stored as 100, an SP of 0 as 0.
	EXPECT_EQ(player->AutoPlay.AutoSlotFirst, 50);
	EXPECT_EQ(player->AutoPlay.AutoSlotLast, 50);
}

TEST_F(AutoPlayTest, StartRefusesInAVehicleAndNotesTheTimedLogout)
{
	host.vehicle = true;
	tool->Start();
	EXPECT_TRUE(host.sent.empty());
	EXPECT_EQ(host.notices, (std::vector<std::string> { "In vehicle, cant use remote" }));
	host.vehicle = false;
	host.notices.clear();
	tool->CheckState[8] = true;
	tool->ValueEditors[7]->SetText("45");
	tool->LogoutMode = 1;
	tool->Start();
	EXPECT_EQ(host.notices, (std::vector<std::string> { "You'll be 45min afterLog out" }));
	EXPECT_EQ(host.optionSaves, 1);
	// The profiles were written.
	EXPECT_TRUE(platform::GameFileExists(OptionsProfileName(5001)));
	EXPECT_TRUE(platform::GameFileExists(BattleProfileName(5001)));
}

TEST_F(AutoPlayTest, StopsByTheClientAndByTheServer)
{
	player->AutoPlay.RemoteSlot = 7;
	tool->CheckState[1] = true;
	tool->Start();
	host.sent.clear();
	tool->Show();
	tool->StopAutoPlay();
	ASSERT_EQ(host.Sends(), (std::vector<std::string> { "23/79", "5/18" }));
	EXPECT_EQ(host.sent[1].mode, 7);
	EXPECT_EQ(host.locks[7], 0);
	EXPECT_EQ(player->AutoPlay.RemoteSlot, 0);
	EXPECT_FALSE(tool->Visible);

	player->AutoPlay.RemoteSlot = 7;
	tool->Start();
	host.sent.clear();
	tool->Show();
	tool->StopByServer();
	EXPECT_TRUE(host.sent.empty());
	EXPECT_EQ(player->AutoPlay.AutoPlayOn, 0);
	EXPECT_EQ(host.locks[7], 0);
	EXPECT_FALSE(tool->Visible);
}

TEST_F(AutoPlayTest, TheBattleCommandBarsEntriesFollowStartAndStop)
{
	// Starting in a battle with automatic fighting fills the bar's side list; outside a
	// battle, while watching or without the option, nothing goes on auto.
	struct Case {
		std::uint8_t fightState;
		bool autoFight;
		int fills;
	} cases[] = { { 2, true, 1 }, { 0, true, 0 }, { 4, true, 0 }, { 2, false, 0 } };
	for (const Case &c : cases) {
		host.sideBarFills = 0;
		player->FightState = c.fightState;
		tool->CheckState[1] = c.autoFight;
		tool->Start();
		EXPECT_EQ(host.sideBarFills, c.fills) << int(c.fightState) << " " << c.autoFight;
	}
	// The tool's stop takes every fighter off auto and clears the field's flag; the
	// server's stop leaves the battle display alone.
	tool->StopAutoPlay();
	EXPECT_EQ(host.entryClears, 1);
	EXPECT_EQ(host.flagClears, 1);
	tool->Start();
	tool->StopByServer();
	EXPECT_EQ(host.entryClears, 1);
	EXPECT_EQ(host.flagClears, 1);
}

TEST_F(AutoPlayTest, BattleResultsCountOnlyForARunWithTheirStopOption)
{
	// which: 1 the experience stop (option 5), 2 the exploit stop (option 6).
	struct Case {
		std::uint8_t on, option5, option6;
		int which;
		std::int32_t exp, exploit;
	} cases[] = {
		{ 1, 1, 1, 1, 1, 0 },
		{ 1, 1, 1, 2, 0, 1 },
		{ 1, 0, 1, 1, 0, 0 },
		{ 1, 1, 0, 2, 0, 0 },
		{ 0, 1, 1, 1, 0, 0 },
		{ 1, 1, 1, 3, 0, 0 },
	};
	for (const Case &c : cases) {
		AutoPlayState s;
		s.AutoPlayOn = c.on;
		s.AutoOptions[5] = c.option5;
		s.AutoOptions[6] = c.option6;
		CountAutoPlayStop(s, c.which);
		EXPECT_EQ(s.AutoExpCount, c.exp) << int(c.on) << int(c.option5) << int(c.option6) << c.which;
		EXPECT_EQ(s.AutoExploitCount, c.exploit) << int(c.on) << int(c.option5) << int(c.option6) << c.which;
	}
	AutoPlayState s;
	s.AutoTakeOffDone = s.AutoTakeOffPartnerDone = s.AutoDiscardPhase = 1;
	ClearAutoPlaySteps(s);
	EXPECT_EQ(s.AutoTakeOffDone, 0);
	EXPECT_EQ(s.AutoTakeOffPartnerDone, 0);
	EXPECT_EQ(s.AutoDiscardPhase, 1);
}

// Showing the window runs the reconnection click on the flipped flag: the flag comes back,
// saved again when on; with the timed logout ticked as well the click's question comes.
TEST_F(AutoPlayTest, ShowingRefreshesTheReconnectionBoxThroughItsClick)
{
	struct Case {
		bool reconnect, timedLogout;
		bool after;
		int saves;
		bool asks;
	};
	const Case cases[] = {
		{ false, false, false, 0, false },
		{ true, false, true, 1, false },
		{ false, true, false, 0, false },
		{ true, true, false, 0, true },
	};
	for (const Case &c : cases) {
		player->AutoPlay.AutoOptions[8] = c.timedLogout ? 1 : 0;
		host.reconnect = c.reconnect;
		host.connectFiles = 0;
		host.asked.clear();
		tool->Show();
		const std::string what = std::to_string(c.reconnect) + std::to_string(c.timedLogout);
		EXPECT_EQ(host.reconnect, c.after) << what;
		EXPECT_EQ(host.connectFiles, c.saves) << what;
		EXPECT_EQ(host.asked, c.asks ? std::vector<std::string> { "Auto-reconnect will cancel auto logout?" }
		                             : std::vector<std::string> {})
		    << what;
		EXPECT_EQ(tool->BtnAutoReconnect->PicName, c.after ? "btn_Check_1" : "btn_UnCheck_1") << what;
		EXPECT_EQ(tool->CheckState[8], c.timedLogout) << what;
		tool->Hide();
	}
}

TEST_F(AutoPlayTest, TimedLogoutAndReconnectionExcludeEachOther)
{
	host.reconnect = true;

	// Ticking the timed logout with reconnection on asks; Cancel changes nothing, OK swaps.
	tool->CheckState[8] = false;
	tool->CheckClick(8);
	ASSERT_EQ(host.asked, (std::vector<std::string> { "Timed logout will cancel re-connection" }));
	host.cancel();
	EXPECT_FALSE(tool->CheckState[8]);
	EXPECT_TRUE(host.reconnect);
	host.ok();
	EXPECT_TRUE(tool->CheckState[8]);
	EXPECT_FALSE(host.reconnect);

	// Ticking reconnection with the timed logout on asks; OK saves the record.
	host.asked.clear();
	tool->AutoReconnectClick();
	ASSERT_EQ(host.asked, (std::vector<std::string> { "Auto-reconnect will cancel auto logout?" }));
	host.ok();
	EXPECT_TRUE(host.reconnect);
	EXPECT_FALSE(tool->CheckState[8]);
	EXPECT_EQ(host.connectFiles, 1);
}

TEST_F(AutoPlayTest, OptionFourTakesOptionThree)
{
	tool->CheckClick(4);
	EXPECT_TRUE(tool->CheckState[3]);
	EXPECT_TRUE(tool->CheckState[4]);
	tool->CheckClick(3);
	EXPECT_FALSE(tool->CheckState[3]);
	EXPECT_FALSE(tool->CheckState[4]);
}

TEST_F(AutoPlayTest, ResumingAfterAReconnection)
{
	player->AutoPlay.AutoOptions[2] = 1;
	tool->ResumeAfterReconnect();
	EXPECT_EQ(player->AutoPlay.AutoOptions[2], 0); // a normal login never walks by itself
	EXPECT_TRUE(host.sent.empty());

	host.reconnecting = true;
	tool->RestoreSlot = 9;
	tool->ResumeAfterReconnect();
	EXPECT_EQ(host.Sends(), (std::vector<std::string> { "23/76", "5/18", "23/78" }));
	EXPECT_EQ(host.locks[9], 10);
	EXPECT_FALSE(host.reconnecting);
}

TEST_F(AutoPlayTest, ItemSlots)
{
	tool->SetDiscardItem(1, 30001);
	tool->SetDiscardItem(2, 30001); // moves
	EXPECT_EQ(tool->DiscardItemIds[1], 0);
	EXPECT_EQ(tool->DiscardItemIds[2], 30001);
	EXPECT_EQ(tool->DiscardSlots[2]->Hint, "item30001 Hp+30");
	tool->SetExpItem(1, 30001);
	EXPECT_EQ(host.notices.back(), "Unable to set this item");
	tool->SetExpItem(1, 30007);
	EXPECT_EQ(tool->ExpItemIds[1], 30007);
	player->Level = 9;
	tool->SetDiscardItem(3, 30003);
	EXPECT_EQ(host.notices.back(), "Can't use until LV10");
	tool->SetExpItem(2, 30007); // below level 10 the experience slots still take items
	EXPECT_EQ(tool->ExpItemIds[2], 30007);
	EXPECT_EQ(tool->ExpItemIds[1], 0);
}

TEST_F(AutoPlayTest, DiscardSlotRefusalsAndHints)
{
	using test::autoplay_detail::AutoTestItem;
	const auto item = [](std::uint16_t id, auto &&change) {
		rItemRec r = AutoTestItem(id, 1, 25, 130);
		change(r);
		return r;
	};
	struct Case {
		rItemRec rec;
		const char *hint; // nullptr: refused
	};
	const Case cases[] = {
		{ item(31001, [](rItemRec &r) { r.Class = 29; }), nullptr }, // furniture
		{ item(31002, [](rItemRec &r) { r.Class = 30; }), nullptr }, // a tool
		{ item(31003, [](rItemRec &r) { r.BagCellsAcross = 2; }), nullptr },
		{ item(31004, [](rItemRec &r) { r.Flags = 0x0001; }), nullptr },
		{ item(31005, [](rItemRec &r) { r.Flags = 0x0002; }), nullptr },
		{ item(31006, [](rItemRec &r) { r.Flags = 0x0080; }), nullptr },
		{ item(31007, [](rItemRec &r) { r.SubKind = 104; }), nullptr },
		{ item(31008, [](rItemRec &r) { r.SubKind = 152; }), nullptr },
		{ item(31009, [](rItemRec &r) { r.SubKind = 153; }), nullptr },
		{ item(34058, [](rItemRec &) { }), nullptr },
		{ item(31010, [](rItemRec &r) { r.Flags = 0x0004; }), "item31010 Hp+30" }, // other flag bits pass
		{ item(31011, [](rItemRec &r) { r.EffectValue[0] = 150; }), "item31011 Hp+50" },
		{ item(31012, [](rItemRec &r) { r.EffectValue[0] = 80; }), "item31012 Hp-20" },
		{ item(31013, [](rItemRec &r) { r.SubKind = 123; }), "item31013 Hp/Sp: Max" },
		{ item(31014, [](rItemRec &r) { r.EffectKind[1] = 26, r.EffectValue[1] = 120; }), "item31014 Hp+30, Sp+20" },
		// A skipped first effect still leaves the comma before a named second one.
		{ item(31015, [](rItemRec &r) { r.EffectKind = { 73, 26 }, r.EffectValue[1] = 120; }), "item31015, Sp+20" },
		{ item(31016, [](rItemRec &r) { r.EffectKind[0] = 250; }), "item31016" },
		{ item(31017, [](rItemRec &r) { r.EffectKind[0] = 99; }), "item31017 +30" }, // unnamed kind
		{ item(31018, [](rItemRec &r) { r.EffectKind[0] = 107; }), "item31018 MaxHp+30" },
		{ item(31019, [](rItemRec &r) { r.EffectKind[0] = 207; }), "item31019 +30" },
		{ item(31020, [](rItemRec &r) { r.EffectKind = { 25, 72 }, r.EffectValue[1] = 100; }), "item31020 Hp+30," },
		{ AutoTestItem(30002, 154, 25, 5000), "item30002" }, // a magic bottle shows no value
	};
	std::vector<rItemRec> table;
	for (const Case &c : cases)
		table.push_back(c.rec);
	WriteTable(folder.Dir(), TFItem::Spec, table);
	ASSERT_TRUE(itemTable.ReadFile());
	for (const Case &c : cases) {
		SCOPED_TRACE(c.rec.Id);
		tool->ClearDiscardItem(3);
		host.notices.clear();
		tool->SetDiscardItem(3, c.rec.Id);
		if (c.hint == nullptr) {
			EXPECT_EQ(host.notices, (std::vector<std::string> { "Unable to set this item" }));
			EXPECT_EQ(tool->DiscardItemIds[3], 0);
			EXPECT_EQ(tool->DiscardSlots[3]->ItemId, 0);
		} else {
			EXPECT_TRUE(host.notices.empty());
			EXPECT_EQ(tool->DiscardItemIds[3], c.rec.Id);
			EXPECT_EQ(tool->DiscardSlots[3]->Hint, c.hint);
		}
	}

	// The online-time check comes before the item's own.
	player->OnlineTimeReached = 0;
	host.notices.clear();
	tool->ClearDiscardItem(3);
	tool->SetDiscardItem(3, 31004);
	EXPECT_EQ(host.notices, (std::vector<std::string> { "Not enough time online" }));
	EXPECT_EQ(tool->DiscardItemIds[3], 0);
}

TEST_F(AutoPlayTest, ProfilesThroughTheWindow)
{
	tool->CheckState[5] = true;
	tool->ValueEditors[5]->SetText("12");
	tool->SetDiscardItem(4, 30001);
	tool->LogoutMode = 0;
	plus->Working[1].DefaultSkill[0] = 20001;
	tool->SaveProfile(false);
	tool->LoadProfile(false, false);
	EXPECT_TRUE(tool->CheckState[5]);
	EXPECT_EQ(player->AutoPlay.AutoOptions[5], 1);
	EXPECT_EQ(player->AutoPlay.AutoValues[5], 12);
	EXPECT_EQ(player->AutoPlay.AutoDiscardIds[4], 30001);
	EXPECT_EQ(test::Field(player->AutoPlay.PlusSets[1].DefaultSkill[0]), 20001u);
	EXPECT_EQ(tool->LogoutMode, 0);

	// An older version is deleted and reminds at the next opening.
	OptionsProfile old;
	std::string file = EncodeOptionsProfile(old);
	file[1] = static_cast<char>(0xBE ^ OptionsProfileKey);
	EXPECT_TRUE(platform::WriteGameFile(OptionsProfileName(5001), file));
	tool->LoadProfile(false, false);
	EXPECT_FALSE(platform::GameFileExists(OptionsProfileName(5001)));
	tool->Show();
	EXPECT_EQ(host.chat, (std::vector<std::string> { "(Reminder):Remote upgraded" }));

	// The deleted character's profile: place 2 adds 4,500,000 to the account's id.
	EXPECT_TRUE(platform::WriteGameFile(OptionsProfileName(4500007), "x"));
	tool->DeleteProfile(7, 1);
	EXPECT_TRUE(platform::GameFileExists(OptionsProfileName(4500007)));
	tool->DeleteProfile(7, 2);
	EXPECT_FALSE(platform::GameFileExists(OptionsProfileName(4500007)));
}

// Both profiles, each written once and then saved again on a full disk: the player is told.
TEST_F(AutoPlayTest, AFullDiskKeepsEachOldProfileAndTellsThePlayer)
{
	struct Case {
		std::string file;
		void (*save)(TCirva_AutoPlayForm &);
	};
	const Case cases[] = {
		{ OptionsProfileName(5001), [](TCirva_AutoPlayForm &t) { t.SaveProfile(false); } },
		{ BattleProfileName(5001), [](TCirva_AutoPlayForm &t) { t.SaveBattleProfile(); } },
	};
	for (const Case &c : cases) {
		c.save(*tool);
		ASSERT_TRUE(platform::GameFileExists(c.file));
		tool->CheckState[5] = !tool->CheckState[5];
		player->AutoPlay.AutoValues[5] += 1;
		host.notices.clear();
		test::ExpectFullDiskTold(c.file, [&] { c.save(*tool); });
		EXPECT_EQ(host.notices, std::vector<std::string> { "Can't save file" }) << c.file;
	}
}

// "Remote profile archived" tells the profile is on the disk: shown once the writer's thread
// has saved it; a save the full disk refused tells that instead, reported or not.
TEST_F(AutoPlayTest, TheArchivedNoticeWaitsForTheSave)
{
	{
		platform::SaveWriter writer;
		tool->SaveProfile(true);
		platform::FlushGameFileSaves();
		platform::ReportFailedSaves();
	}
	EXPECT_EQ(host.notices, (std::vector<std::string> { "Remote profile archived" }));
	for (const bool report : { true, false }) {
		host.notices.clear();
		test::ExpectFullDiskTold(OptionsProfileName(5001), [&] { tool->SaveProfile(report); });
		EXPECT_EQ(host.notices, std::vector<std::string> { "Can't save file" }) << report;
	}
}

TEST_F(AutoPlayTest, BattleProfileMatchesPartnersByCharacterId)
{
	ASSERT_TRUE(player->AddPartnerQuiet(3, 12009));
	player->PartnerAt(3).PartnerNo = 1;
	player->PartnerAutoPlaySets[3].Options[5] = 1;
	player->PartnerAutoPlaySets[3].AttackSkill[1] = 20001;
	tool->SaveBattleProfile();
	// The partner now sits in another slot with another number: still matched.
	player->PartnerAutoPlaySets[3] = {};
	player->PartnerAt(3).Id = 0;
	ASSERT_TRUE(player->AddPartnerQuiet(5, 12009));
	player->PartnerAt(5).PartnerNo = 2;
	tool->LoadRemoteProfile(false, false);
	EXPECT_EQ(test::Field(player->PartnerAutoPlaySets[5].AttackSkill[1]), 20001);
	EXPECT_EQ(test::Field(player->PartnerAutoPlaySets[5].OwnerId), 12009u);
	EXPECT_EQ(player->PartnerAutoPlaySets[3], DefaultAutoPlaySet());
}

// An options profile cut inside an entry puts the entries before it into the window, which
// keeps what it showed for the rest; the player takes none of it.
TEST_F(AutoPlayTest, ACutOptionsProfileKeepsWhatWasReadInTheWindowOnly)
{
	tool->CheckState[5] = true;
	tool->ValueEditors[1]->SetText("7");
	tool->ValueEditors[5]->SetText("12");
	tool->SaveProfile(false);
	const std::string name = OptionsProfileName(player->Id);
	const std::string whole = platform::TryReadGameFile(name).value_or(std::string {});
	// The version and the option mask (a length byte and two each), values 1 and 2 (a
	// length byte and four each): 18 bytes end inside value 3.
	ASSERT_GT(whole.size(), 18u);
	EXPECT_TRUE(platform::WriteGameFile(name, whole.substr(0, 18)));
	tool->CheckState[5] = false;
	tool->ValueEditors[1]->SetText("8");
	tool->ValueEditors[5]->SetText("13");
	player->AutoPlay.AutoOptions[5] = 0;
	host.notices.clear();
	tool->LoadProfile(true, true);
	EXPECT_TRUE(tool->CheckState[5]);
	EXPECT_EQ(tool->ValueEditors[1]->Text, "7");
	EXPECT_EQ(tool->ValueEditors[5]->Text, "13");
	EXPECT_EQ(host.notices, (std::vector<std::string> { "Can't read remote config" }));
	tool->LoadProfile(false, false);
	EXPECT_EQ(player->AutoPlay.AutoOptions[5], 0);
	EXPECT_TRUE(platform::GameFileExists(name));
}

// A battle profile cut short keeps the whole records before the cut (the player's own is
// the first) and the defaults for the rest; a manual load with a report says it failed.
TEST_F(AutoPlayTest, ABrokenBattleProfileKeepsTheWholeRecordsBeforeTheCut)
{
	player->OwnAutoPlaySet.Options[5] = 1;
	player->OwnAutoPlaySet.AttackSkill[1] = 20001;
	const AutoPlaySet saved = player->OwnAutoPlaySet;
	tool->SaveBattleProfile();
	const std::string name = BattleProfileName(player->Id);
	const std::string whole = platform::TryReadGameFile(name).value_or(std::string {});
	ASSERT_GT(whole.size(), 2u + 68);
	for (const std::size_t keep : { whole.size() / 2, whole.size() - 1, std::size_t { 2 + 67 }, std::size_t { 1 } }) {
		const AutoPlaySet expected = keep >= 2 + 68 ? saved : DefaultAutoPlaySet();
		EXPECT_TRUE(platform::WriteGameFile(name, whole.substr(0, keep)));
		player->OwnAutoPlaySet = {};
		host.notices.clear();
		tool->LoadRemoteProfile(false, false);
		EXPECT_EQ(player->OwnAutoPlaySet, expected) << keep;
		EXPECT_TRUE(host.notices.empty()) << keep;
		player->OwnAutoPlaySet = {};
		tool->LoadRemoteProfile(true, true);
		EXPECT_EQ(player->OwnAutoPlaySet, expected) << keep;
		EXPECT_EQ(host.notices, (std::vector<std::string> { "Can't read remote config" })) << keep;
		EXPECT_TRUE(platform::GameFileExists(name)) << keep;
	}
}

// Each damaged profile is noted once, naming the file and what it got; a whole file is not.
TEST_F(AutoPlayTest, ADamagedProfileIsLoggedOnceWithWhatItGot)
{
	tool->LogoutMode = 0;
	tool->SaveProfile(false);
	player->OwnAutoPlaySet.Options[5] = 1;
	player->OwnAutoPlaySet.AttackSkill[1] = 20001;
	const AutoPlaySet saved = player->OwnAutoPlaySet;
	tool->SaveBattleProfile();
	const std::string options = OptionsProfileName(player->Id);
	const std::string battle = BattleProfileName(player->Id);
	const std::string wholeOptions = platform::TryReadGameFile(options).value_or(std::string {});
	const std::string wholeBattle = platform::TryReadGameFile(battle).value_or(std::string {});
	// The options file ends with entries 72 and 73 (a length byte and four) and 74 (a length
	// byte and one): cutting 8 bytes leaves entry 72 half there.
	ASSERT_EQ(wholeBattle.size(), 2u + 11 * 68);
	std::string badVersion = wholeBattle;
	badVersion[0] = 9;
	struct Case {
		const char *what;
		bool battleFile;
		std::string bytes;
		std::string line; // empty: nothing logged
		bool ownKept = false; // the battle file's first record, the player's, read whole
	};
	const Case cases[] = {
		{ "options whole", false, wholeOptions, "" },
		{ "options cut inside the first value", false, wholeOptions.substr(0, 8),
		    "saved file " + options + " is damaged: kept the entries before the damage, the defaults for the rest" },
		{ "options cut inside the experience items", false, wholeOptions.substr(0, wholeOptions.size() - 8),
		    "saved file " + options + " is damaged: kept the entries before the damage, the defaults for the rest" },
		{ "battle whole", true, wholeBattle, "", true },
		{ "battle cut at a record's end", true, wholeBattle.substr(0, 2 + 68 * 3),
		    "saved file " + battle + " is damaged: kept its first 3 of 11 records, the defaults for the rest", true },
		{ "battle cut inside a field", true, wholeBattle.substr(0, 2 + 68 * 4 + 6),
		    "saved file " + battle + " is damaged: kept its first 4 of 11 records, the defaults for the rest", true },
		{ "battle cut inside the version", true, wholeBattle.substr(0, 1),
		    "saved file " + battle + " is damaged: kept its first 0 of 11 records, the defaults for the rest" },
		{ "battle of another version", true, badVersion, "saved file " + battle + " is damaged: deleted it (version 9)" },
	};
	for (const Case &c : cases) {
		EXPECT_TRUE(platform::WriteGameFile(c.battleFile ? battle : options, c.bytes));
		player->OwnAutoPlaySet = {};
		test::LogCapture log;
		if (c.battleFile)
			tool->LoadRemoteProfile(false, false);
		else
			tool->LoadProfile(false, false);
		EXPECT_EQ(log.Take(), test::LogCapture::NoneOr(c.line)) << c.what;
		if (!c.battleFile) {
			EXPECT_EQ(tool->LogoutMode, c.line.empty() ? 0 : 1) << c.what;
			continue;
		}
		// A cut battle profile still gives the player its whole first record; only another
		// version is deleted.
		EXPECT_EQ(player->OwnAutoPlaySet, c.ownKept ? saved : DefaultAutoPlaySet()) << c.what;
		EXPECT_EQ(platform::GameFileExists(battle), c.line.find("deleted") == std::string::npos) << c.what;
	}
}

} // namespace
} // namespace orvel
