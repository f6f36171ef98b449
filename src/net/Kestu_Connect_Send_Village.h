// Castle editing and mercenary, strategic world map, city building and city
// shop messages (kinds 70, 90, 92 and 93; server protocol): body encoders and
// the client state their builder reads. Most bodies end with a request text the
// village or city manager prepared; the builder appends it unchanged.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/MessageKinds.h"

namespace orvel::net {

enum class CastleEditSub : std::uint8_t {
	LeaveWar = 3,
	StatusExit = 4,
	WorldCode = 7,
	Editor = 8,
	LeaveEditMap = 9,
	EditWindow = 10,
	PlaceBase = 11,
	SummonWindow = 12,
	Summon = 13,
};
enum class VillageSub : std::uint8_t {
	MapOpen = 1,
	CityBattle = 13,
	MapRequest = 14,
	Tactic = 21,
	Retreat = 33,
	Card = 37,
	EquipSlot = 50,
	ManagerValue = 103,
};
enum class CityBuildingSub : std::uint8_t { Owner = 1, Change = 7, StatusValue = 32, Restock = 43 };
enum class CityShopSub : std::uint8_t { Buy = 1, Sell = 2 };

struct VillageCard {
	std::uint8_t card = 0;
	std::uint16_t first = 0;
	std::uint16_t second = 0;
	std::int32_t value = 0;
};

struct CastleEditorBytes {
	std::uint8_t first = 0;
	std::uint8_t second = 0;
};

// The farm window's editor and byte.
struct MillFields {
	std::string amountText;
	std::uint8_t value = 0;
};

std::string EncodeVillageHeader(MsgKind kind, std::uint8_t sub);
std::string EncodeVillageText(MsgKind kind, std::uint8_t sub, std::string_view text);
std::string EncodeVillageBytes(MsgKind kind, std::uint8_t sub, std::uint8_t first);
std::string EncodeVillageBytes(MsgKind kind, std::uint8_t sub, std::uint8_t first, std::uint8_t second);
std::string EncodeVillageCard(const VillageCard &card);
std::string EncodeCityOwner(std::int32_t playerId);

// The city shop windows' text: their two 32-bit values.
std::string BuildCityShopText(std::int32_t first, std::int32_t second);

// True for the sub-codes of kind 90 that carry the village manager's text, and
// of kind 92 that carry the city manager's.
bool IsVillageTextSub(std::uint8_t sub);
bool IsBuildingTextSub(std::uint8_t sub);

class VillageSendState {
public:
	virtual ~VillageSendState() = default;
	virtual CastleEditorBytes CastleEditor() = 0; // TCastleEdit
	virtual std::uint8_t CastleEditWindowByte() = 0; // TDrobi_CastleEditForm
	virtual std::string CastleText() = 0; // TCastleEdit's prepared text
	virtual std::string SummonText() = 0; // TSummonMercenaryForm
	virtual std::string VillageRequest() = 0; // TWorldVillageManage
	virtual std::string TacticText() = 0; // TTownTacticForm
	virtual std::string RetreatText() = 0; // TTownTacticForm's second text
	virtual VillageCard CardInUse() = 0; // TDrobi_VillageCardManage
	virtual std::uint8_t ThingSlot() = 0; // TThingManage's slot byte
	virtual std::int32_t PlayerId() = 0;
	virtual std::string StructRequest() = 0; // TStructManage
	virtual std::string StructChangeText() = 0; // TStructChgInfo
	virtual MillFields Mill() = 0; // TMillForm
	virtual std::string ShopText() = 0; // TShopInfoForm
	virtual std::string SaleText() = 0; // TShopSaleForm
};

} // namespace orvel::net
