// Pieces the guild windows share (guilds subsystem): button and frame set-up, the text
// style rule, the 24 x 24 emblem surfaces and the manager's host.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "features/guild/guild_emblem.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"
#include "ui/Jarvo_UI_Memo.h"

namespace orvel {

class THobra_OrganManage;
class GuildHost;

// The manager and its host; either may be null before start-up.
THobra_OrganManage *GuildManager();
GuildHost *GuildWindowHost();

// A fixed button showing its whole picture (W x H from 0, 0), with its Tag.
TJarvo_FixedButton *GuildButton(TJarvo_GrBasic *Parent, std::string_view Pic, std::int32_t X, std::int32_t Y,
    std::int32_t W, std::int32_t H, std::int32_t Tag = 0);
// The close buttons of the shared frame: the small one at the top right and "[ESC]" below.
void AddGuildCloseButtons(TJarvo_GrBasic &Window, std::int32_t BigLeft, std::int32_t BigTop);
// A window on the nine-slice "form_module" frame (source 200 x 180, borders 64, 38, 44, 14).
void SetupModuleFrame(TJarvo_Form &Form, std::int32_t Left, std::int32_t Top, std::int32_t W, std::int32_t H);
inline constexpr TColor kGuildNameColour = 0x1594FF;
void HideIfShown(TJarvo_GrBasic *Window);
// A memo's text without the carriage returns its add-line put at the end.
std::string MemoTextWithoutBreaks(const TJarvo_Memo &Memo);
// A date-time as "yyyy/m/d".
std::string GuildDateText(double Date);
// 2 when the text colour is white, else 0.
constexpr std::uint8_t GuildTextStyle(TColor Colour) { return Colour == 0xFFFFFF ? 2 : 0; }

// A 24 x 24 off-screen picture of the main display's format; colour 0 is transparent.
struct EmblemSurface {
	std::array<std::uint16_t, kEmblemPixels> Bits {};
	void Fill() { Bits.fill(0); }
	void Render(const TEmblem &Emblem)
	{
		Fill();
		DrawEmblemToBits(kEmblemSide, kEmblemSide, Emblem, Bits.data(), kEmblemSide * 2, 0, 0);
	}
	// Onto the main surface with colour 0 left out.
	void DrawAt(std::int32_t X, std::int32_t Y) const;
};

} // namespace orvel
