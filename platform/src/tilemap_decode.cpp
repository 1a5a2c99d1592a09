// Base64 and zlib/gzip layer data (zlib lives here and nowhere else).
#include "tilemap_decode.h"

#include <zlib.h>

#include <array>
#include <climits>

namespace pf::detail {
namespace {

// Maps a byte to its 6-bit base64 value, or to -1 when it is outside the alphabet. White space and
// '=' are -1 too, so fromBase64 handles them before it looks here.
constexpr std::array<signed char, 256> kBase64 = [] {
  std::array<signed char, 256> t{};
  t.fill(-1);
  const char* a = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(a[i])] = static_cast<signed char>(i);
  return t;
}();

bool isSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

// Gathers 6 bits per character in acc and emits a byte once 8 are waiting. "AQA=" gives the values
// 0, 16, 0, hence the bytes 01 00 with 2 bits left over.
bool fromBase64(const std::string& text, std::string& bytes, std::string* why) {
  bytes.clear();
  bytes.reserve(text.size() / 4 * 3);
  unsigned acc = 0;
  int bits = 0, pad = 0;
  for (char c : text) {
    if (isSpace(c)) continue;
    if (c == '=') {
      ++pad;
      continue;
    }
    const int v = kBase64[static_cast<unsigned char>(c)];
    // Once a '=' has been seen, only more '=' or white space may follow.
    if (v < 0 || pad) {
      *why = "has data that is not base64";
      return false;
    }
    acc = (acc << 6) | unsigned(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      bytes.push_back(char((acc >> bits) & 0xFF));
    }
  }
  // Left-over bits are 0, 4 or 2 after whole groups, two or three extra characters. 6 means one
  // lone character, too few for a byte. Absent '=' is accepted.
  if (pad > 2 || bits >= 6) {
    *why = "has data that is not base64";
    return false;
  }
  return true;
}

// Inflates into exactly `want` bytes; more or less is an error.
bool inflateExactly(const std::string& in, bool gzip, std::size_t want, std::string& out,
                    std::string* why) {
  const char* kind = gzip ? "gzip" : "zlib";
  // zlib counts in 32-bit fields, so a larger size would be cut short by the casts below.
  if (in.size() > UINT_MAX || want > UINT_MAX) {
    *why = std::string("has ") + kind + " data too large to read";
    return false;
  }
  z_stream z{};
  // 15 is the largest window size; adding 16 makes zlib expect a gzip header instead of a zlib
  // one.
  if (inflateInit2(&z, gzip ? 15 + 16 : 15) != Z_OK) {
    *why = std::string("cannot start reading its ") + kind + " data";
    return false;
  }
  out.assign(want, '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
  z.avail_in = unsigned(in.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = unsigned(want);
  int rc = inflate(&z, Z_FINISH);
  const std::size_t got = want - z.avail_out;
  if ((rc == Z_BUF_ERROR || rc == Z_OK) && z.avail_out == 0) {
    // The buffer is full but the stream goes on: one byte more tells.
    unsigned char extra;
    z.next_out = &extra;
    z.avail_out = 1;
    rc = inflate(&z, Z_FINISH);
    inflateEnd(&z);
    // Ending without touching the extra byte means only the stream's closing part was still
    // unread, so the size was exact.
    if (rc == Z_STREAM_END && z.avail_out == 1) return true;
    *why = std::string("has ") + kind + " data that unpacks to more than the " + std::to_string(want) +
           " bytes the layer needs";
    return false;
  }
  inflateEnd(&z);
  if (rc != Z_STREAM_END) {
    *why = std::string("has broken ") + kind + " data" + (z.msg ? std::string(" (") + z.msg + ")" : "");
    return false;
  }
  if (got != want) {
    *why = std::string("has ") + kind + " data that unpacks to " + std::to_string(got) + " bytes, the layer needs " +
           std::to_string(want);
    return false;
  }
  return true;
}

}  // namespace

// Settles the compression name first, then decodes base64 and inflates if needed. `out` is changed
// only after every check has passed, so a failure leaves it as it was.
bool decodeLayerData(const std::string& text, const std::string& compression, std::size_t cells,
                     std::vector<std::uint32_t>& out, std::string* why) {
  const std::size_t want = cells * 4;
  std::string packed, bytes;
  if (compression == "zstd") {
    *why = "is compressed with zstd, which this game cannot read (save the map with zlib, gzip or CSV layer data)";
    return false;
  }
  if (!compression.empty() && compression != "zlib" && compression != "gzip") {
    *why = "has unknown compression \"" + compression + "\" (save the map with zlib, gzip or CSV layer data)";
    return false;
  }
  if (!fromBase64(text, compression.empty() ? bytes : packed, why)) return false;
  if (!compression.empty() && !inflateExactly(packed, compression == "gzip", want, bytes, why)) return false;
  // For uncompressed data this is the only size check; the loop below relies on it to stay inside
  // `bytes`.
  if (bytes.size() != want) {
    *why = "has " + std::to_string(bytes.size()) + " bytes of tile data, the layer needs " + std::to_string(want);
    return false;
  }
  out.resize(cells);
  for (std::size_t i = 0; i < cells; ++i) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data()) + 4 * i;
    // Built byte by byte, so the host's byte order does not matter. 01 00 00 80 becomes
    // 0x80000001: gid 1 with kFlipX set.
    out[i] = std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
  }
  return true;
}

}  // namespace pf::detail
