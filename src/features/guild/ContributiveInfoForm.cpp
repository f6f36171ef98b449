// The contribution window.
#include "features/guild/ContributiveInfoForm.h"

#include <algorithm>
#include <string>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "features/guild/GuildHost.h"
#include "features/guild/GuildWindowParts.h"
#include "features/guild/Hobra_Organ.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/UiServices.h"

namespace orvel {

// Shows one guild member's name, army rank and four figures, taken afresh from the GuildMembers
// table on each visible draw. The constructor builds the value boxes and looks up the rank icons.
// RefreshValues then copies the row chosen by MemberIndex into the boxes, MemberName and
// ShownRank, and Draw paints the name and rank on top of the form's own picture.
TContributiveInfoForm *ContributiveInfoForm = nullptr;

const std::array<std::string_view, 12> ArmyRankNames { "", "Recruit", "Private", "PFC", "Corporal", "Sergeant",
	"SSG", "2d Lieut", "1t Lieut", "Captain", "Major", "Colonel" };

namespace {

// Runs parallel to ArmyRankNames, so a rank must keep the same index in both tables.
constexpr const char *kRankIcons[] { "", "Icon_Army_rookie", "Icon_Army_Private", "Icon_Army_PFC", "Icon_Army_Corp",
	"Icon_Army_Sgt", "Icon_Army_1stSgt", "Icon_Army_2ndLt", "Icon_Army_1stLt", "Icon_Army_Capt", "Icon_Army_major",
	"Icon_Army_major1" };
constexpr TColor kRankWhite = 0xFFFFFF, kRankYellow = 0x00FFFF;

} // namespace

TContributiveInfoForm::TContributiveInfoForm()
{
	ClassText = "TContributiveInfoForm";
	Setup("Form_Contribution", (ScreenWidth - 223) / 2, (ScreenHeight - 214) / 2, 223, 214);
	Visible = false;
	PixelHitTest = false;
	GuildButton(this, "Btn_Close_S_1", 201, 23, 17, 17)->OnMouseUp = [this] { Hide(); };
	GuildButton(this, "Btn_Close_1", 69, 155, 88, 25)->OnMouseUp = [this] { Hide(); };
	// The boxes stand 18 pixels apart from y 74, which puts the fourth at 128; ValueEditors[0]
	// stays null.
	for (std::int32_t i = 1; i <= 4; ++i) {
		auto *e = Make<TJarvo_Editor>(this);
		e->Setup("", 90, 74 + 18 * (i - 1), 100, 12);
		e->FontColor = kRankWhite;
		e->ReadOnly = true;
		e->PixelHitTest = false;
		e->SetText("0");
		ValueEditors[static_cast<std::size_t>(i)] = e;
	}
	// -1 means no picture, and Draw skips the icon for it.
	RankPics.fill(-1);
	for (std::size_t r = 1; r <= 11; ++r)
		RankPics[r] = UiPicIndex(kRankIcons[r]);
	if (ContributiveInfoForm == nullptr) ContributiveInfoForm = this;
}

TContributiveInfoForm::~TContributiveInfoForm()
{
	if (ContributiveInfoForm == this) ContributiveInfoForm = nullptr;
}

void TContributiveInfoForm::RefreshValues()
{
	// The table has kGuildRows + 1 entries, so the clamp keeps a bad index inside it: -3 reads row
	// 0.
	const rGuildMemberRec &r = GuildMembers[static_cast<std::size_t>(std::clamp(MemberIndex, 0, kGuildRows))];
	MemberName = r.Name;
	// The member's army rank; for the local player its own rank, newer than its row.
	constexpr std::uint8_t kAttrArmyRank = 67;
	const bool own = Player != nullptr && static_cast<std::uint32_t>(r.Id) == Player->Id;
	ShownRank = own ? static_cast<std::uint8_t>(Player->GetAttr(kAttrArmyRank)) : r.LevelExtra;
	const GuildHost *host = Hobra_OrganManage != nullptr ? Hobra_OrganManage->Host() : nullptr;
	const std::uint16_t prosperity = host != nullptr ? host->VillageProsperityOfName(MemberName) : 0;
	// The leading 0 is a filler that lines the values up with ValueEditors 1..4.
	const std::int32_t values[] { 0, r.Value3, r.Value2, prosperity, r.Contribution };
	for (std::size_t i = 1; i <= 4; ++i)
		ValueEditors[i]->SetText(std::to_string(values[i]));
}

void TContributiveInfoForm::Draw()
{
	if (!Visible) return;
	RefreshValues();
	TJarvo_FixedForm::Draw();
	const TPoint at = GetScreenPos();
	UiTextBox(at.X + 30, at.Y + 54, 2, kRankWhite, 0, 8 * static_cast<std::int32_t>(MemberName.size()), 12, MemberName);
	// The rank is a raw byte and both rank tables end at 11, so a larger value leaves just the
	// name drawn.
	if (ShownRank > 11) return;
	const std::string_view rank = ArmyRankNames[ShownRank];
	// Names under five characters, such as "PFC", go into a 40 x 18 box; "Major" already takes the
	// plain line.
	if (rank.size() < 5)
		UiTextBox(at.X + 137, at.Y + 52, 0, kRankYellow, 0, 40, 18, rank);
	else
		UiTextLine(at.X + 136, at.Y + 54, 0, kRankYellow, 0, rank);
	if (ShownRank >= 1 && RankPics[ShownRank] >= 0) UiDrawPic(RankPics[ShownRank], at.X + 190, at.Y + 48);
}

} // namespace orvel
