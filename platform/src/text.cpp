// Texts: fonts, line layout (breaks, tabs, wrapping in a box) and their textures.
#include <SDL_ttf.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string_view>
#include <unordered_map>

#include "asset_file.h"
#include "engine_internal.h"
#include "internal.h"
#include "platform/display.h"
#include "platform/storage.h"
#include "regular_file.h"
#include "text_internal.h"

namespace pf {

namespace {
// The phones' system font is Roboto, whose narrow letters the game's layout
// was measured with; DejaVu Sans stands in where it is not installed.
const char* const kRegular[] = {"/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf",
                                "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                "/usr/share/fonts/TTF/DejaVuSans.ttf",
                                "/usr/share/fonts/dejavu/DejaVuSans.ttf"};
const char* const kBold[] = {"/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Bold.ttf",
                             "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                             "/usr/share/fonts/TTF/DejaVuSans-Bold.ttf",
                             "/usr/share/fonts/dejavu/DejaVuSans-Bold.ttf"};

struct FontState {
  bool ttfReady = false;
  std::map<std::pair<std::string, int>, TTF_Font*> fonts;
  std::set<std::string> reported;
  // Widths already measured, by font and line: a text is measured more than
  // once while it is laid out, and shaping is the dear part of it.
  std::unordered_map<TTF_Font*, std::unordered_map<std::string, int>> widths;
  std::size_t widthsKept = 0;
};
constexpr std::size_t kWidthsKept = 4096;   // then forgotten, so a ticking clock cannot grow it
FontState& S() {
  static auto* s = new FontState;   // never destroyed: safe at exit
  return *s;
}

void reportOnce(const std::string& key, const std::string& line) {
  if (S().reported.insert(key).second) print(line);
}

std::string systemFontPath(bool bold) {
  for (const char* p : bold ? kBold : kRegular) {
    if (const int fd = detail::openRegularFile(p, nullptr); fd >= 0) {
      ::close(fd);
      return p;
    }
  }
  reportOnce(bold ? "sysbold" : "sys",
             std::string("font not found: ") + (bold ? kBold[0] : kRegular[0]) +
                 ": install the package fonts-dejavu-core");
  return {};
}

// The font at `path` in `px` pixels, opened once; nullptr (and, the first
// time, a console line saying why) when it cannot be.
TTF_Font* openFont(const std::string& path, int px, const std::string& shownAs = "") {
  auto& s = S();
  if (!s.ttfReady) {
    if (TTF_Init() != 0) {
      reportOnce("ttf", std::string("font system failed: ") + TTF_GetError());
      return nullptr;
    }
    s.ttfReady = true;
  }
  auto key = std::make_pair(path, px);
  if (auto it = s.fonts.find(key); it != s.fonts.end()) return it->second;
  std::string why;
  SDL_RWops* rw = detail::openAssetStream(path, detail::kMaxFontBytes, "font", &why);
  TTF_Font* f = rw ? TTF_OpenFontRW(rw, 1, px) : nullptr;
  if (rw && !f) why = TTF_GetError();
  if (!f && shownAs.empty()) reportOnce(path, "font not loaded: " + path + ": " + why);
  if (!f && !shownAs.empty())   // an asset font: the system font stands in
    reportOnce(path, (why == "file not found" ? "font not found: " + shownAs + " (" + path + ")"
                                              : "font not loaded: " + shownAs + " (" + path + "): " + why) +
                         ": using the system font");
  if (rw) s.fonts[key] = f;   // a file that is not there yet may be there later
  return f;
}

std::string expandTabs(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '\t') out += "    ";
    else out += c;
  }
  return out;
}

int lineWidth(TTF_Font* f, const std::string& s) {
  if (s.empty()) return 0;
  auto& st = S();
  auto& known = st.widths[f];
  if (auto it = known.find(s); it != known.end()) return it->second;
  int w = 0, h = 0;
  if (TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) w = 0;
  if (++st.widthsKept > kWidthsKept) {
    for (auto& [font, lines] : st.widths) lines.clear();
    st.widthsKept = 1;
  }
  known.emplace(s, w);
  return w;
}
}  // namespace

namespace detail {

TTF_Font* fontFor(const TextOptions& o, int px) {
  px = std::max(1, px);
  if (o.font == Font::File) {
    if (TTF_Font* font = openFont(System::assetPath(o.fontFile), px, o.fontFile)) return font;
  }
  std::string sys = systemFontPath(o.font == Font::SystemBold);
  return sys.empty() ? nullptr : openFont(sys, px);
}

std::vector<std::string> layoutLines(TTF_Font* f, const std::string& text, float boxWidth) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    std::size_t nl = text.find('\n', start);
    std::string para = expandTabs(text.substr(start, nl == std::string::npos ? nl : nl - start));
    if (boxWidth <= 0 || lineWidth(f, para) <= boxWidth) {
      lines.push_back(para);
    } else {   // wrap at spaces
      std::string cur;
      std::size_t i = 0;
      while (i <= para.size()) {
        std::size_t sp = para.find(' ', i);
        std::string word = para.substr(i, sp == std::string::npos ? sp : sp - i);
        std::string trial = cur.empty() ? word : cur + " " + word;
        // French sets a space before ":", ";", "!" and "?": the mark stays with its word.
        const bool mark = word.size() == 1 && std::string_view(":;!?").find(word[0]) != std::string_view::npos;
        if (!cur.empty() && !mark && lineWidth(f, trial) > boxWidth) {
          lines.push_back(cur);
          cur = word;
        } else {
          cur = trial;
        }
        if (sp == std::string::npos) break;
        i = sp + 1;
      }
      lines.push_back(cur);
    }
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return lines;
}

}  // namespace detail

std::vector<std::string> Text::lines() const {
  TTF_Font* f = detail::fontFor(opts_, int(std::lround(opts_.fontSize)));
  if (!f) return {opts_.text};
  return detail::layoutLines(f, opts_.text, opts_.width);
}

namespace detail {

void measureText(Text& t) {
  const auto& o = t.options();
  TTF_Font* f = fontFor(o, int(std::lround(o.fontSize)));
  if (!f) {
    t.setMeasuredSize(o.width, o.fontSize);
    return;
  }
  auto lines = layoutLines(f, o.text, o.width);
  int w = 0;
  for (auto& l : lines) w = std::max(w, lineWidth(f, l));
  float width = o.width > 0 ? o.width : float(w);
  t.setMeasuredSize(width, float(TTF_FontLineSkip(f) * int(lines.size())));
}

std::shared_ptr<Texture> renderText(const Text& t, float scale) {
  const auto& o = t.options();
  TTF_Font* f = fontFor(o, int(std::lround(o.fontSize * scale)));
  if (!f) return nullptr;
  auto lines = layoutLines(f, o.text, o.width * scale);
  int skip = TTF_FontLineSkip(f);
  int w = int(std::ceil(std::max(t.width() * scale, 1.0f)));
  for (auto& l : lines) w = std::max(w, lineWidth(f, l));
  int h = std::max(1, skip * int(lines.size()));
  SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surf) return nullptr;
  SDL_FillRect(surf, nullptr, SDL_MapRGBA(surf->format, 255, 255, 255, 0));
  int y = 0;
  for (auto& l : lines) {
    if (!l.empty()) {
      if (SDL_Surface* ls = TTF_RenderUTF8_Blended(f, l.c_str(), SDL_Color{255, 255, 255, 255})) {
        int lx = 0;
        if (o.align == Align::Center) lx = (w - ls->w) / 2;
        else if (o.align == Align::Right) lx = w - ls->w;
        SDL_Rect dst{lx, y, ls->w, ls->h};
        SDL_SetSurfaceBlendMode(ls, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(ls, nullptr, surf, &dst);
        SDL_FreeSurface(ls);
      }
    }
    y += skip;
  }
  return textureFromSurface(surf, "text");
}

// The first layout in a font of a new size prepares the face (its tables,
// the shaper's plan, the hinting of that size) and each glyph's metrics.
void warmFont(const TextOptions& o) {
  static const std::string kSample =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz 0123456789 :/?!.,-+%()";
  const std::string& text = o.text.empty() ? kSample : o.text;
  // Texts are measured at their own size and drawn at the screen's scale.
  const int sizes[2] = {int(std::lround(o.fontSize)), int(std::lround(o.fontSize * contentScale()))};
  for (int px : sizes)
    if (TTF_Font* f = fontFor(o, px)) lineWidth(f, text);
}

void textShutdown() {
  auto& s = S();
  for (auto& [k, f] : s.fonts)
    if (f) TTF_CloseFont(f);
  s.fonts.clear();
  s.widths.clear();
  s.widthsKept = 0;
  s.reported.clear();
  if (s.ttfReady) TTF_Quit();
  s.ttfReady = false;
}

}  // namespace detail

void Display::preloadFonts(const std::vector<TextOptions>& faces) {
  for (const auto& o : faces) detail::warmFont(o);
}

Text::Text(TextOptions opts) : Object(Kind::Text), opts_(std::move(opts)) {
  x = opts_.x;
  y = opts_.y;
  detail::measureText(*this);
}

void Text::setText(std::string t) {
  if (t == opts_.text) return;
  opts_.text = std::move(t);
  dirty = true;
  detail::measureText(*this);
}

void Text::setFontSize(float s) {
  if (s == opts_.fontSize) return;
  opts_.fontSize = s;
  dirty = true;
  detail::measureText(*this);
}

}  // namespace pf
