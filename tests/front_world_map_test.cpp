// The world map at every progress value: which nodes the arrows reach,
// their panel lines, and the scene Play asks for.
#include <algorithm>
#include <string>

#include "front_checks.h"

namespace ostrevia {
namespace {

using front::askedCount;
using testing::GameFixture;

struct Caso {
  int progreso;
  std::string inicial;                // stage line on entry
  std::string info;                   // info line on entry
  std::string escena;                 // what Play asks for ("" = the closing message)
  std::vector<std::string> haciaAtras;   // stage lines met with Previous, down to node -1
};

const std::vector<std::string> kTodas = {"The Plague",       "Ghost Town", "ShadowMan",
                                         "Hunter's Valley",  "Forgotten Knight",
                                         "Forgotten Castle", "Tutorial",   "Rez: Uro Derarud"};

std::vector<std::string> ultimas(int n) { return {kTodas.end() - n, kTodas.end()}; }

void PrintTo(const Caso& c, std::ostream* os) { *os << "progress " << c.progreso; }

class FrontWorldMap : public GameFixture, public ::testing::WithParamInterface<Caso> {};

TEST_P(FrontWorldMap, OffersTheOpenNodesAndPlayEntersTheirScene) {
  const Caso& c = GetParam();
  presetSave("W.txt", std::to_string(c.progreso));
  presetSave("BossShadow.txt", "4");
  boot("worldMap");
  ASSERT_TRUE(stepUntilScene("worldMap"));
  step();
  EXPECT_EQ(textOf("etapaTexto"), c.inicial);
  EXPECT_EQ(textOf("infoTexto"), c.info);
  EXPECT_EQ(textOf("heroeTexto"), "Hero:    Cron");

  tapTitle("flechaSiguiente");   // already on the furthest open node
  EXPECT_EQ(textOf("etapaTexto"), c.inicial);
  std::vector<std::string> vistas;
  for (std::size_t i = 0; i < c.haciaAtras.size() + 1; ++i) {
    tapTitle("flechaAnterior");
    vistas.push_back(textOf("etapaTexto"));
  }
  auto esperadas = c.haciaAtras;
  esperadas.push_back("Rez: Uro Derarud");   // Previous at -1 stays there
  EXPECT_EQ(vistas, esperadas);
  EXPECT_EQ(textOf("infoTexto"), "Intro");
  for (std::size_t i = 0; i < c.haciaAtras.size(); ++i) tapTitle("flechaSiguiente");
  step();
  EXPECT_EQ(textOf("etapaTexto"), c.inicial);

  const auto pedidas = pf::SceneManager::requests().size();
  tapTitle("botonJugar");
  if (c.escena.empty()) {
    ASSERT_FALSE(pf::System::alerts().empty());
    EXPECT_EQ(pf::System::alerts().back().rfind("Message|If you have enjoyed the game", 0), 0u);
    EXPECT_EQ(pf::SceneManager::requests().size(), pedidas);
    EXPECT_EQ(scene(), "worldMap");
  } else {
    ASSERT_GT(pf::SceneManager::requests().size(), pedidas);
    EXPECT_EQ(pf::SceneManager::requests().back(), c.escena);
    if (pf::SceneManager::hasScene(c.escena)) {
      // Leaving: a second Play asks for nothing more, and the map goes away.
      if (find("botonJugar")) tapTitle("botonJugar");
      EXPECT_EQ(pf::SceneManager::requests().size(), pedidas + 1);
      EXPECT_TRUE(stepUntilScene(c.escena));
      EXPECT_EQ(pf::SceneManager::loaded("worldMap"), nullptr);
    } else {
      // Not in the game yet: the map stays and Play still works.
      step(3);
      EXPECT_EQ(scene(), "worldMap");
      ASSERT_NE(find("botonJugar"), nullptr);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Progress, FrontWorldMap,
    ::testing::Values(Caso{0, "Rez: Uro Derarud", "Intro", "intro1", {}},
                      Caso{1, "Tutorial", "Levels: 1", "tutorial", ultimas(1)},
                      Caso{9, "Forgotten Castle", "Levels: 10", "level0", ultimas(2)},
                      Caso{10, "Forgotten Knight", "Boss : level  1", "level10", ultimas(3)},
                      Caso{19, "Hunter's Valley", "Levels: 9", "level11", ultimas(4)},
                      Caso{20, "ShadowMan", "Boss : level  4", "level20", ultimas(5)},
                      Caso{29, "Ghost Town", "Levels: 9", "level21", ultimas(6)},
                      Caso{30, "The Plague", "Boss : level  1", "level30", ultimas(7)},
                      Caso{39, "The Fire Temple", "Levels: 9", "", ultimas(8)}),
    [](const ::testing::TestParamInfo<Caso>& i) {
      std::string nombre = "W";
      nombre += std::to_string(i.param.progreso);
      return nombre;
    });

class FrontWorldMapVisit : public GameFixture {};

TEST_F(FrontWorldMapVisit, RefillsTheHeroPansAndLeavesNothingBehind) {
  presetSave("W.txt", "39");
  boot("menu");
  ASSERT_TRUE(stepUntilScene("menu"));
  game().HP = 1;
  game().MP = 0;
  tapTitle("adventureButton");
  ASSERT_TRUE(stepUntilScene("worldMap"));
  EXPECT_EQ(game().HP, game().HPMax);
  EXPECT_EQ(game().MP, game().MPMax);
  EXPECT_EQ(pf::Audio::channelFile(1), "audio/BGM/Dream_Island.mp3");

  pf::Scene* mapa = pf::SceneManager::loaded("worldMap");
  ASSERT_NE(mapa, nullptr);
  const pf::OwnerId owner = mapa->ownerId();
  step(90);   // -128 to -280 at 2 a frame
  ASSERT_NE(find("marcador7"), nullptr);
  ASSERT_NE(find("mapaMundo"), nullptr);
  EXPECT_EQ(find("mapaMundo")->x, -280);

  pf::Audio::clearLog();
  tapTitle("botonMenuMapa");
  ASSERT_FALSE(pf::Audio::log().empty());
  EXPECT_NE(std::find(pf::Audio::log().begin(), pf::Audio::log().end(), "stop 1"), pf::Audio::log().end());
  ASSERT_TRUE(stepUntilScene("menu"));
  EXPECT_EQ(pf::SceneManager::loaded("worldMap"), nullptr);
  EXPECT_EQ(pf::Timers::count(owner), 0);
  EXPECT_EQ(pf::Runtime::count(owner), 0);
  EXPECT_EQ(pf::Tweens::count(owner), 0);
  EXPECT_EQ(pf::Audio::channelFile(1), "audio/BGM/YawningSunlight.mp3");
}

// No platform box can be shown headless: the game draws the last node's
// message itself, with its title, text and button, over a veil that keeps
// the map's buttons from a touch; OK takes it away and the map stays, and a
// further Play shows it again.
TEST_F(FrontWorldMapVisit, TheLastNodesMessageShowsInTheGamesOwnBoxAndTheMapStays) {
  presetSave("W.txt", "39");
  boot("worldMap");
  ASSERT_TRUE(stepUntilScene("worldMap"));
  step(90);   // the pan to the last node
  const auto alertas = pf::System::alerts().size();
  tapTitle("botonJugar");
  ASSERT_EQ(pf::System::alerts().size(), alertas + 1);
  ASSERT_NE(find("cajaAlerta"), nullptr) << "no message on the screen";
  EXPECT_EQ(textOf("tituloAlerta"), "Message");
  std::string texto = textOf("textoAlerta");
  std::replace(texto.begin(), texto.end(), '\n', ' ');
  EXPECT_EQ(texto, pf::System::alerts().back().substr(std::string("Message|").size()));
  EXPECT_EQ(textOf("botonAlertaText"), "OK");
  const auto caja = find("cajaAlerta")->contentBounds();
  for (const char* t : {"tituloAlerta", "textoAlerta", "botonAlerta"}) {
    const auto b = find(t)->contentBounds();
    EXPECT_TRUE(b.x >= caja.x && b.y >= caja.y && b.x + b.w <= caja.x + caja.w && b.y + b.h <= caja.y + caja.h)
        << t << " is not inside the box";
  }
  screenshot("world_map_last_node_message");

  // While it shows, the map's buttons take no touch.
  tapTitle("botonMenuMapa");
  step(3);
  EXPECT_EQ(askedCount("menu"), 0);
  EXPECT_EQ(pf::System::alerts().size(), alertas + 1);

  tapTitle("botonAlerta");
  step();
  EXPECT_EQ(find("cajaAlerta"), nullptr);
  EXPECT_EQ(find("veloAlerta"), nullptr);
  EXPECT_EQ(scene(), "worldMap");
  tapTitle("botonJugar");
  EXPECT_EQ(pf::System::alerts().size(), alertas + 2);
  EXPECT_NE(find("cajaAlerta"), nullptr);
  // Leaving with it open takes it away with the map.
  pf::SceneManager::gotoScene("menu");
  ASSERT_TRUE(stepUntilScene("menu"));
  step(2);
  EXPECT_EQ(find("cajaAlerta"), nullptr);
}

// A quick second tap on Menu, where the menu's exit icon lies: the menu is
// built but still unseen (the first half of the fade), so the game goes on.
TEST_F(FrontWorldMapVisit, ASecondTapOnMenuWhileTheMapFadesOutDoesNotQuit) {
  presetSave("W.txt", "9");
  boot("worldMap");
  ASSERT_TRUE(stepUntilScene("worldMap"));
  const auto& v = game().valores;
  auto menu = find("botonMenuMapa");
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(menu->containsContentPoint(v.exitButtonX, v.exitButtonY));
  tap(v.exitButtonX, v.exitButtonY);
  step(4);   // 200 of the 800 ms
  ASSERT_NE(find("exitButton"), nullptr);
  tap(v.exitButtonX, v.exitButtonY);
  EXPECT_FALSE(pf::System::quitRequested());
  ASSERT_TRUE(stepUntilScene("menu"));
  EXPECT_FALSE(pf::System::quitRequested());
  EXPECT_EQ(askedCount("menu"), 1);
}

// Two fingers on Menu and Play (or both on Menu), released in one frame or
// one frame apart: the first button's scene is asked for once, and nothing
// else is asked for: not the other button's scene, nor one of the next screen.
struct DosBotones {
  const char* nombre;
  const char* primero;
  const char* segundo;
  bool mismoFrame;
  const char* destino;
  const char* nunca;
};

void PrintTo(const DosBotones& c, std::ostream* os) { *os << c.nombre; }

class FrontWorldMapTwoButtons : public GameFixture, public ::testing::WithParamInterface<DosBotones> {};

TEST_P(FrontWorldMapTwoButtons, LeaveOnceForTheFirstButton) {
  const DosBotones& c = GetParam();
  presetSave("W.txt", "9");
  boot("worldMap");
  ASSERT_TRUE(stepUntilScene("worldMap"));
  // A scene not in the game does not spend the leave; the other button may go.
  if (!pf::SceneManager::hasScene(c.destino)) GTEST_SKIP() << c.destino << " is not in the game";
  step();
  ASSERT_NE(find(c.primero), nullptr);
  ASSERT_NE(find(c.segundo), nullptr);
  const auto a = find(c.primero)->contentBounds(), b = find(c.segundo)->contentBounds();
  const float ax = a.x + a.w / 2, ay = a.y + a.h / 2, bx = b.x + b.w / 2, by = b.y + b.h / 2;
  const int antes = askedCount(c.destino), antesNunca = askedCount(c.nunca);

  press(ax, ay, 1);
  press(bx, by, 2);
  step();
  release(ax, ay, 1);
  if (!c.mismoFrame) step();
  release(bx, by, 2);
  step();
  ASSERT_TRUE(stepUntilScene(c.destino));
  EXPECT_EQ(askedCount(c.destino) - antes, 1);
  EXPECT_EQ(askedCount(c.nunca) - antesNunca, 0);
  EXPECT_FALSE(pf::System::quitRequested());
  EXPECT_EQ(pf::SceneManager::loaded("worldMap"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Leaving, FrontWorldMapTwoButtons,
    ::testing::Values(
        DosBotones{"MenuAndPlayInOneFrame", "botonMenuMapa", "botonJugar", true, "menu", "level0"},
        DosBotones{"MenuThenPlayAFrameLater", "botonMenuMapa", "botonJugar", false, "menu", "level0"},
        DosBotones{"PlayAndMenuInOneFrame", "botonJugar", "botonMenuMapa", true, "level0", "menu"},
        // The menu builds at once under the map's Menu button, its options
        // and exit icons right there, but takes no touch until it shows.
        DosBotones{"MenuWithTwoFingers", "botonMenuMapa", "botonMenuMapa", true, "menu", "options"}),
    [](const ::testing::TestParamInfo<DosBotones>& i) { return std::string(i.param.nombre); });

}  // namespace
}  // namespace ostrevia
