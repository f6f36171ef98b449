// The pack window `TZello_MiniThingGridForm` (item windows): the player's 25 pack things
// in 1 to 5 rows of five cells, the transfers between pack and inventory (kind 68), the
// pack's drop callback and the server's kind-68 answers.
#pragma once

#include <array>
#include <cstdint>

#include "items/Kestu_Thing.h"
#include "items/Zello_ItemGrid.h"
#include "items/windows/Hobra_EquipImage.h"
#include "net/Kestu_Connect_Send_House.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_DragItem;

namespace net {
class BodyReader;
}

class TZello_MiniThingGridForm : public TJarvo_FixedForm {
public:
	static constexpr int kCells = 25;

	TZello_MiniThingGridForm();
	~TZello_MiniThingGridForm() override;

	TZello_ItemGrid Grid;
	std::int32_t RestrainPic = -1;
	TJarvo_FixedButton *CloseButton = nullptr, *CloseSmallButton = nullptr;
	std::array<THobra_EquipImage *, kCells + 1> Cells {};
	// The player's pack things, cells 1..25 (0 unused).
	std::array<TThing, kCells + 1> Things;
	std::uint8_t PackSize = 1;
	net::PackMoveFields Pending;

	void SetupPackLayout(std::uint8_t size);
	int OpenCells() const { return 5 * PackSize; }

	// ---- Requests; each sends nothing when a check fails.
	void WithdrawItem(int packCell, int invCell, int count, bool tryOther);
	void MoveInPack(int from, int to, int count, bool tryOther);
	void PutItem(int invSlot, int packCell, int count, bool tryOther);
	void TakeOutStack(int cell);

	// ---- The model.
	bool RemoveFromPack(int cell, int count);
	void MovePackItem(int from, int to, int count);
	void AddToPack(int cell, const TThing &item, int count);
	void ClearAll();

	// ---- Kind 68 from the server.
	void RevPack(net::BodyReader &body);
	void RevContents(net::BodyReader &body);

	virtual void Refresh();
	virtual void BeginDrag();
	virtual void DropItem(TJarvo_DragItem &Drag, TJarvo_GrBasic *Target);

	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	void Hide() override { TJarvo_FixedForm::Hide(); }

private:
	// The first cell from `cell` and its neighbours that takes exactly the count; 0 none.
	int Placement(const TZello_ItemGrid &grid, int rows, int cell, std::uint16_t itemId, int count, int ignore,
	    bool tryOther) const;
	void Send(std::uint8_t sub);
};

extern TZello_MiniThingGridForm *Zello_MiniThingGridForm;

} // namespace orvel
