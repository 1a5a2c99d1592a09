// A room, a boss fight, a challenge, the tutorial or the world map whose map
// cannot be loaded: the player reads which file and why, nothing of the
// scene's play runs, one button leads back once, and nothing is left or
// saved.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "languages/texts.h"
#include "level_support.h"
#include "shell/map_notice.h"
#include "support/legible.h"

namespace ostrevia {
namespace {

namespace fs = std::filesystem;
using testing::LevelFixture;

// An asset folder that is the built one but for one map, written broken
// (or missing, for no content):
// every other entry links to the built folder, the maps are copies (a map
// names its tilesets relative to itself). use() points the game at it; the
// destructor points it back and removes the folder.
class AssetsWithBrokenMap {
 public:
  AssetsWithBrokenMap(const std::string& mapFile, const char* content) {
    const fs::path built = fs::absolute(pf::System::assetDir());
    dir_ = fs::temp_directory_path() / ("ostrevia-broken-map-" + std::to_string(::getpid()) + "-" +
                                        std::to_string(counter_++));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    for (const auto& e : fs::directory_iterator(built)) {
      if (e.path().filename() == "maps") {
        fs::copy(e.path(), dir_ / "maps", fs::copy_options::recursive);
      } else {
        fs::create_symlink(e.path(), dir_ / e.path().filename());
      }
    }
    if (content) {
      std::ofstream(dir_ / mapFile, std::ios::binary | std::ios::trunc) << content;
    } else {
      fs::remove(dir_ / mapFile);
    }
  }
  ~AssetsWithBrokenMap() {
    pf::System::setAssetDir("");
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  void use() const { pf::System::setAssetDir(dir_.string()); }

 private:
  static inline int counter_ = 0;
  fs::path dir_;
};


std::string joinedLines(std::string s) {
  for (char& c : s)
    if (c == '\n') c = ' ';
  return s;
}

std::map<std::string, std::string> savedFiles(const std::string& saveDir) {
  std::map<std::string, std::string> out;
  std::error_code ec;
  for (const auto& e : fs::recursive_directory_iterator(saveDir, ec)) {
    if (!e.is_regular_file()) continue;
    std::ifstream in(e.path(), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    out[fs::relative(e.path(), saveDir).string()] = ss.str();
  }
  return out;
}

// A map cut off in the middle, as a half-written copy would be.
constexpr const char* kTruncated = "{\"width\": 40, \"height\": 30, \"tilewidth\": 32, \"layers\": [";

struct Caso {
  const char* escena;
  const char* mapa;
  const char* titulo;
  const char* destino;
  const char* etiqueta;
  const char* contenido = kTruncated;   // nullptr: the map is missing
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.escena; }

const Caso kSala{"level2", "maps/level2laberinto.json", "This room cannot be loaded", "worldMap", "WorldMap"};
const Caso kMundo{"worldMap", "maps/worldMap.json", "The world map cannot be loaded", "menu", "Menu"};
// A valid map in a form the game does not read: the help line says so.
const Caso kIsometrica{"level10", "maps/level10.json", "This room cannot be loaded", "worldMap", "WorldMap",
                       R"({"width": 40, "height": 30, "tilewidth": 32, "tileheight": 32, "orientation": "isometric",
                           "layers": []})"};

class MapNotice : public LevelFixture {
 public:
  // Boots to the menu, breaks `c.mapa` and enters `c.escena` as its way in
  // would; returns the loader's own line for the broken map.
  std::string enterBroken(const Caso& c, const std::string& idioma = "en") {
    boot("menu");
    EXPECT_TRUE(stepUntilScene("menu"));
    savesBefore_ = savedFiles(saveDir());
    game().idioma = idioma;
    assets_ = std::make_unique<AssetsWithBrokenMap>(c.mapa, c.contenido);
    assets_->use();
    std::string error;
    EXPECT_EQ(pf::TileMap::load(c.mapa, &error), nullptr);
    EXPECT_EQ(error.rfind(std::string(c.mapa) + ": ", 0), 0u) << error;
    musicBefore_ = pf::Audio::channelFile(1);
    pf::SceneManager::gotoScene(c.escena, pf::Effect::Fade, 800);
    EXPECT_TRUE(stepUntilScene(c.escena));
    return error;
  }

  std::unique_ptr<AssetsWithBrokenMap> assets_;
  std::map<std::string, std::string> savesBefore_;
  std::string musicBefore_;   // channel 1 as the scene was asked for
};

class MapNoticeScenes : public MapNotice, public ::testing::WithParamInterface<Caso> {};

TEST_P(MapNoticeScenes, TellsThePlayerRunsNothingAndLeadsBackOnce) {
  const Caso& c = GetParam();
  const std::string error = enterBroken(c);
  pf::Scene* s = pf::SceneManager::current();
  ASSERT_NE(s, nullptr);
  const pf::OwnerId owner = s->ownerId();

  // What the player reads: the title, the loader's line whole, the way back.
  EXPECT_EQ(textOf("tituloAvisoMapa"), c.titulo);
  EXPECT_EQ(joinedLines(textOf("errorAvisoMapa")), error);
  EXPECT_EQ(textOf("botonAvisoMapaText"), c.etiqueta);
  EXPECT_FALSE(textOf("ayudaAvisoMapa").empty());
  if (std::string(c.escena) != "worldMap") {
    EXPECT_TRUE(consoleHas(std::string(c.escena) + ": cannot load its map: " + error));
    LevelScene* r = room();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->mapaError(), error);
    EXPECT_EQ(r->pelea(), nullptr);
  } else {
    EXPECT_TRUE(consoleHas("worldMap: no se pudo cargar el mapa (" + error + ")"));
    EXPECT_EQ(find("botonJugar"), nullptr);
  }

  // Nothing of the scene's play: no hero, clock, fight, music, timer or body,
  // only the notice's one screen-wide touch listener; and nothing moves.
  for (const char* t : {"PJ", "relojTexto", "textoNivel", "botonMenu", "flechaArriba", "worldMapText", "Enemy[1]"})
    EXPECT_EQ(find(t), nullptr) << t;
  EXPECT_FALSE(musicBefore_.empty());
  EXPECT_EQ(pf::Audio::channelFile(1), musicBefore_);
  const int seconds = game().secondsLeft;
  std::vector<std::pair<float, float>> where;
  for (const auto& o : s->view().children()) where.emplace_back(o->x, o->y);
  step(60);
  EXPECT_EQ(game().secondsLeft, seconds);
  EXPECT_EQ(pf::Timers::count(owner) + pf::Tweens::count(owner) + pf::Physics::bodyCount(owner), 0);
  EXPECT_EQ(pf::Runtime::count(owner), 1);
  std::vector<std::pair<float, float>> after;
  for (const auto& o : s->view().children()) after.emplace_back(o->x, o->y);
  EXPECT_EQ(after, where);

  // Two fingers on the button: one leave, one sound.
  const int cancels = testing::plays("audio/SE/Cancel1.mp3");
  const auto& req = pf::SceneManager::requests();
  const auto asked = std::count(req.begin(), req.end(), c.destino);
  tapTitleWithTwoFingers("botonAvisoMapa");
  if (find("botonAvisoMapa")) tapTitle("botonAvisoMapa");
  EXPECT_EQ(std::count(req.begin(), req.end(), c.destino), asked + 1);
  EXPECT_EQ(testing::plays("audio/SE/Cancel1.mp3"), cancels + 1);
  ASSERT_TRUE(stepUntilScene(c.destino));
  EXPECT_EQ(pf::SceneManager::loaded(c.escena), nullptr);
  for (int i = 0; i < 30; ++i) {
    ASSERT_EQ(LevelFixture::owned(owner), 0) << "frame " << i;
    step();
  }
  EXPECT_EQ(find("botonAvisoMapa"), nullptr);
  EXPECT_EQ(savedFiles(saveDir()), savesBefore_);
}

INSTANTIATE_TEST_SUITE_P(
    BrokenMap, MapNoticeScenes,
    ::testing::Values(kSala,
                      Caso{"level2", "maps/level2laberinto.json", "This room cannot be loaded", "worldMap",
                           "WorldMap", nullptr},
                      Caso{"level10", "maps/level10.json", "This room cannot be loaded", "worldMap", "WorldMap"},
                      Caso{"tutorial", "maps/tutorial.json", "This room cannot be loaded", "worldMap", "WorldMap"},
                      Caso{"deathMatch1", "maps/deathMatch1.json", "This room cannot be loaded", "deathMatch",
                           "Challenges"},
                      kMundo),
    [](const ::testing::TestParamInfo<Caso>& i) {
      return std::string(i.param.escena) + (i.param.contenido ? "" : "_missing");
    });

// The built map `mapa` with each of `cambios` (from, to) made everywhere in it.
std::string mapaCambiado(const std::string& mapa, const std::vector<std::pair<std::string, std::string>>& cambios) {
  std::ifstream in(fs::path(pf::System::assetDir()) / mapa, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  std::string text = ss.str();
  for (const auto& [from, to] : cambios) {
    EXPECT_NE(text.find(from), std::string::npos) << mapa << ": " << from;
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
      text.replace(at, from.size(), to);
  }
  return text;
}

// A layer of the built map under another name.
std::pair<std::string, std::string> sinCapa(const std::string& capa) {
  return {"\"name\": \"" + capa + "\"", "\"name\": \"" + capa + "_antigua\""};
}

struct Falta {
  const char* escena;
  const char* mapa;
  std::vector<std::pair<std::string, std::string>> cambios;   // none: the map is missing
  const char* dice;       // after "FILE: "
  bool noAdmitido;
  const char* destino;
};

// A map that loads but lacks what its scene needs (a layer, every layer,
// its walls), or a valid map in a form the game does not take: checked at
// load, in rooms, a boss fight, a challenge, the tutorial and a cutscene.
// The notice names the map and what is wrong; its help line says which of
// the two it is; nothing of the scene's play is built.
TEST_F(MapNotice, AMapWithoutWhatItsSceneNeedsIsRefusedAtLoad) {
  const Falta faltas[] = {
      {"level2", "maps/level2laberinto.json", {sinCapa("objetos")}, "has no layer \"objetos\"", false, "worldMap"},
      {"level20", "maps/level20.json", {sinCapa("paredes")}, "has no layer \"paredes\"", false, "worldMap"},
      {"deathMatch1", "maps/deathMatch1.json", {{"\"name\": \"collision\"", "\"name\": \"colision\""}},
       "has no walls (no tile or object with the property \"collision\")", false, "deathMatch"},
      {"tutorial", "maps/tutorial.json",
       {sinCapa("terreno"), sinCapa("paredes"), sinCapa("objetos"), sinCapa("objetosSuperioresHeroe")},
       "has no layers \"terreno\", \"paredes\", \"objetos\" and \"objetosSuperioresHeroe\"", false, "worldMap"},
      {"intro1", "maps/intro1.json", {sinCapa("objetosSuperioresHeroe")}, "has no layer \"objetosSuperioresHeroe\"",
       false, "worldMap"},
      {"intro2", "maps/intro2.json", {}, "file not found", false, "worldMap"},
      {"level10", "maps/level10.json", {{"\"orientation\": \"orthogonal\"", "\"orientation\": \"isometric\""}},
       "orientation \"isometric\" (only orthogonal maps)", true, "worldMap"},
  };
  for (const Falta& f : faltas) {
    SCOPED_TRACE(f.escena);
    boot("menu");
    ASSERT_TRUE(stepUntilScene("menu"));
    const std::string contenido = f.cambios.empty() ? "" : mapaCambiado(f.mapa, f.cambios);
    assets_ = std::make_unique<AssetsWithBrokenMap>(f.mapa, f.cambios.empty() ? nullptr : contenido.c_str());
    assets_->use();
    const std::string error = std::string(f.mapa) + ": " + f.dice;
    pf::SceneManager::gotoScene(f.escena, pf::Effect::Fade, 800);
    ASSERT_TRUE(stepUntilScene(f.escena));
    step();
    EXPECT_EQ(joinedLines(textOf("errorAvisoMapa")), error);
    const Texts& T = idiomaControl(game());
    EXPECT_EQ(joinedLines(textOf("ayudaAvisoMapa")), f.noAdmitido ? T.mapaNoAdmitidoAyudaText : T.mapaRotoAyudaText);
    EXPECT_TRUE(consoleHas(std::string(f.escena) + ": cannot load its map: " + error));
    for (const char* t : {"PJ", "Daz", "relojTexto", "flechaArriba", "Enemy[1]"}) EXPECT_EQ(find(t), nullptr) << t;
    pf::Scene* s = pf::SceneManager::current();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(pf::Timers::count(s->ownerId()) + pf::Physics::bodyCount(s->ownerId()), 0);
    tapTitle("botonAvisoMapa");
    ASSERT_TRUE(stepUntilScene(f.destino));
    EXPECT_EQ(pf::SceneManager::loaded(f.escena), nullptr);
    assets_.reset();
  }
}

// The notice in every language: every line inside the screen and clear of
// the others, the label on its button.
TEST_F(MapNotice, IsLegibleInEveryLanguage) {
  const std::vector<std::string> titulos = {"tituloAvisoMapa", "ayudaAvisoMapa", "errorAvisoMapa", "botonAvisoMapa"};
  for (const char* idioma : {"en", "es", "fr"}) {
    for (const Caso& c : {kSala, kMundo, kIsometrica}) {
      SCOPED_TRACE(std::string(idioma) + " " + c.escena);
      enterBroken(c, idioma);
      step();
      testing::expectLegibles(*this, titulos);
      testing::expectEtiquetaEnBoton(*this, "botonAvisoMapa", "botonAvisoMapaText");
      screenshot(std::string("map_notice_") + c.escena + "_" + idioma);
      assets_.reset();
    }
  }
}

// A scene that is only the notice, with a line of the test's choosing.
class OnlyTheNotice : public pf::Scene {
 public:
  OnlyTheNotice(Game& g, std::string error) : game_(g), error_(std::move(error)) {}
  void show(pf::ScenePhase phase) override {
    if (phase == pf::ScenePhase::Will)
      aviso_.mostrar(game_, {"This room cannot be loaded", error_, "menu", "Menu"}, [] {});
  }

 private:
  Game& game_;
  std::string error_;
  AvisoMapa aviso_{*this};
};

// A loader's line far longer than the screen, with a word wider than the
// screen and a line break of its own: wrapped, shrunk to fit above the
// button, never cut.
TEST_F(MapNotice, KeepsALongLineWholeOnTheScreen) {
  const std::string error = "maps/" + std::string(90, 'x') + ".json: layer \"paredes\": " +
                            "tile 7 of row 3 names a tileset that is not there\n" +
                            [] {
                              std::string s;
                              for (int i = 0; i < 60; ++i) s += "gid " + std::to_string(1000 + i) + " ";
                              return s;
                            }() + "end";
  boot("menu");
  ASSERT_TRUE(stepUntilScene("menu"));
  pf::SceneManager::registerScene("avisoPrueba",
                                  [this, error] { return std::make_unique<OnlyTheNotice>(game(), error); });
  pf::SceneManager::gotoScene("avisoPrueba");
  ASSERT_TRUE(stepUntilScene("avisoPrueba"));
  testing::expectLegibles(*this, {"tituloAvisoMapa", "ayudaAvisoMapa", "errorAvisoMapa", "botonAvisoMapa"});
  const std::string shown = textOf("errorAvisoMapa");
  EXPECT_GT(std::count(shown.begin(), shown.end(), '\n'), 3);
  EXPECT_EQ(joinedLines(shown), joinedLines(error));
  EXPECT_LT(find("errorAvisoMapa")->xScale, 1.0f);
  screenshot("map_notice_long_line");
}

}  // namespace
}  // namespace ostrevia
