// The developer panel's controls and their actions.
#include "shell/DevPanel.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "actors/Kestu_HumManage.h"
#include "actors/RiderOffset.h"
#include "battle/TFightField.h"
#include "data/DataTables.h"
#include "features/crafting/MakeThingForm.h"
#include "features/events/SceneTitle.h"
#include "features/travel/Fivra_StarSystem.h"
#include "gfx/Kilpa_texmgr.h"
#include "items/windows/Hobra_WareMenu.h"
#include "net/Kestu_Connect.h"
#include "platform/System.h"
#include "shell/CharacterStart.h"
#include "shell/GameConnection.h"
#include "shell/Kestu_Game.h"
#include "shell/ShellHooks.h"
#include "shell/WindowDirectory.h"
#include "shell/WorldLinks.h"
#include "shell/WorldScene.h"
#include "text/ChineseCodePage.h"
#include "ui/Jarvo_UI_Base.h"
#include "world/IdKinds.h"

namespace orvel {


namespace {

// The owning pointer. MakeDevPanel and FreeDevPanel keep the raw copy in dev_detail::panel in step
// with it.
std::unique_ptr<TDevPanel> gDevPanel; // DevPanel() reads it through dev_detail::panel

// Accepts the text only if all of it is one decimal number that fits 32 bits: "12" and "-5" pass,
// while "", "12a", " 12", "+5" and 99999999999 give nullopt.
std::optional<std::int32_t> DevNumber(std::string_view text)
{
	std::int32_t value = 0;
	const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
	if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
	return value;
}

// Flips a debug switch of the connection object between 1 (off) and 0 (on).
void DevFlip(std::uint8_t &value) { value = value == 0 ? 1 : 0; }

// False as well when the connection object does not exist.
bool DevInGame() { return FCtrl != nullptr && FCtrl->InGame != 0; }

} // namespace

// All controls are made here, before MakeDevPanel publishes the pointer, so DevPanel() does not
// hand out a half-built panel.
TDevPanel::TDevPanel(TForm1 &Form)
    : form_(Form)
{
	Build();
}

// The name is the key later lookups with Find use, so renaming a control means changing those too.
// A null click leaves OnClick unset, and the returned reference lets the caller install a handler
// of its own.
platform::FormButton &TDevPanel::Button(std::string name, std::string caption, std::function<void()> click)
{
	platform::FormButton &button = tab_.Add<platform::FormButton>(std::move(name));
	button.SetCaption(std::move(caption));
	// The wrapper drops the control argument. A handler that needs the clicked button has to be
	// set on OnClick directly, as Faspo_WalkOrFly does.
	if (click) button.OnClick = [click = std::move(click)](platform::FormControl &) { click(); };
	return button;
}

// An unknown name reads as unchecked instead of failing.
bool TDevPanel::Checked(std::string_view CheckBoxName) const
{
	const auto *box = tab_.Find<platform::FormCheckBox>(CheckBoxName);
	return box != nullptr && box->Checked();
}

// The order matters: the loops at the end look up check boxes and scroll bars by name, so the
// controls must have been added by then.
void TDevPanel::Build()
{
	tab_.SetBounds({ 10, 50, 520, 420 });
	panel1_.SetBounds({ 630, 45, 160, 300 });
	panel4_.SetBounds({ 300, 200, 200, 140 });
	BuildTransitionButtons();
	BuildSwitchButtons();
	BuildValueControls();
	BuildJumpPanel();
	panel1_.Add<platform::FormTreeView>("TreeView1");
	// The tree is looked up on each resize and stretched over the whole panel, with its origin at
	// the panel's own corner.
	panel1_.OnResize = [](platform::DesktopForm &panel) {
		if (auto *tree = panel.Find<platform::FormTreeView>("TreeView1"))
			tree->SetBounds({ 0, 0, panel.Bounds().width, panel.Bounds().height });
	};
	tab_.Add<platform::FormMemo>("Memo1");
	for (const char *name :
	    { "ChkSmallMap", "ChkOldLocate", "ChkSecFix", "ChkThirdFix", "ChkFourFix", "CheckBox1", "CheckBox2",
	        "ChkUseSoft", "ChkFightMap", "ChkFreeGridbuf", "ChkSeeJma", "ChkNoDrawJma", "CheckBoxFightHumGrid",
	        "CBoxShowCarpet", "Wenki_ShowRobot", "Morla_Used1", "Morla_Move", "Morla_FixFirst", "Morla_Sit" })
		tab_.Add<platform::FormCheckBox>(name).SetCaption(name);
	// A name's place in this list is its index in boxes_, so reordering the list changes which box
	// an index reaches. Each name must also be in the list of check boxes above, or its pointer
	// stays null.
	constexpr const char *kHeldBoxes[DevBoxCount] = { "ChkSmallMap", "ChkNoDrawJma", "Wenki_ShowRobot", "CheckBox1",
		"CBoxShowCarpet", "ChkUseSoft", "ChkFightMap" };
	// The pictures are drawn into the back buffer unless this box is cleared; a battle gets
	// its small map unless the fight-map box is.
	tab_.Find<platform::FormCheckBox>("ChkUseSoft")->SetChecked(true);
	tab_.Find<platform::FormCheckBox>("ChkFightMap")->SetChecked(true);
	for (std::size_t b = 0; b < DevBoxCount; ++b)
		boxes_[b] = tab_.Find<platform::FormCheckBox>(kHeldBoxes[b]);
	// Finds the bars BuildValueControls made as ScrollBar1 and up; index 0 is ScrollBar1.
	for (std::size_t i = 0; i < tintBars_.size(); ++i)
		tintBars_[i] = tab_.Find<platform::FormUpDown>("ScrollBar" + std::to_string(i + 1));
}

std::uint32_t TDevPanel::ScrollTint() const
{
	std::uint32_t tint = 0;
	// Each bar fills one byte, ScrollBar1 the lowest. With ScrollBar1 at 1, ScrollBar2 at 2 and
	// the others at 0 the tint is 0x0201. The mask keeps a position from spilling into its
	// neighbour's byte.
	for (std::size_t i = 0; i < tintBars_.size(); ++i)
		tint |= static_cast<std::uint32_t>(tintBars_[i]->Position() & 0xFF) << (8 * i);
	return tint;
}

void TDevPanel::BuildTransitionButtons()
{
	// Number 15 gets no button. The handlers capture kind by value, because the loop variable is
	// gone by the time a button is clicked.
	for (int kind : { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16 }) {
		Button("Trans" + std::to_string(kind), std::to_string(kind), [this, kind] {
			// "1" and "2" on a covered screen only uncover it.
			if ((kind == 1 || kind == 2) && form_.TransCovered == 1)
				form_.TransCovered = 0;
			else
				form_.SetTransition(static_cast<std::uint8_t>(kind));
		});
	}
}

void TDevPanel::BuildSwitchButtons()
{
	Button("Button4", "清除", [this] { form_.ClearMemo(); });
	Button("Button17", "斷線更新", [this] {
		// If the path cannot be resolved, the bare file name is started instead.
		platform::StartProgram((platform::ResolveGamePath("Update.EXE")).value_or("Update.EXE").string());
		// Set before the close is requested, so that whatever handles the request already finds
		// mode 2.
		form_.CloseMode = 2;
		form_.RequestClose();
	});
	Button("Button1", "SendToSer", [] { Windows().Show("ReferToMaterial"); });
	Button("Button11", "障", [] { ToggleMapDebugOverlay(); });
	Button("Button14", "徑", [] {
		// The connection object is tested at click time, not when the button is built, since the
		// panel can exist without it.
		if (FCtrl != nullptr) DevFlip(FCtrl->DevSwitch3);
	});
	Button("Button50", "Slg", [] {
		if (FCtrl != nullptr) DevFlip(FCtrl->DevSwitch4);
	});
	Button("Button40", "Button40", [] {
		if (FCtrl != nullptr) DevFlip(FCtrl->DevSwitch1);
	});
	// The exclusive or flips the lowest bit, so each click switches between 0 and 1.
	Button("Button29", "透明", [] { LocalPlayer().Translucent ^= 1; });
	Button("Button30", "顛倒", [] { LocalPlayer().UpsideDown ^= 1; });
	// The acting fighter drawn flatter or taller, a tenth at a time.
	Button("Button31", "壓扁", [] {
		// Outside a battle there is no field and so no acting fighter to change.
		if (FightField == nullptr) return;
		THuman &f = FightField->Fighter(FightField->ActingSlot);
		// The subtraction is done in int, so 0 becomes -1 and is raised back to 0 instead of
		// wrapping to 255 in the byte.
		f.DrawScaleY = static_cast<std::uint8_t>(std::max(f.DrawScaleY - 1, 0));
	});
	Button("Button32", "膨脹", [] {
		if (FightField == nullptr) return;
		THuman &f = FightField->Fighter(FightField->ActingSlot);
		// The upper stop is 10: a fighter at 10 stays there.
		f.DrawScaleY = static_cast<std::uint8_t>(std::min(f.DrawScaleY + 1, 10));
	});
	Button("Button35", "戰", [] {
		if (net::FConnect != nullptr) net::FConnect->SendMessage(11, 250, 0);
	});
	Button("Button33", "Button33", [this] {
		// The test frame: 10000 as a 16-bit value, two random characters, a fixed tail.
		std::string body = "\x10\x27";
		// The two letters come from the last input tick and so vary between clicks: tick 27 gives
		// 'B' (27 mod 26 is 1) and 'b' (27 div 26 is 1).
		body.push_back(static_cast<char>('A' + (form_.LastInputTick % 26)));
		body.push_back(static_cast<char>('a' + (form_.LastInputTick / 26 % 26)));
		body += std::string("\x01\x02\x03\x04\x05\x06", 6);
		form_.Hobra_AddSedQueue(body);
	});
	// Ticking the box asks the connection to capture a body, and clearing it withdraws the
	// request. Without a connection the click has no further effect.
	tab_.Add<platform::FormCheckBox>("ZelloChk_Protocol").OnClick = [this](platform::FormControl &box) {
		if (form_.HasConnection())
			form_.Connection().CaptureNextBody = static_cast<platform::FormCheckBox &>(box).Checked();
	};
	// Queues the captured body again as it stands. The capture is not cleared, so each click sends
	// it once more.
	Button("ZelloBtn_Protocol", "協定", [this] {
		if (form_.HasConnection() && !form_.Connection().CapturedBody.empty())
			form_.Hobra_AddSedQueue(form_.Connection().CapturedBody);
	});
	Button("Button41", "放大", [this] { form_.ShrinkZoomRect(); });
	Button("Button42", "縮小", [this] { form_.GrowZoomRect(); });
	Button("Button28", "狀態", [this] {
		// The counter is shown first and then advanced, so 4 is still printed before it goes back
		// to 0.
		form_.AddMemoLine(std::to_string(statusCounter_));
		statusCounter_ = statusCounter_ >= 4 ? 0 : statusCounter_ + 1;
	});
	// Opening the warehouse clears its marks (the warehouse cells are made marked).
	Button("Button38", "Button38", [] {
		if (Hobra_WareMenu != nullptr) Hobra_WareMenu->Toggle();
	});
	Button("Button43", "家", [] { Windows().Show("Zello_FurAdjust"); });
	Button("Button54", "修測", [] { Windows().Show("Morla_SewingKitForm"); });
	Button("Button44", "X", [this] { tab_.Hide(); });
	Button("Button45", "圖", [this] {
		// A picture cache that does not exist is reported as "error" too, the same as a name list
		// out of order.
		const bool ordered = form_.PicCache && form_.PicCache->NameListInOrder();
		form_.Hooks().ShowNotice(ordered ? "No error" : "error", 1500);
	});
	// Both switch the panel's own open flag and bring the chat and button bars back. The
	// scene's starts they were made for draw nothing, and its Phase is its only state (the
	// star book opens and closes it), so the sky is left as it is.
	const auto starButton = [this] {
		// Without the star system the flag and the bars are left alone.
		if (StarSystem == nullptr) return;
		starOpen_ = !starOpen_;
		for (const char *bar : { "Jarvo_InputBar", "Zello_MainBtnForm", "Zello_FuncBtnForm" })
			Windows().Show(bar);
	};
	// Both buttons hold a copy of the same handler, and through this they share starOpen_: a click
	// on one is undone in the flag by a click on the other.
	Button("Button46", "星", starButton);
	Button("Button47", "星2", starButton);
	Button("Button51", "B$G", [this] {
		// The words are raw Big5 bytes, so they do not depend on the encoding of the source. Each
		// memo line shows the GB form, then what ConvertChineseText makes of it.
		for (std::string_view word : { "\xA4\xA4\xA4\xE5", "\xB4\xFA\xB8\xD5", "\xB9\x43\xC0\xB8" }) {
			const std::string gb = Big5ToGb(word);
			form_.AddMemoLine(gb + " " + ConvertChineseText(gb));
		}
	});
	Button("Button52", "村", [] {
		// The map rule is checked before the scene table is read, and nothing is shown when either
		// condition fails.
		if (!IdAllowsAction(LocalPlayer().MapNo, 51) || FSceneData == nullptr) return;
		const auto &scene
		    = FSceneData->GetSceneRecord(static_cast<std::uint16_t>(static_cast<std::int32_t>(LocalPlayer().MapNo)));
		// The picture name is "T" followed by the number: a TitlePic1 of 12 asks for "T12".
		ShowLightPic("T" + std::to_string(scene.TitlePic1), 50);
	});
	Button("Button55", "勝敗", [] {
		// Closes the battle window only when the fight state is not 4, rule 103 allows it on this
		// map and the window is showing.
		if (LocalFightState() != 4
		    && IdAllowsAction(LocalPlayer().MapNo, 103) && Windows().Visible("FightForm1"))
			Windows().Hide("FightForm1");
	});
	Button("Button57", "支線", [] {
		// A load test of every NPC's pictures; failures are ignored.
		THuman local(-2);
		// Prefers TempHuman1 and falls back to a temporary figure before the spare ones are made.
		// The spare figure is not restored, so it keeps the look the loop leaves it with.
		THuman &figure = SpareFigure(1) != nullptr ? *SpareFigure(1) : local;
		// The counter is 32 bits wide on purpose: a 16-bit one would wrap from 65535 to 0 and the
		// loop would never end.
		for (std::uint32_t npc = 1; npc <= 65535; ++npc) {
			try {
				figure.SetNpc(npc);
			} catch (...) {
				// ignored
			}
		}
	});
	Button("Button58", "Button58", [this] { form_.ChangeScreenSize(1); });
	Button("Button59", "Button59", [this] { form_.ChangeScreenSize(0); });
	for (const char *name :
	    { "Button2", "Button7", "Button9", "Button12", "Button13", "Button36", "Button39", "Button49", "Button53" })
		Button(name, name, nullptr); // no action
}

void TDevPanel::BuildValueControls()
{
	tab_.Add<platform::FormEdit>("Edit1").SetText("12");
	Button("Button6", "身", [this] {
		const auto *edit = tab_.Find<platform::FormEdit>("Edit1");
		// Text that is not a number leaves the look unchanged.
		if (const auto look = DevNumber(edit->Text())) LocalPlayer().LookNo = static_cast<std::uint16_t>(*look);
	});
	Button("Button3", "隊", [this] {
		// The panel is shown before the report is written. Button5 on the panel writes the report
		// again without reopening it.
		panel1_.Show();
		PartyReport();
	});
	panel1_.Add<platform::FormButton>("Button5").OnClick = [this](platform::FormControl &) { PartyReport(); };
	for (int i = 1; i <= 4; ++i) {
		auto &bar = tab_.Add<platform::FormUpDown>("ScrollBar" + std::to_string(i));
		bar.SetRange(0, 255);
		// The first three bars start at 0 and the fourth at 10.
		bar.SetPosition(i == 4 ? 10 : 0);
		// Bar i is paired with Label(i + 4), so ScrollBar1 writes to Label5 and ScrollBar4 to
		// Label8.
		tab_.Add<platform::FormLabel>("Label" + std::to_string(i + 4)).SetCaption(std::to_string(bar.Position()));
		bar.OnArrow = [this, i](platform::FormUpDown &moved, bool) {
			tab_.Find<platform::FormLabel>("Label" + std::to_string(i + 4))
			    ->SetCaption(std::to_string(moved.Position()));
			// The fourth bar also drives the cloud level, but only when an arrow is used; its
			// starting position is not applied here.
			if (i == 4) SetCloudLevel(moved.Position());
		};
	}
	tab_.Add<platform::FormEdit>("Zello_TestLightVal1").SetText("S10247");
	tab_.Add<platform::FormEdit>("Zello_TestLightVal2").SetText("50");
	Button("Zello_LightTest", "H", [this] {
		const auto value = DevNumber(tab_.Find<platform::FormEdit>("Zello_TestLightVal2")->Text());
		// A text that is not a number counts as 0, and only the low byte is passed on: 300 becomes
		// 44.
		ShowLightPic(tab_.Find<platform::FormEdit>("Zello_TestLightVal1")->Text(), static_cast<std::uint8_t>(value.value_or(0) & 0xFF));
	});
	tab_.Add<platform::FormEdit>("edMakeThing").SetText("38034");
	Button("btnMakeThing", "製", [this] {
		// The item number is read at click time, and nothing opens when the text is no number or
		// the window was not made.
		if (const auto item = DevNumber(tab_.Find<platform::FormEdit>("edMakeThing")->Text()))
			if (Zello_MakeThingForm != nullptr) Zello_MakeThingForm->OpenFor(static_cast<std::uint16_t>(*item));
	});
	// Two values of the local player, at most 10 each.
	for (const char *name : { "Edit3", "Edit4" }) {
		tab_.Add<platform::FormEdit>(name).SetText("0");
		// Capturing name as a pointer is sound because it points at a string literal, which
		// outlives the handler.
		tab_.Find<platform::FormEdit>(name)->OnChange = [this, name](platform::FormControl &edit) {
			LimitedEdit(name, static_cast<platform::FormEdit &>(edit).Text());
		};
	}
	for (int i = 1; i <= 4; ++i) {
		auto &updown = tab_.Add<platform::FormUpDown>("Morla_UpDown" + std::to_string(i));
		updown.SetRange(-200, 200);
		// Static, so the handler below can use the table after this method has returned. Entry i -
		// 1 belongs to Morla_UpDown i; the third and fourth only update their labels.
		static constexpr const char *kLabels[] = { "Morla_FixX", "Morla_FixY", "Morla_MoveFixX", "Morla_MoveFixY" };
		tab_.Add<platform::FormLabel>(kLabels[i - 1]).SetCaption("0");
		updown.OnArrow = [this, i](platform::FormUpDown &moved, bool) {
			tab_.Find<platform::FormLabel>(kLabels[i - 1])->SetCaption(std::to_string(moved.Position()));
			// The first two tune the seat of a kind-18 vehicle's driver.
			if (i == 1)
				RiderTuneX = moved.Position();
			else if (i == 2)
				RiderTuneY = moved.Position();
		};
	}
	auto &action = tab_.Add<platform::FormUpDown>("RjScrollBar");
	auto &frame = tab_.Add<platform::FormUpDown>("RiScrollBar");
	tab_.Add<platform::FormCheckBox>("ChkSpriteSet");
	action.SetRange(0, 999);
	tab_.Add<platform::FormLabel>("LabelRj").SetCaption("Rj:0");
	tab_.Add<platform::FormLabel>("LabelRi").SetCaption("Ri:0");
	action.OnArrow = [this](platform::FormUpDown &moved, bool) {
		// The check box chooses the family the id falls in: position 12 gives 4012, or 5012 when
		// it is ticked. It is read only here, so a change of the box shows at the next arrow
		// click.
		const std::int32_t base = Checked("ChkSpriteSet") ? 5000 : 4000;
		const std::int32_t id = base + moved.Position();
		tab_.Find<platform::FormLabel>("LabelRj")->SetCaption("Rj:" + std::to_string(id));
		const std::int32_t frames = SpriteStepFrameCount(id);
		// Frames count from 0, so 8 frames give the range 0 to 7. An action without frames gives 0
		// to 0 rather than a negative end.
		tab_.Find<platform::FormUpDown>("RiScrollBar")->SetRange(0, std::max(frames - 1, 0));
	};
	frame.OnArrow = [this](platform::FormUpDown &moved, bool) {
		tab_.Find<platform::FormLabel>("LabelRi")->SetCaption("Ri:" + std::to_string(moved.Position()));
	};
	// Made without a click action because the handler needs the button itself. The state lives in
	// its Tag, and the caption follows it.
	auto &walkOrFly = Button("Faspo_WalkOrFly", "飛?", nullptr);
	walkOrFly.OnClick = [](platform::FormControl &button) {
		button.SetTag(button.Tag() == 0 ? 1 : 0);
		button.SetCaption(button.Tag() == 1 ? "Go?" : "飛?");
	};
}

// Runs on each change of Edit3 or Edit4. Text that is not yet a number, such as an emptied field,
// is ignored and the stored value stays.
void TDevPanel::LimitedEdit(std::string_view editName, std::string_view value)
{
	const auto number = DevNumber(value);
	if (!number || replacing_) return;
	if (*number > 10) {
		// Larger values are replaced by 10 and nothing is stored.
		replacing_ = true;
		// replacing_ is up during this call, so a change event raised by SetText returns early.
		// Typing 12 thus shows "10" while the player keeps the earlier value.
		tab_.Find<platform::FormEdit>(editName)->SetText("10");
		replacing_ = false;
		return;
	}
	if (editName == "Edit3")
		LocalPlayer().TestValue = *number;
	else
		LocalPlayer().TestByte = static_cast<std::uint8_t>(*number);
}

void TDevPanel::BuildJumpPanel()
{
	for (const char *name : { "EditMap", "EditX", "EditY" })
		panel4_.Add<platform::FormEdit>(name);
	auto &go = panel4_.Add<platform::FormButton>("btTwinkle");
	go.SetCaption("Go");
	go.OnClick = [this](platform::FormControl &) { JumpClick(); };
	auto &cancel = panel4_.Add<platform::FormButton>("btnTwinkleCancel");
	cancel.SetCaption("Cancle");
	cancel.OnClick = [this](platform::FormControl &) { panel4_.Hide(); };
}

void TDevPanel::JumpClick()
{
	// Sent before the fields are read, so it goes out for a riding player even if a field then
	// turns out not to be a number.
	if ((LocalPlayer().OnRidePet != 0) && net::FConnect != nullptr) net::FConnect->SendMessage(13, 4, 0);
	struct Field {
		const char *edit;
		const char *prompt;
	} fields[] = { { "EditMap", "Enter map number" }, { "EditX", "EnterX coord" }, { "EditY", "EnterY coord" } };
	std::int32_t values[3] = {};
	for (int i = 0; i < 3; ++i) {
		// Fields are checked in the order map, X, Y. The first that is no number shows its own
		// prompt and ends the click with the panel still open.
		const auto number = DevNumber(panel4_.Find<platform::FormEdit>(fields[i].edit)->Text());
		if (!number) {
			form_.Hooks().ShowNotice(fields[i].prompt, 2000);
			return;
		}
		values[i] = *number;
		if (i == 0) LocalPlayer().MapNo = static_cast<std::uint16_t>(values[0]);
	}
	LocalPlayer().PlaceAt(values[1], values[2]);
	// Must come before message 7/0, which takes its target from the jump holder and not from these
	// arguments.
	FillJumpHolder(static_cast<std::uint16_t>(values[0]), values[1], values[2]);
	// Outside the game nothing is sent and the jump stays local.
	if (DevInGame() && net::FConnect != nullptr) net::FConnect->SendMessage(7, 0, 0);
	panel4_.Hide();
}

void TDevPanel::PartyReport()
{
	auto *tree = panel1_.Find<platform::FormTreeView>("TreeView1");
	// Nodes are only added, never removed here, so every report puts a new team node after the
	// earlier ones.
	if (tree == nullptr) return;
	const TPlayer &me = LocalPlayer();
	const platform::FormTreeView::NodeId team = tree->AddNode(-1,
	    "TeamStatus: " + std::to_string(me.TeamState) + "-LeaderID: " + std::to_string(me.TeamLeaderId)
	        + "-PartnerNum: " + std::to_string(me.PartnerCount) + "-NpcCount: " + std::to_string(me.PartnerCount)
	        + "-Following: " + (me.TeamState != 0 ? "T" : "F"));
	// The received member count is limited to the size of the array, so a larger count cannot lead
	// the loop past its end.
	const std::size_t members = std::min<std::size_t>(me.TeamMemberCount, me.TeamMember.size());
	for (std::size_t i = 0; i < members; ++i)
		tree->AddNode(team, "MemberID: " + std::to_string(me.TeamMember[i].Id));
}

void TDevPanel::TestButton()
{
	// Rule 50 is asked of the current map's number, as the debug window's rules are.
	if (!IdAllowsAction(LocalPlayer().MapNo, 50) || FCtrl == nullptr) return;
	// Both switches flip on each accepted press, when the panel is hidden as well as when it is
	// shown.
	DevFlip(FCtrl->DevSwitch1);
	DevFlip(FCtrl->DevSwitch2);
	if (tab_.Visible()) {
		tab_.Hide();
		return;
	}
	tab_.Show();
	// The jump panel floats beside the panel; Go and Cancle hide it again.
	panel4_.Show();
	// Edit3 is refreshed from the player on each opening, while Edit4 keeps the text it had.
	tab_.Find<platform::FormEdit>("Edit3")->SetText(std::to_string(static_cast<std::int32_t>(LocalPlayer().TestValue)));
}

void TDevPanel::MarkArea(std::int32_t X, std::int32_t Y)
{
	marking_ = true;
	// The test is a circle of radius 200 around (X, Y). An offset of 120,150 gives 0.36 + 0.5625 =
	// 0.9225 and is inside; 150,150 gives 1.125 and is outside.
	auto inside = [X, Y](std::int32_t x, std::int32_t y) {
		const double dx = (x - X) / 200.0;
		const double dy = (y - Y) / 200.0;
		return dx * dx + dy * dy <= 1.0;
	};
	for (std::int32_t npc = 1; npc <= 100; ++npc)
		if ((MapNpcAt(npc) != nullptr) && inside(MapNpcField(npc, &THuman::MapX), MapNpcField(npc, &THuman::MapY))) {
			// marked_ is not emptied at the start, so a second call for the same area adds the
			// same numbers again.
			marked_.push_back(npc);
			World().Call(WorldCall::MarkCharacter, ArgText("Diamond", npc));
		}
	for (std::int32_t slot = 1; slot <= 1500; ++slot)
		if ((OtherPlayerAt(slot) != nullptr)
		    && inside(OtherPlayerField(slot, &THuman::MapX), OtherPlayerField(slot, &THuman::MapY))) {
			// Players are numbered from 1001 to 2500 so that they cannot clash with the NPC
			// numbers 1 to 100 in the same list: slot 5 becomes 1005.
			marked_.push_back(1000 + slot);
			World().Call(WorldCall::MarkCharacter, ArgText("Diamond", 1000 + slot));
		}
}

TDevPanel &MakeDevPanel(TForm1 &Form)
{
	// Only the first call uses Form. Later calls return the same panel until FreeDevPanel has run.
	if (!gDevPanel) {
		gDevPanel = std::make_unique<TDevPanel>(Form);
		dev_detail::panel = gDevPanel.get();
	}
	return *gDevPanel;
}

void FreeDevPanel()
{
	// The shared pointer is cleared first, so nothing can reach the panel through DevPanel() while
	// it is being destroyed.
	dev_detail::panel = nullptr;
	gDevPanel.reset();
}

bool TForm1::SmallMapWanted() const
{
	const TDevPanel *panel = DevPanel();
	// Without a panel the answer is no, so this can be asked before the panel is made and after it
	// is freed.
	return panel != nullptr && panel->Checked(DevBox::SmallMap);
}

} // namespace orvel
