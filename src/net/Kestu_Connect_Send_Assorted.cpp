// Assorted small service messages (kind 94; server protocol).
#include "net/Kestu_Connect_Send_Assorted.h"

#include "net/Kestu_Connect.h"
#include "net/SendFields.h"

namespace orvel::net {

std::string EncodeAssortedHeader(AssortedSub sub) { return HeaderOnly(MsgKind::Assorted, sub); }

std::string EncodeAssortedText(AssortedSub sub, std::string_view text)
{
	return HeaderAndText(MsgKind::Assorted, sub, text);
}

std::string EncodeAssortedByte(AssortedSub sub, std::uint8_t value)
{
	return HeaderAndBytes(MsgKind::Assorted, sub, value);
}

std::string EncodeAssortedPair(AssortedSub sub, const AssortedBytes &bytes)
{
	return HeaderAndBytes(MsgKind::Assorted, sub, Low8(bytes.first), Low8(bytes.second));
}

std::string EncodeRefillBottle(std::uint8_t bottle, std::string_view refillText)
{
	return StartBody(MsgKind::Assorted, AssortedSub::RefillBottle).U8(bottle).Bytes(refillText).Take();
}

std::string EncodeSkillTreeStudy(const AssortedBytes &bytes)
{
	return StartBody(MsgKind::Assorted, AssortedSub::SkillStudy).U8(Low8(bytes.first)).I32(bytes.value).Take();
}

std::string EncodeForgetPartnerSkill(const AssortedBytes &bytes)
{
	auto w = StartBody(MsgKind::Assorted, AssortedSub::ForgetPartnerSkill);
	return w.U8(Low8(bytes.first)).U8(Low8(bytes.second)).I32(bytes.value).Take();
}

std::string EncodeAssortedSceneBonus(std::int32_t value)
{
	return StartBody(MsgKind::Assorted, AssortedSub::SceneBonus).I32(value).Take();
}

std::string BuildTradeLockQuery() { return std::string(1, '\x01'); }

std::string BuildTradeLockOptions(std::span<const bool, kTradeLockFlags> options)
{
	base::ByteWriter w;
	w.U8(2);
	for (bool on : options)
		w.U8(on ? 1 : 0);
	return w.Take();
}

std::string BuildAssortedGiftText(std::int32_t value, std::uint8_t flag)
{
	return base::ByteWriter().I32(value).U8(flag).Take();
}

std::string BuildRidePetExpText(std::uint8_t first, std::uint8_t second, std::int32_t value)
{
	return base::ByteWriter().U8(first).U8(second).I32(value).Take();
}

// 0, 23 to 26 and above 28 send nothing.
void TFConnect::SendAssorted(std::uint8_t sub, std::int32_t param)
{
	using S = AssortedSub;
	const auto s = static_cast<S>(sub);
	const auto state = [this] { return Source(sources_.assorted, MsgKind::Assorted); };
	switch (s) {
	case S::LuckyStarInfo:
	case S::LuckyStarRules:
	case S::Blessing:
	case S::TeachingStatus:
		Queue(EncodeAssortedHeader(s));
		return;
	case S::SceneBonus:
		Queue(EncodeAssortedSceneBonus(param));
		return;
	case S::SocialValue:
		Queue(EncodeAssortedByte(s, Low8(param)));
		return;
	case S::PetEgg:
		if (auto *st = state()) Queue(EncodeAssortedPair(s, st->PetEggPets()));
		return;
	case S::UseBottle:
		if (auto *st = state()) Queue(EncodeAssortedPair(s, st->MagicBottle()));
		return;
	case S::RefillBottle:
		if (auto *st = state()) Queue(EncodeRefillBottle(Low8(st->MagicBottle().second), st->BottleRefillText()));
		return;
	case S::LuckyStarBet:
		if (auto *st = state()) Queue(EncodeAssortedPair(s, st->LuckyStar()));
		return;
	case S::MagicSpar:
		if (auto *st = state()) Queue(EncodeAssortedPair(s, st->MagicSpar()));
		return;
	case S::SkillStudy:
		if (auto *st = state()) Queue(EncodeSkillTreeStudy(st->SkillTreeView()));
		return;
	case S::ForgetPartnerSkill:
		if (auto *st = state()) Queue(EncodeForgetPartnerSkill(st->SkillNpcView()));
		return;
	case S::PlayerMenu:
		if (auto *st = state()) Queue(EncodeAssortedByte(s, st->PlayerMenuByte()));
		return;
	case S::MemoryCard:
	case S::WasherRestore:
	case S::TestPanel:
	case S::TableGame:
	case S::TradeLock:
	case S::EquipRestore:
	case S::PetTicket:
	case S::RidePetExp:
	case S::ForgingTransfer:
	case S::Gift:
		if (auto *st = state()) Queue(EncodeAssortedText(s, st->WindowText(s)));
		return;
	}
}

} // namespace orvel::net
