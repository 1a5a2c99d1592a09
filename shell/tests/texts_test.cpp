// Text tables and the language lookup.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <vector>

#include "languages/texts.h"
#include "shell/game.h"

namespace ostrevia {
namespace {

// Counts line breaks plus one, so a closing break adds a line: "a\nb" and "a\n" both give 2, and
// an empty string gives 1.
int lineCount(const std::string& s) {
  return 1 + static_cast<int>(std::count(s.begin(), s.end(), '\n'));
}

// Decodes UTF-8; returns false on a malformed sequence.
bool decodeUtf8(const std::string& s, std::vector<char32_t>& out) {
  // The header has no increment because the step is the length of the sequence just read, added at
  // the end of the body.
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The high bits of the first byte give the sequence length. A continuation byte in this place
    // matches no form and gives 0, which is rejected below together with a sequence cut off by the
    // end of the string.
    const int n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > s.size()) return false;
    // The shift leaves just the payload bits of the lead byte: mask 0x1F for two bytes, 0x0F for
    // three, 0x07 for four. For C3 8D that is 3, and the loop then makes (3 << 6) | 0x0D = 0xCD,
    // the letter Í.
    char32_t c = n == 1 ? b : b & (0x7F >> n);
    for (int k = 1; k < n; ++k) {
      const auto cb = static_cast<unsigned char>(s[i + k]);
      // A continuation byte must start with the bits 10; its other six bits are appended to the
      // code point.
      if ((cb >> 6) != 0x2) return false;
      c = (c << 6) | (cb & 0x3F);
    }
    out.push_back(c);
    i += n;
  }
  return true;
}

// Compares addresses, not contents, so it proves which table was chosen. An empty, unknown or
// upper-case code falls back to English.
TEST(Texts, IdiomaControlPicksOnlyExactCodes) {
  const std::pair<const char*, const Texts*> cases[] = {
      {"en", &textsEn()}, {"", &textsEn()},   {"ES", &textsEn()},
      {"es", &textsEs()}, {"fr", &textsFr()}, {"de", &textsEn()}};
  for (const auto& [code, table] : cases) EXPECT_EQ(&idiomaControl(code), table) << code;
  Game g;   // the default setting is English
  EXPECT_EQ(&idiomaControl(g), &textsEn());
  g.idioma = "es";
  EXPECT_EQ(idiomaControl(g).continueSiText, "SÍ");
  EXPECT_EQ(&idiomaControl(g), &idiomaControl(g));   // the same table, not a copy
}

TEST(Texts, EveryKeyIsInEveryLanguageWithListsOfTheSameLength) {
  // English is the reference: its texts and list lengths are collected first, and the other two
  // languages are then compared with them by key.
  std::map<std::string, std::string> en;
  std::map<std::string, std::size_t> enLists;
  forEachText(
      textsEn(), [&](const std::string& k, const std::string& v) { en[k] = v; },
      [&](const std::string& k, const std::vector<std::string>& l) { enLists[k] = l.size(); });
  // Pins the lengths themselves, since a list shortened in all three languages at once would still
  // agree with its translations.
  const std::map<std::string, std::size_t> lengths = {
      {"CronSkill", 3},      {"SolSkill", 3},  {"ShadowManSkill", 3},  {"GrenSkill", 3},
      {"ForgottenKnightSkill", 3}, {"ViraSkill", 3}, {"clase", 6},   {"consejoGameOver", 3},
      {"optionsText", 5},    {"victoryText", 25}, {"introText", 20}};
  EXPECT_EQ(enLists, lengths);
  for (const Texts* t : {&textsEs(), &textsFr()}) {
    int translated = 0;
    forEachText(
        *t,
        [&](const std::string& k, const std::string& v) {
          EXPECT_FALSE(v.empty()) << k;
          // at() throws for a key English lacks, which fails the test. The count of texts that
          // differ from English shows whether a table was really translated.
          if (v != en.at(k)) ++translated;
        },
        [&](const std::string& k, const std::vector<std::string>& l) {
          EXPECT_EQ(l.size(), enLists.at(k)) << k;
          for (const auto& s : l) EXPECT_FALSE(s.empty()) << k;
        });
    EXPECT_GE(translated, static_cast<int>(en.size()) - 3);   // title, "Menu", "NO" may stay
    EXPECT_EQ(t->menuTittle, "World of Ostrevia");
  }
}

// Every text must be valid UTF-8 and use only characters the game font draws:
// printable ASCII, line breaks, tabs, Latin-1 letters and marks, and the oe
// ligature. French puts a space before ? and !.
TEST(Texts, TextsUseOnlyCharactersTheFontDraws) {
  const std::pair<const char*, const Texts*> tables[] = {
      {"en", &textsEn()}, {"es", &textsEs()}, {"fr", &textsFr()}};
  for (const auto& [code, table] : tables) {
    const std::string lang = code;
    // One check serves single texts and list entries alike, so both go through the same rules.
    auto check = [&](const std::string& key, const std::string& text) {
      // Must be a new vector for each text, because decodeUtf8 appends to what it is given.
      std::vector<char32_t> cs;
      // A failed ASSERT leaves only this lambda, so a malformed text is skipped and the remaining
      // ones are still checked.
      ASSERT_TRUE(decodeUtf8(text, cs)) << lang << " " << key << ": not UTF-8";
      for (std::size_t i = 0; i < cs.size(); ++i) {
        const char32_t c = cs[i];
        // The gaps are deliberate limits of the test: 0x7F to 0xA0 is refused, which includes the
        // no-break space, so French spacing has to use the ordinary space.
        const bool drawn = c == '\n' || c == '\t' || (c >= 0x20 && c < 0x7F) ||
                           (c >= 0xA1 && c <= 0xFF) || c == 0x152 || c == 0x153;
        EXPECT_TRUE(drawn) << lang << " " << key << ": U+" << std::hex << unsigned(c);
        // In a run of marks only the first needs the space: in " ?!" the second mark passes
        // because it follows the first. A mark that opens the text is exempt.
        if (lang == "fr" && (c == '?' || c == '!') && i > 0) {
          EXPECT_TRUE(cs[i - 1] == ' ' || cs[i - 1] == '?' || cs[i - 1] == '!')
              << key << ": no space before " << char(c);
        }
      }
    };
    forEachText(*table, check, [&](const std::string& key, const std::vector<std::string>& l) {
      for (const auto& s : l) check(key, s);
    });
  }
}

TEST(Texts, LongTextsFollowTheirForm) {
  for (const Texts* t : {&textsEn(), &textsEs(), &textsFr()}) {
    EXPECT_EQ(lineCount(t->info), 8);   // seven lines, each ending in a line break
    EXPECT_EQ(lineCount(t->creditosRolesText), 16);
    EXPECT_EQ(lineCount(t->creditosPersonasText), 16);
    // Each role stands level with its people.
    std::vector<bool> rolesBlank, peopleBlank;
    std::string line;
    // Records for each column which lines are blank. The two lists must then match line by line
    // and in length, so a line added to one column alone fails the test.
    for (auto* pair : {&t->creditosRolesText, &t->creditosPersonasText}) {
      std::vector<bool>& out = pair == &t->creditosRolesText ? rolesBlank : peopleBlank;
      std::stringstream ss(*pair);
      while (std::getline(ss, line)) out.push_back(line.empty());
    }
    rolesBlank[0] = true;   // the heading stands where the people column is blank
    EXPECT_EQ(rolesBlank, peopleBlank);
    // Lines expected in each intro page, the same for the three languages; a translation that
    // wraps differently has to be fitted to them.
    const int introLines[20] = {3, 2, 2, 1, 2, 2, 1, 2, 2, 2, 2, 1, 1, 1, 1, 7, 3, 3, 1, 3};
    for (int i = 0; i < 20; ++i) EXPECT_EQ(lineCount(t->introText[i]), introLines[i]) << i + 1;
    // item counts from 1, so 12 means introText[11], while the loop above indexes from 0. The
    // years are digits and must appear in each translation.
    EXPECT_NE(item(t->introText, 12).find("1492"), std::string::npos);
    EXPECT_NE(item(t->introText, 13).find("1945"), std::string::npos);
    EXPECT_NE(item(t->introText, 14).find("476"), std::string::npos);
    EXPECT_NE(item(t->introText, 15).find("1095"), std::string::npos);
  }
  EXPECT_EQ(item(textsEn().victoryText, 24), "Boss");
  // The list has 25 entries, so 26 and 0 lie just outside its two ends and must give an empty
  // string.
  EXPECT_EQ(item(textsEn().victoryText, 26), "");
  EXPECT_EQ(item(textsEn().victoryText, 0), "");
  // The trailing spaces are part of the text and are compared too.
  EXPECT_EQ(textsEn().HeroText, "Hero:    ");
  EXPECT_EQ(item(textsEn().GrenSkill, 2),
            "Ability: Green Arrow - Pow based damage. \n\t\t\t\t\tPassive: +15 Pow, +0.5 Arrow Speed");
}

}  // namespace
}  // namespace ostrevia
