/*
 * Builds the hidden continue prompt and scales images to a box. crearContinueScreen takes its
 * texts from the current language and its sizes and positions from game.valores, creates the six
 * objects through the two hidden helpers, and shrinks the texts last, once they exist to be
 * measured. fitImage is independent of the prompt and also serves the hit effects.
 */
#include "shell/toolkit/continue_prompt.h"

#include "languages/texts.h"
#include "shell/menu_furniture.h"

namespace ostrevia {
namespace {

constexpr float kBordePanel = 20;   // between the title's letters and the panel's sides

pf::ImagePtr hiddenImage(const std::string& file, float w, float h, float x, float y,
                         const char* title) {
  auto img = pf::Display::newImageRect(file, w, h);
  img->x = x, img->y = y;
  img->title = title;
  img->isVisible = false;
  return img;
}

// A single shade feeds red, green and blue, so the text is a grey: 1 gives the white title, 0 the
// black button labels.
pf::TextPtr hiddenText(const std::string& text, float size, float x, float y, float shade,
                       const char* title) {
  pf::TextOptions o;
  o.text = text;
  o.x = x, o.y = y;
  o.font = pf::Font::File;
  o.fontFile = "Dungeon.ttf";
  o.fontSize = size;
  auto t = pf::Display::newText(o);
  t->x = x, t->y = y;
  t->setFillColor(shade, shade, shade);
  t->title = title;
  t->isVisible = false;
  return t;
}

}  // namespace

ContinuePrompt crearContinueScreen(const Game& game) {
  const Texts& T = idiomaControl(game);
  const Valores& v = game.valores;
  ContinuePrompt p;
  p.continueScreen = hiddenImage("elements/continueFondo.png", v.continueAncho, v.continueAlto,
                                 v.continueX, v.continueY, "continueScreen");
  // The title is placed from the panel's own position, 50 px above it, so it follows a change of
  // continueX or continueY.
  p.continueText = hiddenText(T.continueText, 45, p.continueScreen->x,
                              p.continueScreen->y - 50, 1, "continueText");
  p.continueSiButton = hiddenImage("elements/menuFondoBoton.png", v.continueBotonesAncho,
                                   v.continueBotonesAlto, v.continueSiX, v.continueSiY,
                                   "continueSiButton");
  p.continueSiText = hiddenText(T.continueSiText, 30, v.continueSiX, v.continueSiY, 0,
                                "continueSiText");
  p.continueNoButton = hiddenImage("elements/menuFondoBoton.png", v.continueBotonesAncho,
                                   v.continueBotonesAlto, v.continueNoX, v.continueNoY,
                                   "continueNoButton");
  p.continueNoText = hiddenText(T.continueNoText, 30, v.continueNoX, v.continueNoY, 0,
                                "continueNoText");
  // Longer translations ("Recommencer ?") shrink to the panel and the buttons.
  ajustarLetras(p.continueText, v.continueAncho - 2 * kBordePanel);
  // The margin is taken off twice, once for each side of the button.
  ajustarLetras(p.continueSiText, v.continueBotonesAncho - 2 * kBordePlaca);
  ajustarLetras(p.continueNoText, v.continueBotonesAncho - 2 * kBordePlaca);
  return p;
}

void fitImage(pf::Object& obj, float maxW, float maxH, bool enlarge) {
  const float w = obj.width(), h = obj.height();
  if (w <= 0 || h <= 0) return;   // nothing to fit (and no division by zero)
  // Starts from the height and switches to the width only if the result would be too wide. An
  // object of 200 by 100 in a 50 by 50 box gets 0.5, which would make it 100 wide, so the factor
  // becomes 0.25 and the result is 50 by 25.
  float factor = maxH / h;
  if (maxW < w * factor) factor = maxW / w;
  // An object of 20 by 20 in that box has factor 2.5 and keeps its size unless enlarge is set.
  if (!enlarge && factor > 1) return;
  obj.xScale *= factor;
  obj.yScale *= factor;
}

}  // namespace ostrevia
