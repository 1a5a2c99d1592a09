/*
 * Measures the widest line of a text and scales the text down when that line exceeds a given
 * width.
 */
#include "shell/toolkit/text_fit.h"

#include <algorithm>
#include <string>

namespace ostrevia {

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
  if (!t) return;
  const float ancho = anchoLetras(*t);
  // Letters 100 wide with maxW 80 get 0.8; a maxW of zero or less gives 1.
  t->xScale = t->yScale = ancho > maxW && ancho > 0 && maxW > 0 ? maxW / ancho : 1.0f;
}

}  // namespace ostrevia
