// A small .tsx reader on expat (expat lives here and nowhere else).
#include "tilemap_tsx.h"

#include <expat.h>

#include <cstring>
#include <vector>

#include "regular_file.h"

namespace pf::detail {
namespace {

using nlohmann::json;

// Parses a .tsx file with expat and builds the JSON object that a JSON tileset would have given.
// readTsx loads the text and lets expat call a Reader: start adds data as an element opens, end
// closes it, and path holds the open names so that an element counts only under the right parent.
// Unknown elements are tracked on path but add nothing. Refusals go through stop, and readTsx
// reports them ahead of expat's own error.
constexpr std::size_t kMaxTsxBytes = 8u << 20;   // far beyond any tileset's text
constexpr std::size_t kMaxDepth = 32;

// Whole numbers become numbers; anything else stays text for the checks.
json number(const char* v) {
  // A missing or empty attribute becomes empty text, which the whole-number checks of the JSON
  // reader then refuse.
  if (!v || !*v) return json(v ? v : "");
  char* end = nullptr;
  const long long n = std::strtoll(v, &end, 10);
  // The whole text has to be used up: "32" becomes the number 32, but "32.5" stops at the point
  // and stays text.
  if (*end == '\0') return json(n);
  return json(v);
}

struct Reader {
  XML_Parser parser = nullptr;
  json tileset = json::object();
  std::vector<std::string> path;   // open elements
  // This and the two pointers below lead into arrays inside tileset, where a later push_back may
  // move the elements. They hold because end clears each one when its element closes, before a
  // sibling can be added.
  json* tile = nullptr;            // the <tile> being read
  json* properties = nullptr;      // the <properties> being read
  json* property = nullptr;        // a <property> whose value is its text
  std::string text;
  std::string refused;             // set when we stop the parser ourselves

  const std::string& parent() const {
    static const std::string none;
    return path.empty() ? none : path.back();
  }
  void stop(std::string why) {
    // The first reason is kept. The stop cannot be resumed and makes XML_Parse report failure.
    if (refused.empty()) refused = std::move(why);
    XML_StopParser(parser, XML_FALSE);
  }

  void start(const std::string& name, const char** attrs) {
    if (!refused.empty()) return;   // expat may report a few events after a stop
    auto attr = [&](const char* key) -> const char* {
      for (int i = 0; attrs[i]; i += 2)
        if (std::strcmp(attrs[i], key) == 0) return attrs[i + 1];
      return nullptr;
    };
    if (path.size() >= kMaxDepth) return stop("nests too deep");
    const std::string up = parent();
    // The root's attributes are all copied under their own names, which match the JSON keys such
    // as "tilewidth".
    if (path.empty()) {
      if (name != "tileset") return stop("is not a tileset (its first element is <" + name + ">)");
      for (int i = 0; attrs[i]; i += 2) tileset[attrs[i]] = number(attrs[i + 1]);
    } else if (name == "image" && up == "tileset") {
      if (const char* s = attr("source")) tileset["image"] = s;
      if (const char* w = attr("width")) tileset["imagewidth"] = number(w);
      if (const char* h = attr("height")) tileset["imageheight"] = number(h);
      // The '#' gives the same form as in a JSON tileset, so "ff00ff" becomes "#ff00ff".
      if (const char* t = attr("trans")) tileset["transparentcolor"] = std::string("#") + t;
    } else if (name == "tileoffset" && up == "tileset") {
      tileset["tileoffset"] = {{"x", number(attr("x") ? attr("x") : "0")},
                               {"y", number(attr("y") ? attr("y") : "0")}};
    } else if (name == "tile" && up == "tileset") {
      json t = json::object();
      for (int i = 0; attrs[i]; i += 2) t[attrs[i]] = number(attrs[i + 1]);
      // The first push_back turns the missing, null "tiles" into an array. The pointer is taken
      // after it, once the tile is in its final place.
      tileset["tiles"].push_back(std::move(t));
      tile = &tileset["tiles"].back();
    } else if (name == "properties" && (up == "tileset" || (up == "tile" && tile))) {
      json& owner = up == "tile" ? *tile : tileset;
      owner["properties"] = json::array();
      properties = &owner["properties"];
    } else if (name == "property" && up == "properties" && properties) {
      json p = json::object();
      p["name"] = attr("name") ? attr("name") : "";
      p["type"] = attr("type") ? attr("type") : "string";
      if (const char* v = attr("value")) p["value"] = v;
      properties->push_back(std::move(p));
      // Without a value attribute the value is the element's text. Setting property makes the
      // character handler collect it, and the clear drops text from an earlier property.
      if (!attr("value")) {
        property = &properties->back();
        text.clear();
      }
    } else if (name == "animation" && up == "tile" && tile) {
      (*tile)["animation"] = json::array();
    } else if (name == "frame" && up == "animation" && tile) {
      (*tile)["animation"].push_back({{"tileid", number(attr("tileid"))}, {"duration", number(attr("duration"))}});
    } else if (name == "image" && up == "tile" && tile) {
      (*tile)["image"] = attr("source") ? attr("source") : "";
    } else if (name == "objectgroup" && up == "tile" && tile) {
      (*tile)["objectgroup"] = json::object();
    } else if (name == "wangset" && up == "wangsets") {
      tileset["wangsets"].push_back({{"name", attr("name") ? attr("name") : ""}});
    }
    // Ignored elements are pushed too, because end pops one name for each closing tag.
    path.push_back(name);
  }

  void end() {
    if (!refused.empty() || path.empty()) return;
    const std::string name = path.back();
    path.pop_back();
    if (name == "tile") tile = nullptr;
    if (name == "properties") properties = nullptr;
    // The value is stored only at the closing tag, as expat may deliver one text in several
    // pieces.
    if (name == "property" && property) {
      (*property)["value"] = text;
      property = nullptr;
    }
  }
};

}  // namespace

// why must not be null, as failures write through it unchecked. out is changed only on success.
bool readTsx(const std::string& path, json& out, std::string* why) {
  const auto text = readAssetFile(path, kMaxTsxBytes, "tileset", why);
  if (!text) return false;
  const std::string& doc = *text;
  Reader r;
  r.parser = XML_ParserCreate("UTF-8");
  if (!r.parser) {
    *why = "cannot be read (out of memory)";
    return false;
  }
  XML_SetUserData(r.parser, &r);
  XML_SetElementHandler(
      r.parser,
      [](void* u, const XML_Char* name, const XML_Char** attrs) { static_cast<Reader*>(u)->start(name, attrs); },
      [](void* u, const XML_Char*) { static_cast<Reader*>(u)->end(); });
  XML_SetCharacterDataHandler(r.parser, [](void* u, const XML_Char* s, int len) {
    auto* rd = static_cast<Reader*>(u);
    if (rd->property) rd->text.append(s, std::size_t(len));
  });
  // Tiled writes no document type; one may only bring entity tricks along.
  XML_SetStartDoctypeDeclHandler(r.parser, [](void* u, const XML_Char*, const XML_Char*, const XML_Char*, int) {
    static_cast<Reader*>(u)->stop("has a DOCTYPE declaration, which Tiled never writes");
  });
  // The document goes in as one final piece; the size cap keeps its length within an int.
  const bool ok = XML_Parse(r.parser, doc.data(), int(doc.size()), XML_TRUE) == XML_STATUS_OK;
  // The line and the error have to be fetched before the parser is freed.
  const unsigned long line = XML_GetCurrentLineNumber(r.parser);
  std::string err = ok ? "" : XML_ErrorString(XML_GetErrorCode(r.parser));
  XML_ParserFree(r.parser);
  // Tested before ok, since our own stop also makes the parse fail and expat's message would hide
  // the real reason.
  if (!r.refused.empty()) {
    *why = r.refused + " at line " + std::to_string(line);
    return false;
  }
  if (!ok) {
    *why = "is not well-formed XML (" + err + ") at line " + std::to_string(line);
    return false;
  }
  out = std::move(r.tileset);
  return true;
}

}  // namespace pf::detail
