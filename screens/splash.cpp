// "splash": the studio logo on white, then "loading".
#include "platform/platform.h"
#include "screens/scenes.h"

namespace ostrevia {
namespace {

class Splash : public pf::Scene {
 public:
  explicit Splash(Game& game) : game_(game) {}

  void create() override {
    // The background belongs to the display, not to this view, so hide has to set it back to
    // black.
    pf::Display::setBackground(1, 1, 1);
    logo_ = pf::Display::newImageRect("backgrounds/logoTavrel.png", pf::Display::contentWidth * 0.55f,
                                      pf::Display::contentHeight * 0.2f);
    logo_->x = pf::Display::contentWidth / 2;
    logo_->y = pf::Display::contentHeight / 2;
    logo_->title = "logo";
    view().insert(logo_);
  }

  void show(pf::ScenePhase phase) override {
    // Acting in one phase keeps a showing from starting a second timer.
    if (phase != pf::ScenePhase::Will) return;
    // The logo gets 1.5 seconds before the one-second fade starts.
    pf::Timers::after(1500, [] { pf::SceneManager::gotoScene("loading", pf::Effect::Fade, 1000); });
  }

  void hide(pf::ScenePhase phase) override {
    // Waiting for Did keeps the white and the logo in place through the fade.
    if (phase != pf::ScenePhase::Did) return;
    pf::Display::setBackground(0, 0, 0);
    if (logo_) logo_->removeSelf();
  }

 private:
  [[maybe_unused]] Game& game_;
  pf::ImagePtr logo_;
};

}  // namespace

std::unique_ptr<pf::Scene> crearEscenaSplash(Game& game) { return std::make_unique<Splash>(game); }

}  // namespace ostrevia
