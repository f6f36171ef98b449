// The skills and careers tests' world: small skill, NPC and item tables in a game folder of
// their own, a local player with two partners, the fake battle of the battle tests and a
// host that records what the windows show, ask and send.
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "battle/FakeCommandWorld.h"
#include "data/DataTables.h"
#include "data/DataTestSupport.h"
#include "data/TFSkillMenu.h"
#include "features/skills/SkillsHost.h"
#include "gfx/FontTestFolder.h"
#include "gfx/RecordedTexts.h"
#include "gfx/Kilpa_Chinese.h"
#include "gfx/TextRecord.h"
#include "net/Kestu_Connect.h"
#include "ui/UiTestKit.h"

namespace orvel::test {

// SkillsTest installs this object with SetSkillsHost, so the windows under test talk to it instead
// of to the game. What they tell the host lands in plain vectors or counters, and the questions it
// answers come from fields such as unread, bagFull and lockedSlot, which a test sets before it
// acts. Nothing here empties the vectors, so a test that runs several cases has to clear the ones
// it reads before each case.
class RecordingSkillsHost final : public SkillsHost {
public:
	// Both callbacks are stored and not run; a test plays the player's answer by calling ok or
	// cancel on the recorded question.
	struct Question {
		std::string text;
		std::function<void()> ok, cancel;
		bool speakerIsPlayer = false;
		bool secondBox = false;
	};
	std::vector<std::string> notices, modalNotices; // every notice; those with the first flag
	std::vector<std::pair<int, int>> sends;
	std::vector<Question> questions;
	std::vector<std::string> hidden, shown;
	std::vector<int> cursorModes;
	bool unread = false;
	int treeViews = 0;
	// Runs while the sender is still inside Send and after the pair was recorded, so a test can
	// copy state that a later send would overwrite. SkillMemoryTest copies PendingText this way.
	std::function<void(int, int)> onSend;

	void Notice(std::string_view text, std::int32_t) override { notices.emplace_back(text); }
	void ModalNotice(std::string_view text, std::int32_t) override
	{
		// A modal notice goes into both lists, so LastNotice sees it too and the order among all
		// notices is kept.
		notices.emplace_back(text);
		modalNotices.emplace_back(text);
	}
	void Send(std::uint8_t kind, std::uint8_t sub) override
	{
		sends.emplace_back(kind, sub);
		if (onSend) onSend(kind, sub);
	}
	void Ask(std::string_view text, std::function<void()> ok, std::function<void()> cancel, bool player) override
	{
		questions.push_back({ std::string(text), std::move(ok), std::move(cancel), player });
	}
	void AskOnSecondBox(std::string_view text, std::function<void()> ok, std::function<void()> cancel) override
	{
		questions.push_back({ std::string(text), std::move(ok), std::move(cancel), false, true });
	}
	void SetCursorMode(std::uint8_t mode) override { cursorModes.push_back(mode); }
	// This check and the next look for different marks, "bad" and "gm", so a test can fail one and
	// pass the other. The mark counts anywhere in the text, even inside a longer word.
	bool IsNameAllowed(std::string_view text) const override { return text.find("bad") == std::string_view::npos; }
	bool HasNoAccountWord(std::string_view text) const override { return text.find("gm") == std::string_view::npos; }
	void ShowWindowOfClass(std::string_view name) override { shown.emplace_back(name); }
	void HideWindowOfClass(std::string_view name) override { hidden.emplace_back(name); }
	void ShowSkillTreeView() override { ++treeViews; }
	bool UnreadMessagesLeft() const override { return unread; }
	std::uint8_t FreeBagCellFor(std::uint16_t) override { return bagFull ? 0 : 1; }
	std::uint8_t FreeBagSlots() const override { return bagFull ? 0 : 1; }
	void DrawRoleImage(THuman &figure, std::int32_t x, std::int32_t y) override
	{
		// The call is recorded before the throw, so a test can see that the draw was tried even
		// when roleImageFails is set. The figure's fields are copied, because the figure may
		// change before the test compares them.
		roleImages.push_back({ x, y, figure.Motion, figure.FrameNo, figure.MapObjectCode });
		if (roleImageFails) throw std::runtime_error("no sprite set");
	}
	struct RoleImage {
		std::int32_t x, y;
		std::uint8_t motion, frame;
		std::int32_t objectCode;
		bool operator==(const RoleImage &) const = default;
	};
	std::vector<RoleImage> roleImages;
	bool roleImageFails = false;
	void EndEventWindow() override { ++holds; }
	int holds = 0;
	// Bag slots count from 1, so the starting lockedSlot of 0 locks none of them.
	bool BagSlotUsable(int slot) override { return slot != lockedSlot; }
	// Only 1 to 50 reach the array, whose entry 0 stays unused; any other slot reads as an empty
	// one instead of running past the end.
	std::uint16_t BagItemId(int slot) const override { return slot >= 1 && slot <= 50 ? bag[slot].first : 0; }
	std::uint16_t BagItemValue(int slot) const override { return slot >= 1 && slot <= 50 ? bag[slot].second : 0; }
	std::array<std::pair<std::uint16_t, std::uint16_t>, 51> bag {}; // item and stored value by slot
	bool bagFull = false;
	int lockedSlot = 0;
	// Gives an empty text when there was no notice, which is how the case tables write "no notice
	// expected" as "".
	std::string LastNotice() const { return notices.empty() ? std::string() : notices.back(); }
};

inline rSkillRec SkillsTestSkill(std::uint16_t id, const char *name, std::uint8_t category, std::uint16_t key,
    std::uint16_t sp = 0, const std::function<void(rSkillRec &)> &more = {})
{
	rSkillRec r;
	r.Id = id;
	r.Name = name;
	r.Description = std::string(name) + " text";
	r.Byte29 = category;
	r.Key = key;
	r.SpCost = sp;
	r.Class = 1;
	// 12101 gives icon 101 and 10001 gives icon 1, the numbers in the picture names Icon_sk101s
	// and Icon_sk1s that the skill memory tests register.
	r.IconNo = static_cast<std::uint16_t>(id % 1000);
	r.MaxGrade = 10;
	// Runs last, so a caller can replace any default set above, as the passive does with class 9.
	if (more) more(r);
	return r;
}

// Keeps the skill-menu entries of the process and gives them back; a test fills its own.
class ScopedSkillMenuEntries {
public:
	// The initialisers copy the entries and their count before the body empties both. The two are
	// saved and restored as a pair, since a count without its entries would describe the wrong
	// table.
	ScopedSkillMenuEntries()
	    : saved_(SkillMenuEntries)
	    , count_(SkillMenuEntryCount)
	{
		SkillMenuEntries = {};
		SkillMenuEntryCount = 0;
	}
	~ScopedSkillMenuEntries()
	{
		SkillMenuEntries = saved_;
		SkillMenuEntryCount = count_;
	}
	// A copy would write the saved entries back a second time, at the end of its own life.
	ScopedSkillMenuEntries(const ScopedSkillMenuEntries &) = delete;
	ScopedSkillMenuEntries &operator=(const ScopedSkillMenuEntries &) = delete;

private:
	std::array<TSkillMenuEntry, SkillMenuEntryMax + 1> saved_;
	std::uint16_t count_;
};

// The state dump lines a window's Describe gives.
template <typename W> std::string Described(const W &window)
{
	std::string out;
	window.Describe(out);
	return out;
}

// Skills: the basic commands, a passive (category 13, class 9), an energy skill, a
// category-6 skill, a category-2 skill with a percentage cost, skill 17011, a partner skill,
// a category-6 skill that needs energy (not learned).
class SkillsTest : public uitest::UiFrameTest {
protected:
	// Each table is written to the test's folder, read back and only then put behind its global
	// pointer. All of this is done before a derived constructor makes its window, so the window
	// finds tables, player and host in place.
	SkillsTest()
	{
		using test::WriteTable;
		// The fourth argument is the key, the index into LearnedSkills, and it does not always
		// follow the id: 12108 has key 109 and 21087 has key 108. The basic commands and the
		// partners' own skills have key 0.
		const std::vector<rSkillRec> skills {
			SkillsTestSkill(10001, "Attack", 1, 0),
			SkillsTestSkill(10008, "Catch", 3, 0),
			SkillsTestSkill(60021, "Wait", 3, 0),
			SkillsTestSkill(12101, "Fireball", 1, 101, 12, [](rSkillRec &r) { r.MotionNo = 31; }),
			SkillsTestSkill(12102, "Frost", 2, 102, 0, [](rSkillRec &r) { r.SpPercent = 5; }),
			SkillsTestSkill(12103, "Mend", 6, 103, 5),
			SkillsTestSkill(12104, "Guard", 13, 104, 0, [](rSkillRec &r) { r.Class = 9; }),
			SkillsTestSkill(12105, "Storm", 1, 105, 8, [](rSkillRec &r) { r.Energy = 3; }),
			SkillsTestSkill(17011, "Rally", 7, 106, 0),
			SkillsTestSkill(12107, "Blessing", 7, 107, 500),
			SkillsTestSkill(12108, "Soothe", 6, 109, 30, [](rSkillRec &r) { r.Energy = 2; }),
			SkillsTestSkill(21001, "Claw", 1, 0, 0),
			SkillsTestSkill(21002, "Lick", 6, 0, 2),
			SkillsTestSkill(21087, "Return", 5, 108, 0),
		};
		WriteTable(folder.Dir(), TFSkill::Spec, skills);
		// EXPECT and not ASSERT, because an ASSERT returns from the function and a constructor
		// does not allow that.
		EXPECT_TRUE(skillTable.ReadFile());
		FSkill = &skillTable;
		std::vector<rNpcRec> npcs(2);
		npcs[0].Id = 12009;
		npcs[0].Name = "Buddy";
		// Position n here goes with SkillLearned[n + 1] of the partner, so the grades { 3, 1, 1 }
		// below mean 21001 at 3, 21002 at 1 and 12104 at 1.
		npcs[0].Skills = { 21001, 21002, 12104, 0, 0, 0 };
		npcs[1].Id = 12011;
		npcs[1].Name = "Pal";
		npcs[1].Skills = { 21001, 0, 0, 0, 0, 0 };
		WriteTable(folder.Dir(), TFNpc::Spec, npcs);
		EXPECT_TRUE(npcTable.ReadFile());
		FNpc = &npcTable;
		std::vector<rItemRec> items(2);
		items[0].Id = 777;
		items[0].Name = "Staff";
		items[0].SkillWord = 12103;
		items[1].Id = 778;
		items[1].Name = "Ring";
		items[1].SkillWord = 12107;
		WriteTable(folder.Dir(), TFItem::Spec, items);
		EXPECT_TRUE(itemTable.ReadFile());
		FItem = &itemTable;

		player = std::make_unique<TPlayer>();
		player->Id = 5001;
		player->Name = "Hero";
		player->Level = 20;
		player->Sp = 100;
		player->MaxSp = 100;
		// Learns 12101 to 12105 and 17011 at grade 2. 12107, 12108 and 21087 stay unlearned, with
		// keys 107, 109 and 108, until a test sets them.
		for (const std::uint16_t key : { 101, 102, 103, 104, 105, 106 })
			player->LearnedSkills[key][0] = 2;
		Player = player.get();
		AddPartner(1, 12009, 1, { 3, 1, 1 });
		AddPartner(2, 12011, 2, { 1 });
		player->PartnerCount = 2;
		// Tests start outside battle; the battle tests set this to true themselves.
		world.field = false;
		SetSkillsHost(&host);
	}
	~SkillsTest() override
	{
		// The globals point into this fixture, so they are cleared before its members go;
		// otherwise the next test would start with pointers to dead objects.
		SetSkillsHost(nullptr);
		Player = nullptr;
		FSkill = nullptr;
		FNpc = nullptr;
		FItem = nullptr;
	}
	void AddPartner(std::uint8_t slot, std::uint32_t npcId, std::uint8_t no, std::vector<std::uint8_t> grades)
	{
		TFollowNpc &p = player->RecreatePartner(slot);
		p.Id = npcId;
		p.PartnerInUse = 1;
		p.PartnerNo = no;
		// Knows just the two NPCs of the table above; any other id would be named "Pal".
		p.Name = npcId == 12009 ? "Buddy" : "Pal";
		p.Sp = 20;
		p.MaxSp = 20;
		// Grades count from index 1, so the first one given goes to SkillLearned[1].
		for (std::size_t s = 0; s < grades.size(); ++s)
			p.SkillLearned[s + 1] = grades[s];
	}

	test::TableFolder folder;
	TFSkill skillTable;
	TFNpc npcTable;
	TFItem itemTable;
	std::unique_ptr<TPlayer> player;
	RecordingSkillsHost host;
	FakeCommandWorld world;
	// Declared after world, so it is destroyed first and does not outlast the object it refers to.
	ScopedCommandWorld scope { world };
};

} // namespace orvel::test
