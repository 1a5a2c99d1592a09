// "options": language flags, master volume in six steps, timer mode, the
// game-services connection line, version, credits and back. Every setting
// is saved the moment it changes. The scene stays loaded; each showing
// builds it again in the language then in force.
#include <array>

#include "languages/texts.h"
#include "platform/platform.h"
#include "shell/menu_furniture.h"
#include "screens/scenes.h"
#include "screens/settings_rules.h"
#include "shell/save_file.h"
#include "shell/save_store.h"

namespace ostrevia {
namespace {

struct BanderaOpciones {
  const char* codigo;
  const char* imagen;
  const char* etiqueta;
  float dx;
  const char* titulo;
};

// The order is relied on by show(), which derives the suffix of each selection title from the
// index: 0 is EN, 1 is ES and the rest FR.
constexpr std::array<BanderaOpciones, 3> kBanderas = {{
    {"en", "elements/UK_Flag.png", "English", -90, "banderaEN"},
    {"es", "elements/SpainFlag.png", "Español", 0, "banderaES"},
    {"fr", "elements/Flag_FR.png", "Français", 90, "banderaFR"},
}};

// Bar centres from the middle of the volume strip, filled from left to right. Five bars give six
// readings, from none lit to all five.
constexpr std::array<float, 5> kBarrasDx = {-50, -25, 0, 25, 50};
constexpr pf::Color kNaranjaModo{1, 0.498f, 0};
// The frame around the chosen mode, and the width of its drawn border.
constexpr float kMargenAncho = 150, kBordeMargen = 6;

// show() lays out the page, then the marcar and actualizar methods set what is visible from the
// values in Game. Volume and mode changes update the page in place, while a new language leaves
// for "options" again so that every text is rebuilt.
class Options : public pf::Scene {
 public:
  explicit Options(Game& game) : game_(game), showing_(*this) {}

  void show(pf::ScenePhase phase) override {
    if (phase != pf::ScenePhase::Will) return;
    // Clearing at the start covers a scene that is shown again with parts of its last page still
    // in place.
    showing_.clear();
    const Texts& T = idiomaControl(game_);
    guard_.reset();
    const auto& v = game_.valores;
    const float cx = pf::Display::contentWidth / 2;
    const float top = pf::Display::screenOriginY();
    // The visible area can start above or below zero, so the bottom edge is the origin plus the
    // actual height, not the content height.
    const float bottom = top + pf::Display::actualContentHeight();

    crearFondo(showing_, game_, "backgrounds/Options.png");

    for (std::size_t i = 0; i < kBanderas.size(); ++i) {
      const auto& b = kBanderas[i];
      const float x = cx + b.dx, y = top + 70;
      banderas_[i] = showing_.image(b.imagen, 80, 128, x, y, b.titulo);
      pf::TextOptions o;
      o.text = b.etiqueta;
      o.x = x;
      o.y = y + 30;
      o.fontSize = 15;
      showing_.text(o, kVerdeEtiqueta, std::string("etiqueta") + b.codigo);
      seleccion_[i] = showing_.image("elements/seleccion.png", 70, 96, x, y,
                                     std::string("seleccion") + (i == 0 ? "EN" : i == 1 ? "ES" : "FR"));
    }
    marcarIdiomaActual();

    creditos_ = showing_.image("elements/creditos.png", 40, 40, v.backButtonX - 70, v.backButtonY,
                               "creditosButton");
    atras_ = crearBotonAtras(showing_, game_);

    // Volume control
    const float yVol = top + 200;
    showing_.image("elements/volumenFondo.png", 320, 64, cx, yVol, "volumenFondo");
    menos_ = showing_.image("elements/volumenMenos.png", 48, 48, cx - 125, yVol, "volumenMenos");
    mas_ = showing_.image("elements/volumenMas.png", 48, 48, cx + 125, yVol, "volumenMas");
    for (std::size_t i = 0; i < barras_.size(); ++i)
      barras_[i] = showing_.image("elements/volumenRaya.png", 48, 48, cx + kBarrasDx[i], yVol,
                                  "volumenRaya" + std::to_string(i + 1));
    pf::TextOptions vol;
    vol.text = T.volumenText;
    vol.x = cx;
    vol.y = yVol - 50;
    vol.fontSize = 15;
    showing_.text(vol, kVerdeEtiqueta, "volumenText");

    // Mode selector
    const float yModo = yVol + 60;
    pf::TextOptions m;
    m.text = item(T.optionsText, 1);
    m.x = cx;
    m.y = yModo;
    m.fontSize = 15;
    showing_.text(m, kVerdeEtiqueta, "modoText");
    // One options object serves both mode labels: after the first is created only the text and x
    // change, which keeps them at the same height, 100 units either side of the centre.
    pf::TextOptions e = m;
    e.font = pf::Font::File;
    e.fontSize = 35;
    e.text = item(T.optionsText, 2);
    e.x = cx - 100;
    e.y = yModo + 40;
    modoEasyText_ = showing_.text(e, kNaranjaModo, "modoEasyText");
    e.text = item(T.optionsText, 3);
    e.x = cx + 100;
    modoNormalText_ = showing_.text(e, kNaranjaModo, "modoNormalText");
    pf::TextOptions x;
    x.x = cx;
    x.y = yModo + 80;
    x.fontSize = 15;
    x.width = 500;
    x.align = pf::Align::Center;
    // Created without text, just as the frame below is created at 0, 0; marcarModoActual() gives
    // both their real content and place.
    explicacionText_ = showing_.text(x, kBlanco, "explicacionText");
    margen_ = showing_.image("elements/seleccionDM.png", kMargenAncho, 50, 0, 0, "margen");
    // Long labels ("Sin reloj", "Sans chrono") shrink to fit inside the frame.
    for (const auto& t : {modoEasyText_, modoNormalText_})
      ajustarAncho(t, kMargenAncho - 2 * kBordeMargen);
    // The touch areas take their position from the labels, so they must be built after them. At
    // 190 by 70 they reach beyond the 150 by 50 frame.
    easy_ = showing_.image("elements/botonAccion.png", 190, 70, modoEasyText_->x, modoEasyText_->y,
                           "EasyButton");
    normal_ = showing_.image("elements/botonAccion.png", 190, 70, modoNormalText_->x,
                             modoNormalText_->y, "NormalButton");
    // Almost transparent, so that the labels show through the images that receive the touches.
    easy_->alpha = 0.01f;
    normal_->alpha = 0.01f;
    // Needs the labels, the frame and the explanation to exist already, since it uses all of them
    // without a null test.
    marcarModoActual(T);

    // Connection line, decided once per showing
    const bool conectado = usuarioConectado(game_.gpgs, pf::System::platformName());
    pf::TextOptions c;
    c.text = conectado ? T.googleONText : T.googleOFFText;
    c.x = cx;
    c.y = bottom - 35;
    c.fontSize = 15;
    // Wrapped between the version text and the credits button.
    c.width = 2 * (v.backButtonX - 70 - 24 - cx) - 8;
    c.align = pf::Align::Center;
    showing_.text(c, conectado ? pf::Color{0, 1, 0} : pf::Color{1, 0, 0}, "conectadoText");

    // The sound and the departure depend on winning the claim, so tapping back and credits in
    // quick succession leads to one destination.
    botonTocable(atras_, kAzulPulsado, [this] {
      if (!guard_.left() && guard_.claim("menu")) {
        sonido("audio/SE/Cancel1.mp3");
        salirOpciones("menu");
      }
      return true;
    });
    botonTocable(creditos_, kAzulPulsado, [this] {
      if (!guard_.left() && guard_.claim("creditos")) {
        sonido("audio/SE/Ice1.mp3");
        salirOpciones("creditos");
      }
      return true;
    });

    actualizarBarrasVolumen();
    botonTocable(menos_, {1, 0.5f, 0}, [this] { return pasoVolumen(false); });
    botonTocable(mas_, {1, 0.5f, 0}, [this] { return pasoVolumen(true); });

    pf::TextOptions ver;
    ver.text = game_.version;
    ver.x = v.versionX;
    ver.y = v.versionY;
    ver.fontSize = float(v.versionSize);
    showing_.text(ver, kOro, "versionText");

    // The pointers are tested because salirOpciones() empties them, and a release can still arrive
    // after the press that led there.
    showing_.onTouch([this](const pf::TouchEvent& ev) {
      if (ev.phase == pf::Phase::Ended)
        for (auto* o : {&atras_, &creditos_, &menos_, &mas_})
          if (*o) (*o)->setFillColor(kBlanco);
      return false;
    });

    for (std::size_t i = 0; i < banderas_.size(); ++i)
      banderas_[i]->onTouch([this, i](const pf::TouchEvent& ev) {
        if (ev.phase != pf::Phase::Began) return false;
        elegirIdioma(i);
        return true;
      });
    easy_->onTouch([this](const pf::TouchEvent& ev) { return elegirModo(ev, "easy"); });
    normal_->onTouch([this](const pf::TouchEvent& ev) { return elegirModo(ev, "normal"); });
  }

 private:
  // All frames are shown first and then narrowed to the matching one. A language code that is not
  // in the table therefore leaves all three lit.
  void marcarIdiomaActual() {
    for (std::size_t i = 0; i < kBanderas.size(); ++i)
      seleccion_[i]->isVisible = true;
    for (std::size_t i = 0; i < kBanderas.size(); ++i)
      if (game_.idioma == kBanderas[i].codigo)
        for (std::size_t j = 0; j < kBanderas.size(); ++j) seleccion_[j]->isVisible = i == j;
  }

  // Whatever is not exactly "easy" is treated as normal. T is passed in so that the explanation,
  // item 4 or 5, comes from the same language as the labels.
  void marcarModoActual(const Texts& T) {
    const bool easy = game_.mode == "easy";
    const auto& sobre = easy ? modoEasyText_ : modoNormalText_;
    margen_->x = sobre->x;
    margen_->y = sobre->y;
    explicacionText_->setText(item(T.optionsText, easy ? 4 : 5));
  }

  // n counts lit bars from the left: with n = 3, indices 0, 1 and 2 are visible, and with n = 0
  // none is.
  void actualizarBarrasVolumen() {
    const int n = barrasVolumen(game_.volumen);
    for (std::size_t i = 0; i < barras_.size(); ++i) barras_[i]->isVisible = int(i) < n;
  }

  bool pasoVolumen(bool subir) {
    // The volume is kept as text in Game and in its file, so it is turned into a number for the
    // limit test and again for the audio call.
    const double v = volumenNumero(game_.volumen);
    // At the end of the range the touch is consumed with no sound and no write: plus does nothing
    // from 1 upwards, minus nothing from 0 downwards.
    if (subir ? !(v < 1) : !(v > 0)) return true;
    sonido("audio/SE/Chime2.mp3");
    game_.volumen = subir ? subirVolumen(game_.volumen) : bajarVolumen(game_.volumen);
    pf::print(" volumen = " + game_.volumen);
    actualizarBarrasVolumen();
    writeSave("Volume.txt", game_.volumen);   // saveVolume
    pf::Audio::setVolume(float(volumenNumero(game_.volumen)));
    return true;
  }

  // Choosing a language claims "options" itself as the destination. That blocks further flags,
  // back and credits until the next show() resets the guard, and the showing it leads to reads its
  // texts in the new language.
  void elegirIdioma(std::size_t i) {
    if (guard_.left()) return;
    if (!guard_.claim("options")) return;
    sonido("audio/SE/Ice1.mp3");
    for (std::size_t j = 0; j < seleccion_.size(); ++j) seleccion_[j]->isVisible = i == j;
    writeSave("I.txt", kBanderas[i].codigo);   // saveLanguage
    game_.idioma = kBanderas[i].codigo;
    salirOpciones("options");
  }

  // Changing the mode does not leave the scene, so the guard is not involved; only the frame and
  // the explanation move to the new choice.
  bool elegirModo(const pf::TouchEvent& ev, const char* modo) {
    if (ev.phase != pf::Phase::Began) return false;
    sonido("audio/SE/Ice1.mp3");
    writeSave("Mode.txt", modo);   // saveMode
    game_.mode = modo;
    marcarModoActual(idiomaControl(game_));
    return true;
  }

  // The jump is scheduled after the clear, and its callback holds only a copy of destino, so it
  // needs none of the objects released here.
  void salirOpciones(const std::string& destino) {
    showing_.clear();
    for (auto* o : {&atras_, &creditos_, &menos_, &mas_, &margen_, &easy_, &normal_}) o->reset();
    modoEasyText_.reset();
    modoNormalText_.reset();
    explicacionText_.reset();
    showing_.after(50, [destino] { pf::SceneManager::gotoScene(destino, pf::Effect::Fade, 200); });
  }

  Game& game_;
  Showing showing_;
  LeaveGuard guard_;
  // The flag, frame and bar arrays are not reset on leaving; the next show() overwrites every
  // element.
  std::array<pf::ImagePtr, 3> banderas_{}, seleccion_{};
  std::array<pf::ImagePtr, 5> barras_{};
  pf::ImagePtr atras_, creditos_, menos_, mas_, margen_, easy_, normal_;
  pf::TextPtr modoEasyText_, modoNormalText_, explicacionText_;
};

}  // namespace

std::unique_ptr<pf::Scene> crearEscenaOptions(Game& game) { return std::make_unique<Options>(game); }

}  // namespace ostrevia
