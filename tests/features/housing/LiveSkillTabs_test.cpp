// The life-skill window's tab test: the tabs each mode tests, edges included, and the lower
// number of two overlapping tabs.
#include <array>

#include <gtest/gtest.h>

#include "features/housing/LiveSkillTabs.h"

namespace orvel {
namespace {

struct FakeTabs final : LiveSkillTabs {
	std::uint8_t mode = 0, hover = 99;
	std::array<TRect, 8> rects {};
	std::uint8_t Mode() const override { return mode; }
	TRect TabRect(int n) const override { return rects[static_cast<std::size_t>(n)]; }
	TPoint ScreenPos() const override { return { 100, 50 }; }
	void SetHoverTab(std::uint8_t tab) override { hover = tab; }
};

TEST(LiveSkillTabsTest, TheTabUnderThePointer)
{
	FakeTabs form;
	for (int n = 1; n <= 7; ++n)
		form.rects[static_cast<std::size_t>(n)] = { 10 + 40 * (n - 1), 5, 40 + 40 * (n - 1), 25 };
	form.rects[2] = { 10, 5, 60, 25 }; // overlaps the first
	struct Case {
		std::uint8_t mode;
		std::int32_t x, y; // relative to the window
		std::uint8_t tab;
	} cases[] = { { 0, 175, 10, 0 }, { 1, 175, 10, 5 }, { 0, 40, 25, 1 }, { 0, 41, 26, 0 }, { 0, 55, 10, 2 },
		{ 0, 20, 10, 1 }, { 2, 95, 10, 3 }, { 3, 135, 10, 0 }, { 1, 255, 25, 7 }, { 4, 20, 10, 0 } };
	for (const Case &c : cases) {
		form.mode = c.mode;
		EXPECT_EQ(HoverTab(form, { 100 + c.x, 50 + c.y }), c.tab) << int(c.mode) << " " << c.x << "," << c.y;
		EXPECT_EQ(form.hover, c.tab);
	}
}

} // namespace
} // namespace orvel
