// The guild and alliance manager THobra_OrganManage (guilds subsystem): the guilds the
// client has met with their emblems, the member table of the player's own guild with its
// leader and vice places, the guild's alliance, the guild requests and the handlers of the
// guild (39) and alliance (43) messages.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "features/guild/GuildHost.h"
#include "features/guild/guild_emblem.h"
#include "net/Kestu_Connect_Send_Guild.h"

namespace orvel {

namespace net {
class BodyReader;
class ReceiveRegistry;
} // namespace net

class TJarvo_ArmyForm;
class TJarvo_ArmyList;
class TJarvo_ArmyCommand;
class TJarvo_ArmyCreateForm;
class TJarvo_ChangeDeclareForm;
class TJarvo_ArmyDuty;
class TJarvo_ArmyWeaponInfo;
class TJarvo_ArmyRecruit;
class TJarvo_AllyListForm;

inline constexpr int kGuildRows = 100;
inline constexpr std::size_t kGuildNameBytes = 14;
inline constexpr std::uint8_t kGuildKind = 39;
inline constexpr std::uint8_t kAllianceKind = 43;

// One row of the member table.
struct rGuildMemberRec {
	std::int32_t Id = 0;
	std::uint8_t MailFlag = 0; // an unread guild mail from this member waits
	std::uint8_t WorldByte = 0;
	std::string Name;
	std::uint8_t Level = 0;
	std::uint8_t LevelExtra = 0;
	std::uint8_t SecondCareer = 0;
	std::uint8_t Attr1 = 0, Attr2 = 0, Attr3 = 0;
	std::int32_t LookCode1 = 0, LookCode2 = 0;
	std::array<std::uint8_t, 8> Permissions {}; // [1..7]
	std::int32_t Contribution = 0;
	std::int32_t Value2 = 0;
	std::int32_t Value3 = 0;
	std::array<std::uint8_t, 41> CommandFlags {}; // [1..40]
	std::string SecondName;
	std::uint8_t Selected = 0; // checked on the social window's member page
	std::uint8_t State = 0;
	std::uint8_t Job = 0;
};

// A guild of the alliance list.
struct rAllyGuildRec {
	std::uint32_t AllianceId = 0;
	std::uint32_t GuildId = 0;
	std::int32_t LeaderId = 0;
	std::string LeaderName;
	std::string GuildName;
	std::uint8_t SortKey = 0;
	std::int32_t Value32 = 0;
	std::uint8_t Value8 = 0;
	std::uint16_t Value16 = 0;
};

// A guild's emblem record, also the 296-byte record of the emblem cache file.
struct rGuildRec {
	std::int32_t GuildId = 0;
	TEmblem Emblem = BlankEmblem();
	std::uint8_t EmblemVersion = 0;
};
inline constexpr std::size_t kGuildRecBytes = 296;

// The member table: rows 1..100 (row 0 unused); row 1 the leader, rows 2..5 the vice
// places, then the ordinary members up to GuildMemberCount.
extern std::array<rGuildMemberRec, kGuildRows + 1> GuildMembers;
extern std::int32_t GuildMemberCount;
// The online members, the player included (CountOnlineMembers).
extern std::int32_t GuildOnlineCount;

// The guild windows the manager refreshes and hides; any may be missing.
struct GuildWindowSet {
	TJarvo_ArmyForm *Army = nullptr;
	TJarvo_ArmyList *List = nullptr;
	TJarvo_ArmyCommand *Command = nullptr;
	TJarvo_ArmyCreateForm *Create = nullptr;
	TJarvo_ChangeDeclareForm *Declare = nullptr;
	TJarvo_ArmyDuty *Duty = nullptr;
	TJarvo_ArmyWeaponInfo *WeaponInfo = nullptr;
	TJarvo_ArmyRecruit *Recruit = nullptr;
	TJarvo_AllyListForm *AllyList = nullptr;
};

// The answer codes of the timed questions.
inline constexpr std::uint8_t kAnswerOk = net::kGuildAnswerOk, kAnswerCancel = net::kGuildAnswerCancel,
                              kAnswerTimedOut = net::kGuildAnswerTimedOut;

class THobra_OrganManage {
public:
	THobra_OrganManage();

	void SetHost(GuildHost *Host) { host_ = Host; }
	GuildHost *Host() const { return host_; }
	GuildWindowSet Windows;

	// ---- Fields.
	std::int32_t TargetId = 0;
	std::string GuildName;
	std::array<std::int32_t, 5> PostHolders {};
	std::uint8_t ViceCount = 0;
	std::string GuildText;
	double DissolveDate = 0;
	double FoundedDate = 0;
	std::uint8_t Answer = 0;
	std::array<std::int32_t, 8> Resources {}; // [1..7]
	std::array<std::int32_t, 12> Weapons {}; // [1..11]
	std::uint8_t PermissionA = 0, PermissionB = 0;
	std::int32_t GuildPoints = 0;
	std::uint8_t GuildLevel = 1;
	std::uint16_t GuildLevelExtra = 0;
	std::uint8_t GuildWarFlag = 0;
	std::uint8_t AllianceOff = 0;
	rAllyGuildRec OwnAlliance;
	std::vector<std::unique_ptr<rAllyGuildRec>> AllyList;
	std::vector<rGuildRec> GuildList;
	std::string EmblemRequest;
	std::uint32_t AllyTarget = 0;
	std::uint32_t LastEmblemRequest = 0; // tick count, 0 unset
	std::deque<std::uint32_t> PendingEmblems;
	std::uint32_t LastUpgradeCheck = 0;
	std::int32_t AllyAskerId = 0;
	std::int32_t AllyAskerExtra = 0;
	std::array<std::uint16_t, 3> MercTotals {}; // [1..2]
	std::uint8_t OwnMemberIndex = 0;
	// The player id of the guild's leader; 0 while the player has no guild.
	std::int32_t GuildLeaderId = 0;
	// The rights change the command window asked for, taken once by the 39/16 send.
	struct PermissionChange {
		std::int32_t MemberId = 0;
		std::uint8_t A = 0, B = 0;
	};
	std::optional<PermissionChange> PendingPermission;

	// ---- Creation, reset and per frame.
	void Reset();
	void Tick();
	void UpgradeCheck();

	// ---- Look-ups.
	const rGuildRec *GetGuild(std::int32_t Index) const;
	std::int32_t IndexOfGuild(std::int32_t GuildId) const;
	rGuildRec *FindEmblemRecord(std::int32_t GuildId);
	// The row 1..GuildMemberCount of a player id; 0 for id 0 or when absent.
	int FindMember(std::int32_t PlayerId) const;
	int GetOwnMemberIndex();
	rAllyGuildRec *FindAllyGuild(std::uint32_t GuildId);
	bool IsAllyLeader(std::int32_t PlayerId) const;
	void UpdateEmblemIndexes();
	// The post of the local player: the leader's and the first three vice places.
	bool IsLeader() const;
	bool IsVice() const;
	bool HasPost() const { return IsLeader() || IsVice(); }
	bool HasGuild() const { return GuildLeaderId != 0; }
	bool IsGuildLeader() const;
	// Filled rows 1..GuildMemberCount: the guild's size.
	int FilledMemberCount() const;
	// The size the guild windows show: the member count less three, plus the vices.
	int ShownGuildSize() const { return GuildMemberCount - 3 + ViceCount; }
	void CountOnlineMembers();

	// ---- Requests.
	void InviteFromMenu();
	void InviteAllyFromMenu();
	void SendKick(std::int32_t PlayerId);
	void SendMakeVice(std::int32_t PlayerId);
	void SendRemoveVice(std::int32_t PlayerId);
	void SendGiveLeader(std::int32_t PlayerId);
	void SendSetPermission(std::int32_t PlayerId, std::uint8_t A, std::uint8_t B);
	void ToggleAlliance();
	void SendAllyListRequest();
	void AskLeaveAlliance();
	void SendLeaveAlliance();
	void AskJoinAlliance(std::uint32_t GuildId);

	// ---- Emblems.
	bool HasGuildEmblem(std::int32_t Index);
	void ClearEmblemList();
	void LoadEmblemCache();
	void SaveEmblemCache();
	void RequestEmblems();
	void EmblemTick() { RequestEmblems(); }
	std::string EmblemCacheName() const;

	// ---- Member table operations.
	void AppendMember(const rGuildMemberRec &Rec);
	void RemoveOrdinaryMember(int Row);
	void RemoveViceMember(int Row);
	void MakeVice(const rGuildMemberRec &Rec);

	// ---- Received messages (the body reader at the first payload byte).
	void ReceiveCreateResult(net::BodyReader &Body);
	void ReceiveGuildInfo(net::BodyReader &Body);
	void ReceiveInvite(net::BodyReader &Body);
	void ReceiveInviteResult(net::BodyReader &Body);
	void RemoveMember(net::BodyReader &Body);
	void ReceiveLeaveResult(net::BodyReader &Body);
	void AddMemberFromWorld(net::BodyReader &Body);
	void ReceiveGuildTags(net::BodyReader &Body);
	void ReceiveDisbandResult(net::BodyReader &Body);
	void ReceiveViceAppointed(net::BodyReader &Body);
	void ReceiveViceRemoved(net::BodyReader &Body);
	void ReceivePostChange(net::BodyReader &Body);
	void ReceiveGuildError(net::BodyReader &Body);
	void ResetGuildText();
	void AskVice(net::BodyReader &Body);
	void AskLeader(net::BodyReader &Body);
	void ReceivePermissions(net::BodyReader &Body);
	void ReceivePostAccepted(net::BodyReader &Body);
	void ReceiveGuildRename(net::BodyReader &Body);
	void ReceiveMemberUpdate(net::BodyReader &Body);
	void ReceiveLeaderSwap(net::BodyReader &Body);
	void ReceiveJoinBroadcast(net::BodyReader &Body);
	void ReceiveLeaveBroadcast(net::BodyReader &Body);
	void ReceiveDissolveDate(net::BodyReader &Body);
	void ReceiveResource(net::BodyReader &Body);
	void ReceiveDonateResult(net::BodyReader &Body);
	void ReceiveMemberValue(net::BodyReader &Body);
	void ReceiveWeapons(net::BodyReader &Body, bool SecondSet);
	void ReceiveGuildStatus(net::BodyReader &Body);
	void ReceiveMercenaryHire(net::BodyReader &Body);
	void ReceiveSiegeStock(net::BodyReader &Body);
	void ReceiveCraftBroadcast(net::BodyReader &Body);
	void ReceiveEmblemIndex(net::BodyReader &Body);
	void ReceiveEmblems(net::BodyReader &Body);
	void ReceiveOwnEmblem(net::BodyReader &Body);
	void ReceiveSampleEmblem(net::BodyReader &Body);
	void ReceiveAllianceSwitch(net::BodyReader &Body);
	void ReceiveAllyRequest(net::BodyReader &Body);
	void ReceiveAllyJoinResult(net::BodyReader &Body);
	void ReceiveAllyLeaveResult(net::BodyReader &Body);
	void ReceiveAllyList(net::BodyReader &Body);
	void ReceiveAllyError(net::BodyReader &Body);

	// ---- The alliance list.
	void ClearAllyList();
	int KeepOwnAlliance();
	void SortAllyList();
	// -1 when A comes first, 1 when B does, 0 when equal.
	int CompareAllyGuilds(const rAllyGuildRec &A, const rAllyGuildRec &B) const;

	// The answers of the timed questions.
	void AnswerInvite(std::uint8_t Value);
	void AnswerVice(std::uint8_t Value);
	void AnswerLeader(std::uint8_t Value);
	void AnswerAlly(std::uint8_t Value);

private:
	void Notice(std::string_view Text, std::int32_t Ms) const;
	void Send(std::uint8_t Kind, std::uint8_t Sub) const;
	void AfterLosingGuild(bool Disbanded);
	void OnPostLost();
	void HideAllyAndCommand();
	void ArrangeForOwnRow(const rGuildMemberRec &Row);
	void SendWithTarget(std::uint8_t Sub, std::int32_t PlayerId);
	std::string OwnerOfflineNotice();

	GuildHost *host_ = nullptr;
};

// The manager made at start-up; null before.
extern THobra_OrganManage *Hobra_OrganManage;

// Registers the handlers of kinds 39 and 43 that the guild owns, on Manager.
void RegisterGuildRoutes(net::ReceiveRegistry &Registry, THobra_OrganManage &Manager);

// Cuts a name to n bytes without splitting a two-byte character.
std::string CutGuildName(std::string_view Text, std::size_t N = kGuildNameBytes);

} // namespace orvel
