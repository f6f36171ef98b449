// The world villages' test fixture: a recording host, the manager linked to a city on the
// fixture's city host and to a strategic map window, and a body writer for kind 90.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CityFixture.h"
#include "features/village/WorldVillageHost.h"
#include "features/village/Yorva_StrategicMap.h"
#include "features/village/Yorva_WorldVillage.h"
#include "net/BodyReader.h"

namespace orvel::test {

// Stands in for the game around the village manager and the strategic map, so a test can set up a
// state, run a message or a request and read back its effects. The fake host answers queries from
// plain public fields and notes calls in vectors, fields and counters. Questions stay open: their
// callbacks are stored, and the test calls ok, pay or refuse as the player's click. The test class
// links host, city, grid, map and manager by raw pointers. Server bodies go in through Receive,
// and requests come out in host.sent.
class FakeWorldVillageHost final : public WorldVillageHost {
public:
	std::int32_t PlayerId() const override { return playerId; }
	std::string PlayerName() const override { return "Me"; }
	std::uint16_t PlayerMap() const override { return map; }
	bool PlayerInBattle() const override { return inBattle; }
	std::uint32_t PlayerGuildId() const override { return guildId; }
	bool InGuild() const override { return guildId != 0; }
	bool DrawGuildEmblem(std::uint32_t guild, std::int32_t x, std::int32_t y) override
	{
		// The call is recorded even when the answer is false, so a test can tell a refused emblem
		// from one that was not asked for.
		emblems.push_back(std::to_string(guild) + " at " + std::to_string(x) + "," + std::to_string(y));
		return listedGuilds.count(guild) != 0;
	}
	bool GuildEmblemsShown() const override { return emblemsShown; }
	bool EmblemCoveringBoxShown() const override { return boxShown; }
	std::vector<std::string> emblems;
	std::set<std::uint32_t> listedGuilds;
	bool emblemsShown = true, boxShown = false;
	std::vector<std::pair<std::int32_t, std::int32_t>> markFigures;
	void DrawMarkFigure(std::int32_t X, std::int32_t Y) override { markFigures.emplace_back(X, Y); }
	bool GuildMember(std::int32_t Id) const override { return std::find(members.begin(), members.end(), Id) != members.end(); }
	std::uint16_t ServerGroupNo() const override { return group; }
	bool MinigameRunning() const override { return minigame; }
	void Notice(std::string_view Text, std::int32_t) override { notices.emplace_back(Text); }
	void Notice2(std::string_view Text, std::int32_t) override { notices2.emplace_back(Text); }
	void ChatLine(std::string_view Text) override { chat.emplace_back(Text); }
	void Ask(std::string_view Text, std::function<void()> OnOk, std::function<void()>) override
	{
		asked.emplace_back(Text);
		// One slot serves Ask and AskLaunch, so a later question replaces the callback of an
		// earlier one, while asked and launchAsked still tell which box was used. The cancel
		// callback is dropped.
		ok = std::move(OnOk);
	}
	void AskLaunch(std::string_view Text, std::function<void()> OnOk) override
	{
		launchAsked.emplace_back(Text);
		ok = std::move(OnOk);
	}
	void ShowRansom(std::uint16_t Npc, std::string_view Text, std::function<void()> OnPay,
	    std::function<void()> OnRefuse) override
	{
		ransomNpc = Npc;
		ransom = std::string(Text);
		pay = std::move(OnPay);
		refuse = std::move(OnRefuse);
	}
	// Hiding leaves pay and refuse callable, which lets a test press a button of a ransom box that
	// is already gone.
	void HideRansom() override { ++ransomHidden; }
	void PlaySound(std::string_view File) override { sounds.emplace_back(File); }
	// What the send builder would queue: the kind and sub-code bytes, then the request text
	// (sub 103 takes its parameter byte instead).
	void Send(std::uint8_t Kind, std::uint8_t Sub, std::int32_t Param) override
	{
		// The request text is read through outBody at the moment of the call, so the manager must
		// have written it before it sends. Sub 103 with Param 1 gives the bytes 5a 67 01; a kind
		// other than kVillageKind stays at two bytes.
		std::string b { static_cast<char>(Kind), static_cast<char>(Sub) };
		if (Kind == kVillageKind && Sub == 103)
			b.push_back(static_cast<char>(Param));
		else if (Kind == kVillageKind && outBody != nullptr)
			b += *outBody;
		sent.push_back(b);
	}
	void RequestBattle(std::uint8_t Kind, std::int32_t Target, std::uint16_t Count) override
	{
		battles.push_back({ Kind, Target, Count });
	}
	std::string NpcName(std::uint16_t Id) const override { return "Npc" + std::to_string(Id); }
	std::string BuildingName(std::uint16_t) const override { return "Fort"; }
	std::uint32_t AllianceGuildId(int Entry) const override { return Entry == 1 ? allyGuild : 0; }
	std::uint16_t BagItem(int Slot) const override { return Slot == bagSlot ? bagItem : 0; }
	std::vector<TroopRow> ChosenTroops() const override { return troops; }
	bool HasManifesto() const override { return manifesto; }
	void ShowTroopMenu(std::optional<std::uint8_t> Order, bool) override { troopMenu.push_back(Order); }
	void HideTroopMenu() override { }
	bool TroopMenuShown() const override { return false; }
	bool GoPersonally() const override { return personally; }
	std::int32_t TotalTroops() const override { return totalTroops; }
	void WriteMailTo(std::string_view Name) override { mailTo = std::string(Name); }
	void WhisperTo(std::int32_t Id) override { whisper = Id; }
	void SetMailRecipient(std::int32_t Id) override { mailRecipient = Id; }
	void ToggleSearch() override { }
	void CityFounded() override { ++founded; }
	void PointBuildingWindowsAt(std::uint16_t) override { }
	void ToggleBlueprint() override { }
	bool CardInUse() const override { return cardInUse; }
	std::uint8_t CardKind() const override { return cardKind; }
	std::string CardName() const override { return "Card"; }
	// Index 4 is recorded as -4 when Base is true and as 4 when it is false; index 0 could not be
	// told apart.
	void UseCardOn(bool Base, int Index) override { cardOn.push_back(Base ? -Index : Index); }
	void CancelCardUse() override { cardInUse = false; }
	void DrawCardChoosing() override { ++cardDrawn; }
	std::uint32_t TickMs() const override { return tick; }

	const std::string *outBody = nullptr;
	std::int32_t playerId = 7;
	std::uint16_t map = 61001;
	bool cardInUse = false;
	std::uint8_t cardKind = 0;
	std::vector<int> cardOn;
	std::vector<std::int32_t> members;
	bool inBattle = false, minigame = false, manifesto = true, personally = true;
	std::uint32_t guildId = 0, allyGuild = 0;
	std::uint16_t group = 1001;
	int bagSlot = 0;
	std::uint16_t bagItem = 0;
	std::vector<TroopRow> troops;
	std::int32_t totalTroops = 0;
	std::uint32_t tick = 100000;
	std::vector<std::string> notices, notices2, chat, asked, launchAsked, sounds, sent;
	std::vector<std::optional<std::uint8_t>> troopMenu;
	struct Battle {
		std::uint8_t kind;
		std::int32_t target;
		std::uint16_t count;
	};
	std::vector<Battle> battles;
	std::function<void()> ok, pay, refuse;
	std::uint16_t ransomNpc = 0;
	std::string ransom, mailTo;
	int ransomHidden = 0, founded = 0, cardDrawn = 0;
	std::int32_t whisper = 0, mailRecipient = 0;
};

class WorldVillageTest : public ::testing::Test {
protected:
	WorldVillageTest()
	{
		map = std::make_unique<TVillageStrategicMap>();
		host.outBody = &villages.OutBody;
		villages.SetHost(&host);
		villages.SetMap(map.get());
		villages.SetCity(&city);
		city.SetHost(&cityHost);
		city.SetGrid(&grid);
		// The player's id is copied once here, so a test that changes host.playerId later must set
		// cityHost.playerId too.
		cityHost.playerId = host.playerId;
		WorldVillageManage = &villages;
		VillageStrategicMap = map.get();
		TVillageStrategicMap::SetHost(&host);
	}
	~WorldVillageTest() override
	{
		// The destructor body runs before the members are destroyed, so these two static pointers
		// are cleared while the host and the manager still exist.
		TVillageStrategicMap::SetHost(nullptr);
		WorldVillageManage = nullptr;
	}

	void Receive(const std::string &Body)
	{
		// The first byte is the kind and the reader gets the rest. An empty Body makes substr(1)
		// throw, and the view needs Body to live through the call.
		net::BodyReader r(static_cast<std::uint8_t>(Body[0]), std::string_view(Body).substr(1), 2);
		villages.ReceiveMessage(r);
	}
	// Receives a body whose handling is stopped by a bad field.
	void ReceiveStopped(const std::string &Body) { EXPECT_ANY_THROW(Receive(Body)); }
	// The own city established with a fort at level 2 and a grain stock.
	void OwnCity(float Grain)
	{
		city.OwnerId = host.playerId;
		city.Established = 1;
		// Only the host's stage is set and no record goes into the grid, so a test whose request
		// needs a fort calls Fort as well.
		cityHost.stage = 2;
		city.Grain = Grain;
	}
	// The own city's fort at a level, in position 1.
	void Fort(int Level)
	{
		rPlacedBuildingRec r;
		r.Id = 100;
		r.Level = static_cast<std::uint8_t>(Level);
		r.State = 1;
		grid.records[1] = r;
	}
	void Village(int N, std::int32_t Owner, int X, int Y, std::string Name = "V")
	{
		// The tables are written directly, past the message handlers, so VillageCount is not
		// raised here and a test that needs it sets it.
		villages.Villages[static_cast<std::size_t>(N)] = { static_cast<std::uint16_t>(X), static_cast<std::uint16_t>(Y), Owner, 0 };
		// Owner names may be answered from an earlier look-up, so the manager has to hear of a
		// change that it did not make itself.
		villages.OwnersChanged();
		villages.OwnerNames[static_cast<std::size_t>(N)] = std::move(Name);
		villages.CityGrid[static_cast<std::size_t>(X)][static_cast<std::size_t>(Y)] = 1;
		map->PlaceMarker(N);
	}

	FakeWorldVillageHost host;
	FakeCityHost cityHost;
	FakeCityGrid grid;
	TStructManage city;
	TWorldVillageManage villages;
	std::unique_ptr<TVillageStrategicMap> map;
};

// A kind-90 body from its fields.
inline Body V90(int Sub) { return Body(kVillageKind, static_cast<std::uint8_t>(Sub)); }

// One entry of the village lists 90/1 and 90/113.
inline Body &ListEntry(Body &B, int Village, std::int32_t Owner, int X, int Y, const std::string &Name, int Built = 1)
{
	// The name's length goes out in one byte, so Name can hold at most 255 bytes. The fixed 40
	// comes back as Prosperity and the 9 on the next line as Military.
	B.U16(Village).I32(Owner).U16(X).U16(Y).U16(3).U16(40).U8(static_cast<int>(Name.size())).Bytes(Name).U8(0);
	return B.I32(0).U16(9).U8(Built);
}

} // namespace orvel::test
