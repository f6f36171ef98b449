// The shell's texts of the sample folder: the word lists of the text filters, the
// scrambled agreement and the launcher's announcement page. The words are Big5 bytes.
#include "SampleGame.h"

#include <string>
#include <vector>

#include "shell/AgreementFile.h"

namespace orvel::sample {

namespace {

// "G" and "M" / "N" in every mix of upper and lower case and half and full width.
std::vector<std::string> ReservedPairs()
{
	const std::string g[] = { "G", "g", "\xA2\xD5", "\xA2\xEF" };
	const std::string m[] = { "M", "m", "\xA2\xDB", "\xA2\xF5" };
	const std::string n[] = { "N", "n", "\xA2\xDC", "\xA2\xF6" };
	std::vector<std::string> tokens;
	for (const std::string &first : g)
		for (const std::string &second : m)
			tokens.push_back(first + second);
	for (const std::string &first : g)
		for (const std::string &second : n)
			tokens.push_back(first + second);
	return tokens;
}

std::string SampleWordLists()
{
	std::string text = "; The text filters' words (Big5). Entries of the Exempt sections are forgiven for staff.\r\n";
	auto section = [&text](const char *name, const std::vector<std::string> &words) {
		text += std::string("[") + name + "]\r\n";
		for (const std::string &word : words)
			text += word + "\r\n";
	};
	std::vector<std::string> reserved = ReservedPairs();
	for (const char *w : { "FUCK", "fuck", "Fuck" })
		reserved.emplace_back(w);
	section("Reserved", reserved);
	section("Names", { "GameMaster", "GAMEMASTER", "gamemaster", "GM", "gm", "&", "~", "\xBA\xDE\xB2\x7A\xAD\xFB" });
	section("NamesExempt", { "\xAA\xF4\xA4\xF1\xAF\x53", "\xA4\xF1\xAF\x53" });
	section("Banned", { "fuck", "FUCK", "shit", "SHIT", "\xB7\x46", "\xB2\xC2\xB3\x4A", "\xB2\x56\xB3\x4A",
	                      "\xA5\xD5\xB7\xF6", "\xA5\x7E\xB1\xBE" });
	section("BannedExempt", { "Cupid", "\xA4\xF1\xAF\x53" });
	section("Harmless", { "\xB7\x46\xB3\xA1", "\xAF\xE0\xB7\x46", "\xA5\x44\xB7\x46\xBD\x75" });
	section("Account", { "\xB1\x62\xB8\xB9" });
	return text;
}

} // namespace

bool WriteShellTexts(SampleFolder &folder, const SampleGameOptions &)
{
	const std::vector<std::string> agreement {
		"Orvel Online sample agreement",
		"",
		"This sample game folder is for trying the client out.",
		"Press OK to go on, or Cancel to leave.",
	};
	return folder.Write("txt\\WordLists.txt", SampleWordLists())
	    && folder.Write("txt\\Agree.dat", EncodeAgreementFile(agreement))
	    && folder.Write("index1.html",
	        "<html><body><h1>Orvel Online</h1><p>Welcome to the sample server.</p></body></html>\r\n");
}

} // namespace orvel::sample
