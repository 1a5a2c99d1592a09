// What a player reads on a screen: every text (and figure) named inside the
// visible screen and clear of the others, a button's label on its button.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "support/game_fixture.h"

namespace ostrevia::testing {

inline std::string cajaTexto(const pf::Object::Bounds& b) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "(x %.0f..%.0f, y %.0f..%.0f)", b.x, b.x + b.w, b.y, b.y + b.h);
  return buf;
}

// What an object covers on screen. A text's line box holds the font's
// ascent and descent around the letters, so only the band of 0.8 of its
// (scaled) size around its centre line counts. A sprite's frame keeps a
// transparent margin round the figure: with `recorteFiguras` an eighth of
// the frame each way is left out. Images count whole.
inline pf::Object::Bounds tintaDe(const pf::ObjectPtr& o, bool recorteFiguras) {
  auto b = o->contentBounds();
  auto t = std::dynamic_pointer_cast<pf::Text>(o);
  if (!t) {
    if (!recorteFiguras || !std::dynamic_pointer_cast<pf::Sprite>(o)) return b;
    const float margen = b.w / 8;
    return {b.x + margen, b.y + margen, b.w - 2 * margen, b.h - 2 * margen};
  }
  const float alto = 0.8f * t->options().fontSize * o->yScale;
  if (alto >= b.h) return b;
  b.y += (b.h - alto) / 2;
  b.h = alto;
  return b;
}

inline bool seCruzan(const pf::Object::Bounds& a, const pf::Object::Bounds& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

struct Legibilidad {
  bool recorteFiguras = false;   // sprites without their frame's transparent margin
  bool figurasJuntas = false;    // two sprites may stand on each other (a foe at the hero's feet)
};

// Each shown object of `titulos` lies inside the visible screen and over
// none of those before it.
inline void expectLegibles(const GameFixture& f, const std::vector<std::string>& titulos, Legibilidad l = {}) {
  const pf::Object::Bounds pantalla{pf::Display::screenOriginX(), pf::Display::screenOriginY(),
                                    pf::Display::actualContentWidth(), pf::Display::actualContentHeight()};
  struct Visto {
    std::string titulo;
    pf::Object::Bounds caja;
    bool figura;
  };
  std::vector<Visto> vistos;
  for (const auto& titulo : titulos) {
    auto o = f.find(titulo);
    ASSERT_NE(o, nullptr) << titulo;
    const auto b = tintaDe(o, l.recorteFiguras);
    EXPECT_GE(b.x, pantalla.x) << titulo << " " << cajaTexto(b);
    EXPECT_GE(b.y, pantalla.y) << titulo << " " << cajaTexto(b);
    EXPECT_LE(b.x + b.w, pantalla.x + pantalla.w) << titulo << " " << cajaTexto(b);
    EXPECT_LE(b.y + b.h, pantalla.y + pantalla.h) << titulo << " " << cajaTexto(b);
    const bool figura = std::dynamic_pointer_cast<pf::Sprite>(o) != nullptr;
    for (const Visto& v : vistos) {
      if (l.figurasJuntas && figura && v.figura) continue;
      EXPECT_FALSE(seCruzan(b, v.caja)) << titulo << " " << cajaTexto(b) << " over " << v.titulo << " "
                                        << cajaTexto(v.caja);
    }
    vistos.push_back({titulo, b, figura});
  }
}

// The label's width lies within its button's.
inline void expectEtiquetaEnBoton(const GameFixture& f, const std::string& boton, const std::string& etiqueta) {
  auto bo = f.find(boton), et = f.find(etiqueta);
  ASSERT_TRUE(bo && et) << boton << " / " << etiqueta;
  const auto b = bo->contentBounds(), e = et->contentBounds();
  EXPECT_TRUE(e.x >= b.x && e.x + e.w <= b.x + b.w) << etiqueta << " " << cajaTexto(e) << " on " << cajaTexto(b);
}

}  // namespace ostrevia::testing
