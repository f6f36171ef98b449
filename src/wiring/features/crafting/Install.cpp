// Installs the glue of item services and crafting at the main window's start-up steps: the
// host, the received routes and the window classes.
#include "wiring/features/crafting/Install.h"

#include <array>
#include <string>
#include <string_view>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Human.h"
#include "actors/Kestu_Player.h"
#include "data/DataTables.h"
#include "features/crafting/BalanceForm.h"
#include "features/crafting/CraftingHost.h"
#include "features/crafting/CraftingStart.h"
#include "features/party/PetTrainForm.h"
#include "hud/HudWindows.h"
#include "hud/SystemSwitches.h"
#include "hud/TalkMsgForm.h"
#include "items/windows/Jarvo_EquipForm2.h"
#include "net/Kestu_Connect_Recv.h"
#include "items/Gd_Utensil.h"
#include "items/Kestu_UtensilManage.h"
#include "rules/MallAndCouple.h"
#include "shell/UtensilShell.h"
#include "shell/StartupWiring.h"
#include "wiring/features/crafting/EquipSetWiring.h"
#include "wiring/items/EquipHost.h"

namespace orvel::wiring::crafting {

namespace {

class ShellCraftingHost final : public CraftingHost {
public:
	bool InterServer() const override { return OnInterserver(); }
	int PartnerCount() const override { return Player != nullptr ? Player->PartnerCount : 0; }
	int PartnerSlotByNo(int partnerNo) const override
	{
		if (Player == nullptr || partnerNo < 1 || partnerNo > 10) return 0;
		return Player->PartnerSlotByNo(static_cast<std::uint8_t>(partnerNo));
	}
	CraftPartner Partner(int slot) const override
	{
		const EquipPartner facts = EquipPartnerOfSlot(slot);
		const THuman *who = slot >= 1 && slot <= 10 ? EquipHolder(slot) : nullptr;
		CraftPartner partner { facts.Exists, facts.Mercenary, facts.InCage, who != nullptr ? who->Name : std::string {} };
		if (who != nullptr) {
			partner.Potential = who->Potential;
			partner.Level = who->Level;
			partner.Element = who->Element;
			partner.Stats = PetAttributes(*who);
			partner.PotentialTradeFree = facts.Exists && FNpc != nullptr
			    && FNpc->GetNpcByte105(static_cast<std::uint16_t>(facts.NpcId)) != 0;
		}
		return partner;
	}
	const TEquip *Worn(int holder, int position) const override { return HolderWorn(holder, position); }
	std::int32_t PointBalance() const override { return PlayerMall().MallPoints; }
	std::uint8_t PlayerPotential() const override { return Player != nullptr ? Player->Potential : 0; }
	std::string PlayerName() const override { return Player != nullptr ? Player->Name : std::string {}; }
	void ChatLine(std::string_view text) override
	{
		if (TTalkMsgForm *box = HudWindows().TalkMsgForm)
			box->AddMessage(Player != nullptr ? static_cast<std::int32_t>(Player->Id) : 0, text, 0);
	}
	bool UtensilIsWasher(int utensilNo) const override
	{
		if (utensilNo <= 0 || utensilNo > 0xFFFF) return false;
		const std::uint16_t index = Utensils().IndexOfId(static_cast<std::uint16_t>(utensilNo));
		return index != 0 && Utensils().Utensil(index).ItemId == 39179;
	}
	WindowPlace EquipWindow() const override
	{
		if (Jarvo_EquipForm2 == nullptr) return {};
		return { Jarvo_EquipForm2->Left, Jarvo_EquipForm2->Top, Jarvo_EquipForm2->Width };
	}
};

ShellCraftingHost gHost;

// The red store is the player's HP bottle store, the blue one its SP store.
class ShellBalanceHost final : public BalanceHost {
public:
	std::int32_t RedStore() const override { return Player != nullptr ? Player->HpBottle : 0; }
	std::int32_t BlueStore() const override { return Player != nullptr ? Player->SpBottle : 0; }
	void SetStores(std::int32_t red, std::int32_t blue) override
	{
		if (Player == nullptr) return;
		Player->HpBottle = red;
		Player->SpBottle = blue;
	}
};

ShellBalanceHost gBalanceHost;

} // namespace

void Install(StartupWiring &wiring)
{
	wiring.attach.push_back([](TForm1 &, ManagerSet &) {
		SetCraftingHost(&gHost);
		SetBalanceHost(&gBalanceHost);
		InstallEquipSetHost(true);
	});
	wiring.detach.push_back([](TForm1 &) {
		SetCraftingHost(nullptr);
		SetBalanceHost(nullptr);
		InstallEquipSetHost(false);
	});
	wiring.routes.push_back([](net::ReceiveDispatcher &receiver) { RegisterCraftingRoutes(receiver.Registry()); });
	wiring.windowClasses.push_back(RegisterCraftingWindowClasses);
}

} // namespace orvel::wiring::crafting
