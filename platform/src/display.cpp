// The stage, the object registry by owner, the texture cache and the letter-box geometry.
#include <cmath>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "engine_internal.h"
#include "internal.h"
#include "platform/display.h"
#include "platform/storage.h"
#include "texture_preload.h"
#include "tilemap_cache.h"
#include "window.h"

namespace pf {

namespace {
// A content position becomes a target pixel as value * scale + offX or offY. byOwner holds bare
// pointers and keeps nothing alive, so a registered object has to be unregistered before it is
// gone.
struct DisplayState {
  std::unordered_map<OwnerId, std::unordered_set<Object*>> byOwner;
  std::map<std::string, std::shared_ptr<Texture>> textures;
  // Files whose load failed; texture() answers nullptr for them without trying the disk again
  // until this set is cleared.
  std::set<std::string> failed;
  std::vector<std::string> errors;
  Color background{0, 0, 0};
  int targetW = 560, targetH = 420;
  float scale = 1, offX = 0, offY = 0;
  // The visible screen in content units, fixed by the first target of a run:
  // the layout is placed from it once, so a resized window letter-boxes it whole.
  int startW = 560, startH = 420;
  float originX = 0, originY = 0, screenW = 560, screenH = 420;
  detail::PixelRect screen{0, 0, 560, 420};   // where it lies in the target, in pixels
  bool registering = true;
};
DisplayState& S() {
  static auto* s = new DisplayState;   // never destroyed: safe at exit
  return *s;
}

GroupPtr& stagePtr() {
  static GroupPtr* stage = [] {   // never destroyed: safe at exit
    S().registering = false;      // the stage belongs to nobody
    auto* g = new GroupPtr(std::make_shared<Group>());
    S().registering = true;
    return g;
  }();
  return *stage;
}

Group* parentOr(Group* parent) { return parent ? parent : &Display::stage(); }

// Depth first in child order, a match before its own descendants. A hidden or removed group is
// skipped with its whole subtree, so a visible child inside it is not found.
void collectTitled(const Group& g, const std::string& title, std::vector<ObjectPtr>& out) {
  for (const auto& c : g.children()) {
    if (!c->isVisible || c->removed()) continue;
    if (c->title == title) out.push_back(c);
    if (auto* sub = dynamic_cast<const Group*>(c.get())) collectTitled(*sub, title, out);
  }
}
}  // namespace

namespace detail {

void registerObject(Object* o) {
  if (S().registering) S().byOwner[o->owner()].insert(o);
}
// Looks the object up by its current owner, which has to be the one it was registered under. For
// an object that was never registered, such as the stage, nothing changes.
void unregisterObject(Object* o) {
  auto it = S().byOwner.find(o->owner());
  if (it == S().byOwner.end()) return;
  it->second.erase(o);
  if (it->second.empty()) S().byOwner.erase(it);
}

void setTarget(int w, int h) {
  auto& s = S();
  s.targetW = s.startW = w > 0 ? w : 560;
  s.targetH = s.startH = h > 0 ? h : 420;
  // The smaller ratio lets the whole content area fit; the other axis gets spare room, split
  // evenly by the offset. The origin, the content coordinate at pixel 0, is then negative on that
  // axis.
  s.scale = std::min(s.targetW / Display::contentWidth, s.targetH / Display::contentHeight);
  s.offX = (s.targetW - Display::contentWidth * s.scale) / 2;
  s.offY = (s.targetH - Display::contentHeight * s.scale) / 2;
  s.originX = -s.offX / s.scale;
  s.originY = -s.offY / s.scale;
  s.screenW = s.targetW / s.scale;
  s.screenH = s.targetH / s.scale;
  s.screen = {0, 0, s.targetW, s.targetH};
}

// Rescales the content range fixed by setTarget as a whole. Started at 560x420 and resized to
// 1120x420, the height holds the scale at its old value, barX is (1120 - 560) / 2 = 280 and the
// screen rectangle becomes 280, 0, 560, 420.
void resizeTarget(int w, int h) {
  auto& s = S();
  if (w <= 0 || h <= 0) return;
  if (w == s.startW && h == s.startH) return setTarget(w, h);   // exactly the first geometry
  s.targetW = w;
  s.targetH = h;
  s.scale = std::min(w / s.screenW, h / s.screenH);
  const float barX = (w - s.screenW * s.scale) / 2, barY = (h - s.screenH * s.scale) / 2;
  // Chosen so that originX lands on the bar's edge: originX * scale + offX = barX.
  s.offX = barX - s.originX * s.scale;
  s.offY = barY - s.originY * s.scale;
  const int x0 = int(std::lround(barX)), y0 = int(std::lround(barY));
  // Both edges are rounded and then subtracted, with the far edge capped at the target size, so
  // rounding cannot push the rectangle past the target.
  s.screen = {x0, y0, std::min(w, int(std::lround(barX + s.screenW * s.scale))) - x0,
              std::min(h, int(std::lround(barY + s.screenH * s.scale))) - y0};
}
PixelRect screenRect() { return S().screen; }
float contentScale() { return S().scale; }
float contentOffsetX() { return S().offX; }
float contentOffsetY() { return S().offY; }
Color backgroundColor() { return S().background; }

void clearTextureCache() {
  stopPreload();   // first: nothing decoded after this is kept
  S().textures.clear();
  S().failed.clear();
  clearMapCache();   // the maps' parsed files and tileset images too
}

void resetDisplay() {
  // A copy of the list, since removing a child changes the stage's own one during the loop.
  auto kids = Display::stage().children();
  for (auto& k : kids) k->removeSelf();
  auto& s = S();
  // Objects the game still holds keep their registration; only forget the stage.
  s.errors.clear();
  // Files that failed get another try after a reset, while loaded textures stay cached.
  s.failed.clear();
  s.background = {0, 0, 0};
}

}  // namespace detail

float Display::screenOriginX() { return S().originX; }
float Display::screenOriginY() { return S().originY; }
float Display::actualContentWidth() { return S().screenW; }
float Display::actualContentHeight() { return S().screenH; }

Group& Display::stage() { return *stagePtr(); }

GroupPtr Display::newGroup(Group* parent) {
  auto g = std::make_shared<Group>();
  parentOr(parent)->insert(g);
  return g;
}

ImagePtr Display::newImageRect(const std::string& file, float w, float h, Group* parent) {
  auto img = std::make_shared<Image>(texture(file), file, w, h);
  parentOr(parent)->insert(img);
  return img;
}

RectPtr Display::newRect(float x, float y, float w, float h, Group* parent) {
  auto r = std::make_shared<Rect>(w, h);
  r->x = x;
  r->y = y;
  parentOr(parent)->insert(r);
  return r;
}

TextPtr Display::newText(TextOptions opts, Group* parent) {
  auto t = std::make_shared<Text>(std::move(opts));
  parentOr(parent)->insert(t);
  return t;
}

ImageSheetPtr Display::newImageSheet(const std::string& file, SheetOptions opts) {
  return std::make_shared<ImageSheet>(texture(file), file, opts);
}

SpritePtr Display::newSprite(const ImageSheetPtr& sheet, std::vector<Sequence> seqs, Group* parent) {
  auto s = std::make_shared<Sprite>(sheet, std::move(seqs));
  parentOr(parent)->insert(s);
  return s;
}

void Display::setBackground(float r, float g, float b) { S().background = {r, g, b}; }

// Looks in the cache, then among known failures, then for a preloaded texture, and only then loads
// the file. A failure is printed once; later calls for that name return nullptr quietly.
std::shared_ptr<Texture> Display::texture(const std::string& file) {
  auto& s = S();
  if (auto it = s.textures.find(file); it != s.textures.end()) return it->second;
  if (s.failed.count(file)) return nullptr;
  if (auto t = detail::takePreloaded(file)) return s.textures[file] = t;
  std::string err;
  auto t = detail::loadTexture(file, &err);
  if (!t) {
    s.failed.insert(file);
    s.errors.push_back(err);
    print("image not loaded: " + err);
    return nullptr;
  }
  s.textures[file] = t;
  return t;
}

const std::vector<std::string>& Display::loadErrors() { return S().errors; }

std::vector<ObjectPtr> Display::findByTitle(const std::string& title) {
  std::vector<ObjectPtr> out;
  if (stage().isVisible) collectTitled(stage(), title, out);
  return out;
}

void Display::removeAll(OwnerId owner) {
  auto it = S().byOwner.find(owner);
  if (it == S().byOwner.end()) return;
  // Strong references are gathered first: removal can end an object's life and make
  // unregisterObject edit or erase this very set, which would break a loop over it.
  std::vector<ObjectPtr> keep;
  keep.reserve(it->second.size());
  for (Object* o : it->second)
    if (auto p = o->weak_from_this().lock()) keep.push_back(std::move(p));
  for (auto& p : keep) p->removeSelf();
}

int Display::count(OwnerId owner) {
  auto it = S().byOwner.find(owner);
  if (it == S().byOwner.end()) return 0;
  // Removed objects that the game still holds stay registered, so they are filtered out here.
  int n = 0;
  for (Object* o : it->second)
    if (!o->removed()) ++n;
  return n;
}

}  // namespace pf
