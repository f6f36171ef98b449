// The monitor window's pages and requests.
#include "tools/Morla_Monitor.h"

#include <stdexcept>
#include <utility>

#include "base/ByteWriter.h"
#include "net/Kestu_Connect_Send_Tools.h"
#include "platform/Files.h"
#include "tools/ToolsHost.h"
#include "tools/ToolsText.h"
#include "world/IdKinds.h"

namespace orvel {

TForm5 *Form5 = nullptr;
TMonitorManager *MonitorManager = nullptr;

namespace {

using platform::FormButton;
using platform::FormCheckBox;
using platform::FormControl;
using platform::FormLabel;
using platform::FormMemo;
using platform::FormTabSheet;

constexpr std::array<MonitorSlotNames, kMonitorSlots> kMonitorSlotNames { {
	{ "TabSheet3", "GroupBox2", "CheckBox2", "CheckBox5", "Label6", "Label7", "Memo4", "Memo3" },
	{ "TabSheet4", "GroupBox3", "CheckBox3", "CheckBox4", "Label11", "Label12", "Memo7", "Memo6" },
	{ "TabSheet6", "GroupBox4", "CheckBox6", "CheckBox7", "Label16", "Label17", "Memo10", "Memo9" },
} };

struct MonitorSlotButtons {
	const char *set, *cancel, *saveProtocol, *saveChat;
	const char *protocolLabel, *chatLabel;
};
constexpr std::array<MonitorSlotButtons, kMonitorSlots> kMonitorSlotButtons { {
	{ "Button5", "Button9", "Button7", "Button6", "Label8", "Label9" },
	{ "Button11", "Button12", "Button13", "Button14", "Label13", "Label14" },
	{ "Button18", "Button19", "Button20", "Button21", "Label18", "Label19" },
} };

template <class T> T &MonitorFind(const platform::DesktopForm &form, std::string_view name)
{
	T *control = form.Find<T>(name);
	if (control == nullptr) throw std::logic_error("the monitor window has no control " + std::string(name));
	return *control;
}

template <class T> T &MonitorAdd(platform::DesktopForm &form, const char *name, FormControl *parent, std::string caption,
    platform::FormRect bounds = {})
{
	T &control = form.Add<T>(name, parent);
	if (!caption.empty()) control.SetCaption(std::move(caption));
	if (bounds.width != 0) control.SetBounds(bounds);
	return control;
}

FormMemo &MonitorMemo(platform::DesktopForm &form, const char *name, FormControl *parent, platform::FormRect bounds)
{
	FormMemo &memo = form.Add<FormMemo>(name, parent);
	memo.SetBounds(bounds);
	memo.SetScrollBars(true, true);
	return memo;
}

// An edit's whole number; false for empty or other text.
bool MonitorNumber(const platform::FormEdit &edit, std::int32_t &value) { return ToolsReadInt(edit.Text(), value); }

} // namespace

const MonitorSlotNames &MonitorSlot(int slot) { return kMonitorSlotNames.at(static_cast<std::size_t>(slot - 1)); }

TForm5::TForm5()
    : form_("Form5", "Form5")
    , dialog_("Form5Dialog")
{
	Build();
}

platform::FormMemo &TForm5::Memo(std::string_view name) const { return MonitorFind<FormMemo>(form_, name); }
platform::FormEdit &TForm5::Edit(std::string_view name) const { return MonitorFind<platform::FormEdit>(form_, name); }
platform::FormCheckBox &TForm5::Check(std::string_view name) const { return MonitorFind<FormCheckBox>(form_, name); }
platform::FormLabel &TForm5::Label(std::string_view name) const { return MonitorFind<FormLabel>(form_, name); }
platform::FormGroupBox &TForm5::Group(std::string_view name) const
{
	return MonitorFind<platform::FormGroupBox>(form_, name);
}
platform::FormPageControl &TForm5::Pages(std::string_view name) const
{
	return MonitorFind<platform::FormPageControl>(form_, name);
}

void TForm5::AddLine(std::string_view memo, std::string line) { Memo(memo).AddLine(std::move(line)); }

void TForm5::ToggleShown()
{
	if (form_.Visible())
		form_.Hide();
	else
		form_.Show();
}

void TForm5::Build()
{
	platform::DesktopForm &f = form_;
	f.SetBounds({ 114, 73, 794, 605 });
	f.OnClose = [](platform::DesktopForm &form) { form.Hide(); };
	MonitorAdd<FormLabel>(f, "Label2", nullptr, "命令下達使用:　");
	MonitorAdd<FormLabel>(f, "Label3", nullptr, "持續監控用:　");
	auto &pages = MonitorAdd<platform::FormPageControl>(f, "PageControl1", nullptr, {}, { 0, 8, 785, 577 });
	const auto click = [](FormButton &button, std::function<void()> action) {
		button.OnClick = [action = std::move(action)](FormControl &) { action(); };
	};

	// Server monitoring.
	FormTabSheet &server = MonitorAdd<FormTabSheet>(f, "TabSheet1", &pages, "伺服器監控");
	const std::pair<const char *, const char *> queries[] = { { "Button1", "查連線狀態" }, { "Button2", "查上/連線數" },
		{ "Button3", "查戰場數" }, { "Button4", "查場景人數" } };
	for (std::uint8_t i = 0; i < 4; ++i)
		click(MonitorAdd<FormButton>(f, queries[i].first, &server, queries[i].second),
		    [this, sub = static_cast<std::uint8_t>(i + 2)] { QueryClick(sub); });
	MonitorAdd<FormLabel>(f, "Label1", &server, "命令用:　");
	MonitorMemo(f, "Memo1", &server, { 0, 156, 353, 389 });
	MonitorAdd<FormLabel>(f, "Label4", &server, "持續監控用:　");
	MonitorMemo(f, "Memo2", &server, { 360, 156, 417, 389 });
	auto &items = MonitorAdd<platform::FormGroupBox>(f, "GroupBox1", &server, "持續監控項目");
	MonitorAdd<FormCheckBox>(f, "CheckBox1", &items, "伺服器連線狀態");
	MonitorAdd<FormLabel>(f, "Label10", &items, "v").SetVisible(false);
	click(MonitorAdd<FormButton>(f, "Button8", &items, "設定監控"), [this] { Button8Click(); });
	click(MonitorAdd<FormButton>(f, "Button22", &items, "取消監控"), [this] { Button22Click(); });

	// Player monitoring, with its three trace slots.
	FormTabSheet &players = MonitorAdd<FormTabSheet>(f, "TabSheet2", &pages, "玩家監控");
	MonitorAdd<FormLabel>(f, "Label5", &players, "ID:");
	f.Add<platform::FormEdit>("Edit1", &players).SetText("0");
	click(MonitorAdd<FormButton>(f, "Button10", &players, "查所在分流"), [this] { Button10Click(); });
	MonitorAdd<FormLabel>(f, "Label15", &players, "Str:");
	f.Add<platform::FormEdit>("Edit2", &players);
	click(MonitorAdd<FormButton>(f, "Button17", &players, "查同IP角色"), [this] { Button17Click(); });
	MonitorAdd<FormLabel>(f, "Label20", &players, "thingid");
	f.Add<platform::FormEdit>("Edit3", &players);
	click(MonitorAdd<FormButton>(f, "Button25", &players, "物品id"), [this] { Button25Click(); });
	MonitorAdd<FormLabel>(f, "Label21", &players, "thingidx");
	f.Add<platform::FormEdit>("Edit4", &players);
	click(MonitorAdd<FormButton>(f, "Button26", &players, "刪物品idx"), [this] { Button26Click(); });
	MonitorMemo(f, "Memo5", &players, { 400, 0, 377, 129 });
	auto &slots = MonitorAdd<platform::FormPageControl>(f, "PageControl2", &players, {}, { 0, 128, 777, 417 });
	slots.OnChange = [this](FormControl &) { PageControl2Change(); };
	for (int slot = 1; slot <= kMonitorSlots; ++slot) {
		const MonitorSlotNames &n = MonitorSlot(slot);
		const MonitorSlotButtons &b = kMonitorSlotButtons[static_cast<std::size_t>(slot - 1)];
		FormTabSheet &page = MonitorAdd<FormTabSheet>(f, n.page, &slots, "監控" + std::to_string(slot));
		auto &group = MonitorAdd<platform::FormGroupBox>(f, n.group, &page, "監控設定(對象" + std::to_string(slot) + ": xxxxx)");
		MonitorAdd<FormCheckBox>(f, n.protocolBox, &group, "協定追蹤");
		MonitorAdd<FormCheckBox>(f, n.chatBox, &group, "對話內容");
		MonitorAdd<FormLabel>(f, n.protocolMark, &group, "v").SetVisible(false);
		MonitorAdd<FormLabel>(f, n.chatMark, &group, "v").SetVisible(false);
		FormButton &set = MonitorAdd<FormButton>(f, b.set, &group, "設定監控");
		set.SetTextColour(0x0000FF);
		set.SetBold(true);
		click(set, [this] { Button5Click(); });
		FormButton &cancel = MonitorAdd<FormButton>(f, b.cancel, &group, "取消監控");
		cancel.SetTextColour(0xFF0000);
		cancel.SetBold(true);
		click(cancel, [this] { Button12Click(); });
		click(MonitorAdd<FormButton>(f, b.saveProtocol, &group, "協定存檔"), [this] { Button7Click(); });
		click(MonitorAdd<FormButton>(f, b.saveChat, &group, "對話存檔"), [this] { Button6Click(); });
		MonitorAdd<FormLabel>(f, b.protocolLabel, &page, "協定追蹤用:　");
		MonitorAdd<FormLabel>(f, b.chatLabel, &page, "對話監控用:　");
		MonitorMemo(f, n.protocolMemo, &page, { 0, 136, 217, 233 });
		MonitorMemo(f, n.chatMemo, &page, { 216, 136, 553, 233 });
	}

	// Support tools.
	FormTabSheet &support = MonitorAdd<FormTabSheet>(f, "TabSheet5", &pages, "支援工具");
	const std::pair<const char *, const char *> logs[] = { { "Button15", "金錢增幅" }, { "Button16", "經驗值增幅" },
		{ "Button23", "IV增幅" }, { "Button24", "銷售記錄查詢" } };
	for (std::uint8_t i = 0; i < 4; ++i)
		click(MonitorAdd<FormButton>(f, logs[i].first, &support, logs[i].second),
		    [this, selector = static_cast<std::uint8_t>(i + 1)] { AdditionLogClick(selector); });
	MonitorMemo(f, "Memo8", &support, { 152, 8, 617, 513 });

	pages.SetActivePageIndex(1);
}

int TForm5::ActiveSlot() const { return Pages("PageControl2").ActivePageIndex() + 1; }

namespace {

void MonitorSend(std::uint8_t sub, std::string param)
{
	if (MonitorManager != nullptr) MonitorManager->Param = std::move(param);
	Tools()->Send(200, sub);
}

} // namespace

void TForm5::Button8Click()
{
	const std::uint16_t mask = Check("CheckBox1").Checked() ? 1 : 0;
	if (mask == 0) return;
	MonitorSend(1, base::ByteWriter().U16(mask).Take());
	if (MonitorManager != nullptr) MonitorManager->Param.clear();
}

void TForm5::Button22Click() { MonitorSend(1, base::ByteWriter().U16(0).Take()); }

void TForm5::QueryClick(std::uint8_t sub) { MonitorSend(sub, {}); }

void TForm5::Button10Click()
{
	std::int32_t id = 0;
	if (!MonitorNumber(Edit("Edit1"), id) || id == 0) return;
	MonitorSend(101, base::ByteWriter().I32(id).Take());
}

void TForm5::Button17Click()
{
	const std::string &text = Edit("Edit2").Text();
	if (text.empty()) return;
	const net::MonitorAddress address = net::ParseMonitorAddress(text);
	if (address.outcome == net::MonitorAddress::Outcome::Empty) return;
	if (address.outcome == net::MonitorAddress::Outcome::Invalid) {
		AddLine("Memo5", "IP Set Error!!");
		if (MonitorManager != nullptr) MonitorManager->Param.clear();
		return;
	}
	MonitorSend(102, std::string(address.parts.begin(), address.parts.end()));
}

void TForm5::SendTrace(std::uint8_t slot, std::int32_t id, std::uint16_t flags)
{
	MonitorSend(103, base::ByteWriter().U8(slot).I32(id).U16(flags).Take());
}

void TForm5::Button5Click()
{
	const platform::FormEdit &edit = Edit("Edit1");
	if (edit.Text().empty()) return;
	std::int32_t id = 0;
	if (!MonitorNumber(edit, id)) return AddLine("Memo5", "Set Error!!");
	if (id == 0) return AddLine("Memo5", "ID=0!!");
	if (id > 4500000) id %= 4500000;
	const int slot = ActiveSlot();
	const MonitorSlotNames &n = MonitorSlot(slot);
	const std::uint16_t flags = (Check(n.protocolBox).Checked() ? 1 : 0) | (Check(n.chatBox).Checked() ? 2 : 0);
	if (flags == 0) return;
	const std::int32_t old = MonitorManager != nullptr ? MonitorManager->Targets[static_cast<std::size_t>(slot - 1)] : 0;
	const auto send = [this, slot, id, flags] { SendTrace(static_cast<std::uint8_t>(slot), id, flags); };
	if (old != 0 && old != id)
		return dialog_.Ask("調整監控ID\r" + std::to_string(old) + " -> " + std::to_string(id) + "\r確定嗎?", send);
	send();
}

void TForm5::Button12Click()
{
	const int slot = ActiveSlot();
	const std::int32_t id = MonitorManager != nullptr ? MonitorManager->Targets[static_cast<std::size_t>(slot - 1)] : 0;
	if (id != 0) SendTrace(static_cast<std::uint8_t>(slot), id, 0);
}

void TForm5::Button25Click()
{
	std::int32_t id = 0, item = 0;
	if (!MonitorNumber(Edit("Edit1"), id) || !MonitorNumber(Edit("Edit3"), item) || item < 0 || item > 65535) return;
	if (id == 0 || item == 0) return;
	MonitorSend(104, base::ByteWriter().U8(1).I32(id).U16(static_cast<std::uint16_t>(item)).Take());
}

void TForm5::Button26Click()
{
	std::int32_t id = 0, item = 0, index = 0;
	if (!MonitorNumber(Edit("Edit1"), id) || !MonitorNumber(Edit("Edit3"), item) || item < 0 || item > 65535
	    || !MonitorNumber(Edit("Edit4"), index))
		return;
	if (id == 0 || item == 0 || index == 0) return;
	// The bag index goes out as its low byte (300 sends 44).
	MonitorSend(104,
	    base::ByteWriter().U8(2).I32(id).U16(static_cast<std::uint16_t>(item)).U8(static_cast<std::uint8_t>(index)).Take());
}

void TForm5::AdditionLogClick(std::uint8_t selector)
{
	if (selector == 4) {
		ToolsHost *host = Tools();
		if (IdKindOf(host->PlayerId()) != IdKindMonitor) return;
	}
	MonitorSend(201, std::string(1, static_cast<char>(selector)));
}

void TForm5::Button7Click() { SaveTrace(true); }

void TForm5::Button6Click() { SaveTrace(false); }

void TForm5::SaveTrace(bool protocol)
{
	const int slot = ActiveSlot();
	const MonitorSlotNames &n = MonitorSlot(slot);
	const std::string file = std::string(protocol ? "Data\\SaveProtocol_" : "Data\\SaveChannel_") + std::to_string(slot)
	    + ".txt";
	const std::string memo = protocol ? n.protocolMemo : n.chatMemo;
	dialog_.Ask("確定存檔至" + file, [this, file, memo] {
		std::string bytes;
		for (const std::string &line : Memo(memo).Lines())
			bytes += ToolsBig5(line) + "\r\n";
		// The traces hold players' whispers: only the owner may read the file.
		if (platform::WritePrivateGameFile(file, bytes))
			dialog_.Tell(file + "存檔成功");
		else
			dialog_.Tell(file + " could not be saved");
	});
}

void TForm5::PageControl2Change()
{
	const int slot = ActiveSlot();
	const std::int32_t id = MonitorManager != nullptr ? MonitorManager->Targets[static_cast<std::size_t>(slot - 1)] : 0;
	Edit("Edit1").SetText(std::to_string(id));
}

} // namespace orvel
