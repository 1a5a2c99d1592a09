// The opening story played through with taps on its boxes, intro1 to the
// world map: the music starts once and runs to the last card's touch; each
// cutscene's own teardown lands 2500 ms after it leaves, while the next one
// fades in, takes nothing of that next scene and leaves nothing of its own;
// a box takes one touch only, with any number of fingers; and the last card
// stores the progress as it is shown.
#include <algorithm>
#include <vector>

#include "cutscenes_support.h"

namespace ostrevia::testing {
namespace {

constexpr const char* kMusica = "play 1 audio/BGM/Dungeon9.mp3";

class CutscenesChain : public CutsceneFixture {
 protected:
  // The audio log lines since `desde` that begin with `inicio`.
  static int lineasDesde(std::size_t desde, const std::string& inicio) {
    const auto& log = pf::Audio::log();
    int n = 0;
    for (std::size_t i = desde; i < log.size(); ++i) n += log[i].rfind(inicio, 0) == 0;
    return n;
  }

  void expectMusicaSonando(const std::string& donde) {
    EXPECT_TRUE(pf::Audio::isChannelPlaying(1)) << donde;
    EXPECT_EQ(pf::Audio::channelFile(1), "audio/BGM/Dungeon9.mp3") << donde;
  }

  // Touches the last box of `escena` (open now) and follows the hand-over
  // to `siguiente` until the teardown and 200 frames beyond it.
  void salirYComprobarTeardown(const std::string& escena, const std::string& siguiente, int primerCuadro) {
    ASSERT_TRUE(cuadroAbierto());
    const pf::OwnerId yo = owner(escena);
    press(kCuadroX, kCuadroY);
    step();
    const int tocado = pf::Engine::frame();
    release(kCuadroX, kCuadroY);
    ASSERT_EQ(scene(), siguiente);
    ASSERT_TRUE(pf::SceneManager::inTransition());
    const pf::OwnerId otra = owner(siguiente);
    // Up to 2500 ms the leaving scene is still there, under the fade.
    while (pf::Engine::frame() < tocado + 74) step();
    EXPECT_TRUE(pf::SceneManager::loaded(escena)) << escena;
    EXPECT_GT(owned(yo), 0);
    const int timersOtra = pf::Timers::count(otra), objetosOtra = pf::Display::count(otra);
    const int listenersOtra = pf::Runtime::count(otra), cuerposOtra = pf::Physics::bodyCount(otra);
    const bool cuadroOtra = cuadroAbierto();
    step();   // 2500 ms: the teardown
    EXPECT_FALSE(pf::SceneManager::loaded(escena)) << escena << " removed by its teardown";
    EXPECT_EQ(owned(yo), 0) << escena;
    // The next scene, which is fading in, has lost nothing.
    EXPECT_EQ(pf::Timers::count(otra), timersOtra) << siguiente;
    EXPECT_EQ(pf::Display::count(otra), objetosOtra) << siguiente;
    EXPECT_EQ(pf::Runtime::count(otra), listenersOtra) << siguiente;
    EXPECT_EQ(pf::Physics::bodyCount(otra), cuerposOtra) << siguiente;
    EXPECT_EQ(cuadroAbierto(), cuadroOtra) << siguiente;
    EXPECT_TRUE(pf::SceneManager::inTransition()) << "the fade still runs";
    // Its first box opens on time all the same (the build was in the
    // touch's frame).
    if (primerCuadro > 0) {
      if (!cuadroAbierto()) {
        while (pf::Engine::frame() < tocado + primerCuadro - 1) step();
        EXPECT_FALSE(cuadroAbierto());
        step();
      }
      EXPECT_TRUE(cuadroAbierto()) << siguiente << "'s first box";
      EXPECT_EQ(find("cuadroDialogo")->owner(), otra) << "the open box is " << siguiente << "'s";
    }
    for (int i = 0; i < 200; ++i) {
      step();
      ASSERT_EQ(owned(yo), 0) << escena << ", " << i << " frames after its teardown";
    }
    EXPECT_TRUE(cuadroAbierto()) << siguiente << " waits on its first box";
  }
};

TEST_F(CutscenesChain, PlaysToTheWorldMapLeavingNothingAndKeepingTheMusic) {
  entrar("intro1");
  ASSERT_EQ(scene(), "intro1");
  EXPECT_EQ(lineasDelLog(kMusica), 1);
  const std::size_t trasInicio = pf::Audio::log().size();

  // intro1: boxes 1 and 2, then box 3 and the hand-over.
  for (int n = 1; n <= 3; ++n) {
    ASSERT_GE(esperarCuadro(), 0);
    EXPECT_EQ(textoCuadro(), entrada(n));
    expectMusicaSonando("box " + std::to_string(n));
    if (n < 3) tap(kCuadroX, kCuadroY);
  }
  salirYComprobarTeardown("intro1", "intro2", 60);
  EXPECT_EQ(textoCuadro(), entrada(4));
  expectMusicaSonando("intro2");
  tap(kCuadroX, kCuadroY);
  ASSERT_GE(esperarCuadro(), 0);
  EXPECT_EQ(textoCuadro(), entrada(5));
  salirYComprobarTeardown("intro2", "intro3", 90);
  EXPECT_EQ(textoCuadro(), entrada(6));
  expectMusicaSonando("intro3");
  tap(kCuadroX, kCuadroY);
  ASSERT_GE(esperarCuadro(), 0);
  EXPECT_EQ(textoCuadro(), entrada(7));
  // intro4's card is shown the moment intro3 hands over, before the fade.
  salirYComprobarTeardown("intro3", "intro4", 0);
  EXPECT_EQ(textoCuadro(), entrada(8));
  EXPECT_EQ(readSave("W.txt"), "1");
  expectMusicaSonando("intro4");
  // From intro1's start to the card: the track started once, never stopped.
  EXPECT_EQ(lineasDesde(trasInicio, "play 1 "), 0);
  EXPECT_EQ(lineasDesde(trasInicio, "stop 1"), 0);
  EXPECT_EQ(lineasDesde(trasInicio, "stop 0"), 0);

  // The card's touch: both channels silent, then the world map's own music.
  const std::size_t antesDelToque = pf::Audio::log().size();
  press(kCuadroX, kCuadroY);
  step();
  release(kCuadroX, kCuadroY);
  EXPECT_EQ(scene(), "worldMap");
  const auto& log = pf::Audio::log();
  std::vector<std::string> trasElToque(log.begin() + long(antesDelToque), log.end());
  ASSERT_GE(trasElToque.size(), 3u);
  EXPECT_EQ(trasElToque[0], "stop 1");
  EXPECT_EQ(trasElToque[1], "stop 2");
  EXPECT_EQ(std::count_if(trasElToque.begin() + 2, trasElToque.end(),
                          [](const std::string& l) { return l.rfind("play 1 audio/BGM/Dream_Island", 0) == 0; }),
            1);
  EXPECT_FALSE(cuadroAbierto());
  ASSERT_TRUE(stepUntilScene("worldMap", 60));
  EXPECT_EQ(game().worldMapControl, 1);
  EXPECT_TRUE(pf::SceneManager::loaded("intro4")) << "the last card's scene stays loaded";
}

TEST_F(CutscenesChain, EachBoxTakesOneTouchOnlyWhateverTheFingers) {
  entrar("intro1");
  // A touch beside the box, one sliding onto it and one lifted on it do
  // nothing: only a touch that begins on it acts.
  ASSERT_GE(esperarCuadro(), 0);
  tap(kCuadroX, 200);
  press(kCuadroX, 200);
  step();
  move(kCuadroX, kCuadroY);
  step();
  release(kCuadroX, kCuadroY);
  step();
  EXPECT_TRUE(cuadroAbierto());
  EXPECT_EQ(textoCuadro(), entrada(1));

  // Two fingers on every box, each landing in one frame: the eight boxes
  // each open and go in turn, none is skipped.
  std::vector<std::string> vistos;
  for (int n = 1; n <= 8; ++n) {
    ASSERT_GE(esperarCuadro(), 0) << "box " << n << " in " << scene();
    vistos.push_back(textoCuadro());
    tapTitleWithTwoFingers("cuadroDialogo");
    if (n == 7) {   // the card came with that touch and stays
      EXPECT_EQ(scene(), "intro4");
      EXPECT_TRUE(cuadroAbierto());
    } else if (n < 8) {
      EXPECT_FALSE(cuadroAbierto()) << "box " << n;
    }
  }
  for (int n = 1; n <= 8; ++n) EXPECT_EQ(vistos[std::size_t(n - 1)], entrada(n));
  EXPECT_TRUE(stepUntilScene("worldMap", 150));
}

TEST_F(CutscenesChain, ASecondViewingPlaysTheSameStoryAndLeavesTheProgressAlone) {
  presetSave("W.txt", "9");
  entrar("intro1");
  for (int n = 1; n <= 7; ++n) tocarCuadro();
  ASSERT_EQ(scene(), "intro4");
  EXPECT_EQ(textoCuadro(), entrada(8));
  EXPECT_EQ(readSave("W.txt"), "9");
  EXPECT_EQ(game().worldMapControl, 9);
  EXPECT_FALSE(consoleHas("Guardamos nuevoNivel"));
  tocarCuadro();
  ASSERT_TRUE(stepUntilScene("worldMap", 120));
  EXPECT_EQ(readSave("W.txt"), "9");

  // The story again from the world map: the same boxes, a new card from
  // the scene that stayed loaded, and still no progress step.
  step(60);
  pf::SceneManager::gotoScene("intro1", pf::Effect::Fade, 800);
  std::vector<std::string> vistos;
  for (int n = 1; n <= 8; ++n) {
    ASSERT_GE(esperarCuadro(), 0) << "box " << n;
    vistos.push_back(textoCuadro());
    tap(kCuadroX, kCuadroY);
  }
  for (int n = 1; n <= 8; ++n) EXPECT_EQ(vistos[std::size_t(n - 1)], entrada(n));
  ASSERT_TRUE(stepUntilScene("worldMap", 120));
  EXPECT_EQ(readSave("W.txt"), "9");
}

TEST_F(CutscenesChain, AScenesBoxAndTimersGoWithIt) {
  // The box lies above every scene, outside the view, yet belongs to the
  // cutscene: removed with its box open and Daz's walk still to come, the
  // scene takes box, timers and sprites along, and nothing of it runs after.
  entrar("intro1");
  ASSERT_GE(esperarCuadro(), 0);
  const pf::OwnerId yo = owner("intro1");
  tap(kCuadroX, kCuadroY);   // Daz's appearance is now pending on a timer
  step(5);
  pf::SceneManager::gotoScene("intro2");
  ASSERT_TRUE(cuadroAbierto() || esperarCuadro(90) >= 0);
  pf::SceneManager::removeScene("intro1");
  EXPECT_EQ(owned(yo), 0);
  EXPECT_EQ(find("cuadroDialogo")->owner(), owner("intro2")) << "only intro2's box is left";
  for (int i = 0; i < 200; ++i) {
    step();
    ASSERT_EQ(owned(yo), 0) << i;
  }
  pf::SceneManager::removeScene("intro2");
  EXPECT_FALSE(cuadroAbierto()) << "intro2's open box went with it";
}

TEST_F(CutscenesChain, TheLastCardStoresProgressOneTheMomentItShows) {
  entrar("intro4");
  EXPECT_EQ(readSave("W.txt"), "1");
  EXPECT_EQ(game().worldMapControl, 1);
  ASSERT_TRUE(cuadroAbierto());
  auto caja = find("cuadroDialogo");
  EXPECT_FLOAT_EQ(caja->width(), 650);
  EXPECT_FLOAT_EQ(caja->height(), 130);
  EXPECT_FLOAT_EQ(caja->x, 280);
  EXPECT_FLOAT_EQ(caja->y, 357);
  EXPECT_EQ(textoCuadro(), entrada(8));
  // The app ends with the card still up: the story counts as seen.
  step(30);
  shutdown();
  boot();
  EXPECT_EQ(game().worldMapControl, 1);
  ASSERT_TRUE(stepUntilScene("menu", 400)) << scene();
}

}  // namespace
}  // namespace ostrevia::testing
