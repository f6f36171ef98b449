// The social window's guild information page and the guild actions behind the tab's
// buttons: invite, own permissions, leave, disband, the notice editor and the trip to the
// guild's stronghold.
#include <string>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "features/guild/AllianceInfoForm.h"
#include "features/guild/Castle_Manage.h"
#include "features/guild/Hobra_Organ.h"
#include "features/guild/Jarvo_ChangeDeclareForm.h"
#include "features/social/Cirva_AuthorityForms.h"
#include "features/social/Jarvo_EmotiomForm.h"
#include "features/social/SocialHost.h"
#include "platform/TextCodec.h"
#include "rules/EquipChecks.h"
#include "ui/Jarvo_UI_Memo.h"
#include "ui/UiServices.h"

namespace orvel {

namespace {

// Draws the guild page afresh from the guild manager, the member table and the castle manager, and
// runs the actions behind its buttons. DrawGuildInfo decides on each draw which buttons show, so a
// change of leader takes effect at the next draw. Leaving and disbanding send their message from
// the answer callback of a question, while the stronghold trip first leaves its target in
// AllianceInfoForm and then sends. Most methods return quietly when the form or host they need is
// not there.
constexpr std::uint8_t kGuildActionKind = 39, kLeaveGuildSub = 6, kDisbandGuildSub = 8, kStrongholdTripSub = 57;
constexpr std::int32_t kLeaveQuestionMs = 5000;
constexpr TColor kInfoWhite = 0xFFFFFF, kInfoGuildName = 0x1594FF;

void InfoText(std::int32_t x, std::int32_t y, std::string_view text, TColor colour = kInfoWhite, std::int32_t width = 150)
{
	UiTextBox(x, y, 0, colour, 0, width, 16, text);
}

// Trailing bytes of 32 or below go first, then the name is cut to 14 bytes. The unsigned cast
// matters: as signed chars, bytes of 128 and up would be negative and trimmed too, eating the end
// of a Chinese name.
std::string TrimmedName(std::string_view name)
{
	while (!name.empty() && static_cast<unsigned char>(name.back()) <= 32)
		name.remove_suffix(1);
	return std::string(name.substr(0, 14));
}

} // namespace

void TJarvo_EmotiomForm::DrawGuildInfo()
{
	THobra_OrganManage *guild = Hobra_OrganManage;
	// Without a guild nothing below runs, so the buttons keep the visibility they last had.
	if (guild == nullptr || !guild->HasGuild()) return;
	const std::int32_t sx = ScreenX(), sy = ScreenY();
	if (Player != nullptr && Player->GuildIndex != -1 && guild->HasGuildEmblem(Player->GuildIndex))
		if (const rGuildRec *rec = guild->GetGuild(Player->GuildIndex)) DrawEmblem(rec->Emblem, sx + 25, sy + 78);
	// The badge of a guild on the battle page.
	for (std::size_t i = 1; i <= 3; ++i) {
		// Slots 1 to 3 are read and slot 0 is not; a slot with both ids 0 is empty.
		const rGuildBattleEntry &e = GuildBattleEntries[i];
		if (e.EntryId == 0 && e.GuildId == 0) continue;
		std::string a = TrimmedName(e.GuildName), b = guild->GuildName;
		for (std::string *t : { &a, &b })
			for (char &c : *t)
				if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
		// An empty own name must not match a battle entry with a blank name. The first match draws
		// its badge and ends the search, so at most one badge shows.
		if (!b.empty() && a == b) {
			UiDrawPic(UiPicIndex(i == 1 ? "ICON_BelongOrg1" : "ICON_BelongOrg2"), sx + 286, sy + 83);
			break;
		}
	}
	InfoText(sx + 60, sy + 84, guild->GuildName, kInfoGuildName);
	// The size as the member count leaves it: the leader, the vices held and the rows past the
	// four vice places, a removed row still counted.
	InfoText(sx + 275, sy + 129, std::to_string(GuildMemberCount - 4 + guild->ViceCount));
	// The guild's grade, with 5 shown as 2.
	InfoText(sx + 275, sy + 108, std::to_string(guild->GuildLevel == 5 ? 2 : guild->GuildLevel));
	const std::string own = Player != nullptr ? Player->GuildName : std::string {};
	// The owner test for an empty name keeps a player without a guild from matching a castle
	// without an owner.
	const bool castle = CastleManage != nullptr && !CastleManage->OwnerGuildName.empty() && CastleManage->OwnerGuildName == own;
	InfoText(sx + 150, sy + 128, platform::Utf8ToBig5(castle ? "有" : "無"));
	InfoText(sx + 75, sy + 128, platform::Utf8ToBig5(guild->GuildLevelExtra != 0 ? "有" : "無"));
	// Row 1 of the member table is the leader's; it is read only when a leader id is known.
	if (guild->GuildLeaderId != 0) InfoText(sx + 90, sy + 108, GuildMembers[1].Name);
	InfoText(sx + 275, sy + 148, std::to_string(guild->GuildPoints));
	if (GuildHost *host = guild->Host())
		InfoText(sx + 103, sy + 148, std::to_string(host->CountGuildVillages(guild->Host()->PlayerGuildId())), kInfoWhite, 176);
	// The buttons: disband and the notice editor by post, the rest as every guild page has them.
	const bool leader = guild->IsGuildLeader();
	ShowTabWidget("Btn_dismiss_1", leader);
	ShowTabWidget("Btn_edit_Rule_1", leader);
	ShowTripLeaveInviteButtons(leader);
}

void TJarvo_EmotiomForm::SetGuildNotice(std::string_view Text)
{
	if (GuildRulesMemo == nullptr) return;
	// Clearing first makes the text replace the old notice, and the reset of TopLine shows it from
	// its start even if the old one was scrolled down.
	GuildRulesMemo->Clear(false);
	GuildRulesMemo->AddLine(Text);
	GuildRulesMemo->TopLine = 0;
}

void TJarvo_EmotiomForm::StartInvite()
{
	if (StartInvitePick) StartInvitePick();
}

void TJarvo_EmotiomForm::ShowMyAuthority()
{
	if (Cirva_MYauthorityForm != nullptr) Cirva_MYauthorityForm->ToggleVisible();
}

void TJarvo_EmotiomForm::AskLeaveGuild()
{
	if (SocialHost *host = GetSocialHost())
		host->AskTimed("Want to leave this guild?", kLeaveQuestionMs, [host] { host->Send(kGuildActionKind, kLeaveGuildSub, 0); });
}

void TJarvo_EmotiomForm::AskDisbandGuild()
{
	if (SocialHost *host = GetSocialHost())
		host->AskAsPlayer("Disband the guild?", [host] { host->Send(kGuildActionKind, kDisbandGuildSub, 0); });
}

void TJarvo_EmotiomForm::ToggleNoticeEditor()
{
	if (Jarvo_ChangeDeclareForm == nullptr) return;
	// The place is taken on every toggle, so the editor opens 76 below this window's top wherever
	// the window has been dragged.
	Jarvo_ChangeDeclareForm->Left = Left;
	Jarvo_ChangeDeclareForm->Top = Top + 76;
	Jarvo_ChangeDeclareForm->ToggleVisible();
}

void TJarvo_EmotiomForm::GoToStronghold()
{
	THobra_OrganManage *guild = Hobra_OrganManage;
	if (guild == nullptr) return;
	// A blocked trip ends here; the window closes as well only if the player is in a fight.
	if (IsStrongholdTripBlocked()) {
		if (Player != nullptr && Player->FightState != 0) Hide();
		return;
	}
	// The guild information's stronghold map and its kind byte.
	const std::uint16_t stronghold = guild->GuildLevelExtra;
	// A player already on the stronghold's map has nowhere to go.
	if (Player != nullptr && Player->MapNo == stronghold) return;
	// Walking stops before the remaining checks, so the player halts even when the trip is then
	// refused.
	if (Player != nullptr) Player->StopWalking(0);
	if (AllianceInfoForm != nullptr && AllianceInfoForm->InStronghold != 0) {
		if (SocialHost *host = GetSocialHost()) host->Notice(platform::Utf8ToBig5("請先離開已進入的據點"), 1500);
		return;
	}
	// Only a war flag of exactly 1 sets the two flags; other values clear them.
	StrongholdFlag1 = StrongholdFlag2 = guild->GuildWarFlag == 1 ? 1 : 0;
	if (AllianceInfoForm == nullptr) return;
	// The target is stored before the message goes out, because Send is given only the kind, the
	// sub number and 0. A stronghold of 0 is stored too, but sends nothing.
	AllianceInfoForm->TargetStronghold = stronghold;
	if (stronghold != 0)
		if (SocialHost *host = GetSocialHost()) host->Send(kGuildActionKind, kStrongholdTripSub, 0);
}

} // namespace orvel
