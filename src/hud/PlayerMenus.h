// The right-click menus (main interface): TPlayerRBForm, the column of entries that opens
// on a player, a battle, a partner, an NPC, a chat name or certain items, each starting an
// action of another subsystem; and TTradeRBForm, the trade kinds beside its trade entry.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

// What decides the entries besides the kind.
struct PlayerMenuState {
	std::uint8_t teamState = 0; // 0 none, 1 leader, 2 member
	bool guildInviteOn = false;
	bool inCityWar = false;
};
// The entries 1..16 a kind shows, top to bottom.
std::vector<std::int32_t> PlayerMenuEntries(std::int32_t kind, const PlayerMenuState &state);

class TPlayerRBForm : public TJarvo_FixedForm {
public:
	explicit TPlayerRBForm(TJarvo_GrBasic *AParent = nullptr);
	~TPlayerRBForm() override;

	std::array<TJarvo_FixedButton *, 17> Buttons {}; // 1..16
	std::int32_t MenuKind = 0;
	bool Open = false;
	std::int32_t MenuX = 0, MenuY = 0;
	std::int32_t TargetId = 0;
	bool FromMenu = false;
	std::uint8_t ItemSlot = 0;
	// Opened by the press being handled: its entries are laid out by the next frame.
	bool JustOpened = false;

	void SetMenuPos(std::int32_t X, std::int32_t Y);
	void SetMenuKind(std::int32_t Kind) { MenuKind = Kind; }
	// Target, kind, position, then shown.
	void OpenFor(std::int32_t id, std::int32_t kind, std::int32_t x, std::int32_t y);
	void OpenForItem(std::uint8_t slot, std::int32_t kind, std::int32_t x, std::int32_t y);
	// The panel a kind's entries make: one column of rows.
	static std::int32_t PanelWidth();
	static std::int32_t PanelHeight(std::int32_t kind, const PlayerMenuState &state = {});
	void Draw() override;
	void Hide() override;
	void MenuClick(std::int32_t Tag);
	// The press lands on one of the menu's or the trade menu's buttons.
	bool HoldsPoint(std::int32_t x, std::int32_t y) const;
	// One of the menu's or the trade menu's buttons shows its hover frame.
	bool ItemHovered() const;
};

class TTradeRBForm : public TJarvo_FixedForm {
public:
	explicit TTradeRBForm(TJarvo_GrBasic *AParent = nullptr);
	~TTradeRBForm() override;
	std::array<TJarvo_FixedButton *, 4> Buttons {}; // 1..3
	void SetPos(std::int32_t X, std::int32_t Y);
	void MenuClick(std::int32_t Tag);
	void Paint(TJarvo_HInputDevice &Input) override;
};

// The main window's press: hides the main player menu (and so the trade menu) unless the
// press is on one of their buttons.
void HidePlayerMenuUnlessPointed(std::int32_t x, std::int32_t y);
// Any router's press: hides the main player menu unless one of its or the trade menu's
// buttons is hovered, or the press is kept for another reason (keep).
void HidePlayerMenuUnlessHovered(bool keep);
void HidePlayerMenu();

} // namespace orvel
