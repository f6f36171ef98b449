// The mercenary summoning window and the mercenary battle list.
#include "features/guild/SummonMercenaryForm.h"

#include <algorithm>
#include <cstdlib>

#include "features/guild/CastleHost.h"
#include "features/guild/Castle_Manage.h"
#include "features/guild/GuildWindowParts.h"
#include "features/guild/Hobra_Organ.h"
#include "features/guild/Ruvo_JoinWarForm.h"
#include "net/BodyReader.h"
#include "ui/Jarvo_UI_Combo.h"
#include "ui/Jarvo_UI_SelectText.h"
#include "ui/UiServices.h"

namespace orvel {

// Runs the mercenary summoning window and keeps the list of running mercenary battles. Show asks
// for the fight list while Ready is 0; ReadFightList fills the three groups and sets Ready, which
// Summon, SetFightState and ReplaceMercBattles require. Summon checks the member's right, the
// mercenary stock and the fight number before it sends. The battle list is separate state in a
// 1-based array: messages add, remove or replace entries, and the handlers that remove entries
// close the gaps afterwards. Removing a battle also tells the siege battle list window.
TSummonMercenaryForm *SummonMercenaryForm = nullptr;

namespace {

constexpr std::uint16_t kOpenColour = 0xFFE0; // yellow
constexpr std::uint16_t kClosedColour = 0xF800; // red
// The entries one fight may hold in each group.
constexpr std::array<int, kCastleGroups + 1> kBattlesPerFight { 0, 15, 15, 15 };

// Null while there is no CastleManage, so callers test the result before use.
CastleHost *SummonHost() { return CastleManage != nullptr ? CastleManage->Host() : nullptr; }

void SummonNotice(std::string_view text, std::int32_t ms)
{
	if (CastleHost *h = SummonHost()) h->Notice(text, ms);
}

// The combo box's number; 0 for an empty or non-numeric text.
int ComboNumber(const TWenki_ComboBox *box)
{
	if (box == nullptr || box->Text.empty()) return 0;
	return std::atoi(box->Text.c_str());
}

} // namespace

// The wire record is packed, with GuildId at byte 3, where the struct in memory normally has
// padding; the fields are therefore read one by one.
rMercBattleRec ReadMercBattle(const net::BodyReader &Body, std::size_t Offset)
{
	rMercBattleRec r;
	r.Number = Body.U16(Offset);
	r.Kind = Body.U8(Offset + 2);
	r.GuildId = Body.I32(Offset + 3);
	r.Param = Body.U8(Offset + 7);
	return r;
}

TSummonMercenaryForm::TSummonMercenaryForm()
{
	ClassText = "TSummonMercenaryForm";
	Setup("Form_CallMerc", 200, 150, 312, 187);
	Visible = false;
	for (int g = 1; g <= kCastleGroups; ++g) {
		// Rows are 24 pixels apart: the boxes stand at 83, 107 and 131.
		const std::int32_t d = 24 * (g - 1);
		auto *box = Make<TWenki_ComboBox>(this);
		box->Setup("panel45", 112, 83 + d, 35, 15, true, 0, 0, 35, 15);
		box->SetArrowButton("Btn_ComboBox_ArrowDn");
		box->SetupList();
		box->SetFontColor(0xFFFFFF);
		box->CharFilter = 1;
		box->SetMaxLength(2);
		box->ReadOnly = false;
		box->OnChange = [this] { ClampFightNo(); };
		Combos[static_cast<std::size_t>(g)] = box;
		// Each row has two summon buttons, tag g for kind 1 and g + 3 for kind 2; Summon takes the
		// row and kind back out of the tag.
		GuildButton(this, "Btn_CallMerc_2", 180, 78 + d, 56, 21, g)->OnMouseUp = [this, g] { Summon(g); };
		GuildButton(this, "Btn_CallMerc_2", 241, 78 + d, 56, 21, g + 3)->OnMouseUp = [this, g] { Summon(g + 3); };
	}
	GuildButton(this, "Btn_Close_S_1", 290, 23, 17, 17)->OnMouseUp = [this] { Hide(); };
	GuildButton(this, "Btn_Close_1", 115, 158, 88, 25)->OnMouseUp = [this] { Hide(); };
	Reset();
	// Group 0 gives an empty battle list with the full limit of 150 entries.
	SetupMercBattles(0);
}

TSummonMercenaryForm::~TSummonMercenaryForm()
{
	if (SummonMercenaryForm == this) SummonMercenaryForm = nullptr;
}

void TSummonMercenaryForm::Show()
{
	if (CastleHost *h = SummonHost()) {
		// The fight list is asked for only until it has arrived; after that SetFightState keeps it
		// current, until Reset drops Ready.
		if (Ready == 0) h->Send(kCastleKind, 12);
		h->Send(kGuildKind, 23);
	}
	TJarvo_FixedForm::Show();
}

void TSummonMercenaryForm::Draw()
{
	const std::int32_t X = Left, Y = Top;
	// The offsets are set before the base class draws, so the boxes follow the window when it has
	// moved.
	for (TWenki_ComboBox *box : Combos)
		if (box != nullptr) {
			box->FrameOffsetX = X;
			box->FrameOffsetY = Y + 25;
		}
	TJarvo_FixedForm::Draw();
	if (Hobra_OrganManage == nullptr) return;
	for (int k = 1; k <= 2; ++k)
		UiTextBox(X + 213 + 67 * (k - 1), Y + 54, 2, 0xFFFFFF, 0, 40, 16,
		    std::to_string(Hobra_OrganManage->MercTotals[static_cast<std::size_t>(k)]));
}

void TSummonMercenaryForm::Paint(TJarvo_HInputDevice &Input)
{
	TJarvo_FixedForm::Paint(Input);
	if (!Visible) return;
	// Boxes with an open list are painted after the rest of the window, so that the list lies over
	// the rows beneath it.
	for (TWenki_ComboBox *box : Combos)
		if (box != nullptr && box->List != nullptr && box->List->Visible) box->Paint(Input);
}

void TSummonMercenaryForm::Reset()
{
	// With Ready at 0, summons and fight state changes are ignored and the next Show asks for the
	// list again. The lines in the boxes stay until ReadFightList clears them.
	Ready = 0;
	GroupCount = 0;
	FightCounts.fill(0);
	for (auto &states : FightStates)
		states.clear();
}

// Fight counts from 1, while the states and the list lines count from 0. There is no range check
// here: callers must pass a group and fight that FightStates holds.
void TSummonMercenaryForm::ColourFight(int Group, int Fight)
{
	TWenki_ComboBox *box = Combos[static_cast<std::size_t>(Group)];
	if (box == nullptr || box->List == nullptr) return;
	const bool open = FightStates[static_cast<std::size_t>(Group)][static_cast<std::size_t>(Fight - 1)] == 1;
	box->List->SetLineColor(Fight - 1, open ? kOpenColour : kClosedColour);
}

void TSummonMercenaryForm::ReadFightList(net::BodyReader &Body)
{
	Reset();
	const std::uint8_t groups = Body.U8(2);
	if (groups > kCastleGroups) return; // refused whole: the next Show asks again
	Body.Seek(3);
	// The list is gathered in locals and taken over once it is read to the end, so a reading cut
	// off by an exception leaves the window in its reset state.
	std::array<std::uint8_t, kCastleGroups + 1> counts {};
	std::array<std::vector<std::uint8_t>, kCastleGroups + 1> states {};
	// Each group is a count followed by one state byte per fight. After a group count of 2, the
	// bytes 3 1 0 1 1 1 mean three fights in group 1, the second closed, and one open fight in
	// group 2.
	for (int g = 1; g <= groups; ++g) {
		counts[static_cast<std::size_t>(g)] = Body.ReadU8();
		for (int f = 0; f < counts[static_cast<std::size_t>(g)]; ++f)
			states[static_cast<std::size_t>(g)].push_back(Body.ReadU8() == 1 ? 1 : 0);
	}
	GroupCount = groups;
	FightCounts = counts;
	// Must come before the boxes are filled, because ColourFight reads the states from the member.
	FightStates = std::move(states);
	// Goes through all three rows, not just the received groups, so that a row without a group is
	// emptied.
	for (int g = 1; g <= kCastleGroups; ++g) {
		TWenki_ComboBox *box = Combos[static_cast<std::size_t>(g)];
		if (box == nullptr || box->List == nullptr) continue;
		box->List->Clear();
		box->SetText("");
		if (g > GroupCount) continue;
		for (int f = 1; f <= FightCounts[static_cast<std::size_t>(g)]; ++f) {
			box->AddItem(std::to_string(f));
			ColourFight(g, f);
		}
	}
	// Set last: a ClampFightNo call while the boxes are being refilled returns at once.
	Ready = 1;
}

void TSummonMercenaryForm::SetFightState(net::BodyReader &Body)
{
	const std::uint16_t map = Body.U16(2);
	const std::uint8_t state = Body.U8(4);
	const std::uint8_t fight = Body.U8(5);
	if (Ready == 0) return;
	const int g = CastleSelectorOfMap(map);
	// Keeps both the state index and ColourFight within range; fight 0 would otherwise give an
	// index below the first entry.
	if (g == 0 || g > GroupCount || fight < 1 || fight > FightCounts[static_cast<std::size_t>(g)]) return;
	FightStates[static_cast<std::size_t>(g)][fight - 1u] = state == 1 ? 1 : 0;
	ColourFight(g, fight);
}

void TSummonMercenaryForm::ShowSummonRefusal(net::BodyReader &Body)
{
	// Entry 0 is a filler so that the code indexes the table directly; codes outside 1 to 6 show
	// nothing.
	static constexpr const char *kTexts[7] = { nullptr, "Can't summon, battle is full",
		"Guild has not reached level to summon", "Can't summon, no space in battle", "Can't summon, max mercenaries",
		"Can't summon. Guild or Ally started battle", "Go to branch 1 for Guild War" };
	const std::uint8_t code = Body.U8(2);
	if (code >= 1 && code <= 6) SummonNotice(kTexts[code], 1500);
}

void TSummonMercenaryForm::ClampFightNo()
{
	if (Ready == 0) return;
	// Checks every group's row, whichever box changed. With five fights, 9 becomes 5 and 0 becomes
	// an empty text.
	for (int g = 1; g <= GroupCount; ++g) {
		TWenki_ComboBox *box = Combos[static_cast<std::size_t>(g)];
		if (box == nullptr || box->Text.empty()) continue;
		const int n = ComboNumber(box);
		if (n == 0)
			box->SetText("");
		else if (n > FightCounts[static_cast<std::size_t>(g)])
			box->SetText(std::to_string(FightCounts[static_cast<std::size_t>(g)]));
	}
}

void TSummonMercenaryForm::Summon(std::int32_t Tag)
{
	if (Ready == 0 || Hobra_OrganManage == nullptr) return;
	const int own = Hobra_OrganManage->GetOwnMemberIndex();
	// Index 0 means the player's own member entry was not found; without permission 7 the click
	// does nothing and gives no notice.
	if (own == 0 || GuildMembers[static_cast<std::size_t>(own)].Permissions[7] == 0) return;
	if (Tag < 1 || Tag > 6) return;
	const std::uint8_t kind = Tag <= 3 ? 1 : 2;
	// Tag 5, for example, is kind 2 in row 2.
	const int g = Tag <= 3 ? Tag : Tag - 3;
	if (Hobra_OrganManage->MercTotals[kind] == 0) {
		SummonNotice("Not enough mercs", 1000);
		return;
	}
	if (g > GroupCount) return;
	const int n = ComboNumber(Combos[static_cast<std::size_t>(g)]);
	if (n == 0) {
		SummonNotice("Select fight or enter no", 1000);
		return;
	}
	const int fights = FightCounts[static_cast<std::size_t>(g)];
	if (n > fights) {
		SummonNotice("Enter (Choose) " + std::string("1") + "to" + std::to_string(fights) + "'s fight no.", 1500);
		return;
	}
	// Filled just for the duration of the Send call and cleared right after it. The fight number
	// fits its byte because it is at most the group's count, itself a byte.
	Request = { static_cast<char>(kind), static_cast<char>(g), static_cast<char>(n) };
	if (CastleHost *h = SummonHost()) h->Send(kCastleKind, 13);
	Request.clear();
}

// Empties the list and sets how many entries it may take: four fights in the group allow 60,
// twelve would allow 180 and are cut to 150. Without a fight list or a valid group the limit is
// 150.
void TSummonMercenaryForm::SetupMercBattles(int Group)
{
	MercBattleCount = 0;
	MercBattles.fill({});
	MercBattleLimit = kMercBattleSlots;
	if (Ready != 0 && Group >= 1 && Group <= GroupCount)
		MercBattleLimit = static_cast<std::uint16_t>(std::min(
		    kMercBattleSlots, kBattlesPerFight[static_cast<std::size_t>(Group)] * FightCounts[static_cast<std::size_t>(Group)]));
}

// An entry with any of its four fields 0 is free, so a battle whose Param is 0 gives its
// place to the next one added.
void TSummonMercenaryForm::AddMercBattle(const rMercBattleRec &Battle)
{
	// Takes the first free place up to the limit; when there is none the battle is dropped without
	// notice. Equal battles are not merged.
	for (int i = 1; i <= MercBattleLimit; ++i) {
		rMercBattleRec &e = MercBattles[static_cast<std::size_t>(i)];
		if (e.Number != 0 && e.Kind != 0 && e.GuildId != 0 && e.Param != 0) continue;
		e = Battle;
		// The count is the highest place filled so far, so filling a gap below it leaves it
		// unchanged.
		MercBattleCount = std::max<std::uint16_t>(MercBattleCount, static_cast<std::uint16_t>(i));
		return;
	}
}

// Clears the first entry equal in all four fields and leaves a gap without lowering the count; the
// message handlers call CompactMercBattles afterwards.
void TSummonMercenaryForm::RemoveMercBattle(const rMercBattleRec &Battle)
{
	for (int i = 1; i <= MercBattleCount; ++i) {
		rMercBattleRec &e = MercBattles[static_cast<std::size_t>(i)];
		if (!(e == Battle)) continue;
		e = {};
		if (Ruvo_JoinWarForm != nullptr) Ruvo_JoinWarForm->DropMercenaryEntry(i);
		return;
	}
}

void TSummonMercenaryForm::CompactMercBattles()
{
	const int count = MercBattleCount;
	for (int i = 1; i < count; ++i) {
		if (!MercBattles[static_cast<std::size_t>(i)].Empty()) continue;
		// Pulls the next used entry into the gap, which keeps the order: A, empty, C, D becomes A,
		// C, D, empty.
		for (int j = i + 1; j <= count; ++j)
			if (!MercBattles[static_cast<std::size_t>(j)].Empty()) {
				MercBattles[static_cast<std::size_t>(i)] = MercBattles[static_cast<std::size_t>(j)];
				MercBattles[static_cast<std::size_t>(j)] = {};
				break;
			}
	}
	for (int i = 1; i <= count; ++i) {
		const rMercBattleRec &e = MercBattles[static_cast<std::size_t>(i)];
		if (e.Number == 0 && e.Kind == 0 && e.GuildId == 0) {
			MercBattleCount = static_cast<std::uint16_t>(i == 1 ? 0 : i);
			return;
		}
	}
}

void TSummonMercenaryForm::ReplaceMercBattles(net::BodyReader &Body)
{
	const std::uint8_t group = Body.U8(2);
	const std::int32_t count = Body.I32(3);
	// Ignored before the fight list has arrived, because the limit is worked out from its counts.
	if (Ready == 0) return;
	// Comes before the checks below, so a message with no battles or an unknown group still
	// empties the old list.
	SetupMercBattles(group);
	if (group == 0 || group > GroupCount || count < 1) return;
	// The count bounds the reading, never an allocation; a cut record ends the message.
	for (std::int32_t k = 0; k < count && 7 + 8 * static_cast<std::size_t>(k) < Body.Length(); ++k)
		AddMercBattle(ReadMercBattle(Body, 7 + 8 * static_cast<std::size_t>(k)));
}

void TSummonMercenaryForm::AddMercBattleMsg(net::BodyReader &Body) { AddMercBattle(ReadMercBattle(Body, 2)); }

void TSummonMercenaryForm::RemoveMercBattleMsg(net::BodyReader &Body)
{
	RemoveMercBattle(ReadMercBattle(Body, 2));
	CompactMercBattles();
}

void TSummonMercenaryForm::RemoveMercBattlesByNumber(net::BodyReader &Body)
{
	const std::uint16_t number = Body.U16(2);
	for (int i = 1; i <= MercBattleCount; ++i) {
		const rMercBattleRec e = MercBattles[static_cast<std::size_t>(i)];
		// The Empty test matters for number 0, which would otherwise match cleared entries. Equal
		// entries at lower places are already cleared, so the removal hits this one.
		if (e.Number == number && !e.Empty()) RemoveMercBattle(e);
	}
	// Compacting waits until the loop is over; doing it inside would move entries into places
	// already passed.
	CompactMercBattles();
}

bool TSummonMercenaryForm::HasBattleNumber(std::uint16_t Number) const
{
	// The Kind test skips cleared entries, which can lie within the count and would match a search
	// for number 0.
	for (int i = 1; i <= MercBattleCount; ++i)
		if (MercBattles[static_cast<std::size_t>(i)].Number == Number && MercBattles[static_cast<std::size_t>(i)].Kind != 0)
			return true;
	return false;
}

} // namespace orvel
