// Item messages of the home's utensils, vehicles and parking, the fish box,
// automatic play, pets and partners, skill books and skill study, structures,
// and the one-window uses (magic map, magnet, toggles, mining, battle items,
// the maid, messages, spray, the body changer, the GPS, gift cards) (kind 23;
// server protocol): body encoders, the texts the windows prepare, and the
// client state their builder reads.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/Kestu_Connect_Send_Items.h"

namespace orvel::net {

struct UtensilSeatFields {
	std::uint16_t cell = 0; // TPlayer.UtensilCell
	std::uint8_t seat = 0; // TPlayer.UtensilSeat
};

// The utensil record chosen for recycling (index 0 to 130) and its value.
struct RecycleFields {
	std::int32_t index = 0;
	std::int32_t value = 0;
};

struct CampChangeFields {
	std::uint8_t slot = 0;
	std::uint8_t camp = 0;
};

struct FishBoxFields {
	std::uint8_t state = 0;
	std::uint8_t value = 0;
};

// Three bytes a window keeps; the first of some from a 32-bit field.
struct WindowBytes {
	std::int32_t a = 0;
	std::uint8_t b = 0;
	std::uint8_t c = 0;
};

struct PartnerClassFields {
	std::uint16_t partnerNo = 0;
	std::uint8_t a = 0;
	std::uint8_t b = 0;
	std::uint8_t c = 0;
};

struct MagnetFields {
	std::int32_t target = 0;
	std::int32_t targetId = 0;
	std::uint8_t answer = 0;
};

std::string EncodeUtensilStart(std::int32_t utensilId, std::uint16_t kindWord);
std::string EncodeUtensilStop(std::int32_t utensilId, std::uint16_t seatUtensil);
std::string EncodeUtensilClick(const UtensilSeatFields &fields);
std::string EncodeUtensilValue(std::uint16_t value);
// The recycled utensil's product byte and value around the fixed item 39051.
std::string EncodeRecycleUtensil(std::uint8_t product, std::uint8_t value);
std::string EncodeChangeCamp(const CampChangeFields &fields);
std::string EncodeFishBox(std::uint8_t state);
std::string EncodeFishBoxRequest(const FishBoxFields &fields);
std::string EncodeFightTest(std::uint8_t a, std::uint8_t b);
// Sub-codes 121 (robot style) and 89 (magic map): three bytes.
std::string EncodeWindowBytes(ItemSub sub, const WindowBytes &bytes);
std::string EncodePartnerClass(const PartnerClassFields &fields);
// Modes 1 to 4; any other mode raises RangeError.
std::string EncodeMagnet(std::uint8_t mode, const MagnetFields &fields);
std::string EncodeMaid(std::uint8_t choice, std::string_view maidRequest);
// Spray modes 2 and 3 (3 carries the slot); body-changer modes 1 to 4 (1 does).
std::string EncodeSpray(std::uint8_t mode, std::uint8_t slot);
std::string EncodeBodyChanger(std::uint8_t mode, std::uint8_t slot);

// Texts the windows prepare.
std::string BuildUtensilBuyText(std::int32_t utensilId, std::uint16_t value);
std::string BuildParkText(std::uint16_t value, std::uint8_t a, std::uint8_t b);
std::string BuildUnparkText(std::uint16_t value);
// The skill tree: operation 1 or 2 and the skill.
std::string BuildSkillTreeText(std::uint8_t operation, std::uint16_t skill);
std::string BuildSkillStudyText(std::uint8_t operation, std::uint16_t first, std::uint16_t second);
std::string BuildNpcSkillStudyText(std::uint16_t index, std::uint16_t value);
std::string BuildBookUseText(std::uint8_t slot, std::uint8_t book);
std::string BuildShareCardText(std::uint8_t slot, std::uint8_t partnerSlot);
std::string BuildStructChangeInfoText(std::uint8_t value);
std::string BuildStructChangeText(std::uint8_t value, std::uint16_t structureKind);
// A byte and an id of the window that opened it, then the entered text after its
// length byte.
std::string BuildEnterMessageText(std::uint8_t a, std::int32_t id, std::string_view text);
// The gift exchange card: operation 1 gives an item, 2 takes a card's entry.
std::string BuildGiftExchangeItemText(std::uint8_t slot, std::uint16_t itemNo, std::uint8_t value);
std::string BuildGiftExchangeCardText(std::uint8_t card, std::uint8_t entry, std::uint16_t value);

class HomeItemSendState {
public:
	virtual ~HomeItemSendState() = default;
	virtual std::int32_t UtensilActiveId() = 0; // TUtensilManage.ActiveId
	virtual std::uint16_t SeatUtensil() = 0; // TPlayer.SeatUtensil
	virtual UtensilSeatFields UtensilSeat() = 0;
	virtual RecycleFields UtensilRecycle() = 0; // RecycleIndex, RecycleValue
	virtual std::uint16_t UtensilKindWord(std::int32_t index) = 0; // the utensil record's kind word
	virtual std::string UtensilBuyRequest() = 0; // TUtensilManage.BuyRequest
	virtual std::string UtensilSetRequest() = 0; // TUtensilManage.SetRequest
	virtual std::string ParkRequest() = 0; // TParkForm.Request
	virtual std::uint8_t FixVehicleSlot() = 0; // TMorla_FixTrafficForm.Vehicle
	virtual CampChangeFields ChangeCamp() = 0; // TChangeCampForm
	virtual FishBoxFields FishBox() = 0; // TFishBoxForm
	virtual std::string AutoPlaySettings() = 0; // TCirva_AutoPlayForm.Settings
	virtual WindowBytes FightTestBytes() = 0; // TFightForm1 (a and b)
	virtual WindowBytes RobotStyle() = 0; // TRuvo_RobotStyle
	virtual std::uint8_t MapStateByte() = 0; // TPlayer.MapStateByte
	virtual PartnerClassFields PartnerClass() = 0; // TRuvo_PetClsMenu
	virtual std::string NpcExpCardRequest() = 0; // TNpcExpCardForm.Request
	virtual std::string ShareCardRequest() = 0; // TShareCard_BtnForm.Request
	virtual std::string SkillTreeRequest() = 0; // TSkillTreeForm.Request
	virtual std::string SkillStudyRequest() = 0; // TSkillStudyForm.Request
	virtual std::string NpcSkillStudyRequest() = 0; // TSkillNpcStudyForm.Request
	virtual std::uint8_t SkillBook() = 0; // TfirstBookForm.Book
	virtual std::string BookRequest() = 0; // TfirstBookForm.Request
	virtual std::string BeerRequest() = 0; // TBeerForm.Request
	virtual std::string StructChangeInfoRequest() = 0; // TStructChgInfo.Request
	virtual std::string StructChangeRequest() = 0; // TStructChgForm.Request
	virtual WindowBytes MagicMap() = 0; // TMagicMap
	virtual MagnetFields Magnet() = 0; // TMorla_MagnetForm
	virtual std::int32_t BattleItemSlot() = 0; // TPlayer.BattleItemSlot
	virtual std::int32_t MaidChoice() = 0; // TMorla_MaidManager's chosen line
	virtual std::string MaidRequest() = 0; // TMorla_MaidManager.Request
	virtual std::string EnterMessageRequest() = 0; // TEnterMsgForm.Request
	virtual std::uint8_t EquipFormUseSlot() = 0; // TJarvo_EquipForm2.UseSlot
	virtual std::string GpsRequest() = 0; // TNewGpsForm.Request
	virtual std::string GiftExchangeRequest() = 0; // TGiftExchangeCardForm.Request
};

} // namespace orvel::net
