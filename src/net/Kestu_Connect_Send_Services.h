// Item messages of the item-service windows: compounding, making items from
// formulas, dyeing, repair, gem removal, enhancement and its recovery,
// potential, sewing, packing, the oven and the washer, transfusion, copy and
// restore, the body-part exchange, partner foraging and the material look-up
// (kind 23; server protocol): body encoders, the texts the windows prepare, and
// the client state their builder reads.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "net/Kestu_Connect_Send_Items.h"

namespace orvel::net {

struct MakeRequest {
	std::uint16_t formula = 0;
	std::string countText; // the count editor
};

// The dye window's slot, colour components and mode (each from a 32-bit field).
struct DyeFields {
	std::uint8_t slot = 0;
	std::int32_t colourA = 0;
	std::int32_t colourB = 0;
	std::int32_t colourC = 0;
	std::int32_t mode = 0;
	bool bodyless = false; // the request carries nothing after its sub-code
};

// An item dropped on a service window and the tool that opened it.
struct ItemToolFields {
	std::uint16_t itemNo = 0;
	std::uint8_t itemSlot = 0;
	std::uint8_t toolSlot = 0;
};

struct PlierFields {
	std::uint8_t itemSlot = 0;
	std::uint8_t toolSlot = 0;
	std::uint8_t choice = 0;
};

struct PotentialFields {
	std::uint8_t pet = 0;
	std::uint8_t value = 0;
};

struct PotentialRestoreFields {
	std::int32_t itemNo = 0;
	std::int32_t partnerSlot = 0;
	std::int32_t toolSlot = 0;
};

struct SewingFields {
	std::int32_t toolSlot = 0;
	std::int32_t valueB = 0;
	std::int32_t valueC = 0;
};

struct ForageFields {
	std::uint8_t itemSlot = 0;
	std::uint8_t partnerSlot = 0;
	std::uint16_t value = 0;
	std::uint8_t countA = 0;
	std::uint8_t countB = 0;
};

struct CompoundMaterial {
	std::uint8_t slot = 0;
	std::uint8_t value = 0;
};

// One filled cell of the oven, the washer or the brewing window.
struct CookingCell {
	std::uint16_t itemNo = 0;
	std::uint8_t count = 0;
	std::uint8_t extra = 0;
};

std::string EncodeMakeFromFormula(std::uint16_t formula, std::uint16_t count);
std::string EncodeDye(const DyeFields &dye);
std::string EncodeDyeSecond(const DyeFields &dye);
// Sub-codes 84 (repair) and 159 (enhancement recovery).
std::string EncodeItemTool(ItemSub sub, const ItemToolFields &fields);
std::string EncodeRemoveGem(const PlierFields &fields);
std::string EncodePetPotential(const PotentialFields &fields);
std::string EncodePotentialRestore(const PotentialRestoreFields &fields);
std::string EncodeSewingKit(std::uint8_t mode, const SewingFields &fields);
std::string EncodeGiftPacking(std::uint8_t mode, std::string_view packingRequest);
std::string EncodeForage(const ForageFields &fields);
std::string EncodeReferMaterial(std::uint16_t itemNo, std::uint8_t slot);

// The compound window's whole body: the option, the number of materials, the
// catalyst flag and slot (0 0 without one), the book slot only when a book is
// placed, then each material's slot and value.
std::string BuildCompoundBody(std::uint8_t option, std::optional<std::uint8_t> catalystSlot,
    std::optional<std::uint8_t> bookSlot, std::span<const CompoundMaterial> materials);
// The washer's and the brewing window's text: the first byte, then each cell.
std::string BuildCookingText(std::uint8_t first, std::span<const CookingCell> cells);
// The oven's text: as the washer's, then a 16-bit value of the window.
std::string BuildOvenText(std::uint8_t first, std::span<const CookingCell> cells, std::uint16_t value);
// Operation 2 or 1 (the two transfusion buttons), the amount, the flag.
std::string BuildTransfusionText(std::uint8_t operation, std::int32_t amount, std::uint8_t flag);
// The copy, restore and packing windows: the tool's slot, then the item's.
std::string BuildToolItemText(std::int32_t toolSlot, std::int32_t itemSlot);
std::string BuildBodyPartText(std::uint8_t part, std::uint16_t firstPartner, std::uint16_t secondPartner);

class ItemServiceSendState {
public:
	virtual ~ItemServiceSendState() = default;
	virtual std::string CompoundBody() = 0; // TZello_CompoundForm.Request, header included
	virtual MakeRequest MakeFields() = 0; // TZello_MakeThingInfoForm
	virtual DyeFields DyeWindowFields() = 0; // TCirva_ChangeColorForm
	virtual ItemToolFields TakeRepairFields() = 0; // TYorva_RepairForm, cleared after the call
	// TUlvo_plierForm; its item slot is cleared after the call.
	virtual PlierFields TakePlierWindowFields() = 0;
	virtual std::string EnhanceRequest() = 0; // TEnhanceEquipForm.Request
	virtual ItemToolFields TakeEnhanceRecoverFields() = 0; // TEquipEnhanceRecoverForm, cleared after the call
	virtual PotentialFields PotentialWindowFields() = 0; // TPotentialForm
	virtual PotentialRestoreFields PotentialRestoreWindowFields() = 0; // TPotentialRecoverForm
	virtual SewingFields SewingKitFields() = 0; // TMorla_SewingKitForm
	virtual std::string PackingRequest() = 0; // TPackingForm.Request
	virtual std::string OvenRequest() = 0; // TOvenForm.Request
	virtual std::string WasherRequest() = 0; // TwasherForm.Request
	virtual std::string BalanceRequest() = 0; // TBalanceForm.Request
	virtual std::string CopyRequest() = 0; // TCopyForm.Request
	virtual std::string RestoreRequest() = 0; // TRestoreForm.Request
	virtual std::string BodyOffRequest() = 0; // TRuvo_BodyOffForm.Request
	virtual ForageFields ForageWindowFields() = 0; // TForageForm
	virtual ItemToolFields ReferMaterialFields() = 0; // TReferToMaterial (no tool slot)
};

} // namespace orvel::net
