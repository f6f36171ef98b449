// The experience a fighter gained, shown over it for two seconds (battle fighters).
#include <string>

#include "battle/TFightHum.h"
#include "gfx/Kilpa_Chinese.h"
#include "platform/Clock.h"

namespace orvel {

void TFightHum::DrawExpText(std::int32_t Dx, std::int32_t Dy)
{
	constexpr std::uint32_t kShownMs = 2000;
	constexpr TColor kRed = 255;
	if (ExpGainShown == 0) return;
	if (platform::TickCount() - ExpGainTick >= kShownMs) {
		ExpGainShown = 0;
		return;
	}
	const std::string text = "Exp:" + std::to_string(ExpGainAmount);
	TKilpa_Chinese::DrawTextBox(PosX + Dx - 20, PosY + Dy - 78, 2, kRed, 0, 8 * static_cast<std::int32_t>(text.size()),
	    12, text, nullptr, true, false);
}

} // namespace orvel
