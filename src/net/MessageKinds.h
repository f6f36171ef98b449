// Kinds and sub-codes of the messages the client sends to the game server
// (server protocol). A body starts with the kind byte and, in most kinds, the
// sub-code byte; kinds 0, 7, 77, 78 and 201 carry no sub-code, and the body of
// 64/1 starts with a prepared text in its place.
#pragma once

#include <cstdint>

namespace orvel::net {

// Each value is the first byte of a sent body, written by StartBody, so renumbering an entry
// changes the protocol while reordering entries does not. Received kinds are numbered separately:
// a sent 12 is MapChangeDone, but a received 12 is a character entering a map.
enum class MsgKind : std::uint8_t {
	ConnectStart = 0,
	Chat = 2,
	SmallWindow = 5,
	Walk = 6,
	Jump = 7,
	PreparedText = 8,
	CharacterCreate = 9,
	Profile = 10,
	BattleEntry = 11,
	MapChangeDone = 12,
	Team = 13,
	Social = 14,
	Partner = 15,
	GmQuestion = 16,
	SocialText = 18,
	PartnerCommand = 19,
	NpcTalk = 20,
	AccountCheck = 21,
	SceneNpcReport = 22,
	Item = 23,
	Task = 24,
	Trade = 25,
	Gold = 26,
	NpcStore = 27,
	SkillStudy = 28,
	Money = 29,
	ItemBank = 30,
	Inn = 31,
	Emote = 32,
	Settings = 33,
	Points = 34,
	Password = 35,
	MessageBoard = 36,
	EnterWorld = 37,
	Guild = 39,
	HotKey = 40,
	Alliance = 43,
	PartnerUpgrade = 44,
	Marriage = 45,
	FightCommand = 50,
	SkillOutside = 51,
	CafeCode = 55,
	Minigame = 57,
	DiceBet = 58, // the big/small table's bet: the side in the sub-code's place
	BettingGame = 59,
	ChessGame = 60,
	Lotto = 61,
	Furniture = 62,
	Login = 63,
	Crafting = 64,
	HouseCamp = 65,
	DebugMenu = 67,
	PackWindow = 68,
	VehicleTransport = 69,
	CastleEdit = 70,
	MachineGame = 71,
	Blackboard = 72,
	Gps = 74,
	Mall = 75,
	Maid = 76,
	PlayerRequest = 77,
	Calculator = 78,
	JobChange = 79,
	PointsStore = 80,
	SpecialFloor = 81,
	NoticeBoard = 82,
	Ranking = 84,
	Instance = 85,
	BattleParty = 86,
	Sightseeing = 87,
	Stage = 88,
	BuildingTest = 89,
	// The sub-codes of 90, 92 and 93, like those of CastleEdit, are declared beside their encoders
	// in Kestu_Connect_Send_Village.h and not below.
	Village = 90,
	CityBuilding = 92,
	CityShop = 93,
	Assorted = 94,
	Auction = 95,
	LookForGroup = 96,
	SceneBonus = 97,
	TacticsBag = 99,
	ShareCard = 100,
	LobbyGame = 106,
	GameMaster = 199,
	Monitor = 200,
	// The largest entry, equal to kLastMsgKind. A kind added above it needs that constant raised
	// too, because the builder sends nothing for higher numbers.
	KeepAlive = 201,
};

// The highest kind the builder knows; anything above sends nothing.
inline constexpr std::uint8_t kLastMsgKind = 201;

// Several names here are also kinds, with other numbers: team chat is 2/5, while MsgKind::Team is
// 13. The scoped enums keep the two apart.
enum class ChatSub : std::uint8_t {
	World = 1,
	Local = 2,
	Whisper = 3,
	GameMaster = 4,
	Team = 5,
	Guild = 6,
	Alliance = 7
};

enum class WalkSub : std::uint8_t { Step = 1, Stop = 2 };

// Where a name ends in a number, that number is the sub-code itself, as in TimeEffectButton15. The
// values 13 and 21 have no entry.
enum class SmallWindowSub : std::uint8_t {
	OnlineState = 7,
	SystemMenu = 8,
	BookCasePut = 9,
	BookCaseTake = 10,
	BookDeskPut = 11,
	BookDeskTake = 12,
	TimeEffectFirstSwitch = 14,
	TimeEffectButton15 = 15,
	TimeEffectButton16 = 16,
	RecordPoint = 17,
	RecordCode = 18,
	TimeEffectButton19 = 19,
	TimeEffectSecondSwitch = 20,
	Gps = 22,
};

enum class PreparedTextSub : std::uint8_t { AttributePoints = 1, DebugCommand = 2 };

enum class MapChangeSub : std::uint8_t { Done = 1 };

enum class CharacterCreateSub : std::uint8_t { Create = 1, AskName = 2, CreateTestAccount = 3 };

enum class ProfileSub : std::uint8_t { Name = 1, Profile = 2, Rename = 3 };

// Zero is a real sub-code here, so it can't serve as a "no sub-code" marker for this kind.
enum class BattleEntrySub : std::uint8_t {
	StateChoiceA = 0,
	StateChoice = 1,
	Apply = 2,
	ApplyTarget = 3,
	FightPartner = 10,
	GuildWarJoin = 11,
	Test = 250,
};

// An application has two answers with separate sub-codes, 3 and 10; they are not interchangeable
// on the wire.
enum class TeamSub : std::uint8_t {
	ApplyToJoin = 1,
	AnswerApplication = 3,
	Leave = 4,
	Invite = 7,
	AnswerInvitation = 8,
	MemberRequest = 9,
	AnswerApplicationButton = 10,
	TeamRequest14 = 14,
	TeamRequest15 = 15,
};

// Blacklist covers adding as well as removing, and the BlacklistAction value tells them apart. The
// two furniture letters go out under kind 14, not under MsgKind::Furniture.
enum class SocialSub : std::uint8_t {
	Mail = 1,
	FriendRequest = 2,
	FriendAnswer = 3,
	FriendQuery = 4,
	Blacklist = 5,
	FurnitureLetter6 = 6,
	FurnitureLetter7 = 7,
};

// The Param of Social/Blacklist.
enum class BlacklistAction : std::uint8_t { AddWithId = 1, Remove = 2, AddByName = 4 };

// StartBody takes kind and sub-code independently, so the compiler does not check that they belong
// together. PartnerSub::Dismiss passed with MsgKind::PartnerCommand would compile and send 19/2,
// which is Withdraw; the Dismiss of that kind is 8.
enum class PartnerSub : std::uint8_t {
	Dismiss = 2,
	RidingQuery = 4,
	MouseRequest = 5,
	PartnerName = 6,
	UseVehicle = 7,
	VehicleRequest8 = 8,
	VehicleRequest9 = 9,
	OversizedItem = 10,
	Ride = 11,
	RideOrTrain = 12,
	VehicleQuery = 13,
	WalkRequest = 14,
	StarSky = 15,
	MercContract = 16,
	StatusRequest = 17,
	RidingPet = 18,
	Inn = 20,
};

enum class GmQuestionSub : std::uint8_t { Answer = 1, Mute = 3, Unmute = 4, AccountLookup = 43 };

enum class SocialTextSub : std::uint8_t { PartnerText = 1 };

enum class PartnerCommandSub : std::uint8_t {
	Fight = 1,
	Withdraw = 2,
	PutInBattle = 4,
	ExtraFight = 5,
	Cage = 7,
	Dismiss = 8
};

enum class NpcTalkSub : std::uint8_t {
	Talk = 1,
	EventTalk2 = 2,
	EventTalk3 = 3,
	SceneEvent = 4,
	EndTalk = 6,
	ShopPage = 9
};

enum class AccountCheckSub : std::uint8_t { Mode1 = 1, Mode2 = 2, Mode3 = 3, Mode4 = 4 };

// A kind with a single sub-code still sends that byte, so the body starts 22, 1. The same holds
// for the other one-entry enums here.
enum class SceneNpcReportSub : std::uint8_t { Report = 1 };

enum class TaskSub : std::uint8_t {
	Mission = 1,
	TaskView2 = 2,
	NextStep = 3,
	GroupPvp = 4,
	SceneChanged = 5,
	TaskView6 = 6
};

// Three kinds of trade repeat the order ask, offer, state from a different start: 1 to 3, 10 to 12
// and 40 to 42. An offer is therefore 2, 11 or 41.
enum class TradeSub : std::uint8_t {
	AskTrade = 1,
	Offer = 2,
	State = 3,
	AskPartnerTrade = 10,
	PartnerOffer = 11,
	PartnerState = 12,
	Express = 20,
	ExpressCancel = 21,
	SendToLover = 31,
	AskUtensilTrade = 40,
	UtensilOffer = 41,
	UtensilState = 42,
	UseTradeItem = 80,
};

enum class GoldSub : std::uint8_t { GoldButton1 = 1, GoldButton2 = 2, SaleAmount1 = 3, SaleAmount2 = 4 };

// The numbers match CityShopSub, so only the kind byte tells the two shops apart: buying is 27/1
// here and 93/1 in the city shop.
enum class NpcStoreSub : std::uint8_t { Buy = 1, Sell = 2 };

enum class SkillStudySub : std::uint8_t { Study = 1 };

// The ATM pair is in the opposite order to the first pair, so an ATM code can't be computed by
// adding 2: Withdraw is 1, but 3 is AtmDeposit.
enum class MoneySub : std::uint8_t { Withdraw = 1, Deposit = 2, AtmDeposit = 3, AtmWithdraw = 4, Transfer = 5 };

enum class ItemBankSub : std::uint8_t { Take = 1, Store = 2 };

enum class InnSub : std::uint8_t { Pay = 1, StoreListA = 2, StoreListB = 3, BothLists = 4 };

enum class EmoteSub : std::uint8_t { Emote = 1, ActionStart = 2, ActionEnd = 3 };

// The number in a name is not always the value here: Switch6 is sent as 4.
enum class SettingsSub : std::uint8_t { Switch1 = 1, Switch2 = 2, Channels = 3, Switch6 = 4 };

enum class PasswordSub : std::uint8_t {
	ChangePasswords = 1,
	SecondPassword = 2,
	Refill = 3,
	TradeLockSet = 5,
	TradeUnlock = 6,
	ExchangeLockChange = 7,
	ExchangeLockCancel = 8,
	Payment = 9,
};

enum class MessageBoardSub : std::uint8_t { Post = 1, Delete = 2 };

enum class EnterWorldSub : std::uint8_t { Address = 1 };

// SummonWindow also exists in CastleEditSub with another number; this one goes out as 39/23, that
// one as 70/12.
enum class GuildSub : std::uint8_t {
	Found = 1,
	Invite = 2,
	AnswerInvitation = 3,
	Mail = 4,
	Leave = 6,
	Expel = 7,
	Disband = 8,
	Declaration = 9,
	MakeVice = 10,
	RemoveVice = 11,
	HandOverLeader = 12,
	AnswerLeader = 13,
	AnswerVice = 14,
	Donate = 15,
	Rights = 16,
	AllyFunctions = 17,
	UploadEmblem = 18,
	RequestEmblems = 19,
	MercenaryList = 20,
	HireMercenaries = 21,
	SummonWindow = 23,
	StopWork = 50,
	StopMakeWork = 51,
	WeaponBankLeft = 52,
	WeaponBankRight = 53,
	NamedMail = 56,
	GoStronghold = 57,
	LeaveStronghold = 58,
	BeforeAllyTalk = 59,
	GuildVillages = 60,
	GuildPage = 61,
	EnterSanctuary = 62,
	Storage = 63,
	Resources = 64,
};

enum class AllianceSub : std::uint8_t { Invite = 1, Answer = 2, Leave = 3, Refresh = 4 };

enum class HotKeySub : std::uint8_t { Store = 1 };

enum class PartnerUpgradeSub : std::uint8_t { Upgrade = 1 };

enum class FightCommandSub : std::uint8_t { Skill = 1, UseItem = 2, Move = 3, Leave = 4, EndTurn = 5 };

enum class SkillOutsideSub : std::uint8_t { Use = 1 };

enum class CafeCodeSub : std::uint8_t { Code = 1 };

// Zero is a real sub-code here too: 63/0 is BackToAccount. The two test account entries sit apart
// at 101 and 102.
enum class LoginSub : std::uint8_t {
	BackToAccount = 0,
	Login = 1,
	ChooseCharacter = 2,
	BackFromCreation = 3,
	FullAccountLogin = 4,
	TestAccountPassword = 101,
	TestAccountCancel = 102,
};

} // namespace orvel::net
