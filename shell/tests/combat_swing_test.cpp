// The weapon swing: timing from AttackSpeed, the arc of each facing, and
// letting go of the button in the middle of a swing.
#include "shell/tests/combat_fixture.h"
#include "shell/toolkit/combat_swing.h"

namespace ostrevia {
namespace {

using combat_test::facing;

// Checks the weapon swing on the hero rig standing at (320, 320). A swing sets the hero's attack
// pose, shows the weapon at the start angle of its arc, turns the button red and lets the rotation
// run on the virtual clock that stepFrames advances. Its length comes from the game's AttackSpeed.
// The last test adds movimientoPJ, which works on the same weapon rotation and takes it over once
// the attack is released.
class Swing : public combat_test::RigTest {
 protected:
  void SetUp() override {
    RigTest::SetUp();
    build();
    boton = pf::Display::newImageRect("elements/botonAtaque.png", 136, 50);
  }
  pf::ImagePtr boton;
};

struct ArcCase {
  Dir facing;
  const char* sequence;
  float start, end;
};

TEST_F(Swing, EachFacingSwingsItsArc) {
  const ArcCase cases[] = {
      {Dir::Derecha, "attack_right", -15, 105},
      {Dir::Izquierda, "attack_left", 15, -105},
      {Dir::Arriba, "attack_up", -100, 35},
      {Dir::Abajo, "attack_down", 100, 235},
  };
  for (const ArcCase& c : cases) {
    SCOPED_TRACE(c.sequence);
    // The rows share one rig and button, so both are reset; otherwise the red tint and the visible
    // weapon could be left from the row before.
    boton->setFillColor(1, 1, 1);
    rig.PJArma->isVisible = false;
    ataqueArmaAnimacion(game, facing(c.facing), {}, rig, boton);
    EXPECT_EQ(rig.heroe->sequence(), c.sequence);
    EXPECT_TRUE(rig.PJArma->isVisible);
    EXPECT_FLOAT_EQ(rig.PJArma->rotation, c.start);
    EXPECT_EQ(boton->fillColor(), (pf::Color{1, 0, 0}));
    pf::Engine::stepFrames(3);   // mid-arc, eased
    const float mid = rig.PJArma->rotation;
    // The product is positive when the weapon has moved towards the end angle, whichever way the
    // arc turns: from 15 to -105 both factors are negative.
    EXPECT_TRUE((mid - c.start) * (c.end - c.start) > 0 && std::abs(mid - c.start) < std::abs(c.end - c.start));
    pf::Engine::stepFrames(6);
    EXPECT_FLOAT_EQ(rig.PJArma->rotation, c.end);
  }
}

TEST_F(Swing, DurationFollowsAttackSpeed) {
  struct Timing {
    int attackSpeed;
    double ms;
    int framesBefore;   // frames after which the arc is not yet complete
  };
  // Each point of AttackSpeed adds 1.65 ms, so 150 gives 247.5 ms. At about 33 ms a frame, seven
  // frames reach some 233 ms and the eighth completes the arc.
  const Timing timings[] = {{150, 247.5, 7}, {50, 82.5, 2}, {25, 41.25, 1}, {220, 363, 10}};
  for (const Timing& t : timings) {
    SCOPED_TRACE(t.attackSpeed);
    game.AttackSpeed = t.attackSpeed;
    EXPECT_DOUBLE_EQ(swingTimeMs(game), t.ms);
    ataqueArmaAnimacion(game, facing(Dir::Derecha), {}, rig, boton);
    pf::Engine::stepFrames(t.framesBefore);
    EXPECT_LT(rig.PJArma->rotation, 105);
    pf::Engine::stepFrames(1);
    EXPECT_FLOAT_EQ(rig.PJArma->rotation, 105);
  }
}

TEST_F(Swing, SwingSoundPlaysOncePerSwing) {
  pf::Audio::clearLog();
  const pf::Sound sound = pf::Audio::loadSound("audio/SE/Cron_Sword.mp3");
  ataqueArmaAnimacion(game, facing(Dir::Abajo), sound, rig, boton);
  int plays = 0;
  // Only lines that begin with "play" count, so another log entry naming the same file is not
  // taken for a playback.
  for (const auto& line : pf::Audio::log()) plays += line.find("Cron_Sword") != std::string::npos && line.rfind("play", 0) == 0;
  EXPECT_EQ(plays, 1);
}

TEST_F(Swing, LettingGoMidSwingRestsTheWeaponAtTheFacing) {
  ActionState accion;
  ArrowPad flechas;
  Facing mira = facing(Dir::Derecha);
  accion.atacando = true;
  accion.enfriamientoAtaque = true;
  ataqueArmaAnimacion(game, mira, {}, rig, boton);
  pf::Engine::stepFrames(2);
  movimientoPJ(game, false, accion, rig, mira, flechas);   // still held: the arc goes on
  const float held = rig.PJArma->rotation;
  EXPECT_GT(held, -15);
  pf::Engine::stepFrames(1);
  EXPECT_GT(rig.PJArma->rotation, held);
  accion.atacando = false;                                // released during the swing
  movimientoPJ(game, false, accion, rig, mira, flechas);
  EXPECT_FLOAT_EQ(rig.PJArma->rotation, 90);
  pf::Engine::stepFrames(8);                              // past the swing's end
  // The arc would have ended at 105; staying at 90 shows that the release stopped the swing for
  // good.
  EXPECT_FLOAT_EQ(rig.PJArma->rotation, 90);
  EXPECT_TRUE(rig.PJArma->isVisible);                     // the scene's swing end hides it
}

}  // namespace
}  // namespace ostrevia
