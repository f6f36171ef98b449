// Picture archives (pictures subsystem): one packed archive file — a 16-bit entry
// count, a directory of 32- or 36-byte entries, then the unchanged bytes of BMP, JPEG
// or TGA files — and the per-type lists of archives the picture cache searches.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Result.h"
#include "gfx/PicNameIndex.h"

namespace orvel {

// The kind of picture an archive holds; each has its own entry extension.
enum class PicType : std::uint8_t { Bmp = 0, Jpg = 1, Tga = 2 };

// ".bmp", ".jpg" or ".tga".
std::string_view PicTypeExtension(PicType type);

// Directory layouts; the file does not say which it uses, the caller does.
inline constexpr std::uint8_t MrgKind32 = 1;
inline constexpr std::uint8_t MrgKind36 = 2;
inline constexpr std::size_t MrgEntrySize32 = 32;
inline constexpr std::size_t MrgEntrySize36 = 36;

// The picture type an archive file name selects for a directory kind: kind 1 ".BMg",
// ".JMg", ".TMg"; kind 2 ".BMeg", ".ini", ".TMeg" (any letter case). Nothing for other
// extensions or kinds.
std::optional<PicType> ArchiveTypeForName(std::string_view fileName, std::uint8_t kind);

// One directory entry in the 32-byte form (36-byte directories are converted on reading).
struct TMrgDirEntry {
	std::string Name; // with its extension, at most 23 characters
	std::int32_t Offset = 0;
	std::int32_t Size = 0;
};

// Random access to the bytes of an open archive file.
class ArchiveSource {
public:
	virtual ~ArchiveSource() = default;
	virtual std::int64_t Size() const = 0;
	// Reads exactly size bytes at offset into out; false when that is not possible.
	virtual bool ReadAt(std::int64_t offset, std::size_t size, std::string &out) = 0;
};

// Opens a game file for random reads; nothing when it is missing or cannot be opened.
std::unique_ptr<ArchiveSource> OpenArchiveSource(std::string_view gameName);

// One open archive: its directory and a case-insensitive name index over it.
class TJarvo_MrgData {
public:
	// Opens the file and reads the whole directory. Fails when the file cannot be opened
	// or is shorter than its directory. Entries whose data would lie outside the file are
	// left out of the name index (logged once per archive), so they are never read.
	static base::Result<std::unique_ptr<TJarvo_MrgData>> Create(std::string_view fileName, std::uint8_t kind);
	static base::Result<std::unique_ptr<TJarvo_MrgData>> Create(
	    std::unique_ptr<ArchiveSource> source, std::string_view fileName, std::uint8_t kind);

	// Copies the entry Name + the type's extension into dest; false (dest unchanged) when
	// the archive has no such entry or its bytes cannot be read.
	bool Extract(std::string_view name, std::string &dest);
	// The directory entry that Extract would read for Name, or nothing.
	const TMrgDirEntry *FindEntry(std::string_view name) const;
	// Copies at most bytes of an entry's start into dest; false when they cannot be read.
	bool ExtractHead(const TMrgDirEntry &entry, std::size_t bytes, std::string &dest);
	// The game name the archive was opened by.
	const std::string &FileName() const { return fileName_; }

	PicType GetPicType() const { return picType_; }
	const std::vector<TMrgDirEntry> &Directory() const { return directory_; }
	// Directory entries left out because their data lies outside the file.
	int BadEntries() const { return badEntries_; }

private:
	TJarvo_MrgData() = default;

	PicNameIndex names_;
	std::string fileName_;
	std::unique_ptr<ArchiveSource> stream_;
	std::vector<TMrgDirEntry> directory_;
	PicType picType_ = PicType::Bmp;
	int badEntries_ = 0;
};

// The archives of one picture type in registration order; owns them.
class TMrgDataList {
public:
	// Opens a kind-1 (32-byte) or kind-2 (36-byte) archive and appends it; on failure
	// the list is unchanged and the error is returned.
	std::optional<base::LoadError> AddArchive(std::string_view fileName);
	std::optional<base::LoadError> AddArchive36(std::string_view fileName);

	TJarvo_MrgData *GetArchive(int position) const;
	int Count() const { return static_cast<int>(archives_.size()); }

	// Extracts Name from the last registered archive that has it (later archives
	// override earlier ones); false when none has it.
	bool ExtractLatest(std::string_view name, std::string &dest) const;
	// The last registered archive whose directory has Name, or nothing.
	TJarvo_MrgData *LatestHolding(std::string_view name) const;

private:
	std::optional<base::LoadError> Append(std::string_view fileName, std::uint8_t kind);

	std::vector<std::unique_ptr<TJarvo_MrgData>> archives_;
};

} // namespace orvel
