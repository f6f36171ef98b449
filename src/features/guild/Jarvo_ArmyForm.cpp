// The guild window: its pages, post buttons and drawing.
#include "features/guild/Jarvo_ArmyForm.h"

#include <string>

#include "features/guild/Hobra_Organ.h"
#include "features/guild/Jarvo_ArmyList.h"
#include "features/guild/Jarvo_ArmyWeaponInfo.h"
#include "features/guild/Jarvo_ChangeDeclareForm.h"
#include "features/guild/Jarvo_AllyListForm.h"
#include "platform/Clock.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/UiServices.h"
#include "features/guild/Jarvo_DonateForm.h"

namespace orvel {

// Builds all controls of the four pages once and switches between them by visibility. SelectPage
// stores the page number, shows that page's controls and renders the emblem pictures it needs;
// Draw and Paint then branch on the same number. Draw puts down text and icons, while Paint adds
// the emblem surfaces and editor overlays after the form's own painting. Guild data is read from
// the manager and host at the time of use, and most actions do nothing when either is absent.
TJarvo_ArmyForm *Jarvo_ArmyForm = nullptr;

namespace {

// The map on which Show refuses to open the window.
constexpr std::uint16_t kClosedMap = 10701;

} // namespace

TJarvo_ArmyForm::TJarvo_ArmyForm()
{
	ClassText = "TJarvo_ArmyForm";
	Setup("form_modulePlus", 510, 0, 290, 474, true, 0, 0, 200, 206);
	SetBorder(64, 70, 14, 44);
	HoverHighlight = false;
	PixelHitTest = false;
	TitleIcon = UiPicIndex("icon_Army");
	Visible = false;
	AddGuildCloseButtons(*this, (Width - 70) / 2, Height - 44);
	static constexpr const char *kTabs[] = { "Btn_ArmyMail", "btn_Resource", "btn_weaponry", "btn_ensign" };
	for (int i = 0; i < 4; ++i) {
		PageTabs[static_cast<std::size_t>(i)] = GuildButton(this, kTabs[i], 12 + 55 * i, 31, 55, 30, i);
		PageTabs[static_cast<std::size_t>(i)]->OnMouseDownTag = [this](std::int32_t t) {
			SelectPage(static_cast<std::uint8_t>(t));
		};
	}
	DeclarationPanel = Make<TJarvo_panel>(this);
	DeclarationPanel->Setup("panel10", 16, 142, 243, 208, true, 0, 0, 50, 50);
	DeclarationPanel->SetBorder(8, 8, 8, 8);
	DeclarationPanel->HoverHighlight = false;
	DeclarationMemo = Make<TJarvo_Memo>(DeclarationPanel);
	DeclarationMemo->SetBounds(4, 4, DeclarationPanel->Width, DeclarationPanel->Height);
	DeclarationMemo->ReadOnly = true;
	DeclarationMemo->FontColor = 0xFFFFFF;
	DeclarationScroll = Make<TJarvo_ScrollButton>(this);
	DeclarationScroll->Setup("rail_H3", DeclarationPanel->GetRight(), DeclarationPanel->Top, 15,
	    DeclarationPanel->Height - 2, true, 0, 0, 15, 201);
	DeclarationScroll->SetThumbPicture("bar_H3", 0, 0, 12, 130);
	DeclarationScroll->SetCapSizes(10, 16);
	DeclarationMemo->SetScrollBar(DeclarationScroll);
	for (int i = 0; i < 6; ++i) {
		// Three columns by two rows: button 4 lands in column 1 of row 1, at x 110 and y 387.
		auto *b = GuildButton(this, "Btn_ArmyMain" + std::to_string(i + 1), 30 + 80 * (i % 3), 357 + 30 * (i / 3), 70,
		    25, i);
		b->OnMouseUpTag = [this](std::int32_t t) { MainButtonClick(t); };
		MainButtons[static_cast<std::size_t>(i)] = b;
	}
	DonateButton = GuildButton(this, "btn_Donate", 110, 361, 70, 25);
	DonateButton->OnMouseUp = [this] { DonateClick(); };
	for (int i = 0; i < 11; ++i) {
		auto *b = GuildButton(this, "Btn_weapon" + std::to_string(i + 1), 40, 70 + 30 * i, 70, 25, i);
		b->OnMouseUpTag = [this](std::int32_t t) { WeaponClick(t); };
		WeaponButtons[static_cast<std::size_t>(i)] = b;
	}
	WeaponBankButton = GuildButton(this, "btn_weaponBank", (Width - 70) / 2, 398, 70, 25);
	WeaponBankButton->OnMouseUp = [this] { WeaponBankClick(); };
	for (int k = 1; k <= 7; ++k) {
		const std::int32_t pic = UiPicIndex("icon_Resource" + std::to_string(k));
		ResourceIcons[static_cast<std::size_t>(k)] = pic;
		// Centres each icon in its 32-pixel row, so a 20-pixel icon is moved down by 6. Index 0
		// stays unused because resources are numbered from 1.
		ResourceIconOffsets[static_cast<std::size_t>(k)] = (32 - UiPicHeight(pic)) / 2;
	}
	RowPic = UiPicIndex("panel16");

	// The emblem page.
	EditorPanel = Make<TJarvo_panel>(this);
	EditorPanel->Setup("panel9", GridPoint.X - 4, GridPoint.Y - 4, 247, 247, true, 0, 0, 50, 50);
	EditorPanel->SetBorder(8, 8, 8, 8);
	EditorPanel->HoverHighlight = false;
	const auto toolButton = [this](std::string_view icon, std::string_view hint, std::int32_t x, std::int32_t y,
	                            std::int32_t w, std::int32_t h) {
		auto *b = Make<TJarvo_Button>(this);
		b->Setup("btn_module1", x, y, w, h, true, 0, 0, 70, 25);
		b->SetIconMode(icon, 0, 0, 0, 0, true);
		b->SetHint(hint);
		return b;
	};
	LoadButton = toolButton("icon_loadFile", "Loading", 78, 98, 44, 20);
	LoadButton->OnMouseUp = [this] { LoadClick(); };
	SaveButton = toolButton("icon_SaveFile", "Store", 128, 98, 44, 20);
	SaveButton->OnMouseUp = [this] { SaveEmblemFile(); };
	UploadButton = toolButton("icon_UpLoad", "Upload", 232, 98, 44, 20);
	UploadButton->OnMouseUp = [this] { UploadEmblem(); };
	static constexpr const char *kToolIcons[] = { "icon_pen", "icon_drawLine", "icon_DrawRect", "icon_DrawCircle",
		"icon_fill", "icon_Undo", "icon_Redo", "icon_Del" };
	static constexpr const char *kToolHints[] = { "Point", "Line", "Box", "Circle", "Fill", "Previous", "Next",
		"Delete all" };
	for (int i = 0; i < 8; ++i) {
		auto *b = toolButton(kToolIcons[i], kToolHints[i], 23 + 29 * (i % 4), 372 + 25 * (i / 4), 29, 25);
		// The tag follows the icon order, where fill is 4, and not the numbering of the Tool
		// field, where fill is 1. The two must not be taken for each other.
		b->Tag = i;
		b->OnMouseUpTag = [this](std::int32_t t) { SelectTool(t); };
		ToolButtons[static_cast<std::size_t>(i)] = b;
	}
	StripLeft = GuildButton(this, "Arrow_L2", 20, 70, 27, 19);
	StripLeft->OnMouseUp = [this] { ScrollSamplesLeft(); };
	StripRight = GuildButton(this, "Arrow_R2", 200, 70, 27, 19);
	StripRight->OnMouseUp = [this] { ScrollSamplesRight(); };
	PalettePic = UiPicIndex("icon_mixpaints_1");
	PreviewFramePic = UiPicIndex("Icon_PreviewFrame");
	BuildEmblemPalette();
	ResetEmblemEditor();
	// This has to come last: it goes through ShowPageControls, which dereferences the controls of
	// every page.
	SelectPage(0);
}

TJarvo_ArmyForm::~TJarvo_ArmyForm()
{
	if (Jarvo_ArmyForm == this) Jarvo_ArmyForm = nullptr;
}

void TJarvo_ArmyForm::SetFontColor(TColor Color)
{
	TJarvo_Form::SetFontColor(Color);
	TextStyle = GuildTextStyle(Color);
}

void TJarvo_ArmyForm::Show()
{
	GuildHost *h = GuildWindowHost();
	// A refusal happens before anything is shown or loaded, so the window's state stays untouched.
	if (h != nullptr && h->PlayerMap() == kClosedMap) {
		h->Notice("Temporarily unavailable here", 1200);
		return;
	}
	TJarvo_Form::Show();
	SelectPage(0);
	RenderGuildEmblem();
	// The samples are loaded before their thumbnails are rendered, the same order RestoreSurfaces
	// uses.
	LoadSamples();
	RenderSamples();
	UpdatePostButtons();
}

void TJarvo_ArmyForm::Hide()
{
	TJarvo_Form::Hide();
	// The sample strip starts from its first entry the next time the window opens.
	SampleScroll = 0;
}

void TJarvo_ArmyForm::SetDeclaration(std::string_view Text)
{
	// The old text goes first because AddLine appends; resetting TopLine shows the new text from
	// its beginning.
	DeclarationMemo->Clear(false);
	DeclarationMemo->AddLine(Text);
	DeclarationMemo->TopLine = 0;
}

// The shown declaration without the carriage return the memo's add-line put after it.
std::string TJarvo_ArmyForm::DeclarationText() const { return MemoTextWithoutBreaks(*DeclarationMemo); }

void TJarvo_ArmyForm::UpdatePostButtons()
{
	// Without this check a call made on another page would bring the information page's buttons up
	// over it.
	if (Page != 0) return;
	// The set for a plain member: leaving is offered, while editing the declaration (3) and
	// disbanding (5) are not. It also stands when there is no manager.
	for (int i = 0; i < 6; ++i)
		MainButtons[static_cast<std::size_t>(i)]->Visible = i == 0 || i == 1 || i == 2 || i == 4;
	THobra_OrganManage *m = GuildManager();
	if (m == nullptr) return;
	if (m->IsLeader()) {
		MainButtons[1]->Visible = true;
		// A leader gets no leave button, and the disband button appears only while DissolveDate is
		// set.
		MainButtons[2]->Visible = false;
		MainButtons[3]->Visible = true;
		MainButtons[5]->Visible = m->DissolveDate != 0;
	} else if (m->IsVice()) {
		MainButtons[1]->Visible = MainButtons[2]->Visible = true;
		MainButtons[3]->Visible = MainButtons[5]->Visible = false;
	}
}

void TJarvo_ArmyForm::ShowPageControls()
{
	const THobra_OrganManage *m = GuildManager();
	const bool post = m != nullptr && m->HasPost();
	const bool leader = m != nullptr && m->IsLeader();
	DeclarationPanel->Visible = DeclarationScroll->Visible = Page == 0;
	// Main buttons are only hidden here. On page 0 their visibility depends on the player's post,
	// so SelectPage calls UpdatePostButtons straight afterwards.
	if (Page != 0)
		for (auto *b : MainButtons)
			b->Visible = false;
	DonateButton->Visible = Page == 1;
	for (auto *b : WeaponButtons)
		b->Visible = Page == 2;
	// The post is read when the page is selected. A later change of post does not reach this
	// button or the upload button until SelectPage runs again.
	WeaponBankButton->Visible = Page == 2 && post;
	const bool editor = Page == 3;
	EditorPanel->Visible = LoadButton->Visible = SaveButton->Visible = editor;
	for (auto *b : ToolButtons)
		b->Visible = editor;
	StripLeft->Visible = StripRight->Visible = editor;
	UploadButton->Visible = editor && leader;
}

void TJarvo_ArmyForm::SelectPage(std::uint8_t Index)
{
	if (Index > 3) return;
	for (auto *tab : PageTabs)
		tab->State = 0;
	PageTabs[Index]->State = 2;
	// Page must be stored before ShowPageControls and UpdatePostButtons, since both decide by it.
	Page = Index;
	ShowPageControls();
	if (Page == 0) {
		UpdatePostButtons();
		RenderGuildEmblem();
	} else if (Page == 1) {
		RenderGuildEmblem();
	} else if (Page == 3) {
		// The preview surface is painted on pages 0, 1 and 3, so entering any of them renders
		// again. Page 2 shows no emblem and needs nothing.
		RenderPicture();
		RenderSamples();
	}
}

void TJarvo_ArmyForm::RestoreSurfaces()
{
	// Surfaces are filled first, then the pictures of the current page are rendered again from
	// their data.
	PreviewSurface.Fill();
	for (EmblemSurface &t : Thumbnails)
		t.Fill();
	if (Page == 0) RenderGuildEmblem();
	if (Page == 3) {
		LoadSamples();
		RenderSamples();
		RenderPicture();
	}
}

void TJarvo_ArmyForm::RenderGuildEmblem()
{
	const THobra_OrganManage *m = GuildManager();
	GuildHost *h = GuildWindowHost();
	if (m == nullptr || h == nullptr) return;
	// If no guild is found the surface keeps its previous picture; Paint skips it on pages 0 and 1
	// when the emblem index is -1.
	if (const rGuildRec *rec = m->GetGuild(h->PlayerEmblemIndex())) PreviewSurface.Render(rec->Emblem);
}

void TJarvo_ArmyForm::MainButtonClick(std::int32_t Tag)
{
	THobra_OrganManage *m = GuildManager();
	GuildHost *h = GuildWindowHost();
	if (m == nullptr || h == nullptr) return;
	switch (Tag) {
	case 0:
		if (m->HasGuild()) h->ToggleFriendListGuildTab();
		break;
	case 1:
		if (m->Windows.List != nullptr) m->Windows.List->ToggleVisible();
		break;
	// The braces are required: a later case label may not jump past the initialisation of q.
	case 2: {
		GuildQuestion q;
		q.Text = "Leave this guild?";
		q.SpeakerId = -1;
		// The request goes out only on confirmation. The lambda holds the plain host pointer, so
		// the host must still exist when the question is answered.
		q.OnOk = [h] { h->Send(kGuildKind, 6); };
		h->Ask(std::move(q));
		break;
	}
	case 3:
		if (TJarvo_ChangeDeclareForm *d = m->Windows.Declare) {
			// Placed again on each click, so the declaration window opens beside wherever this
			// window has been moved.
			d->SetPosition(Left, Top + 76);
			d->ToggleVisible();
		}
		break;
	case 4:
		if (m->Windows.AllyList != nullptr) m->Windows.AllyList->ToggleVisible();
		break;
	case 5: {
		GuildQuestion q;
		q.Text = "Disband the guild?";
		q.SpeakerId = -1;
		q.OnOk = [h] { h->Send(kGuildKind, 8); };
		h->Ask(std::move(q));
		break;
	}
	default:
		break;
	}
}

void TJarvo_ArmyForm::DonateClick()
{
	THobra_OrganManage *m = GuildManager();
	GuildHost *h = GuildWindowHost();
	if (m == nullptr || h == nullptr) return;
	if (h->MinigameRunning()) {
		h->Notice("Disabled for now", 1200);
		return;
	}
	if (Jarvo_DonateForm == nullptr) return;
	const int row = m->FindMember(h->PlayerId());
	// Row 0 means there is no member row to read, and the donation window then keeps the
	// contribution it had.
	if (row != 0) Jarvo_DonateForm->CurrentContribution = GuildMembers[static_cast<std::size_t>(row)].Contribution;
	Jarvo_DonateForm->ToggleVisible();
}

void TJarvo_ArmyForm::WeaponClick(std::int32_t Tag)
{
	THobra_OrganManage *m = GuildManager();
	// Tags count from 0 and weapons from 1, so tag 10 asks for weapon 11, matching the indices
	// Draw uses for Weapons.
	if (m != nullptr && m->Windows.WeaponInfo != nullptr && Tag >= 0 && Tag <= 10)
		m->Windows.WeaponInfo->ShowWeapon(static_cast<std::uint8_t>(Tag + 1));
}

void TJarvo_ArmyForm::WeaponBankClick()
{
	GuildHost *h = GuildWindowHost();
	if (h == nullptr || Jarvo_ArmyWeaponBank == nullptr) return;
	if (h->MinigameRunning()) return h->Notice("Disabled for now", 1200);
	Jarvo_ArmyWeaponBank->ToggleVisible();
}

void TJarvo_ArmyForm::Draw()
{
	TJarvo_panel::Draw();
	THobra_OrganManage *m = GuildManager();
	if (m == nullptr) return;
	const std::int32_t L = Left, T = Top;
	if (Page <= 1) {
		// Has to run before GuildOnlineCount is printed below, so the count is renewed on every
		// draw of these pages.
		m->CountOnlineMembers();
		UiTextBox(L + 20, T + 70, TextStyle, kGuildNameColour, FontColor2, 150, 16, m->GuildName);
		UiTextBox(L + 20, T + 87, TextStyle, FontColor, FontColor2, 150, 16,
		    "Guild Size:" + std::to_string(m->ShownGuildSize()));
		UiTextBox(L + 140, T + 87, TextStyle, FontColor, FontColor2, 150, 16,
		    "Ppl online:" + std::to_string(GuildOnlineCount));
		UiTextBox(L + 20, T + 104, TextStyle, FontColor, FontColor2, 200, 16, "Established:" + GuildDateText(m->FoundedDate));
	}
	if (Page <= 1 || Page == 3) UiDrawPic(PreviewFramePic, L + PreviewPoint.X - 5, T + PreviewPoint.Y - 5);
	if (Page == 1) {
		for (int k = 1; k <= 7; ++k) {
			const auto i = static_cast<std::size_t>(k);
			UiDrawPic(RowPic, L + 100, T + 137 + 32 * (k - 1));
			UiDrawPic(ResourceIcons[i], L + 40, T + 134 + 32 * (k - 1) + ResourceIconOffsets[i]);
			UiTextBox(L + 102, T + 140 + 32 * (k - 1), 0, 0, 0, 200, 20, std::to_string(m->Resources[i]));
		}
	}
	if (Page == 2) {
		for (int i = 0; i < 11; ++i) {
			// Uses the same step of 30 as the weapon buttons, so each count sits beside its
			// button.
			UiDrawPic(RowPic, L + 130, T + 72 + 30 * i);
			UiTextBox(L + 134, T + 75 + 30 * i, 0, 0, 0, 200, 20,
			    std::to_string(m->Weapons[static_cast<std::size_t>(i + 1)]));
		}
	}
	if (Page == 3) UiDrawPic(PalettePic, L + PalettePoint.X, T + PalettePoint.Y);
}

void TJarvo_ArmyForm::Paint(TJarvo_HInputDevice &Input)
{
	TJarvo_Form::Paint(Input);
	// Checked after the form's own Paint so that nothing is drawn on top when the window is not
	// shown.
	if (!Visible) return;
	// The grid's panel is only its frame: presses on it are the editor's.
	if (Page == 3 && Input.FStopObject == EditorPanel) Input.FStopObject = this;
	GuildHost *h = GuildWindowHost();
	if (Page <= 1 && h != nullptr && h->PlayerEmblemIndex() != -1)
		PreviewSurface.DrawAt(Left + PreviewPoint.X, Top + PreviewPoint.Y);
	if (Page != 3) return;
	const std::int32_t L = Left, T = Top;
	const std::int32_t c = CurrentColour;
	// Frames the chosen swatch in a palette of eight columns with a step of 15. Colour 10 is
	// column 2, row 1, so its frame runs from L + 173, T + 390 to L + 189, T + 406.
	UiFrameRect(MainSurface(), L + PalettePoint.X + 15 * (c % 8) + 3, T + PalettePoint.Y + 15 * (c / 8) + 3,
	    L + PalettePoint.X + 15 * (c % 8) + 19, T + PalettePoint.Y + 15 * (c / 8) + 19, 0x00FFFF, 2);
	DrawGrid(L, T);
	PreviewSurface.DrawAt(L + PreviewPoint.X, T + PreviewPoint.Y);
	for (std::size_t i = 0; i < Thumbnails.size(); ++i)
		Thumbnails[i].DrawAt(L + StripPoint.X + 28 * static_cast<std::int32_t>(i), T + StripPoint.Y);
	// Drawn after the grid so the shape being dragged stays visible on top of the cells.
	DrawShapePreview(L, T);
}

} // namespace orvel
