// The stall name plates: what a plate asks of the players, the stall windows, the item lock
// and the connection, and the plates kept by player id.
#include "wiring/items/StallPlateHost.h"

#include <map>
#include <memory>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "features/trade/Cirva_PetStallForm.h"
#include "features/trade/Cirva_UtensilStallForm.h"
#include "features/trade/Zello_ItemStallForm.h"
#include "items/Kestu_VenderItem.h"
#include "items/windows/Hobra_Trade.h"
#include "net/Kestu_Connect.h"
#include "rules/EquipChecks.h"
#include "shell/WindowDirectory.h"
#include "ui/Jarvo_UI_Input.h"

namespace orvel {

namespace {

// The local player is compared first, so it is found even while HumManage is null. Other ids go
// through the manager's slot lookup, where a slot of 0 or below counts as not found. The result
// can be null, and callers have to check it.
const TBasePlayer *PlayerById(std::uint32_t id)
{
	if (Player != nullptr && Player->Id == id) return Player;
	if (HumManage == nullptr) return nullptr;
	const std::int32_t slot = HumManage->IndexOfId(id);
	return slot > 0 ? Players.At(slot) : nullptr;
}

class ShellStallPlateHost final : public StallPlateHost {
public:
	bool InfoWindowShown() const override { return Windows().Visible("Cirva_SHowHumInfoForm"); }
	std::uint32_t LocalPlayerId() const override { return Player != nullptr ? Player->Id : 0; }
	std::array<bool, 3> StallFlags(std::uint32_t playerId) const override
	{
		const TBasePlayer *p = PlayerById(playerId);
		if (p == nullptr) return {};
		// The order is fixed: item, pet, utensil stall, the same numbering 0, 1, 2 that
		// ShowStallWindow takes as its kind. An unknown player has all three false.
		return { p->ItemStallOpen != 0, p->PetStallOpen != 0, p->UtensilStallOpen != 0 };
	}
	void ShowStallWindow(int kind) override
	{
		if (kind == 0 && Zello_ItemStallForm != nullptr) Zello_ItemStallForm->Show();
		if (kind == 1 && Cirva_PetStallForm != nullptr) Cirva_PetStallForm->Show();
		if (kind == 2 && Cirva_UtensilStallForm != nullptr) Cirva_UtensilStallForm->Show();
	}
	bool TradeLocked() override { return IsItemActionLocked(2, true, 0); }
	void SetStallOwnerId(std::uint32_t id) override
	{
		if (VenderManage != nullptr) VenderManage->StallOwnerId = static_cast<std::int32_t>(id);
	}
	void Send(std::uint8_t kind, std::uint8_t sub) override
	{
		if (net::FConnect != nullptr) net::FConnect->SendMessage(kind, sub, 0);
	}
	TJarvo_HInputDevice *Input() const override { return MainInputDevice(); }
};

// The plates are built with a reference to the host, so the host is declared first: members are
// destroyed in reverse order, and the plates go before it.
struct StallPlates {
	ShellStallPlateHost host;
	std::map<std::uint32_t, std::unique_ptr<TVenderItem>> byPlayer;
};

StallPlates &Plates()
{
	static StallPlates plates;
	return plates;
}

} // namespace

void StallSignChanged(const TBasePlayer &player)
{
	StallPlates &plates = Plates();
	// A sign of 0 means no open stall, and erasing frees the plate; for a player without one the
	// erase does nothing.
	if (player.StallSign == 0) {
		plates.byPlayer.erase(player.Id);
		return;
	}
	// Indexing adds an empty entry for a new id, which the next line fills. A further change while
	// the stall stays open keeps the same plate and only runs Setup again.
	std::unique_ptr<TVenderItem> &plate = plates.byPlayer[player.Id];
	if (plate == nullptr) plate = std::make_unique<TVenderItem>(plates.host);
	plate->Setup(player.Id);
}

void DrawStallPlate(const THuman &player, std::int32_t x, std::int32_t y)
{
	// Looked up with find, not by index, so drawing a player without a stall adds no empty entry
	// to the map.
	const auto it = Plates().byPlayer.find(player.Id);
	TJarvo_HInputDevice *input = MainInputDevice();
	if (it == Plates().byPlayer.end() || input == nullptr) return;
	TVenderItem &plate = *it->second;
	plate.SetPos(x, y);
	plate.Paint(*input); // its pass draws it
}

} // namespace orvel
