// Desktop forms without a screen: building by name and kind, the user's actions and
// the events they raise, modal runs, pages shown as text, and the count of changes.
#include "platform/Forms.h"

#include <cstdlib>
#include <functional>

#include <gtest/gtest.h>

#include "platform/FormsWebText.h"
#include "platform/System.h"
#include "support/TempDir.h"

namespace orvel::platform {
namespace {

// An agreement-like form: a memo and two buttons that end the modal run.
struct AgreementForm {
	// The handlers capture this and write to log and form, so an instance must stay where it was
	// built; the modal test makes a new one for each case, which also starts the log empty.
	AgreementForm()
	{
		form.Add<FormMemo>("Memo1").SetReadOnly(true);
		auto &agree = form.Add<FormButton>("Agree");
		agree.SetCaption(" OK");
		agree.OnClick = [this](FormControl &) { log.push_back("agree"); };
		// The button's own result ends the modal run. OnClose is not raised on this path, which is
		// why the log for "Agree" holds no "close" entry.
		agree.SetResult(ModalResult::Ok);
		auto &disagree = form.Add<FormButton>("DisAgree");
		disagree.OnClick = [this](FormControl &) {
			log.push_back("disagree");
			// Close sets no result of its own accord here, so OnClose runs and ShowModal returns
			// Cancel. The handler logs before it calls Close, which fixes the order "disagree",
			// "close".
			form.Close();
		};
		form.OnClose = [this](DesktopForm &) { log.push_back("close"); };
	}
	DesktopForm form { "Form3", "Orvo Licence" };
	std::vector<std::string> log;
};

class FormsTest : public ::testing::Test {
protected:
	// Queued scripts are held outside the forms. One left over from a test that stopped early
	// would otherwise run in the next test that shows a modal form.
	void TearDown() override { ClearHeadlessModalScripts(); }
};

TEST_F(FormsTest, ModalRunEndsWithTheButtonsResultOrCancelOnClose)
{
	struct Case {
		const char *press;
		ModalResult result;
		std::vector<std::string> log;
	};
	// Each log tells the two ways out apart: a button with a result ends the run without OnClose,
	// while Close, or a run with no script, goes through OnClose and gives Cancel.
	const Case cases[] = {
		{ "Agree", ModalResult::Ok, { "agree" } }, { "DisAgree", ModalResult::Cancel, { "disagree", "close" } },
		{ nullptr, ModalResult::Cancel, { "close" } }, // nobody there: closed at once
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.press != nullptr ? c.press : "no script");
		AgreementForm agreement;
		// The script must be queued before ShowModal, since that call returns only when the run is
		// over. The checks inside the script are the only ones made while the form is up.
		if (c.press != nullptr)
			QueueHeadlessModalScript([name = c.press](DesktopForm &f) {
				EXPECT_TRUE(f.Visible());
				EXPECT_TRUE(f.Modal());
				// Find returns null for an unknown name or a wrong kind, so the names in the table
				// must match buttons of AgreementForm.
				f.Find<FormButton>(name)->PressClick();
			});
		EXPECT_EQ(agreement.form.ShowModal(), c.result);
		EXPECT_EQ(agreement.log, c.log);
		EXPECT_FALSE(agreement.form.Visible());
		EXPECT_FALSE(agreement.form.Modal());
	}
}

TEST_F(FormsTest, CloseHandlerMayTurnAnyCloseIntoPlay)
{
	// The launcher: its close button is off, and any other close counts as OK.
	DesktopForm launcher("Form4");
	// This stops only the user's close button. Close called from code still works, and the script
	// below relies on that to end the run.
	launcher.SetCloseButtonEnabled(false);
	// OnClose runs before ShowModal takes its answer, so a result set here replaces the Cancel
	// that a plain close gives.
	launcher.OnClose = [](DesktopForm &f) { f.SetResult(ModalResult::Ok); };
	QueueHeadlessModalScript([](DesktopForm &f) {
		f.PressCloseButton();
		EXPECT_EQ(f.Result(), ModalResult::None) << "the close button is disabled";
		f.Close();
	});
	EXPECT_EQ(launcher.ShowModal(), ModalResult::Ok);
}

TEST_F(FormsTest, ControlsAreFoundByNameAndKind)
{
	DesktopForm form("GmForm");
	auto &pages = form.Add<FormPageControl>("PageControl1");
	auto &page = form.Add<FormTabSheet>("TabSheet5", &pages);
	auto &edit = form.Add<FormEdit>("IDEdit", &page);
	// This call names no parent, yet the control already on the page comes back and stays there,
	// as the check of Parent below shows. Adding twice therefore neither makes a second control
	// nor moves the first.
	EXPECT_EQ(&form.Add<FormEdit>("IDEdit"), &edit) << "a taken name returns the control";
	EXPECT_EQ(form.Find<FormEdit>("IDEdit"), &edit);
	EXPECT_EQ(form.Find<FormButton>("IDEdit"), nullptr) << "wrong kind";
	EXPECT_EQ(form.Find<FormEdit>("Nothing"), nullptr);
	EXPECT_EQ(edit.Parent(), &page);
	// Only controls added without a parent count as top ones; the tab sheet and the edit are
	// reached through their parents.
	EXPECT_EQ(form.TopControls(), std::vector<FormControl *> { &pages });
	// AddControl takes the kind as a value instead of a template argument, for callers that learn
	// it at run time.
	EXPECT_EQ(form.AddControl(ControlKind::CheckBox, "CheckBox2", &page).Kind(), ControlKind::CheckBox);
	// The two children are IDEdit and CheckBox2; the repeated Add of IDEdit added none.
	EXPECT_EQ(page.Children().size(), 2u);
}

TEST_F(FormsTest, TextControlsRaiseChangeAsTheLibraryDid)
{
	DesktopForm form("Form7");
	auto &edit = form.Add<FormEdit>("HeatAlphaEdit");
	auto &memo = form.Add<FormMemo>("Memo5");
	int editChanges = 0;
	int memoChanges = 0;
	edit.OnChange = [&](FormControl &) { ++editChanges; };
	memo.OnChange = [&](FormControl &) { ++memoChanges; };

	edit.SetText("8");
	edit.SetText("8");
	EXPECT_EQ(editChanges, 1) << "only a real change";
	edit.SetMaxLength(3);
	// The text is five characters, of which the last takes three bytes; a limit of 3 keeps "123".
	edit.SetText("1234\xE4\xB8\xAD");
	EXPECT_EQ(edit.Text(), "123");
	edit.SetMaxLength(2);
	// Three characters of three bytes each make nine bytes. A limit of 2 keeps the first six
	// bytes, so the length counts characters and no UTF-8 sequence is split.
	edit.SetText("\xE4\xB8\xAD\xE6\x96\x87\xE5\xAD\x97");
	EXPECT_EQ(edit.Text(), "\xE4\xB8\xAD\xE6\x96\x87") << "cut at a character, not a byte";
	edit.SetReadOnly(true);
	// TypeText plays the user's typing, which a read-only edit ignores.
	edit.TypeText("x");
	EXPECT_EQ(edit.Text(), "\xE4\xB8\xAD\xE6\x96\x87");

	// CR LF, a lone CR and a lone LF each end one line, so four lines come out and CR LF leaves no
	// empty line between "a" and "b". Text joins the lines with LF alone, whatever came in.
	memo.SetText("a\r\nb\rc\nd");
	EXPECT_EQ(memo.Lines(), (std::vector<std::string> { "a", "b", "c", "d" }));
	memo.AddLine("65535 255 -1 0");
	EXPECT_EQ(memo.Text(), "a\nb\nc\nd\n65535 255 -1 0");
	memo.Clear();
	memo.Clear();
	// The three are SetText, AddLine and the first Clear; the second Clear finds the memo empty
	// and raises nothing.
	EXPECT_EQ(memoChanges, 3);
}

TEST_F(FormsTest, CheckBoxesAndRadioButtonsRaiseClickOnChange)
{
	DesktopForm form("GmForm");
	auto &group = form.Add<FormGroupBox>("Group");
	auto &one = form.Add<FormRadioButton>("RadioButton1", &group);
	auto &two = form.Add<FormRadioButton>("RadioButton2", &group);
	auto &elsewhere = form.Add<FormRadioButton>("RadioButton3");
	auto &box = form.Add<FormCheckBox>("CheckBox3");
	int clicks = 0;
	box.OnClick = [&](FormControl &) { ++clicks; };

	// Checking a radio button clears the others under the same parent. RadioButton3 sits on the
	// form itself, outside the group box, so it keeps its check when RadioButton2 is pressed.
	one.SetChecked(true);
	elsewhere.SetChecked(true);
	two.PressClick();
	EXPECT_FALSE(one.Checked()) << "same group";
	EXPECT_TRUE(two.Checked());
	EXPECT_TRUE(elsewhere.Checked()) << "another parent is another group";

	// Setting the check from code raises OnClick too, but only when the state changes: the first
	// call counts one, the second none, and the press that unchecks the box makes two.
	box.SetChecked(true);
	box.SetChecked(true);
	box.PressClick();
	EXPECT_FALSE(box.Checked());
	EXPECT_EQ(clicks, 2);
	box.SetEnabled(false);
	box.PressClick();
	EXPECT_EQ(clicks, 2) << "a disabled box takes no clicks";
}

TEST_F(FormsTest, ControlsOnAnInactivePageTakeNoInput)
{
	DesktopForm form("Form5");
	auto &pages = form.Add<FormPageControl>("PageControl1");
	auto &first = form.Add<FormTabSheet>("TabSheet1", &pages);
	auto &second = form.Add<FormTabSheet>("TabSheet2", &pages);
	auto &hidden = form.Add<FormTabSheet>("TabSheet14", &pages);
	// A hidden tab still takes up its place in the order, so its PageIndex stays 2, but the user
	// cannot pick it.
	hidden.SetTabVisible(false);
	auto &button = form.Add<FormButton>("Button10", &second);
	int clicks = 0;
	int pageChanges = 0;
	button.OnClick = [&](FormControl &) { ++clicks; };
	pages.OnChange = [&](FormControl &) { ++pageChanges; };

	// The first sheet is the active one at the start, so a button on the second gets no click
	// until that page is picked.
	button.PressClick();
	EXPECT_EQ(clicks, 0);
	pages.SelectPage(1);
	EXPECT_EQ(pages.ActivePage(), &second);
	button.PressClick();
	EXPECT_EQ(clicks, 1);
	pages.SelectPage(2);
	EXPECT_EQ(pages.ActivePageIndex(), 1) << "a hidden tab cannot be picked";
	// SetActivePageIndex is the program's way to turn the page and raises no OnChange, whereas
	// SelectPage plays the user's pick and does.
	pages.SetActivePageIndex(0);
	EXPECT_EQ(pageChanges, 1) << "only the user's pick raises change";
	EXPECT_EQ(first.PageIndex(), 0);
	EXPECT_EQ(hidden.PageIndex(), 2);
}

TEST_F(FormsTest, GridCellsRowsAndClicks)
{
	DesktopForm form("GmForm");
	auto &grid = form.Add<FormStringGrid>("StringGrid5");
	grid.SetFixed(0, 0);
	grid.SetColCount(3);
	grid.SetRowCount(1);
	std::vector<int> clickedRows;
	// The handler reads the row back from the grid, so the press must move the current cell before
	// it raises OnClick.
	grid.OnClick = [&](FormControl &c) { clickedRows.push_back(static_cast<FormStringGrid &>(c).Row()); };

	grid.SetRowCount(3);
	// Cells are addressed column first, then row. With three columns and three rows, (3, 0) lies
	// outside: writing there is ignored and reading there gives an empty string.
	grid.SetCell(0, 1, "1001");
	grid.SetCell(2, 2, "hi");
	grid.SetCell(3, 0, "outside");
	EXPECT_EQ(grid.Cell(0, 1), "1001");
	EXPECT_EQ(grid.Cell(3, 0), "");
	EXPECT_EQ(grid.Cell(-1, 0), "");
	grid.PressCell(0, 1);
	grid.PressCell(1, 2);
	// Row 7 does not exist, so this press raises no click and leaves the current row at 2.
	grid.PressCell(0, 7);
	EXPECT_EQ(clickedRows, (std::vector<int> { 1, 2 }));
	// The current row was 2, from the press at (1, 2). With two rows left the last valid one is 1,
	// and the current row is pulled back to it.
	grid.SetRowCount(2);
	EXPECT_EQ(grid.Row(), 1) << "the current row stays inside";
	EXPECT_EQ(grid.Cell(2, 2), "");
	grid.SetRowCount(3);
	EXPECT_EQ(grid.Cell(2, 2), "") << "shrinking dropped the cell";
	grid.SetColWidth(0, 48);
	EXPECT_EQ(grid.ColWidth(0), 48);
	EXPECT_EQ(grid.ColWidth(1), grid.DefaultColWidth());

	// Ctrl held on key-down is what the letters page looks at.
	ShiftState seen = 0;
	grid.OnKeyDown = [&](FormControl &, const FormKey &key) { seen = key.shift; };
	grid.PressKeyDown({ VK_CONTROL, ssCtrl });
	EXPECT_EQ(seen, ssCtrl);
}

TEST_F(FormsTest, TreeSelectionComboAndUpDown)
{
	DesktopForm form("GmForm");
	auto &tree = form.Add<FormTreeView>("TreeView1");
	// A parent of -1 means the top level. Ids run in the order of adding: Town is 0, Gate 1 and
	// the orphan 2.
	const auto town = tree.AddNode(-1, "Town");
	const auto gate = tree.AddNode(town, "Gate", { 12, 0, 0, 0, 300, 400 });
	EXPECT_EQ(tree.AddNode(99, "orphan goes to the top"), 2);
	EXPECT_EQ(tree.TopNodes(), (std::vector<FormTreeView::NodeId> { town, 2 }));
	std::vector<std::string> events;
	tree.OnChange = [&](FormControl &) { events.push_back("change"); };
	tree.OnClick = [&](FormControl &) { events.push_back("click"); };
	// The first press moves the selection and raises change before click; the second finds the
	// node selected already and raises click alone.
	tree.PressNode(gate);
	tree.PressNode(gate);
	EXPECT_EQ(events, (std::vector<std::string> { "change", "click", "click" }));
	EXPECT_EQ(tree.NodeAt(tree.Selected())->data[4], 300);
	// Pressing a node that does not exist clears the selection instead of keeping the old one.
	tree.PressNode(50);
	EXPECT_EQ(tree.Selected(), -1);

	auto &combo = form.Add<FormComboBox>("ComboBox1");
	combo.SetItems({ "1", "3", "5", "\xE6\xB0\xB8\xE4\xB9\x85" });
	int comboChanges = 0;
	combo.OnChange = [&](FormControl &) { ++comboChanges; };
	// Setting the index from code updates the text but raises no OnChange. The two changes counted
	// below are the first pick of item 3 and the typed "5"; the repeated pick and the index 9,
	// outside the four items, add none.
	combo.SetItemIndex(1);
	EXPECT_EQ(combo.Text(), "3");
	combo.SelectItem(3);
	combo.SelectItem(3);
	combo.SelectItem(9);
	// Typed text equal to an item selects that item, here index 2.
	combo.TypeText("5");
	EXPECT_EQ(combo.ItemIndex(), 2);
	EXPECT_EQ(comboChanges, 2);
	// With a list-only combo typing is refused, so the text stays "5".
	combo.SetListOnly(true);
	combo.TypeText("typed");
	EXPECT_EQ(combo.Text(), "5");

	auto &updown = form.Add<FormUpDown>("LightNameUpDown");
	updown.SetRange(0, 2);
	std::vector<int> positions;
	// OnArrow is raised even where the position cannot move. From 0 within 0 to 2, three ups give
	// 1, 2, 2 and a down gives 1; with wrap on, the next down gives 0 and the one after goes round
	// to 2.
	updown.OnArrow = [&](FormUpDown &u, bool) { positions.push_back(u.Position()); };
	for (bool up : { true, true, true, false })
		updown.PressArrow(up);
	updown.SetWrap(true);
	updown.PressArrow(false);
	updown.PressArrow(false);
	EXPECT_EQ(positions, (std::vector<int> { 1, 2, 2, 1, 0, 2 }));
}

// A form with one control of each kind the presenters draw, for the change count.
struct ShownForm {
	ShownForm()
	{
		// The body runs after the members are initialised, so pages is already bound here. Label2
		// goes on the first sheet to show that a change deep in the tree reaches the form's count.
		auto &page1 = form.Add<FormTabSheet>("TabSheet1", &pages);
		form.Add<FormTabSheet>("TabSheet2", &pages);
		form.Add<FormLabel>("Label2", &page1);
	}
	// This must be declared before the references below, because their initialisers call Add on it
	// and run in declaration order.
	DesktopForm form { "Form5", "Monitor" };
	FormLabel &label = form.Add<FormLabel>("Label1");
	FormEdit &edit = form.Add<FormEdit>("Edit1");
	FormMemo &memo = form.Add<FormMemo>("Memo1");
	FormCheckBox &box = form.Add<FormCheckBox>("CheckBox1");
	FormRadioButton &radio = form.Add<FormRadioButton>("RadioButton1");
	FormComboBox &combo = form.Add<FormComboBox>("ComboBox1");
	FormStringGrid &grid = form.Add<FormStringGrid>("StringGrid1");
	FormTreeView &tree = form.Add<FormTreeView>("TreeView1");
	FormPageControl &pages = form.Add<FormPageControl>("PageControl1");
	FormUpDown &updown = form.Add<FormUpDown>("UpDown1");
	FormWebView &web = form.Add<FormWebView>("WebBrowser1");
};

// The step takes the form as an argument, so a table of steps can be written before the form
// exists.
struct ShownFormStep {
	const char *what;
	std::function<void(ShownForm &)> step;
};

TEST_F(FormsTest, EveryChangeOfWhatAFormShowsIsCounted)
{
	// The steps share one form and run in order, and some need earlier ones: the tree selection
	// needs the node added just before it, the combo pick needs its items, and setting page 0
	// counts only because page 1 was picked. The label's later steps also show that changes to a
	// hidden control are counted.
	const ShownFormStep steps[] = {
		{ "form caption", [](ShownForm &f) { f.form.SetCaption("Monitor 2"); } },
		{ "form bounds",
		    [](ShownForm &f) {
		        f.form.SetBounds({ 10, 10, 300, 200 });
		    } },
		{ "shown", [](ShownForm &f) { f.form.Show(); } },
		{ "resized by the user", [](ShownForm &f) { f.form.ResizedTo(320, 240); } },
		{ "control added", [](ShownForm &f) { f.form.Add<FormButton>("Button1"); } },
		{ "caption", [](ShownForm &f) { f.label.SetCaption("Online: 3"); } },
		{ "bounds",
		    [](ShownForm &f) {
		        f.label.SetBounds({ 4, 4, 80, 16 });
		    } },
		{ "visibility", [](ShownForm &f) { f.label.SetVisible(false); } },
		{ "enabled", [](ShownForm &f) { f.label.SetEnabled(false); } },
		{ "hint", [](ShownForm &f) { f.label.SetHint("players"); } },
		{ "colour", [](ShownForm &f) { f.label.SetTextColour(0xFF0000); } },
		{ "bold", [](ShownForm &f) { f.label.SetBold(true); } },
		{ "edit text", [](ShownForm &f) { f.edit.SetText("abc"); } },
		{ "edit read-only", [](ShownForm &f) { f.edit.SetReadOnly(true); } },
		{ "memo line", [](ShownForm &f) { f.memo.AddLine("joined"); } },
		{ "memo text", [](ShownForm &f) { f.memo.SetText("a\nb"); } },
		{ "memo cleared", [](ShownForm &f) { f.memo.Clear(); } },
		{ "memo scroll bars", [](ShownForm &f) { f.memo.SetScrollBars(false, true); } },
		{ "check box", [](ShownForm &f) { f.box.SetChecked(true); } },
		{ "radio button", [](ShownForm &f) { f.radio.SetChecked(true); } },
		{ "combo items",
		    [](ShownForm &f) {
		        f.combo.SetItems({ "one", "two" });
		    } },
		{ "combo item added", [](ShownForm &f) { f.combo.AddItem("three"); } },
		{ "combo picked", [](ShownForm &f) { f.combo.SelectItem(1); } },
		{ "combo text", [](ShownForm &f) { f.combo.SetText("four"); } },
		{ "grid cell", [](ShownForm &f) { f.grid.SetCell(1, 1, "x"); } },
		{ "grid rows", [](ShownForm &f) { f.grid.SetRowCount(9); } },
		{ "grid current cell", [](ShownForm &f) { f.grid.PressCell(2, 3); } },
		{ "grid column width", [](ShownForm &f) { f.grid.SetColWidth(0, 90); } },
		{ "tree node", [](ShownForm &f) { f.tree.AddNode(-1, "Town"); } },
		{ "tree selection", [](ShownForm &f) { f.tree.PressNode(0); } },
		{ "tree cleared", [](ShownForm &f) { f.tree.ClearNodes(); } },
		{ "page picked", [](ShownForm &f) { f.pages.SelectPage(1); } },
		{ "page set", [](ShownForm &f) { f.pages.SetActivePageIndex(0); } },
		{ "tab hidden", [](ShownForm &f) { f.form.Find<FormTabSheet>("TabSheet2")->SetTabVisible(false); } },
		{ "control on a page", [](ShownForm &f) { f.form.Find<FormLabel>("Label2")->SetCaption("on page"); } },
		{ "up-down position", [](ShownForm &f) { f.updown.PressArrow(true); } },
		{ "up-down range", [](ShownForm &f) { f.updown.SetRange(5, 10); } },
		{ "web page", [](ShownForm &f) { f.web.Navigate("https://example.com/news"); } },
		{ "hidden", [](ShownForm &f) { f.form.Hide(); } },
	};
	ShownForm f;
	for (const ShownFormStep &s : steps) {
		const std::uint64_t before = f.form.Revision();
		s.step(f);
		// The count need only grow, since one step may count more than once.
		EXPECT_GT(f.form.Revision(), before) << s.what;
	}
}

TEST_F(FormsTest, SettingWhatIsShownAlreadyCountsNoChange)
{
	// Each step runs twice in the loop below: the first run brings the form to the state, the
	// second must leave the count alone. The memo's text has CR LF although the memo gives back
	// LF, so the comparison must not be with the raw string.
	const ShownFormStep steps[] = {
		{ "form caption", [](ShownForm &f) { f.form.SetCaption("Monitor"); } },
		{ "form bounds", [](ShownForm &f) { f.form.SetBounds(f.form.Bounds()); } },
		{ "caption", [](ShownForm &f) { f.label.SetCaption("Online: 3"); } },
		{ "visibility", [](ShownForm &f) { f.label.SetVisible(true); } },
		{ "edit text", [](ShownForm &f) { f.edit.SetText("abc"); } },
		{ "memo text", [](ShownForm &f) { f.memo.SetText("a\r\nb"); } },
		{ "check box", [](ShownForm &f) { f.box.SetChecked(true); } },
		{ "combo index", [](ShownForm &f) { f.combo.SetItemIndex(1); } },
		{ "grid cell", [](ShownForm &f) { f.grid.SetCell(1, 1, "x"); } },
		{ "tree selection", [](ShownForm &f) { f.tree.SetSelected(0); } },
		{ "page", [](ShownForm &f) { f.pages.SetActivePageIndex(1); } },
		{ "up-down position", [](ShownForm &f) { f.updown.SetPosition(4); } },
		{ "resized to its size",
		    [](ShownForm &f) { f.form.ResizedTo(f.form.Bounds().width, f.form.Bounds().height); } },
	};
	ShownForm f;
	// Item 1 and node 0 must exist for the index and selection steps to have something to select.
	f.combo.SetItems({ "one", "two" });
	f.tree.AddNode(-1, "Town");
	for (const ShownFormStep &s : steps) {
		s.step(f);
		const std::uint64_t before = f.form.Revision();
		s.step(f);
		EXPECT_EQ(f.form.Revision(), before) << s.what;
	}
	// Work that shows nothing new counts nothing either.
	const std::uint64_t before = f.form.Revision();
	// A tag and a length limit are not drawn. The edit holds "abc" by now, shorter than the limit
	// of 10, so nothing is cut and the shown text stays the same.
	f.label.SetTag(7);
	f.edit.SetMaxLength(10);
	EXPECT_EQ(f.form.Revision(), before);
}

// Takes the place of the process launcher for as long as it lives and notes the arguments, so no
// browser is started.
class RecordingBrowser final : public ProcessLauncher {
public:
	RecordingBrowser() { SetProcessLauncher(this); }
	// Sets null and does not restore an earlier launcher, so two of these must not overlap.
	~RecordingBrowser() override { SetProcessLauncher(nullptr); }
	bool Launch(const std::string &, const std::vector<std::string> &args, bool) override
	{
		// Only the arguments are kept; the program's name and the flag are ignored.
		opened.insert(opened.end(), args.begin(), args.end());
		return true;
	}
	std::vector<std::string> opened;
};

TEST_F(FormsTest, WebViewShowsLocalPagesAsTextAndOpensWebPagesInTheBrowser)
{
	test::TempDir dir;
	test::ScopedGameFolder folder(dir.Path());
	// The page mixes what must vanish (style, script with a tag inside its string, comment) with
	// what must be turned into text: runs of spaces, a non-breaking space, a line break, and
	// entities by name, decimal and hexadecimal number.
	dir.Write("index1.html",
	    "<html><head><title>News</title><style>p{x}</style></head>"
	    "<body><p>Server   up</p>Line&nbsp;two<br>&lt;3 &#20013;&#x6587;<script>var a='<p>';</script>"
	    "<!-- hidden --></body></html>");
	RecordingBrowser browser;
	DesktopForm form("Form4");
	auto &web = form.Add<FormWebView>("WebBrowser1");

	web.Navigate("index1.html");
	// The title comes first, set off by an empty line. 20013 is 0x4E2D, written in UTF-8 as E4 B8
	// AD, and 0x6587 becomes E6 96 87.
	EXPECT_EQ(web.PageText(), "News\n\nServer up\nLine two\n<3 \xE4\xB8\xAD\xE6\x96\x87");
	EXPECT_FALSE(web.CanOpenInBrowser());
	EXPECT_FALSE(web.PressOpenInBrowser());

	// A local page that is missing puts a message in the page text, so the user sees why nothing
	// is shown.
	web.Navigate("missing.html");
	EXPECT_NE(web.PageText().find("could not be found"), std::string::npos);

	web.Navigate("https://example.com/sale");
	EXPECT_TRUE(web.CanOpenInBrowser());
	EXPECT_TRUE(web.PressOpenInBrowser());
	EXPECT_EQ(browser.opened, std::vector<std::string> { "https://example.com/sale" });
}

TEST(WebPageTextTest, PagesNotInUtf8AreReadAsBig5)
{
	// In Big5 the pairs A4 A4 and A4 E5 are the characters that UTF-8 writes as E4 B8 AD and E6 96
	// 87. In the last case an unknown entity stays as written, while the number 0 becomes the
	// replacement character U+FFFD, EF BF BD.
	const std::pair<std::string, std::string> cases[] = {
		{ "<meta charset=\"big5\"><p>\xA4\xA4\xA4\xE5</p>", "\xE4\xB8\xAD\xE6\x96\x87" },
		{ "<p>\xA4\xA4</p>", "\xE4\xB8\xAD" }, // not UTF-8 and nothing declared
		{ "<meta charset=utf-8><p>\xE4\xB8\xAD</p>", "\xE4\xB8\xAD" },
		{ "plain &amp; &bogus; &#0; tail", "plain & &bogus; \xEF\xBF\xBD tail" },
	};
	for (const auto &[page, text] : cases)
		EXPECT_EQ(WebPageText(page), text) << page;
	EXPECT_TRUE(IsValidUtf8("a\xE4\xB8\xAD"));
	// E4 opens a sequence of three bytes and only two are there. C0 80 below is an overlong form
	// of the zero byte, which UTF-8 forbids.
	EXPECT_FALSE(IsValidUtf8("a\xE4\xB8"));
	EXPECT_FALSE(IsValidUtf8("\xC0\x80"));
}

// A form that lives until the program's exit (a static owner, as the in-process fuzz
// targets keep the game) is destroyed after the presenter it was shown on was made: it must
// still find it. A fresh process (the threadsafe style runs the test binary again), where
// nothing showed a form before, makes that order; the sanitizers kill it otherwise.
TEST(FormsAtExit, AFormDestroyedAtExitStillLeavesTheHeadlessScreen)
{
	// The style must be set before EXPECT_EXIT, which reads it when it starts the child process.
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	// The block runs only in the child, so this process never makes the static form. std::exit
	// runs the destructors of statics, and a crash in one of them would end the child with
	// something other than code 0.
	EXPECT_EXIT(
	    {
		    static DesktopForm lasting("lasting");
		    lasting.Show();
		    std::exit(0);
	    },
	    ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace orvel::platform
