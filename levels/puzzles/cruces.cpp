/*
 * Builds the crosses in one numbered loop, so that number, title, tile and place in the returned
 * vector agree: "Cruz5" is element 4, at tile (6, 6.5). The caller's function decides which layer
 * they go into.
 */
#include "levels/puzzles/cruces.h"

#include <string>

#include "levels/puzzles/room_objects.h"
#include "levels/puzzles/secuencia.h"

namespace ostrevia {

std::vector<pf::SpritePtr> crearCruces(int movil, const std::function<void(const pf::SpritePtr&)>& poner) {
  auto sheet = pf::Display::newImageSheet("tilesets/Outside_B.png", {32, 32, 256});
  const pf::Sequence on = secuencia("on", {151}, 0, 1);
  std::vector<pf::SpritePtr> cruces;
  for (int n = 1; n <= static_cast<int>(kCruces.size()); ++n) {
    auto cruz = pf::Display::newSprite(sheet, {on});
    colocar(cruz, kCruces[static_cast<size_t>(n - 1)]);
    cruz->title = "Cruz" + std::to_string(n);
    poner(cruz);
    pf::BodyOptions b;
    b.fixedRotation = true;
    // A movil outside 1 to 12 matches no cross, which leaves all of them static.
    if (n == movil) {
      b.type = pf::BodyType::Dynamic;
      b.linearDamping = kFrenoCruz;
    } else {
      b.type = pf::BodyType::Static;
    }
    pf::Physics::addBody(cruz, b);
    cruz->setSequence("on");   // set, never played: a still image
    cruces.push_back(cruz);
  }
  return cruces;
}

}  // namespace ostrevia
