// The guild's answers to the other subsystems' hosts and to the guild send family: the
// right-click menu's invitations, the emblems of the map and the battle cut-ins, the own
// guild for the talk family, the member names for the store windows.
#include "wiring/features/guild/GuildAnswers.h"

#include <algorithm>
#include <utility>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/Kestu_WorldPlayer.h"
#include "features/guild/AllianceInfoForm.h"
#include "features/guild/Hobra_Organ.h"
#include "features/guild/Jarvo_ArmyCreateForm.h"
#include "features/guild/Jarvo_ArmyForm.h"
#include "features/guild/Jarvo_ChangeDeclareForm.h"
#include "features/social/Cirva_AuthorityForms.h"
#include "features/social/Jarvo_EmotiomForm.h"

namespace orvel {

// The invitation entry of the right-click menu: for a player whose guild lets it invite.
bool GuildInviteSwitchOn()
{
	THobra_OrganManage &m = WiredGuildManager();
	if (!m.HasGuild()) return false;
	const int own = m.GetOwnMemberIndex();
	return m.HasPost() || (own != 0 && GuildMembers[static_cast<std::size_t>(own)].Permissions[1] == 1);
}

void GuildPlayerClick(bool Alliance)
{
	if (Alliance)
		WiredGuildManager().InviteAllyFromMenu();
	else
		WiredGuildManager().InviteFromMenu();
}

bool GuildEmblemsShown() { return Hobra_OrganManage != nullptr; }

bool GuildHasEmblem(std::int32_t Index) { return WiredGuildManager().HasGuildEmblem(Index); }

void DrawGuildEmblemAt(std::int32_t Index, std::int32_t X, std::int32_t Y)
{
	if (const rGuildRec *rec = WiredGuildManager().GetGuild(Index)) DrawEmblem(rec->Emblem, X, Y);
}

std::int32_t GuildOfPlayer(std::uint32_t PlayerId)
{
	if (Player != nullptr && Player->Id == PlayerId) return static_cast<std::int32_t>(Player->GuildId);
	if (HumManage != nullptr)
		if (TPlayers *p = Players.At(HumManage->IndexOfId(PlayerId))) return static_cast<std::int32_t>(p->GuildId);
	if (const TWorldPlayer *w = WHumManage != nullptr ? WHumManage->FindById(static_cast<std::int32_t>(PlayerId)) : nullptr)
		return static_cast<std::int32_t>(w->GuildId);
	return 0;
}

bool DrawGuildEmblemOf(std::int32_t GuildId, std::int32_t X, std::int32_t Y)
{
	const std::int32_t index = WiredGuildManager().IndexOfGuild(GuildId);
	if (index < 0 || !WiredGuildManager().HasGuildEmblem(index)) return false;
	DrawGuildEmblemAt(index, X, Y);
	return true;
}

// NPC 13059 is held while the character manager's guild word is the own guild's and the
// guild manager's state byte is 3.
// No message or Part sets the character manager's guild word: searched "guild word", "13059",
// the character manager's fields and the guild and place messages.
bool OwnGuildHoldsNpc13059() { return false; }

std::uint8_t GuildInArmy() { return WiredGuildManager().HasGuild() ? 1 : 0; }

std::uint8_t GuildChosenOnlineState()
{
	GuildHost *h = WiredGuildManager().Host();
	return h != nullptr ? h->PlayerAvailability() : 0;
}

std::int32_t GuildArmyLeaderId() { return WiredGuildManager().GuildLeaderId; }

std::vector<std::string> GuildMemberNames()
{
	std::vector<std::string> names;
	for (int r = 1; r <= std::min(GuildMemberCount, kGuildRows); ++r)
		if (GuildMembers[static_cast<std::size_t>(r)].Id != 0) names.push_back(GuildMembers[static_cast<std::size_t>(r)].Name);
	return names;
}

bool GuildMemberNameOf(std::int32_t Id, std::string &Name)
{
	const int row = WiredGuildManager().FindMember(Id);
	if (row == 0) return false;
	Name = GuildMembers[static_cast<std::size_t>(row)].Name;
	return true;
}

std::string GuildSendNameText() { return Jarvo_ArmyCreateForm != nullptr ? Jarvo_ArmyCreateForm->NameText() : std::string {}; }
std::int32_t GuildSendTargetId() { return WiredGuildManager().TargetId; }
std::uint8_t GuildSendAnswer() { return WiredGuildManager().Answer; }
std::string GuildSendDeclaration()
{
	return Jarvo_ChangeDeclareForm != nullptr ? Jarvo_ChangeDeclareForm->DeclarationText() : std::string {};
}

// The command window's own change: the member with its one pair, taken once.
std::optional<net::GuildRights> GuildSendTakeRights()
{
	if (Cirva_setauthorityForm != nullptr)
		if (auto rights = Cirva_setauthorityForm->TakePendingRights()) return rights;
	auto &pending = WiredGuildManager().PendingPermission;
	if (!pending) return std::nullopt;
	net::GuildRights rights { pending->MemberId, { { pending->A, pending->B } } };
	pending.reset();
	return rights;
}

bool GuildSendAllyFuncOff() { return WiredGuildManager().AllianceOff != 0; }

std::array<std::uint8_t, net::kGuildEmblemBytes> GuildSendEmblem()
{
	std::array<std::uint8_t, net::kGuildEmblemBytes> out {};
	if (Jarvo_EmotiomForm != nullptr && Jarvo_EmotiomForm->EmblemUploadPending) {
		const TEmblem &painted = Jarvo_EmotiomForm->Painter.EmblemPacked;
		std::copy(painted.begin(), painted.end(), out.begin());
		return out;
	}
	if (Jarvo_ArmyForm != nullptr) std::copy(Jarvo_ArmyForm->PackedEmblem.begin(), Jarvo_ArmyForm->PackedEmblem.end(), out.begin());
	return out;
}

std::string GuildSendTakeEmblemRequest() { return std::exchange(WiredGuildManager().EmblemRequest, {}); }
std::int32_t GuildSendPlayerId() { return Player != nullptr ? static_cast<std::int32_t>(Player->Id) : 0; }
std::int32_t GuildSendAllyTarget() { return static_cast<std::int32_t>(WiredGuildManager().AllyTarget); }
std::int32_t GuildSendTakeAllyTarget() { return static_cast<std::int32_t>(std::exchange(WiredGuildManager().AllyTarget, 0)); }
net::AllyValues GuildSendAllyValues() { return { WiredGuildManager().AllyAskerId, WiredGuildManager().AllyAskerExtra }; }

std::string GuildSendGuildEntries()
{
	return Jarvo_EmotiomForm != nullptr ? Jarvo_EmotiomForm->BattleRefreshText : std::string {};
}

net::GuildPlaceTrip GuildSendPlaceTrip()
{
	net::GuildPlaceTrip trip;
	if (AllianceInfoForm != nullptr) trip.placeNo = AllianceInfoForm->TargetStronghold;
	if (Jarvo_EmotiomForm != nullptr) {
		trip.a = Jarvo_EmotiomForm->StrongholdFlag1;
		trip.b = Jarvo_EmotiomForm->StrongholdFlag2;
	}
	return trip;
}

} // namespace orvel
