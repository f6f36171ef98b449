// What the auto-play tests share: small item, skill and NPC tables, a local player, the
// five windows and a host that records what auto-play shows, sends and asks.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "data/DataTables.h"
#include "data/DataTestSupport.h"
#include "data/TFItem.h"
#include "data/TFNpc.h"
#include "data/TFSkill.h"
#include "data/TableServices.h"
#include "features/autoplay/AutoPlayGoHomeSaveForm.h"
#include "features/autoplay/AutoPlayHost.h"
#include "support/NeutralAutoPlayHost.h"
#include "features/autoplay/AutoSlgPlayForm.h"
#include "features/autoplay/Cirva_AutoPlayForm.h"
#include "features/autoplay/MagicBottleForm.h"
#include "features/autoplay/Morla_AutoPlayFormPlus.h"
#include "gfx/Kilpa_texmgr.h"
#include "platform/Clock.h"
#include "support/FixtureBmp.h"
#include "support/NeutralPicCacheHost.h"

namespace orvel::test {

// One recorded Send. The mode and body are copies taken at the call, so a test can still check an
// earlier message after the tool has changed its mode or rebuilt its body.
struct AutoPlaySent {
	std::string what; // "kind/sub"
	std::uint8_t mode; // the tool's 5/18 mode byte at the send
	std::string body; // the tool's 23/78 body at the send
};

// Stands in for the game around auto-play: queries are answered from plain fields the test sets,
// and outgoing calls are appended to lists or counted. Nothing here empties those records, so a
// test that loops over cases has to clear the list it compares, as with notices.
class RecordingAutoPlayHost : public NeutralAutoPlayHost {
public:
	std::vector<AutoPlaySent> sent;
	std::vector<std::string> notices, chat, asked;
	// The two answers of the latest Ask. Both are empty until the first question, and calling an
	// empty std::function throws, so check asked first.
	std::function<void()> ok, cancel;
	bool reconnect = false, reconnecting = false, vehicle = false;
	int resets = 0, connectFiles = 0, optionSaves = 0;
	std::map<std::int32_t, std::uint8_t> locks;
	std::map<std::int32_t, std::uint16_t> bag;
	std::map<std::int32_t, std::uint8_t> counts; // a slot of the bag not named holds one

	void Notice(std::string_view text, int) override { notices.emplace_back(text); }
	// Records kind 5, sub 18 as "5/18"; the third argument is dropped. The tool is read through
	// its global pointer, which is null until SetUp has built the window, and such a send is
	// stored with mode 0 and an empty body.
	void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t) override
	{
		const TCirva_AutoPlayForm *tool = Cirva_AutoPlayForm;
		sent.push_back({ std::to_string(kind) + "/" + std::to_string(sub), tool ? tool->PlayMode : std::uint8_t { 0 },
		    tool ? tool->Body : std::string {} });
	}
	void ChatLine(std::string_view text) override { chat.emplace_back(text); }
	// Neither callback runs here: the test answers by calling ok or cancel itself. A second
	// question replaces both callbacks, while asked keeps the text of each.
	void Ask(std::string_view q, std::function<void()> o, std::function<void()> c) override
	{
		asked.emplace_back(q);
		ok = std::move(o);
		cancel = std::move(c);
	}
	bool AutoReconnect() const override { return reconnect; }
	void SetAutoReconnect(bool on) override { reconnect = on; }
	void SaveConnectFile() override { ++connectFiles; }
	void SaveSystemOptions() override { ++optionSaves; }
	bool Reconnecting() const override { return reconnecting; }
	void SetReconnecting(bool on) override { reconnecting = on; }
	void ResetGameSession() override { ++resets; }
	bool InVehicle() const override { return vehicle; }
	void SetCellLock(std::int32_t slot, std::uint8_t state) override { locks[slot] = state; }
	// A slot that was never locked reads as 0, and the lookup adds no entry to the map.
	std::uint8_t CellLock(std::int32_t slot) const override
	{
		const auto it = locks.find(slot);
		return it != locks.end() ? it->second : 0;
	}
	std::uint16_t BagItemId(std::int32_t slot) const override
	{
		const auto it = bag.find(slot);
		return it != bag.end() ? it->second : 0;
	}
	// The bag decides first: counts[3] = 5 without an item in bag[3] still gives 0. With bag[3] =
	// 30001 the result is 5, or 1 if counts has no entry for the slot.
	std::uint8_t BagItemCount(std::int32_t slot) const override
	{
		if (BagItemId(slot) == 0) return 0;
		const auto it = counts.find(slot);
		return it != counts.end() ? it->second : 1;
	}
	void FillBattleSideBar() override { ++sideBarFills; }
	void ClearBattleAutoEntries() override { ++entryClears; }
	void ClearBattleAutoFlag() override { ++flagClears; }
	int sideBarFills = 0, entryClears = 0, flagClears = 0;
	// Only the "kind/sub" names in sending order, for comparing a whole sequence at once; mode and
	// body have to be read from sent.
	std::vector<std::string> Sends() const
	{
		std::vector<std::string> out;
		for (const AutoPlaySent &s : sent)
			out.push_back(s.what);
		return out;
	}
};

// The item table's pictures through the test's picture cache.
class AutoPlayTestPictures : public TablePictures {
public:
	explicit AutoPlayTestPictures(TJarvo_CachePicDB &cache)
	    : cache_(cache)
	{
	}
	int GetPicIndex(std::string_view name) const override { return cache_.GetPicIndex(name); }

private:
	TJarvo_CachePicDB &cache_;
};

// SetUp points the program's globals at these members, so only one such fixture can be live at a
// time. The declaration order matters: members are destroyed in reverse, so the windows go before
// the player, and the host, pictures and tables outlive them all.
class AutoPlayTest : public ::testing::Test {
protected:
	void SetUp() override;
	void TearDown() override;

	TableFolder folder;
	TFItem itemTable;
	TFSkill skillTable;
	TFNpc npcTable;
	platform::FakeClock clock;
	TJarvo_CachePicDB pictures;
	AutoPlayTestPictures itemPictures { pictures };
	RecordingAutoPlayHost host;
	std::unique_ptr<TPlayer> player;
	std::unique_ptr<TCirva_AutoPlayForm> tool;
	std::unique_ptr<TAutoSlgPlayForm> settings;
	std::unique_ptr<TMorla_AutoPlayFormPlus> plus;
	std::unique_ptr<TAutoPlayGoHomeSaveForm> messages;
	std::unique_ptr<TMagicBottleForm> bottles;
};

// A packed record's field by value (EXPECT_EQ would bind a misaligned reference).
template <class T> T Field(T value) { return value; }

namespace autoplay_detail {

// For the potions, stored is the gain plus 100: 130 shows as Hp+30 and 100 means no gain. Each
// item uses picture 1000, which SetUp must have written to the skin folder.
inline rItemRec AutoTestItem(std::uint16_t id, std::uint8_t sub, std::uint16_t effect, std::int32_t stored)
{
	rItemRec r;
	r.Id = id;
	r.Name = "item" + std::to_string(id);
	r.SubKind = sub;
	r.EffectKind[0] = effect;
	r.EffectValue[0] = stored;
	r.BodyPic[0] = 1000;
	return r;
}

// key is the index into the player's LearnedSkills, so it must differ for each skill or two would
// be learned together. IconNo 7 matches the icon_sk7s picture written in SetUp.
inline rSkillRec AutoTestSkill(std::uint16_t id, std::uint16_t key, std::uint8_t target, std::uint8_t byte29 = 0)
{
	rSkillRec r;
	r.Id = id;
	r.Name = "skill" + std::to_string(id);
	r.Key = key;
	r.TargetKind = target;
	r.Byte29 = byte29;
	r.SpCost = 12;
	r.IconNo = 7;
	return r;
}

} // namespace autoplay_detail

// Tables, clock, player and host are in place before the first window is built. A failed ASSERT
// returns from here at once; the test body is then skipped, but TearDown still runs.
inline void AutoPlayTest::SetUp()
{
	const std::vector<rItemRec> items {
		autoplay_detail::AutoTestItem(30001, 1, 25, 130), // an HP potion: +30
		autoplay_detail::AutoTestItem(30002, 154, 25, 5000), // an HP supply bottle
		autoplay_detail::AutoTestItem(30003, 'v', 0, 0), // a revive item
		autoplay_detail::AutoTestItem(30004, 118, 0, 0), autoplay_detail::AutoTestItem(30005, 1, 25, 100), // no gain
		autoplay_detail::AutoTestItem(30006, 105, 0, 0), // the remote control
		autoplay_detail::AutoTestItem(30007, 161, 0, 0), // an experience item
	};
	// The key pictures: skill icons (all 7), the basic actions' and the items' default.
	const auto pixels = SolidPixels(4, 4, { 255, 0, 0 });
	for (const char *name : { "icon_sk7s", "Icon_sk60022s", "Icon_sk60021s", "Icon_sk60041s", "1000", "0" })
		folder.Dir().Write(std::string("skin/") + name + ".bmp", BmpFile24(4, 4, pixels));
	pictures.SetSkinDirs("skin\\", "");
	SetPicCache(&pictures);
	// Has to be the first lookup in the cache: a real icon asked for earlier would take index 0
	// and its key would seem to have no picture.
	pictures.GetPicIndex("0"); // index 0, which a key takes as no picture
	WriteTable(folder.Dir(), TFItem::Spec, items);
	ASSERT_TRUE(itemTable.ReadFile());
	itemTable.SetLinks(&itemPictures, nullptr, nullptr);
	FItem = &itemTable;
	const std::vector<rSkillRec> skills {
		autoplay_detail::AutoTestSkill(10001, 1, 0),
		autoplay_detail::AutoTestSkill(60021, 2, 0),
		autoplay_detail::AutoTestSkill(60041, 3, 0),
		autoplay_detail::AutoTestSkill(20001, 10, 0), // an attack
		autoplay_detail::AutoTestSkill(20002, 11, 1), // on a friend
		autoplay_detail::AutoTestSkill(20003, 12, 0, 8), // a revive
		autoplay_detail::AutoTestSkill(20004, 13, 5),
		autoplay_detail::AutoTestSkill(20005, 14, 0), // never learned
		autoplay_detail::AutoTestSkill(17013, 15, 0),
		autoplay_detail::AutoTestSkill(20006, 16, 3), // on oneself
		autoplay_detail::AutoTestSkill(65535, 17, 0), // the special-skill placeholder
		autoplay_detail::AutoTestSkill(65506, 18, 0), // the special skill of body 3, look 0
	};
	WriteTable(folder.Dir(), TFSkill::Spec, skills);
	ASSERT_TRUE(skillTable.ReadFile());
	FSkill = &skillTable;
	std::vector<rNpcRec> npcs(1);
	npcs[0].Id = 12009;
	npcs[0].Name = "Buddy";
	// Makes 20002 a partner's skill once a test adds partner 12009; the partner tab then takes it
	// but refuses 20001.
	npcs[0].Skills[0] = 20002;
	WriteTable(folder.Dir(), TFNpc::Spec, npcs);
	ASSERT_TRUE(npcTable.ReadFile());
	FNpc = &npcTable;

	platform::SetClock(&clock);
	player = std::make_unique<TPlayer>();
	player->Id = 5001;
	player->Level = 20;
	player->OnlineTimeReached = 1;
	// These are table keys, not skill ids: they teach 20001 to 20004 and 17013. Keys 14, 16 and 17
	// stay unlearned, so 20005 can be refused and a test can switch the placeholder 65535 itself.
	for (const std::uint16_t key : { 10, 11, 12, 13, 15 })
		player->LearnedSkills[key][0] = 1;
	Player = player.get();
	SetAutoPlayHost(&host);
	// Each global is set right after its window is built, so a constructor finds only the windows
	// made before it.
	tool = std::make_unique<TCirva_AutoPlayForm>();
	Cirva_AutoPlayForm = tool.get();
	settings = std::make_unique<TAutoSlgPlayForm>();
	AutoSlgPlayForm = settings.get();
	plus = std::make_unique<TMorla_AutoPlayFormPlus>();
	Morla_AutoPlayFormPlus = plus.get();
	messages = std::make_unique<TAutoPlayGoHomeSaveForm>();
	AutoPlayGoHomeSaveForm = messages.get();
	bottles = std::make_unique<TMagicBottleForm>();
	MagicBottleForm = bottles.get();
	// Comes last, when all five window pointers are set.
	tool->ResetSettings();
}

// Runs before the members are destroyed, so no global is left pointing into a dead fixture when
// the next test starts. A global newly set in SetUp needs its reset here too.
inline void AutoPlayTest::TearDown()
{
	Cirva_AutoPlayForm = nullptr;
	AutoSlgPlayForm = nullptr;
	Morla_AutoPlayFormPlus = nullptr;
	AutoPlayGoHomeSaveForm = nullptr;
	MagicBottleForm = nullptr;
	Player = nullptr;
	SetAutoPlayHost(nullptr);
	platform::SetClock(nullptr);
	SetPicCache(nullptr);
	FItem = nullptr;
	FSkill = nullptr;
	FNpc = nullptr;
}

} // namespace orvel::test
