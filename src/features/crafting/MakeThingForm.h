// Making items at house furniture (item services): the formula tree window
// `TZello_MakeThingForm` (one folding line per work item, a line per formula under it), the
// formula window `TZello_MakeThingInfoForm` (materials, quantity, the request 64/1 and the
// points purchase 23/152 with its answer 88/30/4) and the rules both share: the shown making
// time, the extra output of neighbouring furniture and the speed-up test.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TFCompound2;
struct rCompound2Rec;
class TJarvo_Editor;
class TJarvo_FixedButton;
class TJarvo_ScrollButton;
class TZello_ImgListItem;
class TZello_TreeList;
class TZello_TreeLine;
struct TNodePicture;
struct TNodeText;

namespace net {
class BodyReader;
}

// The making table; nullptr before start-up.
const TFCompound2 *MakingRecipes();
// The formula 1..count, or nullptr.
const rCompound2Rec *MakingFormula(int index);

// The player stands in a house area where making works; otherwise both windows close.
bool MakingAllowed();

struct ShownMakingTime {
	std::int32_t Value = 0;
	bool InSeconds = false;
};
// The time shown for a making of `minutes` (the formula's time times the quantity).
ShownMakingTime MakingTime(std::int32_t minutes, std::uint16_t productId);
// A line's text cell, left-aligned and vertically centred in its box.
void SetLineText(TNodeText &cell, std::string text, std::int32_t x, std::int32_t width, std::int32_t height, TColor colour);
// An item's icon in a square cell: a several-cell item is drawn from its footprint,
// shrunk by one factor to fit the cell.
void FillItemIcon(TNodePicture &pic, std::uint16_t itemId, std::int32_t cell);
// A craft entry with its speed-up shown makes the product.
bool IsProductSpeededUp(std::uint16_t productId);
// Extra pieces from furniture standing near the work item.
std::int32_t OutputBonus(std::uint16_t itemId, bool useItemAsKey);

class TZello_MakeThingForm : public TJarvo_Form {
public:
	static constexpr std::uint16_t kBoundProduct = 25193;
	static constexpr int kFormulaLineCap = 200;

	TZello_MakeThingForm();
	~TZello_MakeThingForm() override;

	TJarvo_FixedButton *CloseButton = nullptr, *CloseSmallButton = nullptr, *UpButton = nullptr,
	                   *DownButton = nullptr;
	TJarvo_ScrollButton *ScrollBar = nullptr;
	TZello_TreeList *Tree = nullptr;
	std::int32_t MinutePic = -1, SecondPic = -1;
	std::uint16_t RememberedFormula = 0; // for the non-tradeable question

	void Show() override;
	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	void ClearTree();
	void BuildTree(std::span<const std::uint16_t> keys);
	// Shown with the tree of one work item.
	void OpenFor(std::uint16_t key);
	void LineClick(TZello_TreeLine &line);
	void SelectFormula(std::string_view indexText);
	void OpenRememberedFormula();
	static bool IsBoundProduct(int formula);
	std::string Describe() const;

private:
	bool AddFormulaLine(std::uint16_t key, int formula, int levelOne, int lineCount);
};

class TZello_MakeThingInfoForm : public TJarvo_FixedForm {
public:
	static constexpr std::array<std::uint16_t, 10> kQuantityFurniture { 39302, 39303, 39117, 39437, 39118, 39439,
		39119, 39440, 39434, 39438 };

	TZello_MakeThingInfoForm();
	~TZello_MakeThingInfoForm() override;

	TJarvo_FixedButton *OkButton = nullptr, *CloseButton = nullptr, *CloseSmallButton = nullptr,
	                   *AcquireButton = nullptr;
	TZello_ImgListItem *Materials = nullptr;
	TJarvo_Editor *Quantity = nullptr;
	std::uint16_t Formula = 0;
	// What the check counted: the quantity and the bag and furniture blocks.
	struct Payload {
		std::uint8_t Quantity = 0;
		std::vector<std::pair<std::uint8_t, std::uint8_t>> Bag; // slot, count
		std::vector<std::uint16_t> Furniture; // piece indexes
		bool operator==(const Payload &) const = default;
	};
	Payload Counted;
	std::string Request; // the 64/1 body while it goes out
	std::array<std::int32_t, 5> Held {};
	struct Missing {
		std::uint16_t ItemId = 0;
		std::int32_t Count = 0;
	};
	std::array<Missing, 5> MissingTable {};
	std::uint16_t QuantityPiece = 0;
	std::uint16_t BuyFormula = 0, BuyQuantity = 0;

	void Show() override;
	void Hide() override;
	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	void ResetRequest();
	void SetFormula(int index);
	bool CheckMaterials(bool refuse, bool mark);
	void RequestMake();
	// The making request text (64/1) for a workbench piece and formula, from the last count.
	void PrepareRequest(std::uint16_t piece, std::uint16_t formula);
	void AskBuyResources();
	void BuyResources();
	void RevBoughtResources(net::BodyReader &body);
	void MaterialClick(int line);
	bool LineEnough(int line) const;
	std::string Describe() const;

private:
	std::string QuantityText() const;
	void SetQuantityText(std::string_view text);
	void FindQuantityFurniture();
};

extern TZello_MakeThingForm *Zello_MakeThingForm;
extern TZello_MakeThingInfoForm *Zello_MakeThingInfoForm;

} // namespace orvel
