// Test helpers of the walk requests, the state messages, the stalls and the announcements:
// a walking host that records what it is handed, the received routes of the walking
// handlers on the moving test's world, and a body writer.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MovingTestKit.h"
#include "SendStateKit.h"
#include "actors/ActionEventFlags.h"
#include "actors/WalkingHost.h"
#include "actors/Walking_Recv.h"
#include "net/Kestu_Connect_Recv.h"
#include "support/NeutralWalkingHost.h"

namespace orvel::test {

// Drives the walking handlers with hand-built messages and records what they ask of their host. A
// test writes a message with Body and hands it to WalkingTest::Receive, which dispatches it
// through the routes registered in SetUp. The handlers then call back into RecordingWalkingHost,
// which appends text to log or chat and answers queries from public fields the test sets
// beforehand. Tests compare these vectors whole, so the wording and order of the entries matter.
// SetUp has to run before a message is received, and TearDown takes the shared pointers back.
class RecordingWalkingHost : public orvel::test::NeutralWalkingHost {
public:
	void ShowNotice(std::string_view text, std::uint32_t ms) override
	{
		log.push_back("notice " + std::string(text) + " " + std::to_string(ms));
	}
	void AskDialogue(std::string_view text, std::function<void()> ok) override
	{
		log.push_back("ask " + std::string(text));
		// The callback is kept, not run, so a test plays the player's consent by calling
		// pendingOk. A second question replaces the first callback.
		pendingOk = std::move(ok);
	}
	void ShowDialogueText(std::string_view text, std::uint32_t ms) override
	{
		log.push_back("dialogue " + std::string(text) + " " + std::to_string(ms));
	}
	void AddChatLine(std::uint32_t speaker, std::string_view text, std::uint8_t channel) override
	{
		// Kept apart from log. Speaker 7 on channel 2 saying "hi" gives "7/2 hi".
		chat.push_back(std::to_string(speaker) + "/" + std::to_string(channel) + " " + std::string(text));
	}
	void SetChatMuted() override { log.push_back("muted"); }
	void SetMailChatBanned(bool banned) override { log.push_back(banned ? "banned" : "ban lifted"); }
	void ClearItemUseLock(std::uint8_t slot) override { log.push_back("unlock " + std::to_string(slot)); }
	void ClosePiano() override { log.push_back("piano"); }
	bool AutoWalkOption() const override { return autoWalk; }
	void HideItemStallForm() override { log.push_back("hide item stall"); }
	void HidePetStallForm() override { log.push_back("hide pet stall"); }
	void ResetPetStallForm() override { log.push_back("reset pet stall"); }
	std::uint32_t ItemStallBuyerShows() const override { return itemBuyer; }
	void HideItemStallBuyer() override { log.push_back("hide item buyer"); }
	std::uint32_t PetStallBuyerShows() const override { return petBuyer; }
	void ClosePetStallBuyer() override { log.push_back("close pet buyer"); }
	void MarkBagSlotForSale(std::uint8_t slot, std::int32_t price) override
	{
		log.push_back("sale " + std::to_string(slot) + " " + std::to_string(price));
	}
	void ClearBagSaleMarks() override { log.push_back("clear sales"); }
	void SetupPackLayout(std::uint8_t level) override { log.push_back("pack " + std::to_string(level)); }
	void SetBattleCommandLock(std::uint8_t flag) override { log.push_back("lock " + std::to_string(flag)); }
	void CommandFighterActed() override { log.push_back("acted"); }
	std::uint8_t PartnerTradeSlot() const override { return tradeSlot; }
	std::int32_t GroundItemCount() const override { return groundItems; }
	void ShowCareerForm(std::uint8_t page) override { log.push_back("career " + std::to_string(page)); }
	void SetTrainingDiscount(bool on) override { log.push_back(on ? "training on" : "training off"); }
	void SetBagsDiscount(bool on) override { log.push_back(on ? "bags on" : "bags off"); }
	bool EventCalendarShowsLocation() const override { return calendar; }
	// Stored instead of logged; calendarScene stays -1 until a handler sets it.
	void SetEventCalendarLocation(std::int32_t scene) override { calendarScene = scene; }
	std::string SceneName(std::int32_t) const override { return "Harbour"; }
	std::string FixedActionText(std::uint16_t id, std::uint8_t n) const override
	{
		// Only id 5 has texts, so id 5 with n 2 gives "Action 2" and another id gives the empty
		// string.
		return id == 5 ? "Action " + std::to_string(n) : std::string();
	}
	// Returns a reference, so what a handler writes lands in teleportPhase, where a test can read
	// it.
	std::uint8_t &TeleportPhaseTwo() override { return teleportPhase; }
	std::uint8_t teleportPhase = 0;
	std::int32_t TeleportDestination() const override { return destination; }
	bool TeleportVariantDiffers() const override { return variantDiffers; }

	std::vector<std::string> log, chat;
	std::function<void()> pendingOk;
	bool autoWalk = false, calendar = false, variantDiffers = true;
	// Ids of the stall owners whose purchase windows are showing. With itemBuyer 50, closing
	// player 50's item stall hides the window; with 60 it stays.
	std::uint32_t itemBuyer = 0, petBuyer = 0;
	std::uint8_t tradeSlot = 0;
	std::int32_t groundItems = 0, calendarScene = -1, destination = 12;
};

// A body: the sub-code, then fields written little-endian.
class Body {
public:
	explicit Body(std::uint8_t sub) { b.push_back(static_cast<char>(sub)); }
	Body &U8(int v)
	{
		// Keeps the low eight bits: 300 is written as 44.
		b.push_back(static_cast<char>(v));
		return *this;
	}
	Body &U16(int v) { return U8(v & 0xFF).U8((v >> 8) & 0xFF); }
	// The 64-bit parameter takes the whole unsigned 32-bit range as well as negative values. 500
	// becomes F4 01 00 00, and -1 becomes four FF bytes.
	Body &U32(std::int64_t v) { return U16(static_cast<int>(v & 0xFFFF)).U16(static_cast<int>((v >> 16) & 0xFFFF)); }
	Body &Str8(const std::string &s)
	{
		// The length is a single byte, so the text may have at most 255 characters.
		U8(static_cast<int>(s.size()));
		b += s;
		return *this;
	}
	Body &Raw(const std::string &s)
	{
		// No length goes in front, which suits records that are already encoded.
		b += s;
		return *this;
	}
	// Implicit, so a finished chain can be passed straight to Receive.
	operator std::string() const { return b; }

private:
	std::string b;
};

class WalkingTest : public MovingTest {
protected:
	void SetUp() override
	{
		MovingTest::SetUp();
		walking = RecordingWalkingHost {};
		SetWalkingHost(&walking);
		RegisterWalkingRoutes(receiver.Registry());
		// The guild registers the work messages in the running client.
		RegisterGuildWorkRoutes(receiver.Registry());
		// Points at a member of this fixture, so it must not outlive the test.
		SpecActionSet = &flags;
		connect.Sources().item = &items;
		connect.Sources().homeItem = &home;
	}
	void TearDown() override
	{
		// The pointers are cleared while the members still exist, and the base is torn down last,
		// the reverse of SetUp.
		SpecActionSet = nullptr;
		SetWalkingHost(nullptr);
		MovingTest::TearDown();
	}
	net::DispatchResult Receive(std::uint8_t kind, const std::string &body)
	{
		return receiver.ReceiveMessage(kind, body);
	}
	// Another player present in a slot with an id.
	TPlayers &AddOther(std::int32_t slot, std::uint32_t id)
	{
		TPlayers &p = Players.Make(slot);
		p.Id = id;
		// The slot was filled directly in Players, so the count is taken again afterwards.
		HumManage->RecountPlayers();
		return p;
	}

	RecordingWalkingHost walking;
	EmptyItemSendState items;
	EmptyHomeItemState home;
	net::ReceiveDispatcher receiver;
	TSpecActionSet flags;
};

} // namespace orvel::test
