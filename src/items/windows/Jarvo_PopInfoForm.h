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
struct rSkillRec;
struct rItemRec;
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
	// The pet preview figure of the mall's eggs (`PreviewHuman`, a character the client
	// keeps): whether it shows a figure (its number field), its reset to the player's blank
	// follower slot 0, the NPC it becomes standing at a drawing position, and its drawing.
	virtual bool PreviewHumanShown() const = 0;
	virtual void ResetPreviewHuman() = 0;
	virtual void SetPreviewHuman(std::uint16_t npc, std::int32_t x, std::int32_t y) = 0;
	virtual void DrawPreviewHuman() = 0;
	// The mall's egg information window is visible.
	virtual bool EggInfoShown() const = 0;
};
void SetPopInfoFacts(PopInfoFacts *facts);
PopInfoFacts *GetPopInfoFacts();

// A skill element of the skill windows under the pointer: its window's place, its own place
// and width inside it, and its Tag (an entry number, or for the partner study elements an
// index 0..5 into that window's skill ids). The box may be placed from another window than
// the element's: BoxShift is that window's place less the element's window's.
struct SkillElementAt {
	std::int32_t WindowLeft = 0, WindowTop = 0;
	std::int32_t Left = 0, Top = 0, Width = 0;
	int Tag = 0;
	std::int32_t BoxShiftX = 0, BoxShiftY = 0;
};

// A building of the village windows under the pointer, as that window tells it: whether the
// pointer is on its picture, the building's number (0 for none), the place the box is put
// beside and that window's width.
struct BuildingAt {
	bool InPicture = false;
	std::uint16_t Id = 0;
	std::int32_t X = 0, Y = 0, W = 0;
};

// What the skill pop-ups read of the characters and the skill windows: grade and skill
// experience of the player (by skill key 0..500) and of the followers (slots 1..10, skill
// slots 0..6 of their NPC's skills); the raising writes the experience back.
struct SkillProgress {
	std::uint8_t Grade = 0;
	std::int32_t Exp = 0;
};
class SkillInfoFacts {
public:
	virtual ~SkillInfoFacts() = default;
	virtual SkillProgress PlayerSkill(int key) const = 0;
	virtual void SetPlayerSkillExp(int key, std::int32_t exp) = 0;
	virtual std::uint16_t FollowerNpc(int followerSlot) const = 0; // 0: no follower
	virtual SkillProgress PartnerSkill(int followerSlot, int skillSlot) const = 0;
	virtual void SetPartnerSkillExp(int followerSlot, int skillSlot, std::int32_t exp) = 0;
	virtual int PartnerSlotById(std::uint16_t npc) const = 0;
	virtual std::uint8_t SkillFormKind() const = 0;
	// The skill windows' own state: the view window's forget mode, the partner study
	// window's six skill ids, the partner view's grade table and the experience lines.
	virtual bool ForgetMode() const = 0;
	virtual std::uint16_t PartnerStudySkillId(int index) const = 0;
	virtual int PartnerGrades(int row, int slot) const = 0;
	virtual std::int32_t SkillExpOfEntry(int entry) const = 0;
	virtual std::int32_t PartnerSkillExpOfEntry(int entry) const = 0;
};
void SetSkillInfoFacts(SkillInfoFacts *facts);
SkillInfoFacts *GetSkillInfoFacts();
// The note beside a skill of the view window in forget mode ("" when none is drawn).
std::string ForgetNoteText(std::uint16_t skillId, bool partner, int followerSlot);

// The pieces of the lines that the item and goods pop-ups share.
int DecodeSignedNibble(std::uint8_t b);
// "Time:" and the days and hours left of a limit of limitHours started at expiry; for goods
// a limit run out reads "Broken" instead of "In 1 hr".
std::string TimeLimitText(double expiry, double serverNow, std::uint16_t limitHours, bool goods);
int RemainingUses(std::uint16_t useCount, std::uint8_t durability);
std::string StateText(std::uint8_t durability);
std::string MaterialName(std::uint16_t material);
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
	// A city building of the village windows: built once per building.
	void ShowBuildingInfo(const BuildingAt &at);
	// The skill tree button, skill study and partner skill study elements: rebuilt every
	// frame; a missing skill keeps what the box showed.
	void ShowSkillButtonInfo(const SkillElementAt &element);
	void ShowSkillStudyInfo(const SkillElementAt &element);
	void ShowPartnerSkillStudyInfo(const SkillElementAt &element);

	// The colour of line i as drawn.
	TColor LineColour(const std::string &line) const;

protected:
	void DrawBoxAndLines();
	void PlaceBeside(std::int32_t x, std::int32_t y, std::int32_t srcW, std::int32_t gap, std::int32_t width);
	// PlaceBeside without moving the box up into the screen.
	void PlaceBesideOnly(std::int32_t x, std::int32_t y, std::int32_t srcW, std::int32_t gap, std::int32_t width);
	void KeepInsideScreen();
	void FinishHeight(std::size_t descLength, int divisor, int extraRows);

private:
	// The item information's line groups, built from what the item and its icon hold.
	struct ItemInfo;
	void AddItemStatLines(const ItemInfo &info);
	void AddItemPropertyLines(const ItemInfo &info);
	void AddItemChargeLines(const ItemInfo &info);
	void AddItemStateLines(const ItemInfo &info);
	// A mall egg's pet stands below the box, which grows for it.
	void PlacePetPreview(const TJarvo_ItemImage &icon, const rItemRec &rec);
};

class TJarvo_SkillInfoForm final : public TJarvo_PopInfoForm {
public:
	TJarvo_SkillInfoForm();
	std::int32_t RangePic1 = -1, RangePic2 = -1, ArrowPic = -1;
	bool ShowGuidance = true;
	// The skill tree view's forget mode (the lines are drawn wider, no guidance).
	bool ForgetMode = false;
	void Draw() override;
	// The skill tree view's elements, of the player and of a partner, in the view window's
	// normal or forget mode.
	void ShowSkillViewInfo(const SkillElementAt &element);
	void ShowPartnerSkillViewInfo(const SkillElementAt &element);

private:
	void LookUpRangePictures(std::uint16_t skillId, bool second);
	// The view builders' shared start (nullptr when the forget page took over) and end.
	SkillInfoFacts *OpenSkillView(const SkillElementAt &element, bool partner);
	void ShowSkillView(const SkillElementAt &element, const rSkillRec &rec, bool oneRange);
	void ShowForgetInfo(const SkillElementAt &element, bool partner);
};

extern TJarvo_PopInfoForm *PopInfoForm;
extern TJarvo_SkillInfoForm *SkillInfoForm;

// The window handler's hover work: the pop-up of the element under the pointer; true when
// an information builder took it.
bool ShowInfoOf(TJarvo_GrBasic *under);

} // namespace orvel
