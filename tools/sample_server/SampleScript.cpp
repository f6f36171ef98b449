// Rule sets of the sample server.
#include "SampleScript.h"

#include <algorithm>
#include <array>
#include <string>

#include "SampleItems.h"
#include "SampleLogin.h"
#include "ScenarioBattleEnter.h"
#include "ScenarioBattleEvents.h"
#include "ScenarioBattleField.h"
#include "ScenarioFightTest.h"
#include "ScenarioBattleOrg.h"
#include "ScenarioChat.h"
#include "ScenarioGuild.h"
#include "ScenarioGuildTab.h"
#include "ScenarioGuildWar.h"
#include "ScenarioHouseGoods.h"
#include "ScenarioHouseObjects.h"
#include "ScenarioHouseStorage.h"
#include "ScenarioHouseLife.h"
#include "ScenarioHud.h"
#include "ScenarioIngame.h"
#include "ScenarioStatus.h"

namespace orvel::sample {

namespace {
// Registers ready-made replies on a scripted server so that a game client can be played against
// it, with one rule set for each named scenario. InstallScenario looks a name up in the Scenarios
// table and calls the installer stored there, which adds its rules to the server it is handed; the
// replies go out later, when matching messages arrive. Several installers begin with
// InstallSampleScript, which gives the keep-alive, the sign-in and the item answers, and then add
// the rules in which they differ, so that base call comes first. Nothing here changes between
// calls: the table is constant, and what an installer sets up is held by the server object.
constexpr std::uint8_t KeepAliveKind = 201;
} // namespace

// Separate from InstallSampleScript so that a rule set without the normal sign-in can have it too:
// InstallRefusedSignIn calls it directly.
void InstallKeepAlive(scripted::ScriptedServer &server)
{
	// The kind is both what is matched and the whole reply. std::string(1, c) builds a string of
	// one character, so the body is the single byte 0xC9 (201) with no sub-kind and no payload.
	// 201 does not fit a signed char, where the cast gives -55, but the byte sent is 0xC9 either
	// way.
	server.Answer(scripted::Kind(KeepAliveKind), { std::string(1, static_cast<char>(KeepAliveKind)) });
}

// The common base of the other rule sets. It has the signature the Scenarios table asks for, so it
// also serves there as a scenario of its own, under "first-screens", "login", "create" and
// "items". The config is taken only for that signature and is left unnamed because nothing here
// reads it. A rule added here reaches each scenario built on this one.
void InstallSampleScript(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	InstallKeepAlive(server);
	// The flag is the one InstallRefusedSignIn sets to true; with false the player gets in, which
	// is why this call also names the items for after the entry and the refused one does not.
	InstallSignIn(server, false, SampleItemsAfterEntry);
	InstallItemAnswers(server);
}

namespace {

// Every sign-in is refused with 63/102.
void InstallRefusedSignIn(scripted::ScriptedServer &server, const SampleServerConfig &)
{
	// Does not start from InstallSampleScript, which would bring the accepted sign-in and the item
	// answers with it. The keep-alive therefore has to be installed by hand.
	InstallKeepAlive(server);
	InstallSignIn(server, true);
}

// The sign-in is a test account's: its password window opens (63/100), and giving the
// account up there (63/102) ends the connection.
void InstallTestAccountLost(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	// The ordinary rules go in first because the two below are meant to replace or extend them:
	// the base already handles the sign-in request 63/1, which the next line answers differently.
	InstallSampleScript(server, config);
	// The payload is a length byte followed by the text: \x06 counts the six characters of ZB0001,
	// so a name of another length needs another first byte. The escape ends at Z only because Z is
	// no hexadecimal digit; a name starting with 0-9 or A-F would be read as part of the number
	// and spoil the length.
	server.Answer(scripted::KindSub(SampleLoginKind, 1), { SampleBody(SampleLoginKind, 100, "\x06ZB0001") }, 1);
	// No body is given, so the client's 63/102 is met by the closed connection and not by a reply.
	// The same pair travels the other way in the "refused" scenario, where the server sends it to
	// turn a sign-in down.
	server.CloseOn(scripted::KindSub(SampleLoginKind, 102), 1);
}

// The sign-in of "create", where the account is a test account: the first 63/2 opens the
// creation with the password step of the test-account window (1/3 with 0, 1).
void InstallCreateTestAccount(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	// Everything but the first 63/2 should behave as in the plain "create" scenario, so its whole
	// rule set is installed before the one difference.
	InstallSampleScript(server, config);
	// The length 2 must be given. Built from the literal alone, the view would end at the first
	// zero byte and be empty, and the 0 and 1 that choose the password step would not be sent.
	server.Answer(scripted::KindSub(SampleLoginKind, 2), { SampleBody(1, 3, std::string_view("\0\x01", 2)) }, 1);
}

// What scripts/run.sh plays: the sign-in, the characters, the pet bonds after the world
// entry, and the route walk through the harbour's door.
void InstallSampleRun(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	// This one is a whole scenario and brings its own sign-in, so it comes first. The calls after
	// it add answers on top; for the route, for example, InstallRouteAnswers is used and not
	// InstallRouteScenario, which would bring the characters a second time.
	InstallCharactersScenario(server, config);
	InstallPetBondSample(server);
	InstallVillageListAnswer(server);
	// The true is PlaceOnly: in this run the placing of a building is answered, while upgrading,
	// repairing and demolishing are left to the "city-build" scenario.
	InstallCityBuildAnswers(server, true);
	InstallIngameAnswers(server);
	InstallChatEcho(server);
	InstallRouteAnswers(server);
	// endDeposits keeps its default of true, so a deposit is finished with 30/7. Passing false
	// would leave it open, as "bank-held" does.
	InstallBankAnswers(server);
	InstallStageAnswers(server);
	InstallGuildAnswers(server);
	InstallPartnerAnswers(server);
	// Called without a start value, so the five stored numbers begin at zero and change once the
	// client sets them.
	InstallSkillMemoryAnswers(server);
	InstallHouseGoodsAnswers(server);
	InstallMinigameAnswers(server);
	// The mall's account answers the points query.
	InstallPrizeMachineAnswers(server, false);
	InstallServerGameAnswers(server);
	InstallTableGameAnswers(server);
	InstallBettingHallAnswers(server);
	// Needed by the prize machines too: they were installed with answerPoints false, so the
	// balance asked for with 34/1 comes from here. Without this call that query would have no
	// answer in the run, and with true above there would be two rule sets for it.
	InstallMallAnswers(server);
	InstallStoreAnswers(server);
	// The requester has to be a player who stands on the map. The default is Ally (2) of the
	// "friends" scenario, who is not this tour's second player, so Echo's id (3) is passed.
	InstallFriendAnswers(server, kTourEchoId);
	InstallBlacklistAnswers(server);
	InstallBoardAnswers(server);
	// The id (6) must be that of the stall keeper the tour puts on the snowfield, because the
	// answer to the double click is made for this seller. The shared constant keeps the two in
	// step.
	InstallPetStallAnswers(server, kTourPetSeller);
	// Last: its chat answer ends the tour's duel and hands other lines to the guild's.
	InstallSampleTour(server);
}

// The sign-in is a test account's (63/100): the password the player sets there (63/101)
// is answered with the account's number, 1001, and the character of slot 1 is entered.
void InstallTestAccountPassword(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	// Base first, as the two rules below change how its sign-in goes: 63/1 now opens the password
	// window, and the player's 63/101 from that window lets the sign-in go on.
	InstallSampleScript(server, config);
	// The same body as in InstallTestAccountLost: a length byte of 6, then the six characters. The
	// two scenarios part only at the player's next message, 63/101 here and 63/102 there.
	server.Answer(scripted::KindSub(SampleLoginKind, 1), { SampleBody(SampleLoginKind, 100, "\x06ZB0001") }, 1);
	// The number is four bytes, lowest first: 0xE9 is 233 and 0x03 counts 256 each, so 233 + 3 *
	// 256 = 1001. The length 4 is given because a view built from the literal alone would stop at
	// the first zero byte and send two bytes. The reply uses the same pair, 63/101, as the
	// request.
	server.Answer(scripted::KindSub(SampleLoginKind, 101),
	    { SampleBody(SampleLoginKind, 101, std::string_view("\xE9\x03\x00\x00", 4)) }, 1);
}

// The world of the sign-in, where the chat line "claim" opens the event reward claim of
// kind 1 (21/1), and the claim sent (21/1) is answered with its verdict "Redeemed prizes"
// (20/55: result kind 7, result 2).
void InstallRewardClaim(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	// The claim needs a player standing in the world, so the full sign-in and entry are installed
	// before the two claim rules.
	InstallSampleScript(server, config);
	// Respond takes a function because the answer depends on what the chat line says; Answer, used
	// elsewhere here, sends fixed bodies whatever the message holds. The lambda captures nothing,
	// so it relies on no object outliving this call.
	server.Respond(scripted::KindSub(2, 2), [](std::string_view body) {
		// The text is compared from the third byte on and has to match exactly, so "claims" or
		// "Claim" gives no bodies. The min keeps short input from throwing: substr fails when its
		// start lies past the end, but for a body of one byte it starts at 1 and yields an empty
		// text, which does not match.
		if (body.substr(std::min<std::size_t>(2, body.size())) != "claim") return std::vector<std::string> {};
		// Both returns spell out the vector type because a lambda without a declared return type
		// must deduce the same one from each. The payload byte 1 is the kind of claim to open.
		return std::vector<std::string> { SampleBody(21, 1, "\x01") };
	});
	// 21/1 runs in both directions: the server's opens the claim, and the client's, matched here,
	// sends it. The verdict is the same whatever the client's message holds, since its payload is
	// not looked at.
	server.Answer(scripted::KindSub(21, 1), { SampleBody(20, 55, std::string_view("\x07\x02", 2)) });
}

// The sign-in's character list comes with the phone lock (1/11 with 1): the lock window
// stands over the character window.
void InstallPhoneLock(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	// The base supplies what happens once the lock is dealt with; only the reply to the sign-in
	// request differs.
	InstallSampleScript(server, config);
	// This answer stands for the whole reply to 63/1, so it has to carry the character list itself
	// and not just the lock. The list comes first, so that the character window is there for the
	// lock window to stand over.
	server.Answer(scripted::KindSub(SampleLoginKind, 1), { SampleRoleListBody(), SampleBody(1, 11, "\x01") }, 1);
}

// One row of the table that ties a name to an installer. It holds only a view and a plain function
// pointer, which lets the table be a compile-time constant whose length follows from its rows:
// adding a scenario means adding one row. Names need not follow the function names ("guild" runs
// InstallGuildTabScenario, "table-games" InstallBettingHallScenario), and several rows may share
// an installer, as "chat" and "separate" do.
struct Scenario {
	// A view that owns no text. The rows use string literals, which last as long as the program;
	// text from a temporary string would leave it dangling.
	std::string_view name;
	// The signature must fit exactly. An installer that takes only the server, or has a further
	// parameter, needs a small wrapper, even where that parameter has a default, because defaults
	// are not part of a function pointer's type.
	void (*install)(scripted::ScriptedServer &, const SampleServerConfig &);
};

// Each later part of the game adds the scenario its road test plays.
constexpr std::array Scenarios {
	Scenario { "sample", InstallSampleRun },
	// The first screens reach no server; whatever arrives is recorded and answered as usual.
	Scenario { "first-screens", InstallSampleScript },
	Scenario { "rules", InstallRulesScenario },
	Scenario { "player-state", InstallPlayerStateScenario },
	Scenario { "effect-owners", InstallEffectOwnersScenario },
	Scenario { "exp-potion", InstallExpPotionScenario },
	Scenario { "inn", InstallInnScenario },
	Scenario { "bag-slot-arrival", InstallBagSlotArrivalScenario },
	// The sign-in to the character window and its entry, and the creation on slot 2.
	Scenario { "login", InstallSampleScript },
	Scenario { "create", InstallSampleScript },
	Scenario { "create-test-account", InstallCreateTestAccount },
	Scenario { "refused", InstallRefusedSignIn },
	Scenario { "test-account-lost", InstallTestAccountLost },
	Scenario { "phone-lock", InstallPhoneLock },
	Scenario { "reward-claim", InstallRewardClaim },
	Scenario { "test-account-password", InstallTestAccountPassword },
	Scenario { "map-change", InstallMapChangeScript },
	Scenario { "falling-bag", InstallFallingBagScript },
	Scenario { "ground-drop", InstallGroundDropScenario },
	// The bag, the bank and two ground items after the world entry; pick-ups answered.
	Scenario { "items", InstallSampleScript },
	Scenario { "hud", InstallHudScenario },
	Scenario { "disconnect", InstallDisconnectScenario },
	Scenario { "update", InstallUpdateScenario },
	Scenario { "other-player", InstallOtherPlayer },
	Scenario { "other-player-battle", InstallOtherPlayerBattle },
	Scenario { "duel", InstallDuelScenario },
	Scenario { "missing-npc", InstallMissingNpcScenario },
	Scenario { "vehicle", InstallVehicleScenario },
	Scenario { "magnet", InstallMagnetScenario },
	Scenario { "magnet-pull", InstallMagnetPullScenario },
	Scenario { "compound-gem", InstallCompoundGemScenario },
	Scenario { "vehicle-repair", InstallVehicleRepairScenario },
	Scenario { "characters", InstallCharactersScenario },
	Scenario { "chat", InstallChatScenario },
	Scenario { "separate", InstallChatScenario },
	Scenario { "block", InstallChatBlockScenario },
	Scenario { "chat-charm", InstallChatCharmScenario },
	Scenario { "status", InstallStatusScenario },
	Scenario { "set-effect", InstallSetEffectScenario },
	Scenario { "scene", InstallSceneScenario },
	Scenario { "scene-long-line", InstallSceneLongLineScenario },
	Scenario { "walk", InstallWalkScenario },
	Scenario { "walk-blocked", InstallWalkBlockedScenario },
	Scenario { "route", InstallRouteScenario },
	Scenario { "ingame", InstallIngameScenario },
	Scenario { "interserver", InstallInterserverScenario },
	Scenario { "interserver-names", InstallInterserverNamesScenario },
	Scenario { "city", InstallCityScenario },
	Scenario { "city-bar", InstallCityBarScenario },
	Scenario { "city-road", InstallCityRoadScenario },
	Scenario { "city-tax", InstallCityTaxScenario },
	Scenario { "castle-edit", InstallCastleEditScenario },
	Scenario { "debug-panels", InstallDebugPanelsScenario },
	Scenario { "city-build", InstallCityBuildScenario },
	Scenario { "city-guide", InstallCityGuideScenario },
	Scenario { "city-overlap", InstallCityOverlapScenario },
	Scenario { "city-windows", InstallCityWindowsScenario },
	Scenario { "villages", InstallVillagesScenario },
	Scenario { "village-cards", InstallVillageCardsScenario },
	Scenario { "village-orders", InstallVillageOrdersScenario },
	Scenario { "public-building", InstallPublicBuildingScenario },
	Scenario { "house", InstallHouseScenario },
	Scenario { "stall-and-house", InstallStallHouseScenario },
	Scenario { "overlays", InstallOverlaysScenario },
	Scenario { "house_objects", InstallHouseObjectsScenario },
	Scenario { "house-goods-dates", InstallHouseGoodsDatesScenario },
	Scenario { "house-visit", InstallHouseVisitScenario },
	Scenario { "kept-furniture", InstallKeptFurnitureScenario },
	Scenario { "house-order-held", InstallHouseOrderHeldScenario },
	Scenario { "house-storage", InstallHouseStorageScenario },
	Scenario { "house-doorplates", InstallHouseDoorplatesScenario },
	Scenario { "house-life", InstallHouseLifeScenario },
	Scenario { "house-tv", InstallHouseTvScenario },
	Scenario { "house-video", InstallHouseVideoScenario },
	Scenario { "house-maid", InstallHouseMaidScenario },
	Scenario { "house-mail-dates", InstallHouseMailDatesScenario },
	Scenario { "house-turn", InstallHouseTurnScenario },
	Scenario { "house-display", InstallHouseDisplayScenario },
	Scenario { "house-in-use", InstallHouseInUseScenario },
	Scenario { "house-depot", InstallHouseDepotScenario },
	Scenario { "robot", InstallRobotScenario },
	Scenario { "bank", InstallBankScenario },
	Scenario { "bank-held", InstallBankHeldScenario },
	Scenario { "battle-field", InstallBattleFieldScenario },
	Scenario { "battle-structures", InstallBattleStructuresScenario },
	Scenario { "battle-structure-tip", InstallBattleStructureTipScenario },
	Scenario { "battle-exp-gain", InstallBattleExpGainScenario },
	Scenario { "battle-scene-map", InstallBattleSceneMapScenario },
	Scenario { "battle-goals-hidden", InstallBattleGoalsHiddenScenario },
	Scenario { "battle-goal-mark", InstallBattleGoalMarkScenario },
	Scenario { "battle-war-result", InstallBattleWarResultScenario },
	Scenario { "battle-special-goals", InstallBattleSpecialGoalsScenario },
	Scenario { "battle-enter", InstallBattleEnterScenario },
	Scenario { "battle-watch", InstallBattleWatchScenario },
	Scenario { "battle-watch-next", InstallBattleWatchNextScenario },
	Scenario { "battle-lift", InstallBattleLiftScenario },
	Scenario { "battle-command", InstallBattleCommandScenario },
	Scenario { "battle-command-castle", InstallBattleCommandCastleScenario },
	Scenario { "battle-command-high-foe", InstallBattleCommandHighFoeScenario },
	Scenario { "battle-siege", InstallBattleSiegeScenario },
	Scenario { "battle-leaves", InstallBattleLeavesScenario },
	Scenario { "battle-heads", InstallBattleHeadsScenario },
	Scenario { "battle-turn", InstallBattleTurnScenario },
	Scenario { "battle-events", InstallBattleEventsScenario },
	Scenario { "battle-join", InstallBattleJoinScenario },
	Scenario { "battle-skill", InstallBattleSkillScenario },
	Scenario { "battle-default-skill", InstallBattleDefaultSkillScenario },
	Scenario { "auto-play", InstallAutoPlayScenario },
	Scenario { "auto-play-bar", InstallAutoPlayBarScenario },
	Scenario { "auto-play-skill", InstallAutoPlaySkillScenario },
	Scenario { "auto-play-slots", InstallAutoPlaySlotsScenario },
	Scenario { "auto-play-count", InstallAutoPlayCountScenario },
	Scenario { "auto-bottles", InstallAutoBottlesScenario },
	Scenario { "auto-teach", InstallAutoTeachScenario },
	Scenario { "blessing", InstallBlessingScenario },
	Scenario { "blessing-ends", InstallBlessingEndsScenario },
	Scenario { "battle-organisation", InstallBattleOrgScenario },
	Scenario { "battle-organisation-event", InstallBattleOrgEventScenario },
	Scenario { "skills", InstallSkillsScenario },
	Scenario { "career-transformed", InstallCareerTransformedScenario },
	Scenario { "skill-trees", InstallSkillTreesScenario },
	Scenario { "minimap", InstallMinimapScenario },
	Scenario { "mission-pages", InstallMissionPagesScenario },
	Scenario { "scene-maps", InstallSceneMapsScenario },
	Scenario { "minimap-game", InstallMinimapGameScenario },
	Scenario { "minimap-signs", InstallMinimapSignsScenario },
	Scenario { "minimap-ready", InstallMinimapReadyScenario },
	Scenario { "reborn-games", InstallRebornGamesScenario },
	Scenario { "quests", InstallQuestsScenario },
	Scenario { "quests-once", InstallQuestsOnceScenario },
	Scenario { "quests-pages", InstallQuestPagesScenario },
	Scenario { "calendar", InstallCalendarScenario },
	Scenario { "party-finder", InstallPartyFinderScenario },
	Scenario { "guild-windows", InstallGuildScenario },
	Scenario { "guild", InstallGuildTabScenario },
	Scenario { "guild-war", InstallGuildWarScenario },
	Scenario { "partners", InstallPartnersScenario },
	Scenario { "mall", InstallMallScenario },
	Scenario { "mall-games", InstallMallGamesScenario },
	Scenario { "mall-egg", InstallMallEggScenario },
	Scenario { "points-store", InstallPointsStoreScenario },
	Scenario { "mall-gift", InstallMallGiftScenario },
	Scenario { "mall-gold", InstallMallGoldScenario },
	Scenario { "pet-training", InstallPetTrainingScenario },
	Scenario { "pet-training-reborn", InstallRebornPetTrainingScenario },
	Scenario { "held-queue", InstallHeldQueueScenario },
	Scenario { "money", InstallMoneyScenario },
	Scenario { "money-unlock", InstallMoneyUnlockScenario },
	Scenario { "npc-sale", InstallNpcSaleScenario },
	Scenario { "money-lock-settings", InstallMoneyLockSettingsScenario },
	Scenario { "money-transfer", InstallMoneyTransferScenario },
	Scenario { "money-teller", InstallMoneyTellerScenario },
	Scenario { "web-sale", InstallWebSaleScenario },
	Scenario { "party", InstallPartyScenario },
	Scenario { "friends", InstallFriendsScenario },
	Scenario { "friends-grouped", InstallFriendsGroupedScenario },
	Scenario { "character-delete", InstallCharacterDeleteScenario },
	Scenario { "friend-mail-dates", InstallFriendMailDatesScenario },
	Scenario { "rankings", InstallRankingsScenario },
	Scenario { "chat-ban", InstallChatBanScenario },
	Scenario { "ride-partner", InstallRidePartnerScenario },
	Scenario { "ride-emote", InstallRideEmoteScenario },
	Scenario { "stronghold-trip", InstallStrongholdTripScenario },
	Scenario { "minigame", InstallMinigameScenario },
	Scenario { "prize-machines", InstallPrizeMachinesScenario },
	Scenario { "reel-bad-prize", InstallReelBadPrizeScenario },
	Scenario { "reel-bad-stop", InstallReelBadStopScenario },
	Scenario { "server-games", InstallServerGamesScenario },
	Scenario { "table-chess", InstallTableChessScenario },
	Scenario { "table-games", InstallBettingHallScenario },
	Scenario { "events", InstallEventsScenario },
	Scenario { "events-partner", InstallEventsPartnerScenario },
	Scenario { "events-empty-asker", InstallEventsEmptyAskerScenario },
	Scenario { "events-route", InstallEventsRouteScenario },
	Scenario { "events-battle", InstallEventsBattleScenario },
	Scenario { "events-door", InstallEventsDoorScenario },
	Scenario { "events-approach", InstallEventsApproachScenario },
	Scenario { "events-approach-scene", InstallEventsApproachSceneScenario },
	Scenario { "movie-music", InstallMovieMusicScenario },
	Scenario { "movie-partners", InstallMoviePartnersScenario },
	Scenario { "story-scene", InstallStorySceneScenario },
	Scenario { "event-notices", InstallEventNoticesScenario },
	Scenario { "story-faces", InstallStoryFacesScenario },
	Scenario { "story-door", InstallStoryDoorScenario },
	Scenario { "story-player-line", InstallStoryPlayerLineScenario },
	Scenario { "star-gain", InstallStarGainScenario },
	Scenario { "travel", InstallTravelScenario },
	Scenario { "travel-point-once", InstallTravelPointOnceScenario },
	Scenario { "teleport-list", InstallTeleportListScenario },
	Scenario { "instance-goals", InstallInstanceGoalsScenario },
	Scenario { "instance-members", InstallInstanceMembersScenario },
	Scenario { "auto-walk", InstallAutoWalkScenario },
	Scenario { "travel-windows", InstallTravelWindowsScenario },
	Scenario { "game-master", InstallGameMasterScenario },
	Scenario { "server-dates", InstallServerDatesScenario },
	Scenario { "fight-test", InstallFightTestScenario },
	Scenario { "trade", InstallTradeScenario },
	Scenario { "trade-lock", InstallTradeLockScenario },
	Scenario { "board", InstallBoardScenario },
	Scenario { "bank-gold", InstallBankGoldScenario },
	Scenario { "stalls", InstallStallsScenario },
	Scenario { "pet-stall", InstallPetStallScenario },
	Scenario { "partner-trade", InstallPartnerTradeScenario },
	Scenario { "partner-trade-look", InstallPartnerTradeLookScenario },
	Scenario { "stall-locks", InstallStallLocksScenario },
	Scenario { "share-cards", InstallShareCardsScenario },
	Scenario { "container-drops", InstallContainerDropsScenario },
	Scenario { "purse-box", InstallPurseBoxScenario },
	Scenario { "piggy-bank", InstallPiggyBankScenario },
	Scenario { "return-paced", InstallReturnPacedScenario },
	Scenario { "bag-removal", InstallBagRemovalScenario },
	Scenario { "pack", InstallPackScenario },
	Scenario { "garage", InstallGarageScenario },
	Scenario { "social", InstallSocialScenario },
	Scenario { "forge", InstallForgeScenario },
	Scenario { "potential-reset", InstallPotentialResetScenario },
	Scenario { "alchemist", InstallAlchemistScenario },
	Scenario { "pet-cage", InstallPetCageScenario },
	Scenario { "service-tools", InstallServiceToolsScenario },
	Scenario { "compound", InstallCompoundScenario },
	Scenario { "compound-skill", InstallCompoundSkillScenario },
	Scenario { "making", InstallMakingScenario },
	Scenario { "making-skilled", InstallMakingSkilledScenario },
	Scenario { "making-hourglass", InstallMakingHourglassScenario },
	Scenario { "making-bought", InstallMakingBoughtScenario },
	Scenario { "crafter-choice", InstallCrafterChoiceScenario },
	Scenario { "gps", InstallGpsScenario },
	Scenario { "scene-bonus", InstallSceneBonusScenario },
	Scenario { "scene-bonus-free", InstallSceneBonusFreeScenario },
	Scenario { "work-items", InstallWorkItemsScenario },
	Scenario { "item-notices", InstallItemNoticesScenario },
	Scenario { "robot-ride", InstallRobotRideScenario },
	Scenario { "city-item", InstallCityItemScenario },
	Scenario { "job-mirror", InstallJobMirrorScenario },
	Scenario { "sets", InstallSetsScenario },
	Scenario { "marriage", InstallMarriageScenario },
	Scenario { "wedding", InstallWeddingScenario },
	Scenario { "crowd", InstallCrowdScenario },
	Scenario { "crowd-60", InstallCrowd60Scenario },
	Scenario { "crowd-battle", InstallCrowdBattleScenario },
	Scenario { "crowd-arrive", InstallCrowdArriveScenario },
};

} // namespace

// Runs exactly one installer, the first whose name fits, and adds its rules to whatever the server
// already holds: nothing is cleared here, so a second call on the same server puts one scenario on
// top of another. The installer returns nothing, so true means only that the name was found and
// its installer ran to the end.
bool InstallScenario(scripted::ScriptedServer &server, std::string_view name, const SampleServerConfig &config)
{
	for (const Scenario &scenario : Scenarios) {
		// The whole name is compared, with case: "bank" is found, "Bank" and "bank-" are not. If
		// two rows had the same name, the later one could not be reached.
		if (scenario.name == name) {
			// The server is passed by reference and filled in place. The config is handed to every
			// installer, though those in this file either ignore it or pass it on.
			scenario.install(server, config);
			return true;
		}
	}
	// Reached only when no row matched, before any rule was added, so the caller can report the
	// name and still use the server.
	return false;
}

// Reads the same table as InstallScenario, so each name returned is one that function accepts, and
// a new row shows up in both without further work.
std::vector<std::string_view> ScenarioNames()
{
	std::vector<std::string_view> names;
	// Keeps the order of the table, so "sample" comes first; the names are not sorted.
	for (const Scenario &scenario : Scenarios)
		names.push_back(scenario.name);
	// The vector is the caller's own, but its views still point at the table's literals. They stay
	// valid after the return and need no copying.
	return names;
}

} // namespace orvel::sample
