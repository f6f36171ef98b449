// The lists paged by their windows' own buttons keep still under the mouse wheel, so the
// page labels and row pictures beside them stay in step: the send-to-NPC list, the
// furniture mailbox's and the express window's name lists, and the officer list.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/housing/TFurMailForms.h"
#include "features/travel/Elko_Tools.h"
#include "items/windows/Cirva_ExpressForm.h"
#include "shell/Lorvi_Agree.h"
#include "ui/Jarvo_UI_SelectText.h"

namespace orvel {
namespace {

struct ListCase {
	const char *window;
	std::function<TJarvo_SelectText *(std::vector<std::shared_ptr<void>> &)> make;
};

template <class W, class Pick> ListCase Case(const char *name, Pick pick)
{
	return { name, [pick](std::vector<std::shared_ptr<void>> &keep) {
		        auto window = std::make_shared<W>();
		        keep.push_back(window);
		        return pick(*window);
	        } };
}

TEST(WheelLockedLists, TheWheelLeavesTheTopLineWhereItIs)
{
	const ListCase cases[] = {
		Case<TSendtoNpcForm>("send to NPC", [](TSendtoNpcForm &w) { return w.List; }),
		Case<TFurMailBoxForm>("furniture mailbox", [](TFurMailBoxForm &w) { return w.Names; }),
		Case<TCirva_ExpressForm>("express delivery", [](TCirva_ExpressForm &w) { return w.Names; }),
		Case<TLorvi_OfficerView>("officers", [](TLorvi_OfficerView &w) { return w.OfficerList; }),
	};
	for (const ListCase &c : cases) {
		SCOPED_TRACE(c.window);
		std::vector<std::shared_ptr<void>> keep;
		TJarvo_SelectText *list = c.make(keep);
		ASSERT_NE(list, nullptr);
		for (int i = 0; i < 40; ++i)
			list->AddItem("line " + std::to_string(i));
		bool handled = false;
		list->MouseWheelDown({}, { 0, 0 }, handled);
		list->MouseWheelDown({}, { 0, 0 }, handled);
		EXPECT_EQ(list->TopIndex, 0);
		list->ScrollDown(); // its own paging still moves it
		EXPECT_EQ(list->TopIndex, 1);
		list->MouseWheelUp({}, { 0, 0 }, handled);
		EXPECT_EQ(list->TopIndex, 1);
	}
}

} // namespace
} // namespace orvel
