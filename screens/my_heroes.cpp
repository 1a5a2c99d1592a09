// "myHeroes": the six heroes; choose the current one among the owned, buy
// the locked ones with gold, see the current hero's level and stats, and go
// on to the upgrade screen. Stays loaded; each showing builds it again.
#include <array>

#include "languages/texts.h"
#include "platform/platform.h"
#include "screens/hero_rules.h"
#include "shell/menu_furniture.h"
#include "screens/scenes.h"
#include "shell/save_store.h"
#include "shell/stats.h"

namespace ostrevia {
namespace {

// nombre is a key as well as a label: it builds the face and sheet file names and is compared with
// game_.PJ, so it must match them letter by letter. x and y are content coordinates, not offsets
// from the centre.
struct PuestoHeroe {
  const char* nombre;
  float x, y;
};

// Top row: Cron, Sol, (stats panel), ForgottenKnight, Vira; one row lower
// Gren between Cron and Sol and ShadowMan between ForgottenKnight and Vira.
constexpr std::array<PuestoHeroe, 6> kPuestos = {{
    {"Cron", 62, 125},
    {"Sol", 138, 125},
    {"ShadowMan", 460, 245},
    {"Gren", 100, 245},
    {"ForgottenKnight", 422, 125},
    {"Vira", 498, 125},
}};

// The selection frame around a face, and the width of its drawn border.
constexpr float kMarcoAncho = 124, kBordeMarco = 6;

// Frame indices into the hero sheet opened by mostrarCompraHeroe(). The highest is 39, within the
// 96 frames declared there.
const std::vector<int> kFramesFigura = {2, 3, 2, 1, 26, 27, 26, 25, 38, 39, 38, 37, 14, 15, 14, 13, 4, 4};

// The page lives in showing_ and the purchase dialog in dialogo_, so closing a purchase clears the
// dialog and leaves the page standing. A touch on a face goes to tocarHeroe(), which either makes
// an owned hero current or opens the dialog for a locked one; comprar() then acts on the result of
// comprarHeroe().
class MyHeroes : public pf::Scene {
 public:
  explicit MyHeroes(Game& game) : game_(game), showing_(*this), dialogo_(*this) {}

  void show(pf::ScenePhase phase) override {
    if (phase != pf::ScenePhase::Will) return;
    // The scene stays loaded, so a dialog or page left from an earlier visit is removed before
    // anything new is built.
    dialogo_.clear();
    showing_.clear();
    guard_.reset();
    const Texts& T = idiomaControl(game_);
    const float top = pf::Display::screenOriginY();

    crearFondo(showing_, game_, "backgrounds/Options.png");
    pf::TextOptions t;
    t.text = T.myHeroesTittle;
    t.x = pf::Display::contentWidth / 2;
    t.y = top + 30;
    t.font = pf::Font::File;
    t.fontSize = 40;
    showing_.text(t, {1, 0.757f, 0.145f}, "myHeroesTittle");
    oro_ = crearMarcadorOro(showing_, game_);

    // All six faces must exist first: the lock and selection updates below dereference caras_,
    // marcos_ and nombres_ without a null test.
    for (std::size_t i = 0; i < kPuestos.size(); ++i) crearCaraHeroe(i);
    actualizarBloqueoHeroes();
    crearPanelAtributos();
    marcarHeroeActual();

    upgrade_ = showing_.image("elements/upgradeButton.png", 64, 64, 280, 318, "upgradeButton");
    pulsoBrillo(showing_, upgrade_, -0.4f, 0, 500, 500, 1000);
    atras_ = crearBotonAtras(showing_, game_);

    botonTocable(atras_, {0.5f, 0.9f, 1}, [this] { return salir("menu", "audio/SE/Cancel1.mp3"); });
    botonTocable(upgrade_, {1, 0.6f, 0.1f}, [this] { return salir("upgrade", "audio/SE/Ice1.mp3"); });
    showing_.onTouch([this](const pf::TouchEvent& e) {
      if (e.phase == pf::Phase::Ended)
        for (auto* o : {&atras_, &upgrade_})
          if (*o) (*o)->setFillColor(kBlanco);
      return false;
    });
    // Kept apart from building the faces because closing the purchase dialog has to connect them
    // again.
    conectarCaras();
  }

 private:
  // The parts are placed around p.y. For Cron at 125 the face covers 93 to 157, the name is
  // centred at 171, and the 100-high frame centred at 133 covers 83 to 183, so it encloses both.
  void crearCaraHeroe(std::size_t i) {
    const PuestoHeroe& p = kPuestos[i];
    caras_[i] = showing_.image(std::string("faces/") + p.nombre + ".png", 64, 64, p.x, p.y,
                               std::string("cara") + p.nombre);
    pf::TextOptions o;
    o.text = p.nombre;
    o.x = p.x;
    o.y = p.y + 46;
    o.font = pf::Font::File;
    o.fontSize = 17;
    nombres_[i] = showing_.text(o, colorHeroe(game_, p.nombre), std::string("nombre") + p.nombre);
    // A long name (ForgottenKnight) shrinks to stay inside the frame's border.
    ajustarAncho(nombres_[i], kMarcoAncho - 2 * kBordeMarco);
    marcos_[i] = showing_.image("elements/seleccion.png", kMarcoAncho, 100, p.x, p.y + 8,
                                std::string("seleccion") + p.nombre);
  }

  // Grey only shows that a hero is locked. The face still takes touches, since that is how its
  // purchase is opened.
  void actualizarBloqueoHeroes() {
    for (std::size_t i = 0; i < kPuestos.size(); ++i)
      caras_[i]->setFillEffect(heroeDisponible(game_, kPuestos[i].nombre) ? pf::FillEffect::None
                                                                         : pf::FillEffect::Grayscale);
  }

  void crearPanelAtributos() {
    marco_ = showing_.image("elements/margenHeroes.png", 160, 262, 280, 212, "margenHeroes");
    pf::TextOptions n;
    n.x = 280;
    n.y = 108;
    n.font = pf::Font::File;
    n.fontSize = 26;
    nivel_ = showing_.text(n, {1, 0, 0}, "nivelHeroe");
    pf::TextOptions l;
    l.text = "ATT: \nATS: \nPOW: \nHP: \nMP: \nSpeed: \nSkill Lvl: ";
    l.x = 254;
    l.y = 200;
    l.fontSize = 15;
    l.width = 90;
    l.align = pf::Align::Left;
    showing_.text(l, kBlanco, "textAtributos");
    // Copying the label options keeps the same font size and height, so the two columns line up
    // row by row. A stat added or moved in one column must be added or moved in the other.
    pf::TextOptions v = l;
    v.text = "";
    v.x = 328;
    v.width = 52;
    valores_ = showing_.text(v, kBlanco, "valoresAtributos");
    actualizarPanelAtributos();
  }

  // Hero level from the seven saved levels (the loaders also reload the
  // stats), then the values column from the globals.
  void actualizarPanelAtributos() {
    // This call has to come before the values are read, because it refreshes the globals they are
    // taken from. Seven stats at level 1 give 7 - 6, shown as LVL 1.
    nivel_->setText("LVL " + std::to_string(nivelHeroe(game_)));
    const Game& g = game_;
    valores_->setText(textoNumero(g.Atack) + "\n" + textoNumero(g.AttackSpeed) + "\n" + textoNumero(g.Power) + "\n" +
                      textoNumero(g.HPMax) + "\n" + textoNumero(g.MPMax) + "\n" + textoNumero(g.Speed) + "\n" +
                      textoNumero(g.Skill));
  }

  // Frame and name are shown together for the hero whose name equals game_.PJ and hidden for the
  // others; if no name matches, nothing is marked.
  void marcarHeroeActual() {
    for (std::size_t i = 0; i < kPuestos.size(); ++i) {
      const bool actual = game_.PJ == kPuestos[i].nombre;
      marcos_[i]->isVisible = actual;
      nombres_[i]->isVisible = actual;
    }
  }

  void conectarCaras() {
    for (std::size_t i = 0; i < caras_.size(); ++i)
      caras_[i]->onTouch([this, i](const pf::TouchEvent& e) {
        if (e.phase != pf::Phase::Began) return false;
        tocarHeroe(i);
        return true;
      });
  }

  // A locked hero leaves through the dialog before PJ is touched, so looking at a price never
  // changes the current hero.
  void tocarHeroe(std::size_t i) {
    const std::string nombre = kPuestos[i].nombre;
    if (!heroeDisponible(game_, nombre)) {
      mostrarCompraHeroe(i);
      return;
    }
    game_.PJ = nombre;
    sonido("audio/SE/Ice1.mp3");
    // The name is written and then read back, in that order, so that memory ends up agreeing with
    // the disk.
    saveNamePJ(game_);
    loadNamePJ(game_, nombre);
    // Mark the hero that is really in force: a failed write reads back the old one.
    marcarHeroeActual();
    // Stats are loaded only once PJ is settled, so the panel describes the hero that is marked and
    // not merely the one touched.
    cargarAtributos(game_);
    actualizarPanelAtributos();
  }

  void mostrarCompraHeroe(std::size_t i) {
    const PuestoHeroe& p = kPuestos[i];
    const Texts& T = idiomaControl(game_);
    const auto& v = game_.valores;
    const float x = v.compraX, y = v.compraY;
    // This price is for the text only; the purchase itself works from comprarHeroe().
    const int precio = precioHeroe(p.nombre);

    dialogo_.image("elements/compraPJ.png", 256, 256, x, y, "compraPJ");
    pf::TextOptions n;
    n.text = p.nombre;
    n.x = x;
    n.y = y - 92;
    n.font = pf::Font::File;
    n.fontSize = 32;
    dialogo_.text(n, kBlanco, "compraNombre");
    dialogo_.image(std::string("faces/") + p.nombre + ".png", 64, 64, x - 55, y - 28, "compraCara");
    auto hoja = pf::Display::newImageSheet(std::string("charas/") + p.nombre + ".png",
                                           {.frameWidth = 32, .frameHeight = 32, .numFrames = 96});
    pf::Sequence s;
    s.name = "walking";
    s.frames = kFramesFigura;
    s.time = 5000;
    s.loopCount = pf::kForever;
    // Adding the sprite to dialogo_ makes it go away with the rest of the dialog when that is
    // cleared.
    auto figura = dialogo_.add(pf::Display::newSprite(hoja, {s}));
    figura->x = x + 55;
    figura->y = y - 28;
    // Frames of 32 units doubled to 64 match the size of the face on the other side of the dialog.
    figura->xScale = figura->yScale = 2;
    figura->title = "compraFigura";
    figura->setSequence("walking");
    figura->play();
    pf::TextOptions pr;
    pr.text = T.compraPJ + std::to_string(precio);
    pr.x = x;
    pr.y = y + 30;
    pr.fontSize = 16;
    pr.font = pf::Font::SystemBold;
    dialogo_.text(pr, {1, 0.6f, 0}, "compraPrecio");
    // The yes button has its own picture per language, so each code game_.idioma can take needs a
    // matching siButton_ file. The no button is shared.
    auto si = dialogo_.image("elements/siButton_" + game_.idioma + ".png", v.compraBotonesAncho,
                             v.compraBotonesAlto, x, y + 66, "compraSi");
    auto no = dialogo_.image("elements/noButton.png", v.compraBotonesAncho, v.compraBotonesAlto, x,
                             y + 100, "compraNo");
    si->onTouch([this, i](const pf::TouchEvent& e) {
      if (e.phase != pf::Phase::Ended) return false;
      comprar(i);
      return true;
    });
    no->onTouch([this](const pf::TouchEvent& e) {
      if (e.phase != pf::Phase::Ended) return false;
      sonido("audio/SE/Cancel1.mp3");
      cerrarCompraHeroe();
      return true;
    });

    sonido("audio/SE/Chime2.mp3");
    // With their touches removed, the faces beneath cannot change the hero or open a second
    // dialog. The page's buttons and panel frame are hidden for the same time.
    for (auto& c : caras_) c->removeTouch();
    atras_->isVisible = upgrade_->isVisible = marco_->isVisible = false;
  }

  // Undoes what mostrarCompraHeroe() did to the page. Anything more that is hidden or disconnected
  // there must be restored here, or it stays lost until the next showing.
  void cerrarCompraHeroe() {
    dialogo_.clear();
    conectarCaras();
    atras_->isVisible = upgrade_->isVisible = marco_->isVisible = true;
  }

  // A purchase unlocks the hero without selecting it: PJ is not changed here, and the player picks
  // the hero with another touch.
  void comprar(std::size_t i) {
    switch (comprarHeroe(game_, kPuestos[i].nombre)) {
      case ResultadoCompra::Comprado:
        sonido("audio/SE/Saint6.mp3");
        oro_.actualizar(game_);
        cerrarCompraHeroe();
        actualizarBloqueoHeroes();
        // Reached only after the Comprado result, when the unlock and the remaining gold are
        // already saved on the device.
        SaveDatosNube(game_);
        break;
      case ResultadoCompra::YaTiene:
        cerrarCompraHeroe();
        break;
      // The dialog stays open after the buzzer, so the player can try again or close it with the
      // no button.
      default:   // short of gold, or the purchase could not be saved
        sonido("audio/SE/Buzzer1.mp3");
        break;
    }
  }

  // The answer is true even when the guard refuses, so the touch is consumed either way. left() is
  // tested first, and claim() is not called once the scene is being left.
  bool salir(const std::string& destino, const char* efecto) {
    if (guard_.left() || !guard_.claim(destino)) return true;
    sonido(efecto);
    // destino is captured by value because the string passed in may be gone when the timer fires.
    // The page is cleared from the timer, not inside the button's own handler.
    showing_.after(50, [this, destino] {
      dialogo_.clear();
      showing_.clear();
      pf::SceneManager::gotoScene(destino, pf::Effect::Fade, 50);
    });
    return true;
  }

  // Borrowed, not owned: the Game must outlive the scene, whose timers and touch handlers go on
  // using it.
  Game& game_;
  Showing showing_;
  Showing dialogo_;
  LeaveGuard guard_;
  MarcadorOro oro_;
  std::array<pf::ImagePtr, 6> caras_{}, marcos_{};
  std::array<pf::TextPtr, 6> nombres_{};
  pf::ImagePtr marco_, upgrade_, atras_;
  pf::TextPtr nivel_, valores_;
};

}  // namespace

std::unique_ptr<pf::Scene> crearEscenaMyHeroes(Game& game) { return std::make_unique<MyHeroes>(game); }

}  // namespace ostrevia
