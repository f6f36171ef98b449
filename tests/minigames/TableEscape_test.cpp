// The table windows keep under every other window, so Escape through the window handler
// closes the windows above them first, even one shown before the table.
#include <gtest/gtest.h>

#include "minigames/tables/Zello_SGame_BiDaXiao.h"
#include "support/NeutralServerGameHost.h"
#include "support/NeutralSportHost.h"
#include "ui/Jarvo_UI_Form.h"
#include "ui/UiTestKit.h"

namespace orvel {
namespace {

class TableEscapeTest : public uitest::UiFrameTest {
protected:
	TableEscapeTest()
	{
		SetSportHost(&sport);
		SetServerGameHost(&games);
		table = AddWindow<TZello_BackGround>();
		other = AddWindow<TJarvo_Form>();
		other->Setup("", 100, 100, 200, 150);
	}
	~TableEscapeTest() override
	{
		handler.FreeAllWindows();
		SetServerGameHost(nullptr);
		SetSportHost(nullptr);
	}
	template <class W> W *AddWindow()
	{
		auto *w = new W();
		handler.AddWindow(w);
		return w;
	}

	test::NeutralSportHost sport;
	test::NeutralServerGameHost games;
	TZello_BackGround *table = nullptr;
	TJarvo_Form *other = nullptr;
};

TEST_F(TableEscapeTest, EscapeClosesTheWindowsAboveTheTableFirst)
{
	other->Show();
	table->Show(); // shown last, so on top until it draws
	ASSERT_EQ(handler.Windows.back(), table);
	Frame();
	EXPECT_EQ(handler.Windows.front(), table);
	handler.CloseTopWindow();
	EXPECT_FALSE(other->Visible);
	EXPECT_TRUE(table->Visible);
	Frame();
	handler.CloseTopWindow();
	EXPECT_FALSE(table->Visible);
}

} // namespace
} // namespace orvel
