// The plus auto-play settings window and keeper.
#include "features/autoplay/Morla_AutoPlayFormPlus.h"

#include <charconv>
#include <string>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "data/TFNpc.h"
#include "data/TFSkill.h"
#include "features/autoplay/AutoPlayHost.h"
#include "features/autoplay/Cirva_AutoPlayForm.h"
#include "ui/UiServices.h"

namespace orvel {

TMorla_AutoPlayFormPlus *Morla_AutoPlayFormPlus = nullptr;

namespace {

constexpr std::int32_t kPlusWidth = 271;
constexpr std::int32_t kPlusHeight = 458;

AutoPlayPlusSet PlusWithSummary(AutoPlayPlusSet set)
{
	set.Options[0] = 0;
	for (std::size_t k = 1; k <= 6; ++k)
		if (set.Options[k] != 0) set.Options[0] = 1;
	return set;
}

// The fields the modified test compares: all but ProcSetKind and CompareMode.
bool PlusSameForEdits(AutoPlayPlusSet a, AutoPlayPlusSet b)
{
	for (std::size_t k = 0; k < 3; ++k)
		a.ProcSetKind[k] = b.ProcSetKind[k];
	a.CompareMode = b.CompareMode;
	return a == b;
}

bool ToolVisible() { return Cirva_AutoPlayForm != nullptr && Cirva_AutoPlayForm->Visible; }

} // namespace

TMorla_AutoPlayFormPlus::TMorla_AutoPlayFormPlus()
{
	ClassText = "TMorla_AutoPlayFormPlus";
	Setup("Form_AutoPlayerPlus_1", (ScreenWidth - kPlusWidth) / 2, (ScreenHeight - kPlusHeight) / 2, kPlusWidth,
	    kPlusHeight);
	PixelHitTest = false;
	Visible = false;
	auto *close = new TJarvo_FixedButton(this);
	close->Setup("Btn_Close_S_1", 249, 23, 17, 17, true, 0, 0, 17, 17);
	close->OnMouseUp = [this] { Hide(); };
	auto *ok = new TJarvo_FixedButton(this);
	ok->Setup("Btn_OK_2", 64, 429, 67, 25, true, 0, 0, 67, 25);
	ok->OnMouseUp = [this] { Apply(); };
	for (std::int32_t tag = 1; tag <= 3; ++tag) {
		auto *tab = new TJarvo_FixedButton(this);
		tab->Setup("Icon_AutoTab_" + std::to_string(tag), 19 + 66 * (tag - 1), 41, 66, 21, true, 0, 0, 66, 21);
		tab->Tag = tag;
		tab->OnMouseUpTag = [this](std::int32_t t) { TabClick(t); };
	}
	for (std::size_t i = 1; i <= 3; ++i) {
		auto *e = new TJarvo_Editor(this);
		e->Setup("", 0, 0, 0, 0);
		e->CharFilter = 1;
		e->MaxLength = 5;
		e->MaxLengthOn = true;
		e->PasteAllowed = true;
		e->SetText("0");
		Editors[i] = e;
	}
	static constexpr const char *kGroups[10] = { "", "DefaultSkill", "DefaultSkill", "ProcSetSkill", "ProcSetSkill",
		"ProcSetSkill", "HealMethod", "HealMethod", "HealMethod", "EmFaintMethod" };
	for (std::size_t tag = 1; tag <= 9; ++tag) {
		auto *key = new TMorla_MethodKey(this);
		key->ClassText = kGroups[tag];
		key->SetHolderKind(17);
		key->Tag = static_cast<std::int32_t>(tag);
		key->OnDblClickTag = [this](std::int32_t t) { KeyDblClick(t); };
		Keys[tag] = key;
	}
	ResetData();
}

AutoPlayPlusSet *TMorla_AutoPlayFormPlus::Current() { return Tab == 1 || Tab == 2 ? &Working[Tab] : nullptr; }

void TMorla_AutoPlayFormPlus::ResetData()
{
	Working[1] = DefaultAutoPlayPlusSet();
	Working[2] = DefaultAutoPlayPlusSet();
	Tab = 1;
	Modified = false;
	PlayerId = 0;
}

void TMorla_AutoPlayFormPlus::LoadFromPlayer()
{
	if (const AutoPlayState *s = LocalAutoPlay()) {
		Working[1] = s->PlusSets[1];
		Working[2] = s->PlusSets[2];
	}
}

void TMorla_AutoPlayFormPlus::Apply()
{
	for (std::size_t k = 1; k <= 2; ++k)
		Working[k] = PlusWithSummary(Working[k]);
	if (AutoPlayState *s = LocalAutoPlay()) {
		s->PlusSets[1] = Working[1];
		s->PlusSets[2] = Working[2];
	}
	Hide();
	CheckModified();
}

void TMorla_AutoPlayFormPlus::Revert()
{
	LoadFromPlayer();
	Relayout(Tab);
	Modified = false;
}

void TMorla_AutoPlayFormPlus::CheckModified()
{
	Modified = true;
	const AutoPlayState *s = LocalAutoPlay();
	if (s == nullptr) return;
	if (PlusSameForEdits(Working[1], s->PlusSets[1]) && PlusSameForEdits(Working[2], s->PlusSets[2])) Modified = false;
}

void TMorla_AutoPlayFormPlus::MarkLoaded()
{
	Modified = true;
	if (Tab == 1 || Tab == 2) Relayout(Tab);
	Modified = true;
}

void TMorla_AutoPlayFormPlus::Show()
{
	if (!ToolVisible()) return;
	const std::uint32_t id = Player != nullptr ? Player->Id : 0;
	if (id != PlayerId) {
		PlayerId = id;
		LoadFromPlayer();
	} else {
		CheckModified();
		if (Modified) {
			LoadFromPlayer();
			Modified = false;
		}
	}
	Relayout(Tab);
	TJarvo_FixedForm::Show();
}

void TMorla_AutoPlayFormPlus::Hide()
{
	TJarvo_FixedForm::Hide();
	Revert();
}

void TMorla_AutoPlayFormPlus::Draw()
{
	if (!ToolVisible()) {
		Hide();
		return;
	}
	TJarvo_FixedForm::Draw();
	AutoPlayPlusSet *r = Current();
	if (r == nullptr) return;
	const auto number = [](const TJarvo_Editor *e, auto &field) {
		if (e->Text.empty()) return;
		std::int32_t v = 0;
		std::from_chars(e->Text.data(), e->Text.data() + e->Text.size(), v);
		field = v;
	};
	std::int32_t t1 = r->Threshold[0], t2 = r->Threshold[1], cv = r->CompareValue;
	number(Editors[1], t1);
	number(Editors[2], t2);
	number(Editors[3], cv);
	r->Threshold[0] = t1;
	r->Threshold[1] = t2;
	r->CompareValue = cv;
}

void TMorla_AutoPlayFormPlus::TabClick(std::int32_t Tag)
{
	if (Tag < 1 || Tag > 3) return;
	Tab = static_cast<std::uint8_t>(Tag);
	Relayout(Tab);
	CheckModified();
}

void TMorla_AutoPlayFormPlus::Relayout(std::uint8_t ATab)
{
	const bool settings = ATab == 1 || ATab == 2;
	PicName = settings ? "Form_AutoPlayerPlus_1" : "Form_AutoPlayerPlus_2";
	PicIndex = UiPicIndex(PicName);
	Width = 240;
	Height = 489;
	for (std::size_t tag = 1; tag <= 9; ++tag)
		Keys[tag]->Visible = settings;
	if (!settings) return CheckModified();
	const AutoPlayPlusSet &r = Working[ATab];
	Editors[1]->SetText(std::to_string(r.Threshold[0]));
	Editors[2]->SetText(std::to_string(r.Threshold[1]));
	Editors[3]->SetText(std::to_string(r.CompareValue));
	const auto skillPic = [](std::uint32_t id, bool basic) {
		return UiPicIndex(SkillKeyPicture(static_cast<std::uint16_t>(id), basic));
	};
	const auto fill = [&](std::uint8_t tag, std::uint8_t kind, std::uint32_t id, bool basic) {
		if (id == 0) return void(ShowKey(tag, 0, 0, -1, true));
		const std::int32_t pic = kind == 1 && FItem != nullptr ? FItem->GetItemPicIndex(static_cast<std::uint16_t>(id))
		                                                       : skillPic(id, basic);
		ShowKey(tag, kind, static_cast<std::uint16_t>(id), pic, false);
	};
	for (std::uint8_t k = 0; k < 2; ++k)
		fill(static_cast<std::uint8_t>(k + 1), 2, r.DefaultSkill[k], true);
	for (std::uint8_t k = 0; k < 3; ++k)
		fill(static_cast<std::uint8_t>(k + 3), r.ProcSetKind[k], r.ProcSetSkill[k], true);
	for (std::uint8_t k = 0; k < 3; ++k)
		fill(static_cast<std::uint8_t>(k + 6), r.HealKind[k], r.HealMethod[k], false);
	fill(9, 2, r.EmFaintMethod, true);
	CheckModified();
}

} // namespace orvel
