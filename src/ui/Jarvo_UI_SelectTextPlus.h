// Two descendants of the text list (window and widget subsystem): the word-wrapping list
// TJarvo_SelectTextPlus, which cuts whole texts into lines that fit its width (never
// splitting a double-byte character) and remembers the last 100 so it can wrap them again
// when its width changes; and the two-line list TGPSList, whose lines may carry a smaller
// second line of detail.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Jarvo_UI_SelectText.h"

namespace orvel {

struct TTextEntryInfo {
	std::uint8_t LineCount = 0;
	std::uint16_t Color = 0;
	std::int32_t Value = 0;
	bool Indent = false; // kept so that a rewrap indents as the text was first added
};

inline constexpr std::size_t TextPlusEntryLimit = 100;

class TJarvo_SelectTextPlus : public TJarvo_SelectText {
public:
	explicit TJarvo_SelectTextPlus(TJarvo_GrBasic *AParent = nullptr);

	std::int32_t CharsPerLine = 0;
	std::vector<std::string> Entries; // the last 100 texts, oldest first
	std::vector<TTextEntryInfo> EntryInfo; // in step with Entries
	std::vector<std::int32_t> LineValues; // one per line
	bool TopAligned = true;

	void Draw() override;
	bool PtIn(std::int32_t X, std::int32_t Y) override;
	void SetBounds(std::int32_t ALeft, std::int32_t ATop, std::int32_t AWidth, std::int32_t AHeight) override;

	// One entry cut into lines; with Indent the continuation lines begin with four blanks.
	void AddText(std::string_view Text, std::uint16_t Color, bool Indent, std::int32_t Value);
	void AddLine(std::string_view Text, std::uint16_t Color, std::int32_t Value);
	// Empties the lines and the remembered entries.
	void ClearAll();

protected:
	void LineInserted(std::int32_t Index) override;
	void LineDeleted(std::int32_t Index) override;
	void LinesCleared() override { LineValues.clear(); }
};

class TGPSList : public TJarvo_SelectText {
public:
	using TJarvo_SelectText::TJarvo_SelectText;

	// The second line of each line, " " for none.
	std::vector<std::string> SecondLines;

	// Appends the second line of the next line (the owner pairs it with AddItem). Only
	// this and Clear change the second lines: the text list's Insert and Delete leave them,
	// and a line without an entry draws as one line.
	void AddLine(std::string_view Text) { SecondLines.emplace_back(Text); }

protected:
	void DrawLineText(std::int32_t Index, std::int32_t x, std::int32_t y) override;
	void DrawElementPicture() override { }
	void LinesCleared() override { SecondLines.clear(); }
};

} // namespace orvel
