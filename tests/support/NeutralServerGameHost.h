// A recording host of the server games for tests: the local player's fields, the world
// players by id, the bag, item names, and a line per call the games make.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "minigames/ServerGameHost.h"

namespace orvel::test {

// Plays the game's side of a server game from plain public fields. A test sets the fields before
// or between calls, the queries read them live, and most actions append a line of text to one
// shared list. The test then checks that list directly or through Saw. Nothing here registers a
// fallback, so a test has to install its own instance, and each instance starts with a fresh
// record.
class NeutralServerGameHost : public ServerGameHost {
public:
	std::uint32_t id = 1;
	std::string name = "Me";
	std::int32_t gold = 1000;
	std::uint16_t map = 10001;
	bool inBattle = false, tradeLocked = false;
	// Item number to amount held. An item with no entry counts as 0.
	std::map<std::uint16_t, std::int32_t> bag;
	int freeCells = 10;
	std::int32_t lockedTokens = 0, points = 0;
	std::map<std::uint32_t, std::string> world;
	std::map<std::uint16_t, std::string> items;
	// Lines stand in the order of the calls, and nothing in this class clears them. A test that
	// checks a second step may want to clear the list first.
	std::vector<std::string> calls;
	bool pointed = false;
	// A figure slot the pointer is over besides every slot while `pointed` is set.
	int pointedSlot = -1;
	std::uint8_t spriteSet = 3;
	// The dialogue boxes by their globals.
	std::map<std::string, TJarvo_TalkMsgFormPlus *, std::less<>> boxes;

	std::uint32_t PlayerId() const override { return id; }
	std::string PlayerName() const override { return name; }
	std::int32_t PlayerGold() const override { return gold; }
	std::uint16_t PlayerMapNo() const override { return map; }
	bool PlayerInBattle() const override { return inBattle; }
	std::int32_t CountBagItem(std::uint16_t item) const override
	{
		const auto it = bag.find(item);
		// Uses find and not the index operator, which would insert a missing item and isn't
		// allowed on a const map.
		return it != bag.end() ? it->second : 0;
	}
	int FreeBagCells() const override { return freeCells; }
	// The same locked amount is taken off whichever item is asked for: 7 in the bag with
	// lockedTokens at 2 gives 5.
	std::int32_t CountUsableBagItem(std::uint16_t item) override { return CountBagItem(item) - lockedTokens; }
	std::int32_t PlayerPoints() const override { return points; }
	std::int32_t ItemPicture(std::uint16_t) override { return -1; }
	bool TradeLocked() override { return tradeLocked; }
	void PosePlayer(std::uint8_t action, std::uint8_t motion) override
	{
		// to_string sees the byte values as integers, so action 5 with motion 2 is logged as "Pose
		// 5 2" and not as characters.
		calls.push_back("Pose " + std::to_string(action) + " " + std::to_string(motion));
	}
	bool WorldPlayerKnown(std::uint32_t who) const override { return world.count(who) != 0; }
	std::string WorldPlayerName(std::uint32_t who) const override
	{
		const auto it = world.find(who);
		return it != world.end() ? it->second : std::string {};
	}
	std::string ItemName(std::uint16_t item) const override
	{
		const auto it = items.find(item);
		return it != items.end() ? it->second : std::string {};
	}
	void SetWhisperTarget(std::uint32_t who) override { calls.push_back("Whisper " + std::to_string(who)); }
	void SetWhisperTargetInUse(std::uint32_t who) override { calls.push_back("Whisper in use " + std::to_string(who)); }
	void AddChatLine(std::uint32_t speaker, std::string_view text) override
	{
		calls.push_back("Chat " + std::to_string(speaker) + " " + std::string(text));
	}
	void KeepChatActive() override { }
	void SetSystemVolume(std::uint8_t mode) override { calls.push_back("Volume " + std::to_string(mode)); }
	void ShowBoxText(std::string_view box, std::string_view text, std::int32_t ms) override
	{
		// The line starts with the box name itself, without a fixed word before it, so search for
		// it by that name.
		calls.push_back(std::string(box) + " " + std::string(text) + " " + std::to_string(ms));
	}
	TJarvo_TalkMsgFormPlus *DialogueBox(std::string_view box) override
	{
		// The transparent comparison std::less lets a string_view be looked up without building a
		// string. The boxes belong to the test, which must keep them alive; a name without an
		// entry gives null.
		const auto it = boxes.find(box);
		return it != boxes.end() ? it->second : nullptr;
	}
	bool DrawPlayerFigure(int slot, std::uint32_t who, std::int32_t x, std::int32_t y, std::uint8_t) override
	{
		calls.push_back("Figure " + std::to_string(slot) + " " + std::to_string(who) + " " + std::to_string(x) + ","
		    + std::to_string(y));
		// Figures answer by the general flag alone; pointedSlot matters only to portraits.
		return pointed;
	}
	bool DrawPlayerPortrait(int slot, std::uint32_t who, std::int32_t x, std::int32_t y, std::uint8_t frame) override
	{
		calls.push_back("Portrait " + std::to_string(slot) + " " + std::to_string(who) + " " + std::to_string(x) + ","
		    + std::to_string(y) + " frame " + std::to_string(frame));
		// With pointed false and pointedSlot 2, slot 2 alone answers true. The default of -1
		// matches no slot counted from 0.
		return pointed || slot == pointedSlot;
	}
	void DrawPlayerHeadModel(
	    int slot, std::uint32_t who, std::int32_t x, std::int32_t y, std::int32_t first3, std::int32_t first4) override
	{
		// Slot 1 for player 7 at 10, 20 with values 3 and 4 is logged as "Head 1 7 10,20 3/4".
		calls.push_back("Head " + std::to_string(slot) + " " + std::to_string(who) + " " + std::to_string(x) + ","
		    + std::to_string(y) + " " + std::to_string(first3) + "/" + std::to_string(first4));
	}
	std::uint8_t SpriteSetNumber() const override { return spriteSet; }
	void ForgetPlayerFigures() override { }
	void SpeakAsPlayer(TJarvo_TalkMsgFormPlus &) override { calls.push_back("Speaker player"); }
	void TakePlayerFigure(int slot, std::uint32_t who) override
	{
		calls.push_back("Take " + std::to_string(slot) + " " + std::to_string(who));
	}
	// Tells whether some recorded line begins with the prefix, regardless of its place in the
	// order.
	bool Saw(std::string_view prefix) const
	{
		// rfind from position 0 can match only at the start, which makes it a prefix test. "Take
		// 1" also matches "Take 12 5", so end the prefix with a space when the number must be
		// exact. An empty prefix matches as soon as one line exists.
		for (const std::string &c : calls)
			if (c.rfind(prefix, 0) == 0) return true;
		return false;
	}
};

} // namespace orvel::test
