// The notice strip's construction.
#include "features/skills/ShopSysMsgForm.h"

#include "base/Installed.h"
#include "gfx/DrawFont.h"
#include "gfx/Kilpa_Chinese.h"
#include "ui/UiServices.h"

namespace orvel {

TShopSysMsgForm *ShopSysMsgForm = nullptr;

namespace {

base::Installed<ShopSysMsgHost> gShopSysMsgHost { "ShopSysMsgHost" };
constexpr std::string_view kAnnounceEnd = "#end";
constexpr std::int32_t kTickerField = 520; // pixels of the scrolling field
constexpr std::int32_t kTickerStep = 3;
constexpr std::uint32_t kTickerInterval = 40;
constexpr std::uint32_t kTickerPartsInterval = 30;
constexpr TColor kTickerText = 0xFFFF00;
constexpr std::int32_t kTickerLine = 15; // the field's height

} // namespace

void SetShopSysMsgHost(ShopSysMsgHost *host) { gShopSysMsgHost.Set(host); }
ShopSysMsgHost *ShopSysMsgWorld() { return &gShopSysMsgHost.Get(); }

TShopSysMsgForm::TShopSysMsgForm()
{
	ClassText = "TShopSysMsgForm";
	Visible = false;
	// No picture: the frame is empty, and with the pixel test on nothing of the strip
	// takes a press; the pointer acts on what lies beneath.
	Setup("", 265, 55, 535, 20);
	PixelHitTest = true;
	TopMost = true;
	EscapeCloses = false;
	CharWidth = TDrawFont::HalfWidth(16);
	if (ShopSysMsgForm == nullptr) ShopSysMsgForm = this;
}

TShopSysMsgForm::~TShopSysMsgForm()
{
	if (ShopSysMsgForm == this) ShopSysMsgForm = nullptr;
}

} // namespace orvel

namespace orvel {

void TShopSysMsgForm::AddMessage(std::string_view Text, std::uint8_t Kind)
{
	if (Kind != 11) {
		Messages.emplace_back(Text);
		PendingText.clear();
		StepInterval = kTickerInterval;
		return;
	}
	const std::size_t end = Text.find(kAnnounceEnd);
	if (end == std::string_view::npos) {
		PendingText += Text;
		return;
	}
	PendingText += Text.substr(0, end);
	Messages.push_back(std::move(PendingText));
	PendingText.clear();
	StepInterval = kTickerPartsInterval;
}

void TShopSysMsgForm::Reset()
{
	Messages.clear();
	PendingText.clear();
	DisplayText.clear();
	ScrollPos = 0;
	DisplayLength = 0;
	LastStepTime = 0;
	StepInterval = kTickerInterval;
}

void TShopSysMsgForm::Paint(TJarvo_HInputDevice &Input)
{
	// Shown without becoming the active window: the strip never takes the keyboard from
	// the window the player types in.
	if (!Messages.empty() && !Visible) Visible = true;
	if (!Visible) return;
	TJarvo_Form::Paint(Input);
	Tick();
}

std::int32_t TShopSysMsgForm::VerticalOffset() const
{
	const ShopSysMsgHost *h = &gShopSysMsgHost.Get();
	std::int32_t d = -17;
	if (!h->InBattle() && h->OnCityMap()) d = 27;
	if (h->InBattle() && h->BattleBarRaised()) d = 0;
	if (h->FuncBarSecondRow()) d = 5;
	return d;
}

bool TShopSysMsgForm::Tick()
{
	const ShopSysMsgHost *h = &gShopSysMsgHost.Get();
	if (h->Frozen() || Messages.empty()) return false;
	const std::int32_t d = VerticalOffset();
	const std::uint32_t now = h->Now();
	if (DisplayText.empty()) {
		LastStepTime = now;
		DisplayText = std::string(static_cast<std::size_t>(kTickerField / CharWidth), ' ') + Messages.front();
		DisplayLength = static_cast<std::int32_t>(DisplayText.size());
		ScrollPos = 0;
	}
	if (now - LastStepTime >= StepInterval) {
		LastStepTime = now;
		ScrollPos += kTickerStep;
		if (DisplayLength * CharWidth < ScrollPos) {
			DisplayText.clear();
			Messages.erase(Messages.begin());
			return false;
		}
	}
	const UiSurface &s = MainSurface();
	UiFillRectAlpha(s, Left - 1, Top - 1 + d, Width + 1, Height, 0, 120);
	// The text from ScrollPos pixels on, seen through the field: nothing of it outside.
	TKilpa_Chinese::DrawTextScrolled(
	    Left + 8, Top + d, 2, kTickerText, FontColor2, kTickerField, kTickerLine, DisplayText, ScrollPos);
	return true;
}

} // namespace orvel
