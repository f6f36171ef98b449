// The blackboard (housing and furniture): `Cirva_BlackBoardForm`, five message rows that
// visitors leave for the house owner. A player writes into a free row or rewrites his own
// (72/2) and deletes his own; the owner deletes any row (72/3). The board lives on the
// server: the window asks for it on opening (72/1) and takes every 72/1 answer whole.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

struct BoardRow {
	std::string Author; // at most 14 bytes; empty: the row is free
	double Posted = 0; // date-time in days
	std::string Text; // at most 20 bytes
	bool operator==(const BoardRow &) const = default;
};

inline constexpr int kBoardRows = 5;
inline constexpr std::size_t kBoardAuthorMax = 14, kBoardTextMax = 20;

class Cirva_BlackBoardForm : public TJarvo_FixedForm {
public:
	Cirva_BlackBoardForm();
	~Cirva_BlackBoardForm() override;

	void Show() override;
	void Hide() override;
	void Draw() override;
	void MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y) override;

	// Row r (1..5) chosen for writing or deleting.
	void ChooseRow(int row);
	void PostMessage();
	void CancelEdit();
	void DeleteMessage();
	// Kind 72 received, from the sub-code on.
	void Receive(std::string_view payload);
	// The board message: every row replaced.
	void ReadBoard(std::string_view payload);
	// The row 1..5 whose box holds a screen point, 0 for none.
	int RowAt(std::int32_t x, std::int32_t y) const;

	std::array<BoardRow, kBoardRows + 1> Rows {}; // 1..5
	std::int32_t BoardEditRow = 0;
	std::int32_t BoardSelectedRow = 0;
	std::string BoardRequest;
	TJarvo_Editor *Editor = nullptr;
	TJarvo_FixedButton *CloseSmall = nullptr, *Close = nullptr, *Ok = nullptr, *Cancel = nullptr, *Delete = nullptr;

private:
	void ResetEdit();
	bool OwnsBoard() const;
	std::string PlayerName() const;
};

extern Cirva_BlackBoardForm *BlackBoardForm;

} // namespace orvel
