// ostrevia_artgen: paints every image of the manifest into the asset tree.
//
//   ostrevia_artgen --out DIR --manifest images.txt --tiles tilesets.txt
//                   [--font FILE]... [--contact FILE] [--previews DIR] [--jobs N]
//
// Deterministic: each image draws from generators seeded by its own name, so
// the output does not depend on the order or the number of threads.
#include <algorithm>
#include <atomic>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "painters.h"

namespace fs = std::filesystem;
using namespace art;

namespace {

// An empty `contact` or `previews` skips that output, and `jobs` at 0 lets main choose the thread
// count.
struct Options {
  std::string out, manifest, tiles, contact, previews;
  std::vector<std::string> fonts;
  unsigned jobs = 0;
};

// Repeating an option replaces its earlier value, except --font, which adds to the list in the
// order given.
bool parseArgs(int argc, char** argv, Options& o, std::string& err) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the next argument and moves `i` past it, so the loop doesn't read the value as an
    // option. Whatever follows is accepted, even if it starts with dashes. The comma expression
    // sets `err` and then returns false.
    auto value = [&](std::string& dst) {
      if (i + 1 >= argc) return err = a + " needs a value", false;
      dst = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--out") { if (!value(o.out)) return false; }
    else if (a == "--manifest") { if (!value(o.manifest)) return false; }
    else if (a == "--tiles") { if (!value(o.tiles)) return false; }
    else if (a == "--contact") { if (!value(o.contact)) return false; }
    else if (a == "--previews") { if (!value(o.previews)) return false; }
    else if (a == "--font") { if (!value(v)) return false; o.fonts.push_back(v); }
    else if (a == "--jobs") { if (!value(v)) return false; o.jobs = unsigned(std::max(1, std::atoi(v.c_str()))); }
    else return err = "unknown argument " + a, false;
  }
  if (o.out.empty() || o.manifest.empty() || o.tiles.empty()) return err = "--out, --manifest and --tiles are required", false;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  std::string err;
  // Bad arguments exit with 2; later failures exit with 1.
  if (!parseArgs(argc, argv, opt, err)) {
    std::cerr << "ostrevia_artgen: " << err << "\n";
    return 2;
  }
  auto entries = readImageManifest(opt.manifest, err);
  if (!entries) return std::cerr << "ostrevia_artgen: " << err << "\n", 1;
  auto layout = readTileLayout(opt.tiles, err);
  if (!layout) return std::cerr << "ostrevia_artgen: " << err << "\n", 1;
  // The font: the system's copy first (the asset tree's "Dungeon.ttf" is the
  // same file, but another build step may be writing it at this moment).
  std::vector<std::string> fonts = opt.fonts;
  // Fonts from the command line come before these two, and load takes the first file that exists.
  fonts.push_back("/usr/share/fonts/truetype/dotgothic16/DotGothic16-Regular.ttf");
  fonts.push_back((fs::path(opt.out) / "Dungeon.ttf").string());
  Font font;
  if (!font.load(fonts, err)) return std::cerr << "ostrevia_artgen: " << err << "\n", 1;
  Context ctx{font, *layout};

  // Every manifest line must have a painter before anything is written.
  std::vector<std::string> problems;
  // Collects every missing painter instead of stopping at the first. The workers dereference
  // findPainter's result without a check, so they rely on this pass.
  for (auto& e : *entries)
    if (!findPainter(e.path)) problems.push_back(opt.manifest + ":" + std::to_string(e.line) + ": no painter for " + e.path);
  if (!problems.empty()) {
    for (auto& p : problems) std::cerr << "ostrevia_artgen: " << p << "\n";
    return 1;
  }

  // Sized before the threads start, so the vector never reallocates and each worker stores only
  // into its own slot.
  std::vector<Image> images(entries->size());
  std::mutex mu;
  std::atomic<size_t> next{0};
  // Run by each thread. The atomic increment hands every index to exactly one worker, and a worker
  // stops once its index passes the end.
  auto work = [&] {
    for (size_t i; (i = next++) < entries->size();) {
      const ImageEntry& e = (*entries)[i];
      Image im(e.w, e.h);
      std::string fail;
      // An exception leaving a thread's function would terminate the program, so standard ones
      // become a message for this entry.
      try {
        (*findPainter(e.path))(im, e, ctx);
        // The size and the content are checked before any folder or file is created, so a failed
        // painting writes nothing.
        if (im.w() != e.w || im.h() != e.h) fail = "painted at the wrong size";
        else if (im.empty()) fail = "the painter drew nothing (unknown name?)";
        else {
          fs::path dst = fs::path(opt.out) / e.path;
          // With an error code, create_directories reports most failures without throwing, so the
          // message can name the folder.
          std::error_code ec;
          fs::create_directories(dst.parent_path(), ec);
          if (ec) fail = "cannot create " + dst.parent_path().string() + ": " + ec.message();
          else if (!writePng(im, dst.string(), fail)) {}
        }
      } catch (const std::exception& ex) {
        fail = ex.what();
      }
      // `problems` is shared by the workers and needs the lock. A failed image is stored too, but
      // main returns before using it.
      std::lock_guard<std::mutex> lock(mu);
      if (!fail.empty()) problems.push_back(opt.manifest + ":" + std::to_string(e.line) + ": " + e.path + ": " + fail);
      images[i] = std::move(im);
    }
  };
  // hardware_concurrency may return 0 when the count is unknown, and the max turns that into one
  // thread. A 16-thread machine gets 8, while an explicit --jobs is not capped.
  unsigned n = opt.jobs ? opt.jobs : std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < n; ++t) pool.emplace_back(work);
  // `problems` and `images` are read without the lock below, which is valid only because the
  // workers have finished.
  for (auto& t : pool) t.join();
  if (!problems.empty()) {
    std::sort(problems.begin(), problems.end());
    for (auto& p : problems) std::cerr << "ostrevia_artgen: " << p << "\n";
    return 1;
  }
  // Pairs each image with its manifest path, in manifest order. The pixels are moved, so `images`
  // must not be used after this.
  std::vector<std::pair<std::string, Image>> all;
  if (!opt.contact.empty() || !opt.previews.empty())
    for (size_t i = 0; i < entries->size(); ++i) all.emplace_back((*entries)[i].path, std::move(images[i]));
  if (!opt.contact.empty()) {
    Image sheet = contactSheet(all, font);
    if (!writePng(sheet, opt.contact, err)) return std::cerr << "ostrevia_artgen: " << err << "\n", 1;
  }
  if (!opt.previews.empty()) {
    // Room previews, one per look.
    fs::path dir = opt.previews;
    std::error_code ec;
    fs::create_directories(dir, ec);
    // Uses the same `all` list as the contact sheet, and the first file that can't be written ends
    // the run.
    for (auto& look : layout->looks) {
      std::string file = (dir / ("room_preview_" + look.name + ".png")).string();
      if (!writePng(roomPreview(all, *layout, look.name), file, err))
        return std::cerr << "ostrevia_artgen: " << err << "\n", 1;
    }
  }
  std::cout << "ostrevia_artgen: " << entries->size() << " images into " << opt.out << "\n";
  return 0;
}
