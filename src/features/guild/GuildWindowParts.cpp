// Pieces the guild windows share.
#include "features/guild/GuildWindowParts.h"

#include <optional>

#include "features/guild/Hobra_Organ.h"
#include "gfx/FrameJournal.h"
#include "platform/Clock.h"
#include "ui/UiServices.h"

namespace orvel {

// Gives the guild windows their common buttons, frame, text helpers and emblem drawing, and one
// way to reach the manager and its host. Both getters read the global anew on each call, so
// callers must test the result for null. The set-up helpers just configure widgets, while emblems
// are written straight into the main surface's 16-bit pixels.
THobra_OrganManage *GuildManager() { return Hobra_OrganManage; }

std::string MemoTextWithoutBreaks(const TJarvo_Memo &Memo)
{
	std::string text = Memo.FullText;
	// Returns inside the text stay: "a\rb\r\r" becomes "a\rb".
	while (!text.empty() && text.back() == '\r')
		text.pop_back();
	return text;
}

GuildHost *GuildWindowHost() { return Hobra_OrganManage != nullptr ? Hobra_OrganManage->Host() : nullptr; }

TJarvo_FixedButton *GuildButton(TJarvo_GrBasic *Parent, std::string_view Pic, std::int32_t X, std::int32_t Y,
    std::int32_t W, std::int32_t H, std::int32_t Tag)
{
	auto *b = Make<TJarvo_FixedButton>(Parent);
	b->Setup(Pic, X, Y, W, H, true, 0, 0, W, H);
	b->Tag = Tag;
	return b;
}

void AddGuildCloseButtons(TJarvo_GrBasic &Window, std::int32_t BigLeft, std::int32_t BigTop)
{
	TJarvo_GrBasic *w = &Window;
	// The position comes from Window.Width, so the window must have its size before this call.
	auto *small = GuildButton(w, "Btn_Close_s_1", Window.Width - 23, 5, 17, 17);
	small->FocusCandidate = false;
	small->ReleaseSound = true;
	// The handler holds a bare pointer, so the window must outlive its buttons.
	small->OnMouseUp = [w] { w->Hide(); };
	auto *big = GuildButton(w, "Btn_Close_1", BigLeft, BigTop, 70, 25);
	big->FocusCandidate = false;
	big->ReleaseSound = true;
	big->SetHint("[ESC]");
	big->OnMouseUp = [w] { w->Hide(); };
}

void SetupModuleFrame(TJarvo_Form &Form, std::int32_t Left, std::int32_t Top, std::int32_t W, std::int32_t H)
{
	Form.Setup("form_module", Left, Top, W, H, true, 0, 0, 200, 180);
	Form.SetBorder(64, 38, 44, 14);
	Form.PixelHitTest = false;
	Form.HoverHighlight = false;
	Form.Visible = false;
}

void HideIfShown(TJarvo_GrBasic *Window)
{
	if (Window != nullptr && Window->Visible) Window->Hide();
}

std::string GuildDateText(double Date)
{
	const std::optional<platform::DateParts> parts = platform::CalendarDate(Date);
	// A date that cannot be converted gives an empty text.
	if (!parts) return {};
	const platform::DateParts &d = *parts;
	return std::to_string(d.year) + "/" + std::to_string(d.month) + "/" + std::to_string(d.day);
}

void EmblemSurface::DrawAt(std::int32_t X, std::int32_t Y) const
{
	const UiSurface &s = MainSurface();
	if (!s.Usable()) return;
	JournalBypass(s.Bits); // plotted here, not through the blit routines
	for (int y = 0; y < kEmblemSide; ++y) {
		const std::int32_t sy = Y + y;
		// Clipping goes row by row and pixel by pixel: at X = -4 the first four columns are
		// dropped and column 4 lands on screen column 0.
		if (sy < 0 || sy >= s.Height) continue;
		for (int x = 0; x < kEmblemSide; ++x) {
			const std::int32_t sx = X + x;
			const std::uint16_t c = Bits[static_cast<std::size_t>(y * kEmblemSide + x)];
			// Surface rows are taken to be exactly Width pixels long, with no padding between
			// them.
			if (c != 0 && sx >= 0 && sx < s.Width) s.Bits[static_cast<std::ptrdiff_t>(sy) * s.Width + sx] = c;
		}
	}
}

} // namespace orvel
