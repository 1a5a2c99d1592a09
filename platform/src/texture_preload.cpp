// The background image decoder: a queue of files, one worker, and the
// hand-over of what it decoded to the texture cache.
#include "texture_preload.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>
#include <unordered_map>

#if defined(__linux__)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include "asset_file.h"
#include "internal.h"
#include "platform/display.h"
#include "platform/storage.h"

namespace fs = std::filesystem;

namespace pf::detail {
namespace {

enum class Step { Queued, Busy, Ready, Failed, Taken };

struct Job {
  std::string name;   // asset-relative, "animations/Cron_Sword.png"
  std::string path;
};

struct Preload {
  std::mutex m;
  std::condition_variable cv;
  std::vector<Job> queue;                         // in decoding order
  std::size_t next = 0;                           // first job not started
  std::unordered_map<std::string, Step> steps;    // by name
  std::unordered_map<std::string, SDL_Surface*> ready;
  bool stop = false, held = false, alive = false;
  int decoded = 0;
  std::thread worker;
};
Preload& P() {
  static auto* p = new Preload;   // never destroyed: safe at exit
  return *p;
}

std::string normalName(const std::string& file) { return fs::path(file).lexically_normal().generic_string(); }

void lowerPriority() {
#if defined(__linux__)
  // Threads are scheduled one by one on Linux: this one alone gets the lowest share.
  setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 19);
#else
  SDL_SetThreadPriority(SDL_THREAD_PRIORITY_LOW);
#endif
}

// The file as an RGBA32 surface, as detail::loadTexturePath makes it; nullptr on failure.
SDL_Surface* decode(const std::string& path) {
  SDL_Surface* s = loadImageFile(path, nullptr);
  if (!s || s->format->format == SDL_PIXELFORMAT_RGBA32) return s;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  return rgba;
}

void work() {
  lowerPriority();
  Preload& p = P();
  std::unique_lock lock(p.m);
  while (true) {
    p.cv.wait(lock, [&] { return p.stop || !p.held; });
    if (p.stop || p.next >= p.queue.size()) break;
    const Job job = p.queue[p.next++];
    Step& step = p.steps[job.name];
    if (step != Step::Queued) continue;   // the main thread took it over
    step = Step::Busy;
    lock.unlock();
    SDL_Surface* s = decode(job.path);
    lock.lock();
    ++p.decoded;
    if (s) p.ready[job.name] = s;
    p.steps[job.name] = s ? Step::Ready : Step::Failed;
    p.cv.notify_all();
  }
  p.alive = false;
  p.cv.notify_all();
}

// Every .png under `folder` with its size, for the decoding order.
void collect(const std::string& folder, std::vector<std::pair<std::uintmax_t, Job>>& out) {
  const fs::path root = System::assetPath(folder);
  std::error_code ec;
  for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec) || it->path().extension() != ".png") continue;
    const auto size = it->file_size(ec);
    if (ec) {
      ec.clear();
      continue;
    }
    std::string name = (fs::path(folder) / it->path().lexically_relative(root)).lexically_normal().generic_string();
    out.push_back({size, Job{std::move(name), it->path().string()}});
  }
}

}  // namespace

void startPreload(const std::vector<std::string>& folders) {
  stopPreload();
  std::vector<std::pair<std::uintmax_t, Job>> found;
  for (const auto& f : folders) collect(f, found);
  // Largest first: the big sprite sheets take the longest and are wanted by most rooms.
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first > b.first : a.second.name < b.second.name;
  });
  Preload& p = P();
  std::lock_guard lock(p.m);
  p.decoded = 0;
  for (auto& [size, job] : found) {
    if (!p.steps.emplace(job.name, Step::Queued).second) continue;   // named by two folders
    p.queue.push_back(std::move(job));
  }
  if (p.queue.empty()) return;
  p.alive = true;
  p.worker = std::thread(work);
}

std::shared_ptr<Texture> takePreloaded(const std::string& file) {
  Preload& p = P();
  std::unique_lock lock(p.m);
  if (p.steps.empty()) return nullptr;
  const std::string name = normalName(file);
  auto it = p.steps.find(name);
  if (it == p.steps.end()) return nullptr;
  // Waiting is short: the file is already being decoded.
  p.cv.wait(lock, [&] { return it->second != Step::Busy; });
  const Step was = it->second;
  it->second = Step::Taken;
  if (was != Step::Ready) return nullptr;
  auto r = p.ready.find(name);
  SDL_Surface* s = r->second;
  p.ready.erase(r);
  lock.unlock();
  return textureFromSurface(s, file);
}

void stopPreload() {
  Preload& p = P();
  {
    std::lock_guard lock(p.m);
    p.stop = true;
    p.cv.notify_all();
  }
  if (p.worker.joinable()) p.worker.join();
  std::lock_guard lock(p.m);
  for (auto& [name, s] : p.ready) SDL_FreeSurface(s);
  p.ready.clear();
  p.steps.clear();
  p.queue.clear();
  p.next = 0;
  p.stop = false;
  p.alive = false;
}

void holdPreload(bool held) {
  Preload& p = P();
  std::lock_guard lock(p.m);
  p.held = held;
  p.cv.notify_all();
}

bool waitPreloadIdle(int timeoutMs) {
  Preload& p = P();
  std::unique_lock lock(p.m);
  return p.cv.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return !p.alive; });
}

bool preloadRunning() {
  Preload& p = P();
  std::lock_guard lock(p.m);
  return p.alive;
}

int preloadDecoded() {
  Preload& p = P();
  std::lock_guard lock(p.m);
  return p.decoded;
}

TexturePixels texturePixels(const std::shared_ptr<Texture>& t) {
  TexturePixels out;
  if (!t || !t->surface || t->surface->format->format != SDL_PIXELFORMAT_RGBA32) return out;
  const SDL_Surface* s = t->surface;
  out.w = s->w;
  out.h = s->h;
  out.rgba.reserve(std::size_t(s->w) * std::size_t(s->h) * 4);
  for (int y = 0; y < s->h; ++y) {
    const auto* row = static_cast<const unsigned char*>(s->pixels) + std::ptrdiff_t(y) * s->pitch;
    out.rgba.insert(out.rgba.end(), row, row + std::ptrdiff_t(s->w) * 4);
  }
  return out;
}

}  // namespace pf::detail

namespace pf {

void Display::preloadImages(const std::vector<std::string>& assetFolders) { detail::startPreload(assetFolders); }

}  // namespace pf
