// Unit Elko_Menu (instances, travel and navigation): the recorded-point window and the
// teleport destination list of the travel window family, the globe map, and the
// calculator's step rules.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "features/travel/RoomHost.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"
#include "ui/Jarvo_UI_SelectTextPlus.h"

namespace orvel::net {
class ReceiveRegistry;
}

namespace orvel {

class TGPSForm : public TJarvo_Form {
public:
	explicit TGPSForm(TJarvo_GrBasic *AParent = nullptr);
	~TGPSForm() override;

	std::string UpgradeRequest;
	std::uint8_t PointSlot = 1;
	std::uint16_t ItemId = 0;
	std::uint8_t OpenMode = 0; // 1 a GPS item, 2 the server
	std::array<TJarvo_FixedButton *, 3> RecordButtons {}, TeleportButtons {}, GotoButtons {};

	void OpenWithItem(std::uint16_t AItemId);
	void UpgradeItem(std::uint8_t Slot);
	void RecordPointClick(std::uint8_t Slot);
	void TeleportPointClick(std::uint8_t Slot);
	void GotoPointClick(std::uint8_t Slot);
	void TeleportTabClick();
	void GotoTabClick();
	void RevPointRecorded(std::string_view Body);
	void RevClearOnMapFlag(std::string_view Body);
	void RevSomePlayersCant(std::string_view Body);
	void Draw() override;

private:
	// The grey slot-2 pictures and the two-point advert, found on the first draw that needs them.
	void FindGreyPics();
	bool GreyPicsFound = false;
	std::array<std::int32_t, 4> GreyPics { -1, -1, -1, -1 };
};

class TGPS2Form : public TJarvo_Form {
public:
	explicit TGPS2Form(TJarvo_GrBasic *AParent = nullptr);
	~TGPS2Form() override;

	std::vector<std::string> Names { std::string() }; // 1..count
	std::vector<std::uint16_t> Ids { 0 };
	std::int32_t Selected = 0, Count = 0, PageCount = 0, CurrentPage = 1;
	std::uint8_t ActivatedByte = 0;
	std::uint8_t RaisedOnce = 0; // a press on an item cell brought it to the front since it opened
	std::array<TJarvo_FixedButton *, 3> Tabs {};
	std::array<TJarvo_FixedButton *, 6> TeleportButtons {}, GoToButtons {};
	// What each row's teleport button runs: 0 teleport, 1 home, 2 go-to.
	std::array<std::uint8_t, 6> TeleportAction {};
	TGPSList *List = nullptr;

	void Show() override;
	void Draw() override;
	void RevDestinationList(std::string_view Body);
	// True when Body (from the sub-code on) is a destination list whose last entry ends
	// where the body ends.
	static bool FitsDestinationList(std::string_view Body);
	void AddRow(std::string_view Name);
	void ShowFirstPage() { ShowPage(); }
	void PrevPageClick();
	void NextPageClick();
	void TeleportClick();
	void GoToClick();
	void HomeClick();
	void GpsTabClick();
	void GotoTabClick();
	void RowTeleportClick(std::int32_t Row);

private:
	void ShowPage();
	std::uint8_t Mode() const;
};

class TGlobaForm : public TJarvo_FixedForm {
public:
	struct Place {
		const char *Name;
		std::int32_t X, Y;
	};
	static const std::array<Place, 34> Places; // 1..33
	explicit TGlobaForm(TJarvo_GrBasic *AParent = nullptr);
	~TGlobaForm() override;
	std::array<TJarvo_FixedButton *, 34> Markers {};
	// A place's marker position in the window (the world scale 24, rounded half up, plus 5).
	static TPoint MarkerAt(std::int32_t x, std::int32_t y);
};

// The calculator's state and keys; a division by zero, -2,147,483,648 / -1 or a number
// outside 32 bits shows "E" and resets as "C" does.
class CalcState {
public:
	void Digit(int d);
	void Operator(int op); // 0 add, 1 subtract, 2 multiply, 3 divide
	void Equals();
	void Clear();
	const std::string &Display() const { return display_; }

private:
	bool Step();
	void Error();
	std::int32_t acc_ = 0, operand_ = 0;
	int op_ = 0;
	bool accValid_ = false, entry_ = false;
	std::string display_ = "0";
};

// Walks the first stored route whose destination is the scene, from the waypoint on the
// player's map (0 when none), first ending a follow when asked; false when no route leads
// there.
bool WalkStoredRouteTo(TravelRoomHost &host, std::uint16_t destination, bool endFollow = false);

extern TGPSForm *GPSForm;
extern TGPS2Form *GPS2Form;
extern TGlobaForm *GlobaForm;

// 74/1, 74/2, 104/5 and the 88/30 case 11.
void RegisterGpsRoutes(net::ReceiveRegistry &registry);

} // namespace orvel
