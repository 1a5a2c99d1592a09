// Images decoded ahead of need on one background thread of low priority,
// so that a scene built later finds them in memory.
//
// The worker only reads files and makes RGBA32 surfaces (no renderer, no
// console): whatever it cannot decode it drops without a word, and the
// main thread's own load reports it when the game asks for the file. The
// main thread never waits for the worker, except for a file the worker is
// decoding at that moment; a file it takes over before the worker reached
// it is not decoded twice.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace pf {
struct Texture;
}

namespace pf::detail {

// Queues every .png under the asset-relative `folders` (recursively),
// largest first, and starts the worker; a preload already running is
// stopped first. A folder that is missing is skipped.
void startPreload(const std::vector<std::string>& folders);

// The preloaded image of an asset-relative `file`, now the caller's; nullptr
// when it was not queued, failed, or has not been reached yet (then the
// worker leaves it alone). Waits only when the worker is decoding it now.
std::shared_ptr<Texture> takePreloaded(const std::string& file);

// Stops the worker between two files, joins it and frees what it decoded
// but nobody took (Engine::shutdown, through the texture cache's clearing).
void stopPreload();

// Test hooks: keep the worker from starting its next file (held) or let it
// go on; wait (up to `timeoutMs`) until it has nothing left to do, true if
// it finished; whether a worker thread exists; how many files it decoded.
void holdPreload(bool held);
bool waitPreloadIdle(int timeoutMs);
bool preloadRunning();
int preloadDecoded();   // since the last startPreload
// Test hook: an image's size and its pixels, RGBA row by row (empty when it
// is not an RGBA32 image, as every texture must be).
struct TexturePixels {
  int w = 0, h = 0;
  std::vector<unsigned char> rgba;
};
TexturePixels texturePixels(const std::shared_ptr<Texture>& t);

}  // namespace pf::detail
