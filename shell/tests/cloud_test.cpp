// The dormant cloud record: build, refresh, restore, and rejection.
#include <gtest/gtest.h>

#include "shell/cloud.h"
#include "shell/save_store.h"
#include "shell/stats.h"
#include "shell/tests/save_dir.h"

namespace ostrevia {
namespace {

using testing::consoleHas;
using testing::SaveDir;

// Starts each test from loaded saves. The console is cleared last, so consoleHas sees only what
// the test itself prints and not the start-up lines.
class Cloud : public ::testing::Test {
 protected:
  void SetUp() override {
    pf::Storage::makeDir("files");
    cargarFicheros(g);
    loadShadowManUnlock(g);
    loadGrenUnlock(g);
    pf::clearConsole();
  }
  SaveDir dir;
  Game g;
};

TEST_F(Cloud, RefreshBuildsAllFieldsAndKeepsTheCurrentHero) {
  dir.write("Sol_AT.txt", "4");
  dir.write("Vira_HP.txt", "10");
  g.PJ = "Vira";
  cargarAtributos(g);
  g.ShadowManUnlock = true;
  // HP is moved away from its full value so that the check for 2800, Vira's level 10, can pass
  // only if the refresh loads her stats again after visiting the other heroes.
  g.HP = 1;
  ActualizarEnvioDatosCloud(g);
  EXPECT_EQ(g.datosCloud.size(), 38u);
  EXPECT_TRUE(validCloudRecord(g.datosCloud));
  // Levels are held as doubles and unlock flags as the texts "0" and "1"; std::get throws if a
  // field has the other type.
  EXPECT_EQ(std::get<double>(g.datosCloud.at("sol_AT")), 4);
  EXPECT_EQ(std::get<std::string>(g.datosCloud.at("shadowMan_unlock")), "1");
  EXPECT_TRUE(consoleHas(" Sol = [4, 1, 1, 1, 1, 1, 1]"));
  EXPECT_TRUE(consoleHas(" ShadowMan Unlock = 1"));
  EXPECT_TRUE(consoleHas(" BossVira  = 1"));
  EXPECT_EQ(g.PJ, "Vira");
  EXPECT_EQ(g.HP, 2800);
  // The round trip through JSON keeps the record valid.
  auto decoded = pf::json::decode(pf::json::encode(g.datosCloud));
  ASSERT_TRUE(decoded);
  EXPECT_TRUE(validCloudRecord(*decoded));
}

TEST_F(Cloud, RestoreWritesTheRecordButKeepsTheHigherChallengeRecord) {
  InicializaDatosCloud(g);
  auto rec = g.datosCloud;
  rec["W"] = 9.0;
  rec["recordDm1"] = 40.0;
  rec["recordDm2"] = 40.0;
  rec["gren_AT"] = 6.0;
  // Saves a map position above the record's 9, so the restore has to lower it: the map follows the
  // record downward, unlike the challenge scores.
  g.worldMapControl = 19;
  saveMapNube(g);
  // The record's 40 loses to 55, and since 55 was set only in memory, RecordDm1.txt keeps its 0.
  // For the second challenge 40 meets 40 and is saved, because an equal score counts.
  g.recordDm1 = 55;
  g.recordDm2 = 40;
  g.datosCloud = rec;
  pf::clearConsole();
  EXPECT_TRUE(RecuperarDatosNube(g));
  EXPECT_EQ(dir.read("W.txt"), "9");
  EXPECT_EQ(g.worldMapControl, 9);
  EXPECT_EQ(g.recordDm1, 55);
  EXPECT_EQ(dir.read("RecordDm1.txt"), "0");
  EXPECT_TRUE(consoleHas(" Guardamos nuevo Record DM2: 40"));
  EXPECT_EQ(dir.read("Gren_AT.txt"), "6");
  EXPECT_TRUE(consoleHas("END OPEN SNAPSHOT"));
}

// What the record does not mirror survives a restore: the other two heroes,
// the settings and the chosen hero (whose file is only remade when missing).
TEST_F(Cloud, RestoreLeavesWhatTheRecordDoesNotHold) {
  InicializaDatosCloud(g);
  auto rec = g.datosCloud;
  // An underscore together with a double picks out the stat levels. Unlock flags also have an
  // underscore but hold text, while fields such as W and recordDm1 have no underscore.
  for (const auto& name : cloudFieldNames())
    if (name.find('_') != std::string::npos && std::holds_alternative<double>(rec.at(name)))
      rec[name] = 3.0;   // every mirrored stat level (cron_AT ... gren_Sk)
  const std::vector<std::pair<const char*, const char*>> kept = {
      {"Vira_AT.txt", "7"},     {"ForgottenKnight_Sk.txt", "2"}, {"I.txt", "fr"},
      {"Volume.txt", "0.50"},   {"Mode.txt", "easy"},            {"PJ.txt", "Sol"},
      {"Vira_unlock.txt", "1"}, {"ForgottenKnight_unlock.txt", "1"}};
  for (const auto& [file, value] : kept) dir.write(file, value);
  g.PJ = "Sol";
  g.datosCloud = rec;
  ASSERT_TRUE(RecuperarDatosNube(g));
  for (const auto& [file, value] : kept) EXPECT_EQ(dir.read(file), value) << file;
  EXPECT_EQ(dir.read("Cron_AT.txt"), "3");
  EXPECT_EQ(g.PJ, "Sol");
  EXPECT_EQ(g.Atack, 7);   // Sol at his restored level 3

  // With the file gone, the second restore has to make it from the hero in memory. Finding "Cron"
  // here would mean the default had been written instead.
  std::filesystem::remove(dir.file("PJ.txt"));
  ASSERT_TRUE(RecuperarDatosNube(g));
  EXPECT_EQ(dir.read("PJ.txt"), "Sol");
  EXPECT_EQ(g.PJ, "Sol");
}

TEST_F(Cloud, InvalidOrIncompleteRecordsAreRejectedWhole) {
  InicializaDatosCloud(g);
  const auto good = g.datosCloud;
  struct Bad {
    const char* why;
    std::function<void(pf::json::Record&)> spoil;
  };
  // The level cases sit just outside their range: 11 where HP ends at 10, 5 where Skill ends at 4,
  // and 0 where boss levels start at 1.
  const Bad bads[] = {
      {"missing gold", [](pf::json::Record& r) { r.erase("G"); }},
      {"level as text", [](pf::json::Record& r) { r["cron_AT"] = std::string("5"); }},
      {"level too high", [](pf::json::Record& r) { r["sol_HP"] = 11.0; }},
      {"skill too high", [](pf::json::Record& r) { r["gren_Sk"] = 5.0; }},
      {"fractional gold", [](pf::json::Record& r) { r["G"] = 10.5; }},
      {"flag not 0/1", [](pf::json::Record& r) { r["gren_unlock"] = std::string("yes"); }},
      {"boss level 0", [](pf::json::Record& r) { r["BossShadow"] = 0.0; }},
  };
  for (const auto& b : bads) {
    SCOPED_TRACE(b.why);
    // Each case spoils a fresh copy of the valid record, so a rejection can come only from that
    // one field. W.txt still holding 0 afterwards shows that the check comes before the first
    // write.
    auto rec = good;
    rec["W"] = 30.0;   // would be visible if anything were written
    b.spoil(rec);
    g.datosCloud = rec;
    EXPECT_FALSE(RecuperarDatosNube(g));
    EXPECT_EQ(dir.read("W.txt"), "0");
    EXPECT_EQ(g.worldMapControl, 0);
  }
}

}  // namespace
}  // namespace ostrevia
