/*
 * Reads address book files into people with a birthday or an anniversary, and counts the cards
 * that give none. The bytes pass through stages: ContentLines joins physical lines, parseProperty
 * splits off name and parameters and decodes the value to UTF-8, and readVCards gathers the fields
 * of one card at a time. Only at the card's end are names split and dates converted, because
 * fields may come in any order. Values stay escaped until they have been split, or an escaped
 * separator would cut a name in two.
 */
#include "core/vcard_reader.h"

#include "core/cp1252.h"
#include "core/day_number.h"
#include "core/entry.h"
#include "core/internal_date.h"

#include <algorithm>
#include <optional>

namespace festorin {
namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
// Apple writes this year for a date whose year the user left out.
constexpr int kAppleYearless = 1604;

// Bytes outside a to z stay, so UTF-8 text is not damaged and the length does not change.
std::string asciiUpper(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z')
      c = static_cast<char>(c - 'a' + 'A');
  return out;
}

std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos)
    return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Splits at a separator that no backslash escapes and that stands outside double quotes when
// `quotes` is set.
std::vector<std::string_view> splitUnescaped(std::string_view text, char separator, bool quotes) {
  // The result has at least one part, even for empty text, and callers take the first without
  // asking. Escapes are left in: "a\,b,c" gives "a\,b" and "c". With `quotes` set a backslash is
  // an ordinary character.
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\\' && !quotes) {
      ++i;
    } else if (c == '"' && quotes) {
      quoted = !quoted;
    } else if (c == separator && !quoted) {
      parts.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  parts.push_back(text.substr(start));
  return parts;
}

// The text escapes of a value; a line break inside a name becomes a space.
std::string unescaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A backslash at the very end has nothing to escape and is kept, as is one before a character
    // not listed below.
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    const char next = text[++i];
    if (next == 'n' || next == 'N')
      out += ' ';
    else if (next == ',' || next == ';' || next == '\\' || next == ':')
      out += next;
    else
      (out += '\\') += next;
  }
  return out;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  return -1;
}

std::string quotedPrintableDecoded(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // "=C3=BC" becomes the two bytes 0xC3 and 0xBC. An equals sign without two hex digits after it
    // is copied as it is.
    if (text[i] == '=' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 &&
        hexDigit(text[i + 2]) >= 0) {
      out += static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// Expects the name in upper case, as parseProperty() gives it.
bool isLatinCharset(std::string_view charset) {
  for (const std::string_view latin :
       {"ISO-8859-1", "ISO8859-1", "LATIN1", "WINDOWS-1252", "CP1252", "ISO-8859-15"})
    if (charset == latin)
      return true;
  return false;
}

// Bytes in the named character set as UTF-8. Without one, or with one that the bytes belie,
// text that is valid UTF-8 is taken as such and any other as Windows-1252, as phones write both.
std::string toUtf8(std::string_view bytes, std::string_view charset) {
  // A Latin name decides by itself, even where the bytes would also be valid UTF-8.
  if (isLatinCharset(charset) || !isValidUtf8(bytes))
    return cp1252ToUtf8(bytes);
  return std::string(bytes);
}

// One content line: [group.]NAME;PARAM=VALUE;...:value
struct Property {
  std::string name;  // upper case, without its group
  std::string group; // upper case: "ITEM1" of "item1.X-ABDATE"
  std::string value; // decoded to UTF-8, still escaped
  // Set for base64 content; readVCards() passes over such a field.
  bool binary = false;
};

std::optional<Property> parseProperty(std::string_view line) {
  // The value starts after the first colon outside quotes, since a quoted parameter may hold one:
  // in N;X="a:b":c the value is "c".
  std::size_t colon = std::string_view::npos;
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"')
      quoted = !quoted;
    else if (line[i] == ':' && !quoted) {
      colon = i;
      break;
    }
  }
  if (colon == std::string_view::npos)
    return std::nullopt;
  const std::vector<std::string_view> head = splitUnescaped(line.substr(0, colon), ';', true);
  Property property;
  std::string_view name = trimmed(head.front());
  // The last dot ends the group, so a group may contain dots itself.
  if (const std::size_t dot = name.rfind('.'); dot != std::string_view::npos) {
    property.group = asciiUpper(name.substr(0, dot));
    name.remove_prefix(dot + 1);
  }
  property.name = asciiUpper(name);

  bool quotedPrintable = false;
  std::string charset;
  for (std::size_t i = 1; i < head.size(); ++i) {
    const std::string param = asciiUpper(trimmed(head[i]));
    const std::size_t equals = param.find('=');
    const std::string key = equals == std::string::npos ? "" : param.substr(0, equals);
    const std::string value = equals == std::string::npos ? param : param.substr(equals + 1);
    // A parameter without an equals sign is taken as an encoding, because vCard 2.1 allows a bare
    // QUOTED-PRINTABLE.
    if (key.empty() || key == "ENCODING") {
      if (value == "QUOTED-PRINTABLE")
        quotedPrintable = true;
      else if (value == "BASE64" || value == "B")
        property.binary = true;
    } else if (key == "CHARSET") {
      charset = value;
    }
  }
  const std::string_view raw = line.substr(colon + 1);
  // The character set describes the bytes behind the quoted-printable form, so that form is undone
  // first.
  property.value =
      quotedPrintable ? toUtf8(quotedPrintableDecoded(raw), charset) : toUtf8(raw, charset);
  return property;
}

// A rough search in everything before the first colon; the line may still be incomplete here and
// is not parsed yet.
bool isQuotedPrintableLine(std::string_view line) {
  const std::size_t colon = line.find(':');
  return asciiUpper(line.substr(0, colon)).find("QUOTED-PRINTABLE") != std::string::npos;
}

bool isCardBoundary(std::string_view line) {
  // Eleven is the length of "BEGIN:VCARD"; the shorter "END:VCARD" may have other characters after
  // it.
  const std::string upper = asciiUpper(line.substr(0, 11));
  return upper.starts_with("BEGIN:VCARD") || upper.starts_with("END:VCARD");
}

// The physical lines joined into content lines: a line that begins with a space or tab
// continues the one before (vCard 2.1 keeps that blank, later versions drop it), and a
// quoted-printable value that ends in "=" goes on in the next line, unless a card ends or
// begins there.
class ContentLines {
public:
  // The text is not copied and must outlive this object.
  explicit ContentLines(std::string_view text) : text_(text) {}

  bool next(std::string& line, bool keepFoldingBlank) {
    std::string_view physical;
    if (!pending_ && !nextPhysical(physical))
      return false;
    line.assign(pending_ ? pendingLine_ : physical);
    pending_ = false;
    // Whether a content line is complete shows only in the physical line after it. That one is
    // read ahead and kept as pending for the next call.
    while (nextPhysical(physical)) {
      // Tested before folding, so the next line of a quoted-printable value keeps its leading
      // blank. The check for a boundary stops a stray "=" from swallowing END:VCARD and with it
      // the following card.
      if (line.ends_with('=') && isQuotedPrintableLine(line) && !isCardBoundary(physical)) {
        line.pop_back();
        line += physical;
      } else if (!physical.empty() && (physical[0] == ' ' || physical[0] == '\t')) {
        // Just one blank is dropped; further ones belong to the value.
        line += keepFoldingBlank ? physical : physical.substr(1);
      } else {
        pendingLine_ = physical;
        pending_ = true;
        break;
      }
    }
    return true;
  }

private:
  // Takes CR, LF and CR LF as one line end each. An empty line is returned as such and later
  // ignored for want of a colon.
  bool nextPhysical(std::string_view& line) {
    if (position_ >= text_.size())
      return false;
    const std::size_t end = text_.find_first_of("\r\n", position_);
    const std::size_t stop = end == std::string_view::npos ? text_.size() : end;
    line = text_.substr(position_, stop - position_);
    position_ = stop;
    if (position_ < text_.size() && text_[position_] == '\r')
      ++position_;
    if (position_ < text_.size() && text_[position_] == '\n')
      ++position_;
    return true;
  }

  std::string_view text_;
  std::size_t position_ = 0;
  std::string_view pendingLine_;
  bool pending_ = false;
};

// A cell holds one line: a tab or line break (quoted-printable can give either) becomes a space.
std::string nameText(std::string_view value) {
  std::string text = unescaped(value);
  for (char& c : text)
    if (c == '\t' || c == '\r' || c == '\n')
      c = ' ';
  // Trimmed last, so a break at either end, by now a space, goes too.
  return std::string(trimmed(text));
}

// Names of a structured N component: its values separated by commas, joined with spaces.
std::string componentText(std::string_view component) {
  std::string text;
  for (const std::string_view value : splitUnescaped(component, ',', false)) {
    const std::string part = nameText(value);
    // Empty values leave no double space: "Anna,,Maria" gives "Anna Maria".
    if (part.empty())
      continue;
    if (!text.empty())
      text += ' ';
    text += part;
  }
  return text;
}

bool isAnniversary(std::string_view name) {
  return name == "ANNIVERSARY" || name == "X-ANNIVERSARY" || name == "X-EVOLUTION-ANNIVERSARY" ||
         name == "X-KADDRESSBOOK-X-ANNIVERSARY";
}

// What a card holds so far.
struct Card {
  // Optional, because an empty field also counts as present: the first N, birthday or anniversary
  // is kept even when its value is empty.
  std::optional<std::string> structuredName; // the value of N
  std::string formattedName;
  std::optional<std::string> birthday;
  std::optional<std::string> anniversary;
  std::string version;
  // Apple's dates and labels by group: a date whose label names an anniversary is one.
  std::vector<std::pair<std::string, std::string>> appleDates;
  // Label and date of a group may come in either order, so both are collected until the card ends.
  std::vector<std::string> anniversaryGroups;
};

constexpr std::string_view kAndroidEvent = "vnd.android.cursor.item/contact_event";
// Android's event types.
constexpr std::string_view kAndroidAnniversary = "1";
constexpr std::string_view kAndroidBirthday = "3";

// The dates of Apple's and Android's own fields, where the card has no standard one.
void takeCustomDates(const Property& property, const std::string& value, Card& card) {
  if (property.name == "X-ABDATE" && !property.group.empty()) {
    card.appleDates.emplace_back(property.group, value);
  } else if (property.name == "X-ABLABEL" && !property.group.empty()) {
    // Searched for, not compared, as the label may have other characters around the word.
    if (asciiUpper(value).find("ANNIVERSARY") != std::string::npos)
      card.anniversaryGroups.push_back(property.group);
  } else if (property.name == "X-ANDROID-CUSTOM") {
    // vnd.android.cursor.item/contact_event;date;type;label;...
    const std::vector<std::string_view> parts = splitUnescaped(value, ';', false);
    // The size is tested first, which makes the access to the date and type below valid.
    if (parts.size() < 3 || parts[0] != kAndroidEvent)
      return;
    std::optional<std::string>* date = parts[2] == kAndroidAnniversary ? &card.anniversary
                                       : parts[2] == kAndroidBirthday  ? &card.birthday
                                                                       : nullptr;
    // A date the card already has stays, whichever field it came from.
    if (date && !*date)
      *date = std::string(trimmed(parts[1]));
  }
}

// Must run before finishCard(), which looks at `anniversary` alone. One set earlier wins;
// otherwise the first date with a matching group is taken.
void takeAppleAnniversary(Card& card) {
  for (const auto& [group, date] : card.appleDates)
    if (!card.anniversary && std::find(card.anniversaryGroups.begin(), card.anniversaryGroups.end(),
                                       group) != card.anniversaryGroups.end())
      card.anniversary = date;
}

void takeNames(const Card& card, VCardPerson& person) {
  if (card.structuredName) {
    const std::vector<std::string_view> parts = splitUnescaped(*card.structuredName, ';', false);
    person.name = componentText(parts[0]);
    // Given and additional names together form the first name; prefixes and suffixes are left out.
    // "Muster;Anna;Maria,Eva;Dr." gives "Muster" and "Anna Maria Eva". A value with fewer
    // components ends the loop early.
    for (std::size_t i = 1; i < 3 && i < parts.size(); ++i) {
      const std::string names = componentText(parts[i]);
      if (!names.empty() && !person.firstName.empty())
        person.firstName += ' ';
      person.firstName += names;
    }
  }
  if (!person.name.empty() || !person.firstName.empty())
    return;
  // A card without N: the last word of the formatted name is taken as the family name.
  const std::string_view full = trimmed(card.formattedName);
  // "Anna Maria Muster" gives "Anna Maria" and "Muster"; a single word becomes the name. An N
  // whose names are all empty leads here too.
  const std::size_t space = full.find_last_of(" \t");
  if (space == std::string_view::npos) {
    person.name = full;
  } else {
    person.firstName = trimmed(full.substr(0, space));
    person.name = full.substr(space + 1);
  }
}

std::string shownName(const Card& card) {
  if (!trimmed(card.formattedName).empty())
    return std::string(trimmed(card.formattedName));
  VCardPerson person;
  takeNames(card, person);
  // Either half may be empty, which would leave the joining space at one end.
  return std::string(trimmed(person.firstName + ' ' + person.name));
}

void noteUnreadable(VCardBook& book, int number, const Card& card) {
  // The count before the increment is compared, so number and name are those of the first such
  // card.
  if (book.unreadableCards++ == 0) {
    book.firstUnreadableNumber = number;
    book.firstUnreadableName = shownName(card);
  }
}

void finishCard(VCardBook& book, int number, const Card& card) {
  if (!card.birthday && !card.anniversary) {
    ++book.cardsWithoutDate;
    return;
  }
  VCardPerson person;
  takeNames(card, person);
  if (card.birthday)
    person.birthday = vcardDateToInternal(*card.birthday);
  if (card.anniversary)
    person.anniversary = vcardDateToInternal(*card.anniversary);
  // A date counts as read when it is absent or was converted. One that fails rejects the whole
  // card, so a good birthday is not taken beside an unreadable anniversary.
  const bool datesRead = (!card.birthday || !person.birthday.empty()) &&
                         (!card.anniversary || !person.anniversary.empty());
  if (!datesRead || (person.firstName.empty() && person.name.empty())) {
    noteUnreadable(book, number, card);
    return;
  }
  book.people.push_back(std::move(person));
}

// Empty text is no number.
bool digits(std::string_view text) {
  for (const char c : text)
    if (c < '0' || c > '9')
      return false;
  return !text.empty();
}

// There is no check for overflow; callers pass four digits at most, already tested by digits().
int number(std::string_view digitText) {
  int value = 0;
  for (const char c : digitText)
    value = value * 10 + (c - '0');
  return value;
}

} // namespace

std::string vcardDateToInternal(std::string_view value) {
  value = trimmed(value);
  // Cuts off a time of day: "19800512T000000Z" becomes "19800512".
  value = value.substr(0, value.find_first_of("Tt"));
  std::string_view year, month, day;
  if (value.size() == 8 && digits(value)) {
    year = value.substr(0, 4), month = value.substr(4, 2), day = value.substr(6, 2);
  } else if (value.size() == 10 && value[4] == '-' && value[7] == '-') {
    year = value.substr(0, 4), month = value.substr(5, 2), day = value.substr(8, 2);
  } else if (value.size() == 6 && value.starts_with("--")) {
    // The forms with two leading hyphens, "--0512" and "--05-12", leave `year` empty.
    month = value.substr(2, 2), day = value.substr(4, 2);
  } else if (value.size() == 7 && value.starts_with("--") && value[4] == '-') {
    month = value.substr(2, 2), day = value.substr(5, 2);
  } else {
    return {};
  }
  // The longer forms were recognised by length and hyphens alone, so letters are ruled out here
  // before number() computes with them.
  if (!digits(month) || !digits(day) || (!year.empty() && !digits(year)))
    return {};
  int y = year.empty() ? kYearlessYear : number(year);
  // Both ways of leaving out the year end in the same stored year.
  if (y == kAppleYearless)
    y = kYearlessYear;
  const int m = number(month), d = number(day);
  if (y < 1 || !isValidDate(y, m, d))
    return {};
  std::string text(10, '.');
  // The date is packed into one number: 1980, 5 and 12 give 19800512.
  writePackedDate(y * 10000 + m * 100 + d, text.data());
  return text;
}

bool looksLikeVCard(std::string_view fileBytes) {
  if (fileBytes.starts_with(kUtf8ByteOrderMark))
    fileBytes.remove_prefix(kUtf8ByteOrderMark.size());
  const std::size_t first = fileBytes.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos)
    return false;
  // Looks at the first characters after blanks and empty lines; whether the card is complete does
  // not matter.
  return asciiUpper(fileBytes.substr(first, 11)) == "BEGIN:VCARD";
}

VCardBook readVCards(std::string_view fileBytes) {
  // Left in place, the mark would become part of the first property's name, and the first card
  // would go unnoticed.
  if (fileBytes.starts_with(kUtf8ByteOrderMark))
    fileBytes.remove_prefix(kUtf8ByteOrderMark.size());
  VCardBook book;
  ContentLines lines(fileBytes);
  std::optional<Card> card;
  int depth = 0;             // an agent's card inside a card counts for nothing
  bool agentFollows = false; // vCard 2.1 puts the agent's card after an empty AGENT
  int cardNumber = 0;
  std::string line;
  // The version read so far decides on the folding blank, so it takes effect from the line after
  // VERSION.
  while (lines.next(line, card && card->version == "2.1")) {
    const std::optional<Property> property = parseProperty(line);
    if (!property)
      continue;
    const std::string value(trimmed(property->value));
    if (property->name == "BEGIN" && asciiUpper(value) == "VCARD") {
      // Inside an agent's card any further BEGIN is nested as well. The depth then tells which END
      // closes the outer card.
      if (card && (depth > 1 || agentFollows)) {
        ++depth;
        continue;
      }
      // A card begun inside another one that is no agent's: the other one was cut off.
      if (card)
        noteUnreadable(book, cardNumber, *card);
      card.emplace();
      // Counts cut-off cards too but no agents' cards, so the number matches the card's place in
      // the file.
      ++cardNumber;
      depth = 1;
      agentFollows = false;
      continue;
    }
    if (!card)
      continue;
    // Worked out anew for each property of the outer card, so an empty AGENT has no effect once
    // another property follows it.
    if (depth == 1)
      agentFollows = property->name == "AGENT" && value.empty();
    if (property->name == "END" && asciiUpper(value) == "VCARD") {
      // An END that closes an agent's card just lowers the depth; the outer card goes on.
      if (--depth == 0) {
        takeAppleAnniversary(*card);
        finishCard(book, cardNumber, *card);
        card.reset();
      }
      continue;
    }
    // Fields of an agent's card must not be taken for the person's own.
    if (depth > 1 || property->binary)
      continue;
    // For names and dates the first field wins. N is stored still escaped for takeNames() to
    // split, while FN has no components and is unescaped at once.
    if (property->name == "VERSION")
      card->version = value;
    else if (property->name == "N" && !card->structuredName)
      card->structuredName = value;
    else if (property->name == "FN" && card->formattedName.empty())
      card->formattedName = nameText(value);
    else if (property->name == "BDAY" && !card->birthday)
      card->birthday = value;
    else if (isAnniversary(property->name) && !card->anniversary)
      card->anniversary = value;
    else
      takeCustomDates(*property, value, *card);
  }
  if (card)
    noteUnreadable(book, cardNumber, *card); // the file ends inside it
  return book;
}

} // namespace festorin
