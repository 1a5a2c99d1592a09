/*
 * Builds the on-screen panels of a level and returns their objects in small structs, which the
 * scene then places and updates. Positions, sizes and colours come from game.valores, so
 * buildValores must have run before a panel is made. The clock panel shows game.secondsLeft as it
 * stands at that moment; a scene that wants the stage's start value there sets it with
 * inicializarTiempo first.
 */
#include "shell/toolkit/hud.h"

#include <cstdio>

#include "languages/texts.h"
#include "shell/game.h"
#include "shell/menu_furniture.h"

namespace ostrevia {

pf::ImagePtr imagenEn(const std::string& file, float w, float h, float x, float y, const char* title) {
  auto img = pf::Display::newImageRect(file, w, h);
  img->x = x;
  img->y = y;
  img->title = title;
  return img;
}

pf::TextPtr textoEn(std::string s, float x, float y, pf::Font font, float size, float width, pf::Align align,
                    const char* title) {
  pf::TextOptions o;
  o.text = std::move(s);
  o.x = x;
  o.y = y;
  o.font = font;
  o.fontSize = size;
  o.width = width;
  o.align = align;
  auto t = pf::Display::newText(o);
  t->x = x;
  t->y = y;
  t->title = title;
  return t;
}


// Minutes are not rolled over into hours: 125 gives "02:05" and 3600 gives "60:00". A negative
// count shows as "00:00".
std::string formatoReloj(int seconds) {
  if (seconds < 0) seconds = 0;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d:%02d", seconds / 60, seconds % 60);
  return buf;
}

HeroHUD crearHUDHeroeGeneral(const Game& game) {
  const Valores& v = game.valores;
  HeroHUD h;
  // The plate is made before the face and the texts so that it lies beneath them.
  h.fondoHeroe = imagenEn(v.fondoImagen, v.fondoAncho, v.fondoAlto, v.fondoX, v.fondoY, "fondoHeroe");
  h.fondoHeroe->alpha = 0.8f;
  h.caraHeroe = imagenEn("faces/" + game.PJ + ".png", 48, 48, v.caraX, v.caraY, "caraHeroe");
  h.textoHPHeroe = textoEn(v.textoHP, v.textoHPX, v.textoHPY, pf::Font::System,
                        static_cast<float>(v.letraTamano), 128, pf::Align::Left, "textoHPHeroe");
  h.textoHPHeroe->setFillColor(v.textoRedHP, v.textoGreenHP, v.textoBlueHP);
  h.textoMPHeroe = textoEn(v.textoMP, v.textoMPX, v.textoMPY, pf::Font::System,
                        static_cast<float>(v.letraTamano), 128, pf::Align::Left, "textoMPHeroe");
  h.textoMPHeroe->setFillColor(v.textoRedMP, v.textoGreenMP, v.textoBlueMP);
  return h;
}

MenuHUD crearMainMenuHUDGeneral(const Game& game) {
  const Valores& v = game.valores;
  const Texts& T = idiomaControl(game);
  MenuHUD m;
  m.botonMenu = imagenEn(v.mainMenuButtonImage, v.mainMenuButtonAncho, v.mainMenuButtonAlto,
                      v.mainMenuButtonX, v.mainMenuButtonY, "botonMenu");
  m.botonMenu->alpha = 0.8f;
  m.textoMenu = textoEn(T.mainMenuHUDText, v.mainMenuButtonX, v.mainMenuButtonY, pf::Font::File, 20,
                     0, pf::Align::Center, "textoMenu");
  m.textoMenu->setFillColor(1, 1, 1);
  // The plate is 96 wide and 8 stay clear at each end, which leaves 80 for the letters: a label
  // 100 wide is scaled to 0.8.
  ajustarLetras(m.textoMenu, v.mainMenuButtonAncho - 2 * kBordePlaca);   // "Reiniciar" runs long
  return m;
}

ClockHUD crearTimeGeneral(const Game& game) {
  const Valores& v = game.valores;
  ClockHUD c;
  c.fondoReloj = imagenEn(v.mainMenuButtonImage, v.mainMenuButtonAncho, v.mainMenuButtonAlto,
                       v.clockTextoX, v.clockTextoY, "fondoReloj");
  c.fondoReloj->alpha = 0.8f;
  int s = game.secondsLeft;
  // A copy taken now, for example 125 s as 2 and 5; it does not follow secondsLeft afterwards.
  c.minutos = s / 60;
  c.segundos = s % 60;
  // The 128-wide box is centred 20 left of the plate's centre, so the right-aligned digits end 64
  // - 20 = 44 right of it, 4 inside the edge of the 96-wide plate.
  c.relojTexto = textoEn(formatoReloj(s), v.clockTextoX - 20, v.clockTextoY, pf::Font::System,
                      static_cast<float>(v.clockLetra), 128, pf::Align::Right, "relojTexto");
  c.relojTexto->setFillColor(v.clockR1, v.clockG1, v.clockB1);
  c.relojTexto->alpha = game.mode == "easy" ? 0.01f : 1.0f;
  return c;
}

void inicializarTiempo(int& secondsIni, int& secondsLeft, const std::string& tipoTiempo,
                       const std::string& mode) {
  int value;
  if (tipoTiempo == "lvl") {
    value = mode == "easy" ? 3600 : 20;
  } else if (tipoTiempo == "tutorial") {
    value = mode == "easy" ? 3600 : 90;
  } else {
    // Nothing has been put in value on this path, so it must leave before the assignments below.
    return;
  }
  secondsIni = value;
  secondsLeft = value;
}

}  // namespace ostrevia
