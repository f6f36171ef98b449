// The small service windows nothing in the client opens yet (trade, stalls, auctions and
// money): the NPC interaction window `TInterForm` with its answer buttons, the item sale
// window `TThingSaleForm` with its icon `TLorvi_ItemImage`, the sale and buy quantity
// windows, the gift recipient window `TDoska_SendLoverForm` and the attribute regress
// window `TDoska_AttrRegressForm`. Their purchase and sale buttons note the request but
// send nothing: the bodies they would send belong to other windows' last requests.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "features/trade/Doska_LeaveWordForm.h"
#include "items/windows/Hobra_EquipImage.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_Button;
class TJarvo_Editor;
class TJarvo_FixedButton;
class TJarvo_ScrollButton;

// A whole number from 1 to limit in the text, else 0.
std::int32_t QuantityOf(std::string_view text, std::int32_t limit);

class TInterForm : public TJarvo_FixedForm {
public:
	static constexpr std::int32_t kMaxQuantity = 1250;

	TInterForm();
	~TInterForm() override;

	std::array<TJarvo_Button *, 10> AnswerButtons {};
	TJarvo_FixedButton *CloseButton = nullptr, *CloseSmallButton = nullptr;
	TDoska_BiImgList *ItemList = nullptr;
	TJarvo_ScrollButton *ScrollBar = nullptr;
	TJarvo_Editor *QuantityEditor = nullptr;
	TJarvo_FixedButton *BuyButton = nullptr, *QuantityUp = nullptr, *QuantityDown = nullptr;
	std::uint16_t BuyQuantity = 0;
	std::uint8_t ListMode = 0;

	void AnswerClick(int n); // 0..9
	void CloseClick();
	void BuyClick();
	void ListClick(std::int32_t row);
	void QuantityUpClick();
	void QuantityDownClick();
	std::int32_t ReadQuantity() const;
	void ResetQuantity();
	void Hide() override;
	void SetFontColor(TColor Color) override;
};

// The item sale window's icon: a double click offers one piece of the chosen slot.
class TLorvi_ItemImage : public THobra_EquipImage {
public:
	using THobra_EquipImage::THobra_EquipImage;
	void DblClick() override;
};

class TThingSaleForm : public TJarvo_FixedForm {
public:
	TThingSaleForm();
	~TThingSaleForm() override;

	std::array<TLorvi_ItemImage *, 26> SaleIcons {};
	std::uint8_t SelectedSlot = 0;
	TJarvo_Editor *QuantityEditor = nullptr;
	TJarvo_FixedButton *SaleButton = nullptr, *QuantityUp = nullptr, *QuantityDown = nullptr;
	std::uint8_t RequestSlot = 0;
	std::uint16_t RequestQuantity = 0;
	TJarvo_FixedButton *CloseButton = nullptr, *CloseSmallButton = nullptr;

	void SelectIcon(int n);
	std::int32_t ReadQuantity() const;
	// The chosen slot's count; 0 with no slot chosen or one above 25.
	std::int32_t Limit() const;
	void RefreshIcons();
	void SaleClick();
	void CloseClick();
	void QuantityUpClick();
	void QuantityDownClick();
	void Hide() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	void Draw() override;
	void SetFontColor(TColor Color) override;
};

// The sale (2 digits, up to the chosen item's count) and buy (4 digits, up to 1,250)
// quantity windows.
class TThingQuantityForm : public TJarvo_FixedForm {
public:
	TThingQuantityForm(bool buy);
	~TThingQuantityForm() override;

	bool Buy;
	TJarvo_Editor *QuantityEditor = nullptr;
	TJarvo_FixedButton *ActionButton = nullptr, *QuantityUp = nullptr, *QuantityDown = nullptr;
	std::uint8_t RequestSlot = 0;
	std::uint16_t RequestQuantity = 0;

	std::int32_t Limit() const;
	std::int32_t ReadQuantity() const { return QuantityOf(QuantityEditorText(), Limit()); }
	void ActionClick();
	void QuantityUpClick();
	void QuantityDownClick();
	void Hide() override;

private:
	std::string QuantityEditorText() const;
};

class TThingSaleQForm final : public TThingQuantityForm {
public:
	TThingSaleQForm();
};

class TThingBuyQForm final : public TThingQuantityForm {
public:
	TThingBuyQForm();
};

class TDoska_SendLoverForm : public TJarvo_Form {
public:
	TDoska_SendLoverForm();
	~TDoska_SendLoverForm() override;

	TJarvo_Editor *NameEdit = nullptr;
	TJarvo_FixedButton *OkButton = nullptr, *CancelButton = nullptr, *CloseSmallButton = nullptr;
	std::int32_t NameIcon = -1;
	std::int32_t TargetId = 0; // read by the send builder for 25/31

	void OkClick();
	void CloseClick() { Hide(); }
	void Draw() override;
};

class TDoska_AttrRegressForm : public TJarvo_Form {
public:
	TDoska_AttrRegressForm();
	~TDoska_AttrRegressForm() override;

	std::int32_t TitleIcon = -1;
	TDoska_BiImgList *SkillList = nullptr;
	TJarvo_ScrollButton *SkillScrollBar = nullptr;
	TJarvo_FixedButton *CloseSmallButton = nullptr, *CloseButton = nullptr;
	std::uint16_t ChosenSkill = 0;
	std::uint8_t Pending = 0;
	std::string InfoText;

	void Show() override;
	void Hide() override;
	void ResetList();
	void SkillDblClick(std::int32_t) { }
	void CloseClick() { Hide(); }
	void SetFontColor(TColor Color) override;
	void Draw() override;
};

extern TInterForm *InterForm;
extern TThingSaleForm *ThingSaleForm;
extern TThingSaleQForm *ThingSaleQForm;
extern TThingBuyQForm *ThingBuyQForm;
extern TDoska_SendLoverForm *Doska_SendLoverForm;
extern TDoska_AttrRegressForm *Doska_AttrRegressForm;

} // namespace orvel
