#pragma once
// What a later start sends the running instance to bring it to the front: the line
// "activate", then, from starts that have one, the desktop's activation token on a line
// "token <value>". Instances that know only the first line still come to the front.

#include <optional>
#include <string>
#include <string_view>

namespace festorin {

// The most a request may hold; a peer that sends more is not listened to.
inline constexpr std::size_t kActivationRequestLimit = 4096;

// The request with `token` when it is a usable one (see activationToken), else without.
std::string activationRequest(std::string_view token);

// The token of a whole request: empty when it has none or one that is not printable ASCII
// (blanks included) of at most 1024 characters; nothing when the text is no request to activate.
// Lines after the first that this version does not know are passed over.
std::optional<std::string> activationToken(std::string_view request);

} // namespace festorin
