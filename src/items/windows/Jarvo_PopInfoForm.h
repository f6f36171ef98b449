// The information pop-ups (item windows): `TJarvo_PopInfoForm`, the framed box that describes
// the item, recipe, building or goods under the pointer, and `TJarvo_SkillInfoForm`, its
// skill variant with the range pictures. The builders fill the lines, size and place; the
// drawing blends the box, draws the frame and colours each line.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_ItemImage;
class TStallInFurItem;
class TFItem;
class TFCompound2;
class TZello_TreeLine;
class TZello_TreeList;

// What the pop-ups read of subsystems outside the item windows: the local player's grade in
// a skill (counted only within 1..the skill's maximum), the character the status window
// shows, the stored amounts of container items, the equip test of the mall's try-on hint.
class PopInfoFacts {
public:
	virtual ~PopInfoFacts() = default;
	virtual int CountedSkillGrade(std::uint16_t skillId) const = 0;
	virtual bool ShownIsPlayer() const = 0;
	virtual std::uint32_t ShownNpc() const = 0;
	virtual std::int64_t StoredAmount(std::uint16_t itemId) const = 0;
	virtual bool CanEquip(std::uint16_t itemId) const = 0;
};
void SetPopInfoFacts(PopInfoFacts *facts);
PopInfoFacts *GetPopInfoFacts();

// The pieces of the lines that the item and goods pop-ups share.
int DecodeSignedNibble(std::uint8_t b);
// "Time:" and the days and hours left of a limit of limitHours started at expiry; for goods
// a limit run out reads "Broken" instead of "In 1 hr".
std::string TimeLimitText(double expiry, double serverNow, std::uint16_t limitHours, bool goods);
int RemainingUses(std::uint16_t useCount, std::uint8_t durability);
std::string StateText(std::uint8_t durability);
std::string MaterialName(std::uint16_t material);
// The label of an effect kind ("" when none).
const char *StatLabel(std::uint16_t kind);
// A recipe product's effect line: "Label: +n" (no label for a kind without one), "%" for
// the percentage kinds; empty for no change, a magic bottle and kinds 73 and 250.
std::string RecipeEffectLine(std::uint16_t kind, std::int32_t value, std::uint8_t subKind);
// One stat line; empty when the effect shows none.
struct StatBonuses {
	int Adjust = 0;
	int Gem = 0, Upgrade = 0, Forge = 0;
};
std::string StatLine(std::uint16_t kind, std::int32_t stored, std::uint8_t subKind, const StatBonuses &bonus);
// The set bonuses of the hovered worn piece id among the worn pieces (the status window's
// character: the player, or a partner of that NPC number).
struct ItemSetState {
	int SetBonus = 0, Group6Count = 0, OwnSetCount = 0, GroupBCount = 0, TwinCount = 0;
};
ItemSetState ComputeItemSetState(
    std::uint16_t id, const std::vector<std::uint16_t> &worn, bool shownIsPlayer, std::uint32_t npc);
constexpr std::array<std::uint16_t, 11> kForgeStatBonus { 0, 2, 4, 6, 8, 10, 12, 14, 18, 24, 32 };

class TJarvo_PopInfoForm : public TJarvo_Form {
public:
	TJarvo_PopInfoForm();
	~TJarvo_PopInfoForm() override;

	std::vector<std::string> Lines;
	const TJarvo_ItemImage *CurrentIcon = nullptr;
	const TStallInFurItem *CurrentGoods = nullptr;
	const TZello_TreeLine *CurrentRecipeLine = nullptr;
	std::uint16_t CurrentBuildingId = 0;
	std::uint8_t Rebuild = 0;

	void Hide() override;
	void Draw() override;
	// The box only informs: the pointer and the clicks go to what lies beneath it.
	bool PtIn(std::int32_t, std::int32_t) override { return false; }

	// The item icon under the pointer: built once per icon, placed beside it.
	void ShowItemInfo(const TJarvo_ItemImage *icon);
	// Goods on furniture: rebuilt at every call, placed beside the goods.
	void ShowGoodsInfo(const TStallInFurItem *goods);
	// The product of the recipe whose number the tree list's selected line carries: built
	// once per line, placed beside the list's row.
	void ShowRecipeInfo(const TZello_TreeList &list, const TFCompound2 *recipes);

	// The colour of line i as drawn.
	TColor LineColour(const std::string &line) const;

protected:
	void DrawBoxAndLines();

private:
	void PlaceBeside(std::int32_t x, std::int32_t y, std::int32_t srcW, std::int32_t gap, std::int32_t width);
	void FinishHeight(std::size_t descLength, int divisor, int extraRows);
};

class TJarvo_SkillInfoForm final : public TJarvo_PopInfoForm {
public:
	TJarvo_SkillInfoForm();
	std::int32_t RangePic1 = -1, RangePic2 = -1, ArrowPic = -1;
	bool ShowGuidance = true;
	// The skill tree view's forget mode (the lines are drawn wider, no guidance).
	bool ForgetMode = false;
	void Draw() override;
};

extern TJarvo_PopInfoForm *PopInfoForm;
extern TJarvo_SkillInfoForm *SkillInfoForm;

// The window handler's hover work: the pop-up of the element under the pointer; true when
// an information builder took it.
bool ShowInfoOf(TJarvo_GrBasic *under);

} // namespace orvel
