#include "core/category_filter.h"
#include "core/vcard_import.h"
#include "core/vcard_reader.h"

#include "tests/core/test_date_format.h"
#include "tests/core/test_rows.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

using namespace festorin;

namespace {

std::string sample(const std::string& name) {
  const char* source = std::getenv("FESTORIN_SOURCE_DIR");
  std::ifstream file(std::string(source ? source : ".") + "/tests/data/vcard/" + name,
                     std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  EXPECT_FALSE(bytes.str().empty()) << name;
  return bytes.str();
}

struct Person {
  std::string firstName, name, birthday, anniversary;
  friend bool operator==(const Person&, const Person&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Person& p) {
    return out << p.firstName << '|' << p.name << '|' << p.birthday << '|' << p.anniversary;
  }
};

std::vector<Person> people(const VCardBook& book) {
  std::vector<Person> out;
  for (const VCardPerson& p : book.people)
    out.push_back({p.firstName, p.name, p.birthday, p.anniversary});
  return out;
}

struct SampleCase {
  const char* file;
  std::vector<Person> people;
  int withoutDate;
};

class ExporterSamples : public testing::TestWithParam<SampleCase> {};

TEST_P(ExporterSamples, giveEveryPersonWithADate) {
  const VCardBook book = readVCards(sample(GetParam().file));
  EXPECT_EQ(people(book), GetParam().people);
  EXPECT_EQ(book.cardsWithoutDate, GetParam().withoutDate);
  EXPECT_EQ(book.unreadableCards, 0);
}

INSTANTIATE_TEST_SUITE_P(
    VCard, ExporterSamples,
    testing::Values(
        // 3.0 with LF ends, a folded note, a date with a time, escapes and a title in N.
        SampleCase{"kaddressbook.vcf",
                   {{"Anna", "Beispiel", "12.08.1964", "01.06.1990"},
                    {"Jörg", "Müller-Lüdenscheid", "31.01.1970", ""}},
                   1},
        // 3.0 with CRLF, 29 February, an additional name and a date folded in two.
        SampleCase{"evolution.vcf",
                   {{"Lea", "Sommer", "29.02.1976", "19.05.2001"},
                    {"Maximilian Alexander", "Graf von Hohenstein-Wildenberg", "03.11.1958", ""}},
                   0},
        // 4.0: two given names, basic dates, year-less dates of both forms.
        SampleCase{"thunderbird.vcf",
                   {{"Hans Peter", "Schmidt", "15.03.1980", "10.09.2005"},
                    {"Sophie", "Schaltjahr", "29.02.0004", ""},
                    {"Ida", "Ohne Jahr", "24.12.0004", ""}},
                   0},
        // 2.1: quoted-printable UTF-8 and Latin-1, a soft line break, raw Windows-1252,
        // Android's own anniversary field.
        SampleCase{"phone.vcf",
                   {{"Ayşe", "Öztürk", "04.07.1988", ""},
                    {"Günther", "Weiß", "02.10.1951", "21.06.1975"},
                    {"Renée", "Schönberg-Krämer-Straßenburg", "31.12.1999", ""},
                    {"Zoé", "François", "03.03.2003", ""}},
                   0},
        // The year 1604 for a date without one; a date labelled as anniversary.
        SampleCase{"apple.vcf", {{"Greta", "Apfel", "15.03.0004", "14.07.2001"}}, 0}),
    [](const auto& info) {
      std::string name = info.param.file;
      return name.substr(0, name.find('.'));
    });

TEST(VCardDate, readsTheFormsAddressBooksWrite) {
  const std::pair<const char*, const char*> cases[] = {
      {"19640812", "12.08.1964"},
      {"1964-08-12", "12.08.1964"},
      {"1964-08-12T00:00:00Z", "12.08.1964"},
      {"19640812T000000", "12.08.1964"},
      {" 1964-08-12 ", "12.08.1964"},
      {"--0315", "15.03.0004"},
      {"--03-15", "15.03.0004"},
      {"1604-03-15", "15.03.0004"},
      {"--0229", "29.02.0004"},
      {"2000-02-29", "29.02.2000"},
      // No day, no date, or a day that does not exist.
      {"1900-02-29", ""},
      {"1964-08", ""},
      {"--03", ""},
      {"---15", ""},
      {"0000-03-15", ""},
      {"--0230", ""},
      {"1964-13-01", ""},
      {"circa 1800", ""},
      {"1964-8-12", ""},
      {"", ""},
  };
  for (const auto& [value, internal] : cases)
    EXPECT_EQ(vcardDateToInternal(value), internal) << value;
}

TEST(VCardReader, namesTheFirstCardItCouldNotRead) {
  const VCardBook book = readVCards(sample("broken.vcf"));
  // The good card twice, a bad date, a date without a name, a card cut off in a soft line
  // break before the next card begins, and a card the file's end cuts off.
  EXPECT_EQ(people(book), (std::vector<Person>{{"Gustav", "Gut", "05.05.1960", ""},
                                               {"Gustav", "Gut", "05.05.1960", ""}}));
  EXPECT_EQ(book.unreadableCards, 4);
  EXPECT_EQ(book.firstUnreadableNumber, 2);
  EXPECT_EQ(book.firstUnreadableName, "Bernd Kaputt");
}

TEST(VCardReader, takesTheFormattedNameWithoutStructuredOneAndSkipsAnAgentsCard) {
  // A quoted-printable tab or line break would split the entry's line in the data file.
  const VCardBook book =
      readVCards("\xEF\xBB\xBF"
                 "begin:vcard\nversion:2.1\nFN;QUOTED-PRINTABLE:Karl=09Otto=0D=0ALehmann\n"
                 "AGENT:\nBEGIN:VCARD\nN:Agent;Alf\nBDAY:19000101\nEND:VCARD\n"
                 "bday:19550505\nend:vcard\n");
  EXPECT_EQ(people(book), (std::vector<Person>{{"Karl Otto", "Lehmann", "05.05.1955", ""}}));
}

TEST(VCardReader, unfoldsAsEachVersionDoes) {
  // vCard 2.1 keeps the blank that begins a continued line; later versions drop it.
  const auto firstName = [](const std::string& version) {
    const VCardBook book = readVCards("BEGIN:VCARD\r\nVERSION:" + version +
                                      "\r\nN:Beispiel;Anna\r\n Maria;;;\r\nBDAY:19640812\r\n"
                                      "END:VCARD\r\n");
    return book.people.empty() ? std::string("none") : book.people[0].firstName;
  };
  EXPECT_EQ(firstName("2.1"), "Anna Maria");
  EXPECT_EQ(firstName("3.0"), "AnnaMaria");
  EXPECT_EQ(firstName("4.0"), "AnnaMaria");
}

TEST(VCardReader, recognisesAVCardFile) {
  EXPECT_TRUE(looksLikeVCard("\xEF\xBB\xBF\r\nbegin:VCARD\r\n"));
  EXPECT_FALSE(looksLikeVCard("Vorname\tName\tDatum\tEreignis\r\n"));
  EXPECT_FALSE(looksLikeVCard(""));
}

struct VCardImportTest : testing::Test {
  test::GermanDates dates;
  EntryTable table;
};

TEST_F(VCardImportTest, addsEachDateOnceInTheViewsCategory) {
  // Anna's birthday is there already, as a group entry parked behind the view Privat.
  test::fill(table, {test::entry("Anna", "G", "12.08.1964", "Beispiel"),
                     test::entry("Kurt", "P", "01.01.1950", "Privat")});
  filterView(table, CategoryView::Private);
  const VCardImportResult result =
      importVCards(table, sample("kaddressbook.vcf"), CategoryView::Private, dates.format);
  EXPECT_EQ(result.added, 2);
  EXPECT_EQ(result.skipped, 1);
  EXPECT_EQ(test::shownColumn(table), (std::vector<std::string>{"Kurt", "Anna", "Jörg"}));
  EXPECT_EQ(test::shownColumn(table, ColEvent), (std::vector<std::string>{"", "Hochzeitstag", ""}));
  EXPECT_EQ(test::shownColumn(table, ColInternalDate),
            (std::vector<std::string>{"01.01.1950", "01.06.1990", "31.01.1970"}));
  EXPECT_EQ(test::shownColumn(table, ColCategory), (std::vector<std::string>{"P", "P", "P"}));
  EXPECT_EQ(table.state(), ModifiedState::Modified);
  EXPECT_EQ(table.visible().row(table.newEntryRow()), Row{});

  // A second import of the same file adds nothing and leaves the table unmodified.
  table.clearModified();
  const VCardImportResult again =
      importVCards(table, sample("kaddressbook.vcf"), CategoryView::Private, dates.format);
  EXPECT_EQ(again.added, 0);
  EXPECT_EQ(again.skipped, 3);
  EXPECT_EQ(table.visibleEntryCount(), 3);
  EXPECT_EQ(table.state(), ModifiedState::Clean);
}

TEST_F(VCardImportTest, storesWhatTheFilesCanHoldAndReportsTheBrokenCard) {
  filterView(table, CategoryView::Group);
  importVCards(table, sample("phone.vcf"), CategoryView::Group, dates.format);
  // "ş" has no place in Windows-1252; the duplicate check compares the stored "Ay?e".
  EXPECT_EQ(table.visible().cell(ColFirstName, 1), "Ay?e");
  EXPECT_EQ(importVCards(table, sample("phone.vcf"), CategoryView::Group, dates.format).skipped, 5);

  const VCardImportResult broken =
      importVCards(table, sample("broken.vcf"), CategoryView::Group, dates.format);
  EXPECT_EQ(vcardImportMessage(broken),
            "Es wurde ein Datensatz importiert.\n"
            "Schon vorhanden und übersprungen: 1.\n"
            "Nicht lesbare Karten: 4, die erste ist Karte 2 (Bernd Kaputt).");
}

TEST_F(VCardImportTest, refusesTheHolidayView) {
  filterView(table, CategoryView::Holidays);
  const VCardImportResult result =
      importVCards(table, sample("apple.vcf"), CategoryView::Holidays, dates.format);
  EXPECT_TRUE(result.refused);
  EXPECT_EQ(table.visibleEntryCount(), 0);
}

} // namespace
