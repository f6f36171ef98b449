// The couple card with the teleport to the spouse, and the divorce window.
#include <algorithm>
#include <array>
#include <cstdlib>

#include "actors/Kestu_Human.h"
#include "actors/LookDigits.h"
#include "data/ItemRecord.h"
#include "features/social/FriendHost.h"
#include "features/social/MarriageHost.h"
#include "features/social/MarryForms.h"
#include "features/social/MarryText.h"
#include "features/social/SocialHost.h"
#include "features/social/SocialWidgets.h"
#include "net/BodyReader.h"
#include "rules/MapNumberRules.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Gauge.h"
#include "ui/MainInfoDigits.h"
#include "ui/UiServices.h"

namespace orvel {

// Shows the spouse's card and runs the divorce window. Received messages fill the card's fields,
// and Draw paints from them each time, closing the card when the host no longer has a spouse id.
// Teleporting is checked on the client before the request is sent. The divorce window opens from a
// bag item or from a server message, and its Mode decides what agreeing and closing send. Hide
// releases the bag lock and resets that Mode, so anything depending on it must run first.
TMarryCard *MarryCard = nullptr;
TMarryDivorce *MarryDivorce = nullptr;

namespace {

// Sub-codes for sending, separate from the received numbers: 12 sent answers a divorce, while 12
// received starts an action.
constexpr std::uint8_t kCardSub = 4, kTeleportSub = 14, kDivorceSub = 12, kAskDivorceSub = 13, kSpouseDataSub = 15;
// With this skill learned, the teleport needs neither a heart nor the question.
constexpr std::uint16_t kFreeTeleportSkill = 14059;
constexpr std::uint16_t kLoveHeart = 34203, kLifeHeart = 34252;
constexpr std::uint8_t kSocialMarriagePage = 4;
constexpr std::uint8_t kDivorceLock = 33;
constexpr std::uint8_t kLastLockedSlot = 49;
constexpr TColor kCardWhite = 0xFFFFFF;

MarriageHost *CardHost() { return GetMarriageHost(); }

void CardNotice(std::string_view text, std::int32_t ms)
{
	if (MarriageHost *h = CardHost()) h->Notice(text, ms);
}

void CardSend(std::uint8_t sub, std::int32_t param = 0)
{
	if (MarriageHost *h = CardHost()) h->Send(kMarriageKind, sub, param);
}

TJarvo_FixedButton *CardButton(TJarvo_GrBasic *parent, std::string_view picture, std::int32_t x, std::int32_t y,
    std::int32_t w, std::int32_t h)
{
	auto *b = Make<TJarvo_FixedButton>(parent);
	b->Setup(picture, x, y, w, h, true, 0, 0, w, h);
	b->FocusCandidate = false;
	return b;
}

// The couple card's buttons all sound on release.
TJarvo_FixedButton *SoundingCardButton(TJarvo_GrBasic *parent, std::string_view picture, std::int32_t x,
    std::int32_t y, std::int32_t w, std::int32_t h)
{
	TJarvo_FixedButton *b = CardButton(parent, picture, x, y, w, h);
	b->ReleaseSound = true;
	return b;
}

// Draw places the portrait and DblClick tests the pointer with the same numbers, so the clickable
// area follows the picture if they change.
constexpr std::int32_t kPortraitX = 88, kPortraitY = 156, kPortraitReach = 30;

TJarvo_panel *CardPicture(TJarvo_GrBasic *parent, std::string_view picture, std::int32_t x, std::int32_t y,
    std::int32_t w, std::int32_t h)
{
	auto *p = Make<TJarvo_panel>(parent);
	p->Setup(picture, x, y, w, h, true, 0, 0, w, h);
	p->HoverHighlight = false;
	return p;
}

void DrawDivorceName(std::int32_t left, std::int32_t top, std::int32_t centre, const std::string &n)
{
	const auto len = static_cast<std::int32_t>(n.size());
	// Centres by 4 pixels a byte: a name of 9 bytes starts 4 * 8 = 32 pixels left of the centre.
	UiTextLine(left + centre - 4 * (len - 1), top + 185, 0, kCardWhite, 0, n);
}

} // namespace

// ---- The couple card.

TMarryCard::TMarryCard(TJarvo_GrBasic *AParent)
    : TJarvo_FixedForm(AParent)
    , Spouse(std::make_unique<THuman>(-2))
    , Portrait(std::make_unique<THuman>(-2))
{
	ClassText = "TMarryCard";
	Setup("Form_Lover", (ScreenWidth - 334) / 2, (ScreenHeight - 538) / 2, 334, 538);
	Visible = false;
	SoundingCardButton(this, "Btn_Close_S_1", 312, 23, 17, 17)->OnMouseUp = [this] { Hide(); };
	SoundingCardButton(this, "Btn_Close_1", 127, 509, 88, 25)->OnMouseUp = [this] { Hide(); };
	// Hides the card and opens the chosen social page at the card's own position, so the two look
	// like one window changing pages. Without a host the card stays open.
	const auto toSocial = [this](std::uint8_t page) {
		if (MarriageHost *h = CardHost()) {
			Hide();
			h->SocialOpenPage(page, Left, Top);
		}
	};
	SoundingCardButton(this, "btn_friend_tab", 110, 13, 86, 31)->OnMouseUp = [toSocial] { toSocial(2); };
	GuildTab = SoundingCardButton(this, "btn_Army_tab", 210, 13, 86, 31);
	GuildTab->OnMouseUp = [toSocial] { toSocial(5); };
	ActionTab = SoundingCardButton(this, "btn_Action_tab_2", 161, 13, 86, 31);
	ActionTab->OnMouseUp = [toSocial] { toSocial(1); };
	SoundingCardButton(this, "Btn_FriendIcon_1", 16, 52, 66, 22)->OnMouseUp = [toSocial] { toSocial(0); };
	MarryButton = SoundingCardButton(this, "Btn_Marry", 82, 52, 66, 22);
	MarryButton->OnMouseUp = [] { CardSend(kCardSub); };
	CardPicture(this, "icon_mail_1", 295, 80, 20, 15)->OnMouseUp = [this] {
		if (MarriageHost *h = CardHost()) h->OpenSpouseMail(static_cast<std::int32_t>(Spouse->Id), Spouse->Name);
	};
	TeleportButton = SoundingCardButton(this, "Btn_LoveGo", 82, 469, 88, 25);
	TeleportButton->OnMouseUp = [this] { TeleportClick(); };
	TeleportButton->Visible = false;
	// Shares its place with the teleport button and starts as the visible one of the two.
	// StateChange swaps them, and a click here explains why teleporting is not possible.
	TeleportGrey = CardPicture(this, "Btn_LoveGo_G", 82, 469, 88, 25);
	TeleportGrey->Tag = 2;
	TeleportGrey->OnMouseUp = [this] { GreyTeleportClick(); };
	SoundingCardButton(this, "Btn_Divorice", 174, 469, 88, 25)->OnMouseUp = [] {
		// The divorce window is a separate form, so it may not exist when this is clicked.
		if (MarryDivorce != nullptr) MarryDivorce->AskDivorce();
	};
	StatePanel = CardPicture(this, "icon_offline_1", 243, 172, 32, 16);
	ElementPanel = Make<TZello_ElementIconPanel>(this);
	ElementPanel->Setup(Element, 160, 121, 25, 25, std::string_view {}, std::int8_t { 0 }, false);
	CareerPanel = CardPicture(this, "", 162, 148, 22, 22);
	CareerPanel->Visible = false;
	Spouse->PartColour2 = NeutralLookDigits();
	if (MarryCard == nullptr) MarryCard = this;
}

TMarryCard::~TMarryCard()
{
	if (MarryCard == this) MarryCard = nullptr;
}

void TMarryCard::Toggle()
{
	if (Visible)
		Hide();
	else
		Show();
}

// Lays out the tabs by guild membership. With a guild, its tab sits at 161 and the action tab at
// 210; without one, the action tab moves to 161 to close the gap.
void TMarryCard::Show()
{
	MarriageHost *h = CardHost();
	const bool guild = h != nullptr && h->GuildId() != 0;
	GuildTab->Visible = guild;
	GuildTab->Left = 161;
	ActionTab->Left = guild ? 210 : 161;
	TJarvo_FixedForm::Show();
	MarryButton->Sticky = true; // this page's button, held down
}

void TMarryCard::Draw()
{
	TJarvo_FixedForm::Draw();
	MarriageHost *h = CardHost();
	if (h == nullptr) return;
	// The spouse id can drop to 0 while the card is open, through a divorce result or a received
	// id. Draw notices this, and if the social window is on its marriage page, the card gives way
	// to the friend list. Nothing more is painted.
	if (h->SpouseId() == 0) {
		h->SocialHideMarrySubButton();
		if (h->SocialOnMarriagePage()) {
			Hide();
			h->SocialShowFriendList();
		}
		return;
	}
	if (Spouse->Id != 0) {
		Spouse->Motion = 11;
		h->DrawFigure(*Spouse, Left + 168, Top + 425);
		// The portrait is a separate copy because it holds motion 2 while the large figure plays
		// motion 11 in the same frame.
		Portrait->Motion = 2;
		Portrait->FrameNo = 0;
		Portrait->LookNo = 206;
		h->DrawFigure(*Portrait, Left + kPortraitX, Top + kPortraitY);
	}
	// The picture name serves as the record of what is set up, so Setup runs just when the element
	// changed: element 3 expects "Icon_Element_3_1".
	if (ElementPanel->PicName != "Icon_Element_" + std::to_string(Element) + "_1")
		ElementPanel->Setup(Element, -1, -1, -1, -1, std::string_view {}, std::int8_t { 0 }, false);
	const social_widgets::CareerIcon *career = social_widgets::CareerIconOf(Career);
	const std::string_view careerPicture = career != nullptr ? career->picture : "";
	// Likewise, the picture and hint are replaced just when the career changed. An unknown career
	// gives no icon and hides the panel.
	if (CareerPanel->PicName != careerPicture) {
		social_widgets::SetPanelPicture(CareerPanel, careerPicture);
		CareerPanel->SetHint(career != nullptr ? career->hint : "");
	}
	CareerPanel->Visible = career != nullptr;
	h->DrawLevelAt(Spouse->Level, Left + 189, Top + 154);
	// Rows are 14 pixels apart, so the third value is drawn at Top + 346 + 28.
	for (std::size_t i = 0; i < Values.size(); ++i)
		DrawMainInfoGlyphs(Left + 91, Top + 346 + 14 * static_cast<std::int32_t>(i), Values[i]);
	UiTextLine(Left + 190, Top + 125, 0, kCardWhite, 0, Spouse->Name);
	UiTextLine(Left + 65, Top + 221, 0, kCardWhite, 0, LabelA);
	UiTextLine(Left + 65, Top + 264, 0, kCardWhite, 0, LabelB);
	UiTextLine(Left + 125, Top + 286, 0, kCardWhite, 0, BranchText);
	UiTextLine(Left + 65, Top + 310, 0, kCardWhite, 0, Whereabouts);
}

// Makes the spouse the whisper target when the portrait is double-clicked. Both offsets are
// measured from its centre in screen coordinates, and the area is a square: 30 pixels off still
// counts, 31 does not.
void TMarryCard::DblClick()
{
	MarriageHost *h = CardHost();
	SocialHost *social = GetSocialHost();
	if (h == nullptr || social == nullptr || h->SpouseId() == 0) return;
	const TPoint at = GetScreenPos();
	const std::int32_t dx = social->PointerX() - (at.X + kPortraitX), dy = social->PointerY() - (at.Y + kPortraitY);
	if (std::abs(dx) > kPortraitReach || std::abs(dy) > kPortraitReach) return;
	if (FriendHost *friends = Friends()) friends->SetWhisperTarget(h->SpouseId());
}

void TMarryCard::Reset()
{
	Spouse->Id = 0;
	Spouse->Name.clear();
	Spouse->BodyType = 0;
	Spouse->LookNo = 0;
	Spouse->NpcLookByte = 0;
	Spouse->Level = 0;
	Spouse->Kind = KindPlain;
	Spouse->PartColour2 = NeutralLookDigits();
	LabelA.clear();
	LabelB.clear();
	Element = Career = 0;
	LookItems.fill(0);
	Values.fill(0);
	FurtherValues.fill(0);
	Value32 = 0;
	Byte50 = 0;
	// Copied after the spouse's fields are cleared, so the portrait is emptied with them.
	Portrait->CopyFrom(*Spouse);
	BranchText.clear();
	SpouseMap = 0;
	Whereabouts.clear();
	StateIcon = "icon_offline_1";
	social_widgets::SetPanelPicture(StatePanel, StateIcon);
	// -1 matches no received state. The "online" chat line needs a change from 3 to 0, so the
	// first state after a reset does not trigger it.
	State = -1;
}

// Writes the look codes of one worn item into the spouse's part colours. BodyType must be set
// already, since it picks the column and must be 1 to 4: part 2 for gender 3 reads
// LookCodes[1][2]. An empty slot is skipped.
void TMarryCard::SplitItemLook(std::size_t slot)
{
	MarriageHost *h = CardHost();
	const std::uint8_t gender = Spouse->BodyType;
	if (h == nullptr || slot >= LookItems.size() || LookItems[slot] == 0 || gender < 1 || gender > 4) return;
	const rItemRec &item = h->Item(LookItems[slot]);
	for (std::uint32_t part = 1; part <= 4; ++part)
		SeparatePatt(Spouse->PartColour2, item.LookCodes[part - 1][gender - 1u], part, static_cast<std::int8_t>(item.Kind));
}

// Loads the whole card from one message. From offset 7 the fields are read one after another, so
// the order of the reads is the message layout, and moving one shifts everything behind it.
void TMarryCard::FillCard(net::BodyReader &Body)
{
	MarriageHost *h = CardHost();
	if (h == nullptr) return;
	const std::int32_t id = Body.I32(2);
	const std::uint8_t gender = Body.U8(6);
	Body.Seek(7);
	const std::uint8_t lookWord1 = Body.ReadU8();
	const std::uint8_t lookByte = Body.ReadU8();
	const std::uint8_t lookWord2 = Body.ReadU8();
	Element = Body.ReadU8();
	for (std::uint16_t &item : LookItems)
		item = Body.ReadU16();
	const std::int32_t codeA = Body.ReadI32();
	const std::int32_t codeB = Body.ReadI32();
	for (std::uint16_t &v : FurtherValues)
		v = Body.ReadU16();
	for (std::uint16_t &v : Values)
		v = Body.ReadU16();
	const std::uint8_t level = Body.ReadU8();
	Value32 = Body.ReadU32();
	Byte50 = Body.ReadU8();
	Career = Body.ReadU8();
	SpouseMap = Body.ReadU16();
	std::string name = ReadLongText(Body, 17);
	LabelB = ReadLongText(Body, 14);
	LabelA = ReadLongText(Body, 14);
	const std::int32_t branch = Body.ReadI32();

	Spouse->Id = static_cast<std::uint32_t>(id);
	// The host's spouse id follows the card, and Draw and DblClick rely on that id rather than on
	// the figure's.
	h->SetSpouseId(id);
	Spouse->BodyType = gender;
	Spouse->LookNo = lookWord1;
	Spouse->NpcLookByte = lookByte;
	Spouse->NpcLookA = lookWord2;
	Spouse->Level = level;
	Spouse->Name = std::move(name);
	// The order matters: neutral digits first, then the base look codes, then the worn items on
	// top. SplitItemLook also needs the gender set above.
	Spouse->PartColour2 = NeutralLookDigits();
	SeparateLookCodes(Spouse->PartColour2, codeA, codeB);
	for (std::size_t slot = 0; slot < LookItems.size(); ++slot)
		SplitItemLook(slot);
	if (branch != 0) BranchText = " branch " + std::to_string(branch);
	const THuman *self = h->Self();
	Spouse->Kind = self != nullptr && self->Id == Spouse->Id ? KindLocalPlayer : KindOtherPlayer;
	// The portrait is copied last, so it takes the finished look.
	Portrait->CopyFrom(*Spouse);
	Whereabouts = h->SceneName(SpouseMap);
}

void TMarryCard::LookItemChange(net::BodyReader &Body)
{
	MarriageHost *h = CardHost();
	if (h == nullptr) return;
	const bool remove = Body.U8(2) == 1;
	const std::uint16_t item = Body.U16(7);
	// The item's kind picks the look slot, so the id is needed for a removal too. Kind 3, for
	// example, uses LookItems[2].
	const std::uint8_t kind = h->Item(item).Kind;
	if (kind < 1 || kind > 6) return; // kind 0 would pick no look slot
	LookItems[kind - 1u] = remove ? 0 : item;
	if (!remove) SplitItemLook(kind - 1u);
	// The portrait is a copy and would keep the old look without this.
	Portrait->CopyFrom(*Spouse);
}

void TMarryCard::SetLabelA(net::BodyReader &Body)
{
	// This label sits at offset 6, while SetLabelB finds its text at 2. Both are cut to 14 bytes,
	// the limit FillCard also passes.
	Body.Seek(6);
	LabelA = std::string(Body.ReadStr8()).substr(0, 14);
}

void TMarryCard::SetLabelB(net::BodyReader &Body)
{
	LabelB = std::string(Body.Str8(2)).substr(0, 14);
}

// Updates the state icon, the branch text and the teleport pair. States 0 to 2 have their own
// icons, and other values show the offline one.
void TMarryCard::StateChange(net::BodyReader &Body)
{
	MarriageHost *h = CardHost();
	const std::uint8_t state = Body.U8(2);
	const bool teleport = Body.Bool(3);
	switch (state) {
	case 0: StateIcon = "Icon_online_1"; break;
	case 1: StateIcon = "Icon_Busy_1"; break;
	case 2: StateIcon = "Icon_inline_1"; break;
	default: StateIcon = "icon_offline_1"; break;
	}
	social_widgets::SetPanelPicture(StatePanel, StateIcon);
	// Compared before State is overwritten, so just a change from 3 to 0 is announced; coming back
	// from busy is silent.
	if (State == 3 && state == 0 && h != nullptr)
		h->ChatLine(JoinWithin(JoinWithin("Spouse ", Spouse->Name, 22), " online", 29));
	State = state;
	if (state == 3) BranchText.clear();
	// Both are switched together, so exactly one of the button and its grey picture shows.
	if (teleport != TeleportButton->Visible) {
		TeleportButton->Visible = teleport;
		TeleportGrey->Visible = !teleport;
	}
}

void TMarryCard::SetValues(net::BodyReader &Body)
{
	// Two bytes a value from offset 2, so the third is read at 2 + 2 * 2 = 6.
	for (std::size_t i = 0; i < Values.size(); ++i)
		Values[i] = Body.U16(2 + 2 * i);
}

// Describes where the spouse is. An ordinary map shows its scene name. A house map also carries a
// room number and an owner, so owner "Ann" with room 7 gives "Ann of Love Room", and rooms 0 and 1
// both read "room".
void TMarryCard::SetWhereabouts(net::BodyReader &Body)
{
	MarriageHost *h = CardHost();
	BranchText.clear();
	Whereabouts.clear();
	const std::int32_t branch = Body.I32(6);
	const std::uint16_t map = Body.U16(10);
	BranchText = " branch " + std::to_string(branch);
	if (!IsHouseMap(map)) {
		if (h != nullptr) Whereabouts = h->SceneName(map);
		return;
	}
	const std::uint8_t room = Body.U8(12);
	const std::string owner(Body.Str8(13));
	Whereabouts = owner;
	if (!owner.empty()) Whereabouts += " of ";
	Whereabouts += room <= 1 ? "room" : room == 7 ? "Love Room" : "'s Home ";
}

void TMarryCard::TeleportClick()
{
	MarriageHost *h = CardHost();
	if (h == nullptr) return;
	// Having the skill skips just the question. SendTeleport still checks the action state, for
	// both paths.
	if (h->SkillLevel(kFreeTeleportSkill) > 0) return SendTeleport();
	h->Ask("Teleport to spouse will consume Love/Life Heart. You sure?", [this] { SendTeleport(); }, [] {});
}

// Tests everything again after the question, because the player's action or bag may have changed
// while it was open.
void TMarryCard::SendTeleport()
{
	MarriageHost *h = CardHost();
	if (h == nullptr) return;
	if (h->ActionState() != 0) return CardNotice("Can't teleport now", 1500);
	bool heart = h->SkillLevel(kFreeTeleportSkill) > 0;
	// Stops at the first heart found, and does not start when the skill already allows the
	// teleport. A slot counts just when its count is not 0. Nothing is taken from the bag here.
	for (std::uint8_t slot = 1; slot <= 50 && !heart; ++slot) {
		const std::uint16_t item = h->BagItem(slot);
		heart = (item == kLoveHeart || item == kLifeHeart) && h->BagCount(slot) != 0;
	}
	if (!heart) return CardNotice("At least one Life (Love) Heart needed to teleport", 1500);
	CardSend(kTeleportSub);
}

void TMarryCard::GreyTeleportClick()
{
	// State 3 is offline; in other states the notice points to the branch.
	CardNotice(State == 3 ? "Can't teleport if offline" : "Switch on same branch as spouse", 1000);
}

void TMarryCard::TeleportRefused(net::BodyReader &Body)
{
	MarriageHost *h = CardHost();
	switch (Body.U8(2)) {
	case 1: return CardNotice("Teleport unavailable", 1500);
	case 2:
	case 3: return CardNotice("Can't teleport now", 1500);
	case 4:
		if (h != nullptr)
			CardNotice(JoinWithin(JoinWithin(" available", h->Item(kLoveHeart).Name, 22), "Can't teleport", 34), 1500);
		return;
	default: return;
	}
}

// ---- The divorce window.

TMarryDivorce::TMarryDivorce(TJarvo_GrBasic *AParent)
    : TJarvo_FixedForm(AParent)
    , OwnFigure(std::make_unique<THuman>(-2))
    , SpouseFigure(std::make_unique<THuman>(-2))
{
	ClassText = "TMarryDivorce";
	Setup("Form_Marry", (ScreenWidth - 303) / 2, (ScreenHeight - 249) / 2, 303, 249);
	Visible = false;
	// Both close buttons use CloseClick rather than Hide, so the server hears of a refusal where
	// the mode calls for one.
	CardButton(this, "Btn_Close_S_1", 282, 23, 17, 13)->OnMouseUp = [this] { CloseClick(); };
	CardButton(this, "Btn_Close_2", 164, 220, 67, 25)->OnMouseUp = [this] { CloseClick(); };
	OkButton = CardButton(this, "Btn_OK_2", 82, 220, 67, 25);
	OkButton->OnMouseUp = [this] { OkClick(); };
	OkGrey = CardPicture(this, "btn_ok_gray", 82, 220, 67, 25);
	OkGrey->Visible = false;
	if (MarryDivorce == nullptr) MarryDivorce = this;
}

TMarryDivorce::~TMarryDivorce()
{
	if (MarryDivorce == this) MarryDivorce = nullptr;
}

void TMarryDivorce::Draw()
{
	TJarvo_FixedForm::Draw();
	// The form uses the same picture as the marriage window, so this strip is painted over it
	// after the base has drawn.
	UiDrawPicPart(UiPicIndex("Cover_Divorce"), Left + 47, Top + 6, 0, 0, 98, 22);
	MarriageHost *h = CardHost();
	// Both figures share one pose here, unlike the marriage window, where each side has its own.
	for (THuman *f : { OwnFigure.get(), SpouseFigure.get() }) {
		f->Motion = Motion;
		f->FrameNo = Frame;
	}
	SpouseFigure->LookNo = 206;
	if (h != nullptr && OwnFigure->Id != 0) h->DrawFigure(*OwnFigure, Left + 90, Top + 136);
	if (h != nullptr && SpouseFigure->Id != 0) h->DrawFigure(*SpouseFigure, Left + 218, Top + 136);
	DrawDivorceName(Left, Top, 80, OwnFigure->Name);
	DrawDivorceName(Left, Top, 210, SpouseFigure->Name);
}

void TMarryDivorce::AskDivorce()
{
	MarriageHost *h = CardHost();
	if (h == nullptr) return;
	h->Ask("Want to divorce?", [this] {
		CardSend(kAskDivorceSub);
		// Mode 1 is a divorce through a bag item, 2 one the player asked for here, and 3 the value
		// Hide leaves behind. DivorcePending does not set it, so the window it opens keeps 2 after
		// this request and has 3 otherwise.
		Mode = 2;
	}, [] {});
}

// Starts a divorce from a bag item. It does nothing for a slot outside 1 to 50, during another
// action, or without a spouse. Mode and BagSlot must be set before Open, which locks the slot by
// them.
void TMarryDivorce::UseItem(std::uint8_t Slot)
{
	MarriageHost *h = CardHost();
	if (h == nullptr || Slot < 1 || Slot > 50 || h->ActionState() != 0 || h->SpouseId() == 0) return;
	Mode = 1;
	BagSlot = Slot;
	if (THuman *self = h->Self()) CopyPlayerFigure(*OwnFigure, *self);
	Open();
}

void TMarryDivorce::Open()
{
	TJarvo_FixedForm::Show();
	Motion = 2;
	Frame = 4;
	// The spouse's data is requested just when no figure is held yet; SpouseData fills it in.
	if (SpouseFigure->Id == 0) CardSend(kSpouseDataSub);
	OkButton->Visible = true;
	OkGrey->Visible = false;
	// The last bag slot is left unlocked: only slots 1 to 49 take the lock.
	if (Mode == 1 && BagSlot >= 1 && BagSlot <= kLastLockedSlot) {
		// Raised is 0 while the slot is locked, and Hide sets it to 1 when it takes the lock off.
		Raised = 0;
		if (MarriageHost *h = CardHost()) h->SetBagLock(BagSlot, kDivorceLock);
	}
}

// The item path asks once more before acting, and cancelling that question closes the window. The
// other modes agree at once.
void TMarryDivorce::OkClick()
{
	Motion = 5;
	Frame = 5;
	MarriageHost *h = CardHost();
	if (h == nullptr) return;
	if (Mode == 1) {
		h->Ask("Divorce will remove Sweet Door. Can remarry in 3 days. Sure to divorce?", [this] { Agree(); },
		    [this] { CloseClick(); });
		return;
	}
	Agree();
}

// For modes 2 and 3 the consent is sent and the button greyed, and the window waits for
// HandleResult to close it. For mode 1 the item is used instead of sending.
void TMarryDivorce::Agree()
{
	MarriageHost *h = CardHost();
	if (h == nullptr) return;
	if (Mode == 2 || Mode == 3) {
		CardSend(kDivorceSub, 1);
		OkButton->Visible = false;
		OkGrey->Visible = true;
		return;
	}
	// The slot is checked against the divorce item again, since its content may differ from when
	// the window opened.
	if (Mode == 1 && BagSlot >= 1 && BagSlot <= 50 && h->BagItem(BagSlot) == kDivorceItem) h->UseBagItem(BagSlot);
}

// Must send before Hide, which sets Mode to 3 and would make each close look like a server-opened
// one. Closing in mode 1 sends nothing, and just mode 3 answers the window wait.
void TMarryDivorce::CloseClick()
{
	MarriageHost *h = CardHost();
	if (Mode == 2 || Mode == 3) CardSend(kDivorceSub, 0);
	if (Mode == 3 && h != nullptr) h->AnswerWindowWait(0);
	Hide();
}

void TMarryDivorce::Hide()
{
	TJarvo_FixedForm::Hide();
	// Releases the lock under the same condition that set it, and before BagSlot is cleared, or
	// the slot would stay locked.
	if (Mode == 1 && BagSlot >= 1 && BagSlot <= kLastLockedSlot) {
		if (MarriageHost *h = CardHost()) h->SetBagLock(BagSlot, 0);
		Raised = 1;
	}
	BagSlot = 0;
	Mode = 3;
}

// Opens the window for a divorce under way. A spouse on the map gives a fresh figure; otherwise
// the one held before is used. With neither, it returns without a notice or a window.
void TMarryDivorce::DivorcePending(net::BodyReader &Body)
{
	MarriageHost *h = CardHost();
	if (h == nullptr) return;
	const std::int32_t id = Body.I32(2);
	const bool filed = Body.U8(6) == 1;
	if (THuman *spouse = h->MapPlayer(id); spouse != nullptr && spouse->Id != 0)
		CopyPlayerFigure(*SpouseFigure, *spouse);
	else if (SpouseFigure->Id == 0)
		return;
	if (THuman *self = h->Self()) CopyPlayerFigure(*OwnFigure, *self);
	if (filed) CardNotice("Spouse filed divorce", 3000);
	Open();
}

// Closes the window for each code. Codes 1 to 8 index the texts, and 2, 3 and 8 also go to the
// chat. Code 9 silently clears the spouse id, which makes the couple card empty itself on its next
// draw. Code 0 and those above 9 show nothing.
void TMarryDivorce::HandleResult(net::BodyReader &Body)
{
	MarriageHost *h = CardHost();
	const std::uint8_t code = Body.U8(2);
	static constexpr std::array<std::string_view, 9> kTexts { "", "Room is full", "Divorced", "Divorce was forced",
		"Spouse offline for less 30 days. Consent is required", "Divorce cancel", "Divorce aborted. Time out!",
		"You are not married", "Divorce been forced" };
	if (h != nullptr) {
		if (code == 9) {
			h->SetSpouseId(0);
		} else if (code >= 1 && code < kTexts.size()) {
			h->Notice(kTexts[code], 2000);
			if (code == 2 || code == 3 || code == 8) h->ChatLine(kTexts[code]);
		}
	}
	Hide();
}

// Builds the spouse's figure from the message alone, so it works when the spouse is not on the
// map. Once the id is not 0, Open stops asking for this data.
void TMarryDivorce::SpouseData(net::BodyReader &Body)
{
	MarriageHost *h = CardHost();
	if (h == nullptr) return;
	SpouseFigure->Id = static_cast<std::uint32_t>(Body.I32(2));
	Body.Seek(6);
	SpouseFigure->Name = std::string(Body.ReadStr8()).substr(0, 17);
	SpouseFigure->BodyType = Body.ReadU8();
	SpouseFigure->LookNo = Body.ReadU8();
	SpouseFigure->NpcLookByte = Body.ReadU8();
	SpouseFigure->NpcLookA = Body.ReadU8();
	// The digits are made neutral before the two codes are split into them, so nothing of an
	// earlier look remains.
	SpouseFigure->PartColour2 = NeutralLookDigits();
	const std::int32_t code1 = Body.ReadI32();
	const std::int32_t code2 = Body.ReadI32();
	SeparateLookCodes(SpouseFigure->PartColour2, code1, code2);
	SpouseFigure->Kind = KindOtherPlayer;
	if (THuman *self = h->Self()) CopyPlayerFigure(*OwnFigure, *self);
}

} // namespace orvel
