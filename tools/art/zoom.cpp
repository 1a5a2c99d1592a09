// ostrevia_artzoom: enlarges part of a PNG for review at 2x, 3x ...
//   ostrevia_artzoom IN.png OUT.png SCALE [X Y W H]
#include <cstdio>
#include <cstdlib>
#include <vector>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

int main(int argc, char** argv) {
  if (argc != 4 && argc != 8) {
    std::fprintf(stderr, "usage: %s IN.png OUT.png SCALE [X Y W H]\n", argv[0]);
    return 2;
  }
  int w, h, n;
  unsigned char* in = stbi_load(argv[1], &w, &h, &n, 4);
  if (!in) {
    std::fprintf(stderr, "%s: cannot read: %s\n", argv[1], stbi_failure_reason());
    return 1;
  }
  int s = std::atoi(argv[3]), x0 = 0, y0 = 0, cw = w, ch = h;
  if (argc == 8) x0 = std::atoi(argv[4]), y0 = std::atoi(argv[5]), cw = std::atoi(argv[6]), ch = std::atoi(argv[7]);
  if (s < 1 || cw < 1 || ch < 1 || x0 < 0 || y0 < 0 || x0 + cw > w || y0 + ch > h) {
    std::fprintf(stderr, "%s: the crop or scale does not fit the %dx%d image\n", argv[1], w, h);
    return 1;
  }
  std::vector<unsigned char> out(size_t(cw) * s * ch * s * 4);
  for (int y = 0; y < ch * s; ++y)
    for (int x = 0; x < cw * s; ++x) {
      const unsigned char* p = in + (size_t(y0 + y / s) * w + x0 + x / s) * 4;
      unsigned char* q = &out[(size_t(y) * cw * s + x) * 4];
      // Checkerboard under transparent pixels.
      unsigned char bg = ((x / 8 + y / 8) % 2) ? 90 : 120;
      for (int c = 0; c < 3; ++c) q[c] = (unsigned char)((p[c] * p[3] + bg * (255 - p[3])) / 255);
      q[3] = 255;
    }
  stbi_image_free(in);
  if (!stbi_write_png(argv[2], cw * s, ch * s, 4, out.data(), cw * s * 4)) {
    std::fprintf(stderr, "%s: cannot write\n", argv[2]);
    return 1;
  }
  return 0;
}
