#include "levels/puzzles/scroll_clue.h"

#include "languages/texts.h"
#include "levels/puzzles/boton_accion.h"
#include "shell/menu_furniture.h"

namespace ostrevia {

void ScrollClue::crear(const pf::TileMapPtr& mapa) {
  pistaPergamino_ = pf::Display::newImageRect("elements/ArrowWorldVerde.png", 32, 32);
  auto [px, py] = pf::TileMap::tilesToPixels(5, 1);
  pistaPergamino_->x = px;
  pistaPergamino_->y = py;
  pistaPergamino_->title = "pistaPergamino";
  if (pf::Group* g = mapa ? mapa->layer("objetosSuperioresHeroe") : nullptr) g->insert(pistaPergamino_);
  pistaElegida_ = pf::Random::range(1, 4);
  const float cx = pf::Display::contentWidth * 0.5f;
  const float cy = pf::Display::screenOriginY() + 78;
  fondoPista_ = pf::Display::newImageRect("backgrounds/cuadroDialogo.png", 300, 40);
  fondoPista_->x = cx;
  fondoPista_->y = cy;
  fondoPista_->alpha = 0.75f;
  fondoPista_->title = "fondoPista";
  fondoPista_->isVisible = false;
  pf::TextOptions o;
  o.text = " ";
  o.x = cx;
  o.y = cy;
  o.font = pf::Font::SystemBold;
  o.fontSize = 13;
  textoPista_ = pf::Display::newText(o);
  textoPista_->x = cx;
  textoPista_->y = cy;
  textoPista_->setFillColor(1, 1, 0);
  textoPista_->title = "textoPista";
  textoPista_->isVisible = false;
}

void ScrollClue::accion(const pf::TouchEvent& e, Game& game, const pf::Object& heroe, ArrowPad& flechas,
                        pf::Object& botonAccion, pf::Object& botonMenu, bool finNivel) {
  pulsacionAccion(e, flechas, botonAccion, finNivel);
  if (e.phase != pf::Phase::Ended || finNivel) return;
  auto mostrarControles = [&](bool visible) {
    for (auto& f : flechas.main)
      if (f) f->isVisible = visible;
    botonMenu.isVisible = visible;   // its label stays
  };
  if (enLectura(heroe.x, heroe.y) && !textoPista_->isVisible) {
    pf::TweenTo fade;
    fade.alpha = 0;
    fade.time = 1000;
    pf::Tweens::to(pistaPergamino_, fade);
    const Pista& p = kPistas[static_cast<std::size_t>(pistaElegida_ - 1)];
    textoPista_->setText(item(idiomaControl(game).introText, p.texto));
    // A translation longer than the box is drawn smaller, its letters clear of the rim.
    ajustarLetras(textoPista_, fondoPista_->width() - 2 * kBordePlaca);
    game.combinacionCajaFuerte = p.digitos;   // written in place, digit by digit
    // Box and text on top of the whole screen, the room's title and clock (drawn above the
    // view) included: the year is often the clue's first word, right where the clock stands.
    pf::Display::stage().insert(fondoPista_);
    pf::Display::stage().insert(textoPista_);
    textoPista_->isVisible = true;
    fondoPista_->isVisible = true;
    mostrarControles(false);
  } else if (textoPista_->isVisible) {
    textoPista_->isVisible = false;
    fondoPista_->isVisible = false;
    mostrarControles(true);
  }
}

void ScrollClue::quitar() {
  if (textoPista_) textoPista_->removeSelf();
  if (pistaPergamino_ && pistaPergamino_->parent()) pistaPergamino_->parent()->remove(pistaPergamino_);
}

}  // namespace ostrevia
