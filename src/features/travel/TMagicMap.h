// The magic map (instances, travel and navigation): a world map with 32 destinations,
// opened by using a magic-map item; choosing one and confirming hands the item use to the
// server. The item's bag cell carries lock code 16 while the window is open.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

namespace net {
class BodyReader;
class ReceiveRegistry;
} // namespace net

class TJarvo_FixedButton;

inline constexpr std::uint8_t kMagicMapLock = 16;

class TMagicMap : public TJarvo_FixedForm {
public:
	struct Destination {
		const char *Name;
		std::int32_t WorldX, WorldY;
		std::uint16_t Map;
		std::int32_t X, Y;
		bool Hidden;
	};
	static constexpr int DestinationCount = 32;
	static const std::array<Destination, DestinationCount + 1> Destinations; // 1..32
	static constexpr double ScaleX = 12000.0 / (526 - 26), ScaleY = ScaleX;

	explicit TMagicMap(TJarvo_GrBasic *AParent = nullptr);
	~TMagicMap() override;

	std::array<TJarvo_FixedButton *, DestinationCount + 1> DestButtons {};
	TJarvo_FixedButton *CloseButton = nullptr;
	std::int32_t Selected = 0;
	std::uint8_t ItemSlot = 0;
	std::uint8_t ItemKind = 0;

	void OpenForItem(std::uint8_t Slot, std::uint8_t Kind);
	void DestClick(std::int32_t Tag);
	void MoveConfirmed();
	void Hide() override;
	void HandleDurability(net::BodyReader &Body);
	void HandleUnlock(net::BodyReader &Body);

	static std::string HintOf(int destination);

private:
	// The refusals DestClick shares with OpenForItem, in their order after the slot checks.
	bool RefusedHere(bool slotChecks, std::uint8_t slot);
	void ReleaseCell();
};

extern TMagicMap *MagicMap;

// 23/168 and 23/169.
void RegisterMagicMapRoutes(net::ReceiveRegistry &registry);

} // namespace orvel
