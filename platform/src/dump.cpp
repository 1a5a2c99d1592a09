// --dump-state: the frame, the scene, the game's globals and the titled objects as JSON.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/display.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/storage.h"

namespace pf {
namespace detail {
// Builds a JSON snapshot of the running game and writes it to disk. The globals come from the
// engine's provider as tagged values, and the objects from a recursive walk of the stage. The file
// is written under a temporary name and then renamed over the target.
std::vector<std::pair<std::string, DumpValue>> dumpGlobals();
}

namespace {
nlohmann::json valueJson(const DumpValue& v) {
  switch (v.kind) {
    case DumpValue::Kind::Number:
      // Whole numbers are written as integers, so 3.0 becomes 3 while 2.5 stays a fraction. The
      // bound is below 2^53, where doubles still hold every integer exactly.
      if (std::isfinite(v.number) && v.number == std::floor(v.number) && std::fabs(v.number) < 9e15)
        return static_cast<long long>(v.number);
      // JSON has no form for NaN or infinity, so they become null.
      return std::isfinite(v.number) ? nlohmann::json(v.number) : nlohmann::json(nullptr);
    case DumpValue::Kind::Flag: return v.flag;
    case DumpValue::Kind::Text: return v.text;
  }
  return nullptr;
}

// Titled objects on the stage, in draw order; "visible" says whether it is shown.
void walk(const Group& g, nlohmann::json& out) {
  for (const auto& c : g.children()) {
    if (c->removed()) continue;
    if (!c->title.empty())
      out.push_back({{"title", c->title},
                     {"x", c->x},
                     {"y", c->y},
                     {"visible", c->shownOnStage()},
                     {"alpha", c->alpha}});
    // Untitled groups are still entered, as they may hold titled objects; a removed group is
    // skipped with all it holds.
    if (auto* sub = dynamic_cast<const Group*>(c.get())) walk(*sub, out);
  }
}
}  // namespace

std::string Engine::dumpStateJson() {
  nlohmann::json j;
  j["frame"] = frame();
  j["scene"] = SceneManager::currentName();
  nlohmann::json globals = nlohmann::json::object();
  for (const auto& [name, v] : detail::dumpGlobals()) globals[name] = valueJson(v);
  j["globals"] = std::move(globals);
  nlohmann::json objects = nlohmann::json::array();
  walk(Display::stage(), objects);
  j["objects"] = std::move(objects);
  // Texts may hold bytes that are not UTF-8: replace rather than fail.
  return j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool Engine::writeDumpState(const std::string& file) {
  std::string text = dumpStateJson() + "\n";
  std::string tmp = file + ".tmp";
  {
    std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
    // The flush brings out a write error, such as a full disk, before the rename, so a failed
    // write leaves the earlier file untouched.
    if (!f || !(f << text) || !(f.flush())) {
      print("dump-state failed: " + file + ": cannot write");
      std::remove(tmp.c_str());
      return false;
    }
  }
  if (std::rename(tmp.c_str(), file.c_str()) != 0) {
    print("dump-state failed: " + file + ": cannot replace the file");
    std::remove(tmp.c_str());
    return false;
  }
  return true;
}

}  // namespace pf
