// "loading": a loading text and a four-step bar, then "language" on a first
// run (progress 0) or "menu". The cloud-save wait defined here is dormant:
// nothing registers it (see cloud_wait.h).
#include <array>
#include <string>
#include <vector>

#include "languages/texts.h"
#include "platform/platform.h"
#include "screens/cloud_wait.h"
#include "screens/scenes.h"

namespace ostrevia {
namespace {

// The asset folders whose images the rooms use.
const std::vector<std::string> kPreloaded = {"animations", "charas", "elements", "faces", "tilesets"};

class Loading : public pf::Scene {
 public:
  // Load-time set-up: once per app run (the scene is never removed).
  explicit Loading(Game& game) : game_(game), T_(idiomaControl(game)) {}

  void show(pf::ScenePhase phase) override {
    if (phase != pf::ScenePhase::Will) return;
    // The rooms' sprite sheets and pictures are decoded meanwhile, off the
    // main thread, so that entering a room later does not wait for them.
    pf::Display::preloadImages(kPreloaded);
    pf::Display::preloadFonts(fuentesDeSalas());
    crearBarraCarga();
    pf::Timers::after(1500, [this] { mostrarCarga(); });
    espera_ = EsperaNube{};
    progresoCarga_ = 100;
  }

  void hide(pf::ScenePhase phase) override {
    if (phase != pf::ScenePhase::Did) return;
    pf::Display::setBackground(0, 0, 0);
    if (loadingText_) loadingText_->removeSelf();
    for (auto& f : fills_)
      if (f) f->removeSelf();
  }

 private:
  // The fonts and sizes the rooms' HUD, their puzzles and the world map
  // write in: the first text of each costs far more than any later one.
  std::vector<pf::TextOptions> fuentesDeSalas() const {
    const Valores& v = game_.valores;
    struct Cara {
      pf::Font font;
      int size;
    };
    const Cara caras[] = {{pf::Font::System, v.letraTamano},     {pf::Font::System, v.clockLetra},
                          {pf::Font::System, 11},                {pf::Font::SystemBold, v.levelTamano},
                          {pf::Font::SystemBold, v.letraTamano}, {pf::Font::File, 15},
                          {pf::Font::File, 20},                  {pf::Font::File, 28},
                          {pf::Font::File, 34},                  {pf::Font::File, 45}};
    std::vector<pf::TextOptions> out;
    for (const Cara& c : caras) {
      pf::TextOptions o;
      o.font = c.font;
      o.fontSize = float(c.size);
      out.push_back(o);
    }
    return out;
  }

  void crearBarraCarga() {
    const float cx = pf::Display::contentWidth / 2, cy = pf::Display::contentHeight / 2;
    pf::TextOptions o;
    o.text = T_.loadingText;
    o.x = cx;
    o.y = cy - 25;
    o.font = pf::Font::File;
    o.fontSize = 52;
    loadingText_ = pf::Display::newText(o);
    loadingText_->setFillColor(1, 0.6f, 0);
    loadingText_->title = "loadingText";
    loadingText_->isVisible = false;
    view().insert(loadingText_);

    static constexpr std::array<const char*, 5> kFiles = {
        "elements/loadingBorde.png", "elements/loading25.png", "elements/loading50.png",
        "elements/loading75.png", "elements/loading100.png"};
    static constexpr std::array<const char*, 5> kTitles = {"loadingBorde", "loading25", "loading50",
                                                           "loading75", "loading100"};
    for (std::size_t i = 0; i < kFiles.size(); ++i) {
      auto img = pf::Display::newImageRect(kFiles[i], 224, 44.8f);
      img->x = cx;
      img->y = cy + 25;
      img->isVisible = false;
      img->title = kTitles[i];
      view().insert(img);
      if (i == 0)
        borde_ = img;
      else
        fills_[i - 1] = img;
    }
  }

  void mostrarCarga() {
    loadingText_->isVisible = true;
    borde_->isVisible = true;
    frame_ = pf::Runtime::onFrame([this](const pf::FrameEvent&) { cargaCompleta(); });
  }

  // Shows the fills by progress; at 100 stops itself and routes 200 ms later.
  void cargaCompleta() {
    static constexpr std::array<int, 4> kDesde = {25, 50, 75, 100};
    for (std::size_t i = 0; i < fills_.size(); ++i) fills_[i]->isVisible = progresoCarga_ >= kDesde[i];
    if (progresoCarga_ == 100) {
      frame_.remove();
      pf::Timers::after(200, [this] { irTrasCarga(); });
    }
  }

  void irTrasCarga() {
    const char* destino = game_.worldMapControl == 0 ? "language" : "menu";
    pf::SceneManager::gotoScene(destino, pf::Effect::Fade, 1000);
  }

  Game& game_;
  const Texts& T_;
  int progresoCarga_ = 0;
  EsperaNube espera_;
  pf::TextPtr loadingText_;
  pf::ImagePtr borde_;
  std::array<pf::ImagePtr, 4> fills_{};
  pf::Listener frame_;
};

}  // namespace

std::unique_ptr<pf::Scene> crearEscenaLoading(Game& game) { return std::make_unique<Loading>(game); }

}  // namespace ostrevia
