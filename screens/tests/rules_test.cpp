// Plain rules of the front end: volume steps, world-map nodes, the upgrade
// level search, and both purchases against a real save folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "languages/texts.h"
#include "platform/platform.h"
#include "screens/hero_rules.h"
#include "screens/settings_rules.h"
#include "screens/world_map_nodes.h"
#include "shell/save_store.h"
#include "shell/stats.h"

namespace ostrevia {
namespace {

TEST(SettingsRules, VolumeStepsAndBars) {
  struct Case {
    const char* v;
    const char* menos;
    const char* mas;
    int barras;
  };
  // Columns are the text, one step down, one step up and the bars. The last two rows are unlisted
  // texts: they jump to the ends of the scale and show five bars.
  const Case cases[] = {
      {"1", "0.75", "1", 5},      {"0.75", "0.50", "1", 4},  {"0.50", "0.25", "0.75", 3},
      {"0.25", "0.10", "0.50", 2}, {"0.10", "0", "0.25", 1},  {"0", "0", "0.10", 0},
      {"0.3", "0", "1", 5},       {"abc", "0", "1", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.v);
    EXPECT_EQ(bajarVolumen(c.v), c.menos);
    EXPECT_EQ(subirVolumen(c.v), c.mas);
    EXPECT_EQ(barrasVolumen(c.v), c.barras);
  }
  // Six steps have five gaps, so five moves must cross the whole scale, first down and then up.
  std::string v = "1";
  for (int i = 0; i < 5; ++i) v = bajarVolumen(v);
  EXPECT_EQ(v, "0");
  for (int i = 0; i < 5; ++i) v = subirVolumen(v);
  EXPECT_EQ(v, "1");
}

TEST(SettingsRules, OnlyGooglePlayGamesCanReportASignedInPlayer) {
  pf::RecordingServices dentro, fuera;
  fuera.connected = false;
  struct Case {
    pf::GameServices* gpgs;
    const char* plataforma;
    bool conectado;
  };
  // The null row checks that a missing service is tolerated on Android; the last two show that a
  // connected service does not count on another platform.
  const Case cases[] = {
      {&dentro, "Android", true}, {&fuera, "Android", false}, {nullptr, "Android", false},
      {&dentro, "iOS", false},    {&dentro, "Linux", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plataforma);
    EXPECT_EQ(usuarioConectado(c.gpgs, c.plataforma), c.conectado);
  }
}

TEST(WorldMapNodes, ProgressOpensNodesAndNamesThem) {
  // Pairs of progress and highest open node, placed around the thresholds: 8 still gives node 0, 9
  // gives node 1, and 10, 20 and 30 each open one more than the value before them.
  const std::pair<int, int> maximas[] = {{0, -1}, {1, 0}, {9, 1}, {10, 2}, {19, 3},
                                         {20, 4}, {29, 5}, {30, 6}, {39, 7}, {8, 0}};
  for (auto [p, m] : maximas) EXPECT_EQ(etapaMaxima(p), m) << "progress " << p;
  // The arguments are node and progress. Progress 0 reaches only node -1, and progress 19 reaches
  // node 3, so node 4 stays closed.
  EXPECT_TRUE(nodoAbierto(-1, 0));
  EXPECT_FALSE(nodoAbierto(0, 0));
  EXPECT_TRUE(nodoAbierto(3, 19));
  EXPECT_FALSE(nodoAbierto(4, 19));

  // Both moves clamp instead of wrapping: -1 is the lowest node, and the second argument of
  // siguiente is the highest one allowed.
  EXPECT_EQ(anterior(-1), -1);
  EXPECT_EQ(anterior(0), -1);
  EXPECT_EQ(siguiente(2, 2), 2);
  EXPECT_EQ(siguiente(1, 2), 2);

  const Texts& T = textsEn();
  Game g;
  // Set to a distinctive value so that the boss line of node 4 can be seen to take its level from
  // here.
  g.BossShadow = 3;
  EXPECT_EQ(lineaEtapa(T, nodo(-1)), "Rez: Uro Derarud");
  EXPECT_EQ(lineaInfo(T, g, nodo(-1)), "Intro");
  EXPECT_EQ(lineaEtapa(T, nodo(0)), "Tutorial");
  EXPECT_EQ(lineaInfo(T, g, nodo(0)), "Levels: 1");
  EXPECT_EQ(lineaEtapa(T, nodo(1)), "Forgotten Castle");
  EXPECT_EQ(lineaInfo(T, g, nodo(1)), "Levels: 10");
  EXPECT_EQ(lineaInfo(T, g, nodo(4)), "Boss : level  3");
  EXPECT_EQ(lineaEtapa(T, nodo(7)), "The Fire Temple");
  EXPECT_EQ(std::string(nodo(7).escena), "");

  // The pan covers 152 units in 76 frames, an average of 2 per frame. The loop ends early only
  // when x lands exactly on -280; the cap of 500 stops a step that misses it from looping forever.
  float x = -128;
  int frames = 0;
  while (x != -280 && frames < 500) x = pasoPan(x, -280), ++frames;
  EXPECT_EQ(frames, 76);
}

TEST(UpgradeRules, LevelSearchTopAndPrices) {
  const StatTable& att = *atributos("Cron", Stat::Att);
  // The search starts from the stat's value, not its level: 85 is level 9, and the next level
  // gives 105 for 50000. At 105 the next level stays 10, which marks the top.
  EstadoMejora e = buscarNivel(att, Stat::Att, 85);
  EXPECT_EQ(e.nivelActual, 9);
  EXPECT_EQ(e.valorSiguiente, 105);
  EXPECT_EQ(e.precio, 50000);
  e = buscarNivel(att, Stat::Att, 105);
  EXPECT_EQ(e.nivelActual, 10);
  EXPECT_EQ(e.nivelSiguiente, 10);
  EXPECT_TRUE(enTope(att, 105));

  // This stat improves downwards, from 150 to 140, so the search cannot assume that values rise
  // with the level.
  const StatTable& ats = *atributos("Cron", Stat::Ats);
  e = buscarNivel(ats, Stat::Ats, 150);
  EXPECT_EQ(e.nivelActual, 1);
  EXPECT_EQ(e.valorSiguiente, 140);
  EXPECT_EQ(e.precio, 50);

  const StatTable& sk = *atributos("Gren", Stat::Skill);
  // Skill values start at 0, one below their level: value 3 is level 4, the top.
  e = buscarNivel(sk, Stat::Skill, 0);
  EXPECT_EQ(e.valorSiguiente, 1);
  EXPECT_EQ(e.precio, 1100);
  e = buscarNivel(sk, Stat::Skill, 3);
  EXPECT_EQ(e.nivelActual, 4);
  EXPECT_TRUE(enTope(sk, 3));

  // Gold equal to the price is enough for green and one less gives red. At the top the amount of
  // gold no longer matters.
  EXPECT_EQ(estadoFila(att, 85, buscarNivel(att, Stat::Att, 85), 50000), EstadoFila::Verde);
  EXPECT_EQ(estadoFila(att, 85, buscarNivel(att, Stat::Att, 85), 49999), EstadoFila::Rojo);
  EXPECT_EQ(estadoFila(att, 105, buscarNivel(att, Stat::Att, 105), 1 << 30), EstadoFila::Max);
}

// A fresh save folder with every file at its default.
class Purchases : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("ostrevia_rules_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted run may have left under the same name, so the loads below find no
    // old values.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    pf::Storage::setDocumentsDir(dir_.string());
    pf::Storage::makeDir("files");
    cargarFicheros(g_);
    cargarAtributos(g_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  // Returns the last line of a save file, or empty text when the file is missing or has no lines.
  std::string read(const std::string& f) {
    auto lines = pf::Storage::readLines("files/" + f);
    return lines && !lines->empty() ? lines->back() : "";
  }
  std::filesystem::path dir_;
  Game g_;
};

TEST_F(Purchases, HeroBoughtWithExactGoldRefusedOneShortOrOwned) {
  g_.dinero = 2999;
  EXPECT_EQ(comprarHeroe(g_, "ShadowMan"), ResultadoCompra::SinOro);
  EXPECT_FALSE(g_.ShadowManUnlock);
  EXPECT_EQ(g_.dinero, 2999);

  g_.dinero = 3000;
  EXPECT_EQ(comprarHeroe(g_, "ShadowMan"), ResultadoCompra::Comprado);
  EXPECT_TRUE(g_.ShadowManUnlock);
  EXPECT_EQ(g_.dinero, 0);
  EXPECT_EQ(read("ShadowMan_unlock.txt"), "1");
  EXPECT_EQ(read("G.txt"), "0");
  // Buying a hero does not select him.
  EXPECT_EQ(g_.PJ, "Cron");

  // 9000 would cover the price of 3000, so the refusal can only come from ownership. Cron is owned
  // from the start.
  g_.dinero = 9000;
  EXPECT_EQ(comprarHeroe(g_, "ShadowMan"), ResultadoCompra::YaTiene);
  EXPECT_EQ(comprarHeroe(g_, "Cron"), ResultadoCompra::YaTiene);
  EXPECT_EQ(g_.dinero, 9000);
  EXPECT_EQ(precioHeroe("Vira"), 8000);
}

TEST_F(Purchases, FailedWriteNeverCostsGold) {
  g_.dinero = 8000;
  // Saved before the failure is armed, so the armed failure falls inside the purchase and G.txt
  // holds a known 8000 to compare with.
  saveMoney(g_);
  pf::Storage::failNextWrites(1);
  EXPECT_EQ(comprarHeroe(g_, "Vira"), ResultadoCompra::FalloEscritura);
  EXPECT_FALSE(g_.ViraUnlock);
  EXPECT_EQ(g_.dinero, 8000);
  EXPECT_EQ(read("G.txt"), "8000");

  pf::Storage::failNextWrites(1);
  EXPECT_EQ(comprarMejora(g_, Stat::Att), ResultadoCompra::FalloEscritura);
  EXPECT_EQ(g_.dinero, 8000);
  EXPECT_EQ(read("Cron_AT.txt"), "1");
  EXPECT_EQ(g_.Atack, 5);
}

TEST_F(Purchases, UpgradeWritesLevelThenGoldAndStopsAtTop) {
  // Level 9 loads as an attack of 85, whose next step costs exactly the gold given below.
  saveAttPJ(g_, 9);
  cargarAtributos(g_);
  g_.dinero = 50000;
  EXPECT_EQ(comprarMejora(g_, Stat::Att), ResultadoCompra::Comprado);
  EXPECT_EQ(g_.Atack, 105);
  EXPECT_EQ(g_.dinero, 0);
  EXPECT_EQ(read("Cron_AT.txt"), "10");
  EXPECT_EQ(read("G.txt"), "0");
  g_.dinero = 1000000;
  EXPECT_EQ(comprarMejora(g_, Stat::Att), ResultadoCompra::EnTope);
  EXPECT_EQ(g_.dinero, 1000000);
  EXPECT_EQ(read("Cron_AT.txt"), "10");

  // HP: HP follows HPMax after the reload; short gold changes nothing.
  g_.dinero = 100;
  // A low HP makes the refill visible: the purchase must lift it to the new maximum of 75.
  g_.HP = 3;
  EXPECT_EQ(comprarMejora(g_, Stat::HP), ResultadoCompra::Comprado);
  EXPECT_EQ(g_.HPMax, 75);
  EXPECT_EQ(g_.HP, 75);
  EXPECT_EQ(comprarMejora(g_, Stat::HP), ResultadoCompra::SinOro);
  EXPECT_EQ(g_.HPMax, 75);

  // Skill stops at level 4 (tier 3).
  saveSkillPJ(g_, 3);
  cargarAtributos(g_);
  g_.dinero = 8000;
  EXPECT_EQ(comprarMejora(g_, Stat::Skill), ResultadoCompra::Comprado);
  // The global holds the tier and the file holds the level, one higher.
  EXPECT_EQ(g_.Skill, 3);
  EXPECT_EQ(read("Cron_Sk.txt"), "4");
  EXPECT_EQ(comprarMejora(g_, Stat::Skill), ResultadoCompra::EnTope);
  // The seven levels added up, less 6, so that a hero with every stat at level 1 is level 1. Here
  // the sum is 20 and the result 14.
  EXPECT_EQ(nivelHeroe(g_), 10 + 1 + 1 + 2 + 1 + 1 + 4 - 6);
}

}  // namespace
}  // namespace ostrevia
