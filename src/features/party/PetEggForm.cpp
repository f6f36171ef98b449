// Pet fusion into an egg.
#include "features/party/PetEggForm.h"

#include <string>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "base/ByteReader.h"
#include "data/DataTables.h"
#include "data/TFNpc.h"
#include "features/party/ForageForm.h"
#include "features/party/PartyCommon.h"
#include "features/party/PartyHost.h"
#include "features/party/PetTrainHost.h"
#include "features/party/PetWindows.h"
#include "platform/Clock.h"
#include "platform/ElapsedTime.h"
#include "rules/ItemSetRules.h"
#include "text/Big5Cut.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/UiServices.h"

namespace orvel {

// Fuses two of the player's pets into an egg and plays the animation around the request. Show puts
// the first partners on the two sides, the arrows change them, and OK runs a chain of checks
// before the fusion starts. Starting only sets Fusing: Draw then steps the pictures and sends the
// request after the last one, so progress depends on the window being drawn. The answer clears the
// sides and shows the egg for a set time, which Draw also ends. While Fusing or ResultShown is
// set, the arrows and a new start are refused.
TPetEggForm *PetEggForm = nullptr;
// The separate information window, opened and closed by ToggleInfo, which does nothing while this
// is null.
TPetEggFormInfo *PetEggFormInfo = nullptr;

namespace {

constexpr int kEggNoticeMs = 1500;

void EggNotice(const std::string &text) { PetNotice(text, kEggNoticeMs); }

TJarvo_FixedButton *EggButton(TJarvo_GrBasic *parent, std::string_view picture, std::int32_t x, std::int32_t y,
    std::int32_t w, std::int32_t h)
{
	auto *b = PartyButton(parent, picture, x, y, w, h);
	b->ReleaseSound = true;
	return b;
}

// A partner's worn items: look slots 1..6 unless a built-in outfit item with its third
// attribute byte clear, and equipment slots 7..11.
int WornCount(const TFollowNpc &p)
{
	const PetTrainHost *t = PetTrain();
	int n = 0;
	for (std::size_t s = 1; s <= 6; ++s) {
		const TEquip *e = p.LookSlot[s].get();
		if (e == nullptr || e->ItemId == 0) continue;
		// Both conditions are needed: a built-in piece with ForgeLevel 1 counts as worn and blocks
		// the fusion, while the same piece at 0 does not.
		const bool native = t->NativeOutfitItem(PartnerNpc(p), e->ItemId) && e->ForgeLevel == 0;
		if (!native) ++n;
	}
	for (std::size_t s = 7; s <= 11; ++s)
		if (const TEquip *e = p.EquipSlot[s].get(); e != nullptr && e->ItemId != 0) ++n;
	return n;
}

} // namespace

TPetEggFormInfo::TPetEggFormInfo(TJarvo_GrBasic *AParent)
    : TJarvo_FixedForm(AParent)
{
	ClassText = "TPetEggFormInfo";
	Setup("Form_PetEggInfo", (ScreenWidth - 388) / 2, (ScreenHeight - 512) / 2, 388, 512);
	Visible = false;
	EggButton(this, "Btn_Close_s_1", 366, 23, 17, 17)->OnMouseUp = [this] { Hide(); };
	auto *close = EggButton(this, "Btn_Close_1", 151, 483, 88, 25);
	close->SetHint("[ESC]");
	close->OnMouseUp = [this] { Hide(); };
}

TPetEggForm::TPetEggForm(TJarvo_GrBasic *AParent)
    : TJarvo_FixedForm(AParent)
    , LeftPet(std::make_unique<THuman>(-2))
    , RightPet(std::make_unique<THuman>(-2))
    , EggFigure(std::make_unique<THuman>(-2))
{
	ClassText = "TPetEggForm";
	Setup("Form_PetEgg", (ScreenWidth - 395) / 2, (ScreenHeight - 519) / 2, 395, 519);
	Visible = false;
	FontColor2 = 0;
	EggButton(this, "Btn_Close_s_1", 373, 23, 17, 17)->OnMouseUp = [this] { Hide(); };
	auto *close = EggButton(this, "Btn_Close_2", 167, 490, 88, 25);
	close->SetHint("[ESC]");
	close->OnMouseUp = [this] { Hide(); };
	EggButton(this, "Btn_OK_2", 86, 490, 88, 25)->OnMouseUp = [this] { CheckAndStartFusion(); };
	EggButton(this, "Btn_Info", 248, 490, 88, 25)->OnMouseUp = [this] { ToggleInfo(); };
	struct Arrow {
		const char *picture;
		std::int32_t x;
		std::int32_t tag;
		bool next;
	};
	for (const Arrow a : { Arrow { "Btn_ArrowL_1", 37, 1, false }, Arrow { "Btn_ArrowR_1", 161, 1, true },
	         Arrow { "Btn_ArrowL_1", 221, 2, false }, Arrow { "Btn_ArrowR_1", 345, 2, true } }) {
		auto *b = EggButton(this, a.picture, a.x, 220, 17, 27);
		// The tag carries the side, 1 left and 2 right, through to PrevPet, NextPet and TakeSide.
		b->Tag = a.tag;
		// The direction is copied into the handler because the loop's arrow is gone by the time a
		// click comes.
		b->OnMouseUpTag = [this, next = a.next](std::int32_t tag) { next ? NextPet(tag) : PrevPet(tag); };
	}
	for (THuman *h : { LeftPet.get(), RightPet.get(), EggFigure.get() })
		h->Motion = 11;
	// Pictures petegg01 to petegg07 go to indexes 1 to 7, so Frame can index them directly.
	for (std::size_t i = 1; i <= 7; ++i)
		EggPics[i] = PetPicture("petegg0" + std::to_string(i), 0, true);
}

TPetEggForm::~TPetEggForm() = default;

// Empties a side's figure by copying partner slot 0, which lies outside the slots 1 to 10 that the
// searches use. Without a player or that slot, clearing Id and Name is enough, as Draw skips a
// figure with Id 0 and an empty name. Motion is set last so the copy can't change it.
void TPetEggForm::ClearPreview(THuman &figure)
{
	if (Player != nullptr && Player->PartnerSlot[0]) figure.CopyFrom(*Player->PartnerSlot[0]);
	else figure.Id = 0, figure.Name.clear();
	figure.Motion = 11;
}

// Restarts the window's state, then looks for the first two occupied slots. Partners in 3 and 7
// give 3 left and 7 right. A lone partner in 3 is put on both sides, which ChecksPass later
// refuses as the same pet. With no partners both sides stay cleared with slot 0.
void TPetEggForm::Show()
{
	TJarvo_FixedForm::Show();
	Fusing = ResultShown = FusionSent = false;
	FrameTime = ResultTime = 0;
	Frame = LeftSlot = RightSlot = 0;
	ClearPreview(*LeftPet);
	ClearPreview(*RightPet);
	EggFigure->Motion = 11;
	int i = 0, j = 0;
	for (int s = 1; s <= 10 && i == 0; ++s)
		if (PartnerInSlot(s) != nullptr) i = s;
	for (int s = 1; s <= 10 && j == 0 && i != 0; ++s)
		if (s != i && PartnerInSlot(s) != nullptr) j = s;
	if (const TFollowNpc *a = PartnerInSlot(i)) LeftPet->CopyFrom(*a), LeftSlot = i;
	if (const TFollowNpc *b = PartnerInSlot(j != 0 ? j : i)) RightPet->CopyFrom(*b), RightSlot = j != 0 ? j : i;
	LeftPet->Motion = RightPet->Motion = 11;
}

// Puts the partner of a slot on the side named by Tag. The arrows pass 0 when they found nobody;
// the side's slot then becomes 0, which ChecksPass reports as not enough pets.
void TPetEggForm::TakeSide(std::int32_t Tag, int slot)
{
	THuman &figure = Tag == 1 ? *LeftPet : *RightPet;
	std::int32_t &side = Tag == 1 ? LeftSlot : RightSlot;
	if (const TFollowNpc *p = PartnerInSlot(slot)) {
		figure.CopyFrom(*p);
		side = slot;
	} else {
		// No partner anywhere: the side shows slot 1's empty follower.
		if (Player != nullptr && Player->PartnerSlot[1]) figure.CopyFrom(*Player->PartnerSlot[1]);
		else ClearPreview(figure);
		side = 0;
	}
	figure.Motion = 11;
}

// Searches downwards from the slot below the current one, then from 10 back down to the current
// slot itself, so a lone partner stays selected. With partners in 2, 5 and 9 and 2 shown, slot 1
// is empty, then 10 is, and 9 is taken. The other side's pet is not skipped.
void TPetEggForm::PrevPet(std::int32_t Tag)
{
	if (Fusing || ResultShown || (Tag != 1 && Tag != 2)) return;
	int s = Tag == 1 ? LeftSlot : RightSlot;
	// From slot 0 or 1 the search starts at 10. The first loop then covers all ten slots, and the
	// second is shut off by its s <= 10 condition.
	if (s - 1 < 1) s = 11;
	int hit = 0;
	for (int t = s - 1; t >= 1 && hit == 0; --t)
		if (PartnerInSlot(t) != nullptr) hit = t;
	for (int t = 10; t >= s && hit == 0 && s <= 10; --t)
		if (PartnerInSlot(t) != nullptr) hit = t;
	TakeSide(Tag, hit);
}

// The mirror of PrevPet: upwards to 10, then from 1 up to the current slot. With partners in 2, 5
// and 9 and 9 shown, the search tries 10 and 1 and takes 2. Slot 10 is turned into 0 so that the
// first loop covers the whole range.
void TPetEggForm::NextPet(std::int32_t Tag)
{
	if (Fusing || ResultShown || (Tag != 1 && Tag != 2)) return;
	int s = Tag == 1 ? LeftSlot : RightSlot;
	if (s + 1 > 10) s = 0;
	int hit = 0;
	for (int t = s + 1; t <= 10 && hit == 0; ++t)
		if (PartnerInSlot(t) != nullptr) hit = t;
	for (int t = 1; t <= s && hit == 0 && s >= 1; ++t)
		if (PartnerInSlot(t) != nullptr) hit = t;
	TakeSide(Tag, hit);
}

void TPetEggForm::ToggleInfo()
{
	if (PetEggFormInfo == nullptr) return;
	if (PetEggFormInfo->Visible) PetEggFormInfo->Hide();
	else PetEggFormInfo->Show();
}

// Returns true only when both pets may be fused; the first check that fails ends it, with one
// notice at most. The order matters: the slots and pointers are settled first because the later
// checks use both partners without testing for null.
bool TPetEggForm::ChecksPass()
{
	if (LeftSlot == 0 || RightSlot == 0) return EggNotice("Not enough pets"), false;
	if (Fusing || ResultShown) return false;
	if (LeftSlot < 1 || LeftSlot > 10 || RightSlot < 1 || RightSlot > 10) return false;
	const TFollowNpc *a = PartnerInSlot(LeftSlot);
	const TFollowNpc *b = PartnerInSlot(RightSlot);
	if (a == nullptr || b == nullptr || Player == nullptr) return false;
	if (Player->FightState != 0) return EggNotice("Can't fuse here"), false;
	const TFollowNpc *pair[2] = { a, b };
	const std::int32_t slots[2] = { LeftSlot, RightSlot };
	// A check of both sides, the left first: the first side it holds for gives the notice.
	const auto each = [&](auto holds, auto text) {
		// The result is true when a pet fails the check, so the callers return false on it.
		for (int k = 0; k < 2; ++k)
			if (holds(*pair[k], slots[k])) return EggNotice(text(*pair[k])), true;
		return false;
	};
	const auto composed = [](std::string_view fixed, std::size_t cut) {
		// The notice is the pet's name followed by the fixed text, cut to the given length. The
		// returned function keeps only a view of that text, so it must be given something that
		// outlives it, such as the literals used here.
		return [fixed, cut](const TFollowNpc &p) { return CutBig5(p.Name + std::string(fixed), cut); };
	};
	if (each([](const TFollowNpc &p, int) { return PetKindOfNpcId(p.Id) != 0; }, composed("Can't fuse human partners", 41)))
		return false;
	if (each([](const TFollowNpc &p, int) { return NpcKnown(p.Id) && FNpc->GetNpcByte105(PartnerNpc(p)) != 0; },
	        composed("Can't fuse with beast pet", 41)))
		return false;
	if (each([](const TFollowNpc &p, int) { return p.Caged != 0; }, [](const TFollowNpc &) { return std::string("Pet is in cage"); }))
		return false;
	// Comes after the checks on the kind of pet and the cage, so a lone caged pet shown on both
	// sides is reported as caged, not as the same pet.
	if (LeftSlot == RightSlot) return EggNotice("NPC is the same"), false;
	const PetTrainHost *t = PetTrain();
	const PartyHost *h = Party();
	const std::uint8_t ride = Player->RiddenPartnerSlot();
	if (each([ride](const TFollowNpc &, int s) { return ride != 0 && s == ride; }, composed("Riding, can't use", 34)))
		return false;
	const std::uint8_t active = Player->ActivePartner;
	if (each([active](const TFollowNpc &, int s) { return active != 0 && s == active; }, composed("Following, cant use", 36)))
		return false;
	// By slot: another partner of the same NPC may be fused while one of them crafts.
	const int crafting = t->CraftingPartnerSlot();
	if (each([crafting](const TFollowNpc &, int s) { return crafting != 0 && s == crafting; },
	        composed("Crafting, cant be used ", 40)))
		return false;
	// Entry by entry: the first stall entry that offers either side names it.
	for (const int entry : t->PetStallSlots())
		for (int k = 0; k < 2; ++k)
			if (entry != 0 && entry == slots[k]) return EggNotice(composed("Selling, can't use ", 36)(*pair[k])), false;
	// The delivery and the item search below are matched by NPC id, so another partner of the same
	// NPC is refused too. Id 0 means nobody is away.
	const std::uint32_t express = h->ExpressPartnerNpc();
	if (each([express](const TFollowNpc &p, int) { return express != 0 && p.Id == express; },
	        composed("Delivering,cant use", 36)))
		return false;
	const std::uint32_t searcher = ForageForm != nullptr ? ForageForm->Searcher->Id : 0;
	if (each([searcher](const TFollowNpc &p, int) { return searcher != 0 && p.Id == searcher; },
	        composed("Item search, can't use ", 40)))
		return false;
	if (each([t](const TFollowNpc &, int s) { return t->PartnerDead(s); }, composed("Is dead, cant use ", 34)))
		return false;
	if (each([](const TFollowNpc &p, int) { return WornCount(p) > 0; },
	        [](const TFollowNpc &p) { return CutBig5(CutBig5("Remove " + p.Name, 23) + "Prepared, try again", 41); }))
		return false;
	return true;
}

// Only passes the gate; the request is left to Draw. Both partners are known to exist once
// ChecksPass has returned true. If either has potential left the player is asked first, and the
// start is left to ConfirmFusion; otherwise the animation begins at once.
void TPetEggForm::CheckAndStartFusion()
{
	if (!ChecksPass()) return;
	const TFollowNpc *a = PartnerInSlot(LeftSlot);
	const TFollowNpc *b = PartnerInSlot(RightSlot);
	if (a->Potential > 0 || b->Potential > 0) {
		PartyHost *h = Party();
		h->Ask("Fusion will remove pets potential", [this] { ConfirmFusion(); }, [this] { CancelFusion(); }, PartyAsk::Main);
		return;
	}
	Fusing = true;
}

void TPetEggForm::SendFusion()
{
	Party()->Send(94, 1, 0);
	// Fusing stays set until the answer arrives, so without this mark Draw would send the request
	// again each time the frame time ran out.
	FusionSent = true;
}

// Takes the egg's NPC id and switches the window from the animation to the result. An id of 0
// leaves the figure without Id and name, so Draw shows no egg. A payload under 4 bytes is ignored
// before any state changes.
void TPetEggForm::RevFusionResult(std::string_view Payload)
{
	if (Payload.size() < 4) return;
	base::ByteReader r(Payload);
	const std::int32_t egg = r.ReadI32();
	if (egg > 0 && NpcKnown(static_cast<std::uint32_t>(egg))) EggFigure->SetNpc(static_cast<std::uint32_t>(egg));
	else EggFigure->Id = static_cast<std::uint32_t>(egg), EggFigure->Name.clear();
	EggFigure->Motion = 11;
	ResultShown = true;
	Fusing = FusionSent = false;
	ResultTime = platform::Now();
	// The slots return to 0, so the sides stay empty after the egg until an arrow or Show picks
	// partners again. Frame restarts for the next fusion.
	LeftSlot = RightSlot = Frame = 0;
	ClearPreview(*LeftPet);
	ClearPreview(*RightPet);
}

void TPetEggForm::Draw()
{
	TJarvo_FixedForm::Draw();
	const TPoint at = GetScreenPos();
	PartyHost *h = Party();
	const auto name = [](const THuman &figure, std::int32_t x, std::int32_t y) {
		if (figure.Name.empty()) return;
		UiTextBox(x, y, 0, 0xFFFFFF, 0, 200, 20, figure.Name);
	};
	if (!ResultShown) {
		if (LeftPet->Id != 0) h->DrawWindowFigure(*LeftPet, at.X + 110, at.Y + 200);
		if (RightPet->Id != 0) h->DrawWindowFigure(*RightPet, at.X + 292, at.Y + 200);
		const auto n = [](const THuman &f) { return static_cast<std::int32_t>(f.Name.size()); };
		// Names are centred at 8 pixels per byte in a width of 168: a 6-byte name is 48 wide,
		// leaving 60 on its left.
		name(*LeftPet, at.X + 24 + (168 - 8 * n(*LeftPet)) / 2, at.Y + 224);
		name(*RightPet, at.X + 207 + (168 - 8 * n(*RightPet)) / 2, at.Y + 224);
	}
	if (Fusing) {
		// More than the frame's time: at least a millisecond over it.
		if (IsTimeElapsedMs(FrameMs + 1, FrameTime)) {
			// Tested before Frame advances, so the seventh picture stays for its full time before
			// the request goes out. Frame then holds at 7 until the answer.
			if (Frame == 7 && !FusionSent) SendFusion();
			FrameTime = platform::Now();
			if (Frame < 7) ++Frame;
		}
		UiDrawPic(EggPics[static_cast<std::size_t>(Frame)], at.X + 72, at.Y + 285);
	}
	// ResultTime 0 means no egg is being timed. Because this comes before the drawing below, an
	// expired egg is already gone in this pass.
	if (ResultTime != 0 && IsTimeElapsedMs(EggMs + 1, ResultTime)) {
		ResultTime = 0;
		ResultShown = false;
	}
	if (ResultShown) {
		if (EggFigure->Id != 0) h->DrawWindowFigure(*EggFigure, at.X + 200, at.Y + 425);
		name(*EggFigure, at.X + 115 + (169 - 8 * static_cast<std::int32_t>(EggFigure->Name.size())) / 2, at.Y + 324);
	}
}

} // namespace orvel
