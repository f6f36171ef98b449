// The store window tests' fakes: a store host that answers from plain fields and records
// what it is asked, and a trade window that keeps the other party's side.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "ItemWindowTestSupport.h"
#include "items/Kestu_Thing.h"
#include "items/windows/StoreWindowHost.h"
#include "items/windows/StoreWindows.h"

namespace orvel::test {

// Stands in for the store windows' surroundings, so that tests can set answers in plain fields and
// read back what the windows did. FakeStoreHost answers questions from its public members, appends
// requests to lists, and hands out its FakeTrade, which holds the other party's offer. StoreWorld
// adds that host to the item windows' world and installs it for the lifetime of a test.
// WhileSending swaps in a spy window host for one action, for request fields that are emptied soon
// after a message goes out.
class FakeTrade : public TradeWindowPort {
public:
	void OpenTrade(std::int32_t id) override { calls.push_back("open " + std::to_string(id)); }
	// Closing empties the partner's cells and items, while the recorded calls, the gold text and
	// the arrived flag stay for the test to read.
	void CloseTrade() override
	{
		calls.emplace_back("close");
		cells.fill(0);
		for (TThing &t : items)
			t.Clear();
	}
	bool TradeShown() const override { return shown; }
	void SetPartnerGold(std::string_view text) override { gold = std::string(text); }
	void SetPartnerOfferArrived() override { arrived = true; }
	// The reference lets the window write straight into the fake. Indexes 0 to 20 are valid; at()
	// throws for others, so a wrong cell number fails the test instead of touching other memory.
	std::int32_t &PartnerCell(int cell) override { return cells.at(static_cast<std::size_t>(cell)); }
	TThing &PartnerItem(int anchor) override { return items.at(static_cast<std::size_t>(anchor)); }
	void OpenPartnerTrade(std::int32_t id) override { calls.push_back("open partner " + std::to_string(id)); }
	void ClosePartnerTrade() override { calls.emplace_back("close partner"); }
	bool PartnerTradeShown() const override { return shown; }
	void HidePartnerTrade() override { calls.emplace_back("hide partner"); }
	void CloseUtensilTrade() override { calls.emplace_back("close utensil"); }

	std::vector<std::string> calls;
	std::array<std::int32_t, 21> cells {};
	std::array<TThing, 21> items;
	std::string gold;
	bool arrived = false, shown = false;
};

class FakeStoreHost : public StoreWindowHost {
public:
	StorePlayer Player() const override { return player; }
	void SetDelivering(bool on) override { player.Delivering = on; }
	// The target is copied out even when the answer is false, so a caller must go by the result
	// and not by the filled structure.
	bool ChosenTarget(TradeTarget &out) const override
	{
		out = target;
		return hasTarget;
	}
	bool NoInteractionMap(std::uint16_t map) const override { return map == noInteractionMap; }
	bool HouseMap(std::uint16_t map) const override { return map == houseMap; }
	std::uint8_t SceneFlags(std::uint16_t) const override { return sceneFlags; }
	// The last three digits decide: an id ending in 300 gives kind 105, while the default target
	// 2001 ends in 001 and gives 0. Both 100 and 500 belong to the range.
	int MapKindOf(std::int32_t id) const override { return id % 1000 >= 100 && id % 1000 <= 500 ? 105 : 0; }
	int Minigame() const override { return minigame; }
	bool RiddleShown() const override { return false; }
	int TradeOption() const override { return tradeOption; }
	int CursorKind() const override { return cursor; }
	void SetCursorKind(int kind, bool) override { cursor = kind; }
	void NormalCursor() override { ++normalCursors; }
	bool ItemActionLocked(int action) override { return lockedAction == action; }
	bool CastleRefusesTrade() override { return false; }
	bool CastleRefusesStall() override { return false; }
	void ToggleWindow(std::string_view name) override { windows.push_back("toggle " + std::string(name)); }
	void ShowWindow(std::string_view name) override { windows.push_back("show " + std::string(name)); }
	void HideWindow(std::string_view name) override { windows.push_back("hide " + std::string(name)); }
	bool WindowShown(std::string_view) const override { return false; }
	void ClearPetOrder() override { }
	void OfferUtensil(int slot) override { windows.push_back("offer " + std::to_string(slot)); }
	bool PlayerNameById(std::int32_t id, std::string &name) const override { return Find(players, id, name); }
	// The map is keyed by id, so a name is found by walking it; of two players with one name the
	// lower id wins. On a miss the id is left as it was.
	bool PlayerIdByName(std::string_view name, std::int32_t &id) const override
	{
		for (const auto &[pid, pname] : players)
			if (pname == name) return id = pid, true;
		return false;
	}
	bool MapPlayer(std::int32_t id, std::string &name, bool &stallOpen) const override
	{
		// The test for 0 matters because stallOwner is 0 by default: without it, id 0 would appear
		// to have a stall open. The flag is written even when the player is not found.
		stallOpen = id != 0 && id == stallOwner;
		return Find(players, id, name);
	}
	bool PartnerName(std::int32_t id, std::string &name) const override { return Find(partners, id, name); }
	// The map is sorted, so the first partner is the one with the lowest id, whatever order the
	// test added them in.
	bool FirstPartner(std::int32_t &id, std::string &name) const override
	{
		if (partners.empty()) return false;
		id = partners.begin()->first;
		name = partners.begin()->second;
		return true;
	}
	void DrawCourier(std::int32_t npcId, std::uint8_t motion, std::int32_t x, std::int32_t y) override
	{
		couriers.push_back({ npcId, motion, x, y });
	}
	std::vector<std::string> PartyNames() const override { return party; }
	std::vector<std::string> FriendNames() const override { return friends; }
	std::vector<std::string> GuildNames() const override { return guild; }
	bool GuildMemberName(std::int32_t id, std::string &name) const override { return Find(members, id, name); }
	void ChatLine(std::string_view text, std::int32_t speaker, int channel) override
	{
		// Text, speaker and channel are joined with bars so that a single string comparison checks
		// the three, for example "Hi|5|2".
		chat.push_back(std::string(text) + "|" + std::to_string(speaker) + "|" + std::to_string(channel));
	}
	void SecondNotice(std::string_view text, int ms, std::string_view sound) override
	{
		// Notice and sound go to two lists in step, so entry n of one belongs to entry n of the
		// other.
		second.push_back({ std::string(text), ms });
		sounds.emplace_back(sound);
	}
	void DialogueText(std::string_view text, int ms) override { dialogue.push_back({ std::string(text), ms }); }
	void LogLine(std::string_view text) override { log.emplace_back(text); }
	void ResumeEvents() override { ++resumed; }
	void HoldEvents() override { ++held; }
	bool MaidService() const override { return maid; }
	bool FurnitureSlotFree() const override { return furnitureFree; }
	bool UsedThisWeek(std::uint16_t) const override { return false; }
	bool Fishing() const override { return fishing; }
	void StartFishing(int grade, int bagSlot) override { work.push_back({ grade, bagSlot }); }
	// Cancelling is logged in the same list as starting, as the pair 0, 0, so the order of starts
	// and stops stays visible.
	void CancelFishing() override { work.push_back({ 0, 0 }); }
	bool AutoPlayRunning() const override { return false; }
	int RemoteSlot() const override { return 0; }
	void SetRemoteSlot(int) override { }
	void StopAutoPlay() override { }
	TradeWindowPort *Trade() override { return &trade; }

	StorePlayer player { .Id = 123456, .Name = "Me", .Level = 30, .Gold = 1000 };
	TradeTarget target { .Id = 2001, .Level = 20 };
	bool hasTarget = true;
	// 0xFFFF means no such map is set, as long as a test uses no map with that number.
	std::uint16_t noInteractionMap = 0xFFFF, houseMap = 0xFFFF;
	std::uint8_t sceneFlags = 0;
	int minigame = 0, tradeOption = 0, cursor = 0, lockedAction = -1, normalCursors = 0;
	std::int32_t stallOwner = 0;
	bool maid = false, furnitureFree = true, fishing = false;
	std::map<std::int32_t, std::string> players, partners, members;
	std::vector<std::string> party, friends, guild, windows, chat, sounds, log;
	std::vector<ShownText> second, dialogue;
	std::vector<std::pair<int, int>> work;
	struct CourierDraw {
		std::int32_t npc;
		std::uint8_t motion;
		std::int32_t x, y;
		bool operator==(const CourierDraw &) const = default;
	};
	std::vector<CourierDraw> couriers;
	int resumed = 0, held = 0;
	FakeTrade trade;

private:
	// On a miss the name is left untouched, so callers must check the result first.
	static bool Find(const std::map<std::int32_t, std::string> &m, std::int32_t id, std::string &name)
	{
		const auto it = m.find(id);
		if (it == m.end()) return false;
		name = it->second;
		return true;
	}
};

// The item windows' world with the store host installed.
struct StoreWorld : WindowWorld {
	FakeStoreHost store;
	StoreWorld() { SetStoreWindowHost(&store); }
	// The destructor body runs before the store member is destroyed, so the installed pointer is
	// withdrawn while the host still exists.
	~StoreWorld() { SetStoreWindowHost(nullptr); }
	std::vector<ShownText> &Notices() { return host.notices; }
	std::vector<SentMessage> &Sent() { return host.sent; }
	std::string LastNotice() const { return host.notices.empty() ? std::string {} : host.notices.back().text; }
};

// Runs an action with a window host that notes a window's request field each time a
// message goes out (the send builder reads it then; some windows empty it right after).
template <typename Field, typename Action>
std::vector<Field> WhileSending(StoreWorld &w, const Field &field, Action action)
{
	struct Spy final : FakeWindowHost {
		Spy(FakeHost &m, const Field &f, std::vector<Field> &out)
		    : FakeWindowHost(m)
		    , field(f)
		    , out(out)
		{
		}
		void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t param) override
		{
			// The field is copied before the message is passed on, so the list keeps the value of
			// that moment. The base then records the message in w.host as usual.
			out.push_back(field);
			FakeWindowHost::Send(kind, sub, param);
		}
		// This has to stay a reference: a copy taken here would show the value from before the
		// action in each entry.
		const Field &field;
		std::vector<Field> &out;
	};
	std::vector<Field> seen;
	Spy spy(w.host, field, seen);
	SetItemWindowContext({ &spy, w.items.Table(), &w.things, &w.equip, &w.lists, &w.drag });
	action();
	// The spy is local to this call, so the world's own window host must be back in place before
	// the function returns.
	SetItemWindowContext({ &w.windows, w.items.Table(), &w.things, &w.equip, &w.lists, &w.drag });
	return seen;
}

// Both test kits build bodies from byte lists; a test may use the two together.
#ifndef ORVEL_TEST_BYTES_DEFINED
#define ORVEL_TEST_BYTES_DEFINED
// Each value is cut to its low byte, so 300 becomes 44 and -1 becomes 0xFF. Zero bytes are kept,
// because the string is built by length and not as C text.
inline std::string Bytes(std::initializer_list<int> values)
{
	std::string s;
	for (int v : values)
		s.push_back(static_cast<char>(v & 0xFF));
	return s;
}
#endif

} // namespace orvel::test
