// The message builder's entry: the send gate and the table of kinds (server
// protocol). Each family's cases live in net/Kestu_Connect_Send_<Family>.cpp,
// where every sub-code is named once, with its body, in one switch or table; a
// sub-code a family does not name sends nothing.
#include "net/Kestu_Connect.h"

#include <cstdlib>

#include "base/Log.h"
#include "net/Kestu_Connect_Send_Login.h"
#include "net/Kestu_Connect_Send_Travel.h"
#include "net/SendSink.h"

namespace orvel::net {

// The gate for SendMessage: it starts closed, and any value other than 0 opens it. Queue and
// QueuePrepared do not look at it themselves.
std::uint8_t MaySend = 0;
// May be null, so code that uses it has to test it first, as DefaultSecondPassInUse does.
TFConnect *FConnect = nullptr;

// The environment variable wins when it is set and not empty; a variable set to nothing counts as
// unset and the built-in value is used. The text is copied into a string, so the result does not
// depend on the environment's own storage.
std::string DefaultSecondPassSetting()
{
	const char *text = std::getenv(DefaultSecondPassVariable);
	return text != nullptr && *text != '\0' ? std::string(text) : std::string(kShippedDefaultSecondPass);
}

// Asks the builder when there is one, so callers follow the setting it holds instead of reading
// the environment afresh. Before a builder exists the answer comes straight from the setting.
std::string DefaultSecondPassInUse() { return FConnect != nullptr ? FConnect->DefaultSecondPass() : DefaultSecondPassSetting(); }

// The default second password is read here, at construction, so changing the environment variable
// afterwards does not alter the value stored by this step.
TFConnect::TFConnect(SendSink &queue, NoticeBox &notice, SendRandom &random)
    : queue_(queue)
    , notice_(notice)
    , random_(random)
    , defaultSecondPass_(DefaultSecondPassSetting())
{
}

// Takes the body by value and moves it on, so a caller that passes a temporary or a moved string
// pays for no copy.
void TFConnect::Queue(std::string body) { queue_.Hobra_AddSedQueue(std::move(body)); }

// An empty body stands for nothing to send and is dropped here, which lets a caller hand over an
// encoder's result without testing it first.
void TFConnect::QueuePrepared(std::string body)
{
	if (!body.empty()) Queue(std::move(body));
}

// Writes a warning with the kind's number and queues nothing; the caller still has to leave its
// case by itself.
void TFConnect::NoteUnwired(MsgKind kind)
{
	base::LogWarn(
	    "message kind " + std::to_string(static_cast<int>(kind)) + " not sent: its client state is not wired yet");
}

// Picks the family method by kind and leaves the sub-code to it. Nothing is returned, so a caller
// cannot tell from the call whether a message was queued or dropped.
void TFConnect::SendMessage(std::uint8_t kind, std::uint8_t sub, std::int32_t param)
{
	// The gate covers every kind, the connection start, login and keep-alive included. The kind is
	// compared as a plain number before the cast, so values above the last known kind never reach
	// the switch.
	if (MaySend == 0 || kind > kLastMsgKind) return;
	// A new kind needs a case here and must not lie above kLastMsgKind, or the test before the
	// switch drops it without a word.
	switch (static_cast<MsgKind>(kind)) {
	case MsgKind::ConnectStart:
		// Neither the sub-code nor param is passed on, so whatever the caller gives for them has
		// no effect; the jump and the player request work the same way.
		SendConnectStart();
		break;
	case MsgKind::Chat:
		SendChat(sub);
		break;
	case MsgKind::Walk:
		SendWalk(sub);
		break;
	case MsgKind::Jump:
		SendJump();
		break;
	case MsgKind::SmallWindow:
		SendSmallWindow(sub);
		break;
	case MsgKind::PreparedText:
		SendPreparedText(sub);
		break;
	case MsgKind::MapChangeDone:
		SendMapChangeDone(sub);
		break;
	case MsgKind::CharacterCreate:
		SendCharacterCreate(sub);
		break;
	case MsgKind::Profile:
		SendProfile(sub);
		break;
	case MsgKind::BattleEntry:
		SendBattleEntry(sub);
		break;
	case MsgKind::FightCommand:
		SendFightCommand(sub);
		break;
	case MsgKind::SkillOutside:
		SendSkillOutside(sub);
		break;
	case MsgKind::Team:
		SendTeam(sub);
		break;
	case MsgKind::Social:
		// param reaches only the families whose call names it, as here. For the others, such as
		// chat or trade, a value given by the caller is dropped silently, so such a family must
		// get its numbers elsewhere.
		SendSocial(sub, param);
		break;
	case MsgKind::Partner:
		SendPartner(sub);
		break;
	case MsgKind::GmQuestion:
		SendGmQuestion(sub);
		break;
	case MsgKind::SocialText:
		SendSocialText(sub);
		break;
	case MsgKind::PartnerCommand:
		SendPartnerCommand(sub);
		break;
	case MsgKind::NpcTalk:
		SendNpcTalk(sub);
		break;
	case MsgKind::AccountCheck:
		SendAccountCheck(sub);
		break;
	case MsgKind::SceneNpcReport:
		SendSceneNpcReport(sub);
		break;
	case MsgKind::Task:
		SendTask(sub);
		break;
	case MsgKind::Trade:
		SendTrade(sub);
		break;
	case MsgKind::Gold:
		SendGold(sub);
		break;
	case MsgKind::NpcStore:
		SendNpcStore(sub);
		break;
	case MsgKind::Money:
		SendMoney(sub);
		break;
	case MsgKind::ItemBank:
		SendItemBank(sub);
		break;
	case MsgKind::Inn:
		SendInn(sub);
		break;
	case MsgKind::Password:
		SendPassword(sub, param);
		break;
	case MsgKind::SkillStudy:
		SendSkillStudy(sub);
		break;
	case MsgKind::Emote:
		SendEmote(sub);
		break;
	case MsgKind::Settings:
		SendSettings(sub);
		break;
	case MsgKind::MessageBoard:
		SendMessageBoard(sub);
		break;
	case MsgKind::EnterWorld:
		SendEnterWorld(sub);
		break;
	case MsgKind::HotKey:
		SendHotKey(sub);
		break;
	case MsgKind::PartnerUpgrade:
		SendPartnerUpgrade(sub);
		break;
	case MsgKind::CafeCode:
		SendCafeCode(sub);
		break;
	case MsgKind::Guild:
		SendGuild(sub);
		break;
	case MsgKind::Item:
		SendItem(sub, param);
		break;
	case MsgKind::Furniture:
		SendFurniture(sub, param);
		break;
	case MsgKind::Alliance:
		SendAlliance(sub);
		break;
	case MsgKind::Points:
		SendPoints(sub, param);
		break;
	case MsgKind::Minigame:
		SendMinigame(sub, param);
		break;
	case MsgKind::DiceBet:
		SendDiceBet(sub, param);
		break;
	case MsgKind::BettingGame:
		SendBettingGame(sub);
		break;
	case MsgKind::ChessGame:
		SendChessGame(sub);
		break;
	case MsgKind::Lotto:
		SendLotto(sub);
		break;
	case MsgKind::Marriage:
		SendMarriage(sub, param);
		break;
	case MsgKind::Crafting:
		SendCrafting(sub);
		break;
	case MsgKind::HouseCamp:
		SendHouseCamp(sub);
		break;
	case MsgKind::PackWindow:
		SendPackWindow(sub);
		break;
	case MsgKind::Blackboard:
		SendBlackboard(sub);
		break;
	case MsgKind::Maid:
		SendMaid(sub);
		break;
	case MsgKind::SpecialFloor:
		SendSpecialFloor(sub);
		break;
	case MsgKind::Mall:
		SendMall(sub, param);
		break;
	case MsgKind::Calculator:
		SendCalculator(sub);
		break;
	case MsgKind::JobChange:
		SendJobChange(sub);
		break;
	case MsgKind::PointsStore:
		SendPointsStore(sub);
		break;
	case MsgKind::TacticsBag:
		SendTacticsBag(sub);
		break;
	case MsgKind::ShareCard:
		SendShareCard(sub);
		break;
	case MsgKind::NoticeBoard:
		SendNoticeBoard(sub);
		break;
	case MsgKind::Ranking:
		SendRanking(sub);
		break;
	case MsgKind::Auction:
		SendAuction(sub);
		break;
	case MsgKind::Gps:
		SendGps(sub, param);
		break;
	case MsgKind::Instance:
		SendInstance(sub);
		break;
	case MsgKind::Sightseeing:
		SendSightseeing(sub);
		break;
	case MsgKind::Stage:
		SendStage(sub, param);
		break;
	case MsgKind::LookForGroup:
		SendLookForGroup(sub);
		break;
	case MsgKind::CastleEdit:
		SendCastleEdit(sub);
		break;
	case MsgKind::Village:
		SendVillage(sub, param);
		break;
	case MsgKind::CityBuilding:
		SendCityBuilding(sub, param);
		break;
	case MsgKind::CityShop:
		SendCityShop(sub);
		break;
	case MsgKind::MachineGame:
		SendMachineGame(sub);
		break;
	case MsgKind::LobbyGame:
		SendLobbyGame(sub, param);
		break;
	case MsgKind::Assorted:
		SendAssorted(sub, param);
		break;
	case MsgKind::GameMaster:
		SendGameMaster(sub);
		break;
	case MsgKind::Monitor:
		SendMonitor(sub);
		break;
	case MsgKind::DebugMenu:
		SendDebugMenu(sub);
		break;
	case MsgKind::BuildingTest:
		SendBuildingTest(sub);
		break;
	case MsgKind::VehicleTransport:
		SendVehicleTransport(sub);
		break;
	case MsgKind::PlayerRequest:
		SendPlayerRequest();
		break;
	case MsgKind::BattleParty:
		SendBattleParty(sub);
		break;
	case MsgKind::SceneBonus:
		// Encoded and queued on the spot instead of through a family method, with both the
		// sub-code and param going into the encoder.
		Queue(EncodeTravelInt(MsgKind::SceneBonus, sub, param)); // any sub-code
		break;
	case MsgKind::Login:
		SendLogin(sub, param);
		break;
	case MsgKind::KeepAlive:
		// The encoder takes no arguments, so the sub-code and param are ignored. A closed gate
		// stops this message too, since the test at the top comes first.
		Queue(EncodeKeepAlive());
		break;
	default:
		break; // kinds without a case send nothing
	}
}

} // namespace orvel::net
