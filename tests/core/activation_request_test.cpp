/*
 * Checks the text of an activation request in both directions: activationToken() reads cases from
 * a table, and what activationRequest() writes is read back by it. The first line decides whether
 * the text is a request at all; later lines may add a token or be skipped.
 */
#include "core/activation_request.h"

#include <gtest/gtest.h>

using namespace festorin;

TEST(ActivationRequest, ReadsWhatEveryVersionSends) {
  struct Case {
    const char* name;
    std::string request;
    // No value means the text is no request; an empty string means a valid request without a
    // usable token.
    std::optional<std::string> token;
  };
  const Case cases[] = {
      {"earlier versions: the line alone", "activate\n", ""},
      {"with a token", "activate\ntoken kwin-42_ab.c\n", "kwin-42_ab.c"},
      {"unknown lines are passed over", "activate\nscreen 2\ntoken t\nmore\n", "t"},
      {"an unfinished token line", "activate\ntoken t", ""},
      {"a token with a control character", "activate\ntoken a\tb\n", ""},
      {"a token with a blank", "activate\ntoken a b\n", "a b"},
      {"a token with a byte beyond ASCII", "activate\ntoken a\xC3\xA4\n", ""},
      {"an empty token", "activate\ntoken \n", ""},
      {"a token of 1024 characters", "activate\ntoken " + std::string(1024, 'x') + "\n",
       std::string(1024, 'x')},
      {"a token too long", "activate\ntoken " + std::string(1025, 'x') + "\n", ""},
      {"no line end", "activate", std::nullopt},
      {"another first line", "activated\n", std::nullopt},
      {"a carriage return", "activate\r\n", std::nullopt},
      {"nothing", "", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(activationToken(c.request), c.token) << c.name;
}

TEST(ActivationRequest, WrittenAsItIsRead) {
  // The first line is all that earlier versions read.
  EXPECT_EQ(activationRequest(""), "activate\n");
  EXPECT_EQ(activationRequest("gnome-shell/x_TIME1").substr(0, 9), "activate\n");
  // A line end inside a token would break the line format, so that token must come back empty; the
  // others return unchanged.
  for (const std::string token : {"gnome-shell/Festorin/2041-7-host_TIME123", "a\nb", "a b"})
    EXPECT_EQ(activationToken(activationRequest(token)), token == "a\nb" ? "" : token) << token;
}
