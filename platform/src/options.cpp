// Command-line options of the game and the headless harness.
#include <algorithm>
#include <charconv>
#include <cstring>

#include "platform/engine.h"

namespace pf {

namespace {
// What --help prints: one line per option, in the order of the README's table.
struct Flag {
  // Holds the option with its argument placeholders, as printed; the parser doesn't match against
  // it.
  const char* name;
  const char* what;
};
// Only the usage text reads this table. Parsing has its own chain of comparisons, so a new option
// has to be added in both places.
constexpr Flag kFlags[] = {
    {"--help", "print these options and exit"},
    {"--headless", "no window, no sound device, virtual clock; frames are still drawn"},
    {"--no-draw", "skip drawing (faster; screenshots then show nothing new)"},
    {"--frames N", "stop after N frames"},
    {"--save-dir DIR", "keep the save files in DIR/files instead of the user's data folder"},
    {"--seed N", "seed the game's one random generator (otherwise unseeded)"},
    {"--start-scene NAME", "after start-up, go straight to a scene (tests)"},
    {"--screenshot FILE", "write a PNG of the last frame"},
    {"--screenshot-every K DIR", "write a PNG every K frames into DIR"},
    {"--dump-state FILE", "write the final state as JSON"},
    {"--script FILE", "play scripted touches"},
    {"--assets DIR", "use another generated asset tree"},
    {"--window WxH",
     "window size (default: the largest 16:9 that fits the screen; headless: 560x420)"},
};

// The whole string must be the number: "12x" stops before the end and fails, as do an empty
// string, a leading space or plus sign, and a value too large for T. On failure `out` keeps its
// value.
template <class T>
bool number(const char* s, T& out) {
  const char* end = s + std::strlen(s);
  auto [p, ec] = std::from_chars(s, end, out);
  return ec == std::errc() && p == end;
}
}  // namespace

// Stops at the first bad argument and returns nothing, with the reason in *error if the caller
// passed one. An option given twice keeps its last value.
std::optional<Options> Options::parse(int argc, char** argv, std::string* error) {
  Options o;
  auto fail = [&](const std::string& why) -> std::optional<Options> {
    if (error) *error = why;
    return std::nullopt;
  };
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the next argument and moves `i` past it, so the loop doesn't read it as an option. It
    // returns nullptr at the end of the line, and doesn't look at what it takes: a following
    // "--headless" would become the value.
    auto value = [&](const char* what) -> const char* {
      if (i + 1 >= argc) return nullptr;
      (void)what;
      return argv[++i];
    };
    auto needs = [&](const char* what) { return fail(a + ": missing " + what); };
    if (a == "--help" || a == "-h") {
      // Parsing goes on after this, so an unknown option later on the line still makes the whole
      // parse fail.
      o.help = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--no-draw") {
      o.draw = false;
    } else if (a == "--frames") {
      const char* v = value("N");
      if (!v) return needs("frame count N");
      // Zero is accepted here; only negative counts are refused.
      if (!number(v, o.frames) || o.frames < 0) return fail(a + ": not a frame count: " + v);
    } else if (a == "--save-dir") {
      const char* v = value("DIR");
      // An empty argument counts as missing, as for the other text options.
      if (!v || !*v) return needs("folder DIR");
      o.saveDir = v;
    } else if (a == "--seed") {
      const char* v = value("N");
      unsigned long long n = 0;
      if (!v) return needs("seed N");
      // Parsed as unsigned, so "-1" is refused instead of wrapping round to a huge seed.
      if (!number(v, n)) return fail(a + ": not a seed: " + v);
      o.seed = n;
    } else if (a == "--start-scene") {
      const char* v = value("NAME");
      if (!v || !*v) return needs("scene NAME");
      o.startScene = v;
    } else if (a == "--screenshot") {
      const char* v = value("FILE");
      if (!v || !*v) return needs("file FILE");
      o.screenshot = v;
    } else if (a == "--screenshot-every") {
      // This option takes two values, and the order of the two calls decides which is which: in
      // "--screenshot-every 10 shots" the first takes 10, the second shots.
      const char* k = value("K");
      if (!k) return needs("frame interval K and folder DIR");
      if (!number(k, o.screenshotEvery) || o.screenshotEvery < 1)
        return fail(a + ": not a frame interval: " + k);
      const char* d = value("DIR");
      if (!d || !*d) return needs("folder DIR");
      o.screenshotDir = d;
    } else if (a == "--dump-state") {
      const char* v = value("FILE");
      if (!v || !*v) return needs("file FILE");
      o.dumpState = v;
    } else if (a == "--script") {
      const char* v = value("FILE");
      if (!v || !*v) return needs("file FILE");
      o.script = v;
    } else if (a == "--assets") {
      const char* v = value("DIR");
      if (!v || !*v) return needs("folder DIR");
      o.assetDir = v;
    } else if (a == "--window") {
      const char* v = value("WxH");
      if (!v) return needs("size WxH");
      std::string s = v;
      auto x = s.find('x');
      int w = 0, h = 0;
      // For "1120x840" the x is at 4, giving "1120" and "840". The npos test must come first, as
      // the later parts rely on a found x. "1120x840x2" fails because "840x2" isn't wholly a
      // number. Both sides may run from 16 to 8192 inclusive.
      if (x == std::string::npos || !number(s.substr(0, x).c_str(), w) ||
          !number(s.substr(x + 1).c_str(), h) || w < 16 || h < 16 || w > 8192 || h > 8192)
        return fail(a + ": not a window size (WxH, e.g. 1120x840): " + s);
      o.windowWidth = w;
      o.windowHeight = h;
      o.windowGiven = true;
    } else {
      return fail("unknown option: " + a + " (--help lists the options)");
    }
  }
  return o;
}

std::string Options::usage() {
  std::size_t width = 0;
  for (const auto& f : kFlags) width = std::max(width, std::strlen(f.name));
  std::string out = "usage: ostrevia [options]\n";
  for (const auto& f : kFlags) {
    std::string name = f.name;
    // Pads each name to the longest one plus two spaces: with a longest of 24 characters, "--help"
    // gets 20. No name exceeds `width`, so the unsigned subtraction can't wrap.
    out += "  " + name + std::string(width + 2 - name.size(), ' ') + f.what + "\n";
  }
  return out;
}

}  // namespace pf
