// The map overview windows: their construction, the minimise switch and their drawing.
#include "features/travel/Fivra_MiniMapForm.h"

#include "features/travel/TravelHost.h"
#include "features/travel/Yorva_Menu.h"
#include "ui/UiServices.h"

namespace orvel {

// Builds two map overview windows, switches the first between full size and a small icon, and
// draws both. Fivra_TMiniMapForm keeps that choice in Minimised and DropState, which
// ToggleMinimise changes together and Draw reads, while the world window picks a picture from the
// player's map number at draw time. Both are reached through the globals below, which may be null
// and which the destructors clear.
Fivra_TMiniMapForm *MiniMapForm = nullptr;
Fivra_TMiniMapForm_World *MiniMapForm_World = nullptr;

void ClearMinimapWindows()
{
	if (MiniMapForm != nullptr) MiniMapForm->Visible = false;
	if (MiniMapForm_World != nullptr) MiniMapForm_World->Visible = false;
}

Fivra_TMiniMapForm::Fivra_TMiniMapForm(TJarvo_GrBasic *AParent)
    : TJarvo_Form(AParent)
{
	ClassText = "Fivra_TMiniMapForm";
	// An index of -1 means the picture is missing; 226 by 144 then stands in, the same size
	// ToggleMinimise sets when it expands the window.
	const std::int32_t pic = UiPicIndex("MiniMapForm");
	PicWidth = pic != -1 ? UiPicWidth(pic) : 226;
	PicHeight = pic != -1 ? UiPicHeight(pic) : 144;
	Setup("MiniMapForm", 574, 38, PicWidth, PicHeight);
	ArrowPic = UiPicIndex("Btn_ArrowDn_2");
	MarkerTick = Travel() != nullptr ? Travel()->Now() : 0;
	for (std::size_t i = 0; i < Buttons.size(); ++i) {
		Buttons[i] = new TJarvo_FixedButton(this);
		Buttons[i]->Visible = false;
		if (i == 0) continue;
		Buttons[i]->Tag = static_cast<std::int32_t>(i);
		Buttons[i]->OnMouseUpTag = [this](std::int32_t tag) { ButtonClick(tag); };
	}
	const std::int32_t b = UiPicIndex("Btn_Minimize_1");
	Buttons[1]->Setup("Btn_Minimize_1", 204, 3, b != -1 ? UiPicWidth(b) : 19, b != -1 ? UiPicHeight(b) / 3 : 18);
	Buttons[1]->SetHint("Minimize map");
}

Fivra_TMiniMapForm::~Fivra_TMiniMapForm()
{
	// Cleared only when it still points here, so destroying an older window leaves a newer one
	// registered.
	if (MiniMapForm == this) MiniMapForm = nullptr;
}

void Fivra_TMiniMapForm::Show()
{
	if (Travel() != nullptr && Travel()->PlayerFacts().mapNo == 12533) {
		Visible = false;
		return;
	}
	TJarvo_Form::Show();
}

void Fivra_TMiniMapForm::ButtonClick(std::int32_t Tag)
{
	if (Tag == 1) ToggleMinimise();
}

// The 39 by 38 icon is laid around the button so that the button keeps its place on the screen:
// with the form at 574 and the button at 204, the icon starts at 574 + 204 - 10 = 768, and the
// button at 10 inside it is at 778 again. The form's Setup comes first in both branches because it
// needs b.Left and b.Top before b.Setup overwrites them.
void Fivra_TMiniMapForm::ToggleMinimise()
{
	TJarvo_FixedButton &b = *Buttons[1];
	if (Minimised == 0) {
		Setup("Form_HotKey_Mini", Left + b.Left - (39 - b.Width) / 2, Top + b.Top - (38 - b.Height) / 2, 39, 38);
		b.Setup("Btn_Window_1", 10, 10, 19, 18, true, 0, 0, 19, 18);
		b.SetHint("Expand map");
		DropState = 0;
		Minimised = 1;
	} else {
		Setup("MiniMapForm", Left + b.Left - 117, Top + b.Top - 2, 226, 144, true, 0, 0, 226, 144);
		b.Setup("Btn_Minimize_1", 204, 3, 19, 18);
		b.SetHint("Minimize map");
		DropState = 3;
		Minimised = 0;
	}
}

void Fivra_TMiniMapForm::Draw()
{
	if (Minimised == 0) SetSize(PicWidth, PicHeight);
	TJarvo_Form::Draw();
	// The cell passes need a cell size, which nothing gives them: only the overview picture
	// is drawn in the expanded state.
	if (DropState == 3 && MapPic != 0 && MapPic != -1 && MapPicHidden == 0)
		UiStretchPic(MapPic, { Left + 6, Top + 6, Left + Width - 6, Top + Height - 6 },
		    { 0, 0, UiPicWidth(MapPic), UiPicHeight(MapPic) });
	if (DupMisForm != nullptr && Travel() != nullptr && Travel()->PlayerFacts().battleState == 0)
		DupMisForm->DrawMissionStatus(600, 50);
}

Fivra_TMiniMapForm_World::Fivra_TMiniMapForm_World(TJarvo_GrBasic *AParent)
    : TJarvo_Form(AParent)
{
	ClassText = "Fivra_TMiniMapForm_World";
	PicIndex = -1;
	Button = new TJarvo_FixedButton(this);
	Button->Visible = false;
}

Fivra_TMiniMapForm_World::~Fivra_TMiniMapForm_World()
{
	if (MiniMapForm_World == this) MiniMapForm_World = nullptr;
}

void Fivra_TMiniMapForm_World::Draw()
{
	TravelHost *host = Travel();
	if (Enabled == 0 || host == nullptr) return;
	const std::uint16_t map = host->PlayerFacts().mapNo;
	if (map == 60012) return;
	if (Minimised == 0) {
		// Maps 10031 to 10040 share one picture: map 10035 asks for 10003_Mini_Form.
		const std::uint16_t shown = map >= 10031 && map <= 10040 ? 10003 : map;
		const std::string name = std::to_string(shown) + "_Mini_Form";
		if (host->Picture(name).index == -1) host->LoadBitmap(name, false);
		PicName = name;
	} else {
		PicName = "Form_HotKey_Mini";
	}
	// The name may have changed since the last draw, so the old index is dropped.
	PicIndex = -1;
	TJarvo_Form::Draw();
}

} // namespace orvel
