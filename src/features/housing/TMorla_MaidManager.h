// The house maid's dialogue (housing and furniture): `TMorla_MaidManager` greets the player
// who uses a maid piece and offers the props keeper (76/1), the partner inn (76/2), a
// costume change paid with a costume item (76/3), the implant (23/154) and a few lines. It
// drives the maid's dialogue box and is never drawn itself.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orvel {

// What the maid needs of the interface: her dialogue box (a text with a click, a choice
// list of a size), the windows her keepers open, and her speaker's place.
class MaidHost {
public:
	virtual ~MaidHost() = default;
	virtual void SayText(std::string_view text, std::function<void()> click) = 0;
	virtual void OfferChoices(const std::vector<std::string> &choices, std::int32_t width, std::int32_t height,
	    std::function<void(std::int32_t)> choose) = 0;
	virtual void HideBox() = 0;
	// The speaker (the maid of that piece item) at x, the box's text indented by `indent`.
	virtual void PlaceSpeaker(std::uint16_t itemId, std::int32_t x, std::int32_t indent) = 0;
	virtual void ShowPropsKeeper() = 0;
	virtual void ShowPartnerInn() = 0;
};

// The costume of a maid piece: 1..6 (exact), or 1 for the first and 2 for any other; 0 for
// an item that is no maid piece.
std::uint8_t MaidCostumeOfUtensil(std::uint16_t itemId, bool exact);

class TMorla_MaidManager {
public:
	// The piece of that furniture slot used: the greeting.
	void Open(std::uint16_t pieceSlot);
	void ShowDialog(int mode);
	void MenuChoose(std::int32_t index);
	void CostumeChoose(std::int32_t index);
	void ConfirmClick();
	// Kind 76, from the sub-code on.
	void HandleMessage(std::string_view payload);
	void ClearState();
	bool Busy() const { return Active != 0; }
	// A window opened from her menu is in use: its closing goes through her (76/250).
	bool Serving() const { return PieceSlot != 0 && Active != 0; }

	std::int32_t PieceSlot = 0;
	std::uint16_t FigureItem = 39096; // the speaker's piece item
	std::uint8_t Active = 0;
	std::string Pending; // what 76/x and 23/154 carry after the piece slot

private:
	void PlaceSpeaker();
	void Say(std::string_view text);
	void SayIfAny(std::string_view text);
	// The first usable bag slot 1..50 holding the item; 0 when none.
	int UsableSlotOf(std::uint16_t itemId) const;
};

extern TMorla_MaidManager *MaidManager;

} // namespace orvel
