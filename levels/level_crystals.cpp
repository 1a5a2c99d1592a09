// The exit crystal and the time crystal: spinning sprites on the map taken by
// a per-frame position test against the hero.
#include <cstdio>

#include "levels/level_scene.h"
#include "levels/puzzles/secuencia.h"

namespace ostrevia {

// Builds both crystals, tests them against the hero and pays out the bonus. Control runs from a
// frame listener through a box test to the pick-up, which plays a sound, adds seconds to the clock
// and floats a text beside it. Taking the exit crystal also sets finNivel_ and starts the scene
// change, while the time crystal leaves the room running. Both tests stop once finNivel_ is set,
// whether by a crystal or by the hero's death.
pf::Sequence secuenciaCristal(const std::string& name, std::vector<int> frames) {
  return secuencia(name, std::move(frames), 700, pf::kForever);
}

std::vector<pf::Sequence> secuenciasCristal() {
  return {secuenciaCristal("violeta", {50, 49, 50, 51}), secuenciaCristal("turquesa", {53, 52, 53, 54}),
          secuenciaCristal("marronClaro", {80, 79, 80, 81}), secuenciaCristal("celeste", {2, 1, 2, 3}),
          secuenciaCristal("rojo", {8, 7, 8, 9})};
}

// show() and eliminarTodo() both ask here, so the time crystal is taken off the same layer it was
// put on.
const std::string& LevelScene::capaTiempo() const {
  return cfg_.cajaTiempo ? cfg_.cajaTiempo->layer : cfg_.crystalStyle.layer;
}

pf::SpritePtr LevelScene::crearCristal(Tile t, std::vector<pf::Sequence> seqs, const std::string& sequence,
                                       const char* title, const std::string& layer) {
  auto sheet = pf::Display::newImageSheet("charas/Crystal.png", {32, 64, 96});
  auto c = pf::Display::newSprite(sheet, std::move(seqs));
  auto [px, py] = pf::TileMap::tilesToPixels(t.x, t.y);
  c->x = px;
  c->y = py;
  c->title = title;
  // An empty layer name means the exit crystal's layer. Without a map or such a layer the sprite
  // is still made and returned, just not inserted.
  if (pf::Group* g = mapa_ ? mapa_->layer(layer.empty() ? cfg_.crystalStyle.layer : layer) : nullptr) g->insert(c);
  c->setSequence(sequence);
  c->play();
  c->isVisible = true;
  return c;
}

void LevelScene::mostrarCrystal() {
  Crystal_->isVisible = true;
  crystalListener_ = pf::Runtime::onFrame([this](const pf::FrameEvent&) { CrystalCollision(); });
}

void LevelScene::moverCrystal(Tile t) {
  // Needs Crystal_ to exist, so call it from crearObjetosSala() onwards and only in rooms with an
  // exit crystal. The card is updated too, so config() reports the new tile.
  cfg_.crystal = t;
  auto [px, py] = pf::TileMap::tilesToPixels(t.x, t.y);
  Crystal_->x = px;
  Crystal_->y = py;
}

bool LevelScene::enCristal(const pf::SpritePtr& c, float halfWidth) const {
  if (finNivel_ || !c) return false;
  const CrystalStyle& st = cfg_.crystalStyle;
  const float hx = rig_.heroe->x, hy = rig_.heroe->y;
  // The edges count as inside, and y grows downwards. With the default box and a crystal at (100,
  // 200), the hero takes it from x 84 to 116 and from y 158 to 232.
  return c->x - halfWidth <= hx && hx <= c->x + halfWidth && c->y - st.boxAbove <= hy &&
         hy <= c->y + st.boxBelow;
}

void LevelScene::CrystalCollision() {
  if (!enCristal(Crystal_, cfg_.crystalStyle.halfWidth)) return;
  // With crystalOculto the test runs from the build, so this is what keeps a crystal from being
  // taken before it is shown.
  if (cfg_.crystalStyle.needsShown && !Crystal_->isVisible) return;
  if (cfg_.crystalStyle.needsWeaponHidden && rig_.PJArma->isVisible) return;
  if (cfg_.crystalStyle.needsBallHidden) {
    // find() rather than operator[], which would add an empty entry for an index that has no ball
    // yet.
    auto it = rig_.PJEnergyBall.find(rig_.indiceBola);
    if (it != rig_.PJEnergyBall.end() && it->second && it->second->isVisible) return;
  }
  crystalListener_.remove();
  Crystal_->isVisible = false;
  play("audio/SE/Up3.mp3");
  if (!cfg_.crystalStyle.leftOnLayer && Crystal_->parent()) Crystal_->parent()->remove(Crystal_);
  if (cfg_.crystalStyle.conBonus) {
    bonusReloj(segundosCrystal_, false);
    textoBonus(segundosCrystal_, false);
  }
  countDownTimer_.pause();   // the clock stops for the rest of the room
  // From here the time crystal cannot be taken, Restart no longer kills the hero and
  // reanudarControles() gives nothing back.
  finNivel_ = true;
  siguienteEscena(cfg_.siguiente);
}

void LevelScene::CrystalTimeCollision() {
  if (cfg_.cajaTiempo) {
    const CajaTiempo& b = *cfg_.cajaTiempo;
    if (finNivel_ || !CrystalTime_ || (b.needsShown && !CrystalTime_->isVisible)) return;
    const float dx = rig_.heroe->x - CrystalTime_->x, dy = rig_.heroe->y - CrystalTime_->y;
    // Same inclusive edges as enCristal(): with a half width of 16, dx = 16 still takes the
    // crystal and dx = 17 does not.
    if (dx < -b.halfWidth || dx > b.halfWidth || dy < -b.boxAbove || dy > b.boxBelow) return;
  } else {
    if (!enCristal(CrystalTime_, 16)) return;   // the time crystal's box is never narrowed
    if (cfg_.crystalStyle.needsShown && !CrystalTime_->isVisible) return;
  }
  tomarCristalTiempo(CrystalTime_);
  crystalTimeListener_.remove();
}

// The caller must stop its own test. Nothing here does, and a test that ignores visibility would
// grant the bonus again on the next frame.
void LevelScene::tomarCristalTiempo(const pf::SpritePtr& cristal) {
  textoBonus(segundosCrystalTime_, true);
  cristal->isVisible = false;
  play("audio/SE/Powerup.mp3");
  if (!cfg_.crystalStyle.leftOnLayer && cristal->parent()) cristal->parent()->remove(cristal);
  bonusReloj(segundosCrystalTime_, false);
}

void LevelScene::textoBonus(int segundos, bool esTiempo) {
  const Valores& v = game.valores;
  if (!reloj_.relojTexto) return;
  pf::TextOptions o;
  o.font = pf::Font::System;
  o.y = reloj_.relojTexto->y;
  pf::Color color{v.clockR1, v.clockG1, v.clockB1};
  if (game.mode == "normal") {
    char buf[16];
    // 10 gives "+10s" and 5 gives "+05s". Even the longest int fits the 16 bytes with its sign and
    // terminator.
    std::snprintf(buf, sizeof buf, "+%02ds", segundos);
    o.text = buf;
    o.x = reloj_.relojTexto->x + 87;
    o.fontSize = static_cast<float>(v.clockLetra);
  } else if (game.mode == "easy" && esTiempo) {
    o.text = "50 points";
    o.x = reloj_.relojTexto->x + 40;
    o.fontSize = static_cast<float>(v.clockLetra - 5);
    color = {205.0f / 255.0f, 0.2f, 0.2f};
  } else {
    // In easy mode the exit crystal shows no text, and modes other than normal and easy show none
    // for either crystal.
    return;
  }
  // Made above the view and owned by the app, so the exit's text fades on
  // across the change of room; the fade's end removes it.
  pf::OwnerScope app(pf::kAppOwner);
  auto t = pf::Display::newText(o);
  t->x = o.x;
  t->y = o.y;
  t->title = "textoBonus";
  t->setFillColor(color);
  pf::TweenTo fade;
  fade.alpha = 0;
  fade.time = 1500;
  // t is captured by value because this function has long returned when the fade ends.
  fade.onComplete = [t] { t->removeSelf(); };
  pf::Tweens::to(t, fade);
}

}  // namespace ostrevia
