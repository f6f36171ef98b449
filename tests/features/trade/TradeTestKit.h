// What the money window tests share: a host that records notices, questions, sends, raw
// bodies and chat lines and keeps a bag and the player's files in memory; small item
// tables; received bodies built from bytes.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/DataTables.h"
#include "data/ItemRecord.h"
#include "actors/Kestu_Human.h"
#include "data/TFItem.h"
#include "features/trade/MoneyCommon.h"
#include "features/trade/MoneyHost.h"
#include "net/BodyReader.h"
#include "platform/Files.h"
#include "rules/TimedBoosts.h"
#include "support/FixtureTables.h"
#include "support/TempDir.h"

namespace orvel::test {

class FakeMoneyHost : public MoneyHost {
public:
	void Notice(std::string_view text, std::int32_t ms) override { notices.emplace_back(std::string(text), ms); }
	void Ask(std::string_view text, std::function<void()> ok, std::function<void()> cancel) override
	{
		asked = std::string(text);
		onOk = std::move(ok);
		onCancel = std::move(cancel);
	}
	void Ask3(std::string_view text, std::string_view, std::function<void()> ok, std::string_view,
	    std::function<void()> third) override
	{
		asked = std::string(text);
		onOk = std::move(ok);
		onThird = std::move(third);
	}
	void ChatLine(std::int32_t speaker, std::string_view text, std::uint8_t channel) override
	{
		chat.push_back({ speaker, std::string(text), channel });
	}
	void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t) override
	{
		sent.push_back(std::to_string(kind) + "/" + std::to_string(sub));
		if (sendHook) sendHook(sent.back());
	}
	void SendBody(std::string body) override { raw.push_back(std::move(body)); }
	void PlaySound(std::string_view) override { }
	void ShowSaleNet() override { ++saleNetShown; }
	std::int32_t PointerX() const override { return pointer[0]; }
	std::int32_t PointerY() const override { return pointer[1]; }

	std::int32_t PlayerId() const override { return id; }
	std::string PlayerName() const override { return "Hero"; }
	std::int32_t Gold() const override { return gold; }
	void SetGold(std::int32_t g) override { gold = g; }
	std::int32_t TotalLevel() const override { return level; }
	bool WeddingInProgress() const override { return false; }
	bool OnlineTimeEnough() const override { return true; }
	std::uint16_t ServerNumber() const override { return server; }
	bool OnInterserver() const override { return false; }
	std::uint16_t MapNumber() const override { return map; }
	bool InBattle() const override { return false; }
	bool ItemActionLocked(int action, bool, std::uint8_t) override { return action == lockedAction; }
	std::int32_t PiggySavings() const override { return piggy; }
	void SetPiggySavings(std::int32_t a) override { piggy = a; }
	std::int32_t HouseOwnerId() const override { return houseOwner; }

	MoneyBagItem BagItem(int slot) const override { return slot >= 1 && slot <= 50 ? bag[slot] : MoneyBagItem {}; }
	std::uint8_t CellLock(int slot) const override { return lock[slot]; }
	void SetCellLock(int slot, std::uint8_t code) override { lock[slot] = code; }
	std::uint8_t CellPending(int slot) const override { return pending[slot]; }
	void SetCellPending(int slot, std::uint8_t mark) override { pending[slot] = mark; }
	bool CanUseSlot(int) override { return true; }
	int FreeBagSlots() const override { return freeSlots; }
	std::int32_t CarriedSilver() const override { return silver; }

	std::optional<std::string> WorldPlayerName(std::int32_t pid) const override
	{
		for (const auto &[n, i] : world)
			if (i == pid) return n;
		return std::nullopt;
	}
	std::optional<std::int32_t> WorldPlayerId(std::string_view name) const override
	{
		const auto it = world.find(std::string(name));
		if (it == world.end()) return std::nullopt;
		return it->second;
	}
	std::string TaggedPlayerName(std::int32_t pid) const override { return WorldPlayerName(pid).value_or(""); }
	std::vector<std::string> FriendNames() const override { return friends; }
	std::vector<std::string> GuildMemberNames() const override { return members; }

	void ShowSystemLockButton(bool shown) override { lockButton = shown; }
	std::int32_t EquipWindowTop() const override { return 0; }
	void ReleaseEventHold() override { ++holdsReleased; }
	void ClearEventWaiting() override { }
	void KeeperSays(const THuman &keeper, std::string_view text) override
	{
		asked = std::string(text);
		speakerId = keeper.Id;
	}
	void AskLevelOffer(LevelOfferSpeaker who, std::string_view text, std::function<void()> ok,
	    std::function<void()> cancel) override
	{
		Ask(text, std::move(ok), std::move(cancel));
		offerSpeaker = who;
	}
	void AskQuantity(std::uint16_t, std::int32_t, std::function<void(int)> chosen) override
	{
		quantity = std::move(chosen);
	}
	void HideQuantityPrompt() override { ++promptHides; }
	void HidePurchasePrompt() override { ++purchasePromptHides; }
	bool CtrlHeld() const override { return ctrl; }
	MoneyMapFrame MapFrame() const override { return frame; }
	void OpenActivity() override { }
	void ShowCalendar() override { }
	bool CalendarFirstFlag() const override { return false; }
	void ClearCalendarSecondFlag() override { }
	void StopEventBlink() override { }
	bool HasActivePartner() const override { return partnerLevel != 0; }
	std::int32_t ActivePartnerLevel() const override { return partnerLevel; }

	double LocalNow() const override { return now; }
	std::uint32_t TickNow() const override { return 0; }
	// The player's files under the test's game folder.
	std::optional<std::string> ReadUserFile(std::string_view name) const override
	{
		return platform::TryReadGameFile("User\\" + std::string(name));
	}
	bool WriteUserFile(std::string_view name, std::string_view bytes) override
	{
		return platform::WriteGameFile("User\\" + std::string(name), bytes);
	}

	std::string LastNotice() const { return notices.empty() ? std::string {} : notices.back().first; }

	struct ChatRow {
		std::int32_t speaker;
		std::string text;
		std::uint8_t channel;
	};
	std::vector<std::pair<std::string, std::int32_t>> notices;
	std::vector<std::string> sent, raw;
	std::vector<ChatRow> chat;
	std::string asked;
	std::function<void()> onOk, onCancel, onThird;
	std::function<void(int)> quantity;
	std::function<void(const std::string &)> sendHook; // sees each send as it goes
	int saleNetShown = 0;
	std::int32_t id = 7, gold = 0, level = 50, piggy = 0, houseOwner = 0, silver = 0;
	int lockedAction = -1; // the item action the lock refuses
	std::int32_t partnerLevel = 0; // 0: no active partner
	int holdsReleased = 0, promptHides = 0, purchasePromptHides = 0;
	std::uint32_t speakerId = 0; // the keeper who spoke last
	std::optional<LevelOfferSpeaker> offerSpeaker;
	std::uint16_t server = 1001, map = 100;
	int freeSlots = 10;
	std::array<MoneyBagItem, 51> bag {};
	std::array<std::uint8_t, 51> lock {}, pending {};
	std::map<std::string, std::int32_t> world;
	std::vector<std::string> friends, members;
	bool lockButton = false, ctrl = false;
	MoneyMapFrame frame;
	std::array<std::int32_t, 2> pointer {};
	double now = 0;
};

// A body of kind and bytes as the dispatcher hands it (the sub-code first).
class TradeBody {
public:
	TradeBody(std::uint8_t kind, std::string bytes)
	    : bytes_(std::move(bytes))
	    , reader_(kind, bytes_)
	{
	}
	net::BodyReader &Reader() { return reader_; }

private:
	std::string bytes_;
	net::BodyReader reader_;
};

// Both test kits build bodies from byte lists; a test may use the two together.
#ifndef ORVEL_TEST_BYTES_DEFINED
#define ORVEL_TEST_BYTES_DEFINED
inline std::string Bytes(std::initializer_list<int> values)
{
	std::string s;
	for (int v : values)
		s.push_back(static_cast<char>(v & 0xFF));
	return s;
}
#endif

inline std::string Le32(std::int32_t v)
{
	std::string s;
	for (int i = 0; i < 4; ++i)
		s.push_back(static_cast<char>(static_cast<std::uint32_t>(v) >> (8 * i) & 0xFF));
	return s;
}

inline std::string Le16(std::uint16_t v) { return Bytes({ v & 0xFF, v >> 8 }); }

inline rItemRec TradeItem(std::uint16_t id, const char *name, std::uint8_t cls = 3)
{
	rItemRec r;
	r.Id = id;
	r.Name = name;
	r.Class = cls;
	r.EffectValue = { 100, 100 };
	r.BagCellsAcross = 1;
	r.BagCellsDown = 1;
	return r;
}

class TradeTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		SetMoneyHost(&host);
		PlayerMoney() = {};
		PlayerBoosts() = {};
	}
	void TearDown() override
	{
		SetMoneyHost(nullptr);
		FItem = nullptr;
		PlayerMoney() = {};
		PlayerBoosts() = {};
	}
	void UseItems(const std::vector<rItemRec> &records)
	{
		WriteTable(dir, TFItem::Spec, records);
		items = std::make_unique<TFItem>();
		ASSERT_TRUE(items->ReadFile());
		FItem = items.get();
	}

	TempDir dir;
	ScopedGameFolder folder { dir.Path() };
	std::unique_ptr<TFItem> items;
	FakeMoneyHost host;
};

} // namespace orvel::test
