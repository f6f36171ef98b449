// What the trade and money window tests share: the item windows' world (item table,
// bag, slot locks, the recorded notices and sends) with the store host and the money
// host installed, the local player, the board's host, bodies built from bytes, and the
// check that a closed window left no bag slot locked.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "TradeTestKit.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "features/trade/Doska_LeaveWordForm.h"
#include "gfx/TextRecord.h"
#include "items/windows/StoreTestSupport.h"

namespace orvel::test {

class FakeBoardHost : public BoardHost {
public:
	void Notice(std::string_view text, int ms) override { notices.push_back({ std::string(text), ms }); }
	void Send(std::uint8_t kind, std::uint8_t sub) override
	{
		sent.push_back(std::to_string(kind) + "/" + std::to_string(sub));
	}
	std::int32_t OwnId() const override { return ownId; }
	std::string OwnName() const override { return ownName; }
	TRoleLook OwnLook() const override { return ownLook; }
	bool WorldPlayer(std::int32_t id, std::string &name, TRoleLook &look) const override
	{
		for (const auto &[n, i] : world)
			if (i == id) {
				name = n;
				look = worldLook;
				return true;
			}
		return false;
	}
	void DrawLookFigure(const TRoleLook &look, std::int32_t x, std::int32_t y) override
	{
		figures.push_back({ look, x, y, DrawnTextsNoted() });
	}
	bool WorldId(std::string_view name, std::int32_t &id) const override
	{
		const auto it = world.find(std::string(name));
		if (it == world.end()) return false;
		id = it->second;
		return true;
	}
	bool IsNameAllowed(std::string_view text) const override { return text.find("bad") == std::string_view::npos; }
	void SetWhisperTarget(std::int32_t id) override { whispers.push_back(id); }
	void HoldEvents() override { ++held; }
	void DebugLine(std::string_view text) override { debug.emplace_back(text); }
	std::string_view AmMarker() const override { return "AM"; }
	std::string_view PmMarker() const override { return "PM"; }

	struct DrawnFigure {
		TRoleLook look;
		std::int32_t x, y;
		std::uint64_t textsBefore; // how many texts had been noted when it was drawn
	};
	std::vector<DrawnFigure> figures;
	TRoleLook ownLook { 3, 2, 123456789, 456789123 }, worldLook { 4, 1, 111111111, 222222222 };
	std::int32_t ownId = 7;
	std::string ownName = "Hero";
	std::map<std::string, std::int32_t> world;
	std::vector<ShownText> notices;
	std::vector<std::string> sent, debug;
	std::vector<std::int32_t> whispers;
	int held = 0;
};

struct TradeWindowWorld : StoreWorld {
	FakeMoneyHost money;
	FakeBoardHost board;
	TPlayer player;
	TradeWindowWorld()
	{
		SetMoneyHost(&money);
		SetBoardHost(&board);
		Player = &player;
	}
	~TradeWindowWorld()
	{
		SetMoneyHost(nullptr);
		SetBoardHost(nullptr);
		Player = nullptr;
	}
	std::uint8_t Lock(int slot) { return lists.SlotState(slot).LockCode; }
	// The bag slots some window still holds, as "slot:code".
	std::vector<std::string> HeldSlots()
	{
		std::vector<std::string> held;
		for (int slot = 1; slot <= 50; ++slot)
			if (Lock(slot) != 0) held.push_back(std::to_string(slot) + ":" + std::to_string(Lock(slot)));
		return held;
	}
	std::vector<SentMessage> TakeSent() { return std::exchange(host.sent, {}); }
};

// A refusal of a table of checks in their order. Each case also holds every later case's
// condition (applied last first, so that of two on one field the case's own stands): its
// notice alone must show and nothing go out.
struct OrderedRefusal {
	const char *name;
	std::function<void()> set;
	const char *notice;
};
inline void CheckRefusalOrder(TradeWindowWorld &w, std::span<const OrderedRefusal> cases,
    const std::function<void()> &prepare, const std::function<void()> &press)
{
	for (std::size_t i = 0; i < cases.size(); ++i) {
		prepare();
		for (std::size_t j = cases.size(); j-- > i;)
			cases[j].set();
		w.Notices().clear();
		press();
		EXPECT_EQ(w.LastNotice(), cases[i].notice) << cases[i].name;
		EXPECT_EQ(w.Notices().size(), 1u) << cases[i].name;
		EXPECT_TRUE(w.TakeSent().empty()) << cases[i].name;
	}
}

} // namespace orvel::test
