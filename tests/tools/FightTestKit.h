// What the battle and item test window tests share: a host that records what the windows
// do to the battle field, the inventory, the notice window and the sounds, and the bodies
// their sends make, built by the real encoders from the windows' own fields.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "net/Kestu_Connect_Recv.h"
#include "net/Kestu_Connect_Send_Battle.h"
#include "net/Kestu_Connect_Send_Home.h"
#include "net/Kestu_Connect_Send_Items.h"
#include "net/SendRandom.h"
#include "support/ByteString.h"
#include "tools/FightTestHost.h"
#include "tools/Hobra_DebugGetItem.h"
#include "tools/Hobra_FightForm1.h"

namespace orvel::test {

// Lets the tool windows run without a battle, an inventory or a server. The fake host answers
// their questions from public fields that a test fills in beforehand and appends what they do to
// lists and maps that the test reads afterwards. Sends go through the real encoders and are kept
// as hex, with the random source fixed so that the bytes repeat. The fixture installs the host
// before each test body and takes it away afterwards, and Receive feeds messages the other way,
// into a dispatcher.
class FightTestRandom : public net::SendRandom {
public:
	// Zero whatever the bound, so a body with random parts can be compared with fixed text.
	std::uint8_t Below(std::uint8_t) override { return 0; }
};

class FakeFightTestHost : public FightTestHost {
public:
	// The bodies as the send builder makes them from the panel's and the window's fields;
	// a body whose fields fail their check is not sent.
	void Send(std::uint8_t kind, std::uint8_t sub) override
	{
		try {
			// Three kinds of message are encoded; the rest are noted by number. Send(23, 4)
			// without an item window therefore records "23/4" instead of hex.
			if (kind == 11)
				sent.push_back(ToHex(net::EncodeBattleStateChoice(static_cast<net::BattleEntrySub>(sub), BattleResultStatus())));
			else if (kind == 23 && sub == 106)
				sent.push_back(ToHex(net::EncodeFightTest(BattleResultStatus(), PendingBattleItemSlot())));
			else if (kind == 23 && sub == 4 && DebugGetItem != nullptr)
				sent.push_back(ToHex(net::ItemsDebugCreateBody(DebugGetItem->Request(), random)));
			else
				sent.push_back(std::to_string(kind) + "/" + std::to_string(sub));
		} catch (const std::exception &) {
		}
	}
	void Notice(std::string_view text, std::int32_t ms) override
	{
		// Text and duration share one line, so Notice("Done", 1200) is kept as "Done 1200".
		notices.push_back(std::string(text) + " " + std::to_string(ms));
	}
	void PlaySound(std::string_view file) override { sounds.emplace_back(file); }
	std::int32_t SurfaceWidth() const override { return 800; }
	std::int32_t PointerX() const override { return pointerX; }
	std::int32_t PointerY() const override { return pointerY; }
	bool DebugRuleHolds(std::uint8_t) const override { return developer; }
	std::uint32_t LocalPlayerId() const override { return localId; }

	bool BattleRunning() const override { return battle; }
	void NewRound() override { ++rounds; }
	void FinishSkillAction(std::int32_t slot) override { finished.push_back(slot); }
	void SetFighterPose(std::int32_t slot, std::uint8_t action) override { actions[slot] = action; }
	std::optional<std::uint8_t> FighterAction(std::int32_t slot) const override
	{
		const auto it = actions.find(slot);
		// Outside a battle no slot has a fighter, even if a pose was recorded earlier.
		if (!battle || it == actions.end()) return std::nullopt;
		return it->second;
	}
	void SetMoveStyle(std::int32_t slot, std::uint8_t style) override { styles[slot] = style; }
	void StartFighterState(std::int32_t slot, std::uint8_t state) override { states.emplace_back(slot, state); }
	std::int32_t ActingSlot() const override { return acting; }
	void SetChosenSkill(std::int32_t slot, std::uint16_t skill) override { chosen[slot] = skill; }
	void StartSkillAction(std::int32_t slot, std::int32_t target) override
	{
		// The skill is copied now, so it must be chosen before the action starts, and a later
		// choice leaves this record alone. The count check keeps the look-up from adding an entry
		// for a slot without a choice, which records 0.
		played.push_back({ slot, target, chosen.count(slot) != 0 ? chosen[slot] : std::uint16_t { 0 } });
	}
	void ToggleShake() override { shaking = !shaking; }

	void UseItem(std::int32_t slot) override { used.push_back(slot); }
	std::uint16_t BagItem(std::int32_t slot) const override
	{
		const auto it = bag.find(slot);
		return it == bag.end() ? std::uint16_t { 0 } : it->second;
	}
	void SetItemPair(std::int32_t slot, std::uint8_t pair) override { pairs[slot] = pair; }
	std::pair<std::uint8_t, std::uint8_t> ItemPair(std::int32_t slot) const override
	{
		const auto it = pairs.find(slot);
		// One stored byte answers for both halves: after SetItemPair(3, 7) slot 3 gives 7 and 7,
		// and a slot never set gives 0 and 0.
		return it == pairs.end() ? std::pair<std::uint8_t, std::uint8_t> {} : std::pair { it->second, it->second };
	}
	std::string ItemName(std::uint16_t id) const override
	{
		const auto it = names.find(id);
		return it == names.end() ? std::string {} : it->second;
	}
	std::int32_t FindItemSlot(std::uint16_t id) const override
	{
		// The map is ordered by slot, so the lowest match from 1 up wins: an item in slots 0, 4
		// and 9 is found in 4. Slot 0 is passed over because 0 means not found.
		for (const auto &[slot, item] : bag)
			if (item == id && slot >= 1) return slot;
		return 0;
	}
	// Only noted; the bag keeps the item, so a second search finds the same slot.
	void DropOne(std::int32_t slot) override { dropped.push_back(slot); }

	struct Played {
		std::int32_t slot, target;
		std::uint16_t skill;
		bool operator==(const Played &) const = default;
	};

	bool battle = true, developer = true, shaking = false;
	std::uint32_t localId = 1;
	std::int32_t acting = -1, pointerX = 0, pointerY = 0, rounds = 0;
	std::vector<std::string> sent, notices, sounds;
	std::vector<std::int32_t> finished, used, dropped;
	std::map<std::int32_t, std::uint8_t> actions, styles, pairs;
	std::vector<std::pair<std::int32_t, std::uint8_t>> states;
	std::map<std::int32_t, std::uint16_t> chosen, bag;
	std::map<std::uint16_t, std::string> names;
	std::vector<Played> played;
	FightTestRandom random;
};

inline void Receive(net::ReceiveDispatcher &dispatcher, const std::string &body)
{
	// The first byte is the kind and the rest the message: 10 02 01 arrives as kind 16 with 02 01.
	// The body must not be empty, or substr throws.
	dispatcher.ReceiveMessage(static_cast<std::uint8_t>(body[0]), std::string_view(body).substr(1));
}

// Installs the fake host for one test.
class FightTestTest : public ::testing::Test {
protected:
	void SetUp() override { SetFightTestHost(&host); }
	// The host is a member of the fixture, so the pointer is cleared before the host is destroyed.
	void TearDown() override { SetFightTestHost(nullptr); }
	FakeFightTestHost host;
};

} // namespace orvel::test
