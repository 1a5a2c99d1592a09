// Stat tables and the hero-stat loaders.
#include <gtest/gtest.h>

#include "shell/save_store.h"
#include "shell/stats.h"
#include "shell/tests/save_dir.h"

namespace ostrevia {
namespace {

using testing::SaveDir;

// Puts the same level into one file per stat, named hero plus the stat's ending, so a single
// number drives the whole hero.
void writeLevels(const SaveDir& dir, const std::string& hero, int level) {
  for (Stat s : kStats) dir.write(hero + std::string(statFileEnding(s)), std::to_string(level));
}

// One row of expected globals for a hero at one level. hp and mp are each checked twice, as the
// maximum and as the current value, because loading also fills the bars.
struct HeroCase {
  const char* hero;
  int level;
  int atack, attackSpeed, power, hp, mp;
  double speed;
  int skill;
};

TEST(Stats, LoadersSetTheGlobalsFromTheTables) {
  const HeroCase cases[] = {
      {"Cron", 1, 5, 150, 50, 50, 10, 4, 0},
      {"Vira", 10, 50, 100, 190, 2800, 5000, 5.6, 3},
      {"Gren", 1, 1, 80, 10, 20, 300, 4.5, 0},
      {"ForgottenKnight", 3, 50, 200, 35, 200, 30, 3, 2},
      {"Cron", 2, 7, 140, 55, 75, 20, 4.15, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.hero) + " level " + std::to_string(c.level));
    // The directory and the Game are made anew for each row, so a value loaded for one hero cannot
    // satisfy the checks of the next.
    SaveDir dir;
    writeLevels(dir, c.hero, c.level);
    Game g;
    g.PJ = c.hero;
    cargarAtributos(g);
    // The skill level is capped at 4 while the other stats go on to 10: Vira's files all say 10,
    // yet nivelesPJ.Sk must read 4 and Skill must be 3.
    const int skillLevel = std::min(c.level, 4);
    EXPECT_EQ(g.Atack, c.atack);
    EXPECT_EQ(g.AttackSpeed, c.attackSpeed);
    EXPECT_EQ(g.Power, c.power);
    EXPECT_EQ(g.HPMax, c.hp);
    EXPECT_EQ(g.HP, c.hp);
    EXPECT_EQ(g.MPMax, c.mp);
    EXPECT_EQ(g.MP, c.mp);
    EXPECT_DOUBLE_EQ(g.Speed, c.speed);
    EXPECT_EQ(g.Skill, c.skill);
    EXPECT_EQ(g.nivelesPJ.AT, c.level);
    EXPECT_EQ(g.nivelesPJ.Sk, skillLevel);
  }
}

TEST(Stats, SkillLevelFourAndAboveGiveTierThree) {
  SaveDir dir;
  dir.write("Sol_Sk.txt", "4");
  Game g;
  g.PJ = "Sol";
  // The loader returns the level, not the tier it stores: level 4 gives Skill 3, just as level 1
  // gives 0 in the table above.
  EXPECT_EQ(loadSkillPJ(g), 4);
  EXPECT_EQ(g.Skill, 3);
}

TEST(Stats, ReloadRefillsHPAndMP) {
  SaveDir dir;
  writeLevels(dir, "Cron", 1);
  Game g;
  // Both start away from their maximum, so the equality below holds only if loading really refills
  // them.
  g.HP = 3;
  g.MP = 0;
  EXPECT_EQ(loadHPPJ(g), 1);
  EXPECT_EQ(loadMPPJ(g), 1);
  EXPECT_EQ(g.HP, g.HPMax);
  EXPECT_EQ(g.MP, g.MPMax);
}

TEST(Stats, MissingFilesAreCreatedWithGenericLines) {
  SaveDir dir;
  pf::Storage::makeDir("files");
  Game g;
  g.PJ = "Gren";
  cargarAtributos(g);
  // The messages name PJ_ files, not Gren's, and each is followed by an empty line. The order of
  // the list also fixes the order in which the stats are loaded.
  const std::vector<std::string> expected = {
      " FILE NOT FOUND - Creamos PJ_AT.txt e inicializamos PJ_AT = 1", "",
      " FILE NOT FOUND - Creamos PJ_AS.txt e inicializamos PJ_AS = 1", "",
      " FILE NOT FOUND - Creamos PJ_P.txt e inicializamos PJ_P = 1",   "",
      " FILE NOT FOUND - Creamos PJ_HP.txt e inicializamos PJ_HP = 1", "",
      " FILE NOT FOUND - Creamos PJ_MP.txt e inicializamos PJ_MP = 1", "",
      " FILE NOT FOUND - Creamos PJ_S.txt e inicializamos PJ_S = 1",   "",
      " FILE NOT FOUND - Creamos PJ_Sk.txt e inicializamos PJ_Sk = 1", ""};
  EXPECT_EQ(pf::consoleLines(), expected);
  // Although the messages are generic, the files created carry the hero's own name and hold level
  // 1. The MP of 300 is Gren's level 1 value, so the new level is applied in the same call.
  for (Stat s : kStats) EXPECT_EQ(dir.read("Gren" + std::string(statFileEnding(s))), "1");
  EXPECT_EQ(g.MP, 300);
}

TEST(Stats, ANameThatIsNoHeroTouchesNoFileAndNoGlobal) {
  SaveDir dir;
  pf::Storage::makeDir("files");
  Game g;
  g.PJ = "../evil";
  // 77 is a marker: the loader still returns level 1, and only an unchanged Atack shows that no
  // table value was applied.
  g.Atack = 77;
  EXPECT_EQ(loadAttPJ(g), 1);
  EXPECT_EQ(g.Atack, 77);
  EXPECT_TRUE(dir.allFiles().empty());
}

TEST(Stats, TablesShapeAndPrices) {
  for (auto hero : kHeroes) {
    SCOPED_TRACE(std::string(hero));
    for (Stat s : kStats) {
      const StatTable* t = atributos(hero, s);
      ASSERT_NE(t, nullptr);
      for (int k = 1; k < 10; ++k) {
        // Skill gives tier 3 from level 4 on, so a strict rise over ten levels cannot be asked of
        // it. Ats is the one stat whose values must fall as the level rises.
        if (s == Stat::Skill) continue;
        if (s == Stat::Ats)
          EXPECT_LT(t->values[k], t->values[k - 1]);
        else
          EXPECT_GT(t->values[k], t->values[k - 1]);
      }
    }
    // The level passed is the one the hero already has, so the top level costs 0: level 4 for
    // Skill, level 10 for Att, whose last paid step is from level 9.
    EXPECT_EQ(statPrice(hero, Stat::Skill, 4), 0);
    EXPECT_EQ(statValue(hero, Stat::Skill, 10), 3);
  }
  EXPECT_EQ(statPrice("Cron", Stat::Att, 1), 100);
  EXPECT_EQ(statPrice("Cron", Stat::Att, 9), 50000);
  EXPECT_EQ(statPrice("Cron", Stat::Att, 10), 0);
  EXPECT_EQ(statPrice("Gren", Stat::Skill, 1), 1100);
  EXPECT_EQ(atributos("Nobody", Stat::Att), nullptr);
}

}  // namespace
}  // namespace ostrevia
