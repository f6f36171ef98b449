// Shared pieces of the widget framework tests: an 800 x 600 back buffer with a picture
// cache drawing on it, a router and handler pair, pictures made from 16-bit pixels, one
// frame of the main loop's widget passes, real pointer sequences, and hooks and sounds
// that record what the framework asked for.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gfx/Kilpa_texmgr.h"
#include "platform/Clock.h"
#include "platform/Keys.h"
#include "support/FixtureBmp.h"
#include "support/NeutralPicCacheHost.h"
#include "support/NeutralUiHooks.h"
#include "support/NeutralPicDrawControl.h"
#include "ui/Jarvo_UI_Base.h"
#include "ui/Jarvo_UI_Handler.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/UiServices.h"

namespace orvel::uitest {

inline constexpr std::uint16_t Background = 0x0841; // no fixture picture uses it
// Pure green: the pictures' transparent colour (it is drawn as nothing).
inline constexpr std::uint16_t Clear = 0x07E0;
// Colours that survive the picture decoder unchanged.
inline constexpr std::uint16_t Red = 0xF800;
inline constexpr std::uint16_t Blue = 0x001F;
inline constexpr std::uint16_t Yellow = 0xFFE0;
inline constexpr std::uint16_t White = 0xFFFF;
inline constexpr std::int32_t FrameW = 800;
inline constexpr std::int32_t FrameH = 600;

class FrameDrawControl final : public orvel::test::NeutralPicDrawControl {
public:
	explicit FrameDrawControl(std::vector<std::uint16_t> &bits)
	    : bits_(bits)
	{
	}
	std::int32_t Width() const override { return FrameW; }
	std::int32_t Height() const override { return FrameH; }
	SurfaceView Surface() override { return { bits_.data(), FrameW, FrameH, FrameW * 2 }; }

private:
	std::vector<std::uint16_t> &bits_;
};

// Hooks that answer as a test sets them and note what the framework told them.
class RecordingHooks : public test::NeutralUiHooks {
public:
	bool InGame() const override { return inGame; }
	bool WorldReady() const override { return worldReady; }
	bool HoldToWalk() const override { return holdToWalk; }
	bool PointerOverShownFigure() const override { return overFigure; }
	std::uint16_t PlayerMapNumber() const override { return mapNumber; }
	bool TakeSwallowedRelease() override
	{
		const bool was = swallow;
		swallow = false;
		return was;
	}
	void StartListDrag(const ListDragStart &drag) override { drags.push_back(drag); }
	void SetPointerOverInterface(bool over) override { pointerOver = over; }
	bool PopInfoVisible() const override { return popVisible; }
	TPoint PopInfoPosition() const override { return popPos; }
	void HidePopInfo() override
	{
		popVisible = false;
		++popHides;
	}
	void ShowTreeLineInfo(TZello_TreeList &) override { ++treeInfos; }
	void BeforePress(TJarvo_HInputDevice &) override { ++presses; }
	std::string StatPercentText(std::int32_t kind, std::int32_t percent) const override
	{
		return kind == 1 ? std::to_string(percent * 10) + "(" + std::to_string(percent) + "%)" : std::string();
	}

	bool inGame = false, worldReady = true, holdToWalk = false, overFigure = false, swallow = false;
	std::uint16_t mapNumber = 0;
	bool popVisible = false;
	TPoint popPos;
	std::optional<bool> pointerOver;
	int popHides = 0, treeInfos = 0, presses = 0;
	std::vector<ListDragStart> drags;
};

class UiFrameTest : public ::testing::Test {
protected:
	UiFrameTest()
	    : back(std::size_t(FrameW) * FrameH, Background)
	    , control(back)
	{
		cache.SetDrawControl(&control);
		cache.SetBackBuffer(back.data());
		cache.SetPixelLimit(DefaultPixelLimit);
		SetPicCache(&cache);
		SetMainSurface({ back.data(), FrameW, FrameH });
		SetUiHooks(&hooks);
		SetUiSoundPlayer(
		    [this](std::string_view file, std::uint32_t delay) { sounds.emplace_back(std::string(file), delay); });
		platform::SetClock(&clock);
	}
	~UiFrameTest() override
	{
		handler.FreeAllWindows();
		platform::SetClock(nullptr);
		SetUiSoundPlayer({});
		SetUiHooks(nullptr);
		SetMainSurface({});
		SetPicCache(nullptr);
	}

	// Registers a picture of 16-bit pixels (top row first) and returns its index.
	std::int32_t AddPic(const std::string &name, int w, int h, const std::vector<std::uint16_t> &pixels)
	{
		cache.LoadBmpFromStream(test::BmpFile16(w, h, pixels), name, "", 0, true);
		return cache.GetPicIndex(name);
	}
	std::int32_t SolidPic(const std::string &name, int w, int h, std::uint16_t colour)
	{
		return AddPic(name, w, h, std::vector<std::uint16_t>(std::size_t(w) * h, colour));
	}
	// Rows of `h` pixels, row k in colour k: a strip of state frames.
	std::int32_t StripPic(const std::string &name, int w, int h, const std::vector<std::uint16_t> &rowColours)
	{
		std::vector<std::uint16_t> px;
		for (std::uint16_t c : rowColours)
			px.insert(px.end(), std::size_t(w) * h, c);
		return AddPic(name, w, h * static_cast<int>(rowColours.size()), px);
	}

	// One frame of the main loop's widget passes.
	void Frame()
	{
		router.ClearStopObject();
		handler.Update();
		handler.Paint();
	}
	void MoveTo(int x, int y, platform::ShiftState shift = 0)
	{
		router.MouseMove(shift, x, y);
		Frame();
	}
	void Press(int x, int y, std::uint8_t button = 0)
	{
		router.MouseDown(button, button == 0 ? platform::ssLeft : platform::ssRight, x, y);
		Frame();
	}
	void Release(int x, int y, std::uint8_t button = 0)
	{
		if (button == 0) router.Click();
		router.MouseUp(button, 0, x, y);
		Frame();
	}
	void ClickAt(int x, int y, std::uint8_t button = 0)
	{
		MoveTo(x, y);
		Press(x, y, button);
		Release(x, y, button);
	}
	void Drag(int x0, int y0, int x1, int y1)
	{
		MoveTo(x0, y0);
		Press(x0, y0);
		MoveTo(x1, y1, platform::ssLeft);
		router.MouseUp(0, 0, x1, y1);
		Frame();
	}
	template <class W> W *AddWindow()
	{
		auto *w = new W(nullptr);
		handler.AddWindow(w);
		return w;
	}

	std::uint16_t At(int x, int y) const { return back[std::size_t(y) * FrameW + x]; }
	void ClearBack() { std::fill(back.begin(), back.end(), Background); }

	std::vector<std::uint16_t> back;
	FrameDrawControl control;
	TJarvo_CachePicDB cache;
	RecordingHooks hooks;
	platform::FakeClock clock { 100000 };
	std::vector<std::pair<std::string, std::uint32_t>> sounds;
	TJarvo_HInputDevice router;
	TJarvo_UIHandler handler { &router };
};

} // namespace orvel::uitest
