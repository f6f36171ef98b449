// A recording minigame host for tests: a clock the test moves, timers run when the clock
// passes them, a scripted random source, pictures by name with their sizes, the windows'
// visible flags and a line per call the games make (sends, sounds, draws).
#pragma once

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "minigames/SportHost.h"

namespace orvel::test {

// Answers a minigame's queries from public fields that a test sets, while commands such as Send,
// DrawPic and PlaySound each append one text line to calls, in call order. The host moves its
// clock only in Advance, which runs the work that After has stored. Picture indexes come from
// FindPic, and the drawing calls turn them back into names, so a test can match lines by name.
// Window flags and figure frames are kept as state, so a game reads back what it has set. Tests
// check the outcome through Count and Saw or read the fields directly.
class NeutralSportHost : public SportHost {
public:
	struct Pic {
		std::string name;
		std::int32_t width, height;
	};

	double now = 1000;
	std::deque<int> randoms; // answered in order, then 0, 1, 2 ... so that draws that must differ end
	std::vector<Pic> pics; // index = position; names not listed are missing
	// A key that is present means the window exists; its value tells whether it is shown. The
	// transparent std::less<> lets find take a string_view without building a string.
	std::map<std::string, bool, std::less<>> windows;
	std::vector<std::string> calls;
	// Absolute due time and work, in the order of the After calls, not sorted by time.
	std::vector<std::pair<double, std::function<void()>>> timers;

	void AddPic(std::string name, std::int32_t w, std::int32_t h) { pics.push_back({ std::move(name), w, h }); }
	// Moves the clock and runs the timers that fall due, in order.
	void Advance(double ms)
	{
		// The whole step is added before any work runs, so each work sees the final time. With the
		// clock at 1000, Advance(500) runs a timer due at 1100 with now at 1500, and an After(100)
		// made inside it falls due at 1600, in a later Advance.
		now += ms;
		for (;;) {
			// The search starts over each round because the work just run may have added timers.
			// The first due entry in list order is taken, so of two due timers the one stored
			// earlier runs first, whatever their times.
			auto due = std::find_if(timers.begin(), timers.end(), [this](const auto &t) { return t.first <= now; });
			if (due == timers.end()) return;
			// The work is moved out and its entry erased before the call: work may call After,
			// which can reallocate the vector and leave due dangling. A timer it sets with 0 ms is
			// due at once and runs in this same Advance.
			auto work = std::move(due->second);
			timers.erase(due);
			work();
		}
	}
	int Count(std::string_view prefix) const
	{
		// rfind with position 0 can match only at the start, so this is a starts-with test. The
		// trailing space matters: "Draw " counts DrawPic lines alone, while "Draw" also counts
		// DrawRect, DrawAdd and DrawJpg. An empty prefix counts every line.
		return static_cast<int>(std::count_if(
		    calls.begin(), calls.end(), [prefix](const std::string &c) { return c.rfind(prefix, 0) == 0; }));
	}
	bool Saw(std::string_view prefix) const { return Count(prefix) > 0; }

	double Now() const override { return now; }
	// Nothing runs here, even for 0 ms; the work waits for the next Advance, and Advance(0) is
	// enough for it.
	void After(std::uint32_t ms, std::function<void()> work) override { timers.emplace_back(now + ms, std::move(work)); }
	int Random(int n) override
	{
		// The counter is shared by all callers and wraps by n: with nothing scripted, Random(3)
		// gives 0, 1, 2, 0. For n of 0 or less the answer is 0 and the counter stays put.
		if (randoms.empty()) return n > 0 ? next_++ % n : 0;
		// A scripted value is used up even when n is 0 or less, and is reduced to the range asked
		// for: 7 with n = 5 answers 2.
		const int r = randoms.front();
		randoms.pop_front();
		return n > 0 ? r % n : 0;
	}
	std::int32_t FindPic(std::string_view name) override
	{
		// The first match wins, so a second picture added under the same name is never found.
		// AddPic only appends, which keeps indexes handed out earlier valid.
		for (std::size_t i = 0; i < pics.size(); ++i)
			if (pics[i].name == name) return static_cast<std::int32_t>(i);
		return -1;
	}
	// The load calls only leave a line; they add nothing to pics. A missing picture stays missing
	// until the test calls AddPic.
	void LoadPicFile(std::string_view name) override { calls.push_back("LoadPicFile " + std::string(name)); }
	void LoadPicFromArchives(std::string_view name) override { calls.push_back("LoadArchive " + std::string(name)); }
	// An index outside pics, such as the -1 of a failed FindPic, measures 0 by 0.
	std::int32_t PicWidth(std::int32_t index) override { return Valid(index) ? pics[std::size_t(index)].width : 0; }
	std::int32_t PicHeight(std::int32_t index) override { return Valid(index) ? pics[std::size_t(index)].height : 0; }
	void DrawPicRect(std::int32_t index, std::int32_t x, std::int32_t y, const SportRect &src, bool toBuffer) override
	{
		// Only the top and bottom of the source rectangle are written, and a draw that bypasses
		// the buffer gets a suffix: "DrawRect coin 10,20 0..32 screen".
		calls.push_back("DrawRect " + Name(index) + " " + Point(x, y) + " " + std::to_string(src.Top) + ".."
		    + std::to_string(src.Bottom) + (toBuffer ? "" : " screen"));
	}
	void DrawPic(std::int32_t index, std::int32_t x, std::int32_t y) override
	{
		calls.push_back("Draw " + Name(index) + " " + Point(x, y));
	}
	void DrawPicPartAdd(std::int32_t index, std::int32_t x, std::int32_t y, const SportRect &, std::uint8_t) override
	{
		calls.push_back("DrawAdd " + Name(index) + " " + Point(x, y));
	}
	void DrawNumber(std::int32_t x, std::int32_t y, std::int32_t value, std::string_view font, std::uint8_t) override
	{
		calls.push_back("Number " + std::to_string(value) + " " + std::string(font) + " " + Point(x, y));
	}
	void DrawBigWord(std::int32_t x, std::int32_t y, std::string_view text, std::int32_t) override
	{
		calls.push_back("Word " + std::string(text) + " " + Point(x, y));
	}
	void StretchPic(std::int32_t index, const SportRect &d) override
	{
		calls.push_back("Stretch " + Name(index) + " " + Point(d.Left, d.Top) + " " + Point(d.Right, d.Bottom));
	}
	// Both picture kinds share the one pics list, so AddPic serves this lookup too and the indexes
	// are interchangeable.
	std::int32_t FindJpgPic(std::string_view name) override { return FindPic(name); }
	void LoadJpgFromArchives(std::string_view name) override { calls.push_back("LoadJpg " + std::string(name)); }
	void LoadJpgFile(std::string_view name) override { calls.push_back("LoadJpgFile " + std::string(name)); }
	void LoadWhiteSkinJpgFile(std::string_view name) override { calls.push_back("LoadSkinJpg " + std::string(name)); }
	void DrawJpgPic(std::int32_t index, std::int32_t x, std::int32_t y) override
	{
		calls.push_back("DrawJpg " + Name(index) + " " + Point(x, y));
	}
	bool DrawFigure(int slot, const SportFigure &f) override
	{
		calls.push_back("Figure " + std::to_string(slot) + " " + Point(f.X, f.Y) + " " + std::to_string(f.Motion));
		drawnFigures[slot] = f;
		// 255 means no frame is held, and the slot then keeps the frame it last reported. Any
		// other value becomes the answer of FigureFrame.
		if (f.HeldFrame != 255) figureFrames[slot] = f.HeldFrame;
		return pointerOverFigure;
	}
	void DrawLight(int slot, std::string_view code, std::uint8_t, std::uint8_t, std::uint16_t, std::int32_t x,
	    std::int32_t y) override
	{
		calls.push_back("Light " + std::to_string(slot) + " " + std::string(code) + " " + Point(x, y));
	}
	void RewindLight(int slot) override { calls.push_back("Rewind " + std::to_string(slot)); }
	void StartLight(
	    int slot, std::string_view code, std::uint8_t frames, std::uint8_t first, std::uint16_t interval) override
	{
		calls.push_back("StartLight " + std::to_string(slot) + " " + std::string(code) + " " + std::to_string(frames)
		    + " from " + std::to_string(first) + " " + std::to_string(interval));
	}
	void SetLightFrame(int slot, std::uint8_t frame) override
	{
		calls.push_back("LightFrame " + std::to_string(slot) + " " + std::to_string(frame));
	}
	void DrawRoleSprite(int slot, const SportFigure &f, std::int32_t x, std::int32_t y,
	    const std::array<std::int32_t, 4> &firstByBody, std::uint8_t motion, std::uint8_t frame) override
	{
		const std::uint8_t body = PlayerBodyType();
		// Body types 1 to 4 map to entries 0 to 3, and anything else records action 0. With the
		// type 3 answered below, firstByBody[2] is written. The range check must come before the
		// subtraction, since 0 - 1u would wrap to a huge index.
		const std::int32_t action = body >= 1 && body <= 4 ? firstByBody[body - 1u] : 0;
		calls.push_back("Sprite " + std::to_string(slot) + " " + Point(x, y) + " " + std::to_string(action) + " "
		    + std::to_string(motion) + " " + std::to_string(frame));
		// The look is kept as in DrawFigure, but the frame that FigureFrame reports is left alone.
		drawnFigures[slot] = f;
	}
	SportSize FigureFrameSize(int, const SportFigure &) override { return figureSize; }
	std::string FigureName(int slot) override { return "figure " + std::to_string(slot); }
	std::string NpcName(std::uint32_t id) override { return "npc " + std::to_string(id); }
	void DrawNameHint(std::int32_t x, std::int32_t y, std::string_view text) override
	{
		calls.push_back("Hint " + std::string(text) + " " + Point(x, y));
	}
	void FillRect(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, std::uint32_t colour) override
	{
		calls.push_back("Fill " + Point(x, y) + " " + Point(w, h) + " " + std::to_string(colour));
	}
	bool LightFinished(int) override { return lightsFinished; }
	void ForgetActors() override { calls.push_back("ForgetActors"); }
	void ForgetFigure(int slot) override { calls.push_back("ForgetFigure " + std::to_string(slot)); }
	SportFigureFrame FigureFrame(int slot) override
	{
		// find is used instead of operator[], so asking about an unknown slot answers frame 0
		// without adding an entry.
		const auto it = figureFrames.find(slot);
		return { it != figureFrames.end() ? it->second : std::uint8_t(0), figureFrameCount };
	}
	void SetFigureFrame(int slot, std::uint8_t frame) override { figureFrames[slot] = frame; }
	void StartPicLight(int slot, std::int32_t pic, std::int32_t interval, std::uint8_t first, std::uint8_t last,
	    std::uint8_t rows, std::int32_t x, std::int32_t y, std::uint8_t level) override
	{
		calls.push_back("PicLight " + std::to_string(slot) + " " + Name(pic) + " " + std::to_string(interval) + " "
		    + std::to_string(first) + ".." + std::to_string(last) + "/" + std::to_string(rows) + " " + Point(x, y)
		    + " level " + std::to_string(level));
	}
	void StartSkillLight(int slot, std::string_view name, std::int32_t interval, std::uint8_t first,
	    std::uint8_t last, std::uint8_t rows, std::int32_t x, std::int32_t y, std::uint8_t level, std::int32_t targetX,
	    std::int32_t targetY, double speed) override
	{
		// The speed is written in hundredths, cut to a whole number, so that the line stays short:
		// 1.5 becomes 150.
		calls.push_back("SkillLight " + std::to_string(slot) + " " + std::string(name) + " " + std::to_string(interval)
		    + " " + std::to_string(first) + ".." + std::to_string(last) + "/" + std::to_string(rows) + " " + Point(x, y)
		    + " level " + std::to_string(level) + " to " + Point(targetX, targetY) + " "
		    + std::to_string(static_cast<int>(speed * 100)));
	}
	// Shares its answer with LightFinished for all slots, and leaves no line in calls.
	bool DrawPicLight(int) override { return lightsFinished; }
	void DrawPicAlpha(std::int32_t index, std::int32_t x, std::int32_t y, std::uint16_t alpha, const SportRect &) override
	{
		calls.push_back("Alpha " + Name(index) + " " + Point(x, y) + " " + std::to_string(alpha));
	}
	void PlayMusic(std::string_view file) override { calls.push_back("Music " + std::string(file)); }
	void StopMusic() override { calls.push_back("StopMusic"); }
	void PlaySound(std::string_view file) override { calls.push_back("Sound " + std::string(file)); }
	void StopEffects() override { calls.push_back("StopEffects"); }
	bool WindowExists(std::string_view global) const override { return windows.find(global) != windows.end(); }
	bool WindowVisible(std::string_view global) const override
	{
		const auto it = windows.find(global);
		return it != windows.end() && it->second;
	}
	void ShowWindow(std::string_view global) override
	{
		// Showing a window that was not listed creates it, so WindowExists answers true from then
		// on.
		windows[std::string(global)] = true;
		calls.push_back("Show " + std::string(global));
	}
	void HideWindow(std::string_view global) override
	{
		// Hiding an unknown window must not create it, or WindowExists would change its answer;
		// the call is recorded either way.
		if (auto it = windows.find(global); it != windows.end()) it->second = false;
		calls.push_back("Hide " + std::string(global));
	}
	void PrepareStartWindow(std::uint8_t number) override { calls.push_back("StartWindow " + std::to_string(number)); }
	void PrepareExplainWindow(std::uint8_t game) override { calls.push_back("ExplainWindow " + std::to_string(game)); }
	// Only the call is recorded; the flags in windows keep their values.
	void HideGameWindows() override { calls.push_back("HideGameWindows"); }
	std::uint8_t HalfPriceFlags() const override { return halfPrice; }
	void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t param) override
	{
		// std::to_string promotes the bytes to int, so they appear as numbers and not as
		// characters: "Send 12/3 0".
		calls.push_back("Send " + std::to_string(kind) + "/" + std::to_string(sub) + " " + std::to_string(param));
	}
	void Notice(std::string_view text, std::int32_t ms) override
	{
		calls.push_back("Notice " + std::string(text) + " " + std::to_string(ms));
	}
	void SetCursorKind(std::uint8_t kind) override { calls.push_back("Cursor " + std::to_string(kind)); }
	void ClearChatInput() override { calls.push_back("ClearChatInput"); }
	std::int32_t PointerX() const override { return pointerX; }
	std::int32_t PointerY() const override { return pointerY; }
	bool ShortMemory() const override { return false; }
	bool MapMinimapFlag() const override { return true; }
	bool PlayerSceneClassOne() const override { return false; }
	bool PlayerExists() const override { return playerExists; }
	std::uint32_t PlayerId() const override { return playerId; }
	SportTeam PlayerTeam() const override { return team; }
	SportSceneLayers SceneLayers(std::uint16_t sceneId) const override
	{
		const auto it = scenes.find(sceneId);
		// A scene the test has not listed gets default layers, without being added to the map.
		return it != scenes.end() ? it->second : SportSceneLayers {};
	}
	std::uint8_t PlayerBodyType() const override { return 3; }
	bool PlayerBgm0040Music() const override { return false; }
	std::string SceneMusicName() const override { return sceneMusic; }
	bool ShopStartedGame() const override { return shopStarted; }
	void ShowShop() override { calls.push_back("ShowShop"); }
	void HoldEvents() override { calls.push_back("HoldEvents"); }
	void TickRoyaleCountdown() override { calls.push_back("TickRoyale"); }
	void DrawPlayerCountdown() override { calls.push_back("PlayerCountdown"); }

	// From here on, the answers a test may change at any time; the getters above read them afresh
	// on each call.
	std::string sceneMusic = "BGM0001";
	std::uint8_t halfPrice = 0;
	SportSize figureSize { 40, 60 };
	bool shopStarted = false;
	bool pointerOverFigure = false;
	bool lightsFinished = false;
	std::int32_t pointerX = 0, pointerY = 0;
	bool playerExists = true;
	std::uint32_t playerId = 7001;
	SportTeam team;
	std::map<std::uint16_t, SportSceneLayers> scenes;
	// The frames the figures report (a held frame is reported as drawn), and their last look.
	std::map<int, std::uint8_t> figureFrames;
	std::uint8_t figureFrameCount = 8;
	std::map<int, SportFigure> drawnFigures;

private:
	int next_ = 0;
	bool Valid(std::int32_t index) const { return index >= 0 && static_cast<std::size_t>(index) < pics.size(); }
	// A draw with a bad index still leaves a line, under the name "-1", so a test can see that it
	// happened.
	std::string Name(std::int32_t index) const { return Valid(index) ? pics[std::size_t(index)].name : "-1"; }
	static std::string Point(std::int32_t x, std::int32_t y) { return std::to_string(x) + "," + std::to_string(y); }
};

} // namespace orvel::test
