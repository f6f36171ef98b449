// The sightseeing window (instances, travel and navigation): the server names a pet
// (87/1); six place pictures and six of the pet's affection values cover the screen
// until a place is chosen or the window closes, which sends the choice back (87/1).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

namespace net {
class BodyReader;
class ReceiveRegistry;
} // namespace net

class TJarvo_panel;

class TSightSeeForm : public TJarvo_FixedForm {
public:
	explicit TSightSeeForm(TJarvo_GrBasic *AParent = nullptr);
	~TSightSeeForm() override;

	std::uint8_t Choice = 0;
	std::uint16_t PetNo = 0;
	std::array<TJarvo_panel *, 7> Places {}; // 1..6

	void Show() override;
	void Hide() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	void OnServerMessage(net::BodyReader &Body);
	void PlaceClick(std::int32_t Tag);
	// Where value i (1..6) of the affection column stands.
	static std::int32_t ValueTop(int i) { return 357 + 18 * (i - 1) + (i > 4 ? 30 : 0); }
};

extern TSightSeeForm *SightSeeForm;

// 87/1.
void RegisterSightseeingRoutes(net::ReceiveRegistry &registry);

} // namespace orvel
