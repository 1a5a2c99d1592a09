// What the menu screens share: the full-screen background, the gold marker,
// the back button, the once-per-showing leave guard and the record of what a
// showing made (objects, timers, listeners), so that one call tears a
// showing down whole.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "shell/game.h"

namespace ostrevia {

// Everything one showing of a screen made. Objects added here go into the
// scene's view in the order added; clear() removes them (with their touch
// handlers and tweens), cancels the timers and removes the listeners.
class Showing {
 public:
  explicit Showing(pf::Scene& scene) : scene_(scene) {}
  ~Showing() { clear(); }
  Showing(const Showing&) = delete;
  Showing& operator=(const Showing&) = delete;

  template <class T>
  std::shared_ptr<T> add(std::shared_ptr<T> obj) {
    scene_.view().insert(obj);
    objects_.push_back(obj);
    return obj;
  }
  pf::ImagePtr image(const std::string& file, float w, float h, float x, float y,
                     const std::string& title = "");
  pf::TextPtr text(pf::TextOptions opts, pf::Color color, const std::string& title = "");

  pf::Timer after(double ms, std::function<void()> fn);
  pf::Timer forever(double ms, std::function<void()> fn);
  pf::Listener onTouch(pf::TouchHandler fn);
  pf::Listener onFrame(std::function<void(const pf::FrameEvent&)> fn);

  void clear();
  bool empty() const { return objects_.empty() && timers_.empty() && listeners_.empty(); }

 private:
  void prune();
  pf::Scene& scene_;
  std::vector<pf::ObjectPtr> objects_;
  std::vector<pf::Timer> timers_;
  std::vector<pf::Listener> listeners_;
};

// One screen change per showing, whichever button asks first. A target
// scene that the game does not have yet is asked for (the scene manager
// reports it) and the screen stays usable: the guard is not spent.
class LeaveGuard {
 public:
  void reset() { left_ = false; }
  bool left() const { return left_; }
  // True once, for the first request whose target exists.
  bool claim(const std::string& target);

 private:
  bool left_ = false;
};

// A button that tints on "began" and acts on "ended" over it (the action
// returns whether it consumes the touch). `tint` is the pressed colour.
void botonTocable(const pf::ObjectPtr& obj, pf::Color tint, std::function<bool()> onEnded);

// Full-screen background: content width + ajusteBackGroundX by content
// height + ajusteBackGroundY, top-left corner at (-ajusteX / 2, -ajusteY).
pf::ImagePtr crearFondo(Showing& s, const Game& game, const std::string& file);

struct MarcadorOro {
  pf::ImagePtr moneda;
  pf::TextPtr texto;
  void actualizar(const Game& game) const;
};
// Coin at (monedaDeOroImagenX, monedaDeOroImagenY) with the gold 85 to its right.
MarcadorOro crearMarcadorOro(Showing& s, const Game& game);

// "elements/backButton.png", 48 by 48, at (backButtonX, backButtonY).
pf::ImagePtr crearBotonAtras(Showing& s, const Game& game);

// Shrinks a text (both axes alike) so that it is at most maxW wide; the
// generated font runs wider than the sizes were chosen for, and some hero
// names and translations are long. It scales about the text's anchor, so a
// centred text stays centred and a left-anchored one keeps its left edge.
// Meant for one-line texts without a box: a boxed text reports its box.
void ajustarAncho(const pf::ObjectPtr& obj, float maxW);

// How wide a text's letters are: its widest line, whatever its box (a text
// in a box 128 wide may hold a line of 60).
float anchoLetras(const pf::Text& t);

// ajustarAncho by the letters' width, for a label in a box on the plate,
// button or panel it is written on: some translations run longer than the
// English the sizes were chosen for. A text that fits keeps its size.
void ajustarLetras(const pf::TextPtr& t, float maxW);

// How far a label's letters stay from each end of the plate under it (the
// Restart plate, the clock's plate, the prompt's buttons), clear of its rim.
inline constexpr float kBordePlaca = 8;

// A brightness pulse on obj's fill effect, repeating every `periodo` ms:
// from `alto` to `bajo` over `ms`, then (after `pausa` from the start of the
// first half) back to `alto` over `ms`, then it holds. Driven by a frame
// listener of the showing, so it ends with the showing.
void pulsoBrillo(Showing& s, const pf::ObjectPtr& obj, float bajo, float alto, double ms,
                 double pausa, double periodo);

// Colour of a hero's name (the layout constants cronTextR ... ViraTextB).
pf::Color colorHeroe(const Game& game, const std::string& hero);

inline constexpr pf::Color kBlanco{1, 1, 1};
inline constexpr pf::Color kAzulPulsado{0.5f, 0.9f, 1};
inline constexpr pf::Color kVerdeEtiqueta{0.2f, 0.81f, 0.2f};
inline constexpr pf::Color kOro{1, 0.84f, 0};

void sonido(const std::string& file);

// A number as the screens show it: whole numbers without decimals, others
// with the digits they need (4.15).
std::string textoNumero(double v);

}  // namespace ostrevia
