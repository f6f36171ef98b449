// The stall name plate `TVenderItem` (item model): the picture above a player with an open
// stall; a double click on one's own plate opens the open stalls' windows, on another
// player's plate it asks the server for the contents of that player's open stalls.
#pragma once

#include <array>
#include <cstdint>

#include "items/Jarvo_item.h"

namespace orvel {

// What the plate needs of the players, the stall windows and the rules.
class StallPlateHost {
public:
	virtual ~StallPlateHost() = default;
	// The paged character information window is shown: no plate is drawn or pointed at.
	virtual bool InfoWindowShown() const = 0;
	virtual std::uint32_t LocalPlayerId() const = 0;
	// The item, pet and utensil stall flags of a player (the local one or one on the map).
	virtual std::array<bool, 3> StallFlags(std::uint32_t playerId) const = 0;
	// Shows the local player's stall window of a kind: 0 item, 1 pet, 2 utensil.
	virtual void ShowStallWindow(int kind) = 0;
	// The item lock refuses trading; it shows its own text.
	virtual bool TradeLocked() = 0;
	// The stall manager's owner id, carried by the stall requests.
	virtual void SetStallOwnerId(std::uint32_t id) = 0;
	virtual void Send(std::uint8_t kind, std::uint8_t sub) = 0;
	// The router whose focus must not outlive the plate.
	virtual TJarvo_HInputDevice *Input() const = 0;
};

class TVenderItem final : public TJarvo_itemObject {
public:
	explicit TVenderItem(StallPlateHost &host);
	~TVenderItem() override;

	std::uint32_t PlateOwnerId = 0;

	// At every opening of a stall: the plate picture and its size, and the owner.
	void Setup(std::uint32_t OwnerId);
	void SetPos(std::int32_t X, std::int32_t Y) { SetPosition(X, Y); }
	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	void DblClick() override;
	// The router hands the plate its left press, as it does the other map objects.
	bool TakesRouterPress() const override { return true; }

private:
	StallPlateHost &host_;
};

} // namespace orvel
