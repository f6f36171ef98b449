// The start-up loader (client shell): on the loading thread it measures the installed
// content, registers the picture archives and preloads the picture lists by memory mode,
// creates every in-game window and the long-lived objects between them, preloads the
// sprite sets, fills the picture tables of the item grids and element icons, and last
// makes the main window ready. Between its steps it redraws the loading screen.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "shell/Kestu_Game.h"

namespace orvel {

class TGormi_Cursor;

// The installed content, 3 (base) to 6, from the size of "jma\001.jma".
extern std::uint8_t ContentLevel;
// Expansion flags 1..6 at [0..5]; flags 4 to 6 follow the sprite file, flag 3 stays 0.
extern std::array<std::uint8_t, 6> ExpansionFlags;
// Item grid pictures [variant][first][second]; only [1..2][1..5][1..5] are filled.
extern std::array<std::array<std::array<std::int32_t, 6>, 6>, 3> ItemGridPics;
// "Icon_Element_" + n + "_1" for n = 0..8.
extern std::array<std::int32_t, 9> ElementIconPics;
// The cursor set, made by the loader.
extern TGormi_Cursor *Gormi_Cursor;

struct ContentMeasure {
	std::uint8_t Level = 3;
	std::array<std::uint8_t, 6> Flags {};
};
// The level and flags for a base sprite file of Size bytes (negative: no file).
ContentMeasure ContentLevelForSize(std::int64_t Size);

// A picture archive the loader registers: kind 1 (32-byte entries) or kind 2 (36-byte).
struct LoaderArchive {
	std::string_view Name;
	std::uint8_t Kind;
	bool ShortMemory; // also registered in the short memory mode
	bool Redraw; // the loading screen is redrawn before it
};
// Every archive in the order of registration, the TGA folder scan between them left out.
const std::vector<LoaderArchive> &LoaderArchives();

// What one run did, for the developers and the tests.
struct LoaderReport {
	std::vector<std::string> ArchivesTried; // each by its full name, in order
	int Kind1Tried = 0, Kind1Registered = 0;
	int Kind2Tried = 0;
	std::vector<std::string> PreloadLists;
	int Redraws = 0; // loading-screen redraws of the loader itself
	int WindowsCreated = 0; // entries of the creation list made
	int MainRegistered = 0;
	int SecondRegistered = 0;
};

class TStartupLoader final : public StartupLoader {
public:
	// Runs the loading steps; a step that fails raises and the window is not made ready.
	void LoadMenu(TForm1 &form) override;
	const LoaderReport &Report() const { return report_; }

private:
	void Redraw(TForm1 &form);
	void RegisterArchives(TForm1 &form);
	void PreloadLists(TForm1 &form);
	void MakeSpareObjects(TForm1 &form);
	void FillPictureTables(TForm1 &form);

	LoaderReport report_;
};

// The loader the main window runs when its options name none.
StartupLoader &DefaultStartupLoader();

} // namespace orvel
