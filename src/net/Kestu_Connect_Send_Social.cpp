// Team, friend, mail and blacklist messages (server protocol).
#include "net/Kestu_Connect_Send_Social.h"

#include "net/Kestu_Connect.h"
#include "net/SendBody.h"

namespace orvel::net {

std::string EncodeTeamId(TeamSub sub, std::int32_t id) { return StartBody(MsgKind::Team, sub).I32(id).Take(); }

std::string EncodeTeamAnswer(TeamSub sub, std::uint8_t answer, std::int32_t id)
{
	return StartBody(MsgKind::Team, sub).U8(answer).I32(id).Take();
}

std::string EncodeTeamRequest(TeamSub sub, std::string_view requestText)
{
	return HeaderAndText(MsgKind::Team, sub, requestText);
}

std::string EncodeMail(std::string_view addressPart, std::string_view mailText)
{
	return StartBody(MsgKind::Social, SocialSub::Mail).Bytes(addressPart).Bytes(mailText).Take();
}

std::string EncodeFriendId(SocialSub sub, std::int32_t id) { return StartBody(MsgKind::Social, sub).I32(id).Take(); }

std::string EncodeFriendAnswer(std::int32_t id, std::uint8_t answer)
{
	return StartBody(MsgKind::Social, SocialSub::FriendAnswer).I32(id).U8(answer).Take();
}

std::string EncodeBlacklist(BlacklistAction action, std::int32_t id, std::string_view name)
{
	auto w = StartBody(MsgKind::Social, SocialSub::Blacklist);
	w.U8(static_cast<std::uint8_t>(action));
	if (action == BlacklistAction::AddWithId || action == BlacklistAction::Remove) {
		w.I32(id);
		Str8(w, name);
	} else if (action == BlacklistAction::AddByName) {
		Str8(w, name);
	}
	return w.Take();
}

std::string EncodeFurnitureLetter(
    SocialSub sub, std::int32_t playerId, std::string_view recipient, std::string_view letter)
{
	auto w = StartBody(MsgKind::Social, sub);
	w.I32(playerId);
	Str8(w, recipient);
	return w.Bytes(letter).Take();
}

void TFConnect::SendTeam(std::uint8_t sub)
{
	using S = TeamSub;
	const auto s = static_cast<S>(sub);
	switch (s) {
	case S::ApplyToJoin:
	case S::AnswerApplication:
	case S::Leave:
	case S::Invite:
	case S::AnswerInvitation:
	case S::MemberRequest:
	case S::AnswerApplicationButton:
	case S::TeamRequest14:
	case S::TeamRequest15:
		break;
	default:
		return;
	}
	auto *state = Source(sources_.social, MsgKind::Team);
	if (state == nullptr) return;
	switch (s) {
	case S::ApplyToJoin:
	case S::Invite:
		Queue(EncodeTeamId(s, state->TeamTargetId()));
		break;
	case S::AnswerApplication:
	case S::AnswerApplicationButton:
		Queue(EncodeTeamAnswer(s, state->AskTeamAnswer(), state->TeamApplicantId()));
		break;
	case S::Leave:
		Queue(EncodeTeamId(s, state->TeamLeaderId()));
		break;
	case S::AnswerInvitation:
		Queue(EncodeTeamAnswer(s, state->InviteTeamAnswer(), state->InviterId()));
		break;
	case S::MemberRequest:
		Queue(EncodeTeamId(s, state->TeamMemberId()));
		break;
	case S::TeamRequest14:
	case S::TeamRequest15:
		Queue(EncodeTeamRequest(s, state->TeamRequestText()));
		break;
	}
}

void TFConnect::SendSocial(std::uint8_t sub, std::int32_t param)
{
	using S = SocialSub;
	const auto s = static_cast<S>(sub);
	if (sub < static_cast<std::uint8_t>(S::Mail) || sub > static_cast<std::uint8_t>(S::FurnitureLetter7)) return;
	// The blacklist reads Param as its action; 0 and above 4 send nothing.
	if (s == S::Blacklist && (param < 1 || param > 4)) return;
	auto *state = Source(sources_.social, MsgKind::Social);
	if (state == nullptr) return;
	switch (s) {
	case S::Mail:
		Queue(EncodeMail(state->MailAddressPart(), state->MailText()));
		break;
	case S::FriendRequest:
		Queue(EncodeFriendId(s, state->FriendTargetId()));
		break;
	case S::FriendAnswer:
		Queue(EncodeFriendAnswer(state->FriendTargetId(), state->FriendAnswer()));
		break;
	case S::FriendQuery:
		Queue(EncodeFriendId(s, state->SelectedFriendId()));
		break;
	case S::Blacklist:
		Queue(EncodeBlacklist(
		    static_cast<BlacklistAction>(param), state->BlacklistEntryId(), state->BlacklistEntryName()));
		break;
	case S::FurnitureLetter6:
	case S::FurnitureLetter7:
		Queue(EncodeFurnitureLetter(s, state->PlayerId(), state->MailboxRecipient(), state->MailboxLetter()));
		break;
	}
}

} // namespace orvel::net
