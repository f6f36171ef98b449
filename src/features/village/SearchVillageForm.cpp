// The village search window: its layout and the search over the world's villages.
#include "features/village/SearchVillageForm.h"

#include <string>

#include "features/village/VillageCardForm.h"
#include "features/village/WorldVillageHost.h"
#include "features/village/Yorva_StrategicMap.h"
#include "features/village/Yorva_WorldVillage.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel {

// Looks typed names up in the world village manager's owner and guild name tables, which are
// indexed by village number from 1. SearchClick runs the player search and then the legion search,
// each with its own notice when nothing matches. A player match shows every village of that owner,
// while a legion match highlights just the first village found. The highlight belongs to the
// strategic map, so both the search and the close buttons have to reset it there.
TSearchVillageForm *SearchVillageForm = nullptr;

namespace {

TJarvo_Editor *SearchEditorAt(TJarvo_GrBasic *Parent, std::int32_t X, std::int32_t Y)
{
	auto *e = Make<TJarvo_Editor>(Parent);
	e->Setup("", X, Y, 120, 18);
	// No picture of its own: the whole field takes the pointer.
	e->PixelHitTest = false;
	e->FontColor = 0xFFFFFF;
	e->SetMaxLength(14);
	return e;
}

constexpr char FoldLetter(char C) { return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C; }

} // namespace

bool SameVillageName(std::string_view A, std::string_view B)
{
	if (A.size() != B.size()) return false;
	for (std::size_t i = 0; i < A.size(); ++i) {
		// A lead byte and its trail byte are compared unfolded and skipped together. The pairs A4
		// 41 and A4 61 differ only in what would be the case of a letter, yet are different
		// characters. A lead byte that ends the string has no partner and is compared alone below.
		if (static_cast<std::uint8_t>(A[i]) > 0x80 && i + 1 < A.size()) {
			if (A[i] != B[i] || A[i + 1] != B[i + 1]) return false;
			++i;
			continue;
		}
		if (FoldLetter(A[i]) != FoldLetter(B[i])) return false;
	}
	return true;
}

TSearchVillageForm::TSearchVillageForm()
{
	ClassText = "TSearchVillageForm";
	Setup("Form_SearchVillage_1", 150, 150, 280, 190);
	SetBorder(12, 12, 12, 12);
	Visible = false;
	PlayerEdit = SearchEditorAt(this, 34, 73);
	LegionEdit = SearchEditorAt(this, 34, 121);
	SmallCloseButton = VillageFixedButton(this, "Btn_Close_S_1", 255, 23, 17, 17);
	SmallCloseButton->OnMouseUp = [this] { CloseClick(); };
	CloseButton = VillageFixedButton(this, "Btn_Close_1", 98, 158, 88, 25);
	CloseButton->OnMouseUp = [this] { CloseClick(); };
	SearchButton = VillageFixedButton(this, "Btn_SearchVillage_1", 180, 95, 67, 25);
	SearchButton->OnMouseUp = [this] { SearchClick(); };
}

TSearchVillageForm::~TSearchVillageForm()
{
	// The global is cleared only when it points at this window, so destroying another instance
	// leaves it valid.
	if (SearchVillageForm == this) SearchVillageForm = nullptr;
}

void TSearchVillageForm::Say(std::string_view Text) const
{
	if (WorldVillageHost *h = TVillageStrategicMap::Host()) h->Notice(Text, 2000);
}

// Toggle itself clears nothing, so the typed names and the map's highlight are left alone;
// CloseClick is the one that resets them.
void TSearchVillageForm::Toggle()
{
	if (Visible)
		Hide();
	else
		Show();
}

void TSearchVillageForm::CloseClick()
{
	if (VillageStrategicMap != nullptr) VillageStrategicMap->SetSearchHighlight(0);
	PlayerEdit->Clear();
	LegionEdit->Clear();
	Hide();
}

void TSearchVillageForm::SearchClick()
{
	PlayerFound = LegionFound = 0;
	const std::string player = PlayerEdit->Text, legion = LegionEdit->Text;
	if (player.empty() && legion.empty()) {
		// "Enter the name of a player or a legion to search for"
		Say("\xBD\xD0\xBF\xE9\xA4\x4A\xB1\xFD\xB7\x6A\xB4\x4D\xAA\xB1\xAE\x61\xA9\xCE\xAD\x78\xB9\xCE\xA6\x57\xBA\xD9");
		return;
	}
	TVillageStrategicMap *map = VillageStrategicMap;
	// With no legion asked for, an earlier legion highlight is dropped, even if the village table
	// is not there yet.
	if (legion.empty() && map != nullptr) map->SetSearchHighlight(0);
	TWorldVillageManage *w = WorldVillageManage;
	if (w == nullptr) return;
	if (!player.empty()) {
		// The loop does not stop at a match, because one player may own several villages. Unused
		// entries with an empty name cannot match, since an empty search text never gets here.
		for (int v = 1; v <= kMaxVillages; ++v)
			if (SameVillageName(w->OwnerNames[static_cast<std::size_t>(v)], player)) {
				w->ShowVillagePosition(v);
				PlayerFound = 1;
			}
		// "Player not found"
		if (PlayerFound == 0) Say("\xA7\xE4\xA4\xA3\xA8\xEC\xB8\xD3\xAA\xB1\xAE\x61");
	}
	if (legion.empty()) return;
	// The LegionFound test ends the loop at the first match, so the lowest village number wins.
	for (int v = 1; v <= kMaxVillages && LegionFound == 0; ++v)
		if (SameVillageName(w->GuildNames[static_cast<std::size_t>(v)], legion)) {
			LegionFound = 1;
			if (map != nullptr) map->SetSearchHighlight(v);
		}
	if (LegionFound != 0) return;
	// "Legion not found"
	Say("\xA7\xE4\xA4\xA3\xA8\xEC\xB8\xD3\xAD\x78\xB9\xCE");
	// A failed legion search also removes the highlight of the previous one.
	if (map != nullptr) map->SetSearchHighlight(0);
}

} // namespace orvel
