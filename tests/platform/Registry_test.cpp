// The program's own registry store: key and name matching, the two roots, missing
// keys, and deletion that keeps the rest of the file.
#include "platform/Registry.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace orvel::platform {
namespace {

constexpr const char *RunKey = "\\Software\\Microsoft\\Windows\\CurrentVersion\\Run\\";

constexpr const char *StoreText = "; programs started at log-on\r\n"
                                  "[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run]\r\n"
                                  "kavoTool=C:\\a\\kavo.exe\r\n"
                                  "Updater = C:\\b\\upd.exe /quiet=1\r\n"
                                  "\r\n"
                                  "[HKLM\\software\\microsoft\\windows\\currentversion\\run]\n"
                                  "KAVA=C:\\c\\x.exe\n"
                                  "[HKLM\\Software\\Microsoft\\MediaPlayer]\n"
                                  "Installation Directory=/opt/player\n"
                                  "[HKEY_CLASSES_ROOT\\Ignored]\n"
                                  "Stray=1\n"
                                  "[HKCU\\Software\\Empty]\n";

class RegistryTest : public ::testing::Test {
protected:
	test::TempDir dir;
	test::ScopedGameFolder folder { dir.Path() };
	RegistryStore store;
};

TEST_F(RegistryTest, MissingStoreHasNoKeys)
{
	EXPECT_FALSE(store.KeyExists(RegistryRoot::CurrentUser, RunKey));
	EXPECT_FALSE(store.ValueNames(RegistryRoot::CurrentUser, RunKey).has_value());
	EXPECT_FALSE(store.ReadString(RegistryRoot::CurrentUser, RunKey, "x").has_value());
	EXPECT_FALSE(store.DeleteValue(RegistryRoot::CurrentUser, RunKey, "x"));
	EXPECT_EQ(dir.Read("user/registry.ini"), "") << "nothing is created by reading";
}

TEST_F(RegistryTest, ReadsNamesAndValuesPerRoot)
{
	dir.Write("user/registry.ini", StoreText);
	EXPECT_EQ(store.ValueNames(RegistryRoot::CurrentUser, RunKey), (std::vector<std::string> { "kavoTool", "Updater" }));
	EXPECT_EQ(store.ValueNames(RegistryRoot::LocalMachine, RunKey), (std::vector<std::string> { "KAVA" }));
	EXPECT_EQ(store.ValueNames(RegistryRoot::CurrentUser, "Software\\Empty"), std::vector<std::string> {});
	EXPECT_FALSE(store.ValueNames(RegistryRoot::LocalMachine, "Software\\Empty").has_value());
	EXPECT_FALSE(store.ValueNames(RegistryRoot::CurrentUser, "Ignored").has_value());

	struct Case {
		RegistryRoot root;
		const char *key;
		const char *name;
		std::optional<std::string> want;
	};
	const Case cases[] = {
		{ RegistryRoot::CurrentUser, RunKey, "KAVOTOOL", "C:\\a\\kavo.exe" },
		{ RegistryRoot::CurrentUser, "software/microsoft/windows/currentversion/run", "updater", " C:\\b\\upd.exe /quiet=1" },
		{ RegistryRoot::LocalMachine, "\\Software\\Microsoft\\MediaPlayer", "Installation Directory", "/opt/player" },
		{ RegistryRoot::CurrentUser, "\\Software\\Microsoft\\MediaPlayer", "Installation Directory", std::nullopt },
		{ RegistryRoot::LocalMachine, RunKey, "kavoTool", std::nullopt },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		EXPECT_EQ(store.ReadString(c.root, c.key, c.name), c.want);
	}
}

TEST_F(RegistryTest, DeletingOneValueKeepsEverythingElse)
{
	dir.Write("user/registry.ini", StoreText);
	ASSERT_TRUE(store.DeleteValue(RegistryRoot::CurrentUser, RunKey, "KAVOtool"));
	EXPECT_EQ(store.ValueNames(RegistryRoot::CurrentUser, RunKey), std::vector<std::string> { "Updater" });
	EXPECT_EQ(store.ReadString(RegistryRoot::LocalMachine, RunKey, "KAVA"), "C:\\c\\x.exe");
	EXPECT_FALSE(store.DeleteValue(RegistryRoot::CurrentUser, RunKey, "kavoTool")) << "already gone";

	const std::string after = dir.Read("user/registry.ini");
	EXPECT_EQ(after.find("kavo.exe"), std::string::npos);
	EXPECT_NE(after.find("; programs started at log-on"), std::string::npos);
	EXPECT_NE(after.find("Stray=1"), std::string::npos);
	EXPECT_NE(after.find("/quiet=1"), std::string::npos);
}

// Stray lines are skipped and noted once for the file, not once a line or a look-up; a store
// changed to other damage is noted again.
TEST_F(RegistryTest, StrayLinesAreNotedOncePerContent)
{
	test::LogCapture log;
	dir.Write("user/registry.ini", StoreText);
	EXPECT_TRUE(store.KeyExists(RegistryRoot::CurrentUser, RunKey));
	EXPECT_TRUE(log.Take().empty());
	dir.Write("user/registry.ini", std::string(StoreText) + "garbage\r\n[HKCU\\Software\\Cut\r\n");
	EXPECT_EQ(store.ValueNames(RegistryRoot::CurrentUser, RunKey), (std::vector<std::string> { "kavoTool", "Updater" }));
	EXPECT_EQ(store.ReadString(RegistryRoot::LocalMachine, RunKey, "KAVA"), "C:\\c\\x.exe");
	EXPECT_EQ(log.Take(),
	    std::vector<std::string> { "saved file user\\registry.ini is damaged: ignored 2 lines that are no section or value" });
	dir.Write("user/registry.ini", std::string(StoreText) + "garbage\n");
	EXPECT_TRUE(store.KeyExists(RegistryRoot::CurrentUser, RunKey));
	EXPECT_EQ(log.Take(),
	    std::vector<std::string> { "saved file user\\registry.ini is damaged: ignored 1 line that is no section or value" });
}

} // namespace
} // namespace orvel::platform
