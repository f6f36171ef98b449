// The guild creation window TJarvo_ArmyCreateForm (guilds subsystem): the name of a new
// guild, checked against the name filters and sent.
#pragma once

#include <cstdint>
#include <string>

#include "features/guild/GuildWindowParts.h"
#include "ui/Jarvo_UI_Edit.h"

namespace orvel {

class TJarvo_ArmyCreateForm : public TJarvo_Form {
public:
	TJarvo_ArmyCreateForm();
	~TJarvo_ArmyCreateForm() override;

	TJarvo_FixedButton *OkButton = nullptr, *CancelButton = nullptr;
	std::uint8_t TextStyle = 0;
	TJarvo_Editor *NameEdit = nullptr;

	void SetFontColor(TColor Color) override;
	void Hide() override;
	void OkClick();
	void ClearName();
	std::string NameText() const;
};

extern TJarvo_ArmyCreateForm *Jarvo_ArmyCreateForm;

} // namespace orvel
