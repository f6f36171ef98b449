// The village search window `TSearchVillageForm` (village subsystem): a player name or a
// legion name typed in, the search shows the villages of that player or selects the legion
// of the first village that carries its name on the strategic map.
#pragma once

#include <cstdint>
#include <string_view>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_Editor;
class TJarvo_FixedButton;
class TWorldVillageManage;
class TVillageStrategicMap;

// Two names equal with the letters a to z taken without case; a two-byte character (a lead
// byte above 0x80 and its trail byte) matches only itself, so a trail byte is never folded.
bool SameVillageName(std::string_view A, std::string_view B);

class TSearchVillageForm : public TJarvo_Form {
public:
	TSearchVillageForm();
	~TSearchVillageForm() override;

	TJarvo_Editor *PlayerEdit = nullptr, *LegionEdit = nullptr;
	TJarvo_FixedButton *SmallCloseButton = nullptr, *CloseButton = nullptr, *SearchButton = nullptr;
	std::uint8_t PlayerFound = 0, LegionFound = 0;

	// The map's search button: shown when hidden, hidden when shown.
	void Toggle();
	void SearchClick();
	// The close buttons: the legion selection cleared, both editors emptied, the window hidden.
	void CloseClick();

private:
	void Say(std::string_view Text) const;
};

extern TSearchVillageForm *SearchVillageForm;

} // namespace orvel
