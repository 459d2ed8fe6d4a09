#include "core/activation_request.h"

namespace festorin {
namespace {

constexpr std::string_view kActivateLine = "activate";
constexpr std::string_view kTokenPrefix = "token ";
constexpr std::size_t kTokenLimit = 1024;

// The token is handed to the window system as an environment variable: nothing in it may
// end a line or hide what it is.
bool isUsableToken(std::string_view token) {
  if (token.empty() || token.size() > kTokenLimit)
    return false;
  for (const char c : token)
    if (c < 0x20 || c > 0x7E)
      return false;
  return true;
}

} // namespace

std::string activationRequest(std::string_view token) {
  std::string request(kActivateLine);
  request += '\n';
  if (isUsableToken(token)) {
    request += kTokenPrefix;
    request += token;
    request += '\n';
  }
  return request;
}

std::optional<std::string> activationToken(std::string_view request) {
  const std::size_t firstEnd = request.find('\n');
  if (firstEnd == std::string_view::npos || request.substr(0, firstEnd) != kActivateLine)
    return std::nullopt;
  std::string token;
  for (std::size_t start = firstEnd + 1; start < request.size();) {
    const std::size_t end = request.find('\n', start);
    if (end == std::string_view::npos)
      break; // an unfinished line counts for nothing
    const std::string_view line = request.substr(start, end - start);
    if (line.starts_with(kTokenPrefix) && isUsableToken(line.substr(kTokenPrefix.size())))
      token = line.substr(kTokenPrefix.size());
    start = end + 1;
  }
  return token;
}

} // namespace festorin
