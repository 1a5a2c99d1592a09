// "creditos": two text columns, roles and people, and a back button to the
// options screen. Stays loaded; each showing builds it in the current language.
#include "languages/texts.h"
#include "platform/platform.h"
#include "shell/menu_furniture.h"
#include "screens/scenes.h"

namespace ostrevia {
namespace {

class Creditos : public pf::Scene {
 public:
  explicit Creditos(Game& game) : game_(game), showing_(*this) {}

  void show(pf::ScenePhase phase) override {
    if (phase != pf::ScenePhase::Will) return;
    // Clearing first keeps a second visit from stacking its texts and button on those of the
    // previous one.
    showing_.clear();
    const Texts& T = idiomaControl(game_);
    crearFondo(showing_, game_, "backgrounds/Options.png");
    auto atras = crearBotonAtras(showing_, game_);

    const float y = pf::Display::screenOriginY() + 180;
    const float cx = pf::Display::contentWidth / 2;
    pf::TextOptions roles;
    roles.text = T.creditosRolesText;
    roles.x = cx - 150;
    roles.y = y;
    roles.fontSize = 15;
    roles.width = 240;
    roles.align = pf::Align::Center;
    showing_.text(roles, {1, 0.843f, 0}, "creditosRolesText");
    // The copy keeps y, font size and centring, so both columns start level; with a content width
    // of 560 the roles sit at x 130 and the people at 350.
    pf::TextOptions gente = roles;
    gente.text = T.creditosPersonasText;
    gente.x = roles.x + 220;
    gente.width = 300;
    showing_.text(gente, kBlanco, "creditosPersonasText");

    // The guard is a member and outlives a showing; without this reset the button would stay dead
    // on the next visit.
    guard_.reset();
    botonTocable(atras, kAzulPulsado, [this] {
      // Only the first tap gets past the guard, so tapping again cannot start a second scene
      // change.
      if (!guard_.left() && guard_.claim("options")) {
        sonido("audio/SE/Cancel1.mp3");
        showing_.clear();
        showing_.after(50, [] { pf::SceneManager::gotoScene("options", pf::Effect::Fade, 200); });
      }
      return true;
    });
    std::weak_ptr<pf::Object> weak = atras;
    // A finger lifted away from the button also turns it white again; the weak pointer keeps this
    // listener from holding the button alive.
    showing_.onTouch([weak](const pf::TouchEvent& e) {
      if (auto a = weak.lock(); a && e.phase == pf::Phase::Ended) a->setFillColor(kBlanco);
      return false;
    });
  }

 private:
  Game& game_;
  Showing showing_;
  LeaveGuard guard_;
};

}  // namespace

std::unique_ptr<pf::Scene> crearEscenaCreditos(Game& game) { return std::make_unique<Creditos>(game); }

}  // namespace ostrevia
