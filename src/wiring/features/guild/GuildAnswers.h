// The guild's glue (wiring/features/guild): the manager's host and start-up steps, and
// the answers the other subsystems' hosts and the guild send family take from the guild.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/Kestu_Connect_Send_Guild.h"

namespace orvel {

class TForm1;
class THobra_OrganManage;

namespace net {
class ReceiveDispatcher;
}

// The one guild manager of the running client.
THobra_OrganManage &WiredGuildManager();
// Installs the manager's host, its factory and the battle cut-ins' emblem hooks
// (nullptr uninstalls).
void InstallGuildShell(TForm1 *Form);
void RegisterGuildClasses();
void RegisterGuildShellRoutes(net::ReceiveDispatcher &Receiver);

// The right-click menu's invitation entry and the map's invitation click.
bool GuildInviteSwitchOn();
void GuildPlayerClick(bool Alliance);

// The players' emblems on the map and in battle cut-ins.
bool GuildEmblemsShown();
bool GuildHasEmblem(std::int32_t Index);
void DrawGuildEmblemAt(std::int32_t Index, std::int32_t X, std::int32_t Y);
std::int32_t GuildOfPlayer(std::uint32_t PlayerId);
bool DrawGuildEmblemOf(std::int32_t GuildId, std::int32_t X, std::int32_t Y);
bool OwnGuildHoldsNpc13059();
std::uint8_t GuildInArmy();
std::int32_t GuildArmyLeaderId();
// The online state the member list chose (0 online, 1 away, 2 busy), sent as 5/7's byte.
std::uint8_t GuildChosenOnlineState();
std::vector<std::string> GuildMemberNames();
bool GuildMemberNameOf(std::int32_t Id, std::string &Name);

// The guild send family's answers.
std::string GuildSendNameText();
std::int32_t GuildSendTargetId();
std::uint8_t GuildSendAnswer();
std::string GuildSendDeclaration();
std::optional<net::GuildRights> GuildSendTakeRights();
bool GuildSendAllyFuncOff();
std::array<std::uint8_t, net::kGuildEmblemBytes> GuildSendEmblem();
std::string GuildSendTakeEmblemRequest();
std::int32_t GuildSendPlayerId();
std::int32_t GuildSendAllyTarget();
std::int32_t GuildSendTakeAllyTarget();
net::AllyValues GuildSendAllyValues();
// The social window's battle page refresh: the count and its (guild, echo) pairs.
std::string GuildSendGuildEntries();
// 39/57: the alliance window's target stronghold and the social window's two bytes.
net::GuildPlaceTrip GuildSendPlaceTrip();

} // namespace orvel
