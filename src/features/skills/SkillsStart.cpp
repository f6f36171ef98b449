// The skills and careers subsystem's registrations.
#include "features/skills/SkillsStart.h"

#include "base/Installed.h"
#include <algorithm>
#include <memory>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "battle/Zello_BattleSkillForm.h"
#include "features/skills/CareerForm.h"
#include "features/skills/ChangeRoleName.h"
#include "features/skills/ShopSysMsgForm.h"
#include "features/skills/Jarvo_SkillTreeForm.h"
#include "features/skills/SkillTreeForm.h"
#include "features/skills/SkillNpcViewForm.h"
#include "features/skills/SkillStudyForm.h"
#include "features/skills/SkillTreeViewForm.h"
#include "features/skills/SkillsHost.h"
#include "features/skills/Wenki_SkillMissionInfo.h"
#include "features/skills/Zello_SkillForm.h"
#include "features/skills/Zello_SkillRecordForm.h"
#include "hud/ChatShell.h"
#include "hud/Jarvo_InputBar.h"
#include "hud/Wenki_InputBar.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"
#include "platform/TextCodec.h"
#include "ui/UiServices.h"
#include "ui/WindowRegistry.h"

namespace orvel {

namespace {

// Connects the skill and career windows to the rest of the program: it keeps the installed host,
// registers the windows under their class names, passes server messages to them and writes their
// part of the state dump. A route looks at the window's global when its message arrives, so a
// message for a window that does not exist is dropped. The host has to be installed before the
// unread check or a 5/11 answer of variant 2 runs, because both ask it.
base::Installed<SkillsHost> gSkillsHost { "SkillsHost" };

// Each window sets its global when made and clears it when it goes.
template <typename T> void SkillsRegisterOne(const char *name)
{
	// The factory hands over an owning pointer, while the globals set by the windows are plain
	// pointers that own nothing.
	RegisterWindowClass(name, [] { return std::make_unique<T>(); });
}

} // namespace

void SetSkillsHost(SkillsHost *host) { gSkillsHost.Set(host); }

SkillsHost *SkillsHostOf() { return &gSkillsHost.Get(); }

void RegisterSkillsWindowClasses()
{
	// Name and type are written separately in each call and the compiler does not compare them, so
	// a renamed class needs both changed.
	SkillsRegisterOne<TZello_SkillForm>("TZello_SkillForm");
	SkillsRegisterOne<TZello_SkillRecordForm>("TZello_SkillRecordForm");
	SkillsRegisterOne<TCareerForm>("TCareerForm");
	SkillsRegisterOne<TChangeRoleName>("TChangeRoleName");
	SkillsRegisterOne<TShopSysMsgForm>("TShopSysMsgForm");
	SkillsRegisterOne<TSkillTreeForm>("TSkillTreeForm");
	SkillsRegisterOne<TWenki_SkillMissionInfo>("TWenki_SkillMissionInfo");
	SkillsRegisterOne<TSkillTreeViewForm>("TSkillTreeViewForm");
	SkillsRegisterOne<TSkillNpcViewForm>("TSkillNpcViewForm");
	SkillsRegisterOne<TSkillStudyForm>("TSkillStudyForm");
	SkillsRegisterOne<TSkillNpcStudyForm>("TSkillNpcStudyForm");
	SkillsRegisterOne<TJarvo_SkillTreeForm>("TJarvo_SkillTreeForm");
	SkillsRegisterOne<TJarvo_NPCSkillTreeForm>("TJarvo_NPCSkillTreeForm");
	SkillsRegisterOne<TJarvo_NPCSkillForm>("TJarvo_NPCSkillForm");
}

void UpdateUnreadBlink()
{
	const SkillsHost *host = SkillsHostOf();
	// One answer covers friends, guild members and the mailbox, so reading one message leaves the
	// blink running while another source still waits.
	if (host->UnreadMessagesLeft()) return;
	TWenki_InputBar *second = SecondInputBar();
	// With the chat window shown but no second bar made, the else branch still tries the main bar.
	if (IsChatWindowShown() && second != nullptr)
		second->StopNoticeBlink();
	else if (TJarvo_InputBar *bar = MainInputBar())
		bar->StopNoticeBlink();
}

void DescribeSkillWindows(std::string &out)
{
	// Each block appends to the text already in out. The skill window comes last because its part
	// leaves the function early.
	if (CareerForm != nullptr && CareerForm->Visible) CareerForm->Describe(out);
	if (SkillTreeForm != nullptr && SkillTreeForm->Visible) SkillTreeForm->Describe(out);
	if (SkillTreeViewForm != nullptr && SkillTreeViewForm->Visible) SkillTreeViewForm->Describe(out);
	if (SkillNpcViewForm != nullptr && SkillNpcViewForm->Visible) SkillNpcViewForm->Describe(out);
	// The braced list needs a single element type, so the partner's study window is cast to the
	// type of the player's one.
	for (const TSkillStudyForm *study : { SkillStudyForm, static_cast<TSkillStudyForm *>(SkillNpcStudyForm) })
		if (study != nullptr && study->Visible) study->Describe(out);
	// InfoLines can raise the stored experience of the shown skill to its grade's floor, so a dump
	// made while this panel shows may update the player's record, just as drawing it does.
	if (Wenki_SkillMissionInfo != nullptr && Wenki_SkillMissionInfo->Visible)
		for (const std::string &line : Wenki_SkillMissionInfo->InfoLines())
			out += "skill-grade-panel \"" + platform::Big5ToUtf8(line) + "\"\n";
	const TZello_SkillForm *w = Zello_SkillForm;
	if (w == nullptr) return;
	// Written before the visibility check, so a skill waiting for its target is reported even
	// while the window is hidden.
	if (w->PendingSkill != 0) out += "skill-pending " + std::to_string(w->PendingSkill) + "\n";
	if (!w->Visible) return;
	const TZello_ImgListItem &list = *w->SkillList;
	const auto [current, total] = SkillListPages(list.GetCount(), list.TopIndex);
	out += "skill-window owner " + std::to_string(w->Owner) + " tab " + std::to_string(w->Page) + " page "
	    + std::to_string(current) + "/" + std::to_string(total) + "\n";
	// The row count is held between 0 and the number of records: a count of 12 with 10 records
	// gives 10 rows, and a negative count gives none.
	const auto rows = std::min(static_cast<std::size_t>(std::max(list.GetCount(), 0)), list.Records.size());
	for (std::size_t row = 0; row < rows; ++row) {
		const TTreeNodeRec &r = list.Records[row];
		out += "skill-line " + std::to_string(w->LineSkill(static_cast<std::int32_t>(row))) + " grade " + r.Texts[1].Text
		    + " \"" + platform::Big5ToUtf8(r.Texts[0].Text) + "\"\n";
	}
}

void RegisterSkillsRoutes(net::ReceiveRegistry &registry)
{
	// Byte 2 selects the form of the message: 1 brings the player's skill slots, 2 brings a result
	// in byte 3. Other variants do nothing.
	registry.Register(5, 11, [](net::BodyReader &body) {
		const std::uint8_t variant = body.U8(2);
		if (variant == 1) {
			if (Zello_SkillRecordForm != nullptr) Zello_SkillRecordForm->ReceivePlayerSlots(body.Payload());
			TZello_BattleSkillForm *battle = Zello_BattleSkillForm;
			// The battle window is refreshed after the record window has taken the new slots, and
			// only while FightState is not 0. Its own slots are loaded before the two lists are
			// filled.
			if (Player != nullptr && Player->FightState != 0 && battle != nullptr) {
				battle->LoadFighterSkillSlots();
				battle->FillSkillList();
				battle->FillPlayerSkills();
			}
		} else if (variant == 2) {
			const std::uint8_t result = body.U8(3);
			SkillsHost *host = SkillsHostOf();
			// Results other than 1 and 2 show no notice.
			if (result == 1) host->Notice("Skill is set", 2000);
			if (result == 2) host->Notice("Select player skill", 2000);
		}
	});
	registry.Register(10, 4, [](net::BodyReader &body) {
		if (ChangeRoleName != nullptr) ChangeRoleName->RenameResult(body.Payload());
	});
	registry.Register(79, 2, [](net::BodyReader &body) {
		if (CareerForm != nullptr) CareerForm->ApplyResult(body.Payload());
	});
	registry.Register(79, 3, [](net::BodyReader &body) {
		if (CareerForm != nullptr) CareerForm->SwitchResult(body.Payload());
	});
	registry.Register(23, 251, [](net::BodyReader &body) {
		if (SkillStudyForm != nullptr) SkillStudyForm->RevStudyList(body.Payload());
	});
	registry.Register(23, 252, [](net::BodyReader &body) {
		if (SkillNpcStudyForm != nullptr) SkillNpcStudyForm->RevStudyList(body.Payload());
	});
	registry.Register(15, 34, [](net::BodyReader &body) {
		if (SkillNpcViewForm != nullptr) SkillNpcViewForm->RevPartnerGrades(body.Payload());
	});
	// The message serves only as a signal: its body is not read.
	registry.Register(23, 244, [](net::BodyReader &) {
		if (SkillTreeForm != nullptr) SkillTreeForm->OpenTree();
	});
	// The hook covers the whole kind, whatever the sub-code, and is placed after the handlers so
	// that the check sees what they changed.
	for (const std::uint8_t kind : { 14, 39 })
		registry.AddHook(kind, net::HookStage::After, [](net::BodyReader &) { UpdateUnreadBlink(); });
	// The item and equipment answers that change a partner's points or gear.
	for (const std::uint8_t sub : { 21, 22, 23, 206, 209, 211 })
		registry.AddHook(23, sub, net::HookStage::After, [](net::BodyReader &) {
			// A hidden window is left alone, so these answers refresh the partner's data only
			// while it is on screen.
			if (Jarvo_NPCSkillTreeForm != nullptr && Jarvo_NPCSkillTreeForm->Visible) Jarvo_NPCSkillTreeForm->RefreshPartner();
		});
}

} // namespace orvel
