// The siege battle list window: its entries, rows, pages and battle applications.
#include "features/guild/Ruvo_JoinWarForm.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>
#include <string>

#include "actors/Kestu_Human.h"
#include "features/guild/CastleHost.h"
#include "features/guild/Castle_Manage.h"
#include "features/guild/GuildWindowParts.h"
#include "features/guild/Hobra_Organ.h"
#include "features/guild/SummonMercenaryForm.h"
#include "net/BodyReader.h"
#include "ui/MainInfoDigits.h"
#include "ui/UiServices.h"

namespace orvel {

TRuvo_JoinWarForm *Ruvo_JoinWarForm = nullptr;

namespace {

constexpr TColor kWarListWhite = 0xFFFFFF;
constexpr std::int32_t kRowStep = 26;
// The mercenary NPC named for a battle's kind 1 or 2.
constexpr std::array<std::uint16_t, 3> kMercListNpcs { 0, 17927, 17929 };

enum : std::uint8_t { kApplyWatchPlayer = 4, kApplyJoinPlayer = 5, kApplyJoinMerc = 41, kApplyWatchMerc = 42,
	kApplyJoinSiege = 43, kApplyWatchSiege = 44 };

CastleHost *WarListHost() { return CastleManage != nullptr ? CastleManage->Host() : nullptr; }

bool InCityWar() { return CastleManage != nullptr && CastleManage->IsPlayerInCityWar(); }

bool InBattle(const CastlePlayer &p) { return p.BattleState != 0 && p.BattleState != 4; }

std::optional<std::uint32_t> EntryId(const std::string &entry)
{
	std::uint32_t id = 0;
	const auto [end, ec] = std::from_chars(entry.data(), entry.data() + entry.size(), id);
	if (ec != std::errc {} || end != entry.data() + entry.size()) return std::nullopt;
	return id;
}

void ShowButton(TJarvo_FixedButton *b, bool on)
{
	if (b != nullptr) b->Visible = on;
}

void DrawEmblemOfIndex(std::int32_t index, std::int32_t x, std::int32_t y)
{
	if (Hobra_OrganManage == nullptr || index < 0) return;
	const rGuildRec *rec = Hobra_OrganManage->GetGuild(index);
	if (rec != nullptr && Hobra_OrganManage->HasGuildEmblem(index)) DrawEmblem(rec->Emblem, x, y);
}

void RowNumber(std::int32_t x, std::int32_t y, int n)
{
	char text[16];
	std::snprintf(text, sizeof text, "%2d", n);
	UiTextLine(x, y, 2, kWarListWhite, 0, text);
}

void RowName(std::int32_t x, std::int32_t y, std::string_view name)
{
	UiTextBox(x, y, 0, kWarListWhite, 0, 8 * static_cast<std::int32_t>(name.size()), 12, name);
}

// One glyph of a column of digit glyphs, each (height div rows) high.
void DrawGlyph(std::int32_t pic, int glyph, int rows, std::int32_t x, std::int32_t y)
{
	const std::int32_t w = UiPicWidth(pic), h = UiPicHeight(pic) / rows;
	if (w <= 0 || h <= 0) return;
	UiDrawPicPart(pic, x, y, 0, glyph * h, w, h);
}

} // namespace

TRuvo_JoinWarForm::TRuvo_JoinWarForm()
{
	ClassText = "TRuvo_JoinWarForm";
	const UiSurface &s = MainSurface();
	const std::int32_t sw = s.Width > 0 ? s.Width : 800, sh = s.Height > 0 ? s.Height : 600;
	Setup("Form_WarJoin_1", (sw - 423) / 2, (sh - 538) / 2, 423, 538);
	Visible = false;
	GuildButton(this, "Btn_Close_S_1", 401, 23, 17, 17)->OnMouseUp = [this] { Hide(); };
	GuildButton(this, "Btn_Close_1", 169, 509, 88, 25)->OnMouseUp = [this] { Hide(); };
	for (int i = 1; i <= kWarListRows; ++i) {
		const std::int32_t y = 86 + kRowStep * (i - 1);
		const auto row = static_cast<std::size_t>(i);
		PlayerGuestButtons[row] = GuildButton(this, "Btn_RiGuest_2", 274, y, 63, 17, i);
		PlayerGuestButtons[row]->OnMouseUp = [this, i] { GuestPlayerClick(i); };
		PlayerJoinButtons[row] = GuildButton(this, "Btn_RiJoin_2", 338, y, 63, 17, i);
		PlayerJoinButtons[row]->OnMouseUp = [this, i] { JoinPlayerClick(i); };
		MercGuestButtons[row] = GuildButton(this, "Btn_RiGuest_2", 274, y, 63, 17, i);
		MercGuestButtons[row]->OnMouseUp = [this, i] { GuestMercenaryClick(i); };
		MercJoinButtons[row] = GuildButton(this, "Btn_RiJoin_2", 338, y, 63, 17, i);
		MercJoinButtons[row]->OnMouseUp = [this, i] { JoinMercenaryClick(i); };
	}
	SiegeGuestButton = GuildButton(this, "Btn_RiGuest_2", 274, 86, 63, 17);
	SiegeGuestButton->OnMouseUp = [this] { GuestSiegeClick(); };
	SiegeJoinButton = GuildButton(this, "Btn_RiJoin_2", 338, 86, 63, 17);
	SiegeJoinButton->OnMouseUp = [this] { JoinSiegeClick(); };
	PrevPageButton = GuildButton(this, "Btn_ArrowL_11", 162, 478, 17, 17);
	PrevPageButton->OnMouseUp = [this] { PrevPageClick(); };
	NextPageButton = GuildButton(this, "Btn_ArrowR_11", 246, 478, 17, 17);
	NextPageButton->OnMouseUp = [this] { NextPageClick(); };
	HideRowButtons();
	SmokePic1 = UiPicIndex("Icon_Smoke_1");
	SmokePic2 = UiPicIndex("Icon_Smoke_2");
	LevelPic = UiPicIndex("Main_Word_Lv");
	DigitPic = UiPicIndex("Num_White3_1");
	PageIndicatorPic = UiPicIndex("Num_MainInfo");
	for (int n = 0; n < kBattleMarkers; ++n) {
		auto marker = std::make_unique<THuman>(kBattleMarkerCode + n);
		marker->Kind = n == 0 ? KindFirstSiegeMarker : KindSiegeMarker;
		marker->FightState = 5;
		Markers[static_cast<std::size_t>(n)] = std::move(marker);
	}
}

namespace {

struct MarkerPoint {
	std::uint16_t map;
	int marker;
	std::int32_t x, y;
};
constexpr MarkerPoint kMarkerPoints[] = { { kSiegeMap, 0, 523, 366 }, { kSiegeMap, 1, 523, 366 },
	{ kSiegeMap, 2, 590, 330 }, { 10066, 1, 752, 588 }, { 10066, 2, 824, 555 }, { 10068, 1, 787, 571 },
	{ 10068, 2, 866, 533 } };

} // namespace

const rMercBattleRec *TRuvo_JoinWarForm::MercBattleNumbered(std::int32_t No) const
{
	const TSummonMercenaryForm *merc = SummonMercenaryForm;
	if (merc == nullptr) return nullptr;
	for (int slot = 1; slot <= kMercBattleSlots; ++slot) {
		const rMercBattleRec &b = merc->MercBattles[static_cast<std::size_t>(slot)];
		if (b.Kind != 0 && b.Number == No) return &b;
	}
	return nullptr;
}

THuman *TRuvo_JoinWarForm::MarkerOnMap(int N, std::uint16_t Map)
{
	if (N < 0 || N >= kBattleMarkers) return nullptr;
	if (N == 0 ? SiegeOn == 0 : MercBattleNumbered(N) == nullptr) return nullptr;
	for (const MarkerPoint &p : kMarkerPoints)
		if (p.map == Map && p.marker == N) return Markers[static_cast<std::size_t>(N)].get();
	return nullptr;
}

THuman *TRuvo_JoinWarForm::MarkerToWalk(int N, std::uint16_t Map)
{
	if (N < 0 || N >= kBattleMarkers) return nullptr;
	const bool walks = N == 0 ? SiegeOn != 0 : SummonMercenaryForm != nullptr && SummonMercenaryForm->MercBattleCount > 0;
	if (!walks) return nullptr;
	THuman &m = *Markers[static_cast<std::size_t>(N)];
	for (const MarkerPoint &p : kMarkerPoints)
		if (p.map == Map && p.marker == N) {
			m.WalkTargetX = p.x;
			m.WalkTargetY = p.y;
		}
	return &m;
}

void TRuvo_JoinWarForm::DescribeMarkers(std::string &Out, std::uint16_t Map)
{
	for (int n = 0; n < kBattleMarkers; ++n)
		if (const THuman *m = MarkerOnMap(n, Map))
			Out += "battle-marker " + std::to_string(m->MapObjectCode) + " at " + std::to_string(m->MapX) + ","
			    + std::to_string(m->MapY) + " screen " + std::to_string(m->ScreenX) + "," + std::to_string(m->ScreenY)
			    + "\n";
}

TRuvo_JoinWarForm::~TRuvo_JoinWarForm()
{
	if (Ruvo_JoinWarForm == this) Ruvo_JoinWarForm = nullptr;
}

void TRuvo_JoinWarForm::HideRowButtons()
{
	for (int i = 1; i <= kWarListRows; ++i) {
		const auto row = static_cast<std::size_t>(i);
		ShowButton(PlayerGuestButtons[row], false);
		ShowButton(PlayerJoinButtons[row], false);
		ShowButton(MercGuestButtons[row], false);
		ShowButton(MercJoinButtons[row], false);
	}
	ShowButton(SiegeGuestButton, false);
	ShowButton(SiegeJoinButton, false);
}

bool TRuvo_JoinWarForm::Has(std::string_view Entry) const
{
	return std::find(Entries.begin(), Entries.end(), Entry) != Entries.end();
}

void TRuvo_JoinWarForm::Remove(std::size_t Index)
{
	if (Index < Entries.size()) Entries.erase(Entries.begin() + static_cast<std::ptrdiff_t>(Index));
}

std::int32_t TRuvo_JoinWarForm::MercenaryNoOfEntry(std::size_t Index) const
{
	if (Index >= Entries.size()) return 0;
	const std::string &e = Entries[Index];
	if (e.size() <= kMercEntryPrefix.size()) return 0;
	for (std::size_t k = 0; k < kMercEntryPrefix.size(); ++k)
		if (std::tolower(static_cast<unsigned char>(e[k])) != std::tolower(static_cast<unsigned char>(kMercEntryPrefix[k])))
			return 0;
	std::int32_t n = 0;
	const char *first = e.data() + kMercEntryPrefix.size(), *last = e.data() + e.size();
	const auto [end, ec] = std::from_chars(first, last, n);
	return ec == std::errc {} && end == last && n > 0 ? n : 0;
}

void TRuvo_JoinWarForm::DropMercenaryEntry(int N)
{
	if (Entries.empty()) return;
	const std::string entry = std::string(kMercEntryPrefix) + std::to_string(N);
	const auto it = std::find(Entries.begin(), Entries.end(), entry);
	if (it == Entries.end()) return;
	Entries.erase(it);
	--MercenaryCount;
}

void TRuvo_JoinWarForm::Show()
{
	CastleHost *h = WarListHost();
	if (h == nullptr || h->PlayerStates().BattleState != 0) return;
	Entries.clear();
	MercenaryCount = 0;
	if (SiegeOn != 0) Entries.emplace_back(kSiegeEntry);
	if (CastleManage->WarActive != 0 && TCastleManage::IsCastleMap(h->PlayerMap()) && SummonMercenaryForm != nullptr) {
		SummonMercenaryForm->CompactMercBattles();
		for (int n = 1; n <= SummonMercenaryForm->MercBattleCount; ++n) {
			Entries.push_back(std::string(kMercEntryPrefix) + std::to_string(n));
			++MercenaryCount;
		}
	}
	for (int slot = 1; slot <= h->OtherPlayerCount(); ++slot)
		if (const auto p = h->OtherPlayerAt(slot); p && InBattle(*p)) Entries.push_back(std::to_string(p->Id));
	Page = 1;
	HideRowButtons();
	TJarvo_FixedForm::Show();
}

void TRuvo_JoinWarForm::SyncSiegeEntry()
{
	CastleHost *h = WarListHost();
	const bool wanted = SiegeOn != 0 && h != nullptr && h->PlayerMap() == kSiegeMap;
	const auto it = std::find(Entries.begin(), Entries.end(), kSiegeEntry);
	if (wanted && it == Entries.end()) Entries.insert(Entries.begin(), std::string(kSiegeEntry));
	if (!wanted && it != Entries.end()) Entries.erase(it);
}

void TRuvo_JoinWarForm::SyncMercenaryEntries()
{
	if (SummonMercenaryForm == nullptr) return;
	for (int n = 1; n <= SummonMercenaryForm->MercBattleCount; ++n) {
		std::string entry = std::string(kMercEntryPrefix) + std::to_string(n);
		if (Has(entry)) continue;
		Entries.push_back(std::move(entry));
		++MercenaryCount;
	}
	for (std::size_t i = Entries.size(); i-- > 0;) {
		const std::int32_t n = MercenaryNoOfEntry(i);
		if (n <= 0) continue;
		if (n > kMercBattleSlots || SummonMercenaryForm->MercBattles[static_cast<std::size_t>(n)].Kind == 0) {
			Remove(i);
			--MercenaryCount;
		}
	}
}

void TRuvo_JoinWarForm::SyncPlayerEntries()
{
	CastleHost *h = WarListHost();
	if (h == nullptr) return;
	for (int slot = 1; slot <= h->OtherPlayerCount(); ++slot) {
		const auto p = h->OtherPlayerAt(slot);
		if (!p) continue;
		const std::string entry = std::to_string(p->Id);
		const auto it = std::find(Entries.begin(), Entries.end(), entry);
		if (InBattle(*p)) {
			if (it == Entries.end()) Entries.push_back(entry);
		} else if (it != Entries.end()) {
			h->SetGuestMark(p->Id, false);
			Entries.erase(it);
		}
	}
}

std::int32_t TRuvo_JoinWarForm::PageCount() const
{
	const auto n = static_cast<std::int32_t>(Entries.size());
	return n / kWarListRows + (n % kWarListRows != 0 ? 1 : 0);
}

void TRuvo_JoinWarForm::DrawPageIndicator()
{
	const std::int32_t pages = PageCount();
	if (Page > pages) Page = pages;
	ShowButton(PrevPageButton, true);
	ShowButton(NextPageButton, true);
	if (UiPicWidth(PageIndicatorPic) <= 0) return;
	DrawMainInfoPages(Left + 208, Top + 482, Page, pages);
}

const std::string *TRuvo_JoinWarForm::EntryOfRow(int Row) const
{
	if (Row < 1 || Row > kWarListRows) return nullptr;
	const std::size_t k = static_cast<std::size_t>((Page - 1) * kWarListRows + Row - 1);
	return k < Entries.size() ? &Entries[k] : nullptr;
}

void TRuvo_JoinWarForm::DrawSiegeRow()
{
	const std::int32_t X = Left, Y = Top;
	ShowButton(SiegeGuestButton, true);
	ShowButton(SiegeJoinButton, !InCityWar());
	UiDrawPic(SmokePic1, X + 30, Y + 84);
	RowName(X + 100, Y + 87, "Siege");
	RowNumber(X + 51, Y + 92, 1);
}

void TRuvo_JoinWarForm::DrawMercenaryRow(int Row, int N)
{
	const rMercBattleRec &b = SummonMercenaryForm->MercBattles[static_cast<std::size_t>(N)];
	const auto row = static_cast<std::size_t>(Row);
	const std::int32_t X = Left, Y = Top, d = kRowStep * (Row - 1);
	ShowButton(MercGuestButtons[row], true);
	ShowButton(MercJoinButtons[row], !InCityWar());
	UiDrawPic(SmokePic1, X + 30, Y + 84 + d);
	if (Hobra_OrganManage != nullptr) DrawEmblemOfIndex(Hobra_OrganManage->IndexOfGuild(b.GuildId), X + 64, Y + 83 + d);
	CastleHost *h = WarListHost();
	const std::uint16_t npc = b.Kind <= 2 ? kMercListNpcs[b.Kind] : 0;
	const std::string name = h != nullptr && npc != 0 ? h->NpcName(npc).value_or(std::string {}) : std::string {};
	RowName(X + 100, Y + 87 + d, name);
	RowNumber(X + 51, Y + 92 + d, b.Number);
}

// False when the row's player has left: the entry goes and the rows end for this frame.
bool TRuvo_JoinWarForm::DrawPlayerRow(int Row, std::size_t Index)
{
	CastleHost *h = WarListHost();
	const auto row = static_cast<std::size_t>(Row);
	ShowButton(PlayerGuestButtons[row], true);
	ShowButton(PlayerJoinButtons[row], !InCityWar());
	const std::optional<std::uint32_t> id = EntryId(Entries[Index]);
	const std::optional<CastlePlayer> p = h != nullptr && id ? h->FindPlayer(*id) : std::nullopt;
	if (!p) {
		Remove(Index);
		return false;
	}
	const std::int32_t X = Left, Y = Top, d = kRowStep * (Row - 1);
	UiDrawPic(p->GuestMark ? SmokePic2 : SmokePic1, X + 30, Y + 84 + d);
	DrawEmblemOfIndex(p->GuildIndex, X + 64, Y + 83 + d);
	RowName(X + 100, Y + 87 + d, p->Name);
	UiDrawPic(LevelPic, X + 200, Y + 88 + d);
	const std::int32_t w = UiPicWidth(DigitPic);
	const std::string level = std::to_string(p->Level);
	for (std::size_t k = 1; k <= level.size(); ++k)
		DrawGlyph(DigitPic, level[k - 1] - '0', 10, X + 205 + static_cast<std::int32_t>(k + 1) * (w - 1), Y + 88 + d);
	RowNumber(X + 51, Y + 92 + d, p->BattleNo);
	return true;
}

void TRuvo_JoinWarForm::Draw()
{
	SyncSiegeEntry();
	SyncMercenaryEntries();
	SyncPlayerEntries();
	TJarvo_FixedForm::Draw();
	if (!Entries.empty()) {
		DrawPageIndicator();
	} else {
		ShowButton(PrevPageButton, false);
		ShowButton(NextPageButton, false);
	}
	if (CastleHost *h = WarListHost()) {
		const std::string scene = h->SceneName();
		UiTextBox(Left + 109, Top + 52, 2, kWarListWhite, 0, 8 * static_cast<std::int32_t>(scene.size()), 12, scene);
	}
	ShowButton(SiegeGuestButton, false);
	ShowButton(SiegeJoinButton, false);
	for (int r = 1; r <= kWarListRows; ++r) {
		const auto row = static_cast<std::size_t>(r);
		ShowButton(PlayerGuestButtons[row], false);
		ShowButton(PlayerJoinButtons[row], false);
		ShowButton(MercGuestButtons[row], false);
		ShowButton(MercJoinButtons[row], false);
		const std::size_t k = static_cast<std::size_t>((Page - 1) * kWarListRows + r);
		if (Page < 1 || k > Entries.size()) continue;
		const std::size_t index = k - 1;
		if (Entries[index] == kSiegeEntry) {
			if (SiegeOn != 0)
				DrawSiegeRow();
			else
				Remove(index);
			continue;
		}
		if (const std::int32_t n = MercenaryNoOfEntry(index); n > 0) {
			if (SummonMercenaryForm == nullptr || n > kMercBattleSlots
			    || SummonMercenaryForm->MercBattles[static_cast<std::size_t>(n)].Kind == 0) {
				Remove(index);
				--MercenaryCount;
			} else {
				DrawMercenaryRow(r, n);
			}
			continue;
		}
		if (!DrawPlayerRow(r, index)) break;
	}
}

void TRuvo_JoinWarForm::PrevPageClick()
{
	if (Page >= 2) --Page;
}

void TRuvo_JoinWarForm::NextPageClick()
{
	if (static_cast<std::int32_t>(Entries.size()) > Page * kWarListRows) ++Page;
}

bool TRuvo_JoinWarForm::CanApplyNow() const
{
	CastleHost *h = WarListHost();
	if (h == nullptr) return false;
	const CastleLocalStates s = h->PlayerStates();
	const char *refusal = s.InBath ? "Can't do in bath"
	    : s.Fishing                ? "Fishing now"
	    : s.Collecting             ? "Collecting now"
	    : s.Mining                 ? "Mining now"
	                               : nullptr;
	if (refusal != nullptr) h->Notice(refusal, 2000);
	return refusal == nullptr;
}

void TRuvo_JoinWarForm::ApplyPlayer(int Row, bool Watch)
{
	CastleHost *h = WarListHost();
	const std::string *entry = EntryOfRow(Row);
	if (h == nullptr || entry == nullptr) return;
	const std::optional<std::uint32_t> id = EntryId(*entry);
	const std::optional<CastlePlayer> p = id ? h->FindPlayer(*id) : std::nullopt;
	if (!p || p->BattleState == 0) return;
	const CastleLocalStates own = h->PlayerStates();
	const auto refuse = [h](const char *text, std::int32_t ms) {
		h->Notice(text, ms);
		return true;
	};
	if (Watch) {
		if ((p->InBath && refuse("Can't do, player in bath", 2000)) || (own.InBath && refuse("Can't do in bath", 2000))
		    || (own.Fishing && refuse("Fishing now", 2000)) || (own.Collecting && refuse("Collecting now", 2000))
		    || (own.Mining && refuse("Mining now", 2000)))
			return;
	} else {
		if ((own.Fishing && refuse("Fishing now", 2000)) || (own.Collecting && refuse("Collecting now", 2000))
		    || (own.Mining && refuse("Mining now", 2000)) || (p->InBath && refuse("Can't do, player in bath", 2000))
		    || (own.InBath && refuse("Can't do in bath", 2000))
		    || (p->QuestLock && refuse("Unable to apply, player is busy", 1500)))
			return;
	}
	const std::int32_t target = static_cast<std::int32_t>(p->TeamState != 0 ? p->TeamLeaderId : p->Id);
	if (Watch) h->SetSpectatorFlag();
	h->SendApplication(Watch ? kApplyWatchPlayer : kApplyJoinPlayer, target, 0);
	if (Watch) h->SetGuestMark(p->Id, true);
	Hide();
}

void TRuvo_JoinWarForm::ApplyMercenary(int Row, bool Watch)
{
	if (!CanApplyNow()) return;
	const std::string *entry = EntryOfRow(Row);
	if (entry == nullptr || SummonMercenaryForm == nullptr) return;
	const std::int32_t n = MercenaryNoOfEntry(static_cast<std::size_t>(entry - Entries.data()));
	if (n <= 0 || n > kMercBattleSlots) return;
	const rMercBattleRec &b = SummonMercenaryForm->MercBattles[static_cast<std::size_t>(n)];
	CastleHost *h = WarListHost();
	if (Watch) h->SetSpectatorFlag();
	h->SendApplication(Watch ? kApplyWatchMerc : kApplyJoinMerc, b.Number, b.Param);
	Hide();
}

void TRuvo_JoinWarForm::GuestPlayerClick(int Row) { ApplyPlayer(Row, true); }
void TRuvo_JoinWarForm::JoinPlayerClick(int Row) { ApplyPlayer(Row, false); }
void TRuvo_JoinWarForm::GuestMercenaryClick(int Row) { ApplyMercenary(Row, true); }
void TRuvo_JoinWarForm::JoinMercenaryClick(int Row) { ApplyMercenary(Row, false); }

void TRuvo_JoinWarForm::GuestSiegeClick()
{
	CastleHost *h = WarListHost();
	if (SiegeOn == 0 || h == nullptr) return;
	h->SetSpectatorFlag();
	h->SendApplication(kApplyWatchSiege, 1, 0);
	Hide();
}

void TRuvo_JoinWarForm::JoinSiegeClick()
{
	CastleHost *h = WarListHost();
	if (SiegeOn == 0 || h == nullptr) return;
	h->SendApplication(kApplyJoinSiege, 1, 0);
	Hide();
}

void TRuvo_JoinWarForm::ReceiveSiege(net::BodyReader &Body)
{
	const std::uint8_t code = Body.U8(2);
	if (code == 0) SiegeOn = 0;
	if (code == 1) SiegeOn = 1;
	if (code == 2) {
		if (CastleHost *h = WarListHost())
			h->ChatLine("Monsters rallied near Castle to attack", static_cast<std::int32_t>(h->PlayerId()),
			    kCastleNoticeChannel);
		SiegeOn = 1;
	}
}

} // namespace orvel
