/*
 * Builds the pieces that menu screens share and records them so that one call removes them.
 * Showing puts objects into the scene's view and keeps them with their timers and listeners; the
 * background, gold marker, back button and brightness pulse are made through it and so end with
 * it. LeaveGuard limits a showing to one screen change. The fitting helpers measure a text and set
 * its scale.
 */
#include "shell/menu_furniture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace ostrevia {

pf::ImagePtr Showing::image(const std::string& file, float w, float h, float x, float y,
                            const std::string& title) {
  auto img = pf::Display::newImageRect(file, w, h);
  img->x = x;
  img->y = y;
  img->title = title;
  return add(img);
}

pf::TextPtr Showing::text(pf::TextOptions opts, pf::Color color, const std::string& title) {
  auto t = pf::Display::newText(std::move(opts));
  t->setFillColor(color);
  t->title = title;
  return add(t);
}

// Runs before a new timer or listener is recorded, so finished ones do not pile up on a screen
// that stays open. Objects are not pruned; they stay listed until clear.
void Showing::prune() {
  std::erase_if(timers_, [](const pf::Timer& t) { return !t.active(); });
  std::erase_if(listeners_, [](const pf::Listener& l) { return !l.active(); });
}

pf::Timer Showing::after(double ms, std::function<void()> fn) {
  prune();
  timers_.push_back(pf::Timers::after(ms, std::move(fn)));
  return timers_.back();
}

pf::Timer Showing::forever(double ms, std::function<void()> fn) {
  prune();
  timers_.push_back(pf::Timers::forever(ms, [fn = std::move(fn)](int) { fn(); }));
  return timers_.back();
}

pf::Listener Showing::onTouch(pf::TouchHandler fn) {
  prune();
  listeners_.push_back(pf::Runtime::onTouch(std::move(fn)));
  return listeners_.back();
}

pf::Listener Showing::onFrame(std::function<void(const pf::FrameEvent&)> fn) {
  prune();
  listeners_.push_back(pf::Runtime::onFrame(std::move(fn)));
  return listeners_.back();
}

void Showing::clear() {
  // Move out first: a callback run by a removal must not see half a list.
  auto timers = std::move(timers_);
  auto listeners = std::move(listeners_);
  auto objects = std::move(objects_);
  timers_.clear();
  listeners_.clear();
  objects_.clear();
  // Timers and listeners stop before the objects go, so none of them fires on a half-removed
  // screen.
  for (auto& t : timers) t.cancel();
  for (auto& l : listeners) l.remove();
  for (auto& o : objects) {
    pf::Tweens::cancelAll(o);
    o->removeSelf();
  }
}

bool LeaveGuard::claim(const std::string& target) {
  if (left_) return false;
  // An unknown target leaves left_ unset, so this or another button can still lead out. Once left_
  // is set, requests get false until reset.
  if (!pf::SceneManager::hasScene(target)) {
    pf::print("escena no disponible todavia: " + target);
    pf::SceneManager::gotoScene(target);   // the manager reports the unknown name
    return false;
  }
  left_ = true;
  return true;
}

void botonTocable(const pf::ObjectPtr& obj, pf::Color tint, std::function<bool()> onEnded) {
  // The object holds this handler; a strong pointer captured in it would make the object keep
  // itself alive.
  std::weak_ptr<pf::Object> weak = obj;
  obj->onTouch([weak, tint, onEnded = std::move(onEnded)](const pf::TouchEvent& e) {
    auto self = weak.lock();
    if (!self) return false;
    if (e.phase == pf::Phase::Began) {
      self->setFillColor(tint);
      return true;
    }
    if (e.phase == pf::Phase::Ended) {
      self->setFillColor(kBlanco);
      return onEnded();
    }
    return false;
  });
}

pf::ImagePtr crearFondo(Showing& s, const Game& game, const std::string& file) {
  const auto& v = game.valores;
  const float w = pf::Display::contentWidth + v.ajusteBackGroundX;
  const float h = pf::Display::contentHeight + v.ajusteBackGroundY;
  auto img = s.image(file, w, h, 0, 0, "fondo");
  img->anchorX = 0;
  img->anchorY = 0;
  // The extra width is split between both sides, the extra height goes wholly above the top. With
  // adjustments of 40 and 20, the 560 by 420 area gets a 600 by 440 image at (-20, -20), whose
  // bottom edge still lies at 420.
  img->x = -v.ajusteBackGroundX / 2;
  img->y = -v.ajusteBackGroundY;
  return img;
}

void MarcadorOro::actualizar(const Game& game) const {
  if (texto) texto->setText(std::to_string(game.dinero));
}

MarcadorOro crearMarcadorOro(Showing& s, const Game& game) {
  const auto& v = game.valores;
  MarcadorOro m;
  m.moneda = s.image("elements/coin.png", 32, 32, v.monedaDeOroImagenX, v.monedaDeOroImagenY,
                     "monedaDeOro");
  pf::TextOptions o;
  o.text = std::to_string(game.dinero);
  o.x = v.monedaDeOroImagenX + 85;
  o.y = v.monedaDeOroImagenY;
  o.font = pf::Font::SystemBold;
  o.fontSize = 20;
  o.width = 128;
  o.align = pf::Align::Left;
  m.texto = s.text(o, kOro, "dineroTexto");
  return m;
}

pf::ImagePtr crearBotonAtras(Showing& s, const Game& game) {
  return s.image("elements/backButton.png", 48, 48, game.valores.backButtonX,
                 game.valores.backButtonY, "backButton");
}

namespace {
// Scales obj (both axes alike) so that a width of w becomes at most maxW.
void escalarAAncho(pf::Object& obj, float w, float maxW) {
  // A width of 250 with a limit of 200 gives 0.8. One that fits, or a zero width or limit, gives
  // 1, which also undoes an earlier shrink.
  obj.xScale = obj.yScale = w > maxW && w > 0 && maxW > 0 ? maxW / w : 1.0f;
}
}  // namespace

void ajustarAncho(const pf::ObjectPtr& obj, float maxW) { escalarAAncho(*obj, obj->width(), maxW); }

// For a boxed text, width() would give the box, so each wrapped line is measured again without one
// and the widest counts.
float anchoLetras(const pf::Text& t) {
  if (t.options().width <= 0) return t.width();
  float ancho = 0;
  for (const std::string& linea : t.lines()) {
    pf::TextOptions o = t.options();
    o.text = linea;
    o.width = 0;
    ancho = std::max(ancho, pf::Text(o).width());
  }
  return ancho;
}

void ajustarLetras(const pf::TextPtr& t, float maxW) {
  if (t) escalarAAncho(*t, anchoLetras(*t), maxW);
}

void pulsoBrillo(Showing& s, const pf::ObjectPtr& obj, float bajo, float alto, double ms,
                 double pausa, double periodo) {
  obj->setFillEffect(pf::FillEffect::Brightness, 0);
  const double inicio = pf::Engine::timeMs();
  std::weak_ptr<pf::Object> weak = obj;
  s.onFrame([weak, inicio, bajo, alto, ms, pausa, periodo](const pf::FrameEvent&) {
    auto o = weak.lock();
    if (!o) return;
    const double t = std::fmod(pf::Engine::timeMs() - inicio, periodo);
    // The first pulse starts from no effect; later ones from the high end.
    const float desde = pf::Engine::timeMs() - inicio < periodo ? 0.0f : alto;
    float v;
    if (t < ms)
      v = desde + float(t / ms) * (bajo - desde);
    else if (t < pausa)
      v = bajo;
    else if (t < pausa + ms)
      v = bajo + float((t - pausa) / ms) * (alto - bajo);
    else
      v = alto;
    o->setFillEffect(pf::FillEffect::Brightness, v);
  });
}

pf::Color colorHeroe(const Game& game, const std::string& hero) {
  const auto& v = game.valores;
  if (hero == "Sol") return {v.solTextR, v.solTextG, v.solTextB};
  if (hero == "ShadowMan") return {v.shadowManTextR, v.shadowManTextG, v.shadowManTextB};
  if (hero == "Gren") return {v.grenTextR, v.grenTextG, v.grenTextB};
  if (hero == "ForgottenKnight")
    return {v.ForgottenKnightTextR, v.ForgottenKnightTextG, v.ForgottenKnightTextB};
  if (hero == "Vira") return {v.ViraTextR, v.ViraTextG, v.ViraTextB};
  // Cron's colour also serves a name that matches none of the above.
  return {v.cronTextR, v.cronTextG, v.cronTextB};
}

void sonido(const std::string& file) { pf::Audio::play(pf::Audio::loadSound(file)); }

// "%.4g" keeps up to four significant digits and drops trailing zeros: 4.1503 shows as 4.15, while
// 4.0 takes the whole-number path and shows as 4. The value must fit a long long for the cast.
std::string textoNumero(double v) {
  const long long entero = static_cast<long long>(v);
  if (double(entero) == v) return std::to_string(entero);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.4g", v);
  return buf;
}

}  // namespace ostrevia
