// The road cases' shared sample folders and each case's game folder over them.
#include "RoadSamples.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cctype>
#include <cstring>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <system_error>

#include "base/TextLines.h"

namespace fs = std::filesystem;

namespace orvel::road {

namespace {

// Block reads: the test build is unoptimised, and the folders hold tens of megabytes.
bool SameBytes(const fs::path &a, const fs::path &b)
{
	std::error_code error;
	// A failed size query returns the largest value, so a single failure shows up as unequal
	// sizes. Two failures compare equal, and the error test catches those.
	if (fs::file_size(a, error) != fs::file_size(b, error) || error) return false;
	std::ifstream left(a, std::ios::binary), right(b, std::ios::binary);
	std::vector<char> one(1 << 16), two(1 << 16);
	// The final read comes up short and sets the end and fail flags, which stops the loop after
	// its bytes were compared.
	while (left && right) {
		left.read(one.data(), static_cast<std::streamsize>(one.size()));
		right.read(two.data(), static_cast<std::streamsize>(two.size()));
		if (left.gcount() != right.gcount() || std::memcmp(one.data(), two.data(), static_cast<std::size_t>(left.gcount())) != 0)
			return false;
	}
	// Both streams must have stopped at their end: a file that did not open, or a read that broke
	// off, counts as different.
	return left.eof() && right.eof();
}

std::string Relative(const fs::path &path, const fs::path &root) { return path.lexically_relative(root).generic_string(); }

bool NamedUser(const fs::path &part)
{
	const std::string name = part.string();
	// The length is tested first because the comparison walks the four letters of "user" along
	// with the name. Both "User" and "user" pass.
	return name.size() == 4
	    && std::equal(name.begin(), name.end(), "user", [](char a, char b) {
		       return std::tolower(static_cast<unsigned char>(a)) == b;
	       });
}

// Settings and saves live in the top folder and in user/; the rest is content the client
// only reads.
bool ClientMayRewrite(const fs::path &relative)
{
	// One component means a file of the top folder: SERVER.INI and User/save.dat are copied,
	// pic/a.bmp is linked. The path must not be empty, or stepping past its first part would be
	// undefined.
	const auto first = relative.begin();
	return std::next(first) == relative.end() || NamedUser(*first);
}

} // namespace

std::optional<std::string> ReadWholeFile(const fs::path &path)
{
	std::ifstream file(path, std::ios::binary);
	if (!file) return std::nullopt;
	// Blocks until the end: files under /proc tell no size.
	std::string bytes;
	std::error_code error;
	// On failure the size is the largest value, and adding 1 wraps it to 0, so the reservation
	// stays harmless.
	bytes.reserve(static_cast<std::size_t>(fs::file_size(path, error)) + 1);
	char block[1 << 16];
	// The last block is usually short and makes the read fail, so the count is tested as well;
	// without it the tail of the file would be lost.
	while (file.read(block, sizeof block) || file.gcount() > 0)
		bytes.append(block, static_cast<std::size_t>(file.gcount()));
	return bytes;
}

std::map<std::string, std::string> ReadCaseEntries(std::string_view text)
{
	std::map<std::string, std::string> entries;
	for (const std::string_view line : base::SplitTextLines(text)) {
		// Only the first space splits, so a value may hold more of them. When a key is repeated,
		// the later line wins.
		const std::size_t space = line.find(' ');
		if (!line.empty() && line.front() != '#' && space != std::string_view::npos)
			entries[std::string(line.substr(0, space))] = std::string(line.substr(space + 1));
	}
	return entries;
}

std::string RunKey(int pid)
{
	// Field 22 of /proc/PID/stat, counted after the command name's closing parenthesis
	// (the name itself may hold spaces and parentheses).
	const std::optional<std::string> stat = ReadWholeFile("/proc/" + std::to_string(pid) + "/stat");
	if (!stat) return {};
	const std::size_t close = stat->rfind(')');
	if (close == std::string::npos) return {};
	std::istringstream fields(stat->substr(close + 1));
	std::string field;
	// The id and the name lie before the cut, so the first field read here is number 3.
	for (int index = 3; index <= 22 && fields >> field; ++index)
		if (index == 22) return std::to_string(pid) + "-" + field;
	return {};
}

bool RunAlive(std::string_view key)
{
	int pid = 0;
	const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), pid);
	// For "1234-5678" the number stops at the dash and gives 1234; the key built afresh for 1234
	// must then equal the whole text. A process that has ended yields an empty key, which never
	// equals one that begins with digits.
	return ec == std::errc() && end != key.data() && pid > 0 && RunKey(pid) == key;
}

std::vector<std::string> DeclaredVariants(const fs::path &cases)
{
	// The set provides both the sorting and the single mention of each name.
	std::set<std::string> names;
	std::error_code error;
	for (const fs::directory_entry &entry : fs::directory_iterator(cases, error)) {
		const std::optional<std::string> text = ReadWholeFile(entry.path() / "case.txt");
		// Entries without a case.txt, such as a folder of shared scripts, are passed over.
		if (!text) continue;
		const auto entries = ReadCaseEntries(*text);
		if (const auto it = entries.find("variant"); it != entries.end() && !it->second.empty())
			names.insert(it->second);
	}
	return { names.begin(), names.end() };
}

bool ReduceToChanges(const fs::path &base, const fs::path &variant, std::vector<std::string> &missing, std::string &error)
{
	std::error_code ec;
	for (const fs::directory_entry &entry : fs::recursive_directory_iterator(base, ec)) {
		if (!entry.is_regular_file()) continue;
		const std::string name = Relative(entry.path(), base);
		// A file the variant turned into a folder is gone as well.
		if (!fs::is_regular_file(variant / name)) missing.push_back(name);
	}
	// Equal files are collected first and removed after the walk, since deleting during it leaves
	// open what the iterator still visits. It also means that a listing error returns before
	// anything is deleted.
	std::vector<fs::path> same;
	for (const fs::directory_entry &entry : fs::recursive_directory_iterator(variant, ec)) {
		if (!entry.is_regular_file()) continue;
		const fs::path theirs = base / entry.path().lexically_relative(variant);
		if (fs::is_regular_file(theirs) && SameBytes(entry.path(), theirs)) same.push_back(entry.path());
	}
	if (ec) {
		error = "cannot list " + variant.string() + ": " + ec.message();
		return false;
	}
	for (const fs::path &path : same) {
		if (!fs::remove(path, ec)) {
			error = "cannot remove " + path.string() + ": " + ec.message();
			return false;
		}
	}
	// Directory order is unspecified; sorting gives the same list on every run.
	std::sort(missing.begin(), missing.end());
	return true;
}

bool CaseGameFolder::Make(const fs::path &base, const fs::path &folder, std::string &error)
{
	folder_ = folder;
	linked_.clear();
	std::error_code ec;
	// A relative link target would be resolved from the link's own folder, not from the working
	// directory, so the base is made absolute.
	const fs::path shared = fs::absolute(base);
	fs::create_directories(folder, ec);
	// The walk yields a folder before its contents, so the parent of each file already exists when
	// the file is placed.
	for (auto it = fs::recursive_directory_iterator(shared, ec); !ec && it != fs::recursive_directory_iterator();
	     it.increment(ec)) {
		const fs::path relative = it->path().lexically_relative(shared);
		const fs::path mine = folder / relative;
		if (it->is_directory()) {
			fs::create_directories(mine, ec);
		} else if (ClientMayRewrite(relative)) {
			// Without an overwrite option the copy fails on an existing file, as the link below
			// does, so the case folder must not hold these files yet.
			fs::copy_file(it->path(), mine, ec);
		} else {
			fs::create_symlink(it->path(), mine, ec);
			// Size and time are noted right after linking, as the baseline that ChangedShared
			// compares with.
			if (!ec)
				linked_.push_back({ relative.generic_string(), it->path(), it->file_size(), it->last_write_time() });
		}
		// Tested before the loop steps on, because increment would overwrite the error.
		if (ec) {
			error = "cannot place " + mine.string() + ": " + ec.message();
			return false;
		}
	}
	if (ec) error = "cannot list " + shared.string() + ": " + ec.message();
	return !ec;
}

bool CaseGameFolder::Overlay(const fs::path &changes, const std::vector<std::string> &missing, std::string &error)
{
	// Collects every name that no longer leads to the base, whether dropped or replaced, for the
	// clean-up of linked_ at the end.
	std::set<std::string> replaced(missing.begin(), missing.end());
	std::error_code ec;
	// These go before the copying: if the variant turned pic/a.bmp into a folder, the link of that
	// name must be gone before the folder can be made. Removing a link leaves its target alone.
	for (const std::string &name : missing)
		fs::remove(folder_ / name, ec);
	for (auto it = fs::recursive_directory_iterator(changes, ec); !ec && it != fs::recursive_directory_iterator();
	     it.increment(ec)) {
		if (!it->is_regular_file()) continue;
		const std::string name = Relative(it->path(), changes);
		const fs::path mine = folder_ / name;
		replaced.insert(name);
		// The old link or copy has to go first, as copy_file refuses an existing name.
		fs::remove(mine, ec);
		fs::create_directories(mine.parent_path(), ec);
		fs::copy_file(it->path(), mine, ec);
		if (ec) {
			error = "cannot place " + mine.string() + ": " + ec.message();
			return false;
		}
	}
	if (ec) {
		error = "cannot list " + changes.string() + ": " + ec.message();
		return false;
	}
	// The case now owns these files or lacks them, so their base files are no longer watched on
	// its behalf.
	std::erase_if(linked_, [&replaced](const Linked &link) { return replaced.count(link.name) > 0; });
	return true;
}

// Run this after the last file is placed, since adding or removing an entry gives its folder a new
// date.
bool SettleFolders(const fs::path &folder, std::string &error)
{
	const fs::file_time_type settled = fs::file_time_type::clock::now() - std::chrono::minutes(1);
	std::error_code ec;
	fs::last_write_time(folder, settled, ec);
	for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
	     it.increment(ec)) {
		// Setting a date follows links, so a linked folder is skipped to keep the date of its
		// target. Files keep theirs as well.
		if (it->is_directory() && !it->is_symlink()) fs::last_write_time(it->path(), settled, ec);
	}
	if (ec) error = "cannot settle " + folder.string() + ": " + ec.message();
	return !ec;
}

std::vector<std::string> CaseGameFolder::ChangedShared() const
{
	std::vector<std::string> changed;
	for (const Linked &link : linked_) {
		std::error_code ec;
		const std::uintmax_t size = fs::file_size(link.target, ec);
		// Size and time stand in for the contents, which are not read again. A target that cannot
		// be queried counts as changed; the error is tested after each call because the second one
		// resets it.
		if (ec || size != link.size || fs::last_write_time(link.target, ec) != link.written || ec)
			changed.push_back(link.name);
	}
	return changed;
}

} // namespace orvel::road
