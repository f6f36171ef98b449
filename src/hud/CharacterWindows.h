// Windows about the player's character (main interface): the status window
// TJarvo_StatusInfoForm with twenty values a page for the player and each partner, the
// full-screen character picture TCirva_SHowHumInfoForm, and the world-map mini window
// TMorla_WorldMapForm that a map item opens on its map.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "hud/StatusValues.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

// The status window's text of an attribute with its bonus: "12+3", "12-2" or "12".
std::string AttributeText(std::int32_t value, std::int32_t bonus);
// The horse icons of value 14: full icons, then the one for the rest (empty for none).
struct HorseIcons {
	std::int32_t full = 0;
	std::string rest;
};
HorseIcons HorseIconsFor(std::int32_t value);
// The element icon of value 15: "icon_01" to "icon_04", "icon_09" for 5, else none.
std::string ElementIconName(std::int32_t element);
// A bar's width of 80 at full; a maximum of 0 draws no fill.
std::int32_t StatusBarWidth(std::int64_t value, std::int64_t maximum);

class TJarvo_StatusInfoForm : public TJarvo_FixedForm {
public:
	explicit TJarvo_StatusInfoForm(TJarvo_GrBasic *AParent = nullptr);
	~TJarvo_StatusInfoForm() override;

	std::uint8_t Page = 0; // 0 the player, k the partner of partner number k
	std::array<std::array<std::int32_t, 20>, 5> Values {};
	// The shown character's maxima and its experience within the level (none without rules).
	std::int32_t ShownMaxHp = 0, ShownMaxSp = 0;
	std::optional<hud::ExpProgress> ShownExp;
	std::string ShownName;
	std::array<TJarvo_FixedButton *, 7> RaiseButtons {}; // 1..6
	TJarvo_FixedButton *CareerButton = nullptr, *PartnerButton = nullptr;

	void Show() override;
	void Hide() override;
	void Draw() override;
	// Applies the hot-key item waiting for a target to the shown character under the pointer.
	void Click() override;
	// The window shows partner number PartnerNo (0 the player, also when no partner slot
	// holds that number).
	void ShowCharacter(std::uint8_t PartnerNo);
	// The six raise buttons (Tag 1..6): one point of the button's attribute for the shown character.
	void RaiseAttribute(std::int32_t Tag);
	void NextCharacter();
	void PreviousCharacter();
	void SetValue(std::int32_t Index, std::int32_t Value);
	void RefreshValues();

	// The last paint drew the shown character's figure under the pointer.
	bool FigurePointed = false;

private:
	std::uint8_t ShownSlot() const;
};

class TCirva_SHowHumInfoForm : public TJarvo_FixedForm {
public:
	explicit TCirva_SHowHumInfoForm(TJarvo_GrBasic *AParent = nullptr);
	~TCirva_SHowHumInfoForm() override;

	static constexpr std::array<std::int32_t, 5> PageCounts { 0, 1, 2, 3, 7 };
	TJarvo_FixedButton *NextPageButton = nullptr, *PreviousPageButton = nullptr, *CloseButton = nullptr;
	std::int32_t Group = 1, Page = 0;
	std::int32_t PagePicture = -1, MarkPicture = -1;

	void Show() override;
	void Hide() override;
	void Draw() override;
	void NextPage();
	void PreviousPage();
	void LoadPage();
};

// The marker's place on the world map's picture for a map position; nothing outside the map.
std::optional<TPoint> WorldMapMarker(std::int32_t x, std::int32_t y, double scaleX, double scaleY, TPoint window);

class TMorla_WorldMapForm : public TJarvo_Form {
public:
	explicit TMorla_WorldMapForm(TJarvo_GrBasic *AParent = nullptr);
	~TMorla_WorldMapForm() override;

	TJarvo_FixedButton *MinimiseButton = nullptr;
	double ScaleX = 0, ScaleY = 0;
	std::uint8_t Mode = 0; // 0 closed, 1 expanded, 2 minimised
	std::int32_t BagSlot = 0;

	void OpenFromItem(std::int32_t Slot);
	void Hide() override;
	void Reset();
	void Draw() override;
	void ToggleMinimised();
	// The player's figure at its place on the picture, while expanded on the item's map.
	void DrawPlayerMarker();

private:
	bool LayOutMap(std::uint16_t map, std::int32_t left, std::int32_t top);
	std::uint16_t SlotMap() const;
};

} // namespace orvel
