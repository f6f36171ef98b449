// The competition ranking window: the categories of the lists that 36/9 delivered on the
// left, each chosen by a click; the chosen one's entries on the right in two columns, the
// entry's name and its server's name. Each list that arrives shows the window.
#pragma once

#include <cstdint>
#include <string_view>

#include "features/housing/RankLists.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"
#include "ui/Jarvo_UI_SelectText.h"

namespace orvel {

// A text list whose rows carry a second column: the row's text, then its data text at
// SecondColumn pixels to the right.
class TRankEntryList : public TJarvo_SelectText {
public:
	using TJarvo_SelectText::TJarvo_SelectText;
	std::int32_t SecondColumn = 0;

protected:
	void DrawLineText(std::int32_t Index, std::int32_t x, std::int32_t y) override;
};

class TRankListForm : public TJarvo_Form {
public:
	explicit TRankListForm(TRankLists &lists);
	~TRankListForm() override;

	// Lists the categories, marks the one shown and fills its entries.
	void Show() override;
	void Draw() override;
	// A 36/9 was taken: the window shows, its categories as they now are.
	void ListArrived();
	// Row of the category list, from 0.
	void ChooseCategory(std::int32_t row);

	TJarvo_SelectText *CategoryList = nullptr;
	TRankEntryList *EntryList = nullptr;
	TJarvo_FixedButton *CloseSmall = nullptr;
	TJarvo_FixedButton *CategoryUp = nullptr, *CategoryDown = nullptr, *EntryUp = nullptr, *EntryDown = nullptr;

private:
	class EntryView final : public RankListView {
	public:
		TRankEntryList *List = nullptr;
		void Clear() override;
		void AddRow(std::string_view name, std::string_view server) override;
	};

	TRankLists &lists_;
	EntryView view_;
	void FillCategories();
};

extern TRankListForm *RankListForm;

} // namespace orvel
