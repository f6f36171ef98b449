// The chat block list: the window, its file and the question the chat asks.
#include "features/social/BlockMsgList.h"

#include <algorithm>

#include "features/social/SocialHost.h"
#include "platform/Files.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Notice.h"
#include "ui/Jarvo_UI_Scroll.h"
#include "ui/Jarvo_UI_SelectText.h"
#include "ui/UiServices.h"
#include "world/IdKinds.h"

namespace orvel {

// Holds the player's own chat blocks as two parallel lists: names in the window's BlockNames rows
// and ids in BlockIds, where element i belongs to row i. Block, UnblockRow and LoadBlockList
// change both together, and IsChatBlocked looks at the ids alone. LoadBlockList fills the lists
// from the file of the current server and character, and SaveBlockList writes them back with the
// lines that could not be read. Ten unblock buttons stay at fixed places and are shown or hidden
// to suit the rows scrolled beneath them.
std::vector<std::int32_t> BlockIds;
TJarvo_BlockMsgList *Jarvo_BlockMsgList = nullptr;

namespace {

void BlockNotice(std::string_view text)
{
	if (SocialHost *host = GetSocialHost()) host->Notice(text, 2000);
}

// Gives an empty name without a host, which LoadBlockList takes as nothing to load.
std::string CurrentBlockFile()
{
	SocialHost *host = GetSocialHost();
	if (host == nullptr) return {};
	return BlockListFileName(host->ServerNumber(), host->PlayerId());
}

} // namespace

bool IsChatBlocked(std::int32_t Id) { return std::find(BlockIds.begin(), BlockIds.end(), Id) != BlockIds.end(); }

void ClearBlockIds() { BlockIds.clear(); }

TJarvo_BlockMsgList::TJarvo_BlockMsgList()
{
	ClassText = "TJarvo_BlockMsgList";
	Setup("form_modulePlus", 510, 0, 228, 350, true, 0, 0, 200, 206);
	// The frame's nine parts: the title row's 70 and the corners' 64, 14 and 44.
	SetBorder(64, 70, 14, 44);
	Visible = false;
	TitleIcon = UiPicIndex("icon_block");
	iconPic_ = UiPicIndex("icon_BlockMsg");
	auto button = [](TJarvo_GrBasic *parent, std::string_view picture, std::int32_t x, std::int32_t y,
	                  std::int32_t w, std::int32_t h) {
		auto *b = Make<TJarvo_FixedButton>(parent);
		b->Setup(picture, x, y, w, h, true, 0, 0, w, h);
		return b;
	};
	button(this, "Btn_Close_s_1", Width - 23, 5, 17, 17)->OnMouseUp = [this] { Hide(); };
	auto *close = button(this, "Btn_Close_1", 79, 306, 70, 25);
	close->SetHint("[ESC]");
	close->OnMouseUp = [this] { Hide(); };
	auto *panel = Make<TJarvo_panel>(this);
	panel->Setup("panel10", 16, 63, 208, 181);
	BlockNames = Make<TJarvo_SelectText>(panel);
	BlockNames->SetBounds(4, 6, 200, 130);
	BlockNames->FontColor = 0xFFFFFF;
	BlockNames->SetLineHeight(20);
	// Scrolling puts other lines under the fixed buttons, so their visibility is worked out anew.
	BlockNames->OnScroll = [this](TJarvo_SelectText &) { UpdateRowButtons(); };
	// Beside the panel; the list follows its thumb and the unblock buttons follow the list.
	auto *bar = Make<TJarvo_ScrollButton>(this);
	bar->Setup("rail_H3", panel->GetRight(), panel->Top, 15, panel->Height, true, 0, 0, 15, 201);
	bar->SetThumbPicture("bar_H3", 0, 0, 12, 130);
	bar->SetCapSizes(10, 16);
	bar->FocusCandidate = false;
	BlockNames->SetScrollBar(bar);
	for (std::int32_t row = 0; row < kRows; ++row) {
		// The buttons are children of the list and step by its line height of 20: row 3 stands at
		// y 58. Each one knows its row on screen, not the line it shows.
		TJarvo_FixedButton *b = button(BlockNames, "btn_unBlock", 200, 20 * row - 2, 44, 20);
		b->Tag = row;
		b->Visible = false;
		b->OnMouseUp = [this, row] { UnblockRow(row); };
		UnblockButtons[static_cast<std::size_t>(row)] = b;
	}
	NameEdit = Make<TJarvo_Editor>(this);
	NameEdit->Setup("editorBG", 16, 254, 140, 22);
	NameEdit->FontColor = 0xFFFFFF;
	NameEdit->OnEnter = [this] { Block(); };
	button(this, "btn_Block", 161, 254, 44, 25)->OnMouseUp = [this] { Block(); };
}

TJarvo_BlockMsgList::~TJarvo_BlockMsgList()
{
	if (Jarvo_BlockMsgList == this) Jarvo_BlockMsgList = nullptr;
}

void TJarvo_BlockMsgList::Show()
{
	TJarvo_Form::Show();
	UpdateRowButtons();
}

void TJarvo_BlockMsgList::Draw()
{
	if (!Visible) return;
	TJarvo_Form::Draw();
	if (iconPic_ != -1) {
		const TPoint s = GetScreenPos();
		UiDrawPic(iconPic_, s.X + 8, s.Y + 32);
	}
}

void TJarvo_BlockMsgList::Block()
{
	const std::string typed = NameEdit->Text;
	if (typed.empty()) return;
	// Compares the typed text with the listed names before the world is searched.
	if (BlockNames->IndexOf(typed) >= 0) {
		BlockNotice("Player listed");
		NameEdit->Clear();
		return;
	}
	SocialHost *host = GetSocialHost();
	const std::optional<SocialWorldPlayer> found = host != nullptr ? host->FindWorldPlayer(typed) : std::nullopt;
	// A player can be found only through a host, so past this check host is not null.
	if (!found) {
		BlockNotice("Not found or offline");
		NameEdit->Clear();
		return;
	}
	if (IsGameMasterId(found->id)) {
		BlockNotice("Cant block Cupid");
		NameEdit->Clear();
		return;
	}
	if (found->id == host->PlayerId()) return;
	// Name and id are appended together to keep row and element paired, using the world's spelling
	// of the name.
	BlockNames->AddItem(found->name);
	BlockIds.push_back(found->id);
	// Scrolling can change TopIndex, so the buttons are updated after it.
	BlockNames->ScrollToEnd();
	UpdateRowButtons();
}

void TJarvo_BlockMsgList::UnblockRow(std::int32_t Row)
{
	const std::int32_t index = BlockNames->TopIndex + Row;
	if (index < 0 || index >= BlockNames->GetCount()) return;
	BlockNames->Delete(index);
	if (static_cast<std::size_t>(index) < BlockIds.size()) BlockIds.erase(BlockIds.begin() + index);
	UpdateRowButtons();
}

void TJarvo_BlockMsgList::UpdateRowButtons()
{
	for (std::int32_t row = 0; row < kRows; ++row) {
		const std::int32_t line = BlockNames->TopIndex + row;
		UnblockButtons[static_cast<std::size_t>(row)]->Visible
		    = line < BlockNames->GetCount() && !BlockNames->GetItem(line).empty();
	}
}

// Appends to what is already listed. Before another character's file is loaded, the window needs
// Clear and the ids need ClearBlockIds, or the old entries stay in front of the new ones.
void TJarvo_BlockMsgList::LoadBlockList()
{
	const std::string name = CurrentBlockFile();
	if (name.empty()) return;
	std::optional<BlockListLoad> read = ReadBlockListFile(name);
	if (!read) return;
	BlockListLoad &load = *read;
	// An empty name adds no line to the list; its id goes with it so the two stay paired.
	for (std::size_t i = 0; i < load.names.size(); ++i) {
		if (load.names[i].empty()) continue;
		BlockNames->AddItem(load.names[i]);
		BlockIds.push_back(load.ids[i]);
	}
	// Kept for SaveBlockList, which puts these bytes behind the encoded pairs so that a save does
	// not lose them.
	UnreadLines = std::move(load.unread);
	UpdateRowButtons();
}

void TJarvo_BlockMsgList::SaveBlockList()
{
	SocialHost *host = GetSocialHost();
	if (host == nullptr) return;
	// Names are collected in row order because EncodeBlockList joins them with BlockIds by
	// position.
	std::vector<std::string> names;
	for (std::int32_t i = 0; i < BlockNames->GetCount(); ++i)
		names.push_back(BlockNames->GetItem(i));
	const std::string folder = SocialServerFolder(host->ServerNumber(), false);
	// The server's folder may not exist before the first save, so it is made ahead of the write.
	if (!platform::GameFolderExists(folder)) platform::MakeGameFolder(folder);
	// A failed write leaves nothing to show: the return to login goes on.
	platform::SaveGameFileLater(CurrentBlockFile(), EncodeBlockList(names, BlockIds, UnreadLines),
	    [] { if (SocialHost *host = GetSocialHost()) host->Notice(kSaveFailedText, kSaveFailedMs); });
}

// Leaves BlockIds untouched. A caller that empties the window also has to call ClearBlockIds, or
// the ids lose their rows and go on blocking.
void TJarvo_BlockMsgList::Clear()
{
	BlockNames->Clear();
	NameEdit->Clear();
	UnreadLines.clear();
	UpdateRowButtons();
}

} // namespace orvel
