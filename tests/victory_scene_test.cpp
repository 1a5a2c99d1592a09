// The victory scenes played headless as a room enters them: the reveal row
// by row on the clock, what each card shows, pays and stores on a first
// clear and on a replay, one exit however the button is tapped, nothing left
// running after a showing, and what reaches the game services.
#include <algorithm>
#include <climits>

#include "support/victory_support.h"

namespace ostrevia::testing {
namespace {

// Matches the whole scene name, so the result is how often that very scene was asked for, not
// whether it was reached.
int pedidos(const std::string& escena) {
  const auto& r = pf::SceneManager::requests();
  return int(std::count(r.begin(), r.end(), escena));
}

// Looks for the text anywhere in a line, so a caller can leave out the varying tail, such as the
// amount of gold, and count all the lines of that kind.
int lineas(const std::string& texto) {
  const auto& c = pf::consoleLines();
  return int(std::count_if(c.begin(), c.end(), [&](const std::string& l) { return l.find(texto) != std::string::npos; }));
}

using VictoryScene_ = VictoryFixture;

TEST_F(VictoryScene_, RevealsRowByRowOnTheClockAndStoresTheAwardWhenTheGoldShows) {
  entrar("victoryLvl9", 95, 3, {{"W.txt", "9"}, {"G.txt", "100"}});
  ASSERT_EQ(scene(), "victoryLvl9");
  // The scene empties the shared counter on entry and keeps its own copy for the continues row. A
  // later victory therefore starts counting from zero.
  EXPECT_EQ(game().continue_, 0) << "taken at once";
  EXPECT_EQ(victoria()->continuesUsados(), 3);
  const auto& log = pf::Audio::log();
  ASSERT_GE(log.size(), 3u);
  // Both stops must come before the fanfare in the log; in the other order they could silence the
  // sound that the scene has just started.
  EXPECT_EQ(log[0], "stop 1");
  EXPECT_EQ(log[1], "stop 2");
  EXPECT_EQ(plays("audio/ME/Fanfare2.mp3"), 1);
  EXPECT_NE(find("PJVictoria"), nullptr);
  EXPECT_EQ(std::dynamic_pointer_cast<pf::Sprite>(find("PJVictoria"))->sequence(), "walking_down");

  struct Paso {
    const char* titulo;
    double ms;
    const char* texto;
    const char* sonido;
    int plays;   // of that sound once the step has run
  };
  // Expected values follow from 95 s and three continues: 20000 + 4750 - 16500 = 8250 points and
  // 150 gold, which takes the stored 100 to 250. Item.mp3 sounds for the continues and again for
  // the score, so its count is 2 by the third row.
  const Paso pasos[] = {
      {"continuesText", 6000, "3", "audio/ME/Item.mp3", 1},
      {"tiempoText", 8500, "01:35", "audio/SE/Powerup.mp3", 1},
      {"scorePointsText", 11000, "8250", "audio/ME/Item.mp3", 2},
      {"oroText", 12000, "150", "audio/SE/Coin.mp3", 1},
      {"desbloqueoText", 13500, "New unlocked Boss: The Forgotten Knight", "audio/ME/Shock.mp3", 1},
      {"botonWorldMap", 13510, nullptr, nullptr, 0},
  };
  for (const Paso& p : pasos) {
    SCOPED_TRACE(p.titulo);
    // Nothing of the step one frame before it is due; the player's touches
    // on the button's place do nothing meanwhile.
    if (p.sonido) {
      // The early tap lands where the button will be, while the clock is still short of the step.
      // The last row has no sound and skips this, since the button follows the unlock line by only
      // 10 ms and leaves no room for a tap in between.
      hasta(p.ms - 4 * pf::Engine::kFrameMs);
      tap(280, 380);
    }
    hasta(p.ms - pf::Engine::kFrameMs);
    EXPECT_EQ(find(p.titulo), nullptr) << "at frame " << frameDesdeEntrada();
    if (p.sonido) {
      EXPECT_EQ(plays(p.sonido), p.plays - 1);
    }
    hasta(p.ms);
    if (!find(p.titulo)) step();   // a step due inside a frame runs at its end
    ASSERT_NE(find(p.titulo), nullptr) << "at frame " << frameDesdeEntrada();
    // One frame of lateness is allowed because a step due inside a frame runs at that frame's end.
    // Anything later means that the reveal has drifted from its clock.
    EXPECT_LE(frameDesdeEntrada(), frameDe(p.ms) + 1);
    if (p.texto) {
      EXPECT_EQ(textOf(p.titulo), p.texto);
    }
    if (p.sonido) {
      EXPECT_EQ(plays(p.sonido), p.plays);
    }
    // The award reaches the disk with the gold, not before.
    const bool pagado = p.ms >= 12000;
    EXPECT_EQ(readSave("G.txt"), pagado ? "250" : "100");
    EXPECT_EQ(readSave("W.txt"), pagado ? "10" : "9");
    EXPECT_EQ(game().dinero, pagado ? 250 : 100);
  }
  EXPECT_EQ(game().continue_, 0);
  EXPECT_EQ(scene(), "victoryLvl9") << "the touches of the reveal changed nothing";
  EXPECT_EQ(pedidos("worldMap"), 0);
  EXPECT_EQ(textOf("botonWorldMapText"), "WorldMap");

  salir();
  // Leaving puts the clock back to its starting value, so the 95 s of this victory do not carry
  // over into the next stage.
  EXPECT_EQ(game().secondsLeft, game().secondsIni);
  EXPECT_EQ(game().worldMapControl, 10);
  EXPECT_EQ(readSave("W.txt"), "10");
  EXPECT_EQ(readSave("G.txt"), "250");
  EXPECT_EQ(textOf("etapaTexto"), "Forgotten Knight") << "the world map offers the first boss";
}

// What a few whole showings put on the screen (the tables of the rules test
// hold the rest).
struct CasoPantalla {
  const char* escena;
  const char* mode;
  int segundos, continues;
  const char* tiempo;
  const char* puntos;
  int oro;
};

// GoogleTest finds this overload by the type of the parameter and prints the row in a failure
// message in readable form instead of as raw bytes.
void PrintTo(const CasoPantalla& c, std::ostream* os) { *os << c.escena << " " << c.mode << " " << c.segundos << " s"; }

class VictoryOnScreen : public VictoryFixture, public ::testing::WithParamInterface<CasoPantalla> {};

TEST_P(VictoryOnScreen, ShowsTimeScoreAndGoldOfItsCardAndPaysTheGold) {
  const CasoPantalla& c = GetParam();
  // Starting from 1000 gold separates adding the award from merely storing it: a scene that wrote
  // only its own sum would leave 600 where 1600 is expected.
  entrar(c.escena, c.segundos, c.continues, {{"Mode.txt", c.mode}, {"G.txt", "1000"}});
  hastaElBoton();
  EXPECT_EQ(textOf("continuesText"), std::to_string(c.continues));
  EXPECT_EQ(textOf("tiempoText"), c.tiempo);
  EXPECT_EQ(textOf("scorePointsText"), c.puntos);
  EXPECT_EQ(textOf("oroText"), std::to_string(c.oro));
  EXPECT_EQ(game().dinero, 1000 + c.oro);
  EXPECT_EQ(readSave("G.txt"), std::to_string(1000 + c.oro));
}

// The name of each case joins scene, mode, seconds and continues, because GoogleTest wants unique
// names made of letters, digits and underscores and victoryLvl9 in normal mode appears twice. The
// victoryLvl10 row writes no progress file, so the boss pays the replay sum of 50 and shows level
// 1 in the score's place.
INSTANTIATE_TEST_SUITE_P(
    Cards, VictoryOnScreen,
    ::testing::Values(CasoPantalla{"victoryLvl9", "normal", 95, 0, "01:35", "24750", 600},
                      CasoPantalla{"victoryLvl9", "normal", 20, 4, "00:20", "4000", 150},
                      CasoPantalla{"victoryLvl19", "easy", 50, 2, "--:--", "10", 200},
                      CasoPantalla{"victoryLvl29", "normal", 61, 0, "01:01", "23050", 2500},
                      CasoPantalla{"victoryLvl10", "easy", 95, 2, "-- --", "1", 50}),
    [](const auto& info) { return std::string(info.param.escena) + "_" + info.param.mode + "_" +
                                  std::to_string(info.param.segundos) + "s_" + std::to_string(info.param.continues); });

// A first clear and a replay of every card: progress, gold, boss level,
// the unlock line and its sound.
struct CasoProgreso {
  const char* nombre;
  const char* escena;
  int progreso;
  std::string jefeGuardado;   // the boss file as the shell finds it ("" none)
  // Equal to progreso on a replay and wherever the card is not at its own step.
  int progresoDespues;
  int oro;
  int jefeMostrado;           // 0: not a boss card
  // Decides the unlock line and its sound, not the gold: KnightBeforeItsStep has it true and still
  // pays 50.
  bool primeraVez;
};

void PrintTo(const CasoProgreso& c, std::ostream* os) { *os << c.nombre; }

class VictoryProgress : public VictoryFixture, public ::testing::WithParamInterface<CasoProgreso> {};

// Runs each card with 30 s and one continue, looks first at the score step, then at the full
// reveal, and last after the exit. The same stored values are read before and after leaving, so a
// second save on the way out would show up as a difference.
TEST_P(VictoryProgress, MovesProgressOnlyFromItsOwnValueAndRaisesTheBossLevel) {
  const CasoProgreso& c = GetParam();
  const VictoryCard& card = *victoryCard(c.escena);
  std::map<std::string, std::string> saves = {{"W.txt", std::to_string(c.progreso)}, {"G.txt", "40"}};
  // The boss file is named after the boss in the card. Stage and tutorial cards have no boss, so
  // the name stays empty and is not used for them.
  const std::string ficheroJefe = card.jefe ? std::string(card.jefe->nombre) + ".txt" : "";
  // An empty jefeGuardado writes no file at all, which covers a player who has never beaten that
  // boss; the expected level is then 1.
  if (card.jefe && !c.jefeGuardado.empty()) saves[ficheroJefe] = c.jefeGuardado;
  entrar(c.escena, 30, 1, saves);
  // Stops at the score step, a second before the gold is due, so that the raised level can be seen
  // in memory ahead of the award.
  hasta(11000);
  if (card.jefe) {
    EXPECT_EQ(textOf("scorePointsText"), std::to_string(c.jefeMostrado));
    // The card holds a pointer to the Game member with its boss's level, so one line serves all
    // three bosses.
    EXPECT_EQ(game().*(card.jefe->nivel), c.jefeMostrado + 1) << "raised in memory at the score step";
  }
  hastaElBoton();
  EXPECT_EQ(textOf("oroText"), std::to_string(c.oro));
  if (card.jefe) {
    EXPECT_EQ(readSave(ficheroJefe), std::to_string(c.jefeMostrado + 1));
  } else {
    // The tutorial is the one card without a score text. It shows stars instead, and the check for
    // the fourth star below covers the other side of that rule.
    EXPECT_EQ(find("scorePointsText") != nullptr, card.escena != "victoryLvlTutorial");
  }
  EXPECT_EQ(find("estrella4") != nullptr, card.escena == "victoryLvlTutorial");
  EXPECT_EQ(textOf("desbloqueoText"), c.primeraVez ? std::string(card.desbloqueoEn) : "");
  EXPECT_EQ(plays("audio/ME/Shock.mp3"), c.primeraVez ? 1 : 0);
  // This sound must be counted before the exit, because tapping the world map button plays the
  // same file and would add one more.
  EXPECT_EQ(plays("audio/SE/Ice1.mp3"), c.primeraVez ? 0 : 1);
  EXPECT_EQ(game().worldMapControl, c.progresoDespues);
  EXPECT_EQ(readSave("W.txt"), std::to_string(c.progresoDespues));
  EXPECT_EQ(readSave("G.txt"), std::to_string(40 + c.oro));

  // The exit stores nothing more and changes nothing that was stored.
  salir();
  EXPECT_EQ(game().worldMapControl, c.progresoDespues);
  EXPECT_EQ(readSave("W.txt"), std::to_string(c.progresoDespues));
  EXPECT_EQ(readSave("G.txt"), std::to_string(40 + c.oro));
  if (card.jefe) {
    EXPECT_EQ(readSave(ficheroJefe), std::to_string(c.jefeMostrado + 1));
  }
  EXPECT_EQ(game().continue_, 0);
}

// First clears move progress from 1 to 9 for the tutorial, by one for a stage and by nine for a
// boss, as in 10 to 19. Stage gold is the same on a replay, while boss gold falls to 50. Boss
// files holding text, 0 or a number too large for an int all show level 1 and are saved again as
// 2.
INSTANTIATE_TEST_SUITE_P(
    Cards, VictoryProgress,
    ::testing::Values(
        CasoProgreso{"TutorialFirst", "victoryLvlTutorial", 1, "", 9, 5, 0, true},
        CasoProgreso{"TutorialReplay", "victoryLvlTutorial", 9, "", 9, 5, 0, false},
        CasoProgreso{"Stage1First", "victoryLvl9", 9, "", 10, 300, 0, true},
        CasoProgreso{"Stage1ReplayBehindTheEnd", "victoryLvl9", 39, "", 39, 300, 0, false},
        CasoProgreso{"Stage2First", "victoryLvl19", 19, "", 20, 500, 0, true},
        CasoProgreso{"Stage2Replay", "victoryLvl19", 29, "", 29, 500, 0, false},
        CasoProgreso{"Stage3First", "victoryLvl29", 29, "", 30, 1000, 0, true},
        CasoProgreso{"Stage3Replay", "victoryLvl29", 30, "", 30, 1000, 0, false},
        CasoProgreso{"KnightFirst", "victoryLvl10", 10, "1", 19, 1500, 1, true},
        CasoProgreso{"KnightReplay", "victoryLvl10", 19, "2", 19, 50, 2, false},
        // below the card's own step: the line shows, but neither the big sum nor a step
        CasoProgreso{"KnightBeforeItsStep", "victoryLvl10", 9, "1", 9, 50, 1, true},
        CasoProgreso{"ShadowManFirst", "victoryLvl20", 20, "", 29, 2000, 1, true},
        CasoProgreso{"ShadowManReplayDamagedFile", "victoryLvl20", 29, "abc", 29, 50, 1, false},
        CasoProgreso{"ShadowManReplayHugeFile", "victoryLvl20", 39, "99999999999", 39, 50, 1, false},
        CasoProgreso{"ViraFirst", "victoryLvl30", 30, "4", 39, 5000, 4, true},
        CasoProgreso{"ViraReplayZeroFile", "victoryLvl30", 39, "0", 39, 50, 1, false}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(VictoryScene_, ADoubleTapAndMoreTouchesGiveOneExitOneSaveOneTransition) {
  entrar("victoryLvl10", 20, 0, {{"W.txt", "10"}});
  hastaElBoton();
  EXPECT_EQ(lineas(" Actualizamos fichero oro: 1500"), 1);
  // Clearing the log here makes the later counts of the button's sound begin at zero.
  pf::Audio::clearLog();
  // A touch that begins on the button tints it; one that ends off it is
  // taken back to white by the screen-wide listener.
  pressTitle("botonWorldMap");
  step();
  EXPECT_EQ(find("botonWorldMap")->fillColor(), (pf::Color{0.5f, 0.9f, 1}));
  // Lifting the finger away from the button must not count as a tap. The missing button sound
  // further down confirms that no exit began.
  release(20, 20);
  step();
  EXPECT_EQ(find("botonWorldMap")->fillColor(), kBlanco);
  EXPECT_EQ(plays("audio/SE/Ice1.mp3"), 0);

  // Three kinds of repeat follow one another: two fingers at once, a second tap straight after,
  // and a third ten frames later while the exit is under way. Only the first may play the sound
  // and request the world map.
  tapTitleWithTwoFingers("botonWorldMap");
  tapTitle("botonWorldMap");
  step(10);
  tapTitle("botonWorldMap");
  EXPECT_EQ(plays("audio/SE/Ice1.mp3"), 1);
  ASSERT_TRUE(stepUntilScene("worldMap", 120));
  EXPECT_EQ(pedidos("worldMap"), 1);
  // The count covers the whole showing, including the line already found before the taps, so 1
  // means that the exit wrote no gold again.
  EXPECT_EQ(lineas(" Actualizamos fichero oro:"), 1);
  EXPECT_EQ(lineas("Guardamos nuevoNivel:"), 1);
  EXPECT_EQ(game().dinero, 1500);
  EXPECT_EQ(game().BossForgotten, 2);
}

TEST_F(VictoryScene_, ALeftShowingLeavesNothingRunningAndTheSceneStaysLoaded) {
  entrar("victoryLvl29", 40, 0, {{"W.txt", "29"}});
  VictoryScene* v = victoria();
  // Timers, tweens and runtime listeners are counted by the owner that started them, so the id is
  // kept to ask about this scene after it has left the screen.
  const pf::OwnerId owner = v->ownerId();
  hastaElBoton();
  salir();
  EXPECT_EQ(pf::SceneManager::loaded("victoryLvl29"), v) << "never removed";
  EXPECT_EQ(pf::Timers::count(owner) + pf::Tweens::count(owner) + pf::Runtime::count(owner), 0);
  EXPECT_EQ(v->viewPtr()->numChildren(), 0) << "the screen was emptied";
  // Checking on each frame, not just at the end, also catches something that starts late and is
  // finished again before the loop ends.
  for (int i = 0; i < 200; ++i) {
    step();
    ASSERT_EQ(pf::Timers::count(owner) + pf::Runtime::count(owner), 0) << "frame " << i;
  }
  EXPECT_EQ(plays("audio/SE/Coin.mp3"), 1);

  // Left in the middle of the reveal, by any other way: the rest never comes.
  volverAEntrar("victoryLvl29", 40, 0);
  // 9000 ms lies between the time row at 8500 and the score at 11000, so score, gold, unlock line
  // and button are all still waiting when the scene is left.
  hasta(9000);
  pf::SceneManager::gotoScene("menu", pf::Effect::Fade, 800);
  ASSERT_TRUE(stepUntilScene("menu"));
  EXPECT_EQ(pf::Timers::count(owner) + pf::Runtime::count(owner), 0);
  EXPECT_EQ(v->viewPtr()->numChildren(), 0);
  const int dinero = game().dinero;
  step(200);
  // The first showing had played the coin once, so a zero here rests on volverAEntrar starting the
  // sound log afresh.
  EXPECT_EQ(plays("audio/SE/Coin.mp3"), 0);
  EXPECT_EQ(game().dinero, dinero) << "no gold paid after the showing left";
  EXPECT_EQ(readSave("G.txt"), std::to_string(dinero));
}

// The first victory pays 150 for four continues and the second 300 for one, which adds up to 450
// from an empty purse. Had the counter not been emptied on entry, the second card could show the
// earlier continues as well.
TEST_F(VictoryScene_, ASecondVictoryInOneRunShowsOnlyTheContinuesSinceTheFirst) {
  entrar("victoryLvl9", 95, 4, {{"W.txt", "9"}});
  hastaElBoton();
  EXPECT_EQ(textOf("continuesText"), "4");
  salir();
  volverAEntrar("victoryLvl9", 95, 1);
  EXPECT_EQ(game().continue_, 0);
  hastaElBoton();
  EXPECT_EQ(textOf("continuesText"), "1");
  EXPECT_EQ(textOf("desbloqueoText"), "") << "progress moved with the first";
  EXPECT_EQ(textOf("oroText"), "300");
  EXPECT_EQ(game().dinero, 150 + 300);
}

TEST_F(VictoryScene_, OneAchievementPerSceneAndRunAndAScoreForEveryStageOrBossShowing) {
  // The recorder has to exist before the scene is entered, because login and the achievement are
  // already in its list as soon as entrar returns.
  ServiciosGrabados servicios;
  entrar("victoryLvl9", 95, 0, {{"W.txt", "9"}});
  EXPECT_EQ(servicios.rec->calls,
            (std::vector<std::string>{"login", "unlock ach_ostrevia_lord_forgotten_castle 100% banner"}))
      << "achievements are sent whole, with the platform's banner";
  EXPECT_TRUE(consoleHas("Achievement: The Lord of the Forgotten Castle"));
  hastaElBoton();
  salir();
  // A lower score on a replay is still sent, 4000 after 24750, while the achievement is not
  // requested again.
  volverAEntrar("victoryLvl9", 20, 4);
  hastaElBoton();
  salir();
  volverAEntrar("victoryLvlTutorial", 30, 0);
  hastaElBoton();
  salir();
  volverAEntrar("victoryLvl10", 30, 0);
  hastaElBoton();
  salir();
  volverAEntrar("victoryLvl10", 30, 0);
  // Asked before the reveal goes on, since the achievement belongs to the entry. The console must
  // start empty on each return, or the line from the first showing would still be found.
  EXPECT_FALSE(consoleHas("Achievement:")) << "the second showing requests nothing";
  hastaElBoton();
  salir();
  // The order is part of the check: within a showing the achievement precedes the score. The
  // tutorial adds an achievement but no score, and the boss sends the level shown, 1 and then 2.
  EXPECT_EQ(servicios.rec->calls,
            (std::vector<std::string>{"login", "unlock ach_ostrevia_lord_forgotten_castle 100% banner",
                                      "score lb_ostrevia_forgotten_castle 24750",
                                      "score lb_ostrevia_forgotten_castle 4000",
                                      "unlock ach_ostrevia_not_a_newbie 100% banner",
                                      "unlock ach_ostrevia_beat_forgotten_knight 100% banner",
                                      "score lb_ostrevia_forgotten_knight 1",
                                      "score lb_ostrevia_forgotten_knight 2"}));
}

// Without a handle the achievement is not even announced on the console, yet gold and boss level
// are paid and saved as usual.
TEST_F(VictoryScene_, WithoutAServicesHandleNothingIsSentAndTheSceneGoesOn) {
  entrar("victoryLvl20", 30, 0, {{"W.txt", "20"}});
  EXPECT_EQ(game().gpgs, nullptr);
  hastaElBoton();
  EXPECT_FALSE(consoleHas("Achievement:"));
  EXPECT_EQ(textOf("oroText"), "2000");
  salir();
  EXPECT_EQ(readSave("BossShadow.txt"), "2");
}

// The first clear adds 5000 to a purse only 10 below the limit. The sum has to stop at INT_MAX, as
// a plain int addition would overflow and could leave the player with a negative amount.
TEST_F(VictoryScene_, GoldNearTheLargestStoredValueStaysThere) {
  entrar("victoryLvl30", 30, 0, {{"W.txt", "30"}, {"G.txt", std::to_string(INT_MAX - 10)}});
  hastaElBoton();
  EXPECT_EQ(game().dinero, INT_MAX);
  EXPECT_EQ(readSave("G.txt"), std::to_string(INT_MAX));
}

}  // namespace
}  // namespace ostrevia::testing
