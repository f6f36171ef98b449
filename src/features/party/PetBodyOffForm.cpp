// The pet model change.
#include "features/party/PetBodyOffForm.h"

#include <algorithm>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/LookDigits.h"
#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "data/DataTables.h"
#include "data/TFNpc.h"
#include "features/party/PartyCommon.h"
#include "features/party/PartyHost.h"
#include "features/party/PetTrainHost.h"
#include "features/party/PetWindows.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Gauge.h"
#include "ui/UiServices.h"

namespace orvel {

// Runs the pet model change from choosing two pets to applying the server's answer. Each side
// keeps a partner slot and a figure copied from that partner; the arrows step the slot, and a side
// counts as confirmed when its slot is not 0 and its own OK is hidden. Once both sides are
// confirmed the bottom OK appears, repeats the checks, asks, and sends the request. Draw compares
// the copies with the live partner slots on each pass and empties a side whose partner has
// changed, so a choice can be withdrawn without a click.
TRuvo_BodyOffForm *Ruvo_BodyOffForm = nullptr;

namespace {

constexpr int kModelNoticeMs = 2000;
// "The model change succeeded" and "the pet's own model is restored", Big5.
constexpr std::string_view kModelChanged = "\xb3\x79\xa7\xce\xa6\xa8\xa5\x5c";
constexpr std::string_view kModelRestored = "\xa6\xa8\xa5\x5c\xc1\xd9\xad\xec\xc3\x7e\xc3\x64\xb3\x79\xab\xac";

void ModelNotice(std::string_view text) { PetNotice(text, kModelNoticeMs); }

// The record is read only after NpcKnown accepts the id, since the look-up takes a 16-bit number.
// Types 11 and 12 count as pets; Choose and DrawPetInfo skip everything else.
bool IsPetType(std::uint32_t npc)
{
	if (!NpcKnown(npc)) return false;
	const std::uint8_t type = FNpc->GetNpcRecord(static_cast<std::uint16_t>(npc)).Type;
	return type == 11 || type == 12;
}

// Look slots 1 to 6 and equipment slots 7 to 11 live in separate arrays but share one numbering. A
// null entry or item id 0 is an empty slot. Built-in outfit pieces get no exemption here, unlike
// in the egg window's WornCount.
bool WearsAnything(const TFollowNpc &p)
{
	for (std::size_t s = 1; s <= 6; ++s)
		if (p.LookSlot[s] && p.LookSlot[s]->ItemId != 0) return true;
	for (std::size_t s = 7; s <= 11; ++s)
		if (p.EquipSlot[s] && p.EquipSlot[s]->ItemId != 0) return true;
	return false;
}

} // namespace

TRuvo_BodyOffForm::TRuvo_BodyOffForm(TJarvo_GrBasic *AParent)
    : TJarvo_FixedForm(AParent)
    , TargetFigure(std::make_unique<TFollowNpc>(-2, 0))
    , DesignFigure(std::make_unique<TFollowNpc>(-2, 0))
    , BlankFigure(std::make_unique<THuman>(-1))
{
	ClassText = "TRuvo_BodyOffForm";
	Setup("Form_BodyOff_1", (ScreenWidth - 458) / 2, (ScreenHeight - 386) / 2, 458, 386);
	Visible = false;
	PixelHitTest = true;
	PartyButton(this, "Btn_Close_S_1", 436, 22, 17, 17)->OnMouseUp = [this] { Hide(); };
	OkButton = PartyButton(this, "Btn_OK_2", 155, 357, 67, 25);
	OkButton->OnMouseUp = [this] { OkClick(); };
	PartyButton(this, "Btn_Close_2", 240, 357, 67, 25)->OnMouseUp = [this] { Hide(); };
	PartyButton(this, "Btn_PrevOne", 36, 263, 67, 25)->OnMouseUp = [this] { PrevDesignClick(); };
	DesignOk = PartyButton(this, "Btn_OK_2", 91, 275, 67, 25);
	DesignOk->OnMouseUp = [this] { ConfirmDesignClick(); };
	PartyButton(this, "Btn_NextOne", 146, 263, 67, 25)->OnMouseUp = [this] { NextDesignClick(); };
	PartyButton(this, "Btn_PrevOne", 251, 263, 67, 25)->OnMouseUp = [this] { PrevTargetClick(); };
	TargetOk = PartyButton(this, "Btn_OK_2", 306, 275, 67, 25);
	TargetOk->OnMouseUp = [this] { ConfirmTargetClick(); };
	PartyButton(this, "Btn_NextOne", 361, 263, 67, 25)->OnMouseUp = [this] { NextTargetClick(); };
	// Both element icons start hidden with element 0; DrawPetInfo fills in the shown pet's element
	// and turns the icon on.
	for (auto [icon, x] : { std::pair { &TargetElement, 250 }, std::pair { &DesignElement, 35 } }) {
		*icon = Make<TZello_ElementIconPanel>(this);
		(*icon)->Setup(std::uint8_t { 0 }, x, 82, 25, 25, std::string_view {}, std::int8_t { 0 }, false);
		(*icon)->Visible = false;
	}
	MarkPicture = PetPicture("Icon_BodyOff_1");
	GrayOkPicture = PetPicture("btn_ok_gray");
}

// Defined here because the header only forward-declares THuman and TFollowNpc, and unique_ptr
// needs the complete types to delete them.
TRuvo_BodyOffForm::~TRuvo_BodyOffForm() = default;

// Opens with both sides empty, so no earlier choice or confirmation carries over. Id is zeroed
// after the copy because 0 is the mark of an empty side that Draw tests. ItemSlot is not touched
// here.
void TRuvo_BodyOffForm::Show()
{
	TargetSlot = DesignSlot = 0;
	TargetFigure->CopyFrom(*BlankFigure);
	DesignFigure->CopyFrom(*BlankFigure);
	TargetFigure->Id = DesignFigure->Id = 0;
	OkButton->Visible = TargetOk->Visible = DesignOk->Visible = false;
	Party()->HideEquipWindow();
	TJarvo_FixedForm::Show();
}

// Walks the ring of slots 1 to 10 in the direction of step and takes the first pet that is not on
// the other side and whose NPC id differs from the one just shown. From slot 10 a step of 1 gives
// 11, which wraps to 1; from the empty slot 0 a step of -1 wraps to 10. If nothing qualifies in
// eleven tries the side is emptied.
void TRuvo_BodyOffForm::Choose(bool target, int step)
{
	std::int32_t &slot = target ? TargetSlot : DesignSlot;
	const std::int32_t other = target ? DesignSlot : TargetSlot;
	TFollowNpc &figure = target ? *TargetFigure : *DesignFigure;
	TJarvo_FixedButton *ok = target ? TargetOk : DesignOk;
	// Must be read before the figure is blanked below, or the pet just shown could not be skipped.
	const std::uint32_t prev = figure.Id;
	// A new choice on either side cancels the confirmed pair, so the bottom OK goes away until
	// both sides are confirmed again.
	OkButton->Visible = false;
	figure.CopyFrom(*BlankFigure);
	figure.Id = 0;
	for (int n = 0; n < 11; ++n) {
		slot += step;
		if (slot > 10) slot = 1;
		if (slot < 1) slot = 10;
		const TFollowNpc *p = PartnerInSlot(slot);
		if (p == nullptr || slot == other || p->Id == prev || !IsPetType(p->Id)) continue;
		figure.CopyFrom(*p);
		figure.Id = p->Id;
		figure.Hp = p->Hp;
		figure.MaxHp = p->MaxHp;
		figure.AlteredLookId = p->AlteredLookId;
		ok->Visible = true;
		return;
	}
	slot = 0;
	ok->Visible = false;
}

// Runs the checks in the order of the letters and stops at the first failure, which shows its one
// notice. W has to come first: it rejects an empty slot, and E, S, T and C then use the partner
// without testing for null.
bool TRuvo_BodyOffForm::SideChecks(bool target, std::string_view letters)
{
	const std::int32_t slot = target ? TargetSlot : DesignSlot;
	const TFollowNpc &figure = target ? *TargetFigure : *DesignFigure;
	const TFollowNpc *p = PartnerInSlot(slot);
	const PetTrainHost *t = PetTrain();
	for (const char c : letters) {
		switch (c) {
		case 'W':
			// The slot must still hold the NPC id the figure was copied from, as the partner may
			// have changed since it was chosen.
			if (p == nullptr || p->Id != figure.Id) return ModelNotice("Wrong object"), false;
			break;
		case 'E':
			if (WearsAnything(*p)) return ModelNotice("Remove pet equipment first"), false;
			break;
		case 'R':
			if (Player != nullptr && Player->RiddenPartnerSlot() == slot) return ModelNotice("Can't use while riding"), false;
			break;
		case 'S':
			if (Player != nullptr && Player->ActivePartnerId != 0 && p->Id == Player->ActivePartnerId)
				return ModelNotice("Can't use in this state"), false;
			break;
		case 'T':
			// Compared by NPC id, so a second partner of the traded pet's NPC is refused as well.
			// The riding and stall checks go by slot instead.
			if (t->TradedPartnerNpc() != 0 && t->TradedPartnerNpc() == p->Id)
				return ModelNotice("Can't use during trade"), false;
			break;
		case 'P':
			if (slot != 0 && std::ranges::count(t->PetStallSlots(), slot) != 0)
				return ModelNotice("Can't use when trading"), false;
			break;
		case 'C':
			if (p->Caged != 0) return ModelNotice("Can't use, pet is in cage"), false;
			break;
		default:
			break;
		}
	}
	return true;
}

// Hiding the side's OK is what records the confirmation. The slot test matters because an empty
// side also has its OK hidden, and without it one confirmed side would bring up the bottom OK.
void TRuvo_BodyOffForm::ConfirmTargetClick()
{
	if (!SideChecks(true, "WRSTPC")) return;
	TargetOk->Visible = false;
	if (!DesignOk->Visible && DesignSlot != 0) OkButton->Visible = true;
}

void TRuvo_BodyOffForm::ConfirmDesignClick()
{
	if (!SideChecks(false, "WERSTPC")) return;
	PartyHost *h = Party();
	h->Ask("Pet LV and stats will disappear. Sure to use as design?", [this] { DesignConfirmed(); }, [this] { IgnoreAnswer(); },
	    PartyAsk::Second);
}

// The mirror of ConfirmTargetClick, reached only through the question's yes. A refusal runs
// IgnoreAnswer, so the design stays chosen but unconfirmed.
void TRuvo_BodyOffForm::DesignConfirmed()
{
	DesignOk->Visible = false;
	if (!TargetOk->Visible && TargetSlot != 0) OkButton->Visible = true;
}

void TRuvo_BodyOffForm::OkClick()
{
	// Both sides are checked again because partners may have changed since they were confirmed.
	// The design is not checked if the target fails, so one notice at most appears.
	if (!SideChecks(true, "WRSTP") || !SideChecks(false, "WERSTP")) return;
	PartyHost *h = Party();
	h->Ask("Changing pet model makes it #Runtradeable/#R. Sure?", [this] { SendModelChange(); }, [this] { IgnoreAnswer(); },
	    PartyAsk::Second);
}

void TRuvo_BodyOffForm::SendModelChange()
{
	// The partners are fetched again, since a slot can empty while the question is open; the
	// request is then dropped silently.
	const TFollowNpc *target = PartnerInSlot(TargetSlot);
	const TFollowNpc *design = PartnerInSlot(DesignSlot);
	if (target == nullptr || design == nullptr) return;
	// A design pet that already carries another model passes that one on: with Id 500 and
	// AlteredLookId 620, the shape of 620 is compared. The request itself still names the design
	// by its own NPC id.
	const std::uint32_t model = design->AlteredLookId != 0 ? design->AlteredLookId : design->Id;
	const std::uint8_t targetShape = NpcKnown(target->Id) ? FNpc->GetNpcRecord(PartnerNpc(*target)).Byte56 : 0;
	const std::uint8_t modelShape = NpcKnown(model) ? FNpc->GetNpcRecord(static_cast<std::uint16_t>(model)).Byte56 : 0;
	if (targetShape != modelShape) return ModelNotice("Unsuitable shape function");
	base::ByteWriter w;
	w.U8(ItemSlot).U16(PartnerNpc(*target)).U16(PartnerNpc(*design));
	// Send takes no body, so the five bytes (slot, then two 16-bit ids) are stored here before it
	// is called.
	RequestBody = w.Take();
	Party()->Send(23, 179, 0);
}

void TRuvo_BodyOffForm::HandleModelResult(std::string_view Payload)
{
	// One skipped byte and two 16-bit numbers make the minimum of 5; a shorter answer changes
	// nothing.
	if (Payload.size() < 5) return;
	base::ByteReader r(Payload.substr(1));
	const std::uint16_t id = r.ReadU16();
	const std::uint16_t model = r.ReadU16();
	// The answer names the pet by its NPC id only: the first partner of that id takes it.
	TFollowNpc *pet = nullptr;
	for (int s = 1; s <= 10 && pet == nullptr; ++s)
		if (TFollowNpc *p = PartnerInSlot(s); p != nullptr && p->Id == id) pet = p;
	if (pet == nullptr) return;
	pet->AlteredLookId = model;
	// Model 0 means the pet gets its own look back, so the colours are then rebuilt from its own
	// NPC record.
	const std::uint16_t source = model != 0 ? model : id;
	if (NpcKnown(source)) {
		const rNpcRec &rec = FNpc->GetNpcRecord(source);
		for (std::uint32_t m = 1; m <= 4; ++m)
			SeparatePatt(pet->PartColour2, rec.LookCodes[m - 1], m, -1);
	}
	ModelNotice(pet->Name + std::string(model != 0 ? kModelChanged : kModelRestored));
	Hide();
}

void TRuvo_BodyOffForm::DrawModelMark(std::int32_t X, std::int32_t Y)
{
	if (MarkPicture != -1) UiDrawPic(MarkPicture, X, Y);
}

void TRuvo_BodyOffForm::DrawGrayOk(std::int32_t X, std::int32_t Y)
{
	if (GrayOkPicture != -1) UiDrawPic(GrayOkPicture, X, Y);
}

void TRuvo_BodyOffForm::DrawPetInfo(TFollowNpc &figure, std::uint8_t motion, int side)
{
	// Motion 0 stands for the default 13; Draw passes 11. It is set before the type check, so it
	// changes even when nothing is drawn.
	figure.Motion = motion != 0 ? motion : 13;
	if (!IsPetType(figure.Id)) return;
	const TPoint at { figure.ScreenX, figure.ScreenY };
	PartyHost *h = Party();
	// A pet carrying a model takes that NPC's figure action word, its own look word + 2000.
	const std::int32_t action = figure.AlteredLookId != 0
	    ? (NpcKnown(figure.AlteredLookId) ? FNpc->GetNpcRecord(figure.AlteredLookId).PicWord : 0)
	    : figure.LookNo + 2000;
	h->DrawModelFigure(figure, action, at.X, at.Y);
	h->DrawLevelAt(figure.Level, at.X - 43, at.Y - 148, true);
	UiTextBox(at.X - 44, at.Y - 131, 0, 0xF0CAA6, 0, 85, 20, figure.Name);
	h->DrawValuePair(figure.Hp, figure.MaxHp, at.X - 64, at.Y + 100);
	h->DrawLives(PartnerLives(figure), at.X + 7, at.Y + 82);
	TZello_ElementIconPanel *element = side == 1 ? TargetElement : DesignElement;
	element->Setup(figure.Element, -1, -1, -1, -1, std::string_view {}, std::int8_t { 0 }, false);
	element->Visible = true;
}

void TRuvo_BodyOffForm::Draw()
{
	const TPoint w = GetScreenPos();
	TargetElement->Visible = DesignElement->Visible = false;
	DesignFigure->ScreenX = w.X + 120;
	DesignFigure->ScreenY = w.Y + 225;
	TargetFigure->ScreenX = w.X + 335;
	TargetFigure->ScreenY = w.Y + 225;
	TJarvo_FixedForm::Draw();
	DrawGrayOk(w.X + 91, w.Y + 275);
	DrawGrayOk(w.X + 306, w.Y + 275);
	DrawGrayOk(w.X + 155, w.Y + 357);
	struct Side {
		std::int32_t &slot;
		TFollowNpc &figure;
		TJarvo_FixedButton *ok;
		int side;
		std::int32_t markX;
	};
	for (Side s : { Side { TargetSlot, *TargetFigure, TargetOk, 1, 374 }, Side { DesignSlot, *DesignFigure, DesignOk, 2, 159 } }) {
		const TFollowNpc *p = PartnerInSlot(s.slot);
		// Catches a partner that left or was replaced after being chosen. With slot 3 showing id
		// 500 and slot 3 now empty, 0 differs from 500, so the side is cleared and the bottom OK
		// withdrawn. Side holds references, so these writes reach the window's own members.
		if ((p != nullptr ? p->Id : 0) != s.figure.Id) {
			s.slot = 0;
			s.figure.CopyFrom(*BlankFigure);
			s.figure.Id = 0;
			s.ok->Visible = false;
			OkButton->Visible = false;
		}
		if (s.figure.Id == 0 || s.slot == 0) continue;
		DrawPetInfo(s.figure, 11, s.side);
		if (s.figure.AlteredLookId != 0) DrawModelMark(w.X + s.markX, w.Y + 324);
	}
}

} // namespace orvel
