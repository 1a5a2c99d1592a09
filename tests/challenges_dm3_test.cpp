// The farm, deathMatch3: pigs come out at column 9 every two seconds and run
// east; the hero catches one by walking into it; the tenth pig past
// x = 1024 ends the run, and 1500 ms later the count of pigs caught goes to
// "victoryDeathMatch3", once. Restart during the run goes to the menu and
// stops the pigs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "challenges/cerditos.h"
#include "support/challenge_dm3.h"

namespace ostrevia::testing {
namespace {

// ------------------------------------------------------------- the spawner

struct Llamada {
  int n;           // the spawner's call
  int cerditos;    // pigs it brings
  bool grunido;    // "audio/SE/Cerdito1.mp3"
  bool chillido;   // "audio/SE/Cerdito2.mp3" (with the speed-up)
  double base;     // base speed after the call
};

const Llamada kLlamadas[] = {
    {2, 1, false, false, 1.2},   {7, 1, true, false, 1.2},    {9, 1, false, false, 1.2},
    {10, 1, false, true, 1.5},   {11, 2, false, false, 1.5},  {20, 1, false, true, 1.8},
    {21, 3, true, false, 1.8},   {40, 4, false, false, 2.1},  {70, 1, true, true, 3.0},
    {80, 4, false, false, 3.0},  {110, 2, false, false, 3.6}, {120, 4, false, false, 3.6},
    {210, 3, true, false, 5.4},  {231, 2, true, false, 5.7},  {840, 3, true, false, 17.4},
};

class Dm3 : public GranjaFixture {};

TEST_F(Dm3, EachSpawnerCallBringsItsPigsSoundsAndSpeedUp) {
  bootGranjaQuieta();
  Granja* g = granja();
  ASSERT_EQ(g->numGeneraciones(), 1) << "the first call is made at the build";
  ASSERT_EQ(g->numEnemigos(), 1);
  const double factores[] = {1.1, 0.9, 1.2, 0.7, 1.0};
  for (const Llamada& c : kLlamadas) {
    SCOPED_TRACE("call " + std::to_string(c.n));
    llamarHasta(c.n - 1);
    const int pigs = g->numEnemigos();
    pf::Audio::clearLog();
    llamarHasta(c.n);
    EXPECT_EQ(g->numEnemigos() - pigs, c.cerditos);
    EXPECT_NEAR(g->velocidadCerditos(), c.base, 1e-6);
    EXPECT_EQ(plays(cerditos::kGrunido), c.grunido ? 1 : 0);
    EXPECT_EQ(plays(cerditos::kChillido), c.chillido ? 1 : 0);
    if (c.grunido && c.chillido) {
      const auto& log = pf::Audio::log();
      auto at = [&](const std::string& f) {
        return std::find_if(log.begin(), log.end(), [&](const std::string& l) { return l.find(f) != l.npos; });
      };
      EXPECT_LT(at(cerditos::kGrunido), at(cerditos::kChillido)) << "the grunt first";
    }
    // Every new pig: at column 9 on a row from 8 to 17, shown, running, at
    // one of the five speeds of the base it was built with.
    for (int i = pigs + 1; i <= g->numEnemigos(); ++i) {
      auto p = g->cerdito(i);
      EXPECT_EQ(p->x, 272.f);
      const float fila = p->y / 32 + 0.5f;
      EXPECT_TRUE(fila >= 8 && fila <= 17 && fila == std::floor(fila)) << p->y;
      EXPECT_TRUE(p->isVisible && p->isPlaying());
      EXPECT_EQ(p->title, "Enemy[" + std::to_string(i) + "]");
      EXPECT_TRUE(std::any_of(std::begin(factores), std::end(factores),
                              [&](double f) { return std::fabs(g->velocidadDe(i) - f * c.base) < 1e-6; }))
          << "pig " << i << " runs " << g->velocidadDe(i) << " on a base of " << c.base;
    }
  }
}

// The speed, look and row of a pig come from the game's generator, drawn in
// that order.
TEST_F(Dm3, APigsSpeedLookAndRowAreTheGamesDraws) {
  bootGranjaQuieta();
  Granja* g = granja();
  for (unsigned long long seed : {11ull, 12ull, 13ull, 14ull}) {
    pf::Random::seed(seed);
    const int velocidad = pf::Random::range(0, 4), look = pf::Random::range(0, 7), fila = pf::Random::range(8, 17);
    pf::Random::seed(seed);
    llamarHasta(g->numGeneraciones() + 1);   // call 2 to 5: one pig each
    const int i = g->numEnemigos();
    auto p = g->cerdito(i);
    EXPECT_NEAR(g->velocidadDe(i), cerditos::velocidad(velocidad, 1.2), 1e-9);
    EXPECT_EQ(p->y, (static_cast<float>(fila) - 0.5f) * 32);
    EXPECT_EQ(p->sheetFrame(), cerditos::carrera(look).frames[0]);
  }
  // The eight looks and their running frames.
  const int offsets[] = {0, 3, 6, 9, 48, 51, 54, 57};
  for (int r = 0; r < 8; ++r) {
    const pf::Sequence s = cerditos::carrera(r);
    const int o = offsets[r];
    EXPECT_EQ(s.frames, (std::vector<int>{26 + o, 27 + o, 26 + o, 25 + o})) << r;
    EXPECT_EQ(s.time, 800);
    EXPECT_EQ(s.loopCount, pf::kForever);
  }
}

TEST_F(Dm3, PigsRunEastOnTheirRowAndTheSpawnerCallsEveryTwoSeconds) {
  bootGranja();
  Granja* g = granja();
  auto p = g->cerdito(1);
  ASSERT_TRUE(p && find("Enemy[1]")) << "the first pig stands on the field as the scene shows";
  EXPECT_EQ(p->parent(), g->map()->layer("paredes"));
  const float x0 = p->x, y0 = p->y;
  step(30);
  EXPECT_NEAR(p->x, x0 + 30 * g->velocidadDe(1), 1e-3);
  EXPECT_EQ(p->y, y0);
  step(28);
  EXPECT_EQ(g->numGeneraciones(), 1);
  step(4);
  EXPECT_EQ(g->numGeneraciones(), 2);
  step(60);
  EXPECT_EQ(g->numGeneraciones(), 3) << "the n-th call about (n - 1) x 2 s after the build";
  EXPECT_FALSE(pf::Physics::hasBody(p)) << "walls never stop a pig";
  EXPECT_EQ(game().HP, game().HPMax);
}

// --------------------------------------------------------------- captures

struct Borde {
  float dx, dy;   // the hero's place from the pig's centre
  bool atrapa;
};

const Borde kBordes[] = {
    {-16, 0, true},  {16, 0, true},   {-17, 0, false}, {17, 0, false},  {0, -18, true},
    {0, 25, true},   {0, -19, false}, {0, 26, false},  {16, 25, true},  {-16, -18, true},
    {16, 26, false}, {-17, -18, false},
};

TEST_F(Dm3, TheHeroCatchesAPigInsideItsBoxEdgesIncluded) {
  bootGranjaQuieta();
  cerditosHasta(2);
  apartarCerditos();
  const float p = 600, q = 400;
  int cuenta = 0;
  for (const Borde& b : kBordes) {
    SCOPED_TRACE(std::to_string(b.dx) + ", " + std::to_string(b.dy));
    Granja* g = granja();
    const int i = g->numEnemigos();
    const int sonidos = plays(cerditos::kAtrapado);
    colocarCerdito(i, p, q);
    colocarHeroe(p + b.dx, q + b.dy);
    step();   // the capture comes before the pig's own step
    EXPECT_EQ(g->fuera(i), b.atrapa);
    if (b.atrapa) ++cuenta;
    EXPECT_EQ(g->cerditosAtrapados(), cuenta);
    EXPECT_EQ(textOf("contadorTexto"), std::to_string(cuenta));
    EXPECT_EQ(plays(cerditos::kAtrapado) - sonidos, b.atrapa ? 1 : 0);
    EXPECT_EQ(g->cerdito(i)->isVisible, !b.atrapa);
    EXPECT_EQ(g->cerdito(i)->parent() == nullptr, b.atrapa) << "a caught pig leaves its layer";
    EXPECT_EQ(g->cerditosEscapados(), 0);
    // A fresh pig for the next case, the one left over out of the way.
    cerditosHasta(g->numEnemigos() + 1);
    apartarCerditos();
  }
  // Two pigs on one row inside the box: both in the same frame.
  Granja* g = granja();
  cerditosHasta(g->numEnemigos() + 2);
  apartarCerditos();
  const int n = g->numEnemigos();
  colocarCerdito(n - 1, p, q);
  colocarCerdito(n, p + 5, q);
  colocarHeroe(p, q);
  step();
  EXPECT_TRUE(g->fuera(n - 1) && g->fuera(n));
  EXPECT_EQ(g->cerditosAtrapados(), cuenta + 2);
}

TEST_F(Dm3, APigJustPastTheLineCanStillBeCaughtAndIsNotThenEscaped) {
  bootGranjaQuieta();
  cerditosHasta(2);
  apartarCerditos();
  Granja* g = granja();
  // Pig 1 crosses the line with the hero waiting there; pig 2 alone.
  for (int i : {1, 2}) colocarCerdito(i, cerditos::kLineaEscape - 0.01f, 240.f + 200.f * static_cast<float>(i - 1));
  colocarHeroe(2000, 2000);
  step();
  ASSERT_GE(g->cerdito(1)->x, cerditos::kLineaEscape);
  EXPECT_FALSE(g->fuera(1));
  EXPECT_EQ(g->cerditosEscapados(), 0) << "counted in the frame after it reached the line";
  colocarHeroe(g->cerdito(1)->x, g->cerdito(1)->y);
  step();
  EXPECT_TRUE(g->fuera(1) && g->fuera(2));
  EXPECT_EQ(g->cerditosAtrapados(), 1);
  EXPECT_EQ(g->cerditosEscapados(), 1) << "only pig 2 escaped";
  EXPECT_EQ(plays(cerditos::kEscapa), 1);
  EXPECT_FALSE(g->cerdito(2)->isVisible);
  EXPECT_EQ(g->cerdito(2)->parent(), nullptr);
  EXPECT_EQ(textOf("CerditosEscapadosText"), "1/10");
  EXPECT_EQ(textOf("contadorTexto"), "1");
}

// ------------------------------------------------------------ end of a run

// Pigs 1..atrapados caught, then ten over the line in one frame, one more a
// few frames later: the run hands over what was caught, once, 1500 ms after
// the tenth escape.
class Dm3Final : public GranjaFixture, public ::testing::WithParamInterface<int> {};

TEST_P(Dm3Final, TheTenthEscapeHandsTheCatchOverOnce1500msLater) {
  const int atrapados = GetParam();
  bootGranjaQuieta();
  game().enemigosDm3 = 99;   // a count nobody read
  Granja* g = granja();
  const pf::OwnerId owner = g->ownerId();
  cerditosHasta(atrapados + 13);
  apartarCerditos();
  for (int i = 1; i <= atrapados; ++i) {
    colocarCerdito(i, 500, 300);
    colocarHeroe(500, 300);
    step();
  }
  ASSERT_EQ(g->cerditosAtrapados(), atrapados);
  colocarHeroe(700, 208);   // on row 7, off every pig's row
  const int a = atrapados;
  for (int i = a + 1; i <= a + 10; ++i) colocarCerdito(i, cerditos::kLineaEscape + 1, 300);
  colocarCerdito(a + 11, cerditos::kLineaEscape - 2, 500);   // escapes while the hand-over waits
  colocarCerdito(a + 12, 700, 400);                          // the hero will stand on it
  step();
  EXPECT_EQ(g->cerditosEscapados(), 10);
  EXPECT_EQ(textOf("CerditosEscapadosText"), "10/10");
  EXPECT_FALSE(g->enCurso());
  EXPECT_FALSE(g->finNivel()) << "the hero still walks and the pigs still run";
  // The spawner stays stopped: its next call brings nothing.
  llamarHasta(g->numGeneraciones() + 1);
  EXPECT_EQ(g->numEnemigos(), atrapados + 13);
  // The capture stops at once; Restart does nothing.
  colocarHeroe(700, 400);
  step();
  EXPECT_FALSE(g->fuera(a + 12));
  tapTitle("botonMenu");
  int hasta = framesUntilAsked("victoryDeathMatch3", 80);
  EXPECT_GE(hasta, 41);   // 45 frames from the tenth escape, 3 of them spent above
  EXPECT_LE(hasta, 43);
  EXPECT_FALSE(asked("menu"));
  EXPECT_TRUE(consoleHas("Cerditos capturados : " + std::to_string(atrapados)));
  EXPECT_EQ(plays(cerditos::kEscapa), 11);
  EXPECT_EQ(textOf("CerditosEscapadosText"), "11/10") << "a later escape is still counted";
  EXPECT_EQ(g->cerditosAtrapados(), atrapados);
  EXPECT_EQ(g->numEnemigos(), atrapados + 13);
  expectGranjaSeFue(owner);
  const auto& r = pf::SceneManager::requests();
  EXPECT_EQ(std::count(r.begin(), r.end(), "victoryDeathMatch3"), 1);
  EXPECT_EQ(std::count(r.begin(), r.end(), "menu"), 0);
}

INSTANTIATE_TEST_SUITE_P(Atrapados, Dm3Final, ::testing::Values(0, 2),
                         [](const auto& info) { return "caught" + std::to_string(info.param); });

TEST_F(Dm3, RestartDuringTheRunGoesToTheMenuAndStopsThePigs) {
  bootGranja();
  step(130);   // three calls, the pigs on their way
  Granja* g = granja();
  const pf::OwnerId owner = g->ownerId();
  colocarHeroe(g->cerdito(1)->x, g->cerdito(1)->y);
  step();
  ASSERT_EQ(g->cerditosAtrapados(), 1);
  auto b = find("botonMenu");
  press(b->x, b->y, 3);
  step();
  EXPECT_TRUE(g->enCurso()) << "a press alone does nothing";
  const int pigs = g->numEnemigos();
  std::vector<pf::SpritePtr> vivos;
  std::vector<float> xs;
  for (int i = 1; i <= pigs; ++i)
    if (!g->fuera(i)) {
      vivos.push_back(g->cerdito(i));
      xs.push_back(g->cerdito(i)->x);
    }
  ASSERT_FALSE(vivos.empty());
  release(b->x, b->y, 3);
  step();   // the release comes before the frame's steps
  for (size_t k = 0; k < vivos.size(); ++k) EXPECT_EQ(vivos[k]->x, xs[k]) << "pig " << k << " stopped";
  EXPECT_TRUE(asked("menu"));
  EXPECT_EQ(game().enemigosDm3, 1);
  {
    // A spawner call that comes due before the teardown, while the menu fades in.
    pf::OwnerScope scope(owner);
    g->generarEnemigo();
  }
  EXPECT_EQ(g->numEnemigos(), pigs) << "no pig after Restart";
  EXPECT_TRUE(consoleHas("Cerditos capturados : 1"));
  step();   // the teardown
  for (size_t k = 0; k < vivos.size(); ++k) EXPECT_EQ(vivos[k]->x, xs[k]) << "pig " << k << " stopped";
  expectGranjaSeFue(owner);
  EXPECT_FALSE(asked("victoryDeathMatch3"));
  EXPECT_EQ(scene(), "menu");
}

// ---------------------------------------------------------- a played run

// A finger on the real arrows chases the pigs it sees on screen until five
// are caught, then keeps the hero on row 7, off every pig's row, until ten
// have escaped.
TEST_F(Dm3, APlayedRunCatchesFivePigsAndEndsWithTheTenthEscape) {
  bootGranja(5);
  Granja* g = granja();
  const pf::OwnerId owner = g->ownerId();
  int frames = 0;
  bool vioEnPantalla = false;
  for (; frames < 9000 && g->enCurso(); ++frames) {
    auto h = heroe();
    const auto [hx, hy] = h->parentToContent(h->x, h->y);
    float tx = 0, ty = 0;
    if (g->cerditosAtrapados() < 5) {
      // The nearest pig on screen, met a little ahead of where it runs.
      float mejor = 1e9f;
      bool hay = false;
      for (int i = 1; i <= g->numEnemigos(); ++i) {
        auto p = g->cerdito(i);
        if (g->fuera(i) || !p->shownOnStage()) continue;
        const auto [px, py] = p->parentToContent(p->x, p->y);
        if (px < 0 || px > 560 || py < 0 || py > 420) continue;
        const float d = std::fabs(px - hx) + std::fabs(py - hy);
        if (d < mejor) {
          mejor = d;
          tx = px + 10;
          ty = py;
          hay = true;
        }
      }
      vioEnPantalla = vioEnPantalla || hay;
      if (!hay) {
        lift();
        step();
        continue;
      }
    } else {
      const auto [rx, ry] = h->parentToContent(700, 208);
      tx = rx;
      ty = ry;
    }
    // Rows first, then along them.
    const float dx = tx - hx, dy = ty - hy;
    std::string want;
    if (std::fabs(dy) > 6) want = dy > 0 ? "flechaAbajo" : "flechaArriba";
    else if (std::fabs(dx) > 6) want = dx > 0 ? "flechaDerecha" : "flechaIzquierda";
    if (want.empty()) lift();
    else fingerOn(want);
    step();
  }
  lift();
  RecordProperty("frames", frames);
  EXPECT_TRUE(vioEnPantalla);
  ASSERT_FALSE(g->enCurso()) << "no end after " << frames << " frames";
  const int atrapados = g->cerditosAtrapados();
  EXPECT_GE(atrapados, 5);
  EXPECT_LE(atrapados, 7) << "a pig may run into the hero on his way up";
  EXPECT_EQ(g->cerditosEscapados(), 10);
  EXPECT_EQ(textOf("contadorTexto"), std::to_string(atrapados));
  EXPECT_EQ(textOf("CerditosEscapadosText"), "10/10");
  EXPECT_GT(framesUntilAsked("victoryDeathMatch3", 60), 0);
  EXPECT_TRUE(consoleHas("Cerditos capturados : " + std::to_string(atrapados)));
  expectGranjaSeFue(owner);
  EXPECT_EQ(scene(), "victoryDeathMatch3");
}

// ------------------------------------------------------------- the counter

struct Idioma {
  const char* codigo;
  const char* reinicio;   // the Restart button's label
};

class Dm3Contador : public GranjaFixture, public ::testing::WithParamInterface<Idioma> {};

TEST_P(Dm3Contador, TheCountersSitOnTheirPlateInEveryLanguage) {
  const Idioma& l = GetParam();
  presetSave("I.txt", l.codigo);
  boot("deathMatch3");
  step(250);   // five calls: pigs on the way
  Granja* g = granja();
  ASSERT_TRUE(g);
  pf::Physics::pause();
  // One pig caught, one over the line.
  colocarHeroe(g->cerdito(1)->x, g->cerdito(1)->y);
  step();
  colocarCerdito(2, cerditos::kLineaEscape + 1, 300);
  step(2);
  EXPECT_EQ(textOf("contadorTexto"), "1");
  EXPECT_EQ(textOf("CerditosEscapadosText"), "1/10");
  EXPECT_EQ(textOf("textoMenu"), l.reinicio);
  auto caja = find("fondoContador");
  auto cuenta = find("contadorTexto");
  auto escapes = find("CerditosEscapadosText");
  ASSERT_TRUE(caja && cuenta && escapes);
  const Valores& v = game().valores;
  EXPECT_EQ(caja->x, v.clockTextoX);
  EXPECT_EQ(caja->y, v.clockTextoY);
  EXPECT_EQ(cuenta->x, caja->x - 20);
  EXPECT_EQ(escapes->x, caja->x + 22);
  EXPECT_EQ(cuenta->y, caja->y);
  EXPECT_EQ(escapes->y, caja->y);
  EXPECT_FALSE(find("botonAtaque") || find("botonEnergyBall") || find("botonAccion"));
  screenshot(std::string("dm3_play_") + l.codigo);
}

INSTANTIATE_TEST_SUITE_P(Idiomas, Dm3Contador,
                         ::testing::Values(Idioma{"en", "Restart"}, Idioma{"es", "Reiniciar"},
                                           Idioma{"fr", "Rejouer"}),
                         [](const auto& info) { return std::string(info.param.codigo); });

}  // namespace
}  // namespace ostrevia::testing
