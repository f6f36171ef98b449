// The skin chooser (window and widget subsystem).
#include "ui/Jarvo_UI_Skin.h"

#include <algorithm>
#include <stdexcept>

#include "base/Log.h"
#include "gfx/Kilpa_texmgr.h"
#include "ui/Jarvo_UI_Handler.h"

namespace orvel {

namespace {

// The skins of the picture cache keep the text colour every window has until a skin is
// chosen (black).
constexpr std::uint16_t SkinTextColor = 0;

// The line shown for a skin folder: its last name ("white" for "menu\skins\white\").
std::string_view SkinShownName(std::string_view folder)
{
	std::string_view name = folder;
	while (!name.empty() && (name.back() == '\\' || name.back() == '/'))
		name.remove_suffix(1);
	if (const std::size_t cut = name.find_last_of("\\/"); cut != std::string_view::npos) name.remove_prefix(cut + 1);
	return name.empty() ? folder : name;
}

} // namespace

TJarvo_SkinSelectForm::TJarvo_SkinSelectForm(TJarvo_GrBasic *AParent)
    : TJarvo_Form(AParent)
{
	PixelHitTest = false;
	SkinIcon = UiPicIndex("icon_Skin_1");
	InnerPanel = Make<TJarvo_panel>(this);
	InnerPanel->HoverHighlight = false;
	SkinList = Make<TJarvo_SelectText>(InnerPanel);
	SkinList->OnClick = [this](std::int32_t Index) { SelectSkin(Index); };
	for (TJarvo_FixedButton **button : { &CloseButtonSmall, &CloseButton }) {
		*button = Make<TJarvo_FixedButton>(this);
		(*button)->OnMouseUp = [this] { Hide(); };
		(*button)->FocusCandidate = false;
		(*button)->ReleaseSound = true;
	}
	CloseButton->SetHint("[ESC]");
}

void TJarvo_SkinSelectForm::Setup()
{
	TJarvo_Form::Setup("form_module_1", 100, 30, 218, 218, true, 0, 0, 218, 218);
	SetBorder(58, 61, 147, 150);
	InnerPanel->Setup("panel10", 60, 62, 100, 100, true, 0, 0, 50, 50);
	InnerPanel->SetBorder(7, 7, 7, 7);
	SkinList->SetBounds(5, 6, 90, 90);
	CloseButtonSmall->Setup("Btn_Close_s_1", Width - 45, 26, 17, 17, true, 0, 0, 17, 17);
	CloseButton->Setup("Btn_Close_1", (Width - 70) / 2 + 8, Height - 37, 56, 20, true, 0, 0, 56, 20);
	if (const TJarvo_CachePicDB *cache = GetPicCache()) {
		AddSkin(cache->GetSkinDir1(), SkinTextColor);
		AddSkin(cache->GetSkinDir2(), SkinTextColor);
	}
}

void TJarvo_SkinSelectForm::Draw()
{
	TJarvo_Form::Draw();
	if (Visible) UiDrawPic(SkinIcon, Left + 35, Top + 27);
}

void TJarvo_SkinSelectForm::AddSkin(std::string_view Folder, std::uint16_t Color)
{
	if (Folder.empty() || std::find(SkinNames.begin(), SkinNames.end(), Folder) != SkinNames.end()) return;
	SkinList->AddItem(SkinShownName(Folder));
	SkinNames.emplace_back(Folder);
	SkinColors.push_back(Color);
}

void TJarvo_SkinSelectForm::SelectSkin(std::int32_t Index)
{
	if (Index < 0 || static_cast<std::size_t>(Index) >= SkinNames.size()
	    || static_cast<std::size_t>(Index) >= SkinColors.size())
		return;
	if (Handler != nullptr) Handler->SetFontColor(SkinColors[static_cast<std::size_t>(Index)]);
	if (Index == CurrentSkin) return;
	try {
		UiLoadSkinFolder(SkinNames[static_cast<std::size_t>(Index)]);
	} catch (const std::runtime_error &e) {
		// A folder the cache refuses (two pictures of one name) keeps the current skin.
		base::LogWarn(e.what());
		return;
	}
	CurrentSkin = Index;
}

} // namespace orvel
