// The rules' view of a character, read live from its fields.
#include "actors/HumanRuleView.h"

#include "actors/Kestu_Human.h"

namespace orvel {

namespace {

// Lets the rule formulas read a character through their own interface: each call goes straight to
// the character's fields, so nothing is cached and the character must outlive the view. Worn items
// are translated field by field into the rules' item record, and bad slots or codes give empty
// values instead of reaching the character.
RuleEquip ToRuleEquip(const TEquip &e)
{
	RuleEquip r;
	r.ItemId = e.ItemId;
	r.AppearanceId = e.ModelItemId;
	r.Refine = e.ForgeLevel;
	r.InlayId = e.SocketItemId;
	r.Enhance = e.PlusLevel;
	return r;
}

} // namespace

std::int32_t HumanRuleView::GetAttr(int code) const
{
	// The range test comes before the narrowing, or code 256 would read attribute 0.
	return code >= 0 && code <= 255 ? h_.GetAttr(static_cast<std::uint8_t>(code)) : 0;
}
std::int32_t HumanRuleView::Id() const { return static_cast<std::int32_t>(h_.Id); }
std::uint8_t HumanRuleView::Kind() const { return h_.Kind; }
std::string HumanRuleView::Name() const { return h_.Name; }
std::uint8_t HumanRuleView::BodyType() const { return h_.BodyType; }
std::uint8_t HumanRuleView::LookByte() const { return h_.NpcLookByte; }
RuleEquip HumanRuleView::LookItem(int slot) const
{
	// Look slots count from 1 to 6; slot 0 or 7 gives an empty record.
	return slot >= 1 && slot <= 6 ? ToRuleEquip(h_.LookSlotAt(static_cast<std::size_t>(slot))) : RuleEquip {};
}
RuleEquip HumanRuleView::EquipItem(int slot) const
{
	// Equipment slots count from 1 to 12, a wider range than the look slots.
	return slot >= 1 && slot <= 12 ? ToRuleEquip(h_.EquipSlotAt(static_cast<std::size_t>(slot))) : RuleEquip {};
}
std::uint16_t HumanRuleView::LookItemId(int slot) const
{
	return slot >= 1 && slot <= 6 ? h_.LookSlotAt(static_cast<std::size_t>(slot)).ItemId : 0;
}
std::uint16_t HumanRuleView::EquipItemId(int slot) const
{
	return slot >= 1 && slot <= 12 ? h_.EquipSlotAt(static_cast<std::size_t>(slot)).ItemId : 0;
}
std::uint16_t HumanRuleView::TransformNpcId() const { return h_.TransformNpcId; }
bool HumanRuleView::RobotForm() const { return h_.RobotForm != 0; }
std::uint16_t HumanRuleView::VehicleItem() const { return h_.VehicleItem; }
std::int32_t HumanRuleView::ScreenX() const { return h_.ScreenX; }
std::int32_t HumanRuleView::ScreenY() const { return h_.ScreenY; }

} // namespace orvel
