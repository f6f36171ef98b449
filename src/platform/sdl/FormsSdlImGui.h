// What the SDL forms presenter's parts share: one desktop window per form with its
// renderer, its Dear ImGui context and font, and the input it has not used yet
// (SDL back end, internal to the forms presenter).
#pragma once

#include <bitset>
#include <cstdint>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <SDL.h>
#include <imgui.h>

#include "platform/Forms.h"

namespace orvel::platform::sdl {

// One step of input for a form window, from SDL or from a test.
struct FormInput {
	enum class Type { Move, Down, Up, Wheel, Text, KeyDown, KeyUp } type = Type::Move;
	int x = 0;
	int y = 0;
	int button = 0; // 0 left, 1 right, 2 middle
	std::string text;
	int scancode = 0;
	std::int32_t keycode = 0;
	std::uint16_t mods = 0;

	static FormInput Mouse(Type type, int x, int y, int button = 0)
	{
		FormInput in;
		in.type = type;
		in.x = x;
		in.y = y;
		in.button = button;
		return in;
	}
};

struct FormWindow {
	DesktopForm *form = nullptr;
	SDL_Window *window = nullptr;
	SDL_Renderer *renderer = nullptr;
	SDL_Texture *fontTexture = nullptr;
	ImGuiContext *context = nullptr;
	std::deque<FormInput> input;
	bool mouseDown[3] = {};
	bool keysDown[SDL_NUM_SCANCODES] = {};

	// Glyphs in the font atlas, and those met in text since it was built.
	std::bitset<0x10000> glyphs;
	std::set<ImWchar> missingGlyphs;
	ImVector<ImWchar> glyphRanges;

	std::uint32_t fontBuiltAt = 0;

	// What the drawing remembers between frames.
	struct ControlState {
		int shownPage = -1; // page controls: the page last made active
		std::uint64_t memoRevision = ~std::uint64_t { 0 }; // memos: the lines copied into `memoText`
		std::string memoText;
	};
	std::unordered_map<const FormControl *, ControlState> controlState;
	FormControl *focus = nullptr;
	std::string title;
	std::uint32_t lastFrameTick = 0;
	std::uint32_t drawnFrames = 0;
	// A still form is not drawn again: frames follow its changes (the form's count at
	// the last frame) and the window's input, with a few more after each for Dear ImGui
	// to settle (it places and hit-tests with the last frame's items).
	std::uint64_t drawnRevision = 0;
	int settleFrames = 0;
	bool inFrame = false;
	bool capture = false; // read the pixels of the next frame into `captured`
	std::vector<std::uint32_t> captured;
	int capturedWidth = 0;
	int capturedHeight = 0;
	bool destroyed = false; // the form went away; the window closes after the frame

	// The user's actions found while drawing run after the frame, so a handler may hide
	// or destroy the form, or open another, without pulling the frame from under it.
	std::vector<std::function<void()>> actions;
};

// Builds (or rebuilds with the glyphs met so far) the window's font and its texture.
void BuildFormFont(FormWindow &window);
// Notes the characters of UTF-8 text the font lacks, for the next rebuild.
void NoteFormGlyphs(FormWindow &window, std::string_view utf8);
// Draws the form's controls in the current ImGui frame.
void DrawFormControls(FormWindow &window);
// Sends ImGui's draw lists to the window's renderer.
void RenderFormDrawData(SDL_Renderer *renderer, ImDrawData *drawData);

} // namespace orvel::platform::sdl
