// The whole adventure, as one seeded run of the real game from an empty save
// folder, with fingers on the real controls: the language, the opening
// story box by box, then every node of the world map in the order it opens
// (support/adventure_route.h): the tutorial, stage one, the Forgotten
// Knight, stage two, ShadowMan, stage three and Vira, each won in normal
// mode on one clock per stage, ending on the world map's last node at
// progress 39. Before each node the gold earned so far is spent on Cron's
// upgrades through the menu, the heroes' screen and the upgrade screen,
// taking the prices the panel shows. After each victory the save folder
// must hold the gold the run has seen (what the upgrade screen left plus
// what each victory showed it paid), the progress and the boss's level the
// world map shows. Midway, inside a room of stage two, the game is killed:
// the save folder is kept as the kill leaves it and the game starts again
// on it, back at the world map's saved progress with the gold and upgrades
// it had, and the run goes on from there.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/adventure_route.h"
#include "support/knight_route.h"
#include "support/shadow_route.h"
#include "support/stage1_play.h"
#include "support/tutorial_route.h"
#include "support/vira_route.h"

namespace ostrevia::testing {
namespace {

namespace fs = std::filesystem;

// The run's seed (OSTREVIA_ADVENTURE_SEED=N plays another), and the second
// launch's, one up.
constexpr unsigned long long kSeed = 19;
unsigned long long semilla() {
  const char* v = std::getenv("OSTREVIA_ADVENTURE_SEED");
  return v && *v ? std::strtoull(v, nullptr, 10) : kSeed;
}
// The room of stage two in which the game is killed, and how long it has
// been played by then.
constexpr const char* kMatarEn = "level14";
constexpr int kFramesAntesDeMatar = 75;

// The players of the tutorial, stage one and the bosses: fixtures of their
// own kinds that play the one running game (they never start or stop it),
// so that each is played by the very script its own tests use.
class JugadorEtapaUno : public TutorialPlayer<Stage1Player> {
 public:
  using Stage1Player::playStage;
  void TestBody() override {}
};
class JugadorCaballero : public KnightPlayer<BossFixture> {
 public:
  void TestBody() override {}
};
class JugadorSombra : public ShadowFixture {
 public:
  void TestBody() override {}
};
class JugadorVira : public ViraRoute {
 public:
  void TestBody() override {}
};

class Adventure : public RoomRowFixture {
 protected:
  // Steps until the shown object with that title is there.
  bool esperar(const std::string& title, int maxFrames = 300) {
    for (int i = 0; i < maxFrames && !find(title); ++i) step();
    return find(title) != nullptr;
  }
  int numero(const std::string& title) { return std::atoi(textOf(title).c_str()); }

  // The language screen's OK, then the story's boxes as they come, to the
  // world map with the tutorial open.
  void primerArranque() {
    bootUndrawn("", semilla());
    ASSERT_TRUE(stepUntilScene("language"));
    ASSERT_TRUE(esperar("okButton"));
    tapTitle("okButton");
    ASSERT_TRUE(stepUntilScene("intro1", 200));
    int cuadros = 0;
    while (scene() != "worldMap" && esperar("cuadroDialogo", 400)) {
      tapTitle("cuadroDialogo");
      ++cuadros;
    }
    ASSERT_TRUE(stepUntilScene("worldMap", 400)) << "after " << cuadros << " boxes, running " << scene();
    EXPECT_EQ(cuadros, 8) << "the story's boxes: three, two, two and the last card";
    EXPECT_EQ(readSave("W.txt"), "1");
  }

  // The world map's furthest node, its stage line read once the map's fade
  // is over.
  void enMapa(const std::string& nombre) {
    ASSERT_TRUE(stepUntilScene("worldMap", 400));
    step(60);
    ASSERT_EQ(textOf("etapaTexto"), nombre);
  }

  // From the world map through the menu and the heroes' screen to the
  // upgrade screen; each row bought level by level at the price its panel
  // shows; then back the same way to the world map.
  void comprar(const std::vector<Mejora>& compras) {
    tapTitle("botonMenuMapa");
    ASSERT_TRUE(stepUntilScene("menu", 200));
    ASSERT_TRUE(esperar("myHeroesButton"));
    EXPECT_EQ(numero("dineroTexto"), oro_) << "the menu shows the gold";
    tapTitle("myHeroesButton");
    ASSERT_TRUE(stepUntilScene("myHeroes", 200));
    ASSERT_TRUE(esperar("upgradeButton"));
    tapTitle("upgradeButton");
    ASSERT_TRUE(stepUntilScene("upgrade", 200));
    ASSERT_TRUE(esperar("backButton"));
    for (const Mejora& m : compras) {
      const std::string fila = m.fila;
      for (int guard = 0; guard < 10 && numero("nivel" + fila) < m.nivel; ++guard) {
        ASSERT_TRUE(find("verde" + fila)) << fila << " at level " << textOf("nivel" + fila) << " with "
                                          << textOf("dineroTexto") << " gold: too dear";
        tapTitle("verde" + fila);
        ASSERT_TRUE(esperar("mejoraSi", 30));
        const std::string coste = textOf("mejoraTexto4");   // "Cost: N"
        const int precio = std::atoi(coste.substr(coste.find(':') + 1).c_str());
        tapTitle("mejoraSi");
        step(2);
        oro_ -= precio;
        gastado_ += precio;
        EXPECT_EQ(numero("dineroTexto"), oro_) << fila << ": the price shown was taken";
        EXPECT_EQ(readSave("G.txt"), std::to_string(oro_));
      }
      ASSERT_EQ(numero("nivel" + fila), m.nivel) << fila;
      std::printf("  bought %s %d, %d gold left\n", m.fila, m.nivel, oro_);
    }
    tapTitle("backButton");
    ASSERT_TRUE(stepUntilScene("myHeroes", 200));
    ASSERT_TRUE(esperar("backButton"));
    tapTitle("backButton");
    ASSERT_TRUE(stepUntilScene("menu", 200));
    ASSERT_TRUE(esperar("adventureButton"));
    tapTitle("adventureButton");
  }

  // Play on the furthest node, into its first scene.
  void jugarNodo(const Nodo& n) {
    enMapa(n.nombre);
    tapTitle("botonJugar");
    ASSERT_TRUE(stepUntilScene(n.escena, 200)) << n.escena;
    for (int i = 0; i < 60 && pf::SceneManager::inTransition(); ++i) step();
    pf::Audio::clearLog();
  }

  // Plays the node's scenes until its victory is asked for; with `hasta`,
  // a row of rooms stops once that room runs, before it is played.
  bool jugar(const Nodo& n, const std::string& hasta = "") {
    switch (n.juego) {
      case Juego::Tutorial: {
        JugadorEtapaUno j;
        return j.playTutorial();
      }
      case Juego::EtapaUno: {
        // Each room is checked won as it ends; the last one's asks for the
        // stage's victory.
        JugadorEtapaUno j;
        return j.playStage().size() == 10 && asked(n.victoria);
      }
      case Juego::Caballero: {
        JugadorCaballero j;
        return j.playKnight();
      }
      case Juego::Sombra: {
        JugadorSombra j;
        return j.playShadowMan();
      }
      case Juego::Vira:
        return jugarVira();
      case Juego::Salas: {
        std::vector<Sala> salas;
        for (const Sala& s : n.salas) {
          if (s.name == hasta) break;
          salas.push_back(s);
        }
        const std::vector<Visita> row = playRow(salas);
        if (row.size() != salas.size() || !row.back().won) return false;
        if (!hasta.empty()) return stepUntilScene(hasta, 90);
        return true;
      }
    }
    return false;
  }

  // Vira's crowd can still, now and then, corner the hero; a player who
  // falls to it takes the continue and fights her again (a boss pays the
  // same whatever the continues).
  bool jugarVira() {
    for (int intento = 1; intento <= kIntentosVira; ++intento) {
      const pf::OwnerId visita = room() ? room()->ownerId() : 0;
      std::string perdida;
      {
        JugadorVira j;
        perdida = j.tryVira();
      }
      if (perdida.empty()) return true;
      std::printf("  level30, try %d: %s\n", intento, perdida.c_str());
      if (game().HP > 0 || intento == kIntentosVira) {
        ADD_FAILURE() << "level30, try " << intento << ": " << perdida;
        return false;
      }
      waitForPrompt(90);
      tapTitle("continueSiButton");
      if (!nextVisit(visita)) return false;
    }
    return false;
  }
  static constexpr int kIntentosVira = 3;

  // The victory's reveal: the gold it shows paid, then its button back to
  // the world map; the save folder checked against what was seen.
  void cobrar(const Nodo& n) {
    ASSERT_TRUE(stepUntilScene(n.victoria, 200)) << "running " << scene();
    ASSERT_TRUE(esperar("oroText", 30 * 20)) << n.victoria << " shows its gold";
    const int premio = numero("oroText");
    EXPECT_GT(premio, 0);
    ASSERT_TRUE(esperar("botonWorldMap", 30 * 15));
    oro_ += premio;
    ganado_ += premio;
    EXPECT_EQ(readSave("G.txt"), std::to_string(oro_)) << n.victoria;
    EXPECT_EQ(readSave("W.txt"), std::to_string(n.progreso)) << n.victoria;
    std::string nivelJefe;
    if (*n.jefe) {
      // The fight's card shows the level beaten; the next fight is one up.
      nivelJefe = std::to_string(numero("scorePointsText") + 1);
      EXPECT_EQ(readSave(std::string(n.jefe) + ".txt"), nivelJefe) << n.victoria;
    }
    std::printf("  %-18s paid %4d: gold %5d, progress %s%s%s (%.0f s of play so far)\n", n.victoria, premio, oro_,
                readSave("W.txt").c_str(), *n.jefe ? ", boss level " : "", nivelJefe.c_str(),
                segundosDeJuego());
    tapTitle("botonWorldMap");
    ASSERT_TRUE(stepUntilScene("worldMap", 300));
    if (*n.jefe) {
      // The boss's node, one back, shows the level its save holds.
      step(60);
      tapTitle("flechaAnterior");
      step(2);
      EXPECT_EQ(textOf("etapaTexto"), n.nombre);
      const std::string info = textOf("infoTexto");
      EXPECT_EQ(info.substr(info.rfind(' ') + 1), nivelJefe) << "\"" << info << "\"";
      tapTitle("flechaSiguiente");
      step(2);
    }
  }

  // The kill: the save folder as it stands at that moment is all that is
  // left; the game stops and starts again on it.
  void matarYVolver() {
    const fs::path files = fs::path(saveDir()) / "files";
    const fs::path copia = fs::path(saveDir()).string() + "-killed";
    fs::remove_all(copia);
    fs::copy(files, copia, fs::copy_options::recursive);
    framesAntes_ += pf::Engine::frame();
    shutdown();
    fs::remove_all(files);
    fs::copy(copia, files, fs::copy_options::recursive);
    fs::remove_all(copia);
    bootUndrawn("", semilla() + 1);
    ASSERT_TRUE(stepUntilScene("menu", 900)) << "running " << scene();
    ASSERT_TRUE(esperar("adventureButton"));
    EXPECT_EQ(numero("dineroTexto"), oro_) << "the gold came through the kill";
    tapTitle("adventureButton");
  }

  double segundosDeJuego() const { return (framesAntes_ + pf::Engine::frame()) / 30.0; }

  int oro_ = 0, ganado_ = 0, gastado_ = 0;
  int framesAntes_ = 0;   // frames played before the kill
};

TEST_F(Adventure, FromAnEmptySaveFolderThroughEveryStageAndBossToTheLastNode) {
  const auto t0 = std::chrono::steady_clock::now();
  primerArranque();
  ASSERT_FALSE(HasFatalFailure());
  bool matado = false;
  for (const Nodo& n : adventureNodes()) {
    SCOPED_TRACE(n.nombre);
    enMapa(n.nombre);
    ASSERT_FALSE(HasFatalFailure());
    if (!n.compras.empty()) comprar(n.compras);
    ASSERT_FALSE(HasFatalFailure());
    jugarNodo(n);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(game().mode, "normal");
    if (!matado && n.juego == Juego::Salas) {
      const std::string progreso = readSave("W.txt");
      const int oro = game().dinero, atack = game().Atack, velocidadAtaque = game().AttackSpeed,
                hpMax = game().HPMax, jefe = game().BossForgotten;
      const double velocidad = game().Speed;
      ASSERT_TRUE(jugar(n, kMatarEn)) << "stage two up to " << kMatarEn;
      fingerOn("flechaDerecha");
      step(kFramesAntesDeMatar);
      std::printf("  killed in %s with %d s on the clock\n", kMatarEn, game().secondsLeft);
      matarYVolver();
      ASSERT_FALSE(HasFatalFailure());
      matado = true;
      enMapa(n.nombre);
      ASSERT_FALSE(HasFatalFailure());
      EXPECT_EQ(readSave("W.txt"), progreso) << "the saved progress is where the run goes on";
      EXPECT_EQ(readSave("G.txt"), std::to_string(oro_));
      EXPECT_EQ(game().dinero, oro);
      EXPECT_EQ(game().Atack, atack);
      EXPECT_EQ(game().AttackSpeed, velocidadAtaque);
      EXPECT_EQ(game().HPMax, hpMax);
      EXPECT_DOUBLE_EQ(game().Speed, velocidad);
      EXPECT_EQ(game().BossForgotten, jefe);
      jugarNodo(n);
      ASSERT_FALSE(HasFatalFailure());
      EXPECT_EQ(clockText(), "00:20") << "the stage starts again on its own clock";
    }
    ASSERT_TRUE(jugar(n)) << n.nombre << " not won, running " << scene();
    cobrar(n);
    ASSERT_FALSE(HasFatalFailure());
  }
  enMapa("The Fire Temple");
  EXPECT_EQ(readSave("W.txt"), "39");
  tapTitle("botonJugar");
  step(2);
  ASSERT_FALSE(pf::System::alerts().empty()) << "the last node has no scene yet and says so";
  EXPECT_EQ(scene(), "worldMap");
  EXPECT_EQ(ganado_ - gastado_, oro_);
  EXPECT_EQ(readSave("G.txt"), std::to_string(oro_));
  const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  std::printf("  the adventure: %.0f s of play in %.1f s, %d gold earned, %d spent\n", segundosDeJuego(),
              segundos, ganado_, gastado_);
}

}  // namespace
}  // namespace ostrevia::testing
