// The notice strip `TShopSysMsgForm` (global `ShopSysMsgForm`): a one-line band near the
// top of the game surface in which server broadcasts scroll, an overlay that never takes
// the pointer. Texts are queued and scrolled from right to left one after the other over
// a translucent dark strip; 2/11 delivers long announcements in parts closed by "#end".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

// What the strip asks of the game around it each frame.
class ShopSysMsgHost {
public:
	virtual ~ShopSysMsgHost() = default;
	virtual std::uint32_t Now() const = 0; // the millisecond tick count
	// The strip freezes while a player action lock is on, a story scene plays or a
	// minigame runs.
	virtual bool Frozen() const = 0;
	virtual bool InBattle() const = 0;
	virtual bool OnCityMap() const = 0;
	// A battle field exists and the battle command bar's count byte is above 1.
	virtual bool BattleBarRaised() const = 0;
	virtual bool FuncBarSecondRow() const = 0;
};
void SetShopSysMsgHost(ShopSysMsgHost *host);
// The installed host, never null: a call with none installed is a wiring fault that shows.
ShopSysMsgHost *ShopSysMsgWorld();

class TShopSysMsgForm : public TJarvo_Form {
public:
	TShopSysMsgForm();
	~TShopSysMsgForm() override;

	// Kind 11 gathers the parts of a multi-part announcement until "#end"; any other
	// kind queues the text at once.
	void AddMessage(std::string_view Text, std::uint8_t Kind);
	void Paint(TJarvo_HInputDevice &Input) override;
	bool PaintsWhileHidden() const override { return true; }
	// One scroll step and the drawing; false when nothing was drawn this frame.
	bool Tick();
	void Reset();
	// The strip's vertical offset by the screen around it.
	std::int32_t VerticalOffset() const;

	std::string PendingText; // the pieces of an announcement received so far
	std::vector<std::string> Messages; // waiting to scroll, oldest first
	std::int32_t CharWidth = 8; // one single-byte character of the 16-pixel font
	std::string DisplayText; // the line scrolling now
	std::int32_t ScrollPos = 0;
	std::int32_t DisplayLength = 0;
	std::uint32_t LastStepTime = 0;
	std::uint32_t StepInterval = 40;
};

extern TShopSysMsgForm *ShopSysMsgForm;

} // namespace orvel
