// The splash screen's logo as the art generator builds it: the splash puts
// the image's centre on the screen's, so the drawing inside it (its opaque
// pixels) must be centred in the image for the logo to stand in the middle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pf::detail {
bool readPngRgba(const std::string& file, int& w, int& h, std::vector<unsigned char>& rgba);
}

namespace {

TEST(SplashLogo, ItsDrawingIsCentredInItsImageWithinOnePixel) {
  const std::string file = std::string(OSTREVIA_TEST_ASSET_DIR) + "/backgrounds/logoTavrel.png";
  int w = 0, h = 0;
  std::vector<unsigned char> px;
  ASSERT_TRUE(pf::detail::readPngRgba(file, w, h, px)) << file;
  int x0 = w, x1 = -1, y0 = h, y1 = -1;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (px[(static_cast<std::size_t>(y) * w + x) * 4 + 3] != 0) {
        x0 = std::min(x0, x), x1 = std::max(x1, x);
        y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
  ASSERT_GE(x1, 0) << file << " has nothing drawn";
  // Centres in half pixels: the box [x0, x1] has its middle at (x0 + x1 + 1) / 2.
  EXPECT_LE(std::abs((x0 + x1 + 1) - w), 2) << "ink spans x " << x0 << ".." << x1 << " of " << w;
  EXPECT_LE(std::abs((y0 + y1 + 1) - h), 2) << "ink spans y " << y0 << ".." << y1 << " of " << h;
  // Still the emblem and the name, not a shrunken drawing.
  EXPECT_GT(x1 - x0, w / 2);
}

}  // namespace
