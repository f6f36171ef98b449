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

// Sub-codes 5, 22, 31 to 33, 54 and 55 have no known body and send nothing.
void TFConnect::SendGuild(std::uint8_t sub)
{
	using S = GuildSub;
	const auto s = static_cast<S>(sub);
	const auto state = [this] { return Source(sources_.guild, MsgKind::Guild); };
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
		if (auto *st = state()) Queue(EncodeGuildText(s, st->GuildNameText()));
		return;
	case S::Invite:
	case S::Expel:
	case S::MakeVice:
	case S::RemoveVice:
	case S::HandOverLeader:
		if (auto *st = state()) Queue(EncodeGuildTarget(s, st->TargetId()));
		return;
	case S::AnswerInvitation:
	case S::AnswerLeader:
	case S::AnswerVice:
		if (auto *st = state()) Queue(EncodeGuildAnswer(s, st->TargetId(), st->Answer()));
		return;
	case S::Mail:
		if (auto *st = state()) {
			const GuildMailFields mail = st->GuildMail();
			Queue(EncodeGuildMail(mail.addressPart, mail.mailText));
		}
		return;
	case S::Declaration:
		if (auto *st = state()) Queue(EncodeGuildText(s, st->DeclarationText()));
		return;
	case S::Donate:
		if (auto *st = state()) Queue(EncodeGuildText(s, st->DonationBody()));
		return;
	case S::Rights:
		if (auto *st = state())
			if (auto rights = st->TakeGuildRights()) Queue(EncodeGuildRights(*rights));
		return;
	case S::AllyFunctions:
		if (auto *st = state()) Queue(EncodeAllyFunctions(st->AllyFuncOff() ? 0 : 1));
		return;
	case S::UploadEmblem:
		if (auto *st = state()) Queue(EncodeGuildEmblem(st->EmblemPicture()));
		return;
	case S::RequestEmblems:
		if (auto *st = state())
			if (const std::string ids = st->TakeEmblemRequest(); !ids.empty()) Queue(EncodeGuildText(s, ids));
		return;
	case S::HireMercenaries:
		if (auto *st = state()) Queue(EncodeGuildText(s, st->MercenaryBody()));
		return;
	case S::WeaponBankLeft:
	case S::WeaponBankRight:
		if (auto *st = state()) Queue(EncodeGuildText(s, st->WeaponBankBody()));
		return;
	case S::NamedMail:
		if (auto *st = state()) {
			const GuildNamedMail mail = st->NamedMail();
			Queue(EncodeNamedGuildMail(st->PlayerId(), mail.recipientName, mail.mailText));
		}
		return;
	case S::GoStronghold:
		if (auto *st = state()) {
			const GuildPlaceTrip trip = st->PlaceTrip();
			if (trip.placeNo != 0) Queue(EncodeGoStronghold(st->PlayerId(), trip));
		}
		return;
	case S::GuildPage:
		if (auto *st = state()) Queue(EncodeGuildText(s, st->GuildEntries()));
		return;
	case S::Storage:
		if (auto *st = state()) Queue(EncodeGuildText(s, st->StorageBody()));
		return;
	case S::Resources:
		if (auto *st = state()) Queue(EncodeGuildResource(st->ResourceChoice()));
		return;
	}
}

void TFConnect::SendAlliance(std::uint8_t sub)
{
	using S = AllianceSub;
	const auto s = static_cast<S>(sub);
	const auto state = [this] { return Source(sources_.guild, MsgKind::Alliance); };
	switch (s) {
	case S::Invite:
		if (auto *st = state()) Queue(EncodeAllianceInvite(st->TakeAllyTarget()));
		return;
	case S::Answer:
		if (auto *st = state()) Queue(EncodeAllianceAnswer(st->AllyTarget(), st->AllyQuestionValues(), st->Answer()));
		return;
	case S::Leave:
	case S::Refresh:
		Queue(EncodeAllianceHeader(s));
		return;
	}
}

} // namespace orvel::net
