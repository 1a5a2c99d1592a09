// A room entered again in the same run, built from the map the run kept,
// is the room the first visit built: the same objects where they were, the
// same bodies, the same picture.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/game_fixture.h"

namespace pf::detail {
bool pixelAt(int x, int y, unsigned char out[4]);
}

namespace {

using ostrevia::testing::GameFixture;

// Every object of a view, depth first: title, place, size, shown or not.
void describeTree(const pf::Object& o, std::ostringstream& out) {
  out << o.title << ' ' << o.x << ',' << o.y << ' ' << o.width() << 'x' << o.height() << ' ' << o.isVisible << ' '
      << o.alpha << '\n';
  if (const auto* g = dynamic_cast<const pf::Group*>(&o))
    for (const auto& k : g->children()) describeTree(*k, out);
}

struct RoomLook {
  std::string tree;
  int bodies = 0;
  std::vector<unsigned char> pixels;
};

// Enters `room` from the game-over screen with the same clock and dice as
// the other visit, and looks at it on its first frame.
RoomLook visit(GameFixture& g, const std::string& room) {
  g.game().secondsLeft = 300;
  pf::Random::seed(7);
  pf::SceneManager::gotoScene(room);
  g.step();
  RoomLook look;
  pf::Scene* scene = pf::SceneManager::current();
  EXPECT_EQ(pf::SceneManager::currentName(), room);
  if (!scene) return look;
  std::ostringstream tree;
  describeTree(scene->view(), tree);
  look.tree = tree.str();
  look.bodies = pf::Physics::bodyCount(scene->ownerId());
  for (int y = 0; y < 420; y += 2)
    for (int x = 0; x < 560; x += 2) {
      unsigned char px[4] = {};
      pf::detail::pixelAt(x, y, px);
      look.pixels.insert(look.pixels.end(), px, px + 4);
    }
  return look;
}

// Leaves `room` as its exits do: another scene, then the room removed.
void leave(GameFixture& g, const std::string& room) {
  pf::SceneManager::gotoScene("gameOver");
  g.step();
  pf::SceneManager::removeScene(room);
  g.step(3);
}

class RoomRebuild : public GameFixture {};

TEST_F(RoomRebuild, ASecondVisitBuildsTheSameRoom) {
  for (const char* room : {"level2", "level8", "level29", "worldMap"}) {
    SCOPED_TRACE(room);
    boot("gameOver");
    const RoomLook first = visit(*this, room);
    leave(*this, room);
    const RoomLook second = visit(*this, room);
    EXPECT_GT(first.tree.size(), 100u);
    EXPECT_EQ(first.tree, second.tree);
    EXPECT_EQ(first.bodies, second.bodies);
    EXPECT_EQ(first.pixels == second.pixels, true);   // not printed: 235,200 bytes
  }
}

}  // namespace
