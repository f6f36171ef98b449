// The village card manager in the running client (composition root): its factory, its view
// of the strategic map, the bag, the item table and the boxes, and its answers to the map.
#include <memory>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "features/village/Drobi_VillageCardManage.h"
#include "features/village/VillageCardForm.h"
#include "features/village/Yorva_StrategicMap.h"
#include "features/village/Yorva_WorldVillage.h"
#include "gfx/Kilpa_texmgr.h"
#include "hud/HudShell.h"
#include "items/windows/Jarvo_EquipForm2.h"
#include "net/Kestu_Connect.h"
#include "platform/Clock.h"
#include "shell/Managers.h"
#include "ui/Jarvo_UI_Notice.h"
#include "ui/UiServices.h"
#include "wiring/features/village/VillageWiring.h"

namespace orvel {

namespace {

// Gives the village card manager its surroundings and its place among the game's managers. The
// factory makes an object that owns the manager, hands it the shared host and publishes it in
// gVillageCards, from where messages and other code reach it. The host holds no state: it passes
// questions on to the strategic map, the card window's host, the item table and the notice boxes,
// and falls back to zero, false or an empty text where a map, player or table is absent.
TDrobi_VillageCardManage *gVillageCards = nullptr;

// The city checks, the bag cells and the pictures are the card window's own.
class WiredVillageCardManageHost final : public VillageCardManageHost {
public:
	bool MapExists() const override { return VillageStrategicMap != nullptr; }
	void ShowMap() override
	{
		// Show is called only on a hidden map, so a map already open is left as it is.
		if (VillageStrategicMap != nullptr && !VillageStrategicMap->Visible) VillageStrategicMap->Show();
	}
	std::int32_t MapLeft() const override { return VillageStrategicMap != nullptr ? VillageStrategicMap->GetScreenPos().X : 0; }
	std::int32_t MapTop() const override { return VillageStrategicMap != nullptr ? VillageStrategicMap->GetScreenPos().Y : 0; }
	bool OnCityMap() const override { return Window().OnCityMap(); }
	bool PlayerBusy() const override { return Window().PlayerInBattle(); }
	bool OwnCity() const override { return Window().OwnCity(); }
	bool FortLevel2() const override { return Window().FortLevel2(); }
	std::int32_t PlayerId() const override { return Player != nullptr ? static_cast<std::int32_t>(Player->Id) : 0; }
	std::uint16_t BagItem(int Slot) const override { return Window().BagItem(Slot); }
	// Index 0 is the table's answer for an unknown id.
	bool ItemKnown(std::uint16_t Id) const override { return FItem != nullptr && FItem->IndexOfId(Id) != 0; }
	std::string ItemName(std::uint16_t Id) const override { return FItem != nullptr ? FItem->GetItemName(Id) : std::string(); }
	void MarkCard(int Slot, bool Marked) override
	{
		// Marking overwrites whatever state the cell has, but unmarking clears only CardInUse, so
		// a cell that has since taken another state keeps it.
		VillageCardHost &w = Window();
		if (Marked)
			w.SetCellState(Slot, TVillageCardForm::CardInUse);
		else if (w.CellState(Slot) == TVillageCardForm::CardInUse)
			w.SetCellState(Slot, 0);
	}
	void HideEquipWindow() override
	{
		if (Jarvo_EquipForm2 != nullptr) Jarvo_EquipForm2->Hide();
	}
	std::string OwnerName(std::int32_t OwnerId) const override
	{
		return WorldVillageManage != nullptr ? WorldVillageManage->GetOwnerName(OwnerId) : std::string();
	}
	void Notice(std::string_view Text, std::int32_t Ms) override { ShowNoticeText(Text, Ms); }
	void Ask(std::string_view Text, std::function<void()> OnOk, std::function<void()> OnCancel) override
	{
		// The question goes to the main dialogue; when that box is missing, neither callback runs.
		AskCityQuestion(Text, std::move(OnOk), std::move(OnCancel));
	}
	void ChatSystemLine(std::string_view Text) override { HudAddSystemLine(Text, 0); }
	void SendCard() override
	{
		// Only kind and sub are given here, and without a connection the request is dropped.
		if (net::FConnect != nullptr) net::FConnect->SendMessage(kVillageKind, 37, 0);
	}
	std::int32_t Picture(std::string_view Name) override { return Window().Picture(Name); }
	std::int32_t PictureWidth(std::int32_t Pic) const override { return UiPicWidth(Pic); }
	std::int32_t PictureHeight(std::int32_t Pic) const override { return UiPicHeight(Pic); }
	void DrawPictureFrom(std::int32_t Pic, std::int32_t X, std::int32_t Y, std::int32_t SrcX, std::uint8_t Alpha) override
	{
		// A negative picture index draws nothing. The source starts SrcX pixels into the picture,
		// at its top edge.
		if (TJarvo_CachePicDB *cache = GetPicCache(); cache != nullptr && Pic >= 0)
			cache->DrawPicRectAlpha(Pic, X, Y, Alpha, { SrcX, 0, UiPicWidth(Pic), UiPicHeight(Pic) });
	}
	std::uint32_t TickMs() const override { return platform::TickCount(); }

private:
	// VillageCardWindowHost must answer with a host here, as the reference is formed straight from
	// its pointer.
	static VillageCardHost &Window() { return *VillageCardWindowHost(); }
};

// One static object serves each manager made, so the pointer given to SetHost stays valid for the
// manager's whole life.
WiredVillageCardManageHost gVillageCardManageHost;

class VillageCardManagerObject final : public ManagerObject {
public:
	VillageCardManagerObject()
	{
		// The host is set before the manager is published, so nobody can reach it through
		// gVillageCards without one.
		cards.SetHost(&gVillageCardManageHost);
		gVillageCards = &cards;
	}
	~VillageCardManagerObject() override
	{
		// Cleared only if it still points here: when a second manager is made before the first is
		// destroyed, the first must not wipe out the second's entry.
		if (gVillageCards == &cards) gVillageCards = nullptr;
	}
	TDrobi_VillageCardManage cards;
};

} // namespace

TDrobi_VillageCardManage *WiredVillageCards() { return gVillageCards; }

void InstallVillageCardFactory(bool On)
{
	// Switching off stores an empty factory; a manager already made stays until its owner destroys
	// it.
	SetManagerFactory("TDrobi_VillageCardManage",
	    On ? ManagerFactory([] { return std::make_unique<VillageCardManagerObject>(); }) : ManagerFactory {});
}

void ReceiveVillageCardMessage(net::BodyReader &Body)
{
	// A card message that arrives while no manager exists is dropped unread.
	if (gVillageCards != nullptr) gVillageCards->ReceiveMessage(Body);
}

} // namespace orvel
