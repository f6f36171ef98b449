// The shared sample folders: a case must see exactly its variant's folder, and never
// change the folder the other cases read.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "road/RoadSamples.h"
#include "support/TempDir.h"

namespace orvel::road {
namespace {

namespace fs = std::filesystem;

// A small sample folder: settings at the top and in user/, content below.
void WriteSample(const test::TempDir &dir, std::string_view top)
{
	dir.Write(std::string(top) + "/SERVER.INI", "[server]\r\n");
	dir.Write(std::string(top) + "/User/save.dat", "saved");
	dir.Write(std::string(top) + "/Data/Skill.Dat", "skills");
	dir.Write(std::string(top) + "/pic/a.bmp", "picture a");
	dir.Write(std::string(top) + "/pic/b.bmp", "picture b");
}

TEST(RoadSamples, CaseEntriesSkipCommentsAndLinesWithoutValue)
{
	const auto entries = ReadCaseEntries("# scenario other\nscenario bank\nframes 3000\r\nvariant close-up\nlonely\n");
	EXPECT_EQ(entries.size(), 3u);
	EXPECT_EQ(entries.at("scenario"), "bank");
	EXPECT_EQ(entries.at("frames"), "3000");
	EXPECT_EQ(entries.at("variant"), "close-up");
}

TEST(RoadSamples, VariantsAreCollectedOncePerName)
{
	test::TempDir cases;
	cases.Write("a/case.txt", "scenario status\nvariant bad-motion-record\n");
	cases.Write("b/case.txt", "scenario battle-skill\nvariant close-up\n");
	cases.Write("c/case.txt", "scenario status\nvariant close-up\n");
	cases.Write("d/case.txt", "scenario plain\n# variant commented\n");
	cases.Write("common/sign-in.txt", "variant not-a-case\n");
	EXPECT_EQ(DeclaredVariants(cases.Path()), (std::vector<std::string> { "bad-motion-record", "close-up" }));
}

TEST(RoadSamples, RunKeyTellsALiveRunFromAnEndedOne)
{
	const std::string own = RunKey(::getpid());
	ASSERT_FALSE(own.empty());
	EXPECT_TRUE(RunAlive(own));
	// The same process id with another start time is a later run that got the id back.
	EXPECT_FALSE(RunAlive(std::to_string(::getpid()) + "-1"));
	EXPECT_FALSE(RunAlive("not-a-key"));
	EXPECT_FALSE(RunAlive(""));
}

TEST(RoadSamples, VariantKeepsOnlyWhatDiffersAndListsWhatItLacks)
{
	test::TempDir dir;
	WriteSample(dir, "base");
	WriteSample(dir, "variant");
	dir.Write("variant/Data/Skill.Dat", "skills and one more");
	dir.Write("variant/user/save1.dat", "close-up");
	fs::remove(dir.Path() / "variant/pic/b.bmp");
	// A save the variant makes a folder, so that writing it fails.
	fs::remove(dir.Path() / "variant/pic/a.bmp");
	dir.Write("variant/pic/a.bmp/in-the-way", "");
	std::vector<std::string> missing;
	std::string error;
	ASSERT_TRUE(ReduceToChanges(dir.Path() / "base", dir.Path() / "variant", missing, error)) << error;
	EXPECT_EQ(missing, (std::vector<std::string> { "pic/a.bmp", "pic/b.bmp" }));
	std::vector<std::string> left;
	for (const fs::directory_entry &entry : fs::recursive_directory_iterator(dir.Path() / "variant"))
		if (entry.is_regular_file()) left.push_back(entry.path().lexically_relative(dir.Path() / "variant").generic_string());
	std::sort(left.begin(), left.end());
	EXPECT_EQ(left, (std::vector<std::string> { "Data/Skill.Dat", "pic/a.bmp/in-the-way", "user/save1.dat" }));
}

TEST(RoadSamples, CaseFolderLinksContentAndCopiesSettings)
{
	test::TempDir dir;
	WriteSample(dir, "base");
	CaseGameFolder folder;
	std::string error;
	ASSERT_TRUE(folder.Make(dir.Path() / "base", dir.Path() / "case", error)) << error;
	const fs::path mine = dir.Path() / "case";
	EXPECT_TRUE(fs::is_symlink(mine / "pic/a.bmp"));
	EXPECT_TRUE(fs::is_symlink(mine / "Data/Skill.Dat"));
	EXPECT_FALSE(fs::is_symlink(mine / "SERVER.INI"));
	EXPECT_FALSE(fs::is_symlink(mine / "User/save.dat"));
	EXPECT_EQ(dir.Read("case/pic/a.bmp"), "picture a");

	// What a client does to its settings and saves stays in its own folder.
	dir.Write("case/User/save.dat", "rewritten");
	dir.Write("case/SERVER.INI", "rewritten");
	fs::remove(mine / "pic/b.bmp");
	dir.Write("case/pic/b.bmp", "a new file in place of the link");
	dir.Write("case/photo/1.bmp", "a screenshot");
	EXPECT_EQ(dir.Read("base/User/save.dat"), "saved");
	EXPECT_EQ(dir.Read("base/SERVER.INI"), "[server]\r\n");
	EXPECT_EQ(dir.Read("base/pic/b.bmp"), "picture b");
	EXPECT_TRUE(folder.ChangedShared().empty());

	// A write through a link reaches the shared folder: the case must name it.
	std::ofstream(mine / "Data/Skill.Dat", std::ios::app) << " changed";
	EXPECT_EQ(folder.ChangedShared(), std::vector<std::string> { "Data/Skill.Dat" });
}

TEST(RoadSamples, OverlayPutsTheVariantOverTheBase)
{
	test::TempDir dir;
	WriteSample(dir, "base");
	dir.Write("changes/Data/Skill.Dat", "variant skills");
	dir.Write("changes/user/save1.dat", "close-up");
	CaseGameFolder folder;
	std::string error;
	ASSERT_TRUE(folder.Make(dir.Path() / "base", dir.Path() / "case", error)) << error;
	ASSERT_TRUE(folder.Overlay(dir.Path() / "changes", { "pic/b.bmp" }, error)) << error;
	const fs::path mine = dir.Path() / "case";
	EXPECT_EQ(dir.Read("case/Data/Skill.Dat"), "variant skills");
	EXPECT_FALSE(fs::is_symlink(mine / "Data/Skill.Dat"));
	EXPECT_EQ(dir.Read("case/user/save1.dat"), "close-up");
	EXPECT_FALSE(fs::exists(fs::symlink_status(mine / "pic/b.bmp")));
	EXPECT_EQ(dir.Read("case/pic/a.bmp"), "picture a");
	EXPECT_EQ(dir.Read("base/Data/Skill.Dat"), "skills");
	// The replaced file is the case's own: writing it changes nothing shared.
	dir.Write("case/Data/Skill.Dat", "written by the client");
	EXPECT_TRUE(folder.ChangedShared().empty());
}

} // namespace
} // namespace orvel::road
