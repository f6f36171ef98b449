// Castle editing, strategic map, city building and city shop messages (server
// protocol).
#include "net/Kestu_Connect_Send_Village.h"

#include <algorithm>
#include <array>

#include "net/Kestu_Connect.h"
#include "net/SendFields.h"

namespace orvel::net {

namespace {

// Sub-codes of kind 90 whose body is the header followed by VillageRequest(). SendVillage looks
// here before its switch, so a value added here would hide a switch case of the same number. At
// present the two share none: 34 is listed and takes the request text, 33 is not and reaches
// Retreat.
constexpr std::array<std::uint8_t, 23> kVillageTextSubs { 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 15, 16, 17, 18, 19, 20, 31,
	32, 34, 35, 36, 101, 102 };
// Kind 92 has two tables and a switch, and a sub-code belongs to exactly one of them. The header
// table is tested first, so a number entered in both tables would go out without its text.
constexpr std::array<std::uint8_t, 20> kVillageBuildingTextSubs { 3, 4, 5, 6, 8, 9, 10, 12, 13, 14, 15, 16, 33, 35, 37,
	38, 40, 41, 44, 200 };
constexpr std::array<std::uint8_t, 15> kVillageBuildingHeaderSubs { 2, 11, 31, 36, 42, 202, 203, 205, 206, 207, 208, 210, 211,
	212, 213 };

template <std::size_t N> bool VillageListed(const std::array<std::uint8_t, N> &subs, std::uint8_t sub)
{
	// std::array fills missing initialisers with zeros, so a table declared longer than its list
	// would otherwise match sub-code 0. The zero test rules that out, and it also means 0 can't be
	// enabled by adding it to a table.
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

// Writes its own header, 90 then 37, so the caller passes neither kind nor sub-code. The server
// reads the fields by position, which makes the order card, first, second, value part of the
// protocol.
std::string EncodeVillageCard(const VillageCard &card)
{
	auto w = StartBody(MsgKind::Village, VillageSub::Card);
	return w.U8(card.card).U16(card.first).U16(card.second).I32(card.value).Take();
}

std::string EncodeCityOwner(std::int32_t playerId)
{
	return StartBody(MsgKind::CityBuilding, CityBuildingSub::Owner).I32(playerId).Take();
}

// The result has no kind or sub-code; EncodeVillageText puts those in front when a shop text is
// sent. Small numbers leave zero bytes inside the string, so it has to travel with its length and
// not as a C string.
std::string BuildCityShopText(std::int32_t first, std::int32_t second)
{
	return base::ByteWriter().I32(first).I32(second).Take();
}

bool IsVillageTextSub(std::uint8_t sub) { return VillageListed(kVillageTextSubs, sub); }

bool IsBuildingTextSub(std::uint8_t sub) { return VillageListed(kVillageBuildingTextSubs, sub); }

// 5, 6 and everything outside the table send nothing.
void TFConnect::SendCastleEdit(std::uint8_t sub)
{
	using S = CastleEditSub;
	constexpr MsgKind k = MsgKind::CastleEdit;
	// Looked up through a lambda so that only the cases needing client state ask for it. The
	// header-only cases go out without a village source, and a null result ends the other cases
	// with nothing queued.
	const auto state = [this] { return Source(sources_.village, k); };
	// The enum has a fixed 8-bit type, so casting an unlisted number is well defined. Such a
	// number, 14 for example, matches no case and falls out of the switch.
	switch (static_cast<S>(sub)) {
	case S::LeaveWar:
	case S::StatusExit:
	case S::WorldCode:
	case S::LeaveEditMap:
	case S::SummonWindow:
		Queue(EncodeVillageHeader(k, sub));
		return;
	case S::Editor:
		if (auto *st = state()) {
			// Fetched once into a local, so both bytes come from the same call.
			const CastleEditorBytes bytes = st->CastleEditor();
			Queue(EncodeVillageBytes(k, sub, bytes.first, bytes.second));
		}
		return;
	case S::EditWindow:
		if (auto *st = state()) Queue(EncodeVillageBytes(k, sub, st->CastleEditWindowByte()));
		return;
	case S::PlaceBase:
		if (auto *st = state()) Queue(EncodeVillageText(k, sub, st->CastleText()));
		return;
	case S::Summon:
		if (auto *st = state()) Queue(EncodeVillageText(k, sub, st->SummonText()));
		return;
	}
}

// The sub-codes of the manager's request text stand in their table, the others
// in the switch.
void TFConnect::SendVillage(std::uint8_t sub, std::int32_t param)
{
	using S = VillageSub;
	constexpr MsgKind k = MsgKind::Village;
	const auto state = [this] { return Source(sources_.village, k); };
	// Leaves here even when the state is null, so a listed sub-code never goes on to the switch.
	if (IsVillageTextSub(sub)) {
		if (auto *st = state()) Queue(EncodeVillageText(k, sub, st->VillageRequest()));
		return;
	}
	switch (static_cast<S>(sub)) {
	case S::MapOpen:
	case S::CityBattle:
	case S::MapRequest:
		Queue(EncodeVillageHeader(k, sub));
		return;
	case S::Tactic:
		if (auto *st = state()) Queue(EncodeVillageText(k, sub, st->TacticText()));
		return;
	case S::Retreat:
		if (auto *st = state()) Queue(EncodeVillageText(k, sub, st->RetreatText()));
		return;
	case S::Card:
		if (auto *st = state()) Queue(EncodeVillageCard(st->CardInUse()));
		return;
	case S::EquipSlot:
		if (auto *st = state()) Queue(EncodeVillageBytes(k, sub, st->ThingSlot()));
		return;
	case S::ManagerValue:
		// The one sub-code of this kind that uses param. It needs no client state, and one byte of
		// the value is sent.
		Queue(EncodeVillageBytes(k, sub, Low8(param)));
		return;
	}
}

// As the strategic map: the header-only and the text sub-codes in their tables.
void TFConnect::SendCityBuilding(std::uint8_t sub, std::int32_t param)
{
	using S = CityBuildingSub;
	constexpr MsgKind k = MsgKind::CityBuilding;
	const auto state = [this] { return Source(sources_.village, k); };
	if (VillageListed(kVillageBuildingHeaderSubs, sub)) {
		Queue(EncodeVillageHeader(k, sub));
		return;
	}
	if (IsBuildingTextSub(sub)) {
		if (auto *st = state()) Queue(EncodeVillageText(k, sub, st->StructRequest()));
		return;
	}
	switch (static_cast<S>(sub)) {
	case S::Owner:
		if (auto *st = state()) Queue(EncodeCityOwner(st->PlayerId()));
		return;
	case S::Change:
		if (auto *st = state()) Queue(EncodeVillageText(k, sub, st->StructChangeText()));
		return;
	case S::StatusValue:
		Queue(EncodeVillageBytes(k, sub, Low8(param)));
		return;
	case S::Restock:
		if (auto *st = state()) {
			const MillFields mill = st->Mill();
			// The amount is parsed before Queue runs, so an empty or non-numeric editor raises
			// ConvertError and no body is queued. With the text "12" and value 3 the body is 92,
			// 43, 12, 3.
			Queue(EncodeVillageBytes(k, sub, Low8(ReadEditorInt(mill.amountText)), mill.value));
		}
		return;
	}
}

void TFConnect::SendCityShop(std::uint8_t sub)
{
	constexpr MsgKind k = MsgKind::CityShop;
	const auto state = [this] { return Source(sources_.village, k); };
	switch (static_cast<CityShopSub>(sub)) {
	case CityShopSub::Buy:
		if (auto *st = state()) Queue(EncodeVillageText(k, sub, st->ShopText()));
		return;
	case CityShopSub::Sell:
		if (auto *st = state()) Queue(EncodeVillageText(k, sub, st->SaleText()));
		return;
	}
}

} // namespace orvel::net
