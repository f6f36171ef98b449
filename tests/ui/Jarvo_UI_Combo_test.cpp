// Tests of the combo box: distinct rows, the drop-down's height and scrolling, choosing a
// row into the read-only field, and closing the list when the focus leaves it.
#include <gtest/gtest.h>

#include "ui/Jarvo_UI_Combo.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Handler.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/Jarvo_UI_Scroll.h"
#include "ui/Jarvo_UI_SelectText.h"

namespace orvel {
namespace {

// A window holding one combo box, registered with a handler.
struct ComboRig {
	ComboRig()
	    : handler(&router)
	{
		window = new TJarvo_Component(nullptr);
		window->SetSize(800, 600);
		combo = Make<TWenki_ComboBox>(window);
		combo->Setup("", 100, 100, 200, 24);
		combo->SetArrowButton("");
		combo->SetupList();
		handler.AddWindow(window);
	}
	void Frame()
	{
		router.ClearStopObject();
		handler.Update();
		handler.Paint();
	}
	TJarvo_HInputDevice router;
	TJarvo_UIHandler handler;
	TJarvo_Component *window = nullptr;
	TWenki_ComboBox *combo = nullptr;
};

TEST(Combo, RowsAreDistinctAndTheArrowWaitsForTheFirst)
{
	ComboRig rig;
	EXPECT_FALSE(rig.combo->ArrowButton->Visible);
	rig.combo->AddItem("alice");
	rig.combo->AddItem("alice");
	rig.combo->AddItem("bob");
	EXPECT_EQ(rig.combo->List->GetCount(), 2);
	EXPECT_TRUE(rig.combo->ArrowButton->Visible);
}

TEST(Combo, ListGrowsByRowsUntilItScrolls)
{
	struct Case {
		int Rows;
		std::int32_t Height;
		bool Scrolls;
	};
	for (const Case &c : { Case { 3, 60, false }, Case { 4, 80, false }, Case { 5, 100, true } }) {
		ComboRig rig;
		for (int i = 0; i < c.Rows; ++i)
			rig.combo->AddItem("row " + std::to_string(i));
		EXPECT_EQ(rig.combo->List->Height, c.Height) << c.Rows;
		rig.combo->ToggleList();
		EXPECT_TRUE(rig.combo->List->Visible);
		EXPECT_EQ(rig.combo->ListScrollBar->Visible, c.Scrolls) << c.Rows;
		EXPECT_EQ(rig.router.FFocusedObject, rig.combo->List);
		rig.combo->ToggleList();
		EXPECT_FALSE(rig.combo->ListScrollBar->Visible);
	}
}

TEST(Combo, ChoosingARowFillsTheFieldThatCannotBeTyped)
{
	ComboRig rig;
	rig.combo->AddItem("first account");
	rig.combo->AddItem("second account");
	rig.combo->ToggleList();
	rig.combo->SelectRow(1);
	EXPECT_EQ(rig.combo->Text, "second account");
	EXPECT_EQ(rig.combo->CaretPos, 0) << "a read-only field moves no caret";
	EXPECT_EQ(rig.combo->WindowText().substr(0, 6), "second");
	EXPECT_FALSE(rig.combo->List->Visible);
	rig.combo->KeyPress('x');
	std::uint16_t back = platform::VK_BACK;
	rig.combo->KeyDown(back, 0);
	EXPECT_EQ(rig.combo->Text, "second account");
}

TEST(Combo, PressingTheFieldClosesTheOpenList)
{
	ComboRig rig;
	rig.combo->AddItem("one");
	rig.combo->ToggleList();
	rig.Frame();
	EXPECT_TRUE(rig.combo->List->Visible) << "the list holds the focus";
	rig.router.SetFocus(rig.combo);
	rig.Frame();
	EXPECT_FALSE(rig.combo->List->Visible);
}

} // namespace
} // namespace orvel
