// The game-master window's pages and its own actions.
#include "tools/Hobra_GmForm.h"

#include <stdexcept>
#include <tuple>
#include <utility>

#include "net/BodyReader.h"
#include "platform/Clock.h"
#include "tools/Hobra_GmManage.h"
#include "tools/ToolsHost.h"
#include "rules/SmallFunctions.h"
#include "tools/ToolsText.h"

namespace orvel {

// Builds the game-master window once, in the constructor, as a tree of named controls, and handles
// the clicks that do local work. Handlers find their controls again by name through GmFind, so a
// name changed in a build method must be changed in the handlers too. On the letters page, clicks
// on the grid fill RecipientList, and the two request buttons walk it, setting GMTargets->TargetId
// before each send. The timed page only gets its controls and handlers here, and the start buttons
// it stores in startButtons_ are what SlotRunning reads later.
TGmForm *GmForm = nullptr;

namespace {

using platform::FormButton;
using platform::FormCheckBox;
using platform::FormControl;
using platform::FormEdit;
using platform::FormLabel;
using platform::FormMemo;
using platform::FormPageControl;
using platform::FormStringGrid;
using platform::FormTabSheet;

// Pairs the name a control is looked up by with the text it shows. Both are plain pointers to
// literals, so a table of these needs no storage of its own.
struct GmCaption {
	const char *name;
	const char *caption;
};

// The command buttons whose clicks do nothing, page by page.
constexpr GmCaption kGmBoardButtons[] = { { "Button1", "Refresh" }, { "Button2", "Delete" },
	{ "Button40", "禁水桶" }, { "Button41", "解禁水桶" }, { "Button42", "Filter ID" }, { "Button43", "KeyWord" } };
constexpr GmCaption kGmOnlineButtons[] = { { "Button3", "連續觀戰" }, { "Button4", "連續跟蹤" },
	{ "Button44", "拍照目錄" } };
// The loop over this table keeps no reference to the buttons and sets no OnClick. A button with an
// action is added on its own, as Button62 is.
constexpr GmCaption kGmFunctionButtons[] = { { "Button8", "問問題" }, { "Button16", "到玩家" },
	{ "Button52", "查分流" }, { "Button38", "更換團徽" }, { "Button39", "解禁團徽" }, { "Button9", "禁言" },
	{ "Button10", "解禁言" }, { "Button25", "禁名單" }, { "Button49", "鎖帳號" }, { "Button50", "解帳號" },
	{ "Button51", "鎖名單" }, { "Button56", "以ID禁言IP" }, { "Button57", "解禁言IP" }, { "Button58", "禁IP名單" },
	{ "Button11", "出生地" }, { "Button17", "抓玩家" }, { "Button15", "全頻" }, { "Button12", "查玩家" },
	{ "Button18", "斷線" }, { "Button35", "強斷線" }, { "Button22", "密頻" }, { "Button32", "外掛場" },
	{ "Button33", "黑名單" }, { "Button28", "姓名" }, { "Button29", "姓名數" }, { "Button19", "查位置" },
	{ "Button20", "依名字查ID" }, { "Button6", "廣播" }, { "Button14", "關人" }, { "Button21", "放人" },
	{ "Button24", "關名單" }, { "Button23", "鎖單一角色" }, { "Button30", "解單一角色" },
	{ "Button31", "鎖單一名單" }, { "Button34", "列留言" }, { "Button27", "列玩家" }, { "Button26", "觀戰" },
	{ "Button13", "改名" }, { "Button54", "改組織名" }, { "Button45", "查玩家IP" }, { "Button60", "以IP查帳號" },
	{ "Button63", "鎖IP" }, { "Button64", "解IP" }, { "Button65", "鎖IP名單" }, { "Button72", "解帳號IP鎖" },
	{ "Button66", "Login Valnor" }, { "GMGetSaveLockPwd", "查交易鎖密碼" }, { "Button67", "鎖道具裝備" },
	{ "Button69", "解道具裝備" }, { "Button68", "依流水號鎖" }, { "Button70", "依流水號解" },
	{ "Button71", "查鎖裝單" } };

// The muted-channel boxes and their weights.
struct GmChannelBox {
	const char *name;
	const char *caption;
	// Each box has its own power of two, so a sum stands for exactly one set of boxes: 6 can only
	// be 2 + 4.
	int weight;
	// The state at the build. The checked boxes weigh 1 and 2, which is why Label26 starts at "3";
	// change one and the other must follow.
	bool checked;
	// A hidden box is still created and still counted by ChannelKeyClick if it is checked.
	bool visible;
};
constexpr GmChannelBox kGmChannelBoxes[] = { { "CheckBox3", "全(1)", 1, true, true },
	{ "CheckBox4", "輕(2)", 2, true, true }, { "CheckBox5", "密(4)", 4, false, true },
	{ "CheckBox6", "隊(8)", 8, false, true }, { "CheckBox7", "組(16)", 16, false, true },
	{ "CheckBox9", "盟(32)", 32, false, false }, { "CheckBox8", "GM(64)", 64, false, true } };

// An empty caption leaves the control's own caption untouched. The reference returned lets the
// caller set a handler or a state in the same statement.
template <class T> T &GmAdd(platform::DesktopForm &form, const char *name, FormControl *parent, std::string caption = {})
{
	T &control = form.Add<T>(name, parent);
	if (!caption.empty()) control.SetCaption(std::move(caption));
	return control;
}

FormTabSheet &GmPage(platform::DesktopForm &form, FormPageControl &pages, const char *name, const char *caption)
{
	return GmAdd<FormTabSheet>(form, name, &pages, caption);
}

// The grid starts with a single row, row 0, and no fixed rows. Code that appends at RowCount()
// therefore puts its first entry in row 1 and leaves row 0 for a header or empty.
FormStringGrid &GmCentreGrid(platform::DesktopForm &form, const char *name, FormControl *page)
{
	FormStringGrid &grid = form.Add<FormStringGrid>(name, page);
	grid.SetColCount(3);
	grid.SetRowCount(1);
	grid.SetFixed(0, 0);
	grid.SetRowHeight(16);
	grid.SetRowSelect(true);
	grid.SetCurrent(0, 0);
	return grid;
}

// Joins stem and number without padding: "Label" and 31 give "Label31".
std::string GmSlotName(const char *stem, int slot) { return stem + std::to_string(slot); }

// A name that is not found throws instead of returning null, so callers use the result unchecked.
// The form is const here but the control is not, which lets the const getters below hand out
// controls that can be changed.
template <class T> T &GmFind(const platform::DesktopForm &form, std::string_view name)
{
	T *control = form.Find<T>(name);
	if (control == nullptr) throw std::logic_error("the game-master window has no control " + std::string(name));
	return *control;
}

} // namespace

// The handlers set in Build capture this, so the object must stay at its address while the form
// lives; the header deletes copying for that reason among others.
TGmForm::TGmForm()
    : form_("GmForm", "GmForm")
    , dialog_("GmFormDialog")
{
	Build();
}

platform::FormMemo &TGmForm::Memo(std::string_view name) const { return GmFind<FormMemo>(form_, name); }
platform::FormStringGrid &TGmForm::Grid(std::string_view name) const { return GmFind<FormStringGrid>(form_, name); }
platform::FormEdit &TGmForm::Edit(std::string_view name) const { return GmFind<FormEdit>(form_, name); }
platform::FormCheckBox &TGmForm::Check(std::string_view name) const { return GmFind<FormCheckBox>(form_, name); }
platform::FormButton &TGmForm::Button(std::string_view name) const { return GmFind<FormButton>(form_, name); }
platform::FormLabel &TGmForm::Label(std::string_view name) const { return GmFind<FormLabel>(form_, name); }
platform::FormPageControl &TGmForm::Pages(std::string_view name) const
{
	return GmFind<FormPageControl>(form_, name);
}

void TGmForm::AddLine(std::string_view memo, std::string line) { Memo(memo).AddLine(std::move(line)); }

// Pages are numbered in the order they are added, and the fixed indexes 0 and 4 used elsewhere
// depend on it. A page inserted before TabSheet5 would shift them.
void TGmForm::Build()
{
	platform::DesktopForm &f = form_;
	f.SetBounds({ 212, 107, 613, 507 });
	// Closing only hides the window, so its texts, the recipients and the running broadcast slots
	// are kept until it is shown again.
	f.OnClose = [](platform::DesktopForm &form) { form.Hide(); };
	FormPageControl &pages = f.Add<FormPageControl>("PageControl1");
	pages.SetBounds({ 0, 0, 605, 480 });

	// Character reports.
	FormTabSheet &chars = GmPage(f, pages, "TabSheet1", "TabSheet1");
	FormPageControl &charPages = f.Add<FormPageControl>("PageControl3", &chars);
	for (const auto &[sheet, caption, memo] : { std::tuple { "TabSheet11", "角色1", "Memo1" },
	         std::tuple { "TabSheet12", "角色2", "Memo9" } }) {
		FormTabSheet &page = GmPage(f, charPages, sheet, caption);
		f.Add<FormMemo>(memo, &page).SetScrollBars(true, true);
	}

	// The message board.
	FormTabSheet &board = GmPage(f, pages, "TabSheet2", "留言板");
	FormStringGrid &boardGrid = f.Add<FormStringGrid>("StringGrid1", &board);
	boardGrid.SetColCount(4);
	boardGrid.SetRowCount(4);
	boardGrid.SetRowSelect(true);
	for (const auto &[col, width] : { std::pair { 0, 64 }, std::pair { 1, 49 }, std::pair { 2, 70 }, std::pair { 3, 148 } })
		boardGrid.SetColWidth(col, width);
	f.Add<FormMemo>("Memo2", &board).SetText("Memo2");
	f.Add<FormEdit>("Edit1", &board).SetText("0");
	for (const GmCaption &b : kGmBoardButtons)
		GmAdd<FormButton>(f, b.name, &board, b.caption);
	GmAdd<FormButton>(f, "Button55", &board, "公共留言版").OnClick = [](FormControl &) {
		Tools()->ShowNoticeBoard();
	};

	// Online players.
	FormTabSheet &online = GmPage(f, pages, "TabSheet3", "線上玩家");
	f.Add<FormEdit>("Edit2", &online);
	GmAdd<FormLabel>(f, "Label3", &online, "0");
	GmAdd<FormLabel>(f, "Label5", &online, "None        ");
	GmAdd<FormLabel>(f, "Label19", &online, "0");
	for (const GmCaption &b : kGmOnlineButtons)
		GmAdd<FormButton>(f, b.name, &online, b.caption);
	GmAdd<FormCheckBox>(f, "CheckBox1", &online, "Photo");

	// Organisations.
	FormTabSheet &guilds = GmPage(f, pages, "TabSheet4", "組織");
	f.Add<FormEdit>("Edit3", &guilds);
	GmAdd<FormButton>(f, "Button5", &guilds, "Search");
	for (const char *label : { "Label7", "Label10", "Label12" })
		GmAdd<FormLabel>(f, label, &guilds, "None");
	f.Add<FormStringGrid>("StringGrid2", &guilds).SetRowCount(100);
	f.Add<FormMemo>("Memo3", &guilds);
	f.Add<FormMemo>("Memo4", &guilds).SetScrollBars(false, true);

	// The fifth page added, hence index 4, the page made active at the end of Build and again by
	// Button61Click.
	BuildFunctionPage(GmPage(f, pages, "TabSheet5", "Function"));

	// Teleport destinations.
	FormTabSheet &teleport = GmPage(f, pages, "TabSheet6", "瞬移");
	f.Add<FormEdit>("Edit6", &teleport).SetText("Edit6");
	f.Add<FormEdit>("Edit7", &teleport).SetText("Edit7");
	f.Add<FormEdit>("Edit8", &teleport).SetText("Edit8");
	f.Add<platform::FormTreeView>("TreeView1", &teleport).OnClick = [this](FormControl &) { TreeView1Click(); };
	GmAdd<FormButton>(f, "Button7", &teleport, "OK");
	GmAdd<FormButton>(f, "Button36", &teleport, "Close Form").OnClick = [this](FormControl &) { form_.Hide(); };

	// The game-master centre.
	FormTabSheet &centre = GmPage(f, pages, "TabSheet10", "GM中心");
	BuildLettersPage(centre);

	BuildTimedPage(GmPage(f, pages, "TabSheet13", "自動發言"));

	// The hidden IP page.
	FormTabSheet &ip = GmPage(f, pages, "TabSheet14", "IP:");
	// The tab, the memo and the clear button are each hidden by their own flag, so showing the
	// page in full means turning on all three.
	ip.SetTabVisible(false);
	FormMemo &memo11 = f.Add<FormMemo>("Memo11", &ip);
	memo11.SetScrollBars(true, true);
	memo11.SetVisible(false);
	FormButton &clear = GmAdd<FormButton>(f, "Button61", &ip, "Clear");
	clear.SetVisible(false);
	clear.OnClick = [this](FormControl &) { Button61Click(); };

	// Set last, because page 4 must exist before it can be made active.
	pages.SetActivePageIndex(4);
}

void TGmForm::BuildFunctionPage(platform::FormControl &page)
{
	platform::DesktopForm &f = form_;
	f.Add<FormEdit>("IDEdit", &page).SetText("0");
	f.Add<platform::FormComboBox>("StrEdit", &page);
	// Makes IPEdit1 to IPEdit4, one for each part of an address. Three characters are enough for
	// the largest part, 255.
	for (int part = 1; part <= 4; ++part) {
		FormEdit &edit = f.Add<FormEdit>(GmSlotName("IPEdit", part), &page);
		edit.SetMaxLength(3);
		edit.SetText("0");
		edit.SetHint("(0~255)");
	}
	platform::FormGroupBox &choose = GmAdd<platform::FormGroupBox>(f, "GroupBox1", &page, "選擇角色");
	GmAdd<platform::FormRadioButton>(f, "RadioButton1", &choose, "角色1").SetChecked(true);
	GmAdd<platform::FormRadioButton>(f, "RadioButton2", &choose, "角色2");
	for (int answer = 1; answer <= 4; ++answer)
		f.Add<FormEdit>(GmSlotName("Ans", answer), &page);
	f.Add<platform::FormComboBox>("ComboBox1", &page).SetItems({ "1", "3", "5", "永久" });
	f.Add<FormMemo>("Memo6", &page);
	GmAdd<FormCheckBox>(f, "CheckBox2", &page, "戴耳機");
	FormEdit &account = f.Add<FormEdit>("GSIDEdit", &page);
	// The length byte of 16/43 holds at most 255 bytes of the account text.
	account.OnChange = [](FormControl &control) {
		// The cast holds because this handler is set only on GSIDEdit, which is a FormEdit.
		auto &edit = static_cast<FormEdit &>(control);
		// The limit counts Big5 bytes, not characters: 128 two-byte characters already make 256
		// bytes and are cut.
		const std::string big5 = ToolsBig5(edit.Text());
		// The text is written back only when it is too long, so ordinary typing is left alone. If
		// setting the text raises OnChange again, the shortened text passes the test and the
		// handler ends there.
		if (big5.size() > kGmLongestAccount) edit.SetText(ToolsShown(CutBig5Bytes(big5, kGmLongestAccount)));
	};
	for (const char *name : { "Edit5", "Edit9", "Edit10" })
		f.Add<FormEdit>(name, &page).SetText("0");
	f.Add<FormMemo>("Memo5", &page).SetScrollBars(false, true);
	// Memo5 is the memo that AddRecordLines and AddTextLine write to; Button53 below does the same
	// for Memo10.
	GmAdd<FormButton>(f, "Button37", &page, "Clear").OnClick = [this](FormControl &) { Memo("Memo5").Clear(); };
	f.Add<FormMemo>("Memo10", &page).SetScrollBars(false, true);
	GmAdd<FormButton>(f, "Button53", &page, "Clear").OnClick = [this](FormControl &) { Memo("Memo10").Clear(); };
	platform::FormGroupBox &muted = GmAdd<platform::FormGroupBox>(f, "GroupBox2", &page, "禁言頻道");
	for (const GmChannelBox &box : kGmChannelBoxes) {
		FormCheckBox &check = GmAdd<FormCheckBox>(f, box.name, &muted, box.caption);
		check.SetChecked(box.checked);
		check.SetVisible(box.visible);
		// Set after SetChecked, so the initial ticks cannot run ChannelKeyClick. At this point
		// Label26 and the later boxes do not exist yet, and looking them up would throw.
		check.OnClick = [this](FormControl &) { ChannelKeyClick(); };
	}
	GmAdd<FormLabel>(f, "Label26", &muted, "3");
	GmAdd<FormButton>(f, "Button62", &page, "查對應Id").OnClick = [this](FormControl &) { Button62Click(); };
	for (const GmCaption &b : kGmFunctionButtons)
		GmAdd<FormButton>(f, b.name, &page, b.caption);
}

void TGmForm::BuildLettersPage(platform::FormControl &centre)
{
	platform::DesktopForm &f = form_;
	FormPageControl &centrePages = f.Add<FormPageControl>("PageControl2", &centre);
	FormTabSheet &onlineList = GmPage(f, centrePages, "TabSheet7", "在線名單");
	GmCentreGrid(f, "StringGrid3", &onlineList);
	FormTabSheet &channels = GmPage(f, centrePages, "TabSheet8", "所有頻道");
	GmCentreGrid(f, "StringGrid4", &channels);
	f.Add<FormMemo>("Memo7", &channels);
	FormTabSheet &letters = GmPage(f, centrePages, "TabSheet9", "信件");
	// The columns are filled by TGmManage::AddPlayerLetter as player id, time and text; the click
	// handler depends on the id being in column 0.
	FormStringGrid &grid = GmCentreGrid(f, "StringGrid5", &letters);
	grid.SetDefaultColWidth(48);
	grid.OnClick = [this](FormControl &) { StringGrid5Click(); };
	grid.OnKeyDown = [this](FormControl &, const platform::FormKey &key) { StringGrid5KeyDown(key); };
	// The key is not looked at: releasing any key ends the adding mode.
	grid.OnKeyUp = [this](FormControl &, const platform::FormKey &) { StringGrid5KeyUp(); };
	f.Add<FormEdit>("Edit4", &letters);
	f.Add<FormMemo>("Memo8", &letters).SetScrollBars(false, true);
	GmAdd<FormButton>(f, "Button46", &letters, "傳送").OnClick = [this](FormControl &) { Button46Click(); };
	GmAdd<FormButton>(f, "Button47", &letters, "清除").OnClick = [this](FormControl &) { Button47Click(); };
	GmAdd<FormButton>(f, "Button48", &letters, "查玩家").OnClick = [this](FormControl &) { Button48Click(); };
	// Index 2 is the letters sheet, the third one added above.
	centrePages.SetActivePageIndex(2);
}

void TGmForm::BuildTimedPage(platform::FormControl &page)
{
	platform::DesktopForm &f = form_;
	for (int slot = 1; slot <= kGmTimedSlots; ++slot) {
		// Slots 1 to 5 take Label31 to Label35 here and Label36 to Label40 for the unit label
		// below. A sixth slot would need Label36, which slot 1 already uses, so raising
		// kGmTimedSlots means renumbering these labels.
		GmAdd<FormLabel>(f, GmSlotName("Label", 30 + slot).c_str(), &page, "邱比特吶喊" + std::to_string(slot) + ":");
		f.Add<FormEdit>(GmSlotName("MsgEdit", slot), &page);
		f.Add<FormEdit>(GmSlotName("TimeEdit", slot), &page).SetText("1");
		GmAdd<FormLabel>(f, GmSlotName("Label", 35 + slot).c_str(), &page, "分");
		FormButton &start = GmAdd<FormButton>(f, GmSlotName("BtnStart", slot).c_str(), &page, "開始");
		// The slot is captured by value, so each button keeps its own number after the loop has
		// moved on.
		start.OnClick = [this, slot](FormControl &) { BtnStartClick(slot); };
		// Slots count from 1 and the array from 0. SlotRunning dereferences this pointer without a
		// null check, so every slot must be filled here.
		startButtons_[static_cast<std::size_t>(slot - 1)] = &start;
		FormButton &stop = GmAdd<FormButton>(f, GmSlotName("BtnStop", slot).c_str(), &page, "停止");
		// Start enabled and stop disabled is the idle state, the same one StopSlot restores.
		stop.SetEnabled(false);
		stop.OnClick = [this, slot](FormControl &) { BtnStopClick(slot); };
	}
	GmAdd<FormButton>(f, "Button59", &page, "全停").OnClick = [this](FormControl &) { Button59Click(); };
}

// ---- The letters page.

void TGmForm::StringGrid5Click()
{
	const FormStringGrid &grid = Grid("StringGrid5");
	const int row = grid.Row();
	if (row <= 0) return; // row 0 stays empty: letters start at row 1
	const std::string id = grid.Cell(0, row);
	if (!AddToSelection) {
		// Memo8 shows what RecipientList holds, so the two are always cleared and extended
		// together.
		RecipientList.clear();
		Memo("Memo8").Clear();
		AddLine("Memo8", "傳送玩家");
	}
	RecipientList.push_back(id);
	AddLine("Memo8", "玩家ID: " + id);
}

// The flag is worked out afresh at each key press and is true only if the shift state equals
// ssCtrl exactly.
void TGmForm::StringGrid5KeyDown(const platform::FormKey &key) { AddToSelection = key.shift == platform::ssCtrl; }

void TGmForm::StringGrid5KeyUp() { AddToSelection = false; }

// Leaves the same state as a plain click just before its id is added: no recipients and only the
// heading in the memo.
void TGmForm::Button47Click()
{
	RecipientList.clear();
	Memo("Memo8").Clear();
	AddLine("Memo8", "傳送玩家");
}

bool TGmForm::RecipientId(const std::string &entry, std::int32_t &id) { return ToolsReadInt(entry, id); }

// Stores the same reply for each recipient and sends one request for each. The recipients stay in
// the list afterwards, so a second click stores and asks again.
void TGmForm::Button46Click()
{
	const std::string text = ToolsBig5(Edit("Edit4").Text());
	// With no text or no recipients nothing is stored and nothing is sent.
	if (text.empty() || RecipientList.empty()) return;
	ToolsHost *host = Tools();
	for (const std::string &entry : RecipientList) {
		std::int32_t id = 0;
		// Ends the whole run, not just this entry. With "5", "x", "7" the reply for 5 is already
		// stored and requested, and 7 is never reached.
		if (!RecipientId(entry, id)) return;
		// Stored before the request goes out, so the reply is already in the table when
		// SendMailsTo searches it for this player id.
		if (GmManage != nullptr) GmManage->StoreMail(id, text, platform::Now());
		// Send is given only the two codes, so the target must be in place before the call and is
		// overwritten for each recipient.
		if (GMTargets != nullptr) GMTargets->TargetId = id;
		host->Send(199, 1);
	}
}

// Sends the same 199/1 requests as Button46Click but stores no reply, so it needs no text. It too
// stops at the first entry that is not a number.
void TGmForm::Button48Click()
{
	ToolsHost *host = Tools();
	for (const std::string &entry : RecipientList) {
		std::int32_t id = 0;
		if (!RecipientId(entry, id)) return;
		if (GMTargets != nullptr) GMTargets->TargetId = id;
		host->Send(199, 1);
	}
}

// ---- The command page.

std::string TGmForm::AccountText() const
{
	return std::string(CutBig5Bytes(ToolsBig5(Edit("GSIDEdit").Text()), kGmLongestAccount));
}

void TGmForm::Button62Click()
{
	if (Edit("GSIDEdit").Text().empty()) return;
	Tools()->Send(16, 43);
}

// Adds up the weights from scratch at each click instead of adjusting the old sum, so the label
// cannot drift from the boxes. With only CheckBox4 and CheckBox6 checked it shows 2 + 8 = 10.
void TGmForm::ChannelKeyClick()
{
	FormLabel &key = Label("Label26");
	key.SetCaption("0");
	int sum = 0;
	for (const GmChannelBox &box : kGmChannelBoxes)
		if (Check(box.name).Checked()) sum += box.weight;
	key.SetCaption(std::to_string(sum));
}

void TGmForm::TreeView1Click()
{
	const auto &tree = GmFind<platform::FormTreeView>(form_, "TreeView1");
	const platform::FormTreeView::Node *node = tree.NodeAt(tree.Selected());
	// The highest index read below is 5, so a node needs at least six numbers. With no node
	// selected or a shorter one, the three edits keep their texts.
	if (node == nullptr || node->data.size() < 6) return;
	Edit("Edit6").SetText(std::to_string(node->data[0]));
	Edit("Edit7").SetText(std::to_string(node->data[4]));
	Edit("Edit8").SetText(std::to_string(node->data[5]));
}

// Hides the tab and moves to page 4, so that the hidden page does not stay the active one. The
// memo and button keep their own visibility.
void TGmForm::Button61Click()
{
	Memo("Memo11").Clear();
	GmFind<FormTabSheet>(form_, "TabSheet14").SetTabVisible(false);
	Pages("PageControl1").SetActivePageIndex(4);
}

bool TGmForm::HeadphonesOn() const { return Check("CheckBox2").Checked(); }

void TGmForm::ShowFirstPage()
{
	Pages("PageControl1").SetActivePageIndex(0);
	form_.Show();
}

// ---- 16/31 and 16/32.

void TGmForm::AddRecordLines(net::BodyReader &body)
{
	const std::uint16_t count = body.U16(2);
	body.Seek(4);
	for (std::uint16_t i = 0; i < count && body.Remaining() >= 8; ++i) {
		// Each field is read in its own statement because each read moves the position. Inside the
		// one long sum below, C++ would not fix the order of the reads.
		const std::uint16_t a = body.ReadU16();
		const std::uint8_t b = body.ReadU8();
		const std::int32_t c = body.ReadI32();
		const std::uint8_t d = body.ReadU8();
		AddLine("Memo5", std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c) + " " + std::to_string(d));
	}
}

// Uses the same memo as the records, so both kinds of result appear there in order of arrival.
void TGmForm::AddTextLine(net::BodyReader &body) { AddLine("Memo5", ToolsShown(body.Str8(6))); }

} // namespace orvel
