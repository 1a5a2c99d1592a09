/*
 * Places keys and locked doors on a map and lets the hero spend the keys he has picked up.
 * recogerLlaves and abrirPuertas share llaves_, the count of keys held, and refresh the counter
 * after each change; keys are not tied to particular doors. crear has to run first, as it makes
 * the counter's objects and fills the lists that the other methods walk.
 */
#include "levels/puzzles/key_doors.h"

#include <cmath>

#include "levels/puzzles/secuencia.h"

namespace ostrevia {

namespace {

constexpr float kAlcanceLlave = 16;
constexpr float kAcross = 16, kBelow = 34;

// A missing map or layer is only reported: the sprite keeps its coordinates, and crear carries on
// with it.
void ponerEn(const pf::TileMapPtr& mapa, const pf::SpritePtr& s, TileXY t) {
  auto [px, py] = pf::TileMap::tilesToPixels(t.x, t.y);
  s->x = px;
  s->y = py;
  if (pf::Group* g = mapa ? mapa->layer("paredes") : nullptr) {
    g->insert(s);
  } else {
    pf::print("keys and doors: the map has no layer \"paredes\"");
  }
}

}  // namespace

void KeyDoors::crear(const pf::TileMapPtr& mapa, const pf::Object& caraHeroe, const KeyDoorsCard& card) {
  // The counter: the icon beside the hero's face, the count right of it.
  iconoLlave_ = pf::Display::newImageRect("charas/itemLlave.png", 24, 24);
  iconoLlave_->x = caraHeroe.x + 40;
  iconoLlave_->y = caraHeroe.y - 16;
  iconoLlave_->title = "iconoLlave";
  pf::TextOptions o;
  o.x = iconoLlave_->x + 26;
  o.y = iconoLlave_->y;
  o.font = pf::Font::SystemBold;
  o.fontSize = 11;
  textoLlaves_ = pf::Display::newText(o);
  textoLlaves_->x = o.x;
  textoLlaves_->y = o.y;
  textoLlaves_->setFillColor(1, 1, 0);
  textoLlaves_->title = "textoLlaves";
  llaves_ = 0;
  refrescarContadorLlaves();

  auto sheetLlave = pf::Display::newImageSheet("charas/itemLlave.png", {32, 32, 1});
  const pf::Sequence tirada = secuencia("tirada", {1}, 500, 1);   // never started: frame 1
  llave_.clear();
  for (const LlaveSitio& sitio : card.llaves) {
    // A site without tiles makes no key and takes no number: if the second of three is empty, the
    // third becomes "llave[2]".
    if (sitio.tiles.empty()) continue;
    std::size_t k = 0;
    if (sitio.tiles.size() > 1) {
      const int n = pf::Random::range(1, static_cast<int>(sitio.tiles.size()));
      pf::print(sitio.etiqueta + std::to_string(n));
      k = static_cast<std::size_t>(n - 1);
    }
    auto llave = pf::Display::newSprite(sheetLlave, {tirada});
    llave->title = "llave[" + std::to_string(llave_.size() + 1) + "]";
    ponerEn(mapa, llave, sitio.tiles[k]);
    llave->isVisible = true;
    llave_.push_back(llave);
  }

  auto sheetPuerta = pf::Display::newImageSheet("charas/door1.png", {32, 32, 96});
  const pf::Sequence opening = secuencia("opening", {1, 13, 25, 37}, 500, 1);
  const pf::Sequence parado = secuencia("parado", {1}, 200, 1);
  puerta_.clear();
  // Runs parallel to puerta_, one flag per door in card order, so index i means the same door in
  // both.
  abierta_.assign(card.puertas.size(), false);
  for (const TileXY& t : card.puertas) {
    auto puerta = pf::Display::newSprite(sheetPuerta, {opening, parado});
    puerta->setSequence("opening");   // stopped on its first frame: the closed door
    puerta->title = "Puerta[" + std::to_string(puerta_.size() + 1) + "]";
    ponerEn(mapa, puerta, t);
    pf::BodyOptions body;
    body.type = pf::BodyType::Static;
    pf::Physics::addBody(puerta, body);
    puerta_.push_back(puerta);
  }
}

void KeyDoors::refrescarContadorLlaves() {
  // With no keys nothing shows, with one the icon alone, with two the icon and "x 2".
  iconoLlave_->isVisible = llaves_ >= 1;
  textoLlaves_->setText(llaves_ >= 2 ? "x " + std::to_string(llaves_) : "");
}

void KeyDoors::recogerLlaves(const pf::Object& heroe) {
  for (const auto& llave : llave_) {
    // Visibility doubles as the record of which keys are still to be taken, so a key hidden for
    // another reason could not be picked up.
    if (!llave->isVisible) continue;
    if (std::fabs(llave->x - heroe.x) > kAlcanceLlave || std::fabs(llave->y - heroe.y) > kAlcanceLlave) continue;
    llave->isVisible = false;   // it stays on its layer, hidden
    pf::Audio::play(pf::Audio::loadSound("audio/SE/Chime2.mp3"));
    ++llaves_;
    refrescarContadorLlaves();
  }
}

void KeyDoors::abrirPuertas(const pf::Object& heroe) {
  for (std::size_t i = 0; i < puerta_.size(); ++i) {
    const auto& puerta = puerta_[i];
    // The count is tested for each door because it falls inside the loop: with one key and two
    // doors in reach, the first in the list opens and the second stays shut.
    if (llaves_ < 1 || abierta_[i]) continue;
    if (std::fabs(puerta->x - heroe.x) > kAcross) continue;
    // With the hero at y 100, doors from y 66 to y 100 qualify.
    if (puerta->y < heroe.y - kBelow || puerta->y > heroe.y) continue;   // from below only
    abierta_[i] = true;
    pf::Audio::play(pf::Audio::loadSound("audio/SE/Open5.mp3"));
    puerta->setSequence("opening");
    puerta->play();   // and keeps showing the open door, its last frame
    // Without its body the open door no longer blocks the way, and its flag in abierta_ keeps it
    // from costing another key.
    pf::Physics::removeBody(puerta);
    --llaves_;
    refrescarContadorLlaves();
  }
}

void KeyDoors::quitar() {
  for (auto* list : {&puerta_, &llave_})
    for (const auto& s : *list)
      if (s && s->parent()) s->parent()->remove(s);
}

}  // namespace ostrevia
