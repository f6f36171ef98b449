// The two calculator windows nothing opens (main interface): TYorva_CalForm, a four-function
// calculator on 32-bit integers, and TUlvo_ComputerForm1, whose every step the server
// computes (78/1 and 78/2) and answers with the result.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

// The integer calculator's arithmetic; a key press that overflows or whose display does not
// convert throws std::overflow_error or std::invalid_argument and changes nothing.
struct IntCalculator {
	std::string Display = "0";
	std::int32_t OperatorCount = 0;
	std::string PendingOperator;
	std::int32_t Accumulator = 0, Current = 0, Result = 0;
	bool Entry = false, Fresh = true; // the first "0" is replaced by the first digit
	void TypeDigit(int digit);
	void Operate(char op);
	void ClearAll();
};

class TYorva_CalForm : public TJarvo_Form {
public:
	explicit TYorva_CalForm(TJarvo_GrBasic *AParent = nullptr);
	~TYorva_CalForm() override;
	TJarvo_Editor *DisplayBox = nullptr;
	IntCalculator Calc;
	// A key by its caption ("0".."9", "+", "-", "*", "/", "=", "C"); an error ends the press.
	void Key(std::string_view caption);
};

// The entry being typed and the result shown after "=", kept for the program's lifetime.
inline std::string CalcEntry;
inline double CalcShownResult = 0;

class TUlvo_ComputerForm1 : public TJarvo_Form {
public:
	explicit TUlvo_ComputerForm1(TJarvo_GrBasic *AParent = nullptr);
	~TUlvo_ComputerForm1() override;

	double Accumulator = 0;
	double Operand = 0;
	std::int32_t Operator = 0; // 0 none, 1 plus, 2 minus, 3 divide, 4 times
	std::int32_t PendingOperator = 0;
	TJarvo_Editor *Display = nullptr;
	TJarvo_Button *PointButton = nullptr;

	void DigitClick(int d);
	void PointClick();
	// X: 1 plus, 2 minus, 4 times, 3 divide.
	void OperatorClick(std::int32_t X);
	void EqualsClick();
	void ClearClick();
	// 78/1: the server's result.
	void HandleCalcResult(double result);
	// The operator fields 78/1 (pending) or 78/2 (current) carries.
	void SendCalculation(bool pending);

private:
	void ShowEntry();
	double EntryValue() const;
};

// The result as the display shows it: up to 15 significant digits.
std::string CalcResultText(double value);

} // namespace orvel
