// One frame of the engine (update and draw, software renderer, 560x420) with a
// full screen of 32 px tiles and 50 animated sprites, beside a baseline that
// draws the same textures with bare SDL calls on the same renderer; the
// engine frames report their heap allocations (alloc_count.cpp), to show that
// a steady frame makes none.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

#include "frame_loop.h"
#include "internal.h"
#include "platform/platform.h"

namespace {

constexpr int kTile = 32, kCols = 18, kRows = 14, kSprites = 50;

// A generated image: w x h, cells of `cell` px in changing colours.
std::shared_ptr<pf::Texture> makeTexture(int w, int h, int cell, const char* name) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + 4 * x;
      int c = (x / cell) * 7 + (y / cell) * 13;
      p[0] = Uint8(40 + c * 29 % 200);
      p[1] = Uint8(60 + (x % cell) * 3);
      p[2] = Uint8(80 + (y % cell) * 3);
      p[3] = (x % cell == 0 || y % cell == 0) ? 0 : 255;   // a transparent edge
    }
  return pf::detail::textureFromSurface(s, name);
}

// A tile layer drawn through the engine's DrawContext, culled to the view.
class TileLayer : public pf::CustomDraw {
 public:
  explicit TileLayer(std::shared_ptr<pf::Texture> t) : tiles_(std::move(t)) {
    width_ = kCols * kTile;
    height_ = kRows * kTile;
    anchorX = anchorY = 0;
  }
  void draw(pf::DrawContext& ctx) override {
    auto v = ctx.visibleLocal();
    int c0 = std::max(0, int(v.x) / kTile), r0 = std::max(0, int(v.y) / kTile);
    int c1 = std::min(kCols, int(v.x + v.w) / kTile + 1), r1 = std::min(kRows, int(v.y + v.h) / kTile + 1);
    for (int r = r0; r < r1; ++r)
      for (int c = c0; c < c1; ++c) {
        int id = (r * 5 + c * 3) % 16;
        ctx.blit(tiles_, {(id % 4) * kTile, (id / 4) * kTile, kTile, kTile}, float(c * kTile),
                 float(r * kTile), kTile, kTile);
      }
  }

 private:
  std::shared_ptr<pf::Texture> tiles_;
};

struct World {
  std::shared_ptr<pf::Texture> tiles, sheetTex;
  std::shared_ptr<TileLayer> layer;
  std::vector<pf::SpritePtr> sprites;
};

World& setUp() {
  static World* w = nullptr;
  if (w) return *w;
  pf::Options o;
  o.headless = true;
  std::string err;
  if (!pf::Engine::init(o, &err)) {
    std::fprintf(stderr, "engine: %s\n", err.c_str());
    std::exit(1);
  }
  w = new World;
  w->tiles = makeTexture(4 * kTile, 4 * kTile, kTile, "bench/tiles");
  w->sheetTex = makeTexture(12 * 32, 8 * 32, 32, "bench/sheet");
  w->layer = std::make_shared<TileLayer>(w->tiles);
  pf::Display::stage().insert(w->layer);
  auto sheet = std::make_shared<pf::ImageSheet>(w->sheetTex, "bench/sheet", pf::SheetOptions{32, 32, 96});
  for (int i = 0; i < kSprites; ++i) {
    pf::Sequence walk;
    walk.name = "walk";
    walk.start = 1 + (i % 4) * 12;
    walk.count = 3;
    walk.time = 300;
    auto s = pf::Display::newSprite(sheet, {walk});
    s->x = float(20 + (i * 53) % 520);
    s->y = float(20 + (i * 31) % 380);
    s->play();
    w->sprites.push_back(s);
  }
  return *w;
}

void BM_EngineFrame(benchmark::State& state) {
  setUp();
  pf::Engine::stepFrames(120);   // warm caches and vectors
  bench::timeEngineFrames(state);
}

// The same picture with bare SDL calls.
void bareFrame(World& w, int tick) {
  SDL_Renderer* r = pf::detail::renderer();
  SDL_Texture* tiles = pf::detail::sdlTexture(*w.tiles);
  SDL_Texture* sheet = pf::detail::sdlTexture(*w.sheetTex);
  {
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    for (int row = 0; row < kRows; ++row)
      for (int c = 0; c < kCols; ++c) {
        int id = (row * 5 + c * 3) % 16;
        SDL_Rect src{(id % 4) * kTile, (id / 4) * kTile, kTile, kTile};
        SDL_Rect dst{c * kTile, row * kTile, kTile, kTile};
        SDL_RenderCopy(r, tiles, &src, &dst);
      }
    for (int i = 0; i < kSprites; ++i) {
      int f = (i % 4) * 12 + (tick / 3) % 3;
      SDL_Rect src{(f % 12) * 32, (f / 12) * 32, 32, 32};
      SDL_Rect dst{4 + (i * 53) % 520, 4 + (i * 31) % 380, 32, 32};
      SDL_RenderCopy(r, sheet, &src, &dst);
    }
  }
}

void BM_BareSdlFrame(benchmark::State& state) {
  World& w = setUp();
  int tick = 0;
  for (auto _ : state) bareFrame(w, ++tick);
}

// Both frames alternately in one loop, so a busy machine slows both alike.
void BM_PairedRatio(benchmark::State& state) {
  World& w = setUp();
  pf::Engine::stepFrames(120);
  double engineNs = 0, bareNs = 0;
  int tick = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    pf::Engine::step();
    auto t1 = std::chrono::steady_clock::now();
    bareFrame(w, ++tick);
    auto t2 = std::chrono::steady_clock::now();
    engineNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
    bareNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
  }
  double n = double(std::max<std::int64_t>(1, state.iterations()));
  state.counters["engine_us"] = engineNs / n / 1000;
  state.counters["bare_us"] = bareNs / n / 1000;
  state.counters["ratio"] = bareNs > 0 ? engineNs / bareNs : 0;
}

// The same frame with a real room map from the generated assets in place of the tile layer.
void BM_RealMapFrame(benchmark::State& state) {
  World& w = setUp();
  std::string err;
  auto map = pf::TileMap::load("maps/level0.json", &err);
  if (!map) {
    state.SkipWithError(("no room map (build the assets first): " + err).c_str());
    return;
  }
  w.layer->isVisible = false;
  pf::Display::stage().insert(1, map->group());
  pf::Engine::stepFrames(120);
  bench::timeEngineFrames(state);
  map->destroy();
  w.layer->isVisible = true;
}

}  // namespace

BENCHMARK(BM_BareSdlFrame)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_PairedRatio)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_RealMapFrame)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK_MAIN();
