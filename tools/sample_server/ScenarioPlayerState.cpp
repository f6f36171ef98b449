// The sample server's scenario of the local player's received state: after the world
// entry a running clover (5/15, 59 minutes), a protection time (74/0, 70 minutes) and the
// answer to a salary claim already made (87/31), and a visitor (id 2) beside the player
// mounting its partner of slot 2 (15/16); then the own utensil stall "Tools" of design 1
// (23/130), the player's potential of 6 (23/235) and the inn's partner list (31/12), which
// the client answers with the order of its partners (15/20); last the server takes the player off a fishing spot (23/121), which
// the client confirms (23/52), one item timer arrives (66/1) and the player throws an
// object at the map's top-left corner (23/249).
// "effect-owners": the bar's icons of the stronghold, a stat boost and a started instance.
// "exp-potion": an EXP potion runs from the entry; the chat line "potion" renews it as another.
// "inn": the inn's rest offers on chat lines.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "SampleItems.h"
#include "SampleLogin.h"
#include "SamplePlayers.h"
#include "SampleScript.h"
#include "SampleWorld.h"
#include "ScenarioBytes.h"

namespace orvel::sample {

namespace {

// Slot 1, item 500, 600 seconds (a little-endian double).
std::string OneItemTimer()
{
	return { 1, static_cast<char>(0xF4), 1, 0, 0, 0, 0, 0, static_cast<char>(0xC0), static_cast<char>(0x82), 0x40 };
}

constexpr std::int32_t kVisitorId = 2;

// The visitor on its partner of slot 2, NPC 1001, no pet look.
std::string VisitorMountsPartnerTwo()
{
	return { 2, kVisitorId, 0, 0, 0, static_cast<char>(0xE9), 3, 0, 0, 0, 0, 0, 0 };
}

// The own character's (id 1) potential becomes 6: mode 2, the character itself (target 2).
std::string OwnPotentialSix() { return { 2, 1, 0, 0, 0, 6, 2 }; }

// Object kind 1 thrown by the own character (id 1) at map point (0, 0).
std::string ThrowAtCorner() { return { 1, 1, 0, 0, 0, 0, 0, 0, 0 }; }

} // namespace

void InstallPlayerStateScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	InstallSignIn(server);
	SamplePlayerRecord visitor;
	visitor.id = kVisitorId;
	visitor.name = "Rider";
	visitor.x = 600;
	visitor.y = 450;
	server.Answer(scripted::Prefix(std::string { static_cast<char>(SampleLoginKind), 2, 1 }),
	    { SampleOwnRecordBody(), SampleBody(5, 15, std::string { 1, 59, 0, 0, 0 }),
	        SampleBody(74, 0, std::string { 1, 70, 0 }), PlayerRecordBody(kOtherRecordKind, visitor),
	        SampleBody(15, 16, VisitorMountsPartnerTwo()), SampleBody(87, 31, std::string { 1 }),
	        SampleBody(23, 130, std::string { 5, 'T', 'o', 'o', 'l', 's', 1 }), SampleBody(23, 235, OwnPotentialSix()),
	        SampleBody(31, 12, std::string {}),
	        SampleBody(23, 121, std::string {}), SampleBody(66, 1, OneItemTimer()),
	        SampleBody(23, 249, ThrowAtCorner()) });
}

// "effect-owners": after the world entry the player is in a legion stronghold (39/65 code 1,
// stronghold 5), holds a stat boost (23/119 mode 2: the ATK boost's level 1, no sound) and
// its instance room has started (85/5 mode 3); each owner's state shows its icon on the bar.
void InstallEffectOwnersScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	InstallSignIn(server);
	server.Answer(scripted::Prefix(std::string { static_cast<char>(SampleLoginKind), 2, 1 }),
	    { SampleOwnRecordBody(), SampleBody(39, 65, std::string { 1, 1, 5, 0 }),
	        SampleBody(23, 119, std::string { 2, 0, 1, 0, 0, 0 }), SampleBody(85, 5, std::string { 3 }) });
}

// "exp-potion": after the world entry an EXP potion of value 26 runs (5/17 mode 1), which has
// no item of its own and shows the bar's own potion picture; the chat line "potion" starts
// the 10% potion (value 11) for 90 minutes over it (5/17 mode 3), whose item the sample
// table lacks, so its icon is the fallback item icon.
void InstallExpPotionScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	InstallSignIn(server, false, [] { return std::vector<std::string> { SampleBody(5, 17, std::string { 1, 1, 26 }) }; });
	server.Respond(scripted::KindSub(2, 2), [](std::string_view body) -> std::vector<std::string> {
		if (body.substr(2) == "potion") return { SampleBody(5, 17, std::string { 3, 1, 90, 0, 0, 0, 11 }) };
		return {};
	});
}

// "inn": the inn's rest offers on chat lines: "inn" offers a rest for 50 gold (31/2), "rested"
// says none is needed (price -1).
void InstallInnScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	InstallSignIn(server);
	server.Respond(scripted::KindSub(2, 2), [](std::string_view body) -> std::vector<std::string> {
		const auto price = [](std::int32_t p) {
			std::string b;
			for (int i = 0; i < 4; ++i)
				b.push_back(static_cast<char>(static_cast<std::uint32_t>(p) >> (8 * i)));
			return SampleBody(31, 2, b);
		};
		if (body.substr(2) == "inn") return { price(50) };
		if (body.substr(2) == "rested") return { price(-1) };
		return {};
	});
}

// "bag-slot-arrival": after the world entry the bag holds 45 Red Herbs in slot 2 (23/5) and
// the server puts 10 more into that same slot (23/8): the slot takes 5, the rest is left
// out and nothing is announced.
void InstallBagSlotArrivalScenario(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	InstallSignIn(server);
	std::string bag { 2, static_cast<char>(SampleRedHerb & 0xFF), static_cast<char>(SampleRedHerb >> 8), 45 };
	bag.append(29, '\0');
	std::string into { 2, static_cast<char>(SampleRedHerb & 0xFF), static_cast<char>(SampleRedHerb >> 8), 10 };
	into.append(27, '\0');
	server.Answer(scripted::Prefix(std::string { static_cast<char>(SampleLoginKind), 2, 1 }),
	    { SampleOwnRecordBody(), SampleBody(SampleItemKind, 5, bag), SampleBody(SampleItemKind, 8, into) });
}

} // namespace orvel::sample
