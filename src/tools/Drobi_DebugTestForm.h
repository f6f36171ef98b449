// The castle debug test panel TDrobi_DebugTestForm (developer tools): shortcuts for trying
// the castle and guild features: the castle editor's view mode, the guild's mercenary,
// siege-crafting and storage windows, calling all mercenaries into a battle, 10,000 units
// of a guild resource (39/64, the server decides) and a request for a team of two. The
// send builder makes no body for the last two, so they reach nothing. Nothing in the game
// opens it: a key shows and hides it for developer ids.
#pragma once

#include <cstdint>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_Editor;
class TJarvo_FixedButton;

class TDrobi_DebugTestForm : public TJarvo_Form {
public:
	explicit TDrobi_DebugTestForm(TJarvo_GrBasic *AParent = nullptr);
	~TDrobi_DebugTestForm() override;

	TJarvo_FixedButton *CloseButton = nullptr;
	TJarvo_Button *ViewButton = nullptr, *MercButton = nullptr, *SummonButton = nullptr, *WeaponButton = nullptr;
	TJarvo_FixedButton *DepotButton = nullptr, *SummonedButton = nullptr, *WoodButton = nullptr, *OreButton = nullptr,
	                   *LeatherButton = nullptr, *ApplyButton = nullptr, *SkillButton = nullptr;
	TJarvo_Editor *TextField = nullptr;
	// The resource of the last resource button (1 wood, 2 ore, 3 leather); 39/64 carries it.
	std::uint8_t ResourceKind = 0;

	// The three resource buttons' handler: Tag 1..3.
	void AddGuildResource(std::int32_t Tag);
	void ViewClick();
	void SummonedClick();
	void ApplyClick();
	// The effect-list editor does not exist: nothing.
	void SkillClick() { }
};

extern TDrobi_DebugTestForm *DebugTestForm;

} // namespace orvel
