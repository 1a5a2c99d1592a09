// Small shared vocabulary of the engine layer: owners, colours, handles.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace pf {

// Everything the engine keeps alive for the game (timers, tweens, listeners,
// display objects, physics bodies) is owned by one Owner: a scene, or the app
// itself. When a scene is destroyed or removed the engine kills everything it
// owns, so no callback of a torn-down scene can ever run.
//
// The owner of a new thing is the "current owner": the engine sets it around
// every call into a scene (handlers, timer and tween callbacks, listeners,
// touch handlers), so code inside a scene never names it.
using OwnerId = std::uint32_t;
inline constexpr OwnerId kAppOwner = 0;

OwnerId currentOwner();

// Runs code with another current owner (rarely needed by the game).
class OwnerScope {
 public:
  explicit OwnerScope(OwnerId owner);
  ~OwnerScope();
  OwnerScope(const OwnerScope&) = delete;
  OwnerScope& operator=(const OwnerScope&) = delete;

 private:
  OwnerId previous_;
};

// A repeat count that means "for ever". A count of 0 is *not* forever.
inline constexpr int kForever = -1;

struct Color {
  float r = 1, g = 1, b = 1;
  friend bool operator==(const Color&, const Color&) = default;
};

// A value the dump of the game state can print: the game's named globals.
struct DumpValue {
  enum class Kind { Number, Text, Flag } kind = Kind::Text;
  double number = 0;
  std::string text;
  bool flag = false;
  static DumpValue of(double v) { return {Kind::Number, v, {}, false}; }
  static DumpValue of(int v) { return {Kind::Number, double(v), {}, false}; }
  static DumpValue of(bool v) { return {Kind::Flag, 0, {}, v}; }
  static DumpValue of(std::string v) { return {Kind::Text, 0, std::move(v), false}; }
  static DumpValue of(const char* v) { return {Kind::Text, 0, v, false}; }
};

}  // namespace pf
