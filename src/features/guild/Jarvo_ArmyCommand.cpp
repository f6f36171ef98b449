// The member command window.
#include "features/guild/Jarvo_ArmyCommand.h"

#include <string>

#include "features/guild/Hobra_Organ.h"
#include "features/guild/Jarvo_ArmyList.h"
#include "ui/UiServices.h"

namespace orvel {

// Lets one guild member's command right and army type be changed. ShowForMember picks the row,
// UpdateButtons turns that row's record into button pictures, and CommandClick sends a rights
// request through the guild manager. A click leaves the pictures as they are; they follow the
// record when UpdateButtons next runs.
TJarvo_ArmyCommand *Jarvo_ArmyCommand = nullptr;

TJarvo_ArmyCommand::TJarvo_ArmyCommand()
{
	ClassText = "TJarvo_ArmyCommand";
	SetupModuleFrame(*this, 510, 0, 150, 240);
	for (int i = 0; i < 2; ++i) {
		auto *b = GuildButton(this, "Btn_cmd1_", 80, 42 + 35 * i, 70, 25, i);
		b->OnMouseUpTag = [this](std::int32_t t) { CommandClick(t); };
		CommandButtons[static_cast<std::size_t>(i)] = b;
	}
	AddGuildCloseButtons(*this, (Width - 70) / 2, Height - 44);
	CommandLabels = { UiPicIndex("icon_ArmyCmd1"), UiPicIndex("icon_ArmyCmd2") };
}

TJarvo_ArmyCommand::~TJarvo_ArmyCommand()
{
	// The global is cleared only if it still points here, so destroying one window cannot drop
	// another.
	if (Jarvo_ArmyCommand == this) Jarvo_ArmyCommand = nullptr;
}

void TJarvo_ArmyCommand::ShowForMember(std::int32_t Row)
{
	// Accepts 0 through kGuildRows inclusive. MemberRow must be set before UpdateButtons, which
	// indexes GuildMembers with it unchecked.
	if (Row < 0 || Row > kGuildRows) return;
	MemberRow = Row;
	UpdateButtons();
	Show();
}

namespace {

void SetButtonPic(TJarvo_FixedButton &b, std::string name)
{
	b.PicName = std::move(name);
	b.PicIndex = UiPicIndex(b.PicName);
}

} // namespace

void TJarvo_ArmyCommand::UpdateButtons()
{
	const rGuildMemberRec &row = GuildMembers[static_cast<std::size_t>(MemberRow)];
	// Rows 1 to 4 get no command button, and Draw then leaves out its label too.
	CommandButtons[0]->Visible = MemberRow < 1 || MemberRow > 4;
	if (CommandButtons[0]->Visible) SetButtonPic(*CommandButtons[0], row.CommandFlags[1] != 0 ? "Btn_cmd1" : "Btn_cmd1_");
	// The plain picture is the fallback; a nonzero army type replaces it.
	SetButtonPic(*CommandButtons[1], "Btn_cmd1_");
	if (const std::uint8_t k = MemberArmyType(row); k != 0)
		SetButtonPic(*CommandButtons[1], "btn_ArmyType" + std::to_string(k));
}

void TJarvo_ArmyCommand::CommandClick(std::int32_t Tag)
{
	THobra_OrganManage *m = GuildManager();
	GuildHost *h = GuildWindowHost();
	if (m == nullptr || h == nullptr) return;
	const rGuildMemberRec &row = GuildMembers[static_cast<std::size_t>(MemberRow)];
	const std::int32_t id = row.Id;
	if (Tag == 0) {
		// The player's own row passes without a lookup; another member must be found in the world.
		if (id != h->PlayerId() && !h->WorldPlayer(id)) {
			h->Notice("Player offline", 6000);
			return;
		}
		m->SendSetPermission(id, 1, row.CommandFlags[1] != 0 ? 0 : 1);
	} else if (Tag == 1) {
		// Each click steps the type on: 0 sends right 2 with value 1, 3 sends right 5 with value
		// 1, and 4 or more sends right 2 with value 0, which starts the cycle again.
		const std::uint8_t cur = MemberArmyType(row);
		if (cur < 4)
			m->SendSetPermission(id, static_cast<std::uint8_t>(cur + 2), 1);
		else
			m->SendSetPermission(id, 2, 0);
	}
}

void TJarvo_ArmyCommand::Draw()
{
	TJarvo_panel::Draw();
	for (std::size_t i = 0; i < CommandButtons.size(); ++i) {
		const TJarvo_FixedButton *b = CommandButtons[i];
		if (b->Visible) UiDrawPic(CommandLabels[i], Left + b->Left - 50, Top + b->Top + 3);
	}
}

} // namespace orvel
