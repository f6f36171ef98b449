// Dear ImGui draw lists onto an SDL renderer through its geometry call, and the
// font atlas with only the glyphs the forms use (SDL back end).
#include "platform/sdl/FormsSdlImGui.h"

#include <imgui_internal.h>

#include <cstddef>
#include <fstream>
#include <iterator>
#include <vector>

#include "base/Log.h"

namespace orvel::platform::sdl {

namespace {

// Used only with a font file; ImGui's built-in font comes at its own size.
constexpr float FormFontSize = 16.0f;

// A font with the Chinese characters of the forms' texts; the first one found serves.
constexpr const char *FormFontFiles[] = {
	"/usr/share/fonts/opentype/unifont/unifont.otf",
	"/usr/share/fonts/truetype/unifont/unifont.ttf",
	"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

// The font file's bytes, read once for every window and atlas rebuild.
const std::vector<char> &FormFontBytes()
{
	// Runs once, on first use. An empty result is kept as well, so a missing font is warned about
	// once and not looked for again.
	static const std::vector<char> bytes = [] {
		for (const char *path : FormFontFiles) {
			std::ifstream in(path, std::ios::binary);
			// The first file that opens ends the search, whatever characters it holds.
			if (in)
				return std::vector<char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
		}
		base::LogWarn("no font with Chinese characters found for the desktop forms");
		return std::vector<char>();
	}();
	return bytes;
}

} // namespace

// Decodes the text one character at a time. Nothing is added to the font here: a noted character
// can be drawn properly only after the next BuildFormFont().
void NoteFormGlyphs(FormWindow &window, std::string_view utf8)
{
	const char *at = utf8.data();
	const char *end = at + utf8.size();
	while (at < end) {
		unsigned int code = 0;
		const int used = ImTextCharFromUtf8(&code, at, end);
		// Moves on by at least one byte, so the loop ends even if the decoder reports none used.
		at += used > 0 ? used : 1;
		// Leaves out control characters such as line breaks, and codes that do not fit the 16-bit
		// table: U+4E2D is noted, U+1F600 is not.
		if (code >= 0x20 && code < 0x10000 && !window.glyphs.test(code))
			window.missingGlyphs.insert(static_cast<ImWchar>(code));
	}
}

// Works on the current ImGui context, which must be this window's, and must run between frames, as
// ImGui locks the atlas during one.
void BuildFormFont(FormWindow &window)
{
	ImGuiIO &io = ImGui::GetIO();
	// Characters are marked as held even if the font file turns out to lack them; otherwise they
	// would be noted again on each frame.
	for (ImWchar c : window.missingGlyphs)
		window.glyphs.set(c);
	window.missingGlyphs.clear();

	ImFontGlyphRangesBuilder builder;
	builder.AddRanges(io.Fonts->GetGlyphRangesDefault());
	for (std::size_t c = 0x20; c < window.glyphs.size(); ++c)
		if (window.glyphs.test(c))
			builder.AddChar(static_cast<ImWchar>(c));
	// BuildRanges() appends a list ending in 0, so old ranges left in place would end the new list
	// early. The vector belongs to the window because the atlas keeps only a pointer to it until
	// it is built.
	window.glyphRanges.clear();
	builder.BuildRanges(&window.glyphRanges);
	// The default ranges added above cover these codes, so they need no noting.
	for (int c = 0x20; c <= 0xFF; ++c)
		window.glyphs.set(static_cast<std::size_t>(c));

	io.Fonts->Clear();
	const std::vector<char> &bytes = FormFontBytes();
	if (bytes.empty()) {
		io.Fonts->AddFontDefault();
	} else {
		ImFontConfig config;
		// The bytes are shared by all windows; an atlas that owned them would free them when
		// cleared.
		config.FontDataOwnedByAtlas = false;
		config.OversampleH = 1;
		config.OversampleV = 1;
		config.PixelSnapH = true;
		io.Fonts->AddFontFromMemoryTTF(const_cast<char *>(bytes.data()), static_cast<int>(bytes.size()), FormFontSize,
		    &config, window.glyphRanges.Data);
	}
	unsigned char *pixels = nullptr;
	int width = 0;
	int height = 0;
	// Builds the atlas. The pixels remain the atlas's own until ClearTexData() below, so the
	// texture must be filled before that.
	io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);

	if (window.fontTexture != nullptr)
		SDL_DestroyTexture(window.fontTexture);
	window.fontTexture = SDL_CreateTexture(window.renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, width, height);
	if (window.fontTexture != nullptr) {
		// The pitch is in bytes, four to a pixel: a width of 512 gives 2048.
		SDL_UpdateTexture(window.fontTexture, nullptr, pixels, width * 4);
		SDL_SetTextureBlendMode(window.fontTexture, SDL_BLENDMODE_BLEND);
		SDL_SetTextureScaleMode(window.fontTexture, SDL_ScaleModeNearest); // a pixel font stays sharp
	}
	io.Fonts->SetTexID(static_cast<ImTextureID>(window.fontTexture));
	io.Fonts->ClearTexData();
}

void RenderFormDrawData(SDL_Renderer *renderer, ImDrawData *drawData)
{
	const ImVec2 origin = drawData->DisplayPos;
	for (int n = 0; n < drawData->CmdListsCount; ++n) {
		const ImDrawList *list = drawData->CmdLists[n];
		const ImDrawVert *vertices = list->VtxBuffer.Data;
		const ImDrawIdx *indices = list->IdxBuffer.Data;
		for (const ImDrawCmd &cmd : list->CmdBuffer) {
			if (cmd.UserCallback != nullptr) {
				// This value is a marker, not a function to call. Nothing needs resetting, as each
				// command sets its own clip.
				if (cmd.UserCallback != ImDrawCallback_ResetRenderState)
					cmd.UserCallback(list, &cmd);
				continue;
			}
			// ImGui gives two corners, SDL wants a corner and a size: 10, 20, 110, 70 with the
			// origin at 0,0 becomes 100 by 50 at 10,20.
			const float left = cmd.ClipRect.x - origin.x;
			const float top = cmd.ClipRect.y - origin.y;
			const float right = cmd.ClipRect.z - origin.x;
			const float bottom = cmd.ClipRect.w - origin.y;
			if (right <= left || bottom <= top)
				continue;
			const SDL_Rect clip { static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
				static_cast<int>(bottom - top) };
			SDL_RenderSetClipRect(renderer, &clip);
			// The indices count from the command's own vertex offset, so the vertices passed start
			// there too and their number shrinks to match: 100 in the list with an offset of 60
			// leave 40.
			const ImDrawVert *first = vertices + cmd.VtxOffset;
			// ImGui's packed colour has the bytes red, green, blue, alpha: an SDL_Color.
			SDL_RenderGeometryRaw(renderer, static_cast<SDL_Texture *>(cmd.GetTexID()),
			    reinterpret_cast<const float *>(reinterpret_cast<const char *>(first) + offsetof(ImDrawVert, pos)),
			    sizeof(ImDrawVert),
			    reinterpret_cast<const SDL_Color *>(reinterpret_cast<const char *>(first) + offsetof(ImDrawVert, col)),
			    sizeof(ImDrawVert),
			    reinterpret_cast<const float *>(reinterpret_cast<const char *>(first) + offsetof(ImDrawVert, uv)),
			    sizeof(ImDrawVert), list->VtxBuffer.Size - static_cast<int>(cmd.VtxOffset), indices + cmd.IdxOffset,
			    static_cast<int>(cmd.ElemCount), sizeof(ImDrawIdx));
		}
	}
	// Lifts the last command's clip, which would otherwise confine whatever is drawn next.
	SDL_RenderSetClipRect(renderer, nullptr);
}

} // namespace orvel::platform::sdl
