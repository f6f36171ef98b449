// What the training, fusion, potential and model change tests share: the partner windows'
// fake host with the pet stat records, the sounds and the requests of these windows, a fake
// of their own host, a fake clock, and the windows made for the test's length.
#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "features/party/PetBodyOffForm.h"
#include "features/party/PetEggForm.h"
#include "actors/LookDigits.h"
#include "features/party/PetExTrainForm.h"
#include "features/party/PetTrainForm.h"
#include "features/party/PetTrainHost.h"
#include "features/party/PotentialForm.h"
#include "features/party/Zello_MiniPetInfo.h"
#include "features/party/PartyTestKit.h"
#include "net/Kestu_Connect_Send_Home.h"
#include "platform/Clock.h"
#include "items/windows/Hobra_EquipImage.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Tree.h"

namespace orvel::test {

// Replaces the outside world of the pet windows with recording fakes, so a test can press buttons
// and then read what was sent, asked, played or used. One fake encodes requests from the open
// windows' own fields, the other returns answers that a test sets in plain members. The fixture
// installs both and a fake clock before each test and withdraws the clock and the training host
// afterwards.
class PetFakePartyHost : public FakePartyHost {
public:
	std::map<std::pair<std::uint16_t, int>, std::uint8_t> stats;
	std::vector<std::string> sounds;

	void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t param) override
	{
		using namespace net;
		std::string body;
		// Kind and sub are joined into one number, 94/1 giving 94001 and 23/138 giving 23138. A
		// sub is at most 255, so two pairs can't collide.
		switch (kind * 1000 + sub) {
		case 94001: {
			AssortedBytes b;
			// The slots are read when the request is sent, so the window must still hold its pair
			// then. Slots 2 and 5 become the body 94, 1, 2, 5.
			if (PetEggForm != nullptr) b = { PetEggForm->LeftSlot, PetEggForm->RightSlot, 0 };
			body = EncodeAssortedPair(AssortedSub::PetEgg, b);
			break;
		}
		case 23138:
			// Steps count from 1, so entry 0 of StepCourse is left out. The NPC id goes low byte
			// first: 12002 is 0x2EE2, sent as 0xE2, 0x2E.
			if (const TRuvo_PetClsMenu *m = Ruvo_PetClsMenu)
				body = EncodePartnerClass({ m->PetNpc(), m->StepCourse[1], m->StepCourse[2], m->StepCourse[3] });
			break;
		case 23131:
			// A request body of another length than 2 leaves the recorded body empty, but the
			// request is still recorded below.
			if (const TPotentialForm *f = PotentialForm; f != nullptr && f->RequestBody.size() == 2)
				body = EncodePetPotential({ static_cast<std::uint8_t>(f->RequestBody[0]), static_cast<std::uint8_t>(f->RequestBody[1]) });
			break;
		case 23179: body = EncodeItemText(ItemSub::BodyPartExchange, Ruvo_BodyOffForm ? Ruvo_BodyOffForm->RequestBody : ""); break;
		// Other requests go to the base fake, and returning here keeps them from being recorded
		// twice.
		default: return FakePartyHost::Send(kind, sub, param);
		}
		sent.push_back({ std::to_string(kind) + "/" + std::to_string(sub), body });
	}
	std::uint8_t PetStat(std::uint16_t npc, int field) const override
	{
		// A stat no test has set reads as 0.
		const auto it = stats.find({ npc, field });
		return it != stats.end() ? it->second : 0;
	}
	void PlaySound(std::string_view file) override { sounds.emplace_back(file); }
};

// Calls with an effect are logged in order, while queries return the members as they stand. Zero
// or an empty set is the idle state: nobody crafting, trading, dead or on the stall.
class FakePetTrainHost : public PetTrainHost {
public:
	// Holds the arguments of one UseItem call; the defaulted comparison lets a test compare the
	// whole log at once.
	struct Use {
		int slot, count, partnerNo, mode;
		bool operator==(const Use &) const = default;
	};
	std::vector<Use> uses;
	std::vector<int> interfaceModes;
	std::set<int> dead;
	std::array<int, 3> stall {}; // the pet stall's entries 1..3

	int craftingSlot = 0;
	std::set<std::uint16_t> outfit;
	std::uint32_t traded = 0;
	bool pointShown = false, pointRuns = false;
	int pointHides = 0;
	std::vector<std::pair<int, int>> pointOpened;
	std::vector<std::pair<std::string, std::uint32_t>> laterSounds;
	std::vector<std::string> asked;
	// These belong to the latest question and are empty until AskTimed has run; calling an empty
	// one throws.
	std::function<void()> ok, cancel;
	bool equipShown = false;

	void UseItem(int slot, int count, int partnerNo, int mode) override { uses.push_back({ slot, count, partnerNo, mode }); }
	void ShowMainInterface(std::uint8_t mode) override { interfaceModes.push_back(mode); }
	void HideMinimapFrame() override { }
	bool EquipWindowShown() const override { return equipShown; }
	bool PartnerDead(int slot) const override { return dead.contains(slot); }
	// The first id is ignored: an item in the set counts as native for whichever partner is asked
	// about.
	bool NativeOutfitItem(std::uint16_t, std::uint16_t item) const override { return outfit.contains(item); }
	std::array<int, 3> PetStallSlots() const override { return stall; }
	int CraftingPartnerSlot() const override { return craftingSlot; }
	std::uint32_t TradedPartnerNpc() const override { return traded; }
	bool PointSpendingShown() const override { return pointShown; }
	bool PointSpendingRuns() const override { return pointRuns; }
	// Hiding also clears pointShown, so a later query agrees. Opening only logs, so a test that
	// needs the window shown sets the flag itself.
	void HidePointSpending() override { ++pointHides, pointShown = false; }
	void OpenPointSpending(std::uint8_t slot, std::uint8_t mode) override { pointOpened.emplace_back(slot, mode); }
	// The delay is recorded and nothing waits for it.
	void PlaySoundAfter(std::string_view file, std::uint32_t delayMs) override { laterSounds.emplace_back(file, delayMs); }
	void DrawBar(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override { }
	std::vector<TPoint> playerHeads;
	void DrawPlayerHead(std::int32_t x, std::int32_t y) override { playerHeads.push_back({ x, y }); }
	void DrawHead(std::uint16_t, std::string_view, std::int32_t, std::int32_t) override { }
	void AskTimed(std::string_view text, std::int32_t, std::function<void()> o, std::function<void()> c) override
	{
		asked.emplace_back(text);
		ok = std::move(o);
		cancel = std::move(c);
	}
};

// The fakes are members and the globals hold bare pointers to them, so the pointers must not be
// used once the fixture is gone.
class PetTrainTest : public PartyTest {
protected:
	PetFakePartyHost pets;
	FakePetTrainHost train;
	platform::FakeClock clock { 1000, 46000.5 };
	void SetUp() override
	{
		PartyTest::SetUp();
		// Set after the base's SetUp, so that this host is the one in place when the test body
		// runs.
		SetPartyHost(&pets);
		SetPetTrainHost(&train);
		platform::SetClock(&clock);
	}
	void TearDown() override
	{
		platform::SetClock(nullptr);
		SetPetTrainHost(nullptr);
		PartyTest::TearDown();
	}
	void Bag(int slot, std::uint16_t item, int count = 1)
	{
		pets.bag[slot] = item;
		pets.counts[slot] = count;
	}
	void Stat(std::uint16_t npc, int field, std::uint8_t value) { pets.stats[{ npc, field }] = value; }
	// Creates the equipment on first use and otherwise keeps what is there, so a test can change
	// one field of a worn item. The place still owns it, and the reference lasts only as long as
	// that object.
	static TEquip &Slot(std::unique_ptr<TEquip> &place)
	{
		if (!place) place = std::make_unique<TEquip>();
		return *place;
	}
};

} // namespace orvel::test
