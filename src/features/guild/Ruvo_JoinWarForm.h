// The siege battle list window TRuvo_JoinWarForm (guilds subsystem; global Ruvo_JoinWarForm):
// the monster siege of map 10065, the guild war's mercenary battles and the other players'
// battles on the map, fifteen a page, each with a watch ("Guest") and a join button that
// send the battle application 11/2.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_FixedButton;
class THuman;
struct rMercBattleRec;
namespace net {
class BodyReader;
}

inline constexpr int kWarListRows = 15;
inline constexpr std::string_view kSiegeEntry = "OrgNPCAtk";
inline constexpr std::string_view kMercEntryPrefix = "OrgMercenary";
inline constexpr std::uint16_t kSiegeMap = 10065;
// The battle markers' map object codes: the siege, mercenary battles 1 and 2.
inline constexpr std::int32_t kBattleMarkerCode = 9000;
inline constexpr int kBattleMarkers = 3;

class TRuvo_JoinWarForm : public TJarvo_FixedForm {
public:
	TRuvo_JoinWarForm();
	~TRuvo_JoinWarForm() override;

	std::vector<std::string> Entries;
	std::int32_t SmokePic1 = -1, SmokePic2 = -1, LevelPic = -1, DigitPic = -1;
	std::int32_t Page = 1;
	std::array<TJarvo_FixedButton *, kWarListRows + 1> PlayerGuestButtons {}, PlayerJoinButtons {};
	std::array<TJarvo_FixedButton *, kWarListRows + 1> MercGuestButtons {}, MercJoinButtons {};
	TJarvo_FixedButton *SiegeGuestButton = nullptr, *SiegeJoinButton = nullptr;
	TJarvo_FixedButton *PrevPageButton = nullptr, *NextPageButton = nullptr;
	std::int32_t MercenaryCount = 0;
	std::uint8_t SiegeOn = 0;
	// The siege marker and the markers of mercenary battles 1 and 2, clicked on the map.
	std::array<std::unique_ptr<THuman>, kBattleMarkers> Markers;

	// Rebuilds the list and shows the window; nothing while the player is in a battle.
	void Show() override;
	void Draw() override;

	void GuestPlayerClick(int Row);
	void JoinPlayerClick(int Row);
	void GuestMercenaryClick(int Row);
	void JoinMercenaryClick(int Row);
	void GuestSiegeClick();
	void JoinSiegeClick();
	void PrevPageClick();
	void NextPageClick();

	// 39/74: 0 off, 1 on, 2 on with its chat line.
	void ReceiveSiege(net::BodyReader &Body);
	// The mercenary list dropped slot n: its entry goes.
	void DropMercenaryEntry(int N);
	// The slot n of an "OrgMercenary" + n entry at a list index (0-based); 0 for any other.
	std::int32_t MercenaryNoOfEntry(std::size_t Index) const;
	// The page count the indicator shows (the page kept within it).
	std::int32_t PageCount() const;
	// Marker n (0 the siege, 1 and 2 the mercenary battles) while its battle runs on Map,
	// standing where its walk took it; nullptr otherwise.
	THuman *MarkerOnMap(int N, std::uint16_t Map);
	// Marker n to walk this frame: the siege marker while the siege is on, the mercenary
	// markers while the summoning window lists a battle; on a map with its point the walk
	// target is set to it first, elsewhere it keeps its own. nullptr when it does not walk.
	THuman *MarkerToWalk(int N, std::uint16_t Map);
	// The mercenary battle numbered No: its number and its byte for the application.
	const rMercBattleRec *MercBattleNumbered(std::int32_t No) const;
	// "battle-marker CODE at X,Y screen SX,SY" for each marker standing on Map.
	void DescribeMarkers(std::string &Out, std::uint16_t Map);

private:
	void SyncSiegeEntry();
	void SyncMercenaryEntries();
	void SyncPlayerEntries();
	void DrawPageIndicator();
	void DrawSiegeRow();
	void DrawMercenaryRow(int Row, int N);
	bool DrawPlayerRow(int Row, std::size_t Index);
	bool CanApplyNow() const;
	void HideRowButtons();
	const std::string *EntryOfRow(int Row) const;
	bool Has(std::string_view Entry) const;
	void Remove(std::size_t Index);
	void ApplyMercenary(int Row, bool Watch);
	void ApplyPlayer(int Row, bool Watch);
	std::int32_t PageIndicatorPic = -1;
};

extern TRuvo_JoinWarForm *Ruvo_JoinWarForm;

} // namespace orvel
