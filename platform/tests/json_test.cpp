// Flat JSON records: round trips and refusals.
#include <gtest/gtest.h>

#include "platform/json.h"

namespace {

TEST(Json, RoundTripKeepsEveryKind) {
  pf::json::Record r{{"W", 12.0}, {"G", 3.5}, {"idioma", std::string("es")},
                     {"ShadowMan_unlock", true}, {"nada", std::monostate{}}};
  const std::string text = pf::json::encode(r);
  // Keys are expected in byte order, capitals before lower case, whatever order the record was
  // written in, and 12.0 is expected without a fraction, as 12.
  EXPECT_EQ(text, R"({"G":3.5,"ShadowMan_unlock":true,"W":12,"idioma":"es","nada":null})");
  auto back = pf::json::decode(text);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, r);
  auto pretty = pf::json::decode(pf::json::encodePretty(r));
  ASSERT_TRUE(pretty.has_value());
  EXPECT_EQ(*pretty, r);
  // The round trip above would pass on compact text too, so this checks the layout itself: a new
  // line, two spaces of indent and a space after the colon.
  EXPECT_NE(pf::json::encodePretty(r).find("\n  \"G\": 3.5"), std::string::npos);
}

TEST(Json, BadTextGivesNulloptWithAReason) {
  struct Case { const char* text; const char* why; };
  // Three refusals: text that does not parse, valid JSON whose top level is no object, and a
  // nested value, whose reason must name its member.
  for (const Case& c : {Case{"{\"W\": 1", "not valid JSON"}, Case{"", "not valid JSON"},
                        Case{"[1, 2]", "not a JSON object"}, Case{"7", "not a JSON object"},
                        Case{"{\"a\": [1]}", "member \"a\""}, Case{"{\"a\": {\"b\": 1}}", "member \"a\""}}) {
    // Fresh for each case, so an earlier reason cannot satisfy the search below.
    std::string error;
    EXPECT_FALSE(pf::json::decode(c.text, &error).has_value()) << c.text;
    EXPECT_NE(error.find(c.why), std::string::npos) << c.text << " -> " << error;
  }
  EXPECT_FALSE(pf::json::decode("{oops").has_value());   // no error pointer: still no throw
}

}  // namespace
