// "language": the first-run language choice (three flags and OK), then the
// opening story "intro1". The choice is saved at once; the scene removes
// itself when it leaves, so every entry builds it from nothing.
#include <array>

#include "platform/platform.h"
#include "shell/menu_furniture.h"
#include "screens/scenes.h"

namespace ostrevia {
namespace {

// codigo is both the text written to files/I.txt and the value game_.idioma takes, and it also
// ends the title of the label object. dx is measured from the middle of the content area, so the
// row stays centred.
struct Bandera {
  const char* codigo;
  const char* imagen;
  const char* etiqueta;
  float dx;
  const char* titulo;
  const char* tituloSeleccion;
};

// The row index ties everything together: banderas_[i] and seleccion_[i] belong to kBanderas[i].
// English has to stay first, because show() stores "en" and marks index 0 as the starting choice.
constexpr std::array<Bandera, 3> kBanderas = {{
    {"en", "elements/UK_Flag.png", "English", -120, "banderaEN", "seleccionEN"},
    {"es", "elements/SpainFlag.png", "Español", 0, "banderaES", "seleccionES"},
    {"fr", "elements/Flag_FR.png", "Français", 120, "banderaFR", "seleccionFR"},
}};

// Writes the code alone to "files/I.txt"; one more attempt after a failure.
void guardarIdiomaPrimeraVez(const std::string& codigo) {
  // The first failure is only announced. If the second attempt fails too, its error text is
  // printed and the choice lives on in game_.idioma for this run alone.
  std::string error;
  if (pf::Storage::writeAtomic("files/I.txt", codigo, &error)) return;
  pf::print(" FILE NOT FOUND");
  pf::print(" Creamos I.txt e inicializamos idioma = " + codigo);
  if (!pf::Storage::writeAtomic("files/I.txt", codigo, &error))
    pf::print("files/I.txt: " + error);
}

// show() builds the page and stores the default. Each flag touch goes through elegir(), and OK
// claims the guard, waits a second and ends in irAIntro(), which takes the scene apart.
class Language : public pf::Scene {
 public:
  explicit Language(Game& game) : game_(game), showing_(*this) {}

  void show(pf::ScenePhase phase) override {
    if (phase != pf::ScenePhase::Will) return;
    guard_.reset();
    pf::Audio::setVolume(1);
    crearFondo(showing_, game_, "backgrounds/Options.png");

    const float cx = pf::Display::contentWidth / 2, cy = pf::Display::contentHeight / 2;
    for (std::size_t i = 0; i < kBanderas.size(); ++i) {
      const Bandera& b = kBanderas[i];
      const float x = cx + b.dx, y = cy - 30;
      banderas_[i] = showing_.image(b.imagen, 125, 200, x, y, b.titulo);
      pf::TextOptions o;
      o.text = b.etiqueta;
      o.x = x;
      o.y = y + 30;
      o.fontSize = 20;
      showing_.text(o, kVerdeEtiqueta, std::string("etiqueta") + b.codigo);
      seleccion_[i] = showing_.image("elements/seleccion.png", 90, 120, x, y - 10, b.tituloSeleccion);
    }

    // English is stored before any touch, so pressing OK straight away still leaves a language on
    // disk and in memory.
    game_.idioma = "en";
    guardarIdiomaPrimeraVez("en");
    marcar(0);

    okButton_ = showing_.image("elements/menuFondoBoton.png", 160, 32, cx,
                               pf::Display::contentHeight - 50, "okButton");
    pf::TextOptions ok;
    ok.text = "OK";
    ok.x = okButton_->x;
    ok.y = okButton_->y;
    ok.font = pf::Font::File;
    ok.fontSize = 30;
    showing_.text(ok, {0, 0, 0}, "okText");

    for (std::size_t i = 0; i < banderas_.size(); ++i) {
      banderas_[i]->onTouch([this, i](const pf::TouchEvent& e) {
        if (e.phase == pf::Phase::Began) elegir(i);
        return e.phase == pf::Phase::Began;
      });
    }
    // Both early returns answer true, so a repeated tap on OK is consumed without a second sound
    // or a second timer.
    botonTocable(okButton_, kAzulPulsado, [this] {
      if (guard_.left()) return true;
      if (!guard_.claim("intro1")) return true;
      sonido("audio/SE/Ice1.mp3");
      showing_.after(1000, [this] { irAIntro(); });
      return true;
    });
    // A finger lifted anywhere gives OK its normal colour back. The pointer is tested because
    // irAIntro() empties it, and false leaves the touch to other listeners.
    showing_.onTouch([this](const pf::TouchEvent& e) {
      if (e.phase == pf::Phase::Ended && okButton_) okButton_->setFillColor(kBlanco);
      return false;
    });
  }

 private:
  void marcar(std::size_t elegida) {
    for (std::size_t i = 0; i < seleccion_.size(); ++i) seleccion_[i]->isVisible = i == elegida;
  }

  void elegir(std::size_t i) {
    sonido("audio/SE/Ice1.mp3");
    marcar(i);
    game_.idioma = kBanderas[i].codigo;
    guardarIdiomaPrimeraVez(game_.idioma);
  }

  // The jump to "intro1" is requested before this scene asks for its own removal.
  void irAIntro() {
    showing_.clear();
    okButton_.reset();
    // The scene goes away with its own removal; nothing of it is touched after.
    pf::SceneManager::gotoScene("intro1", pf::Effect::Fade, 800);
    pf::SceneManager::removeScene("language");
  }

  Game& game_;
  Showing showing_;
  LeaveGuard guard_;
  std::array<pf::ImagePtr, 3> banderas_{};
  std::array<pf::ImagePtr, 3> seleccion_{};
  pf::ImagePtr okButton_;
};

}  // namespace

std::unique_ptr<pf::Scene> crearEscenaLanguage(Game& game) { return std::make_unique<Language>(game); }

}  // namespace ostrevia
