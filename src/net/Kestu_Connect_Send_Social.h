// Team, friend, mail and blacklist messages (kinds 13 and 14; server protocol):
// body encoders and the client state their builder reads.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/MessageKinds.h"

namespace orvel::net {

// Team sub-codes 1, 4, 7 and 9 carry one id.
std::string EncodeTeamId(TeamSub sub, std::int32_t id);
// Sub-codes 3, 8 and 10: an answer byte and the other player's id.
std::string EncodeTeamAnswer(TeamSub sub, std::uint8_t answer, std::int32_t id);
// Sub-codes 14 and 15: the team window's prepared request text.
std::string EncodeTeamRequest(TeamSub sub, std::string_view requestText);

std::string EncodeMail(std::string_view addressPart, std::string_view mailText);
// Sub-codes 2 and 4.
std::string EncodeFriendId(SocialSub sub, std::int32_t id);
std::string EncodeFriendAnswer(std::int32_t id, std::uint8_t answer);
// The blacklist; the id travels only when adding with an id or removing.
std::string EncodeBlacklist(BlacklistAction action, std::int32_t id, std::string_view name);
// Sub-codes 6 and 7: a letter of a home's furniture mailbox.
std::string EncodeFurnitureLetter(
    SocialSub sub, std::int32_t playerId, std::string_view recipient, std::string_view letter);

class SocialSendState {
public:
	virtual ~SocialSendState() = default;
	// Team rules and question boxes.
	virtual std::int32_t TeamTargetId() = 0; // THobra_TeamManage.TargetId
	virtual std::int32_t TeamApplicantId() = 0; // THobra_TeamManage.ApplicantId
	virtual std::uint8_t AskTeamAnswer() = 0; // THobra_AskTeamMenu.Answer
	virtual std::uint8_t InviteTeamAnswer() = 0; // THobra_InviteTeamMenu.Answer
	virtual std::int32_t InviterId() = 0; // THobra_InviteTeamMenu.InviterId
	virtual std::int32_t TeamLeaderId() = 0; // the player's THuman.TeamLeaderId
	virtual std::int32_t TeamMemberId() = 0; // TWenki_TeamForm.MemberId
	virtual std::string TeamRequestText() = 0; // TWenki_TeamForm.RequestText
	// Mail and friends.
	virtual std::string MailAddressPart() = 0; // TJarvo_SendMailForm.AddressPart
	virtual std::string MailText() = 0; // the mail window's memo
	virtual std::int32_t FriendTargetId() = 0; // TBrelo_ICQList.TargetId
	virtual std::uint8_t FriendAnswer() = 0; // TBrelo_ICQList.Answer
	virtual std::int32_t SelectedFriendId() = 0; // TBrelo_ICQList.SelectedFriendId
	// Blacklist window.
	virtual std::int32_t BlacklistEntryId() = 0;
	virtual std::string BlacklistEntryName() = 0;
	// The local player and the furniture mailbox.
	virtual std::int32_t PlayerId() = 0;
	virtual std::string MailboxRecipient() = 0;
	virtual std::string MailboxLetter() = 0;
};

} // namespace orvel::net
