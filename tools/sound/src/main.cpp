// ostrevia_soundgen: renders every sound of the manifest and encodes it into
// the asset tree.
//   ostrevia_soundgen --manifest tools/manifest/sounds.txt --out build/assets
//                     [--work DIR] [--only STEM,STEM...] [--jobs N] [--stamp FILE]
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include "catalog.h"
#include "output.h"

namespace fs = std::filesystem;
using namespace ostrevia::sound;

namespace {

struct Options {
  std::string manifest, out, work, stamp;
  std::set<std::string> only;
  // hardware_concurrency may return 0 when the count is unknown; without the max no worker would
  // start.
  int jobs = int(std::max(1u, std::thread::hardware_concurrency()));
};

int usage(const std::string& why) {
  std::cerr << "ostrevia_soundgen: " << why << "\n"
            << "usage: ostrevia_soundgen --manifest FILE --out DIR [--work DIR] [--only STEM,...]"
               " [--jobs N] [--stamp FILE]\n";
  // Exit code 2 marks a wrong command line; failures during the work give 1.
  return 2;
}

bool parseArgs(int argc, char** argv, Options& o, std::string& why) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Moves `i` on to the value, so the loop doesn't read it as an option.
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    const char* v = nullptr;
    if (a != "--manifest" && a != "--out" && a != "--work" && a != "--only" && a != "--jobs" && a != "--stamp") {
      why = "unknown option " + a;
      return false;
    }
    if (!(v = value())) { why = a + " needs a value"; return false; }
    if (a == "--manifest") o.manifest = v;
    else if (a == "--out") o.out = v;
    else if (a == "--work") o.work = v;
    else if (a == "--stamp") o.stamp = v;
    else if (a == "--jobs") o.jobs = std::max(1, std::atoi(v));
    else {
      std::stringstream ss(v);
      // Repeated --only options add up, and the set drops duplicates.
      for (std::string s; std::getline(ss, s, ',');) o.only.insert(s);
    }
  }
  if (o.manifest.empty() || o.out.empty()) { why = "--manifest and --out are required"; return false; }
  return true;
}

// Makes a stem usable as a single file name: audio/SE/Coin becomes audio_SE_Coin, so the work
// folder needs no subfolders.
std::string flat(std::string stem) {
  for (char& c : stem) if (c == '/') c = '_';
  return stem;
}

// Music sits a little under the effects so that effects read over it.
void level(const SoundEntry& e, std::vector<float>& s) {
  if (e.recipe.kind == "music") normalize(s, 0.12, 0.8);
  else if (e.recipe.kind == "ambient") normalize(s, 0.12, 0.8);
  else normalize(s, 0.16, 0.89);
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  std::string why;
  if (!parseArgs(argc, argv, o, why)) return usage(why);

  std::vector<SoundEntry> all, todo;
  std::vector<std::string> errors;
  if (!loadCatalog(o.manifest, all, errors)) {
    for (const auto& e : errors) std::cerr << e << "\n";
    return 1;
  }
  for (const auto& e : all)
    if (o.only.empty() || o.only.count(e.stem)) todo.push_back(e);
  // An unknown stem doesn't stop the run: the known ones are still made, but the recorded error
  // leads to exit code 1.
  for (const auto& s : o.only) {
    bool known = false;
    for (const auto& e : all) known = known || e.stem == s;
    if (!known) errors.push_back(o.manifest + ": --only " + s + ": no such sound");
  }

  // The process id keeps runs at the same time apart. Only a folder chosen here is removed at the
  // end; one given with --work stays.
  const bool ownWork = o.work.empty();
  fs::path work = ownWork ? fs::temp_directory_path() / ("ostrevia_soundgen." + std::to_string(getpid()))
                          : fs::path(o.work);
  std::error_code ec;
  fs::create_directories(work, ec);
  if (ec) {
    std::cerr << work.string() << ": cannot create the work folder: " << ec.message() << "\n";
    return 1;
  }

  // Render every sound into a WAV, several at a time.
  std::vector<Command> encode;
  std::mutex m;
  std::atomic<size_t> next{0};
  auto render = [&] {
    // The atomic increment gives each worker a different index, so no sound is rendered twice; a
    // worker stops once the index passes the end.
    for (size_t i; (i = next++) < todo.size();) {
      const SoundEntry& e = todo[i];
      std::vector<float> samples;
      std::string err;
      const std::string wav = (work / (flat(e.stem) + ".wav")).string();
      bool ok = renderRecipe(e.recipe, samples, &err);
      if (ok) {
        level(e, samples);
        ok = writeWav(wav, samples, kRate, &err);
      }
      // Rendering and writing the WAV run in parallel; the lock covers only the shared `errors`,
      // `encode` and `ec`.
      std::lock_guard<std::mutex> lock(m);
      if (!ok) { errors.push_back(o.manifest + ": " + e.stem + ": " + err); continue; }
      for (const auto& ext : e.exts) {
        const fs::path out = fs::path(o.out) / (e.stem + ext);
        fs::create_directories(out.parent_path(), ec);
        // The mask keeps 31 bits, so the number also fits a signed int. Both formats of a stem get
        // the same one.
        encode.push_back(encodeCommand(wav, out.string(), unsigned(nameSeed(e.stem) & 0x7fffffff)));
      }
    }
  };
  {
    std::vector<std::thread> pool;
    for (int k = 0; k < o.jobs; ++k) pool.emplace_back(render);
    // All workers must be done before `encode` is read below.
    for (auto& t : pool) t.join();
  }
  for (const auto& f : runAll(encode, o.jobs)) errors.push_back(f);
  // The encoders read the WAVs from this folder, so it can go only after runAll.
  if (ownWork) fs::remove_all(work, ec);

  if (!errors.empty()) {
    // Workers finish in varying order; sorting makes the report independent of it.
    std::sort(errors.begin(), errors.end());
    for (const auto& e : errors) std::cerr << e << "\n";
    return 1;
  }
  // Reached only without errors, so a failed run leaves the stamp file as it was.
  if (!o.stamp.empty()) std::ofstream(o.stamp) << encode.size() << " sound files\n";
  std::cout << "ostrevia_soundgen: " << encode.size() << " files in " << o.out << "\n";
  return 0;
}
