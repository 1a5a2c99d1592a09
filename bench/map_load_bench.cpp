// Loading a map of many walls and tearing it down again: a checkerboard of
// wall tiles (so no two walls merge into one run, one static body each) of
// about 5,000, 80,000 and 320,000 walls, loaded with a physics world as a
// room loads it, then destroyed as a room ends (the map first, its world
// after) before any physics step. Counters give each phase in ms and the
// microseconds per wall, which stay flat while the cost grows linearly.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "internal.h"
#include "platform/platform.h"

namespace {

namespace fs = std::filesystem;

fs::path benchRoot() {
  static const fs::path root = fs::temp_directory_path() / ("ostrevia-map-load-bench-" + std::to_string(::getpid()));
  return root;
}

void writeFile(const fs::path& p, const std::string& bytes) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << bytes;
}

// A 64x32 24-bit BMP: the floor tile dark, the wall tile light.
void writeTileset(const fs::path& p) {
  const int w = 64, h = 32, row = w * 3;
  const std::uint32_t size = 54 + std::uint32_t(row * h);
  std::string b(size, '\0');
  auto put32 = [&](int at, std::uint32_t v) { for (int i = 0; i < 4; ++i) b[std::size_t(at + i)] = char(v >> (8 * i)); };
  b[0] = 'B';
  b[1] = 'M';
  put32(2, size);
  put32(10, 54);
  put32(14, 40);
  put32(18, w);
  put32(22, h);
  b[26] = 1;
  b[28] = 24;
  put32(34, std::uint32_t(row * h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const auto at = std::size_t(54 + y * row + x * 3);
      b[at] = b[at + 1] = b[at + 2] = char(x < 32 ? 50 : 200);
    }
  writeFile(p, b);
}

// maps/walls<side>.json: side x side tiles, a wall on every other tile.
std::string writeWallMap(int side) {
  const std::string rel = "maps/walls" + std::to_string(side) + ".json";
  const fs::path path = benchRoot() / rel;
  if (fs::exists(path)) return rel;
  std::string data;
  data.reserve(std::size_t(side) * std::size_t(side) * 2);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      if (x || y) data += ',';
      data += (x + y) % 2 ? '2' : '0';
    }
  const std::string s = std::to_string(side);
  writeFile(path,
            "{\"type\":\"map\",\"orientation\":\"orthogonal\",\"width\":" + s + ",\"height\":" + s +
                ",\"tilewidth\":32,\"tileheight\":32,\"infinite\":false,\"tilesets\":[{\"firstgid\":1,"
                "\"name\":\"walls\",\"image\":\"../tilesets/walls.bmp\",\"imagewidth\":64,\"imageheight\":32,"
                "\"tilewidth\":32,\"tileheight\":32,\"columns\":2,\"tilecount\":2,\"margin\":0,\"spacing\":0,"
                "\"tiles\":[{\"id\":1,\"properties\":[{\"name\":\"collision\",\"type\":\"bool\",\"value\":true}]}]}],"
                "\"layers\":[{\"type\":\"tilelayer\",\"name\":\"paredes\",\"width\":" + s + ",\"height\":" + s +
                ",\"visible\":true,\"opacity\":1,\"x\":0,\"y\":0,\"data\":[" + data + "]}]}");
  return rel;
}

void startEngine() {
  static bool started = false;
  if (started) return;
  started = true;
  pf::Options o;
  o.headless = true;
  std::string error;
  if (!pf::Engine::init(o, &error)) {
    std::fprintf(stderr, "map_load_bench: %s\n", error.c_str());
    std::exit(1);
  }
  writeTileset(benchRoot() / "tilesets/walls.bmp");
  pf::System::setAssetDir(benchRoot().string());
}

double msSince(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// Arg: the side of the square map; walls = side * side / 2.
void BM_WallMapLoadAndTeardown(benchmark::State& state) {
  startEngine();
  const int side = int(state.range(0));
  const std::string map = writeWallMap(side);
  double loadMs = 0, teardownMs = 0;
  int bodies = 0;
  for (auto _ : state) {
    const pf::OwnerId owner = pf::detail::newOwner();
    pf::OwnerScope scope(owner);
    pf::Physics::start();
    auto t0 = std::chrono::steady_clock::now();
    std::string error;
    auto loaded = pf::TileMap::load(map, &error);
    loadMs += msSince(t0);
    if (!loaded) {
      state.SkipWithError(error.c_str());
      break;
    }
    bodies = pf::Physics::bodyCount(owner);
    t0 = std::chrono::steady_clock::now();
    loaded->destroy();
    loaded.reset();
    pf::detail::killOwner(owner);
    teardownMs += msSince(t0);
  }
  const double n = double(state.iterations());
  state.counters["walls"] = bodies;
  state.counters["load_ms"] = loadMs / n;
  state.counters["teardown_ms"] = teardownMs / n;
  state.counters["us_per_wall"] = bodies ? (loadMs + teardownMs) / n * 1000.0 / bodies : 0;
}
BENCHMARK(BM_WallMapLoadAndTeardown)->Arg(100)->Arg(400)->Arg(800)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  pf::Engine::shutdown();
  fs::remove_all(benchRoot());
  return 0;
}
