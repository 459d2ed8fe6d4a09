#pragma once
// Reading the dates of an address book exported as vCard (versions 2.1, 3.0 and 4.0): each
// card's names and its birthday and wedding day.

#include <string>
#include <string_view>
#include <vector>

namespace festorin {

// The dates one card gives, as internal date texts ("dd.MM.yyyy", year "0004" without a year).
struct VCardPerson {
  std::string firstName; // given and additional names
  std::string name;      // family name
  std::string birthday;  // empty when the card has none
  std::string anniversary;
};

struct VCardBook {
  std::vector<VCardPerson> people; // cards with at least one date, in file order
  int cardsWithoutDate = 0;
  int unreadableCards = 0;
  // The first unreadable card: its number in the file (1 = first card) and its name if known.
  int firstUnreadableNumber = 0;
  std::string firstUnreadableName;
};

// Whether the bytes hold a vCard (after a byte order mark and blank lines).
bool looksLikeVCard(std::string_view fileBytes);

// The texts come out as UTF-8, decoded from quoted-printable and the card's character set. A
// card is unreadable when it does not end, has a date that is no date, or has a date but no name.
VCardBook readVCards(std::string_view fileBytes);

// A vCard date ("19640812", "1964-08-12", "1964-08-12T00:00:00Z", "--0315", "--03-15", and the
// year 1604 that Apple writes for a date without a year) as internal date text; empty when it
// is none.
std::string vcardDateToInternal(std::string_view value);

} // namespace festorin
