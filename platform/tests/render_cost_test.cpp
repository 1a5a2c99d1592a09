// What the software renderer spares itself: objects too faint to see are
// not drawn (but still touched), parts that fall wholly off the screen or
// outside their group's clip are not sent to SDL, opaque parts are copied
// without blending, and tints, fades and stretches are prepared once and
// re-tinted in place, all with the pixels of a plain stretch, tint and blend.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "draw_counts.h"
#include "engine_fixture.h"

namespace pf::detail {   // engine hook (tilemap_pixels.cpp)
bool writePngRgba(const std::string& file, int w, int h, const std::vector<unsigned char>& rgba);
}  // namespace pf::detail

namespace {

namespace fs = std::filesystem;
using pf::detail::drawCacheCounts;

struct Art {
  int w = 0, h = 0;
  std::vector<unsigned char> px;
  unsigned char* at(int x, int y) { return &px[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4]; }
};

// 64 by 32: the left 32-pixel cell opaque, the right one with a clear hole
// and half-transparent rows; every pixel its own colour.
Art cellsArt() {
  Art a{64, 32, std::vector<unsigned char>(64 * 32 * 4)};
  for (int y = 0; y < a.h; ++y)
    for (int x = 0; x < a.w; ++x) {
      unsigned char* p = a.at(x, y);
      p[0] = (unsigned char)(20 + 3 * x), p[1] = (unsigned char)(240 - 5 * y), p[2] = (unsigned char)(7 * (x + y));
      p[3] = 255;
      if (x >= 32 && y >= 8 && y < 16) p[3] = (unsigned char)(10 * (x - 32) + 5);
      if (x >= 40 && x < 56 && y >= 20) p[3] = 0;
    }
  return a;
}

// The art stretched twice over (nearest) and tinted as the renderer tints:
// each channel times the 8-bit modulation, rounded.
Art bakedArt(Art a, const unsigned k[4]) {
  Art b{a.w * 2, a.h * 2, std::vector<unsigned char>(std::size_t(a.w) * a.h * 16)};
  for (int y = 0; y < b.h; ++y)
    for (int x = 0; x < b.w; ++x)
      for (int c = 0; c < 4; ++c) b.at(x, y)[c] = (unsigned char)((a.at(x / 2, y / 2)[c] * k[c] + 127) / 255);
  return b;
}

// A sequence that shows one frame of the sheet.
pf::Sequence frameOf(int n) {
  pf::Sequence s;
  s.name = "frame" + std::to_string(n);
  s.start = n;
  return s;
}

class RenderCost : public pf::testing::HeadlessEngine {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("ostrevia-render-cost-" + std::to_string(::getpid()));
    fs::create_directories(root_);
    const Art cells = cellsArt();
    ASSERT_TRUE(pf::detail::writePngRgba((root_ / "cells.png").string(), cells.w, cells.h, cells.px));
    pf::Options o;
    o.assetDir = root_.string();
    start(o);
    pf::Display::setBackground(0.2f, 0.3f, 0.4f);
  }
  void TearDown() override {
    HeadlessEngine::TearDown();
    fs::remove_all(root_);
  }
  void writeArt(const std::string& name, const Art& a) {
    ASSERT_TRUE(pf::detail::writePngRgba((root_ / name).string(), a.w, a.h, a.px));
  }
  // Every pixel of the last frame.
  static std::vector<unsigned char> frame() {
    std::vector<unsigned char> out;
    out.reserve(560 * 420 * 4);
    unsigned char p[4];
    for (int y = 0; y < 420; ++y)
      for (int x = 0; x < 560; ++x) {
        pf::detail::pixelAt(x, y, p);
        out.insert(out.end(), p, p + 4);
      }
    return out;
  }
  // A backdrop with stripes, so that a blend shows against every colour.
  static void backdrop() {
    for (int i = 0; i < 8; ++i) {
      auto r = pf::Display::newRect(float(i * 70), 0, 70, 420);
      r->anchorX = r->anchorY = 0;
      r->setFillColor(0.1f * float(i), 1 - 0.1f * float(i), 0.5f);
    }
  }
  static pf::ImagePtr image(const std::string& file, float w, float h, float x, float y) {
    auto img = pf::Display::newImageRect(file, w, h);
    img->anchorX = img->anchorY = 0;
    img->x = x;
    img->y = y;
    return img;
  }
  fs::path root_;
};

TEST_F(RenderCost, ObjectsTooFaintToSeeAreNotDrawnButStillTakeTouches) {
  struct Case {
    float imageAlpha, groupAlpha;
    bool drawn;
  };
  const Case cases[] = {
      {0.01f, 1, false},   // the room's screen-wide touch area
      {0.0199f, 1, false},
      {1, 0.01f, false},   // a group that faint hides what it holds
      {0.1f, 0.1f, false}, // the product counts
      {0.02f, 1, true},
      {0.5f, 0.5f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.imageAlpha) + " in a group at " + std::to_string(c.groupAlpha));
    auto bg = pf::Display::newRect(0, 0, 560, 420);
    bg->anchorX = bg->anchorY = 0;
    bg->setFillColor(0, 0, 0);
    auto group = std::make_shared<pf::Group>();
    pf::Display::stage().insert(group);
    group->alpha = c.groupAlpha;
    auto img = image("cells.png", 320, 160, 100, 100);   // bright over black: any blend shows
    group->insert(img);
    img->alpha = c.imageAlpha;
    int touches = 0;
    img->onTouch([&](const pf::TouchEvent& e) {
      touches += e.phase == pf::Phase::Began;
      return true;
    });
    step();
    EXPECT_EQ(pixel(150, 120) != (Rgb{0, 0, 0}), c.drawn);
    pf::Engine::injectTouch(pf::Phase::Began, 150, 120);
    pf::Engine::injectTouch(pf::Phase::Ended, 150, 120);
    step();
    EXPECT_EQ(touches, 1);
    img->removeSelf();
    group->removeSelf();
    bg->removeSelf();
  }
}

// A 32-pixel cell placed at each edge of the screen and of a group's clip:
// wholly beyond it nothing is sent, one pixel inside it is drawn with the
// cell's own pixels, flipped and stretched too.
TEST_F(RenderCost, PartsOffTheScreenOrOutsideTheClipAreNotSentAndTheirEdgesAreDrawn) {
  struct Case {
    const char* what;
    float x, y, xScale;
    bool clipped;      // in a group clipped to (200, 150)-(300, 250)
    bool sent;
    int px, py;        // a screen pixel the cell covers, when sent
    int artX, artY;    // the cell's pixel shown there
  };
  const Case cases[] = {
      {"left of the screen", -32, 100, 1, false, false, 0, 0, 0, 0},
      {"its last column on the screen", -31, 100, 1, false, true, 0, 105, 31, 5},
      {"flipped, its first column on the screen", -31, 100, -1, false, true, 0, 105, 0, 5},
      {"stretched, two pixels on the screen", -62, 100, 2, false, true, 1, 110, 31, 5},
      {"right of the screen", 560, 100, 1, false, false, 0, 0, 0, 0},
      {"its first column on the screen", 559, 100, 1, false, true, 559, 105, 0, 5},
      {"above the screen", 100, -32, 1, false, false, 0, 0, 0, 0},
      {"its last row on the screen", 100, -31, 1, false, true, 110, 0, 10, 31},
      {"below the screen", 100, 420, 1, false, false, 0, 0, 0, 0},
      {"its first row on the screen", 100, 419, 1, false, true, 110, 419, 10, 0},
      {"left of the clip", 168, 160, 1, true, false, 0, 0, 0, 0},
      {"its last column in the clip", 169, 160, 1, true, true, 200, 170, 31, 10},
      {"below the clip", 210, 250, 1, true, false, 0, 0, 0, 0},
      {"its first row in the clip", 210, 249, 1, true, true, 215, 249, 5, 0},
  };
  Art art = cellsArt();
  auto sheet = pf::Display::newImageSheet("cells.png", pf::SheetOptions{32, 32, 2});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto group = pf::Display::newGroup();
    if (c.clipped) group->clip = pf::Object::Bounds{200, 150, 100, 100};
    auto cell = pf::Display::newSprite(sheet, {frameOf(1)}, group.get());
    cell->anchorX = cell->anchorY = 0;
    cell->x = c.x, cell->y = c.y;
    cell->xScale = c.xScale, cell->yScale = std::fabs(c.xScale);
    if (c.xScale < 0) cell->x += 32;   // flipped about its left edge: the same box
    const pf::detail::DrawCacheCounts before = drawCacheCounts();
    step();
    // The cell is opaque: each copy of it sent is counted as an unblended one.
    EXPECT_EQ(drawCacheCounts().opaqueCopies - before.opaqueCopies, c.sent ? 1 : 0);
    EXPECT_EQ(drawCacheCounts().offView - before.offView, c.sent ? 0 : 1);
    if (c.sent) {
      const unsigned char* s = art.at(c.artX, c.artY);
      EXPECT_EQ(pixel(c.px, c.py), (Rgb{s[0], s[1], s[2]}));
    }
    group->removeSelf();
  }
}

TEST_F(RenderCost, OpaquePartsAreCopiedUnblendedWithTheirOwnPixels) {
  backdrop();
  const Art art = cellsArt();
  auto sheet = pf::Display::newImageSheet("cells.png", pf::SheetOptions{32, 32, 2});
  ASSERT_TRUE(sheet);
  const pf::Sequence one = frameOf(1), two = frameOf(2);
  auto opaque = pf::Display::newSprite(sheet, {one});
  auto flipped = pf::Display::newSprite(sheet, {one});
  auto stretched = pf::Display::newSprite(sheet, {one});
  auto holed = pf::Display::newSprite(sheet, {two});
  opaque->x = 100, opaque->y = 100;
  flipped->x = 200, flipped->y = 100, flipped->xScale = -1;
  stretched->x = 300, stretched->y = 100, stretched->xScale = stretched->yScale = 2;
  holed->x = 400, holed->y = 100;
  step();
  const long before = drawCacheCounts().opaqueCopies;
  step();
  EXPECT_EQ(drawCacheCounts().opaqueCopies - before, 3) << "the holed cell is blended, the others are not";
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const unsigned char* s = const_cast<Art&>(art).at(x, y);
      const Rgb want{s[0], s[1], s[2]};
      ASSERT_EQ(pixel(84 + x, 84 + y), want) << x << "," << y;
      ASSERT_EQ(pixel(184 + 31 - x, 84 + y), want) << "flipped " << x << "," << y;
      ASSERT_EQ(pixel(268 + 2 * x + 1, 68 + 2 * y + 1), want) << "stretched " << x << "," << y;
    }
}

// A stretched, tinted, faded image whose tint changes every frame (a pulse)
// looks exactly like the same pixels stretched and tinted beforehand and
// blended plainly, every frame; it is stretched once, and tinted again only
// when its tint changes.
TEST_F(RenderCost, ChangingTintsReuseTheStretchWithTheSamePixels) {
  struct Tint {
    float r, g, b, alpha;   // exact in 8 bits: to8(v) is v * 255 rounded
    unsigned k[4];
  };
  const Tint tints[] = {
      {0.5f, 0.75f, 0.25f, 0.5f, {128, 191, 64, 128}},
      {1, 1, 1, 0.25f, {255, 255, 255, 64}},
      {0.25f, 0.5f, 1, 1, {64, 128, 255, 255}},
      {0.5f, 0.75f, 0.25f, 0.5f, {128, 191, 64, 128}},   // back to the first
  };
  for (std::size_t i = 0; i < std::size(tints); ++i)
    writeArt("baked" + std::to_string(i) + ".png", bakedArt(cellsArt(), tints[i].k));
  backdrop();
  auto img = image("cells.png", 128, 64, 37, 51);
  step();
  const pf::detail::DrawCacheCounts start = drawCacheCounts();
  for (std::size_t i = 0; i < std::size(tints); ++i) {
    SCOPED_TRACE("tint " + std::to_string(i));
    const Tint& t = tints[i];
    img->isVisible = true;
    img->setFillColor(t.r, t.g, t.b);
    img->alpha = t.alpha;
    const long tintsBefore = drawCacheCounts().tints;
    step();
    const std::vector<unsigned char> drawn = frame();
    step();
    EXPECT_EQ(drawCacheCounts().tints - tintsBefore, t.k[0] == 255 && t.k[3] == 255 ? 0 : 1)
        << "tinted once when the tint changes, not again while it holds";
    img->isVisible = false;
    auto ref = image("baked" + std::to_string(i) + ".png", 128, 64, 37, 51);
    step();
    EXPECT_TRUE(drawn == frame()) << "the frame differs from a plain blend of the pre-tinted stretch";
    ref->removeSelf();
  }
  EXPECT_EQ(drawCacheCounts().stretches, start.stretches) << "stretched again though only the tint changed";
}

// A fade over many copies of a few parts (a map's tiles) tints each part
// once per frame, in place: no texture is made while it runs.
TEST_F(RenderCost, AFadeTintsEachPartOncePerFrameWithoutNewCopies) {
  backdrop();
  auto view = std::make_shared<pf::Group>();
  pf::Display::stage().insert(view);
  auto sheet = pf::Display::newImageSheet("cells.png", pf::SheetOptions{32, 32, 2});
  for (int i = 0; i < 40; ++i) {
    auto tile = pf::Display::newSprite(sheet, {frameOf(1 + i % 2)}, view.get());
    tile->x = float(16 + 32 * (i % 16)), tile->y = float(16 + 32 * (i / 16));
  }
  view->alpha = 0.1f;
  step();
  const pf::detail::DrawCacheCounts start = drawCacheCounts();
  for (int f = 1; f <= 8; ++f) {
    view->alpha = 0.1f + 0.1f * float(f);
    step();
  }
  EXPECT_EQ(drawCacheCounts().tints - start.tints, 2 * 8) << "one tint per part and frame, not per tile";
  EXPECT_EQ(drawCacheCounts().copies, start.copies);
  // The last frame, at 1, draws the tiles as they are.
  const long tints = drawCacheCounts().tints;
  view->alpha = 1;
  step();
  EXPECT_EQ(drawCacheCounts().tints, tints);
  EXPECT_EQ(pixel(16, 16), (Rgb{cellsArt().at(16, 16)[0], cellsArt().at(16, 16)[1], cellsArt().at(16, 16)[2]}));
}

}  // namespace
