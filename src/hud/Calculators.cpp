// The calculator windows.
#include "hud/Calculators.h"

#include <charconv>
#include <cstdio>
#include <limits>
#include <stdexcept>

#include "hud/IngameWindows.h"
#include "hud/IngameWorld.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel {

namespace {

constexpr std::uint8_t kCalcKind = 78;
constexpr std::uint8_t kCalcCampKind = 23;
constexpr std::uint8_t kCalcCampSub = 94;

// The whole text must be a number: an empty text, a stray character or a value such as 2147483648
// throws std::invalid_argument. A leading minus is accepted, which Operate needs when it reads
// back a negative result.
std::int32_t CalcToInt(std::string_view text)
{
	std::int32_t value = 0;
	const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
	if (ec != std::errc {} || end != text.data() + text.size()) throw std::invalid_argument("not a 32-bit number");
	return value;
}

// Takes the result in 64 bits, where a sum, difference, product or quotient of two 32-bit values
// fits, and narrows it after the range check. This also catches -2147483648 / -1.
std::int32_t CalcChecked(std::int64_t value)
{
	if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
		throw std::overflow_error("32-bit overflow");
	return static_cast<std::int32_t>(value);
}

// Returns a view into the caller's text, so it is valid only while that text lives unchanged. A
// blank entry of one space becomes empty.
std::string_view CalcTrim(std::string_view s)
{
	while (!s.empty() && s.front() == ' ')
		s.remove_prefix(1);
	while (!s.empty() && s.back() == ' ')
		s.remove_suffix(1);
	return s;
}

TJarvo_Button *CalcKey(
    TJarvo_GrBasic *parent, std::string_view caption, std::int32_t x, std::int32_t y, TColor colour, TNotifyEvent click)
{
	auto *b = new TJarvo_Button(parent);
	b->Setup("btn_module_1", x, y, 30, 30, true, 0, 0, 56, 20);
	b->SetFontColor(colour);
	b->SetCaption(caption);
	b->OnMouseUp = std::move(click);
	return b;
}

} // namespace

// ---- Integer calculator.

void IntCalculator::TypeDigit(int digit)
{
	std::string display = Fresh ? std::string {} : Display;
	display.push_back(static_cast<char>('0' + digit));
	const std::int32_t value = CalcToInt(display);
	Fresh = false;
	Display = display;
	// Leading zeros never accumulate.
	if (value == 0) {
		// Fresh stays set after a zero, so the next digit replaces it: 0, 0, 5 shows 5.
		Display = "0";
		Fresh = true;
	}
	Entry = true;
}

// Works strictly from left to right without precedence: 2 + 3 * 4 = gives 20. The first operator
// stores the typed number; each later one applies PendingOperator to Accumulator and the new
// number. The fields are written only after the arithmetic has succeeded.
void IntCalculator::Operate(char op)
{
	const std::int32_t current = CalcToInt(Display);
	std::int32_t result = Result;
	std::int32_t count = OperatorCount + 1;
	if (count < 2 && Entry) result = current;
	// Without a new entry nothing is computed, and result keeps the last Result. In 5 + - 3 = the
	// minus just replaces the plus, giving 2.
	if (count >= 2 && Entry) {
		const std::int64_t a = Accumulator, b = current;
		if (PendingOperator == "+")
			result = CalcChecked(a + b);
		else if (PendingOperator == "-")
			result = CalcChecked(a - b);
		else if (PendingOperator == "*")
			result = CalcChecked(a * b);
		else if (PendingOperator == "/")
			result = b == 0 ? 0 : CalcChecked(a / b);
		count = 1;
	}
	OperatorCount = count;
	Current = current;
	Result = result;
	PendingOperator = std::string(1, op);
	Accumulator = result;
	Fresh = true;
	Display = std::to_string(result);
	Entry = false;
	// Ends the chain but keeps Result. An operator pressed next finds Entry false and carries on
	// from it: after 5 + 3 = the display shows 8, and + 2 = makes 10.
	if (op == '=') {
		PendingOperator.clear();
		OperatorCount = 0;
		Accumulator = 0;
		Fresh = true;
	}
}

// PendingOperator can stay as it is: with OperatorCount at 0, the next operator overwrites it
// before it can be applied.
void IntCalculator::ClearAll()
{
	OperatorCount = 0;
	Result = 0;
	Accumulator = 0;
	Display = "0";
	Fresh = true;
}

TYorva_CalForm::TYorva_CalForm(TJarvo_GrBasic *AParent)
    : TJarvo_Form(AParent)
{
	ClassText = "TYorva_CalForm";
	Setup("form_module_1", 230, 30, 300, 300, true, 0, 0, 223, 223);
	SetBorder(75, 90, 80, 53);
	Visible = false;
	auto *close = new TJarvo_FixedButton(this);
	close->Setup("Btn_Close_s_1", Width - 50, 25, 17, 17);
	close->OnMouseUp = [this] { TJarvo_Form::Hide(); };
	DisplayBox = new TJarvo_Editor(this);
	DisplayBox->Setup("editorBG", 25, 40, 200, 20, true, 0, 0, 50, 20);
	DisplayBox->SetFontColor(0xFFFFFF);
	DisplayBox->SetText("0");
	constexpr const char *kRows[4][4]
	    = { { "1", "2", "3", "+" }, { "4", "5", "6", "-" }, { "7", "8", "9", "*" }, { "C", "0", "=", "/" } };
	constexpr std::int32_t kColumns[] = { 25, 80, 140, 195 };
	for (int r = 0; r < 4; ++r)
		for (int c = 0; c < 4; ++c) {
			const std::string caption = kRows[r][c];
			// The caption is captured by value, as the loop's string is gone by the time the key
			// is pressed.
			CalcKey(this, caption, kColumns[c], 70 + 45 * r, 0, [this, caption] { Key(caption); });
		}
	// The first form made takes the shared pointer; a further one leaves it alone, and the
	// destructor clears it only if it points to this form.
	if (IngameWindows().CalForm == nullptr) IngameWindows().CalForm = this;
}

TYorva_CalForm::~TYorva_CalForm()
{
	if (IngameWindows().CalForm == this) IngameWindows().CalForm = nullptr;
}

void TYorva_CalForm::Key(std::string_view caption)
{
	// The press is worked out on a copy and assigned back on success, so an exception can't leave
	// Calc half changed.
	IntCalculator next = Calc;
	try {
		if (caption == "C")
			next.ClearAll();
		else if (caption.size() == 1 && caption[0] >= '0' && caption[0] <= '9')
			next.TypeDigit(caption[0] - '0');
		else if (caption.size() == 1)
			next.Operate(caption[0]);
	} catch (const std::exception &) {
		return; // the error ends the press; the display keeps what it showed
	}
	Calc = next;
	DisplayBox->SetText(Calc.Display);
}

// ---- Server calculator.

std::string CalcResultText(double value)
{
	char text[40];
	std::snprintf(text, sizeof text, "%.15g", value);
	return text;
}

TUlvo_ComputerForm1::TUlvo_ComputerForm1(TJarvo_GrBasic *AParent)
    : TJarvo_Form(AParent)
{
	ClassText = "TUlvo_ComputerForm1";
	Setup("form_module_1", 230, 233, 260, 350, true, 0, 0, 223, 223);
	SetBorder(75, 90, 80, 53);
	Visible = false;
	auto *close = new TJarvo_FixedButton(this);
	close->Setup("Btn_Close_s_1", Width - 50, 25, 17, 17);
	close->OnMouseUp = [this] { Hide(); };
	Display = new TJarvo_Editor(this);
	Display->Setup("editorBG", 25, 60, 200, 20, true, 0, 0, 50, 20);
	Display->SetFontColor(0xFFFFFF);
	Display->SetText("0");
	constexpr TColor kWhite = 0xFFFFFF;
	CalcKey(this, "Parking", 0, 90, kWhite, [] { Ingame().Send(kCalcCampKind, kCalcCampSub); });
	CalcKey(this, "Text", 50, 90, kWhite, [] { Ingame().ShowWindow("NoticeBoardForm"); });
	CalcKey(this, "C", 195, 90, kWhite, [this] { ClearClick(); });
	struct Place {
		const char *caption;
		std::int32_t x, y;
	};
	constexpr Place kDigits[] = { { "7", 25, 135 }, { "8", 80, 135 }, { "9", 140, 135 }, { "4", 25, 180 },
		{ "5", 80, 180 }, { "6", 140, 180 }, { "1", 25, 220 }, { "2", 80, 220 }, { "3", 140, 220 }, { "0", 25, 260 } };
	for (const Place &p : kDigits) {
		// d is copied into the click handler, so the handler doesn't depend on the local table.
		const int d = p.caption[0] - '0';
		CalcKey(this, p.caption, p.x, p.y, kWhite, [this, d] { DigitClick(d); });
	}
	// Kept in a field because PointClick disables it after one point, and OperatorClick and
	// ClearClick enable it again.
	PointButton = CalcKey(this, ".", 80, 260, kWhite, [this] { PointClick(); });
	CalcKey(this, "=", 140, 260, kWhite, [this] { EqualsClick(); });
	CalcKey(this, "/", 195, 135, kWhite, [this] { OperatorClick(3); });
	CalcKey(this, "*", 195, 180, kWhite, [this] { OperatorClick(4); });
	CalcKey(this, "-", 195, 220, kWhite, [this] { OperatorClick(2); });
	CalcKey(this, "+", 195, 260, kWhite, [this] { OperatorClick(1); });
	if (IngameWindows().ComputerForm == nullptr) IngameWindows().ComputerForm = this;
}

TUlvo_ComputerForm1::~TUlvo_ComputerForm1()
{
	if (IngameWindows().ComputerForm == this) IngameWindows().ComputerForm = nullptr;
}

void TUlvo_ComputerForm1::ShowEntry() { Display->SetText(CalcTrim(CalcEntry)); }

// The whole trimmed text must convert, so "5." gives 5 while "1.2.3" or a blank entry throws. The
// callers catch this and end the press.
double TUlvo_ComputerForm1::EntryValue() const
{
	const std::string_view text = CalcTrim(CalcEntry);
	double value = 0;
	const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
	if (text.empty() || ec != std::errc {} || end != text.data() + text.size())
		throw std::invalid_argument("the entry holds no number");
	return value;
}

void TUlvo_ComputerForm1::DigitClick(int d)
{
	const char digit = static_cast<char>('0' + d);
	if (CalcEntry == "0")
		CalcEntry = std::string(1, digit);
	else
		CalcEntry.push_back(digit);
	// A nonzero CalcShownResult means that "=" was just pressed. Typing a digit then starts a new
	// calculation, so the old left operand is dropped.
	if (CalcShownResult != 0) {
		Accumulator = 0;
		CalcShownResult = 0;
	}
	ShowEntry();
}

void TUlvo_ComputerForm1::PointClick()
{
	if (CalcEntry == " ")
		CalcEntry.assign("0.", 2);
	else
		CalcEntry.push_back('.');
	PointButton->Enabled = false;
	ShowEntry();
}

void TUlvo_ComputerForm1::SendCalculation(bool pending) { Ingame().Send(kCalcKind, pending ? 1 : 2); }

// The first operator moves the entry into Accumulator; later ones put it into Operand and ask the
// server. For 12 + 3 -, the plus stores 12, and the minus sends 78/1 because it differs from the
// pending plus. A second plus would send 78/2. One space in CalcEntry marks that nothing has been
// typed since.
void TUlvo_ComputerForm1::OperatorClick(std::int32_t X)
{
	CalcShownResult = 0;
	Operator = X;
	// A conversion that fails ends the press here; what was done before stays.
	try {
		if (Accumulator == 0 && PendingOperator == 0) {
			// A minus on a blank entry is accepted without a conversion and leaves Accumulator at
			// 0.
			if (X != 2 || CalcEntry != " ") Accumulator = EntryValue();
			CalcEntry.assign(1, ' ');
			PendingOperator = X;
		} else {
			// This is the state after "=": the result is still in Accumulator but no operator is
			// pending.
			if (PendingOperator == 0) PendingOperator = X;
			if (CalcEntry != " ") {
				Operand = EntryValue();
				if (X == 3 && Operand == 0) {
					Ingame().MessageBox("Can't divide 0");
				} else {
					if (PendingOperator != X) {
						SendCalculation(true);
						PendingOperator = X;
					} else {
						SendCalculation(false);
					}
					CalcEntry.assign(1, ' ');
				}
			} else {
				PendingOperator = X;
				if (X == 2 || X == 4 || (X == 3 && Operand != 0)) Display->SetText(CalcResultText(Accumulator));
			}
		}
	} catch (const std::invalid_argument &) {
		return;
	}
	PointButton->Enabled = true;
}

void TUlvo_ComputerForm1::EqualsClick()
{
	try {
		if (CalcEntry != " ") Operand = EntryValue();
	} catch (const std::invalid_argument &) {
		return;
	}
	// Sent while the operator fields and Operand still hold the calculation; they are cleared just
	// below.
	if (Accumulator != 0) SendCalculation(false);
	CalcShownResult = Accumulator;
	Operator = 0;
	PendingOperator = 0;
	Operand = 0;
	CalcEntry.assign(1, ' ');
}

void TUlvo_ComputerForm1::ClearClick()
{
	Operator = 0;
	PendingOperator = 0;
	Accumulator = 0;
	Operand = 0;
	CalcEntry.assign(1, ' ');
	Display->SetText("0");
	PointButton->Enabled = true;
}

// The answer becomes the left operand of the next step, and the blank entry lets the next digit
// start a new number.
void TUlvo_ComputerForm1::HandleCalcResult(double result)
{
	Display->SetText(CalcResultText(result));
	Accumulator = result;
	Operand = 0;
	CalcEntry.assign(1, ' ');
}

} // namespace orvel
