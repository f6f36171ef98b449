// The mall's cart window (item mall): up to ten rows of the cart with the item, its texts,
// the line price and a quantity editor, a remove button per row, the cart total, and the
// buttons back to the mall, to pay and to close. Its pay operation prices the cart's last
// entry and starts every purchase of the mall.
#pragma once

#include <array>
#include <cstdint>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_Editor;
class TJarvo_FixedButton;

class TMorla_ShoppingCarForm final : public TJarvo_Form {
public:
	TMorla_ShoppingCarForm();
	~TMorla_ShoppingCarForm() override;

	TJarvo_FixedButton *CloseButton = nullptr, *ReturnButton = nullptr, *PayButton = nullptr, *ExitButton = nullptr;
	std::array<TJarvo_FixedButton *, 11> RemoveButtons {}; // 1..10
	std::array<TJarvo_Editor *, 11> QuantityEditors {}; // 1..10
	std::int32_t InputEditorPic = -1;
	std::array<TRect, 9> RowRects {}; // 1..8

	void Show() override;
	void Draw() override;
	void RemoveRow(std::int32_t Row);
	void RefreshRows();
	void ReturnToMall();
	void PayLastEntry();
	void CloseCart() { Hide(); }
};

extern TMorla_ShoppingCarForm *Morla_ShoppingCarForm;

} // namespace orvel
