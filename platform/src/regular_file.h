// Opening a file the game did not write itself (a save, a map, a tileset,
// an image, a font, a sound): only a regular file is opened, nothing ever
// waits on a named pipe or a device, and a size cap is checked on what was
// opened before a byte of it is read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace pf::detail {

// Caps far beyond any asset of the kind; a larger file is refused unread.
inline constexpr std::uintmax_t kMaxImageBytes = 64u << 20;
inline constexpr std::uintmax_t kMaxFontBytes = 32u << 20;
inline constexpr std::uintmax_t kMaxSoundBytes = 128u << 20;

struct OpenFailure {
  bool missing = false;   // no file under that name (or a link to nowhere)
  std::string reason;     // "is a folder", "is not a regular file", the system's reason
};

// A read-only descriptor of the regular file at `path` (links followed),
// opened without waiting; its size in *size. -1 with *failure set otherwise.
int openRegularFile(const std::string& path, OpenFailure* failure, std::uintmax_t* size = nullptr);

// "is 70 MB, larger than any map (64 MB at most)": what a reader says of a
// file above its cap; `what` names the kind of file ("map", "image").
std::string tooLargeReason(std::uintmax_t size, std::uintmax_t maxBytes, const std::string& what);

// The regular file at `path` opened for reading when it holds at most
// `maxBytes`; -1 with *why set ("is not a regular file", tooLargeReason(),
// "file not found", the system's reason) otherwise.
int openAssetFile(const std::string& path, std::uintmax_t maxBytes, const std::string& what, std::string* why);

// The whole of such a file; nullopt with *why set. A file that grows past
// the cap while it is read is refused as well.
std::optional<std::string> readAssetFile(const std::string& path, std::uintmax_t maxBytes, const std::string& what,
                                         std::string* why);

}  // namespace pf::detail
