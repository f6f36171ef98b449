// Castle editing, strategic map, city building and city shop messages (server
// protocol).
#include "net/Kestu_Connect_Send_Village.h"

#include <algorithm>
#include <array>

#include "net/Kestu_Connect.h"
#include "net/SendFields.h"

namespace orvel::net {

namespace {

constexpr std::array<std::uint8_t, 23> kVillageTextSubs { 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 15, 16, 17, 18, 19, 20, 31,
	32, 34, 35, 36, 101, 102 };
constexpr std::array<std::uint8_t, 20> kVillageBuildingTextSubs { 3, 4, 5, 6, 8, 9, 10, 12, 13, 14, 15, 16, 33, 35, 37,
	38, 40, 41, 44, 200 };
constexpr std::array<std::uint8_t, 13> kVillageBuildingHeaderSubs { 11, 31, 42, 202, 203, 205, 206, 207, 208, 210, 211,
	212, 213 };

template <std::size_t N> bool VillageListed(const std::array<std::uint8_t, N> &subs, std::uint8_t sub)
{
	return sub != 0 && std::find(subs.begin(), subs.end(), sub) != subs.end();
}

} // namespace

std::string EncodeVillageHeader(MsgKind kind, std::uint8_t sub) { return HeaderOnly(kind, sub); }

std::string EncodeVillageText(MsgKind kind, std::uint8_t sub, std::string_view text)
{
	return HeaderAndText(kind, sub, text);
}

std::string EncodeVillageBytes(MsgKind kind, std::uint8_t sub, std::uint8_t first)
{
	return HeaderAndBytes(kind, sub, first);
}

std::string EncodeVillageBytes(MsgKind kind, std::uint8_t sub, std::uint8_t first, std::uint8_t second)
{
	return HeaderAndBytes(kind, sub, first, second);
}

std::string EncodeVillageCard(const VillageCard &card)
{
	auto w = StartBody(MsgKind::Village, VillageSub::Card);
	return w.U8(card.card).U16(card.first).U16(card.second).I32(card.value).Take();
}

std::string EncodeCityOwner(std::int32_t playerId)
{
	return StartBody(MsgKind::CityBuilding, CityBuildingSub::Owner).I32(playerId).Take();
}

std::string BuildCityShopText(std::int32_t first, std::int32_t second)
{
	return base::ByteWriter().I32(first).I32(second).Take();
}

bool IsVillageTextSub(std::uint8_t sub) { return VillageListed(kVillageTextSubs, sub); }

bool IsBuildingTextSub(std::uint8_t sub) { return VillageListed(kVillageBuildingTextSubs, sub); }

void TFConnect::SendCastleEdit(std::uint8_t sub)
{
	using S = CastleEditSub;
	const auto s = static_cast<S>(sub);
	constexpr MsgKind k = MsgKind::CastleEdit;
	switch (s) {
	case S::StatusExit:
	case S::WorldCode:
	case S::SummonWindow:
		Queue(EncodeVillageHeader(k, sub));
		return;
	case S::Editor:
	case S::EditWindow:
	case S::PlaceBase:
	case S::Summon:
		break;
	default:
		return; // 5, 6 and everything outside the table send nothing
	}
	auto *state = Source(sources_.village, k);
	if (state == nullptr) return;
	switch (s) {
	case S::Editor: {
		const CastleEditorBytes bytes = state->CastleEditor();
		Queue(EncodeVillageBytes(k, sub, bytes.first, bytes.second));
		break;
	}
	case S::EditWindow:
		Queue(EncodeVillageBytes(k, sub, state->CastleEditWindowByte()));
		break;
	case S::PlaceBase:
		Queue(EncodeVillageText(k, sub, state->CastleText()));
		break;
	default:
		Queue(EncodeVillageText(k, sub, state->SummonText()));
		break;
	}
}

void TFConnect::SendVillage(std::uint8_t sub, std::int32_t param)
{
	using S = VillageSub;
	const auto s = static_cast<S>(sub);
	constexpr MsgKind k = MsgKind::Village;
	if (s == S::MapOpen || s == S::MapRequest) {
		Queue(EncodeVillageHeader(k, sub));
		return;
	}
	if (s == S::ManagerValue) {
		Queue(EncodeVillageBytes(k, sub, Low8(param)));
		return;
	}
	const bool text = IsVillageTextSub(sub);
	if (!text && s != S::Tactic && s != S::Retreat && s != S::Card && s != S::EquipSlot) return;
	auto *state = Source(sources_.village, k);
	if (state == nullptr) return;
	if (text) {
		Queue(EncodeVillageText(k, sub, state->VillageRequest()));
		return;
	}
	switch (s) {
	case S::Tactic:
		Queue(EncodeVillageText(k, sub, state->TacticText()));
		break;
	case S::Retreat:
		Queue(EncodeVillageText(k, sub, state->RetreatText()));
		break;
	case S::Card:
		Queue(EncodeVillageCard(state->CardInUse()));
		break;
	default:
		Queue(EncodeVillageBytes(k, sub, state->ThingSlot()));
		break;
	}
}

void TFConnect::SendCityBuilding(std::uint8_t sub, std::int32_t param)
{
	using S = CityBuildingSub;
	const auto s = static_cast<S>(sub);
	constexpr MsgKind k = MsgKind::CityBuilding;
	if (VillageListed(kVillageBuildingHeaderSubs, sub)) {
		Queue(EncodeVillageHeader(k, sub));
		return;
	}
	if (s == S::StatusValue) {
		Queue(EncodeVillageBytes(k, sub, Low8(param)));
		return;
	}
	const bool text = IsBuildingTextSub(sub);
	if (!text && s != S::Owner && s != S::Change && s != S::Restock) return;
	auto *state = Source(sources_.village, k);
	if (state == nullptr) return;
	if (text) {
		Queue(EncodeVillageText(k, sub, state->StructRequest()));
		return;
	}
	switch (s) {
	case S::Owner:
		Queue(EncodeCityOwner(state->PlayerId()));
		break;
	case S::Change:
		Queue(EncodeVillageText(k, sub, state->StructChangeText()));
		break;
	default: {
		const MillFields mill = state->Mill();
		Queue(EncodeVillageBytes(k, sub, Low8(ReadEditorInt(mill.amountText)), mill.value));
		break;
	}
	}
}

void TFConnect::SendCityShop(std::uint8_t sub)
{
	const auto s = static_cast<CityShopSub>(sub);
	if (s != CityShopSub::Buy && s != CityShopSub::Sell) return;
	auto *state = Source(sources_.village, MsgKind::CityShop);
	if (state == nullptr) return;
	Queue(EncodeVillageText(MsgKind::CityShop, sub, s == CityShopSub::Buy ? state->ShopText() : state->SaleText()));
}

} // namespace orvel::net
