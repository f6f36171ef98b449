// Kinds 13 and 14: the team's values come from the team manager, its request boxes and the
// team window, the friend and mail values from the friend list and the mail window, the
// blacklist's from its pending request, the furniture mailbox's from its last letter.
#include "net/Kestu_Connect_Send_Social.h"

#include <string>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "features/party/TeamManage.h"
#include "features/party/TeamWindow.h"
#include "features/housing/TFurMailForms.h"
#include "features/social/Brelo_ICQList.h"
#include "features/social/Jarvo_SendMailForm.h"
#include "features/social/BlackNameListForm.h"
#include "wiring/features/party/TeamWiring.h"

namespace orvel {

namespace {

class ShellSocialSend final : public net::SocialSendState {
public:
	std::int32_t TeamTargetId() override { return Hobra_TeamManage != nullptr ? Hobra_TeamManage->TargetId : 0; }
	std::int32_t TeamApplicantId() override { return Hobra_TeamManage != nullptr ? Hobra_TeamManage->RequesterId : 0; }
	std::uint8_t AskTeamAnswer() override { return Hobra_AskTeamMenu != nullptr ? Hobra_AskTeamMenu->Answer : 0; }
	std::uint8_t InviteTeamAnswer() override
	{
		return Hobra_InviteTeamMenu != nullptr ? Hobra_InviteTeamMenu->Answer : 0;
	}
	std::int32_t InviterId() override { return Hobra_InviteTeamMenu != nullptr ? Hobra_InviteTeamMenu->InviterId : 0; }
	std::int32_t TeamLeaderId() override
	{
		return Player != nullptr ? static_cast<std::int32_t>(Player->TeamLeaderId) : 0;
	}
	std::int32_t TeamMemberId() override { return Wenki_TeamForm != nullptr ? Wenki_TeamForm->KickTargetId : 0; }
	// 13/14 carries the leadership change, 13/15 the answer byte before the offer's ids.
	std::string TeamRequestText() override { return Wenki_TeamForm != nullptr ? Wenki_TeamForm->LeaderCode : std::string {}; }
	std::string MailAddressPart() override
	{
		return Jarvo_SendMailForm != nullptr ? Jarvo_SendMailForm->Prefix : std::string {};
	}
	std::string MailText() override
	{
		return Jarvo_SendMailForm != nullptr ? Jarvo_SendMailForm->SentText : std::string {};
	}
	// 14/2 and 14/3 carry the request's player, 14/4 the friend being removed.
	std::int32_t FriendTargetId() override { return Brelo_ICQList != nullptr ? Brelo_ICQList->RequesterId : 0; }
	std::uint8_t FriendAnswer() override { return Brelo_ICQList != nullptr ? Brelo_ICQList->RequestAnswer : 0; }
	std::int32_t SelectedFriendId() override { return Brelo_ICQList != nullptr ? Brelo_ICQList->RemoveId : 0; }
	std::int32_t BlacklistEntryId() override
	{
		return Morla_BlackNameListForm != nullptr ? Morla_BlackNameListForm->PendingId : 0;
	}
	std::string BlacklistEntryName() override
	{
		return Morla_BlackNameListForm != nullptr ? Morla_BlackNameListForm->PendingName : std::string {};
	}
	std::int32_t PlayerId() override { return Player != nullptr ? static_cast<std::int32_t>(Player->Id) : 0; }
	// The house mailbox's letter under way.
	std::string MailboxRecipient() override { return FurMailBoxForm != nullptr ? FurMailBoxForm->SentTarget : std::string {}; }
	std::string MailboxLetter() override { return FurMailBoxForm != nullptr ? FurMailBoxForm->SentLetter : std::string {}; }
};

ShellSocialSend gShellSocialSend;

} // namespace

net::SocialSendState &ShellSocialSendState() { return gShellSocialSend; }

} // namespace orvel
