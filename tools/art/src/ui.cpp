// Interface pieces: buttons and panels (nine-slice shapes with a light top
// edge), arrows, icons, flags, the loading bar and the language buttons.
#include <cmath>
#include <map>

#include "painters.h"

namespace art {

namespace {

const Ramp kPanel{Night, Indigo, Navy, Blue, Black};
const Ramp kParch{Ochre, Tan, Skin, White, Umber};
const Ramp kGreenB{Olive, Green, Lime, White, OliveDark};
const Ramp kRedB{Plum, Red, Rose, Pink, Night};
const Ramp kBlueB{Indigo, Blue, Sky, Ice, Night};
const Ramp kGoldB{Ochre, Yellow, Yellow, White, Umber};
const Ramp kDarkB{Black, Night, Slate, Ash, Black};
const Ramp kStoneB{Slate, DimGrey, Grey, Steel, Night};

// A rounded box filling (x, y, w, h): outline, a light band on top, a dark
// band at the bottom. Its corners and edges do not depend on the size, so it
// stretches like a nine-slice.
void panel(Image& im, int x, int y, int w, int h, const Ramp& r, uint8_t alpha = 255, int border = 2) {
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      int dx = std::min(i, w - 1 - i), dy = std::min(j, h - 1 - j);
      if (dx + dy < 2) continue;  // cut corners
      Pal p = r.base;
      if (dx == 0 || dy == 0 || dx + dy == 2) p = r.outline;
      else if (j < border + 1) p = r.high;
      else if (j < border + 3) p = r.light;
      else if (j >= h - border - 1) p = r.shadow;
      else if (i < border + 1) p = r.light;
      else if (i >= w - border - 1) p = r.shadow;
      im.put(x + i, y + j, pal(p, p == r.base ? alpha : 255));
    }
}
void panel(Image& im, const Ramp& r, uint8_t alpha = 255) {
  panel(im, 0, 0, im.w(), im.h(), r, alpha);
  // Large panels get an inset line, so that they read as framed boards.
  if (im.w() >= 120 && im.h() >= 60) {
    int t = 6, w = im.w(), h = im.h();
    for (int i = t; i < w - t; ++i) im.put(i, t, r.shadow), im.put(i, h - t - 1, r.light);
    for (int j = t; j < h - t; ++j) im.put(t, j, r.shadow), im.put(w - t - 1, j, r.light);
  }
}

// A frame only: border of `t` pixels, transparent inside.
void frameOnly(Image& im, const Ramp& r, int t) {
  panel(im, r);
  for (int j = t; j < im.h() - t; ++j)
    for (int i = t; i < im.w() - t; ++i) im.put(i, j, Rgba{});
  for (int i = t; i < im.w() - t; ++i) im.put(i, t, r.outline), im.put(i, im.h() - t - 1, r.outline);
  for (int j = t; j < im.h() - t; ++j) im.put(t, j, r.outline), im.put(im.w() - t - 1, j, r.outline);
}

void arrowShape(Image& im, double cx, double cy, double size, double angle, Pal fill, Pal edge) {
  auto rot = [&](double x, double y) {
    return std::pair<double, double>{cx + x * std::cos(angle) - y * std::sin(angle),
                                     cy + x * std::sin(angle) + y * std::cos(angle)};
  };
  std::vector<std::pair<double, double>> pts = {rot(size, 0),           rot(0, -size * 0.9),      rot(0, -size * 0.4),
                                                rot(-size, -size * 0.4), rot(-size, size * 0.4), rot(0, size * 0.4),
                                                rot(0, size * 0.9)};
  Image layer(im.w(), im.h());
  fillPolygon(layer, pts, pal(fill));
  outline(layer, edge);
  blit(im, layer, 0, 0);
}

void roundButton(Image& im, const Ramp& r) {
  double c = im.w() / 2.0, rad = im.w() / 2.0 - 1;
  fillCircle(im, c, c + 1, rad, r.outline);
  shadedEllipse(im, c, c, rad - 1, rad - 1, r);
  ring(im, c, c, rad - 1, rad, pal(r.outline));
}

void icon(Image& im, const std::string& name) {
  int n = im.w();
  double c = n / 2.0;
  if (name == "coin") {
    shadedEllipse(im, c, c, c - 2, c - 2, kGoldB);
    ring(im, c, c, c - 6, c - 5, pal(Ochre));
    fillRect(im, int(c) - 1, int(c) - 5, 3, 10, Ochre);
    outline(im, Umber);
  } else if (name == "star") {
    std::vector<std::pair<double, double>> pts;
    for (int k = 0; k < 10; ++k) {
      double a = -1.5708 + k * 0.6283, rr = k % 2 ? c * 0.42 : c - 2;
      pts.push_back({c + rr * std::cos(a), c + 1 + rr * std::sin(a)});
    }
    fillPolygon(im, pts, pal(Yellow));
    fillPolygon(im, {{c, 4}, {c - 3, c}, {c, c}}, pal(White));
    outline(im, Ochre);
  } else if (name == "optionsButton") {
    roundButton(im, kStoneB);
    for (int k = 0; k < 8; ++k) {
      double a = k * 0.785;
      fillCircle(im, c + (c - 7) * std::cos(a), c + (c - 7) * std::sin(a), 2.6, Ice);
    }
    fillCircle(im, c, c, c - 8, Ice);
    fillCircle(im, c, c, 3, DimGrey);
  } else if (name == "exitButton") {
    roundButton(im, kRedB);
    thickLine(im, 10, 10, n - 10, n - 10, 2, pal(White));
    thickLine(im, n - 10, 10, 10, n - 10, 2, pal(White));
  } else if (name == "leaderBoards") {
    roundButton(im, kBlueB);
    fillRect(im, 12, 26, 8, 12, Ice), fillRect(im, 21, 16, 8, 22, Yellow), fillRect(im, 30, 22, 8, 16, Steel);
    frameRect(im, 12, 26, 8, 12, Night), frameRect(im, 21, 16, 8, 22, Night), frameRect(im, 30, 22, 8, 16, Night);
  } else if (name == "achievementsButton") {
    roundButton(im, kGreenB);
    fillRect(im, 16, 12, 18, 12, Yellow);
    fillEllipse(im, 25, 24, 9, 6, pal(Yellow));
    fillRect(im, 23, 28, 4, 6, Ochre), fillRect(im, 18, 34, 14, 4, Ochre);
    ring(im, 15, 18, 3, 4.5, pal(Yellow)), ring(im, 35, 18, 3, 4.5, pal(Yellow));
    fillRect(im, 19, 14, 3, 8, White);
  } else if (name == "creditos") {
    roundButton(im, kParch);
    fillRect(im, 11, 10, 18, 21, Skin);
    for (int y = 14; y < 28; y += 4) fillRect(im, 13, y, 14, 1, Umber);
    fillRect(im, 9, 9, 22, 3, Tan), fillRect(im, 9, 29, 22, 3, Tan);
  } else if (name == "infoButton") {
    roundButton(im, kBlueB);
    fillRect(im, int(c) - 2, 17, 5, 14, White);
    fillRect(im, int(c) - 2, 10, 5, 4, White);
  } else if (name == "backButton") {
    roundButton(im, kRedB);
    arrowShape(im, c, c, c * 0.55, 3.14159, White, Night);
  } else if (name == "volumenMenos" || name == "volumenMas") {
    panel(im, kBlueB);
    fillRect(im, 12, int(c) - 2, n - 24, 5, White);
    if (name == "volumenMas") fillRect(im, int(c) - 2, 12, 5, n - 24, White);
  } else if (name == "volumenRaya") {
    panel(im, int(c) - 6, 6, 12, n - 12, kGreenB);
  } else if (name == "upgradeButton") {
    roundButton(im, kGreenB);
    arrowShape(im, c, c, c * 0.55, -1.5708, White, OliveDark);
  } else if (name == "worldMapFlechas") {
    arrowShape(im, c, c, c * 0.75, 0, Yellow, Umber);
    arrowShape(im, c - 3, c - 3, c * 0.3, 0, White, Yellow);
  } else if (name == "ArrowWorldVerde") {
    arrowShape(im, c, c, c * 0.8, 1.5708, Lime, OliveDark);
    fillRect(im, int(c) - 1, 5, 2, 10, White);
  } else if (name == "crystalDM1") {
    fillPolygon(im, {{6, 1}, {11, 8}, {10, 17}, {6, 23}, {2, 17}, {1, 8}}, pal(Green));
    fillPolygon(im, {{6, 1}, {1, 8}, {2, 17}, {6, 23}, {5, 12}}, pal(Lime));
    im.put(4, 8, White);
  }
}

void flag(Image& im, const std::string& which) {
  int w = im.w(), h = im.h();
  // A banner hanging from a rod, with a notched bottom.
  int top = 10, bottom = h - 6;
  Image cloth(w, h);
  auto band = [&](int x, int y, int bw, int bh, Pal p) { fillRect(cloth, x, y, bw, bh, p); };
  if (which == "SpainFlag") {
    int hh = bottom - top;
    band(6, top, w - 12, hh, Red);
    band(6, top + hh / 4, w - 12, hh / 2, Yellow);
  } else if (which == "Flag_FR") {
    int bw = (w - 12) / 3;
    band(6, top, bw, bottom - top, Blue);
    band(6 + bw, top, bw, bottom - top, White);
    band(6 + 2 * bw, top, w - 12 - 2 * bw, bottom - top, Red);
  } else {
    band(6, top, w - 12, bottom - top, Indigo);
    double x0 = 6, y0 = top, x1 = w - 6, y1 = bottom;
    thickLine(cloth, x0, y0, x1, y1, 9, pal(White));
    thickLine(cloth, x1, y0, x0, y1, 9, pal(White));
    thickLine(cloth, x0, y0, x1, y1, 3.5, pal(Red));
    thickLine(cloth, x1, y0, x0, y1, 3.5, pal(Red));
    band(int(w / 2) - 14, top, 28, bottom - top, White);
    band(6, (top + bottom) / 2 - 14, w - 12, 28, White);
    band(int(w / 2) - 8, top, 16, bottom - top, Red);
    band(6, (top + bottom) / 2 - 8, w - 12, 16, Red);
    // The diagonals' round ends reach past the corners: keep the cloth's edge.
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i)
        if (i < 6 || i >= w - 6 || j < top || j >= bottom) cloth.put(i, j, Rgba{});
  }
  // Notch and folds.
  fillPolygon(cloth, {{w / 2.0 - 20, double(bottom)}, {w / 2.0, bottom - 18.0}, {w / 2.0 + 20, double(bottom)}}, Rgba{});
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      Rgba c = cloth.get(i, j);
      if (!c.a) continue;
      cloth.put(i, j, c);
    }
  for (int j = 0; j < h; ++j) {
    Rgba fold = pal(Night, 60);
    for (int x : {w / 4, w / 2 + w / 5}) cloth.blend(x, j, cloth.get(x, j).a ? fold : Rgba{});
  }
  Image bannerOnly = cloth;
  outline(bannerOnly, Night);
  blit(im, bannerOnly, 0, 0);
  fillRect(im, 2, top - 5, w - 4, 5, Brown);
  fillRect(im, 2, top - 5, w - 4, 1, Tan);
  fillCircle(im, 3, top - 3, 3, Yellow), fillCircle(im, w - 4, top - 3, 3, Yellow);
}

// The same words as the continue prompt of the text tables (languages/).
struct Lang {
  std::string title, yes;
};
const std::map<std::string, Lang>& langs() {
  static const std::map<std::string, Lang> l = {
      {"en", {"Restart ?", "YES"}}, {"es", {"Reintentar ?", "SI"}}, {"fr", {"Recommencer ?", "OUI"}}};
  return l;
}

int fitSize(const Font& f, const std::string& text, int maxW, int maxPx) {
  int px = maxPx;
  while (px > 8 && f.width(text, px) > maxW) --px;
  return px;
}

void labelButton(Image& im, const Ramp& r, const std::string& text, const Context& ctx) {
  panel(im, r);
  int px = fitSize(ctx.font, text, im.w() - 10, 16);
  ctx.font.drawCentred(im, text, im.w() / 2, im.h() / 2, px, White, Night);
}

}  // namespace

void paintElement(Image& im, const std::string& name, const Context& ctx) {
  int w = im.w(), h = im.h();
  static const std::map<std::string, double> arrows = {
      {"flechaDerecha", 0}, {"flechaAbajo", 1.5708}, {"flechaIzquierda", 3.14159}, {"flechaArriba", -1.5708}};
  if (auto a = arrows.find(name); a != arrows.end()) {
    fillCircle(im, w / 2.0, h / 2.0 + 1, w / 2.0 - 2, Black);
    shadedEllipse(im, w / 2.0, h / 2.0, w / 2.0 - 3, h / 2.0 - 3, Ramp{Night, Slate, Ash, Grey, Black});
    ring(im, w / 2.0, h / 2.0, w / 2.0 - 3, w / 2.0 - 2, pal(Steel));
    arrowShape(im, w / 2.0, h / 2.0, w * 0.3, a->second, Ice, Night);
    return;
  }
  if (name == "flechaTransparente") {
    // An invisible touch pad.
    fillRect(im, 0, 0, w, h, pal(Night, 2));
    return;
  }
  auto startsWith = [&](const char* p) { return name.rfind(p, 0) == 0; };
  if (name == "botonAccion" || name == "botonAtaque" || name == "botonSkill") {
    const Ramp& r = name == "botonAccion" ? kGreenB : name == "botonAtaque" ? kRedB : kBlueB;
    panel(im, r);
    Image ic(40, 40);
    if (name == "botonAccion") {
      // An open hand.
      fillRect(ic, 12, 16, 16, 14, Skin);
      for (int k = 0; k < 4; ++k) fillRect(ic, 12 + k * 4, 7 + (k == 0 || k == 3 ? 3 : 0), 3, 10, Skin);
      fillRect(ic, 6, 18, 7, 4, Skin);
      outline(ic, Umber);
    } else if (name == "botonAtaque") {
      thickLine(ic, 8, 32, 30, 8, 2.2, pal(Ice));
      thickLine(ic, 9, 31, 29, 9, 0.8, pal(White));
      thickLine(ic, 7, 22, 18, 33, 1.8, pal(Ochre));
      thickLine(ic, 4, 36, 10, 30, 2, pal(Brown));
      outline(ic, Night);
    } else {
      shadedEllipse(ic, 20, 20, 10, 10, Ramp{Navy, Sky, Cyan, White, Indigo});
      ring(ic, 20, 20, 12, 14, pal(Ice, 160));
      outline(ic, Indigo);
    }
    blit(im, ic, (w - 40) / 2, (h - 40) / 2);
  } else if (name == "mainMenuHUD") {
    panel(im, kDarkB, 230);
  } else if (name == "fondoHUD") {
    panel(im, kPanel, 200);
    fillRect(im, 6, h / 2, w - 12, 1, pal(Indigo));
  } else if (name == "continueFondo") {
    panel(im, kPanel, 235);
  } else if (startsWith("continue_")) {
    auto l = langs().find(name.substr(9));
    if (l == langs().end()) return;
    panel(im, kPanel, 235);
    int px = fitSize(ctx.font, l->second.title, w - 24, 32);
    ctx.font.drawCentred(im, l->second.title, w / 2, h / 2 - 50, px, White, Night);
  } else if (name == "menuFondoBoton") {
    panel(im, kParch);
  } else if (startsWith("siButton_")) {
    auto l = langs().find(name.substr(9));
    if (l == langs().end()) return;
    labelButton(im, kGreenB, l->second.yes, ctx);
  } else if (name == "noButton") {
    labelButton(im, kRedB, "NO", ctx);
  } else if (name == "loadingBorde") {
    frameOnly(im, kStoneB, 3);
  } else if (startsWith("loading")) {
    int pct = std::atoi(name.c_str() + 7);
    if (pct <= 0) return;
    int fillW = (w - 8) * pct / 100;
    panel(im, 4, 4, fillW, h - 8, Ramp{Umber, Orange, Yellow, White, Plum});
  } else if (name == "UK_Flag" || name == "SpainFlag" || name == "Flag_FR") {
    flag(im, name);
  } else if (name == "seleccion" || name == "seleccionDM") {
    frameOnly(im, kGoldB, 4);
  } else if (name == "margenHeroes" || name == "margenDM") {
    frameOnly(im, kStoneB, 4);
  } else if (name == "volumenFondo") {
    panel(im, kPanel, 220);
  } else if (name == "compraPJ") {
    // A parchment frame round a dark window: the dialogs write white, light
    // blue, gold and green texts on it.
    panel(im, kParch);
    panel(im, 8, 8, w - 16, h - 16, kPanel);
  } else if (name == "upgradeGreen" || name == "upgradeRed") {
    panel(im, name == "upgradeGreen" ? kGreenB : kRedB);
  } else {
    icon(im, name);
  }
}

}  // namespace art
