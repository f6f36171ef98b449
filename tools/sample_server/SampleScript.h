// What the sample server answers: one rule set per part of the game it can play.
// Later steps (sign-in, character list, entering a world) add an Install function here.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scripted_server/ScriptedServer.h"

namespace orvel::sample {

struct SampleServerConfig {
	std::filesystem::path gameFolder; // the sample game folder, for content-driven answers
};

// Installs every rule set below, in order.
void InstallSampleScript(scripted::ScriptedServer &server, const SampleServerConfig &config);

// The named scenarios the road tests run against; "sample" is what scripts/run.sh plays.
// False for a name that is not one of them.
bool InstallScenario(scripted::ScriptedServer &server, std::string_view name, const SampleServerConfig &config);
std::vector<std::string_view> ScenarioNames();

// The keep-alive (kind 201, one byte) is answered with a keep-alive. The sign-in is in
// SampleLogin.h, the world entry in SampleWorld.h.
void InstallKeepAlive(scripted::ScriptedServer &server);
// The characters: kind 5 with the entry; a jump answered with 88/73 and 1/32.
void InstallCharacters(scripted::ScriptedServer &server);
void InstallCharactersScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);

// The walks of the local player counted: the second answered with 6/3 for the own id and
// for an unknown id, the third with the stop order 6/2.
void InstallWalkScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// The first walk answered by the level offer that blocks walking (20/58 selector 1), the
// second by its end (selector 2).
void InstallWalkBlockedScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);

// Another player beside the own character: its record, a hat put on, both acting, gold,
// and its leaving once the player's action ended.
void InstallOtherPlayer(scripted::ScriptedServer &server, const SampleServerConfig &config);
void InstallOtherPlayerBattle(scripted::ScriptedServer &server, const SampleServerConfig &config);

// Another player standing beside the own character, for its right-click menu.
void InstallDuelScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);

// The own character turned into an NPC number the sample NPC table lacks.
void InstallMissingNpcScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);

// A hand cart in the bag, parked beside the own character when it is used.
void InstallVehicleScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);

// A worn motor cart in the bag and points to mend it in the vehicle repair window.
void InstallVehicleRepairScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);

// An equipment with an inlaid gem and a material in the bag, for the compounding question.
void InstallCompoundGemScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);

// Another player's magnet pull asked of the own character, and its results.
void InstallMagnetScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
void InstallMagnetPullScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);

// Another player entering beside the own character and moving to another map at once,
// then gold: the notice shows whatever the other character's move.
void InstallHeldQueueScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
void InstallRobotScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);

// A second player just below the own character, saying "hi:)there" after the entry.
void InstallSceneScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
void InstallSceneLongLineScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);

// "crowd": 200 other players in rows over the harbour at the world entry; "crowd-60": 60
// of them; "crowd-battle": the 200, where a click on one starts a duel (ScenarioCrowd.cpp).
void InstallCrowdScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
void InstallCrowdBattleScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
void InstallCrowd60Scenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
void InstallCrowdArriveScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);

// The map change of the local player onto the second sample map and back.
void InstallMapChangeScript(scripted::ScriptedServer &server, const SampleServerConfig &config);
// The mission page's guide and teleport answers, and the minimap frames' scenario.
void InstallStageAnswers(scripted::ScriptedServer &server);
void InstallMinimapScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
void InstallMissionPagesScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
void InstallMinimapSignsScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
void InstallMinimapReadyScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// The chat lines move the own character into an instance, its house, its city and a
// stronghold, one a line.
void InstallSceneMapsScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
void InstallMinimapGameScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "reborn-games": the own character at level 5 of a reborn job, online long enough.
void InstallRebornGamesScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
void InstallQuestsScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
void InstallQuestsOnceScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
void InstallQuestPagesScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
void InstallCalendarScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "party-finder": the calendar's two recruitments after the intro quest's flag; a start
// answers result 18, a join result 4 and the ring quest's detail (96/3).
void InstallPartyFinderScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);

// The sample items, then on the first keep-alive in the world a blue herb falling in a bag
// 120 pixels below the own character.
void InstallFallingBagScript(scripted::ScriptedServer &server, const SampleServerConfig &config);
// The own character's dropped herb flying to the ground and a long bench of two cells
// lying there, both answered when picked up (ScenarioGroundDrop.cpp).
void InstallGroundDropScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// A castle flag and a fishing rod in the bag and a blue herb the week has used up in the
// tools bag (ScenarioWorkItems.cpp).
void InstallWorkItemsScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// A partner kept at the inn whose worn hat wears out, told twice (ScenarioItemNotices.cpp).
void InstallItemNoticesScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// The own character riding its robot puts a robot part on (ScenarioRobotRide.cpp).
void InstallRobotRideScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// A city item used before and during an attack on the player's city (ScenarioCityItem.cpp).
void InstallCityItemScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// The job mirror refused without the job suit, then opening the job page (ScenarioJobMirror.cpp).
void InstallJobMirrorScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);

// The route walk through the harbour's door onto the snowfield (ScenarioRoute.cpp): the
// answers alone, and the "route" scenario with the characters.
void InstallRouteAnswers(scripted::ScriptedServer &server);
void InstallRouteScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);

// The pet bond table and one change after the world entry (ScenarioRules.cpp), and the
// "rules" scenario: the table and the same change twice.
void InstallPetBondSample(scripted::ScriptedServer &server);
void InstallRulesScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);

// The local player's received state (ScenarioPlayerState.cpp): a clover, a protection
// time and a salary answer after the world entry.
void InstallPlayerStateScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
void InstallEffectOwnersScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
void InstallExpPotionScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
void InstallInnScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
void InstallBagSlotArrivalScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);

// The house: entered on the sample house map with its pieces, floor, wallpaper and a
// running order; suspends and aborts answered (ScenarioHouse.cpp).
// "city": the player's own city after the entry (ScenarioCity.cpp).
void InstallCityScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "city-bar": the city, and the fort removed on the first chat line (ScenarioCity.cpp).
void InstallCityBarScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "city-road": the city, and a road piece placed as a building on the first chat line (ScenarioCity.cpp).
void InstallCityRoadScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "city-tax": the city, and its tax (a town message) on the first chat line (ScenarioCity.cpp).
void InstallCityTaxScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
void InstallCastleEditScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "debug-panels": the character on map 40, where the developer rules hold (ScenarioDebugPanels.cpp).
void InstallDebugPanelsScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
std::vector<std::string> SampleCityBodies(std::int32_t owner);
std::string SampleCityBody(std::int32_t owner); // its 92/1 alone
// Its resources (92/10: 35 people, three of them townspeople) and its road list (92/13).
std::vector<std::string> SampleCityPeopleBodies();
// A placed-building record of the city messages (41 bytes).
std::string SamplePlacedRecord(std::uint16_t id, std::uint8_t x, std::uint8_t y, std::uint8_t level, std::uint8_t state,
    std::uint16_t durability, std::uint8_t fire = 0, std::uint8_t variant = 0);
// "city-build": a city with buildings to place, upgrade, repair and demolish; the building
// requests are answered (ScenarioCityBuild.cpp). The sample run answers the placing too.
void InstallCityBuildScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
void InstallCityBuildAnswers(scripted::ScriptedServer &server, bool PlaceOnly);
// "city-overlap": a fort whose picture covers the cell of a mine behind it
// (ScenarioCityOverlap.cpp).
void InstallCityOverlapScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "city-guide": a new city with only its cart, where the beginner guide shows
// (ScenarioCityOverlap.cpp).
void InstallCityGuideScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "city-windows": a city with a mill and a radar whose restock and sally requests are
// received (ScenarioCityWindows.cpp).
void InstallCityWindowsScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "public-building": the own city with a fort and a mine, where the client stands the
// public building by itself (ScenarioPublicBuilding.cpp).
void InstallPublicBuildingScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// The own character's entry onto the city map at (x, y), followed by what `after` gives for
// its id.
void InstallCityEntry(scripted::ScriptedServer &server, std::vector<std::string> (*after)(std::int32_t owner),
    std::uint16_t x = 1300, std::uint16_t y = 777);
// "villages": the world village list, an NPC base and a mark, the army out for a visit
// (ScenarioVillages.cpp); the sample run answers the strategic map's list request too.
void InstallVillagesScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
void InstallVillageListAnswer(scripted::ScriptedServer &server);
std::string SampleVillageListBody();
std::vector<std::string> SampleVillageBodies();
// "village-cards": the villages' own city with a war card in the bag; playing it (90/37) is
// answered by its success (ScenarioVillageCards.cpp).
void InstallVillageCardsScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "village-orders": that own city on the world map with two forts and two idle defence
// buildings, and Fox's colony; the troop orders received, a chat line razes the second fort
// (ScenarioVillageOrders.cpp).
void InstallVillageOrdersScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
void InstallHouseScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// The player's stall and a neighbour's house beside it (ScenarioStallHouse.cpp).
void InstallStallHouseScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// A guild work with its bar and a visitor, started and ended by chat lines (ScenarioOverlays.cpp).
void InstallOverlaysScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// The item bank: a bag of three items and 1,000 gold; a gold drop answered with the gold
// on the ground and the item bank opened, a deposit with the items stored and its end
// (30/7), which the "bank-held" scenario never sends (ScenarioBank.cpp).
void InstallBankAnswers(scripted::ScriptedServer &server, bool endDeposits = true);
void InstallBankScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
void InstallBankHeldScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// The default scenario's tour: the second player and the herbs on the snowfield.
void InstallSampleTour(scripted::ScriptedServer &server);
// The remote control in the bag, a reconnection after the first auto-play settings, 5/4
// after each world entry and the server's stop after the settings that follow.
void InstallAutoPlayScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// The same bag and 5/4 with the connection kept: the settings answered, auto-play left running.
void InstallAutoPlayBarScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// The same bag and 5/4, Power Slash learnt and on hot key 1; nothing answered after the sign-in.
void InstallAutoPlaySkillScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// The same bag and 5/4 with the online-time mark; nothing answered after the sign-in.
void InstallAutoPlaySlotsScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// The same bag and 5/4 with the settings answered; chat lines open and end Slime battles
// that raise the exploit, and the return to the saved point is answered with the stop.
void InstallAutoPlayCountScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// The same bag and 5/4 with the settings answered; the player's HP of 1234 of 5000 is below
// half: each automatic use of a bottle (23/82) is answered with HP 5000 and the EXP potion's
// flag message (5/17), and each chat line drops the HP to 100 again.
void InstallAutoBottlesScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
void InstallAutoTeachScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
void InstallBlessingScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
void InstallBlessingEndsScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// The partner windows (ScenarioPartners.cpp): a dogbone, herbs and a summon horn in the bag,
// a pet and a Guard joined; searches answered on "found", the organisation opened on "org",
// a battle on "fight" and a summon refused as the team is full.
void InstallPartnersScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "pet-cage" (ScenarioPartners.cpp): a pet cage in the bag, the Rabbit and the Hare joined,
// the Rabbit with only the second potential value; a request to cage a partner is done.
void InstallPetCageScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// 15/1: a partner of that NPC id joins the sample character.
std::string PartnerJoins(std::uint16_t npc);
// 8/2: the lives of the partner in slot 1..10 (a partner with none may not fight or craft).
std::string PartnerLivesBody(std::uint8_t slot, std::uint8_t lives);
// The partner requests answered at once: each search (23/88) with one piece of the sought
// item (23/146), a summon (86/16) refused as the team is full (86/20 result 1).
void InstallPartnerAnswers(scripted::ScriptedServer &server);
// "pet-training" (ScenarioPetTraining.cpp): a training pet and two wolves joined, the fusion
// pot and a potential stone in the bag; "train" opens the training chooser, and the plan,
// the fusion and the potential try are answered.
void InstallPetTrainingScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "pet-training-reborn": as "pet-training", with the Kitty reborn at level 2 and 207 EXP.
void InstallRebornPetTrainingScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "forge" (ScenarioForge.cpp): a repair kit, a worn blade and forge stones in the bag; the
// repair brings the blade's wear to 0, the first forging level 1 and success, a second
// one failure.
void InstallForgeScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
void InstallPotentialResetScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "alchemist" (ScenarioForge.cpp): a blade in the bag and 10 points; the alchemist's query
// is answered with two numbers and three materials.
void InstallAlchemistScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "service-tools" (ScenarioForge.cpp): a magic spar, a transfer tool, two blades and a ring
// in the bag; the setting-in is only recorded, the forging transfer answered as done.
void InstallServiceToolsScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "compound" (ScenarioCompound.cpp): an alchemy book and two materials in the bag; a
// compound request gives an elixir in the main material's cell.
void InstallCompoundScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
void InstallCompoundSkillScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "making" (ScenarioMaking.cpp): the sample house with red herbs in the bag; the oven's
// making request gives a rice ball.
void InstallMakingScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
void InstallMakingSkilledScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
void InstallMakingHourglassScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "making-bought" (ScenarioMakingPoints.cpp): "making" with the points purchase answered (88/30 with 4).
void InstallMakingBoughtScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "sets" (ScenarioSets.cpp): two wearable items in the bag; the equipment changeover puts
// them on.
void InstallSetsScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "party": a team with a second player, the leadership, and the inn.
void InstallPartyScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// Friends, friend requests, mail and the ranking boards (ScenarioFriends.cpp).
void InstallFriendsScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "friends-grouped" (ScenarioFriendsGrouped.cpp): "friends" on a server of a group.
void InstallFriendsGroupedScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "character-delete" (ScenarioCharacterDelete.cpp): "friends-grouped" with the character
// window's deletion, refused on a wrong second password.
void InstallCharacterDeleteScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "friend-mail-dates": "friends" with mails dated outside the calendar on the chat line "bad-dates".
void InstallFriendMailDatesScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "rankings": "chat" with two ranking lists (36/9) on the chat line "ranks", one again on "rerank".
void InstallRankingsScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "chat-ban" (ScenarioChatBan.cpp): "friends" with the own chat ban on "ban" and its end on "lift".
void InstallChatBanScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "ride-partner" (ScenarioRidePartner.cpp): the player knows riding; another player's mount stands beside it.
void InstallRidePartnerScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "ride-emote" (ScenarioRidePartner.cpp): the Rider sits on its Steed and answers the player's emote with one.
void InstallRideEmoteScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "stronghold-trip" (ScenarioStrongholdTrip.cpp): the guild's allied stronghold, a team to
// join and a hand cart to board by chat lines.
void InstallStrongholdTripScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// The friend request's, the ranking requests' and the look-up's answers; the chat lines
// "friend", "mail" and "rank" bring a request, a mail and the ranking window. The request
// comes from a player standing on the map (its id), who becomes the friend when accepted:
// Ally of the "friends" scenario unless a scenario names another.
inline constexpr std::uint32_t kFriendRequesterAlly = 2;
void InstallFriendAnswers(scripted::ScriptedServer &server, std::uint32_t requester = kFriendRequesterAlly);
std::optional<std::vector<std::string>> FriendsChatAnswer(
    std::string_view body, std::uint32_t requester = kFriendRequesterAlly);
// The sample tour's second player, Echo, beside the route's last stretch.
inline constexpr std::uint32_t kTourEchoId = 3;
// The player's skill memory kept as the client sets it (5/18) and sent back (5/11), from
// start (empty by default).
void InstallSkillMemoryAnswers(scripted::ScriptedServer &server, const std::array<std::uint32_t, 5> &start = {});
// "skills": learned skills, a second player beside the sign-in point and a rename card; the
// skill memory (a basic attack of another weapon at sign-in), the job change and the rename
// answered.
void InstallSkillsScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "career-transformed": the own character with looks of its own turned into the elder by a
// chat line; the next ones open the job change window (ScenarioCareerTransformed.cpp).
void InstallCareerTransformedScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "skill-trees": the sample's fire skill tree opened by a chat line (23/244), its learn
// requests (23/139) answered by the raised grade.
void InstallSkillTreesScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// The money services (ScenarioMoney.cpp): the house with its teller; a set security code, the
// auction's slots, a sale and a winning bid, a teller deposit and a two-part announcement.
void InstallMoneyScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
void InstallMoneyUnlockScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "npc-sale" (ScenarioNpcSale.cpp): the sample bag; "sell" opens the goods buyer's window.
void InstallNpcSaleScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "money-transfer": the money house with Visitor online; a teller transfer is done at once.
void InstallMoneyTransferScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "money-teller": the money house with friends and guild members for the receiver list; a
// take-out taken, a transfer refused as the full account, gold from Visitor, the lock withdrawn.
void InstallMoneyTellerScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "money-lock-settings": the lock open until the next login; its settings saved, a code
// change refused and the removal taken.
void InstallMoneyLockSettingsScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
void InstallWebSaleScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// The item mall (ScenarioMall.cpp): the catalogue and a saved offer after the entry, the
// points balance on every 34/1, one points purchase taken and the later ones refused.
void InstallMallScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// The "mall" scenario with more bodies after each entry's.
void InstallMallScenarioWith(
    scripted::ScriptedServer &server, const SampleServerConfig &config, std::vector<std::string> afterEntry);
// "mall-games" (ScenarioMallGames.cpp): the "mall" scenario whose entry also opens the
// mall's game page (75/7 with 1).
void InstallMallGamesScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "mall-egg": the "mall" scenario whose entry also shows the egg window with the kitty egg;
// the chat line "egg" shows it again.
void InstallMallEggScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "points-store": the "mall" scenario whose entry also opens the points store (80/1).
void InstallPointsStoreScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "mall-gift": the "mall" scenario whose entry also shows Mira; her gifts find no space (75/9).
void InstallMallGiftScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "mall-gold": the "mall" scenario whose entry also replaces the catalogue with three offers
// of the first category (one with gold and bonus prices, one only to be looked at, one sold
// out) and a showcase offer for 1 point.
void InstallMallGoldScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "travel": the GPS point and teleport, and an instance room joined, started and entered.
void InstallTravelScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "travel-point-once": the same GPS item at every entry, the recorded point with the first only.
void InstallTravelPointOnceScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "teleport-list": the GPS item, the server's teleport destination list of six places and,
// on the chat line "free", the server's opening of the travel windows (104/5).
void InstallTeleportListScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "instance-goals": an instance room joined whose five objectives and boss fill the room page.
void InstallInstanceGoalsScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
void InstallInstanceMembersScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "auto-walk": the chat line "walk" answered with 23/39, the auto-walk (ScenarioAutoWalk.cpp).
void InstallAutoWalkScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "travel-windows": the magic map's item use and release, and a travel through the harbour's
// door (ScenarioTravelWindows.cpp).
void InstallTravelWindowsScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// Cara (id 5) standing on the harbour, and the friend list holding her alone (14/5).
std::string SampleCaraBody();
std::string SampleCaraFriendList();
// "gps" (ScenarioGps.cpp): the GPS item in the bag, the intro quest done and the friend Cara
// online for the go-to page.
std::vector<std::string> SampleGpsAfterEntry();
void InstallGpsScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "scene-bonus" (ScenarioSceneBonus.cpp): "gps" with two pages of experience-bonus scenes (97/0)
// and a teleport destination list (88/12) naming some of them.
void InstallSceneBonusScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "scene-bonus-free": "scene-bonus" with the scene bonus voucher in the bag and the chat line
// "free" answered by the server's own opening of the travel windows (104/5).
void InstallSceneBonusFreeScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "game-master": the game master "Tester" (id 101) signs in; a letter from player 2 (199/3),
// a player look-up listing two players (16/14), a question (16/1) and a trace of player 2
// in monitor slot 1 (200/103, 200/104) follow the entry; 199/1 naming a player is answered
// with 199/1, each reply 199/3 with its confirmation 199/7 (ScenarioGameMaster.cpp).
void InstallGameMasterScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "server-dates": dates no calendar holds, in the guild's information (39/2), its dissolve
// dates (39/16) and a game master's letter (199/3), beside real ones (ScenarioServerDates.cpp).
void InstallServerDatesScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// The mall's answers in the default run, and its chat line "mall", which sends the catalogue.
void InstallMallAnswers(scripted::ScriptedServer &server);
std::optional<std::vector<std::string>> MallChatAnswer(std::string_view body);
// The minigames (ScenarioMinigame.cpp): the answer to a chat line "game N [W B5 B6]" (57/1
// for N), none for another line; every result answered with the end (57/2) and the
// shoot-bird start with the birds' paths; "minigame": the sign-in, those answers and the echo.
std::optional<std::vector<std::string>> MinigameChatAnswer(std::string_view body);
void InstallMinigameAnswers(scripted::ScriptedServer &server);
void InstallMinigameScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// The paid prize machines (ScenarioPrizeMachines.cpp): the egg machine's prize slot 3, the
// crane's reward, the wheel's board and stop cell 3; with answerPoints every 34/1 is
// answered with a balance of 500 (35/4). "prize-machines": the minigame scenario and those.
void InstallPrizeMachineAnswers(scripted::ScriptedServer &server, bool answerPoints);
void InstallPrizeMachinesScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "reel-bad-prize": "prize-machines", reel game 11's result naming prize 11.
void InstallReelBadPrizeScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "reel-bad-stop": "prize-machines", reel game 11's line result with a stop past 8.
void InstallReelBadStopScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// The games against the server and the quiz events (ScenarioServerGames.cpp): the
// five-in-a-row hall, the card-pairs payment and the chat lines "quiz" and "zone".
void InstallServerGameAnswers(scripted::ScriptedServer &server);
// The chat lines "quiz" and "zone": the map change onto the event's stage and its round.
std::optional<std::vector<std::string>> ServerGamesChatAnswer(std::string_view body);
void InstallServerGamesScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// The table games (ScenarioTableChess.cpp): ZMChess (the chat line "chess" seats the player
// and deals), the big/small throw, ShiBaDou ("dice" gives the turn) and the lotto ("draw").
void InstallTableGameAnswers(scripted::ScriptedServer &server);
std::optional<std::vector<std::string>> TableGamesChatAnswer(std::string_view body);
void InstallTableChessScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// The betting hall of the pipe race and the jewel swap (ScenarioBettingHall.cpp): Echo at a
// table, then beside the player, and one match of each game won. "table-games": the
// minigame scenario and those.
void InstallBettingHallAnswers(scripted::ScriptedServer &server);
void InstallBettingHallScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "events": the glade's talking NPC, its question and the story movie (ScenarioEvents.cpp).
void InstallEventsScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "events-partner": the glade's NPC offered as a partner by its event (ScenarioEvents.cpp).
void InstallEventsPartnerScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "events-empty-asker": a question of an empty NPC slot answers the click (ScenarioEvents.cpp).
void InstallEventsEmptyAskerScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "events-route": the glade's NPC walking its two routes on its click (ScenarioEvents.cpp).
void InstallEventsRouteScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "events-battle": the glade's NPC asking for a battle, which resumes the event when it ends
// (ScenarioEvents.cpp).
void InstallEventsBattleScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "events-door": the glade's gate walked into, each trigger ended at once (ScenarioEvents.cpp).
void InstallEventsDoorScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "events-approach": the glade's warden met, the first approach ended at once (ScenarioEvents.cpp).
void InstallEventsApproachScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "events-approach-scene": as "events-approach", then a chat line loads the glade again with
// the player beside the warden (ScenarioEvents.cpp).
void InstallEventsApproachSceneScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
void InstallMovieMusicScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "movie-partners" (ScenarioMovieMusic.cpp): partners numbered apart from their slots, and a
// story movie whose talk line names partner number 1.
void InstallMoviePartnersScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "story-scene" (ScenarioStoryScene.cpp): the chat line "story" opens a story scene over the
// glade whose pick area over the well is clicked; the scene then closes and the event ends.
void InstallStorySceneScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "event-notices" (ScenarioEventNotices.cpp): chat lines bring an NPC's treasure hop, two
// event notices and the forum button's blink.
void InstallEventNoticesScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "story-faces" (ScenarioStoryScene.cpp): the Storyteller's pose and two of his faces.
void InstallStoryFacesScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "story-door" (ScenarioStoryScene.cpp): a pick area that leads into the glade's gate.
void InstallStoryDoorScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "story-player-line" (ScenarioStoryScene.cpp): the player's own story line, then a prepared
// story scene asked for with P2 0, each waiting for a click.
void InstallStoryPlayerLineScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "star-gain" (ScenarioStarGain.cpp): the glade's talking NPC gives a star with its line, which
// holds the event.
void InstallStarGainScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// A trade with another player, the bank gold window, the consignment window and the board.
void InstallTradeScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "board" (ScenarioBoard.cpp): the message board, the own message and a look change.
void InstallBoardScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "bank-gold" (ScenarioBankGold.cpp): the bank gold window opened with both balances set; a
// withdrawal left pending until the chat line "done", a deposit answered at once.
void InstallBankGoldScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// The entry's bodies with Trader (id 2) standing beside the own character and the bag.
std::vector<std::string> TraderEntry();
// "trade-lock" (ScenarioTradeLock.cpp): the own trade switch locked, Trader asks a trade.
void InstallTradeLockScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "crafter-choice" (ScenarioCrafterChoice.cpp): the making house with the Guard and a caged Pony.
void InstallCrafterChoiceScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
void InstallStallsScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "pet-stall" (ScenarioPetStall.cpp): two partners follow; the own pet stall's opening is
// confirmed, and the neighbour's pet stall answers its double click with two partners.
void InstallPetStallScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// The sample tour's pet stall keeper on the snowfield.
inline constexpr std::uint32_t kTourPetSeller = 6;
// 23/111: the player's pet stall under the title, as the players around see it.
std::string SamplePetStallOf(std::uint32_t playerId, std::string_view title);
// 8/2: one attribute of the own partner in a slot, quiet.
std::string SamplePartnerAttr(std::uint8_t slot, std::uint8_t code, std::uint32_t value);
// "partner-trade" (ScenarioPartnerTrade.cpp): the Pony and the Guard follow, the Guard
// fights beside the player; the trader asks for a partner trade and offers his Pony.
void InstallPartnerTradeScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// The partner-trade scenarios' world: the trader's offer is his partner NPC npc in the look
// of NPC look (0 its own); a third own partner, the pet ownPet, follows when not 0.
void InstallPartnerTradeOffering(scripted::ScriptedServer &server, const SampleServerConfig &config,
    std::uint16_t npc, std::uint16_t look, std::uint16_t ownPet);
// "partner-trade-look" (ScenarioPartnerTradeLook.cpp): as "partner-trade", but a Kitty (a
// pet) follows the player too, and the trader offers his Kitty in the look of the sample
// Figure.
void InstallPartnerTradeLookScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "share-cards" (ScenarioShareCards.cpp): the memory drive in the bag holds enough
// proficiency for two skill EXP share cards.
void InstallShareCardsScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "return-paced" (ScenarioReturnPaced.cpp): two auto-play return reasons at the entry, the
// second a timed logout within five seconds of the first.
void InstallReturnPacedScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "container-drops" (ScenarioContainerDrops.cpp): supplies beside the HP bottle (full),
// the memory drive and the puppet box in the bag, and a blue card while a prop of its
// type is in use.
void InstallContainerDropsScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "purse-box" (ScenarioPurseBox.cpp): a purse nearly full in the bag beside 140 silver; a
// deposit into it is answered with the bag after it.
void InstallPurseBoxScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "piggy-bank" (ScenarioPiggyBank.cpp): the house with a piggy bank and a tiger bank, 39,000
// silver saved and two free bag slots; a deposit is answered with the new savings.
void InstallPiggyBankScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "garage" (ScenarioGarage.cpp): the item finder's list with a Long Bench in its first cell,
// shown by the server.
void InstallGarageScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "pack" (ScenarioPack.cpp): a pack of two rows with a Long Bench in its first cell, shown
// by the server.
void InstallPackScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "bag-removal" (ScenarioBagRemoval.cpp): blue herbs in the bag and in the tools bag, and
// a removal by item (23/7) of more than the bag holds.
void InstallBagRemovalScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// "stall-locks" (ScenarioStallLocks.cpp): a coat held by support lies in the bag beside
// the red herbs.
void InstallStallLocksScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
// The own pet stall's opening (23/60) confirmed (23/110); a pet stall's double click
// (23/62) answered with the seller's two partners (23/113).
void InstallPetStallAnswers(scripted::ScriptedServer &server, std::uint32_t sellerId);
// The snowfield grocer's store: a click on him opens it, a purchase fills the bag.
void InstallStoreAnswers(scripted::ScriptedServer &server);
// A purchase's answer (27/1): the herbs bought into the bag and their price in coins out
// of it; `paid` gets that price.
std::vector<std::string> StorePurchaseAnswer(std::string_view body, std::uint32_t &paid);
// "social": the visitor and a second player, the presence list, the blacklist's answers and
// the visitor's lines after them (ScenarioSocial.cpp); the default run's blacklist answers.
void InstallSocialScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
std::vector<std::string> SampleBlacklistAnswer(std::string_view body);
void InstallBlacklistAnswers(scripted::ScriptedServer &server);
// "marriage": the visitor's proposal, the wedding, the couple card, the divorce and the
// notice board (ScenarioMarriage.cpp); the default run's board answers.
void InstallMarriageScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
void InstallWeddingScenario(scripted::ScriptedServer &server, const SampleServerConfig &config);
void InstallBoardAnswers(scripted::ScriptedServer &server);
} // namespace orvel::sample
