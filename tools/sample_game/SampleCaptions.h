// Captions of the sample folder's pictures: the text a button picture's name says, and
// the text drawn into a picture with FreeType at the pixel size it is shown at.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "support/FixtureBmp.h"

namespace orvel::sample {

// Whether a picture name is a button's ("Btn_Destroy", "btn_exit_3", "BtnOK").
bool IsButtonPicture(std::string_view pictureName);

// The caption a button picture's name gives: the prefix and the trailing state or variant
// parts dropped, the words split and capitalised ("Btn_Destroy" -> "Destroy", "btn_exit_3"
// -> "Exit", "Btn_TradePet_1" -> "Trade Pet"); arrows give their direction's triangle; the
// names that say nothing ("Btn_11") are looked up in a short table.
std::string ButtonCaption(std::string_view pictureName);

struct TextBox {
	int left, top, width, height;
};

enum class TextAlign { Left, Centre, Right };

class CaptionPen {
public:
	explicit CaptionPen(const std::filesystem::path &fontFile);
	~CaptionPen();
	CaptionPen(const CaptionPen &) = delete;
	CaptionPen &operator=(const CaptionPen &) = delete;

	// False when the font file could not be opened.
	bool Ready() const;
	// The width in pixels of the UTF-8 text at the given pixel size.
	int TextWidth(std::string_view text, int pixelSize) const;
	// The largest pixel size, from `largest` down to 7, at which the text fits the box;
	// 0 when it fits at none.
	int FittingSize(std::string_view text, TextBox box, int largest) const;
	// Draws the text in the box at the pixel size, centred upright and aligned across,
	// blended by coverage onto the picture (width x height, top row first); pixels outside
	// the picture are skipped.
	void Draw(std::vector<test::Rgb> &pixels, int width, int height, TextBox box, std::string_view text,
	    int pixelSize, test::Rgb ink, TextAlign align = TextAlign::Centre) const;

private:
	struct Face;
	std::unique_ptr<Face> face_;
};

// A 24-bit picture read back from a bitmap file the maker wrote; nothing for any other kind.
struct Picture24 {
	int width = 0, height = 0;
	std::vector<test::Rgb> pixels; // top row first
};
bool ReadBmp24(std::string_view bytes, Picture24 &out);

// A label printed on a window's picture beside the field or number the window draws there.
struct PictureLabel {
	std::string_view picture; // a picture of the default skin folder, by name ("Form_IDPassword_1")
	TextBox box; // in the picture
	std::string_view text;
	TextAlign align;
};
// Prints the label in 12-pixel text, smaller when it would not fit its box.
void DrawLabel(Picture24 &picture, const PictureLabel &label, const CaptionPen &pen);

// Draws a button picture's caption into each of its frames (stacked top to bottom, three
// when the height divides by three); false when the caption fits no frame.
bool CaptionButton(Picture24 &picture, std::string_view caption, const CaptionPen &pen);

} // namespace orvel::sample
