// Guild and alliance messages (kinds 39 and 43; server protocol). The marker
// 39/59 is also sent by the NPC talk on the sanctuary map.
#include "net/Kestu_Connect_Send_Guild.h"

#include "net/Kestu_Connect.h"
#include "net/NetErrors.h"
#include "net/SendFields.h"

namespace orvel::net {

namespace {

std::uint32_t GuildUnsignedId(std::int32_t id)
{
	CheckRange(id, 0, INT32_MAX, "guild leader id");
	return static_cast<std::uint32_t>(id);
}

} // namespace

std::string EncodeGuildHeader(GuildSub sub) { return HeaderOnly(MsgKind::Guild, sub); }

std::string EncodeGuildText(GuildSub sub, std::string_view text) { return HeaderAndText(MsgKind::Guild, sub, text); }

std::string EncodeGuildTarget(GuildSub sub, std::int32_t targetId)
{
	return StartBody(MsgKind::Guild, sub).I32(targetId).Take();
}

std::string EncodeGuildAnswer(GuildSub sub, std::int32_t targetId, std::uint8_t answer)
{
	return StartBody(MsgKind::Guild, sub).I32(targetId).U8(answer).Take();
}

std::string EncodeGuildMail(std::string_view addressPart, std::string_view mailText)
{
	return StartBody(MsgKind::Guild, GuildSub::Mail).Bytes(addressPart).Bytes(mailText).Take();
}

std::string EncodeGuildRights(const GuildRights &rights)
{
	auto w = StartBody(MsgKind::Guild, GuildSub::Rights);
	w.I32(rights.memberId).U8(Low8(static_cast<std::int64_t>(rights.rights.size())));
	for (const auto &[number, granted] : rights.rights)
		w.U8(number).U8(granted);
	return w.Take();
}

std::string EncodeAllyFunctions(std::uint8_t switchOff)
{
	return HeaderAndBytes(MsgKind::Guild, GuildSub::AllyFunctions, switchOff);
}

std::string EncodeGuildEmblem(std::span<const std::uint8_t, kGuildEmblemBytes> emblem)
{
	auto w = StartBody(MsgKind::Guild, GuildSub::UploadEmblem);
	for (std::uint8_t b : emblem)
		w.U8(b);
	return w.Take();
}

std::string EncodeNamedGuildMail(std::int32_t senderId, std::string_view recipientName, std::string_view mailText)
{
	auto w = StartBody(MsgKind::Guild, GuildSub::NamedMail);
	w.I32(senderId);
	return Str8(w, recipientName).Bytes(mailText).Take();
}

std::string EncodeGoStronghold(std::int32_t playerId, const GuildPlaceTrip &trip)
{
	auto w = StartBody(MsgKind::Guild, GuildSub::GoStronghold);
	return w.I32(playerId).U16(trip.placeNo).U8(trip.a).U8(trip.b).Take();
}

std::string EncodeGuildResource(std::uint8_t choice)
{
	return HeaderAndBytes(MsgKind::Guild, GuildSub::Resources, choice);
}

std::string EncodeAllianceInvite(std::int32_t leaderId)
{
	return StartBody(MsgKind::Alliance, AllianceSub::Invite).U32(GuildUnsignedId(leaderId)).Take();
}

std::string EncodeAllianceAnswer(std::int32_t leaderId, const AllyValues &values, std::uint8_t answer)
{
	auto w = StartBody(MsgKind::Alliance, AllianceSub::Answer);
	return w.U32(GuildUnsignedId(leaderId)).I32(values.a).I32(values.b).U8(answer).Take();
}

std::string EncodeAllianceHeader(AllianceSub sub) { return HeaderOnly(MsgKind::Alliance, sub); }

GuildRights BuildGuildRights(std::int32_t memberId, std::span<const bool, kGuildRightCount> ticked)
{
	GuildRights rights { memberId, {} };
	for (std::size_t i = 0; i < kGuildRightCount; ++i)
		rights.rights.emplace_back(static_cast<std::uint8_t>(i + 1), ticked[i] ? 1 : 0);
	return rights;
}

std::string BuildGuildMailAddress(std::int32_t memberId) { return base::ByteWriter().I32(memberId).Take(); }

std::string BuildGuildMailAddress(std::span<const std::int32_t> memberIds)
{
	base::ByteWriter w;
	w.U8(Low8(static_cast<std::int64_t>(memberIds.size())));
	for (std::int32_t id : memberIds)
		w.I32(id);
	return w.Take();
}

std::string TakeEmblemBatch(std::deque<std::uint32_t> &missing)
{
	base::ByteWriter w;
	for (std::size_t n = 0; n < kGuildEmblemBatch && !missing.empty(); ++n) {
		w.U32(missing.front());
		missing.pop_front();
	}
	return w.Take();
}

std::string BuildHireMercenaryText(std::uint8_t mercenaryKind, std::int32_t amount)
{
	return base::ByteWriter().U8(mercenaryKind).U16(CheckedU16(amount, "mercenary amount")).Take();
}

void TFConnect::SendGuild(std::uint8_t sub)
{
	using S = GuildSub;
	const auto s = static_cast<S>(sub);
	switch (s) {
	case S::Leave:
	case S::Disband:
	case S::MercenaryList:
	case S::SummonWindow:
	case S::StopWork:
	case S::StopMakeWork:
	case S::LeaveStronghold:
	case S::BeforeAllyTalk:
	case S::GuildVillages:
	case S::EnterSanctuary:
		Queue(EncodeGuildHeader(s));
		return;
	case S::Found:
	case S::Invite:
	case S::AnswerInvitation:
	case S::Mail:
	case S::Expel:
	case S::Declaration:
	case S::MakeVice:
	case S::RemoveVice:
	case S::HandOverLeader:
	case S::AnswerLeader:
	case S::AnswerVice:
	case S::Donate:
	case S::Rights:
	case S::AllyFunctions:
	case S::UploadEmblem:
	case S::RequestEmblems:
	case S::HireMercenaries:
	case S::WeaponBankLeft:
	case S::WeaponBankRight:
	case S::NamedMail:
	case S::GoStronghold:
	case S::GuildPage:
	case S::Storage:
	case S::Resources:
		if (auto *state = Source(sources_.guild, MsgKind::Guild)) SendGuildWithState(*state, s);
		return;
	default:
		return; // no row: nothing is sent
	}
}

void TFConnect::SendGuildWithState(GuildSendState &state, GuildSub sub)
{
	using S = GuildSub;
	switch (sub) {
	case S::Found:
		Queue(EncodeGuildText(sub, state.GuildNameText()));
		break;
	case S::Invite:
	case S::Expel:
	case S::MakeVice:
	case S::RemoveVice:
	case S::HandOverLeader:
		Queue(EncodeGuildTarget(sub, state.TargetId()));
		break;
	case S::AnswerInvitation:
	case S::AnswerLeader:
	case S::AnswerVice:
		Queue(EncodeGuildAnswer(sub, state.TargetId(), state.Answer()));
		break;
	case S::Mail: {
		const GuildMailFields mail = state.GuildMail();
		Queue(EncodeGuildMail(mail.addressPart, mail.mailText));
		break;
	}
	case S::Declaration:
		Queue(EncodeGuildText(sub, state.DeclarationText()));
		break;
	case S::Donate:
		Queue(EncodeGuildText(sub, state.DonationBody()));
		break;
	case S::Rights:
		if (auto rights = state.TakeGuildRights()) Queue(EncodeGuildRights(*rights));
		break;
	case S::AllyFunctions:
		Queue(EncodeAllyFunctions(state.AllyFuncOff() ? 0 : 1));
		break;
	case S::UploadEmblem:
		Queue(EncodeGuildEmblem(state.EmblemPicture()));
		break;
	case S::RequestEmblems: {
		const std::string ids = state.EmblemRequest();
		if (!ids.empty()) Queue(EncodeGuildText(sub, ids));
		break;
	}
	case S::HireMercenaries:
		Queue(EncodeGuildText(sub, state.MercenaryBody()));
		break;
	case S::WeaponBankLeft:
	case S::WeaponBankRight:
		Queue(EncodeGuildText(sub, state.WeaponBankBody()));
		break;
	case S::NamedMail: {
		const GuildNamedMail mail = state.NamedMail();
		Queue(EncodeNamedGuildMail(state.PlayerId(), mail.recipientName, mail.mailText));
		break;
	}
	case S::GoStronghold: {
		const GuildPlaceTrip trip = state.PlaceTrip();
		if (trip.placeNo != 0) Queue(EncodeGoStronghold(state.PlayerId(), trip));
		break;
	}
	case S::GuildPage:
		Queue(EncodeGuildText(sub, state.GuildEntries()));
		break;
	case S::Storage:
		Queue(EncodeGuildText(sub, state.StorageBody()));
		break;
	case S::Resources:
		Queue(EncodeGuildResource(state.ResourceChoice()));
		break;
	default:
		break;
	}
}

void TFConnect::SendAlliance(std::uint8_t sub)
{
	using S = AllianceSub;
	const auto s = static_cast<S>(sub);
	if (s == S::Leave || s == S::Refresh) {
		Queue(EncodeAllianceHeader(s));
		return;
	}
	if (s != S::Invite && s != S::Answer) return;
	auto *state = Source(sources_.guild, MsgKind::Alliance);
	if (state == nullptr) return;
	if (s == S::Invite)
		Queue(EncodeAllianceInvite(state->AllyTarget()));
	else
		Queue(EncodeAllianceAnswer(state->AllyTarget(), state->AllyQuestionValues(), state->Answer()));
}

} // namespace orvel::net
