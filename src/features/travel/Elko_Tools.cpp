// The calculator, the developer panel and the send-to-NPC list.
#include "features/travel/Elko_Tools.h"

#include <utility>

#include "features/events/Gormi_SelectText.h"
#include "features/travel/Elko_Vehicles.h"
#include "features/travel/Faspo_StageForm.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/UiServices.h"
#include "world/IdKinds.h"

namespace orvel {

// Builds three hidden windows for developers and connects their buttons to the travel host. The
// panel is the hub: a press opens another window, sends a short request or starts a career check,
// and the calculator and the NPC list are two of the windows it opens. The list takes a snapshot
// of the current map when it is shown, and a double click on a row becomes a jump request. Each
// destructor clears its global pointer only if that still names the dying window, and handlers
// read those pointers at the press, so a null one must be expected.
TElko_Compute *Elko_Compute = nullptr;
TElko_TestForm1 *Elko_TestForm1 = nullptr;
TSendtoNpcForm *SendtoNpcForm = nullptr;

namespace {

constexpr std::uint8_t kGateWindows = 51, kGateSendToNpc = 105;

// The button is returned so that a caller can set it up again, as the NPC list does to swap the
// picture of its lower close button.
TJarvo_Button *ModuleButton(TJarvo_GrBasic *owner, std::string_view caption, std::int32_t x, std::int32_t y, std::int32_t w,
    std::int32_t h, std::function<void()> onUp)
{
	auto *b = new TJarvo_Button(owner);
	b->Setup("btn_module_1", x, y, w, h);
	b->Caption = std::string(caption);
	b->SetFontColor(0);
	b->OnMouseUp = std::move(onUp);
	return b;
}

// The window pointer is read by the button's lambda at the press, not when the panel is built, so
// a window made later than the panel still opens and one already destroyed is passed as null.
void ShowGated(std::uint8_t gate, TJarvo_GrBasic *window)
{
	if (TElko_TestForm1::Allows(gate) && window != nullptr) window->Show();
}

} // namespace

TElko_Compute::TElko_Compute(TJarvo_GrBasic *AParent)
    : TJarvo_Form(AParent)
{
	ClassText = "TElko_Compute";
	// The module picture's 223 x 223 part, stretched over the window by its borders.
	Setup("form_module_1", 230, 260, 300, 300, true, 0, 0, 223, 223);
	SetBorder(75, 90, 80, 53);
	EscapeCloses = false; // only its close button hides it
	TravelButton(this, "Btn_Close_s_1", Width - 50, 25, 17, 17, [this] { Hide(); });
	Display = new TJarvo_Editor(this);
	Display->Setup("editorBG", 25, 40, 200, 20);
	Display->SetFontColor(0xFFFFFF);
	Display->SetText(Calc.Display());
	// The first character of a caption is also the key code the handler tests, so changing a
	// caption changes what the key does.
	const char *keys[4][4] = { { "1", "2", "3", "+" }, { "4", "5", "6", "-" }, { "7", "8", "9", "*" }, { "C", "0", "=", "/" } };
	const std::int32_t lefts[4] = { 25, 80, 140, 195 }, tops[4] = { 70, 115, 160, 205 };
	for (int r = 0; r < 4; ++r)
		for (int c = 0; c < 4; ++c) {
			const char key = keys[r][c][0];
			// The key is captured by value because the handler runs long after the loop has ended.
			// The key "7" calls Digit(7), while "*" falls through to Operator(2).
			ModuleButton(this, keys[r][c], lefts[c], tops[r], 30, 30, [this, key] {
				if (key >= '0' && key <= '9')
					Calc.Digit(key - '0');
				else if (key == '=')
					Calc.Equals();
				else if (key == 'C')
					Calc.Clear();
				else
					Calc.Operator(key == '+' ? 0 : key == '-' ? 1 : key == '*' ? 2 : 3);
				// Calc holds only the text and does not know the editor, so the display has to be
				// copied over after each key, an error included.
				Display->SetText(Calc.Display());
			});
		}
	Visible = false;
}

TElko_Compute::~TElko_Compute()
{
	if (Elko_Compute == this) Elko_Compute = nullptr;
}

// Asks for the player's id on each call instead of keeping an answer, so a change of character
// takes effect at the next press. Without a host the answer is no.
bool TElko_TestForm1::Allows(std::uint8_t action)
{
	return TravelRooms() != nullptr && IdAllowsAction(TravelRooms()->Player().id, action);
}

TElko_TestForm1::TElko_TestForm1(TJarvo_GrBasic *AParent)
    : TJarvo_Form(AParent)
{
	ClassText = "TElko_TestForm1";
	Setup("form_module_1", 230, 30, 220, 220, true, 0, 0, 223, 223);
	SetBorder(75, 90, 80, 53);
	EscapeCloses = false; // only its close button hides it
	TravelButton(this, "Btn_Close_s_1", Width - 50, 25, 17, 17, [this] { Hide(); });
	// Returns a handler that owns copies of both numbers, since this constructor's locals are gone
	// by the time a button is pressed. The host is looked up at the press as well.
	const auto send = [](std::uint8_t kind, std::uint8_t sub) {
		return [kind, sub] {
			if (TravelRooms() != nullptr) TravelRooms()->Send(kind, sub, 0);
		};
	};
	// Only the pointer to the name is kept, so callers must pass a string literal or other text
	// that outlives the panel.
	const auto show = [](const char *global) {
		return [global] {
			if (TravelRooms() != nullptr) TravelRooms()->ShowWindow(global);
		};
	};
	ModuleButton(this, "Computer", 20, 40, 56, 20, [] { ShowGated(kGateWindows, Elko_Compute); });
	ModuleButton(this, "Teleport", 85, 40, 56, 20, [] { ShowGated(kGateWindows, Elko_TransmiForm); });
	// This window is reached by its name through the host and not by a pointer, so the gate is
	// tested here instead of in ShowGated.
	ModuleButton(this, "FNpcMK", 20, 80, 56, 20, [] {
		if (Allows(kGateWindows) && TravelRooms() != nullptr) TravelRooms()->ShowWindow("FNPC_MakeForm");
	});
	ModuleButton(this, "GPS", 20, 120, 56, 20, [] { ShowGated(kGateWindows, GPSForm); });
	ModuleButton(this, "Globe", 85, 80, 56, 20, [] { ShowGated(kGateWindows, GlobaForm); });
	ModuleButton(this, "Pullbar2", 85, 120, 56, 20, send(57, 6));
	ModuleButton(this, "EventUse", 20, 155, 56, 20, [] {
		if (Faspo_MenuForm == nullptr) return;
		if (Faspo_MenuForm->Visible)
			Faspo_MenuForm->Hide();
		else
			Faspo_MenuForm->Show();
	});
	ModuleButton(this, "Clear", 20, 185, 56, 20, [] {});
	ModuleButton(this, "\xBC\xD0\xB0\x4F" "Npc", 85, 120, 56, 20, [] { ShowGated(kGateSendToNpc, SendtoNpcForm); }); // "標記"
	ModuleButton(this, "Transfer", 85, 155, 56, 20, [this] { TransferClick(); });
	ModuleButton(this, "Allied", 145, 40, 56, 20, [] {
		if (TravelRooms() != nullptr) TravelRooms()->SetMouseMode(21);
	});
	ModuleButton(this, "Dissolve", 145, 80, 56, 20, send(43, 3));
	ModuleButton(this, "Alliance", 145, 120, 56, 20, show("AllianceInfoForm"));
	ModuleButton(this, "Gps", 145, 155, 56, 20, show("NewGpsForm"));
	Visible = false;
}

TElko_TestForm1::~TElko_TestForm1()
{
	if (Elko_TestForm1 == this) Elko_TestForm1 = nullptr;
}

// Opening the panel needs action 105, while several of its buttons test 51 again at the press. An
// open panel therefore does not mean that those buttons will open their windows.
void TElko_TestForm1::Show()
{
	if (Allows(kGateSendToNpc)) TJarvo_Form::Show();
}

// Rebirth is tested before level, so a reborn player at level 50 reads "Applied" and not the level
// notice. Without a rebirth, level 119 is refused and 120 opens the career form.
void TElko_TestForm1::TransferClick()
{
	TravelRoomHost *h = TravelRooms();
	if (h == nullptr) return;
	const RoomPlayer p = h->Player();
	if (p.rebirths > 0) return h->Notice("Applied", 1500);
	if (p.totalLevel < 120) return h->Notice("Have to be LV120", 1500);
	h->ShowCareerForm();
}

TSendtoNpcForm::TSendtoNpcForm(TJarvo_GrBasic *AParent)
    : TJarvo_Form(AParent)
{
	ClassText = "TSendtoNpcForm";
	Setup("Form_onLineInfo_1", 0, 0, 469, 300);
	TravelButton(this, "Btn_Close_s_1", 419, 24, 17, 17, [this] { Hide(); });
	// Paged by its own buttons only: the wheel leaves it alone.
	auto *list = new TGormi_SelectText(this);
	list->NoWheelScroll = 1;
	List = list;
	List->SetBounds(23, 68, 417, 170);
	List->SetFontColor(0xFFF5);
	// The row number is used directly as an index into Rows, so the list and Rows must be filled
	// together and in the same order.
	List->OnDblClick = [this](std::int32_t row) { SendToNpcDblClick(row); };
	TravelButton(this, "Btn_PrePage_1", 145, 265, 56, 20, [this] { PrevPageClick(); });
	TravelButton(this, "Btn_NextPage_1", 211, 265, 56, 20, [this] { NextPageClick(); });
	ModuleButton(this, "", 276, 265, 88, 20, [this] { Hide(); })->Setup("Btn_Close_1", 276, 265, 88, 20);
	Visible = false;
}

TSendtoNpcForm::~TSendtoNpcForm()
{
	if (SendtoNpcForm == this) SendtoNpcForm = nullptr;
}

void TSendtoNpcForm::Show()
{
	TJarvo_Form::Show();
	FillNpcList();
}

void TSendtoNpcForm::Draw()
{
	TJarvo_Form::Draw();
	// The rows hold coordinates of the map they were read from, but a jump is sent with the
	// player's current map number. Closing on a map change keeps old coordinates from being paired
	// with a new map.
	if (TravelRooms() != nullptr && TravelRooms()->Player().mapNo != FilledMap) return Hide();
	const TPoint s = GetScreenPos();
	UiTextBox(s.X + 200, s.Y + 28, 0, 0xFF0000, 0, 100, 20, "NPC markTest"); // blue
	UiTextBox(s.X + 30, s.Y + 270, 0, 0xFFFFFF, 0, 40, 20, PageText());
}

std::int32_t TSendtoNpcForm::PageSize() const
{
	// The list's visible rows; a list too short for one row still pages by one.
	const std::int32_t rows = List->LineHeight > 0 ? List->Height / List->LineHeight : 0;
	// FillNpcList divides by this value, so it must not be zero. With a line height of 20, the
	// list's height of 170 would give 8 rows.
	return rows > 0 ? rows : 1;
}

// Both the list and Rows are emptied before the host is tested, so no stale row stays clickable.
// NPCs are taken first and doors get what is left of the 100 places. A door with left 40 and width
// 5 gives x 42.
void TSendtoNpcForm::FillNpcList()
{
	TravelRoomHost *h = TravelRooms();
	List->Clear();
	Rows.clear();
	if (h == nullptr) return;
	FilledMap = h->Player().mapNo;
	for (const RoomMapNpc &npc : h->MapNpcs())
		if (npc.lookByte != 0 && Rows.size() < kMaxRows) Rows.push_back({ npc.name, npc.x, npc.y });
	// A door row names the door and sends the player to the middle of its rectangle.
	for (const RoomDoor &door : h->Doors())
		if (door.flagged && Rows.size() < kMaxRows)
			Rows.push_back({ "Door " + std::to_string(door.slot), door.left + door.width / 2, door.top + door.height / 2 });
	// A nameless NPC is entered as a single space and still takes a row, which keeps the row
	// numbers equal to the indexes of Rows.
	for (const Row &r : Rows) List->AddItem(r.text.empty() ? std::string(" ") : r.text);
	const std::int32_t count = static_cast<std::int32_t>(Rows.size());
	// A partly filled last page counts as a page: with 8 rows a page, 17 entries give 2 + 1 = 3
	// pages and 16 give 2. An empty map gives 0, shown as "1/0".
	PageCount = count / PageSize() + (count % PageSize() != 0 ? 1 : 0);
	CurrentPage = 1;
}

std::string TSendtoNpcForm::PageText() const { return std::to_string(CurrentPage) + "/" + std::to_string(PageCount); }

void TSendtoNpcForm::SendToNpcDblClick(std::int32_t Line)
{
	TravelRoomHost *h = TravelRooms();
	if (h == nullptr || Line < 0 || Line >= static_cast<std::int32_t>(Rows.size())) return;
	const Row &r = Rows[static_cast<std::size_t>(Line)];
	h->SendJump(h->Player().mapNo, r.x, r.y + 30);
}

void TSendtoNpcForm::PrevPageClick()
{
	if (CurrentPage <= 1) return;
	--CurrentPage;
	List->SetTopIndex((CurrentPage - 1) * PageSize());
}

void TSendtoNpcForm::NextPageClick()
{
	if (CurrentPage >= PageCount) return;
	++CurrentPage;
	// The top row follows from the page number: page 3 with 8 rows a page starts at row 16. With
	// no pages at all, the test above has already returned.
	List->SetTopIndex((CurrentPage - 1) * PageSize());
}

} // namespace orvel
