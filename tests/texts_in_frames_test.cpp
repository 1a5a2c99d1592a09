// Every screen, room HUD, prompt and victory card in English, Spanish and
// French: each shown text lies inside the visible screen, each text written
// on a frame, plate, button or panel keeps its letters inside it and clear
// of its rim, and texts that share a frame stay clear of each other.
// Shots go to build/screenshots/frames_<screen>_<view>_<lang>.png.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "challenges/resultados.h"
#include "languages/texts.h"
#include "shell/menu_furniture.h"
#include "support/fight_support.h"
#include "support/legible.h"

namespace ostrevia {
namespace {

using Caja = pf::Object::Bounds;
using testing::cajaTexto;
using testing::seCruzan;

// Where a text's letters lie on screen: across, its widest line (not its
// box) placed in the box as it is drawn; down, from the letters of the first
// line to those of the last, a line's letters filling about 0.8 of the font
// size in the middle of its line.
Caja letrasDe(const pf::Text& t) {
  Caja b = t.contentBounds();
  const std::vector<std::string> lineas = t.lines();
  if (t.width() <= 0 || t.height() <= 0 || lineas.empty()) return b;
  float ancho = 0;
  for (const std::string& l : lineas) {
    pf::TextOptions o = t.options();
    o.text = l;
    o.width = 0;
    ancho = std::max(ancho, pf::Text(o).width());
  }
  const float kx = b.w / t.width(), ky = b.h / t.height();
  const float w = ancho * kx;
  if (t.options().align == pf::Align::Center) b.x += (b.w - w) / 2;
  if (t.options().align == pf::Align::Right) b.x += b.w - w;
  b.w = w;
  const float renglon = b.h / float(lineas.size());
  const float letras = 0.8f * t.options().fontSize * ky;
  if (letras < renglon) {
    b.y += (renglon - letras) / 2;
    b.h -= renglon - letras;
  }
  return b;
}

Caja cajaDe(const pf::ObjectPtr& o) {
  if (auto t = std::dynamic_pointer_cast<pf::Text>(o)) return letrasDe(*t);
  return o->contentBounds();
}

bool dentro(const Caja& a, const Caja& marco, float borde) {
  return a.x >= marco.x + borde && a.x + a.w <= marco.x + marco.w - borde && a.y >= marco.y &&
         a.y + a.h <= marco.y + marco.h;
}

// Every text on stage that a player can see: shown, not all but
// transparent, and not blank.
void textosVistos(const pf::Group& g, float alpha, std::vector<pf::TextPtr>& out) {
  for (const auto& c : g.children()) {
    if (!c->isVisible || c->removed()) continue;
    const float a = alpha * c->alpha;
    if (a < 0.02f) continue;
    if (auto grupo = std::dynamic_pointer_cast<pf::Group>(c)) {
      textosVistos(*grupo, a, out);
    } else if (auto t = std::dynamic_pointer_cast<pf::Text>(c)) {
      if (t->text().find_first_not_of(" \n\t") != std::string::npos) out.push_back(t);
    }
  }
}

// A text and what it is written on. `borde`: how far its letters stay from
// the frame's left and right edges (the rim an image draws there).
struct Marco {
  const char* texto;
  const char* marco;
  float borde = 4;
};

class TextsInFrames;

// One screen brought to the state it is checked in; `vistas` views, each
// reached from the one before by `siguiente`.
struct Pantalla {
  const char* nombre;
  std::vector<std::pair<const char*, const char*>> ficheros;   // save files before boot
  std::function<void(TextsInFrames&)> abrir;
  std::vector<Marco> marcos;
  std::vector<std::pair<const char*, const char*>> aparte = {};   // two objects that must not cross
  int vistas = 1;
  std::function<void(TextsInFrames&)> siguiente = nullptr;
  // Objects drawn over everything they cross: nothing shown is drawn on them
  // but each other (a box and its text).
  std::vector<const char*> encima = {};
};

// Every shown object on stage in the order it is drawn (later ones on top).
void enOrdenDeDibujo(const pf::Group& g, float alpha, std::vector<pf::ObjectPtr>& out) {
  for (const auto& c : g.children()) {
    if (!c->isVisible || c->removed()) continue;
    const float a = alpha * c->alpha;
    if (a < 0.02f) continue;
    if (auto grupo = std::dynamic_pointer_cast<pf::Group>(c)) {
      enOrdenDeDibujo(*grupo, a, out);
    } else {
      out.push_back(c);
    }
  }
}

class TextsInFrames : public testing::FightFixture, public ::testing::WithParamInterface<Pantalla> {
 public:
  void abrirEscena(const std::string& escena, int frames = 3) {
    boot(escena);
    ASSERT_TRUE(stepUntilScene(escena)) << escena;
    step(frames);
  }
  // Steps until an object with that title is shown.
  void hastaVer(const std::string& titulo, int maxFrames = 900) {
    for (int i = 0; i < maxFrames && !find(titulo); ++i) step();
    ASSERT_TRUE(find(titulo)) << titulo << " never shown in " << scene();
  }

  void comprobar(const Pantalla& p, const std::string& vista) {
    SCOPED_TRACE(vista);
    const Caja pantalla{pf::Display::screenOriginX(), pf::Display::screenOriginY(),
                        pf::Display::actualContentWidth(), pf::Display::actualContentHeight()};
    std::vector<pf::TextPtr> textos;
    textosVistos(pf::Display::stage(), 1, textos);
    EXPECT_FALSE(textos.empty());
    for (const auto& t : textos) {
      const Caja l = letrasDe(*t);
      EXPECT_TRUE(dentro(l, pantalla, 0))
          << t->title << " \"" << t->text() << "\" " << cajaTexto(l) << " leaves the screen " << cajaTexto(pantalla);
    }
    for (const Marco& m : p.marcos) {
      auto t = find(m.texto);
      auto f = find(m.marco);
      ASSERT_TRUE(t && f) << m.texto << " on " << m.marco << " not shown";
      const Caja l = cajaDe(t), c = f->contentBounds();
      EXPECT_TRUE(dentro(l, c, m.borde)) << m.texto << " \"" << textOf(m.texto) << "\" " << cajaTexto(l)
                                         << " leaves " << m.marco << " " << cajaTexto(c) << " (rim " << m.borde
                                         << ")";
    }
    // Texts on one frame stay clear of each other.
    for (std::size_t i = 0; i < p.marcos.size(); ++i)
      for (std::size_t j = i + 1; j < p.marcos.size(); ++j)
        if (std::string(p.marcos[i].marco) == p.marcos[j].marco) {
          const Caja a = cajaDe(find(p.marcos[i].texto)), b = cajaDe(find(p.marcos[j].texto));
          EXPECT_FALSE(seCruzan(a, b)) << p.marcos[i].texto << " " << cajaTexto(a) << " over "
                                       << p.marcos[j].texto << " " << cajaTexto(b);
        }
    if (!p.encima.empty()) {
      std::vector<pf::ObjectPtr> orden;
      enOrdenDeDibujo(pf::Display::stage(), 1, orden);
      auto esDelGrupo = [&](const pf::ObjectPtr& o) {
        return std::find(p.encima.begin(), p.encima.end(), o->title) != p.encima.end();
      };
      auto primero = std::find_if(orden.begin(), orden.end(), esDelGrupo);
      ASSERT_NE(primero, orden.end()) << p.encima.front() << " not shown";
      for (auto o = primero; o != orden.end(); ++o) {
        if (esDelGrupo(*o)) continue;
        for (const char* titulo : p.encima) {
          auto debajo = find(titulo);
          if (!debajo) continue;
          EXPECT_FALSE(seCruzan((*o)->contentBounds(), debajo->contentBounds()))
              << (*o)->title << " " << cajaTexto((*o)->contentBounds()) << " is drawn over " << titulo << " "
              << cajaTexto(debajo->contentBounds());
        }
      }
    }
    for (const auto& [x, y] : p.aparte) {
      auto a = find(x), b = find(y);
      ASSERT_TRUE(a && b) << x << " / " << y << " not shown";
      EXPECT_FALSE(seCruzan(cajaDe(a), cajaDe(b)))
          << x << " " << cajaTexto(cajaDe(a)) << " over " << y << " " << cajaTexto(cajaDe(b));
    }
  }
};

// ---- how each screen is reached ------------------------------------------

auto escena(const char* nombre, int frames = 3) {
  return [=](TextsInFrames& f) { f.abrirEscena(nombre, frames); };
}

// A victory card or a challenge's result, its reveal played to the button.
auto victoria(const char* nombre, const char* boton) {
  return [=](TextsInFrames& f) {
    f.boot(nombre);
    f.hastaVer(boton);
    f.step(2);
  };
}

// A challenge's result after a new record, so that the record line shows.
auto resultado(const char* nombre) {
  return [=](TextsInFrames& f) {
    f.boot();
    pf::Timers::cancelAll(pf::kAppOwner);
    const ResultadoReto* r = resultadoReto(nombre);
    ASSERT_NE(r, nullptr) << nombre;
    f.game().*(r->entrega) = 25;
    pf::SceneManager::gotoScene(nombre, pf::Effect::Fade, 800);
    f.hastaVer("botonReto");
    f.step(2);
  };
}

// A room whose Restart has been touched: the continue prompt over it.
void promptDeLaSala(TextsInFrames& f) {
  f.abrirEscena("level2", 5);
  f.tapTitle("botonMenu");
  f.hastaVer("continueScreen", 90);
  f.step();
}

// A zombie struck once: the foe HUD shows.
void salaConPelea(TextsInFrames& f) {
  f.bootFrozen("level27", 320, 320);
  f.turnAt("flechaDerecha", 320, 320);
  f.calm(1);
  f.put(f.foe(1), f.weapon()->x + 20, f.weapon()->y);
  f.swing();
  f.step();
  f.hastaVer("textoEnemigo", 5);
}

// A boss room as its boss speaks, his level label at the clock's place.
auto jefe(const char* sala) {
  return [=](TextsInFrames& f) {
    f.abrirEscena(sala, 5);
    f.heroe()->y = 60;   // past the line where the boss notices him
    f.hastaVer("textoDialogo", 30);
  };
}

// A cutscene at its first dialogue box; a touch on the box goes to the next.
auto cutscene(const char* nombre) {
  return [=](TextsInFrames& f) {
    f.boot(nombre);
    f.hastaVer("textoDialogo");
    f.step();
  };
}

void siguienteCuadro(TextsInFrames& f) {
  const auto antes = f.find("textoDialogo");
  f.tapTitle("cuadroDialogo");
  for (int i = 0; i < 900 && (!f.find("textoDialogo") || f.find("textoDialogo") == antes); ++i) f.step();
  ASSERT_TRUE(f.find("textoDialogo")) << "no next box";
  f.step();
}

// level23 with its scroll read and clue `k` (of the four) shown. Each
// build of the room draws its clue, so until it holds k the clue is closed,
// the room restarted and entered again by a continue.
void pistaLeida(TextsInFrames& f, int k) {
  const std::string buscada = item(idiomaControl(f.game()).introText, 11 + k);
  for (int visita = 0; visita < 60; ++visita) {
    LevelScene* r = f.room();
    ASSERT_TRUE(r && f.scene() == "level23") << f.scene();
    f.freeze();
    f.parkFoes();
    f.game().secondsLeft = 900;
    if (!f.find("textoPista")) {
      f.put(f.heroe(), 144, 120);
      f.tapTitle("botonAccion");
      ASSERT_TRUE(f.find("textoPista")) << "the scroll is not read";
    }
    if (f.textOf("textoPista") == buscada) {
      f.step();
      return;
    }
    f.tapTitle("botonAccion");   // closed, so that Restart shows again
    f.dieByRestart();
    f.waitForPrompt(90);
    f.tapTitle("continueSiButton");
    ASSERT_TRUE(f.nextVisit(r->ownerId())) << "level23 not entered again";
    f.step(3);
  }
  FAIL() << "clue " << k << " never drawn";
}

void pergamino(TextsInFrames& f) {
  f.abrirEscena("level23", 5);
  pistaLeida(f, 1);
}

void siguientePista(TextsInFrames& f) {
  for (int k = 1; k <= 4; ++k)
    if (f.textOf("textoPista") == item(idiomaControl(f.game()).introText, 11 + k)) return pistaLeida(f, k % 4 + 1);
  FAIL() << "no clue shown";
}

void upgradeConPanel(TextsInFrames& f) {
  f.abrirEscena("upgrade");
  f.tapTitle("verdeSkill");
  f.step();
}

void upgradeConInfo(TextsInFrames& f) {
  f.abrirEscena("upgrade");
  f.tapTitle("infoButton");
  f.step();
}

void compraDeHeroe(TextsInFrames& f) {
  f.abrirEscena("myHeroes");
  f.pressTitle("caraVira");
  f.step();
  f.releaseTitle("caraVira");
  f.step();
}

auto retoElegido(const char* tile) {
  return [=](TextsInFrames& f) {
    f.abrirEscena("deathMatch");
    f.tapTitle(tile);
    f.step(2);
  };
}

// ---- the screens -----------------------------------------------------------

const std::vector<Marco> kHudSala = {{"textoMenu", "botonMenu"},
                                     {"textoNivel", "fondoReloj", 2},
                                     {"relojTexto", "fondoReloj", 2},
                                     {"textoHPHeroe", "fondoHeroe"},
                                     {"textoMPHeroe", "fondoHeroe"}};

std::vector<Marco> con(std::vector<Marco> a, const std::vector<Marco>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const std::vector<Marco> kCuadro = {{"textoDialogo", "cuadroDialogo"}};
const std::vector<Marco> kVictoria = {{"botonWorldMapText", "botonWorldMap"}};
const std::vector<Marco> kResultado = {{"botonRetoText", "botonReto"}};
// Hero, gold, a boss level of two digits, every hero bought, Cron on his
// last skill tier with the gold for it.
const std::vector<std::pair<const char*, const char*>> kGuardado = {
    {"W.txt", "39"},         {"G.txt", "99999"},        {"PJ.txt", "Cron"},          {"Cron_Sk.txt", "2"},
    {"BossForgotten.txt", "12"}, {"BossShadow.txt", "12"}, {"BossVira.txt", "12"}, {"Sol_unlock.txt", "1"},
    {"ShadowMan_unlock.txt", "1"}, {"Gren_unlock.txt", "1"}, {"ForgottenKnight_unlock.txt", "1"}};

// The stage each victory opens from, so that its unlock line shows.
std::vector<std::pair<const char*, const char*>> progreso(const char* w) {
  auto f = kGuardado;
  f.push_back({"W.txt", w});
  return f;
}

const Pantalla kPantallas[] = {
    {"loading", {}, [](TextsInFrames& f) {
       f.boot("loading");
       f.hastaVer("loadingText");
     },
     {}},
    {"language", {}, escena("language"), {{"etiquetaen", "banderaEN"}, {"etiquetaes", "banderaES"},
                                          {"etiquetafr", "banderaFR"}, {"okText", "okButton"}}},
    {"menu", {}, escena("menu"), {{"adventureButtonText", "adventureButton"},
                                  {"deathMatchButtonText", "deathMatchButton"},
                                  {"myHeroesButtonText", "myHeroesButton"}}},
    {"options", {}, escena("options"), {{"etiquetaen", "banderaEN"}, {"etiquetaes", "banderaES"},
                                        {"etiquetafr", "banderaFR"}, {"modoNormalText", "margen"},
                                        {"modoEasyText", "EasyButton", 0}}},
    {"optionsEasy", {{"Mode.txt", "easy"}}, escena("options"), {{"modoEasyText", "margen"},
                                                                {"modoNormalText", "NormalButton", 0}}},
    {"creditos", {}, escena("creditos"), {}, {{"creditosRolesText", "creditosPersonasText"}}},
    {"worldMap", kGuardado, escena("worldMap"),
     {{"etapaTexto", "panelEtapa"}, {"infoTexto", "panelEtapa"}, {"heroeTexto", "panelEtapa"},
      {"playText", "botonJugar"}, {"backText", "botonMenuMapa"}},
     {},
     9,
     [](TextsInFrames& f) { f.tapTitle("flechaAnterior"); }},
    {"myHeroes", kGuardado, escena("myHeroes"),
     {{"nombreCron", "seleccionCron"}, {"nivelHeroe", "margenHeroes"}, {"textAtributos", "margenHeroes", 6},
      {"valoresAtributos", "margenHeroes", 6}},
     {{"textAtributos", "valoresAtributos"}}},
    {"myHeroesBuy", {}, compraDeHeroe, {{"compraNombre", "compraPJ", 12}, {"compraPrecio", "compraPJ", 12}}},
    {"upgrade", kGuardado, escena("upgrade"), {{"precioAtt", "verdeAtt"}, {"precioSkill", "verdeSkill"}},
     {{"nombrePJ", "cabeceraLVL"}, {"descripcionSkill", "infoButton"}, {"InformacionCLASE", "cabeceraLVL"}}},
    {"upgradePanel", kGuardado, upgradeConPanel,
     {{"mejoraTexto1", "mejoraPanel", 12}, {"mejoraTexto2", "mejoraPanel", 12},
      {"mejoraTexto3", "mejoraPanel", 12}, {"mejoraTexto4", "mejoraPanel", 12}}},
    {"upgradeInfo", kGuardado, upgradeConInfo, {{"infoTexto", "infoFondo", 12}}, {{"infoTexto", "cerrarInfo"}}},
    {"deathMatch", {}, retoElegido("retoTile1"),
     {{"retoTileText1", "retoTile1", 6}, {"retoTileText2", "retoTile2", 6}, {"retoTileText3", "retoTile3", 6},
      {"playText", "playButton"}, {"infoDM", "margenDM", 8}},
     {{"infoDM", "recordText"}}},
    {"deathMatch2", {}, retoElegido("retoTile2"), {{"infoDM", "margenDM", 8}}},
    {"deathMatch3", {}, retoElegido("retoTile3"), {{"infoDM", "margenDM", 8}}},
    {"victoryDeathMatch1", {}, resultado("victoryDeathMatch1"), kResultado},
    {"victoryDeathMatch2", {}, resultado("victoryDeathMatch2"), kResultado},
    {"victoryDeathMatch3", {}, resultado("victoryDeathMatch3"), kResultado},
    {"intro1", {}, cutscene("intro1"), kCuadro, {}, 3, siguienteCuadro},
    {"intro2", {}, cutscene("intro2"), kCuadro, {}, 2, siguienteCuadro},
    {"intro3", {}, cutscene("intro3"), kCuadro, {}, 2, siguienteCuadro},
    {"intro4", {}, cutscene("intro4"), kCuadro},
    {"tutorial", {}, escena("tutorial", 60), con(kHudSala, {{"textoDialogo", "cuadroDialogo"}})},
    {"level2", {}, escena("level2", 5), kHudSala, {{"textoNivel", "relojTexto"}}},
    {"level29", {}, escena("level29", 5), kHudSala, {{"textoNivel", "relojTexto"}}},
    // The clue hides the Restart plate (its label stays) and is drawn over the title and clock.
    {"scroll", {}, pergamino,
     {{"textoNivel", "fondoReloj", 2}, {"relojTexto", "fondoReloj", 2}, {"textoHPHeroe", "fondoHeroe"},
      {"textoMPHeroe", "fondoHeroe"}, {"textoPista", "fondoPista", kBordePlaca}},
     {}, 4, siguientePista, {"fondoPista", "textoPista"}},
    {"prompt", {}, promptDeLaSala,
     {{"continueText", "continueScreen", 12}, {"continueSiText", "continueSiButton"},
      {"continueNoText", "continueNoButton"}}},
    {"fightRoom", {}, salaConPelea, con(kHudSala, {{"textoEnemigo", "fondoEnemigo"}})},
    {"level10", kGuardado, jefe("level10"),
     {{"textoMenu", "botonMenu"}, {"textoJefe", "fondoJefe"}, {"textoDialogo", "cuadroDialogo"}}},
    {"level20", kGuardado, jefe("level20"),
     {{"textoMenu", "botonMenu"}, {"textoJefe", "fondoJefe"}, {"textoDialogo", "cuadroDialogo"}}},
    {"level30", kGuardado, jefe("level30"), {{"textoJefe", "fondoJefe"}, {"textoDialogo", "cuadroDialogo"}}},
    {"deathMatch1Room", {}, escena("deathMatch1", 5),
     {{"textoMenu", "botonMenu"}, {"contadorTexto", "fondoReloj", 2}, {"relojTexto", "fondoReloj", 2}}},
    {"deathMatch2Room", {}, escena("deathMatch2", 5),
     {{"textoMenu", "botonMenu"}, {"contadorTexto", "fondoContador", 2}}},
    {"deathMatch3Room", {}, escena("deathMatch3", 5),
     {{"textoMenu", "botonMenu"}, {"contadorTexto", "fondoContador", 2},
      {"CerditosEscapadosText", "fondoContador", 2}}},
    {"gameOver", {}, escena("gameOver"), {{"mainMenuText", "botonMenu"}}},
    {"victoryLvlTutorial", progreso("1"), victoria("victoryLvlTutorial", "botonWorldMap"), kVictoria},
    {"victoryLvl9", progreso("9"), victoria("victoryLvl9", "botonWorldMap"), kVictoria},
    {"victoryLvl10", progreso("10"), victoria("victoryLvl10", "botonWorldMap"), kVictoria},
    {"victoryLvl19", progreso("19"), victoria("victoryLvl19", "botonWorldMap"), kVictoria},
    {"victoryLvl20", progreso("20"), victoria("victoryLvl20", "botonWorldMap"), kVictoria},
    {"victoryLvl29", progreso("29"), victoria("victoryLvl29", "botonWorldMap"), kVictoria},
    {"victoryLvl30", progreso("30"), victoria("victoryLvl30", "botonWorldMap"), kVictoria},
};

TEST_P(TextsInFrames, StayInsideTheScreenAndTheirFrames) {
  const Pantalla& p = GetParam();
  for (const char* lang : {"en", "es", "fr"}) {
    SCOPED_TRACE(lang);
    presetSave("I.txt", lang);
    for (const auto& [file, value] : p.ficheros) presetSave(file, value);
    p.abrir(*this);
    if (::testing::Test::HasFatalFailure()) return;
    for (int v = 1; v <= p.vistas; ++v) {
      if (v > 1) p.siguiente(*this);
      std::string vista = p.nombre;
      if (p.vistas > 1) (vista += '_') += std::to_string(v);
      screenshot("frames_" + vista + "_" + lang);
      comprobar(p, vista);
    }
    shutdown();
  }
}

// The stats' help on the upgrade screen: its seven lines and nothing below
// them, their letters centred on the overlay.
TEST_F(TextsInFrames, UpgradeInfoIsSevenLinesCentredOnItsOverlay) {
  for (const char* lang : {"en", "es", "fr"}) {
    SCOPED_TRACE(lang);
    presetSave("I.txt", lang);
    upgradeConInfo(*this);
    auto t = std::dynamic_pointer_cast<pf::Text>(find("infoTexto"));
    auto fondo = find("infoFondo");
    ASSERT_TRUE(t && fondo);
    EXPECT_EQ(t->lines().size(), 7u);
    EXPECT_NE(t->lines().back(), "");
    const Caja l = letrasDe(*t), c = fondo->contentBounds();
    EXPECT_NEAR(l.x + l.w / 2, c.x + c.w / 2, 1);
    EXPECT_NEAR(l.y + l.h / 2, c.y + c.h / 2, 1) << cajaTexto(l) << " on " << cajaTexto(c);
    shutdown();
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, TextsInFrames, ::testing::ValuesIn(kPantallas),
                         [](const ::testing::TestParamInfo<Pantalla>& i) { return std::string(i.param.nombre); });

}  // namespace
}  // namespace ostrevia
