// Asset files (images, fonts, sounds) handed to SDL's readers as streams
// over a file opened as every file the game did not write is opened
// (regular_file.h): a pipe or a device in place of an asset is refused at
// once, and so is a file beyond its kind's cap.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

#include "regular_file.h"

namespace pf::detail {

// A stream over the file at `path` (closed with it), or nullptr with *why
// set ("is not a regular file", "is 70 MB, larger than any image (64 MB at
// most)", "file not found"). `what` names the kind for that line.
SDL_RWops* openAssetStream(const std::string& path, std::uintmax_t maxBytes, const std::string& what,
                           std::string* why);

// IMG_Load over such a stream, with the file's extension as the type hint
// (as IMG_Load gives it); nullptr with *why set.
SDL_Surface* loadImageFile(const std::string& path, std::string* why);

}  // namespace pf::detail
