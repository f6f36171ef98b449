// House, camp and crafting messages (kinds 64, 65, 68, 72, 76 and 81; server
// protocol): crafting at furniture and utensils, the house camp with its shape
// and pillars, the pack window, the blackboard, the maid and special floors.
// Body encoders, the texts the windows prepare, and the client state their
// builder reads.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "net/MessageKinds.h"

namespace orvel::net {

enum class CraftingSub : std::uint8_t { Start = 1, Next = 2, QueueNext = 3, Stop = 4 };
enum class HouseCampSub : std::uint8_t {
	Use = 1,
	TakeBack = 2,
	UtensilFirst = 3,
	UtensilSecond = 4,
	Layout = 5,
	Pillars = 11,
	Shape = 12,
};
enum class PackSub : std::uint8_t { ToBag = 1, Within = 2, FromBag = 3, TakeOut = 4 };
enum class BlackboardSub : std::uint8_t { Open = 1, Write = 2, Delete = 3 };
enum class MaidSub : std::uint8_t { Props = 1, Partners = 2, Costume = 3, WindowClosed = 250 };
enum class SpecialFloorSub : std::uint8_t { PickUp = 1 };

inline constexpr std::size_t kHousePillarCount = 84;

// Where the crafting tool lies (1 bag, 2 bank) and its slot.
struct CraftTool {
	std::uint8_t place = 0;
	std::uint8_t slot = 0;
};

// The crafting partner's index (a 32-bit field, sent as its low byte) and id.
struct CraftPartner {
	std::int32_t index = 0;
	std::int32_t id = 0;
};

struct CraftBagMaterial {
	std::uint8_t slot = 0;
	std::uint8_t quantity = 0;
};

struct HouseCampUse {
	std::int32_t ownerId = 0;
	std::uint16_t campNo = 0;
};

struct HouseShapeFields {
	std::uint8_t shape = 0;
	std::uint8_t slot = 0;
	std::uint8_t mode = 0;
};

// The pack window's three stored bytes.
struct PackMoveFields {
	std::uint8_t first = 0;
	std::uint8_t second = 0;
	std::uint8_t count = 0;
};

// 64/1 is the craft request text (it begins with the kind byte and carries no
// sub-code) followed by the tool and partner fields.
std::string EncodeCraftStart(std::string_view craftRequest, const CraftTool &tool, const CraftPartner &partner);
std::string EncodeCraftNext(
    std::uint16_t utensilId, std::uint8_t entry, const CraftTool &tool, const CraftPartner &partner);
std::string EncodeCraftEntry(CraftingSub sub, std::uint8_t entry);
std::string EncodeCampUse(const HouseCampUse &use);
// Sub-codes 2 (bag slot) and 5 (house layout).
std::string EncodeHouseCampByte(HouseCampSub sub, std::uint8_t value);
std::string EncodeHouseUtensil(HouseCampSub sub, std::uint16_t utensilId);
std::string EncodePillarChanges(std::string_view changes);
std::string EncodeHouseShape(const HouseShapeFields &shape);
std::string EncodePackMove(PackSub sub, const PackMoveFields &move);
std::string EncodePackTakeOut(std::uint8_t packCell);
// Sub-code 1 carries only the utensil id; 2 and 3 the board text after it.
std::string EncodeBlackboard(BlackboardSub sub, std::int32_t utensilId, std::string_view boardText = {});
std::string EncodeMaidRequest(std::uint8_t sub, std::uint8_t maidPiece, std::string_view request);
std::string EncodeSpecialFloorPickUp();

// The crafting window's request: "@", the furniture and recipe numbers, the
// repeats, the counted bag list and the counted furniture list.
std::string BuildCraftRequestText(std::uint16_t furnitureNo, std::uint16_t recipe, std::uint8_t repeats,
    std::span<const CraftBagMaterial> bag, std::span<const std::uint16_t> furniture);
// The pillar change list: position and new value of each pillar that differs.
std::string BuildPillarChanges(
    std::span<const std::uint8_t, kHousePillarCount> stored, std::span<const std::uint8_t, kHousePillarCount> current);
std::string BuildBlackboardWrite(std::uint8_t position, std::string_view text);
std::string BuildBlackboardDelete(std::uint8_t position);

class HouseSendState {
public:
	virtual ~HouseSendState() = default;
	virtual std::string CraftRequestText() = 0; // TZello_MakeThingInfoForm
	virtual CraftTool CraftToolPlace() = 0; // TZello_MakeThingForm
	virtual CraftPartner CraftingPartner() = 0; // TPlayer
	virtual std::int32_t CurrentUtensilIndex() = 0; // TUtensilManage's current utensil
	virtual std::uint16_t UtensilRecordId(std::int32_t index) = 0; // that record's utensil id
	virtual std::int32_t CraftEntry() = 0; // TUtensilManage's selected crafting entry
	virtual HouseCampUse CampUse() = 0; // TZello_CampManage
	virtual std::uint8_t CampTakeBackSlot() = 0; // TZello_CampManage
	virtual std::uint8_t HouseLayout() = 0; // TPlayer
	virtual std::string PillarChanges() = 0; // TPillarManage's change list
	virtual HouseShapeFields HouseShape() = 0; // TChangeCampForm
	virtual PackMoveFields PackMove() = 0; // TZello_MiniThingGridForm
	virtual std::int32_t BlackboardUtensilId() = 0; // the utensil being used
	virtual std::string BlackboardText() = 0; // Cirva_BlackBoardForm's prepared text
	virtual std::int32_t MaidPiece() = 0; // TMorla_MaidManager's furniture piece
	virtual std::string MaidText() = 0; // TMorla_MaidManager's request text
};

} // namespace orvel::net
