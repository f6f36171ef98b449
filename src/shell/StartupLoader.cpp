// The start-up loader's steps, the content level and the archive lists.
#include "shell/StartupLoader.h"

#include "actors/Kestu_HumManage.h"
#include "base/Log.h"
#include "data/DataTables.h"
#include "gfx/DigitFonts.h"
#include "gfx/Kilpa_texmgr.h"
#include "platform/Files.h"
#include "shell/CharacterStart.h"
#include "shell/DevPanel.h"
#include "shell/Managers.h"
#include "shell/ShellHooks.h"
#include "shell/WindowCreation.h"
#include "shell/WindowDirectory.h"
#include "shell/WorldLinks.h"
#include "ui/Gormi_Cursor.h"

namespace orvel {

// Loads what the client needs for play in one pass driven by LoadMenu. The pass measures the
// content level, registers the picture archives, creates windows and managers, and then builds the
// fonts, cursor, sprite sets and picture tables. Later steps rely on the form's picture cache and
// on the globals filled earlier, so their order matters. SetReady comes last, and an exception
// from an earlier step leaves LoadMenu before it. FreeLoadedObjects takes down the sprite sets,
// the cursor, the UI and the panel.
std::uint8_t ContentLevel = 3;
std::array<std::uint8_t, 6> ExpansionFlags {};
// Indexed by grid variant, 1 or 2, and then by the two numbers in the grid's name, 1 to 5 each;
// slots with a 0 index are not filled here and stay 0.
std::array<std::array<std::array<std::int32_t, 6>, 6>, 3> ItemGridPics {};
std::array<std::int32_t, 9> ElementIconPics {};
// A plain view of the cursor that gLoaderCursor owns. It is null before loading and after
// FreeLoadedObjects, so users have to test it.
TGormi_Cursor *Gormi_Cursor = nullptr;

namespace {

std::unique_ptr<TGormi_Cursor> gLoaderCursor;

// The kind-1 archives of the first group; the TGA folder scan follows them.
constexpr std::size_t kLoaderFirstGroupSize = 21;
// Also the index of the first kind-2 archive: RegisterArchives stops before entry 171 and
// PreloadLists starts there. Adding or removing a kind-1 entry means changing this number, and
// doing so among the first 21 means changing the group size as well.
constexpr std::size_t kLoaderKind1Count = 171;

// Archives are registered from top to bottom. The loader splits this table by position alone and
// does not look at the kind, so the kind-1 entries must all stay ahead of the kind-2 ones.
const LoaderArchive kLoaderArchiveTable[] = {
	// a
	{ "pic\\images.Bmg", 1, true, true },
	{ "pic\\images_1.Bmg", 1, true, true },
	{ "pic\\images_2.Bmg", 1, true, true },
	{ "pic\\images_3.Bmg", 1, true, true },
	{ "pic\\images_01.Bmg", 1, true, true },
	{ "pic\\images_a01.Bmg", 1, true, true },
	{ "pic\\images_a02.Bmg", 1, true, true },
	{ "pic\\images_a03.Bmg", 1, true, true },
	{ "pic\\images_b01.Bmg", 1, true, true },
	{ "pic\\images_b02.Bmg", 1, true, true },
	{ "pic\\images_b03.Bmg", 1, true, true },
	{ "pic\\images_b04.Bmg", 1, true, true },
	{ "pic\\images_b05.Bmg", 1, true, true },
	{ "pic\\images_b06.Bmg", 1, true, true },
	{ "pic\\images_b07.Bmg", 1, true, true },
	{ "pic\\images_b08.Bmg", 1, true, true },
	{ "pic\\images_b09.Bmg", 1, true, true },
	{ "pic\\images_c01.Bmg", 1, true, true },
	{ "pic\\images_c02.Bmg", 1, true, true },
	{ "pic\\images_c03.Bmg", 1, true, true },
	{ "pic\\images_d01.Bmg", 1, true, true },
	// b
	// c
	{ "pic\\images1.Bmg", 1, false, true },
	{ "pic\\images1_1.Bmg", 1, false, true },
	{ "pic\\images1_2.Bmg", 1, false, true },
	{ "pic\\images1_3.Bmg", 1, false, true },
	{ "pic\\images1_a01.Bmg", 1, false, true },
	{ "pic\\images1_a02.Bmg", 1, false, true },
	{ "pic\\images1_b01.Bmg", 1, false, true },
	{ "pic\\images1_b02.Bmg", 1, false, true },
	{ "pic\\images1_b03.Bmg", 1, false, true },
	{ "pic\\images1_02.Bmg", 1, false, true },
	{ "pic\\images1_test.Bmg", 1, false, true },
	{ "pic\\images1_c01.Bmg", 1, false, true },
	{ "pic\\images1_c02.Bmg", 1, false, true },
	{ "pic\\images1_d01.Bmg", 1, false, true },
	{ "pic\\Ani.Bmg", 1, false, true },
	{ "pic\\Ani_a01.Bmg", 1, false, true },
	{ "pic\\Ani_b01.Bmg", 1, false, true },
	{ "pic\\Ani_b02.Bmg", 1, false, true },
	{ "pic\\Ani_c01.Bmg", 1, false, true },
	{ "pic\\Ani_d01.Bmg", 1, false, true },
	{ "pic\\jump.Bmg", 1, false, true },
	// d
	{ "pic\\images2.Bmg", 1, true, true },
	{ "pic\\images2_1.Bmg", 1, true, true },
	{ "pic\\images2_2.Bmg", 1, true, true },
	{ "pic\\images2_01.Bmg", 1, true, true },
	{ "pic\\images2_a01.Bmg", 1, true, true },
	{ "pic\\images2_b02.Bmg", 1, true, true },
	{ "pic\\images2_c01.Bmg", 1, true, true },
	// e
	{ "pic\\images3.Bmg", 1, false, true },
	{ "pic\\images3_1.Bmg", 1, false, true },
	{ "pic\\images3_01.Bmg", 1, false, true },
	{ "pic\\images3_a01.Bmg", 1, false, true },
	{ "pic\\images3_a02.Bmg", 1, false, true },
	{ "pic\\images3_a03.Bmg", 1, false, true },
	{ "pic\\images3_b01.Bmg", 1, false, true },
	{ "pic\\images3_b02.Bmg", 1, false, true },
	{ "pic\\images3_b03.Bmg", 1, false, true },
	{ "pic\\images3_b04.Bmg", 1, false, true },
	{ "pic\\images3_b05.Bmg", 1, false, true },
	{ "pic\\images3_c01.Bmg", 1, false, true },
	{ "pic\\images3_c02.Bmg", 1, false, true },
	{ "pic\\images3_d01.Bmg", 1, false, true },
	{ "pic\\images5.Bmg", 1, false, true },
	{ "pic\\images5_a01.Bmg", 1, false, true },
	{ "pic\\images5_b01.Bmg", 1, false, true },
	{ "pic\\images5_b02.Bmg", 1, false, true },
	{ "pic\\images5_c01.Bmg", 1, false, true },
	{ "pic\\images5_d01.Bmg", 1, false, true },
	// f
	{ "pic\\item.Bmg", 1, true, true },
	{ "pic\\item_1.Bmg", 1, true, true },
	{ "pic\\item_01.Bmg", 1, true, true },
	{ "pic\\item_a01.Bmg", 1, true, true },
	{ "pic\\item_a02.Bmg", 1, true, true },
	{ "pic\\item_b01.Bmg", 1, true, true },
	{ "pic\\item_b02.Bmg", 1, true, true },
	{ "pic\\item_c01.Bmg", 1, true, true },
	{ "pic\\item_d01.Bmg", 1, true, true },
	{ "pic\\item1.Bmg", 1, true, true },
	{ "pic\\item1_1.Bmg", 1, true, true },
	{ "pic\\item1_2.Bmg", 1, true, true },
	{ "pic\\item1_01.Bmg", 1, true, true },
	{ "pic\\item1_a01.Bmg", 1, true, true },
	{ "pic\\item1_a02.Bmg", 1, true, true },
	{ "pic\\item1_b01.BMg", 1, true, true },
	{ "pic\\item1_b02.BMg", 1, true, true },
	{ "pic\\item1_b03.BMg", 1, true, true },
	{ "pic\\item1_c01.BMg", 1, true, true },
	{ "pic\\item1_c02.BMg", 1, true, true },
	{ "pic\\item1_c03.BMg", 1, true, true },
	{ "pic\\item1_d01.BMg", 1, true, true },
	{ "pic\\item2.Bmg", 1, true, true },
	{ "pic\\item2_1.Bmg", 1, true, true },
	{ "pic\\item2_01.Bmg", 1, true, true },
	{ "pic\\item2_a01.Bmg", 1, true, true },
	{ "pic\\item2_a02.Bmg", 1, true, true },
	{ "pic\\item2_b01.Bmg", 1, true, true },
	{ "pic\\item2_b02.Bmg", 1, true, true },
	{ "pic\\item2_c01.Bmg", 1, true, true },
	{ "pic\\item2_d01.Bmg", 1, true, true },
	{ "pic\\item3.Bmg", 1, true, true },
	{ "pic\\item3_a01.Bmg", 1, true, true },
	{ "pic\\item3_b01.Bmg", 1, true, true },
	{ "pic\\item3_b02.Bmg", 1, true, true },
	{ "pic\\item3_c01.Bmg", 1, true, true },
	{ "pic\\item3_d01.Bmg", 1, true, true },
	{ "pic\\item4.Bmg", 1, true, true },
	{ "pic\\item4_a01.Bmg", 1, true, false },
	{ "pic\\item4_b02.Bmg", 1, true, false },
	{ "pic\\item4_c01.Bmg", 1, true, false },
	{ "pic\\swar.Bmg", 1, true, false },
	{ "pic\\swar_a01.Bmg", 1, true, false },
	{ "pic\\swar_b01.Bmg", 1, true, false },
	{ "pic\\swar_b02.Bmg", 1, true, false },
	{ "pic\\swar_c01.Bmg", 1, true, false },
	{ "pic\\swar_d01.Bmg", 1, true, false },
	{ "pic\\first.Bmg", 1, true, false },
	{ "pic\\first_b02.Bmg", 1, true, false },
	{ "pic\\first_c01.Bmg", 1, true, false },
	{ "pic\\first_d01.Bmg", 1, true, false },
	{ "pic\\map.Jmg", 1, true, true },
	{ "pic\\map_01.Jmg", 1, true, true },
	{ "pic\\map_02.Jmg", 1, true, true },
	{ "pic\\map_a01.Jmg", 1, true, true },
	{ "pic\\map_a02.Jmg", 1, true, true },
	{ "pic\\map_a03.Jmg", 1, true, true },
	{ "pic\\map_a04.Jmg", 1, true, true },
	{ "pic\\map_a05.Jmg", 1, true, true },
	{ "pic\\map_a06.Jmg", 1, true, true },
	{ "pic\\map_b01.Jmg", 1, true, true },
	{ "pic\\map_b02.Jmg", 1, true, true },
	{ "pic\\map_b03.Jmg", 1, true, true },
	{ "pic\\map_b04.Jmg", 1, true, true },
	{ "pic\\map_b05.Jmg", 1, true, true },
	{ "pic\\map_b06.Jmg", 1, true, true },
	{ "pic\\map_b07.Jmg", 1, true, true },
	{ "pic\\map_b08.Jmg", 1, true, true },
	{ "pic\\map_b09.Jmg", 1, true, true },
	{ "pic\\map_c01.Jmg", 1, true, true },
	{ "pic\\map_c02.Jmg", 1, true, true },
	{ "pic\\map_c03.Jmg", 1, true, true },
	{ "pic\\map_c04.Jmg", 1, true, true },
	{ "pic\\map_c05.Jmg", 1, true, true },
	{ "pic\\map_c06.Jmg", 1, true, true },
	{ "pic\\map_c07.Jmg", 1, true, true },
	{ "pic\\map_d01.Jmg", 1, true, true },
	{ "pic\\map_d02.Jmg", 1, true, true },
	{ "pic\\jpeg.Jmg", 1, true, true },
	{ "pic\\jpeg_01.Jmg", 1, true, true },
	{ "pic\\jpeg_a01.Jmg", 1, true, true },
	{ "pic\\jpeg_b01.Jmg", 1, true, true },
	{ "pic\\jpeg_b02.Jmg", 1, true, true },
	{ "pic\\jpeg_c01.Jmg", 1, true, true },
	{ "pic\\bgp.Jmg", 1, true, true },
	{ "pic\\bgp_a01.Jmg", 1, true, true },
	{ "pic\\bgp_b01.Jmg", 1, true, true },
	{ "pic\\bgp_b02.Jmg", 1, true, true },
	{ "pic\\bgp_c01.Jmg", 1, true, true },
	{ "pic\\Ani.Jmg", 1, true, true },
	{ "pic\\ani_a01.Jmg", 1, true, true },
	{ "pic\\ani_b02.Jmg", 1, true, true },
	{ "pic\\jump.Jmg", 1, true, true },
	{ "pic\\jump_a01.Jmg", 1, true, true },
	// g
	{ "pic\\JRole.Jmg", 1, false, true },
	{ "pic\\JRole_1.Jmg", 1, false, true },
	{ "pic\\JRole_2.Jmg", 1, false, true },
	{ "pic\\JRole_01.Jmg", 1, false, true },
	{ "pic\\JRole_a01.Jmg", 1, false, true },
	{ "pic\\JRole_a02.Jmg", 1, false, true },
	{ "pic\\JRole_b01.Jmg", 1, false, true },
	{ "pic\\JRole_b02.Jmg", 1, false, true },
	// the kind-2 archives, after the preload lists
	{ "pic\\aconfig03.ini", 2, true, true },
	{ "pic\\aconfig.ini", 2, true, true },
	{ "pic\\aconfig_b01.ini", 2, true, true },
	{ "pic\\aconfig_b02.ini", 2, true, true },
	{ "pic\\aconfig_b03.ini", 2, true, true },
	{ "pic\\aconfig_b04.ini", 2, true, true },
	{ "pic\\aconfig_b05.ini", 2, true, true },
	{ "pic\\aconfig_c01.ini", 2, true, true },
	{ "pic\\aconfig_c02.ini", 2, true, true },
	{ "pic\\aconfig_c03.ini", 2, true, true },
	{ "pic\\aconfig_c04.ini", 2, true, true },
	{ "pic\\aconfig_d01.ini", 2, true, true },
	{ "pic\\aniccd.ini", 2, true, true },
	{ "pic\\aniccd_b01.ini", 2, true, true },
	{ "pic\\aniccd_b02.ini", 2, true, true },
	{ "pic\\aniccd_c01.ini", 2, true, true },
};

} // namespace

const std::vector<LoaderArchive> &LoaderArchives()
{
	// Copied from the table once, on the first call; later calls return the same vector, so the
	// reference can be kept.
	static const std::vector<LoaderArchive> archives(std::begin(kLoaderArchiveTable), std::end(kLoaderArchiveTable));
	return archives;
}

// Thresholds are tested from the largest down, and each level keeps the flags of the level below
// and adds one. A size of 125000000 fails the first test, passes the second and gives level 5 with
// flags 3 and 4. Below 85000000, negative sizes included, the measure is returned as constructed.
ContentMeasure ContentLevelForSize(std::int64_t Size)
{
	ContentMeasure measure;
	// The size is compared as a signed 32-bit number, as the file system reported it.
	const std::int32_t size = Size < 0 ? -1 : static_cast<std::int32_t>(Size > 0x7FFFFFFF ? 0x7FFFFFFF : Size);
	// Sizes above 0x7FFFFFFF were held at that value, so they reach this level instead of turning
	// negative.
	if (size >= 131000000) {
		measure.Level = 6;
		measure.Flags[3] = measure.Flags[4] = measure.Flags[5] = 1;
	} else if (size >= 123000000) {
		measure.Level = 5;
		measure.Flags[3] = measure.Flags[4] = 1;
	} else if (size >= 85000000) {
		measure.Level = 4;
		measure.Flags[3] = 1;
	}
	return measure;
}

// Derives the level from the size of a single file. AssignFirstPicNos reads the result, so this
// must run before the sprite sets are preloaded. The flag loops pass over index 2, which keeps its
// earlier value.
void TForm1::CheckContentLevel()
{
	// Flag 3 is never written.
	for (const std::size_t flag : { 0u, 1u, 3u, 4u, 5u })
		ExpansionFlags[flag] = 0;
	ContentLevel = 3;
	const std::int64_t size = platform::GameFileSize(AppPath + "jma\\001.jma");
	const ContentMeasure measure = ContentLevelForSize(size);
	ContentLevel = measure.Level;
	for (const std::size_t flag : { 3u, 4u, 5u })
		ExpansionFlags[flag] = measure.Flags[flag];
}

void TForm1::FreeLoadedObjects()
{
	FreeSpriteSets();
	// Cleared before the owner deletes the cursor, so that code reached during the deletion does
	// not find a dangling pointer.
	Gormi_Cursor = nullptr;
	gLoaderCursor.reset();
	ForgetUi(*this);
	FreeDevPanel();
}

// Counts the redraws the loader makes itself; PreloadSpriteSets draws through the form directly
// and is not in the total.
void TStartupLoader::Redraw(TForm1 &form)
{
	++report_.Redraws;
	form.DrawLoadingScreen(0);
}

// Records each attempt as it goes. A failed registration does not stop the loading: the name stays
// in ArchivesTried, and Kind1Registered falls behind Kind1Tried.
void TStartupLoader::RegisterArchives(TForm1 &form)
{
	TJarvo_CachePicDB &cache = *form.PicCache;
	const bool shortMemory = form.MemoryMode == 2;
	const std::vector<LoaderArchive> &archives = LoaderArchives();
	for (std::size_t i = 0; i < kLoaderKind1Count; ++i) {
		const LoaderArchive &archive = archives[i];
		// Memory mode 2 leaves out the entries whose ShortMemory is false; other modes try them
		// all. A skipped entry is neither counted nor redrawn.
		if (archive.ShortMemory || !shortMemory) {
			if (archive.Redraw) Redraw(form);
			const std::string name = AppPath + std::string(archive.Name);
			report_.ArchivesTried.push_back(name);
			++report_.Kind1Tried;
			if (cache.AddArchiveFile(name)) ++report_.Kind1Registered;
		}
		// Tested outside the memory check, so the folder scan happens at i = 20 even if that entry
		// was skipped. It has to stay between the first group and the rest to keep the
		// registration order.
		if (i + 1 == kLoaderFirstGroupSize) {
			Redraw(form);
			cache.ScanTgaFolder(AppPath + "SkillLight\\");
			Redraw(form);
		}
	}
}

void TStartupLoader::PreloadLists(TForm1 &form)
{
	// Only mode 0 gets the first list. Mode 1 shares pic\2.bls with mode 2, although it still
	// registers every kind-1 archive.
	const char *first = form.MemoryMode == 0 ? "pic\\1.bls" : "pic\\2.bls";
	for (const char *list : { first, "pic\\item2.bls" }) {
		Redraw(form);
		const std::string name = AppPath + list;
		report_.PreloadLists.push_back(name);
		form.PicCache->PreloadPicList(name, 0, false);
	}
	const std::vector<LoaderArchive> &archives = LoaderArchives();
	// ShortMemory and Redraw are not consulted for these entries: each is tried in every memory
	// mode, with a redraw before it.
	for (std::size_t i = kLoaderKind1Count; i < archives.size(); ++i) {
		Redraw(form);
		const std::string name = AppPath + std::string(archives[i].Name);
		report_.ArchivesTried.push_back(name);
		++report_.Kind2Tried;
		// A kind-2 archive whose directory cannot be read ends the loading.
		if (const std::optional<base::LoadError> error = form.PicCache->AddArchiveFile36(name))
			throw std::runtime_error(name + ": " + error->Describe());
	}
}

void TStartupLoader::MakeSpareObjects(TForm1 &form)
{
	ManagerSet &managers = form.Managers();
	MakeSpareFigures(managers);
	// The lookup keeps objects that already exist, so loading again does not create a second one
	// under the same name.
	for (const char *global : { "TempRoleImage1", "TempRoleImage2" })
		if (managers.Find(global) == nullptr) managers.Create("TPulvi_RoleImage", global);
}

void TStartupLoader::FillPictureTables(TForm1 &form)
{
	TJarvo_CachePicDB &cache = *form.PicCache;
	for (int v = 1; v <= 2; ++v)
		for (int a = 1; a <= 5; ++a)
			for (int b = 1; b <= 5; ++b) {
				// For v = 2, a = 2 and b = 3 the name becomes 2x3Grid_2 and its index lands in
				// ItemGridPics[2][2][3]; variant 1 has no suffix, giving 2x3Grid.
				std::string name = std::to_string(a) + "x" + std::to_string(b);
				name += v == 1 ? "Grid" : "Grid_" + std::to_string(v);
				ItemGridPics[static_cast<std::size_t>(v)][static_cast<std::size_t>(a)][static_cast<std::size_t>(b)]
				    = cache.GetPicIndex(name);
			}
	// Looks up Icon_Element_0_1 to Icon_Element_8_1; the array's size sets the bound.
	for (std::size_t n = 0; n < ElementIconPics.size(); ++n)
		ElementIconPics[n] = cache.GetPicIndex("Icon_Element_" + std::to_string(n) + "_1");
}

void TStartupLoader::LoadMenu(TForm1 &form)
{
	// The steps below dereference PicCache without a test, so a form without one is refused before
	// anything changes, the previous report included.
	if (!form.PicCache) throw std::runtime_error("the picture cache is missing");
	report_ = {};
	form.CheckContentLevel();
	// Has to precede the fonts and FillPictureTables, which take their pictures from the cache.
	RegisterArchives(form);
	PreloadLists(form);

	const WindowCreationReport windows = CreateInGameWindows(form);
	report_.WindowsCreated = windows.Created;
	report_.MainRegistered = windows.MainRegistered;
	report_.SecondRegistered = windows.SecondRegistered;

	ManagerSet &managers = form.Managers();
	// Must come before the next line, which uses HumManage without a null test.
	MakeCharacterManager(managers);
	HumManage->SetChosenTarget(-1);
	managers.Create("TWHumManage");
	managers.Create("TEquipManage");

	Redraw(form);
	InitDigitFonts(form.PicCache.get());
	InitWordFonts(form.PicCache.get());
	// The cursor gets a plain pointer to MouseInfo, which stays the form's property;
	// FreeLoadedObjects is where the cursor is released.
	gLoaderCursor = std::make_unique<TGormi_Cursor>(form.MouseInfo.get());
	Gormi_Cursor = gLoaderCursor.get();

	form.PreloadSpriteSets();
	MakeSpareObjects(form);
	FillPictureTables(form);
	// Made anew every time, with the item table, flag 50 and 50 cells.
	managers.Create("TZello_ItemGrid", "TempItemGrid");
	// The last step: frames and input may run from now on, and the close item is enabled.
	form.SetReady();
}

StartupLoader &DefaultStartupLoader()
{
	// One loader serves all callers, and its report keeps the last load's figures until LoadMenu
	// clears them.
	static TStartupLoader loader;
	return loader;
}

} // namespace orvel
