// The send builder's item-service family (wiring): kind 23's crafting, dye, repair
// and other item-service windows. The hair and skin colour window answers the dye fields
// while it sends its 23/38; each other window answers its own request.
#include "actors/hairdye_Form1.h"
#include "features/housing/HousingStart.h"
#include "net/Kestu_Connect.h"
#include "net/Kestu_Connect_Send_Services.h"
#include "wiring/SharedSendStates.h"
#include "wiring/features/crafting/CraftingWiring.h"
#include "wiring/features/crafting/EquipSetWiring.h"
#include "wiring/features/crafting/MakingWiring.h"
#include "wiring/features/party/PartyRequests.h"
#include "wiring/features/party/PetTrainWiring.h"

namespace orvel {

namespace {

class SharedItemServiceSendState final : public net::ItemServiceSendState {
public:
	std::string CompoundBody() override { return CraftingCompoundRequest(); }
	net::MakeRequest MakeFields() override { return CraftingMakeFields(); }
	// The dye window while it sends, the hair dye window otherwise.
	net::DyeFields DyeWindowFields() override
	{
		// The hair and skin colour window's confirmation carries no body.
		if (HairDyeSending()) return { .bodyless = true };
		return DyeWindowRequest();
	}
	net::ItemToolFields TakeRepairFields() override { return CraftingRepairFields(); }
	net::PlierFields TakePlierWindowFields() override { return CraftingPlierFields(); }
	std::string EnhanceRequest() override { return CraftingEnhanceRequest(); }
	net::ItemToolFields TakeEnhanceRecoverFields() override { return CraftingEnhanceRecoverFields(); }
	net::PotentialFields PotentialWindowFields() override { return PotentialRequest(); }
	net::PotentialRestoreFields PotentialRestoreWindowFields() override { return CraftingPotentialRestoreFields(); }
	net::SewingFields SewingKitFields() override { return CraftingSewingKitFields(); }
	std::string PackingRequest() override { return CraftingPackingRequest(); }
	std::string OvenRequest() override { return OvenFormRequest(); }
	std::string WasherRequest() override { return CraftingWasherRequest(); }
	std::string BalanceRequest() override { return CraftingBalanceRequest(); }
	std::string CopyRequest() override { return CraftingCopyRequest(); }
	std::string RestoreRequest() override { return CraftingRestoreRequest(); }
	std::string BodyOffRequest() override { return BodyOffRequestText(); }
	net::ForageFields ForageWindowFields() override { return PartyForageFields(); }
	net::ItemToolFields ReferMaterialFields() override { return CraftingReferMaterialFields(); }
};

SharedItemServiceSendState gSharedItemServiceSendState;

} // namespace

void InstallItemServiceSendState(net::TFConnect &connect)
{
	connect.Sources().itemService = &gSharedItemServiceSendState;
}

} // namespace orvel
