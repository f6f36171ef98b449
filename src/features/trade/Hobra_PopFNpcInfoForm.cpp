// The partner information pop-up.
#include "features/trade/Hobra_PopFNpcInfoForm.h"

#include "data/DataTables.h"
#include "data/TFNpc.h"
#include "data/TFSkill.h"
#include "ui/UiServices.h"

namespace orvel {

namespace {

// Turns a partner's information block into text lines and draws them in a box beside the pointer.
// InfoMaxHp and InfoMaxSp have to be set before ShowInfo, which builds the lines once; DrawAt then
// sizes, places and paints the box from those stored lines. The block supplies numbers and ids,
// while names, the element and the skills are looked up in the NPC and skill tables.
std::uint16_t BlockWord(const PartnerInfoBlock &b, std::size_t at)
{
	// Low byte first: 0x34 then 0x12 gives 0x1234. The index may be at most 130, since the next
	// byte is read too.
	return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

std::string_view ElementName(std::uint8_t element)
{
	switch (element) {
	case 0: return "None";
	case 1: return "Eart";
	case 2: return "Watr";
	case 3: return "Fire";
	case 4: return "Wind";
	case 5: return "Life";
	// An element above 5 leaves the text after "Element:" empty.
	default: return {};
	}
}

} // namespace

std::vector<std::string> PartnerInfoLines(
    const PartnerInfoBlock &b, std::int32_t maxHp, std::int32_t maxSp, const TFNpc *npcs, const TFSkill *skills)
{
	const std::uint16_t npc = BlockWord(b, 0);
	const auto number = [&b](std::size_t at) { return std::to_string(BlockWord(b, at)); };
	std::string name = npcs != nullptr ? npcs->GetNpcName(npc) : std::string {};
	if (name.size() > 10) name.resize(10);
	std::vector<std::string> lines { "[" + name + "]", "LV: " + std::to_string(b[27]), "HP: " + number(13),
		"SP: " + number(15), "Max HP:" + std::to_string(maxHp), "Max SP:" + std::to_string(maxSp),
		"Friend" + std::to_string(b[35]), "STR:" + number(17), "CON:" + number(19), "INT:" + number(21),
		"WIS:" + number(23), "AGI:" + number(25) };
	lines.push_back("Element:" + std::string(ElementName(npcs != nullptr ? npcs->GetNpcByte57(npc) : 0)));
	// Without a table or a known id the list ends here with 13 lines; a known partner gets 14, or
	// 15 with a changed look.
	if (npcs == nullptr || npcs->IndexOfId(npc) == 0) return lines;
	if (const std::uint16_t look = BlockWord(b, 125); look != 0) lines.push_back("Appear:" + npcs->GetNpcName(look));
	std::string skillLine = "Skill:";
	const rNpcRec &rec = npcs->GetNpcRecord(npc);
	for (std::size_t k = 0; k < 3; ++k)
		if (rec.Skills[k] != 0 && skills != nullptr) skillLine += skills->GetSkillName(rec.Skills[k]) + " ";
	lines.push_back(skillLine);
	return lines;
}

PopUpBox PartnerInfoBox(std::size_t lines, std::int32_t x, std::int32_t y)
{
	// Fifteen lines give a height of 330. At pointer (700, 400) the box would pass both edges, so
	// it moves to (650, 270).
	PopUpBox box { x, y, 150, static_cast<std::int32_t>(20 * lines + 30) };
	if (box.Left + box.Width > 800) box.Left = 800 - box.Width;
	if (box.Top + box.Height > 600) box.Top = 600 - box.Height;
	return box;
}

THobra_PopFNpcInfoForm::THobra_PopFNpcInfoForm()
{
	ClassText = "THobra_PopFNpcInfoForm";
	Setup("panel4", 0, 0, 200, 150, true, 0, 0, 50, 50);
	SetBorder(15, 15, 15, 15);
	PixelHitTest = false;
	Hint = "Char message";
	Visible = false;
}

void THobra_PopFNpcInfoForm::ShowInfo(const PartnerInfoBlock &block)
{
	InfoLines = PartnerInfoLines(block, InfoMaxHp, InfoMaxSp, FNpc, FSkill);
}

void THobra_PopFNpcInfoForm::DrawAt(std::int32_t pointerX, std::int32_t pointerY)
{
	const PopUpBox box = PartnerInfoBox(InfoLines.size(), pointerX, pointerY);
	Left = box.Left, Top = box.Top, Width = box.Width, Height = box.Height;
	UiFillRectAlpha(MainSurface(), Left, Top, Width, Height, 0xD4703E, 150);
	// The pop-up stays hidden (its owner draws it, not the window handler): the frame is
	// drawn as if it were shown.
	Visible = true;
	TJarvo_Form::Draw();
	Visible = false;
	for (std::size_t i = 0; i < InfoLines.size(); ++i) {
		// The colour depends on the label written by PartnerInfoLines, so the two must change
		// together.
		const bool look = InfoLines[i].rfind("Appear:", 0) == 0;
		UiTextBox(Left + 10, Top + 10 + 20 * static_cast<std::int32_t>(i), 2, look ? 0x0000FF : 0x00FFFF, FontColor,
		    130, 20, InfoLines[i]);
	}
}

} // namespace orvel
