// The tour of the default scenario, on top of the sign-in, the route walk and the bank:
// once the route's door has led onto the snowfield, the second player "Echo" stands by
// the route's last stretch (it says back every chat line) and the two herbs lie ready to
// be picked up. The guild's chat words still bring their answers, "city" the player's
// city (and the player into it), "game N" minigame N, "mall" the item mall's catalogue,
// and "friend", "mail" and "rank" a friend request, a mail and the ranking window. A click
// on Echo asks for a duel, fought through the battle's command bar: the player's attack
// plays its round and ends the battle with its summary; a turn that runs out with no command
// is played without it. Every sign-in finds the snowfield so again. The snowfield also
// hears the weekly guild war's announcement and a vendor's pet stall, and a neighbour's
// house stands below the route: a click on it asks to enter (65/1) and brings the player
// into the sample house.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "SampleItems.h"
#include "SampleLogin.h"
#include "SamplePetBonds.h"
#include "SamplePlayers.h"
#include "SampleScript.h"
#include "SampleTables.h"
#include "SampleWorld.h"
#include "ScenarioBattleEnter.h"
#include "ScenarioBattleEvents.h"
#include "ScenarioChat.h"
#include "ScenarioGuild.h"
#include "ScenarioGuildWar.h"
#include "ScenarioHouseGoods.h"
#include "ScenarioHouseObjects.h"
#include "ScenarioHud.h"
#include "ScenarioStatus.h"

namespace orvel::sample {

namespace {
constexpr std::uint8_t kTourMapReadyKind = 12;
constexpr std::uint8_t kTourMapReady = 1;
constexpr std::uint16_t kTourSnowfield = 10002;
constexpr std::uint8_t kTourBattleKind = 11, kTourDuel = 2;
constexpr std::uint8_t kTourCommandKind = 50, kTourAttack = 1;
// The time the server gives the round's moves (the strike's step, three hits of 400 ms and
// the way back) before it ends the battle.
constexpr scripted::Millis kTourRoundTime { 3000 };
constexpr std::uint8_t kTourKeepAliveKind = 201;
constexpr std::uint32_t kTourEchoHp = 100;
constexpr std::uint8_t kTourGoldKind = 26, kTourGoldSet = 4;
// The grocer takes coins, a gold bar counting 50 of them, and the status bar shows gold:
// the tour keeps the gold at what the coins and bars are worth (50 + 19 x 50 = 1000).
constexpr std::uint8_t kTourCoins = 50, kTourGoldBars = 19;
constexpr std::uint32_t kTourGoldBarWorth = 50;
constexpr std::uint32_t kTourStartGold = kTourCoins + kTourGoldBars * kTourGoldBarWorth;
// What the sample formula gives a character of these attributes at any level.
constexpr std::uint16_t kTourHp = 74, kTourSp = 45;
constexpr std::uint16_t kTourPlainAttack = 10001;
constexpr std::uint8_t kTourChatKind = 2;
constexpr std::uint8_t kTourCampKind = 65, kTourCampEnter = 1, kTourCampStands = 3;
constexpr std::uint32_t kTourHouseOwner = 7;
constexpr std::uint16_t kTourHouseItem = 36003;
// Near the end of the route's second step (720, 200), low enough that the top button bar
// leaves the player's and Echo's name tags in sight.
constexpr SampleGroundItem TourGroundItems[] = {
	{ 1, SampleBlueHerb, 680, 250 },
	{ 2, SampleRedHerb, 560, 180 },
};
// The neighbour's house below the route's end (65/3: owner, item, x, y, shape).
std::string TourHouseBody()
{
	std::string b { static_cast<char>(kTourCampKind), static_cast<char>(kTourCampStands) };
	detail::PutU32(b, kTourHouseOwner);
	detail::PutU16(b, kTourHouseItem);
	detail::PutU32(b, 460);
	detail::PutU32(b, 330);
	b.push_back(1);
	b.push_back(0);
	return b;
}

std::string TourGoldBody(std::uint32_t gold)
{
	std::string body = SampleBody(kTourGoldKind, kTourGoldSet);
	detail::PutU32(body, gold);
	return body;
}

// The world entry of slot 1: the character's record and the scene ready, its pet bonds,
// then what a newcomer starts with: full HP and SP, the bag (a sword, five red herbs, the
// coins and gold bars the grocer takes), as much gold and the hot-key bar's herb and plain attack.
std::vector<std::string> TourEntry()
{
	const std::string gold = TourGoldBody(kTourStartGold);
	return { SampleOwnRecordBody(), SampleBody(5, 4), SamplePetBondTableBody(), SamplePetBondValueBody(1, 250, 1, true),
		SampleFreshAttributesBody(kTourHp, kTourSp),
		SampleBagBody({ { 1, SampleWoodSword, 1 }, { 2, SampleRedHerb, 5 }, { 3, SampleCoin, kTourCoins }, { 4, SampleGoldBar, kTourGoldBars } }),
		gold,
		SampleHotKeysBody({ { 1, SampleRedHerb, 1, 1 }, { 2, kTourPlainAttack, 1, 2 } }) };
}

std::string TourKeepAlive() { return std::string(1, static_cast<char>(kTourKeepAliveKind)); }

// The duel's experience (8/1 sets it to 50, whatever it was) brings a newcomer to level 2
// by the sample folder's level table; every later duel of the sign-in starts there.
constexpr std::uint8_t kTourLevelAfterDuel = 2;

// The duel with Echo, waiting for the player's command until the attack ends it, and the
// level the player's fighter enters it at.
struct TourDuel {
	bool inBattle = false;
	std::uint16_t turn = 0;
	std::uint8_t level = SampleOwnCharacter().level;
};

} // namespace

void InstallSampleTour(scripted::ScriptedServer &server)
{
	auto gold = std::make_shared<std::uint32_t>(kTourStartGold);
	auto duel = std::make_shared<TourDuel>();
	server.Respond(scripted::Prefix(std::string { static_cast<char>(SampleLoginKind), 2, 1 }), [gold, duel](std::string_view) {
		*gold = kTourStartGold;
		*duel = {}; // a duel left by a log-out is over
		return TourEntry();
	});
	// A purchase's coins leave the gold too.
	server.Respond(scripted::KindSub(27, 1), [gold](std::string_view body) {
		std::uint32_t paid = 0;
		std::vector<std::string> bodies = StorePurchaseAnswer(body, paid);
		*gold -= std::min(paid, *gold);
		bodies.push_back(TourGoldBody(*gold));
		return bodies;
	});
	// The client reports the new map ready with 12/1; what stands there comes after it.
	std::vector<std::string> snowfield { SampleEchoRecordBody(640, 210, kTourSnowfield) };
	for (const SampleGroundItem &item : TourGroundItems)
		snowfield.push_back(SampleGroundItemBody(item));
	snowfield.push_back(GuildWarAnnouncement());
	snowfield.push_back(TourHouseBody());
	// A vendor keeps a pet stall there, out of the tour's way; a double click on its plate
	// shows his partners.
	SamplePlayerRecord vendor;
	vendor.id = static_cast<std::int32_t>(kTourPetSeller);
	vendor.name = "Vendor";
	vendor.map = kTourSnowfield;
	vendor.x = 160;
	vendor.y = 330;
	snowfield.push_back(PlayerRecordBody(4, vendor));
	snowfield.push_back(SamplePetStallOf(kTourPetSeller, "Vendor's pets"));
	// Each sign-in walks the route onto the snowfield again and finds them there.
	server.AnswerEachConnection(scripted::KindSub(kTourMapReadyKind, kTourMapReady), snowfield, 1);

	// The entry ends the wait the click started (20/65), as the game server's answer does.
	// The character walks in as it is: a map change instead of the house scenario's own
	// character record, and none of that scenario's bags.
	server.Respond(scripted::KindSub(kTourCampKind, kTourCampEnter), [](std::string_view) {
		std::vector<std::string> bodies = HouseAfterEntry(false);
		bodies.front() = HouseMapChangeBody();
		for (const std::string &bag : { SampleBagBody(), HouseGoodsBodies().front() })
			std::erase(bodies, bag);
		bodies.push_back(SampleBody(20, 65));
		return bodies;
	});

	// The duel: Echo stands one step above the player and the first turn starts, so the
	// command bar opens. The player's attack (50/1) is answered as the server plays the
	// round: the strike's three hits take Echo's 100 HP, and once its moves have played (as a
	// game server gives a round its time) the battle ends with its experience, whose summary
	// the notice box shows.
	server.Respond(scripted::KindSub(kTourBattleKind, kTourDuel), [duel](std::string_view) {
		duel->inBattle = true;
		duel->turn = 1;
		return std::vector<std::string> { BattleEnterDuelBody(kTourEchoId, kTourHp, kTourSp, duel->level),
			BattleTurnStartBody(1), TourKeepAlive() };
	});
	server.Respond(scripted::KindSub(kTourCommandKind, kTourAttack), [duel, &server](std::string_view) {
		if (!duel->inBattle) return std::vector<std::string> {};
		*duel = { .level = kTourLevelAfterDuel };
		for (const std::string &end : BattleEventsEnd())
			server.SendBodyAfter(kTourRoundTime, end);
		return std::vector<std::string> { BattleStrikeBody(kTourEchoHp) };
	});
	// A turn that ran out with no command: the server plays the round without it (no
	// result record) and starts the next turn. The sample server times no turn of its own:
	// the turn's start came with a keep-alive, so the client's next one, 60 s later, is past
	// the turn's 40 s. Its answer restarts that count for the new turn.
	server.RespondIf(scripted::Kind(kTourKeepAliveKind), [duel](std::string_view) -> std::optional<std::vector<std::string>> {
		if (!duel->inBattle) return std::nullopt;
		duel->turn += 2; // the client counts a turn for every two the server numbers
		return std::vector<std::string> { TourKeepAlive(), SampleBody(kTourCommandKind, kTourAttack),
			BattleTurnStartBody(duel->turn) };
	});
	const auto inBattle = [duel] { return duel->inBattle; };
	server.Respond(scripted::Kind(kTourChatKind), [inBattle](std::string_view body) {
		// "city" loads the player's sample city (its 92/1, its people and its roads, so the
		// townspeople walk at once) into the city model and takes the player into it.
		if (!inBattle() && body.substr(std::min<std::size_t>(2, body.size())) == "city") {
			std::vector<std::string> bodies { SampleCityBody(SampleOwnCharacter().id) };
			for (std::string &more : SampleCityPeopleBodies())
				bodies.push_back(std::move(more));
			bodies.push_back(SampleMapChangeBody(61001, 1300, 777));
			return bodies;
		}
		if (inBattle()) return std::vector<std::string> {};
		if (auto game = MinigameChatAnswer(body)) return *game;
		if (auto quiz = ServerGamesChatAnswer(body)) return *quiz;
		if (auto table = TableGamesChatAnswer(body)) return *table;
		if (auto mall = MallChatAnswer(body)) return *mall;
		// Echo, who stands by, asks to be a friend.
		if (auto friends = FriendsChatAnswer(body, kTourEchoId)) return *friends;
		return GuildChatAnswer(body);
	});
}

} // namespace orvel::sample
