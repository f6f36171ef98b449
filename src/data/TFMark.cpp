// The mark table (data tables subsystem).
#include "data/TFMark.h"

#include "base/Log.h"

namespace orvel {

// Loads the mark table, then derives the photo-book list from it: book_ maps a position to a mark
// id, 0 meaning empty. Flag-number searches scan the table itself and do not use that list.
bool TFMark::ReadFile()
{
	bool loaded = table_.Load(Spec, [](const rMarkRec &r) { return r.Id; });
	// Cleared first so that a second load keeps no places from the previous one.
	book_.fill(0);
	bookCount_ = 0;
	int clashes = 0;
	for (int i = 1; i <= table_.Count(); ++i) {
		const rMarkRec &r = table_.At(i);
		if (r.BookPos == 0 || r.BookPos > BookPositions) continue;
		if (book_[r.BookPos] != 0) {
			++clashes; // the first mark keeps the place
			continue;
		}
		book_[r.BookPos] = r.Id;
		++bookCount_;
	}
	if (clashes != 0)
		base::LogWarn(
		    "Data\\Mark.Dat: " + std::to_string(clashes) + " marks share a photo-book place with an earlier one");
	return loaded;
}

std::uint16_t TFMark::IndexOfFlagNumber(std::uint16_t flagNo) const
{
	// Record 0 takes part, so a match there and no match both give 0.
	for (int i = 0; i <= table_.Count(); ++i) {
		if (table_.At(i).FlagNo == flagNo) return static_cast<std::uint16_t>(i);
	}
	return 0;
}

std::uint16_t TFMark::BookMarkAt(int position) const
{
	return position >= 1 && position <= BookPositions ? book_[static_cast<std::size_t>(position)] : std::uint16_t { 0 };
}

} // namespace orvel
