// Entry of every test executable: headless SDL drivers and the build's asset
// tree unless the caller chose others, then GoogleTest.
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
  ::setenv("SDL_VIDEODRIVER", "dummy", 0);
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ::setenv("OSTREVIA_ASSETS", OSTREVIA_TEST_ASSET_DIR, 0);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
