// The compounding window `TZello_CompoundForm` (item services): a copy of the bag grid from
// which the player places three materials, an additive and an alchemy book (each cell then
// carries lock code 1), the skill-level chooser and the middle-alchemy box, the compound and
// gem-insertion request 23/14 with its client-side rules, the results 23/13 and 23/77 whose
// items fly back into their bag cells, and the two preferences of the options file. Its
// quantity window `TRuvo_Compound_2Menu` asks how many pieces of a stack go in.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "items/windows/Zello_ItemGridForm.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TComImage;
class TJarvo_Editor;
class TJarvo_FixedButton;
class TJarvo_ScrollButton;
class TLight;
class TRuvo_Compound_2Menu;

namespace net {
class BodyReader;
}

namespace lock {
inline constexpr std::uint8_t Compound = 1;
}

// The four additive items.
inline constexpr std::array<std::uint16_t, 4> kCompoundAdditives { 34216, 34241, 34554, 34980 };
constexpr bool IsCompoundAdditive(std::uint16_t id)
{
	for (const std::uint16_t a : kCompoundAdditives)
		if (a == id) return true;
	return false;
}
inline constexpr std::uint16_t kLimitingAdditive = 34554;

// The two preferences the window keeps in the per-character options file.
struct CompoundOptions {
	bool MiddleUse = false;
	std::uint8_t Level = 0;
};
// Reads the two keys from the file's lines when its "User" is the player; else unchanged.
// What was damaged and done instead, for the log line; empty for a sound file.
std::string ReadCompoundOptions(const std::vector<std::string> &lines, std::int32_t playerId, CompoundOptions &options);
// The lines with the two keys replaced or appended; no lines for a file that did not exist
// (an empty file is written, and the next read leaves the options as they are).
std::vector<std::string> WriteCompoundOptions(const std::vector<std::string> *lines, const CompoundOptions &options);

class TZello_CompoundForm : public TZello_ItemGridForm {
public:
	TZello_CompoundForm();
	~TZello_CompoundForm() override;

	std::int32_t BackPic = -1, BackPicSkill = -1;
	TJarvo_FixedButton *CloseSmallButton = nullptr, *CloseButton = nullptr, *MixButton = nullptr,
	                   *SkillMixButton = nullptr;
	// 1 the main material, 2 and 3 the sub materials (0 unused).
	std::array<TComImage *, 4> Materials {};
	TComImage *AdditiveIcon = nullptr, *BookIcon = nullptr;
	std::array<std::unique_ptr<TLight>, 3> Lights; // 0 the window's, 1 and 2 the flights
	std::string Request; // the 23/14 body, read by the send builder
	struct Channel {
		std::uint16_t ItemId = 0;
		std::uint8_t Cell = 0;
	};
	std::array<Channel, 3> Channels {}; // 1 and 2
	bool Knows15998 = false, Knows15999 = false;
	bool MiddleUse = false;
	TJarvo_FixedButton *CheckBox = nullptr;
	TJarvo_Editor *CheckLabel = nullptr;
	bool SkillMix = false;
	std::array<TJarvo_FixedButton *, 4> ChooserEntries {}; // 1..3
	TJarvo_FixedButton *ChooserButton = nullptr;
	std::int32_t FramePic = -1, SkillIconPic = -1, GreyPic = -1;
	bool ChooserOpen = false;
	std::uint8_t Level = 0;
	std::uint8_t PressedCell = 0;
	bool FlightsStarted = false;
	TRuvo_Compound_2Menu *CountMenu = nullptr; // owned here until the handler takes it
	std::uint8_t HiddenCount = 0;
	std::uint8_t CurrentChannel = 1;

	// ---- Placing.
	void SelectItemForUse(int Slot) override;
	void CellChanged(int Cell) override { PressedCell = static_cast<std::uint8_t>(Cell); }
	void CellRightClick(int Cell);
	void RemoveMaterial(int k);
	bool AddMaterial(int Slot, int Count);
	int FirstFreeMaterialSlot() const;
	void PutMaterial(int Slot, int k, int Count);
	void PlaceAdditive(int Slot);
	void PlaceBook(int Slot);
	void ClearMaterial(int k);
	void ClearAdditive();
	void ClearBook();
	void ClearMaterials();
	void ClearCompoundLocks();
	std::uint8_t PlacedCountOfSlot(int Slot) const;
	void ToggleVisible();
	void ResetResults();

	// ---- Skill controls.
	void ToggleMiddleAlchemy();
	void ToggleChooser() { ChooserOpen = !ChooserOpen; }
	void ChooseSkillLevel(int k);
	void UpdateSkillControls();
	void SetMiddleAlchemyVisible(bool Show);
	void SetChooserVisible(bool Show);
	void ReadAlchemySkills();
	bool IsPointInChooser(std::int32_t X, std::int32_t Y) const;

	// ---- Requests and results.
	void DoMixClick();
	void DoSkillMixClick();
	void ConfirmMix();
	// 23/13 and 23/77; offsets count from the kind byte.
	void HandleCompoundResult(net::BodyReader &body);
	void HandleGemInserted(net::BodyReader &body);

	void LoadOptions();
	void SaveOptions();

	void Show() override;
	void Hide() override;
	void Draw() override;
	std::string Describe() const;
	// The quantity window handed to the window handler, which then owns it; nullptr after
	// the first call.
	TRuvo_Compound_2Menu *TakeCountMenu() { return ownedCountMenu_.release(); }

private:
	std::unique_ptr<TRuvo_Compound_2Menu> ownedCountMenu_;
	void StartIdleLight();
	void StartRequestLight(std::int32_t interval);
	void SendPrepared(std::int32_t interval);
	void ShowCellAgain(int channel);
	// The two lock tests of placing; false after the refusal's text.
	bool SlotUsable(int Slot);
	// The 34554 refusal for an item M; true when refused (its text shown).
	bool RefusedWithLimitingAdditive(std::uint16_t M);
	void RefreshMaterials();
	void DrawFlights();
};

// The quantity window of a stacked material.
class TRuvo_Compound_2Menu : public TJarvo_Form {
public:
	explicit TRuvo_Compound_2Menu(TZello_CompoundForm &owner);

	TJarvo_FixedButton *OkButton = nullptr, *CloseButton = nullptr, *MinButton = nullptr, *MaxButton = nullptr,
	                   *AddButton = nullptr, *DecButton = nullptr;
	TJarvo_ScrollButton *CountSlider = nullptr;
	TJarvo_Editor *CountEdit = nullptr;
	TComImage *ItemIcon = nullptr;
	std::int32_t MaterialSlot = 0;

	void OpenForSlot(int Slot);
	void Show() override;
	void Draw() override;
	void OkClick();
	void MinClick();
	void MaxClick();
	void AddClick();
	void DecClick();
	int Quantity() const;

private:
	TZello_CompoundForm &owner_;
};

extern TZello_CompoundForm *Zello_CompoundForm;

} // namespace orvel
