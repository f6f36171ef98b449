// The protocol object TFConnect (server protocol): the message builder that turns a
// kind, a sub-code and a parameter into one body for the send queue. The fields of
// a body are read from the client state through one small state interface per
// message family (declared in net/Kestu_Connect_Send_<Family>.h and implemented by
// the subsystems that own the state); a family whose state is not wired yet sends
// nothing. A value that the caller clears after the call is read with Take…: the
// state hands it over and forgets it, so it goes once. The receive side is a
// separate dispatcher.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "net/Kestu_Connect_Recv.h"
#include "net/Kestu_Connect_Send_Battle.h"
#include "net/MessageKinds.h"
#include "net/TBasicConnect.h"

namespace orvel::net {

class SendSink;
class NoticeBox;
class SendRandom;
class StartSendState;
class SmallSendState;
class CharacterSendState;
class BattleSendState;
struct ActingFighter;
struct TalkRequest;
class SocialSendState;
class PartnerSendState;
class GmToolsSendState;
class TalkSendState;
class TradeSendState;
class StoreSendState;
class PasswordSendState;
class ActionsSendState;
class LoginSendState;
class ItemSendState;
class StallSendState;
class ItemServiceSendState;
class HomeItemSendState;
class FurnitureSendState;
class GuildSendState;
class MinigameSendState;
class MarriageSendState;
class HouseSendState;
class MallSendState;
class BoardSendState;
class TravelSendState;
class VillageSendState;
class MachineGameSendState;
class AssortedSendState;
class ToolsSendState;

// Where each family reads its fields; null until the owning subsystem is wired.
struct SendSources {
	StartSendState *start = nullptr; // kinds 0, 2, 6, 7
	SmallSendState *small = nullptr; // kinds 5, 8, 12
	CharacterSendState *character = nullptr; // kinds 9, 10
	BattleSendState *battle = nullptr; // kinds 11, 50, 51
	SocialSendState *social = nullptr; // kinds 13, 14
	PartnerSendState *partner = nullptr; // kind 15
	GmToolsSendState *gmTools = nullptr; // kind 16
	TalkSendState *talk = nullptr; // kinds 18 to 22, 24
	TradeSendState *trade = nullptr; // kinds 25, 26
	StoreSendState *store = nullptr; // kinds 27, 29, 30, 31
	PasswordSendState *password = nullptr; // kind 35
	ActionsSendState *actions = nullptr; // kinds 28, 32, 33, 36, 37, 40, 44, 55
	LoginSendState *login = nullptr; // kind 63
	ItemSendState *item = nullptr; // kind 23: inventory, equipment, ground, work items
	StallSendState *stall = nullptr; // kind 23: stalls, storage, selling, money
	ItemServiceSendState *itemService = nullptr; // kind 23: item services, crafting
	HomeItemSendState *homeItem = nullptr; // kind 23: home, vehicles, pets, skills, other uses
	FurnitureSendState *furniture = nullptr; // kind 62
	GuildSendState *guild = nullptr; // kinds 39, 43
	MinigameSendState *minigame = nullptr; // kinds 34, 57, 59, 60, 61
	MarriageSendState *marriage = nullptr; // kind 45
	HouseSendState *house = nullptr; // kinds 64, 65, 68, 72, 76, 81
	MallSendState *mall = nullptr; // kinds 75, 78, 79, 80, 99, 100
	BoardSendState *board = nullptr; // kinds 82, 84, 95
	TravelSendState *travel = nullptr; // kinds 74, 85, 87, 88, 96, 97
	VillageSendState *village = nullptr; // kinds 70, 90, 92, 93
	MachineGameSendState *machineGame = nullptr; // kinds 71, 106
	AssortedSendState *assorted = nullptr; // kind 94
	ToolsSendState *tools = nullptr; // kinds 67, 69, 77, 86, 89, 199, 200
};

// The default second password the login and creation messages put back: the
// setting ORVEL_DEFAULT_SECOND_PASS when it is set, else the shipped value.
inline constexpr const char *DefaultSecondPassVariable = "ORVEL_DEFAULT_SECOND_PASS";
inline constexpr std::string_view kShippedDefaultSecondPass = "580946";
std::string DefaultSecondPassSetting();
// The default in force: the connection's when it is made, else the setting.
std::string DefaultSecondPassInUse();

class TFConnect : public TBasicConnect {
public:
	TFConnect(SendSink &queue, NoticeBox &notice, SendRandom &random);

	SendSources &Sources() { return sources_; }

	// Builds the message of that kind from the client state and queues it, or
	// sends nothing (gate closed, unknown kind or sub-code, a refusal). A range
	// error leaves before anything of that message is queued.
	void SendMessage(std::uint8_t kind, std::uint8_t sub, std::int32_t param);
	void SendMessage(MsgKind kind) { SendMessage(static_cast<std::uint8_t>(kind), 0, 0); }
	template <typename Sub> void SendMessage(MsgKind kind, Sub sub, std::int32_t param = 0)
	{
		SendMessage(static_cast<std::uint8_t>(kind), static_cast<std::uint8_t>(sub), param);
	}

	// The second password the login and creation messages put back (a setting).
	const std::string &DefaultSecondPass() const { return defaultSecondPass_; }
	void SetDefaultSecondPass(std::string value) { defaultSecondPass_ = std::move(value); }
	// How kind 50's first check byte is formed (a setting; FightFillerA by default).
	void SetFightFillerRule(FightFillerRule rule) { fightFiller_ = rule != nullptr ? rule : FightFillerA; }

	// Receive side (net/Kestu_Connect_Recv*): hands one received body to the handler
	// its subsystem registered in Receiver().Registry(); never raises.
	ReceiveDispatcher &Receiver() { return receiver_; }
	DispatchResult ReceiveMessage(std::uint8_t kind, std::string_view rest) { return receiver_.ReceiveMessage(kind, rest); }
	// The map-change step: the registered resets in order, then 23/132 and 12/1.
	void AfterMapChange();

private:
	void Queue(std::string body);
	// A body its window prepared whole, header included; none prepared (empty),
	// nothing is sent.
	void QueuePrepared(std::string body);
	// Null (and a log line) when the family's state is not wired yet.
	template <typename State> State *Source(State *state, MsgKind kind)
	{
		if (state == nullptr) NoteUnwired(kind);
		return state;
	}
	static void NoteUnwired(MsgKind kind);

	// Connection start, chat, walking, jump.
	void SendConnectStart();
	void SendChat(std::uint8_t sub);
	void SendWalk(std::uint8_t sub);
	void SendJump();

	// Small window requests, prepared texts, map change done.
	void SendSmallWindow(std::uint8_t sub);
	void SendPreparedText(std::uint8_t sub);
	void SendMapChangeDone(std::uint8_t sub);

	// Character creation, naming, profile.
	void SendCharacterCreate(std::uint8_t sub);
	void SendCreateCharacter(CharacterSendState &state);
	void SendCreateTestAccount(CharacterSendState &state);
	void SaveReconnectRecord(CharacterSendState &state, std::string_view password);
	void SendProfile(std::uint8_t sub);

	// Battle entry, battle commands, skills outside battle.
	void SendBattleEntry(std::uint8_t sub);
	void SendFightCommand(std::uint8_t sub);
	void SendSkillOutside(std::uint8_t sub);
	static ActingFighter ActingFighterOf(BattleSendState &state);

	// Team, friends, mail, blacklist.
	void SendTeam(std::uint8_t sub);
	void SendSocial(std::uint8_t sub, std::int32_t param);

	// Partners, vehicles, riding.
	void SendPartner(std::uint8_t sub);
	static std::int32_t PartnerIdOf(PartnerSendState &state, std::uint8_t slot);

	// Game-master questions and tools.
	void SendGmQuestion(std::uint8_t sub);

	// Social text, partner commands, NPC talk, account check, scene NPCs, tasks.
	void SendSocialText(std::uint8_t sub);
	void SendPartnerCommand(std::uint8_t sub);
	void SendNpcTalk(std::uint8_t sub);
	void SendTalkToNpc(TalkSendState &state, const TalkRequest &talk);
	void SendAccountCheck(std::uint8_t sub);
	void SendSceneNpcReport(std::uint8_t sub);
	void SendTask(std::uint8_t sub);

	// Trade, express delivery, gold.
	void SendTrade(std::uint8_t sub);
	void SendGold(std::uint8_t sub);

	// NPC stores, money, bank, inn.
	void SendNpcStore(std::uint8_t sub);
	void SendMoney(std::uint8_t sub);
	void SendItemBank(std::uint8_t sub);
	void SendInn(std::uint8_t sub);

	// Passwords and security codes.
	void SendPassword(std::uint8_t sub, std::int32_t param);

	// Skill study, emotes, settings, board, world entry, hot keys, upgrade, cafe code.
	void SendSkillStudy(std::uint8_t sub);
	void SendEmote(std::uint8_t sub);
	void SendSettings(std::uint8_t sub);
	void SendMessageBoard(std::uint8_t sub);
	void SendEnterWorld(std::uint8_t sub);
	void SendHotKey(std::uint8_t sub);
	void SendPartnerUpgrade(std::uint8_t sub);
	void SendCafeCode(std::uint8_t sub);

	// Guilds and alliances.
	void SendGuild(std::uint8_t sub);
	void SendAlliance(std::uint8_t sub);

	// Items: inventory, equipment, ground and work items; stalls, storage and
	// money; item services; home, vehicles, pets, skills and other uses. Each
	// family answers whether the sub-code is one of its own.
	void SendItem(std::uint8_t sub, std::int32_t param);
	bool SendItemInventory(std::uint8_t sub, std::int32_t param);
	bool SendItemEquipment(std::uint8_t sub);
	bool SendItemStall(std::uint8_t sub);
	bool SendItemService(std::uint8_t sub, std::int32_t param);
	bool SendItemHome(std::uint8_t sub, std::int32_t param);
	bool SendItemOneWindow(std::uint8_t sub, std::int32_t param);

	// Home furniture.
	void SendFurniture(std::uint8_t sub, std::int32_t param);

	// Points, minigame moves and results, betting, chess, lotto.
	void SendPoints(std::uint8_t sub, std::int32_t param);
	void SendMinigame(std::uint8_t sub, std::int32_t param);
	void SendDiceBet(std::uint8_t side, std::int32_t stake);
	void SendBettingGame(std::uint8_t sub);
	void SendChessGame(std::uint8_t sub);
	void SendLotto(std::uint8_t sub);

	// Marriage.
	void SendMarriage(std::uint8_t sub, std::int32_t param);

	// House, camps, pack window, blackboard, maid, special floors.
	void SendCrafting(std::uint8_t sub);
	void SendHouseCamp(std::uint8_t sub);
	void SendPackWindow(std::uint8_t sub);
	void SendBlackboard(std::uint8_t sub);
	void SendMaid(std::uint8_t sub);
	void SendSpecialFloor(std::uint8_t sub);

	// Mall, calculator, job change, points store, tactics bag, share cards.
	void SendMall(std::uint8_t sub, std::int32_t param);
	void SendCalculator(std::uint8_t sub);
	void SendJobChange(std::uint8_t sub);
	void SendPointsStore(std::uint8_t sub);
	void SendTacticsBag(std::uint8_t sub);
	void SendShareCard(std::uint8_t sub);

	// Notice boards, rankings, auction.
	void SendNoticeBoard(std::uint8_t sub);
	void SendRanking(std::uint8_t sub);
	void SendAuction(std::uint8_t sub);

	// GPS, instances, sightseeing, stages, look-for-group board, scene bonuses.
	void SendGps(std::uint8_t sub, std::int32_t param);
	void SendInstance(std::uint8_t sub);
	void SendSightseeing(std::uint8_t sub);
	void SendStage(std::uint8_t sub, std::int32_t param);
	void SendLookForGroup(std::uint8_t sub);

	// Castle editing, strategic map, city buildings, city shops.
	void SendCastleEdit(std::uint8_t sub);
	void SendVillage(std::uint8_t sub, std::int32_t param);
	void SendCityBuilding(std::uint8_t sub, std::int32_t param);
	void SendCityShop(std::uint8_t sub);

	// Machine minigames, lobby games and item reset.
	void SendMachineGame(std::uint8_t sub);
	void SendLobbyGame(std::uint8_t sub, std::int32_t param);

	// Assorted small services.
	void SendAssorted(std::uint8_t sub, std::int32_t param);

	// Game master, monitor, debug menu, building test, transport, battle party.
	void SendGameMaster(std::uint8_t sub);
	void SendMonitor(std::uint8_t sub);
	void SendDebugMenu(std::uint8_t sub);
	void SendBuildingTest(std::uint8_t sub);
	void SendVehicleTransport(std::uint8_t sub);
	void SendPlayerRequest();
	void SendBattleParty(std::uint8_t sub);

	// Login, account, keep-alive.
	void SendLogin(std::uint8_t sub, std::int32_t param);
	void SendAccountLogin();
	void SendFullAccountLogin();
	void SendChooseCharacter(std::int32_t param);
	std::pair<std::string, std::uint8_t> LoginSizeText(LoginSendState &state);
	void ResetLoginAccount(LoginSendState &state, std::string_view account);

	SendSink &queue_;
	NoticeBox &notice_;
	SendRandom &random_;
	FightFillerRule fightFiller_ = FightFillerA;
	SendSources sources_;
	std::string defaultSecondPass_;
	ReceiveDispatcher receiver_;
};

// Set to 1 by every routine that opens the game connection; while 0 the builder
// sends nothing.
extern std::uint8_t MaySend;
// The one protocol object, made by the main window's creation.
extern TFConnect *FConnect;

} // namespace orvel::net
