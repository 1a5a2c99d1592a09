// level26: the safe. Standing right below it, the hero opens its panel with
// the action button: four digits, each turned on by the button under it
// (0 to 9 and round again). The next press, from anywhere, closes the panel
// and tries the digits against the combination that level23's scroll tells:
// right, the exit crystal shows; wrong, a crystal that showed hides again.
#include <array>
#include <memory>
#include <string>

#include "levels/puzzles/room_objects.h"
#include "levels/puzzles/secuencia.h"
#include "levels/rooms/room_scene.h"

namespace ostrevia {

namespace {

const char* const kKnock = "audio/SE/Knock.mp3";
const char* const kSaint6 = "audio/SE/Saint6.mp3";
const char* const kSleep = "audio/SE/Sleep.mp3";

const pf::Color kPulsado{1, 0.3f, 0.2f};
const pf::Color kBlanco{1, 1, 1};

class Level26Scene : public LevelScene {
 public:
  explicit Level26Scene(Game& g) : LevelScene(g, level26Card()) {}

 protected:
  void crearObjetosSala() override {
    crearPanelCajaFuerte();
    crearCaja();
    Crystal_->isVisible = false;   // the safe shows it
    ponerEnVista(fondoCajaFuerte_);
    ponerEnVista(cajaFuerte_);
    for (auto& b : botonesCaja_) ponerEnVista(b);
    for (size_t i = 0; i < botonesCaja_.size(); ++i)
      botonesCaja_[i]->onTouch([this, i](const pf::TouchEvent& e) {
        girarDigito(i, e);
        return false;   // the screen-wide listener sees the touch too
      });
  }

  bool accion(const pf::TouchEvent& e) override {
    if (!soltarAccion(e, flechas_, *botonAccion_, finNivel_)) return false;
    if (!abierta() && bajoLaCaja()) {
      mostrarPanel(true);
    } else if (abierta()) {
      mostrarPanel(false);
      probarCombinacion();
    }
    return false;
  }

  void quitarSala() override {
    for (auto& t : textosCaja_)
      if (t) t->removeSelf();
    for (auto& b : botonesCaja_)
      if (b) b->removeTouch();
  }

 private:
  void crearPanelCajaFuerte() {
    const Valores& v = game.valores;
    fondoCajaFuerte_ = pf::Display::newImageRect(v.fondoEnemigoImagen, v.fondoEnemigoAncho, v.fondoEnemigoAlto);
    fondoCajaFuerte_->x = v.fondoEnemigoX;
    fondoCajaFuerte_->y = v.fondoEnemigoY;
    fondoCajaFuerte_->title = "fondoCajaFuerte";
    cajaFuerte_ = pf::Display::newImageRect("faces/cajaFuerte.png", v.caraEnemigoAncho, v.caraEnemigoAlto);
    cajaFuerte_->x = v.caraEnemigoX - 19;
    cajaFuerte_->y = v.caraEnemigoY - 10;
    cajaFuerte_->title = "cajaFuerte";
    digitosCaja_ = {0, 0, 0, 0};
    for (size_t i = 0; i < textosCaja_.size(); ++i) {
      std::string n = "[";
      n += std::to_string(i + 1);
      n += "]";
      // Drawn above the view, like the title and the clock.
      pf::TextOptions o{.text = "0",
                        .x = cajaFuerte_->x + 35 + 30 * static_cast<float>(i),
                        .y = cajaFuerte_->y - 5,
                        .font = pf::Font::SystemBold,
                        .fontSize = static_cast<float>(v.letraTamano)};
      auto& t = textosCaja_[i];
      t = pf::Display::newText(o);
      t->x = o.x;
      t->y = o.y;
      t->setFillColor(0.2f, 0.81f, 0.2f);
      t->title = "textosCaja" + n;
      auto& b = botonesCaja_[i];
      b = pf::Display::newImageRect(v.flechaImagenAbajo, 30, 30);
      b->x = o.x;
      b->y = o.y + 27;
      b->title = "botonesCaja" + n;
    }
    mostrarPanel(false, false);
  }

  void crearCaja() {
    auto sheet = pf::Display::newImageSheet("charas/cajaFuerte.png", {32, 32, 1});
    Caja_ = pf::Display::newSprite(sheet, {secuencia("n", {1}, 10, pf::kForever)});
    colocar(Caja_, {9, 5});
    cuerpoEstatico(Caja_);
    Caja_->title = "Caja";
    ponerEnCapa("paredes", Caja_);
    Caja_->setSequence("n");
    Caja_->play();
  }

  // The panel is open exactly while its face shows.
  bool abierta() const { return cajaFuerte_->isVisible; }

  // The box right below the safe, both ends included.
  bool bajoLaCaja() const {
    const float hx = rig_.heroe->x, hy = rig_.heroe->y;
    return Caja_->x - 16 <= hx && hx <= Caja_->x + 16 && Caja_->y <= hy && hy <= Caja_->y + 36;
  }

  // The ten panel objects, and the four main arrows the other way round.
  void mostrarPanel(bool visible, bool flechas = true) {
    fondoCajaFuerte_->isVisible = visible;
    cajaFuerte_->isVisible = visible;
    for (auto& t : textosCaja_) t->isVisible = visible;
    for (auto& b : botonesCaja_) b->isVisible = visible;
    if (flechas)
      for (auto& f : flechas_.main) f->isVisible = !visible;
  }

  void probarCombinacion() {
    if (digitosCaja_ == game.combinacionCajaFuerte) {
      play(kSaint6);
      Crystal_->isVisible = true;
    } else if (Crystal_->isVisible) {
      play(kSleep);
      Crystal_->isVisible = false;
    }
  }

  void girarDigito(size_t i, const pf::TouchEvent& e) {
    if (finNivel_) return;
    auto& b = botonesCaja_[i];
    if (e.phase == pf::Phase::Began) {
      b->setFillColor(kPulsado);
    } else if (e.phase == pf::Phase::Ended) {
      b->setFillColor(kBlanco);
      play(kKnock);
      digitosCaja_[i] = (digitosCaja_[i] + 1) % 10;
      textosCaja_[i]->setText(std::to_string(digitosCaja_[i]));
    }
  }

  std::array<int, 4> digitosCaja_{};
  std::array<pf::TextPtr, 4> textosCaja_;
  std::array<pf::ImagePtr, 4> botonesCaja_;
  pf::ImagePtr fondoCajaFuerte_, cajaFuerte_;
  pf::SpritePtr Caja_;
};

}  // namespace

RoomConfig level26Card() {
  RoomConfig c = salaCard("level26", {9, 9.5f}, {7, 9}, "level27");
  c.camera.reset();   // a fixed view
  c.botonAccionShown = true;
  masSonidos(c, {kKnock, "audio/SE/Magic4.mp3", "audio/SE/Chime2.mp3", "audio/SE/Cancel1.mp3"});
  return c;
}

std::unique_ptr<pf::Scene> makeLevel26(Game& game) { return std::make_unique<Level26Scene>(game); }

}  // namespace ostrevia
