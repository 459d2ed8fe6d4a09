/*
 * Reads and writes desktop entry text and turns an Exec value into an argument list without a
 * shell. Two layers of escaping lie on top of each other: quoteExecArgument adds the inner one and
 * formatDesktopEntry the outer, then parseDesktopEntry undoes the outer and splitExec the inner.
 * Calling them in another order garbles backslashes. Both readers return nothing at the first
 * malformed part, so a caller gets no partial result.
 */
#include "core/desktop_entry.h"

#include "core/cp1252.h"
#include "core/text_ends.h"

#include <set>

namespace festorin {
namespace {

constexpr std::string_view kMainGroup = "Desktop Entry";

bool isKeyCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
}

// "Key" or "Key[locale]"; the locale part is kept as written.
bool isValidKey(std::string_view key) {
  std::size_t i = 0;
  while (i < key.size() && isKeyCharacter(key[i]))
    ++i;
  if (i == 0)
    return false;
  if (i == key.size())
    return true;
  // The shortest locale part is "[x]", three characters. In "Name[de]" i stops at 4, and the
  // substr below takes the two characters between the brackets, which may not be brackets
  // themselves.
  if (key[i] != '[' || key.back() != ']' || key.size() - i < 3)
    return false;
  return key.substr(i + 1, key.size() - i - 2).find_first_of("[]") == std::string_view::npos;
}

bool isValidGroupName(std::string_view name) {
  for (const char c : name) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '[' || c == ']' || u < 0x20 || u == 0x7F)
      return false;
  }
  // An empty name is refused, which lets parseDesktopEntry use an empty group as the sign that no
  // header has come yet.
  return !name.empty();
}

// \s \n \t \r \\ of string values. Other backslash pairs stay as written, so that the quoting
// rules of Exec= see them.
std::string unescapeString(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    // A backslash that ends the value has no partner and is copied as it stands.
    if (value[i] != '\\' || i + 1 == value.size()) {
      out += value[i];
      continue;
    }
    switch (value[i + 1]) {
    case 's':
      out += ' ';
      break;
    case 'n':
      out += '\n';
      break;
    case 't':
      out += '\t';
      break;
    case 'r':
      out += '\r';
      break;
    case '\\':
      out += '\\';
      break;
    default:
      out += '\\';
      out += value[i + 1];
      break;
    }
    // Skips the second character of the pair, so an escaped backslash followed by "n" yields a
    // backslash and an "n", not a line break.
    ++i;
  }
  return out;
}

// The inverse of unescapeString. Every backslash is doubled, also those that quoteExecArgument
// wrote, so that the quoting of an Exec value survives the round trip.
std::string escapeString(std::string_view value) {
  std::string out;
  out.reserve(value.size() + 8);
  for (std::size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    switch (c) {
    case '\\':
      out += "\\\\";
      break;
    case '\n':
      out += "\\n";
      break;
    case '\t':
      out += "\\t";
      break;
    case '\r':
      out += "\\r";
      break;
    case ' ':
      // Readers drop blanks after "=", and some drop them at the end of a line.
      out += (i == 0 || i + 1 == value.size()) ? "\\s" : " ";
      break;
    default:
      out += c;
    }
  }
  return out;
}

// Outside quotes these would mean something to a shell that a plain argument list cannot
// express; an entry relying on them is not run at all rather than run differently.
bool isForbiddenUnquoted(char c) {
  return std::string_view("\t\n\r\"'\\><|&;$`()#").find(c) != std::string_view::npos;
}

// Appends one argument with its field codes expanded; an argument made only of codes that
// stand for nothing here disappears. False for a code that is unknown or misplaced.
bool expandFieldCodes(const std::string& argument, const ExecContext& context,
                      std::vector<std::string>& out) {
  std::string expanded;
  bool hadCode = false;
  for (std::size_t i = 0; i < argument.size(); ++i) {
    if (argument[i] != '%') {
      expanded += argument[i];
      continue;
    }
    if (i + 1 == argument.size())
      return false;
    const char code = argument[++i];
    // True when the argument is the code and nothing else. %F, %U and %i are accepted only then,
    // since they can stand for several arguments or none.
    const bool alone = argument.size() == 2;
    switch (code) {
    case '%':
      expanded += '%';
      break;
    case 'F':
    case 'U':
    case 'i':
      if (!alone)
        return false;
      // The one code that yields two arguments. Returning here skips the push at the end; without
      // an icon the argument disappears like one made of an empty code.
      if (code == 'i' && !context.icon.empty()) {
        out.push_back("--icon");
        out.push_back(context.icon);
        return true;
      }
      hadCode = true;
      break;
    case 'f':
    case 'u':
    case 'd': // the deprecated codes stand for nothing
    case 'D':
    case 'n':
    case 'N':
    case 'v':
    case 'm':
      hadCode = true;
      break;
    case 'c':
      // The name goes in as part of this argument and is not split again, so blanks or quotes in
      // it cannot create further arguments.
      expanded += context.name;
      hadCode = true;
      break;
    case 'k':
      expanded += context.location;
      hadCode = true;
      break;
    default:
      return false;
    }
  }
  // An argument written as "" had no code and is kept as an empty argument, while a lone %f is
  // dropped.
  if (!(hadCode && expanded.empty()))
    out.push_back(std::move(expanded));
  return true;
}

bool hasFieldCode(std::string_view argument) {
  for (std::size_t i = 0; i < argument.size(); ++i) {
    // The ++i in the condition steps over the second sign of a pair: "100%%" holds no code, "%%%f"
    // does. A single percent sign at the end counts as a code.
    if (argument[i] == '%' && (i + 1 == argument.size() || argument[++i] != '%'))
      return true;
  }
  return false;
}

} // namespace

std::optional<DesktopEntry> parseDesktopEntry(std::string_view text) {
  // Entry files are UTF-8 without NUL bytes.
  if (text.find('\0') != std::string_view::npos || !isValidUtf8(text))
    return std::nullopt;
  DesktopEntry entry;
  std::set<std::string, std::less<>> groups;
  std::set<std::string, std::less<>> mainKeys;
  std::string_view group;
  bool typeSeen = false;
  bool nameSeen = false;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r')
      line.remove_suffix(1);
    // Blank lines are judged trimmed, but "#" and "[" count only as the very first character. An
    // indented comment therefore goes on as a key line and is refused.
    if (trimmed(line, " \t").empty() || line.front() == '#')
      continue;
    if (line.front() == '[') {
      // A lone "[" fails here too, so the line has at least two characters when size() - 2 is
      // taken.
      if (line.back() != ']')
        return std::nullopt;
      group = line.substr(1, line.size() - 2);
      if (!isValidGroupName(group) || !groups.emplace(group).second)
        return std::nullopt;
      // Only the first header can meet this with a set of size 1, which forces the main group to
      // come first.
      if (groups.size() == 1 && group != kMainGroup)
        return std::nullopt;
      continue;
    }
    const std::size_t equals = line.find('=');
    if (group.empty() || equals == std::string_view::npos)
      return std::nullopt;
    const std::string_view key = trimmed(line.substr(0, equals), " \t");
    std::string_view raw = line.substr(equals + 1);
    while (!raw.empty() && (raw.front() == ' ' || raw.front() == '\t'))
      raw.remove_prefix(1);
    if (!isValidKey(key))
      return std::nullopt;
    // Lines of other groups must be well formed, but their values are not read and their repeated
    // keys are not noticed.
    if (group != kMainGroup)
      continue;
    // The key is compared with its locale part, so "Name" and "Name[de]" may stand together; the
    // localized one is then matched by no branch below.
    if (!mainKeys.emplace(key).second)
      return std::nullopt;
    const std::string value = unescapeString(raw);
    if (key == "Type") {
      entry.type = value;
      typeSeen = true;
    } else if (key == "Name") {
      entry.name = value;
      nameSeen = true;
    } else if (key == "Comment") {
      entry.comment = value;
    } else if (key == "Exec") {
      entry.exec = value;
    } else if (key == "Icon") {
      entry.icon = value;
    } else if (key == "Path") {
      entry.path = value;
    } else if (key == "URL") {
      entry.url = value;
    } else if (key == "Hidden") {
      if (value != "true" && value != "false")
        return std::nullopt;
      entry.hidden = value == "true";
    }
  }
  // The flags record that the keys were present, not that they had a value: "Name=" passes with an
  // empty name.
  if (!typeSeen || !nameSeen)
    return std::nullopt;
  return entry;
}

std::string formatDesktopEntry(const DesktopEntry& entry) {
  std::string text = "[Desktop Entry]\n";
  const auto put = [&text](std::string_view key, std::string_view value) {
    // Empty values leave no line, so an entry without type or name gives a text that
    // parseDesktopEntry refuses.
    if (value.empty())
      return;
    text += key;
    text += '=';
    text += escapeString(value);
    text += '\n';
  };
  put("Type", entry.type);
  put("Name", entry.name);
  put("Comment", entry.comment);
  put("Icon", entry.icon);
  put("Path", entry.path);
  put("URL", entry.url);
  put("Exec", entry.exec);
  if (entry.hidden)
    put("Hidden", "true");
  return text;
}

std::optional<std::vector<std::string>> splitExec(std::string_view exec,
                                                  const ExecContext& context) {
  std::vector<std::string> arguments;
  std::size_t i = 0;
  while (i < exec.size()) {
    // Only the space separates arguments. A tab outside quotes is refused by isForbiddenUnquoted
    // instead.
    if (exec[i] == ' ') {
      ++i;
      continue;
    }
    std::string argument;
    if (exec[i] == '"') {
      bool closed = false;
      for (++i; i < exec.size(); ++i) {
        const char c = exec[i];
        if (c == '"') {
          closed = true;
          // The break skips the loop's own step, so i is moved past the closing quote here; the
          // check after the loop then looks at the character that follows.
          ++i;
          break;
        }
        if (c == '\\') {
          if (i + 1 == exec.size() ||
              std::string_view("\"`$\\").find(exec[i + 1]) == std::string_view::npos)
            return std::nullopt;
          argument += exec[++i];
          continue;
        }
        argument += c;
      }
      // After the closing quote only a space or the end may follow: "a"b is refused, not joined to
      // ab.
      if (!closed || (i < exec.size() && exec[i] != ' '))
        return std::nullopt;
    } else {
      for (; i < exec.size() && exec[i] != ' '; ++i) {
        if (isForbiddenUnquoted(exec[i]))
          return std::nullopt;
        argument += exec[i];
      }
    }
    // The program itself holds no field codes, only doubled percent signs.
    if (arguments.empty() && hasFieldCode(argument))
      return std::nullopt;
    // Quoting is already undone at this point, so codes expand inside quoted arguments as well.
    if (!expandFieldCodes(argument, context, arguments))
      return std::nullopt;
  }
  if (arguments.empty() || arguments.front().empty() ||
      arguments.front().find('=') != std::string::npos)
    return std::nullopt;
  return arguments;
}

// The percent sign is doubled because expandFieldCodes reads a pair as one sign: 5% $x becomes
// "5%% \$x". An empty argument becomes "", which splitExec returns as an empty argument.
std::string quoteExecArgument(std::string_view argument) {
  std::string out = "\"";
  for (const char c : argument) {
    if (c == '"' || c == '`' || c == '$' || c == '\\')
      out += '\\';
    if (c == '%')
      out += '%';
    out += c;
  }
  out += '"';
  return out;
}

} // namespace festorin
