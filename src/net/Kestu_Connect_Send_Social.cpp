// Team, friend, mail and blacklist messages (server protocol).
#include "net/Kestu_Connect_Send_Social.h"

#include "net/Kestu_Connect.h"
#include "net/SendBody.h"

namespace orvel::net {

// Encodes team, friend, mail, blacklist and furniture letter messages and queues them from
// SendTeam and SendSocial. Both senders read the same social state source but pass their own
// message kind, then choose fields by sub-code. Related sub-codes share an encoder and take the
// sub-code as an argument, so their bodies differ only in the header. Where the source is null,
// nothing is queued.
std::string EncodeTeamId(TeamSub sub, std::int32_t id) { return StartBody(MsgKind::Team, sub).I32(id).Take(); }

// The answer byte comes before the id here, the reverse of EncodeFriendAnswer; the two layouts are
// not interchangeable.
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
	// The layout depends on the action: AddWithId and Remove carry the id and the name, AddByName
	// the name alone, and any other action ends after its own byte.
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
	// The recipient has a length byte because another text follows it; the reader needs it to find
	// where the letter begins.
	Str8(w, recipient);
	return w.Bytes(letter).Take();
}

void TFConnect::SendTeam(std::uint8_t sub)
{
	using S = TeamSub;
	const auto s = static_cast<S>(sub);
	const auto state = [this] { return Source(sources_.social, MsgKind::Team); };
	switch (s) {
	case S::ApplyToJoin:
	case S::Invite:
		// Applying and inviting both send the target's id; the sub-code alone tells which is
		// meant.
		if (auto *st = state()) Queue(EncodeTeamId(s, st->TeamTargetId()));
		return;
	case S::AnswerApplication:
	case S::AnswerApplicationButton:
		if (auto *st = state()) Queue(EncodeTeamAnswer(s, st->AskTeamAnswer(), st->TeamApplicantId()));
		return;
	case S::Leave:
		// Leaving names the team by its leader's id, not by the id of the player who leaves.
		if (auto *st = state()) Queue(EncodeTeamId(s, st->TeamLeaderId()));
		return;
	case S::AnswerInvitation:
		// Uses the invitation window's answer and the inviter's id, while the application cases
		// above pair their own answer with the applicant.
		if (auto *st = state()) Queue(EncodeTeamAnswer(s, st->InviteTeamAnswer(), st->InviterId()));
		return;
	case S::MemberRequest:
		if (auto *st = state()) Queue(EncodeTeamId(s, st->TeamMemberId()));
		return;
	case S::TeamRequest14:
	case S::TeamRequest15:
		if (auto *st = state()) Queue(EncodeTeamRequest(s, st->TeamRequestText()));
		return;
	}
}

void TFConnect::SendSocial(std::uint8_t sub, std::int32_t param)
{
	using S = SocialSub;
	const auto s = static_cast<S>(sub);
	const auto state = [this] { return Source(sources_.social, MsgKind::Social); };
	switch (s) {
	case S::Mail:
		if (auto *st = state()) Queue(EncodeMail(st->MailAddressPart(), st->MailText()));
		return;
	case S::FriendRequest:
		if (auto *st = state()) Queue(EncodeFriendId(s, st->FriendTargetId()));
		return;
	case S::FriendAnswer:
		// The id comes from the same getter as in a friend request, so the state must point it at
		// the player being answered before this is sent.
		if (auto *st = state()) Queue(EncodeFriendAnswer(st->FriendTargetId(), st->FriendAnswer()));
		return;
	case S::FriendQuery:
		if (auto *st = state()) Queue(EncodeFriendId(s, st->SelectedFriendId()));
		return;
	case S::Blacklist:
		// Param is the action; 0 and above 4 send nothing.
		if (param < 1 || param > 4) return;
		// Id and name are both fetched whatever the action is, and the encoder drops those the
		// action does not use. With AddByName, for example, the id is read but not written.
		if (auto *st = state())
			Queue(
			    EncodeBlacklist(static_cast<BlacklistAction>(param), st->BlacklistEntryId(), st->BlacklistEntryName()));
		return;
	case S::FurnitureLetter6:
	case S::FurnitureLetter7:
		// The sender's own player id leads the body, ahead of the recipient and the letter. Both
		// letter sub-codes read the same mailbox fields.
		if (auto *st = state())
			Queue(EncodeFurnitureLetter(s, st->PlayerId(), st->MailboxRecipient(), st->MailboxLetter()));
		return;
	}
}

} // namespace orvel::net
