// "menu": the hub. Title with a pulsing brightness, gold, Adventure,
// Challenges, My Heroes, and the options, leaderboards and exit icons.
// The scene stays loaded; every showing builds it again.
#include <array>

#include "languages/texts.h"
#include "platform/platform.h"
#include "shell/menu_furniture.h"
#include "screens/scenes.h"

namespace ostrevia {
namespace {

// Used twice: to start the track, and in the delayed stop, which compares it with the file then
// playing on channel 1.
constexpr const char* kMusicaMenu = "audio/BGM/YawningSunlight.mp3";

// etiqueta is a pointer to a member of Texts, not a string, so one fixed table serves every
// language: T.*(b.etiqueta) reads the label from whichever Texts is in force when the menu is
// built.
struct BotonMenu {
  std::string Texts::*etiqueta;
  float dx, dy;
  const char* destino;
  double fade;
  const char* titulo;
};

// Offsets count from the middle of the content area: the first button sits at cx + 200, cy - 25.
// fade is handed to gotoScene as it stands.
constexpr std::array<BotonMenu, 3> kBotones = {{
    {&Texts::adventureMenuText, 200, -25, "worldMap", 200, "adventureButton"},
    {&Texts::deathMatchMenuText, 200, 65, "deathMatch", 200, "deathMatchButton"},
    {&Texts::myHeroesMenuText, -200, 65, "myHeroes", 200, "myHeroesButton"},
}};

// show() rebuilds the whole page, and the three table buttons and the options icon leave through
// salir(), which lets one departure through per showing. The exit icon quits directly and the
// leaderboards icon opens its list without leaving the scene.
class Menu : public pf::Scene {
 public:
  explicit Menu(Game& game) : game_(game), showing_(*this) {}

  void show(pf::ScenePhase phase) override {
    if (phase != pf::ScenePhase::Will) return;
    // Fetched on each showing, so a language changed in the options appears as soon as the player
    // returns.
    const Texts& T = idiomaControl(game_);
    guard_.reset();
    tocables_.clear();
    // A stop still pending from the last Adventure belongs to that visit:
    // the track about to start here is this showing's.
    paradaMusica_.cancel();

    reproducirMusicaMenu();
    const auto& v = game_.valores;
    auto fondo = crearFondo(showing_, game_, "backgrounds/mainMenuBackground_en.png");
    (void)fondo;

    const float cx = pf::Display::contentWidth / 2, cy = pf::Display::contentHeight / 2;
    pf::TextOptions t;
    t.text = T.menuTittle;
    t.x = cx;
    t.y = pf::Display::screenOriginY() + 60;
    t.font = pf::Font::File;
    t.fontSize = 72;
    auto titulo = showing_.text(t, {1, 0.757f, 0.145f}, "menuTittle");
    // The title is centred on cx, so a width of contentWidth - 40 keeps 20 units free on either
    // side whatever the language.
    ajustarAncho(titulo, pf::Display::contentWidth - 40);
    pulsoBrillo(showing_, titulo, -0.35f, 0.25f, 1000, 1000, 2100);

    for (const BotonMenu& b : kBotones) {
      auto img = showing_.image("elements/menuFondoBoton.png", 160, 36, cx + b.dx, cy + b.dy, b.titulo);
      pf::TextOptions l;
      l.text = T.*(b.etiqueta);
      l.x = img->x;
      l.y = img->y;
      l.font = pf::Font::File;
      l.fontSize = 30;
      showing_.text(l, {0, 0, 0}, std::string(b.titulo) + "Text");
      tocables_.push_back(img);
      // The handler outlives this loop. It can keep a pointer to the row because kBotones has
      // static storage.
      const BotonMenu* bp = &b;
      botonTocable(img, kAzulPulsado, [this, bp] {
        salir(bp->destino, bp->fade);
        return true;
      });
    }

    // The icons run leftwards from the exit button. With widths 32, 32 and 45 and centres at 0,
    // -48 and -100, the gaps between them are 16 and 13.5 units.
    auto opciones = showing_.image("elements/optionsButton.png", 32, 32, v.exitButtonX - 48,
                                   v.exitButtonY, "optionsButton");
    auto exit = showing_.image("elements/exitButton.png", 32, 32, v.exitButtonX, v.exitButtonY,
                               "exitButton");
    leaderBoardsButton_ = showing_.image("elements/leaderBoards.png", 45, 45, v.exitButtonX - 100,
                                         v.exitButtonY, "leaderBoardsButton");
    LeaderBoardsBotonControl_ = false;
    // Wired with onTouch directly because mostrarLeaderboards() needs both the press and the
    // release.
    leaderBoardsButton_->onTouch([this](const pf::TouchEvent& e) { return mostrarLeaderboards(e); });
    tocables_.insert(tocables_.end(), {opciones, exit, leaderBoardsButton_});

    oro_ = crearMarcadorOro(showing_, game_);

    // A press may end away from the button it tinted, so a release anywhere resets the colour of
    // all the touchable images.
    showing_.onTouch([this](const pf::TouchEvent& e) {
      if (e.phase == pf::Phase::Ended)
        for (auto& o : tocables_) o->setFillColor(kBlanco);
      return false;
    });

    botonTocable(opciones, kAzulPulsado, [this] {
      salir("options", 500);
      return true;
    });
    botonTocable(exit, {1, 0, 0}, [this] {
      if (guard_.left()) return true;
      sonido("audio/SE/Ice1.mp3");
      pf::print("Salimos del juego");
      pf::System::quit();
      return true;
    });
  }

 private:
  void reproducirMusicaMenu() {
    backgroundMusic_ = pf::Audio::loadStream(kMusicaMenu);
    pf::Audio::play(backgroundMusic_, {.channel = 1, .loops = pf::kForever});
  }

  // The claim comes first: once one destination has it, later taps return before the sound, the
  // music timer and the scene change.
  void salir(const std::string& destino, double fade) {
    if (guard_.left()) return;
    if (!guard_.claim(destino)) return;
    sonido("audio/SE/Ice1.mp3");
    if (destino == "worldMap") {
      // Stops the menu's own track only: by then the world map has its own on channel 1.
      paradaMusica_ = pf::Timers::after(700, [] {
        if (pf::Audio::channelFile(1) == kMusicaMenu) pf::Audio::stop(1);
      });
    }
    // limpiarMenu() drops the very buttons whose touch handler may be calling this method, so it
    // is put on a zero timer instead of being run here.
    showing_.after(0, [this] { limpiarMenu(); });
    pf::SceneManager::gotoScene(destino, pf::Effect::Fade, fade);
  }

  // The scene's own references go as well as the page; otherwise tocables_, the gold counter and
  // the leaderboards pointer would keep hold of objects already taken off the screen.
  void limpiarMenu() {
    tocables_.clear();
    leaderBoardsButton_.reset();
    oro_ = {};
    showing_.clear();
  }

  // The flag lets one press open the list once, however many Began events arrive before the
  // release; Ended arms it again. Without game services (gpgs null) the icon still changes colour
  // but nothing opens.
  bool mostrarLeaderboards(const pf::TouchEvent& e) {
    if (e.phase == pf::Phase::Began) {
      leaderBoardsButton_->setFillColor(0.5f, 1, 0.5f);
      if (!LeaderBoardsBotonControl_) {
        LeaderBoardsBotonControl_ = true;
        if (pf::GameServices* gs = game_.gpgs) {
          if (pf::System::platformName() == "Android")
            pf::print("**** Mostrando Leaderboards de Google Play Game Services ****");
          else
            pf::print("**** Mostrando Leaderboards de Apple ****");
          gs->showLeaderboards("");
        }
      }
      return true;
    }
    if (e.phase == pf::Phase::Ended) {
      leaderBoardsButton_->setFillColor(kBlanco);
      LeaderBoardsBotonControl_ = false;
      return true;
    }
    return false;
  }

  Game& game_;
  Showing showing_;
  LeaveGuard guard_;
  pf::Sound backgroundMusic_;
  pf::Timer paradaMusica_;
  pf::ImagePtr leaderBoardsButton_;
  bool LeaderBoardsBotonControl_ = false;
  MarcadorOro oro_;
  std::vector<pf::ObjectPtr> tocables_;
};

}  // namespace

std::unique_ptr<pf::Scene> crearEscenaMenu(Game& game) { return std::make_unique<Menu>(game); }

}  // namespace ostrevia
