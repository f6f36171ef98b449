// The housing windows' view of the running client.
#include "wiring/features/housing/HousingHost.h"

#include <stdexcept>
#include <utility>

#include "actors/Kestu_Player.h"
#include "data/DataTables.h"
#include "actors/CraftingTime.h"
#include "features/housing/Cirva_ComputerForm.h"
#include "features/housing/Cirva_StorageForms.h"
#include "items/Kestu_BankThing.h"
#include "features/housing/HousingHost.h"
#include "features/housing/Zello_FurAdjust.h"
#include "features/sceneevents/EventSteps.h"
#include "hud/HudWindows.h"
#include "hud/Zello_MainBtnForm.h"
#include "items/ItemHost.h"
#include "items/Kestu_UtensilManage.h"
#include "items/UtensilHost.h"
#include "net/Kestu_Connect.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "rules/PlayerSmallHandlers.h"
#include "shell/CharacterStart.h"
#include "shell/ItemShell.h"
#include "shell/Kestu_Ctrl.h"
#include "shell/UtensilShell.h"
#include "shell/WindowGroups.h"
#include "shell/WindowDirectory.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/Jarvo_UI_Notice.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "ui/UiServices.h"
#include "wiring/features/village/VillageWiring.h"

namespace orvel::wiring::housing {

namespace {

// Gives the housing windows one interface to the client and fills the shared HousingContext they
// work from. ClientHousingHost forwards requests to the item model, the utensils, the connection
// and the local player. AttachHousing points the context at the live objects and hangs callbacks
// on the utensil manager and the player's handlers, through which these reach the housing windows.
// The callbacks look up their window when called, so a window may be made after attaching or be
// gone by then. DetachHousing clears the callbacks and then the context.
class ClientHousingHost final : public HousingHost {
public:
	void Notice(std::string_view text, int ms) override { Items().Host().Notice(text, ms); }
	void Ask(std::string_view text, std::function<void()> ok, std::function<void()> cancel) override
	{
		Items().Host().Ask(text, std::move(ok), std::move(cancel));
	}
	// The box of the item model's questions, as Ask.
	void AskTimed(std::string_view text, int ms, std::function<void()> ok, std::function<void()> cancel) override
	{
		auto *box = dynamic_cast<TJarvo_TalkMsgFormPlus *>(Windows().Find(kSecondDialogue));
		// Throws rather than returns, because otherwise the question would vanish with neither
		// answer run.
		if (box == nullptr) throw std::logic_error("the dialogue box Jarvo_TalkMsgFormPlus18 was never made");
		// ShowMessageEx takes two further callbacks after ok, and both are to act as a cancel. The
		// function is therefore copied twice; moving it into one argument could leave the other
		// empty.
		box->ShowMessageEx(text, ms, std::move(ok), cancel, cancel, false);
	}
	void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t param) override
	{
		if (net::FConnect != nullptr) net::FConnect->SendMessage(kind, sub, param);
	}
	std::int32_t PlayerId() const override { return static_cast<std::int32_t>(LocalPlayer().Id); }
	std::int32_t Gold() const override { return LocalPlayer().Gold; }
	std::uint16_t MapNo() const override { return LocalPlayer().MapNo; }
	std::uint8_t HouseFloor() const override { return LocalPlayer().HouseArea; }
	// The one writer of the floor byte: the furniture grid's origin follows the floor.
	void SetHouseFloor(std::uint8_t floor) override
	{
		// The byte and the grid origin have to change together: writing HouseArea alone would
		// leave the furniture grid on the old floor. Without furniture only the byte is set.
		LocalPlayer().HouseArea = floor;
		if (Utensils().HasFurniture()) Utensils().Furniture().UseFloorOrigin(floor);
	}
	bool CraftingBusy() const override { return Utensils().CraftBlocksAction(); }
	double Now() const override { return Items().Host().Now(); }
	// Taking a piece back closes the scene's window group, as a map change does.
	void HideSceneWindows() override
	{
		if (TAllFormManager *forms = AllFormManager()) forms->HideSceneWindows();
	}
	std::int32_t PointerX() const override { return MainInputDevice() != nullptr ? MainInputDevice()->X : 0; }
	std::int32_t PointerY() const override { return MainInputDevice() != nullptr ? MainInputDevice()->Y : 0; }
	void ShowDepotButton(bool shown) override
	{
		if (TZello_MainBtnForm *bar = HudWindows().MainBtnForm; bar != nullptr && bar->PickupButton != nullptr)
			bar->PickupButton->Visible = shown;
	}
	bool ReadGameFile(std::string_view file, std::string &bytes) const override
	{
		// On failure the caller's bytes are left untouched, so the return value must be checked
		// before they are used.
		auto read = platform::TryReadGameFile(file);
		if (!read) return false;
		bytes = std::move(*read);
		return true;
	}
	std::string DoorplateText() const override { return LocalPlayer().DoorplateText; }
	// Without FCtrl there is no word filter to ask, and the text passes.
	bool IsTextClean(std::string_view text) const override { return FCtrl == nullptr || FCtrl->IsTextClean(text); }
	void PlaySound(std::string_view file) override { Items().Host().PlaySound(file); }
	HouseCraftFacts CraftFacts() const override
	{
		const TPlayer &p = LocalPlayer();
		// Matched by position with HouseCraftFacts. The effect flags come from the utensil
		// manager's player data, the other two from the local player.
		return { Utensils().Player().HouseEffectFlags, CraftSpeedLevel(p), p.InBath != 0 };
	}
	int BankSlotOf(std::uint16_t itemId) const override { return Items().Bank().FindItemSlot(itemId, false); }
	void PlaySceneMusic() override { EventPlaySceneMusic(); }
	std::string PlayerName() const override { return LocalPlayer().Name; }
	std::vector<std::string> BannedWords() const override
	{
		// The words are copied out, so the caller's list does not change with the filter. It is
		// empty while FCtrl is null.
		std::vector<std::string> words;
		if (FCtrl != nullptr)
			for (const FilterWord &w : FCtrl->Words().banned)
				words.push_back(w.word);
		return words;
	}
};

ClientHousingHost gClientHousingHost;

} // namespace

// The item model and the utensil manager must exist before this runs, as their addresses are taken
// here. The context only borrows them and keeps the pointers as they are now, so an FItem or
// pillar object replaced later is not seen until the next attach.
void AttachHousing()
{
	HousingContext &c = HousingWindows();
	c.Host = &gClientHousingHost;
	c.Utensils = &Utensils();
	c.Items = FItem;
	c.Bag = &Items().Lists();
	c.Things = &Items().Things();
	c.Pillars = Utensils().Pillars();
	c.Drag = &Items().Drag();
	c.Mail = &ClientFurMail();
	c.Maid = &ClientMaid();
	// This callback and those below capture nothing and test the window global on each call, so
	// the order of attaching and window creation does not matter.
	Utensils().GatherSelected = [] {
		if (Zello_FurAdjust != nullptr) Zello_FurAdjust->Gather();
	};
	Utensils().RotateSelected = [] {
		if (Zello_FurAdjust != nullptr) Zello_FurAdjust->Rotate();
	};
	Utensils().ComputerEntryEnded = [](std::uint8_t entry) {
		if (ComputerForm != nullptr) ComputerForm->EntryEnded(entry);
	};
	Utensils().ComputerSuspended = [] {
		if (ComputerForm != nullptr) ComputerForm->ResetSlots();
	};
	Utensils().ComputerQueueStopped = [] {
		if (ComputerForm != nullptr) ComputerForm->ClearSlots();
	};
	// The computer's busy byte: a partner is sent only when it was clear.
	Utensils().ComputerPartnerAssigned = [] {
		// With no computer window nothing can be busy, and the partner may go. Otherwise the first
		// call finds 0, sets 1 and answers true; further calls answer false until the byte is
		// cleared elsewhere.
		if (ComputerForm == nullptr) return true;
		if (ComputerForm->PartnerCalled != 0) return false;
		ComputerForm->PartnerCalled = 1;
		return true;
	};
	PlayerSmall().BookItemSet = [](bool desk, int slot, std::uint16_t itemId) {
		// The desk and the bookcase windows have different types, and the conditional needs a
		// common one, hence the cast on the first branch.
		TCirva_BookShelfForm *w = desk ? static_cast<TCirva_BookShelfForm *>(Cirva_UseBookDeskForm) : Cirva_UseBookCaseForm;
		if (w != nullptr) w->SetIcon(slot, itemId);
	};
}

// Undoes AttachHousing. Each callback set there must be cleared here as well, so a new one needs a
// line in both functions.
void DetachHousing()
{
	Utensils().GatherSelected = nullptr;
	Utensils().RotateSelected = nullptr;
	PlayerSmall().BookItemSet = nullptr;
	Utensils().ComputerEntryEnded = nullptr;
	Utensils().ComputerSuspended = Utensils().ComputerQueueStopped = nullptr;
	Utensils().ComputerPartnerAssigned = nullptr;
	// Drops all borrowed pointers at once, the host included. From here on a question from the
	// transformation controller throws, since it looks for this host.
	HousingWindows() = {};
}

} // namespace orvel::wiring::housing
